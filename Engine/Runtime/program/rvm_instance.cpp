// Construction, reset and deletion of language instances.
#include "Engine/Runtime/program/rvm_instance.h"

#include <cstring>
#include <mutex>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_start.h"

namespace {

// The set-up steps below answer this when an allocation fails. runtime_new hands it on unchanged,
// but rvm_new only tests for nonzero and answers null.
constexpr int kNoMemory = -2;

const char* const kInitTexts[6] = {"STATEMENT", "TEST", "NULL", "LOOP", "COMMAND", ""};

// The undefined text "---" is one arena copy shared by every instance.
std::once_flag g_undefined_once;
uint32_t g_undefined_text = 0;

// Makes the text on the first call, once even when several threads create instances together.
// rvm_lib_new takes a 0 from here as lack of memory. No instance owns the text, so rvm_lib_delete
// leaves it alone.
uint32_t undefined_text() {
  std::call_once(g_undefined_once, [] { g_undefined_text = pvv::ref(pvv_arena_strdup("---")); });
  return g_undefined_text;
}

struct Counts {
  int32_t compound = 0, integer = 0, shorts = 0, real = 0, pointer = 0;
};

// These counts size the global tables, so this switch and the one in lay_out must know the same
// codes: a code laid out but not counted would write past its table. A record without layout codes
// counts as having no globals.
Counts count_codes(const rvm_lang* lang) {
  Counts c;
  if (lang->layout_codes == nullptr) return c;
  for (int32_t i = 0; i < lang->layout_count; ++i) {
    switch (lang->layout_codes[i]) {
      case rvm::kCodeCompound: ++c.compound; break;
      case rvm::kCodeInteger: ++c.integer; break;
      case rvm::kCodeShort: ++c.shorts; break;
      case rvm::kCodeReal: ++c.real; break;
      case rvm::kCodePointer: ++c.pointer; break;
      default: break;
    }
  }
  return c;
}

// A table of count globals (two halves); a kind without globals has none.
bool make_table(uint32_t* link, int32_t count, std::size_t entry_size) {
  *link = 0;
  if (count == 0) return true;
  // For 3 globals this makes 6 zeroed entries. lay_out enters global k at k and again at count +
  // k, here k + 3.
  void* t = pvv_arena_calloc(static_cast<std::size_t>(count) * 2, entry_size);
  if (t == nullptr) return false;
  *link = pvv::ref(t);
  return true;
}

void free_table(uint32_t* link) {
  pvv_arena_free(pvv::at(*link));
  *link = 0;
}

// Rounds pos up to a multiple of to, which must be a power of two for the mask to work: align(177,
// 4) is 180 & ~3 = 180, and align(180, 4) stays 180.
std::size_t align(std::size_t pos, std::size_t to) { return (pos + to - 1) & ~(to - 1); }

// Lays the globals out from byte 176; false when they do not fit the
// instance size the record gives.
bool lay_out(void* instance, const rvm_lang* lang, const Counts& c) {
  auto* body = static_cast<unsigned char*>(instance);
  const auto limit = static_cast<std::size_t>(lang->instance_size);
  rvm_global_entry* pointers = rvm::pointer_table(instance);
  rvm_global_entry* integers = rvm::integer_table(instance);
  rvm_global_entry* shorts = rvm::short_table(instance);
  rvm_global_entry* reals = rvm::real_table(instance);
  rvm_compound_entry* compounds = rvm::compound_table(instance);
  int32_t np = 0, ni = 0, ns = 0, nr = 0, nc = 0;
  std::size_t pos = rvm::kGlobalsStart;

  // Places one scalar cell: a 2-byte tag at its start and the value value_at bytes in, the
  // distance the use::Global handles subtract to get back from value to cell. From byte 176, a
  // short has its tag at 176 and its value at 178; an integer after it has its tag at 180 and its
  // value at 184, and ends at 188.
  auto scalar = [&](rvm_global_entry* table, int32_t count, int32_t& k, int16_t tag, uint8_t code,
                    std::size_t value_at) {
    const rvm::CellPlace place = rvm::place_cell(pos, code, nullptr);
    pos = place.at;
    const std::size_t cell = place.bytes;
    // Tested before anything is stored, so a layout that is too long never writes beyond the
    // instance.
    if (pos + cell > limit) return false;
    pvv::store<int16_t>(body, pos, tag);
    void* value = body + pos + value_at;
    table[k].value = value;
    table[count + k].value = value;
    ++k;
    pos += cell;
    return true;
  };

  const int32_t codes = lang->layout_codes == nullptr ? 0 : lang->layout_count;
  // A record with compound globals must say what they are.
  if (c.compound > 0 && lang->compounds == nullptr) return false;
  for (int32_t i = 0; i < codes; ++i) {
    bool ok = true;
    switch (lang->layout_codes[i]) {
      case rvm::kCodeCompound: {
        const rvm_compound& d = lang->compounds[nc];
        const rvm::CellPlace place = rvm::place_cell(pos, rvm::kCodeCompound, &d);
        pos = place.at;
        const std::size_t storage = place.bytes;
        if (pos + storage > limit) return false;
        // Unlike a scalar's entry, this one points at the start of the cell, not 4 bytes in.
        // Nothing is written into the cell here; reset_compounds gives it its type and clears it.
        rvm_compound_entry e{body + pos, d.type, d.size};
        compounds[nc] = e;
        compounds[c.compound + nc] = e;
        ++nc;
        pos += storage;
        break;
      }
      case rvm::kCodePointer: ok = scalar(pointers, c.pointer, np, rvm::kTagPointer, rvm::kCodePointer, 4); break;
      case rvm::kCodeReal: ok = scalar(reals, c.real, nr, rvm::kTagReal, rvm::kCodeReal, 4); break;
      case rvm::kCodeShort: ok = scalar(shorts, c.shorts, ns, rvm::kTagShort, rvm::kCodeShort, 2); break;
      case rvm::kCodeInteger: ok = scalar(integers, c.integer, ni, rvm::kTagInteger, rvm::kCodeInteger, 4); break;
      default: break;
    }
    if (!ok) return false;
  }
  // The chart's bounding marks are held by the second and third pointer
  // globals; the header keeps their cells.
  rvm_header* h = rvm::header(instance);
  // The entries point at values, so 4 is taken off to reach the cells. With fewer than three
  // pointer globals the two header links are left as they were.
  if (c.pointer >= 3) {
    h->chart_start = pvv::ref(static_cast<unsigned char*>(pointers[1].value) - 4);
    h->chart_end = pvv::ref(static_cast<unsigned char*>(pointers[2].value) - 4);
  }
  return true;
}


}  // namespace

// The one place that decides a cell's alignment and size; pos need not be aligned on entry. An
// unknown code takes no room and leaves pos where it is.
rvm::CellPlace rvm::place_cell(std::size_t pos, uint8_t code, const rvm_compound* compound) {
  switch (code) {
    case kCodeCompound: {
      const int32_t size = compound == nullptr || compound->size < 0 ? 0 : compound->size;
      // The 4 extra bytes hold the type and the -1 that reset_compounds writes before the data. A
      // compound of size 5 takes align(5, 2) + 4 = 10 bytes. A missing compound or a negative size
      // counts as size 0 and takes 4.
      return {align(pos, compound != nullptr && compound->type == 6 ? 4 : 2), align(static_cast<std::size_t>(size), 2) + 4};
    }
    case kCodeShort: return {align(pos, 2), 4};
    case kCodePointer:
    case kCodeReal:
    case kCodeInteger: return {align(pos, 4), 8};
    default: return {pos, 0};
  }
}

void rvm::reset_compounds(void* instance) {
  rvm_header* h = rvm::header(instance);
  rvm_compound_entry* compounds = rvm::compound_table(instance);
  // The header keeps twice the number of globals, one for each half of the table. Both halves
  // point at the same storage, so walking the first is enough.
  const int32_t n = h->compound_count2 / 2;
  for (int32_t k = 0; k < n; ++k) {
    auto* cell = static_cast<unsigned char*>(compounds[k].storage);
    pvv::store<int16_t>(cell, 0, static_cast<int16_t>(compounds[k].type));
    pvv::store<int16_t>(cell, 2, -1);
    if (compounds[k].size > 0) std::memset(cell + 4, 0, static_cast<std::size_t>(compounds[k].size));
  }
}

extern "C" {

// The record only points at kInitTexts, which is static, so init_delete frees the record and not
// the texts.
int init_new(void* instance) {
  auto* r = static_cast<rvm_init_record*>(pvv_arena_calloc(1, sizeof(rvm_init_record)));
  if (r == nullptr) return kNoMemory;
  r->texts = kInitTexts;
  r->three = 3;
  r->two = 2;
  r->five = 5;
  r->one = 1;
  r->empty = "";
  rvm::header(instance)->init_record = pvv::ref(r);
  return 0;
}

// Does nothing when there is no record, so it can run on an instance whose set-up stopped early,
// or a second time.
void init_delete(void* instance) {
  rvm_header* h = rvm::header(instance);
  auto* r = rvm::record_at<rvm_init_record>(h->init_record);
  if (r == nullptr) return;
  std::memset(r, 0, sizeof *r);
  pvv_arena_free(r);
  h->init_record = 0;
}

int ccode_new(void* instance) {
  auto* m = static_cast<rvm_machine*>(pvv_arena_calloc(1, sizeof(rvm_machine)));
  if (m == nullptr) return kNoMemory;
  m->mode = 255;
  rvm::header(instance)->machine_state = pvv::ref(m);
  return 0;
}

void ccode_delete(void* instance) {
  rvm_header* h = rvm::header(instance);
  auto* m = rvm::record_at<rvm_machine>(h->machine_state);
  if (m == nullptr) return;
  // The flags belong to the machine record and are reached only through it here, so they must be
  // freed before the memset wipes the link.
  pvv_arena_free(pvv::at(m->nonseq_flags));
  std::memset(m, 0, sizeof *m);
  pvv_arena_free(m);
  h->machine_state = 0;
}

int rvm_lib_new(void* instance) {
  // Fetched before the record is allocated, so a failure here leaves nothing to undo.
  const uint32_t undefined = undefined_text();
  if (undefined == 0) return kNoMemory;
  auto* lib = static_cast<rvm_library*>(pvv_arena_calloc(1, sizeof(rvm_library)));
  if (lib == nullptr) return kNoMemory;
  lib->undefined_text = undefined;
  lib->one = 1;
  lib->minus_one = -1;
  lib->zero = 0;
  rvm::header(instance)->rvm_library = pvv::ref(lib);
  return 0;
}

void rvm_lib_delete(void* instance) {
  rvm_header* h = rvm::header(instance);
  auto* lib = rvm::record_at<rvm_library>(h->rvm_library);
  if (lib == nullptr) return;
  // The heap, the stacks and the stream list go with the record, so a
  // deleted instance leaves nothing of its machine behind.
  rvmHeapCleanup(instance);
  pvv_arena_free(pvv::at(lib->value_stack));
  pvv_arena_free(pvv::at(lib->nonseq_list));
  std::memset(lib, 0, sizeof *lib);
  pvv_arena_free(lib);
  h->rvm_library = 0;
}

// Stops at the first step that fails and answers its code. It undoes nothing itself: the caller
// must run runtime_delete, as rvm_new does through rvm_delete.
int runtime_new(void* instance) {
  int (*const steps[])(void*) = {init_new, ccode_new, rvm_lib_new, dlang_new, logio_new, plndc_new};
  for (auto step : steps) {
    const int r = step(instance);
    if (r != 0) return r;
  }
  return 0;
}

void runtime_delete(void* instance) {
  init_delete(instance);
  ccode_delete(instance);
  rvm_lib_delete(instance);
  dlang_delete(instance);
  logio_delete(instance);
  plndc_delete(instance);
  rvm_header* h = rvm::header(instance);
  h->init_record = h->machine_state = h->rvm_library = h->device = h->logio = h->linkbuf = 0;
}

// Builds an instance in a fixed order: bind the language, allocate, count the globals, make their
// tables, lay the globals out, run the module's steps, then the runtime's, and attach the start
// last. Answers null on any failure. The caller ends a finished instance with rvm_delete.
void* rvm_new() {
  const rvm_lang* lang = rvm_lang_in_force();
  // The records are complete only once bound: a symbol table made from an
  // unbound record would stay empty for the life of the process.
  if (rvm_lang_bind(const_cast<rvm_lang*>(lang)) == 0) return nullptr;
  // Without room for the language's data the instance cannot be made; the
  // caller hears null rather than the process stopping.
  if (!rvm::syms_bind(lang, false)) return nullptr;
  void* instance = rvm_lang_alloc(const_cast<rvm_lang*>(lang));
  if (instance == nullptr) return nullptr;
  // An instance this small cannot hold what lies before the globals, the header included. It is
  // freed directly because rvm_delete would read and write that header.
  if (static_cast<std::size_t>(lang->instance_size) < rvm::kGlobalsStart) {
    rvm_lang_free(instance);
    return nullptr;
  }
  rvm::LangScope scope(lang);
  rvm_header* h = rvm::header(instance);
  const Counts c = count_codes(lang);
  // The counts are doubled to cover both halves of each table; reset_compounds and initGlobalVars
  // halve them again.
  h->compound_count2 = c.compound * 2;
  h->integer_count2 = c.integer * 2;
  h->short_count2 = c.shorts * 2;
  h->real_count2 = c.real * 2;
  h->pointer_count2 = c.pointer * 2;

  const bool tables = make_table(&h->pointer_table, c.pointer, sizeof(rvm_global_entry)) &&
                      make_table(&h->compound_table, c.compound, sizeof(rvm_compound_entry)) &&
                      make_table(&h->integer_table, c.integer, sizeof(rvm_global_entry)) &&
                      make_table(&h->short_table, c.shorts, sizeof(rvm_global_entry)) &&
                      make_table(&h->real_table, c.real, sizeof(rvm_global_entry));
  if (!tables || !lay_out(instance, lang, c)) {
    rvm_delete(instance);
    return nullptr;
  }
  // The module's own set-up, then the runtime records; any failure
  // unwinds everything made so far.
  rvm_instance_new_fn module_steps[] = {lang->link_new, lang->set_dict_new, lang->act_dict_new};
  for (auto step : module_steps) {
    // A language may leave any of these steps null, and a null step counts as done.
    if (step != nullptr && step(instance) != 0) {
      rvm_delete(instance);
      return nullptr;
    }
  }
  if (runtime_new(instance) != 0 || !rvm_start_attach(instance)) {
    rvm_delete(instance);
    return nullptr;
  }
  return instance;
}

// Also takes null and instances that rvm_new has only partly built. The instance's own memory goes
// last, since the header in it holds the links to everything freed before.
void rvm_delete(void* instance) {
  if (instance == nullptr) return;
  const rvm_lang* lang = rvm_lang_of(instance);
  rvm::LangScope scope(lang);
  if (lang != nullptr) {
    // A delete hook can be called although its set-up step never ran, for instance when make_table
    // failed, so hooks must allow for that.
    if (lang->link_delete != nullptr) lang->link_delete(instance);
    if (lang->set_dict_delete != nullptr) lang->set_dict_delete(instance);
    if (lang->act_dict_delete != nullptr) lang->act_dict_delete(instance);
  }
  runtime_delete(instance);
  // What the instance reported is keyed by its address: a later instance
  // made at the same place must name its rules not built yet afresh,
  // whatever the record's own delete does.
  rvm::forget_runs(instance);
  rvm_header* h = rvm::header(instance);
  free_table(&h->pointer_table);
  free_table(&h->compound_table);
  free_table(&h->short_table);
  free_table(&h->integer_table);
  free_table(&h->real_table);
  rvm_lang_free(instance);
}

// Sets the values to zero and leaves the scalar tags written by lay_out in place. The tables and
// counts must already be set.
void initGlobalVars(void* instance) {
  rvm_header* h = rvm::header(instance);
  struct Kind {
    rvm_global_entry* table;
    int32_t count;
    bool is_short;
  };
  const Kind kinds[] = {{rvm::pointer_table(instance), h->pointer_count2 / 2, false},
                        {rvm::integer_table(instance), h->integer_count2 / 2, false},
                        {rvm::real_table(instance), h->real_count2 / 2, false},
                        {rvm::short_table(instance), h->short_count2 / 2, true}};
  for (const Kind& k : kinds)
    for (int32_t i = 0; i < k.count; ++i) {
      // A short's value is the last 2 bytes of its 4-byte cell. A 4-byte store there would run
      // into the next cell and wipe its tag.
      if (k.is_short)
        pvv::store<int16_t>(k.table[i].value, 0);
      else
        pvv::store<int32_t>(k.table[i].value, 0);
    }
  rvm::reset_compounds(instance);
}

void catchRvmError(void* instance) {
  rvm_machine* m = rvm::machine(instance);
  if (m != nullptr) m->error = 0;
}

// Strips the delimiters and resolves the escapes in place, answering the new length, or -1 for a
// null buffer or a wrong opening character. An open of 0 means no opening character is expected; a
// missing closing one is accepted and the text runs to its end. Writing never overtakes reading,
// since an escape takes at least two characters and yields one.
int32_t cleanLiteral(char* buffer, int open, int close) {
  if (buffer == nullptr) return -1;
  const unsigned char closing = static_cast<unsigned char>(close & 255);
  const char* in = buffer;
  if (open != 0) {
    if (static_cast<unsigned char>(*in) != static_cast<unsigned char>(open & 255)) return -1;
    ++in;
  }
  char* out = buffer;
  while (*in != '\0' && static_cast<unsigned char>(*in) != closing) {
    char c = *in++;
    if (c == '\\') {
      // A backslash at the very end has nothing to escape: the text ends.
      if (*in == '\0') break;
      const char e = *in++;
      switch (e) {
        case 'b': c = 8; break;
        case 'f': c = 12; break;
        case 'n': c = 10; break;
        case 'r': c = 13; break;
        case 't': c = 9; break;
        default:
          // Takes up to three octal digits: \101 goes 1, 8, 65, which is 'A'. Values above 255
          // wrap, so \477 gives 319 - 256 = 63.
          if (e >= '0' && e <= '7') {
            unsigned char v = static_cast<unsigned char>(e - '0');
            for (int digits = 1; digits < 3 && *in >= '0' && *in <= '7'; ++digits, ++in)
              v = static_cast<unsigned char>(v * 8 + (*in - '0'));
            c = static_cast<char>(v);
          } else {
            // Any other character stands for itself, so an escaped closing character or backslash
            // stays in the text and does not end it.
            c = e;
          }
      }
    }
    *out++ = c;
  }
  *out = '\0';
  // An escape such as \0 puts a zero byte inside the text. The length counts it, whereas strlen
  // would stop there.
  return static_cast<int32_t>(out - buffer);
}

}  // extern "C"
