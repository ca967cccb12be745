// What the German stop target rules share: the context of the stop between
// seg_start_ptr and seg_end_ptr (the consonant context of the speech stage,
// read at the acoustic segment's edges), the phone after
// next_phone_end_ptr, and the steps that put a row of a value table on the
// segment's targets: the loci on both edges, an onset row on the starts,
// an offset row on the ends, a burst row and a release row. A cell "-" of
// a row leaves its target as it was, so a row sets only what its case
// names; a row with no numbers still ends its chain.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace dede61::acoustic::stop_steps {

using lang_common::speech::after_next;
using lang_common::speech::Around;
using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;
using lang_common::speech::kP1;
using rvm::otherwise;
using rvm::when;

// What every stop rule reads and writes: the phone stream at the segment's
// edges, the boundary lists, the features its chains test and the targets
// of the segment.
#define GER_STOP_TARGET_USES(X)                         \
  X(Stream, phone, "phone")                             \
  X(Ptr, phone_start, "seg_start_ptr")                  \
  X(Ptr, phone_end, "seg_end_ptr")                      \
  X(Streams, syllable_edge, "consonant.syllable_edge")  \
  X(Streams, word_edge, "consonant.word_edge")          \
  X(Value, vow, "phone.class=vow")                      \
  X(Value, nas, "phone.manner_of_artic=nas")            \
  X(Value, front, "phone.backness=front")               \
  X(Value, cent, "phone.backness=cent")                 \
  X(Value, pal, "phone.place_of_artic=pal")             \
  X(Short, F1_start, "F1_start")                        \
  X(Short, F2_start, "F2_start")                        \
  X(Short, F3_start, "F3_start")                        \
  X(Short, F1_end, "F1_end")                            \
  X(Short, F2_end, "F2_end")                            \
  X(Short, F3_end, "F3_end")                            \
  X(Short, burst_AF, "burst_AF")                        \
  X(Short, release_AH, "release_AH")

// The columns of the stops' value tables: the loci (Hz) of both edges with
// F4 and F5 at the start, the formants (Hz) an onset or offset row moves,
// the burst's amplitudes (dB) and the release's (dB).
#define GER_STOP_LOCI_COLUMNS(C) C(value, F1) C(value, F2) C(value, F3) C(value, F4) C(value, F5)
#define GER_STOP_FORMANT_COLUMNS(C) C(value, F1) C(value, F2) C(value, F3)

// A row's cell on a target; "-" leaves the target alone.
inline void put_cell(rvm::Rule& r, const rvm::use::Short& target, int16_t cell) {
  if (cell != rvm::kNoValue) target.set(r, cell);
}

// The loci: F1-F3 on both edges, F4 and F5 at the start.
template <class U, class Row>
void loci(rvm::Rule& r, const U& u, const Row& row) {
  put_cell(r, u.F1_start, row.F1), put_cell(r, u.F1_end, row.F1);
  put_cell(r, u.F2_start, row.F2), put_cell(r, u.F2_end, row.F2);
  put_cell(r, u.F3_start, row.F3), put_cell(r, u.F3_end, row.F3);
  if constexpr (requires { row.F4; }) put_cell(r, u.F4_start, row.F4);
  if constexpr (requires { row.F5; }) put_cell(r, u.F5_start, row.F5);
}
// An onset row on the segment's starts.
template <class U, class Row>
void starts(rvm::Rule& r, const U& u, const Row& row) {
  put_cell(r, u.F1_start, row.F1), put_cell(r, u.F2_start, row.F2), put_cell(r, u.F3_start, row.F3);
}
// An offset row on the segment's ends (F5 too, where its table has it).
template <class U, class Row>
void ends(rvm::Rule& r, const U& u, const Row& row) {
  put_cell(r, u.F1_end, row.F1), put_cell(r, u.F2_end, row.F2), put_cell(r, u.F3_end, row.F3);
  if constexpr (requires { row.F5; }) put_cell(r, u.F5_end, row.F5);
}
// A burst row, by the columns its table has.
template <class U, class Row>
void burst(rvm::Rule& r, const U& u, const Row& row) {
  if constexpr (requires { row.AF; }) put_cell(r, u.burst_AF, row.AF);
  if constexpr (requires { row.A2F; }) put_cell(r, u.burst_A2F, row.A2F);
  if constexpr (requires { row.A3F; }) put_cell(r, u.burst_A3F, row.A3F);
  if constexpr (requires { row.A4F; }) put_cell(r, u.burst_A4F, row.A4F);
  if constexpr (requires { row.A5F; }) put_cell(r, u.burst_A5F, row.A5F);
  if constexpr (requires { row.AB; }) put_cell(r, u.burst_AB, row.AB);
}
// A release row, by the columns its table has.
template <class U, class Row>
void release(rvm::Rule& r, const U& u, const Row& row) {
  put_cell(r, u.release_AH, row.AH);
  if constexpr (requires { row.AF; }) put_cell(r, u.release_AF, row.AF);
}

// A chain: the row of the first case that holds, or none (nullptr), the
// cases in the order of their list.
template <class Row, std::size_t N>
const Row* first(rvm::Rule& r, const rvm::Row<Row> (&cases)[N]) {
  static const rvm::Place nowhere = [] { return true; };
  const rvm::Row<Row>* hit = rvm::first_row(r, cases, nowhere);
  return hit == nullptr ? nullptr : &hit->value;
}

// The scan at the phone after next_phone_end_ptr (normally the second
// phone after the stop); false when there is none.
template <class U>
bool after_next_end(rvm::Rule& r, const U& u) {
  return u.next_end.get(r) != 0 && r.scan(u.next_end, u.phone, rvm::rightwards, rvm::unfenced) &&
         r.token_next(u.phone);
}

}  // namespace dede61::acoustic::stop_steps
