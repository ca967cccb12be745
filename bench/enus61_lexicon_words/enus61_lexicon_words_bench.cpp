// Prints how many dictionary words the whole program speaks as the
// dictionaries give them: a fixed sample of words (seed 25), each alone
// and in two carrier sentences, and the largest classes of differences
// (an edit "want>got", "-want" or "+got", counted once per word spoken;
// "[letters]" where the letter rules, not a dictionary, gave a root its
// phones).
//   enus61_lexicon_words_bench [--misses] [--log] [--words N] [--sentences FILE]
// --sentences speaks each line of the file instead and compares every
// word of it that the dictionaries hold.
//
// Figures (3000 words, seed 25, 9000 spoken; a word that does not come
// out as one word counts as wrong):
//   before: 14.88% right (1339); 3813 did not come out as one word, and
//           every root of the rest went to the letter rules: the tagging
//           pass never looked a content word or its root up, so the word
//           pass made a one-syllable word a root for the letter rules
//           (slid "z l I F", smooth "z m u T").
//   after:  99.78% right, all from the dictionaries. Left: an h that ends
//           a word with no vowel after it goes (duhe, kovacich), the
//           glottal stop before a syllabic n (detainee, sweetening), "it"
//           reduced as a function word.
//   Harvard list 1 (--sentences): 69 of 79 dictionary words right (44 of
//   79 before); the rest are function words the phrase-level rules reduce
//   (to, of, is, was).
#include <chrono>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <algorithm>
#include <vector>

#include "tests/Engine/Languages/enus61/words/lexicon_words.h"

int main(int argc, char** argv) {
  bool misses = false, log = false;
  const char* sentences = nullptr;
  std::size_t count = 3000;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--misses") == 0) misses = true;
    else if (std::strcmp(argv[i], "--log") == 0) log = true;
    else if (std::strcmp(argv[i], "--words") == 0 && i + 1 < argc) count = std::strtoul(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--sentences") == 0 && i + 1 < argc) sentences = argv[++i];
    else {
      std::fprintf(stderr, "usage: enus61_lexicon_words_bench [--misses] [--log] [--words N] [--sentences FILE]\n");
      return 64;
    }
  }
  namespace lw = enus61_lexicon_words;
  std::string error;
  const std::vector<lw::Entry> entries = lw::sample(PV_LEXICON_DIR, count, 25, &error);
  if (entries.empty()) {
    std::fprintf(stderr, "enus61_lexicon_words_bench: %s\n", error.empty() ? "no words" : error.c_str());
    return 1;
  }
  if (sentences != nullptr) {
    const std::vector<lw::Entry> all = lw::sample(PV_LEXICON_DIR, static_cast<std::size_t>(-1), 25, &error);
    std::ifstream in(sentences);
    if (!in) {
      std::fprintf(stderr, "enus61_lexicon_words_bench: cannot read %s\n", sentences);
      return 1;
    }
    lw::Speaker speaker;
    int known = 0, right = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      for (const lw::Speaker::Word& w : speaker.speak(line)) {
        const auto it = std::lower_bound(all.begin(), all.end(), w.letters,
                                         [](const lw::Entry& e, const std::string& k) { return e.word < k; });
        if (it == all.end() || it->word != w.letters) continue;
        ++known;
        const std::vector<std::string> got = lw::projected(w.phones);
        if (lw::edits(got, it->phones).empty()) ++right;
        else std::printf("%s\t%s\t%s\t%s\n", line.c_str(), w.letters.c_str(), lw::joined(got).c_str(),
                         lw::joined(it->phones).c_str());
      }
    }
    std::printf("dictionary words in the sentences %d, right %d\n", known, right);
    return 0;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const lw::Figures f = lw::measure(entries, misses);
  const auto t1 = std::chrono::steady_clock::now();
  if (!f.error.empty()) {
    std::fprintf(stderr, "enus61_lexicon_words_bench: %s\n", f.error.c_str());
    return 1;
  }
  for (const std::string& m : f.misses) std::printf("%s\n", m.c_str());
  if (log) std::printf("log:\n%s\n", f.log.c_str());
  std::printf("words %zu, spoken %d (not one word: %d), letter rules reached %d\n", entries.size(), f.spoken,
              f.not_found, f.letter_rules);
  std::printf("words right          %.2f%%\n", 100 * f.accuracy());
  for (std::size_t c = 0; c < lw::carriers().size(); ++c)
    std::printf("  in \"%sWORD%s\"  %.2f%%\n", lw::carriers()[c].first.c_str(), lw::carriers()[c].second.c_str(),
                f.spoken_in[c] == 0 ? 0.0 : 100.0 * f.right_in[c] / f.spoken_in[c]);
  std::vector<std::pair<int, std::string>> classes;
  for (const auto& [k, n] : f.classes) classes.emplace_back(n, k);
  std::sort(classes.rbegin(), classes.rend());
  std::printf("largest classes of differences:\n");
  for (std::size_t i = 0; i < classes.size() && i < 30; ++i) {
    std::string ex;
    for (const std::string& w : f.examples.at(classes[i].second)) ex += " " + w;
    std::printf("  %6d  %-18s %s\n", classes[i].first, classes[i].second.c_str(), ex.c_str());
  }
  std::printf("time                 %.0f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  return 0;
}
