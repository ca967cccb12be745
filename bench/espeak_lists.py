"""What the agreement benches of the letter rules share: Debian's
espeak-ng (GPL-3; installed with apt-get at run time when missing, never
shipped, its readings never committed) reading a list of words, written
as a pronouncing list in ipa-dict's form for a letter bench to measure,
and the run of such a bench that holds its figures.
"""
import shutil, subprocess, sys


def tool(recorded='1.51'):
    """espeak-ng's path, installed first when missing; a version other than
    the one the figures were recorded with is said on standard error."""
    if shutil.which('espeak-ng') is None:
        subprocess.run(['apt-get', 'install', '-y', '-q', 'espeak-ng'], check=True, stdout=subprocess.DEVNULL)
    path = shutil.which('espeak-ng')
    version = subprocess.run([path, '--version'], capture_output=True, text=True).stdout
    if ' ' + recorded not in version:
        print('espeak_agreement: measuring against %s (the recorded reference is %s)' % (version.strip(), recorded),
              file=sys.stderr)
    return path


def write_list(path, espeak, voice, words):
    """espeak-ng's reading of each word (one a line in, one a line out) in
    the voice, written to path as word, tab, /ipa/."""
    out = subprocess.run([espeak, '-v', voice, '-q', '--ipa'], input='\n'.join(words) + '\n',
                         capture_output=True, text=True, check=True).stdout.split('\n')
    ipa = [l.strip() for l in out if l.strip()]
    if len(ipa) != len(words):
        sys.exit('espeak_agreement: espeak-ng gave %d readings for %d words' % (len(ipa), len(words)))
    with open(path, 'w', encoding='utf-8') as f:
        f.writelines('%s\t/%s/\n' % (w, p) for w, p in zip(words, ipa))


def _worse(name, value, recorded):
    if 'phone_error' in name:
        return value > recorded + 1.0
    return value < recorded - 1.0


def agreement(doc, bench, voice, holdout, figures_file, header):
    """The agreement bench of a letter bench: espeak-ng's reading (voice) of
    each word of the hold-out file written as a list in a temporary folder,
    the bench (BUILD_DIR/bench/...; the path below the build folder) run on
    it, the figures it prints ("figure NAME VALUE" lines) held against
    figures_file: the run fails when one is a point worse (a phone error a
    point higher, a share of words a point lower); --record writes them
    instead, under header. The other arguments go to the bench. doc is the
    calling script's usage."""
    import os, re, tempfile
    if len(sys.argv) < 2 or sys.argv[1].startswith('-'):
        sys.exit(doc)
    program = os.path.join(sys.argv[1], bench)
    if not os.access(program, os.X_OK):
        sys.exit('espeak_agreement: no %s (configure with -DPV_BUILD_BENCH=ON and build it)' % program)
    record = '--record' in sys.argv[2:]
    passed = [a for a in sys.argv[2:] if a != '--record']
    espeak = tool()
    words = [l.split('\t', 1)[0] for l in open(holdout, encoding='utf-8') if '\t' in l and not l.startswith('#')]
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, 'espeak.tsv')
        write_list(path, espeak, voice, words)
        run = subprocess.run([program] + passed + [path], capture_output=True, text=True)
    figures = {}
    for line in run.stdout.splitlines():
        m = re.match(r'figure (\S+) (\S+)$', line)
        if m:
            figures[m.group(1)] = float(m.group(2))
        else:
            print(line)
    sys.stderr.write(run.stderr)
    if run.returncode != 0 or not figures:
        sys.exit(run.returncode or 1)
    if record:
        with open(figures_file, 'w', encoding='utf-8') as f:
            f.write(header + ''.join('%s %.2f\n' % (k, figures[k]) for k in sorted(figures)))
        print('recorded the figures in %s' % figures_file)
        return
    if not os.path.exists(figures_file):
        sys.exit('espeak_agreement: no %s yet: run with --record' % figures_file)
    held = {}
    for line in open(figures_file, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            name, value = line.split()
            held[name] = float(value)
    failed = [n for n in sorted(held) if n not in figures or _worse(n, figures[n], held[n])]
    for n in failed:
        print('espeak_agreement: %s is %s, recorded %.2f' % (n, figures.get(n, 'missing'), held[n]), file=sys.stderr)
    sys.exit(1 if failed else 0)
