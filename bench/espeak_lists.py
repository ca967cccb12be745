"""What the agreement benches of the letter rules share: Debian's
espeak-ng (GPL-3; installed with apt-get at run time when missing, never
shipped, its readings never committed) reading a list of words, written
as a pronouncing list in ipa-dict's form for a letter bench to measure.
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
