// The UK phrase-level pass over a phrase's words, once the next word is
// known: the function words' full and reduced forms, and the British r.
// An r keeps its sound only before a vowel (far away) and goes before a
// consonant or a pause (car park); a word that ends in a linking vowel
// takes an r before a vowel; the tense vowel before an r is said lax, and
// the vowels of near, square and cure and the diphthongs of fire and hour
// take a centring glide before it.
#include <initializer_list>

#include "Engine/Languages/engb61/phone_adjustments/spelling.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

#define ENG_PHRASE_USES(X)                            \
  X(Fence, phrase, "inton_phr")                       \
  X(Stream, word, "word")                             \
  X(Ptr, start, "cur_word_start")                     \
  X(Ptr, end, "cur_word_end")                         \
  X(Ptr, next_start, "ctx_word_start")                \
  X(Ptr, next_end, "ctx_word_end")                    \
  X(Short, dialect, "eng_dialect")                    \
  X(Short, british, "dialect_british")                \
  X(Rule, function_words, "eng_funct_phrs_lvl_rules") \
  X(Rule, r_rules, "UK_r_rules")                      \
  X(Rule, creak, "do_word_initial_creak")
RVM_USES(EngPhraseUses, ENG_PHRASE_USES);

bool eng_phrase_level_rules(Rule& r, const EngPhraseUses& u, PtrVar first, PtrVar last) {
  rvm::Walk walk = r.walk();
  const uint32_t limit = r.before_token(last.get(), u.word);
  u.start.set(r, r.before_token(first.get(), u.word));
  for (uint32_t t = r.token_after(u.start.get(r), u.word, limit); t != 0;
       t = r.token_after(u.start.get(r), u.word, limit)) {
    u.end.set(r, rvm::tok_right(t));
    // The next word, when the scan reaches it inside the phrase.
    const bool next = r.scan(u.end, u.word, rvm::rightwards) && r.over_mark() && r.keep_scan(u.next_start) &&
                      r.scan(u.next_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.over_token() &&
                      r.keep_scan(u.next_end);
    if (next) {
      r.call(u.function_words, u.start, u.end);
    } else {
      // No next word in the phrase: the r rules link with none.
      u.next_start.set(r, u.end.get(r));
      u.next_end.set(r, u.end.get(r));
    }
    if (u.dialect.get(r) == u.british.get(r)) r.call(u.r_rules, u.start, u.end);
    r.call(u.creak, u.start);
    u.start.set(r, r.before_token(u.end.get(r), u.word));
    walk.step();
  }
  return true;
}

#define R_RULES_USES(X)                           \
  X(Stream, phone, "phone")                       \
  X(Stream, morph, "morph")                       \
  X(Streams, boundary, "r_rules.boundary")        \
  X(Value, vow, "phone.class=vow")                \
  X(Value, after_h, "phone.after=h")              \
  X(Text, phone_a, "r_rules.a")                   \
  X(Text, phone_c, "r_rules.c")                   \
  X(Text, reduced, "r_rules.reduced")             \
  X(Text, phone_R, "r_rules.R")                   \
  X(Text, linking, "r_rules.linking")             \
  X(Text, r_phone, "r_rules.r")                   \
  X(Ptr, r_end, "r_end_ptr")                      \
  X(Ptr, next_start, "ctx_word_start")            \
  X(Ptr, next_end, "ctx_word_end")                \
  X(Rule, laxing, "UK_pre_r_laxing")              \
  X(Rule, deletion, "UK_r_deletion")              \
  X(Rule, schwa, "UK_schwa_insertion")
RVM_USES(RRulesUses, R_RULES_USES);

bool UK_r_rules(Rule& r, const RRulesUses& u, PtrVar word, PtrVar word_end) {
  r.clear_fence();
  rvm::Walk walk = r.walk();
  const int32_t t_stream = u.boundary.data()[0];
  const PtrVar e = r.ptr_local(), p = r.ptr_local();
  e.set(r, r.before_token(word_end.get(), u.phone));
  auto at_end = [&]() { return p.get() == e.get() || r.only_marks_between(p.get(), e.get(), u.phone); };
  // A word without phones (none known yet) has no r: the phones around it
  // are its neighbours'.
  p.set(r, r.before_token(word.get(), u.phone));
  if (at_end()) return true;
  // 1. A linking r after a word-final linking vowel before a vowel that
  // begins the next word of the phrase.
  const uint32_t last = r.token_before(e.get(), u.phone);
  const bool vowel_next = begins_with_vowel(r, u.phone, u.next_start.get(r), u.next_end.get(r), u.vow, u.after_h);
  if ((r.token_named(last, u.phone_a) || r.token_named(last, u.phone_c) || r.token_named(last, u.reduced) ||
       r.token_named(last, u.phone_R)) &&
      vowel_next) {
    // Right after the last phone, inside the word.
    const PtrVar after_last = r.ptr_local();
    after_last.set(r, rvm::tok_right(last));
    r.insert_before(u.linking, after_last);
  }
  // 2. A final r that is a morph of its own joins the morph before it.
  const uint32_t final = r.token_before(e.get(), u.phone);
  if (r.token_named(final, u.r_phone) && r.boundary_over_marks(rvm::tok_left(final), u.phone, t_stream, rvm::leftwards)) {
    const PtrVar b = r.ptr_local();
    b.set(r, r.context(rvm::tok_left(final), u.morph, rvm::leftwards));
    // Only a morph of the word's own: a final r inserted at the word's end
    // lies inside the word's last morph.
    const uint32_t morph = r.token_after(b.get(), u.morph);
    const bool ends_word = morph != 0 && (rvm::tok_right(morph) == word_end.get() ||
                                          r.only_marks_between(rvm::tok_right(morph), word_end.get(), u.morph));
    if (ends_word) enus61::delete_range(r, u.morph, b, word_end, true);
  }
  // 3. Every r inside the word, from the boundary after its first phone.
  const uint32_t first = r.token_after(r.before_token(word.get(), u.phone), u.phone);
  if (first == 0) return true;
  p.set(r, rvm::tok_right(first));
  while (!at_end()) {
    const uint32_t next = r.token_after(p.get(), u.phone);
    if (next == 0) break;
    u.r_end.set(r, rvm::tok_right(next));
    if (!r.boundary_over_marks(p.get(), u.phone, t_stream) && r.token_named(next, u.r_phone)) {
      r.call(u.laxing, p);
      // A deleted r moves p past it, onto the boundary after it: a word's
      // last r leaves p at the word's end, where the walk stops.
      r.call(u.deletion, p, u.r_end);
      r.call(u.schwa, p);
      if (at_end()) break;
    }
    const uint32_t after = r.token_after(p.get(), u.phone);
    if (after == 0) break;
    p.set(r, rvm::tok_right(after));
    walk.step();
  }
  return true;
}

#define R_DELETION_USES(X)                            \
  X(Stream, phone, "phone")                           \
  X(Value, vow, "phone.class=vow")                    \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(RDeletionUses, R_DELETION_USES);

bool UK_r_deletion(Rule& r, const RDeletionUses& u, PtrVar before, PtrVar after) {
  r.clear_fence();
  const uint32_t next = r.token_after(after.get(), u.phone);
  if (next != 0 && r.token_is(next, u.vow)) return false;
  r.call(u.delete_phone, before, after);
  return before.set(r, after.get());
}

#define LAXING_USES(X)                                          \
  X(Stream, phone, "phone")                                     \
  X(Value, vow, "phone.class=vow")                              \
  X(Value, to_E, "phone.name=E")                                \
  X(Value, to_I, "phone.name=I")                                \
  X(Value, to_c, "phone.name=c")                                \
  X(Value, to_U, "phone.name=U")                                \
  X(Value, low, "phone.place_of_artic=low")                     \
  X(Value, manner_undefined, "phone.manner_of_artic=undefined") \
  X(Text, phone_e, "r_rules.e")                                 \
  X(Text, phone_i, "r_rules.i")                                 \
  X(Text, phone_o, "r_rules.o")                                 \
  X(Text, phone_u, "r_rules.u")
RVM_USES(LaxingUses, LAXING_USES);

bool UK_pre_r_laxing(Rule& r, const LaxingUses& u, PtrVar p) {
  r.clear_fence();
  const uint32_t vowel = r.token_before(r.context(p.get(), u.phone, rvm::leftwards), u.phone);
  if (!r.token_is(vowel, u.vow)) return false;
  const PtrVar a = r.ptr_local();
  a.set(r, rvm::tok_left(vowel));
  if (r.token_named(vowel, u.phone_e)) return r.mark(u.to_E, a, p);
  if (r.token_named(vowel, u.phone_i)) return r.mark(u.to_I, a, p);
  if (r.token_named(vowel, u.phone_o)) {
    r.mark(u.to_c, a, p);
    r.mark(u.low, a, p);
    return r.mark(u.manner_undefined, a, p);
  }
  if (r.token_named(vowel, u.phone_u)) return r.mark(u.to_U, a, p);
  return false;
}

}  // namespace

RVM_SHARED(eng_phrase_level_rules);
RVM_SHARED(UK_r_rules);
RVM_SHARED(UK_r_deletion);
RVM_SHARED(UK_pre_r_laxing);

}  // namespace engb61
