// Parsing of module data texts.
#include "Engine/Runtime/program/rvm_data.h"

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_text_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

namespace rvm {

namespace {

// Appends each blank-separated decimal in rest to out, so "12 -3" yields 12 and -3. Text without
// numbers succeeds and appends nothing, which is why whole_number counts the results itself. On
// failure the numbers before the bad one are already in out.
bool numbers(const std::string& rest, long lo, long hi, std::vector<long>* out) {
  const char* p = rest.c_str();
  while (*p != '\0') {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    // strtol reports overflow only through errno and leaves it alone on success, so an earlier
    // error must be cleared first or a good number would be refused.
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    // The character after the digits must be a blank, a tab or the end. Without that test "12x"
    // would pass as 12 and the next round would start at the x.
    if (end == p || errno != 0 || v < lo || v > hi || (*end != '\0' && *end != ' ' && *end != '\t')) return false;
    out->push_back(v);
    p = end;
  }
  return true;
}


// Succeeds only for text holding exactly one number in lo..hi. On failure *v is left untouched, so
// callers can preset a default, as the entry item does with its moves.
bool whole_number(const std::string& s, long lo, long hi, long* v) {
  std::vector<long> one;
  if (s.empty() || !numbers(s, lo, hi, &one) || one.size() != 1) return false;
  *v = one[0];
  return true;
}

using Line = TextLine;

// Reads one module text item by item into a DataStore. At most one dictionary or value table is
// open at a time: entry and row items add to the open one, and the next item of another sort
// closes it. The caller must also close both after the last line, since the closing steps do the
// final checks and, for dictionaries, write the bytes.
class Parser {
 public:
  // The file index is the last place in out->files, so parse_data adds the file name before it
  // builds the parser. With no file the index is -1 and data_tables falls back to the store's own
  // name.
  Parser(DataStore* out, const StreamDecl* streams, int stream_count, const char* file)
      : out_(out), streams_(streams), stream_count_(stream_count), file_(file == nullptr ? "data" : file),
        file_index_(file == nullptr ? -1 : static_cast<int>(out->files.size()) - 1) {}

  // The item of one logical line; false with why set.
  bool item(const Line& l, std::string* why);
  // Ends the dictionary being read, if any.
  bool close_dictionary(std::string* why);
  // Ends the value table being read, if any.
  bool close_table(std::string* why);

 private:
  // One dictionary entry held back until close_dictionary can sort them all. The key is already
  // spelled in value bytes, and code is the action's place in actions_.
  struct Entry {
    std::string key;
    uint8_t left, right;
    int16_t code;
  };

  // Returns the stream's position in the program's list, or -1 with why set. That position is what
  // the store records as the stream number, so the data only fits a program that lists its streams
  // in the same order.
  int stream(const std::string& name, std::string* why) const {
    for (int i = 0; i < stream_count_; ++i)
      if (name == streams_[i].name) return i;
    *why = streams_ == nullptr ? "no streams to resolve " + name + " against" : "stream " + name + " is not in the program";
    return -1;
  }
  // The value number of a name of the stream's name field. A program's data
  // names hundreds of thousands of letters and phones, so each stream's
  // names are indexed once, the first of a name twice written winning as a
  // walk along them would.
  long value(int s, const std::string& name, const char* what, std::string* why) const {
    const ValueIndex& index = value_index(s);
    if (const auto it = index.find(name); it != index.end()) return it->second;
    *why = std::string(what) + " " + name + " is not in stream " + streams_[s].name;
    return -1;
  }
  using ValueIndex = std::unordered_map<std::string, long>;
  // Builds a stream's index on first request and keeps it for the parser's life. s must be a
  // position that stream() returned. Only the first field of the stream is indexed; a stream
  // without fields or value names gets an empty index, so every lookup in it fails with a message.
  const ValueIndex& value_index(int s) const {
    if (value_indexes_.size() < static_cast<std::size_t>(stream_count_)) value_indexes_.resize(stream_count_);
    auto& slot = value_indexes_[s];
    if (!slot) {
      // emplace leaves an existing key alone, which is what makes the first of two equal names
      // win. With names a, b, a the index holds a = 0 and b = 1.
      slot = std::make_unique<ValueIndex>();
      const StreamDecl& d = streams_[s];
      if (d.field_count > 0 && d.fields[0].values != nullptr)
        for (int i = 0; i < d.fields[0].value_count; ++i) slot->emplace(d.fields[0].values[i], i);
    }
    return *slot;
  }
  // A key spelled in letters: one byte per character, never 0 (it ends keys).
  bool spell(int s, const std::string& text, std::string* key, std::string* why) const {
    // The key is rebuilt from empty and filled as letters resolve, so after a failure it holds a
    // partial spelling that the caller must discard.
    key->clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
      // "\s" is a blank: members of several words (a blank cannot be
      // written inside a member, as blanks part the members).
      const bool blank = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 's';
      const char ch = blank ? ' ' : text[i];
      // The blank escape takes two characters of text but gives one key byte; this steps over the
      // s. For example a\sb becomes three key bytes: a, blank and b. A backslash before another
      // character is looked up as a letter itself.
      if (blank) ++i;
      const long v = value(s, std::string(1, ch), "letter", why);
      if (v < 0) return false;
      if (v == 0 || v > 255) {
        *why = std::string("letter ") + ch + " cannot stand in a key (value " + std::to_string(v) + ")";
        return false;
      }
      key->push_back(static_cast<char>(v));
    }
    return true;
  }
  // Registers a symbol at the present end of the byte store. It must therefore run before the
  // symbol's bytes are appended, or the recorded offset would point past them. A name may be used
  // once per store, even across several files parsed into it.
  bool new_symbol(const std::string& name, int32_t count, const std::string& stream, int line, std::string* why) {
    if (!out_->symbol_index.emplace(name, out_->symbols.size()).second) {
      *why = "symbol " + name + " is named twice";
      return false;
    }
    out_->symbols.push_back({out_->keep_name(name), out_->bytes.size(), count,
                             stream.empty() ? std::string_view{} : out_->keep_name(stream), line, file_index_});
    return true;
  }
  // Records a named number for the program's needs. Names must be unique within one kind only, so
  // a set and a dictionary may share a name.
  bool new_number(NeedKind kind, const std::string& name, int32_t number, int line, std::string* why) {
    for (const DataNumber& n : out_->numbers)
      if (n.kind == kind && n.name == name) {
        *why = name + " is declared twice";
        return false;
      }
    out_->numbers.push_back({kind, out_->keep_name(name), number, line, file_index_});
    return true;
  }
  bool literal(const std::vector<std::string>& w, int width, int line, std::string* why);
  bool set(const std::vector<std::string>& w, int line, std::string* why);
  bool table(const std::vector<std::string>& w, int line, std::string* why);
  bool row(const std::vector<std::string>& w, int line, std::string* why);

  DataStore* out_;
  const StreamDecl* streams_;
  int stream_count_;
  // Borrowed from the caller of parse_data, so it must stay valid while the parser is in use. Set
  // renumberings are matched against it.
  const char* file_;
  int file_index_;
  // Each stream's value names, indexed at first use.
  mutable std::vector<std::unique_ptr<ValueIndex>> value_indexes_;
  // The dictionary being read.
  bool in_dictionary_ = false;
  // The open dictionary's descriptor. The actions item fills in name, number and stream; count,
  // offset and size are settled in close_dictionary.
  DataTable dict_{};
  std::vector<Entry> entries_;
  // Action names in order of first use in the open dictionary. The position is the code stored in
  // the entries, so names must only be appended until the dictionary closes.
  std::vector<std::string> actions_;
  // The value table being read.
  bool in_table_ = false;
};

// Stores the low 16 bits, low byte first. Negative numbers keep their two's complement pattern: -2
// becomes FE FF.
void put16(std::vector<unsigned char>* b, long x) {
  const auto u = static_cast<unsigned>(x) & 0xFFFFu;
  b->push_back(static_cast<unsigned char>(u & 0xFF));
  b->push_back(static_cast<unsigned char>(u >> 8));
}

// Handles literal and literal16, with width the bytes per value. The words are the item name, the
// symbol, the stream and then value names, each of which is stored as its number in that stream.
bool Parser::literal(const std::vector<std::string>& given, int width, int line, std::string* why) {
  // A program reading another program's file may give one of its literals
  // values of its own (a replace item read before it).
  std::vector<std::string> w = given;
  if (w.size() > 1)
    for (const LiteralReplacement& x : out_->replacements)
      if (x.name == w[1]) {
        // Keeps the item word and the name, then takes stream and values from the replacement,
        // whose list starts with the stream. If several replacements name the same literal, each
        // overwrites the one before, so the last wins.
        w.resize(2);
        w.insert(w.end(), x.values.begin(), x.values.end());
      }
  if (w.size() < 3) {
    *why = "a literal needs a name and a stream";
    return false;
  }
  const int s = stream(w[2], why);
  if (s < 0) return false;
  if (w.size() == 3) {
    *why = "literal " + w[1] + " has no values";
    return false;
  }
  std::vector<long> v;
  for (std::size_t i = 3; i < w.size(); ++i) {
    const long x = value(s, w[i], "value", why);
    if (x < 0) return false;
    if (width == 1 && x > 255) {
      *why = "value " + w[i] + " does not fit a byte: write literal16";
      return false;
    }
    v.push_back(x);
  }
  // All values are resolved before the symbol is made, so a bad value leaves neither a symbol nor
  // stray bytes. The count is in values, not bytes: three values of a literal16 give count 3 and
  // six bytes.
  if (!new_symbol(w[1], static_cast<int32_t>(v.size()), w[2], line, why)) return false;
  for (long x : v) {
    if (width == 1)
      out_->bytes.push_back(static_cast<unsigned char>(x));
    else
      put16(&out_->bytes, x);
  }
  return true;
}

// Keys compare as the set search reads them: unsigned bytes.
bool key_before(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// Turns a set item into a sorted run of zero-terminated keys plus a descriptor. Amendments come
// first, then renumbering, then spelling and the duplicate check, and only then is anything
// written to the store, so a refused set adds no bytes.
bool Parser::set(const std::vector<std::string>& given, int line, std::string* why) {
  // A program reading another program's file may list members of its own
  // in that file's sets and leave some out (amend items read before it).
  std::vector<std::string> w = given;
  if (w.size() > 1)
    for (const SetAmendment& a : out_->amendments) {
      if (a.set != w[1]) continue;
      for (const std::string& m : a.members) {
        // The search starts after the item word, name, number and stream, so an amendment cannot
        // remove one of those by matching its text. The minimum keeps the start inside a list
        // shorter than four words, which is refused further down.
        const auto at = std::find(w.begin() + std::min<std::size_t>(4, w.size()), w.end(), m);
        if (a.add) {
          // Amendments apply in the order they were read, so a member added by one can be dropped
          // by a later one. Adding a member the set already lists is not ignored: the duplicate
          // check below refuses the set.
          w.push_back(m);
        } else if (at == w.end()) {
          *why = "set " + w[1] + " has no member " + m + " to leave out";
          return false;
        } else {
          w.erase(at);
        }
      }
    }
  long number = 0;
  if (w.size() < 4 || !whole_number(w[2], 0, 65535, &number)) {
    *why = "a set needs a name, a number and a stream";
    return false;
  }
  // A program that reads another's file may number that file's sets its
  // own way (a renumber item read before the file).
  for (const SetRenumbering& n : out_->renumberings)
    if (n.file == file_ && number >= n.first && number <= n.last) {
      // Only the first matching range is applied; shifts do not chain. With first 10, last 19 and
      // shift 100, set 12 becomes 112. The result can leave the range in either direction, hence
      // the second bounds check.
      number += n.shift;
      break;
    }
  if (number < 0 || number > 65535) {
    *why = "set " + w[1] + " is renumbered out of 0..65535";
    return false;
  }
  const int s = stream(w[3], why);
  if (s < 0) return false;
  // Each member's key beside its place in the item. The letter sets hold
  // thousands of members: one sort orders them and brings a member written
  // twice next to itself.
  struct Member {
    std::string key;
    std::size_t at;
  };
  std::vector<Member> members;
  members.reserve(w.size() - 4);
  // The member that repeats one before it, first in the item's order (or
  // 0); sorts what it is given.
  auto repeated = [&](std::vector<Member>& m) {
    // Being stable, the sort keeps equal keys in the item's order, so the later of two neighbours
    // is the repeat. For members a b a b at places 4 to 7 the sorted places are 4 6 5 7, the
    // repeats are 6 and 7, and 6 is returned. Places start at 4, which leaves 0 free to mean none.
    std::stable_sort(m.begin(), m.end(), [](const Member& a, const Member& b) { return key_before(a.key, b.key); });
    std::size_t first = 0;
    for (std::size_t i = 1; i < m.size(); ++i)
      if (m[i].key == m[i - 1].key && (first == 0 || m[i].at < first)) first = m[i].at;
    return first;
  };
  for (std::size_t i = 4; i < w.size(); ++i) {
    members.push_back({{}, i});
    if (!spell(s, w[i], &members.back().key, why)) {
      // A member written twice before the bad one is the fault met first.
      members.pop_back();
      // The reason is copied and the half-spelled member removed before the earlier members are
      // checked, so that a partial key cannot be taken for a repeat.
      const std::string bad = *why;
      const std::size_t twice = repeated(members);
      *why = twice == 0 ? bad : "set " + w[1] + " lists " + w[twice] + " twice";
      return false;
    }
  }
  // More than a check: this call leaves the members sorted, and the writing loop below depends on
  // that order.
  if (const std::size_t twice = repeated(members); twice != 0) {
    *why = "set " + w[1] + " lists " + w[twice] + " twice";
    return false;
  }
  if (members.empty()) {
    *why = "set " + w[1] + " has no members";
    return false;
  }
  // Runs on the number after renumbering, so two files may use the same written number as long as
  // their shifts separate them.
  for (const DataTable& t : out_->sets)
    if (t.number == number) {
      *why = "set number " + std::to_string(number) + " is taken by " + t.name;
      return false;
    }
  if (!new_number(NeedKind::Set, w[1], static_cast<int32_t>(number), line, why)) return false;
  const std::size_t start = out_->bytes.size();
  // Keys are laid end to end, each closed by a zero. Keys 1 and 2,3 become 01 00 02 03 00: count
  // 2, size 5. No key contains a zero because spell refuses that value.
  for (const Member& m : members) {
    out_->bytes.insert(out_->bytes.end(), m.key.begin(), m.key.end());
    out_->bytes.push_back(0);
  }
  out_->sets.push_back({w[1], static_cast<int32_t>(number), s, static_cast<int32_t>(members.size()), 1, start,
                        out_->bytes.size() - start, line});
  return true;
}

// Opens a value table: the words after the name are its columns. The table goes into the store at
// once, and later row items fill the last one there.
bool Parser::table(const std::vector<std::string>& w, int line, std::string* why) {
  if (w.size() < 3) {
    *why = "a table needs a name and columns";
    return false;
  }
  for (const DataValueTable& t : out_->value_tables)
    if (t.name == w[1]) {
      *why = "table " + w[1] + " is declared twice";
      return false;
    }
  DataValueTable t;
  t.name = w[1];
  t.file = file_;
  t.line = line;
  for (std::size_t i = 2; i < w.size(); ++i) {
    std::string c = w[i];
    // A column name ending in three dots takes all remaining cells of a row. The length test
    // requires at least one character before the dots, so a bare "..." is an ordinary column name.
    const bool list = c.size() > 3 && c.compare(c.size() - 3, 3, "...") == 0;
    if (list) {
      if (i + 1 != w.size()) {
        *why = "only the last column of table " + t.name + " can be a list";
        return false;
      }
      c.resize(c.size() - 3);
      t.ends_in_list = true;
    }
    if (std::find(t.columns.begin(), t.columns.end(), c) != t.columns.end()) {
      *why = "table " + t.name + " names column " + c + " twice";
      return false;
    }
    t.columns.push_back(c);
  }
  out_->value_tables.push_back(std::move(t));
  in_table_ = true;
  return true;
}

// A cell: a number, "-", or an operation with its amount (and bound).
bool cell(const std::string& s, TableCell* c) {
  constexpr long kLo = -32767;
  constexpr long kHi = 32767;
  long v = 0;
  if (s == "-") {
    *c = {CellOp::none, kNoValue, 0};
    return true;
  }
  if (whole_number(s, kLo, kHi, &v)) {
    *c = {CellOp::value, static_cast<int16_t>(v), 0};
    return true;
  }
  const std::size_t open = s.find('(');
  if (open == std::string::npos || s.back() != ')') return false;
  const std::string op = s.substr(0, open);
  // Drops the operation name and both parentheses. For add(5) the opening one is at 3 and the size
  // is 6, so one character, the 5, remains.
  const std::string args = s.substr(open + 1, s.size() - open - 2);
  if (op == "add" || op == "add_if_positive") {
    if (!whole_number(args, kLo, kHi, &v)) return false;
    *c = {op == "add" ? CellOp::add : CellOp::add_if_positive, static_cast<int16_t>(v), 0};
    return true;
  }
  const std::size_t comma = args.find(',');
  long bound = 0;
  if (op != "add_if_at_least" || comma == std::string::npos || !whole_number(args.substr(0, comma), kLo, kHi, &bound) ||
      !whole_number(args.substr(comma + 1), kLo, kHi, &v))
    return false;
  *c = {CellOp::add_if_at_least, static_cast<int16_t>(v), static_cast<int16_t>(bound)};
  return true;
}

// Checks a row completely before adding it to the open table. Roles must be unique within the
// table.
bool Parser::row(const std::vector<std::string>& w, int line, std::string* why) {
  if (!in_table_) {
    *why = "a row belongs to a table item";
    return false;
  }
  DataValueTable& t = out_->value_tables.back();
  if (w.size() < 2) {
    *why = "a row of table " + t.name + " needs a role";
    return false;
  }
  for (const DataValueTable::Row& r : t.rows)
    if (r.role == w[1]) {
      *why = "table " + t.name + " has row " + w[1] + " twice";
      return false;
    }
  // The list column itself is not counted, so its list may be empty. With three columns, the last
  // a list, fixed is 2: two cells are enough, and five put three in the list.
  const std::size_t fixed = t.columns.size() - (t.ends_in_list ? 1 : 0);
  const std::size_t given = w.size() - 2;
  if (given < fixed || (!t.ends_in_list && given > fixed)) {
    *why = "row " + w[1] + " of table " + t.name + " has " + std::to_string(given) + " cells, the table " +
           std::to_string(fixed) + (t.ends_in_list ? " and a list" : "");
    return false;
  }
  DataValueTable::Row r{w[1], {}, line};
  for (std::size_t i = 2; i < w.size(); ++i) {
    TableCell c;
    // Cells from position fixed onward belong to the list and must be plain numbers; operations
    // and "-" are accepted only in the fixed columns.
    if (!cell(w[i], &c) || (i - 2 >= fixed && c.op != CellOp::value)) {
      *why = "row " + w[1] + " of table " + t.name + ": " + w[i] + " is not " +
             (i - 2 >= fixed ? "a number -32767..32767 (in the list " + t.columns.back() + ")"
                             : "a cell (a number -32767..32767, -, add(n), add_if_positive(n) or add_if_at_least(bound,n))");
      return false;
    }
    r.cells.push_back(c);
  }
  t.rows.push_back(std::move(r));
  return true;
}

// Succeeds when no table is open, so it can be called before any item. The open flag is cleared
// even if the empty-table check then fails.
bool Parser::close_table(std::string* why) {
  if (!in_table_) return true;
  in_table_ = false;
  if (out_->value_tables.back().rows.empty()) {
    *why = "table " + out_->value_tables.back().name + " has no rows";
    return false;
  }
  return true;
}

// Writes the collected entries in key order. Nothing of a dictionary is in the byte store before
// this, so one that is still open at the end of the text would be lost without the final call in
// parse_data.
bool Parser::close_dictionary(std::string* why) {
  if (!in_dictionary_) return true;
  in_dictionary_ = false;
  if (entries_.empty()) {
    *why = "dictionary " + dict_.name + " has no entries";
    return false;
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return key_before(a.key, b.key); });
  dict_.count = static_cast<int32_t>(entries_.size());
  dict_.width = 1;
  dict_.offset = out_->bytes.size();
  std::vector<unsigned char> body;
  // The index of 16-bit offsets goes straight to the store while the entries gather in body, which
  // is appended after it. Offsets count from the start of body. Each entry is its key, a zero, the
  // left and right moves and a 16-bit code. Keys 1 and 2,3 give offsets 0 and 6, bodies of 6 and 7
  // bytes, and a size of 4 + 6 + 7 = 17.
  for (const Entry& e : entries_) {
    put16(&out_->bytes, static_cast<long>(body.size()));
    body.insert(body.end(), e.key.begin(), e.key.end());
    body.push_back(0);
    body.push_back(e.left);
    body.push_back(e.right);
    put16(&body, e.code);
  }
  out_->bytes.insert(out_->bytes.end(), body.begin(), body.end());
  dict_.size = out_->bytes.size() - dict_.offset;
  out_->dictionaries.push_back(dict_);
  entries_.clear();
  actions_.clear();
  return true;
}

// Dispatches on the first word of the line. The order of the tests matters: entry is handled
// before the open dictionary is closed, and row before the open table is closed, as they continue
// what is open. Every other word, even an unknown one, closes both first.
bool Parser::item(const Line& l, std::string* why) {
  const std::string& line = l.text;
  const std::size_t blank = line.find(' ');
  const std::string word = line.substr(0, blank);
  const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
  if (word == "entry") {
    if (!in_dictionary_) {
      *why = "an entry belongs to an actions item";
      return false;
    }
    const std::vector<std::string> w = text_words(rest);
    // Moves that are not written stay 255, the same value as writing 255 explicitly.
    long left = 255;
    long right = 255;
    if ((w.size() != 2 && w.size() != 4) ||
        (w.size() == 4 && (!whole_number(w[2], 0, 255, &left) || !whole_number(w[3], 0, 255, &right)))) {
      *why = "an entry is a key, an action and optionally two moves 0..255";
      return false;
    }
    Entry e{};
    if (!spell(dict_.stream, w[0], &e.key, why)) return false;
    for (const Entry& x : entries_)
      if (x.key == e.key) {
        *why = "dictionary " + dict_.name + " has key " + w[0] + " twice";
        return false;
      }
    const auto at = std::find(actions_.begin(), actions_.end(), w[1]);
    if (at == actions_.end()) {
      // A new action takes the next free code, so the number is recorded before the name is
      // appended. Actions go, stop, go get codes 0, 1, 0. The recorded name is prefixed with the
      // dictionary's, which lets two dictionaries use the same action name.
      if (!new_number(NeedKind::Action, dict_.name + ":" + w[1], static_cast<int32_t>(actions_.size()), l.number, why))
        return false;
      actions_.push_back(w[1]);
    }
    e.code = static_cast<int16_t>(std::find(actions_.begin(), actions_.end(), w[1]) - actions_.begin());
    e.left = static_cast<uint8_t>(left);
    e.right = static_cast<uint8_t>(right);
    entries_.push_back(e);
    return true;
  }
  if (!close_dictionary(why)) return false;
  const std::vector<std::string> w = text_words(line);
  if (word == "row") return row(w, l.number, why);
  if (!close_table(why)) return false;
  if (word == "table") return table(w, l.number, why);
  if (word == "symbol") {
    if (rest.empty() || rest.find(' ') != std::string::npos) {
      *why = "a symbol needs one name";
      return false;
    }
    return new_symbol(rest, 0, "", 0, why);
  }
  if (word == "bytes") {
    std::vector<long> v;
    if (!numbers(rest, 0, 255, &v)) {
      *why = "bytes are decimal numbers 0..255";
      return false;
    }
    for (long b : v) out_->bytes.push_back(static_cast<unsigned char>(b));
    return true;
  }
  if (word == "int16") {
    std::vector<long> v;
    // The range covers both signed and unsigned spellings of 16 bits, so -1 and 65535 store the
    // same two bytes.
    if (!numbers(rest, -32768, 65535, &v)) {
      *why = "int16 values are decimal numbers -32768..65535";
      return false;
    }
    for (long x : v) put16(&out_->bytes, x);
    return true;
  }
  if (word == "text") {
    // The text is taken as written after the first blank, inner blanks included, and closed with a
    // zero. An item without text stores just the zero.
    out_->bytes.insert(out_->bytes.end(), rest.begin(), rest.end());
    out_->bytes.push_back(0);
    return true;
  }
  if (word == "literal") return literal(w, 1, l.number, why);
  if (word == "literal16") return literal(w, 2, l.number, why);
  if (word == "letters") {
    // name, stream, then the characters after one blank
    std::vector<std::string> head = text_words(rest);
    if (head.size() < 2) {
      *why = "letters need a name, a stream and characters";
      return false;
    }
    // The search for the stream starts past the name, so a name that contains the stream's text is
    // not matched. For "AB en x y" the stream is found at 3, at becomes 5, and the characters
    // start at 6 as "x y", blank included.
    const std::size_t at = rest.find(head[1], head[0].size()) + head[1].size();
    std::string chars = at < rest.size() ? rest.substr(at + 1) : "";
    // A replace item read before gives them the stream and characters it
    // names (its words joined by one blank), as it does a literal's values.
    for (const LiteralReplacement& x : out_->replacements)
      if (x.name == head[0]) {
        // The first value is the stream. It is there, with at least one more, because the replace
        // item refuses fewer than three words.
        head[1] = x.values[0];
        chars.clear();
        for (std::size_t i = 1; i < x.values.size(); ++i) chars += (i > 1 ? " " : "") + x.values[i];
      }
    const int s = stream(head[1], why);
    if (s < 0) return false;
    if (chars.empty()) {
      *why = "letters " + head[0] + " has no characters";
      return false;
    }
    std::vector<long> v;
    for (char ch : chars) {
      const long x = value(s, std::string(1, ch), "letter", why);
      if (x < 0) return false;
      // Unlike in a key, the value 0 is allowed here, because the symbol carries its own count and
      // needs no terminator.
      if (x > 255) {
        *why = std::string("letter ") + ch + " does not fit a byte";
        return false;
      }
      v.push_back(x);
    }
    if (!new_symbol(head[0], static_cast<int32_t>(v.size()), head[1], l.number, why)) return false;
    for (long x : v) out_->bytes.push_back(static_cast<unsigned char>(x));
    return true;
  }
  if (word == "family") {
    long first = 0;
    if (w.size() < 4 || !whole_number(w[2], 0, 1000000, &first)) {
      *why = "a family needs a prefix, a first number and a stream";
      return false;
    }
    if (w.size() == 4) {
      *why = "family " + w[1] + " has no values";
      return false;
    }
    // "family PL 07 ...": the members' numbers keep the first one's digits.
    const std::size_t width = w[2].size() > 1 && w[2][0] == '0' ? w[2].size() : 0;
    // Each value becomes a one-value literal of its own. "family PL 07 s a b" makes PL07 with a
    // and PL08 with b. Going through literal means replacements and the check for repeated names
    // apply to each member separately.
    for (std::size_t i = 4; i < w.size(); ++i) {
      std::string number = std::to_string(first + static_cast<long>(i - 4));
      if (number.size() < width) number.insert(0, width - number.size(), '0');
      if (!literal({"literal", w[1] + number, w[3], w[i]}, 1, l.number, why)) return false;
    }
    return true;
  }
  if (word == "replace") {
    const std::vector<std::string> w = text_words(rest);
    if (w.size() < 3) {
      *why = "a replacement needs a literal, a stream and values";
      return false;
    }
    // Takes effect only on literal, letters and family items read afterwards; symbols already
    // written are not changed.
    out_->replacements.push_back({w[0], std::vector<std::string>(w.begin() + 1, w.end())});
    return true;
  }
  if (word == "amend") {
    const std::vector<std::string> w = text_words(rest);
    if (w.size() < 3 || (w[1] != "add" && w[1] != "drop")) {
      *why = "an amendment needs a set, add or drop, and members";
      return false;
    }
    out_->amendments.push_back({w[0], w[1] == "add", std::vector<std::string>(w.begin() + 2, w.end())});
    return true;
  }
  if (word == "renumber") {
    const std::vector<std::string> w = text_words(rest);
    SetRenumbering n;
    // The last number is checked against the first one just read, so a range that runs backwards
    // is refused here.
    if (w.size() != 4 || !whole_number(w[1], 0, 65535, &n.first) || !whole_number(w[2], n.first, 65535, &n.last) ||
        !whole_number(w[3], -65535, 65535, &n.shift)) {
      *why = "a renumbering needs a file, a first and a last set number and a shift";
      return false;
    }
    n.file = w[0];
    out_->renumberings.push_back(n);
    return true;
  }
  if (word == "streams") {
    if (w.size() < 3) {
      *why = "a stream list needs a name and streams";
      return false;
    }
    std::vector<long> v;
    // Stores each stream's position in the program's list as one byte, in the order written.
    for (std::size_t i = 2; i < w.size(); ++i) {
      const int s = stream(w[i], why);
      if (s < 0) return false;
      v.push_back(s);
    }
    if (!new_symbol(w[1], static_cast<int32_t>(v.size()), "", l.number, why)) return false;
    for (long x : v) out_->bytes.push_back(static_cast<unsigned char>(x));
    return true;
  }
  if (word == "set") return set(w, l.number, why);
  if (word == "actions") {
    long number = 0;
    if (w.size() != 4 || !whole_number(w[2], 0, 65535, &number)) {
      *why = "an actions item is a name, a number and a stream";
      return false;
    }
    const int s = stream(w[3], why);
    if (s < 0) return false;
    // Looking at finished dictionaries is enough, since the one before was closed and stored on
    // the way here.
    for (const DataTable& t : out_->dictionaries)
      if (t.number == number) {
        *why = "dictionary number " + w[2] + " is taken by " + t.name;
        return false;
      }
    if (!new_number(NeedKind::Dictionary, w[1], static_cast<int32_t>(number), l.number, why)) return false;
    in_dictionary_ = true;
    dict_ = {w[1], static_cast<int32_t>(number), s, 0, 1, 0, 0, l.number};
    return true;
  }
  *why = "unknown item " + word;
  return false;
}

}  // namespace

// Gives the symbol's byte offset, or -1 for an unknown name. Offset 0 is a valid answer, so
// callers must compare with -1.
long DataStore::find(const char* name) const {
  if (symbol_index.empty()) {
    // A store read back from its image: its names are unique (the parser
    // refused any twice), so the first found is the one.
    for (const DataSymbol& s : symbols)
      if (s.name == name) return static_cast<long>(s.offset);
    return -1;
  }
  const auto it = symbol_index.find(name);
  return it == symbol_index.end() ? -1 : static_cast<long>(symbols[it->second].offset);
}

// Adds one text to the store. Calling it again with the same store lets replace, amend and
// renumber items from an earlier text act on a later one. On failure the error names the file and
// line, while items read before the fault stay in the store, so the result is then incomplete.
bool parse_data(const char* text, std::size_t length, DataStore* out, std::string* error, const StreamDecl* streams,
                int stream_count, const char* file) {
  if (file != nullptr) {
    out->file = file;
    out->files.emplace_back(file);
  }
  auto fail = [&](int line, const std::string& what) {
    if (error != nullptr) *error = (file == nullptr ? std::string("line ") : std::string(file) + ":") + std::to_string(line) + ": " + what;
    return false;
  };
  // Logical lines: a line that starts with "+" continues the one above.
  std::vector<Line> lines;
  int bad_line = 0;
  if (!text_lines(text, length, &lines, &bad_line)) return fail(bad_line, "a continuation line continues nothing");
  Parser p(out, streams, stream_count, file);
  std::string why;
  for (const Line& l : lines)
    if (!p.item(l, &why)) return fail(l.number, why);
  // What the end of the text leaves open is the fault of its last line.
  const int last_line = static_cast<int>(std::count(text, text + length, '\n')) +
                        (length > 0 && text[length - 1] != '\n' ? 1 : 0);
  if (!p.close_dictionary(&why) || !p.close_table(&why)) return fail(last_line, why);
  return true;
}

// Fills out with views of the store. Names, cells and bytes are pointed to, not copied, so the
// store must outlive out and must not be changed while out is used.
void data_tables(const DataStore& store, DataTables* out) {
  const char* file = store.file.empty() ? "data" : store.file.c_str();
  // Room for every item at once: a program's store holds thousands, and
  // growing the lists item by item would copy them over and over.
  out->symbols.clear();
  out->symbols.reserve(store.symbols.size());
  out->numbers.clear();
  out->numbers.reserve(store.numbers.size());
  auto file_of = [&](int i) { return i < 0 ? file : store.files[static_cast<std::size_t>(i)].c_str(); };
  for (const DataSymbol& s : store.symbols)
    out->symbols.push_back({s.name.data(), store.byte_data() + s.offset, s.count,
                            s.stream.empty() ? nullptr : s.stream.data(), s.line == 0 ? nullptr : file_of(s.file), s.line});
  for (const DataNumber& n : store.numbers)
    out->numbers.push_back({n.kind, n.name.data(), n.number, file_of(n.file), n.line});
  out->tables.clear();
  out->tables.reserve(store.value_tables.size());
  // Both outer lists get their final size before the loop, and each inner list is filled before
  // its data pointer goes into out->tables, so no pointer is taken from a list that still grows.
  out->table_columns.assign(store.value_tables.size(), {});
  out->table_rows.assign(store.value_tables.size(), {});
  for (std::size_t i = 0; i < store.value_tables.size(); ++i) {
    const DataValueTable& t = store.value_tables[i];
    out->table_columns[i].reserve(t.columns.size());
    out->table_rows[i].reserve(t.rows.size());
    for (const std::string& c : t.columns) out->table_columns[i].push_back(c.c_str());
    for (const DataValueTable::Row& r : t.rows)
      out->table_rows[i].push_back({r.role.c_str(), r.cells.data(), static_cast<int32_t>(r.cells.size()), r.line});
    out->tables.push_back({t.name.c_str(), out->table_columns[i].data(), static_cast<int>(t.columns.size()),
                           t.ends_in_list, out->table_rows[i].data(), static_cast<int>(t.rows.size()), t.file.c_str(), t.line});
  }
  out->stores[0] = {store.byte_data(), store.byte_size()};
  out->stores[1] = {nullptr, 0};
}

namespace {

// Returns -1 for an empty list, so that adding one gives a table of no slots.
int32_t highest(const std::vector<DataTable>& tables) {
  int32_t n = -1;
  for (const DataTable& t : tables) n = std::max(n, t.number);
  return n;
}

}  // namespace

// Builds the instance's descriptor and address tables, indexed by set or dictionary number.
// Returns 0, or -2 when the arena has no room. The addresses point into the store's bytes, so the
// store must stay unchanged at least until they have been turned into arena copies.
int install_tables(void* instance, const DataStore& store) {
  rvm_header* h = header(instance);
  const int32_t sets = highest(store.sets) + 1;
  const int32_t dicts = highest(store.dictionaries) + 1;
  // Descriptors and the program addresses of their entries; the start
  // sequence (vdictinit) turns each address into its arena copy.
  auto table = [](uint32_t* field, int32_t n, std::size_t size) {
    // With no sets or no dictionaries nothing is allocated and the field keeps its value; this
    // counts as success.
    if (n <= 0) return true;
    void* p = pvv_arena_calloc(static_cast<std::size_t>(n), size);
    *field = p == nullptr ? 0 : pvv::ref(p);
    return p != nullptr;
  };
  if (!table(&h->set_descriptors, sets, sizeof(rvm_set_desc)) || !table(&h->set_addresses, sets, sizeof(void*)) ||
      !table(&h->action_descriptors, dicts, sizeof(rvm_act_desc)) ||
      !table(&h->action_addresses, dicts, sizeof(void*))) {
    // An early table may already be allocated when a later one fails, so everything is released
    // and the counts are zeroed before reporting the failure.
    remove_tables(instance);
    return -2;
  }
  h->set_count = static_cast<int16_t>(sets);
  h->action_count = static_cast<int16_t>(dicts);
  for (const DataTable& t : store.sets) {
    // The tables have highest number + 1 slots, so every number is a valid index. Sets 3 and 7
    // give eight slots, and the unused ones keep the zeros from the allocation. The descriptor's
    // count is in bytes here: keys 01 00 02 03 00 give 5, though the store counts two members.
    rvm_set_desc& d = static_cast<rvm_set_desc*>(pvv::at(h->set_descriptors))[t.number];
    d.stream = static_cast<uint8_t>(t.stream);
    // The set search reads count x width bytes of zero-terminated keys.
    d.count = static_cast<int32_t>(t.size) / t.width;
    d.width = t.width;
    static_cast<const void**>(pvv::at(h->set_addresses))[t.number] = store.byte_data() + t.offset;
  }
  for (const DataTable& t : store.dictionaries) {
    rvm_act_desc& d = static_cast<rvm_act_desc*>(pvv::at(h->action_descriptors))[t.number];
    d.common.stream = static_cast<uint8_t>(t.stream);
    // Here the count is the number of entries, which is also the number of 16-bit offsets at the
    // start of the dictionary's bytes.
    d.common.count = t.count;
    d.common.width = t.width;
    static_cast<const void**>(pvv::at(h->action_addresses))[t.number] = store.byte_data() + t.offset;
  }
  return 0;
}

// Releases the four tables and zeroes the counts, so that no count is left describing a table that
// is gone. The store's bytes are not touched. It also serves install_tables when only some tables
// were made.
void remove_tables(void* instance) {
  rvm_header* h = header(instance);
  pvv::free_ref(&h->set_descriptors);
  pvv::free_ref(&h->set_addresses);
  pvv::free_ref(&h->action_descriptors);
  pvv::free_ref(&h->action_addresses);
  h->set_count = 0;
  h->action_count = 0;
}

// Walks an array that must end with an entry whose name is null, and returns the first exact
// match. A null array or an unknown name gives null.
const EmbeddedFile* find_embedded(const EmbeddedFile* files, const char* name) {
  for (const EmbeddedFile* f = files; f != nullptr && f->name != nullptr; ++f)
    if (std::strcmp(f->name, name) == 0) return f;
  return nullptr;
}

}  // namespace rvm
