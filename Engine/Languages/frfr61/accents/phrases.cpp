// The accentual phrases of a French intonation phrase, cut from its end
// towards its start: each stressed word heads one, with the unstressed
// words directly before it; each gets its position in the phrase, and its
// head an accent value, a strength and a floating tone chosen by the first
// test of the cascade that holds.
#include "Engine/Languages/frfr61/accents/accents.h"

namespace frfr61::accents {
namespace {

using rvm::PtrVar;

#define FREN_ACCENT_PHRASE_USES(X)                        \
  FREN_ACCENT_WALK_USES(X)                                \
  X(Value, type_question, "inton_phr.type=?")             \
  X(Short, nsylls, "acc_phr_nsylls")                      \
  X(Short, val_hls, "acc_val_hls")                        \
  X(Short, dialect, "curr_dialect")                       \
  X(Short, france, "dialect_france")                      \
  X(Ptr, major_start, "major_phr_start")                  \
  X(Ptr, major_end, "major_phr_end")                      \
  X(Rule, block_hls, "block_hls_accent")                  \
  X(Rule, long_np_start, "is_beginning_of_long_NP")
RVM_USES(FrenAccentPhraseUses, FREN_ACCENT_PHRASE_USES);

bool adjust_fren_accents(rvm::Rule& r, const FrenAccentPhraseUses& u, PtrVar phrase_start, PtrVar phrase_end, PtrVar,
                         PtrVar) {
  r.clear_fence();
  AccentWalk<FrenAccentPhraseUses> walk(r, u, phrase_start, phrase_end);
  const Head<FrenAccentPhraseUses>& h = walk.h;
  const PtrVar& head_start = walk.head_start;
  const PtrVar& ap_end = walk.ap_end;
  const uint32_t phrase = walk.phrase;
  u.index.set(r, 0);
  const int count = walk.count();
  auto mark = [&](const rvm::use::Short* t, const rvm::use::Short* v, const rvm::use::Short& s) {
    walk.mark(t == nullptr ? 0 : t->get(r), v == nullptr ? 0 : v->get(r), s.get(r));
  };
  for (int at = count - 1; at >= 0; --at) {
    const uint32_t head = walk.word(at);
    if (h.level(head) < 1) continue;
    // Where the accentual phrase starts: the phrase's start before the
    // first stressed word, the head alone after a stressed word, else
    // the end of the nearest stressed word.
    const int first = walk.take_phrase(at);
    u.nsylls.set(r, 0);
    walk.count_syllables(first, at, [&](int16_t n) { u.nsylls.set(r, static_cast<int16_t>(u.nsylls.get(r) + n)); });
    const int16_t index = u.index.get(r);
    walk.mark_position(first == 0, index);
    if (h.level(head) >= 2) {
      if (r.token_is(phrase, u.nuc_none)) {
        if (r.token_is(phrase, u.phr_l) && r.token_is(phrase, u.bound_lb) && count >= 3)
          r.mark(u.bound_hb, phrase_start, phrase_end);
        mark(nullptr, nullptr, u.weak);
      } else if (r.token_is(phrase, u.type_wh) && (!h.coincide(phrase_start.get(), u.major_start.get(r)) ||
                                                   !h.coincide(phrase_end.get(), u.major_end.get(r)))) {
        r.mark(u.nuc_l, phrase_start, phrase_end);
        r.mark(u.bound_hb, phrase_start, phrase_end);
        mark(nullptr, nullptr, u.weak);
      } else if (r.token_is(phrase, u.type_wh)) {
        mark(nullptr, nullptr, u.weak);
      } else if (r.token_is_any(phrase, u.type_comma, u.type_question) && count == 1) {
        mark(&u.low, nullptr, u.normal);
      } else {
        mark(&u.high, nullptr, u.normal);
      }
    } else if (r.token_is_any(head, u.annot_acc, u.annot_str_acc)) {
      mark(&u.high, nullptr, u.normal);
    } else if (r.call(u.emphatic, head_start)) {
      mark(&u.high, &u.val_h, u.strong);
    } else if (r.call(u.weak_funct, head_start) || r.call(u.weak_verb, head_start)) {
      mark(&u.high, &u.val_h, u.weak);
    } else if (u.dialect.get(r) == u.france.get(r) && !r.call(u.block_hls, ap_end, phrase_end) &&
               r.call(u.long_np_start, head_start)) {
      mark(&u.high, &u.val_hls, u.normal);
    } else if (r.call(u.long_np_middle, head_start) || r.call(u.weak_initial, head_start, phrase_start) ||
               r.call(u.weak_number, head_start)) {
      mark(&u.high, &u.val_h, u.weak);
    } else if (r.call(u.cleft, head_start, phrase_start)) {
      mark(&u.high, &u.val_h, u.strong);
      // The words after the focus are downstepped, the heads marked
      // earlier in the loop too.
      r.mark(u.down, ap_end, phrase_end);
    } else if (r.call(u.strengthen_last, head_start)) {
      mark(&u.high, &u.val_h, u.strong);
    } else {
      mark(&u.high, &u.val_h, u.normal);
    }
    u.index.set(r, static_cast<int16_t>(index + 1));
  }
  walk.opening_floating_high();
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_fren_accents, 24);

}  // namespace frfr61::accents
