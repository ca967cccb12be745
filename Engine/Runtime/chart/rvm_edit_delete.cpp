// Deletion: chains of nodes taken out of one stream, marks removed from a
// stream, and the upkeep of mark flags and of the spine that follows.
#include <cstring>
#include <vector>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/memory/rvm_heap.h"

namespace {

using namespace rvm;

constexpr int32_t kChainLimit = 199999;

void free_node(void* instance, uint32_t node) { freeRvmHeapObject(instance, pvv::at(node)); }

// Takes a mark out of the spine, joining its neighbours.
void spine_unlink(void* instance, uint32_t m) {
  const uint32_t l = spine_left(m);
  const uint32_t r = spine_right(instance, m);
  // Both neighbours are read before this point because the mark's own links are cleared below. A
  // null side means the mark ended the spine there, so only the other side is relinked.
  if (l != 0) SETSPINER(instance, l, r);
  if (r != 0) SETSPINEL(instance, r, l);
  SETSPINEL(instance, m, 0);
  SETSPINER(instance, m, 0);
  bump_spine();
}

// Word 1 flags from the streams the mark still lies in.
void recompute_flags(void* instance, uint32_t m) {
  const int n = streams(instance);
  int count = 0;
  // Starts true, so a mark in no stream would count as non-sequential; the count test below keeps
  // both flags off it. A mark left in exactly one non-sequential stream gets both flags.
  bool only_nonseq = true;
  for (int s = 0; s < n; ++s)
    if (in_stream(instance, m, s)) {
      ++count;
      only_nonseq = only_nonseq && nonseq(instance, s);
    }
  uint32_t w = word(m, 1) & ~kLinkFlags;
  if (count == 1) w |= kSingleStream;
  if (count > 0 && only_nonseq) w |= kNonSeqOnly;
  set_word(m, 1, w);
}

// Skips marks flagged unsettled and returns the nearest one that is not. Running off the spine
// raises an error, so callers never have to handle a null result.
uint32_t settled_neighbour(void* instance, uint32_t m, bool rightwards) {
  Walk w(instance);
  for (uint32_t x = rightwards ? spine_right(instance, m) : spine_left(m); x != 0;
       x = rightwards ? spine_right(instance, x) : spine_left(x)) {
    if (!unsettled(x)) return x;
    w.step();
  }
  rvm_raise_error(instance);
}

rvm_del_walk walk_from(void* instance, uint32_t start, uint8_t direction) {
  rvm_del_walk r{direction, 0, start, 0};
  std::vector<uint8_t> buffer(static_cast<std::size_t>(streams(instance)) + 1);
  seqscan(instance, &r, buffer.data());
  return r;
}

// Flags the marks from start to last, both included, going left for direction 255 and right
// otherwise. A scan that passed no mark has last 0 and flags nothing.
void flag_stretch(void* instance, const rvm_del_walk& r) {
  if (r.start == 0 || r.last == 0) return;
  Walk w(instance, kChainLimit + 1);
  for (uint32_t x = r.start; x != 0; x = r.direction == 255 ? spine_left(x) : spine_right(instance, x)) {
    set_word(x, 2, word(x, 2) | kUnsettled);
    if (x == r.last) return;
    w.step();
  }
}

// After mark m left stream h while staying in others: marks whose spine
// place may no longer agree with every stream are flagged unsettled.
void spine_upkeep(void* instance, uint32_t m, int h) {
  rvm_chart_state* c = chart(instance);
  const int n = streams(instance);
  const uint32_t wl = settled_neighbour(instance, m, false);
  const uint32_t wr = settled_neighbour(instance, m, true);
  int k = 0;
  bool tied_right = false;
  bool shared = false;
  for (int i = 0; i < n; ++i) {
    // Visits each stream once, from the highest down to h and then from 0 up to h - 1. With n = 5
    // and h = 2 the order is 4, 3, 2, 0, 1.
    const int j = i <= n - 1 - h ? n - 1 - i : i - (n - h);
    if (in_stream(instance, m, j)) {
      if (in_stream(instance, wl, j)) {
        // Returning here or below means m shares a stream with both neighbours, be it the same
        // stream or two different ones, so its place between them is still fixed. Past the loop, m
        // is tied to one side at most: k > 0 means the left, tied_right the right.
        if (tied_right || in_stream(instance, wr, j)) return;
        ++k;
      } else if (in_stream(instance, wr, j)) {
        if (k > 0) return;
        tied_right = true;
      }
    } else if (in_stream(instance, wl, j) && in_stream(instance, wr, j)) {
      shared = true;
    }
  }
  rvm_del_walk a{0, 0, m, m};
  rvm_del_walk b{0, 0, 0, 0};
  // Some stream holds both neighbours but not m, so their order is fixed without it. The
  // candidates are then m alone (a) and the marks on the side m is not tied to (b), or on both
  // sides if it has no tie.
  if (shared) {
    const uint32_t w1 = word(m, 1);
    a.flag = (w1 & (kSingleStream | kNonSeqOnly)) == 0 ? 1 : 0;
    if (tied_right) {
      b = walk_from(instance, wl, 255);
    } else if (k > 0) {
      b = walk_from(instance, wr, 1);
    } else {
      const rvm_del_walk lw = walk_from(instance, wl, 255);
      const rvm_del_walk rw = walk_from(instance, wr, 1);
      // Joins both scans into one stretch running rightwards from the far left end to the far
      // right end. A scan that passed nothing falls back to its own starting mark, so wl and wr
      // are always included.
      b = rvm_del_walk{2, lw.flag | rw.flag, lw.last ? lw.last : wl, rw.last ? rw.last : wr};
    }
  } else if (tied_right) {
    a = walk_from(instance, wl, 255);
    b = walk_from(instance, m, 1);
  } else if (k > 0) {
    a = walk_from(instance, wr, 1);
    b = walk_from(instance, m, 255);
  } else {
    return;
  }
  c->walks[0] = a;
  c->walks[1] = b;
  // Only one of the two recorded stretches is flagged: a by preference, b when a's flag is set.
  flag_stretch(instance, a.flag ? b : a);
}

}  // namespace

extern "C" {

// Walks outwards from rec->start until a mark shares a stream with the reference, the spine
// neighbour just behind the start. With a reference in streams 1 and 3 and marks in 2, 4 and 3,
// last ends on the second mark; if the start itself shares a stream, last stays 0. The buffer
// needs one byte per stream, and a missing reference raises an error.
void seqscan(void* instance, rvm_del_walk* rec, uint8_t* buffer) {
  const int n = streams(instance);
  const bool rightwards = rec->direction != 255;
  const uint32_t ref = rightwards ? spine_left(rec->start) : spine_right(instance, rec->start);
  int count = 0;
  for (int s = 0; s < n && ref != 0; ++s)
    if (in_stream(instance, ref, s)) buffer[count++] = static_cast<uint8_t>(s);
  if (count == 0) rvm_raise_error(instance);
  rec->flag = 0;
  rec->last = 0;
  Walk w(instance, kChainLimit + 1);
  for (uint32_t x = rec->start; x != 0; x = rightwards ? spine_right(instance, x) : spine_left(x)) {
    for (int i = 0; i < count; ++i)
      if (in_stream(instance, x, buffer[i])) return;
    rec->last = x;
    // A single mark lacking either of the two flags sets the result for the whole stretch.
    if ((word(x, 1) & (kSingleStream | kNonSeqOnly)) != (kSingleStream | kNonSeqOnly)) rec->flag = 1;
    w.step();
  }
}

// Takes the chain first..last out of the stream named by del_stream, which the caller must set
// beforehand. Tokens are freed, while marks only lose this stream unless it was their last. The
// walk goes rightwards, so last must be reachable from first that way.
void fdeldel(void* instance, uint32_t first, uint32_t last) {
  rvm_chart_state* c = chart(instance);
  const int h = c->del_stream;
  const uint32_t k = kword(instance) + static_cast<uint32_t>(h);
  // The outer neighbours are fetched before the loop, since first and last may be freed in it.
  const uint32_t before = is_mark(first) ? left(instance, first, h) : tok_left(first);
  const uint32_t after = is_mark(last) ? right(instance, last, h) : tok_right(last);
  Walk w(instance, kChainLimit + 1);
  for (uint32_t x = first;;) {
    if (x == 0) rvm_raise_error(instance);
    uint32_t next;
    if (!is_mark(x)) {
      next = tok_right(x);
      free_node(instance, x);
    } else {
      next = right(instance, x, h);
      // Clears the mark's links in stream h but keeps the fence bit and the link flags stored in
      // the same words. The next node has to be read before this.
      set_word(x, k, word(x, k) & kFence);
      set_word(x, 3u + static_cast<uint32_t>(h), word(x, 3u + static_cast<uint32_t>(h)) & kLinkFlags);
      if (word(x, 1) & kSingleStream) {
        // A mark in no stream is gone: it leaves the spine before it is
        // freed, so no spine link ever names freed memory.
        spine_unlink(instance, x);
        free_node(instance, x);
      } else {
        // The flags come first because spine_upkeep reads them from word 1.
        recompute_flags(instance, x);
        if (c->spine_mode) spine_upkeep(instance, x, h);
      }
    }
    if (x == last) break;
    x = next;
    w.step();
  }
  const bool left_mark = before != 0 && is_mark(before);
  const bool right_mark = after != 0 && is_mark(after);
  // Two tokens are never linked directly to each other, so nothing is joined unless at least one
  // side is a mark. vdel_1pt merges such tokens before it calls here.
  if (before == 0 || after == 0 || (!left_mark && !right_mark)) return;
  if (left_mark)
    set_right(instance, before, h, after);
  else
    set_word(before, 1, after);
  if (right_mark)
    set_left(instance, after, h, before);
  else
    set_word(after, 0, before);
}

// Both marks stay, and a must lie left of b. For a, T1, m, T2, b the chain T1..T2 goes, m leaves
// the stream and a is linked to b. The del_ fields are filled in even when there is nothing to
// delete.
int vdel_2pt(void* instance, int32_t s, uint32_t a, uint32_t b) {
  rvm_chart_state* c = chart(instance);
  c->del_stream = static_cast<uint8_t>(s);
  c->del_left = a;
  c->del_right = b;
  c->del_next = mark_right_of(instance, a, s);
  c->del_prev = mark_left_of(instance, b, s);
  init_record(instance)->run = 1;
  if (a == b) return 1;
  // With no mark in between there is at most one token to remove, and a direct link between the
  // marks needs no work.
  if (c->del_next == b) {
    const uint32_t t = right(instance, a, s);
    if (t != 0 && !is_mark(t)) fdeldel(instance, t, t);
    return 1;
  }
  const uint32_t first = right(instance, a, s);
  const uint32_t last = left(instance, b, s);
  if (first == 0 || last == 0) rvm_raise_error(instance);
  fdeldel(instance, first, last);
  return 1;
}

// A result of 1 does not prove the mark was removed: it also covers a mark outside the stream, an
// anchor, a missing link, and two neighbouring tokens that cannot be merged.
int vdel_1pt(void* instance, int32_t s, uint32_t m) {
  if (m == 0) return 0;
  rvm_chart_state* c = chart(instance);
  c->del_stream = static_cast<uint8_t>(s);
  c->del_left = c->del_right = m;
  if (!in_stream(instance, m, s)) return 1;
  c->del_prev = mark_left_of(instance, m, s);
  c->del_next = mark_right_of(instance, m, s);
  // The anchors bound every stream; taking one out would leave the stream
  // without its start or end.
  if (m == c->start_mark || m == c->end_mark) return 1;
  const uint32_t l = left(instance, m, s);
  const uint32_t r = right(instance, m, s);
  if (l == 0 || r == 0) return 1;
  if (is_mark(l) || is_mark(r)) {
    fdeldel(instance, m, m);
    return 1;
  }
  if (stream_decl(s)->time_stream != 1 || !duration_typed(s)) return 1;
  // Two time tokens meet at m: they become one token of their summed length.
  const int32_t sum = duration(s, l) + duration(s, r);
  unsigned char value[4];
  if (field_type(s, 0) == kTypeShort)
    pvv::store<int16_t>(value, static_cast<int16_t>(sum));
  else
    pvv::store<int32_t>(value, sum);
  vinitflds(s, tok_data(l), value);
  // The left token now carries the sum, so 30 and 20 become 50. Linking m straight to the mark
  // beyond r gives it a mark on its right, which lets fdeldel join the left token to that mark.
  const uint32_t far = tok_right(r);
  set_right(instance, m, s, far);
  set_left(instance, far, s, m);
  free_node(instance, r);
  fdeldel(instance, m, m);
  chart_touched(instance);
  return 1;
}

}  // extern "C"
