// The Canadian vowel nucleus's voicing: a base value by the vowel and its
// neighbours (the reducible vowel quietest where it all but vanishes),
// lowered for a devoiced or squeezed high vowel; then the nasal rise, the
// female voice, the fall at a statement's end and before a word's end, and
// a pull toward a fixed level next to some neighbours. The values are
// r_and_sources.data's.
#include <cstdint>

#include "Engine/Languages/frca61/r_and_sources/r_and_sources.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frca61::r_and_sources {
namespace {

// One column: av is the level that the chosen row gives before any step changes it.
#define VOW_AV_COLUMNS(C) C(value, av)
// Rows are picked by name, never by position: the schwa rows in schwa_row, the others in
// get_vow_AV_of. The row named other is what a vowel gets when no test there claims it.
#define VOW_AV_ROWS(R)                                                                                                \
  R(schwa_nondel, "schwa_nondel") R(schwa_final_after_seq, "schwa_final_after_seq")                                  \
  R(schwa_final_after_a, "schwa_final_after_a") R(schwa_final_after_n, "schwa_final_after_n")                        \
  R(schwa_final_after_b, "schwa_final_after_b") R(schwa_final, "schwa_final") R(schwa_voiceless, "schwa_voiceless")  \
  R(schwa_voiceless_voiced, "schwa_voiceless_voiced") R(schwa_voiced, "schwa_voiced") R(schwa, "schwa")              \
  R(a_nas, "a_nas") R(E_nas_female, "E_nas_female") R(E_nas, "E_nas") R(oe_nas, "oe_nas") R(A_after_f, "A_after_f")  \
  R(A_before_a, "A_before_a") R(A, "A") R(a_after_low_a, "a_after_low_a") R(a_before_a, "a_before_a")                \
  R(a_unstressed, "a_unstressed") R(a, "a") R(e, "e") R(oe, "oe") R(E, "E") R(E_before_a, "E_before_a")             \
  R(u_U, "u_U") R(o_nas_before_m, "o_nas_before_m") R(o_nas, "o_nas") R(o, "o") R(c, "c") R(c_before_a, "c_before_a") \
  R(y_Y, "y_Y") R(i_I, "i_I") R(other, "other")
RVM_TABLE(VowelAV, VOW_AV_COLUMNS, VOW_AV_ROWS);
#define DB_COLUMN(C) C(value, db)
// The db column holds three kinds of number. after_c_front, after_c and after_j are levels that
// replace the value; after_c_from and after_j_from are the thresholds a value must reach to be
// replaced; the remaining rows are amounts subtracted from it. Changing a row's sign or size
// therefore means something different from row to row.
#define VOW_STEP_ROWS(R)                                                                                         \
  R(after_c_front, "after_c_front") R(after_c_from, "after_c_from") R(after_c, "after_c")                        \
  R(after_unstressed_i, "after_unstressed_i") R(devoiced_run, "devoiced_run") R(devoiced_i, "devoiced_i")        \
  R(devoiced, "devoiced") R(squeezed, "squeezed") R(after_affricate_i_y, "after_affricate_i_y")                  \
  R(after_affricate_u, "after_affricate_u") R(after_j_from, "after_j_from") R(after_j, "after_j")
RVM_TABLE(VowelAVSteps, DB_COLUMN, VOW_STEP_ROWS);
// Mixed kinds again: nasal_floor is a threshold, nasal_rise is added, the drop and fall rows are
// subtracted, and pull_a and pull_f are levels that a value is moved half way toward.
#define NUC_STEP_ROWS(R)                                                                                        \
  R(nasal_floor, "nasal_floor") R(nasal_rise, "nasal_rise") R(statement_drop, "statement_drop") R(fall, "fall") \
  R(high_fall, "high_fall") R(mid_fall, "mid_fall") R(pull_a, "pull_a") R(pull_f, "pull_f")
RVM_TABLE(NucleusAVSteps, DB_COLUMN, NUC_STEP_ROWS);

// The phone next to a mark of the phone stream on one side (0: none).
uint32_t beside(const rvm::Rule& r, uint32_t mark, int32_t phone, rvm::Dir d) {
  // The stream test comes first, so a mark that is not on the phone stream gives 0 instead of
  // starting a lookup there.
  return r.on_stream(mark, phone) ? r.next_token(mark, phone, d) : 0;
}
uint32_t after_token(const rvm::Rule& r, uint32_t t, int32_t phone) {
  // A token of 0 gives 0, so calls can be chained along the phones without a test between them.
  return t == 0 ? 0 : beside(r, rvm::tok_right(t), phone, rvm::Dir::right);
}
// A boundary of the list's one stream among the marks of the gap at a
// token's edge.
bool edge(const rvm::Rule& r, uint32_t t, int32_t phone, const rvm::use::Streams& list, rvm::Dir d) {
  // A missing token has no edge, so the answer is false and callers need not test the token first.
  if (t == 0) return false;
  const uint32_t mark = d == rvm::Dir::right ? rvm::tok_right(t) : rvm::tok_left(t);
  // Only the first stream of the list is read; a list naming several would have the others
  // ignored.
  return r.boundary_over_marks(mark, phone, list.data()[0], d);
}

// Rows the nucleus's voicing and the steps it takes read alike, each
// bound once in a view that holds several of them.
#define AV_PHONE_ROWS(X) X(Stream, phone, "phone")
#define AV_CLASS_ROWS(X)                                                                                           \
  X(Value, con, "phone.class=con") X(Value, vow, "phone.class=vow") X(Value, voiced, "phone.voicing=voic")        \
  X(Value, high, "phone.height=high") X(Field, stress, "phone.stress")
#define AV_HIGH_TEXT_ROWS(X) \
  X(Text, i, "acoustic.ph_canfren_ph_i") X(Text, y, "acoustic.ph_fren_ph_y") X(Text, u_, "acoustic.ph_fren_ph_u")
#define AV_MID_TEXT_ROWS(X) \
  X(Text, e, "acoustic.ph_canfren_ph_e") X(Text, o, "acoustic.ph_fren_ph_o") X(Text, o_nas, "acoustic.ph_canfren_ph_o_nas")
#define AV_LIT_ROWS(X) \
  X(Text, lit_a, "acoustic.v_lit_a") X(Text, lit_f, "acoustic.v_lit_f") X(Text, lit_m, "acoustic.v_lit_m")
#define AV_J_ROWS(X) X(Text, j_nuc, "acoustic.ph_fren_ph_j_nuc")
#define AV_VOWEL_STEP_ROWS(X) X(Table<VowelAVSteps>, vowel_steps, "canfren_vowel_av_steps")
#define AV_NUCLEUS_STEP_ROWS(X) X(Table<NucleusAVSteps>, steps, "canfren_nucleus_av_steps")

#define VOW_AV_OWN_ROWS(X)                                                                                         \
  X(Value, nondel, "phone.special=nondel") X(Value, low, "phone.height=low") X(Value, front, "phone.backness=front") \
  X(Value, named_x, "phone.name=x") X(Value, named_a_nas, "phone.name=a~") X(Value, named_E_nas, "phone.name=E~")  \
  X(Value, named_oe_nas, "phone.name=oe~") X(Value, named_e, "phone.name=e") X(Value, named_i, "phone.name=i")     \
  X(Text, A, "acoustic.ph_canfren_ph_A") X(Text, a, "acoustic.ph_canfren_ph_a")                                    \
  X(Text, oe, "acoustic.ph_canfren_ph_oe") X(Text, E, "acoustic.ph_canfren_ph_E")                                  \
  X(Text, U, "acoustic.ph_canfren_ph_U") X(Text, c, "acoustic.ph_canfren_ph_c")                                    \
  X(Text, Y, "acoustic.ph_canfren_ph_Y") X(Text, I, "acoustic.ph_canfren_ph_I")                                    \
  X(Text, lit_b, "acoustic.v_lit_b") X(Text, lit_c, "acoustic.v_lit_c") X(Text, lit_d, "acoustic.v_lit_d")        \
  X(Text, lit_n, "acoustic.v_lit_n") X(Text, seq_a, "acoustic.v_seq_a") X(Streams, unit_s, "acoustic.v_unit_s")  \
  X(Streams, unit_u, "acoustic.v_unit_u") X(Short, syll_value, "syll_stress")                                     \
  X(TokenField, vocal_tract, "cur_klatt.vocal_tract") X(Rule, high_vowel, "high_vowel_av")                        \
  X(Table<VowelAV>, levels, "canfren_vowel_av")
#define VOW_AV_USES(X) \
  AV_PHONE_ROWS(X) AV_CLASS_ROWS(X) AV_HIGH_TEXT_ROWS(X) AV_MID_TEXT_ROWS(X) AV_LIT_ROWS(X) AV_VOWEL_STEP_ROWS(X) VOW_AV_OWN_ROWS(X)
RVM_USES(VowAVUses, VOW_AV_USES);

// A view that holds the rows of the steps below (the high vowel's, the
// phrase end's) runs them straight in its rule's frame.
template <class U>
concept HoldsAVSteps = requires(const U& u) {
  // One field from each step's own rows: word_stress for the high vowel, inton_phr for the phrase
  // end, levels for the base value. A view with only some of them, such as VowAVUses with just
  // levels, does not qualify and its steps go through rule calls.
  u.word_stress;
  u.inton_phr;
  u.levels;
};

// Declared ahead because get_vow_AV_of runs it straight, before its definition below.
template <class U>
bool high_vowel_av_of(rvm::Rule& r, const U& u, rvm::PtrVar nucleus, rvm::ShortVar value);

// The reducible vowel's level: before a pause by what precedes it, else by
// the voicing of the consonants round it.
template <class U>
VowelAV::Row schwa_row(rvm::Rule& r, const U& u, const rvm::PtrVar& nucleus, uint32_t V, uint32_t P,
                       uint32_t N) {
  using A = VowelAV;
  // Tested before everything else, so a vowel marked nondel keeps this level even in final
  // position.
  if (r.token_is(V, u.nondel)) return A::schwa_nondel;
  // When the next phone is lit_d the vowel counts as final, and every path in this block returns:
  // the consonant voicing tests below are never reached for it.
  if (r.token_named(N, u.lit_d)) {
    // The scan runs leftwards from the nucleus and is unfenced, so a fence set by a calling rule
    // does not cut the sequence short. It goes before the one-phone tests and so wins where one of
    // them would hold too.
    if (r.scan(nucleus, u.phone, rvm::leftwards, rvm::Fencing::unfenced) && r.text(u.seq_a)) return A::schwa_final_after_seq;
    if (r.token_named(P, u.lit_a)) return A::schwa_final_after_a;
    if (r.token_named(P, u.lit_n)) return A::schwa_final_after_n;
    if (r.token_named(P, u.lit_b)) return A::schwa_final_after_b;
    return A::schwa_final;
  }
  // True only when the unit_s boundary lies directly before P. In a cluster whose boundary comes
  // before its first consonant, P is the second one, so onset is false and the vowel falls through
  // to the plain schwa row.
  const bool onset = edge(r, P, u.phone, u.unit_s, rvm::Dir::left);
  const bool voiceless_onset = r.token_is(P, u.con) && !r.token_is(P, u.voiced) && onset;
  // After a voiceless onset the next consonant's voicing picks the row; after a voiced onset any
  // next consonant will do. If the next phone is not a consonant, none of the three tests holds
  // and the plain row is used.
  if (voiceless_onset && r.token_is(N, u.con) && !r.token_is(N, u.voiced)) return A::schwa_voiceless;
  if (voiceless_onset && r.token_is(N, u.con) && r.token_is(N, u.voiced)) return A::schwa_voiceless_voiced;
  if (r.token_is(P, u.con) && r.token_is(P, u.voiced) && onset && r.token_is(N, u.con)) return A::schwa_voiced;
  return A::schwa;
}

// get_vow_AV(nucleus, result): the nucleus's base voicing.
template <class U>
bool get_vow_AV_of(rvm::Rule& r, const U& u, rvm::PtrVar nucleus, rvm::ShortVar result) {
  using A = VowelAV;
  using S = VowelAVSteps;
  // The nucleus argument is the mark at the vowel's left edge: V lies to its right and P to its
  // left. N is counted from V's own right edge, so it is the phone directly after V.
  const uint32_t V = beside(r, nucleus.get(r), u.phone, rvm::Dir::right);
  const uint32_t P = beside(r, nucleus.get(r), u.phone, rvm::Dir::left);
  const uint32_t N = after_token(r, V, u.phone);
  // Exactly 1 counts as stressed here; any other value of the cell does not.
  const bool stressed_syllable = u.syll_value.get(r) == 1;
  // Used for E and c: their before_a rows need N in the same unit as the vowel, so a unit_s
  // boundary right after V rules them out.
  const bool open_end = edge(r, V, u.phone, u.unit_s, rvm::Dir::right);
  A::Row row = A::other;
  // The first test that holds decides, here and inside each choice. For example, A with lit_f
  // before it and lit_a after it takes A_after_f, not A_before_a. The reducible and nasal vowels
  // listed first are matched by their phone.name value, the later ones by their text.
  if (r.token_is(V, u.named_x))
    row = schwa_row(r, u, nucleus, V, P, N);
  else if (r.token_is(V, u.named_a_nas))
    row = A::a_nas;
  else if (r.token_is(V, u.named_E_nas))
    row = u.vocal_tract.get(r) == 1 ? A::E_nas_female : A::E_nas;
  else if (r.token_is(V, u.named_oe_nas))
    row = A::oe_nas;
  else if (r.token_named(V, u.A))
    row = r.token_named(P, u.lit_f) ? A::A_after_f : r.token_named(N, u.lit_a) ? A::A_before_a : A::A;
  else if (r.token_named(V, u.a))
    row = r.token_named(P, u.lit_a) && r.token_is(P, u.low) ? A::a_after_low_a
          : r.token_named(N, u.lit_a)                       ? A::a_before_a
          : r.field(V, u.stress) == 0                       ? A::a_unstressed
                                                            : A::a;
  else if (r.token_named(V, u.e))
    row = A::e;
  else if (r.token_named(V, u.oe))
    row = A::oe;
  else if (r.token_named(V, u.E))
    row = stressed_syllable && !open_end && r.token_named(N, u.lit_a) ? A::E_before_a : A::E;
  else if (r.token_named(V, u.u_) || r.token_named(V, u.U))
    row = A::u_U;
  else if (r.token_named(V, u.o_nas))
    row = r.token_named(N, u.lit_m) && !edge(r, N, u.phone, u.unit_u, rvm::Dir::right) ? A::o_nas_before_m : A::o_nas;
  else if (r.token_named(V, u.o))
    row = A::o;
  else if (r.token_named(V, u.c))
    row = stressed_syllable && !open_end && r.token_named(N, u.lit_a) ? A::c_before_a : A::c;
  else if (r.token_named(V, u.y) || r.token_named(V, u.Y))
    row = A::y_Y;
  else if (r.token_named(V, u.i) || r.token_named(V, u.I))
    row = A::i_I;
  // The row's level is the starting point; the neighbour adjustments below work on this copy, so
  // the table itself stays as it is.
  int16_t value = u.levels[row].av;
  // After lit_c a high front vowel or e gets a fixed level whatever its row said, which may raise
  // it as well as lower it. Other vowels are replaced only from the threshold up; a quieter one
  // keeps its own level. Since this is the first branch, the unstressed i case is not tried after
  // lit_c.
  if (r.token_named(P, u.lit_c)) {
    if ((r.token_is(V, u.front) && r.token_is(V, u.high)) || r.token_is(V, u.named_e))
      value = u.vowel_steps[S::after_c_front].db;
    else if (value >= u.vowel_steps[S::after_c_from].db)
      value = u.vowel_steps[S::after_c].db;
  } else if (r.token_is(P, u.named_i) && r.field(P, u.stress) == 0 && r.token_is(V, u.vow) &&
             r.field(V, u.stress) == 1) {
    // Applies only where an unstressed i stands directly before a vowel of stress 1, and takes an
    // amount off the row's level instead of replacing it.
    value = static_cast<int16_t>(value - u.vowel_steps[S::after_unstressed_i].db);
  }
  // The step reads and writes its value through a cell, so the level goes into a local one. Both
  // ways of running the step share it, and its result can be ignored because a step that fails has
  // written nothing.
  const rvm::ShortVar v = r.short_local(value);
  if constexpr (HoldsAVSteps<U>)
    high_vowel_av_of(r, u, nucleus, v);  // fails, leaving v, for any other vowel
  else
    r.call(u.high_vowel, nucleus, v);
  return result.set(r, v.get(r));
}
// VowAVUses lacks the word stress and phrase rows, so this form reaches the high vowel step
// through its rule call.
bool get_vow_AV(rvm::Rule& r, const VowAVUses& u, rvm::PtrVar nucleus, rvm::ShortVar result) {
  return get_vow_AV_of(r, u, nucleus, result);
}

#define HIGH_VOWEL_OWN_ROWS(X)                                                                                     \
  X(Value, named_r, "phone.name=r") X(Value, devoiced, "phone.diaph_ghost=+0")                                    \
  X(Value, ghost_T, "phone.diaph_ghost=+T") X(Value, ghost_D, "phone.diaph_ghost=+D")                            \
  X(Short, word_stress, "word_stress")
#define HIGH_VOWEL_USES(X) \
  AV_PHONE_ROWS(X) AV_CLASS_ROWS(X) AV_HIGH_TEXT_ROWS(X) AV_J_ROWS(X) AV_VOWEL_STEP_ROWS(X) HIGH_VOWEL_OWN_ROWS(X)
RVM_USES(HighVowelUses, HIGH_VOWEL_USES);

// high_vowel_av(nucleus, value): a high vowel devoiced, squeezed between
// voiceless consonants in an unstressed word, or after an affricate, is
// quieter; any other vowel fails untouched.
template <class U>
bool high_vowel_av_of(rvm::Rule& r, const U& u, rvm::PtrVar nucleus, rvm::ShortVar value) {
  using S = VowelAVSteps;
  const uint32_t V = beside(r, nucleus.get(r), u.phone, rvm::Dir::right);
  // Leaves before anything is written, so the caller's cell still holds the level it passed in.
  if (!r.token_is(V, u.high)) return false;
  const uint32_t P = beside(r, nucleus.get(r), u.phone, rvm::Dir::left);
  const auto db = [&](S::Row row) { return u.vowel_steps[row].db; };
  // The sums are done in 32 bits and narrowed once, when the cell is written at the end.
  int32_t v = value.get(r);
  // The first phone after the run of consonants that follows the vowel,
  // and whether a devoiced phone closes or ends the run.
  uint32_t t = after_token(r, V, u.phone);
  // plain_run starts as run, so a vowel with no consonant after it can never count as squeezed.
  const bool run = r.token_is(t, u.con);
  bool devoiced_run = false, plain_run = run;
  for (rvm::Walk walk = r.walk(); r.token_is(t, u.con); walk.step()) {
    // One devoiced phone anywhere in the run is enough to set the flag.
    if (r.token_is(t, u.devoiced)) devoiced_run = true;
    // One voiced consonant spoils the run, and so does r whatever its voicing value says.
    if (r.token_is(t, u.voiced) || r.token_is(t, u.named_r)) plain_run = false;
    t = after_token(r, t, u.phone);
  }
  // The loop has left t on the first phone after the consonants. It counts only when there was a
  // run: a devoiced phone directly after the vowel does not set the flag.
  if (run && r.token_is(t, u.devoiced)) devoiced_run = true;
  // At most one of these amounts is taken. A devoiced vowel uses the run amount first, then the
  // one for i, then the general one, and is not tested for squeezing. A vowel that is not devoiced
  // is squeezed when, say, p precedes it and t follows it before a vowel of stress 1, in a word
  // whose stress is 0 or less.
  if (r.token_is(V, u.devoiced))
    v -= devoiced_run ? db(S::devoiced_run) : r.token_named(V, u.i) ? db(S::devoiced_i) : db(S::devoiced);
  else if (u.word_stress.get(r) <= 0 && P != 0 && !r.token_is(P, u.voiced) && plain_run && r.token_is(t, u.vow) &&
           r.field(t, u.stress) == 1)
    v -= db(S::squeezed);
  // This comes on top of the lowering above, so a devoiced i after such a phone loses both
  // amounts. Other high vowels lose nothing here, and none of them goes on to the j_nuc test.
  if (r.token_is(P, u.ghost_T) || r.token_is(P, u.ghost_D)) {
    if (r.token_named(V, u.i) || r.token_named(V, u.y)) v -= db(S::after_affricate_i_y);
    else if (r.token_named(V, u.u_)) v -= db(S::after_affricate_u);
  } else if (r.token_named(P, u.j_nuc) && v >= db(S::after_j_from)) {
    // Replaces the value instead of lowering it, and the threshold is compared with what is left
    // after the devoiced or squeezed amount. A vowel already below the threshold keeps its lower
    // value.
    v = db(S::after_j);
  }
  return value.set(r, static_cast<int16_t>(v));
}
bool high_vowel_av(rvm::Rule& r, const HighVowelUses& u, rvm::PtrVar nucleus, rvm::ShortVar value) {
  return high_vowel_av_of(r, u, nucleus, value);
}

// The body takes no arguments: it reads the nucleus and syllable marks from these named cells and
// leaves its result in start and end, which the rules it calls share.
#define NUC_AV_OWN_ROWS(X)                                                                                         \
  X(Value, nasalized, "phone.nasality=nasalized") X(Ptr, nuc_left, "nuc_start_ptr") X(Ptr, nuc_right, "nuc_end_ptr") \
  X(Ptr, syll_right, "cur_syll_right") X(Short, start, "nuc_av_first") X(Short, end, "nuc_av_second")            \
  X(Short, fnp, "fnp_target") X(Short, fnz, "fnz_target") X(Rule, vowel_av, "get_vow_AV")                         \
  X(Rule, fem_voice, "adjust_AV_for_fem_voice") X(Rule, phrase_final, "adjust_AV_IP_final")
#define NUC_AV_USES(X) AV_PHONE_ROWS(X) AV_LIT_ROWS(X) AV_J_ROWS(X) AV_NUCLEUS_STEP_ROWS(X) NUC_AV_OWN_ROWS(X)
RVM_USES(NucAVUses, NUC_AV_USES);

// Declared ahead because the nucleus body below runs it straight before its definition.
template <class U>
bool adjust_AV_IP_final_of(rvm::Rule& r, const U& u, rvm::PtrVar nucleus, rvm::PtrVar syll_end,
                           rvm::ShortVar av_start, rvm::ShortVar av_end);

// The order matters. The rise and the female voice change start before the phrase end derives end
// from it, so end follows them; the pull comes last and moves one of the two finished values
// without affecting the other.
template <class U>
bool canfren_nuc_AV_body(rvm::Rule& r, const U& u) {
  using S = NucleusAVSteps;
  const auto db = [&](S::Row row) { return u.steps[row].db; };
  // Zero means that no end is set yet. In a statement adjust_AV_IP_final_of fills in only a zero
  // end, so a value left over from the vowel before would otherwise be kept.
  u.end.set(r, int16_t{0});
  // Run straight, a step takes its arguments in cells of this frame and
  // hands back what it wrote when it holds, as its rule call would.
  const auto nucleus = [&] { return r.ptr_local(u.nuc_left.get(r)); };
  if constexpr (HoldsAVSteps<U>) {
    // The local cell begins with the current start, and start is written back only if the step
    // holds.
    const rvm::ShortVar value = r.short_local(u.start.get(r));
    if (get_vow_AV_of(r, u, nucleus(), value)) u.start.set(r, value.get(r));
  } else {
    r.call(u.vowel_av, u.nuc_left, u.start);
  }
  const uint32_t V = beside(r, u.nuc_left.get(r), u.phone, rvm::Dir::right);
  // Needs a nasalized vowel directly before lit_m, with both the fnz and fnp targets at or above
  // the floor; one target below it cancels the rise.
  if (r.token_is(V, u.nasalized) && r.token_named(after_token(r, V, u.phone), u.lit_m) && u.fnz.get(r) >= db(S::nasal_floor) &&
      u.fnp.get(r) >= db(S::nasal_floor))
    u.start.set(r, static_cast<int16_t>(u.start.get(r) + db(S::nasal_rise)));
  r.call(u.fem_voice);
  if constexpr (HoldsAVSteps<U>) {
    // The cells are read after the female voice rule has run, so any change it makes to them is
    // carried into the phrase end step.
    const rvm::ShortVar from = r.short_local(u.start.get(r)), to = r.short_local(u.end.get(r));
    if (adjust_AV_IP_final_of(r, u, nucleus(), r.ptr_local(u.syll_right.get(r)), from, to)) {
      u.start.set(r, from.get(r));
      u.end.set(r, to.get(r));
    }
  } else {
    r.call(u.phrase_final, u.nuc_left, u.syll_right, u.start, u.end);
  }
  // Half way toward a fixed level next to these neighbours.
  const auto pull = [&](const rvm::use::Short& cell, S::Row to) {
    // Whole-number halving that drops the fraction and works in both directions: with a level of
    // 50, a value of 61 becomes 55 (111 / 2) and a value of 40 becomes 45.
    cell.set(r, static_cast<int16_t>((db(to) + cell.get(r)) / 2));
  };
  const uint32_t P = beside(r, u.nuc_left.get(r), u.phone, rvm::Dir::left);
  // Measured from the nucleus's end mark, not from V, so a nucleus of more than one phone looks
  // past its last one.
  const uint32_t N = beside(r, u.nuc_right.get(r), u.phone, rvm::Dir::right);
  // At most one end is pulled. lit_a or j_nuc on either side goes before lit_f: with lit_f before
  // the nucleus and lit_a after it, end moves toward pull_a and start stays as it is.
  if (r.token_named(P, u.lit_a) || r.token_named(P, u.j_nuc))
    pull(u.start, S::pull_a);
  else if (r.token_named(N, u.lit_a) || r.token_named(N, u.j_nuc))
    pull(u.end, S::pull_a);
  else if (r.token_named(P, u.lit_f))
    pull(u.start, S::pull_f);
  else if (r.token_named(N, u.lit_f))
    pull(u.end, S::pull_f);
  return true;
}

#define IP_FINAL_OWN_ROWS(X)                                                                                       \
  X(Stream, word, "word") X(Stream, inton_phr, "inton_phr") X(Value, statement, "inton_phr.type=.")              \
  X(Ptr, chart_start, "chart_start") X(Ptr, chart_end, "chart_end") X(Streams, unit_t, "acoustic.v_unit_t")      \
  X(Text, eu, "acoustic.ph_canfren_ph_eu")
// The hook's view holds the steps' rows too (each group once), so that the
// vowel's level, its high-vowel step and the phrase end run in the hook's
// own call: three calls a vowel fewer.
#define NUC_HOOK_USES(X)                                                                                         \
  AV_PHONE_ROWS(X) AV_CLASS_ROWS(X) AV_HIGH_TEXT_ROWS(X) AV_MID_TEXT_ROWS(X) AV_LIT_ROWS(X) AV_J_ROWS(X)           \
  AV_VOWEL_STEP_ROWS(X) AV_NUCLEUS_STEP_ROWS(X) NUC_AV_OWN_ROWS(X) VOW_AV_OWN_ROWS(X) HIGH_VOWEL_OWN_ROWS(X)       \
  IP_FINAL_OWN_ROWS(X) X(Short, dialect, "dialect_id") X(Short, canadian, "dialect_canadian")
RVM_USES(NucHookUses, NUC_HOOK_USES);

// The Canadian values in this dialect, run in the dialect test's own call
// (it is made once per vowel; a call of its own would only add a frame).
static_assert(HoldsAVSteps<NucHookUses>);
bool get_stanfren_nuc_AV(rvm::Rule& r, const NucHookUses& u) {
  // In any other dialect nothing is touched, not even the reset of end, and the rule still holds.
  // The body's own result is not needed, since its values are in the shared cells.
  if (u.dialect.get(r) == u.canadian.get(r)) canfren_nuc_AV_body(r, u);
  return true;
}

#define IP_FINAL_USES(X) AV_PHONE_ROWS(X) AV_HIGH_TEXT_ROWS(X) AV_MID_TEXT_ROWS(X) AV_NUCLEUS_STEP_ROWS(X) IP_FINAL_OWN_ROWS(X)
RVM_USES(IPFinalUses, IP_FINAL_USES);

// adjust_AV_IP_final(nucleus, syll_end, AV_start, AV_end): the end falls
// below the start, further at a statement's end, and a high or mid vowel
// before a word's end falls more.
template <class U>
bool adjust_AV_IP_final_of(rvm::Rule& r, const U& u, rvm::PtrVar nucleus, rvm::PtrVar syll_end,
                           rvm::ShortVar av_start, rvm::ShortVar av_end) {
  using S = NucleusAVSteps;
  const auto db = [&](S::Row row) { return u.steps[row].db; };
  // Worked on as copies and written back together at the end, so every test below sees the values
  // as changed so far.
  int32_t start = av_start.get(r), end = av_end.get(r);
  const uint32_t at = syll_end.get(r);
  // Finds the intonation phrase that ends at the syllable's end. If that mark is not on the
  // inton_phr stream the result is 0 and the vowel is handled as one outside a statement's end.
  const uint32_t phrase = r.on_stream(at, u.inton_phr) ? r.next_token(at, u.inton_phr, rvm::Dir::left) : 0;
  if (phrase != 0 && r.token_is(phrase, u.statement)) {
    const uint32_t first = r.token_after(u.chart_start.get(r), u.word);
    // True when no word follows the chart's first one. A statement of a single word keeps its
    // start level and only falls from it.
    const bool one_word = first != 0 && r.only_marks_between(rvm::tok_right(first), u.chart_end.get(r), u.word);
    if (!one_word) start -= db(S::statement_drop);
    // Taken from start after the drop. If the drop were 2 and the fall 4, a start of 60 with no
    // end set would give 58 and 54 in a longer statement, and 60 and 56 in a one-word one. An end
    // that is already set is kept.
    if (end == 0) end = start - db(S::fall);
  } else {
    // Away from a statement's end, end is computed afresh whatever it held.
    end = start - db(S::fall);
  }
  const uint32_t V = beside(r, nucleus.get(r), u.phone, rvm::Dir::right);
  // The vowel itself must touch the unit_t boundary, so one with a consonant after it in the same
  // unit is left alone. An end already at 0 or below is not lowered further.
  if (end >= 1 && edge(r, V, u.phone, u.unit_t, rvm::Dir::right)) {
    // Only the vowels named in these two tests fall more; any other keeps the end computed above.
    if (r.token_named(V, u.i) || r.token_named(V, u.u_) || r.token_named(V, u.y))
      end -= db(S::high_fall);
    else if (r.token_named(V, u.e) || r.token_named(V, u.o) || r.token_named(V, u.eu) || r.token_named(V, u.o_nas))
      end -= db(S::mid_fall);
  }
  // Start is written back as well, because the statement drop may have changed it.
  av_start.set(r, static_cast<int16_t>(start));
  return av_end.set(r, static_cast<int16_t>(end));
}
bool adjust_AV_IP_final(rvm::Rule& r, const IPFinalUses& u, rvm::PtrVar nucleus, rvm::PtrVar syll_end,
                        rvm::ShortVar av_start, rvm::ShortVar av_end) {
  return adjust_AV_IP_final_of(r, u, nucleus, syll_end, av_start, av_end);
}

#define NASAL_TILT_COLUMNS(C) C(value, share)
// A single row, whose share is handed to adjust_param as the amount.
#define NASAL_TILT_ROWS(R) R(beside_sonorant, "beside_sonorant")
RVM_TABLE(NasalTilt, NASAL_TILT_COLUMNS, NASAL_TILT_ROWS);

#define NASAL_TILT_USES(X)                                                                                       \
  X(Stream, phone, "phone") X(Value, vow, "phone.class=vow") X(Value, son, "phone.sonority=son")               \
  X(Value, nasal, "phone.manner_of_artic=nas") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr")            \
  X(Real, start, "seg_start_time") X(Real, end, "seg_end_time") X(Short, tl, "tl_target")                      \
  X(Short, tl_voice, "breath_tl") X(Short, tl_done, "tl_target_set") X(Short, tl_track, "tl_track")            \
  X(Rule, adjust_param, "adjust_param") X(Rule, put_track, "addStreamArraySsVal")                               \
  X(Table<NasalTilt>, share, "canfren_nasal_tilt")
RVM_USES(NasalTiltUses, NASAL_TILT_USES);

// A nasal next to a sonorant consonant (or another nasal) is tilted more,
// over its whole span at once.
bool adjust_nasal_tilt(rvm::Rule& r, const NasalTiltUses& u) {
  // The same cell is set to 1 once this rule has placed a tilt, so running it again does not tilt
  // the segment twice.
  if (u.tl_done.get(r) == 1) return true;
  const auto sonorant_consonant = [&](uint32_t t) {
    // Vowels are ruled out first, since the sonority value alone might let them in. A nasal counts
    // by its manner even without the sonorant value.
    return t != 0 && !r.token_is(t, u.vow) && (r.token_is(t, u.son) || r.token_is(t, u.nasal));
  };
  // One such neighbour, on either side, is enough. The segment itself is not tested, so the rule
  // relies on being run for a nasal.
  if (!sonorant_consonant(beside(r, u.left.get(r), u.phone, rvm::Dir::left)) &&
      !sonorant_consonant(beside(r, u.right.get(r), u.phone, rvm::Dir::right)))
    return true;
  const rvm::ShortVar amount = r.short_local(u.share[NasalTilt::beside_sonorant].share);
  r.call(u.adjust_param, u.tl, amount, u.tl_voice);
  u.tl_done.set(r, int16_t{1});
  // Read only after adjust_param has been given the tl cell, so that the track receives the
  // adjusted target and not the earlier one.
  const rvm::ShortVar track = r.short_local(u.tl_track.get(r)), value = r.short_local(u.tl.get(r));
  const rvm::RealVar from = r.real_local(), to = r.real_local();
  // The segment's times are copied into local cells because the track rule takes its span as
  // arguments; the one value is set from the segment's start to its end.
  from.set(r, u.start.get(r)), to.set(r, u.end.get(r));
  r.call(u.put_track, track, value, from, to);
  return true;
}

}  // namespace

RVM_SHARED(get_vow_AV);
RVM_SHARED(high_vowel_av);
RVM_SHARED_LOCALS(get_stanfren_nuc_AV, 12);
// The same body as the hook runs, but bound to NucAVUses, which lacks the steps' rows: here the
// base level and the phrase end go through their rule calls. A change to the body affects both
// entries.
RVM_SHARED_AS(get_canfren_nuc_AV, canfren_nuc_AV_body<NucAVUses>);
RVM_SHARED(adjust_AV_IP_final);
RVM_SHARED(adjust_nasal_tilt);

}  // namespace frca61::r_and_sources
