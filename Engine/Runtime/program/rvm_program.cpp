// Binding of rule programs from their manifests.
#include "Engine/Runtime/program/rvm_program.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {

// Names mostly differ in their first letter: a table's rows are searched
// by role for every row a body reads, thousands of comparisons a binding.
bool same(const char* a, const char* b) {
  return a != nullptr && b != nullptr && a[0] == b[0] && (a[0] == '\0' || std::strcmp(a + 1, b + 1) == 0);
}

const rvm::StreamDecl* find_stream(const rvm::Manifest& m, const char* name, int* index) {
  for (int i = 0; i < m.stream_count; ++i)
    if (same(m.streams[i].name, name)) {
      if (index != nullptr) *index = i;
      return &m.streams[i];
    }
  return nullptr;
}

const rvm::FieldDecl* find_field(const rvm::Manifest& m, const char* stream, const char* field, int* index) {
  const rvm::StreamDecl* s = find_stream(m, stream, nullptr);
  if (s == nullptr) return nullptr;
  for (int i = 0; i < s->field_count; ++i)
    if (same(s->fields[i].name, field)) {
      if (index != nullptr) *index = i;
      return &s->fields[i];
    }
  return nullptr;
}

bool answers_to(const rvm::GlobalDecl& g, const char* name) {
  if (same(g.name, name)) return true;
  if (g.aliases != nullptr)
    for (const char* const* a = g.aliases; *a != nullptr; ++a)
      if (same(*a, name)) return true;
  return false;
}

const char* kind_word(rvm::NeedKind k) {
  switch (k) {
    case rvm::NeedKind::Stream: return "stream";
    case rvm::NeedKind::Field: return "field";
    case rvm::NeedKind::Value: return "value";
    case rvm::NeedKind::Global: return "global";
    case rvm::NeedKind::Rule: return "rule";
    case rvm::NeedKind::Symbol: return "symbol";
    case rvm::NeedKind::Family: return "family";
    case rvm::NeedKind::Set: return "set";
    case rvm::NeedKind::Dictionary: return "dictionary";
    case rvm::NeedKind::Action: return "action";
    case rvm::NeedKind::TokenField: return "token field";
    case rvm::NeedKind::Table: return "table";
  }
  return "?";
}

const char* code_word(uint8_t code) {
  switch (code) {
    case rvm::kCodePointer: return "pointer";
    case rvm::kCodeReal: return "real";
    case rvm::kCodeShort: return "short";
    case rvm::kCodeInteger: return "integer";
    case rvm::kCodeCompound: return "token variable";
    default: return "?";
  }
}

// A hash of a name for the binding's tables, eight bytes at a time: a
// binding hashes some ten thousand names of a dozen bytes or more, and the
// library's byte-string hash, called out of line, costs more on them.
std::size_t name_hash(std::string_view name) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
  const char* p = name.data();
  std::size_t n = name.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  // The last bytes: as the last eight of a longer name, read again.
  uint64_t w = 0;
  if (n > 0 && name.size() >= 8)
    std::memcpy(&w, name.data() + name.size() - 8, 8);
  else
    for (std::size_t i = 0; i < n; ++i) w |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  return static_cast<std::size_t>(h ^ (h >> 33));
}

// Names to numbers in one open-addressed table: a program has thousands
// of names, and a map node each costs more to make and free than the
// binding's lookups. As with a map's emplace, the first of a name stays.
class NameTable {
 public:
  void reserve(int count) {
    std::size_t size = 16;
    while (size < 2 * static_cast<std::size_t>(count > 0 ? count : 0)) size *= 2;
    slots_.assign(size, Slot{});
  }
  void emplace(std::string_view name, int value) {
    if (slots_.empty() || 2 * (used_ + 1) > slots_.size()) grow();
    Slot& s = slots_[place(name)];
    if (s.value >= 0) return;
    s = Slot{name, value};
    ++used_;
  }
  // The number of the name, or -1.
  int find(std::string_view name) const { return slots_.empty() ? -1 : slots_[place(name)].value; }

 private:
  struct Slot {
    std::string_view name;
    int value = -1;
  };
  // The slot of the name, or the free one where it would go.
  std::size_t place(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = name_hash(name) & mask;; i = (i + 1) & mask)
      if (slots_[i].value < 0 || slots_[i].name == name) return i;
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    for (const Slot& s : old)
      if (s.value >= 0) slots_[place(s.name)] = s;
  }
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

// The manifest's names in hash maps, made once per binding.
struct Index {
  NameTable streams;
  std::vector<NameTable> fields;  // of each stream, by name
  rvm::GlobalHandles globals;
  NameTable rules;
  NameTable symbols;
  // The declarations of each kind and name, the first giving the number: a
  // body's use marks them all used, and a program declares thousands, so
  // each use would otherwise compare its name with all of them. The first
  // declaration of a kind and name is in the kind's table; each names the
  // next of the same kind and name in next_number (-1 after the last).
  NameTable sets, dictionaries, actions;
  std::vector<int> next_number;
  NameTable tables;
  // The stream of each token variable (in the order of their handles), -1
  // when the program has no stream of its name.
  std::vector<int> compound_streams;

  NameTable* numbers_of(rvm::NeedKind kind) {
    switch (kind) {
      case rvm::NeedKind::Set: return &sets;
      case rvm::NeedKind::Dictionary: return &dictionaries;
      case rvm::NeedKind::Action: return &actions;
      default: return nullptr;
    }
  }
  const NameTable* numbers_of(rvm::NeedKind kind) const { return const_cast<Index*>(this)->numbers_of(kind); }

  explicit Index(const rvm::Manifest& m) : globals(m) {
    // Room for every name at once: a program has thousands of them.
    streams.reserve(m.stream_count);
    rules.reserve(m.rule_count);
    symbols.reserve(m.symbol_count);
    for (NameTable* kind : {&sets, &dictionaries, &actions}) kind->reserve(m.number_count);
    tables.reserve(m.table_count);
    fields.resize(static_cast<std::size_t>(m.stream_count > 0 ? m.stream_count : 0));
    for (int i = 0; i < m.stream_count; ++i) {
      // The first stream of a name is the one a need names.
      if (streams.find(m.streams[i].name) >= 0) continue;
      streams.emplace(m.streams[i].name, i);
      fields[static_cast<std::size_t>(i)].reserve(m.streams[i].field_count);
      for (int f = 0; f < m.streams[i].field_count; ++f) fields[static_cast<std::size_t>(i)].emplace(m.streams[i].fields[f].name, f);
    }
    for (int i = 0; i < m.rule_count; ++i) rules.emplace(m.rules[i].name, i);
    for (int i = 0; i < m.symbol_count; ++i) symbols.emplace(m.symbols[i].name, i);
    next_number.assign(static_cast<std::size_t>(m.number_count > 0 ? m.number_count : 0), -1);
    std::vector<int> last(next_number.size(), -1);  // of each first declaration, its last one so far
    for (int i = 0; i < m.number_count; ++i) {
      NameTable* kind = numbers_of(m.numbers[i].kind);
      if (kind == nullptr) continue;
      const int first = kind->find(m.numbers[i].name);
      if (first < 0) {
        kind->emplace(m.numbers[i].name, i);
        last[static_cast<std::size_t>(i)] = i;
        continue;
      }
      next_number[static_cast<std::size_t>(last[static_cast<std::size_t>(first)])] = i;
      last[static_cast<std::size_t>(first)] = i;
    }
    for (int i = 0; i < m.table_count; ++i) tables.emplace(m.tables[i].name, i);
    for (int i = 0; i < m.global_count; ++i)
      if (m.globals[i].code == rvm::kCodeCompound)
        compound_streams.push_back(m.globals[i].stream == nullptr ? -1 : stream(m.globals[i].stream));
  }
  // The stream of the token variable of a handle, or -1.
  int compound_stream(int32_t handle) const {
    const auto k = static_cast<std::size_t>(handle & 0xFFFFFF);
    return k < compound_streams.size() ? compound_streams[k] : -1;
  }

  int stream(std::string_view name) const { return streams.find(name); }
  // The field of "stream.field" (its stream in *stream), or -1.
  int field(std::string_view stream_field, int* stream_out) const {
    const std::size_t dot = stream_field.find('.');
    const int s = stream(stream_field.substr(0, dot == std::string_view::npos ? stream_field.size() : dot));
    if (s < 0 || dot == std::string_view::npos) return -1;
    *stream_out = s;
    return field_of(s, stream_field.substr(dot + 1));
  }
  int field_of(int s, std::string_view name) const { return fields[static_cast<std::size_t>(s)].find(name); }
};

// Which rows and columns of a value table some body reads.
struct TableUse {
  bool table = false;
  std::vector<bool> rows, columns;
};

struct BindContext {
  const rvm::Manifest& m;
  const Index& ix;
  std::vector<bool>& symbol_used;
  std::vector<bool>& number_used;
  std::vector<TableUse>& table_used;
  std::vector<std::unique_ptr<rvm::TablePlaces>>& places;
  std::string& missing;
  std::vector<rvm::ProgramTables::AliasNote>& aliases;
  const char* rule_name;

  void say(const std::string& what) { missing += std::string(missing.empty() ? "" : "; ") + what; }
  void lacks(const rvm::Need& n) {
    std::string what = std::string(rule_name) + " needs " + kind_word(n.kind) + " " + n.name;
    if (n.kind == rvm::NeedKind::Rule)
      for (int i = 0; i < m.dropped_count; ++i)
        if (std::strcmp(m.dropped[i].name, n.name) == 0) what += std::string(", which the program drops: ") + m.dropped[i].reason;
    say(what);
  }
};

bool resolve_symbol(BindContext& c, std::string_view name, rvm::Resolved* out) {
  const int at = c.ix.symbols.find(name);
  if (at < 0) return false;
  const rvm::SymbolDecl& d = c.m.symbols[at];
  out->number = at;
  out->count = d.count;
  out->stream = d.stream == nullptr ? -1 : c.ix.stream(d.stream);
  c.symbol_used[static_cast<std::size_t>(at)] = true;
  return true;
}

// "PL85..PL100": the prefix and the two numbers.
bool split_family(std::string_view named, std::string* prefix, int* first, int* last, int* width) {
  const std::size_t dots = named.find("..");
  if (dots == std::string::npos) return false;
  const std::string a(named.substr(0, dots));
  const std::string b(named.substr(dots + 2));
  std::size_t digits = a.size();
  while (digits > 0 && a[digits - 1] >= '0' && a[digits - 1] <= '9') --digits;
  if (digits == a.size() || b.empty() || b.substr(0, digits) != a.substr(0, digits)) return false;
  *prefix = a.substr(0, digits);
  const std::string from = a.substr(digits);
  const std::string to = b.substr(digits);
  if (to.empty() || to.find_first_not_of("0123456789") != std::string::npos) return false;
  *first = std::stoi(from);
  *last = std::stoi(to);
  // "PL07..PL34": the members' numbers are written with as many digits.
  *width = from.size() > 1 && from[0] == '0' ? static_cast<int>(from.size()) : 0;
  return *first <= *last && *last - *first < 100000;
}

// "x.hydro x.thermo x.micro": literals named one by one, in the order a
// body walks them; every member the program lacks is named.
bool resolve_list(BindContext& c, std::string_view named, rvm::Resolved* out) {
  out->first = 0;
  out->number = 0;
  bool all = true;
  for (std::size_t at = named.find_first_not_of(' '); at != std::string::npos; at = named.find_first_not_of(' ', at)) {
    const std::size_t end = std::min(named.find(' ', at), named.size());
    const std::string_view name = named.substr(at, end - at);
    at = end;
    rvm::Resolved member;
    if (!resolve_symbol(c, name, &member)) {
      c.say(std::string(c.rule_name) + " needs symbol " + std::string(name) + " of its list");
      all = false;
    }
    out->members.push_back(member);
  }
  out->count = static_cast<int32_t>(out->members.size());
  if (out->members.empty()) {
    c.say(std::string(c.rule_name) + " names an empty list of literals");
    return false;
  }
  return all;
}

const char* file_of(const rvm::TableDecl& t) { return t.file == nullptr ? "data" : t.file; }
std::string where(const rvm::TableDecl& t) { return std::string(file_of(t)) + ":" + std::to_string(t.line); }

// A table need: the program's table of that name, and in it each row
// (by role) and column (by name) of the body's shape, of the kind the
// body reads.
bool resolve_table(BindContext& c, const rvm::Need& n, rvm::Resolved* out) {
  const int at_table = n.name == nullptr ? -1 : c.ix.tables.find(n.name);
  if (at_table < 0) {
    c.lacks(n);
    return false;
  }
  const rvm::TableDecl& t = c.m.tables[at_table];
  TableUse& use = c.table_used[static_cast<std::size_t>(at_table)];
  use.table = true;
  out->number = at_table;
  c.places.push_back(std::make_unique<rvm::TablePlaces>());
  rvm::TablePlaces* places = c.places.back().get();
  places->decl = &t;
  out->table = places;
  // What a complaint says after the item; made only for one.
  auto of = [&t] { return std::string(" of table ") + t.name + " (" + where(t) + ")"; };
  bool all = true;
  const rvm::TableShape* shape = n.shape;
  if (shape == nullptr) {
    c.say(std::string(c.rule_name) + " reads table " + t.name + " without a shape");
    return false;
  }
  const int fixed = t.column_count - (t.ends_in_list ? 1 : 0);
  places->columns.reserve(static_cast<std::size_t>(shape->column_count));
  places->rows.reserve(static_cast<std::size_t>(shape->row_count));
  // A body mostly reads a table's rows and columns in the order the table
  // has them, so each search starts behind the last one found and wraps
  // round; a table names each row and column once, so where it starts
  // changes nothing found.
  auto find_from = [](int count, int from, auto&& is) {
    for (int i = 0; i < count; ++i) {
      const int j = from + i < count ? from + i : from + i - count;
      if (is(j)) return j;
    }
    return -1;
  };
  int next = 0;
  for (int k = 0; k < shape->column_count; ++k) {
    const rvm::TableColumn& col = shape->columns[k];
    const int at = find_from(t.column_count, next, [&](int j) { return same(t.columns[j], col.name); });
    if (at >= 0) next = at + 1 < t.column_count ? at + 1 : 0;
    places->columns.push_back(at);
    if (at < 0) {
      c.say(std::string(c.rule_name) + " needs column " + col.name + of());
      all = false;
      continue;
    }
    use.columns[static_cast<std::size_t>(at)] = true;
    const bool list = at >= fixed;
    if (list != (col.kind == rvm::ColumnKind::list)) {
      c.say(std::string(c.rule_name) + " reads column " + col.name + of() +
            (list ? " as one number a row, the table has a list there" : " as a list, the table has one cell a row there"));
      all = false;
    }
  }
  next = 0;
  for (int k = 0; k < shape->row_count; ++k) {
    const int at = find_from(t.row_count, next, [&](int j) { return same(t.rows[j].role, shape->rows[k]); });
    if (at >= 0) next = at + 1 < t.row_count ? at + 1 : 0;
    places->rows.push_back(at);
    if (at < 0) {
      c.say(std::string(c.rule_name) + " needs row " + shape->rows[k] + of());
      all = false;
      continue;
    }
    use.rows[static_cast<std::size_t>(at)] = true;
    // A column read as numbers takes a number or "-" in every row it reads.
    const rvm::TableRowDecl& row = t.rows[at];
    for (int j = 0; j < shape->column_count; ++j) {
      const int col = places->columns[static_cast<std::size_t>(j)];
      if (shape->columns[j].kind != rvm::ColumnKind::value || col < 0 || col >= fixed) continue;
      const rvm::CellOp op = row.cells[col].op;
      if (op != rvm::CellOp::value && op != rvm::CellOp::none) {
        c.say(std::string(file_of(t)) + ":" + std::to_string(row.line) + ": " + c.rule_name +
              " reads column " + shape->columns[j].name + " of row " + row.role + " of table " + t.name +
              " as a number, the cell is an operation");
        all = false;
      }
    }
  }
  return all;
}

// Resolves one need into out; false (with the reason said) when the
// program lacks it.
bool resolve(BindContext& c, const rvm::Need& n, rvm::Resolved* out) {
  const std::string_view named = n.name == nullptr ? "" : n.name;
  switch (n.kind) {
    case rvm::NeedKind::Stream:
      out->number = c.ix.stream(named);
      break;
    case rvm::NeedKind::Field:
    case rvm::NeedKind::Value: {
      const std::size_t eq = named.find('=');
      const std::string_view field = n.kind == rvm::NeedKind::Value ? named.substr(0, eq) : named;
      if (n.kind == rvm::NeedKind::Value && eq == std::string::npos) break;
      int stream = -1;
      const int f = c.ix.field(field, &stream);
      if (f < 0) break;
      out->stream = stream;
      out->field = f;
      if (n.kind == rvm::NeedKind::Field) {
        out->number = f;
        break;
      }
      const rvm::FieldDecl& fd = c.m.streams[out->stream].fields[out->field];
      const std::string_view value = named.substr(eq + 1);
      // A field has dozens of values: their first letters are compared
      // before their lengths are counted.
      for (int i = 0; fd.values != nullptr && i < fd.value_count && out->number < 0; ++i)
        if ((value.empty() || (fd.values[i] != nullptr && fd.values[i][0] == value[0])) && value == fd.values[i])
          out->number = i;
      break;
    }
    case rvm::NeedKind::Global: {
      const rvm::GlobalHandles::Entry* it = c.ix.globals.find(named);
      if (it == nullptr) break;
      const auto code = static_cast<uint8_t>(static_cast<uint32_t>(it->handle) >> 24);
      if (code != n.code) {
        c.say(std::string(c.rule_name) + " needs global " + std::string(named) + " as a " + code_word(n.code) +
              ", the program has a " +
              code_word(code));
        return false;
      }
      out->number = it->handle;
      if (code == rvm::kCodeCompound) out->stream = c.ix.compound_stream(it->handle);
      if (it->canonical != nullptr)
        c.aliases.push_back({c.rule_name, named, it->canonical});
      return true;
    }
    case rvm::NeedKind::TokenField: {
      // "global.field": the global must be a token variable of a stream
      // that has the field.
      const std::size_t dot = named.find('.');
      if (dot == std::string::npos) break;
      const rvm::GlobalHandles::Entry* it = c.ix.globals.find(named.substr(0, dot));
      if (it == nullptr || static_cast<uint8_t>(static_cast<uint32_t>(it->handle) >> 24) != rvm::kCodeCompound) break;
      out->stream = c.ix.compound_stream(it->handle);
      if (out->stream < 0) break;
      // The stream by its name, as "stream.field" would find it.
      const int s = c.ix.stream(c.m.streams[out->stream].name);
      const int f = s < 0 ? -1 : c.ix.field_of(s, named.substr(dot + 1));
      if (f < 0) break;
      out->field = f;
      out->number = it->handle;  // a handle's code makes it negative: no "missing" check below
      if (it->canonical != nullptr)
        c.aliases.push_back({c.rule_name, named.substr(0, dot), it->canonical});
      return true;
    }
    case rvm::NeedKind::Rule: {
      const int at = c.ix.rules.find(named);
      if (at < 0) break;
      out->number = at;
      out->rule = &c.m.rules[at];
      break;
    }
    case rvm::NeedKind::Symbol:
      resolve_symbol(c, named, out);
      break;
    case rvm::NeedKind::Family: {
      if (named.find("..") == std::string::npos) return resolve_list(c, named, out);
      std::string prefix;
      int first = 0;
      int last = 0;
      int width = 0;
      if (!split_family(named, &prefix, &first, &last, &width)) {
        c.say(std::string(c.rule_name) + " names family " + std::string(named) + ", which is not of the form PL85..PL100");
        return false;
      }
      out->first = first;
      out->number = first;
      bool all = true;
      for (int k = first; k <= last; ++k) {
        rvm::Resolved member;
        std::string number = std::to_string(k);
        if (static_cast<int>(number.size()) < width) number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
        if (!resolve_symbol(c, prefix + number, &member)) {
          c.say(std::string(c.rule_name) + " needs symbol " + prefix + number + " of family " + std::string(named));
          all = false;
        }
        out->members.push_back(member);
      }
      out->count = last - first + 1;
      return all;
    }
    case rvm::NeedKind::Table:
      return resolve_table(c, n, out);
    case rvm::NeedKind::Set:
    case rvm::NeedKind::Dictionary:
    case rvm::NeedKind::Action: {
      const int first = c.ix.numbers_of(n.kind)->find(named);
      if (first < 0) break;
      out->number = c.m.numbers[first].number;
      for (int i = first; i >= 0; i = c.ix.next_number[static_cast<std::size_t>(i)])
        c.number_used[static_cast<std::size_t>(i)] = true;
      break;
    }
  }
  if (out->number < 0) {
    c.lacks(n);
    return false;
  }
  return true;
}

// Needs already resolved in this binding, by their text's address, kind
// and layout code: bodies share most of their names (one name is one
// literal across the program), and a need resolves alike for every body
// that has it, so each is looked up once. A table need is never kept:
// its places depend on the body's shape.
struct Known {
  const char* name;
  rvm::NeedKind kind;
  uint8_t code;
  rvm::Resolved resolved;
  bool alias = false;
  rvm::ProgramTables::AliasNote note{};  // the alias note, for another body's name
};
// The kept needs, with an open-addressed table of their places: a program
// keeps thousands, and a node each would cost more than the lookups saved.
class KnownNeeds {
 public:
  explicit KnownNeeds(std::size_t needs) {
    std::size_t size = 64;
    while (size < 2 * needs) size *= 2;
    slots_.assign(size, -1);
    pool_.reserve(needs);
  }
  Known* find(const char* name, rvm::NeedKind kind, uint8_t code) {
    for (std::size_t i = start(name);; i = (i + 1) & (slots_.size() - 1)) {
      const int32_t at = slots_[i];
      if (at < 0) return nullptr;
      Known& k = pool_[static_cast<std::size_t>(at)];
      if (k.name == name && k.kind == kind && k.code == code) return &k;
    }
  }
  Known& add(const char* name, rvm::NeedKind kind, uint8_t code, const rvm::Resolved& resolved) {
    if (2 * (pool_.size() + 1) > slots_.size()) grow();
    pool_.push_back(Known{name, kind, code, resolved, false, {}});
    place(static_cast<int32_t>(pool_.size() - 1));
    return pool_.back();
  }

 private:
  std::size_t start(const char* name) const {
    const auto h = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(name));
    return static_cast<std::size_t>(h * 0x9E3779B97F4A7C15ull >> 32) & (slots_.size() - 1);
  }
  void place(int32_t at) {
    std::size_t i = start(pool_[static_cast<std::size_t>(at)].name);
    while (slots_[i] >= 0) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = at;
  }
  void grow() {
    slots_.assign(slots_.size() * 2, -1);
    for (std::size_t k = 0; k < pool_.size(); ++k) place(static_cast<int32_t>(k));
  }
  std::vector<int32_t> slots_;
  std::vector<Known> pool_;
};

// resolve, through what this binding already resolved. Only a need that
// resolved is kept: one the program lacks is resolved (and said) again by
// each body that has it, with that body's name. The marks of use a need
// set when first resolved hold for all that share it.
bool resolve_known(BindContext& c, KnownNeeds& known, const rvm::Need& n, rvm::Resolved* out) {
  if (n.kind == rvm::NeedKind::Table) return resolve(c, n, out);
  if (const Known* k = known.find(n.name, n.kind, n.code); k != nullptr) {
    // Most needs have no members, and their copy is a few numbers: the
    // list copy is only made for a family or list.
    if (k->resolved.members.empty() && out->members.empty()) {
      const rvm::Resolved& r = k->resolved;
      out->number = r.number;
      out->stream = r.stream;
      out->field = r.field;
      out->count = r.count;
      out->rule = r.rule;
      out->first = r.first;
    } else {
      *out = k->resolved;
    }
    if (k->alias) c.aliases.push_back({c.rule_name, k->note.name, k->note.canonical});
    return true;
  }
  const std::size_t notes = c.aliases.size();
  if (!resolve(c, n, out)) return false;
  Known& k = known.add(n.name, n.kind, n.code, *out);
  if (c.aliases.size() > notes) {
    k.alias = true;
    k.note = c.aliases.back();
  }
  return true;
}

// The manifest each record was last bound from, for the tools that reach
// a program by its names (rvm::program_manifest).
std::mutex g_manifests_mu;
std::unordered_map<const rvm_lang*, rvm::Manifest>& manifests() {
  static auto* m = new std::unordered_map<const rvm_lang*, rvm::Manifest>;
  return *m;
}

void unbind(rvm_lang* record) {
  record->id = 0;
  record->instance_size = 0;
  const std::lock_guard<std::mutex> lock(g_manifests_mu);
  manifests().erase(record);
}

}  // namespace

namespace rvm {

std::string ProgramTables::AliasNote::text() const {
  return std::string(rule) + ": " + std::string(name) + " is " + canonical;
}

void stream_names(const rvm_stream_decl* table, int count, StreamNames* out) {
  out->streams.clear();
  out->fields.assign(static_cast<std::size_t>(count > 0 ? count : 0), {});
  for (int i = 0; i < count; ++i) {
    const rvm_stream_decl& d = table[i];
    for (uint32_t f = 0; f < d.field_count; ++f) {
      const rvm_field_decl& fd = d.fields[f];
      out->fields[static_cast<std::size_t>(i)].push_back(
          {fd.name, fd.value_names, fd.value_names == nullptr ? 0 : static_cast<int>(fd.value_count)});
    }
  }
  for (int i = 0; i < count; ++i)
    out->streams.push_back({table[i].name, out->fields[static_cast<std::size_t>(i)].data(),
                            static_cast<int>(out->fields[static_cast<std::size_t>(i)].size())});
}

int stream_number(const Manifest& m, const char* stream) {
  int i = -1;
  find_stream(m, stream, &i);
  return i;
}

int field_number(const Manifest& m, const char* stream, const char* field) {
  int i = -1;
  find_field(m, stream, field, &i);
  return i;
}

int value_number(const Manifest& m, const char* stream, const char* field, const char* value) {
  const FieldDecl* f = find_field(m, stream, field, nullptr);
  if (f == nullptr || f->values == nullptr) return -1;
  for (int i = 0; i < f->value_count; ++i)
    if (same(f->values[i], value)) return i;
  return -1;
}

int32_t global_handle(const Manifest& m, const char* name) {
  int per_code[256] = {};
  for (int i = 0; i < m.global_count; ++i) {
    const GlobalDecl& g = m.globals[i];
    if (answers_to(g, name)) return static_cast<int32_t>((static_cast<uint32_t>(g.code) << 24) | per_code[g.code]);
    ++per_code[g.code];
  }
  return -1;
}

GlobalHandles::GlobalHandles(const Manifest& m) {
  std::size_t names = 0;
  for (int i = 0; i < m.global_count; ++i) {
    ++names;
    if (m.globals[i].aliases != nullptr)
      for (const char* const* a = m.globals[i].aliases; *a != nullptr; ++a) ++names;
  }
  std::size_t size = 16;
  while (size < 2 * names) size *= 2;
  slots_.assign(size, Slot{});
  int per_code[256] = {};
  // In declaration order, a name's first global kept: the one global_handle
  // finds first.
  for (int i = 0; i < m.global_count; ++i) {
    const GlobalDecl& g = m.globals[i];
    const auto h = static_cast<int32_t>((static_cast<uint32_t>(g.code) << 24) | per_code[g.code]++);
    if (g.name != nullptr) add(g.name, Entry{h, nullptr});
    if (g.aliases != nullptr)
      for (const char* const* a = g.aliases; *a != nullptr; ++a) add(*a, Entry{h, g.name});
  }
}

std::size_t GlobalHandles::place(std::string_view name) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = name_hash(name) & mask;; i = (i + 1) & mask)
    if (!slots_[i].used || slots_[i].name == name) return i;
}

void GlobalHandles::add(std::string_view name, Entry entry) {
  Slot& s = slots_[place(name)];
  if (!s.used) s = Slot{name, entry, true};
}

const GlobalHandles::Entry* GlobalHandles::find(std::string_view name) const {
  const Slot& s = slots_[place(name)];
  return s.used ? &s.entry : nullptr;
}

int32_t GlobalHandles::operator()(const char* name) const {
  const Entry* e = name == nullptr ? nullptr : find(name);
  return e == nullptr ? -1 : e->handle;
}

bool bind_program(const Manifest& m, rvm_lang* record, ProgramTables& t, std::string* error) {
  std::string missing;
  const Index ix(m);
  std::vector<bool> symbol_used(static_cast<std::size_t>(m.symbol_count > 0 ? m.symbol_count : 0), false);
  std::vector<bool> number_used(static_cast<std::size_t>(m.number_count > 0 ? m.number_count : 0), false);
  std::vector<TableUse> table_used(static_cast<std::size_t>(m.table_count > 0 ? m.table_count : 0));
  std::vector<std::unique_ptr<TablePlaces>> places;
  for (int i = 0; i < m.table_count; ++i) {
    table_used[static_cast<std::size_t>(i)].rows.assign(static_cast<std::size_t>(m.tables[i].row_count), false);
    table_used[static_cast<std::size_t>(i)].columns.assign(static_cast<std::size_t>(m.tables[i].column_count), false);
  }
  t.aliases.clear();
  // Every shared body first: a program that cannot run one of them is not
  // bound at all. A body's needs are resolved into one working list that
  // every body reuses: its view copies what it reads, so a program of ten
  // thousand needs keeps none of their resolutions once it is bound.
  Bound work;
  std::size_t need_count = 0;
  for (int s = 0; s < m.shared_count; ++s) need_count += static_cast<std::size_t>(std::max(m.shared[s].rule->need_count, 0));
  KnownNeeds known(need_count / 2);
  for (int s = 0; s < m.shared_count; ++s) {
    const SharedRule& r = *m.shared[s].rule;
    Bound& b = *m.shared[s].slot;
    b = Bound{};
    BindContext c{m, ix, symbol_used, number_used, table_used, places, missing, t.aliases, r.name};
    bool all = true;
    work.item.clear();
    work.item.resize(static_cast<std::size_t>(r.need_count));
    for (int i = 0; i < r.need_count; ++i)
      if (!resolve_known(c, known, r.needs[i], &work.item[static_cast<std::size_t>(i)])) all = false;
    if (all && r.make_view != nullptr) {
      std::string why;
      b.view = r.make_view(work, &why);
      if (b.view == nullptr) c.say(std::string(r.name) + ": " + why);
    } else if (r.make_view == nullptr) {
      // A body without a view reads its needs as resolved; where a table's
      // rows were is gone with the binding.
      b.item = work.item;
      for (int i = 0; i < r.need_count; ++i)
        if (r.needs[i].kind == NeedKind::Table) b.item[static_cast<std::size_t>(i)].table = nullptr;
    }
    b.ready = true;
  }
  // Compound globals name their stream; the program must have it.
  for (int i = 0; i < m.global_count; ++i)
    if (m.globals[i].code == kCodeCompound && stream_number(m, m.globals[i].stream) < 0)
      missing += std::string(missing.empty() ? "" : "; ") + "global " + m.globals[i].name + " has no stream " +
                 (m.globals[i].stream == nullptr ? "(none)" : m.globals[i].stream);
  // Data from the program's data texts that no body reaches is a fault of
  // the data (a misspelt name, or a rule that was dropped).
  auto unused = [&](const char* file, int line, const char* what, const char* name) {
    missing += std::string(missing.empty() ? "" : "; ") + file + ":" + std::to_string(line) + ": " + what + " " + name +
               " is used by no rule";
  };
  for (int i = 0; i < m.symbol_count; ++i)
    if (m.symbols[i].file != nullptr && !symbol_used[static_cast<std::size_t>(i)])
      unused(m.symbols[i].file, m.symbols[i].line, "symbol", m.symbols[i].name);
  for (int i = 0; i < m.number_count; ++i)
    if (m.numbers[i].file != nullptr && !number_used[static_cast<std::size_t>(i)])
      unused(m.numbers[i].file, m.numbers[i].line, kind_word(m.numbers[i].kind), m.numbers[i].name);
  // So is a table, or a row or column of one, that no body reads.
  for (int i = 0; i < m.table_count; ++i) {
    const TableDecl& d = m.tables[i];
    const TableUse& use = table_used[static_cast<std::size_t>(i)];
    const char* file = file_of(d);
    if (!use.table) {
      unused(file, d.line, "table", d.name);
      continue;
    }
    for (int j = 0; j < d.column_count; ++j)
      if (!use.columns[static_cast<std::size_t>(j)])
        unused(file, d.line, "column", (std::string(d.columns[j]) + " of table " + d.name).c_str());
    for (int j = 0; j < d.row_count; ++j)
      if (!use.rows[static_cast<std::size_t>(j)])
        unused(file, d.rows[j].line, "row", (std::string(d.rows[j].role) + " of table " + d.name).c_str());
  }
  if (!missing.empty()) {
    for (int s = 0; s < m.shared_count; ++s) m.shared[s].slot->ready = false;
    unbind(record);
    if (error != nullptr) *error = missing;
    return false;
  }

  // The tables are made whole, with room for all at once: a program has
  // thousands of stubs, symbols and globals.
  const std::size_t links = 1 + static_cast<std::size_t>(std::max(m.stub_count, 0) + std::max(m.link_count, 0));
  t.link.reserve(links);
  t.mask.reserve(links);
  t.link_names.reserve(links);
  t.link.assign(1, nullptr);
  t.mask.assign(1, 0);
  t.link_names.assign(1, "setjmp3");
  for (int i = 0; i < m.stub_count; ++i) {
    t.link.push_back(m.stubs[i].fn);
    t.mask.push_back(m.stubs[i].mask);
    t.link_names.push_back(m.stubs[i].name);
  }
  for (int i = 0; i < m.link_count; ++i) {
    t.link.push_back(m.links[i].fn);
    t.mask.push_back(m.links[i].mask);
    t.link_names.push_back(m.links[i].name);
  }
  t.symbols.clear();
  t.symbols.reserve(static_cast<std::size_t>(std::max(m.symbol_count, 0)));
  for (int i = 0; i < m.symbol_count; ++i) t.symbols.push_back(m.symbols[i].address);
  t.codes.clear();
  t.codes.reserve(static_cast<std::size_t>(std::max(m.global_count, 0)));
  t.compounds.clear();
  // A token variable holds one record of its stream: without a size of its
  // own it takes the record size of the chart's declaration.
  const auto* chart_streams = static_cast<const rvm_stream_decl*>(record->stream_table);
  for (int i = 0; i < m.global_count; ++i) {
    const GlobalDecl& g = m.globals[i];
    t.codes.push_back(g.code);
    if (g.code != kCodeCompound) continue;
    const int s = stream_number(m, g.stream);
    const int32_t size = g.size > 0 || chart_streams == nullptr ? g.size : chart_streams[s].data_length;
    t.compounds.push_back({s, size});
  }

  // What a description of the record wrote (it is listed, and may be read
  // on another thread meanwhile) is written only where it differs.
  auto describe = [](auto& field, auto value) {
    if (field != value) field = value;
  };
  describe(record->id, m.id);
  describe(record->library_name, m.library_name);
  record->instance_size = m.instance_size;
  record->link = t.link.data();
  record->argmask = t.mask.data();
  record->link_names = t.link_names.data();
  record->symbols = t.symbols.empty() ? nullptr : t.symbols.data();
  record->symbol_count = m.symbol_count;
  record->rules = m.rules;
  record->rule_count = m.rule_count;
  record->layout_codes = t.codes.empty() ? nullptr : t.codes.data();
  record->layout_count = static_cast<int32_t>(t.codes.size());
  record->compounds = t.compounds.empty() ? nullptr : t.compounds.data();
  describe(record->ini_text, m.ini_text);
  describe(record->ini_size, m.ini_size);
  describe(record->send_changed, 1);
  const std::lock_guard<std::mutex> lock(g_manifests_mu);
  manifests().insert_or_assign(record, m);
  return true;
}

// Copies of bound records and the record each copies.
std::unordered_map<const rvm_lang*, const rvm_lang*>& shared_records() {
  static auto* m = new std::unordered_map<const rvm_lang*, const rvm_lang*>;
  return *m;
}

const Manifest* program_manifest(const rvm_lang* record) {
  const std::lock_guard<std::mutex> lock(g_manifests_mu);
  auto it = manifests().find(record);
  if (it == manifests().end()) {
    const auto copy = shared_records().find(record);
    if (copy != shared_records().end()) it = manifests().find(copy->second);
  }
  return it == manifests().end() ? nullptr : &it->second;
}

void share_program_manifest(const rvm_lang* copy, const rvm_lang* bound) {
  if (copy == nullptr || bound == nullptr || copy == bound) return;
  const std::lock_guard<std::mutex> lock(g_manifests_mu);
  shared_records().insert_or_assign(copy, bound);
}

const rvm_lang* shared_program_record(const rvm_lang* copy) {
  const std::lock_guard<std::mutex> lock(g_manifests_mu);
  const auto it = shared_records().find(copy);
  return it == shared_records().end() ? nullptr : it->second;
}

const rvm_lang* program_record(const Manifest& m) {
  const std::lock_guard<std::mutex> lock(g_manifests_mu);
  for (const auto& [record, bound] : manifests())
    if (bound.globals == m.globals && bound.global_count == m.global_count) return record;
  return nullptr;
}

}  // namespace rvm
