// The neighbourhood of a word for the disambiguation tests (the common
// folder's words/context_steps.h), under the names the program's bodies
// use.
#pragma once

#include "Engine/Languages/common/words/context_steps.h"

namespace enus61 {

using lang_common::words::Context;
using lang_common::words::CurrentWord;
using lang_common::words::Near;
using lang_common::words::Start;

// The shorthands the disambiguation tests write their steps with.
namespace steps {
inline constexpr rvm::Dir kLeft = rvm::leftwards;
inline constexpr rvm::Dir kRight = rvm::rightwards;
inline constexpr Start kStrict = Start::strict;
}  // namespace steps

}  // namespace enus61
