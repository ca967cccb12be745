/*
 * Recognises German phone contexts in the chart and turns them into segment and transition
 * lengths, an r class, a syllable stress and a number-word context. Stream, field, value and rule
 * numbers are looked up once into a shared table, and the tests compare against it. Phones are
 * tokens with 0 for none; the name, class and mark tests answer false for 0, so a chain of
 * neighbours may run off either end. The hook, the r class and the nucleus gain start from the
 * phone at cur_phone, which must be set first. The _rule functions wrap these helpers with
 * argument reading and a success or failure answer.
 */
#include "Engine/Languages/dede61/dede61_duration.h"

#include <initializer_list>

#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace dede61::duration_hook {
namespace {

constexpr int32_t kMs = 10000;  // one millisecond as a real
// The duration kinds of the German speech stage (dur_type_segment,
// dur_type_transition).
constexpr int32_t kSegment = 0, kTransition = 3;

// Where the tests find what they read of the German chart, by name, once.
struct Places {
  // Everything starts at -1. The code that uses cur_phone, nuc_dur or a rule row checks for that
  // value before using it.
  int phone = -1, word = -1, syllable = -1;
  int name = -1, cls = -1, ghost = -1, after = -1;
  int vow = -1, ghost_none = -1, after_none = -1, P = -1, T = -1, aj = -1;
  int32_t cur_phone = -1, nuc_dur = -1;
  int consonant_r = -1, number_four_r = -1;
  // Phone names.
  int n = -1, U = -1, z = -1, i = -1, b = -1, schwa = -1, O = -1, j = -1, r = -1, s = -1, f = -1, p = -1, t = -1,
      k = -1, A = -1, v = -1, d = -1, I = -1, R = -1, w = -1, hash = -1;
  int front[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// Looked up at the first call; a later call reads the names found (the
// static's guard is one load, where a once-flag call takes a library call
// and the thread's storage each time, and the tests ask at every phone).
const Places& places() {
  // The result is kept for the life of the process, so the manifest has to be complete before the
  // first phone test; names are not looked up again.
  static const Places found = [] {
    Places p;
    const rvm::Manifest& m = dede61::manifest();
    p.phone = rvm::stream_number(m, "phone");
    p.word = rvm::stream_number(m, "word");
    p.syllable = rvm::stream_number(m, "syllable");
    p.name = rvm::field_number(m, "phone", "name");
    p.cls = rvm::field_number(m, "phone", "class");
    p.ghost = rvm::field_number(m, "phone", "diaph_ghost");
    p.after = rvm::field_number(m, "phone", "after");
    p.vow = rvm::value_number(m, "phone", "class", "vow");
    p.ghost_none = rvm::value_number(m, "phone", "diaph_ghost", "undefined");
    p.P = rvm::value_number(m, "phone", "diaph_ghost", "+P");
    p.T = rvm::value_number(m, "phone", "diaph_ghost", "+T");
    p.aj = rvm::value_number(m, "phone", "diaph_ghost", "+aj");
    p.after_none = rvm::value_number(m, "phone", "after", "undefined");
    p.cur_phone = rvm::global_handle(m, "cur_phone");
    p.nuc_dur = rvm::global_handle(m, "nuc_dur");
    p.consonant_r = dede61::rule_index("consonant_r");
    p.number_four_r = dede61::rule_index("number_four_r");
    auto ph = [&](const char* x) { return rvm::value_number(m, "phone", "name", x); };
    p.n = ph("n"), p.U = ph("U"), p.z = ph("z"), p.i = ph("i"), p.b = ph("b"), p.schwa = ph("@"), p.O = ph("O");
    p.j = ph("j"), p.r = ph("r"), p.s = ph("s"), p.f = ph("f"), p.p = ph("p"), p.t = ph("t"), p.k = ph("k");
    p.A = ph("A"), p.v = ph("v"), p.d = ph("d"), p.I = ph("I"), p.R = ph("R"), p.w = ph("w"), p.hash = ph("#");
    const char* front[] = {"i", "I", "e", "E", "E:", "y", "Y", "oe", "OE", "E~"};
    // The bound 10 matches both the list above and the size of Places::front; the three change
    // together.
    for (int k = 0; k < 10; ++k) p.front[k] = ph(front[k]);
    return p;
  }();
  return found;
}

// Phone 0 gives -1, which is also the default in Places. The tests below therefore check for phone
// 0 themselves, or a missing phone would equal a name that has no number.
int32_t field(uint32_t phone, int f) { return phone == 0 ? -1 : rvm::kernel_field(places().phone, phone, f); }
bool named(uint32_t phone, int name) { return phone != 0 && field(phone, places().name) == name; }
bool named_any(uint32_t phone, std::initializer_list<int> names) {
  for (int x : names)
    if (named(phone, x)) return true;
  return false;
}
bool vowel(uint32_t phone) { return phone != 0 && field(phone, places().cls) == places().vow; }
bool ghost(uint32_t phone, int g) { return phone != 0 && field(phone, places().ghost) == g; }
bool after_none(uint32_t phone) { return phone != 0 && field(phone, places().after) == places().after_none; }

// A mark of the stream among the marks between the phone before this one
// and this one's start: the phone begins a token of that stream.
bool boundary_before(void* in, uint32_t phone, int stream) {
  const int ph = places().phone;
  // The phone's own left mark is tested first, then each mark further left in the phone stream.
  // Reaching another phone or the stream's start ends the walk with false, and so does passing 256
  // marks.
  for (uint32_t x = rvm::tok_left(phone), k = 0; x != 0 && k < 256; ++k) {
    if (rvm::in_stream(in, x, stream)) return true;
    const uint32_t y = rvm::left(in, x, ph);
    if (y == 0 || !rvm::is_mark(y)) return false;
    x = y;
  }
  return false;
}

// The phones before (or after) the phone are these names, nearest first.
bool preceded_by(void* in, uint32_t phone, std::initializer_list<int> names) {
  // The condition moves phone one step per name, so it serves as the cursor. Past the stream's
  // start it becomes 0, which matches no name and stays 0.
  for (int x : names)
    if (!named(phone = dede61::prior_phone(in, phone), x)) return false;
  return true;
}
bool followed_by(void* in, uint32_t phone, std::initializer_list<int> names) {
  for (int x : names)
    if (!named(phone = dede61::next_phone(in, phone), x)) return false;
  return true;
}

uint32_t current_phone(void* in) {
  const Places& p = places();
  if (p.cur_phone == -1) return 0;
  // The global holds a position, not a phone token, so it is converted to the phone starting there
  // or after it.
  return dede61::phone_at(in, pvv::load<uint32_t>(rvm::global_value(in, p.cur_phone)));
}

bool run(void* in, int row) {
  if (row < 0) return false;
  return rvm::call_rule(&dede61::program_rules().rules[row], in) == pvv::kRuleSucceeded;
}

// The n of "sieben" or "neun" before "und": z i b @ n or n O j n, then U n t.
bool n_before_und(void* in, uint32_t cur, uint32_t next) {
  const Places& p = places();
  // Cheap tests on the two phones at hand come first. The lists of preceding names read backwards
  // from the n, so "sieben" is given as @ b i z.
  if (!named(cur, p.n) || !named(next, p.U) || !after_none(next) || !followed_by(in, next, {p.n, p.t})) return false;
  return preceded_by(in, cur, {p.schwa, p.b, p.i, p.z}) || preceded_by(in, cur, {p.j, p.O, p.n});
}

// The contexts are tried in order and the first match returns, so at most one segment length
// applies. Transitions differ: both of their adjustments can act on the same d.
int32_t hook(void* in, int32_t kind, int32_t d) {
  const Places& p = places();
  const uint32_t cur = current_phone(in);
  if (kind == kTransition) {
    // The pair looked up is the phone and its right mark, the form the set must have been filled
    // with. The addition is 16.25 ms (162500 / 10000).
    if (cur != 0 && kavro61_german_final_matches(in, cur, rvm::tok_right(cur)) != 0) d += 162500;
    // Only context 2 shortens the transition. The lower bound keeps the result from going
    // negative: 25 ms becomes 5 ms, while 15 ms stays as it is.
    if (named(cur, p.j) && ghost(cur, p.aj) && dede61::connected_number_aj_context(in, cur) == 2 && d >= 20 * kMs)
      d -= 20 * kMs;
    return d;
  }
  if (kind != kSegment) return d;
  const uint32_t next = dede61::next_phone(in, cur);
  if (cur == 0 || next == 0) return d;
  // The names are tested first because old_r_source calls rules of the program; they run here only
  // for an r before a j.
  if (named(cur, p.r) && named(next, p.j) && kavro_dede61_old_r_source(in) == 3) return 44 * kMs;
  // This is a cap, not a fixed length: 42 ms becomes 30 ms, but 25 ms falls through unchanged.
  if (n_before_und(in, cur, next) && d > 30 * kMs) return 30 * kMs;
  if (named(cur, p.s) && ghost(cur, p.ghost_none) && named(next, p.f) && boundary_before(in, next, p.syllable) &&
      named(dede61::prior_phone(in, cur), p.n))
    return 65 * kMs;
  // A following "#" or vowel leaves d alone. Otherwise a syllable-initial p, t or k gives 100 ms
  // and other phones 81 ms, whatever d was.
  if (named(cur, p.f) && ghost(cur, p.P) && !named(next, p.hash) && !vowel(next) &&
      boundary_before(in, next, p.syllable))
    return named_any(next, {p.p, p.t, p.k}) ? 100 * kMs : 81 * kMs;
  return d;
}

// Writes v into the caller's variable, whatever its numeric kind.
bool put(uint32_t argument, int32_t v) {
  void* cell = rvm::arg_cell(argument);
  if (cell == nullptr) return false;
  switch (rvm::var_type(cell)) {
    case rvm::kTypeShort: rvm::set_var_short(cell, static_cast<int16_t>(v)); return true;
    case rvm::kTypeInt: rvm::set_var_word(cell, v); return true;
    // Reals count in ten-thousandths, so the value 3 is stored as 30000 here but as plain 3 in the
    // short and int cases.
    case rvm::kTypeReal: rvm::set_var_word(cell, v * kMs); return true;
    default: return false;
  }
}

int32_t answer(bool ok) { return ok ? pvv::kRuleSucceeded : pvv::kRuleFailed; }

}  // namespace
}  // namespace dede61::duration_hook

namespace dede61 {

PhoneToken phone_at(void* in, uint32_t position) {
  using namespace ::dede61::duration_hook;
  const int ph = places().phone;
  uint32_t x = position;
  // A position may lie on a mark that the phone stream does not share, so the walk goes right
  // along the spine to the first one it does. The test is repeated afterwards because the loop
  // also ends at its step limit.
  for (int k = 0; x != 0 && !rvm::in_stream(in, x, ph) && k < 4096; ++k) x = rvm::spine_right(in, x);
  if (x == 0 || !rvm::in_stream(in, x, ph)) return 0;
  return rvm::kernel_token_beside(in, x, ph, true);
}

PhoneToken prior_phone(void* in, PhoneToken phone) {
  using namespace ::dede61::duration_hook;
  return phone == 0 ? 0 : rvm::kernel_token_beside(in, rvm::tok_left(phone), places().phone, false);
}

PhoneToken next_phone(void* in, PhoneToken phone) {
  using namespace ::dede61::duration_hook;
  return phone == 0 ? 0 : rvm::kernel_token_beside(in, rvm::tok_right(phone), places().phone, true);
}

bool phone_is(PhoneToken phone, int32_t name, int32_t g) {
  using namespace ::dede61::duration_hook;
  return named(phone, name) && ghost(phone, g);
}

int32_t syllable_stress(void* in, PhoneToken phone) {
  using namespace ::dede61::duration_hook;
  if (phone == 0) return -1;
  const int syl = places().syllable;
  uint32_t x = rvm::tok_left(phone);
  // The nearest syllable mark at or left of the phone's start opens the syllable holding it, so
  // the token to the right of that mark is the one to read.
  for (int k = 0; x != 0 && !rvm::in_stream(in, x, syl) && k < 4096; ++k) x = rvm::spine_left(x);
  if (x == 0 || !rvm::in_stream(in, x, syl)) return -1;
  const uint32_t token = rvm::kernel_token_beside(in, x, syl, true);
  return token == 0 ? -1 : rvm::kernel_field(syl, token, 0);
}

int32_t connected_number_aj_context(void* in, PhoneToken phone) {
  using namespace ::dede61::duration_hook;
  const Places& p = places();
  const uint32_t a = prior_phone(in, phone);
  if (!phone_is(phone, p.j, p.aj) || !phone_is(a, p.A, p.aj)) return 0;
  // Read backwards from the j, "zwei" is j A v s and "drei" is j A r d, so before is the v or r
  // and first is the s or d.
  const uint32_t before = prior_phone(in, a), first = prior_phone(in, before);
  const bool zwei = named(before, p.v) && phone_is(first, p.s, p.T);
  const bool drei = named(before, p.r) && named(first, p.d);
  if (!zwei && !drei) return 0;
  const uint32_t u = next_phone(in, phone);
  if (!named(u, p.U) || !after_none(u) || !followed_by(in, u, {p.n, p.t})) return 0;
  // u is the U of "und"; two steps on is its t, and after is whatever follows the whole word part.
  const uint32_t t = next_phone(in, next_phone(in, u));
  const uint32_t after = next_phone(in, t);
  // Nothing more, a "#" or a new word means that "und" is final here, which is context 1.
  if (after == 0 || named(after, p.hash) || boundary_before(in, after, p.word)) return 1;
  // r ends up on the R of f I R, so the phone after it must be the t marked +T. Any other
  // continuation gives 0.
  const uint32_t r = next_phone(in, next_phone(in, after));
  return named(after, p.f) && followed_by(in, after, {p.I, p.R}) && phone_is(next_phone(in, r), p.t, p.T) ? 2 : 0;
}

int32_t connected_number_nucleus_gain(void* in) {
  using namespace ::dede61::duration_hook;
  const Places& p = places();
  const uint32_t cur = current_phone(in);
  if (!named(cur, p.U)) return 0;
  const uint32_t prev = prior_phone(in, cur);
  if (prev == 0) return 0;
  // The U itself is the current phone, so the context is asked of the phone before it, which has
  // to be the j.
  switch (connected_number_aj_context(in, prev)) {
    case 1: return 23 * duration_hook::kMs;
    case 2: return 14 * duration_hook::kMs;
    default: return 0;
  }
}

int32_t german_duration_rule(void* in, uint32_t, uint32_t kind, uint32_t duration) {
  using namespace ::dede61::duration_hook;
  rvm::KernelFrame frame(in);
  int32_t k = 0, d = 0;
  if (!frame.ok() || !rvm::arg_int(in, kind, &k) || !rvm::arg_real(in, duration, &d)) return pvv::kRuleFailed;
  // The same variable is input and output. It is written only after both arguments were read, so a
  // failed call leaves it untouched.
  rvm::set_result_word(duration, hook(in, k, d));
  return pvv::kRuleSucceeded;
}

int32_t prior_phone_rule(void* in, uint32_t, uint32_t position, uint32_t out) {
  using namespace ::dede61::duration_hook;
  rvm::KernelFrame frame(in);
  if (!frame.ok() || rvm::arg_cell(out) == nullptr) return pvv::kRuleFailed;
  const uint32_t prev = prior_phone(in, phone_at(in, rvm::arg_pointer(position)));
  if (prev == 0) return pvv::kRuleFailed;
  // The result is a position, the left mark of the previous phone, so it is stored as a raw word
  // and not through put, which would scale it for a real.
  rvm::set_result_word(out, static_cast<int32_t>(rvm::tok_left(prev)));
  return pvv::kRuleSucceeded;
}

int32_t phone_is_rule(void* in, uint32_t, uint32_t position, uint32_t name, uint32_t g) {
  using namespace ::dede61::duration_hook;
  rvm::KernelFrame frame(in);
  int32_t n = 0, h = 0;
  if (!frame.ok() || !rvm::arg_int(in, name, &n) || !rvm::arg_int(in, g, &h)) return pvv::kRuleFailed;
  // Failure means "no" as well as an unreadable argument; the caller cannot tell them apart.
  return answer(phone_is(phone_at(in, rvm::arg_pointer(position)), n, h));
}

int32_t syllable_stress_rule(void* in, uint32_t, uint32_t position, uint32_t out) {
  using namespace ::dede61::duration_hook;
  rvm::KernelFrame frame(in);
  if (!frame.ok()) return pvv::kRuleFailed;
  // A phone without a syllable still succeeds and hands back -1; failure comes from the output
  // variable or the frame.
  return answer(put(out, syllable_stress(in, phone_at(in, rvm::arg_pointer(position)))));
}

int32_t old_r_source_rule(void* in, uint32_t, uint32_t out) {
  using namespace ::dede61::duration_hook;
  rvm::KernelFrame frame(in);
  if (!frame.ok()) return pvv::kRuleFailed;
  return answer(put(out, kavro_dede61_old_r_source(in)));
}

int32_t connected_number_aj_context_rule(void* in, uint32_t, uint32_t position, uint32_t out) {
  using namespace ::dede61::duration_hook;
  rvm::KernelFrame frame(in);
  if (!frame.ok()) return pvv::kRuleFailed;
  return answer(put(out, connected_number_aj_context(in, phone_at(in, rvm::arg_pointer(position)))));
}

int32_t adjust_connected_number_nucleus_rule(void* in, uint32_t) {
  using namespace ::dede61::duration_hook;
  rvm::KernelFrame frame(in);
  if (!frame.ok()) return pvv::kRuleFailed;
  kavro_dede61_adjust_connected_number_nucleus(in);
  return pvv::kRuleSucceeded;
}

}  // namespace dede61

extern "C" {

int32_t kavro_dede61_german_duration(void* in, int32_t kind, int32_t duration, int32_t, uint32_t, uint32_t) {
  using namespace ::dede61::duration_hook;
  return hook(in, kind, duration);
}

int32_t kavro_dede61_old_r_source(void* in) {
  using namespace ::dede61::duration_hook;
  const Places& p = places();
  const uint32_t cur = current_phone(in);
  if (cur == 0 || !run(in, p.consonant_r)) return 0;
  // This comes before the syllable test, so an r that does not begin a syllable can still be class
  // 3.
  if (run(in, p.number_four_r)) return 3;
  if (!boundary_before(in, cur, p.syllable)) return 0;
  const uint32_t next = dede61::next_phone(in, cur);
  // Before a j the r counts only when both share a syllable and a vowel follows the j.
  if (named(next, p.j)) {
    if (boundary_before(in, next, p.syllable)) return 0;
    return vowel(dede61::next_phone(in, next)) ? 3 : 0;
  }
  if (!vowel(next)) return 0;
  const uint32_t prev = dede61::prior_phone(in, cur);
  if (prev == 0 || named(prev, p.hash)) return 1;
  // h is the stress around the previous phone and l around the r. A stress of -1 fits neither pair
  // of tests below and falls through to the vowel tests.
  const int32_t h = dede61::syllable_stress(in, prev), l = dede61::syllable_stress(in, cur);
  // The order matters: with h 1, l 0 and an i after the r, this gives 2 before the front vowel
  // list could give 1.
  if (vowel(prev) && h == 1 && l == 0) return named(next, p.U) ? 3 : 2;
  if (h == 0 && l == 1) return 1;
  for (int x : p.front)
    if (named(next, x)) return 1;
  if (named(next, p.w)) return 1;
  return vowel(prev) && named(next, p.U) ? 3 : 2;
}

void kavro_dede61_adjust_connected_number_nucleus(void* in) {
  using namespace ::dede61::duration_hook;
  const Places& p = places();
  if (p.nuc_dur == -1) return;
  const int32_t gain = dede61::connected_number_nucleus_gain(in);
  void* cell = rvm::global_value(in, p.nuc_dur);
  const int32_t nuc = pvv::load<int32_t>(cell);
  // A nucleus of zero or less is left alone. In context 1, 50 ms becomes 73 ms (500000 + 230000).
  // Each call adds the gain again, so call it once per nucleus.
  if (gain != 0 && nuc > 0) pvv::store<int32_t>(cell, nuc + gain);
}

}  // extern "C"
