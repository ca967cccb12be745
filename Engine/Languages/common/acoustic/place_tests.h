// A phone's tests at one place of the chart, made straight: each test puts
// the scan at the place again and reads the token there, exactly as the
// test of a decision-table condition does (rvm_table.h), but without
// building a condition object. A rule that asks a few dozen such questions
// of its neighbours on every call (a locus rule over its cases) reads them
// this way: building and dropping the conditions cost it more than the
// tests themselves.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_table.h"

namespace lang_common::acoustic {

struct At {
  rvm::Rule& r;
  const rvm::Place& place;

  // There is a phone at the place.
  bool exists() const { return place(); }
  // is(v) at the place.
  bool is(const rvm::use::Value& v) const { return place() && r.is(v); }
  // is(a) || is(b) || ...: each test puts the scan back, as the conditions'
  // own || does.
  template <class... V>
  bool is_any(const V&... v) const {
    return (is(v) || ...);
  }
  // named(t) at the place: the tokens from the place spell the literal.
  bool named(const rvm::use::Text& t) const { return place() && r.text(t); }
  // any_of(t...) at the place.
  template <class... T>
  bool named_any(const T&... t) const {
    return (named(t) || ...);
  }
  // equals(f, n) at the place.
  bool equals(const rvm::use::Field& f, int32_t n) const { return place() && r.field_eq(f, n); }
};

}  // namespace lang_common::acoustic
