#!/usr/bin/env python3
"""Builds the sample drive dictionaries from the text sources in this folder.

    gendat.py --out-dir DIR     writes DIR/MVDriver.dat and DIR/instruction.dat
    gendat.py --check           only reads and validates the sources
    gendat.py --list [MODEL]    prints one line per record: code, key, models, name
    gendat.py --tree DIR        writes the parameter trees DIR/MV100 and DIR/MV200

The source format is described in README.md. Python standard library only.
"""

import argparse
import ast
import os
import re
import shutil
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DICT_DIR = os.path.join(HERE, "dict")
FAULTS_FILE = os.path.join(HERE, "faults.txt")
TEXTS_FILE = os.path.join(HERE, "instructions.txt")
L10N_DIR = os.path.join(HERE, "l10n")

LANGS = ["Fr", "De", "Ru", "Es", "Pt", "Tr", "Hi", "Ko", "Ja", "Ar"]
OPTION_LANGS = ["DE", "ES", "PT", "TR", "FR", "RU", "HI", "KO", "JA", "AR"]

DAT_COLUMNS = (
    ["Index", "SubIndex", "ObjectName", "ObjectNameCh"]
    + ["ObjectName" + l for l in LANGS]
    + ["DataType", "Attribute", "ComboboxCh", "Combobox"]
    + ["Combobox" + l for l in OPTION_LANGS]
    + ["CommentCh", "Comment"]
    + ["Comment" + l for l in OPTION_LANGS]
    + ["Modbus", "Max", "Min", "Size", "Unit", "Default",
       "Adjustable properties", "Display base", "Formula1", "Formula2",
       "FuncCode"]
)

INSTRUCTION_LANGS = ["FR", "DE", "RU", "ES", "PT", "TR", "HI", "KO", "JA", "AR"]
INSTRUCTION_COLUMNS = (
    ["Key", "TextCH", "Text"] + ["Text" + l for l in INSTRUCTION_LANGS]
    + ["TextCH1", "Text1"] + ["Text" + l + "1" for l in INSTRUCTION_LANGS]
)

# Group letter -> object index of group 00.
GROUP_BASE = {"D": 0x2060, "C": 0x2070, "F": 0x2080}
TYPE_SIZE = {"Unsigned16": "2", "Integer16": "2", "Integer8": "1", "Integer32": "4"}
ADJUST = {
    "any": "Changeable at any time",
    "stop": "Changeable only at stop",
    "fixed": "Unchangeable",
}
MODELS = ("MV100", "MV200")

CODE_RE = re.compile(r"^([DCF])(\d\d)\.(\d\d)$")
CODE_IN_TEXT_RE = re.compile(r"(?<![A-Za-z0-9])([DCF]\d\d\.\d\d)(?![0-9])")
REF_RE = re.compile(r"\[([0-9A-Fa-f]+)\]")
OPTION_RE = re.compile(r"^\s*(0[xX][0-9A-Fa-f]+|\d+)\s*[:：]")
PLACEHOLDER_RE = re.compile(r"\{([^{}]+)\}")
FORMAT_SPEC_RE = re.compile(r"^(.*?):([<>^=]?[+ -]?#?0?\d*(?:\.\d+)?[bcdeEfFgGnosxX%]?)$")
NUMBER_RE = re.compile(r"^-?\d+(\.\d+)?$")
HEX_RE = re.compile(r"^[0-9A-Fa-f]+$")
NUMBERED_RE = re.compile(r"^\s*(0[xX][0-9A-Fa-f]+|\d+)\s*[:：.]")

SCALAR_FIELDS = ("type", "attr", "adjust", "base", "unit", "min", "max",
                 "default", "formula", "size", "first", "stride", "model",
                 "opts", "range")


class SourceError(Exception):
    pass


def code_to_key(code):
    m = CODE_RE.match(code)
    if not m:
        raise SourceError("bad function code %r" % code)
    letter, group, item = m.group(1), int(m.group(2)), int(m.group(3))
    index = GROUP_BASE[letter] + group
    if letter in "DC" and group > 15:
        raise SourceError("group %s%02d collides with the next letter" % (letter, group))
    return (index << 8) | item


def key_to_code(letter, key):
    return "%s%02d.%02d" % (letter, (key >> 8) - GROUP_BASE[letter], key & 0xFF)


def split_bilingual(text, where):
    parts = text.split(" | ")
    if len(parts) != 2 or not parts[0].strip() or not parts[1].strip():
        raise SourceError("%s: expected 'English | 中文', got %r" % (where, text))
    return parts[0].strip(), parts[1].strip()


# ---------------------------------------------------------------- placeholders

_ALLOWED_NODES = (ast.Expression, ast.BinOp, ast.UnaryOp, ast.Constant, ast.Name,
                  ast.Load, ast.List, ast.Tuple, ast.Subscript, ast.IfExp, ast.Compare,
                  ast.Add, ast.Sub, ast.Mult, ast.Div, ast.FloorDiv, ast.Mod, ast.Pow,
                  ast.USub, ast.UAdd, ast.Eq, ast.NotEq, ast.Lt, ast.LtE, ast.Gt, ast.GtE,
                  ast.In, ast.NotIn)


def eval_placeholder(expr, variables, where):
    try:
        tree = ast.parse(expr.strip(), mode="eval")
    except SyntaxError:
        raise SourceError("%s: bad placeholder {%s}" % (where, expr))
    for node in ast.walk(tree):
        if not isinstance(node, _ALLOWED_NODES):
            raise SourceError("%s: placeholder {%s} uses %s" % (where, expr, type(node).__name__))
        if isinstance(node, ast.Name) and node.id not in variables:
            raise SourceError("%s: unknown name %r in placeholder" % (where, node.id))
    return eval(compile(tree, "<placeholder>", "eval"), {"__builtins__": {}}, dict(variables))


def substitute(text, variables, where):
    if text is None or "{" not in text:
        return text

    def repl(m):
        body = m.group(1)
        spec = ""
        fm = FORMAT_SPEC_RE.match(body)
        if fm and fm.group(2):
            body, spec = fm.group(1), fm.group(2)
        value = eval_placeholder(body, variables, where)
        return format(value, spec)

    return PLACEHOLDER_RE.sub(repl, text)


# ---------------------------------------------------------------- parsing

class Record:
    def __init__(self, code, name_en, name_ch, fields, origin):
        self.code = code
        self.key = code_to_key(code)
        self.name_en = name_en
        self.name_ch = name_ch
        self.f = fields            # scalar fields
        self.options = []          # [(en, ch)]
        self.comments = []         # [(en, ch)]
        self.origin = origin

    def models(self):
        return self.f.get("model", "MV100 MV200").split()


class Source:
    def __init__(self):
        self.records = []
        self.option_sets = {}
        self.groups = {}
        self.mirrors = []        # (tag, first, last, dest, en_tpl, ch_tpl, model, origin)
        self.variables = {}

    # One source file. Defaults and macros are local to the file.
    def parse_file(self, path):
        defaults = {}
        macros = {}
        name = os.path.relpath(path, HERE)
        with open(path, encoding="utf-8") as fh:
            lines = fh.read().split("\n")
        current = None          # (header, fields, opts, comments, lineno)
        option_block = None
        pending = []

        def where(n):
            return "%s:%d" % (name, n)

        def expand_macros(value, n):
            def repl(m):
                if m.group(1) not in macros:
                    raise SourceError("%s: unknown macro $%s" % (where(n), m.group(1)))
                return macros[m.group(1)]
            return re.sub(r"\$([A-Z][A-Z0-9_]*)", repl, value)

        def flush():
            if current is not None:
                pending.append(current)

        for n, raw in enumerate(lines, 1):
            line = raw.rstrip()
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            indented = line[0] in " \t"
            if option_block is not None:
                if indented:
                    en, ch = split_bilingual(stripped, where(n))
                    self.option_sets[option_block].append((en, ch))
                    continue
                option_block = None
            if not indented:
                flush()
                current = None
                if stripped.startswith("@"):
                    word, _, rest = stripped.partition(" ")
                    rest = rest.strip()
                    if word == "@group":
                        parts = [p.strip() for p in rest.split(" | ")]
                        if len(parts) != 3:
                            raise SourceError("%s: @group CODE | English | 中文" % where(n))
                        self.groups[parts[0]] = (parts[1], parts[2])
                    elif word == "@defaults":
                        for k, v in self.parse_fields(rest, where(n)):
                            defaults[k] = v
                    elif word == "@macro":
                        mname, eq, mval = rest.partition("=")
                        if not eq:
                            raise SourceError("%s: @macro NAME = text" % where(n))
                        macros[mname.strip()] = mval.strip()
                    elif word == "@options":
                        if not re.match(r"^[A-Z][A-Z0-9_]*$", rest):
                            raise SourceError("%s: bad option set name %r" % (where(n), rest))
                        if rest in self.option_sets:
                            raise SourceError("%s: option set %s defined twice" % (where(n), rest))
                        self.option_sets[rest] = []
                        option_block = rest
                    elif word == "@mirror":
                        m = re.match(r"^(\w+)\s+(\S+)-(\S+)\s*->\s*(\S+)\s*\|\s*(.+?)\s*\|\s*(.+)$", rest)
                        if not m or "{}" not in m.group(5) or "{}" not in m.group(6):
                            raise SourceError("%s: @mirror TAG FIRST-LAST -> DEST | en {} | 中文{}" % where(n))
                        self.mirrors.append((m.group(1), m.group(2), m.group(3), m.group(4),
                                             m.group(5), m.group(6),
                                             defaults.get("model", "MV100 MV200"), where(n)))
                    else:
                        raise SourceError("%s: unknown directive %s" % (where(n), word))
                    continue
                m = re.match(r"^([DCF]\d\d\.\d\d)(?:-([DCF]\d\d\.\d\d))?\s+(.+)$", stripped)
                if not m:
                    raise SourceError("%s: expected a record header 'CODE English | 中文'" % where(n))
                en, ch = split_bilingual(m.group(3), where(n))
                en, ch = expand_macros(en, n), expand_macros(ch, n)
                current = {"first": m.group(1), "last": m.group(2), "en": en, "ch": ch,
                           "fields": dict(defaults), "opts": [], "comments": [],
                           "where": where(n)}
                continue
            if current is None:
                raise SourceError("%s: field line outside a record" % where(n))
            if stripped.startswith("opt:"):
                current["opts"].append(split_bilingual(stripped[4:].strip(), where(n)))
            elif stripped.startswith("comment:"):
                current["comments"].append(split_bilingual(stripped[8:].strip(), where(n)))
            else:
                for k, v in self.parse_fields(stripped, where(n)):
                    current["fields"][k] = expand_macros(v, n)
        flush()
        for item in pending:
            self.expand(item)

    @staticmethod
    def parse_fields(text, where):
        out = []
        for part in text.split(";"):
            part = part.strip()
            if not part:
                continue
            k, colon, v = part.partition(":")
            k = k.strip()
            if not colon or k not in SCALAR_FIELDS:
                raise SourceError("%s: unknown field in %r" % (where, part))
            v = v.strip()
            if k == "range":
                lo, dots, hi = v.partition("..")
                if not dots:
                    raise SourceError("%s: range: MIN .. MAX" % where)
                out.append(("min", lo.strip()))
                out.append(("max", hi.strip()))
            else:
                out.append((k, v))
        return out

    # A record header with a code range is a series: one record per code,
    # with {n} (first number, default 1) and {i} (0-based) in its texts.
    def expand(self, item):
        fields = item["fields"]
        first_key = code_to_key(item["first"])
        if item["last"] is None:
            codes = [item["first"]]
        else:
            last_key = code_to_key(item["last"])
            stride = int(fields.get("stride", "1"))
            if (last_key >> 8) != (first_key >> 8) or last_key < first_key or stride < 1 \
                    or (last_key - first_key) % stride:
                raise SourceError("%s: bad series range" % item["where"])
            letter = item["first"][0]
            codes = [key_to_code(letter, k) for k in range(first_key, last_key + 1, stride)]
        first_number = int(fields.get("first", "1"))
        for i, code in enumerate(codes):
            variables = dict(self.variables)
            variables.update({"i": i, "n": first_number + i})
            w = item["where"]
            f = {k: substitute(v, variables, w) for k, v in fields.items()
                 if k not in ("first", "stride")}
            rec = Record(code, substitute(item["en"], variables, w),
                         substitute(item["ch"], variables, w), f, w)
            opts = []
            if "opts" in f:
                for set_name in f["opts"].split():
                    if set_name not in self.option_sets:
                        raise SourceError("%s: unknown option set %s" % (w, set_name))
                    opts.extend(self.option_sets[set_name])
                del f["opts"]
            opts.extend(item["opts"])
            rec.options = [(substitute(a, variables, w), substitute(b, variables, w)) for a, b in opts]
            rec.comments = [(substitute(a, variables, w), substitute(b, variables, w))
                            for a, b in item["comments"]]
            self.records.append(rec)

    def apply_mirrors(self):
        by_code = {r.code: r for r in self.records}
        tags = {}
        for m in self.mirrors:
            tags.setdefault(m[0], []).append(m)
        for tag, entries in tags.items():
            keymap = {}
            plan = []
            for _, first, last, dest, en_tpl, ch_tpl, model, w in entries:
                k0, k1, d0 = code_to_key(first), code_to_key(last), code_to_key(dest)
                if (k0 >> 8) != (k1 >> 8) or k1 < k0 or (d0 & 0xFF) + (k1 - k0) > 99:
                    raise SourceError("%s: bad mirror range" % w)
                for k in range(k0, k1 + 1):
                    keymap[k] = d0 + (k - k0)
                plan.append((k0, k1, en_tpl, ch_tpl, model, w))
            codemap = {}
            for src in keymap:
                src_code = key_to_code("F", src) if (src >> 8) >= 0x2080 else None
                if src_code:
                    codemap[src_code] = key_to_code("F", keymap[src])

            def remap_refs(text):
                if not text:
                    return text

                def repl(m):
                    k = int(m.group(1), 16)
                    return "[%06X]" % keymap[k] if k in keymap else m.group(0)
                return REF_RE.sub(repl, text)

            def remap_codes(text):
                return CODE_IN_TEXT_RE.sub(lambda m: codemap.get(m.group(1), m.group(1)), text)

            for k0, k1, en_tpl, ch_tpl, model, w in plan:
                for k in range(k0, k1 + 1):
                    src = by_code.get(key_to_code("F", k))
                    if src is None:
                        continue
                    code = key_to_code("F", keymap[k])
                    f = dict(src.f)
                    for fld in ("min", "max", "formula"):
                        if fld in f:
                            f[fld] = remap_refs(f[fld])
                    f["model"] = model
                    rec = Record(code, en_tpl.replace("{}", src.name_en),
                                 ch_tpl.replace("{}", src.name_ch), f, w)
                    rec.options = list(src.options)
                    rec.comments = [(remap_codes(a), remap_codes(b)) for a, b in src.comments]
                    self.records.append(rec)


# ---------------------------------------------------------------- faults and texts

def parse_faults(path):
    """Fault table: 'E0001 | English description | 中文描述' followed by
    indented 'reason: en | ch' and 'remedy: en | ch' lines (repeatable)."""
    faults = []
    cur = None
    with open(path, encoding="utf-8") as fh:
        for n, raw in enumerate(fh.read().split("\n"), 1):
            line = raw.rstrip()
            s = line.strip()
            w = "faults.txt:%d" % n
            if not s or s.startswith("#"):
                continue
            if line[0] not in " \t":
                parts = [p.strip() for p in s.split(" | ")]
                if len(parts) != 3 or not re.match(r"^E\d{4}$", parts[0]):
                    raise SourceError("%s: expected 'E0001 | English | 中文'" % w)
                cur = {"code": parts[0], "en": parts[1], "ch": parts[2],
                       "reason": [], "remedy": [], "where": w}
                faults.append(cur)
                continue
            if cur is None:
                raise SourceError("%s: text outside a fault" % w)
            field, _, value = s.partition(":")
            if field not in ("reason", "remedy"):
                raise SourceError("%s: expected reason: or remedy:" % w)
            cur[field].append(split_bilingual(value.strip(), w))
    codes = [f["code"] for f in faults]
    if len(set(codes)) != len(codes):
        raise SourceError("faults.txt: a fault code is listed twice")
    for f in faults:
        if not f["reason"] or not f["remedy"]:
            raise SourceError("%s: %s needs a reason and a remedy" % (f["where"], f["code"]))
    return faults


def parse_texts(path):
    """Free instruction texts: '[Key]' then indented 'text: en | ch' and
    'text1: en | ch' lines, one line of text each."""
    texts = []
    cur = None
    with open(path, encoding="utf-8") as fh:
        for n, raw in enumerate(fh.read().split("\n"), 1):
            line = raw.rstrip()
            s = line.strip()
            w = "instructions.txt:%d" % n
            if not s or s.startswith("#"):
                continue
            m = re.match(r"^\[(\w+)\]$", s)
            if m and line[0] not in " \t":
                cur = {"key": m.group(1), "text": [], "text1": []}
                texts.append(cur)
                continue
            if cur is None:
                raise SourceError("%s: text outside an entry" % w)
            field, _, value = s.partition(":")
            if field not in ("text", "text1"):
                raise SourceError("%s: expected text: or text1:" % w)
            cur[field].append(split_bilingual(value.strip(), w))
    return texts


# ---------------------------------------------------------------- other languages

# The ten languages besides English and Chinese, by their option/comment
# column suffix. Names use the same language with another spelling ("De").
L10N_LANGS = OPTION_LANGS
NAME_SUFFIX = {l.upper(): l for l in LANGS}

# Keys whose options the control panel, the terminal table and the tuning
# window show, and whose names label their fields: these must be translated.
SHOWN_KEYS = (
    [0x208004, 0x20810A, 0x208117, 0x208118, 0x20821E, 0x20880E, 0x20880F, 0x208A06]
    + [0x208800 + i for i in range(6)] + [0x208A00 + i for i in range(4)]
    + [0x208302, 0x208303, 0x208304, 0x208305, 0x208306, 0x208400, 0x208401,
       0x208300, 0x208102, 0x208103, 0x208309, 0x20830A, 0x20830B, 0x20830C,
       0x20830D, 0x20830E, 0x208314, 0x208315, 0x208316, 0x208317, 0x208318]
)


def parse_l10n(path):
    """'English | translation' lines; '#' starts a comment line."""
    table = {}
    with open(path, encoding="utf-8") as fh:
        for n, raw in enumerate(fh.read().split("\n"), 1):
            s = raw.strip()
            if not s or s.startswith("#"):
                continue
            w = "%s:%d" % (os.path.basename(path), n)
            parts = s.split(" | ")
            if len(parts) != 2 or not parts[0].strip() or not parts[1].strip():
                raise SourceError("%s: expected 'English | translation'" % w)
            en, tr = parts[0].strip(), parts[1].strip()
            if en in table and table[en] != tr:
                raise SourceError("%s: %r is translated twice" % (w, en))
            table[en] = tr
    return table


def load_l10n():
    tables = {}
    for lang in L10N_LANGS:
        path = os.path.join(L10N_DIR, lang + ".txt")
        tables[lang] = parse_l10n(path) if os.path.exists(path) else {}
    return tables


def translate(tables, lang, en):
    """The text in the language; the English text where it has none, so no
    column is ever empty where English has a text."""
    return tables.get(lang, {}).get(en.strip(), en) if en else en


def required_texts(records, faults, texts):
    """English texts the windows show that every language must translate."""
    need = []
    by_key = {r.key: r for r in records}
    for r in records:
        if r.code.startswith("D00."):
            need.append(r.name_en)
    for k in SHOWN_KEYS:
        r = by_key.get(k)
        if r is None:
            continue
        need.append(r.name_en)
        need += [en for en, _ in r.options]
    for fl in faults:
        need.append(fl["en"])
        need += [en for en, _ in fl["reason"] + fl["remedy"]]
    for t in texts:
        if t["key"] == "TuningStep":
            need += [en for en, _ in t["text"] + t["text1"]]
    seen, out = set(), []
    for en in need:
        en = en.strip()
        if en and en not in seen:
            seen.add(en)
            out.append(en)
    return out


def check_l10n(tables, records, faults, texts):
    errors = []
    need = required_texts(records, faults, texts)
    for lang in L10N_LANGS:
        missing = [en for en in need if en not in tables[lang]]
        if missing:
            errors.append("l10n/%s.txt: %d shown text(s) untranslated, first: %r"
                          % (lang, len(missing), missing[0]))
        for en, tr in tables[lang].items():
            # Numbered options and lines keep their number; codes stay as written.
            a, b = NUMBERED_RE.match(en), NUMBERED_RE.match(tr)
            if a and (not b or a.group(1) != b.group(1)):
                errors.append("l10n/%s.txt: %r loses its number" % (lang, en))
            if sorted(CODE_IN_TEXT_RE.findall(en)) != sorted(CODE_IN_TEXT_RE.findall(tr)):
                errors.append("l10n/%s.txt: %r changes the function codes it names" % (lang, en))
    return errors


# ---------------------------------------------------------------- checks

def decimals_of(formula, resolve):
    """Places shown for a formula, by the rule the program applies."""
    f = REF_RE.sub(lambda m: resolve(int(m.group(1), 16)), formula)
    m = re.search(r"Math\.pow\(10,(\d+)\)", f)
    if m:
        return int(m.group(1))
    m = re.search(r"/([0-9]+)", f)
    if m:
        return max(len(m.group(1)) - 1, 0)
    return 0


def places(text):
    return len(text.split(".")[1]) if "." in text else 0


def check(records, faults):
    errors = []
    by_key = {}
    modbus = {}
    for r in records:
        if r.key in by_key:
            errors.append("%s: %s defined again (first at %s)" % (r.origin, r.code, by_key[r.key].origin))
        by_key[r.key] = r
        reg = r.key & 0xFFFF
        if reg in modbus and modbus[reg] is not r:
            errors.append("%s: register %04X used twice" % (r.origin, reg))
        modbus[reg] = r

    def resolve_default(k):
        ref = by_key.get(k)
        return ref.f.get("default", "") if ref and ref.f.get("default") else "2"

    for r in records:
        w = "%s (%s)" % (r.origin, r.code)
        f = r.f
        for m in f.get("model", "MV100 MV200").split():
            if m not in MODELS:
                errors.append("%s: unknown model %s" % (w, m))
        if f.get("type") not in TYPE_SIZE:
            errors.append("%s: type %r" % (w, f.get("type")))
        if f.get("attr") not in ("R", "RW"):
            errors.append("%s: attr %r" % (w, f.get("attr")))
        if f.get("base") not in ("DEC", "HEX"):
            errors.append("%s: base %r" % (w, f.get("base")))
        adjust = f.get("adjust")
        if f.get("attr") == "R":
            adjust = "fixed"
        if adjust not in ADJUST:
            errors.append("%s: adjust %r" % (w, adjust))
        formula = f.get("formula", "")
        if formula:
            parts = formula.split(" | ")
            if len(parts) != 2 or not all(p.strip() for p in parts):
                errors.append("%s: formula needs 'Formula1 | Formula2'" % w)
            elif f.get("base") != "DEC":
                errors.append("%s: a formula only applies to DEC values" % w)
            else:
                for p in parts:
                    for ref in REF_RE.findall(p):
                        if int(ref, 16) not in by_key:
                            errors.append("%s: formula names unknown key %s" % (w, ref))
        for fld in ("min", "max"):
            v = f.get(fld, "")
            for ref in re.findall(r"\[(.*?)\]", v):
                if not HEX_RE.match(ref) or int(ref, 16) not in by_key:
                    errors.append("%s: %s names unknown key %s" % (w, fld, ref))
        # number texts agree with the shown decimals
        d = decimals_of(formula.split(" | ")[0], resolve_default) if formula and " | " in formula else 0
        if f.get("base") == "DEC":
            for fld in ("min", "max", "default"):
                v = f.get(fld, "")
                if NUMBER_RE.match(v) and not r.options and places(v) != d:
                    errors.append("%s: %s %s should show %d decimal places" % (w, fld, v, d))
            lo, hi, de = f.get("min", ""), f.get("max", ""), f.get("default", "")
            if NUMBER_RE.match(lo) and NUMBER_RE.match(hi) and float(lo) > float(hi):
                errors.append("%s: min above max" % w)
            if NUMBER_RE.match(de):
                if NUMBER_RE.match(lo) and float(de) < float(lo):
                    errors.append("%s: default below min" % w)
                if NUMBER_RE.match(hi) and float(de) > float(hi):
                    errors.append("%s: default above max" % w)
            if f.get("type") == "Unsigned16" and NUMBER_RE.match(lo) and float(lo) < 0:
                errors.append("%s: negative min on an unsigned value" % w)
        else:
            for fld in ("min", "max", "default"):
                v = f.get(fld, "")
                if v and not HEX_RE.match(v):
                    errors.append("%s: %s %r is not hexadecimal" % (w, fld, v))
        if r.options:
            numbers = []
            for en, ch in r.options:
                me, mc = OPTION_RE.match(en), OPTION_RE.match(ch)
                if not me or not mc or me.group(1) != mc.group(1):
                    errors.append("%s: option %r / %r lacks a matching number" % (w, en, ch))
                    continue
                numbers.append(me.group(1))
            if len(set(numbers)) != len(numbers):
                errors.append("%s: an option number is used twice" % w)
            de = f.get("default", "")
            if de and de not in numbers:
                errors.append("%s: default %s is not an option" % (w, de))
        if f.get("attr") == "RW" and not f.get("default"):
            errors.append("%s: writable value without a default" % w)

    # Function codes named in the texts must exist.
    known = {r.code for r in records}
    texts = [(r.origin, t) for r in records for pair in r.comments + r.options for t in pair]
    texts += [(fl["where"], t) for fl in faults for pair in fl["reason"] + fl["remedy"] for t in pair]
    for origin, t in texts:
        for code in CODE_IN_TEXT_RE.findall(t):
            if code not in known:
                errors.append("%s: the text names %s, which does not exist" % (origin, code))

    codes = [fl["code"] for fl in faults]
    if len(codes) > 32:
        errors.append("faults.txt: at most 32 faults fit the fault window")
    return errors


# ---------------------------------------------------------------- output

def fault_list_comment(faults, lang, tables=None):
    if lang == "en":
        return "\n".join("%s:%s" % (fl["code"], fl["en"]) for fl in faults)
    if lang == "ch":
        return "\n".join("%s：%s" % (fl["code"], fl["ch"]) for fl in faults)
    return "\n".join("%s:%s" % (fl["code"], translate(tables, lang, fl["en"])) for fl in faults)


def record_row(r, tables, faults):
    f = r.f
    formula = f.get("formula", "")
    f1, f2 = (formula.split(" | ") + [""])[:2] if formula else ("", "")
    attr = f["attr"]
    adjust = "fixed" if attr == "R" else f["adjust"]
    row = {c: "" for c in DAT_COLUMNS}
    row.update({
        "Index": "%04X" % (r.key >> 8),
        "SubIndex": "%02X" % (r.key & 0xFF),
        "ObjectName": r.name_en,
        "ObjectNameCh": r.name_ch,
        "DataType": f["type"],
        "Attribute": attr,
        "ComboboxCh": "\n".join(ch for _, ch in r.options),
        "Combobox": "\n".join(en for en, _ in r.options),
        "CommentCh": "\n".join(ch for _, ch in r.comments),
        "Comment": "\n".join(en for en, _ in r.comments),
        "Modbus": "%04X" % (r.key & 0xFFFF),
        "Max": f.get("max", ""),
        "Min": f.get("min", ""),
        "Size": f.get("size", TYPE_SIZE[f["type"]]),
        "Unit": f.get("unit", ""),
        "Default": f.get("default", ""),
        "Adjustable properties": ADJUST[adjust],
        "Display base": f["base"],
        "Formula1": f1.strip(),
        "Formula2": f2.strip(),
        "FuncCode": r.code,
    })
    for lang in L10N_LANGS:
        row["ObjectName" + NAME_SUFFIX[lang]] = translate(tables, lang, r.name_en)
        row["Combobox" + lang] = "\n".join(translate(tables, lang, en) for en, _ in r.options)
        if r.key == 0x206100:
            row["Comment" + lang] = fault_list_comment(faults, lang, tables)
        else:
            row["Comment" + lang] = "\n".join(translate(tables, lang, en) for en, _ in r.comments)
    return row


def instruction_row(key, first, second, tables):
    row = {c: "" for c in INSTRUCTION_COLUMNS}
    row.update({"Key": key,
                "Text": "\n".join(a for a, _ in first),
                "TextCH": "\n".join(b for _, b in first),
                "Text1": "\n".join(a for a, _ in second),
                "TextCH1": "\n".join(b for _, b in second)})
    for lang in INSTRUCTION_LANGS:
        row["Text" + lang] = "\n".join(translate(tables, lang, a) for a, _ in first)
        row["Text" + lang + "1"] = "\n".join(translate(tables, lang, a) for a, _ in second)
    return row


def write_table(path, columns, rows):
    tmp = path + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    con = sqlite3.connect(tmp)
    try:
        cols = ", ".join('"%s" TEXT' % c for c in columns)
        con.execute("CREATE TABLE Sheet1 (%s)" % cols)
        marks = ", ".join("?" for _ in columns)
        con.executemany("INSERT INTO Sheet1 VALUES (%s)" % marks,
                        [[row[c] for c in columns] for row in rows])
        con.commit()
    finally:
        con.close()
    os.replace(tmp, path)


# ---------------------------------------------------------------- parameter trees

TREE_DIR = os.path.join(HERE, "parameters")
LAYOUT_FILE = os.path.join(TREE_DIR, "layout.txt")
TITLES_FILE = os.path.join(TREE_DIR, "titles.txt")
# The [Name] keys of the tree's INI files, in the order they are written.
TREE_LANGS = ["Chinese", "English", "French", "German", "Russian", "Spanish",
              "Portuguese", "Turkish", "Hindi", "Korean", "Japanese", "Arabic"]
DESCRIPTOR = "Property.ini"
BOM = b"\xef\xbb\xbf"
GROUP_RE = re.compile(r"^[DCF]\d\d$")


def parse_titles(path, groups):
    """@folder ID with twelve 'Language: text' lines, or @group CODE English
    with the ten languages besides English and Chinese, which come from the
    group's @group line in dict/."""
    folders, group_titles = {}, {}
    cur = None
    name = os.path.relpath(path, HERE)
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    for n, raw in enumerate(lines, 1):
        line = raw.rstrip()
        s = line.strip()
        w = "%s:%d" % (name, n)
        if not s or s.startswith("#"):
            continue
        if line[0] not in " \t":
            word, _, rest = s.partition(" ")
            rest = rest.strip()
            if word == "@folder":
                if not re.match(r"^[A-Z][A-Z0-9_]*$", rest):
                    raise SourceError("%s: @folder ID" % w)
                if rest in folders:
                    raise SourceError("%s: folder title %s given twice" % (w, rest))
                cur = folders[rest] = {"where": w}
            elif word == "@group":
                code, _, english = rest.partition(" ")
                if code not in groups:
                    raise SourceError("%s: %s is not a group of the dictionary" % (w, code))
                if english.strip() != groups[code][0]:
                    raise SourceError("%s: %s is called %r in the dictionary" % (w, code, groups[code][0]))
                if code in group_titles:
                    raise SourceError("%s: titles of %s given twice" % (w, code))
                cur = group_titles[code] = {"where": w, "English": groups[code][0],
                                            "Chinese": groups[code][1]}
            else:
                raise SourceError("%s: expected @folder or @group" % w)
            continue
        if cur is None:
            raise SourceError("%s: title outside @folder or @group" % w)
        lang, colon, text = s.partition(":")
        lang, text = lang.strip(), text.strip()
        if not colon or lang not in TREE_LANGS:
            raise SourceError("%s: expected 'Language: title' with one of %s" % (w, ", ".join(TREE_LANGS)))
        if lang in cur:
            raise SourceError("%s: %s given twice (or taken from the dictionary)" % (w, lang))
        # Written as a quoted INI value: quotes and backslashes would need
        # escapes that the titles never need.
        if not text or '"' in text or "\\" in text:
            raise SourceError("%s: empty title or one with a quote or backslash" % w)
        cur[lang] = text
    for table in (folders, group_titles):
        for t in table.values():
            missing = [l for l in TREE_LANGS if l not in t]
            if missing:
                raise SourceError("%s: no title in %s" % (t["where"], ", ".join(missing)))
    return folders, group_titles


def parse_layout(path):
    """Indented outline: 'NAME = TITLE' opens a folder, other lines list
    group codes. Returns the root's children as
    ("folder", name, title, children, where) and ("groups", [codes], where)."""
    root = []
    stack = [(-1, root)]
    name = os.path.relpath(path, HERE)
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    for n, raw in enumerate(lines, 1):
        line = raw.rstrip()
        s = line.strip()
        w = "%s:%d" % (name, n)
        if not s or s.startswith("#"):
            continue
        if "\t" in line[:len(line) - len(line.lstrip())]:
            raise SourceError("%s: indent with spaces" % w)
        indent = len(line) - len(line.lstrip())
        while stack[-1][0] >= indent:
            stack.pop()
        parent_indent, children = stack[-1]
        if parent_indent < 0 and indent > 0:
            raise SourceError("%s: a top-level folder starts at the margin" % w)
        m = re.match(r"^([A-Za-z0-9_]+)\s*=\s*([A-Z][A-Z0-9_]*)$", s)
        if m:
            node = ("folder", m.group(1), m.group(2), [], w)
            children.append(node)
            stack.append((indent, node[3]))
            continue
        codes = s.split()
        for c in codes:
            if not (GROUP_RE.match(c) or re.match(r"^[DCF]\*$", c)):
                raise SourceError("%s: %r is neither a group code nor a letter with *" % (w, c))
        if parent_indent < 0:
            # The model folder shows no parameter files of its own.
            raise SourceError("%s: parameter files belong into a folder" % w)
        children.append(("groups", codes, w))
    return root


def plan_trees(src, records):
    """Folder descriptions per model: {model: node}, node =
    {"name", "titles", "folders": [node], "files": [(code, titles, keys)]}."""
    folder_titles, group_titles = parse_titles(TITLES_FILE, src.groups)
    layout = parse_layout(LAYOUT_FILE)
    keys_of = {}                       # (group, model) -> keys in order
    all_groups = []
    for r in records:
        g = r.code[:3]
        if g not in all_groups:
            all_groups.append(g)
        for m in r.models():
            keys_of.setdefault((g, m), []).append(r.key)
    for g in all_groups:
        if g not in src.groups:
            raise SourceError("group %s has records but no @group line" % g)
        if g not in group_titles:
            raise SourceError("%s: no titles for group %s" % (os.path.relpath(TITLES_FILE, HERE), g))
    for g in group_titles:
        if g not in all_groups:
            raise SourceError("%s: group %s has no records" % (group_titles[g]["where"], g))

    placed = {}

    def expand(codes, where):
        out = []
        for c in codes:
            found = [g for g in all_groups if g[0] == c[0]] if c.endswith("*") else [c]
            for g in found:
                if g not in src.groups:
                    raise SourceError("%s: %s is not a group of the dictionary" % (where, g))
                if g in placed:
                    raise SourceError("%s: %s is placed already (%s)" % (where, g, placed[g]))
                placed[g] = where
                out.append(g)
        return out

    def resolve(children):
        out = []
        for node in children:
            if node[0] == "folder":
                _, fname, title, sub, where = node
                if title not in folder_titles:
                    raise SourceError("%s: no titles for folder %s" % (where, title))
                out.append(("folder", fname, title, resolve(sub), where))
            else:
                out.append(("groups", expand(node[1], node[2]), node[2]))
        return out

    layout = resolve(layout)
    unplaced = [g for g in all_groups if g not in placed]
    if unplaced:
        raise SourceError("%s: groups not placed: %s" % (os.path.relpath(LAYOUT_FILE, HERE), " ".join(unplaced)))
    used = set()

    def used_titles(children):
        for node in children:
            if node[0] == "folder":
                used.add(node[2])
                used_titles(node[3])
    used_titles(layout)
    used.add("ROOT")
    for t in folder_titles:
        if t not in used:
            raise SourceError("%s: folder title %s is not used" % (folder_titles[t]["where"], t))
    if "ROOT" not in folder_titles:
        raise SourceError("%s: no titles for the model folder (@folder ROOT)" % os.path.relpath(TITLES_FILE, HERE))

    def build(model, name, title_id, children):
        titles = {l: folder_titles[title_id][l].replace("{model}", model) for l in TREE_LANGS}
        node = {"name": name, "titles": titles, "folders": [], "files": []}
        for child in children:
            if child[0] == "folder":
                sub = build(model, child[1], child[2], child[3])
                if sub["folders"] or sub["files"]:
                    node["folders"].append(sub)
            else:
                for g in child[1]:
                    keys = keys_of.get((g, model))
                    if keys:
                        t = {l: "%s %s" % (g, group_titles[g][l]) for l in TREE_LANGS}
                        node["files"].append((g, t, keys))
        return node

    return {m: build(m, m, "ROOT", layout) for m in MODELS}


def ini_text(titles, number, keys=None):
    out = ["[Name]"]
    out += ['%s="%s"' % (l, titles[l]) for l in TREE_LANGS]
    out += ["", "[Number]", "Number=%d" % number]
    if keys is not None:
        out += ["", "[Address]"]
        out += ["%d=0x%06X" % (i, k) for i, k in enumerate(keys, 1)]
    return "\n".join(out) + "\n"


def write_tree_file(path, text):
    with open(path, "wb") as fh:
        fh.write(BOM + text.encode("utf-8"))


def write_tree(node, path, number, counts):
    os.makedirs(path)
    write_tree_file(os.path.join(path, DESCRIPTOR), ini_text(node["titles"], number))
    counts["folders"] += 1
    for i, sub in enumerate(node["folders"], 1):
        write_tree(sub, os.path.join(path, sub["name"]), i, counts)
    for i, (code, titles, keys) in enumerate(node["files"], 1):
        write_tree_file(os.path.join(path, code + ".ini"), ini_text(titles, i, keys))
        counts["files"] += 1
        counts["keys"] += len(keys)


def write_trees(trees, out_dir):
    """Each model folder is written beside the old one and then swapped in,
    so a removed group leaves no stale file behind."""
    os.makedirs(out_dir, exist_ok=True)
    summary = []
    for number, model in enumerate(MODELS, 1):
        final = os.path.join(out_dir, model)
        fresh, old = final + ".new", final + ".old"
        for p in (fresh, old):
            if os.path.exists(p):
                shutil.rmtree(p)
        counts = {"folders": 0, "files": 0, "keys": 0}
        write_tree(trees[model], fresh, number, counts)
        if os.path.exists(final):
            os.rename(final, old)
        os.rename(fresh, final)
        if os.path.exists(old):
            shutil.rmtree(old)
        summary.append("%s %d folders, %d files, %d keys" % (
            model, counts["folders"], counts["files"], counts["keys"]))
    print("gendat: wrote the parameter trees to %s (%s)" % (out_dir, "; ".join(summary)))


def load_all():
    faults = parse_faults(FAULTS_FILE)
    src = Source()
    src.variables = {
        "FAULT_CODE": [fl["code"] for fl in faults],
        "FAULT_EN": [fl["en"] for fl in faults],
        "FAULT_CH": [fl["ch"] for fl in faults],
    }
    for name in sorted(os.listdir(DICT_DIR)):
        if name.endswith(".txt"):
            src.parse_file(os.path.join(DICT_DIR, name))
    src.apply_mirrors()
    records = sorted(src.records, key=lambda r: r.key)
    # The fault list lives in the comment of the first fault record.
    by_key = {r.key: r for r in records}
    base = by_key.get(0x206100)
    if base is None:
        raise SourceError("the dictionary lacks 0x206100, which carries the fault list")
    base.comments = [(fault_list_comment(faults, "en"), fault_list_comment(faults, "ch"))]
    texts = parse_texts(TEXTS_FILE)
    tables = load_l10n()
    return src, records, faults, texts, tables


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out-dir")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--list", nargs="?", const="all", metavar="MODEL")
    ap.add_argument("--tree", metavar="DIR", help="write the parameter trees DIR/MV100 and DIR/MV200")
    ap.add_argument("--untranslated", metavar="LANG",
                    help="print the shown English texts that l10n/LANG.txt lacks")
    args = ap.parse_args()
    try:
        src, records, faults, texts, tables = load_all()
    except SourceError as e:
        print("gendat: %s" % e, file=sys.stderr)
        return 1
    if args.untranslated:
        if args.untranslated not in L10N_LANGS:
            print("gendat: LANG is one of %s" % " ".join(L10N_LANGS), file=sys.stderr)
            return 1
        for en in required_texts(records, faults, texts):
            if en not in tables[args.untranslated]:
                print(en)
        return 0
    errors = check(records, faults) + check_l10n(tables, records, faults, texts)
    if errors:
        for e in errors:
            print("gendat: %s" % e, file=sys.stderr)
        print("gendat: %d problem(s) found" % len(errors), file=sys.stderr)
        return 1
    if args.list:
        for r in records:
            if args.list == "all" or args.list in r.models():
                print("%s\t%06X\t%s\t%s" % (r.code, r.key, ",".join(r.models()), r.name_en))
        return 0
    if args.check or args.tree:
        try:
            trees = plan_trees(src, records)
        except SourceError as e:
            print("gendat: %s" % e, file=sys.stderr)
            return 1
        if args.tree:
            write_trees(trees, args.tree)
            if not args.out_dir:
                return 0
    if args.check or not args.out_dir:
        per_model = {m: sum(1 for r in records if m in r.models()) for m in MODELS}
        print("gendat: %d records (%s), %d faults, %d texts" % (
            len(records), ", ".join("%s %d" % kv for kv in per_model.items()), len(faults), len(texts)))
        return 0

    os.makedirs(args.out_dir, exist_ok=True)
    write_table(os.path.join(args.out_dir, "MVDriver.dat"), DAT_COLUMNS,
                [record_row(r, tables, faults) for r in records])
    rows = [instruction_row(t["key"], t["text"], t["text1"], tables) for t in texts]
    rows += [instruction_row(fl["code"], fl["reason"], fl["remedy"], tables) for fl in faults]
    write_table(os.path.join(args.out_dir, "instruction.dat"), INSTRUCTION_COLUMNS, rows)
    print("gendat: wrote %d parameter records and %d instruction rows to %s"
          % (len(records), len(rows), args.out_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main())
