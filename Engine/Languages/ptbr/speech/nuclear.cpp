// The nuclear tones of a Portuguese intonation phrase: two targets each,
// the first at the start of the accent's movement (t1_ptr), the second in
// the nuclear vowel (nuc_start), their times and levels by the tone and by
// where the nuclear syllable stands in its phrase.
#include "Engine/Languages/ptbr/speech/speech.h"
#include "Engine/Languages/ptbr/speech/tone_steps.h"

namespace ptbr::speech {
namespace {

// The time of the first target of H and H+L*: early in the onset, or at
// the word's start: at the vowel's start when the vowel opens the word,
// else at the end of the onset.
template <class U>
int16_t onset_time(rvm::Rule& r, const U& u) {
  if (!same_mark(r, u.t1, u.word_start)) return 10;
  return same_mark(r, u.nuc_start, u.t1) ? 0 : 100;
}

// The time of the first target of L, L*+H and H*+L: late in the phone
// before the vowel, or halfway into a vowel that t1 lies before inside
// the syllable.
template <class U>
int16_t low_onset_time(rvm::Rule& r, const U& u) {
  const uint32_t t1 = u.t1.get(r);
  if (t1 == 0 || !r.on_stream(t1, u.phone)) return 98;
  const uint32_t next = r.step(t1, u.phone);
  if (next == 0 || rvm::is_mark(next)) return 98;
  return r.token_is(next, u.vow) ? 50 : 98;
}

// The first target of the low tones is placed only where the syllable
// has an onset (nuc_start and t1 both set and apart).
template <class U>
bool has_onset(rvm::Rule& r, const U& u) {
  return u.nuc_start.get(r) != 0 && u.t1.get(r) != 0 && !same_mark(r, u.nuc_start, u.t1);
}

#define NUCL_COMMON_USES(X)                                                                             \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")                      \
  X(Stream, phrase, "inton_phr") X(Value, vow, "phone.class=vow") X(Ptr, t1, "t1_ptr")                   \
  X(Ptr, nuc_start, "nuc_start") X(Ptr, word_start, "word_start_ptr") X(Ptr, word_end, "word_end_ptr")  \
  X(Ptr, syll_start, "cur_syll") X(Ptr, syll_end, "cur_syll_end") X(Ptr, phr_start, "phr_start")        \
  X(Ptr, phr_end, "phr_end") X(Short, word_level, "word_stress_level")                                  \
  X(Short, last_word, "phrase_last_word") X(Short, yes, "c_yes") X(Rule, insert, "insert_f0")

#define NUCL_HIGH_USES(X) NUCL_COMMON_USES(X) X(Rule, add_target, "por_add_target")
RVM_USES(NuclHighUses, NUCL_HIGH_USES);

// por_nucl_high_tone(): H, a rise from the onset to a peak in the vowel,
// earlier the nearer the phrase's end; higher on an emphasised word.
bool por_nucl_high_tone(rvm::Rule& r, const NuclHighUses& u) {
  const MarkProbe probe(r);
  r.call(u.add_target);
  int16_t t2 = 80;
  if (same_mark(r, u.syll_end, u.phr_end))
    t2 = 30;
  else if (one_token_to(r, probe, u.syll_end.get(r), u.syllable, u.phr_end))
    t2 = 65;
  int16_t l2 = 150;
  if (u.word_level.get(r) >= 3) l2 = u.last_word.get(r) == u.yes.get(r) ? 230 : 270;
  target(r, u, u.t1, onset_time(r, u), 50);
  target(r, u, u.nuc_start, t2, l2);
  return true;
}

#define NUCL_LOW_USES(X)                                                                                 \
  NUCL_COMMON_USES(X) X(Field, syll_value, "syllable.name") X(Value, lhs, "word.acc_valu=lhs")            \
  X(Value, lsh, "word.acc_valu=lsh") X(Short, type, "phrase_type") X(Short, comma, "ptype_comma")
RVM_USES(NuclLowUses, NUCL_LOW_USES);

// por_nucl_low_tone(): L (and L*+H), low through the vowel; in a comma
// phrase after a rising accent it stays higher, the more so the nearer a
// stressed syllable before it or the phrase's end after it.
bool por_nucl_low_tone(rvm::Rule& r, const NuclLowUses& u) {
  const MarkProbe probe(r);
  int16_t l1 = 25, l2 = 25;
  if (u.type.get(r) == u.comma.get(r)) {
    l1 = 60;
    l2 = 55;
    const uint32_t before = token_left_of(r, u.word_start.get(r), u.word);
    const bool inside = before != 0 && !same_mark(r, u.word_start, u.phr_start);
    if (inside && (r.token_is(before, u.lhs) || r.token_is(before, u.lsh))) {
      l1 = 60;
      l2 = 60;
      const uint32_t nuclear = token_right_of(r, u.syll_start.get(r), u.syllable);
      if (nuclear != 0 && r.field(nuclear, u.syll_value) == 1) {
        // The syllables before the nuclear one, nearest first (a-c), then
        // the phrase's end after it (d-f).
        const int16_t before_levels[3][2] = {{90, 85}, {80, 75}, {70, 65}};
        const int16_t after_levels[3] = {85, 75, 65};
        bool found = false;
        uint32_t x = u.syll_start.get(r);
        for (int i = 0; i < 3 && !found; ++i) {
          const uint32_t s = token_left_of(r, x, u.syllable);
          if (s == 0) break;
          if (r.field(s, u.syll_value) == 1) {
            l1 = before_levels[i][0];
            l2 = before_levels[i][1];
            found = true;
          }
          x = rvm::tok_left(s);
        }
        x = rvm::tok_right(nuclear);
        for (int i = 0; i < 3 && !found; ++i) {
          if (same_mark(r, probe(x), u.phr_end)) {
            l2 = after_levels[i];
            found = true;
            break;
          }
          const uint32_t s = token_right_of(r, x, u.syllable);
          if (s == 0) break;
          x = rvm::tok_right(s);
        }
      }
    }
  }
  if (has_onset(r, u)) target(r, u, u.t1, low_onset_time(r, u), l1);
  target(r, u, u.nuc_start, 15, l2);
  return true;
}

#define NUCL_LOW_STAR_HIGH_USES(X) X(Rule, low, "por_nucl_low_tone")
RVM_USES(NuclLowStarHighUses, NUCL_LOW_STAR_HIGH_USES);

// por_nucl_low_star_high_tone(): L*+H is realised as the nuclear L.
bool por_nucl_low_star_high_tone(rvm::Rule& r, const NuclLowStarHighUses& u) {
  r.call(u.low);
  return true;
}

RVM_USES(NuclHighStarLowUses, NUCL_COMMON_USES);

// por_nucl_high_star_low_tone(): H*+L, from low before the vowel to high
// in it.
bool por_nucl_high_star_low_tone(rvm::Rule& r, const NuclHighStarLowUses& u) {
  if (has_onset(r, u)) target(r, u, u.t1, low_onset_time(r, u), 25);
  target(r, u, u.nuc_start, 75, 100);
  return true;
}

RVM_USES(NuclHighLowStarUses, NUCL_COMMON_USES);

// por_nucl_high_low_star_tone(): H+L*, a fall from the onset into the
// vowel, not as deep inside the phrase, steeper on an emphasised word.
bool por_nucl_high_low_star_tone(rvm::Rule& r, const NuclHighLowStarUses& u) {
  int16_t l1 = 120, l2 = same_mark(r, u.word_end, u.phr_end) ? 30 : 70;
  const int16_t t2 = same_mark(r, u.syll_end, u.phr_end) ? 40 : 90;
  if (u.word_level.get(r) >= 3) {
    const bool last = u.last_word.get(r) == u.yes.get(r);
    l1 = last ? 200 : 240;
    l2 = last ? 20 : 10;
  }
  target(r, u, u.t1, onset_time(r, u), l1);
  target(r, u, u.nuc_start, t2, l2);
  return true;
}

#define NUCL_LHS_USES(X)                                                                                 \
  NUCL_COMMON_USES(X) X(Field, syll_value, "syllable.name") X(Field, level, "word.stress_level")          \
  X(Value, con, "phone.class=con") X(Streams, word_edge, "speech.word_edge")                             \
  X(Short, type, "phrase_type") X(Short, exclamation, "ptype_exclamation")                               \
  X(Short, final_syll, "phrase_final_syll") X(Short, final, "c_phrase_final")
RVM_USES(NuclLhsUses, NUCL_LHS_USES);

// por_nucl_low_high_star_tone(): L+H*, a low at the end of the onset
// rising to a high late in the vowel; the low moves to a pretonic vowel
// of the same word (or of a word without stress) after a consonant.
bool por_nucl_low_high_star_tone(rvm::Rule& r, const NuclLhsUses& u) {
  const MarkProbe probe(r);
  int16_t time1 = 100, level1 = 30, time2 = 100, level2 = 160;
  // 1-3. by where the accent stands in its phrase
  if (same_mark(r, u.t1, u.phr_start) && same_mark(r, u.t1, u.nuc_start)) {
    time1 = 10;
    time2 = one_token_to(r, probe, u.nuc_start.get(r), u.phone, u.phr_end) ? 80 : 98;
  } else if (u.final_syll.get(r) == u.final.get(r)) {
    time2 = 35;
    level2 = 130;
  } else if (one_token_to(r, probe, u.syll_end.get(r), u.syllable, u.phr_end)) {
    time2 = 70;
  }
  // 4. a stress clash at the word's start
  const uint32_t ws = u.word_start.get(r);
  const uint32_t syll_before = token_left_of(r, ws, u.syllable);
  const uint32_t word_before = token_left_of(r, ws, u.word);
  const bool clash = same_mark(r, u.t1, u.word_start) && same_mark(r, u.nuc_start, u.word_start) &&
                     syll_before != 0 && r.field(syll_before, u.syll_value) == 1 && word_before != 0 &&
                     r.field(word_before, u.level) > 0;
  if (clash) {
    level1 = 50;
    level2 = 120;
  } else {
    // 5. the low on the nearest vowel before t1
    uint32_t vowel = 0;
    for (uint32_t x = u.t1.get(r), guard = 0; x != 0 && guard < 256; ++guard) {
      const uint32_t p = token_left_of(r, x, u.phone);
      if (p == 0) break;
      if (r.token_is(p, u.vow)) {
        vowel = p;
        break;
      }
      x = rvm::tok_left(p);
    }
    if (vowel != 0) {
      const uint32_t start = rvm::tok_left(vowel);
      const uint32_t word = token_right_of(r, r.context(start, u.word, rvm::Dir::left), u.word);
      const bool own_word = word != 0 && same_mark(r, probe(rvm::tok_left(word)), u.word_start);
      const bool qualifies = word != 0 && (own_word || r.field(word, u.level) < 1);
      const rvm::PtrVar at = probe(start);
      const uint32_t before = token_left_of(r, start, u.phone);
      if (qualifies && !r.synced(at, u.word_edge) && before != 0 && r.token_is(before, u.con)) {
        set_mark(r, u.t1, start);
        time1 = 50;
      }
    }
  }
  // 6. a raised accent
  const uint32_t w = token_right_of(r, ws, u.word);
  if ((w != 0 && r.field(w, u.level) > 3) || u.type.get(r) == u.exclamation.get(r)) {
    level1 = static_cast<int16_t>(level1 + 20);
    level2 = static_cast<int16_t>(level2 + 40);
  }
  target(r, u, u.t1, time1, level1);
  target(r, u, u.nuc_start, time2, level2);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(por_nucl_high_tone, 16);
RVM_SHARED_LOCALS(por_nucl_low_tone, 16);
RVM_SHARED_LOCALS(por_nucl_low_star_high_tone, 16);
RVM_SHARED_LOCALS(por_nucl_high_star_low_tone, 16);
RVM_SHARED_LOCALS(por_nucl_high_low_star_tone, 16);
RVM_SHARED_LOCALS(por_nucl_low_high_star_tone, 16);

}  // namespace ptbr::speech
