// The German morphology over a small fixture world: the entry's argument
// checks, join and the candidate rule, and the worked words of the verb,
// adjective and noun forms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/GermanVoice/morphology.h"
#include "Engine/Text/spr_notation.h"
#include "morphology_fixture.h"

namespace morphology_test {
namespace {

namespace gm = german_voice::morphology;
using morphology_fixture::analyse;
using morphology_fixture::run;
using morphology_fixture::stage;
using morphology_fixture::world;

std::string joined(const std::string& l, const std::string& r, int stress, const char* glue = "") {
  char out[gm::reading_size];
  std::size_t n = 0;
  if (gm::join(l.data(), l.size(), r.data(), r.size(), stress, glue, out, &n) != 1) return "refused";
  return std::string(out, n);
}

TEST(morphology_test_entry, argument_checks_and_sizes) {
  world w;
  w.lexicon["laden"] = "`[.1la.0d@n]";
  w.ung.push_back({"laden", 1});
  const kavro_override_table* view = w.install();
  char out[64];
  std::size_t n = 99;
  struct call {
    const char* word;
    std::size_t length;
    bool view;
    int expected;
  } calls[] = {
      {nullptr, 3, true, -1},         {"ladung", 0, true, -1},
      {"ladung", 6, false, 0},        {"lad1ng", 6, true, -1},
      {"lad-ng", 6, true, -1},        {"lad\xe9ng", 6, true, -1},
      {"lad\0ng", 6, true, -1},
  };
  for (const call& c : calls) {
    EXPECT_EQ(kavro_german_morphology_word(c.view ? view : nullptr, c.word, c.length, out, sizeof out, &n), c.expected)
        << (c.word ? c.word : "(null)");
  }
  EXPECT_EQ(kavro_german_morphology_word(view, "ladung", 6, out, sizeof out, nullptr), -1);
  EXPECT_EQ(kavro_german_morphology_word(view, "ladung", 6, nullptr, 8, &n), -1);
  const std::string long_word(128, 'a');
  EXPECT_EQ(kavro_german_morphology_word(view, long_word.data(), 128, out, sizeof out, &n), 0);

  // Upper case is analysed as lower case; a buffer the size of the reading
  // is one byte short and stays untouched.
  EXPECT_EQ(analyse(view, "LADUNG"), "`[.1la.0dUG]");
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(kavro_german_morphology_word(view, "Ladung", 6, out, 12, &n), -2);
  EXPECT_EQ(n, 12u);
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(kavro_german_morphology_word(view, "Ladung", 6, nullptr, 0, &n), -2);
  EXPECT_EQ(kavro_german_morphology_word(view, "Ladung", 6, out, 13, &n), 1);
}

TEST(morphology_test_join, stress_rules) {
  struct row {
    const char* left;
    const char* right;
    int stress;
    const char* glue;
    const char* expected;
  } rows[] = {
      {"`[.1hAus]", "`[.1tyr]", 2, "", "`[.1hAus.2tyr]"},
      {"`[.1hAus]", "`[.1tyr]", 0, "", "`[.1hAus.0tyr]"},
      {"`[.1hAus]", "`[.1tyr]", 1, "", "refused"},  // two primary stresses
      {"`[.1a.2bi.2du]", "`[.1to]", 2, "", "`[.1a.0bi.2du.2to]"},
      {"`[.0g@]", "`[.1lo.0b@n]", 1, "", "`[.0g@.1lo.0b@n]"},
      {"`[.1Ap]", "`[.1ge.0b@n]", 2, ".0Tu", "`[.1Ap.0Tu.2ge.0b@n]"},
      {"`[.1hAus]", "`[]", 2, "", "refused"},  // a part of three bytes
  };
  for (const row& r : rows) EXPECT_EQ(joined(r.left, r.right, r.stress, r.glue), r.expected) << r.left << r.right;
  const std::string big = "`[.1" + std::string(1000, 'a') + "]";
  EXPECT_EQ(joined(big, "`[.1tyr.0tyr.0tyr.0tyr]", 2), "refused");
}

TEST(morphology_test_join, select_candidate_keeps_the_first_reading) {
  gm::result r{};
  EXPECT_EQ(gm::select_candidate(r, "`[.1a]", 6), 1);
  EXPECT_EQ(gm::select_candidate(r, "`[.1a]", 6), 1);
  EXPECT_EQ(gm::select_candidate(r, "`[.1o]", 6), 0);
  EXPECT_EQ(std::string(r.text, r.length), "`[.1a]");
}

// The worked words of the verb, adjective and noun forms, each with the
// fixture rows it needs.
TEST(morphology_test_stages, worked_words) {
  world w;
  w.lexicon = {{"sammeln", "`[.1zA.0m@ln]"},  {"wandern", "`[.1vAn.0dRn]"}, {"\xe4nder", "`[.1En.0dR]"},
               {"sterben", "`[.1StEr.0b@n]"},  {"schnell", "`[.1SnEl]"},     {"sch\xf6n", "`[.1S'oe'n]"},
               {"Dunkel", "`[.1dUG.0k@l]"},     {"leben", "`[.1le.0b@n]"},    {"laden", "`[.1la.0d@n]"},
               {"haus", "`[.1h'aw's]"},         {"alt", "`[.1Alt]"},        {"lesen", "`[.1le.0z@n]"},
               {"heer", "`[.1her]"},            {"lehrer", "`[.1le.0rR]"}};
  w.ung = {{"lesen", 1}};
  w.weak_verbs = {{"sammeln", {1u << 12, 0, 0, 0, 0, 0}}, {"wandern", {1u << 12, 0, 0, 0, 0, 0}}};
  w.er = {{"\xe4nder", 3}};
  w.inflections = {{"sch\xf6n", 8 | 1}, {"alt", 1 | 2}};
  w.el_contractions = {{"dunkel", 1}};
  w.en_forms = {{"leben", 1u << 5}};
  const kavro_override_table* view = w.install();
  struct row {
    const char* word;
    const char* expected;
  } rows[] = {
      {"sammlung", "`[.1zAm.0lUG]"},
      {"wanderung", "`[.1vAn.0d@.0rUG]"},
      {"\xe4nderung", "`[.1En.0d@.0rUG]"},
      {"\xe4ndert", "`[.1En.0dRt]"},
      {"sterblich", "`[.1StErp.0lIX]"},
      {"schnellste", "`[.1SnEl.0st@]"},
      {"schnellst", "`[.1SnElst]"},
      {"sch\xf6neren", "`[.1S'oe'.0n@.0r@n]"},
      {"dunklen", "`[.1dUG.0kl@n]"},
      {"lebt", "`[.1lept]"},
      {"alte", "`[.1Al.0t@]"},
      {"h\xe4usst", "rc=0"},  // a base reading in "s" gets no superlative
      {"lesung", "`[.1le.0zUG]"},  // -ung and -ungen from the infinitive's reading
      {"lesungen", "`[.1le.0zUG.0@n]"},
      {"\xc4nderung", "`[.1En.0d@.0rUG]"},       // a capital umlaut read as its small letter
      {"ab\xe4nderung", "`[.1Ap.2En.0d@.0rUG]"},  // ab- before an -erung derivation
      {"heers", "rc=0"},                          // a genitive whose base has no reduced vowel
      {"lehrers", "`[.1le.0rRs]"},
  };
  for (const row& r : rows) EXPECT_EQ(analyse(view, r.word), r.expected) << r.word;
}
int en_form0(const kavro_override_table* v, const char* w, std::size_t n, char* d, std::size_t* o) {
  return gm::en_form(v, w, n, d, o, 0) != 0 ? 1 : 0;
}
int inflect0(const kavro_override_table* v, const char* w, std::size_t n, char* d, std::size_t* o) {
  return gm::inflect(v, w, n, d, o, nullptr);
}
int er_weak(const kavro_override_table*, const char* w, std::size_t n, char* d, std::size_t* o) {
  return gm::er_weak_inflection(w, n, d, o);
}
int strict_weak(const kavro_override_table*, const char* w, std::size_t n, char* d, std::size_t* o) {
  return gm::strict_weak_inflection91(w, n, d, o);
}

// One word for each further suffix shape, through the stage that reads it.
TEST(morphology_test_stages, suffix_shapes) {
  world w;
  w.lexicon = {{"reinig", "`[.1r'aj'.0nIX]"},   {"lustig", "`[.1lUs.0tIX]"}, {"leben", "`[.1le.0b@n]"},
               {"reinen", "`[.1r'aj'.0n@n]"},   {"zauber", "`[.1T'aw'.0bR]"}, {"wagen", "`[.1va.0g@n]"},
               {"h\xfct", "`[.1hyt]"},           {"nation", "`[.0na.1Tjon]"}, {"bau", "`[.1b'aw']"},
               {"Englisch", "`[.1EG.0lIS]"},    {"gl\xfc" "cklich", "`[.1glYk.0lIX]"},
               {"schwier", "`[.1Svir]"},         {"vorher", "`[.0for.1her]"},
               {"\xe4rgern", "`[.1Er.0gRn]"}};
  w.inflections = {{"leben", 16}};
  w.en_forms = {{"reinen", 1u << 1}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::ig_weak_inflection, "reinigte", "`[.1r'aj'.0nIX.0t@]"},
      {gm::nested_weak_inflection, "lustigen", "`[.1lUs.0tI.0g@n]"},
      {gm::participle, "lebende", "`[.1le.0b@n.0d@]"},
      {gm::ig_derivation, "reinigung", "`[.1r'aj'.0nI.0gUG]"},
      // Without an infinitive, a base in -r read as its own syllable; not
      // after a particle.
      {gm::ig_derivation, "schwierigen", "`[.1Svi.0rI.0g@n]"},
      {gm::ig_derivation, "vorherigen", "none"},
      {gm::haft_derivation, "zauberhaft", "`[.1T'aw'.0bR.0hAft]"},
      // -lich after a base in -er: from the -ern infinitive, its R kept.
      {gm::lich_derivation91, "\xe4rgerlich", "`[.1Er.0gR.0lIX]"},
      {gm::lich_derivation91, "\xe4rgerliche", "`[.1Er.0gR.0lI.0X@]"},
      {gm::outer_weak_s, "wagens", "`[.1va.0g@ns]"},
      {gm::diminutive_t, "h\xfctchen", "`[.1hyt.0X@n]"},
      {gm::tion_compound, "nationsbau", "`[.0na.1Tjons.2b'aw']"},
      // An inflected -ig, -isch, -lich adjective: its base as spelled, as
      // a noun's capital, or negated.
      {gm::inflect_weak_adjective, "lustige", "`[.1lUs.0tI.0g@]"},
      {gm::inflect_weak_adjective, "englische", "`[.1EG.0lI.0S@]"},
      {gm::inflect_weak_adjective, "ungl\xfc" "ckliche", "`[.1Un.2glYk.0lI.0X@]"},
  };
  morphology_fixture::expect_stages(view, cases);
}

// The infinitive's reading cut for each class of ending: "@" kept before
// e, est, et; "]" replaced after -end; "@n]" replaced before -ung, -er.
TEST(morphology_test_stages, en_form_endings_by_class) {
  world w;
  w.lexicon = {{"laden", "`[.1la.0d@n]"}};
  w.en_forms = {{"laden", 1u << 0 | 1u << 2 | 1u << 3 | 1u << 13 | 1u << 15 | 1u << 19 | 1u << 20 | 1u << 21}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {en_form0, "lade", "`[.1la.0d@]"},
      {en_form0, "ladest", "`[.1la.0d@st]"},
      {en_form0, "ladet", "`[.1la.0d@t]"},
      {en_form0, "ladend", "`[.1la.0d@nt]"},
      {en_form0, "ladenden", "`[.1la.0d@n.0d@n]"},
      {en_form0, "ladung", "`[.1la.0dUG]"},
      {en_form0, "ladungen", "`[.1la.0dUG.0@n]"},
      {en_form0, "lader", "`[.1la.0dR]"},
      {en_form0, "ladern", "none"},  // a row the infinitive's bits do not list
  };
  morphology_fixture::expect_stages(view, cases);
}

// The edge cases of the single analysers, each against the rows it needs.
TEST(morphology_test_stages, refusals_and_table_bases) {
  world w;
  w.lexicon = {{"Kuh", "`[.1ku]"},        {"sammel", "`[.1zA.0m@l]"}, {"r\xe4tsel", "`[.1rE:t.0z@l]"},
               {"elixir", "`[.0e.1lI.0ksir]"}, {"musik", "`[.0mu.1zik]"},
               {"wackel", "`[.1vA.0k@l]"},     {"edel", "`[.1e.0d@l]"}};
  w.letters = {{"wieder", "`[.1vi.0dR]"}, {"zitter", "`[.1TI.0tR]"}, {"tag", "`[.1tak]"},
               {"tage", "`[.1ta.0g@]"},   {"hex", "`[.1hEks]"},   {"hexe", "`[.1hE.0ks@]"},
               {"ahorn", "`[.1a.0hOrn]"}, {"ahorne", "`[.1a.0hOr.0n@]"}};
  // A table stem that must not be in the lexicon, and one in -ig.
  w.contextual = {{"kuh", "`[.1ku.0@n]", 0, 1u << 5, 0}, {"reinig", "`[.1r'aj'.0nI.0g@n]", 0, 1u << 5, 0}};
  w.inflections = {{"elixir", 1}, {"musik", 1}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {en_form0, "kuht", "none"},                        // digest 0, yet the lexicon lists Kuh
      {en_form0, "reinigt", "`[.1r'aj'.0nIXt]"},         // -igt: IX, no devoicing
      {gm::el_weak_inflection, "sammelt", "`[.1zA.0m@lt]"},
      {gm::el_weak_inflection, "r\xe4tselt", "none"},    // the part before "el" ends in "ts"
      {gm::el_weak_inflection, "versammelt", "`[.0fEr.1zA.0m@lt]"},  // a weak prefix before the form
      {gm::el_weak_inflection, "wackle", "`[.1vA.0kl@]"},     // "ckl" read as "ckel", its e dropped
      {gm::el_weak_inflection, "wackelte", "`[.1vA.0k@l.0t@]"},
      {gm::el_weak_inflection, "edeles", "`[.1e.0d@.0l@s]"},  // an adjective ending after "el"
      {gm::el_weak_inflection, "edlen", "none"},              // neither "el" nor "ckl"
      {strict_weak, "tage", "`[.1ta.0g@]"},  // the letter rules' schwa ending on a one-syllable stem
      {strict_weak, "hexe", "`[.1hE.0ks@]"},
      {strict_weak, "ahorne", "none"},        // a stem of two syllables
      {er_weak, "zittertest", "`[.1TI.0tR.0t@st]"},
      {er_weak, "wiedertest", "none"},                    // a word beginning "wieder"
      {inflect0, "elixiren", "none"},                     // "en" after "ir"
      {inflect0, "elixire", "`[.0e.1lI.0ksi.0r@]"},
      {inflect0, "musiker", "none"},                      // "er" after "ik"
  };
  morphology_fixture::expect_stages(view, cases);
}

// A comparative or an inflected form whose base ends in "R" or a vowel
// opens a syllable for the ending; a base the weak endings admit takes its
// ending without roles of its own, a final "st" moving into it.
TEST(morphology_test_stages, endings_after_r_a_vowel_and_st) {
  world w;
  w.lexicon = {{"sauber", "`[.1z'aw'.0bR]"}, {"froh", "`[.1fro]"}, {"fest", "`[.1fEst]"}};
  w.inflections = {{"sauber", 8 | 1}, {"froh", 8 | 1}};
  w.weak_endings = {{"fest", (1u << 6) | 128u}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::comparative, "sauberere", "`[.1z'aw'.0b@.0r@.0r@]"},
      {gm::comparative, "frohere", "`[.1fro.0@.0r@]"},
      {inflect0, "saubere", "`[.1z'aw'.0b@.0r@]"},
      {inflect0, "frohe", "`[.1fro.0@]"},
      {inflect0, "feste", "`[.1fE.0st@]"},
      {inflect0, "festen", "none"},  // the weak endings admit -e only
  };
  morphology_fixture::expect_stages(view, cases);
}

TEST(morphology_test_stages, adjective_form_and_ending) {
  std::size_t base = 0;
  EXPECT_EQ(gm::adjective_ending("lustige", 7, &base), 6);
  EXPECT_EQ(base, 6u);
  EXPECT_EQ(gm::adjective_ending("iges", 4, &base), -1);  // four letters, whatever the ending
  EXPECT_EQ(gm::adjective_ending("heimlichkeiten", 14, &base), 0);
  EXPECT_EQ(base, 8u);
  char out[64];
  std::size_t n = 0;
  const char* lustig = "`[.1lUs.0tIX]";
  EXPECT_EQ(kavro_german_adjective_form("lustige", 7, lustig, 13, out, sizeof out, &n), 1);
  EXPECT_EQ(std::string(out, n), "`[.1lUs.0tI.0g@]");
  EXPECT_EQ(kavro_german_adjective_form("lustigkeit", 10, lustig, 13, out, sizeof out, &n), 1);
  EXPECT_EQ(std::string(out, n), "`[.1lUs.0tIX.0k'aj't]");
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(kavro_german_adjective_form("lustige", 7, lustig, 13, out, 16, &n), -2);  // exactly its length
  EXPECT_EQ(n, 16u);
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(kavro_german_adjective_form("lustige", 7, lustig, 13, nullptr, 4, &n), -1);
  EXPECT_EQ(kavro_german_adjective_form("lustig", 6, lustig, 13, out, sizeof out, &n), 0);
}

TEST(morphology_test_tables, roles_confirmed_by_the_lexicon) {
  world w;
  w.lexicon = {{"Aal", "`[.1al]"}, {"alt", "`[.1Alt]"}, {"neu", "`[.1n'oj']"}};
  w.roots = {{"aal", 48}, {"alt", 33}, {"neu", 1}, {"abcdefghijklmnopqrstuvwxy", 1}};
  w.stale = {"neu"};
  const kavro_override_table* view = w.install();
  const gm::role_table& roots = gm::current_sources().data->roots;
  EXPECT_EQ(german_voice::roles_for(roots, view, "aal", 3, nullptr), 48u);  // listed with its capital
  EXPECT_EQ(german_voice::roles_for(roots, view, "alt", 3, nullptr), 33u);
  EXPECT_EQ(german_voice::roles_for(roots, view, "neu", 3, nullptr), 0u);   // the reading has changed
  EXPECT_EQ(german_voice::roles_for(roots, view, "abcdefghijklmnopqrstuvwxy", 25, nullptr), 0u);
  EXPECT_EQ(gm::spelling_roles("neu", 3), 1u);
}

}  // namespace
}  // namespace morphology_test
