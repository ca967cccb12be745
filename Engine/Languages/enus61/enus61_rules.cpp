// The program's rule table, made by the runtime's form from the rows of
// the program's declaration list (enus61_rules.inc, enus61_rows.h), and
// the rules written as native functions of the program's own. Rows whose
// rule is not built yet fail as a rule that does not apply and name the
// rule on the error log once per run (the form's todo rows), so nothing
// pretends to work and the drivers of the built stages run on.
#include <cstdint>
#include <string>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/enus61/enus61_rows.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

namespace {

// ---------------------------------------------------------------------------
// The rules written as native functions of the program's own. They run in
// the rule envelope: no frame, no landing.

// The globals they set, resolved by name against the program's manifest
// when the program is bound.
struct Handles {
  int32_t dialect_default, root_code_1, dialect_other, root_code_2;
  int32_t root_lookup_stop, current_language, lang_english, dialect;
  int32_t voice_first, voice_last;
};
Handles g_handles{};

}  // namespace

// set_eng_global_constants: the English constants.
int32_t set_eng_global_constants(void* instance, uint32_t) {
  if (!rvm::rule_envelope(instance)) return kRuleFailed;
  const Handles& h = g_handles;
  rvm::set_short(instance, h.dialect_default, 0);
  rvm::set_short(instance, h.root_code_1, 1);
  rvm::set_short(instance, h.dialect_other, 1);
  rvm::set_short(instance, h.root_code_2, 2);
  return 0;
}

// init_eng_vars: the English start values.
int32_t init_eng_vars(void* instance, uint32_t) {
  if (!rvm::rule_envelope(instance)) return kRuleFailed;
  const Handles& h = g_handles;
  rvm::set_short(instance, h.root_lookup_stop, 0);
  rvm::set_short(instance, h.current_language, rvm::get_short(instance, h.lang_english));
  rvm::set_short(instance, h.dialect, rvm::get_short(instance, h.dialect_default));
  return 0;
}

// set_voice_param_constants: the voice table into its 80 consecutive
// globals, row by row.
int32_t set_voice_param_constants(void* instance, uint32_t) {
  if (!rvm::rule_envelope(instance)) return kRuleFailed;
  const auto& table = voice_table();
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 8; ++c) rvm::set_short(instance, g_handles.voice_first + r * 8 + c, table[r][c]);
  return 0;
}

// ---------------------------------------------------------------------------
// The table.

RVM_PROGRAM_TABLE(EnUs61);
static_assert(EnUs61::rule_count == kRuleCount, "the declaration list has one row per rule");

const rvm::ProgramRules& program_rules() { return EnUs61_program; }

extern const rvm_rule* const kRules = EnUs61_decl::rules.data();

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(EnUs61_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<EnUs61_decl::rules, EnUs61>(record); }

bool resolve_rule_globals(const rvm::Manifest& m, std::string* missing) {
  struct Item {
    const char* name;
    int32_t* handle;
  };
  Handles h{};
  const Item items[] = {{"dialect_default", &h.dialect_default}, {"root_code_1", &h.root_code_1},
                        {"dialect_other", &h.dialect_other},     {"root_code_2", &h.root_code_2},
                        {"root_lookup_stop", &h.root_lookup_stop}, {"current_language", &h.current_language},
                        {"lang_english", &h.lang_english},       {"dialect", &h.dialect},
                        {"voice_1_1", &h.voice_first},           {"voice_10_8", &h.voice_last}};
  const int32_t short_code = static_cast<int32_t>(rvm::kCodeShort) << 24;
  bool ok = true;
  for (const Item& i : items) {
    *i.handle = rvm::global_handle(m, i.name);
    // Every one of them is a 16-bit global.
    if (*i.handle == -1 || (*i.handle & ~0xFFFFFF) != short_code) {
      ok = false;
      if (missing != nullptr) *missing += std::string(missing->empty() ? "" : "; ") + "16-bit global " + i.name;
    }
  }
  // The voice table is one run of 80 globals.
  if (ok && h.voice_last - h.voice_first != 79) {
    ok = false;
    if (missing != nullptr) *missing += std::string(missing->empty() ? "" : "; ") + "a voice table of 80 globals";
  }
  if (ok) g_handles = h;
  return ok;
}

}  // namespace enus61
