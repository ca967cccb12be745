// Accent reduction: a fully accented verb whose main stress follows
// another full accent's main stress closely (a stress clash), and that is
// not the first accent of its phrase, gets half stress.
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61::speech {

namespace {
template <class U>
int16_t level_of(void*, const U& u, uint32_t word_token) {
  return pvv::load<int16_t>(rvm::tok_data(word_token), rvm::stream_decl(u.word)->field_offsets[u.level.field]);
}
template <class U>
bool word_is(void*, const U& u, uint32_t word_token, const rvm::use::Value& v) {
  return rvm::tok_data(word_token)[rvm::stream_decl(u.word)->field_offsets[v.field]] == v.value;
}
// The token of the stream left of the mark, across marks; 0 when none.
uint32_t token_left(void* in, uint32_t mark, int32_t stream) {
  for (int i = 0; i < 4096 && mark != 0; ++i) {
    const uint32_t n = rvm::left(in, mark, stream);
    if (n == 0 || rvm::is_token(n)) return n;
    mark = n;
  }
  return 0;
}
uint32_t token_right(void* in, uint32_t mark, int32_t stream) {
  for (int i = 0; i < 4096 && mark != 0; ++i) {
    const uint32_t n = rvm::right(in, mark, stream);
    if (n == 0 || rvm::is_token(n)) return n;
    mark = n;
  }
  return 0;
}
bool on(void* in, uint32_t mark, int32_t stream) { return mark != 0 && rvm::in_stream(in, mark, stream) != 0; }
}  // namespace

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
  void* in = r.instance();
  const uint32_t w = rvm::right(in, rvm::var_pointer(u.start.cell(in)), u.word);
  if (!rvm::is_token(w) || !word_is(in, u, w, u.verb)) return false;
  if (word_is(in, u, w, u.proper) || word_is(in, u, w, u.num)) return false;
  if (r.in_set(u.exempt, u.inp, u.start, u.end)) return false;
  const uint32_t next = token_right(in, rvm::var_pointer(u.end.cell(in)), u.word);
  if (rvm::is_token(next)) {
    if (word_is(in, u, next, u.pro) && level_of(in, u, next) < u.no_stress.get(r)) return false;
    if (word_is(in, u, next, u.prep) && level_of(in, u, next) >= u.no_stress.get(r)) return false;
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
  void* in = r.instance();
  uint32_t from = first.get(), to = last.get();
  // 2. the words at phrase edges are left out
  if (on(in, from, u.phrase)) {
    const uint32_t w = token_right(in, from, u.word);
    from = rvm::is_token(w) ? rvm::tok_right(w) : from;
  }
  if (on(in, to, u.phrase)) {
    const uint32_t w = token_left(in, to, u.word);
    to = rvm::is_token(w) ? rvm::tok_left(w) : to;
  }
  // 3. each word
  for (uint32_t at = from, guard = 0; at != 0 && at != to && guard < 4096; ++guard) {
    uint32_t w = rvm::right(in, at, u.word);
    if (!rvm::is_token(w)) {
      at = w;  // a mark: the stretch between two words
      continue;
    }
    const uint32_t start = at, end = rvm::tok_right(w);
    at = end;
    // a. fully accented
    if (level_of(in, u, w) != u.full_accent.get(r)) continue;
    // b. an accent before it in its phrase
    bool earlier = false;
    for (uint32_t m = start, k = 0; k < 4096 && !on(in, m, u.phrase); ++k) {
      const uint32_t before = token_left(in, m, u.word);
      if (!rvm::is_token(before)) break;
      if (level_of(in, u, before) > u.no_stress.get(r)) {
        earlier = true;
        break;
      }
      m = rvm::tok_left(before);
    }
    if (!earlier) continue;
    // c. its primary syllable, then at most two unstressed ones, then a
    // primary one
    uint32_t s = token_left(in, end, u.syllable);
    for (int k = 0; k < 4096 && rvm::is_token(s) && pvv::load<int16_t>(rvm::tok_data(s)) != 1; ++k)
      s = token_left(in, rvm::tok_left(s), u.syllable);
    if (!rvm::is_token(s)) continue;
    uint32_t p = token_left(in, rvm::tok_left(s), u.syllable);
    for (int skipped = 0; skipped < 2 && rvm::is_token(p) && pvv::load<int16_t>(rvm::tok_data(p)) == 0; ++skipped)
      p = token_left(in, rvm::tok_left(p), u.syllable);
    if (!rvm::is_token(p) || pvv::load<int16_t>(rvm::tok_data(p)) != 1) continue;
    // d. the word of that syllable fully accented
    uint32_t owner = rvm::tok_left(p);
    for (int k = 0; k < 4096 && owner != 0 && !on(in, owner, u.word); ++k) {
      const uint32_t n = rvm::left(in, owner, u.syllable);
      owner = rvm::is_token(n) ? rvm::tok_left(n) : n;
    }
    const uint32_t ow = owner != 0 ? rvm::right(in, owner, u.word) : 0;
    if (!rvm::is_token(ow) || level_of(in, u, ow) < u.full_accent.get(r)) continue;
    // e.
    rvm::set_var_word(u.start.cell(in), static_cast<int32_t>(start));
    rvm::set_var_word(u.end.cell(in), static_cast<int32_t>(end));
    r.call(u.apply);
  }
  return true;
}
RVM_SHARED(reduce_accent_for_selected_words);

}  // namespace enus61::speech
