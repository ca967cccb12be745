// The phrase-level pass of the French programs, word by word, and the
// rules of the phone changes it makes once a word has its syllables
// (their bodies in phones.h).
#include <cstdint>

#include "Engine/Languages/frfr61/syllables/phones.h"
#include "Engine/Languages/frfr61/syllables/syllables.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frfr61::syllables {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define STANFREN_USES(X)           \
  X(Stream, phone, "phone")        \
  STANFREN_ROWS(X)                 \
  X(Ptr, left, "cur_phone_left")   \
  X(Ptr, right, "cur_phone_right")
RVM_USES(StanfrenUses, STANFREN_USES);

#define NASAL_GLIDE_USES(X) X(Stream, phone, "phone") NASAL_GLIDE_ROWS(X) X(Ptr, right, "cur_phone_right")
RVM_USES(NasalGlideUses, NASAL_GLIDE_USES);

bool insert_nasal_glide(rvm::Rule& r, const NasalGlideUses& u, PtrVar) {
  nasal_glide_after_phone(r, u);
  return true;
}

// French of France: the walk with the standard-French mergers.
#define FRANCE_BREAK_USES(X) BREAK_ROWS(X) X(Short, own_dialect, "stanfren_dialect") STANFREN_ROWS(X)
RVM_USES(BreakUses, FRANCE_BREAK_USES);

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

}  // namespace frfr61::syllables
