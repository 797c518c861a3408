#!/usr/bin/env python3
"""Writes the Mathematics papers of the course and their figures.

    python3 tools/course/make_maths.py [OUTPUT_DIR]

Without OUTPUT_DIR the papers go to resources/course/maths beside this tool.

Every topic has five papers of rising difficulty: paper k of a topic is
written at level k, and every question template takes the level as its
parameter (number sizes, steps, kinds of numbers). What each level asks per
topic is in LEVELS below, and at the head of each paper. Each paper is drawn
from its own seeded random generator, so running the program again gives the
same files: they change only when the templates here change.

Every arithmetic key is worked out here from the sum written beside it
(`= ...`), which the course tool works out again when it builds the course.
Before anything is written the papers are checked against the rules a pupil
relies on (see check_paper): every number answer shows its form, fractions
are stacked, no question is asked twice in the course, and every page fits
the practice window's question view by the text measure in page_height.
"""

import math
import os
import random
import re
import sys
import textwrap
from dataclasses import dataclass, field
from fractions import Fraction

TOPICS = ["Whole Numbers", "Decimals", "Fractions", "Measurement",
          "Geometry and Data", "Mock Examination"]

# What each level of a topic asks; written at the head of every paper.
LEVELS = {
    "Whole Numbers": [
        "numbers to 1,000; adding and subtracting two-digit numbers; the 2, 3, 4, 5 and 10 times "
        "tables; rounding to the nearest 10; one-step stories.",
        "numbers to 10,000; adding and subtracting three-digit numbers with exchanging; tables to "
        "12 x 12; two-digit by one-digit multiplication; remainders; multiples and factors.",
        "numbers to 100,000; four-digit addition and subtraction; three-digit by one-digit "
        "multiplication; short division; negative numbers; squares; primes to 50.",
        "numbers to 1,000,000; long multiplication; four-digit by one-digit division; order of "
        "operations; common factors, HCF and LCM; the bounds of a rounding; two-step stories.",
        "numbers to 10,000,000; four-digit by two-digit multiplication; long division; brackets; "
        "cubes; prime factors; LCM of three numbers; stories of several steps.",
    ],
    "Decimals": [
        "tenths; adding and subtracting without exchanging; times and divide by 10; whole pounds "
        "and 50p; rounding to the nearest whole number.",
        "hundredths; exchanging; times and divide by 10 and 100; change from a note; tenths and "
        "hundredths from fractions; rounding to the nearest pound.",
        "thousandths; numbers with different places; times and divide by 1,000; a decimal times "
        "one digit; quarters and fifths as decimals; one decimal place; the nearest 10p.",
        "a decimal divided by one digit; a whole number minus a decimal; eighths and twentieths as "
        "decimals; two decimal places; estimating by rounding; money stories of two steps.",
        "a decimal times a two-digit number; whole numbers divided to a decimal; close decimals "
        "in order; roundings that carry over (29.999); best buys; how many times larger.",
    ],
    "Fractions": [
        "halves to tenths of a bar; unit fractions of amounts; adding fractions with the same "
        "denominator; equivalents of a unit fraction.",
        "non-unit fractions of bars and amounts; simplifying by 2 or 3; adding and subtracting "
        "with the same denominator; a fraction number line; comparing.",
        "mixed numbers and improper fractions; related denominators; fractions of measures; "
        "decimals as fractions; comparing related fractions.",
        "unrelated denominators; a fraction times a whole number; close comparisons; "
        "percentages; stories with two fractions of one whole.",
        "mixed numbers across wholes; a fraction times a fraction or divided by a whole number; "
        "the whole from a part; sale prices; stories of a fraction of what is left.",
    ],
    "Measurement": [
        "whole units converted (3 m to cm); lengths, masses and times added; perimeter and area "
        "of small rectangles; choosing a unit.",
        "halves of units converted both ways (2.5 kg to g, 900 cm to m); times across the hour; "
        "squares and rectangles in metres.",
        "two decimal places and kilometres; the 24-hour clock across hours; a missing side from "
        "an area or a perimeter.",
        "mixed units (3 kg 450 g); L-shapes; the volume of a cuboid; days in minutes; stories of "
        "three steps.",
        "three decimal places, miles and kilometres, map scales; triangles and parallelograms; a "
        "missing side from a volume; journeys across midnight; speed, distance and time; costs.",
    ],
    "Geometry and Data": [
        "names and sides of 2-D shapes; faces of cubes and cuboids; acute or obtuse; bar charts "
        "in steps of 1; pictograms; counts told in words.",
        "polygons to decagons; lines of symmetry; edges and vertices of pyramids and prisms; "
        "turns in right angles; charts in steps of 2; half pictures.",
        "angles on a line, at a point and in a triangle, drawn and told; reflex angles; compass "
        "turns; charts in steps of 5; mean, median and range.",
        "isosceles triangles; crossing lines; quadrilaterals; angle sums of polygons; means and "
        "medians as decimals; a missing value from a mean; ranges across zero.",
        "exterior angles of triangles; regular polygons' angles, also worked backwards; angles "
        "between clock hands; pie charts; how a mean changes.",
    ],
    "Mock Examination": [
        "every topic's level {level} questions: calculation, two figures from different topics, "
        "reasoning, and stories joining two topics.".format(level=level) for level in range(1, 6)
    ],
}

NAMES = ["Sam", "Mia", "Ravi", "Lucy", "Tom", "Aisha", "Ben", "Zara", "Leo",
         "Grace", "Omar", "Isla", "Jack", "Priya", "Noah", "Ella", "Kofi", "Ruby"]
HE = {"Sam": "he", "Mia": "she", "Ravi": "he", "Lucy": "she", "Tom": "he", "Aisha": "she",
      "Ben": "he", "Zara": "she", "Leo": "he", "Grace": "she", "Omar": "he", "Isla": "she",
      "Jack": "he", "Priya": "she", "Noah": "he", "Ella": "she", "Kofi": "he", "Ruby": "she"}


# ---------------------------------------------------------------- numbers

def evaluate(expr):
    """The exact value of a sum made of numbers, + - * / brackets and a
    leading minus, as the course tool works it out."""
    tokens = re.findall(r"\d+(?:\.\d+)?|[-+*/()]|\S", expr)
    pos = 0

    def peek():
        return tokens[pos] if pos < len(tokens) else None

    def take():
        nonlocal pos
        pos += 1
        return tokens[pos - 1]

    def factor():
        token = take()
        if token == "-":
            return -factor()
        if token == "(":
            value = total()
            if take() != ")":
                raise ValueError(f"missing ) in {expr!r}")
            return value
        if not re.fullmatch(r"\d+(?:\.\d+)?", token):
            raise ValueError(f"unexpected {token!r} in {expr!r}")
        return Fraction(token)

    def product():
        value = factor()
        while peek() in ("*", "/"):
            value = value * factor() if take() == "*" else value / factor()
        return value

    def total():
        value = product()
        while peek() in ("+", "-"):
            value = value + product() if take() == "+" else value - product()
        return value

    value = total()
    if pos != len(tokens):
        raise ValueError(f"trailing {tokens[pos]!r} in {expr!r}")
    return value


def dec(value):
    """A terminating value as a plain decimal without trailing zeros, as a
    sum is written: 1234.5"""
    value = Fraction(value)
    places = 0
    while (value * 10 ** places).denominator != 1:
        places += 1
        if places > 6:
            raise ValueError(f"{value} is not a short decimal")
    scaled = abs(value * 10 ** places).numerator
    sign = "-" if value < 0 else ""
    if places == 0:
        return f"{sign}{scaled}"
    digits = str(scaled).rjust(places + 1, "0")
    return f"{sign}{digits[:-places]}.{digits[-places:]}".rstrip("0").rstrip(".")


def grouped_text(plain):
    """Thousands grouped with commas, as numbers are printed: 24,097.5"""
    sign = "-" if plain.startswith("-") else ""
    whole, point, part = plain.lstrip("-").partition(".")
    return f"{sign}{int(whole):,}{point}{part}"


def g(value):
    """A number as the page prints it and the key shows it: 24,097; 3.25; -4"""
    return grouped_text(dec(value))


def fixed(value, places):
    """A number with exactly this many decimal places, as a rounding asks: 23.0"""
    value = Fraction(value)
    scaled = value * 10 ** places
    assert scaled.denominator == 1, (value, places)
    text = f"{abs(scaled.numerator) / 10 ** places:.{places}f}" if places else str(abs(scaled.numerator))
    return grouped_text(("-" if value < 0 else "") + text)


def money(value):
    """Pounds as written on a price ticket: 3.50, 12.05, 1,250.00"""
    return fixed(value, 2)


def pounds(value):
    """A sum of money in a question: £3.50, or £12 for whole pounds."""
    value = Fraction(value)
    return f"£{g(value)}" if value.denominator == 1 else f"£{money(value)}"


def frac(value):
    """A fraction as the pupil types it, in simplest form, mixed above 1: 1 2/3"""
    value = Fraction(value)
    if value.denominator == 1 or value <= 0:
        raise ValueError(f"{value} is not a fraction")
    whole, part = divmod(value.numerator, value.denominator)
    text = f"{part}/{value.denominator}"
    return f"{whole} {text}" if whole else text


def fs(a, b=None, whole=None):
    """A fraction as the page sets it, stacked: {3/4}, {1 2/3}; written as
    given, so 6/8 stays 6/8."""
    if b is None:
        value = Fraction(a)
        if value.denominator == 1:
            return str(value.numerator)
        w, n = divmod(value.numerator, value.denominator)
        return f"{{{w} {n}/{value.denominator}}}" if w else f"{{{n}/{value.denominator}}}"
    return f"{{{whole} {a}/{b}}}" if whole else f"{{{a}/{b}}}"


def listed(values, last="and"):
    """4, 7, 9 and 12; numbers of four digits or more are kept apart by
    semicolons, as their own commas would run into the list's."""
    values = [v if isinstance(v, str) else g(v) for v in values]
    sep = "; " if any("," in v for v in values) else ", "
    return sep.join(values[:-1]) + f" {last} " + values[-1]


def series(values):
    """4, 7, 9, 12 (or 4,250; 4,205; ... when the numbers carry commas)"""
    values = [v if isinstance(v, str) else g(v) for v in values]
    return ("; " if any("," in v for v in values) else ", ").join(values)


ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight",
        "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen",
        "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy",
        "eighty", "ninety"]


def words(n):
    """A whole number below a thousand million in words, the British way:
    two million, forty thousand and six"""
    def below_hundred(n):
        if n < 20:
            return ONES[n]
        tens, ones = divmod(n, 10)
        return TENS[tens] + ("-" + ONES[ones] if ones else "")

    def below_thousand(n):
        hundreds, rest = divmod(n, 100)
        if not hundreds:
            return below_hundred(rest)
        text = ONES[hundreds] + " hundred"
        return text + (" and " + below_hundred(rest) if rest else "")

    if n == 0:
        return "zero"
    parts = []
    for size, name in ((10 ** 6, " million"), (1000, " thousand")):
        count, n = divmod(n, size)
        if count:
            parts.append(below_thousand(count) + name)
    if n:
        parts.append(("and " if parts and n < 100 else "") + below_thousand(n))
    return " ".join(parts)


def is_prime(n):
    return n > 1 and all(n % d for d in range(2, math.isqrt(n) + 1))


def factors(n):
    return [d for d in range(1, n + 1) if n % d == 0]


def lcm(*values):
    result = 1
    for v in values:
        result = result * v // math.gcd(result, v)
    return result


COUNTS = {2: "two", 3: "three", 4: "four"}


# ---------------------------------------------------------------- page measure

# Advance widths of DejaVu Sans (the pages' font) in thousandths of the font
# size; the oblique face of the instructions has the same widths.
_CHARS = (" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
          "abcdefghijklmnopqrstuvwxyz{|}~£°×÷²³½¼¾–—’é")
_WIDTHS = [318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,
           636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,
           1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,
           603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,
           500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,
           635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838, 636,
           500, 838, 838, 401, 401, 969, 969, 969, 500, 1000, 318, 615]
WIDTH = dict(zip(_CHARS, _WIDTHS))

# The question view shows 507 x 488 pixels. A page is measured as if its
# scroll bar (15 px) were showing, as it does while a page loads before its
# style sheet applies and may go on doing: the page's main block is 18 px in
# from each side, and a lettered row gives its text 43 px less again.
VIEW_HEIGHT = 488
PAGE_ROOM = VIEW_HEIGHT - 10     # what a page may fill by this measure, a margin kept
INSTRUCTION_WIDTH = 456
ITEM_WIDTH = 413
FONT = 15


def text_width(text, size=FONT):
    return sum(WIDTH.get(c, 1000) for c in text) * size / 1000


def piece_width(piece):
    """Width of a run of text without spaces: words, gaps and stacked fractions."""
    width, tall = 0.0, False
    for part in re.findall(r"\{[^}]*\}|_{3,}|[^{_]+|_", piece):
        if part.startswith("{"):
            inner = part[1:-1].split()
            num, den = inner[-1].split("/")
            if len(inner) == 2:
                width += text_width(inner[0]) + 1.5
            width += max(text_width(num), text_width(den)) * 0.9 + 0.3 * FONT + 3
            tall = True
        elif part.startswith("___"):
            width += 4.8 * FONT
        else:
            width += text_width(part)
    return width, tall


def text_lines(text, width):
    """The lines a text wraps to: (count, lines holding a stacked fraction)."""
    pieces = re.findall(r"(?:\{[^}]*\}|[^\s{])+", text)
    lines, tall_lines, used, tall = 1, 0, 0.0, False
    space = text_width(" ")
    for piece in pieces:
        w, t = piece_width(piece)
        if used and used + space + w > width:
            lines += 1
            tall_lines += tall
            used, tall = w, t
        else:
            used += (space if used else 0) + w
            tall = tall or t
    return lines, tall_lines + tall


def figure_size(svg):
    w, h = (float(x) for x in re.search(r'width="([\d.]+)" height="([\d.]+)"', svg).groups())
    scale = min(1.0, 220 / h, INSTRUCTION_WIDTH / w)
    return w * scale, h * scale


def page_height(instruction, figures, items):
    """The height of a page laid out in the question view, by the measures
    of the page style sheet: 50 px of header band, 12 + 18 px of padding,
    24 px a line of instruction, 22.5 px a line of a lettered row plus
    8 px of padding and its rule, stacked fractions 9.5 px taller."""
    height = 80.4
    lines, tall = text_lines(instruction, INSTRUCTION_WIDTH)
    height += 24 * lines + 8 * tall + 12
    if figures:
        row_width, row_height = 0.0, 0.0
        for svg in figures:
            w, h = figure_size(svg)
            if row_width and row_width + 12 + w > INSTRUCTION_WIDTH:
                height += row_height + 12
                row_width, row_height = 0.0, 0.0
            row_width += (12 if row_width else 0) + w
            row_height = max(row_height, h)
        height += row_height + 12
    for item in items:
        lines, tall = text_lines(item.question, ITEM_WIDTH)
        height += 9 + 22.5 * lines + 9.5 * tall
        if isinstance(item, Group):
            height += 27
    return height - (1 if items else 0)


# ---------------------------------------------------------------- items

@dataclass
class Blank:
    question: str
    key: str
    kind: str
    marks: int
    expr: str = ""
    size = 1

    def line(self):
        parts = [self.question, self.key, self.kind, str(self.marks)]
        if self.expr:
            parts.append("= " + self.expr)
        return "blank: " + " | ".join(parts)


@dataclass
class Group:
    question: str
    keys: list
    marks: int
    size: int
    kind = "G"

    def line(self):
        return "group: " + " | ".join(
            [self.question, ";".join(self.keys), "G", str(self.marks), str(self.size)])


def ask(question, unit=None):
    """The question with its answer's unit printed beside the gap: "£ ____",
    "____ cm"; a plain number needs none."""
    if unit is None:
        return question
    if unit == "£":
        return f"{question} £ ____"
    if unit == "°":
        return f"{question} ____°"
    return f"{question} ____ {unit}"


def number_key(value, unit=None):
    value = Fraction(value)
    if unit == "£" and value.denominator != 1:
        return money(value)
    return g(value)


def num(question, expr, marks, unit=None):
    """A number worked out from its sum."""
    return Blank(ask(question, unit), number_key(evaluate(expr), unit), "N", marks, expr)


def num_read(question, value, marks, unit=None, key=None):
    """A number read, chosen or rounded rather than worked out; key gives
    the written form a rounding asks for (23.0)."""
    if key is not None:
        assert Fraction(key.replace(",", "")) == Fraction(value), (key, value)
    return Blank(ask(question, unit), key or number_key(value, unit), "N", marks)


def fraction(question, expr, marks):
    return Blank(question, frac(evaluate(expr)), "F", marks, expr)


def fraction_as(question, expr, key, marks):
    """A fraction written as the question asks (8/12, 7/3), not simplified."""
    assert evaluate(key) == evaluate(expr), (key, expr)
    return Blank(question, key, "F", marks, expr)


def fraction_read(question, value, marks):
    return Blank(question, frac(value), "F", marks)


def word(question, key, marks):
    assert re.fullmatch(r"[a-z]+(?: [a-z]+)?", key), key
    return Blank(question, key, "T", marks)


def group(question, keys, count, marks=1):
    keys = [str(k) for k in keys]
    assert len(keys) >= count and len(set(keys)) == len(keys), (question, keys)
    assert all("," not in k for k in keys), keys
    return Group(question, keys, marks, count)


# ---------------------------------------------------------------- figures

INK = "#2b2b2b"
SHADE = "#4f86c6"
PALE = "#e6eef8"
GRID = "#c8c8c8"
BAR = "#e39b3c"
SLICES = ["#9cc3e8", "#f2c48a", "#b5d99c", "#eba3ac", "#c9b8e6", "#f0dc8a"]


def svg_doc(width, height, parts):
    body = "".join("  " + part + "\n" for part in parts)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
            f'font-family="DejaVu Sans" font-size="14" fill="{INK}">\n'
            f'  <rect x="0" y="0" width="{width}" height="{height}" fill="#ffffff"/>\n'
            f"{body}</svg>\n")


def n1(x):
    return dec(Fraction(round(x * 10), 10))


def text(x, y, content, size=14, anchor="middle", bold=False, extra=""):
    weight = ' font-weight="bold"' if bold else ""
    return (f'<text x="{n1(x)}" y="{n1(y)}" font-size="{size}" '
            f'text-anchor="{anchor}"{weight}{extra}>{content}</text>')


def line(x1, y1, x2, y2, width=2, dashed=False, colour=INK):
    dash = ' stroke-dasharray="6 4"' if dashed else ""
    return (f'<line x1="{n1(x1)}" y1="{n1(y1)}" x2="{n1(x2)}" y2="{n1(y2)}" '
            f'stroke="{colour}" stroke-width="{width}"{dash}/>')


def polygon(points, fill=PALE, width=2):
    coords = " ".join(f"{n1(x)},{n1(y)}" for x, y in points)
    return (f'<polygon points="{coords}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{width}" stroke-linejoin="round"/>')


def stacked(x, y, value, size=14):
    """A fraction or mixed number drawn numerator over denominator, its bar
    at height y and centred on x, as the page text sets it."""
    value = Fraction(value)
    whole, part = divmod(value.numerator, value.denominator)
    num, den = str(part), str(value.denominator)
    bar = max(text_width(num, size), text_width(den, size)) + 4
    whole_width = text_width(str(whole), size) + 3 if whole else 0
    left = x - (whole_width + bar) / 2
    parts = []
    if whole:
        parts.append(text(left, y + size * 0.36, whole, size, anchor="start"))
    fx = left + whole_width + bar / 2
    parts += [text(fx, y - 3, num, size), line(fx - bar / 2, y, fx + bar / 2, y, 1.2),
              text(fx, y + size * 0.82 + 2, den, size)]
    return parts


def number_line_svg(intervals, labels, arrows):
    """A line of equal steps; labels maps a tick to its text (or to a
    Fraction, drawn stacked); arrows are (letter, tick) pairs."""
    x0, x1, y = 24, 316, 58
    parts = [line(x0, y, x1, y, 2)]
    for i in range(intervals + 1):
        x = x0 + (x1 - x0) * i / intervals
        major = i in labels
        parts.append(line(x, y - (9 if major else 6), x, y + (9 if major else 6),
                          2 if major else 1.5))
        if major:
            label = labels[i]
            if isinstance(label, Fraction) and label.denominator != 1:
                parts += stacked(x, y + 30, label, 14)
            else:
                label = g(label) if isinstance(label, (int, Fraction)) else label
                parts.append(text(x, y + 27, label, 14 if len(label) < 7 else 12))
    for letter, tick in arrows:
        x = x0 + (x1 - x0) * tick / intervals
        parts.append(polygon([(x - 6, y - 24), (x + 6, y - 24), (x, y - 12)], fill=SHADE, width=1))
        parts.append(text(x, y - 30, letter, 15, bold=True))
    return svg_doc(340, 104, parts)


def fraction_bars_svg(bars):
    """bars: (label, parts, shaded) rows, the shaded parts on the left."""
    left, width, height, gap, top = 40, 260, 32, 14, 10
    parts = []
    for row, (label, count, shaded) in enumerate(bars):
        y = top + row * (height + gap)
        parts.append(text(18, y + height / 2 + 6, label, 18, bold=True))
        for i in range(count):
            x = left + i * width / count
            fill = SHADE if i < shaded else "#ffffff"
            parts.append(f'<rect x="{n1(x)}" y="{y}" width="{n1(width / count)}" '
                         f'height="{height}" fill="{fill}" stroke="{INK}" stroke-width="1.5"/>')
    total = 2 * top + len(bars) * height + (len(bars) - 1) * gap
    return svg_doc(310, total, parts)


def right_corner(cx, cy, dx, dy, size=10):
    return (f'<polyline points="{n1(cx + dx * size)},{n1(cy)} '
            f'{n1(cx + dx * size)},{n1(cy + dy * size)} {n1(cx)},{n1(cy + dy * size)}" '
            f'fill="none" stroke="{INK}" stroke-width="1"/>')


def rectangle_svg(label, length, width, unit):
    scale = min(170 / length, 100 / width)
    w, h = length * scale, width * scale
    x0, y0 = 40 + (170 - w) / 2, 38
    parts = [f'<rect x="{n1(x0)}" y="{y0}" width="{n1(w)}" height="{n1(h)}" '
             f'fill="{PALE}" stroke="{INK}" stroke-width="2"/>']
    for cx, cy, dx, dy in [(x0, y0, 1, 1), (x0 + w, y0, -1, 1),
                           (x0, y0 + h, 1, -1), (x0 + w, y0 + h, -1, -1)]:
        parts.append(right_corner(cx, cy, dx, dy))
    parts.append(text(x0 + w / 2, y0 - 10, f"{g(length)} {unit}", 15))
    parts.append(text(x0 + w + 8, y0 + h / 2 + 5, f"{g(width)} {unit}", 15, anchor="start"))
    parts.append(text(x0 + w / 2, y0 + h / 2 + 8, label, 22, bold=True))
    return svg_doc(300, int(y0 + h + 20), parts)


def lshape_svg(label, wide, high, notch_w, notch_h, unit):
    """A rectangle wide x high with a notch_w x notch_h corner cut from its
    top right; four sides are labelled, the notch's two are not."""
    scale = min(190 / wide, 130 / high)
    x0, y0 = 50, 30
    W, H, nw, nh = wide * scale, high * scale, notch_w * scale, notch_h * scale
    pts = [(x0, y0), (x0 + W - nw, y0), (x0 + W - nw, y0 + nh), (x0 + W, y0 + nh),
           (x0 + W, y0 + H), (x0, y0 + H)]
    parts = [polygon(pts)]
    for cx, cy, dx, dy in [(x0, y0, 1, 1), (x0 + W, y0 + nh, -1, 1), (x0, y0 + H, 1, -1),
                           (x0 + W, y0 + H, -1, -1), (x0 + W - nw, y0, -1, 1)]:
        parts.append(right_corner(cx, cy, dx, dy, 9))
    parts.append(text(x0 + (W - nw) / 2, y0 - 9, f"{wide - notch_w} {unit}", 14))
    parts.append(text(x0 + W / 2, y0 + H + 20, f"{wide} {unit}", 14))
    parts.append(text(x0 - 7, y0 + H / 2 + 5, f"{high} {unit}", 14, anchor="end"))
    parts.append(text(x0 + W + 7, y0 + nh + (H - nh) / 2 + 5, f"{high - notch_h} {unit}", 14,
                      anchor="start"))
    parts.append(text(x0 + (W - nw) / 2, y0 + H / 2 + 12, label, 22, bold=True))
    return svg_doc(340, int(y0 + H + 32), parts)


def area_shape_svg(label, shape, base, height, slant, unit):
    """A triangle or parallelogram on its base, its height dashed."""
    scale = min(200 / (base + abs(slant) if shape == "parallelogram" else base), 120 / height)
    b, h, s = base * scale, height * scale, slant * scale
    x0, y0 = 40, 20 + h
    if shape == "triangle":
        apex = (x0 + s, y0 - h)
        pts = [(x0, y0), (x0 + b, y0), apex]
        foot = apex[0]
    else:
        pts = [(x0, y0), (x0 + b, y0), (x0 + b + s, y0 - h), (x0 + s, y0 - h)]
        foot = x0 + s
    parts = [polygon(pts), line(foot, y0, foot, y0 - h, 1.5, dashed=True),
             right_corner(foot, y0, 1 if foot < x0 + b - 12 else -1, -1, 9)]
    parts.append(text(x0 + b / 2, y0 + 20, f"{base} {unit}", 14))
    parts.append(text(foot + (6 if foot < x0 + b - 12 else -6), y0 - h / 2 + 5, f"{height} {unit}",
                      14, anchor="start" if foot < x0 + b - 12 else "end"))
    # The shape's letter stands in its widest part, clear of the height.
    # The letter stands a quarter of the way up, on the wider side of the height.
    left_edge = x0 + 0.25 * s
    right_edge = x0 + b + 0.25 * (s if shape == "parallelogram" else s - b)
    lx = (foot + right_edge) / 2 if right_edge - foot > 40 else (left_edge + foot) / 2
    parts.append(text(lx, y0 - h * 0.25 + 6, label, 18, bold=True))
    if shape == "parallelogram":
        parts.append(text(x0 + s + b / 2, y0 - h - 8, f"{base} {unit}", 14))
    return svg_doc(300, int(y0 + 30), parts)


def regular_polygon_svg(label, sides):
    cx, cy, r = 110, 92, 72
    points = [(cx + r * math.sin(2 * math.pi * i / sides),
               cy - r * math.cos(2 * math.pi * i / sides)) for i in range(sides)]
    return svg_doc(220, 200, [polygon(points), text(cx, 192, label, 20, bold=True)])


def angle_arc(vx, vy, u, w, r=16, square=False):
    (ux, uy), (wx, wy) = u, w
    if square:
        corner = [(vx + 12 * ux, vy + 12 * uy), (vx + 12 * (ux + wx), vy + 12 * (uy + wy)),
                  (vx + 12 * wx, vy + 12 * wy)]
        return (f'<polyline points="{" ".join(f"{n1(x)},{n1(y)}" for x, y in corner)}" '
                f'fill="none" stroke="{INK}" stroke-width="1.2"/>')
    sweep = 1 if ux * wy - uy * wx > 0 else 0
    big = 0
    return (f'<path d="M {n1(vx + r * ux)} {n1(vy + r * uy)} '
            f'A {r} {r} 0 {big} {sweep} {n1(vx + r * wx)} {n1(vy + r * wy)}" '
            f'fill="none" stroke="{INK}" stroke-width="1.2"/>')


def unit_vector(x, y):
    length = math.hypot(x, y)
    return x / length, y / length


def triangle_svg(letters, angles, shown, equal=None, exterior=None):
    """A triangle drawn to its angles (each at least 35 degrees, so the labels
    have room). shown maps a corner to its label ("64°", "?"); equal is a
    pair of corners whose opposite sides are marked equal; exterior is
    (corner, label): the side from the first corner runs on past that corner
    and the angle outside is labelled."""
    a, b = math.radians(angles[0]), math.radians(angles[1])
    side = math.sin(b) / math.sin(a + b)
    raw = [(0.0, 0.0), (1.0, 0.0), (side * math.cos(a), -side * math.sin(a))]
    xs, ys = [x for x, _ in raw], [y for _, y in raw]
    room_w = 220 if exterior else 250
    scale = min(room_w / (max(xs) - min(xs)), 140 / (max(ys) - min(ys)))
    width = (max(xs) - min(xs)) * scale
    left = 30 + (room_w - width) / 2
    pts = [(left + (x - min(xs)) * scale, 28 + (y - min(ys)) * scale) for x, y in raw]
    parts = [polygon(pts)]
    gx, gy = sum(x for x, _ in pts) / 3, sum(y for _, y in pts) / 3
    for i, (vx, vy) in enumerate(pts):
        u, w = [unit_vector(pts[j][0] - vx, pts[j][1] - vy) for j in range(3) if j != i]
        if i in shown:
            parts.append(angle_arc(vx, vy, u, w, 18, square=shown[i] == "90°"))
            bx, by = unit_vector(u[0] + w[0], u[1] + w[1])
            # Along the bisector far enough for the label to clear both sides.
            half = math.radians(angles[i]) / 2
            dist = min(70, max(34, 19 / math.sin(half)))
            parts.append(text(vx + dist * bx, vy + dist * by + 5, shown[i], 14,
                              bold=shown[i] == "?"))
        ox, oy = unit_vector(vx - gx, vy - gy)
        parts.append(text(vx + 15 * ox, vy + 15 * oy + 6, letters[i], 16, bold=True))
    if equal:
        for i in equal:
            # The side opposite corner i gets a small tick across its middle.
            p, q = [pts[j] for j in range(3) if j != i]
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            nx, ny = unit_vector(-(q[1] - p[1]), q[0] - p[0])
            parts.append(line(mx - 7 * nx, my - 7 * ny, mx + 7 * nx, my + 7 * ny, 2))
    if exterior:
        corner, label = exterior
        # Corner 1 (bottom right): the base runs on to the right.
        vx, vy = pts[corner]
        parts.append(line(vx, vy, vx + 60, vy, 2))
        u = (1.0, 0.0)
        w = unit_vector(pts[2][0] - vx, pts[2][1] - vy)
        parts.append(angle_arc(vx, vy, u, w, 20))
        bx, by = unit_vector(u[0] + w[0], u[1] + w[1])
        parts.append(text(vx + 40 * bx + 4, vy + 40 * by + 5, label, 14, bold=label == "?"))
    return svg_doc(320, 196, parts)


def rays_svg(directions, labels, straight=False):
    """Rays from one point at the given directions (degrees, anticlockwise
    from the right); labels[i] names the angle from ray i to ray i + 1."""
    cx, cy, r = 160, 110 if not straight else 130, 92
    parts = []
    if straight:
        parts.append(line(cx - r - 30, cy, cx + r + 30, cy, 2))
    for d in directions:
        t = math.radians(d)
        parts.append(line(cx, cy, cx + (r + (30 if straight and d in (0, 180) else 0)) * math.cos(t),
                          cy - (r + (30 if straight and d in (0, 180) else 0)) * math.sin(t), 2))
    count = len(directions) if not straight else len(directions) - 1
    for i in range(count):
        a1, a2 = directions[i], directions[(i + 1) % len(directions)]
        if a2 <= a1:
            a2 += 360
        size = a2 - a1
        u = (math.cos(math.radians(a1)), -math.sin(math.radians(a1)))
        w = (math.cos(math.radians(a2)), -math.sin(math.radians(a2)))
        # Each angle its own arc, so the arcs of a full turn do not close into a ring.
        radius = 18 + 6 * (i % 3)
        if not labels[i]:
            continue
        if size < 180:
            parts.append(angle_arc(cx, cy, u, w, radius, square=labels[i] == "90°"))
        else:
            parts.append(f'<path d="M {n1(cx + radius * u[0])} {n1(cy + radius * u[1])} '
                         f'A {radius} {radius} 0 1 0 {n1(cx + radius * w[0])} {n1(cy + radius * w[1])}" '
                         f'fill="none" stroke="{INK}" stroke-width="1.2"/>')
        mid = math.radians(a1 + size / 2)
        dist = max(44, min(66, 24 / math.sin(math.radians(min(size, 170)) / 2)))
        parts.append(text(cx + dist * math.cos(mid), cy - dist * math.sin(mid) + 5, labels[i], 14,
                          bold=labels[i] == "?"))
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="3" fill="{INK}"/>')
    return svg_doc(320, 150 if straight else 220, parts)


# Each solid: its corners and its edges, hidden edges dashed.
SOLIDS = {
    "cube": ([(40, 172), (130, 172), (130, 82), (40, 82),
              (85, 137), (175, 137), (175, 47), (85, 47)],
             [(0, 1), (1, 2), (2, 3), (3, 0), (3, 7), (2, 6), (7, 6), (1, 5), (5, 6)],
             [(4, 5), (4, 7), (0, 4)]),
    "cuboid": ([(25, 172), (145, 172), (145, 107), (25, 107),
                (75, 137), (195, 137), (195, 72), (75, 72)],
               [(0, 1), (1, 2), (2, 3), (3, 0), (3, 7), (2, 6), (7, 6), (1, 5), (5, 6)],
               [(4, 5), (4, 7), (0, 4)]),
    "square-based pyramid": ([(30, 172), (140, 172), (190, 132), (80, 132), (110, 30)],
                             [(0, 1), (1, 2), (4, 0), (4, 1), (4, 2)],
                             [(2, 3), (3, 0), (4, 3)]),
    "triangular prism": ([(25, 172), (115, 172), (70, 97), (115, 132), (205, 132), (160, 57)],
                         [(0, 1), (1, 2), (2, 0), (2, 5), (1, 4), (4, 5)],
                         [(0, 3), (3, 4), (3, 5)]),
    "tetrahedron": ([(30, 170), (150, 170), (195, 125), (110, 35)],
                    [(0, 1), (1, 2), (0, 3), (1, 3), (2, 3)],
                    [(0, 2)]),
    "pentagonal prism": ([(60, 175), (130, 175), (152, 130), (95, 100), (38, 130),
                          (100, 145), (170, 145), (192, 100), (135, 70), (78, 100)],
                         [(0, 1), (1, 2), (2, 3), (3, 4), (4, 0), (1, 6), (2, 7), (3, 8),
                          (6, 7), (7, 8), (8, 9), (4, 9)],
                         [(0, 5), (5, 6), (5, 9)]),
}
SOLID_COUNTS = {"cube": (6, 12, 8), "cuboid": (6, 12, 8),
                "square-based pyramid": (5, 8, 5), "triangular prism": (5, 9, 6),
                "tetrahedron": (4, 6, 4), "pentagonal prism": (7, 15, 10)}


def solid_svg(label, solid):
    corners, seen, hidden = SOLIDS[solid]
    parts = [line(*corners[a], *corners[b], 1.5, dashed=True) for a, b in hidden]
    parts += [line(*corners[a], *corners[b], 2.5) for a, b in seen]
    parts.append(text(110, 200, label, 20, bold=True))
    return svg_doc(230, 208, parts)


def bar_chart_svg(title, x_title, y_title, labels, values, step):
    top_value = (max(values) // step + 1) * step
    x0, x1, y0, y1 = 60, 332, 32, 150
    parts = [text((x0 + x1) / 2, 18, title, 14, bold=True)]
    lines = top_value // step
    # Every grid line is labelled while they are few enough to read.
    every = 1 if lines <= 8 else 2
    for k in range(lines + 1):
        v = k * step
        y = y1 - (y1 - y0) * v / top_value
        parts.append(line(x0, y, x1, y, 1, colour=GRID))
        if k % every == 0:
            parts.append(text(x0 - 6, y + 4, str(v), 11, anchor="end"))
    slot = (x1 - x0) / len(values)
    for i, (label, value) in enumerate(zip(labels, values)):
        h = (y1 - y0) * value / top_value
        x = x0 + i * slot + slot * 0.2
        parts.append(f'<rect x="{n1(x)}" y="{n1(y1 - h)}" width="{n1(slot * 0.6)}" '
                     f'height="{n1(h)}" fill="{BAR}" stroke="{INK}" stroke-width="1"/>')
        parts.append(text(x0 + (i + 0.5) * slot, y1 + 16, label, 12))
    parts.append(line(x0, y0 - 4, x0, y1, 1.5))
    parts.append(line(x0, y1, x1, y1, 1.5))
    parts.append(text(x0 + (x1 - x0) / 2, y1 + 34, x_title, 12, bold=True))
    parts.append(text(16, (y0 + y1) / 2, y_title, 12, bold=True,
                      extra=f' transform="rotate(-90 16 {n1((y0 + y1) / 2)})"'))
    return svg_doc(340, 194, parts)


def pie_chart_svg(title, slices, show_angles):
    """slices: (label, degrees) from the top, clockwise; each slice is named
    beside it, with its angle when show_angles holds it."""
    cx, cy, r = 170, 114, 70
    parts = [text(cx, 18, title, 14, bold=True)]
    start = 0
    for i, (label, degrees) in enumerate(slices):
        a1, a2 = math.radians(start), math.radians(start + degrees)
        p1 = (cx + r * math.sin(a1), cy - r * math.cos(a1))
        p2 = (cx + r * math.sin(a2), cy - r * math.cos(a2))
        big = 1 if degrees > 180 else 0
        parts.append(f'<path d="M {cx} {cy} L {n1(p1[0])} {n1(p1[1])} A {r} {r} 0 {big} 1 '
                     f'{n1(p2[0])} {n1(p2[1])} Z" fill="{SLICES[i % len(SLICES)]}" '
                     f'stroke="#ffffff" stroke-width="2"/>')
        mid = math.radians(start + degrees / 2)
        lx, ly = cx + (r + 10) * math.sin(mid), cy - (r + 10) * math.cos(mid)
        anchor = "start" if math.sin(mid) > 0.15 else "end" if math.sin(mid) < -0.15 else "middle"
        ly += 5 if abs(math.cos(mid)) < 0.5 else (12 if math.cos(mid) < 0 else -2)
        parts.append(text(lx, ly, label, 13, anchor=anchor))
        if label in show_angles:
            inner = r * 0.6
            parts.append(text(cx + inner * math.sin(mid), cy - inner * math.cos(mid) + 5,
                              f"{degrees}°", 13, bold=True))
        start += degrees
    return svg_doc(340, 214, parts)


# ---------------------------------------------------------------- papers

# I and O are left out: they read as 1 and 0.
FIGURE_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ"


class Paper:
    """One paper being drawn: its level, random source, figures and the
    questions it already holds."""

    def __init__(self, number, level, asked, letters):
        self.number = number
        self.level = level
        self.rng = random.Random(7919 * number + 104729)
        self.figures = []
        self.page_images = []
        self.page_svgs = []
        # Every question of the course so far: none may stand twice.
        self.asked = asked
        # Letters of figures go on through the course, so "shape D" names
        # one shape only.
        self.course_letters = letters
        self.shapes = []
        self.drawn = set()
        self.room = 0

    def figure(self, svg):
        name = f"paper{self.number:02d}-fig{len(self.figures) + 1}.svg"
        self.figures.append((name, svg))
        self.page_images.append(name)
        self.page_svgs.append(svg)
        return name

    def letters(self, family, count):
        start = self.course_letters.get(family, 0)
        if start + count > len(FIGURE_LETTERS):
            start = 0
        self.course_letters[family] = start + count
        return list(FIGURE_LETTERS[start:start + count])

    def drop_figures(self, keep):
        """Forgets the figures drawn after the first keep, as a discarded
        page's."""
        del self.figures[keep:]
        self.page_images, self.page_svgs = [], []


@dataclass
class Theme:
    instruction: str
    fillers: list = field(default_factory=list)
    # Draws the figure that opens the theme's page, and its questions.
    lead: object = None
    # At most this many blanks on one page of the theme.
    per_page: int = 20


@dataclass
class Page:
    instruction: str
    items: list
    images: list


GROUP_NOTE = "Where a question has more than one box, write one answer in each, in any order."
COMMA_NOTE = "Numbers of 1,000 or more may be written with or without commas: 4,250 or 4250."
UNIT_NOTE = "Where a unit is printed beside an answer, write the number only."
FRACTION_FORM = "Give fractions in their simplest form, and an answer greater than 1 as a mixed number."
FRACTION_NOTE = "Type {3/4} as 3/4 and {1 2/3} as 1 2/3."
# Words by which a question states the form of its own fraction answer.
FORM_WORDS = ("simplest form", "mixed number", "improper fraction", "denominator", "numerator",
              "Which is")


def needs_commas(item):
    keys = item.keys if isinstance(item, Group) else [item.key]
    return item.kind == "N" and any(abs(Fraction(k.replace(",", ""))) >= 1000 for k in keys)


def has_unit(question):
    """A unit or currency printed at the answer's gap: "£ ____", "____ cm"."""
    return re.search(r"(£ ____|____°|____ [^\d+\-=×÷ ]+)$", question) is not None


def states_form(item):
    return any(w in item.question for w in FORM_WORDS)


def instruction_for(theme, items):
    """The theme's instruction with what this page's answers need said."""
    parts = [theme.instruction]
    fractions = [item for item in items if item.kind == "F"]
    if any(not states_form(item) for item in fractions):
        parts.append(FRACTION_FORM)
    if fractions:
        parts.append(FRACTION_NOTE)
    if any(has_unit(item.question) for item in items):
        parts.append(UNIT_NOTE)
    if any(needs_commas(item) for item in items):
        parts.append(COMMA_NOTE)
    if any(isinstance(item, Group) for item in items):
        parts.append(GROUP_NOTE)
    return " ".join(parts)


def shape_of(question):
    """The question with its numbers and names taken out; a story is known
    by its opening words."""
    shape = re.sub(r"\{[^}]*\}|\d[\d,]*(?:\.\d+)?|\b(two|three|four)\b", "#", question)
    for name in NAMES:
        shape = shape.replace(name, "@")
    return " ".join(shape.split()[:8]) if len(question) > 45 else shape


def numbers_of(item):
    """The numbers a question and its answer hold: 7 x 5 = 35 and 35 / 5 = 7
    hold the same, so one would give the other away."""
    keys = item.keys if isinstance(item, Group) else [item.key]
    found = re.findall(r"\d[\d,]*(?:\.\d+)?", item.question + " " + " ".join(keys))
    return frozenset(n.replace(",", "") for n in found)


def too_alike(paper, page_shapes, question):
    """A story is told once in a paper, a longer question once on a page and
    twice in a paper; a bare sum may come back as drill, but not more than
    twice on a page."""
    shape = shape_of(question)
    if len(question) > 90:
        return shape in paper.shapes
    if len(question) > 45:
        return shape in page_shapes or paper.shapes.count(shape) >= 2
    return page_shapes.count(shape) >= 2


def fits(theme, figures, items):
    return page_height(instruction_for(theme, items), figures, items) <= PAGE_ROOM


def lead_items(paper, theme, room):
    """The figure that opens a page and its questions, drawn again until
    none of them has been asked before in the course."""
    for _ in range(80):
        keep = len(paper.figures)
        paper.room = room
        items = theme.lead(paper, paper.level, room) or []
        # A figure's last questions give way when the page would be too tall.
        while len(items) > 1 and not fits(theme, paper.page_svgs, items):
            items.pop()
        if items and all(item.question not in paper.asked for item in items) \
                and len({item.question for item in items}) == len(items) \
                and fits(theme, paper.page_svgs, items):
            for item in items:
                paper.asked.add(item.question)
            return items
        paper.drop_figures(keep)
    raise RuntimeError(f"paper {paper.number}: no new figure for '{theme.instruction}'")


def fill_section(paper, theme, blanks, per_page, one_page=False):
    """The pages of one theme holding this many blanks: as many questions
    on a page as its view shows, at most per_page."""
    pages = []
    left = blanks
    first = True
    while left:
        paper.page_images, paper.page_svgs = [], []
        items = []
        room = min(left, per_page)
        if first and theme.lead:
            items = lead_items(paper, theme, room)
        first = False
        fillers = list(theme.fillers)
        paper.rng.shuffle(fillers)
        page_shapes = []
        turn = misses = tall = 0
        strict = True
        while sum(item.size for item in items) < room:
            if (tall > 12 or (one_page and not fillers)) and items:
                break
            if not fillers or misses > 900:
                raise RuntimeError(f"paper {paper.number}: cannot fill a page of {room} "
                                   f"for '{theme.instruction}'")
            filler = fillers[turn % len(fillers)]
            turn += 1
            paper.room = room - sum(i.size for i in items)
            item = filler(paper, paper.level)
            if item is None or item.size > paper.room or item.question in paper.asked \
                    or numbers_of(item) in [numbers_of(i) for i in items] \
                    or (strict and too_alike(paper, page_shapes, item.question)):
                misses += 1
                strict = misses < 400
                continue
            if not fits(theme, paper.page_svgs, items + [item]):
                tall += 1
                continue
            paper.asked.add(item.question)
            paper.shapes.append(shape_of(item.question))
            page_shapes.append(shape_of(item.question))
            items.append(item)
        left -= sum(item.size for item in items)
        pages.append(Page(instruction_for(theme, items), items, paper.page_images))
        if one_page:
            break
    return pages


def build_section(paper, theme, blanks):
    """The section's pages; when they run over onto a page that would hold
    only a question or two, they are drawn again shared out evenly. A
    section opening with a figure is its one page: what does not fit beside
    the figure is left to the next section."""
    if theme.lead:
        return fill_section(paper, theme, blanks, theme.per_page, one_page=True)
    saved = (set(paper.asked), paper.rng.getstate(), list(paper.shapes), len(paper.figures),
             dict(paper.course_letters), set(paper.drawn))
    pages = fill_section(paper, theme, blanks, theme.per_page)
    sizes = [sum(item.size for item in page.items) for page in pages]
    if len(pages) > 1 and sizes[-1] < sizes[0] - 2:
        asked, state, shapes, figures, letters, drawn = saved
        paper.asked.clear()
        paper.asked.update(asked)
        paper.rng.setstate(state)
        paper.shapes[:] = shapes
        paper.drop_figures(figures)
        paper.course_letters.clear()
        paper.course_letters.update(letters)
        paper.drawn = drawn
        pages = fill_section(paper, theme, blanks, -(-blanks // len(pages)))
    return pages


# ---------------------------------------------------------------- checks

def plain_fraction(text):
    """A fraction written inline (3/4) where the page should stack it."""
    return re.search(r"\d\s*/\s*\d", re.sub(r"\{[^}]*\}", "", text.replace(FRACTION_NOTE, "")))


def check_paper(number, pages, figures):
    """Refuses a paper that breaks a rule the pupil relies on."""
    blanks = sum(item.size for page in pages for item in page.items)
    assert blanks <= 80, (number, blanks)
    svgs = dict(figures)
    for at, page in enumerate(pages, 1):
        where = f"paper {number} page {at}"
        assert sum(item.size for item in page.items) <= 20, where
        height = page_height(page.instruction, [svgs[n] for n in page.images], page.items)
        assert height <= PAGE_ROOM, (where, height)
        assert not plain_fraction(page.instruction), (where, page.instruction)
        for item in page.items:
            q = item.question
            both = (q + " " + page.instruction).lower()
            assert not plain_fraction(q), (where, q)
            assert "  " not in q and "|" not in q and "#" not in q, (where, q)
            keys = item.keys if isinstance(item, Group) else [item.key]
            for key in keys:
                assert re.fullmatch(r"[ -~]+", key) and "  " not in key, (where, key)
            if item.kind == "N":
                value = Fraction(item.key.replace(",", ""))
                if value.denominator != 1:
                    # A decimal answer is asked for as one, or is money.
                    assert "decimal" in both or "£ ____" in q or re.search(r"\d\.\d", q), (where, q)
                if abs(value) >= 1000:
                    assert COMMA_NOTE in page.instruction, (where, q)
            if item.kind == "F":
                assert "/" in item.key, (where, q)
                asked = ("simplest form" in both or "improper fraction" in q or "mixed number" in q
                         or "denominator" in q or "numerator" in q or "which is" in q.lower())
                assert asked, (where, q)
                if " " in item.key:
                    assert "mixed number" in both, (where, q)
                if "simplest form" in both:
                    whole, _, part = item.key.rpartition(" ")
                    assert item.key == frac(int(whole or 0) + Fraction(part)), (where, q)
                assert "3/4" in page.instruction or "type" in page.instruction.lower(), where


# ---------------------------------------------------------------- whole numbers

# Digits in the numbers a level reads and writes: hundreds at level 1 up to
# millions at level 5.
DIGITS = {1: 3, 2: 4, 3: 5, 4: 6, 5: 7}


def digits_number(r, count, zeros=0):
    """count distinct-ish digits, the first not 0, with zeros 0s inside."""
    digits = r.sample(range(1, 10), min(count, 9))
    while len(digits) < count:
        digits.append(r.randint(1, 9))
    for at in r.sample(range(1, count), min(zeros, count - 1)):
        digits[at] = 0
    return digits


def as_number(digits):
    return int("".join(map(str, digits)))


def wn_digit_value(p, lv):
    r = p.rng
    digits = digits_number(r, DIGITS[lv], zeros=1 if lv >= 3 else 0)
    number = as_number(digits)
    count = len(digits)
    # Higher levels ask about the larger places.
    places = [pl for pl in range(1, count) if digits[-1 - pl] != 0 and pl >= count - 4]
    if not places:
        return None
    place = r.choice(places)
    digit = digits[-1 - place]
    if lv >= 4 and r.random() < 0.4:
        return num_read(f"Which digit is in the {PLACE_NAMES[place]} place "
                        f"of {g(number)}?", digit, 1)
    return num(f"What is the value of the digit {digit} in {g(number)}?",
               f"{digit} * {10 ** place}", 1)


def wn_words(p, lv):
    r = p.rng
    size = DIGITS[lv]
    digits = digits_number(r, size, zeros={1: 0, 2: 1, 3: 1, 4: 2, 5: 2}[lv])
    number = as_number(digits)
    return num_read(f"Write {words(number)} in digits.", number, 1 if lv < 4 else 2)


def wn_more_less(p, lv):
    r = p.rng
    step = r.choice({1: [10, 100], 2: [10, 100, 1000], 3: [100, 1000, 10000],
                     4: [1000, 10000, 100000], 5: [10000, 100000, 1000000]}[lv])
    low, high = 10 ** (DIGITS[lv] - 1), 10 ** DIGITS[lv] - 1
    number = r.randint(max(low, 2 * step), high - step)
    if lv >= 2 and r.random() < 0.3 + 0.15 * lv:
        # Cross the next place, where slips happen.
        number = number - number % (10 * step) + 9 * step + r.randint(0, step - 1)
        if not 2 * step <= number <= high - step:
            return None
    if r.random() < 0.5:
        return num(f"What number is {g(step)} more than {g(number)}?", f"{number} + {step}", 1)
    return num(f"What number is {g(step)} less than {g(number)}?", f"{number} - {step}", 1)


def wn_digits_make(p, lv):
    r = p.rng
    count = {1: 3, 2: 4, 3: 4, 4: 5, 5: 6}[lv]
    digits = r.sample(range(10) if lv >= 3 else range(1, 10), count)
    if lv >= 3 and 0 not in digits:
        digits[r.randrange(count)] = 0
    shown = listed(sorted(digits))
    desc = sorted(digits, reverse=True)
    asc = sorted(digits)
    if asc[0] == 0:
        asc[0], asc[1] = asc[1], asc[0]
    kind = r.randrange(2 if lv < 4 else 4)
    if kind == 0:
        return num_read(f"What is the largest number you can make with the digits {shown}, "
                        f"using each digit once?", as_number(desc), 1)
    if kind == 1:
        return num_read(f"What is the smallest {words(count)}-digit number you can make with the "
                        f"digits {shown}, using each digit once?", as_number(asc), 1 if lv < 3 else 2)
    # Level 4 and 5: a condition to reason with.
    evens = [d for d in digits if d % 2 == 0]
    odds = [d for d in digits if d % 2]
    if kind == 2:
        if not evens:
            return None
        last = min(evens)
        rest = sorted([d for d in digits if d != last], reverse=True)
        return num_read(f"What is the largest even number you can make with the digits {shown}, "
                        f"using each digit once?", as_number(rest + [last]), 2)
    if not odds:
        return None
    last = max(odds)
    rest = sorted(d for d in digits if d != last)
    if rest[0] == 0:
        nonzero = next(i for i, d in enumerate(rest) if d)
        rest[0], rest[nonzero] = rest[nonzero], rest[0]
    return num_read(f"What is the smallest odd {words(count)}-digit number you can make with the "
                    f"digits {shown}, using each digit once?", as_number(rest + [last]), 2)


def wn_order(p, lv):
    r = p.rng
    digits = digits_number(r, DIGITS[lv], zeros=1 if lv >= 3 else 0)
    numbers = set()
    for _ in range(200):
        if len(numbers) == 4:
            break
        shuffled = digits[:]
        r.shuffle(shuffled)
        if shuffled[0]:
            numbers.add(as_number(shuffled))
    if len(numbers) < 4:
        return None
    numbers = sorted(numbers)
    r.shuffle(numbers)
    if lv >= 4 and r.random() < 0.5:
        which = r.choice(["second largest", "second smallest"])
        ordered = sorted(numbers)
        value = ordered[-2] if which == "second largest" else ordered[1]
    else:
        which = r.choice(["largest", "smallest"])
        value = max(numbers) if which == "largest" else min(numbers)
    return num_read(f"Which is the {which} of these numbers: {series(numbers)}?", value, 1)


def whole_line_lead(p, lv, room):
    r = p.rng
    if lv == 5 and r.random() < 0.5:
        # Negative numbers, in steps that must be worked out.
        step = r.choice([2, 4, 5])
        start = -5 * step * r.choice([1, 2])
    else:
        step = r.choice({1: [1, 2], 2: [10, 5, 20], 3: [100, 50, 25], 4: [1000, 250, 500],
                         5: [5000, 20000, 2500]}[lv])
        start = r.randint(0, 9) * step * 10
    count = min(room, r.choice([2, 3]))
    letters = ["A", "B", "C"][:count]
    ticks = sorted(r.sample([1, 2, 3, 4, 6, 7, 8, 9], count))
    p.figure(number_line_svg(10, {0: start, 5: start + 5 * step, 10: start + 10 * step},
                             list(zip(letters, ticks))))
    marks = 1 if lv < 3 else 2
    return [num_read(f"On the number line from {g(start)} to {g(start + 10 * step)}, what number is "
                     f"arrow {letter} pointing to?", start + step * tick, marks)
            for letter, tick in zip(letters, ticks)]


PLACES = {10: "ten", 100: "hundred", 1000: "thousand", 10000: "ten thousand",
          100000: "hundred thousand", 1000000: "million"}
PLACE_NAMES = {1: "tens", 2: "hundreds", 3: "thousands", 4: "ten thousands", 5: "hundred thousands",
               6: "millions"}


def round_to(n, place):
    return (n + place // 2) // place * place


def wn_round(p, lv):
    r = p.rng
    place = r.choice({1: [10], 2: [10, 100], 3: [100, 1000], 4: [1000, 10000],
                      5: [10000, 100000, 1000000]}[lv])
    size = DIGITS[lv] + (1 if lv == 1 and place == 10 else 0) - (1 if lv == 1 else 0)
    low, high = max(place + 1, 10 ** (size - 1)), 10 ** size - 1
    if low >= high:
        return None
    number = r.randint(low, high)
    if lv >= 3 and r.random() < 0.3:
        # The rounding carries into the next place: 9,960 to 10,000.
        number = number - number % (10 * place) + 9 * place + r.randint(place // 2 + 1, place - 1)
        if number > high:
            return None
    if number % place in (0, place // 2):
        return None
    return num_read(f"Round {g(number)} to the nearest {PLACES[place]}.", round_to(number, place),
                    1 if lv < 4 else 2)


def wn_round_bounds(p, lv):
    """The smallest or largest whole number that rounds to a number."""
    r = p.rng
    place = r.choice({3: [10], 4: [10, 100], 5: [100, 1000]}[lv])
    target = r.randint(2, 99) * place * (10 if lv == 5 and place == 1000 else 1)
    if r.random() < 0.5:
        return num(f"What is the smallest whole number that rounds to {g(target)} to the nearest "
                   f"{PLACES[place]}?", f"{target} - {place // 2}", 2)
    return num(f"What is the largest whole number that rounds to {g(target)} to the nearest "
               f"{PLACES[place]}?", f"{target} + {place // 2} - 1", 2)


def wn_round_group(p, lv):
    r = p.rng
    count = r.choice([2, 2, 3])
    if p.room < count:
        return None
    place = {1: 10, 2: 10, 3: 100}[lv]
    target = r.randint(2, 9) * place * (10 if lv == 2 else 1)
    half = place // 2

    def near(centre):
        while True:
            n = centre + r.randint(-half + 1, half - 1)
            if n != centre and n < 1000:
                return n

    hits = set()
    while len(hits) < count:
        hits.add(near(target))
    misses = set()
    while len(misses) < 5 - count:
        misses.add(near(target + r.choice([-place, place])))
    shown = sorted(hits | misses)
    r.shuffle(shown)
    return group(f"Which {COUNTS[count]} of these numbers round to {target} to the nearest "
                 f"{PLACES[place]}: {series(shown)}?", sorted(hits), count)


# Sizes of the numbers added and taken away at each level.
ADD_SIZES = {1: ((10, 99), (10, 99)), 2: ((100, 999), (100, 999)), 3: ((1000, 9999), (100, 9999)),
             4: ((10000, 99999), (1000, 99999)), 5: ((100000, 999999), (10000, 999999))}


def wn_add(p, lv):
    r = p.rng
    (a1, a2), (b1, b2) = ADD_SIZES[lv]
    a, b = r.randint(a1, a2), r.randint(b1, b2)
    if lv == 1 and (a % 10 + b % 10 >= 10 or a + b > 99) and r.random() < 0.7:
        return None
    if lv == 5 and r.random() < 0.4:
        c = r.randint(1000, 99999)
        return num(f"{g(a)} + {g(b)} + {g(c)} =", f"{a} + {b} + {c}", 2)
    return num(f"{g(a)} + {g(b)} =", f"{a} + {b}", 1 if lv < 4 else 2)


def wn_sub(p, lv):
    r = p.rng
    (a1, a2), (b1, b2) = ADD_SIZES[lv]
    a = r.randint(a1, a2)
    if lv >= 4 and r.random() < 0.4:
        # Taking away across zeros.
        a = (a // 10 ** (DIGITS[lv] - 2)) * 10 ** (DIGITS[lv] - 2) + r.choice([0, 3, 5])
    b = r.randint(b1, min(b2, a - 1))
    if lv == 1 and a % 10 < b % 10 and r.random() < 0.7:
        return None
    return num(f"{g(a)} - {g(b)} =", f"{a} - {b}", 1 if lv < 4 else 2)


def wn_missing(p, lv):
    """A missing number in an addition or a subtraction."""
    r = p.rng
    (a1, a2), (b1, b2) = ADD_SIZES[lv]
    a, b = r.randint(a1, a2), r.randint(b1, min(b2, a2))
    kind = r.randrange(3)
    if kind == 0:
        return num(f"What is the missing number? ____ + {g(b)} = {g(a + b)}", f"{a + b} - {b}", 2)
    if kind == 1:
        return num(f"What is the missing number? {g(a + b)} - ____ = {g(a)}", f"{a + b} - {a}", 2)
    return num(f"What is the missing number? ____ - {g(b)} = {g(a)}", f"{a} + {b}", 2)


def wn_make_up(p, lv):
    r = p.rng
    total = {1: 100, 2: 1000, 3: 1000, 4: 10000, 5: r.choice([100000, 1000000])}[lv]
    part = r.randint(total // 10 + 1, total - 1)
    if lv >= 2 and part % 10 == 0:
        part += r.randint(1, 9)
    if lv == 2 and part % 10:
        part -= part % 10
    if part == total or part <= 0:
        return None
    return num(f"What number must be added to {g(part)} to make {g(total)}?", f"{total} - {part}", 1)


ADD_STORIES = [
    ("A library had {a} books and bought {b} more. How many books does it have now?", "+", "books"),
    ("{A} people watched a match on Saturday and {b} on Sunday. How many people watched "
     "altogether?", "+", "people"),
    ("A plane flew {a} km on Monday and {b} km on Tuesday. How far did it fly in total?", "+", "km"),
    ("A farmer had {a} sheep and sold {b} of them. How many sheep are left?", "-", None),
    ("A school raised {a} pounds for a new playground and has spent {b} pounds so far. "
     "How much is left to spend?", "-", "£"),
    ("A shop had {a} pencils and sold {b} of them. How many pencils are left?", "-", None),
    ("A town has {a} houses. {B} of them have a garden. How many houses do not have a "
     "garden?", "-", None),
    ("A baker made {a} rolls in the morning and {b} in the afternoon. How many rolls did the "
     "baker make that day?", "+", None),
    ("A cinema sold {a} tickets last week and {b} tickets this week. How many tickets did it "
     "sell in the two weeks?", "+", None),
    ("A lorry carried {a} bricks to a building site. The builders used {b} of them. How many "
     "bricks were not used?", "-", None),
]
TWO_STEP_STORIES = [
    ("A stadium holds {a} people. {B} seats are in the north stand and {c} in the south stand. "
     "How many seats are in the rest of the stadium?", "{a} - {b} - {c}"),
    ("A charity collected {a} books, then {b} more. It gave away {c} of them. How many books "
     "does it have now?", "{a} + {b} - {c}"),
    ("A factory made {a} toys in May and {b} in June. It sold {c} of them. How many toys were "
     "not sold?", "{a} + {b} - {c}"),
    ("A town had {a} people. Then {b} people moved in and {c} people moved out. How many people "
     "live in the town now?", "{a} + {b} - {c}"),
    ("A school had £{a}. It spent £{b} on books and £{c} on a trip. How much money is "
     "left?", "{a} - {b} - {c}"),
]


def story_sizes(r, lv):
    return {1: (r.randint(20, 99), r.randint(11, 60)), 2: (r.randint(120, 999), r.randint(45, 450)),
            3: (r.randint(1200, 9999), r.randint(150, 3999)),
            4: (r.randint(12000, 99999), r.randint(1500, 39999)),
            5: (r.randint(120000, 999999), r.randint(15000, 399999))}[lv]


def wn_add_story(p, lv):
    r = p.rng
    if lv == 5 or (lv == 4 and r.random() < 0.6):
        story, expr = r.choice(TWO_STEP_STORIES)
        a, b = story_sizes(r, lv)
        c = r.randint(b // 3, b)
        if evaluate(expr.format(a=a, b=b, c=c)) <= 0:
            return None
        unit = "km" if " km" in story else "£" if "£" in story else None
        return num(story.format(a=g(a), b=g(b), B=g(b), c=g(c)), expr.format(a=a, b=b, c=c),
                   3 if lv == 5 else 2, unit)
    story, sign, unit = r.choice(ADD_STORIES)
    a, b = story_sizes(r, lv)
    if unit == "£":
        story = story.replace("{a} pounds", "£{a}").replace("{b} pounds", "£{b}")
    if sign == "-" and b >= a:
        return None
    question = story.format(a=g(a), A=g(a), b=g(b), B=g(b))
    return num(question, f"{a} {sign} {b}", 1 if lv == 1 else 2,
               {"km": "km", "£": "£"}.get(unit))


def wn_temperature(p, lv):
    r = p.rng
    kind = r.choice({3: [0, 1], 4: [1, 2], 5: [3, 4]}[lv])
    if kind == 0:
        a, b = r.randint(1, 9), r.randint(10, 18)
        return num(f"The temperature was {a} °C. It fell by {b} degrees. What is the "
                   f"temperature now?", f"{a} - {b}", 2 if lv >= 3 else 1, "°C")
    if kind == 1:
        a, b = r.randint(2, 12), r.randint(3, 20)
        return num(f"The temperature was -{a} °C. It rose by {b} degrees. What is the "
                   f"temperature now?", f"{b} - {a}", 2, "°C")
    if kind == 2:
        a, b = r.randint(3, 15), r.randint(2, 20)
        town, other = r.sample(["Oslo", "Leeds", "Cairo", "Moscow", "Dublin", "Paris"], 2)
        return num(f"At midnight it was -{a} °C in {town} and {b} °C in {other}. How many "
                   f"degrees warmer was {other}?", f"{b} + {a}", 2, "°C")
    if kind == 3:
        cold = r.choice(["Oslo", "Moscow", "Helsinki", "Ottawa"])
        warm = r.choice(["Rome", "Lisbon", "Athens", "Madrid"])
        a = r.randint(6, 18)
        gap = r.randint(a + 2, 32)
        return num(f"At noon it was -{a} °C in {cold}. That was {gap} degrees colder than in {warm}. "
                   f"What was the temperature in {warm}?", f"{gap} - {a}", 3, "°C")
    a, b, c = r.randint(2, 9), r.randint(12, 20), r.randint(14, 25)
    return num(f"At 6 am the temperature was -{a} °C. By noon it had risen by {b} degrees, "
               f"and by midnight it had fallen by {c} degrees. What was the temperature at "
               f"midnight?", f"0 - {a} + {b} - {c}", 3, "°C")


def wn_negative_sum(p, lv):
    r = p.rng
    if lv == 3:
        a, b = r.randint(2, 9), r.randint(10, 20)
        return num(f"{a} - {b} =", f"{a} - {b}", 1)
    if lv == 4:
        a, b = r.randint(3, 15), r.randint(2, 25)
        if r.random() < 0.5:
            return num(f"-{a} + {b} =", f"0 - {a} + {b}", 2)
        return num(f"-{a} - {b} =", f"0 - {a} - {b}", 2)
    a, b, c = r.randint(5, 30), r.randint(10, 40), r.randint(5, 50)
    if r.random() < 0.5:
        return num(f"-{a} + {b} - {c} =", f"0 - {a} + {b} - {c}", 2)
    step = r.randint(3, 9)
    start = r.randint(5, 20)
    shown = [start - step * i for i in range(4)]
    return num(f"The numbers go down by the same amount each time: {series(shown)}. "
               f"What is the next number?", f"{start} - {step} * 4", 2)


def wn_mul(p, lv):
    r = p.rng
    if lv == 1:
        a, b = r.choice([2, 3, 4, 5, 10]), r.randint(2, 10)
        a, b = (a, b) if r.random() < 0.5 else (b, a)
        return num(f"{a} × {b} =", f"{a} * {b}", 1)
    if lv == 2:
        if r.random() < 0.4:
            a, b = r.randint(6, 12), r.randint(6, 12)
            return num(f"{a} × {b} =", f"{a} * {b}", 1)
        a, b = r.randint(13, 99), r.randint(3, 9)
        return num(f"{a} × {b} =", f"{a} * {b}", 1)
    if lv == 3:
        a, b = r.randint(102, 899), r.randint(3, 9)
        return num(f"{a} × {b} =", f"{a} * {b}", 2)
    if lv == 4:
        a, b = r.randint(21, 98), r.randint(13, 49)
        if a % 10 == 0 or b % 10 == 0:
            return None
        return num(f"{a} × {b} =", f"{a} * {b}", 2)
    a, b = r.randint(123, 4999), r.randint(13, 68)
    if a % 10 == 0 or b % 10 == 0:
        return None
    return num(f"{g(a)} × {b} =", f"{a} * {b}", 3 if a > 999 else 2)


def wn_div(p, lv):
    r = p.rng
    if lv == 1:
        b = r.choice([2, 5, 10, 3, 4])
        q = r.randint(2, 10)
        return num(f"{b * q} ÷ {b} =", f"{b * q} / {b}", 1)
    if lv == 2:
        b = r.randint(2, 9)
        q = r.randint(11, 99 // b)
        if q < 11:
            return None
        return num(f"{b * q} ÷ {b} =", f"{b * q} / {b}", 1)
    if lv == 3:
        b = r.randint(3, 9)
        q = r.randint(102, 999 // b)
        if b * q > 999:
            return None
        return num(f"{b * q} ÷ {b} =", f"{b * q} / {b}", 2)
    if lv == 4:
        b = r.randint(3, 9)
        q = r.randint(1000 // b + 1, 9999 // b)
        return num(f"{g(b * q)} ÷ {b} =", f"{b * q} / {b}", 2)
    b = r.choice([12, 13, 14, 15, 16, 17, 18, 21, 23, 24, 25, 32, 36])
    q = r.randint(1000 // b + 20, 9999 // b)
    return num(f"{g(b * q)} ÷ {b} =", f"{b * q} / {b}", 3)


def wn_remainder(p, lv):
    r = p.rng
    if lv == 2:
        b = r.randint(3, 9)
        a = b * r.randint(4, 11) + r.randint(1, b - 1)
    elif lv == 3:
        b = r.randint(3, 9)
        a = b * r.randint(12, 110) + r.randint(1, b - 1)
    else:
        b = r.randint(11, 25) if lv == 5 else r.randint(6, 9)
        a = b * r.randint(30, 400) + r.randint(1, b - 1)
    return num(f"What is the remainder when {g(a)} is divided by {b}?", f"{a} - {a // b} * {b}",
               1 if lv < 4 else 2)


def wn_order_of_operations(p, lv):
    r = p.rng
    a, b, c = r.randint(3, 15), r.randint(3, 12), r.randint(3, 9)
    d = r.randint(2, 6)
    shapes = [(f"{a} + {b} × {c} =", f"{a} + {b} * {c}"),
              (f"{b * c + a} - {b} × {c} =", f"{b * c + a} - {b} * {c}"),
              (f"{a} × {b} - {c} =", f"{a} * {b} - {c}"),
              (f"{a * b} ÷ {b} + {c} × {d} =", f"{a * b} / {b} + {c} * {d}")]
    if lv == 5:
        shapes = [(f"({a} + {b}) × {c} =", f"({a} + {b}) * {c}"),
                  (f"{(b + c) * d} ÷ ({b} + {c}) + {a} =", f"{(b + c) * d} / ({b} + {c}) + {a}"),
                  (f"{a} × ({b + c + 5} - {c}) - {d} =", f"{a} * ({b + c + 5} - {c}) - {d}"),
                  (f"{a * d} + {b * c * d} ÷ ({b} × {c}) =", f"{a * d} + {b * c * d} / ({b} * {c})")]
    question, expr = r.choice(shapes)
    return num(question, expr, 2)


def wn_mul_story(p, lv):
    r = p.rng
    kind = r.randrange(5)
    if lv == 1:
        if kind < 2:
            a, b = r.randint(2, 10), r.choice([2, 5, 10])
            return num(f"There are {a} bags with {b} apples in each bag. How many apples are "
                       f"there altogether?", f"{a} * {b}", 1)
        if kind < 4:
            k, q = r.choice([2, 5, 10]), r.randint(2, 10)
            return num(f"{k * q} sweets are shared equally between {k} children. How many sweets "
                       f"does each child get?", f"{k * q} / {k}", 1)
        a = r.randint(3, 10)
        return num(f"A spider has 8 legs. How many legs do {a} spiders have?", f"{a} * 8", 1)
    if lv == 2:
        if kind < 2:
            b, k = r.randint(12, 25), r.randint(3, 9)
            return num(f"A box holds {b} pencils. How many pencils are there in {k} boxes?",
                       f"{b} * {k}", 1)
        if kind < 4:
            k, q = r.randint(3, 9), r.randint(11, 25)
            return num(f"{k * q} stickers are shared equally between {k} children. How many "
                       f"stickers does each child get?", f"{k * q} / {k}", 1)
        w = r.randint(3, 12)
        return num(f"How many days are there in {w} weeks?", f"{w} * 7", 1)
    if lv == 3:
        if kind < 2:
            b, k = r.randint(105, 450), r.randint(3, 8)
            return num(f"A school buys {k} boxes of paper. Each box holds {b} sheets. How many "
                       f"sheets does the school buy?", f"{b} * {k}", 2)
        if kind < 4:
            k = r.randint(3, 8)
            q = r.randint(21, 120)
            return num(f"{k * q} chairs are put out in {k} equal rows. How many chairs are in "
                       f"each row?", f"{k * q} / {k}", 2)
        size = r.choice([6, 8, 12])
        eggs = size * r.randint(5, 15) + r.randint(1, size - 1)
        left = eggs % size
        return num(f"Eggs are packed in boxes of {size}. How many boxes are needed to hold all "
                   f"{eggs} eggs?", f"({eggs} - {left}) / {size} + 1", 2)
    if lv == 4:
        if kind < 2:
            a, b = r.randint(12, 35), r.randint(14, 32)
            return num(f"A hall has {a} rows of {b} chairs. How many chairs are there "
                       f"altogether?", f"{a} * {b}", 2)
        if kind < 4:
            seats = r.choice([45, 52, 53, 57, 49])
            pupils = seats * r.randint(3, 8) + r.randint(1, seats - 1)
            left = pupils % seats
            return num(f"{g(pupils)} pupils are going on a trip. A coach holds {seats} pupils. "
                       f"How many coaches are needed?", f"({pupils} - {left}) / {seats} + 1", 3)
        size = r.choice([6, 8, 12, 15])
        items = size * r.randint(20, 90) + r.randint(1, size - 1)
        left = items % size
        return num(f"{g(items)} cakes are packed into boxes of {size}. How many boxes can be "
                   f"filled?", f"({items} - {left}) / {size}", 2)
    if kind < 2:
        rows, seats, empty = r.randint(24, 45), r.randint(18, 36), r.randint(15, 80)
        return num(f"A theatre has {rows} rows of {seats} seats. At one show {empty} seats "
                   f"were empty. How many seats were filled?", f"{rows} * {seats} - {empty}", 3)
    if kind < 4:
        adult, child = r.randint(12, 25), r.randint(6, 11)
        a, c = r.randint(25, 90), r.randint(40, 150)
        return num(f"A zoo sold {a} adult tickets at £{adult} each and {c} child tickets at "
                   f"£{child} each. How much money did it take?", f"{a} * {adult} + {c} * {child}",
                   3, "£")
    pages, days = r.randint(12, 25), r.randint(15, 31)
    total = pages * days + r.randint(50, 400)
    return num(f"A book has {g(total)} pages. Ravi reads {pages} pages a day for {days} days. "
               f"How many pages has he still to read?", f"{total} - {pages} * {days}", 3)


def wn_square(p, lv):
    r = p.rng
    if lv == 3:
        a = r.randint(4, 12)
        if r.random() < 0.5:
            return num(f"What is {a} squared?", f"{a} * {a}", 1)
        return num(f"{a}² =", f"{a} * {a}", 1)
    if lv == 4:
        a = r.choice([20, 30, 40, 50, 60, 70, 80, 90, 11, 13, 14, 15, 25])
        if r.random() < 0.6:
            return num(f"{a}² =", f"{a} * {a}", 2)
        return num_read(f"Which number multiplied by itself makes {g(a * a)}?", a, 2)
    kind = r.randrange(3)
    if kind == 0:
        a = r.randint(3, 10)
        return num(f"What is {a} cubed?", f"{a} * {a} * {a}", 2)
    if kind == 1:
        a, b = r.randint(4, 12), r.randint(2, 5)
        return num(f"{a}² + {b}³ =", f"{a} * {a} + {b} * {b} * {b}", 2)
    a, b = r.randint(6, 15), r.randint(2, 5)
    if a * a <= b ** 3:
        return None
    return num(f"{a}² - {b}³ =", f"{a} * {a} - {b} * {b} * {b}", 2)


def wn_odd_even(p, lv):
    r = p.rng
    if lv == 1:
        n = r.randint(21, 999)
        return word(f"Is {n} odd or even?", "even" if n % 2 == 0 else "odd", 1)
    a, b = r.randint(120, 990), r.randint(120, 990)
    if r.random() < 0.5:
        return word(f"Is the sum of {a} and {b} odd or even?",
                    "even" if (a + b) % 2 == 0 else "odd", 1)
    a, b = r.randint(11, 49), r.randint(11, 49)
    return word(f"Is the product of {a} and {b} odd or even?",
                "even" if (a * b) % 2 == 0 else "odd", 1)


def fm_multiple_group(p, lv):
    r = p.rng
    count = 2 if p.room < 3 or r.random() < 0.6 else 3
    if p.room < count:
        return None
    m = r.choice({1: [2, 5, 10], 2: [3, 4, 6], 3: [6, 7, 8, 9]}[lv])
    top = {1: 100, 2: 100, 3: 150}[lv]
    hits = r.sample([n for n in range(m * 2, top, m)], count)
    misses = r.sample([n for n in range(11, top) if n % m], 5 - count)
    shown = hits + misses
    r.shuffle(shown)
    return group(f"Which {COUNTS[count]} of these numbers are multiples of {m}: {series(shown)}?",
                 sorted(hits), count)


def fm_factor_group(p, lv):
    r = p.rng
    n = r.choice({2: [12, 16, 18, 20, 24, 28, 30], 3: [32, 36, 40, 42, 44, 45, 48, 50],
                  4: [54, 56, 60, 64, 72, 80, 84, 90, 96]}[lv])
    options = factors(n)[1:-1]
    count = 3 if len(options) >= 6 and p.room >= 3 and r.random() < 0.4 else 2
    if p.room < count:
        return None
    return group(f"Write {COUNTS[count]} factors of {n} other than 1 and {n}.", options, count)


def fm_factor_pair(p, lv):
    r = p.rng
    n = r.choice([24, 36, 48, 56, 60, 72, 84, 96]) if lv == 3 else r.choice(
        [108, 120, 132, 144, 150, 168, 180])
    a = r.choice([d for d in factors(n) if 2 < d < n // 2])
    return num(f"Complete the factor pair: {n} = {a} × ____", f"{n} / {a}", 1)


def fm_prime_group(p, lv):
    r = p.rng
    low = r.choice({3: [10, 20, 30, 40], 4: [50, 60, 70, 80, 90], 5: [100, 110, 120, 130]}[lv])
    high = low + 10
    primes = [n for n in range(low + 1, high) if is_prime(n)]
    count = len(primes)
    if 2 <= count <= 3 and count <= p.room and r.random() < 0.6:
        return group(f"Write the {COUNTS[count]} prime numbers between {low} and {high}.",
                     primes, count)
    if p.room < 2 or count < 2:
        return None
    return group(f"Write two prime numbers between {low} and {high}.", primes, 2)


def fm_square_group(p, lv):
    r = p.rng
    if p.room < 2:
        return None
    squares = r.sample([n * n for n in range(4, 11)], 2)
    others = r.sample([n for n in range(10, 100) if math.isqrt(n) ** 2 != n], 3)
    shown = squares + others
    r.shuffle(shown)
    return group(f"Which two of these numbers are square numbers: {series(shown)}?",
                 sorted(squares), 2)


def fm_common_factor_group(p, lv):
    r = p.rng
    a, b = r.sample([12, 16, 18, 20, 24, 27, 28, 30, 32, 36, 40, 42, 45, 48], 2)
    common = [d for d in factors(a) if b % d == 0 and d > 1]
    if not 2 <= len(common) <= 3 or len(common) > p.room:
        return None
    return group(f"Write the {COUNTS[len(common)]} common factors of {a} and {b} that are greater "
                 f"than 1.", common, len(common))


def fm_hcf_lcm(p, lv):
    r = p.rng
    pool = [4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 24] if lv == 4 else [
        18, 24, 28, 30, 36, 42, 45, 48, 54, 60, 72, 84, 90]
    a, b = r.sample(pool, 2)
    if r.random() < 0.5:
        hcf = math.gcd(a, b)
        if hcf == 1 or hcf in (a, b):
            return None
        return num_read(f"What is the highest common factor of {a} and {b}?", hcf, 2)
    value = lcm(a, b)
    if value > (72 if lv == 4 else 360) or value in (a, b):
        return None
    return num_read(f"What is the lowest common multiple of {a} and {b}?", value, 2)


def fm_count_factors(p, lv):
    n = p.rng.choice([12, 15, 16, 18, 20, 24, 28, 30, 36, 40, 45, 48] if lv == 3 else
                     [60, 64, 72, 84, 90, 96, 100])
    return num_read(f"How many factors does {n} have, counting 1 and {n}?", len(factors(n)), 2)


def fm_next_prime(p, lv):
    n = p.rng.randint(20, 60) if lv == 3 else p.rng.randint(60, 140)
    nxt = n + 1
    while not is_prime(nxt):
        nxt += 1
    return num_read(f"What is the smallest prime number greater than {n}?", nxt, 1 if lv == 3 else 2)


def fm_is_prime(p, lv):
    r = p.rng
    if r.random() < 0.5:
        n = r.choice([n for n in range(20, 100) if is_prime(n)])
    else:
        n = r.choice([n for n in range(21, 100, 2) if not is_prime(n) and n % 5])
    return word(f"Is {n} a prime number? Write yes or no.", "yes" if is_prime(n) else "no", 1)


def fm_reasoning(p, lv):
    """Level 5: factors and multiples put to work."""
    r = p.rng
    kind = r.randrange(4)
    if kind == 0:
        a, b, c = sorted(r.sample([3, 4, 5, 6, 8, 9, 10, 12, 15], 3))
        value = lcm(a, b, c)
        if value in (a, b, c) or value > 360:
            return None
        return num_read(f"What is the smallest number that is a multiple of {a}, {b} and {c}?",
                        value, 2)
    if kind == 1:
        n = r.choice([42, 66, 70, 78, 102, 110, 130, 138, 154, 174, 186, 195])
        largest = max(d for d in factors(n) if is_prime(d))
        return num_read(f"What is the largest prime factor of {n}?", largest, 2)
    if kind == 2:
        low = r.choice([20, 30, 40, 50, 60, 70])
        high = low + 20
        count = len([n for n in range(low + 1, high) if is_prime(n)])
        return num_read(f"How many prime numbers are there between {low} and {high}?", count, 2)
    a, b = r.choice([(6, 8), (4, 10), (6, 9), (8, 12), (10, 15), (12, 18), (9, 15)])
    minutes = lcm(a, b)
    return num_read(f"One light flashes every {a} seconds and another every {b} seconds. They "
                    f"flash together now. After how many seconds will they next flash "
                    f"together?", minutes, 3, "seconds")


# ---------------------------------------------------------------- decimals

def exact_places(value):
    places = 0
    while (Fraction(value) * 10 ** places).denominator != 1:
        places += 1
    return places


def random_decimal(r, low, high, places):
    """A number with exactly this many decimal places, from low up to
    just below high + 1."""
    scale = 10 ** places
    while True:
        value = Fraction(r.randint(low * scale + 1, (high + 1) * scale - 1), scale)
        if exact_places(value) == places:
            return value


def dec_digit_value(p, lv):
    r = p.rng
    places = {1: 1, 2: 2, 3: 3, 4: 3, 5: 3}[lv]
    whole = {1: r.randint(1, 9), 2: r.randint(1, 9), 3: r.randint(1, 9), 4: r.randint(10, 99),
             5: r.randint(100, 999)}[lv]
    value = whole + Fraction(r.randint(1, 10 ** places - 1), 10 ** places)
    if exact_places(value) != places:
        return None
    shown = dec(value)
    if lv == 5 and r.random() < 0.4:
        return num_read(f"How many tenths are there in {shown} altogether?",
                        Fraction(math.floor(value * 10)), 2)
    after = shown.split(".")[1]
    choices = [k for k in range(1, places + 1) if after[k - 1] != "0" and (lv < 4 or k >= 2)]
    if not choices:
        return None
    k = r.choice(choices)
    digit = int(after[k - 1])
    if shown.count(str(digit)) > 1:
        return None
    return num(f"What is the value of the digit {digit} in {shown}? Write it as a decimal.",
               f"{digit} / {10 ** k}", 1)


def dec_order(p, lv):
    r = p.rng
    a, b, c = r.sample(range(1, 10), 3)
    if lv == 1:
        w1, w2 = r.sample(range(1, 10), 2)
        shapes = [f"{w1}.{w2}", f"{w2}.{w1}", f"{w1}.{w1}", f"{w2}.{w2}", f"{w1}.{c}"]
    elif lv == 2:
        shapes = [f"0.{a}", f"0.{a}{b}", f"0.{b}{a}", f"0.{b}", f"0.0{a}"]
    elif lv == 3:
        shapes = [f"0.{a}", f"0.{a}{b}", f"0.{b}{a}", f"0.{a}0{b}", f"0.0{a}{b}", f"0.{a}{b}{c}"]
    else:
        w = r.randint(1, 9)
        shapes = [f"{w}.{a}", f"{w}.{a}{b}", f"{w}.0{a}{b}", f"{w}.{a}0{b}", f"{w}.{b}{a}",
                  f"{w}.0{b}", f"{w}.{a}{b}{c}"]
    count = 4 if lv < 5 else 5
    chosen = r.sample(shapes, count)
    values = [Fraction(x) for x in chosen]
    if len(set(values)) < count:
        return None
    if lv >= 4 and r.random() < 0.5:
        which = r.choice(["second largest", "second smallest"])
        value = sorted(values)[-2] if which == "second largest" else sorted(values)[1]
    else:
        which = r.choice(["largest", "smallest"])
        value = max(values) if which == "largest" else min(values)
    return num_read(f"Which is the {which} of these numbers: {series(chosen)}?", value,
                    1 if lv < 3 else 2, key=chosen[values.index(value)])


def dec_compare_group(p, lv):
    r = p.rng
    count = r.choice([2, 3])
    if p.room < count:
        return None
    limit = Fraction(r.randint(2, 8), 10)
    denominators = {2: (100,), 3: (100, 1000), 4: (100, 1000)}[lv]
    steps = [Fraction(n, d) for n in (1, 2, 3, 4, 5, 9) for d in denominators
             if Fraction(n, d) < limit]
    above, below = set(), set()
    while len(above) < count:
        above.add(limit + r.choice(steps))
    while len(below) < 5 - count:
        below.add(limit - r.choice(steps))
    shown = sorted(dec(v) for v in above | below)
    r.shuffle(shown)
    return group(f"Which {COUNTS[count]} of these numbers are greater than {dec(limit)}: "
                 f"{series(shown)}?", sorted(dec(v) for v in above), count)


def dec_from_fraction(p, lv):
    r = p.rng
    pool = {1: [Fraction(n, 10) for n in range(1, 10)] + [Fraction(1, 2)],
            2: [Fraction(n, 100) for n in (3, 7, 9, 11, 23, 37, 41, 59, 63, 87, 91, 99)]
            + [Fraction(n, 10) for n in (1, 3, 7, 9)],
            3: [Fraction(1, 4), Fraction(3, 4), Fraction(1, 5), Fraction(2, 5), Fraction(3, 5),
                Fraction(4, 5), Fraction(1, 2), Fraction(9, 20), Fraction(1, 20)],
            4: [Fraction(n, 8) for n in (1, 3, 5, 7)] + [Fraction(n, 20) for n in (3, 7, 11, 13)]
            + [Fraction(n, 25) for n in (2, 6, 9, 12)] + [Fraction(n, 50) for n in (3, 7, 19)],
            5: [Fraction(w * d + n, d) for w in (1, 2, 3) for n, d in ((3, 8), (5, 8), (7, 20),
                                                                        (9, 25), (1, 40))]}[lv]
    value = r.choice(pool)
    if lv == 5 and r.random() < 0.4:
        return num(f"Write {fs(value.numerator, value.denominator)} as a decimal.",
                   f"{value.numerator} / {value.denominator}", 2)
    return num(f"Write {fs(value)} as a decimal.", f"{value.numerator} / {value.denominator}",
               1 if lv < 4 else 2)


def dec_add(p, lv):
    r = p.rng
    if lv == 1:
        a, b = random_decimal(r, 1, 9, 1), random_decimal(r, 1, 9, 1)
        if (a * 10) % 10 + (b * 10) % 10 >= 10:
            return None
    elif lv == 2:
        pa = r.choice([1, 2])
        a, b = random_decimal(r, 1, 20, pa), random_decimal(r, 1, 20, pa)
    elif lv == 3:
        a, b = random_decimal(r, 1, 40, r.choice([1, 2])), random_decimal(r, 1, 40, r.choice([1, 2]))
        if exact_places(a) == exact_places(b):
            return None
    elif lv == 4:
        a, b = random_decimal(r, 1, 30, 2), random_decimal(r, 1, 30, 1)
        c = random_decimal(r, 0, 9, 2)
        return num(f"{dec(a)} + {dec(b)} + {dec(c)} =", f"{dec(a)} + {dec(b)} + {dec(c)}", 2)
    else:
        a, b = random_decimal(r, 10, 99, 3), random_decimal(r, 1, 60, r.choice([1, 2]))
        if r.random() < 0.5:
            return num(f"What is the missing number? ____ + {dec(b)} = {dec(a + b)}",
                       f"{dec(a + b)} - {dec(b)}", 2)
    return num(f"{dec(a)} + {dec(b)} =", f"{dec(a)} + {dec(b)}", 1 if lv < 3 else 2)


def dec_sub(p, lv):
    r = p.rng
    if lv == 1:
        a, b = random_decimal(r, 3, 9, 1), random_decimal(r, 1, 3, 1)
        if (a * 10) % 10 < (b * 10) % 10:
            return None
    elif lv == 2:
        pl = r.choice([1, 2])
        a, b = random_decimal(r, 5, 20, pl), random_decimal(r, 1, 5, pl)
    elif lv == 3:
        a, b = random_decimal(r, 5, 30, 1), random_decimal(r, 1, 5, 2)
    elif lv == 4:
        a = Fraction(r.randint(5, 50))
        b = random_decimal(r, 1, int(a) - 1, 2)
    else:
        a = random_decimal(r, 10, 60, r.choice([1, 2]))
        b = random_decimal(r, 1, 9, 3)
        if r.random() < 0.3:
            a = Fraction(r.choice([10, 100]))
    if b >= a:
        return None
    return num(f"{g(a)} - {dec(b)} =", f"{dec(a)} - {dec(b)}", 1 if lv < 3 else 2)


def dec_difference(p, lv):
    r = p.rng
    a = random_decimal(r, 3, 12, 1)
    b = random_decimal(r, 1, int(a) - 1, 2 if lv < 5 else 3)
    if b >= a:
        return None
    return num(f"How much greater is {dec(a)} than {dec(b)}?", f"{dec(a)} - {dec(b)}", 2)


def dec_make_whole(p, lv):
    r = p.rng
    total, places = {1: (1, 1), 2: (1, 2), 3: (10, 2), 4: (100, 2), 5: (1, 3)}[lv]
    part = random_decimal(r, 0, total - 1, places)
    if part >= total:
        return None
    return num(f"What must be added to {dec(part)} to make {total}?", f"{total} - {dec(part)}",
               1 if lv < 4 else 2)


def dec_times_tens(p, lv):
    r = p.rng
    if lv == 1:
        if r.random() < 0.5:
            a = r.randint(11, 99)
            if a % 10 == 0:
                return None
            return division(a, 10, 1)
        a = random_decimal(r, 0, 9, 1)
        return num(f"{dec(a)} × 10 =", f"{dec(a)} * 10", 1)
    powers = {2: [10, 100], 3: [10, 100, 1000], 4: [100, 1000], 5: [100, 1000]}[lv]
    power = r.choice(powers)
    if lv == 5 and r.random() < 0.5:
        a = random_decimal(r, 1, 90, 1)
        small = a / 1000
        return num(f"How many times larger is {dec(a)} than {dec(small)}?",
                   f"{dec(a)} / {dec(small)}", 2)
    if r.random() < 0.5:
        a = random_decimal(r, 0, 50, r.choice([1, 2]) if lv < 4 else r.choice([2, 3]))
        return num(f"{dec(a)} × {g(power)} =", f"{dec(a)} * {power}", 1 if lv < 4 else 2)
    a = Fraction(r.randint(1, 999)) if lv < 4 else random_decimal(r, 1, 99, 1)
    if a % 10 == 0:
        return None
    return division(a, power, 1 if lv < 4 else 2)


def dec_times_digit(p, lv):
    r = p.rng
    if lv == 3:
        a, b = random_decimal(r, 1, 12, 1), r.randint(3, 9)
        return num(f"{dec(a)} × {b} =", f"{dec(a)} * {b}", 2)
    if lv == 4:
        a, b = random_decimal(r, 1, 9, 2), r.randint(3, 9)
        return num(f"{dec(a)} × {b} =", f"{dec(a)} * {b}", 2)
    a, b = random_decimal(r, 1, 9, 2), r.choice([12, 13, 14, 15, 16, 21, 24, 25, 32])
    return num(f"{dec(a)} × {b} =", f"{dec(a)} * {b}", 3)


def division(a, b, marks):
    """a ÷ b; asked for as a decimal when whole numbers give a decimal."""
    a, b = Fraction(a), Fraction(b)
    if a.denominator == 1 and b.denominator == 1 and (a / b).denominator != 1:
        return num(f"Work out {g(a)} ÷ {g(b)} as a decimal.", f"{dec(a)} / {dec(b)}", marks)
    return num(f"{g(a)} ÷ {g(b)} =", f"{dec(a)} / {dec(b)}", marks)


def dec_divide_digit(p, lv):
    r = p.rng
    if lv == 3:
        b = r.randint(3, 9)
        q = random_decimal(r, 1, 12, 1)
        return division(q * b, b, 2)
    if lv == 4:
        b = r.randint(3, 9)
        q = random_decimal(r, 1, 9, 2)
        return division(q * b, b, 2)
    if r.random() < 0.5:
        b = r.choice([4, 8, 5, 20, 25])
        a = r.randint(11, 99)
        if a % b == 0 or exact_places(Fraction(a, b)) > 3:
            return None
        return division(a, b, 2)
    b = r.choice([12, 15, 16, 24, 25])
    q = random_decimal(r, 1, 9, 1)
    return division(q * b, b, 3)


def dec_round(p, lv):
    r = p.rng
    if lv == 1:
        value = random_decimal(r, 1, 30, 1)
        target = 0
    elif lv == 2:
        value = random_decimal(r, 1, 60, 2)
        target = 0
    elif lv == 3:
        value = random_decimal(r, 1, 30, 2)
        target = 1
    elif lv == 4:
        value = random_decimal(r, 1, 30, 3)
        target = r.choice([1, 2])
    else:
        target = r.choice([1, 2])
        # The digits carry over: 9.96 to one place is 10.0.
        value = Fraction(r.randint(1, 30)) - Fraction(r.randint(1, 4), 10 ** (target + 1))
        if r.random() < 0.4:
            value = random_decimal(r, 1, 30, 3)
    scaled = value * 10 ** target
    if scaled.denominator == 1 or (scaled - Fraction(1, 2)).denominator == 1:
        return None
    rounded = Fraction(math.floor(scaled + Fraction(1, 2)), 10 ** target)
    where = {0: "the nearest whole number", 1: "one decimal place", 2: "two decimal places"}[target]
    return num_read(f"Round {dec(value)} to {where}.", rounded, 1 if lv < 4 else 2,
                    key=fixed(rounded, target))


def decimal_line_lead(p, lv, room):
    r = p.rng
    start, step = {1: (Fraction(0), Fraction(1, 10)),
                   2: (Fraction(r.randint(1, 9)), Fraction(1, 10)),
                   3: (Fraction(r.randint(10, 99), 10), Fraction(1, 100)),
                   4: (Fraction(r.randint(1, 9)), r.choice([Fraction(2, 100), Fraction(5, 100)])),
                   5: (Fraction(r.randint(10, 99), 100), Fraction(1, 1000))}[lv]
    count = min(room, r.choice([2, 3]))
    letters = ["A", "B", "C"][:count]
    ticks = sorted(r.sample([1, 2, 3, 4, 6, 7, 8, 9], count))
    places = exact_places(step)
    # Tenths read as written; smaller steps show every place on each label.
    labels = {i: dec(start + step * i) if places == 1 else fixed(start + step * i, places)
              for i in (0, 5, 10)}
    p.figure(number_line_svg(10, labels, list(zip(letters, ticks))))
    return [num_read(f"On the number line from {labels[0]} to {labels[10]}, what number is arrow "
                     f"{letter} pointing to?", start + step * tick, 1 if lv < 3 else 2)
            for letter, tick in zip(letters, ticks)]


# What things cost in the shop, in pence, so prices stay believable.
ITEMS = {"book": (399, 999), "pen": (45, 250), "sandwich": (150, 399), "drink": (60, 199),
         "comic": (120, 450), "ruler": (35, 150), "ball": (199, 899), "cake": (90, 350),
         "notebook": (99, 350), "torch": (299, 999), "puzzle": (450, 1299), "kite": (499, 1499),
         "scarf": (350, 1250), "lunch box": (250, 799)}


def price(r, low, high, step=5):
    """A price in pounds between low and high, in whole steps of pence."""
    return Fraction(r.randint(low * 100 // step, high * 100 // step) * step, 100)


def item_price(r, item, lv):
    low, high = ITEMS[item]
    pence = r.randint(low, high)
    if lv == 1:
        pence = pence // 50 * 50 or 50
    elif lv == 2:
        pence = pence // 5 * 5
    return Fraction(pence, 100)


def plural(noun):
    return {"scarf": "scarves", "lunch box": "lunch boxes", "torch": "torches",
            "sandwich": "sandwiches", "battery": "batteries"}.get(noun, noun + "s")


def a_an(noun):
    return ("an " if noun[0] in "aeiou" else "a ") + noun


def money_total(p, lv):
    r = p.rng
    name = r.choice(NAMES)
    first, second = r.sample(sorted(ITEMS), 2)
    a, b = item_price(r, first, lv), item_price(r, second, lv)
    if lv >= 3:
        k = r.randint(2, 4)
        return num(f"{name} buys {k} {plural(first)} at {pounds(a)} each and {a_an(second)} for "
                   f"{pounds(b)}. How much does {name} spend altogether?",
                   f"{k} * {dec(a)} + {dec(b)}", 2, "£")
    return num(f"{name} buys {a_an(first)} for {pounds(a)} and {a_an(second)} for {pounds(b)}. "
               f"How much does {name} spend altogether?", f"{dec(a)} + {dec(b)}", 1 if lv == 1 else 2,
               "£")


def money_change(p, lv):
    r = p.rng
    name = r.choice(NAMES)
    item = r.choice(sorted(ITEMS))
    cost = item_price(r, item, lv)
    if lv <= 2:
        note = min(n for n in (5, 10, 20) if n > cost)
        return num(f"{name} pays for {a_an(item)} costing {pounds(cost)} with a £{note} note. How "
                   f"much change should {name} get?", f"{note} - {dec(cost)}", 1 if lv == 1 else 2, "£")
    other = r.choice([i for i in sorted(ITEMS) if i != item])
    cost2 = item_price(r, other, lv)
    k = r.randint(2, 3)
    total = k * cost + cost2
    note = min(n for n in (10, 20, 50) if n > total)
    return num(f"{name} buys {k} {plural(item)} at {pounds(cost)} each and {a_an(other)} at "
               f"{pounds(cost2)}, and pays with a £{note} note. How much change should "
               f"{HE[name]} get?", f"{note} - ({k} * {dec(cost)} + {dec(cost2)})", 3, "£")


def money_many(p, lv):
    r = p.rng
    count, pence = (r.randint(3, 9), r.randint(12, 95)) if lv < 4 else (r.randint(12, 30),
                                                                         r.randint(35, 99))
    things = r.choice(["apples", "pencils", "stickers", "rubbers", "oranges", "stamps"])
    return num(f"{count} {things} cost {pence}p each. What is the total cost in pounds?",
               f"{count} * {pence} / 100", 2, "£")


def money_pence(p, lv):
    r = p.rng
    pence = r.randint(1, 9) * 50 + (0 if lv == 1 else r.randint(1, 49))
    if pence % 100 == 0:
        return None
    if lv >= 2 and r.random() < 0.5:
        return num(f"How many pence are there in {pounds(Fraction(pence, 100))}?",
                   f"{dec(Fraction(pence, 100))} * 100", 1, "p")
    return num(f"Write {pence}p in pounds.", f"{pence} / 100", 1, "£")


def money_share(p, lv):
    r = p.rng
    count = r.randint(2, 6) if lv < 5 else r.randint(3, 8)
    each = price(r, 1, 6) if lv < 5 else price(r, 2, 15, 1)
    total = each * count
    return num(f"{pounds(total)} is shared equally between {count} children. How much does each "
               f"child get?", f"{dec(total)} / {count}", 2 if lv < 5 else 3, "£")


def money_best_buy(p, lv):
    """Level 5: which pack is the better buy, as a price for one."""
    r = p.rng
    small, large = r.choice([(4, 6), (3, 8), (6, 10), (4, 10), (5, 8)])
    each_small = Fraction(r.randint(30, 90), 100)
    each_large = each_small - Fraction(r.randint(2, 9), 100)
    cost_small, cost_large = each_small * small, each_large * large
    thing = r.choice(["yoghurt", "roll", "battery", "pen", "muffin"])
    return num(f"A pack of {small} {plural(thing)} costs {pounds(cost_small)} and a pack of {large} "
               f"costs {pounds(cost_large)}. How much less does one {thing} cost in the larger "
               f"pack? Give your answer in pence.", f"({dec(cost_small)} / {small} - "
               f"{dec(cost_large)} / {large}) * 100", 3, "p")


def dec_round_money(p, lv):
    r = p.rng
    pence = r.randint(101, 2999 if lv < 4 else 99999)
    if lv <= 2:
        if pence % 100 in (0, 50):
            return None
        return num_read(f"Round {pounds(Fraction(pence, 100))} to the nearest pound.",
                        Fraction((pence + 50) // 100), 1, "£")
    if lv >= 4:
        # An estimate: each price rounded to the nearest pound, then added.
        prices = [r.randint(101, 1999 if lv == 4 else 4999) for _ in range(3 if lv == 4 else 4)]
        if any(p % 100 in (0, 50) for p in prices):
            return None
        shown = listed([pounds(Fraction(p, 100)) for p in prices])
        return num(f"To estimate the total of {shown}, round each price to the nearest pound and "
                   f"add. What is the estimate?",
                   " + ".join(str((p + 50) // 100) for p in prices), 2, "£")
    if pence % 10 in (0, 5):
        return None
    rounded = Fraction((pence + 5) // 10 * 10, 100)
    return num_read(f"Round {pounds(Fraction(pence, 100))} to the nearest 10p.", rounded, 1, "£",
                    key=money(rounded))


# ---------------------------------------------------------------- fractions

def proper(r, denominators, unit=False):
    """A proper fraction in simplest form with one of these denominators."""
    d = r.choice(denominators)
    n = 1 if unit else r.randint(1, d - 1)
    if math.gcd(n, d) != 1:
        return None
    return Fraction(n, d)


def fraction_bars_lead(p, lv, room):
    r = p.rng
    if lv == 3:
        return bars_compare_lead(p, room)
    count = min(room, r.choice([2, 3]))
    letters = p.letters("bar", count)
    if letters is None:
        return []
    bars, items = [], []
    sizes = [2, 3, 4, 5, 6, 8, 10] if lv == 1 else [6, 8, 9, 10, 12]
    for letter in letters:
        while True:
            parts = r.choice(sizes)
            shaded = r.randint(1, parts - 1)
            if lv == 1 and math.gcd(shaded, parts) != 1:
                continue
            if lv == 2 and math.gcd(shaded, parts) == 1 and r.random() < 0.7:
                continue
            if (parts, shaded) not in [(b[1], b[2]) for b in bars]:
                break
        bars.append((letter, parts, shaded))
        if lv == 1 or r.random() < 0.6:
            items.append(fraction(f"What fraction of bar {letter} is shaded?",
                                  f"{shaded}/{parts}", 1 if lv == 1 else 2))
        else:
            items.append(fraction(f"What fraction of bar {letter} is not shaded?",
                                  f"1 - {shaded}/{parts}", 2))
    p.figure(fraction_bars_svg(bars))
    return items


def bars_compare_lead(p, room):
    """Two bars of the same length cut into related parts: the fractions
    shaded added and compared."""
    r = p.rng
    letters = p.letters("bar", 2)
    if letters is None:
        return []
    small = r.choice([3, 4, 5])
    large = small * r.choice([2, 3]) if small < 5 else 10
    a = r.randint(1, small - 1)
    b = r.randint(1, large - 1)
    if Fraction(a, small) == Fraction(b, large):
        return None
    p.figure(fraction_bars_svg([(letters[0], small, a), (letters[1], large, b)]))
    x, y = Fraction(a, small), Fraction(b, large)
    items = [fraction(f"Bars {letters[0]} and {letters[1]} are the same length. Together, what "
                      f"fraction of one bar is shaded?", f"{a}/{small} + {b}/{large}", 2)]
    if room > 1:
        more, less = (letters[0], letters[1]) if x > y else (letters[1], letters[0])
        items.append(fraction(f"How much more of bar {more} than of bar {less} is shaded? "
                              f"Write it as a fraction of one bar.",
                              f"{max(x, y).numerator}/{max(x, y).denominator} - "
                              f"{min(x, y).numerator}/{min(x, y).denominator}", 2))
    return items


def fraction_line_lead(p, lv, room):
    r = p.rng
    if lv == 2:
        start, units, per = 0, 1, r.choice([4, 5, 6, 8, 10])
    elif lv == 3:
        start, units, per = 0, 2, r.choice([3, 4, 5])
    elif lv == 4:
        start, units, per = 0, 1, r.choice([8, 10, 12])
    else:
        start, units, per = r.choice([1, 2]), 2, 6
    intervals = units * per
    labels = {i * per: Fraction(start + i) for i in range(units + 1)}
    if lv >= 4:
        # The halves are labelled too, stacked as the page sets fractions.
        for i in range(units):
            labels[i * per + per // 2] = start + i + Fraction(1, 2)
    free = [t for t in range(1, intervals) if t not in labels]
    count = min(room, r.choice([2, 3]))
    letters = ["A", "B", "C"][:count]
    ticks = sorted(r.sample(free, count))
    p.figure(number_line_svg(intervals, labels, list(zip(letters, ticks))))
    return [fraction(f"The line from {start} to {start + units} is marked in {PARTS[per]}. What "
                     f"number is arrow {letter} pointing to?", f"{start} + {tick}/{per}",
                     1 if lv == 2 else 2)
            for letter, tick in zip(letters, ticks)]


PARTS = {3: "thirds", 4: "quarters", 5: "fifths", 6: "sixths", 8: "eighths", 10: "tenths",
         12: "twelfths"}


def fr_equivalent(p, lv):
    r = p.rng
    base = proper(r, {1: [2, 3, 4, 5], 2: [3, 4, 5, 6, 8], 3: [3, 5, 6, 7, 8, 9, 10]}[lv],
                  unit=lv == 1)
    if base is None:
        return None
    m = r.randint(2, {1: 3, 2: 5, 3: 9}[lv])
    a, b = base.numerator, base.denominator
    if lv == 3 and r.random() < 0.5 and a > 1:
        return fraction_as(f"Write {fs(a, b)} as a fraction with the numerator {a * m}.",
                           f"{a}/{b}", f"{a * m}/{b * m}", 2)
    return fraction_as(f"Write {fs(a, b)} as a fraction with the denominator {b * m}.",
                       f"{a}/{b}", f"{a * m}/{b * m}", 1 if lv < 3 else 2)


def fr_simplify(p, lv):
    r = p.rng
    if lv == 5:
        d = r.choice([4, 6, 8, 10, 12])
        n = d * r.randint(2, 6) + r.randint(1, d - 1)
        if math.gcd(n, d) == 1:
            return None
        return fraction(f"Write {fs(n, d)} as a mixed number in its simplest form.", f"{n}/{d}", 2)
    base = proper(r, {2: [2, 3, 4, 5], 3: [3, 4, 5, 6, 7, 8, 9, 10], 4: [5, 6, 7, 8, 9, 11, 12]}[lv])
    if base is None:
        return None
    m = r.randint(2, {2: 3, 3: 6, 4: 12}[lv])
    a, b = base.numerator * m, base.denominator * m
    return fraction(f"Write {fs(a, b)} in its simplest form.", f"{a}/{b}", 1 if lv < 4 else 2)


def fr_improper_to_mixed(p, lv):
    r = p.rng
    base = proper(r, [2, 3, 4, 5, 6, 8] if lv == 3 else [5, 7, 8, 9, 10, 12])
    if base is None:
        return None
    whole = r.randint(1, 3) if lv == 3 else r.randint(3, 9)
    n, d = whole * base.denominator + base.numerator, base.denominator
    return fraction(f"Write {fs(n, d)} as a mixed number.", f"{n}/{d}", 1 if lv == 3 else 2)


def fr_mixed_to_improper(p, lv):
    r = p.rng
    base = proper(r, [2, 3, 4, 5, 6, 8] if lv == 3 else [5, 7, 8, 9, 10, 12])
    if base is None:
        return None
    whole = r.randint(1, 3) if lv == 3 else r.randint(3, 9)
    value = whole + base
    return fraction_as(f"Write {fs(value)} as an improper fraction.",
                       f"{whole} + {base.numerator}/{base.denominator}",
                       f"{value.numerator}/{value.denominator}", 1 if lv == 3 else 2)


def fr_compare(p, lv):
    r = p.rng
    if lv == 2:
        d = r.randint(5, 12)
        a, b = r.sample(range(1, d), 2)
        if math.gcd(a, d) != 1 or math.gcd(b, d) != 1:
            n = r.randint(1, 4)
            d1, d2 = r.sample(range(n + 1, 12), 2)
            x, y = Fraction(n, d1), Fraction(n, d2)
            if x.numerator != n or y.numerator != n:
                return None
        else:
            x, y = Fraction(a, d), Fraction(b, d)
    elif lv == 3:
        d = r.choice([3, 4, 5, 6])
        x, y = proper(r, [d]), proper(r, [d * r.choice([2, 3])])
        if x is not None and y is not None and abs(x - y) > Fraction(1, 4):
            return None
    elif lv == 4:
        x, y = proper(r, [3, 4, 5, 7]), proper(r, [6, 8, 9, 10, 11, 12])
        if x is not None and y is not None and abs(x - y) > Fraction(1, 8):
            return None
    else:
        values = [proper(r, [d]) for d in r.sample([5, 6, 7, 8, 9, 11, 12], 3)]
        if None in values or len(set(values)) < 3:
            return None
        which = r.choice(["smallest", "largest"])
        value = min(values) if which == "smallest" else max(values)
        return fraction_read(f"Which is the {which}: {listed([fs(v) for v in values], 'or')}?",
                             value, 2)
    if x is None or y is None or x == y:
        return None
    which = r.choice(["larger", "smaller"])
    value = max(x, y) if which == "larger" else min(x, y)
    return fraction_read(f"Which is {which}, {fs(x)} or {fs(y)}?", value, 1 if lv < 4 else 2)


def fr_add(p, lv):
    r = p.rng
    if lv == 1:
        d = r.choice([3, 4, 5, 6, 7, 8, 10])
        a, b = r.randint(1, d - 2), r.randint(1, d - 2)
        if a + b >= d or math.gcd(a + b, d) != 1:
            return None
        return fraction(f"{fs(a, d)} + {fs(b, d)} =", f"{a}/{d} + {b}/{d}", 1)
    if lv == 2:
        d = r.choice([4, 6, 8, 9, 10, 12])
        a, b = r.randint(1, d - 1), r.randint(1, d - 1)
        if r.random() < 0.5:
            if a + b >= d:
                return None
            return fraction(f"{fs(a, d)} + {fs(b, d)} =", f"{a}/{d} + {b}/{d}", 2)
        a, b = max(a, b), min(a, b)
        if a == b:
            return None
        return fraction(f"{fs(a, d)} - {fs(b, d)} =", f"{a}/{d} - {b}/{d}", 2)
    if lv == 3:
        d1 = r.choice([2, 3, 4, 5])
        d2 = d1 * r.choice([2, 3])
        x, y = proper(r, [d1]), proper(r, [d2])
    elif lv == 4:
        d1, d2 = r.sample([3, 4, 5, 6, 7, 8, 9, 10], 2)
        if d1 % d2 == 0 or d2 % d1 == 0 or lcm(d1, d2) > 30:
            return None
        x, y = proper(r, [d1]), proper(r, [d2])
        if x is not None and r.random() < 0.4:
            x += r.randint(1, 3)
    else:
        d1, d2 = r.sample([3, 4, 5, 6, 8, 9, 10, 12], 2)
        if lcm(d1, d2) > 40:
            return None
        x, y = proper(r, [d1]), proper(r, [d2])
        if x is None or y is None:
            return None
        x += r.randint(2, 5)
        y += r.randint(1, 2)
    if x is None or y is None or x == y:
        return None
    marks = 2 if lv < 5 else 3

    def term(v):
        whole, part = divmod(v.numerator, v.denominator)
        return (f"{whole} + " if whole else "") + f"{part}/{v.denominator}"

    if r.random() < 0.5:
        return fraction(f"{fs(x)} + {fs(y)} =", f"{term(x)} + {term(y)}", marks)
    x, y = max(x, y), min(x, y)
    if x - y == int(x - y):
        return None
    return fraction(f"{fs(x)} - {fs(y)} =", f"{term(x)} - ({term(y)})", marks)


def fr_multiply(p, lv):
    r = p.rng
    x = proper(r, [3, 4, 5, 6, 8, 9, 10])
    if x is None:
        return None
    if lv == 4:
        n = r.randint(2, 9)
        if (x * n).denominator == 1:
            return None
        return fraction(f"{fs(x)} × {n} =", f"{x.numerator}/{x.denominator} * {n}", 2)
    if r.random() < 0.5:
        y = proper(r, [2, 3, 4, 5, 6, 7, 8])
        if y is None:
            return None
        return fraction(f"{fs(x)} × {fs(y)} =",
                        f"{x.numerator}/{x.denominator} * {y.numerator}/{y.denominator}", 2)
    n = r.randint(2, 6)
    return fraction(f"{fs(x)} ÷ {n} =", f"{x.numerator}/{x.denominator} / {n}", 2)


def fr_from_decimal(p, lv):
    r = p.rng
    pool = {3: [Fraction(n, 10) for n in (1, 3, 7, 9, 2, 4, 6, 8)] + [Fraction(1, 4), Fraction(3, 4)],
            4: [Fraction(n, 20) for n in (1, 3, 7, 9, 11)] + [Fraction(n, 25) for n in (2, 3, 6)]
            + [Fraction(1, 8), Fraction(3, 8)],
            5: [w + f for w in (1, 2, 3) for f in (Fraction(3, 8), Fraction(5, 8), Fraction(1, 25),
                                                   Fraction(7, 20), Fraction(3, 40))]}[lv]
    value = r.choice(pool)
    if value > 1:
        return fraction(f"Write {dec(value)} as a mixed number in its simplest form.", dec(value), 2)
    return fraction(f"Write {dec(value)} as a fraction in its simplest form.", dec(value),
                    1 if lv == 3 else 2)


def fr_of_amount(p, lv):
    r = p.rng
    if lv == 1:
        d = r.choice([2, 3, 4, 5, 10])
        n = d * r.randint(2, 10)
        return num(f"What is {fs(1, d)} of {n}?", f"1/{d} * {n}", 1)
    if lv == 2:
        x = proper(r, [3, 4, 5, 6, 8, 10])
        if x is None or x.numerator == 1:
            return None
        n = x.denominator * r.randint(2, 12)
        return num(f"What is {fs(x)} of {n}?", f"{x.numerator}/{x.denominator} * {n}", 2)
    if lv == 3:
        x = proper(r, [3, 4, 5, 6, 8, 10])
        if x is None:
            return None
        a, b = x.numerator, x.denominator
        kind = r.randrange(4)
        if kind == 0:
            metres = r.randint(1, 5)
            if (metres * 100 * a) % b:
                return None
            return num(f"What is {fs(x)} of {metres} m in centimetres?", f"{a}/{b} * {metres} * 100",
                       2, "cm")
        if kind == 1:
            if 60 % b:
                return None
            return num(f"What is {fs(x)} of an hour in minutes?", f"{a}/{b} * 60", 2, "minutes")
        if kind == 2:
            if 1000 % b:
                return None
            return num(f"What is {fs(x)} of 1 kg in grams?", f"{a}/{b} * 1000", 2, "g")
        total = b * r.randint(2, 15)
        return num(f"What is {fs(x)} of £{total}?", f"{a}/{b} * {total}", 2, "£")
    if lv == 4:
        x = proper(r, [7, 8, 9, 11, 12, 15, 20])
        if x is None:
            return None
        n = x.denominator * r.randint(8, 40)
        return num(f"What is {fs(x)} of {g(n)}?", f"{x.numerator}/{x.denominator} * {n}", 2)
    x = proper(r, [3, 4, 5, 6, 7, 8, 9])
    if x is None or x.numerator == 1:
        return None
    whole = x.denominator * r.randint(5, 15)
    part = x * whole
    if r.random() < 0.6:
        return num(f"{fs(x)} of a number is {part}. What is the number?",
                   f"{part} / {x.numerator} * {x.denominator}", 2)
    y = proper(r, [2, 3, 4, 5])
    if y is None or (x * y * whole).denominator != 1 or (y * whole).denominator != 1:
        return None
    return num(f"What is {fs(x)} of {fs(y)} of {whole}?",
               f"{x.numerator}/{x.denominator} * {y.numerator}/{y.denominator} * {whole}", 2)


def fr_percent(p, lv):
    r = p.rng
    kind = r.randrange(3)
    if lv == 4:
        if kind == 0:
            pc = r.choice([10, 20, 25, 50, 75])
            n = r.randint(2, 30) * (100 // math.gcd(pc, 100))
            return num(f"What is {pc}% of {n}?", f"{pc} / 100 * {n}", 2)
        if kind == 1:
            x = proper(r, [2, 4, 5, 10, 20, 25])
            if x is None:
                return None
            return num(f"Write {fs(x)} as a percentage.", f"{x.numerator} / {x.denominator} * 100",
                       1, "%")
        value = Fraction(r.randint(1, 99), 100)
        return num(f"Write {dec(value)} as a percentage.", f"{dec(value)} * 100", 1, "%")
    if kind == 0:
        pc = r.choice([15, 35, 45, 55, 65, 85])
        n = r.randint(2, 30) * 20
        if n % 100 == 0:
            return None
        return num(f"What is {pc}% of {n}?", f"{pc} / 100 * {n}", 2)
    if kind == 1:
        whole = r.choice([20, 25, 40, 50, 80])
        part = r.randint(1, whole - 1)
        if (Fraction(part, whole) * 100).denominator != 1:
            return None
        return num(f"What percentage of {whole} is {part}?", f"{part} / {whole} * 100", 2, "%")
    cost = r.randint(4, 30) * 4
    pc = r.choice([10, 20, 25, 50])
    thing = r.choice(["coat", "bike", "game", "tent", "lamp"])
    return num(f"A {thing} costs £{cost}. In a sale its price is cut by {pc}%. What is the sale "
               f"price?", f"{cost} - {pc} / 100 * {cost}", 3, "£")


def fr_story(p, lv):
    r = p.rng
    name = r.choice(NAMES)
    if lv == 1:
        d = r.choice([2, 3, 4, 5, 10])
        n = d * r.randint(2, 8)
        kind = r.randrange(6)
        if kind == 0:
            return num(f"{name} has {n} stickers and gives {fs(1, d)} of them to a friend. How "
                       f"many stickers does {HE[name]} give away?", f"1/{d} * {n}", 1)
        if kind == 1:
            n = d * r.randint(20 // d + 1, 32 // d)
            return num(f"There are {n} children in a class. {fs(1, d)} of them have a dog. How "
                       f"many children have a dog?", f"1/{d} * {n}", 1)
        if kind == 2:
            return num(f"A bowl holds {n} apples. {fs(1, d)} of them are red. How many apples are "
                       f"red?", f"1/{d} * {n}", 1)
        if kind == 3:
            return num(f"A ribbon is {n} cm long. {name} cuts off {fs(1, d)} of it. How long is the "
                       f"piece {HE[name]} cuts off?", f"1/{d} * {n}", 1, "cm")
        if kind == 4:
            return num(f"A farmer has {n} cows. {fs(1, d)} of them are brown. How many brown cows "
                       f"does the farmer have?", f"1/{d} * {n}", 1)
        return num(f"There are {n} sweets in a jar. {name} takes {fs(1, d)} of them. How many sweets "
                   f"does {HE[name]} take?", f"1/{d} * {n}", 1)
    his = "his" if HE[name] == "he" else "her"
    if lv in (2, 3):
        x = proper(r, [3, 4, 5, 6, 8, 10])
        if x is None or x.numerator == 1:
            return None
        a, b = x.numerator, x.denominator
        n = b * r.randint(2, 8)
        # A class holds 20 to 32 pupils.
        pupils = b * r.randint(20 // b + 1, 32 // b)
        f = f"{a}/{b} * {n}"
        g_class = f"{a}/{b} * {pupils}"
        stories = {2: [
            (f"There are {pupils} pupils in a class. {fs(x)} of them walk to school. How many pupils "
             f"walk to school?", g_class, None),
            (f"A box holds {n} eggs. {fs(x)} of them are brown. How many brown eggs are there?", f, None),
            (f"A ribbon is {n} cm long. {name} uses {fs(x)} of it. How much ribbon does {HE[name]} "
             f"use?", f, "cm"),
            (f"{name} has £{n}. {HE[name].capitalize()} spends {fs(x)} of it on a game. How much does "
             f"the game cost?", f, "£"),
            (f"A garden has {n} plants. {fs(x)} of them have flowers. How many plants have flowers?",
             f, None)],
            3: [
            (f"A bag holds {n} sweets. {name} eats {fs(x)} of them. How many sweets are left?",
             f"{n} - {f}", None),
            (f"{name} has £{n} and spends {fs(x)} of it. How much money does {HE[name]} have left?",
             f"{n} - {f}", "£"),
            (f"A film lasts {n} minutes. {name} has watched {fs(x)} of it. How long is left?",
             f"{n} - {f}", "minutes"),
            (f"There are {pupils} pupils in a class and {fs(x)} of them are girls. How many boys are "
             f"there?", f"{pupils} - {g_class}", None),
            (f"A tank holds {n} litres of water when it is full. It is {fs(x)} full. How much more "
             f"water will fill it?", f"{n} - {f}", "litres")]}[lv]
        question, expr, unit = r.choice(stories)
        return num(question, expr, 2, unit)
    if lv == 4:
        first, second = r.choice([((1, 4), (3, 8)), ((1, 2), (1, 4)), ((3, 8), (1, 4)),
                                  ((1, 5), (1, 2)), ((3, 10), (2, 5)), ((1, 3), (1, 4)),
                                  ((1, 6), (1, 3)), ((2, 9), (1, 3)), ((1, 8), (1, 2))])
        step = lcm(first[1], second[1])
        x, y = fs(*first), fs(*second)
        # Each story's whole in a believable range: a book of 120 to 400 pages.
        stories = [
            ("A book has {n} pages. {name} reads {x} of the book on Monday and {y} of it on Tuesday. "
             "How many pages are left to read?", None, (120, 400)),
            ("A farmer has {n} sheep. {x} of them are black and {y} are brown. The rest are white. "
             "How many sheep are white?", None, (40, 240)),
            ("In a school of {n} pupils, {x} walk to school and {y} come by car. The rest come by "
             "bus. How many pupils come by bus?", None, (150, 600)),
            ("{name} has £{n}. {he} spends {x} of it on a coat and {y} of it on shoes. How much "
             "money is left?", "£", (40, 240)),
            ("A path is {n} m long. {x} of it is paved on Monday and {y} of it on Tuesday. How much "
             "of the path is still to pave?", "m", (40, 300))]
        story, unit, (low, high) = r.choice(stories)
        n = step * r.randint(-(-low // step), high // step)
        expr = f"{n} - {first[0]}/{first[1]} * {n} - {second[0]}/{second[1]} * {n}"
        return num(story.format(n=n, name=name, he=HE[name].capitalize(), x=x, y=y), expr, 3, unit)
    first, then = r.choice([((1, 4), (1, 3)), ((1, 3), (1, 4)), ((2, 5), (1, 2)), ((1, 2), (1, 3)),
                            ((3, 8), (2, 5)), ((1, 5), (1, 4)), ((1, 6), (2, 5)), ((2, 7), (3, 5))])
    total = first[1] * then[1] * r.randint(2, 8)
    spent = Fraction(*first) * total
    rest = total - spent
    left = rest - Fraction(*then) * rest
    x, y = fs(*first), fs(*then)
    kind = r.randrange(4)
    if kind == 0:
        return num(f"{name} had £{total}. {HE[name].capitalize()} spent {x} of it on a book and then "
                   f"{y} of what was left on lunch. How much money was left?",
                   f"{total} - {first[0]}/{first[1]} * {total} - {then[0]}/{then[1]} * "
                   f"({total} - {first[0]}/{first[1]} * {total})", 3, "£")
    if kind == 1:
        return num(f"{name} spent {x} of {his} money on a book and then {y} of what was left on "
                   f"lunch. {HE[name].capitalize()} had £{left} left. How much money did {HE[name]} "
                   f"have at the start?",
                   f"{left} / (1 - {then[0]}/{then[1]}) / (1 - {first[0]}/{first[1]})", 3, "£")
    if kind == 2:
        return num(f"A jar holds {total} sweets. {x} of them are eaten on Monday and {y} of the rest "
                   f"on Tuesday. How many sweets are left?",
                   f"{total} - {first[0]}/{first[1]} * {total} - {then[0]}/{then[1]} * "
                   f"({total} - {first[0]}/{first[1]} * {total})", 3)
    girls = r.choice([(3, 5), (4, 7), (5, 9), (3, 4), (5, 8)])
    more = r.randint(2, 8)
    pupils = more * girls[1] // (2 * girls[0] - girls[1])
    if more * girls[1] % (2 * girls[0] - girls[1]) or pupils % girls[1]:
        return None
    return num(f"{fs(*girls)} of the pupils in a club are girls. There are {more} more girls than "
               f"boys. How many pupils are in the club?",
               f"{more} / ({girls[0]}/{girls[1]} - (1 - {girls[0]}/{girls[1]}))", 3)


# ---------------------------------------------------------------- measurement

# (unit, its name, smaller unit, its name, how many smaller in one)
UNITS = {"length": [("m", "metres", "cm", "centimetres", 100), ("cm", "centimetres", "mm", "millimetres", 10),
                    ("km", "kilometres", "m", "metres", 1000)],
         "mass": [("kg", "kilograms", "g", "grams", 1000)],
         "capacity": [("l", "litres", "ml", "millilitres", 1000)]}


def quantity(value, unit):
    """3 kg, 2.5 l written out; litres spelt as a word, as pupils read them."""
    return f"{g(value)} {'litres' if unit == 'l' and value != 1 else 'litre' if unit == 'l' else unit}"


def convert(p, lv, family):
    r = p.rng
    rows = UNITS[family]
    if lv >= 4 and family == "length":
        # Centimetres and millimetres are level 1 to 3 work.
        rows = [row for row in rows if row[2] != "mm"]
    big, big_name, small, small_name, factor = r.choice(rows)
    down = r.random() < (0.8 if lv == 1 else 0.5)
    small_shown = "ml" if small == "ml" else small
    big_shown = "litres" if big == "l" else big
    if lv == 1:
        if not down:
            value = Fraction(r.randint(2, 9) * factor)
            return num(f"Write {quantity(value, small)} in {big_name}.", f"{value} / {factor}", 1,
                       big_shown)
        value = Fraction(r.randint(2, 9 if factor > 10 else 20))
        return num(f"Write {quantity(value, big)} in {small_name}.", f"{value} * {factor}", 1,
                   small_shown)
    if lv == 2:
        if down:
            value = Fraction(r.randint(3, 19), 2)
            if value.denominator == 1:
                return None
            return num(f"Write {quantity(value, big)} in {small_name}.", f"{dec(value)} * {factor}",
                       1, small_shown)
        value = Fraction(r.randint(2, 20) * factor)
        return num(f"Write {quantity(value, small)} in {big_name}.", f"{value} / {factor}", 1,
                   big_shown)
    if lv == 3:
        if down:
            value = random_decimal(r, 1, 9, 1 if factor == 10 else 2)
            return num(f"Write {quantity(value, big)} in {small_name}.", f"{dec(value)} * {factor}",
                       2, small_shown)
        value = Fraction(r.randint(11, 99) * (factor // 10 if factor > 10 else 1))
        if (value / factor).denominator == 1:
            return None
        return num(f"Write {quantity(value, small)} in {big_name}, as a decimal.",
                   f"{value} / {factor}", 2, big_shown)
    if lv == 4:
        if down:
            whole = r.randint(1, 9)
            part = r.randint(5, factor - 1) if factor > 10 else r.randint(1, 9)
            if factor == 1000 and r.random() < 0.4:
                part = r.randint(5, 95)
            return num(f"Write {quantity(whole, big)} {g(part)} {small} in {small_name}.",
                       f"{whole} * {factor} + {part}", 2, small_shown)
        value = Fraction(r.randint(1, 999) if factor == 1000 else r.randint(1, 99))
        if (value / factor).denominator == 1 or value % 10 == 0:
            return None
        return num(f"Write {quantity(value, small)} in {big_name}, as a decimal.",
                   f"{value} / {factor}", 2, big_shown)
    kind = r.randrange(3)
    if kind == 0 and family == "length":
        value = Fraction(r.randint(11, 999))
        if value % 10 == 0:
            return None
        return num(f"Write {g(value)} mm in metres, as a decimal.", f"{value} / 1000", 2, "m")
    if kind == 1 and family == "length":
        value = Fraction(r.randint(12, 99) * 1000 + r.choice([0, 500]))
        return num(f"Write {g(value)} cm in kilometres, as a decimal.", f"{value} / 100000", 2, "km")
    if factor != 1000:
        big, big_name, small, small_name, factor = UNITS["length"][2]
    if kind == 2:
        value = Fraction(r.randint(1, 9) * 1000 + r.randint(1, 99))
        return num(f"Write {quantity(value, small)} in {big_name}, as a decimal.",
                   f"{value} / 1000", 2, "litres" if big == "l" else big)
    value = random_decimal(r, 0, 9, 3)
    return num(f"Write {quantity(value, big)} in {small_name}.", f"{dec(value)} * {factor}", 2,
               small)


def ms_length(p, lv):
    return convert(p, lv, "length")


def ms_mass(p, lv):
    return convert(p, lv, "mass")


def ms_capacity(p, lv):
    return convert(p, lv, "capacity")


def ms_miles(p, lv):
    r = p.rng
    k = r.randint(2, 15)
    if r.random() < 0.5:
        return num(f"5 miles is about 8 km. About how far is {5 * k} miles in kilometres?",
                   f"{5 * k} / 5 * 8", 2, "km")
    return num(f"5 miles is about 8 km. About how far is {8 * k} km in miles?", f"{8 * k} / 8 * 5",
               2, "miles")


def ms_length_story(p, lv):
    r = p.rng
    name = r.choice(NAMES)
    kind = r.randrange(3)
    if lv == 1:
        whole = r.randint(30, 99)
        cut = r.randint(11, whole - 10)
        return num(f"A ribbon is {whole} cm long. {name} cuts off {cut} cm. How long is the ribbon "
                   f"now?", f"{whole} - {cut}", 1, "cm")
    if lv == 2:
        if kind == 0:
            metres, piece = r.randint(1, 4), r.choice([10, 20, 25, 50])
            return num(f"A ribbon {metres} m long is cut into pieces {piece} cm long. How many "
                       f"pieces are there?", f"{metres} * 100 / {piece}", 2)
        a, b = r.randint(105, 150), r.randint(3, 12)
        return num(f"{name} is {a} cm tall. {HE[name].capitalize()} grows {b} cm. How tall is "
                   f"{HE[name]} now?", f"{a} + {b}", 1, "cm")
    if lv == 3:
        if kind == 0:
            km = random_decimal(r, 1, 3, 1)
            return num(f"{name} walks {dec(km)} km to the park and back again the same way. How "
                       f"far is that altogether in metres?", f"{dec(km)} * 1000 * 2", 2, "m")
        length, used = r.randint(3, 9), r.randint(25, 95)
        return num(f"A plank is {length} m long. A piece {used} cm long is cut off. How long is "
                   f"the rest of the plank in centimetres?", f"{length} * 100 - {used}", 2, "cm")
    if lv == 4:
        laps, track = r.randint(3, 12), r.choice([250, 400, 300])
        if kind == 0 and laps * track % 1000:
            return num(f"A running track is {track} m long. {name} runs {laps} laps. How far does "
                       f"{HE[name]} run, in kilometres? Give your answer as a decimal.",
                       f"{laps} * {track} / 1000", 2, "km")
        rope = random_decimal(r, 3, 9, 1)
        pieces = r.randint(3, 6)
        piece = r.randint(35, 90)
        if pieces * piece >= rope * 100:
            return None
        return num(f"A rope is {dec(rope)} m long. {pieces} pieces of {piece} cm are cut from it. "
                   f"How much rope is left, in centimetres?", f"{dec(rope)} * 100 - {pieces} * {piece}",
                   3, "cm")
    scale = r.choice([2, 5, 10, 25])
    cm = random_decimal(r, 2, 12, 1)
    if kind == 0:
        return num(f"On a map, 1 cm stands for {scale} km. Two towns are {dec(cm)} cm apart on the "
                   f"map. How far apart are they really?", f"{dec(cm)} * {scale}", 2, "km")
    posts, gap = r.randint(6, 20), random_decimal(r, 1, 4, 1)
    return num(f"A fence has {posts} posts in a straight line, {dec(gap)} m apart. How long is the "
               f"fence from the first post to the last?", f"({posts} - 1) * {dec(gap)}", 3, "m")


def ms_mass_story(p, lv):
    r = p.rng
    if lv <= 2:
        a, b = r.randint(2, 9) * 100, r.randint(1, 9) * 50
        return num(f"A bag of apples weighs {a} g and a bag of pears weighs {b} g. How much do "
                   f"they weigh together?", f"{a} + {b}", 1, "g")
    if lv == 3:
        kg = Fraction(r.randint(2, 5) * 2 + 1, 2)
        used = r.randint(2, 9) * 50
        return num(f"A bag of flour weighs {dec(kg)} kg. A cook uses {used} g. How much flour is "
                   f"left, in grams?", f"{dec(kg)} * 1000 - {used}", 2, "g")
    if lv == 4:
        count, each = r.randint(4, 12), r.randint(120, 480)
        return num(f"A box holds {count} tins. Each tin weighs {each} g and the empty box weighs "
                   f"250 g. How much does the full box weigh, in kilograms? Give your answer as a "
                   f"decimal.", f"({count} * {each} + 250) / 1000", 3, "kg")
    total = random_decimal(r, 2, 6, 1)
    parts = r.randint(3, 8)
    if (total * 1000 / parts).denominator != 1:
        return None
    return num(f"{dec(total)} kg of rice is shared equally into {parts} bags. How much rice is in "
               f"each bag, in grams?", f"{dec(total)} * 1000 / {parts}", 2, "g")


def ms_capacity_story(p, lv):
    r = p.rng
    if lv <= 2:
        jug, glass = r.choice([1, 2]), r.choice([100, 200, 250, 500])
        return num(f"A jug holds {jug} litre{'s' if jug > 1 else ''} of juice. How many {glass} ml "
                   f"glasses can be filled from it?", f"{jug} * 1000 / {glass}", 2)
    if lv == 3:
        glass = r.choice([200, 250])
        count = r.randint(5, 12)
        litres = Fraction(glass * count, 1000)
        if litres.denominator == 1:
            return None
        return num(f"A jug holds {dec(litres)} litres of juice. How many {glass} ml glasses can be "
                   f"filled from it?", f"{dec(litres)} * 1000 / {glass}", 2)
    if lv == 4:
        litres = Fraction(r.randint(4, 10), 2)
        glass, count = r.choice([150, 200, 250, 300]), r.randint(3, 6)
        if glass * count >= litres * 1000:
            return None
        return num(f"A bottle holds {dec(litres)} litres of water. {count} glasses of {glass} ml are "
                   f"poured from it. How much water is left in the bottle?",
                   f"{dec(litres)} * 1000 - {count} * {glass}", 3, "ml")
    dose, times, days = r.choice([5, 10, 15]), r.randint(2, 4), r.randint(5, 14)
    bottle = r.choice([200, 250, 300])
    if dose * times * days >= bottle:
        return None
    return num(f"A bottle holds {bottle} ml of medicine. A dose is {dose} ml, taken {times} times a "
               f"day for {days} days. How much medicine is left at the end?",
               f"{bottle} - {dose} * {times} * {days}", 3, "ml")


UNIT_CHOICES = [
    ("the mass of an apple", "grams", "kilograms", "grams"),
    ("the mass of a bicycle", "grams", "kilograms", "kilograms"),
    ("the water in a bath", "millilitres", "litres", "litres"),
    ("the medicine on a teaspoon", "millilitres", "litres", "millilitres"),
    ("the length of a pencil", "centimetres", "kilometres", "centimetres"),
    ("the distance between two towns", "metres", "kilometres", "kilometres"),
    ("the mass of a sack of potatoes", "grams", "kilograms", "kilograms"),
    ("the water in a paddling pool", "millilitres", "litres", "litres"),
    ("the thickness of a coin", "millimetres", "metres", "millimetres"),
    ("the mass of a letter in an envelope", "grams", "kilograms", "grams"),
    ("the height of a door", "metres", "kilometres", "metres"),
    ("the juice in a small glass", "millilitres", "litres", "millilitres"),
]


def ms_unit_choice(p, lv):
    what, first, second, answer = p.rng.choice(UNIT_CHOICES)
    return word(f"Which unit would you use to measure {what}: {first} or {second}?", answer, 1)


def ms_time_convert(p, lv):
    r = p.rng
    kind = r.randrange(4)
    if lv == 1:
        if kind == 0:
            h = r.randint(2, 5)
            return num(f"How many minutes are there in {h} hours?", f"{h} * 60", 1, "minutes")
        if kind == 1:
            w = r.randint(2, 10)
            return num(f"How many days are there in {w} weeks?", f"{w} * 7", 1, "days")
        if kind == 2:
            m = r.randint(2, 5)
            return num(f"How many seconds are there in {m} minutes?", f"{m} * 60", 1, "seconds")
        y = r.randint(2, 6)
        return num(f"How many months are there in {y} years?", f"{y} * 12", 1, "months")
    if lv == 2:
        if kind == 0:
            h = r.randint(1, 5)
            return num(f"How many minutes are there in {h} and a half hours?", f"{h} * 60 + 30", 1,
                       "minutes")
        if kind == 1:
            d = r.randint(2, 5)
            return num(f"How many hours are there in {d} days?", f"{d} * 24", 2, "hours")
        if kind == 2:
            q = r.choice([1, 3])
            return num(f"How many minutes are there in {'a quarter' if q == 1 else 'three quarters'} "
                       f"of an hour?", f"{q} * 15", 1, "minutes")
        m = r.randint(6, 10)
        return num(f"How many seconds are there in {m} minutes?", f"{m} * 60", 1, "seconds")
    if lv == 3:
        if kind < 2:
            h, m = r.randint(1, 4), r.randint(5, 55)
            return num(f"How many minutes are there in {h} hour{'s' if h > 1 else ''} {m} minutes?",
                       f"{h} * 60 + {m}", 2, "minutes")
        m, s = r.randint(2, 9), r.randint(5, 55)
        return num(f"How many seconds are there in {m} minutes {s} seconds?", f"{m} * 60 + {s}", 2,
                   "seconds")
    if lv == 4:
        if kind == 0:
            d = r.randint(2, 5)
            return num(f"How many minutes are there in {d} days?", f"{d} * 24 * 60", 2, "minutes")
        if kind == 1:
            w = r.randint(2, 6)
            return num(f"How many hours are there in {w} weeks?", f"{w} * 7 * 24", 2, "hours")
        minutes = r.randint(70, 400)
        if minutes % 60 == 0:
            return None
        return num(f"How many whole hours are there in {minutes} minutes?",
                   f"({minutes} - {minutes % 60}) / 60", 2, "hours")
    kind = r.randrange(6)
    if kind == 0:
        h = r.randint(2, 5)
        return num(f"How many seconds are there in {h} hours?", f"{h} * 60 * 60", 2, "seconds")
    if kind == 1:
        month, days = r.choice([("January", 31), ("April", 30), ("June", 30), ("October", 31)])
        return num(f"How many hours are there in the month of {month}?", f"{days} * 24", 2, "hours")
    if kind == 2:
        w = r.choice([1, 2, 3])
        return num(f"How many minutes are there in {w} week{'s' if w > 1 else ''}?",
                   f"{w} * 7 * 24 * 60", 2, "minutes")
    if kind == 3:
        speed = r.choice([40, 48, 60, 64, 72, 80, 90])
        h, m = r.randint(1, 3), r.choice([15, 30, 45])
        return num(f"A car travels at {speed} km per hour. How far does it travel in {h} "
                   f"hour{'s' if h > 1 else ''} {m} minutes?", f"{speed} * ({h} + {m} / 60)", 3, "km")
    if kind == 4:
        speed = r.choice([40, 48, 60, 80])
        minutes = r.choice([45, 75, 90, 105, 150])
        return num(f"A train travels at {speed} km per hour. How long does it take to travel "
                   f"{g(Fraction(speed * minutes, 60))} km? Give your answer in minutes.",
                   f"{dec(Fraction(speed * minutes, 60))} / {speed} * 60", 3, "minutes")
    gain, days = r.randint(2, 6), r.randint(10, 30)
    return num(f"A clock gains {gain} minutes every day. How much time does it gain in {days} days?",
               f"{gain} * {days}", 2, "minutes")


def clock(minutes):
    minutes %= 24 * 60
    return f"{minutes // 60:02d}:{minutes % 60:02d}"


EVENTS = [("A film", 80, 150), ("A football match", 90, 115), ("A swimming lesson", 30, 60),
          ("A school play", 45, 100), ("A train journey", 20, 200), ("A concert", 60, 150),
          ("A cooking class", 40, 120), ("A bus tour", 50, 170)]


def ms_duration(p, lv):
    r = p.rng
    event, shortest, longest = r.choice(EVENTS)
    if lv == 1:
        start = r.randint(8, 15) * 60 + r.choice([0, 15, 30])
        length = r.choice([15, 30, 45])
        return num(f"{event} starts at {clock(start)} and ends at {clock(start + length)}. How long "
                   f"does it last?", f"{length}", 1, "minutes")
    if lv == 2:
        start = r.randint(8 * 12, 17 * 12) * 5
        length = r.randint(3, 11) * 5
        if start % 60 + length < 60:
            return None
        return num(f"{event} starts at {clock(start)} and ends at {clock(start + length)}. How many "
                   f"minutes does it last?", f"{(start + length) // 60} * 60 + "
                   f"{(start + length) % 60} - ({start // 60} * 60 + {start % 60})", 2, "minutes")
    if lv <= 4:
        start = r.randint(8 * 12, 18 * 12) * 5 + (r.randint(1, 4) if lv == 4 else 0)
        end = start + r.randint(shortest // 5, longest // 5) * 5 + (r.randint(1, 4) if lv == 4 else 0)
        h1, m1, h2, m2 = start // 60, start % 60, end // 60, end % 60
        return num(f"{event} starts at {clock(start)} and ends at {clock(end)}. How many minutes does "
                   f"it last?", f"{h2} * 60 + {m2} - ({h1} * 60 + {m1})", 2, "minutes")
    start = r.randint(21 * 60, 23 * 60 + 50)
    end = start + r.randint(50, 300)
    if end < 24 * 60:
        return None
    return num(f"A night train leaves at {clock(start)} and arrives at {clock(end)} the next "
               f"morning. How many minutes does the journey take?",
               f"24 * 60 - {start} + {end - 24 * 60}", 3, "minutes")


def rectangle_lead(p, lv, room):
    if lv == 4:
        return lshape_lead(p, room)
    if lv == 5:
        return area_shape_lead(p, room)
    r = p.rng
    letters = p.letters("shape", 1)
    if letters is None:
        return []
    letter = letters[0]
    unit, name = r.choice([("cm", "centimetres"), ("m", "metres")] if lv > 1 else [("cm", "centimetres")])
    top = {1: 9, 2: 15, 3: 25}[lv]
    sizes = [(length, width) for length in range(4, top + 1)
             for width in range(max(2, length // 4 + 1), length)]
    length, width = r.choice(sizes)
    p.figure(rectangle_svg(letter, length, width, unit))
    items = [num(f"What is the perimeter of rectangle {letter}?", f"2 * ({length} + {width})",
                 1 if lv == 1 else 2, unit),
             num(f"What is the area of rectangle {letter}?", f"{length} * {width}",
                 1 if lv == 1 else 2, f"{unit}²")]
    return items[:room]


def lshape_lead(p, room):
    r = p.rng
    letters = p.letters("shape", 1)
    if letters is None:
        return []
    letter = letters[0]
    unit = r.choice(["cm", "m"])
    wide, high = r.randint(9, 16), r.randint(7, 12)
    nw, nh = r.randint(3, wide - 4), r.randint(2, high - 3)
    p.figure(lshape_svg(letter, wide, high, nw, nh, unit))
    items = [num(f"Shape {letter} is made of rectangles. What is its area?",
                 f"{wide} * {high} - {nw} * {nh}", 3, f"{unit}²"),
             num(f"What is the perimeter of shape {letter}?", f"2 * ({wide} + {high})", 2, unit)]
    return items[:room]


def area_shape_lead(p, room):
    r = p.rng
    letters = p.letters("shape", 1)
    if letters is None:
        return []
    letter = letters[0]
    shape = r.choice(["triangle", "parallelogram"])
    unit = r.choice(["cm", "m"])
    base, height = r.randint(6, 16), r.randint(4, 10)
    if shape == "triangle" and base * height % 2:
        return None
    slant = r.randint(2, base - 2) if shape == "triangle" else r.randint(2, 5)
    p.figure(area_shape_svg(letter, shape, base, height, slant, unit))
    if shape == "triangle":
        return [num(f"What is the area of triangle {letter}?", f"{base} * {height} / 2", 3,
                    f"{unit}²")]
    return [num(f"What is the area of parallelogram {letter}?", f"{base} * {height}", 2, f"{unit}²")]


def ms_square(p, lv):
    r = p.rng
    side = r.randint(3, 12) if lv == 2 else r.randint(11, 25)
    kind = r.randrange(3)
    if kind == 0:
        return num(f"A square has sides {side} cm long. What is its area?", f"{side} * {side}",
                   1 if lv == 2 else 2, "cm²")
    if kind == 1:
        return num(f"A square has a perimeter of {4 * side} cm. How long is each side?",
                   f"{4 * side} / 4", 2, "cm")
    return num(f"A square has sides {side} m long. What is its perimeter?", f"4 * {side}", 1, "m")


def ms_missing_side(p, lv):
    r = p.rng
    a, b = (r.randint(3, 12), r.randint(2, 9)) if lv == 3 else (r.randint(11, 25), r.randint(6, 15))
    if a == b:
        return None
    if r.random() < 0.5:
        return num(f"A rectangle has an area of {a * b} cm² and a length of {a} cm. How wide is it?",
                   f"{a * b} / {a}", 2, "cm")
    return num(f"A rectangle has a perimeter of {2 * (a + b)} m and a length of {a} m. How wide is "
               f"it?", f"({2 * (a + b)} - 2 * {a}) / 2", 2 if lv == 3 else 3, "m")


def ms_volume(p, lv):
    r = p.rng
    a, b, c = sorted([r.randint(3, 12), r.randint(2, 9), r.randint(2, 6)], reverse=True)
    if lv == 4:
        return num(f"A box is {a} cm long, {b} cm wide and {c} cm high. What is its volume?",
                   f"{a} * {b} * {c}", 2, "cm³")
    if r.random() < 0.5:
        return num(f"A box is {a} cm long and {b} cm wide. Its volume is {a * b * c} cm³. How high "
                   f"is it?", f"{a * b * c} / ({a} * {b})", 3, "cm")
    edge = r.choice([2, 3, 4, 5])
    a, b, c = (edge * r.randint(2, 6) for _ in range(3))
    return num(f"How many cubes with edges {edge} cm long fit exactly into a box {a} cm by {b} cm "
               f"by {c} cm?", f"({a} / {edge}) * ({b} / {edge}) * ({c} / {edge})", 3)


def ms_rectangle_words(p, lv):
    r = p.rng
    a, b = {1: (r.randint(4, 10), r.randint(2, 6)), 2: (r.randint(6, 15), r.randint(3, 9)),
            3: (r.randint(10, 25), r.randint(5, 15)), 4: (r.randint(15, 60), r.randint(8, 30))}[lv]
    if a <= b:
        return None
    place = r.choice(["garden", "playground", "field", "car park", "pond", "hall floor"])
    if r.random() < 0.5:
        return num(f"A rectangular {place} is {a} m long and {b} m wide. What is its perimeter?",
                   f"2 * ({a} + {b})", 2, "m")
    return num(f"A rectangular {place} is {a} m long and {b} m wide. What is its area?",
               f"{a} * {b}", 2, "m²")


def ms_cost_area(p, lv):
    """Level 5: measures that lead to a cost or a count."""
    r = p.rng
    kind = r.randrange(3)
    if kind == 0:
        a, b = r.randint(3, 8), r.randint(2, 6)
        cost = price(r, 8, 25, 50)
        return num(f"A room is {a} m long and {b} m wide. Carpet costs {pounds(cost)} for each "
                   f"square metre. How much does it cost to carpet the whole floor?",
                   f"{a} * {b} * {dec(cost)}", 3, "£")
    if kind == 1:
        tile = r.choice([20, 25, 50])
        a, b = tile * r.randint(4, 12), tile * r.randint(3, 10)
        return num(f"A wall is {a} cm wide and {b} cm high. How many square tiles with sides "
                   f"{tile} cm long are needed to cover it?", f"({a} / {tile}) * ({b} / {tile})", 3)
    a, b = r.randint(12, 30), r.randint(8, 20)
    each = price(r, 2, 9, 50)
    if a <= b:
        return None
    return num(f"A rectangular garden is {a} m long and {b} m wide. Fencing costs {pounds(each)} a "
               f"metre. How much does it cost to fence all the way round the garden?",
               f"2 * ({a} + {b}) * {dec(each)}", 3, "£")


# ---------------------------------------------------------------- geometry and data

POLYGONS = {3: "triangle", 4: "quadrilateral", 5: "pentagon", 6: "hexagon", 7: "heptagon",
            8: "octagon", 9: "nonagon", 10: "decagon", 12: "dodecagon"}


def polygon_lead(p, lv, room):
    r = p.rng
    letters = p.letters("shape", 1)
    if letters is None:
        return []
    letter = letters[0]
    pool = [3, 5, 6] if lv == 1 else [5, 6, 8, 10]
    sides = r.choice([n for n in pool if n not in p.drawn] or pool)
    p.drawn.add(sides)
    p.figure(regular_polygon_svg(letter, sides))
    name = "equilateral triangle" if sides == 3 else POLYGONS[sides]
    items = [word(f"What is the name of shape {letter}?", POLYGONS[sides], 1)]
    if lv == 2 and room > 1:
        items.append(num_read(f"Shape {letter} is a regular {name}. How many lines of symmetry "
                              f"does it have?", sides, 1))
    elif room > 1:
        items.append(num_read(f"How many vertices does shape {letter} have?", sides, 1))
    return items


def gd_polygon_name(p, lv):
    sides = p.rng.choice([3, 4, 5, 6] if lv == 1 else [5, 7, 8, 9, 10])
    if sides in p.drawn:
        return None
    return word(f"What is the name of a polygon with {sides} sides?", POLYGONS[sides], 1)


def gd_polygon_count(p, lv):
    r = p.rng
    sides = r.choice([3, 4, 5, 6, 8])
    if sides in p.drawn:
        return None
    what = r.choice(["sides", "vertices"])
    shape = {4: "rectangle"}.get(sides, POLYGONS[sides])
    return num_read(f"How many {what} does {a_an(shape)} have?", sides, 1)


SHAPE_FACTS = {
    1: [("How many right angles does a rectangle have?", 4),
        ("How many right angles does a square have?", 4),
        ("How many equal sides does a square have?", 4),
        ("How many curved sides does a semicircle have?", 1),
        ("How many straight sides does a semicircle have?", 1)],
    2: [("How many lines of symmetry does a square have?", 4),
        ("How many lines of symmetry does a rectangle that is not a square have?", 2),
        ("How many lines of symmetry does an equilateral triangle have?", 3),
        ("How many lines of symmetry does a regular hexagon have?", 6),
        ("How many lines of symmetry does an isosceles triangle have?", 1),
        ("How many pairs of parallel sides does a parallelogram have?", 2),
        ("How many pairs of parallel sides does a trapezium have?", 1),
        ("How many lines of symmetry does a regular pentagon have?", 5)],
}
SHAPE_WORDS = {
    1: [("What is the name of a 3-D shape with six square faces?", "cube"),
        ("What is the name of a 3-D shape that is perfectly round, like a ball?", "sphere"),
        ("What is the name of a 3-D shape with two circular faces and one curved surface, like a "
         "tin of beans?", "cylinder"),
        ("What is the name of a 3-D shape with one circular face and a curved surface that comes "
         "to a point, like an ice-cream cone?", "cone"),
        ("What is the name of a four-sided shape with four equal sides and four right angles?",
         "square")],
    2: [("What is the name of a triangle with all three sides the same length?", "equilateral"),
        ("What is the name of a triangle with exactly two sides the same length?", "isosceles"),
        ("What is the name of a triangle with no two sides the same length?", "scalene"),
        ("What is the name of a quadrilateral with exactly one pair of parallel sides?", "trapezium"),
        ("What is the name of a quadrilateral with two pairs of equal sides next to each other and "
         "no parallel sides?", "kite")],
}


def gd_shape_fact(p, lv):
    r = p.rng
    if r.random() < 0.5:
        question, answer = r.choice(SHAPE_WORDS[lv])
        return word(question, answer, 1)
    question, answer = r.choice(SHAPE_FACTS[lv])
    return num_read(question, answer, 1)


SHAPE_SIDES = {"triangle": 3, "square": 4, "rectangle": 4, "kite": 4, "pentagon": 5,
               "hexagon": 6, "octagon": 8, "trapezium": 4}


def gd_shape_group(p, lv):
    r = p.rng
    names = r.sample(sorted(SHAPE_SIDES), 5)
    rule, test = r.choice([("have more than four sides", lambda n: n > 4),
                           ("have exactly four sides", lambda n: n == 4),
                           ("have fewer than five vertices", lambda n: n < 5)])
    hits = [name for name in names if test(SHAPE_SIDES[name])]
    if len(hits) not in (2, 3) or len(hits) > p.room:
        return None
    return group(f"Which {COUNTS[len(hits)]} of these shapes {rule}: {', '.join(names)}?",
                 hits, len(hits))


def gd_angle_type(p, lv):
    r = p.rng
    if lv == 1:
        a = r.choice([r.randint(10, 80), r.randint(100, 170)])
        return word(f"Is an angle of {a}° acute or obtuse?", "acute" if a < 90 else "obtuse", 1)
    a = r.choice([r.randint(10, 85), r.randint(95, 175), r.randint(185, 350)])
    name = "acute" if a < 90 else "obtuse" if a < 180 else "reflex"
    return word(f"Is an angle of {a}° acute, obtuse or reflex?", name, 1)


COMPASS = ["north", "east", "south", "west"]


def gd_turns(p, lv):
    r = p.rng
    kind = r.randrange(3)
    if kind == 0:
        start, turns = r.choice(COMPASS), r.randint(1, 3)
        way = r.choice(["clockwise", "anticlockwise"])
        step = turns if way == "clockwise" else -turns
        end = COMPASS[(COMPASS.index(start) + step) % 4]
        return word(f"You face {start} and turn {way} through {turns} right angle"
                    f"{'s' if turns > 1 else ''}. Which way do you face now?", end, 1)
    if kind == 1:
        turn, angles = r.choice([("a half turn", 2), ("a three-quarter turn", 3), ("a whole turn", 4)])
        return num_read(f"How many right angles are there in {turn}?", angles, 1)
    turn, degrees = r.choice([("a quarter turn", 90), ("a half turn", 180),
                              ("a three-quarter turn", 270), ("a whole turn", 360)])
    return num_read(f"How many degrees are there in {turn}?", degrees, 1, "°")


def solid_lead(p, lv, room):
    r = p.rng
    letters = p.letters("shape", 1)
    if letters is None:
        return []
    letter = letters[0]
    pool = {1: ["cube", "cuboid"], 2: ["square-based pyramid", "triangular prism", "cuboid"],
            3: ["tetrahedron", "pentagonal prism", "square-based pyramid", "triangular prism"]}[lv]
    solid = r.choice([s for s in pool if s not in p.drawn] or pool)
    p.drawn.add(solid)
    p.figure(solid_svg(letter, solid))
    counts = SOLID_COUNTS[solid]
    items = [num_read(f"How many {what} does shape {letter} have?", value, 1 if lv < 3 else 2)
             for what, value in zip(["faces", "edges", "vertices"], counts)]
    if lv == 1:
        items = [word(f"What is the name of shape {letter}?", solid, 1), items[0]]
    keep = sorted(r.sample(range(len(items)), min(room, len(items), 2 if lv == 1 else r.choice([2, 3]))))
    return [items[i] for i in keep]


SOLID_PARTS = [
    ("cylinder", "flat faces", 2), ("cone", "flat faces", 1),
    ("square-based pyramid", "triangular faces", 4),
    ("triangular prism", "triangular faces", 2),
    ("triangular prism", "rectangular faces", 3), ("cube", "square faces", 6),
    ("hexagonal prism", "faces", 8), ("pentagonal pyramid", "faces", 6),
    ("hexagonal prism", "edges", 18), ("pentagonal pyramid", "edges", 10),
]


def gd_solid_fact(p, lv):
    r = p.rng
    if lv == 1:
        question, answer = r.choice(SHAPE_WORDS[1][:4])
        return word(question, answer, 1)
    solid, part, answer = r.choice(SOLID_PARTS[:6] if lv == 2 else SOLID_PARTS[6:])
    if solid in p.drawn:
        return None
    return num_read(f"How many {part} does {a_an(solid)} have?", answer, 1 if lv == 2 else 2)


def triangle_angles(r, low=38):
    while True:
        a, b = r.randint(low, 100), r.randint(low, 90)
        if low <= 180 - a - b <= 100:
            return [a, b, 180 - a - b]


def triangle_lead(p, lv, room):
    r = p.rng
    letters = p.letters("triangle", 3)
    if letters is None:
        return []
    name = "".join(letters)
    if lv == 3:
        angles = triangle_angles(r)
        missing = r.randrange(3)
        shown = {i: f"{angles[i]}°" for i in range(3) if i != missing}
        shown[missing] = "?"
        p.figure(triangle_svg(letters, angles, shown))
        known = [angles[i] for i in range(3) if i != missing]
        return [num(f"What is the size of angle {letters[missing]} in triangle {name}?",
                    f"180 - {known[0]} - {known[1]}", 2, "°")]
    if lv == 4:
        apex = r.randrange(40, 101, 2)
        base = (180 - apex) // 2
        angles = [base, base, apex]
        if r.random() < 0.5:
            shown = {2: f"{apex}°", 0: "?"}
            expr = f"(180 - {apex}) / 2"
        else:
            shown = {0: f"{base}°", 2: "?"}
            expr = f"180 - 2 * {base}"
        p.figure(triangle_svg(letters, angles, shown, equal=(0, 1)))
        hidden = letters[[i for i, s in shown.items() if s == "?"][0]]
        return [num(f"Triangle {name} is isosceles: the sides marked with a dash are equal. What is "
                    f"the size of angle {hidden}?", expr, 3, "°")]
    angles = triangle_angles(r, 40)
    if r.random() < 0.5:
        shown = {0: f"{angles[0]}°", 2: f"{angles[2]}°"}
        p.figure(triangle_svg(letters, angles, shown, exterior=(1, "?")))
        return [num(f"The side {letters[0]}{letters[1]} of triangle {name} runs on past "
                    f"{letters[1]}. What is the size of the angle marked with a question mark?",
                    f"{angles[0]} + {angles[2]}", 3, "°")]
    shown = {0: f"{angles[0]}°", 2: "?"}
    p.figure(triangle_svg(letters, angles, shown, exterior=(1, f"{180 - angles[1]}°")))
    return [num(f"The side {letters[0]}{letters[1]} of triangle {name} runs on past {letters[1]}. "
                f"What is the size of angle {letters[2]}?",
                f"{180 - angles[1]} - {angles[0]}", 3, "°")]


def rays_lead(p, lv, room):
    r = p.rng
    kind = r.randrange(2) if lv == 3 else 2
    if kind == 0:
        a = r.randint(30, 150)
        p.figure(rays_svg([0, a, 180], ["?", f"{180 - a}°"], straight=True))
        return [num("The angles lie together on a straight line. What is the size of the angle "
                    "marked with a question mark?", f"180 - {180 - a}", 2, "°")]
    if kind == 1:
        a, b = r.randint(70, 140), r.randint(70, 130)
        c = 360 - a - b
        if c < 60:
            return []
        p.figure(rays_svg([90, 90 + a, 90 + a + b], [f"{a}°", f"{b}°", "?"]))
        return [num("Three angles meet at a point. What is the size of the angle marked with a "
                    "question mark?", f"360 - {a} - {b}", 2, "°")]
    a = r.randint(35, 75)
    ask_opposite = r.random() < 0.5
    p.figure(rays_svg([0, a, 180, 180 + a],
                      [f"{a}°", "?" if not ask_opposite else "", "?" if ask_opposite else "", ""]))
    if ask_opposite:
        return [num("Two straight lines cross. What is the size of the angle marked with a question "
                    "mark?", f"{a}", 2, "°")]
    return [num("Two straight lines cross. What is the size of the angle marked with a question "
                "mark?", f"180 - {a}", 2, "°")]


def gd_angle_sum(p, lv):
    r = p.rng
    kind = r.randrange(4 if lv == 3 else 7)
    if lv == 3:
        if kind == 0:
            a = r.randint(15, 165)
            return num(f"Two angles lie together on a straight line. One of them is {a}°. What is "
                       f"the other angle?", f"180 - {a}", 1, "°")
        if kind == 1:
            a, b = r.randint(60, 150), r.randint(60, 150)
            return num(f"Three angles meet at a point. Two of them are {a}° and {b}°. What is the "
                       f"third angle?", f"360 - {a} - {b}", 2, "°")
        if kind == 2:
            a, b = r.randint(25, 90), r.randint(25, 90)
            return num(f"Two angles of a triangle are {a}° and {b}°. What is the third angle?",
                       f"180 - {a} - {b}", 2, "°")
        a = r.randint(15, 75)
        return num(f"A right-angled triangle has an angle of {a}°. What is the size of its third "
                   f"angle?", f"180 - 90 - {a}", 2, "°")
    if kind == 0:
        a = r.randrange(20, 140, 2)
        return num(f"In an isosceles triangle the angle between the two equal sides is {a}°. What "
                   f"is the size of each of the other two angles?", f"(180 - {a}) / 2", 3, "°")
    if kind == 1:
        a, b, c = r.randint(60, 120), r.randint(60, 120), r.randint(60, 120)
        if 360 - a - b - c < 30:
            return None
        return num(f"Three angles of a quadrilateral are {a}°, {b}° and {c}°. What is the fourth "
                   f"angle?", f"360 - {a} - {b} - {c}", 3, "°")
    if kind == 2:
        a = r.randint(40, 80)
        return num(f"One angle of a parallelogram is {a}°. What is the size of the angle next to "
                   f"it?", f"180 - {a}", 2, "°")
    if kind == 4:
        a = r.randint(35, 80)
        return num(f"In an isosceles triangle each of the two equal angles is {a}°. What is the size "
                   f"of the third angle?", f"180 - 2 * {a}", 2, "°")
    if kind == 5:
        a = r.randint(25, 70)
        return num(f"Two straight lines cross. One of the four angles they make is {a}°. What is the "
                   f"size of the angle next to it?", f"180 - {a}", 2, "°")
    if kind == 6:
        a, b = r.randint(50, 130), r.randint(40, 120)
        if a + b >= 270:
            return None
        return num(f"Four angles meet at a point. One is a right angle and two others are {a}° and "
                   f"{b}°. What is the fourth angle?", f"360 - 90 - {a} - {b}", 3, "°")
    sides, name = r.choice([(5, "pentagon"), (6, "hexagon"), (7, "heptagon"), (8, "octagon")])
    return num(f"What do the interior angles of {a_an(name)} add up to?", f"({sides} - 2) * 180", 2, "°")


REGULAR = {5: "pentagon", 6: "hexagon", 8: "octagon", 9: "nonagon", 10: "decagon", 12: "dodecagon"}


def gd_polygon_reasoning(p, lv):
    """Level 5: angle facts used backwards, and the exterior angle of a triangle."""
    r = p.rng
    kind = r.randrange(3)
    if kind == 0:
        sides = r.randint(5, 12)
        return num(f"The interior angles of a polygon add up to {g((sides - 2) * 180)}°. How many "
                   f"sides does it have?", f"{(sides - 2) * 180} / 180 + 2", 3)
    if kind == 1:
        sides = r.choice([5, 6, 8, 9, 10, 12])
        inner = (sides - 2) * 180 // sides
        return num(f"Each interior angle of a regular polygon is {inner}°. How many sides does it "
                   f"have?", f"360 / (180 - {inner})", 3)
    a, b = r.randint(35, 75), r.randint(35, 75)
    return num(f"An exterior angle of a triangle is {a + b}°. One of the two interior angles opposite "
               f"it is {a}°. What is the other?", f"{a + b} - {a}", 3, "°")


def gd_compass(p, lv):
    """Turns between compass points, in degrees."""
    r = p.rng
    points = ["north", "north-east", "east", "south-east", "south", "south-west", "west", "north-west"]
    start = r.randrange(8)
    eighths = r.choice([1, 3, 5, 6, 7] if lv >= 4 else [2, 4, 6])
    way = r.choice(["clockwise", "anticlockwise"])
    end = (start + (eighths if way == "clockwise" else -eighths)) % 8
    if r.random() < 0.5 and end % 2 == 0:
        # Only the four main directions are asked for by name: they have one spelling.
        return word(f"You face {points[start]} and turn {eighths * 45}° {way}. Which way do you face "
                    f"now?", points[end], 1)
    return num(f"You face {points[start]} and turn {way} until you face {points[end]}. Through how "
               f"many degrees do you turn?", f"{eighths} * 45", 2, "°")


def gd_regular_angles(p, lv):
    r = p.rng
    kind = r.randrange(3)
    sides = r.choice(sorted(REGULAR))
    if kind == 0:
        return num(f"What is the size of each interior angle of a regular {REGULAR[sides]}?",
                   f"({sides} - 2) * 180 / {sides}", 3, "°")
    if kind == 1:
        return num(f"What is the size of each exterior angle of a regular {REGULAR[sides]}?",
                   f"360 / {sides}", 2, "°")
    n = r.choice([15, 18, 20, 24, 30, 36])
    return num(f"Each exterior angle of a regular polygon is {360 // n}°. How many sides does it "
               f"have?", f"360 / {360 // n}", 3)


def gd_clock_angle(p, lv):
    r = p.rng
    hour = r.randint(1, 11)
    half = r.random() < 0.5
    minutes = 30 if half else 0
    hour_hand = hour * 30 + minutes / 2
    minute_hand = minutes * 6
    angle = abs(hour_hand - minute_hand)
    angle = min(angle, 360 - angle)
    if angle == 0 or angle == 180:
        return None
    return num_read(f"What is the smaller angle between the hands of a clock at "
                    f"{hour}:{minutes:02d}?", int(angle),
                    3 if half else 2, "°")


def gd_clock_turn(p, lv):
    minutes = p.rng.choice([5, 10, 15, 20, 25, 35, 40, 45, 50])
    return num(f"Through how many degrees does the minute hand of a clock turn in {minutes} "
               f"minutes?", f"360 * {minutes} / 60", 2, "°")


CHARTS = [
    dict(title="Favourite fruit", x="Fruit", y="Number of pupils",
         labels=["Apple", "Banana", "Orange", "Pear", "Grape", "Mango"],
         count="How many pupils chose {c}?", more="How many more pupils chose {a} than {b}?",
         total="How many pupils chose a fruit altogether?",
         most="Which fruit was chosen by the most pupils?",
         least="Which fruit was chosen by the fewest pupils?",
         share="What fraction of the pupils chose {c}?", lower=True, most_value=500),
    dict(title="Pets owned by Class 6", x="Pet", y="Number of pets",
         labels=["Dogs", "Cats", "Fish", "Rabbits", "Hamsters"],
         count="How many {c} does Class 6 own?",
         more="How many more {a} than {b} does Class 6 own?",
         total="How many pets does Class 6 own altogether?",
         most="Which kind of pet does Class 6 own the most of?",
         least="Which kind of pet does Class 6 own the fewest of?",
         share="What fraction of Class 6's pets are {c}?", lower=True, most_value=20),
    dict(title="Books read in a month", x="Name", y="Number of books",
         labels=["Ava", "Ben", "Chloe", "Dev", "Ella"],
         count="How many books did {c} read?", more="How many more books did {a} read than {b}?",
         total="How many books did the five friends read altogether?",
         most="Who read the most books?", least="Who read the fewest books?",
         mean="What is the mean number of books read by the five friends?", lower=False,
         most_value=30),
    dict(title="Colours of cars in a car park", x="Colour", y="Number of cars",
         labels=["Red", "Blue", "Black", "White", "Silver"],
         count="How many {c} cars were in the car park?",
         more="How many more {a} cars than {b} cars were there?",
         total="How many cars were in the car park altogether?",
         most="Which colour of car was the most common?",
         least="Which colour of car was the least common?",
         share="What fraction of the cars were {c}?", lower=True, most_value=500),
    dict(title="Tickets sold for the school fair", x="Day", y="Number of tickets",
         labels=["Mon", "Tue", "Wed", "Thu", "Fri"],
         count="How many tickets were sold on {c}?",
         more="How many more tickets were sold on {a} than on {b}?",
         total="How many tickets were sold in the five days altogether?",
         most="On which day were the most tickets sold? Write the day as it is shown on the chart.",
         least="On which day were the fewest tickets sold? Write the day as it is shown on the chart.",
         mean="What is the mean number of tickets sold a day?", lower=False, most_value=500),
    dict(title="Visitors to a museum", x="Day", y="Number of visitors",
         labels=["Mon", "Tue", "Wed", "Thu", "Fri"],
         count="How many people visited the museum on {c}?",
         more="How many more people visited on {a} than on {b}?",
         total="How many people visited the museum in the five days altogether?",
         most="On which day did the most people visit? Write the day as it is shown on the chart.",
         least="On which day did the fewest people visit? Write the day as it is shown on the chart.",
         mean="What is the mean number of visitors a day?", lower=False, most_value=500),
    dict(title="Goals scored by a team", x="Player", y="Number of goals",
         labels=["Finn", "Gita", "Hugo", "Ivy", "Jay"],
         count="How many goals did {c} score?", more="How many more goals did {a} score than {b}?",
         total="How many goals did the five players score altogether?",
         most="Who scored the most goals?", least="Who scored the fewest goals?",
         mean="What is the mean number of goals scored by the five players?", lower=False,
         most_value=20),
]
DAYS = {"Mon": "Monday", "Tue": "Tuesday", "Wed": "Wednesday", "Thu": "Thursday", "Fri": "Friday"}
CHART_STEPS = {1: [1], 2: [2], 3: [2, 5], 4: [10, 20], 5: [20, 50]}


def chart_lead(p, lv, room):
    r = p.rng
    # Charts named by words come first; days and means wait for level 3.
    most = {1: 9, 2: 9, 3: 9, 4: 10, 5: 8}[lv]
    step = r.choice(CHART_STEPS[lv])
    # A chart's counts stay believable: a month's books, not a school's fruit.
    free = [i for i, chart in enumerate(CHARTS)
            if ("chart", i) not in p.drawn and (lv >= 3 or chart["lower"])
            and step * most <= chart["most_value"]]
    if not free:
        return []
    index = r.choice(free)
    p.drawn.add(("chart", index))
    chart = CHARTS[index]
    labels = chart["labels"][:]
    if len(labels) > 5:
        labels = r.sample(labels, 5)
    values = [step * v for v in r.sample(range(1, most + 1), len(labels))]
    if lv >= 4:
        # Some bars end half-way between grid lines.
        values = [v + (step // 2 if r.random() < 0.4 else 0) for v in values]
    p.figure(bar_chart_svg(chart["title"], chart["x"], chart["y"], labels, values, step))

    def shown(label):
        return DAYS.get(label) or (label.lower() if chart["lower"] else label)

    order = sorted(range(len(values)), key=lambda i: values[i])
    total = sum(values)
    pool = []
    count_marks = 1 if lv < 4 else 2
    for i in r.sample(range(len(labels)), 2 if lv >= 3 else len(labels)):
        pool.append(num_read(chart["count"].format(c=shown(labels[i])), values[i], count_marks))
    hi, lo = r.sample(range(len(labels)), 2)
    if values[hi] < values[lo]:
        hi, lo = lo, hi
    pool.append(num(chart["more"].format(a=shown(labels[hi]), b=shown(labels[lo])),
                    f"{values[hi]} - {values[lo]}", 1 if lv < 3 else 2))
    if lv <= 2:
        pool.append(word(chart["most"], labels[order[-1]].lower(), 1))
        pool.append(word(chart["least"], labels[order[0]].lower(), 1))
    if lv >= 2:
        pool.append(num(chart["total"], " + ".join(map(str, values)), 2))
    if lv >= 3 and "mean" in chart and (Fraction(total, len(values)) * 10).denominator == 1:
        mean = Fraction(total, len(values))
        question = chart["mean"] + (" Give your answer as a decimal." if mean.denominator != 1 else "")
        pool.append(num(question, f"({' + '.join(map(str, values))}) / {len(values)}", 3))
    if lv >= 4 and "share" in chart:
        i = r.randrange(len(labels))
        if math.gcd(values[i], total) > 1 or r.random() < 0.5:
            pool.append(fraction(chart["share"].format(c=shown(labels[i])) + " Give it in its "
                                 "simplest form.", f"{values[i]}/{total}", 3))
    chosen, used = [], 0
    for item in r.sample(pool, len(pool)):
        if used + item.size <= min(room, 5):
            chosen.append(item)
            used += item.size
    return sorted(chosen, key=pool.index)


# Each pie: its title, how many it counts, and each slice's label with the
# words that ask about it.
PIES = [("How 72 pupils travel to school", 72,
         [("Walk", "pupils walk to school"), ("Car", "pupils come by car"),
          ("Bus", "pupils come by bus"), ("Cycle", "pupils cycle to school")]),
        ("Favourite sports of 36 children", 36,
         [("Football", "children chose football"), ("Netball", "children chose netball"),
          ("Tennis", "children chose tennis"), ("Swimming", "children chose swimming")]),
        ("How 120 people voted", 120,
         [("Red team", "people voted for the red team"), ("Blue team", "people voted for the blue team"),
          ("Green team", "people voted for the green team")]),
        ("Drinks chosen by 60 pupils", 60,
         [("Milk", "pupils chose milk"), ("Water", "pupils chose water"),
          ("Juice", "pupils chose juice"), ("Squash", "pupils chose squash")])]


def pie_lead(p, lv, room):
    r = p.rng
    free = [pie for pie in PIES if pie[0] not in p.drawn]
    if not free:
        return []
    title, people, slices_asked = r.choice(free)
    p.drawn.add(title)
    labels = [label for label, _ in slices_asked]
    unit = 360 // people
    # Every slice at least 30 degrees wide, so its label has room.
    least = -(-30 // unit)
    while True:
        counts = [r.randint(least, people // 2) for _ in labels[:-1]]
        last = people - sum(counts)
        if last >= least and last not in counts:
            counts.append(last)
            break
    slices = [(label, count * unit) for label, count in zip(labels, counts)]
    p.figure(pie_chart_svg(title, slices, labels[:-1]))
    i = r.randrange(len(labels) - 1)
    items = [num(f"The pie chart shows {title[0].lower()}{title[1:]}. How many "
                 f"{slices_asked[i][1]}?", f"{slices[i][1]} / 360 * {people}", 3)]
    if room > 1:
        items.append(num(f"What angle does the slice labelled {labels[-1]} make at the centre of "
                         f"the pie chart?", f"360 - {' - '.join(str(s[1]) for s in slices[:-1])}",
                         2, "°"))
    return items


def data_pictogram(p, lv):
    r = p.rng
    each = {1: [2, 5, 10], 2: [4, 6, 10]}[lv]
    k = r.choice(each)
    thing = r.choice(["children", "cars", "books", "birds", "cakes"])
    if lv == 1:
        n = r.randint(3, 9)
        return num(f"In a pictogram one picture stands for {k} {thing}. How many {thing} do {n} "
                   f"pictures stand for?", f"{n} * {k}", 1)
    n = r.randint(2, 8)
    return num(f"In a pictogram one picture stands for {k} {thing}. How many {thing} do {n} and a "
               f"half pictures stand for?", f"{n} * {k} + {k} / 2", 2)


# Counts told in words: the story, what was counted, its noun, and how to ask
# "how many more" and "how many not".
VOTES = [("Class 3 voted for a colour for the new door", ["red", "blue", "green", "yellow"], "pupils",
          "How many more votes did {a} get than {b}?", "How many pupils did not vote for {x}?"),
         ("A café counted the drinks it sold", ["tea", "coffee", "milk", "juice"], "drinks",
          "How many more {a} drinks than {b} drinks were sold?",
          "How many of the drinks were not {x}?"),
         ("Ruby counted the birds in her garden", ["robins", "sparrows", "crows", "blackbirds"],
          "birds", "How many more {a} than {b} did Ruby see?", "How many of the birds were not {x}?"),
         ("Tom counted the vehicles that passed his school", ["cars", "vans", "bikes", "buses"],
          "vehicles", "How many more {a} than {b} passed the school?",
          "How many of the vehicles were not {x}?"),
         ("A shop counted the ice creams it sold", ["vanilla", "strawberry", "chocolate", "mint"],
          "ice creams", "How many more {a} ice creams than {b} ice creams were sold?",
          "How many of the ice creams were not {x}?"),
         ("Class 5 voted for a class pet", ["fish", "hamster", "rabbit", "stick insect"], "pupils",
          "How many more votes did the {a} get than the {b}?",
          "How many pupils did not vote for the {x}?")]


def data_votes(p, lv):
    r = p.rng
    story, labels, noun, more, other = r.choice(VOTES)
    high = 12 if lv == 1 else 40
    counts = r.sample(range(3, high), 3)
    names = r.sample(labels, 3)
    if noun == "pupils":
        told = (f"{story}: {counts[0]} votes for {'the ' if 'pet' in story else ''}{names[0]}, "
                f"{counts[1]} for {'the ' if 'pet' in story else ''}{names[1]} and {counts[2]} for "
                f"{'the ' if 'pet' in story else ''}{names[2]}.")
        total = f"{told} How many pupils voted altogether?"
    else:
        told = f"{story}: {listed([f'{c} {n}' for c, n in zip(counts, names)])}."
        total = f"{told} How many {noun} is that altogether?"
    kind = r.randrange(2 if lv == 1 else 3)
    if kind == 0:
        return num(total, " + ".join(map(str, counts)), 1 if lv == 1 else 2)
    hi, lo = (0, 1) if counts[0] > counts[1] else (1, 0)
    if kind == 1:
        return num(f"{told} {more.format(a=names[hi], b=names[lo])}", f"{counts[hi]} - {counts[lo]}", 1)
    x = r.randrange(3)
    return num(f"{told} {other.format(x=names[x])}",
               f"{' + '.join(map(str, counts))} - {counts[x]}", 2)


def average_values(r, count, high=30):
    return [r.randint(2, high) for _ in range(count)]


def av_mean(p, lv):
    r = p.rng
    count = r.randint(3, 5) if lv == 3 else r.randint(4, 6)
    values = average_values(r, count, 20 if lv == 3 else 60)
    total = sum(values)
    if lv == 3:
        values[-1] += count - total % count if total % count else 0
    mean = Fraction(sum(values), count)
    if (mean * 100).denominator != 1 or (lv == 4 and mean.denominator == 1 and r.random() < 0.7) \
            or (lv == 5 and mean.denominator == 1):
        return None
    tail = " Give your answer as a decimal." if mean.denominator != 1 else ""
    return num(f"What is the mean of {listed(values)}?{tail}",
               f"({' + '.join(map(str, values))}) / {count}", 2 if mean.denominator == 1 else 3)


def av_range(p, lv):
    r = p.rng
    values = average_values(r, r.randint(4, 7))
    if lv >= 4:
        values = [v - 15 for v in values]
    return num(f"What is the range of these numbers: {series(values)}?",
               f"{max(values)} - {min(values)}" if min(values) >= 0 else f"{max(values)} + {-min(values)}",
               1 if lv == 3 else 2)


def av_median(p, lv):
    r = p.rng
    if lv == 3:
        values = r.sample(range(1, 40), r.choice([5, 7]))
        return num_read(f"What is the median of these numbers: {series(values)}?",
                        sorted(values)[len(values) // 2], 2)
    values = r.sample(range(1, 60), r.choice([4, 6]))
    ordered = sorted(values)
    mid = len(values) // 2
    median = Fraction(ordered[mid - 1] + ordered[mid], 2)
    tail = " Give your answer as a decimal." if median.denominator != 1 else ""
    return num(f"What is the median of these numbers: {series(values)}?{tail}",
               f"({ordered[mid - 1]} + {ordered[mid]}) / 2", 3)


def av_missing(p, lv):
    r = p.rng
    count = 3 if lv == 4 else r.choice([4, 5])
    mean = r.randint(5, 20)
    known = [r.randint(2, 2 * mean - 1) for _ in range(count - 1)]
    last = mean * count - sum(known)
    if last <= 0 or len(set(known + [last, mean])) < count + 1:
        return None
    return num(f"The mean of {words(count)} numbers is {mean}. {words(count - 1).capitalize()} of "
               f"them are {listed(known)}. What is the other number?",
               f"{mean} * {count} - {' - '.join(map(str, known))}", 3)


def av_mean_change(p, lv):
    r = p.rng
    name = r.choice(NAMES)
    games, mean = r.randint(3, 6), r.randint(8, 20)
    rise = r.randint(1, 3)
    return num(f"{name}'s mean score in {games} games was {mean}. After one more game the mean was "
               f"{mean + rise}. What did {HE[name]} score in that game?",
               f"{mean + rise} * {games + 1} - {mean} * {games}", 3)


# ---------------------------------------------------------------- mock examination

def mk_trip(p, lv):
    r = p.rng
    cost = price(r, 3, 15, 50 if lv == 3 else 5)
    pupils = r.randint(12, 32)
    return num(f"A school trip costs {pounds(cost)} for each pupil. {pupils} pupils go on the trip. "
               f"What is the total cost?", f"{dec(cost)} * {pupils}", 3, "£")


def mk_tickets(p, lv):
    r = p.rng
    adult, child = price(r, 4, 9, 50), price(r, 2, 4, 50)
    a, c = r.randint(1, 3), r.randint(2, 4)
    return num(f"Tickets cost {pounds(adult)} for an adult and {pounds(child)} for a child. How much "
               f"do {a} adult{'s' if a > 1 else ''} and {c} children pay altogether?",
               f"{a} * {dec(adult)} + {c} * {dec(child)}", 3, "£")


def mk_recipe(p, lv):
    r = p.rng
    people, wanted = r.choice([(4, 6), (4, 10), (6, 9), (8, 12), (4, 14), (6, 15)])
    grams = people * r.randint(20, 90) // math.gcd(people, 10) * math.gcd(people, 10)
    thing = r.choice(["flour", "sugar", "butter", "rice", "cheese"])
    if (Fraction(grams, people) * wanted).denominator != 1:
        return None
    return num(f"A recipe for {people} people uses {grams} g of {thing}. How much {thing} is needed "
               f"for {wanted} people?", f"{grams} / {people} * {wanted}", 3, "g")


def mk_savings(p, lv):
    r = p.rng
    name = r.choice(NAMES)
    each = price(r, 1, 5, 25) if lv < 5 else Fraction(r.randint(105, 395), 100)
    target = each * (r.randint(6, 20) if lv < 5 else r.randint(12, 30))
    if target.denominator != 1 and lv < 5:
        return None
    return num(f"{name} saves {pounds(each)} every week. How many weeks will it take {HE[name] == 'he' and 'him' or 'her'} "
               f"to save {pounds(target)}?", f"{dec(target)} / {dec(each)}", 3, "weeks")


def mk_paint(p, lv):
    r = p.rng
    covers = r.choice([8, 10, 12, 15])
    a, b = r.randint(3, 9), r.randint(2, 5)
    area = a * b
    if area % covers == 0:
        return None
    return num(f"One tin of paint covers {covers} m². How many tins are needed to paint a wall "
               f"{a} m wide and {b} m high?", f"({area} - {area % covers}) / {covers} + 1", 3)


def mk_journey(p, lv):
    r = p.rng
    start = r.randint(7 * 12, 16 * 12) * 5
    legs = [r.randint(3, 12) * 5 for _ in range(2)]
    wait = r.randint(1, 4) * 5
    return num(f"A bus leaves at {clock(start)}. The first part of the journey takes {legs[0]} "
               f"minutes, then the bus waits for {wait} minutes, and the rest of the journey takes "
               f"{legs[1]} minutes. How long after {clock(start)} does the bus arrive?",
               f"{legs[0]} + {wait} + {legs[1]}", 2, "minutes")


def mk_shop(p, lv):
    """Levels 1 and 2: a purchase of a few things."""
    r = p.rng
    name = r.choice(NAMES)
    count, pence = r.randint(2, 5), r.choice([10, 20, 25, 50] if lv == 1 else [15, 30, 35, 45, 60])
    thing = r.choice(["pencils", "stickers", "balloons", "badges"])
    return num(f"{name} buys {count} {thing} at {pence}p each. How much does {HE[name]} spend, in "
               f"pence?", f"{count} * {pence}", 1 if lv == 1 else 2, "p")


# ---------------------------------------------------------------- themes

@dataclass
class F:
    """A question template and the levels it serves."""
    make: object
    low: int = 1
    high: int = 5


def at_level(fillers, lv):
    return [f.make for f in fillers if f.low <= lv <= f.high]


T_ANSWER = "Answer each question."
T_WORK = "Work out the answers."
T_DECIMAL = "Write each answer as a decimal or a whole number."
T_UNITS = "Answer each question."
T_FRACTIONS = T_ANSWER

WN_PLACE = [F(wn_digit_value), F(wn_words), F(wn_more_less), F(wn_digits_make), F(wn_order)]
WN = {
    "line": (T_ANSWER, WN_PLACE, whole_line_lead),
    "place": (T_ANSWER, WN_PLACE, None),
    "round": ("Round each number as the question asks.",
              [F(wn_round), F(wn_round_group, 1, 3), F(wn_round_bounds, 3, 5)], None),
    "addsub": (T_WORK, [F(wn_add), F(wn_sub), F(wn_make_up), F(wn_missing, 4, 5),
                        F(wn_negative_sum, 3, 5)], None),
    "muldiv": (T_WORK, [F(wn_mul), F(wn_div), F(wn_remainder, 2, 5),
                        F(wn_order_of_operations, 4, 5), F(wn_square, 3, 5)], None),
    "stories": (T_ANSWER, [F(wn_add_story), F(wn_mul_story), F(wn_temperature, 3, 5)], None),
    "factors": (T_ANSWER, [F(wn_odd_even, 1, 3), F(fm_multiple_group, 1, 3), F(fm_factor_group, 2, 4),
                           F(fm_prime_group, 3, 5), F(fm_square_group, 3, 3), F(fm_factor_pair, 3, 4),
                           F(fm_count_factors, 3, 4), F(fm_next_prime, 3, 4), F(fm_is_prime, 3, 3),
                           F(fm_common_factor_group, 4, 4), F(fm_hcf_lcm, 4, 5),
                           F(fm_reasoning, 5, 5), F(wn_square, 5, 5)], None),
}
WN_PLANS = {
    1: [("line", 3), ("place", 3), ("round", 3), ("addsub", 4), ("muldiv", 3), ("stories", 2),
        ("factors", 2)],
    2: [("line", 3), ("place", 3), ("round", 3), ("addsub", 3), ("muldiv", 3), ("stories", 2),
        ("factors", 3)],
    3: [("line", 3), ("place", 2), ("round", 3), ("addsub", 3), ("muldiv", 3), ("stories", 3),
        ("factors", 3)],
    4: [("line", 2), ("place", 2), ("round", 2), ("addsub", 3), ("muldiv", 4), ("stories", 3),
        ("factors", 4)],
    5: [("line", 2), ("place", 2), ("round", 2), ("addsub", 3), ("muldiv", 4), ("stories", 3),
        ("factors", 4)],
}

DEC_PLACE = [F(dec_digit_value), F(dec_order), F(dec_compare_group, 2, 4), F(dec_from_fraction)]
DEC = {
    "line": (T_DECIMAL, DEC_PLACE, decimal_line_lead),
    "place": (T_DECIMAL, DEC_PLACE, None),
    "addsub": (T_DECIMAL, [F(dec_add), F(dec_sub), F(dec_difference, 3, 5), F(dec_make_whole)], None),
    "muldiv": (T_DECIMAL, [F(dec_times_tens), F(dec_times_digit, 3, 5), F(dec_divide_digit, 3, 5)],
               None),
    "money": (T_ANSWER,
              [F(money_total), F(money_change), F(money_many, 2, 5), F(money_pence, 1, 3),
               F(money_share, 3, 5), F(money_best_buy, 5, 5)], None),
    "round": ("Round each number as the question asks.", [F(dec_round), F(dec_round_money, 2, 5)],
              None),
}
DEC_PLANS = {
    1: [("line", 3), ("place", 3), ("addsub", 4), ("muldiv", 3), ("money", 4), ("round", 3)],
    2: [("line", 3), ("place", 3), ("addsub", 4), ("muldiv", 4), ("money", 3), ("round", 3)],
    3: [("line", 3), ("place", 3), ("addsub", 4), ("muldiv", 4), ("money", 3), ("round", 3)],
    4: [("line", 3), ("place", 3), ("addsub", 4), ("muldiv", 4), ("money", 3), ("round", 3)],
    5: [("line", 3), ("place", 3), ("addsub", 3), ("muldiv", 4), ("money", 4), ("round", 3)],
}

FR_CHANGE = [F(fr_equivalent, 1, 3), F(fr_simplify, 2, 5), F(fr_compare, 2, 5),
             F(fr_improper_to_mixed, 3, 4), F(fr_mixed_to_improper, 3, 4), F(fr_from_decimal, 3, 5)]
FR = {
    "bars": (T_FRACTIONS, [F(fr_simplify, 2, 5), F(fr_compare, 2, 5), F(fr_add, 1, 1)],
             fraction_bars_lead),
    "line": (T_FRACTIONS, [F(fr_compare, 2, 5), F(fr_simplify, 2, 5)], fraction_line_lead),
    "change": (T_ANSWER, FR_CHANGE, None),
    "calc": (T_FRACTIONS, [F(fr_add), F(fr_multiply, 4, 5)], None),
    "of": (T_ANSWER, [F(fr_of_amount), F(fr_percent, 4, 5)], None),
    "story": (T_ANSWER, [F(fr_story)], None),
}
FR_PLANS = {
    1: [("bars", 3), ("change", 3), ("calc", 5), ("of", 5), ("story", 4)],
    2: [("bars", 3), ("line", 2), ("change", 4), ("calc", 4), ("of", 4), ("story", 3)],
    3: [("bars", 2), ("line", 3), ("change", 5), ("calc", 4), ("of", 3), ("story", 3)],
    4: [("line", 3), ("change", 5), ("calc", 5), ("of", 4), ("story", 3)],
    5: [("line", 3), ("change", 4), ("calc", 6), ("of", 4), ("story", 3)],
}

MS = {
    "length": (T_UNITS, [F(ms_length), F(ms_length_story), F(ms_miles, 5, 5)], None),
    "masscap": (T_UNITS, [F(ms_mass), F(ms_capacity), F(ms_mass_story), F(ms_capacity_story),
                          F(ms_unit_choice, 1, 1)], None),
    "time": (T_UNITS, [F(ms_time_convert), F(ms_duration)], None),
    "area": (T_UNITS, [F(ms_rectangle_words, 1, 4), F(ms_square, 2, 3), F(ms_missing_side, 3, 4),
                       F(ms_volume, 4, 5), F(ms_cost_area, 5, 5)], rectangle_lead),
    "areas": (T_UNITS, [F(ms_rectangle_words, 1, 4), F(ms_square, 2, 3), F(ms_missing_side, 3, 4),
                        F(ms_volume, 4, 5), F(ms_cost_area, 5, 5)], None),
}
MS_PLANS = {lv: [("length", 5), ("masscap", 5), ("time", 5), ("area", 2), ("areas", 3)]
            for lv in range(1, 6)}

GD_SHAPE_FACTS = [F(gd_polygon_name, 1, 2), F(gd_polygon_count, 1, 1), F(gd_shape_fact, 1, 2),
                  F(gd_shape_group, 1, 2), F(gd_angle_type, 1, 3), F(gd_turns, 2, 2)]
T_SHAPES = "Write a name or a number in each box."
T_SOLIDS = "Write a name or a number in each box. Dashed lines show hidden edges."
T_ANGLES = T_ANSWER
GD = {
    "polygons": (T_SHAPES, GD_SHAPE_FACTS, polygon_lead),
    "facts": (T_SHAPES, GD_SHAPE_FACTS + [F(gd_solid_fact, 1, 3)], None),
    "solids": (T_SOLIDS, [F(gd_solid_fact, 1, 3), F(gd_angle_type, 1, 3)], solid_lead),
    "triangle": (T_ANGLES, [F(gd_angle_sum, 3, 4), F(gd_clock_turn, 3, 3), F(gd_regular_angles, 5, 5),
                            F(gd_clock_angle, 5, 5), F(gd_polygon_reasoning, 5, 5)], triangle_lead),
    "rays": (T_ANGLES, [F(gd_angle_sum, 3, 4), F(gd_angle_type, 3, 3), F(gd_clock_turn, 3, 4)],
             rays_lead),
    "angles": (T_ANGLES, [F(gd_angle_sum, 3, 4), F(gd_angle_type, 3, 3), F(gd_clock_turn, 3, 4),
                          F(gd_compass, 3, 4), F(gd_regular_angles, 5, 5), F(gd_clock_angle, 5, 5),
                          F(gd_polygon_reasoning, 5, 5)], None),
    "chart": ("Use the bar chart to answer the questions.", [], chart_lead),
    "pie": ("Use the pie chart to answer the questions.", [], pie_lead),
    "data": (T_ANSWER, [F(data_pictogram, 1, 2), F(data_votes, 1, 2)], None),
    "averages": (T_ANSWER, [F(av_mean, 3, 5), F(av_range, 3, 4), F(av_median, 3, 5),
                            F(av_missing, 4, 5), F(av_mean_change, 5, 5)], None),
}
GD_PLANS = {
    1: [("polygons", 3), ("facts", 5), ("solids", 3), ("chart", 4), ("data", 5)],
    2: [("polygons", 3), ("facts", 5), ("solids", 3), ("chart", 4), ("data", 5)],
    3: [("triangle", 3), ("rays", 3), ("angles", 4), ("solids", 3), ("chart", 3), ("averages", 4)],
    4: [("triangle", 3), ("rays", 3), ("angles", 5), ("chart", 3), ("averages", 6)],
    5: [("triangle", 3), ("angles", 5), ("pie", 3), ("chart", 3), ("averages", 6)],
}

TOPIC_THEMES = [(WN, WN_PLANS), (DEC, DEC_PLANS), (FR, FR_PLANS), (MS, MS_PLANS), (GD, GD_PLANS)]

# The mock examination: every topic's templates at the paper's level, with
# stories that join two topics.
MOCK_ARITHMETIC = [F(wn_add), F(wn_sub), F(wn_mul), F(wn_div), F(wn_order_of_operations, 4, 5),
                   F(dec_add), F(dec_sub), F(dec_times_tens), F(dec_times_digit, 3, 5),
                   F(dec_divide_digit, 3, 5), F(fr_add), F(fr_multiply, 4, 5), F(fr_of_amount),
                   F(fr_percent, 4, 5), F(wn_negative_sum, 3, 5), F(wn_square, 3, 5)]
MOCK_REASONING = [F(wn_digit_value), F(wn_round), F(wn_round_bounds, 3, 5), F(wn_order),
                  F(fm_prime_group, 3, 5), F(fm_hcf_lcm, 4, 5), F(fm_reasoning, 5, 5),
                  F(fm_multiple_group, 1, 3), F(fm_factor_group, 2, 4), F(dec_order),
                  F(dec_round), F(dec_from_fraction), F(fr_compare, 2, 5), F(fr_simplify, 2, 5),
                  F(fr_from_decimal, 3, 5), F(ms_length), F(ms_mass), F(ms_capacity),
                  F(ms_time_convert), F(gd_angle_sum, 3, 4), F(gd_regular_angles, 5, 5),
                  F(gd_shape_fact, 1, 2), F(gd_polygon_name, 1, 2), F(av_mean, 3, 5),
                  F(av_median, 3, 5), F(gd_turns, 2, 2), F(gd_angle_type, 1, 3)]
MOCK_PROBLEMS = [F(wn_add_story), F(wn_mul_story), F(money_total), F(money_change),
                 F(fr_story), F(ms_length_story), F(ms_mass_story), F(ms_capacity_story),
                 F(ms_duration), F(mk_shop, 1, 2), F(mk_journey, 2, 4), F(mk_trip, 3, 5),
                 F(mk_tickets, 3, 5), F(mk_recipe, 3, 5), F(mk_savings, 3, 5), F(mk_paint, 4, 5),
                 F(av_missing, 4, 5), F(wn_temperature, 3, 5), F(ms_cost_area, 5, 5),
                 F(money_best_buy, 5, 5)]
MOCK = {
    "arithmetic": (T_WORK, MOCK_ARITHMETIC, None),
    "reasoning": (T_ANSWER, MOCK_REASONING, None),
    "problems": (T_ANSWER, MOCK_PROBLEMS, None),
}
# The figure pages of the mock, one pair per paper, each from another topic.
MOCK_FIGURES = {
    1: [(WN, "line", 3), (GD, "chart", 4)],
    2: [(FR, "bars", 3), (MS, "area", 4)],
    3: [(GD, "triangle", 3), (DEC, "line", 4)],
    4: [(MS, "area", 3), (FR, "line", 4)],
    5: [(GD, "pie", 3), (WN, "line", 4)],
}


def mock_plan(lv):
    first, second = MOCK_FIGURES[lv]
    return [(MOCK, "arithmetic", 8), first, (MOCK, "reasoning", 6), second, (MOCK, "problems", 4)]


def theme_of(table, name, lv):
    instruction, fillers, lead = table[name]
    # Lettered rows after a figure stay few, so the figure and its
    # questions are seen together.
    return Theme(instruction, at_level(fillers, lv), lead=lead, per_page=6 if lead else 20)


def make_papers():
    asked, letters = set(), {}
    for number in range(1, 31):
        topic, place = (number - 1) // 5, (number - 1) % 5
        level = place + 1
        paper = Paper(number, level, asked, letters)
        if topic < 5:
            table, plans = TOPIC_THEMES[topic]
            sections = [(table, name, blanks) for name, blanks in plans[level]]
        else:
            sections = mock_plan(level)
        pages, carry = [], 0
        for table, name, blanks in sections:
            blanks += carry
            made = build_section(paper, theme_of(table, name, level), blanks)
            carry = blanks - sum(item.size for page in made for item in page.items)
            pages += made
        assert carry == 0, (number, carry)
        yield paper, pages


def paper_text(paper, pages):
    topic, place = (paper.number - 1) // 5, (paper.number - 1) % 5
    lines = [f"level: {paper.level}",
             f"# Topic {topic + 1}: {TOPICS[topic]}, paper {place + 1}",
             "# Written by tools/course/make_maths.py: change the templates there and run it again."]
    what = textwrap.wrap(f"Level {paper.level}: {LEVELS[TOPICS[topic]][place]}", 96)
    lines += ["# " + part for part in what]
    for page in pages:
        lines += ["", "=== page", f"instruction: {page.instruction}"]
        lines += [f"image: {name}" for name in page.images]
        lines += [item.line() for item in page.items]
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources",
                                                              "course", "maths")
    papers = []
    for paper, pages in make_papers():
        check_paper(paper.number, pages, paper.figures)
        papers.append((paper, pages))
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if re.fullmatch(r"paper\d\d(-fig\d+\.svg|\.txt)", name):
            os.remove(os.path.join(out, name))
    for paper, pages in papers:
        with open(os.path.join(out, f"paper{paper.number:02d}.txt"), "w", encoding="utf-8",
                  newline="\n") as f:
            f.write(paper_text(paper, pages))
        for name, svg in paper.figures:
            with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
                f.write(svg)


if __name__ == "__main__":
    main()
