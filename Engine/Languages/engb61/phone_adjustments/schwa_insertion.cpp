// The centring glide before a British r: the vowels of near, square and
// cure and the diphthongs of fire and hour take a glide x between them and
// the r (or where the r was, once it has gone), in a stressed syllable,
// unless the spelling shows the short vowel of very, merit or spirit.
#include <initializer_list>

#include "Engine/Languages/engb61/phone_adjustments/spelling.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

#define SCHWA_USES(X)                                             \
  X(Stream, phone, "phone")                                       \
  X(Stream, inp, "inp")                                           \
  X(Stream, morph, "morph")                                       \
  X(Stream, syllable, "syllable")                                 \
  X(Field, stress, "phone.stress")                                \
  X(Field, syll_name, "syllable.name")                            \
  X(Value, tense, "phone.manner_of_artic=tense")                  \
  X(Value, manner_undefined, "phone.manner_of_artic=undefined")   \
  X(Value, glide, "phone.class=glide")                            \
  X(Value, glid, "phone.manner_of_artic=glid")                    \
  X(Value, con, "inp.letter_type=con")                            \
  X(Value, dict, "morph.phonesAssigned=dict")                     \
  X(Text, y_a, "schwa.y_a")                                       \
  X(Text, w_a, "schwa.w_a")                                       \
  X(Text, phone_I, "schwa.I")                                     \
  X(Text, phone_E, "schwa.E")                                     \
  X(Text, letters_y, "schwa.letters_y")                           \
  X(Text, phone_U, "schwa.U")                                     \
  X(Text, phone_r, "schwa.r")                                     \
  X(Text, glide_x, "schwa.glide")                                 \
  X(Text, letters_i, "schwa.letters_i")                           \
  X(Text, letters_rr, "schwa.letters_rr")                         \
  X(Text, letters_irr, "schwa.letters_irr")                       \
  X(Text, letters_ci, "schwa.letters_ci")                         \
  X(Text, letters_re, "schwa.letters_re")                         \
  X(Text, letters_a, "schwa.letters_a")                           \
  X(Text, letters_n, "schwa.letters_n")                           \
  X(Text, letters_yti, "schwa.letters_yti")                       \
  X(Text, letters_e, "schwa.letters_e")                           \
  X(Text, letters_uo, "schwa.letters_uo")                         \
  X(Set, block, "schwa.block_set")
RVM_USES(SchwaUses, SCHWA_USES);

bool UK_schwa_insertion(Rule& r, const SchwaUses& u, PtrVar p) {
  r.clear_fence();
  const uint32_t at = r.before_token(p.get(), u.phone);
  const uint32_t vowel = r.token_before(at, u.phone);
  if (vowel == 0) return false;
  const int32_t stress = r.field(vowel, u.stress);
  // 1. The vowel or diphthong before p, nearest phone first.
  uint32_t a = 0;
  for (const Lit* lit : {&u.y_a, &u.w_a, &u.phone_I, &u.phone_E, &u.phone_U})
    if ((a = spell(r, u.phone, at, rvm::leftwards, {lit})) != 0) break;
  if (a == 0) return false;
  // 2. Only in a stressed syllable, and not before a doubled r.
  const uint32_t syll_end = r.context(at, u.syllable);
  const uint32_t syll = syll_end == 0 ? 0 : r.token_before(syll_end, u.syllable);
  if (syll != 0 && r.field(syll, u.syll_name) == 0) return false;
  const uint32_t letters_at = r.context(at, u.inp);
  if (spell(r, u.inp, letters_at, rvm::rightwards, {&u.letters_rr}) != 0) return false;
  if (r.on_stream(a, u.morph) && spell(r, u.inp, r.context(a, u.inp), rvm::rightwards, {&u.letters_irr}) != 0) return false;
  // 3. The morph around the vowel and its r.
  const uint32_t morph_start = r.context(a, u.morph, rvm::leftwards);
  const uint32_t morph_end = r.context(at, u.morph);
  const uint32_t letters_end = r.context(morph_end, u.inp, rvm::leftwards);
  // 4. The short vowel of an -eric, -erica, -erican or -erity morph.
  for (auto seq : {std::initializer_list<const Lit*>{&u.letters_ci, &u.letters_re}, {&u.letters_a, &u.letters_ci, &u.letters_re},
                   {&u.letters_n, &u.letters_a, &u.letters_ci, &u.letters_re}, {&u.letters_yti, &u.letters_re}})
    if (spell(r, u.inp, letters_end, rvm::leftwards, seq) != 0) return false;
  const uint32_t after = r.token_after(at, u.phone);
  const bool r_ends_morph = r.token_named(after, u.phone_r) && r.only_marks_between(rvm::tok_right(after), morph_end, u.phone);
  const bool at_morph_end = at == morph_end || r.only_marks_between(at, morph_end, u.phone) || r_ends_morph;
  const uint32_t letter_before = r.token_before(r.context(at, u.inp, rvm::leftwards), u.inp);
  if (r.token_named(vowel, u.phone_E) && r.token_named(letter_before, u.letters_e)) {
    // 5. Branch I: the vowel of square spelled with its own letter.
    bool insert = at_morph_end;
    for (auto seq : {std::initializer_list<const Lit*>{&u.letters_a, &u.letters_re}, {&u.letters_e, &u.letters_re}, {&u.letters_uo, &u.letters_re},
                     {&u.letters_n, &u.letters_uo, &u.letters_re}})
      insert = insert || spell(r, u.inp, letters_end, rvm::leftwards, seq) != 0;
    if (!insert && letter_before != 0) {
      // Any letter, the literal, then consonants back to the morph's start.
      uint32_t x = rvm::tok_left(letter_before);
      const uint32_t lit = r.token_before(x, u.inp);
      if (r.token_named(lit, u.letters_a)) {
        x = rvm::tok_left(lit);
        for (uint32_t t = r.token_before(x, u.inp); t != 0 && r.token_is(t, u.con) && x != morph_start;
             t = r.token_before(x, u.inp))
          x = rvm::tok_left(t);
        insert = x == r.context(morph_start, u.inp, rvm::leftwards) || r.only_marks_between(x, morph_start, u.inp);
      }
    }
    if (!insert) return false;
  } else {
    // 6. Branch II: the short vowel of spirit and miracle, and the words a
    // dictionary gave that keep their vowel.
    if (r.token_named(vowel, u.phone_I) && !at_morph_end &&
        (r.token_named(letter_before, u.letters_i) || r.token_named(letter_before, u.letters_y))) {
      const uint32_t x = spell(r, u.inp, letters_at, rvm::rightwards, {&u.letters_re});
      const bool ends = x != 0 && (x == letters_end || r.only_marks_between(x, letters_end, u.inp));
      if (!ends) return false;
    }
    const uint32_t m = r.token_after(morph_start, u.morph);
    if (m != 0 && r.token_is(m, u.dict)) {
      const PtrVar from = r.ptr_local(), to = r.ptr_local();
      from.set(r, morph_start);
      to.set(r, morph_end);
      if (r.in_set(u.block, u.inp, from, to)) return false;
    }
  }
  // 7. The glide, with the vowel's stress, before p.
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  if (r.token_is(vowel, u.tense)) {
    from.set(r, a);
    to.set(r, at);
    r.mark(u.manner_undefined, from, to);
  }
  r.insert_before(u.glide_x, p);
  r.keep_left(from);
  r.mark(u.glide, from, p);
  r.mark(u.glid, from, p);
  r.mark(u.stress, stress, from, p);
  return true;
}

}  // namespace

RVM_SHARED(UK_schwa_insertion);

}  // namespace engb61
