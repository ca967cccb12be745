// Typed values: assignment with conversion, comparison, parameter fetch,
// pointer registration and value pushes.
#include <gtest/gtest.h>

#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::Chart;

// Holds a table value as the bytes a variable of that type would have, ready for the functions
// that take a data pointer and a type.
struct Val {
  int16_t type;
  int32_t value;
  unsigned char bytes[8];
  // The reference points into this object's own bytes, so the Val must outlive it. The bytes are
  // cleared first, which leaves zeros behind a value narrower than eight bytes.
  rvm_value_ref ref() {
    std::memset(bytes, 0, sizeof bytes);
    switch (type) {
      case rvm::kTypeEnum8:
        bytes[0] = static_cast<unsigned char>(value);
        break;
      case rvm::kTypeShort:
      case rvm::kTypeEnum16:
        pvv::store<int16_t>(bytes, static_cast<int16_t>(value));
        break;
      // Pointers, reals and ints arrive here; each takes four bytes.
      default:
        pvv::store<int32_t>(bytes, value);
    }
    return {bytes, type, 0};
  }
};

// Both halves are 0x5A5A, so an untouched destination can be recognised from all four bytes or
// from the upper two alone.
constexpr int32_t kSentinel = 0x5A5A5A5A;

TEST(Values, AssignmentConvertsByTypeAndKeepsUndefinedValuesUndefined) {
  struct Case {
    int16_t dst;
    int16_t src;
    int32_t value;
    int32_t stored;  // as read back at the destination's width; kSentinel: unchanged
  };
  // A real is a long scaled by 10000: short -3 becomes -30000, and on the way back 123456 becomes
  // 12 and -29999 becomes -2, cut toward zero. Undefined is 1 for a real, -32767 for a short and
  // -2147483647 for an int, and these are translated into each other, not scaled. A narrower
  // destination keeps the low bits: 0x12345 into a short gives 0x2345.
  const Case cases[] = {
      {rvm::kTypePointer, rvm::kTypeInt, 0x1234, 0x1234},
      {rvm::kTypePointer, rvm::kTypePointer, 0x40302, 0x40302},
      {rvm::kTypeReal, rvm::kTypeReal, 25000, 25000},
      {rvm::kTypeShort, rvm::kTypeShort, -7, -7},
      {rvm::kTypeInt, rvm::kTypeInt, -70000, -70000},
      {rvm::kTypeReal, rvm::kTypeShort, -3, -30000},
      {rvm::kTypeReal, rvm::kTypeShort, -32767, 1},
      {rvm::kTypeReal, rvm::kTypeInt, 7, 70000},
      {rvm::kTypeReal, rvm::kTypeInt, -2147483647, 1},
      {rvm::kTypeReal, rvm::kTypePointer, 5, kSentinel},
      {rvm::kTypeShort, rvm::kTypeInt, 0x12345, 0x2345},
      {rvm::kTypeShort, rvm::kTypeReal, 1, -32767},
      {rvm::kTypeShort, rvm::kTypeReal, -29999, -2},
      {rvm::kTypeShort, rvm::kTypeEnum8, 3, kSentinel},
      {rvm::kTypeEnum16, rvm::kTypeInt, 0x10005, 5},
      {rvm::kTypeInt, rvm::kTypeReal, 1, -2147483647},
      {rvm::kTypeInt, rvm::kTypeReal, 123456, 12},
      {rvm::kTypeInt, rvm::kTypeShort, -5, -5},
      {rvm::kTypeInt, rvm::kTypeEnum16, 5, kSentinel},
      {rvm::kTypeEnum8, rvm::kTypeShort, 0x0102, 2},
  };
  for (const Case& k : cases) {
    Val s{k.src, k.value, {}};
    const rvm_value_ref src = s.ref();
    unsigned char d[8];
    // The destination is filled beforehand so that a pair of types without a conversion can be
    // told from one that stores something.
    pvv::store<int32_t>(d, kSentinel);
    const rvm_value_ref dst{d, k.dst, 0};
    vassign(&dst, &src);
    int32_t got = 0;
    // A refused assignment is checked over all four bytes; otherwise just the destination's own
    // width is read, since the bytes behind a narrow value still hold the sentinel.
    if (k.stored == kSentinel)
      got = pvv::load<int32_t>(d);
    else
      got = rvm::read_scalar(d, k.dst == rvm::kTypeEnum16 ? rvm::kTypeShort : k.dst);
    EXPECT_EQ(got, k.stored) << k.dst << " <- " << k.src << " " << k.value;
    // A short is two bytes: the two after it are not the destination's.
    if (k.dst == rvm::kTypeShort) {
      EXPECT_EQ(pvv::load<int16_t>(d + 2), static_cast<int16_t>(kSentinel >> 16)) << k.dst << " <- " << k.src;
    }
  }
}

class TypedValues : public Chart {};

// The test result is 0 for equal, 255 for less and 1 for greater. Pointers have no order, so
// unequal ones give 1 whichever is larger.
TEST_F(TypedValues, ComparisonsSetTheTestResult) {
  struct Case {
    int16_t lt;
    int32_t l;
    int16_t rt;
    int32_t r;
    int result;  // -1 unchanged
  };
  // An int is scaled before it meets a real: 2 becomes 20000, equal to 20000 and less than 20001.
  // A real and a short are not comparable in either order, so the previous result stays, even for
  // the same number 5.
  const Case cases[] = {
      {rvm::kTypePointer, 0, rvm::kTypePointer, 0, 0},
      {rvm::kTypePointer, 0x100, rvm::kTypePointer, 0x103, 0},  // flag bits are masked off
      {rvm::kTypePointer, 0x100, rvm::kTypePointer, 0, 1},
      {rvm::kTypePointer, 0x200, rvm::kTypePointer, 0x100, 1},  // pointers only differ
      {rvm::kTypeReal, 15000, rvm::kTypeReal, 20000, 255},
      {rvm::kTypeReal, 20000, rvm::kTypeInt, 2, 0},
      {rvm::kTypeReal, 20001, rvm::kTypeInt, 2, 1},
      {rvm::kTypeShort, -4, rvm::kTypeShort, 3, 255},
      {rvm::kTypeShort, 3, rvm::kTypeInt, 70000, 255},
      {rvm::kTypeInt, 70000, rvm::kTypeShort, 3, 1},
      {rvm::kTypeInt, -1, rvm::kTypeInt, -1, 0},
      {rvm::kTypeEnum8, 200, rvm::kTypeEnum8, 3, 1},  // bytes are unsigned
      {rvm::kTypeEnum16, 4, rvm::kTypeShort, 4, 0},
      {rvm::kTypeReal, 5, rvm::kTypeShort, 5, -1},
      {rvm::kTypeShort, 5, rvm::kTypeReal, 5, -1},
  };
  for (const Case& k : cases) {
    Val a{k.lt, k.l, {}};
    Val b{k.rt, k.r, {}};
    const rvm_value_ref ra = a.ref();
    const rvm_value_ref rb = b.ref();
    // 77 is none of the three possible answers, so finding it again proves that the comparison
    // wrote nothing.
    c_->test_result = 77;
    vcompare(in_, ra.data, k.lt, rb.data, k.rt);
    EXPECT_EQ(c_->test_result, k.result < 0 ? 77 : k.result) << k.lt << " " << k.l << " / " << k.rt << " " << k.r;
  }
  // Whole tokens compare byte by byte; a token against anything else differs.
  const unsigned char x[6] = {1, 2, 3, 4, 5, 6};
  // The first three bytes agree and the fourth decides: 4 is less than 9, hence 255. The smaller
  // bytes that follow in y no longer count.
  const unsigned char y[6] = {1, 2, 3, 9, 0, 0};
  vcompare(in_, x, chartfx::kWord, y, chartfx::kWord);
  EXPECT_EQ(c_->test_result, 255);
  vcompare(in_, x, chartfx::kWord, x, chartfx::kWord);
  EXPECT_EQ(c_->test_result, 0);
  // The bytes are identical, but the two stream types differ, so the result is 1 without regard to
  // the data.
  vcompare(in_, x, chartfx::kWord, x, chartfx::kInp);
  EXPECT_EQ(c_->test_result, 1);
}

TEST_F(TypedValues, TokenValuesMoveTheStreamsDataLength) {
  // The source has two bytes more than a word token's data. 7 and 8 must not arrive, which shows
  // that the length comes from the stream and not from the buffers.
  unsigned char from[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  unsigned char to[8] = {};
  const rvm_value_ref src{from, chartfx::kWord, 0};
  const rvm_value_ref dst{to, chartfx::kWord, 0};
  vassign(&dst, &src);
  const unsigned char want[8] = {1, 2, 3, 4, 5, 6, 0, 0};
  EXPECT_EQ(std::memcmp(to, want, 8), 0);
}

TEST_F(TypedValues, ValueReferencesPointAtEachTypesPlace) {
  unsigned char cell[16] = {};
  rvm_value_ref r{};
  // A short lives at offset 2, directly behind the type, while a real lives at offset 4.
  rvm::set_var_type(cell, rvm::kTypeShort);
  vinitloc_new(&r, cell);
  EXPECT_EQ(r.data, cell + 2);
  rvm::set_var_type(cell, rvm::kTypeReal);
  vinitloc_new(&r, cell);
  EXPECT_EQ(r.data, cell + 4);
  // A word variable with its "stress" field (offset 4, short) selected.
  rvm::set_var_type(cell, chartfx::kWord);
  // Token data starts at offset 4 of the variable, and the field lies 4 bytes into it, so the
  // reference points at 4 + 4 = 8 and takes the field's type instead of the stream's.
  rvm::set_var_selector(cell, 2);
  vinitloc_new(&r, cell);
  EXPECT_EQ(r.data, cell + 8);
  EXPECT_EQ(r.type, rvm::kTypeShort);
  EXPECT_EQ(r.name_flag, 0);
  // Selector 0 is the token's name: the reference becomes a one-byte enum and the name flag is
  // raised, unlike for selector 2.
  rvm::set_var_selector(cell, 0);
  vinitloc_new(&r, cell);
  EXPECT_EQ(r.type, rvm::kTypeEnum8);
  EXPECT_EQ(r.name_flag, 1);
  // Selector -1 selects the whole token, so the data begins at offset 4 and the type stays that of
  // the stream.
  rvm::set_var_selector(cell, -1);
  vinitloc_new(&r, cell);
  EXPECT_EQ(r.data, cell + 4);
  EXPECT_EQ(r.type, chartfx::kWord);
}

TEST_F(TypedValues, ParametersConvertFromTheArgumentsOwnType) {
  struct Case {
    int16_t arg_type;
    int16_t selector;  // token arguments
    int32_t arg;
    int16_t want_type;
    int32_t want;  // read at the local's place
    int32_t result;
  };
  // Numbers convert through the factor 10000: 123456 gives 12, -7 gives -70000. The short -32767
  // is multiplied like any other number here, unlike in vassign. The field value 30 becomes the
  // real 300000, and a whole token read as a short takes its first two bytes, 1 and 2, low byte
  // first: 0x0201.
  const Case cases[] = {
      {rvm::kTypeReal, 0, 123456, rvm::kTypeShort, 12, 0},
      {rvm::kTypeReal, 0, -123456, rvm::kTypeInt, -12, 0},
      {rvm::kTypeShort, 0, -7, rvm::kTypeReal, -70000, 0},
      {rvm::kTypeShort, 0, -32767, rvm::kTypeReal, -327670000, 0},  // no undefined value is translated here
      {rvm::kTypeInt, 0, 42, rvm::kTypeReal, 420000, 0},
      {rvm::kTypeInt, 0, 42, rvm::kTypeInt, 42, 0},
      {chartfx::kWord, 1, 0, rvm::kTypeReal, 300000, 0},  // the "count" field holds 30
      {chartfx::kWord, -1, 0, rvm::kTypeShort, 0x0201, 0},
      {rvm::kTypeEnum8, 0, 1, rvm::kTypeShort, 0, 1},
  };
  for (const Case& k : cases) {
    unsigned char arg[16] = {};
    unsigned char local[8] = {};
    rvm::set_var_type(arg, k.arg_type);
    // The argument is filled according to its type, because a short sits at offset 2, where a
    // token variable has its selector.
    if (k.arg_type == rvm::kTypeShort) {
      rvm::set_var_short(arg, static_cast<int16_t>(k.arg));
    } else if (k.arg_type >= 0) {
      rvm::set_var_selector(arg, k.selector);
      // The third byte is the "count" field that selector 1 picks.
      const unsigned char data[6] = {1, 2, 30, 0, 0, 0};
      std::memcpy(arg + 4, data, 6);
    } else {
      rvm::set_var_word(arg, k.arg);
    }
    EXPECT_EQ(get_parm(in_, local, arg, k.want_type), k.result) << k.arg_type << " -> " << k.want_type;
    // A refused parameter has no defined local to look at, so just the result is checked.
    if (k.result != 0) continue;
    EXPECT_EQ(rvm::var_type(local), k.want_type);
    const int32_t got = k.want_type == rvm::kTypeShort ? rvm::var_short(local) : rvm::var_word(local);
    EXPECT_EQ(got, k.want) << k.arg_type << " -> " << k.want_type;
    if (k.arg_type >= 0) {
      // After the fetch the argument stands for the whole token again, so a later use does not
      // meet the old field: selector 1 has become -1.
      EXPECT_EQ(rvm::var_selector(arg), -1) << "the field selection is used up";
    }
  }
}

TEST_F(TypedValues, PointerVariablesAreRegisteredWhileTheListHasRoom) {
  rvm_bt_state* b = rvm::bt(in_);
  // The list records variables as arena references, so the two 8-byte cells must come from the
  // arena and not from the stack.
  auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(2, 8));
  unsigned char arg[8] = {};
  rvm::set_var_type(arg, rvm::kTypePointer);
  rvm::set_var_word(arg, static_cast<int32_t>(start_));
  // The list takes 999 entries. Starting at 998 leaves room for one: the first fetch fills index
  // 998, and the second is refused.
  b->pointer_count = 998;
  EXPECT_EQ(get_parm(in_, cells, arg, rvm::kTypePointer), 0);
  EXPECT_EQ(rvm::var_pointer(cells), start_);
  EXPECT_EQ(b->pointer_count, 999u);
  EXPECT_EQ(b->pointer_vars[998], pvv::ref(cells));
  EXPECT_EQ(get_parm(in_, cells, arg, rvm::kTypePointer), 1) << "a full list refuses";
  rvm::set_var_word(cells + 8, 77);
  // Unlike get_parm, this call does not report a full list. It still sets the type, replaces the
  // old 77 by a null pointer and answers the variable's reference.
  EXPECT_EQ(push_ptr_init(in_, cells + 8), pvv::ref(cells + 8));
  EXPECT_EQ(rvm::var_type(cells + 8), rvm::kTypePointer);
  EXPECT_EQ(rvm::var_pointer(cells + 8), 0u);
  EXPECT_EQ(b->pointer_count, 999u) << "a full list leaves it unregistered";
  // The count goes back to 0 before the cells are freed, so the list no longer names the freed
  // cell or the 998 entries that were never filled.
  b->pointer_count = 0;
  pvv_arena_free(cells);
}

TEST_F(TypedValues, ValuePushesFillFiveSlotsAndTheSixthRaises) {
  rvm_library* lib = rvm::library(in_);
  // The top is the index of the last used slot, and 255 stands for an empty stack; three pushes
  // therefore bring it to 2.
  ASSERT_EQ(lib->value_top, 255);
  npush_i(in_, -3);
  npush_f(in_, 25000);
  npush_s(in_, 200);
  const auto* slots = static_cast<const unsigned char*>(pvv::at(lib->value_stack));
  EXPECT_EQ(lib->value_top, 2);
  // Each slot is 8 bytes, the value at its start and the type 4 bytes in. Slot 1 thus has its
  // value at 8 and its type at 12, slot 2 at 16 and 20.
  EXPECT_EQ(pvv::load<int16_t>(slots, 0), -3);
  EXPECT_EQ(pvv::load<int16_t>(slots, 4), rvm::kTypeShort);
  EXPECT_EQ(pvv::load<int32_t>(slots, 8), 25000);
  EXPECT_EQ(pvv::load<int16_t>(slots, 12), rvm::kTypeReal);
  EXPECT_EQ(slots[16], 200);
  EXPECT_EQ(pvv::load<int16_t>(slots, 20), rvm::kTypeEnum8);
  npush_i(in_, 1);
  npush_i(in_, 2);
  // The two pushes before this fill slots 3 and 4. The sixth must raise before it moves the top,
  // which is why the index is still 4 afterwards.
  EXPECT_TRUE(raises([&] { npush_i(in_, 3); }));
  EXPECT_EQ(lib->value_top, 4);
}

}  // namespace
