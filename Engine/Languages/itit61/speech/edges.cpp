// The F0 targets that belong to no accent: the start of a phrase's
// contour, the phrase tone on the last syllable of a word after the
// nucleus, and the boundary tone at the phrase's end, a step beyond the
// phrase tone.
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Languages/itit61/speech/tone_chart.h"

namespace itit61::speech {
namespace {

#define PHR_INITIAL_USES(X)                                                                             \
  X(Stream, phone, "phone") X(Value, vowel, "phone.class=vow") X(Ptr, syll_start, "syll_start_ptr")     \
  X(Ptr, syll_end, "syll_end_ptr") X(Ptr, nuc_start, "nuc_start_ptr") X(Short, level, "word_stress_level") \
  X(Short, tone_status, "word_tone_status") X(Short, nuc_tone, "nuc_tone_code") X(Short, none, "TONE_NONE") \
  X(Short, postnuc, "first_postnuc_value") X(Short, scale, "postnuc_scale")                             \
  X(Rule, first_postnuc, "set_first_postnuc_value") X(Rule, insert, "insert_f0")
RVM_USES(PhrInitialUses, PHR_INITIAL_USES);

// ital_phr_initial_F0(): at the first syllable of a phrase. A phrase
// without a nucleus starts a little above its first post-nuclear level; a
// stressed first word starts high in its vowel unless its nucleus is
// already there; an unstressed one rises through its syllable.
bool ital_phr_initial_F0(rvm::Rule& r, const PhrInitialUses& u) {
  if (u.nuc_tone.get(r) == u.none.get(r)) {
    r.call(u.first_postnuc, u.postnuc);
    // In the runtime's fixed point (x10000), cut toward zero.
    const int32_t scaled = int32_t{u.postnuc.get(r)} * 10000 + int32_t{u.scale.get(r)} * 10000 * 70 / 100;
    target(r, u, u.syll_start, 0, static_cast<int16_t>(scaled / 10000));
    return true;
  }
  if (u.level.get(r) > 0) {
    if (u.tone_status.get(r) == 0) target(r, u, u.nuc_start, 0, 70);
    return true;
  }
  target(r, u, u.syll_start, 0, 50);
  // The end of the syllable's vowel: leftwards from its end over its
  // final consonants; the syllable's end when it has no vowel.
  uint32_t vowel_end = u.syll_end.get(r);
  const rvm::PtrVar probe = r.ptr_local();
  for (uint32_t x = vowel_end, guard = 0; x != 0 && guard < 64; ++guard) {
    const uint32_t t = r.token_before(r.context(x, u.phone, rvm::Dir::left), u.phone);
    if (!rvm::is_token(t)) break;
    probe.set(r, rvm::tok_right(t));
    if (same_mark(r, u.syll_start, probe)) break;
    if (r.token_is(t, u.vowel)) {
      vowel_end = x;
      break;
    }
    x = rvm::tok_left(t);
  }
  probe.set(r, vowel_end);
  target(r, u, probe, 97, 80);
  return true;
}

#define PHRASE_TONE_USES(X)                                                                              \
  X(Stream, phone, "phone") X(Stream, word, "word") X(Value, nasal, "phone.manner_of_artic=nas")         \
  X(Ptr, nuc_start, "nuc_start_ptr") X(Ptr, ac_nuc, "ac_nuc_ptr") X(Ptr, phr_end, "phr_end_ptr")         \
  X(Ptr, nuc_word, "nuc_word_ptr") X(Short, last_syll, "last_syll_flag")                               \
  X(Short, state, "word_inton_state") X(Short, kind, "phr_type_code") X(Short, comma, "PHR_COMMA")      \
  X(Short, question, "PHR_QUESTION") X(Short, exclam, "PHR_EXCLAM") X(Short, phr_tone, "phr_tone_code") \
  X(Short, nuc_tone, "nuc_tone_code") X(Short, tone_h, "TONE_H") X(Short, tone_l, "TONE_L")            \
  X(Short, tone_lsh, "TONE_LSH") X(Short, bk, "phr_bk_index") X(Rule, insert, "insert_f0")              \
  X(Rule, boundary, "ital_boundary_tone")
RVM_USES(PhraseToneUses, PHRASE_TONE_USES);

// ital_phrase_tone(): on the last syllable of a word after the nucleus;
// fails, placing nothing, on any other syllable.
bool ital_phrase_tone(rvm::Rule& r, const PhraseToneUses& u) {
  if (u.last_syll.get(r) != 1) return false;
  const bool exclam = u.kind.get(r) == u.exclam.get(r);
  const bool nuclear_word = u.state.get(r) == 2;
  // The acoustic nucleus ends the phrase, or is a nasal that does.
  auto nucleus_ends_phrase = [&] {
    if (same_mark(r, u.ac_nuc, u.phr_end)) return true;
    if (u.ac_nuc.get(r) == 0) return false;
    const uint32_t t = r.token_after(u.ac_nuc.get(r), u.phone);
    return rvm::is_token(t) && r.token_is(t, u.nasal) && same_mark(r, r.ptr_local(rvm::tok_right(t)), u.phr_end);
  };
  const int16_t time = nuclear_word ? 75 : exclam ? 10 : nucleus_ends_phrase() ? 85 : 55;
  int16_t level = 0;
  const int16_t bk = u.bk.get(r);
  if (u.phr_tone.get(r) == u.tone_h.get(r)) {
    level = 100;
    if (u.nuc_tone.get(r) == u.tone_l.get(r) || u.nuc_tone.get(r) == u.tone_lsh.get(r))
      level = u.kind.get(r) == u.comma.get(r) ? 80 : u.kind.get(r) == u.question.get(r) ? 110 : 100;
  } else if (bk > 2) {
    level = -25;
  } else if (exclam) {
    level = -10;
  } else if (bk == 2) {
    // The nuclear word is the phrase's last: one word from it reaches the
    // phrase's end.
    bool last = false;
    if (u.nuc_word.get(r) != 0) {
      const uint32_t w = r.token_after(u.nuc_word.get(r), u.word);
      last = rvm::is_token(w) && same_mark(r, r.ptr_local(rvm::tok_right(w)), u.phr_end);
    }
    level = last ? 10 : 20;
  } else {
    level = nuclear_word ? 20 : 25;
  }
  target(r, u, u.nuc_start, time, level);
  r.call(u.boundary, r.short_local(level));
  return true;
}

#define BOUNDARY_TONE_USES(X)                                                                      \
  X(Stream, phone, "phone") X(Ptr, phr_end, "phr_end_ptr") X(Short, bound_tone, "bound_tone_code") \
  X(Short, phr_tone, "phr_tone_code") X(Short, tone_h, "TONE_H") X(Short, tone_l, "TONE_L")        \
  X(Rule, insert, "insert_f0")
RVM_USES(BoundaryToneUses, BOUNDARY_TONE_USES);

// ital_boundary_tone(level): at the start of the phrase's last phone, a
// step above or below the phrase tone's level, a larger one where it
// turns back from the phrase tone.
bool ital_boundary_tone(rvm::Rule& r, const BoundaryToneUses& u, rvm::ShortVar level) {
  int16_t l = level.get();
  const int16_t h_code = u.tone_h.get(r), l_code = u.tone_l.get(r);
  if (u.bound_tone.get(r) == h_code)
    l += u.phr_tone.get(r) == l_code ? 20 : 10;
  else if (u.bound_tone.get(r) == l_code)
    l -= u.phr_tone.get(r) == h_code ? 20 : 10;
  target(r, u, r.ptr_local(last_phone_start(r, u.phone, u.phr_end.get(r))), 99, l);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(ital_phr_initial_F0, 8);
RVM_SHARED_LOCALS(ital_phrase_tone, 8);
RVM_SHARED_LOCALS(ital_boundary_tone, 4);

}  // namespace itit61::speech
