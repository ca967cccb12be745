// Module data text: the one plain-text form in which a rule program keeps
// its linguistic data (literals, stream lists, word sets, action
// dictionaries), turned into the bytes of one of the program's stores and
// the named data symbols and numbers that rules reach by name.
//
// Format, one item per line:
//   # a comment            (blank lines are ignored too)
//   symbol <name>          names the current end of the store
//   bytes <n> <n> ...      decimal bytes, 0..255
//   int16 <n> <n> ...      16-bit values, little-endian, -32768..65535
//   text <characters>      the rest of the line after one blank, then a NUL
//   literal <name> <stream> <value> ...
//                          a literal: value names of the stream's name field
//                          (phones "Aa c@ n", morph names ...), one byte each
//   literal16 <name> <stream> <value> ...
//                          the same with two bytes per value
//   letters <name> <stream> <characters>
//                          a literal of a single-letter stream: every
//                          character of the rest of the line is a value name
//   family <prefix> <first> <stream> <value> ...
//                          one-value literals prefix<first>, prefix<first+1>, ...
//   streams <name> <stream> ...
//                          a stream list: one byte per stream number
//   set <name> <number> <stream> <member> ...
//                          a word set: each member spelled in letters of a
//                          single-letter stream ("\s" a blank, for members
//                          of several words); sorted (unsigned bytes),
//                          checked for duplicates and stored one after the
//                          other, each zero-terminated, as the set search
//                          reads them
//   renumber <file> <first> <last> <shift>
//                          the sets numbered first..last of the data file
//                          named so (as it is embedded) and read after this
//                          line take their number plus shift: a program
//                          reading another program's file numbers its
//                          sets its own way
//   replace <literal> <stream> <value> ...
//                          the literal of that name read after this line
//                          (in a file of another program's, most often)
//                          has these values instead of its own; letters
//                          of that name take the stream and, joined by
//                          one blank, the characters it gives
//   amend <set> add|drop <member> ...
//                          the set of that name read after this line
//                          (in a file of another program's, most often)
//                          has these members too, or has them not: a
//                          member to drop that the set lacks is an error
//   actions <name> <number> <stream>
//   entry <key> <action> [<left> <right>]
//                          an action dictionary and its entries (keys in
//                          letters; moves default to 255, none); the
//                          action names are numbered 0, 1, ... in order of
//                          first use, and rules name them as
//                          "<dictionary>:<action>"
//   table <name> <column> ... [<column>...]
//   row <role> <cell> ...
//                          a value table and its rows: each row a role
//                          (the name a rule reads it by) and one cell per
//                          column; a last column written with "..." takes
//                          the rest of the row, a list of numbers of any
//                          length. A cell is a number -32767..32767, "-"
//                          (none), or an operation on what the row
//                          applies to: add(<n>), add_if_positive(<n>),
//                          add_if_at_least(<bound>,<n>). Roles and columns
//                          are single words, each once per table; rules
//                          name the rows and columns they read, and
//                          binding refuses a table, row or column that no
//                          rule reads
//   + <more> ...           continues the list of the item above
// Literals, lists, sets, dictionaries and actions carry their file and
// line; binding refuses any that no rule body uses. Raw symbols name store
// positions that native code may read, and are not checked.
// Characters are the module's own 8-bit coding; the text is taken as bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace rvm {

// The names of symbols and numbers are kept by their store (see
// DataStore::names), zero-terminated: the manifest hands them on as C
// strings.
struct DataSymbol {
  std::string_view name;
  std::size_t offset;
  int32_t count = 0;        // values of a literal, streams of a list
  std::string_view stream;  // literals: the stream of their values
  int line = 0;        // 0 for raw symbols
  int file = -1;       // in DataStore::files; -1 when parsed without a name
};

struct DataNumber {
  NeedKind kind;  // Set, Dictionary or Action
  std::string_view name;
  int32_t number;
  int line;
  int file = -1;  // in DataStore::files; -1 when parsed without a name
};

// A word set or action dictionary: its entries in the store.
struct DataTable {
  std::string name;
  int32_t number;
  int32_t stream;
  int32_t count;  // members or entries
  int32_t width;  // bytes per token of a key (1: byte values)
  std::size_t offset;
  std::size_t size;  // bytes of the entries
  int line;
};

// A value table as the data text gives it.
struct DataValueTable {
  struct Row {
    std::string role;
    std::vector<TableCell> cells;  // one per fixed column, then the list
    int line;
  };
  std::string name;
  std::vector<std::string> columns;  // a list column without its "..."
  bool ends_in_list = false;
  std::vector<Row> rows;
  std::string file;  // the data text that declares it
  int line = 0;
};

// The renumber items read so far (see the format above).
struct SetRenumbering {
  std::string file;
  long first = 0, last = 0, shift = 0;
};

// The replace items read so far (see the format above): the literal's
// stream and values.
struct LiteralReplacement {
  std::string name;
  std::vector<std::string> values;
};

// The amend items read so far (see the format above).
struct SetAmendment {
  std::string set;
  bool add = false;
  std::vector<std::string> members;
};

struct DataStore {
  DataStore() = default;
  // Moved, never copied: the symbols' and numbers' names point into the
  // store's own name room, which a move keeps where it is and a copy would
  // not.
  DataStore(DataStore&&) = default;
  DataStore& operator=(DataStore&&) = default;
  DataStore(const DataStore&) = delete;
  DataStore& operator=(const DataStore&) = delete;

  std::string file;
  // Every named file parsed into the store, in order: a program reads
  // several into one store, and a symbol or number names its own file in
  // what binding reports. A deque, so the names stay where they are as
  // more files come.
  std::deque<std::string> files;
  std::vector<unsigned char> bytes;
  // A store read in place from an image that outlives it (a program's
  // embedded one) keeps its bytes there instead of copying them into
  // bytes: every process would copy, and keep, half a megabyte it only
  // reads once, when binding copies the store into the arena.
  const unsigned char* bytes_in_image = nullptr;
  std::size_t bytes_in_image_size = 0;

  // The store's bytes, wherever they are.
  const unsigned char* byte_data() const { return bytes_in_image != nullptr ? bytes_in_image : bytes.data(); }
  std::size_t byte_size() const { return bytes_in_image != nullptr ? bytes_in_image_size : bytes.size(); }
  std::vector<DataSymbol> symbols;
  std::vector<DataNumber> numbers;
  std::vector<DataTable> sets;
  std::vector<DataTable> dictionaries;
  std::vector<DataValueTable> value_tables;
  std::vector<SetRenumbering> renumberings;
  std::vector<SetAmendment> amendments;
  std::vector<LiteralReplacement> replacements;
  // Position in symbols of each name, kept by the parser as it adds them:
  // a program's data files hold thousands of symbols, and each new one is
  // checked against all before it. A store read from its image has none.
  std::unordered_map<std::string, std::size_t> symbol_index;
  // The names of the symbols and numbers, each zero-terminated. A store
  // read from an image keeps them one after the other in one block made
  // once, with room for all (a string each would be ten thousand
  // allocations at every binding); a parsed one keeps a string each, in a
  // deque, so that they stay where they are as more come.
  std::vector<char> name_block;
  std::deque<std::string> name_strings;
  std::string_view keep_name(std::string_view name) {
    const std::string& kept = name_strings.emplace_back(name);
    return {kept.data(), kept.size()};
  }

  // Offset of a named symbol, or -1.
  long find(const char* name) const;
};

// Parses a module data text into out. Letters and phones are resolved
// against the program's streams (their field 0); data that names them
// needs them. False on the first bad item, with error naming the file (or
// "line") and line number and what was wrong; out is then incomplete.
bool parse_data(const char* text, std::size_t length, DataStore* out, std::string* error,
                const StreamDecl* streams = nullptr, int stream_count = 0, const char* file = nullptr);

// A parsed store as an image the build writes once and binding reads back
// instead of parsing the data texts again. The image records the streams
// it was parsed against (their names, fields and value names); read against
// others it is refused as stale. Reading checks every count and offset
// against the image, so damaged bytes are refused, never read past; the
// checksum of the whole is for the builder, which checks each image it
// writes (binding does not read every byte twice).
std::string data_image(const DataStore& store, const StreamDecl* streams, int stream_count);
// The checksum the build's packed images carry (64-bit FNV-1a), continued
// from h over more bytes.
inline uint64_t image_checksum(const void* data, std::size_t size, uint64_t h = 0xcbf29ce484222325ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}
bool is_data_image(const char* data, std::size_t size);
bool data_image_intact(const char* image, std::size_t size);
// False with error "<file>: <what>" for bytes that are no image, are
// damaged or were made against other streams; out is then empty. With
// in_place the store's bytes are left in the image (bytes_in_image), which
// must then outlive the store.
bool read_data_image(const char* image, std::size_t size, DataStore* out, std::string* error,
                     const StreamDecl* streams, int stream_count, const char* file, bool in_place = false);

// The manifest's share of a parsed store: its symbols, numbers and value
// tables, and the store itself. Points into the store, which must outlive it.
struct DataTables {
  std::vector<SymbolDecl> symbols;
  std::vector<NumberDecl> numbers;
  std::vector<TableDecl> tables;
  rvm_store stores[2] = {};
  // What the tables point to.
  std::vector<std::vector<const char*>> table_columns;
  std::vector<std::vector<TableRowDecl>> table_rows;
};
void data_tables(const DataStore& store, DataTables* out);

// Gives the instance the word sets and action dictionaries of a parsed
// store: descriptors numbered as in the data (a number without a table is
// an empty set or dictionary) and the program addresses of their entries,
// which the start sequence (vdictinit) turns into the arena copies of the
// program's stores. For a program's set-dictionary set-up: 0, or -2
// without memory (what it made is then taken back).
int install_tables(void* instance, const DataStore& store);
// Takes back what install_tables made; for the tear-down.
void remove_tables(void* instance);

// A data file embedded in the program (cmake/PvData.cmake); a list ends
// with a null name.
struct EmbeddedFile {
  const char* name;
  const char* text;
  unsigned long size;
};
const EmbeddedFile* find_embedded(const EmbeddedFile* files, const char* name);

}  // namespace rvm
