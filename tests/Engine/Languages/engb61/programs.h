// Both English programs registered and bound, as the engine binds them,
// for the UK program's tests (the engine library does not register UK
// English yet).
#pragma once

#include <gtest/gtest.h>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/enus61/enus61.h"

namespace engb61_test {

inline void bind_both() {
  ASSERT_EQ(rvm_lang_register_enus61(), 0);
  ASSERT_EQ(rvm_lang_register_engb61(), 0);
  rvm_lang_bind_all();
  ASSERT_EQ(rvm_lang_enus61.id, 0x10000);
  ASSERT_EQ(rvm_lang_engb61.id, 0x10001);
}

}  // namespace engb61_test
