#!/usr/bin/env python3
"""Level and integrity check of 16-bit mono WAV files that parlandor-speak
wrote: what the ear or a player would trip on, not how the speech sounds.

For each file it says:
  - whether the header agrees with the file (RIFF and data sizes, PCM 16-bit
    mono), the one thing a player needs to trust;
  - samples at full scale (+-32767, -32768), which the output stage's
    limiters should never let through;
  - the DC offset, over the whole file and over its non-zero samples;
  - the jump at each edge of sound: from exact zero to the first sample of a
    run of sound, and from its last sample back to zero (a run of zeros of
    1 ms or more), with the file's ends; an edge jump far above the signal's
    usual step (its 99th-percentile step between adjacent samples) is a
    click; a file whose last sample is not zero ends mid-wave;
  - runs of exact zeros inside the file of 20 ms or more, to be set against
    the pauses and closures the program gives (parlandor-trace --timing).

    bench/listening/levels.py FILE.wav...          # one JSON line a file
    bench/listening/levels.py --problems FILE...   # only files with a problem

Standard library only (no numpy), so it runs wherever the listening check
does.
"""

import argparse
import array
import json
import struct
import sys


def read(path):
    """(report, samples or None): the header's findings and the samples."""
    with open(path, "rb") as f:
        b = f.read()
    out = {"file": path, "bytes": len(b), "problems": []}
    problems = out["problems"]
    if b[:4] != b"RIFF" or b[8:12] != b"WAVE":
        problems.append("not a RIFF WAVE file")
        return out, None
    riff = struct.unpack("<I", b[4:8])[0]
    if riff != len(b) - 8:
        problems.append(f"RIFF size {riff}, but the file holds {len(b) - 8} bytes after it")
    pos, fmt, data = 12, None, None
    while pos + 8 <= len(b):
        cid, size = b[pos:pos + 4], struct.unpack("<I", b[pos + 4:pos + 8])[0]
        if cid == b"fmt " and size >= 16:
            fmt = struct.unpack("<HHIIHH", b[pos + 8:pos + 24])
        elif cid == b"data":
            if pos + 8 + size != len(b):
                problems.append(f"data size {size}, but {len(b) - pos - 8} bytes follow its header")
            data = b[pos + 8:pos + 8 + size]
        pos += 8 + size + (size & 1)
    if fmt is None or data is None:
        problems.append("no fmt or no data chunk")
        return out, None
    tag, channels, rate, byte_rate, align, bits = fmt
    out.update(rate=rate, channels=channels, bits=bits)
    if (tag, channels, bits, align) != (1, 1, 16, 2) or byte_rate != 2 * rate:
        problems.append(f"not 16-bit mono PCM: {fmt}")
        return out, None
    if len(data) % 2:
        problems.append("an odd number of data bytes")
    samples = array.array("h")
    samples.frombytes(data[:len(data) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    return out, samples


def zero_runs(a):
    runs, i, n = [], 0, len(a)
    while i < n:
        if a[i] == 0:
            j = i
            while j < n and a[j] == 0:
                j += 1
            runs.append((i, j))
            i = j
        else:
            i += 1
    return runs


def analyse(path, inner_ms=20.0):
    out, a = read(path)
    if a is None:
        return out
    problems, rate, n = out["problems"], out["rate"], len(a)
    ms = lambda k: round(1000.0 * k / rate, 1)
    out["seconds"] = round(n / rate, 3)
    if n == 0:
        problems.append("no samples")
        return out
    out["peak"] = max(max(a), -min(a))
    full = sum(1 for x in a if x >= 32767 or x <= -32767)
    out["full_scale"] = full
    if full:
        problems.append(f"{full} samples at full scale")
    nonzero = [x for x in a if x != 0] or [0]
    mean, rms = sum(nonzero) / len(nonzero), (sum(x * x for x in nonzero) / len(nonzero)) ** 0.5
    out["dc"] = round(sum(a) / n / 32768, 5)
    out["dc_sound"] = round(mean / 32768, 5)
    out["rms_sound"] = round(rms)
    steps = sorted(abs(a[k + 1] - a[k]) for k in range(n - 1) if a[k] or a[k + 1])
    usual = steps[int(0.99 * (len(steps) - 1))] if steps else 0
    out["step_p99"] = usual
    runs = zero_runs(a)
    gaps = [(s, e) for s, e in runs if (e - s) * 1000 >= rate]
    edges = []  # (jump, where, ms)
    for s, e in gaps:
        if s > 0:
            edges.append((abs(a[s - 1]), "end of sound", ms(s)))
        if e < n:
            edges.append((abs(a[e]), "start of sound", ms(e)))
    if a[0] != 0:
        edges.append((abs(a[0]), "start of file", 0.0))
    if a[-1] != 0:
        edges.append((abs(a[-1]), "end of file", ms(n)))
        problems.append(f"the file ends mid-wave (last sample {a[-1]})")
    edges.sort(reverse=True)
    out["edge_jumps"] = edges[:3]
    for jump, where, at in edges:
        if usual and jump > max(3 * usual, 2000):
            problems.append(f"click at the {where} at {at} ms: a jump of {jump} (usual step {usual})")
    out["lead_ms"] = ms(runs[0][1]) if runs and runs[0][0] == 0 else 0.0
    out["trail_ms"] = ms(n - runs[-1][0]) if runs and runs[-1][1] == n else 0.0
    out["inner_zero_runs_ms"] = [(ms(s), ms(e - s)) for s, e in runs
                                 if s > 0 and e < n and (e - s) * 1000 >= inner_ms * rate]
    return out


def main():
    parser = argparse.ArgumentParser(description="Checks 16-bit mono WAV files for header, level and edge faults.")
    parser.add_argument("files", nargs="+")
    parser.add_argument("--problems", action="store_true", help="print only the files with a problem")
    o = parser.parse_args()
    bad = 0
    for path in o.files:
        try:
            report = analyse(path)
        except OSError as e:
            report = {"file": path, "problems": [f"cannot read it: {e}"]}
        bad += 1 if report["problems"] else 0
        if report["problems"] or not o.problems:
            print(json.dumps(report))
    print(f"{len(o.files)} files, {bad} with a problem", file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
