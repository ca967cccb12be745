// Runs a case's body in a new run of the test program that runs only that
// case, for the cases that must see a process's first use of something the
// process keeps once made (bound programs, a registry listed once, a
// counter that never goes back). The new run's failures are written to
// its error output, which the case shows when it fails.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace pvtest {

// Runs body, writes its failures to the error output and gives their
// number.
inline int failures_written(const std::function<void()>& body) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter catching(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
    body();
  }
  int failures = 0;
  for (int i = 0; i < results.size(); ++i) {
    const ::testing::TestPartResult& r = results.GetTestPartResult(i);
    if (!r.failed()) continue;
    ++failures;
    std::fprintf(stderr, "%s:%d: Failure\n%s\n", r.file_name() != nullptr ? r.file_name() : "?", r.line_number(),
                 r.message());
  }
  std::fflush(nullptr);
  return failures;
}

inline void in_own_process(const std::function<void()>& body) {
  // The threadsafe style starts the program afresh rather than forking
  // this process; the style is put back for the cases after.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(failures_written(body) == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "")
      << "the case failed in its own run (its failures are above)";
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace pvtest
