// The word-segmentation step alone (both switches on, US English, no rule
// program to read the parts, so a word cut into words is searched and cut
// but left as it stands, one cut into spelled letters becomes its parts)
// over 5,000 characters of glued text in four shapes: one word of 5,000
// letters, which is past a cut's reach; glued words of 24 and 31 letters
// that are sayable and so not searched; 32-letter words the cost search
// must cut; and short glued words that are cut ("thankyou"). The first
// run also loads the word lists. Prints the wall time of each, best of
// five; the machine is shared, so take the figures as a scale.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Engine/Text/word_segmentation.h"

namespace {

std::string repeated(const char* piece, std::size_t size) {
  std::string s;
  while (s.size() < size) s += piece;
  s.resize(size);
  return s;
}

double milliseconds(const std::string& in) {
  const kavro_wordseg_options options{1, 1, nullptr, 0, nullptr, nullptr, nullptr, 0};
  const kavro_wordseg_options previous = kavro_wordseg_options_scope(&options);
  auto* text = static_cast<char*>(std::malloc(in.size() + 1));
  auto* offsets = static_cast<int64_t*>(std::malloc((in.size() + 1) * sizeof(int64_t)));
  std::memcpy(text, in.c_str(), in.size() + 1);
  for (std::size_t i = 0; i <= in.size(); ++i) offsets[i] = static_cast<int64_t>(i);
  std::size_t length = in.size();
  const auto start = std::chrono::steady_clock::now();
  wordseg_input(&text, &offsets, &length, 0x10000, nullptr, 0);
  const auto end = std::chrono::steady_clock::now();
  std::free(text);
  std::free(offsets);
  kavro_wordseg_options_scope(&previous);
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main() {
  std::printf("first word, with the lists' loading: %.2f ms\n", milliseconds("thankyou"));
  const struct {
    const char* name;
    std::string text;
  } shapes[] = {
      {"one word of 5,000 letters", repeated("thankyouwordsegmentation", 5000)},
      {"24-letter sayable words", repeated("thankyouwordsegmentation ", 5000)},
      {"31-letter sayable words", repeated("thankyouwordsegmentationmetrict ", 5000)},
      {"32-letter words searched", repeated("qwertyuiopasdfghjklzxcvbnmthanky ", 5000)},
      {"short glued words, cut", repeated("thankyou wordsegmentation metrictons ", 5000)},
  };
  for (const auto& shape : shapes) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) best = std::min(best, milliseconds(shape.text));
    std::printf("%-28s %8.2f ms\n", shape.name, best);
  }
  return 0;
}
