// The loci rules' lists of cases: the first row whose condition holds
// applies its table row to the segment's targets.
#pragma once

#include <initializer_list>
#include <span>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace itit61::consonants {

// A row without a table row only ends the list; true when one held.
template <class Shape, class U>
bool pick(const lang_common::acoustic::Segment<U>& s,
          std::initializer_list<rvm::Row<const typename Shape::Values*>> rows) {
  return s.first(std::span<const rvm::Row<const typename Shape::Values*>>(rows.begin(), rows.size()));
}

}  // namespace itit61::consonants
