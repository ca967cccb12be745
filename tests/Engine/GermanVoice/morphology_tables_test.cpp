// The word tables as the morphology reads them: the same rows as the
// lookups', and in the analysers' own tables only rows the reference
// lexicon confirms.
#include "Engine/GermanVoice/morphology.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/german_reference_lexicon.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"

namespace morphology_tables_test {
namespace {

namespace m = german_voice::morphology;

// The digest of the reference lexicon's reading of the word, as spelled or
// with its first letter upper-cased; 0 when it reads neither.
uint64_t reference_digest(const char* word) {
  std::string key(word);
  const rvm_dict_entry* e = nullptr;
  int found = kavro_lexicon_find_override(pv::text::reference_view(), key.data(), key.size(), &e);
  if (found == 0 && !key.empty()) {
    auto c = static_cast<unsigned char>(key[0]);
    if ((c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC) key[0] = static_cast<char>(c - 32);
    found = kavro_lexicon_find_override(pv::text::reference_view(), key.data(), key.size(), &e);
  }
  if (found != 1) return 0;
  return german_voice::fnv1a64(e->text, static_cast<std::size_t>(e->text_length));
}

bool ascending(const char* a, const char* b) {
  std::size_t la = std::strlen(a);
  std::size_t lb = std::strlen(b);
  int c = std::memcmp(a, b, la < lb ? la : lb);
  return c < 0 || (c == 0 && la < lb);
}

template <typename Table>
void expect_sorted(const Table& t, const char* name) {
  for (std::size_t i = 1; i < t.count; ++i) {
    if (!ascending(t.rows[i - 1].word, t.rows[i].word)) ADD_FAILURE() << name << ": " << t.rows[i].word;
  }
}

TEST(MorphologyTablesTest, SameRowsAsTheLookups) {
  const m::tables& t = german_voice::word_tables::morphology_tables();
  EXPECT_EQ(&t, &german_voice::word_tables::morphology_tables());
  // The lookups' own rows, not a copy.
  EXPECT_EQ(t.roots.rows, german_voice::roots().rows);
  EXPECT_EQ(t.roots.count, german_voice::roots().count);
  EXPECT_EQ(t.inflections.rows, german_voice::inflections().rows);
  EXPECT_EQ(t.reference, pv::text::reference_view());
}

TEST(MorphologyTablesTest, AnalyserTablesHoldConfirmedRows) {
  const m::tables& t = german_voice::word_tables::morphology_tables();
  struct Named {
    const char* name;
    m::role_table table;
  } role_tables[] = {{"en_forms", t.en_forms},           {"ung_derivations", t.ung_derivations},
                     {"er_derivations", t.er_derivations}, {"en_heads", t.en_heads},
                     {"weak_endings", t.weak_endings},     {"el_contractions", t.el_contractions}};
  for (const Named& n : role_tables) {
    expect_sorted(n.table, n.name);
    for (std::size_t i = 0; i < n.table.count; ++i) {
      const m::role_row& r = n.table.rows[i];
      EXPECT_EQ(r.digest, reference_digest(r.word)) << n.name << " " << r.word;
    }
  }
  EXPECT_GT(t.en_forms.count, 10u);
  // The rows the design names stand whether or not the lexicon reads them.
  const struct {
    const char* word;
    uint32_t scope;
  } heads[] = {{"abhanden", 32}, {"abteilen", 63}, {"abzugeben", 32}};
  for (const auto& h : heads) {
    bool found = false;
    for (std::size_t i = 0; i < t.en_heads.count; ++i) {
      if (std::strcmp(t.en_heads.rows[i].word, h.word) == 0) {
        found = true;
        EXPECT_EQ(t.en_heads.rows[i].roles, h.scope) << h.word;
      }
    }
    EXPECT_TRUE(found) << h.word;
  }
  for (std::size_t i = 0; i < t.weak_verbs.count; ++i) {
    const m::weak_verb_row& r = t.weak_verbs.rows[i];
    EXPECT_EQ(r.digest, reference_digest(r.word)) << r.word;
    std::size_t n = std::strlen(r.word);
    EXPECT_TRUE(n > 3 && (std::strcmp(r.word + n - 3, "ern") == 0 || std::strcmp(r.word + n - 3, "eln") == 0))
        << r.word;
  }
  // The contextual stems: the named readings, each digest that of the stem
  // (0: the lexicon must not read the stem).
  ASSERT_GE(t.contextual_stems.count, 3u);
  for (std::size_t i = 0; i < t.contextual_stems.count; ++i) {
    const m::contextual_stem_row& r = t.contextual_stems.rows[i];
    std::size_t n = std::strlen(r.reading);
    EXPECT_EQ(kavro_german_lexicon_validate_spr(r.reading, n), 1) << r.stem;
    EXPECT_TRUE(n > 3 && std::strcmp(r.reading + n - 3, "@n]") == 0) << r.stem;
    EXPECT_EQ(r.digest, reference_digest(r.stem)) << r.stem;
  }
  EXPECT_STREQ(t.contextual_stems.rows[0].stem, "aal");
  EXPECT_STREQ(t.contextual_stems.rows[0].reading, "`[.1a.0l@n]");
}

}  // namespace
}  // namespace morphology_tables_test
