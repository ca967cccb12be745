// Dictionary text: reading files, splitting them into entries, and the
// sorted tables the slots keep.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <string>

#include "pv_dict.h"

namespace pv_bridge {

bool pv_read_file(const char* path, pv_file_text& out) {
  out = pv_file_text{};
  if (path == nullptr || *path == '\0') return false;
  // The path comes from a caller: opened as given, never searched for.
  // O_NONBLOCK keeps a FIFO from blocking the open; only regular files
  // are read.
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
      static_cast<uint64_t>(st.st_size) > kDictMaxFile) {
    ::close(fd);
    return false;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  std::unique_ptr<char[]> data(new (std::nothrow) char[size + 1]);
  if (data == nullptr) {
    ::close(fd);
    return false;
  }
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, data.get() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // an error, or the file shrank under us
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (done != size) return false;
  data[size] = '\0';
  out.data = std::move(data);
  out.size = size;
  return true;
}

namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int32_t pv_dict_split(char* text, std::size_t size, pv_dict_entry* entries, pv_dict_skips* skips) {
  int32_t count = 0;
  int32_t position = 0;
  int32_t line = 1;
  std::size_t i = 0;
  // A byte order mark is no part of the first key.
  if (size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) i = 3;
  while (i < size) {
    // Each LF ends a line, and so does a CR that no LF follows.
    for (; i < size && is_line_end(text[i]); ++i) {
      if (text[i] == '\n' || i + 1 >= size || text[i + 1] != '\n') ++line;
    }
    if (i >= size) break;
    const std::size_t start = i;
    while (i < size && !is_line_end(text[i])) ++i;
    const std::size_t end = i;
    const int32_t number = line;
    ++position;
    // The first byte of the line end (or the terminator) is passed over
    // here: it may be overwritten below. It ends this line.
    if (i < size && (text[i] == '\n' || i + 1 >= size || text[i + 1] != '\n')) ++line;
    i = end + 1;
    const void* tab = std::memchr(text + start, '\t', end - start);
    if (tab == nullptr) continue;
    std::size_t key_begin = start;
    std::size_t key_end = static_cast<std::size_t>(static_cast<const char*>(tab) - text);
    std::size_t value_begin = key_end + 1;
    std::size_t value_end = end;
    while (key_begin < key_end && is_blank(text[key_begin])) ++key_begin;
    while (key_end > key_begin && is_blank(text[key_end - 1])) --key_end;
    while (value_begin < value_end && is_blank(text[value_begin])) ++value_begin;
    while (value_end > value_begin && is_blank(text[value_end - 1])) --value_end;
    if (key_begin == key_end || value_begin == value_end) continue;
    // A zero byte would cut the key or the value short where it is read.
    if (std::memchr(text + start, '\0', end - start) != nullptr) {
      if (skips != nullptr) skips->add(number, "it holds a zero byte");
      continue;
    }
    if (entries != nullptr) {
      text[key_end] = '\0';
      text[value_end] = '\0';
      entries[count] = pv_dict_entry{text + key_begin, text + value_begin, position, number};
    }
    ++count;
  }
  return count;
}

void pv_dict_fold(char* text) {
  for (; *text != '\0'; ++text) {
    *text = static_cast<char>(pv_fold_byte(static_cast<unsigned char>(*text)));
  }
}

namespace {

bool entry_less(const pv_dict_entry& a, const pv_dict_entry& b) {
  const int c = std::strcmp(a.key, b.key);
  return c < 0 || (c == 0 && a.line < b.line);
}

}  // namespace

namespace {

// The code point of the UTF-8 sequence at s (n bytes left) and its length;
// a length of 0 for a malformed one.
uint32_t utf8_next(const unsigned char* s, std::size_t n, std::size_t& length) {
  length = 0;
  const unsigned char b = s[0];
  std::size_t len = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (len == 0 || len > n) return 0;
  uint32_t cp = len == 1 ? b : b & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    if ((s[k] & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (s[k] & 0x3F);
  }
  static constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  length = len;
  return cp;
}

bool is_utf8(const char* text, std::size_t n) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  for (std::size_t i = 0, len = 0; i < n; i += len) {
    if (s[i] == 0) {
      len = 1;  // a zero byte is skipped with its line
      continue;
    }
    utf8_next(s + i, n - i, len);
    if (len == 0) return false;
  }
  return true;
}

bool has_high_byte(const char* text, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
  return false;
}

// A byte Windows-1252 leaves unassigned.
bool has_unassigned_byte(const char* text) {
  for (const auto* s = reinterpret_cast<const unsigned char*>(text); *s != 0; ++s)
    if (*s >= 0x80 && *s <= 0x9F && pv::text::cp1252_code_point(*s) == 0) return true;
  return false;
}

// Whether UTF-8 text has a Windows-1252 byte for each of its characters.
bool fits_cp1252(const char* text) {
  const std::size_t n = std::strlen(text);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  for (std::size_t i = 0, len = 0; i < n; i += len) {
    const uint32_t cp = utf8_next(s + i, n - i, len);
    if (len == 0 || pv::text::cp1252_byte(cp) < 0) return false;
  }
  return true;
}

// UTF-8 text that fits_cp1252 made Windows-1252 in place (never longer).
void to_cp1252(char* text) {
  const std::size_t n = std::strlen(text);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  std::size_t out = 0;
  for (std::size_t i = 0, len = 0; i < n; i += len)
    text[out++] = static_cast<char>(pv::text::cp1252_byte(utf8_next(s + i, n - i, len)));
  text[out] = '\0';
}

// Whether an entry of the file is UTF-8 to be made Windows-1252: all of a
// UTF-8 file's, and one that Windows-1252 cannot read but UTF-8 can.
bool utf8_entry(const pv_dict_entry& e, bool utf8_file) {
  const std::size_t k = std::strlen(e.key), v = std::strlen(e.value);
  if (!has_high_byte(e.key, k) && !has_high_byte(e.value, v)) return false;
  return utf8_file || ((has_unassigned_byte(e.key) || has_unassigned_byte(e.value)) && is_utf8(e.key, k) &&
                       is_utf8(e.value, v));
}

// An entry of a Windows-1252 voice's table made Windows-1252; why not,
// when it cannot be.
const char* to_cp1252_entry(pv_dict_entry& e, bool utf8_file) {
  if (!utf8_entry(e, utf8_file)) return nullptr;
  if (!fits_cp1252(e.key) || !fits_cp1252(e.value)) return "it holds a character Windows-1252 does not have";
  to_cp1252(e.key);
  to_cp1252(e.value);
  return nullptr;
}

// An entry of a UTF-8 voice's table made UTF-8: one that is not UTF-8, in
// a file without a byte order mark, is Windows-1252, as the front ends
// once wrote every volume; its new text is kept in converted.
const char* to_utf8_entry(pv_dict_entry& e, bool bom, std::deque<std::string>& converted) {
  if (is_utf8(e.key, std::strlen(e.key)) && is_utf8(e.value, std::strlen(e.value))) return nullptr;
  if (bom) return "it is not UTF-8 text";
  if (has_unassigned_byte(e.key) || has_unassigned_byte(e.value)) return "it is neither Windows-1252 nor UTF-8 text";
  e.key = converted.emplace_back(utf8_of_cp1252(e.key)).data();
  e.value = converted.emplace_back(utf8_of_cp1252(e.value)).data();
  return nullptr;
}

void note_skips(const char* path, const pv_dict_skips& s, int32_t taken) {
  if (s.lines == 0) return;
  const std::string shown = pv_shown_path(path);
  std::string more;
  if (s.lines > 1) more = ", and " + std::to_string(s.lines - 1) + (s.lines == 2 ? " more line" : " more lines");
  std::fprintf(stderr, "parlandor: dictionary %s: line %d skipped (%s)%s; %d %s taken\n", shown.c_str(),
               static_cast<int>(s.first_line), s.first_reason, more.c_str(), static_cast<int>(taken),
               taken == 1 ? "entry" : "entries");
}

}  // namespace

std::string pv_shown_path(const char* path) {
  std::string shown = path != nullptr ? path : "";
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return shown;
}

pv_dict_table_ptr pv_dict_table_load(const char* path, int32_t kind, int32_t dialect, bool note) {
  pv_file_text file;
  if (!pv_read_file(path, file)) return nullptr;
  try {
    auto table = std::make_unique<pv_dict_table>();
    const int32_t n = pv_dict_split(file.data.get(), file.size, nullptr, &table->skipped);
    if (n == 0) {
      if (note) note_skips(path, table->skipped, 0);
      return nullptr;
    }
    const bool bom = file.size >= 3 && std::memcmp(file.data.get(), "\xEF\xBB\xBF", 3) == 0;
    const bool utf8_file = bom || (has_high_byte(file.data.get(), file.size) && is_utf8(file.data.get(), file.size));
    std::vector<pv_dict_entry> all(static_cast<std::size_t>(n));
    pv_dict_split(file.data.get(), file.size, all.data());
    // The entries in the encoding of the text a voice of this language is
    // given, so that the keys can match it.
    const bool utf8_voice = keeps_utf8(dialect);
    std::size_t kept = 0;
    for (auto& e : all) {
      const char* why = utf8_voice ? to_utf8_entry(e, bom, table->converted) : to_cp1252_entry(e, utf8_file);
      if (why != nullptr) {
        table->skipped.add(e.file_line, why);
        continue;
      }
      all[kept++] = e;
    }
    all.resize(kept);
    if (kind != kDictExact) {
      for (auto& e : all) pv_dict_fold(e.key);
    }
    std::sort(all.begin(), all.end(), entry_less);
    // Of each run of equal keys the last line's entry is kept; a main
    // table keeps only the keys that occur more than once.
    for (std::size_t i = 0; i < all.size();) {
      std::size_t j = i + 1;
      while (j < all.size() && std::strcmp(all[j].key, all[i].key) == 0) ++j;
      if (kind != kDictMain || j - i > 1) table->entries.push_back(all[j - 1]);
      i = j;
    }
    table->entries.shrink_to_fit();
    table->text = std::move(file.data);
    if (note) note_skips(path, table->skipped, table->count());
    return table;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

const char* pv_dict_table_find(const pv_dict_table* table, const char* key) {
  if (table == nullptr || key == nullptr) return nullptr;
  const auto& e = table->entries;
  auto it = std::lower_bound(
      e.begin(), e.end(), key,
      [](const pv_dict_entry& entry, const char* k) { return std::strcmp(entry.key, k) < 0; });
  if (it == e.end() || std::strcmp(it->key, key) != 0) return nullptr;
  return it->value;
}

}  // namespace pv_bridge

extern "C" int32_t pv_dict_count_entries(const char* path) {
  using namespace pv_bridge;
  pv_file_text file;
  if (!pv_read_file(path, file)) return -1;
  if (std::strlen(file.data.get()) != file.size) return 0;
  return pv_dict_split(file.data.get(), file.size, nullptr);
}
