// The labial and palatal loci: where a consonant's F2 to F5 come from at
// its start (by the phone before it) and head for at its end (by the
// phone after it). Each rule writes its base row, then the first onset
// row and the first offset row whose condition holds; the rows' values
// are the tables labial_loci and palatal_loci of consonants.data.
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/consonants/segment.h"

namespace eses61::consonants {
namespace {

#define LABIAL_COLUMNS(C)                                                                                   \
  C(cell, F2_onset) C(cell, F2_offset) C(cell, F3_onset) C(cell, F3_offset) C(cell, F4_onset) C(cell, F4_offset) \
  C(cell, F5_onset) C(cell, F5_offset)
#define LABIAL_ROWS(R)                                                                                     \
  R(base, "base") R(after_labial, "after_labial") R(after_r, "after_r")                                    \
  R(after_a_or_alveolar, "after_a_or_alveolar") R(after_i_y_N_L, "after_i_y_N_L")                          \
  R(after_e_or_palatal, "after_e_or_palatal") R(after_u_or_w, "after_u_or_w") R(after_o, "after_o")        \
  R(before_labial, "before_labial") R(before_r, "before_r") R(before_i_y_N_L, "before_i_y_N_L")            \
  R(before_e_or_palatal, "before_e_or_palatal") R(before_a_or_alveolar, "before_a_or_alveolar")            \
  R(before_u_or_w, "before_u_or_w") R(before_o_or_labial, "before_o_or_labial")
RVM_TABLE(LabialLoci, LABIAL_COLUMNS, LABIAL_ROWS);

#define LABIAL_USES(X)                        \
  X(Stream, phone, "phone")                   \
  X(Ptr, start, "curr_phone_start")           \
  X(Ptr, end, "curr_phone_end")               \
  X(Value, lab, "phone.place_of_artic=lab")   \
  X(Value, alv, "phone.place_of_artic=alv")   \
  X(Value, pal, "phone.place_of_artic=pal")   \
  X(Value, a, "phone.name=a")                 \
  X(Value, e, "phone.name=e")                 \
  X(Value, i, "phone.name=i")                 \
  X(Value, o, "phone.name=o")                 \
  X(Value, u, "phone.name=u")                 \
  X(Value, w, "phone.name=w")                 \
  X(Value, y, "phone.name=y")                 \
  X(Value, N, "phone.name=N")                 \
  X(Value, L, "phone.name=L")                 \
  X(Text, con_r, "consonants.r")              \
  X(Short, F2_onset, "F2_onset")              \
  X(Short, F2_offset, "F2_offset")            \
  X(Short, F3_onset, "F3_onset")              \
  X(Short, F3_offset, "F3_offset")            \
  X(Short, F4_onset, "F4_onset")              \
  X(Short, F4_offset, "F4_offset")            \
  X(Short, F5_onset, "F5_onset")              \
  X(Short, F5_offset, "F5_offset")            \
  X(Rule, coarticulation, "span_coart_Fv")    \
  X(Table<LabialLoci>, loci, "labial_loci")
RVM_USES(LabialUses, LABIAL_USES);

bool span_labial_Fv(rvm::Rule& r, const LabialUses& u) {
  using L = LabialLoci;
  const Seg s(r, u);
  s.apply(u.loci[L::base]);
  const auto any = [&](uint32_t t, auto... v) { return (s.is(t, v) || ...); };
  const uint32_t p = s.prev(), n = s.next();
  // The onset side: the first row that holds of the phone before.
  const L::Row onset = s.is(p, u.lab)                             ? L::after_labial
                       : s.named(p, u.con_r)                      ? L::after_r
                       : any(p, u.a, u.alv)                       ? L::after_a_or_alveolar
                       : any(p, u.i, u.y, u.N, u.L)               ? L::after_i_y_N_L
                       : any(p, u.e, u.pal)                       ? L::after_e_or_palatal
                       : any(p, u.u, u.w)                         ? L::after_u_or_w
                       : any(p, u.o)                              ? L::after_o
                                                                  : L::base;
  if (onset != L::base) s.apply(u.loci[onset]);
  // The offset side: a w after the labial is not left to it.
  const L::Row offset = s.is(n, u.lab) && !s.is(n, u.w)           ? L::before_labial
                        : s.named(n, u.con_r)                     ? L::before_r
                        : any(n, u.i, u.y, u.N, u.L)              ? L::before_i_y_N_L
                        : any(n, u.e, u.pal)                      ? L::before_e_or_palatal
                        : any(n, u.a, u.alv)                      ? L::before_a_or_alveolar
                        : any(n, u.u, u.w)                        ? L::before_u_or_w
                        : any(n, u.o, u.lab)                      ? L::before_o_or_labial
                                                                  : L::base;
  if (offset != L::base) s.apply(u.loci[offset]);
  r.call(u.coarticulation);
  return true;
}

#define PALATAL_COLUMNS(C) \
  C(cell, F2_onset) C(cell, F2_offset) C(cell, F3_onset) C(cell, F3_offset) C(cell, F4_onset) C(cell, F4_offset) C(cell, F5_onset)
#define PALATAL_ROWS(R)                                                                                     \
  R(base, "base") R(after_affricate, "after_affricate") R(after_E, "after_E") R(after_C, "after_C")         \
  R(after_B, "after_B") R(after_F, "after_F") R(after_D, "after_D") R(after_alv_pal_lab, "after_alv_pal_lab") \
  R(before_affricate, "before_affricate") R(before_D, "before_D") R(before_B, "before_B")                   \
  R(before_F, "before_F") R(before_E, "before_E") R(before_C, "before_C")
RVM_TABLE(PalatalLoci, PALATAL_COLUMNS, PALATAL_ROWS);

#define PALATAL_USES(X)                         \
  X(Stream, phone, "phone")                     \
  X(Ptr, start, "curr_phone_start")             \
  X(Ptr, end, "curr_phone_end")                 \
  X(Value, affricate, "phone.diaph_ghost=+C")   \
  X(Value, lab, "phone.place_of_artic=lab")     \
  X(Value, alv, "phone.place_of_artic=alv")     \
  X(Value, pal, "phone.place_of_artic=pal")     \
  X(Text, B, "consonants.lit_B")                \
  X(Text, C, "consonants.lit_C")                \
  X(Text, D, "consonants.lit_D")                \
  X(Text, E, "consonants.lit_E")                \
  X(Text, F, "consonants.lit_F")                \
  X(Short, F2_onset, "F2_onset")                \
  X(Short, F2_offset, "F2_offset")              \
  X(Short, F3_onset, "F3_onset")                \
  X(Short, F3_offset, "F3_offset")              \
  X(Short, F4_onset, "F4_onset")                \
  X(Short, F4_offset, "F4_offset")              \
  X(Short, F5_onset, "F5_onset")                \
  X(Table<PalatalLoci>, loci, "palatal_loci")
RVM_USES(PalatalUses, PALATAL_USES);

// The palato-alveolar S and the stop of the affricate: the two halves of
// the affricate (marked +C) leave their shared edge to each other.
bool span_pal_Fv(rvm::Rule& r, const PalatalUses& u) {
  using P = PalatalLoci;
  const Seg s(r, u);
  s.apply(u.loci[P::base]);
  const uint32_t p = s.prev(), n = s.next();
  const P::Row onset = s.is(p, u.affricate)                                   ? P::after_affricate
                       : s.named(p, u.E)                                      ? P::after_E
                       : s.named(p, u.C)                                      ? P::after_C
                       : s.named(p, u.B)                                      ? P::after_B
                       : s.named(p, u.F)                                      ? P::after_F
                       : s.named(p, u.D)                                      ? P::after_D
                       : s.is(p, u.alv) || s.is(p, u.pal) || s.is(p, u.lab)   ? P::after_alv_pal_lab
                                                                              : P::base;
  if (onset != P::base) s.apply(u.loci[onset]);
  const P::Row offset = s.is(n, u.affricate) ? P::before_affricate
                        : s.named(n, u.D)    ? P::before_D
                        : s.named(n, u.B)    ? P::before_B
                        : s.named(n, u.F)    ? P::before_F
                        : s.named(n, u.E)    ? P::before_E
                        : s.named(n, u.C)    ? P::before_C
                                             : P::base;
  if (offset != P::base) s.apply(u.loci[offset]);
  return true;
}

}  // namespace

RVM_SHARED(span_labial_Fv);
RVM_SHARED(span_pal_Fv);

}  // namespace eses61::consonants
