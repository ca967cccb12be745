// The German particle and prefix strippers on the words of a one-word
// sentence: the morphs they leave at the word's start (name, letters and
// stress type), the phones of those morphs and the root they leave behind;
// and the tests that tell whether a cut leaves a plausible root, at the
// edges of their letter counts and sets. Texts are written in the
// program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

struct Tagged {
  const char* word;
  const char* category;
  int compound_parts;
  const char* morphs;
};

class GermanMorphs : public dede61_test::GermanChart {
 protected:
  // Reads the word as a sentence of its own and makes it the word, the
  // whole word and the root under analysis, as the morph analysis does
  // before it strips.
  void take(const char* text) {
    TearDown();
    SetUp();
    read_sentence(text);
    const std::vector<uint32_t> w = chart_tokens("word");
    ASSERT_FALSE(w.empty()) << text;
    const uint32_t left = rvm::tok_left(w[0]), right = rvm::tok_right(w[0]);
    for (const char* g : {"cur_word_start", "whole_word_start", "word_token_start", "root_start"}) set_ptr(g, left);
    for (const char* g : {"cur_word_end", "whole_word_end", "root_end"}) set_ptr(g, right);
    for (const char* g : {"particle_count", "prefix_count", "suffix_count", "infl_count"}) set_global(g, 0);
    set_global("compound_parts", 1);
  }
  // Tags the word with a category, as the category pass would have.
  void tag(const char* category) {
    const uint32_t w = chart_tokens("word")[0];
    const rvm_stream_decl& d = streams()[stream("word")];
    rvm::tok_data(w)[d.field_offsets[rvm::field_number(manifest(), "word", "category")]] =
        static_cast<unsigned char>(value("word", "category", category));
  }
  // The morphs a tagged word is stripped to, then, when asked, what is
  // left looked up as a particle standing alone.
  std::string strip_tagged(const Tagged& c, bool then_particle) {
    take(c.word);
    tag(c.category);
    set_global("compound_parts", static_cast<int16_t>(c.compound_parts));
    run_quietly("strip_prefix");
    if (then_particle) run("root_particle", ptr_cell(0, ptr("root_start")), ptr_cell(1, ptr("root_end")));
    return morphs();
  }
  // The letter index of a mark of the input, -1 when none.
  int index_of(uint32_t mark) const {
    for (int k = 0; k <= static_cast<int>(letters().size()); ++k)
      if (mark_after("inp", k) == mark) return k;
    return -1;
  }
  std::string value_name(const char* s, const char* field, uint32_t token) const {
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    return d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(token) + d.field_offsets[f], d.fields[f].type)];
  }
  // The morphs in order as letters/name[/stress type], then "|" and the
  // letters left from root_start on.
  std::string morphs() const {
    const std::string text = letters();
    std::string out;
    for (uint32_t m : chart_tokens("morph")) {
      const int a = index_of(rvm::tok_left(m)), b = index_of(rvm::tok_right(m));
      out += (a >= 0 && b >= a ? text.substr(a, b - a) : "?") + "/" + value_name("morph", "name", m);
      const std::string stress = value_name("morph", "stress_type", m);
      if (stress != "undefined") out += "/" + stress;
      out += " ";
    }
    const int root = index_of(ptr("root_start")), end = index_of(ptr("cur_word_end"));
    return out + "| " + (root >= 0 && end >= root ? text.substr(root, end - root) : "?");
  }
  // Runs a test on the letters [from, to) of the word (minimal_root on the
  // position to alone).
  int32_t test_cut(const char* rule, const char* text, int from, int to) {
    take(text);
    if (std::string(rule) == "minimal_root") return run(rule, ptr_cell(0, mark_after("inp", to)));
    return run(rule, ptr_cell(0, mark_after("inp", from)), ptr_cell(1, mark_after("inp", to)));
  }
};

struct Stripped {
  const char* word;
  const char* morphs;
  int particle_count;
};

// The whole stripping of a word's start, as the morph analysis runs it:
// stressed and variable particles, un, inseparable and foreign prefixes,
// stacked, and the words whose look-alike start is no affix.
TEST_F(GermanMorphs, StrippingLeavesTheMorphsOfTheWordsStart) {
  const Stripped cases[] = {
      {"aufstehen", "auf/part/str | stehen", 2},
      // Capitals reach the word level as small letters.
      {"Aufstehen", "auf/part/str | stehen", 2},
      {"UNKLAR", "un/pre/str | klar", 0},
      {"zusammenarbeiten", "zusammen/part/str | arbeiten", 2},
      {"hinzuf\xfcgen", "hinzu/part/str | f\xfcgen", 2},
      {"beenden", "be/pre | enden", 0},
      {"\xfc" "bersetzung", "\xfc" "ber/part/var | setzung", 1},
      {"unklar", "un/pre/str | klar", 0},
      // Stacked: a particle before a prefix, un before a prefix, a prefix
      // before a particle, zu before a prefix.
      {"vorbereitung", "vor/part/str be/pre | reitung", 2},
      {"unvergesslich", "un/pre/str ver/pre | gesslich", 0},
      {"beeinflussen", "be/pre ein/part/str | flussen", 2},
      {"verabreden", "ver/pre ab/part/str | reden", 2},
      {"beunruhigen", "be/pre un/pre/str | ruhigen", 0},
      {"zubereiten", "zu/part/zu be/pre | reiten", 1},
      {"abgeben", "ab/part/str | geben", 2},
      // um by what follows it and by its sets.
      {"umarmen", "um/part/var | armen", 1},
      {"umbauen", "um/part/var | bauen", 1},
      {"umrunden", "| umrunden", 0},
      // ... and its participles after a ge no follower reaches.
      {"umgezogen", "um/part/var ge/pre | zogen", 1},
      {"umgekehrt", "um/part/var ge/pre | kehrt", 1},
      {"hinterlassen", "hinter/part/var | lassen", 1},
      {"unterlassen", "unter/part/var | lassen", 1},
      {"kooperieren", "koo/pre | perieren", 0},
      {"geographie", "geo/pre | graphie", 0},
      {"rekonstruieren", "re/pre | konstruieren", 0},
      {"empfangen", "emp/pre | fangen", 0},
      {"erz\xe4hlen", "er/pre | z\xe4hlen", 0},
      // No affix: the sets and the plausibility tests keep the word.
      {"zucker", "| zucker", 0},
      {"anker", "| anker", 0},
      {"abend", "| abend", 0},
      {"antwort", "| antwort", 0},
      {"hermelin", "| hermelin", 0},
      {"bewegung", "be/pre | wegung", 0},
      {"umgebung", "um/part/var | gebung", 1},
      {"geben", "| geben", 0},
      {"ernte", "| ernte", 0},
      // A word that is only a prefix's letters.
      {"be", "| be", 0},
      {"ver", "| ver", 0},
  };
  for (const Stripped& c : cases) {
    take(c.word);
    run_quietly("strip_prefix");
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(global("particle_count"), c.particle_count) << c.word;
  }
}

// A root of one letter (the rest of the word an inflection already) keeps
// it: a lone letter would reach the word level as its name.
TEST_F(GermanMorphs, ARootOfOneLetterStaysWhole) {
  take("ofen");
  insert("morph", mark_after("inp", 1), mark_after("inp", 4), {static_cast<uint8_t>(value("morph", "name", "infl"))});
  set_ptr("cur_word_end", mark_after("inp", 1));
  set_ptr("root_end", mark_after("inp", 1));
  run_quietly("strip_prefix");
  EXPECT_EQ(morphs(), "fen/infl | o");
}

// Every particle and prefix a stripper proposes is a key of its
// dictionary, so that what a stripper recognises gets its phones.
TEST_F(GermanMorphs, EveryProposedAffixIsListed) {
  const char* particles[] = {
      "zu", "durch", "hinter", "um", "miss", "mi\xdf", "\xfc" "ber", "ob", "unter", "voll", "wider", "wieder",
      "zusammen", "zur\xfc" "ck", "entgegen", "empor", "hierher", "herunter", "her\xfc" "ber", "heraus", "herauf",
      "herein", "heran", "herab", "herbei", "herum", "hervor", "her", "hinunter", "hin\xfc" "ber", "hinaus", "hinauf",
      "hinein", "hinab", "hinweg", "hin", "voraus", "voran", "vorbei", "vor\xfc" "ber", "vor", "umher", "nieder",
      "weiter", "nach", "fort", "fern", "drein", "dar", "heim", "los", "mit", "weg", "bei", "auf", "aus", "ab", "an",
      "ein", "ur"};
  const char* prefixes[] = {"anti", "inter", "trans", "geo", "koo", "re", "un",
                            "ge", "be", "er", "ver", "zer", "ent", "emp"};
  for (const char* p : particles) {
    take((std::string(p) + "stehen").c_str());
    EXPECT_EQ(run("ger_particles", ptr_cell(0, mark_after("inp", 0)),
                  ptr_cell(1, mark_after("inp", static_cast<int>(std::string(p).size())))), 0) << p;
  }
  for (const char* p : prefixes) {
    take((std::string(p) + "stehen").c_str());
    EXPECT_EQ(run("ger_prefixes", ptr_cell(0, mark_after("inp", 0)),
                  ptr_cell(1, mark_after("inp", static_cast<int>(std::string(p).size())))), 0) << p;
  }
}

// ge stays stripped when no second prefix follows it; a second ge is
// stripped only before a plausible root.
TEST_F(GermanMorphs, TheLeadPrefixStaysWhenTheRuleFails) {
  take("gebrochen");
  EXPECT_EQ(run("strip_inseparable_prefix"), pvv::kRuleFailed);
  EXPECT_EQ(morphs(), "ge/pre | brochen");
  take("gegeben");
  EXPECT_EQ(run("strip_inseparable_prefix"), pvv::kRuleFailed);
  EXPECT_EQ(morphs(), "ge/pre | geben");
}

// The prefixes and particles bring their phones, and koo its two short o,
// the second after a glottal stop.
TEST_F(GermanMorphs, AffixesBringTheirPhones) {
  take("aufstehen");
  run_quietly("strip_prefix");
  EXPECT_EQ(phone_text(), "aw f #");
  take("unvergesslich");
  run_quietly("strip_prefix");
  EXPECT_EQ(phone_text(), "U n f E R #");
  take("kooperieren");
  run_quietly("strip_prefix");
  EXPECT_EQ(phone_text(), "k o o #");
  EXPECT_EQ(token_field("phone", 1, "length"), value("phone", "length", "short"));
  EXPECT_EQ(token_field("phone", 1, "after"), value("phone", "after", "undefined"));
  EXPECT_EQ(token_field("phone", 2, "after"), value("phone", "after", "glot"));
  EXPECT_EQ(global("prefix_count"), 1);
}

// A particle that ends the word part is its root; a particle before a
// suffix or an inflection is none.
TEST_F(GermanMorphs, AParticleStandingAloneIsARoot) {
  take("hinab");
  EXPECT_EQ(morphs(), "| hinab");
  EXPECT_EQ(run("root_particle", ptr_cell(0, ptr("cur_word_start")), ptr_cell(1, ptr("cur_word_end"))), 0);
  EXPECT_EQ(morphs(), "hinab/root | hinab");
  EXPECT_EQ(global("particle_count"), 0);
  EXPECT_EQ(token_field("morph", 0, "root_type"), value("morph", "root_type", "particle"));
  take("aufe");
  insert("morph", mark_after("inp", 3), mark_after("inp", 4), {static_cast<uint8_t>(value("morph", "name", "infl"))});
  EXPECT_EQ(run("root_particle", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 3))),
            pvv::kRuleFailed);
  EXPECT_EQ(phone_text(), "#");
}

// The dictionaries refuse a span that a cut already divides (a compound
// part's edge inside it) and take one that a morph begins.
TEST_F(GermanMorphs, NoDictionaryEntryAcrossACut) {
  take("hinab");
  {
    rvm::LangScope scope(&dede61_test::German::lang());
    ASSERT_NE(vdef_proj(in_, mark_after("inp", 1), stream("morph")), 0);
  }
  EXPECT_EQ(run("ger_particles", ptr_cell(0, ptr("cur_word_start")), ptr_cell(1, ptr("cur_word_end"))),
            pvv::kRuleFailed);
  EXPECT_EQ(phone_text(), "#");
  take("aufstehen");
  EXPECT_EQ(run("ger_particles", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 3))), 0);
  EXPECT_EQ(morphs(), "auf/part | stehen");
  EXPECT_EQ(global("particle_count"), 1);
}

// her and hin end a word part as its root only at the end of the whole
// word, after more than particles in a noun, and never as the whole word.
TEST_F(GermanMorphs, HerAndHinEndAWordOnlyAfterMore) {
  const Tagged cases[] = {
      {"vorher", "adv", 1, "vor/part/str her/root | her"},
      {"vorher", "noun", 1, "vor/part/str | her"},
      {"her", "adv", 1, "| her"},
  };
  for (const Tagged& c : cases) EXPECT_EQ(strip_tagged(c, true), c.morphs) << c.word << " " << c.category;
}

// With the particle weight at two no particle is stripped.
TEST_F(GermanMorphs, NoParticleAfterTheWeightOfTwo) {
  take("aufstehen");
  set_global("particle_count", 2);
  EXPECT_EQ(run("strip_stressed_particle"), 0);
  EXPECT_EQ(run("strip_variable_particle"), 0);
  EXPECT_EQ(morphs(), "| aufstehen");
}

// What the word's category decides: zu in a compound only in a noun, ur
// only in a noun, er before z in a noun only before a stem of set 152.
TEST_F(GermanMorphs, TheCategoryDecides) {
  const Tagged cases[] = {
      {"zumachen", "verb", 2, "| zumachen"},
      {"zumachen", "noun", 2, "zu/part/zu | machen"},
      {"zumachen", "verb", 1, "zu/part/zu | machen"},
      {"urlaub", "noun", 1, "ur/part/str | laub"},
      {"urlaub", "adj", 1, "| urlaub"},
      {"erzbischof", "noun", 1, "| erzbischof"},
      {"erz\xe4hlung", "noun", 1, "er/pre | z\xe4hlung"},
  };
  for (const Tagged& c : cases) EXPECT_EQ(strip_tagged(c, false), c.morphs) << c.word << " " << c.category;
}

struct Cut {
  const char* rule;
  const char* word;
  int from, to;
  bool holds;
};

// The plausibility tests at the edges of their counts, shapes and sets.
TEST_F(GermanMorphs, PlausibilityTestsOnTheirEdges) {
  const Cut cases[] = {
      // A root of three letters, of two in set 157 or not, and none at the
      // morph's edge.
      {"minimal_root", "kochen", 3, 3, true},
      {"minimal_root", "eichen", 2, 2, true},
      {"minimal_root", "kuchen", 2, 2, false},
      {"minimal_root", "kochen", 0, 0, false},
      // The rest after a prefix: two letters in set 157 or not, consonants
      // only, consonants, a vowel and more, an onset no word has, set 151.
      {"possible_prefix_strip", "beei", 0, 2, true},
      {"possible_prefix_strip", "berg", 0, 2, false},
      {"possible_prefix_strip", "bestr", 0, 2, false},
      {"possible_prefix_strip", "bestand", 0, 2, true},
      {"possible_prefix_strip", "ertlos", 0, 2, false},
      {"possible_prefix_strip", "geben", 0, 2, false},
      // The rest after a particle: ge alone, consonants alone, e and a
      // word-final letter, set 145.
      {"possible_particle_strip", "abge", 0, 2, true},
      {"possible_particle_strip", "abst", 0, 2, false},
      {"possible_particle_strip", "aber", 0, 2, false},
      {"possible_particle_strip", "abend", 0, 2, false},
      {"possible_particle_strip", "anfangen", 0, 2, true},
      // A suffix after a root with a vowel, after consonants alone, and
      // after a stem set 168 keeps whole: Klinge as a later part, whose
      // -ling the strip would cut before the search finds the parts (a
      // -ling after ck is one).
      {"possible_suffix_strip", "freiheit", 4, 8, true},
      {"possible_suffix_strip", "strchen", 3, 7, false},
      {"possible_suffix_strip", "zeichen", 3, 7, false},
      {"possible_suffix_strip", "rasierkling", 7, 11, false},
      {"possible_suffix_strip", "steckling", 5, 9, true},
  };
  for (const Cut& c : cases)
    EXPECT_EQ(test_cut(c.rule, c.word, c.from, c.to) == 0, c.holds) << c.rule << " " << c.word;
}

// A word of 127 letters (the text stage cuts its first hundred off as a
// word) is stripped like a short one, within the limits.
TEST_F(GermanMorphs, ALongWordIsStrippedLikeAShortOne) {
  std::string word = "zur\xfc" "ck";
  while (word.size() < 127) word += "stehen";
  word.resize(127);
  take(word.c_str());
  EXPECT_EQ(run_quietly("strip_prefix"), 0);
  EXPECT_EQ(morphs().substr(0, 22), "zur\xfc" "ck/part/str | steh");
  EXPECT_EQ(index_of(ptr("root_start")), 6);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

// The root-coda tests reach the runtime's kernels: a root-final cluster
// is judged by the consonants before the position, and no position is no
// cluster.
TEST_F(GermanMorphs, RootCodaTestsReachTheKernels) {
  take("herbst");
  EXPECT_EQ(run("ger_legal_root_final_cons", ptr_cell(0, mark_after("inp", 6))), 0);
  take("herbxq");
  EXPECT_EQ(run("ger_legal_root_final_cons", ptr_cell(0, mark_after("inp", 6))), pvv::kRuleFailed);
  for (const char* rule : {"ger_legal_root_final_cons", "legal_root_cons_plus_t", "legal_root_cons_plus_son"})
    EXPECT_EQ(run(rule, ptr_cell(0, 0)), pvv::kRuleFailed) << rule;
}

}  // namespace
