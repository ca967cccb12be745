// How well the program pronounces words that no dictionary holds, that is
// by its letter rules and the word stage around them: each held-out word
// of the lexicon is run as a sentence of its own with the pronouncing
// dictionaries switched off, and its phones are compared with the
// lexicon's (edit distance over phones, both sides in the notation the
// word stage leaves). Shared by the accuracy test and the benchmark
// printout.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Languages/enus61/lexicon/lexicons.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "tests/Engine/Languages/enus61/program_runner.h"

namespace enus61_accuracy {

struct Figures {
  int words = 0, words_right = 0;
  long phones = 0, phone_errors = 0;  // reference phones, edits
  // The same with a reduced vowel on either side matched by any vowel.
  int words_right_unreduced = 0;
  long phone_errors_unreduced = 0;
  // The same, with the two reduced vowels counted as one.
  int words_right_merged = 0;
  long phone_errors_merged = 0;
  std::string error;  // why no figures could be made
  std::string log;    // what the program wrote on its error log
  double phone_error_rate() const { return phones == 0 ? 1.0 : static_cast<double>(phone_errors) / phones; }
  double word_accuracy() const { return words == 0 ? 0.0 : static_cast<double>(words_right) / words; }
  double phone_error_rate_unreduced() const {
    return phones == 0 ? 1.0 : static_cast<double>(phone_errors_unreduced) / phones;
  }
  double word_accuracy_unreduced() const {
    return words == 0 ? 0.0 : static_cast<double>(words_right_unreduced) / words;
  }
  double phone_error_rate_merged() const {
    return phones == 0 ? 1.0 : static_cast<double>(phone_errors_merged) / phones;
  }
  double word_accuracy_merged() const { return words == 0 ? 0.0 : static_cast<double>(words_right_merged) / words; }
};

// The figures as the accuracy tests print them.
inline std::string summary(const char* rules, const Figures& f) {
  char text[320];
  std::snprintf(text, sizeof text,
                "%s on %d held-out words: phone error rate %.2f%%, words right %.2f%%\n"
                "  with reduced vowels matched by any vowel: phone error rate %.2f%%, words right %.2f%%\n",
                rules, f.words, 100 * f.phone_error_rate(), 100 * f.word_accuracy(),
                100 * f.phone_error_rate_unreduced(), 100 * f.word_accuracy_unreduced());
  return text;
}

// Whether the phone given matches the phone wanted. The lexicon writes
// the flap and the glottal stop as the t or d they stand for, since the
// phone rules make them.
using Match = bool (*)(const std::string& got, const std::string& want);
inline bool same_phone(const std::string& got, const std::string& want) {
  return got == want || (got == "F" && (want == "t" || want == "d")) || (got == "?" && want == "t");
}
inline bool is_vowel(const std::string& p) {
  static const char* const kVowels[] = {"i", "I", "X", "e", "E", "A", "a", "c", "o", "U", "u", "H", "x", "R"};
  for (const char* v : kVowels)
    if (p == v) return true;
  return false;
}
inline bool is_reduced(const std::string& p) { return p == "x" || p == "X"; }
// The same, with a reduced vowel on either side matched by any vowel: how
// far the remaining errors are the choice of which vowels to reduce.
inline bool same_unreduced(const std::string& got, const std::string& want) {
  return same_phone(got, want) || (is_reduced(want) && is_vowel(got)) || (is_reduced(got) && is_vowel(want));
}
// The same, with schwa and the reduced high vowel matched by each other:
// how far the remaining errors are the choice between the two.
inline bool same_merged(const std::string& got, const std::string& want) {
  return same_phone(got, want) || (is_reduced(want) && is_reduced(got));
}

// The phones as the word stage's last step leaves them, so that both sides
// are compared in one notation: the diphthongs of bite, out and boy as a
// vowel and a glide, the affricates as a stop and a fricative, the merged
// US vowels, and before an r the vowels of cut, law and merry (the
// lexicon's phones are those of the dictionaries, before that step); and
// what US English says alike around an r in one form.
// A composite phone and the one or two phones it is said as.
struct Split {
  const char* from;
  const char* to[2];
};
template <std::size_t N>
std::vector<std::string> split_composites(const std::vector<std::string>& in, const Split (&pairs)[N]) {
  std::vector<std::string> out;
  for (const std::string& p : in) {
    bool rewritten = false;
    for (const Split& pair : pairs) {
      if (p != pair.from) continue;
      for (const char* t : pair.to)
        if (t != nullptr) out.emplace_back(t);
      rewritten = true;
      break;
    }
    if (!rewritten) out.push_back(p);
  }
  return out;
}

// The phones of a blank-separated string.
inline std::vector<std::string> phones_of(const char* s) {
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string p; in >> p;) v.push_back(p);
  return v;
}

inline std::vector<std::string> projected(const std::vector<std::string>& in) {
  static const Split kPairs[] = {{"Y", {"a", "y"}},  {"W", {"A", "w"}},  {"O", {"c", "y"}}, {"C", {"t", "S"}},
                                {"J", {"d", "Z"}},  {"Aa", {"A", nullptr}}, {"L", {"c", nullptr}},
                                {"H@", {"R", nullptr}}, {"@", {"E", nullptr}}, {"Xx", {"X", nullptr}}};
  std::vector<std::string> out = split_composites(in, kPairs);
  // Before r US English keeps no difference between the tense and lax
  // front and back vowels (near, Mary and merry, cure are said alike,
  // whichever of the two the lexicon writes), so those are one form there.
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i + 1] != "r") continue;
    if (out[i] == "R") out[i] = "H";
    else if (out[i] == "o") out[i] = "c";
    else if (out[i] == "A" || out[i] == "e") out[i] = "E";
    else if (out[i] == "i") out[i] = "I";
    else if (out[i] == "u") out[i] = "U";
  }
  // An r-coloured vowel is the reduced vowel and r said as one: after the
  // glide of a diphthong (tire, flower: one syllable or two, said alike,
  // as flour and flower are) it is the r, and before a vowel (fluttering,
  // every) the reduced vowel and the r; the two notations only place the
  // syllable boundary differently.
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == "R" && i > 0 && (out[i - 1] == "y" || out[i - 1] == "w")) {
      joined.emplace_back("r");
    } else if (out[i] == "x" && i + 2 < out.size() && out[i + 1] == "r" && is_vowel(out[i + 2])) {
      joined.emplace_back("R");
      ++i;
    } else {
      joined.push_back(out[i]);
    }
  }
  return joined;
}

inline long edit_distance(const std::vector<std::string>& a, const std::vector<std::string>& b, Match same = same_phone) {
  std::vector<long> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<long>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    long diag = row[0];
    row[0] = static_cast<long>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const long up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

// The spellings of a file of held-out words (spelling first on each line,
// tab-separated, # comments).
inline std::set<std::string> words_of_file(const char* path) {
  std::set<std::string> words;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') words.insert(line.substr(0, line.find('\t')));
  return words;
}

// The program's pronouncing dictionaries less a list of words, in force
// for the language while the mask lives: how a measurement with the
// dictionaries on reaches the words it measures as words no dictionary
// knows, while the shipped dictionaries keep every word. The language
// must be bound.
class LexiconMask {
 public:
  LexiconMask(const rvm_lang* lang, const std::set<std::string>& words) : lang_(lang) {
    shipped_ = enus61::lexicons_of(lang);
    if (shipped_ == nullptr) return;
    const auto* streams = static_cast<const rvm_stream_decl*>(lang->stream_table);
    const rvm_field_decl* phone = nullptr;
    for (uint32_t s = 0; streams != nullptr && streams[s].name != nullptr && phone == nullptr; ++s)
      if (shipped_->phone_stream == streams[s].name) phone = &streams[s].fields[0];
    if (phone == nullptr) return;
    masked_.files = shipped_->files;
    std::copy(std::begin(shipped_->letters), std::end(shipped_->letters), std::begin(masked_.letters));
    masked_.key_stream = shipped_->key_stream;
    masked_.phone_stream = shipped_->phone_stream;
    for (const enus61::Lexicon& d : shipped_->dictionaries) {
      std::string entries;
      std::size_t count = 0;
      for (std::size_t i = 0; i < d.size(); ++i) {
        const enus61::LexiconEntry e = d.at(i);
        if (words.count(std::string(e.key)) != 0) continue;
        entries += std::string(e.key) + " " + std::to_string(e.stress_pattern);
        for (int k = 0; k < e.phone_count; ++k) entries += std::string(" ") + phone->value_names[e.phones[k]];
        entries += "\n";
        ++count;
      }
      const std::string text = "lexicon " + d.name() + " " + std::to_string(d.number()) + " " +
                               masked_.key_stream + " " + masked_.phone_stream + " " + std::to_string(count) +
                               "\n" + entries;
      enus61::Lexicon lexicon;
      std::string error;
      if (!lexicon.load(text.data(), text.size(), phone->value_names, phone->value_count, &error, d.name().c_str()))
        return;
      masked_.dictionaries.push_back(std::move(lexicon));
    }
    enus61::register_lexicons(lang_, &masked_);
    in_force_ = true;
  }
  ~LexiconMask() {
    if (in_force_) enus61::register_lexicons(lang_, shipped_);
  }
  LexiconMask(const LexiconMask&) = delete;
  LexiconMask& operator=(const LexiconMask&) = delete;
  // Whether the masked dictionaries are the language's now.
  bool in_force() const { return in_force_; }

 private:
  const rvm_lang* lang_;
  const enus61::LexiconSet* shipped_ = nullptr;
  enus61::LexiconSet masked_;
  bool in_force_ = false;
};

// The content-word category sets of a started instance (the sets of the
// program's category_sets.data, under whatever numbers the program gives
// them) less a list of words, in force for the instance while the mask
// lives: the category the tagger finds for a word moves how the word is
// stressed, so a measurement that reaches the words it measures as words
// nobody knows must find them in no category set either, while the
// shipped sets keep every word. A stem set's member stands for the stem and its ending
// (nimbl for nimble, clamm for clammy, approv for approving), and goes
// with that word. The instance's set descriptors point at masked copies
// in the arena and are pointed back when the mask goes; the instance must
// outlive it.
class CategorySetMask {
 public:
  CategorySetMask(const rvm_lang* lang, const rvm::Manifest& m, void* instance, const std::set<std::string>& words) {
    static const struct {
      const char* set;
      const char* ending;
    } kStems[] = {{"e_adjective_stems", "e"}, {"y_adjective_stems", "y"}, {"ing_adjective_roots", "ing"}};
    rvm_header* h = rvm::header(instance);
    auto* sets = static_cast<rvm_set_desc*>(pvv::at(h->set_descriptors));
    const auto* streams = static_cast<const rvm_stream_decl*>(lang->stream_table);
    if (sets == nullptr || streams == nullptr) return;
    for (int i = 0; i < m.number_count; ++i) {
      const rvm::NumberDecl& n = m.numbers[i];
      const std::string_view file = n.file == nullptr ? "" : n.file;
      if (n.kind != rvm::NeedKind::Set || !file.ends_with("category_sets.data")) continue;
      if (n.number < 0 || n.number >= h->set_count) return;
      rvm_set_desc& d = sets[n.number];
      const rvm_field_decl& name = streams[d.stream].fields[0];
      const char* const* letters = name.value_names;
      const auto* store = static_cast<const unsigned char*>(pvv::at(d.store));
      if (d.width != 1 || letters == nullptr || store == nullptr) return;
      std::string ending;
      for (const auto& stem : kStems)
        if (std::strcmp(n.name, stem.set) == 0) ending = stem.ending;
      // The members are zero-terminated keys of letter values, sorted;
      // leaving some out keeps the rest in order.
      std::vector<unsigned char> kept;
      for (int32_t at = 0; at < d.count;) {
        const int32_t from = at;
        std::string word;
        for (; at < d.count && store[at] != 0; ++at) {
          if (store[at] >= name.value_count) return;
          word += letters[store[at]];
        }
        ++at;
        if (words.count(word + ending) == 0) kept.insert(kept.end(), store + from, store + std::min(at, d.count));
      }
      auto* copy = static_cast<unsigned char*>(pvv_arena_calloc(kept.size() + 1, 1));
      if (copy == nullptr) return;
      std::copy(kept.begin(), kept.end(), copy);
      shipped_.push_back({&d, d.store, d.count, copy});
      d.store = pvv::ref(copy);
      d.count = static_cast<int32_t>(kept.size());
    }
    in_force_ = !shipped_.empty();
  }
  ~CategorySetMask() {
    for (const Shipped& s : shipped_) {
      s.set->store = s.store;
      s.set->count = s.count;
      pvv_arena_free(s.copy);
    }
  }
  CategorySetMask(const CategorySetMask&) = delete;
  CategorySetMask& operator=(const CategorySetMask&) = delete;
  // Whether every category set of the instance is masked now.
  bool in_force() const { return in_force_; }

 private:
  struct Shipped {
    rvm_set_desc* set;
    uint32_t store;
    int32_t count;
    void* copy;
  };
  std::vector<Shipped> shipped_;
  bool in_force_ = false;
};

// Runs each word as the program runs a word no dictionary knows: the
// word is the text of a sentence of its own, the text stage tokenizes,
// normalizes and tags it, and the word stage takes it through all its steps
// (morph analysis with its suffix stripping, the letter rules, the phone
// adjustments, syllables, stress, vowel reduction and the projection of
// composite phones), with the pronouncing dictionaries switched off: the
// program's set of them is replaced by an empty one while the runner lives
// (unless it is asked to keep them), and the words of its mask left out of
// the category sets, which the tagger would otherwise know them by.
template <class Of>
class RunnerOf : public enus61_test::ProgramRunnerOf<Of> {
  using Base = enus61_test::ProgramRunnerOf<Of>;
  using Base::end_sentence;
  using Base::in_;
  using Base::ptr;
  using Base::read_sentence;
  using Base::rule;
  using Base::set_ptr;
  using Base::token_after;

 public:
  // With dictionaries, the program's own dictionaries stay in place, less
  // the words of the mask; the category sets are masked either way.
  explicit RunnerOf(bool dictionaries = false, const std::set<std::string>& mask = {}) {
    if (!Base::bind()) return;
    if (!dictionaries) {
      lexicons_ = enus61::lexicons_of(&Of::lang());
      enus61::register_lexicons(&Of::lang(), &no_lexicons_);
    } else if (!mask.empty()) {
      mask_ = std::make_unique<LexiconMask>(&Of::lang(), mask);
      if (!mask_->in_force()) return;
    }
    Base::start();
    if (!Base::ready()) return;
    if (!mask.empty()) {
      sets_mask_ = std::make_unique<CategorySetMask>(&Of::lang(), Of::manifest(), in_, mask);
      if (!sets_mask_->in_force()) return;
    }
    masked_ = true;
    phone_ = rvm::stream_number(Of::manifest(), "phone");
    word_ = rvm::stream_number(Of::manifest(), "word");
    class_ = rvm::field_number(Of::manifest(), "phone", "class");
    stress_ = rvm::field_number(Of::manifest(), "phone", "stress");
    after_ = rvm::field_number(Of::manifest(), "phone", "after");
    ghost_ = rvm::field_number(Of::manifest(), "phone", "diaph_ghost");
  }
  ~RunnerOf() {
    if (lexicons_ != nullptr) enus61::register_lexicons(&Of::lang(), lexicons_);
  }
  // Started, with the words of the mask masked.
  bool ready() const { return Base::ready() && masked_; }

  // The phones the program gives the word (lower-case letters) on its
  // own, boundaries left out.
  std::vector<std::string> pronounce(const std::string& word) {
    rvm::LangScope scope(&Of::lang());
    std::vector<std::string> out;
    stress_digits_.clear();
    if (read_words(word + ".")) out = phones_between(ptr("chart_start"), 0, true);
    end_sentence();
    return out;
  }

  // The phones of each word of a sentence, in order, as the program reads
  // the sentence; none when it is not read as one sentence.
  std::vector<std::vector<std::string>> pronounce_words(const std::string& sentence) {
    rvm::LangScope scope(&Of::lang());
    std::vector<std::vector<std::string>> out;
    if (read_words(sentence)) {
      for (uint32_t at = ptr("chart_start"), guard = 0; at != 0 && guard < 1000; ++guard) {
        const uint32_t token = token_after(at, word_);
        if (token == 0) break;
        out.push_back(phones_between(rvm::tok_left(token), rvm::tok_right(token), false));
        at = rvm::tok_right(token);
      }
    }
    end_sentence();
    return out;
  }

  // The category the tagger gives each word of a sentence, in order.
  std::vector<std::string> categories(const std::string& sentence) {
    rvm::LangScope scope(&Of::lang());
    std::vector<std::string> out;
    if (read_words(sentence)) {
      const rvm_stream_decl& d = static_cast<const rvm_stream_decl*>(Of::lang().stream_table)[word_];
      const int category = rvm::field_number(Of::manifest(), "word", "category");
      for (uint32_t at = ptr("chart_start"), guard = 0; at != 0 && guard < 1000; ++guard) {
        const uint32_t token = token_after(at, word_);
        if (token == 0) break;
        out.push_back(value(d, category, token));
        at = rvm::tok_right(token);
      }
    }
    end_sentence();
    return out;
  }

  // The stress of each vowel of the last word pronounced, in order.
  const std::string& stress() const { return stress_digits_; }

 private:
  // Reads the text's sentence and runs the driver's word loop over it,
  // without the speech stage: each word with the windows the driver gives
  // it.
  bool read_words(const std::string& text) {
    if (!read_sentence(text)) return false;
    rule("init_symbolic_vars");
    for (uint32_t at = ptr("rvm_start"), guard = 0; at != 0 && guard < 1000; ++guard) {
      const uint32_t token = token_after(at, word_);
      if (token == 0) break;
      set_ptr("tm_word_end", rvm::tok_right(token));
      rule("run_text_module");
      at = ptr("tm_word_end");
    }
    return true;
  }

  // The phones from a mark up to another (0: to the end), with the stress
  // digits of the vowels when asked.
  std::vector<std::string> phones_between(uint32_t from, uint32_t to, bool stresses) {
    std::vector<std::string> out;
    const rvm_stream_decl& d = static_cast<const rvm_stream_decl*>(Of::lang().stream_table)[phone_];
    for (uint32_t x = from; x != 0 && x != to && out.size() < 400;) {
      const uint32_t n = rvm::right(in_, x, phone_);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      const std::string p = value(d, 0, n);
      // A release the British word stage marks after t or d before the
      // yod (tune, duke) is no phone of the word: the printout passes
      // over it, and so does the comparison.
      if (value(d, ghost_, n) == "epen") {
        x = rvm::tok_right(n);
        continue;
      }
      // The phrase-level pass takes every h before a vowel off the
      // stream and marks the phone after it; a syllabic consonant is
      // written, as the lexicon writes it, as the reduced vowel and the
      // consonant.
      if (value(d, after_, n) == "h") out.emplace_back("h");
      if (value(d, class_, n) == "vow" && (p == "n" || p == "m" || p == "l")) out.emplace_back("x");
      if (p != "#") out.push_back(p);
      if (stresses && value(d, class_, n) == "vow")
        stress_digits_ +=
            std::to_string(rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[stress_], d.fields[stress_].type));
      x = rvm::tok_right(n);
    }
    return out;
  }

  static std::string value(const rvm_stream_decl& d, int field, uint32_t token) {
    return d.fields[field].value_names[rvm::read_scalar(rvm::tok_data(token) + d.field_offsets[field], d.fields[field].type)];
  }

  enus61::LexiconSet no_lexicons_;
  const enus61::LexiconSet* lexicons_ = nullptr;
  std::unique_ptr<LexiconMask> mask_;
  std::unique_ptr<CategorySetMask> sets_mask_;
  bool masked_ = false;
  int phone_ = -1, word_ = -1, class_ = -1, after_ = -1, stress_ = -1, ghost_ = -1;
  std::string stress_digits_;
};
using Runner = RunnerOf<program_test::Of<enus61::kDialect>>;

// Measures a file of held-out words (spelling, phones, stress digits,
// tab-separated, # comments) with the phones pronounce gives each
// spelling; with misses, each word got wrong as spelling, phones given and
// phones wanted. Both sides are compared after project (another program
// compares in the notation its own word stage leaves).
using Projection = std::vector<std::string> (*)(const std::vector<std::string>&);
template <class Pronounce>
Figures measure_words(const char* path, Pronounce&& pronounce, std::vector<std::string>* misses = nullptr,
                      Projection project = projected) {
  Figures f;
  std::ifstream in(path);
  if (!in) {
    f.error = std::string("cannot read ") + path;
    return f;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string word, phones;
    std::getline(fields, word, '\t');
    std::getline(fields, phones, '\t');
    std::vector<std::string> want;
    std::istringstream ps(phones);
    for (std::string p; ps >> p;) want.push_back(p);
    want = project(want);
    const std::vector<std::string> got = project(pronounce(word));
    const long e = edit_distance(got, want);
    const long eu = edit_distance(got, want, same_unreduced);
    const long em = edit_distance(got, want, same_merged);
    ++f.words;
    f.phones += static_cast<long>(want.size());
    f.phone_errors += e;
    f.phone_errors_unreduced += eu;
    f.phone_errors_merged += em;
    if (e == 0) ++f.words_right;
    if (eu == 0) ++f.words_right_unreduced;
    if (em == 0) ++f.words_right_merged;
    if (e != 0 && misses != nullptr) {
      auto joined = [](const std::vector<std::string>& v) {
        std::string j;
        for (const std::string& p : v) j += (j.empty() ? "" : " ") + p;
        return j;
      };
      misses->push_back(word + "\t" + joined(got) + "\t" + joined(want));
    }
  }
  return f;
}

// The held-out words of running text: each line of the text file is read
// as a sentence with the program's dictionaries as they ship (as in use),
// and each of its words the hold-out file lists is compared with the
// hold-out's phones; a word whose phones differ (a reduced vowel matched
// by any vowel, as the phrase reduces function words) is misread.
struct TextFigures {
  int sentences = 0, skipped = 0;  // skipped: read as more or fewer words than written
  int words = 0, misread = 0;      // held-out words met, and misread
  std::vector<std::string> misreadings;  // word, phones given, phones wanted
  std::string error;
};
template <class Runner>
TextFigures measure_text(Runner& run, const char* text_path, const char* holdout_path, Projection project) {
  TextFigures f;
  std::ifstream held(holdout_path), text(text_path);
  if (!held || !text) {
    f.error = std::string("cannot read ") + (held ? text_path : holdout_path);
    return f;
  }
  std::map<std::string, std::vector<std::string>> wanted;
  for (std::string line; std::getline(held, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    wanted[line.substr(0, tab)] = phones_of(line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1).c_str());
  }
  auto joined = [](const std::vector<std::string>& v) {
    std::string j;
    for (const std::string& p : v) j += (j.empty() ? "" : " ") + p;
    return j;
  };
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++f.sentences;
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
      std::string letters;
      for (const char c : w)
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') letters += static_cast<char>(std::tolower(c));
      if (!letters.empty()) words.push_back(letters);
    }
    const std::vector<std::vector<std::string>> said = run.pronounce_words(line);
    if (said.size() != words.size()) {
      ++f.skipped;
      continue;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
      const auto w = wanted.find(words[i]);
      if (w == wanted.end()) continue;
      ++f.words;
      const std::vector<std::string> got = project(said[i]), want = project(w->second);
      if (edit_distance(got, want, same_unreduced) == 0) continue;
      ++f.misread;
      f.misreadings.push_back(words[i] + "\t" + joined(got) + "\t" + joined(want));
    }
  }
  return f;
}

// Prints the running text's figures and its misreadings; the exit status
// of a benchmark that prints them.
template <class Runner>
int print_text_figures(Runner& run, const char* text, const char* holdout, Projection project, const char* tool) {
  const TextFigures f = measure_text(run, text, holdout, project);
  if (!run.ready() || !f.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", tool, run.ready() ? f.error.c_str() : "the program does not start");
    return 1;
  }
  for (const std::string& w : f.misreadings) std::printf("%s\n", w.c_str());
  std::printf("sentences            %d (%d read as other words than written)\n", f.sentences, f.skipped);
  std::printf("held-out words met   %d\n", f.words);
  std::printf("misread              %d\n", f.misread);
  return 0;
}

// Measures the file of held-out words, masked out of the category sets.
// With dictionaries, the program's own dictionaries stay in place less the
// words measured, so this is how the program says them where no dictionary
// knows them, and a root the analysis leaves may still be one a dictionary
// knows.
inline Figures measure(const char* path, std::vector<std::string>* misses = nullptr, bool dictionaries = false) {
  Runner run(dictionaries, words_of_file(path));
  if (!run.ready()) {
    Figures f;
    f.error = "the program does not start";
    return f;
  }
  Figures f = measure_words(path, [&](const std::string& word) { return run.pronounce(word); }, misses);
  f.log = run.log();
  return f;
}

}  // namespace enus61_accuracy
