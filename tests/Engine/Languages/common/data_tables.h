// A program's value tables as its data files give them: each named table
// is there with the rows its rule's cases name.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/program/rvm_data.h"

namespace program_test {

using TableRows = std::vector<std::pair<const char*, std::size_t>>;

// Checks each named table of a parsed store: it is there, with its rows.
inline void expect_table_rows(const rvm::DataStore& store, const TableRows& tables) {
  for (const auto& [name, rows] : tables) {
    bool found = false;
    for (const rvm::DataValueTable& t : store.value_tables)
      if (t.name == name) {
        found = true;
        EXPECT_EQ(t.rows.size(), rows) << name;
      }
    EXPECT_TRUE(found) << name;
  }
}

// Parses the embedded data file against the program's streams and checks
// each table's row count.
inline void expect_table_rows(const rvm::EmbeddedFile* files, const rvm::StreamDecl* streams, int stream_count,
                              const char* file, const TableRows& tables) {
  rvm::DataStore store;
  std::string error;
  const rvm::EmbeddedFile* f = rvm::find_embedded(files, file);
  ASSERT_NE(f, nullptr) << file;
  ASSERT_TRUE(rvm::parse_data(f->text, f->size, &store, &error, streams, stream_count, f->name)) << error;
  expect_table_rows(store, tables);
}

}  // namespace program_test
