// The German cardinal readers against the Unicode CLDR's German spell-out
// rules (Debian unicode-cldr-core 41, rbnf/de.xml, read where the system
// keeps it; Unicode licence): 10,000 numbers of 1 to 12 digits, drawn with
// a fixed seed, each read on a fresh instance; the words compared with
// CLDR's counting form (spellout-numbering), blanks, digits left on the
// input and case aside. Prints the agreement and the first disagreements.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

constexpr const char* kCldrRules = "/usr/share/unicode/cldr/common/rbnf/de.xml";

// A small reader of CLDR's rule-based number format, as far as the German
// integer rules use it: a rule by its base value, the substitutions of the
// remainder and the quotient (by the rule's own set or a named one), the
// whole number by a named set, and the part in brackets left out when the
// remainder is zero.
class Rbnf {
 public:
  explicit Rbnf(const std::string& xml) {
    const std::regex set_re("<ruleset type=\"([^\"]+)\"[^>]*>([\\s\\S]*?)</ruleset>");
    const std::regex rule_re("<rbnfrule value=\"([0-9]+)\">([^<]*);</rbnfrule>");
    for (std::sregex_iterator s(xml.begin(), xml.end(), set_re), e; s != e; ++s) {
      const std::string body = (*s)[2];
      auto& rules = sets_[(*s)[1]];
      for (std::sregex_iterator r(body.begin(), body.end(), rule_re); r != e; ++r)
        rules[std::stoull((*r)[1])] = (*r)[2];
    }
  }
  bool has(const std::string& set) const { return sets_.count(set) != 0; }

  std::string format(uint64_t n, const std::string& set) const {
    const auto& rules = sets_.at(set);
    auto it = rules.upper_bound(n);
    if (it == rules.begin()) return "?";
    --it;
    uint64_t divisor = 1;
    while (divisor * 10 <= it->first) divisor *= 10;
    const uint64_t q = n / divisor, rem = n % divisor;
    return expand(it->second, n, q, rem, set);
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
      const bool right = text.compare(i, 3, kRight) == 0, left = text.compare(i, 3, kLeft) == 0;
      if (right || left || text[i] == '=') {
        const std::string arrow = text[i] == '=' ? "=" : text.substr(i, 3);
        const std::size_t from = i + arrow.size(), close = text.find(arrow, from);
        std::string name = text.substr(from, close - from);
        i = close + arrow.size();
        if (name.empty()) name = "%" + set;
        if (name.rfind("%%", 0) == 0) continue;  // private sets: ordinal endings
        const uint64_t value = right ? rem : left ? q : n;
        out += format(value, name.substr(1));
        continue;
      }
      out += text[i++];
    }
    return out;
  }

  std::map<std::string, std::map<uint64_t, std::string>> sets_;
};

// The letters of a text, lower-cased, in Windows-1252: blanks, digits,
// signs and soft hyphens out; CLDR's UTF-8 umlauts and sharp s narrowed.
std::string letters_of(const std::string& text, bool utf8) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (utf8 && c == 0xC3 && i + 1 < text.size()) c = static_cast<unsigned char>(text[++i]) + 0x40;
    else if (utf8 && c >= 0x80) continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    if (c == 0xC4 || c == 0xD6 || c == 0xDC) c = static_cast<unsigned char>(c + 32);
    if ((c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xDF) out += static_cast<char>(c);
  }
  return out;
}

using German = program_test::Of<0x40000>;

class CldrCardinals : public program_test::ProgramOf<German> {
 protected:
  // The words the readers make of the digits.
  std::string read(const std::string& digits) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_sentinel"), digits.c_str());
    run_quietly("convert_digits_to_words", ptr_cell(0, mark_after("inp", 0)),
                ptr_cell(1, mark_after("inp", static_cast<int>(digits.size()))));
    return letters();
  }
};

TEST_F(CldrCardinals, TheReadersAgreeWithCldrOnRandomNumbersUpToTwelveDigits) {
  std::ifstream file(kCldrRules);
  if (!file) GTEST_SKIP() << kCldrRules << " is not installed";
  std::stringstream xml;
  xml << file.rdbuf();
  const Rbnf cldr(xml.str());
  ASSERT_TRUE(cldr.has("spellout-numbering"));
  // The reader reads CLDR as CLDR means it.
  ASSERT_EQ(cldr.format(21, "spellout-numbering"), "ein\xc2\xad" "und\xc2\xad" "zwanzig");
  ASSERT_EQ(letters_of(cldr.format(1000101, "spellout-numbering"), true), "einemillioneinhunderteins");
  std::mt19937_64 draw(20261229);
  constexpr int kNumbers = 10000;
  int agree = 0, zeros_unread = 0;
  std::vector<std::string> wrong;
  for (int k = 0; k < kNumbers; ++k) {
    const int digits = 1 + static_cast<int>(draw() % 12);
    uint64_t low = 1;
    for (int d = 1; d < digits; ++d) low *= 10;
    const uint64_t n = digits == 1 ? draw() % 10 : low + draw() % (9 * low);
    const std::string ours = letters_of(read(std::to_string(n)), false);
    const std::string theirs = letters_of(cldr.format(n, "spellout-numbering"), true);
    // Zero alone is a leading zero, spelled by the character reader, which
    // is not built yet: counted apart while it leaves the digit unread.
    if (ours == theirs) ++agree;
    else if (n == 0 && ours.empty()) ++zeros_unread;
    else if (wrong.size() < 12) wrong.push_back(std::to_string(n) + ": " + ours + " / " + theirs);
  }
  std::printf("CLDR 41 cardinals: %d of %d agree (%.2f%%); %d zeros alone left to the character reader\n", agree,
              kNumbers, 100.0 * agree / kNumbers, zeros_unread);
  for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  EXPECT_EQ(agree + zeros_unread, kNumbers);
}

}  // namespace
