// The accentual phrases of a French intonation phrase, cut from its end
// towards its start: each stressed word heads one, with the unstressed
// words directly before it; each gets its position in the phrase, and its
// head an accent value, a strength and a floating tone chosen by the first
// test of the cascade that holds.
#include "Engine/Languages/frfr61/accents/accents.h"

namespace frfr61::accents {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define FREN_ACCENT_PHRASE_USES(X)                        \
  FREN_ACCENT_WORDS(X)                                    \
  X(Value, annot_acc, "word.annot=acc")                   \
  X(Value, annot_str_acc, "word.annot=str_acc")           \
  X(Value, no_acci, "word.second_acc=no_acci")            \
  X(Value, down, "word.d_step=down")                      \
  X(Value, nuc_none, "inton_phr.nuc_tone=none")           \
  X(Value, nuc_l, "inton_phr.nuc_tone=L")                 \
  X(Value, phr_l, "inton_phr.phr_tone=l")                 \
  X(Value, bound_lb, "inton_phr.bound_tone=lb")           \
  X(Value, bound_hb, "inton_phr.bound_tone=hb")           \
  X(Value, type_wh, "inton_phr.type=wh?")                 \
  X(Value, type_comma, "inton_phr.type=,")                \
  X(Value, type_question, "inton_phr.type=?")             \
  X(Short, index, "acc_phr_index")                        \
  X(Short, nsylls, "acc_phr_nsylls")                      \
  X(Short, word_nsylls, "word_nsylls")                    \
  X(Short, pos_initial, "acc_pos_initial")                \
  X(Short, pos_middle, "acc_pos_middle")                  \
  X(Short, pos_penult, "acc_pos_penult")                  \
  X(Short, pos_final, "acc_pos_final")                    \
  X(Short, weak, "acc_prom_weak")                         \
  X(Short, normal, "acc_prom_normal")                     \
  X(Short, strong, "acc_prom_strong")                     \
  X(Short, high, "float_tone_high")                       \
  X(Short, low, "float_tone_low")                         \
  X(Short, val_h, "acc_val_h")                            \
  X(Short, val_hls, "acc_val_hls")                        \
  X(Short, dialect, "curr_dialect")                       \
  X(Short, france, "dialect_france")                      \
  X(Ptr, major_start, "major_phr_start")                  \
  X(Ptr, major_end, "major_phr_end")                      \
  X(Rule, mark_pos, "mark_acc_phr_pos")                   \
  X(Rule, mark, "mark_acc_phr")                           \
  X(Rule, mark_floating, "mark_floating_tone")            \
  X(Rule, block_hls, "block_hls_accent")                  \
  X(Rule, strengthen_last, "strengthen_last_in_a_sequence") \
  X(Rule, emphatic, "is_emphatic_word")                   \
  X(Rule, weak_funct, "is_weak_accented_funct_word")      \
  X(Rule, weak_verb, "is_weak_verb")                      \
  X(Rule, long_np_start, "is_beginning_of_long_NP")       \
  X(Rule, long_np_middle, "is_in_middle_of_long_NP")      \
  X(Rule, weak_initial, "is_weak_initial_accent")         \
  X(Rule, weak_number, "is_weak_number_accent")           \
  X(Rule, cleft, "is_cleft_focus")                        \
  X(Rule, estimate, "estimate_nsylls")
RVM_USES(FrenAccentPhraseUses, FREN_ACCENT_PHRASE_USES);

bool adjust_fren_accents(rvm::Rule& r, const FrenAccentPhraseUses& u, PtrVar phrase_start, PtrVar phrase_end, PtrVar,
                         PtrVar) {
  r.clear_fence();
  Head<FrenAccentPhraseUses> h(r, u);
  u.index.set(r, 0);
  const PtrVar ap_start = r.ptr_local(), head_start = r.ptr_local(), ap_end = r.ptr_local();
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  const ShortVar tone = r.short_local(), value = r.short_local(), strength = r.short_local(),
                 position = r.short_local();
  const std::vector<uint32_t> words = h.words(phrase_start.get(), phrase_end.get());
  const uint32_t phrase = h.phrase_right(phrase_start.get());
  const int count = static_cast<int>(words.size());
  auto stressed = [&](int i) { return h.level(words[static_cast<std::size_t>(i)]) >= 1; };
  auto mark = [&](const rvm::use::Short* t, const rvm::use::Short* v, const rvm::use::Short& s) {
    tone.set(r, t == nullptr ? 0 : t->get(r));
    value.set(r, v == nullptr ? 0 : v->get(r));
    strength.set(r, s.get(r));
    r.call(u.mark, tone, value, strength, ap_start, head_start, ap_end);
  };
  for (int at = count - 1; at >= 0; --at) {
    if (!stressed(at)) continue;
    const uint32_t head = words[static_cast<std::size_t>(at)];
    head_start.set(r, rvm::tok_left(head));
    ap_end.set(r, rvm::tok_right(head));
    // Where the accentual phrase starts: the phrase's start before the
    // first stressed word, the head alone after a stressed word, else
    // the end of the nearest stressed word.
    const int first = accentual_phrase_first(h, words, at);
    const bool initial = first == 0;
    ap_start.set(r, initial ? phrase_start.get()
                            : first == at ? rvm::tok_left(head) : rvm::tok_right(words[static_cast<std::size_t>(first - 1)]));
    u.nsylls.set(r, 0);
    for (int k = first; k <= at; ++k) {
      word_start.set(r, rvm::tok_left(words[static_cast<std::size_t>(k)]));
      word_end.set(r, rvm::tok_right(words[static_cast<std::size_t>(k)]));
      r.call(u.estimate, word_start, word_end, u.word_nsylls);
      u.nsylls.set(r, static_cast<int16_t>(u.nsylls.get(r) + u.word_nsylls.get(r)));
    }
    const int16_t index = u.index.get(r);
    position.set(r, initial      ? u.pos_initial.get(r)
                    : index == 1 ? u.pos_penult.get(r)
                    : index == 0 ? u.pos_final.get(r)
                                 : u.pos_middle.get(r));
    r.call(u.mark_pos, ap_start, ap_end, position);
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
  // Three unstressed words open the phrase, the first and third without a
  // floating tone: the second carries a high one.
  if (const uint32_t w2 = opening_floating_word(h, u.no_acci, phrase_start.get())) {
    tone.set(r, u.high.get(r));
    word_start.set(r, rvm::tok_left(w2));
    word_end.set(r, rvm::tok_right(w2));
    r.call(u.mark_floating, tone, word_start, word_end);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_fren_accents, 24);

}  // namespace frfr61::accents
