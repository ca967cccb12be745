// The German /r/: the target rule of the phone r, which writes an onset
// r's pulses of aspiration over its voicing at once and gives any other r
// voicing, frication and diplophonia targets; and the voicing callback
// that reshapes the voicing intervals of a consonantal r (and of the long
// oe before an r of its syllable) as the voicing kernel writes them. The
// r predicates that decide which r is consonantal are in formants.cpp,
// with the other context tests of the formant writer.
#include "Engine/Languages/dede61/acoustic/r.h"

#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/dede61_duration.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace dede61::acoustic {
namespace r_targets {
namespace {

using lang_common::acoustic::Segment;
using lang_common::speech::Around;
using lang_common::speech::kN;
using lang_common::speech::kP;
using rvm::Real;

// The cells are starts and ends of formant movements; F1 has a start only, so no row here speaks
// for its end.
#define R_TARGET_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
// The prefix tells which chain uses a row: initial_ rows belong to a syllable-initial r, other_
// rows to the rest. base is applied to both kinds first.
#define R_TARGET_ROWS(R)                                                                                        \
  R(base, "base") R(initial_after_labial, "initial_after_labial") R(initial_after_E, "initial_after_E")       \
  R(initial_after_U_O, "initial_after_U_O") R(initial_after_u_o, "initial_after_u_o")                          \
  R(initial_before_i_e, "initial_before_i_e") R(initial_before_I_E, "initial_before_I_E")                      \
  R(initial_before_u_o, "initial_before_u_o") R(initial_before_U_O_y, "initial_before_U_O_y")                  \
  R(other_before_i_e, "other_before_i_e") R(other_before_I_E, "other_before_I_E")                              \
  R(other_before_u_o, "other_before_u_o") R(other_before_u_o_after_labial, "other_before_u_o_after_labial")    \
  R(other_before_U_O, "other_before_U_O") R(other_before_U_O_after_labial, "other_before_U_O_after_labial")    \
  R(other_before_y, "other_before_y") R(other_before_y_after_labial, "other_before_y_after_labial")
RVM_TABLE(RTargets, R_TARGET_COLUMNS, R_TARGET_ROWS);
// A piece's edge lies at the segment's start plus a share of its duration plus a number of
// milliseconds. A to_share without a value means the piece runs to the segment's end.
#define R_PIECE_COLUMNS(C) \
  C(value, from_share) C(value, from_ms) C(value, to_share) C(value, to_ms) C(value, AV) C(value, AH)
// write_pieces steps through the row numbers from a first to a last row, so the long rows and the
// short rows must each stay together and in order of time.
#define R_PIECE_ROWS(R)                                                                                    \
  R(long_1, "long_1") R(long_2, "long_2") R(long_3, "long_3") R(long_4, "long_4") R(short_1, "short_1") \
  R(short_2, "short_2")
RVM_TABLE(RPieces, R_PIECE_COLUMNS, R_PIECE_ROWS);
#define R_SOURCE_COLUMNS(C) C(value, value)
#define R_SOURCE_ROWS(R)                                                                             \
  R(long_from_ms, "long_from_ms") R(tilt_share, "tilt_share") R(short_voiced_AV, "short_voiced_AV") \
  R(short_voiced_AH, "short_voiced_AH")
RVM_TABLE(RSource, R_SOURCE_COLUMNS, R_SOURCE_ROWS);
// Not every cell is read: AV comes from after_t or voiced, AF from after_b_d_v or fricated, A2F
// from fricated, and DI from the last three rows. A value put in another cell has no effect in
// ger_ph_r.
#define R_CODA_COLUMNS(C) C(value, AV) C(value, AF) C(value, A2F) C(value, DI)
#define R_CODA_ROWS(R)                                                                                   \
  R(after_t, "after_t") R(voiced, "voiced") R(after_b_d_v, "after_b_d_v") R(fricated, "fricated")       \
  R(after_b_d_v_f, "after_b_d_v_f") R(after_aspirated, "after_aspirated") R(otherwise, "otherwise")
RVM_TABLE(RCoda, R_CODA_COLUMNS, R_CODA_ROWS);

#define R_USES(X)                                        \
  X(Stream, phone, "phone")                              \
  X(Ptr, phone_start, "seg_start_ptr")                   \
  X(Ptr, phone_end, "seg_end_ptr")                       \
  X(Streams, syllable_edge, "consonant.syllable_edge")   \
  X(Streams, phrase_edge, "consonant.phrase_edge")       \
  X(Field, stress, "phone.stress")                       \
  X(Value, labial, "phone.place_of_artic=lab")           \
  X(Value, vow, "phone.class=vow")                       \
  X(Value, asp, "phone.transition=asp")                  \
  X(Text, E, "r.E")                                      \
  X(Text, long_E, "r.long_E")                            \
  X(Text, nasal_E, "r.nasal_E")                          \
  X(Text, U, "r.U")                                      \
  X(Text, O, "r.O")                                      \
  X(Text, nasal_o, "r.nasal_o")                          \
  X(Text, u_, "r.u")                                     \
  X(Text, o, "r.o")                                      \
  X(Text, i, "r.i")                                      \
  X(Text, e, "r.e")                                      \
  X(Text, I, "r.I")                                      \
  X(Text, y, "r.y")                                      \
  X(Text, Y, "r.Y")                                      \
  X(Text, j, "r.j")                                      \
  X(Text, t, "r.t")                                      \
  X(Text, b, "r.b")                                      \
  X(Text, d, "r.d")                                      \
  X(Text, v, "r.v")                                      \
  X(Text, f, "r.f")                                      \
  X(Short, F1_start, "F1_start")                         \
  X(Short, F2_start, "F2_start")                         \
  X(Short, F2_end, "F2_end")                             \
  X(Short, F3_start, "F3_start")                         \
  X(Short, F3_end, "F3_end")                             \
  X(Short, AV, "AV_val")                                 \
  X(Short, AH, "AH_val")                                 \
  X(Short, AF, "AF_val")                                 \
  X(Short, A2F, "fric_A2F")                              \
  X(Short, DI, "DI_val")                                 \
  X(Short, TL, "TL_val")                                 \
  X(Short, AV_set, "AV_set")                             \
  X(Short, AH_set, "AH_set")                             \
  X(Short, breathy_TL, "breathy_TL")                     \
  X(Short, AH_index, "AH_index")                         \
  X(Real, seg_start, "seg_start")                        \
  X(Real, seg_end, "seg_end")                            \
  X(Real, seg_dur, "seg_dur")                            \
  X(Rule, phrase_initial_vals, "set_phr_init_form_vals") \
  X(Rule, phrase_final_vals, "set_phr_fin_form_vals")    \
  X(Rule, doAV, "doAV")                                  \
  X(Rule, stream_val, "addStreamArraySsVal")             \
  X(Table<RTargets>, targets, "ger_r_targets")           \
  X(Table<RPieces>, pieces, "ger_r_pieces")              \
  X(Table<RSource>, source, "ger_r_source")              \
  X(Table<RCoda>, coda, "ger_r_coda")
RVM_USES(RUses, R_USES);

// The formant chains: a syllable-initial r moves its start by the phone
// before it and its end by the phone after it; any other r its start by
// the phone after it, further after a labial.
void formant_chains(const Around<RUses>& a, const Segment<RUses>& s, const RUses& u, bool initial) {
  const auto& t = u.targets;
  const bool after_labial = a.is(kP, u.labial);
  // The two chains below are independent, so an initial r can take one row from each: between a
  // labial and i it gets initial_after_labial and then initial_before_i_e. Within a chain the
  // first match wins, and with no match the base row stands.
  if (initial) {
    if (after_labial) s.apply(t[RTargets::initial_after_labial]);
    else if (a.named_any(kP, {&u.E, &u.long_E, &u.nasal_E})) s.apply(t[RTargets::initial_after_E]);
    else if (a.named_any(kP, {&u.U, &u.O, &u.nasal_o})) s.apply(t[RTargets::initial_after_U_O]);
    else if (a.named_any(kP, {&u.u_, &u.o})) s.apply(t[RTargets::initial_after_u_o]);
    // The long E groups with i and e when it follows the r, but with the short E when it precedes
    // it.
    if (a.named_any(kN, {&u.i, &u.e, &u.long_E})) s.apply(t[RTargets::initial_before_i_e]);
    else if (a.named_any(kN, {&u.I, &u.E, &u.nasal_E})) s.apply(t[RTargets::initial_before_I_E]);
    else if (a.named_any(kN, {&u.u_, &u.o})) s.apply(t[RTargets::initial_before_u_o]);
    else if (a.named_any(kN, {&u.U, &u.O, &u.y, &u.nasal_o})) s.apply(t[RTargets::initial_before_U_O_y]);
    return;
  }
  // The labial row is applied after the plain one and in addition to it, so the plain row must not
  // be dropped when a labial row is edited.
  const auto with_labial = [&](RTargets::Row row, RTargets::Row labial_row) {
    s.apply(t[row]);
    if (after_labial) s.apply(t[labial_row]);
  };
  if (a.named_any(kN, {&u.i, &u.e, &u.long_E})) s.apply(t[RTargets::other_before_i_e]);
  else if (a.named_any(kN, {&u.I, &u.E, &u.nasal_E})) s.apply(t[RTargets::other_before_I_E]);
  else if (a.named_any(kN, {&u.u_, &u.o}))
    with_labial(RTargets::other_before_u_o, RTargets::other_before_u_o_after_labial);
  else if (a.named_any(kN, {&u.U, &u.O, &u.nasal_o}))
    with_labial(RTargets::other_before_U_O, RTargets::other_before_U_O_after_labial);
  else if (a.named_any(kN, {&u.y, &u.Y}))
    with_labial(RTargets::other_before_y, RTargets::other_before_y_after_labial);
}

// The pieces of an onset r's source, each written at once: its voicing
// through doAV, its aspiration (less the tilt's share q) on the AH track.
// The results of the writes are not looked at: a refused value is counted
// by the writers themselves.
void write_pieces(rvm::Rule& r, const RUses& u, RPieces::Row first, RPieces::Row last, int16_t q) {
  // The called rules take variables rather than plain numbers, hence the locals that are refilled
  // for each piece.
  const Real s = u.seg_start.get(r), d = u.seg_dur.get(r);
  const rvm::IntVar av = r.int_local(), ah = r.int_local(), track = r.int_local();
  const rvm::RealVar from = r.real_local(), to = r.real_local();
  track.set(r, u.AH_index.get(r));
  // For a start of 100, a duration of 80, a share of one half and 5 ms, the edge is 100 + 40 + 5 =
  // 145.
  const auto at = [&](int16_t share, int16_t ms) { return s + d * Real::raw(share) + Real(ms); };
  for (int k = first; k <= last; ++k) {
    const RPieces::Values& p = u.pieces[static_cast<RPieces::Row>(k)];
    from.set(r, at(p.from_share, p.from_ms));
    // An open piece takes seg_end itself, not a computed sum. The voicing callback compares an
    // interval's end with seg_end exactly, and a rounded end would not match.
    to.set(r, p.to_share == rvm::kNoValue ? u.seg_end.get(r) : at(p.to_share, p.to_ms));
    av.set(r, p.AV);
    // The tilt's share lowers the aspiration alone; the voicing goes to doAV as the table has it.
    ah.set(r, p.AH - q);
    r.call(u.doAV, av, from, to, u.phone_start, u.phone_end);
    r.call(u.stream_val, track, ah, from, to);
  }
  // On this path AV_val and AH_val get no value from the rule, as the tracks are already written;
  // the flags are raised instead. do_release also reads AH_set when it chooses the closing
  // aspiration.
  u.AV_set.set(r, int16_t{1});
  u.AH_set.set(r, int16_t{1});
}

// Sets the formants first and the source second. An initial r either has its source written
// straight to the tracks or, in one short voiced case, left as AV and AH targets; any other r gets
// targets only.
bool ger_ph_r(rvm::Rule& r, const RUses& u) {
  const Around a{r, u};
  const Segment<RUses> s(r, u, Segment<RUses>::Unfenced{});
  const auto& src = u.source;
  // Made whole once, so every piece loses the same amount: a breathy_TL of 10 with a share of one
  // half gives 5.
  const int16_t q =
      static_cast<int16_t>((Real(u.breathy_TL.get(r)) * Real::raw(src[RSource::tilt_share].value)).to_int());
  s.apply(u.targets[RTargets::base]);
  const bool initial = a.before(u.syllable_edge);
  formant_chains(a, s, u, initial);
  // An r at both edges of a phrase gets the initial rule alone. Either rule runs after the chains,
  // so it finds their targets already set.
  if (a.before(u.phrase_edge)) r.call(u.phrase_initial_vals);
  else if (a.after(u.phrase_edge)) r.call(u.phrase_final_vals);
  if (initial) {
    const bool after_vowel = a.is(kP, u.vow);
    // The limit itself counts as long: an r lasting exactly long_from_ms gets the four long
    // pieces.
    if (u.seg_dur.get(r) >= Real(src[RSource::long_from_ms].value)) {
      write_pieces(r, u, RPieces::long_1, RPieces::long_4, q);
    } else if (after_vowel && (a.named(kN, u.j) || (a.named(kN, u.U) && a.stress(kN, 0)))) {
      // Reached by a short r after a vowel and before j or an unstressed U. One steady pair of
      // targets replaces the pieces, and nothing is written to the tracks here.
      u.AV.set(r, src[RSource::short_voiced_AV].value);
      u.AH.set(r, static_cast<int16_t>(src[RSource::short_voiced_AH].value - q));
    } else {
      write_pieces(r, u, RPieces::short_1, RPieces::short_2, q);
    }
  } else {
    // A non-initial r has frication in place of aspiration, so the tilt's share q comes off AF
    // here.
    const auto& c = u.coda;
    u.AV.set(r, c[a.named(kP, u.t) ? RCoda::after_t : RCoda::voiced].AV);
    const bool after_b_d_v = a.named_any(kP, {&u.b, &u.d, &u.v});
    u.AF.set(r, static_cast<int16_t>(c[after_b_d_v ? RCoda::after_b_d_v : RCoda::fricated].AF - q));
    u.A2F.set(r, c[RCoda::fricated].A2F);
    // f joins b, d and v for the diplophonia but not for the frication above. That group is tested
    // before the aspirated one, so a phone that is in both takes after_b_d_v_f.
    const RCoda::Row di = after_b_d_v || a.named(kP, u.f) ? RCoda::after_b_d_v_f
                          : a.is(kP, u.asp)               ? RCoda::after_aspirated
                                                          : RCoda::otherwise;
    u.DI.set(r, c[di].DI);
  }
  // Set for every r, including one whose pieces are already written, since write_pieces leaves the
  // tilt alone.
  u.TL.set(r, u.breathy_TL.get(r));
  return true;
}

// ---- The voicing callback. ----------------------------------------------------

constexpr int32_t kMs = 10000;  // one millisecond on a track's time words

// What the callback reads of the German chart and globals, by name, once.
struct Places {
  // The first line holds stream, field and value numbers of the chart, the second handles of
  // globals; a handle of -1 stands for a global that was not found.
  int phone, syllable, name, cls, con, oe, r, R;
  int32_t cur_phone, seg_start, seg_end;
};

// The lookups by name run on the first call and are kept for the life of the process. They depend
// on the manifest alone, so one copy serves all instances.
const Places& places() {
  static const Places p = [] {
    const rvm::Manifest& m = dede61::manifest();
    const auto named = [&](const char* x) { return rvm::value_number(m, "phone", "name", x); };
    const auto global = [&](const char* x) { return rvm::global_handle(m, x); };
    return Places{rvm::stream_number(m, "phone"), rvm::stream_number(m, "syllable"),
                  rvm::field_number(m, "phone", "name"), rvm::field_number(m, "phone", "class"),
                  rvm::value_number(m, "phone", "class", "con"), named("oe"), named("r"), named("R"),
                  global("cur_phone"), global("seg_start"), global("seg_end")};
  }();
  return p;
}

// Gives -1 for phone 0, so callers can pass the result of a neighbour search without testing it
// first.
int32_t field(uint32_t phone, int f) { return phone == 0 ? -1 : rvm::kernel_field(places().phone, phone, f); }

// The voicing values the callback writes: the point before an r of the
// oe's syllable is this much lower when it is at least the floor; the
// voiced stretch of an onset r; the pieces of a split r: where the split
// lies (tenths of the r), the shortest r split; the second piece's value
// as the onset r rule gives it (27) after doAV's gain, which is dropped.
constexpr int32_t kOeDrop = 2, kOeFloor = 3, kVoiced = 41, kSplitTenths = 7, kShortestSplit = 6 * kMs;
// Compared exactly with the value the callback receives. If the piece's voicing in the table or
// the gain changes, this must change too, or the second piece is no longer recognised and gets
// written over the voiced stretch.
constexpr int32_t kSecondPiece = 28;

// Tries the oe case first, then the onset r. A result of 1 can also mean that the interval is
// dropped with nothing written for it. All times are words of 10000 to the millisecond.
int32_t consonant_r_voicing(void* in, int32_t track, int32_t v, int32_t a, int32_t b) {
  const Places& p = places();
  // Without these globals the phone and its limits are unknown, so each interval is left to the
  // kernel.
  if (p.cur_phone == -1 || p.seg_start == -1 || p.seg_end == -1) return 0;
  const uint32_t cur = dede61::phone_at(in, pvv::load<uint32_t>(rvm::global_value(in, p.cur_phone)));
  const int32_t s = rvm::get_int(in, p.seg_start), e = rvm::get_int(in, p.seg_end);
  // The long oe before an r (or consonantal R) of its own syllable.
  if (v >= kOeFloor && a == b && a >= e && field(cur, p.name) == p.oe) {
    // Only a single point at or after the oe's end gets here; intervals with a length pass on to
    // the tests below.
    const uint32_t next = dede61::next_phone(in, cur);
    // A syllable boundary at the position just left of the next phone means that the r opens a new
    // syllable, and the oe's point then stays as it is.
    const bool own_syllable = next != 0 && !rvm::in_stream(in, rvm::tok_left(next), p.syllable);
    const int32_t n = field(next, p.name);
    // r counts whatever its class, R only as a consonant.
    if (own_syllable && (n == p.r || (n == p.R && field(next, p.cls) == p.con))) {
      // The floor of 3 and the drop of 2 keep the new value at 1 or more, so the point does not
      // become voiceless.
      kavro61_submit_interval(in, track, v - kOeDrop, a, a);
      return 1;
    }
  }
  // Asked after the oe case, which therefore does not depend on it. Source 1 splits the r, source
  // 3 voices it throughout, and any other value leaves the interval alone, as does an empty
  // segment.
  const int32_t source = kavro_dede61_old_r_source(in);
  if ((source != 1 && source != 3) || s >= e) return 0;
  if (source == 1) {
    const int32_t k = s + kSplitTenths * (e - s) / 10;
    // The second test is the stricter one near the limit. An r of 6 ms passes the first, but its
    // split at 4.2 ms plus 2 ms is past the end; one of 7 ms has 6.9 and is split. An r refused
    // here also keeps its second piece, as the drop at the end is not reached.
    if (e - s < kShortestSplit || k + 2 * kMs >= e) return 0;
    if (a == s && v == 0 && b < e) {
      // For an r from 0 to 100 ms the split is at 70: voiceless from 0 to 71, voiced at 41 from 72
      // to 100. The stretches are kept 1 ms apart.
      kavro61_submit_interval(in, track, 0, a, k + kMs);
      kavro61_submit_interval(in, track, kVoiced, k + 2 * kMs, e);
      return 1;
    }
  } else if (a == s && v == 0 && b < e) {
    // The opening voiceless piece is the trigger here too, but the voiced stretch takes its place
    // from the very start of the r.
    kavro61_submit_interval(in, track, kVoiced, a, e);
    return 1;
  }
  // The voiced stretch submitted for the first piece already reaches the segment's end, so the
  // later piece that ends there is swallowed: 1 is returned and nothing written. This relies on
  // write_pieces sending the pieces in order of time.
  return a > s && v == kSecondPiece && b == e ? 1 : 0;
}

}  // namespace
}  // namespace r_targets

using r_targets::ger_ph_r;
RVM_SHARED(ger_ph_r);

// The rule form of the callback: success means the interval has been dealt with, failure that the
// caller should write it. Arguments that cannot be read also end in failure.
int32_t consonant_r_voicing_rule(void* in, uint32_t, uint32_t track, uint32_t value, uint32_t start, uint32_t end) {
  rvm::KernelFrame frame(in);
  int32_t t = 0, v = 0, a = 0, b = 0;
  // Start and end are fetched as reals into integer words, the same scale on which the callback
  // compares them with the segment's limits.
  if (!frame.ok() || !rvm::arg_int(in, track, &t) || !rvm::arg_int(in, value, &v) || !rvm::arg_real(in, start, &a) ||
      !rvm::arg_real(in, end, &b))
    return pvv::kRuleFailed;
  return r_targets::consonant_r_voicing(in, t, v, a, b) == 1 ? pvv::kRuleSucceeded : pvv::kRuleFailed;
}

}  // namespace dede61::acoustic

// The plain C entry passes its arguments straight through, so both entries share one decision and
// differ only in how they are called.
extern "C" int32_t kavro_dede61_consonant_r_voicing(void* in, int32_t track, int32_t v, int32_t a, int32_t b) {
  return dede61::acoustic::r_targets::consonant_r_voicing(in, track, v, a, b);
}
