// The German morphology's particles, prefixes and compounds over a small
// fixture world: the worked words, the refusals that matter, the stress
// swap of the marked stems and the words given up as ambiguous.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstring>
#include <string>

#include "Engine/GermanVoice/morphology.h"
#include "Engine/Services/threads.h"
#include "Engine/Text/german_lexicon.h"
#include "Engine/Text/german_reference_lexicon.h"
#include "morphology_fixture.h"

namespace morphology_words_test {
namespace {

namespace gm = german_voice::morphology;
using morphology_fixture::analyse;
using morphology_fixture::run;
using morphology_fixture::stage;
using morphology_fixture::world;


TEST(morphology_words_test_pronominal, stress_of_prefix_and_head) {
  world w;
  w.lexicon = {{"auf", "`[.1'aw'f]"}, {"an", "`[.1An]"}, {"um", "`[.1Um]"}, {"ein", "`[.1'aj'n]"},
               {"f\xfcr", "`[.1fyr]"}};
  const kavro_override_table* view = w.install();
  struct row {
    const char* word;
    const char* expected;
  } rows[] = {
      {"darauf", "`[.1da.0r'aw'f]"},  // a stressed prefix
      {"darum", "`[.0da.1rUm]"},      // um and ein keep the stress on the head
      {"darein", "`[.0da.1r'aj'n]"},
      {"woran", "`[.0vo.1ran]"},      // the head's vowel read long
      {"daf\xfcr", "`[.0da.1fyr]"},
      {"hierf\xfcr", "`[.1hir.2fyr]"},
  };
  for (const row& r : rows) EXPECT_EQ(analyse(view, r.word), r.expected) << r.word;
}

// Letters after the head: a particle-verb stem or a participle, an infix
// "zu" between them; the prefix is never stressed then, except before
// "f\xfcr".
TEST(morphology_words_test_pronominal, a_verb_after_the_head) {
  world w;
  w.lexicon = {{"von", "`[.1fOn]"}, {"zu", "`[.1Tu]"}, {"f\xfcr", "`[.1fyr]"}, {"laufen", "`[.1l'aw'.0f@n]"},
               {"geh\xf6ren", "`[.0g@.1h'oe'.0r@n]"}, {"halten", "`[.1hAl.0t@n]"}, {"kaufen", "`[.1k'aw'.0f@n]"}};
  w.roots = {{"laufen", 32}, {"geh\xf6ren", 8}, {"halten", 32}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::pronominal_particle, "davonlaufen", "`[.0da.1fOn.2l'aw'.0f@n]"},
      {gm::pronominal_particle, "dazuzugeh\xf6ren", "`[.0da.1Tu.0Tu.0g@.2h'oe'.0r@n]"},
      {gm::pronominal_particle, "daf\xfcrhalten", "`[.1da.2fyr.2hAl.0t@n]"},
      // A rest that is no particle-verb stem, en-form or participle.
      {gm::pronominal_particle, "davonkaufen", "none"},
  };
  morphology_fixture::expect_stages(view, cases);
}

// Without an en-form or ig-derivation the rest's own lexicon reading
// serves, for an infinitive or a participle in -bt, -dt, -gt only; a rest
// that begins another prefix and is itself prefixed is refused.
TEST(morphology_words_test_prefixes, weak_prefix_before_a_lexicon_rest) {
  world w;
  w.lexicon = {{"kommen", "`[.1kO.0m@n]"}, {"kommt", "`[.1kOmt]"}, {"verkaufen", "`[.0fEr.1k'aw'.0f@n]"}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::lexical_weak_prefix, "bekommen", "`[.0b@.1kO.0m@n]"},
      {gm::lexical_weak_prefix, "bekommt", "none"},
      {gm::lexical_weak_prefix, "beverkaufen", "none"},
      // Inflected as an adjective, the prefixed participle opens a syllable
      // on its n.
      {gm::nested_weak_inflection, "bekommene", "`[.0b@.1kO.0m@.0n@]"},
  };
  morphology_fixture::expect_stages(view, cases);
}

// A particle before a rest no table knows: an infinitive by its
// best-effort reading, else the rest as the root planner alone reads it
// (unstressed, or a one-syllable word in -s).
TEST(morphology_words_test_particles, rests_no_table_knows) {
  world w;
  w.best = {{"machen", "`[.1ma.0x@n]"}};
  w.planned = {{"baus", "`[.1b'aw's]"}, {"bau", "`[.1b'aw']"}};
  const kavro_override_table* view = w.install();
  const struct {
    const char* word;
    int rc;
    const char* reading;
  } rows[] = {
      {"aufmachen", gm::stage_found, "`[.1'aw'f.2ma.0x@n]"},
      {"anbaus", gm::stage_found, "`[.1An.2b'aw's]"},
      {"anbau", gm::stage_none, ""},
  };
  for (const auto& row : rows) {
    gm::result r{};
    EXPECT_EQ(gm::separable_particles(view, row.word, std::strlen(row.word), r), row.rc) << row.word;
    EXPECT_EQ(std::string(r.text, r.length), row.reading) << row.word;
  }
}

// A present participle after a particle: the infinitive's en_heads bits
// say which particles it takes, and en_form reads the participle.
TEST(morphology_words_test_particles, present_participles_by_their_heads) {
  world w;
  w.lexicon = {{"stehen", "`[.1Ste.0@n]"}, {"gehen", "`[.1ge.0@n]"}};
  w.en_forms = {{"gehen", 1u << 13 | 1u << 14}, {"stehen", 1u << 13 | 1u << 14}};
  w.en_heads = {{"stehen", 4}, {"gehen", 1}};  // stehen after auf, gehen after aus
  const kavro_override_table* view = w.install();
  const struct {
    const char* word;
    int rc;
    const char* reading;
  } rows[] = {
      {"aufstehend", gm::stage_found, "`[.1'aw'f.2Ste.0@nt]"},
      {"aufstehende", gm::stage_found, "`[.1'aw'f.2Ste.0@n.0d@]"},
      {"ausgehend", gm::stage_found, "`[.1'aw's.2ge.0@nt]"},
      {"aufgehend", gm::stage_none, ""},  // gehen's heads do not take auf
  };
  for (const auto& row : rows) {
    gm::result r{};
    EXPECT_EQ(gm::separable_particles(view, row.word, std::strlen(row.word), r), row.rc) << row.word;
    EXPECT_EQ(std::string(r.text, r.length), row.reading) << row.word;
  }
  EXPECT_EQ(gm::blocked_participle_head(view, "gehend", 6, 4), 1);
  EXPECT_EQ(gm::blocked_participle_head(view, "gehende", 7, 1), 0);
  EXPECT_EQ(gm::blocked_participle_head(view, "gehen", 5, 4), 0);  // no participle
}

TEST(morphology_words_test_prefixes, weak_negative_and_structured) {
  world w;
  w.lexicon = {{"leben", "`[.1le.0b@n]"}, {"brechen", "`[.0b@.1rE.0X@n]"}, {"sch\xf6n", "`[.1S'oe'n]"},
               {"gl\xfc" "cklich", "`[.1glYk.0lIX]"}, {"bekannt", "`[.0b@.1kAnt]"}};
  w.en_forms = {{"leben", 1u << 5}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::lexical_weak_prefix, "gelebt", "`[.0g@.1lept]"},
      // A rest that begins unstressed takes the stressed "unter".
      {gm::structured_prefix, "unterbrechen", "`[.1Un.0tR.0b@.2rE.0X@n]"},
      {gm::negative_weak_prefix, "unbekannt", "`[.1Un.0b@.2kAnt]"},
  };
  morphology_fixture::expect_stages(view, cases);
  char out[gm::reading_size];
  std::size_t n = 0;
  ASSERT_EQ(gm::negative_adjective(view, "ungl\xfc" "cklich", 11, out, &n), 1);
  EXPECT_EQ(std::string(out, n), "`[.1Un.2glYk.0lIX]");
  EXPECT_EQ(gm::en_boundary_scope("ab", 2), 8u);
  EXPECT_EQ(gm::en_boundary_scope("um", 2), 32u);
  EXPECT_EQ(gm::en_boundary_scope("haus", 4), 32u);
}

TEST(morphology_words_test_particles, observed_verbs_with_and_without_zu) {
  world w;
  w.lexicon = {{"geben", "`[.1ge.0b@n]"}, {"ergeben", "`[.0Er.1ge.0b@n]"}, {"kommen", "`[.1kO.0m@n]"}};
  w.observed = {"geben", "ergeben"};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::particle_observed_verb, "aufgeben", "`[.1'aw'f.2ge.0b@n]"},
      {gm::particle_observed_verb, "aufzugeben", "`[.1'aw'f.0Tu.2ge.0b@n]"},
      {gm::particle_observed_verb, "abergeben", "none"},  // "ab" before "er": the word begins "aber"
      {gm::infix_zu, "mitzukommen", "`[.1mIt.0Tu.2kO.0m@n]"},
      {gm::infix_zu, "hinzuzukommen", "`[.0hIn.1Tu.0Tu.2kO.0m@n]"},
  };
  morphology_fixture::expect_stages(view, cases);
}

TEST(morphology_words_test_prefixes, retry_never_touches_protected_beginnings) {
  world w;
  w.lexicon = {{"stern", "`[.1StErn]"}, {"d\xf6l", "`[.1d'oe'l]"}, {"holt", "`[.1hOlt]"}};
  const kavro_override_table* view = w.install();
  EXPECT_EQ(run(gm::retry_weak_prefix, view, "gestern"), "none");
  EXPECT_EQ(run(gm::retry_weak_prefix, view, "erd\xf6l"), "none");
  EXPECT_EQ(run(gm::retry_weak_prefix, view, "geholt"), "`[.0g@.1hOlt]");
}

TEST(morphology_words_test_particles, two_particles_reading_differently_give_up) {
  world w;
  // "vorbei" + "gehen" and "vor" + "beigehen" read differently.
  w.lexicon = {{"gehen", "`[.1ge.0@n]"}, {"beigehen", "`[.1b'aj'.2ge.0@n]"}};
  w.roots = {{"gehen", 32}, {"beigehen", 32}};
  const kavro_override_table* view = w.install();
  gm::result r{};
  EXPECT_EQ(gm::separable_particles(view, "vorbeigehen", 11, r), gm::stage_ambiguous);
  EXPECT_EQ(analyse(view, "vorbeigehen"), "rc=0");
  // One particle alone is read with its stress.
  gm::result one{};
  EXPECT_EQ(gm::separable_particles(view, "mitgehen", 8, one), gm::stage_found);
  EXPECT_EQ(std::string(one.text, one.length), "`[.1mIt.2ge.0@n]");
}

TEST(morphology_words_test_compounds, splits) {
  world w;
  w.lexicon = {{"bau", "`[.1b'aw']"}, {"haus", "`[.1h'aw's]"}, {"tür", "`[.1tyr]"}};
  w.planned = {{"schiff", "`[.1SIf]"}};
  const kavro_override_table* view = w.install();
  // A doubled "ff" before "b".
  EXPECT_EQ(run(gm::split_after_double, view, "schiffbau"), "`[.1SIf.2b'aw']");
  EXPECT_EQ(analyse(view, "schiffbau"), "`[.1SIf.2b'aw']");
}

// One word for each further prefix and compound shape, through the stage
// that reads it.
TEST(morphology_words_test_compounds, further_shapes) {
  world w;
  w.lexicon = {{"aufhaltsam", "`[.1'aw'f.2hAlt.0zam]"}, {"aufbau", "`[.1'aw'f.2b'aw']"},
               {"holen", "`[.1ho.0l@n]"},                {"verbal", "`[.0vEr.1bal]"},
               {"gem\xfcse", "`[.0g@.1my.0z@]"},          {"suppe", "`[.1zU.0p@]"},
               {"zeitung", "`[.1T'aj'.0tUG]"},           {"bau", "`[.1b'aw']"},
               {"bern", "`[.1bErn]"},                    {"wagen", "`[.1va.0g@n]"},
               {"bestellen", "`[.0b@.1StE.0l@n]"}};
  w.roots = {{"gem\xfcse", 1 | 2 | 32}};
  w.classes = {{"gem\xfcse", 16}, {"wagen", 1}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::negative_particle, "unaufhaltsam", "`[.1Un.0'aw'f.2hAlt.0zam]"},
      {gm::structured_prefix, "wiederaufbau", "`[.0vi.0dR.1'aw'f.2b'aw']"},  // an inner particle
      {gm::structured_prefix, "wiederholen", "`[.1vi.0dR.2ho.0l@n]"},
      {gm::structured_prefix, "nonverbal", "`[.1non.0vEr.2bal]"},
      {gm::unstressed_first_member, "gem\xfcsesuppe", "`[.0g@.1my.0z@.2zU.0p@]"},
      {gm::nominal_linking_s, "zeitungsbau", "`[.1T'aj'.0tUGs.2b'aw']"},
      {gm::split_after_n, "bernbau", "`[.1bErn.2b'aw']"},
      {gm::weak_left_particle, "wagenaufbau", "`[.1va.0g@n.2'aw'f.2b'aw']"},
  };
  morphology_fixture::expect_stages(view, cases);
  // A weak prefix after a particle: the particle takes the primary stress.
  gm::result one{};
  EXPECT_EQ(gm::separable_particles(view, "abbestellen", 11, one), gm::stage_found);
  EXPECT_EQ(std::string(one.text, one.length), "`[.1Ap.0b@.2StE.0l@n]");
}

// A prefix or particle before a compound: a bound middle member joined to
// the rest, or a free one whose rest the analysis reads as a compound.
TEST(morphology_words_test_compounds, prefixed_compounds) {
  world w;
  w.lexicon = {{"wasch", "`[.1vAS]"},           {"becken", "`[.1bE.0k@n]"}, {"ende", "`[.1En.0d@]"},
               {"kehrsamt", "`[.1ker.0zAmt]"}, {"bau", "`[.1b'aw']"},      {"haus", "`[.1h'aw's]"}};
  w.roots = {{"bau", 1}};
  w.classes = {{"wasch", 8}, {"kehr", 1}, {"bau", 1}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::prefixed_compound, "abwaschbecken", "`[.1Ap.2vAS.2bE.0k@n]"},
      {gm::prefixed_compound, "abwaschende", "none"},        // -end after a bound member is a participle
      {gm::prefixed_compound, "gebauhaus", "`[.0g@.1b'aw'.2h'aw's]"},
      {gm::prefixed_compound, "verkehrsamt", "none"},       // the rest is no compound
      {gm::prefixed_compound, "gebauausbau", "none"},       // a vowel after the member of a weak prefix
  };
  morphology_fixture::expect_stages(view, cases);
}

// A head the tables mark as bound (class 2), after a root or a first
// member only the letter rules read; a vowel-initial rest after a root,
// beginning with a particle; a rest after a legal consonant cluster.
TEST(morphology_words_test_compounds, bound_heads_syllable_boundaries_and_clusters) {
  world w;
  w.lexicon = {{"hand", "`[.1hAnt]"},       {"tasche", "`[.1tA.0S@]"},  {"ziehers", "`[.1Ti.0Rs]"},
               {"zieher", "`[.1Ti.0R]"},    {"band", "`[.1bAnt]"},      {"haus", "`[.1h'aw's]"},
               {"anbau", "`[.1An.2b'aw']"}, {"dorf", "`[.1dOrf]"},      {"platz", "`[.1plAts]"},
               {"punkt", "`[.1pUGkt]"},     {"ordnung", "`[.1Ort.0nUG]"}};
  w.letters = {{"kork", "`[.1kOrk]"}};
  w.roots = {{"hand", 1}, {"haus", 1}};
  w.classes = {{"tasche", 2}, {"zieher", 2}, {"haus", 1}, {"platz", 16}};
  const kavro_override_table* view = w.install();
  const morphology_fixture::stage_case cases[] = {
      {gm::bound_heads, "handtasche", "`[.1hAnt.2tA.0S@]"},
      {gm::bound_heads, "korkzieher", "`[.1kOrk.2Ti.0R]"},      // a first member the letter rules read
      {gm::bound_heads, "korkziehers", "`[.1kOrk.2Ti.0Rs]"},    // the head's class read without -s
      {gm::bound_heads, "bandtasche", "none"},                   // in the lexicon, yet no root
      {gm::root_at_syllable_boundary, "hausanbau", "`[.1h'aw's.2An.2b'aw']"},
      {gm::root_at_syllable_boundary, "hausordnung", "none"},  // neither a head nor a particle after it
      {gm::legal_cluster_split, "dorfplatz", "`[.1dOrf.2plAts]"},
      {gm::legal_cluster_split, "punktplatz", "none"},           // no split after k + t
  };
  morphology_fixture::expect_stages(view, cases);
}

TEST(morphology_words_test_compounds, cluster_compound_refusals) {
  world w;
  w.lexicon = {{"synchron", "`[.0zYn.1kron]"}, {"synch", "`[.1zYnX]"}, {"ronbau", "`[.1ron.2b'aw']"},
               {"bau", "`[.1b'aw']"}, {"tor", "`[.1tor]"}};
  w.letters = {{"haustor", "`[.1h'aw's.0tor]"}};
  const kavro_override_table* view = w.install();
  EXPECT_EQ(run(gm::cluster_compound, view, "haustor"), "none");  // the letter rules read it
  EXPECT_EQ(run(gm::cluster_compound, view, "verbleib"), "none");
  // Not split inside its first seven letters (synch + ronbau), only after.
  EXPECT_EQ(run(gm::cluster_compound, view, "synchronbau"), "`[.0zYn.1kron.2b'aw']");
}

TEST(morphology_words_test_compounds, heads_and_free_first_members) {
  world w;
  w.lexicon = {{"haus", "`[.1h'aw's]"}, {"hau", "`[.1hA]"}, {"tor", "`[.1tor]"}, {"boot", "`[.1bot]"},
               {"ungen", "`[.1U.0G@n]"}, {"gelb", "`[.1gElp]"}, {"beet", "`[.1bet]"}};
  w.roots = {{"haus", 1}, {"hau", 16}, {"tor", 2}, {"gelb", 1}, {"beet", 1}};
  w.classes = {{"haus", 1}, {"gelb", 1}, {"beet", 1}};
  const kavro_override_table* view = w.install();
  // haus + tor and hau + s + tor read differently: the word is given up.
  gm::result r{};
  EXPECT_EQ(gm::inflected_heads(view, "haustor", 7, r), gm::stage_ambiguous);
  EXPECT_EQ(analyse(view, "haustor"), "rc=0");
  EXPECT_EQ(run(gm::free_first_member, view, "hausboot"), "`[.1h'aw's.2bot]");
  EXPECT_EQ(run(gm::free_first_member, view, "hausungen"), "none");  // a derivation is no member
  // A word that begins like a weak prefix before a legal onset is left to
  // the prefix analysers; "lbb" after "ge" is no onset, so gelb is a member.
  EXPECT_EQ(run(gm::free_first_member, view, "gelbboot"), "`[.1gElp.2bot]");
  EXPECT_EQ(run(gm::free_first_member, view, "beetboot"), "none");
}

// A head no table lists as a root: a present participle the left part may
// take, or an -ung derivation of an infinitive.
TEST(morphology_words_test_compounds, participle_and_ung_heads) {
  world w;
  w.lexicon = {{"zeit", "`[.1T'aj't]"}, {"rauben", "`[.1r'aw'.0b@n]"}, {"messen", "`[.1mE.0s@n]"}};
  w.roots = {{"zeit", 1}};
  w.en_heads = {{"rauben", 32}};
  w.en_forms = {{"rauben", 1u << 13}};
  w.ung = {{"messen", 1}};
  const kavro_override_table* view = w.install();
  const struct {
    const char* word;
    int rc;
    const char* reading;
  } rows[] = {
      {"zeitraubend", gm::stage_found, "`[.1T'aj't.2r'aw'.0b@nt]"},
      {"zeitmessung", gm::stage_found, "`[.1T'aj't.2mE.0sUG]"},
      {"zeitmessungen", gm::stage_found, "`[.1T'aj't.2mE.0sUG.0@n]"},
  };
  for (const auto& row : rows) {
    gm::result r{};
    EXPECT_EQ(gm::inflected_heads(view, row.word, std::strlen(row.word), r), row.rc) << row.word;
    EXPECT_EQ(std::string(r.text, r.length), row.reading) << row.word;
  }
}

TEST(morphology_words_test_final, marked_stems_and_genitive) {
  world w;
  // A compound reading of jahrhundert, primary on its first member.
  w.lexicon = {{"jahrhundert", "`[.1jar.2hUn.0dRt]"}, {"bauer", "`[.1b'aw'.0R]"}, {"tor", "`[.1tor]"},
               {"bader", "`[.1ba.0dEr]"}};
  w.inflections = {{"jahrhundert", 2}};
  const kavro_override_table* view = w.install();
  struct row {
    const char* word;
    const char* expected;
  } rows[] = {
      {"jahrhunderts", "`[.2jar.1hUn.0dRts]"},  // a marked stem: primary moves right
      {"bauers", "`[.1b'aw'.0Rs]"},
      {"tors", "rc=0"},
      {"baders", "rc=0"},  // a genitive in -ers whose base has no schwa gives up
  };
  for (const row& r : rows) EXPECT_EQ(analyse(view, r.word), r.expected) << r.word;
}

// A long word no split reads: every stage asks again for the same parts,
// which once cost time exponential in the length. On an engine thread's
// stack the analysis ends, and gives nothing.
void* long_unknown_compound(void* result) {
  world w;
  w.lexicon = {{"haus", "`[.1h'aw's]"}, {"tor", "`[.1tor]"}};
  w.roots = {{"haus", 1 | 2 | 32}, {"tor", 2 | 32}};
  w.classes = {{"haus", 1 | 16}, {"tor", 16}};
  const kavro_override_table* view = w.install();
  std::string word;
  while (word.size() + 4 <= gm::max_word) word += "haus";
  word.resize(gm::max_word, 't');
  *static_cast<std::string*>(result) = analyse(view, word) + " " + analyse(view, word.substr(0, 124));
  return nullptr;
}

TEST(morphology_words_test_final, longest_word_within_an_engine_thread) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kThreadStackSize);
  std::string result;
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, long_unknown_compound, &result), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_EQ(result.substr(0, 5), "rc=0 ");
  EXPECT_EQ(result.substr(5, 16), "`[.1h'aw's.2h'aw");  // 31 members read
}

// The same through the shipped readings: the lexicon word with the
// reference lexicon as its view asks the morphology over the generated
// tables, which asks the lexicon word again on every part.
void* long_shipped_compound(void* result) {
  std::string word;
  while (word.size() + 4 <= gm::max_word) word += "haus";
  word.resize(gm::max_word, 't');
  char out[1024];
  std::size_t length = 0;
  *static_cast<int*>(result) = kavro_german_lexicon_word(pv::text::reference_view(), word.data(), word.size(), out,
                                                         sizeof out, &length);
  return nullptr;
}

TEST(morphology_words_test_final, longest_word_through_the_lexicon_within_an_engine_thread) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kThreadStackSize);
  int result = 99;
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, long_shipped_compound, &result), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_TRUE(result == 1 || result == 0) << result;
}

}  // namespace
}  // namespace morphology_words_test
