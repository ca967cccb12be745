#!/usr/bin/python3
"""Hostile and careless input on four roads, counted: crashes (a signal, or
a sanitizer's report), hangs (no end within the time given) and texts or
entries lost (words of a request that its text does not keep, a message
with words and no sound, dictionary entries gone without a word).

  provider      SSML documents through provider-host, and the words each
                keeps in the SSML reader's segments (bench/hostile_inputs'
                ssml_segments)
  module        protocol scenarios against sd_parlandor over its pipes
  page          raw HTTP against parlandor-voices, the page answering after each
  dictionaries  user dictionary files through provider-host (the bridge) and
                through the page's editor (never a file destroyed)

Meant for the sanitizer tree; the helper comes from a tree built with
-DPV_BUILD_BENCH=ON. Everything lives in a temporary folder.
  hostile_inputs.py --build build/asan [--segments build/main/bench/hostile_inputs/ssml_segments]
                    [--road NAME] [--seed N] [--documents N]
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SANITIZER = re.compile(r'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|ThreadSanitizer')


class Tally:
    def __init__(self, road):
        self.road, self.tried, self.crashes, self.hangs, self.sanitizer, self.lost = road, 0, 0, 0, 0, 0
        self.notes = []

    def note(self, kind, what):
        setattr(self, kind, getattr(self, kind) + 1)
        self.notes.append('%s: %s' % (kind, what[:160]))

    def line(self):
        return '%-13s %4d tried: %d crashes, %d hangs, %d sanitizer reports, %d lost' % (
            self.road, self.tried, self.crashes, self.hangs, self.sanitizer, self.lost)


def private_env(root):
    env = dict(os.environ)
    env.pop('DBUS_SESSION_BUS_ADDRESS', None)
    for name, sub in (('HOME', 'home'), ('XDG_CONFIG_HOME', 'home/.config'), ('XDG_CACHE_HOME', 'home/.cache'),
                      ('XDG_DATA_HOME', 'home/.local/share'), ('XDG_STATE_HOME', 'home/.local/state'),
                      ('XDG_RUNTIME_DIR', 'runtime'), ('TMPDIR', 'tmp')):
        path = os.path.join(root, sub)
        os.makedirs(path, mode=0o700, exist_ok=True)
        env[name] = path
    env['PARLANDOR_GROUP_CONTAINER'] = os.path.join(root, 'group')
    env['PARLANDOR_EXTENSION_STATE'] = os.path.join(root, 'state')
    env['ASAN_OPTIONS'] = env.get('ASAN_OPTIONS', '') + ':detect_leaks=0'
    return env


# --- provider ----------------------------------------------------------

WORDS = ('apple river stone cloud maple lantern pepper window garden silver thunder meadow harbor pencil '
         'candle forest marble ribbon orchard velvet').split()
# Shapes that hold no letter: as text they add no word; as tags they vanish.
TEXTY = ['<', '< >', '<1>', '<-', '->', '<<', '>', '<=', '< / >', '1 < 2 > 0', '<#', '&lt;', '&#60;', '</ >',
         '\u00a0', '\x00', '\xff', '<"\'>', '<\u0338', '&#10;', '&amp;', '&#0;', '<!', '<?']
TAGS = ['<break time="2s"/>', '<break/>', '<s>', '</s>', '<p>', '</p>', '<prosody pitch="+2st">', '</prosody>',
        '<mark name="a&#10;702 END"/>', '<emphasis>', '</emphasis>', '<!-- x y z -->', '<?pi x?>',
        '<mark name="m>n"/>', '<sub alias="q">', '</sub>', '<break time="99999s"/>', '<prosody volume="-6dB">']


def document(rng):
    parts, words = [], 0
    for _ in range(rng.randint(3, 12)):
        r = rng.random()
        if r < 0.5:
            parts.append(rng.choice(WORDS))
            words += 1
        elif r < 0.8:
            parts.append(rng.choice(TEXTY))
        else:
            parts.append(rng.choice(TAGS))
    return '<speak>' + ' '.join(parts) + '</speak>', words


FIXED_DOCUMENTS = [
    ('<speak>apple ' + '<break time="2s"/>' * 200000 + ' river</speak>', 2),
    ('<speak>' + '<prosody pitch="+1st">' * 20000 + 'apple</speak>', 1),
    ('<speak>apple ' + '<' * 100000 + ' river</speak>', 2),
    ('<speak>apple <a b="' + 'x' * 1000000 + ' river</speak>', 1),
    ('<speak>apple <say-as interpret-as="characters">' * 2000 + '</speak>', 1),
    ('<speak>apple &#' + '9' * 100000 + '; river</speak>', 2),
    ('<speak>apple ' + '&amp;' * 100000 + ' river</speak>', 2),
    ('apple < river and stone > cloud', 4),
    ('<speak>apple <!-- never closed river', 1),
    ('<speak>' + ' '.join(WORDS) + '</speak>', len(WORDS)),
    ('\ufeff<speak>apple</speak>', 1),
    ('<speak>apple\u2028river\u0085stone</speak>', 3),
]


def provider_road(build, root, rng, count, segments):
    t = Tally('provider')
    host = os.path.join(build, 'tools/provider-host/provider-host')
    env = private_env(os.path.join(root, 'provider'))
    docs = list(FIXED_DOCUMENTS) + [document(rng) for _ in range(count)]
    for i, (ssml, words) in enumerate(docs):
        t.tried += 1
        path = os.path.join(root, 'doc.ssml')
        with open(path, 'w', encoding='utf-8', errors='surrogateescape') as f:
            f.write(ssml)
        try:
            r = subprocess.run([host, '--file', path, os.path.join(root, 'out.wav')], env=env, capture_output=True,
                               text=True, errors='replace', timeout=600)
        except subprocess.TimeoutExpired:
            t.note('hangs', ssml[:80])
            continue
        if SANITIZER.search(r.stderr):
            t.note('sanitizer', r.stderr[r.stderr.find('ERROR'):][:200])
        if r.returncode < 0 or r.returncode > 1:
            t.note('crashes', '%d %s' % (r.returncode, ssml[:80]))
            continue
        # The words the request keeps, from the reader's own segments.
        seg = subprocess.run([segments, path], capture_output=True, timeout=600)
        kept = seg.stdout.decode('utf-8', 'replace')
        got = sum(len(re.findall(r'\b%s\b' % w, kept)) for w in WORDS)
        if got < words:
            t.note('lost', '%d of %d words in %r: %r' % (got, words, ssml[:100], kept[:100]))
    return t


# --- module ------------------------------------------------------------

class Module:
    def __init__(self, path, env, log):
        self.log = log
        self.p = subprocess.Popen([path, 'parlandor.conf'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=open(log, 'ab'), env=env)
        self.buf = b''

    def send(self, data):
        try:
            self.p.stdin.write(data if isinstance(data, bytes) else data.encode('utf-8', 'surrogateescape'))
            self.p.stdin.flush()
            return True
        except (BrokenPipeError, OSError):
            return False

    def line(self, seconds):
        end = time.time() + seconds
        while b'\n' not in self.buf:
            left = end - time.time()
            if left <= 0:
                return None
            import select
            r, _, _ = select.select([self.p.stdout], [], [], min(left, 0.5))
            if r:
                chunk = os.read(self.p.stdout.fileno(), 1 << 20)
                if not chunk:
                    return None
                self.buf += chunk
        line, self.buf = self.buf.split(b'\n', 1)
        return line

    def reply(self, seconds=30):
        """(code, lines) of the next group; None on time-out or end."""
        lines = []
        while True:
            l = self.line(seconds)
            if l is None:
                return None
            if len(l) >= 4 and l[:3].isdigit() and l[3:4] in (b'-', b' '):
                lines.append(l)
                if l[3:4] == b' ':
                    return int(l[:3]), lines
            else:
                lines.append(l)  # inside an audio event

    def command(self, line, body=None, seconds=30):
        if not self.send(line + '\n'):
            return None
        r = self.reply(seconds)
        if body is not None and r and r[0] in (202, 203, 207):
            self.send(body if body.endswith('\n.\n') else body + '\n.\n')
            r = self.reply(seconds)
        return r

    def message(self, seconds=300):
        """The events of a message to its end: (codes without 705, sounding samples, ends)."""
        codes, samples, ends = [], 0, 0
        while True:
            r = self.reply(seconds)
            if r is None:
                return codes, samples, None
            code, lines = r
            if code == 705:
                samples += sum(1 for l in lines if b'AUDIO' in l)
                continue
            codes.append(code)
            if code in (702, 703, 704):
                return codes, samples, code

    def stop(self):
        try:
            self.p.stdin.close()
        except OSError:
            pass
        try:
            self.p.wait(20)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()


def module_road(build, root):
    t = Tally('module')
    path = os.path.join(build, 'tools/sd-parlandor/sd_parlandor')
    env = private_env(os.path.join(root, 'module'))
    log = os.path.join(root, 'module.log')
    settings = 'voice=male1\nlanguage=en-us'
    big = ('Words upon words. ' * 6000000)[:100000000]
    scenarios = [
        ('forged mark', 'SPEAK', '<speak>One <mark name="a&#10;702 END"/>two.</speak>', True, False),
        ('marks with CR, DEL, C1, U+2028', 'SPEAK',
         '<speak>a<mark name="x&#13;y"/>b<mark name="d&#127;"/>c<mark name="e&#x85;"/>d<mark name="f\u2028g"/>e</speak>', True, False),
        ('one 100 MB line', 'SPEAK', big, True, True),
        ('five million short lines', 'SPEAK', 'a\n' * 5000000, True, True),
        ('dot lines', 'SPEAK', '<speak>\n..\n...\nOne\n....\n</speak>', True, False),
        ('binary body', 'SPEAK', ''.join(chr(rng_byte) for rng_byte in random.Random(7).choices(range(1, 256), k=200000)), False, True),
        ('bare < in words', 'SPEAK', '<speak>apple < river and stone > cloud</speak>', True, False),
        ('deep prosody', 'SPEAK', '<speak>' + '<prosody rate="50%">' * 50000 + 'apple</speak>', True, False),
        ('3.6 MB of breaks', 'SPEAK', '<speak>apple' + '<break time="2s"/>' * 200000 + 'river</speak>', True, False),
        ('empty', 'SPEAK', '', False, False),
        ('bad UTF-8', 'SPEAK', '<speak>apple \udcff\udcfe river</speak>', True, False),
        ('CHAR of 10 KB', 'CHAR', 'x' * 10000, True, True),
        ('KEY names', 'KEY', 'shift_control_alt_\u00e9_\udcff_' + 'a' * 5000, True, True),
        ('NUL in the text', 'SPEAK', '<speak>apple \x00 river</speak>', True, False),
    ]
    m = Module(path, env, log)
    m.command('INIT', seconds=120)
    m.command('AUDIO', 'audio_output_method=server')
    # A long message is stopped once its first audio came (it would speak
    # for hours): its one end is then 703.
    for name, command, body, words, long in scenarios:
        t.tried += 1
        r = m.command('SET', settings)
        if r is None:
            t.note('crashes', 'before ' + name)
            m.stop()
            m = Module(path, env, log)
            m.command('INIT', seconds=120)
            m.command('AUDIO', 'audio_output_method=server')
            continue
        stuffed = '\n'.join('.' + l if l and set(l) == {'.'} else l for l in body.split('\n'))
        r = m.command(command, stuffed, seconds=300)
        if r is None:
            t.note('hangs' if m.p.poll() is None else 'crashes', name)
            m.stop()
            m = Module(path, env, log)
            m.command('INIT', seconds=120)
            m.command('AUDIO', 'audio_output_method=server')
            continue
        if long:
            first = m.reply(300)
            while first is not None and first[0] == 701:
                first = m.reply(300)
            m.send('STOP\n')
            codes, audio, end = m.message()
            codes = [701] + codes
            audio += 1 if first is not None and first[0] == 705 else 0
        else:
            codes, audio, end = m.message()
        if end is None:
            t.note('hangs' if m.p.poll() is None else 'crashes', name)
            continue
        extra = m.reply(0.5)
        if extra is not None or codes.count(702) + codes.count(703) + codes.count(704) != 1 or (codes and codes[0] != 701):
            t.note('lost', '%s: events %s then %s' % (name, codes, extra))
        if words and audio == 0:
            t.note('lost', name + ': no audio')
    # Commands that are no part of a message.
    for name, line, replies in (('unknown command', 'FROBNICATE ' + 'x' * 100000, 1),
                                ('STOP storm', 'STOP\n' * 10000 + 'STOP', 0), ('PAUSE idle', 'PAUSE', 0),
                                ('SET huge', None, 0), ('LIST VOICES', 'LIST VOICES', 1)):
        t.tried += 1
        if line is None:
            r = m.command('SET', 'voice=' + 'x' * 1000000 + '\nlanguage=\x01\x02\nrate=1e999')
        else:
            m.send(line + '\n')
            for _ in range(replies):
                m.reply()
            r = m.command('LIST VOICES')
        if r is None or r[0] not in (200, 203):
            t.note('hangs' if m.p.poll() is None else 'crashes', '%s: %s' % (name, r and r[0]))
    t.tried += 1
    m.command('SET', settings)
    m.command('SPEAK', '<speak>' + 'A long sentence to be cut. ' * 200 + '</speak>')
    m.send('QUIT\n')
    # A server reads what the module still sends until it ends.
    end = time.time() + 30
    while m.p.poll() is None and time.time() < end:
        m.line(0.2)
        m.buf = b''
    if m.p.poll() is None:
        t.note('hangs', 'QUIT mid-speech')
        m.p.kill()
    elif m.p.returncode != 0:
        t.note('crashes', 'QUIT mid-speech ended %d' % m.p.returncode)
    m.stop()
    with open(log, errors='replace') as f:
        for hit in SANITIZER.finditer(f.read()):
            t.note('sanitizer', hit.group(0))
    return t


# --- page --------------------------------------------------------------

class Page:
    def __init__(self, program, root, log):
        self.env = private_env(root)
        self.p = subprocess.Popen([program], env=self.env, stdout=subprocess.PIPE, stderr=open(log, 'ab'), text=True)
        line = self.p.stdout.readline()
        m = re.search(r'http://127\.0\.0\.1:(\d+)/\?token=([0-9a-f]+)', line)
        if not m:
            raise SystemExit('the page did not start: %r' % line)
        self.port, self.token = int(m.group(1)), m.group(2)
        self.host = '127.0.0.1:%d' % self.port

    def connect(self):
        s = socket.create_connection(('127.0.0.1', self.port), timeout=10)
        return s

    def exchange(self, data, seconds=10):
        s = self.connect()
        try:
            s.sendall(data)
            s.settimeout(seconds)
            got = b''
            while b'\r\n\r\n' not in got:
                chunk = s.recv(65536)
                if not chunk:
                    break
                got += chunk
            return got
        except OSError:
            return b''
        finally:
            s.close()

    def request(self, method, path, body=b'', headers=''):
        head = '%s %s HTTP/1.1\r\nHost: %s\r\nOrigin: http://%s\r\nContent-Type: application/json\r\n%s' \
               'Content-Length: %d\r\nConnection: close\r\n\r\n' % (method, path, self.host, self.host, headers, len(body))
        s = self.connect()
        try:
            s.sendall(head.encode() + body)
            got = b''
            while True:
                chunk = s.recv(65536)
                if not chunk:
                    break
                got += chunk
            status = int(got.split(b' ', 2)[1]) if got.startswith(b'HTTP/') else 0
            return status, got.split(b'\r\n\r\n', 1)[-1]
        except OSError:
            return 0, b''
        finally:
            s.close()

    def q(self, path):
        return path + ('&' if '?' in path else '?') + 'token=' + self.token

    def alive(self):
        return self.request('GET', self.q('/api/state'))[0] == 200

    def stop(self):
        if self.p.poll() is None:
            self.p.send_signal(signal.SIGTERM)
            try:
                self.p.wait(20)
            except subprocess.TimeoutExpired:
                self.p.kill()
                self.p.wait()


def page_road(build, root):
    t = Tally('page')
    program = os.path.join(build, 'App/parlandor-voices')
    log = os.path.join(root, 'page.log')
    # The application starts whatever its settings file holds: here a value
    # nested 100,000 deep (it once crashed every start).
    t.tried += 1
    prefs = os.path.join(root, 'page', 'group', 'Library', 'Preferences')
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, 'group.org.parlandor.voices.json'), 'w') as f:
        f.write('{"output.rateHz": 22050, "deep": ' + '[' * 100000 + ']' * 100000 + '}')
    page = Page(program, os.path.join(root, 'page'), log)
    if not page.alive() or page.request('POST', page.q('/api/action'), b'{"action":"voiceTags","value":true}')[0] != 200:
        t.note('crashes', 'a settings file nested 100,000 deep')
        page.stop()
        page = Page(program, os.path.join(root, 'page'), log)
    tok = page.token
    H = 'Host: %s\r\n' % page.host

    def stream_body(head, total, limit=64 << 20):
        s = page.connect()
        s.sendall(head)
        sent, chunk = 0, b' ' * 65536
        s.settimeout(5)
        try:
            while sent < min(total, limit):
                sent += s.send(chunk)
        except OSError:
            pass
        s.close()
        return sent

    def slow(n, seconds):
        socks = [page.connect() for _ in range(n)]
        end = time.time() + seconds
        time.sleep(0.5)
        answered = page.alive()
        while time.time() < end:
            for s in socks:
                try:
                    s.send(b'G')
                except OSError:
                    pass
            time.sleep(0.5)
        for s in socks:
            s.close()
        return answered

    kept = []

    def held(n, data, half=False):
        # Connections kept open through the check that the page still answers.
        for _ in range(n):
            s = page.connect()
            s.sendall(data)
            if half:
                s.shutdown(socket.SHUT_WR)
            kept.append(s)
        return page.alive()

    scenarios = [
        ('1 GiB body without the token', lambda: stream_body(
            ('POST /api/action HTTP/1.1\r\n' + H + 'Content-Length: 1073741824\r\n\r\n').encode(), 1 << 30)),
        ('1 GiB body with the token', lambda: stream_body(
            ('POST /api/action?token=%s HTTP/1.1\r\n%sOrigin: http://%s\r\nContent-Length: 1073741824\r\n\r\n'
             % (tok, H, page.host)).encode(), 1 << 30)),
        ('chunked body', lambda: stream_body(
            ('POST /api/action?token=%s HTTP/1.1\r\n%sTransfer-Encoding: chunked\r\n\r\n' % (tok, H)).encode(), 8 << 20)),
        ('20 KB header', lambda: page.exchange(('GET /?token=%s HTTP/1.1\r\n%sX: %s\r\n\r\n' % (tok, H, 'x' * 20000)).encode())),
        ('100 KB URL', lambda: page.exchange(('GET /?token=%s&%s HTTP/1.1\r\n%s\r\n' % (tok, 'y' * 100000, H)).encode())),
        ('a head that never ends', lambda: stream_body(b'GET / HTTP/1.1\r\n' + b'X: y\r\n' * 10, 32 << 20)),
        ('garbage', lambda: page.exchange(bytes(random.Random(3).choices(range(256), k=100000)))),
        ('HTTP/0.9', lambda: page.exchange(b'GET /\r\n\r\n')),
        ('pipelined', lambda: page.exchange(('GET /api/state?token=%s HTTP/1.1\r\n%s\r\n' % (tok, H) * 50).encode())),
        ('14 slow clients', lambda: slow(14, 3)),
        ('300 silent connections', lambda: slow(300, 2)),
        ('deep JSON action', lambda: page.request('POST', page.q('/api/action'), b'{"action":' + b'[' * 60000 + b']' * 60000 + b'}')),
        ('largest action', lambda: page.request('POST', page.q('/api/editor/action'),
                                                json.dumps({'action': 'query', 'value': 'q' * 60000}).encode())),
        ('no origin on a change', lambda: page.request('POST', page.q('/api/action'), b'{"action":"voiceTags","value":true}',
                                                      headers='Origin: http://evil.example\r\n')),
        ('token lengths', lambda: [page.request('GET', '/?token=' + 'a' * n) for n in (0, 1, 63, 64, 65, 100000)]),
        ('path tricks', lambda: [page.request('GET', page.q(p)) for p in ('/../../etc/passwd', '/%00', '/api/%2e%2e/state',
                                                                           '//api/state', '/api/audio')]),
        ('twenty event streams', lambda: held(20, ('GET /api/events?token=%s HTTP/1.1\r\n%s\r\n' % (tok, H)).encode())),
        ('half-closed heads', lambda: held(20, b'GET /api/state?token=' + tok.encode(), half=True)),
        ('actions of every kind with odd values', lambda: [page.request('POST', page.q('/api/action'), json.dumps(
            {'action': a, 'value': v}).encode()) for a in ('voice', 'language', 'rate', 'speed', 'tone', 'preview', 'x')
                                                       for v in (None, -1, 1e308, 'x' * 1000, [], {}, '\u0000', True)]),
    ]
    only = os.environ.get('PV_HOSTILE_ONLY')
    if os.environ.get('PV_HOSTILE_RANGE'):
        a, b = map(int, os.environ['PV_HOSTILE_RANGE'].split(':'))
        scenarios = scenarios[a:b]
    for name, run in scenarios:
        if only and only not in name:
            continue
        t.tried += 1
        answered = None
        try:
            answered = run()
        except OSError:
            pass
        if answered is False:
            t.note('hangs', name + ': the page did not answer meanwhile')
        if os.environ.get('PV_HOSTILE_VERBOSE'):
            with open(log, errors='replace') as f:
                print('after %s: %s' % (name, 'REPORT' if SANITIZER.search(f.read()) else 'clean'), flush=True)
        for s in kept:
            s.close()
        kept.clear()
        if page.p.poll() is not None:
            t.note('crashes', '%s: ended %s' % (name, page.p.returncode))
            page = Page(program, os.path.join(root, 'page'), log)
            continue
        ok = False
        for _ in range(20):
            if page.alive():
                ok = True
                break
            time.sleep(0.5)
        if not ok:
            t.note('hangs', name)
    hwm = 0
    try:
        with open('/proc/%d/status' % page.p.pid) as f:
            for l in f:
                if l.startswith('VmHWM:'):
                    hwm = int(l.split()[1]) // 1024
    except OSError:
        pass
    page.stop()
    with open(log, errors='replace') as f:
        text = f.read()
        for hit in SANITIZER.finditer(text):
            t.note('sanitizer', hit.group(0))
            if os.environ.get('PV_HOSTILE_VERBOSE'):
                print(text[hit.start():hit.start() + 4000])
    t.notes.append('page peak resident %d MiB' % hwm)
    return t


# --- dictionaries ------------------------------------------------------

def dictionary_files():
    """(name, main, root, abbr): bytes of the three user volumes (None: no file)."""
    big = b''.join(b'word%07d\tpronounced %07d\n' % (i, i) for i in range(400000))  # about 11 MiB
    return [
        ('zero byte', b'apple\tAP-pul\nbad\x00\tx\nriver\tRIV-er\n', None, None),
        ('byte order mark', b'\xef\xbb\xbfapple\tAP-pul\n', None, None),
        ('utf-8 with 0x81', 'Álvaro\tAL-va-ro\napple\tAP-pul\n'.encode(), 'Álvar\tAL-var\n'.encode(), None),
        ('cp1252 with a utf-8 line', b'caf\xe9\tka-FAY\n' + 'Álvaro\tAL\n'.encode(), None, None),
        ('utf-8 Greek', 'Αθήνα\tath-EE-na\napple\tAP-pul\n'.encode(), None, None),
        ('lone 0x81', b'apple\tAP-pul\nx\x81\x81\ty\n', None, b'US\tyou ess\n'),
        ('CR line ends', b'apple\tAP-pul\rriver\tRIV-er\r', None, None),
        ('past 8 MiB', big, None, None),
        ('a 1 MB line', b'apple\t' + b'a' * 1000000 + b'\nriver\tRIV-er\n', None, None),
        ('long key and value', b'k' * 300 + b'\tv\napple\t' + b'p' * 1000 + b'\n', None, None),
        ('only tabs', b'\t\t\t\n\t\n', None, None),
        ('random bytes', bytes(random.Random(5).choices(range(256), k=200000)), None, None),
        ('empty', b'', b'', b''),
        ('no tabs at all', b'word only\n' * 100000, None, None),
        ('a comment line', b'# my words\napple\tAP-pul\n', None, None),
        ('backquotes and annotations', b'apple\t`[.1@.0pxl]\nriver\t`p500 `v9 river\n', b'ston\t`[.1st]\n', None),
        ('control characters', b'app\x01le\tx\x02y\napple\tAP-pul\n', None, None),
        ('folder in place', 'folder', None, None),
    ]


def entries_of(data):
    """The entry lines of a volume's bytes, as bytes."""
    out = set()
    data = data or b''
    if data.startswith(b'\xef\xbb\xbf'):
        data = data[3:]
    for line in re.split(rb'\r\n|\r|\n', data):
        if b'\t' in line:
            k, _, v = line.partition(b'\t')
            if k.strip(b' \t') and v.strip(b' \t'):
                out.add(line)
    return out


def dictionaries_road(build, root):
    t = Tally('dictionaries')
    host = os.path.join(build, 'tools/provider-host/provider-host')
    program = os.path.join(build, 'App/parlandor-voices')
    for i, (name, main, rootv, abbr) in enumerate(dictionary_files()):
        base = os.path.join(root, 'dict%d' % i)
        env = private_env(base)
        folder = os.path.join(env['PARLANDOR_GROUP_CONTAINER'], 'Library', 'UserDictionary')
        os.makedirs(folder)
        files = {'user-main.dic': main, 'user-root.dic': rootv, 'user-abbr.dic': abbr}
        for fname, data in files.items():
            if data == 'folder':
                os.makedirs(os.path.join(folder, fname))
            elif data is not None:
                with open(os.path.join(folder, fname), 'wb') as f:
                    f.write(data)
        # The engine's road: a request spoken with the files in force.
        t.tried += 1
        ssml = os.path.join(base, 'doc.ssml')
        with open(ssml, 'w') as f:
            f.write('<speak>apple river stone caf\u00e9 \u00c1lvaro word0000001</speak>')
        try:
            r = subprocess.run([host, '--file', ssml, os.path.join(base, 'out.wav')], env=env, capture_output=True,
                               text=True, errors='replace', timeout=900)
            if SANITIZER.search(r.stderr):
                t.note('sanitizer', name + ': ' + r.stderr[r.stderr.find('ERROR'):][:200])
            if r.returncode != 0:
                t.note('crashes' if r.returncode < 0 or r.returncode > 1 else 'lost', '%s: provider-host %d' % (name, r.returncode))
            if name in ('zero byte', 'past 8 MiB') and 'parlandor: dictionary' not in r.stderr:
                t.note('lost', name + ': entries skipped without a word')
        except subprocess.TimeoutExpired:
            t.note('hangs', name + ' (engine)')
        # The editor's road: a word added through the page.
        t.tried += 1
        before = {}
        for fname in files:
            p = os.path.join(folder, fname)
            before[fname] = open(p, 'rb').read() if os.path.isfile(p) else None
        page = Page(program, base, os.path.join(base, 'page.log'))
        try:
            act = lambda a: page.request('POST', page.q('/api/editor/action'), json.dumps(a).encode())
            act({'action': 'open', 'language': 'enus', 'voice': 0})
            for _ in range(200):
                status, body = page.request('GET', page.q('/api/editor/state'))
                if status == 200 and not json.loads(body).get('loading', True):
                    break
                time.sleep(0.05)
            for a in ({'action': 'add'}, {'action': 'word', 'value': 'kavro'}, {'action': 'replacement', 'value': 'kah vro'},
                      {'action': 'save'}):
                act(a)
            if page.p.poll() is not None:
                t.note('crashes', name + ': the page ended %d' % page.p.returncode)
        finally:
            page.stop()
        with open(os.path.join(base, 'page.log'), errors='replace') as f:
            for hit in SANITIZER.finditer(f.read()):
                t.note('sanitizer', name + ': ' + hit.group(0))
        for fname, old in before.items():
            p = os.path.join(folder, fname)
            new = open(p, 'rb').read() if os.path.isfile(p) else None
            if old is None or old == new:
                continue
            # Rewritten: every entry it had must still be there, in
            # Windows-1252 (a UTF-8 entry's text the same).
            kept = entries_of(new)
            for e in entries_of(old):
                alt = e
                try:
                    alt = e.decode('utf-8').encode('cp1252')
                except (UnicodeDecodeError, UnicodeEncodeError):
                    pass
                if e not in kept and alt not in kept:
                    t.note('lost', '%s: %s lost %r' % (name, fname, e[:60]))
                    break
    return t


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--build', required=True)
    parser.add_argument('--road', choices=('provider', 'module', 'page', 'dictionaries'))
    parser.add_argument('--seed', type=int, default=88)
    parser.add_argument('--documents', type=int, default=100)
    parser.add_argument('--segments', help='ssml_segments (default: the one of --build)')
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    segments = os.path.abspath(args.segments or os.path.join(build, 'bench/hostile_inputs/ssml_segments'))
    root = tempfile.mkdtemp(prefix='pv-hostile-')
    rng = random.Random(args.seed)
    tallies = []
    try:
        for road in ('provider', 'module', 'page', 'dictionaries'):
            if args.road and road != args.road:
                continue
            start = time.time()
            t = (provider_road(build, root, rng, args.documents, segments) if road == 'provider' else
                 module_road(build, root) if road == 'module' else
                 page_road(build, root) if road == 'page' else dictionaries_road(build, root))
            tallies.append(t)
            print(t.line() + ' (%.0f s)' % (time.time() - start), flush=True)
            for n in t.notes:
                print('    ' + n, flush=True)
    finally:
        shutil.rmtree(root, True)
    return 0 if all(t.crashes + t.hangs + t.sanitizer + t.lost == 0 for t in tallies) else 1


if __name__ == '__main__':
    sys.exit(main())
