// Whether a run of consonants may begin an English word (the case-table
// lowering the readers use is the common folder's, case_table.cpp).
#include <initializer_list>

#include "Engine/Languages/engb61/text/text_rules.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using namespace ::lang_common::text::numbers;

// The consonant letters the word-initial cluster test compares, by the
// number the test gives them (cons1 ... cons20); which letters they are is
// the program's data.
constexpr char kConsonants[] =
    "onset.cons1 onset.cons2 onset.cons3 onset.cons4 onset.cons5 onset.cons6 onset.cons7 onset.cons8 "
    "onset.cons9 onset.cons10 onset.cons11 onset.cons12 onset.cons13 onset.cons14 onset.cons15 onset.cons16 "
    "onset.cons17 onset.cons18 onset.cons19 onset.cons20";

#define ONSET_USES(X)                         \
  X(Stream, inp, "inp")                       \
  X(Value, con, "inp.letter_type=con")        \
  X(Text, capitals, "lowercase.capitals")     \
  X(Text, smalls, "lowercase.smalls")         \
  X(Texts, cons, kConsonants)
RVM_USES(OnsetUses, ONSET_USES);

// Whether the run of consonants at a mark may begin an English word. The
// run is measured first; its letters are then compared with the program's
// lower-case consonants. The acronym test asks this of words written in
// capitals. Compared as written, a capital matches none of them: a run of
// two capitals passes whatever it is, which is kept (the two-letter tests
// turn away s before a stop or a nasal, and STEADY or SMOOTH would be
// spelled), but a run of three failed whatever it was, so THREE, STRONG
// and SCREAM were spelled letter by letter. A run of three or four is
// therefore judged by its clusters with each capital as its small letter.
bool eng_legal_initial_cons(rvm::Rule& r, const OnsetUses& u, rvm::PtrVar at) {
  // The run's letters, as the number of the consonant each is (0: none),
  // as written and with the capitals lowered.
  int written[5] = {}, lowered[5] = {};
  int n = 0;
  uint32_t p = at.get();
  auto number_of = [&](int32_t name) {
    for (int k = 0; k < 20; ++k)
      if (u.cons[k].count == 1 && u.cons[k].data()[0] == name) return k + 1;
    return 0;
  };
  for (uint32_t c; n < 5 && (c = char_after(r, u.inp, p)) != 0 && r.token_is(c, u.con); p = past(c)) {
    const int32_t name = r.token_name(c, u.inp);
    int32_t small = name;
    for (int k = 0; k < u.capitals.count && k < u.smalls.count; ++k)
      if (u.capitals.data()[k] == name) {
        small = u.smalls.data()[k];
        break;
      }
    written[n] = number_of(name);
    lowered[n] = number_of(small);
    ++n;
  }
  const int* run = n <= 2 ? written : lowered;
  if (n <= 1) return true;
  auto one_of = [](int letter, std::initializer_list<int> set) {
    for (int s : set)
      if (letter == s) return true;
    return false;
  };
  const int x = run[0], y = run[1], z = run[2];
  auto pair = [&](int a, int b) { return x == a && y == b; };
  if (n == 2) {
    if (one_of(x, {1, 2, 3, 4, 5, 6}) && one_of(y, {1, 7, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) &&
        !(pair(6, 9) || pair(3, 9) || pair(5, 12) || pair(5, 13) || pair(4, 12)))
      return false;
    if (one_of(x, {14, 15, 9, 8, 16}) && !(pair(16, 15) || pair(16, 17) || pair(15, 17))) return false;
    if (one_of(x, {13, 10, 14, 17}) && one_of(y, {12, 13, 10, 11, 17, 1, 2, 3, 7, 4, 5, 6, 8, 9, 18})) return false;
    if (x == 12 && one_of(y, {1, 2, 3, 7, 4, 5, 6, 8, 9, 18})) return false;
    if (x == 7 && !one_of(y, {17, 14, 15, 13})) return false;
    if (one_of(x, {19, 18, 20})) return false;
    return !one_of(y, {19, 20});
  }
  if (n == 3) {
    if (one_of(x, {7, 4, 5}) && y == 17 && one_of(z, {14, 15}) && !(x == 5 && z == 14)) return true;
    return x == 12 && ((one_of(y, {4, 7}) && one_of(z, {17, 14, 15})) || (one_of(y, {17, 5}) && one_of(z, {14, 15}))) &&
           !(y == 5 && z == 14);
  }
  // Four letters, exactly: the one cluster of four.
  return n == 4 && x == 12 && y == 7 && z == 17 && one_of(run[3], {14, 8, 9, 15, 16});
}

}  // namespace

RVM_SHARED(eng_legal_initial_cons);

}  // namespace engb61
