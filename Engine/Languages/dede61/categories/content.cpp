// The content words: a word that neither the category dictionary nor the
// function-word sets know is tried, in a fixed order, as a number word, a
// noun, a function word after all, an adverb, an adjective form and a
// verb form; the first test that knows it marks it. Nouns are known by
// their capital (at the start of a major phrase, where every word has
// one, by their endings and the noun sets), adverbs by the adverb sets
// and endings.
#include <algorithm>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/dede61/categories/content.h"

namespace dede61::categories {

namespace {

// Far more letters than a word has: a walk that does not reach the word's
// end by then stops (the chart is broken).
constexpr int kMaxLetters = 100000;
// No member of a set is longer: a longer part is not looked up, so that a
// word of thousands of letters costs no more than a short one.
constexpr int kLongestMember = 64;

std::vector<uint32_t> letters_between(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to) {
  // Room for an everyday word at once: growing one letter at a time would
  // allocate four or five times for each word the content rules look at.
  std::vector<uint32_t> out;
  out.reserve(16);
  for (uint32_t x = from; x != 0 && x != to && static_cast<int>(out.size()) < kMaxLetters;) {
    const uint32_t n = r.step(x, inp);
    if (n == 0) break;
    if (!rvm::is_mark(n)) out.push_back(n);
    x = rvm::is_mark(n) ? n : rvm::tok_right(n);
  }
  return out;
}

}  // namespace

WordLetters::WordLetters(rvm::Rule& r, int32_t inp, rvm::PtrVar start, rvm::PtrVar end)
    : r_(r),
      inp_(inp),
      start_(start.get()),
      end_(end.get()),
      letters_(letters_between(r, inp, start.get(), end.get())),
      a_(r.ptr_local()),
      b_(r.ptr_local()) {}

WordLetters::WordLetters(rvm::Rule& r, int32_t inp, uint32_t start, uint32_t end, rvm::PtrVar scratch_a,
                         rvm::PtrVar scratch_b)
    : r_(r),
      inp_(inp),
      start_(start),
      end_(end),
      letters_(letters_between(r, inp, start, end)),
      a_(scratch_a),
      b_(scratch_b) {}

bool WordLetters::ends(int k, const rvm::use::Text& t) const {
  if (k > size() || k < t.count) return false;
  for (int n = 0; n < t.count; ++n)
    if (r_.token_name(letters_[static_cast<std::size_t>(k - t.count + n)], inp_) != t.data()[n]) return false;
  return true;
}

bool WordLetters::begins(int k, const rvm::use::Text& t) const {
  return k >= 0 && k + t.count <= size() && ends(k + t.count, t);
}

const rvm::use::Text* WordLetters::ending_of(int k, const rvm::use::Texts& list) const {
  for (const rvm::use::Text& t : list)
    if (ends(k, t)) return &t;
  return nullptr;
}

uint32_t WordLetters::mark_at(int k) const {
  if (k <= 0) return start_;
  if (k >= size()) return end_;
  return rvm::tok_left(letters_[static_cast<std::size_t>(k)]);
}

bool WordLetters::in(const rvm::use::Set& set, int i, int j) const {
  if (i < 0 || j > size() || i >= j || j - i > kLongestMember) return false;
  a_.set(r_, mark_at(i));
  b_.set(r_, j == size() ? end_ : rvm::tok_right(letters_[static_cast<std::size_t>(j - 1)]));
  return r_.in_set(set, inp_, a_, b_);
}

bool WordLetters::in_any(std::initializer_list<const rvm::use::Set*> sets, int i, int j) const {
  for (const rvm::use::Set* s : sets)
    if (in(*s, i, j)) return true;
  return false;
}

int WordLetters::final_part_in(std::initializer_list<const rvm::use::Set*> sets, int i, int j, int shortest) const {
  for (int from = std::max(i, j - kLongestMember); j - from >= shortest && j - from > 0; ++from)
    if (in_any(sets, from, j)) return from;
  return -1;
}

int WordLetters::leading_part_in(const rvm::use::Set& set, int i, int j, int shortest) const {
  for (int to = std::min(j, i + kLongestMember); to - i >= shortest && to - i > 0; --to)
    if (in(set, i, to)) return to;
  return -1;
}

bool WordLetters::is(int k, const rvm::use::Value& v) const {
  return k >= 0 && k < size() && r_.token_is(letters_[static_cast<std::size_t>(k)], v);
}

namespace {

using rvm::PtrVar;


#define CONTENT_WORD_USES(X)                         \
  X(Stream, inp, "inp")                              \
  X(Text, stop_after, "content.stop_after")          \
  X(Rule, is_number, "is_number")                    \
  X(Rule, is_noun, "is_noun")                        \
  X(Rule, funct_words, "ger_funct_words")            \
  X(Rule, is_adverb, "is_adverb")                    \
  X(Rule, attributive, "is_attributive_adj")         \
  X(Rule, inflected_adj, "is_inflected_adj")         \
  X(Rule, uninflected_verb, "is_uninflected_verb")   \
  X(Rule, predicate, "is_predicate_adj_or_adv")      \
  X(Rule, inflected_verb, "is_inflected_verb")       \
  X(Rule, past_part, "is_inflected_past_part")
RVM_USES(ContentWordUses, CONTENT_WORD_USES);

// The hook's four marks are the pass's: the word's edges around the two
// it keeps for its own tagging steps, which the tests do not read.
bool mark_ger_content_word(rvm::Rule& r, const ContentWordUses& u, PtrVar start, PtrVar, PtrVar, PtrVar end) {
  for (const rvm::use::Rule* test : {&u.is_number, &u.is_noun, &u.funct_words})
    if (r.call(*test, start, end)) return true;
  // The second part of a word written apart after a hyphen: none of the
  // tests of a whole word applies.
  if (const uint32_t before = r.token_before(start.get(), u.inp); before != 0 && r.token_named(before, u.stop_after))
    return false;
  for (const rvm::use::Rule* test :
       {&u.is_adverb, &u.attributive, &u.inflected_adj, &u.uninflected_verb, &u.predicate, &u.inflected_verb})
    if (r.call(*test, start, end)) return true;
  r.call(u.past_part, start, end);
  return true;
}

#define NOUN_USES(X)                                   \
  X(Stream, inp, "inp")                                \
  X(Fence, word, "word")                               \
  X(Value, upper, "inp.letcase=upper")                 \
  X(Value, lower, "inp.letcase=lower")                 \
  X(Value, noun, "word.category=noun")                 \
  X(Ptr, phrase_start, "phrase_scan_start")            \
  X(Texts, listed, kListedNouns)                       \
  X(Texts, endings, kNounEndings)                      \
  X(Text, final_s, "noun.final_s")                     \
  X(Set, not_at_start, "nouns.not_at_start")           \
  X(Set, common, "nouns.common")                       \
  X(Set, s_plurals, "nouns.s_plural")                  \
  X(Set, plurals, "nouns.plurals")                     \
  X(Set, also_verbs, "nouns.also_other_words")
constexpr char kListedNouns[] =
    "noun.leute noun.menschen noun.kinder noun.prozent noun.polizei noun.eltern noun.euro noun.welt";
constexpr char kNounEndings[] =
    "noun.ung noun.ungen noun.heit noun.heiten noun.keit noun.keiten noun.schaft noun.schaften noun.ion noun.ionen "
    "noun.ismus noun.ismen noun.taet noun.taeten noun.nis noun.nisse noun.ling noun.linge noun.tum noun.tuemer "
    "noun.ment noun.mente noun.logie noun.logien";
RVM_USES(NounUses, NOUN_USES);

bool is_noun(rvm::Rule& r, const NounUses& u, PtrVar start, PtrVar end) {
  const WordLetters w(r, u.inp, start, end);
  const int n = w.size();
  const auto noun = [&] { return r.mark(u.noun, start, end); };
  for (const rvm::use::Text& t : u.listed)
    if (t.count == n && w.ends(n, t)) return noun();
  // A capital, the whole run of capitals, then a small letter.
  if (!w.is(0, u.upper)) return false;
  int run = 1;
  while (run < n && w.is(run, u.upper)) ++run;
  if (!w.is(run, u.lower)) return false;
  if (start.get() != u.phrase_start.get(r)) return noun();
  if (w.in(u.not_at_start, 0, n)) return false;
  for (const rvm::use::Text& t : u.endings)
    if (w.ends_after(t, 2)) return noun();
  if (w.in(u.common, 0, n)) return noun();
  if ((n >= 2 && w.in(u.s_plurals, 0, n)) || (w.ends_after(u.final_s, 2) && w.in(u.s_plurals, 0, n - 1)))
    return noun();
  if (w.in(u.plurals, 0, n) || w.in(u.also_verbs, 0, n)) return noun();
  return false;
}

#define ADVERB_USES(X)                                     \
  X(Stream, inp, "inp")                                    \
  X(Fence, word, "word")                                   \
  X(Value, noun_adv, "word.category=noun_adv")             \
  X(Value, verb, "word.category=verb")                     \
  X(Value, adv, "word.category=adv")                       \
  X(Value, adjadv, "word.category=adjadv")                 \
  X(Value, motion, "word.subcat=motion")                   \
  X(Value, neg, "word.subcat=neg")                         \
  X(Value, deacc, "word.subcat=deacc")                     \
  X(Value, einander, "word.subcat=einander")               \
  X(Ptr, phrase_start, "phrase_scan_start")                \
  X(Set, noun_or_adverb, "adverbs.noun_or_adverb")         \
  X(Set, verbs, "adverbs.verbs")                           \
  X(Set, plain, "adverbs.plain")                           \
  X(Set, motion_words, "adverbs.motion")                   \
  X(Set, negative, "adverbs.negative")                     \
  X(Set, adjective_stems, "adverbs.adjective_stems")       \
  X(Text, los, "adverb.los")                               \
  X(Text, los_stem, "adverb.los_stem")                     \
  X(Text, waerts, "adverb.waerts")                         \
  X(Texts, further, kFurtherAdverbEndings)                 \
  X(Text, weise, "adverb.weise")                           \
  X(Texts, deaccented, kDeaccentedAdverbEndings)           \
  X(Texts, plain_endings, kPlainAdverbEndings)             \
  X(Text, each_other, "adverb.einander")
constexpr char kFurtherAdverbEndings[] = "adverb.mals adverb.falls adverb.seits adverb.dings adverb.massen";
constexpr char kDeaccentedAdverbEndings[] =
    "adverb.nach adverb.rauf adverb.raus adverb.rueber adverb.neben adverb.durch";
constexpr char kPlainAdverbEndings[] =
    "adverb.lings adverb.wegs adverb.dessen adverb.orts adverb.teils adverb.zeit";
RVM_USES(AdverbUses, ADVERB_USES);

bool is_adverb(rvm::Rule& r, const AdverbUses& u, PtrVar start, PtrVar end) {
  const WordLetters w(r, u.inp, start, end);
  const int n = w.size();
  const auto mark = [&](const rvm::use::Value& v) { return r.mark(v, start, end); };
  const auto with = [&](const rvm::use::Value& subcat) { return mark(subcat) && mark(u.adv); };
  const auto ends_in_one = [&](const rvm::use::Texts& list) {
    for (const rvm::use::Text& t : list)
      if (w.ends_after(t, 2)) return true;
    return false;
  };
  if (w.in(u.noun_or_adverb, 0, n)) return mark(u.noun_adv);
  if (w.in(u.verbs, 0, n)) return mark(u.verb);
  if (w.in(u.plain, 0, n)) return mark(u.adv);
  if (w.in(u.motion_words, 0, n)) return with(u.motion);
  if (w.in(u.negative, 0, n)) return with(u.neg);
  // -los: an adjective too after the stems that make one (kostenlos,
  // hoffnungslos), else an adverb (zweifellos).
  if (w.ends_after(u.los, 2)) {
    const int stem = n - u.los.count;
    const bool adjective = (stem - u.los_stem.count >= 1 && w.ends(stem, u.los_stem)) || w.in(u.adjective_stems, 0, stem);
    return mark(adjective ? u.adjadv : u.adv);
  }
  if (w.ends_after(u.waerts, 2)) return with(u.motion);
  if (ends_in_one(u.further)) return mark(u.adv);
  if (w.ends_after(u.weise, 2)) return with(u.deacc);
  if (start.get() == u.phrase_start.get(r)) return false;
  if (ends_in_one(u.deaccented)) return with(u.deacc);
  if (ends_in_one(u.plain_endings)) return mark(u.adv);
  if (w.ends_after(u.each_other, 0)) return with(u.einander);
  return false;
}

}  // namespace

RVM_SHARED(mark_ger_content_word);
RVM_SHARED(is_noun);
RVM_SHARED(is_adverb);

}  // namespace dede61::categories
