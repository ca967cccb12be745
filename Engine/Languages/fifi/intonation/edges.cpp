// The pitch outside the nuclear accent: the phrase's first target (higher
// in a question that opens its sentence, at the tail's level in a phrase
// without nucleus), the first target after the nucleus and the small
// accents of the tail, and at the phrase's end the phrase tone in the
// last word's vowel and the boundary tone on its last phone.
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/fifi/intonation/intonation.h"
#include "Engine/Languages/fifi/intonation/tone_steps.h"

namespace fifi::intonation {
namespace {

using eses61::intonation::scaled_level;

// The phrase's codes and tones every rule of this file reads.
#define PHRASE_CODE_USES(X)                                                                              \
  X(Short, type, "sentence_type") X(Short, phr_tone, "phrase_tone_val") X(Short, bound_tone, "boundary_tone_val") \
  X(Short, bk, "phrase_bk_index") X(Short, tone, "nucl_tone") X(Short, none, "tone_none")                    \
  X(Short, tone_h, "tone_h") X(Short, tone_l, "tone_l") X(Short, tone_lhs, "tone_lhs")                  \
  X(Short, comma, "stype_comma") X(Short, question, "stype_question")                                    \
  X(Short, exclamation, "stype_exclamation")

#define FIRST_VALUE_USES(X)                                                                              \
  PHRASE_CODE_USES(X) X(Stream, word, "word") X(Stream, phrase, "inton_phr") X(Ptr, nuc_word, "nucl_word") \
  X(Short, last_peak, "last_accent_peak_level") X(Short, nsylls, "word_nsylls")                          \
  X(Short, final_word, "word_phrase_final")
RVM_USES(FirstValueUses, FIRST_VALUE_USES);

// set_first_postnuc_value(value): the tail's level after the nucleus: a
// share of the last peak in a comma phrase, high before a high phrase
// tone, low at a strong break, and after a minor break by how many words
// follow the nucleus (counted on over later phrases too).
bool set_first_postnuc_value(rvm::Rule& r, const FirstValueUses& u, rvm::ShortVar value) {
  const int16_t type = u.type.get(r), bk = u.bk.get(r);
  // The word tokens from the nuclear word on, up to three, and whether a
  // phrase boundary follows the nth of them.
  uint32_t ends[3] = {0, 0, 0};
  int count = 0;
  for (uint32_t x = u.nuc_word.get(r); x != 0 && count < 3;) {
    const uint32_t w = token_right_of(r, x, u.word);
    if (w == 0) break;
    ends[count++] = x = rvm::tok_right(w);
  }
  auto phrase_ends_after = [&](int k) {
    return k < count && r.boundary_over_marks(r.context(ends[k], u.word), u.word, u.phrase);
  };
  if (type == u.comma.get(r))
    return value.set(r, static_cast<int16_t>((rvm::Real(u.last_peak.get(r)) * rvm::Real::raw(4000) +
                                              rvm::Real(u.nsylls.get(r)))
                                                 .to_int()));
  if (u.phr_tone.get(r) == u.tone_h.get(r)) return value.set(r, 70);
  if (bk > 2) return value.set(r, -25);
  if (type == u.exclamation.get(r) && count >= 2) return value.set(r, 40);
  if (bk != 2) return value.set(r, 15);
  int16_t v = 5;
  if (count >= 3)
    v = 30;
  else if (count == 2 && phrase_ends_after(1))
    v = 20;
  else if (phrase_ends_after(0))
    v = 10;
  if (u.final_word.get(r) == 1)
    v = ratio(v, 1, 3);
  else if (u.tone.get(r) == u.tone_lhs.get(r))
    v = scaled(v, 5000);
  return value.set(r, v);
}

#define PHR_INITIAL_USES(X)                                                                              \
  PHRASE_CODE_USES(X) X(Ptr, syll_start, "syll_start_ptr") X(Ptr, phr_start, "phr_start_ptr")           \
  X(Ptr, sent_start, "sent_start_ptr") X(Short, last_start, "last_accent_start_level")                   \
  X(Short, last_peak, "last_accent_peak_level") X(Short, first_level, "first_postnuc_level")                   \
  X(Short, scale, "postnuc_high_scale") X(Short, prev_type, "prev_phrase_stype")                               \
  X(Rule, first_value, "set_first_postnuc_value") X(Rule, insert, "insert_f0")
RVM_USES(PhrInitialUses, PHR_INITIAL_USES);

// fin_phr_initial_F0(): the phrase's first target, 100 in a question that
// opens its sentence and 70 otherwise; in a phrase without nucleus it
// rides on the tail's level.
bool fin_phr_initial_F0(rvm::Rule& r, const PhrInitialUses& u) {
  const bool opens = same_mark(r, u.phr_start, u.sent_start);
  int16_t level = opens && u.type.get(r) == u.question.get(r) ? 100 : 70;
  u.last_start.set(r, level);
  u.last_peak.set(r, level);
  if (u.tone.get(r) == u.none.get(r)) {
    const rvm::ShortVar v = r.short_local(0);
    r.call(u.first_value, v);
    u.first_level.set(r, v.get());
    level = scaled_level(v.get(), level, u.scale.get(r), 100);
  }
  target(r, u, u.syll_start, 0, level);
  if (opens) u.prev_type.set(r, u.none.get(r));
  return true;
}

#define POSTNUCL_HIGH_USES(X)                                                                            \
  PHRASE_CODE_USES(X) X(Ptr, nuc_start, "nuc_start") X(Ptr, t2, "target_t2") X(Ptr, phr_start, "phr_start_ptr") \
  X(Ptr, phr_end, "phr_end_ptr") X(Short, first_level, "first_postnuc_level") X(Short, scale, "postnuc_high_scale")  \
  X(Rule, count, "num_words_in_range") X(Rule, insert, "insert_f0")
RVM_USES(PostnuclHighUses, POSTNUCL_HIGH_USES);

// fin_postnucl_high_tone(): a small accent above the tail's level, smaller
// in a long phrase without nucleus.
bool fin_postnucl_high_tone(rvm::Rule& r, const PostnuclHighUses& u) {
  const bool nucleus = u.tone.get(r) != u.none.get(r);
  const rvm::ShortVar words = r.short_local(0);
  if (!nucleus) r.call(u.count, u.phr_start, u.phr_end, words);
  const int32_t base = same_mark(r, u.nuc_start, u.t2) ? 40 : 70;
  rvm::Real raise;
  if (!nucleus && words.get() >= 6) {
    u.scale.set(r, 20);
    raise = rvm::Real(base) * 20 / 100;
  } else {
    raise = rvm::Real(base) * (rvm::Real(u.scale.get(r)) * rvm::Real::raw(5000)) / 100;
  }
  target(r, u, u.t2, 20, static_cast<int16_t>((rvm::Real(u.first_level.get(r)) + raise).to_int()));
  return true;
}

#define FIRST_POSTNUCL_USES(X)                                                                           \
  PHRASE_CODE_USES(X) X(Ptr, nuc_end, "nuc_end") X(Short, final_word, "word_phrase_final")              \
  X(Short, last_peak, "last_accent_peak_level") X(Short, first_level, "first_postnuc_level")                   \
  X(Rule, first_value, "set_first_postnuc_value") X(Rule, insert, "insert_f0")
RVM_USES(FirstPostnuclUses, FIRST_POSTNUCL_USES);

// fin_first_postnucl_accent(): the first target after the nucleus, at the
// tail's level and never above the last peak.
bool fin_first_postnucl_accent(rvm::Rule& r, const FirstPostnuclUses& u) {
  int16_t time = 50;
  if (u.phr_tone.get(r) == u.tone_h.get(r))
    time = 7;
  else if (u.type.get(r) == u.exclamation.get(r))
    time = u.final_word.get(r) == 1 ? 90 : 40;
  const rvm::ShortVar v = r.short_local(0);
  r.call(u.first_value, v);
  const int16_t level = std::min(v.get(), u.last_peak.get(r));
  u.first_level.set(r, level);
  target(r, u, u.nuc_end, time, level);
  return true;
}

#define POSTNUCL_F0_USES(X)                                                                              \
  PHRASE_CODE_USES(X) X(Stream, word, "word") X(Stream, syllable, "syllable")                            \
  X(Field, level_field, "word.stress_level") X(Ptr, word_start, "word_start")                       \
  X(Ptr, phr_start, "phr_start_ptr") X(Ptr, phr_end, "phr_end_ptr") X(Ptr, nuc_syll_end, "nuc_syll_end_ptr") \
  X(Short, syll_stress, "syll_stress") X(Short, level, "word_stress_level") X(Short, final_word, "word_phrase_final") \
  X(Rule, light, "fin_2stress_acc") X(Rule, first, "first_postnucl_accent")                             \
  X(Rule, positions, "fin_position_t_ptrs") X(Rule, high, "fin_postnucl_high_tone")                     \
  X(Rule, phrase_tone, "fin_phrase_tone") X(Rule, count, "num_words_in_range")
RVM_USES(PostnuclF0Uses, POSTNUCL_F0_USES);

// fin_postnucl_f0(): a target syllable after the nucleus, or any target
// syllable of a phrase without one. A secondary stress takes the light
// accent where it can; the word right after the nuclear syllable takes
// no accent of its own; with a nucleus only stressed words do, without
// one the phrase's last word too, except the one-syllable last word of a
// two-word phrase that opens with a word without stress.
bool fin_postnucl_f0(rvm::Rule& r, const PostnuclF0Uses& u) {
  const MarkProbe probe(r);
  if (u.syll_stress.get(r) == 2) {
    if (r.call(u.light)) return true;
  } else {
    r.call(u.first);
  }
  r.call(u.positions);
  const bool final_word = u.final_word.get(r) == 1;
  // The word starts where the nuclear syllable ends (over the marks of
  // that gap on the syllable stream).
  bool after_nucleus = false;
  if (u.nuc_syll_end.get(r) != 0)
    for (uint32_t x = r.context(u.word_start.get(r), u.syllable, rvm::Dir::left), guard = 0;
         rvm::is_mark(x) && guard < 64; x = r.step(x, u.syllable, rvm::Dir::left), ++guard)
      if (same_mark(r, probe(x), u.nuc_syll_end)) {
        after_nucleus = true;
        break;
      }
  if (!after_nucleus) {
    if (u.tone.get(r) != u.none.get(r)) {
      if (u.level.get(r) >= 1) r.call(u.high);
    } else {
      const uint32_t first = token_right_of(r, u.phr_start.get(r), u.word);
      const rvm::ShortVar words = r.short_local(0);
      r.call(u.count, u.phr_start, u.phr_end, words);
      const uint32_t syll = token_right_of(r, u.word_start.get(r), u.syllable);
      const bool quiet = first != 0 && r.field(first, u.level_field) < 0 && words.get() == 2 && syll != 0 &&
                         same_mark(r, probe(rvm::tok_right(syll)), u.phr_end);
      if (!quiet && (final_word || u.level.get(r) >= 1)) r.call(u.high);
    }
  }
  if (final_word) r.call(u.phrase_tone);
  return true;
}

#define PHRASE_TONE_USES(X)                                                                              \
  PHRASE_CODE_USES(X) X(Stream, phone, "phone") X(Stream, word, "word")                                  \
  X(Value, nas, "phone.manner_of_artic=nas") X(Ptr, nuc_start, "nuc_start") X(Ptr, ac_end, "acnuc_end") \
  X(Ptr, phr_end, "phr_end_ptr") X(Ptr, nuc_word, "nucl_word") X(Short, word_final, "syll_word_final")  \
  X(Short, word_pos, "word_nucl_pos") X(Short, at, "pos_nuclear") X(Short, last_peak, "last_accent_peak_level") \
  X(Short, prev_type, "prev_phrase_stype") X(Rule, boundary, "fin_boundary_tone") X(Rule, insert, "insert_f0")
RVM_USES(PhraseToneUses, PHRASE_TONE_USES);

// fin_phrase_tone(): the phrase tone in the last word's vowel, then the
// boundary tone; fails on a syllable that does not end its word.
bool fin_phrase_tone(rvm::Rule& r, const PhraseToneUses& u) {
  const MarkProbe probe(r);
  if (u.word_final.get(r) != 1) return false;
  const int16_t type = u.type.get(r), bk = u.bk.get(r);
  const bool nuclear_word = u.word_pos.get(r) == u.at.get(r);
  int16_t time = 55;
  if (nuclear_word) {
    time = u.nuc_start.get(r) == 0 ? 55 : 75;
  } else if (type == u.exclamation.get(r)) {
    time = 10;
  } else if (u.ac_end.get(r) != 0) {
    // The phrase ends at the nucleus, or with one nasal after it.
    bool ends = same_mark(r, u.ac_end, u.phr_end);
    if (!ends) {
      const uint32_t p = token_right_of(r, u.ac_end.get(r), u.phone);
      ends = p != 0 && r.token_is(p, u.nas) && same_mark(r, probe(rvm::tok_right(p)), u.phr_end);
    }
    if (ends) time = 85;
  }
  int16_t level = 0;
  if (u.phr_tone.get(r) == u.tone_h.get(r)) {
    level = type == u.comma.get(r) ? scaled(u.last_peak.get(r), 4000) : 100;
  } else if (bk > 2) {
    level = -25;
  } else if (type == u.exclamation.get(r)) {
    level = -10;
  } else if (bk == 2) {
    const uint32_t w = u.tone.get(r) == u.none.get(r) ? 0 : token_right_of(r, u.nuc_word.get(r), u.word);
    level = w != 0 && same_mark(r, probe(rvm::tok_right(w)), u.phr_end) ? -10 : 0;
  } else {
    level = nuclear_word ? 5 : 10;
  }
  target(r, u, u.nuc_start, time, level);
  r.call(u.boundary, r.short_local(level));
  u.prev_type.set(r, type);
  return true;
}

#define BOUNDARY_TONE_USES(X) PHRASE_CODE_USES(X) X(Stream, phone, "phone") X(Ptr, phr_end, "phr_end_ptr") X(Rule, insert, "insert_f0")
RVM_USES(BoundaryToneUses, BOUNDARY_TONE_USES);

// fin_boundary_tone(level): at the end of the phrase's last phone, above
// the phrase tone for a high boundary (more after a low phrase tone),
// below it for a low one outside questions and high phrase tones.
bool fin_boundary_tone(rvm::Rule& r, const BoundaryToneUses& u, rvm::ShortVar level) {
  const uint32_t last = token_left_of(r, u.phr_end.get(r), u.phone);
  const rvm::PtrVar mark = r.ptr_local(last != 0 ? rvm::tok_left(last) : 0);
  int32_t v = level.get();
  if (u.bound_tone.get(r) == u.tone_h.get(r))
    v += u.phr_tone.get(r) == u.tone_l.get(r) ? 20 : 10;
  else if (u.bound_tone.get(r) == u.tone_l.get(r) && u.type.get(r) != u.question.get(r) &&
           u.phr_tone.get(r) != u.tone_h.get(r))
    v -= 10;
  target(r, u, mark, 99, static_cast<int16_t>(v));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(set_first_postnuc_value, 16);
RVM_SHARED_LOCALS(fin_phr_initial_F0, 16);
RVM_SHARED_LOCALS(fin_postnucl_high_tone, 16);
RVM_SHARED_LOCALS(fin_first_postnucl_accent, 16);
RVM_SHARED_LOCALS(fin_postnucl_f0, 16);
RVM_SHARED_LOCALS(fin_phrase_tone, 16);
RVM_SHARED_LOCALS(fin_boundary_tone, 16);

}  // namespace fifi::intonation
