// The phrase's own stress rules, before its nucleus is chosen: a verb
// group opening the phrase is stressed; the first of two numbers, the
// first word of a two-word place name and the inner words of a long noun
// phrase lose their stress, so that the phrase keeps its outer accents.
#include "Engine/Languages/eses61/phrasing/phrasing.h"

namespace eses61::phrasing {
namespace {

using rvm::PtrVar;

// The walk reaches its rules by these name strings through r.call, not by direct C++ calls. They
// match the functions registered at the foot of the file, so a renamed rule needs its string
// changed here too.
#define SPAN_WORD_STRESS_USES(X)                 \
  X(Stream, word, "word")                        \
  X(Rule, init_verbs, "stress_phr_init_verbs")   \
  X(Rule, numbers, "destress_number_pairs")      \
  X(Rule, cities, "destress_city_names")         \
  X(Rule, nps, "destress_nps")
RVM_USES(SpanWordStressUses, SPAN_WORD_STRESS_USES);

// Each word in turn; a rule that takes several words makes the walk go on
// after them.
bool adjust_span_word_stress(rvm::Rule& r, const SpanWordStressUses& u, PtrVar start, PtrVar end) {
  // Runs once and before the walk, so the rules below read the stress levels it has set. Its
  // result is dropped because a phrase that opens with no verb must still be walked.
  r.call(u.init_verbs, start, end);
  const PtrVar w = r.ptr_local(), e = r.ptr_local();
  const uint32_t stop = r.context(end.get(), u.word);
  uint32_t t = word_after(r, u.word, start.get());
  auto walk = r.walk();
  while (t != 0 && !r.only_marks_between(rvm::tok_left(t), stop, u.word)) {
    walk.step();
    w.set(r, rvm::tok_left(t));
    // e starts at the word's own right edge, so a rule that succeeds without moving it still
    // advances the walk by one word.
    e.set(r, rvm::tok_right(t));
    // The first rule that succeeds ends the chain, so a word taken as a number is not also tried
    // as a place name or a noun phrase.
    const bool taken = r.call(u.numbers, w, e) || r.call(u.cities, w, e) || r.call(u.nps, w, e);
    const uint32_t from = taken ? e.get() : rvm::tok_right(t);
    // The lookup on the next line has no phrase fence, so this test ends the walk once no word is
    // left before stop.
    if (r.only_marks_between(from, stop, u.word)) break;
    t = word_after(r, u.word, from);
  }
  return true;
}

#define INIT_VERBS_USES(X)                        \
  X(Stream, word, "word")                         \
  X(Field, stress_level, "word.stress_level")     \
  X(Value, conj, "word.category=conj")            \
  X(Value, coord, "word.subcat=coord")            \
  X(Value, neg, "word.category=neg")              \
  X(Value, verb, "word.category=verb")            \
  X(Value, inf, "word.subcat=inf")                \
  X(Value, relpro, "word.category=relpro")
RVM_USES(InitVerbsUses, INIT_VERBS_USES);

// "No quiero ...", "y vino ...": the negation and the finite verb that
// open the phrase are stressed, unless a relative pronoun follows.
bool stress_phr_init_verbs(rvm::Rule& r, const InitVerbsUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  auto try_from = [&](std::size_t k) -> bool {
    // The first pass demands a negation at k with the verb right after it; the second drops the
    // negation and wants the verb at k itself.
    for (int neg = 1; neg >= 0; --neg) {
      std::size_t i = k;
      if (neg == 1) {
        if (i >= words.size() || !r.token_is(words[i], u.neg)) continue;
        ++i;
      }
      // An infinitive is also a verb here, so it has to be ruled out separately to leave the
      // finite forms.
      if (i >= words.size() || !r.token_is(words[i], u.verb) || r.token_is(words[i], u.inf)) continue;
      if (i + 1 < words.size() && r.token_is(words[i + 1], u.relpro)) continue;
      // The span starts at words[k], not at the verb. For "No quiero" k is 0 and i is 1, so both
      // words get level 1; with no negation i equals k and the verb alone is marked.
      const PtrVar from = r.ptr_local(rvm::tok_left(words[k])), to = r.ptr_local(rvm::tok_right(words[i]));
      r.mark(u.stress_level, 1, from, to);
      return true;
    }
    return false;
  };
  // An opening coordinator is stepped over and stays outside the marked span: in "y vino" the try
  // starts at word 1. An empty phrase falls through to try_from(0), whose size checks make it
  // fail.
  if (!words.empty() && r.token_is(words[0], u.conj) && r.token_is(words[0], u.coord) && try_from(1)) return true;
  return try_from(0);
}

#define NUMBER_PAIRS_USES(X)                    \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Fence, phrase, "inton_phr")                 \
  X(Value, num, "word.subcat=num")              \
  X(Text, joiner, "phrasing.between_numbers")   \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(NumberPairsUses, NUMBER_PAIRS_USES);

// "dos o tres", "mil veinte": the first number leans on the second.
bool destress_number_pairs(rvm::Rule& r, const NumberPairsUses& u, PtrVar start, PtrVar end) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (!r.token_is(w, u.num)) return false;
  // The fence keeps the pair within one intonation phrase, so a number is not weakened by one that
  // follows the phrase boundary.
  const uint32_t next = word_after(r, u.word, rvm::tok_right(w), u.phrase);
  uint32_t last = 0;
  if (r.token_is(next, u.num)) {
    last = next;
  } else if (next != 0 && spelled(r, letters_of(r, u.inp, next), u.joiner)) {
    // One joining word is allowed between the numbers, and only if a number follows it: "dos o
    // tres" gives last = "tres", while "dos o más" leaves last at 0 and the rule fails with
    // nothing changed.
    const uint32_t third = word_after(r, u.word, rvm::tok_right(next), u.phrase);
    if (r.token_is(third, u.num)) last = third;
  }
  if (last == 0) return false;
  const rvm::IntVar zero = r.int_local(0);
  r.call(u.mark_word_stress, start, zero);
  // The end moves past the second number, so that number is not tried as the first of another
  // pair. Of three numbers in a row, the first is weakened and the walk resumes at the third.
  end.set(r, rvm::tok_right(last));
  return true;
}

#define CITY_NAMES_USES(X)                        \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Value, prop_name, "word.subcat=prop_name")    \
  X(Text, san, "phrasing.city_san")               \
  X(Text, la, "phrasing.city_la")                 \
  X(Text, el, "phrasing.city_el")                 \
  X(Set, places, "phrasing.two_word_places")      \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(CityNamesUses, CITY_NAMES_USES);

// "San Sebastián", "Buenos Aires": the first word of the name is unstressed.
bool destress_city_names(rvm::Rule& r, const CityNamesUses& u, PtrVar start, PtrVar end) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (!r.token_is(w, u.prop_name)) return false;
  const uint32_t next = word_after(r, u.word, rvm::tok_right(w));
  if (!r.token_is(next, u.prop_name)) return false;
  const std::vector<uint32_t> letters = letters_of(r, u.inp, w);
  // After one of these three first words, any proper name completes the pair. Other pairs, such as
  // "Buenos Aires", must be found as a whole in the table of places.
  if (!spelled(r, letters, u.san) && !spelled(r, letters, u.la) && !spelled(r, letters, u.el)) {
    const PtrVar from = r.ptr_local(rvm::tok_left(w)), to = r.ptr_local(rvm::tok_right(next));
    if (!r.in_set(u.places, u.inp, from, to)) return false;
  }
  const rvm::IntVar zero = r.int_local(0);
  r.call(u.mark_word_stress, start, zero);
  end.set(r, rvm::tok_right(next));
  return true;
}

#define NOUN_SERIES_USES(X)                        \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Field, number, "word.number")                  \
  X(Field, gender, "word.gender")                  \
  X(Value, noun, "word.category=noun")             \
  X(Value, adj, "word.category=adj")               \
  X(Value, noun_adj, "word.category=noun_adj")     \
  X(Value, ambig, "word.gender=ambig")
RVM_USES(NounSeriesUses, NOUN_SERIES_USES);

// Up to three words after the head (the word at head_start) that agree
// with it.
bool get_end_of_noun_series(rvm::Rule& r, const NounSeriesUses& u, PtrVar head_start, PtrVar series_end,
                            rvm::IntVar count) {
  const uint32_t head = word_after(r, u.word, head_start.get());
  int n = 0;
  uint32_t at = series_end.get();
  // A missing head gives a count of 0 and leaves the end where the caller put it.
  for (; head != 0 && n < 3; ++n) {
    const uint32_t w = word_after(r, u.word, at, u.phrase);
    // Each word is compared with the head, not with the word before it. Number must match exactly,
    // but a word of ambiguous gender may follow a head of either gender.
    if (!r.token_is_any(w, u.noun, u.adj, u.noun_adj) || r.field(w, u.number) != r.field(head, u.number) ||
        (r.field(w, u.gender) != r.field(head, u.gender) && !r.token_is(w, u.ambig)))
      break;
    at = rvm::tok_right(w);
  }
  // series_end is both input and output: the caller sets it to the head's right edge and gets back
  // the edge of the last agreeing word. The rule succeeds even with no such word, so callers must
  // read count.
  series_end.set(r, at);
  count.set(r, n);
  return true;
}

#define NPS_USES(X)                                 \
  X(Stream, word, "word")                           \
  X(Fence, phrase, "inton_phr")                     \
  X(Field, stress_level, "word.stress_level")       \
  X(Value, det, "word.category=det")                \
  X(Value, noun, "word.category=noun")              \
  X(Value, adj, "word.category=adj")                \
  X(Value, noun_adj, "word.category=noun_adj")      \
  X(Value, de, "word.subcat=de")                    \
  X(Rule, series, "get_end_of_noun_series")         \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(NpsUses, NPS_USES);

// "la casa blanca de mi madre": of a noun phrase of three content words or
// more, only the first and the last keep their stress.
bool destress_nps(rvm::Rule& r, const NpsUses& u, PtrVar start, PtrVar end) {
  const PtrVar head_at = r.ptr_local(), phrase_end = r.ptr_local(), w_at = r.ptr_local();
  const rvm::IntVar n = r.int_local(), zero = r.int_local(0);
  int groups = 0, count = 0;
  uint32_t position = start.get();
  // Each turn takes one group, a head with its agreeing words, and "de" leads to the next, up to
  // four. In "la casa blanca de mi madre" the first group counts 2 and the second 1, if "mi" is
  // tagged as a determiner.
  while (groups < 4) {
    uint32_t w = groups == 0 ? word_after(r, u.word, position) : word_after(r, u.word, position, u.phrase);
    if (r.token_is(w, u.det)) w = word_after(r, u.word, rvm::tok_right(w), u.phrase);
    // When "de" leads to no noun or adjective, phrase_end still marks the end of the group before
    // it.
    if (!r.token_is_any(w, u.noun, u.adj, u.noun_adj)) break;
    ++groups;
    ++count;
    head_at.set(r, rvm::tok_left(w));
    phrase_end.set(r, rvm::tok_right(w));
    r.call(u.series, head_at, phrase_end, n);
    count += n.get();
    const uint32_t next = word_after(r, u.word, phrase_end.get(), u.phrase);
    if (!r.token_is(next, u.de)) break;
    position = rvm::tok_right(next);
  }
  if (groups == 0) return false;
  // A short phrase such as "casa blanca" keeps its stresses, but it still counts as taken, so the
  // walk resumes after it instead of trying its inner words.
  if (count < 3) {
    end.set(r, phrase_end.get());
    return true;
  }
  // The first and the last word that a rule before did not destress.
  auto stress = [&](uint32_t t) { return r.field(t, u.stress_level); };
  auto first_from = [&](uint32_t from) -> uint32_t {
    for (uint32_t t = word_after(r, u.word, from); t != 0; t = word_after(r, u.word, rvm::tok_right(t), u.phrase))
      if (stress(t) >= 0) return t;
    return 0;
  };
  uint32_t s1 = first_from(start.get());
  // With three groups or more, s1 moves on to the second word that still has its stress. The loop
  // below starts after s1, so both of these words are left as they are.
  if (s1 != 0 && groups >= 3) s1 = first_from(rvm::tok_right(s1));
  uint32_t sl = 0;
  for (uint32_t t = word_before(r, u.word, phrase_end.get()); t != 0; t = word_before(r, u.word, rvm::tok_left(t), u.phrase))
    if (stress(t) >= 0) {
      sl = t;
      break;
    }
  if (s1 == 0 || sl == 0) return false;
  for (uint32_t t : words_in(r, u.word, rvm::tok_right(s1), rvm::tok_left(sl))) {
    // Words with a negative level are passed over, by the same test that chose s1 and sl.
    if (stress(t) < 0) continue;
    w_at.set(r, rvm::tok_left(t));
    r.call(u.mark_word_stress, w_at, zero);
  }
  return true;
}

// A rule of the table that nothing calls.
bool span_specific_word_cases(rvm::Rule&, const rvm::NoUses&, PtrVar, PtrVar, PtrVar) { return true; }

}  // namespace

// The number goes with the locals a rule makes through ptr_local, int_local and the like, here w
// and e. Check it when a rule gains a local.
RVM_SHARED_LOCALS(adjust_span_word_stress, 2);
RVM_SHARED_LOCALS(stress_phr_init_verbs, 4);
RVM_SHARED_LOCALS(destress_number_pairs, 1);
// All three are needed only when the table is consulted: from and to for the lookup, then zero.
RVM_SHARED_LOCALS(destress_city_names, 3);
// No count is given because this rule makes no locals and answers through its caller's series_end
// and count.
RVM_SHARED(get_end_of_noun_series);
// Three pointers, head_at, phrase_end and w_at, and two integers, n and zero.
RVM_SHARED_LOCALS(destress_nps, 5);
RVM_SHARED(span_specific_word_cases);

}  // namespace eses61::phrasing
