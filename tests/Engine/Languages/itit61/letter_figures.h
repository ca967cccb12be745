// The Italian word stage measured on single words: the hand-checked words
// (data/letters_handchecked.tsv: stress, the stressed e or o, each s, each
// z) and any pronouncing list in ipa-dict's form (word, tab, /ipa/[,
// /ipa/...]; UTF-8), such as the one the letter bench writes from
// espeak-ng's readings. Shared by the letter figures test and the bench.
// Each word is read alone as word_readings.h lays and reads it.
//
// Against a pronouncing list, a reading's phones are the phone stream's
// names with "'" before the stressed vowel, and a reference's come
// through the one mapping file, data/word_ipa_mapping.txt ("ˈ" is "'", a
// length mark after a consonant doubles it and is dropped after a
// vowel). On both sides a stress mark stands just before its vowel and is
// dropped in a word of fewer than two vowels, where there is no choice to
// make. Strict compares the phones as they are; folded merges e/E, o/c,
// s/z, T/D, i/y, u/w and drops the stress marks. A word counts the
// pronunciation it is nearest to, strictly and folded each on its own.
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

#include "Engine/Languages/itit61/itit61_program.h"
#include "tests/Engine/Languages/common/pronouncing_lists.h"
#include "tests/Engine/Languages/common/word_lists.h"
#include "tests/Engine/Languages/common/word_readings.h"

namespace itit61_letters {

using Italian = program_test::Of<0x50000>;
using word_lists::each_row;
using word_lists::lowered;
using word_lists::utf8_of;
using Phones = std::vector<std::string>;

// ---- Readings --------------------------------------------------------------

using word_readings::Phone;
using word_readings::Reading;
using word_readings::stressed;

inline bool is_vowel(const std::string& p) {
  return p == "i" || p == "e" || p == "E" || p == "a" || p == "u" || p == "o" || p == "c";
}

// A stress mark moved to just before the vowel after it, none in a word
// of fewer than two vowels.
inline Phones marks_at_vowels(const Phones& in) { return word_readings::marks_at_vowels(in, is_vowel); }

// A doubled affricate written as the stop and the affricate (t C, d J, t T,
// d D) written as the affricate twice, as a reader's length mark gives it:
// one sound, one spelling.
inline Phones doubled_affricates(Phones p) {
  for (std::size_t k = 0; k + 1 < p.size(); ++k)
    if ((p[k] == "t" && (p[k + 1] == "C" || p[k + 1] == "T")) || (p[k] == "d" && (p[k + 1] == "J" || p[k + 1] == "D")))
      p[k] = p[k + 1];
  return p;
}

// The reading's phones, "'" before the first vowel of the stressed
// syllable.
inline Phones phones_of(const Reading& r) {
  return marks_at_vowels(doubled_affricates(word_readings::marked_phones(r, stressed(r), is_vowel)));
}

// The folded phones: the pairs the figures count as one merged, no stress
// mark.
inline Phones folded(const Phones& phones) {
  static const std::map<std::string, std::string> kMerged = {{"E", "e"}, {"c", "o"}, {"z", "s"},
                                                             {"D", "T"}, {"y", "i"}, {"w", "u"}};
  Phones out;
  for (const std::string& p : phones) {
    if (p == "'") continue;
    const auto it = kMerged.find(p);
    out.push_back(it == kMerged.end() ? p : it->second);
  }
  return out;
}

// ---- Pronouncing lists ------------------------------------------------------

// The reference's IPA as the program's phones, by the mapping file alone:
// a symbol mapped to ":" is a length mark, which doubles the consonant
// before it and is dropped after a vowel.
struct ReadIpa {
  Phones operator()(const Phones& symbols) const {
    Phones raw;
    for (const std::string& p : symbols) {
      if (p != ":") {
        raw.push_back(p);
      } else if (!raw.empty() && raw.back() != "'" && !is_vowel(raw.back())) {
        raw.push_back(raw.back());
      }
    }
    return marks_at_vowels(doubled_affricates(raw));
  }
};
using Mapping = pronouncing_lists::ShapedMapping<ReadIpa>;

using pronouncing_lists::Entry;
using pronouncing_lists::read_list;

// ---- The hand-checked words -------------------------------------------------

// One hand-checked word: the stressed syllable counted from the end (1
// final), the stressed e or o ('e' 'E' 'o' 'O'; '-' none, '?' doubtful),
// and each s and each z as judged (empty when there is none; known false
// when doubtful).
struct Checked {
  std::string word, utf8;
  int from_end = 0;
  char eo = '-';
  std::vector<std::string> s, z;
  bool s_known = true, z_known = true;
};

// The syllable of a stressed vowel counted from the word's end (1 final),
// from what follows it (items after index at of seq): each a, e or o makes
// a syllable, and so does a lone i or u between consonants; an i or u
// beside another vowel is a glide, as is one right after the stressed
// vowel. The same count reads the letters of a judgement and the phones of
// a reading, so that a reading that splits a diphthong in two syllables
// still stresses the syllable the judgement does when it stresses the same
// vowel.
template <class Seq, class Vowel, class Full>
int syllable_from_end(const Seq& seq, std::size_t at, Vowel&& vowel, Full&& full) {
  int n = 1;
  for (std::size_t i = at + 1; i < seq.size();) {
    if (!vowel(seq[i])) {
      ++i;
      continue;
    }
    int fulls = 0;
    const std::size_t start = i;
    for (; i < seq.size() && vowel(seq[i]); ++i) fulls += full(seq[i]) ? 1 : 0;
    n += start == at + 1 ? fulls : std::max(fulls, 1);
  }
  return n;
}

// That count for a form written with its stressed vowel in upper case
// (Windows-1252); 0 when the form has not exactly one upper-case letter.
inline int syllable_from_end(const std::string& form) {
  const auto upper = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); };
  int at = -1;
  for (std::size_t i = 0; i < form.size(); ++i)
    if (upper(static_cast<unsigned char>(form[i]))) {
      if (at >= 0) return 0;
      at = static_cast<int>(i);
    }
  if (at < 0) return 0;
  const auto in = [](char c, const char* set) { return std::string(set).find(c) != std::string::npos; };
  return syllable_from_end(
      lowered(form), static_cast<std::size_t>(at), [&](char c) { return in(c, "aeiou\xE0\xE8\xE9\xEC\xF2\xF3\xF9"); },
      [&](char c) { return in(c, "aeo\xE0\xE8\xE9\xF2\xF3"); });
}

// That count for the vowel phone at index at of a reading.
inline int syllable_from_end(const Reading& r, std::size_t at) {
  return syllable_from_end(
      r.phones, at, [](const Phone& p) { return is_vowel(p.name); },
      [](const Phone& p) { return is_vowel(p.name) && p.name != "i" && p.name != "u"; });
}

// The reading's stressed vowel: the first vowel phone of its stressed
// syllable; -1 when it has none.
inline int stressed_vowel(const Reading& r) { return word_readings::first_vowel(r, stressed(r), is_vowel); }

// The list's words; the words left out as doubtful (the "# doubtful" lines)
// are counted in doubtful. A malformed line is named in bad.
inline std::vector<Checked> read_checked(const std::string& path, int* doubtful, std::vector<std::string>* bad) {
  std::vector<Checked> out;
  {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) *doubtful += line.rfind("# doubtful\t", 0) == 0;
  }
  const auto items = [](const std::string& field, std::vector<std::string>* list, bool* known) {
    *known = field != "?";
    return field == "?" || word_readings::items(field, list);
  };
  each_row(path, [&](int n, const std::string& line, const std::string& word, const std::string& rest) {
    const std::vector<std::string> f = word_readings::fields(rest);
    Checked c;
    c.word = word;
    c.utf8 = line.substr(0, line.find('\t'));
    std::string form, error;
    bool ok = !word.empty() && f.size() == 4 && pv::text::narrow_to_cp1252(f[0].data(), f[0].size(), "list", &form, &error) &&
              lowered(form) == word && (c.from_end = syllable_from_end(form)) > 0 && f[1].size() == 1 &&
              std::string("-?eEoO").find(f[1][0]) != std::string::npos && items(f[2], &c.s, &c.s_known) &&
              items(f[3], &c.z, &c.z_known);
    if (ok) c.eo = f[1][0];
    for (const std::string& v : c.s) ok = ok && (v == "s" || v == "z");
    for (const std::string& v : c.z) ok = ok && (v == "ts" || v == "dz");
    if (ok) out.push_back(c);
    else bad->push_back(std::to_string(n) + ": " + line);
  });
  return out;
}

// What the reading says of each s: the s and z phones in order, the pairs
// of a doubled s (marked geminate) left out as the list leaves ss out.
inline std::vector<std::string> s_readings(const Reading& r) {
  std::vector<std::string> out;
  for (const Phone& p : r.phones)
    if ((p.name == "s" || p.name == "z") && !p.geminate) out.push_back(p.name);
  return out;
}
// What the reading says of each z: a run of affricates T and D (with a stop
// t or d before them, a doubled z's first half) is one z, of the voicing of
// its last affricate.
inline std::vector<std::string> z_readings(const Reading& r) {
  std::vector<std::string> out;
  std::string run;
  const auto close = [&] {
    if (!run.empty()) out.push_back(run);
    run.clear();
  };
  for (std::size_t k = 0; k < r.phones.size(); ++k) {
    const std::string& p = r.phones[k].name;
    if (p == "T" || p == "D") {
      run = p == "T" ? "ts" : "dz";
    } else if (!((p == "t" || p == "d") && k + 1 < r.phones.size() &&
                 (r.phones[k + 1].name == "T" || r.phones[k + 1].name == "D"))) {
      close();
    }
  }
  close();
  return out;
}

// The hand-checked figures' sums: each a count judged and a count right.
struct HandTally : word_readings::StressTally {
  int s = 0, s_right = 0, z = 0, z_right = 0;
  // One word's reading; with miss, what it got wrong (empty when nothing).
  void add(const Checked& c, const Reading& r, std::string* miss = nullptr) {
    std::string wrong;
    // The stressed vowel's syllable from the end, as the judgement counts.
    add_stress(
        r, c.from_end, c.eo, stressed_vowel(r), [&](std::size_t k) { return is_vowel(r.phones[k].name); },
        [&](std::size_t k) { return syllable_from_end(r, k); }, &wrong);
    const auto items = [&](const std::vector<std::string>& want, const std::vector<std::string>& got, int* of,
                           int* right, const char* what) {
      if (!word_readings::in_place(want, got, of, right))
        wrong += std::string(" ") + what + " " + word_lists::joined(got) + " for " + word_lists::joined(want);
    };
    if (c.s_known) items(c.s, s_readings(r), &s, &s_right, "s");
    if (c.z_known) items(c.z, z_readings(r), &z, &z_right, "z");
    if (miss != nullptr) *miss = wrong;
  }
  // The figures in percent by name.
  std::map<std::string, double> figures() const {
    return {{"stress", share(stress_right, stress)},
            {"stressed_e_o", share(eo_right, eo)},
            {"s_z", share(s_right, s)},
            {"ts_dz", share(z_right, z)}};
  }
  std::string line(const char* label) const {
    char buf[300];
    std::snprintf(buf, sizeof buf,
                  "%s: stress %.2f%% (%d/%d), stressed e/o %.2f%% (%d/%d), s/z %.2f%% (%d/%d), ts/dz %.2f%% (%d/%d)",
                  label, share(stress_right, stress), stress_right, stress, share(eo_right, eo), eo_right, eo,
                  share(s_right, s), s_right, s, share(z_right, z), z_right, z);
    return buf;
  }
};

// ---- The program -----------------------------------------------------------

// The word stage's dictionaries, by the numbers the program gives them:
// homograph stress (6) and the vowel quality of homographs (11, 12).
inline const std::vector<int32_t>& word_dictionaries() {
  static const std::vector<int32_t> kNumbers = {6, 11, 12};
  return kNumbers;
}

// A started Italian instance that reads one word at a time, the word
// stage's dictionaries emptied (dictionaries false) or kept, less the words
// of the mask in both cases. Every other dictionary keeps its entries: the
// text stage's do not take part in reading a laid word.
class Speaker : public word_readings::Speaker<Italian> {
 public:
  Speaker(bool dictionaries, const std::set<std::string>& mask)
      : word_readings::Speaker<Italian>(dictionaries ? std::vector<int32_t>{} : word_dictionaries(),
                                        word_dictionaries(), mask) {}
};

// ---- Figures ---------------------------------------------------------------

using pronouncing_lists::Figures;
using pronouncing_lists::figures_line;
using pronouncing_lists::kFigureNames;

// Measures the list's entries with speak(word) giving each one's phones;
// with misses, each word read otherwise than the list (folded) as a line.
template <class Speak>
Figures measure(const std::vector<Entry>& list, Speak&& speak, std::vector<std::string>* misses = nullptr) {
  return pronouncing_lists::measure(list, speak, [](const Phones& p) { return folded(p); }, misses);
}

}  // namespace itit61_letters
