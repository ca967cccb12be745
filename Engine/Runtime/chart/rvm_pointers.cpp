// Normalisation of locations, range preparation, comparison, and the
// loads, stores and moves of the pointer registers.
#include "Engine/Runtime/chart/rvm_pointers.h"

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace {

using namespace rvm;

// A duration that ends a normalisation walk whatever the offset: the
// undefined value, or any token of a stream whose field 0 is no length.
bool undefined_length(int s, int32_t d) {
  const int16_t t = field_type(s, 0);
  if (t == kTypeShort) return d == kUndefinedShort;
  if (t == kTypeInt) return d == kUndefinedInt;
  return true;
}

}  // namespace

namespace rvm {

// Turns a location into an exact mark and may change the chart to do so, because an offset inside
// a token splits that token. An offset running past the chart is dropped at the mark the walk
// reached. Settled and null locations are left alone.
void settle_split(void* instance, rvm_location* l) {
  if ((l->flags & kLocSettled) || l->node == 0) return;
  if (vnormalize(instance, l) == kNormInToken) {
    const uint32_t g = vsplit_time(instance, l->stream, l->node, l->offset);
    if (g == 0) rvm_raise_error(instance);
    l->node = g;
  }
  l->offset = 0;
  l->flags = kLocSettled;
}

// Never splits: inside a token the node stays at the mark from which the remaining offset counts.
// A null node raises an error here, whereas settle_for_test reports it.
void settle_for_move(void* instance, rvm_location* l) {
  if (l->node == 0) rvm_raise_error(instance);
  if (!(l->flags & kLocSettled)) vnormalize(instance, l);
}

bool settle_for_test(void* instance, rvm_location* l) {
  if (l->node == 0) return false;
  if (!(l->flags & kLocSettled)) {
    const int code = vnormalize(instance, l);
    // Depends on the numeric order of the codes: every code below kNormAmbiguous fails the test.
    // Among coincident marks the rightmost is taken.
    if (code < kNormAmbiguous) return false;
    if (code == kNormAmbiguous) l->node = rmost(instance, l->stream, l->node);
  }
  return true;
}

}  // namespace rvm

extern "C" {

// Walks from the node along its stream, using up the offset, and leaves the location at the mark
// reached with whatever remains. Over tokens of 3 and 4, an offset of 5 stops after the first with
// 2 left, and -5 going left stops with -2.
int vnormalize(void* instance, rvm_location* loc) {
  rvm_chart_state* c = chart(instance);
  uint32_t a = loc->node;
  const int s = loc->stream;
  int32_t off = loc->offset;
  const int32_t given = off;
  if (a == 0) return kNormOffChart;
  const bool typed = duration_typed(s);
  Walk w(instance);
  if (off < 0) {
    for (uint32_t n = left(instance, a, s); n != 0; n = left(instance, a, s)) {
      if (is_mark(n)) {
        a = n;
      } else {
        const int32_t d = typed ? duration(s, n) : 0;
        // A token is crossed only if the offset covers all of it, so the remainder never changes
        // sign. Coincident marks and zero-length tokens are crossed even at offset 0, which puts
        // an exact hit at the far end of its run.
        if (!typed || undefined_length(s, d) || off + d > 0) break;
        off += d;
        a = tok_left(n);
      }
      w.step();
    }
  } else {
    for (uint32_t n = right(instance, a, s); n != 0; n = right(instance, a, s)) {
      if (is_mark(n)) {
        a = n;
      } else {
        const int32_t d = typed ? duration(s, n) : 0;
        if (!typed || undefined_length(s, d) || off - d < 0) break;
        off -= d;
        a = tok_right(n);
      }
      w.step();
    }
  }
  bool applied = false;
  // Rounds to a mark instead of leaving a remainder. With 2 left inside a token of 4, leftmost
  // keeps the token's left mark and rightmost takes its right mark; on an exact hit they choose
  // the ends of the coincident run. The request bit is cleared, so it applies once.
  if (loc->flags & kLocLeftmost) {
    loc->flags &= static_cast<uint8_t>(~kLocLeftmost);
    if (off < 0) {
      const uint32_t n = left(instance, a, s);
      if (n != 0 && !is_mark(n)) a = tok_left(n);
    } else if (off == 0) {
      a = lmost(instance, s, a);
    }
    off = 0;
    applied = true;
  } else if (loc->flags & kLocRightmost) {
    loc->flags &= static_cast<uint8_t>(~kLocRightmost);
    if (off > 0) {
      const uint32_t n = right(instance, a, s);
      if (n != 0 && !is_mark(n)) a = tok_right(n);
    } else if (off == 0) {
      a = rmost(instance, s, a);
    }
    off = 0;
    applied = true;
  }
  loc->node = a;
  loc->offset = off;
  if ((a == c->start_mark && off < 0) || (a == c->end_mark && off > 0)) return kNormOffChart;
  if (off != 0) return kNormInToken;
  if (applied || !typed) return kNormSettled;
  // Looks back against the direction of the walk. A mark or zero-length token there means several
  // marks share this time, and the caller has to choose among them.
  const uint32_t n = given < 0 ? right(instance, a, s) : left(instance, a, s);
  if (n == 0) return kNormSettled;
  if (is_mark(n) || duration(s, n) == 0) return kNormAmbiguous;
  return kNormSettled;
}

// Ambiguous ends are drawn inwards, the left to the rightmost and the right to the leftmost
// coincident mark. An end off the chart gives 0, possibly after the left location has already been
// updated.
int vprt_range(void* instance, rvm_location* l, rvm_location* r) {
  if (!(l->flags & kLocSettled)) {
    const int code = vnormalize(instance, l);
    if (code == kNormOffChart) return 0;
    if (code == kNormAmbiguous) l->node = rmost(instance, l->stream, l->node);
    l->flags |= kLocSettled;
  }
  if (!(r->flags & kLocSettled)) {
    const int code = vnormalize(instance, r);
    if (code == kNormOffChart) return 0;
    if (code == kNormAmbiguous) r->node = lmost(instance, r->stream, r->node);
    r->flags |= kLocSettled;
  }
  // An end still inside a token moves to that token's inner mark, leaving partly covered tokens
  // out of the range. A negative remainder on the left or a positive one on the right already
  // stands at the inner mark.
  if ((l->flags & kLocOffset) && l->offset > 0) l->node = mark_right_of(instance, l->node, l->stream);
  if ((r->flags & kLocOffset) && r->offset < 0) r->node = mark_left_of(instance, r->node, r->stream);
  return 1;
}

// Sets the test result to 1 when the locations differ and 0 when they match. Two settled ones
// compare by mark alone; two with offsets are normalised and must agree in node, stream and
// remaining offset.
void vcomp_pta(void* instance, rvm_location* a, rvm_location* b) {
  bool differ;
  if ((a->flags & kLocSettled) && (b->flags & kLocSettled)) {
    differ = a->node != b->node;
  } else if ((a->flags & kLocOffset) && (b->flags & kLocOffset)) {
    vnormalize(instance, a);
    vnormalize(instance, b);
    differ = a->node != b->node || a->stream != b->stream || a->offset != b->offset;
  } else {
    rvm_location* p = (a->flags & kLocOffset) ? a : b;
    rvm_location* q = p == a ? b : a;
    const int code = vnormalize(instance, p);
    if (code == kNormOffChart || code == kNormInToken) {
      differ = true;
    } else if (code == kNormSettled) {
      differ = p->node != q->node;
    } else {
      // An ambiguous location matches any mark of its coincident run, so the other mark only has
      // to lie in the stream between lo and hi, ends included.
      const uint32_t lo = lmost(instance, p->stream, p->node);
      const uint32_t hi = rmost(instance, p->stream, p->node);
      const uint32_t x = q->node;
      if (x == 0 || !in_stream(instance, x, p->stream)) {
        differ = true;
      } else {
        const bool from_lo = x == lo || visleft(instance, lo, x);
        const bool to_hi = x == hi || visleft(instance, x, hi);
        differ = !(from_lo && to_hi);
      }
    }
  }
  set_test_result(instance, differ ? 1 : 0);
}

// Returns 0 whether or not the pointers match; the outcome is in the test result.
int32_t compare_ptas(void* instance) {
  vcomp_pta(instance, lpta(instance), rpta(instance));
  return 0;
}

int32_t lpta_loadp(void* instance, void* var) {
  settle_at(lpta(instance), pvv::load<uint32_t>(var, 4));
  return 0;
}

int32_t lpta_loadpn(void* instance, void* var) { return lpta_loadp(instance, var); }

int32_t rpta_loadpn(void* instance, void* var) {
  settle_at(rpta(instance), pvv::load<uint32_t>(var, 4));
  return 0;
}

int32_t lpta_rpta_loadp(void* instance, void* a, void* b) {
  lpta_loadp(instance, a);
  return rpta_loadpn(instance, b);
}

// The variable holds only a mark, at byte 4, so an offset must first become a real mark, splitting
// a token if necessary.
int32_t lpta_storep(void* instance, void* var) {
  rvm_location* l = lpta(instance);
  settle_split(instance, l);
  // During a test the slot is pushed before the store, while it still holds its old mark.
  if (chart(instance)->in_test) {
    const rvm_value_ref ref{static_cast<unsigned char*>(var) + 4, kTypePointer, 0};
    vpush_var(instance, &ref);
  }
  pvv::store<uint32_t>(var, 4, l->node);
  return 0;
}

int32_t lpta_movel(void* instance, int32_t s) {
  rvm_location* l = lpta(instance);
  settle_for_move(instance, l);
  // Only the node is passed on, so an offset left inside a token does not affect the move.
  settle_at(l, vmovel(instance, l->node, s));
  return 0;
}

int32_t lpta_mover(void* instance, int32_t s) {
  rvm_location* l = lpta(instance);
  settle_for_move(instance, l);
  settle_at(l, vmover(instance, l->node, s));
  return 0;
}

// Unlike lpta_mover, a null, off-chart or mid-token pointer returns 1 here.
int32_t lpta_tstmover(void* instance, int32_t s) {
  rvm_location* l = lpta(instance);
  if (!settle_for_test(instance, l)) return 1;
  settle_at(l, vmover(instance, l->node, s));
  return 0;
}

// Advances the scan until it stands on lpta's mark, and fails with 1 if lpta is null or an advance
// is refused. A scan already there succeeds without moving.
int32_t test_ptr(void* instance) {
  rvm_location* l = lpta(instance);
  if (l->node == 0) return 1;
  if (l->flags & kLocOffset) vnormalize(instance, l);
  // Over coincident marks only (a token blocks a move that does not cross
  // tokens), and never through a fence.
  const rvm_scan_state& scan = chart(instance)->scan;
  Walk w(instance);
  while (scan.position != l->node) {
    if (!vscanadv(instance, 0, 1)) return 1;
    w.step();
  }
  return 0;
}

}  // extern "C"
