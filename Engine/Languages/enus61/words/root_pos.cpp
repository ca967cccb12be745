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
  X(Text, ing, "pos.ing")                \
  X(Text, i, "pos.i")                    \
  X(Text, z, "pos.z")                    \
  X(Text, se, "pos.se")                  \
  X(Text, fy, "pos.fy")                  \
  X(Text, al, "pos.al")                  \
  X(Text, iz, "pos.iz")                  \
  X(Text, ened, "pos.ened")              \
  X(Text, ising, "pos.ising")            \
  X(Text, ed, "pos.ed")                  \
  X(Text, ment, "pos.ment")              \
  X(Text, ion, "pos.ion")                \
  X(Text, ness, "pos.ness")              \
  X(Text, ity, "pos.ity")                \
  X(Text, ism, "pos.ism")                \
  X(Text, able, "pos.able")              \
  X(Text, ous, "pos.ous")                \
  X(Text, ible, "pos.ible")              \
  X(Text, be, "pos.be")                  \
  X(Text, em, "pos.em")                  \
  X(Text, mis, "pos.mis")                \
  X(Text, out, "pos.out")                \
  X(Text, en, "pos.en")                  \
  X(Text, re, "pos.re")                  \
  X(Text, de, "pos.de")                  \
  X(Text, over, "pos.over")              \
  X(Text, un, "pos.un")                  \
  X(Text, in, "pos.in")                  \
  X(Text, il, "pos.il")                  \
  X(Text, im, "pos.im")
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
  if (after({{L(u.ing)},
             {L(u.i), one_of({{L(u.z)}, {L(u.se)}, {L(u.fy)}})},
             {L(u.al), one_of({{L(u.iz)}, {L(u.ising)}})},
             {L(u.ened)},
             {L(u.ed)}}))
    return set(u.reading_verb);
  if (after({{L(u.ment)}, {L(u.ion)}, {L(u.ness)}, {L(u.ity)}, {L(u.ism)}})) return set(u.reading_noun);
  if (after({{L(u.al)}, {L(u.able)}, {L(u.ous)}, {L(u.ible)}})) return set(u.reading_adj);
  if (before({{L(u.be)}, {L(u.em)}, {L(u.mis)}, {L(u.out)}, {L(u.en)}, {L(u.re)}, {L(u.de)}, {L(u.over)}}))
    return set(u.reading_verb);
  // An adjective prefix before a plural ending makes a noun (unknowns).
  if (r.token_is(r.token_after(root_end.get(), u.morph), u.s_morph)) return false;
  if (before({{L(u.un)}, {L(u.in)}, {L(u.il)}, {L(u.im)}})) return set(u.reading_adj);
  return false;
}

// ---------------------------------------------------------------------------
// What the three tests share: the word around the root, the current word's
// token, and the reading the root's morphs give: NVA_FRAME_USES are the
// rows the frame reads, NVA_NEXT_WORD_USES those its walk to the next word
// sets.
#define NVA_FRAME_USES(X)               \
  X(Stream, inp, "inp")                 \
  X(Stream, word, "word")               \
  X(Stream, phrase, "inton_phr")        \
  X(Streams, fence, "stress.nva_fence") \
  X(Value, vow, "inp.letter_type=vow")  \
  X(Value, con, "inp.letter_type=con")  \
  X(Short, reading, "nva_reading")      \
  X(Rule, from_morphs, "get_root_POS_from_morph")
#define NVA_NEXT_WORD_USES(X)           \
  X(Ptr, next_start, "next_word_start") \
  X(Ptr, next_end, "next_word_end")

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

#define NOUN_VERB_USES(X)                      \
  NVA_FRAME_USES(X)                            \
  X(Value, noun, "word.category=noun")         \
  X(Value, verb, "word.category=verb")         \
  X(Value, adj, "word.category=adj")           \
  X(Value, noun_adj, "word.category=noun_adj") \
  X(Value, verb_adj, "word.category=verb_adj") \
  X(Short, reading_noun, "reading_noun")       \
  X(Short, reading_verb, "reading_verb")       \
  NVA_NEXT_WORD_USES(X)                        \
  X(Text, en, "pos.en")                        \
  X(Text, ed, "pos.ed")
RVM_USES(NounVerbUses, NOUN_VERB_USES);

bool test_noun_verb(Rule& r, const NounVerbUses& u, PtrVar start, PtrVar end) {
  Frame f(r, u, start, end);
  if (f.from_morphs) return true;
  f.next_word();
  if (f.is(u.verb) || f.is(u.verb_adj)) return f.set(u.reading_verb);
  if (f.ends_with(end, u.en) || f.ends_with(end, u.ed)) return f.set(u.reading_verb);
  if (f.is(u.noun) || f.is(u.adj) || f.is(u.noun_adj)) return f.set(u.reading_noun);
  return u.reading.set(r, 0);
}

#define VERB_ADJ_USES(X)                       \
  NVA_FRAME_USES(X)                            \
  X(Value, noun, "word.category=noun")         \
  X(Value, verb, "word.category=verb")         \
  X(Value, adj, "word.category=adj")           \
  X(Value, noun_adj, "word.category=noun_adj") \
  X(Short, reading_verb, "reading_verb")       \
  X(Short, reading_adj, "reading_adj")         \
  NVA_NEXT_WORD_USES(X)
RVM_USES(VerbAdjUses, VERB_ADJ_USES);

bool test_verb_adj(Rule& r, const VerbAdjUses& u, PtrVar start, PtrVar end) {
  Frame f(r, u, start, end);
  if (f.from_morphs) return true;
  f.next_word();
  if (f.is(u.verb)) return f.set(u.reading_verb);
  if (f.is(u.adj) || f.is(u.noun_adj) || f.is(u.noun)) return f.set(u.reading_adj);
  return u.reading.set(r, 0);
}

#define NOUN_ADJ_USES(X)                 \
  NVA_FRAME_USES(X)                      \
  X(Stream, morph, "morph")              \
  X(Value, noun, "word.category=noun")   \
  X(Value, adj, "word.category=adj")     \
  X(Value, poss, "word.subcat=poss")     \
  X(Value, pl, "word.number=pl")         \
  X(Value, s_morph, "morph.type=s")      \
  X(Short, reading_noun, "reading_noun") \
  X(Short, reading_adj, "reading_adj")   \
  X(Text, en, "pos.en")                  \
  X(Set, before_adj, "before_adjective")
RVM_USES(NounAdjUses, NOUN_ADJ_USES);

bool test_noun_adj(Rule& r, const NounAdjUses& u, PtrVar start, PtrVar end) {
  Frame f(r, u, start, end);
  if (f.from_morphs) return true;
  if (f.ends_with(end, u.en)) return f.set(u.reading_adj);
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
