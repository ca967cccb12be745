// The fricatives f, s, z, T, S, Z and j and the palatal approximant y:
// F1, the frication and voicing of each, then the loci of its place.
// The constant targets are the table fricative_targets of
// consonants.data; the context rows of T are T_amplitudes.
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/consonants/segment.h"
#include "Engine/Languages/elgr61/elgr61_hooks.h"

namespace eses61::consonants {
namespace {

using rvm::Real;

#define FRICATIVE_COLUMNS(C)                                                                                        \
  C(cell, F1_onset) C(cell, F1_offset) C(cell, AV_target) C(cell, AF_target) C(cell, AB_target) C(cell, A2F_target) \
  C(cell, A3F_target) C(cell, A4F_target)
#define FRICATIVE_ROWS(R) R(f, "f") R(s, "s") R(z, "z") R(S, "S") R(y, "y")
RVM_TABLE(Fricatives, FRICATIVE_COLUMNS, FRICATIVE_ROWS);

// The targets the table's rows may change.
#define FRICATIVE_TARGETS(X)         \
  X(Short, AV_target, "AV_target")   \
  ESES61_CON_FORMANTS(X)             \
  X(Short, AF_target, "AF_target")   \
  X(Short, AB_target, "AB_target")   \
  X(Short, A2F_target, "A2F_target") \
  X(Short, A3F_target, "A3F_target") \
  X(Short, A4F_target, "A4F_target") \
  X(Table<Fricatives>, table, "fricative_targets")

#define PH_F_USES(X) ESES61_CON_SEGMENT(X) FRICATIVE_TARGETS(X) X(Rule, locus, "span_labial_Fv")
RVM_USES(PhFUses, PH_F_USES);

bool span_ph_f(rvm::Rule& r, const PhFUses& u) {
  Seg(r, u).apply(u.table[Fricatives::f]);
  r.call(u.locus);
  return true;
}

// The s of each Spanish program: its table row and loci, then the
// program's own s rule in its own dialect.
#define PH_S_USES_OF(X, own_dialect, own_rule) \
  ESES61_CON_SEGMENT(X) FRICATIVE_TARGETS(X)   \
  X(Short, dialect, "span_dialect")            \
  X(Short, own, own_dialect)                   \
  X(Rule, locus, "span_dental_Fv")             \
  X(Rule, own_s, own_rule)
#define PH_S_USES(X) PH_S_USES_OF(X, "cast_dialect_val", "cast_ph_s")
#define MEX_PH_S_USES(X) PH_S_USES_OF(X, "mex_dialect_val", "mex_ph_s")
RVM_USES(PhSUses, PH_S_USES);
RVM_USES(MexPhSUses, MEX_PH_S_USES);

template <class U>
bool ph_s(rvm::Rule& r, const U& u) {
  Seg(r, u).apply(u.table[Fricatives::s]);
  r.call(u.locus);
  if (u.dialect.get(r) == u.own.get(r)) r.call(u.own_s);
  return true;
}
bool span_ph_s(rvm::Rule& r, const PhSUses& u) { return ph_s(r, u); }
bool mexican_span_ph_s(rvm::Rule& r, const MexPhSUses& u) { return ph_s(r, u); }

#define PH_SH_USES(X) ESES61_CON_SEGMENT(X) FRICATIVE_TARGETS(X) X(Rule, locus, "span_pal_Fv") X(Rule, modulate, "modulate_noise")
RVM_USES(PhShUses, PH_SH_USES);

bool span_ph_S(rvm::Rule& r, const PhShUses& u) {
  Seg(r, u).apply(u.table[Fricatives::S]);
  r.call(u.locus);
  r.call(u.modulate);
  return true;
}

#define PH_Y_USES(X) ESES61_CON_SEGMENT(X) FRICATIVE_TARGETS(X) X(Rule, locus, "span_high_pal_Fv")
RVM_USES(PhYUses, PH_Y_USES);

bool span_ph_y(rvm::Rule& r, const PhYUses& u) {
  Seg(r, u).apply(u.table[Fricatives::y]);
  r.call(u.locus);
  return true;
}

#define PH_Z_USES(X)                               \
  ESES61_CON_SEGMENT(X) FRICATIVE_TARGETS(X)       \
  X(Value, voic, "phone.voicing=voic")             \
  X(Value, fric, "phone.manner_of_artic=fric")     \
  X(Value, stop, "phone.manner_of_artic=stop")     \
  X(Value, nas, "phone.manner_of_artic=nas")       \
  X(Value, son, "phone.sonority=son")              \
  X(Text, phone_pause, "consonants.pause")         \
  X(Streams, syllable_edge, "consonants.syllable") \
  X(Real, seg_dur, "seg_dur")                      \
  X(Real, start_time, "curr_start_time")           \
  X(Real, end_time, "curr_end_time")               \
  X(Real, voicing_end, "voicing_end_time")         \
  X(Short, devoice_after, "devoice_after_flag")    \
  X(Rule, locus, "span_dental_Fv")
RVM_USES(PhZUses, PH_Z_USES);

// The voiced s: fully devoiced before a voiceless obstruent or after a
// stop of its syllable, else voiced part of the way.
bool span_ph_z(rvm::Rule& r, const PhZUses& u) {
  const Seg s(r, u);
  s.apply(u.table[Fricatives::z]);
  const uint32_t p = s.prev(), n = s.next();
  if (n != 0 && !s.is(n, u.voic) && (s.is(n, u.fric) || s.is(n, u.stop))) {
    u.AV_target.set(r, int16_t{0});
  } else if (p != 0 && !r.synced(u.start, u.syllable_edge) && s.is(p, u.stop)) {
    u.AV_target.set(r, int16_t{0});
  } else {
    u.AV_target.set(r, int16_t{37});
    partial_voicing(r, u, s, p, n);
  }
  r.call(u.locus);
  return true;
}

#define T_AMP_COLUMNS(C) C(cell, AF_target) C(cell, AB_target) C(cell, burst_AF) C(cell, burst_AB)
#define T_AMP_ROWS(R) R(before_i_or_y, "before_i_or_y") R(at_boundary, "at_boundary") R(otherwise, "otherwise")
RVM_TABLE(TAmplitudes, T_AMP_COLUMNS, T_AMP_ROWS);

#define PH_TH_USES(X)                                \
  ESES61_CON_SEGMENT(X)                             \
  ESES61_CON_FORMANTS(X)                            \
  X(Value, i, "phone.name=i")                       \
  X(Value, y, "phone.name=y")                       \
  X(Value, w, "phone.name=w")                       \
  X(Value, vow, "phone.class=vow")                  \
  X(Field, stress, "phone.stress")                  \
  X(Streams, word_edge, "consonants.word")          \
  X(Short, AF_target, "AF_target")                  \
  X(Short, AB_target, "AB_target")                  \
  X(Short, burst_AF, "burst_AF")                    \
  X(Short, burst_AB, "burst_AB")                    \
  X(Table<TAmplitudes>, amplitudes, "T_amplitudes") \
  X(Rule, locus, "span_intd_Fv")
RVM_USES(PhThUses, PH_TH_USES);

// The interdental fricative: a lower F1 by a high front neighbour, its
// frication strongest before i or y and weaker before a word edge, and
// softened before an unstressed vowel or a glide.
bool span_ph_T(rvm::Rule& r, const PhThUses& u) {
  const Seg s(r, u);
  u.F1_onset.set(r, int16_t{400}), u.F1_offset.set(r, int16_t{400});
  u.F2_onset.set(r, int16_t{1600}), u.F2_offset.set(r, int16_t{1600});
  u.F3_onset.set(r, int16_t{2600}), u.F3_offset.set(r, int16_t{2600});
  const uint32_t p = s.prev(), n = s.next();
  const bool high_front_next = s.is(n, u.i) || s.is(n, u.y);
  if (high_front_next) u.F1_onset.set(r, int16_t{300}), u.F1_offset.set(r, int16_t{200});
  if (s.is(p, u.i) || s.is(p, u.y)) u.F1_onset.set(r, int16_t{200});
  const rvm::Pred at_word_edge([&](rvm::Rule&, const rvm::Place& at) { return at() && r.synced(u.end, u.word_edge); });
  const rvm::Row<TAmplitudes::Row> amplitudes[] = {
      {rvm::is(u.i) || rvm::is(u.y), TAmplitudes::before_i_or_y},
      {at_word_edge, TAmplitudes::at_boundary},
      {rvm::otherwise, TAmplitudes::otherwise},
  };
  s.first(u.amplitudes, amplitudes, s.behind());
  if ((s.is(n, u.vow) && s.field(n, u.stress) == 0) || s.is(n, u.y) || s.is(n, u.w))
    u.AF_target.set(r, static_cast<int16_t>(u.AF_target.get(r) - 3));
  r.call(u.locus);
  return true;
}

#define PH_ZH_USES(X)                       \
  ESES61_CON_SEGMENT(X)                     \
  ESES61_CON_FORMANTS(X)                    \
  X(Value, tvoic, "phone.transition=tvoic") \
  X(Short, AF_target, "AF_target")          \
  X(Short, AV_target, "AV_target")          \
  X(Short, A3F_target, "A3F_target")        \
  X(Short, A4F_target, "A4F_target")
RVM_USES(PhZhUses, PH_ZH_USES);

// The voiced palato-alveolar: its own loci, voiced after a voiced
// transition.
bool span_ph_Z(rvm::Rule& r, const PhZhUses& u) {
  const Seg s(r, u);
  u.F1_onset.set(r, int16_t{300}), u.F1_offset.set(r, int16_t{300});
  u.F2_onset.set(r, int16_t{1750}), u.F2_offset.set(r, int16_t{1750});
  u.F3_onset.set(r, int16_t{2900}), u.F3_offset.set(r, int16_t{2900});
  u.F4_onset.set(r, int16_t{3500}), u.F4_offset.set(r, int16_t{3500});
  u.F5_onset.set(r, int16_t{4300});
  u.AF_target.set(r, int16_t{50});
  if (s.is(s.prev(), u.tvoic) || s.is(s.self(), u.tvoic)) u.AV_target.set(r, int16_t{40});
  u.A3F_target.set(r, int16_t{65});
  u.A4F_target.set(r, int16_t{50});
  return true;
}

// How much frication the velar fricative loses in a voice whose tract asks
// it, next to a front phone and elsewhere: each program holds its own.
#define TRACT_DROP_COLUMNS(C) C(value, AF)
#define TRACT_DROP_ROWS(R) R(front_or_y, "front_or_y") R(otherwise, "otherwise")
RVM_TABLE(TractDrop, TRACT_DROP_COLUMNS, TRACT_DROP_ROWS);

// The j of each Spanish program runs that program's own j rule in its own
// dialect.
#define PH_J_USES_OF(X, own_dialect, own_rule) \
  ESES61_CON_SEGMENT(X)                        \
  ESES61_CON_FORMANTS(X)                       \
  X(Value, low, "phone.height=low")            \
  X(Value, front, "phone.backness=front")      \
  X(Value, y, "phone.name=y")                  \
  X(Value, pause, "phone.name=#")              \
  X(Text, phone_pause, "consonants.pause")     \
  X(Ptr, sent_start, "sent_start_mark")        \
  X(Short, dialect, "span_dialect")            \
  X(Short, own, own_dialect)                   \
  X(Short, vt_flag, "vt_flag")                 \
  X(Short, AF_target, "AF_target")             \
  X(Rule, own_j, own_rule)                     \
  X(Rule, fronted_j, "mex_ph_j")               \
  X(Rule, locus, "span_velar_Fv")              \
  X(Table<TractDrop>, tract_drop, "velar_fricative_tract_drop")
#define PH_J_USES(X) PH_J_USES_OF(X, "cast_dialect_val", "cast_ph_j")
#define MEX_PH_J_USES(X) PH_J_USES_OF(X, "mex_dialect_val", "mex_ph_j")
RVM_USES(PhJUses, PH_J_USES);
RVM_USES(MexPhJUses, MEX_PH_J_USES);

// The velar fricative: F1 opened by a low neighbour, the dialect's
// frication (Greek fronts it before a front phone), weaker in a voice
// whose tract asks it (most before a front phone), the velar loci with F2
// lowered, and F1 left to the neighbours it joins.
template <class U>
bool ph_j(rvm::Rule& r, const U& u) {
  const Seg s(r, u);
  u.F1_onset.set(r, int16_t{350}), u.F1_offset.set(r, int16_t{350});
  const uint32_t p = s.prev(), n = s.next();
  if (s.is(n, u.low)) u.F1_offset.set(r, int16_t{500});
  if (s.is(p, u.low)) u.F1_onset.set(r, int16_t{500});
  if (u.dialect.get(r) == u.own.get(r)) {
    const bool fronted = greek_in_force() && kavro61_greek_front_chi(r.instance(), u.end.get(r)) != 0;
    r.call(fronted ? u.fronted_j : u.own_j);
  }
  if (u.vt_flag.get(r) == 1 && u.AF_target.get(r) >= 11) {
    const auto row = s.is(n, u.front) || s.is(n, u.y) ? TractDrop::front_or_y : TractDrop::otherwise;
    u.AF_target.set(r, static_cast<int16_t>(u.AF_target.get(r) - u.tract_drop[row].AF));
  }
  r.call(u.locus);
  for (const rvm::use::Short* f2 : {&u.F2_onset, &u.F2_offset}) {
    if (f2->get(r) >= 1) f2->set(r, static_cast<int16_t>(f2->get(r) - 200));
    if (f2->get(r) >= 1 && f2->get(r) <= 599) f2->set(r, int16_t{600});
  }
  u.F4_onset.set(r, int16_t{3300}), u.F4_offset.set(r, int16_t{3300});
  if (n != 0 && !s.is(n, u.pause)) u.F1_offset.set(r, int16_t{-2});
  if (p != 0 && !s.named(p, u.phone_pause) && !at(r, u.start, u.sent_start)) u.F1_onset.set(r, int16_t{-2});
  return true;
}
bool span_ph_j(rvm::Rule& r, const PhJUses& u) { return ph_j(r, u); }
bool mexican_span_ph_j(rvm::Rule& r, const MexPhJUses& u) { return ph_j(r, u); }

}  // namespace

RVM_SHARED(span_ph_f);
RVM_SHARED(span_ph_s);
// The Mexican program binds the same s and j under its own dialect and
// rules.
namespace mexican {
RVM_SHARED_AS(span_ph_s, mexican_span_ph_s);
RVM_SHARED_AS(span_ph_j, mexican_span_ph_j);
}  // namespace mexican
RVM_SHARED(span_ph_S);
RVM_SHARED(span_ph_y);
RVM_SHARED(span_ph_z);
RVM_SHARED(span_ph_T);
RVM_SHARED(span_ph_Z);
RVM_SHARED(span_ph_j);

}  // namespace eses61::consonants
