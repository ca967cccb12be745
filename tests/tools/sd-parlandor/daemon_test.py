# A private speech-dispatcher with sd_parlandor as its default module, driven
# as a screen reader drives it (python3-speechd). Everything lives in one
# temporary folder; SPEECHD_ADDRESS points every client at this daemon, so
# no client reaches (or autospawns) the user's own; the daemon is stopped by
# its pid. ALSA's file plugin over the null device captures what it plays.
# The null device does not pace, so lengths and pitch are compared, never
# timing or bytes (the server scales samples by its own volume).
#
#   /usr/bin/python3 daemon_test.py SD_PARLANDOR
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77


def main():
    module = os.path.abspath(sys.argv[1])
    daemon = shutil.which("speech-dispatcher")
    sox = shutil.which("sox")
    try:
        import speechd
    except ImportError:
        speechd = None
    if not daemon or not sox or speechd is None:
        print("skipped: speech-dispatcher, sox or python3-speechd is missing")
        return SKIP

    d = tempfile.mkdtemp(prefix="pv-speechd-")
    conf, home, log = (os.path.join(d, n) for n in ("conf", "home", "log"))
    for p in (conf + "/modules", home, log):
        os.makedirs(p)
    capture = os.path.join(d, "captured.raw")
    with open(conf + "/speechd.conf", "w") as f:
        f.write('AudioOutputMethod "alsa"\nAudioALSADevice "default"\n'
                f'AddModule "parlandor" "{module}" "parlandor.conf"\n'
                'DefaultModule parlandor\nDefaultLanguage "en-US"\n')
    open(conf + "/modules/parlandor.conf", "w").close()
    with open(home + "/.asoundrc", "w") as f:
        f.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' % capture)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=d, XDG_DATA_HOME=d + "/data",
               XDG_CONFIG_HOME=d + "/config", XDG_STATE_HOME=d + "/state",
               PARLANDOR_GROUP_CONTAINER=d + "/group")
    sock, pidfile = d + "/sock", d + "/pid"
    server = subprocess.Popen([daemon, "-s", "-t", "0", "-C", conf, "-S", sock, "-P", pidfile, "-L", log, "-l", "4"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ.update(env)
    os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + sock
    failures = []
    try:
        for _ in range(200):
            if os.path.exists(sock):
                break
            time.sleep(0.05)
        run(speechd, capture, failures)
    except Exception as e:  # a failure of the test itself, with its reason
        failures.append("exception: %r" % (e,))
    finally:
        stop(server, pidfile)
        if failures:
            for name in ("parlandor.log", "speech-dispatcher.log"):
                p = os.path.join(log, name)
                if os.path.exists(p):
                    print("--- " + name)
                    print(open(p, errors="replace").read()[-3000:])
        shutil.rmtree(d, ignore_errors=True)
    for f in failures:
        print("FAIL " + f)
    print("daemon test: %d failures" % len(failures))
    return 1 if failures else 0


def stop(server, pidfile):
    pid = server.pid
    try:
        pid = int(open(pidfile).read().strip())
    except (OSError, ValueError):
        pass
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        server.wait(10)
    except subprocess.TimeoutExpired:
        os.kill(pid, signal.SIGKILL)
        server.wait(10)


class Client:
    def __init__(self, speechd):
        self.speechd = speechd
        self.c = speechd.SSIPClient("parlandor-test")
        self.c.set_output_module("parlandor")
        self.c.set_language("en-US")
        self.events = []
        self.done = threading.Event()
        self.begun = threading.Event()

    def callback(self, kind, index_mark=None):
        self.events.append(index_mark if kind == self.speechd.CallbackType.INDEX_MARK else kind)
        if kind == self.speechd.CallbackType.BEGIN:
            self.begun.set()
        if kind in (self.speechd.CallbackType.END, self.speechd.CallbackType.CANCEL):
            self.done.set()

    def say(self, text, ssml=False, stop_after=None, stop_with="stop"):
        self.events = []
        self.done.clear()
        self.begun.clear()
        self.c.set_data_mode(self.speechd.DataMode.SSML if ssml else self.speechd.DataMode.TEXT)
        ct = self.speechd.CallbackType
        self.c.speak(text, callback=self.callback,
                             event_types=(ct.BEGIN, ct.END, ct.CANCEL, ct.INDEX_MARK))
        if stop_after is not None:
            # Counted from the speech's beginning: a slow build (the thread
            # checker's) may take longer than the delay to begin, and a stop
            # before the beginning is another case.
            self.begun.wait(30)
            time.sleep(stop_after)
            getattr(self.c, stop_with)()
        self.done.wait(30)
        time.sleep(0.3)  # the capture file's last writes
        return [e.lower() if isinstance(e, str) and e in ("begin", "end", "cancel") else e for e in self.events]


def grown(capture, before):
    size = os.path.getsize(capture) if os.path.exists(capture) else 0
    return size - before


def measure(capture, fn):
    before = os.path.getsize(capture) if os.path.exists(capture) else 0
    events = fn()
    size = grown(capture, before)
    with open(capture, "rb") as f:
        f.seek(before)
        data = f.read(size)
    return events, data


def stat(data, rate=11025):
    # sox's "Rough frequency" and RMS of a raw capture.
    p = subprocess.run(["sox", "-t", "raw", "-r", str(rate), "-e", "signed", "-b", "16", "-c", "1", "-", "-n", "stat"],
                       input=data, capture_output=True)
    out = {}
    for line in p.stderr.decode(errors="replace").splitlines():
        if ":" in line:
            k, v = line.split(":", 1)
            try:
                out[k.strip()] = float(v.split()[0])
            except (ValueError, IndexError):
                pass
    return out


def run(speechd, capture, failures):
    def check(ok, what):
        if not ok:
            failures.append(what)

    c = Client(speechd)
    voices = c.c.list_synthesis_voices()
    check(len(voices) == 112 or len(voices) == 8 * len({v[1] for v in voices}), "voice list: %d" % len(voices))
    check(any(v[0] == "tovin" and v[1] == "en-US" for v in voices), "tovin en-US listed")

    text = "The quick brown fox jumps over the lazy dog."
    c.c.set_voice("MALE1")
    ev, normal = measure(capture, lambda: c.say(text))
    check(ev == ["begin", "end"], "plain text events %r" % ev)
    check(len(normal) > 2 * 11025 * 0.5, "plain text captured %d bytes" % len(normal))

    c.c.set_rate(100)
    _, fast = measure(capture, lambda: c.say(text))
    c.c.set_rate(0)
    check(0 < len(fast) < 0.6 * len(normal), "rate 100: %d bytes against %d" % (len(fast), len(normal)))

    c.c.set_pitch(100)
    _, high = measure(capture, lambda: c.say(text))
    c.c.set_pitch(-100)
    _, low = measure(capture, lambda: c.say(text))
    c.c.set_pitch(0)
    fh, fl = stat(high).get("Rough   frequency", 0), stat(low).get("Rough   frequency", 0)
    check(fh > fl > 0, "pitch: high %.0f Hz, low %.0f Hz" % (fh, fl))

    c.c.set_volume(-60)
    _, soft = measure(capture, lambda: c.say(text))
    c.c.set_volume(100)
    _, loud = measure(capture, lambda: c.say(text))
    rs, rl = stat(soft).get("RMS     amplitude", 0), stat(loud).get("RMS     amplitude", 0)
    check(0 < rs < 0.7 * rl, "volume: soft RMS %.4f, loud %.4f" % (rs, rl))

    c.c.set_voice("FEMALE1")
    _, female = measure(capture, lambda: c.say(text))
    check(stat(female).get("Rough   frequency", 0) != stat(normal).get("Rough   frequency", 0),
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

    # char() and key() take no callback: the capture shows they spoke.
    def untracked(how, arg):
        getattr(c.c, how)(arg)
        time.sleep(1.5)
        return []
    _, ch = measure(capture, lambda: untracked("char", "x"))
    check(len(ch) > 11025 * 0.1, "char: %d bytes" % len(ch))
    _, key = measure(capture, lambda: untracked("key", "shift_a"))
    check(len(key) > len(ch), "key: %d bytes, char %d" % (len(key), len(ch)))

    c.c.set_language("en-GB")
    ev, gb = measure(capture, lambda: c.say(text))
    check(ev[-1:] == ["end"] and len(gb) > 0, "en-GB %r %d bytes" % (ev, len(gb)))
    c.c.close()


if __name__ == "__main__":
    sys.exit(main())
