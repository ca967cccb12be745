// How high a high tone peaks, where the trailing target of a high tone
// goes at a phrase break, and the targets of a floating tone.
#include <vector>

#include "Engine/Languages/frfr61/intonation/intonation.h"

namespace frfr61::intonation {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

// Of the variables bound here calc_peak writes one, strong_seen; its two results go out through
// the parameters. Pointers can hold 0 for unset, hence the zero tests before they are used to look
// up a token.
#define CALC_PEAK_USES(X)                            \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Streams, fence, "intonation.phrase_edge")         \
  X(Value, comma, "inton_phr.type=,")                \
  X(Value, next_l, "word.acc_valu=l")                \
  X(Value, second_li, "word.second_acc=li")          \
  X(Value, no_second, "word.second_acc=no_acci")     \
  X(Value, strong, "word.accprom=strong")            \
  X(Value, weak, "word.accprom=weak")                \
  X(Short, dialect, "fren_dialect")                  \
  X(Short, france, "stanfren_dialect")               \
  X(Ptr, word_start, "newest_word_start")            \
  X(Ptr, word_end, "newest_word_end")                \
  X(Ptr, phrase_start, "phrase_start_ptr")               \
  X(Ptr, sent_left, "sent_left")                     \
  X(Ptr, syll_left, "cur_syll_left")                 \
  X(Short, stress, "word_stress")                    \
  X(Short, nsylls, "word_syll_count")                \
  X(Short, ends, "word_ends_phrase")                 \
  X(Short, phr_type, "phr_type_class")               \
  X(Short, phr_tone, "phr_tone_class")               \
  X(Short, bound_tone, "bound_tone_class")           \
  X(Short, acc_tone, "acc_tone_class")               \
  X(Short, acc_pos, "acc_pos_class")                 \
  X(Short, second_acc, "second_acc_class")           \
  X(Short, next_acc, "next_syll_accented")           \
  X(Short, prev_acc, "prev_syll_accented")           \
  X(Short, floating, "floating_tone_pending")        \
  X(Short, strong_seen, "strong_peak_seen")          \
  X(Short, last_level, "last_f0_level")              \
  X(Stream, phone, "phone")                          \
  X(Stream, syllable, "syllable")                    \
  X(Field, syll_value, "syllable.name")              \
  X(Ptr, syll_right, "cur_syll_right")               \
  X(Ptr, word_syll_end, "word_syll_end")             \
  X(Ptr, nucleus_start, "nucleus_start")             \
  X(Ptr, t3, "t3_ptr")                               \
  X(Short, final_run, "word_final_run")              \
  X(Short, nucl_tone, "nucl_tone_class")
RVM_USES(CalcPeakUses, CALC_PEAK_USES);
// The Canadian program's phones have a length, which its floating tone's
// peak reads.
#define CALC_PEAK_CANADA_USES(X) CALC_PEAK_USES(X) X(Value, long_vowel, "phone.length=long")
RVM_USES(CalcPeakCanadaUses, CALC_PEAK_CANADA_USES);

// The Canadian floating tone's peak: lower on a strongly stressed word
// before a low nucleus, on a destressed word and before a stressed
// syllable of the word; kept on a long vowel; a little lower on an
// initial or final accent, lower elsewhere.
template <class U>
int16_t canada_floating_peak(rvm::Rule& r, const U& u, int16_t pk) {
  // The tests run in order and the first that holds decides, so a peak is cut once at most: 130 on
  // a word of stress 2 before a low nucleus becomes 91, and the later tests are not reached.
  const int16_t stress = u.stress.get(r);
  if (stress > 1 && u.nucl_tone.get(r) == kToneL) return scaled(pk, 7, 10);
  if (stress < 1) return scaled(pk, 8, 10);
  // On the word's last syllable no later syllable of the word can be stressed, so the look ahead
  // is skipped; otherwise it would read the next word's first syllable.
  if (!r.same(u.syll_right, u.word_syll_end)) {
    const uint32_t next = u.syll_right.get(r) == 0 ? 0 : r.token_after(u.syll_right.get(r), u.syllable);
    if (next != 0 && r.field(next, u.syll_value) == kSyllPatternA[0]) return scaled(pk, 7, 10);
  }
  // Only the Canadian list binds long_vowel. For the other list this block is dropped at compile
  // time, which lets one body serve both programs; a direct use of u.long_vowel outside it would
  // not compile there.
  if constexpr (requires { u.long_vowel; }) {
    const uint32_t nucleus = u.nucleus_start.get(r) == 0 ? 0 : r.token_after(u.nucleus_start.get(r), u.phone);
    if (r.token_is(nucleus, u.long_vowel)) return pk;
  }
  const int16_t acc_pos = u.acc_pos.get(r);
  return scaled(pk, acc_pos == kAccInitial || acc_pos == kAccFinal ? 9 : 8, 10);
}

// calc_peak(level, peak percentage): the peak rises with the word's stress
// and falls after a strong peak of the phrase, in a comma phrase that
// continues low-high and in a parenthesis; the level then sinks with the
// word's length, after an accented syllable or a second accent.
template <class U>
bool calc_peak(rvm::Rule& r, const U& u, ShortVar level_out, ShortVar pk_out) {
  r.clear_fence();
  r.fence(u.fence);
  const bool france = u.dialect.get(r) == u.france.get(r);
  const int16_t stress = u.stress.get(r), type = u.phr_type.get(r);
  const bool ends = u.ends.get(r) != kNo;
  // Besides handing its value back, this records that a strong peak has occurred. Nothing in this
  // rule clears the mark, so it also acts on later calls, where a less stressed word without an
  // initial accent gets 60 instead of 100.
  auto strong_peak = [&](int16_t v) {
    u.strong_seen.set(r, int16_t{1});
    return v;
  };
  int16_t pk = 100;
  // A word of stress 2 that ends the phrase misses the first test and is treated like a weaker
  // one: 100, or 60 after a strong peak.
  if (u.acc_pos.get(r) != kAccInitial) {
    if (stress == 2 && !ends)
      pk = strong_peak(130);
    else if (stress >= 3)
      pk = strong_peak(150);
    else if (u.strong_seen.get(r) == 1)
      pk = 60;
  } else if (r.same(u.phrase_start, u.sent_left)) {
    pk = 130;
    if (france && type == kPhrWh && r.same(u.word_start, u.phrase_start)) pk = 145;
    // This comes last because it replaces both values above: at the start of the sentence a word
    // of stress 3 or more gets 120, not 130 or 145, and still counts as a strong peak.
    if (stress >= 3) pk = strong_peak(120);
  } else if (stress == 2 && !ends) {
    pk = strong_peak(160);
  } else if (stress >= 3) {
    pk = strong_peak(150);
  } else {
    const uint32_t start = u.phrase_start.get(r);
    const uint32_t before =
        start == 0 ? 0 : r.next_token(r.context(start, u.phrase, rvm::Dir::left), u.phrase, rvm::Dir::left);
    // Without an earlier phrase the peak is 110, as after a phrase that is not a comma phrase.
    pk = before != 0 && r.token_is(before, u.comma) ? 100 : 110;
  }
  // These cuts come after the choice of the peak and so apply to strong peaks too: 150 in a comma
  // phrase becomes 90 for France and 120 otherwise, and 75 in a parenthesis.
  if (u.phr_tone.get(r) == kToneL && u.bound_tone.get(r) == kBoundH) {
    if (type == kPhrComma && france)
      pk = scaled(pk, 6, 10);
    else if (type == kPhrComma)
      pk = scaled(pk, 8, 10);
    else if (type == kPhrParen)
      pk = scaled(pk, 5, 10);
  }
  // Canadian French draws a high peak of a long word nearer the middle.
  if (!france && pk > 100) {
    const int32_t n = u.nsylls.get(r);
    // A weighted mean of n parts peak and one part 100: 130 becomes 115 with one syllable, 120
    // with two and 124 with four. The test keeps a count of -1 from dividing by zero.
    pk = n + 1 == 0 ? int16_t{0} : scaled(pk * n + 100, 1, n + 1);
  }
  // The level is taken from the peak as it stands here, so the cuts to pk further down leave it
  // alone. The mapping has steps: 130 gives 107, 100 gives 100, 99 gives 81 and 60 gives 65.
  int16_t level = peak_level(pk);
  const uint32_t ws = u.word_start.get(r), we = u.word_end.get(r);
  const uint32_t word = ws == 0 ? 0 : r.token_after(ws, u.word);
  const bool floating = u.floating.get(r) == kYes;
  // A floating tone changes only pk and keeps the level from above. Any other tone changes the
  // level, and pk only in the one Canadian case at the end of its branch.
  if (floating && !france) {
    pk = canada_floating_peak(r, u, pk);
  } else if (floating) {
    {
      // If the first test fails, a word whose own tone is hls keeps its peak whole; other tones
      // lose a fifth, so 100 becomes 80.
      const uint32_t next = we == 0 ? 0 : r.token_after(we, u.word, 0, u.phrase);
      if (u.next_acc.get(r) == kYes && u.acc_pos.get(r) == kAccInitial && r.token_is(next, u.next_l))
        pk = scaled(pk, 6, 10);
      else if (u.acc_tone.get(r) != kToneHls)
        pk = scaled(pk, 8, 10);
    }
  } else {
    const uint32_t before_word =
        ws == 0 ? 0 : r.token_before(r.context(ws, u.word, rvm::Dir::left), u.word, u.phrase);
    // The first case that fits wins. A second_li word takes over the last level unscaled. The
    // final case goes by syllable count: 107 becomes 53 for one syllable, 58 for two and 64 for
    // three or more.
    if (r.same(u.syll_left, u.phrase_start))
      level = scaled(level, 80, 100);
    else if (r.token_is(word, u.second_li))
      level = u.last_level.get(r);
    else if (u.prev_acc.get(r) == kYes)
      level = scaled(level, 80, 100);
    else if (france && u.second_acc.get(r) != 0)
      level = scaled(level, 7, 10);
    else if (france && before_word != 0 && !r.token_is(before_word, u.no_second))
      level = scaled(level, 7, 10);
    else
      level = scaled(level, u.nsylls.get(r) <= 1 ? 50 : u.nsylls.get(r) == 2 ? 55 : 60, 100);
    // Prominence is applied on top of whichever case was chosen, the copied last level included. A
    // strong word lowers the level while pk stays, which widens the distance between the two: 53
    // becomes 47.
    if (r.token_is(word, u.strong))
      level = scaled(level, 9, 10);
    else if (r.token_is(word, u.weak))
      level = scaled(level, 11, 10);
    if (!france && u.final_run.get(r) == kYes && u.t3.get(r) == 0) pk = scaled(pk, 8, 10);
  }
  // Both results are written here and nowhere earlier, so the caller's variables keep their old
  // values until the whole calculation is done.
  level_out.set(r, level);
  return pk_out.set(r, pk);
}

// The rule changes t3_level in place, so that level must be set before the call, and a second call
// would scale it again.
#define ADJUST_T3_USES(X)                        \
  X(Short, t3_level, "t3_level")                 \
  X(Short, next_acc, "next_syll_accented")       \
  X(Short, accented, "word_accented")            \
  X(Short, nucl_tone, "nucl_tone_class")         \
  X(Rule, minor_break, "is_minor_phrase_break")
RVM_USES(AdjustT3Uses, ADJUST_T3_USES);

// adjust_t3_for_prosodic_factors(t3 time, unused): at a minor phrase
// break the trailing target comes early and lower (never below 20); an
// accented word before an hls nucleus keeps it a little higher.
bool adjust_t3_for_prosodic_factors(rvm::Rule& r, const AdjustT3Uses& u, ShortVar t3time, ShortVar) {
  // The two cases exclude each other: at a minor break the raise before an hls nucleus is not
  // applied, and outside one t3time stays as it came in.
  if (r.call(u.minor_break)) {
    t3time.set(r, int16_t{70});
    if (u.next_acc.get(r) != kYes) u.t3_level.set(r, scaled(u.t3_level.get(r), 8, 10));
    // The floor holds even when an accented next syllable has prevented the cut: 40 falls to 32,
    // 22 falls to 17 and is lifted to 20, and an uncut 15 also becomes 20.
    if (u.t3_level.get(r) < 20) u.t3_level.set(r, int16_t{20});
  } else if (u.accented.get(r) == kYes && u.nucl_tone.get(r) == kToneHls) {
    u.t3_level.set(r, scaled(u.t3_level.get(r), 11, 10));
  }
  return true;
}

// The rule writes t3_time and t3_level and in one case clears t3. It reads t1 and t2 to decide
// which points to insert, so both must be settled before the call.
#define FLOATING_USES(X)                             \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Stream, syllable, "syllable")                    \
  X(Streams, fence, "intonation.phrase_edge")         \
  X(Field, level, "word.stress_level")               \
  X(Field, syll_value, "syllable.name")              \
  X(Value, no_second, "word.second_acc=no_acci")     \
  X(Value, hls, "word.acc_valu=hls")                 \
  X(Short, dialect, "fren_dialect")                  \
  X(Short, france, "stanfren_dialect")               \
  X(Ptr, word_start, "newest_word_start")            \
  X(Ptr, word_end, "newest_word_end")                \
  X(Ptr, word_syll_end, "word_syll_end")             \
  X(Ptr, syll_right, "cur_syll_right")               \
  X(Ptr, nucleus_end, "nucleus_end")                 \
  X(Ptr, t1, "t1_ptr")                               \
  X(Ptr, t2, "t2_ptr")                               \
  X(Ptr, t3, "t3_ptr")                               \
  X(Short, t3_time, "t3_time")                       \
  X(Short, t3_level, "t3_level")                     \
  X(Short, stress, "word_stress")                    \
  X(Short, nsylls, "word_syll_count")                \
  X(Short, final_pattern, "word_final_pattern")      \
  X(Short, syll_index, "syll_index")                 \
  X(Short, phr_type, "phr_type_class")               \
  X(Short, nucl_tone, "nucl_tone_class")             \
  X(Short, acc_pos, "acc_pos_class")                 \
  X(Short, next_acc, "next_syll_accented")           \
  X(Rule, compound, "is_compound_word")              \
  X(Rule, first_hls, "calculate_first_hls_value")    \
  X(Rule, peak, "calc_peak")                         \
  X(Rule, insert, "insert_f0")
RVM_USES(FloatingUses, FLOATING_USES);

// The values of the syllables after the word's last, within the phrase.
std::vector<int32_t> following_syllables(const rvm::Rule& r, const FloatingUses& u, uint32_t from) {
  std::vector<int32_t> out;
  // The caller tells at most five syllables apart, so the cap of 8 does not alter its choice; a
  // cap below 5 would. An unset start gives an empty list.
  for (uint32_t t = from == 0 ? 0 : r.token_after(from, u.syllable, 0, u.phrase); t != 0 && out.size() < 8;
       t = r.token_after(rvm::tok_right(t), u.syllable, 0, u.phrase))
    out.push_back(r.field(t, u.syll_value));
  return out;
}

// set_floating_tone_targets(kind): a floating tone's two targets, at the
// syllable's start and in its vowel, and the trailing target's time (in
// percent of a syllable, counted on over the syllables that follow an
// unstressed word) and level.
bool set_floating_tone_targets(rvm::Rule& r, const FloatingUses& u, ShortVar kind) {
  r.clear_fence();
  r.fence(u.fence);
  const bool france = u.dialect.get(r) == u.france.get(r);
  const int16_t n = u.nsylls.get(r), stress = u.stress.get(r);
  u.t3_time.set(r, int16_t{50});
  int16_t t2time;
  // An accented next syllable takes precedence over the word's length: even with three or more
  // syllables t3_time then stays at 50. The test for 0 keeps two unset pointers from passing as
  // the same place.
  if (u.next_acc.get(r) == kYes) {
    t2time = u.nucleus_end.get(r) != 0 && r.same(u.nucleus_end, u.syll_right) ? 25 : 45;
  } else if (n < 3) {
    t2time = 50;
  } else {
    t2time = 97;
    u.t3_time.set(r, int16_t{97});
  }
  // From here t3_time may exceed 100, which places the target in a later syllable. Each branch
  // either overwrites the time set above or leaves it.
  if (france && stress == 0) {
    const uint32_t we = u.word_end.get(r);
    const uint32_t next = we == 0 ? 0 : r.token_after(we, u.word, 0, u.phrase);
    const uint32_t after_next = next == 0 ? 0 : r.token_after(rvm::tok_right(next), u.word, 0, u.phrase);
    const std::vector<int32_t> sylls = following_syllables(r, u, u.word_syll_end.get(r));
    const auto m = static_cast<int>(sylls.size());
    // With fewer than three syllables the earlier time stands; three give 150 and four give 250.
    auto late = [&] {
      if (n >= 3) u.t3_time.set(r, static_cast<int16_t>(100 * n - 150));
    };
    auto set = [&](int add) { u.t3_time.set(r, static_cast<int16_t>(100 * n + add)); };
    // Looks at the single syllable at index i, counted from 0, not at those after it: 4 asks
    // whether a fifth syllable exists and has a value other than 1. The callers therefore test the
    // farthest first.
    auto unstressed_from = [&](int i) { return m > i && sylls[static_cast<std::size_t>(i)] != 1; };
    const int32_t next_level = next == 0 ? 0 : r.field(next, u.level);
    // The empty body has an effect: before a word with a second accent the time already set is
    // kept, and the branches below are not tried.
    if (next != 0 && !r.token_is(next, u.no_second)) {
    } else if (next != 0 && next_level == 0) {
      // Each further syllable up to the fifth moves the target 100 later. For a two-syllable word,
      // two following syllables give 150, three give 250 and five or more give 450.
      if (m >= 5)
        set(250);
      else if (m == 4)
        set(150);
      else if (m == 3)
        set(50);
      else if (m == 2)
        set(-50);
      else
        late();
    } else if (next != 0 && next_level >= 1 && !r.token_is(next, u.hls)) {
      if (unstressed_from(4))
        set(150);
      else if (unstressed_from(3))
        set(50);
      else if (unstressed_from(2))
        set(-50);
      else
        late();
    } else if (next != 0 && next_level < 0 && after_next != 0 && r.field(after_next, u.level) == 0) {
      set(-50);
    } else {
      // Reached also at the end of the phrase and before an hls word of level 1 or more.
      late();
    }
  }
  // Only level2 matters after the call below: each case of the switch assigns l1 anew, so the
  // level from calc_peak is dropped, and first_hls can do without filling level1.
  const ShortVar level1 = r.short_local(0), level2 = r.short_local(0);
  const int16_t acc_pos = u.acc_pos.get(r);
  if (france && u.nucl_tone.get(r) == kToneHls && r.call(u.compound, u.word_start, u.word_end) &&
      (acc_pos == kAccFinal || acc_pos == kAccInitial))
    r.call(u.first_hls, level2);
  else
    r.call(u.peak, level1, level2);
  int16_t l1 = level1.get(), l2 = level2.get();
  // In each case l1 is derived before l2 is overwritten, and swapping the lines would change it. A
  // peak of 100 gives 40 and 110 for kind 2. For France kinds 1 and 0 ignore the peak and use
  // fixed levels.
  switch (kind.get()) {
    case 2:
      l1 = scaled(l2, 40, 100);
      l2 = scaled(l2, 110, 100);
      break;
    case 1:
      l1 = france ? int16_t{50} : scaled(l2, 50, 100);
      l2 = france ? int16_t{95} : scaled(l2, 95, 100);
      break;
    case 0:
      l1 = france ? int16_t{75} : scaled(l2, 75, 100);
      l2 = france ? int16_t{90} : scaled(l2, 90, 100);
      break;
    default:
      l1 = scaled(l2, 30, 100);
      l2 = scaled(l2, 25, 100);
  }
  if (!france) {
    const uint32_t ws = u.word_start.get(r);
    const uint32_t before = ws == 0 ? 0 : r.token_before(r.context(ws, u.word, rvm::Dir::left), u.word, u.phrase);
    // After a word of stress level 0 in the same phrase the first target moves halfway to the
    // second: 40 and 76 give 58.
    if (before != 0 && r.field(before, u.level) == 0) l1 = scaled(l1 + l2, 1, 2);
  }
  const int16_t n2 = static_cast<int16_t>(n - u.final_pattern.get(r));
  const bool t1_set = u.t1.get(r) != 0;
  // The trailing level is worked out from l1 and l2 as they stand here, before l1 may be replaced
  // further down.
  if (r.same(u.syll_right, u.word_syll_end)) {
    u.t3_level.set(r, l1);
  } else if (stress >= 1) {
    // The nearer the word's end, the more the second level counts. With 50 and 95 the result is 50
    // when four or more syllables remain, else 61 if t1 is set and 72 if not.
    if (n2 - u.syll_index.get(r) >= 4)
      u.t3_level.set(r, l1);
    else
      u.t3_level.set(r, t1_set ? scaled(3 * l1 + l2, 1, 4) : scaled(l1 + l2, 1, 2));
  } else if (france) {
    const int16_t nucl = u.nucl_tone.get(r);
    // The order matters: the length tests for five and four come before the nucleus tests, and the
    // one for three before the low nucleus, so only shorter words get the cut to 0.8. With 50 and
    // 95 five syllables give 72, four give 65.
    int16_t t3;
    if (n2 >= 5)
      t3 = scaled(l1 + l2, 1, 2);
    else if (n2 == 4)
      t3 = scaled(2 * l1 + l2, 1, 3);
    else if (nucl == kToneHls && acc_pos == kAccFinal)
      t3 = scaled(l1, 11, 10);
    else if (n2 == 3)
      t3 = l1;
    else if (nucl == kToneL && acc_pos == kAccFinal && u.phr_type.get(r) != kPhrWh)
      t3 = scaled(l1, 8, 10);
    else
      t3 = l1;
    u.t3_level.set(r, t3);
  } else {
    // Canadian French: an unstressed word's trailing target by the
    // nucleus's tone and the word's accent.
    const int16_t nucl = u.nucl_tone.get(r);
    int16_t t3;
    // The wh phrase has to be tested before the general low nucleus, which would otherwise take it
    // and cut l1 to 0.6. The first and last cases start from l2, the middle two from l1.
    if (nucl == kToneHls && acc_pos == kAccFinal)
      t3 = scaled(l2, 9, 10);
    else if (nucl == kToneL && acc_pos == kAccFinal && u.phr_type.get(r) == kPhrWh)
      t3 = l1;
    else if (nucl == kToneL && acc_pos == kAccFinal)
      t3 = scaled(l1, 6, 10);
    else
      t3 = scaled(l2, 8, 10);
    u.t3_level.set(r, t3);
  }
  // With t1 alone the syllable gets a single point, which carries the second target's level, and
  // the trailing target is dropped by clearing its pointer. The t3_level stored above stays.
  if (t1_set && u.t2.get(r) == 0) {
    l1 = l2;
    u.t3.set(r, 0u);
  }
  // The inserting rule is handed the variables, not l1 and l2, so the final levels must be written
  // back first.
  level1.set(r, l1);
  level2.set(r, l2);
  // The first point goes in at time 0 of its place, the second at t2time. The trailing target is
  // not inserted here; its time and level are left in t3_time and t3_level.
  if (t1_set) r.call(u.insert, u.t1, r.short_local(0), level1);
  if (u.t2.get(r) != 0) r.call(u.insert, u.t2, r.short_local(t2time), level2);
  return true;
}

}  // namespace

RVM_SHARED_AS(calc_peak, calc_peak<CalcPeakUses>);
namespace canada_form {
// The same body bound to the Canadian list; the namespace keeps the two rules of one name apart.
RVM_SHARED_AS(calc_peak, calc_peak<CalcPeakCanadaUses>);
}  // namespace canada_form
RVM_SHARED(adjust_t3_for_prosodic_factors);
RVM_SHARED(set_floating_tone_targets);

}  // namespace frfr61::intonation
