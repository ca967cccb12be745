// Parsing of program schema texts.
#include "Engine/Runtime/program/rvm_schema.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_text_lines.h"

namespace rvm {

namespace {

using Line = TextLine;

// Reads the whole of s as one decimal number from lo to hi, both included. An empty word, trailing
// characters ("12x") or a value too large for long give false and leave *v as it was.
bool integer(const std::string& s, long lo, long hi, long* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old value would make a
  // good number look bad.
  errno = 0;
  const long x = std::strtol(s.c_str(), &end, 10);
  if (end == s.c_str() || *end != '\0' || errno != 0 || x < lo || x > hi) return false;
  *v = x;
  return true;
}

// A real as its stored word, the value times 10000: an integer or a
// decimal of at most four places.
bool real_word(const std::string& s, int32_t* v) {
  // "-1.5" splits into "-1" and "5"; the places are filled up to "5000", the word becomes 1 *
  // 10000 + 5000 = 15000, and the sign makes it -15000.
  const std::size_t dot = s.find('.');
  const std::string whole = dot == std::string::npos ? s : s.substr(0, dot);
  std::string places = dot == std::string::npos ? "" : s.substr(dot + 1);
  if (places.size() > 4 || places.find_first_not_of("0123456789") != std::string::npos) return false;
  // The sign is taken from the text and not from w: in "-0.5" the whole part reads as 0, which
  // would lose it and give 5000 instead of -5000.
  const bool negative = !whole.empty() && whole[0] == '-';
  long w = 0;
  // 214748 is the largest whole part whose word can fit 32 bits. The places can still push it
  // over, as 214748.3647 fits and 214748.3648 does not, so the finished word is checked again
  // below.
  if (!(whole == "-" || whole.empty()) && !integer(whole, -214748, 214748, &w)) return false;
  // ".5" and "-.5" are accepted, and so is "5."; an empty word, "-", "." and "-." have no digit at
  // all and are refused.
  if ((whole.empty() || whole == "-") && places.empty()) return false;
  places.resize(4, '0');
  const long fraction = std::strtol(places.c_str(), nullptr, 10);
  // long may have only 32 bits, and 214748 * 10000 + 9999 does not fit there, so the sum is made
  // in long long before the range check.
  const long long word = static_cast<long long>(w < 0 ? -w : w) * 10000 + fraction;
  const long long signed_word = negative ? -word : word;
  if (signed_word < INT32_MIN || signed_word > INT32_MAX) return false;
  *v = static_cast<int32_t>(signed_word);
  return true;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A value name as written: "\s" a blank, "\\" a backslash, "\xHH" a byte.
bool unescape(const std::string& s, std::string* out) {
  // Escapes let a value name hold a blank, which would otherwise split the word: "a\sb" gives "a
  // b" and "\x41" gives the byte 65. On failure out holds whatever was decoded so far.
  out->clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out->push_back(s[i]);
      continue;
    }
    // A backslash as the last character has nothing to escape.
    if (i + 1 >= s.size()) return false;
    const char c = s[++i];
    if (c == 's') {
      out->push_back(' ');
    } else if (c == '\\') {
      out->push_back('\\');
    } else if (c == 'x' && i + 2 < s.size() && hex_digit(s[i + 1]) >= 0 && hex_digit(s[i + 2]) >= 0) {
      out->push_back(static_cast<char>(hex_digit(s[i + 1]) * 16 + hex_digit(s[i + 2])));
      i += 2;
    } else {
      return false;
    }
  }
  // An empty name is refused even though nothing in it was malformed.
  return !out->empty();
}

// A field kind: the word used in the schema, the type code kept in SchemaField and the field's
// width in bytes. The width decides both the bounds and overlap checks and how many bytes
// value_bytes writes.
struct Kind {
  const char* word;
  int16_t type;
  int width;
};
constexpr Kind kFieldKinds[] = {{"enum", -1, 1}, {"enum16", -2, 2}, {"int", -3, 4}, {"short", -4, 2}, {"real", -5, 4}};

struct GlobalKind {
  const char* word;
  uint8_t code;
};
constexpr GlobalKind kGlobalKinds[] = {
    {"short", kCodeShort}, {"int", kCodeInteger}, {"real", kCodeReal}, {"ptr", kCodePointer}, {"token", kCodeCompound}};

// Returns null for a word that is no global kind, which is how item() tells a global's line from
// the other items.
const GlobalKind* global_kind(const std::string& w) {
  for (const GlobalKind& k : kGlobalKinds)
    if (w == k.word) return &k;
  return nullptr;
}

std::string joined(const std::vector<std::string>& w, std::size_t from) {
  std::string s;
  for (std::size_t i = from; i < w.size(); ++i) {
    if (i > from) s += ' ';
    s += w[i];
  }
  return s;
}

// The folder of a path ("enus61/schema" of "enus61/schema/program.schema").
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// path joined to folder, with "." and ".." taken out.
std::string joined_path(const std::string& folder, const std::string& path) {
  // Folder "a/schema" and path "../../b/x" give "b/x". The result must be in this one plain form,
  // because the include chain compares paths as text and would miss a loop spelled in another way.
  std::vector<std::string> parts;
  std::string all = path.starts_with('/') || folder.empty() ? path : folder + "/" + path;
  std::size_t start = 0;
  while (start <= all.size()) {
    // Without a further slash the part runs to the end; start then becomes all.size() + 1, which
    // ends the loop.
    const std::size_t slash = std::min(all.find('/', start), all.size());
    const std::string part = all.substr(start, slash - start);
    if (part == "..") {
      // A ".." with no folder left to take away is kept, so a path that climbs above its start
      // does not silently turn into another one.
      if (!parts.empty() && parts.back() != "..")
        parts.pop_back();
      else
        parts.push_back(part);
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string out = path.starts_with('/') ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "/" : "") + parts[i];
  return out;
}

std::string program_file(const std::string& module) { return module + "/schema/program.schema"; }

bool read_text(const std::string& programs, const std::string& file, const SchemaFileReader& read, std::string* text) {
  return read(programs.empty() ? file : programs + "/" + file, text);
}

bool read_program(const std::string& programs, const std::string& module, const SchemaFileReader& read,
                  ProgramSchema* schema, std::string* error, std::vector<std::string>* chain);
// run: only the lines between "run <run>" and "end <run>" (all when empty).
bool parse_into(const char* text, std::size_t size, const std::string& file, const std::string& programs,
                const SchemaFileReader& read, ProgramSchema* schema, std::string* error,
                std::vector<std::string>* chain, const std::string& run = "");

// Reads the items of one text into a schema. An include gets a parser of its own on the same
// schema, so its items land there as if written in place, but the current stream is not shared: an
// included text cannot go on with the includer's stream, and its own last stream ends with it.
class SchemaParser {
 public:
  SchemaParser(std::string file, std::string programs, const SchemaFileReader& read, ProgramSchema* s,
         std::vector<std::string>* chain)
      : file_(std::move(file)), programs_(std::move(programs)), read_(read), s_(s), chain_(chain) {}

  bool item(const Line& l, std::string* why);
  // Ends the stream whose lines came last; false, with its line in *line,
  // when a name value of it has no feature row.
  bool close_stream(int* line, std::string* why);
  std::string nested_error;  // a fault of a text this one names, as that text reported it
  int fault_line = 0;        // the line of a fault that is not the line read (0: that one)

 private:
  bool stream(const std::vector<std::string>& w, int line, std::string* why);
  bool field(const std::vector<std::string>& w, int line, std::string* why);
  bool features(const std::vector<std::string>& w, int line, std::string* why);
  bool row(const std::vector<std::string>& w, std::string* why);
  bool defaults(const std::vector<std::string>& w, std::string* why);
  bool global(const GlobalKind& k, const std::vector<std::string>& w, int line, std::string* why);
  bool config(const std::vector<std::string>& w, std::string* why);
  bool child_may(const std::string& what, std::string* why) const;
  bool value_bytes(const SchemaField& f, const std::string& written, unsigned char* at, std::string* why) const;
  SchemaStream* current(std::string* why);

  std::string file_, programs_;
  const SchemaFileReader& read_;
  ProgramSchema* s_;
  std::vector<std::string>* chain_;
  // An index and not a pointer, because adding streams, also from an included text, can move the
  // vector's elements.
  int stream_ = -1;             // the stream whose lines these are (in s_->streams)
  bool stream_closed_ = false;  // its fields are all given (features or default read)
  std::vector<int> columns_;    // the feature row's fields
  int features_line_ = 0;
  std::set<std::size_t> rows_given_;      // the name values that have their feature row
  std::set<std::string> defaults_given_;  // the fields the default gives
};

// The pointer returned is good only until another stream is added to the schema.
SchemaStream* SchemaParser::current(std::string* why) {
  if (stream_ < 0) {
    *why = "no stream line above names the stream";
    return nullptr;
  }
  return &s_->streams[static_cast<std::size_t>(stream_)];
}

// Once a parent is named, the items that call this are refused. Section, path, version,
// drop_phoneme and alias lines do not call it, so a child may still use those.
bool SchemaParser::child_may(const std::string& what, std::string* why) const {
  if (s_->parent.empty()) return true;
  *why = "the program is " + s_->parent + " under its own names: its " + what + " are its parent's";
  return false;
}

// Called when the next stream begins and at the end of the text, since only then is it known that
// no more rows will come.
bool SchemaParser::close_stream(int* line, std::string* why) {
  if (stream_ < 0) return true;
  const SchemaStream& st = s_->streams[static_cast<std::size_t>(stream_)];
  // Cleared before the check, so later field or row lines no longer find a current stream.
  stream_ = -1;
  if (st.feature_length == 0) return true;
  // A value without a row would take GAP's features, and nothing would say so.
  const std::vector<std::string>& names = st.fields[0].values;
  for (std::size_t v = 0; v < names.size(); ++v) {
    // The first value lacking a row is reported at the features line, because the missing row has
    // no line of its own.
    if (rows_given_.count(v) > 0) continue;
    *line = features_line_;
    *why = "stream " + st.name + ": the value " + std::to_string(v) + " (" + names[v] + ") has no feature row";
    return false;
  }
  return true;
}

bool SchemaParser::stream(const std::vector<std::string>& w, int line, std::string* why) {
  if (!child_may("streams", why)) return false;
  // The stream before this one has to be complete first. Its fault belongs to an earlier line,
  // which fault_line carries to parse_into in place of the line being read.
  if (!close_stream(&fault_line, why)) return false;
  // streams_of equals the module once this program has declared a stream, so further streams of
  // its own pass, while streams taken from another program exclude them.
  if (!s_->streams_of.empty() && s_->streams_of != s_->module) {
    *why = "the program runs " + s_->streams_of + "'s streams and declares none";
    return false;
  }
  if (w.size() < 2) {
    *why = "a stream needs a name";
    return false;
  }
  for (const SchemaStream& o : s_->streams)
    if (o.name == w[1]) {
      *why = "stream " + w[1] + " is declared twice (" + o.file + ":" + std::to_string(o.line) + ")";
      return false;
    }
  SchemaStream st;
  st.name = w[1];
  st.file = file_;
  st.line = line;
  for (std::size_t i = 2; i < w.size(); ++i) {
    long v = 0;
    // A word that lacks what must follow it falls through to the unknown-word error: "record" as
    // the last word is reported that way.
    if (w[i] == "record" && i + 1 < w.size()) {
      if (!integer(w[++i], 1, 4096, &v)) {
        *why = "stream " + st.name + ": bad record size " + w[i];
        return false;
      }
      st.record = static_cast<int>(v);
    } else if (w[i] == "single_letter") {
      st.single_letter = true;
    } else if (w[i] == "time") {
      st.time = true;
    } else if (w[i] == "initial_token") {
      st.initial_token = true;
    } else if (w[i] == "quotes" && i + 2 < w.size() && w[i + 1].size() == 1 && w[i + 2].size() == 1) {
      st.open = static_cast<unsigned char>(w[i + 1][0]);
      st.close = static_cast<unsigned char>(w[i + 2][0]);
      i += 2;
    } else {
      *why = "stream " + st.name + ": unknown word " + w[i];
      return false;
    }
  }
  if (st.record == 0) {
    *why = "stream " + st.name + ": no record size";
    return false;
  }
  // Bytes that no default line sets stay 0.
  st.defaults.assign(static_cast<std::size_t>(st.record), 0);
  s_->streams.push_back(std::move(st));
  s_->own_streams = true;
  s_->streams_of = s_->module;
  stream_ = static_cast<int>(s_->streams.size()) - 1;
  // The fields, columns and given rows collected so far belong to the previous stream and would
  // otherwise let this one fail or pass wrongly.
  stream_closed_ = false;
  columns_.clear();
  rows_given_.clear();
  defaults_given_.clear();
  return true;
}

// The words are the name, kind and byte offset, then the value names for an enumerated kind. A
// value's position in that list, from 0, is the number stored for it.
bool SchemaParser::field(const std::vector<std::string>& w, int line, std::string* why) {
  SchemaStream* st = current(why);
  if (st == nullptr) return false;
  // features sizes its table from the name field's values, and both features and default look
  // fields up, so none may be added afterwards.
  if (stream_closed_) {
    *why = "stream " + st->name + ": its fields come before its features and default";
    return false;
  }
  if (w.size() < 2) {
    *why = "stream " + st->name + ": a field needs a name";
    return false;
  }
  SchemaField f;
  f.name = w[1];
  f.line = line;
  const std::string where = "field " + st->name + "." + f.name;
  if (w.size() < 3) {
    *why = where + ": no kind";
    return false;
  }
  const Kind* kind = nullptr;
  for (const Kind& k : kFieldKinds)
    if (w[2] == k.word) kind = &k;
  if (kind == nullptr) {
    *why = where + ": bad kind " + w[2] + " (enum, enum16, short, int or real)";
    return false;
  }
  f.type = kind->type;
  long offset = 0;
  if (w.size() < 4) {
    *why = where + ": no byte offset";
    return false;
  }
  // The last offset allowed leaves room for the whole field: in an 8-byte record an int may start
  // at byte 4 at most. A record narrower than the field gives a negative upper bound, so every
  // offset is refused.
  if (!integer(w[3], 0, st->record - kind->width, &offset)) {
    *why = where + ": byte offset " + w[3] + " is not inside the " + std::to_string(st->record) + "-byte record";
    return false;
  }
  f.offset = static_cast<int>(offset);
  for (std::size_t i = 4; i < w.size(); ++i) {
    std::string v;
    if (!unescape(w[i], &v)) {
      *why = where + ": bad value name " + w[i];
      return false;
    }
    f.values.push_back(v);
  }
  const bool enumerated = f.type == -1 || f.type == -2;
  if (enumerated && f.values.empty()) {
    *why = where + ": an enumerated field lists its values";
    return false;
  }
  if (!enumerated && !f.values.empty()) {
    *why = where + ": a field of kind " + kind->word + " has no value names";
    return false;
  }
  // An enum stores its value's position in one byte, which numbers 256 values, 0 to 255.
  if (f.values.size() > (f.type == -1 ? 256u : 65535u)) {
    *why = where + ": more values than its bytes hold";
    return false;
  }
  // The code for features, rows and close_stream takes fields[0] to be the name without looking
  // again.
  if (st->fields.empty() && f.name != "name") {
    *why = where + ": a stream's first field is its name";
    return false;
  }
  for (const SchemaField& o : st->fields) {
    if (o.name == f.name) {
      *why = where + " is declared twice";
      return false;
    }
    // Two byte ranges overlap when each starts before the other ends: a short at byte 2 takes
    // bytes 2 and 3, so an int at byte 3 is refused and one at byte 4 is not.
    if (f.offset < o.offset + schema_field_width(o.type) && o.offset < f.offset + kind->width) {
      *why = where + ": its bytes overlap field " + o.name + "'s";
      return false;
    }
  }
  st->fields.push_back(std::move(f));
  return true;
}

// Checks one written value against its field and stores it in the field's width at at, which must
// have room for that many bytes. Nothing is stored on failure.
bool SchemaParser::value_bytes(const SchemaField& f, const std::string& written, unsigned char* at, std::string* why) const {
  const int width = schema_field_width(f.type);
  long v = 0;
  if (f.type == -1 || f.type == -2) {
    std::string name;
    const auto found = unescape(written, &name) ? std::find(f.values.begin(), f.values.end(), name) : f.values.end();
    if (found == f.values.end()) {
      *why = "field " + f.name + " has no value " + written;
      return false;
    }
    // With the values "a b c", the written value "c" is stored as 2. If a name is listed twice,
    // the first position is used.
    v = found - f.values.begin();
  } else if (f.type == -5) {
    int32_t word = 0;
    if (!real_word(written, &word)) {
      *why = "field " + f.name + ": " + written + " is no real of four decimals";
      return false;
    }
    v = word;
  } else if (!integer(written, width == 2 ? -32768 : INT32_MIN, width == 2 ? 65535 : INT32_MAX, &v)) {
    *why = "field " + f.name + ": " + written + " is no " + std::to_string(width * 8) + "-bit integer";
    return false;
  }
  // The low byte comes first, whatever the machine: 258 in a short becomes the bytes 2 and 1. A
  // 16-bit field accepts both signed and unsigned spellings, so -1 and 65535 both give 255 and
  // 255.
  const auto u = static_cast<uint32_t>(v);
  for (int k = 0; k < width; ++k) at[k] = static_cast<unsigned char>(u >> (8 * k));
  return true;
}

// Fixes the layout of the stream's feature rows and makes the table that row() fills. The layout
// equals the start of the token record, which is why the fields must follow each other from byte
// 0.
bool SchemaParser::features(const std::vector<std::string>& w, int line, std::string* why) {
  SchemaStream* st = current(why);
  if (st == nullptr) return false;
  features_line_ = line;
  if (st->feature_length != 0) {
    *why = "stream " + st->name + ": its features are declared twice";
    return false;
  }
  if (st->fields.empty() || st->fields[0].values.empty()) {
    *why = "stream " + st->name + ": only a stream of named values has features";
    return false;
  }
  stream_closed_ = true;
  int end = 0;
  for (std::size_t i = 1; i < w.size(); ++i) {
    // "-" is a byte of the row no field holds (a short kept on an even
    // byte after an odd run of one-byte features).
    if (w[i] == "-") {
      // A one-byte field at byte 0, then "-", puts the next field at byte 2, and a short there
      // ends the row at 4 bytes.
      ++end;
      continue;
    }
    int found = -1;
    for (std::size_t k = 0; k < st->fields.size(); ++k)
      if (st->fields[k].name == w[i]) found = static_cast<int>(k);
    if (found < 0) {
      *why = "stream " + st->name + " has no field " + w[i];
      return false;
    }
    const SchemaField& f = st->fields[static_cast<std::size_t>(found)];
    // The name field is refused as a column, since it is what selects the row.
    if (found == 0 || f.offset != end) {
      *why = "stream " + st->name + ": the feature row holds the fields from the record's first byte on, one after " +
             "the other; " + f.name + " is not at byte " + std::to_string(end);
      return false;
    }
    end += schema_field_width(f.type);
    columns_.push_back(found);
  }
  // A line with only "-" words has bytes but no columns. Refusing it also means that an accepted
  // line has a length above 0, which the other methods take as the sign that features were
  // declared.
  if (columns_.empty()) {
    *why = "stream " + st->name + ": a feature row needs its fields";
    return false;
  }
  st->feature_length = end;
  // One row per name value, all zero at first: 40 names with rows of 4 bytes take 160 bytes.
  st->features.assign(st->fields[0].values.size() * static_cast<std::size_t>(end), 0);
  return true;
}

bool SchemaParser::row(const std::vector<std::string>& w, std::string* why) {
  SchemaStream* st = current(why);
  if (st == nullptr) return false;
  if (st->feature_length == 0) {
    *why = "stream " + st->name + ": a row comes after the features line";
    return false;
  }
  // The first ":" ends the feature values, so a feature value that is itself a colon has to be
  // written "\x3A".
  const auto colon = std::find(w.begin() + 1, w.end(), std::string(":"));
  if (static_cast<std::size_t>(colon - w.begin() - 1) != columns_.size()) {
    *why = "stream " + st->name + ": a row gives " + std::to_string(columns_.size()) +
           " feature values, then \":\" and the names that take them";
    return false;
  }
  if (colon + 1 == w.end()) {
    *why = "stream " + st->name + ": a row names the values that take it";
    return false;
  }
  // The row is built once and then copied to each name that takes it. The bytes marked "-" stay 0.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(st->feature_length));
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const SchemaField& f = st->fields[static_cast<std::size_t>(columns_[i])];
    // The record offset serves as the offset in the row too, because features() made both start at
    // byte 0. w[0] is the key, so the value of column i is word i + 1.
    if (!value_bytes(f, w[i + 1], bytes.data() + f.offset, why)) return false;
  }
  const std::vector<std::string>& names = st->fields[0].values;
  for (auto it = colon + 1; it != w.end(); ++it) {
    std::string name;
    if (!unescape(*it, &name)) {
      *why = "stream " + st->name + ": bad value name " + *it;
      return false;
    }
    bool any = false;
    // The search does not stop at the first match: a name listed more than once in the field gives
    // its row to all of those positions.
    for (std::size_t v = 0; v < names.size(); ++v) {
      if (names[v] != name) continue;
      any = true;
      if (!rows_given_.insert(v).second) {
        *why = "stream " + st->name + ": value " + *it + " has a feature row above";
        return false;
      }
      // Row v starts at v times the row length, so with 4-byte rows value 3 fills bytes 12 to 15.
      std::copy(bytes.begin(), bytes.end(), st->features.begin() + static_cast<long>(v * bytes.size()));
    }
    if (!any) {
      *why = "stream " + st->name + " has no name " + *it;
      return false;
    }
  }
  return true;
}

bool SchemaParser::defaults(const std::vector<std::string>& w, std::string* why) {
  SchemaStream* st = current(why);
  if (st == nullptr) return false;
  stream_closed_ = true;
  // The key and the pairs together make an odd number of words, at least three.
  if (w.size() < 3 || w.size() % 2 != 1) {
    *why = "stream " + st->name + ": a default gives fields and their values in pairs";
    return false;
  }
  for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
    const auto f =
        std::find_if(st->fields.begin(), st->fields.end(), [&](const SchemaField& x) { return x.name == w[i]; });
    if (f == st->fields.end()) {
      *why = "stream " + st->name + " has no field " + w[i];
      return false;
    }
    // The set lasts for the whole stream, so its defaults may be spread over several lines but a
    // field may have only one.
    if (!defaults_given_.insert(w[i]).second) {
      *why = "stream " + st->name + ": the default of " + w[i] + " is given above";
      return false;
    }
    if (!value_bytes(*f, w[i + 1], st->defaults.data() + f->offset, why)) return false;
  }
  return true;
}

// Takes "short NAME aka A B" or "token NAME STREAM SIZE aka A", where the size and the aliases may
// be left out. Name clashes and the token's stream are left to check(), since other texts may
// still add globals and streams.
bool SchemaParser::global(const GlobalKind& k, const std::vector<std::string>& w, int line, std::string* why) {
  if (!child_may("globals", why)) return false;
  SchemaGlobal g;
  g.code = k.code;
  g.file = file_;
  g.line = line;
  // "aka" is the separator, so it cannot serve as a global's name or as a token's stream.
  if (w.size() < 2 || w[1] == "aka") {
    *why = std::string("a ") + k.word + " global needs a name";
    return false;
  }
  g.name = w[1];
  std::size_t i = 2;
  if (k.code == kCodeCompound) {
    if (w.size() < 3 || w[2] == "aka") {
      *why = "token " + g.name + ": no stream";
      return false;
    }
    g.stream = w[2];
    i = 3;
    long size = 0;
    if (i < w.size() && w[i] != "aka") {
      if (!integer(w[i], 1, 4096, &size)) {
        *why = "token " + g.name + ": bad record size " + w[i];
        return false;
      }
      g.size = static_cast<int32_t>(size);
      ++i;
    }
  }
  if (i < w.size()) {
    if (w[i] != "aka" || i + 1 == w.size()) {
      *why = g.name + ": after the name comes \"aka\" and its aliases, not " + joined(w, i);
      return false;
    }
    g.aliases.assign(w.begin() + static_cast<long>(i) + 1, w.end());
  }
  s_->globals.push_back(std::move(g));
  s_->own_globals = true;
  return true;
}

bool SchemaParser::config(const std::vector<std::string>& w, std::string* why) {
  const std::string& key = w[0];
  if (key == "section" || key == "path" || key == "version") {
    if (w.size() != 2) {
      *why = key + " takes one word";
      return false;
    }
    (key == "section" ? s_->section : key == "path" ? s_->path : s_->version) = w[1];
  } else if (key == "preset") {
    if (!child_may("presets", why)) return false;
    long n = 0, v = 0;
    if (w.size() != 10 || !integer(w[1], 1, 8, &n)) {
      *why = "a preset is its number (1 to 8) and eight values";
      return false;
    }
    // Presets must come in order from 1, because only their position is kept; schema_config_items
    // makes the number from it again.
    if (n != static_cast<long>(s_->presets.size()) + 1) {
      *why = "preset " + w[1] + " comes after preset " + std::to_string(s_->presets.size());
      return false;
    }
    // The values are only tested here; the text is stored as it was written.
    for (std::size_t i = 2; i < w.size(); ++i)
      if (!integer(w[i], -32768, 32767, &v)) {
        *why = "preset " + w[1] + ": " + w[i] + " is no number";
        return false;
      }
    s_->presets.push_back(joined(w, 2));
  } else if (key == "phoneme") {
    if (!child_may("phoneme items", why)) return false;
    long v = 0;
    if (w.size() != 16) {
      *why = "a phoneme item has fifteen numbers";
      return false;
    }
    for (std::size_t i = 1; i < w.size(); ++i)
      if (!integer(w[i], 0, 65535, &v)) {
        *why = "phoneme: " + w[i] + " is no number";
        return false;
      }
    // The first of the fifteen numbers is the code by which drop_phoneme finds the item.
    s_->phonemes.push_back(joined(w, 1));
  } else {  // drop_phoneme
    if (w.size() < 2) {
      *why = "drop_phoneme names the codes of the items it leaves out";
      return false;
    }
    for (std::size_t i = 1; i < w.size(); ++i) {
      const auto before = s_->phonemes.size();
      // The codes are compared as text, so "07" does not match "7". All items with the code go,
      // and schema_config_items numbers the rest without a gap.
      std::erase_if(s_->phonemes, [&](const std::string& p) { return text_words(p)[0] == w[i]; });
      if (s_->phonemes.size() == before) {
        *why = "drop_phoneme: no phoneme item has the code " + w[i];
        return false;
      }
    }
  }
  // A child that gives only a version also counts as having configuration of its own, which makes
  // check() require the complete set, inherited parts included.
  s_->own_config = true;
  return true;
}

// Handles one line by its first word. On false, why holds the reason and parse_into adds the file
// and line; a fault inside another text is also kept in nested_error.
bool SchemaParser::item(const Line& l, std::string* why) {
  const std::vector<std::string> w = text_words(l.text);
  if (w.empty()) return true;
  const std::string& key = w[0];
  long v = 0;
  if (key == "parent" || key == "streams_of") {
    if (w.size() != 2) {
      *why = key + " takes one module name";
      return false;
    }
    ProgramSchema other;
    // The other program is read into a schema of its own and fully checked before anything of it
    // is taken over, so a failure leaves this schema as it was.
    if (!read_program(programs_, w[1], read_, &other, &nested_error, chain_)) {
      *why = "its " + (key == "parent" ? std::string("parent ") : "streams' program ") + w[1] + " does not read";
      return false;
    }
    if (key == "parent") {
      // The assignment below replaces the whole schema, so streams, globals or presets read
      // earlier would be lost.
      if (!s_->streams.empty() || !s_->globals.empty() || !s_->presets.empty() || !s_->parent.empty()) {
        *why = "parent comes before the program's own items";
        return false;
      }
      // The assignment also overwrites the module name, which is why it is put aside and restored.
      const std::string module = s_->module;
      *s_ = std::move(other);
      s_->module = module;
      s_->parent = w[1];
      // What was the parent's own is inherited here, so the flags start again and only the child's
      // later lines set them.
      s_->own_streams = s_->own_globals = s_->own_constants = s_->own_config = false;
    } else {
      if (!s_->streams.empty()) {
        *why = "the program declares streams of its own";
        return false;
      }
      s_->streams = std::move(other.streams);
      // Takes the final owner and not the program named: if B runs C's streams, then "streams_of
      // B" records C.
      s_->streams_of = other.streams_of;
    }
    return true;
  }
  if (key == "charset") {
    if (w.size() != 2 || w[1] != "windows-1252") {
      *why = "the one character code a program's data texts are read in is windows-1252";
      return false;
    }
    s_->charset = w[1];
    return true;
  }
  if (key == "include") {
    if (w.size() != 2 && w.size() != 3) {
      *why = "include takes a path and may name a run of it";
      return false;
    }
    // The path counts from the folder of the text that names it, not from the programs folder.
    const std::string path = joined_path(folder_of(file_), w[1]);
    std::string text;
    if (!read_text(programs_, path, read_, &text)) {
      *why = "cannot read " + path;
      return false;
    }
    // The chain holds only the texts being read at this moment, so including one text twice in a
    // row is allowed and including it from within itself is not. The limit of 32 also stops very
    // deep nesting.
    if (std::count(chain_->begin(), chain_->end(), path) > 0 || chain_->size() > 32) {
      *why = path + " includes itself";
      return false;
    }
    chain_->push_back(path);
    const std::string run = w.size() == 3 ? w[2] : "";
    // The path stays on the chain during this call and is taken off whether it succeeds or not, or
    // later includes of the same text would look like loops.
    const bool ok = parse_into(text.data(), text.size(), path, programs_, read_, s_, &nested_error, chain_, run);
    chain_->pop_back();
    if (!ok) *why = "in " + path;
    return ok;
  }
  if (key == "run" || key == "end") {
    // The bounds of a run another text includes by name; in the text itself
    // they change nothing.
    if (w.size() != 2) {
      *why = key + " names the run";
      return false;
    }
    return true;
  }
  if (key == "stream") return stream(w, l.number, why);
  if (key == "field") return field(w, l.number, why);
  if (key == "features") return features(w, l.number, why);
  if (key == "row") return row(w, why);
  if (key == "default") return defaults(w, why);
  if (const GlobalKind* k = global_kind(key)) return global(*k, w, l.number, why);
  if (key == "alias") {
    if (w.size() < 3) {
      *why = "alias names a global and its other names";
      return false;
    }
    // A global may be named by any of its names: a schema text shared by
    // two programs aliases the name it knows, whichever is canonical here.
    const auto g = std::find_if(s_->globals.begin(), s_->globals.end(), [&](const SchemaGlobal& x) {
      return x.name == w[1] || std::count(x.aliases.begin(), x.aliases.end(), w[1]) > 0;
    });
    if (g == s_->globals.end()) {
      *why = "alias: no global " + w[1] + " above";
      return false;
    }
    // Each alias is added before the next one is tested, so a word repeated on the same line is
    // caught as well.
    for (auto a = w.begin() + 2; a != w.end(); ++a) {
      for (const SchemaGlobal& o : s_->globals)
        if (o.name == *a || std::count(o.aliases.begin(), o.aliases.end(), *a) > 0) {
          *why = "alias " + *a + " of " + g->name + " is already a name of " + o.name + " (" + o.file + ":" +
                 std::to_string(o.line) + ")";
          return false;
        }
      g->aliases.push_back(*a);
    }
    return true;
  }
  // The value stays as text until check() knows the global's kind, so a constant may come before
  // its global.
  if (key == "constant") {
    if (!child_may("constants", why)) return false;
    if (w.size() != 3) {
      *why = "a constant names its global and gives its value";
      return false;
    }
    // Its value is read once its global's kind is known.
    SchemaConstant c;
    c.name = w[1];
    c.written = w[2];
    c.file = file_;
    c.line = l.number;
    // Places count from 1 over the constants inside the table: after two placed ones the next gets
    // 3. From an outside_table line on, constants take no place.
    if (!s_->constants_outside_table)
      c.place = static_cast<int32_t>(std::count_if(s_->constants.begin(), s_->constants.end(),
                                                   [](const SchemaConstant& k) { return k.place > 0; })) +
                1;
    s_->constants.push_back(c);
    s_->own_constants = true;
    return true;
  }
  if (key == "voice_constants" || key == "outside_table") {
    if (!child_may("constants", why)) return false;
    if (key == "outside_table")
      s_->constants_outside_table = true;
    else
      s_->constants_before_voices = static_cast<int>(s_->constants.size());
    return true;
  }
  if (key == "voice") {
    if (!child_may("voice table", why)) return false;
    std::vector<int16_t> row;
    for (std::size_t i = 1; i < w.size(); ++i) {
      if (!integer(w[i], -32768, 32767, &v)) {
        *why = "voice: " + w[i] + " is no 16-bit number";
        return false;
      }
      row.push_back(static_cast<int16_t>(v));
    }
    // The values were range-checked one by one above, so only the complete row is stored.
    if (row.size() != 8) {
      *why = "a row of the voice table has eight values";
      return false;
    }
    s_->voice_table.push_back(row);
    s_->own_constants = true;
    return true;
  }
  // A key added to this list also needs its branch in config(), whose last else takes whatever is
  // left as drop_phoneme.
  if (key == "section" || key == "path" || key == "version" || key == "preset" || key == "phoneme" ||
      key == "drop_phoneme")
    return config(w, why);
  *why = "unknown item " + key;
  return false;
}

// What holds of the whole schema, once every text of it is read.
bool check(ProgramSchema& s, std::string* error) {
  // Writes the message and returns false, so a check can end with "return fail(...)".
  auto fail = [&](const std::string& file, int line, const std::string& what) {
    *error = file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what;
    return false;
  };
  for (const SchemaStream& st : s.streams)
    if (st.fields.empty()) return fail(st.file, st.line, "stream " + st.name + " has no fields");
  // Maps names and aliases alike to their global. The pointers stay good because the list of
  // globals does not change during the check.
  std::unordered_map<std::string, const SchemaGlobal*> names;
  for (const SchemaGlobal& g : s.globals) {
    const auto add = [&](const std::string& name, bool alias) {
      // The first owner of a name keeps it; a second use fails, also when a global repeats its own
      // name as an alias.
      const auto [at, fresh] = names.try_emplace(name, &g);
      if (fresh) return true;
      const SchemaGlobal& o = *at->second;
      return fail(g.file, g.line,
                  (alias ? "alias " : "global ") + name + " of " + g.name + " is already a name of " + o.name + " (" +
                      o.file + ":" + std::to_string(o.line) + ")");
    };
    if (!add(g.name, false)) return false;
    for (const std::string& a : g.aliases)
      if (!add(a, true)) return false;
    if (g.code == kCodeCompound &&
        std::none_of(s.streams.begin(), s.streams.end(), [&](const SchemaStream& st) { return st.name == g.stream; }))
      return fail(g.file, g.line, "token " + g.name + ": the program has no stream " + g.stream);
  }
  // Turns each written value into its stored number. A parent's constants pass through here again
  // with its child, which is harmless because the result is made from the written text each time.
  for (SchemaConstant& c : s.constants) {
    const auto at = names.find(c.name);
    // An alias is found in the map too, but there the global's name differs from the one written,
    // so it is refused.
    if (at == names.end() || at->second->name != c.name)
      return fail(c.file, c.line, "the constant " + c.name + " is no global's canonical name");
    const uint8_t code = at->second->code;
    long v = 0;
    bool ok = false;
    if (code == kCodeReal)
      ok = real_word(c.written, &c.value);
    else if (code == kCodeShort || code == kCodeInteger)
      ok = integer(c.written, code == kCodeShort ? -32768 : INT32_MIN, code == kCodeShort ? 32767 : INT32_MAX, &v);
    else
      return fail(c.file, c.line, "the constant " + c.name + " is no number global");
    if (!ok) return fail(c.file, c.line, "the constant " + c.name + ": " + c.written + " is no value of its kind");
    // real_word has already stored a real's value, and v is still 0 in that case.
    if (code != kCodeReal) c.value = static_cast<int32_t>(v);
  }
  // A program with no configuration at all passes; once there is a section or any item of its own,
  // everything is required.
  if (s.own_config || !s.section.empty()) {
    if (s.section.empty() || s.path.empty() || s.version.empty())
      return fail(program_file(s.module), 0, "the configuration text needs its section, path and version");
    if (s.presets.size() != 8) return fail(program_file(s.module), 0, "the configuration text needs eight presets");
  }
  return true;
}

bool read_program(const std::string& programs, const std::string& module, const SchemaFileReader& read,
                  ProgramSchema* schema, std::string* error, std::vector<std::string>* chain) {
  const std::string file = program_file(module);
  // Parents, stream programs and includes share one chain, so a loop through any mix of them ends
  // here or at the include.
  if (std::count(chain->begin(), chain->end(), file) > 0 || chain->size() > 32) {
    *error = file + ": the program is its own parent";
    return false;
  }
  std::string text;
  if (!read_text(programs, file, read, &text)) {
    *error = "no schema " + file;
    return false;
  }
  chain->push_back(file);
  *schema = ProgramSchema{};
  schema->module = module;
  bool ok = parse_into(text.data(), text.size(), file, programs, read, schema, error, chain);
  chain->pop_back();
  // This comes after the whole text, because the streams may come from a parent, from streams_of,
  // from an include or from the text itself.
  if (ok && schema->streams.empty()) {
    *error = file + ": the program has no streams (its own, or streams_of another program's)";
    ok = false;
  }
  // check() needs a complete parse, so it is skipped after a fault, and the first error stays in
  // place.
  return ok && check(*schema, error);
}

bool parse_into(const char* text, std::size_t size, const std::string& file, const std::string& programs,
                const SchemaFileReader& read, ProgramSchema* schema, std::string* error,
                std::vector<std::string>* chain, const std::string& run) {
  std::vector<Line> lines;
  int bad = 0;
  if (!text_lines(text, size, &lines, &bad)) {
    *error = file + ":" + std::to_string(bad) + ": a continuation line continues nothing";
    return false;
  }
  if (!run.empty()) {
    // A bound is a line of exactly the two words, the key and the run's name, so other runs'
    // bounds inside this one do not end it.
    const auto bound = [&](const char* key) {
      return [&, key](const Line& l) { return text_words(l.text) == std::vector<std::string>{key, run}; };
    };
    const auto first = std::find_if(lines.begin(), lines.end(), bound("run"));
    // The search starts at the run line, so an "end" of the same name above it is not taken.
    const auto last = std::find_if(first, lines.end(), bound("end"));
    if (first == lines.end() || last == lines.end()) {
      *error = file + ": no run " + run + " (its lines between \"run " + run + "\" and \"end " + run + "\")";
      return false;
    }
    // Both bound lines are left out. The lines keep their numbers from the full text, so faults
    // still point to the right place.
    lines = std::vector<Line>(first + 1, last);
  }
  SchemaParser p(file, programs, read, schema, chain);
  std::string why;
  for (const Line& l : lines) {
    if (p.item(l, &why)) continue;
    *error = file + ":" + std::to_string(p.fault_line > 0 ? p.fault_line : l.number) + ": " + why;
    if (!p.nested_error.empty()) *error += "; " + p.nested_error;
    return false;
  }
  int line = 0;
  // The last stream has no following stream line to close it, so its missing rows would pass
  // unnoticed without this call.
  if (!p.close_stream(&line, &why)) {
    *error = file + ":" + std::to_string(line) + ": " + why;
    return false;
  }
  return true;
}

}  // namespace

// Returns 0 for a type that is no field kind.
int schema_field_width(int16_t type) {
  for (const Kind& k : kFieldKinds)
    if (k.type == type) return k.width;
  return 0;
}

// Adds one text to the schema as it stands: the schema is not reset and check() is not run on it,
// so its constants keep only their written values. read_program_schema does both.
bool parse_schema(const char* text, std::size_t size, const std::string& file, const std::string& programs,
                  const SchemaFileReader& read, ProgramSchema* schema, std::string* error) {
  std::vector<std::string> chain;
  return parse_into(text, size, file, programs, read, schema, error, &chain);
}

bool read_program_schema(const std::string& programs, const std::string& module, const SchemaFileReader& read,
                         ProgramSchema* schema, std::string* error) {
  std::vector<std::string> chain;
  return read_program(programs, module, read, schema, error, &chain);
}

// Presets are numbered from 1 and phonemes from 0, by their position in the schema: the first ones
// become "Voice1=..." and "Phoneme0=...".
SchemaConfigItems schema_config_items(const ProgramSchema& s) {
  SchemaConfigItems items;
  items.section = {s.section, "Path=" + s.path, "Version=" + s.version};
  for (std::size_t i = 0; i < s.presets.size(); ++i)
    items.presets.push_back("Voice" + std::to_string(i + 1) + "=" + s.presets[i]);
  for (std::size_t i = 0; i < s.phonemes.size(); ++i)
    items.phonemes.push_back("Phoneme" + std::to_string(i) + "=" + s.phonemes[i]);
  return items;
}

// Builds declarations that point into the schema's strings, so the schema must outlive this object
// and stay unchanged and unmoved; moving a short string can move its characters.
SchemaStreamDecls::SchemaStreamDecls(const ProgramSchema& schema) {
  for (const SchemaStream& st : schema.streams) {
    auto& fields = fields_.emplace_back();
    for (const SchemaField& f : st.fields) {
      auto& values = values_.emplace_back();
      for (const std::string& v : f.values) values.push_back(v.c_str());
      // The values' address is taken after the last one is added, since growing the list could
      // move it. A field without value names gets null and a count of 0.
      fields.push_back({f.name.c_str(), values.empty() ? nullptr : values.data(), static_cast<int>(values.size())});
    }
  }
  // A second pass, so that the field lists are complete before their addresses are taken.
  for (std::size_t i = 0; i < schema.streams.size(); ++i)
    streams_.push_back({schema.streams[i].name.c_str(), fields_[i].data(), static_cast<int>(fields_[i].size())});
}

}  // namespace rvm
