// The function-word dispatch of the category passes: an unstressed word
// still without a category goes, by its spelling or its subcategory, to the
// rule that reads its neighbours (as, car, en, le, que, si, soit, the
// possessives son and ton, sus, tiens, un). The rules of le, que, si, soit
// and un are the word-specific disambiguators'.
#include <initializer_list>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/frfr61/function_words/function_words.h"

namespace frfr61::function_words {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;
using rvm::use::Value;

// The dispatch rule is given to the language hook by name, so the string has to stay the same as
// the rule's own name, disambig_fren_functword.
#define FUNCTWORD_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "disambig_fren_functword")
RVM_USES(FunctwordHookUses, FUNCTWORD_HOOK_USES);

// Some words are spelled from pieces: qu takes e or an apostrophe, s and t both take on, and un
// takes an optional e. A new word needs its text or value here, its rule here, and a row in the
// body below.
#define DISPATCH_USES(X)                            \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Fence, phrase, "inton_phr")                     \
  X(Value, en, "word.cat2=en")                      \
  X(Value, le, "word.cat2=le")                      \
  X(Text, as, "functword.as")                       \
  X(Text, car, "functword.car")                     \
  X(Text, qu, "functword.qu")                       \
  X(Text, e, "functword.e")                         \
  X(Text, apostrophe, "functword.apostrophe")       \
  X(Text, si, "functword.si")                       \
  X(Text, soit, "functword.soit")                   \
  X(Text, s, "functword.s")                         \
  X(Text, t, "functword.t")                         \
  X(Text, on, "functword.on")                       \
  X(Text, sus, "functword.sus")                     \
  X(Text, tiens, "functword.tiens")                 \
  X(Text, un, "functword.un")                       \
  X(Rule, as_rule, "disambiguate_as")               \
  X(Rule, car_rule, "disambiguate_car")             \
  X(Rule, en_rule, "disambiguate_en")               \
  X(Rule, le_rule, "disambiguate_le")               \
  X(Rule, que_rule, "disambiguate_que")             \
  X(Rule, si_rule, "disambiguate_si")               \
  X(Rule, soit_rule, "disambiguate_soit")           \
  X(Rule, pos_pron_rule, "disambiguate_pos_pron")   \
  X(Rule, sus_rule, "disambiguate_sus")             \
  X(Rule, tiens_rule, "disambiguate_tiens")         \
  X(Rule, un_rule, "disambiguate_un")
RVM_USES(DispatchUses, DISPATCH_USES);

// The first row whose test holds names the rule; a word no row knows is
// left as it is. The rules' answers are not looked at.
bool disambig_fren_functword(rvm::Rule& r, const DispatchUses& u, PtrVar word_left, PtrVar word_right) {
  // Matches the literals one after another from the word's left mark. Every call starts its own
  // scan there, so a failed spelling leaves nothing behind for the next row.
  auto spelled = [&](std::initializer_list<const Text*> parts) {
    if (!r.scan(word_left, u.inp, rvm::rightwards)) return false;
    for (const Text* t : parts)
      if (!r.text(*t)) return false;
    // The match has to end on the word's right mark. Without this a longer word that merely begins
    // with the letters, such as carte for car, would be sent to the wrong rule.
    return r.at(word_right);
  };
  const uint32_t self = r.next_token(word_left.get(), u.word);
  // Drops the called rule's answer and gives true, so a rule that settles nothing does not make
  // the dispatch fail.
  auto run = [&](const rvm::use::Rule& rule) {
    r.call(rule, word_left, word_right);
    return true;
  };
  if (spelled({&u.as})) return run(u.as_rule);
  if (spelled({&u.car})) return run(u.car_rule);
  // en is known by a value its token already carries, not by its letters. The edge test adds that
  // the token must end at word_right, so a token reaching further is not taken for the single
  // word.
  if (r.token_is(self, u.en) && rvm::tok_right(self) == word_right.get()) return run(u.en_rule);
  if (r.token_is(self, u.le)) return run(u.le_rule);
  // The full que and the elided qu' go to the same rule, which is why two spellings are tried
  // before giving up on this row.
  if (spelled({&u.qu, &u.e}) || spelled({&u.qu, &u.apostrophe})) return run(u.que_rule);
  if (spelled({&u.si})) return run(u.si_rule);
  if (spelled({&u.soit})) return run(u.soit_rule);
  if (spelled({&u.s, &u.on}) || spelled({&u.t, &u.on})) return run(u.pos_pron_rule);
  if (spelled({&u.sus})) return run(u.sus_rule);
  if (spelled({&u.tiens})) return run(u.tiens_rule);
  // un and une share a rule. Since spellings are matched to the word's end, une fails the first
  // test and needs the second, un followed by e.
  if (spelled({&u.un}) || spelled({&u.un, &u.e})) return run(u.un_rule);
  return true;
}

// What the word rules share: the word's own marks, its neighbours, and the
// stress a content reading gives it.
#define WORD_RULE_USES(X)                            \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Rule, stress, "mark_word_stress")

// A view over one rule call: it holds references to the rule, its uses and the two word marks, so
// it must not outlive that call. U can be any uses struct that includes WORD_RULE_USES, because
// inp, word, phrase and stress are read from it by name.
template <class U>
struct WordRule {
  rvm::Rule& r;
  const U& u;
  const PtrVar& left;
  const PtrVar& right;
  int32_t phrase() const { return static_cast<int32_t>(u.phrase); }
  // The word before within the phrase, or anywhere; the word after anywhere.
  uint32_t before() const { return word_near(r, u.word, phrase(), left.get(), rvm::leftwards, Reach::crossing); }
  // The open reach ignores phrase boundaries, so a rule can see the last word of the previous
  // phrase. Use before() where a word across a boundary must not influence the reading.
  uint32_t before_anywhere() const { return word_near(r, u.word, phrase(), left.get(), rvm::leftwards, Reach::open); }
  uint32_t after_anywhere() const { return word_near(r, u.word, phrase(), right.get(), rvm::rightwards, Reach::open); }
  bool mark(const Value& v) const { return r.mark(v, left, right); }
  // The fold marks in argument order and stops at the first mark that answers false; the values
  // after it are then not set. That outcome is not reported to the caller.
  template <class... V>
  void mark_all(const V&... v) const {
    (mark(v) && ...);
  }
  void stress_one() const { r.call(u.stress, left, r.short_local(1)); }
  // The word token's letters begin with, or are exactly, the literal.
  bool token_begins(uint32_t token, const Text& t) const {
    // Token 0 means that no neighbour was found. It answers false here, so callers can pass the
    // result of a walk without testing it first.
    if (token == 0) return false;
    const PtrVar from = r.ptr_local(rvm::tok_left(token));
    return r.scan(from, u.inp, rvm::rightwards) && r.text(t);
  }
  // Relies on the scan position that token_begins leaves just after the literal: the word is exact
  // when that position is the token's right edge. Nothing that moves the scan may come between the
  // two steps.
  bool token_is_exactly(uint32_t token, const Text& t) const {
    if (!token_begins(token, t)) return false;
    const PtrVar to = r.ptr_local(rvm::tok_right(token));
    return r.at(to);
  }
};

#define AS_USES(X)                                   \
  WORD_RULE_USES(X)                                  \
  X(Value, pro, "word.category=pro")                 \
  X(Value, ne, "word.cat2=ne")                       \
  X(Value, procl, "word.clitic=procl")               \
  X(Value, de, "word.cat2=de")                       \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, verb, "word.category=verb")               \
  X(Value, hav, "word.cat2=hav")                     \
  X(Value, infl, "word.cat3=infl")                   \
  X(Text, tu, "as.tu")                               \
  X(Texts, noun_after, kAsNounAfter)                 \
  X(Texts, noun_before, kAsNounBefore)               \
  X(Text, phones, "as.phones")                       \
  X(Ptr, prev_start, "prev_word_start")              \
  X(Ptr, prev_end, "prev_word_end")                  \
  X(Ptr, next2_start, "next2_word_start")            \
  X(Ptr, next2_end, "next2_word_end")                \
  X(Ptr, null, "null_ptr")
// Each list is one string of text names parted by spaces. Both are tested as beginnings of a word,
// not as whole words, so functword.un in the second list also accepts une.
constexpr char kAsNounAfter[] = "as.carreau as.pique as.coeur as.trefle";
constexpr char kAsNounBefore[] = "functword.un as.des as.verita";
RVM_USES(AsUses, AS_USES);

// The card or the champion (the noun, said with its s) or avoir's second
// person.
bool disambiguate_as(rvm::Rule& r, const AsUses& u, PtrVar word_left, PtrVar word_right) {
  const WordRule<AsUses> w{r, u, word_left, word_right};
  const uint32_t prev = w.before();
  // The neighbour's edges go into the program's own pointer variables, and only when a word was
  // found. The tests further down read the neighbour back through these variables.
  if (prev != 0) {
    u.prev_end.set(r, rvm::tok_right(prev));
    u.prev_start.set(r, rvm::tok_left(prev));
  }
  const uint32_t self = r.next_token(word_left.get(), u.word);
  // From here the walk is fenced: word_beyond turns the crossing reach into a strict one, so a
  // phrase boundary at this word's right edge already ends the search. The word before is looked
  // up more loosely and may lie across a boundary at the left edge.
  const uint32_t next = word_beyond(r, u.word, w.phrase(), self, rvm::rightwards, Reach::crossing);
  // The suit is the second word after, because de stands between. In "as de pique" next is de and
  // next2 is pique, which matches the noun_after list and gives the noun.
  const uint32_t next2 = word_beyond(r, u.word, w.phrase(), next, rvm::rightwards, Reach::crossing);
  if (next2 != 0) {
    u.next2_start.set(r, rvm::tok_left(next2));
    u.next2_end.set(r, rvm::tok_right(next2));
  }
  const uint32_t null = u.null.get(r);
  auto begins_one_of = [&](uint32_t token, const rvm::use::Texts& list) {
    for (const Text& t : list)
      if (w.token_begins(token, t)) return true;
    return false;
  };
  const uint32_t prev_word = u.prev_start.get(r) != null ? r.next_token(u.prev_start.get(r), u.word) : 0;
  const uint32_t next2_word = u.next2_start.get(r) != null ? r.next_token(u.next2_start.get(r), u.word) : 0;
  // The order of the tests decides between conflicting clues: a proclitic pronoun or ne before the
  // word wins over a suit name after it. The two empty branches set nothing, which leads to the
  // verb below.
  if ((r.token_is(prev, u.pro) || r.token_is(prev, u.ne)) && r.token_is(prev, u.procl)) {
    // a proclitic before it: the verb
  } else if (r.token_is(prev, u.de)) {
    w.mark(u.nounadj);
  } else if (w.token_is_exactly(prev_word, u.tu)) {
    // tu as: the verb
  } else if (begins_one_of(next2_word, u.noun_after) || begins_one_of(prev_word, u.noun_before)) {
    w.mark(u.nounadj);
  }
  // The chain above leaves its decision on the token as nounadj, and this test reads it back. A
  // word that no branch marked falls to the verb, and a nounadj already on the token counts as the
  // noun.
  if (r.token_is(r.next_token(word_left.get(), u.word), u.nounadj)) {
    // The phones go in front of the word's right mark, and only for the noun; the verb keeps its
    // pronunciation and gets no stress call either.
    r.insert_before(u.phones, word_right);
    w.stress_one();
  } else {
    w.mark_all(u.verb, u.hav, u.infl);
  }
  return true;
}

#define CAR_USES(X)                                  \
  WORD_RULE_USES(X)                                  \
  X(Value, det, "word.cat3=det")                     \
  X(Value, prenom, "word.cat2=prenom")               \
  X(Value, le, "word.cat2=le")                       \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, sg, "word.number=sg")                     \
  X(Value, conj, "word.category=conj")               \
  X(Value, subord, "word.cat3=subord")
RVM_USES(CarUses, CAR_USES);

// The coach after a determiner, else the conjunction.
bool disambiguate_car(rvm::Rule& r, const CarUses& u, PtrVar word_left, PtrVar word_right) {
  const WordRule<CarUses> w{r, u, word_left, word_right};
  // In "le car" the word before carries the le value, so the word becomes a singular noun and is
  // stressed. The look-up is fenced, so a determiner beyond a phrase boundary further left does
  // not count.
  if (r.token_is_any(w.before(), u.det, u.prenom, u.le)) {
    w.mark_all(u.nounadj, u.sg);
    w.stress_one();
  } else {
    // The conjunction is the fallback and is left without a stress call.
    w.mark_all(u.conj, u.subord);
  }
  return true;
}

#define EN_USES(X)                                   \
  WORD_RULE_USES(X)                                  \
  X(Value, verb, "word.category=verb")               \
  X(Value, pro, "word.category=pro")                 \
  X(Value, prep, "word.category=prep")               \
  X(Value, infl, "word.cat3=infl")                   \
  X(Value, inf, "word.cat3=inf")                     \
  X(Value, modal, "word.cat2=modal")                 \
  X(Value, procl, "word.clitic=procl")               \
  X(Value, subj, "word.cat2=subj")                   \
  X(Value, le, "word.cat2=le")                       \
  X(Value, ne, "word.cat2=ne")                       \
  X(Value, subj_obj, "word.cat2=subj_obj")           \
  X(Value, obj, "word.cat2=obj")                     \
  X(Value, y, "word.cat2=y")                         \
  X(Text, hyphen, "functword.hyphen")                \
  X(Short, pass, "disambig_pass")                    \
  X(Short, last_pass, "disambig_passes")
RVM_USES(EnUses, EN_USES);

// The pronoun before a verb of its clause, the preposition after one; the
// last pass settles what is left by the word after it.
bool disambiguate_en(rvm::Rule& r, const EnUses& u, PtrVar word_left, PtrVar word_right) {
  const WordRule<EnUses> w{r, u, word_left, word_right};
  enum class Reading { none, pronoun, preposition } reading = Reading::none;
  // Both neighbours are looked up without regard to phrase boundaries. The tests below run from
  // the strongest clue to the weakest, and the first that holds decides.
  const uint32_t after = w.after_anywhere(), before = w.before_anywhere();
  // An infinitive is left out on purpose of this test's values: "en" before an infinitive is
  // settled only in the last pass, after the clues from the word before have been tried.
  if (r.token_is(after, u.verb) && r.token_is_any(after, u.infl, u.modal)) {
    reading = Reading::pronoun;
  } else if (r.scan(word_left, u.inp, rvm::leftwards) && r.text(u.hyphen)) {
    // A hyphen directly to the left, as in "prends-en", gives the pronoun. This has to come before
    // the next test, which would see the verb prends and choose the preposition.
    reading = Reading::pronoun;
  } else if (r.token_is(before, u.verb)) {
    // In "il va en France" no inflected verb follows and no hyphen precedes, so the verb va before
    // the word gives the preposition.
    reading = Reading::preposition;
  } else if (r.token_is(before, u.procl)) {
    // The word before is looked up again, this time fenced, so a subject, le or ne behind a phrase
    // boundary does not give the pronoun. Other proclitics lead to the preposition.
    const uint32_t in_phrase = w.before();
    reading = r.token_is_any(in_phrase, u.subj, u.le, u.ne) ? Reading::pronoun : Reading::preposition;
  } else if (r.token_is_any(before, u.subj, u.subj_obj, u.obj, u.y) && r.token_is(before, u.pro)) {
    reading = Reading::pronoun;
  } else if (u.pass.get(r) != u.last_pass.get(r)) {
    // Before the last pass an undecided word is left unmarked, so that a later pass can try again
    // with whatever its neighbours have been given by then.
    return true;
  } else {
    // The last pass must choose: "en parler" gives the pronoun, and anything other than a
    // following infinitive gives the preposition.
    const bool infinitive = r.token_is(after, u.verb) && r.token_is(after, u.inf);
    reading = infinitive ? Reading::pronoun : Reading::preposition;
  }
  // Every path that reaches this line has set the reading, so the choice is between two values;
  // none stands only for the time before the tests.
  w.mark(reading == Reading::pronoun ? u.pro : u.prep);
  return true;
}

#define POS_PRON_USES(X)                             \
  WORD_RULE_USES(X)                                  \
  X(Value, ce, "word.cat2=ce")                       \
  X(Value, be, "word.cat2=be")                       \
  X(Value, det, "word.cat3=det")                     \
  X(Value, prenom, "word.cat2=prenom")               \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, pro, "word.category=pro")                 \
  X(Value, poss, "word.cat2=poss")                   \
  X(Text, hyphen, "functword.hyphen")
RVM_USES(PosPronUses, POS_PRON_USES);

// son and ton: the possessive, unless a determiner makes them the sound
// and the tone; est-ce son... keeps the possessive.
bool disambiguate_pos_pron(rvm::Rule& r, const PosPronUses& u, PtrVar word_left, PtrVar word_right) {
  const WordRule<PosPronUses> w{r, u, word_left, word_right};
  // Shared by the est-ce exception and the fallback, so both set the same three values. No stress
  // is called for, unlike the noun reading.
  auto possessive = [&] {
    w.mark_all(u.pro, u.poss, u.det);
    return true;
  };
  const uint32_t prev = w.before();
  // Must run before the determiner test. For "est-ce son" the scan goes left from ce, matches the
  // hyphen and keeps the mark behind it in at; the word ending there, est, carries be, so the
  // possessive is returned before ce can count as a determiner.
  if (r.token_is(prev, u.ce)) {
    const PtrVar prev_left = r.ptr_local(rvm::tok_left(prev)), at = r.ptr_local();
    if (r.scan(prev_left, u.inp, rvm::leftwards) && r.text(u.hyphen) && r.keep_scan(at) &&
        r.token_is(r.token_before(at.get(), u.word), u.be))
      return possessive();
  }
  if (r.token_is_any(prev, u.det, u.prenom)) {
    w.mark(u.nounadj);
    w.stress_one();
    return true;
  }
  // Also reached when there is no word before within the phrase, as at the start of a sentence.
  return possessive();
}

#define SUS_USES(X)                                  \
  WORD_RULE_USES(X)                                  \
  X(Value, en, "word.cat2=en")                       \
  X(Value, a, "word.cat2=a")                         \
  X(Value, de, "word.cat2=de")                       \
  X(Value, infl, "word.cat3=infl")                   \
  X(Value, adv, "word.category=adv")                 \
  X(Value, degree, "word.cat2=degree")               \
  X(Value, prep, "word.category=prep")               \
  X(Value, verb, "word.category=verb")               \
  X(Value, lexical, "word.cat2=lexical")             \
  X(Value, pastpart, "word.cat3=pastpart")           \
  X(Value, pl, "word.number=pl")                     \
  X(Short, pass, "disambig_pass")
RVM_USES(SusUses, SUS_USES);

// en sus, sus à, sus de: the preposition; after an inflected verb or a
// degree adverb the participle of savoir; else, once the first pass is
// over, the adverb.
bool disambiguate_sus(rvm::Rule& r, const SusUses& u, PtrVar word_left, PtrVar word_right) {
  const WordRule<SusUses> w{r, u, word_left, word_right};
  const uint32_t prev = w.before();
  // The two sides differ in reach: en has to be found by the fenced look-up, while a or de may
  // follow across a phrase boundary.
  if (r.token_is(prev, u.en) || r.token_is_any(w.after_anywhere(), u.a, u.de)) {
    w.mark(u.prep);
  } else if (r.token_is(prev, u.infl) || (r.token_is(prev, u.adv) && r.token_is(prev, u.degree))) {
    // The participle is marked plural, and it is the only one of the three readings that is
    // stressed.
    w.mark_all(u.verb, u.lexical, u.pastpart, u.pl);
    w.stress_one();
  } else if (u.pass.get(r) != 1) {
    // In the first pass the word stays unmarked instead, which leaves the preposition and
    // participle tests another chance in a later pass before the adverb is settled on.
    w.mark(u.adv);
  }
  return true;
}

#define TIENS_USES(X)                                \
  WORD_RULE_USES(X)                                  \
  X(Value, ne, "word.cat2=ne")                       \
  X(Value, subj, "word.cat2=subj")                   \
  X(Value, verb, "word.category=verb")               \
  X(Value, lexical, "word.cat2=lexical")             \
  X(Value, infl, "word.cat3=infl")                   \
  X(Value, sg, "word.number=sg")                     \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, noun, "word.cat2=noun")                   \
  X(Value, no, "word.cat3=no")                       \
  X(Value, pl, "word.number=pl")                     \
  X(Text, les, "tiens.les")
RVM_USES(TiensUses, TIENS_USES);

// je les tiens: the verb; les tiens with no subject or ne before les: the
// noun (the yours).
bool disambiguate_tiens(rvm::Rule& r, const TiensUses& u, PtrVar word_left, PtrVar word_right) {
  const WordRule<TiensUses> w{r, u, word_left, word_right};
  // The verb is the default. It is given up only when les stands directly before and the word
  // behind les is neither ne nor a subject.
  bool verb = true;
  const uint32_t prev = w.before();
  if (prev != 0) {
    const PtrVar prev_right = r.ptr_local(rvm::tok_right(prev)), at = r.ptr_local();
    // The scan runs leftwards from the end of the word before, and the mark where the match stops
    // must lie on the word stream. This makes les a whole word; a longer word that merely ends in
    // those letters stops inside itself and keeps the verb.
    if (r.scan(prev_right, u.inp, rvm::leftwards) && r.text(u.les) && r.keep_scan(at) &&
        r.on_stream(at.get(), u.word)) {
      // The walk is strict, so a phrase boundary right before les hides what precedes it. In "je
      // les tiens" behind is je, a subject, and the verb stays; with a boundary between je and les
      // the noun is chosen.
      const uint32_t behind = word_near(r, u.word, w.phrase(), at.get(), rvm::leftwards, Reach::strict);
      verb = r.token_is_any(behind, u.ne, u.subj);
    }
  }
  if (verb) {
    w.mark_all(u.verb, u.lexical, u.infl, u.sg);
    w.stress_one();
  } else {
    // The noun is plural, where the verb above is singular, and it gets no stress call here.
    w.mark_all(u.nounadj, u.noun, u.no, u.pl);
  }
  return true;
}

}  // namespace

// disambiguate_functword has no body of its own: it is the common language hook, instantiated with
// this file's hook uses and taking the word's two marks as pointer variables.
RVM_SHARED_AS(disambiguate_functword,
              (lang_common::frame::language_hook<FunctwordHookUses, rvm::PtrVar, rvm::PtrVar>));
RVM_SHARED(disambig_fren_functword);
RVM_SHARED_LOCALS(disambiguate_as, 12);
RVM_SHARED_LOCALS(disambiguate_car, 4);
RVM_SHARED_LOCALS(disambiguate_en, 4);
RVM_SHARED_LOCALS(disambiguate_pos_pron, 6);
RVM_SHARED_LOCALS(disambiguate_sus, 4);
RVM_SHARED_LOCALS(disambiguate_tiens, 6);

}  // namespace frfr61::function_words
