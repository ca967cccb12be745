"""A private speech-dispatcher for the module's daemon tests and figures.

Everything lives in one temporary folder, which is the daemon's home and
XDG folders too: SPEECHD_ADDRESS points every client at this daemon, so no
client reaches (or autospawns) the user's own, and the daemon is stopped by
its pid. Its ALSA output is the file plugin over the null device, so what
it plays is captured; the null device takes audio at once, unless the
timing device (alsa_pace.c) is preloaded, which makes every write last as
long as its audio and logs when it happened.

Run with Debian's /usr/bin/python3, which has python3-speechd.
"""
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time

# How long a step may take before a test gives up on it: generous, since
# the machine may be busy; every wait is for a condition, so a quick
# machine waits no longer.
PATIENCE = 30


def until(condition, timeout=PATIENCE):
    """Waits until condition() is true; its last value."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.05)


def accepts(path):
    """Whether a server listens on the Unix socket at path."""
    probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        probe.connect(path)
        return True
    except OSError:
        return False
    finally:
        probe.close()


def missing():
    """What the daemon tests need and this machine lacks, or None."""
    try:
        import speechd  # noqa: F401
    except ImportError:
        return "python3-speechd"
    for tool in ("speech-dispatcher", "sox", "spd-say"):
        if not shutil.which(tool):
            return tool
    return None


class Daemon:
    """One daemon. `modules` maps a name to (binary, configuration text);
    with `conf` None the daemon reads the user's configuration of its home
    (or the system's) as a daemon started by a client would."""

    def __init__(self, modules=None, default=None, pace=None, conf="", home_files=None):
        self.root = tempfile.mkdtemp(prefix="pv-speechd-")
        self.home = os.path.join(self.root, "home")
        self.logs = os.path.join(self.root, "log")
        self.capture = os.path.join(self.root, "captured.raw")
        self.pace_log = os.path.join(self.root, "pace.log")
        for p in (self.home, self.logs):
            os.makedirs(p)
        for name, text in (home_files or {}).items():
            path = os.path.join(self.home, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        with open(os.path.join(self.home, ".asoundrc"), "w") as f:
            f.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' % self.capture)
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.root,
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_STATE_HOME=os.path.join(self.home, ".local", "state"),
                        PARLANDOR_GROUP_CONTAINER=os.path.join(self.root, "group"))
        self.env.pop("SPEECHD_ADDRESS", None)
        self.conf_dir = None
        if conf is not None:
            self.conf_dir = os.path.join(self.root, "conf")
            os.makedirs(os.path.join(self.conf_dir, "modules"))
            lines = ['AudioOutputMethod "alsa"', 'AudioALSADevice "default"', 'DefaultLanguage "en-US"']
            for name, (binary, text) in (modules or {}).items():
                lines.append('AddModule "%s" "%s" "%s.conf"' % (name, binary, name))
                with open(os.path.join(self.conf_dir, "modules", name + ".conf"), "w") as f:
                    f.write(text)
            if default:
                lines.append("DefaultModule " + default)
            with open(os.path.join(self.conf_dir, "speechd.conf"), "w") as f:
                f.write("\n".join(lines) + "\n" + conf)
        self.pace = pace
        self.server = None
        self.socket = os.path.join(self.root, "sock")
        self.pidfile = os.path.join(self.root, "pid")

    def start(self):
        env = dict(self.env)
        if self.pace:
            env["LD_PRELOAD"] = self.pace
            env["PV_PACE_LOG"] = self.pace_log
        args = ["speech-dispatcher", "-s", "-t", "0", "-S", self.socket, "-P", self.pidfile, "-L", self.logs, "-l", "5"]
        if self.conf_dir:
            args += ["-C", self.conf_dir]
        self.server = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The daemon binds its socket and listens on it a moment later: a
        # client that connects in between is refused (on a busy machine the
        # moment may be long), and python3-speechd then tries to spawn a
        # daemon of its own. So the daemon is ready when a connection is
        # taken, not when the socket appears.
        if not until(lambda: self.server.poll() is not None or accepts(self.socket)) or \
                self.server.poll() is not None:
            raise RuntimeError("the daemon took no connection (exit status %r)" % self.server.poll())
        # Clients of this process (python3-speechd, spd-say) reach this daemon.
        os.environ.update(self.env)
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + self.socket
        return self

    def stop(self):
        if self.server is not None:
            pid = self.server.pid
            try:
                pid = int(open(self.pidfile).read().strip())
            except (OSError, ValueError):
                pass
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                os.kill(pid, signal.SIGKILL)
                self.server.wait(10)
            self.server = None
        os.environ.pop("SPEECHD_ADDRESS", None)

    def remove(self):
        self.stop()
        shutil.rmtree(self.root, ignore_errors=True)

    def log(self, name="speech-dispatcher.log"):
        path = os.path.join(self.logs, name)
        return open(path, errors="replace").read() if os.path.exists(path) else ""

    def modules(self):
        """The output modules `spd-say -O` lists."""
        out = subprocess.run(["spd-say", "-O"], env=dict(os.environ), capture_output=True, text=True,
                             timeout=30).stdout
        return [line.strip() for line in out.splitlines()[1:] if line.strip()]

    def module_pid(self, binary_name):
        """The pid of the module the daemon started from this binary name."""
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                if os.readlink("/proc/%s/exe" % entry).endswith("/" + binary_name) and \
                        int(open("/proc/%s/stat" % entry).read().split(") ")[1].split()[1]) == self.server.pid:
                    return int(entry)
            except (OSError, IndexError, ValueError):
                continue
        return None

    def writes(self):
        """The timing device's writes: (monotonic time, frames, when its
        first sounding sample plays or None): the device plays a write's
        frames right after those written before it."""
        if not os.path.exists(self.pace_log):
            return []
        out = []
        ends = 0.0  # when what was written before plays out
        for line in open(self.pace_log):
            t, n, first, rate = line.split()
            t, n, first, rate = float(t), int(n), int(first), int(rate)
            start = max(t, ends)
            ends = start + n / rate
            out.append((t, n, start + first / rate if first >= 0 else None))
        return out


class Client:
    """A python3-speechd client that records its callbacks."""

    def __init__(self, speechd, module="parlandor", language="en-US"):
        self.speechd = speechd
        self.c = speechd.SSIPClient("parlandor-test")
        self.c.set_output_module(module)
        self.c.set_language(language)
        self.events = []
        self.times = []
        ct = speechd.CallbackType
        self.types = (ct.BEGIN, ct.END, ct.CANCEL, ct.INDEX_MARK, ct.PAUSE, ct.RESUME)
        import threading
        self.lock = threading.Lock()
        self.done = threading.Event()
        self.begun = threading.Event()

    def callback(self, kind, index_mark=None):
        ct = self.speechd.CallbackType
        with self.lock:
            self.events.append(index_mark if kind == ct.INDEX_MARK else str(kind).lower())
            self.times.append(time.monotonic())
        if kind == ct.BEGIN:
            self.begun.set()
        if kind in (ct.END, ct.CANCEL):
            self.done.set()

    def start(self, text, ssml=False):
        with self.lock:
            self.events, self.times = [], []
        self.done.clear()
        self.begun.clear()
        self.c.set_data_mode(self.speechd.DataMode.SSML if ssml else self.speechd.DataMode.TEXT)
        self.c.speak(text, callback=self.callback, event_types=self.types)

    def say(self, text, ssml=False, stop_after=None, stop_with="stop"):
        self.start(text, ssml)
        if stop_after is not None:
            # Counted from the speech's beginning: a slow build (the thread
            # checker's) may take longer than the delay to begin, and a stop
            # before the beginning is another case.
            self.begun.wait(30)
            time.sleep(stop_after)
            getattr(self.c, stop_with)()
        self.done.wait(30)
        time.sleep(0.3)  # the capture file's last writes
        with self.lock:
            return list(self.events)

    def close(self):
        self.c.close()


def grown(path, before):
    size = os.path.getsize(path) if os.path.exists(path) else 0
    return size - before


def settled(path, quiet=0.5, timeout=PATIENCE):
    """Waits until the file has not grown for quiet seconds: the daemon's
    last writes of a message come after its end event, later on a busy
    machine."""
    end = time.monotonic() + timeout
    size, since = grown(path, 0), time.monotonic()
    while time.monotonic() - since < quiet and time.monotonic() < end:
        time.sleep(0.05)
        now = grown(path, 0)
        if now != size:
            size, since = now, time.monotonic()


def measure(capture, fn):
    """What fn returns and the audio the daemon played meanwhile."""
    before = os.path.getsize(capture) if os.path.exists(capture) else 0
    result = fn()
    settled(capture)
    size = grown(capture, before)
    with open(capture, "rb") as f:
        f.seek(before)
        data = f.read(size)
    return result, data


def stat(data, rate=11025):
    """sox's "Rough frequency", "RMS amplitude" ... of a raw capture."""
    p = subprocess.run(["sox", "-t", "raw", "-r", str(rate), "-e", "signed", "-b", "16", "-c", "1", "-", "-n", "stat"],
                       input=data, capture_output=True)
    out = {}
    for line in p.stderr.decode(errors="replace").splitlines():
        if ":" in line:
            k, v = line.split(":", 1)
            try:
                out[" ".join(k.split())] = float(v.split()[0])
            except (ValueError, IndexError):
                pass
    return out
