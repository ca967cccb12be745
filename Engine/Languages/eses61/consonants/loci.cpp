// The labial and palatal loci: where a consonant's F2 to F5 come from at
// its start (by the phone before it) and head for at its end (by the
// phone after it). Each rule writes its base row, then the first onset
// row and the first offset row whose condition holds; the rows' values
// are the tables labial_loci and palatal_loci of consonants.data.
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/consonants/segment.h"

namespace eses61::consonants {
namespace {

#define LABIAL_COLUMNS(C)                                                                                        \
  C(cell, F2_onset) C(cell, F2_offset) C(cell, F3_onset) C(cell, F3_offset) C(cell, F4_onset) C(cell, F4_offset) \
  C(cell, F5_onset) C(cell, F5_offset)
#define LABIAL_ROWS(R)                                                                              \
  R(base, "base") R(after_labial, "after_labial") R(after_r, "after_r")                             \
  R(after_a_or_alveolar, "after_a_or_alveolar") R(after_i_y_N_L, "after_i_y_N_L")                   \
  R(after_e_or_palatal, "after_e_or_palatal") R(after_u_or_w, "after_u_or_w") R(after_o, "after_o") \
  R(before_labial, "before_labial") R(before_r, "before_r") R(before_i_y_N_L, "before_i_y_N_L")     \
  R(before_e_or_palatal, "before_e_or_palatal") R(before_a_or_alveolar, "before_a_or_alveolar")     \
  R(before_u_or_w, "before_u_or_w") R(before_o_or_labial, "before_o_or_labial")
RVM_TABLE(LabialLoci, LABIAL_COLUMNS, LABIAL_ROWS);

#define LABIAL_USES(X)                      \
  ESES61_CON_SEGMENT(X)                     \
  ESES61_CON_FORMANTS(X)                    \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, a, "phone.name=a")               \
  X(Value, e, "phone.name=e")               \
  X(Value, i, "phone.name=i")               \
  X(Value, o, "phone.name=o")               \
  X(Value, u, "phone.name=u")               \
  X(Value, w, "phone.name=w")               \
  X(Value, y, "phone.name=y")               \
  X(Value, N, "phone.name=N")               \
  X(Value, L, "phone.name=L")               \
  X(Text, con_r, "consonants.r")            \
  X(Rule, coarticulation, "span_coart_Fv")  \
  X(Table<LabialLoci>, loci, "labial_loci")
RVM_USES(LabialUses, LABIAL_USES);

bool span_labial_Fv(rvm::Rule& r, const LabialUses& u) {
  using L = LabialLoci;
  const Seg s(r, u);
  s.apply(u.loci[L::base]);
  using rvm::is;
  // The first row that holds of the phone before, and of the phone after;
  // a w after the labial is not left to it.
  const rvm::Row<L::Row> onsets[] = {
      {is(u.lab), L::after_labial},
      {rvm::named(u.con_r), L::after_r},
      {is(u.a) || is(u.alv), L::after_a_or_alveolar},
      {is(u.i) || is(u.y) || is(u.N) || is(u.L), L::after_i_y_N_L},
      {is(u.e) || is(u.pal), L::after_e_or_palatal},
      {is(u.u) || is(u.w), L::after_u_or_w},
      {is(u.o), L::after_o},
  };
  const rvm::Row<L::Row> offsets[] = {
      {is(u.lab) && !is(u.w), L::before_labial},
      {rvm::named(u.con_r), L::before_r},
      {is(u.i) || is(u.y) || is(u.N) || is(u.L), L::before_i_y_N_L},
      {is(u.e) || is(u.pal), L::before_e_or_palatal},
      {is(u.a) || is(u.alv), L::before_a_or_alveolar},
      {is(u.u) || is(u.w), L::before_u_or_w},
      {is(u.o) || is(u.lab), L::before_o_or_labial},
  };
  s.first(u.loci, onsets, s.before());
  s.first(u.loci, offsets, s.behind());
  r.call(u.coarticulation);
  return true;
}

#define PALATAL_COLUMNS(C) \
  C(cell, F2_onset) C(cell, F2_offset) C(cell, F3_onset) C(cell, F3_offset) C(cell, F4_onset) C(cell, F4_offset) C(cell, F5_onset)
#define PALATAL_ROWS(R)                                                                                       \
  R(base, "base") R(after_affricate, "after_affricate") R(after_E, "after_E") R(after_C, "after_C")           \
  R(after_B, "after_B") R(after_F, "after_F") R(after_D, "after_D") R(after_alv_pal_lab, "after_alv_pal_lab") \
  R(before_affricate, "before_affricate") R(before_D, "before_D") R(before_B, "before_B")                     \
  R(before_F, "before_F") R(before_E, "before_E") R(before_C, "before_C")
RVM_TABLE(PalatalLoci, PALATAL_COLUMNS, PALATAL_ROWS);

#define PALATAL_USES(X)                       \
  ESES61_CON_SEGMENT(X)                       \
  ESES61_CON_FORMANTS(X)                      \
  X(Value, affricate, "phone.diaph_ghost=+C") \
  X(Value, lab, "phone.place_of_artic=lab")   \
  X(Value, alv, "phone.place_of_artic=alv")   \
  X(Value, pal, "phone.place_of_artic=pal")   \
  X(Text, phone_i, "consonants.i")            \
  X(Text, phone_u, "consonants.u")            \
  X(Text, phone_a, "consonants.a")            \
  X(Text, phone_o, "consonants.o")            \
  X(Text, phone_e, "consonants.e")            \
  X(Table<PalatalLoci>, loci, "palatal_loci")
RVM_USES(PalatalUses, PALATAL_USES);

// The palato-alveolar S and the stop of the affricate: the two halves of
// the affricate (marked +C) leave their shared edge to each other.
bool span_pal_Fv(rvm::Rule& r, const PalatalUses& u) {
  using P = PalatalLoci;
  const Seg s(r, u);
  s.apply(u.loci[P::base]);
  using rvm::is;
  using rvm::named;
  const rvm::Row<P::Row> onsets[] = {
      {is(u.affricate), P::after_affricate},
      {named(u.phone_o), P::after_E},
      {named(u.phone_u), P::after_C},
      {named(u.phone_i), P::after_B},
      {named(u.phone_e), P::after_F},
      {named(u.phone_a), P::after_D},
      {is(u.alv) || is(u.pal) || is(u.lab), P::after_alv_pal_lab},
  };
  const rvm::Row<P::Row> offsets[] = {
      {is(u.affricate), P::before_affricate},
      {named(u.phone_a), P::before_D},
      {named(u.phone_i), P::before_B},
      {named(u.phone_e), P::before_F},
      {named(u.phone_o), P::before_E},
      {named(u.phone_u), P::before_C},
  };
  s.first(u.loci, onsets, s.before());
  s.first(u.loci, offsets, s.behind());
  return true;
}

}  // namespace

RVM_SHARED(span_labial_Fv);
RVM_SHARED(span_pal_Fv);

}  // namespace eses61::consonants
