#!/usr/bin/python3
"""Hostile and careless text through every program that speaks, with the
annotations read as controls, counted per program and road: crashes (a
signal or a sanitizer's report), hangs (no end within the time given) and
texts not spoken to their end (a failure, a failure without a word, or
much less sound than the words of the text make spoken on their own).

  speaker   parlandor-speak --tags, one process a text
  bridge    one pv_voice_speak a text (bench/hostile_inputs' bridge_speak)
  provider  the fixed texts as SSML documents through provider-host
  module    the fixed texts as messages to sd_parlandor over its pipes
            (both with the settings' switch for annotations on)

The texts: the fixed ones below (runs of blanks, periods and letters, the
annotation shapes that broke a program) and --texts generated ones a
program, of its own words between fillers. Meant for the sanitizer tree
built with -DPV_BUILD_BENCH=ON; bounded by --minutes (what was not tried
by then is left out of the counts, and the report says so).
  engine_inputs.py --build build/asan [--program enus] [--road NAME] [--texts N] [--seed N] [--minutes M]

Last run (seed 88, AddressSanitizer and UBSan, about 4 minutes a road):
320 texts a program through the speaker and through the bridge, 10
through the provider and the module, in each of the five programs: no
crash, hang or sanitizer report; one text not spoken to its end, on both
the speaker's and the bridge's road of UK English (text 41: an emphasis
annotation, a run of 500 and more periods, a refused phonetic block and a
block after it, as in "`00 " + "." * 1000 + " `[ `[.1me]"; the rules raise
an error placing the block's word).
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from xml.sax.saxutils import escape

from hostile_inputs import SANITIZER, Module, Tally, private_env

# (speaker code, dialect, provider voice, module language, words)
PROGRAMS = [
    ('enus', '0x10000', 'tovin', 'en-US', 'apple river stone cloud maple lantern window garden silver thunder'),
    ('engb', '0x10001', 'tovin_engb', 'en-GB', 'colour harbour meadow pencil candle forest marble ribbon orchard'),
    ('eses', '0x20000', 'tovin_eses', 'es-ES', 'casa perro ciudad zapato noche cielo camino verde llave'),
    ('esus', '0x20001', 'tovin_esus', 'es-MX', 'jardín ventana manzana río piedra nube luna fuego tierra'),
    ('elgr', '0x120000', 'tovin_elgr', 'el-GR', 'καλημέρα σπίτι θάλασσα ουρανός δρόμος φίλε νερό βιβλίο ήλιος'),
]
RATE = 11025
SPEAKERS = 2  # speaker processes at once, a program
# Fillers: each leaves the words around it to be read.
FILLERS = [
    lambda g: '.' * g.choice((3, 40, 1000, 5000)), lambda g: ' ' * g.choice((2, 300, 20000, 80000)),
    lambda g: '\t\n\r\f\v' * g.randint(1, 50), lambda g: '\u00a0' * g.randint(1, 500), lambda g: '!?;:,' * g.randint(1, 300),
    lambda g: g.choice('bxq') * g.choice((30, 300, 3000)), lambda g: '9' * g.choice((5, 25, 400)),
    lambda g: '\\' * g.randint(1, 9), lambda g: '`', lambda g: '``', lambda g: '`p' + str(g.choice((0, 5, 500, 4000))),
    lambda g: '`vb' + str(g.randint(0, 600)), lambda g: '`vv' + str(g.randint(0, 200)), lambda g: '`v..',
    lambda g: '`ts' + str(g.randint(0, 3)), lambda g: '`00', lambda g: '`v' + str(g.randint(0, 9)),
    lambda g: '`[.1me.0xi]', lambda g: '`[]', lambda g: '`[.', lambda g: '`[ ]', lambda g: '`[``]',
    lambda g: '\u00df', lambda g: 'x.\u00df', lambda g: 'ﬁ', lambda g: '\u0301\u0308' * g.randint(1, 20),
    lambda g: '\u200b\u200d\u2028\u0085', lambda g: '\U0001f600', lambda g: '中文', lambda g: 'שלום',
    lambda g: '$25.50', lambda g: '£4.50', lambda g: '€1.000,5', lambda g: 'Google', lambda g: 'είνα',
    lambda g: '\ufffd\ufeff', lambda g: '\x01\x1b[0m\x7f', lambda g: '<speak>', lambda g: '&amp;',
]

FIXED = [
    '`ts2.`[ είνα`v..θ',
    'Hello there my friend.' + '.' * 1000 + ' Good night.',
    'Hello there. ' + ' ' * 74866 + ' Good night.',
    'x.\u00df he. And the rest of the text.',
    'Καλημέρα ' + 'b' * 16400 + ' φίλε.',
    'One. ' + '.' * 100000 + ' Two.',
    'A' + '`p99999' * 50 + ' b.',
    '`[' * 2000 + ' word.',
    '`[.1bi' + ']' * 3000 + ' end.',
    'word ' + '\u00df' * 5000 + ' word.',
]


def generated(rng, words):
    parts, plain = [], []
    for _ in range(rng.randint(2, 9)):
        if rng.random() < 0.55:
            w = ' '.join(rng.choice(words) for _ in range(rng.randint(1, 4)))
            parts.append(w)
            plain.append(w)
        else:
            parts.append(rng.choice(FILLERS)(rng))
    return ' '.join(parts) + rng.choice(('.', '', '?', ' `[')), ' '.join(plain) + '.' if plain else ''


def group_id(build):
    with open(os.path.join(build, 'CMakeCache.txt')) as f:
        for line in f:
            if line.startswith('PARLANDOR_GROUP_ID:'):
                return line.split('=', 1)[1].strip()
    raise SystemExit('no PARLANDOR_GROUP_ID in the build tree')


def write(path, text):
    with open(path, 'w', encoding='utf-8', errors='surrogateescape') as f:
        f.write(text)


def bridge(build, env, dialect, tags, paths, seconds):
    """{path: (rc, samples, status)}; a path missing from it did not end."""
    out = {}
    while paths:
        try:
            r = subprocess.run([os.path.join(build, 'bench/hostile_inputs/bridge_speak'), dialect, str(tags)] + paths,
                               env=env, capture_output=True, text=True, errors='replace', timeout=seconds * len(paths))
            stdout, code, err = r.stdout, r.returncode, r.stderr
        except subprocess.TimeoutExpired as e:
            stdout = (e.stdout or b'').decode('utf-8', 'replace') if isinstance(e.stdout, bytes) else (e.stdout or '')
            code, err = None, ''
        for line in stdout.splitlines():
            f = line.split(' ')
            if len(f) == 5:
                out[f[0]] = (int(f[1]), int(f[2]), int(f[3]))
        done = [p for p in paths if p in out]
        left = paths[len(done):]
        if not left:
            break
        # The first text without a line ended the process or hung it.
        out[left[0]] = ('hang' if code is None else 'crash', code, err[err.find('ERROR'):][:200] if err else '')
        paths = left[1:]
    return out


def run_program(build, root, prog, texts, seed, roads, deadline):
    code, dialect, voice, language, words = prog
    words = words.split()
    rng = random.Random('%d %s' % (seed, code))
    base = os.path.join(root, code)
    os.makedirs(base)
    env = private_env(base)
    # The annotations read as controls on the provider's and the module's
    # roads too: the settings' switch, where the engine's users read it.
    prefs = os.path.join(env['PARLANDOR_GROUP_CONTAINER'], 'Library/Preferences')
    os.makedirs(prefs, exist_ok=True)
    write(os.path.join(prefs, group_id(build) + '.json'), '{"engine.voiceTags": true}')
    items = [(t, None) for t in FIXED] + [generated(rng, words) for _ in range(texts)]
    paths, plains = [], []
    for i, (text, plain) in enumerate(items):
        paths.append(os.path.join(base, 'text%04d.txt' % i))
        write(paths[-1], text)
        plains.append(None)
        if plain:
            plains[-1] = os.path.join(base, 'plain%04d.txt' % i)
            write(plains[-1], plain)
    tallies = {r: Tally(r) for r in roads}
    # The words alone, spoken without the annotations: how much sound they
    # make at the least.
    ref = bridge(build, env, dialect, 0, [p for p in plains if p], 120)
    expected = [ref.get(p, (0, 0))[1] if p else 0 for p in plains]

    def judge(t, name, rc, samples, said, want):
        if SANITIZER.search(said or ''):
            t.note('sanitizer', '%s: %s' % (name, said[said.find('ERROR'):][:160]))
        if rc in ('crash', 'hang'):
            t.note('crashes' if rc == 'crash' else 'hangs', '%s %s' % (name, samples))
        elif rc != 0:
            t.note('lost', '%s: failed %s %s' % (name, rc, (said or '').strip()[:120]))
        elif samples * 2 < want:
            t.note('lost', '%s: %d samples, its words alone %d' % (name, samples, want))

    if 'bridge' in tallies:
        t = tallies['bridge']
        got = {}
        for k in range(0, len(paths), 20):
            if time.time() > deadline:
                t.notes.append('stopped at the deadline after %d texts' % k)
                break
            got.update(bridge(build, env, dialect, 1, paths[k:k + 20], 120))
        for i, p in enumerate(paths):
            if p not in got:
                continue
            t.tried += 1
            rc, samples, status = got[p]
            if rc == -1 and status == 0:
                t.note('lost', '%s: a failure without a word' % os.path.basename(p))
            judge(t, os.path.basename(p), rc, samples, status if isinstance(status, str) else '', expected[i])
    if 'speaker' in tallies:
        t = tallies['speaker']
        speaker = os.path.join(build, 'tools/speak/parlandor-speak')

        def speak(i):
            if time.time() > deadline:
                return i, None
            wav = os.path.join(base, 'out%04d.wav' % i)
            try:
                r = subprocess.run([speaker, '--tags', '-v', dialect, '--sample-rate', str(RATE), '-f', paths[i], '-w',
                                    wav], env=env, capture_output=True, text=True, errors='replace', timeout=600)
            except subprocess.TimeoutExpired:
                return i, ('hang', 0, '', 0)
            samples = (os.path.getsize(wav) - 44) // 2 if os.path.exists(wav) else 0
            if os.path.exists(wav):
                os.remove(wav)
            return i, (r.returncode, samples, r.stderr)

        # A few texts at once: a spelled word of thousands of letters
        # speaks for minutes.
        with concurrent.futures.ThreadPoolExecutor(SPEAKERS) as pool:
            results = sorted(pool.map(speak, range(len(paths))))
        for i, got in results:
            name = os.path.basename(paths[i])
            if got is None:
                continue
            t.tried += 1
            code_, samples, said = got
            if code_ == 'hang':
                judge(t, name, 'hang', 0, '', 0)
                continue
            rc = 'crash' if code_ < 0 or code_ > 4 or SANITIZER.search(said) else code_
            if rc not in (0, 'crash') and not said.strip():
                t.note('lost', '%s: exit %d without a word' % (name, code_))
            judge(t, name, rc, code_ if rc == 'crash' else samples if rc == 0 else 0, said, expected[i])
        if t.tried < len(paths):
            t.notes.append('stopped at the deadline: %d of %d texts not tried' % (len(paths) - t.tried, len(paths)))
    fixed = paths[:len(FIXED)]
    if 'provider' in tallies:
        t = tallies['provider']
        host = os.path.join(build, 'tools/provider-host/provider-host')
        for p in fixed:
            t.tried += 1
            doc = p + '.ssml'
            write(doc, '<speak>' + escape(open(p, encoding='utf-8').read()) + '</speak>')
            try:
                r = subprocess.run([host, '--voice', voice, '--file', doc, os.path.join(base, 'out.wav')], env=env,
                                   capture_output=True, text=True, errors='replace', timeout=600)
            except subprocess.TimeoutExpired:
                judge(t, os.path.basename(p), 'hang', 0, '', 0)
                continue
            rc = 'crash' if r.returncode < 0 or r.returncode > 1 or SANITIZER.search(r.stderr) else r.returncode
            judge(t, os.path.basename(p), rc, r.returncode, r.stderr, 0)
    if 'module' in tallies:
        t = tallies['module']
        log = os.path.join(base, 'module.log')
        m = Module(os.path.join(build, 'tools/sd-parlandor/sd_parlandor'), env, log)
        m.command('INIT', seconds=120)
        m.command('AUDIO', 'audio_output_method=server')
        for p in fixed:
            t.tried += 1
            name = os.path.basename(p)
            body = open(p, encoding='utf-8').read()
            stuffed = '\n'.join('.' + l if l and set(l) == {'.'} else l for l in body.split('\n'))
            r = m.command('SET', 'language=' + language)
            r = r and m.command('SPEAK', '<speak>' + escape(stuffed) + '</speak>', seconds=300)
            codes, audio, end = m.message() if r else ([], 0, None)
            if end is None:
                t.note('hangs' if m.p.poll() is None else 'crashes', name)
                m.stop()
                m = Module(os.path.join(build, 'tools/sd-parlandor/sd_parlandor'), env, log)
                m.command('INIT', seconds=120)
                m.command('AUDIO', 'audio_output_method=server')
            elif end != 702 or audio == 0:
                t.note('lost', '%s: events %s, %d audio' % (name, codes, audio))
        m.send('QUIT\n')
        m.stop()
        with open(log, errors='replace') as f:
            for hit in SANITIZER.finditer(f.read()):
                t.note('sanitizer', hit.group(0))
    return code, [tallies[r] for r in roads]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--build', required=True)
    parser.add_argument('--program', choices=[p[0] for p in PROGRAMS])
    parser.add_argument('--road', choices=('speaker', 'bridge', 'provider', 'module'))
    parser.add_argument('--texts', type=int, default=310, help='generated texts a program')
    parser.add_argument('--seed', type=int, default=88)
    parser.add_argument('--minutes', type=float, default=40)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    roads = [r for r in ('speaker', 'bridge', 'provider', 'module') if not args.road or r == args.road]
    programs = [p for p in PROGRAMS if not args.program or p[0] == args.program]
    root = tempfile.mkdtemp(prefix='pv-engine-hostile-')
    deadline = time.time() + args.minutes * 60
    bad = 0
    try:
        with concurrent.futures.ThreadPoolExecutor(len(programs)) as pool:
            jobs = [pool.submit(run_program, build, root, p, args.texts, args.seed, roads, deadline) for p in programs]
            for job in jobs:
                code, tallies = job.result()
                for t in tallies:
                    t.road = '%s %s' % (code, t.road)
                    print(t.line(), flush=True)
                    for n in t.notes:
                        print('    ' + n, flush=True)
                    bad += t.crashes + t.hangs + t.sanitizer + t.lost
    finally:
        shutil.rmtree(root, True)
    return 0 if bad == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
