// The phone adjustments of a word once its syllables and stress stand:
// an n before a velar stop, the open mid vowels outside a stressed
// syllable, and the vowel a word of one consonant gets back.
#include <cstdint>
#include <vector>

#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::word_stage {
namespace {

using rvm::PtrVar;

#define PHON_ADJUSTMENTS_USES(X)                        \
  X(Stream, phone, "phone")                             \
  X(Stream, syllable, "syllable")                       \
  X(Stream, word, "word")                               \
  X(Field, stress_level, "word.stress_level")           \
  X(Field, syllable_value, "syllable.name")             \
  X(Value, open_e, "phone.name=E")                      \
  X(Value, open_o, "phone.name=c")                      \
  X(Ptr, phone_beg, "curr_phone_beg")                   \
  X(Ptr, phone_end, "curr_phone_end")                   \
  X(Text, n, "adjust.n")                                \
  X(Text, before_k, "adjust.before_k")                  \
  X(Text, before_g, "adjust.before_g")                  \
  X(Text, velar_n, "adjust.velar_n")                    \
  X(Text, close_e, "adjust.open_e_closed")              \
  X(Text, close_o, "adjust.open_o_closed")
RVM_USES(PhonAdjustmentsUses, PHON_ADJUSTMENTS_USES);

// Phone by phone: the context replacement first (it holds in any
// syllable, and the phone it makes is not looked at again), else the open
// vowels of a syllable whose value is unstressed. A word below the
// default stress level keeps its phones.
bool make_ital_phon_adjustments(rvm::Rule& r, const PhonAdjustmentsUses& u, PtrVar word_beg, PtrVar word_end) {
  r.clear_fence();
  const uint32_t w = r.token_after(word_beg.get(), u.word);
  if (w == 0 || r.field(w, u.stress_level) < 0) return true;
  for (const uint32_t p : tokens_from_to(r, u.phone, word_beg.get(), word_end.get())) {
    u.phone_beg.set(r, rvm::tok_left(p));
    u.phone_end.set(r, rvm::tok_right(p));
    if (r.token_named(p, u.n)) {
      const uint32_t next = r.token_after(rvm::tok_right(p), u.phone);
      if (r.token_named(next, u.before_k) || r.token_named(next, u.before_g)) {
        r.insert(u.velar_n, u.phone_beg, u.phone_end);
        continue;
      }
    }
    const uint32_t m = r.context(rvm::tok_left(p), u.syllable, rvm::Dir::left);
    const uint32_t s = m == 0 ? 0 : r.step(m, u.syllable);
    if (s == 0 || rvm::is_mark(s) || r.field(s, u.syllable_value) != 0) continue;
    if (r.token_is(p, u.open_e)) r.insert(u.close_e, u.phone_beg, u.phone_end);
    else if (r.token_is(p, u.open_o)) r.insert(u.close_o, u.phone_beg, u.phone_end);
  }
  return true;
}

#define PHNOL_RULES_USES(X)                    \
  X(Stream, phone, "phone")                    \
  X(Stream, inp, "inp")                        \
  X(Stream, word, "word")                      \
  X(Value, con, "phone.class=con")             \
  X(Value, con_letter, "inp.letter_type=con")  \
  X(Rule, clitic_vowel, "insert_clitic_vowel")
RVM_USES(PhnolRulesUses, PHNOL_RULES_USES);

// A word of one consonant phone before a word that begins with a
// consonant letter (or before no word at all) gets its vowel back.
bool apply_ital_phnol_rules(rvm::Rule& r, const PhnolRulesUses& u, PtrVar word_beg, PtrVar word_end) {
  r.clear_fence();
  const uint32_t next_beg = r.before_token(word_end.get(), u.word);
  const std::vector<uint32_t> ph = tokens_from_to(r, u.phone, word_beg.get(), word_end.get());
  if (ph.size() != 1 || !r.token_is(ph.front(), u.con)) return true;
  const uint32_t letter = next_beg == 0 ? 0 : r.token_after(next_beg, u.inp);
  if (letter != 0 && !r.token_is(letter, u.con_letter)) return true;
  r.call(u.clitic_vowel, word_end);
  return true;
}

#define CLITIC_VOWEL_USES(X)                   \
  X(Stream, phone, "phone")                    \
  X(Value, vow, "phone.class=vow")             \
  X(Text, vowel, "adjust.clitic_vowel")
RVM_USES(CliticVowelUses, CLITIC_VOWEL_USES);

// The vowel goes at the word's end, after a mark of its own, unless the
// next phone is a vowel or there is none.
bool insert_clitic_vowel(rvm::Rule& r, const CliticVowelUses& u, PtrVar word_end) {
  r.clear_fence();
  const uint32_t next = word_end.get() == 0 ? 0 : r.token_after(word_end.get(), u.phone);
  if (next == 0 || r.token_is(next, u.vow)) return true;
  if (!r.on_stream(word_end.get(), u.phone)) r.add_mark(u.phone, word_end.get());
  const PtrVar mark = r.ptr_local();
  r.new_mark_before(u.phone, word_end, mark);
  r.insert(u.vowel, mark, word_end);
  return true;
}

}  // namespace

RVM_SHARED(make_ital_phon_adjustments);
RVM_SHARED(apply_ital_phnol_rules);
RVM_SHARED_LOCALS(insert_clitic_vowel, 1);

}  // namespace itit61::word_stage
