// Accent reduction: a fully accented verb whose main stress follows
// another full accent's main stress closely (a stress clash), and that is
// not the first accent of its phrase, gets half stress.
#include "Engine/Languages/enus61/speech/speech_rules.h"

namespace enus61::speech {


// apply_half_stress(): a verb, not a name or a number, not exempt, and not
// before a destressed pronoun or an accented preposition.
#define HALF_STRESS_USES(X)              \
  X(Stream, word, "word")                \
  X(Stream, inp, "inp")                  \
  X(Field, level, "word.stress_level")   \
  X(Value, verb, "word.category=verb")   \
  X(Value, pro, "word.category=pro")     \
  X(Value, prep, "word.category=prep")   \
  X(Value, proper, "word.subcat=proper") \
  X(Value, num, "word.subcat=num")       \
  X(Set, exempt, "half_stress_exempt")   \
  X(Ptr, start, "text_word_start_ptr")   \
  X(Ptr, end, "text_word_end_ptr")       \
  X(Short, half_stress, "half_stress")   \
  X(Short, no_stress, "no_stress")       \
  X(Rule, mark, "mark_word_stress")
RVM_USES(HalfStressUses, HALF_STRESS_USES);

bool apply_half_stress(rvm::Rule& r, const HalfStressUses& u) {
  const uint32_t w = r.step(u.start.get(r), u.word);
  if (!rvm::is_token(w) || !r.token_is(w, u.verb)) return false;
  if (r.token_is(w, u.proper) || r.token_is(w, u.num)) return false;
  if (r.in_set(u.exempt, u.inp, u.start, u.end)) return false;
  const uint32_t next = r.next_token(u.end.get(r), u.word);
  if (rvm::is_token(next)) {
    if (r.token_is(next, u.pro) && r.field(next, u.level) < u.no_stress.get(r)) return false;
    if (r.token_is(next, u.prep) && r.field(next, u.level) >= u.no_stress.get(r)) return false;
  }
  const rvm::ShortVar level = r.short_local(u.half_stress.get(r));
  r.call(u.mark, u.start, level);
  return true;
}
RVM_SHARED_LOCALS(apply_half_stress, 1);

// reduce_accent_for_selected_words(first, last): the words of the span but
// the first and last of a phrase edge.
#define REDUCE_ACCENT_USES(X)          \
  X(Stream, word, "word")              \
  X(Stream, syllable, "syllable")      \
  X(Stream, phrase, "inton_phr")       \
  X(Field, level, "word.stress_level") \
  X(Ptr, start, "text_word_start_ptr") \
  X(Ptr, end, "text_word_end_ptr")     \
  X(Short, full_accent, "full_accent") \
  X(Short, no_stress, "no_stress")     \
  X(Rule, apply, "apply_half_stress")
RVM_USES(ReduceAccentUses, REDUCE_ACCENT_USES);

bool reduce_accent_for_selected_words(rvm::Rule& r, const ReduceAccentUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  uint32_t from = first.get(), to = last.get();
  // 2. the words at phrase edges are left out
  if (r.on_stream(from, u.phrase)) {
    const uint32_t w = r.next_token(from, u.word);
    from = rvm::is_token(w) ? rvm::tok_right(w) : from;
  }
  if (r.on_stream(to, u.phrase)) {
    const uint32_t w = r.next_token(to, u.word, rvm::leftwards);
    to = rvm::is_token(w) ? rvm::tok_left(w) : to;
  }
  // 3. each word
  for (uint32_t at = from, guard = 0; at != 0 && at != to && guard < 4096; ++guard) {
    uint32_t w = r.step(at, u.word);
    if (!rvm::is_token(w)) {
      at = w;  // a mark: the stretch between two words
      continue;
    }
    const uint32_t start = at, end = rvm::tok_right(w);
    at = end;
    // a. fully accented
    if (r.field(w, u.level) != u.full_accent.get(r)) continue;
    // b. an accent before it in its phrase
    bool earlier = false;
    for (uint32_t m = start, k = 0; k < 4096 && !r.on_stream(m, u.phrase); ++k) {
      const uint32_t before = r.next_token(m, u.word, rvm::leftwards);
      if (!rvm::is_token(before)) break;
      if (r.field(before, u.level) > u.no_stress.get(r)) {
        earlier = true;
        break;
      }
      m = rvm::tok_left(before);
    }
    if (!earlier) continue;
    // c. its primary syllable, then at most two unstressed ones, then a
    // primary one
    uint32_t s = r.next_token(end, u.syllable, rvm::leftwards);
    for (int k = 0; k < 4096 && rvm::is_token(s) && pvv::load<int16_t>(rvm::tok_data(s)) != 1; ++k)
      s = r.next_token(rvm::tok_left(s), u.syllable, rvm::leftwards);
    if (!rvm::is_token(s)) continue;
    uint32_t p = r.next_token(rvm::tok_left(s), u.syllable, rvm::leftwards);
    for (int skipped = 0; skipped < 2 && rvm::is_token(p) && pvv::load<int16_t>(rvm::tok_data(p)) == 0; ++skipped)
      p = r.next_token(rvm::tok_left(p), u.syllable, rvm::leftwards);
    if (!rvm::is_token(p) || pvv::load<int16_t>(rvm::tok_data(p)) != 1) continue;
    // d. the word of that syllable fully accented
    uint32_t owner = rvm::tok_left(p);
    for (int k = 0; k < 4096 && owner != 0 && !r.on_stream(owner, u.word); ++k) {
      const uint32_t n = r.step(owner, u.syllable, rvm::leftwards);
      owner = rvm::is_token(n) ? rvm::tok_left(n) : n;
    }
    const uint32_t ow = owner != 0 ? r.step(owner, u.word) : 0;
    if (!rvm::is_token(ow) || r.field(ow, u.level) < u.full_accent.get(r)) continue;
    // e.
    rvm::set_var_word(u.start.cell(r), static_cast<int32_t>(start));
    rvm::set_var_word(u.end.cell(r), static_cast<int32_t>(end));
    r.call(u.apply);
  }
  return true;
}
RVM_SHARED(reduce_accent_for_selected_words);

}  // namespace enus61::speech
