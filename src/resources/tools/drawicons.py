#!/usr/bin/env python3
"""Draws the program's icons as SVG files (flat style, a small shared palette).

Run once after changing a drawing; the SVG files it writes are the sources
that the build compiles into the resources (PNG copies are rendered at build
time). Usage: drawicons.py <resources folder>
"""
import os
import sys

# Palette shared by every icon.
BLUE = "#2B579A"
LIGHT = "#5B9BD5"
PALE = "#DCE9F7"
GREY = "#5F6B7A"
SILVER = "#C5CCD4"
GREEN = "#3BA55C"
RED = "#D9534F"
AMBER = "#F0A30A"
WHITE = "#FFFFFF"


def svg(body, w=32, h=32):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def stroke(color, width=2.0, cap="round", join="round"):
    return (f'fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="{cap}" stroke-linejoin="{join}"')


def doc(x=6, y=3, w=20, h=26, fill=WHITE, line=GREY):
    """A page with a folded top-right corner."""
    f = 6
    return (f'<path d="M{x} {y} H{x + w - f} L{x + w} {y + f} V{y + h} H{x} Z" fill="{fill}" '
            f'stroke="{line}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<path d="M{x + w - f} {y} V{y + f} H{x + w}" {stroke(line, 1.5)}/>')


def text_lines(x, y, w, n, gap=4, color=SILVER):
    return "".join(f'<path d="M{x} {y + i * gap} H{x + w}" {stroke(color, 2)}/>' for i in range(n))


def badge(cx, cy, r, color):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}" stroke="{WHITE}" stroke-width="1.5"/>'


def check(cx, cy, s=1.0, color=WHITE, width=2.0):
    return (f'<path d="M{cx - 3.5 * s} {cy} L{cx - 1 * s} {cy + 2.5 * s} L{cx + 3.5 * s} {cy - 2.5 * s}" '
            f'{stroke(color, width)}/>')


def cross(cx, cy, s=3.0, color=WHITE, width=2.0):
    return (f'<path d="M{cx - s} {cy - s} L{cx + s} {cy + s} M{cx + s} {cy - s} L{cx - s} {cy + s}" '
            f'{stroke(color, width)}/>')


def screen(x=2, y=5, w=28, h=20, grid=True):
    body = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="2.5" fill="{BLUE}"/>'
    if grid:
        for gx in range(1, 4):
            px = x + gx * w / 4
            body += f'<path d="M{px} {y + 2} V{y + h - 2}" {stroke(LIGHT, 0.8)} opacity="0.6"/>'
        py = y + h / 2
        body += f'<path d="M{x + 2} {py} H{x + w - 2}" {stroke(LIGHT, 0.8)} opacity="0.6"/>'
    return body


def magnifier(cx=13, cy=13, r=8, color=BLUE):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{PALE}" stroke="{color}" stroke-width="3"/>'
            f'<path d="M{cx + r * 0.72} {cy + r * 0.72} L{cx + r * 0.72 + 7} {cy + r * 0.72 + 7}" '
            f'{stroke(color, 4)}/>')


def gear(cx, cy, r_out, r_in, teeth, color, hole_color=WHITE, hole=None):
    import math
    pts = []
    n = teeth * 2
    for i in range(n * 2):
        a = math.pi * 2 * i / (n * 2)
        r = r_out if (i // 2) % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{px:.2f} {py:.2f}" for px, py in pts) + " Z"
    body = f'<path d="{d}" fill="{color}" stroke="{color}" stroke-width="1" stroke-linejoin="round"/>'
    body += f'<circle cx="{cx}" cy="{cy}" r="{hole if hole else r_in * 0.45}" fill="{hole_color}"/>'
    return body


def arc_arrow(clockwise, color):
    # Three quarters of a circle ending at the bottom, with a filled arrow head.
    if clockwise:
        return (f'<path d="M6 16 A10 10 0 1 1 15 26" {stroke(color, 3)}/>'
                f'<path d="M10 26 L17 20.5 L17 31.5 Z" fill="{color}"/>')
    return (f'<path d="M26 16 A10 10 0 1 0 17 26" {stroke(color, 3)}/>'
            f'<path d="M22 26 L15 20.5 L15 31.5 Z" fill="{color}"/>')


def folder(open_=False):
    back = (f'<path d="M3 8 Q3 6 5 6 H12 L15 9 H27 Q29 9 29 11 V25 Q29 27 27 27 H5 Q3 27 3 25 Z" '
            f'fill="#C98A06"/>')
    if open_:
        front = (f'<path d="M3 27 L7 14 Q7.5 12.5 9 12.5 H30 Q31.5 12.5 31 14 L27.5 25.5 Q27 27 25.5 27 Z" '
                 f'fill="{AMBER}"/>')
    else:
        front = f'<path d="M3 12 H29 V25 Q29 27 27 27 H5 Q3 27 3 25 Z" fill="{AMBER}"/>'
    return back + front


def corners(inward, color):
    if not inward:
        d = ("M4 11 V4 H11 M21 4 H28 V11 M28 21 V28 H21 M11 28 H4 V21")
    else:
        d = ("M11 4 V11 H4 M21 4 V11 H28 M28 21 H21 V28 M4 21 H11 V28")
    return f'<path d="{d}" {stroke(color, 3)}/>'


def plug(x, y, color, flip=False):
    """A plug body of 10x12 with two pins, facing right (or left when flipped)."""
    if not flip:
        return (f'<rect x="{x}" y="{y}" width="10" height="12" rx="2" fill="{color}"/>'
                f'<path d="M{x + 10} {y + 3.5} H{x + 14} M{x + 10} {y + 8.5} H{x + 14}" {stroke(color, 2, "butt")}/>')
    return (f'<rect x="{x}" y="{y}" width="10" height="12" rx="2" fill="{color}"/>'
            f'<rect x="{x - 3}" y="{y + 2}" width="3" height="8" fill="{color}"/>')


def wave(points, color, width=2.0):
    d = "M" + " L".join(f"{x} {y}" for x, y in points)
    return f'<path d="{d}" {stroke(color, width)}/>'


def sine(x0, x1, yc, amp, periods, color, width=2.0, phase=0.0, steps=48):
    import math
    pts = []
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = yc - amp * math.sin(2 * math.pi * periods * t + phase)
        pts.append((round(x, 2), round(y, 2)))
    return wave(pts, color, width)


def window(x, y, w, h, title=BLUE, body=WHITE, line=GREY):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="1.5" fill="{body}" stroke="{line}" stroke-width="1.5"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="4" rx="1.5" fill="{title}"/>')


ICONS = {}

ICONS["AI.svg"] = svg(
    f'<path d="M4 6 Q4 3 7 3 H25 Q28 3 28 6 V19 Q28 22 25 22 H13 L7 28 V22 Q4 22 4 19 Z" fill="{BLUE}"/>'
    f'<path d="M13 6 Q13.8 11.2 19 12 Q13.8 12.8 13 18 Q12.2 12.8 7 12 Q12.2 11.2 13 6 Z" fill="{WHITE}"/>'
    f'<path d="M21.5 6 Q21.9 8.1 24 8.5 Q21.9 8.9 21.5 11 Q21.1 8.9 19 8.5 Q21.1 8.1 21.5 6 Z" fill="{AMBER}"/>')

ICONS["HelpDocument.png.svg"] = svg(
    doc(4, 2, 20, 26) + text_lines(8, 12, 10, 3) +
    f'<circle cx="23" cy="23" r="7.5" fill="{BLUE}" stroke="{WHITE}" stroke-width="1.5"/>'
    f'<path d="M20.6 21.2 Q20.6 18.6 23 18.6 Q25.4 18.6 25.4 20.8 Q25.4 22.3 23 23.2 V24.4" {stroke(WHITE, 2)}/>'
    f'<circle cx="23" cy="27" r="1.2" fill="{WHITE}"/>')

ICONS["Morvu.svg"] = svg(
    f'<circle cx="16" cy="16" r="13" fill="{BLUE}"/>'
    f'<ellipse cx="16" cy="16" rx="5.5" ry="13" {stroke(LIGHT, 1.8)}/>'
    f'<path d="M3 16 H29 M5.5 9 H26.5 M5.5 23 H26.5 M16 3 V29" {stroke(LIGHT, 1.8)}/>'
    f'<circle cx="16" cy="16" r="13" {stroke(BLUE, 2)}/>')

ICONS["MorvuConverter.svg"] = svg(
    f'<rect x="2" y="2" width="28" height="28" rx="6" fill="{BLUE}"/>'
    f'<rect x="5" y="5" width="22" height="13" rx="2" fill="{PALE}"/>'
    + sine(7, 25, 11.5, 4, 1.5, BLUE, 2.2) +
    f'<circle cx="9" cy="24" r="2.5" fill="{AMBER}"/>'
    f'<circle cx="16" cy="24" r="2.5" fill="{GREEN}"/>'
    f'<path d="M21 24 H26" {stroke(WHITE, 2.5)}/>')

ICONS["MotorTuning.svg"] = svg(
    f'<rect x="3" y="9" width="18" height="16" rx="3" fill="{GREY}"/>'
    f'<path d="M6 9 V25 M9.5 9 V25 M13 9 V25 M16.5 9 V25" {stroke(SILVER, 1.2)}/>'
    f'<rect x="21" y="14" width="6" height="6" fill="{GREY}"/>'
    f'<path d="M27 17 H30" {stroke(GREY, 3, "butt")}/>'
    f'<rect x="6" y="25" width="12" height="3" rx="1" fill="{GREY}"/>'
    f'<circle cx="23" cy="8" r="6.5" fill="{BLUE}" stroke="{WHITE}" stroke-width="1.5"/>'
    f'<path d="M19.8 9.5 A3.6 3.6 0 1 1 26.2 9.5" {stroke(WHITE, 1.6)}/>'
    f'<path d="M23 8.5 L25 5.5" {stroke(AMBER, 1.8)}/>')

ICONS["Oscilloscope.svg"] = svg(
    screen(2, 4, 28, 20) + sine(4, 28, 14, 6, 2, GREEN, 2.2) +
    f'<rect x="8" y="26" width="16" height="3" rx="1.5" fill="{GREY}"/>')

ICONS["Permission.svg"] = svg(
    f'<path d="M16 2 L28 6.5 V15 Q28 24.5 16 30 Q4 24.5 4 15 V6.5 Z" fill="{BLUE}"/>'
    f'<path d="M16 5.5 L25 9 V15 Q25 22.5 16 26.8 Z" fill="{LIGHT}"/>'
    f'<circle cx="16" cy="14" r="3.2" fill="{WHITE}"/>'
    f'<path d="M16 16 V21" {stroke(WHITE, 3)}/>')

ICONS["Third_party_licenses.svg"] = svg(
    doc(4, 2, 20, 26) + text_lines(8, 10, 11, 3) +
    f'<circle cx="22" cy="21" r="6" fill="{AMBER}" stroke="{WHITE}" stroke-width="1.5"/>'
    f'<path d="M18.5 25.5 L17 31 L20 29.5 L22 31.5 L22 27 M25.5 25.5 L27 31 L24 29.5 L22 31.5" fill="{AMBER}"/>'
    f'<circle cx="22" cy="21" r="2.6" fill="{WHITE}"/>')

ICONS["add.svg"] = svg(
    f'<circle cx="16" cy="16" r="13" fill="{GREEN}"/>'
    f'<path d="M16 9 V23 M9 16 H23" {stroke(WHITE, 3.5)}/>')

ICONS["arrow_down_blue.svg"] = svg(
    f'<path d="M6 11 L16 21 L26 11" {stroke(BLUE, 4)}/>')

for name, fill, ring in (("big_gray", "#9AA3AD", "#6E7782"),
                         ("big_green", GREEN, "#2A7A43"),
                         ("big_red", RED, "#A83A36")):
    ICONS[f"{name}.png.svg"] = svg(
        f'<circle cx="16" cy="16" r="14" fill="{ring}"/>'
        f'<circle cx="16" cy="16" r="11.5" fill="{fill}"/>'
        f'<ellipse cx="12.5" cy="11.5" rx="4.5" ry="3" fill="{WHITE}" opacity="0.55"/>')

ICONS["check_update.svg"] = svg(
    f'<path d="M26 12 A11 11 0 0 0 6.5 9.5" {stroke(BLUE, 3)}/>'
    f'<path d="M5 4 V10.5 H11.5" {stroke(BLUE, 3)}/>'
    f'<path d="M6 20 A11 11 0 0 0 18 27" {stroke(BLUE, 3)}/>'
    + badge(23, 21, 7.5, GREEN) + check(23, 21, 1.0))

ICONS["clockwise.svg"] = svg(arc_arrow(True, BLUE))
ICONS["counterclockwise.svg"] = svg(arc_arrow(False, BLUE))

ICONS["compare.svg"] = svg(
    doc(2, 4, 13, 18, line=BLUE) + doc(17, 10, 13, 18, line=GREY) +
    text_lines(5, 12, 6, 2) + text_lines(20, 18, 6, 2) +
    f'<path d="M11 27 H20 M18 24.5 L20.5 27 L18 29.5" {stroke(AMBER, 2)}/>'
    f'<path d="M21 5 H12 M14 2.5 L11.5 5 L14 7.5" {stroke(AMBER, 2)}/>')


def connector(state):
    left = plug(2, 10, GREY)
    left += f'<path d="M2 16 H0" {stroke(GREY, 3, "butt")}/>'
    if state == "connected":
        right = (f'<rect x="16" y="10" width="10" height="12" rx="2" fill="{GREEN}"/>'
                 f'<path d="M26 16 H32" {stroke(GREEN, 3, "butt")}/>')
        left = left.replace(GREY, GREEN)
        return svg(left.replace('x="2"', 'x="3"') + right)
    right = (f'<rect x="20" y="10" width="10" height="12" rx="2" fill="{GREY}"/>'
             f'<path d="M30 16 H32" {stroke(GREY, 3, "butt")}/>')
    body = left + right
    if state == "error":
        body += badge(24, 9, 7, RED) + cross(24, 9, 2.8)
    else:
        body += f'<path d="M17 7 L15 12 M17 25 L15 20" {stroke(GREY, 1.8)}/>'
    return svg(body)


ICONS["connected.svg"] = connector("connected")
ICONS["unconnected.svg"] = connector("open")
ICONS["connect_error.svg"] = connector("error")

ICONS["delete.svg"] = svg(
    f'<path d="M7 9 H25 L23.5 28 Q23.3 29.5 21.8 29.5 H10.2 Q8.7 29.5 8.5 28 Z" fill="{GREY}"/>'
    f'<path d="M4 7 H28" {stroke(RED, 3)}/><path d="M12 7 V3.5 H20 V7" {stroke(RED, 2.5)}/>'
    f'<path d="M12.5 13 V25 M16 13 V25 M19.5 13 V25" {stroke(SILVER, 1.8)}/>')

ICONS["error_history.svg"] = svg(
    f'<circle cx="14" cy="15" r="11.5" fill="{PALE}" stroke="{BLUE}" stroke-width="3"/>'
    f'<path d="M14 8 V15 L19 18" {stroke(BLUE, 2.5)}/>'
    f'<path d="M24 15.5 L31 28.5 H17 Z" fill="{RED}" stroke="{WHITE}" stroke-width="1.5" stroke-linejoin="round"/>'
    f'<path d="M24 20 V24" {stroke(WHITE, 2)}/><circle cx="24" cy="26.5" r="1.1" fill="{WHITE}"/>')

ICONS["export.svg"] = svg(
    doc(3, 3, 18, 26) + text_lines(7, 12, 8, 3) +
    f'<path d="M15 21 H29 M24.5 16.5 L29 21 L24.5 25.5" {stroke(GREEN, 3)}/>')
ICONS["import.svg"] = svg(
    doc(11, 3, 18, 26) + text_lines(15, 12, 8, 3) +
    f'<path d="M2 21 H17 M12.5 16.5 L17 21 L12.5 25.5" {stroke(BLUE, 3)}/>')

ICONS["folder_close.svg"] = svg(folder(False))
ICONS["folder_open.svg"] = svg(folder(True))

ICONS["fullscreen.svg"] = svg(corners(False, GREY))
ICONS["fullscreen_blue.svg"] = svg(
    f'<rect x="8" y="8" width="16" height="16" rx="1.5" fill="{PALE}"/>' + corners(False, BLUE))
ICONS["fullscreen_exit.svg"] = svg(corners(True, GREY))

ICONS["help.svg"] = svg(
    f'<circle cx="16" cy="16" r="13" fill="{BLUE}"/>'
    f'<path d="M11.5 12.5 Q11.5 8 16 8 Q20.5 8 20.5 12 Q20.5 14.8 16 16.6 V19" {stroke(WHITE, 3)}/>'
    f'<circle cx="16" cy="23.5" r="1.9" fill="{WHITE}"/>')

ICONS["home.svg"] = svg(
    f'<path d="M3 15 L16 4 L29 15" {stroke(BLUE, 3)}/>'
    f'<path d="M7 13.5 V28 H25 V13.5 L16 6 Z" fill="{LIGHT}"/>'
    f'<rect x="13" y="19" width="6" height="9" fill="{WHITE}"/>')

ICONS["horizontal_expand.svg"] = svg(
    f'<path d="M16 5 V27" {stroke(GREY, 2)}/>'
    f'<path d="M13 16 H3 M7 12 L3 16 L7 20 M19 16 H29 M25 12 L29 16 L25 20" {stroke(BLUE, 2.5)}/>')
ICONS["horizontal_shrink.svg"] = svg(
    f'<path d="M3 5 V27 M29 5 V27" {stroke(GREY, 2)}/>'
    f'<path d="M6 16 H14 M10 12 L14 16 L10 20 M26 16 H18 M22 12 L18 16 L22 20" {stroke(BLUE, 2.5)}/>')

ICONS["info.svg"] = svg(
    f'<circle cx="16" cy="16" r="13" fill="{BLUE}"/>'
    f'<circle cx="16" cy="9.5" r="2" fill="{WHITE}"/><path d="M16 14 V24" {stroke(WHITE, 3.2)}/>')

ICONS["iniFile.svg"] = svg(
    doc(4, 2, 20, 27) + text_lines(8, 10, 10, 2) +
    gear(22, 22, 7.5, 5.5, 6, GREY, WHITE, 2.4))

ICONS["language.png.svg"] = svg(
    f'<path d="M2 5 Q2 3 4 3 H18 Q20 3 20 5 V14 Q20 16 18 16 H9 L5 20 V16 H4 Q2 16 2 14 Z" fill="{BLUE}"/>'
    f'<path d="M7 13 L11 6 L15 13 M8.5 10.5 H13.5" {stroke(WHITE, 1.8)}/>'
    f'<path d="M12 14 Q12 12 14 12 H28 Q30 12 30 14 V23 Q30 25 28 25 H27 V29 L23 25 H14 Q12 25 12 23 Z" '
    f'fill="{AMBER}" stroke="{WHITE}" stroke-width="1.5"/>'
    f'<path d="M16.5 16 H25.5 M21 14.5 V16 M24 16 Q22.5 21 17 22.5 M18.5 17.8 Q21 21.5 25.5 22.5" {stroke(WHITE, 1.6)}/>')

ICONS["mdi_mode.svg"] = svg(
    window(2, 3, 18, 14) + window(7, 9, 18, 14) + window(12, 15, 18, 14, title=LIGHT))

ICONS["openfile.svg"] = svg(
    folder(True) + f'<path d="M20 3 V10 M16.5 6.5 L20 3 L23.5 6.5" {stroke(BLUE, 2.5)}/>')

ICONS["parameter.svg"] = svg(
    f'<path d="M4 8 H28 M4 16 H28 M4 24 H28" {stroke(SILVER, 2.5)}/>'
    f'<path d="M4 8 H19 M4 16 H10 M4 24 H23" {stroke(BLUE, 2.5)}/>'
    f'<circle cx="19" cy="8" r="3.5" fill="{WHITE}" stroke="{BLUE}" stroke-width="2.5"/>'
    f'<circle cx="10" cy="16" r="3.5" fill="{WHITE}" stroke="{BLUE}" stroke-width="2.5"/>'
    f'<circle cx="23" cy="24" r="3.5" fill="{WHITE}" stroke="{AMBER}" stroke-width="2.5"/>')

ICONS["save.svg"] = svg(
    f'<path d="M4 6 Q4 4 6 4 H23 L28 9 V26 Q28 28 26 28 H6 Q4 28 4 26 Z" fill="{BLUE}"/>'
    f'<rect x="9" y="4" width="13" height="8" fill="{PALE}"/><rect x="17" y="5.5" width="3" height="5" fill="{BLUE}"/>'
    f'<rect x="8" y="16" width="16" height="10" rx="1" fill="{WHITE}"/>'
    + text_lines(11, 19.5, 10, 2, 3.2))

ICONS["scope.png.svg"] = svg(
    screen(2, 4, 28, 20) + sine(4, 28, 14, 6, 1.5, GREEN, 2.2) +
    sine(4, 28, 14, 3.5, 3, AMBER, 1.8, 1.0) +
    f'<rect x="8" y="26" width="16" height="3" rx="1.5" fill="{GREY}"/>')

ICONS["scope_compare.svg"] = svg(
    screen(2, 4, 28, 24) + sine(4, 28, 16, 7, 1.5, GREEN, 2.2) +
    sine(4, 28, 16, 7, 1.5, AMBER, 2.2, 0.9))

ICONS["search.svg"] = svg(magnifier())

ICONS["setting.svg"] = svg(gear(16, 16, 14, 10.5, 8, BLUE, WHITE, 4.5) +
                           f'<circle cx="16" cy="16" r="4.5" {stroke(LIGHT, 2)}/>')

ICONS["start.svg"] = svg(
    f'<circle cx="16" cy="16" r="13.5" fill="{GREEN}"/>'
    f'<path d="M12.5 9.5 L23 16 L12.5 22.5 Z" fill="{WHITE}" stroke="{WHITE}" stroke-width="1.5" stroke-linejoin="round"/>')
ICONS["stop.svg"] = svg(
    f'<circle cx="16" cy="16" r="13.5" fill="{RED}"/>'
    f'<rect x="10.5" y="10.5" width="11" height="11" rx="1.5" fill="{WHITE}"/>')

ICONS["tab_mode.svg"] = svg(
    f'<path d="M3 9 V5 Q3 4 4 4 H12 Q13 4 13 5 V9" fill="{BLUE}"/>'
    f'<path d="M14 9 V6 Q14 5 15 5 H22 Q23 5 23 6 V9" fill="{SILVER}"/>'
    f'<rect x="3" y="9" width="26" height="19" rx="1.5" fill="{WHITE}" stroke="{BLUE}" stroke-width="2"/>'
    + text_lines(7, 15, 14, 3))

ICONS["tile_window.svg"] = svg(
    window(2, 3, 13, 12) + window(17, 3, 13, 12) + window(2, 17, 13, 12, title=LIGHT) +
    window(17, 17, 13, 12, title=LIGHT))

ICONS["tracerline.svg"] = svg(
    sine(2, 30, 17, 8, 1, BLUE, 2.2) +
    f'<path d="M20 3 V29" stroke="{RED}" stroke-width="1.8" stroke-dasharray="3,2" fill="none"/>'
    f'<circle cx="20" cy="24.6" r="3" fill="{WHITE}" stroke="{RED}" stroke-width="2"/>')

ICONS["user.svg"] = svg(
    f'<circle cx="16" cy="16" r="14" fill="{PALE}"/>'
    f'<circle cx="16" cy="12" r="5.5" fill="{BLUE}"/>'
    f'<path d="M6.5 25.5 Q8 18.5 16 18.5 Q24 18.5 25.5 25.5 Q21.5 29.5 16 29.5 Q10.5 29.5 6.5 25.5 Z" fill="{BLUE}"/>')

ICONS["version.svg"] = svg(
    f'<path d="M3 5 Q3 3 5 3 H15 L29 17 Q30 18 29 19 L19 29 Q18 30 17 29 L3 15 Z" fill="{BLUE}"/>'
    f'<circle cx="9" cy="9" r="2.6" fill="{WHITE}"/>'
    f'<path d="M13.5 17 L17 23.5 L20.5 13" {stroke(WHITE, 2.2)}/>')

ICONS["write.svg"] = svg(
    f'<rect x="3" y="16" width="18" height="12" rx="2" fill="{GREY}"/>'
    f'<path d="M7 16 V13 M12 16 V13 M17 16 V13 M7 28 V31 M12 28 V31 M17 28 V31" {stroke(GREY, 2, "butt")}/>'
    f'<path d="M14 18 L27 5 Q28.5 3.5 30 5 Q31.5 6.5 30 8 L17 21 L13 22 Z" fill="{AMBER}" stroke="{WHITE}" stroke-width="1.2" stroke-linejoin="round"/>'
    f'<path d="M25 7 L28 10" {stroke(WHITE, 1.2)}/>')

ICONS["zoom.svg"] = svg(
    magnifier() + f'<path d="M13 9 V17 M9 13 H17" {stroke(BLUE, 2.5)}/>')

SHARED = {
    "ribbonMinimize.svg": svg(f'<path d="M7 20 L16 11 L25 20" {stroke(GREY, 3)}/>'),
    "ribbonMaximize.svg": svg(f'<path d="M7 12 L16 21 L25 12" {stroke(GREY, 3)}/>'),
}


SHARED_RASTER = {"ribbonMinimize.svg": SHARED["ribbonMinimize.svg"]}


def write(folder, name, content):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def main():
    # <root>/Pictures and <root>/shared/res hold the SVG resources as they are
    # published; <root>/raster/... the drawings that the build renders to the
    # PNG (and ICO) resource of the same name.
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    for name, content in ICONS.items():
        if name.endswith(".png.svg"):
            write(os.path.join(root, "raster", "Pictures"), name[:-len(".png.svg")] + ".svg", content)
        elif name == "MorvuConverter.svg":
            write(os.path.join(root, "raster", "Pictures"), name, content)
        else:
            write(os.path.join(root, "Pictures"), name, content)
    for name, content in SHARED.items():
        write(os.path.join(root, "shared", "res"), name, content)
    for name, content in SHARED_RASTER.items():
        write(os.path.join(root, "raster", "shared", "res"), name, content)


if __name__ == "__main__":
    main()
