// The German inflection and suffix strippers on a chart of one word: the
// morphs they leave (ending, suffix, the root left between), the phones of
// the dictionaries and the flags they hand on. The rules of the other
// stages these call (the root plausibility tests, the linking s) are
// another stage's; where one is not built yet it fails, which the tests
// read as the cut refused. Texts are written in the program's
// Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

class GermanEndings : public program_test::ProgramOf<German> {
 protected:
  // Reads the word and makes it the root span under analysis, as the word
  // level's driver does, with the word's category.
  void lay(const std::string& text, const char* category = nullptr) {
    // A fresh instance, whatever binding a derived fixture keeps.
    Program::TearDown();
    Program::SetUp();
    read_sentence((text + ".").c_str());
    const std::vector<uint32_t> w = chart_tokens("word");
    ASSERT_FALSE(w.empty()) << text;
    const uint32_t a = rvm::tok_left(w[0]), b = rvm::tok_right(w[0]);
    for (const char* g : {"root_start", "whole_word_start", "word_token_start", "word_start"}) set_ptr(g, a);
    for (const char* g : {"root_end", "whole_word_end", "word_end"}) set_ptr(g, b);
    if (category != nullptr) {
      const rvm_stream_decl& d = streams()[stream("word")];
      const int f = rvm::field_number(manifest(), "word", "category");
      rvm::tok_data(w[0])[d.field_offsets[f]] = static_cast<unsigned char>(value("word", "category", category));
    }
  }
  // The letters from the chart's start to a mark.
  int letters_to(uint32_t mark) const {
    for (int k = 0; k <= static_cast<int>(letters().size()); ++k)
      if (mark_after("inp", k) == mark) return k;
    return -1;
  }
  // The root left and the morphs cut off it: "lehr er:infl in:infl".
  std::string analysis() const {
    const std::string text = letters();
    const int root_from = letters_to(ptr("root_start")), root_to = letters_to(ptr("root_end"));
    std::string out = root_from >= 0 && root_to >= root_from ? text.substr(root_from, root_to - root_from) : "?";
    const rvm_stream_decl& d = streams()[stream("morph")];
    for (uint32_t m : chart_tokens("morph")) {
      const int from = letters_to(rvm::tok_left(m)), to = letters_to(rvm::tok_right(m));
      const int name = rvm::read_scalar(rvm::tok_data(m) + d.field_offsets[0], d.fields[0].type);
      out += " " + (from >= 0 && to >= from ? text.substr(from, to - from) : "?") + ":" + d.fields[0].value_names[name];
    }
    return out;
  }
  // The phones laid, without the sentence's closing pause.
  std::string phones() const {
    std::string p = phone_text();
    if (p.size() >= 2 && p.compare(p.size() - 2, 2, " #") == 0) p.resize(p.size() - 2);
    return p;
  }
  int32_t run_on(const char* rule) {
    testing::internal::CaptureStderr();
    const int32_t rc = run(rule);
    testing::internal::GetCapturedStderr();
    return rc;
  }
};

struct EndingCase {
  const char* word;
  const char* category;
  const char* rule;
  const char* analysis;
};

TEST_F(GermanEndings, InflectionsLeaveTheirMorphsOnTheRoot) {
  const EndingCase cases[] = {
      {"tage", "noun", "strip_inflection", "tag e:infl"},
      {"lehrer", "noun", "strip_inflection", "lehr er:infl"},
      // The fem ending, then the er before it.
      {"lehrerin", "noun", "strip_inflection", "lehr er:infl in:infl"},
      {"lehrerinnen", "noun", "strip_inflection", "lehr er:infl innen:infl"},
      // Two stacked -en in one call.
      {"gefangenen", "adj", "strip_inflection", "gefang en:infl en:infl"},
      // -chen is a suffix, not -en; Kuchen's -en is an ending.
      {"m\xe4" "dchen", "noun", "strip_inflection", "m\xe4" "dchen"},
      {"h\xe4" "uschen", "noun", "strip_inflection", "h\xe4" "uschen"},
      {"kuchen", "noun", "strip_inflection", "kuch en:infl"},
      // The sch of t\xe4uschen is the stem's, before its -en, in the verb's
      // compounds too; Knochen's ch likewise.
      {"t\xe4" "uschen", "verb", "strip_inflection", "t\xe4" "usch en:infl"},
      {"entt\xe4" "uschen", "verb", "strip_inflection", "entt\xe4" "usch en:infl"},
      {"knochen", "noun", "strip_inflection", "knoch en:infl"},
      // -ler: the l and the er are one suffix; a stem of its set or after
      // -schaft only.
      {"sportler", "noun", "strip_inflection", "sport ler:suf"},
      {"wissenschaftler", "noun", "strip_inflection", "wissenschaft ler:suf"},
      // The e of ie and ee is the vowel's: no er there; after ei it is one.
      {"studieren", "verb", "strip_inflection", "studier en:infl"},
      {"tier", "noun", "strip_inflection", "tier"},
      {"meer", "noun", "strip_inflection", "meer"},
      {"feier", "noun", "strip_inflection", "fei er:infl"},
      // Only the n of -ern is the dative ending; then the er.
      {"lehrern", "noun", "strip_inflection", "lehr er:infl n:infl"},
      // A stem of the keeping set keeps its ending, an e-final stem its e.
      {"athen", "noun", "strip_inflection", "athen"},
      {"problem", "noun", "strip_inflection", "problem"},
      {"festem", "adj", "strip_inflection", "fest em:infl"},
      // The s of -los is the suffix's, never an ending.
      {"harmlos", "adj", "strip_inflection", "harmlos"},
      {"arbeitslos", "adj", "strip_inflection", "arbeitslos"},
      {"idee", "noun", "strip_inflection", "idee"},
      {"kaffees", "noun", "strip_inflection", "kaffee s:infl"},
      {"ende", "noun", "strip_inflection", "end e:infl"},
      // Verb endings: -st after a consonant, -est after a vowel, -et.
      {"machst", "verb", "strip_verb_adj_infl", "mach st:infl"},
      {"arbeitest", "verb", "strip_verb_adj_infl", "arbeit est:infl"},
      {"arbeitet", "verb", "strip_verb_adj_infl", "arbeit et:infl"},
      {"dienst", "noun", "strip_verb_adj_infl", "dienst"},
      // A verb's -et follows t, d, or m or n after a consonant; after
      // other letters it is the root's (Komet, Rakete).
      {"regnet", "verb", "strip_verb_adj_infl", "regn et:infl"},
      {"komet", "noun", "strip_verb_adj_infl", "komet"},
      {"rakete", "noun", "strip_inflection", "raket e:infl"},
      // -est before -er only after the letters a superlative's follows.
      {"krankenschwester", "noun", "strip_inflection", "krankenschwest er:infl"},
      {"hei\xdf" "ester", "adj", "strip_inflection", "hei\xdf est:infl er:infl"},
      // A superlative after ch: the ch is no h of a stem in h (nächst,
      // reichst, the -lich adjectives).
      {"n\xe4" "chst", "adj", "strip_verb_adj_infl", "n\xe4" "ch st:infl"},
      {"lieblichst", "adj", "strip_verb_adj_infl", "lieblich st:infl"},
      {"sagt", "verb", "strip_t", "sag t:infl"},
      {"hei\xdft", "verb", "strip_t", "hei\xdf t:infl"},
      {"st\xf6rt", "verb", "strip_t", "st\xf6r t:infl"},
      {"nacht", "noun", "strip_t", "nacht"},
      // A stem whose t is a root's of its own keeps it (Rast, schalten).
      {"rast", "noun", "strip_t", "rast"},
      {"schalt", "verb", "strip_t", "schalt"},
      // The tt of tritt is the stem's: no t of its own is cut.
      {"tritt", "verb", "strip_t", "tritt"},
      // The t after the -ig of a verb in -igen is its ending.
      {"best\xe4tigt", "verb", "strip_t", "best\xe4tig t:infl"},
      {"reinigt", "verb", "strip_t", "reinig t:infl"},
      {"linien", "noun", "strip_ie_ending", "lin ien:infl"},
      // A final e, but not after e or i.
      {"tiefe", "adj", "strip_e", "tief e:infl"},
      {"knie", "noun", "strip_e", "knie"},
  };
  for (const EndingCase& c : cases) {
    lay(c.word, c.category);
    run_on(c.rule);
    EXPECT_EQ(analysis(), c.analysis) << c.word << " through " << c.rule;
  }
}

TEST_F(GermanEndings, TheFlagsTheStrippersHandOn) {
  // An er the stem keeps protects the last syllable.
  lay("eher", "adv");
  EXPECT_EQ(run_on("strip_er"), 0);
  EXPECT_EQ(global("final_syll_strip_blocked"), 1);
  EXPECT_EQ(run_on("strip_final_root_syll"), pvv::kRuleFailed);
  // An -et ending is of the kind that the suffix strippers read first.
  lay("arbeitet", "verb");
  run_on("strip_inflection");
  EXPECT_EQ(global("verb_adj_infl_kind"), 2);
  lay("machst", "verb");
  run_on("strip_inflection");
  EXPECT_EQ(global("verb_adj_infl_kind"), 12);
  EXPECT_EQ(global("infl_count"), 1);
}

TEST_F(GermanEndings, ARootCutDownToNothingLosesNoMore) {
  // The root's start is its end: no stripper reads the letters before it.
  lay("lehrer", "noun");
  set_ptr("root_start", ptr("root_end"));
  for (const char* rule : {"strip_inflection", "strip_derivational_suffix", "strip_final_root_syll", "strip_er"})
    run_on(rule);
  EXPECT_EQ(chart_tokens("morph").size(), 0u);
}

TEST_F(GermanEndings, TheSuffixDictionaryGivesPhonesMorphAndSyllable) {
  // heit: a consonant before a vowel starts a syllable; ung does not.
  lay("freiheit", "noun");
  const uint32_t e = ptr("root_end");
  const uint32_t s = mark_after("inp", 4);
  EXPECT_EQ(run("ger_suffixes", ptr_cell(0, s), ptr_cell(1, e)), 0);
  EXPECT_EQ(analysis(), "frei heit:suf");
  EXPECT_EQ(phones(), "h aj t");
  EXPECT_EQ(chars_before(1), 4) << "the caller's end moved to the suffix";
  EXPECT_EQ(global("suffix_count"), 1);
  EXPECT_TRUE(rvm::in_stream(in_, s, stream("syllable")));
  lay("wandung", "noun");
  const uint32_t u = mark_after("inp", 4);
  EXPECT_EQ(run("ger_suffixes", ptr_cell(0, u), ptr_cell(1, ptr("root_end"))), 0);
  EXPECT_FALSE(rvm::in_stream(in_, u, stream("syllable"))) << "the d begins the suffix's syllable";
  // The -ig of ruhig is [IX], of ruhige [Ig], at a part's end [IX] again;
  // -end is [@nt] but before a vowel, and so are -los [los] and -mäßig.
  const struct {
    const char* word;
    int cut, end;
    const char* phones;
  } ig[] = {{"ruhig", 3, 5, "I X"},     {"ruhige", 3, 5, "I g"},         {"k\xf6niglich", 3, 5, "I g"},
            {"spannend", 5, 8, "@ n t"}, {"spannende", 5, 8, "@ n d"},
            {"harmlos", 4, 7, "l o s"},  {"harmlose", 4, 7, "l o z"},
            {"regelm\xe4\xdf" "ig", 5, 10, "m E: s I X"}, {"regelm\xe4\xdf" "ige", 5, 10, "m E: s I g"}};
  for (const auto& c : ig) {
    lay(c.word, "adj");
    EXPECT_EQ(run("ger_suffixes", ptr_cell(0, mark_after("inp", c.cut)), ptr_cell(1, mark_after("inp", c.end))), 0);
    EXPECT_EQ(phones(), c.phones) << c.word;
  }
  lay("ruhige", "adj");
  set_ptr("word_end", mark_after("inp", 5));
  run("ger_suffixes", ptr_cell(0, mark_after("inp", 3)), ptr_cell(1, mark_after("inp", 5)));
  EXPECT_EQ(phones(), "I X") << "at the end of a word part";
  // Not listed: nothing changes.
  lay("haus", "noun");
  EXPECT_EQ(run("ger_suffixes", ptr_cell(0, mark_after("inp", 2)), ptr_cell(1, ptr("root_end"))), pvv::kRuleFailed);
  EXPECT_EQ(analysis(), "haus");
  EXPECT_EQ(global("suffix_count"), 0);
}

// The suffix strippers follow their suffixes up only through dictionary
// cuts: every suffix they recognise must be listed, or a chain meets the
// same suffix again.
TEST_F(GermanEndings, TheSuffixDictionaryListsEverySuffixTheStrippersCut) {
  const char* suffixes[] = {"lein", "it\xe4t", "chen", "niss", "nis", "tum", "schaft", "ling", "sal", "keit", "ung",
                            "heit", "ig",   "lich", "ent", "haft", "bar",   "sam",  "eern", "voll", "los",
                            "m\xe4\xdfig", "wert", "end", "nd", "ler", "el", "en", "er", "t"};
  for (const char* x : suffixes) {
    lay(std::string("wand") + x, "noun");
    EXPECT_EQ(run("ger_suffixes", ptr_cell(0, mark_after("inp", 4)), ptr_cell(1, ptr("root_end"))), 0) << x;
    EXPECT_EQ(analysis(), std::string("wand ") + x + ":suf");
  }
}

// The -ist of person nouns is known to the outer noun stripper but kept on
// the stem, whose walk stresses it (Jurist, Juristin): the stripper ends
// the order there and the follow-up finds no suffix before it.
TEST_F(GermanEndings, TheIstOfPersonNounsStaysOnTheStem) {
  for (const char* w : {"jurist", "polizist"}) {
    lay(w, "noun");
    EXPECT_EQ(run_on("strip_derivational_suffix"), 0) << w;
    EXPECT_EQ(analysis(), w);
    EXPECT_EQ(run_on("strip_outer_noun_forming_sffx"), 0) << w << ": the stripper knows it";
    EXPECT_EQ(run_on("strip_inner_noun_forming_sffx"), pvv::kRuleFailed) << w;
    EXPECT_EQ(global("suffix_count"), 0) << w;
  }
}

TEST_F(GermanEndings, ARecognisedSuffixThatMayNotBeCutEndsTheOrder) {
  // The plausibility test refuses (no root is left before the suffix):
  // the suffix stays, and the order stops at the stripper that knew it.
  lay("pfheit", "noun");
  EXPECT_EQ(run_on("strip_derivational_suffix"), 0);
  EXPECT_EQ(analysis(), "pfheit");
  EXPECT_EQ(run_on("strip_outer_noun_forming_sffx"), 0);
  EXPECT_EQ(run_on("strip_inner_noun_forming_sffx"), pvv::kRuleFailed);
  lay("haus", "noun");
  EXPECT_EQ(run_on("strip_derivational_suffix"), 0) << "whatever it finds";
  // The final root syllable needs no plausibility test of its own.
  lay("wandel", "noun");
  EXPECT_EQ(run_on("strip_final_root_syll"), 0);
  EXPECT_EQ(analysis(), "wand el:suf");
  lay("hotel", "noun");
  EXPECT_EQ(run_on("strip_final_root_syll"), pvv::kRuleFailed);
  // After ch the syllable is cut as after any consonant; after a u that
  // follows a consonant it is a full one and stays.
  lay("muschel", "noun");
  EXPECT_EQ(run_on("strip_final_root_syll"), 0);
  EXPECT_EQ(analysis(), "musch el:suf");
  lay("samuel", "noun");
  EXPECT_EQ(run_on("strip_final_root_syll"), pvv::kRuleFailed);
}

// The strippers with the other stage's root tests standing in as
// "always plausible" (the program bound again over a copy of its
// manifest whose rows for them succeed), so that the cuts they allow are
// seen; the program's own manifest is bound again afterwards.
int32_t plausible(void*, const uint32_t*, int32_t) { return pvv::kRuleSucceeded; }
int32_t unlisted(void*, const uint32_t*, int32_t) { return pvv::kRuleFailed; }
// The inner adjective stripper, counted: the chain after a cut calls it
// once.
rvm_rule_entry inner_adj_entry = nullptr;
int inner_adj_calls = 0;
int32_t counted_inner_adj(void* in, const uint32_t* words, int32_t count) {
  ++inner_adj_calls;
  return inner_adj_entry(in, words, count);
}

class GermanEndingsCut : public GermanEndings {
 protected:
  void SetUp() override {
    GermanEndings::SetUp();
    const rvm::Manifest& own = dede61::manifest();
    rules_.assign(own.rules, own.rules + own.rule_count);
    for (rvm_rule& r : rules_)
      for (const char* name : {"possible_suffix_strip", "minimal_root", "legal_root_cons_plus_son",
                               "legal_root_cons_plus_t", "ger_legal_root_final_cons", "strip_linking_s"})
        if (r.name != nullptr && std::string(r.name) == name) r.entry = &plausible;
  }
  void TearDown() override {
    rebind(dede61::manifest());
    GermanEndings::TearDown();
  }
  // Binds the program over the copy; with an empty suffix dictionary too
  // when asked (every ger_suffixes call fails, as for a suffix the data
  // lacks).
  void bind_stand_ins(bool suffixes_unlisted = false) {
    for (rvm_rule& r : rules_) {
      if (suffixes_unlisted && r.name != nullptr && std::string(r.name) == "ger_suffixes") r.entry = &unlisted;
      if (r.name != nullptr && std::string(r.name) == "strip_inner_adj_forming_sffx") {
        inner_adj_entry = r.entry;
        r.entry = &counted_inner_adj;
      }
    }
    inner_adj_calls = 0;
    rvm::Manifest m = dede61::manifest();
    m.rules = rules_.data();
    rebind(m);
  }
  void rebind(const rvm::Manifest& m) {
    // The binding records the record, which later reads go through: it
    // outlives the test.
    static rvm_lang record{};
    record = rvm_lang{};
    record.stream_table = rvm_lang_dede61.stream_table;
    // The tables too; kept to the process's end, where they are freed.
    static std::vector<std::unique_ptr<rvm::ProgramTables>> kept;
    kept.push_back(std::make_unique<rvm::ProgramTables>());
    std::string error;
    ASSERT_TRUE(dede61::bind_with(m, &record, *kept.back(), &error)) << error;
  }
  std::vector<rvm_rule> rules_;
};

TEST_F(GermanEndingsCut, DerivedWordsLoseTheirSuffixesFromTheRight) {
  bind_stand_ins();
  const EndingCase cases[] = {
      {"freiheit", "noun", "strip_derivational_suffix", "frei heit:suf"},
      {"freundlich", "adj", "strip_derivational_suffix", "freund lich:suf"},
      {"\xfc" "bersetzung", "noun", "strip_derivational_suffix", "\xfc" "bersetz ung:suf"},
      {"m\xe4" "dchen", "noun", "strip_derivational_suffix", "m\xe4" "d chen:suf"},
      {"freundschaft", "noun", "strip_derivational_suffix", "freund schaft:suf"},
      // Stacked: the outer suffix first, then the one before it.
      {"freundlichkeit", "noun", "strip_derivational_suffix", "freund lich:suf keit:suf"},
      {"hoffentlich", "adj", "strip_derivational_suffix", "hoff ent:suf lich:suf"},
      {"sparsamkeit", "noun", "strip_derivational_suffix", "spar sam:suf keit:suf"},
      // -ig after an e stays.
      {"ruhig", "adj", "strip_derivational_suffix", "ruh ig:suf"},
      {"spannend", "adj", "strip_d", "spann end:suf"},
  };
  for (const EndingCase& c : cases) {
    lay(c.word, c.category);
    EXPECT_EQ(run_on(c.rule), 0) << c.word;
    EXPECT_EQ(analysis(), c.analysis) << c.word << " through " << c.rule;
  }
  // After a C-kind ending (-et) only one suffix is cut.
  lay("freundlichkeit", "noun");
  set_global("verb_adj_infl_kind", 2);
  run_on("strip_verb_adj_forming_sffx");
  EXPECT_EQ(analysis(), "freundlichkeit") << "no -ig or -lich at the end";
}

// A suffix the strippers recognise but the dictionary lacks leaves the
// span as it was: the stacked-suffix follow-up must not call its own
// stripper on that same span again, or it recurses until the runtime's
// nesting limit fails the word.
TEST_F(GermanEndingsCut, AnUnlistedSuffixEndsTheChain) {
  bind_stand_ins(true);
  lay("freundlich", "adj");
  EXPECT_EQ(run_on("strip_verb_adj_forming_sffx"), 0);
  EXPECT_EQ(rvmErrorThrown(in_), 0) << "no rule error";
  EXPECT_EQ(analysis(), "freundlich");
  EXPECT_EQ(inner_adj_calls, 1) << "the chain after -lich ran once, not once per nesting level";
}

}  // namespace
