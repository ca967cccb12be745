// The US English duration pass of a syllable: transitions and pauses
// first, then the nucleus (the first vowel with the glide or liquids that
// extend it) and the acoustic nucleus, the consonant and nucleus
// durations, and the syllable's start and end time (the acoustic nucleus,
// the phones' order and the syllable's times are the common folder's,
// common/speech/durations.cpp).
#include "Engine/Languages/english/durations/nucleus_vowel.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61::speech {

// generate_durations(): the pass, in order; the results of its steps are
// ignored. (The word bank's recording hooks around it belong to a bank
// that this system does not record.)
#define GENERATE_USES(X)                     \
  X(Ptr, nuc_start, "nuc_start_ptr")         \
  X(Ptr, nuc_end, "nuc_end_ptr")             \
  X(Ptr, syll_start, "syll_start_ptr")       \
  X(Ptr, syll_end, "syll_end_ptr")           \
  X(Rule, transitions, "insert_transitions") \
  X(Rule, pauses, "insert_pause_durs")       \
  X(Rule, find, "find_nucleus")              \
  X(Rule, acoustic, "find_acoustic_nuc")     \
  X(Rule, phone_durs, "assign_phone_durs")   \
  X(Rule, cons_durs, "assign_cons_durs")     \
  X(Rule, offsets, "set_syll_offset_vals")
RVM_USES(GenerateUses, GENERATE_USES);

bool generate_durations(rvm::Rule& r, const GenerateUses& u) {
  r.call(u.transitions);
  r.call(u.pauses);
  r.call(u.find);
  if (u.nuc_start.get(r) != 0 && u.nuc_end.get(r) != 0) {
    r.call(u.acoustic);
    r.call(u.phone_durs);
  } else {
    // No vowel: a zero-width nucleus at the syllable's end, every phone a
    // consonant.
    rvm::set_var_word(u.nuc_start.cell(r), static_cast<int32_t>(u.syll_end.get(r)));
    rvm::set_var_word(u.nuc_end.cell(r), static_cast<int32_t>(u.syll_end.get(r)));
    r.call(u.acoustic);
    r.call(u.cons_durs, u.syll_start, u.syll_end);
  }
  r.call(u.offsets);
  return true;
}
RVM_SHARED(generate_durations);

// find_nucleus(), assign_cons_durs(from, to), assign_nuc_durs(): the
// English rules when the language is English.
#define FIND_NUCLEUS_USES(X)             \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, nucleus, "find_eng_nucleus")
RVM_USES(FindNucleusUses, FIND_NUCLEUS_USES);

bool find_nucleus(rvm::Rule& r, const FindNucleusUses& u) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.nucleus);
  return true;
}
RVM_SHARED(find_nucleus);

#define ASSIGN_CONS_DURS_USES(X)         \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, cons, "eng_cons_durs")
RVM_USES(AssignConsDursUses, ASSIGN_CONS_DURS_USES);

bool assign_cons_durs(rvm::Rule& r, const AssignConsDursUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.cons, from, to);
  return true;
}
RVM_SHARED(assign_cons_durs);

#define ASSIGN_NUC_DURS_USES(X)          \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, nuc, "assign_eng_nuc_durs")
RVM_USES(AssignNucDursUses, ASSIGN_NUC_DURS_USES);

bool assign_nuc_durs(rvm::Rule& r, const AssignNucDursUses& u) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.nuc);
  return true;
}
RVM_SHARED(assign_nuc_durs);

// find_eng_nucleus(): the first vowel of the syllable; in US English a
// glide or liquid after it, and a liquid after that, extend it.
#define NUCLEUS_USES(X)        \
  NUCLEUS_SHARED_USES(X)       \
  X(Short, dialect, "dialect") \
  X(Short, us, "dialect_us")
RVM_USES(NucleusUses, NUCLEUS_USES);

bool find_eng_nucleus(rvm::Rule& r, const NucleusUses& u) {
  r.fence({u.syllable});
  const rvm::PtrVar at = r.ptr_local();
  if (!english::find_nucleus_vowel(r, u, at, english::NucleusStart::at_vowel) || u.dialect.get(r) != u.us.get(r))
    return true;
  // The extension: glide or liquid, then a liquid.
  bool first = true;
  for (int step = 0; step < 2; ++step) {
    if (!(r.scan(u.nuc_end, u.phone, rvm::rightwards) && english::next_phone_in_syllable(r, u, at))) break;
    if (!(r.is(u.liq) || (first && r.is(u.glid)))) break;
    if (!(r.over_token() && r.keep_scan(u.nuc_end))) break;
    first = false;
  }
  return true;
}
RVM_SHARED_LOCALS(find_eng_nucleus, 2);

}  // namespace enus61::speech
