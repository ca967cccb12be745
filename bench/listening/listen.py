#!/usr/bin/env python3
"""The listening check: how well an open speech recogniser hears what
parlandor-speak says.

Each sentence of the lists is spoken to a WAV file, resampled to the 16 kHz
the recogniser's model takes, and decoded by pocketsphinx twice: with its US
English language model and dictionary (open vocabulary), which gives the
word error rate against the sentence's words, and in allphone mode (phones
under a phone language model, no words), whose phones are aligned against
the phones the engine meant to say. Those are the engine's own printout
(parlandor-speak --phonemes) mapped to the model's CMU phones through
enus-cmu.txt beside this script, so a letter-to-sound mistake of the rules
does not count against the sound: the figures measure whether the sound
carries the phones the rules chose. Phone recall is the share of expected
phones the alignment finds heard as themselves, by phone class and by phone
(with what each is most often heard as).

Run by hand from a built tree; pocketsphinx, its US English model and sox
come from Debian (scripts/deps.sh --listening installs them):

    bench/listening/listen.py                     # Harvard list 1 and sentences.txt
    bench/listening/listen.py --show my-list.txt  # and each sentence's hypotheses
    bench/listening/listen.py -s 300 bench/listening/everyday.txt   # at 300 words a minute
    bench/listening/listen.py --engine espeak-ng -v en-gb   # a peer, the same way

Every engine's audio is conditioned alike before the recogniser hears it
(CONDITIONING below, which the output states): resampled to 16 kHz,
peak-normalised, padded with the same silence at both ends; and each list
is heard twice, as it is and with 1-LSB dither over all of it, since the
recogniser reacts to exact digital zeros (a pause of ours is all zeros,
which no microphone gives). The dither's random numbers are sox's
repeatable ones, so a run repeats its figures exactly. A peer engine
(espeak-ng) has no printout of the phones it meant, so only its word
error rate is measured.

Last measured (22050 Hz; word error rate and phone recall, as it is and
dithered):

| engine | Harvard list 1 | sentences.txt |
|---|---|---|
| enus:1 | 66.2%, 54.7%; dithered 48.8%, 65.1% | 71.0%, 51.4%; dithered 67.7%, 57.0% |
| engb:1 (engb-cmu.txt, the same model) | 82.5%, 43.1%; dithered 66.2%, 57.7% | 75.3%, 42.4%; dithered 72.0%, 52.2% |
| espeak-ng en-us | 87.5%; dithered 80.0% | 87.1%; dithered 83.9% |
| espeak-ng en-gb | 87.5%; dithered 90.0% | 83.9%; dithered 80.6% |

(US English on list 1, the recall of stops, affricates, fricatives, nasals,
h, approximants and vowels: 26.9, 14.3, 58.5, 5.3, 50.0, 78.1, 74.7%;
dithered 46.2, 28.6, 73.6, 15.8, 50.0, 71.9, 81.3%. Its n is mostly heard
as b or d: the murmur has the first formant and the nasal pole both at
200 Hz and the nasal zero reaching 350 Hz only at the nasal's middle, so its
second and third formants lie about 45 dB below its 200 Hz peak, much like
a voice bar, and the recogniser's model takes it for one.)

At three speaking rates (-s; the voices' own is about 176 words a minute),
on Harvard list 1 and everyday.txt, word error rate and phone recall, as it
is and dithered:

| voice, rate | Harvard list 1 | everyday.txt |
|---|---|---|
| enus:1, own | 66.2%, 54.7%; dithered 48.8%, 65.1% | 62.0%, 47.9%; dithered 49.5%, 55.9% |
| enus:1, 110 | 81.2%, 49.2%; dithered 70.0%, 57.4% | 90.8%, 46.2%; dithered 73.4%, 53.8% |
| enus:1, 300 | 62.5%, 52.3%; dithered 63.8%, 49.2% | 57.6%, 51.3%; dithered 44.6%, 53.3% |
| engb:1, own | 81.2%, 43.1%; dithered 66.2%, 55.6% | 79.9%, 39.7%; dithered 60.9%, 46.8% |
| engb:1, 110 | 88.8%, 39.1%; dithered 82.5%, 46.8% | 96.2%, 37.3%; dithered 100.0%, 43.8% |
| engb:1, 300 | 77.5%, 44.8%; dithered 71.2%, 48.0% | 72.3%, 44.7%; dithered 57.6%, 45.5% |

(The slow rate is heard worst: more words are heard wrong and more are
inserted (US English, all 30 sentences dithered: 30 inserted against 13 at
its own rate), the recogniser splitting the long steady vowels and
fricatives, and the vowels' recall falls from 74% to 66%; at 300 the nasals
and h are hardly heard, 7% and 0%.)
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_LISTS = [
    os.path.join(ROOT, "tests", "Engine", "Languages", "enus61", "data", "harvard-list-1.txt"),
    os.path.join(HERE, "sentences.txt"),
]
DEFAULT_SPEAK = os.path.join(ROOT, "build", "dev", "tools", "speak", "parlandor-speak")
DEFAULT_MODEL = "/usr/share/pocketsphinx/model/en-us"

# What every engine's audio goes through, as sox effects: one rate, one
# peak level and one padding for all, then, for the dithered hearing,
# dither of one least significant bit (triangular, sox's default).
CONDITIONING = "rate 16000 norm -3 pad 0.2 0.2"
DITHER = "dither"
CONDITIONING_TEXT = ("every engine's audio alike: resampled to 16000 Hz, peak-normalised to -3 dBFS, 0.2 s of "
                     "silence added at each end; dithered: 1-LSB triangular dither over all of it (sox, "
                     "repeatable random numbers)")

# The model's phones by class, in the order the report gives them.
CLASSES = [
    ("stops", "P B T D K G"),
    ("affricates", "CH JH"),
    ("fricatives", "F V TH DH S Z SH ZH"),
    ("nasals", "M N NG"),
    ("h", "HH"),
    ("approximants", "L R W Y"),
    ("vowels", "AA AE AH AO AW AY EH ER EY IH IY OW OY UH UW"),
]
CLASS_OF = {p: name for name, phones in CLASSES for p in phones.split()}


class Failure(Exception):
    pass


def read_mapping(path):
    """The program's symbol -> (model phones, class override or None)."""
    mapping = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            symbol, rest = fields[0], fields[1:]
            override = None
            if rest and rest[-1] not in CLASS_OF and rest[-1] != "-":
                override = rest.pop()
            phones = [] if rest == ["-"] else rest
            if not rest or any(p not in CLASS_OF for p in phones):
                raise Failure(f"{path}:{number}: \"{line}\" names no phone of the model")
            mapping[symbol] = (phones, override)
    return mapping


def read_sentences(path):
    try:
        with open(path, encoding="utf-8") as f:
            sentences = [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]
    except (OSError, UnicodeDecodeError) as e:
        raise Failure(f"cannot read {path}: {e}")
    if not sentences:
        raise Failure(f"{path} holds no sentence")
    return sentences


def run(command, **kwargs):
    done = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if done.returncode != 0:
        raise Failure(f"{' '.join(command)} ended with status {done.returncode}:\n{done.stderr.strip()}")
    return done.stdout


def words_of(text):
    """Lower-case words with their inner apostrophes, as the dictionary
    spells them."""
    text = text.lower().replace("\u2019", "'")
    return [w.strip("'") for w in re.findall(r"[a-z0-9']+", text) if w.strip("'")]


def hypothesis_words(text):
    out = []
    for w in text.split():
        w = re.sub(r"\(\d+\)$", "", w)
        if w.startswith(("<", "[", "+")):
            continue
        out.append(w.lower())
    return out


def align(ref, hyp):
    """The edit alignment of two sequences, substitutions, deletions and
    insertions costing one: a list of (index in ref or None, index in hyp or
    None)."""
    n, m = len(ref), len(hyp)
    cost = [[0] * (m + 1) for _ in range(n + 1)]
    for i in range(n + 1):
        cost[i][0] = i
    for j in range(m + 1):
        cost[0][j] = j
    for i in range(1, n + 1):
        for j in range(1, m + 1):
            same = ref[i - 1] == hyp[j - 1]
            cost[i][j] = min(cost[i - 1][j - 1] + (0 if same else 1), cost[i - 1][j] + 1, cost[i][j - 1] + 1)
    pairs = []
    i, j = n, m
    while i > 0 or j > 0:
        if i > 0 and j > 0 and cost[i][j] == cost[i - 1][j - 1] + (0 if ref[i - 1] == hyp[j - 1] else 1):
            pairs.append((i - 1, j - 1))
            i, j = i - 1, j - 1
        elif i > 0 and cost[i][j] == cost[i - 1][j] + 1:
            pairs.append((i - 1, None))
            i -= 1
        else:
            pairs.append((None, j - 1))
            j -= 1
    pairs.reverse()
    return pairs


def expected_phones(printout, mapping, mapping_path, speak):
    """The model phones the engine meant to say, each with its class."""
    out = []
    for symbol in printout.split():
        if symbol == "|":
            continue
        if symbol not in mapping:
            raise Failure(f"{speak} printed the phone \"{symbol}\", which {os.path.basename(mapping_path)} does not map")
        phones, override = mapping[symbol]
        out.extend((p, override or CLASS_OF[p]) for p in phones)
    return out


def decode(model, folder, ids, allphone):
    """pocketsphinx_batch over the utterances: id -> hypothesis text."""
    control = os.path.join(folder, "allphone.ctl" if allphone else "words.ctl")
    hyp = os.path.join(folder, "allphone.hyp" if allphone else "words.hyp")
    with open(control, "w") as f:
        f.write("".join(i + "\n" for i in ids))
    command = ["pocketsphinx_batch", "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw", "-ctl", control,
               "-hyp", hyp, "-hmm", os.path.join(model, "en-us")]
    if allphone:
        command += ["-allphone", os.path.join(model, "en-us-phone.lm.bin"), "-backtrace", "yes",
                    "-beam", "1e-20", "-pbeam", "1e-20", "-lw", "2.0"]
    else:
        command += ["-lm", os.path.join(model, "en-us.lm.bin"), "-dict", os.path.join(model, "cmudict-en-us.dict")]
    run(command)
    out = {}
    with open(hyp) as f:
        for line in f:
            found = re.match(r"^(.*?)\s*\((\S+)(?:\s+-?\d+)?\)\s*$", line)
            if found:
                out[found.group(2)] = found.group(1)
    return out


class Tally:
    def __init__(self):
        self.words = self.substituted = self.deleted = self.inserted = 0
        self.expected = collections.Counter()  # (class, phone) -> count
        self.heard = collections.Counter()  # (class, phone) -> heard as itself
        self.confused = collections.defaultdict(collections.Counter)  # (class, phone) -> what it was heard as

    def add_words(self, ref, hyp):
        self.words += len(ref)
        for r, h in align(ref, hyp):
            if r is None:
                self.inserted += 1
            elif h is None:
                self.deleted += 1
            elif ref[r] != hyp[h]:
                self.substituted += 1

    def add_phones(self, expected, heard):
        for r, h in align([p for p, _ in expected], heard):
            if r is None:
                continue
            p, c = expected[r]
            self.expected[(c, p)] += 1
            got = heard[h] if h is not None else "-"
            if got == p:
                self.heard[(c, p)] += 1
            else:
                self.confused[(c, p)][got] += 1

    def report(self, title, sentences):
        errors = self.substituted + self.deleted + self.inserted
        print(f"{title} ({sentences} sentences, {self.words} words)")
        print(f"  word error rate  {percent(errors, self.words)} ({self.substituted} substituted, "
              f"{self.deleted} deleted, {self.inserted} inserted of {self.words})")
        total, hits = sum(self.expected.values()), sum(self.heard.values())
        if total == 0:
            print("  phone recall     - (the engine gives no phones it meant)")
            return
        print(f"  phone recall     {percent(hits, total)} ({hits} of {total})")
        names = [name for name, _ in CLASSES] + sorted({c for c, _ in self.expected} - set(CLASS_OF.values()))
        for name in names:
            n = sum(v for (c, _), v in self.expected.items() if c == name)
            if n:
                k = sum(v for (c, _), v in self.heard.items() if c == name)
                print(f"    {name:<13}{percent(k, n):>7} ({k} of {n})")
        print("  by phone (recall, count, most often heard as; - for not heard):")
        rows = []
        for (c, p), n in sorted(self.expected.items(), key=lambda kv: (order(kv[0][0]), kv[0][1])):
            k = self.heard[(c, p)]
            label = p if c == CLASS_OF.get(p) else f"{p}({c})"
            often = ", ".join(f"{q} {v}" for q, v in self.confused[(c, p)].most_common(2))
            rows.append(f"{label:<9}{percent(k, n):>5} of {n:<4}{often}")
        for row in rows:
            print("    " + row)


def order(name):
    names = [n for n, _ in CLASSES]
    return names.index(name) if name in names else len(names)


def percent(part, whole):
    return f"{100.0 * part / whole:.1f}%" if whole else "-"


def main():
    parser = argparse.ArgumentParser(
        description="Speaks sentence lists with parlandor-speak and scores what pocketsphinx hears: the word "
        "error rate (open vocabulary) and the phone recall by phone class (allphone mode).")
    parser.add_argument("lists", nargs="*", help="sentence lists, one sentence a line (default: Harvard list 1 "
                        "and bench/listening/sentences.txt)")
    parser.add_argument("--speak", default=DEFAULT_SPEAK, help="the speaker (default: build/dev's)")
    parser.add_argument("--engine", choices=("parlandor", "espeak-ng"), default="parlandor",
                        help="the engine heard: parlandor-speak, or espeak-ng as a peer (word error rate only)")
    parser.add_argument("-v", "--voice", help="the voice (default enus:1; for espeak-ng en-us)")
    parser.add_argument("--sample-rate", default="22050", help="the rate the speaker writes (default 22050)")
    parser.add_argument("-s", "--speed", help="the speaking rate in words per minute (default: the voice's own)")
    parser.add_argument("--mapping", help="the map of the program's phones to the model's (default: "
                        "engb-cmu.txt beside this script for a UK English voice, else enus-cmu.txt)")
    parser.add_argument("--model", default=DEFAULT_MODEL, help=f"the US English model (default {DEFAULT_MODEL})")
    parser.add_argument("--keep", metavar="DIR", help="keep the audio and the recogniser's files in DIR")
    parser.add_argument("--show", action="store_true", help="print each sentence with what was heard")
    o = parser.parse_args()

    peer = o.engine == "espeak-ng"
    needed = ("pocketsphinx_batch", "sox") + (("espeak-ng",) if peer else ())
    missing = [t for t in needed if shutil.which(t) is None]
    if missing or not os.path.isdir(os.path.join(o.model, "en-us")):
        raise Failure(f"needs {', '.join(missing) or 'the model in ' + o.model} (scripts/deps.sh --listening "
                      "installs pocketsphinx, pocketsphinx-en-us and sox; espeak-ng is Debian's)")
    if not peer and not os.access(o.speak, os.X_OK):
        raise Failure(f"no speaker at {o.speak} (build the parlandor-speak target, or give --speak)")
    voice = o.voice or ("en-us" if peer else "enus:1")
    uk = voice.lower().startswith(("engb", "en-gb", "0x10001")) or voice.lower().endswith("_engb")
    mapping_path = o.mapping or os.path.join(HERE, "engb-cmu.txt" if uk else "enus-cmu.txt")
    mapping = read_mapping(mapping_path)
    lists = o.lists or DEFAULT_LISTS
    sentences = [read_sentences(path) for path in lists]

    folder = o.keep or tempfile.mkdtemp(prefix="listening-")
    os.makedirs(folder, exist_ok=True)
    try:
        items = []  # (list index, id, sentence, expected phones)
        for index, listed in enumerate(sentences):
            for number, sentence in enumerate(listed, 1):
                uid = f"l{index}s{number:03d}"
                wav = os.path.join(folder, uid + ".wav")
                if peer:
                    run(["espeak-ng", "-v", voice, "-w", wav, "--", sentence])
                    expected = []
                else:
                    speed = ["-s", o.speed] if o.speed else []
                    run([o.speak, "-v", voice, "--sample-rate", o.sample_rate] + speed + ["-w", wav, "--", sentence])
                    printout = run([o.speak, "-v", voice, "--phonemes", "--", sentence])
                    expected = expected_phones(printout, mapping, mapping_path, o.speak)
                for suffix, effects in (("", CONDITIONING), ("d", CONDITIONING + " " + DITHER)):
                    run(["sox", "-R" if suffix else "-D", wav, "-c", "1", "-b", "16", "-e", "signed-integer", "-t",
                         "raw", os.path.join(folder, uid + suffix + ".raw")] + effects.split())
                items.append((index, uid, sentence, expected))
        rate = f" at {o.speed} words per minute" if o.speed else ""
        print(f"{o.engine} {voice}{rate}: {CONDITIONING_TEXT}")
        for suffix, hearing in (("", "as it is"), ("d", "dithered")):
            ids = [uid + suffix for _, uid, _, _ in items]
            words = decode(o.model, folder, ids, allphone=False)
            phones = decode(o.model, folder, ids, allphone=True) if not peer else {}
            tallies = [Tally() for _ in lists]
            overall = Tally()
            for index, uid, sentence, expected in items:
                heard_words = hypothesis_words(words.get(uid + suffix, ""))
                heard_phones = [p for p in phones.get(uid + suffix, "").split() if p in CLASS_OF]
                for t in (tallies[index], overall):
                    t.add_words(words_of(sentence), heard_words)
                    t.add_phones(expected, heard_phones)
                if o.show:
                    print(f"{sentence} ({hearing})\n  heard:  {' '.join(heard_words)}\n"
                          f"  meant:  {' '.join(p for p, _ in expected)}\n  phones: {' '.join(heard_phones)}")
            for index, path in enumerate(lists):
                name = os.path.splitext(os.path.basename(path))[0]
                tallies[index].report(f"{name}, {hearing}", sum(1 for i in items if i[0] == index))
            if len(lists) > 1:
                overall.report(f"all, {hearing}", len(items))
    finally:
        if not o.keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print(f"listen.py: {e}", file=sys.stderr)
        sys.exit(1)
