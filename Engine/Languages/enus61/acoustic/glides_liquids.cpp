// The glide and liquid consonants: w, y, l and r take their formant edges
// from their place loci and add their own F1, voicing, aspiration and
// bandwidths, from the table glides_liquids of targets.data.
#include <cstdint>

#include "Engine/Languages/enus61/acoustic/segment.h"
#include "Engine/Languages/enus61/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace enus61 {
namespace acoustic {
namespace {

// Each rule's row of glides_liquids and the columns it reads.
#define W_VALUE_COLUMNS(C)                                                                                    \
  C(value, AV) C(value, B2_share) C(value, B3_share) C(value, TL_devoiced) C(value, AH_devoiced) C(value, AH_breathed)
#define W_VALUE_ROWS(R) R(w, "w")
RVM_TABLE(WValues, W_VALUE_COLUMNS, W_VALUE_ROWS);
#define Y_VALUE_COLUMNS(C) C(value, AV) C(value, B2) C(value, B3)
#define Y_VALUE_ROWS(R) R(y, "y")
RVM_TABLE(YValues, Y_VALUE_COLUMNS, Y_VALUE_ROWS);
#define L_VALUE_COLUMNS(C) C(value, F1_start) C(value, AV)
#define L_VALUE_ROWS(R) R(l, "l")
RVM_TABLE(LValues, L_VALUE_COLUMNS, L_VALUE_ROWS);
#define R_VALUE_COLUMNS(C)                                                                                    \
  C(value, F1_start) C(value, F1_end) C(value, F1_start_lowering) C(value, F1_end_lowering) C(value, AV)      \
  C(value, AV_after_consonant) C(value, AV_phrase_start) C(value, B3) C(value, nasal_voicing)
#define R_VALUE_ROWS(R) R(r, "r")
RVM_TABLE(RValues, R_VALUE_COLUMNS, R_VALUE_ROWS);

// The female tract's breathiness step, which y, l and r take after their
// own values.
#define BREATHY_STEP_USES(X) \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Rule, female_breathiness, "adjust_eng_female_breathiness")

#define W_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Field, stress, "phone.stress") \
  X(Value, voiced, "phone.voicing=voic") \
  X(Value, asp, "phone.transition=asp") \
  X(Value, not_son, "phone.sonority=~son") \
  X(Short, AV, "AV_target") \
  X(Short, AH, "AH_target") \
  X(Short, TL, "TL_target") \
  X(Short, B2, "B2_target") \
  X(Short, B3, "B3_target") \
  X(Short, B2_word, "B2_word_default") \
  X(Rule, bilab_locus, "eng_bilab_Fv") \
  X(Table<WValues>, w_values, "glides_liquids")
RVM_USES(WUses, W_USES);

#define Y_USES(X) \
  X(Short, AV, "AV_target") \
  X(Short, B2, "B2_target") \
  X(Short, B3, "B3_target") \
  X(Rule, high_pal_locus, "eng_high_pal_Fv") \
  X(Table<YValues>, y_values, "glides_liquids") \
  BREATHY_STEP_USES(X)
RVM_USES(YUses, Y_USES);

#define L_USES(X) \
  X(Short, F1_start, "F1_start") \
  X(Short, AV, "AV_target") \
  X(Rule, lat_locus, "eng_lat_Fv") \
  X(Table<LValues>, l_values, "glides_liquids") \
  BREATHY_STEP_USES(X)
RVM_USES(LUses, L_USES);

#define R_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, word_edge, "word_edge") \
  X(Streams, phrase_edge, "phrase_edge") \
  X(Value, con, "phone.class=con") \
  X(Value, named_l, "phone.name=l") \
  X(Value, named_r, "phone.name=r") \
  X(Value, son, "phone.sonority=son") \
  X(Value, high, "phone.place_of_artic=high") \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AV, "AV_target") \
  X(Short, B3, "B3_target") \
  X(Short, nas_AV_done, "nas_AV_done") \
  X(Rule, ret_locus, "eng_ret_Fv") \
  X(Table<RValues>, r_values, "glides_liquids") \
  BREATHY_STEP_USES(X)
RVM_USES(RUses, R_USES);

template <class U>
void female_breathiness(rvm::Rule& r, const U& u) {
  if (u.tract.get(r) == 1) r.call(u.female_breathiness);
}

bool eng_ph_w(rvm::Rule& r, const WUses& u) {
  const Segment<WUses> s(r, u, Segment<WUses>::Unfenced{});
  const WValues::Values& k = u.w_values[WValues::w];
  r.call(u.bilab_locus);
  if (!s.holds(rvm::is(u.voiced), s.self())) {
    u.TL.set(r, k.TL_devoiced);
    u.AH.set(r, k.AH_devoiced);
  } else if (!s.edge_before(u.syllable_edge) && s.holds(rvm::is(u.asp), s.prev()) &&
             s.holds(rvm::equals(u.stress, 1), s.self())) {
    // A stressed w after an aspirated stop is breathed through.
    r.mark(u.not_son, u.left, u.right);
    u.AH.set(r, k.AH_breathed);
  } else {
    u.AV.set(r, k.AV);
  }
  const rvm::Real b2 = rvm::Real(u.B2_word.get(r));
  u.B2.set(r, static_cast<int16_t>((b2 * rvm::Real(k.B2_share) / 10).to_int()));
  u.B3.set(r, static_cast<int16_t>((b2 * rvm::Real(k.B3_share) / 10).to_int()));
  return true;
}

bool eng_ph_y(rvm::Rule& r, const YUses& u) {
  const Segment<YUses> s(r, u, Segment<YUses>::Unfenced{});
  const YValues::Values& k = u.y_values[YValues::y];
  r.call(u.high_pal_locus);
  u.AV.set(r, k.AV);
  u.B2.set(r, k.B2);
  u.B3.set(r, k.B3);
  female_breathiness(r, u);
  return true;
}

bool eng_ph_l(rvm::Rule& r, const LUses& u) {
  const Segment<LUses> s(r, u, Segment<LUses>::Unfenced{});
  const LValues::Values& k = u.l_values[LValues::l];
  u.F1_start.set(r, k.F1_start);
  u.AV.set(r, k.AV);
  r.call(u.lat_locus);
  female_breathiness(r, u);
  return true;
}

bool eng_ph_r(rvm::Rule& r, const RUses& u) {
  const Segment<RUses> s(r, u, Segment<RUses>::Unfenced{});
  const RValues::Values& k = u.r_values[RValues::r];
  const auto P = s.prev(), N = s.next();
  u.F1_start.set(r, k.F1_start);
  u.F1_end.set(r, k.F1_end);
  const bool phrase_start = s.edge_before(u.phrase_edge);
  if (s.holds(rvm::is(u.con) && !rvm::is(u.named_l) && !rvm::is(u.named_r), P) || phrase_start)
    u.F1_start.set(r, static_cast<int16_t>(u.F1_start.get(r) - k.F1_start_lowering));
  if (s.edge_before(u.word_edge) && s.holds(rvm::is(u.high) && rvm::is(u.tense), N))
    u.F1_end.set(r, static_cast<int16_t>(u.F1_end.get(r) - k.F1_end_lowering));
  r.call(u.ret_locus);
  if (s.holds(rvm::is(u.son), P) && s.holds(rvm::is(u.son), N))
    u.nas_AV_done.set(r, k.nasal_voicing);
  else if (s.holds(rvm::is(u.con), P))
    u.AV.set(r, k.AV_after_consonant);
  else
    u.AV.set(r, phrase_start ? k.AV_phrase_start : k.AV);
  u.B3.set(r, k.B3);
  female_breathiness(r, u);
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::eng_ph_l;
using acoustic::eng_ph_r;
using acoustic::eng_ph_w;
using acoustic::eng_ph_y;

RVM_SHARED(eng_ph_w);
RVM_SHARED(eng_ph_y);
RVM_SHARED(eng_ph_l);
RVM_SHARED(eng_ph_r);

}  // namespace enus61
