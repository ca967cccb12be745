// Where a syllable's targets go: the first at the syllable's start, pulled
// back to the end of the sonorous phones before it or to the previous
// syllable's vowel; the second at the nucleus; the trailing one at the end
// of the next syllable, or of this one, or none; and the tests of the
// accented syllables around the current one. No scan steps over a token
// across an intonation-phrase boundary.
#include "Engine/Languages/frfr61/intonation/intonation.h"

namespace frfr61::intonation {
namespace {

using rvm::Dir;

#define POSITION_SCAN_USES(X)                          \
  X(Stream, phone, "phone")                            \
  X(Stream, syllable, "syllable")                      \
  X(Stream, word, "word")                              \
  X(Stream, phrase, "inton_phr")                       \
  X(Field, syll_value, "syllable.name")                \
  X(Field, level, "word.stress_level")                 \
  X(Value, vowel, "phone.class=vow")                   \
  X(Ptr, phrase_start, "phrase_start_ptr")

// Steps within the current intonation phrase: the token of a stream next
// to a position in a direction, none when the stream ends first or a
// boundary of the phrase lies in the way (a boundary at the position that
// opens the current phrase in the step's direction is no obstacle).
template <class U>
struct InPhrase {
  const rvm::Rule& r;
  const U& u;
  uint32_t phrase = 0;
  InPhrase(const rvm::Rule& rule, const U& uses) : r(rule), u(uses) {
    const uint32_t start = u.phrase_start.get(r);
    phrase = start == 0 ? 0 : r.token_after(start, u.phrase);
  }
  uint32_t next(uint32_t m, int32_t s, Dir d = Dir::right) const {
    if (m == 0) return 0;
    uint32_t x = r.context(m, s, d == Dir::right ? Dir::right : Dir::left);
    for (int n = 0; x != 0 && n < 4096; ++n) {
      if (r.on_stream(x, u.phrase) && r.next_token(x, u.phrase, d) != phrase) return 0;
      const uint32_t nx = r.step(x, s, d);
      if (nx == 0) return 0;
      if (rvm::is_token(nx)) return nx;
      x = nx;
    }
    return 0;
  }
  // The position after a token in the direction.
  static uint32_t past(uint32_t t, Dir d) { return d == Dir::right ? rvm::tok_right(t) : rvm::tok_left(t); }
  // The mark a scan stopped at: the last it reached before a boundary or
  // the stream's end.
  uint32_t stop(uint32_t m, int32_t s, Dir d) const {
    uint32_t x = r.context(m, s, d == Dir::right ? Dir::right : Dir::left);
    for (int n = 0; x != 0 && n < 4096; ++n) {
      if (r.on_stream(x, u.phrase) && r.next_token(x, u.phrase, d) != phrase) return x;
      const uint32_t nx = r.step(x, s, d);
      if (nx == 0 || rvm::is_token(nx)) return x;
      x = nx;
    }
    return x;
  }
  // The first phone from the position in the direction that passes, and
  // the position on its near side; the position the scan stopped at when
  // none does.
  template <class Test>
  uint32_t to_phone(uint32_t m, Dir d, Test&& passes) const {
    uint32_t x = m;
    rvm::Walk walk = r.walk();
    for (;; walk.step()) {
      const uint32_t t = next(x, u.phone, d);
      if (t == 0) return stop(x, u.phone, d);
      if (passes(t)) return d == Dir::right ? rvm::tok_left(t) : rvm::tok_right(t);
      x = past(t, d);
    }
  }
  int32_t value(uint32_t t) const { return r.field(t, u.syll_value); }
  int32_t level(uint32_t t) const { return r.field(t, u.level); }
};

#define MOVE_T1_USES(X)                             \
  POSITION_SCAN_USES(X)                             \
  X(Value, consonant, "phone.class=con")            \
  X(Value, glide, "phone.manner_of_artic=glid")     \
  X(Value, sonorant, "phone.sonority=son")          \
  X(Value, nasal, "phone.manner_of_artic=nas")      \
  X(Value, r_, "phone.name=r")                      \
  X(Short, dialect, "dialect_id")                   \
  X(Short, france, "dialect_standard")              \
  X(Ptr, t1, "t1_ptr")                              \
  X(Ptr, syll_start, "syll_loop_ptr")
RVM_USES(MoveT1Uses, MOVE_T1_USES);

// The first target moves back to the start of the previous syllable, and
// in French of France on to that syllable's vowel; in Canadian French on
// to its first vowel, sonorant, nasal or r.
bool move_t1_begin_prev_syllable(rvm::Rule& r, const MoveT1Uses& u) {
  const InPhrase<MoveT1Uses> in(r, u);
  const uint32_t start = u.syll_start.get(r);
  if (const uint32_t prev = in.next(start, u.syllable, Dir::left); prev != 0) u.t1.set(r, rvm::tok_left(prev));
  if (u.t1.get(r) == 0 || r.same(u.t1, u.syll_start)) return true;
  if (u.dialect.get(r) == u.france.get(r))
    u.t1.set(r, in.to_phone(u.t1.get(r), Dir::right, [&](uint32_t t) { return r.token_is(t, u.vowel); }));
  else
    u.t1.set(r, in.to_phone(u.t1.get(r), Dir::right, [&](uint32_t t) {
      return r.token_is_any(t, u.vowel, u.sonorant, u.nasal, u.r_);
    }));
  return true;
}

// In French of France the first target moves back to the end of the last
// sonorous phone before it.
bool move_t1_end_prev_syllable(rvm::Rule& r, const MoveT1Uses& u) {
  if (u.dialect.get(r) != u.france.get(r) || u.t1.get(r) == 0) return true;
  const InPhrase<MoveT1Uses> in(r, u);
  u.t1.set(r, in.to_phone(u.t1.get(r), Dir::left, [&](uint32_t t) {
    return r.token_is_any(t, u.vowel, u.sonorant, u.nasal, u.r_);
  }));
  return true;
}

}  // namespace

namespace canada_form {

// In Canadian French the first target moves back over the consonants and
// glides before it, to the end of the previous syllable's vowel (the
// stream's start when none is left).
bool move_t1_end_prev_syllable(rvm::Rule& r, const MoveT1Uses& u) {
  if (u.t1.get(r) == 0) return true;
  const InPhrase<MoveT1Uses> in(r, u);
  u.t1.set(r, in.to_phone(u.t1.get(r), Dir::left,
                          [&](uint32_t t) { return !r.token_is_any(t, u.consonant, u.glide); }));
  return true;
}

}  // namespace canada_form

namespace {

#define SET_T3_USES(X)                                 \
  POSITION_SCAN_USES(X)                                \
  X(Value, sonorant, "phone.sonority=son")             \
  X(Value, proclitic, "word.clitic=procl")             \
  X(Value, no_second, "word.second_acc=no_acci")       \
  X(Value, second_hi, "word.second_acc=hi")            \
  X(Short, dialect, "dialect_id")                      \
  X(Short, france, "dialect_standard")                 \
  X(Ptr, t3, "t3_ptr")                                 \
  X(Ptr, syll_end, "cur_syll_ptr")                     \
  X(Ptr, word_loop, "word_loop_ptr")                   \
  X(Ptr, word_end, "cur_word_ptr")                     \
  X(Ptr, last_syll, "word_last_syll_ptr")              \
  X(Ptr, phrase_done, "phrase_done_ptr")               \
  X(Short, syll_pos, "syll_inton_pos")                 \
  X(Short, complex, "word_complex_accent")             \
  X(Short, stress, "word_stress_level")                \
  X(Short, nsylls, "word_nsylls")                      \
  X(Short, end_match, "word_end_syll_match")           \
  X(Short, in_word, "syll_count_in_word")              \
  X(Short, foll, "foll_syll_accented")                 \
  X(Short, phrase_kind, "phrase_kind")                 \
  X(Short, final_run, "word_final_run")                \
  X(Short, nucl_kind, "nucl_accent_kind")              \
  X(Short, prominence, "word_accent_prom")             \
  X(Short, weak, "ap_strength_weak")                   \
  X(Rule, compound, "is_compound_word")                \
  X(Rule, minor_break, "is_minor_phrase_break")
RVM_USES(SetT3Uses, SET_T3_USES);

// The trailing target: at the end of the next syllable, unless the words
// after it take the fall (dropped) or it comes sooner (the end of this
// syllable); then on to the start of the next sonorous phone.
bool set_t3_pointer(rvm::Rule& r, const SetT3Uses& u) {
  if (u.syll_pos.get(r) >= kPosAt) return false;
  const InPhrase<SetT3Uses> in(r, u);
  if (const uint32_t next = in.next(u.syll_end.get(r), u.syllable); next != 0) u.t3.set(r, rvm::tok_right(next));
  if (u.t3.get(r) == 0) return false;
  enum class Place { keep, current, drop };
  const int rest = u.nsylls.get(r) - u.end_match.get(r) - u.in_word.get(r);
  const uint32_t next_word = in.next(u.word_end.get(r), u.word);
  const uint32_t after_last = in.next(u.last_syll.get(r), u.syllable);
  const bool france = u.dialect.get(r) == u.france.get(r);
  Place place = Place::keep;
  if (u.complex.get(r) == kYes) {
    if (r.call(u.compound, u.word_loop, u.word_end)) {
      place = Place::drop;
    } else if (u.stress.get(r) >= 1 || (after_last != 0 && in.value(after_last) == kSyllPatternA[0] &&
                                         next_word != 0 && in.level(next_word) >= 1)) {
      place = rest < 3 ? Place::drop : rest == 3 ? Place::current : Place::keep;
    } else if (u.nsylls.get(r) == 2 && u.in_word.get(r) == 1) {
      place = Place::current;
    }
  } else {
    const int16_t kind = u.phrase_kind.get(r);
    // The words after: proclitics, one unstressed word, proclitics, then a
    // stressed one.
    auto lowered_before_stress = [&] {
      bool low_seen = false;
      for (uint32_t w = next_word; w != 0; w = in.next(rvm::tok_right(w), u.word)) {
        const int32_t level = in.level(w);
        if (level >= 2) return low_seen;
        if (level < 0 && !low_seen) {
          low_seen = true;
          continue;
        }
        if (!r.token_is(w, u.proclitic)) return false;
      }
      return false;
    };
    const uint32_t after_next = next_word == 0 ? 0 : in.next(rvm::tok_right(next_word), u.word);
    if (u.foll.get(r) == kYes)
      place = Place::drop;
    else if (((kind == kPhrWh && france) || kind == kPhrAlt) && u.final_run.get(r) == kYes)
      place = Place::drop;
    else if (!france && u.nucl_kind.get(r) == kToneHls && u.final_run.get(r) == kYes && next_word != 0 &&
             ((in.level(next_word) < 1 && after_next != 0 && in.level(after_next) > 1) ||
              (in.level(next_word) < 0 && after_next != 0 && in.level(after_next) < 1 &&
               in.next(rvm::tok_right(after_next), u.word) != 0 &&
               in.level(in.next(rvm::tok_right(after_next), u.word)) > 1)))
      place = Place::drop;
    else if (next_word != 0 && in.level(next_word) >= 2)
      place = Place::drop;
    else if (u.nucl_kind.get(r) == kToneL && lowered_before_stress())
      place = Place::drop;
    else if (u.end_match.get(r) == kYes)
      place = Place::current;
    else if (r.call(u.minor_break))
      place = Place::current;
    else if (!france && u.prominence.get(r) != u.weak.get(r))
      place = Place::current;
    else if (next_word != 0 && in.level(next_word) < 1 && r.token_is(next_word, u.no_second) &&
             r.token_is(after_next, u.second_hi) && after_last != 0 && in.value(after_last) == kSyllPatternD[0] &&
             in.next(rvm::tok_right(after_last), u.syllable) == 0)
      place = Place::current;
  }
  if (place == Place::drop) u.t3.set(r, 0u);
  if (place == Place::current) u.t3.set(r, u.syll_end.get(r));
  // Before the text the phrase-level pass has finished, the target moves
  // on to the start of the next vowel or sonorant.
  const uint32_t t3 = u.t3.get(r);
  if (t3 == 0) return true;
  bool reached = false;
  if (const uint32_t done = u.phrase_done.get(r); done != 0) {
    rvm::Walk walk = r.walk();
    for (uint32_t x = r.context(done, u.syllable); x != 0; walk.step()) {
      if (x == t3 || r.only_marks_between(x, t3, u.syllable)) {
        reached = true;
        break;
      }
      const uint32_t nx = r.step(x, u.syllable);
      x = nx == 0 ? 0 : rvm::is_token(nx) ? rvm::tok_right(nx) : nx;
    }
  }
  if (!reached)
    u.t3.set(r, in.to_phone(t3, Dir::right,
                            [&](uint32_t t) { return r.token_is(t, u.vowel) || r.token_is(t, u.sonorant); }));
  return true;
}

#define ACCENT_TESTS_USES(X)                          \
  POSITION_SCAN_USES(X)                               \
  X(Value, consonant, "phone.class=con")              \
  X(Value, liaison, "phone.special=liaison")          \
  X(Text, schwa, "intonation.final_schwa")            \
  X(Ptr, syll_start, "syll_loop_ptr")                 \
  X(Ptr, syll_end, "cur_syll_ptr")                    \
  X(Ptr, word_loop, "word_loop_ptr")                  \
  X(Ptr, word_end, "cur_word_ptr")                    \
  X(Ptr, first_syll, "word_first_syll_ptr")           \
  X(Ptr, last_syll, "word_last_syll_ptr")             \
  X(Short, syll_stress, "syll_stress")                \
  X(Short, second, "word_second_accent")
RVM_USES(AccentTestsUses, ACCENT_TESTS_USES);

// The word next to a position in a direction, a word of a single
// consonant (an elided clitic) passed over.
template <class U>
uint32_t word_beside(const rvm::Rule& r, const U& u, const InPhrase<U>& in, uint32_t p, Dir d) {
  const uint32_t c = in.next(p, u.phone, d);
  if (c != 0 && r.token_is(c, u.consonant)) {
    const uint32_t beyond = InPhrase<U>::past(c, d);
    if (r.boundary_over_marks(beyond, u.phone, u.word, d)) p = r.context(beyond, u.word, Dir::left);
  }
  return in.next(p, u.word, d);
}

bool is_prev_syll_accented(rvm::Rule& r, const AccentTestsUses& u) {
  const InPhrase<AccentTestsUses> in(r, u);
  const uint32_t p = r.same(u.syll_start, u.first_syll) ? u.word_loop.get(r)
                                                        : r.context(u.syll_start.get(r), u.word, Dir::left);
  const uint32_t syll = in.next(u.syll_start.get(r), u.syllable, Dir::left);
  const uint32_t word = word_beside(r, u, in, p, Dir::left);
  return syll != 0 && in.value(syll) == kSyllPatternA[0] && word != 0 && in.level(word) >= 1;
}

bool is_foll_syll_accented(rvm::Rule& r, const AccentTestsUses& u) {
  const InPhrase<AccentTestsUses> in(r, u);
  const uint32_t p = r.same(u.syll_end, u.last_syll) ? u.word_end.get(r)
                                                     : r.context(u.syll_end.get(r), u.word, Dir::left);
  const uint32_t syll = in.next(u.syll_end.get(r), u.syllable);
  const uint32_t word = word_beside(r, u, in, p, Dir::right);
  return syll != 0 && in.value(syll) == kSyllPatternA[0] && word != 0 && in.level(word) >= 1;
}

// The syllable two back is accented: a stressed syllable before an
// unstressed one, within the word or at the end of the word before.
bool is_2prev_syll_accented(rvm::Rule& r, const AccentTestsUses& u) {
  const InPhrase<AccentTestsUses> in(r, u);
  const uint32_t prev_word = in.next(u.word_loop.get(r), u.word, Dir::left);
  const uint32_t prev2_word = prev_word == 0 ? 0 : in.next(rvm::tok_left(prev_word), u.word, Dir::left);
  if (!r.same(u.syll_start, u.first_syll)) {
    if (u.syll_stress.get(r) == 1 && u.second.get(r) == 1) return true;
    const bool leans = prev_word != 0 && (in.level(prev_word) == 1 ||
                                          (in.level(prev_word) < 0 && prev2_word != 0 && in.level(prev2_word) == 1));
    if (!leans) return false;
    rvm::Walk walk = r.walk();
    for (uint32_t q = u.syll_start.get(r); q != 0; walk.step()) {
      const uint32_t left1 = in.next(q, u.syllable, Dir::left);
      if (left1 == 0) return false;
      const uint32_t left2 = in.next(rvm::tok_left(left1), u.syllable, Dir::left);
      const uint32_t right = in.next(q, u.syllable);
      if (left2 != 0 && right != 0 && in.value(left1) == kSyllPatternB[0] && in.value(left2) == kSyllPatternB[1] &&
          in.value(right) == kSyllPatternA[0])
        return true;
      q = rvm::tok_left(left1);
    }
    return false;
  }
  const uint32_t first = u.first_syll.get(r);
  const uint32_t back1 = in.next(first, u.syllable, Dir::left);
  const uint32_t back2 = back1 == 0 ? 0 : in.next(rvm::tok_left(back1), u.syllable, Dir::left);
  const bool two_back_stressed = back2 != 0 && in.value(back2) == kSyllPatternA[0];
  uint32_t phone = in.next(first, u.phone, Dir::left);
  for (int guard = 0; phone != 0 && r.token_is(phone, u.liaison) && guard < 16; ++guard)
    phone = in.next(rvm::tok_left(phone), u.phone, Dir::left);
  if (r.token_named(phone, u.schwa) && two_back_stressed && prev_word != 0 && in.level(prev_word) == 1) return true;
  return two_back_stressed && prev2_word != 0 && in.level(prev2_word) == 1;
}

#define POSITION_T_USES(X)                            \
  POSITION_SCAN_USES(X)                               \
  X(Value, nasal, "phone.manner_of_artic=nas")        \
  X(Value, sonorant, "phone.sonority=son")            \
  X(Short, dialect, "dialect_id")                     \
  X(Short, france, "dialect_standard")                \
  X(Ptr, t1, "t1_ptr")                                \
  X(Ptr, t2, "t2_ptr")                                \
  X(Ptr, t3, "t3_ptr")                                \
  X(Ptr, nuc_start, "nuc_start_ptr")                  \
  X(Ptr, syll_start, "syll_loop_ptr")                 \
  X(Ptr, first_syll, "word_first_syll_ptr")           \
  X(Ptr, word_loop, "word_loop_ptr")                  \
  X(Short, complex, "word_complex_accent")            \
  X(Short, word_pos, "word_inton_pos")                \
  X(Short, prev, "prev_syll_accented")                \
  X(Short, foll, "foll_syll_accented")                \
  X(Short, prev2, "prev2_syll_accented")              \
  X(Short, second, "word_second_accent")              \
  X(Short, nsylls, "word_nsylls")                     \
  X(Short, end_match, "word_end_syll_match")          \
  X(Short, phrase_kind, "phrase_kind")                \
  X(Short, nucl_kind, "nucl_accent_kind")             \
  X(Value, word_second_hi, "word.second_acc=hi")      \
  X(Rule, t3_pointer, "set_t3_pointer")               \
  X(Rule, fixed_tone, "is_fixed_tone_on_this_syllable") \
  X(Rule, begin_prev, "move_t1_begin_prev_syllable")  \
  X(Rule, end_prev, "move_t1_end_prev_syllable")
RVM_USES(PositionTUses, POSITION_T_USES);

bool fren_position_t_ptrs(rvm::Rule& r, const PositionTUses& u) {
  u.t2.set(r, u.nuc_start.get(r));
  u.t1.set(r, u.syll_start.get(r));
  u.t3.set(r, 0u);
  const bool france = u.dialect.get(r) == u.france.get(r);
  const bool prev = u.prev.get(r) == kYes, foll = u.foll.get(r) == kYes;
  const int16_t second = u.second.get(r);
  if (u.complex.get(r) == kYes && !france && u.word_pos.get(r) == kPosAt && u.nucl_kind.get(r) == kToneHls) {
    u.t1.set(r, 0u);
    if (u.nsylls.get(r) - u.end_match.get(r) >= 3) r.call(u.t3_pointer);
  } else if (u.complex.get(r) == kYes) {
    if (prev || u.prev2.get(r) == kYes) {
      u.t1.set(r, 0u);
      r.call(u.t3_pointer);
    } else if (r.call(u.fixed_tone)) {
      r.call(u.begin_prev);
      u.t2.set(r, 0u);
    } else {
      r.call(u.end_prev);
      r.call(u.t3_pointer);
    }
  } else if (u.word_pos.get(r) != kPosAt) {
    const InPhrase<PositionTUses> in(r, u);
    const uint32_t onset = in.next(u.t1.get(r), u.phone);
    // The word has no high second accent and the two syllables before
    // this one are both unstressed.
    auto before_pattern_a = [&](const InPhrase<PositionTUses>& scan) {
      const uint32_t word = u.word_loop.get(r) == 0 ? 0 : r.token_after(u.word_loop.get(r), u.word);
      const uint32_t s1 = scan.next(u.syll_start.get(r), u.syllable, Dir::left);
      const uint32_t s2 = s1 == 0 ? 0 : scan.next(rvm::tok_left(s1), u.syllable, Dir::left);
      return word != 0 && !r.token_is(word, u.word_second_hi) && s2 != 0 && scan.value(s1) == kSyllPatternC[0] &&
             scan.value(s2) == kSyllPatternC[1];
    };
    if (prev) {
      u.t1.set(r, foll ? 0u : u.nuc_start.get(r));
      r.call(u.t3_pointer);
    } else if (foll) {
      r.call(u.end_prev);
      r.call(u.t3_pointer);
    } else if (second == 1 && u.nsylls.get(r) - u.end_match.get(r) < 4) {
      r.call(u.t3_pointer);
    } else if (france && r.token_is_any(onset, u.vowel, u.nasal, u.sonorant)) {
      r.call(u.t3_pointer);
    } else if (!france && before_pattern_a(in)) {
      r.call(u.begin_prev);
      r.call(u.t3_pointer);
    } else {
      r.call(u.end_prev);
      r.call(u.t3_pointer);
    }
  } else {
    const InPhrase<PositionTUses> in(r, u);
    const uint32_t prev_word = in.next(u.word_loop.get(r), u.word, Dir::left);
    const uint32_t s1 = in.next(u.syll_start.get(r), u.syllable, Dir::left);
    const uint32_t s2 = s1 == 0 ? 0 : in.next(rvm::tok_left(s1), u.syllable, Dir::left);
    if (prev) {
      u.t1.set(r, u.nucl_kind.get(r) == kToneHls ? 0u : u.nuc_start.get(r));
    } else if (france && u.phrase_kind.get(r) == kPhrWh && second == 0 && prev_word != 0 && in.level(prev_word) == 0) {
      r.call(u.begin_prev);
    } else if (!r.same(u.syll_start, u.first_syll) && second == 0 && u.nucl_kind.get(r) != kToneHls && s2 != 0 &&
               in.value(s1) == kSyllPatternC[0] && in.value(s2) == kSyllPatternC[1]) {
      r.call(u.begin_prev);
    } else {
      r.call(u.end_prev);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(move_t1_begin_prev_syllable);
RVM_SHARED(move_t1_end_prev_syllable);
RVM_SHARED(set_t3_pointer);
RVM_SHARED(is_prev_syll_accented);
RVM_SHARED(is_foll_syll_accented);
RVM_SHARED(is_2prev_syll_accented);
RVM_SHARED(fren_position_t_ptrs);
namespace canada_form {
RVM_SHARED(move_t1_end_prev_syllable);
}  // namespace canada_form

}  // namespace frfr61::intonation
