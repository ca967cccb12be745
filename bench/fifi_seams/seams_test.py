#!/usr/bin/python3
"""The reference seams seams.py reads from libvoikko's word bases, on word
bases written out here (libvoikko itself is not needed)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import seams  # noqa: E402


class Bases:
    """Answers analyze() with the word bases given for each word."""

    def __init__(self, table):
        self.table = table

    def analyze(self, word):
        return [{"WORDBASES": b} if b else {} for b in self.table.get(word, [])]


class ReferenceSeams(unittest.TestCase):
    def test_places_count_every_part(self):
        cases = [
            # The o of a verb's -o noun has no base of its own: its letter
            # still counts (kesto|kerma, not kest|okerma).
            ("kestokerma", "+kest(kestää)(+o)+o+kerma(kerma)", [5]),
            # A prefix is no seam, but its letters count.
            ("televisiofilmi", "+tele+visio(visio)+filmi(filmi)", [9]),
            ("epäonnistua", "+epä+onnistua(onnistua)", []),
            # Derivational suffixes are no seam; the parts after them are.
            ("kalastajakylä", "+kalasta(kalastaa)+ja(+ja)+kylä(kylä)", [9]),
            ("taloudellinen", "+taloude(talous)+lli+nen(+nen)", []),
            ("rautatieasema", "+rauta(rauta)+tie(tie)+asema(asema)", [5, 8]),
        ]
        for word, bases, expected in cases:
            self.assertEqual(seams.reference_seams(Bases({word: [bases]}), word), expected, word)

    def test_first_analysis_with_bases_decides(self):
        voikko = Bases({"yliopisto": [None, "+yli+opisto(opisto)"], "xyz": []})
        self.assertEqual(seams.reference_seams(voikko, "yliopisto"), [])
        self.assertIsNone(seams.reference_seams(voikko, "xyz"))


if __name__ == "__main__":
    unittest.main()
