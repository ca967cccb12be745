// Stream facts, link queries, field texts, stretches of streams, letter
// insertion and the set/action dictionary searches.
#include "Engine/Runtime/chart/rvm_access.h"

#include "Engine/Runtime/memory/pvv_context.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/Runtime/chart/rvm_edit.h"

namespace {

using namespace rvm;

// Turns the tokens of a chart stream into text or byte keys, and text back into tokens. Display
// goes through field_text, which field_value and extract_string share. Dictionary searches go
// through extract: build_key packs field 0 of the tokens between two marks into a key, and
// setdlookup or actdlookup then runs a binary search with compare_key. In the other direction
// non_unique_value parses a text into a value kept in the chart state, and insert_string writes
// letters as tokens, with vins_sync making the marks between them and vins_tok the tokens.
const char kUndefinedName[] = "undefined";

// A field format is module data; only a single integer conversion is
// handed to printf, anything else prints as plain decimal.
bool integer_format(const char* f) {
  // snprintf gets exactly one 32-bit argument, so the format must consume exactly one. "%3d ms"
  // passes; "%d %d" has two conversions and "100%%" none, so both fail, and "%ld", "%s" or a
  // precision as in "%.2d" stops at the strchr test below.
  if (f == nullptr) return false;
  int conversions = 0;
  for (const char* p = f; *p; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    ++p;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    // The end of the text is tested first because strchr also finds the terminating zero of its
    // set, so a format ending in a lone "%" would otherwise count as a conversion.
    if (!*p || !std::strchr("dioxXu", *p)) return false;
    ++conversions;
  }
  return conversions == 1;
}

void copy_text(char* buf, std::size_t size, const char* text) {
  // Size 0 leaves no room even for the terminator, and size - 1 below would wrap around. Longer
  // texts are cut: size 4 and "undefined" give "und".
  if (size == 0) return;
  std::size_t n = std::strlen(text);
  if (n >= size) n = size - 1;
  std::memcpy(buf, text, n);
  buf[n] = '\0';
}

const unsigned char* field_at(int s, uint32_t token, int field) {
  return tok_data(token) + stream_decl(s)->field_offsets[field];
}

// Field 0 of each token from `from` rightwards, `width` bytes a token,
// into key (zero-terminated).
void build_key(void* instance, uint32_t from, uint32_t to, int s, char* key, int width) {
  std::size_t used = 0;
  const uint32_t end = chart(instance)->end_mark;
  // A width outside 1 to 254, or an empty stretch, gives the empty key rather than a failure.
  if (from != to && from != end && width != 255 && width > 0) {
    const rvm_stream_decl* d = stream_decl(s);
    const int32_t room = d->data_length - d->field_offsets[0];
    // Caps the key at 254 bytes so that it fits kKeySize with its terminator: width 3 allows 84
    // turns and at most 252 bytes. A turn that only steps from one mark to the next counts as
    // well.
    const int limit = 254 / width;
    uint32_t x = from;
    for (int steps = 0; steps < limit && x != to && x != end; ++steps) {
      const uint32_t n = right(instance, x, s);
      if (n == 0) break;
      if (is_mark(n)) {
        x = n;
        continue;
      }
      // The declaration read above: no lookup of the language per token.
      const unsigned char* f = tok_data(n) + d->field_offsets[0];
      // Bytes past the end of the token's data are written as 0, so a width larger than the data
      // never reads into the next heap object.
      for (int i = 0; i < width; ++i) key[used++] = static_cast<char>(i < room ? f[i] : 0);
      x = tok_right(n);
    }
  }
  key[used] = '\0';
}

int compare_key(const char* key, const char* entry) {
  // Bytes compare as unsigned, the order strcmp uses for the rest; with plain char a byte such as
  // 0xE4 could sort before "a" here and after it there. Most probes of a search are settled on
  // this byte alone.
  const auto a = static_cast<unsigned char>(key[0]);
  const auto b = static_cast<unsigned char>(entry[0]);
  if (a != b) return a < b ? -1 : 1;
  // Both strings are empty here. Going on to strcmp would read beyond their terminators.
  if (a == 0) return 0;
  return std::strcmp(key + 1, entry + 1);
}

}  // namespace

namespace rvm {

void field_text(int s, uint32_t token, int field, char* buf, std::size_t size) {
  const rvm_field_decl& fd = stream_decl(s)->fields[field];
  const unsigned char* at = field_at(s, token, field);
  if (fd.type == kTypeEnum8 || fd.type == kTypeEnum16) {
    // The 16-bit index is loaded unsigned, so a stored -1 becomes 65535 and is caught by the upper
    // bound instead of indexing before the names.
    const int idx = fd.type == kTypeEnum8 ? *at : pvv::load<uint16_t>(at);
    // An index beyond the names has no text to show.
    if (fd.value_names == nullptr || idx >= fd.value_count || fd.value_names[idx] == nullptr) {
      copy_text(buf, size, "???");
      return;
    }
    const char* name = fd.value_names[idx];
    // Two names are replaced for display: the undefined value shows as dashes, which
    // non_unique_value accepts back as input, and a blank is quoted so that it can be seen.
    if (std::strcmp(name, kUndefinedName) == 0) name = "---";
    if (std::strcmp(name, " ") == 0) name = "' '";
    copy_text(buf, size, name);
    return;
  }
  if (fd.type == kTypeShort || fd.type == kTypeInt) {
    const int32_t v = fd.type == kTypeShort ? pvv::load<int16_t>(at) : pvv::load<int32_t>(at);
    // The undefined marker differs by width, so the value is compared with the marker of its own
    // type. It prints as "GAP" only in a field declared with gap; elsewhere the marker prints as a
    // number.
    const bool undefined = fd.type == kTypeShort ? v == kUndefinedShort : v == kUndefinedInt;
    if (fd.gap && undefined) {
      copy_text(buf, size, "GAP");
      return;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (integer_format(fd.format))
      std::snprintf(buf, size, fd.format, v);
    else
      std::snprintf(buf, size, "%d", v);
#pragma GCC diagnostic pop
    return;
  }
  copy_text(buf, size, "???");
}

}  // namespace rvm

extern "C" {

int num_streams(void* instance) { return streams(instance); }
const char* stream_name(int32_t s) { return stream_decl(s)->name; }
int single_letter_stream(int32_t s) { return stream_decl(s)->single_letter != 0 ? 1 : 0; }
int time_stream(int32_t s) { return stream_decl(s)->time_stream == 1 ? 1 : 0; }
int enum_field(int32_t s, int32_t field) {
  const int16_t t = field_type(s, field);
  return t == kTypeEnum8 || t == kTypeEnum16 ? 1 : 0;
}

int syncmark_equ(uint32_t a, uint32_t b) { return a == b ? 1 : 0; }

uint32_t next_token(void* instance, int32_t s, uint32_t node) {
  // A mark has one right link per stream, a token only one in all, hence the two ways to step.
  // Node 0 stays 0, so a caller can step on past the end.
  if (node == 0) return 0;
  return is_mark(node) ? right(instance, node, s) : tok_right(node);
}

int is_token_next(void* instance, int32_t s, uint32_t node) {
  const uint32_t n = next_token(instance, s, node);
  // Answers 0 only if the next node is a mark; a node with nothing after it answers 1, the same as
  // one followed by a token.
  return n != 0 && is_mark(n) ? 0 : 1;
}

uint32_t sync_to_right(void* instance, int32_t s, uint32_t node) { return VRSYNC(instance, node, s); }

int sync_in_stm(void* instance, int32_t s, uint32_t node) { return in_stream(instance, node, s) ? 1 : 0; }

int del_two_point(void* instance, int32_t s, uint32_t from, uint32_t to) { return vdel_2pt(instance, s, from, to); }

const char* field_value(int32_t s, uint32_t token, int32_t field) {
  // All calls write to this one buffer, so a caller that needs two field texts at once must copy
  // the first.
  char* buffer = pvv_tls.field_text;
  static_assert(sizeof pvv_tls.field_text == kFieldTextSize);
  field_text(s, token, field, buffer, sizeof pvv_tls.field_text);
  return buffer;
}

int non_unique_value(void* instance, int32_t s, int32_t field, const char* text, const char** value_text,
                     void** value) {
  // An empty text must stop here: further down it would count as all dashes and, as a prefix,
  // match the first name.
  if (text == nullptr || *text == '\0') return 0;
  rvm_chart_state* c = chart(instance);
  const rvm_field_decl& fd = stream_decl(s)->fields[field];
  if (fd.type == kTypeInt || fd.type == kTypeShort) {
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old error would reject a good
    // number. Base 0 takes prefixes: "0x10" is 16 and "010" is 8. The tests below refuse texts
    // without digits, trailing characters as in "12x", and values beyond 32 bits.
    errno = 0;
    const long long v = std::strtoll(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return 0;
    c->parsed_int = static_cast<int32_t>(v);
    *value_text = text;
    *value = &c->parsed_int;
    return 1;
  }
  if (fd.type != kTypeEnum8 && fd.type != kTypeEnum16) return 0;
  if (fd.value_names == nullptr) return 0;
  int chosen = -1;
  const char* name = nullptr;
  // A text made up only of dashes, of whatever length, asks for the value named "undefined". If
  // the field has none, chosen stays -1 and the dashes are tried as an ordinary prefix below.
  if (std::strspn(text, "-") == std::strlen(text)) {
    for (int i = 0; i < fd.value_count && chosen < 0; ++i)
      if (fd.value_names[i] && std::strcmp(fd.value_names[i], kUndefinedName) == 0) chosen = i;
    if (chosen >= 0) {
      const rvm_library* lib = library(instance);
      name = lib && lib->undefined_text ? static_cast<const char*>(pvv::at(lib->undefined_text)) : "---";
    }
  }
  if (chosen < 0) {
    const std::size_t len = std::strlen(text);
    // The first name that begins with the text wins, in table order, even if a later one matches
    // exactly: with names "abc", "ab" the text "ab" selects index 0.
    for (int i = 0; i < fd.value_count && chosen < 0; ++i)
      if (fd.value_names[i] && std::strncmp(fd.value_names[i], text, len) == 0) {
        chosen = i;
        name = fd.value_names[i];
      }
  }
  if (chosen < 0) return 0;
  if (fd.type == kTypeEnum8)
    c->parsed_index[0] = static_cast<uint8_t>(chosen);
  else
    pvv::store<int16_t>(c->parsed_index, static_cast<int16_t>(chosen));
  *value_text = name;
  *value = c->parsed_index;
  return 1;
}

char* extract_string(void* instance, int32_t s, uint32_t from, uint32_t to, char* buffer, int32_t capacity) {
  // visleft demands that from lies strictly left of to, so equal marks give nullptr and not an
  // empty string.
  if (buffer == nullptr || capacity <= 0 || !visleft(instance, from, to)) return nullptr;
  std::size_t used = 0;
  const std::size_t room = static_cast<std::size_t>(capacity) - 1;
  char text[kFieldTextSize];
  Walk w(instance);
  // Moves from mark to mark in s and adds the display text of the token after each, if there is
  // one. The text is cut at capacity - 1 characters, possibly in the middle of a token's name.
  for (uint32_t x = from; x != 0 && x != to && used < room; x = VRSYNC(instance, x, s)) {
    const uint32_t n = right(instance, x, s);
    if (n != 0 && !is_mark(n)) {
      field_text(s, n, 0, text, sizeof text);
      for (const char* p = text; *p && used < room; ++p) buffer[used++] = *p;
    }
    w.step();
  }
  buffer[used] = '\0';
  return buffer;
}

int insert_string(void* instance, int32_t s, uint32_t mark, const char* text) {
  const rvm_stream_decl* d = stream_decl(s);
  const rvm_field_decl& fd = d->fields[0];
  const bool enumerated = fd.type == kTypeEnum8 || fd.type == kTypeEnum16;
  if (!enumerated && !d->single_letter) return 0;
  if (mark == 0 || !in_stream(instance, mark, s) || fd.value_names == nullptr) return 0;
  uint32_t l = left(instance, mark, s);
  if (l == 0) return 0;
  // Every letter is looked up before the chart changes, so a text the
  // stream cannot spell leaves no part of itself behind.
  auto letter = [&fd](char ch) {
    for (int i = 0; i < fd.value_count; ++i) {
      const char* name = fd.value_names[i];
      if (name && name[0] == ch && name[1] == '\0') return i;
    }
    return -1;
  };
  for (const char* p = text; p != nullptr && *p; ++p)
    if (letter(*p) < 0) return 0;
  // The new tokens need a mark on their left. If a token stands directly before the given mark, a
  // mark is put between the two, so that token is kept.
  if (!is_mark(l)) {
    void* g = vins_sync(instance, s, l, mark);
    if (g == nullptr) return 0;
    l = pvv::ref(g);
  }
  for (const char* p = text; p != nullptr && *p; ++p) {
    const int idx = letter(*p);
    if (p != text) {
      // For "ab" between marks L and M the first turn gives L a M. The second puts a new mark
      // between token a and M and hangs b from it: L a m b M. Each turn thus works on an empty
      // stretch, and vins_tok has nothing to delete.
      void* g = vins_sync(instance, s, right(instance, l, s), mark);
      if (g == nullptr) return 0;
      l = pvv::ref(g);
    }
    unsigned char value[2];
    if (fd.type == kTypeEnum16)
      pvv::store<int16_t>(value, static_cast<int16_t>(idx));
    else
      value[0] = static_cast<uint8_t>(idx);
    const rvm_value_ref ref{value, enumerated ? fd.type : kTypeEnum8, 0};
    if (!vins_tok(instance, s, l, mark, &ref)) return 0;
  }
  chart_touched(instance);
  return 1;
}

int extract(void* instance, uint32_t from, uint32_t to, int32_t s, char* key, int32_t width) {
  // Both ends must be marks of s, as build_key follows only the links of s; from a mark outside it
  // the walk would have no chain to follow.
  if (from == 0 || to == 0 || !in_stream(instance, from, s) || !in_stream(instance, to, s)) return 0;
  build_key(instance, from, to, s, key, width);
  return 1;
}

int setdlookup(void* instance, uint32_t from, uint32_t to, const rvm_set_desc* set, int32_t s) {
  if (set == nullptr || field_type(set->stream, 0) != kTypeEnum8) return 0;
  char key[kKeySize];
  if (!extract(instance, from, to, s, key, set->width)) return 0;
  const auto* store = static_cast<const char*>(pvv::at(set->store));
  const int64_t size = static_cast<int64_t>(set->count) * set->width;
  if (store == nullptr || size <= 0) return 0;
  int64_t lo = 0;
  int64_t hi = size - 1;
  // The search runs over bytes, not entries, because the strings differ in length. In the store
  // "a", "bc", "d" (7 bytes with terminators) the first probe, byte 3, backs up to "bc" at 2. Key
  // "d" is greater, so lo becomes 5, and the next probe finds it.
  int64_t previous = -1;
  while (lo <= hi) {
    int64_t start = (lo + hi) / 2;
    while (start > 0 && store[start - 1] != '\0') --start;
    if (start == previous) return 0;
    previous = start;
    // The string ends at its terminator or at the store's end.
    int64_t end = start;
    while (end < size && store[end] != '\0') ++end;
    // A string that runs to the store's end without a terminator is never compared, since strcmp
    // would read on past the store.
    if (end >= size) return 0;
    const int cmp = compare_key(key, store + start);
    if (cmp == 0) return 1;
    if (cmp > 0)
      lo = end + 1;
    else
      hi = start - 1;
  }
  return 0;
}

const rvm_action* actdlookup(void* instance, uint32_t from, uint32_t to, const rvm_act_desc* action) {
  if (action == nullptr) return nullptr;
  const rvm_set_desc& d = action->common;
  char key[kKeySize];
  if (!extract(instance, from, to, d.stream, key, d.width)) return nullptr;
  const auto* store = static_cast<const unsigned char*>(pvv::at(d.store));
  if (store == nullptr || d.count <= 0) return nullptr;
  int32_t lo = 0;
  int32_t hi = d.count - 1;
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    const auto offset = pvv::load<int16_t>(store + 2 * mid);
    // With 3 entries the offset table takes 6 bytes, so an entry with offset 10 begins at byte 16
    // of the store.
    const char* entry = reinterpret_cast<const char*>(store + 2 * d.count + offset);
    const int cmp = compare_key(key, entry);
    // The result points into the store itself, just behind the key's terminator. That address can
    // be odd, which the packed rvm_action allows for.
    if (cmp == 0) return reinterpret_cast<const rvm_action*>(entry + std::strlen(entry) + 1);
    if (cmp > 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return nullptr;
}

}  // extern "C"
