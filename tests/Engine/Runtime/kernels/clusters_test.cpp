// Consonant-cluster tests: the table tests, and the kernels that read a
// run of consonant letters from the chart.
#include "Engine/Runtime/kernels/rvm_clusters.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Runtime/kernel_fixture.h"

namespace {

using TableTest = int (*)(const uint8_t*, int32_t);

// The string's own size goes along as the length, so the empty cluster reaches the table test as
// length 0 and a byte such as "\xdf" arrives as 0xdf, whatever the sign of char.
int check(TableTest t, const std::string& s) {
  return t(reinterpret_cast<const uint8_t*>(s.data()), static_cast<int32_t>(s.size()));
}

// Each row is compared with the exact return value, so a table test must answer 1 for a legal
// cluster, not just something nonzero. The same cluster can differ by position: "schw" is legal as
// an English onset but not as an in-word one, and "vr" likewise.
TEST(Clusters, TableTests) {
  const struct {
    TableTest test;
    const char* name;
    std::string cluster;
    int legal;
  } cases[] = {
      {kavro_english_onset, "en onset", "str", 1},     {kavro_english_onset, "en onset", "stl", 0},
      {kavro_english_onset, "en onset", "sm", 1},      {kavro_english_onset, "en onset", "tm", 0},
      {kavro_english_onset, "en onset", "vr", 1},      {kavro_english_onset, "en onset", "vj", 0},
      {kavro_english_onset, "en onset", "schw", 1},    {kavro_english_onset, "en onset", "schk", 0},
      {kavro_english_onset, "en onset", "cz", 1},      {kavro_english_onset, "en onset", "nm", 0},
      {kavro_english_onset, "en onset", "thr", 1},     {kavro_english_onset, "en onset", "strpt", 0},
      {kavro_english_onset, "en onset", "x", 1},       {kavro_english_syllable_onset, "en in-word", "squ", 1},
      {kavro_english_syllable_onset, "en in-word", "sm", 1},
      {kavro_english_syllable_onset, "en in-word", "sl", 1},
      {kavro_english_syllable_onset, "en in-word", "scl", 0},
      {kavro_english_syllable_onset, "en in-word", "schr", 1},
      {kavro_english_syllable_onset, "en in-word", "schw", 0},
      {kavro_english_syllable_onset, "en in-word", "vr", 0},
      {kavro_english_coda, "en coda", "nds", 1},       {kavro_english_coda, "en coda", "ngth", 1},
      {kavro_english_coda, "en coda", "mth", 0},       {kavro_english_coda, "en coda", "nd", 1},
      {kavro_english_coda, "en coda", "bd", 0},        {kavro_english_coda, "en coda", "tch", 1},
      {kavro_english_coda, "en coda", "ngsts", 0},     {kavro_english_coda, "en coda", "wz", 1},
      {kavro_german_onset, "de onset", "\xdf", 0},     {kavro_german_onset, "de onset", "schr", 1},
      {kavro_german_onset, "de onset", "shxyz", 1},    {kavro_german_onset, "de onset", "szq", 1},
      {kavro_german_onset, "de onset", "pf", 1},       {kavro_german_onset, "de onset", "pfl", 1},
      {kavro_german_onset, "de onset", "tl", 0},       {kavro_german_onset, "de onset", "", 1},
      {kavro_german_onset, "de onset", "schrk", 0},    {kavro_german_root_coda, "de root coda", "rt", 1},
      {kavro_german_root_coda, "de root coda", "tr", 0},
      {kavro_german_root_coda, "de root coda", "rrsch", 1},
      {kavro_german_root_coda, "de root coda", "nsch", 1},
      {kavro_german_root_coda, "de root coda", "chs", 1},
      {kavro_german_root_coda, "de root coda", "rts", 0},
      {kavro_german_root_coda, "de root coda", "xq", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(check(c.test, c.cluster), c.legal) << c.name << " " << c.cluster;
}

// An extended coda is a run judged by its last letter together with what stands before it. The
// mode picks which final letter is tried: s in mode 0, t in mode 1 and l in mode 2, as the rows
// show.
TEST(Clusters, GermanExtendedCodas) {
  const struct {
    std::string run;
    int mode, legal;
  } cases[] = {
      {"rts", 0, 1},  // rt + s
      {"rss", 0, 0},  // s before the final s
      {"ntt", 1, 0},  // t after t
      {"rnt", 1, 1},  // rn + t
      {"rkl", 2, 1},  // rk + l
      {"rkt", 2, 0},
      {"lbt", 0, 1},  // not s: as mode 1
  };
  for (const auto& c : cases) {
    const auto* l = reinterpret_cast<const uint8_t*>(c.run.data());
    const int32_t n = static_cast<int32_t>(c.run.size());
    // For "rts" the call gets the whole run with length 3, the same start with length 2 for "rt",
    // then the last letter s, the letter before it t, and the root-coda verdict on the whole run,
    // which is 0. Reading l[n - 2] means that a row needs at least two letters.
    EXPECT_EQ(kavro_german_extended_coda(l, n, l, n - 1, l[n - 1], l[n - 2], kavro_german_root_coda(l, n), c.mode),
              c.legal)
        << c.run << " mode " << c.mode;
  }
}

// ---- Kernels -------------------------------------------------------------------

using kernelfx::Kernel;
using namespace tstk;

class ClusterKernels : public Kernel {
 protected:
  // Every call rewrites cell 0, so a second ptr replaces the position held by the first. That
  // suits these kernels, which take one position at a time; an argument that must live beside it
  // needs another cell index.
  uint32_t ptr(uint32_t position) { return var(0, rvm::kTypePointer, static_cast<int32_t>(position)); }
  // The German kernels take an argument vector and its length where the English ones take the cell
  // offset directly. Word 0 is the instance and word 1 the pointer cell, hence the count of 2.
  int32_t german(int32_t (*k)(void*, const uint32_t*, int32_t), uint32_t position) {
    const uint32_t words[] = {pvv::ref(in_), ptr(position)};
    return k(in_, words, 2);
  }
};

// Mark m[i] stands before letter i and m[7] is the end, so onsets read rightward from their mark
// and codas leftward. A kernel answers 0 for a legal cluster and 94 for a refusal.
TEST_P(ClusterKernels, RunsReadFromTheChart) {
  // "astrand": the onset after a, the coda before nd.
  const std::vector<uint32_t> m = letters("astrand");
  EXPECT_EQ(kavro61_english_onset(in_, ptr(m[1])), 0) << "str";
  EXPECT_EQ(kavro61_english_onset(in_, ptr(m[2])), 0) << "tr";
  // m[4] lies between r and the second a. The letters to its left are s, t and r, back to the
  // first a.
  EXPECT_EQ(kavro61_english_coda(in_, ptr(m[4])), 94) << "read leftward up to the vowel: str, no coda";
  EXPECT_EQ(kavro61_english_coda(in_, ptr(m[7])), 0) << "nd";
  EXPECT_EQ(german(kavro61_german_root_coda, m[7]), 0) << "nd";
  EXPECT_EQ(german(kavro61_german_onset, m[1]), 0) << "str";
  // A morph boundary after "s" stops the in-word onset: "s" alone.
  project(m[2], kMorph);
  EXPECT_EQ(kavro61_english_syllable_onset(in_, ptr(m[1])), 0);
  // Leftward from m[2] there is a single s before the vowel a, which is a legal coda.
  EXPECT_EQ(kavro61_english_coda(in_, ptr(m[2])), 0);
}

// "arts" ends at m[4], so the leftward run there is "rts". At m[1] the vowel a is directly to the
// left, which leaves a run of no letters.
TEST_P(ClusterKernels, ExtendedCodasAndUnusablePositions) {
  const std::vector<uint32_t> m = letters("arts");
  EXPECT_EQ(german(kavro61_german_root_coda, m[4]), 94) << "rts is no root coda";
  // The word coda accepts the run that the root coda has just refused, because "rt" is a root coda
  // and s may follow it.
  EXPECT_EQ(german(kavro61_german_word_coda, m[4]), 0) << "rt + s";
  EXPECT_EQ(german(kavro61_german_dental_coda, m[4]), 94);
  EXPECT_EQ(german(kavro61_german_word_coda, m[1]), 0) << "an empty run is a legal root coda";
  // The vector holds just the instance, and the length 1 tells the kernel that no position was
  // passed.
  const uint32_t words[] = {pvv::ref(in_)};
  EXPECT_EQ(kavro61_german_onset(in_, words, 1), 94) << "no argument";
  EXPECT_EQ(kavro61_english_onset(in_, var(1, rvm::kTypeShort, 3)), 94) << "not a pointer variable";
  EXPECT_EQ(kavro61_english_onset(in_, ptr(0)), 94) << "unset";
  // This mark is put into the phone stream and not projected onto the input stream, so the pointer
  // is set and yet gives the kernel no letters to read.
  const uint32_t other = mark(kPhone, start_, end_);
  EXPECT_EQ(kavro61_english_onset(in_, ptr(other)), 94) << "not on the input stream";
}

// "schwrt" is six consonants with no vowel to stop the scan. Its first four letters, "schw", are a
// legal onset in the table test, so 94 shows that a longer run is not cut down to a legal
// beginning.
TEST_P(ClusterKernels, FiveEnglishLettersAreNeverLegal) {
  const std::vector<uint32_t> m = letters("schwrt");
  EXPECT_EQ(kavro61_english_onset(in_, ptr(m[0])), 94);
  EXPECT_EQ(kavro61_english_coda(in_, ptr(m[6])), 94);
}

// The parameter selects the program in SetUp, so each chart test runs once on K and once on L. The
// plain table tests above need no instance and run once.
INSTANTIATE_TEST_SUITE_P(Programs, ClusterKernels, ::testing::Values(0, 1), kernelfx::program_name);

}  // namespace
