// One pronouncing dictionary of the US English program, loaded from its
// lexicon text (the "lexicon" header line, then "<key> <stress pattern>
// <phone> ..." lines sorted by key; lexicon/README.md).
//
// Loading copies the keys and the phones, as phone values, into one byte
// pool with a fixed-size index row per entry, so the text need not outlive
// the dictionary and a lookup is one binary search over the index. The
// text's order is checked, never sorted.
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
};

class Lexicon {
 public:
  // Parses a lexicon text. phone_names are the phone stream's name values
  // in value order (at most 255). On failure returns false with error set
  // to "<file>:<line>: <what>" and leaves the dictionary empty.
  bool load(const char* text, std::size_t length, const char* const* phone_names, int phone_name_count,
            std::string* error, const char* file = "lexicon");

  // The entry of key, or false.
  bool find(std::string_view key, LexiconEntry* out) const;

  const std::string& name() const { return name_; }
  int32_t number() const { return number_; }
  std::size_t size() const { return index_.size(); }
  // Bytes held by the loaded dictionary.
  std::size_t bytes() const;

 private:
  struct Row {
    uint32_t key;  // offset of the key in pool_; the phones follow it
    uint8_t key_length;
    uint8_t phone_count;
    int32_t stress_pattern;
  };
  LexiconEntry entry(const Row& row) const;

  std::string name_;
  int32_t number_ = 0;
  std::vector<uint8_t> pool_;
  std::vector<Row> index_;
};

}  // namespace enus61
