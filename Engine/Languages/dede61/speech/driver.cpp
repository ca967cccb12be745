// The German duration stage's own steps: the switches through which the
// shared driver reaches the German nucleus, consonant and nucleus-duration
// rules, the nucleus of a syllable, and the phrase-level pass the text
// stage runs before the speech stage. The stage's driver, its word set-up,
// the acoustic nucleus and the order of a syllable's steps are the common
// folder's bodies, which the German rows bind.
#include "Engine/Languages/dede61/speech/speech_rules.h"

namespace dede61::speech {
namespace driver {
namespace {

using rvm::PtrVar;

// find_nucleus(), assign_cons_durs(from, to), assign_nuc_durs(): the German
// rules when German is in force.
#define DRV_SWITCH_USES(X, rule)         \
  X(Short, language, "current_language") \
  X(Short, german, "lang_german")        \
  X(Rule, body, rule)
#define DRV_FIND_NUCLEUS_USES(X) DRV_SWITCH_USES(X, "find_ger_nucleus")
#define DRV_CONS_DURS_USES(X) DRV_SWITCH_USES(X, "ger_con_durs")
#define DRV_NUC_DURS_USES(X) DRV_SWITCH_USES(X, "assign_ger_nuc_durs")
RVM_USES(FindNucleusUses, DRV_FIND_NUCLEUS_USES);
RVM_USES(ConsDursUses, DRV_CONS_DURS_USES);
RVM_USES(NucDursUses, DRV_NUC_DURS_USES);

template <class U>
bool german(const rvm::Rule& r, const U& u) {
  return u.language.get(r) == u.german.get(r);
}

bool find_nucleus(rvm::Rule& r, const FindNucleusUses& u) {
  if (german(r, u)) r.call(u.body);
  return true;
}

bool assign_cons_durs(rvm::Rule& r, const ConsDursUses& u, PtrVar from, PtrVar to) {
  if (german(r, u)) r.call(u.body, from, to);
  return true;
}

bool assign_nuc_durs(rvm::Rule& r, const NucDursUses& u) {
  if (german(r, u)) r.call(u.body);
  return true;
}

// find_ger_nucleus(): the syllable's first vowel and the longest tail of a
// glide and a liquid, a glide, two liquids or one liquid after it. The
// scans stay inside the syllable; a syllable without a vowel leaves both
// pointers as the syllable's set-up left them.
#define DRV_GER_NUCLEUS_USES(X)                \
  X(Stream, phone, "phone")                    \
  X(Fence, syllable, "syllable")               \
  X(Value, vow, "phone.class=vow")             \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, liq, "phone.manner_of_artic=liq")   \
  X(Ptr, syll_start, "syll_start_ptr")         \
  X(Ptr, nuc_start, "nuc_start_ptr")           \
  X(Ptr, nuc_end, "nuc_end_ptr")
RVM_USES(GerNucleusUses, DRV_GER_NUCLEUS_USES);

bool find_ger_nucleus(rvm::Rule& r, const GerNucleusUses& u) {
  const PtrVar at = r.ptr_local(), after = r.ptr_local();
  if (!r.scan(u.syll_start, u.phone, rvm::rightwards)) return true;
  // 1, 2. the first vowel; the marks before it are passed, so that the
  // nucleus starts right before the vowel
  rvm::Walk walk = r.walk();
  for (;;) {
    while (r.over_mark()) {
    }
    if (!r.token_next(u.phone)) return true;
    if (r.is(u.vow)) break;
    if (!r.over_token()) return true;
    walk.step();
  }
  if (!r.keep_scan(at) || !r.over_token() || !r.keep_scan(after)) return true;
  rvm::set_var_word(u.nuc_start.cell(r), static_cast<int32_t>(at.get()));
  // 3. the tail: at most two phones, a glide only first
  for (int step = 0; step < 2; ++step) {
    if (!r.scan(after, u.phone, rvm::rightwards, rvm::unfenced) || !r.token_next(u.phone)) break;
    const bool glide = r.is(u.glid);
    if (!(r.is(u.liq) || (glide && step == 0))) break;
    if (!r.over_token() || !r.keep_scan(after)) break;
  }
  // 4.
  rvm::set_var_word(u.nuc_end.cell(r), static_cast<int32_t>(after.get()));
  return true;
}

// phrase_level_rules(first, last): the phrase's phones split for phonetic
// input, its h marks and the stress on its phones; the caller's first
// pointer then goes on from the last.
#define DRV_PHRASE_LEVEL_USES(X)        \
  X(Rule, breakup, "breakup_spr_phones") \
  X(Rule, mark_h, "mark_h")              \
  X(Rule, copy, "copy_stress_to_phones")
RVM_USES(PhraseLevelUses, DRV_PHRASE_LEVEL_USES);

bool phrase_level_rules(rvm::Rule& r, const PhraseLevelUses& u, PtrVar first, PtrVar last) {
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  from.set(r, first.get());
  to.set(r, last.get());
  r.call(u.breakup, from, to);
  r.call(u.mark_h, from, to);
  r.call(u.copy, from, to);
  first.set(r, last.get());
  return true;
}

}  // namespace
}  // namespace driver

RVM_SHARED_AS(find_nucleus, driver::find_nucleus);
RVM_SHARED_AS(assign_cons_durs, driver::assign_cons_durs);
RVM_SHARED_AS(assign_nuc_durs, driver::assign_nuc_durs);
RVM_SHARED_AS(find_ger_nucleus, driver::find_ger_nucleus);
RVM_SHARED_AS(phrase_level_rules, driver::phrase_level_rules);

}  // namespace dede61::speech
