// The Italian nucleus duration of a syllable: a ceiling and a floor by
// the syllable's stress, a start value by the vowel, then the context,
// sequence, syllable and phrase-final adjustments, each through setdur
// (which caps a lengthening and floors a shortening at the limit it is
// given), and last the spread over the nucleus's segments. The order is
// part of the result: setdur rounds and bounds at each step.
#include "Engine/Languages/itit61/durations/durations.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace itit61::durations {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

// setdur with a factor (x 10000) and a limit (ms).
void scale(rvm::Rule& r, const rvm::use::Rule& setdur, int16_t factor, int32_t limit) {
  const rvm::RealVar f = r.real_local(rvm::Real::raw(factor));
  const ShortVar l = r.short_local(static_cast<int16_t>(limit));
  r.call(setdur, f, l);
}

// The phone just after or just before a position; false when there is
// none (or the position is unset).
template <class U, class P>
bool phone_after(rvm::Rule& r, const U& u, const P& at) {
  return at.get(r) != 0 && r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone);
}
template <class U, class P>
bool phone_before(rvm::Rule& r, const U& u, const P& at) {
  return at.get(r) != 0 && r.scan(at, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone);
}

// The phones and globals the nucleus rules share.
#define NUC_CONTEXT(X)                            \
  X(Stream, phone, "phone")                       \
  X(Stream, word, "word")                         \
  X(Stream, syllable, "syllable")                 \
  X(Field, stress, "phone.stress")                \
  X(Field, syll_value, "syllable.name")           \
  X(Field, word_level, "word.stress_level")       \
  X(Value, vow, "phone.class=vow")                \
  X(Value, con, "phone.class=con")                \
  X(Value, voic, "phone.voicing=voic")            \
  X(Value, son, "phone.sonority=son")             \
  X(Value, pause, "phone.name=#")                 \
  X(Ptr, syll_start, "syll_start_ptr")            \
  X(Ptr, syll_end, "syll_end_ptr")                \
  X(Ptr, nuc_start, "nuc_start_ptr")              \
  X(Ptr, nuc_end, "nuc_end_ptr")                  \
  X(Ptr, word_start, "word_start_ptr")            \
  X(Ptr, word_end, "word_end_ptr")                \
  X(Short, syll_stress, "syll_stress")            \
  X(Short, word_stress, "word_stress_level")      \
  X(Real, dur, "nuc_dur")                         \
  X(Rule, setdur, "setdur")

// The level of the word token next to a position (rightwards or
// leftwards on the word stream); none when there is no such word.
template <class U, class P>
bool word_level_at(rvm::Rule& r, const U& u, const P& at, rvm::Dir d, int32_t& level) {
  if (at.get(r) == 0) return false;
  const uint32_t mark = r.context(at.get(r), u.word, d);
  const uint32_t token = mark != 0 ? r.next_token(mark, u.word, d) : 0;
  if (token == 0) return false;
  level = r.field(token, u.word_level);
  return true;
}

}  // namespace

// assign_ital_nuc_durs(): the ceiling and floor, the end of the diphthong
// (the nucleus and any run of glides after it), then the steps in their
// order, whatever each answers.
#define ITAL_NUC_USES(X) NUC_CONTEXT(X)                 \
  X(Value, name_y, "phone.name=y")                      \
  X(Value, name_w, "phone.name=w")                      \
  X(Short, reduced, "reduced_syll")                     \
  X(Table<NucLimits>, limits, "nucleus_limits")         \
  X(Rule, start, "assign_stanital_start_dur")           \
  X(Rule, context, "ital_context_adjust")               \
  X(Rule, sequence, "syllable_sequence_adjust")         \
  X(Rule, syll_phone, "syll_phone_adjust")              \
  X(Rule, word_syll, "word_syll_adjust")                \
  X(Rule, phrase_final, "phrase_final_adjust")          \
  X(Rule, distribute, "distribute_nucdur")
RVM_USES(ItalNucUses, ITAL_NUC_USES);

bool assign_ital_nuc_durs(rvm::Rule& r, const ItalNucUses& u) {
  // 1. the pair
  const NucLimits::Row row = u.reduced.get(r) == 1                                     ? NucLimits::reduced
                             : u.syll_stress.get(r) == 1 && u.word_stress.get(r) == 0 ? NucLimits::stressed_level_0
                                                                                      : NucLimits::otherwise;
  const ShortVar ceiling = r.short_local(u.limits[row].ceiling);
  const ShortVar floor = r.short_local(u.limits[row].floor);
  // 2. the diphthong's end
  const PtrVar diph_end = r.ptr_local();
  if (u.nuc_end.get(r) != 0 && r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced)) {
    for (int n = 0; n < 64 && r.token_next(u.phone) && (r.is(u.name_y) || r.is(u.name_w)); ++n)
      if (!r.over_token()) break;
    r.keep_scan(diph_end);
  }
  // 3. the steps
  r.call(u.start, ceiling, floor);
  r.call(u.context, diph_end, ceiling, floor);
  r.call(u.sequence, diph_end, ceiling, floor);
  r.call(u.syll_phone, ceiling, floor);
  r.call(u.word_syll, ceiling, floor);
  r.call(u.phrase_final);
  r.call(u.distribute);
  return true;
}
RVM_SHARED_LOCALS(assign_ital_nuc_durs, 3);

// assign_stanital_start_dur(ceiling, floor): the start value by the
// syllable's stress, its vowel and its word.
#define START_USES(X) NUC_CONTEXT(X)                    \
  X(Value, neg, "word.subcat=neg")                      \
  X(Value, name_i, "phone.name=i")                      \
  X(Value, name_u, "phone.name=u")                      \
  X(Value, name_a, "phone.name=a")                      \
  X(Short, reduced, "reduced_syll")                     \
  X(Streams, unit, "durations.start_unit")              \
  X(Text, first, "durations.start_1")                   \
  X(Text, second, "durations.start_2")                  \
  X(Text, third, "durations.start_3")                   \
  X(Table<SyllValues>, syll, "syllable_values")         \
  X(Table<StartMs>, ms, "start_dur_ms")                 \
  X(Table<StartFactors>, f, "start_factors")
RVM_USES(StartUses, START_USES);

bool assign_stanital_start_dur(rvm::Rule& r, const StartUses& u, ShortVar, ShortVar floor) {
  const auto& M = u.ms;
  auto vowel_is = [&](const rvm::use::Value& v) { return phone_after(r, u, u.nuc_start) && r.is(v); };
  auto vowel_spells = [&](const rvm::use::Text& t) {
    return u.nuc_start.get(r) != 0 && r.scan(u.nuc_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(t);
  };
  auto set_ms = [&](int32_t ms) { u.dur.set(r, rvm::Real(ms)); };
  set_ms(M[StartMs::start].ms);
  if (u.reduced.get(r) == 1) {
    set_ms(vowel_is(u.name_u) || vowel_is(u.name_i) ? M[StartMs::reduced_high].ms
           : vowel_is(u.name_a)                       ? M[StartMs::reduced_a].ms
                                                      : M[StartMs::reduced].ms);
    const int16_t stored = u.syll[SyllValues::start_stored].value;
    // The syllables before and after the current one on the syllable
    // stream, and whether the current one begins or ends a unit.
    auto syllable_is = [&](const auto& from, rvm::Dir d, int16_t v) {
      return from.get(r) != 0 && r.scan(from, u.syllable, d, rvm::unfenced) && r.token_next(u.syllable) &&
             r.field_eq(u.syll_value, v);
    };
    auto syllable_next = [&](const auto& from, rvm::Dir d) {
      return from.get(r) != 0 && r.scan(from, u.syllable, d, rvm::unfenced) && r.token_next(u.syllable);
    };
    const bool begins_unit = u.syll_start.get(r) != 0 && r.synced(u.syll_start, u.unit);
    const bool ends_unit = u.syll_end.get(r) != 0 && r.synced(u.syll_end, u.unit);
    const bool after = syllable_next(u.syll_end, rvm::rightwards);
    const bool post = syllable_is(u.syll_start, rvm::leftwards, stored) && !begins_unit && !ends_unit && after;
    const PtrVar before_start = r.ptr_local();
    const bool pre = syllable_next(u.syll_start, rvm::leftwards) && r.over_token() && r.keep_scan(before_start) &&
                     !r.synced(before_start, u.unit) && !ends_unit && syllable_is(u.syll_end, rvm::rightwards, stored);
    if (!post && !pre) u.dur.set(r, u.dur.get(r) + rvm::Real(M[StartMs::reduced_added].ms));
    return true;
  }
  if (vowel_spells(u.first) || vowel_spells(u.second)) set_ms(M[StartMs::stressed_first].ms);
  else if (vowel_spells(u.third)) set_ms(M[StartMs::stressed_third].ms);
  else set_ms(M[StartMs::stressed].ms);
  if (u.word_stress.get(r) != 0) return true;
  const bool negation = u.word_start.get(r) != 0 && [&] {
    const uint32_t token = r.token_after(u.word_start.get(r), u.word);
    return token != 0 && r.token_is(token, u.neg);
  }();
  const auto& F = u.f;
  const int16_t factor = vowel_is(u.name_u) || vowel_is(u.name_i) ? F[StartFactors::high].factor
                         : vowel_is(u.name_a)                       ? F[StartFactors::a].factor
                         : negation                                 ? F[StartFactors::negation].factor
                                                                    : F[StartFactors::otherwise].factor;
  scale(r, u.setdur, factor, floor.get());
  return true;
}
RVM_SHARED_LOCALS(assign_stanital_start_dur, 4);

// The phones of a stretch on the phone stream: how many, and the voicing
// of the last (exactly n: after n phones only marks remain before the
// end; more than max counts as max).
template <class U, class P, class Q>
int phones_between(rvm::Rule& r, const U& u, const P& from, const Q& to, int max, bool& last_voiced) {
  if (from.get(r) == 0 || to.get(r) == 0 || !r.scan(from, u.phone, rvm::rightwards, rvm::unfenced)) return -1;
  int n = 0;
  for (int guard = 0; guard < 256; ++guard) {
    if (r.at(to)) return n;
    if (r.token_next(u.phone)) {
      if (n == max) return n;
      last_voiced = r.is(u.voic);
      if (!r.over_token()) return -1;
      ++n;
    } else if (!r.over_mark()) {
      return -1;
    }
  }
  return -1;
}

// syll_phone_adjust(ceiling, floor): a heavy syllable that ends its
// phrase-final word is shortened by its number of phones.
#define SYLL_PHONE_USES(X) NUC_CONTEXT(X) X(Short, final_syll, "phrase_final_syll") \
  X(Table<SyllPhoneFactors>, f, "syll_phone_factors")
RVM_USES(SyllPhoneUses, SYLL_PHONE_USES);

bool syll_phone_adjust(rvm::Rule& r, const SyllPhoneUses& u, ShortVar, ShortVar floor) {
  if (u.final_syll.get(r) != 1) return true;
  bool last_voiced = false;
  const int n = phones_between(r, u, u.syll_start, u.syll_end, 5, last_voiced);
  const auto& F = u.f;
  if (n == 3 && !last_voiced) scale(r, u.setdur, F[SyllPhoneFactors::three].factor, floor.get());
  else if (n == 4 && !last_voiced) scale(r, u.setdur, F[SyllPhoneFactors::four].factor, floor.get());
  else if (n >= 5) scale(r, u.setdur, F[SyllPhoneFactors::five_or_more].factor, floor.get());
  return true;
}
RVM_SHARED_LOCALS(syll_phone_adjust, 4);

// word_syll_adjust(ceiling, floor): the syllables of a long word that does
// not end its phrase are shortened.
#define WORD_SYLL_USES(X) NUC_CONTEXT(X) X(Short, final_word, "phrase_final_word") \
  X(Table<WordSyllFactors>, f, "word_syll_factors")
RVM_USES(WordSyllUses, WORD_SYLL_USES);

bool word_syll_adjust(rvm::Rule& r, const WordSyllUses& u, ShortVar, ShortVar floor) {
  if (u.final_word.get(r) != 0) return true;
  if (u.word_start.get(r) == 0 || u.word_end.get(r) == 0) return true;
  int n = 0;
  if (!r.scan(u.word_start, u.syllable, rvm::rightwards, rvm::unfenced)) return true;
  for (int guard = 0; guard < 256 && !r.at(u.word_end); ++guard) {
    if (r.token_next(u.syllable)) {
      if (!r.over_token()) return true;
      ++n;
    } else if (!r.over_mark()) {
      return true;
    }
  }
  const auto& F = u.f;
  if (n == 4) scale(r, u.setdur, F[WordSyllFactors::four].factor, floor.get());
  else if (n == 5) scale(r, u.setdur, F[WordSyllFactors::five].factor, floor.get());
  else if (n >= 6) scale(r, u.setdur, F[WordSyllFactors::six_or_more].factor, floor.get());
  return true;
}
RVM_SHARED_LOCALS(word_syll_adjust, 4);

// ital_context_adjust(diph_end, ceiling, floor): at most one factor of
// each group, onset, lengthening and shortening, in that order.
#define CONTEXT_USES(X) NUC_CONTEXT(X)                  \
  X(Value, name_y, "phone.name=y")                      \
  X(Value, name_w, "phone.name=w")                      \
  X(Value, name_r, "phone.name=r")                      \
  X(Value, name_R, "phone.name=R")                      \
  X(Value, name_l, "phone.name=l")                      \
  X(Value, name_L, "phone.name=L")                      \
  X(Value, geminate, "phone.geminate=yes")              \
  X(Streams, list_E, "durations.list_E")                \
  X(Text, X30, "speech.X30")                            \
  X(Table<ContextFactors>, f, "context_factors")
RVM_USES(ContextUses, CONTEXT_USES);

bool ital_context_adjust(rvm::Rule& r, const ContextUses& u, PtrVar diph_end, ShortVar ceiling, ShortVar floor) {
  using C = ContextFactors;
  const auto& F = u.f;
  auto after = [&](const auto& at) { return phone_after(r, u, at); };
  auto before = [&](const auto& at) { return phone_before(r, u, at); };
  auto on_E = [&](const auto& at) { return at.get(r) != 0 && r.synced(at, u.list_E); };
  // Onset: a glide after a voiceless phone in the nucleus's own unit.
  if (!on_E(u.nuc_start) && before(u.nuc_start) && (r.is(u.name_y) || r.is(u.name_w))) {
    const PtrVar glide_start = r.ptr_local();
    if (r.over_token() && r.keep_scan(glide_start) && !on_E(glide_start) && before(glide_start) && !r.is(u.voic))
      scale(r, u.setdur, F[C::onset_glide].factor, floor.get());
  }
  // Lengthening, unless the nucleus ends a word before a vowel and either
  // word has no stress.
  const bool word_edge_before_vowel =
      u.nuc_end.get(r) != 0 && r.on_stream(u.nuc_end.get(r), u.word) && after(u.nuc_end) && r.is(u.vow);
  int32_t next_level = 0, own_level = 0;
  const bool skip = word_edge_before_vowel &&
                    ((word_level_at(r, u, u.nuc_end, rvm::rightwards, next_level) && next_level < 0) ||
                     (word_level_at(r, u, u.nuc_end, rvm::leftwards, own_level) && own_level < 0));
  // A (the phone after the diphthong) and B (the one after A).
  auto A = [&] { return after(diph_end); };
  auto B = [&] { return A() && r.over_token() && r.token_next(u.phone); };
  auto A_is = [&](const rvm::use::Value& v) { return A() && r.is(v); };
  auto B_is = [&](const rvm::use::Value& v) { return B() && r.is(v); };
  // B is the pause or a sonorant other than l.
  auto B_open = [&] { return B_is(u.pause) || (B_is(u.son) && !B_is(u.name_l)); };
  if (!skip && diph_end.get() != 0) {
    int16_t factor = 0;
    if (A_is(u.vow) || A_is(u.pause)) factor = F[C::before_vowel].factor;
    else if ((A_is(u.name_r) || A_is(u.name_R)) && B_open()) factor = F[C::before_trill].factor;
    else if (A_is(u.name_l) && B_is(u.vow)) factor = F[C::l_before_vowel].factor;
    else if ((A_is(u.name_l) || A_is(u.name_L)) && B_open()) factor = F[C::before_lateral].factor;
    else if (A_is(u.con) && A_is(u.voic) && B_open()) factor = F[C::before_voiced_sonorant].factor;
    else if (A_is(u.con) && A_is(u.voic) && !A_is(u.geminate) && (B_is(u.voic) || B_is(u.pause)))
      factor = F[C::before_voiced].factor;
    else if (before(diph_end) && r.field_eq(u.stress, 1) && r.scan(diph_end, u.phone, rvm::rightwards, rvm::unfenced) &&
             r.text(u.X30))
      factor = F[C::before_X30].factor;
    if (factor != 0) scale(r, u.setdur, factor, ceiling.get());
  }
  // Shortening, never before a pause after the syllable.
  if (after(u.syll_end) && r.is(u.pause)) return true;
  auto N_is = [&](const rvm::use::Value& v) { return after(u.nuc_end) && r.is(v); };
  const bool nuc_end_on_E = on_E(u.nuc_end);
  const bool A_voiceless = A_is(u.con) && !A_is(u.voic);
  int16_t factor = 0;
  if (!nuc_end_on_E && N_is(u.geminate)) factor = N_is(u.name_l) ? F[C::geminate_l].factor : F[C::geminate].factor;
  else if (A_voiceless && B_is(u.con) && !B_is(u.voic)) factor = F[C::voiceless_cluster].factor;
  else if (A_voiceless && B_is(u.con) && !B_is(u.son)) factor = F[C::voiceless_obstruent].factor;
  else if (!nuc_end_on_E && N_is(u.con) && !N_is(u.voic)) factor = F[C::before_voiceless].factor;
  else if (!nuc_end_on_E && N_is(u.con)) factor = F[C::before_consonant].factor;
  if (factor != 0) scale(r, u.setdur, factor, floor.get());
  return true;
}
RVM_SHARED_LOCALS(ital_context_adjust, 12);

// phrase_final_adjust(): the lengthening at the phrase's end and in a
// one-word phrase, all capped at the limit the syllable takes.
#define PHRASE_FINAL_USES(X) NUC_CONTEXT(X)             \
  X(Value, name_a, "phone.name=a")                      \
  X(Value, name_r, "phone.name=r")                      \
  X(Value, name_R, "phone.name=R")                      \
  X(Value, name_l, "phone.name=l")                      \
  X(Short, inton_pos, "word_inton_pos")                 \
  X(Short, pos_2, "INTON_POS_2")                        \
  X(Short, final_word, "phrase_final_word")             \
  X(Short, initial_word, "phrase_initial_word")         \
  X(Short, final_syll, "phrase_final_syll")             \
  X(Short, syll_in_word, "syll_in_word")                \
  X(Short, flag_on, "FLAG_ON")                          \
  X(Streams, list_F, "durations.list_F")                \
  X(Streams, list_G, "durations.list_G")                \
  X(Text, X27, "speech.X27")                            \
  X(Text, X28, "speech.X28")                            \
  X(Text, X29, "speech.X29")                            \
  X(Table<PhraseLimits>, limits, "phrase_final_limits") \
  X(Table<PhraseFinalFactors>, f, "phrase_final_factors")
RVM_USES(PhraseFinalUses, PHRASE_FINAL_USES);

bool phrase_final_adjust(rvm::Rule& r, const PhraseFinalUses& u) {
  using P = PhraseFinalFactors;
  const auto& F = u.f;
  auto after = [&](const auto& at) { return phone_after(r, u, at); };
  auto on_F = [&](const auto& at) { return at.get(r) != 0 && r.synced(at, u.list_F); };
  // V, the vowel; the phone after V matches the literal.
  auto V = [&] { return after(u.nuc_start); };
  auto V_then = [&](const rvm::use::Text& t) { return V() && r.over_token() && r.text(t); };
  auto Q = [&] { return phone_before(r, u, u.nuc_start); };
  auto N = [&] { return after(u.nuc_end); };
  auto N_is = [&](const rvm::use::Value& v) { return N() && r.is(v); };
  auto N_spells = [&](const rvm::use::Text& t) { return u.nuc_end.get(r) != 0 && r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced) && r.text(t); };
  auto M_spells = [&](const rvm::use::Text& t) { return N() && r.over_token() && r.text(t); };
  // 1. the limit
  const int32_t limit = u.syll_stress.get(r) == 0                          ? u.limits[PhraseLimits::unstressed].ms
                        : V() && r.field_eq(u.stress, 1) && V_then(u.X27) ? u.limits[PhraseLimits::stressed_before_X27].ms
                                                                          : u.limits[PhraseLimits::stressed].ms;
  auto lengthen = [&](P::Row row) { scale(r, u.setdur, F[row].factor, limit); };
  // 2. the nucleus of the phrase's last accented word
  if (u.inton_pos.get(r) == u.pos_2.get(r) && (u.final_word.get(r) == 1 || u.word_stress.get(r) > 2)) {
    const bool a = V() && r.is(u.name_a);
    if (!on_F(u.nuc_start) || !(Q() && r.is(u.vow))) lengthen(P::hiatus_or_consonant);
    else if (Q() && r.field_eq(u.stress, 1) && a) {
    } else if (Q() && r.field_eq(u.stress, 0) && a) lengthen(P::after_unstressed_a);
    else if (Q() && r.field_eq(u.stress, 0)) lengthen(P::after_unstressed);
    else if (Q() && r.field_eq(u.stress, 1)) lengthen(P::after_stressed);
    else lengthen(P::otherwise);
  } else if (u.syll_stress.get(r) == 0) {
    // 3. an unstressed syllable by what follows it
    auto next_word_at_edge = [&] {
      if (u.word_end.get(r) == 0) return false;
      const uint32_t token = r.token_after(u.word_end.get(r), u.word);
      if (token == 0) return false;
      // The mark after the next word (a token is no place to test a
      // stream's boundary at).
      const uint32_t end = rvm::tok_right(token);
      return end != 0 && r.on_stream(end, u.list_G.data()[0]);
    };
    const bool N_voiced_con = N_is(u.con) && N_is(u.voic);
    if (on_F(u.nuc_end) && N_is(u.vow) && r.field_eq(u.stress, 1) && next_word_at_edge()) lengthen(P::before_stressed_word);
    else if (Q() && r.is(u.vow) && V_then(u.X27)) lengthen(P::hiatus_before_pause);
    else if (N_spells(u.X27)) lengthen(P::before_pause);
    else if ((N_is(u.name_r) || N_is(u.name_R) || N_is(u.name_l)) && M_spells(u.X27)) lengthen(P::liquid_before_pause);
    else if (N_is(u.con) && M_spells(u.X27)) lengthen(P::consonant_before_pause);
    else if (on_F(u.nuc_end) && N_voiced_con && N() && r.field_eq(u.stress, 1)) lengthen(P::before_stressed_voiced);
    else if (on_F(u.nuc_end) && N_voiced_con) lengthen(P::before_voiced);
  }
  // 4. a one-word phrase
  if (u.initial_word.get(r) == 1 && u.syll_in_word.get(r) == 1 && u.final_syll.get(r) == u.flag_on.get(r)) {
    if (N_spells(u.X29) || N_spells(u.X28)) lengthen(P::one_word_X28);
    else if (N_is(u.con) && !N_is(u.name_R)) lengthen(P::one_word_consonant);
    else if (r.same(u.nuc_start, u.syll_start) && r.same(u.nuc_end, u.syll_end)) lengthen(P::one_word_bare);
    else lengthen(P::one_word);
  }
  return true;
}
RVM_SHARED_LOCALS(phrase_final_adjust, 8);

// syllable_sequence_adjust(syllable, max, min): the syllable's place in
// its phrase and the stress of its neighbours; steps 1 to 3 each apply,
// then at most one of the two stress-clash cases. The positions are the
// module's; the pointer argument is not read.
#define SEQUENCE_USES(X) NUC_CONTEXT(X)                 \
  X(Short, initial_word, "phr_initial_word")            \
  X(Short, final_word, "phr_final_word")                \
  X(Short, syll_in_word, "syll_in_word")                \
  X(Ptr, phr_start, "phr_start_ptr")                    \
  X(Streams, list_H, "durations.list_H")                \
  X(Streams, list_K, "durations.list_K")                \
  X(Table<SyllValues>, syll, "syllable_values")         \
  X(Table<SequenceFactors>, f, "sequence_factors")
RVM_USES(SequenceUses, SEQUENCE_USES);

bool syllable_sequence_adjust(rvm::Rule& r, const SequenceUses& u, PtrVar, ShortVar max, ShortVar min) {
  using S = SequenceFactors;
  const auto& F = u.f;
  // 1. the phrase's first syllable on a voiced phone
  if (u.initial_word.get(r) == 1 && u.syll_in_word.get(r) == 1 && u.final_word.get(r) != 1 &&
      phone_after(r, u, u.phr_start) && r.is(u.voic))
    scale(r, u.setdur, F[S::phrase_start].factor, max.get());
  // 2. a syllable of value F before two of value G, inside the unit
  if (u.syll_start.get(r) != 0 && r.scan(u.syll_start, u.syllable, rvm::rightwards, rvm::unfenced)) {
    const int16_t f = u.syll[SyllValues::F].value, g = u.syll[SyllValues::G].value;
    const PtrVar at = r.ptr_local();
    auto token_then_inside = [&](int16_t v) {
      return r.token_next(u.syllable) && r.field_eq(u.syll_value, v) && r.over_token() && r.keep_scan(at) &&
             !r.synced(at, u.list_H) && r.scan(at, u.syllable, rvm::rightwards, rvm::unfenced);
    };
    if (token_then_inside(f) && token_then_inside(g) && r.token_next(u.syllable) && r.field_eq(u.syll_value, g))
      scale(r, u.setdur, F[S::run].factor, min.get());
  }
  // 3. hiatus in an unstressed word
  if (u.word_stress.get(r) < 0 && phone_before(r, u, u.nuc_start) && r.is(u.vow) && !r.field_below(u.stress, 0))
    scale(r, u.setdur, F[S::hiatus].factor, min.get());
  // 4. a stress clash with the word before or after: over any consonants
  // to a boundary of the unit, then a stressed phone.
  auto nucleus_stressed = [&] { return phone_after(r, u, u.nuc_start) && r.field_eq(u.stress, 1); };
  auto clash = [&](const rvm::use::Ptr& from, rvm::Dir d) {
    const PtrVar at = r.ptr_local(from.get(r));
    for (int n = 0; n < 64 && at.get() != 0; ++n) {
      const bool phone = r.scan(at, u.phone, d, rvm::unfenced) && r.token_next(u.phone);
      if (r.synced(at, u.list_K) && phone && r.field_eq(u.stress, 1)) return true;
      if (!(phone && r.is(u.con) && r.over_token() && r.keep_scan(at))) return false;
    }
    return false;
  };
  int32_t level = 0;
  if (word_level_at(r, u, u.word_start, rvm::leftwards, level) && level <= 0 && clash(u.nuc_start, rvm::leftwards) &&
      nucleus_stressed())
    scale(r, u.setdur, F[S::clash_before].factor, max.get());
  else if (word_level_at(r, u, u.word_end, rvm::rightwards, level) && level <= 0 && nucleus_stressed() &&
           clash(u.nuc_end, rvm::rightwards))
    scale(r, u.setdur, F[S::clash_after].factor, min.get());
  return true;
}
RVM_SHARED_LOCALS(syllable_sequence_adjust, 16);

}  // namespace itit61::durations
