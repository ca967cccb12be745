// The compound parts: the two splitters, which mark the cut on the morph
// and syllable streams and analyse each part as a word of its own, the
// initial and final part searches in the part sets (with the linking
// elements they hand the cut to), and the plausibility of a final and of
// an initial part.
#include "Engine/Languages/dede61/compounds/compounds.h"

namespace dede61::compounds {
namespace {

using rvm::PtrVar;

// A cut further than this many chart positions from the part's start is
// no cut of this word.
constexpr int kSplitReach = 255;

#define SPLIT_USES(X)                         \
  X(Stream, inp, "inp")                       \
  X(Stream, morph, "morph")                   \
  X(Stream, syllable, "syllable")             \
  X(Ptr, word_start, "cur_word_start")        \
  X(Ptr, word_end, "cur_word_end")            \
  X(Short, splits, "compound_splits")         \
  X(Short, first, "first_component")          \
  X(Short, last, "last_component")            \
  X(Short, named, "named_component")          \
  X(Short, no_compound, "no_compound_search") \
  X(Rule, analyse, "break_into_ger_morphs")
RVM_USES(SplitUses, SPLIT_USES);

// One part analysed: the word pointers on it, the part's flags up while
// it runs (`closed`: no further compound search in it).
void analyse_part(rvm::Rule& r, const SplitUses& u, uint32_t from, uint32_t to, bool named, bool first, bool closed) {
  u.word_start.set(r, from);
  u.word_end.set(r, to);
  const rvm::use::Short& side = first ? u.first : u.last;
  side.set(r, 1);
  if (named) u.named.set(r, 1);
  if (closed) u.no_compound.set(r, 1);
  r.call(u.analyse);
  side.set(r, 0);
  u.named.set(r, 0);
  if (closed) u.no_compound.set(r, 0);
}

void mark_boundary(rvm::Rule& r, const SplitUses& u, PtrVar split) {
  r.add_mark(u.morph, split);
  r.add_mark(u.syllable, split);
  u.splits.set(r, u.splits.get(r) + 1);
}

// The first part is named and closed; the second may be searched again.
// The cut must lie inside the span: a cut at its end (an initial-part
// entry of the compound dictionary met as a whole part) would leave an
// empty second part whose analysis searches the first again without end.
// The span is the word's or the root span the strippers left inside it
// (Briefmark|e): a compound that ends in an inflection is cut as well.
bool split_initial_compound(rvm::Rule& r, const SplitUses& u, PtrVar start, PtrVar split, PtrVar end) {
  const uint32_t from = start.get(), cut = split.get(), to = end.get();
  if (cut == from || cut == to || cut == 0) return false;
  bool reached = false;
  for (uint32_t x = from, n = 0; x != 0 && x != to && n < kSplitReach; ++n) {
    const uint32_t next = r.step(x, u.inp);
    if (next == 0) break;
    x = rvm::is_mark(next) ? next : rvm::tok_right(next);
    if (x == cut) {
      reached = true;
      break;
    }
  }
  if (!reached) return false;
  mark_boundary(r, u, split);
  analyse_part(r, u, from, cut, true, true, true);
  analyse_part(r, u, cut, to, false, false, false);
  return true;
}

}  // namespace

RVM_SHARED(split_initial_compound);

namespace {

// The last part is named and closed and analysed first; the word is left
// on the first part. A cut at either edge of the span cuts nothing and
// would analyse an empty part: it is refused, as the initial split does.
bool split_final_compound(rvm::Rule& r, const SplitUses& u, PtrVar start, PtrVar split, PtrVar end) {
  const uint32_t from = start.get(), cut = split.get(), to = end.get();
  if (cut == 0 || cut == from || cut == to) return false;
  mark_boundary(r, u, split);
  analyse_part(r, u, cut, to, true, false, true);
  analyse_part(r, u, from, cut, false, true, false);
  return true;
}

}  // namespace

RVM_SHARED(split_final_compound);

namespace {

#define INITIAL_WORD_USES(X)              \
  X(Stream, inp, "inp")                   \
  X(Stream, morph, "morph")               \
  X(Ptr, whole_start, "whole_word_start") \
  X(Ptr, whole_end, "whole_word_end")     \
  X(Value, pre, "morph.name=pre")         \
  X(Value, root, "morph.name=root")       \
  X(Set, parts, "words.set_174")          \
  X(Set, after_prefix, "words.set_175")   \
  X(Set, after_root, "words.set_176")     \
  X(Set, linked, "words.set_177")         \
  X(Rule, handle_en, "handle_en")         \
  X(Rule, handle_s, "handle_s")           \
  X(Rule, handle_es, "handle_es")
RVM_USES(InitialWordUses, INITIAL_WORD_USES);

// An initial part from `first` found in the part sets, longest first in
// each set: after a prefix, after a root, any, and one a root precedes
// that a linking s or es may follow.
bool initial_compound_word(rvm::Rule& r, const InitialWordUses& u, PtrVar first, PtrVar split, PtrVar last) {
  const SpanSeam sp = span_seam(r, u, first.get(), last.get());
  const Seam& w = sp.seam;
  const uint32_t before = r.token_before(first.get(), u.morph);
  const uint32_t covering = r.token_before(r.context(first.get(), u.morph, rvm::leftwards), u.morph);
  const auto longest = [&](const rvm::use::Set& set, int shortest) {
    for (int k = sp.e; k - sp.s >= shortest; --k)
      if (w.in(set, sp.s, k)) return k;
    return -1;
  };
  int k = -1;
  bool linked = false;
  if (r.token_is(before, u.pre)) k = longest(u.after_prefix, 3);
  if (k < 0 && r.token_is(before, u.root)) k = longest(u.after_root, 3);
  if (k < 0) k = longest(u.parts, 2);
  if (k < 0 && r.token_is(covering, u.root)) {
    k = longest(u.linked, 2);
    linked = k >= 0;
  }
  if (k < 0) return false;
  split.set(r, w.mark(k));
  if (!linked) {
    // A part of one syllable takes the es after it as the other parts'
    // linking element (Meer|es|früchte, Land|es|regierung).
    r.call(u.handle_en, first, split);
    r.call(u.handle_es, first, split);
  } else if (!r.call(u.handle_s, split)) {
    r.call(u.handle_es, first, split);
  }
  return true;
}

}  // namespace

RVM_SHARED(initial_compound_word);

namespace {

#define FINAL_WORD_USES(X)                \
  X(Stream, inp, "inp")                   \
  X(Stream, morph, "morph")               \
  X(Stream, word, "word")                 \
  X(Ptr, whole_start, "whole_word_start") \
  X(Ptr, whole_end, "whole_word_end")     \
  X(Ptr, word_start, "cur_word_start")    \
  X(Ptr, word_end, "cur_word_end")        \
  X(Value, infl, "morph.name=infl")       \
  X(Value, suf, "morph.name=suf")         \
  X(Value, noun, "word.category=noun")    \
  X(Set, parts, "words.set_174")          \
  X(Set, nouns, "words.set_175")          \
  X(Set, linked, "words.set_177")         \
  X(Set, word_final, "words.set_179")     \
  X(Set, before_ending, "words.set_180")  \
  X(Rule, handle_er, "handle_er")
RVM_USES(FinalWordUses, FINAL_WORD_USES);

// A final part ending at `split`, found in the part sets, longest first
// in each: one an ending follows, any, one of a noun, and, handed to the
// linking -er, one that ends the word and one a linking -er may precede.
bool final_compound_word(rvm::Rule& r, const FinalWordUses& u, PtrVar limit, PtrVar start, PtrVar split) {
  const SpanSeam sp = span_seam(r, u, limit.get(), split.get());
  const Seam& w = sp.seam;
  const uint32_t after = r.token_after(split.get(), u.morph);
  const uint32_t word = r.token_after(u.word_start.get(r), u.word);
  const auto longest = [&](const rvm::use::Set& set) {
    for (int k = sp.s; sp.e - k >= 3; ++k)
      if (w.in(set, k, sp.e)) return k;
    return -1;
  };
  int k = -1;
  bool linked = false;
  if (r.token_is_any(after, u.infl, u.suf)) k = longest(u.before_ending);
  if (k < 0) k = longest(u.parts);
  // A part whose last letters the strippers took for the endings after it
  // (the er of Eimer: Sand|eim-er, Abfall|eim-er; Haar|sch-er-e) is found
  // with them, the nearest ending first.
  for (uint32_t ending = after; k < 0 && r.token_is_any(ending, u.infl, u.suf);) {
    const int ending_end = w.place(rvm::tok_right(ending));
    for (int j = sp.s; ending_end > sp.e && sp.e - j >= 3; ++j)
      if (w.in(u.parts, j, ending_end)) {
        k = j;
        break;
      }
    ending = r.token_after(rvm::tok_right(ending), u.morph);
  }
  if (k < 0 && r.token_is(word, u.noun)) k = longest(u.nouns);
  if (k < 0 && split.get() == u.word_end.get(r)) {
    k = longest(u.word_final);
    linked = k >= 0;
  }
  if (k < 0) {
    k = longest(u.linked);
    linked = k >= 0;
  }
  if (k < 0) return false;
  start.set(r, w.mark(k));
  if (linked) r.call(u.handle_er, start);
  return true;
}

}  // namespace

RVM_SHARED(final_compound_word);

namespace {

#define POSSIBLE_FINAL_USES(X)               \
  X(Stream, inp, "inp")                      \
  X(Stream, morph, "morph")                  \
  X(Value, con, "inp.letter_type=con")       \
  X(Value, vow, "inp.letter_type=vow")       \
  X(Ptr, whole_start, "whole_word_start")    \
  X(Ptr, whole_end, "whole_word_end")        \
  X(Set, not_parts, "words.set_173")         \
  X(Texts, bad_ends, kBadFirstPartEnds)      \
  X(Text, vowel_end, "final_part.vowel_end") \
  X(Rule, legal_final, "ger_legal_word_final_cons")
// First parts that end so are prefixes or a word cut in the middle.
constexpr char kBadFirstPartEnds[] =
    "final_part.ver final_part.zer final_part.ent final_part.emp final_part.ges";
RVM_USES(PossibleFinalUses, POSSIBLE_FINAL_USES);

bool possible_final_compound(rvm::Rule& r, const PossibleFinalUses& u, PtrVar start, PtrVar end) {
  const SpanSeam sp = span_seam(r, u, start.get(), end.get());
  const Seam& w = sp.seam;
  const int s = sp.s, e = sp.e;
  for (int k = s - 1; k >= w.region_start(s); --k)
    if (w.in(u.not_parts, k, e)) return false;
  if (w.is(s - 1, u.con) && w.is(s - 2, u.con) && !r.call(u.legal_final, start)) return false;
  for (const rvm::use::Text& t : u.bad_ends)
    if (w.ends(s, t)) return false;
  if (s <= 0) return true;
  return !(w.is(s - 1, u.vow) && w.ends(s, u.vowel_end));
}

}  // namespace

RVM_SHARED(possible_final_compound);

namespace {

#define POSSIBLE_INITIAL_USES(X)          \
  X(Stream, inp, "inp")                   \
  X(Stream, morph, "morph")               \
  X(Value, con, "inp.letter_type=con")    \
  X(Ptr, whole_start, "whole_word_start") \
  X(Ptr, whole_end, "whole_word_end")     \
  X(Set, not_parts, "words.set_173")      \
  X(Set, endings, "words.set_191")        \
  X(Texts, bad_ends, kBadInitialPartEnds) \
  X(Text, e, "initial_part.e")            \
  X(Text, rung, "initial_part.rung")      \
  X(Text, lung, "initial_part.lung")      \
  X(Text, ieren, "initial_part.ieren")    \
  X(Text, H, "initial_part.H")            \
  X(Text, ten, "initial_part.ten")        \
  X(Text, te, "initial_part.te")          \
  X(Text, nden, "initial_part.nden")      \
  X(Text, st, "initial_part.st")          \
  X(Text, K1, "seam.K1")                  \
  X(Text, u_, "initial_part.u")           \
  X(Text, ric, "initial_part.ric")        \
  X(Text, F, "compound.F")                \
  X(Text, C, "compound.C")                \
  X(Text, K6, "seam.K6")                  \
  X(Text, it, "initial_part.it")          \
  X(Texts, loan_ends, kLoanEnds)          \
  X(Rule, legal_initial, "ger_legal_initial_cons")
// First parts that end so are prefixes.
constexpr char kBadInitialPartEnds[] = "initial_part.ver initial_part.zer initial_part.ent initial_part.emp";
// The endings of the loans' nouns and adjectives (-ismus, with and
// without its inflection, -ös, -tät, -gie and its plural).
constexpr char kLoanEnds[] =
    "initial_part.ismus initial_part.ismen initial_part.ism initial_part.oes initial_part.taet initial_part.gie "
    "initial_part.gien";
// The fewest letters of the root a later part in one of them is made from.
constexpr int kLoanRootLetters = 4;
RVM_USES(PossibleInitialUses, POSSIBLE_INITIAL_USES);

// Whether the span after `cut` can begin a further part: not an ending,
// no verb ending after a consonant, a legal onset.
bool possible_initial_compound(rvm::Rule& r, const PossibleInitialUses& u, PtrVar start, PtrVar cut) {
  const SpanSeam sp = span_seam(r, u, start.get(), cut.get());
  const Seam& w = sp.seam;
  const int c = sp.e;
  const int fence = w.region_end(c);
  for (int p = c + 1; p <= fence; ++p)
    if (w.in(u.not_parts, c, p)) return false;
  // A word end the set names across the cut refuses it, as it refuses a
  // final part (Sabo|tage, Plan|tage). Not before a part of two letters:
  // the -erei of Bücherei and the Ei of Hühnerei end alike, and the seam
  // tests keep the commoner reading there.
  if (fence - c > 2)
    for (int k = c - 1; k >= w.region_start(c); --k)
      if (w.in(u.not_parts, k, fence)) return false;
  for (const rvm::use::Text& t : u.bad_ends)
    if (w.ends(c, t)) return false;
  const auto verb_ending = [&](int k) {
    const auto then = [&](const rvm::use::Text& lead, const rvm::use::Text& t) {
      return w.begins(k, lead) && w.begins(k + lead.count, t);
    };
    return then(u.e, u.rung) || then(u.e, u.lung) || w.begins(k, u.ieren) || then(u.H, u.ten) ||
           then(u.H, u.te) || then(u.H, u.nden) || then(u.H, u.st) || then(u.H, u.K1) || then(u.u_, u.ten);
  };
  if ((w.is(c, u.con) && verb_ending(c + 1)) || verb_ending(c)) return false;
  for (int k : {c + 1, c}) {
    if (k == c + 1 && !w.is(c, u.con)) continue;
    if (w.begins(k, u.ric)) return w.begins(k + u.ric.count, u.F);
  }
  if (w.letter(c, u.C) && (w.letter(c + 1, u.e) || w.letter(c + 1, u.K6)) && w.begins(c + 2, u.it) &&
      c + 2 + u.it.count == fence)
    return false;
  for (int p = c + 3; p <= fence; ++p)
    if (w.in(u.endings, c, p)) return false;
  // A later part in -ismus, -ös, -tät or -gie is a loan made from a root
  // of four letters at least (Links|extremismus, Massen|tourismus,
  // über|nervös, Lebens|qualität, Sonnen|energie); fewer before the ending
  // are what a false seam leaves of a loan (mech|anismus, ext|remismus,
  // mus|kulös, pub|er|tät, ener|gie, aller|gie).
  for (const rvm::use::Text& t : u.loan_ends)
    if (w.ends(fence, t)) {
      if (fence - t.count - c < kLoanRootLetters) return false;
      break;
    }
  if (w.is(c, u.con) && w.is(c + 1, u.con)) return r.call(u.legal_initial, cut);
  return true;
}

}  // namespace

RVM_SHARED(possible_initial_compound);

}  // namespace dede61::compounds
