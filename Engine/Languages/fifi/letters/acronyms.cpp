// Finnish runs of capitals: spelled letter by letter, or read as a word
// when a Finnish word could be written so. A run with a written ending
// after it ("EU:n"), one the set always spells, one of consonants or of
// vowels only, and one whose first or last consonants no Finnish word
// has ("SAK", "LVI") are spelled; six capitals or more that mix vowels
// and consonants, and shorter runs with a legal onset and coda ("NATO",
// "KELA"), are read as words.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/fifi/letters/chars.h"
#include "Engine/Languages/fifi/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letters {
namespace acronyms {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

#define FIN_ACROTEST_USES(X)                           \
  X(Stream, inp, "inp")                                \
  X(Value, vow, "inp.letter_type=vow")                 \
  X(Value, con, "inp.letter_type=con")                 \
  X(Ptr, sequence_end, "letter_sequence_end")          \
  X(Set, spelled, "acronyms_spelled")                  \
  X(Rule, onset, "fin_legal_initial_cons")             \
  X(Rule, coda, "fin_legal_final_cons")
RVM_USES(FinAcrotestUses, FIN_ACROTEST_USES);

// Spelled (true) or read as a word (false): the first test that decides.
bool fin_acrotest(rvm::Rule& r, const FinAcrotestUses& u, PtrVar start, PtrVar end) {
  if (chars::same_place(r, u.inp, end.get(), u.sequence_end.get(r))) return true;
  if (r.in_set(u.spelled, u.inp, start, end)) return true;
  bool all_con = true, all_vow = true;
  int count = 0;
  const PtrVar walk = r.ptr_local();
  lang_common::text::each_char(r, u.inp, start, end, walk, [&] {
    const uint32_t t = r.next_token(walk.get(), u.inp);
    all_con = all_con && r.token_is(t, u.con);
    all_vow = all_vow && r.token_is(t, u.vow);
    return ++count < lang_common::text::kMaxLetterRun;
  });
  if (count == 0) return false;
  if (all_con || all_vow) return true;
  if (count >= 6) return false;
  if (!r.call(u.onset, start)) return true;
  if (!r.call(u.coda, end)) return true;
  return false;
}

// The cluster lists hold their letters one after the other (a pair list
// two letters a member), so the bodies read them by place.
inline bool has_letter(const rvm::Rule& r, int32_t inp, uint32_t t, const Text& list) {
  if (t == 0) return false;
  const int name = r.token_name(t, inp);
  for (int k = 0; k < list.count; ++k)
    if (list.data()[k] == name) return true;
  return false;
}
inline bool listed(const rvm::Rule& r, int32_t inp, const uint32_t* t, int n, const Text& list) {
  for (int k = 0; k + n <= list.count; k += n) {
    bool all = true;
    for (int i = 0; i < n && all; ++i) all = t[i] != 0 && r.token_name(t[i], inp) == list.data()[k + i];
    if (all) return true;
  }
  return false;
}

#define ONSET_USES(X)                                  \
  X(Stream, inp, "inp")                                \
  X(Value, con, "inp.letter_type=con")                 \
  X(Text, stops, "onset.stops")                        \
  X(Text, liquids, "onset.liquids")                    \
  X(Text, s, "onset.s")                                \
  X(Text, after_s, "onset.after_s")                    \
  X(Text, pairs, "onset.pairs")                        \
  X(Text, triples, "onset.triples")                    \
  X(Text, excluded_last, "onset.excluded_last")        \
  X(Text, excluded_before, "onset.excluded_before")
RVM_USES(OnsetUses, ONSET_USES);

// The consonants a word starts with: one, or a whole run that one of the
// onsets spells (a stop or f before l or r, s before a stop, nasal, l or
// v, the listed pairs and triples), but for the excluded pairs (tl, dl).
bool fin_legal_initial_cons(rvm::Rule& r, const OnsetUses& u, PtrVar start) {
  if (start.get() == 0) return true;
  uint32_t c[5] = {};
  for (uint32_t at = start.get(), k = 0; k < 5; ++k) {
    c[k] = r.next_token(at, u.inp);
    if (!r.token_is(c[k], u.con)) {
      c[k] = 0;
      break;
    }
    at = rvm::tok_right(c[k]);
  }
  int run = 0;
  while (run < 5 && c[run] != 0) ++run;
  if (run <= 1) return true;
  if (run == 2) {
    const bool excluded = has_letter(r, u.inp, c[1], u.excluded_last) && has_letter(r, u.inp, c[0], u.excluded_before);
    const bool pattern = (has_letter(r, u.inp, c[0], u.stops) && has_letter(r, u.inp, c[1], u.liquids)) ||
                         (has_letter(r, u.inp, c[0], u.s) && has_letter(r, u.inp, c[1], u.after_s));
    return (pattern && !excluded) || listed(r, u.inp, c, 2, u.pairs);
  }
  return run == 3 && listed(r, u.inp, c, 3, u.triples);
}

#define CODA_USES(X)                                   \
  X(Stream, inp, "inp")                                \
  X(Value, con, "inp.letter_type=con")                 \
  X(Text, set_aside, "coda.set_aside")                 \
  X(Text, excluded, "coda.excluded")                   \
  X(Text, not_before_set_aside, "coda.not_before_set_aside") \
  X(Text, pairs, "coda.pairs")
RVM_USES(CodaUses, CODA_USES);

// The consonants a word ends with: a final s after a consonant is set
// aside; then one consonant but the excluded ones (and those that never
// stand before the set-aside s), or a listed pair.
bool fin_legal_final_cons(rvm::Rule& r, const CodaUses& u, PtrVar end) {
  if (end.get() == 0) return true;
  uint32_t l[6] = {};
  chars::left_of(r, u.inp, end.get(), l, 6);
  int from = 0;
  bool aside = false;
  if (chars::is(r, l[0], u.set_aside) && r.token_is(l[1], u.con)) {
    from = 1;
    aside = true;
  }
  int run = 0;
  while (from + run < 6 && r.token_is(l[from + run], u.con)) ++run;
  if (run == 0) return true;
  if (run == 1) {
    if (has_letter(r, u.inp, l[from], u.excluded)) return false;
    return !(aside && has_letter(r, u.inp, l[from], u.not_before_set_aside));
  }
  if (run != 2) return false;
  const uint32_t pair[2] = {l[from + 1], l[from]};
  return listed(r, u.inp, pair, 2, u.pairs);
}

#define ACROTEST_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "fin_acrotest")
RVM_USES(AcrotestHookUses, ACROTEST_HOOK_USES);

}  // namespace
}  // namespace acronyms

RVM_SHARED_AS(fin_acrotest, acronyms::fin_acrotest);
RVM_SHARED_AS(fin_legal_initial_cons, acronyms::fin_legal_initial_cons);
RVM_SHARED_AS(fin_legal_final_cons, acronyms::fin_legal_final_cons);
// In another language the hook spells the capitals without asking.
RVM_SHARED_AS(acrotest, (lang_common::frame::language_making_hook<acronyms::AcrotestHookUses>));

}  // namespace fifi::letters
