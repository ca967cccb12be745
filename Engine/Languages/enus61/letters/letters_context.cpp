// The spelling tests the letter rules and the morphology ask: whether a
// vowel letter is strong (spoken with its full value) by the letters after
// it, whether a final -re or -le follows a consonant after a vowel, and
// whether a span of letters spells one English syllable.
#include <cstring>

#include "Engine/Languages/enus61/letters/letter_rule.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace enus61 {
namespace {

// A consonant letter whose name is none of the values; the scan passes it.
template <class U>
bool cons_not(rvm::Rule& r, const U& u, std::initializer_list<const rvm::use::Value*> names) {
  if (!r.token_next(u.inp) || !r.is(u.con)) return false;
  for (const rvm::use::Value* v : names)
    if (r.is(*v)) return false;
  return r.over_token();
}

// The letters on both sides of the mark are the same token (letter and
// features): a doubled letter.
bool same_letters(const rvm::Rule& r, int32_t stream, uint32_t m) {
  if (m == 0) return false;
  uint32_t a = r.step(m, stream, rvm::leftwards), b = r.step(m, stream);
  while (rvm::is_mark(a)) a = r.step(a, stream, rvm::leftwards);
  while (rvm::is_mark(b)) b = r.step(b, stream);
  if (!rvm::is_token(a) || !rvm::is_token(b)) return false;
  const int32_t n = rvm::stream_decl(stream)->data_length;
  return std::memcmp(rvm::tok_data(a), rvm::tok_data(b), static_cast<std::size_t>(n)) == 0;
}

// ---------------------------------------------------------------------------
#define STRONG_USES(X)                      \
  X(Stream, inp, "inp")                     \
  X(Streams, fence_morph, "letters.fence")  \
  X(Short, letters_variety, "dialect")    \
  X(Short, letters_us, "dialect_us")    \
  X(Value, con, "inp.letter_type=con")      \
  X(Ptr, letter_start, "letter_start")      \
  X(Ptr, letter_end, "letter_end")          \
  X(Ptr, root_start, "root_start")          \
  X(Ptr, root_end, "root_end")              \
  X(Value, name_t, "inp.name=t")            \
  X(Value, name_x, "inp.name=x")            \
  X(Value, name_w, "inp.name=w")            \
  X(Value, name_r, "inp.name=r")            \
  X(Value, name_l, "inp.name=l")            \
  X(Text, ge, "strong_vowel.ge")            \
  X(Text, er, "strong_vowel.er")            \
  X(Text, gue, "strong_vowel.gue")          \
  X(Text, sion, "strong_vowel.sion")        \
  X(Text, dle, "strong_vowel.dle")          \
  X(Text, qq, "strong_vowel.qq")            \
  X(Text, tion, "strong_vowel.tion")        \
  X(Text, ency, "strong_vowel.ency")        \
  X(Text, th, "strong_vowel.th")            \
  X(Text, st, "strong_vowel.st")            \
  X(Text, ch, "strong_vowel.ch")            \
  X(Text, ful, "strong_vowel.ful")          \
  X(Text, ble, "strong_vowel.ble")          \
  X(Text, qqqq, "strong_vowel.qqqq")        \
  X(Text, cy, "strong_vowel.cy")            \
  X(Text, ian, "strong_vowel.ian")          \
  X(Text, us, "strong_vowel.us")            \
  X(Text, al, "strong_vowel.al")            \
  X(Text, ending_or, "strong_vowel.or")     \
  X(Text, ure, "strong_vowel.ure")          \
  X(Text, ous, "strong_vowel.ous")          \
  X(Text, usly, "strong_vowel.usly")        \
  X(Text, ness, "strong_vowel.ness")        \
  X(Text, i, "strong_vowel.i")              \
  X(Text, e, "strong_vowel.e")              \
  X(Text, o, "strong_vowel.o")              \
  X(Text, a, "strong_vowel.a")              \
  X(Text, u, "strong_vowel.u")              \
  X(Text, n, "strong_vowel.n")              \
  X(Text, t, "strong_vowel.t")              \
  X(Text, c, "strong_vowel.c")              \
  X(Text, y, "strong_vowel.y")              \
  X(Text, h, "strong_vowel.h")              \
  X(Text, g, "strong_vowel.g")              \
  X(Text, l, "strong_vowel.l")
RVM_USES(StrongUses, STRONG_USES);

bool strong_vowel(rvm::Rule& r, const StrongUses& u) {
  Letter<StrongUses> l(r, u);
  using Text = rvm::use::Text;
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };
  auto fenced = [&] { return l.right(rvm::Fencing::fenced); };
  auto next = [&] { return l.right(); };
  auto ends = [&] { return l.at_end(); };
  auto con = [&] { return l.letter(u.con); };
  auto cons_but = [&](std::initializer_list<const rvm::use::Value*> names) { return cons_not(r, u, names); };
  // One of the literals, each tried from a fresh scan.
  auto any_of = [&](auto&& from, std::initializer_list<const Text*> lits, auto&& then) {
    for (const Text* t : lits)
      if (from() && text(*t) && then()) return true;
    return false;
  };
  auto yes = [] { return true; };

  // 1. The rest of the root is one of the endings that keep a vowel full.
  if ((fenced() && text(u.ge) && text(u.er) && ends()) || (fenced() && text(u.ge) && ends()) ||
      (fenced() && text(u.gue) && ends()) || (fenced() && text(u.sion) && ends()) || (fenced() && text(u.dle) && ends()) ||
      (fenced() && cons_but({&u.name_t}) && text(u.qq) && ends()) || (fenced() && text(u.tion) && ends()))
    return true;
  // 2. A consonant and a vowel pair, or a weak ending, after a vowel other
  // than i. The vowel is read with no fence: a root's first letter starts
  // on the morph's mark, which a fenced scan cannot leave.
  if (!(l.right_from(u.letter_start) && text(u.i))) {
    auto after_c = [&] { return next() && cons_but({&u.name_x}); };
    if (any_of([&] { return after_c() && text(u.i); }, {&u.e, &u.o, &u.a, &u.u}, yes) || (after_c() && text(u.qq)) ||
        (after_c() && text(u.ency) && ends()))
      return true;
  }
  // 3. A final e after one consonant or one of three pairs.
  for (const Text* lead : {&u.th, &u.st, &u.ch, static_cast<const Text*>(nullptr)}) {  // null: a consonant
    auto from = [&] {
      return fenced() && (lead ? text(*lead) : cons_but({&u.name_w, &u.name_x})) && text(u.e);
    };
    if ((from() && text(u.ful) && ends()) || (from() && ends())) return true;
  }
  // 4. The first vowel of the root, before one of the shapes of an open
  // syllable.
  if (!l.left(rvm::Fencing::fenced)) {
    if (!l.at_start()) return false;
  } else {
    while (con()) {
    }
    if (!l.at_start()) return false;
  }
  // 4.1 patient, patience.
  auto cons_rw = [&] { return next() && cons_but({&u.name_r, &u.name_w}); };
  const rvm::PtrVar at = r.ptr_local();
  for (const Text* vowel : {&u.e, &u.o}) {
    if (!(cons_rw() && text(u.i) && text(*vowel) && text(u.n) && r.keep_scan(at))) continue;
    if ((l.right_from(at) && text(u.t)) || (l.right_from(at) && text(u.c) && text(u.e)) ||
        (l.right_from(at) && text(u.c) && text(u.y)))
      return true;
  }
  // 4.2 paper, baby, able, ogle, bacon, patent, decency.
  if ((next() && con() && text(u.er) && ends()) || (next() && con() && text(u.y) && ends()) ||
      (next() && text(u.ble) && ends()) || (next() && text(u.qqqq) && ends()) ||
      (next() && cons_but({&u.name_l}) && text(u.qq) && ends()))
    return true;
  for (const Text* vowel : {&u.e, &u.o}) {
    if (!(next() && con() && text(*vowel) && text(u.n) && r.keep_scan(at))) continue;
    if ((l.right_from(at) && text(u.t) && ends()) || (l.right_from(at) && text(u.cy) && ends())) return true;
  }
  // 4.3 asian, focus, vocal, and a final i; not a root ending in o, a
  // consonant and i.
  auto weak_final = [&] {
    for (bool with_c : {true, false}) {
      auto from = [&] { return next() && (!with_c || cons_but({&u.name_x})); };
      if ((from() && text(u.ian) && ends()) || (from() && text(u.i) && ends()) || (from() && text(u.us) && ends()) ||
          (from() && text(u.al) && ends()))
        return true;
    }
    return false;
  };
  if (weak_final()) {
    // From the end of the morph, whose mark the first move may leave.
    r.fence(u.fence_morph);
    const bool oci = r.scan(u.root_end, u.inp, rvm::leftwards, rvm::Fencing::fenced) && text(u.i) && con() && text(u.o);
    if (!oci) return true;
  }
  // 4.4 label, major, nature, data, token, famous.
  for (int shape = 0; shape < 3; ++shape) {
    auto from = [&] {
      if (!next()) return false;
      if (shape == 0) return text(u.t) && text(u.h);
      if (shape == 1) return text(u.g) && text(u.h);
      return cons_but({&u.name_w, &u.name_x});
    };
    auto tail = [&] {
      if (!(from() && r.keep_scan(at))) return false;
      auto at_ = [&] { return l.right_from(at); };
      return (at_() && text(u.o) && text(u.l) && ends()) || (at_() && text(u.e) && text(u.l) && ends()) ||
             (at_() && text(u.ending_or) && ends()) || (at_() && text(u.ure) && ends()) ||
             (at_() && text(u.a) && text(u.i) && ends()) || (at_() && text(u.a) && ends()) ||
             (at_() && text(u.e) && text(u.n) && ends()) || (at_() && text(u.o) && text(u.n) && ends()) ||
             (at_() && text(u.a) && text(u.n) && ends()) || (at_() && text(u.ous) && ends());
    };
    if (tail()) return true;
  }
  // 4.5 gracious(ly), precious(ness).
  for (bool with_i : {true, false}) {
    for (const Text* ending : {&u.usly, &u.ness}) {
      if (next() && cons_but({&u.name_x}) && (!with_i || text(u.i)) && text(u.o) && text(*ending)) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
#define RE_LE_USES(X)                      \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Value, con, "inp.letter_type=con")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_end, "root_end")             \
  X(Value, name_h, "inp.name=h")           \
  X(Value, name_r, "inp.name=r")           \
  X(Value, name_w, "inp.name=w")           \
  X(Value, name_l, "inp.name=l")           \
  X(Value, name_y, "inp.name=y")           \
  X(Text, final_e, "strong_vowel.e")
RVM_USES(ReLeUses, RE_LE_USES);

// The current letter and a final e end the root, after a consonant (not
// h, r, w or l) that has a vowel, or y, somewhere before it: table, acre.
bool re_or_le_at_endRoot(rvm::Rule& r, const ReLeUses& u) {
  Letter<ReLeUses> l(r, u);
  if (!(l.right() && r.text(u.final_e) && l.at_end())) return false;
  if (!(l.left() && cons_not(r, u, {&u.name_h, &u.name_r, &u.name_w, &u.name_l}))) return false;
  while (r.token_next(u.inp)) {
    if (r.is(u.vow) || r.is(u.name_y)) return true;
    if (!r.over_token()) break;
  }
  return false;
}

// ---------------------------------------------------------------------------
#define ONE_SYLL_USES(X)                      \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "one_eng_syllable.fence")  \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Value, name_r, "inp.name=r")              \
  X(Value, name_l, "inp.name=l")              \
  X(Text, e, "one_eng_syllable.e")            \
  X(Text, ue, "one_eng_syllable.ue")          \
  X(Text, l, "one_eng_syllable.l")            \
  X(Text, r, "one_eng_syllable.r")            \
  X(Text, ts, "one_eng_syllable.ts")          \
  X(Text, mc, "one_eng_syllable.mc")          \
  X(Text, y, "one_eng_syllable.y")            \
  X(Text, ea, "one_eng_syllable.ea")          \
  X(Text, i, "one_eng_syllable.i")            \
  X(Text, ng, "one_eng_syllable.ng")          \
  X(Text, ai, "one_eng_syllable.ai")          \
  X(Text, o, "one_eng_syllable.o")            \
  X(Text, ou, "one_eng_syllable.ou")
RVM_USES(OneSyllUses, ONE_SYLL_USES);

bool one_eng_syllable(rvm::Rule& r, const OneSyllUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };
  // The span's first move may leave the mark at start, which bounds a morph.
  auto from_start = [&] { return r.scan(start, u.inp, rvm::rightwards, rvm::Fencing::fenced); };
  auto ends = [&] { return r.at(end); };
  auto con = [&] { return r.token_next(u.inp) && r.is(u.con) && r.over_token(); };
  auto cons = [&] {
    int n = 0;
    while (con()) ++n;
    return n;
  };
  // The leading consonants: the run from start, then a scan past k of them.
  from_start();
  const int lead = cons();
  auto after_lead = [&](int k) {
    if (!from_start()) return false;
    for (int i = 0; i < k; ++i)
      if (!con()) return false;
    return true;
  };
  // 1. cruel, duets: two vowels where the letters look like one.
  for (int k = lead; k >= 0; --k)
    if ((after_lead(k) && text(u.ue) && text(u.l) && ends()) || (after_lead(k) && text(u.ue) && text(u.r) && ends()) ||
        (after_lead(k) && text(u.ue) && text(u.ts) && ends()))
      return false;
  // 2. McBee, McKim: the Mc is a syllable of its own.
  if (from_start() && text(u.mc)) return false;
  // 3. table, acre: a final e after l or r after consonants after a vowel.
  if (r.scan(end, u.inp, rvm::leftwards, rvm::Fencing::fenced) && text(u.e) && (text(u.l) || (r.scan(end, u.inp, rvm::leftwards, rvm::Fencing::fenced) && text(u.e) && text(u.r)))) {
    int n = 0;
    while (r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_r) && !r.is(u.name_l) && r.over_token()) ++n;
    if (n > 0 && r.token_next(u.inp) && !r.is(u.con)) return false;
  }
  // 4. Consonants, one vowel group, consonants, an optional final e.
  auto not_then = [&](const rvm::use::Text& t) { return !text(t); };
  auto group = [&](int g) {
    switch (g) {
      case 1: return r.token_next(u.inp) && r.is(u.vow) && r.over_token();
      case 2: return text(u.y);
      case 3: return r.token_next(u.inp) && r.is(u.vow) && r.over_token() && text(u.y);
      case 4: return text(u.ea);
      case 5: return text(u.e) && text(u.i);
      case 6: return text(u.o) && text(u.i);
      case 7: return text(u.ai);
      case 8: return text(u.ou);
      case 9: return text(u.e) && text(u.e);
      default: return text(u.i) && text(u.e);
    }
  };
  const rvm::PtrVar after = r.ptr_local();
  for (int k = lead; k >= 0; --k) {
    for (int g = 1; g <= 10; ++g) {
      if (!(after_lead(k) && group(g) && r.keep_scan(after))) continue;
      if ((g == 5 || g == 6) && !(r.scan(after, u.inp, rvm::rightwards, rvm::Fencing::fenced) && not_then(u.ng))) continue;
      r.scan(after, u.inp, rvm::rightwards, rvm::Fencing::fenced);
      cons();
      if (ends()) return true;
      r.scan(after, u.inp, rvm::rightwards, rvm::Fencing::fenced);
      cons();
      if (text(u.e) && ends()) return true;
    }
  }
  return false;
}


// ---------------------------------------------------------------------------
#define LEX_PRE_USES(X)                    \
  X(Stream, inp, "inp")                    \
  X(Fences, fence_morph, "letters.fence")  \
  X(Value, con, "inp.letter_type=con")     \
  X(Ptr, root_start, "root_start")         \
  X(Text, a, "test_lex_pre.a")             \
  X(Text, b, "test_lex_pre.b")             \
  X(Text, ss, "test_lex_pre.ss")           \
  X(Text, re, "test_lex_pre.re")           \
  X(Text, s, "test_lex_pre.s")             \
  X(Text, p, "test_lex_pre.p")             \
  X(Text, c, "test_lex_pre.c")             \
  X(Text, t, "test_lex_pre.t")             \
  X(Text, e, "test_lex_pre.e")             \
  X(Text, x, "test_lex_pre.x")             \
  X(Text, de, "test_lex_pre.de")           \
  X(Text, pre, "test_lex_pre.pre")         \
  X(Text, di, "test_lex_pre.di")           \
  X(Text, pro, "test_lex_pre.pro")         \
  X(Text, dis, "test_lex_pre.dis")         \
  X(Text, o, "test_lex_pre.o")             \
  X(Text, i, "test_lex_pre.i")             \
  X(Text, co, "test_lex_pre.co")           \
  X(Text, n, "test_lex_pre.n")             \
  X(Text, m, "test_lex_pre.m")             \
  X(Text, su, "test_lex_pre.su")           \
  X(Text, d, "test_lex_pre.d")
RVM_USES(LexPreUses, LEX_PRE_USES);

// The root begins with one of the spellings of a lexical prefix (ab-,
// acc-, re-, ex-, de-, pre-, dis-, sub-, ...). A doubled consonant is an
// assimilated prefix (accept, offer, suppose).
bool test_lex_pre(rvm::Rule& r, const LexPreUses& u) {
  using Text = rvm::use::Text;
  const rvm::PtrVar first = r.ptr_local();
  auto from_start = [&] { return r.scan(u.root_start, u.inp, rvm::rightwards, rvm::Fencing::fenced); };
  auto text = [&](const Text& t) { return r.text(t); };
  auto doubled = [&] {
    if (!(r.token_next(u.inp) && r.is(u.con) && r.over_token() && r.keep_scan(first))) return false;
    return same_letters(r, u.inp, first.get(r));
  };
  auto then_one = [&](const Text& lead, std::initializer_list<const Text*> rest, bool or_doubled) {
    for (const Text* t : rest)
      if (from_start() && text(lead) && text(*t)) return true;
    return or_doubled && from_start() && text(lead) && doubled();
  };
  if (then_one(u.a, {&u.b, &u.ss}, true) || then_one(u.re, {&u.s, &u.p, &u.c, &u.t}, false) ||
      then_one(u.e, {&u.s, &u.p, &u.x}, false))
    return true;
  for (const Text* t : {&u.de, &u.pre, &u.di, &u.pro, &u.dis})
    if (from_start() && text(*t)) return true;
  if (then_one(u.o, {&u.b}, true) || then_one(u.i, {&u.c, &u.p, &u.s}, false) ||
      then_one(u.co, {&u.n, &u.m}, false))
    return true;
  if (then_one(u.su, {&u.b, &u.t}, true)) return true;
  for (const Text* t : {&u.d, &u.c})
    if (from_start() && text(u.su) && text(u.n) && text(*t)) return true;
  return false;
}

}  // namespace

RVM_SHARED(strong_vowel);
RVM_SHARED(test_lex_pre);
RVM_SHARED(re_or_le_at_endRoot);
RVM_SHARED(one_eng_syllable);

}  // namespace enus61
