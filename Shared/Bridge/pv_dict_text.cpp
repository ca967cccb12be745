// Dictionary text: reading files, splitting them into entries, and the
// sorted tables the slots keep.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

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

int32_t pv_dict_split(char* text, std::size_t size, pv_dict_entry* entries) {
  int32_t count = 0;
  int32_t line = 0;
  std::size_t i = 0;
  while (i < size) {
    while (i < size && is_line_end(text[i])) ++i;
    if (i >= size) break;
    const std::size_t start = i;
    while (i < size && !is_line_end(text[i])) ++i;
    const std::size_t end = i;
    // The first byte of the line end (or the terminator) is passed over
    // here: it may be overwritten below.
    i = end + 1;
    ++line;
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
    if (entries != nullptr) {
      text[key_end] = '\0';
      text[value_end] = '\0';
      entries[count] = pv_dict_entry{text + key_begin, text + value_begin, line};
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

pv_dict_table_ptr pv_dict_table_load(const char* path, int32_t kind) {
  pv_file_text file;
  if (!pv_read_file(path, file)) return nullptr;
  if (std::strlen(file.data.get()) != file.size) return nullptr;  // a zero byte
  const int32_t n = pv_dict_split(file.data.get(), file.size, nullptr);
  if (n == 0) return nullptr;
  try {
    auto table = std::make_unique<pv_dict_table>();
    std::vector<pv_dict_entry> all(static_cast<std::size_t>(n));
    pv_dict_split(file.data.get(), file.size, all.data());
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
