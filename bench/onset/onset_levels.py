#!/usr/bin/env python3
"""The level of speech where it starts after silence, against the same
audio without a rise: how much of an onset a rise at the PCM hand-off
takes away, and whether what is left clicks.

    python3 bench/onset/onset_levels.py REFERENCE_DIR RISE_DIR DIR...

Each folder holds the same WAV files (16-bit mono), REFERENCE_DIR rendered
with no rise at all and RISE_DIR with a long one (30 ms), to find the
onsets the hand-off shapes. An onset is the first sample of the reference
that is not zero after at least 10 ms of exact zeros (or at the file's
start) where RISE_DIR differs from the reference in its first millisecond:
the start of speech and the first sound after each pause, not the release
of a stop's closure, which the hand-off leaves alone.
For each folder it prints, over every onset of every file: the peaks of
the first millisecond (the smallest and the largest: a click is a first
millisecond at full level), and the level of the first 30 ms and of the
first 5 ms against the reference's (RMS, dB; the mean and the largest
loss).
"""

import math
import os
import struct
import sys
import wave


def samples(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        return w.getframerate(), struct.unpack("<%dh" % (len(frames) // 2), frames)


def onsets(x, risen, rate):
    quiet, need, ms, out = 0, rate // 100, rate // 1000, []
    for i, v in enumerate(x):
        if v == 0:
            quiet += 1
            continue
        if (quiet >= need or quiet == i) and x[i:i + ms] != risen[i:i + ms]:
            out.append(i)
        quiet = 0
    return out


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    reference, rise, folders = argv[1], argv[2], argv[3:]
    names = sorted(n for n in os.listdir(reference) if n.endswith(".wav"))
    print("%-12s %7s %17s %22s %22s" % ("", "onsets", "first ms peaks", "first 30 ms dB", "first 5 ms dB"))
    for folder in folders:
        peaks, loss30, loss5 = [], [], []
        for n in names:
            rate, ref = samples(os.path.join(reference, n))
            _, risen = samples(os.path.join(rise, n))
            _, got = samples(os.path.join(folder, n))
            for t in onsets(ref, risen, rate):
                ms = rate // 1000
                peaks.append(max(abs(v) for v in got[t:t + ms]))
                for span, losses in ((30 * ms, loss30), (5 * ms, loss5)):
                    a, b = rms(got[t:t + span]), rms(ref[t:t + span])
                    if a > 0 and b > 0:
                        losses.append(20 * math.log10(a / b))
        print("%-12s %7d %8d to %6d %10.2f (min %6.2f) %10.2f (min %6.2f)" % (
            os.path.basename(os.path.normpath(folder)), len(peaks), min(peaks), max(peaks),
            sum(loss30) / len(loss30), min(loss30), sum(loss5) / len(loss5), min(loss5)))


if __name__ == "__main__":
    main(sys.argv)
