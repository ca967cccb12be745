// The letter rules of a, i, y, o, ô and u, each run on one letter of a
// prepared word (the cases as letter_chart.h writes them).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/frfr61/letter_chart.h"

namespace letters_a_i_y_o_u_test {
namespace {

using french_test::cp1252;

class VowelLetters : public frfr61_test::LetterChart {};

TEST_F(VowelLetters, TheARuleReadsTheLettersAfterIt) {
  check("a_rules", {
                       {"abrah[a]m", "a"},
                       {"ch[an]t", "a~", true},
                       {"trav[a]il", "a"},
                       {"p[a]ille", "a"},
                       {"m[ai]n", "E~", true},
                       {"f[ai]sons", "oe"},
                       {"m[ai]son", "E"},
                       {"h[aie]", "E"},
                       {"parl[aien]t", "E"},
                       {"h[ai]ssable", "a i"},
                       {"l[ai]t", "E"},
                       {"[au]rore", "c"},
                       {"[au]tomne", "c"},
                       {"[au]tour", "o"},
                       {"[au]spice", "c"},
                       {"[au]xiliaire", "c"},
                       {"ch[au]d", "o"},
                       {"ren[ault]", "o"},
                       {"b[a]yer", "a"},
                       {"pap[a]ye", "a"},
                       {"p[ay]san", "e i"},
                       {"cr[a]yon", "E"},
                       {"fonten[ay]", "E"},
                       {"p[â]te", "a"},  // the a of French of France today, which has merged â into it
                       {"cr[aw]l", "o"},
                       {"p[aon]", "a~"},
                       {"footb[a]ll", "o"},
                       {"[a]mi", "a"},
                   });
}

TEST_F(VowelLetters, TheIRuleReadsTheLettersAroundIt) {
  check("i_rules", {
                       // After qu before a final l the i is a vowel where
                       // the ail/eil/uil case would leave it silent.
                       {"tranqu[i]l", "i"},
                       {"qu[i]ls", "i"},
                       {"v[ien]dra", "j E~"},
                       {"chrét[ien]té", "j E~"},
                       {"cl[i]ent", "i"},
                       {"interv[iew]", "i j u"},
                       {"v[ie]", "i"},
                       {"p[i]ed", "i"},
                       {"park[ing]", "i ng"},
                       {"intér[im]", "i m"},
                       {"v[i]n", "E~", true},
                       {"f[i]lle", "i"},
                       {"v[i]lle", "i"},
                       {"qu[i]lle", "i"},
                       {"pa[i]lle", ""},
                       {"abe[i]lle", ""},
                       {"sole[i]l", ""},
                       {"fenou[i]l", ""},
                       {"am[i]", "i"},
                   });
}

TEST_F(VowelLetters, TheYRuleIsVowelGlideOrSilent) {
  check("y_rules", {
                       {"th[ym]", "E~", true},
                       {"[y]", "i"},
                       {"g[y]mnase", "i"},
                       {"st[y]lo", "i"},
                       // After a vowel and before a consonant or the end
                       // the y has no phone of its own; the next word's
                       // vowel does not count.
                       {"pa[y]s", ""},
                       {"jerse[y]", ""},
                       {"jerse[y] ami", ""},
                       {"tu[y]au", "i j"},
                       {"fu[y]ions", "i"},
                       {"cra[y]on", "i"},
                       {"br[y]ophyte", "i j"},
                       {"vo[y]age", "j"},
                       {"[y]eux", "j"},
                   });
}

TEST_F(VowelLetters, TheORuleReadsItsDigraphs) {
  check("o_rules", {
                       {"f[ou]", "u"},
                       {"c[oû]t", "u"},
                       {"slal[o]m", "c"},
                       {"pren[om]", "o~", true},
                       {"b[on]té", "o~", true},
                       {"vél[o]", "o"},
                       {"m[o]t", "o"},
                       {"p[oin]t", "w E~", true},
                       {"p[oi]sson", "w a"},
                       {"b[ois]deffre", "w a"},
                       {"r[oi]", "w a"},
                       {"m[oe]lle", "w a"},
                       {"p[oê]le", "w a"},
                       {"n[o]ël", "c"},
                       {"c[o]efficient", "c"},
                       {"[oeil]", "oe j"},
                       {"[oeill]et", "oe j"},
                       {"c[oeu]r", "oe"},
                       {"alc[oo]l", "c"},
                       {"z[oo]", "o c"},
                       {"b[oo]m", "u"},
                       {"b[oy]cott", "c j"},
                       {"b[oy]", "c j"},
                       {"fonten[oy]", "w a"},
                       {"v[o]yage", "w a"},
                       {"at[o]me", "o"},
                       {"astron[o]me", "c"},
                       {"majord[o]me", "c"},
                       {"p[o]rte", "c"},
                       // The root's first o: the phones the set gives it
                       // come first, whatever case read the o.
                       {"[o]ne", "w a c"},
                   });
}

TEST_F(VowelLetters, TheCircumflexOIsCloseAndTakesNothing) {
  check("o_circ_rules", {
                            {"c[ô]te", "o"},
                            {"b[ô]it", "o"},
                        });
}

TEST_F(VowelLetters, TheURuleReadsTheNasalsAndTheFinalE) {
  check("u_rules", {
                       {"alb[u]m", "c"},
                       {"acup[un]cture", "o~", true},
                       {"l[un]di", "oe~", true},
                       {"[u]n ami", "oe~", true},
                       {"acc[ueil]", "oe j"},
                       {"c[ueill]ir", "oe j"},
                       {"r[ue]", "y"},
                       {"aig[uë]", "y"},
                       {"r[u]elle", "y"},
                       // With the plural s stripped the e ends the root and
                       // the u takes it; read whole, the e is the s's.
                       {"r[ue]s", "y", false, 1},
                       {"r[u]es", "y"},
                       {"t[u]", "y"},
                   });
}

}  // namespace
}  // namespace letters_a_i_y_o_u_test
