// Typed handles: what a rule body holds instead of a program's numbers.
//
// A body names what it uses in its use-list (rvm_form.h); binding resolves
// each name against the binding program and stores the result in a handle
// of the body's typed view. A handle carries everything the runtime
// operations take for it, so a body never passes a stream, field or value
// number, a global handle, a symbol index or a set number by hand:
//
//   use::Stream   a stream number                      "word"
//   use::Field    stream and field                     "phone.stress"
//   use::Value    stream, field and value              "word.category=wh"
//   use::Ptr, use::Short, use::Int, use::Real, use::Token
//                 a global of that kind (Token: a token variable, with its
//                 stream)                              "cur_word_start"
//   use::TokenField  a field of a token variable       "cur_phrase.type"
//   use::Text     a literal of the data: its symbol, its length and the
//                 stream whose values it holds         "wh_word.lit3"
//   use::Texts    a numbered family of literals, indexed by the number in
//                 their names: u.PL[93] is PL93        "PL85..PL100"
//                 or a list of literals named one by one, which a body
//                 walks in the order named (for (const Text& t : u.prefix))
//                                                      "x.hydro x.thermo"
//   use::Streams  a stream list of the data (fences, boundary tests)
//   use::Set, use::Dictionary, use::Action
//                 a word set's or action dictionary's number in this
//                 program, an action's code             "abbreviations:expand"
//   use::Rule     a rule of the binding program, called by name
//   use::Table<S> a value table of the data, with the rows and columns of
//                 the shape S (RVM_TABLE, rvm_form.h): u.tones[S::high].t1
//                 is the t1 of the row whose role the shape names high
//                                                       "nuclear_tones"
//
// Variables (globals, parameters, locals) answer cell(in), get(r) (or
// get(in)) and set(r, v); set always goes through the rule, which trails the old value
// inside a test, so a failed test gives it back. set answers true, so that
// "return u.break_priority.set(r, 2);" ends a rule with success.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace rvm {

// A rule variable of kind T in a cell: a parameter's local copy, a local,
// or (through the global handles below) a module global.
template <int16_t T>
struct Var {
  static constexpr int16_t kType = T;
  void* at = nullptr;

  void* cell(void* = nullptr) const { return at; }
  uint32_t offset(void* = nullptr) const { return pvv::ref(at); }
  template <class R>
    requires(!std::is_pointer_v<R>)
  void* cell(const R&) const {
    return at;
  }
  template <class R>
    requires(!std::is_pointer_v<R>)
  uint32_t offset(const R&) const {
    return pvv::ref(at);
  }
  template <class R>
    requires(!std::is_pointer_v<R>)
  auto get(const R&) const {
    return get();
  }
  auto get(void* = nullptr) const {
    if constexpr (T == kTypePointer) return var_pointer(at);
    else if constexpr (T == kTypeShort) return var_short(at);
    else if constexpr (T == kTypeReal) return Real::raw(var_word(at));
    else return var_word(at);
  }
  template <class R, class V>
  bool set(R& r, V v) const {
    r.assign(at, T, word_of(v));
    return true;
  }

 private:
  static int32_t word_of(Real v) { return v.word(); }
  static int32_t word_of(int32_t v) { return v; }
  static int32_t word_of(uint32_t v) { return static_cast<int32_t>(v); }
};

using PtrVar = Var<kTypePointer>;
using ShortVar = Var<kTypeShort>;
using IntVar = Var<kTypeInt>;
using RealVar = Var<kTypeReal>;

// The value of field f of the token variable at var, as a number (an
// enumerated field: its value number), and its plain store (not trailed).
int32_t token_variable_field(void* var, int32_t field);
void set_token_variable_field(void* var, int32_t field, int32_t value);

namespace use {

struct Stream {
  static constexpr NeedKind kKind = NeedKind::Stream;
  static constexpr uint8_t kCode = 0;
  int32_t number = -1;
  operator int32_t() const { return number; }
  bool bind(const Resolved& r, std::string*) {
    number = r.number;
    return true;
  }
};

struct Field {
  static constexpr NeedKind kKind = NeedKind::Field;
  static constexpr uint8_t kCode = 0;
  int32_t stream = -1;
  int32_t field = -1;
  bool bind(const Resolved& r, std::string*) {
    stream = r.stream;
    field = r.number;
    return true;
  }
};

struct Value {
  static constexpr NeedKind kKind = NeedKind::Value;
  static constexpr uint8_t kCode = 0;
  int32_t stream = -1;
  int32_t field = -1;
  int32_t value = -1;
  bool bind(const Resolved& r, std::string*) {
    stream = r.stream;
    field = r.field;
    value = r.number;
    return true;
  }
};

// A module global of layout code C and variable kind T.
template <uint8_t C, int16_t T>
struct Global {
  static constexpr NeedKind kKind = NeedKind::Global;
  static constexpr uint8_t kCode = C;
  int32_t handle = -1;
  int32_t stream = -1;  // token variables: their stream

  // The variable cell: its value place is 4 bytes in (2 for a short); a
  // token variable's storage is its cell.
  void* cell(void* in) const {
    // A handle of another code (an unbound one: -1) reads as it always has.
    auto* v = static_cast<unsigned char*>(global_code(handle) == C ? global_value_of<C>(in, handle & 0xFFFFFF)
                                                                    : global_value(in, handle));
    if constexpr (C == kCodeCompound) return v;
    else if constexpr (C == kCodeShort) return v - 2;
    else return v - 4;
  }
  uint32_t offset(void* in) const { return pvv::ref(cell(in)); }
  // The same through the running rule: u.word_template.cell(r).
  template <class R>
    requires(!std::is_pointer_v<R>)
  void* cell(const R& r) const {
    return cell(r.instance());
  }
  template <class R>
    requires(!std::is_pointer_v<R>)
  uint32_t offset(const R& r) const {
    return offset(r.instance());
  }
  auto get(void* in) const { return Var<T>{cell(in)}.get(); }
  // The value, read through the running rule: u.pause.get(r).
  template <class R>
    requires(!std::is_pointer_v<R>)
  auto get(const R& r) const {
    return get(r.instance());
  }
  template <class R, class V>
  bool set(R& r, V v) const {
    return Var<T>{cell(r.instance())}.set(r, v);
  }
  bool bind(const Resolved& r, std::string*) {
    handle = r.number;
    stream = r.stream;
    return true;
  }
};

using Ptr = Global<kCodePointer, kTypePointer>;
using Short = Global<kCodeShort, kTypeShort>;
using Int = Global<kCodeInteger, kTypeInt>;
using Real = Global<kCodeReal, kTypeReal>;

struct Token : Global<kCodeCompound, 0> {
  static constexpr NeedKind kKind = NeedKind::Global;
  static constexpr uint8_t kCode = kCodeCompound;

  // A field of the token the variable holds: u.word.field(r, u.name). put
  // stores without trailing: a scratch token's state, not a rule's result.
  template <class R, class F>
    requires(!std::is_pointer_v<R>)
  int32_t field(const R& r, const F& f) const {
    return token_variable_field(cell(r.instance()), f.field);
  }
  template <class R, class F>
    requires(!std::is_pointer_v<R>)
  void put(const R& r, const F& f, int32_t value) const {
    set_token_variable_field(cell(r.instance()), f.field, value);
  }
};

// A field of a token-variable global ("cur_phrase.type"): read at the
// field's place in the token, set through the variable's field selector as
// the rules' own operations do (the selector is reset afterwards); set
// trails inside a test.
struct TokenField {
  static constexpr NeedKind kKind = NeedKind::TokenField;
  static constexpr uint8_t kCode = 0;
  Token variable;
  int32_t field = -1;

  int32_t get(void* in) const {
    void* cell = variable.cell(in);
    // A variable holding no token, or a token of a stream without this
    // field, has no such field to read: it reads as undefined instead of
    // reading past the token's data.
    const int16_t t = var_type(cell);
    if (t < 0 || field < 0) return kUndefinedInt;
    const rvm_stream_decl* d = stream_decl(t);
    if (static_cast<uint32_t>(field) >= d->field_count) return kUndefinedInt;
    // Where the selector would lead, read straight from the stream's
    // declaration: a voice's fields are read for every value a segment
    // writes. The selector is left reset, as a selected read leaves it.
    set_var_selector(cell, kNoSelector);
    return read_scalar(var_data(cell) + d->field_offsets[field], d->fields[field].type);
  }
  template <class R>
    requires(!std::is_pointer_v<R>)
  int32_t get(const R& r) const {
    return get(r.instance());
  }
  template <class R>
  bool set(R& r, int32_t v) const {
    void* cell = variable.cell(r.instance());
    unsigned char src[4];
    pvv::store<int32_t>(src, v);
    const rvm_value_ref from{src, kTypeInt, 0};
    set_var_selector(cell, static_cast<int16_t>(field));
    r.assign_from(cell, from);
    set_var_selector(cell, kNoSelector);
    return true;
  }
  bool bind(const Resolved& r, std::string* why) {
    field = r.field;
    return variable.bind(r, why);
  }
};

// The address of bound data symbol k of the language in force.
inline const uint8_t* symbol_data(int32_t k) {
  const rvm_lang* lang = lang_in_force();
  if (lang->symbol_ref == nullptr || *lang->symbol_ref == nullptr)
    pvv_fatal("pvv: data of %s read before its symbols were bound\n", lang->module_name);
  return static_cast<const uint8_t*>(pvv::at((*lang->symbol_ref)[k]));
}

struct Text {
  static constexpr NeedKind kKind = NeedKind::Symbol;
  static constexpr uint8_t kCode = 0;
  int32_t symbol = -1;
  int32_t count = 0;
  int32_t stream = -1;
  const uint8_t* data() const { return symbol_data(symbol); }
  // The value of a one-value literal of a 16-bit stream (a syllable's name).
  int16_t short_value() const { return pvv::load<int16_t>(data()); }
  bool bind(const Resolved& r, std::string*) {
    symbol = r.number;
    count = r.count;
    stream = r.stream;
    return true;
  }
};

struct Texts {
  static constexpr NeedKind kKind = NeedKind::Family;
  static constexpr uint8_t kCode = 0;
  int32_t first = 0;
  std::vector<Text> member;
  const Text& operator[](int n) const {
    if (n < first || n - first >= static_cast<int>(member.size()))
      pvv_fatal("pvv: literal %d is not in its family (%d..%d)\n", n, first, first + static_cast<int>(member.size()) - 1);
    return member[static_cast<std::size_t>(n - first)];
  }
  auto begin() const { return member.begin(); }
  auto end() const { return member.end(); }
  bool bind(const Resolved& r, std::string* why) {
    first = r.first;
    member.assign(r.members.size(), Text{});
    for (std::size_t i = 0; i < r.members.size(); ++i)
      if (!member[i].bind(r.members[i], why)) return false;
    return true;
  }
};

struct Streams {
  static constexpr NeedKind kKind = NeedKind::Symbol;
  static constexpr uint8_t kCode = 0;
  int32_t symbol = -1;
  int32_t count = 0;
  const uint8_t* data() const { return symbol_data(symbol); }
  bool bind(const Resolved& r, std::string*) {
    symbol = r.number;
    count = r.count;
    return true;
  }
};

// A stream that is also the rule's fence, and a stream list of the data
// that is: the form fences the rule with them before its body starts, so a
// body names its fence where it names its uses (X(Fence, phrase,
// "inton_phr")). They bind as the stream or list they name.
struct Fence : Stream {};
struct Fences : Streams {};

template <NeedKind K>
struct Numbered {
  static constexpr NeedKind kKind = K;
  static constexpr uint8_t kCode = 0;
  int32_t number = -1;
  operator int32_t() const { return number; }
  bool bind(const Resolved& r, std::string*) {
    number = r.number;
    return true;
  }
};
using Set = Numbered<NeedKind::Set>;
using Dictionary = Numbered<NeedKind::Dictionary>;
using Action = Numbered<NeedKind::Action>;

// The numbers of a table's list column in one row.
struct TableList {
  std::vector<int16_t> values;
  int size() const { return static_cast<int>(values.size()); }
  int16_t operator[](int i) const {
    if (i < 0 || i >= size()) pvv_fatal("pvv: number %d of a table's list of %d read\n", i, size());
    return values[static_cast<std::size_t>(i)];
  }
};

// What a row of a shape holds for each kind of column.
template <ColumnKind K>
struct TableMember {
  using type = int16_t;  // a number; kNoValue for "-"
};
template <>
struct TableMember<ColumnKind::cell> {
  using type = TableCell;
};
template <>
struct TableMember<ColumnKind::list> {
  using type = TableList;
};

// A value table: the rows of the shape S, in the shape's order, copied
// from the program's data when the body is bound.
template <class S>
struct Table {
  static constexpr NeedKind kKind = NeedKind::Table;
  static constexpr uint8_t kCode = 0;
  static constexpr const TableShape* kShape = &S::shape;
  using Row = typename S::Row;
  using Values = typename S::Values;
  std::array<Values, S::row_count> rows{};

  const Values& operator[](Row row) const { return rows[static_cast<std::size_t>(row)]; }
  bool bind(const Resolved& r, std::string* why) {
    const TablePlaces* p = r.table;
    if (p == nullptr || p->rows.size() != rows.size() ||
        p->columns.size() != static_cast<std::size_t>(S::shape.column_count)) {
      *why = "the table was not resolved for the shape of the view";
      return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TableRowDecl& d = p->decl->rows[p->rows[i]];
      int k = 0;
      S::each_column(rows[i], [&](auto& member) {
        const int at = p->columns[static_cast<std::size_t>(k++)];
        using M = std::remove_reference_t<decltype(member)>;
        if constexpr (std::is_same_v<M, TableList>) {
          member.values.clear();
          for (int j = at; j < d.cell_count; ++j) member.values.push_back(d.cells[j].value);
        } else if constexpr (std::is_same_v<M, TableCell>) {
          member = d.cells[at];
        } else {
          member = d.cells[at].op == CellOp::none ? kNoValue : d.cells[at].value;
        }
      });
    }
    return true;
  }
};

// The shape a handle of kind K reads, for its need: only tables have one.
template <class K>
constexpr const TableShape* shape_of() {
  if constexpr (requires { K::kShape; }) return K::kShape;
  else return nullptr;
}

struct Rule {
  static constexpr NeedKind kKind = NeedKind::Rule;
  static constexpr uint8_t kCode = 0;
  const rvm_rule* rule = nullptr;
  bool bind(const Resolved& r, std::string*) {
    rule = r.rule;
    return true;
  }
};

}  // namespace use

// The fence a view declares: its Fence rows' streams, then its Fences
// rows' lists, in row order. Filled when the view is bound.
struct DeclaredFence {
  static constexpr int kMaxStreams = 8;
  static constexpr int kMaxLists = 2;
  int32_t stream[kMaxStreams] = {};
  int streams = 0;
  use::Streams list[kMaxLists] = {};
  int lists = 0;

  bool empty() const { return streams == 0 && lists == 0; }
  bool add(const use::Fence& f, std::string* why) {
    if (streams == kMaxStreams) return too_many(why);
    stream[streams++] = f.number;
    return true;
  }
  bool add(const use::Fences& f, std::string* why) {
    if (lists == kMaxLists) return too_many(why);
    list[lists++] = f;
    return true;
  }

 private:
  static bool too_many(std::string* why) {
    if (why != nullptr) *why += "a view declares more fences than a rule keeps; ";
    return false;
  }
};

}  // namespace rvm
