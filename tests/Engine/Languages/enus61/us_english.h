// US English for the tests of its folder: the program's dialect on the
// fixture every program's tests share
// (tests/Engine/Languages/common/program_fixture.h).
#pragma once

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace enus61_test {

using UsEnglish = program_test::Of<enus61::kDialect>;
using Program = program_test::ProgramOf<UsEnglish>;

}  // namespace enus61_test
