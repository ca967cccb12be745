// The UK English abbreviation dictionary: the shared reader bound against
// the program's own action list (text/abbreviations.inc) and data
// (text/abbreviations.data).
#include "Engine/Languages/engb61/text/abbreviations.inc"
#include "Engine/Languages/engb61/text/text_rules.h"
#include "Engine/Languages/enus61/text/eng_abbr.h"

namespace engb61 {
namespace {

// Beyond the uses both programs' readers take: the context of Dr, a
// title unless its context names a street, and the words before a Roman
// numeral that make it a number or an ordinal.
#define ENGB_ABBR_USES(X)                              \
  ENG_ABBR_COMMON_USES(X)                              \
  X(Set, numbered_parts, "numbered_parts")             \
  X(Set, ruler_names, "ruler_names")                   \
  X(Set, street_names, "street_names_before_drive")  \
  X(Set, street_directions, "directions_after_street")  \
  X(Text, title_before, "abbr.doctor.before")          \
  X(Value, punct, "inp.character_type=punct")          \
  X(Ptr, input_end, "input_end")                       \
  ENGB_ABBREVIATION_ONE_READING(ENG_ABBR_ONE_USE, X) \
  ENGB_ABBREVIATION_TWO_READINGS(ENG_ABBR_TWO_USE, X)
RVM_USES(EngAbbrUses, ENGB_ABBR_USES);

bool eng_abbr(rvm::Rule& r, const EngAbbrUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar ext_end) {
  const enus61::abbr_reader::Entry entries[] = {
      ENG_ABBR_ENTRIES(u, ENGB_ABBREVIATION_ONE_READING, ENGB_ABBREVIATION_TWO_READINGS)};
  return enus61::abbr_reader::read(r, u, entries, start, end, ext_end);
}

}  // namespace

RVM_SHARED_LOCALS(eng_abbr, 29);

}  // namespace engb61
