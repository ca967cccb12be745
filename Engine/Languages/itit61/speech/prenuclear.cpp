// The prenuclear tones: a stressed word before the nucleus gets the tone
// its accent value names. A high tone places a pre-peak target and its
// peak, raised for the first high tone of a sentence-initial phrase and
// lowered after a stressed peak of the phrase, with a lower pre-peak
// where the syllable before is a stressed one (a stress clash); a low
// tone places two low targets. The rising accents of the Italian program
// are realised as its high tone, the falling prenuclear ones as its low
// tone.
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Languages/itit61/speech/tone_chart.h"

namespace itit61::speech {
namespace {

#define PRENUCL_USES(X) \
  X(Short, level, "word_stress_level") X(Rule, positions, "ital_position_t_ptrs") X(Rule, realize, "realize_prenucl_tone")
RVM_USES(PrenuclUses, PRENUCL_USES);

// ital_prenucl_f0(): unstressed and destressed words get no prenuclear
// tone.
bool ital_prenucl_f0(rvm::Rule& r, const PrenuclUses& u) {
  if (u.level.get(r) >= 1) {
    r.call(u.positions);
    r.call(u.realize);
  }
  return true;
}

#define CLASH_USES(X)                                                                        \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")         \
  X(Field, level, "word.stress_level") X(Ptr, syll_start, "syll_start_ptr")
RVM_USES(ClashUses, CLASH_USES);

// clash_tone_alert(flag): the syllable that ends where this one starts
// (at a phone boundary) carries the primary stress and its word is not a
// destressed one.
bool clash_tone_alert(rvm::Rule& r, const ClashUses& u, rvm::ShortVar flag) {
  const uint32_t at = u.syll_start.get(r);
  if (at == 0 || !r.on_stream(at, u.phone) || !r.on_stream(at, u.syllable)) return true;
  const uint32_t before = r.token_before(at, u.syllable);
  if (!rvm::is_token(before) || pvv::load<int16_t>(rvm::tok_data(before)) != 1) return true;
  const uint32_t word_start = r.context(rvm::tok_left(before), u.word, rvm::Dir::left);
  const uint32_t word = word_start == 0 ? 0 : r.next_token(word_start, u.word);
  if (rvm::is_token(word) && r.field(word, u.level) >= 0) flag.set(r, 1);
  return true;
}

#define HIGH_TONE_USES(X)                                                                              \
  X(Ptr, t1, "t1_ptr") X(Ptr, t2, "t2_ptr") X(Ptr, phr_start, "phr_start_ptr")                        \
  X(Ptr, sent_start, "sent_start_ptr") X(Short, level, "word_stress_level")                           \
  X(Short, final_word, "phr_final_word") X(Short, kind, "phr_type_code") X(Short, exclam, "PHR_EXCLAM") \
  X(Short, t3_time, "t3_time") X(Short, t3_level, "t3_level") X(Short, pending, "first_high_pending")  \
  X(Short, placed, "high_peak_placed") X(Rule, clash, "clash_tone_alert") X(Rule, insert, "insert_f0")
RVM_USES(HighToneUses, HIGH_TONE_USES);

// ital_high_tone(): the pre-peak target at t1, the peak at t2; the level
// the accent's third target takes is left for insert_target_t3.
bool ital_high_tone(rvm::Rule& r, const HighToneUses& u) {
  const rvm::ShortVar clash = r.short_local(0);
  r.call(u.clash, clash);
  const bool c = clash.get() == 1;
  u.t3_time.set(r, 99);
  const int16_t s = u.level.get(r);
  const bool final_word = u.final_word.get(r) == 1;
  const bool first = u.pending.get(r) == 1 && same_mark(r, u.phr_start, u.sent_start);
  int16_t peak = 120, pre = 0, t3 = 0;
  if (first) {
    peak = s > 2 ? 210 : s == 2 && !final_word ? 190 : 180;
    pre = c ? 80 : 70;
    t3 = c ? 70 : 60;
    if (s >= 2 && !(s == 2 && final_word)) u.placed.set(r, 1);
    u.pending.set(r, 0);
  } else if (s == 2 && !final_word) {
    peak = 160, pre = c ? 90 : 70, t3 = c ? 70 : 60;
    u.placed.set(r, 1);
  } else if (s > 2) {
    peak = 180, pre = c ? 1 : 90, t3 = c ? 80 : 70;
    u.placed.set(r, 1);
  } else if (u.placed.get(r) == 1) {
    peak = 70, pre = 40, t3 = 30;
  } else {
    peak = 120, pre = 70, t3 = 50;
  }
  u.t3_level.set(r, t3);
  if (u.kind.get(r) == u.exclam.get(r)) peak += 30;
  target(r, u, u.t1, 0, pre);
  target(r, u, u.t2, 99, peak);
  return true;
}

#define DELEGATE_USES(X, named) X(Rule, body, named)
#define HIGH_STAR_LOW_USES(X) DELEGATE_USES(X, "ital_high_tone")
#define LOW_STAR_HIGH_USES(X) DELEGATE_USES(X, "ital_low_tone")
RVM_USES(HighStarLowUses, HIGH_STAR_LOW_USES);
RVM_USES(LowStarHighUses, LOW_STAR_HIGH_USES);

template <class U>
bool run_delegate(rvm::Rule& r, const U& u) {
  r.call(u.body);
  return true;
}

#define LOW_TONE_USES(X)                                                                           \
  X(Ptr, t1, "t1_ptr") X(Ptr, t2, "t2_ptr") X(Short, t3_time, "t3_time") X(Short, t3_level, "t3_level") \
  X(Rule, insert, "insert_f0")
RVM_USES(LowToneUses, LOW_TONE_USES);

// ital_low_tone(): the two low targets of a prenuclear L; where its two
// marks coincide the second comes at the end of that syllable.
bool ital_low_tone(rvm::Rule& r, const LowToneUses& u) {
  u.t3_level.set(r, 50);
  u.t3_time.set(r, 97);
  target(r, u, u.t1, 0, 50);
  target(r, u, u.t2, same_mark(r, u.t1, u.t2) ? 97 : 0, 0);
  return true;
}

}  // namespace

RVM_SHARED(ital_prenucl_f0);
RVM_SHARED(clash_tone_alert);
RVM_SHARED_LOCALS(ital_high_tone, 5);
RVM_SHARED_AS(ital_high_star_low_tone, run_delegate<HighStarLowUses>);
RVM_SHARED_LOCALS(ital_low_tone, 4);
RVM_SHARED_AS(ital_low_star_high_tone, run_delegate<LowStarHighUses>);

}  // namespace itit61::speech
