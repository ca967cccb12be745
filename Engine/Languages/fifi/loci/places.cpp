// The formant loci of each place of articulation (labial, dental, velar,
// palatal, high palatal, alveolar sibilant): the targets a consonant's
// formants reach at its start, from the phone before, and at its end,
// toward the phone after. Each rule sets its start values, then the first
// row of its onset chain that holds, then the first of its offset chain,
// then its closing steps. The numbers are the tables fin_locus_* and
// fin_sibilant_noise of loci.data, their rows named by the rows here.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/fifi/loci/loci.h"
#include "Engine/Languages/fifi/loci/locus_case.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace fifi::loci {
namespace {

using rvm::is;
using rvm::named;

// Each R pairs the enumerator the rule indexes with and the text that names the row, so the two
// must change together. Rows ending in _stop have a twin without the suffix; by_manner in
// fin_labial_Fv picks between the two, so a new row of this kind needs both.
#define LABIAL_ROWS(R)                                                                                           \
  R(start, "start") R(left_labial, "left_labial") R(left_back_high, "left_back_high")                           \
  R(left_front_high_stop, "left_front_high_stop") R(left_front_high, "left_front_high")                         \
  R(left_e_stop, "left_e_stop") R(left_e, "left_e") R(left_front_high_round_stop, "left_front_high_round_stop")  \
  R(left_front_high_round, "left_front_high_round") R(left_front_low_stop, "left_front_low_stop")               \
  R(left_front_low, "left_front_low") R(left_front_unround_stop, "left_front_unround_stop")                     \
  R(left_front_unround, "left_front_unround") R(left_front_round_stop, "left_front_round_stop")                 \
  R(left_front_round, "left_front_round") R(left_low, "left_low")                                               \
  R(left_alveolar_before_front_high, "left_alveolar_before_front_high")                                         \
  R(left_alveolar_before_back_high, "left_alveolar_before_back_high") R(left_alveolar, "left_alveolar")        \
  R(phrase_start_before_front_high, "phrase_start_before_front_high") R(phrase_start, "phrase_start")          \
  R(left_palatal, "left_palatal") R(right_labial, "right_labial") R(right_back_high, "right_back_high")         \
  R(right_front_high_stop, "right_front_high_stop") R(right_front_high, "right_front_high")                     \
  R(right_e_stop, "right_e_stop") R(right_e, "right_e")                                                         \
  R(right_front_high_round_stop, "right_front_high_round_stop") R(right_front_high_round, "right_front_high_round") \
  R(right_front_low_stop, "right_front_low_stop") R(right_front_low, "right_front_low")                         \
  R(right_front_unround_stop, "right_front_unround_stop") R(right_front_unround, "right_front_unround")         \
  R(right_front_round_stop, "right_front_round_stop") R(right_front_round, "right_front_round")                 \
  R(right_low, "right_low") R(right_alveolar, "right_alveolar") R(right_pause, "right_pause")                   \
  R(right_back_mid, "right_back_mid") R(right_l, "right_l") R(v_between_front, "v_between_front")
// The resulting type serves twice: its Row enumerators index the table inside fin_labial_Fv, and
// the type itself is the argument of the Table use named fin_locus_labial in LOCI_USES.
RVM_TABLE(LabialLocus, FIN_EDGE_COLUMNS, LABIAL_ROWS);
#define CAP_VALUE(C) C(value, value)
#define LABIAL_CAP_ROWS(R) R(after_m, "after_m")
// A table of one row and one column. It stands apart from LabialLocus because its number is an
// upper limit to compare with, not a target to write out as it is.
RVM_TABLE(LabialCap, CAP_VALUE, LABIAL_CAP_ROWS);

// The left_ rows belong to the onset chain and the right_ rows to the offset chain. The rows from
// after_back_round on are closing steps, applied over whatever the chains have set.
#define DENTAL_ROWS(R)                                                                                            \
  R(start, "start") R(left_l_before_n, "left_l_before_n") R(left_alveolar, "left_alveolar")                      \
  R(left_back_before_back_high, "left_back_before_back_high") R(left_back_before_back, "left_back_before_back")  \
  R(left_back_high, "left_back_high") R(left_back_before_front_high, "left_back_before_front_high")              \
  R(left_back_before_front, "left_back_before_front") R(left_back, "left_back")                                  \
  R(left_front_high_unstressed, "left_front_high_unstressed") R(left_front_high, "left_front_high")              \
  R(left_front_mid_before_front_high, "left_front_mid_before_front_high") R(left_front_mid, "left_front_mid")   \
  R(left_palatal, "left_palatal") R(left_r, "left_r") R(right_alveolar, "right_alveolar")                       \
  R(right_l_after_n, "right_l_after_n") R(right_back_low_after_front, "right_back_low_after_front")              \
  R(right_back_low, "right_back_low") R(right_back_mid_after_back, "right_back_mid_after_back")                  \
  R(right_back_mid_unstressed, "right_back_mid_unstressed") R(right_back_mid, "right_back_mid")                  \
  R(right_back_high_after_front_high, "right_back_high_after_front_high") R(right_back_high, "right_back_high")  \
  R(right_front_high_after_front, "right_front_high_after_front")                                                \
  R(right_front_high_unstressed, "right_front_high_unstressed") R(right_front_high, "right_front_high")          \
  R(right_e, "right_e") R(right_palatal, "right_palatal") R(right_pause_after_back, "right_pause_after_back")    \
  R(after_back_round, "after_back_round") R(before_back_round, "before_back_round")                              \
  R(phrase_start_before_front_high, "phrase_start_before_front_high") R(three_formants, "three_formants")        \
  R(narrow, "narrow") R(narrow_female, "narrow_female") R(before_r, "before_r")
RVM_TABLE(DentalLocus, FIN_EDGE_COLUMNS, DENTAL_ROWS);
// Three frication amplitudes and the same three for the burst, in one row type. A row can fill one
// half and mark the other with "-", which set_if_given then leaves alone.
#define DENTAL_NOISE_COLUMNS(C) \
  C(value, A4F) C(value, A5F) C(value, A6F) C(value, A4F_burst) C(value, A5F_burst) C(value, A6F_burst)
// The fric_ and burst_ rows come in threes, chosen by the voice's number of formants: 3, 4 or any
// other. voiced_burst_raise is different in kind: its numbers are added to amplitudes already set.
#define DENTAL_NOISE_ROWS(R)                                                                          \
  R(fric_3, "fric_3") R(fric_4, "fric_4") R(fric_more, "fric_more") R(burst_3, "burst_3")            \
  R(burst_4, "burst_4") R(burst_more, "burst_more") R(voiced_burst_raise, "voiced_burst_raise")
RVM_TABLE(DentalNoise, DENTAL_NOISE_COLUMNS, DENTAL_NOISE_ROWS);

// The back and front rows exist as left_ and right_ pairs with matching names, because the helper
// front_back in fin_velar_Fv tests both neighbours with one body and swaps only the row.
#define VELAR_ROWS(R)                                                                                           \
  R(start, "start") R(left_velar, "left_velar") R(left_pause, "left_pause") R(left_back_high, "left_back_high") \
  R(left_back_mid, "left_back_mid") R(left_back, "left_back") R(left_front_high_unround, "left_front_high_unround") \
  R(left_front_high, "left_front_high") R(left_front_round, "left_front_round")                                 \
  R(left_front_not_low, "left_front_not_low") R(left_front, "left_front") R(left_l, "left_l")                  \
  R(left_palatal, "left_palatal") R(right_velar, "right_velar") R(right_w, "right_w")                           \
  R(right_back_high, "right_back_high") R(right_back_mid, "right_back_mid") R(right_back, "right_back")         \
  R(right_front_high_unround, "right_front_high_unround") R(right_front_high, "right_front_high")               \
  R(right_front_round, "right_front_round") R(right_front_not_low, "right_front_not_low")                       \
  R(right_front, "right_front") R(right_r_before_back, "right_r_before_back") R(right_r, "right_r")             \
  R(right_alveolar_before_back, "right_alveolar_before_back") R(right_alveolar, "right_alveolar")               \
  R(right_l, "right_l")
RVM_TABLE(VelarLocus, FIN_EDGE_COLUMNS, VELAR_ROWS);

// This place has start, onset and offset rows and no closing ones: fin_pal_Fv ends with its offset
// chain.
#define PALATAL_ROWS(R)                                                                                   \
  R(start, "start") R(left_dental, "left_dental") R(left_back_mid, "left_back_mid")                      \
  R(left_back_high, "left_back_high") R(left_front_mid_unround, "left_front_mid_unround")                \
  R(right_palatal_fricative, "right_palatal_fricative") R(right_e, "right_e") R(right_back_mid, "right_back_mid") \
  R(right_back_high, "right_back_high")
RVM_TABLE(PalatalLocus, FIN_EDGE_COLUMNS, PALATAL_ROWS);

// The two sides are not mirror images. The onset has rows for l, alveolars and r that the offset
// lacks, and the offset has a row for a pause that the onset lacks.
#define HIGH_PALATAL_ROWS(R)                                                                                     \
  R(start, "start") R(left_palatal_sonorant, "left_palatal_sonorant") R(left_i, "left_i")                       \
  R(left_back_mid, "left_back_mid") R(left_back_or_low, "left_back_or_low") R(left_labial, "left_labial")       \
  R(left_l, "left_l") R(left_alveolar, "left_alveolar") R(left_r_after_back_or_labial, "left_r_after_back_or_labial") \
  R(left_r, "left_r") R(right_palatal_sonorant, "right_palatal_sonorant")                                        \
  R(right_front_high_unround, "right_front_high_unround") R(right_back_mid, "right_back_mid")                    \
  R(right_back_high, "right_back_high") R(right_labial_or_round, "right_labial_or_round") R(right_pause, "right_pause")
RVM_TABLE(HighPalatalLocus, FIN_EDGE_COLUMNS, HIGH_PALATAL_ROWS);

// The last four rows depend on the voice and not on the neighbours. fin_alv_sibilant_Fv applies
// them after both chains, so their values replace what the chains gave.
#define SIBILANT_ROWS(R)                                                                                        \
  R(start, "start") R(left_back_round, "left_back_round") R(left_round, "left_round")                          \
  R(left_alveolar, "left_alveolar") R(left_r, "left_r") R(left_front_high, "left_front_high")                  \
  R(left_velar_after_back, "left_velar_after_back") R(left_labial, "left_labial")                              \
  R(right_back_round, "right_back_round") R(right_round, "right_round") R(right_alveolar, "right_alveolar")    \
  R(right_r, "right_r") R(right_front_high, "right_front_high") R(right_labial, "right_labial")                \
  R(three_formants_narrow, "three_formants_narrow") R(three_formants, "three_formants") R(narrow, "narrow")    \
  R(narrow_female, "narrow_female")
RVM_TABLE(SibilantLocus, FIN_EDGE_COLUMNS, SIBILANT_ROWS);
// The sibilant's noise also takes A3F, which the dental table does not have, and it has no burst
// columns.
#define SIBILANT_NOISE_COLUMNS(C) C(value, A3F) C(value, A4F) C(value, A5F) C(value, A6F)
// The first two rows are taken from the number of formants alone. Those from syllable_start to
// other depend on the sibilant's position, and beside_front_high is laid over either kind at the
// end.
#define SIBILANT_NOISE_ROWS(R)                                                                                   \
  R(three_formants, "three_formants") R(four_formants, "four_formants") R(syllable_start, "syllable_start")     \
  R(syllable_start_before_round, "syllable_start_before_round") R(syllable_start_other, "syllable_start_other") \
  R(before_round, "before_round") R(before_velar_back_after_front_high, "before_velar_back_after_front_high")   \
  R(before_velar_back, "before_velar_back") R(after_back_round, "after_back_round") R(after_back, "after_back") \
  R(other, "other") R(beside_front_high, "beside_front_high")
RVM_TABLE(SibilantNoise, SIBILANT_NOISE_COLUMNS, SIBILANT_NOISE_ROWS);

// Each X gives a kind, the field's name in C++ and the name it stands for in the program. Phones
// appear in two forms: a Value such as l_ is tested with is(), a Text such as ph_l with named().
// The forms are separate uses, so take care when replacing one by the other in a rule.
#define LOCI_USES(X)                                                                                        \
  FIN_SEGMENT_USES(X)                                                                                       \
  FIN_FORMANT_USES(X)                                                                                       \
  FIN_FEATURE_USES(X)                                                                                       \
  X(Ptr, syll_start, "syll_start_ptr") X(Short, num_formants, "num_formants")                              \
  X(Short, vocal_tract_kind, "vocal_tract_kind") X(Short, VT_KIND_1, "VT_KIND_1")                          \
  X(TokenField, sr, "voice_rec.sr") X(Short, A3F, "A3F") X(Short, A4F, "A4F") X(Short, A5F, "A5F")          \
  X(Short, A6F, "A6F") X(Short, A4F_burst, "A4F_burst") X(Short, A5F_burst, "A5F_burst")                   \
  X(Short, A6F_burst, "A6F_burst") X(Value, e, "phone.name=e") X(Value, i, "phone.name=i")                  \
  X(Value, j, "phone.name=j") X(Value, l_, "phone.name=l") X(Value, n_, "phone.name=n")                     \
  X(Value, r_, "phone.name=r") X(Value, w, "phone.name=w") X(Value, pause, "phone.name=#")                 \
  X(Text, ph_b, "fin_ph.b") X(Text, ph_t, "fin_ph.t") X(Text, ph_d, "fin_ph.d") X(Text, ph_v, "fin_ph.v")  \
  X(Text, ph_S, "fin_ph.S") X(Text, ph_Z, "fin_ph.Z") X(Text, ph_m, "fin_ph.m") X(Text, ph_n, "fin_ph.n")  \
  X(Text, ph_G, "fin_ph.G") X(Text, ph_l, "fin_ph.l") X(Text, ph_r, "fin_ph.r") X(Text, ph_R, "fin_ph.R")  \
  X(Text, ph_j, "fin_ph.j") X(Text, ph_w, "fin_ph.w") X(Text, K16, "loci.K16") X(Text, K17, "loci.K17")    \
  X(Text, K18, "loci.K18") X(Streams, phrase_edge, "loci.inton_phr") X(Streams, syllable_edge, "loci.syllable") \
  X(Streams, word_edge, "loci.word") X(Table<LabialLocus>, labial, "fin_locus_labial")                      \
  X(Table<LabialCap>, labial_cap, "fin_locus_labial_cap") X(Table<DentalLocus>, dental, "fin_locus_dental")  \
  X(Table<DentalNoise>, dental_noise, "fin_locus_dental_noise") X(Table<VelarLocus>, velar, "fin_locus_velar") \
  X(Table<PalatalLocus>, palatal, "fin_locus_palatal")                                                      \
  X(Table<HighPalatalLocus>, high_palatal, "fin_locus_high_palatal")                                        \
  X(Table<SibilantLocus>, sibilant, "fin_locus_sibilant") X(Table<SibilantNoise>, sibilant_noise, "fin_sibilant_noise")
// The six rules of this file share this one set of uses; each receives it as u and reads its own
// table from it.
RVM_USES(LociUses, LOCI_USES);

using PlaceCase = ConsonantCase<LociUses>;

// The amplitudes a row of a noise table sets; "-" leaves one alone.
void set_if_given(rvm::Rule& r, const rvm::use::Short& g, int16_t v) {
  // The test is what lets rows be layered: a second row changes just the columns it fills. The
  // sibilant rule relies on this when it sets syllable_start and then one of two rows on top of
  // it.
  if (v != rvm::kNoValue) g.set(r, v);
}

// Works by overwriting: the start row, one onset row, one offset row, then a closing step, with a
// later value replacing an earlier one. The step after m reads back the F3 values the chains left,
// so it cannot move above them.
bool fin_labial_Fv(rvm::Rule& r, const LociUses& u) {
  const PlaceCase c(r, u);
  const auto& s = c.s;
  using L = LabialLocus;
  const auto& v = u.labial;
  const bool stop = c.at(c.self, is(u.stop));
  // For the pairs of rows that differ between a stop and the other manners. Rows without such a
  // twin are applied directly.
  const auto by_manner = [&](L::Row if_stop, L::Row other) { s.apply(v[stop ? if_stop : other]); };
  const rvm::Pred pull = palatal_pull(u);
  // The glide w counts as a high back vowel on both sides, whatever features it carries itself.
  const rvm::Pred back_high = (is(u.back) && is(u.high)) || is(u.w);
  // The front phone's own row, before or after the labial; b takes none.
  const auto front_row = [&](const rvm::Place& at, bool left) {
    // The branch of the chain is already taken when this returns, so b next to such a front phone
    // keeps its start values on that side; it does not go on to the later rows.
    if (c.at(c.self, named(u.ph_b))) return;
    // The order decides for phones that fit several tests. A high round phone leaves at the second
    // test, and a low one at the third whether or not it is round, so the last row is left for
    // round phones that are neither high nor low.
    if (c.at(at, is(u.e)))
      by_manner(left ? L::left_e_stop : L::right_e_stop, left ? L::left_e : L::right_e);
    else if (c.at(at, is(u.high) && is(u.round)))
      by_manner(left ? L::left_front_high_round_stop : L::right_front_high_round_stop,
                left ? L::left_front_high_round : L::right_front_high_round);
    else if (c.at(at, is(u.low)))
      by_manner(left ? L::left_front_low_stop : L::right_front_low_stop, left ? L::left_front_low : L::right_front_low);
    else if (c.at(at, is(u.unround)))
      by_manner(left ? L::left_front_unround_stop : L::right_front_unround_stop,
                left ? L::left_front_unround : L::right_front_unround);
    else
      by_manner(left ? L::left_front_round_stop : L::right_front_round_stop,
                left ? L::left_front_round : L::right_front_round);
  };
  // Must come first: a side on which no row of the chain holds keeps these values.
  s.apply(v[L::start]);
  // The onset: none of its own after an h the labial carries.
  if (c.at(c.self, is(u.after_h) || is(u.after_hh))) {
  } else if (c.at(c.prev, is(u.lab))) {
    // The test for a labial stands ahead of the vowel features, so a phone that carries both is
    // treated as a labial. The empty branch above ends the chain for a labial that carries an h,
    // which leaves its onset at the start values.
    s.apply(v[L::left_labial]);
  } else if (c.at(c.prev, back_high)) {
    s.apply(v[L::left_back_high]);
  } else if (c.at(c.prev, pull)) {
    // Tested before the general front test below, so a phone that palatal_pull matches never
    // reaches front_row. This branch has no exception for b, unlike front_row.
    by_manner(L::left_front_high_stop, L::left_front_high);
  } else if (c.at(c.prev, is(u.front))) {
    front_row(c.prev, true);
  } else if (c.at(c.prev, is(u.low))) {
    // Front phones have gone to front_row by now, low ones included, so this row is for low phones
    // that are not front.
    s.apply(v[L::left_low]);
  } else if (c.at(c.prev, is(u.alv) || is(u.l_))) {
    // The vowel ahead, looked for through a long consonant.
    const bool through = c.at(c.next, is(u.con) && is(u.long_));
    // After an alveolar or l the onset depends on what follows the labial. If the next phone is a
    // long consonant, the one behind it is looked at too: with a long consonant next and a back
    // high vowel after it, the result is left_alveolar_before_back_high. Without the length the
    // second look is not made and left_alveolar applies.
    if (c.at(c.next, pull) || (through && c.at(c.after, pull)))
      s.apply(v[L::left_alveolar_before_front_high]);
    else if (c.at(c.next, is(u.back) && is(u.high)) || (through && c.at(c.after, is(u.back) && is(u.high))))
      s.apply(v[L::left_alveolar_before_back_high]);
    else
      s.apply(v[L::left_alveolar]);
  } else if (s.edge_before(u.phrase_edge)) {
    // The phrase edge is tested after the phone's features here, so a labial at the start of a
    // phrase still takes the row of a preceding labial, vowel or alveolar that matched above. The
    // velar rule uses a different order.
    s.apply(v[c.at(c.next, pull) ? L::phrase_start_before_front_high : L::phrase_start]);
  } else if (c.at(c.prev, is(u.pal))) {
    s.apply(v[L::left_palatal]);
  }
  // The offset.
  if (c.at(c.next, is(u.lab))) {
    // The offset chain is separate from the onset chain and runs in every case, also after an h,
    // where the onset gets no row.
    s.apply(v[L::right_labial]);
  } else if (c.at(c.next, back_high)) {
    s.apply(v[L::right_back_high]);
  } else if (c.at(c.next, pull)) {
    by_manner(L::right_front_high_stop, L::right_front_high);
  } else if (c.at(c.next, is(u.front))) {
    front_row(c.next, false);
  } else if (c.at(c.next, is(u.low))) {
    // As on the onset side, this sees low phones that are not front, because front_row takes the
    // others.
    s.apply(v[L::right_low]);
  } else if (c.at(c.next, is(u.alv) || is(u.l_))) {
    s.apply(v[L::right_alveolar]);
  } else if (c.at(c.next, named(u.K16))) {
    s.apply(v[L::right_pause]);
  } else if (c.at(c.next, named(u.K17))) {
    s.apply(v[L::right_back_mid]);
  } else if (c.at(c.next, named(u.ph_l))) {
    s.apply(v[L::right_l]);
  }
  // After m the third formant stays low at both ends; otherwise a v
  // between front phones is raised.
  if (c.at(c.prev, named(u.ph_m))) {
    // The cap works as a minimum on each end: with a cap of 2200, for example, 2400 becomes 2200
    // and 2100 stays as it is. It has to follow both chains, since it compares the values they
    // set.
    const int16_t cap = u.labial_cap[LabialCap::after_m].value;
    if (u.F3_end.get(r) >= cap) u.F3_end.set(r, cap);
    if (u.F3_start.get(r) >= cap) u.F3_start.set(r, cap);
    // Leaving here keeps v_between_front from being laid over the capped values when the labial
    // after m is a v.
    return true;
  }
  const rvm::Pred fronted = is(u.front) || is(u.pal) || is(u.alv);
  // All three conditions must hold: a front, palatal or alveolar phone on both sides, and v itself
  // between them. The row then goes over the results of both chains.
  if (c.at(c.prev, fronted) && c.at(c.self, named(u.ph_v)) && c.at(c.next, fronted)) s.apply(v[L::v_between_front]);
  return true;
}

// The longest of the rules: both chains, then closing steps for round neighbours and phrase
// starts, then rows for the voice, then noise amplitudes. The order matters, because the offset
// chain reads the F2_start left by the onset, and the voice rows are meant to cover the earlier
// ones.
bool fin_dental_Fv(rvm::Rule& r, const LociUses& u) {
  const PlaceCase c(r, u);
  const auto& s = c.s;
  using D = DentalLocus;
  const auto& v = u.dental;
  const rvm::Pred pull = palatal_pull(u);
  // A test for stress 0, applied below to the neighbouring phones and not to the dental itself.
  const rvm::Pred unstressed = rvm::equals(u.stress, 0);
  s.apply(v[D::start]);
  // The onset.
  if (c.at(c.self, named(u.ph_l)) && c.at(c.next, named(u.ph_n))) {
    // This comes first in the chain, so l before n takes its row whatever phone stands before it.
    // The offset chain has the counterpart for n before l.
    s.apply(v[D::left_l_before_n]);
  } else if (c.at(c.prev, is(u.alv))) {
    s.apply(v[D::left_alveolar]);
  } else if (c.at(c.prev, is(u.back) || is(u.w))) {
    // After a back phone or w, the phone ahead is asked first and the height of the phone before
    // only third. Thus a high back vowel before and a front vowel ahead give left_back_high, and
    // the two before_front rows are left for back phones that are not high, and for a w that is
    // not both back and high.
    if (c.at(c.next, is(u.back) && is(u.high)))
      s.apply(v[D::left_back_before_back_high]);
    else if (c.at(c.next, is(u.back) || is(u.pause)))
      s.apply(v[D::left_back_before_back]);
    else if (c.at(c.prev, is(u.back) && is(u.high)))
      s.apply(v[D::left_back_high]);
    else if (c.at(c.next, pull))
      s.apply(v[D::left_back_before_front_high]);
    else if (c.at(c.next, is(u.front) || is(u.pal)))
      s.apply(v[D::left_back_before_front]);
    else
      s.apply(v[D::left_back]);
  } else if (c.at(c.prev, pull)) {
    // The stress read here is that of the phone before, not of the dental or of what follows.
    s.apply(v[c.at(c.prev, unstressed) ? D::left_front_high_unstressed : D::left_front_high]);
  } else if (c.at(c.prev, is(u.front) && is(u.mid) && is(u.unround))) {
    // Front mid vowels that palatal_pull does not match arrive here. Other front vowels that match
    // no test keep the start values for the onset.
    s.apply(v[c.at(c.next, pull) ? D::left_front_mid_before_front_high : D::left_front_mid]);
  } else if (c.at(c.prev, is(u.pal))) {
    s.apply(v[D::left_palatal]);
  } else if (c.at(c.prev, is(u.r_))) {
    s.apply(v[D::left_r]);
  }
  // The offset.
  if (c.at(c.next, is(u.alv) && !is(u.l_))) {
    // l is taken out of the alveolars so that n before l can reach its own row in the next test.
    s.apply(v[D::right_alveolar]);
  } else if (c.at(c.self, named(u.ph_n)) && c.at(c.next, named(u.ph_l))) {
    s.apply(v[D::right_l_after_n]);
  } else if (c.at(c.next, is(u.back) && is(u.low))) {
    // The special row needs both a short dental and a front phone before it; if either fails,
    // right_back_low is used.
    s.apply(v[c.at(c.self, is(u.short_)) && c.at(c.prev, is(u.front)) ? D::right_back_low_after_front
                                                                       : D::right_back_low]);
  } else if (c.at(c.next, is(u.back) && is(u.mid))) {
    // before_prev is the phone two places back, beyond the direct neighbour. If it is back, its
    // row wins even when the vowel ahead is unstressed, because stress is asked second.
    s.apply(v[c.at(c.before_prev, is(u.back)) ? D::right_back_mid_after_back
              : c.at(c.next, unstressed)      ? D::right_back_mid_unstressed
                                              : D::right_back_mid]);
  } else if (c.at(c.next, (is(u.back) && is(u.high)) || is(u.w))) {
    // With a front high phone before and a back high one ahead, this picks the row for that
    // contrast. It is w's usual place on the offset side, unless one of the tests above has
    // matched it.
    s.apply(v[c.at(c.prev, pull) ? D::right_back_high_after_front_high : D::right_back_high]);
  } else if (c.at(c.next, pull)) {
    // Reads F2_start as the start row and the onset chain have left it, so the onset must be
    // finished first. If that value is below 1, an unstressed vowel ahead is not singled out and
    // right_front_high applies.
    s.apply(v[c.at(c.before_prev, is(u.front))                          ? D::right_front_high_after_front
              : u.F2_start.get(r) >= 1 && c.at(c.next, unstressed) ? D::right_front_high_unstressed
                                                                      : D::right_front_high]);
  } else if (c.at(c.next, named(u.K18))) {
    s.apply(v[D::right_e]);
  } else if (c.at(c.next, is(u.pal))) {
    s.apply(v[D::right_palatal]);
  } else if (c.at(c.prev, is(u.back)) && c.at(c.next, is(u.pause))) {
    // Both sides count here: before a pause, a dental whose preceding phone is not back keeps the
    // offset of the start row.
    s.apply(v[D::right_pause_after_back]);
  }
  // The closing steps.
  if (c.at(c.prev, is(u.back) && is(u.round))) s.apply(v[D::after_back_round]);
  // These steps are not a chain. A dental between two back round phones takes after_back_round and
  // then this row, and where both give a value this one stays.
  if (c.at(c.next, is(u.back) && is(u.round))) s.apply(v[D::before_back_round]);
  // Applied on top of the chains, so it also corrects a phrase start for which the onset chain had
  // already found a row.
  if (s.edge_before(u.phrase_edge) && c.at(c.next, pull)) s.apply(v[D::phrase_start_before_front_high]);
  // For n the rule ends here: neither the rows for the voice nor the frication and burst
  // amplitudes below are set.
  if (c.at(c.self, is(u.n_))) return true;
  const int16_t formants = u.num_formants.get(r);
  // The number of formants is asked before the output rate, so a voice with three formants at 8000
  // takes three_formants and not narrow.
  if (formants == 3) {
    s.apply(v[D::three_formants]);
  } else if (u.sr.get(r) == 8000) {
    s.apply(v[D::narrow]);
    // Laid over narrow, not chosen in its place, so the columns this row leaves open keep the
    // narrow values.
    if (u.vocal_tract_kind.get(r) == u.VT_KIND_1.get(r)) s.apply(v[D::narrow_female]);
  } else if (!s.edge_after(u.syllable_edge) && c.at(c.next, named(u.ph_r))) {
    // Reached by voices with other than three formants at a rate other than 8000, and only when
    // the r belongs to the same syllable as the dental.
    s.apply(v[D::before_r]);
  }
  // The parallel branch: the frication of a fricative, the burst of a stop.
  const auto& n = u.dental_noise;
  // Goes through set_if_given column by column, so a row that fills just the frication half leaves
  // the burst amplitudes as they were.
  const auto set_noise = [&](DentalNoise::Row row) {
    const auto& x = n[row];
    set_if_given(r, u.A4F, x.A4F);
    set_if_given(r, u.A5F, x.A5F);
    set_if_given(r, u.A6F, x.A6F);
    set_if_given(r, u.A4F_burst, x.A4F_burst);
    set_if_given(r, u.A5F_burst, x.A5F_burst);
    set_if_given(r, u.A6F_burst, x.A6F_burst);
  };
  // 3 gives 0, 4 gives 1 and any other number gives 2, which selects the fric_more and burst_more
  // rows below.
  const int by_formants = formants == 3 ? 0 : formants == 4 ? 1 : 2;
  if (c.at(c.self, is(u.fric))) {
    set_noise(by_formants == 0 ? DentalNoise::fric_3 : by_formants == 1 ? DentalNoise::fric_4 : DentalNoise::fric_more);
  } else if (c.at(c.self, is(u.stop))) {
    set_noise(by_formants == 0 ? DentalNoise::burst_3 : by_formants == 1 ? DentalNoise::burst_4 : DentalNoise::burst_more);
    if (c.at(c.self, is(u.voiced))) {
      // The raise reads back the burst amplitudes, so it must follow set_noise for the stop. A
      // burst of 50 with a raise of 3 becomes 53, while an amplitude below 1 is not touched. The
      // raise is added without a test for "-", so this row needs a number in its three burst
      // columns.
      const auto& raise = n[DentalNoise::voiced_burst_raise];
      for (const auto& [g, by] : {std::pair{&u.A4F_burst, raise.A4F_burst}, std::pair{&u.A5F_burst, raise.A5F_burst},
                                  std::pair{&u.A6F_burst, raise.A6F_burst}})
        if (g->get(r) >= 1) g->set(r, static_cast<int16_t>(g->get(r) + by));
    }
  }
  return true;
}

// Both neighbours go through front_back, with the special phones tested before or after it. The
// closing step for G compares the two F3 ends and therefore comes after both chains.
bool fin_velar_Fv(rvm::Rule& r, const LociUses& u) {
  const PlaceCase c(r, u);
  const auto& s = c.s;
  using V = VelarLocus;
  const auto& v = u.velar;
  s.apply(v[V::start]);
  // Applies a row and returns true, or returns false for a phone that is neither front nor back so
  // that the caller's chain goes on. That is why the branches that call it have empty bodies. The
  // tests run from narrow to wide: a front high round vowel takes front_high, not front_round,
  // because height is asked first.
  const auto front_back = [&](const rvm::Place& at, bool left) {
    if (c.at(at, is(u.back) && is(u.high))) return s.apply(v[left ? V::left_back_high : V::right_back_high]), true;
    if (c.at(at, is(u.back) && is(u.mid))) return s.apply(v[left ? V::left_back_mid : V::right_back_mid]), true;
    if (c.at(at, is(u.back))) return s.apply(v[left ? V::left_back : V::right_back]), true;
    if (c.at(at, is(u.front) && is(u.high) && is(u.unround)))
      return s.apply(v[left ? V::left_front_high_unround : V::right_front_high_unround]), true;
    if (c.at(at, is(u.front) && is(u.high))) return s.apply(v[left ? V::left_front_high : V::right_front_high]), true;
    if (c.at(at, is(u.front) && is(u.round))) return s.apply(v[left ? V::left_front_round : V::right_front_round]), true;
    if (c.at(at, is(u.front) && !is(u.low)))
      return s.apply(v[left ? V::left_front_not_low : V::right_front_not_low]), true;
    // What is left for this row are front phones that are low and not round.
    if (c.at(at, is(u.front))) return s.apply(v[left ? V::left_front : V::right_front]), true;
    return false;
  };
  // The onset: a phrase's start (or a pause before) is tested before the
  // phone's vowel features.
  if (c.at(c.prev, is(u.vel))) {
    // A velar before wins even across the start of a phrase, as the phrase edge is tested after
    // it.
    s.apply(v[V::left_velar]);
  } else if (s.edge_before(u.phrase_edge) || c.at(c.prev, named(u.K16))) {
    s.apply(v[V::left_pause]);
  } else if (front_back(c.prev, true)) {
  } else if (c.at(c.prev, named(u.ph_l))) {
    s.apply(v[V::left_l]);
  } else if (c.at(c.prev, is(u.pal))) {
    s.apply(v[V::left_palatal]);
  }
  // The offset.
  if (c.at(c.next, is(u.vel))) {
    s.apply(v[V::right_velar]);
  } else if (c.at(c.next, named(u.ph_w))) {
    // w has a row of its own on this side and must be tested before front_back, which would
    // otherwise take it for a back phone if it carries that feature.
    s.apply(v[V::right_w]);
  } else if (front_back(c.next, false)) {
  } else if (c.at(c.next, named(u.ph_r) || named(u.ph_R))) {
    // Looks past the r to the phone behind it, so the velar's end already depends on whether a
    // back phone follows the r.
    s.apply(v[c.at(c.after, is(u.back)) ? V::right_r_before_back : V::right_r]);
  } else if (c.at(c.next, is(u.alv)) && c.at(c.after, is(u.back))) {
    // The same look ahead as for r, through any alveolar that the earlier tests have not taken.
    s.apply(v[V::right_alveolar_before_back]);
  } else if (c.at(c.next, is(u.alv)) && c.at(c.after, !is(u.back))) {
    s.apply(v[V::right_alveolar]);
  } else if (c.at(c.next, named(u.ph_l))) {
    s.apply(v[V::right_l]);
  }
  // G holds one third formant, the larger of its two ends (-2 the smaller
  // of any).
  if (c.at(c.self, named(u.ph_G))) {
    // For example, a start of 2300 and an end of 2500 both become 2500. With -2 at one end and
    // 2400 at the other, both become 2400, so a single target spreads to the end without one.
    if (u.F3_end.get(r) >= u.F3_start.get(r))
      u.F3_start.set(r, u.F3_end.get(r));
    else
      u.F3_end.set(r, u.F3_start.get(r));
  }
  return true;
}

// Two short chains over the start row. Many neighbours match nothing here, and then the start
// values stand for that side.
bool fin_pal_Fv(rvm::Rule& r, const LociUses& u) {
  const PlaceCase c(r, u);
  const auto& s = c.s;
  using P = PalatalLocus;
  const auto& v = u.palatal;
  s.apply(v[P::start]);
  // Tests d and t by name, not by the alveolar feature, so other alveolars before a palatal leave
  // the onset at its start values.
  if (c.at(c.prev, named(u.ph_d) || named(u.ph_t)))
    s.apply(v[P::left_dental]);
  else if (c.at(c.prev, named(u.K17)))
    s.apply(v[P::left_back_mid]);
  else if (c.at(c.prev, is(u.back) && is(u.high)))
    s.apply(v[P::left_back_high]);
  else if (c.at(c.prev, is(u.front) && is(u.mid) && is(u.unround)))
    s.apply(v[P::left_front_mid_unround]);
  if (c.at(c.next, named(u.ph_S) || named(u.ph_Z)))
    s.apply(v[P::right_palatal_fricative]);
  else if (c.at(c.next, named(u.K18)))
    s.apply(v[P::right_e]);
  else if (c.at(c.next, named(u.K17)))
    s.apply(v[P::right_back_mid]);
  else if (c.at(c.next, is(u.back) && is(u.high)))
    s.apply(v[P::right_back_high]);
  return true;
}

// Both chains run for each phone of this place, the glide j included; j then has its two ends
// levelled in a closing step that depends on the chains' results.
bool fin_high_pal_Fv(rvm::Rule& r, const LociUses& u) {
  const PlaceCase c(r, u);
  const auto& s = c.s;
  using H = HighPalatalLocus;
  const auto& v = u.high_palatal;
  s.apply(v[H::start]);
  // Palatal sonorants come first, and i has its own row ahead of the wider vowel tests. In the
  // branch for back or low phones a second test separates the back mid ones. After r the phone
  // before it is looked at as well, and a back or labial one there changes the row.
  if (c.at(c.prev, is(u.pal) && is(u.son)))
    s.apply(v[H::left_palatal_sonorant]);
  else if (c.at(c.prev, is(u.i)))
    s.apply(v[H::left_i]);
  else if (c.at(c.prev, is(u.back) || is(u.low)))
    s.apply(v[c.at(c.prev, is(u.back) && is(u.mid)) ? H::left_back_mid : H::left_back_or_low]);
  else if (c.at(c.prev, is(u.lab)))
    s.apply(v[H::left_labial]);
  else if (c.at(c.prev, named(u.ph_l)))
    s.apply(v[H::left_l]);
  else if (c.at(c.prev, is(u.alv)))
    s.apply(v[H::left_alveolar]);
  else if (c.at(c.prev, named(u.ph_r)))
    s.apply(v[c.at(c.before_prev, is(u.back) || is(u.lab)) ? H::left_r_after_back_or_labial : H::left_r]);
  // Glides are excluded on this side: a palatal glide ahead falls to the next test and is treated
  // like a front high unround vowel. The onset chain makes no such exception.
  if (c.at(c.next, is(u.pal) && is(u.son) && !is(u.glide)))
    s.apply(v[H::right_palatal_sonorant]);
  else if (c.at(c.next, (is(u.front) && is(u.high) && is(u.unround)) || (is(u.pal) && is(u.glide))))
    s.apply(v[H::right_front_high_unround]);
  else if (c.at(c.next, is(u.back) && is(u.mid)))
    s.apply(v[H::right_back_mid]);
  else if (c.at(c.next, is(u.back) && is(u.high)))
    s.apply(v[H::right_back_high]);
  else if (c.at(c.next, is(u.lab) || is(u.round)))
    s.apply(v[H::right_labial_or_round]);
  else if (c.at(c.next, named(u.K16)))
    s.apply(v[H::right_pause]);
  // The glide j holds each formant level: the mean of its two ends where
  // both are targets (the sum halved in the program's fixed point, then
  // truncated).
  if (c.at(c.self, named(u.ph_j))) {
    // The pairs hold pointers to the uses, so the loop reads and writes the program's own values,
    // F2 first and then F3, each pair independent of the other.
    for (const auto& [a, b] : {std::pair{&u.F2_start, &u.F2_end}, std::pair{&u.F3_start, &u.F3_end}}) {
      // If either end has no target, that formant is skipped and both of its ends keep what the
      // chains gave.
      if (a->get(r) < 1 || b->get(r) < 1) continue;
      // raw(5000) is one half, as the fixed point counts in ten-thousandths. Ends of 2101 and 2200
      // add up to 4301, half of which is 2150.5, and 2150 is stored at both.
      const int16_t mean = (rvm::Real(a->get(r) + b->get(r)) * rvm::Real::raw(5000)).stored_short();
      a->set(r, mean);
      b->set(r, mean);
    }
  }
  return true;
}

// Formants and noise are decided separately. The neighbours and then the voice give the loci; the
// noise comes from the voice's number of formants, or from the sibilant's position where
// by_position is set.
bool fin_alv_sibilant_Fv(rvm::Rule& r, const LociUses& u) {
  const PlaceCase c(r, u);
  const auto& s = c.s;
  using A = SibilantLocus;
  using N = SibilantNoise;
  const auto& v = u.sibilant;
  const auto& n = u.sibilant_noise;
  const auto set_noise = [&](N::Row row) {
    set_if_given(r, u.A3F, n[row].A3F);
    set_if_given(r, u.A4F, n[row].A4F);
    set_if_given(r, u.A5F, n[row].A5F);
    set_if_given(r, u.A6F, n[row].A6F);
  };
  const rvm::Pred back_round = (is(u.back) && is(u.round)) || is(u.w);
  // r and l are taken out: r has rows of its own further down both chains, and l is not to be
  // treated like the other alveolars.
  const rvm::Pred alveolar = is(u.alv) && !is(u.r_) && !is(u.l_);
  // Adds j to the front high vowels for the loci. The noise step at the end of the rule tests the
  // vowel features alone, without naming j.
  const rvm::Pred front_high = (is(u.front) && is(u.high)) || is(u.j);
  s.apply(v[A::start]);
  // back_round precedes the plain test for round, which would otherwise catch the back round
  // vowels as well. The velar test further down needs three things: no word edge before the
  // sibilant, a velar before it, and a back phone before that velar.
  if (c.at(c.prev, back_round))
    s.apply(v[A::left_back_round]);
  else if (c.at(c.prev, is(u.round)))
    s.apply(v[A::left_round]);
  else if (c.at(c.prev, alveolar))
    s.apply(v[A::left_alveolar]);
  else if (c.at(c.prev, named(u.ph_r) || named(u.ph_R)))
    s.apply(v[A::left_r]);
  else if (c.at(c.prev, front_high))
    s.apply(v[A::left_front_high]);
  else if (!s.edge_before(u.word_edge) && c.at(c.prev, is(u.vel)) && c.at(c.before_prev, is(u.back)))
    s.apply(v[A::left_velar_after_back]);
  else if (c.at(c.prev, is(u.lab)))
    s.apply(v[A::left_labial]);
  // The same order as the onset chain, but with no test for a velar ahead; a velar that matches
  // nothing else leaves the offset at the start values.
  if (c.at(c.next, back_round))
    s.apply(v[A::right_back_round]);
  else if (c.at(c.next, is(u.round)))
    s.apply(v[A::right_round]);
  else if (c.at(c.next, alveolar))
    s.apply(v[A::right_alveolar]);
  else if (c.at(c.next, named(u.ph_r) || named(u.ph_R)))
    s.apply(v[A::right_r]);
  else if (c.at(c.next, front_high))
    s.apply(v[A::right_front_high]);
  else if (c.at(c.next, is(u.lab)))
    s.apply(v[A::right_labial]);
  // The voice's synthesizer: its formants and the output's rate (narrow:
  // 8 kHz) decide the upper formants and whether the noise is shaped by
  // the sibilant's position.
  const int16_t formants = u.num_formants.get(r);
  const bool narrow = u.sr.get(r) == 8000;
  // Set for voices with neither three nor four formants, at either rate. With five formants at
  // 8000 the narrow row is applied and the noise goes by position; with four at 8000 the narrow
  // row is applied and the noise is the four_formants row.
  bool by_position = false;
  if (formants == 3) {
    s.apply(v[narrow ? A::three_formants_narrow : A::three_formants]);
    set_noise(N::three_formants);
  } else if (narrow) {
    s.apply(v[A::narrow]);
    // A second layer over narrow, as in the dental rule. A voice with three formants does not get
    // here, even at 8000.
    if (u.vocal_tract_kind.get(r) == u.VT_KIND_1.get(r)) s.apply(v[A::narrow_female]);
    if (formants == 4)
      set_noise(N::four_formants);
    else
      by_position = true;
  } else if (formants == 4) {
    set_noise(N::four_formants);
  } else {
    by_position = true;
  }
  if (by_position) {
    // True when the sibilant's left edge is the start of its syllable, which makes it the first
    // phone there. This outranks all tests of the neighbours below.
    if (r.same(u.left, u.syll_start)) {
      set_noise(N::syllable_start);
      // The common syllable_start row goes first and this one over it, so the order of the two
      // calls decides where both fill a column. A labial ahead counts as round here, but not in
      // the branch below.
      set_noise(c.at(c.next, is(u.round) || is(u.lab)) ? N::syllable_start_before_round : N::syllable_start_other);
    } else if (c.at(c.next, is(u.round))) {
      set_noise(N::before_round);
    } else if (c.at(c.next, is(u.vel)) && c.at(c.after, is(u.back))) {
      // Needs a velar ahead with a back phone behind it; a preceding front high unround vowel then
      // selects the special row.
      set_noise(c.at(c.prev, is(u.front) && is(u.high) && is(u.unround)) ? N::before_velar_back_after_front_high
                                                                        : N::before_velar_back);
    } else if (c.at(c.prev, is(u.back) && is(u.round))) {
      set_noise(N::after_back_round);
    } else if (c.at(c.prev, is(u.back))) {
      // The back round vowels were taken by the branch above, so this is for back phones without
      // rounding.
      set_noise(N::after_back);
    } else {
      set_noise(N::other);
    }
  }
  // Runs for every voice, also those with three or four formants, and on either side of the
  // sibilant. As the last noise step, its filled columns replace what was chosen above.
  if (c.at(c.next, is(u.front) && is(u.high)) || c.at(c.prev, is(u.front) && is(u.high)))
    set_noise(N::beside_front_high);
  return true;
}

}  // namespace

// The rules sit in an unnamed namespace and so have internal linkage; each one is passed by name
// to RVM_SHARED here, outside that namespace. A new rule for a place needs its own line.
RVM_SHARED(fin_labial_Fv);
RVM_SHARED(fin_dental_Fv);
RVM_SHARED(fin_velar_Fv);
RVM_SHARED(fin_pal_Fv);
RVM_SHARED(fin_high_pal_Fv);
RVM_SHARED(fin_alv_sibilant_Fv);

}  // namespace fifi::loci
