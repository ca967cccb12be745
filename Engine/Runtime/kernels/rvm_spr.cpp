// Phonetic string output. The phone tables are compiled in from their data
// file and read on first use.
#include "Engine/Runtime/kernels/rvm_spr.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/rules/rvm_values.h"

// Embeds the phone file in read-only data at build time, bracketed by two symbols. The closing
// zero byte comes after the end symbol, so it is not part of the text length. PV_RUNTIME_DATA_DIR
// must expand to a string literal for the pieces to join.
__asm__(".pushsection .rodata\n"
        ".balign 16\n"
        ".globl pv_spr_phones_begin\n"
        ".hidden pv_spr_phones_begin\n"
        "pv_spr_phones_begin:\n"
        ".incbin \"" PV_RUNTIME_DATA_DIR "/spr_phones.txt\"\n"
        ".globl pv_spr_phones_end\n"
        ".hidden pv_spr_phones_end\n"
        "pv_spr_phones_end:\n"
        ".byte 0\n"
        ".popsection\n");
// Declared as arrays so that the names are the addresses themselves; as pointers they would load
// the file's first bytes as an address.
extern "C" const char pv_spr_phones_begin[];
extern "C" const char pv_spr_phones_end[];

namespace {

using namespace rvm;


// A phone's code is its index in the list, so the order of words in the data file matters.
struct PhoneTables {
  std::vector<std::string> english, german;
};

const PhoneTables& tables() {
  // The static is initialised once, on the first call, and is only read after that. Lists with
  // other names are skipped, and a missing list leaves its table empty.
  static const PhoneTables t = [] {
    PhoneTables p;
    const std::string_view text(pv_spr_phones_begin, static_cast<std::size_t>(pv_spr_phones_end - pv_spr_phones_begin));
    for (auto& [name, words] : named_lists(text)) {
      if (name == "english") p.english = std::move(words);
      if (name == "german") p.german = std::move(words);
    }
    return p;
  }();
  return t;
}

const std::vector<std::string>& table(SprProgram p) {
  // Any program other than English uses the German table.
  return p == SprProgram::English ? tables().english : tables().german;
}

// Turns an unknown code into an empty name, so the comparisons in spr_piece need no null check.
std::string name_of(SprProgram p, int code) {
  const char* n = spr_phone_name(p, code);
  return n == nullptr ? std::string() : std::string(n);
}

}  // namespace

namespace rvm {

// Returns null for a negative code or one past the table. The pointer belongs to the static table,
// so callers must not free it.
const char* spr_phone_name(SprProgram program, int code) {
  const std::vector<std::string>& t = table(program);
  return code >= 0 && static_cast<std::size_t>(code) < t.size() ? t[static_cast<std::size_t>(code)].c_str() : nullptr;
}

int spr_phone_count(SprProgram program) { return static_cast<int>(table(program).size()); }

// Chooses the symbol for a phone, looking at the next one where a pair matters. The last member is
// true only on the returns that depend on next; the symbol stays empty when no special case
// applies.
SprPiece spr_piece(SprProgram program, const SprPhone& phone, const SprPhone* next, bool next_in_syllable) {
  SprPiece piece{phone.after == 1, std::string(), false};
  const std::string name = name_of(program, phone.name);
  const std::string second = next == nullptr ? std::string() : name_of(program, next->name);
  if (program == SprProgram::English) {
    static const struct {
      const char* first;
      const char* second;
      const char* symbol;
    } pairs[] = {{"t", "S", "C"}, {"d", "Z", "J"}, {"a", "y", "Y"}, {"a", "w", "W"}, {"c", "y", "O"}};
    // A pair merges only inside one syllable: "t" then "S" gives "C", but across a syllable
    // boundary the phone falls through to the test below.
    if (next != nullptr && next_in_syllable)
      for (const auto& p : pairs)
        if (name == p.first && second == p.second) return {piece.h_first, p.symbol, true};
    if (phone.cls == 1 && (name == "m" || name == "n")) piece.symbol = name == "m" ? "M" : "N";
    return piece;
  }
  static const char* const ghosts[] = {"P", "T", "C", "J", "'oj'", "'aw'", "'aj'"};
  // Ghost numbers start at 1, so 3 selects "C" and 5 selects "'oj'". Without a next phone the
  // number is ignored.
  if (phone.ghost >= 1 && phone.ghost <= 7 && next != nullptr) return {piece.h_first, ghosts[phone.ghost - 1], true};
  static const char* const quoted[] = {"E:", "oe", "OE", "a~", "E~", "o~", "oe~"};
  for (const char* q : quoted)
    if (name == q) piece.symbol = "'" + name + "'";
  if (name == "R" && phone.cls == 2) piece.symbol = "r";
  return piece;
}

}  // namespace rvm

extern "C" {

// Steps over sync marks to the first phone token and reports it with its right end. A null out
// asks only whether there is one.
int32_t kavro61_spr_phone_at(void* instance, uint32_t position, kavro61_spr_phone* out) {
  if (position == 0 || instance == nullptr) return 0;
  KernelWalk walk(instance);
  for (uint32_t x = position;;) {
    const uint32_t n = vgetsc(instance, 0, 0, x, kStreamPhone);
    if (n == 0) return 0;
    if (is_mark(n)) {
      x = n;
      walk.step();
      continue;
    }
    const uint32_t end = tok_right(n);
    // Filled before the end is tested, so out may have been written even when 0 is returned.
    if (out != nullptr) *out = {n, end};
    return end > 3 ? 1 : 0;
  }
}

int32_t kavro61_spr_write(void* instance, uint32_t from, uint32_t to_variable, const char* literal, uint32_t new_to) {
  if (literal != nullptr) {
    vf_puts(instance, kSprFile, literal, 1);
  } else {
    vprt_strm(instance, kSprFile, from, arg_pointer(to_variable), kStreamPhone, 0, "");
    vf_puts(instance, kSprFile, "", 1);
  }
  // The variable is updated only after the range was printed, because its old value is the end of
  // that range. A zero new_to leaves it as it was.
  if (new_to != 0 && to_variable != 0) set_result_word(to_variable, static_cast<int32_t>(new_to));
  header(instance)->pending_branch = 0;
  return 0;
}

}  // extern "C"
