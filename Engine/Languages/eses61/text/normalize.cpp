// The letter normalisation over a span of the input: one character at a
// time, the apostrophe deleted, the characters of the table replaced by
// their letters, every other character kept.
#include "Engine/Languages/eses61/text/normalize.h"

#include "Engine/Languages/eses61/frame/hooks.h"

namespace eses61::text {
namespace {

using rvm::PtrVar;

// The hook of the shared text rules (lowercase_and_normalize, the letter
// strings).
#define NORMALIZE_LETTERS_USES(X) SPANISH_HOOK_USES(X, "normalize_span_letters")
RVM_USES(NormalizeLettersUses, NORMALIZE_LETTERS_USES);

// The table, in its test order: each source character, then its letters.
// The list is read by place, two members to an entry.
constexpr char kTable[] =
    "normalize.a_grave normalize.to_a normalize.a_circumflex normalize.to_a normalize.a_tilde normalize.to_a "
    "normalize.a_diaeresis normalize.to_a normalize.a_ring normalize.to_a normalize.e_grave normalize.to_e "
    "normalize.e_circumflex normalize.to_e normalize.e_diaeresis normalize.to_e normalize.i_grave normalize.to_i "
    "normalize.i_circumflex normalize.to_i normalize.i_diaeresis normalize.to_i normalize.o_grave normalize.to_o "
    "normalize.o_circumflex normalize.to_o normalize.o_tilde normalize.to_o normalize.o_diaeresis normalize.to_o "
    "normalize.o_slash normalize.to_o normalize.u_grave normalize.to_u normalize.u_circumflex normalize.to_u "
    "normalize.y_acute normalize.to_i normalize.ae normalize.to_ae normalize.oe normalize.to_oe "
    "normalize.s_caron normalize.to_s normalize.sharp_s normalize.to_ss normalize.eth normalize.to_d "
    "normalize.thorn normalize.to_t";

#define NORMALIZE_SPAN_USES(X)                  \
  X(Stream, inp, "inp")                         \
  X(Text, apostrophe, "normalize.apostrophe")   \
  X(Text, u_diaeresis, "normalize.u_diaeresis") \
  X(Text, e, "normalize.e")                     \
  X(Text, e_acute, "normalize.e_acute")         \
  X(Text, i, "normalize.i")                     \
  X(Text, i_acute, "normalize.i_acute")         \
  X(Text, to_u, "normalize.to_u")               \
  X(Texts, table, kTable)
RVM_USES(NormalizeSpanUses, NORMALIZE_SPAN_USES);

bool normalize_span_letters(rvm::Rule& r, const NormalizeSpanUses& u, PtrVar start, PtrVar end) {
  const PtrVar cur = r.ptr_local(start.get()), next = r.ptr_local();
  for (int guard = 0; guard < 4096; ++guard) {
    const uint32_t at = cur.get();
    if (at == 0 || r.only_marks_between(at, end.get(), u.inp)) return true;
    const uint32_t t = r.next_token(at, u.inp);
    if (t == 0) return true;
    next.set(r, rvm::tok_right(t));
    if (r.token_named(t, u.apostrophe)) {
      // Its neighbours join; the walk stays where it is.
      r.erase(u.inp, cur, next);
      continue;
    }
    if (r.token_named(t, u.u_diaeresis)) {
      const uint32_t after = r.only_marks_between(next.get(), end.get(), u.inp) ? 0 : r.next_token(next.get(), u.inp);
      const bool kept = after != 0 && (r.token_named(after, u.e) || r.token_named(after, u.e_acute) ||
                                       r.token_named(after, u.i) || r.token_named(after, u.i_acute));
      if (!kept) r.insert(u.to_u, cur, next);
    } else {
      for (int k = 0; k + 1 < static_cast<int>(u.table.member.size()); k += 2)
        if (r.token_named(t, u.table[k])) {
          r.insert(u.table[k + 1], cur, next);
          break;
        }
    }
    cur.set(r, next.get());
  }
  return true;
}

}  // namespace

RVM_SHARED_AS(normalize_letters, frame::spanish_hook<NormalizeLettersUses>);
RVM_SHARED_LOCALS(normalize_span_letters, 2);

}  // namespace eses61::text
