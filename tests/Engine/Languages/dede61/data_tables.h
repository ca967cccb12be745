// The German program's value tables as its data files give them: each
// named table is there with the rows its rule's cases name.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/common/data_tables.h"

namespace dede61_test {

using TableRows = program_test::TableRows;

// Parses the embedded data file and checks each table's row count.
inline void expect_table_rows(const char* file, const TableRows& tables) {
  program_test::expect_table_rows(dede61_data_files, dede61::kStreams.manifest, dede61::kStreams.count, file, tables);
}

}  // namespace dede61_test
