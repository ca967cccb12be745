// Binding of rule programs from their manifests.
#include "Engine/Runtime/rvm_program.h"

#include <cstring>

namespace {

// Turns the names in a program's manifest into the numbers its rule bodies use, then fills the
// language record from it. Streams, fields and values are numbered by their position in the
// manifest's arrays, globals by their position among those of the same code. bind_program resolves
// the needs of the shared bodies first and touches the tables only when nothing is missing. The
// finished record points into ProgramTables and the manifest's arrays, so both must outlive its
// use.
bool same(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

// Writes index only on a hit, so callers preset it to -1 to mean absent. A null name finds
// nothing, since same refuses null on either side.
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

// The alias list has no count; it must end with a null pointer.
bool answers_to(const rvm::GlobalDecl& g, const char* name) {
  if (same(g.name, name)) return true;
  if (g.aliases != nullptr)
    for (const char* const* a = g.aliases; *a != nullptr; ++a)
      if (same(*a, name)) return true;
  return false;
}

std::string describe(const rvm::Need& n) {
  switch (n.kind) {
    case rvm::NeedKind::Stream: return std::string("stream ") + n.a;
    case rvm::NeedKind::Field: return std::string("field ") + n.a + "." + n.b;
    case rvm::NeedKind::Value: return std::string("value ") + n.a + "." + n.b + "=" + n.c;
    case rvm::NeedKind::Global: return std::string("global ") + n.a;
    case rvm::NeedKind::Rule: return std::string("rule ") + n.a;
    case rvm::NeedKind::Symbol: return std::string("symbol ") + n.a;
  }
  return "?";
}

// Resolves one need; false when the program lacks it.
bool resolve(const rvm::Manifest& m, const rvm::Need& n, int32_t* number, const rvm_rule** rule) {
  *number = -1;
  *rule = nullptr;
  switch (n.kind) {
    case rvm::NeedKind::Stream: *number = rvm::stream_number(m, n.a); break;
    case rvm::NeedKind::Field: *number = rvm::field_number(m, n.a, n.b); break;
    case rvm::NeedKind::Value: *number = rvm::value_number(m, n.a, n.b, n.c); break;
    case rvm::NeedKind::Global: {
      const int32_t h = rvm::global_handle(m, n.a);
      // The top byte must equal the code the need asks for, so a global of the right name but
      // another type is refused. A code of 128 or more makes the handle negative, so this case
      // answers by itself and skips the sign test at the end.
      if (h == -1 || static_cast<uint8_t>(static_cast<uint32_t>(h) >> 24) != n.code) return false;
      *number = h;
      return true;
    }
    case rvm::NeedKind::Rule:
      for (int i = 0; i < m.rule_count && *rule == nullptr; ++i)
        if (same(m.rules[i].name, n.a)) {
          *rule = &m.rules[i];
          *number = i;
        }
      break;
    case rvm::NeedKind::Symbol:
      for (int i = 0; i < m.symbol_count && *number < 0; ++i)
        if (same(m.symbols[i].name, n.a)) *number = i;
      break;
  }
  return *number >= 0;
}

// Clears only the id and instance size; the other fields keep what they held.
void unbind(rvm_lang* record) {
  record->id = 0;
  record->instance_size = 0;
}

}  // namespace

namespace rvm {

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
  // Counts the globals passed so far for each code. With codes short, integer, short, the third
  // global gets number 1 under the short code, because one short precedes it. Reordering the
  // manifest's globals therefore changes handles.
  int per_code[256] = {};
  for (int i = 0; i < m.global_count; ++i) {
    const GlobalDecl& g = m.globals[i];
    if (answers_to(g, name)) return static_cast<int32_t>((static_cast<uint32_t>(g.code) << 24) | per_code[g.code]);
    ++per_code[g.code];
  }
  return -1;
}

// Undoes global_handle: the top byte picks the table and the low 24 bits the row. The row is used
// without a range check, so the handle must come from the program this instance runs. Compounds
// answer their storage, the other types their value.
void* global_value(void* instance, int32_t handle) {
  const auto code = static_cast<uint8_t>(static_cast<uint32_t>(handle) >> 24);
  const int32_t k = handle & 0xFFFFFF;
  switch (code) {
    case kCodePointer: return pointer_table(instance)[k].value;
    case kCodeReal: return real_table(instance)[k].value;
    case kCodeShort: return short_table(instance)[k].value;
    case kCodeInteger: return integer_table(instance)[k].value;
    case kCodeCompound: return compound_table(instance)[k].storage;
    default: return nullptr;
  }
}

bool bind_program(const Manifest& m, rvm_lang* record, ProgramTables& t, std::string* error) {
  std::string missing;
  // Every shared body first: a program that cannot run one of them is not
  // bound at all.
  for (int s = 0; s < m.shared_count; ++s) {
    const SharedRule& r = *m.shared[s].rule;
    Bound& b = *m.shared[s].slot;
    // Drops the result of an earlier binding, so old numbers and an old ready flag cannot survive
    // into this one.
    b = Bound{};
    if (r.need_count > kMaxNeeds) {
      missing += std::string(missing.empty() ? "" : "; ") + r.name + ": too many needs";
      continue;
    }
    // Goes on after a miss, so one failed binding reports all the missing needs together, joined
    // by semicolons.
    for (int i = 0; i < r.need_count; ++i)
      if (!resolve(m, r.needs[i], &b.number[i], &b.rule[i]))
        missing += std::string(missing.empty() ? "" : "; ") + r.name + " needs " + describe(r.needs[i]);
    b.ready = true;
  }
  // Compound globals name their stream; the program must have it.
  for (int i = 0; i < m.global_count; ++i)
    if (m.globals[i].code == kCodeCompound && stream_number(m, m.globals[i].stream) < 0)
      missing += std::string(missing.empty() ? "" : "; ") + "global " + m.globals[i].name + " has no stream " +
                 (m.globals[i].stream == nullptr ? "(none)" : m.globals[i].stream);
  if (!missing.empty()) {
    // Bodies that resolved fully were already marked ready; this takes the mark back from them
    // too, so the program is bound as a whole or not at all.
    for (int s = 0; s < m.shared_count; ++s) m.shared[s].slot->ready = false;
    unbind(record);
    if (error != nullptr) *error = missing;
    return false;
  }

  // Entry 0 is reserved, so the manifest's link i lands at i + 1. The three vectors must grow in
  // step, because one index serves them all.
  t.link.assign(1, nullptr);
  t.mask.assign(1, 0);
  t.link_names.assign(1, "setjmp3");
  for (int i = 0; i < m.link_count; ++i) {
    t.link.push_back(m.links[i].fn);
    t.mask.push_back(m.links[i].mask);
    t.link_names.push_back(m.links[i].name);
  }
  t.symbols.clear();
  for (int i = 0; i < m.symbol_count; ++i) t.symbols.push_back(m.symbols[i].address);
  t.codes.clear();
  t.compounds.clear();
  for (int i = 0; i < m.global_count; ++i) {
    const GlobalDecl& g = m.globals[i];
    t.codes.push_back(g.code);
    // Pushed in manifest order, so a compound's place here equals the number in its global handle.
    // The stream is known to exist from the check above.
    if (g.code == kCodeCompound) t.compounds.push_back({stream_number(m, g.stream), g.size});
  }

  record->id = m.id;
  record->library_name = m.library_name;
  record->instance_size = m.instance_size;
  // The addresses are taken only after the last push_back, since growth may move a vector's
  // storage. Changing t later would leave the record with stale pointers.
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
  record->ini_text = m.ini_text;
  record->ini_size = m.ini_size;
  record->send_changed = 1;
  return true;
}

}  // namespace rvm
