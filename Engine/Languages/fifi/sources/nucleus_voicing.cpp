// The voicing of a syllable nucleus at its start and at its end: a base
// by the nucleus's first vowel, lowered in three vowel sequences and for
// a female voice, a fall to the end (further in a phrase's last syllable
// and after an unrounded offglide), a level correction with lower bounds
// where the syllable is unmarked, then the neighbours' corrections of the
// start and of the end. The amounts are the tables fin_nucleus_voicing,
// fin_vowel_sequence_voicing, fin_nucleus_start_context and
// fin_nucleus_end_context of sources.data.
#include <cstdint>

#include "Engine/Languages/fifi/frame/phone_values.h"
#include "Engine/Languages/fifi/sources/sources.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace fifi::sources {
namespace {

#define NUCLEUS_VOICING_COLUMNS(C) C(value, AV) C(value, female)
#define NUCLEUS_VOICING_ROWS(R)                                                                             \
  R(high_round_front, "high_round_front") R(high_round, "high_round")                                       \
  R(high_front_before_back, "high_front_before_back") R(high, "high") R(mid_round, "mid_round") R(mid, "mid") \
  R(front_low, "front_low") R(low, "low") R(other, "other")
RVM_TABLE(NucleusVoicing, NUCLEUS_VOICING_COLUMNS, NUCLEUS_VOICING_ROWS);

#define VOWEL_SEQUENCE_COLUMNS(C) C(value, change)
#define VOWEL_SEQUENCE_ROWS(R) R(i_e, "i_e") R(y_O, "y_O") R(u_o, "u_o")
RVM_TABLE(VowelSequence, VOWEL_SEQUENCE_COLUMNS, VOWEL_SEQUENCE_ROWS);

// A row of the start's or the end's corrections: the value from which it
// applies, the change, and the level it sets or averages with.
#define NUCLEUS_CONTEXT_COLUMNS(C) C(value, from) C(value, change) C(value, level)
#define NUCLEUS_START_ROWS(R)                                                                               \
  R(after_Q1, "after_Q1") R(after_Q20, "after_Q20") R(female_after_nasal, "female_after_nasal")               \
  R(female_after_Q2, "female_after_Q2") R(female_closed_high_back, "female_closed_high_back")               \
  R(female_Q22, "female_Q22") R(female_stressed_u_after_i, "female_stressed_u_after_i")
RVM_TABLE(NucleusStart, NUCLEUS_CONTEXT_COLUMNS, NUCLEUS_START_ROWS);
#define NUCLEUS_END_COLUMNS(C) C(value, from) C(value, change) C(value, level) C(value, further)
#define NUCLEUS_END_ROWS(R)                                                                                 \
  R(final_i_before_Q21, "final_i_before_Q21") R(female_before_nasal, "female_before_nasal")                 \
  R(female_stressed_i_before_Q1, "female_stressed_i_before_Q1")                                               \
  R(female_stressed_o_before_Q1, "female_stressed_o_before_Q1") R(female_closing_U, "female_closing_U")       \
  R(before_Q1, "before_Q1")
RVM_TABLE(NucleusEnd, NUCLEUS_END_COLUMNS, NUCLEUS_END_ROWS);

// The fall from the start to the end: in a phrase's last syllable, before
// an unrounded offglide (whose start is lowered too), otherwise.
constexpr int kFinalFall = 5;
constexpr int kGlideFall = 4;
constexpr int kGlideStartDrop = 1;
constexpr int kFall = 2;
// An unmarked syllable's level correction, and the lowest start and end
// it keeps (a value at or under the bound is lifted above it).
constexpr int kLevelDrop = 2;
constexpr int kStartBound = 46;
constexpr int kEndBound = 44;

// The phones round the nucleus: its first and last, the one before and
// the one after it (0: none).
struct Nucleus {
  uint32_t first, last, before, after;
};

template <class U>
Nucleus nucleus_of(rvm::Rule& r, const U& u) {
  const uint32_t start = u.nuc_start.get(r), end = u.nuc_end.get(r);
  auto right_of = [&](uint32_t mark) { return mark == 0 ? 0 : r.next_token(r.context(mark, u.phone), u.phone); };
  auto left_of = [&](uint32_t mark) { return mark == 0 ? 0 : r.token_before(r.context(mark, u.phone), u.phone); };
  return {right_of(start), left_of(end), left_of(start), right_of(end)};
}

// The phone after a phone token (0: none).
inline uint32_t phone_after_token(rvm::Rule& r, uint32_t token, int32_t phone) {
  return token == 0 ? 0 : r.next_token(rvm::tok_right(token), phone);
}
inline uint32_t phone_before_token(rvm::Rule& r, uint32_t token, int32_t phone) {
  return token == 0 ? 0 : r.next_token(rvm::tok_left(token), phone, rvm::Dir::left);
}

#define NUC_AV_USES(X)                                                                                        \
  X(Stream, phone, "phone") X(Ptr, nuc_start, "nuc_start") X(Ptr, nuc_end, "nuc_end")                         \
  X(Short, AV_nuc, "AV_nuc") X(Short, AV_nuc_end, "AV_nuc_end") X(Short, syll_pos, "syll_pos")                \
  X(Short, phrase_final, "SYLL_PHRASE_FINAL") X(Short, syll_mark, "syll_mark")                               \
  X(TokenField, tract, "klatt_voice.vocal_tract") FIN_PHONE_VALUES(X)                                         \
  X(Rule, vow_vow, "adjust_AV_for_vow_vow_sequence")                                                          \
  X(Rule, fem, "adjust_AV_for_fem_voice") X(Rule, misc, "adjust_AV_for_misc")                                 \
  X(Table<NucleusVoicing>, base, "fin_nucleus_voicing")
RVM_USES(NucAVUses, NUC_AV_USES);

bool get_stanfin_nuc_AV(rvm::Rule& r, const NucAVUses& u) {
  using V = NucleusVoicing;
  u.AV_nuc_end.set(r, int16_t{0});
  const Nucleus n = nucleus_of(r, u);
  const bool female = u.tract.get(r) == kFemaleTract;
  auto is = [&](uint32_t t, const auto&... v) { return t != 0 && (r.token_is(t, v) && ...); };
  const uint32_t v = n.first;
  V::Row row = V::other;
  if (is(v, u.high, u.round, u.front))
    row = V::high_round_front;
  else if (is(v, u.high, u.round))
    row = V::high_round;
  else if (is(v, u.high) && female && is(v, u.front) && is(phone_after_token(r, v, u.phone), u.back))
    row = V::high_front_before_back;
  else if (is(v, u.high))
    row = V::high;
  else if (is(v, u.mid, u.round))
    row = V::mid_round;
  else if (is(v, u.mid))
    row = V::mid;
  else if (is(v, u.front, u.low))
    row = V::front_low;
  else if (is(v, u.low))
    row = V::low;
  const int16_t female_av = u.base[row].female;
  u.AV_nuc.set(r, female && female_av != rvm::kNoValue ? female_av : u.base[row].AV);
  r.call(u.vow_vow);
  r.call(u.fem);
  auto add = [&](const rvm::use::Short& g, int d) { g.set(r, static_cast<int16_t>(g.get(r) + d)); };
  if (u.syll_pos.get(r) == u.phrase_final.get(r)) {
    u.AV_nuc_end.set(r, static_cast<int16_t>(u.AV_nuc.get(r) - kFinalFall));
  } else if (is(n.last, u.glide) && !is(n.last, u.round)) {
    u.AV_nuc_end.set(r, static_cast<int16_t>(u.AV_nuc.get(r) - kGlideFall));
    add(u.AV_nuc, -kGlideStartDrop);
  } else {
    u.AV_nuc_end.set(r, static_cast<int16_t>(u.AV_nuc.get(r) - kFall));
  }
  if (u.syll_mark.get(r) == 0) {
    if (!is(v, u.high, u.back)) {
      add(u.AV_nuc, -kLevelDrop);
      add(u.AV_nuc_end, -kLevelDrop);
    }
    if (u.AV_nuc.get(r) <= kStartBound) u.AV_nuc.set(r, int16_t{kStartBound + 1});
    if (u.AV_nuc_end.get(r) <= kEndBound) u.AV_nuc_end.set(r, int16_t{kEndBound + 1});
  }
  r.call(u.misc);
  return true;
}

#define VOW_VOW_USES(X)                                                                                       \
  X(Stream, phone, "phone") X(Ptr, nuc_start, "nuc_start") X(Ptr, nuc_end, "nuc_end")                         \
  X(Short, AV_nuc, "AV_nuc") X(Field, stress, "phone.stress") X(Value, e, "phone.name=e")                     \
  X(Value, O, "phone.name=O") X(Value, o, "phone.name=o") X(Text, i, "stanfin_ph.i") X(Text, y, "stanfin_ph.y") \
  X(Text, u_, "stanfin_ph.u") X(Table<VowelSequence>, change, "fin_vowel_sequence_voicing")
RVM_USES(VowVowUses, VOW_VOW_USES);

// Two vowels in a row whose second is unstressed: the nucleus starts
// weaker (ie, yö, uo).
bool adjust_AV_for_vow_vow_sequence(rvm::Rule& r, const VowVowUses& u) {
  using S = VowelSequence;
  const Nucleus n = nucleus_of(r, u);
  const uint32_t next = phone_after_token(r, n.first, u.phone);
  auto unstressed = [&](uint32_t t, const rvm::use::Value& name) {
    return t != 0 && r.token_is(t, name) && r.field(t, u.stress) == 0;
  };
  S::Row row;
  if (r.token_named(n.before, u.i) && unstressed(n.first, u.e))
    row = S::i_e;
  else if (r.token_named(n.first, u.y) && unstressed(next, u.O))
    row = S::y_O;
  else if (r.token_named(n.first, u.u_) && unstressed(next, u.o))
    row = S::u_o;
  else
    return true;
  u.AV_nuc.set(r, static_cast<int16_t>(u.AV_nuc.get(r) + u.change[row].change));
  return true;
}

#define MISC_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Ptr, nuc_start, "nuc_start") X(Ptr, nuc_end, "nuc_end")                         \
  X(Short, AV_nuc, "AV_nuc") X(Short, AV_nuc_end, "AV_nuc_end") X(Short, level_setting, "level_setting")      \
  X(TokenField, tract, "klatt_voice.vocal_tract") X(Field, stress, "phone.stress") FIN_PHONE_VALUES(X)        \
  X(Value, i_name, "phone.name=i")                                                                            \
  X(Value, u_name, "phone.name=u") X(Value, o_name, "phone.name=o") X(Text, ph_i, "stanfin_ph.i")             \
  X(Text, ph_u, "stanfin_ph.u") X(Text, ph_U, "stanfin_ph.U") X(Text, Q1, "Q1")                       \
  X(Text, Q2, "Q2") X(Text, Q20, "Q20") X(Text, Q21, "Q21") X(Text, Q22, "Q22") \
  X(Table<NucleusStart>, start, "fin_nucleus_start_context") X(Table<NucleusEnd>, end, "fin_nucleus_end_context")
RVM_USES(MiscUses, MISC_USES);

// The mean of a value with a level, rounded down.
inline int16_t mean_with(int value, int level) {
  const int sum = value + level;
  return static_cast<int16_t>(sum >= 0 ? sum / 2 : -((-sum + 1) / 2));
}

// The neighbours' corrections: the first row of the start's chain that
// holds changes the start, then the first row of the end's chain that
// holds changes the end.
bool adjust_AV_for_misc(rvm::Rule& r, const MiscUses& u) {
  using A = NucleusStart;
  using B = NucleusEnd;
  const Nucleus n = nucleus_of(r, u);
  const uint32_t second = phone_after_token(r, n.first, u.phone);
  const bool female = u.tract.get(r) == kFemaleTract;
  auto is = [&](uint32_t t, const auto&... v) { return t != 0 && (r.token_is(t, v) && ...); };
  auto named = [&](uint32_t t, const rvm::use::Text& q) { return r.token_named(t, q); };
  auto stress_is = [&](uint32_t t, int s) { return t != 0 && r.field(t, u.stress) == s; };
  auto add = [&](const rvm::use::Short& g, int d) { g.set(r, static_cast<int16_t>(g.get(r) + d)); };
  const bool high_front = is(n.first, u.high, u.front);
  const int av = u.AV_nuc.get(r);

  // The start.
  if (named(n.before, u.Q1) && av >= u.start[A::after_Q1].from) {
    if (named(n.first, u.ph_u))
      add(u.AV_nuc, u.start[A::after_Q1].change);
    else if (named(n.after, u.Q1))
      u.AV_nuc.set(r, mean_with(av, u.start[A::after_Q1].level));
    else
      u.AV_nuc.set(r, u.start[A::after_Q1].level);
  } else if (named(n.before, u.Q20) && high_front && !is(n.first, u.round) && av >= u.start[A::after_Q20].from) {
    u.AV_nuc.set(r, u.start[A::after_Q20].level);
  } else if (female && is(n.before, u.nas) && high_front) {
    add(u.AV_nuc, u.start[A::female_after_nasal].change);
  } else if (female && named(n.before, u.Q2) && high_front) {
    add(u.AV_nuc, u.start[A::female_after_Q2].change);
  } else if (female && is(n.before, u.con) && is(n.first, u.high, u.back) && is(second, u.con)) {
    add(u.AV_nuc, u.start[A::female_closed_high_back].change);
  } else if (female && u.Q22.count == 2 && n.first != 0 && second != 0 &&
             r.token_name(n.first, u.phone) == u.Q22.data()[0] && r.token_name(second, u.phone) == u.Q22.data()[1]) {
    add(u.AV_nuc, u.start[A::female_Q22].change);
  } else if (female && named(n.before, u.ph_i) && is(n.first, u.u_name) && stress_is(n.first, 1) &&
             u.level_setting.get(r) >= 1) {
    add(u.AV_nuc, u.start[A::female_stressed_u_after_i].change);
  }

  // The end.
  const int end = u.AV_nuc_end.get(r);
  const uint32_t before_last = phone_before_token(r, n.last, u.phone);
  if (is(n.last, u.i_name) && !is(n.last, u.long_) && stress_is(n.last, 0) && is(before_last, u.con) &&
      !is(before_last, u.voic) && named(n.after, u.Q21) && end >= u.end[B::final_i_before_Q21].from) {
    u.AV_nuc_end.set(r, u.end[B::final_i_before_Q21].level);
  } else if (female && is(n.after, u.nas)) {
    add(u.AV_nuc_end, u.end[B::female_before_nasal].change);
  } else if (female && is(n.first, u.i_name) && stress_is(n.first, 1) && named(second, u.Q1)) {
    add(u.AV_nuc_end, u.end[B::female_stressed_i_before_Q1].change);
  } else if (female && is(n.first, u.o_name) && stress_is(n.first, 1) && named(second, u.Q1)) {
    add(u.AV_nuc_end, u.end[B::female_stressed_o_before_Q1].change);
  } else if (female && named(n.last, u.ph_U)) {
    add(u.AV_nuc_end, u.end[B::female_closing_U].change);
    if (named(n.after, u.Q1)) add(u.AV_nuc_end, u.end[B::female_closing_U].further);
  } else if (named(n.after, u.Q1) && end >= u.end[B::before_Q1].from) {
    if (named(n.first, u.ph_u))
      add(u.AV_nuc_end, u.end[B::before_Q1].change);
    else if (named(n.before, u.Q1))
      u.AV_nuc_end.set(r, mean_with(end, u.end[B::before_Q1].level));
    else
      u.AV_nuc_end.set(r, u.end[B::before_Q1].level);
  }
  return true;
}

}  // namespace

RVM_SHARED(get_stanfin_nuc_AV);
RVM_SHARED(adjust_AV_for_vow_vow_sequence);
RVM_SHARED(adjust_AV_for_misc);

}  // namespace fifi::sources
