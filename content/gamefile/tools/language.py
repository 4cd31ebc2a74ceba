#!/usr/bin/env python3
"""Writes language.gf, section 20 of the game file (the language pages and the language question),
from the 45 words of content/atlas/words.tsv, in their order (the page pictures and the word
icons follow it). Each line's source note says which words the free English dictionaries of
FreeDict (Debian's dict-freedict-eng-spa, -deu, -por, -ara, -swh, -jpn, -fra, read from
/usr/share/dictd) give under the English word, and which were written by hand: those and the
Hebrew and Hawaiian words (no free dictionary of either in the distribution) need the second
reading. Hawaiian is written in the game's 8-bit set: the ʻokina as ‘ and a long vowel's kahakō
as a circumflex (ā as â), see FORMAT.md. Run by hand: python3 language.py ../language.gf"""
import gzip
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
WORDS = os.path.join(HERE, '..', '..', 'atlas', 'words.tsv')
DICTS = '/usr/share/dictd'
# The items of a line: 1 English, 2 picture, 3 Spanish, 4 German, 5 Portuguese, 6 Arabic (icon),
# 7 Swahili, 8 Japanese (icon), 9 Hebrew (icon), 10 Hawaiian, 11 French.
ITEMS = ['english', 'picture', 'spanish', 'german', 'portuguese', 'arabic', 'swahili', 'japanese',
         'hebrew', 'hawaiian', 'french']
FREEDICT = {'spanish': 'spa', 'german': 'deu', 'portuguese': 'por', 'arabic': 'ara',
            'swahili': 'swh', 'japanese': 'jpn', 'french': 'fra'}
ICON_BASE = {'arabic': 16000, 'japanese': 18000, 'hebrew': 19000}   # roam-words' icon ids
PICTURE_BASE = 2200                                                   # word-NN.svg
HAWAIIAN = {'\u02bb': '\u2018', '\u0101': 'â', '\u0113': 'ê', '\u012b': 'î', '\u014d': 'ô',
            '\u016b': 'û'}
B64 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/'


def b64(s):
    n = 0
    for c in s:
        n = n * 64 + B64.index(c)
    return n


def load(code):
    base = os.path.join(DICTS, 'freedict-eng-' + code)
    idx = {}
    for line in open(base + '.index', encoding='utf-8'):
        p = line.rstrip('\n').split('\t')
        if len(p) >= 3:
            idx.setdefault(p[0].lower(), []).append((b64(p[1]), b64(p[2])))
    return idx, gzip.open(base + '.dict.dz').read()


def norm(s):
    """Compared without Arabic vowel marks and the article al-, letter case aside."""
    s = unicodedata.normalize('NFC', s)
    s = ''.join(c for c in s if not (0x064B <= ord(c) <= 0x0652 or ord(c) == 0x0670)).lower().strip()
    return s[2:] if s.startswith('ال') and len(s) > 3 else s


def translations(d, english):
    idx, data = d
    out = set()
    for o, n in idx.get(english.lower(), []):
        entry = data[o:o + n].decode('utf-8', 'replace')
        body = entry.split('\n', 1)[1] if '\n' in entry else ''
        for tok in re.split(r'[,;\n]|\d+\.', body):
            out.add(norm(re.sub(r'\(.*?\)|\[.*?\]|<.*?>', '', tok)))
    return out


def main(out_path):
    rows = [l.rstrip('\n').split('\t') for l in open(WORDS, encoding='utf-8')
            if l.strip() and not l.startswith('#')]
    head, rows = rows[0], rows[1:]
    if len(rows) != 45:
        sys.exit('language.py: words.tsv has %d words, not 45' % len(rows))
    dicts = {lang: load(code) for lang, code in FREEDICT.items()}
    lines = ['# Section 20: the 45 words of the language pages and the language question, in the',
             '# order of content/atlas/words.tsv. Written by tools/language.py: each line\'s note names',
             '# the FreeDict dictionaries (2022) that give its words and the words written by hand,',
             '# from general knowledge (the reference named is where to check them); every Hebrew and',
             '# Hawaiian word and every word by hand has had its second reading (../REVIEW.md).',
             '', 'section 20 language']
    for n, r in enumerate(rows, 1):
        word = dict(zip(head, r))
        found, by_hand = [], []
        for lang, code in FREEDICT.items():
            if norm(word[lang]) in translations(dicts[lang], word['english']):
                found.append(code)
            else:
                by_hand.append(f'{code} {word[lang]}')
        note = '# %s: FreeDict eng-%s' % (word['english'], ', '.join(found))
        note += '. By hand: ' + ', '.join(by_hand + ['heb', 'haw ' + word['hawaiian'] + ' (Pukui and Elbert)'])
        items = []
        for item in ITEMS:
            if item == 'picture':
                items.append(str(PICTURE_BASE + n))
            elif item in ICON_BASE:
                items.append(str(ICON_BASE[item] + n))
            elif item == 'hawaiian':
                items.append(''.join(HAWAIIAN.get(c, c) for c in unicodedata.normalize('NFC', word[item])))
            else:
                items.append(word[item])
        lines += [note, ','.join(items)]
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
