// s, t and x. Each rule tries its cases in order and the first that holds
// writes the letter's phones (or decides it is silent); a final t or x may
// leave a liaison consonant instead, which the phonology pass keeps or
// drops by the next word.
#include "Engine/Languages/frfr61/letter_rules/s_t_x_e.h"

#include "Engine/Languages/frfr61/word_stage/liaison_con.h"

namespace frfr61::letter_rules {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

// Decides which phones the letters s, t and x get from the letters around them, the root's marks
// and sets of listed roots. Each letter rule gets cur and next, looks left of one and right of the
// other, and puts its phones over cur..next; returning true with nothing put leaves the letter
// silent. The scan position lives in r and is shared by the tests, so a text or is test written
// after before, after or type_after goes on from where that one stopped, and their order matters.
// t_rules hands the harder ti cases to is_t_pron_s_in_ti, which only answers yes or no and writes
// nothing.
#define S_RULES_USES(X)                                   \
  FRFR61_LETTER_MARKS(X)                                         \
  X(Fences, fence, "letter_rules.fence")                  \
  X(Value, name_e, "inp.name=e")                          \
  X(Value, upper, "inp.letcase=upper")                    \
  X(Text, S1, "s_rules.S1")                               \
  X(Text, S2, "s_rules.S2")                               \
  X(Text, S3, "s_rules.S3")                               \
  X(Text, S4, "s_rules.S4")                               \
  X(Set, keeps_s, "s_rules.roots_keeping_s")              \
  X(Set, prefixes, "s_rules.prefixes")                    \
  X(Set, sh_roots, "s_rules.sh_roots")                    \
  X(Set, sch_roots, "s_rules.sch_roots")                  \
  X(Text, pre, "s_rules.pre")                             \
  X(Text, pre_up, "s_rules.pre_up")                       \
  X(Text, pre_al, "s_rules.pre_al")                       \
  X(Text, pre_ou, "s_rules.pre_ou")                       \
  X(Text, pre_ur, "s_rules.pre_ur")                       \
  X(Text, re, "s_rules.re")                               \
  X(Text, re_a1, "s_rules.re_a_le")                       \
  X(Text, re_a2, "s_rules.re_a_is")                       \
  X(Text, re_e3, "s_rules.re_e_mer")                      \
  X(Text, re_e2, "s_rules.re_e_rv")                       \
  X(Text, re_it, "s_rules.re_it")                         \
  X(Text, re_urg, "s_rules.re_urg")                       \
  X(Text, re_o3, "s_rules.re_o_cia")                      \
  X(Text, re_o2, "s_rules.re_o_nn")                       \
  X(Text, de, "s_rules.de")                               \
  X(Text, de_yn, "s_rules.de_yn")                         \
  X(Text, tran, "s_rules.tran")                           \
  X(Text, izo, "s_rules.izo")                             \
  X(Text, fa, "s_rules.fa")                               \
  X(Text, is, "s_rules.is")                               \
  X(Text, sub, "s_rules.sub")                             \
  X(Text, silent_end, "s_rules.silent_end")               \
  X(Text, a1, "dispatch.a")                               \
  X(Text, e, "dispatch.e")                                \
  X(Text, e_acute, "dispatch.e_acute")                    \
  X(Text, i1, "dispatch.i1")                              \
  X(Text, o, "dispatch.o")                                \
  X(Text, u1, "dispatch.u1")                              \
  X(Text, c, "dispatch.c")                                \
  X(Text, h, "dispatch.h")                                \
  X(Text, l, "dispatch.l")                                \
  X(Text, n, "dispatch.n")                                \
  X(Text, r_, "dispatch.r")
RVM_USES(SRulesUses, S_RULES_USES);

// Case 1 returns on every path once between holds, so cases 2 to 6 only see an s with a consonant
// or a word edge beside it.
bool s_rules(rvm::Rule& r, const SRulesUses& u, PtrVar cur, PtrVar next) {
  Letter<SRulesUses> l(r, u, cur, next);
  // 1. Between two letters that are not consonants (read without the
  // fence: a vowel of the suffix counts). Past the word's edges lie the
  // blanks and signs between words, which are no letters.
  r.clear_fence();
  // The test is "not a consonant" rather than "a vowel", and it stops at the word's edges, not the
  // root's. In rose both neighbours pass; in reste the t fails it.
  const bool between = !r.same(cur, u.word_start) && !l.is_word_end(next) && r.scan(cur, u.inp, rvm::leftwards) && r.token_next(u.inp) &&
                       !r.is(u.con) && r.scan(next, u.inp, rvm::rightwards) && r.token_next(u.inp) && !r.is(u.con);
  // The result is kept in a bool so that the fence is back in place before any return; all the
  // reads below are made with it.
  r.fence(u.fence);
  if (between) {
    // Asked before the prefixes, so a root listed here gets S1 even where a prefix context below
    // would give S2.
    if (l.root_in(u.keeps_s)) return l.put(u.S1);
    // After a prefix the s that begins the stem keeps its sound, but for
    // the contexts where the prefix and the stem have fused.
    const bool two_follow = r.scan(next, u.inp, rvm::rightwards) && r.over_token() && r.token_next(u.inp);
    // two_follow needs a second letter beyond the one after the s. With only one, the prefix is
    // not looked at and the s gets S2 like any other between vowels.
    if (two_follow && l.prefix_in(u.prefixes)) {
      // From here to the end of the block each test that holds gives S2, and a prefix that meets
      // none of them gets S1.
      if (l.before(u.a1) && l.after(u.i1)) return l.put(u.S2);
      // When one of the five texts does follow, nothing is settled yet: the s goes on to the tests
      // below and may still get S2 there.
      if (l.before(u.pre) && !l.after_any({&u.e_acute, &u.pre_up, &u.pre_al, &u.pre_ou, &u.pre_ur}))
        return l.put(u.S2);
      if (l.before(u.re)) {
        // In the paired alternatives the letter after the s is read again before the second text,
        // so that text starts from the same place as the first. The last line holds for a u that
        // no n follows: with u then n it is false, and the s gets S2 unless an earlier alternative
        // matched.
        const bool kept = (l.after(u.a1) && (r.text(u.re_a1) || (l.after(u.a1) && r.text(u.re_a2)))) ||
                          (l.after(u.e) && (r.text(u.re_e3) || (l.after(u.e) && r.text(u.re_e2)))) ||
                          l.after(u.re_it) || l.after(u.re_urg) ||
                          (l.after(u.o) && (r.text(u.re_o3) || (l.after(u.o) && r.text(u.re_o2)))) ||
                          (l.after(u.u1) && !r.text(u.n));
        // A kept s is not yet S1; the two tests that follow can still return S2.
        if (!kept) return l.put(u.S2);
      }
      // Reads leftwards: the letter before the s must be an upper-case e, and over_token steps
      // past it so that r_ is matched against the letter before that.
      if (r.scan(cur, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.name_e) && r.is(u.upper) &&
          r.over_token() && r.text(u.r_))
        return l.put(u.S2);
      if (l.before(u.de) && !l.after(u.de_yn) && !l.after(u.u1)) return l.put(u.S2);
      return l.put(u.S1);
    }
    return l.put(u.S2);
  }
  // 2. After trans- and before a vowel other than e.
  if (l.before(u.tran) && l.type_after(u.vow) && !r.is(u.name_e)) return l.put(u.S2);
  // 3. sh.
  if (l.when([&] {
        // Taking the h moves next, so the phones cover both letters: with s at 2..3 and h at 3..4,
        // they go over 2..4. Once the h is taken the case always writes, S3 or S2.
        if (!l.take(u.h)) return false;
        const bool sh = l.is_root_start(cur) || (l.after(u.e) && l.ends_root()) || l.is_root_end(next) ||
                        l.before(u.a1) || l.root_in(u.sh_roots);
        return l.put(sh ? u.S3 : u.S2);
      }))
    return true;
  // 4. sc, sch.
  if (l.when([&] {
        // token_next asks for one more letter after the c, so an sc with nothing behind it is not
        // taken here and goes on to the later cases.
        if (!(l.after(u.c) && r.token_next(u.inp) && l.take(u.c))) return false;
        // The || binds before the ?, so either condition alone gives S4 and S3 is for the rest.
        // All three letters are covered.
        if (l.take(u.h)) return l.put(l.after(u.izo) || l.root_in(u.sch_roots) ? u.S4 : u.S3);
        if (l.before(u.fa) && l.after(u.is)) return l.put(u.S3);
        // No h was taken here, so these texts are looked for right after the c, and the S4 or S1
        // covers the s and the c together.
        if (l.after_any({&u.a1, &u.o, &u.u1, &u.r_, &u.l})) return l.put(u.S4);
        return l.put(u.S1);
      }))
    return true;
  // 5. A root that begins with sub- before si.
  if (r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(u.sub) && r.at(cur) && l.after(u.i1)) return l.put(u.S2);
  // 6. Silent before the root's last two letters.
  if (l.type_before(u.vow) && l.after(u.silent_end) && l.ends_root()) return true;
  return l.put(u.S1);
}

// T2 is bound to the text s_rules puts as S1, so a change to that text changes both rules. The
// member real is bound to a text without the r, because it is read after r_ has matched.
#define T_RULES_USES(X)                          \
  FRFR61_LETTER_MARKS(X)                                \
  X(Fences, fence, "letter_rules.fence")         \
  X(Stream, word, "word")                        \
  X(Value, verb, "word.category=verb")           \
  X(Value, name_h, "inp.name=h")                 \
  X(Value, liaison, "phone.special=liaison")     \
  X(Text, T1, "t_rules.T1")                      \
  X(Text, T2, "s_rules.S1")                      \
  X(Text, T3, "t_rules.T3")                      \
  X(Text, liaison_t, "letter_rules.liaison_t")        \
  X(Text, on, "t_rules.on")                      \
  X(Text, mon, "t_rules.mon")                    \
  X(Text, real, "t_rules.eal")                   \
  X(Text, ch, "t_rules.ch")                      \
  X(Set, final_t, "t_rules.final_t_roots")       \
  X(Text, i1, "dispatch.i1")                     \
  X(Text, s, "dispatch.s")                       \
  X(Text, l_, "dispatch.l")                      \
  X(Text, p, "dispatch.p")                       \
  X(Text, r_, "dispatch.r")                      \
  X(Rule, t_as_s, "is_t_pron_s_in_ti")           \
  X(Rule, liaison_con, "is_liaison_con")
RVM_USES(TRulesUses, T_RULES_USES);

bool t_rules(rvm::Rule& r, const TRulesUses& u, PtrVar cur, PtrVar next) {
  Letter<TRulesUses> l(r, u, cur, next);
  // 1. ti before a vowel: t, or s in -tion, -tiel, -tie ...
  const PtrVar after = r.ptr_local(next.get());
  // after starts at next and keep_scan moves it past the i: with t at 3..4 and i at 4..5 it goes
  // from 4 to 5, and the vowel is looked for from 5. next itself stays put, so the phones cover
  // the t alone.
  if (l.after(u.i1) && r.keep_scan(after) && l.type_after(after, u.vow)) {
    // Comes before the s readings, so the t of question keeps T1.
    if (l.before(u.s)) return l.put(u.T1);
    // The same ending is read two ways: a word whose category is verb gets T1, any other gets T2.
    // The category comes from the word stream, not from the letters.
    if (l.after_of(after, u.on) && l.ends_root()) {
      const bool verb = r.scan(u.word_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.verb);
      return l.put(verb ? u.T1 : u.T2);
    }
    return l.put(r.call(u.t_as_s, cur, next, after) ? u.T2 : u.T1);
  }
  // 2. The root's last letter.
  if (l.is_root_end(next)) {
    // The tests for a sounded t come first; only a t that fails them can become a liaison
    // consonant or fall silent. The mark tested is the root's end, so letters of an ending may
    // still follow.
    if (l.before(u.l_) || l.before(u.p) || l.before(u.s)) return l.put(u.T1);
    if (l.root_in(u.final_t)) return l.put(u.T1);
    // is_liaison_con decides whether the t may link. If so, one marked phone is written over it;
    // if not, the rule returns true with no phone.
    if (r.call(u.liaison_con)) return word_stage::append_liaison_con(r, u.liaison_t, u.liaison, cur, next);
    return true;
  }
  // 3. Silent between mont- and a consonant, but before r unless -réal
  // follows.
  if (r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(u.mon) && r.at(cur) && l.type_after(u.con) &&
      !r.is(u.name_h)) {
    // before_r leaves the scan after the r, where real is then matched. A consonant other than r
    // makes the t silent at once, as does r with real behind it; any other r, as in montrer,
    // leaves the t to the cases below.
    const bool before_r = l.after(u.r_);
    if (!before_r || r.text(u.real)) return true;
  }
  // 4. tch.
  if (l.when([&] { return l.take(u.ch) && l.put(u.T3); })) return true;
  return l.put(u.T1);
}

#define T_AS_S_USES(X)                         \
  FRFR61_LETTER_MARKS(X)                              \
  X(Fences, fence, "letter_rules.fence")       \
  X(Text, en, "is_t_pron_s_in_ti.en")          \
  X(Text, el, "is_t_pron_s_in_ti.el")          \
  X(Text, le, "is_t_pron_s_in_ti.le")          \
  X(Text, ir, "is_t_pron_s_in_ti.ir")          \
  X(Text, on, "t_rules.on")                    \
  X(Text, eu, "is_t_pron_s_in_ti.eu")          \
  X(Text, cr, "is_t_pron_s_in_ti.cr")          \
  X(Set, stems, "is_t_pron_s_in_ti.stems")     \
  X(Text, a1, "dispatch.a")                    \
  X(Text, e, "dispatch.e")                     \
  X(Text, e_acute, "dispatch.e_acute")         \
  X(Text, i1, "dispatch.i1")                   \
  X(Text, l_, "dispatch.l")                    \
  X(Text, m, "dispatch.m")
RVM_USES(TAsSUses, T_AS_S_USES);

// t before i and a vowel read as s; after is the mark after the i.
bool is_t_pron_s_in_ti(rvm::Rule& r, const TAsSUses& u, PtrVar cur, PtrVar next, PtrVar after) {
  Letter<TAsSUses> l(r, u, cur, next);
  // A t that begins the root is never read as s, whatever follows, as in tiare.
  if (l.is_root_start(cur)) return false;
  // r.at(cur) requires the text to end exactly at the t, so it must be all that stands between the
  // root's start and the t.
  if (r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(u.en) && r.at(cur)) return false;
  // The text may close the root itself or be followed by le that closes it; more letters after
  // either make this test fail.
  if (l.after_of(after, u.el) && (l.ends_root() || (r.text(u.le) && l.ends_root()))) return true;
  if (l.after_of(after, u.a1) && (r.text(u.i1) || (l.after_of(after, u.a1) && r.text(u.l_)) ||
                                  (l.after_of(after, u.a1) && r.text(u.ir))))
    return true;
  // No root end is asked for. t_rules has already settled an on that closes the root, so from
  // there only an on with more of the root behind it arrives.
  if (l.after_of(after, u.on) || l.after_of(after, u.eu)) return true;
  // Looks right first, then left: the e must close the root, and an a must stand before the t with
  // m or cr before that, as in diplomatie. The a is read again for the second text so that both
  // start from it.
  if (l.after_of(after, u.e) && l.ends_root() && l.before(u.a1) && (r.text(u.m) || (l.before(u.a1) && r.text(u.cr))))
    return true;
  // Needs a letter on each side: an a before the t, and an a or é after the i, as in satiété.
  if (l.before(u.a1) && (l.after_of(after, u.a1) || l.after_of(after, u.e_acute))) return true;
  // The last resort is the list of stems; a t not found there is no s, and t_rules gives it T1.
  return l.prefix_in(u.stems);
}

#define X_RULES_USES(X)                          \
  FRFR61_LETTER_MARKS(X)                                \
  X(Fences, fence, "letter_rules.fence")         \
  X(Streams, boundary, "x_rules.boundary")       \
  X(Value, liaison, "phone.special=liaison")     \
  X(Text, X1, "x_rules.X1")                      \
  X(Text, X2, "x_rules.X2")                      \
  X(Text, liaison_z, "letter_rules.liaison_z")        \
  X(Text, in, "x_rules.in")                      \
  X(Text, re, "x_rules.re")                      \
  X(Text, pre, "x_rules.pre")                    \
  X(Text, co, "x_rules.co")                      \
  X(Set, silent_x, "x_rules.silent_x_words")     \
  X(Text, a1, "dispatch.a")                      \
  X(Text, e, "dispatch.e")                       \
  X(Text, e_acute, "dispatch.e_acute")           \
  X(Text, i1, "dispatch.i1")                     \
  X(Text, o, "dispatch.o")                       \
  X(Text, u1, "dispatch.u1")                     \
  X(Text, c, "dispatch.c")                       \
  X(Text, h, "dispatch.h")                       \
  X(Text, y, "dispatch.y")
RVM_USES(XRulesUses, X_RULES_USES);

bool x_rules(rvm::Rule& r, const XRulesUses& u, PtrVar cur, PtrVar next) {
  Letter<XRulesUses> l(r, u, cur, next);
  // 1. The root's first letter.
  if (l.is_root_start(cur)) return l.put(l.after(u.a1) || l.after(u.e_acute) ? u.X1 : u.X2);
  // 2. Before a vowel: voiced after an ex- that begins the root, or its
  // prefixes in-, h-, ré-, pré-, co-.
  if (l.type_after(u.vow)) {
    // Each alternative reads the e again, then a prefix to its left, and must then stand at the
    // root's start. Examen passes with nothing before the e and inexact with in before it; lexique
    // fails because of its l and gets X2.
    const bool ex = l.before(u.e) &&
                    (l.begins_root() || ((l.before(u.e) && r.text(u.in) && l.begins_root()) ||
                                         (l.before(u.e) && r.text(u.h) && l.begins_root()) ||
                                         (l.before(u.e) && r.text(u.re) && l.begins_root()) ||
                                         (l.before(u.e) && r.text(u.pre) && l.begins_root()) ||
                                         (l.before(u.e) && r.text(u.co) && l.begins_root())));
    return l.put(ex ? u.X1 : u.X2);
  }
  // 3. xc before e, i, y: one ks for both letters.
  if (l.when([&] {
        // c marks the place after the letter c without moving next, so the vowel is checked before
        // anything is taken. With x at 1..2 and c at 2..3, excellent passes and X2 covers 1..3;
        // excuse fails on its u and next stays at 2.
        const PtrVar c = r.ptr_local(next.get());
        if (!(l.after(u.c) && r.keep_scan(c))) return false;
        if (!(l.after_of(c, u.e) || l.after_of(c, u.i1) || l.after_of(c, u.y))) return false;
        return l.take(u.c) && l.put(u.X2);
      }))
    return true;
  // 4. The word's last letter.
  if (l.is_word_end(next)) {
    // An x after a consonant or after a, e or o is sounded, as in index. The other vowels go on to
    // the tests below.
    const bool plain = !l.type_before(u.vow) || l.before(u.a1) || l.before(u.e) || l.before(u.o);
    if (plain) return l.put(u.X2);
    // After the u or i, token_next reads one letter further left. The n of phénix is a consonant,
    // so the x is sounded unless the word is listed as silent; in heureux that letter is an e, so
    // the x goes straight to the liaison.
    const bool ux_ix = (l.before(u.u1) || l.before(u.i1)) && r.token_next(u.inp) && r.is(u.con);
    if (ux_ix && !r.in_set(u.silent_x, u.inp, u.root_start, u.word_end)) return l.put(u.X2);
    // Unlike a final t, this x is given its liaison consonant without asking is_liaison_con.
    return word_stage::append_liaison_con(r, u.liaison_z, u.liaison, cur, next);
  }
  // 5. exh after a boundary.
  if (l.after(u.h) && l.before(u.e) && r.scan_to_boundary(u.boundary)) return l.put(u.X1);
  // Takes what is left, such as an x before a consonant in texte.
  return l.put(u.X2);
}

}  // namespace

RVM_SHARED(s_rules);
// t_rules and x_rules each make a pointer local in their own bodies (after and c); the two rules
// shared without a count make none.
RVM_SHARED_LOCALS(t_rules, 4);
RVM_SHARED(is_t_pron_s_in_ti);
RVM_SHARED_LOCALS(x_rules, 4);

}  // namespace frfr61::letter_rules
