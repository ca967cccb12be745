// One pronouncing dictionary of the US English program, loaded from its
// lexicon text (the "lexicon" header line, then "<key> <stress pattern>
// <phone> ..." lines sorted by key; lexicon/README.md).
//
// Loading copies the keys and the phones, as phone values, into one byte
// pool with a fixed-size index row per entry, so the text need not outlive
// the dictionary and a lookup is one binary search over the index. The
// text's order is checked, never sorted. The build packs each text once
// into an image of that form, which the program uses in place: binding
// then parses no text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace enus61 {

struct LexiconEntry {
  std::string_view key;
  int32_t stress_pattern;  // 0: the entry sets none
  const uint8_t* phones;   // values of the phone stream's name field
  int phone_count;
  // The spelling ends in the -s ending and the phones in its sound: a
  // plural (or -s verb form) kept whole, whose morph says so, so that a
  // possessive after it adds nothing ("the dogs' bowls").
  bool s_ending = false;
};

class Lexicon {
 public:
  Lexicon() = default;
  Lexicon(Lexicon&&) = default;
  Lexicon& operator=(Lexicon&&) = default;
  // An attached dictionary points into its image, a loaded one into its
  // own pool: neither may be copied.
  Lexicon(const Lexicon&) = delete;
  Lexicon& operator=(const Lexicon&) = delete;

  // Parses a lexicon text. phone_names are the phone stream's name values
  // in value order (at most 255). On failure returns false with error set
  // to "<file>:<line>: <what>" and leaves the dictionary empty.
  bool load(const char* text, std::size_t length, const char* const* phone_names, int phone_name_count,
            std::string* error, const char* file = "lexicon");

  // The dictionary packed as an image: a fixed header, the index rows, the
  // key bytes and the phone values, ready to be used in place. The phone
  // names are those it was loaded with; the image records them, so that a
  // program whose phones changed refuses it.
  std::string image(const char* const* phone_names, int phone_name_count) const;
  // True when the bytes begin as an image does.
  static bool is_image(const char* data, std::size_t size);
  // Whether attach checks the order of the keys: always, or not for an
  // image the packer wrote, which attached it with the check before it was
  // embedded (the order walk compares every key with the one before it,
  // the largest part of binding a dictionary of 100,000 entries).
  enum class KeyOrder { check, checked_when_packed };
  // Uses an image in place (it must outlive the dictionary): its header
  // and every row are checked, and the key order as `order` says; nothing
  // is copied. False with error "<file>: <what>" for bytes that are no
  // image, are damaged, or were packed for other phone names than these;
  // the dictionary is then empty. Keys out of order make lookups miss,
  // never read outside the image.
  bool attach(const char* image, std::size_t size, const char* const* phone_names, int phone_name_count,
              std::string* error, const char* file = "lexicon", KeyOrder order = KeyOrder::check);
  // The image's own checksum over everything after its header: the
  // packer checks each image it writes; binding does not read every byte.
  static bool image_intact(const char* image, std::size_t size);

  // The entry of key, or false.
  bool find(std::string_view key, LexiconEntry* out) const;
  // The entry of row i (i < size()), in key order.
  LexiconEntry at(std::size_t i) const;

  const std::string& name() const { return name_; }
  int32_t number() const { return number_; }
  std::size_t size() const { return count_; }
  // Bytes held by the dictionary (an attached image is not counted).
  std::size_t bytes() const;

 private:
  struct Row {
    uint32_t key;     // offset of the key in the key bytes
    uint32_t phones;  // offset of the phones in the phone bytes
    uint8_t key_length;
    uint8_t phone_count;
    uint16_t flags;  // bit 0: LexiconEntry::s_ending
    int32_t stress_pattern;
  };
  static_assert(sizeof(Row) == 16);
  static uint64_t first_row_outside(const unsigned char* rows, uint64_t count, uint64_t key_bytes,
                                    uint64_t phone_bytes);
  Row row(std::size_t i) const;
  LexiconEntry entry(const Row& row) const;
  void clear();

  std::string name_;
  int32_t number_ = 0;
  // A loaded text's keys and phones, and its rows; empty when attached.
  std::vector<uint8_t> pool_;
  std::vector<Row> index_;
  // What lookups read: the pool and rows above, or an image's.
  const uint8_t* keys_ = nullptr;
  const uint8_t* phones_ = nullptr;
  const unsigned char* rows_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace enus61
