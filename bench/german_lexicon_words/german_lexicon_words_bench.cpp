// Prints the German lexicon word's figures on a pronouncing list in
// ipa-dict's form (see README.md):
//   german_lexicon_words_bench [--misses] [LIST]
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/german_lexicon.h"
#include "Engine/Text/german_reference_lexicon.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"
#include "tests/Engine/Languages/dede61/word_figures.h"

namespace {

// The German program's name of each phone code of a phonetic string.
const char* const kPhoneNames[51] = {
    "",  "a", "A", "e", "E", "i", "I", "o", "O", "u", "U", "y", "Y", "@",  "b",  "C",  "d",  "f",
    "g", "G", "h", "j", "J", "k", "l", "m", "n", "p", "P", "r", "R", "s",  "S",  "t",  "T",  "v",
    "w", "x", "X", "z", "Z", "E:", "oe", "OE", "aj", "aw", "oj", "a~", "E~", "o~", "oe~"};

// A phonetic string as a reading: its phones, its nuclei as the word
// figures find them, and the nucleus of the syllable with the primary
// stress (the first, when none is marked).
dede61_words::Reading reading_of(const char* text, std::size_t length) {
  dede61_words::Reading r;
  kavro_spr_state state{};
  kavro_spr_token t{};
  std::vector<uint64_t> syllable_of;
  int64_t stressed = -1;
  // Any result other than 1 ends the loop, and the phones gathered up to then are kept as the
  // reading.
  while (kavro_german_spr_next(text, length, &state, &t) == 1) {
    // Code 0 has an empty name and 50 is the last index of kPhoneNames, so this range check also
    // keeps the lookup inside the table.
    if (t.kind == kavro_spr_phone && t.phone > 0 && t.phone <= 50) {
      r.phones.emplace_back(kPhoneNames[t.phone]);
      // Grows in step with r.phones, so one index serves both in the loop below.
      syllable_of.push_back(t.syllable);
    } else if (t.kind == kavro_spr_stress && t.stress == 1) {
      // A later primary mark replaces an earlier one; -1 means that none was met.
      stressed = static_cast<int64_t>(t.syllable);
    }
  }
  // Needs the complete phone list, and has to run before the loop that reads r.nucleus.
  dede61_words::mark_nuclei(&r, {});
  int nucleus = 0;
  for (std::size_t i = 0; i < r.phones.size(); ++i) {
    if (!r.nucleus[i]) continue;
    // primary is a position among the nuclei, not among the phones. With phones h a l o and nuclei
    // a and o, a stress on the syllable of o gives 1, and no stress mark gives 0. The test for a
    // negative value keeps the first match when the stressed syllable has more than one nucleus.
    if (r.primary < 0 && (stressed < 0 || static_cast<int64_t>(syllable_of[i]) == stressed)) r.primary = nucleus;
    ++nucleus;
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  bool misses = false;
  std::string list = std::string(PV_DEDE61_DATA) + "/letters_holdout.tsv";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--misses") == 0) misses = true;
    else list = argv[i];
  }
  dede61_words::Mapping mapping;
  std::string error;
  if (!mapping.load(std::string(PV_DEDE61_DATA) + "/word_ipa_mapping.txt", &error)) {
    std::fprintf(stderr, "german_lexicon_words_bench: %s\n", error.c_str());
    return 1;
  }
  int skipped = 0;
  std::vector<dede61_words::Entry> entries = dede61_words::read_list(list, mapping, &skipped, nullptr);
  // The reference lexicon is asked whatever the view: a listed word it
  // holds is left out of the figures.
  const kavro_override_table* reference = pv::text::reference_view();
  std::set<std::string> listed;
  std::vector<dede61_words::Entry> measured;
  int in_reference = 0;
  for (const auto& e : entries) {
    listed.insert(e.word);
    if (pv::text::override_search(*reference, e.word.data(), e.word.size()) != nullptr)
      ++in_reference;
    else
      measured.push_back(e);
  }
  // The view: the reference lexicon less the listed words.
  std::vector<rvm_dict_entry> rows;
  // Rows are copied in table order, so the ones that stay keep their relative order. The key is
  // built from its stored length rather than up to a terminator.
  for (uint64_t i = 0; i < reference->count; ++i) {
    const rvm_dict_entry& row = reference->rows[i];
    if (listed.count(std::string(row.key, static_cast<std::size_t>(row.key_length))) == 0) rows.push_back(row);
  }
  // Borrows the storage of rows, which must neither change nor go away while the view is in use.
  const kavro_override_table masked{rows.data(), rows.size()};
  std::printf("%zu entries of %s (%d not read by the mapping), %d held by the reference lexicon and left out\n",
              entries.size(), list.c_str(), skipped, in_reference);
  // The cast gives both elements of the list the same pointer type, without which the loop's range
  // could not be deduced.
  for (const kavro_override_table* view : {static_cast<const kavro_override_table*>(nullptr), &masked}) {
    const char* label = view == nullptr ? "no view" : "reference lexicon as the view";
    std::vector<dede61_words::Entry> read;
    std::map<std::string, dede61_words::Reading> readings;
    std::map<std::string, std::string> sources;
    std::map<int, int> refusals;
    for (const auto& e : measured) {
      char out[1024];
      std::size_t n = 0;
      german_lexicon::source which;
      const int r = german_lexicon::read_word(view, e.word.data(), e.word.size(), out, sizeof out, &n, &which);
      if (r != 1) {
        // Refusals are tallied by return code: code 0 met twelve times is printed as " 0 x12".
        ++refusals[r];
        continue;
      }
      read.push_back(e);
      readings[e.word] = reading_of(out, n);
      sources[e.word] = german_lexicon::source_name(which);
    }
    std::vector<std::string> wrong;
    // The callback hands back readings stored above, so scoring does not run the reader again;
    // each word in read already has its entry.
    const dede61_words::Figures f = dede61_words::measure(
        read, [&](const std::string& w) { return readings[w]; }, &wrong);
    const double share =
        measured.empty() ? 0.0 : 100.0 * static_cast<double>(read.size()) / static_cast<double>(measured.size());
    std::printf("%s: %zu of %zu words read (%.2f%%; not read:", label, read.size(), measured.size(), share);
    for (const auto& [code, count] : refusals) std::printf(" %d x%d", code, count);
    std::printf(")\n  %s\n", dede61_words::figures_line(f, "on the words read").c_str());
    // The misses by the source that read them.
    std::map<std::string, int> by_source;
    // A miss is matched by the text before its first tab, compared with utf8, while sources is
    // keyed by word; the entry links the two.
    for (const std::string& m : wrong) {
      const std::string utf8 = m.substr(0, m.find('\t'));
      for (const auto& e : read)
        if (e.utf8 == utf8) ++by_source[sources[e.word]];
    }
    for (const auto& [source, count] : by_source) std::printf("  misses read by %s: %d\n", source.c_str(), count);
    if (misses)
      for (const std::string& m : wrong) std::printf("%s\t%s\n", view == nullptr ? "none" : "view", m.c_str());
    std::fflush(stdout);
  }
  return 0;
}
