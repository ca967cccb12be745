// The inflectional endings and the most frequent derivational ones:
// -ing, -ed (and -est), -er and -ly are cut through the suffix frame;
// -s, the plural and third-person ending, makes its own cut, and decides
// with the isolate tests whether a final s (or es) belongs to the root
// (bus, series, axes) or is an inflection (dogs, buses, potatoes).
#include "Engine/Languages/enus61/word_stress/spelling.h"
#include "Engine/Languages/enus61/words/morph_chart.h"
#include "Engine/Languages/enus61/words/stripper.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using spelling::C;
using spelling::L;
using spelling::V;

// What the strippers share: the letters before a position, read leftwards
// inside the morph, and the position where a literal before it begins.
class Letters {
 public:
  Letters(Rule& r, const rvm::use::Stream& inp, const rvm::use::Streams& fence, const rvm::use::Value& vow,
          const rvm::use::Value& con)
      : r_(r), s_(r, inp, fence, vow, con), inp_(inp) {}

  // The letters before pos spell the literal: the position before it, or 0.
  uint32_t before(uint32_t pos, const rvm::use::Text& t) { return s_.start_of(pos, {L(t)}); }
  // The letter before pos is a vowel (or a consonant): the position before it.
  uint32_t vowel_before(uint32_t pos) { return s_.start_of(pos, {V()}); }
  // Callers nest these lookups, as in vowel_before(before(start, x)), so the chains count on the 0
  // of a failed step giving 0 again in the next one.
  uint32_t consonant_before(uint32_t pos) { return s_.start_of(pos, {C()}); }
  // The two positions hold the same place on inp.
  bool same(uint32_t a, uint32_t b) { return a != 0 && b != 0 && r_.before_token(a, inp_) == r_.before_token(b, inp_); }

  // The shared rules take pointer variables, not bare positions, so a position goes into a local
  // of the rule before a call. strip_s also passes a 0 this way for a marker it did not find, and
  // isolate_z_root and isolate_e_root test for it.
  PtrVar at(uint32_t m) { return r_.ptr_local(m); }

 private:
  Rule& r_;
  spelling::Spelling s_;
  int32_t inp_;
};

#define ING_USES(X)                         \
  SUFFIX_FENCED_USES(X)                     \
  X(Stream, word, "word")                   \
  X(Ptr, root_end, "root_end")              \
  X(Short, e_restore, "e_restore_mode")     \
  X(Short, undouble, "undouble_allowed")    \
  X(Short, schwa_l, "schwa_l_deletable")    \
  X(Rule, strip_suffix, "strip_suffix")     \
  X(Value, ing_type, "morph.type=ing")      \
  X(Text, ing, "inflect.ing")               \
  X(Text, in, "inflect.in")                 \
  X(Text, apostrophe, "inflect.apostrophe") \
  X(Rule, post, "post_inflection_strip")
RVM_USES(IngUses, ING_USES);

// -ing, or -in' closing the word (goin').
bool strip_ing(Rule& r, const IngUses& u) {
  Letters l(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.root_end.get(r);
  uint32_t start = l.before(end, u.ing);
  if (start == 0) {
    // The shorter spelling also ends plain roots such as cabin, so it counts as an inflection only
    // with the word boundary and the apostrophe behind it.
    start = l.before(end, u.in);
    const bool closes = start != 0 && r.boundary_over_marks(r.context(end, u.inp), u.inp, u.word) &&
                        r.token_named(r.token_after(end, u.inp), u.apostrophe);
    // False means that the spelling is absent. From here on the answer is true even when
    // strip_suffix declines, so a caller that stops at the first true, like the last loop of
    // strip_ly_suffix, tries nothing after this rule.
    if (!closes) return false;
  }
  set_flags(r, {&u.e_restore, &u.undouble});
  // old_end is saved before the call because the mark below relies on strip_suffix having moved
  // root_end to the left edge of the ending. In walking, root_end goes from after the g to after
  // the k, and the ending lies between root_end and old_end.
  const PtrVar s = l.at(start), old_end = l.at(end);
  if (r.call(u.strip_suffix, s)) {
    r.mark(u.ing_type, u.root_end, old_end);
    // Raised after the cut and ahead of post_inflection_strip, so it is this rule's wish for the
    // second call and not for strip_suffix; strip_er raises the same flag before its cut.
    u.schwa_l.set(r, 1);
    r.call(u.post);
  }
  return true;
}

#define ED_USES(X)                       \
  SUFFIX_FENCED_USES(X)                  \
  X(Ptr, root_end, "root_end")           \
  SUFFIX_REPAIR_USES(X)                  \
  X(Rule, strip_suffix, "strip_suffix")  \
  X(Value, ed_type, "morph.type=ed")     \
  X(Text, two, "inflect.ed_two")         \
  X(Text, one, "inflect.ed_one")         \
  X(Text, e, "inflect.e")                \
  X(Rule, post, "post_inflection_strip")
RVM_USES(EdUses, ED_USES);

// -ed, and -est, which allow the same repairs.
bool strip_ed(Rule& r, const EdUses& u) {
  Letters l(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.root_end.get(r);
  // One is the fallback when two does not match, and either needs the e in front of it. If both
  // fail, at is 0 and start has to come out as 0 too.
  uint32_t at = l.before(end, u.two);
  if (at == 0) at = l.before(end, u.one);
  const uint32_t start = l.before(at, u.e);
  if (start == 0) return false;
  // i_to_y is allowed here and not in strip_ing: carried leaves carri, whose i stands for the y of
  // carry, while carrying keeps its y.
  set_flags(r, {&u.e_restore, &u.undouble, &u.i_to_y});
  const PtrVar s = l.at(start), old_end = l.at(end);
  if (r.call(u.strip_suffix, s)) {
    // Both endings get the type ed. analyze_morphs1 walks leftwards from the end of the word to a
    // morph of type ing or ed and sets root_end at its left edge, so the mark must cover the
    // ending exactly.
    r.mark(u.ed_type, u.root_end, old_end);
    r.call(u.post);
  }
  return true;
}

#define ER_USES(X)                             \
  SUFFIX_FENCED_USES(X)                        \
  X(Ptr, root_end, "root_end")                 \
  SUFFIX_REPAIR_USES(X)                        \
  X(Short, schwa_l, "schwa_l_deletable")       \
  X(Short, root_found, "root_found")           \
  X(Short, root_count, "root_count")           \
  X(Short, suffix_count, "suffix_count")       \
  X(Rule, strip_suffix, "strip_suffix")        \
  X(Text, er, "inflect.er")                    \
  X(Text, x1, "inflect.er_x1")                 \
  X(Text, x2, "inflect.er_x2")                 \
  X(Text, x3, "inflect.er_x3")                 \
  X(Text, e, "inflect.e")                      \
  X(Text, x5, "inflect.er_x5")                 \
  X(Text, x6, "inflect.er_x6")                 \
  X(Text, er_u, "inflect.er_f")                \
  X(Rule, compound, "split_final_compound")    \
  X(Rule, ly, "strip_ly_suffix")               \
  X(Rule, inner_adj, "strip_inner_adj_suffix") \
  X(Rule, nounadj, "strip_nounadj_suffix")     \
  X(Rule, ize, "strip_ize")
RVM_USES(ErUses, ER_USES);

// -er, unless the letters before it show a root of its own (leather,
// mother, daughter, career, thunder, number).
bool strip_er(Rule& r, const ErUses& u) {
  Letters l(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t start = l.before(u.root_end.get(r), u.er);
  if (start == 0) return false;
  // Each test reads leftwards from start, and one hit is enough to keep the -er in the root. Where
  // vowel_before or consonant_before is the outer call, the literals alone do not block the cut: a
  // letter of that kind must stand before them as well.
  const bool root_of_its_own = l.vowel_before(l.before(start, u.x1)) != 0 ||
                               l.consonant_before(l.before(start, u.x2)) != 0 || l.before(start, u.x3) != 0 ||
                               l.before(start, u.e) != 0 ||
                               l.consonant_before(l.before(l.before(start, u.x5), u.er_u)) != 0 ||
                               l.consonant_before(l.before(l.before(start, u.x6), u.er_u)) != 0;
  // True, though nothing was cut and root_end has not moved. The return value therefore does not
  // tell a caller that a suffix came off; break_into_morphs reads root_found after the call
  // instead.
  if (root_of_its_own) return true;
  set_flags(r, {&u.e_restore, &u.undouble, &u.i_to_y, &u.schwa_l});
  if (!r.call(u.strip_suffix, l.at(start))) return true;
  if (u.root_found.get(r) == 1) return true;
  // A second suffix or a second root ends the search here, even though root_found is not 1.
  if (u.suffix_count.get(r) > 1 || u.root_count.get(r) == 2) return true;
  // The order matters, since the first rule that answers true ends the loop: a final compound is
  // tried before the further suffixes.
  for (const rvm::use::Rule* s : {&u.compound, &u.ly, &u.inner_adj, &u.nounadj, &u.ize})
    if (r.call(*s)) break;
  return true;
}

#define LY_USES(X)                             \
  SUFFIX_FENCED_USES(X)                        \
  X(Stream, morph, "morph")                    \
  X(Ptr, root_end, "root_end")                 \
  SUFFIX_REPAIR_USES(X)                        \
  X(Short, skip, "skip_suffix_checks")         \
  X(Short, root_found, "root_found")           \
  X(Short, suffix_count, "suffix_count")       \
  X(Rule, strip_suffix, "strip_suffix")        \
  X(Value, y, "inp.name=y")                    \
  X(Text, ly, "inflect.ly")                    \
  X(Text, t1, "inflect.ly_t1")                 \
  X(Text, t2, "inflect.ly_t2")                 \
  X(Text, l_, "inflect.ly_l")                  \
  X(Text, g, "inflect.ly_g")                   \
  X(Text, h, "inflect.ly_h")                   \
  X(Text, restored, "inflect.ly_restored")     \
  X(Text, d, "inflect.ly_d")                   \
  X(Rule, ambiguous, "strip_ambig_suffix")     \
  X(Rule, ing, "strip_ing")                    \
  X(Rule, inner_adj, "strip_inner_adj_suffix") \
  X(Rule, nounadj, "strip_nounadj_suffix")     \
  X(Rule, compound, "split_final_compound")
RVM_USES(LyUses, LY_USES);

// -ly: after another suffix at once; -edly as one ending (supposedly);
// -ably and -ibly with the le of the adjective put back (probably,
// possibly); else the y of the adjective may have become i (happily).
bool strip_ly_suffix(Rule& r, const LyUses& u) {
  Letters l(r, u.inp, u.fence, u.vow, u.con);
  uint32_t start = l.before(u.root_end.get(r), u.ly);
  if (start == 0) return false;
  // Remembers which spelling was met, because it decides what may follow the cut: nothing for m1
  // and m2, one rule each for m3 and m4, and the general loop for none.
  enum Marker { none, m1, m2, m3, m4 } marker = none;
  bool cut = false;
  auto strip_at = [&](uint32_t at) { return r.call(u.strip_suffix, l.at(at)); };
  if (u.suffix_count.get(r) > 0) {
    // This branch raises no repair flags, and marker stays none, so the general loop at the end
    // can still run.
    cut = strip_at(start);
  } else if (const uint32_t t1 = l.before(start, u.t1); t1 != 0) {
    // With t2 in front of t1, the cut is made at t1 and not at start: t1 leaves the root together
    // with the -ly, and t2 stays in it.
    if (l.before(t1, u.t2) != 0) {
      marker = m1;
      // Must be set before strip_at, so that it is in force while strip_suffix runs; the other
      // branches leave it alone.
      u.skip.set(r, 1);
      cut = strip_at(t1);
    } else if (const uint32_t k = l.consonant_before(t1); k != 0) {
      // A vowel further left in the morph: the letters are a root's.
      if (token_before_in_morph(r, u.inp, u.morph, r.context(k, u.inp),
                                [&](uint32_t t) { return r.token_is(t, u.vow); }))
        return true;
      // Reached when a consonant precedes t1 but the scan to the left met no vowel in the morph.
      // Had it met one, the rule would have returned true with the word uncut.
      set_flags(r, {&u.i_to_y});
      cut = strip_at(start);
    } else {
      // No consonant precedes t1, so the cut is made without the scan for a vowel.
      set_flags(r, {&u.i_to_y});
      cut = strip_at(start);
    }
  } else if (const uint32_t at_l = l.before(start, u.l_); at_l != 0 && (l.before(at_l, u.g) != 0 || l.before(at_l, u.h) != 0)) {
    // The two spellings are cut alike but part afterwards: m2 is finished once cut, while m3 still
    // offers the rest to strip_inner_adj_suffix.
    marker = l.before(at_l, u.g) != 0 ? m2 : m3;
    // Over consonants and y to the vowel of the adjective's stem.
    const uint32_t stem_end = r.context(l.before(at_l, marker == m2 ? u.g : u.h), u.inp);
    // y is excluded explicitly because it can carry the vowel type too. The letters are put back
    // only if a vowel other than y is found: probably has the o, so probab is completed to
    // probable.
    if (token_before_in_morph(r, u.inp, u.morph, stem_end, [&](uint32_t t) { return r.token_is(t, u.vow) && !r.token_is(t, u.y); })) {
      const PtrVar s = l.at(start);
      r.insert_before(u.restored, s);
    }
    // The cut follows the insertion, so strip_suffix meets the completed adjective. Without a stem
    // vowel the cut is still made, on the letters as they stand.
    cut = strip_at(start);
  } else if (const uint32_t at_d = l.before(start, u.d); at_d != 0) {
    marker = m4;
    set_flags(r, {&u.e_restore, &u.undouble, &u.i_to_y});
    // Cutting at at_d takes both endings off in one step: supposedly leaves suppos, not supposed,
    // which is why the repairs that strip_ed allows are raised here as well.
    cut = strip_at(at_d);
  } else {
    set_flags(r, {&u.i_to_y});
    cut = strip_at(start);
  }
  // The marker matters only when a cut was made and the root is still not found.
  if (!cut || u.root_found.get(r) == 1) return true;
  switch (marker) {
    case m1:
    case m2: return true;
    case m3: r.call(u.inner_adj); return true;
    case m4: r.call(u.compound); return true;
    case none: break;
  }
  // strip_ing answers true as soon as it sees its spelling, cut or not, and then the two adjective
  // rules after it are not tried.
  for (const rvm::use::Rule* s : {&u.ambiguous, &u.ing, &u.inner_adj, &u.nounadj})
    if (r.call(*s)) break;
  return true;
}


// The single letters before -es that make it a syllable of its own.
constexpr char kSingleBeforeEs[] = "inflect.s_single.x inflect.s_single.h inflect.s_single.j inflect.s_single.y";

#define S_USES(X)                                          \
  SUFFIX_FENCED_USES(X)                                    \
  X(Stream, word, "word")                                  \
  X(Ptr, root_start, "root_start")                         \
  X(Ptr, root_end, "root_end")                             \
  X(Short, root_count, "root_count")                       \
  X(Short, suffix_count, "suffix_count")                   \
  X(Ptr, word_start, "word_start")                         \
  X(Ptr, word_end, "word_end")                             \
  X(Short, root_changed, "root_changed")                   \
  X(Value, s_type, "morph.type=s")                         \
  X(Value, pl_s, "word.pl_type=s")                         \
  X(Value, pl_es, "word.pl_type=es")                       \
  X(Value, french, "word.origin=frnch")                    \
  X(Value, greek, "word.origin=grk")                       \
  X(Value, spanish, "word.origin=spnsh")                   \
  X(Text, s1, "inflect.s")                                 \
  X(Text, e, "inflect.e")                                  \
  X(Text, x, "inflect.x")                                  \
  X(Text, y, "inflect.a")                                  \
  X(Text, z, "inflect.i")                                  \
  X(Text, w, "inflect.o")                                  \
  X(Text, two_before_e, "inflect.is")                      \
  X(Text, y_for_ie, "inflect.y")                           \
  X(Text, q, "inflect.s_q")                                \
  X(Text, q_then, "inflect.s_q_then")                      \
  X(Texts, single, kSingleBeforeEs)                        \
  X(Text, pair, "inflect.s_pair")                          \
  X(Text, v, "inflect.u")                                  \
  X(Text, not_plural, "inflect.s_not_plural")              \
  X(Text, plural, "inflect.s_plural")                      \
  X(Text, not_before_v1, "inflect.s_not_before_u1")        \
  X(Text, not_before_v2, "inflect.s_not_before_u2")        \
  X(Text, phone_s, "inflect.s_phone")                      \
  X(Text, morph_lit, "suffix.morph")                       \
  X(Set, plural_roots, "plural_roots")                     \
  X(Set, not_plural_words, "not_plural_words")             \
  X(Set, greek_stems, "greek_plural_stems")                \
  X(Set, non_plural, "non_plural_roots")                   \
  X(Set, spanish_roots, "spanish_non_plural_roots")        \
  X(Set, oes_words, "oes_words")                           \
  X(Rule, z_root, "isolate_z_root")                        \
  X(Rule, non_plural_root, "isolate_non_plural_root")      \
  X(Rule, es_root, "isolate_es_root")                      \
  X(Rule, e_root, "isolate_e_root")                        \
  X(Rule, one_syllable, "one_eng_syllable")                \
  X(Rule, roots, "eng_roots_dict_lookup")                  \
  X(Rule, er, "strip_er")
RVM_USES(SUses, S_USES);

// The plural and third-person -s (and -es): its own cut, with a one-phone
// suffix that the word stage voices (dogs z, buses X z), and a morph of
// type s.
bool strip_s(Rule& r, const SUses& u) {
  Letters l(r, u.inp, u.fence, u.vow, u.con);
  // The isolate rules write their verdict here. Of their answers, only that of isolate_e_root is
  // read through this variable; for the non-plural and es tests the return value decides.
  const ShortVar result = r.short_local(0);
  const uint32_t root_start = u.root_start.get(r);
  uint32_t s = l.before(u.root_end.get(r), u.s1);
  if (s == 0) return false;
  // A double s is not an ending: glass stays whole.
  if (l.before(s, u.s1) != 0) return false;
  // Two letters before the ending, fence or no fence.
  const uint32_t last = r.token_before(r.context(s, u.inp), u.inp);
  if (last == 0 || r.token_before(rvm::tok_left(last), u.inp) == 0) return false;
  auto in_set = [&](const rvm::use::Set& set, uint32_t from, uint32_t to) {
    return r.in_set(set, u.inp, l.at(from), l.at(to));
  };
  // True when pos is the left edge of the root, which means that no letter would be left in front
  // of the group just matched.
  auto starts_root = [&](uint32_t pos) { return l.same(pos, root_start); };
  // Makes the cut at a position: everything from there to root_end becomes the suffix. Its true
  // means that the morph was made, whatever the lookups after it answer; an insertion that fails
  // gives false with root_end unmoved but root_changed already 1.
  auto cut = [&](uint32_t at) {
    const PtrVar from = l.at(at);
    u.root_changed.set(r, 1);
    if (!r.insert(u.phone_s, from, u.root_end)) return false;
    if (!r.insert(u.morph_lit, from, u.root_end)) return false;
    r.mark(u.s_type, from, u.root_end);
    // Moved last, because both insertions and the mark use the old root_end as the right edge of
    // the suffix.
    u.root_end.set(r, at);
    // The shortened root is looked up at once only if a second root or another suffix was already
    // counted. If that fails and there are two roots, an -er may stand before the s, so strip_er
    // gets a try.
    if (u.root_count.get(r) == 2 || u.suffix_count.get(r) > 0) {
      if (!r.call(u.roots, u.root_start, u.root_end) && u.root_count.get(r) == 2) r.call(u.er);
    }
    return true;
  };
  auto mark_word = [&](const rvm::use::Value& v) { r.mark(v, u.word_start, u.word_end); };
  const uint32_t word = r.token_after(u.word_start.get(r), u.word);
  // A plural type already on the word token outranks the spelling tests and word lists below, so
  // these two checks must stay ahead of them.
  if (r.token_is(word, u.pl_s)) return cut(s);
  if (r.token_is(word, u.pl_es)) {
    const uint32_t e = l.before(s, u.e);
    // Falls back to the bare s when the spelling has no e in front of it.
    return cut(e != 0 ? e : s);
  }
  if (r.token_is(word, u.french)) return false;
  // The set is asked for the whole span with its s, as root_end has not moved yet.
  if (r.in_set(u.not_plural_words, u.inp, u.root_start, u.root_end)) return false;
  // The position before the e of -es, or 0 if the word does not end so. Cutting at p takes -es
  // off, cutting at s leaves the e with the root: bus-es against horse-s.
  const uint32_t p = l.before(s, u.e);
  // -axes, -exes, -ixes: the e stays with the root (taxe-s, boxe-s).
  if (const uint32_t before_x = l.before(p, u.x); before_x != 0) {
    // At most one of a and b is nonzero, as b is looked for only when a is 0. isolate_z_root tells
    // the two cases apart by which marker is set.
    const uint32_t a = l.before(before_x, u.y) != 0 ? l.before(before_x, u.y) : l.before(before_x, u.e);
    const uint32_t b = a == 0 ? l.before(before_x, u.z) : 0;
    if (a != 0 || b != 0) {
      const PtrVar ma = l.at(a), mb = l.at(b), pc = l.at(before_x), pp = l.at(p), ps = l.at(s);
      // Neither the answer nor result is read here. The call matters for the Spanish origin it may
      // mark on the word; the cut at s follows in either case.
      r.call(u.z_root, result, ma, mb, pc, pp, ps);
      return cut(s);
    }
  }
  const bool y_or_w = l.before(s, u.y) != 0 || l.before(s, u.w) != 0;
  if (y_or_w || p != 0) {
    const uint32_t marker_c = p != 0 && !y_or_w ? l.before(p, u.two_before_e) : 0;
    // Asks for the span including its s. The same two sets are asked again below with the span
    // that stops before -es: a listed root keeps its own s when bare, and loses the whole -es when
    // that follows it.
    if (r.call(u.non_plural_root, result, u.root_start, u.root_end)) return false;
    if (y_or_w) return cut(s);
    const PtrVar pp = l.at(p);
    // True here means that the -es belongs to the root, as in yes, series and crises, and that the
    // word stays uncut.
    if (r.call(u.es_root, result, u.root_start, pp, u.root_end)) return false;
    // isolate_es_root has asked this set for the span up to root_end and found nothing. Here the
    // shorter span up to p is asked for, and a hit takes the -es off.
    if (marker_c != 0 && in_set(u.greek_stems, root_start, p)) {
      mark_word(u.greek);
      return cut(p);
    }
    if (in_set(u.non_plural, root_start, p)) return cut(p);
    if (in_set(u.spanish_roots, root_start, p)) {
      mark_word(u.spanish);
      return cut(p);
    }
    if (const uint32_t before_z = l.before(p, u.z); before_z != 0) {
      const uint32_t t1 = r.token_before(r.context(before_z, u.inp), u.inp);
      // With fewer than two letters before the ie, the e stays and no y is put in: ties, with
      // nothing before its t, gives tie and s.
      if (t1 == 0 || r.token_before(rvm::tok_left(t1), u.inp) == 0) return cut(s);
      // Must come before the insertion below, which would overwrite the ie that a listed root
      // keeps.
      if (in_set(u.plural_roots, root_start, s)) return cut(s);
      // -ies of a y root: flies, fly-s.
      if (!r.insert(u.y_for_ie, l.at(before_z), l.at(s))) return false;
      // For flies, the y has replaced the letters between before_z (after fl) and s (after flie),
      // so the cut at s leaves fly.
      return cut(s);
    }
    if (l.before(p, u.w) != 0) {
      // The span tested includes the e: toe is one syllable, so toes is cut as toe-s. potatoe is
      // not, and unless the word is in oes_words the cut at p gives potato-es.
      if (r.call(u.one_syllable, u.root_start, l.at(s))) return cut(s);
      if (r.in_set(u.oes_words, u.inp, u.root_start, u.root_end)) return cut(s);
      return cut(p);
    }
    // The letters before -es that make it a syllable of its own.
    uint32_t begin = 0, marker_d = 0;
    if (const uint32_t q = l.before(p, u.q); q != 0 && (l.before(q, u.q_then) != 0 || l.before(q, u.s1) != 0)) {
      begin = l.before(q, u.q_then) != 0 ? l.before(q, u.q_then) : l.before(q, u.s1);
      // The group would be the whole root, so the match is dropped and the single letters get
      // their turn.
      if (starts_root(begin)) begin = 0;
    }
    for (const rvm::use::Text& single : u.single.member) {
      if (begin != 0) break;
      const uint32_t b = l.before(p, single);
      if (b != 0 && !starts_root(b)) begin = b;
    }
    if (begin == 0) {
      // Tried last, and refused after the letters of y, w or e; those words keep their e through
      // the cut at s below.
      const uint32_t b = l.before(p, u.pair);
      const bool after_vowel_letter = l.before(b, u.y) != 0 || l.before(b, u.w) != 0 || l.before(b, u.e) != 0;
      if (b != 0 && !after_vowel_letter && !starts_root(b)) begin = marker_d = b;
    }
    // No such group: the e belongs to the root and the s alone comes off.
    if (begin == 0) return cut(s);
    const PtrVar md = l.at(marker_d), pp2 = l.at(p), ps = l.at(s);
    // isolate_e_root answers true in each of its cases, so result makes the choice: 1 cuts buses
    // as bus-es, 0 cuts horses as horse-s.
    if (r.call(u.e_root, result, md, pp2, ps) && result.get() == 1) return cut(p);
    return cut(s);
  }
  // Endings in u and i: most are roots (bus, crisis, famous).
  const uint32_t before_z = l.before(s, u.z);
  // The plain case ends here: dogs has neither letter before its s and is cut as dog-s. Past this
  // line the default turns round, and a word stays whole unless one of the tests below asks for a
  // cut.
  if (before_z == 0 && l.before(s, u.v) == 0) return cut(s);
  // Has to precede the tests that cut. It does not apply when the matched letters are the whole
  // root.
  if (const uint32_t t = l.before(s, u.not_plural); t != 0 && !starts_root(t)) return false;
  if (l.before(s, u.plural) != 0) return cut(s);
  // before_z is 0 for a word that came here through v, and then this test and the next one are
  // meant to fail.
  if (const uint32_t at_v = l.before(before_z, u.v); at_v != 0) {
    const bool excluded = l.before(at_v, u.not_before_v1) != 0 || l.before(at_v, u.not_before_v2) != 0 ||
                          l.vowel_before(at_v) != 0;
    if (!excluded) return cut(s);
  }
  if (l.before(before_z, u.e) != 0) return cut(s);
  if (in_set(u.plural_roots, root_start, s)) return cut(s);
  // Nothing asked for a cut, so the s is the root's own, as in bus.
  return false;
}


// The span is in the set: the word's origin marked (when one is given)
// and the result 1.
template <class U>
bool listed(Rule& r, const U& u, const rvm::use::Set& set, const PtrVar& from, const PtrVar& to,
            const rvm::use::Value* origin, ShortVar result) {
  // A miss leaves both result and the word untouched, so calls can be chained with || and the
  // first hit wins.
  if (!r.in_set(set, u.inp, from, to)) return false;
  if (origin != nullptr) r.mark(*origin, u.word_start, u.word_end);
  result.set(r, 1);
  return true;
}

#define NON_PLURAL_USES(X)                          \
  X(Stream, inp, "inp")                             \
  X(Value, spanish, "word.origin=spnsh")            \
  X(Ptr, word_start, "word_start")                  \
  X(Ptr, word_end, "word_end")                      \
  X(Set, non_plural, "non_plural_roots")            \
  X(Set, spanish_roots, "spanish_non_plural_roots")
RVM_USES(NonPluralUses, NON_PLURAL_USES);

bool isolate_non_plural_root(Rule& r, const NonPluralUses& u, ShortVar result, PtrVar start, PtrVar end) {
  // The set without an origin comes first: a span in both sets is accepted here and does not get
  // the Spanish mark.
  return listed(r, u, u.non_plural, start, end, nullptr, result) ||
         listed(r, u, u.spanish_roots, start, end, &u.spanish, result);
}

#define ES_ROOT_USES(X)                     \
  X(Stream, inp, "inp")                     \
  X(Value, con, "inp.letter_type=con")      \
  X(Value, latin, "word.origin=latin")      \
  X(Value, greek, "word.origin=grk")        \
  X(Ptr, word_start, "word_start")          \
  X(Ptr, word_end, "word_end")              \
  X(Set, latin_stems, "latin_es_stems")     \
  X(Set, greek_stems, "greek_plural_stems")
RVM_USES(EsRootUses, ES_ROOT_USES);

// The stem before -es keeps its ending: nothing but consonants (yes),
// a Latin -es word (series, species), a Greek one (crises).
bool isolate_es_root(Rule& r, const EsRootUses& u, ShortVar result, PtrVar root_start, PtrVar stem_end,
                     PtrVar word_end) {
  // The left edge is recognised by the token before it, not by comparing positions, as
  // Letters::same does.
  const uint32_t first = r.before_token(root_start.get(), u.inp);
  bool only_consonants = true;
  // Walks leftwards from the end of the stem. For yes the stem is y: one step reaches the left
  // edge and only_consonants still holds. An empty stem takes no step and counts as consonants
  // only.
  for (uint32_t at = stem_end.get(); r.before_token(at, u.inp) != first;) {
    const uint32_t t = r.token_before(r.context(at, u.inp), u.inp);
    if (t == 0 || !r.token_is(t, u.con)) {
      only_consonants = false;
      break;
    }
    at = rvm::tok_left(t);
  }
  if (only_consonants) return result.set(r, 1);
  // The two sets take different spans: the Latin stems stop before the -es, while the Greek forms
  // run to word_end, the parameter in which strip_s passes root_end.
  return listed(r, u, u.latin_stems, root_start, stem_end, &u.latin, result) ||
         listed(r, u, u.greek_stems, root_start, word_end, &u.greek, result);
}

#define E_ROOT_USES(X)                           \
  SUFFIX_SPELLING_USES(X)                        \
  X(Ptr, root_start, "root_start")               \
  X(Ptr, null_pointer, "null_pointer")           \
  X(Set, e_stems, "e_stems")                     \
  X(Set, e_stem_exceptions, "e_stem_exceptions") \
  X(Text, e_three, "inflect.e_three")            \
  X(Rule, lex_prefix, "has_lex_prefix")
RVM_USES(ERootUses, E_ROOT_USES);

// Whether the letter before -s goes with the ending (bus-es: 1) or stays
// with the root (horse-s, house-s: 0).
bool isolate_e_root(Rule& r, const ERootUses& u, ShortVar result, PtrVar marker, PtrVar stem_end,
                    PtrVar ending_start) {
  // 0 is the verdict of the early returns below, which keep the e with the root. Each path returns
  // true, so callers must read result.
  result.set(r, 0);
  if (r.in_set(u.e_stems, u.inp, u.root_start, stem_end)) return true;
  Letters l(r, u.inp, u.fence, u.vow, u.con);
  if (l.consonant_before(l.before(stem_end.get(), u.e_three)) != 0 &&
      !r.in_set(u.e_stem_exceptions, u.inp, u.root_start, stem_end))
    return true;
  // Without a marker the verdict is 1 at once. With one, has_lex_prefix is asked about the span
  // including the e, and if it answers true the 0 stands and the e stays.
  if (marker.get() == u.null_pointer.get(r) || marker.get() == 0 || !r.call(u.lex_prefix, u.root_start, ending_start))
    result.set(r, 1);
  return true;
}

#define Z_ROOT_USES(X)                      \
  SUFFIX_SPELLING_USES(X)                   \
  X(Value, spanish, "word.origin=spnsh")    \
  X(Ptr, root_start, "root_start")          \
  X(Ptr, word_start, "word_start")          \
  X(Ptr, word_end, "word_end")              \
  X(Ptr, null_pointer, "null_pointer")      \
  X(Set, ax_stems, "ax_stems")              \
  X(Set, ix_stems, "ix_stems")              \
  X(Text, z_two, "inflect.z_two")           \
  X(Rule, one_syllable, "one_eng_syllable")
RVM_USES(ZRootUses, Z_ROOT_USES);

// The -x stems: which keep an e (axe), and a Spanish word of more than
// one syllable (its origin marked).
bool isolate_z_root(Rule& r, const ZRootUses& u, ShortVar result, PtrVar marker_a, PtrVar marker_b,
                    PtrVar position_c, PtrVar stem_end, PtrVar ending_start) {
  result.set(r, 0);
  // A marker can be missing in two ways, as 0 or as the program's null_pointer, and both have to
  // be tested.
  auto set = [&](const PtrVar& p) { return p.get() != 0 && p.get() != u.null_pointer.get(r); };
  Letters l(r, u.inp, u.fence, u.vow, u.con);
  if (set(marker_a)) {
    if (l.before(position_c.get(), u.z_two) != 0) return true;
    // The two sets work in opposite ways: a hit in ax_stems ends the rule with 0, while the
    // marker_b case needs a hit in ix_stems to go on.
    if (r.in_set(u.ax_stems, u.inp, u.root_start, stem_end)) return true;
  } else if (!(set(marker_b) && r.in_set(u.ix_stems, u.inp, u.root_start, stem_end))) {
    return true;
  }
  // Reached by a marker_a stem that neither test stopped, or by a listed marker_b stem. The span
  // counted includes the e; a single syllable still gives 1, but without the origin mark.
  if (!r.call(u.one_syllable, u.root_start, ending_start)) r.mark(u.spanish, u.word_start, u.word_end);
  result.set(r, 1);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(strip_ing, 16);
RVM_SHARED_LOCALS(strip_ed, 16);
RVM_SHARED_LOCALS(strip_er, 16);
RVM_SHARED_LOCALS(strip_ly_suffix, 16);
RVM_SHARED_LOCALS(strip_s, 32);
// This rule and the next build no Letters object and work from their arguments and sets; the rules
// registered with a number here each build one.
RVM_SHARED(isolate_non_plural_root);
RVM_SHARED(isolate_es_root);
RVM_SHARED_LOCALS(isolate_e_root, 16);
RVM_SHARED_LOCALS(isolate_z_root, 16);

}  // namespace enus61
