// The Canadian nucleus steps of the word and the syllable, for their rules
// and for the sequence (pipeline.cpp), whose view holds their rows and runs
// them straight. Each step's rows are the groups below; a view that holds
// several steps binds each group once.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/frame/setdur.h"
#include "Engine/Languages/frca61/vowel_durations/vowel_durations.h"

namespace frca61::vowel_durations {

// The rows every nucleus step of the sequence reads, and those of the
// nucleus's neighbours and of the word around it.
#define CANFREN_STEP_USES(X)                       \
  X(Stream, phone, "phone")                        \
  X(Value, nasalized, "phone.nasality=nasalized")  \
  X(Ptr, nuc_start, "nuc_start_ptr")               \
  X(Real, dur, "nuc_dur")
#define CANFREN_NUCLEUS_ROWS(X)                    \
  X(Ptr, nuc_end, "nuc_end_ptr")                   \
  X(Value, con, "phone.class=con")                 \
  X(Value, dropped, "phone.diaph_ghost=+0")        \
  X(Short, syll_stress, "syll_stress")
#define CANFREN_WORD_ROWS(X)                       \
  X(Stream, syllable, "syllable")                  \
  X(Ptr, first, "word_sylls_beg")                  \
  X(Ptr, last, "word_sylls_end")                   \
  SETDUR_USES(X)
// The vowel's rows, and the phrase's, that several steps read (the long
// vowels' step, the word's and the syllable's, the phrase's end: phrase_steps.h).
#define CANFREN_VOWEL_ROWS(X)                             \
  X(Value, vow, "phone.class=vow")                        \
  X(Value, glid, "phone.manner_of_artic=glid")            \
  X(Value, long_, "phone.length=long")
#define CANFREN_PHRASE_ROWS(X)                            \
  X(Ptr, phrase_start, "phrase_start_ptr")                \
  X(Short, position, "syll_phrase_pos")                   \
  X(Text, penult, "syllables.phrase_penult_pos")          \
  X(Text, schwa, "canfren.schwa")

// The word's syllables hold one token: a word of one syllable, on the
// chart.
inline bool one_syllable_word(const rvm::Rule& r, int32_t syllable, uint32_t first, uint32_t last) {
  if (!r.on_stream(first, syllable)) return false;
  const uint32_t t = r.next_token(first, syllable);
  return t != 0 && r.only_marks_between(rvm::tok_right(t), last, syllable);
}

// make_canfren_word_syll_adjustments(): a stressed vowel of a one-syllable
// word lengthens; the unstressed vowels of longer words shorten, the more
// the longer the word, but for the last syllable of a phrase-final word.
#define WORD_SYLL_OWN_USES(X)                           \
  X(Ptr, syll_end, "cur_syll_ptr")                      \
  X(Short, nsylls, "word_nsylls")                       \
  X(Short, phrase_final, "word_is_phrase_final")        \
  X(Short, yes, "const_yes")                            \
  X(Table<WordSyllFactors>, syll_f, "word_syll_factors")
#define WORD_SYLL_USES(X) CANFREN_STEP_USES(X) CANFREN_NUCLEUS_ROWS(X) CANFREN_WORD_ROWS(X) WORD_SYLL_OWN_USES(X)

template <class U>
bool word_syll_of(rvm::Rule& r, const U& u) {
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  if (r.token_is(v, u.dropped)) return false;
  auto step = [&](WordSyllFactors::Row row) { scale(r, u, u.syll_f[row]); };
  if (u.syll_stress.get(r) >= 1) {
    if (one_syllable_word(r, u.syllable, u.first.get(r), u.last.get(r))) step(WordSyllFactors::one_syllable);
    return true;
  }
  if (u.phrase_final.get(r) == u.yes.get(r) && u.syll_end.get(r) != 0 && u.syll_end.get(r) == u.last.get(r)) return true;
  const int16_t n = u.nsylls.get(r);
  if (n < 3) return true;
  step(n >= 10 ? WordSyllFactors::sylls_10 : static_cast<WordSyllFactors::Row>(WordSyllFactors::sylls_3 + (n - 3)));
  return true;
}

// make_canfren_word_stress_adjustments(): the word's stress level scales
// its vowels; a stressed word's syllable closed by one or two consonants
// or glides lengthens. The phrase's fence is read by the walk past the
// first consonant only (the rule is fenced by it too; the chart views it
// reads do not look at a fence).
#define WORD_STRESS_OWN_USES(X)                           \
  X(Stream, word, "word")                                 \
  X(Streams, unit, "canfren.unit_edge")                   \
  X(Streams, phrase_fence, "canfren.phrase_fence")        \
  X(Field, stress_level, "word.stress_level")             \
  X(Value, glide, "phone.class=glide")                    \
  X(Value, named_schwa, "phone.name=x")                   \
  X(Ptr, word_start, "word_loop_ptr")                     \
  X(Short, level, "word_stress_level")                    \
  X(Table<WordStressFactors>, stress_f, "word_stress_factors")
#define WORD_STRESS_USES(X)                                                                   \
  CANFREN_STEP_USES(X) CANFREN_NUCLEUS_ROWS(X) CANFREN_WORD_ROWS(X) CANFREN_PHRASE_ROWS(X)   \
  WORD_STRESS_OWN_USES(X) X(Fences, fence, "canfren.phrase_fence")

template <class U>
bool word_stress_of(rvm::Rule& r, const U& u) {
  const int32_t fence = u.phrase_fence.data()[0];
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  if (r.token_is(v, u.dropped)) return false;
  auto step = [&](WordStressFactors::Row row) { scale(r, u, u.stress_f[row]); };
  const int16_t level = u.level.get(r);
  const bool one = one_syllable_word(r, u.syllable, u.first.get(r), u.last.get(r));
  if (level >= 3)
    step(WordStressFactors::focus);
  else if (level == 0)
    step(one ? WordStressFactors::zero_one_syllable : WordStressFactors::zero);
  else if (level < 0)
    step(u.position.get(r) == u.penult.short_value() ? WordStressFactors::below_zero_penult
         : one                                        ? WordStressFactors::below_zero_one_syllable
                                                      : WordStressFactors::below_zero);
  const uint32_t ws = u.word_start.get(r);
  const uint32_t word = ws == 0 ? 0 : r.token_after(ws, u.word);
  if (word == 0 || r.field(word, u.stress_level) < 2) return true;
  if (!edge_before(r, u.phone, u.unit, u.nuc_start.get(r)) || r.token_is(v, u.named_schwa)) return true;
  auto closes = [&](uint32_t t) { return r.token_is_any(t, u.con, u.glide); };
  auto unit_after = [&](uint32_t t) { return t != 0 && edge_after(r, u.phone, u.unit, after(t)); };
  const uint32_t x1 = neighbour(r, u.phone, u.nuc_end.get(r), rvm::Dir::right);
  const uint32_t x2 = beyond(r, u.phone, x1, rvm::Dir::right, fence);
  if ((closes(x1) && unit_after(x1)) || (r.token_is(x1, u.glide) && closes(x2) && unit_after(x2)))
    step(WordStressFactors::closed);
  return true;
}

// make_syllable_stress_adjustments(): by the syllable's stress; a schwa
// and a dropped vowel are left as they are.
#define CANFREN_SYLL_STRESS_OWN_USES(X)                \
  X(Rule, one, "canfren_stress_one_syll")              \
  X(Rule, two, "canfren_stress_two_syll")              \
  X(Rule, zero, "stress_zero_syll")                    \
  X(Rule, reduction, "schwa_reduction")
#define CANFREN_SYLL_STRESS_USES(X) \
  CANFREN_STEP_USES(X) CANFREN_NUCLEUS_ROWS(X) CANFREN_PHRASE_ROWS(X) CANFREN_SYLL_STRESS_OWN_USES(X)

template <class U>
bool syll_stress_of(rvm::Rule& r, const U& u) {
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  if (r.token_named(v, u.schwa) || r.token_is(v, u.dropped)) return true;
  switch (u.syll_stress.get(r)) {
    case 1:
      r.call(u.one);
      break;
    case 2:
      r.call(u.two);
      break;
    case 0:
      r.call(u.zero);
      r.call(u.reduction);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace frca61::vowel_durations
