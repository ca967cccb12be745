// The glide and liquid consonants: w, y, l and r take their formant edges
// from their place loci and add their own F1, voicing, aspiration and
// bandwidths, from the table glides_liquids of the program's data. British
// speech gives y first targets of its own in place of the high palatal
// locus's and r its own B2: y and r have a British form, which the UK
// English program binds.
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
// British r's B2, in the same row.
#define R_BRITISH_COLUMNS(C) C(value, B2)
RVM_TABLE(RBritish, R_BRITISH_COLUMNS, R_VALUE_ROWS);
// British y's first targets: higher F2 and F3 and a lower F1 after an
// obstruent of its own syllable, as in "cute" and "tune", than after a
// sonorant or at a syllable's start.
#define Y_BRITISH_COLUMNS(C) C(value, F1) C(value, F2) C(value, F3)
#define Y_BRITISH_ROWS(R) R(after_obstruent, "after_obstruent") R(otherwise, "otherwise")
RVM_TABLE(YBritish, Y_BRITISH_COLUMNS, Y_BRITISH_ROWS);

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

// The test of the British variety, which the British forms' own steps
// take.
#define BRITISH_STEP_USES(X) \
  X(Short, dialect, "eng_dialect") \
  X(Short, british, "dialect_british")

#define Y_COMMON_USES(X) \
  X(Short, AV, "AV_target") \
  X(Short, B2, "B2_target") \
  X(Short, B3, "B3_target") \
  X(Table<YValues>, y_values, "glides_liquids") \
  BREATHY_STEP_USES(X)
#define Y_USES(X) \
  Y_COMMON_USES(X) \
  X(Rule, high_pal_locus, "eng_high_pal_Fv")
RVM_USES(YUses, Y_USES);
#define Y_BRITISH_USES(X) \
  Y_COMMON_USES(X) \
  BRITISH_STEP_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Value, son, "phone.sonority=son") \
  X(Short, F1_start, "F1_start") \
  X(Short, F2_start, "F2_start") \
  X(Short, F3_start, "F3_start") \
  X(Table<YBritish>, y_british, "glides_liquids_british_y")
RVM_USES(BritishYUses, Y_BRITISH_USES);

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
#define R_BRITISH_USES(X) \
  R_USES(X) \
  BRITISH_STEP_USES(X) \
  X(Short, B2, "B2_target") \
  X(Table<RBritish>, r_british, "glides_liquids")
RVM_USES(BritishRUses, R_BRITISH_USES);

template <class U>
void female_breathiness(rvm::Rule& r, const U& u) {
  if (u.tract.get(r) == 1) r.call(u.female_breathiness);
}

// Whether a British step runs: only in a British form, when the variety in
// force is British.
template <class U>
bool british_step(rvm::Rule& r, const U& u) {
  if constexpr (requires { u.british; }) return u.dialect.get(r) == u.british.get(r);
  else return false;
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

template <class U>
bool eng_ph_y_body(rvm::Rule& r, const U& u) {
  const YValues::Values& k = u.y_values[YValues::y];
  if constexpr (requires { u.y_british; }) {
    // Only the first targets; the second ones stay as the reset left them.
    if (british_step(r, u)) {
      const Segment<U> s(r, u, typename Segment<U>::Unfenced{});
      const auto P = s.prev();
      const bool after_obstruent = s.exists(P) && !s.edge_before(u.syllable_edge) && !s.holds(rvm::is(u.son), P);
      const YBritish::Values& t = u.y_british[after_obstruent ? YBritish::after_obstruent : YBritish::otherwise];
      u.F1_start.set(r, t.F1);
      u.F2_start.set(r, t.F2);
      u.F3_start.set(r, t.F3);
    }
  } else {
    r.call(u.high_pal_locus);
  }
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

template <class U>
bool eng_ph_r_body(rvm::Rule& r, const U& u) {
  const Segment<U> s(r, u, typename Segment<U>::Unfenced{});
  const RValues::Values& k = u.r_values[RValues::r];
  const auto P = s.prev(), N = s.next();
  // The British form's F1 is its variety's own.
  constexpr bool british_form = requires { u.r_british; };
  if (!british_form || british_step(r, u)) {
    u.F1_start.set(r, k.F1_start);
    u.F1_end.set(r, k.F1_end);
  }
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
  if constexpr (british_form)
    if (british_step(r, u)) u.B2.set(r, u.r_british[RBritish::r].B2);
  female_breathiness(r, u);
  return true;
}

bool eng_ph_y(rvm::Rule& r, const YUses& u) { return eng_ph_y_body(r, u); }
bool eng_ph_y_british(rvm::Rule& r, const BritishYUses& u) { return eng_ph_y_body(r, u); }
bool eng_ph_r(rvm::Rule& r, const RUses& u) { return eng_ph_r_body(r, u); }
bool eng_ph_r_british(rvm::Rule& r, const BritishRUses& u) { return eng_ph_r_body(r, u); }

}  // namespace
}  // namespace acoustic

using acoustic::eng_ph_l;
using acoustic::eng_ph_r;
using acoustic::eng_ph_w;
using acoustic::eng_ph_y;
using acoustic::eng_ph_r_british;
using acoustic::eng_ph_y_british;

RVM_SHARED(eng_ph_w);
RVM_SHARED(eng_ph_y);
RVM_SHARED(eng_ph_l);
RVM_SHARED(eng_ph_r);
// The British forms, under the rules' own names.
RVM_SHARED_DECL(eng_ph_y_british);
constexpr ::rvm::SharedRule eng_ph_y_british_rule = ::rvm::shared_rule<eng_ph_y_british>("eng_ph_y");
RVM_SHARED_DECL(eng_ph_r_british);
constexpr ::rvm::SharedRule eng_ph_r_british_rule = ::rvm::shared_rule<eng_ph_r_british>("eng_ph_r");

}  // namespace enus61
