// F0 targets: a target given as a position, a time percentage of the
// stretch of speech the position opens and a level percentage of the
// phrase's pitch window becomes one point of the F0 track, in strictly
// increasing time.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/rules/rvm_fixed.h"

#include <string>

namespace lang_common::intonation {

#define INSERT_F0_USES(X)                   \
  X(Stream, ms, "Ms")                       \
  X(Short, last_level, "last_f0_level")     \
  X(Short, in_phrase, "syll_num_in_phrase") \
  X(Real, base, "f0_base")                  \
  X(Real, wind, "f0_wind")                  \
  X(Real, base_rate, "base_decl_rate")      \
  X(Real, wind_rate, "wind_decl_rate")      \
  X(Short, floor, "f0_floor")               \
  X(Real, time, "f0_time")                  \
  X(Real, last_time, "last_f0_time")        \
  X(Short, track, "parm_f0")                \
  X(Ptr, phrase_start, "phrase_start_ptr")  \
  X(Rule, range, "set_f0_range_ptrs")       \
  X(Rule, valid, "valid_f0_posn")           \
  X(Rule, point, "addStreamArrayPtVal")
RVM_USES(InsertF0Uses, INSERT_F0_USES);
// The same, with a count of the targets that came too late to be placed.
#define INSERT_F0_COUNTED_USES(X) INSERT_F0_USES(X) X(Int, dropped, "f0_targets_dropped")
RVM_USES(InsertF0CountedUses, INSERT_F0_COUNTED_USES);
// The French form: the target's time is the percentage as it stands (no
// clamping into the span, no question target moved after the last one),
// and the declined floor and window and the point's value are kept.
#define INSERT_F0_FRENCH_USES(X)              \
  INSERT_F0_COUNTED_USES(X)                   \
  X(Real, floor_cur, "f0_floor_cur")          \
  X(Real, window_cur, "f0_window_cur")        \
  X(Real, last_value, "last_f0_value")
RVM_USES(InsertF0FrenchUses, INSERT_F0_FRENCH_USES);

// A target dropped for coming too late: counted, and said on the error log
// with its time and the last one's, so that a trace shows what was lost.
template <class Count>
void note_dropped_f0(rvm::Rule& r, const Count& dropped, rvm::Real at, rvm::Real last) {
  const int32_t n = dropped.get(r) + 1;
  dropped.set(r, n);
  const std::string line = "F0 target at " + std::to_string(at.to_int()) + " ms dropped: not after the last at " +
                           std::to_string(last.to_int()) + " ms (" + std::to_string(n) + " dropped)";
  rvm::note_line(r.instance(), line);
}

// The window's value at syllable s of the phrase, declined at the rate.
static rvm::Real declined(rvm::Real value, int32_t s, rvm::Real rate) {
  const rvm::Real e = rvm::Real::raw(rvm::fixed_exp((rvm::Real(s) * rate).word()));
  return e == rvm::Real() ? rvm::Real() : value / e;
}

// insert_f0(position, time %, level %). A target not later than the last
// one is not placed and the rule still succeeds, as its callers expect;
// the form that counts such targets says each one on the error log.
template <class Uses>
bool insert_f0_body(rvm::Rule& r, const Uses& u, rvm::PtrVar p, rvm::ShortVar time, rvm::ShortVar level) {
  const int16_t b = level.get();
  u.last_level.set(r, b);
  const rvm::ShortVar s = r.short_local(static_cast<int16_t>(u.in_phrase.get(r) - 1));
  constexpr bool french = requires { u.last_value; };
  int16_t a = time.get();
  if constexpr (!french) {
    if (a < 1) a = 3;
    if (a >= 100) a = 97;
  }
  const rvm::PtrVar start = r.ptr_local(), end = r.ptr_local();
  if (!r.call(u.range, p, start, end, s)) return false;
  int32_t f0 = 0;
  if (u.wind.get(r) == rvm::Real()) {
    f0 = u.base.get(r).to_int();
  } else {
    const rvm::Real base = declined(u.base.get(r), s.get(), u.base_rate.get(r));
    const rvm::Real window = declined(u.wind.get(r), s.get(), u.wind_rate.get(r));
    if constexpr (french) {
      u.floor_cur.set(r, base);
      u.window_cur.set(r, window);
    }
    f0 = (base + rvm::Real(b) * window / 100).to_int();
    if (f0 < u.floor.get(r)) f0 = u.floor.get(r);
  }
  const int32_t d = r.duration(u.ms, start, end, r.int_local());
  const rvm::ShortVar offset = r.short_local(static_cast<int16_t>(a * d / 100));
  if (!r.call(u.valid, start, offset)) {
    if constexpr (french) {
      note_dropped_f0(r, u.dropped, u.time.get(r), u.last_time.get(r));
      return true;
    }
    // Out of order: only a question's final high target is moved after
    // the last one.
    int32_t moved = u.time.get(r).word();
    if (r.native(kavro61_german_question_time, u.phrase_start.get(r), a, b, u.last_time.get(r).word(), &moved) ==
        0) {
      if constexpr (requires { u.dropped; }) note_dropped_f0(r, u.dropped, u.time.get(r), u.last_time.get(r));
      return true;
    }
    u.time.set(r, rvm::Real::raw(moved));
  }
  const rvm::IntVar value = r.int_local(f0);
  const rvm::ShortVar unused = r.short_local(0);
  r.call(u.point, u.track, value, u.time, unused, unused);
  u.last_time.set(r, u.time.get(r));
  if constexpr (french) u.last_value.set(r, rvm::Real(f0));
  return true;
}

bool insert_f0(rvm::Rule& r, const InsertF0Uses& u, rvm::PtrVar p, rvm::ShortVar time, rvm::ShortVar level) {
  return insert_f0_body(r, u, p, time, level);
}
RVM_SHARED_LOCALS(insert_f0, 8);

bool insert_f0_counted(rvm::Rule& r, const InsertF0CountedUses& u, rvm::PtrVar p, rvm::ShortVar time,
                       rvm::ShortVar level) {
  return insert_f0_body(r, u, p, time, level);
}
RVM_SHARED_DECL(insert_f0_counted);
constexpr ::rvm::SharedRule insert_f0_counted_rule = ::rvm::shared_rule<insert_f0_counted, 8>("insert_f0");

bool insert_f0_french(rvm::Rule& r, const InsertF0FrenchUses& u, rvm::PtrVar p, rvm::ShortVar time,
                      rvm::ShortVar level) {
  return insert_f0_body(r, u, p, time, level);
}
RVM_SHARED_DECL(insert_f0_french);
constexpr ::rvm::SharedRule insert_f0_french_rule = ::rvm::shared_rule<insert_f0_french, 8>("insert_f0");

#define RANGE_USES(X)                            \
  X(Stream, phone, "phone")                      \
  X(Streams, boundary, "intonation.syllable_edge")                    \
  X(Value, vowel, "phone.class=vow")             \
  X(Value, nasal, "phone.manner_of_artic=nas")   \
  X(Ptr, t1, "t1_target_ptr")                    \
  X(Ptr, syll_start, "syll_start_ptr")           \
  X(Ptr, syll_end, "syll_end_ptr")               \
  X(Ptr, ac_start, "ac_nuc_start_ptr")           \
  X(Ptr, ac_end, "ac_nuc_end_ptr")               \
  X(Ptr, prev_ac_start, "prev_ac_nuc_start_ptr") \
  X(Ptr, prev_ac_end, "prev_ac_nuc_end_ptr")     \
  X(Rule, in_syllable, "in_syllable")
RVM_USES(RangeUses, RANGE_USES);

// set_f0_range_ptrs(position, start, end, syllable number): the stretch a
// target's time divides.
bool set_f0_range_ptrs(rvm::Rule& r, const RangeUses& u, rvm::PtrVar p, rvm::PtrVar start, rvm::PtrVar end,
                       rvm::ShortVar s) {
  auto put = [&](const rvm::PtrVar& to, uint32_t mark) { rvm::set_var_word(to.at, static_cast<int32_t>(mark)); };
  // A first target placed before its syllable takes the previous one's range.
  bool previous = false;
  if (p.get() != 0 && u.t1.get(r) != 0 && r.same(p, u.t1) && !r.call(u.in_syllable, p, u.syll_start, u.syll_end)) {
    s.set(r, static_cast<int16_t>(s.get() - 1));
    previous = true;
  }
  // A vowel directly after the position, no further mark between.
  const bool vowel_next = p.get() != 0 && rvm::is_token(r.step(p.get(), u.phone)) &&
                          r.scan(p, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.vowel);
  if (vowel_next) {
    put(start, previous ? u.prev_ac_start.get(r) : u.ac_start.get(r));
    put(end, previous ? u.prev_ac_end.get(r) : u.ac_end.get(r));
    // Over a nasal that closes the same syllable.
    if (end.get() != 0 && !r.synced(end, u.boundary) && r.scan(end, u.phone, rvm::rightwards) &&
        to_next_token(r, u.phone) && r.is(u.nasal) && r.over_token())
      r.keep_scan(end);
    return true;
  }
  if (p.get() != 0 && r.on_stream(p.get(), u.phone) && r.scan(p, u.phone, rvm::rightwards) &&
      to_next_token(r, u.phone) && r.over_token()) {
    put(start, p.get());
    r.keep_scan(end);
  }
  return true;
}
RVM_SHARED(set_f0_range_ptrs);

#define VALID_POSN_USES(X)              \
  X(Stream, ms, "Ms")                   \
  X(Ptr, syll_start, "syll_start_ptr")  \
  X(Real, syll_time, "syll_start_time") \
  X(Real, time, "f0_time")              \
  X(Real, last_time, "last_f0_time")
RVM_USES(ValidPosnUses, VALID_POSN_USES);

// valid_f0_posn(range start, offset ms): the target's time, and whether it
// comes after the last target (several may share time 0 only).
bool valid_f0_posn(rvm::Rule& r, const ValidPosnUses& u, rvm::PtrVar start, rvm::ShortVar offset) {
  const int32_t into = r.duration(u.ms, u.syll_start, start, r.int_local());
  const rvm::Real t = u.syll_time.get(r) + rvm::Real(into) + rvm::Real(offset.get());
  u.time.set(r, t);
  const rvm::Real last = u.last_time.get(r);
  return last < t || (last == rvm::Real() && t == rvm::Real());
}
RVM_SHARED(valid_f0_posn);

#define SHIFT_TONE_USES(X)                      \
  X(Stream, word, "word")                       \
  X(Stream, phrase, "inton_phr")                \
  X(Field, level, "word.stress_level")          \
  X(Value, question, "inton_phr.type=?")        \
  X(Ptr, word_start, "word_start_ptr")          \
  X(Ptr, nuc_word, "nuc_word_ptr")              \
  X(Ptr, phrase_start, "phrase_start_ptr")      \
  X(Short, accent_level, "accent_stress_level")
RVM_USES(ShiftToneUses, SHIFT_TONE_USES);
// The French programs' form: outside a question a low target moves less
// while the accent's trailing target stays inside the word.
#define FRENCH_SHIFT_TONE_USES(X) \
  SHIFT_TONE_USES(X) X(Stream, phone, "phone") X(Ptr, t3, "t3_ptr") X(Ptr, last_syll, "word_last_syll_ptr")
RVM_USES(FrenchShiftToneUses, FRENCH_SHIFT_TONE_USES);

namespace {

// The scan from the trailing target reaches the end of the word's last
// syllable.
template <class U>
bool t3_before_word_end(rvm::Rule& r, const U& u) {
  if (u.t3.get(r) == 0 || u.last_syll.get(r) == 0 || !r.scan(u.t3, u.phone, rvm::rightwards)) return false;
  for (int guard = 0; guard < 512; ++guard) {
    if (r.at(u.last_syll)) return true;
    if (!(r.token_next(u.phone) ? r.over_token() : r.over_mark())) return false;
  }
  return false;
}

}  // namespace

// shift_tone(time): a strongly stressed word before the nucleus takes its
// first target 20 points later, or earlier in a yes/no question.
template <class U>
bool shift_tone_body(rvm::Rule& r, const U& u, rvm::ShortVar x) {
  if (u.nuc_word.get(r) == 0 || !(r.scan(u.word_start, u.word, rvm::rightwards) && r.token_next(u.word))) return true;
  if (field_at_scan(r, u.level) <= u.accent_level.get(r)) return true;
  bool before_nucleus = false;
  if (r.over_token()) {
    for (int guard = 0; guard < 256; ++guard) {
      if (r.at(u.nuc_word)) {
        before_nucleus = true;
        break;
      }
      if (!(r.token_next(u.word) ? r.over_token() : r.over_mark())) break;
    }
  }
  if (!before_nucleus) return true;
  const bool question = r.scan(u.phrase_start, u.phrase, rvm::rightwards) && r.token_next(u.phrase) && r.is(u.question);
  int16_t shift = question ? -20 : 20;
  if constexpr (requires { u.t3; })
    if (!question && t3_before_word_end(r, u)) shift = 15;
  return x.set(r, static_cast<int16_t>(x.get() + shift));
}
bool shift_tone(rvm::Rule& r, const ShiftToneUses& u, rvm::ShortVar x) { return shift_tone_body(r, u, x); }
RVM_SHARED(shift_tone);
namespace french_form {
RVM_SHARED_AS(shift_tone, shift_tone_body<FrenchShiftToneUses>);
}  // namespace french_form

}  // namespace lang_common::intonation
