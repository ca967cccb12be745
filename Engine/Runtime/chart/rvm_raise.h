// Raising a rule error.
//
// The chart, the pointer registers and the chart edits fail some
// operations by raising: a damaged chart (a walk over the step limit), an
// impossible register operation or an edit that must not fail. Raising
// sets the instance's error flag and leaves through the landing of the
// running rule (the key in the machine state record), falling back to the
// outermost landing when that rule planted none; the rule then fails, and
// with the flag set every later backtrack answers -1 so its callers fail
// in turn. The backtracking code owns the error machinery and defines this.
#pragma once

extern "C" [[noreturn]] void rvm_raise_error(void* instance);
