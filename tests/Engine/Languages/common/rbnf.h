// A small reader of the Unicode CLDR's rule-based number format (the
// rbnf/*.xml files of Debian unicode-cldr-core), which the programs'
// number tests compare their readings with.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace program_test {

// A small reader of CLDR's rule-based number format, as far as the
// German and French integer rules use it: a rule by its base value, the substitutions of the
// remainder and the quotient (by the rule's own set or a named one), the
// whole number by a named set, and the part in brackets left out when the
// remainder is zero, and (for the Portuguese rules) the plural choice of
// a scale word by the quotient. With roll_back, a number that is a whole multiple of
// a rule's divisor takes the rule before it where that rule's own value
// is no such multiple (2001's rule leaves 3000 to 2000's), as CLDR's
// rules are meant to be read.
class Rbnf {
 public:
  explicit Rbnf(const std::string& xml, bool roll_back = false) : roll_back_(roll_back) {
    const std::regex set_re("<ruleset type=\"([^\"]+)\"[^>]*>([\\s\\S]*?)</ruleset>");
    const std::regex rule_re("<rbnfrule value=\"([0-9]+)\"(?: radix=\"([0-9]+)\")?>([^<]*);</rbnfrule>");
    for (std::sregex_iterator s(xml.begin(), xml.end(), set_re), e; s != e; ++s) {
      const std::string body = (*s)[2];
      auto& rules = sets_[(*s)[1]];
      for (std::sregex_iterator r(body.begin(), body.end(), rule_re); r != e; ++r)
        rules[std::stoull((*r)[1])] = {(*r)[2].matched ? std::stoull((*r)[2]) : 10, (*r)[3]};
    }
  }
  bool has(const std::string& set) const { return sets_.count(set) != 0; }

  std::string format(uint64_t n, const std::string& set) const {
    const auto& rules = sets_.at(set);
    auto it = rules.upper_bound(n);
    if (it == rules.begin()) return "?";
    --it;
    const uint64_t radix = it->second.radix;
    uint64_t divisor = 1;
    while (divisor * radix <= it->first) divisor *= radix;
    if (roll_back_ && it != rules.begin() && n % divisor == 0 && it->first % divisor != 0 &&
        it->second.text.find(kRight) != std::string::npos) {
      --it;
      divisor = 1;
      while (divisor * it->second.radix <= it->first) divisor *= it->second.radix;
    }
    const uint64_t q = n / divisor, rem = n % divisor;
    return expand(it->second.text, n, q, rem, set);
  }

 private:
  static constexpr const char* kRight = "\xe2\x86\x92";  // the remainder's arrow
  static constexpr const char* kLeft = "\xe2\x86\x90";   // the quotient's arrow

  std::string expand(const std::string& text, uint64_t n, uint64_t q, uint64_t rem, const std::string& set) const {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == '[') {
        const std::size_t close = text.find(']', i);
        if (rem != 0) out += expand(text.substr(i + 1, close - i - 1), n, q, rem, set);
        i = close + 1;
        continue;
      }
      if (text.compare(i, 2, "$(") == 0) {
        // A plural choice by the quotient, $(cardinal,one{milhão}other{milhões})$:
        // the one form for a quotient of one (or none), the other form else.
        const std::size_t close = text.find(")$", i);
        const std::string choice = text.substr(i + 2, close - i - 2);
        auto form = [&](const std::string& key) {
          const std::size_t at = choice.find(key + "{");
          if (at == std::string::npos) return std::string();
          const std::size_t from = at + key.size() + 1;
          return choice.substr(from, choice.find('}', from) - from);
        };
        std::string word = q <= 1 ? form("one") : std::string();
        if (word.empty()) word = form("other");
        out += word;
        i = close + 2;
        continue;
      }
      const bool right = text.compare(i, 3, kRight) == 0, left = text.compare(i, 3, kLeft) == 0;
      if (right || left || text[i] == '=') {
        const std::string arrow = text[i] == '=' ? "=" : text.substr(i, 3);
        const std::size_t from = i + arrow.size(), close = text.find(arrow, from);
        std::string name = text.substr(from, close - from);
        i = close + arrow.size();
        if (name.empty()) name = "%" + set;
        const uint64_t value = right ? rem : left ? q : n;
        out += format(value, name.substr(name.rfind('%') + 1));
        continue;
      }
      if (text[i] != '\'') out += text[i];
      ++i;
    }
    return out;
  }

  struct RuleText {
    uint64_t radix;
    std::string text;
  };
  std::map<std::string, std::map<uint64_t, RuleText>> sets_;
  bool roll_back_ = false;
};

// The letters of a reading in UTF-8: blanks, hyphens, CLDR's soft
// hyphens, and the digits and separators a number reader leaves on the
// input, folded away, so that a program's reading and CLDR's compare
// letter for letter.
inline std::string reading_letters(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (text.compare(i, 2, "\xc2\xad") == 0) {
      ++i;
      continue;
    }
    if (c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out += text[i];
  }
  return out;
}

// The k-th number the agreement checks draw: lengths of 1 to `lengths`
// digits in turn, each uniform within its length (lowest_digit to 9 for
// one digit).
inline uint64_t cardinal_of_length(std::mt19937_64& draw, int k, int lengths = 12, uint64_t lowest_digit = 1) {
  const int digits = 1 + k % lengths;
  uint64_t low = 1;
  for (int d = 1; d < digits; ++d) low *= 10;
  return digits == 1 ? lowest_digit + draw() % (10 - lowest_digit) : low + draw() % (9 * low);
}

// How many of a check's readings agree with CLDR's, with the first few
// that do not, printed as the check's figure.
struct Agreement {
  explicit Agreement(std::size_t shown = 12) : shown_(shown) {}
  void count(const std::string& what, const std::string& ours, const std::string& theirs) {
    ++total;
    if (ours == theirs) ++agree;
    else if (wrong.size() < shown_) wrong.push_back(what + ": " + ours + " / " + theirs);
  }
  // "<label>: N of M agree", then each reading that did not.
  void print(const char* label) const {
    std::printf("%s: %d of %zu agree\n", label, agree, total);
    for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  }
  bool all() const { return static_cast<std::size_t>(agree) == total; }
  int agree = 0;
  std::size_t total = 0;
  std::vector<std::string> wrong;

 private:
  std::size_t shown_;
};

// The rules of a CLDR rbnf file, read once a path and kept for the
// process; null when the file is not installed.
inline const Rbnf* rbnf_file(const std::string& path) {
  static auto& read = *new std::map<std::string, const Rbnf*>;
  if (const auto it = read.find(path); it != read.end()) return it->second;
  std::ifstream file(path);
  const Rbnf* rules = nullptr;
  if (file) {
    std::stringstream xml;
    xml << file.rdbuf();
    rules = new Rbnf(xml.str());
  }
  return read.emplace(path, rules).first->second;
}

}  // namespace program_test
