// Arbitrary text through the rules of both Spanish programs that read
// annotation text as it stands: as a phonetic block (its first character
// taken as the opening one) and as a pause annotation, and in Mexican
// Spanish as the currency annotation's argument. Whatever the text, the
// rules end; a refused block leaves no phone; a pause is pieces of 3 to
// 32767 with one length token each, at most ten; a Mexican block makes no
// T or Y; a currency argument is taken or read out, never an error.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace {

bool bound() {
  static const bool ok = [] {
    if (rvm_lang_register_enus61() != 0 || rvm_lang_register_eses61() != 0 || rvm_lang_register_esmx61() != 0)
      return false;
    rvm_lang_bind_all();
    return rvm_lang_eses61.id == eses61::kDialect && rvm_lang_esmx61.id == 0x20001;
  }();
  return ok;
}

// The character of each byte of Windows-1252 in the program's list; -1 for
// a byte the list lacks (dropped, as the engine never hands it over).
const std::vector<int>& characters() {
  static const std::vector<int> v = [] {
    std::vector<int> out(256, -1);
    for (int b = 1; b < 256; ++b)
      out[b] = rvm::value_number(eses61::manifest(), "inp", "name", std::string(1, static_cast<char>(b)).c_str());
    return out;
  }();
  return v;
}

int32_t handle(const char* name) { return rvm::global_handle(eses61::manifest(), name); }

int32_t phone_name(const char* name) { return rvm::value_number(eses61::manifest(), "phone", "name", name); }

// The tokens of a stream, by their name fields.
std::vector<int32_t> names(void* in, int s) {
  std::vector<int32_t> out;
  const rvm_stream_decl& d = eses61::kStreamTable[s];
  for (uint32_t x = rvm::chart(in)->start_mark; x != 0;) {
    const uint32_t n = rvm::right(in, x, s);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    out.push_back(rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type));
    x = rvm::tok_right(n);
  }
  return out;
}

struct Cells {
  unsigned char* at = static_cast<unsigned char*>(pvv_arena_calloc(8, 8));
  ~Cells() { pvv_arena_free(at); }
  uint32_t ptr(int i, uint32_t mark) {
    unsigned char* c = at + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  uint32_t shorts(int i, int16_t v) {
    unsigned char* c = at + 8 * i;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return pvv::ref(c);
  }
};

// The text alone on a cleared chart; false when it holds no character.
bool lay(void* in, Cells& cells, const std::vector<uint8_t>& letters) {
  initrvm(in, 0, nullptr);
  if (letters.empty()) return false;
  const uint32_t start = rvm::chart(in)->start_mark, end = rvm::chart(in)->end_mark;
  lpta_rpta_loadp(in, pvv::at(cells.ptr(6, start)), pvv::at(cells.ptr(7, end)));
  return insert_2pt_s(in, eses61::kInp, static_cast<int32_t>(letters.size()), letters.data(), 0) == 0;
}

// The two programs share their streams, globals and chart; each runs its
// own rule table.
struct Program {
  rvm_lang* lang;
  const rvm_rule& (*rule)(const char* name);
};
const Program kPrograms[] = {
    {&rvm_lang_eses61, [](const char* name) -> const rvm_rule& {
       return eses61::program_rules().rules[eses61::rule_index(name)];
     }},
    {&rvm_lang_esmx61, [](const char* name) -> const rvm_rule& {
       return esmx61::program_rules().rules[esmx61::rule_index(name)];
     }},
};

int32_t run(const Program& p, void* in, const char* rule, std::initializer_list<uint32_t> params) {
  std::vector<uint32_t> words{pvv::ref(in)};
  words.insert(words.end(), params);
  return rvm_run_rule(in, &p.rule(rule), words.data(), static_cast<int32_t>(words.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!bound()) std::abort();
  std::vector<uint8_t> letters;
  for (std::size_t i = 0; i < size && letters.size() < 400; ++i)
    if (characters()[data[i]] >= 0) letters.push_back(static_cast<uint8_t>(characters()[data[i]]));
  for (const Program& p : kPrograms) {
    const bool mexican = p.lang == &rvm_lang_esmx61;
    rvm::LangScope scope(p.lang);
    void* in = rvm_new();
    if (in == nullptr || jynwinMainDLL(in, 1, nullptr) != 1) std::abort();
    if (p.lang->proc_start(in) != 0) std::abort();
    // The language in force and the pause scale, which the start-up of the
    // module variables gives once it is built.
    if (run(p, in, "init_lang_vars", {}) != 0) std::abort();
    rvm::set_int(in, handle("pause_rate_scale"), 1000000);
    {
      Cells cells;
      if (lay(in, cells, letters)) {
        uint32_t open = rvm::right(in, rvm::chart(in)->start_mark, eses61::kInp);
        open = rvm::is_mark(open) ? 0 : rvm::tok_right(open);
        const int32_t rc = run(p, in, "handle_SPR",
                               {cells.ptr(0, rvm::chart(in)->start_mark), cells.ptr(1, open), cells.ptr(2, 0),
                                cells.shorts(3, 0)});
        if (rvmErrorThrown(in) != 0) std::abort();
        const std::vector<int32_t> phones = names(in, eses61::kPhone);
        if (rc != 0 && !phones.empty()) std::abort();
        // Mexican Spanish has no phoneme for T or Y: a block never makes one.
        if (mexican)
          for (int32_t phone : phones)
            if (phone == phone_name("T") || phone == phone_name("Y")) std::abort();
      }
      if (lay(in, cells, letters)) {
        const uint32_t start = rvm::chart(in)->start_mark;
        const int32_t rc = run(p, in, "pause_anno",
                               {cells.ptr(0, start), cells.ptr(1, start), cells.ptr(2, rvm::chart(in)->end_mark)});
        if (rvmErrorThrown(in) != 0) std::abort();
        const std::vector<int32_t> pieces = names(in, eses61::kMs);
        if (rc == 0 && pieces.size() > 10) std::abort();
        for (int32_t piece : pieces)
          if (piece < 3 || piece > 32767) std::abort();
        if (pieces.size() != names(in, eses61::kPhone).size()) std::abort();
      }
      if (mexican && lay(in, cells, letters)) {
        const uint32_t start = rvm::chart(in)->start_mark;
        run(p, in, "currency_anno", {cells.ptr(0, start), cells.ptr(1, start), cells.ptr(2, rvm::chart(in)->end_mark)});
        if (rvmErrorThrown(in) != 0) std::abort();
      }
    }
    p.lang->proc_end(in);
    rvm_delete(in);
  }
  return 0;
}
