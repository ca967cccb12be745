// The Brazilian Portuguese word stage measured on single words: the
// hand-checked words (data/letters_handchecked.tsv: the stressed syllable,
// the stressed e or o, the nasal vowels, each t and d) and any pronouncing
// list in ipa-dict's form (word, tab, /ipa/[, /ipa/...]; UTF-8), such as
// the one the letter bench writes from espeak-ng's readings. Shared by the
// letter figures test and the bench. Each word is read alone as
// word_readings.h lays and reads it.
//
// Against a pronouncing list, a reading's phones are the phone stream's
// names with "'" before the stressed vowel, and a reference's come through
// the one mapping file, data/word_ipa_mapping.txt ("ˈ" is "'"). On both
// sides a stress mark stands just before its vowel and is dropped in a
// word of fewer than two vowels, where there is no choice to make. Strict
// compares the phones as they are; folded merges what a careful speaker
// may say either way: the unstressed a and ɐ, e and i, o and u, the open
// and close e and o, the r sounds (tap, trill, fricatives), a vowel and
// its glide, the palatal lateral and l with the front glide, an l closing
// a syllable and the glide u, a nasal vowel before a nasal consonant and
// its oral vowel, and drops the stress marks and the nasal glide that
// closes a nasal vowel. A word counts the pronunciation it is nearest to,
// strictly and folded each on its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "tests/Engine/Languages/common/pronouncing_lists.h"
#include "tests/Engine/Languages/common/word_lists.h"
#include "tests/Engine/Languages/common/word_readings.h"

namespace ptbr_letters {

using Portuguese = program_test::Of<0x70000>;
using word_lists::each_row;
using word_lists::lowered;
using word_readings::Phone;
using word_readings::Reading;
using Phones = std::vector<std::string>;

// ---- Readings --------------------------------------------------------------

// The vowel phones, oral and nasal; "6" is a reader's ɐ, which the program
// has no phone of its own for.
inline bool is_vowel(const std::string& p) {
  static const std::set<std::string> kVowels = {"i",  "e",  "u",  "o",  "a",  "E", "c",
                                                "i~", "e~", "u~", "o~", "a~", "6"};
  return kVowels.count(p) != 0;
}
// A vowel that makes a syllable beside another vowel: all but i and u.
inline bool is_full_vowel(const std::string& p) { return is_vowel(p) && p != "i" && p != "u"; }

// The stressed syllable: the one of the primary stress (value 1; a long
// word's secondary stress is 2), the first if there are several; -1 when
// none is.
inline int primary(const Reading& r) {
  for (std::size_t k = 0; k < r.syllables.size(); ++k)
    if (r.syllables[k] == 1) return static_cast<int>(k);
  return -1;
}

// A stress mark moved to just before the vowel after it, none in a word
// of fewer than two vowels.
inline Phones marks_at_vowels(const Phones& in) { return word_readings::marks_at_vowels(in, is_vowel); }

// The reading's phones, "'" before the first vowel of the stressed
// syllable.
inline Phones phones_of(const Reading& r) {
  return marks_at_vowels(word_readings::marked_phones(r, primary(r), is_vowel));
}

// The folded phones: the vowels after the stress mark stressed, the others
// not; the pairs a speaker may say either way merged, no stress mark. A
// nasal vowel before a nasal consonant is its oral vowel (the nasality the
// consonant lends it), and an l that neither a vowel nor a glide follows
// is the glide u that Brazilian speech makes of it.
inline Phones folded(const Phones& phones) {
  static const std::map<std::string, std::string> kAny = {{"E", "e"}, {"c", "o"}, {"r", "R"}, {"y", "i"},
                                                          {"w", "u"}, {"Y", "i"}, {"W", "u"}, {"L", "u"}};
  static const std::map<std::string, std::string> kUnstressed = {{"e", "i"}, {"E", "i"}, {"o", "u"},
                                                                 {"c", "u"}, {"6", "a"}};
  const auto at = [&](std::size_t k) { return k < phones.size() ? phones[k] : std::string(); };
  Phones out;
  bool stress = false;
  for (std::size_t k = 0; k < phones.size(); ++k) {
    const std::string& p = phones[k];
    if (p == "'") {
      stress = true;
      continue;
    }
    if (p == "M") continue;
    if (p == "ly") {
      out.push_back("l");
      out.push_back("i");
      continue;
    }
    std::string q = p;
    const std::string next = at(k + 1) == "'" ? at(k + 2) : at(k + 1);
    if (is_vowel(p)) {
      if (q.size() == 2 && q[1] == '~' && (next == "m" || next == "n" || next == "N")) q = q.substr(0, 1);
      const auto u = kUnstressed.find(q);
      if (!stress && u != kUnstressed.end()) q = u->second;
      stress = false;
    } else if (p == "l" && !is_vowel(next) && next != "y" && next != "w") {
      q = "u";
    }
    const auto it = kAny.find(q);
    out.push_back(it == kAny.end() ? q : it->second);
  }
  return out;
}

// ---- Pronouncing lists ------------------------------------------------------

// The reference's IPA as the program's phones, by the mapping file alone,
// the stress mark before its vowel.
struct ReadIpa {
  Phones operator()(const Phones& symbols) const { return marks_at_vowels(symbols); }
};
using Mapping = pronouncing_lists::ShapedMapping<ReadIpa>;

using pronouncing_lists::Entry;
using pronouncing_lists::read_list;

// ---- The hand-checked words -------------------------------------------------

// One hand-checked word: the stressed syllable counted from the end (1
// final), the stressed e or o ('e' 'E' 'o' 'O'; '-' none, '?' doubtful),
// its nasal vowels by their vowel letter (empty when there is none), and
// each t and d ("t" "C" "d" "J"; "?" doubtful).
struct Checked {
  std::string word, utf8;
  int from_end = 0;
  char eo = '-';
  std::vector<std::string> nasals, stops;
};

// The syllable of the vowel phone at index at of a reading counted from
// the word's end (1 final), from the vowels after it: each run of vowel
// phones makes one syllable, or as many as it holds vowels other than i
// and u (a hiatus), the run right after the stressed vowel only its vowels
// other than i and u (the i and u of a falling diphthong); an epenthetic
// vowel makes none, as it has no letter. This counts the norm's syllables
// whether or not the reading glided an unstressed i or u, or the e or o
// before a last vowel.
inline int syllable_from_end(const Reading& r, std::size_t at) {
  int n = 1;
  const auto vowel = [&](std::size_t i) { return is_vowel(r.phones[i].name) && r.phones[i].ghost != "epen"; };
  for (std::size_t i = at + 1; i < r.phones.size();) {
    if (!vowel(i)) {
      ++i;
      continue;
    }
    int fulls = 0;
    const std::size_t start = i;
    for (; i < r.phones.size() && vowel(i); ++i) fulls += is_full_vowel(r.phones[i].name) ? 1 : 0;
    // An unstressed e or o before the word's last vowel glides into it
    // (-ea, -oa one syllable), as the judgement counts.
    if (i == r.phones.size() && i - start >= 2 && fulls >= 2) --fulls;
    n += start == at + 1 ? fulls : std::max(fulls, 1);
  }
  return n;
}

// The reading's stressed vowel: the first vowel phone of its stressed
// syllable; -1 when it has none.
inline int stressed_vowel(const Reading& r) { return word_readings::first_vowel(r, primary(r), is_vowel); }

// The list's words; the words left out as doubtful (the "# " lines after
// "# Left out as doubtful") are counted in doubtful. A malformed line is
// named in bad.
inline std::vector<Checked> read_checked(const std::string& path, int* doubtful, std::vector<std::string>* bad) {
  std::vector<Checked> out;
  {
    std::ifstream in(path);
    bool left_out = false;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("# Left out as doubtful", 0) == 0) left_out = true;
      else if (left_out && line.rfind("# ", 0) == 0 && line.find('\t') != std::string::npos) ++*doubtful;
    }
  }
  using word_readings::items;
  each_row(path, [&](int n, const std::string& line, const std::string& word, const std::string& rest) {
    const std::vector<std::string> f = word_readings::fields(rest);
    Checked c;
    c.word = word;
    c.utf8 = line.substr(0, line.find('\t'));
    std::string form, error;
    bool ok = !word.empty() && f.size() == 5 &&
              pv::text::narrow_to_cp1252(f[0].data(), f[0].size(), "list", &form, &error) && lowered(form) == word &&
              form != word && f[1].size() == 1 && f[1][0] >= '1' && f[1][0] <= '3' && f[2].size() == 1 &&
              std::string("-?eEoO").find(f[2][0]) != std::string::npos && items(f[3], &c.nasals) &&
              items(f[4], &c.stops);
    if (ok) {
      c.from_end = f[1][0] - '0';
      c.eo = f[2][0];
    }
    for (const std::string& v : c.nasals) ok = ok && v.size() == 1 && std::string("aeiou").find(v) != std::string::npos;
    for (const std::string& v : c.stops) ok = ok && (v == "t" || v == "C" || v == "d" || v == "J" || v == "?");
    if (ok) out.push_back(c);
    else bad->push_back(std::to_string(n) + ": " + line);
  });
  return out;
}

// What the reading says of the nasal vowels: each nasal vowel phone by its
// vowel letter, in order.
inline std::vector<std::string> nasal_readings(const Reading& r) {
  std::vector<std::string> out;
  for (const Phone& p : r.phones)
    if (p.name.size() == 2 && p.name[1] == '~') out.push_back(p.name.substr(0, 1));
  return out;
}
// What the reading says of each t and d: the stops t, d and the affricates
// C, J in order.
inline std::vector<std::string> stop_readings(const Reading& r) {
  std::vector<std::string> out;
  for (const Phone& p : r.phones)
    if (p.name == "t" || p.name == "d" || p.name == "C" || p.name == "J") out.push_back(p.name);
  return out;
}

// The hand-checked figures' sums: each a count judged and a count right.
struct HandTally : word_readings::StressTally {
  int nasal = 0, nasal_right = 0, stop = 0, stop_right = 0;
  // One word's reading; with miss, what it got wrong (empty when nothing).
  void add(const Checked& c, const Reading& r, std::string* miss = nullptr) {
    std::string wrong;
    // The stressed vowel's syllable from the end, as the judgement counts;
    // an epenthetic vowel is no letter's.
    add_stress(
        r, c.from_end, c.eo, stressed_vowel(r),
        [&](std::size_t k) { return is_vowel(r.phones[k].name) && r.phones[k].ghost != "epen"; },
        [&](std::size_t k) { return syllable_from_end(r, k); }, &wrong);
    // Nasal vowels: as many as the judged ones or the read ones, whichever
    // is more, each right when it stands in its place; a word that reads
    // more or fewer has them all wrong.
    const std::vector<std::string> nasals = nasal_readings(r);
    if (!word_readings::in_place(c.nasals, nasals, &nasal, &nasal_right, true))
      wrong += " nasal " + word_lists::joined(nasals) + " for " + word_lists::joined(c.nasals);
    // Each judged t and d in its place ("?" not counted); a word that reads
    // another number of them has them all wrong.
    const std::vector<std::string> stops = stop_readings(r);
    if (!word_readings::in_place(c.stops, stops, &stop, &stop_right))
      wrong += " t/d " + word_lists::joined(stops) + " for " + word_lists::joined(c.stops);
    if (miss != nullptr) *miss = wrong;
  }
  // The figures in percent by name.
  std::map<std::string, double> figures() const {
    return {{"stress", share(stress_right, stress)},
            {"stressed_e_o", share(eo_right, eo)},
            {"nasal_vowels", share(nasal_right, nasal)},
            {"affrication", share(stop_right, stop)}};
  }
  std::string line(const char* label) const {
    char buf[300];
    std::snprintf(buf, sizeof buf,
                  "%s: stress %.2f%% (%d/%d), stressed e/o %.2f%% (%d/%d), nasal vowels %.2f%% (%d/%d), "
                  "t/d %.2f%% (%d/%d)",
                  label, share(stress_right, stress), stress_right, stress, share(eo_right, eo), eo_right, eo,
                  share(nasal_right, nasal), nasal_right, nasal, share(stop_right, stop), stop_right, stop);
    return buf;
  }
};

// ---- The program -----------------------------------------------------------

// The word stage's dictionaries, by the numbers the program gives them:
// the roots (1) and the words (6).
inline const std::vector<int32_t>& word_dictionaries() {
  static const std::vector<int32_t> kNumbers = {1, 6};
  return kNumbers;
}

// A started Portuguese instance that reads one word at a time (handed to
// the word stage as the word loop hands it, through lts_word and
// lts_word_end, with no morph: the word stage makes them), the word
// stage's dictionaries emptied (dictionaries false) or kept, less the words
// of the mask in both cases. Every other dictionary keeps its entries: the
// suffixes (2) are endings, no word's entry, and the text stage's do not
// take part in reading a laid word. With phrase_level, each word then
// goes through the phrase-level phonology as a phrase of its own.
class Speaker : public word_readings::Speaker<Portuguese> {
 public:
  Speaker(bool dictionaries, const std::set<std::string>& mask, bool phrase_level = false)
      : word_readings::Speaker<Portuguese>(
            dictionaries ? std::vector<int32_t>{} : word_dictionaries(), word_dictionaries(), mask,
            {"lts_word", "lts_word_end", "spr_word", false, phrase_level ? "por_phrase_level_rules" : nullptr}) {}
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

}  // namespace ptbr_letters
