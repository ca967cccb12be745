// Spelling patterns of the root-stress rules: a root "ends in" a sequence
// of elements read leftwards from its end, or "begins with" one read
// rightwards from its start. Elements are literals, one letter of a kind
// (a vowel, a consonant, a vowel other than some letters ...), runs of
// consonants, negative look-aheads and alternatives; a keep element
// records the position reached. Patterns are written in reading order and
// matched from the end they are read from, trying the alternatives and the
// run lengths in the order written (fewest letters first, or most first for
// a run marked `most`) and backtracking into them when the rest does not
// match. The scan stops at a boundary of
// the rule's fence streams, except on its first move, as the lenient scans
// of the rule form do.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61::spelling {

// Letter names of the inp character list.
inline constexpr int kA = 1, kE = 2, kI = 3, kO = 4, kC = 12, kD = 13, kL = 19, kN = 21, kR = 24, kT = 26, kX = 29,
                     kY = 30;

struct El {
  enum Kind : uint8_t { lit, vow, con, non_con, non_vow, any, named, con_star, con_plus, non_vow_plus, non_vow_star, absent, either, keep };
  Kind kind = any;
  const rvm::use::Text* text = nullptr;
  std::vector<int> except;  // name values a vow or con element refuses
  std::vector<std::vector<El>> alts;
  uint32_t* slot = nullptr;
  bool most = false;  // a run tries its longest length first
};

inline El L(const rvm::use::Text& t) { return El{El::lit, &t, {}, {}, nullptr}; }
inline El V(std::initializer_list<int> except = {}) { return El{El::vow, nullptr, except, {}, nullptr}; }
inline El C(std::initializer_list<int> except = {}) { return El{El::con, nullptr, except, {}, nullptr}; }
// One token that is not a consonant, and one that is not a vowel.
inline El Q() { return El{El::non_con, nullptr, {}, {}, nullptr}; }
inline El N() { return El{El::non_vow, nullptr, {}, {}, nullptr}; }
// One token whose name is n.
inline El Is(int n) { return El{El::named, nullptr, {n}, {}, nullptr}; }
inline El any() { return El{El::any, nullptr, {}, {}, nullptr}; }
inline El Cstar() { return El{El::con_star, nullptr, {}, {}, nullptr}; }
inline El Cplus() { return El{El::con_plus, nullptr, {}, {}, nullptr}; }
inline El Nplus() { return El{El::non_vow_plus, nullptr, {}, {}, nullptr}; }
inline El Nstar() { return El{El::non_vow_star, nullptr, {}, {}, nullptr}; }
// The run tried with as many letters as it can take first.
inline El most(El e) {
  e.most = true;
  return e;
}
// At this point none of the sequences matches (nothing is consumed).
inline El none_of(std::vector<std::vector<El>> seqs) { return El{El::absent, nullptr, {}, std::move(seqs), nullptr}; }
// The first of the sequences that lets the rest match; an empty sequence
// is "nothing".
inline El one_of(std::vector<std::vector<El>> seqs) { return El{El::either, nullptr, {}, std::move(seqs), nullptr}; }
// The position reached, kept in *slot while the rest matches.
inline El keep(uint32_t* slot) { return El{El::keep, nullptr, {}, {}, slot}; }

class Spelling {
 public:
  // Tokens of stream, typed by the vow and con values of its class field;
  // fence lists the streams whose boundaries stop a scan.
  Spelling(rvm::Rule& r, int32_t stream, const rvm::use::Streams& fence, const rvm::use::Value& vow,
           const rvm::use::Value& con)
      : r_(r), walk_(r.walk()), stream_(stream), fence_(fence), vow_(vow), con_(con) {}

  using Accept = std::function<bool(uint32_t)>;

  // The tokens before `from` end in the pattern; accept, when given, must
  // hold for the position where the pattern's first element begins.
  bool ends(uint32_t from, const std::vector<El>& p, const Accept& accept = {}) { return run(from, true, p, accept); }
  // The tokens after `from` begin with the pattern; accept is asked of the
  // position after its last element.
  bool begins(uint32_t from, const std::vector<El>& p, const Accept& accept = {}) { return run(from, false, p, accept); }
  // Where the pattern begins when the tokens before `from` end in it; 0
  // when they do not (or `from` is unset).
  uint32_t start_of(uint32_t from, std::vector<El> p) {
    if (from == 0) return 0;
    uint32_t at = 0;
    p.insert(p.begin(), keep(&at));
    return ends(from, p) ? at : 0;
  }

 private:
  using Cont = std::function<bool(uint32_t)>;

  bool run(uint32_t from, bool left, const std::vector<El>& p, const Accept& accept) {
    const uint32_t at = r_.context(from, stream_);
    if (at == 0) return false;
    left_ = left;
    origin_ = at;
    return seq(p, left ? static_cast<int>(p.size()) - 1 : 0, at,
               [&](uint32_t pos) { return !accept || accept(pos); });
  }

  // The next token from pos in the scan's direction; 0 at the stream's
  // end or past a fence boundary (the first move excepted).
  uint32_t step(uint32_t pos, uint32_t* next) {
    for (uint32_t x = pos;;) {
      if (pos != origin_ && fenced(x)) return 0;
      const uint32_t n = r_.step(x, stream_, left_ ? rvm::leftwards : rvm::rightwards);
      if (n == 0) return 0;
      if (!rvm::is_mark(n)) {
        *next = left_ ? rvm::tok_left(n) : rvm::tok_right(n);
        return n;
      }
      x = n;
      walk_.step();
    }
  }
  bool fenced(uint32_t x) const {
    for (int i = 0; i < fence_.count; ++i)
      if (r_.on_stream(x, fence_.data()[i])) return true;
    return false;
  }
  int name(uint32_t t) const { return r_.token_name(t, stream_); }
  bool kind_ok(const El& e, uint32_t t) const {
    switch (e.kind) {
      case El::vow:
      case El::con:
        if (!r_.token_is(t, e.kind == El::vow ? vow_ : con_)) return false;
        for (int n : e.except)
          if (name(t) == n) return false;
        return true;
      case El::non_con: return !r_.token_is(t, con_);
      case El::non_vow: return !r_.token_is(t, vow_);
      case El::named: return name(t) == e.except.front();
      default: return true;
    }
  }
  // The literal read in reading order whichever way the scan goes.
  bool literal(const rvm::use::Text& t, uint32_t pos, uint32_t* end) {
    for (int k = 0; k < t.count; ++k) {
      uint32_t next = 0;
      const uint32_t tok = step(pos, &next);
      if (tok == 0 || name(tok) != t.data()[left_ ? t.count - 1 - k : k]) return false;
      pos = next;
    }
    *end = pos;
    return true;
  }

  // Matches p from element i on (towards the pattern's far end), then k.
  bool seq(const std::vector<El>& p, int i, uint32_t pos, const Cont& k) {
    if (i < 0 || i >= static_cast<int>(p.size())) return k(pos);
    const El& e = p[static_cast<std::size_t>(i)];
    const int nx = left_ ? i - 1 : i + 1;
    auto rest = [&](uint32_t q) { return seq(p, nx, q, k); };
    switch (e.kind) {
      case El::lit: {
        uint32_t q = 0;
        return literal(*e.text, pos, &q) && rest(q);
      }
      case El::vow:
      case El::con:
      case El::non_con:
      case El::non_vow:
      case El::named:
      case El::any: {
        uint32_t q = 0;
        const uint32_t t = step(pos, &q);
        return t != 0 && kind_ok(e, t) && rest(q);
      }
      case El::con_star:
      case El::con_plus:
      case El::non_vow_plus:
      case El::non_vow_star: {
        const bool non_vow = e.kind == El::non_vow_plus || e.kind == El::non_vow_star;
        const El one = non_vow ? N() : C();
        const bool may_be_empty = e.kind == El::con_star || e.kind == El::non_vow_star;
        if (e.most) {
          std::vector<uint32_t> ends;
          if (may_be_empty) ends.push_back(pos);
          for (uint32_t q = pos;;) {
            uint32_t n = 0;
            const uint32_t t = step(q, &n);
            if (t == 0 || !kind_ok(one, t)) break;
            ends.push_back(q = n);
          }
          for (auto it = ends.rbegin(); it != ends.rend(); ++it)
            if (rest(*it)) return true;
          return false;
        }
        bool first = may_be_empty;
        for (uint32_t q = pos;;) {
          if (first && rest(q)) return true;
          first = true;
          uint32_t n = 0;
          const uint32_t t = step(q, &n);
          if (t == 0 || !kind_ok(one, t)) return false;
          q = n;
        }
      }
      case El::absent:
        for (const auto& s : e.alts)
          if (seq(s, left_ ? static_cast<int>(s.size()) - 1 : 0, pos, [](uint32_t) { return true; })) return false;
        return rest(pos);
      case El::either:
        for (const auto& s : e.alts)
          if (seq(s, left_ ? static_cast<int>(s.size()) - 1 : 0, pos, rest)) return true;
        return false;
      case El::keep: {
        const uint32_t old = *e.slot;
        *e.slot = pos;
        if (rest(pos)) return true;
        *e.slot = old;
        return false;
      }
    }
    return false;
  }

  rvm::Rule& r_;
  rvm::Walk walk_;
  int32_t stream_;
  const rvm::use::Streams& fence_;
  const rvm::use::Value& vow_;
  const rvm::use::Value& con_;
  bool left_ = true;
  uint32_t origin_ = 0;
};

}  // namespace enus61::spelling
