// The forms of unstressed function words that depend on the next word:
// "and" loses its d inside a phrase, "the" is said with its full vowel
// before a vowel and with schwa before a consonant, and "for" and "nor"
// take schwa before a consonant.
#include "Engine/Languages/engb61/phone_adjustments/spelling.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define FUNCTION_WORD_USES(X)                         \
  X(Stream, phone, "phone")                           \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Streams, phrase_level, "function_words.boundary") \
  X(Field, stress_level, "word.stress_level")         \
  X(Value, vow, "phone.class=vow")                    \
  X(Value, after_h, "phone.after=h")                  \
  X(Value, red, "phone.manner_of_artic=red")          \
  X(Ptr, phone_ptr, "phone_ptr")                      \
  X(Ptr, next_start, "ctx_word_start")                \
  X(Ptr, next_end, "ctx_word_end")                    \
  X(Ptr, sentence_start, "sentence_origin")           \
  X(Short, stress_ref, "stress_ref")                  \
  X(Short, engb_switch, "engb_switch")                \
  X(Short, switch_on, "engb_switch_on")               \
  X(Text, x_n, "function_words.x_n")                  \
  X(Text, phone_d, "function_words.d")                \
  X(Text, phone_D, "function_words.D")                \
  X(Text, phone_i, "function_words.i")                \
  X(Text, full, "function_words.full")                \
  X(Text, reduced, "function_words.reduced")          \
  X(Text, letters_or, "function_words.letters_or")    \
  X(Text, letters_f, "function_words.letters_f")      \
  X(Text, letters_n, "function_words.letters_n")      \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(FunctionWordUses, FUNCTION_WORD_USES);

bool eng_funct_phrs_lvl_rules(Rule& r, const FunctionWordUses& u, PtrVar word, PtrVar word_end) {
  r.clear_fence();
  // 1. A stressed word keeps its form.
  const uint32_t w = r.token_after(word.get(), u.word);
  if (w == 0 || r.field(w, u.stress_level) >= u.stress_ref.get(r)) return false;
  const uint32_t start = r.before_token(word.get(), u.phone), end = r.before_token(word_end.get(), u.phone);
  auto ends_word = [&](uint32_t mark) { return mark == end || r.only_marks_between(mark, end, u.phone); };
  // A word without phones has none to change: the phones around it are its
  // neighbours'.
  if (ends_word(start)) return true;
  const uint32_t p1 = r.token_after(start, u.phone);
  const uint32_t p2 = p1 == 0 ? 0 : r.token_after(rvm::tok_right(p1), u.phone);
  const uint32_t p3 = p2 == 0 || ends_word(rvm::tok_right(p2)) ? 0 : r.token_after(rvm::tok_right(p2), u.phone);
  // The next word (the phrase-level walk has found it) begins with a
  // vowel.
  const bool vowel_next = begins_with_vowel(r, u.phone, u.next_start.get(r), u.next_end.get(r), u.vow, u.after_h);
  // Each change spans the phones it changes and no more: `end` is the last
  // of the marks at the word's end, past the empty spans there, and an
  // edit up to it would take the word's (and syllable's) final boundary
  // off the phone stream, so that the next word's phones fell into this
  // word's syllable.
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  // 2. Three phones, the last of which goes inside a phrase.
  if (!r.same(word, u.sentence_start) && p3 != 0 && r.token_name(p1, u.phone) == u.x_n.data()[0] &&
      r.token_name(p2, u.phone) == u.x_n.data()[1] && r.token_named(p3, u.phone_d) && ends_word(rvm::tok_right(p3)) &&
      !r.boundary_over_marks(end, u.phone, u.phrase_level.data()[0])) {
    u.phone_ptr.set(r, rvm::tok_right(p2));
    to.set(r, rvm::tok_right(p3));
    r.call(u.delete_phone, u.phone_ptr, to);
    return true;
  }
  // 3. Two phones, the second reducible: full before a vowel.
  if (p2 != 0 && r.token_named(p1, u.phone_D) && (r.token_named(p2, u.phone_i) || r.token_is(p2, u.red)) &&
      ends_word(rvm::tok_right(p2))) {
    if (r.boundary_over_marks(end, u.phone, u.phrase)) return false;
    from.set(r, rvm::tok_left(p2));
    to.set(r, rvm::tok_right(p2));
    if (vowel_next)
      r.insert(u.full, from, to);
    else if (u.engb_switch.get(r) == u.switch_on.get(r))
      r.insert(u.reduced, from, to);
    return true;
  }
  // 4. A three-letter spelled word reduced before a consonant.
  const uint32_t letters_end = r.before_token(word_end.get(), u.inp);
  const uint32_t l3 = r.token_before(letters_end, u.inp);
  const uint32_t l2 = l3 == 0 ? 0 : r.token_before(rvm::tok_left(l3), u.inp);
  const uint32_t l1 = l2 == 0 ? 0 : r.token_before(rvm::tok_left(l2), u.inp);
  if (l1 != 0 && r.token_name(l2, u.inp) == u.letters_or.data()[0] && r.token_name(l3, u.inp) == u.letters_or.data()[1] &&
      (r.token_named(l1, u.letters_f) || r.token_named(l1, u.letters_n)) &&
      r.boundary_over_marks(rvm::tok_left(l1), u.inp, u.word, rvm::leftwards)) {
    const uint32_t last = r.token_before(end, u.phone);
    if (last != 0 && u.engb_switch.get(r) == u.switch_on.get(r) && !vowel_next) {
      from.set(r, rvm::tok_left(last));
      to.set(r, rvm::tok_right(last));
      r.insert(u.reduced, from, to);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(eng_funct_phrs_lvl_rules);

}  // namespace engb61
