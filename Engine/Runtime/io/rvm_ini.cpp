// The joint configuration text and its reader.
#include "Engine/Runtime/io/rvm_ini.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Runtime/program/rvm_lang.h"

namespace {

constexpr unsigned char kEnd = 0xFF;

// The text is built once; its first readers may be on several threads, so
// the build runs under a lock and the finished text is published through
// an atomic pointer. A build that found no room leaves it null and the
// next reader tries again.
std::mutex g_ini_mu;
std::atomic<unsigned char*> g_ini_text{nullptr};
int32_t g_ini_size = 0;  // written before g_ini_text is published
// For each position of the joint text, where the first line end (NUL or
// line feed) or end byte at or after it lies (the size when none): the
// readers, which look up keys line by line hundreds of times while the
// engine starts, jump from line to line instead of reading every byte.
// Made with the text, before it is published; never freed, as the text.
const int32_t* g_ini_stops = nullptr;

bool is_line_end(unsigned char c) { return c == 0 || c == '\n'; }

const int32_t* make_stops(const unsigned char* text, int32_t size) {
  auto* stops = new (std::nothrow) int32_t[static_cast<std::size_t>(size) + 1];
  if (stops == nullptr) return nullptr;
  int32_t next = size;
  stops[size] = size;
  for (int32_t i = size - 1; i >= 0; --i) {
    if (is_line_end(text[i]) || text[i] == kEnd) next = i;
    stops[i] = next;
  }
  return stops;
}

std::size_t text_length(const rvm_lang* lang) {
  if (lang->ini_text == nullptr || lang->ini_size <= 0) return 0;
  const auto size = static_cast<std::size_t>(lang->ini_size);
  const void* end = std::memchr(lang->ini_text, kEnd, size);
  return end == nullptr ? size : static_cast<std::size_t>(static_cast<const unsigned char*>(end) - lang->ini_text);
}

// Where a later language's text starts: its first "[" followed by a digit.
std::size_t numbered_start(const unsigned char* text, std::size_t length) {
  if (length < 2) return 0;
  for (std::size_t i = 0; i + 1 < length; ++i)
    if (text[i] == '[' && text[i + 1] >= '0' && text[i + 1] <= '9') return i;
  return 0;
}

void build_locked() {
  if (g_ini_text.load(std::memory_order_relaxed) != nullptr) return;
  rvm_lang* const* list = rvm_languages();
  std::size_t size = 1;
  for (rvm_lang* const* p = list; *p != nullptr; ++p)
    size += static_cast<std::size_t>((*p)->ini_size > 0 ? (*p)->ini_size : 0) + 2;
  auto* text = static_cast<unsigned char*>(pvv_arena_alloc(size));
  if (text == nullptr) return;
  std::size_t w = 0;
  for (rvm_lang* const* p = list; *p != nullptr; ++p) {
    const std::size_t length = text_length(*p);
    std::size_t from = 0;
    if (p != list) {
      text[w++] = '\n';
      text[w++] = '\n';
      from = numbered_start((*p)->ini_text, length);
    }
    if (length > from) {
      std::memcpy(text + w, (*p)->ini_text + from, length - from);
      w += length - from;
    }
  }
  text[w++] = kEnd;
  g_ini_size = static_cast<int32_t>(w);
  if (g_ini_stops == nullptr) g_ini_stops = make_stops(text, g_ini_size);
  g_ini_text.store(text, std::memory_order_release);
}

unsigned char* joint_text() {
  unsigned char* text = g_ini_text.load(std::memory_order_acquire);
  if (text != nullptr) return text;
  std::lock_guard<std::mutex> lock(g_ini_mu);
  build_locked();
  return g_ini_text.load(std::memory_order_relaxed);
}

// The stops of the reader's text when it reads the joint text whole, else
// null (the reader then reads byte by byte, to the same result).
const int32_t* stops_of(const ini_reader* r) {
  const unsigned char* joint = g_ini_text.load(std::memory_order_acquire);
  return joint != nullptr && r->text == joint && r->size == g_ini_size ? g_ini_stops : nullptr;
}

// The end of the section that holds position from: the first line end
// followed by a line feed, "[" or the end byte. -1 when the end byte or the
// end of the text comes first.
int32_t section_end(const ini_reader* r, int32_t from) {
  if (const int32_t* stops = stops_of(r)) {
    for (int32_t i = from < 0 ? 0 : from; i < r->size; ++i) {
      i = stops[i];
      if (i >= r->size) break;
      if (r->text[i] == kEnd) return -1;
      if (i + 1 < r->size) {
        const unsigned char next = r->text[i + 1];
        if (next == '\n' || next == '[' || next == kEnd) return i;
      }
    }
    return -1;
  }
  for (int32_t i = from; i < r->size; ++i) {
    const unsigned char c = r->text[i];
    if (c == kEnd) return -1;
    if (is_line_end(c) && i + 1 < r->size) {
      const unsigned char next = r->text[i + 1];
      if (next == '\n' || next == '[' || next == kEnd) return i;
    }
  }
  return -1;
}

// The header that starts at or after from: places the cursor after its "]"
// and answers its "[", or null.
const char* header_from(ini_reader* r, int32_t from) {
  const int32_t open = ini_stringSearch(r, "[", from, r->size);
  if (open >= r->size) return nullptr;
  for (int32_t i = open; i < r->size; ++i) {
    const unsigned char c = r->text[i];
    if (c == kEnd) return nullptr;
    if (c == ']' && i + 1 < r->size && is_line_end(r->text[i + 1])) {
      r->cursor = i + 1;
      return reinterpret_cast<const char*>(r->text + open);
    }
  }
  return nullptr;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Where a section's keys lie: from after its header to its end (body -1
// when the text has no such header, end -1 when the section never ends).
struct SectionPlace {
  int32_t body;
  int32_t end;
};

SectionPlace find_section(const ini_reader* r, const char* section) {
  const std::size_t section_length = std::strlen(section);
  std::string name;
  name.reserve(section_length + 2);
  name.append("[").append(section, section_length).append("]");
  const int32_t header = ini_stringSearch(r, name.c_str(), 0, r->size);
  if (header >= r->size) return {-1, -1};
  const int32_t body = header + static_cast<int32_t>(section_length) + 2;
  return {body, section_end(r, body)};
}

// A section's keys, read once: the engine asks a language's section for
// "Phoneme0", "Phoneme1", ... one after another, and each search would walk
// the section from its start. A line's key is its text up to its first "="
// or its end. A plain key (no "=", line end or end byte in it) is found at
// the start of a line exactly when it is that line's key. The search may
// also find it inside a line, after partial matches that begin at the
// line's start: only where the key ends the line's key and begins with the
// line's first letter. Those tails are kept; a key that is one of them is
// searched for as before, any other is answered from the first line of its
// name.
struct SectionKeys {
  std::unordered_map<std::string_view, int32_t> first;  // key -> its first line's start
  std::vector<std::string_view> tails;
};

const SectionKeys* read_keys(const ini_reader* r, SectionPlace place) {
  auto* keys = new SectionKeys;
  const unsigned char* t = r->text;
  // The line starts the search visits when nothing matches: body, then
  // after each line end before the section's end.
  for (int32_t n = place.body; n < place.end;) {
    int32_t k = n;
    while (k < place.end && t[k] != '=' && !is_line_end(t[k])) ++k;
    const auto* line = reinterpret_cast<const char*>(t + n);
    keys->first.emplace(std::string_view(line, static_cast<std::size_t>(k - n)), n);
    for (int32_t p = n + 1; p < k; ++p)
      if (t[p] == t[n]) keys->tails.emplace_back(reinterpret_cast<const char*>(t + p), static_cast<std::size_t>(k - p));
    // To the line's end, past any end byte on the way.
    while (k < place.end && !is_line_end(t[k])) k = t[k] == kEnd ? k + 1 : g_ini_stops[k];
    n = k + 1;
  }
  return keys;
}

bool is_plain_key(std::string_view key) {
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u == '=' || is_line_end(u) || u == kEnd) return false;
  }
  return !key.empty() && key[0] != '[';
}

// Where the search from body to end would find key, when the keys can tell
// (end when the section has no such key); -2 when it must search.
int32_t known_match(const SectionKeys& keys, std::string_view key, int32_t end) {
  if (!is_plain_key(key)) return -2;
  for (const std::string_view tail : keys.tails)
    if (tail == key) return -2;
  const auto it = keys.first.find(key);
  return it == keys.first.end() ? end : it->second;
}

// The places of the joint text's sections, each found once: the engine
// reads a few sections key by key hundreds of times while it starts, and
// each search for a header would walk the text from its start. The joint
// text never changes once built, so a place found stays true; so do the
// keys, made when a section is first read for a value.
struct KnownSection {
  SectionPlace place;
  const SectionKeys* keys = nullptr;  // never freed, as the text
};

std::mutex g_sections_mu;
std::unordered_map<std::string, KnownSection>& joint_sections() {
  static auto* m = new std::unordered_map<std::string, KnownSection>;
  return *m;
}

KnownSection* known_section(const ini_reader* r, const char* section) {
  auto& known = joint_sections();
  const auto it = known.find(std::string(section));
  if (it != known.end()) return &it->second;
  return &known.emplace(section, KnownSection{find_section(r, section)}).first->second;
}

// Where key lies in the section, as ini_stringSearch from its body to its
// end finds it (end or past when absent).
int32_t key_in_section(const ini_reader* r, const char* section, const char* key, SectionPlace* place) {
  if (stops_of(r) == nullptr) {
    *place = find_section(r, section);
    return place->body < 0 || place->end < 0 ? -1 : ini_stringSearch(r, key, place->body, place->end);
  }
  const SectionKeys* keys = nullptr;
  {
    const std::lock_guard<std::mutex> lock(g_sections_mu);
    KnownSection* known = known_section(r, section);
    *place = known->place;
    if (place->body < 0 || place->end < 0) return -1;
    if (known->keys == nullptr) known->keys = read_keys(r, known->place);
    keys = known->keys;
  }
  const int32_t match = known_match(*keys, key, place->end);
  return match == -2 ? ini_stringSearch(r, key, place->body, place->end) : match;
}

}  // namespace

extern "C" {

void ini_build() {
  std::lock_guard<std::mutex> lock(g_ini_mu);
  build_locked();
}

const unsigned char* rvm_lang_ini() { return joint_text(); }

int32_t rvm_lang_ini_size() { return joint_text() == nullptr ? 0 : g_ini_size; }

void ini_ctor(ini_reader* reader) {
  std::memset(reader, 0, sizeof *reader);
  reader->text = rvm_lang_ini();
  reader->size = reader->text == nullptr ? 0 : rvm_lang_ini_size();
}

int32_t ini_stringSearch(const ini_reader* reader, const char* key, int32_t from, int32_t limit) {
  const int32_t k = static_cast<int32_t>(std::strlen(key));
  if (limit > reader->size) limit = reader->size;
  int32_t n = from < 0 ? 0 : from;
  if (k == 0) return limit > n ? limit : n;
  const unsigned char* t = reader->text;
  const int32_t* stops = stops_of(reader);
  const bool bracket = k == 1 && key[0] == '[';
  while (n < limit) {
    if (t[n] == static_cast<unsigned char>(key[0])) {
      int32_t m = 1;
      while (m < k && n + m < limit && t[n + m] == static_cast<unsigned char>(key[m])) ++m;
      if (m == k) {
        if (bracket) return n;
        if (n + k < reader->size) {
          const unsigned char after = t[n + k];
          if (after == 0 || after == '\n' || after == '=') return n;
        }
      }
      n += m;  // the comparison resumes inside the same line
      continue;
    }
    if (stops != nullptr) {
      // To the line's end, past any end byte on the way.
      while (n < limit) {
        const int32_t stop = stops[n];
        if (stop >= limit) {
          n = limit;
        } else if (is_line_end(t[stop])) {
          n = stop;
          break;
        } else {
          n = stop + 1;
        }
      }
    } else {
      while (n < limit && !is_line_end(t[n])) ++n;
    }
    ++n;
  }
  return n;
}

const char* ini_getFirstSection(ini_reader* reader) {
  if (reader->text == nullptr || reader->size <= 0) return nullptr;
  return header_from(reader, 0);
}

const char* ini_getNextSection(ini_reader* reader) {
  if (reader->text == nullptr || reader->size <= 0) return nullptr;
  const int32_t end = section_end(reader, reader->cursor);
  if (end < 0 || reader->text[end + 1] == kEnd) return nullptr;
  return header_from(reader, end + 1);
}

char* ini_getString(ini_reader* reader, const char* section, const char* key) {
  if (reader->text == nullptr || reader->size <= 0 || section == nullptr || key == nullptr) return nullptr;
  SectionPlace place{};
  const int32_t match = key_in_section(reader, section, key, &place);
  if (match < 0 || match >= place.end) return nullptr;
  int32_t i = match;
  while (i < reader->size && reader->text[i] != '=') {
    if (reader->text[i] == kEnd) return nullptr;
    ++i;
  }
  if (i >= reader->size) return nullptr;
  const int32_t value = i + 1;
  const void* nul = std::memchr(reader->text + value, 0, static_cast<std::size_t>(reader->size - value));
  const int32_t stop = nul == nullptr ? reader->size : static_cast<int32_t>(static_cast<const unsigned char*>(nul) - reader->text);
  // A value cut off by the end of the text is not taken, nor one that ran
  // into the end byte.
  if (stop >= reader->size || stop == value) return nullptr;
  if (std::memchr(reader->text + value, kEnd, static_cast<std::size_t>(stop - value)) != nullptr) return nullptr;
  auto* copy = static_cast<char*>(cpp_new(static_cast<std::size_t>(stop - value) + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, reader->text + value, static_cast<std::size_t>(stop - value));
  copy[stop - value] = '\0';
  return copy;
}

int32_t lg_splitLanguageString(const char* text, uint8_t* major, uint8_t* minor, uint8_t* third) {
  *major = 0;
  *minor = 0;
  if (!is_digit(text[0]) && text[0] != '.') return 0;
  int32_t count = 0;
  const char* p = text;
  for (; is_digit(*p); ++p, ++count) *major = static_cast<uint8_t>(*major * 10 + (*p - '0'));
  if (*p != '.') return count;
  ++p;
  for (; is_digit(*p); ++p, ++count) *minor = static_cast<uint8_t>(*minor * 10 + (*p - '0'));
  if (*p != '.') return count + 1;
  ++p;
  count += 2;
  for (; is_digit(*p); ++p, ++count) *third = static_cast<uint8_t>(*third * 10 + (*p - '0'));
  return count;
}

void lidnt_setPackedInt(lidnt_record* record) {
  const char* p = record->text;
  if (!is_digit(*p) && *p != '.') {
    record->packed = 0;
    return;
  }
  uint8_t major = 0;
  for (; is_digit(*p); ++p) major = static_cast<uint8_t>(major * 10 + (*p - '0'));
  if (*p != '.') {
    record->packed = static_cast<uint32_t>(major) << 16;
    return;
  }
  ++p;
  uint8_t minor = 0;
  for (; is_digit(*p); ++p) minor = static_cast<uint8_t>(minor * 10 + (*p - '0'));
  record->packed = (static_cast<uint32_t>(major) << 16) + minor;
}

int32_t isUnicodeCodeSet(uint32_t a, uint32_t b) { return static_cast<int32_t>(a & b) > 0 ? 1 : 0; }

}  // extern "C"
