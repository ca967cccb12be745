// The Canadian phone substitutions of the phrase level, on the phone the
// walk of break_into_phones is at: the affricates split into their stop
// and fricative (each half marked with where it came from), the nasal oe
// symbol into oe~, long where the letter rules made it long.
#include "Engine/Languages/frca61/vowel_durations/vowel_durations.h"
#include "Engine/Languages/frfr61/syllables/phones.h"

namespace frca61::vowel_durations {
namespace {

#define CANFREN_PHONES_ROWS(X)                           \
  X(Value, ghost_T, "phone.diaph_ghost=+T")              \
  X(Value, ghost_D, "phone.diaph_ghost=+D")              \
  X(Value, long_, "phone.length=long")                   \
  X(Text, affricate_t, "canfren.affricate_t")            \
  X(Text, affricate_t_parts, "canfren.affricate_t_parts") \
  X(Text, affricate_d, "canfren.affricate_d")            \
  X(Text, affricate_d_parts, "canfren.affricate_d_parts") \
  X(Text, nasal_oe, "canfren.nasal_oe")                  \
  X(Text, nasal_oe_short, "canfren.nasal_oe_short")      \
  X(Text, nasal_oe_long, "canfren.nasal_oe_long")
#define CANFREN_PHONES_USES(X)                           \
  X(Stream, phone, "phone")                              \
  CANFREN_PHONES_ROWS(X)                                 \
  X(Ptr, left, "cur_phone_left")                         \
  X(Ptr, right, "cur_phone_right")
RVM_USES(CanfrenPhonesUses, CANFREN_PHONES_USES);

template <class U>
bool canfren_phones_of(rvm::Rule& r, const U& u) {
  const uint32_t p = r.token_after(u.left.get(r), u.phone);
  if (r.token_named(p, u.affricate_t)) {
    if (r.insert(u.affricate_t_parts, u.left, u.right)) r.mark(u.ghost_T, u.left, u.right);
  } else if (r.token_named(p, u.affricate_d)) {
    if (r.insert(u.affricate_d_parts, u.left, u.right)) r.mark(u.ghost_D, u.left, u.right);
  } else if (r.token_named(p, u.nasal_oe) && r.token_is(p, u.long_)) {
    // The new phone has its table's values, and the length of the old.
    if (r.insert(u.nasal_oe_long, u.left, u.right)) r.mark(u.long_, u.left, u.right);
  } else if (r.token_named(p, u.nasal_oe)) {
    r.insert(u.nasal_oe_short, u.left, u.right);
  }
  return true;
}

bool break_into_canfren_phones(rvm::Rule& r, const CanfrenPhonesUses& u) { return canfren_phones_of(r, u); }

// The French phrase-level walk over a word's phones, with the substitutions
// above run straight on each phone of Canada rather than as a rule call a
// phone.
#define CANADA_BREAK_USES(X) \
  BREAK_ROWS(X) X(Short, own_dialect, "dialect_canada") CANFREN_PHONES_ROWS(X)
RVM_USES(CanadaBreakUses, CANADA_BREAK_USES);

bool dialect_phones(rvm::Rule& r, const CanadaBreakUses& u) { return canfren_phones_of(r, u); }
static_assert(::frfr61::syllables::DialectPhones<CanadaBreakUses>);

}  // namespace

RVM_SHARED(break_into_canfren_phones);
RVM_SHARED_AS(break_into_phones, ::frfr61::syllables::break_into_phones<CanadaBreakUses>);

}  // namespace frca61::vowel_durations
