// The nucleus of a syllable and the driver of its duration: the first
// vowel of the syllable (with the nasal glide after it), the duration by
// the France sequence or the schwa values, spread over the chart and
// shortened between voiceless phones.
#include "Engine/Languages/frfr61/vowel_durations/vowel_durations.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::vowel_durations {
namespace {


// find_fren_nucleus(): from the syllable's start, the first vowel inside
// the syllable: the nucleus starts at the last mark before it (the end of
// the transition into it) and ends after it, or after the nasal glide that
// follows it. No vowel leaves both pointers as the syllable set-up left
// them.
#define FIND_FREN_NUCLEUS_USES(X)              \
  X(Stream, phone, "phone")                    \
  X(Stream, syllable, "syllable")              \
  X(Value, vow, "phone.class=vow")             \
  X(Value, nasal_glide, "phone.name=N")        \
  X(Ptr, syll_start, "syll_loop_ptr")          \
  X(Ptr, nuc_start, "nuc_start_ptr")           \
  X(Ptr, nuc_end, "nuc_end_ptr")
RVM_USES(FindFrenNucleusUses, FIND_FREN_NUCLEUS_USES);

template <class U>
bool find_fren_nucleus(rvm::Rule& r, const U& u) {
  const uint32_t start = u.syll_start.get(r);
  if (start == 0 || !r.on_stream(start, u.phone)) return true;
  rvm::Walk walk = r.walk();
  for (uint32_t x = start;;) {
    // Over the marks to the next phone, not past the syllable's end.
    uint32_t last = x;
    for (uint32_t next; (next = r.step(last, u.phone)) != 0 && rvm::is_mark(next);) {
      if (r.on_stream(next, u.syllable)) return true;
      last = next;
    }
    const uint32_t phone = r.step(last, u.phone);
    if (phone == 0 || (last != start && r.on_stream(last, u.syllable))) return true;
    if (r.token_is(phone, u.vow)) {
      uint32_t end = rvm::tok_right(phone);
      if (const uint32_t n = neighbour(r, u.phone, end, rvm::Dir::right, u.syllable); r.token_is(n, u.nasal_glide))
        end = rvm::tok_right(n);
      rvm::set_var_word(u.nuc_start.cell(r), static_cast<int32_t>(last));
      rvm::set_var_word(u.nuc_end.cell(r), static_cast<int32_t>(end));
      return true;
    }
    x = rvm::tok_right(phone);
    if (r.on_stream(x, u.syllable)) return true;
    walk.step();
  }
}

// assign_fren_nuc_durs(): the schwa's value or the France sequence, then
// the spread over the chart and the shortening between voiceless phones.
// A syllable without a vowel has no nucleus to time: nothing runs, so no
// value of the syllable before reaches the chart.
// In Canadian French the Canadian sequence takes the France one's place
// and no shortening follows the spread.
#define ASSIGN_FREN_NUC_COMMON(X)              \
  X(Stream, phone, "phone")                    \
  X(Value, schwa, "phone.name=x")              \
  X(Ptr, nuc_start, "nuc_start_ptr")           \
  X(Ptr, nuc_end, "nuc_end_ptr")               \
  X(Rule, schwa_durs, "do_schwa_durations")    \
  X(Rule, distribute, "distribute_nucdur")
#define ASSIGN_FREN_NUC_USES(X) ASSIGN_FREN_NUC_COMMON(X) \
  X(Rule, sequence, "do_stanfren_dur")                   \
  X(Rule, shortening, "nucdur_shortening")
RVM_USES(AssignFrenNucUses, ASSIGN_FREN_NUC_USES);
#define ASSIGN_CANADA_NUC_USES(X) ASSIGN_FREN_NUC_COMMON(X) \
  X(Rule, sequence, "do_canfren_dur")
RVM_USES(AssignCanadaNucUses, ASSIGN_CANADA_NUC_USES);

template <class U>
bool assign_fren_nuc_durs(rvm::Rule& r, const U& u) {
  if (u.nuc_start.get(r) == 0 || u.nuc_end.get(r) == 0) return true;
  const uint32_t last = r.token_before(u.nuc_end.get(r), u.phone);
  r.call(r.token_is(last, u.schwa) ? u.schwa_durs : u.sequence);
  r.call(u.distribute);
  if constexpr (requires { u.shortening; }) r.call(u.shortening);
  return true;
}

// do_schwa_durations(): the schwa's duration by the phones around it: C1
// and C0 before it, C2 and P after it; the first row that holds.
#define SCHWA_USES(X)                                  \
  X(Stream, phone, "phone")                            \
  X(Stream, word, "word")                              \
  X(Field, stress, "phone.stress")                     \
  X(Value, con, "phone.class=con")                     \
  X(Value, voic, "phone.voicing=voic")                 \
  X(Value, fric, "phone.manner_of_artic=fric")         \
  X(Value, nondel, "phone.special=nondel")             \
  X(Value, glot, "phone.after=glot")                   \
  X(Value, r_, "phone.name=r")                         \
  X(Value, l_, "phone.name=l")                         \
  X(Value, oe, "phone.name=oe")                        \
  X(Ptr, nuc_end, "nuc_end_ptr")                       \
  X(Text, p40, "speech.P40")                           \
  X(Text, p41, "speech.P41")                           \
  X(Real, dur, "nuc_dur")                              \
  X(Table<SchwaMs>, ms, "schwa_ms")
RVM_USES(SchwaUses, SCHWA_USES);

bool do_schwa_durations(rvm::Rule& r, const SchwaUses& u) {
  const uint32_t schwa = r.token_before(u.nuc_end.get(r), u.phone);
  const uint32_t c1 = beyond(r, u.phone, schwa, rvm::Dir::left), c0 = beyond(r, u.phone, c1, rvm::Dir::left);
  const uint32_t c2 = beyond(r, u.phone, schwa, rvm::Dir::right), p = beyond(r, u.phone, c2, rvm::Dir::right);
  auto con = [&](uint32_t t) { return r.token_is(t, u.con); };
  auto voiced_con = [&](uint32_t t) { return con(t) && r.token_is(t, u.voic); };
  auto voiceless_con = [&](uint32_t t) { return con(t) && !r.token_is(t, u.voic); };
  const bool before_p40 = r.token_named(c2, u.p40);
  SchwaMs::Row row = SchwaMs::otherwise;
  if (r.token_is(schwa, u.nondel))
    row = SchwaMs::nondel;
  else if (r.token_is(c2, u.glot))
    row = SchwaMs::glottal;
  else if (con(c1) && !r.token_is(c1, u.r_) && !r.token_is(c1, u.l_) && con(c0) && con(c2) && r.token_is(p, u.oe) &&
           r.field(p, u.stress) == 0 && r.on_stream(rvm::tok_right(p), u.word))
    row = SchwaMs::cluster_oe;
  else if (voiced_con(c1) && con(c0) && !before_p40)
    row = SchwaMs::voiced_cluster;
  else if (voiceless_con(c1) && con(c0) && !before_p40)
    row = SchwaMs::voiceless_cluster;
  else if (voiced_con(c1) && r.token_is(c0, u.fric) && !r.token_is(c0, u.voic))
    row = SchwaMs::voiced_after_fric;
  else if (voiced_con(c1))
    row = SchwaMs::voiced;
  else if (voiceless_con(c1) && r.token_named(schwa, u.p41))
    row = SchwaMs::voiceless;
  return u.dur.set(r, rvm::Real(u.ms[row].ms));
}

// find_nucleus(), assign_nuc_durs(): the French rule while French is in
// force; in another language nothing. Each hook's view holds its French
// rule's, so it runs that rule's body straight rather than through a rule
// call of its own (a call a syllable).
#define LANGUAGE_IN_FORCE_USES(X) X(Short, language, "lang_id") X(Short, french, "lang_french")
#define FIND_NUCLEUS_USES(X) FIND_FREN_NUCLEUS_USES(X) LANGUAGE_IN_FORCE_USES(X)
RVM_USES(FindNucleusUses, FIND_NUCLEUS_USES);
#define ASSIGN_NUC_USES(X) ASSIGN_FREN_NUC_USES(X) LANGUAGE_IN_FORCE_USES(X)
RVM_USES(AssignNucUses, ASSIGN_NUC_USES);
#define ASSIGN_CANADA_NUC_HOOK_USES(X) ASSIGN_CANADA_NUC_USES(X) LANGUAGE_IN_FORCE_USES(X)
RVM_USES(AssignCanadaNucHookUses, ASSIGN_CANADA_NUC_HOOK_USES);

bool find_nucleus(rvm::Rule& r, const FindNucleusUses& u) {
  if (u.language.get(r) == u.french.get(r)) find_fren_nucleus(r, u);
  return true;
}

template <class U>
bool assign_nuc_durs(rvm::Rule& r, const U& u) {
  if (u.language.get(r) == u.french.get(r)) assign_fren_nuc_durs(r, u);
  return true;
}

}  // namespace

RVM_SHARED(find_nucleus);
RVM_SHARED_AS(assign_nuc_durs, assign_nuc_durs<AssignNucUses>);
RVM_SHARED_AS(find_fren_nucleus, find_fren_nucleus<FindFrenNucleusUses>);
RVM_SHARED_AS(assign_fren_nuc_durs, assign_fren_nuc_durs<AssignFrenNucUses>);
RVM_SHARED(do_schwa_durations);

namespace canada_form {
RVM_SHARED_AS(assign_nuc_durs, assign_nuc_durs<AssignCanadaNucHookUses>);
RVM_SHARED_AS(assign_fren_nuc_durs, assign_fren_nuc_durs<AssignCanadaNucUses>);
}  // namespace canada_form

}  // namespace frfr61::vowel_durations
