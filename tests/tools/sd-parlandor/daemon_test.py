# sd_parlandor under private speech-dispatcher daemons, driven as a screen
# reader drives them (python3-speechd): one with sd_parlandor alone for what
# it says, one beside the espeak-ng module with a sound device that keeps
# time for pausing and resuming, and daemons started from a home where the
# module was installed. The null sink does not pace, so lengths and pitch
# are compared, never timing or bytes (the server scales samples by its own
# volume), except where the timing device runs.
#
#   /usr/bin/python3 daemon_test.py SD_PARLANDOR ALSA_PACE
import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import private_speechd as ps  # noqa: E402

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
INSTALL = os.path.join(HERE, "..", "..", "..", "tools", "sd-parlandor", "install-module.sh")


def main():
    module = os.path.abspath(sys.argv[1])
    pace = os.path.abspath(sys.argv[2])
    # Without the timing device the daemon plays at once, and every timed
    # scenario (pause and resume, first sound) would measure nothing.
    for built in (module, pace):
        if not os.path.exists(built):
            print("FAIL %s is not built" % built)
            return 1
    lacking = ps.missing()
    if lacking:
        print("skipped: %s is missing" % lacking)
        return SKIP
    import speechd

    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    for part in (speaking, pausing, installing):
        daemons = []
        try:
            part(speechd, module, pace, check, daemons)
        except Exception as e:  # a failure of the test itself, with its reason
            failures.append("%s: exception %r" % (part.__name__, e))
        finally:
            for d in daemons:
                d.stop()
                if failures:
                    for name in ("parlandor.log", "speech-dispatcher.log"):
                        text = d.log(name)
                        if text:
                            print("--- %s %s" % (part.__name__, name))
                            print(text[-3000:])
                d.remove()
    for f in failures:
        print("FAIL " + f)
    print("daemon test: %d failures" % len(failures))
    return 1 if failures else 0


def db(data, rate=11025):
    rms = ps.stat(data, rate).get("RMS amplitude", 0)
    return 20 * math.log10(rms) if rms > 0 else -200


def trailing_silence(data, rate=11025):
    """Seconds of near silence at the end of 16-bit audio."""
    n = len(data) // 2
    i = n
    while i > 0:
        v = int.from_bytes(data[2 * i - 2:2 * i], "little", signed=True)
        if abs(v) > 64:
            break
        i -= 1
    return (n - i) / rate


def speaking(speechd, module, pace, check, daemons):
    d = ps.Daemon({"parlandor": (module, "")}, default="parlandor")
    daemons.append(d)
    d.start()
    capture = d.capture
    c = ps.Client(speechd)
    voices = c.c.list_synthesis_voices()
    languages = {v[1] for v in voices}
    check(len(voices) == 8 * len(languages), "voice list: %d" % len(voices))
    check(any(v[0] == "tovin" and v[1] == "en-US" for v in voices), "tovin en-US listed")
    # Only languages that speak are listed, and a message in a language of
    # the catalogue that cannot speak yet fails rather than ending silently.
    check({"en-US", "en-GB", "es-ES", "es-MX", "el-GR", "fi-FI"} <= languages, "languages listed: %r" % sorted(languages))
    silent = [t for t in ("de-DE", "ja-JP", "fr-FR", "it-IT", "ko-KR") if t not in languages]
    if silent:
        c.c.set_language(silent[0])
        c.start("1 2 3.")
        refused = ps.until(lambda: "301 ERROR CANT SPEAK" in d.log())
        check(c.events == [] and refused, "%s message: %r" % (silent[0], c.events))
        c.c.set_language("en-US")

    text = "The quick brown fox jumps over the lazy dog."
    c.c.set_voice("MALE1")
    ev, normal = ps.measure(capture, lambda: c.say(text))
    check(ev == ["begin", "end"], "plain text events %r" % ev)
    check(len(normal) > 2 * 11025 * 0.5, "plain text captured %d bytes" % len(normal))

    c.c.set_rate(100)
    _, fast = ps.measure(capture, lambda: c.say(text))
    c.c.set_rate(0)
    check(0 < len(fast) < 0.6 * len(normal), "rate 100: %d bytes against %d" % (len(fast), len(normal)))

    c.c.set_pitch(100)
    _, high = ps.measure(capture, lambda: c.say(text))
    c.c.set_pitch(-100)
    _, low = ps.measure(capture, lambda: c.say(text))
    c.c.set_pitch(0)
    fh, fl = ps.stat(high).get("Rough frequency", 0), ps.stat(low).get("Rough frequency", 0)
    check(fh > fl > 0, "pitch: high %.0f Hz, low %.0f Hz" % (fh, fl))

    # Every step of the volume is heard, up to the top.
    levels = []
    for v in (-80, -50, 0, 50, 100):
        c.c.set_volume(v)
        levels.append(db(ps.measure(capture, lambda: c.say(text))[1]))
    c.c.set_volume(100)
    check(all(b - a >= 2 for a, b in zip(levels, levels[1:])),
          "volume -80/-50/0/+50/+100: %s dBFS" % "/".join("%.1f" % x for x in levels))

    c.c.set_voice("FEMALE1")
    _, female = ps.measure(capture, lambda: c.say(text))
    check(ps.stat(female).get("Rough frequency", 0) != ps.stat(normal).get("Rough frequency", 0),
          "the voice type changes the voice")
    c.c.set_voice("MALE1")

    ev = c.say('<speak>Alpha. <mark name="m1"/>Beta <break time="200ms"/> gamma.<mark name="m2"/> Delta.</speak>',
               ssml=True)
    check(ev == ["begin", "m1", "m2", "end"], "SSML marks %r" % ev)

    long = " ".join(["This sentence is one of many in a very long paragraph."] * 200)
    ev = c.say(long, stop_after=0.5)
    check(ev[:1] == ["begin"] and ev[-1:] == ["cancel"], "stop after 0.5 s %r" % ev)
    ev = c.say(long, stop_after=0.2, stop_with="cancel")
    check(ev[:1] == ["begin"] and ev[-1:] == ["cancel"], "cancel after 0.2 s %r" % ev)
    ev = c.say(text)
    check(ev == ["begin", "end"], "speak after cancel %r" % ev)

    # char() and key() take no callback: the capture shows they spoke, and
    # a single character or key ends without a sentence's pause.
    def untracked(how, arg):
        before = ps.grown(capture, 0)
        getattr(c.c, how)(arg)
        ps.until(lambda: ps.grown(capture, before) > 0)
        return []
    _, ch = ps.measure(capture, lambda: untracked("char", "x"))
    check(len(ch) > 11025 * 0.1, "char: %d bytes" % len(ch))
    _, key = ps.measure(capture, lambda: untracked("key", "shift_a"))
    check(len(key) > len(ch), "key: %d bytes, char %d" % (len(key), len(ch)))
    for name, data in (("char", ch), ("key", key)):
        check(trailing_silence(data) < 0.1, "%s ends with %.0f ms of silence" % (name, 1000 * trailing_silence(data)))

    c.c.set_language("en-GB")
    ev, gb = ps.measure(capture, lambda: c.say(text))
    check(ev[-1:] == ["end"] and len(gb) > 0, "en-GB %r %d bytes" % (ev, len(gb)))
    c.close()


def pausing(speechd, module, pace, check, daemons):
    # A four-sentence text, its marks the client's and the server's own.
    text = "<speak>" + "".join('<mark name="s%d"/>This is sentence number %d of the text. ' % (i, i)
                               for i in range(1, 5)) + "</speak>"
    quick = ps.Daemon({"parlandor": (module, "")}, default="parlandor")
    daemons.append(quick)
    quick.start()
    c = ps.Client(speechd)
    _, whole = ps.measure(quick.capture, lambda: c.say(text, ssml=True))
    c.close()
    quick.stop()

    d = ps.Daemon({"parlandor": (module, ""), "espeak-ng": ("sd_espeak-ng", "")}, default="parlandor", pace=pace)
    daemons.append(d)
    d.start()
    check("espeak-ng" in d.modules() and "parlandor" in d.modules(), "modules %r" % d.modules())
    c = ps.Client(speechd)

    def paused():
        c.start(text, ssml=True)
        c.begun.wait(ps.PATIENCE)
        time.sleep(3)  # some of the text heard before the pause
        c.c.pause()
        # Resumed once the pause has taken effect (at the next mark).
        ps.until(lambda: "pause" in c.events)
        c.c.resume()
        c.done.wait(60)
        with c.lock:
            return list(c.events)
    ev, heard = ps.measure(d.capture, paused)
    marks = [e for e in ev if e.startswith("s")]
    check("pause" in ev and "resume" in ev and ev[-1:] == ["end"], "pause and resume events %r" % ev)
    # Resumed from the first mark not heard: every sentence is heard, and
    # nothing is heard twice over.
    check(marks == ["s1", "s2", "s3", "s4"], "marks after pause and resume %r" % ev)
    check(0.9 * len(whole) <= len(heard) <= 1.2 * len(whole),
          "heard %.1f s of the text's %.1f s" % (len(heard) / 22050, len(whole) / 22050))
    c.close()


def installing(speechd, module, pace, check, daemons):
    # A home with no speechd.conf, one with the AddModule line an older
    # install step wrote into a copy of the system's, and one that names
    # its own modules: after the install every daemon started from the
    # home finds sd_parlandor and still another module.
    system = open("/etc/speech-dispatcher/speechd.conf").read()
    homes = {
        "no configuration": {},
        "an older install": {".config/speech-dispatcher/speechd.conf":
                             system + '\nAddModule "parlandor" "%s" "parlandor.conf"\n' % module},
        "a list of its own": {".config/speech-dispatcher/speechd.conf":
                              system + '\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'},
    }
    for what, files in homes.items():
        d = ps.Daemon(conf=None, home_files=files)
        daemons.append(d)
        out = subprocess.run(["sh", INSTALL, module], env=d.env, capture_output=True, text=True, timeout=60)
        check(out.returncode == 0, "%s: install failed: %s" % (what, out.stderr))
        d.start()
        found = d.modules()
        check("parlandor" in found and "espeak-ng" in found, "%s: modules after install %r" % (what, found))
        d.stop()


if __name__ == "__main__":
    sys.exit(main())
