// The chart: creation, reset, mark and token insertion, the spine and the
// navigation calls. Deletion lives with the other edits (rvm_edit.cpp).
#include "Engine/Runtime/chart/rvm_chart.h"

#include <cstring>
#include <vector>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/memory/rvm_heap.h"

// Keeps an instance's chart as linked marks and tokens: each stream is a chain between two anchor
// marks, and a further chain, the spine, runs through the marks of all streams. rvm_chart_create
// attaches the state and allocates the anchors on which initrvm, the insertions and the navigation
// calls rely. vins_tok and vins_sync extend the chains. A mark whose spine place is uncertain
// carries kUnsettled, and vgetsc and visleft then follow stream links instead. This counter is
// shared by all instances and tells visleft when its cached answers are out of date.
std::atomic<uint32_t> spine_changed{0};

namespace rvm {

void Walk::step() {
  // The step budget turns a walk over links that form a ring into an error instead of an endless
  // loop. Each loop that follows links calls this once per step.
  if (--left_ <= 0) rvm_raise_error(instance_);
}

void chart_touched(void* instance) {
  if (rvm_init_record* r = init_record(instance)) r->run = 1;
  // Once pristine is 0, rvm_chart_files_ready no longer switches the spine mode on. Either record
  // may be absent, so both are tested.
  if (rvm_chart_state* c = chart(instance)) c->pristine = 0;
}

bool duration_typed(int s) {
  // lmost and rmost ask this before duration, which answers 0 for any other type; without it each
  // token of such a stream would look like one of zero length.
  const int16_t t = field_type(s, 0);
  return t == kTypeShort || t == kTypeInt;
}

int32_t duration(int s, uint32_t token) {
  const rvm_stream_decl* d = stream_decl(s);
  const unsigned char* at = tok_data(token) + d->field_offsets[0];
  switch (d->fields[0].type) {
    case kTypeShort: return pvv::load<int16_t>(at);
    case kTypeInt: return pvv::load<int32_t>(at);
    default: return 0;
  }
}

}  // namespace rvm

namespace {

using namespace rvm;

void scan_reset(rvm_chart_state* c) { c->scan = rvm_scan_state{0, 0, 1, 1, 0}; }

// Allocates a token of stream s between marks l and r and links it in;
// 0 when the heap is exhausted.
uint32_t new_token(void* instance, int s, uint32_t l, uint32_t r) {
  const rvm_stream_decl* d = stream_decl(s);
  // A token is two link words (8 bytes: left mark, right mark) followed by its data. Allocation
  // comes before any link is written, so a full heap leaves the chain as it was. Filling the data
  // is left to the caller.
  void* t = allocRvmHeapObject(instance, 8 + d->data_length);
  if (t == nullptr) return 0;
  const uint32_t tok = pvv::ref(t);
  set_right(instance, l, s, tok);
  set_left(instance, r, s, tok);
  set_word(tok, 0, l);
  set_word(tok, 1, r);
  return tok;
}

// Links both anchors directly to each other in stream s.
void link_anchors(void* instance, rvm_chart_state* c, int s) {
  // Word k + s of a mark holds its right link in stream s together with the membership and fence
  // flags, and word 3 + s its left link. The fence is carried over while the link is replaced. The
  // outer links are 0, which is how walks notice the chart's ends.
  const uint32_t k = kword(instance) + static_cast<uint32_t>(s);
  set_word(c->start_mark, k, c->end_mark | kInStream | (word(c->start_mark, k) & kFence));
  set_word(c->end_mark, k, kInStream | (word(c->end_mark, k) & kFence));
  set_word(c->start_mark, 3u + static_cast<uint32_t>(s), 0);
  set_word(c->end_mark, 3u + static_cast<uint32_t>(s), c->start_mark);
}

void link_anchor_spine(void* instance, rvm_chart_state* c) {
  // Word 1 holds the left spine link and the mark's flags together, so only the link part is
  // replaced; the right spine link has word k - 2 to itself.
  set_word(c->start_mark, 1, word(c->start_mark, 1) & kLinkFlags);
  set_word(c->start_mark, kword(instance) - 2u, c->end_mark);
  set_word(c->end_mark, 1, c->start_mark | (word(c->end_mark, 1) & kLinkFlags));
  set_word(c->end_mark, kword(instance) - 2u, 0);
  bump_spine();
}

void mirror_anchors(void* instance, rvm_chart_state* c) {
  rvm_header* h = header(instance);
  // Copies the anchors into the blocks the header names, 4 bytes in. An offset of 0 means there is
  // no such block.
  if (h->chart_start != 0) pvv::store<uint32_t>(pvv::at(h->chart_start), 4, c->start_mark);
  if (h->chart_end != 0) pvv::store<uint32_t>(pvv::at(h->chart_end), 4, c->end_mark);
}

}  // namespace

extern "C" {

int rvm_chart_attach(void* instance) {
  if (chart(instance) != nullptr) return 1;
  rvm_header* h = header(instance);
  if (h == nullptr || h->machine_state == 0) return 0;
  // The chart state shares one block with the machine record, starting at the next multiple of 16:
  // a record of 40 bytes would put it at 48.
  constexpr std::size_t at = (sizeof(rvm_machine) + 15) & ~std::size_t{15};
  void* grown = pvv_arena_realloc(pvv::at(h->machine_state), at + sizeof(rvm_chart_state));
  if (grown == nullptr) return 0;
  // Growing may move the block, so the new offset is stored before chart() is asked again.
  // Pointers into the old machine block must not be used after this call.
  h->machine_state = pvv::ref(grown);
  auto* c = chart(instance);
  if (c == nullptr) return 0;
  // The grown part of the block has no defined content, so it is cleared before the few nonzero
  // defaults are set.
  std::memset(c, 0, sizeof *c);
  c->projection_mode = 1;
  c->k = kword(instance);
  scan_reset(c);
  return 1;
}

int rvm_chart_create(void* instance, int init_streams) {
  if (!rvm_chart_attach(instance)) return 0;
  rvm_chart_state* c = chart(instance);
  rvm_library* lib = library(instance);
  const int n = streams(instance);
  // Stays 0 if the heap reset or an anchor allocation fails, so initrvm and rvm_chart_files_ready
  // refuse a half-built chart.
  c->initialised = 0;
  c->k = kword(instance);
  // 24 fixed bytes plus a left and a right link word per stream: 3 streams give 48. It is set
  // before the first mark is allocated.
  lib->mark_size = 24 + 8 * n;
  if (resetRvmHeap(instance) == 0) return 0;
  void* start = alloc_sync(instance);
  void* end = alloc_sync(instance);
  if (start == nullptr || end == nullptr) return 0;
  c->start_mark = pvv::ref(start);
  c->end_mark = pvv::ref(end);
  // The full reset cuts the heap back to just after the anchors.
  const auto* cur = static_cast<const rvm_segment*>(pvv::at(lib->current_segment));
  // The anchors are the first objects in the fresh heap, and this is the position right behind
  // them: a segment ending at 5000 with a fill of 4900 gives 100. initrvm frees back to it, so
  // nothing else may be allocated before this line.
  c->anchor_position = static_cast<int32_t>(cur->end - static_cast<uint32_t>(cur->fill));
  if (!recordRvmHeapPos(instance)) return 0;
  // New marks made by vins_sync belong to one stream, but the anchors lie in all of them, so their
  // single-stream flag is cleared.
  CLRONESTM(instance, c->start_mark);
  CLRONESTM(instance, c->end_mark);
  for (int s = 0; s < n; ++s) link_anchors(instance, c, s);
  link_anchor_spine(instance, c);
  c->initialised = 1;
  for (int s = 0; s < n && init_streams == 1; ++s)
    if (!vinit_stm(instance, s)) return 0;
  scan_reset(c);
  // Has to follow the loop above, because vinit_stm clears pristine through chart_touched when it
  // inserts an initial token.
  c->pristine = 1;
  mirror_anchors(instance, c);
  return 1;
}

int rvm_chart_files_ready(void* instance) {
  rvm_chart_state* c = chart(instance);
  rvm_machine* m = machine(instance);
  rvm_library* lib = library(instance);
  if (c == nullptr || !c->initialised || m == nullptr || lib == nullptr) return 0;
  auto* flags = static_cast<uint8_t*>(pvv::at(m->nonseq_flags));
  auto* list = static_cast<uint8_t*>(pvv::at(lib->nonseq_list));
  const int n = streams(instance);
  for (int s = 0; s < 2 && s < n && flags != nullptr && list != nullptr; ++s) {
    // The flag keeps a stream from being listed twice, so a repeated call adds nothing. The list
    // ends at 255: [4, 255] becomes [4, 0, 255] and then [4, 0, 1, 255].
    if (flags[s]) continue;
    flags[s] = 1;
    int end = 0;
    while (list[end] != 255) ++end;
    list[end] = static_cast<uint8_t>(s);
    list[end + 1] = 255;
  }
  c->projection_mode = 0;
  // vins_sync works out kUnsettled only while the spine mode is on. Marks inserted earlier lack
  // that verdict, so the mode may start only on an untouched chart.
  if (c->pristine) c->spine_mode = 1;
  return 1;
}

int initrvm(void* instance, int32_t count, const uint8_t* list) {
  rvm_chart_state* c = chart(instance);
  if (c == nullptr || !c->initialised) return 0;
  const int n = streams(instance);
  // A count equal to the number of streams resets the whole chart and does not read the list. With
  // 4 streams, count 2 and list {1, 3} clears those two, and a count of 0 clears all four one by
  // one without cutting back the heap.
  if (count == n) {
    // After this the anchors' links point into freed heap. They are therefore joined to each other
    // again before vinit_stm, whose vdel_2pt would otherwise walk over freed nodes.
    freeRvmHeapTo(instance, pvv::at(static_cast<uint32_t>(c->anchor_position)), 0);
    CLRONESTM(instance, c->start_mark);
    CLRONESTM(instance, c->end_mark);
    for (uint32_t m : {c->start_mark, c->end_mark}) set_word(m, 2, 0);
    for (int s = 0; s < n; ++s) {
      link_anchors(instance, c, s);
      if (!vinit_stm(instance, s)) rvm_raise_error(instance);
    }
    link_anchor_spine(instance, c);
  } else {
    const int total = count > 0 ? count : n;
    for (int i = 0; i < total; ++i) {
      const int s = count > 0 ? list[i] : i;
      if (s >= n) continue;  // a stream the program does not have is no stream to clear
      if (!vinit_stm(instance, s)) rvm_raise_error(instance);
    }
  }
  scan_reset(c);
  return 1;
}

int vinit_stm(void* instance, int32_t s) {
  rvm_chart_state* c = chart(instance);
  // Empties the stream from anchor to anchor. Streams without an initial token stay empty, which
  // is success; the others get a single token with the default data that spans the whole chart.
  vdel_2pt(instance, s, c->start_mark, c->end_mark);
  const rvm_stream_decl* d = stream_decl(s);
  if (!d->initial_token) return 1;
  const uint32_t tok = new_token(instance, s, c->start_mark, c->end_mark);
  if (tok == 0) return 0;
  if (d->data_length > 0 && d->default_data != nullptr)
    std::memcpy(tok_data(tok), d->default_data, static_cast<std::size_t>(d->data_length));
  chart_touched(instance);
  return 1;
}

int vins_tok(void* instance, int32_t s, uint32_t l, uint32_t r, const rvm_value_ref* value) {
  init_record(instance)->run = 1;
  // The new token replaces whatever lies between l and r. Only when the two marks are linked
  // directly to each other, checked from both sides, is there nothing to delete.
  if (right(instance, l, s) != r || left(instance, r, s) != l) vdel_2pt(instance, s, l, r);
  const uint32_t tok = new_token(instance, s, l, r);
  if (tok == 0) return 0;
  const rvm_stream_decl* d = stream_decl(s);
  // A negative type says that data is just a value for field 0, from which vinitflds builds the
  // token. Otherwise data has to supply the complete token data, data_length bytes. Without a
  // value the stream's defaults are used.
  if (value != nullptr && value->type < 0)
    vinitflds(s, tok_data(tok), value->data);
  else if (value != nullptr && value->data != nullptr && d->data_length > 0)
    std::memcpy(tok_data(tok), value->data, static_cast<std::size_t>(d->data_length));
  else if (d->default_data != nullptr && d->data_length > 0)
    std::memcpy(tok_data(tok), d->default_data, static_cast<std::size_t>(d->data_length));
  chart_touched(instance);
  return 1;
}

void* vins_sync(void* instance, int32_t s, uint32_t a, uint32_t b) {
  void* fresh = alloc_sync(instance);
  if (fresh == nullptr) return nullptr;
  rvm_chart_state* c = chart(instance);
  const uint32_t m = pvv::ref(fresh);
  const uint32_t k = kword(instance);
  const bool ns = nonseq(instance, s);
  set_word(m, 0, kMarkFlag);
  // The mark starts in stream s alone, and kNonSeqOnly is added if that stream is non-sequential.
  // The spine check further down reads both flags when later marks are inserted nearby.
  set_word(m, 1, kSingleStream | (ns ? kNonSeqOnly : 0));
  set_word(m, k + static_cast<uint32_t>(s), kInStream);
  init_record(instance)->run = 1;

  // a and b are neighbours in s, each a mark or a token. e and cm become the nearest marks on
  // either side: for the chain E token B with a the token and b the mark B, e is E and cm is B.
  uint32_t e;
  if (is_mark(a)) {
    set_right(instance, a, s, m);
    e = a;
  } else {
    set_word(a, 1, m);
    e = tok_left(a);
  }
  set_left(instance, m, s, a);
  uint32_t cm;
  if (is_mark(b)) {
    set_left(instance, b, s, m);
    cm = b;
  } else {
    set_word(b, 0, m);
    cm = tok_right(b);
  }
  set_right(instance, m, s, b);

  if (c->spine_mode) {
    // Read before INSSPINER makes the new mark e's right neighbour. If g is cm, nothing lies
    // between the two marks and the new mark's place is certain.
    const uint32_t g = spine_right(instance, e);
    // A neighbour whose own spine place is unsure gives the new mark no
    // sure place either.
    if (unsettled(e) || unsettled(cm)) set_word(m, 2, word(m, 2) | kUnsettled);
    if (g != cm) {
      if (ns) {
        set_word(m, 2, word(m, 2) | kUnsettled);
      } else {
        // The marks that the spine puts between E and C are fine to pass
        // over only when each lies in a single or only non-sequential
        // streams; any other mark there makes the new mark's place unsure.
        bool all_loose = true;
        Walk w(instance);
        // This pass only looks; flags are set in a second pass once every mark has qualified, so a
        // failed check leaves none behind. Reaching 0 means that cm is not to the right of e on
        // the spine.
        for (uint32_t x = g; x != cm; x = spine_right(instance, x)) {
          if (x == 0) rvm_raise_error(instance);
          w.step();
          if ((word(x, 1) & (kSingleStream | kNonSeqOnly)) == 0) {
            all_loose = false;
            break;
          }
        }
        if (all_loose) {
          // The new mark goes in directly after e, but these marks might as well belong before it.
          // They become the uncertain ones, and the new mark keeps a sure place.
          for (uint32_t x = g; x != cm; x = spine_right(instance, x)) set_word(x, 2, word(x, 2) | kUnsettled);
        } else {
          set_word(m, 2, word(m, 2) | kUnsettled);
        }
      }
    }
  }
  INSSPINER(instance, m, e);
  c->pristine = 0;
  return fresh;
}

void SETSPINEL(void*, uint32_t mark, uint32_t node) { set_link(mark, 1, node); }
void SETSPINER(void* instance, uint32_t mark, uint32_t node) { set_link(mark, kword(instance) - 2u, node); }

void INSSPINER(void* instance, uint32_t m, uint32_t e) {
  // The old neighbour is read first, since e's link is overwritten below. It is 0 when e is the
  // last mark of the spine, and then there is no left link to turn.
  const uint32_t n = spine_right(instance, e);
  SETSPINER(instance, m, n);
  if (n != 0) SETSPINEL(instance, n, m);
  SETSPINER(instance, e, m);
  SETSPINEL(instance, m, e);
  bump_spine();
}

void CLRONESTM(void*, uint32_t mark) { set_word(mark, 1, word(mark, 1) & ~kSingleStream); }

uint32_t VLSYNC(void* instance, uint32_t mark, int32_t s) { return mark_left_of(instance, mark, s); }
uint32_t VRSYNC(void* instance, uint32_t mark, int32_t s) { return mark_right_of(instance, mark, s); }

uint32_t vmovel(void* instance, uint32_t mark, int32_t s) {
  Walk w(instance);
  return over_marks(instance, mark, s, false, w);
}

uint32_t vmover(void* instance, uint32_t mark, int32_t s) {
  Walk w(instance);
  return over_marks(instance, mark, s, true, w);
}

uint32_t lmost(void* instance, int32_t s, uint32_t mark) {
  // Only in a time stream does a token of length 0 leave the point in time unchanged, so only
  // there may the walk pass over it.
  const bool time = stream_decl(s)->time_stream == 1 && duration_typed(s);
  Walk w(instance);
  for (;;) {
    const uint32_t n = left(instance, mark, s);
    if (n == 0) return mark;
    // Finds the outermost mark on the left that still means the same place. For A, a token of 0,
    // B, C the walk from C passes B and the token and returns A; a token of 50 before A ends it.
    if (is_mark(n)) {
      mark = n;
    } else if (time && duration(s, n) == 0) {
      mark = tok_left(n);
    } else {
      return mark;
    }
    w.step();
  }
}

uint32_t rmost(void* instance, int32_t s, uint32_t mark) {
  const bool time = stream_decl(s)->time_stream == 1 && duration_typed(s);
  Walk w(instance);
  for (;;) {
    // The mirror image of lmost: passes directly linked marks and, in time streams, tokens of
    // length 0, and stops before the first token that takes up time.
    const uint32_t n = right(instance, mark, s);
    if (n == 0) return mark;
    if (is_mark(n)) {
      mark = n;
    } else if (time && duration(s, n) == 0) {
      mark = tok_right(n);
    } else {
      return mark;
    }
    w.step();
  }
}

uint32_t vgetsc(void* instance, int32_t leftwards, int32_t use_spine, uint32_t m, int32_t s) {
  if (m == 0) return 0;
  // Without the spine this is a plain step, and the result may be a token. Otherwise the result is
  // a mark of s or 0, and m itself if it already lies in s.
  if (!use_spine) return leftwards ? left(instance, m, s) : right(instance, m, s);
  rvm_chart_state* c = chart(instance);
  if (c->spine_mode && !unsettled(m) && !nonseq(instance, s)) {
    // The spine gives the nearest mark of s at once, unless a mark of s
    // whose own place is unsure comes first: it may be the nearest one,
    // and only the streams' links can tell.
    Walk w(instance);
    bool unsure = false;
    for (uint32_t x = m; x != 0 && !unsure; x = leftwards ? spine_left(x) : spine_right(instance, x)) {
      if (in_stream(instance, x, s)) {
        if (!unsettled(x)) return x;
        unsure = true;
      }
      w.step();
    }
    if (!unsure) return 0;
  }

  // Breadth-first through the streams: every mark reached in the search
  // direction that lies in s is a candidate; a mark outside s is expanded
  // along each stream it lies in. Word 2 bit 0 marks a queued mark.
  const int n = streams(instance);
  // Every mark is queued at most once, thanks to the bit in word 2. The bits must be clear on
  // entry, as a leftover one would hide its mark from the search.
  std::vector<uint32_t> queued{m};
  std::vector<uint32_t> candidates;
  set_word(m, 2, word(m, 2) | 1u);
  {
    Walk w(instance);
    for (std::size_t i = 0; i < queued.size(); ++i) {
      w.step();
      // Copied out by value and by index, because push_back below can move the vector's storage
      // while the loop is running.
      const uint32_t x = queued[i];
      if (in_stream(instance, x, s)) {
        candidates.push_back(x);
        // A mark of s is not expanded: anything reached through it lies further away in the search
        // direction.
        continue;
      }
      for (int j = 0; j < n; ++j) {
        if (!in_stream(instance, x, j)) continue;
        const uint32_t y = leftwards ? mark_left_of(instance, x, j) : mark_right_of(instance, x, j);
        if (y == 0 || (word(y, 2) & 1u)) continue;
        set_word(y, 2, word(y, 2) | 1u);
        queued.push_back(y);
      }
    }
  }

  // The nearest candidate: each steps back against the search direction in
  // s; one whose way back meets another candidate lies beyond it, one that
  // reaches the chart's near end has nothing between it and the search.
  uint32_t result = 0;
  if (candidates.size() == 1) {
    result = candidates[0];
  } else if (!candidates.empty()) {
    // When searching leftwards the candidates step back to the right, so the chart's end is where
    // the way back stops; rightwards it is the start.
    const uint32_t stop = leftwards ? c->end_mark : c->start_mark;
    std::vector<uint32_t> cursor = candidates;
    std::vector<bool> out(candidates.size(), false);
    std::size_t remaining = candidates.size();
    Walk w(instance);
    while (result == 0) {
      for (std::size_t i = 0; i < candidates.size() && result == 0; ++i) {
        if (out[i]) continue;
        // With P left of Q in s and a leftward search, P steps right, meets Q and drops out. Q is
        // then the last one left and the answer.
        if (remaining == 1) {
          result = candidates[i];
          break;
        }
        w.step();
        const uint32_t back =
            leftwards ? mark_right_of(instance, cursor[i], s) : mark_left_of(instance, cursor[i], s);
        cursor[i] = back;
        if (back == 0 || back == stop) {
          // Candidates are all queued marks, so the bit is a cheap first test before the list of
          // candidates is searched.
          result = candidates[i];
        } else if (word(back, 2) & 1u) {
          bool is_candidate = false;
          for (uint32_t other : candidates) is_candidate = is_candidate || other == back;
          if (is_candidate) {
            out[i] = true;
            --remaining;
          }
        }
      }
    }
  }
  // Takes the search bit off every mark visited and keeps only kUnsettled. All paths to the result
  // pass here, so the next search starts clean.
  for (uint32_t x : queued) set_word(x, 2, word(x, 2) & kUnsettled);
  return result;
}

int visleft(void* instance, uint32_t a, uint32_t b) {
  // Strictly left: a mark is not left of itself, and 0 is left of nothing. This also keeps zeroed
  // cache entries from ever matching a query.
  if (a == b || a == 0 || b == 0) return 0;
  rvm_chart_state* c = chart(instance);
  const int n = streams(instance);
  if (!c->spine_mode || unsettled(a) || unsettled(b)) {
    int f = -1;
    uint32_t start = 0;
    // With an uncertain spine the order is proved along one stream. If both marks share a stream,
    // the walk starts at the mark before b in it.
    for (int s = n - 1; s >= 0; --s)
      if (in_stream(instance, a, s) && in_stream(instance, b, s)) {
        f = s;
        break;
      }
    if (f >= 0) {
      start = mark_left_of(instance, b, f);
    } else {
      for (int s = 0; s < n && f < 0; ++s)
        if (in_stream(instance, a, s)) f = s;
      if (f < 0) return 0;
      // With no common stream, the walk uses a stream of a and starts at the nearest mark of that
      // stream to the left of b. That may be a itself, which answers 1 at once.
      start = vgetsc(instance, 1, 1, b, f);
    }
    Walk w(instance);
    for (uint32_t x = start; x != 0; x = mark_left_of(instance, x, f)) {
      if (x == a) return 1;
      w.step();
    }
    return 0;
  }

  const uint32_t now = spine_changed.load(std::memory_order_relaxed);
  int slot = 0;
  // Any change to the spine may alter any order, so the whole cache is dropped rather than single
  // entries, even if the change was made in another instance.
  if (c->cache_counter != now) {
    std::memset(c->cache, 0, sizeof c->cache);
    c->cache_counter = now;
  } else {
    for (rvm_isleft_entry& e : c->cache)
      if (e.left == a && e.right == b) {
        ++e.hits;
        return e.result;
      }
    slot = (c->cache_last + 1) % kIsLeftEntries;
    // Replacement goes round the slots and spares entries hit more than kIsLeftKeepHits times. If
    // all are that busy, a full turn ends at the slot it began with, and that one is overwritten.
    for (int turn = 0; turn < kIsLeftEntries && c->cache[slot].hits > kIsLeftKeepHits; ++turn)
      slot = (slot + 1) % kIsLeftEntries;
  }
  rvm_isleft_entry& e = c->cache[slot];
  c->cache_last = slot;
  e.left = a;
  e.right = b;
  // The answer is stored as 0 first and raised only if the walk meets a, so negative answers are
  // cached as well.
  e.hits = 1;
  e.result = 0;
  Walk w(instance);
  for (uint32_t x = spine_left(b); x != 0; x = spine_left(x)) {
    if (x == a) {
      e.result = 1;
      break;
    }
    w.step();
  }
  return e.result;
}

void vinitflds(int32_t s, void* data, const void* value) {
  const rvm_stream_decl* d = stream_decl(s);
  // Three layers, each written over the one before: the defaults for the whole token, then field 0
  // through its setter, then the feature row that belongs to the value. A null value stops after
  // the defaults.
  if (d->data_length > 0 && d->default_data != nullptr)
    std::memcpy(data, d->default_data, static_cast<std::size_t>(d->data_length));
  if (d->setters != nullptr && d->setters[0] != nullptr && value != nullptr) d->setters[0](data, value);
  if (d->feature_table == nullptr || value == nullptr || d->feature_length <= 0) return;
  int32_t row = -1;
  const int16_t t = d->fields[0].type;
  if (t == kTypeEnum8) row = *static_cast<const uint8_t*>(value);
  if (t == kTypeEnum16) row = pvv::load<int16_t>(value);
  // The table has a row per value of field 0: an index outside them (a
  // negative one, or a byte no value of the field has) names no row, and
  // reading before or past the table is no answer.
  if (row < 0 || (d->fields[0].value_count > 0 && row >= d->fields[0].value_count)) return;
  // Row 2 of a table with 6-byte rows begins at byte 12. Only feature_length bytes are copied, to
  // the start of the data, so fields beyond them keep their defaults.
  std::memcpy(data, static_cast<const unsigned char*>(d->feature_table) + static_cast<std::ptrdiff_t>(d->feature_row_size) * row,
              static_cast<std::size_t>(d->feature_length));
}

int16_t STMTYP(int32_t s) { return field_type(s, 0); }

void* TFLDS(uint32_t token) { return tok_data(token); }

}  // extern "C"
