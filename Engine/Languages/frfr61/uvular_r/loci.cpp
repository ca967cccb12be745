// The locus of the uvular r: F1 from the height of its neighbours, F2 and
// F3 from the phone on each side, F4 before a labial; after a voiceless
// or stop consonant of its syllable it has no formant targets of its own
// and fails; a short r, or one after a consonant, is levelled.
#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/frfr61/nasals_glides/nasals_glides.h"
#include "Engine/Languages/frfr61/uvular_r/uvular_r.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::uvular_r {
namespace {

using frfr61::nasals_glides::put;
using lang_common::acoustic::kNoTarget;
using lang_common::acoustic::Segment;
using rvm::is;

// F1 to F4 have a start and an end, F5 a start alone, which is why the levelling at the end of the
// rule leaves F5 out.
#define LOCI_COLUMNS(C)                                                                                         \
  C(value, f1_start) C(value, f1_end) C(value, f2_start) C(value, f2_end) C(value, f3_start) C(value, f3_end)   \
  C(value, f4_start) C(value, f4_end) C(value, f5_start)
// The rows are layers, not alternatives: one r takes the defaults and then up to several more rows
// on top. A cell left open keeps what an earlier layer gave.
#define LOCI_ROWS(R)                                                                                            \
  R(defaults, "defaults") R(low_before_nj, "low_before_nj") R(low_before_voiced_stop, "low_before_voiced_stop") \
  R(low_before_consonant, "low_before_consonant") R(open_before_consonant, "open_before_consonant")             \
  R(mid_before_consonant, "mid_before_consonant") R(high_before_consonant, "high_before_consonant")             \
  R(after_low, "after_low") R(after_open, "after_open") R(after_mid, "after_mid") R(after_high, "after_high")   \
  R(before_low, "before_low") R(before_open, "before_open") R(before_mid, "before_mid")                         \
  R(before_high, "before_high") R(after_y_H, "after_y_H") R(after_alveolar, "after_alveolar")                   \
  R(after_high_front, "after_high_front") R(after_front_unround, "after_front_unround")                         \
  R(after_front_round, "after_front_round") R(after_a, "after_a") R(after_l, "after_l")                         \
  R(before_l, "before_l") R(before_l_f3, "before_l_f3") R(before_labial, "before_labial") R(before_w, "before_w") \
  R(before_y_H, "before_y_H") R(before_i_j_after_front_unround, "before_i_j_after_front_unround")               \
  R(before_i_j, "before_i_j") R(before_high_front, "before_high_front") R(before_low_front, "before_low_front")  \
  R(before_front_unround, "before_front_unround") R(front_before_P9, "front_before_P9")                         \
  R(a_before_P9, "a_before_P9")
RVM_TABLE(UvularLoci, LOCI_COLUMNS, LOCI_ROWS);
#define MS_COLUMN(C) C(value, ms)
// The duration below which an r counts as short. The comparison is strict, so an r exactly as long
// as the limit is not short.
#define SHORT_ROW(R) R(short_r, "short")
RVM_TABLE(UvularLevelling, MS_COLUMN, SHORT_ROW);

// The start and end of each formant are separate variables shared with the rules that run
// afterwards, so what this rule leaves in them is its result.
#define UVU_USES(X)                                                                                             \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr")                               \
  X(Ptr, sentence_start, "sentence_start_ptr") X(Real, seg_dur, "seg_dur")                                    \
  X(Streams, syllable_edge, "speech.sync_stream_c") X(Value, vow, "phone.class=vow")                          \
  X(Value, con, "phone.class=con") X(Value, voic, "phone.voicing=voic") X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, nasalized, "phone.nasality=nasalized") X(Value, low, "phone.height=low") X(Value, mid, "phone.height=mid") \
  X(Value, high, "phone.height=high") X(Value, front, "phone.backness=front") X(Value, round, "phone.rounded=round") \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, bilab, "phone.place_of_artic=bilab")                    \
  X(Value, labiodent, "phone.place_of_artic=labiodent") X(Value, named_a, "phone.name=a")                    \
  X(Value, named_A, "phone.name=A") X(Value, named_E, "phone.name=E") X(Value, named_c, "phone.name=c")       \
  X(Value, named_a_nas, "phone.name=a~") X(Value, named_E_nas, "phone.name=E~") X(Value, named_oe_nas, "phone.name=oe~") \
  X(Value, named_nj, "phone.name=nj") X(Value, named_l, "phone.name=l") X(Value, named_y, "phone.name=y")     \
  X(Value, named_H, "phone.name=H") X(Value, named_w, "phone.name=w") X(Value, named_i, "phone.name=i")       \
  X(Value, named_j, "phone.name=j") X(Text, P9, "acoustic.P9") X(Short, f1s, "f1_start") X(Short, f1e, "f1_end") \
  X(Short, f2s, "f2_start") X(Short, f2e, "f2_end") X(Short, f3s, "f3_start") X(Short, f3e, "f3_end")       \
  X(Short, f4s, "f4_start") X(Short, f4e, "f4_end") X(Short, f5s, "f5_start") X(Rule, average, "average")     \
  X(Table<UvularLoci>, loci, "uvular_loci") X(Table<UvularLevelling>, levelling, "uvular_levelling")
RVM_USES(UvuUses, UVU_USES);

// Targets are built up in layers and a later layer overwrites an earlier one: the defaults, F1
// from the neighbours, then F2 and upwards from the phone before, then from the phone after, and
// last the levelling. Where both neighbours set the same target, the following phone therefore
// wins. The false return cuts this short after F1 and means that F1 to F3 were withdrawn.
bool stanfren_uvu_Fv(rvm::Rule& r, const UvuUses& u) {
  const Segment<UvuUses> n(r, u, Segment<UvuUses>::Unfenced{});
  using T = UvularLoci;
  // Every column goes through put, so a row can cover a single formant and leave the others as
  // they stand.
  const auto apply = [&](T::Row row) {
    const T::Values& v = u.loci[row];
    put(r, u.f1s, v.f1_start), put(r, u.f1e, v.f1_end), put(r, u.f2s, v.f2_start), put(r, u.f2e, v.f2_end);
    put(r, u.f3s, v.f3_start), put(r, u.f3e, v.f3_end), put(r, u.f4s, v.f4_start), put(r, u.f4e, v.f4_end);
    put(r, u.f5s, v.f5_start);
  };
  // The first row whose condition holds at the place applies.
  const auto first = [&](const rvm::Place& at, std::initializer_list<std::pair<rvm::Pred, T::Row>> rows) {
    // Stops at the first match, so the order of the list is part of the rule. An empty result,
    // false, is used by the last call only, to try the rows before P9.
    for (const auto& [when, row] : rows)
      if (n.holds(when, at)) {
        apply(row);
        return true;
      }
    return false;
  };
  const auto prev = n.prev(), next = n.next();
  // Only an r at the very start of the sentence keeps an F1 onset before a consonant and F3
  // targets before a labial.
  const bool begins_sentence = r.same(u.left, u.sentence_start);
  // These phones are picked by name, and the lists below try them before mid, so one of them that
  // is also mid gets the open row.
  const auto open = is(u.named_E) || is(u.named_c) || is(u.named_a_nas) || is(u.named_E_nas) || is(u.named_oe_nas);
  // Nasalized low vowels are kept out. An a~ thus misses the low rows and is caught by name in the
  // open set.
  const auto oral_low = is(u.low) && !is(u.nasalized);
  // Must come first, since it would wipe out the layers that follow.
  apply(T::defaults);
  // F1: before a consonant the right edge takes it from the vowel before;
  // elsewhere each edge from its own neighbour.
  if (n.holds(is(u.con) && !is(u.named_l), next)) {
    if (n.holds(oral_low, prev)) {
      // The nj test goes first, so an nj never reaches the voiced stop row.
      apply(n.holds(is(u.named_nj), next)                ? T::low_before_nj
            : n.holds(is(u.voic) && is(u.stop), next)    ? T::low_before_voiced_stop
                                                         : T::low_before_consonant);
    } else {
      first(prev, {{open, T::open_before_consonant}, {is(u.mid), T::mid_before_consonant},
                   {is(u.high), T::high_before_consonant}});
    }
    // Comes after the rows because it discards whatever onset they or the defaults set, leaving
    // only the F1 end.
    if (!begins_sentence) u.f1s.set(r, kNoTarget);
  } else {
    // An a before the r is kept out of after_low and is not in the open set either, so a low a
    // keeps the default values. An a after the r has no such exception and takes before_low.
    first(prev, {{oral_low && !is(u.named_a), T::after_low}, {open, T::after_open}, {is(u.mid), T::after_mid},
                 {is(u.high), T::after_high}});
    first(next, {{oral_low, T::before_low}, {open, T::before_open}, {is(u.mid), T::before_mid},
                 {is(u.high), T::before_high}});
  }
  // After a voiceless or stop consonant of its syllable the r has no
  // formants of its own.
  if (!n.edge_before(u.syllable_edge) && n.exists(prev) && n.holds(!is(u.voic) || is(u.stop), prev)) {
    // Withdraws F1 to F3 only. F4 and F5 keep what the rows so far gave them, and neither the
    // later rows nor the levelling run.
    for (const rvm::use::Short* f : {&u.f1s, &u.f1e, &u.f2s, &u.f2e, &u.f3s, &u.f3e}) f->set(r, kNoTarget);
    return false;
  }
  // y and H come ahead of the high front row, which would otherwise take them. The alveolar row
  // leaves out l, and the front unrounded row leaves out a, because each has its own row lower
  // down; A is left out as well but has none in this list.
  first(prev, {{is(u.named_y) || is(u.named_H), T::after_y_H},
               {is(u.alv) && !is(u.named_l), T::after_alveolar},
               {is(u.high) && is(u.front), T::after_high_front},
               {is(u.front) && !is(u.round) && !is(u.named_a) && !is(u.named_A), T::after_front_unround},
               {is(u.front) && is(u.round), T::after_front_round},
               {is(u.named_a), T::after_a},
               {is(u.named_l), T::after_l}});
  // A consonant other than l or a labial adds nothing, so the r keeps the targets it got from the
  // phone before it.
  if (n.holds(is(u.con), next)) {
    if (n.holds(is(u.named_l), next)) {
      apply(T::before_l);
      // Read after before_l has been applied, so a start set by that row counts too. With an F3
      // start of 0 or less the extra row is skipped.
      if (u.f3s.get(r) >= 1) apply(T::before_l_f3);
    } else if (n.holds(is(u.labiodent) || is(u.bilab), next)) {
      apply(T::before_labial);
      // The row for labials may touch F3, so the clearing has to follow it.
      if (!begins_sentence) u.f3s.set(r, kNoTarget), u.f3e.set(r, kNoTarget);
    }
  } else if (n.holds(is(u.named_i) || is(u.named_j), next)) {
    if (n.holds(is(u.front) && !is(u.round), prev)) {
      // Saved before the row is applied, as the row may overwrite it. If the start was 1500, the
      // row's value stays; if it was 0, the 0 is put back.
      const int16_t f2_start = u.f2s.get(r);
      apply(T::before_i_j_after_front_unround);
      if (f2_start < 1) u.f2s.set(r, f2_start);  // the row's onset only replaces a target
    } else {
      apply(T::before_i_j);
    }
  } else {
    // These two need a condition on both neighbours, which the list form of first cannot express,
    // so they are worked out separately.
    const bool front_before_pause = n.holds(is(u.front), prev) && n.holds(rvm::named(u.P9), next);
    const bool a_before_pause = n.holds(is(u.named_a), prev) && n.holds(rvm::named(u.P9), next);
    if (!first(next, {{is(u.named_w), T::before_w},
                      {is(u.named_y) || is(u.named_H), T::before_y_H},
                      {is(u.high) && is(u.front), T::before_high_front},
                      {is(u.low) && is(u.front), T::before_low_front},
                      {is(u.front) && !is(u.round), T::before_front_unround}})) {
      // Tried only when no row for the following phone matched. Front is asked before a, so an a
      // that is front takes the front row.
      if (front_before_pause)
        apply(T::front_before_P9);
      else if (a_before_pause)
        apply(T::a_before_P9);
    }
  }
  // A short r, or one after a consonant, is levelled like the lateral.
  if (u.seg_dur.get(r) < rvm::Real(u.levelling[UvularLevelling::short_r].ms) || n.holds(is(u.con), prev))
    for (auto [a, b] : {std::pair{&u.f1s, &u.f1e}, {&u.f2s, &u.f2e}, {&u.f3s, &u.f3e}, {&u.f4s, &u.f4e}})
      r.call(u.average, *a, *b);
  // True tells the caller that the targets stand. The averaging just above has to be the last
  // step, because it works on each pair's final start and end.
  return true;
}

}  // namespace

// Stands outside the unnamed namespace: the function is local to the file, and other rules reach
// it by this name, as stanfren_ph_r does through its loci entry.
RVM_SHARED(stanfren_uvu_Fv);

}  // namespace frfr61::uvular_r
