// Whether a root is read as a noun, a verb or an adjective. The letters
// around the root inside its word decide first (-ing, -ize, -ment, -able,
// be-, un- ...); when they cannot, the word's category and a few endings
// do. The homograph roots and the stress of class-dependent roots read
// the answer from the reading global. And whether a noun phrase begins
// at a word.
#include "Engine/Languages/enus61/word_stress/spelling.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using spelling::El;
using spelling::L;
using spelling::one_of;

// More words than a phrase ever holds: a walk that meets them has met a
// fault of the chart.
constexpr int kMaxWordsInPhrase = 10000;

#define ROOT_POS_USES(X)                 \
  X(Stream, inp, "inp")                  \
  X(Stream, morph, "morph")              \
  X(Fences, fence, "pos.fence")          \
  X(Value, vow, "inp.letter_type=vow")   \
  X(Value, con, "inp.letter_type=con")   \
  X(Value, s_morph, "morph.type=s")      \
  X(Short, reading_noun, "reading_noun") \
  X(Short, reading_verb, "reading_verb") \
  X(Short, reading_adj, "reading_adj")   \
  X(Text, s1, "pos.S1")                  \
  X(Text, s2, "pos.S2")                  \
  X(Text, s3, "pos.S3")                  \
  X(Text, s4, "pos.S4")                  \
  X(Text, s5, "pos.S5")                  \
  X(Text, s6, "pos.S6")                  \
  X(Text, s7, "pos.S7")                  \
  X(Text, s8, "pos.S8")                  \
  X(Text, s9, "pos.S9")                  \
  X(Text, s10, "pos.S10")                \
  X(Text, n1, "pos.N1")                  \
  X(Text, n2, "pos.N2")                  \
  X(Text, n3, "pos.N3")                  \
  X(Text, n4, "pos.N4")                  \
  X(Text, n5, "pos.N5")                  \
  X(Text, a1, "pos.A1")                  \
  X(Text, a2, "pos.A2")                  \
  X(Text, a3, "pos.A3")                  \
  X(Text, a4, "pos.A4")                  \
  X(Text, v1, "pos.V1")                  \
  X(Text, v2, "pos.V2")                  \
  X(Text, v3, "pos.V3")                  \
  X(Text, v4, "pos.V4")                  \
  X(Text, v5, "pos.E1")                  \
  X(Text, v6, "pos.V6")                  \
  X(Text, v7, "pos.V7")                  \
  X(Text, v8, "pos.V8")                  \
  X(Text, j1, "pos.J1")                  \
  X(Text, j2, "pos.J2")                  \
  X(Text, j3, "pos.J3")                  \
  X(Text, j4, "pos.J4")
RVM_USES(RootPosUses, ROOT_POS_USES);

// The reading the letters before and after the root give; the whole word
// as its own root gives none.
bool get_root_POS_from_morph(Rule& r, const RootPosUses& u, PtrVar word_start, PtrVar root_start, PtrVar root_end,
                             PtrVar word_end, ShortVar reading) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t first = r.before_token(word_start.get(), u.inp);
  auto at_start = [&](uint32_t pos) { return r.before_token(pos, u.inp) == first; };
  auto at_end = [&](uint32_t pos) { return r.before_token(pos, u.inp) == r.before_token(word_end.get(), u.inp); };
  if (at_end(root_end.get()) && at_start(root_start.get())) return false;
  auto after = [&](std::vector<std::vector<El>> alts) { return s.begins(root_end.get(), {one_of(std::move(alts))}); };
  auto before = [&](std::vector<std::vector<El>> alts) {
    return s.ends(root_start.get(), {one_of(std::move(alts))}, at_start);
  };
  auto set = [&](const rvm::use::Short& v) { return reading.set(r, v.get(r)), true; };
  if (after({{L(u.s1)},
             {L(u.s2), one_of({{L(u.s3)}, {L(u.s4)}, {L(u.s5)}})},
             {L(u.s6), one_of({{L(u.s7)}, {L(u.s9)}})},
             {L(u.s8)},
             {L(u.s10)}}))
    return set(u.reading_verb);
  if (after({{L(u.n1)}, {L(u.n2)}, {L(u.n3)}, {L(u.n4)}, {L(u.n5)}})) return set(u.reading_noun);
  if (after({{L(u.a1)}, {L(u.a2)}, {L(u.a3)}, {L(u.a4)}})) return set(u.reading_adj);
  if (before({{L(u.v1)}, {L(u.v2)}, {L(u.v3)}, {L(u.v4)}, {L(u.v5)}, {L(u.v6)}, {L(u.v7)}, {L(u.v8)}}))
    return set(u.reading_verb);
  // An adjective prefix before a plural ending makes a noun (unknowns).
  if (r.token_is(r.token_after(root_end.get(), u.morph), u.s_morph)) return false;
  if (before({{L(u.j1)}, {L(u.j2)}, {L(u.j3)}, {L(u.j4)}})) return set(u.reading_adj);
  return false;
}

// ---------------------------------------------------------------------------
// What the three tests share: the word around the root, the current word's
// token, and the reading the root's morphs give.
template <class U>
struct Frame {
  Frame(Rule& r, const U& u, const PtrVar& start, const PtrVar& end)
      : r(r), u(u), walk(r.walk()), s(r, u.inp, u.fence, u.vow, u.con), ws(r.ptr_local()), we(r.ptr_local()) {
    r.clear_fence();
    ws.set(r, r.context(start.get(), u.word, rvm::leftwards));
    we.set(r, r.context(end.get(), u.word));
    r.fence(u.fence);
    word = r.token_after(ws.get(), u.word);
    from_morphs = r.call(u.from_morphs, ws, start, end, we, u.reading);
  }
  // The span of the word after the current one, inside the phrase.
  void next_word() {
    for (uint32_t x = r.context(we.get(), u.word); x != 0; walk.step()) {
      if (r.on_stream(x, u.phrase) && x != we.get()) return;
      const uint32_t n = r.step(x, u.word);
      if (n == 0) return;
      if (!rvm::is_mark(n)) {
        u.next_start.set(r, x);
        u.next_end.set(r, rvm::tok_right(n));
        return;
      }
      x = n;
      if (r.on_stream(x, u.phrase)) return;
    }
  }
  // The letters after the root are exactly the literal, to the word's end.
  bool ends_with(const PtrVar& end, const rvm::use::Text& t) {
    const uint32_t last = r.before_token(we.get(), u.inp);
    return s.begins(end.get(), {L(t)}, [&](uint32_t pos) { return r.before_token(pos, u.inp) == last; });
  }
  bool is(const rvm::use::Value& v) { return r.token_is(word, v); }
  bool set(const rvm::use::Short& v) { return u.reading.set(r, v.get(r)), true; }

  Rule& r;
  const U& u;
  rvm::Walk walk;
  spelling::Spelling s;
  PtrVar ws, we;
  uint32_t word = 0;
  bool from_morphs = false;
};

#define NOUN_VERB_USES(X)                         \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Streams, fence, "stress.nva_fence")           \
  X(Value, vow, "inp.letter_type=vow")            \
  X(Value, con, "inp.letter_type=con")            \
  X(Value, noun, "word.category=noun")            \
  X(Value, verb, "word.category=verb")            \
  X(Value, adj, "word.category=adj")              \
  X(Value, noun_adj, "word.category=noun_adj")    \
  X(Value, verb_adj, "word.category=verb_adj")    \
  X(Short, reading, "nva_reading")                \
  X(Short, reading_noun, "reading_noun")          \
  X(Short, reading_verb, "reading_verb")          \
  X(Ptr, next_start, "next_word_start")           \
  X(Ptr, next_end, "next_word_end")               \
  X(Text, e1, "pos.E1")                           \
  X(Text, e2, "pos.E2")                           \
  X(Rule, from_morphs, "get_root_POS_from_morph")
RVM_USES(NounVerbUses, NOUN_VERB_USES);

bool test_noun_verb(Rule& r, const NounVerbUses& u, PtrVar start, PtrVar end) {
  Frame f(r, u, start, end);
  if (f.from_morphs) return true;
  f.next_word();
  if (f.is(u.verb) || f.is(u.verb_adj)) return f.set(u.reading_verb);
  if (f.ends_with(end, u.e1) || f.ends_with(end, u.e2)) return f.set(u.reading_verb);
  if (f.is(u.noun) || f.is(u.adj) || f.is(u.noun_adj)) return f.set(u.reading_noun);
  return u.reading.set(r, 0);
}

#define VERB_ADJ_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Streams, fence, "stress.nva_fence")           \
  X(Value, vow, "inp.letter_type=vow")            \
  X(Value, con, "inp.letter_type=con")            \
  X(Value, noun, "word.category=noun")            \
  X(Value, verb, "word.category=verb")            \
  X(Value, adj, "word.category=adj")              \
  X(Value, noun_adj, "word.category=noun_adj")    \
  X(Short, reading, "nva_reading")                \
  X(Short, reading_verb, "reading_verb")          \
  X(Short, reading_adj, "reading_adj")            \
  X(Ptr, next_start, "next_word_start")           \
  X(Ptr, next_end, "next_word_end")               \
  X(Rule, from_morphs, "get_root_POS_from_morph")
RVM_USES(VerbAdjUses, VERB_ADJ_USES);

bool test_verb_adj(Rule& r, const VerbAdjUses& u, PtrVar start, PtrVar end) {
  Frame f(r, u, start, end);
  if (f.from_morphs) return true;
  f.next_word();
  if (f.is(u.verb)) return f.set(u.reading_verb);
  if (f.is(u.adj) || f.is(u.noun_adj) || f.is(u.noun)) return f.set(u.reading_adj);
  return u.reading.set(r, 0);
}

#define NOUN_ADJ_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, morph, "morph")                       \
  X(Stream, phrase, "inton_phr")                  \
  X(Streams, fence, "stress.nva_fence")           \
  X(Value, vow, "inp.letter_type=vow")            \
  X(Value, con, "inp.letter_type=con")            \
  X(Value, noun, "word.category=noun")            \
  X(Value, adj, "word.category=adj")              \
  X(Value, poss, "word.subcat=poss")              \
  X(Value, pl, "word.number=pl")                  \
  X(Value, s_morph, "morph.type=s")               \
  X(Short, reading, "nva_reading")                \
  X(Short, reading_noun, "reading_noun")          \
  X(Short, reading_adj, "reading_adj")            \
  X(Text, e1, "pos.E1")                           \
  X(Text, e2, "pos.E2")                           \
  X(Set, before_adj, "before_adjective")          \
  X(Rule, from_morphs, "get_root_POS_from_morph")
RVM_USES(NounAdjUses, NOUN_ADJ_USES);

bool test_noun_adj(Rule& r, const NounAdjUses& u, PtrVar start, PtrVar end) {
  Frame f(r, u, start, end);
  if (f.from_morphs) return true;
  if (f.ends_with(end, u.e1)) return f.set(u.reading_adj);
  const uint32_t last_morph = r.token_before(r.context(f.we.get(), u.morph, rvm::leftwards), u.morph);
  if (f.is(u.poss) || (f.is(u.noun) && f.is(u.pl)) || r.token_is(last_morph, u.s_morph)) return f.set(u.reading_noun);
  if (f.is(u.noun)) return f.set(u.reading_noun);
  if (f.is(u.adj)) return f.set(u.reading_adj);
  if (const uint32_t before = r.token_before(f.ws.get(), u.word, u.phrase); before != 0) {
    const PtrVar a = r.ptr_local(rvm::tok_left(before)), b = r.ptr_local(rvm::tok_right(before));
    if (r.in_set(u.before_adj, u.inp, a, b)) return f.set(u.reading_adj);
  }
  return u.reading.set(r, 0);
}

// ---------------------------------------------------------------------------
#define NOUN_PHRASE_USES(X)                    \
  X(Stream, word, "word")                      \
  X(Fence, phrase, "inton_phr")                \
  X(Value, det, "word.category=det")           \
  X(Value, pro, "word.category=pro")           \
  X(Value, dem, "word.category=dem")           \
  X(Value, pro2, "word.category=pro2")         \
  X(Value, quant, "word.category=quant")       \
  X(Value, adj, "word.category=adj")           \
  X(Value, adv, "word.category=adv")           \
  X(Value, noun, "word.category=noun")         \
  X(Value, noun_adj, "word.category=noun_adj")
RVM_USES(NounPhraseUses, NOUN_PHRASE_USES);

// A noun phrase begins with the word after the position: a determiner or
// pronoun, or adjectives (each perhaps after an adverb) and then a noun.
bool begins_noun_phrase(Rule& r, const NounPhraseUses& u, PtrVar at) {
  // The word token after the word that ends at m, inside the phrase.
  auto word_after = [&](uint32_t m) {
    if (r.boundary_over_marks(r.context(m, u.word), u.word, u.phrase)) return uint32_t{0};
    return r.token_after(m, u.word);
  };
  uint32_t w = r.token_after(at.get(), u.word);
  if (w == 0) return false;
  for (const rvm::use::Value* v : {&u.det, &u.pro, &u.dem, &u.pro2, &u.quant})
    if (r.token_is(w, *v)) return true;
  for (int n = 0; w != 0 && n < kMaxWordsInPhrase; ++n) {
    if (r.token_is(w, u.adv)) {
      w = word_after(rvm::tok_right(w));
      if (!r.token_is(w, u.adj)) return false;
    }
    if (!r.token_is(w, u.adj)) break;
    w = word_after(rvm::tok_right(w));
  }
  return r.token_is(w, u.noun) || r.token_is(w, u.noun_adj);
}

}  // namespace

RVM_SHARED(begins_noun_phrase);
RVM_SHARED(get_root_POS_from_morph);
RVM_SHARED(test_noun_verb);
RVM_SHARED(test_verb_adj);
RVM_SHARED(test_noun_adj);

}  // namespace enus61
