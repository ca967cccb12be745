// The stretch of speech a target's time percentage divides, where the
// trailing target falls in the phone before it, and the syllable tests of
// the tone rules: a fixed or a floating tone on this syllable, and a word
// joined to the next by the compound character.
#include "Engine/Languages/frfr61/intonation/intonation.h"

namespace frfr61::intonation {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define RANGE_USES(X)                                          \
  X(Stream, phone, "phone")                                    \
  X(Stream, ms, "Ms")                                          \
  X(Value, vowel, "phone.class=vow")                           \
  X(Ptr, t1, "t1_ptr")                                         \
  X(Ptr, syll_start, "syll_loop_ptr")                          \
  X(Ptr, syll_end, "cur_syll_ptr")                             \
  X(Ptr, ac_start, "acoustic_nuc_start_ptr")                   \
  X(Ptr, ac_end, "acoustic_nuc_end_ptr")                       \
  X(Ptr, prev_ac_start, "prev_acoustic_nuc_start_ptr")         \
  X(Ptr, prev_ac_end, "prev_acoustic_nuc_end_ptr")             \
  X(Rule, in_syllable, "in_syllable")
RVM_USES(RangeUses, RANGE_USES);

// set_f0_range_ptrs(mark, start, end, syllable step): a target at a vowel
// divides the acoustic nucleus (the previous syllable's for a first
// target moved back into it), one inside a hiatus the rest of the
// nucleus, one at the syllable's end the next segment, any other the
// phone after it.
bool set_f0_range_ptrs(rvm::Rule& r, const RangeUses& u, PtrVar m, PtrVar left, PtrVar right, ShortVar n) {
  auto put = [&](const PtrVar& to, uint32_t mark) { rvm::set_var_word(to.at, static_cast<int32_t>(mark)); };
  const uint32_t at = m.get();
  bool previous = false;
  if (at != 0 && u.t1.get(r) != 0 && r.same(m, u.t1) && !r.call(u.in_syllable, m, u.syll_start, u.syll_end)) {
    n.set(r, static_cast<int16_t>(n.get() - 1));
    previous = true;
  }
  const uint32_t next = at != 0 && r.on_stream(at, u.phone) ? r.step(at, u.phone) : 0;
  if (rvm::is_token(next) && r.token_is(next, u.vowel)) {
    put(left, previous ? u.prev_ac_start.get(r) : u.ac_start.get(r));
    put(right, previous ? u.prev_ac_end.get(r) : u.ac_end.get(r));
    return true;
  }
  const uint32_t syll_end = u.syll_end.get(r);
  bool in_current = false;
  if (at != 0 && syll_end != 0 && r.on_stream(at, u.phone)) {
    rvm::Walk walk = r.walk();
    for (uint32_t x = at; x != 0; walk.step()) {
      if (x == syll_end || (rvm::is_mark(x) && r.only_marks_between(x, syll_end, u.phone))) {
        in_current = true;
        break;
      }
      const uint32_t s = r.step(x, u.phone);
      x = s == 0 ? 0 : rvm::is_token(s) ? rvm::tok_right(s) : s;
    }
  }
  if (in_current && r.token_is(r.token_after(syll_end, u.phone), u.vowel) && !r.same(m, u.syll_end)) {
    const uint32_t before = r.token_before(at, u.phone);
    if (before == 0 || !r.token_is(before, u.vowel)) return false;
    put(left, at);
    put(right, u.ac_end.get(r));
    return true;
  }
  // The span from the mark (or the first position after it a token
  // follows) over the next token: a segment at the syllable's end, a phone
  // elsewhere.
  const int32_t stream = at != 0 && r.same(m, u.syll_end) ? static_cast<int32_t>(u.ms) : static_cast<int32_t>(u.phone);
  const uint32_t from = at == 0 ? 0 : r.context(at, stream);
  if (from == 0) return true;
  const uint32_t last = r.last_mark(from, stream);
  const uint32_t token = last == 0 ? 0 : r.step(last, stream);
  if (!rvm::is_token(token)) return true;
  put(left, last == from ? at : last);
  put(right, rvm::tok_right(token));
  return true;
}

#define T3_POSITION_USES(X)                        \
  X(Stream, phone, "phone")                        \
  X(Stream, phrase, "inton_phr")                   \
  X(Value, vowel, "phone.class=vow")               \
  X(Value, sonorant, "phone.sonority=son")         \
  X(Value, nasal, "phone.manner_of_artic=nas")     \
  X(Value, voiced, "phone.voicing=voic")           \
  X(Ptr, t3, "t3_ptr")                             \
  X(Short, percent, "t3_percent")
RVM_USES(T3PositionUses, T3_POSITION_USES);

// The trailing target lies late in a vowel or sonorant before it, earlier
// in a nasal or voiced consonant, early after a voiceless one or at a
// phrase's edge.
bool set_t3_position(rvm::Rule& r, const T3PositionUses& u) {
  const uint32_t t3 = u.t3.get(r);
  const bool edge = t3 == 0 || r.boundary_over_marks(t3, u.phone, u.phrase) ||
                    r.boundary_over_marks(t3, u.phone, u.phrase, rvm::Dir::left);
  const uint32_t before = edge ? 0 : r.token_before(r.context(t3, u.phone, rvm::Dir::left), u.phone);
  int16_t percent = 30;
  if (r.token_is(before, u.vowel))
    percent = 97;
  else if (r.token_is(before, u.sonorant))
    percent = 80;
  else if (r.token_is(before, u.nasal))
    percent = 70;
  else if (r.token_is(before, u.voiced))
    percent = 50;
  return u.percent.set(r, percent);
}

#define FIXED_TONE_USES(X)                    \
  X(Short, syll_stress, "syll_stress")        \
  X(Short, stress, "word_stress_level")
RVM_USES(FixedToneUses, FIXED_TONE_USES);

bool is_fixed_tone_on_this_syllable(rvm::Rule& r, const FixedToneUses& u) {
  return u.syll_stress.get(r) == 1 && u.stress.get(r) > 0;
}

#define FLOATING_TONE_USES(X)                      \
  X(Stream, phone, "phone")                        \
  X(Value, consonant, "phone.class=con")           \
  X(Value, oe, "phone.name=oe")                    \
  X(Ptr, first_syll, "word_first_syll_ptr")        \
  X(Short, stress, "word_stress_level")            \
  X(Short, nsylls, "word_nsylls")                  \
  X(Short, end_match, "word_end_syll_match")       \
  X(Short, in_word, "syll_count_in_word")              \
  X(Short, syll_stress, "syll_stress")
RVM_USES(FloatingToneUses, FLOATING_TONE_USES);

// The word's first vowel (past its first consonants) is oe.
bool first_vowel_is_oe(rvm::Rule& r, const FloatingToneUses& u) {
  if (u.first_syll.get(r) == 0) return false;
  uint32_t t = r.token_after(u.first_syll.get(r), u.phone);
  for (int guard = 0; t != 0 && r.token_is(t, u.consonant) && guard < 64; ++guard)
    t = r.token_after(rvm::tok_right(t), u.phone);
  return r.token_is(t, u.oe);
}

// A word's floating tone sits on its first syllable, or on the second of
// an unstressed two-syllable word whose first vowel is the schwa-like oe.
bool is_floating_tone_on_this_syllable(rvm::Rule& r, const FloatingToneUses& u) {
  const int16_t in_word = u.in_word.get(r);
  if (u.stress.get(r) <= 0 && u.nsylls.get(r) == u.end_match.get(r) + 2 && first_vowel_is_oe(r, u))
    return in_word == 2;
  return in_word == 1;
}

}  // namespace

namespace canada_form {

// In Canadian French: the second syllable of a word whose first vowel is
// oe; the stressed syllable of a destressed word; the second of a word of
// five syllables or more besides a matched ending; else the first.
bool is_floating_tone_on_this_syllable(rvm::Rule& r, const FloatingToneUses& u) {
  const int16_t in_word = u.in_word.get(r);
  if (first_vowel_is_oe(r, u)) return in_word == 2;
  if (u.stress.get(r) == 0) return u.syll_stress.get(r) == 1;
  if (in_word > 2) return false;
  if (u.nsylls.get(r) >= u.end_match.get(r) + 5) return in_word == 2;
  return in_word == 1;
}
RVM_SHARED(is_floating_tone_on_this_syllable);

}  // namespace canada_form

namespace {

#define COMPOUND_USES(X)                \
  X(Stream, inp, "inp")                 \
  X(Stream, word, "word")               \
  X(Text, hyphen, "accents.hyphen")
RVM_USES(CompoundUses, COMPOUND_USES);

// is_compound_word(first, last): every word of the range is followed by
// the compound-joining character (a first part of a joined compound).
bool is_compound_word(rvm::Rule& r, const CompoundUses& u, PtrVar first, PtrVar last) {
  const uint32_t stop = last.get() == 0 ? 0 : r.context(last.get(), u.word);
  rvm::Walk walk = r.walk();
  for (uint32_t w = first.get() == 0 ? 0 : r.token_after(first.get(), u.word); w != 0; walk.step()) {
    if (stop != 0 && (r.only_marks_between(stop, rvm::tok_left(w), u.word) ||
                      r.only_marks_between(rvm::tok_left(w), stop, u.word)))
      break;
    const uint32_t c = r.token_after(rvm::tok_right(w), u.inp);
    if (!r.token_named(c, u.hyphen)) return false;
    w = r.token_after(rvm::tok_right(w), u.word);
  }
  return true;
}

}  // namespace

RVM_SHARED(set_f0_range_ptrs);
RVM_SHARED(set_t3_position);
RVM_SHARED(is_fixed_tone_on_this_syllable);
RVM_SHARED(is_floating_tone_on_this_syllable);
RVM_SHARED(is_compound_word);

}  // namespace frfr61::intonation
