#!/usr/bin/env python3
"""Writes the value columns of the US English nucleus target tables from the
language description's markdown into a C++ include file.

    python3 tools/enus-acoustic/transcribe.py DESCRIPTION.md [MORE.md ...] [--out FILE]

Each rule's table becomes one array of change lists, one entry per table row
in row order (base row first); the rows' conditions are written in the rule
bodies.  A change sets a target, moves it by a signed amount, or moves it
only when it is positive or at least a bound.  Cells whose change is a
computation of its own are listed in COMPUTED: for them the script writes
the numbers of the cell in order, and the body does the computation.  The
script stops when a rule's table is missing, has another number of rows
than the bodies expect, or holds a cell it cannot read.
"""

import argparse
import re
import sys

OUT = "Engine/Languages/enus61/acoustic/target_values.inc"

# rule -> number of table rows the bodies expect
RULES = {
    "ga_ph_i": 6, "ga_ph_I": 10, "ga_ph_e": 12, "ga_ph_E": 10, "ga_ph_A": 12,
    "ga_ph_a": 10, "ga_ph_c": 5, "ga_ph_o": 9, "ga_ph_U": 5, "ga_ph_H": 7,
}
# (rule, row index) of cells that are computations of their own
COMPUTED = {("ga_ph_i", 5), ("ga_ph_e", 11), ("ga_ph_A", 11)}
# Computed rows whose numbers stand in the text after the table.
COMPUTED_TEXT = {("ga_ph_e", 11): r"- same position, or the nucleus's `after` is h: ([^\n]*)\n- otherwise: ([^\n]*)\n"}

TARGETS = {"F1_start": 0, "F1_end": 1, "F2_start": 2, "F2_end": 3, "F3_start": 4, "F3_end": 5,
           "B1_target": 6, "B2_target": 7, "B3_target": 8, "nasal_pole_target": 9, "nasal_zero_target": 10}

# Rules written as prose: each row is the text that a pattern finds in the
# rule's part of the description (group 1), read as changes, or as the
# numbers a computed row holds.
PROSE = {
    "ga_ph_u": ("**The rule `ga_ph_u`**", "**Edge cases", [
        (r"1\. Base: ([^\n]*)\.\n", "changes"),
        (r"matches `sel_y`: ([^;]*);", "changes"),
        (r"matches `sel_r`: ([^;]*);", "changes"),
        (r"intd, alv or pal: ([^;]*);", "changes"),
        (r"lab or vel: ([^\n]*)\.\n", "changes"),
        (r"1\. next phone matches `sel_w`: ([^;]*);", "changes"),
        (r"2\. \(only [^\n]*`sel_r`: ([^\n]*);", "numbers"),
        (r"3\. \(same proviso\) next phone matches `sel_l`: ([^;]*);", "changes"),
        (r"4\. next phone's `place_of_artic` is lab [^:]*: ([^;]*);", "changes"),
        (r"5\. next phone matches the literal of data symbol 4030: ([^;]*);", "changes"),
        (r"6\. next phone's `backness` is back: ([^;]*);", "changes"),
        (r"7\. next phone's `class` is vow: ([^\n]*)\.\n", "changes"),
        (r"(the end target is taken \d+ higher)", "numbers"),
        (r"`place_of_artic` is alv, intd or pal: ([^\n]*)\.\n", "changes"),
    ]),
    "ga_ph_R": ("`ga_ph_R`: ", "\n", [
        (r"^([^;]*);", "changes"),
        (r"`sel_R`, ([^;]*);", "changes"),
    ]),
    "ga_ph_r": ("`ga_ph_r`: ", "\n", [
        (r"^([^;]*);", "changes"),
        (r"in that order\), ([^;]*);", "changes"),
    ]),
    "ga_ph_w": ("`ga_ph_w`: ", "\n", [
        (r"then ([^\n]*)\.$", "changes"),
    ]),
    "ga_ph_m": ("`ga_ph_m`:", "`ga_ph_n`:", [
        (r"1\. ([^\n]*)\.\n", "changes"),
        (r"2\. [^:]*: ([^\n]*)\.\n", "changes"),
    ]),
    "ga_ph_n": ("`ga_ph_n`:", "`ga_ph_l`", [
        (r"1\. ([^\n]*)\.\n", "changes"),
        (r"matches `sel_n`: ([^;]*);", "changes"),
        (r"not match `sel_A`: ([^\n]*)\.\n", "changes"),
        (r"3\. ([^;]*);", "changes"),
        (r"when `vocal_tract` is 1, ([^\n]*)\.\n", "changes"),
    ]),
    "ga_ph_l": ("`ga_ph_l` (", "**Edge cases", [
        (r"1\. (`B3_target` \d+);", "changes"),
        (r"call `eng_lat_Fv`; ([^\n]*)\.\n", "changes"),
        (r"Set (`F1_start` \d+); in the second form", "changes"),
        (r"in the second form also ([^\n]*)\.\n", "changes"),
        (r"case low \(400\): every other case\. Set ([^\n]*)\.\n", "changes"),
        (r"3\. When the next phone's `class` is vow: (`F1_start` drops by \d+ when it is above \d+)", "numbers"),
        (r"and (`F1_end` becomes \d+)\.", "changes"),
        (r"(add \d+ to `F2_start` when it lies between \d+ and \d+)", "numbers"),
    ]),
    "eng_ph_x": ("`eng_ph_x`\n", "**Edge cases", [
        (r"base (F1 [^\n]*)\.\n", "changes"),
    ]),
    "eng_ph_x_lowering": ("`eng_ph_x`\n", "**Edge cases", []),
    "ga_ph_X": ("`ga_ph_X`\n", "`eng_ph_x`\n", [
        (r"base (F1 [^\n]*)\.\n", "changes"),
    ]),
}
# Tables of changes that follow a prose rule: rule -> [(header, rows)], and
# cells of them that are computations: (rule, row) -> how to read them
# ("numbers", or a pattern whose group 1 holds the changes).
CHANGE_TABLES = {
    "eng_ph_x": [("| previous phone | changes |", 10), ("| next phone | changes |", 11)],
}
CHANGE_CELLS = {("eng_ph_x", 16): r"pal: ([^;]*);", ("eng_ph_x", 18): "numbers"}
# Tables whose columns are the targets they set: rule -> (header, columns).
COLUMN_TABLES = {
    "ga_ph_X": [("| previous phone | `F2_start` | `F3_start` |", 6), ("| next phone | `F2_end` | `F3_end` |", 7)],
}
TARGETS_ALL = dict(TARGETS, F4_start=11, F5_start=12, F4_end=13, F5_end=14)
FORMANT = {"F1": (0, 1), "F2": (2, 3), "F3": (4, 5)}


def fail(msg):
    sys.stderr.write("transcribe.py: %s\n" % msg)
    sys.exit(1)


def rule_table(text, rule):
    """The rows (lists of cells) of the first table after the heading line
    that is the rule's name in backticks alone."""
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if not re.fullmatch(r"`%s`(?: \(.*\))?" % re.escape(rule), line.strip()):
            continue
        j = i + 1
        while j < len(lines) and not lines[j].startswith("|"):
            j += 1
        rows = []
        for row in lines[j + 2:]:
            if not row.startswith("|"):
                break
            rows.append([c.strip() for c in row.strip().strip("|").split("|")])
        return rows
    return None


def numbers(cell):
    cell = re.sub(r"`[^`]*`", "", cell)
    cell = re.sub(r"\b\d{4} (?=before|lies|between)", "", cell)  # boundary numbers
    return [int(x) for x in re.findall(r"[-+]?\d+", cell)]


def changes(cell, where):
    """The changes of a cell: (target, op, value, bound) tuples."""
    out = []
    cell = re.sub(r"\s*\((?:start / end)\)", "", cell)
    if cell == "":
        return out
    for item in re.split(r"[,;] ", cell):
        item = item.strip()
        m = re.fullmatch(r"(F[123]) (\d+) / (\d+)", item)
        if m:
            s, e = FORMANT[m.group(1)]
            out += [(s, "set", int(m.group(2)), 0), (e, "set", int(m.group(3)), 0)]
            continue
        m = re.fullmatch(r"`(\w+)` (becomes )?([-+]?\d+)(?: when it is (positive|at least (\d+)))?", item)
        if not m or m.group(1) not in TARGETS:
            fail("%s: cannot read %r" % (where, item))
        t, becomes, v, cond, bound = TARGETS[m.group(1)], m.group(2), m.group(3), m.group(4), m.group(5)
        if becomes or v[0] not in "+-":
            if cond:
                fail("%s: a condition on a plain value: %r" % (where, item))
            out.append((t, "set", int(v), 0))
        elif cond == "positive":
            out.append((t, "add_if_positive", int(v), 0))
        elif bound:
            out.append((t, "add_if_at_least", int(v), int(bound)))
        else:
            out.append((t, "add", int(v), 0))
    return out


def prose_rows(text, rule):
    start, end, specs = PROSE[rule]
    a = text.find(start)
    if a < 0:
        fail("%s: no text %r" % (rule, start))
    b = text.find(end.replace("\\n", "\n"), a + len(start))
    part = text[a + len(start): b if b >= 0 else len(text)]
    rows = []
    for pattern, mode in specs:
        m = re.search(pattern, part, re.M)
        if not m:
            fail("%s: no text for %r" % (rule, pattern))
        cell = re.sub(r"\s*\([^)]*\)", "", m.group(1)) if mode != "numbers" else m.group(1)
        if mode == "numbers":
            cell = re.sub(r"`[^`]*`|\bF[1-5]\b", "", cell)  # target names are no values
            rows.append(("numbers", [int(x) for x in re.findall(r"[-+]?\d+", cell)]))
        else:
            cell = cell.replace("; ", ", ")
            rows.append(("changes", changes(cell, "%s %r" % (rule, pattern))))
    return rows


def column_rows(text, rule):
    rows = []
    for header, count in COLUMN_TABLES[rule]:
        i = text.find(header + "\n")
        if i < 0:
            fail("%s: no table %r" % (rule, header))
        cols = [c.strip().strip("`") for c in header.strip("|").split("|")][1:]
        lines = text[i:].splitlines()[2:]
        got = 0
        for line in lines:
            if not line.startswith("|"):
                break
            cells = [c.strip() for c in line.strip().strip("|").split("|")][1:]
            rows.append(("changes", [(TARGETS[c], "set", int(v), 0) for c, v in zip(cols, cells)]))
            got += 1
        if got != count:
            fail("%s: table %r has %d rows, expected %d" % (rule, header, got, count))
    return rows


def change_rows(text, rule, first):
    rows = []
    for header, count in CHANGE_TABLES[rule]:
        i = text.find(header + "\n")
        if i < 0:
            fail("%s: no table %r" % (rule, header))
        got = 0
        for line in text[i:].splitlines()[2:]:
            if not line.startswith("|"):
                break
            cell = [c.strip() for c in line.strip().strip("|").split("|")][-1]
            how = CHANGE_CELLS.get((rule, first + len(rows)))
            if how == "numbers":
                rows.append(("numbers", numbers(cell)))
            elif how:
                m = re.search(how, cell)
                if not m:
                    fail("%s row %d: cannot read %r" % (rule, first + len(rows), cell))
                rows.append(("changes", changes(m.group(1), rule)))
            else:
                rows.append(("changes", changes(cell, "%s row %d" % (rule, first + len(rows)))))
            got += 1
        if got != count:
            fail("%s: table %r has %d rows, expected %d" % (rule, header, got, count))
    return rows


def lowering(text):
    """The lowerings of the reduced vowel x's F1 step, in order."""
    a = text.find("6. F1 step, the rule's last statement.")
    b = text.find("**Edge cases", a)
    if a < 0 or b < 0:
        fail("eng_ph_x: no F1 step")
    ns = [int(x) for x in re.findall(r"L = (\d+)", text[a:b])]
    if len(ns) != 7:
        fail("eng_ph_x: %d lowerings, expected 7" % len(ns))
    return [("numbers", ns)]


def emit(out, rule, rows):
    out.append("inline constexpr Changes k_%s[] = {" % rule)
    for i, (kind, v) in enumerate(rows):
        if kind == "numbers":
            out.append("    computed({%s}),  // %d" % (", ".join(str(n) for n in v), i))
            continue
        if len(v) > 8:
            fail("%s row %d: more than eight changes" % (rule, i))
        body = ", ".join("{%d, Op::%s, %d, %d}" % c for c in v)
        out.append("    {%d, {%s}},  // %d" % (len(v), body, i))
    out.append("};")


# Locus rules: their part of the description (from, to), and how many rows
# they have: the defaults, then every numbered case and sub-case in order,
# then the final step's numbers when the rule has one.
LOCI = {
    "eng_bilab_Fv": ("`eng_bilab_Fv` (bilabial glide):", "`eng_lab_Fv` (labial consonant):", 22),
    "eng_lab_Fv": ("`eng_lab_Fv` (labial consonant):", "`eng_intd_Fv` (interdental consonant):", 21),
    "eng_intd_Fv": ("`eng_intd_Fv` (interdental consonant):", "**State and lifecycle**", 11),
    "eng_pal_Fv": ("`eng_pal_Fv`:\n", "**Failure handling**", 9),
    "eng_vel_Fv": (": Velar consonant locus\n", "**Failure handling**", 27),
    "eng_lat_Fv": ("`eng_lat_Fv`:\n", "**Failure handling**", 19),
    "eng_ret_Fv": ("`eng_ret_Fv`:\n", "`eng_lat_Fv`:\n", 20),
    "eng_alv_Fv": ("`eng_alv_Fv`:\n", "`eng_pal_Fv`:\n", 32),
}


def locus_changes(cell, where):
    """A locus case's changes: a signed number is a value of its own (-2,
    -1), "+ N" a move."""
    out = []
    cell = re.sub(r",? except when .*$", "", cell.strip()).rstrip(".;")
    if cell.startswith("when ") or any(w in cell for w in (" when ", ":=", " if ", "raised", "lowered", "Merge(", "unless ", "with ")):
        cell = re.sub(r"`[^`]*`|literal \d+|boundary \d+|Merge\(F\d, |\bis \d+", "", cell)
        return ("numbers", [int(x) for x in re.findall(r"[-+]?\d+", cell)])
    cell = re.sub(r"\s*\([^)]*\)", "", cell)
    if cell in ("", "no change") or cell.endswith("no change"):
        return ("changes", out)
    for item in re.split(r", | and ", cell):
        m = re.fullmatch(r"`(\w+)` (\+ )?(-?\d+)", item.strip())
        if not m or m.group(1) not in TARGETS_ALL:
            fail("%s: cannot read %r" % (where, item))
        out.append((TARGETS_ALL[m.group(1)], "add" if m.group(2) else "set", int(m.group(3)), 0))
    return ("changes", out)


# The high palatal glide's locus, whose steps are not all numbered cases:
# each row is the text a pattern finds in its part of the description.
HIGH_PAL = (": High palatal glide locus\n", "**Failure handling**", [
    (r"`B3_target` := (\d+)", "numbers"),
    (r"1\. Defaults: (.*?)\. Before them", "locus"),
    (r"1\. Previous phone matches `con_y`: ([^\n]*)\n", "locus"),
    (r"2\. Previous phone matches `con_w`: ([^\n]*)\n", "locus"),
    (r"its `place_of_artic` is alv: ([^;]*);", "locus"),
    (r"its `place_of_artic` is pal: ([^;]*);", "locus"),
    (r"it matches `con_r`: (`F3_start` \d+)", "locus"),
    (r"literal 2236 or literal 2234: ([^\n]*)\n", "locus"),
    (r"1\. Next phone matches `con_y`: ([^\n]*)\n", "locus"),
    (r"`con_w` or its `place_of_artic` is lab: ([^;]*);", "locus"),
    (r"it matches `con_r`: (`F2_end` \d+);", "locus"),
    (r"Then (Merge\(F2, \d+, both\))", "numbers"),
    (r"(`F2_start` is lowered by \d+) first", "numbers"),
    (r"literal 2241 or literal 2240: ([^\n]*)\n", "locus"),
    (r"4\. Next phone matches literal 2237: ([^\n]*)\n", "locus"),
    (r"phone after next matches `con_l`: (`F2_end` \d+)", "locus"),
    (r"6\. Next phone matches literal 2231: ([^\n]*)\n", "locus"),
    (r"tense: (`F1_start` and `F1_end` lowered by \d+)", "numbers"),
    (r"`class` is vow: (`F1_start` and `F1_end` raised by \d+; `F3_start` and `F3_end` each lowered by \d+ when it is at least \d+); then", "numbers"),
    (r"(`F2_start` and `F2_end` each lowered by \d+ when it is at least \d+)", "numbers"),
    (r"or r: (Merge\(F2, \d+, start\))", "numbers"),
    (r"tense: (`F2_start` raised by \d+)\.", "numbers"),
])


def high_pal_rows(text):
    start, end, specs = HIGH_PAL
    a = text.find(start)
    b = text.find(end, a + 1)
    if a < 0 or b < 0:
        fail("eng_high_pal_Fv: no description")
    part = text[a:b]
    rows = []
    for pattern, mode in specs:
        m = re.search(pattern, part, re.M)
        if not m:
            fail("eng_high_pal_Fv: no text for %r" % pattern)
        if mode == "numbers":
            cell = re.sub(r"`[^`]*`|\bF[1-5]\b", "", m.group(1))
            rows.append(("numbers", [int(x) for x in re.findall(r"[-+]?\d+", cell)]))
        else:
            rows.append(locus_changes(m.group(1), "eng_high_pal_Fv %r" % pattern))
    return rows


def consonant_rows(text):
    """The glide and liquid consonants' constants, one row per rule: the
    numbers of its steps in order (factors in tenths)."""
    a = text.find(": Glide and liquid consonants\n")
    b = text.find("**Failure handling**", a)
    if a < 0 or b < 0:
        fail("no glide and liquid consonants")
    part = text[a:b]
    out = {}
    for rule, count in (("eng_ph_w", 6), ("eng_ph_y", 3), ("eng_ph_l", 2), ("eng_ph_r", 9)):
        i = part.find("`%s`:\n" % rule)
        if i < 0:
            fail("%s: no description" % rule)
        j = part.find("\n`eng_ph_", i + 5)
        sec = part[i: j if j > 0 else len(part)]
        ns = []
        for line in re.findall(r"^\s*\d+\. (.*)$", sec, re.M):
            line = re.sub(r"`[^`]*`|literal \d+|boundary \d+|\([^)]*\)|\bF\d\b|\bis \d+", "", line)
            for x in re.findall(r"\d+(?:\.\d+)?", line):
                ns.append(int(round(float(x) * 10)) if "." in x else int(x))
        if len(ns) != count:
            fail("%s: %d numbers, expected %d" % (rule, len(ns), count))
        out[rule] = [("numbers", ns)]
    return out


def locus_rows(text, rule):
    start, end, count = LOCI[rule]
    a = text.find(start)
    b = text.find(end, a + 1)
    if a < 0 or b < 0:
        fail("%s: no description" % rule)
    part = text[a:b]
    m = re.search(r"^\| defaults \| ([^|]*) \|$", part, re.M)
    rows = [locus_changes(re.sub(r"\s*\([^)]*\)", "", m.group(1)), rule + " defaults")] if m else []
    for line in re.findall(r"^\s*\d+\. (.*)$", part, re.M):
        if line.endswith(":"):
            continue  # a heading of the cases below it
        if line.startswith("Defaults: "):
            for part in line[len("Defaults: "):].split("; "):
                rows.append(locus_changes(part, rule + " defaults"))
            continue
        if "Then, first that holds: " in line:
            for clause in line.split("Then, first that holds: ", 1)[1].split("; "):
                rows.append(locus_changes(clause.rsplit(": ", 1)[-1] if ": " in clause else "no change",
                                          rule + " " + clause))
        else:
            rows.append(locus_changes(line.split(": ", 1)[1] if ": " in line else "no change", rule + " " + line))
    # A table of values by the voice's settings, and amplitude steps by the
    # current phone's manner.
    i = part.find("| `sr` of `klatt_settings` | `num_formants` | values |\n")
    if i >= 0:
        for line in part[i:].splitlines()[2:]:
            if not line.startswith("|"):
                break
            rows.append(locus_changes(line.strip().strip("|").split("|")[-1].strip(), rule + " " + line))
    for cell in re.findall(r"^\s*- current phone's `manner_of_artic` is \w+[^:]*: (.*)$", part, re.M):
        rows.append(locus_changes(cell, rule + " amplitudes"))
    m = re.search(r"Merge\(F2, (\d+), start\).*?offset \+(\d+) Hz", part)
    if m:
        rows.append(("numbers", [int(m.group(1)), int(m.group(2))]))
    if len(rows) != count:
        fail("%s: %d rows, expected %d" % (rule, len(rows), count))
    return rows


# Tables of values written as plain numbers: name -> (header line, rows,
# slots). A column named after a slot holds its number; a column of other
# amplitudes holds "`slot` value" items; a slot a row leaves alone, or a
# "none", is KEEP. Cells of the tables whose values are reductions or
# offsets ("bf - 2 when bf >= 4", "0.65 f") are read as their numbers, the
# factors in ten-thousandths.
KEEP = -32768
VALUE_TABLES = {
    "word_defaults": ("| case (first match) | B1 | B2 | B3 | B4 | B5 | F4 | F5 |", 5,
                      ["B1", "B2", "B3", "B4", "B5", "F4", "F5"]),
    "h_amps": ("| phone right of the position | K | X |", 5, ["K", "X"]),
    "female_breathiness": ("| current phone | TL_target | AH_target | also |", 6,
                           ["TL", "TL_bound", "AH", "AH_bound"]),
    "aspiration_reduction": ("| next phone | reduction |", 6, ["reduction"]),
    "t_burst": ("| row | condition | `AF_burst` | other burst amplitudes |", 10,
                ["AF_burst", "A2F_burst", "A3F_burst", "A5F_burst", "AB_burst"]),
    "k_burst": ("| row | condition | `AF_burst` | other burst amplitudes |", 22,
                ["AF_burst", "A2F_burst", "A3F_burst", "A5F_burst", "AB_burst"]),
    "k_aspiration": ("| row | condition | `AH_aspiration` |", 7, ["AH_aspiration"]),
    "p_burst": ("| row | condition | `AF_burst` |", 6, ["AF_burst"]),
    "d_burst": ("| row | condition | `AF_burst` | other burst amplitudes |", 10,
                ["AF_burst", "A2F_burst", "A3F_burst", "A4F_burst", "A5F_burst", "AB_burst"]),
    "g_burst": ("| row | condition | `AF_burst` | other burst amplitudes |", 8,
                ["AF_burst", "A2F_burst", "A3F_burst", "A4F_burst", "A5F_burst", "AB_burst"]),
    "b_burst": ("| row | condition | `AF_burst` |", 5, ["AF_burst"]),
    "fricatives": ("| rule | F1 targets (start, end) | locus rule | frication amplitudes | weakening before `lit_2231` |",
                   9, ["F1_start", "F1_end", "AF_target", "AB_target", "A1F_target", "A2F_target", "A3F_target",
                       "A4F_target", "AF_burst", "AB_burst", "else", "weakening", "weakening_else", "F5_start"]),
}
# Tables whose header several rules share: which occurrence is the table's.
VALUE_TABLE_NTH = {"t_burst": 0, "k_burst": 1, "d_burst": 2, "g_burst": 3, "b_burst": 1}


def value_cell(cell):
    """The numbers of a value cell: factors in ten-thousandths, signs kept."""
    cell = re.sub(r"`[^`]*`", "", cell)
    cell = re.sub(r"([-+]) (\d)", r"\1\2", cell)
    out = []
    for x in re.findall(r"[-+]?\d+(?:\.\d+)?", cell):
        out.append(int(round(float(x) * 10000)) if "." in x else int(x))
    return out


def value_table(text, name):
    header, count, slots = VALUE_TABLES[name]
    at = -1
    for _ in range(VALUE_TABLE_NTH.get(name, 0) + 1):
        at = text.find(header + "\n", at + 1)
        if at < 0:
            fail("%s: no table %r" % (name, header))
    cols = [c.strip().strip("`") for c in header.strip("|").split("|")]
    rows = []
    for line in text[at:].splitlines()[2:]:
        if not line.startswith("|"):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        row = [KEEP] * len(slots)
        if name == "fricatives":
            # F1 start and end ("unset" keeps the reset's -1); the amplitudes
            # named in the cell, with the value of its "else" when one has
            # it; the weakening steps ("minus N"), the first and the "else".
            f1 = re.sub(r";.*", "", cells[1]).split(", ")
            row[0], row[1] = [KEEP if x.strip() == "unset" else int(x) for x in f1]
            f5 = re.search(r"`F5_start` (\d+)", cells[1])
            if f5:
                row[slots.index("F5_start")] = int(f5.group(1))
            for slot, v, alt in re.findall(r"`(\w+)` (\d+)(?: when [^,;]*?, else (\d+))?", cells[3]):
                if slot not in slots:
                    fail("%s: no slot %s" % (name, slot))
                row[slots.index(slot)] = int(v)
                if alt:
                    row[slots.index("else")] = int(alt)
            steps = [int(x) for x in re.findall(r"minus (\d+)", cells[4])]
            for i, v in enumerate(steps[:2]):
                row[slots.index("weakening") + i] = v
            rows.append(row)
            continue
        if name == "female_breathiness":
            for k, col in ((0, 1), (2, 2)):
                ns = value_cell(cells[col])
                row[k] = ns[0] if ns else 0
                row[k + 1] = ns[1] if len(ns) > 1 else KEEP
        elif name == "aspiration_reduction":
            ns = value_cell(cells[1])
            row[0] = ns[0] if ns else 0
        else:
            for col, cell in zip(cols, cells):
                if col in slots:
                    ns = value_cell(cell)
                    if cell.startswith("none"):
                        continue
                    if not ns and cell != "unchanged" and cell != "":
                        fail("%s: cannot read %r" % (name, cell))
                    if ns:
                        row[slots.index(col)] = ns[0]
                elif col in ("other burst amplitudes",):
                    for slot, v in re.findall(r"`(\w+)` (\d+)", cell):
                        if slot not in slots:
                            fail("%s: no slot %s" % (name, slot))
                        if row[slots.index(slot)] == KEEP:
                            row[slots.index(slot)] = int(v)
            # A row that every table but the first has: "also sets".
        rows.append(row)
    if len(rows) != count:
        fail("%s: %d rows, expected %d" % (name, len(rows), count))
    return slots, rows


def emit_values(out, name, slots, rows):
    out.append("// %s" % ", ".join(slots))
    out.append("inline constexpr int16_t k_%s[][%d] = {" % (name, len(slots)))
    for i, row in enumerate(rows):
        out.append("    {%s},  // %d" % (", ".join("kKeep" if v == KEEP else str(v) for v in row), i))
    out.append("};")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("files", nargs="+")
    ap.add_argument("--out", default=OUT)
    a = ap.parse_args()
    text = "\n".join(open(f, encoding="utf-8").read() for f in a.files)
    out = ["// Generated by tools/enus-acoustic/transcribe.py; do not edit.",
           "// The value columns of the nucleus target tables, one entry per row in",
           "// row order (the base row first); the rows' conditions are in the rule",
           "// bodies. A computed row holds the numbers its body computes with.",
           "#pragma once", "", '#include "Engine/Languages/enus61/acoustic/targets.h"', "",
           "namespace enus61::acoustic {", ""]
    for rule, count in RULES.items():
        rows = rule_table(text, rule)
        if rows is None:
            fail("no table for %s" % rule)
        if len(rows) != count:
            fail("%s: %d rows, expected %d" % (rule, len(rows), count))
        out.append("inline constexpr Changes k_%s[] = {" % rule)
        for i, row in enumerate(rows):
            cell = row[-1]
            if (rule, i) in COMPUTED:
                ns = numbers(cell)
                if (rule, i) in COMPUTED_TEXT:
                    m = re.search(COMPUTED_TEXT[(rule, i)], text)
                    if not m:
                        fail("%s row %d: no text for its change" % (rule, i))
                    ns = numbers(m.group(1)) + numbers(m.group(2))
                out.append("    computed({%s}),  // %d" % (", ".join(str(n) for n in ns), i))
                continue
            cs = changes(cell, "%s row %d" % (rule, i))
            if len(cs) > 7:
                fail("%s row %d: more than eight changes" % (rule, i))
            body = ", ".join("{%d, Op::%s, %d, %d}" % c for c in cs)
            out.append("    {%d, {%s}},  // %d" % (len(cs), body, i))
        out.append("};")
    for rule in PROSE:
        if rule == "eng_ph_x_lowering":
            emit(out, rule, lowering(text))
            continue
        rows = prose_rows(text, rule)
        if rule in COLUMN_TABLES:
            rows += column_rows(text, rule)
        if rule in CHANGE_TABLES:
            rows += change_rows(text, rule, len(rows))
        emit(out, rule, rows)
    for rule in LOCI:
        emit(out, rule, locus_rows(text, rule))
    emit(out, "eng_high_pal_Fv", high_pal_rows(text))
    for rule, rows in consonant_rows(text).items():
        emit(out, rule, rows)
    out.append("")
    out.append("// The value tables of the voice, source and stop rules; kKeep: the row")
    out.append("// leaves that value alone.")
    out.append("inline constexpr int16_t kKeep = %d;" % KEEP)
    for name in VALUE_TABLES:
        emit_values(out, name, *value_table(text, name))
    out += ["", "}  // namespace enus61::acoustic", ""]
    with open(a.out, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
