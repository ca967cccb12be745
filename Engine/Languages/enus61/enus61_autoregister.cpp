// The engine library registers the program when it is loaded, before any
// language can be looked up. This file holds nothing else, so that code
// which links the program's archive (tests, tools) pulls it in only when it
// asks for it: a test program standing in for US English keeps the dialect
// to itself unless the test registers this program with
// rvm_lang_register_enus61().
#include "Engine/Languages/enus61/enus61.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_enus61();
}  // namespace
