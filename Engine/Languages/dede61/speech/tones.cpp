// The German accents and their targets: where an accent's targets are
// anchored and which span a target's time divides; the prenuclear tones
// H*, L*, L*+H, H+L* and H*+L; the nuclear tones H*, L+H* and H+L*; and the
// accents of the words after the nucleus. Each tone starts from its row of
// values and moves its targets by the syllables and words around it and by
// the phrase's state.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/dede61/speech/speech_rules.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace dede61::speech {
namespace tones {
namespace {

using lang_common::intonation::field_at_scan;
using lang_common::intonation::same_boundary;
using lang_common::intonation::to_next_token;
using lang_common::intonation::ToneTargets;
using rvm::Real;
using rvm::Rule;

#define TONE_COLUMNS(C) C(value, t1) C(value, l1) C(value, t2) C(value, l2) C(value, t3_time) C(value, t3_level)
#define TONE_ROWS(R) \
  R(high, "H*") R(low, "L*") R(low_star_high, "L*+H") R(high_low_star, "H+L*") R(high_star_low, "H*+L")
RVM_TABLE(AccentTones, TONE_COLUMNS, TONE_ROWS);
#define CASE_COLUMNS(C) C(value, time) C(value, level)
#define CASE_ROWS(R)                                                                                         \
  R(on_vowel, "after_accent_on_vowel") R(off_vowel, "after_accent") R(h_after_h, "H_after_H")                \
  R(h_phrase_start, "H_phrase_start") R(h_strong, "H_strong_word") R(l_after_l, "L_after_L")                 \
  R(l_phrase_start, "L_phrase_start") R(hl_phrase_start, "HL_phrase_start")                                  \
  R(hl_first_exclamation, "HL_first_exclamation") R(hl_first_statement, "HL_first_statement")
RVM_TABLE(AccentCases, CASE_COLUMNS, CASE_ROWS);
#define NUCLEAR_COLUMNS(C) C(value, t1) C(value, l1) C(value, t2) C(value, l2)
#define NUCLEAR_ROWS(R) R(high, "H*") R(low_high_star, "L+H*") R(high_low_star, "H+L*")
RVM_TABLE(NuclearTones, NUCLEAR_COLUMNS, NUCLEAR_ROWS);
#define NUCLEAR_T2_COLUMNS(C)                                                                                \
  C(value, initial_final) C(value, initial) C(value, final_holds) C(value, final_fails) C(value, above_3)     \
  C(value, at_3) C(value, below_3)
RVM_TABLE(NuclearT2, NUCLEAR_T2_COLUMNS, NUCLEAR_ROWS);
#define LEVEL_COLUMNS(C) C(value, level)
#define LEVEL_ROWS(R)                                                                                         \
  R(h_from_vowel_start, "H_from_vowel_start") R(h_late_break, "H_late_break") R(h_stress_3, "H_stress_3_step") \
  R(hls_one_place, "HLs_on_one_place") R(lhs_one_place, "LHs_on_one_place")                                  \
  R(lhs_after_first, "LHs_after_first_stress") R(lhs_initial, "LHs_phrase_initial")                         \
  R(lhs_final_stress_3, "LHs_final_stress_3") R(lhs_stress_3, "LHs_stress_3")
RVM_TABLE(NuclearLevels, LEVEL_COLUMNS, LEVEL_ROWS);
#define POSTNUCLEAR_COLUMNS(C) C(value, t1) C(value, t2) C(value, long_range) C(value, long_rise)
#define POSTNUCLEAR_ROWS(R) R(high, "H")
RVM_TABLE(PostnuclearTone, POSTNUCLEAR_COLUMNS, POSTNUCLEAR_ROWS);

// What every tone reads: the chart, its targets and the word and phrase
// around the accent.
#define TONE_CHART_USES(X)                                                                                    \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")                          \
  X(Stream, phrase, "inton_phr") X(Field, syll_value, "syllable.name") X(Field, word_level, "word.stress_level") \
  X(Field, accent, "word.acc_valu") X(Value, vowel, "phone.class=vow") X(Ptr, t1, "t1_target_ptr")           \
  X(Ptr, t2, "t2_target_ptr") X(Ptr, t3, "t3_target_ptr") X(Ptr, nuc_start, "nuc_start_ptr")                 \
  X(Ptr, syll_start, "syll_start_ptr") X(Ptr, syll_end, "syll_end_ptr")                                      \
  X(Ptr, word_start, "prosody_word_start") X(Ptr, word_end, "prosody_word_end")                              \
  X(Ptr, phrase_start, "phrase_start_ptr") X(Ptr, phrase_end, "phrase_end_ptr")                              \
  X(Ptr, phrase_ref, "phrase_ref_ptr") X(Short, state, "inton_state") X(Short, word_state, "word_inton_state") \
  X(Short, base, "postnucl_base_level") X(Short, range, "postnucl_level_range")                              \
  X(Short, level, "word_stress_level") X(Short, accent_level, "accent_stress_level")                         \
  X(Short, mode, "phrase_mode") X(Short, first_accent, "phrase_first_accent_flag")                           \
  X(Short, t3_time, "t3_target_time") X(Short, t3_level, "t3_target_level") X(Rule, insert, "insert_f0")

#define TONE_ACCENT_USES(X)                                                                                  \
  TONE_CHART_USES(X) X(Table<AccentTones>, tones, "german_accent_tones")                                    \
  X(Table<AccentCases>, cases, "german_accent_cases") X(Value, acc_h, "word.acc_valu=h")                    \
  X(Value, acc_l, "word.acc_valu=l") X(Short, language, "current_language") X(Short, german, "german_language") \
  X(Rule, shift, "shift_tone")
RVM_USES(AccentUses, TONE_ACCENT_USES);

#define TONE_NUCLEAR_USES(X)                                                                                 \
  TONE_CHART_USES(X) X(Table<NuclearTones>, tones, "german_nuclear_tones")                                  \
  X(Table<NuclearT2>, t2_times, "german_nuclear_t2") X(Table<NuclearLevels>, levels, "german_nuclear_levels") \
  X(Value, no_tone, "inton_phr.nuc_tone=none") X(Short, initial, "phrase_initial_word")                     \
  X(Short, final, "phrase_final_word") X(Short, word_final, "word_final_syll")                              \
  X(Short, bk, "phrase_bk_index") X(Rule, t1pos, "nucl_acc_t1pos")                                          \
  X(Rule, continuation, "starTone_continuation_phr")
RVM_USES(NuclearUses, TONE_NUCLEAR_USES);

#define TONE_POSITIONS_USES(X)                                                                               \
  TONE_CHART_USES(X) X(Value, after_h, "phone.after=h") X(Value, glide, "phone.manner_of_artic=glid")       \
  X(Value, nasal, "phone.manner_of_artic=nas") X(Value, consonant, "phone.class=con")                       \
  X(Text, pause, "speech.L7") X(Field, phone_name, "phone.name") X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Ptr, nuc_word, "nucl_word_ptr")                                                                          \
  X(Short, final_syll, "phrase_final_syll") X(Short, nucl_accent, "nucl_accent")                            \
  X(Short, language, "current_language") X(Short, german, "german_language")
RVM_USES(PositionsUses, TONE_POSITIONS_USES);

#define TONE_POSTNUCLEAR_USES(X)                                                                             \
  TONE_CHART_USES(X) X(Table<PostnuclearTone>, tones, "german_postnuclear_tone")                            \
  X(Short, nucl_accent, "nucl_accent") X(Short, word_count, "phrase_word_count")                            \
  X(Short, final, "phrase_final_word") X(Ptr, nucl_syll_end, "nucl_syll_end") X(Rule, t1pos, "nucl_acc_t1pos") \
  X(Rule, positions, "eng_position_t_ptrs") X(Rule, skip, "skip_weak_postnuclear")                          \
  X(Rule, high, "postnucl_high_tone")
RVM_USES(PostnuclearUses, TONE_POSTNUCLEAR_USES);

#define TONE_SKIP_USES(X)                                                                                    \
  X(Stream, word, "word") X(Stream, phrase, "inton_phr") X(Field, level, "word.stress_level")               \
  X(Value, statement, "inton_phr.type=.") X(Value, verb, "word.category=verb")                              \
  X(Value, acc_undefined, "word.acc_valu=undefined") X(Value, annot_none, "word.annot=none")                \
  X(Ptr, word_start, "prosody_word_start") X(Ptr, word_end, "prosody_word_end")
RVM_USES(SkipUses, TONE_SKIP_USES);

// The reads of the chart every tone makes, for the rule's view.
template <class U>
struct Around {
  Rule& r;
  const U& u;
  // The value of the syllable before the current one; -1 for none.
  int32_t syllable_before() {
    if (!(r.scan(u.syll_start, u.syllable, rvm::leftwards) && to_next_token(r, u.syllable))) return -1;
    return field_at_scan(r, u.syll_value);
  }
  // A field of the word that ends where the current word begins.
  int32_t word_before(const rvm::use::Field& f) {
    if (!(r.scan(u.word_start, u.word, rvm::leftwards) && to_next_token(r, u.word))) return rvm::kUndefinedInt;
    return field_at_scan(r, f);
  }
  // A field of the word after the current one.
  int32_t word_after(const rvm::use::Field& f) {
    if (!(r.scan(u.word_end, u.word, rvm::rightwards) && to_next_token(r, u.word))) return rvm::kUndefinedInt;
    return field_at_scan(r, f);
  }
  // A vowel begins right at the first target, with no empty span between.
  bool vowel_at_t1() {
    const uint32_t t1 = u.t1.get(r);
    return t1 != 0 && rvm::is_token(r.step(t1, u.phone)) && r.scan(u.t1, u.phone, rvm::rightwards) &&
           r.token_next(u.phone) && r.is(u.vowel);
  }
  bool same(const rvm::use::Ptr& a, const rvm::use::Ptr& b) { return a.get(r) != 0 && b.get(r) != 0 && r.same(a, b); }
  // Test A of the accents: a primary stress just before the accent's
  // syllable, in a word that carries an accent.
  bool after_accent() {
    const int32_t before = word_before(u.word_level);
    return syllable_before() == 1 && before != rvm::kUndefinedInt && before > u.accent_level.get(r);
  }
};
template <class U>
Around(Rule&, const U&) -> Around<U>;

// A level in the postnuclear range: base + range x level / 100, as the
// program's conversion makes an int of it.
template <class U>
int16_t postnuclear(Rule& r, const U& u, Real level) {
  return static_cast<int16_t>((Real(u.base.get(r)) + Real(u.range.get(r)) * level / 100).to_int());
}
int16_t scaled(int16_t level, int32_t factor_raw) {
  return static_cast<int16_t>((Real(level) * Real::raw(factor_raw)).to_int());
}

// The start values of a prenuclear accent, with its pending third target.
template <class Row>
ToneTargets start(Rule& r, const AccentUses& u, const Row& row, bool third_time = true) {
  u.t3_level.set(r, row.t3_level);
  if (third_time) u.t3_time.set(r, row.t3_time);
  return ToneTargets(r, row);
}
void set_case(Rule& r, const ToneTargets& a, const AccentCases::Values& c) {
  if (c.time != 0) a.t1.set(r, c.time);
  if (c.level != 0) a.l1.set(r, c.level);
}
// Test A holds: the first target by whether a vowel begins at it, and the
// level the case gives after a word of the same accent (like).
bool first_target_after_accent(Rule& r, const AccentUses& u, const ToneTargets& a, const rvm::use::Value& like,
                               AccentCases::Row same_accent) {
  Around c{r, u};
  if (!c.after_accent()) return false;
  a.t1.set(r, (c.vowel_at_t1() ? u.cases[AccentCases::on_vowel] : u.cases[AccentCases::off_vowel]).time);
  if (c.word_before(u.accent) == like.value) a.l1.set(r, u.cases[same_accent].level);
  return true;
}
void draw(Rule& r, const AccentUses& u, const ToneTargets& a) {
  r.call(u.insert, u.t1, a.t1, a.l1);
  r.call(u.insert, u.t2, a.t2, a.l2);
}

// L* and L*+H: the first target by the accent before it or the phrase's
// reference start, both lowered after the nucleus.
bool low_star(Rule& r, const AccentUses& u, const AccentTones::Values& row) {
  Around c{r, u};
  const ToneTargets a = start(r, u, row);
  if (!first_target_after_accent(r, u, a, u.acc_l, AccentCases::l_after_l) && c.same(u.t1, u.phrase_ref))
    set_case(r, a, u.cases[AccentCases::l_phrase_start]);
  r.call(u.shift, a.t1);
  if (u.state.get(r) == 4) {
    a.l1.set(r, postnuclear(r, u, Real(a.l1.get())));
    a.l2.set(r, u.base.get(r));
  }
  draw(r, u, a);
  return true;
}

}  // namespace

bool eng_high_tone(Rule& r, const AccentUses& u) {
  const ToneTargets a = start(r, u, u.tones[AccentTones::high], u.language.get(r) == u.german.get(r));
  if (!first_target_after_accent(r, u, a, u.acc_h, AccentCases::h_after_h) && u.t1.get(r) != 0 &&
      r.on_stream(u.t1.get(r), u.phrase))
    set_case(r, a, u.cases[AccentCases::h_phrase_start]);
  r.call(u.shift, a.t1);
  if (u.state.get(r) == 4) {
    a.l2.set(r, postnuclear(r, u, Real(100)));
    if (u.level.get(r) > 2) a.l2.set(r, scaled(a.l2.get(), 12000));
  } else if (u.level.get(r) > 2) {
    a.l2.set(r, u.cases[AccentCases::h_strong].level);
  }
  draw(r, u, a);
  return true;
}

bool eng_low_tone(Rule& r, const AccentUses& u) { return low_star(r, u, u.tones[AccentTones::low]); }
bool eng_low_star_high_tone(Rule& r, const AccentUses& u) {
  return low_star(r, u, u.tones[AccentTones::low_star_high]);
}

bool eng_high_low_star_tone(Rule& r, const AccentUses& u) {
  const ToneTargets a = start(r, u, u.tones[AccentTones::high_low_star]);
  r.call(u.shift, a.t1);
  if (u.state.get(r) == 4) {
    a.l1.set(r, postnuclear(r, u, Real(100)));
    a.l2.set(r, u.base.get(r));
  }
  draw(r, u, a);
  return true;
}

// H*+L: the first accent of a phrase peaks higher (later and higher still
// in an exclamation, as it was in a question); after the nucleus both
// targets lie in the postnuclear range, the first at half of it.
bool eng_high_star_low_tone(Rule& r, const AccentUses& u) {
  Around c{r, u};
  const ToneTargets a = start(r, u, u.tones[AccentTones::high_star_low]);
  if (!first_target_after_accent(r, u, a, u.acc_h, AccentCases::h_after_h) && c.same(u.t1, u.phrase_ref))
    set_case(r, a, u.cases[AccentCases::hl_phrase_start]);
  r.call(u.shift, a.t1);
  if (u.state.get(r) == 4) a.l1.set(r, postnuclear(r, u, Real::raw(5000) * Real(a.l1.get())));
  r.call(u.insert, u.t1, a.t1, a.l1);
  if (u.first_accent.get(r) == 1) {
    if (u.mode.get(r) == 16) {
      a.l2.set(r, u.cases[AccentCases::hl_first_exclamation].level);
      a.t2.set(r, u.cases[AccentCases::hl_first_exclamation].time);
    } else if (u.mode.get(r) != 14) {
      a.l2.set(r, u.cases[AccentCases::hl_first_statement].level);
    }
    u.first_accent.set(r, 0);
  }
  if (u.state.get(r) == 4) a.l2.set(r, postnuclear(r, u, Real(a.l2.get())));
  r.call(u.insert, u.t2, a.t2, a.l2);
  return true;
}

namespace {

// The nuclear second target's time by the word's place in the phrase;
// `final_test` decides between the two values of a phrase-final word.
int16_t nuclear_t2(Rule& r, const NuclearUses& u, const NuclearT2::Values& row, bool final_test, int16_t given) {
  const bool initial = u.initial.get(r) == 1, final = u.final.get(r) == 1;
  if (initial && final && row.initial_final != 0) return row.initial_final;
  if (final) return final_test ? row.final_holds : row.final_fails;
  if (initial) return row.initial;
  const int16_t level = u.level.get(r);
  if (level > 3) return row.above_3;
  if (level == 3) return row.at_3;
  return row.below_3 != 0 ? row.below_3 : given;
}

// The test of H+L* and L+H* in a phrase-final word: the word's last
// syllable, after a strong break, with the third target not right after
// the nucleus's first phone.
bool final_fall_test(Rule& r, const NuclearUses& u) {
  if (u.word_final.get(r) != 1 || u.bk.get(r) < 2) return false;
  const uint32_t start = u.nuc_start.get(r), t3 = u.t3.get(r);
  if (start == 0) return true;
  uint32_t x = r.step(start, u.phone);
  while (rvm::is_mark(x)) x = r.step(x, u.phone);
  if (!rvm::is_token(x)) return true;
  return !same_boundary(r, rvm::tok_right(x), t3, u.phone);
}

}  // namespace

bool eng_nucl_high_tone(Rule& r, const NuclearUses& u) {
  Around c{r, u};
  const ToneTargets t(r, u.tones[NuclearTones::high]);
  r.call(u.t1pos, t.t1);
  if (c.same(u.t1, u.nuc_start)) t.l1.set(r, u.levels[NuclearLevels::h_from_vowel_start].level);
  r.call(u.insert, u.t1, t.t1, t.l1);
  t.t2.set(r, nuclear_t2(r, u, u.t2_times[NuclearT2::high], c.same(u.syll_end, u.phrase_end), t.t2.get()));
  if (u.bk.get(r) >= 3) t.l2.set(r, u.levels[NuclearLevels::h_late_break].level);
  if (u.level.get(r) == 3) t.l2.set(r, static_cast<int16_t>(t.l2.get() + u.levels[NuclearLevels::h_stress_3].level));
  r.call(u.continuation, t.t2, t.l2);
  if (u.first_accent.get(r) == 1) t.l2.set(r, scaled(t.l2.get(), 12000));
  // The phrase after this one, past an empty span, has no nuclear tone.
  const uint32_t end = u.phrase_end.get(r);
  const uint32_t further = end != 0 ? r.step(end, u.phrase) : 0;
  if (rvm::is_mark(further)) {
    const rvm::PtrVar next = r.ptr_local(further);
    if (r.scan(next, u.phrase, rvm::rightwards) && to_next_token(r, u.phrase) && r.is(u.no_tone))
      t.l2.set(r, scaled(t.l2.get(), 11000));
  }
  r.call(u.insert, u.t2, t.t2, t.l2);
  return true;
}

bool eng_nucl_high_low_star_tone(Rule& r, const NuclearUses& u) {
  Around c{r, u};
  const ToneTargets t(r, u.tones[NuclearTones::high_low_star]);
  r.call(u.t1pos, t.t1);
  if (c.same(u.t1, u.t2)) t.l1.set(r, u.levels[NuclearLevels::hls_one_place].level);
  r.call(u.insert, u.t1, t.t1, t.l1);
  t.t2.set(r, nuclear_t2(r, u, u.t2_times[NuclearT2::high_low_star], final_fall_test(r, u), t.t2.get()));
  r.call(u.insert, u.t2, t.t2, t.l2);
  return true;
}

bool eng_nucl_low_high_star_tone(Rule& r, const NuclearUses& u) {
  Around c{r, u};
  const ToneTargets t(r, u.tones[NuclearTones::low_high_star]);
  r.call(u.t1pos, t.t1);
  // The phrase's first primary stress lies just before this syllable (one
  // unstressed syllable may come between).
  auto after_first_stress = [&] {
    if (!(r.scan(u.syll_start, u.syllable, rvm::leftwards) && to_next_token(r, u.syllable))) return false;
    if (field_at_scan(r, u.syll_value) == 0 && !(r.over_token() && to_next_token(r, u.syllable))) return false;
    if (field_at_scan(r, u.syll_value) != 1 || !r.over_token()) return false;
    for (int guard = 0; guard < rvm::Rule::kScanSteps; ++guard) {
      if (u.phrase_start.get(r) != 0 && r.at(u.phrase_start)) return true;
      if (r.token_next(u.syllable)) {
        if (field_at_scan(r, u.syll_value) == 1 || !r.over_token()) return false;
      } else if (!r.over_mark()) {
        return false;
      }
    }
    return false;
  };
  if (c.same(u.t1, u.t2))
    t.l1.set(r, u.levels[NuclearLevels::lhs_one_place].level);
  else if (after_first_stress())
    t.l1.set(r, u.levels[NuclearLevels::lhs_after_first].level);
  else if (u.initial.get(r) == 1)
    t.l1.set(r, u.levels[NuclearLevels::lhs_initial].level);
  r.call(u.insert, u.t1, t.t1, t.l1);
  t.t2.set(r, nuclear_t2(r, u, u.t2_times[NuclearT2::low_high_star], final_fall_test(r, u), t.t2.get()));
  if (u.level.get(r) == 3)
    t.l2.set(r, u.levels[u.final.get(r) == 1 ? NuclearLevels::lhs_final_stress_3 : NuclearLevels::lhs_stress_3].level);
  r.call(u.insert, u.t2, t.t2, t.l2);
  return true;
}

// eng_position_t_ptrs(): the second target on the nucleus, the first on
// the onset before it, and the pending third after the nucleus when the
// accent is followed by something lower before the phrase's nucleus.
bool eng_position_t_ptrs(Rule& r, const PositionsUses& u) {
  Around c{r, u};
  const bool german = u.language.get(r) == u.german.get(r);
  const uint32_t nuc = u.nuc_start.get(r);
  u.t2.set(r, nuc);
  const uint32_t before_vowel = nuc != 0 ? r.step(nuc, u.phone, rvm::leftwards) : 0;
  const bool phone_stream = nuc != 0 && r.on_stream(nuc, u.phone);
  // The phone token that ends at the nucleus's start (over marks), or 0.
  auto phone_before = [&](uint32_t from) -> uint32_t {
    if (from == 0 || r.on_stream(from, u.phrase)) return 0;
    uint32_t x = r.step(from, u.phone, rvm::leftwards);
    while (rvm::is_mark(x)) {
      if (r.on_stream(x, u.phrase)) return 0;
      x = r.step(x, u.phone, rvm::leftwards);
    }
    return rvm::is_token(x) ? x : 0;
  };
  auto token_is = [&](uint32_t t, const rvm::use::Value& v) { return t != 0 && r.token_is(t, v); };
  if (phone_stream) {
    const uint32_t first = r.step(nuc, u.phone);
    const uint32_t glide = phone_before(nuc);
    if (rvm::is_token(first) && r.token_is(first, u.after_h) && rvm::is_mark(before_vowel)) {
      u.t1.set(r, before_vowel);
    } else if (german && u.word_state.get(r) == 2 && token_is(glide, u.glide) &&
               !r.on_stream(rvm::tok_left(glide), u.syllable) &&
               token_is(phone_before(rvm::tok_left(glide)), u.consonant)) {
      u.t1.set(r, rvm::tok_left(phone_before(rvm::tok_left(glide))));
    } else if (german) {
      const uint32_t p = phone_before(nuc);
      const rvm_stream_decl* d = rvm::stream_decl(u.phone);
      const bool pause = p != 0 && rvm::read_scalar(rvm::tok_data(p) + d->field_offsets[u.phone_name.field],
                                                    d->fields[u.phone_name.field].type) == u.pause.data()[0];
      u.t1.set(r, p == 0 || pause ? nuc : rvm::tok_left(p));
    }
  }
  if (u.state.get(r) == 2 || u.final_syll.get(r) == 1 || u.nucl_accent.get(r) == 0 ||
      u.level.get(r) <= u.accent_level.get(r))
    return true;
  // A question with a low nucleus and only unaccented words up to it.
  if (u.mode.get(r) == 14 && u.nucl_accent.get(r) == 3 && r.scan(u.word_end, u.word, rvm::rightwards)) {
    for (int guard = 0; guard < rvm::Rule::kScanSteps; ++guard) {
      if (u.nuc_word.get(r) != 0 && r.at(u.nuc_word)) return true;
      if (r.token_next(u.word)) {
        if (field_at_scan(r, u.word_level) > u.accent_level.get(r) || !r.over_token()) break;
      } else if (!r.over_mark()) {
        break;
      }
    }
  }
  const bool unstressed_next = r.scan(u.syll_end, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) &&
                               field_at_scan(r, u.syll_value) != 1;
  const int32_t next_word = c.word_after(u.word_level);
  if (!unstressed_next && !(next_word != rvm::kUndefinedInt && next_word <= u.accent_level.get(r))) return true;
  // After the nucleus, over a nasal inside the word, and over an empty span.
  uint32_t at = u.nuc_end.get(r);
  if (at != 0 && !r.on_stream(at, u.word)) {
    uint32_t n = r.step(at, u.phone);
    while (rvm::is_mark(n) && !r.on_stream(n, u.word)) n = r.step(n, u.phone);
    if (rvm::is_token(n) && r.token_is(n, u.nasal)) at = rvm::tok_right(n);
  }
  if (at != 0 && rvm::is_mark(r.step(at, u.phone))) at = r.step(at, u.phone);
  if (u.mode.get(r) == 16) {
    if (u.word_state.get(r) == 2) return true;
    // The syllable of `at` is the last before a nuclear word that starts
    // on a primary stress.
    const rvm::PtrVar from = r.ptr_local(at);
    if (at != 0 && u.nuc_word.get(r) != 0 && r.scan(from, u.syllable, rvm::rightwards) &&
        to_next_token(r, u.syllable) && r.over_token() && r.at(u.nuc_word) &&
        r.scan(u.nuc_word, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) &&
        field_at_scan(r, u.syll_value) == 1)
      return true;
  }
  u.t3.set(r, at);
  return true;
}

// eng_postnucl_f0(): whether a word after the nucleus takes an accent of
// its own; fails when it does not.
bool eng_postnucl_f0(Rule& r, const PostnuclearUses& u) {
  Around c{r, u};
  if (u.nucl_syll_end.get(r) != 0 && u.word_start.get(r) != 0 &&
      same_boundary(r, u.nucl_syll_end.get(r), u.word_start.get(r), u.syllable))
    return false;
  const int16_t level = u.level.get(r), accent = u.accent_level.get(r);
  if (u.nucl_accent.get(r) == 0) {
    // Two words, the first below the accent level, the second one
    // syllable closing the phrase.
    const int32_t before = c.word_before(u.word_level);
    const bool second_of_two = r.scan(u.word_start, u.word, rvm::leftwards) && to_next_token(r, u.word) &&
                               r.over_token() && r.at(u.phrase_start);
    const bool one_syllable_to_end = r.scan(u.word_start, u.syllable, rvm::rightwards) &&
                                     to_next_token(r, u.syllable) && r.over_token() && r.at(u.phrase_end);
    if (second_of_two && before != rvm::kUndefinedInt && before < accent && one_syllable_to_end) return false;
    if (level <= accent) return false;
  } else if (level <= accent) {
    if (level != 0) return false;
    // An unstressed word of two syllables or more after two syllables
    // without a primary stress.
    std::vector<int32_t> before;
    if (r.scan(u.word_start, u.syllable, rvm::leftwards))
      while (before.size() < 2 && to_next_token(r, u.syllable)) {
        before.push_back(field_at_scan(r, u.syll_value));
        if (!r.over_token()) break;
      }
    const rvm::PtrVar first_end = r.ptr_local();
    const bool two_syllables = r.scan(u.word_start, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) &&
                               r.over_token() && r.keep_scan(first_end) && !r.on_stream(first_end.get(), u.word) &&
                               to_next_token(r, u.syllable);
    if (!(before.size() == 2 && before[0] != 1 && before[1] != 1 && two_syllables)) return false;
  }
  r.call(u.positions);
  if (r.call(u.skip)) r.call(u.high);
  return true;
}

// postnucl_high_tone(): a postnuclear accent, lower at the phrase's end; a
// long phrase without a nucleus narrows its step.
bool postnucl_high_tone(Rule& r, const PostnuclearUses& u) {
  const auto& row = u.tones[PostnuclearTone::high];
  const rvm::ShortVar t1 = r.short_local(row.t1), t2 = r.short_local(row.t2);
  r.call(u.t1pos, t1);
  const bool long_phrase = u.nucl_accent.get(r) == 0 && u.word_count.get(r) > 5;
  rvm::ShortVar l1 = r.short_local(0), l2 = r.short_local(0);
  if (long_phrase) {
    u.range.set(r, row.long_range);
    l1.set(r, static_cast<int16_t>(u.base.get(r) + row.long_rise));
  } else {
    l1.set(r, postnuclear(r, u, Real(25)));
  }
  r.call(u.insert, u.t1, t1, l1);
  const int p = u.final.get(r) == 1 ? 50 : 100;
  l2.set(r, postnuclear(r, u, Real(long_phrase ? 2 * p : p)));
  r.call(u.insert, u.t2, t2, l2);
  return true;
}

// skip_weak_postnuclear(): succeeds when the postnuclear accent is placed;
// fails for a weak verb (no stress, no accent value, no annotation) in a
// statement. A missing pointer or token places the accent.
bool skip_weak_postnuclear(Rule& r, const SkipUses& u) {
  if (u.word_start.get(r) == 0 || u.word_end.get(r) == 0) return true;
  if (!(r.scan(u.word_end, u.phrase, rvm::leftwards) && to_next_token(r, u.phrase)) || !r.is(u.statement)) return true;
  if (!(r.scan(u.word_start, u.word, rvm::rightwards) && to_next_token(r, u.word))) return true;
  return !(r.is(u.verb) && field_at_scan(r, u.level) == 0 && r.is(u.acc_undefined) && r.is(u.annot_none));
}

}  // namespace tones

RVM_SHARED_AS(eng_high_tone, tones::eng_high_tone);
RVM_SHARED_AS(eng_low_tone, tones::eng_low_tone);
RVM_SHARED_AS(eng_low_star_high_tone, tones::eng_low_star_high_tone);
RVM_SHARED_AS(eng_high_low_star_tone, tones::eng_high_low_star_tone);
RVM_SHARED_AS(eng_high_star_low_tone, tones::eng_high_star_low_tone);
RVM_SHARED_AS(eng_nucl_high_tone, tones::eng_nucl_high_tone);
RVM_SHARED_AS(eng_nucl_high_low_star_tone, tones::eng_nucl_high_low_star_tone);
RVM_SHARED_AS(eng_nucl_low_high_star_tone, tones::eng_nucl_low_high_star_tone);
RVM_SHARED_AS(eng_position_t_ptrs, tones::eng_position_t_ptrs);
RVM_SHARED_AS(eng_postnucl_f0, tones::eng_postnucl_f0);
RVM_SHARED_AS(postnucl_high_tone, tones::postnucl_high_tone);
RVM_SHARED_AS(skip_weak_postnuclear, tones::skip_weak_postnuclear);

}  // namespace dede61::speech
