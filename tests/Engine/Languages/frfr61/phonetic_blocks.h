// The French programs' phonetic blocks as a test reads them: the text laid
// from the chart's start, a rule run on one symbol of it or on a block,
// and the phones it made, each vowel with its stress ("a1", "a-1"), a long
// phone followed by ":" and a liaison consonant by "_".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace frfr61_test {

class Blocks : public program_test::Instance {
 protected:
  // The French program's blocks, or those of another dialect's program
  // (the Canadian one, 0x30001).
  explicit Blocks(int32_t dialect = 0x30000) : Instance(dialect) {}

  // The phones a rule makes of the text laid from the chart's start, a
  // vowel with its stress ("a1", "a-1"); "-" when the rule refuses it
  // (and then no phone is left).
  std::string read(const char* rule, const std::string& text, bool block) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), text.c_str());
    const uint32_t start = ptr_cell(0, ptr("chart_start"));
    const uint32_t open = ptr_cell(1, mark_after("inp", 1));
    const uint32_t end = ptr_cell(2, block ? 0 : ptr("input_end"));
    const int32_t rc = block ? run_quietly(rule, start, open, end, short_cell(3, global("spr_in_dict")))
                             : run_quietly(rule, open, end);
    if (rc != 0) {
      EXPECT_EQ(phone_text(), "") << text << ": a refused block leaves no phone";
      return "-";
    }
    if (block) {
      EXPECT_EQ(names("morph"), std::vector<int32_t>{value("morph", "name", "root")}) << text;
      EXPECT_EQ(global("word_is_spr"), 1) << text;
    }
    const int stress = rvm::field_number(manifest(), "phone", "stress");
    const int klass = rvm::field_number(manifest(), "phone", "class");
    const int length = rvm::field_number(manifest(), "phone", "length");
    const int special = rvm::field_number(manifest(), "phone", "special");
    const rvm_stream_decl& d = streams()[stream("phone")];
    std::string out;
    for (uint32_t t : chart_tokens("phone")) {
      const unsigned char* data = rvm::tok_data(t);
      out += (out.empty() ? "" : " ") +
             std::string(d.fields[0].value_names[rvm::read_scalar(data + d.field_offsets[0], d.fields[0].type)]);
      if (rvm::read_scalar(data + d.field_offsets[klass], d.fields[klass].type) == value("phone", "class", "vow"))
        out += std::to_string(rvm::read_scalar(data + d.field_offsets[stress], d.fields[stress].type));
      // A long phone (in a program whose phones have a length) and a
      // liaison consonant.
      if (length >= 0 && rvm::read_scalar(data + d.field_offsets[length], d.fields[length].type) ==
                             value("phone", "length", "long"))
        out += ':';
      if (rvm::read_scalar(data + d.field_offsets[special], d.fields[special].type) ==
          value("phone", "special", "liaison"))
        out += '_';
    }
    return out;
  }
};

}  // namespace frfr61_test
