// A started German instance whose tests lay phones on the chart (a phone
// with its feature row, optionally another class or after mark) or read
// the words built over the input.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace dede61_test {

using German = program_test::Of<0x40000>;

// The program reads Windows-1252; the tests' texts are written in UTF-8
// and hold only letters of Latin-1.
inline std::string windows_1252(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xC2 && c <= 0xC3 && i + 1 < utf8.size())
      out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    else
      out += static_cast<char>(c);
  }
  return out;
}

class GermanChart : public program_test::ProgramOf<German> {
 protected:
  // The phone named so after the mark `last`: its token, and the new mark
  // after it in `next` (0 when it could not be laid). Runs under the
  // program's scope.
  uint32_t add_phone(uint32_t last, const std::string& name, const std::string& cls, const std::string& after,
                     uint32_t* next) {
    const int ph = stream("phone");
    const rvm_stream_decl& decl = streams()[ph];
    *next = 0;
    const int code = value("phone", "name", name.c_str());
    EXPECT_GE(code, 0) << name;
    if (code < 0) return 0;
    const uint32_t mark = pvv::ref(vins_sync(in_, ph, last, rvm::chart(in_)->end_mark));
    unsigned char v[2] = {static_cast<unsigned char>(code), 0};
    const rvm_value_ref ref{v, rvm::field_type(ph, 0), 0};
    EXPECT_EQ(vins_tok(in_, ph, last, mark, &ref), 1) << name;
    const uint32_t token = rvm::right(in_, last, ph);
    unsigned char* d = rvm::tok_data(token);
    std::memcpy(d, static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code,
                static_cast<std::size_t>(decl.feature_length));
    if (!cls.empty())
      d[decl.field_offsets[rvm::field_number(manifest(), "phone", "class")]] =
          static_cast<unsigned char>(value("phone", "class", cls.c_str()));
    if (!after.empty())
      d[decl.field_offsets[rvm::field_number(manifest(), "phone", "after")]] =
          static_cast<unsigned char>(value("phone", "after", after.c_str()));
    *next = mark;
    return token;
  }
  // A field of the k-th token (from 0) of a stream, or -99 when there is
  // no such token.
  int32_t token_field(const char* s, std::size_t k, const char* field) const {
    const std::vector<uint32_t> t = chart_tokens(s);
    if (k >= t.size()) return -99;
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    return rvm::read_scalar(rvm::tok_data(t[k]) + d.field_offsets[f], d.fields[f].type);
  }
  // The words of the word stream, blank-separated.
  std::string words() const {
    std::string out;
    const std::string text = letters();
    for (uint32_t w : chart_tokens("word")) {
      int from = -1, to = -1;
      for (int k = 0; k <= static_cast<int>(text.size()); ++k) {
        if (mark_after("inp", k) == rvm::tok_left(w) && from < 0) from = k;
        if (mark_after("inp", k) == rvm::tok_right(w)) to = k;
      }
      out += (out.empty() ? "" : " ") + (from >= 0 && to >= from ? text.substr(from, to - from) : "?");
    }
    return out;
  }
};

}  // namespace dede61_test
