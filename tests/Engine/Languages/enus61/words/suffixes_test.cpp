// Words with suffixes through the program's real path (the text stage, the
// word stage's steps, the phrase-level pass), read as the phones the word
// stage leaves: the ending is cut off, the root is repaired and pronounced
// by the letter rules (the pronouncing dictionaries switched off) or by
// the root dictionaries, and the ending's phones come from the suffix
// dictionary or the -s cut, voiced and made syllables by the word stage.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

namespace {

std::string joined(const std::vector<std::string>& v) {
  std::string j;
  for (const std::string& p : v) j += (j.empty() ? "" : " ") + p;
  return j;
}

struct Case {
  const char* word;
  const char* phones;
};

struct Probe : enus61_accuracy::Runner {
  int err() { return rvmErrorThrown(in_); }
};
TEST(Suffixes, Debug) {
  Probe run;
  ASSERT_TRUE(run.ready());
  std::ifstream in("/work/wt/sfx-frame/tests/Engine/Languages/enus61/data/holdout.tsv");
  int n = 0;
  for (std::string line; std::getline(in, line) && n < 3000;) {
    if (line.empty() || line[0] == '#') continue;
    std::string w = line.substr(0, line.find('\t'));
    ++n;
    const std::string got = joined(run.pronounce(w));
    if (got.empty() || run.err()) std::printf("EMPTY %d %s %d\n", n, w.c_str(), run.err());
  }
  for (const char* w : {"coloring", "mint"}) { std::printf("%s: %s\n", w, joined(run.pronounce(w)).c_str()); std::printf("err %d\n", run.err()); }
  std::printf("%s\n", run.log().c_str());
}

}  // namespace
