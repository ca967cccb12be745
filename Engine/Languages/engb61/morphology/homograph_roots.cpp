// The British homograph roots: roots the lexicon spells alike and reads
// two ways (a record, to record; the present, to present; lead the way,
// a lead pipe). Each root's action tries its context tests in order (the
// letters around the root, the words before and after it, their
// categories, the part-of-speech services) and puts the reading the first
// test that holds chooses over the root; some give the word a stress
// pattern or mark its category. A reading that cannot be inserted falls to
// the action's default; an action that fails outright is run once more,
// then the rule fails. While the tagger asks (lookup_only) a hit only
// answers.
#include "Engine/Languages/engb61/morphology/morphology_rules.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

#include <string>

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// The actions with two readings (A, then B) and those with one (A).
#define HOMOG_ROOT_ACTIONS(R, X) R(X, a1) R(X, a2) R(X, a4) R(X, a5) R(X, a6) R(X, a7) R(X, a9) R(X, a10) R(X, a11) \
  R(X, a12) R(X, a13) R(X, a14) R(X, a15) R(X, a16) R(X, a17) R(X, a18) R(X, a19) R(X, a20) R(X, a21) R(X, a22) \
  R(X, a24) R(X, a25) R(X, a26) R(X, a27) R(X, a28) R(X, a33) R(X, a34) R(X, a36) R(X, a38) R(X, a39) R(X, a40) \
  R(X, a41) R(X, a42) R(X, a45) R(X, a46) R(X, a47) R(X, a49) R(X, a50) R(X, a51) R(X, a52) R(X, a53) R(X, a54) \
  R(X, a56) R(X, a58) R(X, a59) R(X, a60)
#define HOMOG_ROOT_FIXED(R, X) R(X, a23) R(X, a29) R(X, a30) R(X, a31) R(X, a32) R(X, a35) R(X, a37) R(X, a43) \
  R(X, a44) R(X, a48) R(X, a55)
#define ACTION_USES_ROW(X, a) X(Action, a, "homog_roots:" #a) X(Text, a##_A, "homog_roots." #a ".A") X(Text, a##_B, "homog_roots." #a ".B")
#define FIXED_USES_ROW(X, a) X(Action, a, "homog_roots:" #a) X(Text, a##_A, "homog_roots." #a ".A")

#define HOMOG_ROOTS_USES(X)                                 \
  X(Stream, inp, "inp")                                     \
  X(Stream, word, "word")                                   \
  X(Fence, phrase, "inton_phr")                             \
  X(Dictionary, dict, "homog_roots")                        \
  X(Short, lookup_only, "lookup_only")                      \
  X(Int, stress_pattern, "stress_pattern")                  \
  X(Ptr, span_left, "dict_match_start")                     \
  X(Ptr, span_right, "dict_match_end")                      \
  X(Ptr, homog_word_end, "homograph_end")                   \
  X(Ptr, sentence_start, "sentence_start")                  \
  X(Short, reading, "nva_reading")                          \
  X(Short, reading_noun, "reading_noun")                    \
  X(Short, reading_verb, "reading_verb")                    \
  X(Short, reading_adj, "reading_adj")                      \
  X(Rule, noun_verb, "test_noun_verb")                      \
  X(Rule, verb_adj, "test_verb_adj")                        \
  X(Rule, comparative, "is_comparative_adj")                \
  X(Rule, uk_phones, "add_UK_phones")                       \
  X(Value, c_noun, "word.category=noun")                    \
  X(Value, c_verb, "word.category=verb")                    \
  X(Value, c_adj, "word.category=adj")                      \
  X(Value, c_adv, "word.category=adv")                      \
  X(Value, c_not, "word.category=not")                      \
  X(Value, c_aux, "word.category=aux")                      \
  X(Value, c_prep, "word.category=prep")                    \
  X(Value, c_pro, "word.category=pro")                      \
  X(Value, n_sg, "word.number=sg")                          \
  X(Value, s_inf, "word.subcat=inf")                        \
  X(Value, s_modal, "word.subcat=modal")                    \
  X(Value, s_does, "word.subcat=does")                      \
  X(Value, s_hav, "word.subcat=hav")                        \
  X(Value, s_be, "word.subcat=be")                          \
  X(Value, s_subj, "word.subcat=subj")                      \
  X(Value, s_subj_obj, "word.subcat=subj_obj")              \
  X(Value, s_poss, "word.subcat=poss")                      \
  X(Value, s_than, "word.subcat=than")                      \
  X(Value, s_ed, "word.subcat=ed")                          \
  X(Value, s_non, "word.subcat=non")                        \
  X(Value, s_of, "word.subcat=of")                          \
  X(Value, s_indef, "word.subcat=indef")                    \
  X(Value, s_ing, "word.subcat=ing")                        \
  X(Value, c_conj, "word.category=conj")                    \
  X(Set, s51, "homog_roots.live_adj_next")                  \
  X(Set, s201, "homog_roots.lead_verb_next")                \
  X(Set, s202, "homog_roots.lead_metal_next")               \
  X(Set, s203, "homog_roots.read_past_before")              \
  X(Set, s205, "homog_roots.use_verb_next")                 \
  X(Rule, noun_phrase, "begins_noun_phrase")                \
  X(Short, dialect, "dialect")                              \
  X(Short, dialect_uk, "dialect_uk")                        \
  X(Value, upper, "inp.letcase=upper")                      \
  X(Value, c_det, "word.category=det")                      \
  X(Value, s_def, "word.subcat=def")                        \
  X(Value, auxil, "word.contrac=auxil")                     \
  X(Set, s206, "homog_roots.verb_neighbours")               \
  X(Set, s200, "homog_roots.diffuse_adj_next")              \
  X(Stream, morph, "morph")                                 \
  X(Value, m_suf, "morph.name=suf")                         \
  X(Short, root_count, "root_count")                        \
  X(Value, m_undef, "morph.type=undef")                     \
  X(Stream, phone, "phone")                                 \
  X(Value, lower, "inp.letcase=lower")                      \
  X(Value, ghost_t, "phone.diaph_ghost=+t")                 \
  X(Value, s_very, "word.subcat=very")                      \
  X(Value, c_dem, "word.category=dem")                      \
  X(Rule, noun_adj, "test_noun_adj")                        \
  X(Rule, proper_name, "is_proper_name")                    \
  X(Text, ghost_f, "homog_roots.ghost")                     \
  X(Text, split_head, "homog_roots.split.head")             \
  /* the letters and further readings of single actions */  \
  X(Text, a2_the, "homog_roots.a2.the")                     \
  X(Text, a4_plural, "homog_roots.a4.plural")               \
  X(Text, a6_verb_next, "homog_roots.a6.verb_next")         \
  X(Text, a6_verb_before, "homog_roots.a6.verb_before")     \
  X(Text, a10_it, "homog_roots.a10.it")                     \
  X(Text, a10_that, "homog_roots.a10.that")                 \
  X(Text, a10_a, "homog_roots.a10.a")                       \
  X(Text, a10_the, "homog_roots.a10.the")                   \
  X(Text, a10_its, "homog_roots.a10.its")                   \
  X(Text, a10_him, "homog_roots.a10.him")                   \
  X(Text, a10_them, "homog_roots.a10.them")                 \
  X(Text, a10_what, "homog_roots.a10.what")                 \
  X(Text, a11_ed, "homog_roots.a11.ed")                     \
  X(Text, a11_ing, "homog_roots.a11.ing")                   \
  X(Text, a11_s, "homog_roots.a11.s")                       \
  X(Text, a11_er, "homog_roots.a11.er")                     \
  X(Text, a13_adj_after, "homog_roots.a13.adj_after")       \
  X(Text, a13_adj_after2, "homog_roots.a13.adj_after2")     \
  X(Text, a13_adj_after3, "homog_roots.a13.adj_after3")     \
  X(Text, a13_verb_after, "homog_roots.a13.verb_after")     \
  X(Text, a13_verb_after2, "homog_roots.a13.verb_after2")   \
  X(Text, a13_verb_next, "homog_roots.a13.verb_next")       \
  X(Text, a13_to, "homog_roots.a13.to")                     \
  X(Text, a13_adj_next, "homog_roots.a13.adj_next")         \
  X(Text, a13_adj_next2, "homog_roots.a13.adj_next2")       \
  X(Text, a14_before_noun, "homog_roots.a14.before_noun")   \
  X(Text, a14_after_noun, "homog_roots.a14.after_noun")     \
  X(Text, a14_after_verb, "homog_roots.a14.after_verb")     \
  X(Text, a18_a, "homog_roots.a18.a")                       \
  X(Text, a18_n, "homog_roots.a18.n")                       \
  X(Text, a18_b, "homog_roots.a18.b")                       \
  X(Text, a18_e, "homog_roots.a18.e")                       \
  X(Text, a18_ing, "homog_roots.a18.ing")                   \
  X(Text, a19_s, "homog_roots.a19.s")                       \
  X(Text, a19_able, "homog_roots.a19.able")                 \
  X(Text, a19_ed, "homog_roots.a19.ed")                     \
  X(Text, a19_ing, "homog_roots.a19.ing")                   \
  X(Text, a20_s, "homog_roots.a20.s")                       \
  X(Text, a22_joiner, "homog_roots.a22.joiner")             \
  X(Text, a23_T, "homog_roots.a23.T")                       \
  X(Text, a24_after_adj, "homog_roots.a24.after_adj")       \
  X(Text, a24_after_adj2, "homog_roots.a24.after_adj2")     \
  X(Text, a24_plural, "homog_roots.a24.plural")             \
  X(Text, a24_owner1, "homog_roots.a24.owner1")             \
  X(Text, a24_owner2, "homog_roots.a24.owner2")             \
  X(Text, a24_owner3, "homog_roots.a24.owner3")             \
  X(Text, a24_owner4, "homog_roots.a24.owner4")             \
  X(Text, a25_ending, "homog_roots.a25.ending")             \
  X(Text, a26_C, "homog_roots.a26.C")                       \
  X(Text, a26_before, "homog_roots.a26.before")             \
  X(Text, a26_next1, "homog_roots.a26.next1")               \
  X(Text, a26_next2, "homog_roots.a26.next2")               \
  X(Text, a26_next3, "homog_roots.a26.next3")               \
  X(Text, a26_next4, "homog_roots.a26.next4")               \
  X(Text, a26_next5, "homog_roots.a26.next5")               \
  X(Text, a27_C, "homog_roots.a27.C")                       \
  X(Text, a27_place, "homog_roots.a27.place")               \
  X(Text, a31_T1, "homog_roots.a31.T1")                     \
  X(Text, a31_T2, "homog_roots.a31.T2")                     \
  X(Text, a31_before_T1, "homog_roots.a31.before_T1")       \
  X(Text, a32_ending, "homog_roots.a32.ending")             \
  X(Text, a33_before_B, "homog_roots.a33.before_B")         \
  X(Text, a38_noun_next, "homog_roots.a38.noun_next")       \
  X(Text, a38_noun_next2, "homog_roots.a38.noun_next2")     \
  X(Text, a42_end1, "homog_roots.a42.end1")                 \
  X(Text, a42_end2, "homog_roots.a42.end2")                 \
  X(Text, a42_end3, "homog_roots.a42.end3")                 \
  X(Text, a43_head, "homog_roots.a43.head")                 \
  X(Text, a43_rest, "homog_roots.a43.rest")                 \
  X(Text, a46_verb_after, "homog_roots.a46.verb_after")     \
  X(Text, a47_adj_after, "homog_roots.a47.adj_after")       \
  X(Text, a47_adj_after2, "homog_roots.a47.adj_after2")     \
  X(Text, a47_to, "homog_roots.a47.to")                     \
  X(Text, a48_T, "homog_roots.a48.T")                       \
  X(Text, a50_start, "homog_roots.a50.start")               \
  X(Text, a52_not, "homog_roots.a52.not")                   \
  X(Text, a52_does, "homog_roots.a52.does")                 \
  X(Text, a53_before, "homog_roots.a53.before")             \
  X(Text, a54_adj_next, "homog_roots.a54.adj_next")         \
  X(Text, a56_next, "homog_roots.a56.next")                 \
  X(Text, a58_end1, "homog_roots.a58.end1")                 \
  X(Text, a58_end2, "homog_roots.a58.end2")                 \
  X(Text, a58_end3, "homog_roots.a58.end3")                 \
  X(Text, a58_end4, "homog_roots.a58.end4")                 \
  X(Text, a58_verb_after1, "homog_roots.a58.verb_after1")   \
  X(Text, a58_verb_after2, "homog_roots.a58.verb_after2")   \
  X(Text, a58_plural, "homog_roots.a58.plural")             \
  X(Text, a58_noun_prev1, "homog_roots.a58.noun_prev1")     \
  X(Text, a58_noun_prev2, "homog_roots.a58.noun_prev2")     \
  X(Text, a58_rip_prefix1, "homog_roots.a58.rip_prefix1")   \
  X(Text, a58_rip_prefix2, "homog_roots.a58.rip_prefix2")   \
  X(Text, a59_next, "homog_roots.a59.next")                 \
  X(Text, a60_wind_before1, "homog_roots.a60.wind_before1") \
  X(Text, a60_wind_before2, "homog_roots.a60.wind_before2") \
  X(Text, a60_article, "homog_roots.a60.article")           \
  HOMOG_ROOT_ACTIONS(ACTION_USES_ROW, X)                    \
  HOMOG_ROOT_FIXED(FIXED_USES_ROW, X)
RVM_USES(HomogRootsUses, HOMOG_ROOTS_USES);
#undef ACTION_USES_ROW
#undef FIXED_USES_ROW

class Roots {
 public:
  Roots(Rule& r, const HomogRootsUses& u, PtrVar root_left, PtrVar root_right, PtrVar word_start, PtrVar word_end)
      : r_(r), u_(u), left_(root_left), right_(root_right), start_(word_start), end_(word_end) {}

  // The reading over the root, replacing the phones there.
  bool put(const rvm::use::Text& t) { return r_.insert(t, u_.span_left, u_.span_right); }
  void pattern(int32_t v) { u_.stress_pattern.set(r_, v); }
  // The word's tokens get the value; the result is not needed by a reading.
  void mark(const rvm::use::Value& v) { r_.mark(v, start_, end_); }
  // The reading, then the word's mark or its stress pattern, once put.
  bool put_marked(const rvm::use::Text& t, const rvm::use::Value& v) {
    if (!put(t)) return false;
    mark(v);
    return true;
  }
  bool put_stressed(const rvm::use::Text& t, int32_t p) {
    if (!put(t)) return false;
    pattern(p);
    return true;
  }

  uint32_t current() const { return r_.token_after(start_.get(), u_.word); }
  // The word before the root's word and the one after it, inside the
  // phrase; 0 when there is none.
  uint32_t previous() const {
    const uint32_t from = r_.context(start_.get(), u_.word, rvm::Dir::left);
    return r_.token_before(from, u_.word, static_cast<int32_t>(u_.phrase));
  }
  uint32_t before(uint32_t word) const {
    return word == 0 ? 0 : r_.token_before(rvm::tok_left(word), u_.word, static_cast<int32_t>(u_.phrase));
  }
  uint32_t next() const { return r_.token_after(end_.get(), u_.word, 0, static_cast<int32_t>(u_.phrase)); }
  uint32_t after(uint32_t word) const {
    return word == 0 ? 0 : r_.token_after(rvm::tok_right(word), u_.word, 0, static_cast<int32_t>(u_.phrase));
  }
  // The nearest word before the root's that is neither an adverb nor a
  // negation (did not read, have already read).
  uint32_t previous_past_adverbs() const {
    uint32_t w = previous();
    for (int n = 0; n < 4 && w != 0 && r_.token_is_any(w, u_.c_adv, u_.c_not); ++n) w = before(w);
    return w;
  }

  // The word's letters are an entry of the set.
  bool in_set(uint32_t word, const rvm::use::Set& s) {
    if (word == 0) return false;
    const PtrVar l = r_.ptr_local(rvm::tok_left(word)), rr = r_.ptr_local(rvm::tok_right(word));
    return r_.in_set(s, u_.inp, l, rr);
  }
  // The letters from the mark begin with the literal; the scan stands
  // after it.
  bool letters_begin(const PtrVar& at, const rvm::use::Text& t) {
    return r_.scan(at, u_.inp, rvm::Dir::right) && r_.text(t);
  }
  // The word's letters begin with the literal, or are exactly it.
  bool begins(uint32_t word, const rvm::use::Text& t) {
    return word != 0 && letters_begin(r_.ptr_local(rvm::tok_left(word)), t);
  }
  bool spells(uint32_t word, const rvm::use::Text& t) {
    return begins(word, t) && r_.at(r_.ptr_local(rvm::tok_right(word)));
  }
  // The letters after the root begin with the literal; ending the word
  // when asked.
  bool followed_by(const rvm::use::Text& t, bool ends_word = false) {
    return letters_begin(right_, t) && (!ends_word || r_.at(end_));
  }
  // The letters after the root are the two literals, to the word's end
  // (tearers, transferables, compounders).
  bool followed_by_both(const rvm::use::Text& t, const rvm::use::Text& then) {
    return followed_by(t) && r_.text(then) && r_.at(end_);
  }
  // The letters before the root, read leftwards, end with the literal
  // (written in the scan's order).
  bool preceded_by(const rvm::use::Text& t) { return r_.scan(left_, u_.inp, rvm::Dir::left) && r_.text(t); }
  bool prefix_before_root() const { return left_.get() != start_.get(); }
  bool root_ends_word() const { return right_.get() == end_.get(); }

  // The part-of-speech services on the root; their answer in nva_reading.
  bool noun_by_service() {
    r_.call(u_.noun_verb, left_, right_);
    return u_.reading.get(r_) == u_.reading_noun.get(r_);
  }
  bool verb_by_service() {
    r_.call(u_.noun_verb, left_, right_);
    return u_.reading.get(r_) == u_.reading_verb.get(r_);
  }
  bool adj_by_service() {
    r_.call(u_.verb_adj, left_, right_);
    return u_.reading.get(r_) == u_.reading_adj.get(r_);
  }

  Rule& r_;
  const HomogRootsUses& u_;
  PtrVar left_, right_, start_, end_;
  // Where the British two-phone tail goes: set by a split reading only.
  PtrVar tail_;
};

// Each action answers whether it put a reading; a refused first reading
// tries the default, and a refused default fails the action.
#define READING(test, a, first, second) ((test) && h.put(u.a##_##first)) || h.put(u.a##_##second)

// The noun when the words around say so, else the service's answer;
// the word is marked with the category read.
bool noun_or_verb_cascade(Roots& h, const HomogRootsUses& u) {
  const uint32_t prev = h.previous();
  const bool noun = h.r_.token_is(prev, u.c_noun) && h.r_.token_is(prev, u.n_sg);
  const bool before_aux = !h.r_.token_is_any(prev, u.s_inf, u.c_pro) && h.r_.token_is(h.next(), u.c_aux);
  const bool before_prep = h.r_.token_is(h.next(), u.c_prep);
  if ((noun || before_aux || before_prep || h.noun_by_service()) && h.put_marked(u.a1_A, u.c_noun)) return true;
  return h.put_marked(u.a1_B, u.c_verb);
}

// lead: the verb before its object or direction, the metal before the
// nouns it names and after a comparison; then the service.
bool lead(Roots& h, const HomogRootsUses& u) {
  const uint32_t next = h.next();
  if (h.in_set(next, u.s201)) return h.put(u.a21_A) || h.put(u.a21_B);
  if (h.in_set(next, u.s202)) return h.put(u.a21_B) || h.put(u.a21_A);
  // heavier than lead: a than word before, a comparative before that.
  const uint32_t prev = h.previous();
  if (h.r_.token_is(prev, u.s_than)) {
    const uint32_t two = h.before(prev);
    if (two != 0) {
      const PtrVar l = h.r_.ptr_local(rvm::tok_left(two)), rr = h.r_.ptr_local(rvm::tok_right(two));
      if (h.r_.call(u.comparative, l, rr) && h.put(u.a21_B)) return true;
    }
  }
  if (h.r_.token_is(prev, u.s_poss) && h.put(u.a21_B)) return true;
  return READING(!h.noun_by_service(), a21, A, B);
}

// live: the verb after a prefix (outlive), the adjective before -ly or
// -stock and before the nouns of set 51, lives the plural noun after an
// owner; else the word's category and the services.
bool live(Roots& h, const HomogRootsUses& u) {
  if (h.prefix_before_root()) return h.put(u.a24_A) || h.put(u.a24_B);
  if (h.followed_by(u.a24_after_adj) || h.followed_by(u.a24_after_adj2)) return h.put(u.a24_B) || h.put(u.a24_A);
  const uint32_t prev = h.previous();
  if (h.followed_by(u.a24_plural, true)) {
    const bool owner = h.spells(prev, u.a24_owner1) || h.spells(prev, u.a24_owner2) || h.spells(prev, u.a24_owner3) ||
                       h.spells(prev, u.a24_owner4);
    if (owner && h.put_marked(u.a24_B, u.c_noun)) return true;
    return h.put(u.a24_A) || h.put(u.a24_B);
  }
  if (h.in_set(h.next(), u.s51) && h.put(u.a24_B)) return true;
  const uint32_t verb_context = h.previous_past_adverbs();
  if (h.r_.token_is_any(verb_context, u.s_inf, u.s_modal, u.s_does, u.s_subj, u.s_subj_obj) && h.put(u.a24_A)) return true;
  if (h.r_.token_is(h.current(), u.c_adj) && h.put(u.a24_B)) return true;
  return READING(!h.adj_by_service(), a24, A, B);
}

// close: the adjective before the endings of a comparison or an adverb,
// the verb before the verb's endings; the verb's reading (the noun's too)
// before of or down and in "to a close" at the phrase's end or before a
// conjunction; the adjective after a verb (come close) and before to or
// friends; else the service's adjective or verb.
bool close(Roots& h, const HomogRootsUses& u) {
  if ((h.followed_by(u.a13_adj_after) || h.followed_by(u.a13_adj_after2) || h.followed_by(u.a13_adj_after3)) &&
      h.put(u.a13_A))
    return true;
  if ((h.followed_by(u.a13_verb_after) || h.followed_by(u.a13_verb_after2)) && h.put(u.a13_B)) return true;
  const uint32_t next = h.next(), prev = h.previous();
  if (h.r_.token_is(next, u.s_of) && h.put(u.a13_B)) return true;
  if (h.spells(next, u.a13_verb_next) && h.put(u.a13_B)) return true;
  if (h.r_.token_is(prev, u.s_indef) && h.spells(h.before(prev), u.a13_to) &&
      (next == 0 || h.r_.token_is(next, u.c_conj)) && h.put(u.a13_B))
    return true;
  if (h.r_.token_is_any(prev, u.c_verb, u.s_ing) && h.put(u.a13_A)) return true;
  if ((h.spells(next, u.a13_adj_next) || h.spells(next, u.a13_adj_next2)) && h.put(u.a13_A)) return true;
  return READING(h.adj_by_service(), a13, A, B);
}

// read: the present after to, a modal or a do-word (an adverb or a
// negation between), the past after have or be, a question's subject
// between (then marked a participle)
// and after the words of set 203; he read without an s is the past;
// otherwise the present.
bool read(Roots& h, const HomogRootsUses& u) {
  if (h.r_.token_is(h.current(), u.c_noun)) return h.put(u.a40_A) || h.put(u.a40_B);
  const uint32_t prev = h.previous_past_adverbs();
  if (h.r_.token_is_any(prev, u.s_inf, u.s_modal, u.s_does)) return h.put(u.a40_A) || h.put(u.a40_B);
  // have you read: the subject of a question between.
  const uint32_t aux = h.r_.token_is_any(prev, u.s_subj, u.s_subj_obj) ? h.before(prev) : prev;
  if (h.r_.token_is_any(aux, u.s_hav, u.s_be) && h.put(u.a40_B)) {
    h.mark(u.c_verb);
    h.mark(u.s_ed);
    return true;
  }
  if (h.in_set(h.previous(), u.s203) && h.put(u.a40_B)) return true;
  if (h.root_ends_word() && h.r_.token_is(prev, u.s_subj) && h.r_.token_is(prev, u.n_sg) && h.put(u.a40_B)) return true;
  return h.put(u.a40_A) || h.put(u.a40_B);
}

// ---- permit, bow, aged, graduate, polish, tangier, wind, dove, learned,
// address, minute, tear, sow and wound.

bool uk_variety(Roots& h, const HomogRootsUses& u) { return u.dialect.get(h.r_) == u.dialect_uk.get(h.r_); }

// The word after the root's, past a definite article (tear the page).
uint32_t next_past_article(Roots& h, const HomogRootsUses& u) {
  const uint32_t next = h.next();
  return h.r_.token_is(next, u.s_def) ? h.after(next) : next;
}

// permit: the noun at the phrase's end right after a preposition (without
// permit) and before fees or costs; the verb as a noun before a
// preposition (permit for) or before the noun phrase it allows (permit the
// use); the noun for the tagger's noun inside its phrase, not after a
// preposition; else the verb.
bool permit(Roots& h, const HomogRootsUses& u) {
  const bool noun = h.r_.token_is(h.current(), u.c_noun);
  const uint32_t prev = h.previous(), next = h.next();
  if (h.r_.token_is(prev, u.c_prep) && noun && next == 0 && h.put(u.a38_B)) return true;
  if ((h.spells(next, u.a38_noun_next) || h.spells(next, u.a38_noun_next2)) && h.put(u.a38_B)) return true;
  if (((noun && h.r_.token_is(next, u.c_prep)) || h.r_.call(u.noun_phrase, h.right_)) && h.put(u.a38_A)) return true;
  if (prev != 0 && !h.r_.token_is(prev, u.c_prep) && noun && h.put(u.a38_B)) return true;
  return h.put(u.a38_A) || h.put(u.a38_B);
}

// bow: the bending alone and before -s, -ed and -ing; the weapon's and
// the knot's before other letters (bowman, bowstring, bowline).
bool bow(Roots& h, const HomogRootsUses& u) {
  const bool bend = h.root_ends_word() || h.followed_by(u.a42_end1, true) || h.followed_by(u.a42_end2, true) ||
                    h.followed_by(u.a42_end3, true);
  return READING(bend, a42, B, A);
}

// aged: the root alone (aged ten, he aged) has one syllable; with an
// ending after it, the adjective's two (agedness).
bool aged(Roots& h, const HomogRootsUses& u) { return READING(h.root_ends_word(), a45, A, B); }

// graduate: the verb's full last vowel before -ing, the noun's reduced
// one otherwise.
bool graduate(Roots& h, const HomogRootsUses& u) { return READING(h.followed_by(u.a46_verb_after), a46, A, B); }

// The letters from the mark: an upper-case letter, and then (when asked) a
// lower-case one.
bool upper_at(Roots& h, const PtrVar& at, bool then_lower = false) {
  return h.r_.scan(at, h.u_.inp, rvm::Dir::right) && h.r_.is(h.u_.upper) &&
         (!then_lower || (h.r_.over_token() && h.r_.is(h.u_.lower)));
}
// The root's first letter is a capital; the scan stands on it.
bool capital_root(Roots& h) { return upper_at(h, h.left_); }

// Polish, the nation's, with a capital; polish, the shine's, without.
bool polish(Roots& h, const HomogRootsUses& u) { return READING(capital_root(h), a49, B, A); }

// Tangier, the city, written with a capital (a word in capitals is not
// taken for the name), stressed on its second syllable; tangier, more
// tangy, on its first.
bool tangier(Roots& h, const HomogRootsUses& u) {
  const bool city = capital_root(h) && h.r_.over_token() && !h.r_.is(u.upper);
  if (city && h.put_stressed(u.a51_A, 21)) return true;
  if (uk_variety(h, u) && !h.put(u.a51_B)) return false;
  h.pattern(120);
  return true;
}

// wind: the verb in unwind, the air otherwise.
bool wind(Roots& h, const HomogRootsUses& u) {
  const bool unwind = h.letters_begin(h.start_, u.a50_start);
  return READING(unwind, a50, A, B);
}

// dove: the past of dive after she, the bird otherwise.
bool dove(Roots& h, const HomogRootsUses& u) { return READING(h.spells(h.previous(), u.a53_before), a53, B, A); }

// learned: the adjective (a learned man, learned in the law) or the past
// of learn. A word the tagger took for a participle is the verb's after a
// prefix (unlearned lessons) and after be with to following, the
// adjective's before in and after an article; one it did not is the
// adjective's as the tagger's noun or adjective, the verb's before an
// article or to, then the service's.
bool learned(Roots& h, const HomogRootsUses& u) {
  const uint32_t next = h.next();
  if (h.r_.token_is(h.current(), u.s_ed)) {
    if (h.prefix_before_root()) return h.put(u.a54_B) || h.put(u.a54_A);
    if (h.r_.token_is(h.previous_past_adverbs(), u.s_be) && h.r_.token_is(next, u.s_inf))
      return h.put(u.a54_B) || h.put(u.a54_A);
    if ((h.spells(next, u.a54_adj_next) || h.r_.token_is(h.previous(), u.c_det)) && h.put(u.a54_A)) return true;
    return h.put(u.a54_B) || h.put(u.a54_A);
  }
  if (h.root_ends_word() && h.r_.token_is_any(h.current(), u.c_noun, u.c_adj) && h.put(u.a54_A)) return true;
  if (h.r_.token_is_any(next, u.c_det, u.s_inf) && h.put(u.a54_B)) return true;
  if (h.noun_by_service() && h.put_marked(u.a54_A, u.c_noun)) return true;
  return h.put(u.a54_B) || h.put(u.a54_A);
}

// address: British speech stresses the second syllable for the noun as
// for the verb; another variety keeps the reading it gives.
bool address(Roots& h, const HomogRootsUses& u) {
  if (uk_variety(h, u)) h.put(u.a55_A);
  return true;
}

// minute: the tiny one's in minute detail (the next word read across the
// phrase's edge too), the time's otherwise.
bool minute(Roots& h, const HomogRootsUses& u) {
  const uint32_t next = h.r_.token_after(h.end_.get(), u.word);
  const bool tiny = uk_variety(h, u) && h.root_ends_word() && h.spells(next, u.a56_next);
  return READING(tiny, a56, B, A);
}

// The word's letters before the root are the literal (retear).
bool prefixed_by(Roots& h, const rvm::use::Text& t) {
  return h.prefix_before_root() && h.letters_begin(h.start_, t) && h.r_.at(h.left_);
}

// tear: the drop of the eye (B) as a participle (teared up) and with its
// endings (teary, tearful, teardrops); the rip (A) after its prefixes
// (retear, untearable) and before -ing and -er; the drop after in or with,
// or those letters before the root; the rip beside the words of set 206
// (tear it up, they tear); then the tagger's noun or adjective, then the
// service's verb.
bool tear(Roots& h, const HomogRootsUses& u) {
  const uint32_t prev = h.previous(), next = next_past_article(h, u);
  if (h.r_.token_is(h.current(), u.s_ed) && h.put(u.a58_B)) return true;
  const bool drop_ending = h.followed_by(u.a58_end1, true) || h.followed_by(u.a58_end2, true) ||
                           h.followed_by(u.a58_end3, true) || h.followed_by(u.a58_end4, true);
  if (drop_ending && h.put(u.a58_B)) return true;
  if ((prefixed_by(h, u.a58_rip_prefix1) || prefixed_by(h, u.a58_rip_prefix2)) && h.put(u.a58_A)) return true;
  const bool rip_ending = h.followed_by(u.a58_verb_after1, true) || h.followed_by(u.a58_verb_after2, true) ||
                          h.followed_by_both(u.a58_verb_after2, u.a58_plural);
  if (rip_ending && h.put(u.a58_A)) return true;
  const bool drop_before = h.spells(prev, u.a58_noun_prev1) || h.spells(prev, u.a58_noun_prev2) ||
                           prefixed_by(h, u.a58_noun_prev1) || prefixed_by(h, u.a58_noun_prev2);
  if (drop_before && h.put(u.a58_B)) return true;
  if ((h.in_set(prev, u.s206) || h.in_set(next, u.s206)) && h.put(u.a58_A)) return true;
  if (h.r_.token_is_any(h.current(), u.c_noun, u.c_adj) && h.put(u.a58_B)) return true;
  return READING(h.verb_by_service(), a58, A, B);
}

// sow: the verb before the (sow the seeds), the animal otherwise.
bool sow(Roots& h, const HomogRootsUses& u) { return READING(h.spells(h.next(), u.a59_next), a59, A, B); }

// wound: the injury (A) before a suffix (wounded, wounds) and as the
// tagger's noun; the past of wind (B) in unwound and rewound, after a
// singular subject, have, be, a contracted auxiliary or a noun (not after
// a), and beside the words of set 206 (wound it up, wound down); the
// injury otherwise.
bool wound(Roots& h, const HomogRootsUses& u) {
  if (!h.root_ends_word()) return h.put(u.a60_A) || h.put(u.a60_B);
  if ((h.preceded_by(u.a60_wind_before1) || h.preceded_by(u.a60_wind_before2)) && h.put(u.a60_B)) return true;
  if (h.r_.token_is(h.current(), u.c_noun)) return h.put(u.a60_A) || h.put(u.a60_B);
  const uint32_t prev = h.previous_past_adverbs();
  const bool subject_sg = h.r_.token_is(prev, u.s_subj) && h.r_.token_is(prev, u.n_sg);
  // A modal is left out of the words before: after one the bare verb is
  // to wound (will wound him), the injury's reading, never the past of wind.
  const bool wind_before = (subject_sg || h.r_.token_is_any(prev, u.s_hav, u.s_be, u.auxil, u.c_noun)) &&
                           !h.spells(prev, u.a60_article);
  if (wind_before && h.put(u.a60_B)) return true;
  if ((h.in_set(h.previous(), u.s206) || h.in_set(next_past_article(h, u), u.s206)) && h.put(u.a60_B)) return true;
  return h.put(u.a60_A) || h.put(u.a60_B);
}

// ---- diffuse, attribute, ally, escort, compact, recall, compound,
// survey, offset, contest, transfer, refund: the readings chosen by the
// root's letters and case and by the words beside it.

// diffuse: the verb with a prefix or a suffix (diffused, diffusing);
// the adjective after the and before the nouns of set 200 (diffuse
// light); else the verb.
bool diffuse(Roots& h, const HomogRootsUses& u) {
  if ((h.prefix_before_root() || !h.root_ends_word()) && h.put_stressed(u.a2_B, 1)) return true;
  if ((h.spells(h.previous(), u.a2_the) || h.in_set(h.next(), u.s200)) && h.put_marked(u.a2_A, u.c_adj)) return true;
  return h.put_marked(u.a2_B, u.c_verb);
}

// attribute: the noun's plural (its attributes) once the tagger has the
// word a noun, in US English by its s alone; else the verb.
bool attribute(Roots& h, const HomogRootsUses& u) {
  const bool plural_noun =
      h.followed_by(u.a4_plural, true) && (!uk_variety(h, u) || h.r_.token_is(h.current(), u.c_noun));
  if (plural_noun && h.put_stressed(u.a4_B, 100)) return true;
  return h.put(u.a4_A);
}

// ally: the noun with a suffix (allies); the verb before with (ally with)
// and after would (would ally); else the noun.
bool ally(Roots& h, const HomogRootsUses& u) {
  if (!h.root_ends_word()) return h.put(u.a6_A) || h.put(u.a6_B);
  const bool verb = h.begins(h.next(), u.a6_verb_next) || h.begins(h.previous(), u.a6_verb_before);
  return READING(verb, a6, B, A);
}

// survey: the verb for the tagger's verb and its participles; else, in
// British speech, the noun stressed on its first syllable.
bool survey(Roots& h, const HomogRootsUses& u) {
  if (h.r_.token_is_any(h.current(), u.c_verb, u.s_ed, u.s_ing) && h.put(u.a12_B)) return true;
  if (!uk_variety(h, u)) return true;
  h.pattern(12);
  return h.put(u.a12_A);
}

// transfer: the verb (stressed on its second syllable) before the verb's
// endings and -able; else, in British speech, the noun.
bool transfer(Roots& h, const HomogRootsUses& u) {
  const bool verb = h.followed_by(u.a19_s, true) || h.followed_by(u.a19_able, true) ||
                    h.followed_by_both(u.a19_able, u.a19_s) ||
                    h.followed_by(u.a19_ed, true) || h.followed_by(u.a19_ing, true);
  if (verb) {
    h.pattern(21);
    if (uk_variety(h, u)) return h.put(u.a19_B) || h.put(u.a19_A);
    return true;
  }
  if (uk_variety(h, u)) return h.put(u.a19_A);
  return true;
}

// recall: the noun of product recalls in a compound and before an
// ending of its own; the verb (marked) for the tagger's verb or the
// service's, before it or that, after to; the British noun, stressed as
// the verb, after a, the or its (a total recall); the verb before him or
// them, across the phrase's edge too, and before whatever; else the noun.
bool recall(Roots& h, const HomogRootsUses& u) {
  const uint32_t morph_after = h.root_ends_word() ? 0 : h.r_.token_after(h.right_.get(), u.morph);
  const bool own_ending = h.r_.token_is(morph_after, u.m_suf) && h.r_.token_is(morph_after, u.m_undef);
  if ((u.root_count.get(h.r_) > 1 || own_ending) && h.put(u.a10_A)) return true;
  const uint32_t prev = h.previous(), next = h.next();
  if ((h.r_.token_is(h.current(), u.c_verb) || h.verb_by_service() || h.begins(next, u.a10_it) ||
       h.begins(next, u.a10_that) || h.r_.token_is(prev, u.s_inf)) &&
      h.put(u.a10_B)) {
    h.mark(u.c_verb);
    return true;
  }
  const bool after_article = h.spells(prev, u.a10_a) || h.spells(prev, u.a10_the) || h.spells(prev, u.a10_its);
  if (after_article && h.put_marked(u.a10_B, u.c_noun)) return true;
  const uint32_t beyond = h.r_.token_after(h.end_.get(), u.word);
  if ((h.spells(beyond, u.a10_him) || h.spells(beyond, u.a10_them)) && h.put_marked(u.a10_B, u.c_verb)) return true;
  if (h.begins(next, u.a10_what)) {
    const PtrVar at = h.r_.ptr_local();
    if (h.r_.keep_scan(at) && h.r_.on_stream(at.get(), u.morph) && h.put(u.a10_B)) return true;
  }
  return h.put(u.a10_A);
}

// compound: the verb before the verb's endings up to the word's end
// (compounded, compounding, compounders); else the noun and adjective,
// their plural too.
bool compound(Roots& h, const HomogRootsUses& u) {
  const auto ending = [&](const rvm::use::Text& t, bool s_may_follow) {
    if (h.followed_by(t, true)) return true;
    return s_may_follow && h.followed_by_both(t, u.a11_s);
  };
  return READING(ending(u.a11_ed, false) || ending(u.a11_ing, true) || ending(u.a11_er, true), a11, B, A);
}

// contest: the verb when a suffix follows the root and begins as the
// verb's do (contestant, contestable, contested, contesting); else the
// noun.
bool contest(Roots& h, const HomogRootsUses& u) {
  bool verb = false;
  if (!h.root_ends_word() && h.r_.token_is(h.r_.token_after(h.right_.get(), u.morph), u.m_suf)) {
    const auto begins_with = [&](const rvm::use::Text& a, const rvm::use::Text* b) {
      return h.followed_by(a) && (b == nullptr || h.r_.text(*b));
    };
    verb = begins_with(u.a18_a, &u.a18_n) || begins_with(u.a18_a, &u.a18_b) || begins_with(u.a18_e, nullptr) ||
           begins_with(u.a18_ing, nullptr);
  }
  return READING(verb, a18, B, A);
}

bool capitalised(Roots& h, uint32_t word) {
  return word != 0 && upper_at(h, h.r_.ptr_local(rvm::tok_left(word)), true);
}
// The word (or the root) opens its sentence: nothing but marks between
// the two.
bool sentence_initial(Roots& h) {
  const uint32_t opening = h.u_.sentence_start.get(h.r_);
  if (opening == 0) return false;
  for (const uint32_t at : {h.start_.get(), h.left_.get()})
    if (at != 0 && (at == opening || h.r_.only_marks_between(opening, at, h.u_.word) ||
                    h.r_.only_marks_between(at, opening, h.u_.word)))
      return true;
  return false;
}

// The head over the root, then the rest after a mark of its own: the
// common end puts the British yod and u at that mark.
bool split(Roots& h, const rvm::use::Text& head, const rvm::use::Text& rest) {
  if (!h.put(head)) return false;
  h.r_.new_mark_before(h.u_.phone, h.u_.span_right, h.tail_);
  return h.r_.insert(rest, h.tail_, h.u_.span_right);
}
// After the reading, the phone of a ghost t, marked as one, then the rest
// of the word.
bool ghost_t(Roots& h, const rvm::use::Text& rest) {
  h.r_.insert_before(h.u_.ghost_f, h.u_.span_right);
  const PtrVar before = h.r_.ptr_local();
  h.r_.keep_left(before);
  if (!h.r_.mark(h.u_.ghost_t, before, h.u_.span_right)) return false;
  h.r_.insert_before(rest, h.u_.span_right);
  return true;
}
bool with_ghost_t(Roots& h, const rvm::use::Text& a, const rvm::use::Text& rest, int32_t pattern) {
  if (!h.put(a) || !ghost_t(h, rest)) return false;
  h.pattern(pattern);
  return true;
}

// complex: the noun after the letters of the word before (the complex),
// or as the last word after this very; else test_noun_adj, then the word
// after (a complex system) or, opening the sentence, a noun after. The
// adjective's stress is set before its phones.
bool complex_root(Roots& h, const HomogRootsUses& u) {
  const int16_t noun = u.reading_noun.get(h.r_), adj = u.reading_adj.get(h.r_);
  const uint32_t prev = h.previous(), next = h.next();
  if (h.spells(prev, u.a26_before) ||
      (h.r_.token_is(prev, u.s_very) && h.r_.token_is(h.before(prev), u.c_dem) && next == 0)) {
    u.reading.set(h.r_, noun);
  } else {
    h.r_.call(u.noun_adj, h.left_, h.right_);
    const int16_t got = u.reading.get(h.r_);
    if (got != noun && got != adj &&
        (h.begins(next, u.a26_next1) || h.begins(next, u.a26_next2) || h.begins(next, u.a26_next3) ||
         h.begins(next, u.a26_next4) || h.begins(next, u.a26_next5) ||
         (sentence_initial(h) && h.r_.token_is(next, u.c_noun))))
      u.reading.set(h.r_, adj);
  }
  const int16_t pos = u.reading.get(h.r_);
  if (pos == adj) {
    h.pattern(21);
    return (uk_variety(h, u) && h.put(u.a26_B)) || h.put(u.a26_C);
  }
  // A noun's refused reading, or neither, leaves the root without phones.
  if (pos == noun && h.put(u.a26_A)) h.pattern(10);
  return true;
}

// mobile: a compound's root (snowmobile) and the name (Mobile, Alabama)
// read as the noun; otherwise the British reading; elsewhere the
// adjective or the noun.
bool mobile(Roots& h, const HomogRootsUses& u) {
  if (u.root_count.get(h.r_) > 1) return h.put(u.a27_A);
  // A refused reading falls to the next one.
  if (h.r_.call(u.proper_name, h.start_) || (upper_at(h, h.start_) && h.begins(h.next(), u.a27_place))) {
    u.reading.set(h.r_, u.reading_noun.get(h.r_));
    if (h.put_stressed(u.a27_A, 12)) return true;
  }
  if (uk_variety(h, u) && h.put_stressed(u.a27_C, 12)) return true;
  if (u.reading.get(h.r_) == u.reading_adj.get(h.r_) && h.put_stressed(u.a27_B, 10)) return true;
  return h.put_stressed(u.a27_A, 12);
}

bool run_action(Roots& h, const HomogRootsUses& u, int32_t code) {
  if (u.a1 == code) return noun_or_verb_cascade(h, u);
  if (u.a5 == code) {
    if (h.adj_by_service()) {
      h.pattern(2100);
      return h.put(u.a5_A) || (h.pattern(2102), h.put(u.a5_B));
    }
    h.pattern(2102);
    return h.put(u.a5_B);
  }
  if (u.a13 == code) return close(h, u);
  if (u.a14 == code) {
    bool verb = h.verb_by_service();
    if (h.preceded_by(u.a14_before_noun) || h.followed_by(u.a14_after_noun)) verb = false;
    else if (h.followed_by(u.a14_after_verb)) verb = true;
    if (verb && h.put_stressed(u.a14_A, 1)) return true;
    return h.put_stressed(u.a14_B, 12);
  }
  // The tagger's verb takes the verb's reading (to object), any other
  // category the noun's.
  if (u.a15 == code) return READING(!h.r_.token_is(h.current(), u.c_verb), a15, A, B);
  if (u.a16 == code) return READING(!h.r_.token_is(h.current(), u.c_verb), a16, A, B);
  if (u.a39 == code) return READING(!h.r_.token_is(h.current(), u.c_verb), a39, A, B);
  if (u.a21 == code) return lead(h, u);
  // The noun (farm produce, producer) with its stress, else the verb.
  if (u.a28 == code) {
    if ((h.r_.token_is(h.current(), u.c_noun) || !h.root_ends_word()) && h.put(u.a28_B)) {
      h.pattern(12);
      h.mark(u.s_non);
      return true;
    }
    return h.put(u.a28_A);
  }
  if (u.a24 == code) return live(h, u);
  // present: a British reading either way, in the UK variety only (the
  // service still records its answer in another); a refused insertion is
  // not a failure.
  if (u.a36 == code) {
    const bool noun = h.noun_by_service();
    if (uk_variety(h, u)) h.put(noun ? u.a36_A : u.a36_B);
    return true;
  }
  if (u.a40 == code) return read(h, u);
  if (u.a41 == code) {
    if (h.verb_by_service() && h.put_stressed(u.a41_A, 21)) return true;
    return h.put(u.a41_B);
  }
  if (u.a47 == code) {
    const bool adj_by_letters = h.followed_by(u.a47_adj_after) || h.followed_by(u.a47_adj_after2);
    const bool verb = !h.adj_by_service() && !adj_by_letters;
    const bool to_from = h.spells(h.previous(), u.a47_to) && h.r_.token_is(h.next(), u.c_prep);
    return READING(verb || to_from, a47, A, B);
  }
  if (u.a52 == code) {
    const bool verb = h.verb_by_service();
    const uint32_t prev = h.previous();
    const bool does_not = h.spells(prev, u.a52_not) && h.spells(h.before(prev), u.a52_does);
    return READING(h.in_set(h.next(), u.s205) || does_not || verb, a52, A, B);
  }
  if (u.a38 == code) return permit(h, u);
  if (u.a42 == code) return bow(h, u);
  if (u.a45 == code) return aged(h, u);
  if (u.a46 == code) return graduate(h, u);
  if (u.a49 == code) return polish(h, u);
  if (u.a51 == code) return tangier(h, u);
  if (u.a50 == code) return wind(h, u);
  if (u.a53 == code) return dove(h, u);
  if (u.a54 == code) return learned(h, u);
  if (u.a55 == code) return address(h, u);
  if (u.a56 == code) return minute(h, u);
  if (u.a58 == code) return tear(h, u);
  if (u.a59 == code) return sow(h, u);
  if (u.a60 == code) return wound(h, u);
  if (u.a2 == code) return diffuse(h, u);
  if (u.a4 == code) return attribute(h, u);
  if (u.a6 == code) return ally(h, u);
  // escort, compact: a capital makes the name (a Ford Escort, the Compact).
  if (u.a7 == code) {
    if (capital_root(h) && h.put_stressed(u.a7_B, 12)) return true;
    return h.put(u.a7_A);
  }
  if (u.a9 == code) return READING(capital_root(h), a9, B, A);
  if (u.a12 == code) return survey(h, u);
  if (u.a19 == code) return transfer(h, u);
  if (u.a10 == code) return recall(h, u);
  if (u.a11 == code) return compound(h, u);
  // offset: the noun for the tagger's noun; else the verb, marked a
  // participle (costs were offset).
  if (u.a17 == code) {
    if (h.r_.token_is(h.current(), u.c_noun) && h.put(u.a17_B)) return true;
    if (!h.put(u.a17_A)) return false;
    h.mark(u.c_verb);
    h.mark(u.s_ed);
    return true;
  }
  if (u.a18 == code) return contest(h, u);
  // refund: the noun alone or with its plural s; the verb with any other
  // ending (refunded, refundable).
  if (u.a20 == code) return READING(h.root_ends_word() || h.followed_by(u.a20_s, true), a20, B, A);
  // nice, Nice: the town capitalised (or after a joiner, nice-Matin).
  if (u.a22 == code)
    return READING(capital_root(h) || (h.followed_by(u.a22_joiner) && h.r_.is(u.upper)), a22, B, A);
  if (u.a23 == code) return with_ghost_t(h, u.a23_A, u.a23_T, 12);
  // desert: the verb's reading in the word's ending (deserted), else the
  // noun's.
  if (u.a25 == code)
    return READING(h.r_.scan(h.end_, u.inp, rvm::Dir::left) && h.r_.text(u.a25_ending), a25, B, A);
  if (u.a26 == code) return complex_root(h, u);
  if (u.a27 == code) return mobile(h, u);
  if (u.a29 == code || u.a30 == code) {
    if (!split(h, u.split_head, u.a29 == code ? u.a29_A : u.a30_A)) return false;
    h.pattern(u.a29 == code ? 12 : 100);
    return true;
  }
  // tutor: the head, the yod, its t, then the vowel before its r (its
  // own before -ial: tutorial).
  if (u.a31 == code) {
    if (!split(h, u.split_head, u.a31_A)) return false;
    h.r_.insert_before(h.followed_by(u.a31_before_T1) ? u.a31_T1 : u.a31_T2, u.span_right);
    return true;
  }
  // overflow: the noun's stress before its plural s, else both stressed.
  if (u.a32 == code) {
    return h.put_stressed(u.a32_A, h.followed_by(u.a32_ending, true) ? 102 : 101);
  }
  // class: the British TRAP vowel of classical (the BATH vowel elsewhere).
  if (u.a33 == code) {
    if (h.followed_by(u.a33_before_B, true)) {
      if (uk_variety(h, u)) h.put(u.a33_B);
      return true;
    }
    return h.put(u.a33_A);
  }
  // Reading, reading: the town capitalised inside the sentence.
  if (u.a34 == code) return READING(!sentence_initial(h) && upper_at(h, h.left_, true), a34, B, A);
  // research: the British reading; stressed first before a name (the
  // Research Council), else last.
  if (u.a35 == code) {
    if (!uk_variety(h, u) || !h.put(u.a35_A)) return true;
    h.pattern(capitalised(h, h.next()) ? 12 : 21);
    return true;
  }
  if (u.a37 == code) {
    if (uk_variety(h, u)) h.put(u.a37_A);
    return true;
  }
  // commune: the noun whole; the verb's head, the yod, its rest.
  if (u.a43 == code) {
    if (h.r_.token_is(h.r_.token_after(h.left_.get(), u.word), u.c_noun)) {
      if (uk_variety(h, u)) h.put(u.a43_A);
      return true;
    }
    if (!split(h, u.a43_head, u.a43_rest)) return false;
    h.pattern(1);
    return true;
  }
  if (u.a44 == code) {
    if (uk_variety(h, u)) h.put(u.a44_A);
    h.pattern(102);
    return true;
  }
  if (u.a48 == code) return with_ghost_t(h, u.a48_A, u.a48_T, 100);
  return false;
}

bool homog_roots(Rule& r, const HomogRootsUses& u, PtrVar root_left, PtrVar root_right, PtrVar word_start,
                 PtrVar word_end) {
  r.fence({u.phrase});
  const int32_t code = r.lookup(u.dict, root_left, root_right);
  if (code < 0) return false;
  if (u.lookup_only.get(r) == 1) return true;
  Roots h(r, u, root_left, root_right, word_start, word_end);
  h.tail_ = r.ptr_local();
  for (int attempt = 0; attempt < 2; ++attempt) {
    u.span_left.set(r, root_left.get());
    u.span_right.set(r, root_right.get());
    u.homog_word_end.set(r, word_end.get());
    h.tail_.set(r, 0u);
    if (!run_action(h, u, code)) continue;
    // No action sets a glide position; a split reading leaves the tail's,
    // where the British yod and u go between its head and its rest.
    const PtrVar none_glide = r.ptr_local();
    if (uk_variety(h, u)) r.call(u.uk_phones, none_glide, h.tail_);
    return true;
  }
  return false;
}

#undef READING

}  // namespace

RVM_SHARED_LOCALS(homog_roots, 64);

}  // namespace engb61
