#!/usr/bin/env python3
"""Moves catalog messages to and from plain tab-separated text, so a
translator edits one line per message.

    ts-messages.py export XX [--all]   prints "context<TAB>source<TAB>translation" for
                                       the unfinished messages of MorvuConverter_XX.ts
    ts-messages.py fill XX FILE        takes such lines (translation filled in) into
                                       the catalog and marks those messages finished

Line breaks inside texts are written as \\n, tabs as \\t, backslashes as \\\\.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TS_DIR = os.path.join(HERE, "..", "src", "resources", "translations")


def esc(t):
    return (t or "").replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unesc(t):
    out, i = [], 0
    while i < len(t):
        c = t[i]
        if c == "\\" and i + 1 < len(t):
            n = t[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(n, "\\" + n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def path_of(lang):
    return os.path.join(TS_DIR, "MorvuConverter_%s.ts" % lang)


def messages(root):
    for ctx in root.iter("context"):
        name = ctx.findtext("name")
        for msg in ctx.iter("message"):
            yield name, msg


def export(lang, everything):
    root = ET.parse(path_of(lang)).getroot()
    for ctx, msg in messages(root):
        tr = msg.find("translation")
        kind = tr.get("type") if tr is not None else None
        if kind in ("vanished", "obsolete"):
            continue
        if everything or kind == "unfinished" or not (tr.text or ""):
            print("%s\t%s\t%s" % (ctx, esc(msg.findtext("source")), esc(tr.text if tr is not None else "")))


def xml_text(t):
    return (t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("'", "&apos;").replace('"', "&quot;"))


def fill(lang, src):
    table = {}
    with open(src, encoding="utf-8") as fh:
        for n, line in enumerate(fh.read().split("\n"), 1):
            if not line.strip():
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                sys.exit("%s:%d: expected context, source and translation" % (src, n))
            table[(parts[0], unesc(parts[1]))] = unesc(parts[2])
    path = path_of(lang)
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    # Edit the text in place, so the file keeps lupdate's own layout.
    ctx_re = re.compile(r"<context>.*?</context>", re.S)
    msg_re = re.compile(r"<message[^>]*>.*?</message>", re.S)
    tr_re = re.compile(r"<translation[^>]*?(/>|>.*?</translation>)", re.S)
    done = 0

    def do_context(m):
        nonlocal done
        block = m.group(0)
        name = ET.fromstring(block).findtext("name")

        def do_message(mm):
            nonlocal done
            msg = mm.group(0)
            source = ET.fromstring(msg).findtext("source")
            t = table.get((name, source))
            if not t:
                return msg
            done += 1
            return tr_re.sub(lambda _: "<translation>%s</translation>" % xml_text(t), msg, count=1)

        return msg_re.sub(do_message, block)

    text = ctx_re.sub(do_context, text)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)
    print("%s: %d messages filled" % (os.path.basename(path), done))


def main(argv):
    if len(argv) >= 2 and argv[0] == "export":
        export(argv[1], "--all" in argv)
    elif len(argv) == 3 and argv[0] == "fill":
        fill(argv[1], argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
