// Whether words the dictionaries know come out of the whole program as the
// dictionaries give them: a fixed sample of dictionary words is spoken,
// each alone and in short carrier sentences, through the text stage, the
// word and phrase stages and the speech stage (synthesis off), and the
// phones the program leaves on each word are compared with the word's
// entry, in the notation and with the matches of the letter accuracy
// measurement (a flap or glottal stop for t or d, the projected phones).
// Shared by the accuracy test and the benchmark printout.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

namespace enus61_lexicon_words {

using enus61_accuracy::is_reduced;
using enus61_accuracy::projected;

// A syllabic consonant's vowel part, as the program's phones are read.
inline const std::string kSyllabic = "%";

// The letter measurement's matches, and a syllabic consonant for the
// reduced vowel and consonant the dictionaries write for it.
inline bool same_phone(const std::string& got, const std::string& want) {
  return enus61_accuracy::same_phone(got, want) || (got == kSyllabic && is_reduced(want));
}

struct Entry {
  std::string word;
  std::vector<std::string> phones;  // projected
};

// `count` entries drawn by a fixed seed from the
// word and root dictionaries of the folder (names and places are left
// out: they are spoken capitalised), in dictionary order.
inline std::vector<Entry> sample(const std::string& dir, std::size_t count, unsigned seed, std::string* error) {
  static const char* const kFiles[] = {"eng_words", "roots1a", "roots1b", "roots2", "roots3", "roots4", "roots5"};
  std::vector<Entry> all;
  for (const char* name : kFiles) {
    std::ifstream in(dir + "/" + name + ".lex");
    if (!in) {
      if (error != nullptr) *error = "cannot read " + dir + "/" + name + ".lex";
      return {};
    }
    bool header = true;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      if (header) {  // "lexicon NAME ..."
        header = false;
        continue;
      }
      std::istringstream fields(line);
      Entry e;
      std::string pattern;
      fields >> e.word >> pattern;
      if (!std::all_of(e.word.begin(), e.word.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; })) continue;
      for (std::string p; fields >> p;) e.phones.push_back(p);
      e.phones = projected(e.phones);
      all.push_back(std::move(e));
    }
  }
  std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.word < b.word; });
  all.erase(std::unique(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.word == b.word; }),
            all.end());
  // A partial Fisher-Yates draw on the standard engine, whose sequence is
  // fixed, so that the sample is the same on every library.
  std::mt19937 rng(seed);
  count = std::min(count, all.size());
  for (std::size_t i = 0; i < count; ++i) std::swap(all[i], all[i + rng() % (all.size() - i)]);
  all.resize(count);
  std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.word < b.word; });
  return all;
}

// The sentences each word is spoken in: alone, and with words on both
// sides (a vowel before and after it, and a function word before it and
// a consonant after it), where the phrase-level rules can reach it.
inline const std::vector<std::pair<std::string, std::string>>& carriers() {
  static const std::vector<std::pair<std::string, std::string>> c = {
      {"", "."}, {"Say ", " again."}, {"The ", " was there."}};
  return c;
}

// Aligns two phone strings (fewest edits) and lists the edits as
// "want>got", "-want" (a phone lost) and "+got" (a phone added).
inline std::vector<std::string> edits(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  const std::size_t n = got.size(), m = want.size();
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j)
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same_phone(got[i - 1], want[j - 1]) ? 0 : 1)});
  std::vector<std::string> out;
  for (std::size_t i = n, j = m; i > 0 || j > 0;) {
    if (i > 0 && j > 0 && d[i][j] == d[i - 1][j - 1] + (same_phone(got[i - 1], want[j - 1]) ? 0 : 1)) {
      if (!same_phone(got[i - 1], want[j - 1])) out.push_back(want[j - 1] + ">" + got[i - 1]);
      --i, --j;
    } else if (i > 0 && d[i][j] == d[i - 1][j] + 1) {
      out.push_back("+" + got[--i]);
    } else {
      out.push_back("-" + want[--j]);
    }
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// One started program; each call speaks one sentence and gives back, for
// each word of it, its letters, its phones and whether every root of it
// took its phones from a dictionary.
class Speaker : public enus61_test::ProgramRunner {
 public:
  struct Word {
    std::string letters;
    std::vector<std::string> phones;
    bool from_dictionary = false;
  };

  Speaker() {
    if (!bind()) return;
    start();
    if (!ready()) return;
    const rvm::Manifest& m = enus61::manifest();
    phone_ = rvm::stream_number(m, "phone");
    word_ = rvm::stream_number(m, "word");
    inp_ = rvm::stream_number(m, "inp");
    morph_ = rvm::stream_number(m, "morph");
    class_ = rvm::field_number(m, "phone", "class");
    after_ = rvm::field_number(m, "phone", "after");
    inp_name_ = rvm::field_number(m, "inp", "name");
    morph_name_ = rvm::field_number(m, "morph", "name");
    assigned_ = rvm::field_number(m, "morph", "phonesAssigned");
    set_short("synthesis_off_a", 1);
  }

  std::vector<Word> speak(const std::string& text) {
    rvm::LangScope scope(&rvm_lang_enus61);
    std::vector<Word> out;
    if (read_sentence(text)) {
      rvm::new_run(in_);
      enus61::speak_sentence_words(in_);
      if (rvmErrorThrown(in_) == 0) out = words();
    }
    end_sentence();
    return out;
  }

 private:
  std::string value(int s, int field, uint32_t token) const {
    const rvm_stream_decl& d = enus61::kStreamTable[s];
    const int32_t v = rvm::read_scalar(rvm::tok_data(token) + d.field_offsets[field], d.fields[field].type);
    return d.fields[field].value_names != nullptr && v >= 0 && v < d.fields[field].value_count
               ? d.fields[field].value_names[v]
               : std::to_string(v);
  }
  // The tokens of a stream that start at a mark from `from` up to `to`
  // along the chart's marks.
  std::vector<uint32_t> starting(int s, uint32_t from, uint32_t to) const {
    std::vector<uint32_t> out;
    for (uint32_t x = from; x != 0 && x != to && out.size() < 400; x = rvm::spine_right(in_, x)) {
      if (!rvm::in_stream(in_, x, s)) continue;
      const uint32_t n = rvm::right(in_, x, s);
      if (n != 0 && !rvm::is_mark(n)) out.push_back(n);
    }
    return out;
  }
  std::vector<Word> words() const {
    std::vector<Word> out;
    for (uint32_t x = ptr("chart_start"), guard = 0; x != 0 && guard < 200; ++guard) {
      uint32_t w = rvm::right(in_, x, word_);
      while (w != 0 && rvm::is_mark(w)) w = rvm::right(in_, w, word_);
      if (w == 0) break;
      Word o;
      const uint32_t a = rvm::tok_left(w), b = rvm::tok_right(w);
      for (uint32_t t : starting(inp_, a, b))
        o.letters += static_cast<char>(std::tolower(static_cast<unsigned char>(value(inp_, inp_name_, t)[0])));
      for (uint32_t t : starting(phone_, a, b)) {
        const std::string p = value(phone_, 0, t);
        // The phrase-level pass takes every h before a vowel off the
        // stream and marks the phone after it; a syllabic consonant is
        // read as a vowel part (matched by the dictionaries' reduced
        // vowels) and the consonant.
        if (value(phone_, after_, t) == "h") o.phones.emplace_back("h");
        if (value(phone_, class_, t) == "vow" && (p == "n" || p == "m" || p == "l")) o.phones.push_back(kSyllabic);
        if (p != "#") o.phones.push_back(p);
      }
      bool roots = false, all_dict = true;
      for (uint32_t t : starting(morph_, a, b)) {
        if (value(morph_, morph_name_, t) != "root") continue;
        roots = true;
        all_dict = all_dict && value(morph_, assigned_, t) == "dict";
      }
      o.from_dictionary = roots && all_dict;
      out.push_back(std::move(o));
      x = b;
    }
    return out;
  }
  int phone_ = -1, word_ = -1, inp_ = -1, morph_ = -1;
  int class_ = -1, after_ = -1, inp_name_ = -1, morph_name_ = -1, assigned_ = -1;
};

struct Figures {
  int spoken = 0, right = 0;      // word tokens measured, right ones
  int not_found = 0;              // sentences where the word did not come out as one word
  int letter_rules = 0;           // spoken words some root of which the letter rules pronounced
  std::vector<int> spoken_in, right_in;  // per carrier
  // Edit classes: how many spoken words show each edit, with examples.
  std::map<std::string, int> classes;
  std::map<std::string, std::vector<std::string>> examples;
  std::vector<std::string> misses;  // word, carrier, phones given, phones wanted
  std::string error, log;
  // A word that did not come out as one word counts as wrong.
  double accuracy() const { return spoken + not_found == 0 ? 0.0 : static_cast<double>(right) / (spoken + not_found); }
};

inline std::string joined(const std::vector<std::string>& v) {
  std::string j;
  for (const std::string& p : v) j += (j.empty() ? "" : " ") + p;
  return j;
}

inline Figures measure(const std::vector<Entry>& entries, bool keep_misses = false) {
  Figures f;
  f.spoken_in.assign(carriers().size(), 0);
  f.right_in.assign(carriers().size(), 0);
  Speaker speaker;
  if (!speaker.ready()) {
    f.error = "the program does not start";
    return f;
  }
  for (const Entry& e : entries) {
    for (std::size_t c = 0; c < carriers().size(); ++c) {
      const std::vector<Speaker::Word> spoken = speaker.speak(carriers()[c].first + e.word + carriers()[c].second);
      const auto it = std::find_if(spoken.begin(), spoken.end(), [&](const Speaker::Word& w) { return w.letters == e.word; });
      if (it == spoken.end()) {
        ++f.not_found;
        continue;
      }
      const std::vector<std::string> got = projected(it->phones);
      ++f.spoken;
      ++f.spoken_in[c];
      if (!it->from_dictionary) ++f.letter_rules;
      const std::vector<std::string> diff = edits(got, e.phones);
      if (diff.empty()) {
        ++f.right;
        ++f.right_in[c];
        continue;
      }
      std::vector<std::string> seen;
      for (std::string d : diff) {
        if (!it->from_dictionary) d = "[letters] " + d;
        if (std::find(seen.begin(), seen.end(), d) != seen.end()) continue;
        seen.push_back(d);
        ++f.classes[d];
        auto& ex = f.examples[d];
        if (ex.size() < 4 && std::find(ex.begin(), ex.end(), e.word) == ex.end()) ex.push_back(e.word);
      }
      if (keep_misses)
        f.misses.push_back(e.word + "\t" + std::to_string(c) + "\t" + joined(got) + "\t" + joined(e.phones));
    }
  }
  f.log = speaker.log();
  return f;
}

}  // namespace enus61_lexicon_words
