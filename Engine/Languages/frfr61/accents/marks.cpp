// What an accentual phrase's decision writes: its position and strength on
// every word of it, the accent value on its head and a floating tone on
// its first unstressed word or on a long head; and the two tests of the
// cascade that look at the words after the head.
#include "Engine/Languages/frfr61/accents/accents.h"

namespace frfr61::accents {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

// The first constant equal to the code writes its value on the span.
struct Code {
  // The constant is read through the rule when mark_code compares, so its number can differ
  // between runs; both members are references into the caller's uses view.
  const rvm::use::Short& constant;
  const rvm::use::Value& value;
};
// An unmatched code writes nothing and still returns true, so a caller cannot tell it from a
// written one.
bool mark_code(rvm::Rule& r, std::initializer_list<Code> codes, int16_t code, const PtrVar& from, const PtrVar& to) {
  for (const Code& c : codes)
    if (c.constant.get(r) == code) {
      r.mark(c.value, from, to);
      // At most one value is written; if two constants held the same number, the earlier pair
      // would win.
      break;
    }
  return true;
}

// Each code needs a Short row for its number, a Value row for what it writes, and a pair in the
// mark_code call below; a code lacking the pair is silently skipped.
#define FREN_AP_POS_USES(X)                    \
  X(Short, initial, "acc_pos_initial")         \
  X(Short, middle, "acc_pos_middle")           \
  X(Short, penult, "acc_pos_penult")           \
  X(Short, final, "acc_pos_final")             \
  X(Value, v_initial, "word.accpos=initial")   \
  X(Value, v_middle, "word.accpos=middle")     \
  X(Value, v_penult, "word.accpos=penult")     \
  X(Value, v_final, "word.accpos=final")
RVM_USES(FrenApPosUses, FREN_AP_POS_USES);

bool mark_acc_phr_pos(rvm::Rule& r, const FrenApPosUses& u, PtrVar from, PtrVar to, ShortVar position) {
  // The rules here without a Fence row clear the fence first; those with one leave it in place and
  // reach words through Head.
  r.clear_fence();
  return mark_code(r,
                   {{u.initial, u.v_initial}, {u.middle, u.v_middle}, {u.penult, u.v_penult}, {u.final, u.v_final}},
                   position.get(), from, to);
}

#define FREN_AP_STRENGTH_USES(X)               \
  X(Short, strong, "acc_prom_strong")          \
  X(Short, normal, "acc_prom_normal")          \
  X(Short, weak, "acc_prom_weak")              \
  X(Value, v_strong, "word.accprom=strong")    \
  X(Value, v_normal, "word.accprom=normal")    \
  X(Value, v_weak, "word.accprom=weak")
RVM_USES(FrenApStrengthUses, FREN_AP_STRENGTH_USES);

bool mark_acc_phr_strength(rvm::Rule& r, const FrenApStrengthUses& u, PtrVar from, PtrVar to, ShortVar strength) {
  r.clear_fence();
  return mark_code(r, {{u.strong, u.v_strong}, {u.normal, u.v_normal}, {u.weak, u.v_weak}}, strength.get(), from, to);
}

#define FREN_FLOATING_TONE_USES(X)             \
  X(Short, high, "float_tone_high")            \
  X(Short, low, "float_tone_low")              \
  X(Value, v_high, "word.second_acc=hi")       \
  X(Value, v_low, "word.second_acc=li")
RVM_USES(FrenFloatingToneUses, FREN_FLOATING_TONE_USES);

// The tone comes before the span here, while the position and strength rules take their code last;
// calls must follow this order.
bool mark_floating_tone(rvm::Rule& r, const FrenFloatingToneUses& u, ShortVar tone, PtrVar from, PtrVar to) {
  r.clear_fence();
  return mark_code(r, {{u.high, u.v_high}, {u.low, u.v_low}}, tone.get(), from, to);
}

#define FREN_MARK_AP_USES(X)                         \
  X(Short, val_h, "acc_val_h")                       \
  X(Short, val_hls, "acc_val_hls")                   \
  X(Short, val_hsl, "acc_val_hsl")                   \
  X(Short, val_l, "acc_val_l")                       \
  X(Short, val_lsh, "acc_val_lsh")                   \
  X(Short, val_lhs, "acc_val_lhs")                   \
  X(Value, v_h, "word.acc_valu=h")                   \
  X(Value, v_hls, "word.acc_valu=hls")               \
  X(Value, v_hsl, "word.acc_valu=hsl")               \
  X(Value, v_l, "word.acc_valu=l")                   \
  X(Value, v_lsh, "word.acc_valu=lsh")               \
  X(Value, v_lhs, "word.acc_valu=lhs")               \
  X(Rule, strength, "mark_acc_phr_strength")         \
  X(Rule, floating, "set_floating_tones")
RVM_USES(FrenMarkApUses, FREN_MARK_AP_USES);

// The strength covers the whole accentual phrase, the value its head.
bool mark_acc_phr(rvm::Rule& r, const FrenMarkApUses& u, ShortVar tone, ShortVar value, ShortVar strength,
                  PtrVar ap_start, PtrVar head_start, PtrVar ap_end) {
  r.clear_fence();
  r.call(u.strength, ap_start, ap_end, strength);
  // The words before the head get a strength but no accent value. A value matching no constant
  // leaves the head's as it was, and the floating tone is still tried.
  mark_code(r,
            {{u.val_h, u.v_h},
             {u.val_hls, u.v_hls},
             {u.val_hsl, u.v_hsl},
             {u.val_l, u.v_l},
             {u.val_lsh, u.v_lsh},
             {u.val_lhs, u.v_lhs}},
            value.get(), head_start, ap_end);
  // The order is head start, phrase end, phrase start, unlike this rule's own parameters; all
  // three have the same type, so a swap would compile. A false result is dropped.
  r.call(u.floating, tone, head_start, ap_end, ap_start);
  return true;
}

#define FREN_SET_FLOATING_USES(X)                   \
  FREN_ACCENT_WORDS(X)                              \
  X(Fence, fence, "inton_phr")                      \
  X(Value, initial, "word.accpos=initial")          \
  X(Value, type_comma, "inton_phr.type=,")          \
  X(Short, nsylls, "acc_phr_nsylls")                \
  X(Short, dialect, "curr_dialect")                 \
  X(Short, france, "dialect_france")                \
  X(Rule, mark, "mark_floating_tone")               \
  X(Rule, long_head, "is_floating_high_on_current_word")
RVM_USES(FrenSetFloatingUses, FREN_SET_FLOATING_USES);

// False means the short-phrase test refused a tone; true does not mean that one was placed.
bool set_floating_tones(rvm::Rule& r, const FrenSetFloatingUses& u, ShortVar tone, PtrVar head_start, PtrVar ap_end,
                        PtrVar ap_start) {
  Head<FrenSetFloatingUses> h(r, u);
  const bool france = u.dialect.get(r) == u.france.get(r);
  const uint32_t head = h.left_of(ap_end.get(), false);
  // A short accentual phrase of France's French takes no floating tone
  // unless its head is a number or opens the phrase, or is more than
  // stressed outside a comma phrase.
  if (france && u.nsylls.get(r) <= 4 && head != 0 && !r.token_is(head, u.num) && !r.token_is(head, u.initial)) {
    if (h.level(head) < 2) return false;
    if (r.token_is(h.phrase_left(ap_end.get()), u.type_comma)) return false;
  }
  if (!france) return true;
  // The first word not destressed carries it when it is unstressed.
  for (uint32_t t = h.right_of(ap_start.get(), false), n = 0; t != 0 && n < 4096; t = h.next(t), ++n) {
    // Levels -1, 0, 1 put the tone on the second word; levels -1, 1 skip the first, stop at the
    // second and leave the choice to the head's length.
    if (h.level(t) < 0) continue;
    if (h.level(t) == 0) {
      r.call(u.mark, tone, r.ptr_local(rvm::tok_left(t)), r.ptr_local(rvm::tok_right(t)));
      return true;
    }
    break;
  }
  if (r.call(u.long_head, head_start, ap_end)) r.call(u.mark, tone, head_start, ap_end);
  return true;
}

#define FREN_LONG_HEAD_USES(X) X(Short, word_nsylls, "word_nsylls")
RVM_USES(FrenLongHeadUses, FREN_LONG_HEAD_USES);

// The head just counted has three syllables or more.
bool is_floating_high_on_current_word(rvm::Rule& r, const FrenLongHeadUses& u, PtrVar, PtrVar) {
  r.clear_fence();
  // The answer comes from the shared count, not from the two pointers, so the head must be the
  // last word counted before the call: 3 passes, 2 does not.
  return u.word_nsylls.get(r) > 2;
}

#define FREN_BLOCK_HLS_USES(X)                   \
  FREN_ACCENT_WORDS(X)                           \
  X(Fence, fence, "inton_phr")                   \
  X(Value, hi, "word.second_acc=hi")             \
  X(Value, nuc_hls, "inton_phr.nuc_tone=HLS")    \
  X(Set, pair_first, "word_pairs.first")       \
  X(Set, pair_last, "word_pairs.last")         \
  X(Short, index, "acc_phr_index")
RVM_USES(FrenBlockHlsUses, FREN_BLOCK_HLS_USES);

// True forbids the hls value: adjust_fren_accents goes on to its long noun phrase test only when
// this returns false.
bool block_hls_accent(rvm::Rule& r, const FrenBlockHlsUses& u, PtrVar ap_end, PtrVar phrase_end) {
  Head<FrenBlockHlsUses> h(r, u);
  const uint32_t head = h.left_of(ap_end.get(), false);
  const uint32_t n1 = h.right_of(ap_end.get());
  const uint32_t n2 = n1 == 0 ? 0 : h.next(n1);
  // A head that is no noun or adjective, or is a number, is blocked at once; the tests below can
  // assume a plain nounadj head.
  if (head == 0 || !r.token_is(head, u.nounadj) || r.token_is(head, u.num)) return true;
  // Accentual phrases are handled from the end backwards, so the following words may already carry
  // the high tone written for a later phrase.
  auto floating_high = [&](uint32_t t) { return t != 0 && r.token_is(t, u.hi) && h.level(t) < 1; };
  if (floating_high(n1) || floating_high(n2)) return true;
  if (r.token_is(head, u.proper)) return true;
  const uint32_t w1 = h.prev(head);
  const uint32_t w2 = w1 == 0 ? 0 : h.prev(w1);
  auto unstressed_verb = [&](uint32_t t) { return t != 0 && r.token_is(t, u.verb) && h.level(t) < 1; };
  // The verb may stand directly before the head or be separated from it by one negation word.
  if (unstressed_verb(w1) || (w1 != 0 && r.token_is(w1, u.neg) && unstressed_verb(w2))) return true;
  auto in = [&](const rvm::use::Set& set, uint32_t t) {
    return r.in_set(set, u.inp, r.ptr_local(rvm::tok_left(t)), r.ptr_local(rvm::tok_right(t)));
  };
  // The two sets are tested separately: any first member followed by any last member blocks,
  // whether or not they belong together.
  if (n1 != 0 && n2 != 0 && in(u.pair_first, n1) && in(u.pair_last, n2)) return true;
  // A nonzero n2 implies a nonzero n1, since n2 is looked up only from n1.
  if (n2 != 0 && r.token_is(n1, u.a) && r.token_is(n2, u.adv)) return true;
  // adjust_fren_accents counts from 0 at the phrase's end, so index 1 is the second accentual
  // phrase from the end.
  return u.index.get(r) == 1 && r.token_is(h.phrase_left(phrase_end.get()), u.nuc_hls);
}

#define FREN_STRENGTHEN_LAST_USES(X) \
  FREN_ACCENT_WORDS(X)               \
  X(Fence, fence, "inton_phr")
RVM_USES(FrenStrengthenLastUses, FREN_STRENGTHEN_LAST_USES);

// The last of a run of stressed words before an unstressed one, unless a
// noun is followed by its verb or participle.
bool strengthen_last_in_a_sequence(rvm::Rule& r, const FrenStrengthenLastUses& u, PtrVar head_start) {
  Head<FrenStrengthenLastUses> h(r, u);
  const uint32_t head = h.right_of(head_start.get(), false);
  const uint32_t w1 = head == 0 ? 0 : h.prev(head);
  const uint32_t n1 = head == 0 ? 0 : h.next(head);
  // Both neighbours must exist, so the first or last word of the phrase never qualifies. Previous
  // level 1 and next level 0 pass; a previous level of 2 fails. The head's own level is left to
  // the caller.
  if (w1 == 0 || h.level(w1) != 1 || n1 == 0 || h.level(n1) >= 1) return false;
  return !(r.token_is(w1, u.nounadj) && (r.token_is(head, u.verb) || r.token_is(head, u.pastpart)));
}

}  // namespace

// The uses lists refer to these rules by name, as in mark_floating_tone, so a rename must change
// both places.
RVM_SHARED(mark_acc_phr_pos);
RVM_SHARED(mark_acc_phr_strength);
RVM_SHARED(mark_floating_tone);
RVM_SHARED(mark_acc_phr);
RVM_SHARED_LOCALS(set_floating_tones, 12);
RVM_SHARED(is_floating_high_on_current_word);
RVM_SHARED_LOCALS(block_hls_accent, 12);
RVM_SHARED_LOCALS(strengthen_last_in_a_sequence, 8);

}  // namespace frfr61::accents
