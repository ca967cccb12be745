// The Mexican word-level rules. The word's steps are the Castilian ones,
// bound with the Mexican dialect and ending in the Mexican conversion,
// which gives the dialect its seseo, its single palatal and its ch.
#include "Engine/Languages/esmx61/word/word.h"

#include "Engine/Languages/eses61/eses61_chart.h"
#include "Engine/Languages/eses61/word/word.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace esmx61::word {
namespace {

#define SPAN_SYMBOLIC_USES(X) SPAN_SYMBOLIC_STEPS_USES(X, "mexican_dialect", "break_into_mex_phones")
RVM_USES(SpanSymbolicUses, SPAN_SYMBOLIC_USES);

bool span_symbolic_rules(rvm::Rule& r, const SpanSymbolicUses& u) { return eses61::word::span_symbolic_steps(r, u); }

#define MEX_USES(X)                                    \
  X(Stream, phone, "phone")                            \
  X(Value, pause, "phone.name=#")                      \
  X(Value, alveolar, "phone.place_of_artic=alv")       \
  X(Value, ghost, "phone.diaph_ghost=+C")              \
  X(Ptr, word_start, "cur_word_start")                 \
  X(Ptr, word_end, "cur_word_end")                     \
  X(Ptr, at, "curr_phone_start")                       \
  X(Ptr, after, "curr_phone_end")                      \
  X(Text, interdental, "mex.interdental")              \
  X(Text, sibilant, "mex.sibilant")                    \
  X(Text, palatal, "mex.palatal")                      \
  X(Text, merged_palatal, "mex.merged_palatal")        \
  X(Text, voiced_sibilant, "mex.voiced_sibilant")      \
  X(Text, affricate, "mex.affricate")                  \
  X(Text, affricate_parts, "mex.affricate_parts")
RVM_USES(MexUses, MEX_USES);

// Each phone of the word in turn, the first change that fits: the
// interdental becomes the sibilant, the palatal fricative of y the palatal
// of ll, a sibilant before an alveolar its voiced form, and ch its two
// phones marked as one. The fence is open: the phone after the word's last
// counts for the sibilant.
bool break_into_mex_phones(rvm::Rule& r, const MexUses& u) {
  r.clear_fence();
  for (const uint32_t p : eses61::tokens_between(r, u.phone, u.word_start.get(r), u.word_end.get(r))) {
    if (r.token_is(p, u.pause)) continue;
    u.at.set(r, rvm::tok_left(p));
    u.after.set(r, rvm::tok_right(p));
    if (r.token_named(p, u.interdental)) {
      r.insert(u.sibilant, u.at, u.after);
    } else if (r.token_named(p, u.palatal)) {
      r.insert(u.merged_palatal, u.at, u.after);
    } else if (r.token_named(p, u.sibilant)) {
      const uint32_t next = r.token_after(rvm::tok_right(p), u.phone);
      if (next != 0 && r.token_is(next, u.alveolar)) r.insert(u.voiced_sibilant, u.at, u.after);
    } else if (r.token_named(p, u.affricate)) {
      if (r.insert(u.affricate_parts, u.at, u.after)) r.mark(u.ghost, u.at, u.after);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(span_symbolic_rules, 4);
RVM_SHARED(break_into_mex_phones);

}  // namespace esmx61::word
