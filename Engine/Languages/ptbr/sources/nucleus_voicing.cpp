// The voicing of a syllable nucleus at its start and at its end: a base
// by the vowel (an epenthetic one by its neighbours and its place from
// the stress), the female voice's reduction, the fall to the end, what
// the syllable's place in the phrase and the word takes off, the female
// voice's limits and the breathy voice's cap. The numbers are the tables
// por_nucleus_voicing, por_nucleus_reduction and por_breathy_voicing_cap
// of sources.data.
#include <algorithm>
#include <cstdint>

#include "Engine/Languages/ptbr/sources/sources.h"
#include "Engine/Languages/ptbr/speech/tone_steps.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace ptbr::sources {
namespace {

using ptbr::speech::same_mark;

#define NUCLEUS_VOICING_COLUMNS(C) C(value, AV)
// The last three rows serve epenthetic vowels and the rest are picked by the vowel's name or
// place. The row other is also what a nucleus gets when no phone is found at its start.
#define NUCLEUS_VOICING_ROWS(R)                                                                                  \
  R(a_nasal, "a_nasal") R(o, "o") R(open_o, "open_o") R(low, "low") R(open_e, "open_e") R(u, "u")              \
  R(u_nasal, "u_nasal") R(i_nasal, "i_nasal") R(other, "other") R(ghost_weak, "ghost_weak")                  \
  R(ghost_after_stress, "ghost_after_stress") R(ghost, "ghost")
RVM_TABLE(NucleusVoicing, NUCLEUS_VOICING_COLUMNS, NUCLEUS_VOICING_ROWS);

// A row holds separate amounts for the start and the end of the nucleus. The row prefixes follow
// the cases in get_por_nuc_AV: a is an unstressed phrase-final syllable of a statement, b1 and b2
// a word-final syllable after the stress, with and without a minor phrase opening at the word, and
// c an unstressed one-syllable word inside the phrase.
#define NUCLEUS_REDUCTION_COLUMNS(C) C(value, start) C(value, end)
#define NUCLEUS_REDUCTION_ROWS(R)                                                                              \
  R(a_voiceless_high, "a_voiceless_high") R(a_voiced_high, "a_voiced_high") R(a_other, "a_other")              \
  R(b1_voiceless_high, "b1_voiceless_high") R(b1_voiced_high, "b1_voiced_high") R(b1_other, "b1_other")        \
  R(b2_voiced_high, "b2_voiced_high") R(b2_other, "b2_other") R(c, "c")
RVM_TABLE(NucleusReduction, NUCLEUS_REDUCTION_COLUMNS, NUCLEUS_REDUCTION_ROWS);

// Each row pairs a breathiness threshold with the highest amplitude allowed from there on.
// adjust_breathiness_av takes the first threshold reached, so the rows have to run from the
// highest threshold to the lowest.
#define BREATHY_CAP_COLUMNS(C) C(value, breathi) C(value, cap)
#define BREATHY_CAP_ROWS(R) \
  R(from_90, "from_90") R(from_80, "from_80") R(from_74, "from_74") R(from_69, "from_69") R(from_66, "from_66")
RVM_TABLE(BreathyCap, BREATHY_CAP_COLUMNS, BREATHY_CAP_ROWS);

// The rule takes no arguments. It reads the nucleus, syllable, word and phrase positions from
// these shared variables, which must be set before the call, and leaves its result in nuc_av and
// nuc_av_end. It also moves voice_rec_sel and does not put the old value back.
#define NUC_AV_USES(X)                                                                                         \
  X(Stream, phone, "phone")                                                                                    \
  X(Value, epen, "phone.diaph_ghost=epen")                                                                     \
  X(Value, low, "phone.place_of_artic=low")                                                                    \
  X(Value, high, "phone.place_of_artic=high")                                                                  \
  X(Value, voiced, "phone.voicing=voic")                                                                       \
  X(Value, nasalized, "phone.nasality=nasalized")                                                              \
  X(Value, stop, "phone.manner_of_artic=stop")                                                                 \
  X(Value, a_nasal, "phone.name=a~")                                                                           \
  X(Value, o, "phone.name=o")                                                                                  \
  X(Value, open_o, "phone.name=c")                                                                             \
  X(Value, open_e, "phone.name=E")                                                                             \
  X(Value, u_, "phone.name=u")                                                                                 \
  X(Value, u_nasal, "phone.name=u~")                                                                           \
  X(Value, i_nasal, "phone.name=i~")                                                                           \
  X(Value, tap, "phone.name=r")                                                                                \
  X(Value, trill, "phone.name=R")                                                                              \
  X(Text, ghost_after_first, "sources.ghost_after_first")                                                      \
  X(Text, ghost_after_second, "sources.ghost_after_second")                                                    \
  X(Text, ghost_before_first, "sources.ghost_before_first")                                                    \
  X(Text, ghost_before_second, "sources.ghost_before_second")                                                  \
  X(Text, closing_glide, "sources.closing_glide")                                                              \
  X(Ptr, nuc_start, "nuc_start")                                                                               \
  X(Ptr, nuc_end, "nuc_end")                                                                                   \
  X(Ptr, syll_start, "cur_syll")                                                                               \
  X(Ptr, syll_end, "cur_syll_end")                                                                             \
  X(Ptr, word_start, "word_start_ptr")                                                                         \
  X(Ptr, word_end, "word_end_ptr")                                                                             \
  X(Ptr, phr_start, "phr_start")                                                                               \
  X(Short, av, "nuc_av")                                                                                       \
  X(Short, av_end, "nuc_av_end")                                                                               \
  X(Short, stress, "syll_stress")                                                                              \
  X(Short, stress_pos, "syll_stress_pos")                                                                      \
  X(Short, spos_tonic, "spos_tonic")                                                                           \
  X(Short, word_final, "word_final_syll")                                                                      \
  X(Short, phrase_final, "phrase_final_syll")                                                                  \
  X(Short, c_phrase_final, "c_phrase_final")                                                                   \
  X(Short, phrase_type, "phrase_type")                                                                         \
  X(Short, statement, "ptype_statement")                                                                       \
  X(Short, selector, "voice_rec_sel")                                                                          \
  X(TokenField, tract, "voice_rec.vocal_tract")                                                                \
  X(TokenField, head, "voice_rec.hed_size")                                                                    \
  X(Rule, fem, "adjust_AV_for_fem_voice")                                                                      \
  X(Rule, minor_edge, "is_minor_phrase_edge")                                                                  \
  X(Rule, following_edge, "following_minor_phrase_edge")                                                       \
  X(Rule, limit, "set_av_limit")                                                                               \
  X(Rule, breathy, "adjust_breathiness_av")                                                                    \
  X(Table<NucleusVoicing>, voicing, "por_nucleus_voicing")                                                     \
  X(Table<NucleusReduction>, reduction, "por_nucleus_reduction")
RVM_USES(NucAVUses, NUC_AV_USES);

// The voice record's fields the rule addresses, by their selector.
constexpr int16_t kTractField = 4;
constexpr int16_t kHeadField = 5;
constexpr int16_t kBreathiField = 6;
// A female tract; a head smaller than this voices its nuclei less.
constexpr int16_t kFemale = 1;
constexpr int16_t kSmallHead = 30;
// The female voice's limits: u~, any other nasalized vowel.
constexpr int16_t kLimitNasalU = 57;
constexpr int16_t kLimitNasal = 58;
// The fall from the start to the end of the nucleus: plain, after the
// closing glide, and the glide's own lift when no stop or r follows.
constexpr int16_t kFall = 2;
constexpr int16_t kGlideFall = 5;
constexpr int16_t kGlideLift = 2;

// Finds the phone that follows a mark. An unset mark, or a mark with no phone context, gives 0,
// and the callers treat 0 as no phone, so a missing neighbour simply fails their tests.
uint32_t phone_right_of(rvm::Rule& r, const NucAVUses& u, uint32_t mark) {
  const uint32_t at = mark == 0 ? 0 : r.context(mark, u.phone);
  return at == 0 ? 0 : r.next_token(at, u.phone);
}

uint32_t phone_left_of(rvm::Rule& r, const NucAVUses& u, uint32_t mark) {
  const uint32_t at = mark == 0 ? 0 : r.context(mark, u.phone);
  return at == 0 ? 0 : r.token_before(at, u.phone);
}

// Builds both amplitudes in a fixed order: table base, female reduction, end derived from start,
// change by position, female limits, small-head loss, breathiness cap. Each step works on what the
// last one left, so moving one changes the numbers. The answer is false only when an amplitude is
// negative at the final cap.
bool get_por_nuc_AV(rvm::Rule& r, const NucAVUses& u) {
  using V = NucleusVoicing;
  using D = NucleusReduction;
  // The end is cleared first because it gets its real value only after the female voice rule has
  // run, and must not carry over the previous nucleus's value until then.
  u.av_end.set(r, int16_t{0});
  const uint32_t vowel = phone_right_of(r, u, u.nuc_start.get(r));
  const uint32_t before = phone_left_of(r, u, u.nuc_start.get(r));
  // Both helpers answer whether the token matches at least one of the listed values or texts, and
  // answer false for token 0. That lets the code below test a missing phone without a separate
  // check.
  auto is = [&](uint32_t t, const auto&... values) { return t != 0 && (r.token_is(t, values) || ...); };
  auto named = [&](uint32_t t, const auto&... texts) { return t != 0 && (r.token_named(t, texts) || ...); };
  V::Row row = V::other;
  if (is(vowel, u.epen)) {
    const uint32_t after = phone_right_of(r, u, rvm::tok_right(vowel));
    // Both neighbours must match for the weak row; one match, or a missing neighbour, goes on to
    // the stress test. That test uses >=, so an epenthetic vowel in the tonic syllable itself
    // counts as after the stress, unlike the strict > used for word-final syllables further down.
    if (named(before, u.ghost_after_first, u.ghost_after_second) &&
        named(after, u.ghost_before_first, u.ghost_before_second))
      row = V::ghost_weak;
    else
      row = u.stress_pos.get(r) >= u.spos_tonic.get(r) ? V::ghost_after_stress : V::ghost;
  } else {
    // The first match wins, so the order matters: a~, o and c are tried before the general test
    // for a low vowel and keep their own rows even if they are low. E comes after it and gets its
    // row only if it is not low.
    row = is(vowel, u.a_nasal)   ? V::a_nasal
          : is(vowel, u.o)       ? V::o
          : is(vowel, u.open_o)  ? V::open_o
          : is(vowel, u.low)     ? V::low
          : is(vowel, u.open_e)  ? V::open_e
          : is(vowel, u.u_)      ? V::u
          : is(vowel, u.u_nasal) ? V::u_nasal
          : is(vowel, u.i_nasal) ? V::i_nasal
                                 : V::other;
  }
  u.av.set(r, u.voicing[row].AV);
  // This has to come before the end is computed, since the end is taken from nuc_av and so
  // inherits whatever this rule does to it. Its answer is not looked at.
  r.call(u.fem);
  // Adds with no lower bound, so an amplitude may drop below zero here; adjust_breathiness_av is
  // where that is caught.
  auto add = [&](const rvm::use::Short& g, int d) { g.set(r, static_cast<int16_t>(g.get(r) + d)); };
  // The end: a nucleus closing in the back offglide falls further.
  if (named(phone_left_of(r, u, u.nuc_end.get(r)), u.closing_glide)) {
    // The lift comes before the subtraction, so it reaches the end as well. With nuc_av at 55 and
    // a stop, r or R next, the start stays 55 and the end is 50; with another phone or none next,
    // the start is 57 and the end 52.
    const uint32_t next = phone_right_of(r, u, u.nuc_end.get(r));
    if (!is(next, u.stop, u.tap, u.trill)) add(u.av, kGlideLift);
    u.av_end.set(r, static_cast<int16_t>(u.av.get(r) - kGlideFall));
  } else {
    // With nuc_av at 55 the end is 53.
    u.av_end.set(r, static_cast<int16_t>(u.av.get(r) - kFall));
  }
  // The syllable's place: the first case that applies.
  const bool high = is(vowel, u.high);
  // With no phone before the vowel both flags are false, so a nucleus with nothing before it takes
  // the general row of its case, never a voiced or voiceless one.
  const bool voiced_before = before != 0 && r.token_is(before, u.voiced);
  const bool voiceless_before = before != 0 && !voiced_before;
  // Only a high vowel is split by the voicing of the phone before it; other vowels take the third
  // row.
  auto by_voicing = [&](D::Row voiceless, D::Row voiced, D::Row other) {
    return high && voiceless_before ? voiceless : high && voiced_before ? voiced : other;
  };
  bool apply = true;
  D::Row change = D::c;
  // This case is tested first, so an unstressed last syllable of a statement takes an a row even
  // when it is also word-final after the stress. A stressed one, or one in another phrase type,
  // goes on to the tests below.
  if (u.phrase_final.get(r) == u.c_phrase_final.get(r) && u.phrase_type.get(r) == u.statement.get(r) &&
      u.stress.get(r) == 0) {
    change = by_voicing(D::a_voiceless_high, D::a_voiced_high, D::a_other);
  } else if (u.word_final.get(r) == 1 && u.stress_pos.get(r) > u.spos_tonic.get(r)) {
    // The b2 rows make no voiceless distinction: away from a minor phrase opening, a high vowel
    // after a voiceless phone takes b2_other.
    if (r.call(u.minor_edge, u.word_start))
      change = by_voicing(D::b1_voiceless_high, D::b1_voiced_high, D::b1_other);
    else
      change = high && voiced_before ? D::b2_voiced_high : D::b2_other;
  } else {
    // An unstressed word of one syllable inside the phrase, not before a
    // minor phrase edge.
    apply = u.stress.get(r) == 0 && same_mark(r, u.syll_start, u.word_start) && same_mark(r, u.syll_end, u.word_end) &&
            !same_mark(r, u.word_start, u.phr_start) && !r.call(u.following_edge, u.word_end);
  }
  // The table amounts are added, not subtracted, so an entry that lowers the voicing must be
  // negative. When no case applied, both ends stay as they are.
  if (apply) {
    add(u.av, u.reduction[change].start);
    add(u.av_end, u.reduction[change].end);
  }
  // voice_rec_sel is set before each voice record field is read: 4 for the tract, 5 for the head
  // and 6 for the breathiness. Keep each setting ahead of its read.
  u.selector.set(r, kTractField);
  if (u.tract.get(r) == kFemale) {
    const bool nasal = is(vowel, u.nasalized);
    if (is(vowel, u.u_nasal) || nasal) {
      // u~ is tested by name, so it gets the lower limit whether or not it is also marked
      // nasalized. Start and end are limited separately: 60 and 58 both become 57 for u~, while
      // for another nasalized vowel they both become 58.
      const rvm::ShortVar cap = r.short_local(is(vowel, u.u_nasal) ? kLimitNasalU : kLimitNasal);
      r.call(u.limit, u.av, cap);
      r.call(u.limit, u.av_end, cap);
    }
    u.selector.set(r, kHeadField);
    // The small head's test of the voice's Midline against an integer
    // keeps the head's outcome, so a vowel not nasalized always loses 2.
    if (u.head.get(r) < kSmallHead) {
      // This loss comes after the limit, so a nasalized vowel other than u~ that starts at 60 is
      // cut to 58 and then ends up at 57. A head of exactly 30 loses nothing.
      const int down = nasal ? 1 : 2;
      add(u.av, -down);
      add(u.av_end, -down);
    }
  }
  // adjust_breathiness_av reads the breathiness without setting the selector itself, so this must
  // come before both calls.
  u.selector.set(r, kBreathiField);
  // A negative start stops the rule here: the end is then neither checked nor capped, and both
  // variables keep the values they had.
  return r.call(u.breathy, u.av) && r.call(u.breathy, u.av_end);
}

// set_av_limit(value, limit): value no higher than limit.
bool set_av_limit(rvm::Rule& r, const rvm::NoUses&, rvm::ShortVar value, rvm::ShortVar limit) {
  // Writes through the caller's variable and only ever lowers it; a value at or under the limit is
  // left alone.
  if (limit.get() < value.get()) value.set(r, limit.get());
  return true;
}

#define BREATHY_USES(X) \
  X(TokenField, breathi, "voice_rec.breathi") X(Table<BreathyCap>, caps, "por_breathy_voicing_cap")
RVM_USES(BreathyUses, BREATHY_USES);

// adjust_breathiness_av(value): the breathier the voice, the lower the
// voicing it keeps; a negative amplitude is refused.
bool adjust_breathiness_av(rvm::Rule& r, const BreathyUses& u, rvm::ShortVar value) {
  // The sign is tested before the cap, and a refused value is left unchanged. Zero is accepted.
  if (value.get() < 0) return false;
  using B = BreathyCap;
  const int b = u.breathi.get(r);
  // The search stops at the first threshold the voice reaches: one that misses the first row but
  // reaches the second takes the second cap, and the later rows are not tried. A voice below every
  // threshold keeps its amplitude and still succeeds.
  for (const B::Row row : {B::from_90, B::from_80, B::from_74, B::from_69, B::from_66}) {
    if (b >= u.caps[row].breathi) {
      // Taking the smaller of the two means a cap above the current amplitude never raises it.
      value.set(r, static_cast<int16_t>(std::min<int>(value.get(), u.caps[row].cap)));
      break;
    }
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(get_por_nuc_AV, 4);
RVM_SHARED(set_av_limit);
RVM_SHARED(adjust_breathiness_av);

}  // namespace ptbr::sources
