// A program's word stage read one word at a time, for the letter figures
// and the letter benches (Italian, Brazilian Portuguese).
//
// Each word is laid as the text stage leaves a plain word in small
// letters: its letters on the input, one word token over them and, where
// the program's text stage lays one, one root morph, nothing else (no category: the readings measure the letters,
// not the words' classes); then the word stage's hook runs on it as the
// word loop runs it (the current word's edges set, no phonetic block).
// What it left is read off the chart: the phones (an affricate the last
// step split in two counted as the one phone it was), each with its
// syllable and its mark, and the syllables' stress values.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_record.h"
#include "tests/Engine/Languages/common/word_lists.h"
#include "tests/Engine/Languages/enus61/program_runner.h"

namespace word_readings {

// One phone of a reading, with the syllable it lies in (-1 when no syllable
// covers it), whether it is the second of a doubled consonant, and its
// mark (the phone stream's diaph_ghost value name; empty when the program
// has none).
struct Phone {
  std::string name;
  int syllable = -1;
  bool geminate = false;
  std::string ghost;
};
// What the word stage left for one word: its phones in order and its
// syllables' stress values.
struct Reading {
  std::vector<Phone> phones;
  std::vector<int> syllables;
};

using Phones = std::vector<std::string>;

// The stressed syllable: the one of highest value, when that is above 0
// (the first of equals); -1 when none is.
inline int stressed(const Reading& r) {
  int best = -1;
  for (std::size_t k = 0; k < r.syllables.size(); ++k)
    if (r.syllables[k] > 0 && (best < 0 || r.syllables[k] > r.syllables[static_cast<std::size_t>(best)]))
      best = static_cast<int>(k);
  return best;
}

// The first phone of syllable s that vowel(name) takes for a vowel; -1
// when it has none.
template <class Vowel>
int first_vowel(const Reading& r, int s, Vowel&& vowel) {
  for (std::size_t k = 0; s >= 0 && k < r.phones.size(); ++k)
    if (r.phones[k].syllable == s && vowel(r.phones[k].name)) return static_cast<int>(k);
  return -1;
}

// A stress mark ("'") moved to just before the vowel after it (dropped
// when none follows), and every mark dropped in a word of fewer than two
// vowels, where there is no choice to make.
template <class Vowel>
Phones marks_at_vowels(const Phones& in, Vowel&& vowel) {
  int vowels = 0;
  for (const std::string& p : in) vowels += vowel(p) ? 1 : 0;
  Phones out;
  bool pending = false;
  for (const std::string& p : in) {
    if (p == "'") {
      pending = vowels >= 2;
      continue;
    }
    if (pending && vowel(p)) {
      out.push_back("'");
      pending = false;
    }
    out.push_back(p);
  }
  return out;
}

// The reading's phone names, "'" before the first vowel of syllable s
// (none when s is -1).
template <class Vowel>
Phones marked_phones(const Reading& r, int s, Vowel&& vowel) {
  const int at = first_vowel(r, s, vowel);
  Phones out;
  for (std::size_t k = 0; k < r.phones.size(); ++k) {
    if (static_cast<int>(k) == at) out.push_back("'");
    out.push_back(r.phones[k].name);
  }
  return out;
}

// The stressed vowel a judgement names by its syllable from the end, as a
// reading has it: the last e or o phone (else the first vowel) whose
// syllable from the end (from_end(k) of the phone at k) is the judged one;
// "none" when no vowel stands there. open_e and open_o are the program's
// names of the open mid vowels.
template <class Vowel, class FromEnd>
std::string judged_vowel(const Reading& r, int syllable, Vowel&& vowel, FromEnd&& from_end, const char* open_e = "E",
                         const char* open_o = "c") {
  std::string got = "none";
  for (std::size_t k = 0; k < r.phones.size(); ++k) {
    const std::string& p = r.phones[k].name;
    if (!vowel(k) || from_end(k) != syllable) continue;
    if (got == "none" || p == "e" || p == open_e || p == "o" || p == open_o) got = p;
  }
  return got;
}

// ---- Hand-checked words -----------------------------------------------------

// The stress and the stressed e or o of hand-checked words: each a count
// judged and a count right, with what a word got wrong.
struct StressTally {
  int stress = 0, stress_right = 0, eo = 0, eo_right = 0;
  static double share(int right, int of) { return of == 0 ? 0.0 : 100.0 * right / of; }
  // One reading against a judged stressed syllable from the end and its
  // e or o ('e' 'E' 'o' 'O'; '-' none, '?' doubtful: not counted): at is the
  // reading's stressed vowel (-1 when none), vowel(k) whether the phone at
  // k counts as a vowel, from_end(k) its syllable from the end as the
  // judgement counts; the open o is the program's c.
  template <class Vowel, class FromEnd>
  void add_stress(const Reading& r, int judged, char judged_eo, int at, Vowel&& vowel, FromEnd&& from_end,
                  std::string* wrong) {
    const int got = at < 0 ? 0 : from_end(static_cast<std::size_t>(at));
    ++stress;
    if (got == judged) ++stress_right;
    else *wrong += " stress " + std::to_string(got) + " for " + std::to_string(judged);
    if (judged_eo == '-' || judged_eo == '?') return;
    ++eo;
    const std::string vowel_got = judged_vowel(r, judged, vowel, from_end);
    const std::string want = judged_eo == 'O' ? "c" : std::string(1, judged_eo);
    if (vowel_got == want) ++eo_right;
    else *wrong += " vowel " + vowel_got + " for " + want;
  }
};

// That the hand-checked list read as a program's figures read it holds
// count well-formed words (none in bad), each a word of held (the
// hold-out, Windows-1252), with some left out as doubtful.
template <class Checked>
void expect_checked_held_out(const std::vector<Checked>& checked, const std::vector<std::string>& bad, int doubtful,
                             const std::set<std::string>& held, std::size_t count) {
  EXPECT_TRUE(bad.empty()) << word_lists::joined(bad);
  EXPECT_EQ(checked.size(), count);
  EXPECT_GT(doubtful, 0);
  for (const Checked& c : checked) EXPECT_EQ(held.count(c.word), 1u) << c.utf8 << " is not a held-out word";
}

// The tab-separated fields of a row's text after its first field.
inline std::vector<std::string> fields(const std::string& rest) {
  std::vector<std::string> out;
  std::stringstream s(rest);
  for (std::string item; std::getline(s, item, '\t');) out.push_back(item);
  return out;
}
// A judged field's items parted by commas into list ("-" for none); false
// when it holds none.
inline bool items(const std::string& field, std::vector<std::string>* list) {
  if (field == "-") return true;
  std::stringstream s(field);
  for (std::string item; std::getline(s, item, ',');) list->push_back(item);
  return !list->empty();
}

// A word's judged items scored against what a reading says of them, in
// place: of grows by the judged ones ("?" not judged; with extra, by the
// read ones when there are more), right by those that stand where the
// judgement has them, and none is right when the reading has another
// number of them. True when all judged are right.
inline bool in_place(const Phones& want, const Phones& got, int* of, int* right, bool extra = false) {
  int judged = 0, here = 0;
  for (std::size_t k = 0; k < want.size(); ++k) {
    if (want[k] == "?") continue;
    ++judged;
    here += got.size() == want.size() && got[k] == want[k] ? 1 : 0;
  }
  if (extra && got.size() > want.size()) judged += static_cast<int>(got.size() - want.size());
  *of += judged;
  *right += here;
  return here == judged;
}

// The words of a list's rows (the first field, Windows-1252), such as a
// hold-out's.
inline std::set<std::string> words_of(const std::string& path) {
  std::set<std::string> out;
  word_lists::each_row(path, [&](int, const std::string&, const std::string& word, const std::string&) {
    if (!word.empty()) out.insert(word);
  });
  return out;
}

// How a program's text stage and word loop hand the word stage a word:
// the globals of the word's two edges and of the flag of a phonetic block,
// and whether the text stage lays a root morph over a plain word's letters
// (a program whose word stage makes the morphs itself reads a root morph
// laid before it as a dictionary's).
struct WordLoop {
  const char* begin = "curr_word_beg";
  const char* end = "curr_word_end";
  const char* phonetic = "spr_word";
  bool root_morph = true;
  // A rule run over the word's span after the word stage, as a sentence
  // runs its phrase-level phonology over its words (none: the word
  // stage's phones as they stand).
  const char* phrase_rule = nullptr;
};

// A started instance of the program Of (a program_test::Of<dialect>) that
// reads one word at a time, handing it to the word stage as loop says:
// the action dictionaries of emptied emptied,
// and in those of masked_in the entries of the words of mask hidden, in
// this instance only (word_lists::DictionaryMaskOf). Every other
// dictionary keeps its entries.
template <class Of>
class Speaker : public enus61_test::ProgramRunnerOf<Of> {
  using Base = enus61_test::ProgramRunnerOf<Of>;

 public:
  Speaker(const std::vector<int32_t>& emptied, std::vector<int32_t> masked_in, const std::set<std::string>& mask,
          WordLoop loop = {})
      : loop_(loop) {
    if (!Base::bind()) return;
    Base::start();
    if (!Base::ready()) return;
    rvm::LangScope scope(&Of::lang());
    mask_ = std::make_unique<word_lists::DictionaryMaskOf<Of>>(this->in_, emptied, mask, &masked_in);
    const rvm::Manifest& m = Of::manifest();
    inp_ = rvm::stream_number(m, "inp");
    phone_ = rvm::stream_number(m, "phone");
    syllable_ = rvm::stream_number(m, "syllable");
    geminate_ = rvm::field_number(m, "phone", "geminate");
    ghost_ = rvm::field_number(m, "phone", "diaph_ghost");
  }
  ~Speaker() {
    if (!Base::ready()) return;
    rvm::LangScope scope(&Of::lang());
    mask_.reset();
  }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  int32_t hidden() const { return mask_ == nullptr ? 0 : mask_->hidden(); }
  // How many words were laid on the chart (a word with a letter the input
  // stream lacks is not).
  int laid() const { return laid_; }
  // Whether the chart holds no input character: after a reading, the next
  // word is laid on a clear chart.
  bool clear() const {
    rvm::LangScope scope(&Of::lang());
    return Base::token_after(rvm::chart(this->in_)->start_mark, inp_) == 0;
  }

  // The reading of the word (Windows-1252, small letters) laid alone.
  Reading read(const std::string& word) {
    rvm::LangScope scope(&Of::lang());
    Reading out;
    const uint32_t word_token = lay(word);
    if (word_token != 0) {
      ++laid_;
      Base::set_ptr(loop_.begin, rvm::tok_left(word_token));
      Base::set_ptr(loop_.end, rvm::tok_right(word_token));
      Base::set_short(loop_.phonetic, 0);
      Base::rule("symbolic_rules");
      if (loop_.phrase_rule != nullptr)
        Base::rule(loop_.phrase_rule, Base::ptr_cell(0, rvm::tok_left(word_token)),
                   Base::ptr_cell(1, rvm::tok_right(word_token)));
      out = reading(word_token);
    }
    Base::end_sentence();
    return out;
  }

 private:
  // The word's letters on the input, a word token (and a root morph) over
  // them, as the text stage leaves a plain word; the word token (0 when a
  // letter has no input value or the chart refuses).
  uint32_t lay(const std::string& word) {
    const rvm::Manifest& m = Of::manifest();
    std::vector<uint8_t> letters;
    for (char ch : word) {
      const int v = rvm::value_number(m, "inp", "name", std::string(1, ch).c_str());
      if (v <= 0) return 0;
      letters.push_back(static_cast<uint8_t>(v));
    }
    if (!insert(inp_, Base::ptr("left_end"), Base::ptr("inp_end"), letters)) return 0;
    const uint32_t first = mark_after(inp_, 0), last = mark_after(inp_, static_cast<int>(letters.size()));
    const int16_t one = 1;
    const int word_stream = rvm::stream_number(m, "word"), morph = rvm::stream_number(m, "morph");
    lpta_rpta_loadp(this->in_, pvv::at(Base::ptr_cell(2, first)), pvv::at(Base::ptr_cell(3, last)));
    if (insert_2pt_i(this->in_, word_stream, 1, reinterpret_cast<const uint8_t*>(&one), 0) != 0) return 0;
    const int root = rvm::value_number(m, "morph", "name", "root");
    if (loop_.root_morph && !insert(morph, first, last, {static_cast<uint8_t>(root)})) return 0;
    return Base::token_after(first, word_stream);
  }
  bool insert(int s, uint32_t from, uint32_t to, const std::vector<uint8_t>& values) {
    lpta_rpta_loadp(this->in_, pvv::at(Base::ptr_cell(2, from)), pvv::at(Base::ptr_cell(3, to)));
    return insert_2pt_s(this->in_, s, static_cast<int32_t>(values.size()), values.data(), 0) == 0;
  }
  // The mark after the first k tokens of the stream from the chart's start.
  uint32_t mark_after(int s, int k) const {
    uint32_t x = rvm::chart(this->in_)->start_mark;
    for (int seen = 0; seen < k && x != 0;) {
      const uint32_t n = rvm::right(this->in_, x, s);
      if (n == 0) return 0;
      if (!rvm::is_mark(n)) ++seen;
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return x;
  }
  // The tokens of stream s from a token's left edge to its right edge.
  std::vector<uint32_t> over(uint32_t token, int s) const {
    std::vector<uint32_t> out;
    for (uint32_t y = rvm::tok_left(token), guard = 0; y != 0 && y != rvm::tok_right(token) && guard < 4000; ++guard) {
      const uint32_t n = rvm::right(this->in_, y, s);
      if (n == 0) break;
      if (!rvm::is_mark(n)) out.push_back(n);
      y = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return out;
  }
  int32_t field(uint32_t token, int s, int f) const {
    const rvm_stream_decl& d = static_cast<const rvm_stream_decl*>(Of::lang().stream_table)[s];
    return rvm::read_scalar(rvm::tok_data(token) + d.field_offsets[f], d.fields[f].type);
  }
  std::string value_name(int s, int f, int32_t v) const {
    const rvm_stream_decl& d = static_cast<const rvm_stream_decl*>(Of::lang().stream_table)[s];
    return v >= 0 && v < d.fields[f].value_count && d.fields[f].value_names[v] != nullptr ? d.fields[f].value_names[v] : "?";
  }
  Reading reading(uint32_t word_token) const {
    Reading out;
    std::map<uint32_t, int> syllable_of;
    const std::vector<uint32_t> syllables = over(word_token, syllable_);
    for (std::size_t k = 0; k < syllables.size(); ++k) {
      out.syllables.push_back(field(syllables[k], syllable_, 0));
      for (uint32_t p : over(syllables[k], phone_)) syllable_of[p] = static_cast<int>(k);
    }
    bool half_due = false;  // the second half of a split affricate comes next
    for (uint32_t t : over(word_token, phone_)) {
      Phone p;
      p.name = value_name(phone_, 0, field(t, phone_, 0));
      if (p.name == "#" || p.name == "GAP") continue;
      const auto it = syllable_of.find(t);
      p.syllable = it == syllable_of.end() ? -1 : it->second;
      p.geminate = geminate_ >= 0 && value_name(phone_, geminate_, field(t, phone_, geminate_)) == "yes";
      p.ghost = ghost_ < 0 ? "" : value_name(phone_, ghost_, field(t, phone_, ghost_));
      // The halves of an affricate the word stage split carry its name.
      if (p.ghost.size() == 2 && p.ghost[0] == '+' && p.ghost != "+n") {
        if (half_due && out.phones.back().name == p.ghost.substr(1)) {
          half_due = false;
          continue;
        }
        p.name = p.ghost.substr(1);
        half_due = true;
      } else {
        half_due = false;
      }
      out.phones.push_back(p);
    }
    return out;
  }

  WordLoop loop_;
  std::unique_ptr<word_lists::DictionaryMaskOf<Of>> mask_;
  int inp_ = -1, phone_ = -1, syllable_ = -1, geminate_ = -1, ghost_ = -1;
  int laid_ = 0;
};

// Each checked word (its word, Windows-1252, and utf8) read alone by the
// speaker and added to the tally (tally.add(checked, reading, &miss)); with
// show, each word read wrong printed as mode, the word, its phones
// (phones(reading)) and what was wrong. The chart must be clear after each
// word.
template <class Speaker, class Checked, class Tally, class PhonesOf>
void read_all(Speaker& speaker, const std::vector<Checked>& checked, Tally* tally, bool show, const char* mode,
              PhonesOf&& phones) {
  for (const Checked& c : checked) {
    std::string miss;
    const Reading r = speaker.read(c.word);
    ASSERT_TRUE(speaker.clear()) << "the chart keeps letters after " << c.utf8;
    tally->add(c, r, &miss);
    if (show && !miss.empty())
      std::printf("%s\t%s\t%s\t%s\n", mode, c.utf8.c_str(), word_lists::joined(phones(r)).c_str(), miss.c_str());
  }
  EXPECT_EQ(speaker.laid(), static_cast<int>(checked.size()));
}

// That no set of byte keys declared under the folders of a program's data
// lists a word of held (Windows-1252): each one that does is a failure
// naming its file and set. Returns how many sets it checked.
inline int expect_no_set_lists(const rvm::ProgramData& data, const rvm_stream_decl* streams,
                               const std::vector<std::string>& folders, const std::set<std::string>& held) {
  std::set<std::string> words;
  for (const std::string& w : held) words.insert(word_lists::lowered(w));
  return word_lists::each_set_member(
      data, streams, folders, [&](const std::string& file, const std::string& set, const std::string& member) {
        EXPECT_EQ(words.count(word_lists::lowered(member)), 0u)
            << file << ": the set " << set << " lists the held-out word " << word_lists::utf8_of(member);
      });
}

}  // namespace word_readings
