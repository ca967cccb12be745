// The prenuclear accents of a phrase: each stressed word's own tone, its
// first target moved by the words around it, and the first high accent of
// the phrase rising above the later ones, which step down.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"

namespace lang_common::intonation {

#define PRENUCL_F0_USES(X)                  \
  X(Short, level, "word_stress_level")      \
  X(Rule, positions, "eng_position_t_ptrs") \
  X(Rule, realize, "realize_prenucl_tone")
RVM_USES(PrenuclF0Uses, PRENUCL_F0_USES);

// eng_prenucl_f0(): a stressed word's prenuclear accent.
bool eng_prenucl_f0(rvm::Rule& r, const PrenuclF0Uses& u) {
  if (u.level.get(r) > 0) {
    r.call(u.positions);
    r.call(u.realize);
  }
  return true;
}
RVM_SHARED(eng_prenucl_f0);

#define REALIZE_PRENUCL_USES(X)                \
  X(Stream, word, "word")                      \
  X(Field, accent, "word.acc_valu")            \
  X(Value, acc_h, "word.acc_valu=h")           \
  X(Value, acc_l, "word.acc_valu=l")           \
  X(Value, acc_lhs, "word.acc_valu=lhs")       \
  X(Value, acc_lsh, "word.acc_valu=lsh")       \
  X(Value, acc_hls, "word.acc_valu=hls")       \
  X(Value, acc_hsl, "word.acc_valu=hsl")       \
  X(Ptr, word_start, "word_start_ptr")         \
  X(Rule, high, "high_tone")                   \
  X(Rule, low, "low_tone")                     \
  X(Rule, low_high_star, "low_high_star_tone") \
  X(Rule, low_star_high, "low_star_high_tone") \
  X(Rule, high_low_star, "high_low_star_tone") \
  X(Rule, high_star_low, "high_star_low_tone")
RVM_USES(RealizePrenuclUses, REALIZE_PRENUCL_USES);

// realize_prenucl_tone(): the tone rule the word's accent value names.
bool realize_prenucl_tone(rvm::Rule& r, const RealizePrenuclUses& u) {
  if (!(r.scan(u.word_start, u.word, rvm::rightwards) && to_next_token(r, u.word))) return true;
  const int32_t accent = field_at_scan(r, u.accent);
  const std::pair<const rvm::use::Value*, const rvm::use::Rule*> rules[] = {
      {&u.acc_h, &u.high},           {&u.acc_l, &u.low},             {&u.acc_lhs, &u.low_high_star},
      {&u.acc_lsh, &u.low_star_high}, {&u.acc_hls, &u.high_low_star}, {&u.acc_hsl, &u.high_star_low}};
  for (const auto& [value, rule] : rules)
    if (accent == value->value) {
      r.call(*rule);
      break;
    }
  return true;
}
RVM_SHARED(realize_prenucl_tone);

#define AFTER_COMMA_USES(X)           \
  X(Stream, phrase, "inton_phr")      \
  X(Value, comma, "inton_phr.type=,") \
  X(Ptr, phrase_start, "phrase_start_ptr")
RVM_USES(AfterCommaUses, AFTER_COMMA_USES);

// after_comma_phrase(): the phrase before this one is a comma phrase.
bool after_comma_phrase(rvm::Rule& r, const AfterCommaUses& u) {
  return r.scan(u.phrase_start, u.phrase, rvm::leftwards) && to_next_token(r, u.phrase) && r.is(u.comma);
}
RVM_SHARED(after_comma_phrase);

// The default targets of the prenuclear tone rules, with the trailing
// target's time and level: each rule reads the row of its own tone (H*
// also L*'s trailing time, which it takes outside English).
#define PRENUCLEAR_TONE_COLUMNS(C) \
  C(value, t1) C(value, l1) C(value, t2) C(value, l2) C(value, t3_time) C(value, t3_level)
#define PRENUCLEAR_HIGH_ROWS(R) R(tone, "H*") R(low_star, "L*")
#define PRENUCLEAR_LOW_ROW(R) R(tone, "L*")
#define PRENUCLEAR_LOW_STAR_HIGH_ROW(R) R(tone, "L*+H")
#define PRENUCLEAR_HIGH_STAR_LOW_ROW(R) R(tone, "H*+L")
#define PRENUCLEAR_HIGH_LOW_STAR_ROW(R) R(tone, "H+L*")
#define PRENUCLEAR_LOW_HIGH_STAR_ROW(R) R(tone, "L+H*")
RVM_TABLE(PrenuclearHigh, PRENUCLEAR_TONE_COLUMNS, PRENUCLEAR_HIGH_ROWS);
RVM_TABLE(PrenuclearLow, PRENUCLEAR_TONE_COLUMNS, PRENUCLEAR_LOW_ROW);
RVM_TABLE(PrenuclearLowStarHigh, PRENUCLEAR_TONE_COLUMNS, PRENUCLEAR_LOW_STAR_HIGH_ROW);
RVM_TABLE(PrenuclearHighStarLow, PRENUCLEAR_TONE_COLUMNS, PRENUCLEAR_HIGH_STAR_LOW_ROW);
RVM_TABLE(PrenuclearHighLowStar, PRENUCLEAR_TONE_COLUMNS, PRENUCLEAR_HIGH_LOW_STAR_ROW);
RVM_TABLE(PrenuclearLowHighStar, PRENUCLEAR_TONE_COLUMNS, PRENUCLEAR_LOW_HIGH_STAR_ROW);
// A later H*'s second target by the syllables left in its word and the
// next word's stress, in the order the rule computes the row.
#define LATER_HIGH_COLUMNS(C) C(value, t2)
#define LATER_HIGH_ROWS(R)                                            \
  R(last_no_word_after, "last_no_word_after")                         \
  R(last_stressed_word_after, "last_stressed_word_after")             \
  R(last_unstressed_word_after, "last_unstressed_word_after")         \
  R(one_left_no_word_after, "one_left_no_word_after")                 \
  R(one_left_stressed_word_after, "one_left_stressed_word_after")     \
  R(one_left_unstressed_word_after, "one_left_unstressed_word_after") \
  R(two_left, "two_left")                                             \
  R(three_or_more_left, "three_or_more_left")
RVM_TABLE(LaterHighT2, LATER_HIGH_COLUMNS, LATER_HIGH_ROWS);

// The rows every prenuclear tone rule lists for its accent's targets
// (Accent, draw): the trailing target it sets and the two it draws.
#define PRENUCL_ACCENT_USES(X)          \
  X(Ptr, t1, "t1_target_ptr")           \
  X(Ptr, t2, "t2_target_ptr")           \
  X(Short, t3_time, "t3_target_time")   \
  X(Short, t3_level, "t3_target_level") \
  X(Rule, insert, "insert_f0")

// What the rules that place the first target by the accent before it read
// of the syllables and words before it (syllables_before, word_before,
// t1_on_vowel) and the shift they end with.
#define PRENUCL_BEFORE_USES(X)              \
  X(Stream, phone, "phone")                 \
  X(Stream, syllable, "syllable")           \
  X(Stream, word, "word")                   \
  X(Field, syll_value, "syllable.name")     \
  X(Field, word_level, "word.stress_level") \
  X(Field, accent, "word.acc_valu")         \
  X(Value, vowel, "phone.class=vow")        \
  X(Ptr, syll_start, "syll_start_ptr")      \
  X(Ptr, word_start, "word_start_ptr")      \
  X(Rule, shift, "shift_tone")

// What first_high_accent reads of the phrase.
#define PRENUCL_FIRST_HIGH_USES(X)              \
  X(Short, accent_state, "prenuc_accent_state") \
  X(Short, phrase_class, "phrase_class")        \
  X(Short, question, "pe_question")             \
  X(Short, exclamation, "pe_exclamation")

// low_first_target: the accent before (like_value: the accent after which L1
// takes the rule's low value) and the sentence's start.
#define PRENUCL_LOW_FIRST_TARGET_USES(X, like_value) \
  PRENUCL_BEFORE_USES(X)                             \
  X(Value, like, like_value)                         \
  X(Ptr, sent_start, "sent_start_ptr")

namespace {

// The targets of an accent as the rule's variables, from the row of the
// rule's own tone, with the trailing target's time and level.
struct Accent : ToneTargets {
  template <class U>
  Accent(rvm::Rule& r, const U& u) : ToneTargets(r, own_tone_row(u)) {
    u.t3_time.set(r, own_tone_row(u).t3_time);
    u.t3_level.set(r, own_tone_row(u).t3_level);
  }
};

// A field of the word before the current one (steps back: 0 that word,
// 1 the one before it); the undefined int when there is none.
template <class U>
int32_t word_before(rvm::Rule& r, const U& u, const rvm::use::Field& f, int steps = 0) {
  if (!(r.scan(u.word_start, u.word, rvm::leftwards) && to_next_token(r, u.word))) return rvm::kUndefinedInt;
  for (int i = 0; i < steps; ++i)
    if (!(r.over_token() && to_next_token(r, u.word))) return rvm::kUndefinedInt;
  return field_at_scan(r, f);
}

// The values of the syllable tokens before the current one, nearest first.
template <class U>
std::vector<int32_t> syllables_before(rvm::Rule& r, const U& u, int n) {
  std::vector<int32_t> v;
  if (!r.scan(u.syll_start, u.syllable, rvm::leftwards)) return v;
  while (static_cast<int>(v.size()) < n && to_next_token(r, u.syllable)) {
    v.push_back(field_at_scan(r, u.syll_value));
    if (!r.over_token()) break;
  }
  return v;
}

template <class U>
bool t1_on_vowel(rvm::Rule& r, const U& u) {
  return u.t1.get(r) != 0 && r.scan(u.t1, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.vowel);
}

template <class U>
void draw(rvm::Rule& r, const U& u, const Accent& a) {
  r.call(u.insert, u.t1, a.t1, a.l1);
  r.call(u.insert, u.t2, a.t2, a.l2);
}

// The first high accent of a phrase (H*+L, L+H*): higher, and later in an
// exclamation; it uses the phrase's state up.
template <class U>
void first_high_accent(rvm::Rule& r, const U& u, const Accent& a) {
  if (u.accent_state.get(r) != 1) return;
  const int16_t phrase_class = u.phrase_class.get(r);
  if (phrase_class == u.exclamation.get(r)) {
    a.l2.set(r, 150);
    a.t2.set(r, 90);
  } else if (phrase_class != u.question.get(r)) {
    a.l2.set(r, 130);
  }
  u.accent_state.set(r, 0);
}

// L*, L*+H and H*+L: the first target by the accent before; low_value and
// opening are L1 after the like accent and at the sentence's start.
template <class U>
void low_first_target(rvm::Rule& r, const U& u, const Accent& a, int16_t low_value, int16_t opening) {
  const std::vector<int32_t> before = syllables_before(r, u, 1);
  const int32_t level_before = word_before(r, u, u.word_level);
  if (level_before != rvm::kUndefinedInt && level_before > 0 && !before.empty() && before[0] == 1) {
    a.t1.set(r, t1_on_vowel(r, u) ? 99 : 50);
    if (word_before(r, u, u.accent) == u.like.value) a.l1.set(r, low_value);
  } else if (u.t1.get(r) != 0 && u.sent_start.get(r) != 0 && r.same(u.t1, u.sent_start)) {
    a.t1.set(r, 10);
    a.l1.set(r, opening);
  }
  r.call(u.shift, a.t1);
}

// L* and L*+H differ only in the level of the trailing target.
template <class U>
bool low_star(rvm::Rule& r, const U& u) {
  const Accent a(r, u);
  low_first_target(r, u, a, 25, 20);
  draw(r, u, a);
  return true;
}

}  // namespace

#define LOW_TONE_USES(X)                                \
  X(Table<PrenuclearLow>, defaults, "prenuclear_tones") \
  PRENUCL_ACCENT_USES(X)                                \
  PRENUCL_LOW_FIRST_TARGET_USES(X, "word.acc_valu=l")
RVM_USES(LowToneUses, LOW_TONE_USES);

bool eng_low_tone(rvm::Rule& r, const LowToneUses& u) { return low_star(r, u); }
RVM_SHARED_LOCALS(eng_low_tone, 6);

#define LOW_STAR_HIGH_TONE_USES(X)                              \
  X(Table<PrenuclearLowStarHigh>, defaults, "prenuclear_tones") \
  PRENUCL_ACCENT_USES(X)                                        \
  PRENUCL_LOW_FIRST_TARGET_USES(X, "word.acc_valu=l")
RVM_USES(LowStarHighToneUses, LOW_STAR_HIGH_TONE_USES);

bool eng_low_star_high_tone(rvm::Rule& r, const LowStarHighToneUses& u) { return low_star(r, u); }
RVM_SHARED_LOCALS(eng_low_star_high_tone, 6);

#define HIGH_STAR_LOW_TONE_USES(X)                              \
  X(Table<PrenuclearHighStarLow>, defaults, "prenuclear_tones") \
  PRENUCL_ACCENT_USES(X)                                        \
  PRENUCL_LOW_FIRST_TARGET_USES(X, "word.acc_valu=h")           \
  PRENUCL_FIRST_HIGH_USES(X)
RVM_USES(HighStarLowToneUses, HIGH_STAR_LOW_TONE_USES);

bool eng_high_star_low_tone(rvm::Rule& r, const HighStarLowToneUses& u) {
  const Accent a(r, u);
  low_first_target(r, u, a, 75, 80);
  first_high_accent(r, u, a);
  draw(r, u, a);
  return true;
}
RVM_SHARED_LOCALS(eng_high_star_low_tone, 6);

#define HIGH_LOW_STAR_TONE_USES(X)                              \
  X(Table<PrenuclearHighLowStar>, defaults, "prenuclear_tones") \
  PRENUCL_ACCENT_USES(X)                                        \
  X(Rule, shift, "shift_tone")
RVM_USES(HighLowStarToneUses, HIGH_LOW_STAR_TONE_USES);

bool eng_high_low_star_tone(rvm::Rule& r, const HighLowStarToneUses& u) {
  const Accent a(r, u);
  r.call(u.shift, a.t1);
  draw(r, u, a);
  return true;
}
RVM_SHARED_LOCALS(eng_high_low_star_tone, 6);

#define LOW_HIGH_STAR_TONE_USES(X)                              \
  X(Table<PrenuclearLowHighStar>, defaults, "prenuclear_tones") \
  PRENUCL_ACCENT_USES(X)                                        \
  PRENUCL_FIRST_HIGH_USES(X)
RVM_USES(LowHighStarToneUses, LOW_HIGH_STAR_TONE_USES);

bool eng_low_high_star_tone(rvm::Rule& r, const LowHighStarToneUses& u) {
  const Accent a(r, u);
  first_high_accent(r, u, a);
  draw(r, u, a);
  return true;
}
RVM_SHARED_LOCALS(eng_low_high_star_tone, 6);

#define HIGH_TONE_USES(X)                                \
  X(Table<PrenuclearHigh>, defaults, "prenuclear_tones") \
  X(Table<LaterHighT2>, later_high, "later_high_t2")     \
  PRENUCL_ACCENT_USES(X)                                 \
  PRENUCL_BEFORE_USES(X)                                 \
  PRENUCL_FIRST_HIGH_USES(X)                             \
  X(Stream, phrase, "inton_phr")                         \
  X(Field, brk, "word.brk_priority")                     \
  X(Value, acc_h, "word.acc_valu=h")                     \
  X(Value, conj, "word.category=conj")                   \
  X(Value, wh, "word.category=wh")                       \
  X(Value, verb, "word.category=verb")                   \
  X(Ptr, syll_end, "syll_end_ptr")                       \
  X(Ptr, word_end, "word_end_ptr")                       \
  X(Ptr, phrase_start, "phrase_start_ptr")               \
  X(Ptr, nuc_word, "nuc_word_ptr")                       \
  X(Short, comma_class, "pe_comma")                      \
  X(Short, level, "word_stress_level")                   \
  X(Short, accent_level, "accent_stress_level")          \
  X(Short, nsylls, "word_nsylls")                        \
  X(Short, in_word, "syll_num_in_word")                  \
  X(Short, language, "current_language")                 \
  X(Short, english, "lang_english")                      \
  X(Rule, after_comma, "after_comma_phrase")
RVM_USES(HighToneUses, HIGH_TONE_USES);

namespace {

// A field of the word after the current one; the undefined int when none.
int32_t word_after(rvm::Rule& r, const HighToneUses& u, const rvm::use::Field& f) {
  if (!(r.scan(u.word_end, u.word, rvm::rightwards) && to_next_token(r, u.word))) return rvm::kUndefinedInt;
  return field_at_scan(r, f);
}

// The current word's token, the scan standing before it.
bool at_word(rvm::Rule& r, const HighToneUses& u) {
  return r.scan(u.word_start, u.word, rvm::rightwards) && to_next_token(r, u.word);
}

}  // namespace

// eng_high_tone(): H*, the accent whose heights step down along a phrase.
bool eng_high_tone(rvm::Rule& r, const HighToneUses& u) {
  const bool english = u.language.get(r) == u.english.get(r);
  const Accent a(r, u);
  // The later trailing target is English's.
  if (!english) u.t3_time.set(r, u.defaults[PrenuclearHigh::low_star].t3_time);
  // 1. The first target by what comes before the accent.
  const std::vector<int32_t> before = syllables_before(r, u, 3);
  const int32_t level_before = word_before(r, u, u.word_level);
  const bool word_before_stressed = level_before != rvm::kUndefinedInt && level_before > 0;
  if (!before.empty() && before[0] == 1 && word_before_stressed) {
    const uint32_t t1 = u.t1.get(r);
    a.t1.set(r, t1_on_vowel(r, u) && !rvm::is_mark(r.step(t1, u.phone)) ? 99 : 50);
    if (word_before(r, u, u.accent) == u.acc_h.value) a.l1.set(r, 75);
  } else if (u.t1.get(r) != 0 && r.on_stream(u.t1.get(r), u.phrase)) {
    a.t1.set(r, 5);
    a.l1.set(r, 80);
  } else if (english && (level_before == 3 || (level_before != rvm::kUndefinedInt && level_before < 0 &&
                                               word_before(r, u, u.word_level, 1) == 3))) {
    if (before.size() >= 2 && before[0] == 0 && before[1] == 1)
      a.l1.set(r, 60);
    else if (before.size() >= 3 && before[0] == 0 && before[1] == 0 && before[2] == 1)
      a.l1.set(r, 55);
  }
  // 2.
  r.call(u.shift, a.t1);
  const int16_t state = u.accent_state.get(r);
  const int16_t phrase_class = u.phrase_class.get(r);
  if (english && state == 1) {
    // 3. The phrase's first H* rises higher, unless something after it or
    // about it keeps it.
    a.t2.set(r, 97);
    const bool verb = at_word(r, u) && r.is(u.verb);
    const bool conj_or_wh = at_word(r, u) && (r.is(u.conj) || r.is(u.wh));
    const bool nucleus_next =
        u.nuc_word.get(r) != 0 && r.scan(u.word_end, u.word, rvm::rightwards) && over_marks_to(r, u.word, u.nuc_word);
    if (phrase_class == u.exclamation.get(r)) {
      a.l2.set(r, 150);
      a.t2.set(r, 90);
    } else if (phrase_class == u.question.get(r) || conj_or_wh || nucleus_next) {
    } else if (r.call(u.after_comma)) {
      if (phrase_class != u.comma_class.get(r) && !verb) a.l2.set(r, 110);
    } else if (verb) {
      a.l2.set(r, 115);
    } else {
      // The first, second or third word of the phrase.
      const int words_before =
          r.scan(u.word_start, u.word, rvm::leftwards) ? tokens_until(r, u.word, u.phrase_start) : 0;
      if (words_before < 3) a.l2.set(r, 130);
    }
  } else if (english) {
    // 4. A later H*: the second target by what follows, and the heights
    // stepped down by the phrase's count.
    const int left = u.nsylls.get(r) - u.in_word.get(r);
    const int32_t next = word_after(r, u, u.word_level);
    const bool none = next == rvm::kUndefinedInt;
    const int row = left >= 3 ? 7 : left == 2 ? 6 : 3 * left + (none ? 0 : next > 0 ? 1 : 2);
    const int16_t t2 = u.later_high[static_cast<LaterHighT2::Row>(row)].t2;
    a.t2.set(r, t2);
    a.l2.set(r, static_cast<int16_t>(a.l2.get() + 6 * state));
    a.l1.set(r, static_cast<int16_t>(a.l1.get() + 3 * state));
    u.t3_level.set(r, static_cast<int16_t>(u.t3_level.get(r) + 3 * state));
  }
  // 5.
  int16_t next_state = static_cast<int16_t>(state - 1);
  if (next_state < -3) next_state = -2;
  u.accent_state.set(r, next_state);
  // 6. The break after the word.
  const int32_t brk = at_word(r, u) ? field_at_scan(r, u.brk) : 0;
  if (brk == 10)
    a.l2.set(r, static_cast<int16_t>(a.l2.get() + 20));
  else if (brk == 20)
    a.l2.set(r, static_cast<int16_t>(a.l2.get() + 25));
  else if (u.level.get(r) == 1)
    a.l2.set(r, 70);
  // 7. The trailing target.
  if (english) {
    const bool next_destressed = word_after(r, u, u.word_level) == 0;
    const bool next_default = r.scan(u.syll_end, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) &&
                              field_at_scan(r, u.syll_value) == 2;
    if (next_destressed || next_default) {
      u.t3_time.set(r, 97);
    } else if (brk == 20) {
      u.t3_time.set(r, 97);
      u.t3_level.set(r, 50);
    }
  }
  // 8.
  if (u.level.get(r) > u.accent_level.get(r))
    a.l2.set(r, static_cast<int16_t>((rvm::Real(a.l2.get()) * rvm::Real::raw(12000)).to_int()));
  draw(r, u, a);
  return true;
}
RVM_SHARED_LOCALS(eng_high_tone, 6);

}  // namespace lang_common::intonation
