// Stress by position in the phrase: the function words that open or close
// an intonation phrase, wh-words at a phrase's head, and the small words
// whose stress follows the word beside them (just, only, either ... or,
// each other, the auxiliary of a tag question).
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/word_look.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// The uses every handler here shares: the phrase's words, the current
// word and its neighbours, the levels it writes.
#define BOUNDARY_COMMON(X) STRESS_HANDLER_USES(X)

// A row gives the kind of use, the member it becomes in the uses struct and the name it is bound
// to.
#define AT_BOUNDARY_USES(X)                  \
  BOUNDARY_COMMON(X)                         \
  X(Value, conj, "word.category=conj")       \
  X(Value, adj, "word.category=adj")         \
  X(Value, other, "word.category=other")     \
  X(Value, adv, "word.category=adv")         \
  X(Value, noun, "word.category=noun")       \
  X(Value, so, "word.subcat=so")             \
  X(Value, be, "word.subcat=be")             \
  X(Value, hav, "word.subcat=hav")           \
  X(Text, opener5, "boundary.opener5")       \
  X(Text, opener3, "boundary.opener3")       \
  X(Text, own, "boundary.own")               \
  X(Text, or_, "boundary.or")                \
  X(Text, final4, "boundary.final4")         \
  X(Text, an, "boundary.an")                 \
  X(Set, final_stressed, "final_stressed")   \
  X(Set, final_full, "final_full_form")      \
  X(Set, final_reduced, "final_reduced")
RVM_USES(AtBoundaryUses, AT_BOUNDARY_USES);

// True means the word has been dealt with, even when no mark was made; false leaves it to the
// caller. The first test that fits returns, so their order decides a word that fits several.
bool stress_at_phr_boundary(rvm::Rule& r, const AtBoundaryUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  if (!w || k.level(w, u.stress_level) > u.unstressed.get(r)) return false;
  auto stress = [&](const rvm::use::Short& level) {
    r.call(u.mark, u.cur_start, level);
    return true;
  };
  const Span prev = k.left_of(w.start);
  // Opening the phrase, or after one conjunction or so-word that does.
  const bool opens = k.begins_phrase(w) || (k.is_any(prev, u.conj, u.so) && k.begins_phrase(prev));
  // An opener is stressed as the phrase's first word, or as its second after a conjunction or
  // so-word. Two such words in front put it out of reach, since prev must itself begin the phrase.
  if (opens && (k.spells(w, u.opener5) || k.spells(w, u.opener3))) return stress(u.stressed);
  // Adjectives, other-words and adverbs may stand between this word and its noun. With two
  // adjectives and then a noun, x steps twice, stops at the noun and the word is stressed; a run
  // that ends in anything else falls through to the tests below.
  if (k.begins_to_word(w.start, {&u.own})) {
    Span x = k.right_of(w.end);
    while (k.is_any(x, u.adj, u.other, u.adv)) x = k.right_of(x.end);
    if (k.is(x, u.noun)) return stress(u.stressed);
  }
  if (k.begins_phrase(w) && k.spells(w, u.or_)) return stress(u.reduced);
  const Span next = k.right_of(w.end);
  // From here on the word must close the phrase or stand right before a conjunction, which counts
  // as a close too.
  if (!k.touching(w.end, phrase_end.get(r)) && !k.is(next, u.conj)) return false;
  // After a be- or hav-word this stress is withheld, but the word still goes through the sets
  // below.
  if (k.spells(w, u.final4) && !k.is_any(prev, u.be, u.hav)) return stress(u.stressed);
  if (k.in_set(u.final_stressed, w)) return stress(u.stressed);
  // The sets are tried in turn, so a word held in two takes the level of the earlier. A noun in
  // this one is passed on to the reduced set.
  if (k.in_set(u.final_full, w) && !k.is(w, u.noun)) return stress(u.unstressed);
  if (k.in_set(u.final_reduced, w)) {
    if (!(k.begins(w, u.an) && k.is(next, u.noun))) stress(u.reduced);
    return true;
  }
  (void)phrase_start;
  // A closing word in none of the sets keeps its level and is still reported as handled.
  return true;
}

#define INITIAL_FUNCT_USES(X)               \
  BOUNDARY_COMMON(X)                        \
  X(Stream, phrases, "inton_phr")           \
  X(Value, be, "word.subcat=be")            \
  X(Value, that, "word.subcat=that")        \
  X(Value, conj, "word.category=conj")      \
  X(Value, prep, "word.category=prep")      \
  X(Value, comp, "word.category=comp")      \
  X(Value, wh, "word.category=wh")          \
  X(Value, dem, "word.category=dem")        \
  X(Value, quant, "word.category=quant")    \
  X(Value, comma, "inton_phr.type=,")       \
  X(Text, both, "boundary.initial4")
RVM_USES(InitialFunctUses, INITIAL_FUNCT_USES);

// Stresses a dem- or quant-word near the head of the phrase when the three words after it are
// weak. One listed opening word is dealt with first, on its own terms.
bool handle_phr_initial_funct_wds(rvm::Rule& r, const InitialFunctUses& u, rvm::PtrVar phrase_start) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  if (!w) return false;
  // The phrase before this one ends where this one starts.
  const uint32_t before = r.next_token(phrase_start.get(r), u.phrases, rvm::Dir::left);
  const Span next = k.right_of(w.end);
  // The word's level is not looked at here, so it is stressed whatever level it had. A be-word
  // right after it sends it on to the general test below.
  if (k.begins_phrase(w) && k.spells(w, u.both) && !k.is(next, u.be)) {
    r.call(u.mark, u.cur_start, u.stressed);
    return true;
  }
  const Span prev = k.left_of(w.start);
  if (!(k.begins_phrase(w) || k.is_any(prev, u.conj, u.prep, u.comp, u.wh))) return false;
  if (!k.is_any(w, u.dem, u.quant) || k.level(w, u.stress_level) > u.unstressed.get(r)) return false;
  // Three words must follow, and they must be below unstressed. Two such words and then one
  // exactly at unstressed refuse, as does running out of words after two.
  Span x = w;
  for (int i = 0; i < 3; ++i) {
    x = k.right_of(x.end);
    if (!x || k.level(x, u.stress_level) >= u.unstressed.get(r)) return false;
  }
  // A that-word opening a phrase right after a comma phrase is left alone. When no phrase comes
  // before (before is 0) it can still be stressed.
  if (k.is(w, u.that) && k.begins_phrase(w) && before != 0 && r.token_is(before, u.comma)) return false;
  r.call(u.mark, u.cur_start, u.stressed);
  return true;
}

#define INITIAL_WH_USES(X)                    \
  BOUNDARY_COMMON(X)                          \
  X(Stream, phrases, "inton_phr")             \
  X(Ptr, major_end, "major_phrase_end")       \
  X(Value, prep, "word.category=prep")        \
  X(Value, adv, "word.category=adv")          \
  X(Value, conj, "word.category=conj")        \
  X(Value, wh, "word.category=wh")            \
  X(Value, ly, "word.subcat=ly")              \
  X(Value, so, "word.subcat=so")              \
  X(Value, lik, "word.subcat=lik")            \
  X(Value, wh_question, "inton_phr.type=wh?") \
  X(Text, wh_, "boundary.wh")                  \
  X(Text, wh_o, "boundary.wh_o")              \
  X(Text, wh_ich, "boundary.wh_ich")          \
  X(Text, initial_wh, "boundary.initial_wh")  \
  X(Text, how, "boundary.how")                \
  X(Text, how_, "boundary.how_")              \
  X(Text, much, "boundary.much")              \
  X(Text, l, "boundary.l")                    \
  X(Text, ong, "boundary.ong")                \
  X(Text, ate, "boundary.ate")
RVM_USES(InitialWhUses, INITIAL_WH_USES);

// Two shortcuts stress the word without asking whether the phrase is a question. The rest of the
// handler needs a wh-word, very little before it, and a question type.
bool handle_phr_initial_wh(rvm::Rule& r, const InitialWhUses& u, rvm::PtrVar phrase_start) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  if (!w) return false;
  auto stress = [&] {
    r.call(u.mark, u.cur_start, u.stressed);
    return true;
  };
  const Span prev = k.left_of(w.start);
  if (k.is(prev, u.prep) && (k.begins(w.start, {&u.wh_, &u.wh_o}) || k.begins(w.start, {&u.wh_, &u.wh_ich}))) return stress();
  if (r.same(u.cur_start, phrase_start) && k.spells(w, u.initial_wh)) return stress();
  if (!k.is(w, u.wh)) return false;
  // At most a preposition or adverb, and before it at most a conjunction,
  // adverb, so- or like-word, between the phrase start and the word.
  Span x = prev;
  // x moves left past at most two words. With a conjunction and then a preposition before the
  // word, the first line skips the preposition, the second the conjunction, and x is empty. A
  // third word leaves x set and the handler refuses. Neither line skips an adverb of the ly kind.
  if (x && (k.is(x, u.prep) || (k.is(x, u.adv) && !k.is(x, u.ly)))) x = k.left_of(x.start);
  if (x && (k.is_any(x, u.conj, u.so, u.lik) || (k.is(x, u.adv) && !k.is(x, u.ly)))) x = k.left_of(x.start);
  if (x) return false;
  const uint32_t phrase = r.next_token(phrase_start.get(r), u.phrases);
  const uint32_t major = r.next_token(u.major_end.get(r), u.phrases, rvm::Dir::left);
  // Either phrase may carry the question type: when a question is split into several phrases, its
  // opening wh-word can qualify by the type found at the major phrase's end.
  if (!(r.token_is(phrase, u.wh_question) || r.token_is(major, u.wh_question))) return false;
  if (!k.spells(w, u.how)) return stress();
  // "how much", "how long", "how late" keep how's stress.
  if (k.begins_to_word(w.start, {&u.how_, &u.much}) || k.begins_to_word(w.start, {&u.how_, &u.l, &u.ong}) ||
      k.begins_to_word(w.start, {&u.how_, &u.l, &u.ate}))
    return stress();
  // Any other "how" keeps its level and counts as handled.
  return true;
}

#define JUST_USES(X)                          \
  BOUNDARY_COMMON(X)                          \
  X(Value, noun, "word.category=noun")        \
  X(Value, adj, "word.category=adj")          \
  X(Value, aux, "word.category=aux")          \
  X(Value, pro, "word.category=pro")          \
  X(Value, wh, "word.category=wh")            \
  X(Value, dem, "word.category=dem")          \
  X(Value, hav, "word.subcat=hav")            \
  X(Value, ed, "word.subcat=ed")              \
  X(Value, ing, "word.subcat=ing")            \
  X(Value, negat, "word.contrac=negat")       \
  X(Value, auxil, "word.contrac=auxil")       \
  X(Set, after_just, "just_stressed_before")  \
  X(Set, ing_after_just, "just_plain_before") \
  X(Text, just_as, "just.just_as")            \
  X(Text, in_case, "just.in_case")            \
  X(Text, for_, "just.for")                   \
  X(Text, once, "just.once")                  \
  X(Text, now, "just.now")                    \
  X(Text, in_, "just.in")                     \
  X(Text, time, "just.time")                  \
  X(Text, here, "just.here")
RVM_USES(JustUses, JUST_USES);

// Returns true on every path, so the caller cannot tell from the result whether a mark was made.
bool handle_just(rvm::Rule& r, const JustUses& u) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  if (!w || k.is_any(w, u.noun, u.adj)) return true;
  auto stress = [&] {
    r.call(u.mark, u.cur_start, u.stressed);
    return true;
  };
  const Span r1 = k.right_of(w.end), r2 = k.right(w, 2);
  if (k.ends_phrase(w) || k.in_set(u.after_just, r1)) return stress();
  if (!k.begins_phrase(w) && r1 && k.spells(w.start, r1.end, {&u.just_as})) return stress();
  // The first of these two-word followers counts only if it ends the phrase; the other four hold
  // anywhere.
  if (r2 && ((k.spells(r1.start, r2.end, {&u.in_case}) && k.ends_phrase(r2)) ||
             k.spells(r1.start, r2.end, {&u.for_, &u.once}) || k.spells(r1.start, r2.end, {&u.for_, &u.now}) ||
             k.spells(r1.start, r2.end, {&u.in_, &u.time}) || k.spells(r1.start, r2.end, {&u.in_, &u.here})))
    return stress();
  const Span prev = k.left_of(w.start);
  // Two shapes before an ed-form: "have just seen", with a hav auxiliary that is not negated, and
  // "she's just left", with the auxiliary contracted onto the word before.
  const bool perfect = k.is(prev, u.aux) && k.is(prev, u.hav) && !k.is(prev, u.negat);
  const bool contracted = k.is_any(prev, u.pro, u.wh, u.dem) && k.is(prev, u.auxil);
  if ((perfect || contracted) && k.is(r1, u.ed)) {
    u.handled.set(r, prev.start);
    stress();
    // handled was moved back over the word before. If that is a wh-word below unstressed it is
    // taken out again, and handled returns to this word.
    if (k.is(prev, u.wh) && k.level(prev, u.stress_level) < u.unstressed.get(r)) u.handled.set(r, w.start);
    return true;
  }
  if (k.is(r1, u.ing) && !k.in_set(u.ing_after_just, r1)) stress();
  return true;
}

#define TAG_QUESTION_USES(X)               \
  BOUNDARY_COMMON(X)                       \
  X(Value, aux, "word.category=aux")       \
  X(Value, auxil, "word.contrac=auxil")    \
  X(Value, subj, "word.subcat=subj")       \
  X(Value, subj_obj, "word.subcat=subj_obj") \
  X(Value, there, "word.category=there")
RVM_USES(TagQuestionUses, TAG_QUESTION_USES);

// The phrase has to be exactly two words, an auxiliary and then a subject word or "there", as in
// "did you". The second must touch phrase_end, so "did you go" is refused.
bool handle_tag_questions(rvm::Rule& r, const TagQuestionUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  const Span next = k.right_of(w.end);
  if (!(k.begins_phrase(w) && k.is(w, u.aux) && !k.is(w, u.auxil) && k.is_any(next, u.subj, u.subj_obj, u.there) &&
        k.touching(next.end, phrase_end.get(r))))
    return false;
  (void)phrase_start;
  r.call(u.mark, u.cur_start, u.stressed);
  return true;
}

#define ONLY_USES(X)                       \
  BOUNDARY_COMMON(X)                       \
  X(Value, def, "word.subcat=def")         \
  X(Value, num, "word.subcat=num")         \
  X(Value, noun, "word.category=noun")     \
  X(Value, undef, "word.category=undef")
RVM_USES(OnlyUses, ONLY_USES);

// "the only two": the article keeps only its own; "only two cats" gives the
// stress to the number.
bool handle_only(rvm::Rule& r, const OnlyUses& u) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  const Span prev = k.left_of(w.start), next = k.right_of(w.end), after = k.right_of(next.end);
  if (!w || k.is(prev, u.def)) return false;
  // The number must itself be above unstressed, so that a stress remains once this word gives up
  // its own. In "only two cats" next is "two" and after is "cats".
  if (!(k.is(next, u.num) && k.level(next, u.stress_level) > u.unstressed.get(r) && k.is_any(after, u.noun, u.undef)))
    return false;
  r.call(u.mark, u.cur_start, u.unstressed);
  return true;
}

#define EITHER_OR_USES(X)      \
  BOUNDARY_COMMON(X)           \
  X(Text, or_, "either.or")    \
  X(Text, n, "either.n")
RVM_USES(EitherOrUses, EITHER_OR_USES);

// "either ... or", "neither ... nor": the stress goes to the alternatives.
bool handle_either_or(rvm::Rule& r, const EitherOrUses& u) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  // The loop steps before it tests, so the word right beside this one is never taken for the mate.
  // In "either tea or coffee" x starts at "tea" and the first test sees "or".
  Span x = k.right_of(w.end);
  for (int n = 0; x && n < rvm::Rule::kScanSteps; ++n) {
    x = k.right_of(x.end);
    if (x && (k.spells(x, u.or_) || k.spells(x, {&u.n, &u.or_}))) {
      r.call(u.mark, u.cur_start, u.unstressed);
      break;
    }
  }
  // True also when no mate was found; the word then keeps its level.
  return true;
}

#define EACH_OTHER_USES(X)                \
  BOUNDARY_COMMON(X)                      \
  X(Ptr, left1, "left1_word_start")       \
  X(Value, other, "word.category=other")  \
  X(Text, each_word, "each.each")
RVM_USES(EachOtherUses, EACH_OTHER_USES);

// Fires on the second word of the pair and covers the first as well. left1 must already point at
// the word on the left: the first mark is made through it, while the test finds that neighbour
// through k.
bool handle_each_other(rvm::Rule& r, const EachOtherUses& u) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  const Span prev = k.left_of(w.start);
  if (!(k.spells(prev, u.each_word) && k.is(w, u.other))) return false;
  u.handled.set(r, prev.start);
  r.call(u.mark, u.left1, u.unstressed);
  r.call(u.mark, u.cur_start, u.unstressed);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(stress_at_phr_boundary, 16);
RVM_SHARED_LOCALS(handle_phr_initial_funct_wds, 16);
RVM_SHARED_LOCALS(handle_phr_initial_wh, 16);
RVM_SHARED_LOCALS(handle_just, 16);
RVM_SHARED_LOCALS(handle_tag_questions, 16);
RVM_SHARED_LOCALS(handle_only, 16);
RVM_SHARED_LOCALS(handle_either_or, 16);
RVM_SHARED_LOCALS(handle_each_other, 16);

}  // namespace enus61
