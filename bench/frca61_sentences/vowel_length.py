#!/usr/bin/env python3
"""Long against short vowels of Canadian French, heard in the audio's timing.

Each word of a pair is said alone in the same frame ("La ___.") through
parlandor-trace --timing; the vowel lasts from the end of the consonant
before it to the start of the phone after it, its transitions included
(the formant movement into and out of a vowel is heard as that vowel).
Prints each pair with the ratio, and fails (status 1) when a long vowel is
not the longer. Usage: vowel_length.py BUILD_DIR
"""
import re, subprocess, sys

PAIRS = [('pâte', 'patte'), ('fête', 'faite'), ('maître', 'mettre'), ('tête', 'tette'), ('bête', 'bette'),
         ('mâle', 'malle'), ('pâle', 'pale')]


def vowel_ms(trace, word):
    out = subprocess.run([trace, '-v', 'frca', '--timing', '--', f'La {word}.'], capture_output=True, text=True,
                         check=True).stdout
    line = next(l for l in out.splitlines() if l.startswith('timing:'))
    phones = re.findall(r'(\S+) (\d+)-(\d+)', line)
    # The word's phones follow "l a"; its vowel is the first after its
    # first consonant.
    consonant_end = int(phones[2][2])
    return int(phones[4][1]) - consonant_end


def main():
    trace = f'{sys.argv[1]}/tools/trace/parlandor-trace'
    ok = True
    for long_word, short_word in PAIRS:
        a, b = vowel_ms(trace, long_word), vowel_ms(trace, short_word)
        ok &= a > b
        print(f'{long_word} {a} ms / {short_word} {b} ms: {a / b:.2f}')
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
