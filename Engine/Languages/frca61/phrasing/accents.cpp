// The Canadian accentual phrases of a range of words, cut from its end
// towards its start (each stressed word heads one, with the unstressed
// words directly before it), and their floating tones: in Canada a
// phrase's high or low tone goes on its accented word when that word is
// long, and on an early unstressed word of the phrase. The marks are
// written by the French marking rules, which call set_floating_tones
// back.
#include "Engine/Languages/frca61/phrasing/phrasing.h"

#include "Engine/Languages/frfr61/accents/accents.h"

namespace frca61::phrasing {
namespace {

using frfr61::accents::Head;
using rvm::PtrVar;
using rvm::ShortVar;

#define CA_ACCENT_PHRASE_USES(X) \
  FREN_ACCENT_WALK_USES(X)       \
  X(Ptr, sentence_start, "sentence_start")
RVM_USES(CaAccentPhraseUses, CA_ACCENT_PHRASE_USES);

// adjust_fren_accents(range_start, range_end, third, fourth): the last two
// are not read. acc_phr_index ends holding the number of accentual
// phrases, word_nsylls the syllables of the last head counted (which the
// floating tones' length test reads).
bool adjust_fren_accents(rvm::Rule& r, const CaAccentPhraseUses& u, PtrVar range_start, PtrVar range_end, PtrVar,
                         PtrVar) {
  r.clear_fence();
  frfr61::accents::AccentWalk<CaAccentPhraseUses> walk(r, u, range_start, range_end);
  u.index.set(r, 0);
  const int total = walk.count();
  const int16_t high = u.high.get(r), val_h = u.val_h.get(r);
  for (int at = total - 1; at >= 0; --at) {
    const uint32_t head = walk.word(at);
    if (walk.h.level(head) < 1) continue;
    const int first = walk.take_phrase(at);
    walk.count_syllables(first, at, [](int16_t) {});
    const int16_t done = u.index.get(r);
    walk.mark_position(first == 0, done);
    const auto& head_start = walk.head_start;
    if (walk.h.level(head) >= 2) {
      // A strongly stressed head: the intonation phrase's own tones speak
      // for it, each changed only after the one before it.
      const uint32_t phrase = walk.phrase;
      if (r.token_is(phrase, u.nuc_none)) {
        if (r.token_is(phrase, u.phr_l) && r.token_is(phrase, u.bound_lb) && total >= 3)
          r.mark(u.bound_hb, range_start, range_end);
        walk.mark(0, 0, u.weak.get(r));
      } else if (r.token_is(phrase, u.type_wh)) {
        if (!walk.h.coincide(range_start.get(), u.sentence_start.get(r)) && r.mark(u.nuc_l, range_start, range_end))
          r.mark(u.bound_hb, range_start, range_end);
        walk.mark(0, 0, u.weak.get(r));
      } else if (r.token_is(phrase, u.type_comma)) {
        walk.mark(total == 1 ? u.low.get(r) : high, 0, u.normal.get(r));
      } else {
        walk.mark(high, 0, u.normal.get(r));
      }
    } else if (r.token_is_any(head, u.annot_acc, u.annot_str_acc)) {
      walk.mark(high, 0, u.normal.get(r));
    } else if (r.call(u.emphatic, head_start)) {
      walk.mark(high, val_h, u.strong.get(r));
    } else if (r.call(u.weak_funct, head_start) || r.call(u.weak_verb, head_start) ||
               r.call(u.long_np_middle, head_start) || r.call(u.weak_initial, head_start, range_start) ||
               r.call(u.weak_number, head_start)) {
      walk.mark(high, val_h, u.weak.get(r));
    } else if (r.call(u.cleft, head_start, range_start)) {
      walk.mark(high, val_h, u.strong.get(r));
      // The words after the focus are downstepped.
      r.mark(u.down, walk.ap_end, range_end);
    } else {
      walk.mark(high, val_h, (r.call(u.strengthen_last, head_start) ? u.strong : u.normal).get(r));
    }
    u.index.set(r, static_cast<int16_t>(done + 1));
  }
  walk.opening_floating_high();
  return true;
}

#define CA_SET_FLOATING_USES(X)                          \
  FREN_ACCENT_WORDS(X)                                   \
  X(Fence, fence, "inton_phr")                           \
  X(Value, prom_normal, "word.accprom=normal")           \
  X(Value, prom_strong, "word.accprom=strong")           \
  X(Short, dialect, "dialect")                           \
  X(Short, canada, "dialect_canada")                     \
  X(Rule, mark, "mark_floating_tone")                    \
  X(Rule, long_head, "is_floating_high_on_current_word")
RVM_USES(CaSetFloatingUses, CA_SET_FLOATING_USES);

// set_floating_tones(kind, accent_start, accent_end, phrase_start): in
// Canada the tone goes on the accented word when it is accented and long,
// and on the first word of the phrase not lowered below 0 when it and the
// word after it are unstressed; both may be placed. The fence keeps every
// look inside the intonation phrase.
bool set_floating_tones(rvm::Rule& r, const CaSetFloatingUses& u, ShortVar kind, PtrVar accent_start,
                        PtrVar accent_end, PtrVar phrase_start) {
  if (u.dialect.get(r) != u.canada.get(r)) return true;
  Head<CaSetFloatingUses> h(r, u);
  const uint32_t accented = h.left_of(accent_end.get(), false);
  if (r.token_is_any(accented, u.prom_normal, u.prom_strong) && r.call(u.long_head, accent_start, accent_end))
    r.call(u.mark, kind, accent_start, accent_end);
  uint32_t t = h.right_of(phrase_start.get(), false);
  for (int n = 0; n < rvm::Rule::kScanSteps && t != 0 && h.level(t) < 0; ++n) t = h.next(t);
  const uint32_t after = t == 0 ? 0 : h.next(t);
  if (t != 0 && after != 0 && h.level(t) == 0 && h.level(after) == 0)
    r.call(u.mark, kind, r.ptr_local(rvm::tok_left(t)), r.ptr_local(rvm::tok_right(t)));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_fren_accents, 24);
RVM_SHARED_LOCALS(set_floating_tones, 12);

}  // namespace frca61::phrasing
