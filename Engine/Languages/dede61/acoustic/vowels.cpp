// The standard-German nucleus targets: one rule per vowel (sixteen oral
// vowels with schwa, four nasal ones) and per sonorant that can stand in
// a nucleus (the glides j and w closing a diphthong, l, the vocalic r).
// Each writes its phone's formant targets, then tries its contexts in
// order on the phones around the segment; the values are the rows of
// vowels.data, named by the contexts written here. The neighbours are
// read with no fence: a vowel at a word's edge sees the next word's
// phone, and only the utterance's edge leaves a context without one.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace dede61::acoustic {
namespace vowels {
namespace {

using lang_common::acoustic::Segment;

// A start and an end target for each of the first three formants. Every column here and in the
// lists below has a variable of the same name in the uses of the rules that apply the table, so
// the two must be changed together.
#define VOW_ORAL_COLUMNS(C) \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
// The nasal vowels add the fourth and fifth formants, three bandwidths and a pole and zero to the
// oral columns, all from one row.
#define VOW_NASAL_COLUMNS(C)                                                                                    \
  VOW_ORAL_COLUMNS(C) C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, F5_end) C(cell, B1) C(cell, B2) \
  C(cell, B3) C(cell, pole) C(cell, zero)
// The vocalic R has no end column for F1, and its uses bind none, so the rule leaves F1_end alone.
#define VOW_R_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
// The glides and l give start targets only, but for five formants. A rule using these columns
// leaves the formant ends as they were.
#define VOW_GLIDE_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F3_start) C(cell, F4_start) C(cell, F5_start)
#define VOW_W_COLUMNS(C) VOW_GLIDE_COLUMNS(C) C(cell, B3)

#define VOW_I_ROWS(R) R(base, "base") R(after_r, "after_r") R(before_r, "before_r") R(before_l, "before_l")
RVM_TABLE(ITargets, VOW_ORAL_COLUMNS, VOW_I_ROWS);
#define VOW_SHORT_I_ROWS(R)                                                                                  \
  R(base, "base") R(stressed, "stressed") R(after_g_or_k, "after_g_or_k") R(after_r, "after_r")              \
  R(after_vocalic_R, "after_vocalic_R") R(after_v, "after_v") R(after_l, "after_l") R(before_R, "before_R") \
  R(before_r, "before_r") R(before_X, "before_X")
RVM_TABLE(ShortITargets, VOW_ORAL_COLUMNS, VOW_SHORT_I_ROWS);
// The four rows that name a following R are not alternatives to one another: before_R is applied
// first, and at most one of the other three on top of it.
#define VOW_E_ROWS(R)                                                                                                \
  R(base, "base") R(after_p_or_b, "after_p_or_b") R(after_r_in_syllable, "after_r_in_syllable")                      \
  R(after_i, "after_i") R(before_R, "before_R") R(word_initial_after_h_before_R, "word_initial_after_h_before_R") \
  R(destressed_word_e_R, "destressed_word_e_R") R(after_labial_before_R, "after_labial_before_R")                    \
  R(before_A_in_word, "before_A_in_word")
RVM_TABLE(ETargets, VOW_ORAL_COLUMNS, VOW_E_ROWS);
#define VOW_LONG_E_ROWS(R) R(base, "base") R(after_labial_r_or_l, "after_labial_r_or_l") R(before_r, "before_r")
RVM_TABLE(LongETargets, VOW_ORAL_COLUMNS, VOW_LONG_E_ROWS);
#define VOW_SHORT_E_ROWS(R)                                                                                   \
  R(base, "base") R(after_g, "after_g") R(after_b, "after_b")                                                 \
  R(unstressed_after_word_initial_f_before_r, "unstressed_after_word_initial_f_before_r") R(after_z, "after_z") \
  R(before_X, "before_X")
RVM_TABLE(ShortETargets, VOW_ORAL_COLUMNS, VOW_SHORT_E_ROWS);
#define VOW_A_ROWS(R)                                                                                  \
  R(base, "base") R(after_labial, "after_labial") R(after_k_or_g, "after_k_or_g") R(after_t_d_or_z, "after_t_d_or_z") \
  R(before_n, "before_n")
RVM_TABLE(ATargets, VOW_ORAL_COLUMNS, VOW_A_ROWS);
// before_j_after_v to word_final are chosen by what follows, after_labial to beside_t_or_d mainly
// by what precedes; a vowel can take one from each group.
#define VOW_SHORT_A_ROWS(R)                                                                                       \
  R(base, "base") R(before_j_after_v, "before_j_after_v") R(before_j, "before_j") R(before_x, "before_x")         \
  R(word_final, "word_final") R(after_labial, "after_labial") R(after_k_or_g, "after_k_or_g") R(after_r, "after_r") \
  R(beside_t_or_d, "beside_t_or_d")
RVM_TABLE(ShortATargets, VOW_ORAL_COLUMNS, VOW_SHORT_A_ROWS);
#define VOW_U_ROWS(R)                                                                                             \
  R(base, "base") R(after_dental_before_n, "after_dental_before_n") R(after_m, "after_m") R(before_n, "before_n") \
  R(before_s, "before_s") R(before_l, "before_l") R(before_R, "before_R")
RVM_TABLE(UTargets, VOW_ORAL_COLUMNS, VOW_U_ROWS);
#define VOW_SHORT_U_ROWS(R)                                                                                            \
  R(base, "base") R(after_labial_or_r, "after_labial_or_r") R(before_nasal, "before_nasal")                            \
  R(after_palatal_dental_or_X, "after_palatal_dental_or_X") R(after_velar, "after_velar") R(before_G, "before_G")
RVM_TABLE(ShortUTargets, VOW_ORAL_COLUMNS, VOW_SHORT_U_ROWS);
#define VOW_O_ROWS(R) \
  R(base, "base") R(after_S, "after_S") R(after_l, "after_l") R(before_R_A_or_a, "before_R_A_or_a") R(after_e, "after_e")
RVM_TABLE(OTargets, VOW_ORAL_COLUMNS, VOW_O_ROWS);
#define VOW_SHORT_O_ROWS(R)                                                                                 \
  R(base, "base") R(before_j, "before_j") R(after_f, "after_f") R(after_labial_before_l, "after_labial_before_l") \
  R(before_l, "before_l")
RVM_TABLE(ShortOTargets, VOW_ORAL_COLUMNS, VOW_SHORT_O_ROWS);
#define VOW_Y_ROWS(R) R(base, "base") R(after_r, "after_r") R(before_dR_or_r, "before_dR_or_r")
RVM_TABLE(YTargets, VOW_ORAL_COLUMNS, VOW_Y_ROWS);
#define VOW_SHORT_Y_ROWS(R) R(base, "base") R(after_l, "after_l") R(before_X, "before_X")
RVM_TABLE(ShortYTargets, VOW_ORAL_COLUMNS, VOW_SHORT_Y_ROWS);
#define VOW_OE_ROWS(R) \
  R(base, "base") R(after_s_or_z, "after_s_or_z") R(before_t_or_d, "before_t_or_d") R(before_k_or_g, "before_k_or_g")
RVM_TABLE(OeTargets, VOW_ORAL_COLUMNS, VOW_OE_ROWS);
#define VOW_SHORT_OE_ROWS(R) R(base, "base") R(after_r, "after_r") R(before_X, "before_X")
RVM_TABLE(ShortOeTargets, VOW_ORAL_COLUMNS, VOW_SHORT_OE_ROWS);
// The rows whose names start with final serve a schwa before a word boundary, the remaining ones a
// schwa inside the word. Apart from base, no schwa takes rows from both sets.
#define VOW_SCHWA_ROWS(R)                                                                                           \
  R(base, "base") R(final_after_labial, "final_after_labial") R(final_before_j, "final_before_j")                   \
  R(final_after_labial_not_before_front, "final_after_labial_not_before_front")                                     \
  R(final_after_g_or_k, "final_after_g_or_k") R(final_after_r, "final_after_r") R(after_long_E, "after_long_E")     \
  R(after_g_or_k, "after_g_or_k") R(after_d_or_t, "after_d_or_t") R(before_r, "before_r")                           \
  R(before_labial, "before_labial") R(before_stressed_d_or_t, "before_stressed_d_or_t")
RVM_TABLE(SchwaTargets, VOW_ORAL_COLUMNS, VOW_SCHWA_ROWS);
// One table for all four nasal vowels, so a row stands for a vowel and not for a context. The last
// row is the exception: it is applied over nasal_oe.
#define VOW_NASAL_ROWS(R)                                                                                     \
  R(nasal_E, "nasal_E") R(nasal_a, "nasal_a") R(nasal_o, "nasal_o") R(nasal_oe, "nasal_oe")                   \
  R(nasal_oe_after_f_or_v, "nasal_oe_after_f_or_v")
RVM_TABLE(NasalTargets, VOW_NASAL_COLUMNS, VOW_NASAL_ROWS);
// The rows fall into three groups: starts after a consonant, starts after a vowel, and ends by
// what follows. Both whole_nucleus rows hang on the same condition, one for the start and one for
// the end.
#define VOW_R_ROWS(R)                                                                                                 \
  R(base, "base") R(after_consonant_before_labial, "after_consonant_before_labial") R(after_X, "after_X")            \
  R(after_l_or_dental, "after_l_or_dental") R(after_alveopalatal, "after_alveopalatal") R(after_m, "after_m")        \
  R(after_labial, "after_labial") R(after_consonant, "after_consonant")                                              \
  R(whole_nucleus_before_final_n, "whole_nucleus_before_final_n") R(after_i_or_I, "after_i_or_I")                    \
  R(after_e, "after_e") R(after_y, "after_y") R(after_oe, "after_oe") R(after_o, "after_o") R(after_u, "after_u")   \
  R(after_E, "after_E") R(after_A_or_a, "after_A_or_a") R(after_O, "after_O") R(after_U, "after_U")                 \
  R(before_I_or_i, "before_I_or_i") R(whole_nucleus_ending_before_final_n, "whole_nucleus_ending_before_final_n")   \
  R(before_l, "before_l") R(before_r, "before_r") R(after_U_before_X_in_word, "after_U_before_X_in_word")           \
  R(before_X, "before_X") R(before_f, "before_f")                                                                    \
  R(phrase_end_after_alveopalatal_l_or_X, "phrase_end_after_alveopalatal_l_or_X") R(phrase_end, "phrase_end")
RVM_TABLE(RTargets, VOW_R_COLUMNS, VOW_R_ROWS);
#define VOW_J_ROWS(R)                                                                                         \
  R(base, "base") R(after_u, "after_u") R(after_back, "after_back")                                           \
  R(after_back_before_S_in_syllable, "after_back_before_S_in_syllable")                                       \
  R(after_front_vowel_in_syllable, "after_front_vowel_in_syllable")                                           \
  R(before_g_k_or_X_in_word, "before_g_k_or_X_in_word") R(before_l, "before_l")                               \
  R(after_A_before_n, "after_A_before_n") R(syllable_end_before_n, "syllable_end_before_n")                   \
  R(before_f_or_v, "before_f_or_v") R(before_b_or_m, "before_b_or_m")
RVM_TABLE(JTargets, VOW_GLIDE_COLUMNS, VOW_J_ROWS);
#define VOW_W_ROWS(R) R(base, "base") R(before_labial, "before_labial")
RVM_TABLE(WTargets, VOW_W_COLUMNS, VOW_W_ROWS);
// after_back_rounded is applied over after_back, not in place of it, so its values have to be
// entered with that row in mind.
#define VOW_L_ROWS(R)                                                                                              \
  R(base, "base") R(after_R, "after_R") R(after_labial, "after_labial") R(after_i, "after_i") R(after_e, "after_e") \
  R(after_g_E, "after_g_E") R(after_back, "after_back") R(after_back_rounded, "after_back_rounded")                 \
  R(after_low, "after_low")
RVM_TABLE(LTargets, VOW_GLIDE_COLUMNS, VOW_L_ROWS);

// What every nucleus rule reads: the chart around the segment, the
// phones and features its contexts name, and the first three formants.
#define VOW_CONTEXT_USES(X)                                                                                  \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")                          \
  X(Stream, inton_phr, "inton_phr") X(Ptr, left, "seg_start_ptr") X(Ptr, right, "seg_end_ptr")              \
  X(Field, stress, "phone.stress") X(Field, stress_level, "word.stress_level")                               \
  X(Value, vow, "phone.class=vow") X(Value, con, "phone.class=con") X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, lab, "phone.place_of_artic=lab") X(Value, dent, "phone.place_of_artic=dent")                      \
  X(Value, alvpal, "phone.place_of_artic=alvpal") X(Value, pal, "phone.place_of_artic=pal")                  \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, front, "phone.backness=front")                          \
  X(Value, back, "phone.backness=back") X(Value, low, "phone.height=low") X(Value, after_h, "phone.after=h")  \
  X(Value, after_glot, "phone.after=glot") X(Text, p, "vowels.p") X(Text, b, "vowels.b") X(Text, t, "vowels.t") \
  X(Text, d, "vowels.d") X(Text, k, "vowels.k") X(Text, g, "vowels.g") X(Text, f, "vowels.f")                \
  X(Text, v, "vowels.v") X(Text, s, "vowels.s") X(Text, z, "vowels.z") X(Text, S, "vowels.S")                \
  X(Text, X_, "vowels.X") X(Text, x, "vowels.x") X(Text, r, "vowels.r") X(Text, m, "vowels.m")               \
  X(Text, n, "vowels.n") X(Text, G, "vowels.G") X(Text, l, "vowels.l") X(Text, R, "vowels.R")                \
  X(Text, j, "vowels.j") X(Text, w, "vowels.w") X(Text, i, "vowels.i") X(Text, I, "vowels.I")                \
  X(Text, e, "vowels.e") X(Text, E, "vowels.E") X(Text, long_E, "vowels.long_E") X(Text, a, "vowels.a")      \
  X(Text, A, "vowels.A") X(Text, u, "vowels.u") X(Text, U, "vowels.U") X(Text, o, "vowels.o")                \
  X(Text, O, "vowels.O") X(Text, y, "vowels.y") X(Text, oe, "vowels.oe")                                     \
  X(Short, F1_start, "F1_start") X(Short, F2_start, "F2_start") X(Short, F3_start, "F3_start")
// Kept apart from the shared context list because the glides and l bind no formant ends, while the
// vocalic R binds only those of F2 and F3.
#define VOW_END_USES(X) X(Short, F1_end, "F1_end") X(Short, F2_end, "F2_end") X(Short, F3_end, "F3_end")
// The upper formant starts, bound by the nasal vowels, the glides and l. The oral vowels and the
// vocalic R do not touch them.
#define VOW_UPPER_USES(X) X(Short, F4_start, "F4_start") X(Short, F5_start, "F5_start")

// The segment and its neighbours as the contexts read them: the vowel,
// the phone before it and the one after it (0 at the utterance's edge).
template <class U>
class Nucleus {
 public:
  // self is the first phone right of the segment start, next the first right of its end. The
  // initialisers use the parameters r and u because self, prev and next are declared before r_ and
  // u_ and so are set before those references are bound.
  Nucleus(rvm::Rule& r, const U& u)
      : self(r.next_token(u.left.get(r), u.phone)),
        prev(r.token_before(u.left.get(r), u.phone)),
        next(r.next_token(u.right.get(r), u.phone)),
        r_(r),
        u_(u),
        seg_(r, u, typename Segment<U>::Unfenced{}) {}

  // Read once and fixed for the life of the object. They are chart tokens, with 0 for no phone,
  // and the methods below take such tokens, so the same question can be put to any of them.
  const uint32_t self, prev, next;

  // The phones one further out.
  uint32_t before(uint32_t t) const { return t == 0 ? 0 : r_.next_token(rvm::tok_left(t), u_.phone, rvm::leftwards); }
  // A 0 is passed on, so a chain such as after(after(t)) ends in 0 at the utterance's edge and
  // does not look up a token that is not there.
  uint32_t after(uint32_t t) const { return t == 0 ? 0 : r_.next_token(rvm::tok_right(t), u_.phone); }

  bool is(uint32_t t, const rvm::use::Value& v) const { return r_.token_is(t, v); }
  template <class... L>
  bool named(uint32_t t, const L&... l) const {
    // True if the phone matches at least one of the literals. They are tried from left to right
    // and the test stops at the first match.
    return (r_.token_named(t, l) || ...);
  }
  // The -1 for a missing phone matches neither the 0 nor the 1 the rules compare with, so an
  // absent neighbour is neither stressed nor unstressed.
  int32_t stress(uint32_t t) const { return t == 0 ? -1 : r_.field(t, u_.stress); }

  // A boundary of the stream lies in the gap after the phone t (before
  // the next phone), or in the gap before it.
  bool edge_after(uint32_t t, int32_t stream) const {
    // A missing phone has no edges, so the answer is false and not true. Rules that read a negated
    // result, such as next_in_syllable, therefore check for the phone themselves.
    return t != 0 && r_.boundary_over_marks(rvm::tok_right(t), u_.phone, stream);
  }
  bool edge_before(uint32_t t, int32_t stream) const {
    return t != 0 && r_.boundary_over_marks(rvm::tok_left(t), u_.phone, stream, rvm::leftwards);
  }
  // The phone before or after the segment lies in its syllable.
  bool prev_in_syllable() const { return prev != 0 && !edge_before(self, u_.syllable); }
  // Needs both a next phone and no syllable boundary in the gap. At the utterance's edge it is
  // false, so diphthong and closing-consonant contexts do not arise there.
  bool next_in_syllable() const { return next != 0 && !edge_after(self, u_.syllable); }
  // The segment's end is a boundary of its word.
  bool ends_word() const { return rvm::in_stream(r_.instance(), u_.right.get(r_), u_.word); }

  // Rules apply their base row first and the context rows after it, to the same variables. The
  // order of the calls in a rule is thus part of its result and should not be rearranged.
  template <class Row>
  void apply(const Row& row) const {
    seg_.apply(row);
  }

 private:
  rvm::Rule& r_;
  const U& u_;
  const Segment<U> seg_;
};

// ---- The oral vowels. -------------------------------------------------------

#define VOW_I_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ITargets>, tab, "stanger_i")
RVM_USES(IUses, VOW_I_USES);
// The left and the right context are two separate choices, so an i between r and l takes base,
// after_r and before_l in that order.
bool stanger_ph_i(rvm::Rule& r, const IUses& u) {
  const Nucleus<IUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[ITargets::base]);
  // An i marked as following h or a glottal does not take the r row, even when the phone before it
  // is r.
  if (!n.is(n.self, u.after_h) && !n.is(n.self, u.after_glot) && n.named(n.prev, u.r)) n.apply(t[ITargets::after_r]);
  if (n.named(n.next, u.R, u.r)) n.apply(t[ITargets::before_r]);
  else if (n.named(n.next, u.l)) n.apply(t[ITargets::before_l]);
  return true;
}

#define VOW_SHORT_I_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ShortITargets>, tab, "stanger_I")
RVM_USES(ShortIUses, VOW_SHORT_I_USES);
bool stanger_ph_I(rvm::Rule& r, const ShortIUses& u) {
  using T = ShortITargets;
  const Nucleus<ShortIUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  // Only a stress of exactly 1 counts; other levels keep the base row. The test stands outside the
  // chains, so it does not shut out a neighbour's row.
  if (n.stress(n.self) == 1) n.apply(t[T::stressed]);
  if (n.named(n.prev, u.g, u.k)) n.apply(t[T::after_g_or_k]);
  else if (n.named(n.prev, u.r)) n.apply(t[T::after_r]);
  else if (n.named(n.prev, u.R) && n.is(n.prev, u.vow)) n.apply(t[T::after_vocalic_R]);
  else if (n.named(n.prev, u.v)) n.apply(t[T::after_v]);
  else if (n.named(n.prev, u.l)) n.apply(t[T::after_l]);
  if (n.named(n.next, u.R)) n.apply(t[T::before_R]);
  else if (n.named(n.next, u.r)) n.apply(t[T::before_r]);
  else if (n.named(n.next, u.X_)) n.apply(t[T::before_X]);
  return true;
}

#define VOW_E_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ETargets>, tab, "stanger_e")
RVM_USES(EUses, VOW_E_USES);
// The left context picks at most one row. On the right, a following R gets a general row and then
// possibly a special one, while a following A matters only inside the word.
bool stanger_ph_e(rvm::Rule& r, const EUses& u) {
  using T = ETargets;
  const Nucleus<EUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  // r counts only within the syllable of the e, whereas p, b and i count across a syllable
  // boundary too.
  if (n.named(n.prev, u.p, u.b)) n.apply(t[T::after_p_or_b]);
  else if (n.named(n.prev, u.r) && n.prev_in_syllable()) n.apply(t[T::after_r_in_syllable]);
  else if (n.named(n.prev, u.i)) n.apply(t[T::after_i]);
  if (n.named(n.next, u.R)) {
    // Applied for every e before R; the chain below refines it, so the special rows come on top of
    // this one.
    n.apply(t[T::before_R]);
    const bool word_initial = n.edge_before(n.self, u.word);
    // The word is exactly e R: its level decides.
    const auto destressed_e_R = [&] {
      // Both edges must be word boundaries, which leaves e and R as the only phones of the word.
      // The check also spares the word lookup in all other cases.
      if (!word_initial || !n.edge_after(n.next, u.word)) return false;
      const uint32_t word = r.token_after(rvm::tok_left(n.self), u.word);
      // Only a level below 0 is destressed; level 0 does not qualify, and neither does a missing
      // word token.
      return word != 0 && r.field(word, u.stress_level) < 0;
    };
    // The aspiration mark is asked first, so a word of just e and R whose vowel follows h takes
    // the h row whatever its level. The word's level is looked up only if this test fails.
    if (word_initial && n.is(n.self, u.after_h)) n.apply(t[T::word_initial_after_h_before_R]);
    else if (destressed_e_R()) n.apply(t[T::destressed_word_e_R]);
    else if (n.is(n.prev, u.lab)) n.apply(t[T::after_labial_before_R]);
  } else if (n.named(n.next, u.A) && !n.edge_after(n.self, u.word)) {
    // Reached only when the next phone is not R. A word boundary between e and A keeps the two
    // apart, and the base row then stands as the left context left it.
    n.apply(t[T::before_A_in_word]);
  }
  return true;
}

#define VOW_LONG_E_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<LongETargets>, tab, "stanger_long_E")
RVM_USES(LongEUses, VOW_LONG_E_USES);
bool stanger_ph_long_E(rvm::Rule& r, const LongEUses& u) {
  const Nucleus<LongEUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[LongETargets::base]);
  // A labial counts even across a syllable boundary, but r and l must belong to the vowel's own
  // syllable. The inner brackets tie the syllable test to r and l alone.
  if (n.is(n.prev, u.lab) || (n.named(n.prev, u.r, u.l) && n.prev_in_syllable()))
    n.apply(t[LongETargets::after_labial_r_or_l]);
  // Consonantal r and vocalic R share one row here, unlike in the rule for I, which has a row for
  // each.
  if (n.named(n.next, u.r, u.R)) n.apply(t[LongETargets::before_r]);
  return true;
}

#define VOW_SHORT_E_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ShortETargets>, tab, "stanger_E")
RVM_USES(ShortEUses, VOW_SHORT_E_USES);
bool stanger_ph_E(rvm::Rule& r, const ShortEUses& u) {
  using T = ShortETargets;
  const Nucleus<ShortEUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  // The f row asks for four things at once: f before the vowel, f at the start of its word, an
  // unstressed vowel, and r or R after it. An f that misses one of them gets no left-hand row.
  if (n.named(n.prev, u.g)) n.apply(t[T::after_g]);
  else if (n.named(n.prev, u.b)) n.apply(t[T::after_b]);
  else if (n.named(n.prev, u.f) && n.edge_before(n.prev, u.word) && n.stress(n.self) == 0 && n.named(n.next, u.r, u.R))
    n.apply(t[T::unstressed_after_word_initial_f_before_r]);
  else if (n.named(n.prev, u.z)) n.apply(t[T::after_z]);
  // Outside the left-hand chain, so an E between g and X takes both after_g and before_X.
  if (n.named(n.next, u.X_)) n.apply(t[T::before_X]);
  return true;
}

#define VOW_A_USES(X) \
  VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ATargets>, tab, "stanger_a") X(Rule, short_a, "stanger_ph_A")
RVM_USES(AUses, VOW_A_USES);
// Hands over to the rule for A before writing anything, so no target of a is left behind in a
// diphthong. That rule reads the neighbours afresh and picks its own contexts.
bool stanger_ph_a(rvm::Rule& r, const AUses& u) {
  const Nucleus<AUses> n(r, u);
  // The diphthongs aj and aw reach this stage as a followed by its glide:
  // they take the targets of A.
  if (n.named(n.next, u.j, u.w) && n.next_in_syllable()) {
    // The glide must be in the same syllable. Before a j or w that opens the next syllable, the
    // vowel keeps its own targets.
    r.call(u.short_a);
    return true;
  }
  const auto& t = u.tab;
  n.apply(t[ATargets::base]);
  // The first match on the left decides, and the n on the right is a separate choice: an a between
  // k and n takes base, after_k_or_g and before_n.
  if (n.is(n.prev, u.lab)) n.apply(t[ATargets::after_labial]);
  else if (n.named(n.prev, u.k, u.g)) n.apply(t[ATargets::after_k_or_g]);
  else if (n.named(n.prev, u.t, u.d, u.z)) n.apply(t[ATargets::after_t_d_or_z]);
  if (n.named(n.next, u.n)) n.apply(t[ATargets::before_n]);
  return true;
}

#define VOW_SHORT_A_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ShortATargets>, tab, "stanger_A")
RVM_USES(ShortAUses, VOW_SHORT_A_USES);
// Two chains run one after the other. The first goes by what follows or by the word's end, the
// second by what precedes, so a vowel can get base and one row from each.
bool stanger_ph_A(rvm::Rule& r, const ShortAUses& u) {
  using T = ShortATargets;
  const Nucleus<ShortAUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  // A j in the syllable picks one of two rows, depending on a v before the vowel in that same
  // syllable. It also takes precedence over the word-final row.
  if (n.named(n.next, u.j) && n.next_in_syllable())
    n.apply(t[n.named(n.prev, u.v) && n.prev_in_syllable() ? T::before_j_after_v : T::before_j]);
  else if (n.named(n.next, u.x)) n.apply(t[T::before_x]);
  else if (n.ends_word()) n.apply(t[T::word_final]);
  // t or d on either side is asked last, so the phone before has priority: after a labial and
  // before t the vowel takes after_labial, while between l and t it takes beside_t_or_d.
  if (n.is(n.prev, u.lab)) n.apply(t[T::after_labial]);
  else if (n.named(n.prev, u.k, u.g)) n.apply(t[T::after_k_or_g]);
  else if (n.named(n.prev, u.r)) n.apply(t[T::after_r]);
  else if (n.named(n.prev, u.t, u.d) || n.named(n.next, u.t, u.d)) n.apply(t[T::beside_t_or_d]);
  return true;
}

#define VOW_U_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<UTargets>, tab, "stanger_u")
RVM_USES(UUses, VOW_U_USES);
bool stanger_ph_u(rvm::Rule& r, const UUses& u) {
  const Nucleus<UUses> n(r, u);
  const auto& t = u.tab;
  // Worked out once because both choices below need it. An n that opens the next syllable gives
  // false and leads to no row of its own.
  const bool n_in_syllable = n.named(n.next, u.n) && n.next_in_syllable();
  n.apply(t[UTargets::base]);
  // A u between a dental and an n of its syllable takes two rows: this one and, from the next
  // choice, before_n. The order matters, since before_n is applied second.
  if (n.is(n.prev, u.dent) && n_in_syllable) n.apply(t[UTargets::after_dental_before_n]);
  else if (n.named(n.prev, u.m)) n.apply(t[UTargets::after_m]);
  // Only the n is bound to the syllable; s, l and R count across a syllable boundary as well.
  if (n_in_syllable) n.apply(t[UTargets::before_n]);
  else if (n.named(n.next, u.s)) n.apply(t[UTargets::before_s]);
  else if (n.named(n.next, u.l)) n.apply(t[UTargets::before_l]);
  else if (n.named(n.next, u.R)) n.apply(t[UTargets::before_R]);
  return true;
}

#define VOW_SHORT_U_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ShortUTargets>, tab, "stanger_U")
RVM_USES(ShortUUses, VOW_SHORT_U_USES);
// The first chain mixes both sides, so its order ranks them: after a labial the nasal row is not
// reached, but before a nasal of the syllable the dental and velar rows are not reached either.
bool stanger_ph_U(rvm::Rule& r, const ShortUUses& u) {
  using T = ShortUTargets;
  const Nucleus<ShortUUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  if (n.is(n.prev, u.lab) || (n.named(n.prev, u.r) && n.prev_in_syllable())) n.apply(t[T::after_labial_or_r]);
  else if (n.named(n.next, u.n, u.m) && n.next_in_syllable()) n.apply(t[T::before_nasal]);
  else if ((n.is(n.prev, u.pal) || n.is(n.prev, u.dent) || n.named(n.prev, u.X_)) && n.prev_in_syllable())
    n.apply(t[T::after_palatal_dental_or_X]);
  else if (n.is(n.prev, u.vel)) n.apply(t[T::after_velar]);
  // A separate test, so a G closing the syllable adds its row to whatever the chain above chose.
  if (n.named(n.next, u.G) && n.next_in_syllable()) n.apply(t[T::before_G]);
  return true;
}

#define VOW_O_USES(X) \
  VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<OTargets>, tab, "stanger_o") X(Rule, short_o, "stanger_ph_O")
RVM_USES(OUses, VOW_O_USES);
// As in the rule for a, a diphthong is passed on before a target is written. Only j triggers this;
// another glide in the syllable is handled by the hold further down.
bool stanger_ph_o(rvm::Rule& r, const OUses& u) {
  const Nucleus<OUses> n(r, u);
  // The diphthong oj reaches this stage as o followed by its glide: it
  // takes the targets of O.
  if (n.named(n.next, u.j) && n.next_in_syllable()) {
    r.call(u.short_o);
    return true;
  }
  const auto& t = u.tab;
  n.apply(t[OTargets::base]);
  if (n.named(n.prev, u.S)) n.apply(t[OTargets::after_S]);
  else if (n.named(n.prev, u.l)) n.apply(t[OTargets::after_l]);
  // A glide R of the syllable matches this test and so holds the vowel, and does not reach the
  // before_R_A_or_a row below.
  if ((n.is(n.next, u.glid) || n.named(n.next, u.n)) && n.next_in_syllable()) {
    // The vowel holds its start into the glide or the n.
    u.F2_end.set(r, u.F2_start.get(r));
    // The starts are read after base and the left-hand rows, so the held value includes them: an
    // F2_start of 900 at this point makes F2_end 900. F1_end is not held and keeps the value from
    // the table rows.
    u.F3_end.set(r, u.F3_start.get(r));
  } else if (n.named(n.next, u.R, u.A, u.a)) {
    n.apply(t[OTargets::before_R_A_or_a]);
  } else if (n.named(n.prev, u.e)) {
    // Last in the chain, so an e before the vowel counts only if nothing on the right has matched.
    // An o between e and a takes the before_R_A_or_a row alone.
    n.apply(t[OTargets::after_e]);
  }
  return true;
}

#define VOW_SHORT_O_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ShortOTargets>, tab, "stanger_O")
RVM_USES(ShortOUses, VOW_SHORT_O_USES);
// Serves both the vowel O itself and the o of a diphthong, which the rule for o passes on to it.
bool stanger_ph_O(rvm::Rule& r, const ShortOUses& u) {
  using T = ShortOTargets;
  const Nucleus<ShortOUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  if (n.named(n.next, u.j) && n.next_in_syllable()) {
    // Returns right after this row, so in the diphthong the phone before the vowel has no effect.
    n.apply(t[T::before_j]);
    return true;
  }
  if (n.named(n.prev, u.f) && n.prev_in_syllable()) n.apply(t[T::after_f]);
  else if (n.is(n.prev, u.lab) && n.named(n.next, u.l)) n.apply(t[T::after_labial_before_l]);
  // Not part of the chain above: an O between a labial and l can take after_labial_before_l and
  // then before_l over it.
  if (n.named(n.next, u.l)) n.apply(t[T::before_l]);
  return true;
}

#define VOW_Y_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<YTargets>, tab, "stanger_y")
RVM_USES(YUses, VOW_Y_USES);
bool stanger_ph_y(rvm::Rule& r, const YUses& u) {
  const Nucleus<YUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[YTargets::base]);
  if (n.named(n.prev, u.r)) n.apply(t[YTargets::after_r]);
  // The d counts only together with an R right after it, which is looked up one phone further out.
  // A d before any other phone gives no row, and r counts by itself.
  if ((n.named(n.next, u.d) && n.named(n.after(n.next), u.R)) || n.named(n.next, u.r))
    n.apply(t[YTargets::before_dR_or_r]);
  return true;
}

#define VOW_SHORT_Y_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ShortYTargets>, tab, "stanger_Y")
RVM_USES(ShortYUses, VOW_SHORT_Y_USES);
// Before a glide only F2 is held, where the rule for o holds F3 as well. The l row has to come
// before the hold, because the hold copies the start that row may have changed.
bool stanger_ph_Y(rvm::Rule& r, const ShortYUses& u) {
  const Nucleus<ShortYUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[ShortYTargets::base]);
  if (n.named(n.prev, u.l)) n.apply(t[ShortYTargets::after_l]);
  // Into a glide of its syllable F2 holds its start, as adjusted.
  if (n.is(n.next, u.glid) && n.next_in_syllable()) u.F2_end.set(r, u.F2_start.get(r));
  else if (n.named(n.next, u.X_)) n.apply(t[ShortYTargets::before_X]);
  return true;
}

#define VOW_OE_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<OeTargets>, tab, "stanger_oe")
RVM_USES(OeUses, VOW_OE_USES);
// One choice on each side, both open at once: an oe between s and t takes base, after_s_or_z and
// before_t_or_d.
bool stanger_ph_oe(rvm::Rule& r, const OeUses& u) {
  const Nucleus<OeUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[OeTargets::base]);
  if (n.named(n.prev, u.s, u.z)) n.apply(t[OeTargets::after_s_or_z]);
  if (n.named(n.next, u.t, u.d)) n.apply(t[OeTargets::before_t_or_d]);
  else if (n.named(n.next, u.k, u.g)) n.apply(t[OeTargets::before_k_or_g]);
  return true;
}

#define VOW_SHORT_OE_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<ShortOeTargets>, tab, "stanger_OE")
RVM_USES(ShortOeUses, VOW_SHORT_OE_USES);
// Unlike the rule for Y, a single chain covers both sides: an OE between r and X takes only
// after_r.
bool stanger_ph_OE(rvm::Rule& r, const ShortOeUses& u) {
  const Nucleus<ShortOeUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[ShortOeTargets::base]);
  if (n.named(n.prev, u.r)) n.apply(t[ShortOeTargets::after_r]);
  else if (n.named(n.next, u.X_)) n.apply(t[ShortOeTargets::before_X]);
  return true;
}

#define VOW_SCHWA_USES(X) VOW_CONTEXT_USES(X) VOW_END_USES(X) X(Table<SchwaTargets>, tab, "stanger_schwa")
RVM_USES(SchwaUses, VOW_SCHWA_USES);
// A word boundary after the schwa splits the rule in two, and the first half returns before the
// second, so the two sets of contexts do not mix.
bool stanger_ph_schwa(rvm::Rule& r, const SchwaUses& u) {
  using T = SchwaTargets;
  const Nucleus<SchwaUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  if (n.edge_after(n.self, u.word)) {
    // A schwa before a word boundary: none of the word-internal changes.
    if (n.is(n.prev, u.lab)) n.apply(t[T::final_after_labial]);
    // The chain runs after the labial row and may add to it: after a labial, with a following
    // phone that is not front, both labial rows apply. If the next phone is j, final_before_j is
    // added and the second labial row is left out.
    if (n.named(n.next, u.j)) n.apply(t[T::final_before_j]);
    else if (n.is(n.prev, u.lab) && !n.is(n.next, u.front)) n.apply(t[T::final_after_labial_not_before_front]);
    else if (n.named(n.prev, u.g, u.k)) n.apply(t[T::final_after_g_or_k]);
    else if (n.named(n.prev, u.r)) n.apply(t[T::final_after_r]);
    return true;
  }
  // long_E is a vowel directly before the schwa. It and the consonants are alternatives, and the
  // choice by the following phone is made separately below.
  if (n.named(n.prev, u.long_E)) n.apply(t[T::after_long_E]);
  else if (n.named(n.prev, u.g, u.k)) n.apply(t[T::after_g_or_k]);
  else if (n.named(n.prev, u.d, u.t)) n.apply(t[T::after_d_or_t]);
  // Stress is read from the following consonant itself, not from its vowel: a d or t counts only
  // if its own stress field is 1.
  if (n.named(n.next, u.r)) n.apply(t[T::before_r]);
  else if (n.is(n.next, u.lab)) n.apply(t[T::before_labial]);
  else if (n.named(n.next, u.d, u.t) && n.stress(n.next) == 1) n.apply(t[T::before_stressed_d_or_t]);
  return true;
}

// ---- The nasal vowels: the same targets in every context. ------------------

#define VOW_NASAL_USES(X)                                                                                    \
  VOW_CONTEXT_USES(X) VOW_END_USES(X) VOW_UPPER_USES(X) X(Short, F4_end, "F4_end") X(Short, F5_end, "F5_end") \
  X(Short, B1, "B1_val") X(Short, B2, "B2_val") X(Short, B3, "B3_val") X(Short, pole, "FNP_val")             \
  X(Short, zero, "FNZ_val") X(Table<NasalTargets>, tab, "stanger_nasal")
// One use list for all four nasal rules, which share one table. The context literals are bound as
// well, though only the rule for nasal_oe asks for a neighbour.
RVM_USES(NasalUses, VOW_NASAL_USES);

// The three without contexts stop at a rule error before writing.
template <NasalTargets::Row Vowel>
bool nasal_vowel(rvm::Rule& r, const NasalUses& u) {
  // Returns false with no target written, so the variables keep what they held before the call.
  if (r.error_raised()) return false;
  // The row is a template argument, so three rules share this body and differ only in the row they
  // apply.
  Nucleus<NasalUses>(r, u).apply(u.tab[Vowel]);
  return true;
}

// The f or v row is applied over the vowel's own row, and the consonant counts even across a
// syllable or word boundary.
bool stanger_ph_nasal_oe(rvm::Rule& r, const NasalUses& u) {
  const Nucleus<NasalUses> n(r, u);
  n.apply(u.tab[NasalTargets::nasal_oe]);
  if (n.named(n.prev, u.f, u.v)) n.apply(u.tab[NasalTargets::nasal_oe_after_f_or_v]);
  return true;
}

// ---- The sonorants of a nucleus. -----------------------------------------------

#define VOW_R_USES(X)                                                                                       \
  VOW_CONTEXT_USES(X) X(Short, F2_end, "F2_end") X(Short, F3_end, "F3_end") X(Ptr, nucleus_start, "nucleus_start_ptr") \
  X(Ptr, nucleus_end, "nucleus_end_ptr") X(Table<RTargets>, tab, "stanger_R")
RVM_USES(RUses, VOW_R_USES);
// Makes two choices in turn: the start by what precedes, then the end by what follows. The first
// has one chain for consonants and another for all else; the second is skipped for a glide R and
// before an aspirated vowel of the next word.
bool stanger_ph_R(rvm::Rule& r, const RUses& u) {
  using T = RTargets;
  const Nucleus<RUses> n(r, u);
  const auto& t = u.tab;
  // The R is the whole of its nucleus, and an n closes the word after it.
  const uint32_t last = r.token_before(u.nucleus_end.get(r), u.phone);
  // The last phone of the nucleus must be R, and its left edge must be the very position of the
  // nucleus start pointer; with that, no other phone fits in front of it.
  const bool whole = n.named(last, u.R) && rvm::tok_left(last) == u.nucleus_start.get(r);
  // Used in both halves. After a consonant only the end row for it applies, because the consonant
  // chain picks the start without asking for the n.
  const bool before_final_n = whole && n.named(n.next, u.n) && n.edge_after(n.next, u.word);
  n.apply(t[T::base]);
  // A glide is sent to the other chain even if its class is consonant. Within this chain a
  // following labial is asked first and hides the kind of consonant before the R.
  if (n.is(n.prev, u.con) && !n.is(n.prev, u.glid)) {
    // After a consonant.
    if (n.is(n.next, u.lab)) n.apply(t[T::after_consonant_before_labial]);
    else if (n.named(n.prev, u.X_)) n.apply(t[T::after_X]);
    else if (n.named(n.prev, u.l) || n.is(n.prev, u.dent)) n.apply(t[T::after_l_or_dental]);
    else if (n.is(n.prev, u.alvpal)) n.apply(t[T::after_alveopalatal]);
    else if (n.named(n.prev, u.m)) n.apply(t[T::after_m]);
    else if (n.is(n.prev, u.lab)) n.apply(t[T::after_labial]);
    else n.apply(t[T::after_consonant]);
  } else {
    // After the vowel of its nucleus, a glide, or nothing.
    if (before_final_n) n.apply(t[T::whole_nucleus_before_final_n]);
    else if (n.named(n.prev, u.i, u.I)) n.apply(t[T::after_i_or_I]);
    else if (n.named(n.prev, u.e)) n.apply(t[T::after_e]);
    else if (n.named(n.prev, u.y)) n.apply(t[T::after_y]);
    else if (n.named(n.prev, u.oe)) n.apply(t[T::after_oe]);
    else if (n.named(n.prev, u.o)) n.apply(t[T::after_o]);
    else if (n.named(n.prev, u.u)) n.apply(t[T::after_u]);
    else if (n.named(n.prev, u.E)) n.apply(t[T::after_E]);
    else if (n.named(n.prev, u.A, u.a)) n.apply(t[T::after_A_or_a]);
    else if (n.named(n.prev, u.O)) n.apply(t[T::after_O]);
    else if (n.named(n.prev, u.U)) n.apply(t[T::after_U]);
  }
  // Its end, by what follows; a glide R and an R before a word that
  // begins with an aspirated vowel keep their start.
  if (n.is(n.self, u.glid)) return true;
  // The next phone is asked for its mark, so a word that begins with any other sound still shapes
  // the end of the R.
  if (n.edge_after(n.self, u.word) && n.is(n.next, u.after_h)) return true;
  // The phrase end comes last. Neighbours are read across boundaries, so an R at the end of a
  // phrase takes before_l if the next phrase begins with l, and a phrase_end row only if no row
  // for the following phone matched.
  if (n.named(n.next, u.I, u.i)) n.apply(t[T::before_I_or_i]);
  else if (before_final_n) n.apply(t[T::whole_nucleus_ending_before_final_n]);
  else if (n.named(n.next, u.l)) n.apply(t[T::before_l]);
  else if (n.named(n.next, u.r)) n.apply(t[T::before_r]);
  else if (n.named(n.prev, u.U) && n.named(n.next, u.X_) && !n.edge_after(n.self, u.word))
    n.apply(t[T::after_U_before_X_in_word]);
  else if (n.named(n.next, u.X_)) n.apply(t[T::before_X]);
  else if (n.named(n.next, u.f)) n.apply(t[T::before_f]);
  else if (n.edge_after(n.self, u.inton_phr))
    n.apply(t[n.is(n.prev, u.alvpal) || n.named(n.prev, u.l, u.X_) ? T::phrase_end_after_alveopalatal_l_or_X
                                                                    : T::phrase_end]);
  return true;
}

#define VOW_J_USES(X) VOW_CONTEXT_USES(X) VOW_UPPER_USES(X) X(Table<JTargets>, tab, "stanger_j")
RVM_USES(JUses, VOW_J_USES);
// The part for back vowels and the chain below it are separate, so a j after a back vowel can take
// a row from each. Only the order within the chain ranks its contexts.
bool stanger_ph_j(rvm::Rule& r, const JUses& u) {
  using T = JTargets;
  const Nucleus<JUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  if (n.is(n.prev, u.back) && !n.named(n.prev, u.R)) {
    // R is left out of the back vowels by the test above. Of the rest, u has its own row and the
    // others share one; an S in the syllable then adds a row over either.
    n.apply(t[n.named(n.prev, u.u) ? T::after_u : T::after_back]);
    if (n.named(n.next, u.S) && n.next_in_syllable()) n.apply(t[T::after_back_before_S_in_syllable]);
  }
  // A front vowel in the same syllable ends the chain at once, so what follows the j no longer
  // counts. Further down, the n after A needs no syllable test, while after other vowels the j
  // must end its syllable.
  if (n.named(n.prev, u.i, u.I, u.e, u.E, u.y) && n.prev_in_syllable()) n.apply(t[T::after_front_vowel_in_syllable]);
  else if (n.named(n.next, u.g, u.k, u.X_) && !n.edge_after(n.self, u.word)) n.apply(t[T::before_g_k_or_X_in_word]);
  else if (n.named(n.next, u.l)) n.apply(t[T::before_l]);
  else if (n.named(n.prev, u.A) && n.named(n.next, u.n)) n.apply(t[T::after_A_before_n]);
  else if (n.edge_after(n.self, u.syllable) && n.named(n.next, u.n)) n.apply(t[T::syllable_end_before_n]);
  else if (n.named(n.next, u.f, u.v)) n.apply(t[T::before_f_or_v]);
  else if (n.named(n.next, u.b, u.m)) n.apply(t[T::before_b_or_m]);
  return true;
}

#define VOW_W_USES(X) VOW_CONTEXT_USES(X) VOW_UPPER_USES(X) X(Short, B3, "B3_val") X(Table<WTargets>, tab, "stanger_w")
RVM_USES(WUses, VOW_W_USES);
// Looks only to the right. The labial may belong to the next syllable or word, as no boundary is
// asked for.
bool stanger_ph_w(rvm::Rule& r, const WUses& u) {
  const Nucleus<WUses> n(r, u);
  n.apply(u.tab[WTargets::base]);
  if (n.is(n.next, u.lab)) n.apply(u.tab[WTargets::before_labial]);
  return true;
}

#define VOW_L_USES(X) VOW_CONTEXT_USES(X) VOW_UPPER_USES(X) X(Table<LTargets>, tab, "stanger_l")
RVM_USES(LUses, VOW_L_USES);
// Goes only by the phones before the l. The chain runs from particular phones to broad features,
// so i and e are taken by name before backness or height is asked.
bool stanger_ph_l(rvm::Rule& r, const LUses& u) {
  using T = LTargets;
  const Nucleus<LUses> n(r, u);
  const auto& t = u.tab;
  n.apply(t[T::base]);
  if (n.named(n.prev, u.R)) {
    n.apply(t[T::after_R]);
  } else if (n.is(n.prev, u.lab)) {
    n.apply(t[T::after_labial]);
  } else if (n.named(n.prev, u.i)) {
    n.apply(t[T::after_i]);
  } else if (n.named(n.prev, u.e)) {
    n.apply(t[T::after_e]);
  } else if (n.named(n.prev, u.E) && n.named(n.before(n.prev), u.g)) {
    // Needs g two phones back, found with before(). An E after anything else is not settled here
    // and goes on to the tests for back and low.
    n.apply(t[T::after_g_E]);
  } else if (n.is(n.prev, u.back)) {
    n.apply(t[T::after_back]);
    // O, o, U and u take a second row over after_back; other back phones keep the first alone.
    if (n.named(n.prev, u.O, u.o, u.U, u.u)) n.apply(t[T::after_back_rounded]);
  } else if (n.is(n.prev, u.low)) {
    // Reached only by phones that are not back, so a vowel both back and low has already taken
    // after_back.
    n.apply(t[T::after_low]);
  }
  return true;
}

}  // namespace
}  // namespace vowels

// The shared name is given separately from the function because the rules live in the inner vowels
// namespace. The rules for a and o refer to stanger_ph_A and stanger_ph_O by those names in their
// use lists, so a new name here has to be carried over there.
RVM_SHARED_AS(stanger_ph_i, vowels::stanger_ph_i);
RVM_SHARED_AS(stanger_ph_I, vowels::stanger_ph_I);
RVM_SHARED_AS(stanger_ph_e, vowels::stanger_ph_e);
RVM_SHARED_AS(stanger_ph_long_E, vowels::stanger_ph_long_E);
RVM_SHARED_AS(stanger_ph_E, vowels::stanger_ph_E);
RVM_SHARED_AS(stanger_ph_a, vowels::stanger_ph_a);
RVM_SHARED_AS(stanger_ph_A, vowels::stanger_ph_A);
RVM_SHARED_AS(stanger_ph_u, vowels::stanger_ph_u);
RVM_SHARED_AS(stanger_ph_U, vowels::stanger_ph_U);
RVM_SHARED_AS(stanger_ph_o, vowels::stanger_ph_o);
RVM_SHARED_AS(stanger_ph_O, vowels::stanger_ph_O);
RVM_SHARED_AS(stanger_ph_y, vowels::stanger_ph_y);
RVM_SHARED_AS(stanger_ph_Y, vowels::stanger_ph_Y);
RVM_SHARED_AS(stanger_ph_oe, vowels::stanger_ph_oe);
RVM_SHARED_AS(stanger_ph_OE, vowels::stanger_ph_OE);
RVM_SHARED_AS(stanger_ph_schwa, vowels::stanger_ph_schwa);
// Three instances of one template, each under a name of its own; the row in the angle brackets is
// all that tells them apart. nasal_oe is a plain function because it has a context.
RVM_SHARED_AS(stanger_ph_nasal_E, vowels::nasal_vowel<vowels::NasalTargets::nasal_E>);
RVM_SHARED_AS(stanger_ph_nasal_a, vowels::nasal_vowel<vowels::NasalTargets::nasal_a>);
RVM_SHARED_AS(stanger_ph_nasal_o, vowels::nasal_vowel<vowels::NasalTargets::nasal_o>);
RVM_SHARED_AS(stanger_ph_nasal_oe, vowels::stanger_ph_nasal_oe);
RVM_SHARED_AS(stanger_ph_j, vowels::stanger_ph_j);
RVM_SHARED_AS(stanger_ph_w, vowels::stanger_ph_w);
RVM_SHARED_AS(stanger_ph_l, vowels::stanger_ph_l);
RVM_SHARED_AS(stanger_ph_R, vowels::stanger_ph_R);

}  // namespace dede61::acoustic
