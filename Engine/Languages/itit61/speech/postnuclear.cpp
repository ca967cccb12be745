// The nuclear L and H+L*, the first syllable after the nucleus, the
// post-nuclear high tones and the pending third target of an accent.
// Post-nuclear highs step up from the first post-nuclear level, by half
// the phrase's step (or a fixed 20 in a long phrase without a nucleus).
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Languages/itit61/speech/tone_chart.h"

namespace itit61::speech {
namespace {

// The syllable token that holds the mark; 0 when none.
inline uint32_t syllable_of(const rvm::Rule& r, int32_t syllable, uint32_t mark) {
  if (mark == 0) return 0;
  const uint32_t left = r.context(mark, syllable, rvm::Dir::left);
  if (left == 0) return 0;
  const uint32_t t = r.next_token(left, syllable);
  return rvm::is_token(t) ? t : 0;
}

#define NUCL_HLS_USES(X)                                                                                    \
  X(Stream, syllable, "syllable") X(Ptr, syll_start, "syll_start_ptr") X(Ptr, nuc_start, "nuc_start_ptr")  \
  X(Ptr, t1, "t1_ptr") X(Ptr, t2, "t2_ptr") X(Ptr, word_start, "word_start_ptr")                          \
  X(Short, initial, "phr_initial_word") X(Short, final_word, "phr_final_word")                            \
  X(Short, final_syll, "phr_final_syll") X(Short, level, "word_stress_level") X(Short, bk, "phr_bk_index") \
  X(Rule, insert, "insert_f0")
RVM_USES(NuclHlsUses, NUCL_HLS_USES);

// ital_nucl_high_low_star_tone(): H+L*, a high before the vowel and a low
// in it, the low higher before a strong break.
bool ital_nucl_high_low_star_tone(rvm::Rule& r, const NuclHlsUses& u) {
  int16_t time = u.final_syll.get(r) == 1 ? 35 : 25, level = 10;
  bool second = true;
  if (u.t1.get(r) != 0 && !same_mark(r, u.t1, u.word_start)) {
    target(r, u, u.t1, 90, 100);
    // The second high only where t2's syllable comes after t1's.
    const uint32_t a = syllable_of(r, u.syllable, u.t1.get(r)), b = syllable_of(r, u.syllable, u.t2.get(r));
    second = false;
    for (uint32_t x = a == 0 ? 0 : rvm::tok_right(a), guard = 0; x != 0 && guard < 256; ++guard) {
      const uint32_t t = r.next_token(x, u.syllable);
      if (!rvm::is_token(t)) break;
      if (t == b) {
        second = true;
        break;
      }
      x = rvm::tok_right(t);
    }
  }
  if (second) target(r, u, u.t2, 0, 120);
  if (u.initial.get(r) == 1)
    time = u.final_word.get(r) == 1 ? 35 : 60;
  else if (u.level.get(r) >= 4)
    time = 85;
  else if (u.level.get(r) == 3)
    time = 70;
  if (u.bk.get(r) >= 3) level = 60;
  // A syllable follows the current one.
  const uint32_t current = u.syll_start.get(r) == 0 ? 0 : r.token_after(u.syll_start.get(r), u.syllable);
  if (rvm::is_token(current) && rvm::is_token(r.next_token(rvm::tok_right(current), u.syllable))) time = 40;
  target(r, u, u.nuc_start, time, level);
  return true;
}

#define NUCL_LOW_USES(X)                                                                                    \
  X(Stream, phone, "phone") X(Value, con, "phone.class=con") X(Ptr, syll_start, "syll_start_ptr")         \
  X(Ptr, nuc_start, "nuc_start_ptr") X(Short, final_syll, "phr_final_syll") X(Rule, insert, "insert_f0")
RVM_USES(NuclLowUses, NUCL_LOW_USES);

// ital_nucl_low_tone(): the nuclear L, its low late in the vowel, or
// earlier before a consonant with more after it or at the phrase's end.
bool ital_nucl_low_tone(rvm::Rule& r, const NuclLowUses& u) {
  target(r, u, u.syll_start, 10, 40);
  int16_t time = 99;
  const uint32_t vowel = u.nuc_start.get(r) == 0 ? 0 : r.token_after(u.nuc_start.get(r), u.phone);
  const uint32_t next = rvm::is_token(vowel) ? r.next_token(rvm::tok_right(vowel), u.phone) : 0;
  if (rvm::is_token(next) && r.token_is(next, u.con) && rvm::is_token(r.next_token(rvm::tok_right(next), u.phone)))
    time = 90;
  else if (u.final_syll.get(r) == 1)
    time = 30;
  target(r, u, u.nuc_start, time, 25);
  return true;
}

#define FIRST_POSTNUCL_STEPS_USES(X)                                                                      \
  X(Short, phr_tone, "phr_tone_code") X(Short, tone_h, "TONE_H")                                           \
  X(Short, kind, "phr_type_code") X(Short, exclam, "PHR_EXCLAM") X(Short, final_word, "phr_final_word") \
  X(Short, postnuc_level, "postnuc_level") X(Rule, first_value, "set_first_postnuc_value")               \
  X(Rule, insert, "insert_f0")
#define FIRST_POSTNUCL_USES(X) FIRST_POSTNUCL_STEPS_USES(X) X(Ptr, mark, "nuc_end_ptr")
RVM_USES(FirstPostnuclUses, FIRST_POSTNUCL_USES);
// The Portuguese program's form: the same steps, the target at the start
// of the syllable's vowel.
#define PORTUGUESE_FIRST_POSTNUCL_USES(X) FIRST_POSTNUCL_STEPS_USES(X) X(Ptr, mark, "nuc_start_ptr")
RVM_USES(PortugueseFirstPostnuclUses, PORTUGUESE_FIRST_POSTNUCL_USES);

// ital_first_postnucl_accent(): the first syllable after the nucleus, at
// the level the phrase's first post-nuclear value gives.
template <class U>
bool first_postnucl_accent_steps(rvm::Rule& r, const U& u) {
  int16_t time = 50;
  if (u.phr_tone.get(r) == u.tone_h.get(r))
    time = 7;
  else if (u.kind.get(r) == u.exclam.get(r))
    time = u.final_word.get(r) == 1 ? 90 : 40;
  const rvm::ShortVar level = r.short_local(0);
  r.call(u.first_value, level);
  u.postnuc_level.set(r, level.get());
  r.call(u.insert, u.mark, r.short_local(time), level);
  return true;
}
bool ital_first_postnucl_accent(rvm::Rule& r, const FirstPostnuclUses& u) { return first_postnucl_accent_steps(r, u); }
bool por_first_postnucl_accent(rvm::Rule& r, const PortugueseFirstPostnuclUses& u) {
  return first_postnucl_accent_steps(r, u);
}

#define POSTNUCL_HIGH_USES(X)                                                                              \
  X(Ptr, nuc_start, "nuc_start_ptr") X(Ptr, t2, "t2_ptr") X(Ptr, phr_start, "phr_start_ptr")              \
  X(Ptr, phr_end, "phr_end_ptr") X(Short, nuc_acc, "nuc_tone_code") X(Short, none, "TONE_NONE")          \
  X(Short, postnuc_level, "postnuc_level") X(Short, step, "postnuc_step")                                \
  X(Rule, count, "num_words_in_range") X(Rule, insert, "insert_f0")
RVM_USES(PostnuclHighUses, POSTNUCL_HIGH_USES);

// ital_postnucl_high_tone(): a post-nuclear high, a step above the first
// post-nuclear level: a smaller one where its mark is the vowel.
bool ital_postnucl_high_tone(rvm::Rule& r, const PostnuclHighUses& u) {
  const bool nucleus = u.nuc_acc.get(r) != u.none.get(r);
  const rvm::ShortVar nwords = r.short_local(0);
  if (!nucleus) r.call(u.count, u.phr_start, u.phr_end, nwords);
  const int32_t pct = same_mark(r, u.nuc_start, u.t2) ? 40 : 70;
  // In the runtime's fixed point (x10000): pct x (step x 0.5) / 100, or
  // pct x 20 / 100; both exact at this scale.
  int32_t delta = 0;
  if (nucleus || nwords.get() < 6) {
    delta = pct * u.step.get(r) * 50;
  } else {
    u.step.set(r, int16_t{20});
    delta = pct * 2000;
  }
  // The sum made an integer: 0.0001 away from zero, then cut toward zero.
  int32_t sum = int32_t{u.postnuc_level.get(r)} * 10000 + delta;
  sum += sum < 0 ? -1 : 1;
  target(r, u, u.t2, 20, static_cast<int16_t>(sum / 10000));
  return true;
}

#define POSTNUCL_F0_USES(X)                                                                                  \
  X(Stream, word, "word") X(Stream, syllable, "syllable") X(Field, level, "word.stress_level")              \
  X(Ptr, word_start, "word_start_ptr") X(Ptr, phr_start, "phr_start_ptr") X(Ptr, phr_end, "phr_end_ptr")    \
  X(Ptr, nuc_syll, "nuc_syll") X(Short, nuc_acc, "nuc_tone_code") X(Short, none, "TONE_NONE")               \
  X(Short, word_level, "word_stress_level") X(Short, final_word, "phr_final_word")                         \
  X(Rule, first, "first_postnucl_accent") X(Rule, positions, "ital_position_t_ptrs")                       \
  X(Rule, high, "ital_postnucl_high_tone") X(Rule, phrase_tone, "ital_phrase_tone")
RVM_USES(PostnuclF0Uses, POSTNUCL_F0_USES);

// ital_postnucl_f0(): every syllable after the nucleus.
bool ital_postnucl_f0(rvm::Rule& r, const PostnuclF0Uses& u) {
  r.call(u.first);
  r.call(u.positions);
  const bool final_word = u.final_word.get(r) == 1;
  // The syllable just before the word is the nuclear one: it ends where
  // the nuclear step left the nuclear syllable's end.
  const uint32_t before = u.word_start.get(r) == 0 ? 0 : r.token_before(u.word_start.get(r), u.syllable);
  const rvm::PtrVar p = r.ptr_local(rvm::is_token(before) ? rvm::tok_right(before) : 0);
  if (!(p.get() != 0 && u.nuc_syll.get(r) != 0 && same_mark(r, p, u.nuc_syll))) {
    if (u.nuc_acc.get(r) != u.none.get(r)) {
      if (u.word_level.get(r) >= 1) r.call(u.high);
    } else {
      // (a) a destressed word opens the phrase and two words end it; (b)
      // one syllable from this word ends the phrase.
      auto reaches_end_after = [&](uint32_t from, int32_t stream, int count) {
        uint32_t x = from;
        for (int i = 0; i < count; ++i) {
          const uint32_t t = x == 0 ? 0 : r.next_token(x, stream);
          if (!rvm::is_token(t)) return false;
          x = rvm::tok_right(t);
        }
        const rvm::PtrVar end = r.ptr_local(x);
        return same_mark(r, end, u.phr_end);
      };
      const uint32_t first = u.phr_start.get(r) == 0 ? 0 : r.token_after(u.phr_start.get(r), u.word);
      const bool a = rvm::is_token(first) && r.field(first, u.level) < 0 &&
                     reaches_end_after(r.context(u.phr_start.get(r), u.word), u.word, 2);
      const bool b = u.word_start.get(r) != 0 && reaches_end_after(r.context(u.word_start.get(r), u.syllable), u.syllable, 1);
      if (!(a || b) && (final_word || u.word_level.get(r) >= 1)) r.call(u.high);
    }
  }
  if (final_word) r.call(u.phrase_tone);
  return true;
}

#define TARGET_T3_USES(X)                                                                                    \
  X(Stream, phone, "phone") X(Streams, sync, "speech.t3_sync") X(Ptr, t3, "t3_ptr")                         \
  X(Ptr, syll_start, "syll_start_ptr") X(Ptr, syll_end, "syll_end_ptr") X(Short, t3_time, "t3_time")       \
  X(Short, t3_level, "t3_level") X(Short, t3_done, "t3_done") X(Short, final_syll, "phr_final_syll")       \
  X(Short, pos, "inton_pos") X(Short, first_after, "INTON_POS_3") X(Short, later, "INTON_POS_4")           \
  X(Short, postnuc_level, "postnuc_level") X(Rule, in_syllable, "in_syllable") X(Rule, insert, "insert_f0")
RVM_USES(TargetT3Uses, TARGET_T3_USES);

// insert_target_t3(): the pending third target, in the syllable it lies
// in; one left behind is dropped, one ahead waits.
bool insert_target_t3(rvm::Rule& r, const TargetT3Uses& u) {
  auto clear = [&] {
    set_mark(r, u.t3, 0);
    u.t3_time.set(r, int16_t{0});
    u.t3_level.set(r, int16_t{0});
    return true;
  };
  if (u.t3.get(r) == 0) return clear();
  if (!r.call(u.in_syllable, u.t3, u.syll_start, u.syll_end)) {
    // Ahead of this syllable: it waits; behind it: dropped.
    const rvm::PtrVar probe = r.ptr_local();
    bool behind = false;
    for (uint32_t x = u.syll_start.get(r), guard = 0; x != 0 && guard < 4096; ++guard) {
      probe.set(r, x);
      if (r.same(probe, u.t3)) {
        behind = true;
        break;
      }
      const uint32_t t = r.next_token(x, u.phone, rvm::Dir::left);
      if (!rvm::is_token(t)) break;
      x = rvm::tok_left(t);
    }
    return behind ? clear() : true;
  }
  if (u.final_syll.get(r) == 1 || u.pos.get(r) == u.first_after.get(r)) return clear();
  if (!r.synced(u.t3, u.sync)) {
    const uint32_t t = r.token_after(u.t3.get(r), u.phone);
    if (rvm::is_token(t)) set_mark(r, u.t3, rvm::tok_right(t));
  }
  if (u.pos.get(r) == u.later.get(r)) u.t3_level.set(r, u.postnuc_level.get(r));
  r.call(u.insert, u.t3, u.t3_time, u.t3_level);
  u.t3_done.set(r, int16_t{1});
  return clear();
}

}  // namespace

RVM_SHARED_LOCALS(ital_nucl_high_low_star_tone, 6);
RVM_SHARED_LOCALS(ital_nucl_low_tone, 4);
RVM_SHARED_LOCALS(ital_first_postnucl_accent, 3);
RVM_SHARED_LOCALS(por_first_postnucl_accent, 3);
RVM_SHARED_LOCALS(ital_postnucl_high_tone, 4);
RVM_SHARED_LOCALS(ital_postnucl_f0, 6);
RVM_SHARED_LOCALS(insert_target_t3, 2);

}  // namespace itit61::speech
