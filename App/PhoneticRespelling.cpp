/*
 * Turns phonetic codes into hyphenated spellings a reader can say aloud. respell cuts a text at
 * blanks and passes each block to respellCode, which groups the phones into syllables and has
 * spell write each one from the constant tables. spoken runs respell and turns its result into a
 * lower-case phrase that names the stressed syllable. An unreadable phone or block comes back as
 * nullopt and drops the whole result, not just its own part.
 */
#include "App/PhoneticRespelling.h"

#include <cctype>
#include <cstring>

namespace parlandor::PhoneticRespelling {
namespace {

struct Pair {
  char phone;
  const char* spelling;
};

// R, Y and W depend on their syllable and are spelled in vowelSpelling.
constexpr Pair kVowels[] = {{'i', "ee"}, {'I', "ih"}, {'X', "ih"}, {'e', "ay"}, {'E', "eh"}, {'A', "a"}, {'a', "ah"},
                            {'c', "aw"}, {'o', "oh"}, {'U', "oo"}, {'u', "oo"}, {'H', "uh"}, {'x', "uh"}, {'R', nullptr},
                            {'Y', nullptr}, {'W', nullptr}, {'O', "oy"}, {'N', "uhn"}, {'M', "uhm"}};

constexpr Pair kConsonants[] = {{'p', "p"}, {'b', "b"}, {'t', "t"},  {'d', "d"},  {'k', "k"}, {'g', "g"},  {'f', "f"},
                                {'v', "v"}, {'T', "th"}, {'D', "th"}, {'s', "s"}, {'z', "z"}, {'h', "h"},  {'m', "m"},
                                {'n', "n"}, {'G', "ng"}, {'l', "l"},  {'r', "r"}, {'w', "w"}, {'y', "y"},  {'C', "ch"},
                                {'J', "j"}, {'F', "t"},  {'?', "t"},  {'S', "sh"}, {'Z', "zh"}};

constexpr Pair kRColoured[] = {{'a', "ar"}, {'c', "or"}, {'o', "or"}, {'e', "air"}, {'E', "air"},
                               {'i', "eer"}, {'I', "eer"}, {'u', "oor"}, {'U', "oor"}, {'Y', "ire"}};

// Returns the table's own entry, or null when the phone is absent. An entry with a null spelling
// still counts as found, which is how isVowel accepts R, Y and W.
template <size_t N>
const Pair* find(const Pair (&table)[N], char c) {
  for (const auto& p : table)
    if (p.phone == c) return &p;
  return nullptr;
}

struct Syllable {
  int stress = 0;
  std::string phones;
};

bool has_vowel(const std::string& phones) {
  for (char c : phones)
    if (isVowel(c)) return true;
  return false;
}

std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool isVowel(char phone) { return find(kVowels, phone) != nullptr; }
bool isConsonant(char phone) { return find(kConsonants, phone) != nullptr; }

std::optional<std::string> consonantSpelling(char phone) {
  const Pair* p = find(kConsonants, phone);
  return p ? std::optional<std::string>(p->spelling) : std::nullopt;
}

std::optional<std::string> rColoured(char vowel) {
  const Pair* p = find(kRColoured, vowel);
  return p ? std::optional<std::string>(p->spelling) : std::nullopt;
}

std::optional<std::string> vowelSpelling(char vowel, bool stressed, bool onset, const std::string& coda) {
  switch (vowel) {
    case 'R': return stressed ? "ur" : "er";
    case 'Y': return onset ? "igh" : "eye";
    case 'W': return !coda.empty() ? "ou" : onset ? "au" : "ow";
    default: break;
  }
  // R, Y and W have returned by now, so their null spellings never reach the std::string
  // constructor, which must not be given null.
  const Pair* p = find(kVowels, vowel);
  return p ? std::optional<std::string>(p->spelling) : std::nullopt;
}

std::optional<std::string> spell(const std::string& ph, bool stressed, std::optional<char> next) {
  std::string s;
  for (size_t i = 0; i < ph.size(); ++i) {
    const char v = ph[i];
    if (const auto c = consonantSpelling(v)) {
      s += *c;
      continue;
    }
    if (!isVowel(v)) return std::nullopt;
    const bool r_inside = i + 1 < ph.size() && ph[i + 1] == 'r';
    // An r inside this syllable is swallowed by the coloured spelling, while one that opens the
    // next syllable is left for that syllable to write as well.
    const bool r_next = i + 1 == ph.size() && next == 'r';
    if (const auto rc = rColoured(v); rc && (r_inside || r_next)) {
      s += *rc;
      if (r_inside) ++i;
      continue;
    }
    // After a consonant and y, the y already written is taken back: f, y, u gives "fy", then "f",
    // then "few". With nothing before the y, the two stay "yoo".
    if (v == 'u' && i >= 2 && ph[i - 1] == 'y' && !isVowel(ph[i - 2]) && !s.empty() && s.back() == 'y') {
      s.pop_back();
      s += "ew";
      continue;
    }
    // Onset means that something has been written before this vowel, and the coda is whatever
    // phones follow it. So k and W give "kau", while W alone gives "ow".
    const auto spelled = vowelSpelling(v, stressed, !s.empty(), ph.substr(i + 1));
    if (!spelled) return std::nullopt;
    s += *spelled;
    // A short a closed by the next syllable's consonant: "ap" before "pee".
    if (v == 'A' && i + 1 == ph.size() && next && isConsonant(*next)) s += *consonantSpelling(*next);
  }
  return s;
}

std::optional<std::string> respellCode(const std::string& input) {
  // The added dot opens a first syllable, so read.back() below has an element even when the code
  // starts straight with a phone.
  const std::string code = input.empty() || input[0] != '.' ? "." + input : input;
  std::vector<Syllable> read;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '.') {
      read.push_back({});
      // A digit is read as stress only right after a dot; elsewhere it is no phone and makes the
      // code unreadable.
      if (i + 1 < code.size() && std::isdigit(static_cast<unsigned char>(code[i + 1]))) {
        if (code[i + 1] > '2') return std::nullopt;
        read.back().stress = code[i + 1] - '0';
        ++i;
      }
    } else if (isVowel(c) || isConsonant(c)) {
      read.back().phones += c;
    } else {
      return std::nullopt;
    }
  }
  std::vector<Syllable> result;
  std::string held;
  // Each result syllable must hold a vowel. Consonants without one join the syllable before them,
  // or wait in held for the first that has a vowel, so ".s.1to" reads as one syllable, "STOH".
  for (auto& syl : read) {
    if (syl.phones.empty()) continue;
    if (has_vowel(syl.phones)) {
      syl.phones = held + syl.phones;
      held.clear();
      result.push_back(std::move(syl));
    } else if (!result.empty()) {
      result.back().phones += syl.phones;
    } else {
      held += syl.phones;
    }
  }
  if (result.empty()) return std::nullopt;
  // One past the end stands for no primary stress. Only the first syllable marked 1 is
  // capitalised, though later ones marked 1 are still spelled as stressed.
  size_t primary = result.size();
  for (size_t i = 0; i < result.size(); ++i)
    if (result[i].stress == 1) {
      primary = i;
      break;
    }
  std::string out;
  for (size_t i = 0; i < result.size(); ++i) {
    // Indexing phones[0] is sound because a syllable gets into result only with a vowel. For
    // ".1hA.0pi" the next phone p closes the first syllable, giving "HAP-pee".
    const std::optional<char> next =
        i + 1 < result.size() ? std::optional<char>(result[i + 1].phones[0]) : std::nullopt;
    auto s = spell(result[i].phones, result[i].stress == 1, next);
    if (!s) return std::nullopt;
    if (i > 0) out += '-';
    out += i == primary ? upper(*s) : *s;
  }
  return out;
}

std::optional<std::string> respell(const std::string& text) {
  std::vector<std::string> kept;
  size_t i = 0;
  while (i < text.size()) {
    const size_t b = text.find_first_not_of(" \t", i);
    if (b == std::string::npos) break;
    const size_t e = std::min(text.find_first_of(" \t", b), text.size());
    const std::string piece = text.substr(b, e - b);
    i = e;
    if (piece.rfind("`[", 0) == 0) {
      if (piece.size() < 3 || piece.back() != ']') return std::nullopt;
      auto r = respellCode(piece.substr(2, piece.size() - 3));
      if (!r) return std::nullopt;
      kept.push_back(std::move(*r));
    } else if (piece[0] == '`') {
      continue;  // another inline command, a pause for instance
    } else if (piece.find_first_of("`[]") != std::string::npos) {
      return std::nullopt;
    } else {
      kept.push_back(piece);
    }
  }
  if (kept.empty()) return std::nullopt;
  std::string out;
  for (size_t k = 0; k < kept.size(); ++k) out += (k > 0 ? " " : "") + kept[k];
  return out;
}

std::string spoken(const std::string& text) {
  if (text.find('`') == std::string::npos) return text;
  const auto r = respell(text);
  if (!r) return "phonetic entry";
  std::string stressed;
  size_t i = 0;
  // Finds the first piece in capitals, so "tuh-MAY-toh" becomes "tuh-may-toh, stress on may".
  // Stepping one past the separator takes i beyond the size after the last piece and ends the
  // loop.
  while (i <= r->size() && stressed.empty()) {
    const size_t e = std::min(r->find_first_of("- ", i), r->size());
    const std::string piece = r->substr(i, e - i);
    bool letter = false;
    for (char c : piece) letter = letter || std::isalpha(static_cast<unsigned char>(c));
    if (letter && piece == upper(piece) && piece != lower(piece)) stressed = piece;
    i = e + 1;
  }
  std::string out = lower(*r);
  if (!stressed.empty()) out += ", stress on " + lower(stressed);
  return out;
}

}  // namespace parlandor::PhoneticRespelling
