/*
 * Holds a pronouncing dictionary as sorted fixed-size rows that point into key bytes and phone
 * values, and looks words up by binary search. The data comes either from text, which load parses
 * into buffers owned by the object, or from a packed image, which attach checks and then reads in
 * place. Both ways end by setting the same base pointers and row count, so lookup and packing need
 * not know which one ran. Strictly ascending keys are what the search rests on. A failed load or
 * attach leaves the lexicon empty, whatever it held before.
 */
#include "Engine/Languages/enus61/lexicon/lexicon.h"

#include "Engine/Runtime/program/rvm_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace enus61 {

namespace {

// Marks a name that has no value. Real values therefore stop at 254, and the constructor below
// ignores names from index 255 on.
constexpr uint8_t kNoPhone = 0xFF;

// Phone names of one or two characters resolve through a table indexed by
// their two bytes; the few longer ones are searched.
class PhoneNames {
 public:
  // The table takes 64 KB, so it lives on the heap rather than in the stack frame of load.
  PhoneNames(const char* const* names, int count) : table_(std::make_unique<std::array<uint8_t, 65536>>()) {
    table_->fill(kNoPhone);
    for (int v = 0; v < count && v < kNoPhone; ++v) {
      std::string_view name(names[v]);
      if (name.size() == 1 || name.size() == 2) {
        (*table_)[slot(name)] = static_cast<uint8_t>(v);
      } else if (!name.empty()) {
        // Only a view is kept, so the caller's name strings must outlive this object.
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
  // The first byte is the high half of the index: "a" gives 0x6100 and "ab" gives 0x6162. A
  // one-byte name has 0 in the low half, which no two-byte C string can have, so the two kinds
  // don't collide.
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
  // Returns views into the line, without copying. Runs of blanks count as one separator, but a tab
  // is part of a field. At the end of the line it returns false and leaves the output untouched.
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

// The whole field must be a number that fits: "12x" fails because parsing stops before its end,
// and an empty field fails at once.
bool to_int(std::string_view s, int64_t* out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

// A stress pattern: digits 0 to 2, at most the 32-bit range.
bool stress_pattern(std::string_view s, int32_t* out) {
  int64_t value = 0;
  // Ten digits can't overflow the 64-bit sum, yet they can exceed 32 bits: 2111111111 fits while
  // 2222222222 doesn't, hence the second check after the loop. Leading zeros are lost, so "01" and
  // "1" give the same value.
  if (s.empty() || s.size() > 10) return false;
  for (char c : s) {
    if (c < '0' || c > '2') return false;
    value = value * 10 + (c - '0');
  }
  if (value > std::numeric_limits<int32_t>::max()) return false;
  *out = static_cast<int32_t>(value);
  return true;
}

// The mark after the stress pattern of an entry that ends in the -s
// ending ("1s"): cut off, and recorded in the row's flags.
constexpr uint16_t kSEnding = 1;
// Shortens the caller's view in place and returns it, so "1s" becomes "1" with the flag set. A
// lone "s" becomes empty, which stress_pattern then refuses.
std::string_view s_ending(std::string_view* pattern, uint16_t* flags) {
  if (!pattern->empty() && pattern->back() == 's') {
    *flags |= kSEnding;
    pattern->remove_suffix(1);
  }
  return *pattern;
}

std::string quoted(std::string_view s) {
  std::string q(1, '"');
  q.append(s.substr(0, 40));
  q.append(s.size() > 40 ? "...\"" : "\"");
  return q;
}

}  // namespace

// Reads one header line, then one entry per line: key, stress pattern, phones. The key bytes and
// phone values of each entry go into one pool, one after the other, and its row records where they
// begin.
bool Lexicon::load(const char* text, std::size_t length, const char* const* phone_names, int phone_name_count,
                   std::string* error, const char* file) {
  clear();

  PhoneNames phones(phone_names, phone_name_count);
  std::string_view all(text, length);
  int line_number = 0;
  bool header = false;
  int64_t declared = 0;
  std::string_view previous;
  std::string message;

  // A non-empty message is the error state: it ends the loop at the first bad line, with
  // line_number still naming that line.
  while (!all.empty() && message.empty()) {
    std::size_t eol = all.find('\n');
    std::string_view line = all.substr(0, eol);
    // A last line without a newline takes all that is left, which ends the loop.
    all.remove_prefix(eol == std::string_view::npos ? all.size() : eol + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped lines are still counted, so the numbers in messages match the text. A line that
    // begins with # is never an entry, even if a key was meant.
    if (line.empty() || line.front() == '#') continue;

    Fields fields{line};
    std::string_view field;
    if (!header) {
      std::string_view f[6];
      int n = 0;
      while (n < 6 && fields.next(&f[n])) ++n;
      int64_t number = 0;
      // Exactly six fields are required; the extra call to next catches a seventh.
      if (n != 6 || fields.next(&field) || f[0] != "lexicon" || !to_int(f[2], &number) || !to_int(f[5], &declared) ||
          declared < 0 || number < 0 || number > std::numeric_limits<int32_t>::max()) {
        message = "expected \"lexicon <name> <number> inp phone <entries>\"";
      } else if (f[3] != "inp" || f[4] != "phone") {
        message = "keys are spelled on inp and pronounced on phone, not " + quoted(f[3]) + " and " + quoted(f[4]);
      } else {
        header = true;
        name_ = std::string(f[1]);
        number_ = static_cast<int32_t>(number);
        // The declared count is not yet verified, so the reservation is capped at 4194304 rows. A
        // larger dictionary still loads, and the vector grows as needed.
        index_.reserve(static_cast<std::size_t>(std::min<int64_t>(declared, 1 << 22)));
        // Each key byte and each phone uses up at least one byte of text, so the pool can't
        // outgrow this.
        pool_.reserve(length);
      }
      continue;
    }

    std::string_view key, pattern;
    Row row{};
    if (!fields.next(&key)) {
      message = "a line of blanks";
    } else if (key.size() > 255) {
      // The row keeps the key length in one byte.
      message = "key " + quoted(key) + " is longer than 255 bytes";
    } else if (!previous.empty() && key <= previous) {
      message = (key == previous ? "duplicate key " : "key out of order: ") + quoted(key) +
                (key == previous ? "" : " after " + quoted(previous));
    } else if (!fields.next(&pattern) || !stress_pattern(s_ending(&pattern, &row.flags), &row.stress_pattern)) {
      message = "bad stress pattern " + quoted(pattern) + " of " + quoted(key);
    } else if (pool_.size() + key.size() > std::numeric_limits<uint32_t>::max()) {
      message = "dictionary too large";
    } else {
      row.key = static_cast<uint32_t>(pool_.size());
      row.key_length = static_cast<uint8_t>(key.size());
      pool_.insert(pool_.end(), key.begin(), key.end());
      row.phones = static_cast<uint32_t>(pool_.size());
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
      // The row is added even when a phone was refused. That does no harm, since the error branch
      // after the loop clears everything.
      row.phone_count = static_cast<uint8_t>(count);
      index_.push_back(row);
      previous = key;
    }
  }

  if (message.empty() && !header) {
    message = "no \"lexicon\" header";
    // Zero leaves the line number out of the message, as the fault belongs to no single line.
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
    clear();
    return false;
  }
  pool_.shrink_to_fit();
  index_.shrink_to_fit();
  // The pointers are taken only now, because filling or shrinking the vectors may move their
  // storage. Here both bases are the same pool; in an image they are two separate sections.
  keys_ = phones_ = pool_.data();
  rows_ = reinterpret_cast<const unsigned char*>(index_.data());
  count_ = index_.size();
  return true;
}

// Drops the pointers into an attached image without freeing it, since the lexicon never owns one.
void Lexicon::clear() {
  name_.clear();
  number_ = 0;
  pool_ = {};
  index_ = {};
  keys_ = phones_ = nullptr;
  rows_ = nullptr;
  count_ = 0;
}

// ---------------------------------------------------------------------------
// Images.
//
//   0  "PVLEXB1" and a 0        32  hash of the phone names it was packed for
//   8  image size               40  checksum of the bytes from 48 on
//  12  entry count              48  the name, 0-padded to a multiple of 8
//  16  dictionary number            the rows (16 bytes each, key order)
//  20  name length                  the key bytes
//  24  key bytes                    the phone values
//  28  phone bytes
// Numbers are the host's 32- and 64-bit integers (an image is built and
// used on one machine).

namespace {

constexpr char kMagic[8] = {'P', 'V', 'L', 'E', 'X', 'B', '1', '\0'};
constexpr std::size_t kHeader = 48;

// Chains the count and then each name with its closing 0, so the result depends on the order of
// the names and on where each one ends: "a", "bc" is not hashed as "ab", "c".
uint64_t phone_names_hash(const char* const* names, int count) {
  uint64_t h = rvm::image_checksum(&count, sizeof count);
  for (int v = 0; v < count; ++v) h = rvm::image_checksum(names[v], std::strlen(names[v]) + 1, h);
  return h;
}

// Copies the bytes because a value in an image need not be aligned for its type. The caller must
// know that the bytes are there.
template <class T>
T read_at(const char* image, std::size_t at) {
  T value;
  std::memcpy(&value, image + at, sizeof value);
  return value;
}

template <class T>
void write_at(std::string* image, std::size_t at, T value) {
  std::memcpy(image->data() + at, &value, sizeof value);
}

// Rounds up to a multiple of 8: 5 gives 8, 8 stays 8, and 0 stays 0.
std::size_t padded(std::size_t n) { return (n + 7) & ~std::size_t{7}; }

}  // namespace

// Packs a loaded or an attached lexicon alike, since it reads through row and the base pointers.
// The first pass adds up the sizes, the second copies.
std::string Lexicon::image(const char* const* phone_names, int phone_name_count) const {
  std::size_t key_bytes = 0, phone_bytes = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const Row r = row(i);
    key_bytes += r.key_length;
    phone_bytes += r.phone_count;
  }
  // With a name of 5 bytes and two rows, the rows start at 56 and the keys at 88.
  const std::size_t rows_at = kHeader + padded(name_.size());
  const std::size_t keys_at = rows_at + count_ * sizeof(Row);
  const std::size_t phones_at = keys_at + key_bytes;
  std::string out(phones_at + phone_bytes, '\0');
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  write_at<uint32_t>(&out, 8, static_cast<uint32_t>(out.size()));
  write_at<uint32_t>(&out, 12, static_cast<uint32_t>(count_));
  write_at<int32_t>(&out, 16, number_);
  write_at<uint32_t>(&out, 20, static_cast<uint32_t>(name_.size()));
  write_at<uint32_t>(&out, 24, static_cast<uint32_t>(key_bytes));
  write_at<uint32_t>(&out, 28, static_cast<uint32_t>(phone_bytes));
  write_at<uint64_t>(&out, 32, phone_names_hash(phone_names, phone_name_count));
  std::memcpy(out.data() + kHeader, name_.data(), name_.size());
  std::size_t key_at = 0, phone_at = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    Row r = row(i);
    std::memcpy(out.data() + keys_at + key_at, keys_ + r.key, r.key_length);
    std::memcpy(out.data() + phones_at + phone_at, phones_ + r.phones, r.phone_count);
    // Offsets are rewritten to count from the start of their own section. After a first entry with
    // a 3-byte key and 2 phones, the second key lies at 5 in the pool but at 3 in the image, and
    // its phones start at 2.
    r.key = static_cast<uint32_t>(key_at);
    r.phones = static_cast<uint32_t>(phone_at);
    key_at += r.key_length;
    phone_at += r.phone_count;
    std::memcpy(out.data() + rows_at + i * sizeof(Row), &r, sizeof r);
  }
  // Comes last because it covers the name, rows, keys and phones written above.
  write_at<uint64_t>(&out, 40, rvm::image_checksum(out.data() + kHeader, out.size() - kHeader));
  return out;
}

// Looks at the first eight bytes only, so a true result doesn't promise a full header; callers
// test for that themselves.
bool Lexicon::is_image(const char* data, std::size_t size) {
  return size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

// Reads every byte after the header. The attach method doesn't compare this checksum; it checks
// sizes, offsets, phone values and, on request, key order.
bool Lexicon::image_intact(const char* image, std::size_t size) {
  return is_image(image, size) && size >= kHeader &&
         read_at<uint64_t>(image, 40) == rvm::image_checksum(image + kHeader, size - kHeader);
}

// The first of count rows with an empty key or phones, or whose key or
// phones reach past their bytes; count when every row lies within. Every
// row of a lexicon of a hundred thousand is checked each time a program is
// bound, so four rows are checked at a time where the machine allows.
uint64_t Lexicon::first_row_outside(const unsigned char* rows, uint64_t count, uint64_t key_bytes,
                                    uint64_t phone_bytes) {
  auto outside = [&](uint64_t i) {
    Row r;
    std::memcpy(&r, rows + i * sizeof(Row), sizeof r);
    // The sums are made in 64 bits, so an offset near the 32-bit limit can't wrap round to a small
    // one.
    return r.key_length == 0 || r.phone_count == 0 || r.key + uint64_t{r.key_length} > key_bytes ||
           r.phones + uint64_t{r.phone_count} > phone_bytes;
  };
  uint64_t i = 0;
#if defined(__SSE2__)
  // The sizes come from 32-bit header fields; unsigned comparisons are
  // signed ones with the top bit flipped, and a sum that wrapped is
  // smaller than what it added to.
  if (key_bytes <= 0xFFFFFFFFu && phone_bytes <= 0xFFFFFFFFu) {
    const __m128i top_bit = _mm_set1_epi32(std::numeric_limits<int32_t>::min());
    const __m128i key_end = _mm_xor_si128(_mm_set1_epi32(static_cast<int32_t>(key_bytes)), top_bit);
    const __m128i phone_end = _mm_xor_si128(_mm_set1_epi32(static_cast<int32_t>(phone_bytes)), top_bit);
    const __m128i low_byte = _mm_set1_epi32(0xFF);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
      const auto* at = reinterpret_cast<const __m128i*>(rows + i * sizeof(Row));
      const __m128i a = _mm_loadu_si128(at), b = _mm_loadu_si128(at + 1);
      const __m128i c = _mm_loadu_si128(at + 2), d = _mm_loadu_si128(at + 3);
      // The four rows' fields side by side: keys, phones, lengths.
      const __m128i ab_low = _mm_unpacklo_epi32(a, b), cd_low = _mm_unpacklo_epi32(c, d);
      // The third 32-bit word of a row holds the key length in its low byte, the phone count in
      // the next and the flags above: 0x00010305 is 5 key bytes, 3 phones, flag 1. This depends on
      // the layout of Row, so the two must change together.
      const __m128i lengths = _mm_unpacklo_epi64(_mm_unpackhi_epi32(a, b), _mm_unpackhi_epi32(c, d));
      const __m128i key = _mm_unpacklo_epi64(ab_low, cd_low);
      const __m128i phones = _mm_unpackhi_epi64(ab_low, cd_low);
      const __m128i key_length = _mm_and_si128(lengths, low_byte);
      const __m128i phone_count = _mm_and_si128(_mm_srli_epi32(lengths, 8), low_byte);
      const __m128i key_stop = _mm_xor_si128(_mm_add_epi32(key, key_length), top_bit);
      const __m128i phone_stop = _mm_xor_si128(_mm_add_epi32(phones, phone_count), top_bit);
      __m128i bad = _mm_or_si128(_mm_cmpeq_epi32(key_length, zero), _mm_cmpeq_epi32(phone_count, zero));
      bad = _mm_or_si128(bad, _mm_or_si128(_mm_cmpgt_epi32(key_stop, key_end), _mm_cmpgt_epi32(phone_stop, phone_end)));
      // Catches the wrapped sum: an offset of 0xFFFFFFFE plus a length of 5 gives 3, which would
      // pass the end test but is below the offset.
      bad = _mm_or_si128(bad, _mm_cmpgt_epi32(_mm_xor_si128(key, top_bit), key_stop));
      bad = _mm_or_si128(bad, _mm_cmpgt_epi32(_mm_xor_si128(phones, top_bit), phone_stop));
      if (_mm_movemask_epi8(bad) != 0) break;  // the rows one by one from here say which
    }
  }
#endif
  // Also takes the last one to three rows when the count is no multiple of four, and all rows
  // where the block above is not compiled or not entered.
  for (; i < count; ++i)
    if (outside(i)) return i;
  return count;
}

// Nothing but the name and number is copied, so the image must stay in place and unchanged for as
// long as the lexicon uses it. The pointers are set only after every check has passed.
bool Lexicon::attach(const char* image, std::size_t size, const char* const* phone_names, int phone_name_count,
                     std::string* error, const char* file, KeyOrder order) {
  clear();
  auto fail = [&](const std::string& what) {
    if (error) *error = std::string(file ? file : "lexicon") + ": " + what;
    clear();
    return false;
  };
  if (!is_image(image, size) || size < kHeader) return fail("not a packed lexicon");
  // The 32-bit fields are widened first, so that the section offsets computed from them can't
  // wrap.
  const uint64_t count = read_at<uint32_t>(image, 12);
  const uint64_t name_length = read_at<uint32_t>(image, 20);
  const uint64_t key_bytes = read_at<uint32_t>(image, 24);
  const uint64_t phone_bytes = read_at<uint32_t>(image, 28);
  const uint64_t rows_at = kHeader + padded(name_length);
  const uint64_t keys_at = rows_at + count * sizeof(Row);
  const uint64_t phones_at = keys_at + key_bytes;
  // The sections must fill the image exactly. The loops below rely on this to stay within its
  // bytes.
  if (read_at<uint32_t>(image, 8) != size || name_length > 255 || phones_at + phone_bytes != size)
    return fail("the packed lexicon is damaged: its sizes do not add up to its " + std::to_string(size) + " bytes");
  // Phones are stored as indexes into the name list, so with another list the same values would
  // stand for other phones.
  if (read_at<uint64_t>(image, 32) != phone_names_hash(phone_names, phone_name_count))
    return fail("the packed lexicon was made for other phones than the program's; build the program again to pack it anew");
  const auto* keys = reinterpret_cast<const uint8_t*>(image + keys_at);
  const auto* phones = reinterpret_cast<const uint8_t*>(image + phones_at);
  // Every row within the bytes, so that a lookup reads nothing outside the
  // image, and the keys in order, so that its binary search holds.
  const auto* rows = reinterpret_cast<const unsigned char*>(image + rows_at);
  if (const uint64_t bad = first_row_outside(rows, count, key_bytes, phone_bytes); bad < count)
    return fail("the packed lexicon is damaged: row " + std::to_string(bad) + " points outside it");
  std::string_view previous;
  // The order is tested in the loop condition: without KeyOrder::check no key is read here, and
  // the caller answers for the order. Equal neighbours are refused too.
  for (uint64_t i = 0; order == KeyOrder::check && i < count; ++i) {
    Row r;
    std::memcpy(&r, rows + i * sizeof(Row), sizeof r);
    const std::string_view key(reinterpret_cast<const char*>(keys + r.key), r.key_length);
    if (i > 0 && key <= previous)
      return fail("the packed lexicon is damaged: row " + std::to_string(i) + " is out of key order");
    previous = key;
  }
  // Only the largest phone value matters, since if it is in range all are. For 35 phones, two
  // steps of sixteen take 32 and the plain loop takes the other 3.
  uint8_t highest = 0;
  uint64_t i = 0;
#if defined(__SSE2__)
  // Sixteen phone values at a time.
  __m128i top = _mm_setzero_si128();
  for (; i + 16 <= phone_bytes; i += 16)
    top = _mm_max_epu8(top, _mm_loadu_si128(reinterpret_cast<const __m128i*>(phones + i)));
  alignas(16) uint8_t lanes[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), top);
  for (const uint8_t v : lanes) highest = std::max(highest, v);
#endif
  for (; i < phone_bytes; ++i) highest = std::max(highest, phones[i]);
  // With 40 names the values 0 to 39 pass. The test for zero bytes lets an empty lexicon attach
  // even when there are no names.
  if (phone_bytes > 0 && highest >= phone_name_count)
    return fail("the packed lexicon is damaged: a phone value beyond the program's phones");
  name_.assign(image + kHeader, name_length);
  number_ = read_at<int32_t>(image, 16);
  keys_ = keys;
  phones_ = phones;
  rows_ = reinterpret_cast<const unsigned char*>(image + rows_at);
  count_ = count;
  return true;
}

Lexicon::Row Lexicon::row(std::size_t i) const {
  Row r;
  std::memcpy(&r, rows_ + i * sizeof(Row), sizeof r);
  return r;
}

// The entry points into the pool or the image and owns nothing, so it must not be used after the
// lexicon is cleared or loaded again, or the image is gone.
LexiconEntry Lexicon::entry(const Row& row) const {
  return {std::string_view(reinterpret_cast<const char*>(keys_ + row.key), row.key_length), row.stress_pattern,
          phones_ + row.phones, row.phone_count, (row.flags & kSEnding) != 0};
}

// The index is not checked; it must be below the number of entries.
LexiconEntry Lexicon::at(std::size_t i) const { return entry(row(i)); }

// Narrows to the first key not below the one sought, then tests it for equality. Among "an", "at",
// "be", a search for "at" tries row 1, sets high to 1, tries row 0, sets low to 1 and stops on the
// match.
bool Lexicon::find(std::string_view key, LexiconEntry* out) const {
  std::size_t low = 0, high = count_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const Row r = row(middle);
    if (std::string_view(reinterpret_cast<const char*>(keys_ + r.key), r.key_length) < key)
      low = middle + 1;
    else
      high = middle;
  }
  // Every key is smaller, or the lexicon is empty; either way there is no row to read.
  if (low == count_) return false;
  const LexiconEntry e = at(low);
  if (e.key != key) return false;
  if (out) *out = e;
  return true;
}

// Counts reserved capacity rather than bytes in use. An attached image is not included, as its
// memory belongs to the caller.
std::size_t Lexicon::bytes() const {
  return sizeof(*this) + name_.capacity() + pool_.capacity() + index_.capacity() * sizeof(Row);
}

}  // namespace enus61
