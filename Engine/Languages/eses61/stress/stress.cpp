// The primary stress of the word in hand, once its syllables exist: the
// written accent where the word has one, else the penultimate syllable
// of a word ending in a vowel, n or s, else the last.
#include "Engine/Languages/eses61/stress/stress.h"

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::stress {
namespace {

using rvm::PtrVar;

// The syllable token whose stretch holds the mark's position, leftwards
// from it: the syllable just before the mark.
template <class U>
uint32_t syllable_before(rvm::Rule& r, const U& u, uint32_t mark) {
  const uint32_t at = r.context(mark, u.syllable, rvm::leftwards);
  return at == 0 ? 0 : r.token_before(at, u.syllable);
}

// The syllable token that holds the token whose left mark is given.
template <class U>
uint32_t syllable_of(rvm::Rule& r, const U& u, uint32_t left) {
  const uint32_t at = r.context(left, u.syllable, rvm::leftwards);
  return at == 0 ? 0 : r.next_token(at, u.syllable);
}

// Gives the syllable token t the stress value.
template <class U>
bool stress(rvm::Rule& r, const U& u, uint32_t t, int16_t value) {
  return t != 0 && lang_common::insert_syllable(r, u.syllable, u.var, rvm::tok_left(t), rvm::tok_right(t), value);
}

#define LAST_USES(X)                 \
  X(Stream, syllable, "syllable")    \
  X(Ptr, end, "sym_word_end")        \
  X(Token, var, "syll_var")          \
  X(Text, primary, "stress.primary")
RVM_USES(LastUses, LAST_USES);

// The last syllable before the stem's end.
bool span_final_str(rvm::Rule& r, const LastUses& u) {
  return stress(r, u, syllable_before(r, u, u.end.get(r)), u.primary.short_value());
}

// The syllable before the last: nothing to do in a stem of one syllable.
bool span_penult_str(rvm::Rule& r, const LastUses& u) {
  const uint32_t last = syllable_before(r, u, u.end.get(r));
  if (last == 0) return true;
  const uint32_t penult = r.token_before(rvm::tok_left(last), u.syllable);
  if (penult == 0) return true;
  return stress(r, u, penult, u.primary.short_value());
}

#define ACCENT_USES(X)                   \
  X(Stream, inp, "inp")                  \
  X(Stream, phone, "phone")              \
  X(Stream, syllable, "syllable")        \
  X(Value, accent, "inp.accent=yes")     \
  X(Ptr, start, "cur_word_start")        \
  X(Ptr, end, "cur_word_end")            \
  X(Short, dict_word, "dict_word_found") \
  X(Token, var, "syll_var")              \
  X(Text, primary, "stress.primary")
RVM_USES(AccentUses, ACCENT_USES);

// The syllable of the letter with the written accent: the syllable that
// holds the letter's start.
bool accented_vowel(rvm::Rule& r, const AccentUses& u) {
  if (u.dict_word.get(r) == 1) return false;
  for (const uint32_t n : tokens_between(r, u.inp, u.start.get(r), u.end.get(r)))
    if (r.token_is(n, u.accent)) return stress(r, u, syllable_of(r, u, rvm::tok_left(n)), u.primary.short_value());
  return false;
}

#define DICT_USES(X)                 \
  X(Stream, phone, "phone")          \
  X(Stream, syllable, "syllable")    \
  X(Value, vow, "phone.class=vow")   \
  X(Field, stress, "phone.stress")   \
  X(Ptr, start, "cur_word_start")    \
  X(Ptr, end, "cur_word_end")        \
  X(Token, var, "syll_var")          \
  X(Text, primary, "stress.primary")
RVM_USES(DictUses, DICT_USES);

// The dictionary's stress: every vowel it marks 1.
bool span_dictassigned_stress(rvm::Rule& r, const DictUses& u) {
  for (const uint32_t n : tokens_between(r, u.phone, u.start.get(r), u.end.get(r)))
    if (r.token_is(n, u.vow) && r.field(n, u.stress) == 1)
      stress(r, u, syllable_of(r, u, rvm::tok_left(n)), u.primary.short_value());
  return true;
}

#define SPAN_STRESS_USES(X)                       \
  X(Stream, phone, "phone")                       \
  X(Value, vow, "phone.class=vow")                \
  X(Field, name, "phone.name")                    \
  X(Ptr, stem_end, "sym_word_end")                \
  X(Ptr, word_end, "cur_word_end")                \
  X(Short, dict_stress, "dict_stress_found")      \
  X(Text, n, "stress.n")                          \
  X(Text, s, "stress.s")                          \
  X(Rule, suffix, "assign_span_suffix_stress")    \
  X(Rule, dictionary, "span_dictassigned_stress") \
  X(Rule, accent, "accented_vowel")               \
  X(Rule, penult, "span_penult_str")              \
  X(Rule, last, "span_final_str")
RVM_USES(SpanStressUses, SPAN_STRESS_USES);

// Suffix, dictionary, written accent, then the default by the stem's last
// phones.
bool assign_span_stress(rvm::Rule& r, const SpanStressUses& u) {
  r.clear_fence();
  if (!r.same(u.stem_end, u.word_end)) {
    const PtrVar from = r.ptr_local(u.stem_end.get(r)), to = r.ptr_local(u.word_end.get(r));
    r.call(u.suffix, from, to);
  }
  if (u.dict_stress.get(r) != 0) return r.call(u.dictionary), true;
  if (r.call(u.accent)) return true;
  const uint32_t end = u.stem_end.get(r);
  if (!r.on_stream(end, u.phone)) return r.call(u.last), true;
  const uint32_t last = r.token_before(end, u.phone);
  if (last == 0) return r.call(u.last), true;
  auto is = [&](uint32_t t, const rvm::use::Text& one) { return t != 0 && r.field(t, u.name) == one.data()[0]; };
  auto before = [&](uint32_t t) { return r.token_before(rvm::tok_left(t), u.phone); };
  bool penult = r.token_is(last, u.vow);
  for (const rvm::use::Text* c : {&u.n, &u.s}) {
    if (penult || !is(last, *c)) continue;
    const uint32_t b = before(last);
    penult = r.token_is(b, u.vow) || (is(b, *c) && r.token_is(before(b), u.vow));
  }
  r.call(penult ? u.penult : u.last);
  return true;
}

}  // namespace

RVM_SHARED(assign_span_stress);
RVM_SHARED(span_penult_str);
RVM_SHARED(span_final_str);
RVM_SHARED(accented_vowel);
RVM_SHARED(span_dictassigned_stress);

}  // namespace eses61::stress
