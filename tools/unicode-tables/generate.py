#!/usr/bin/env python3
"""Writes the generated character tables of Engine/Text/data from the
Unicode Character Database (Debian package unicode-data) and the CLDR
annotations (Debian package unicode-cldr-core).

Run it by hand after a source update and check the results in:

    python3 tools/unicode-tables/generate.py [--ucd DIR] [--cldr DIR] [--out DIR]

The hand-written tables of the data folder (readings, Greek letter labels,
German names, name words) are inputs here, never outputs.  Every output is
plain UTF-8 text, one row a line, fields separated by tabs; code points are
upper-case hexadecimal and sequence keys are code points joined by blanks.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

# Locale order of the localized tables: German first, then the nine locale
# languages of the non-English voices.
LOCAL_LANGS = ["de", "es", "fr", "it", "zh", "pt", "ja", "fi", "ko", "el"]
LOCALE_LANGS = LOCAL_LANGS[1:]
# Dialects in ascending id order, as the languages of their names.
DIALECT_LANGS = ["en", "es", "es", "fr", "fr", "it", "zh", "zh", "pt", "ja", "fi", "ko", "el"]
# Languages whose voices read single-byte text: their names must encode.
SINGLE_BYTE = {"de", "es", "fr", "it", "pt", "fi", "en"}

CP1252_EXTRA = [0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178]


# Names where the engine's own reading differs from what the sources give;
# they replace the generated value and are listed in the data README.
NAME_OVERRIDES = {0x000A: "end of line"}
LOCAL_NAME_OVERRIDES = {(0x263A, "de"): "weiß lächelndes Gesicht"}
MARK_NAME_OVERRIDES = {(0x0301, "en"): "acute", (0x0301, "es"): "agudo", (0x0301, "fr"): "aigu",
                       (0x0301, "it"): "acuto", (0x0301, "pt"): "agudo"}


FRACTION_SLASH = 0x2044


def in_cp1252(cp):
    return (0x01 <= cp <= 0x7F) or (0xA0 <= cp <= 0xFF) or cp in CP1252_EXTRA


def encodes(text):
    return all(in_cp1252(ord(c)) for c in text)


def hexkey(text):
    return " ".join("%04X" % ord(c) for c in text)


def read_ucd(ucd):
    names, decomp, category, digit = {}, {}, {}, {}
    with open(os.path.join(ucd, "UnicodeData.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            cp = int(fields[0], 16)
            names[cp] = fields[1]
            category[cp] = fields[2]
            if fields[5]:
                decomp[cp] = fields[5]
            if fields[2] == "Nd" and fields[6]:
                digit[cp] = fields[6]
    return names, decomp, category, digit


def read_aliases(ucd):
    control = {}
    with open(os.path.join(ucd, "NameAliases.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cp, alias, kind = line.strip().split(";")
            cp = int(cp, 16)
            if kind == "control" and cp not in control:
                control[cp] = alias
    return control


def read_property_ranges(path, prop):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line:
                continue
            rng, value = [x.strip() for x in line.split(";")[:2]]
            if value != prop:
                continue
            a, _, b = rng.partition("..")
            out.append((int(a, 16), int(b or a, 16)))
    out.sort()
    merged = []
    for a, b in out:
        if merged and a == merged[-1][1] + 1:
            merged[-1] = (merged[-1][0], b)
        else:
            merged.append((a, b))
    return merged


def read_scripts(ucd):
    """Maps the upper-case long script name ("LATIN") to its code ("Latn")."""
    scripts = {}
    with open(os.path.join(ucd, "PropertyValueAliases.txt"), encoding="utf-8") as f:
        for line in f:
            parts = [x.strip() for x in line.split("#")[0].split(";")]
            if len(parts) >= 3 and parts[0] == "sc":
                scripts[parts[2].replace("_", " ").upper()] = parts[1]
    return scripts


def read_annotations(cldr, lang):
    """tts names of CLDR's annotations and derived annotations, keyed by text."""
    out = {}
    for sub in ("annotations", "annotationsDerived"):
        path = os.path.join(cldr, "common", sub, lang + ".xml")
        if not os.path.exists(path):
            continue
        for node in ET.parse(path).getroot().iter("annotation"):
            if node.get("type") == "tts" and node.text and node.text.strip() != "↑↑↑":
                out[node.get("cp").replace("\ufe0f", "")] = node.text.strip()
    return out


def read_script_names(cldr, lang):
    out = {}
    path = os.path.join(cldr, "common", "main", lang + ".xml")
    for node in ET.parse(path).getroot().iter("script"):
        if node.get("alt") is None and node.text:
            out[node.get("type")] = node.text.strip()
    return out


def read_hand_table(path, columns):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != columns:
                sys.exit("%s: %d fields, %d expected: %r" % (path, len(fields), columns, line))
            rows.append(fields)
    return rows


def full_decomposition(cp, decomp, canonical_only):
    d = decomp.get(cp)
    if d is None:
        return [cp]
    if d.startswith("<"):
        if canonical_only:
            return [cp]
        d = d.split(">", 1)[1]
    out = []
    for part in d.split():
        out.extend(full_decomposition(int(part, 16), decomp, canonical_only))
    return out


def is_mark(cp, category):
    return category.get(cp, "").startswith("M")


MARK_WORDS = {"GRAVE": 0x300, "ACUTE": 0x301, "CIRCUMFLEX": 0x302, "TILDE": 0x303,
              "MACRON": 0x304, "BREVE": 0x306, "DOT ABOVE": 0x307, "DIAERESIS": 0x308,
              "RING ABOVE": 0x30A, "DOUBLE ACUTE": 0x30B, "CARON": 0x30C,
              "CEDILLA": 0x327, "OGONEK": 0x328}
# Spacing forms whose CLDR names name the combining marks.
MARK_SPACING = {0x300: "`", 0x301: "´", 0x302: "^", 0x303: "~", 0x304: "¯", 0x306: "˘",
                0x307: "˙", 0x308: "¨", 0x30A: "˚", 0x30B: "˝", 0x30C: "ˇ", 0x327: "¸",
                0x328: "˛"}
# Greek names of the marks only Greek letters carry (the breathings, the
# circumflex of polytonic text and the iota subscript).
GREEK_MARK_NAMES = {0x313: "ψιλή", 0x314: "δασεία", 0x342: "περισπωμένη", 0x345: "υπογεγραμμένη"}
MARKS_26 = [0x300, 0x301, 0x302, 0x303, 0x304, 0x306, 0x307, 0x308, 0x309, 0x30A,
            0x30B, 0x30C, 0x30F, 0x311, 0x31B, 0x323, 0x324, 0x325, 0x326, 0x327, 0x328,
            0x32D, 0x32E, 0x330, 0x331, 0x335]


def check_inputs(ucd, cldr, data):
    """Stops with a plain message, not a traceback, when a source is missing."""
    needed = [(ucd, ["UnicodeData.txt", "NameAliases.txt", "PropertyValueAliases.txt",
                     "emoji/emoji-data.txt", "emoji/emoji-sequences.txt", "emoji/emoji-zwj-sequences.txt"],
               "the Unicode Character Database", "unicode-data", "--ucd"),
              (cldr, ["common/annotations/en.xml", "common/main/en.xml"],
               "the CLDR annotations", "unicode-cldr-core", "--cldr"),
              (data, ["german_names.tsv", "name_words.tsv", "mark_names_hand.tsv"],
               "the hand-written tables", None, "--out")]
    for folder, files, what, package, option in needed:
        missing = [f for f in files if not os.path.isfile(os.path.join(folder, f))]
        if missing:
            source = "install the Debian package %s or give" % package if package else "give"
            sys.exit("generate.py: %s not found in %s (missing %s); %s its folder with %s DIR"
                     % (what, folder, ", ".join(missing), source, option))


# Code point runs of the base-letter table of the Latin letter classifier.
LATIN_BASE_RUNS = [(0x00C0, 0x00D6), (0x00D8, 0x00F6), (0x00F8, 0x010F), (0x0112, 0x0125), (0x0128, 0x0130),
                   (0x0134, 0x0137), (0x0139, 0x013E), (0x0141, 0x0148), (0x014C, 0x0165), (0x0168, 0x017E),
                   (0x0192, 0x0192), (0x01A0, 0x01A1), (0x01AF, 0x01B0), (0x01CD, 0x01DC), (0x01DE, 0x01E1),
                   (0x01E6, 0x01ED), (0x01F0, 0x01F0), (0x01F4, 0x01F5), (0x01F8, 0x01FB), (0x0200, 0x021B),
                   (0x021E, 0x021F), (0x0226, 0x0233), (0x1E00, 0x1E99), (0x1EA0, 0x1EF9)]
# Letters whose names do not name their base letter.
LATIN_BASE_EXCEPTIONS = {0x00C6: "A", 0x00E6: "a", 0x00D0: "D", 0x00F0: "d", 0x00DE: "T", 0x00FE: "t",
                         0x00DF: "s", 0x0152: "O", 0x0153: "o"}


def latin_base_rows(names):
    """Rows of latin_bases.tsv: every code point of the runs with the plain
    letter its name is built on (LATIN CAPITAL/SMALL LETTER X ...)."""
    name_re = re.compile(r"^LATIN (CAPITAL|SMALL) LETTER ([A-Z])(?: |$)")
    rows = []
    for first, last in LATIN_BASE_RUNS:
        for cp in range(first, last + 1):
            if cp in LATIN_BASE_EXCEPTIONS:
                base = LATIN_BASE_EXCEPTIONS[cp]
            else:
                m = name_re.match(names.get(cp, ""))
                if not m:
                    sys.exit("no base letter in the name of %04X" % cp)
                base = m.group(2) if m.group(1) == "CAPITAL" else m.group(2).lower()
            rows.append(("%04X" % cp, base))
    if len(rows) != 502:
        sys.exit("latin base table has %d rows, not 502" % len(rows))
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--ucd", default="/usr/share/unicode")
    ap.add_argument("--cldr", default="/usr/share/unicode/cldr")
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "Engine", "Text", "data"))
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    check_inputs(args.ucd, args.cldr, out)

    names, decomp, category, digit = read_ucd(args.ucd)
    control = read_aliases(args.ucd)
    scripts = read_scripts(args.ucd)

    def write(fname, header, rows):
        with open(os.path.join(out, fname), "w", encoding="utf-8", newline="\n") as f:
            f.write("# Generated by tools/unicode-tables/generate.py; do not edit.\n")
            f.write("# " + header + "\n")
            for r in rows:
                f.write("\t".join(r) + "\n")

    # --- English and German names -----------------------------------------
    german_hand = {int(r[0], 16): r[1] for r in read_hand_table(os.path.join(out, "german_names.tsv"), 2)}
    english = {}
    for cp, n in names.items():
        if n.startswith("<"):
            if n == "<control>" and cp in control:
                english[cp] = control[cp].lower()
            continue
        english[cp] = n.lower()
    english.update(NAME_OVERRIDES)
    # Greek letters of every block read as their bare letter name.
    greek = []
    greek_re = re.compile(r"\b(?:GREEK|MATHEMATICAL|COPTIC)\b.*?\b(?:CAPITAL|SMALL)?\s*(?:LETTER\s+)?"
                          r"(ALPHA|BETA|GAMMA|DELTA|EPSILON|ZETA|ETA|THETA|IOTA|KAPPA|LAMDA|MU|NU|XI|"
                          r"OMICRON|PI|RHO|SIGMA|TAU|UPSILON|PHI|CHI|PSI|OMEGA|DIGAMMA|KOPPA|SAMPI|STIGMA)\b")
    for cp, n in sorted(names.items()):
        if n.startswith("<") or not (n.startswith("GREEK") or n.startswith("MATHEMATICAL")):
            continue
        m = greek_re.match(n)
        if m and ("LETTER" in n or n.startswith("MATHEMATICAL")):
            letter = m.group(1).lower()
            if letter == "lamda":
                letter = "lambda"
            english[cp] = letter
            greek.append(cp)
    english[0xB5] = "mu"
    greek.append(0xB5)
    greek.sort()
    write("names.tsv", "code point, English name, German name",
          [("%04X" % cp, english[cp], german_hand.get(cp, "")) for cp in sorted(english)])
    write("greek.txt", "code points that carry a Greek letter label", [("%04X" % cp,) for cp in greek])

    # --- CLDR sequence names ----------------------------------------------
    ann = {lang: read_annotations(args.cldr, lang) for lang in ["en"] + LOCAL_LANGS}

    # French writes a narrow no-break space before a colon ("famille : homme,
    # femme et fille"), which no single-byte text holds: as a plain space,
    # rather than losing every such name (two thousand of them, the families,
    # the keycaps and the skin tones) to the check below.
    def single_byte(lang, text):
        if lang not in SINGLE_BYTE:
            return text
        return text.replace("\u202f", " ").replace("\u200b", "")

    def ok(lang, text):
        return bool(text) and (lang not in SINGLE_BYTE or encodes(text))

    cldr_rows = []
    for key in sorted(set(ann["en"]) | set(ann["de"]), key=lambda k: k.encode("utf-8")):
        de = ann["de"].get(key, "")
        en = ann["en"].get(key, "")
        de = de if ok("de", de) else ""
        en = en if ok("en", en) else ""
        if key and (de or en):
            cldr_rows.append((hexkey(key), de, en))
    write("cldr.tsv", "sequence key, German name, English name", cldr_rows)

    multi_rows = []
    keys = set()
    for lang in LOCALE_LANGS:
        keys |= set(ann[lang])
    for key in sorted(keys, key=lambda k: k.encode("utf-8")):
        row = [single_byte(lang, ann[lang].get(key, "")) for lang in LOCALE_LANGS]
        row = [t if ok(lang, t) else "" for lang, t in zip(LOCALE_LANGS, row)]
        if key and any(row):
            multi_rows.append([hexkey(key)] + row)
    write("multi_names.tsv", "sequence key, names in es fr it zh pt ja fi ko el", multi_rows)

    # --- Emoji keys and presentation ---------------------------------------
    emoji_keys = set()
    for fname in ("emoji-sequences.txt", "emoji-zwj-sequences.txt"):
        with open(os.path.join(args.ucd, "emoji", fname), encoding="utf-8") as f:
            for line in f:
                line = line.split("#")[0].strip()
                if not line:
                    continue
                field = line.split(";")[0].strip()
                if ".." in field:
                    a, b = field.split("..")
                    for cp in range(int(a, 16), int(b, 16) + 1):
                        emoji_keys.add(chr(cp))
                else:
                    emoji_keys.add("".join(chr(int(x, 16)) for x in field.split() if x != "FE0F"))
    write("emoji_keys.txt", "emoji sequences without U+FE0F, in byte order",
          [(hexkey(k),) for k in sorted(emoji_keys, key=lambda k: k.encode("utf-8"))])
    pres = read_property_ranges(os.path.join(args.ucd, "emoji", "emoji-data.txt"), "Emoji_Presentation")
    write("emoji_presentation.txt", "first, last code point with default emoji presentation",
          [("%04X" % a, "%04X" % b) for a, b in pres])

    # --- Canonical compositions --------------------------------------------
    # Every two-character canonical decomposition, the composition
    # exclusions among them: admission composes each such pair, so that
    # U+0915 U+093C reads as U+0958 as well.
    comps = []
    for cp, d in decomp.items():
        if d.startswith("<"):
            continue
        parts = [int(x, 16) for x in d.split()]
        if len(parts) == 2:
            comps.append((parts[0], parts[1], cp))
    comps.sort()
    write("compositions.tsv", "first, second, composite",
          [("%04X" % a, "%04X" % b, "%04X" % c) for a, b, c in comps])

    # --- Latin letters ------------------------------------------------------
    original = set(range(0x41, 0x5B)) | set(range(0x61, 0x7B))
    original |= {cp for cp in range(0xC0, 0x100) if category.get(cp, "").startswith("L")}
    original |= {0x152, 0x153, 0x160, 0x161, 0x178, 0x17D, 0x17E}
    inverse = {(a, b): c for a, b, c in comps}
    letters = []
    for cp in sorted(decomp):
        if not (0xC0 <= cp <= 0x1EF9):
            continue
        full = full_decomposition(cp, decomp, True)
        if len(full) < 2 or not (0x41 <= full[0] <= 0x5A or 0x61 <= full[0] <= 0x7A):
            continue
        if not all(is_mark(m, category) for m in full[1:]):
            continue
        letters.append((cp, full))
    letters += [(0x141, [0x4C, 0x335]), (0x142, [0x6C, 0x335])]
    letters.sort()
    rows = []
    for cp, full in letters:
        base = full[0]
        reading = base
        rest = list(full[1:])
        while rest and (reading, rest[0]) in inverse and inverse[(reading, rest[0])] in original \
                and inverse[(reading, rest[0])] != cp:
            reading = inverse[(reading, rest[0])]
            rest.pop(0)
        if len(rest) > 3 or len(full) > 4:
            sys.exit("too many marks: %04X" % cp)
        rm = (rest + [0, 0, 0])[:3]
        mm = (full[1:] + [0, 0, 0])[:3]
        rows.append(["%04X" % cp, chr(base), "%04X" % reading] + ["%04X" % m for m in rm] +
                    ["%04X" % m for m in mm])
    write("latin_letters.tsv",
          "code point, ASCII base, reading base, reading marks 1-3, all marks 1-3 (0000 = none)", rows)

    # unicode_latin: Latin letters and letter-like symbols outside Windows-1252
    # with a base text and an English descriptor read off the character name.
    # The dotless letters are named before their letter ("dotless i"): the
    # Turkish and Azerbaijani i, which a text in another language names in
    # Diyarbakır, read as a blank cut the word in two.
    latin_rows = []
    name_re = re.compile(r"^(?:LATIN|MODIFIER LETTER|SCRIPT|BLACK-LETTER|DOUBLE-STRUCK)\b"
                         r"(?: (?:CAPITAL|SMALL))?(?: LETTER)?(?: SMALL)?(?: CAPITAL)?( DOTLESS)? ([A-Z])\b(.*)$")
    for cp, n in sorted(names.items()):
        if n.startswith("<") or in_cp1252(cp) or not category.get(cp, "").startswith("L"):
            continue
        if not (n.startswith("LATIN") or 0x2100 <= cp <= 0x214F or 0x1D00 <= cp <= 0x1DBF
                or 0xA720 <= cp <= 0xA7FF or 0x1DF00 <= cp <= 0x1DFFF or 0xAB30 <= cp <= 0xAB6F):
            continue
        m = name_re.match(n)
        if not m:
            continue
        letter = m.group(2)
        small = "SMALL" in n.split(letter)[0] or "CAPITAL" not in n
        base = letter.lower() if small else letter
        tail = m.group(3).replace(" WITH ", " ").replace(" AND ", " ").strip().lower()
        if m.group(1):
            desc = " ".join(x for x in ("dotless", base, tail) if x)
        else:
            desc = (base + " " + tail) if tail else ""
        latin_rows.append(("%04X" % cp, base, "", desc))
    write("latin.tsv", "code point, base text, German descriptor, English descriptor", latin_rows)

    # unicode_compat: compatibility characters as plain text.
    compat_rows = []
    latin_cps = {int(r[0], 16) for r in latin_rows}
    for cp in sorted(set(decomp) | set(digit)):
        if in_cp1252(cp) or cp in latin_cps or is_mark(cp, category):
            continue
        if cp in digit and not (0x30 <= cp <= 0x39):
            text = digit[cp]
        elif decomp.get(cp, "").startswith("<"):
            full = full_decomposition(cp, decomp, False)
            # The fraction slash, which has no byte, as the slash the rules
            # read a fraction by: a vulgar fraction (U+2153, one third) is
            # its digits and a slash, after a blank, so that a whole number
            # before it (2⅓) stays apart from its numerator.
            text = "".join("/" if c == FRACTION_SLASH else chr(c) for c in full if not is_mark(c, category))
            if FRACTION_SLASH in full:
                text = " " + text
            if not text or not encodes(text) or any(ord(c) < 0x20 for c in text):
                continue
        else:
            continue
        compat_rows.append(("%04X" % cp, text))
    # The fraction slash itself between digits (1⁄3).
    compat_rows.append(("%04X" % FRACTION_SLASH, "/"))
    for a, b in ((0xFE00, 0xFE0F), (0xE0100, 0xE01EF), (0x180B, 0x180D)):
        for cp in range(a, b + 1):
            compat_rows.append(("%04X" % cp, ""))
    compat_rows = sorted(set(compat_rows), key=lambda r: int(r[0], 16))
    write("compat.tsv", "code point, replacement text (may be empty)", compat_rows)

    # --- Localized names ------------------------------------------------------
    words = {r[0]: r[1:] for r in read_hand_table(os.path.join(out, "name_words.tsv"), 4)}
    script_names = {lang: read_script_names(args.cldr, lang) for lang in LOCAL_LANGS}
    mark_name = {}
    for mark, spacing in MARK_SPACING.items():
        for lang in LOCAL_LANGS + ["en"]:
            t = ann[lang].get(spacing, "")
            if ok(lang, t):
                mark_name[(mark, lang)] = t
    hand_marks = {int(r[0], 16): dict(zip(["en"] + LOCALE_LANGS, r[1:]))
                  for r in read_hand_table(os.path.join(out, "mark_names_hand.tsv"), 11)}
    for mark, names_by_lang in hand_marks.items():
        for lang, text in names_by_lang.items():
            if text and (mark, lang) not in mark_name:
                mark_name[(mark, lang)] = text
    letter_re = re.compile(r"^(.+?) (CAPITAL|SMALL) LETTER ([A-Z]+)((?: WITH .+)?)$")
    local_rows = []
    for cp in sorted(english):
        n = names.get(cp, "")
        row = []
        for lang in LOCAL_LANGS:
            text = LOCAL_NAME_OVERRIDES.get((cp, lang), "")
            a = None if text else ann[lang].get(chr(cp))
            if a and ok(lang, a):
                text = a
            m = letter_re.match(n)
            if not text and m and m.group(1) in scripts and lang in words:
                code = scripts[m.group(1)]
                sname = script_names[lang].get(code)
                cap, small, _ = words[lang]
                letter = m.group(3) if len(m.group(3)) == 1 else m.group(3).lower()
                if m.group(2) == "SMALL" and len(letter) == 1:
                    letter = letter.lower()
                parts = [sname, cap if m.group(2) == "CAPITAL" else small, letter]
                if m.group(4):
                    for w in m.group(4)[6:].split(" AND "):
                        mark = MARK_WORDS.get(w)
                        parts.append(mark_name.get((mark, lang)) if mark else None)
                if all(parts):
                    cand = " ".join(parts)
                    if ok(lang, cand):
                        text = cand
            row.append(text)
        if any(row):
            local_rows.append(["%04X" % cp] + row)
    write("local_names.tsv", "code point, names in de es fr it zh pt ja fi ko el (empty = none)",
          local_rows)

    # --- Mark names per dialect -----------------------------------------------
    mark_rows = []
    for mark in MARKS_26:
        mark_rows.append(["%04X" % mark] + [MARK_NAME_OVERRIDES.get((mark, lang), mark_name.get((mark, lang), ""))
                                            for lang in DIALECT_LANGS])
    write("mark_names.tsv", "combining mark, names in dialect order (en es es fr fr it zh zh pt ja fi ko el)",
          mark_rows)

    # --- The Greek text front's letters and accented characters ----------------
    # A Greek letter is read by its monotonic lower-case base letter; the
    # lunate sigmas stand for sigma in running text.  Stress is the acute and
    # the circumflex (tonos, oxia, perispomeni), never the grave (varia).
    greek_bases = set(range(0x3B1, 0x3CA)) | set(range(0x391, 0x3AA))
    stress_marks = {0x301, 0x342}
    letter_rows, accent_rows = [], []
    for cp in sorted(names):
        if not (0x386 <= cp <= 0x3FF or 0x1F00 <= cp <= 0x1FFF):
            continue
        parts = full_decomposition(cp, decomp, True)
        if cp in (0x3F2, 0x3F9):
            parts = [0x3C3 if cp == 0x3F2 else 0x3A3]
        elif "LETTER" not in names[cp] or parts[0] not in greek_bases:
            continue
        base = parts[0]
        if 0x391 <= base <= 0x3A9:
            base += 0x20
        marks = parts[1:]
        letter_rows.append(("%04X" % cp, "%04X" % base, "1" if stress_marks & set(marks) else "0",
                            "1" if 0x308 in marks else "0"))
        if marks:
            accent_rows.append((cp, base, marks))
    greek_mark = {m: mark_name.get((m, "el"), "") for m in MARKS_26}
    greek_mark.update(GREEK_MARK_NAMES)
    for cp in range(0xC0, 0x100):
        parts = full_decomposition(cp, decomp, True)
        if len(parts) > 1:
            accent_rows.append((cp, parts[0], parts[1:]))
    accent_out = []
    for cp, base, marks in sorted(accent_rows):
        if not all(greek_mark.get(m) for m in marks):
            sys.exit("no Greek name for a mark of U+%04X" % cp)
        accent_out.append(("%04X" % cp, "%04X" % base, " ".join(greek_mark[m] for m in marks)))
    write("greek_letters.tsv", "code point, base letter, stressed, diaeresis", letter_rows)
    write("greek_character_accents.tsv", "code point, base letter, Greek names of its diacritics", accent_out)

    # --- Greek letters the Greek voice owns -------------------------------------
    # The excluded words are matched whole: as a substring, HETA matched
    # THETA, and θ, left out, was spoken by its name.
    native = {0xB7, 0x37E} | set(range(0x2010, 0x2016)) | {0x2026, 0x2212}
    for cp, n in names.items():
        if (0x370 <= cp <= 0x3FF and n.startswith("GREEK") and "LETTER" in n
                and not any(" %s " % w in " %s " % n for w in ("ARCHAIC", "YOT", "DIGAMMA", "KOPPA", "SAMPI", "STIGMA",
                                             "HETA", "SAN", "SHO", "SMALL CAPITAL", "REVERSED", "LUNATE",
                                             "DOTTED", "SYMBOL"))) or \
           (0x1F00 <= cp <= 0x1FFF and "LETTER" in n):
            native.add(cp)
    write("greek_native.txt", "code points the Greek voice reads as its own text",
          [("%04X" % cp,) for cp in sorted(native)])

    # --- Native-reading flags per dialect ---------------------------------------
    readable = list(range(0x21, 0x7F)) + [cp for cp in range(0xA1, 0xFF) if cp != 0xAD] + \
        [0x152, 0x153, 0x160, 0x161, 0x2DC, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
         0x2022, 0x2026, 0x20AC, 0x2122]
    latin1_symbol = [cp for cp in range(0xA1, 0xC0) if cp != 0xAD] + [0xD7, 0xF7]
    latin1_letter = [cp for cp in range(0xC0, 0xFF) if cp not in (0xD7, 0xF7)]
    additions = [0x2DC, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122]
    ascii_punct = [cp for cp in range(0x21, 0x7F) if not chr(cp).isalnum()]
    lacks = {}
    lacks[5] = set(c for c in ascii_punct if c != 0x27) | \
        set(c for c in latin1_symbol if c not in (0xB4, 0xBC, 0xBD, 0xBE)) | {0xDE, 0xFE} | \
        {0x2DC, 0x2013, 0x2014, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122}
    chinese = {0x21, 0x22, 0x28, 0x29, 0x2C, 0x2D, 0x2E, 0x3A, 0x3B, 0x3F, 0x5B, 0x5C, 0x5D, 0x7B, 0x7D} | \
        set(latin1_symbol) | set(latin1_letter) | {0x152, 0x153, 0x160, 0x161} | set(additions)
    lacks[6] = lacks[7] = chinese
    lacks[11] = chinese | {0x5E, 0x7C}
    # The Japanese voice lacks twelve Latin-1 symbols; these are the ones with
    # no everyday Japanese reading.
    jp_symbols = {0xA4, 0xA6, 0xA8, 0xAA, 0xAF, 0xB4, 0xB6, 0xB8, 0xB9, 0xBA, 0xBF, 0xA1}
    lacks[9] = {0x21, 0x22, 0x23, 0x25, 0x27, 0x28, 0x29, 0x2C, 0x2D, 0x2E, 0x3B, 0x3C, 0x3E, 0x3F,
                0x5B, 0x5D, 0x5E, 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E} | jp_symbols | {0xDE, 0xDF} | \
        set(c for c in range(0xE0, 0xFF) if c != 0xF7) | {0x152, 0x153, 0x160, 0x161} | set(additions)
    lacks[12] = set(latin1_letter) | {0x152, 0x153, 0x160, 0x161}
    expected = {5: 70, 6: 123, 7: 123, 9: 82, 11: 125, 12: 65}
    for d, n in expected.items():
        if len(lacks[d]) != n:
            sys.exit("dialect %d lacks %d, expected %d" % (d, len(lacks[d]), n))
    flag_rows = []
    for cp in readable:
        bits = 0
        for d in range(13):
            if cp not in lacks.get(d, set()):
                bits |= 1 << d
        flag_rows.append(("%04X" % cp, "%04X" % bits))
    write("native_flags.tsv", "code point, bit set of the dialects that read it natively", flag_rows)
    write("latin_bases.tsv", "code point, base letter", latin_base_rows(names))

    # --- Word segmentation: letter classes and case folding ---------------
    # Flags: 1 lower-case letter, 2 upper-case (or title-case) letter, 4
    # combining mark, 8 word character (letters, digits, apostrophe, "_",
    # marks). Runs of code points with equal flags become one range.
    def seg_flags(cp):
        c = category.get(cp, "")
        f = 0
        if c == "Ll":
            f |= 1
        if c in ("Lu", "Lt"):
            f |= 2
        if c.startswith("M"):
            f |= 4
        if c.startswith("L") or c.startswith("M") or c == "Nd" or cp in (0x27, 0x5F):
            f |= 8
        return f
    ranges, start, last, flags = [], None, None, 0
    spans = []  # UnicodeData gives large blocks as a First and a Last line
    for cp in sorted(category):
        if names.get(cp, "").endswith(", Last>"):
            spans.extend((c, cp) for c in range(spans[-1][0] + 1, cp + 1))
        else:
            spans.append((cp, cp))
    for cp, like in spans:
        f = seg_flags(like)
        if start is not None and f == flags and cp == last + 1:
            last = cp
            continue
        if start is not None and flags:
            ranges.append(("%04X" % start, "%04X" % last, "%d" % flags))
        start, last, flags = cp, cp, f
    if start is not None and flags:
        ranges.append(("%04X" % start, "%04X" % last, "%d" % flags))
    write("wordseg_categories.tsv", "first, last code point, flags (1 lower, 2 upper, 4 mark, 8 word)", ranges)
    folds = []
    with open(os.path.join(args.ucd, "CaseFolding.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            code, status, mapping = [x.strip() for x in line.split(";")[:3]]
            if status in ("C", "F"):
                folds.append(("%04X" % int(code, 16), " ".join("%04X" % int(m, 16) for m in mapping.split())))
    folds.sort(key=lambda r: int(r[0], 16))
    write("wordseg_casefolds.tsv", "code point, its full case folding (statuses C and F)", folds)
    print("written to", out)


if __name__ == "__main__":
    main()
