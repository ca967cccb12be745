// What the phrase-stress walk settles around its handlers: the readings
// tagging left open that the handlers rely on (a subject-or-object pronoun,
// a noun-or-adjective), and afterwards the stress given back where the
// handlers left too little (a preposition near the phrase's end, a long
// run of unstressed words).
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// start is the left edge and end the right edge whichever way the list was gathered. A token of 0
// means no word, and both gathering loops stop before storing one.
struct SpanWord {
  uint32_t start = 0, end = 0, token = 0;
};

// The words of the phrase from a position up to the phrase end (or, going
// left, up to the phrase start), nearest first; each crossed with the
// rule's fence.
std::vector<SpanWord> words_towards(rvm::Rule& r, int32_t word, uint32_t from, const rvm::PtrVar& limit, rvm::Dir d,
                                const rvm::PtrVar& at, const rvm::PtrVar& reached) {
  std::vector<SpanWord> out;
  at.set(r, from);
  // The step limit bounds the walk even if the position stops advancing; a longer phrase would
  // simply be cut off at that many words.
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    if (r.only_marks_to(word, at, limit, d)) break;
    // at is passed in as the starting point and again as an output, and afterwards it is read as
    // the word's near edge, while reached is the far edge.
    const uint32_t token = r.cross(at, word, d, rvm::Fencing::fenced, reached, &at);
    if (token == 0) break;
    // Going left, the far edge is the word's start, so the two are swapped to keep start on the
    // left.
    out.push_back(d == rvm::rightwards ? SpanWord{at.get(), reached.get(), token} : SpanWord{reached.get(), at.get(), token});
    at.set(r, reached.get());
  }
  return out;
}

// Each row gives a kind, the member the code uses and the name it is bound to; u.subj_obj below is
// the value word.subcat=subj_obj.
#define DEFAULT_CATS_USES(X)                   \
  X(Stream, word, "word")                      \
  X(Fence, phrase, "inton_phr")                \
  X(Ptr, cur_word_start, "cur_word_start")     \
  X(Ptr, cur_word_end, "cur_word_end")         \
  X(Ptr, sentence_start, "sentence_start")     \
  X(Value, subj_obj, "word.subcat=subj_obj")   \
  X(Value, subj, "word.subcat=subj")           \
  X(Value, obj, "word.subcat=obj")             \
  X(Value, be, "word.subcat=be")               \
  X(Value, than, "word.subcat=than")           \
  X(Value, as, "word.subcat=as")               \
  X(Value, does, "word.subcat=does")           \
  X(Value, verb, "word.category=verb")         \
  X(Value, aux, "word.category=aux")           \
  X(Value, conj, "word.category=conj")         \
  X(Value, noun_adj, "word.category=noun_adj") \
  X(Value, adj, "word.category=adj")           \
  X(Value, auxil, "word.contrac=auxil")        \
  X(Value, question, "inton_phr.type=?")       \
  X(Value, question2, "inton_phr.type=??")
RVM_USES(DefaultCatsUses, DEFAULT_CATS_USES);

// Works on the current word through the shared cur_word pointers, so they must be set first. The
// result is false only when a subject-or-object pronoun finds no deciding context; the walk
// ignores it and the pronoun keeps its open reading, which the final-pronoun step also accepts.
bool assign_default_word_cats(rvm::Rule& r, const DefaultCatsUses& u, rvm::PtrVar phrase_start) {
  const uint32_t w = r.next_token(u.cur_word_start.get(r), u.word);
  if (w == 0) return true;
  const rvm::PtrVar left_start = r.ptr_local(), right_end = r.ptr_local(), before_left = r.ptr_local();
  if (r.token_is(w, u.subj_obj)) {
    // Both neighbours are read without the fence, so they may belong to the phrase before or
    // after.
    const uint32_t left = r.cross(u.cur_word_start, u.word, rvm::leftwards, rvm::unfenced, left_start);
    const uint32_t right = r.cross(u.cur_word_end, u.word, rvm::rightwards, rvm::unfenced, right_end);
    const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
    const bool question = r.token_is_any(phrase, u.question, u.question2);
    auto as_subject = [&] { return r.mark(u.subj, u.cur_word_start, u.cur_word_end); };
    if (r.token_is(left, u.be)) return as_subject();
    if (r.same(u.cur_word_start, u.sentence_start)) return as_subject();
    // A verb on the right alone is not enough: the word on the left must be than, as, a verb or
    // does as well.
    if ((r.token_is(left, u.than) || r.token_is(left, u.as) || r.token_is(left, u.verb) || r.token_is(left, u.does)) &&
        r.token_is(right, u.verb))
      return as_subject();
    // Inverted question order: the auxiliary on the left must open the phrase or follow a
    // conjunction. In other positions the pronoun stays undecided.
    if (r.token_is(left, u.aux) && !r.token_is(left, u.auxil) && question) {
      const bool opens = r.on_stream(left_start.get(), u.phrase);
      // The word before the auxiliary is looked up only if the auxiliary does not open the phrase,
      // so before stays 0 in that case and opens alone decides.
      const uint32_t before = opens ? 0 : r.cross(left_start, u.word, rvm::leftwards, rvm::unfenced, before_left);
      if (opens || r.token_is(before, u.conj)) return as_subject();
    }
    // Object is concluded only outside questions and only when nothing but marks separates the
    // pronoun from the phrase's end.
    if (!question && r.boundary_over_marks(u.cur_word_end.get(r), u.word, u.phrase))
      return r.mark(u.obj, u.cur_word_start, u.cur_word_end);
    return false;
  }
  // Reached only by words that are not subj_obj, since that branch returns on each of its paths.
  // The walk calls this rule before its handlers, so they meet the word with the adjective reading
  // marked.
  if (r.token_is(w, u.noun_adj)) r.mark(u.adj, u.cur_word_start, u.cur_word_end);
  return true;
}

// The prepositions that never take a phrase-final stress.
constexpr char kUnstressedFinalPreps[] =
    "stress.final_prep.for stress.final_prep.of stress.final_prep.to stress.final_prep.at";

#define PHR_FINAL_USES(X)                              \
  X(Stream, word, "word")                              \
  X(Fence, phrase, "inton_phr")                        \
  X(Stream, inp, "inp")                                \
  X(Field, stress_level, "word.stress_level")          \
  X(Short, unstressed, "unstressed")                   \
  X(Short, stressed, "stress_high")                    \
  X(Value, prep, "word.category=prep")                 \
  X(Value, dem, "word.category=dem")                   \
  X(Value, obj, "word.subcat=obj")                     \
  X(Set, final_preps, "phrase_final_prepositions")     \
  X(Text, left_pronoun, "stress.final_left_pronoun")   \
  X(Text, right_pronoun, "stress.final_right_pronoun") \
  X(Texts, unstressed_preps, kUnstressedFinalPreps)    \
  X(Rule, mark, "mark_word_stress")
RVM_USES(PhrFinalUses, PHR_FINAL_USES);

// The word's letters are exactly the literal.
template <class P, class Q>
bool spells(rvm::Rule& r, int32_t inp, const P& start, const Q& end, const rvm::use::Text& t) {
  // The closing position test rejects a longer word that merely begins with the literal.
  return r.scan(start, inp, rvm::rightwards) && r.text(t) && r.at(end);
}

// Index 0 is the phrase's last word and indices grow leftwards, so words[p - 1] stands to the
// right of the preposition and words[p + 1] to its left. It reads finished stress levels and
// therefore has to run after the walk.
bool phr_final_str_situation(rvm::Rule& r, const PhrFinalUses& u, rvm::PtrVar phrase_end) {
  const rvm::PtrVar at = r.ptr_local(), reached = r.ptr_local(), a = r.ptr_local(), b = r.ptr_local();
  // Leftwards from the phrase end: the phrase's words, the last first.
  std::vector<SpanWord> words;
  at.set(r, phrase_end.get());
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    const uint32_t token = r.cross(at, u.word, rvm::leftwards, rvm::Fencing::fenced, reached, &at);
    if (token == 0) break;
    words.push_back(SpanWord{reached.get(), at.get(), token});
    at.set(r, reached.get());
    if (r.boundary_over_marks(reached.get(), u.word, u.phrase, rvm::leftwards)) break;
  }
  const int16_t zero = u.unstressed.get(r);
  // An index past the list counts as not unstressed, so a missing neighbour never satisfies the
  // pattern.
  auto unstressed = [&](std::size_t i) { return i < words.size() && r.field(words[i].token, u.stress_level) <= zero; };
  // Trailing unstressed words, then a preposition, then an unstressed word.
  std::size_t p = 0;
  // The loop condition checks the words right of i one at a time and stops at the first stressed
  // one. With levels 0, 0, 0, 1 from the end and a preposition at index 1, words 0 and 2 are both
  // unstressed and p becomes 1. The search starts at 1, which leaves p == 0 free to mean that
  // nothing was found.
  for (std::size_t i = 1; i + 1 < words.size() && unstressed(i - 1); ++i)
    if (r.token_is(words[i].token, u.prep) && unstressed(i + 1)) {
      p = i;
      break;
    }
  if (p == 0) return true;
  // The level handed on is the value of stress_high, whatever the name three suggests. It returns
  // true regardless of how the marking rule ends.
  auto raise = [&](const SpanWord& w) {
    a.set(r, w.start);
    const rvm::ShortVar three = r.short_local(u.stressed.get(r));
    r.call(u.mark, a, three);
    return true;
  };
  const SpanWord& prep = words[p];
  a.set(r, prep.start);
  b.set(r, prep.end);
  // Membership in the set is tested first, so such a preposition is raised even with pronouns on
  // both sides.
  if (r.in_set(u.final_preps, u.inp, a, b)) return raise(prep);
  // Object pronouns on both sides of the preposition, the right one ending
  // the phrase.
  const SpanWord& left = words[p + 1];
  const SpanWord& right = words[p - 1];
  auto pronoun = [&](const SpanWord& w) { return r.token_is(w.token, u.obj) || r.token_is(w.token, u.dem); };
  // With p == 1 the right pronoun is words[0] and the left one words[2]; p + 2 < size asks for
  // words[3] too, so the phrase needs at least four words.
  if (pronoun(left) && p + 2 < words.size() && pronoun(right) && p == 1) {
    a.set(r, left.start);
    b.set(r, left.end);
    const bool left_excluded = spells(r, u.inp, a, b, u.left_pronoun);
    a.set(r, right.start);
    b.set(r, right.end);
    // If either pronoun has its excluded spelling, control falls through and the preposition
    // itself is considered again.
    if (!left_excluded && !spells(r, u.inp, a, b, u.right_pronoun)) return raise(right);
  }
  // The pronoun test may have moved a and b, so they are put back on the preposition before its
  // spelling is compared.
  a.set(r, prep.start);
  b.set(r, prep.end);
  // For a listed preposition the rule fails without raising anything, and the phrase keeps its
  // unstressed end.
  for (const rvm::use::Text& unstressed : u.unstressed_preps)
    if (spells(r, u.inp, a, b, unstressed)) return false;
  return raise(prep);
}

#define PRIORITY2_USES(X)                      \
  X(Stream, word, "word")                      \
  X(Fence, phrase, "inton_phr")                \
  X(Stream, inp, "inp")                        \
  X(Field, stress_level, "word.stress_level")  \
  X(Short, unstressed, "unstressed")           \
  X(Short, stressed, "stress_high")            \
  X(Value, verb, "word.category=verb")         \
  X(Text, kept_verb, "stress.unpromoted_verb") \
  X(Rule, mark, "mark_word_stress")
RVM_USES(Priority2Uses, PRIORITY2_USES);

// Five unstressed words in a row (six inside the phrase, five at its end):
// one of them gets stress back, a verb first, else the last of them at
// level 0, else the nearest to the end at level 0. p moves on past the
// word that took it.
bool priority2_str_situation(rvm::Rule& r, const Priority2Uses& u, rvm::PtrVar p, rvm::PtrVar phrase_end) {
  const rvm::PtrVar at = r.ptr_local(), reached = r.ptr_local(), a = r.ptr_local(), b = r.ptr_local();
  // Here the indices grow rightwards from p, the opposite of the list in phr_final_str_situation.
  const std::vector<SpanWord> words = words_towards(r, u.word, p.get(), phrase_end, rvm::rightwards, at, reached);
  const int16_t zero = u.unstressed.get(r);
  auto level = [&](std::size_t i) { return static_cast<int16_t>(r.field(words[i].token, u.stress_level)); };
  auto low = [&](std::size_t i) { return i < words.size() && level(i) <= zero; };
  std::size_t x = words.size();
  // With word 0 stressed and words 1 to 6 unstressed, j = 0 fails and j = 1 succeeds because word
  // 6 is low too. If word 6 were stressed, words 1 to 5 would be neither at the phrase's end nor
  // followed by a low word, and no run would be found.
  for (std::size_t j = 0; j + 5 <= words.size(); ++j) {
    bool run = true;
    for (std::size_t k = j; k < j + 5 && run; ++k) run = low(k);
    if (run && (r.boundary_over_marks(words[j + 4].end, u.word, u.phrase) || low(j + 5))) {
      x = j;
      break;
    }
  }
  // Moving p to the phrase end is what tells the calling loop that no run is left.
  if (x == words.size()) return p.set(r, phrase_end.get());
  const rvm::ShortVar three = r.short_local(u.stressed.get(r));
  auto raise = [&](std::size_t i) {
    a.set(r, words[i].start);
    r.call(u.mark, a, three);
  };
  // The mark one empty step after a word.
  auto step_after = [&](std::size_t i) {
    // The fence is lifted for one step and must be restored, since later scans rely on it. If the
    // step fails, b stays at the word's end and that position is returned.
    b.set(r, words[i].end);
    r.clear_fence();
    if (r.scan(b, u.word, rvm::rightwards) && r.over_mark()) r.keep_scan(b);
    r.fence({u.phrase});
    return b.get();
  };
  // The leftmost verb of the five wins, unless its whole spelling is the exempt one, in which case
  // the search goes on to the next.
  for (std::size_t k = x; k < x + 5; ++k) {
    if (!r.token_is(words[k].token, u.verb)) continue;
    a.set(r, words[k].start);
    b.set(r, words[k].end);
    if (r.scan(a, u.inp, rvm::rightwards) && r.text(u.kept_verb) && r.at(b)) continue;
    raise(k);
    return p.set(r, step_after(k));
  }
  // The run holds only levels at or below unstressed, so this test means exactly that level; words
  // below it are passed over.
  if (level(x + 4) >= zero) {
    raise(x + 4);
    return p.set(r, words[x + 4].end);
  }
  // The decrement sits in the condition, so k runs from x + 3 down to x: with x = 2 it visits 5,
  // 4, 3, 2. This also keeps k + 1 inside the list.
  for (std::size_t k = x + 4; k-- > x;)
    if (level(k) >= zero) {
      raise(k);
      return p.set(r, words[k + 1].start);
    }
  // No word of the run could take stress, so p only steps past its first word and the next search
  // can start one word later.
  return p.set(r, step_after(x));
}

}  // namespace

// These function names appear again as strings in the Rule rows of ENG_STRESS_USES, so a rename
// has to be made in both places.
RVM_SHARED_LOCALS(assign_default_word_cats, 16);
RVM_SHARED_LOCALS(phr_final_str_situation, 16);
RVM_SHARED_LOCALS(priority2_str_situation, 16);

}  // namespace enus61
