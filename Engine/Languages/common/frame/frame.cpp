// The pieces the rule bodies of every program share (frame.h): link calls
// by name, token-variable fields, token locals, syllable insertion, range
// deletion and the reset of every stream.
#include "Engine/Languages/common/frame/frame.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common {

namespace {

// The first link of the manifest named name, or -1.
int find_link(const rvm::Manifest& m, const char* name) {
  for (int i = 0; i < m.link_count; ++i)
    if (std::strcmp(m.links[i].name, name) == 0) return i;
  return -1;
}

// Link lookups remembered by manifest and name address: a body names its
// links by literals, and a search of the table costs a comparison for each
// entry before it. A remembered link is used only while the name at that
// address still is its name, so a name in a buffer never finds a stale one;
// a program's manifest lives as long as the process.
class LinkCache {
 public:
  int find(const rvm::Manifest& m, const char* name) {
    Slot& slot = slots_[slot_of(&m, name)];
    {
      const std::lock_guard<std::mutex> hold(lock_);
      if (slot.manifest == &m && slot.name == name && slot.link < m.link_count &&
          std::strcmp(m.links[slot.link].name, name) == 0)
        return slot.link;
    }
    const int link = find_link(m, name);
    if (link >= 0) {
      const std::lock_guard<std::mutex> hold(lock_);
      slot = Slot{&m, name, link};
    }
    return link;
  }

 private:
  struct Slot {
    const rvm::Manifest* manifest = nullptr;
    const char* name = nullptr;
    int link = -1;
  };
  static std::size_t slot_of(const void* m, const char* name) {
    const auto k = reinterpret_cast<std::uintptr_t>(m) ^ (reinterpret_cast<std::uintptr_t>(name) >> 3);
    return (k ^ (k >> 7)) % kSlots;
  }
  static constexpr std::size_t kSlots = 64;
  std::mutex lock_;
  Slot slots_[kSlots];
};

}  // namespace

int link_index(const rvm::Manifest& m, const char* name) {
  // Never destroyed: a host's detached engine threads may still run rules
  // while the process exits.
  static LinkCache& cache = *new LinkCache;
  return cache.find(m, name);
}

int32_t call_link(rvm::Rule& r, const char* name, const uint32_t* args, int count) {
  const rvm_lang* lang = rvm::lang_in_force();
  // The entries follow the stubs in the link table of the program running
  // the rule, which binds the body.
  const rvm::Manifest* m = rvm::program_manifest(lang);
  int index = -1;
  if (m != nullptr) {
    const int link = link_index(*m, name);
    if (link >= 0) index = 1 + m->stub_count + link;
  }
  if (index < 0 || lang->link == nullptr) pvv_fatal("pvv: %s has no link entry %s\n", lang->module_name, name);
  uint32_t words[25] = {};
  for (int k = 0; k < count; ++k) words[count - 1 - k] = args[k];
  (void)r;
  return rvm::call_entry(lang->link[index], lang->argmask[index], words, count, count);
}

int32_t call_fixed(rvm::Rule& r, const char* name, int32_t x) {
  const uint32_t args[2] = {r.instance_ref(), static_cast<uint32_t>(x)};
  return call_link(r, name, args, 2);
}

namespace {

void assign_field(rvm::Rule& r, void* cell, int32_t field, int16_t type, int32_t value) {
  rvm::set_var_selector(cell, static_cast<int16_t>(field));
  r.assign(cell, type, value);
  rvm::tvar_clear_selection(cell);
}

}  // namespace

void set_real(rvm::Rule& r, const rvm::use::TokenField& f, rvm::Real v) {
  assign_field(r, f.variable.cell(r), f.field, rvm::kTypeReal, v.word());
}

void set_field(rvm::Rule& r, void* variable, const rvm::use::Field& f, int16_t type, int32_t value) {
  assign_field(r, variable, f.field, type, value);
}

int32_t field_word(const void* variable, int32_t field) {
  const rvm_stream_decl* d = rvm::stream_decl(rvm::var_type(variable));
  const auto* at = static_cast<const unsigned char*>(variable) + 4 + d->field_offsets[field];
  return rvm::read_scalar(at, d->fields[field].type);
}

TokenLocal::TokenLocal(rvm::Rule& r, int first, int32_t stream) : at_(r.local(first)) {
  const rvm_stream_decl* d = rvm::stream_decl(stream);
  std::memset(at_, 0, 4 + static_cast<std::size_t>(d->data_length));
  rvm::set_var_type(at_, static_cast<int16_t>(stream));
  rvm::set_var_selector(at_, rvm::kNoSelector);
}

void reset_streams(rvm::Rule& r, const rvm::use::Streams& all) {
  r.native(initrvm, all.count, all.data());
}

void place_input_end(rvm::Rule& r, const rvm::use::Text& text, const rvm::use::Ptr& chart_end,
                     const rvm::use::Ptr& end, const rvm::use::Streams& all) {
  r.insert_before(text, chart_end);
  r.keep_left(end);
  const uint32_t project[4] = {r.instance_ref(), static_cast<uint32_t>(all.count),
                               pvv::ref(const_cast<uint8_t*>(all.data())), end.offset(r)};
  call_link(r, "proj_def_mult", project, 4);
}

bool insert_syllable(rvm::Rule& r, int32_t syllable, const rvm::use::Token& var, uint32_t from, uint32_t to,
                     int16_t value) {
  if (from == 0 || to == 0) return false;
  r.fresh_token(var.cell(r), value);
  r.place_left(from);
  r.place_right(to);
  return r.native(insert_2ptv, syllable, var.cell(r), 0) == 0;
}

bool delete_range(rvm::Rule& r, int32_t stream, const rvm::PtrVar& a, const rvm::PtrVar& b, bool from_left) {
  if (a.get() == 0 || b.get() == 0 || a.get() == b.get()) return false;
  if (!r.erase(stream, a, b)) return false;
  r.remove_mark(stream, from_left ? a : b);
  return true;
}

// Leftwards the block's opening backquote and bracket come before any
// closing bracket. A block's own symbols (".", "?", ";") are never the end
// of a sentence: a sentence cut inside a block lost the text after it.
bool inside_phonetic_block(rvm::Rule& r, int32_t inp, const rvm::use::Text& open, const rvm::use::Text& close,
                           const rvm::use::Text& introducer, rvm::PtrVar at) {
  const rvm::PtrVar x = r.ptr_local();
  x.set(r, at.get());
  for (int guard = 0; guard < 4096; ++guard) {
    if (r.scan(x, inp, rvm::leftwards, rvm::unfenced) && r.text(close)) return false;
    if (r.scan(x, inp, rvm::leftwards, rvm::unfenced) && r.text(open) && r.text(introducer)) return true;
    if (!(r.scan(x, inp, rvm::leftwards, rvm::unfenced) && r.over_token() && r.keep_scan(x))) return false;
  }
  return false;
}

}  // namespace lang_common
