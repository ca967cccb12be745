// The user's Greek entries. Greek has no rule program of its own: the
// Greek text front turns every Greek word into the Castilian program's
// phonetic blocks before any rule looks a word up, so the dictionary a
// voice builds never meets a Greek word. The user's entries are applied to
// the caller's text instead, before it is prepared: a word entry replaces
// a whole word that equals its key in any capitalisation (one spelled as
// the word is winning over the others), an abbreviation
// entry a word spelled exactly as its key, and a root entry the start of a
// word that begins with its key (in any capitalisation), the rest of the
// word kept after the root's value. A word is a run of Greek and Latin
// letters; a word or abbreviation key holding other characters (a period,
// a digit, an apostrophe) is matched where a word begins. The volumes are
// UTF-8, as the text is.
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Text/unicode_admission.h"
#include "pv_dict.h"

namespace pv_bridge {
namespace {

// One character of the text (checked as UTF-8 by the speak) or of an entry
// (made UTF-8 when its table was loaded); a stray byte is one character
// that is no letter.
uint32_t next_char(const std::string& s, std::size_t& i) {
  std::size_t at = i;
  uint32_t cp = 0;
  if (kavro_utf8_next(s.data(), s.size(), &at, &cp) == 1) {
    i = at;
    return cp;
  }
  ++i;
  return 0xFFFD;
}

bool letter(uint32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x386 && c <= 0x3FF && c != 0x387) || (c >= 0x1F00 && c <= 0x1FFF);
}

// Lower case for matching: ASCII and Latin-1 capitals, the Greek capitals
// with and without tonos, and the final sigma as sigma.
uint32_t folded(uint32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  switch (c) {
    case 0x386: return 0x3AC;
    case 0x388: return 0x3AD;
    case 0x389: return 0x3AE;
    case 0x38A: return 0x3AF;
    case 0x38C: return 0x3CC;
    case 0x38E: return 0x3CD;
    case 0x38F: return 0x3CE;
    case 0x3C2: return 0x3C3;
    default: return c;
  }
}

void put(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string fold(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) put(out, folded(next_char(s, i)));
  return out;
}

}  // namespace

std::string greek_user_words(const char* text, std::vector<std::pair<std::size_t, std::size_t>>* moved) {
  const std::string in = text == nullptr ? "" : text;
  const int32_t index = pv_lang_index(0x120000);
  if (index < 0) return in;
  std::lock_guard<std::mutex> hold(pv_dict_lock);
  const pv_slot& slot = pv_dict_slot(index);
  if (slot.user_main_exact == nullptr && slot.user_root_exact == nullptr && slot.user_abbr_table == nullptr) return in;
  const std::string listen = fold(slot.listen_word);
  // The keys folded once for the whole text; the last line of a key wins.
  std::unordered_map<std::string, const char*> words;
  if (slot.user_main_exact != nullptr)
    for (const auto& e : slot.user_main_exact->entries) words[fold(e.key)] = e.value;
  std::vector<std::pair<std::string, const char*>> roots;
  if (slot.user_root_exact != nullptr)
    for (const auto& e : slot.user_root_exact->entries) roots.emplace_back(fold(e.key), e.value);
  // Keys that are no run of letters ("π.χ.", "42", "Σ'αγαπώ") are never
  // one word of the text: they are matched where a word begins, the
  // abbreviations as written and the words in any capitalisation.
  // Looked up by length, longest first, so a long list costs a few
  // lookups at each word's start rather than a comparison per entry.
  struct Spanning {
    const char* value;
    bool ends_in_word;  // its last character would run on into a word after it
  };
  std::unordered_map<std::string, Spanning> spanning_abbr, spanning_exact, spanning_folded;
  std::set<std::size_t, std::greater<>> spanning_lengths;
  const auto word_char = [](uint32_t c) { return letter(c) || (c >= '0' && c <= '9'); };
  const auto add_spanning = [&](std::unordered_map<std::string, Spanning>& to, const std::string& key,
                                const char* value) {
    bool letters = true;
    uint32_t last = 0;
    for (std::size_t at = 0; at < key.size();) {
      last = next_char(key, at);
      letters = letters && letter(last);
    }
    if (letters) return;
    to[key] = {value, word_char(last)};
    spanning_lengths.insert(key.size());
  };
  if (slot.user_abbr_table != nullptr)
    for (const auto& e : slot.user_abbr_table->entries) add_spanning(spanning_abbr, e.key, e.value);
  // A word entry spelled as the text spells it wins over one of another
  // capitalisation (Kavro and kavro are two entries).
  if (slot.user_main_exact != nullptr)
    for (const auto& e : slot.user_main_exact->entries) add_spanning(spanning_exact, e.key, e.value);
  for (const auto& [key, value] : words) add_spanning(spanning_folded, key, value);
  std::string out;
  bool after_word = false;
  for (std::size_t i = 0; i < in.size();) {
    if (!after_word && !spanning_lengths.empty()) {
      // The longest key the text holds here, ending where a word may end.
      const Spanning* best = nullptr;
      std::size_t length = 0;
      for (const std::size_t n : spanning_lengths) {
        if (in.size() - i < n) continue;
        const std::string here = in.substr(i, n);
        const std::string folded_here = fold(here);
        if (folded_here == listen) continue;
        const Spanning* found = nullptr;
        for (const auto* table : {&spanning_abbr, &spanning_exact})
          if (found == nullptr)
            if (const auto it = table->find(here); it != table->end()) found = &it->second;
        if (found == nullptr)
          if (const auto it = spanning_folded.find(folded_here); it != spanning_folded.end()) found = &it->second;
        if (found == nullptr) continue;
        std::size_t at = i + n;
        if (found->ends_in_word && at < in.size() && word_char(next_char(in, at))) continue;
        // Digits are no number's part: 42 is not in 3.42 or 42,5.
        const auto digit = [&](std::size_t k) { return k < in.size() && in[k] >= '0' && in[k] <= '9'; };
        const auto separator = [&](std::size_t k) { return k < in.size() && (in[k] == '.' || in[k] == ','); };
        if (digit(i) && i >= 2 && separator(i - 1) && digit(i - 2)) continue;
        if (digit(i + n - 1) && separator(i + n) && digit(i + n + 1)) continue;
        best = found;
        length = n;
        break;
      }
      if (best != nullptr) {
        const std::size_t end = i + length;
        if (moved != nullptr) moved->emplace_back(end, out.size() + std::strlen(best->value));
        out += best->value;
        i = end;
        after_word = true;
        continue;
      }
    }
    std::size_t end = i;
    for (std::size_t at = i; at < in.size();) {
      if (!letter(next_char(in, at))) break;
      end = at;
    }
    if (end == i) {
      std::size_t at = i;
      after_word = word_char(next_char(in, at));
      out.append(in, i, at - i);
      i = at;
      continue;
    }
    after_word = true;
    const std::string word = in.substr(i, end - i);
    const std::string key = fold(word);
    const char* value = nullptr;
    std::string rest;
    if (key != listen) {
      value = pv_dict_table_find(slot.user_abbr_table.get(), word.c_str());
      if (value == nullptr)
        value = pv_dict_table_find(slot.user_main_exact.get(), word.c_str());
      if (value == nullptr)
        if (const auto w = words.find(key); w != words.end()) value = w->second;
      if (value == nullptr) {
        // The longest root the word begins with.
        std::size_t best = 0;
        for (const auto& [root, v] : roots)
          if (root.size() > best && key.compare(0, root.size(), root) == 0) {
            best = root.size();
            value = v;
          }
        // The word's own letters after the root, as written.
        if (value != nullptr) {
          std::size_t at = 0, kept = 0;
          while (at < word.size() && fold(word.substr(0, at)).size() < best) next_char(word, at);
          kept = at;
          rest = word.substr(kept);
        }
      }
    }
    if (value == nullptr) {
      out += word;
    } else {
      if (moved != nullptr) moved->emplace_back(end, out.size() + std::strlen(value) + rest.size());
      out += value;
      out += rest;
    }
    i = end;
  }
  return out;
}

}  // namespace pv_bridge
