// Chart edits over the register range: forming ranges, projection, time
// splits, token insertion, deletion from the registers, marking, the
// insertion trace and the index callbacks.
#include "Engine/Runtime/chart/rvm_edit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace {

using namespace rvm;

// Rule-level edits turn the registers lpta and rpta into two marks of the target stream, then
// insert, delete or overwrite the tokens between them. vrange_2pt forms that range for the
// two-pointer edits, splitting a time token or making a mark where needed, while insert_l and
// insert_r open an empty gap beside one register. vdef_proj and vproject carry a mark into a
// further stream. The registers are input and output at once, so the range must be formed before
// their nodes are read. Return codes differ: vrange_2pt and the two-pointer edits answer 1 for
// failure, the helpers answer 0.
constexpr int32_t kReachLimit = 199999;

uint32_t new_mark(void* instance, int s, uint32_t a, uint32_t b) {
  // A zero neighbour means the place lies beyond an end of the stream. It gives 0, which callers
  // pass on as failure.
  if (a == 0 || b == 0) return 0;
  return pvv::ref(vins_sync(instance, s, a, b));
}

// A new mark just left / right of mark p in stream s.
uint32_t mark_before(void* instance, int s, uint32_t p) { return new_mark(instance, s, left(instance, p, s), p); }
// The neighbour handed on may be a token or a mark, because right() answers whichever comes next
// in the stream.
uint32_t mark_after(void* instance, int s, uint32_t p) { return new_mark(instance, s, p, right(instance, p, s)); }

// Settles a location for an edit: a place inside a time token becomes a
// new mark; ambiguous places take the run's end given by rightmost. False
// when the place runs off the chart or no mark could be made.
bool settle_for_edit(void* instance, rvm_location* l, bool rightmost) {
  if (l->node == 0) return false;
  // A settled location is taken as it stands, without looking at the chart again.
  if (l->flags & kLocSettled) return true;
  const int code = vnormalize(instance, l);
  if (code == kNormOffChart) return false;
  if (code == kNormAmbiguous) l->node = rightmost ? rmost(instance, l->stream, l->node) : lmost(instance, l->stream, l->node);
  if (code == kNormInToken) {
    // The offset counts in the location's own stream, so the token is split there and not in the
    // stream of the edit.
    const uint32_t g = vsplit_time(instance, l->stream, l->node, l->offset);
    if (g == 0) return false;
    l->node = g;
  }
  // Clears the offset as well: after a split the node already includes it, and keeping it would
  // count the distance twice.
  settle_at(l, l->node);
  return true;
}

// rpta reachable rightwards from lpta in s.
bool reachable(void* instance, int s) {
  const uint32_t target = rpta(instance)->node;
  uint32_t x = lpta(instance)->node;
  // Hitting the limit answers false, unlike a Walk, which raises. A target to the left of lpta
  // also ends here as false, once the walk runs off the chart.
  for (int32_t steps = 0; x != 0 && steps < kReachLimit; ++steps) {
    if (x == target) return true;
    x = mark_right_of(instance, x, s);
  }
  return false;
}

// A value of the field-0 type of s made from a value of type `from`.
struct Scalar {
  // Value references built from a Scalar point into these bytes, so the Scalar must outlive the
  // call that uses the reference.
  unsigned char bytes[8];
  int16_t type;
};

Scalar convert(int s, const void* data, int16_t from) {
  Scalar out{};
  out.type = field_type(s, 0);
  if (from == out.type) {
    // Equal types are copied bit for bit; other pairs go through vassign, which writes the value
    // in the type of field 0.
    std::memcpy(out.bytes, data, static_cast<std::size_t>(value_length(from)));
    return out;
  }
  const rvm_value_ref src{const_cast<void*>(data), from, 0};
  const rvm_value_ref dst{out.bytes, out.type, 0};
  vassign(&dst, &src);
  return out;
}

// Literals store wider numbers high byte first, as a sign bit and a magnitude, not as two's
// complement. With width 2, 01 2C gives 300 and 80 05 gives -5. A single byte is unsigned, so 85
// gives 133.
int32_t decode(const uint8_t* p, int width) {
  if (width == 1) return p[0];
  const bool negative = (p[0] & 0x80) != 0;
  int32_t v = p[0] & 0x7f;
  for (int i = 1; i < width; ++i) v = v << 8 | p[i];
  return negative ? -v : v;
}

// Puts count values between lpta and rpta of s: one token each, split by
// new marks, lpta ending on the mark before the last token.
int insert_values(void* instance, int s, int32_t count, const void* data, int width, int16_t type) {
  rvm_location* l = lpta(instance);
  rvm_location* r = rpta(instance);
  for (int32_t i = 0; i < count; ++i) {
    const auto* p = static_cast<const uint8_t*>(data) + static_cast<std::ptrdiff_t>(i) * width;
    // The bytes are copied out first because the source may lie at any alignment; width is at most
    // 4.
    unsigned char raw[4] = {};
    std::memcpy(raw, p, static_cast<std::size_t>(width));
    const Scalar v = convert(s, raw, type);
    const rvm_value_ref ref{const_cast<unsigned char*>(v.bytes), v.type, 0};
    if (!vins_tok(instance, s, l->node, r->node, &ref)) return 0;
    if (i + 1 < count) {
      const uint32_t tok = right(instance, l->node, s);
      // The next value needs an empty gap, so a mark goes between the token just made and rpta,
      // and lpta moves onto it. Three values give l [v0] g1 [v1] g2 [v2] r, with lpta left on g2.
      // No mark follows the last value, since rpta closes it.
      const uint32_t g = new_mark(instance, s, tok, r->node);
      if (g == 0) return 0;
      l->node = g;
    }
  }
  return 1;
}

// Whether the spine, walked right from a, meets m before b.
bool spine_between(void* instance, uint32_t a, uint32_t m, uint32_t b) {
  Walk w(instance);
  // The walk starts one mark past a, so neither a nor b counts as between. Running off the spine
  // without meeting b answers false.
  for (uint32_t x = a == 0 ? 0 : spine_right(instance, a); x != 0 && x != b; x = spine_right(instance, x)) {
    if (x == m) return true;
    w.step();
  }
  return false;
}

// Delete what lies between lpta and rpta of s unless they are adjacent.
void clear_between(void* instance, int s) {
  const uint32_t a = lpta(instance)->node;
  const uint32_t b = rpta(instance)->node;
  // Both directions must agree before the deletion is skipped.
  if (right(instance, a, s) != b || left(instance, b, s) != a) vdel_2pt(instance, s, a, b);
}

// The insertion trace: a debugging aid that exists only when the
// environment names a file for it.
struct Tap {
  // Guards the single attempt to open the trace; the lock then keeps lines from different threads
  // apart. All instances in the process share both.
  std::once_flag once;
  std::mutex lock;
  FILE* file = nullptr;
};
Tap& tap() {
  static Tap t;
  return t;
}

}  // namespace

extern "C" {

// Links mark m into stream s between its direct neighbours l and r, each a mark or a token. The
// caller must pass true neighbours, because whatever lay between them drops out of the chain.
int vproject(void* instance, uint32_t m, uint32_t l, uint32_t r, int32_t s) {
  if (m == 0) return 0;
  // Already in s counts as success and changes nothing, so callers may project the same mark
  // repeatedly.
  if (in_stream(instance, m, s)) return 1;
  if (l == 0 || r == 0) return 0;
  const bool lm = is_mark(l);
  const bool rm = is_mark(r);
  // Two tokens never stand side by side in a stream, so at least one neighbour has to be a mark.
  if (!lm && !rm) return 0;
  if (lm)
    set_right(instance, l, s, m);
  else
    set_word(l, 1, m);
  if (rm)
    set_left(instance, r, s, m);
  else
    set_word(r, 0, m);
  const uint32_t k = kword(instance) + static_cast<uint32_t>(s);
  // The right link is written whole: the new target, the bit that puts m in s, and the fence bit m
  // had before.
  set_word(m, k, r | kInStream | (word(m, k) & kFence));
  set_left(instance, m, s, l);
  // With a second stream the mark is no longer single-stream, and joining a sequential stream also
  // ends its non-sequential-only state.
  uint32_t w1 = word(m, 1) & ~kSingleStream;
  if (!nonseq(instance, s)) w1 &= ~kNonSeqOnly;
  set_word(m, 1, w1);
  init_record(instance)->run = 1;
  rvm_chart_state* c = chart(instance);
  if (unsettled(m) && c->spine_mode) {
    // The spine place follows the stream: just before the next mark of s,
    // unless the spine already puts it between its two marks of s.
    const uint32_t before = rm ? r : tok_right(r);
    const uint32_t after = lm ? l : tok_left(l);
    if (before != 0 && before != m && spine_right(instance, m) != before &&
        !spine_between(instance, after, m, before)) {
      // Both spine neighbours are read before any link changes. They are then joined to each
      // other, which takes m out of its old place before it is inserted at the new one.
      const uint32_t pl = spine_left(m);
      const uint32_t pr = spine_right(instance, m);
      if (pl != 0) SETSPINER(instance, pl, pr);
      if (pr != 0) SETSPINEL(instance, pr, pl);
      // Moving m changes the total order, so cached left-of answers must go stale.
      spine_changed.fetch_add(1, std::memory_order_relaxed);
      INSSPINER(instance, m, spine_left(before));
    }
  }
  return 1;
}

int vdef_proj(void* instance, uint32_t m, int32_t s) {
  if (m == 0) return 0;
  if (in_stream(instance, m, s)) return 1;
  // Finds the nearest mark of s to the left through the spine; without one the mark has no place
  // in s.
  const uint32_t l = vgetsc(instance, 1, 1, m, s);
  if (l == 0) return 0;
  // Projection mode searches for the right neighbour from m itself. Otherwise it is simply the
  // next mark of s after l.
  const uint32_t r = chart(instance)->projection_mode ? vgetsc(instance, 0, 1, m, s) : mark_right_of(instance, l, s);
  // The mark goes between two marks of s that nothing separates; a token
  // between them would be cut out of its stream, so that is refused.
  if (r == 0 || right(instance, l, s) != r) return 0;
  return vproject(instance, m, l, r, s);
}

// Cuts |c| units off the token beside m and answers the new mark, or 0. With c = 30 and a token of
// 100 to the right of m, the stream becomes m [30] g [70]. A negative c does the same on the left,
// giving [70] g [30] m.
uint32_t vsplit_time(void* instance, int32_t s, uint32_t m, int32_t c) {
  if (m == 0) return 0;
  uint32_t t = 0;
  uint32_t g;
  if (c < 0) {
    const uint32_t n = left(instance, m, s);
    if (n != 0 && !is_mark(n)) t = n;
    // The mark is made first: it leaves the old token on its far side and an empty gap between g
    // and m, which the new token fills.
    g = new_mark(instance, s, n, m);
  } else {
    const uint32_t n = right(instance, m, s);
    if (n != 0 && !is_mark(n)) t = n;
    g = new_mark(instance, s, m, n);
  }
  if (g == 0) return 0;
  const int32_t len = c < 0 ? -c : c;
  const int16_t type = field_type(s, 0);
  auto typed = [type](int32_t v, unsigned char* out) {
    if (type == kTypeShort)
      pvv::store<int16_t>(out, static_cast<int16_t>(v));
    else
      pvv::store<int32_t>(out, v);
  };
  unsigned char value[4];
  // Without a token beside m nothing is shortened, and the new token alone supplies the distance.
  if (t != 0) {
    typed(duration(s, t) - len, value);
    // Rebuilds the whole token from its new duration, so its other fields start again from the
    // default data and the feature row.
    vinitflds(s, tok_data(t), value);
  }
  typed(len, value);
  const rvm_value_ref ref{value, type, 0};
  const int ok = c < 0 ? vins_tok(instance, s, g, m, &ref) : vins_tok(instance, s, m, g, &ref);
  return ok ? g : 0;
}

// Answers 0 when the range stands and 1 when it cannot be formed. A failure may come after marks
// were made or registers moved, so callers must not take 1 to mean an untouched chart.
int vrange_2pt(void* instance, rvm_location* l, rvm_location* r, int32_t s, int32_t mode) {
  rvm_chart_state* c = chart(instance);
  const int ls = l->stream;
  if (mode == kRangeTwoRegisters) {
    // The comparison works on copies, so nothing it does to a location reaches the registers.
    rvm_location lc = *l;
    rvm_location rc = *r;
    vcomp_pta(instance, &lc, &rc);
    if (test_result(instance) == 0) return 1;
    // The left register takes the right end of a coincident run and the right register the left
    // end, which gives the tightest range.
    if (!settle_for_edit(instance, l, true) || !settle_for_edit(instance, r, false)) return 1;
  } else {
    enum Step { kWiden, kSingle, kNewRight } step = kWiden;
    uint32_t p = 0;
    if (l->node == 0) return 1;
    // A node already in its stream with no offset needs no normalising and goes straight to
    // widening.
    if (!in_stream(instance, l->node, ls) || l->offset != 0) {
      switch (vnormalize(instance, l)) {
        case kNormInToken:
          // Inside a token the split gives one mark at the exact time. A second mark is made to
          // its right further down, so the range is an empty gap within the former token.
          p = vsplit_time(instance, ls, l->node, l->offset);
          if (p == 0) return 1;
          l->node = p;
          step = kNewRight;
          break;
        case kNormSettled: step = kSingle; break;
        case kNormAmbiguous: step = kWiden; break;
        default: return 1;
      }
    }
    // The edit works in the register's stream; a mark outside it is first
    // placed there, or the range fails.
    if (!vdef_proj(instance, l->node, ls)) return 1;
    if (step == kWiden) {
      r->node = l->node;
      // With coincident marks A B C and the register on B, kRangeRun gives A to C, kRangeRunToLeft
      // A to B, and kRangeRunToRight B to C.
      if (mode == kRangeRun || mode == kRangeRunToLeft) l->node = lmost(instance, ls, l->node);
      if (mode == kRangeRun || mode == kRangeRunToRight) r->node = rmost(instance, ls, r->node);
      // A run of several marks already forms a range and needs no new mark; a lone mark has to be
      // given a partner.
      step = r->node != l->node ? kNewRight : kSingle;
      if (r->node != l->node) {
        settle_at(l, l->node);
        settle_at(r, r->node);
        r->stream = static_cast<uint8_t>(ls);
        goto project;
      }
    }
    p = l->node;
    if (step == kSingle) {
      // Nothing can stand to the right of the end mark, so there the partner goes on the left.
      if (mode == kRangeRun && p == c->end_mark) {
        if (p == c->start_mark) return 1;
        r->node = p;
        l->node = mark_before(instance, ls, p);
        if (l->node == 0) return 1;
        goto settle;
      }
      if (mode == kRangeRunToLeft) {
        if (p == c->start_mark) return 1;
        r->node = p;
        l->node = mark_before(instance, ls, p);
        if (l->node == 0) return 1;
        goto settle;
      }
      // The remaining modes need room to the right, which the end mark does not have.
      if (mode != kRangeRun && p == c->end_mark) return 1;
    }
    r->node = mark_after(instance, ls, p);
    if (r->node == 0) return 1;
    l->node = p;
  settle:
    settle_at(l, l->node);
    settle_at(r, r->node);
    // The range was formed in the left register's stream, so rpta takes that number even when the
    // edit is for another stream s.
    r->stream = static_cast<uint8_t>(ls);
  }
project:
  // The edit itself happens in s, so both ends must lie there too.
  if (!vdef_proj(instance, l->node, s) || !vdef_proj(instance, r->node, s)) return 1;
  return 0;
}

// Opens an empty gap just left of r: r settles on its mark p, and out takes a new mark g before p.
// The stream number of out is not written.
int vrange_l(void* instance, rvm_location* r, rvm_location* out, int32_t s, int32_t project_all) {
  if (!settle_for_edit(instance, r, false)) return 0;
  const uint32_t p = r->node;
  if (!vdef_proj(instance, p, s)) return 0;
  if (p == chart(instance)->start_mark) return 0;
  const uint32_t g = mark_before(instance, s, p);
  if (g == 0) return 0;
  if (project_all) {
    const int n = streams(instance);
    // Puts g beside p in each stream that holds p, so the gap opens in all of them. Stream s
    // already has g and passes unchanged. A refusal ends the loop but not the call.
    for (int i = 0; i < n; ++i)
      if (in_stream(instance, p, i) && !vproject(instance, g, left(instance, p, i), p, i)) break;
  }
  settle_at(out, g);
  return 1;
}

int32_t insert_r(void* instance, int32_t s, int32_t length, const uint8_t* literal, int32_t project_all) {
  rvm_location* l = lpta(instance);
  if (!settle_for_edit(instance, l, true)) rvm_raise_error(instance);
  const uint32_t p = l->node;
  if (!vdef_proj(instance, p, s) || p == chart(instance)->end_mark) rvm_raise_error(instance);
  // Made in s before the projection loop, which therefore finds g already placed there.
  const uint32_t g = mark_after(instance, s, p);
  if (g == 0) rvm_raise_error(instance);
  if (project_all) {
    const int n = streams(instance);
    for (int i = 0; i < n; ++i)
      if (in_stream(instance, p, i) && !vproject(instance, g, p, right(instance, p, i), i)) break;
  }
  settle_at(rpta(instance), g);
  if (!ins_tokens(instance, s, literal, length)) rvm_raise_error(instance);
  return 0;
}

int32_t insert_l(void* instance, int32_t s, int32_t length, const uint8_t* literal, int32_t project_all) {
  if (!vrange_l(instance, rpta(instance), lpta(instance), s, project_all)) rvm_raise_error(instance);
  if (!ins_tokens(instance, s, literal, length)) rvm_raise_error(instance);
  return 0;
}

// The literal starts with a byte giving the type of its values, and length counts that byte too.
// Answers 1 when done and 0 for a type it does not take or a failed insertion.
int ins_tokens(void* instance, int32_t s, const uint8_t* literal, int32_t length) {
  const int16_t t0 = field_type(s, 0);
  if (t0 != kTypeShort && t0 != kTypeEnum16 && t0 != kTypeInt && t0 != kTypeEnum8) return 0;
  // No literal at all leaves the range alone, whereas a literal of just the type byte empties it.
  if (length <= 0) return 1;
  int width;
  int16_t type;
  switch (literal[0]) {
    case kLitBytes: width = 1, type = kTypeEnum8; break;
    case kLitEnum16: width = 2, type = kTypeEnum16; break;
    case kLitInt: width = 4, type = kTypeInt; break;
    case kLitShort: width = 2, type = kTypeShort; break;
    default: return 0;
  }
  if (length == 1) {
    clear_between(instance, s);
    return 1;
  }
  // Decoded values are handed on in native order.
  const int32_t count = (length - 1) / width;
  // Each value is decoded and inserted singly, so the split between tokens is made here and not in
  // insert_values.
  for (int32_t i = 0; i < count; ++i) {
    const int32_t v = decode(literal + 1 + i * width, width);
    unsigned char raw[4];
    if (width == 1)
      raw[0] = static_cast<uint8_t>(v);
    else if (width == 2)
      pvv::store<int16_t>(raw, static_cast<int16_t>(v));
    else
      pvv::store<int32_t>(raw, v);
    if (!insert_values(instance, s, 1, raw, width, type)) return 0;
    if (i + 1 < count) {
      const uint32_t tok = right(instance, lpta(instance)->node, s);
      const uint32_t g = new_mark(instance, s, tok, rpta(instance)->node);
      if (g == 0) return 0;
      lpta(instance)->node = g;
    }
  }
  return 1;
}

// Here length counts values, not bytes, and there is no type byte. The data is in native byte
// order, and zero or fewer values empty the range.
int ins_tokens_run(void* instance, int32_t s, const void* data, int32_t length, int32_t type) {
  if (length <= 0) {
    clear_between(instance, s);
    return 1;
  }
  const int width = type == kTypeInt ? 4 : type == kTypeEnum8 ? 1 : 2;
  const int16_t t = type == kTypeInt ? kTypeInt : type == kTypeEnum8 ? kTypeEnum8 : kTypeShort;
  return insert_values(instance, s, length, data, width, t);
}

int32_t insert_2pt_s(void* instance, int32_t s, int32_t length, const uint8_t* data, int32_t mode) {
  if (vrange_2pt(instance, lpta(instance), rpta(instance), s, mode) != 0) return 1;
  // The marks must stand in order in s before tokens go between them; a range that fails this is
  // declined with 1, not raised.
  if (!reachable(instance, s)) return 1;
  if (!ins_tokens_run(instance, s, data, length, kTypeEnum8)) rvm_raise_error(instance);
  return 0;
}

int32_t insert_2pt_i(void* instance, int32_t s, int32_t length, const uint8_t* data, int32_t mode) {
  if (vrange_2pt(instance, lpta(instance), rpta(instance), s, mode) != 0) return 1;
  if (!ins_tokens_run(instance, s, data, length, kTypeShort)) rvm_raise_error(instance);
  return 0;
}

// A token variable without a selector inserts its whole token; otherwise the selected field or
// plain value is converted to the type of field 0.
int32_t insert_2ptv(void* instance, int32_t s, void* var, int32_t mode) {
  if (vrange_2pt(instance, lpta(instance), rpta(instance), s, mode) != 0) return 1;
  if (!reachable(instance, s)) return 1;
  rvm_value_ref src{};
  vinitloc_new(&src, var);
  const bool token_var = var_type(var) >= 0;
  int ok;
  if (token_var && var_selector(var) == kNoSelector) {
    // A whole token is copied only into its own stream; another stream's
    // data has another length and layout.
    if (var_type(var) != s) return 1;
    // With no value pointer the trace line shows value 0 and the stream number as its kind.
    tapInsert(instance, s, nullptr, var_type(var));
    ok = vins_tok(instance, s, lpta(instance)->node, rpta(instance)->node, &src);
  } else {
    const Scalar v = convert(s, src.data, src.type);
    const rvm_value_ref ref{const_cast<unsigned char*>(v.bytes), v.type, 0};
    tapInsert(instance, s, v.bytes, v.type);
    ok = vins_tok(instance, s, lpta(instance)->node, rpta(instance)->node, &ref);
  }
  // Only a token variable has a selector of its own; a short variable
  // keeps its value in that place.
  if (token_var) set_var_selector(var, kNoSelector);
  if (!ok) rvm_raise_error(instance);
  return 0;
}

void tapInsert(void* instance, int32_t s, const void* value, int32_t type) {
  Tap& t = tap();
  // The environment is read once per process, so setting the name later has no effect. call_once
  // also makes the file pointer visible to the other threads.
  std::call_once(t.once, [&t] {
    const char* path = std::getenv("PVV_INSERT_TAP");
    if (path == nullptr || *path == '\0') return;
    // The trace holds the text being spoken: readable by its owner only.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    t.file = ::fdopen(fd, "w");
    if (t.file == nullptr) ::close(fd);
  });
  // Without a trace file the call ends here, before the lock is taken.
  if (t.file == nullptr) return;
  int32_t v = 0;
  if (value != nullptr) {
    if (type == kTypeShort || type == kTypeEnum16) v = pvv::load<int16_t>(value);
    if (type == kTypeInt) v = pvv::load<int32_t>(value);
    if (type == kTypeEnum8) v = *static_cast<const uint8_t*>(value);
  }
  std::lock_guard<std::mutex> g(t.lock);
  std::fprintf(t.file, "ins field %d\tkind %d\tvalue %d\tbetween %d %d\n", s, type, v,
               static_cast<int>(lpta(instance)->node), static_cast<int>(rpta(instance)->node));
  // Flushed line by line, so the trace is complete up to the last insertion if the process dies.
  std::fflush(t.file);
}

int32_t delete_2pt(void* instance, int32_t s, int32_t mode) {
  if (vrange_2pt(instance, lpta(instance), rpta(instance), s, mode) != 0) return 1;
  vdel_2pt(instance, s, lpta(instance)->node, rpta(instance)->node);
  return 0;
}

// Unlike settle_for_edit, an ambiguous place keeps the node it has and is not moved to an end of
// its run.
int32_t delete_1pt(void* instance, int32_t s) {
  rvm_location* l = lpta(instance);
  if (l->node == 0) rvm_raise_error(instance);
  if (!(l->flags & kLocSettled)) {
    const int code = vnormalize(instance, l);
    if (code == kNormOffChart) rvm_raise_error(instance);
    if (code == kNormInToken) {
      const uint32_t g = vsplit_time(instance, l->stream, l->node, l->offset);
      if (g == 0) rvm_raise_error(instance);
      l->node = g;
    }
    settle_at(l, l->node);
  }
  if (!vdel_1pt(instance, s, l->node)) rvm_raise_error(instance);
  return 0;
}

// Writes value into one field of each token from a to b. The setter gets a bare pointer, so the
// value must already have the field's type, which mark_s and mark_v check. An empty range still
// answers 1.
int vmark(void* instance, int32_t s, int32_t field, uint32_t a, uint32_t b, const void* value) {
  init_record(instance)->run = 1;
  const uint32_t end = chart(instance)->end_mark;
  if (a == b || a == end) return 1;
  const rvm_stream_decl* d = stream_decl(s);
  Walk w(instance);
  for (uint32_t x = a; x != 0 && x != b && x != end;) {
    const uint32_t n = right(instance, x, s);
    if (n == 0) break;
    // Coincident marks have no token between them and are only stepped over.
    if (is_mark(n)) {
      x = n;
    } else {
      d->setters[field](tok_data(n), value);
      x = tok_right(n);
    }
    w.step();
  }
  return 1;
}

int32_t mark_s(void* instance, int32_t s, int32_t field, int32_t value, int32_t mode) {
  if (vrange_2pt(instance, lpta(instance), rpta(instance), s, mode) != 0) return 1;
  // A field of another type is left alone, and the answer is still 0.
  if (field_type(s, field) == kTypeEnum8) {
    const uint8_t byte = static_cast<uint8_t>(value);
    vmark(instance, s, field, lpta(instance)->node, rpta(instance)->node, &byte);
  }
  return 0;
}

int32_t mark_v(void* instance, int32_t s, int32_t field, void* var, int32_t mode) {
  if (vrange_2pt(instance, lpta(instance), rpta(instance), s, mode) != 0) return 1;
  rvm_value_ref src{};
  vinitloc_new(&src, var);
  if (src.type == field_type(s, field)) vmark(instance, s, field, lpta(instance)->node, rpta(instance)->node, src.data);
  // The selector is cleared even when the types differ and nothing was marked.
  if (var_type(var) >= 0) set_var_selector(var, kNoSelector);
  return 0;
}

int32_t wordIndexCallback(void* instance, void* var) {
  rvm_linkbuf* lb = linkbuf_of(instance);
  if (lb == nullptr || lb->word_index_callback.function == nullptr) return 0;
  // The stored pointer must have exactly this signature: the number comes first and the client
  // data second, the reverse of the user callback.
  auto fn = reinterpret_cast<void (*)(int32_t, void*)>(lb->word_index_callback.function);
  fn(var_short(var), lb->word_index_callback.data);
  return 0;
}

int32_t userIndexCallback(void* instance, uint32_t argument) {
  rvm_linkbuf* lb = linkbuf_of(instance);
  if (lb == nullptr || lb->user_index_callback.function == nullptr) return 0;
  auto fn = reinterpret_cast<void (*)(void*, uint32_t)>(lb->user_index_callback.function);
  fn(lb->user_index_callback.data, argument);
  return 0;
}

}  // extern "C"
