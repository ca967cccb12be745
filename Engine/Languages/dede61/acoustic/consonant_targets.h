// What the German consonant target rules share: the segment between
// seg_start_ptr and seg_end_ptr read through the consonant context of the
// speech stage (the phones before and after it, the boundaries at its
// edges), its formant targets changed by the rows of a value table, and
// the phrase-edge rules a consonant calls. A rule's view lists
// GER_CON_TARGET_USES and its own names on top; its target tables take the
// columns GER_CON_TARGET_COLUMNS (and B1-B3, pole, zero where it sets
// them).
#pragma once

#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

#define GER_CON_TARGET_COLUMNS(C)                                                                   \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) \
  C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, F5_end)

#define GER_CON_TARGET_USES(X)                                \
  X(Stream, phone, "phone")                                   \
  X(Field, stress, "phone.stress")                            \
  X(Ptr, phone_start, "seg_start_ptr")                        \
  X(Ptr, phone_end, "seg_end_ptr")                            \
  X(Streams, word_edge, "consonant.word_edge")                \
  X(Streams, syllable_edge, "consonant.syllable_edge")        \
  X(Streams, phrase_edge, "consonant.phrase_edge")            \
  X(Short, F1_start, "F1_start")                              \
  X(Short, F1_end, "F1_end")                                  \
  X(Short, F2_start, "F2_start")                              \
  X(Short, F2_end, "F2_end")                                  \
  X(Short, F3_start, "F3_start")                              \
  X(Short, F3_end, "F3_end")                                  \
  X(Short, F4_start, "F4_start")                              \
  X(Short, F4_end, "F4_end")                                  \
  X(Short, F5_start, "F5_start")                              \
  X(Short, F5_end, "F5_end")                                  \
  X(Rule, phrase_initial, "set_phr_init_form_vals")           \
  X(Rule, phrase_final, "set_phr_fin_form_vals")

namespace dede61::acoustic {

// A row of a decision chain: whether its condition holds, and the table
// row it then applies.
template <class Row>
struct Choice {
  bool holds;
  Row row;
};

// The consonant segment of a target rule over its view U.
template <class U>
struct Consonant {
  Consonant(rvm::Rule& rule, const U& view)
      : r(rule), u(view), a{rule, view}, seg(rule, view, typename lang_common::acoustic::Segment<U>::Unfenced{}) {}

  // A cell of a source table changes its variable ("-" leaves it).
  void change(const rvm::use::Short& var, const rvm::TableCell& c) const {
    if (c.op != rvm::CellOp::none) var.set(r, lang_common::acoustic::changed(var.get(r), c));
  }
  // The phrase-edge rules: the initial one when a phrase starts before the
  // segment, else the final one when a phrase ends after it. Their
  // failure leaves the targets as they are.
  void phrase_edges() const {
    if (a.before(u.phrase_edge))
      r.call(u.phrase_initial);
    else if (a.after(u.phrase_edge))
      r.call(u.phrase_final);
  }
  void phrase_initial_edge() const {
    if (a.before(u.phrase_edge)) r.call(u.phrase_initial);
  }
  // The previous phone is the one named and no syllable starts between it
  // and the segment.
  bool in_syllable_after(const rvm::use::Text& t) const {
    return !a.before(u.syllable_edge) && a.named(lang_common::speech::kP, t);
  }

  rvm::Rule& r;
  const U& u;
  lang_common::speech::Around<U> a;
  lang_common::acoustic::Segment<U> seg;
};

}  // namespace dede61::acoustic
