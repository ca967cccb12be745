// The phrase-level pass of the French programs, word by word, and the
// phone changes it makes once a word has its syllables: the affricates
// split into stop and fricative, the standard-French mergers, the nasal
// glide after a nasal vowel.
#include <cstdint>

#include "Engine/Languages/frfr61/syllables/syllables.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frfr61::syllables {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define STANFREN_ROWS(X)                           \
  X(Text, first, "syllables.stanfren_merged_1")    \
  X(Text, first_into, "syllables.stanfren_into_1") \
  X(Text, second, "syllables.stanfren_merged_2")   \
  X(Text, second_into, "syllables.stanfren_into_2")
#define STANFREN_USES(X)           \
  X(Stream, phone, "phone")        \
  STANFREN_ROWS(X)                 \
  X(Ptr, left, "cur_phone_left")   \
  X(Ptr, right, "cur_phone_right")
RVM_USES(StanfrenUses, STANFREN_USES);

template <class U>
bool break_into_stanfren_phones(rvm::Rule& r, const U& u) {
  const uint32_t p = r.token_after(u.left.get(r), u.phone);
  if (r.token_named(p, u.first) && r.insert(u.first_into, u.left, u.right)) return true;
  if (r.token_named(r.token_after(u.left.get(r), u.phone), u.second)) r.insert(u.second_into, u.left, u.right);
  return true;
}

#define NASAL_GLIDE_ROWS(X)                       \
  X(Value, nasalized, "phone.nasality=nasalized") \
  X(Value, vow, "phone.class=vow")                \
  X(Value, nas, "phone.manner_of_artic=nas")      \
  X(Text, l, "syllables.glide_stop_l")            \
  X(Text, r_phone, "syllables.glide_stop_r")      \
  X(Text, glide, "syllables.nasal_glide")
#define NASAL_GLIDE_USES(X) X(Stream, phone, "phone") NASAL_GLIDE_ROWS(X) X(Ptr, right, "cur_phone_right")
RVM_USES(NasalGlideUses, NASAL_GLIDE_USES);

// The glide goes right after the current phone when it is a nasal vowel
// and what follows is not a vowel, a nasal, l or r. Only the current
// phone is looked at: a search further left would meet every earlier
// nasal vowel again, and the glide itself (nasalised, followed by a
// consonant) would qualify, so each call would add one more glide.
template <class U>
void nasal_glide_after_phone(rvm::Rule& r, const U& u) {
  const uint32_t q = u.right.get(r);
  if (q == 0 || !r.on_stream(q, u.phone)) return;
  const uint32_t before = r.token_before(q, u.phone);
  if (!r.token_is(before, u.nasalized) || r.token_named(before, u.glide)) return;
  const uint32_t after = r.next_token(q, u.phone);
  if (after != 0 && (r.token_is_any(after, u.vow, u.nas) || r.token_named(after, u.l) ||
                     r.token_named(after, u.r_phone) || r.token_named(after, u.glide)))
    return;
  r.insert_before(u.glide, u.right);
}

bool insert_nasal_glide(rvm::Rule& r, const NasalGlideUses& u, PtrVar) {
  nasal_glide_after_phone(r, u);
  return true;
}

// After the splits, each program's own substitutions: the standard-French
// mergers in French of France, the Canadian ones in Canadian French.
#define BREAK_USES(X)                         \
  X(Stream, phone, "phone")                   \
  X(Value, ghost_J, "phone.diaph_ghost=+J")   \
  X(Value, ghost_C, "phone.diaph_ghost=+C")   \
  X(Text, B1, "syllables.split_1")            \
  X(Text, B1_parts, "syllables.split_1_parts") \
  X(Text, B2, "syllables.split_2")            \
  X(Text, B2_parts, "syllables.split_2_parts") \
  X(Short, dialect, "fren_dialect")           \
  X(Short, france, OWN_DIALECT)               \
  X(Ptr, left, "cur_phone_left")              \
  X(Ptr, right, "cur_phone_right")            \
  X(Rule, stanfren, SUBSTITUTIONS)            \
  NASAL_GLIDE_ROWS(X)
// French of France: its own substitutions are the body beside this one,
// run straight from the view (a call a phone saved), as the nasal glide's
// is in both programs.
#define OWN_DIALECT "stanfren_dialect"
#define SUBSTITUTIONS "break_into_stanfren_phones"
#define FRANCE_BREAK_USES(X) BREAK_USES(X) STANFREN_ROWS(X)
RVM_USES(BreakUses, FRANCE_BREAK_USES);
#undef OWN_DIALECT
#undef SUBSTITUTIONS
#define OWN_DIALECT "dialect_canada"
#define SUBSTITUTIONS "break_into_canfren_phones"
RVM_USES(CanadaBreakUses, BREAK_USES);
#undef OWN_DIALECT
#undef SUBSTITUTIONS

template <class U>
bool break_into_phones(rvm::Rule& r, const U& u, PtrVar first, PtrVar last) {
  r.clear_fence();
  const uint32_t end = last.get();
  const uint32_t first_phone = r.next_token(r.context(first.get(), u.phone), u.phone);
  const uint32_t stop_phone = end == 0 ? 0 : r.next_token(r.context(end, u.phone), u.phone);
  if (first_phone == 0) return true;
  u.left.set(r, rvm::tok_left(first_phone));
  rvm::Walk walk = r.walk();
  for (uint32_t p = first_phone; p != 0 && p != stop_phone; walk.step()) {
    u.right.set(r, rvm::tok_right(p));
    if (r.token_named(p, u.B1)) {
      if (r.insert(u.B1_parts, u.left, u.right)) r.mark(u.ghost_J, u.left, u.right);
    } else if (r.token_named(p, u.B2)) {
      if (r.insert(u.B2_parts, u.left, u.right)) r.mark(u.ghost_C, u.left, u.right);
    } else if (u.dialect.get(r) == u.france.get(r)) {
      if constexpr (requires { u.first_into; })
        break_into_stanfren_phones(r, u);
      else
        r.call(u.stanfren);
    }
    nasal_glide_after_phone(r, u);
    if (u.right.get(r) == end) return true;
    // On from the phone after the current one: what was inserted in its
    // place or after it is not looked at again.
    p = r.next_token(r.context(u.right.get(r), u.phone), u.phone);
    if (p != 0) u.left.set(r, rvm::tok_left(p));
  }
  return true;
}

#define PASS_USES(X)                           \
  X(Stream, word, "word")                      \
  X(Short, count, "word_nsylls_created")       \
  X(Short, spr, "phrase_is_spr")               \
  X(Ptr, word_start, "text_word_ptr")          \
  X(Ptr, word_end, "text_word_end_ptr")        \
  X(Ptr, span_start, "phrase_span_start_ptr")  \
  X(Ptr, span_end, "phrase_span_end_ptr")      \
  X(Rule, init, "init_phrase_level_vars")      \
  X(Rule, create, "create_syllables")          \
  X(Rule, stress, "assign_stress")             \
  X(Rule, phones, "break_into_phones")         \
  X(Rule, copy, "copy_stress_to_phones")
RVM_USES(PassUses, PASS_USES);

// Whether b lies at or left of d on the word stream.
bool at_or_before(const rvm::Rule& r, int32_t word, uint32_t d, uint32_t b) {
  for (uint32_t x = d, n = 0; x != 0 && n < rvm::Rule::kViewSteps; ++n) {
    if (x == b) return true;
    const uint32_t s = r.step(x, word, rvm::Dir::left);
    x = s != 0 && !rvm::is_mark(s) ? rvm::tok_left(s) : s;
  }
  return false;
}

// done: the end of the text the pass has handled, written back; limit:
// the last word it may reach (none: the rest of the sentence). Each word
// between them is handled once.
bool fren_phrase_level_rules(rvm::Rule& r, const PassUses& u, PtrVar done, PtrVar limit) {
  const uint32_t d = done.get(), b = limit.get();
  if (d == 0 || !r.on_stream(d, u.word) || (b != 0 && at_or_before(r, u.word, d, b))) return true;
  rvm::Walk walk = r.walk();
  for (uint32_t x = d; x != 0 && !(b != 0 && r.only_marks_between(x, b, u.word)); walk.step()) {
    const uint32_t w = r.next_token(x, u.word);
    if (w == 0) break;
    x = rvm::tok_right(w);
    if (u.span_end.get(r) == x) continue;
    u.word_start.set(r, rvm::tok_left(w));
    u.word_end.set(r, x);
    r.call(u.init);
    r.call(u.create);
    if (u.count.get(r) == 0) continue;
    r.call(u.stress);
    r.call(u.phones, u.span_start, u.span_end);
    r.call(u.copy, u.span_start, u.span_end);
  }
  const uint32_t handled = u.span_end.get(r);
  const uint32_t next = handled != 0 && r.on_stream(handled, u.word) ? handled : b;
  u.span_start.set(r, 0u);
  u.span_end.set(r, next);
  u.spr.set(r, int16_t{0});
  if (next != 0) done.set(r, next);
  return true;
}

#define PHRASE_LEVEL_USES(X)         \
  X(Short, language, "lang_id")      \
  X(Short, french, "lang_french")    \
  X(Rule, french_pass, "fren_phrase_level_rules")
RVM_USES(PhraseLevelUses, PHRASE_LEVEL_USES);

// The text module hands every pass its integer first, which this one
// does not read.
bool phrase_level_rules(rvm::Rule& r, const PhraseLevelUses& u, ShortVar, PtrVar done, PtrVar limit) {
  if (u.language.get(r) == u.french.get(r)) r.call(u.french_pass, done, limit);
  return true;
}

// Nothing calls it; it stays callable by name.
bool reset_left_endptr(rvm::Rule& r, const rvm::NoUses&, PtrVar first, PtrVar second) {
  if (first.get() != 0) {
    second.set(r, first.get());
    first.set(r, 0u);
  }
  return true;
}

}  // namespace

RVM_SHARED_AS(break_into_phones, break_into_phones<BreakUses>);
RVM_SHARED_AS(break_into_stanfren_phones, break_into_stanfren_phones<StanfrenUses>);
RVM_SHARED(insert_nasal_glide);
RVM_SHARED(fren_phrase_level_rules);
RVM_SHARED(phrase_level_rules);
RVM_SHARED(reset_left_endptr);

namespace canada_form {
RVM_SHARED_AS(break_into_phones, break_into_phones<CanadaBreakUses>);
}  // namespace canada_form

}  // namespace frfr61::syllables
