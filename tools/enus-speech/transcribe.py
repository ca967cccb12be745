#!/usr/bin/env python3
"""Writes the value columns of the US English speech stage's decision tables
(nucleus durations, lengthening factors, voicing amplitudes) from the
language description's markdown into a C++ include file.

    python3 tools/enus-speech/transcribe.py DESCRIPTION.md [MORE.md ...] [--out FILE]

The rows' conditions are written in the rule bodies; only the value columns
come from here, in row order.  The script stops with a message when a table
is missing or has another number of rows than the rules expect.
"""

import argparse
import os
import re
import sys

OUT = "Engine/Languages/enus61/speech/speech_values.inc"


def fail(msg):
    sys.stderr.write("transcribe.py: %s\n" % msg)
    sys.exit(1)


def section(text, title):
    """The text of the section whose heading begins with title."""
    m = re.search(r"^# Part [0-9.]+: " + re.escape(title) + r"\s*$", text, re.M)
    if not m:
        return None
    end = re.search(r"^# Part ", text[m.end():], re.M)
    return text[m.end(): m.end() + end.start() if end else len(text)]


def tables(sec, header):
    """Every table of the section whose header row is exactly header: a list
    of tables, each a list of rows, each a list of cells."""
    out = []
    lines = sec.splitlines()
    for i, line in enumerate(lines):
        if line.strip() != header:
            continue
        rows = []
        for row in lines[i + 2:]:
            if not row.startswith("|"):
                break
            rows.append([c.strip() for c in row.strip().strip("|").split("|")])
        out.append(rows)
    return out


def numbers(cell):
    """The values of a cell, in order, signs kept: names in backticks and the
    numbers of conditions ("is 1") and references ("step 4") are not values."""
    cell = re.sub(r"`[^`]*`", "", cell)
    cell = re.sub(r"\b(?:is|step) \d+", "", cell)
    return [float(x) if "." in x else int(x) for x in re.findall(r"[-\u2212]?\d+(?:\.\d+)?", cell.replace("\u2212", "-"))]


def tenths(cell):
    ns = numbers(cell)
    return [int(round(n * 10)) for n in ns]


def decision_values(cell):
    """The values of a decision row's cell in text order: those after an
    arrow, "otherwise" or "else", those before "if" or "when", and "none"
    (no burst) as 0; numbers inside conditions are not values."""
    cell = re.sub(r"`[^`]*`", "", cell)
    found = {}
    for pat in (r"\u2192\s*(\d+)", r"otherwise\s+(\d+)", r"else\s+(\d+)", r"(\d+)\s+(?:if|when)\b"):
        for m in re.finditer(pat, cell):
            found[m.start(1)] = int(m.group(1))
    for m in re.finditer(r"\bnone\b", cell):
        found[m.start()] = 0
    return [found[k] for k in sorted(found)]


def member_values(sec, member, what):
    """The values of a consonant member's decision list: its table's rows in
    order (each row's inner values, then its ms column), or the sentence
    that states it."""
    lines = sec.splitlines()
    for i, line in enumerate(lines):
        if not line.startswith("`%s`" % member):
            continue
        head, _, rest = line.partition(":")
        burst_line = head.strip() == "`%s`, `burst_dur`" % member
        table_line = line.rstrip().endswith(":")
        if (what == "burst") != burst_line or not (table_line or "`cons_dur`" in head or burst_line):
            continue
        if not table_line:
            # the list said in one sentence
            return decision_values(rest)
        j = i + 1
        while j < len(lines) and not lines[j].startswith("|"):
            j += 1
        vals = []
        for row in lines[j + 2:]:
            if not row.startswith("|"):
                break
            cells = [c.strip() for c in row.strip().strip("|").split("|")]
            vals += decision_values(cells[-2])
            if cells[-1] == "none":
                vals.append(0)
            elif re.fullmatch(r"\d+", cells[-1]):
                vals.append(int(cells[-1]))
        return vals
    fail("no %s list of %s" % (what, member))


def one_table(sec, header, index, rows, what):
    found = tables(sec, header)
    if len(found) <= index:
        fail("%s: no table %r" % (what, header))
    t = found[index]
    if len(t) != rows:
        fail("%s: %d rows, expected %d" % (what, len(t), rows))
    return t


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("files", nargs="+")
    ap.add_argument("--out", default=OUT)
    a = ap.parse_args()
    text = "\n".join(open(f, encoding="utf-8").read() for f in a.files)

    def need(title):
        s = section(text, title)
        if s is None:
            fail("no section %r" % title)
        return s

    start = need("Vowel nucleus durations")
    single = one_table(start, "| row | vowel | `nucdur` (ms) |", 0, 8, "single vowel")
    single_ms = [numbers(r[2]) for r in single]
    if [len(n) for n in single_ms] != [1, 1, 1, 1, 1, 1, 2, 0]:
        fail("single vowel: unexpected value cells %r" % single_ms)
    closed_r = [numbers(r[1]) for r in one_table(start, "| first phone | `nucdur` (ms) |", 0, 5, "closed by r")]
    closed_l = [numbers(r[1]) for r in one_table(start, "| first phone | `nucdur` (ms) |", 1, 3, "closed by l")]

    position = need("Phrase-position lengthening")
    final = one_table(position, "| last phone | factor |", 0, 8, "word-final lengthening")
    final_f = [tenths(r[1]) for r in final]
    if [len(f) for f in final_f] != [1] * 7 + [0]:
        fail("word-final lengthening: unexpected factors %r" % final_f)

    adjust = need("Nucleus duration adjustment and distribution")
    part_a = one_table(adjust, "| case | condition | factor |", 0, 4, "adjustments")
    part_a_f = [tenths(r[2]) for r in part_a[:3]]

    voicing = need("Vowel amplitude of voicing")
    base = one_table(voicing, "| row | first phone | `nuc_av_start` |", 0, 13, "voicing base")
    base_v = [numbers(r[2]) for r in base]
    unstr = tables(voicing, "| condition, first match | `nuc_av_start` | `nuc_av_end` |")
    if [len(t) for t in unstr] != [5, 3, 3]:
        fail("unstressed adjustments: tables of %r rows, expected 5, 3 and 3" % [len(t) for t in unstr])
    unstr_v = [[(numbers(r[1])[0], numbers(r[2])[0]) for r in t] for t in unstr]

    pauses = need("Pauses in the speech stage")
    silence = one_table(pauses, "| parameter number and stream name | value |", 0, 8, "silence")
    silence_v = []
    for r in silence:
        # "1 to 5 `F1` to `F5`" names a range of parameter numbers, "11 `FNP`,
        # 12 `FNZ`" single ones; one value for several parameters is each's.
        numbered = r[0].split("`")[0]
        span = [int(x) for x in re.findall(r"\d+", numbered)]
        count = span[1] - span[0] + 1 if " to " in numbered else len(re.findall(r"`[^`]+`", r[0]))
        vals = numbers(r[1])
        if len(vals) == 1:
            vals = vals * count
        if len(vals) != count:
            fail("silence: row %r gives %d values for %d parameters" % (r[0], len(vals), count))
        silence_v += vals
    if len(silence_v) != 28:
        fail("silence: %d parameters, expected 28" % len(silence_v))

    def line_of(sec, start):
        for line in sec.splitlines():
            if line.startswith(start):
                return line
        fail("no line %r" % start)

    stops = need("Consonant durations: dispatch and stops")
    liquids = need("Consonant durations: h, liquids and glides")
    cons = {}
    for m, sec in [("p", stops), ("t", stops), ("k", stops), ("b", stops), ("d", stops), ("g", stops),
                   ("l", liquids), ("r", liquids), ("w", liquids), ("y", liquids)]:
        cons[m] = member_values(sec, "eng_ph_%s_dur" % m, "cons")
    fricatives = need("Consonant durations: fricatives")
    nasals = need("Consonant durations: nasals")
    for m, sec in [("f", fricatives), ("v", fricatives), ("T", fricatives), ("D", fricatives), ("s", fricatives),
                   ("z", fricatives), ("S", fricatives), ("Z", fricatives), ("m", nasals), ("n", nasals),
                   ("G", nasals)]:
        cons[m] = member_values(sec, "eng_ph_%s_dur" % m, "cons")
    t_line = line_of(fricatives, "`eng_ph_T_dur` (")
    burst_T = [int(x) for x in re.findall(r"(\d+) ms", t_line.split("`burst_dur`:")[1])]
    s_line = line_of(fricatives, "`eng_ph_S_dur` (")
    short_S = [int(x) for x in re.findall(r"multiplication by (\d+) followed by a division by (\d+)", s_line)[0]]
    if len(burst_T) != 2:
        fail("eng_ph_T_dur: bursts %r" % burst_T)
    bursts = {m: member_values(stops, "eng_ph_%s_dur" % m, "burst") for m in ["p", "t", "k", "b", "d", "g"]}
    glot = line_of(stops, "`eng_ph_glot_dur` (")
    cons["glot"] = decision_values(glot.split("`cons_dur`:")[1].split("No burst")[0])
    flap = line_of(stops, "`eng_ph_F_dur` (")
    flap_v = numbers(flap.split(":", 1)[1].split("in every context")[0])
    expected = {"p": 10, "t": 14, "k": 15, "b": 9, "d": 11, "g": 6, "l": 6, "r": 5, "w": 7, "y": 5, "glot": 3,
                "f": 7, "v": 9, "T": 6, "D": 7, "s": 23, "z": 12, "S": 14, "Z": 3, "m": 21, "n": 27, "G": 9}
    for m, n in expected.items():
        if len(cons[m]) != n:
            fail("eng_ph_%s_dur: %d values %r, expected %d" % (m, len(cons[m]), cons[m], n))
    burst_n = {"p": 3, "t": 4, "k": 7, "b": 2, "d": 3, "g": 4}
    for m, n in burst_n.items():
        if len(bursts[m]) != n:
            fail("eng_ph_%s_dur bursts: %d values %r, expected %d" % (m, len(bursts[m]), bursts[m], n))
    if len(flap_v) != 2:
        fail("eng_ph_F_dur: values %r" % flap_v)
    h_sec = liquids[liquids.index("`get_h_dur(from, to, dur)`"):]
    h_v = [int(x) for x in re.findall(r"`dur` := (\d+)", h_sec.split("**State")[0])]
    if len(h_v) != 4:
        fail("get_h_dur: values %r" % h_v)

    def table_values(sec, header, index, rows, what):
        vals = []
        for r in one_table(sec, header, index, rows, what):
            vals += decision_values(r[-2])
            if re.fullmatch(r"\d+", r[-1]):
                vals.append(int(r[-1]))
        return vals

    fric_nas = need("Fricative and nasal transitions")
    stop_tr = need("Stop transition durations")
    trans = {
        "Fric": table_values(fric_nas, "| row | conditions | ms |", 0, 13, "fricative transitions"),
        "Nas": table_values(fric_nas, "| row | conditions | ms |", 1, 8, "nasal transitions"),
        "Stop": table_values(stop_tr, "| row | conditions | ms |", 0, 10, "stop transitions"),
        "VoicelessStop": table_values(stop_tr, "| row | conditions | ms |", 1, 5, "voiceless stop transitions"),
    }
    son_tr = need("Sonorant transition durations")
    for i, k in enumerate(["Son55", "Son61", "Son62", "Son54"]):
        trans[k] = table_values(son_tr, "| row | conditions | ms |", i, [8, 8, 6, 7][i], "sonorant transitions")
    vow_tr = need("Vowel transition durations")
    for i, (k, rows) in enumerate([("VowCommon", 8), ("VowBack", 18), ("VowFront", 17), ("VowCentral", 18)]):
        trans[k] = table_values(vow_tr, "| row | conditions | ms |", i, rows, "vowel transitions")
    trans_n = {"VowCommon": 7, "VowBack": 18, "VowFront": 22, "VowCentral": 18, "Fric": 21, "Nas": 17, "Stop": 15, "VoicelessStop": 22, "Son55": 8, "Son61": 10, "Son62": 6,
               "Son54": 7}
    for k, n in trans_n.items():
        if len(trans[k]) != n:
            fail("%s transitions: %d values %r, expected %d" % (k, len(trans[k]), trans[k], n))

    def ints(xs):
        return ", ".join(str(x) for x in xs)

    o = ["// Generated by tools/enus-speech/transcribe.py; do not edit.\n",
         "// The value columns of the speech stage's decision tables, row by row;\n",
         "// the rows' conditions are in the rule bodies.\n",
         "#pragma once\n\n#include <cstdint>\n\nnamespace enus61::speech {\n\n"]
    o.append("// Starting nucleus duration (ms) of a single vowel, rows 1-6; row 7 (the\n"
             "// vowel before the same reduced vowel, else) gives two values.\n")
    o.append("inline constexpr int16_t kSingleVowelMs[] = {%s};\n" % ints(n[0] for n in single_ms[:6]))
    o.append("inline constexpr int16_t kHiatusVowelMs[] = {%s};\n" % ints(single_ms[6]))
    o.append("// Nucleus closed by r, then by l: the first phone's rows (ms).\n")
    o.append("inline constexpr int16_t kClosedByRMs[] = {%s};\n" % ints(n[0] for n in closed_r))
    o.append("inline constexpr int16_t kClosedByLMs[] = {%s};\n" % ints(n[0] for n in closed_l))
    o.append("// Word-final lengthening factors, in tenths, rows 1-7 (the last row changes\n// nothing).\n")
    o.append("inline constexpr int16_t kWordFinalTenths[] = {%s};\n" % ints(f[0] for f in final_f[:7]))
    o.append("// Adjustment factors, in tenths, cases 1-3 (case 4 is written in its rule).\n")
    o.append("inline constexpr int16_t kAdjustTenths[] = {%s};\n" % ints(f[0] for f in part_a_f))
    o.append("// Voicing amplitude (dB) at the nucleus start by its first phone, rows 1-13:\n"
             "// row 4 before r or y, else; row 8 is computed; row 12 alone in the\n"
             "// nucleus for a female tract, for another, and with more phones.\n")
    flat = []
    for i, v in enumerate(base_v, 1):
        o.append("inline constexpr int16_t kVoicingRow%d[] = {%s};\n" % (i, ints(v) if v else "0"))
    o.append("// Reductions (dB) of the start and end amplitude without primary stress:\n"
             "// statement-final, in a word without positive stress, otherwise.\n")
    o.append("struct Reduction {\n  int16_t start, end;\n};\n")
    for name, t in zip(["kStatementFinal", "kUnstressedWord", "kOtherSyllable"], unstr_v):
        o.append("inline constexpr Reduction %s[] = {%s};\n" % (name, ", ".join("{%d, %d}" % p for p in t)))
    o.append("// The constant values of the parameter streams 0-27 over a pause at the\n"
             "// end of the input: every amplitude 0.\n")
    o.append("inline constexpr int16_t kSilenceValues[] = {%s};\n" % ints(silence_v))
    o.append("// Consonant durations (ms), each member's rows in order: a row's inner\n"
             "// values, then its own; bursts (ms, 0 none) likewise.\n")
    for m in expected:
        o.append("inline constexpr int16_t kCons_%s[] = {%s};\n" % (m, ints(cons[m])))
    for m in burst_n:
        o.append("inline constexpr int16_t kBurst_%s[] = {%s};\n" % (m, ints(bursts[m])))
    o.append("inline constexpr int16_t kBurst_T[] = {%s};\n" % ints(burst_T))
    o.append("// S after a fricative: times the first, divided by the second.\n")
    o.append("inline constexpr int16_t kShortAfterFricative[] = {%s};\n" % ints(short_S))
    o.append("// Transition durations (ms) after a fricative, a nasal, a stop, a\n"
             "// voiceless stop, and each of the four sonorants, each list's rows in order.\n")
    for k in trans_n:
        o.append("inline constexpr int16_t kTrans%s[] = {%s};\n" % (k, ints(trans[k])))
    o.append("// The flap's duration and burst.\n")
    o.append("inline constexpr int16_t kFlap[] = {%s};\n" % ints(flap_v))
    o.append("// The h: no word, stressed in a stressed word, in a reduced word, otherwise.\n")
    o.append("inline constexpr int16_t kHDur[] = {%s};\n" % ints(h_v))
    o.append("\n}  // namespace enus61::speech\n")
    os.makedirs(os.path.dirname(a.out) or ".", exist_ok=True)
    with open(a.out, "w", encoding="utf-8") as f:
        f.write("".join(o))


if __name__ == "__main__":
    main()
