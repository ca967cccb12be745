// The nucleus duration of a syllable: its driver, and the starting
// (inherent) duration from the nucleus's shape and its vowel. A two-phone
// nucleus also gets segments that fix how it is divided between its parts;
// the distribution later gives the whole nucleus its duration and rescales
// them in proportion.
#include <span>

#include "Engine/Languages/enus61/speech/speech_rules.h"

namespace enus61::speech {

// assign_eng_nuc_durs(): the steps in order; the phrase-final lengthening
// only when the phrase-medial one did not apply.
#define NUC_DURS_USES(X)                   \
  X(Rule, start_dur, "start_dur")          \
  X(Rule, medial, "phrase_medial_dur")     \
  X(Rule, final_, "phrase_final_dur")      \
  X(Rule, adjust, "dur_adjustments")       \
  X(Rule, distribute, "distribute_nucdur")
RVM_USES(NucDursUses, NUC_DURS_USES);

bool assign_eng_nuc_durs(rvm::Rule& r, const NucDursUses& u) {
  r.call(u.start_dur);
  if (!r.call(u.medial)) r.call(u.final_);
  r.call(u.adjust);
  r.call(u.distribute);
  return true;
}
RVM_SHARED(assign_eng_nuc_durs);

// start_dur(): cases A to F, the first that matches decides; A, D and E
// are decision tables on one phone of the nucleus, their durations
// (ms) the program's data.
#define SINGLE_VOWEL_ROWS(R)                                                                            \
  R(reduced, "reduced")                                                                                 \
  R(lax_high, "lax_high")                                                                               \
  R(lax_mid, "lax_mid")                                                                                 \
  R(tense_high, "tense_high")                                                                           \
  R(tense_mid, "tense_mid")                                                                             \
  R(low, "low")
#define MS_COLUMN(C) C(value, ms)
RVM_TABLE(SingleVowel, MS_COLUMN, SINGLE_VOWEL_ROWS);
#define HIATUS_VOWEL_ROWS(R)                                                                            \
  R(before_same_reduced, "before_same_reduced")                                                         \
  R(otherwise, "otherwise")
RVM_TABLE(HiatusVowel, MS_COLUMN, HIATUS_VOWEL_ROWS);
#define CLOSED_BY_R_ROWS(R)                                                                             \
  R(high_front, "high_front")                                                                           \
  R(high_back_or_reduced, "high_back_or_reduced")                                                       \
  R(low_back, "low_back")                                                                               \
  R(mid_back, "mid_back")                                                                               \
  R(otherwise, "otherwise")
RVM_TABLE(ClosedByR, MS_COLUMN, CLOSED_BY_R_ROWS);
#define CLOSED_BY_L_ROWS(R)                                                                             \
  R(back_rounded, "back_rounded")                                                                       \
  R(front_lax, "front_lax")                                                                             \
  R(otherwise, "otherwise")
RVM_TABLE(ClosedByL, MS_COLUMN, CLOSED_BY_L_ROWS);
#define START_DUR_USES(X)                                \
  X(Stream, phone, "phone")                              \
  X(Field, stress, "phone.stress")                       \
  X(Value, vow, "phone.class=vow")                       \
  X(Value, tense, "phone.manner_of_artic=tense")         \
  X(Value, glid, "phone.manner_of_artic=glid")           \
  X(Value, high, "phone.place_of_artic=high")            \
  X(Value, mid, "phone.place_of_artic=mid")              \
  X(Value, low, "phone.place_of_artic=low")              \
  X(Value, R, "phone.name=R")                            \
  X(Real, nucdur, "nucdur")                              \
  X(Ptr, nuc_start, "nuc_start_ptr")                     \
  X(Ptr, nuc_end, "nuc_end_ptr")                         \
  X(Short, seg_kind, "seg_kind_plain")                   \
  X(Rule, insert_dur, "insert_dur")                      \
  X(Text, phone_r, "speech.phone_r")                     \
  X(Text, phone_l, "speech.phone_l")                     \
  X(Text, phone_y, "speech.phone_y")                     \
  X(Text, phone_A, "speech.phone_A")                     \
  X(Text, phone_E, "speech.phone_E")                     \
  X(Text, phone_i, "speech.phone_i")                     \
  X(Text, phone_I, "speech.phone_I")                     \
  X(Text, phone_o, "speech.phone_o")                     \
  X(Text, phone_u, "speech.phone_u")                     \
  X(Text, phone_U, "speech.phone_U")                     \
  X(Text, phone_c, "speech.phone_c")                     \
  X(Text, phone_x, "speech.phone_x")                     \
  X(Text, phone_X, "speech.phone_X")                     \
  X(Text, phone_a_at, "speech.phone_a_at")               \
  X(Text, phone_c_at, "speech.phone_c_at")               \
  X(Streams, word_edge, "speech.word_edge")              \
  X(Table<SingleVowel>, single_vowel, "single_vowel_ms") \
  X(Table<HiatusVowel>, hiatus_vowel, "hiatus_vowel_ms") \
  X(Table<ClosedByR>, closed_by_r, "closed_by_r_ms")     \
  X(Table<ClosedByL>, closed_by_l, "closed_by_l_ms")
RVM_USES(StartDurUses, START_DUR_USES);
// British speech keeps its short open vowels apart (the vowels of "lot"
// and "trap"), between the lax mid vowels and the tense ones.
#define BRITISH_SHORT_ROWS(R) R(lot, "lot") R(trap, "trap")
RVM_TABLE(BritishShortVowel, MS_COLUMN, BRITISH_SHORT_ROWS);
#define BRITISH_START_DUR_USES(X)                                      \
  START_DUR_USES(X)                                                     \
  X(Text, phone_lot, "british.phone_lot")                               \
  X(Text, phone_trap, "british.phone_trap")                             \
  X(Short, engb_switch, "engb_switch")                                  \
  X(Short, engb_switch_on, "engb_switch_on")                            \
  X(Table<BritishShortVowel>, british_short, "british_short_vowel_ms")
RVM_USES(BritishStartDurUses, BRITISH_START_DUR_USES);

template <class Uses>
bool start_dur_body(rvm::Rule& r, const Uses& u) {
  const auto& A = u.single_vowel;
  using SV = SingleVowel;
  const rvm::Pred tense = rvm::is(u.tense);
  const rvm::Row<int32_t> lax_vowel[] = {
      {rvm::any_of(u.phone_x, u.phone_X), A[SV::reduced].ms},  // A1
      {!tense && rvm::is(u.high), A[SV::lax_high].ms},         // A2
      {!tense && rvm::is(u.mid), A[SV::lax_mid].ms},           // A3
  };
  const rvm::Row<int32_t> full_vowel[] = {
      {(tense && rvm::is(u.high)) || (rvm::is(u.R) && rvm::equals(u.stress, 0)), A[SV::tense_high].ms},  // A4
      {tense && rvm::is(u.mid), A[SV::tense_mid].ms},                                                // A5
      {rvm::is(u.low), A[SV::low].ms},                                                               // A6
  };
  // The British short open vowels come between the two; -1 when no row
  // holds.
  auto single_vowel = [&](const rvm::Place& at) -> int32_t {
    if (const auto* row = rvm::first_row(r, lax_vowel, at)) return row->value;
    if constexpr (requires { u.british_short; }) {
      if (u.engb_switch.get(r) == u.engb_switch_on.get(r)) {
        if (at() && r.text(u.phone_lot)) return u.british_short[BritishShortVowel::lot].ms;
        if (at() && r.text(u.phone_trap)) return u.british_short[BritishShortVowel::trap].ms;
      }
    }
    const auto* row = rvm::first_row(r, full_vowel, at);
    return row != nullptr ? row->value : -1;
  };
  const auto& D = u.closed_by_r;
  const rvm::Row<int32_t> closed_by_r[] = {{rvm::any_of(u.phone_i, u.phone_I), D[ClosedByR::high_front].ms},
                                            {rvm::any_of(u.phone_U, u.phone_x, u.phone_X, u.phone_u), D[ClosedByR::high_back_or_reduced].ms},
                                            {rvm::any_of(u.phone_A), D[ClosedByR::low_back].ms},
                                            {rvm::any_of(u.phone_o, u.phone_c), D[ClosedByR::mid_back].ms},
                                            {rvm::otherwise, D[ClosedByR::otherwise].ms}};
  const auto& E = u.closed_by_l;
  const rvm::Row<int32_t> closed_by_l[] = {{rvm::any_of(u.phone_o, u.phone_u), E[ClosedByL::back_rounded].ms},
                                            {rvm::any_of(u.phone_E, u.phone_I), E[ClosedByL::front_lax].ms},
                                            {rvm::otherwise, E[ClosedByL::otherwise].ms}};

  const rvm::PtrVar first_start = r.ptr_local(), first_end = r.ptr_local(), second_start = r.ptr_local();
  const rvm::RealVar ms = r.real_local();
  auto segment = [&](int32_t n, const auto& from, const auto& to) {
    ms.set(r, rvm::Real(n));
    r.call(u.insert_dur, ms, from, to, u.seg_kind);  // its result is ignored
  };
  auto first = [&] { return r.scan(u.nuc_start, u.phone, rvm::rightwards); };
  auto last = [&] { return r.scan(u.nuc_end, u.phone, rvm::leftwards); };
  auto set_nucdur = [&](int32_t n) { return u.nucdur.set(r, rvm::Real(n)); };

  // A. one vowel, directly followed by nuc_end_ptr
  if (first() && r.is(u.vow) && r.over_token() && r.at(u.nuc_end)) {
    if (const int32_t ms = single_vowel(first); ms >= 0) return set_nucdur(ms);
    if (!rvm::any_of(u.phone_a_at, u.phone_c_at)(r, first)) return true;  // A8
    // A7: shorter before the same reduced vowel, unless a word ends here.
    const bool next = r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone);
    const bool before = next && !r.synced(u.nuc_end, u.word_edge) && r.text(u.phone_a_at);
    return set_nucdur(u.hiatus_vowel[before ? HiatusVowel::before_same_reduced : HiatusVowel::otherwise].ms);
  }
  // B. vowel + glide, exactly one phone before the glide
  if (last() && r.is(u.glid) && r.over_token() && r.keep_scan(second_start) && r.over_token() &&
      r.at(u.nuc_start)) {
    const bool glide_88 = last() && r.text(u.phone_y);
    set_nucdur(glide_88 ? 140 : 130);
    segment(glide_88 ? 20 : 10, second_start, u.nuc_end);
    return true;
  }
  // C. phone, an empty transition span, a phone beginning at nuc_start_ptr.
  // British speech's case is a nucleus of three phones (a diphthong and
  // its centring glide: fire, hour): the middle and last phones take the
  // two segments, and a third phone lies before them from nuc_start_ptr.
  // Read as two phones it matched no British nucleus of three, which then
  // kept the previous syllable's duration (hire said in 3 ms).
  constexpr bool three_phones = requires { u.british_short; };
  if (last() && r.over_token() && r.keep_scan(second_start) && r.over_mark() && r.keep_scan(first_end) &&
      r.over_token() && r.keep_scan(first_start) && (!three_phones || r.over_token()) && r.at(u.nuc_start)) {
    set_nucdur(180);
    segment(10, first_start, first_end);
    segment(40, second_start, u.nuc_end);
    return true;
  }
  // D, E. closed by r or l: the first phone decides
  struct Closer {
    const rvm::use::Text& phone;
    std::span<const rvm::Row<int32_t>> rows;
    int32_t segment_ms;
  };
  for (const Closer& c : {Closer{u.phone_r, closed_by_r, 40}, Closer{u.phone_l, closed_by_l, 30}}) {
    if (!last() || !r.text(c.phone) || !r.keep_scan(second_start)) continue;
    set_nucdur(rvm::first_row(r, c.rows, first)->value);
    segment(c.segment_ms, second_start, u.nuc_end);
    return true;
  }
  return true;  // F
}

bool start_dur(rvm::Rule& r, const StartDurUses& u) { return start_dur_body(r, u); }
RVM_SHARED_LOCALS(start_dur, 4);

bool start_dur_british(rvm::Rule& r, const BritishStartDurUses& u) { return start_dur_body(r, u); }
RVM_SHARED_DECL(start_dur_british);
constexpr ::rvm::SharedRule start_dur_british_rule = ::rvm::shared_rule<start_dur_british, 4>("start_dur");

}  // namespace enus61::speech
