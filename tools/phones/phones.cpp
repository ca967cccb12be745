#include "tools/phones/phones.h"

#include <algorithm>

#include "tools/printable.h"

namespace pv_phones {

namespace {

// The mappings, by the folder of their program.
struct IpaFile {
  const char* program;
  const char* text;
};
const IpaFile kIpaFiles[] = {
#include "ipa_maps.inc"
    {nullptr, nullptr},
};

}  // namespace

const std::string* PhoneMap::ipa(std::string_view symbol) const {
  for (const auto& [s, i] : phones)
    if (s == symbol) return &i;
  return nullptr;
}

bool parse_phone_map(std::string_view text, const std::string& name, PhoneMap* out, std::string* error) {
  out->phones.clear();
  int line_number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++line_number;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const size_t blank = line.find(' ');
    const std::string where = name + ":" + std::to_string(line_number) + ": ";
    if (blank == 0 || blank == std::string_view::npos || line.find_first_not_of(' ', blank) == std::string_view::npos) {
      *error = where + "a phone needs its symbol and its IPA";
      return false;
    }
    const std::string symbol(line.substr(0, blank));
    if (out->ipa(symbol) != nullptr) {
      *error = where + "the phone " + symbol + " is given twice";
      return false;
    }
    out->phones.emplace_back(symbol, std::string(line.substr(line.find_first_not_of(' ', blank))));
  }
  return true;
}

MapStatus program_phone_map(std::string_view program, const std::string& program_name, PhoneMap* out,
                            std::string* error) {
  for (const IpaFile* f = kIpaFiles; f->program != nullptr; ++f) {
    if (program != f->program) continue;
    return parse_phone_map(f->text, std::string(f->program) + "/ipa.txt", out, error) ? MapStatus::found
                                                                                      : MapStatus::bad;
  }
  *error = "the program " + program_name + " has no IPA mapping (ipa.txt), which --phonemes and --ipa need";
  return MapStatus::none;
}

Words printout_phones(std::string_view printout, const PhoneMap& map) {
  Words words;
  for (size_t at = printout.find("`["); at != std::string_view::npos; at = printout.find("`[", at)) {
    at += 2;
    // A block holds no blank and no backquote: an opener that text between
    // the words left standing ("`[.1 `1 `[.1ko]", where the Castilian
    // program read a name the Greek hooks inserted as a block as its
    // characters) ends there, with no phones of its own.
    const size_t close = printout.find_first_of("] `", at);
    const std::string_view block = printout.substr(at, close == std::string_view::npos ? close : close - at);
    at += block.size();
    std::vector<std::string> phones;
    for (size_t i = 0; i < block.size();) {
      // A syllable's start and its stress digit are no phones.
      if (block[i] == '.') {
        i += i + 1 < block.size() && block[i + 1] >= '0' && block[i + 1] <= '9' ? 2 : 1;
        continue;
      }
      size_t longest = 0;
      for (const auto& [symbol, ipa] : map.phones)
        if (symbol.size() > longest && block.substr(i, symbol.size()) == symbol) longest = symbol.size();
      // Nor is a stress digit before its vowel (the French notation) that
      // no symbol begins with.
      if (longest == 0 && block[i] >= '0' && block[i] <= '9') {
        ++i;
        continue;
      }
      // Not in the mapping: one character (a whole UTF-8 sequence), kept.
      if (longest == 0) {
        longest = 1;
        while (i + longest < block.size() && (static_cast<unsigned char>(block[i + longest]) & 0xC0) == 0x80) ++longest;
      }
      phones.emplace_back(block.substr(i, longest));
      i += longest;
    }
    if (!phones.empty()) words.push_back(std::move(phones));
  }
  return words;
}

namespace {

// The length of the language switch at the start of text ("`l4.0 "), 0
// when none stands there; its dialect in *dialect.
size_t language_switch(std::string_view text, int32_t* dialect) {
  if (text.substr(0, 2) != "`l") return 0;
  size_t at = 2;
  auto number = [&](int32_t* value) {
    const size_t from = at;
    *value = 0;
    while (at < text.size() && at - from < 5 && text[at] >= '0' && text[at] <= '9')
      *value = *value * 10 + (text[at++] - '0');
    return at > from && *value <= 0xFFFF;
  };
  int32_t major = 0, minor = 0;
  if (!number(&major) || at >= text.size() || text[at++] != '.' || !number(&minor) || at >= text.size() ||
      text[at] != ' ')
    return 0;
  *dialect = major << 16 | minor;
  return at + 1;
}

}  // namespace

std::vector<LanguageStretch> language_stretches(std::string_view printout, int32_t* in_force) {
  std::vector<LanguageStretch> stretches;
  size_t from = 0;
  for (size_t at = printout.find("`l"); at != std::string_view::npos; at = printout.find("`l", at + 1)) {
    int32_t dialect = 0;
    const size_t length = language_switch(printout.substr(at), &dialect);
    if (length == 0) continue;
    stretches.push_back({*in_force, printout.substr(from, at - from)});
    *in_force = dialect;
    from = at + length;
    at = from - 1;
  }
  stretches.push_back({*in_force, printout.substr(from)});
  return stretches;
}

std::string phone_line(const Words& words, const PhoneMap& map, bool ipa, std::vector<std::string>* unmapped) {
  std::string line;
  for (const auto& word : words) {
    if (!line.empty()) line += " |";
    for (const std::string& phone : word) {
      if (!line.empty()) line += ' ';
      const std::string* in_ipa = map.ipa(phone);
      if (in_ipa == nullptr && unmapped != nullptr && std::find(unmapped->begin(), unmapped->end(), phone) == unmapped->end())
        unmapped->push_back(phone);
      if (!ipa) line += phone;
      else line += in_ipa != nullptr ? *in_ipa : "<" + phone + ">";
    }
  }
  return line;
}

std::string unmapped_message(std::string_view program, const std::vector<std::string>& unmapped) {
  std::string list;
  for (const std::string& u : unmapped) list += (list.empty() ? "" : ", ") + pv_tools::printable(u);
  return "the IPA mapping of " + std::string(program) + " has no phone " + list;
}

}  // namespace pv_phones
