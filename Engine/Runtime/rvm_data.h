// Module data text: the one plain-text form in which a rule program keeps
// its linguistic data (literals, word sets, phone strings, tables), turned
// into the bytes of one of the program's stores and the named data symbols
// that point into it.
//
// Format, one item per line:
//   # a comment            (blank lines are ignored too)
//   symbol <name>          names the current end of the store
//   bytes <n> <n> ...      decimal bytes, 0..255
//   int16 <n> <n> ...      16-bit values, little-endian, -32768..65535
//   text <characters>      the rest of the line after one blank, then a NUL
// Characters are the module's own 8-bit coding; the text is taken as bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rvm {

struct DataSymbol {
  std::string name;
  std::size_t offset;
};

struct DataStore {
  std::vector<unsigned char> bytes;
  std::vector<DataSymbol> symbols;

  // Offset of a named symbol, or -1.
  long find(const char* name) const;
};

// Parses a module data text into out. False on the first bad line, with
// error naming its line number and what was wrong; out is then incomplete.
bool parse_data(const char* text, std::size_t length, DataStore* out, std::string* error);

}  // namespace rvm
