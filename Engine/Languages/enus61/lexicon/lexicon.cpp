#include "Engine/Languages/enus61/lexicon/lexicon.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>

namespace enus61 {

namespace {

constexpr uint8_t kNoPhone = 0xFF;

// Phone names of one or two characters resolve through a table indexed by
// their two bytes; the few longer ones are searched.
class PhoneNames {
 public:
  PhoneNames(const char* const* names, int count) : table_(std::make_unique<std::array<uint8_t, 65536>>()) {
    table_->fill(kNoPhone);
    for (int v = 0; v < count && v < kNoPhone; ++v) {
      std::string_view name(names[v]);
      if (name.size() == 1 || name.size() == 2) {
        (*table_)[slot(name)] = static_cast<uint8_t>(v);
      } else if (!name.empty()) {
        longer_.emplace_back(name, static_cast<uint8_t>(v));
      }
    }
  }

  uint8_t value(std::string_view name) const {
    if (name.size() == 1 || name.size() == 2) return (*table_)[slot(name)];
    for (const auto& [n, v] : longer_)
      if (n == name) return v;
    return kNoPhone;
  }

 private:
  static std::size_t slot(std::string_view name) {
    auto c0 = static_cast<unsigned char>(name[0]);
    auto c1 = name.size() > 1 ? static_cast<unsigned char>(name[1]) : 0u;
    return (std::size_t{c0} << 8) | c1;
  }

  std::unique_ptr<std::array<uint8_t, 65536>> table_;
  std::vector<std::pair<std::string_view, uint8_t>> longer_;
};

// Splits a line into blank-separated fields, one at a time.
struct Fields {
  std::string_view rest;
  bool next(std::string_view* out) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty()) return false;
    std::size_t end = rest.find(' ');
    if (end == std::string_view::npos) end = rest.size();
    *out = rest.substr(0, end);
    rest.remove_prefix(end);
    return true;
  }
};

bool to_int(std::string_view s, int64_t* out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

// A stress pattern: digits 0 to 2, at most the 32-bit range.
bool stress_pattern(std::string_view s, int32_t* out) {
  int64_t value = 0;
  if (s.empty() || s.size() > 10) return false;
  for (char c : s) {
    if (c < '0' || c > '2') return false;
    value = value * 10 + (c - '0');
  }
  if (value > std::numeric_limits<int32_t>::max()) return false;
  *out = static_cast<int32_t>(value);
  return true;
}

std::string quoted(std::string_view s) {
  std::string q(1, '"');
  q.append(s.substr(0, 40));
  q.append(s.size() > 40 ? "...\"" : "\"");
  return q;
}

}  // namespace

bool Lexicon::load(const char* text, std::size_t length, const char* const* phone_names, int phone_name_count,
                   std::string* error, const char* file) {
  name_.clear();
  number_ = 0;
  pool_.clear();
  index_.clear();

  PhoneNames phones(phone_names, phone_name_count);
  std::string_view all(text, length);
  int line_number = 0;
  bool header = false;
  int64_t declared = 0;
  std::string_view previous;
  std::string message;

  while (!all.empty() && message.empty()) {
    std::size_t eol = all.find('\n');
    std::string_view line = all.substr(0, eol);
    all.remove_prefix(eol == std::string_view::npos ? all.size() : eol + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    Fields fields{line};
    std::string_view field;
    if (!header) {
      std::string_view f[6];
      int n = 0;
      while (n < 6 && fields.next(&f[n])) ++n;
      int64_t number = 0;
      if (n != 6 || fields.next(&field) || f[0] != "lexicon" || !to_int(f[2], &number) || !to_int(f[5], &declared) ||
          declared < 0 || number < 0 || number > std::numeric_limits<int32_t>::max()) {
        message = "expected \"lexicon <name> <number> inp phone <entries>\"";
      } else if (f[3] != "inp" || f[4] != "phone") {
        message = "keys are spelled on inp and pronounced on phone, not " + quoted(f[3]) + " and " + quoted(f[4]);
      } else {
        header = true;
        name_ = std::string(f[1]);
        number_ = static_cast<int32_t>(number);
        index_.reserve(static_cast<std::size_t>(std::min<int64_t>(declared, 1 << 22)));
        pool_.reserve(length);
      }
      continue;
    }

    std::string_view key, pattern;
    Row row{};
    if (!fields.next(&key)) {
      message = "a line of blanks";
    } else if (key.size() > 255) {
      message = "key " + quoted(key) + " is longer than 255 bytes";
    } else if (!previous.empty() && key <= previous) {
      message = (key == previous ? "duplicate key " : "key out of order: ") + quoted(key) +
                (key == previous ? "" : " after " + quoted(previous));
    } else if (!fields.next(&pattern) || !stress_pattern(pattern, &row.stress_pattern)) {
      message = "bad stress pattern " + quoted(pattern) + " of " + quoted(key);
    } else if (pool_.size() + key.size() > std::numeric_limits<uint32_t>::max()) {
      message = "dictionary too large";
    } else {
      row.key = static_cast<uint32_t>(pool_.size());
      row.key_length = static_cast<uint8_t>(key.size());
      pool_.insert(pool_.end(), key.begin(), key.end());
      int count = 0;
      while (message.empty() && fields.next(&field)) {
        uint8_t value = phones.value(field);
        if (value == kNoPhone) {
          message = "unknown phone " + quoted(field) + " in " + quoted(key);
        } else if (++count > 255) {
          message = "more than 255 phones in " + quoted(key);
        } else {
          pool_.push_back(value);
        }
      }
      if (message.empty() && count == 0) message = "no phones for " + quoted(key);
      row.phone_count = static_cast<uint8_t>(count);
      index_.push_back(row);
      previous = key;
    }
  }

  if (message.empty() && !header) {
    message = "no \"lexicon\" header";
    line_number = 0;
  } else if (message.empty() && static_cast<int64_t>(index_.size()) != declared) {
    message = "the header counts " + std::to_string(declared) + " entries, the file has " +
              std::to_string(index_.size());
    line_number = 0;
  }
  if (!message.empty()) {
    if (error) {
      *error = std::string(file ? file : "lexicon") + ":" + (line_number ? std::to_string(line_number) + ":" : "") +
               " " + message;
    }
    name_.clear();
    number_ = 0;
    pool_.clear();
    pool_.shrink_to_fit();
    index_.clear();
    index_.shrink_to_fit();
    return false;
  }
  pool_.shrink_to_fit();
  index_.shrink_to_fit();
  return true;
}

LexiconEntry Lexicon::entry(const Row& row) const {
  const auto* key = pool_.data() + row.key;
  return {std::string_view(reinterpret_cast<const char*>(key), row.key_length), row.stress_pattern,
          key + row.key_length, row.phone_count};
}

bool Lexicon::find(std::string_view key, LexiconEntry* out) const {
  auto it = std::lower_bound(index_.begin(), index_.end(), key, [this](const Row& row, std::string_view k) {
    return std::string_view(reinterpret_cast<const char*>(pool_.data() + row.key), row.key_length) < k;
  });
  if (it == index_.end()) return false;
  LexiconEntry e = entry(*it);
  if (e.key != key) return false;
  if (out) *out = e;
  return true;
}

std::size_t Lexicon::bytes() const {
  return sizeof(*this) + name_.capacity() + pool_.capacity() + index_.capacity() * sizeof(Row);
}

}  // namespace enus61
