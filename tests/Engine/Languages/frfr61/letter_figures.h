// The French word stage measured against a pronouncing list in ipa-dict's
// form (word, tab, /ipa/[, /ipa/...]; UTF-8). Shared by the letter figures
// test and the letter bench.
//
// Each word is spoken alone: it is the text of a sentence of its own, the
// text stage reads it (the categories included), the sentence loop's
// set-up of the stage runs (init_symbolic_vars), then the word stage
// (word_level_rules, which runs symbolic_rules on each word) and the
// phonology pass (fren_phnol_rules) run once over the whole sentence, as
// the text module runs them; the phrase level and the speech stage do not
// run (the bench can run the phrase level too). Its phones are the phone
// stream's names on the chart, the pause
// left out; a liaison consonant still on the chart counts (a word alone
// has no next word to link to).
//
// Each of the reference's pronunciations becomes phones through the one
// mapping file, data/word_ipa_mapping.txt. Strict compares the phones as
// they are; folded first merges a/A, e/E, o/c, eu/oe and E~/oe~ and takes
// every schwa away on both sides. A word counts the pronunciation it is
// nearest to, strictly and folded each on its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_record.h"
#include "tests/Engine/Languages/common/pronouncing_lists.h"
#include "tests/Engine/Languages/common/word_lists.h"
#include "tests/Engine/Languages/enus61/program_runner.h"
#include "tests/Engine/Languages/eses61/letter_figures.h"

namespace frfr61_letters {

using French = program_test::Of<0x30000>;

// A French program as the figures speak through it: its dialect's program
// and its packed data with the streams it was packed against.
struct FrenchProgram {
  using Of = French;
  static const rvm::EmbeddedFile* image() { return frfr61_data_image; }
  static const rvm::ProgramStreams& streams() { return frfr61::kStreams; }
};
using eses61_test::distance;
using word_lists::lowered;
using word_lists::utf8_of;
using Phones = std::vector<std::string>;

// The reference's IPA as the program's phones, by the mapping file alone.
using Mapping = pronouncing_lists::IpaMapping;

using pronouncing_lists::Entry;
using pronouncing_lists::read_list;

// The folded phones: the pairs a reader of French of France may say either
// way merged, and no schwa.
inline Phones folded(const Phones& phones) {
  static const std::map<std::string, std::string> kMerged = {
      {"A", "a"}, {"E", "e"}, {"c", "o"}, {"oe", "eu"}, {"oe~", "E~"}};
  Phones out;
  for (const std::string& p : phones) {
    if (p == "x") continue;
    const auto it = kMerged.find(p);
    out.push_back(it == kMerged.end() ? p : it->second);
  }
  return out;
}

// ---- The program -----------------------------------------------------------

// The word stage's lexicon dictionaries by name and number: words (5),
// proper names (9), roots (6), homograph roots (8), homograph words (7).
// "Off" empties them. The category dictionary (0) stays: it belongs to the
// category stage, which reads it before the word stage runs, its words are
// a closed class (no held-out word is one of them: the hold-out was drawn
// without them), and emptying it would also take away the categories the
// phonology pass reads.
struct Lexicon {
  std::vector<int32_t> numbers;     // of those the program has
  std::vector<std::string> absent;  // named here, not in the program yet
  std::vector<std::string> strays;  // a dictionary 5-9 under another name
};
inline const std::map<std::string, int32_t>& lexicon_names() {
  static const std::map<std::string, int32_t> kNames = {
      {"fren_words", 5}, {"fren_pnames", 9}, {"fren_roots", 6}, {"fren_homog_roots", 8}, {"fren_homog_words", 7}};
  return kNames;
}
template <class P = FrenchProgram>
Lexicon lexicon() {
  Lexicon out;
  const rvm::ProgramData data = rvm::read_packed_data(P::image(), P::streams());
  std::map<std::string, int32_t> found;
  for (const rvm::DataNumber& n : data.store.numbers)
    if (n.kind == rvm::NeedKind::Dictionary) found[std::string(n.name)] = n.number;
  for (const auto& [name, number] : lexicon_names()) {
    const auto it = found.find(name);
    if (it == found.end()) out.absent.push_back(name);
    else out.numbers.push_back(it->second);
    if (it != found.end() && it->second != number)
      out.strays.push_back(name + " is numbered " + std::to_string(it->second));
  }
  for (const auto& [name, number] : found)
    if (number >= 5 && number <= 9 && lexicon_names().count(name) == 0)
      out.strays.push_back(name + " (" + std::to_string(number) + ")");
  return out;
}

// A started French instance that speaks one word at a time, the lexicon
// dictionaries emptied (dictionaries false) or kept, less the words of the
// mask in both cases, in the lexicon and the category dictionary: the
// dictionaries that give a word its phones. The others keep them: the
// disambiguation dictionary gives a word only its category, which the
// letter rules may read as a user's text gives it, and the text stage's
// (abbreviations, character names, tokens) turn characters and signs into
// words, as a lone letter of the list is read by its name.
template <class P = FrenchProgram>
class SpeakerOf : public enus61_test::ProgramRunnerOf<typename P::Of> {
  using Program = typename P::Of;
  using Base = enus61_test::ProgramRunnerOf<Program>;
  using Base::cells_;
  using Base::end_sentence;
  using Base::in_;
  using Base::ptr_cell;
  using Base::read_sentence;
  using Base::rule;
  using Base::token_after;

 public:
  // With phrase_level, the phrase-level pass (syllables, stress and the
  // phones after syllables: the split affricates, the French of France's
  // mergers, the nasal glide) runs after the phonology pass, and the
  // nasal glide, a transition of the nasal vowel no reference writes, is
  // left out of the phones.
  //
  // With lengths, a phone whose length is long (a stream with that field)
  // is named with ":" after it.
  SpeakerOf(bool dictionaries, const std::set<std::string>& mask, bool phrase_level = false, bool lengths = false)
      : phrase_level_(phrase_level), lengths_(lengths) {
    if (!Base::bind()) return;
    Base::start();
    if (!Base::ready()) return;
    rvm::LangScope scope(&Program::lang());
    const Lexicon words = lexicon<P>();
    std::vector<int32_t> masked_in = words.numbers;
    masked_in.push_back(0);
    mask_ = std::make_unique<word_lists::DictionaryMaskOf<Program>>(
        in_, dictionaries ? std::vector<int32_t>{} : words.numbers, mask, &masked_in);
    phone_ = rvm::stream_number(Program::manifest(), "phone");
    length_ = rvm::field_number(Program::manifest(), "phone", "length");
    short_cell_ = cells_ + 8 * 3;
  }
  ~SpeakerOf() {
    if (!Base::ready()) return;
    rvm::LangScope scope(&Program::lang());
    mask_.reset();
  }
  int32_t hidden() const { return mask_ == nullptr ? 0 : mask_->hidden(); }

  // The phones of the word (Windows-1252) spoken alone.
  Phones speak(const std::string& word) {
    rvm::LangScope scope(&Program::lang());
    Phones out;
    if (read_sentence(word + ".")) {
      const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
      // As the sentence loop opens its text stage.
      rule("init_symbolic_vars");
      rvm::set_var_type(short_cell_, rvm::kTypeShort);
      rvm::set_var_short(short_cell_, 0);
      rule("word_level_rules", pvv::ref(short_cell_), ptr_cell(0, start), ptr_cell(1, end));
      rule("fren_phnol_rules", pvv::ref(short_cell_), ptr_cell(0, start), ptr_cell(1, end));
      if (phrase_level_) rule("phrase_level_rules", pvv::ref(short_cell_), ptr_cell(0, start), ptr_cell(1, 0));
      const rvm_stream_decl& d = static_cast<const rvm_stream_decl*>(Program::lang().stream_table)[phone_];
      for (uint32_t x = start, guard = 0; x != 0 && guard < 2000; ++guard) {
        const uint32_t t = token_after(x, phone_);
        if (t == 0) break;
        const int32_t v = rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type);
        const char* name = v >= 0 && v < d.fields[0].value_count ? d.fields[0].value_names[v] : "?";
        std::string phone = name;
        if (lengths_ && length_ >= 0) {
          const int32_t l = rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[length_], d.fields[length_].type);
          if (l >= 0 && l < d.fields[length_].value_count && std::string(d.fields[length_].value_names[l]) == "long")
            phone += ":";
        }
        if (phone != "#" && !(phrase_level_ && phone == "N")) out.push_back(phone);
        x = rvm::tok_right(t);
      }
    }
    end_sentence();
    return out;
  }

 private:
  std::unique_ptr<word_lists::DictionaryMaskOf<Program>> mask_;
  bool phrase_level_ = false;
  bool lengths_ = false;
  unsigned char* short_cell_ = nullptr;
  int phone_ = -1;
  int length_ = -1;
};
using Speaker = SpeakerOf<>;

// ---- Figures ---------------------------------------------------------------

using pronouncing_lists::Figures;
using pronouncing_lists::figures_line;
using pronouncing_lists::kFigureNames;
using pronouncing_lists::nearest;

// Measures the list's entries with speak(word) giving each one's phones;
// with misses, each word read otherwise than the list (folded) as a line.
template <class Speak>
Figures measure(const std::vector<Entry>& list, Speak&& speak, std::vector<std::string>* misses = nullptr) {
  return pronouncing_lists::measure(list, speak, [](const Phones& p) { return folded(p); }, misses);
}

// The figures file's lines for both modes (off first).
inline std::string figures_file(const Figures& off, const Figures& on) {
  std::string out =
      "# The French word stage on data/letters_holdout.tsv (letter_figures_test.cpp):\n"
      "# phone error (percent of the reference's phones) and words right\n"
      "# (percent of the words), strict and folded. off: the lexicon\n"
      "# dictionaries emptied, the figures the test holds (a point worse\n"
      "# fails); on: the dictionaries kept, the held-out words masked out of\n"
      "# them, reported only. Re-recorded by PV_FRFR61_LETTER_RECORD=1.\n";
  for (const auto& [mode, f] : {std::pair{"off", &off}, std::pair{"on", &on}})
    for (int k = 0; k < 4; ++k) {
      char buf[100];
      std::snprintf(buf, sizeof buf, "%s.%s %.2f\n", mode, kFigureNames[k], f->value[k]);
      out += buf;
    }
  return out;
}

}  // namespace frfr61_letters
