// The two voicing amplitudes of a vowel nucleus, which the sonorant source
// puts at its onset and its end: the first by the vowel (close vowels
// loudest, the reducible vowel quietest where its neighbours let it all
// but vanish), raised before the nasal glide when the segment is nasal,
// lowered for a female voice; the second falls from it, except that an a
// rises into a front vowel outside a statement.
#include <cstdint>

#include "Engine/Languages/frfr61/sources/sources.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::sources {
namespace {

// The string is the name under which get_stanfren_nuc_AV is shared at the end, so the two must
// change together. Control goes from the hook to that rule, and from there to the shared body.
#define NUC_HOOK_USES(X) X(Short, language, "lang_id") X(Short, french, "lang_french") X(Rule, french_rule, "get_stanfren_nuc_AV")
RVM_USES(NucHookUses, NUC_HOOK_USES);

// The module hook: French only.
bool get_nuc_AV(rvm::Rule& r, const NucHookUses& u) {
  // For another language nothing is called, so nuc_av_first and nuc_av_second keep what they held,
  // and the hook still returns true.
  if (u.language.get(r) == u.french.get(r)) r.call(u.french_rule);
  return true;
}

#define NUC_AV_COLUMNS(C) C(value, AV)
// The row names become the constants that schwa_row and the body choose from. Their sequence here
// gives no precedence: the order of the tests in those two functions decides which row wins. A new
// case needs both a row here and a branch that returns or assigns it.
#define NUC_AV_ROWS(R)                                                                                          \
  R(schwa_nondel, "schwa_nondel") R(schwa_final_after_W3, "schwa_final_after_W3")                               \
  R(schwa_final_after_voiceless_P30, "schwa_final_after_voiceless_P30")                                         \
  R(schwa_final_after_P33, "schwa_final_after_P33") R(schwa_final, "schwa_final")                               \
  R(schwa_in_cluster, "schwa_in_cluster") R(schwa, "schwa") R(a_nasal, "a_nasal") R(a, "a") R(E, "E")           \
  R(o_nasal, "o_nasal") R(E_nasal, "E_nasal") R(u, "u") R(y, "y") R(i_after_open, "i_after_open") R(i, "i")     \
  R(e_after_open, "e_after_open") R(e, "e") R(W4, "W4") R(high, "high") R(mid, "mid") R(other, "other")
RVM_TABLE(NucleusAV, NUC_AV_COLUMNS, NUC_AV_ROWS);
#define NUC_AV_STEP_COLUMNS(C) C(value, dB)
// The sign of a step lies in the code, not in the table: the two falls are subtracted, the two
// rises added. nasal_floor is added to nothing; it is a threshold that the nasal pole and zero
// targets are compared with.
#define NUC_AV_STEP_ROWS(R) \
  R(nasal_raise, "nasal_raise") R(nasal_floor, "nasal_floor") R(statement_fall, "statement_fall") \
  R(front_rise, "front_rise") R(fall, "fall")
RVM_TABLE(NucleusAVSteps, NUC_AV_STEP_COLUMNS, NUC_AV_STEP_ROWS);

// Phones are tested in two ways: a Value entry by feature or name through token_is, a Text entry
// through token_named, or through r.text after a scan (W3 and W4). The pointers and the fnp and
// fnz targets are read and not written here, so they must be set before the rule runs. The results
// go to nuc_av_first and nuc_av_second.
#define NUC_AV_USES(X)                                                                                             \
  X(Stream, phone, "phone")                                                                                        \
  X(Stream, word, "word")                                                                                          \
  X(Stream, inton_phr, "inton_phr")                                                                                \
  X(Value, con, "phone.class=con")                                                                                 \
  X(Value, vow, "phone.class=vow")                                                                                 \
  X(Value, front, "phone.backness=front")                                                                          \
  X(Value, nasalized, "phone.nasality=nasalized")                                                                  \
  X(Value, voiced, "phone.voicing=voic")                                                                           \
  X(Value, nondel, "phone.special=nondel")                                                                         \
  X(Value, high, "phone.height=high")                                                                              \
  X(Value, mid, "phone.height=mid")                                                                                \
  X(Value, named_a_nasal, "phone.name=a~")                                                                         \
  X(Value, named_a, "phone.name=a")                                                                                \
  X(Value, named_oe, "phone.name=oe")                                                                              \
  X(Value, named_r, "phone.name=r")                                                                                \
  X(Value, named_l, "phone.name=l")                                                                                \
  X(Value, statement, "inton_phr.type=.")                                                                          \
  X(Field, stress, "phone.stress")                                                                                 \
  X(Text, x, "acoustic.ph_fren_ph_x")                                                                              \
  X(Text, E, "acoustic.ph_stanfren_ph_E")                                                                          \
  X(Text, o_nas, "acoustic.ph_stanfren_ph_o_nas")                                                                  \
  X(Text, E_nas, "acoustic.ph_stanfren_ph_E_nas")                                                                  \
  X(Text, u_, "acoustic.ph_fren_ph_u")                                                                             \
  X(Text, y, "acoustic.ph_fren_ph_y")                                                                              \
  X(Text, i, "acoustic.ph_stanfren_ph_i")                                                                          \
  X(Text, a, "acoustic.ph_stanfren_ph_a")                                                                          \
  X(Text, a_nas, "acoustic.ph_stanfren_ph_a_nas")                                                                  \
  X(Text, j_nuc, "acoustic.ph_fren_ph_j_nuc")                                                                      \
  X(Text, e, "acoustic.ph_stanfren_ph_e")                                                                          \
  X(Text, P30, "acoustic.P30")                                                                                     \
  X(Text, P31, "acoustic.P31")                                                                                     \
  X(Text, P32, "acoustic.P32")                                                                                     \
  X(Text, P33, "acoustic.P33")                                                                                     \
  X(Text, P38, "acoustic.P38")                                                                                     \
  X(Text, W3, "acoustic.W3")                                                                                       \
  X(Text, W4, "acoustic.W4")                                                                                       \
  X(Ptr, nuc_start, "nuc_start_ptr")                                                                               \
  X(Ptr, seg, "seg_ptr")                                                                                           \
  X(Ptr, seg_end, "seg_end_ptr")                                                                                   \
  X(Ptr, syll, "cur_syll_ptr")                                                                                     \
  X(Short, first, "nuc_av_first")                                                                                  \
  X(Short, second, "nuc_av_second")                                                                                \
  X(Short, fnp, "fnp_target")                                                                                      \
  X(Short, fnz, "fnz_target")                                                                                      \
  X(Rule, fem_voice, "adjust_AV_for_fem_voice")                                                                    \
  X(Table<NucleusAV>, levels, "fren_nucleus_av")                                                                   \
  X(Table<NucleusAVSteps>, steps, "fren_nucleus_av_steps")
RVM_USES(NucAVUses, NUC_AV_USES);

// The phone of the stream next to a mark (0 when there is none).
uint32_t after(rvm::Rule& r, uint32_t mark, int32_t stream) {
  // The mark may belong to another stream, so it is first brought to a position of the wanted
  // stream. A zero mark, or no such position, gives 0, which callers pass on as "no phone".
  const uint32_t at = mark == 0 ? 0 : r.context(mark, stream);
  return at == 0 ? 0 : r.next_token(at, stream);
}
// The mirror of after: the same move onto the stream, then the token on the left of that position
// instead of the right.
uint32_t before(rvm::Rule& r, uint32_t mark, int32_t stream) {
  const uint32_t at = mark == 0 ? 0 : r.context(mark, stream);
  return at == 0 ? 0 : r.token_before(at, stream);
}
// The token of the stream over a mark: the one that ends there, else the
// one that spans it.
uint32_t over(rvm::Rule& r, uint32_t mark, int32_t stream) {
  if (mark == 0) return 0;
  // On a boundary between two tokens this picks the left one, the token that ends at the mark, and
  // not the one that starts there.
  if (r.on_stream(mark, stream)) return r.next_token(mark, stream, rvm::leftwards);
  // Inside a token, stepping left reaches the position where that token starts, and the token to
  // the right of it is the one that spans the mark.
  return after(r, r.context(mark, stream, rvm::leftwards), stream);
}

// The reducible vowel's level by its neighbours: before the pause it all
// but vanishes after a cluster, and before a word-final unstressed oe
// between consonants.
template <class U>
NucleusAV::Row schwa_row(rvm::Rule& r, const U& u, uint32_t V, uint32_t P, uint32_t P2, uint32_t N,
                         uint32_t N2) {
  using A = NucleusAV;
  // Tested first, so a vowel marked nondel keeps its own level even before the pause or in a
  // cluster.
  if (r.token_is(V, u.nondel)) return A::schwa_nondel;
  if (r.token_named(N, u.P31)) {
    // The three special final cases go from first to last: the W3 text read leftwards from the
    // segment's start wins over P30 after a voiceless phone, and that over P33. What matches none
    // of them is plain schwa_final.
    if (r.scan(u.seg, u.phone, rvm::leftwards) && r.text(u.W3)) return A::schwa_final_after_W3;
    // P2 is checked for 0 because the voicing test is negated: without the check, a missing phone
    // could pass for a voiceless one.
    if (r.token_named(P, u.P30) && P2 != 0 && !r.token_is(P2, u.voiced)) return A::schwa_final_after_voiceless_P30;
    if (r.token_named(P, u.P33)) return A::schwa_final_after_P33;
    return A::schwa_final;
  }
  // Word-final means that the right edge of N2 is also a position of the word stream.
  const bool word_final_oe = N2 != 0 && r.token_is(N2, u.named_oe) && r.field(N2, u.stress) == 0 &&
                             rvm::in_stream(r.instance(), rvm::tok_right(N2), u.word);
  // The pattern is consonant, consonant, this vowel, consonant, unstressed oe, word end. The
  // consonant right before the vowel must not be r or l: with either of them there, the row is the
  // plain schwa.
  if (r.token_is(P, u.con) && !r.token_is(P, u.named_r) && !r.token_is(P, u.named_l) && r.token_is(P2, u.con) &&
      r.token_is(N, u.con) && word_final_oe)
    return A::schwa_in_cluster;
  return A::schwa;
}

// A template because two sets of bindings run it: NucAVUses directly, and NucDialectUses from the
// dialect test. Both must offer the field names used below.
template <class U>
bool parfren_nuc_AV_body(rvm::Rule& r, const U& u) {
  using A = NucleusAV;
  using S = NucleusAVSteps;
  // Cleared before anything else, so that the female voice rule called below finds 0 here and not
  // a value left by an earlier vowel. The real value is written last.
  u.second.set(r, int16_t{0});
  // V is read from the nucleus start, but P and N from the segment's two edges. They are therefore
  // the phones outside the segment, even when the segment holds more than the vowel.
  const uint32_t V = after(r, u.nuc_start.get(r), u.phone);
  const uint32_t P = before(r, u.seg.get(r), u.phone);
  const uint32_t P2 = P == 0 ? 0 : r.token_before(rvm::tok_left(P), u.phone);
  const uint32_t N = after(r, u.seg_end.get(r), u.phone);
  const uint32_t N2 = N == 0 ? 0 : r.next_token(rvm::tok_right(N), u.phone);
  // P32 counts as open for e but not for i: after P32, e takes e_after_open while i takes the
  // plain i row.
  const auto P_is_open = [&](bool or_P32) {
    return r.token_named(P, u.a) || r.token_named(P, u.a_nas) || r.token_named(P, u.E_nas) ||
           r.token_named(P, u.P30) || r.token_named(P, u.j_nuc) || (or_P32 && r.token_named(P, u.P32));
  };
  // The first match wins, so the named vowels must stand before the height classes: u, y or i
  // would otherwise be caught by high where they carry that feature. A vowel that nothing matches
  // stays on other.
  A::Row row = A::other;
  if (r.token_named(V, u.x))
    row = schwa_row(r, u, V, P, P2, N, N2);
  else if (r.token_is(V, u.named_a_nasal))
    row = A::a_nasal;
  else if (r.token_is(V, u.named_a))
    row = A::a;
  else if (r.token_named(V, u.E))
    row = A::E;
  else if (r.token_named(V, u.o_nas))
    row = A::o_nasal;
  else if (r.token_named(V, u.E_nas))
    row = A::E_nasal;
  else if (r.token_named(V, u.u_))
    row = A::u;
  else if (r.token_named(V, u.y))
    row = A::y;
  else if (r.token_named(V, u.i))
    row = P_is_open(false) ? A::i_after_open : A::i;
  else if (r.token_named(V, u.e))
    row = P_is_open(true) ? A::e_after_open : A::e;
  else if (r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.text(u.W4))
    row = A::W4;
  else if (r.token_is(V, u.high))
    row = A::high;
  else if (r.token_is(V, u.mid))
    row = A::mid;
  int16_t first = u.levels[row].AV;
  // The nasal glide after a nasal vowel whose nasal pole and zero are both
  // raised above the floor.
  const int16_t floor = u.steps[S::nasal_floor].dB;
  // Both targets must lie strictly above the floor: with a floor of 250, say, targets of 251 and
  // 250 give no raise. The glide is looked for right after V, not after the segment as N is.
  if (r.token_is(V, u.nasalized) && r.token_named(after(r, rvm::tok_right(V), u.phone), u.P38) &&
      u.fnz.get(r) > floor && u.fnp.get(r) > floor)
    first = static_cast<int16_t>(first + u.steps[S::nasal_raise].dB);
  // The shared cell is how the level passes through the female voice rule: written, adjusted by
  // the call, then read back. The second amplitude is worked out from the value read back, so the
  // adjustment carries into both.
  u.first.set(r, first);
  r.call(u.fem_voice);
  first = u.first.get(r);
  const uint32_t phrase = over(r, u.syll.get(r), u.inton_phr);
  // The front vowel may follow directly, or after one j_nuc glide, in which case N2 is the vowel
  // tested.
  const bool front_next = (r.token_is(N, u.vow) && r.token_is(N, u.front)) ||
                          (r.token_named(N, u.j_nuc) && r.token_is(N2, u.vow) && r.token_is(N2, u.front));
  int16_t second;
  // The statement test comes first, so an a before a front vowel still falls in a statement. If
  // first were 60, with a statement_fall of 6 and a front_rise of 2, second would be 54 in a
  // statement and 62 outside one.
  if (r.token_is(phrase, u.statement))
    second = static_cast<int16_t>(first - u.steps[S::statement_fall].dB);
  else if (r.token_is(V, u.named_a) && front_next)
    second = static_cast<int16_t>(first + u.steps[S::front_rise].dB);
  else
    second = static_cast<int16_t>(first - u.steps[S::fall].dB);
  return u.second.set(r, second);
}

// Extends the body's own list with the two dialect cells, so one set of bindings serves both the
// test and the body run inside it.
#define NUC_DIALECT_USES(X) \
  NUC_AV_USES(X) X(Short, dialect, "dialect_id") X(Short, standard, "dialect_standard")
RVM_USES(NucDialectUses, NUC_DIALECT_USES);

// The French of France's values, run in the dialect test's own call (it
// is made once per vowel; a call of its own would only add a frame).
bool get_stanfren_nuc_AV(rvm::Rule& r, const NucDialectUses& u) {
  // Another dialect leaves both amplitude cells untouched. The body's result is dropped, and the
  // rule returns true either way.
  if (u.dialect.get(r) == u.standard.get(r)) parfren_nuc_AV_body(r, u);
  return true;
}

}  // namespace

RVM_SHARED(get_nuc_AV);
RVM_SHARED(get_stanfren_nuc_AV);
// Shares the body under its own rule name without the dialect test, for a caller that wants these
// values unconditionally.
RVM_SHARED_AS(get_parfren_nuc_AV, parfren_nuc_AV_body<NucAVUses>);

}  // namespace frfr61::sources
