// The Canadian accentual phrases of a range of words, cut from its end
// towards its start (each stressed word heads one, with the unstressed
// words directly before it), and their floating tones: in Canada a
// phrase's high or low tone goes on its accented word when that word is
// long, and on an early unstressed word of the phrase. The marks are
// written by the French marking rules, which call set_floating_tones
// back.
#include "Engine/Languages/frca61/phrasing/phrasing.h"

#include <vector>

#include "Engine/Languages/frfr61/accents/accents.h"

namespace frca61::phrasing {
namespace {

using frfr61::accents::Head;
using rvm::PtrVar;
using rvm::ShortVar;

#define CA_ACCENT_PHRASE_USES(X)                              \
  FREN_ACCENT_WORDS(X)                                        \
  X(Value, annot_acc, "word.annot=acc")                       \
  X(Value, annot_str_acc, "word.annot=str_acc")               \
  X(Value, no_acci, "word.second_acc=no_acci")                \
  X(Value, down, "word.d_step=down")                          \
  X(Value, nuc_none, "inton_phr.nuc_tone=none")               \
  X(Value, nuc_l, "inton_phr.nuc_tone=L")                     \
  X(Value, phr_l, "inton_phr.phr_tone=l")                     \
  X(Value, bound_lb, "inton_phr.bound_tone=lb")               \
  X(Value, bound_hb, "inton_phr.bound_tone=hb")               \
  X(Value, type_wh, "inton_phr.type=wh?")                     \
  X(Value, type_comma, "inton_phr.type=,")                    \
  X(Short, count, "acc_phr_index")                            \
  X(Short, syllables, "word_nsylls")                          \
  X(Short, pos_initial, "acc_pos_initial")                    \
  X(Short, pos_middle, "acc_pos_middle")                      \
  X(Short, pos_penult, "acc_pos_penult")                      \
  X(Short, pos_final, "acc_pos_final")                        \
  X(Short, weak, "acc_prom_weak")                             \
  X(Short, normal, "acc_prom_normal")                         \
  X(Short, strong, "acc_prom_strong")                         \
  X(Short, high, "float_tone_high")                           \
  X(Short, low, "float_tone_low")                             \
  X(Short, val_h, "acc_val_h")                                \
  X(Ptr, sentence_start, "sentence_start")                    \
  X(Rule, mark_pos, "mark_acc_phr_pos")                       \
  X(Rule, mark, "mark_acc_phr")                               \
  X(Rule, mark_floating, "mark_floating_tone")                \
  X(Rule, strengthen_last, "strengthen_last_in_a_sequence")   \
  X(Rule, emphatic, "is_emphatic_word")                       \
  X(Rule, weak_funct, "is_weak_accented_funct_word")          \
  X(Rule, weak_verb, "is_weak_verb")                          \
  X(Rule, long_np_middle, "is_in_middle_of_long_NP")          \
  X(Rule, weak_initial, "is_weak_initial_accent")             \
  X(Rule, weak_number, "is_weak_number_accent")               \
  X(Rule, cleft, "is_cleft_focus")                            \
  X(Rule, estimate, "estimate_nsylls")
RVM_USES(CaAccentPhraseUses, CA_ACCENT_PHRASE_USES);

// adjust_fren_accents(range_start, range_end, third, fourth): the last two
// are not read. acc_phr_index ends holding the number of accentual
// phrases, word_nsylls the syllables of the last head counted.
bool adjust_fren_accents(rvm::Rule& r, const CaAccentPhraseUses& u, PtrVar range_start, PtrVar range_end, PtrVar,
                         PtrVar) {
  r.clear_fence();
  Head<CaAccentPhraseUses> h(r, u);
  u.count.set(r, 0);
  const PtrVar ap_start = r.ptr_local(), head_start = r.ptr_local(), ap_end = r.ptr_local();
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  const ShortVar kind = r.short_local(), accent = r.short_local(), strength = r.short_local(),
                 position = r.short_local();
  const std::vector<uint32_t> words = h.words(range_start.get(), range_end.get());
  const uint32_t phrase = h.phrase_right(range_start.get());
  const int total = static_cast<int>(words.size());
  // kind and accent 0 place nothing; the strength covers the phrase.
  const auto mark = [&](int16_t k, int16_t a, const rvm::use::Short& s) {
    kind.set(r, k);
    accent.set(r, a);
    strength.set(r, s.get(r));
    r.call(u.mark, kind, accent, strength, ap_start, head_start, ap_end);
  };
  for (int at = total - 1; at >= 0; --at) {
    const uint32_t head = words[static_cast<std::size_t>(at)];
    if (h.level(head) < 1) continue;
    head_start.set(r, rvm::tok_left(head));
    ap_end.set(r, rvm::tok_right(head));
    const int first = frfr61::accents::accentual_phrase_first(h, words, at);
    const bool opens_range = first == 0;
    ap_start.set(r, opens_range   ? range_start.get()
                    : first == at ? rvm::tok_left(head)
                                  : rvm::tok_right(words[static_cast<std::size_t>(first - 1)]));
    // The head's syllables are the ones left for the floating-tone test.
    for (int k = first; k <= at; ++k) {
      word_start.set(r, rvm::tok_left(words[static_cast<std::size_t>(k)]));
      word_end.set(r, rvm::tok_right(words[static_cast<std::size_t>(k)]));
      r.call(u.estimate, word_start, word_end, u.syllables);
    }
    const int16_t done = u.count.get(r);
    position.set(r, opens_range ? u.pos_initial.get(r)
                    : done == 0 ? u.pos_final.get(r)
                    : done == 1 ? u.pos_penult.get(r)
                                : u.pos_middle.get(r));
    r.call(u.mark_pos, ap_start, ap_end, position);
    const int16_t high = u.high.get(r), val_h = u.val_h.get(r);
    if (h.level(head) >= 2) {
      // A strongly stressed head: the intonation phrase's own tones speak
      // for it.
      if (r.token_is(phrase, u.nuc_none)) {
        if (r.token_is(phrase, u.phr_l) && r.token_is(phrase, u.bound_lb) && total >= 3)
          r.mark(u.bound_hb, range_start, range_end);
        mark(0, 0, u.weak);
      } else if (r.token_is(phrase, u.type_wh)) {
        if (!h.coincide(range_start.get(), u.sentence_start.get(r)) && r.mark(u.nuc_l, range_start, range_end))
          r.mark(u.bound_hb, range_start, range_end);
        mark(0, 0, u.weak);
      } else if (r.token_is(phrase, u.type_comma)) {
        mark(total == 1 ? u.low.get(r) : high, 0, u.normal);
      } else {
        mark(high, 0, u.normal);
      }
    } else if (r.token_is_any(head, u.annot_acc, u.annot_str_acc)) {
      mark(high, 0, u.normal);
    } else if (r.call(u.emphatic, head_start)) {
      mark(high, val_h, u.strong);
    } else if (r.call(u.weak_funct, head_start) || r.call(u.weak_verb, head_start) ||
               r.call(u.long_np_middle, head_start) || r.call(u.weak_initial, head_start, range_start) ||
               r.call(u.weak_number, head_start)) {
      mark(high, val_h, u.weak);
    } else if (r.call(u.cleft, head_start, range_start)) {
      mark(high, val_h, u.strong);
      // The words after the focus are downstepped.
      r.mark(u.down, ap_end, range_end);
    } else {
      mark(high, val_h, r.call(u.strengthen_last, head_start) ? u.strong : u.normal);
    }
    u.count.set(r, static_cast<int16_t>(done + 1));
  }
  if (const uint32_t w2 = frfr61::accents::opening_floating_word(h, u.no_acci, range_start.get())) {
    kind.set(r, u.high.get(r));
    word_start.set(r, rvm::tok_left(w2));
    word_end.set(r, rvm::tok_right(w2));
    r.call(u.mark_floating, kind, word_start, word_end);
  }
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
