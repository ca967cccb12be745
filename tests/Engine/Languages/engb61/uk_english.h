// UK English for the tests of its folder: the program's dialect on the
// fixture every program's tests share
// (tests/Engine/Languages/common/program_fixture.h). The tests link both
// English programs' registrations, so both are bound as the engine binds
// them.
#pragma once

#include <memory>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace engb61_test {

using UkEnglish = program_test::Of<engb61::kDialect>;

inline void bind_both() { program_test::bind({enus61::kDialect, engb61::kDialect}); }

// The started program with its language in force for the whole test, as
// the rules that read the language's own tables need.
class ScopedUkEnglish : public program_test::ProgramOf<UkEnglish> {
 protected:
  void SetUp() override {
    ProgramOf::SetUp();
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_engb61);
  }
  void TearDown() override {
    scope_.reset();
    ProgramOf::TearDown();
  }

 private:
  std::unique_ptr<rvm::LangScope> scope_;
};

}  // namespace engb61_test
