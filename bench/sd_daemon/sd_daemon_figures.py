"""sd_parlandor beside the espeak-ng module under one private
speech-dispatcher, as a screen reader drives them (python3-speechd), with
the timing device of the daemon tests (alsa_pace.c) as the sound card:

  - where each mark lands: the share of the message's audio written to the
    device before the client heard of it;
  - request to the first audio block the server got from the module, and
    to the first sample that sounds at the device (its place in the
    device's stream, so the silence before it counts: "Hello.", one
    sentence, two sentences), medians;
  - STOP sent to the module to its 703, median;
  - 300 cycles of speak and cancel: the module's threads, descriptors and
    resident memory before and after.

  /usr/bin/python3 bench/sd_daemon/sd_daemon_figures.py BUILD_TREE [REPEATS]
"""
import datetime
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "tools", "sd-parlandor"))
import private_speechd as ps  # noqa: E402

MODULES = ("parlandor", "espeak-ng")
TEXTS = {
    "Hello": "Hello.",
    "one sentence": "The quick brown fox jumps over the lazy dog.",
    "two sentences": "The quick brown fox jumps over the lazy dog. It was a bright cold day in April.",
}
MARKED = ("<speak>" + "".join('<mark name="s%d"/>This is sentence number %d. ' % (i, i) for i in range(1, 5)) +
          '<mark name="w1"/>One <mark name="w2"/>two <mark name="w3"/>three.<mark name="last"/></speak>')
LONG = " ".join(["This sentence is one of many in a long paragraph."] * 40)


def log_times(d, what):
    """Wall-clock seconds of the server's log lines holding `what`."""
    out = []
    for line in d.log().splitlines():
        if what not in line or not line.startswith("["):
            continue
        try:
            stamp, usec = line[1:line.index("]")].rsplit(" : ", 1)
            t = datetime.datetime.strptime(stamp, "%a %b %d %H:%M:%S %Y").timestamp() + int(usec) / 1e6
        except ValueError:
            continue
        out.append(t)
    return out


def ms(x):
    return "%.1f ms" % (1000 * x)


def first_after(times, t0):
    later = [t for t in times if t >= t0]
    return later[0] - t0 if later else float("nan")


def latencies(d, c, text, repeats):
    block, sink = [], []
    for _ in range(repeats):
        time.sleep(0.3)
        wall, mono = time.time(), time.monotonic()
        c.say(text)
        block.append(first_after(log_times(d, "Got audio:"), wall))
        sink.append(first_after([s for _, _, s in d.writes() if s is not None], mono))
    return statistics.median(block), statistics.median(sink)


def marks(d, c):
    asked = time.monotonic()
    c.start(MARKED, ssml=True)
    c.done.wait(60)
    time.sleep(0.3)
    with c.lock:
        heard = [(e, t) for e, t in zip(c.events, c.times) if e not in ("begin", "end", "cancel")]
    ours = [(t, n) for t, n, _ in d.writes() if t >= asked]
    total = sum(n for _, n in ours) or 1
    return [(name, sum(n for t, n in ours if t <= when) / total) for name, when in heard]


def stop_to_end(d, c, repeats):
    out = []
    for _ in range(repeats):
        c.start(LONG)
        c.begun.wait(10)
        time.sleep(0.5)
        wall = time.time()
        c.c.stop()
        c.done.wait(10)
        time.sleep(0.2)
        sent = first_after(log_times(d, "Command sent to output module: |STOP"), wall)
        got = first_after(log_times(d, "|703"), wall)
        out.append(got - sent)
    return statistics.median(out)


def process(pid):
    status = {}
    for line in open("/proc/%d/status" % pid):
        k, _, v = line.partition(":")
        status[k] = v.strip()
    return (int(status["Threads"]), len(os.listdir("/proc/%d/fd" % pid)), int(status["VmRSS"].split()[0]) / 1024)


def cycles(d, c, binary, n=300):
    pid = d.module_pid(binary)
    before = process(pid)
    for _ in range(n):
        c.start(LONG)
        c.begun.wait(5)
        c.c.cancel()
        c.done.wait(5)
    time.sleep(1)
    return before, process(pid)


def main():
    tree = os.path.abspath(sys.argv[1])
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    lacking = ps.missing()
    if lacking:
        sys.exit("%s is missing" % lacking)
    import speechd
    module = os.path.join(tree, "tools", "sd-parlandor", "sd_parlandor")
    pace = os.path.join(tree, "tests", "tools", "sd-parlandor", "libpv_alsa_pace.so")
    d = ps.Daemon({"parlandor": (module, ""), "espeak-ng": ("sd_espeak-ng", "")}, default="parlandor", pace=pace)
    d.start()
    try:
        for name in MODULES:
            c = ps.Client(speechd, module=name)
            c.say("Warming up.")
            print("== %s" % name)
            for what, at in marks(d, c):
                print("mark %-8s at %.3f of the audio" % (what, at))
            for label, text in TEXTS.items():
                block, sink = latencies(d, c, text, repeats)
                print("%-14s request to first audio block %s, to first audio at the sink %s" % (label, ms(block), ms(sink)))
            print("STOP to 703: %s" % ms(stop_to_end(d, c, repeats)))
            before, after = cycles(d, c, "sd_parlandor" if name == "parlandor" else "sd_espeak-ng")
            print("300 speak/cancel cycles: threads %d -> %d, descriptors %d -> %d, resident %.1f -> %.1f MiB"
                  % (before[0], after[0], before[1], after[1], before[2], after[2]))
            c.close()
    finally:
        d.remove()


if __name__ == "__main__":
    main()
