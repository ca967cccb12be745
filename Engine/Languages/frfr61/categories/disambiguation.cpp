// The French disambiguation dictionary: words of two categories (noun or
// verb, noun or interjection, adverb or adjective, conjunction or verb)
// whose reading only the words around them settle. In the tagging loop such
// a word is only marked as waiting (disambigDict); in the passes its
// action reads the context and writes the reading. Where an action hands
// the word to another rule to read (the -ant words, the number of a first
// name), what that rule wrote stays: only the fields the action set itself
// are written over it.
#include "Engine/Languages/frfr61/categories/categories.h"

namespace frfr61::categories {
namespace {

using rvm::PtrVar;

// One list feeds both the uses and, name by name, the branches of the rule below. A name added
// here without a branch of its own ends in the last else there, so its words are found but get no
// reading.
#define FREN_DISAMBIG_ACTIONS(A, X)                                                                     \
  A(X, pastpart_or_infl) A(X, est) A(X, noun_or_modal) A(X, noun_or_inf) A(X, adv_or_nounadj)            \
  A(X, noun_or_interj) A(X, ant_or_conj) A(X, first_name) A(X, modal_or_conj) A(X, noun_or_lexical_inf) \
  A(X, tous) A(X, modal_or_noun)
// The prefix keeps an action apart from a rule of the same name: est gives the member a_est, bound
// to "disambig_dictionary:est", while u.est is the rule that decides that word. The same holds for
// tous.
#define FREN_DISAMBIG_ACTION_USE(X, a) X(Action, a_##a, "disambig_dictionary:" #a)

#define FREN_DISAMBIG_DICT_USES(X)                            \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Stream, phone, "phone")                                   \
  X(Fence, word_fence, "word")                                \
  X(Dictionary, dict, "disambig_dictionary")                  \
  X(Field, category, "word.category")                         \
  X(Field, cat2, "word.cat2")                                 \
  X(Field, cat3, "word.cat3")                                 \
  X(Field, number, "word.number")                             \
  X(Field, stress_level, "word.stress_level")                 \
  X(Value, waiting, "word.category=disambigDict")             \
  X(Value, verb, "word.category=verb")                        \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, adv, "word.category=adv")                          \
  X(Value, pro, "word.category=pro")                          \
  X(Value, part, "word.category=part")                        \
  X(Value, prep, "word.category=prep")                        \
  X(Value, dem, "word.category=dem")                          \
  X(Value, conj, "word.category=conj")                        \
  X(Value, interj, "word.category=interj")                    \
  X(Value, non, "word.cat2=non")                              \
  X(Value, modal, "word.cat2=modal")                          \
  X(Value, lexical, "word.cat2=lexical")                      \
  X(Value, tim, "word.cat2=tim")                              \
  X(Value, obj, "word.cat2=obj")                              \
  X(Value, ne, "word.cat2=ne")                                \
  X(Value, y, "word.cat2=y")                                  \
  X(Value, en, "word.cat2=en")                                \
  X(Value, de, "word.cat2=de")                                \
  X(Value, a, "word.cat2=a")                                  \
  X(Value, le, "word.cat2=le")                                \
  X(Value, connect, "word.cat2=connect")                      \
  X(Value, tout, "word.cat2=tout")                            \
  X(Value, noun, "word.cat2=noun")                            \
  X(Value, prenom, "word.cat2=prenom")                        \
  X(Value, no, "word.cat3=no")                                \
  X(Value, inf, "word.cat3=inf")                              \
  X(Value, pastpart, "word.cat3=pastpart")                    \
  X(Value, infl, "word.cat3=infl")                            \
  X(Value, det, "word.cat3=det")                              \
  X(Value, subord, "word.cat3=subord")                        \
  X(Value, nonapp, "word.number=nonapp")                      \
  X(Value, sg, "word.number=sg")                              \
  X(Value, pl, "word.number=pl")                              \
  X(Ptr, lookup_word, "lookup_word")                          \
  X(Ptr, lookup_word_end, "lookup_word_end")                  \
  X(Short, pass, "disambig_pass")                             \
  X(Short, passes, "disambig_passes")                         \
  X(Short, number_sg, "number_sg")                            \
  X(Short, stressed, "stressed_level")                        \
  X(Text, noun_before, "disambig.noun_before")                \
  X(Text, verb_before_1, "disambig.verb_before_1")            \
  X(Text, verb_before_2, "disambig.verb_before_2")            \
  X(Text, verb_before_3, "disambig.verb_before_3")            \
  X(Text, exclamation, "disambig.exclamation")                \
  X(Text, name_before_1, "disambig.name_before_1")            \
  X(Text, name_before_2, "disambig.name_before_2")            \
  X(Text, subject_before, "disambig.subject_before")          \
  X(Text, subject_after, "disambig.subject_after")            \
  X(Text, compound_before, "disambig.compound_before")        \
  X(Rule, avoir_before, "find_avoir_before_pastpart")         \
  X(Rule, est, "disambiguate_est")                            \
  X(Rule, adj_vs_adv, "adj_vs_adv")                           \
  X(Rule, noun_or_adj, "is_noun_or_adj")                      \
  X(Rule, starts_major_phrase, "starts_major_phrase")         \
  X(Rule, starts_phrase, "starts_phrase")                     \
  X(Rule, ant_words, "mark_ant_words")                        \
  X(Rule, number_from_inp, "mark_number_from_inp")            \
  X(Rule, tous, "disambiguate_tous")                          \
  X(Rule, verb_from_context, "is_verb_from_context")          \
  X(Rule, nounadj_from_context, "is_nounadj_from_context")    \
  X(Text, root, "catdict.root")                               \
  FREN_DISAMBIG_ACTIONS(FREN_DISAMBIG_ACTION_USE, X)
// The list is expanded here, so the helper macro for the actions must still be defined at this
// point and can be dropped right after.
RVM_USES(FrenDisambigDictUses, FREN_DISAMBIG_DICT_USES);
#undef FREN_DISAMBIG_ACTION_USE

// The reading an action builds, and which of its fields the action set.
struct DisambigReading {
  // Null means that the action left the field alone. The tail then writes the field's default, or
  // nothing at all when only_set holds.
  const rvm::use::Value* category = nullptr;
  const rvm::use::Value* cat2 = nullptr;
  const rvm::use::Value* cat3 = nullptr;
  const rvm::use::Value* number = nullptr;
  // A stress level is a plain number and 0 is a valid one, so it cannot mark an unset field as
  // null does for the others. The flag after it does that.
  int16_t stress = 0;
  bool stress_set = false;
};

// Succeeds when the word is in the dictionary and was marked as waiting or given a reading. It
// fails for an unknown word, for an action that declines, and for a mark that fails. A branch
// normally just fills the reading and leaves the writing to the tail, so defaults and field order
// are settled in one place.
bool fren_gramm_cat_disambig_dict(rvm::Rule& r, const FrenDisambigDictUses& u, PtrVar word, PtrVar word_end) {
  // A negative code means the word has no entry. It is tested before anything is set, so an
  // unknown word leaves lookup_word and lookup_word_end as they were.
  const int32_t code = r.lookup(u.dict, word, word_end);
  if (code < 0) return false;
  // The tail marks the span held in these two pointers, not the parameters, so they have to be set
  // before any branch can reach it.
  u.lookup_word.set(r, word.get());
  u.lookup_word_end.set(r, word_end.get());
  // The tagging loop only marks the word as waiting for the passes.
  if (u.pass.get(r) == 0 && r.mark(u.waiting, word, word_end)) return true;

  // The word before, across marks only (0: none).
  const uint32_t before = r.token_before(word.get(), u.word);
  auto before_is = [&](const rvm::use::Value& v) { return r.token_is(before, v); };
  DisambigReading w;
  // Actions that leave the reading of some fields to the rule they call
  // write only the fields they set.
  bool only_set = false;
  // A participle leaves the number unset, so the tail writes nonapp for it; the inflected form is
  // given sg. Neither sets cat2, which a caller can add afterwards.
  auto verb_pastpart_or_infl = [&] {
    w.category = &u.verb;
    if (r.call(u.avoir_before, word)) {
      w.cat3 = &u.pastpart;
    } else {
      w.cat3 = &u.infl;
      w.number = &u.sg;
    }
  };
  // Used alone, this ends in the tail as nounadj, non, no, stress 0, sg.
  auto nounadj_sg = [&] {
    w.category = &u.nounadj;
    w.number = &u.sg;
  };
  auto modal_infl_sg = [&] {
    w.category = &u.verb;
    w.cat2 = &u.modal;
    w.cat3 = &u.infl;
    w.number = &u.sg;
  };

  // A branch that falls through reaches the tail, and one that returns skips both the tail and the
  // root morph. For est the answer is that of the rule called.
  if (code == u.a_pastpart_or_infl) {
    verb_pastpart_or_infl();
  } else if (code == u.a_est) {
    // The decider marks the word itself.
    return r.call(u.est, word, word_end);
  } else if (code == u.a_noun_or_modal) {
    if (before_is(u.de)) {
      nounadj_sg();
    } else if (before_is(u.a)) {
      nounadj_sg();
      // This is where the branch differs from its neighbours: the noun reading is the same, but
      // the word also takes the stressed level instead of the default 0.
      w.stress = static_cast<int16_t>(u.stressed.get(r));
      w.stress_set = true;
    } else if (word_letters_are(r, u, before, u.noun_before)) {
      nounadj_sg();
    } else if (word_letters_are(r, u, before, u.verb_before_1) || word_letters_are(r, u, before, u.verb_before_2) ||
               word_letters_are(r, u, before, u.verb_before_3)) {
      // One of these words before settles the inflected modal directly, without the search for a
      // form of avoir made in the last branch.
      modal_infl_sg();
    } else {
      verb_pastpart_or_infl();
      // Added after the helper, which leaves cat2 open. With avoir before, the tail then writes
      // verb, modal, pastpart, stress 0, nonapp.
      w.cat2 = &u.modal;
    }
  } else if (code == u.a_noun_or_inf) {
    // Both tests must hold on the same word: a pronoun that is not an object pronoun leaves the
    // word a noun.
    if (before_is(u.pro) && before_is(u.obj)) {
      w.category = &u.verb;
      w.cat3 = &u.inf;
    } else {
      nounadj_sg();
    }
  } else if (code == u.a_adv_or_nounadj) {
    if (r.call(u.adj_vs_adv, word, word_end)) {
      // The success of adj_vs_adv does not settle the reading by itself: the word that follows
      // does. If an adverb follows, this word is an adverb of cat2 tim; otherwise it is a singular
      // noun or adjective.
      if (r.token_is(r.next_token(word.get(), u.word), u.adv)) {
        w.category = &u.adv;
        w.cat2 = &u.tim;
      } else {
        nounadj_sg();
        w.cat3 = &u.no;
      }
    } else if (before_is(u.det)) {
      nounadj_sg();
    } else {
      // Leaves before the tail, so this rule writes no reading here and the caller sees a failure.
      return false;
    }
  } else if (code == u.a_noun_or_interj) {
    const bool noun_context = r.call(u.noun_or_adj, word, word_end) || before_is(u.le) || before_is(u.prep);
    // A noun context outweighs the rest: even a word that opens a major phrase or has the
    // exclamation text after it stays a noun when one is found. Without such a context, either
    // sign is enough for the interjection.
    if (!noun_context && (r.call(u.starts_major_phrase, word) ||
                          letters_read(r, u, word_end.get(), u.exclamation, rvm::Dir::right))) {
      w.category = &u.interj;
    } else {
      nounadj_sg();
      w.stress = static_cast<int16_t>(u.stressed.get(r));
      w.stress_set = true;
    }
  } else if (code == u.a_ant_or_conj) {
    if (before_is(u.det)) {
      nounadj_sg();
    } else if (r.call(u.starts_phrase, word)) {
      w.category = &u.conj;
      w.cat3 = &u.subord;
    } else {
      // No field of the reading is set here, so with only_set the tail marks nothing and what the
      // called rule wrote stays. Its answer is not looked at, and the root morph step still runs.
      r.call(u.ant_words, word, word_end);
      only_set = true;
    }
  } else if (code == u.a_first_name) {
    w.category = &u.nounadj;
    w.cat3 = &u.no;
    if (before_is(u.dem) || word_letters_are(r, u, before, u.name_before_1) ||
        word_letters_are(r, u, before, u.name_before_2))
      w.cat2 = &u.prenom;
    // Has to run before the tail: category, cat3 and, where set, cat2 are then written over its
    // marks, while its number and stress are kept.
    r.call(u.number_from_inp, word, word_end);
    only_set = true;
  } else if (code == u.a_modal_or_conj) {
    // The subject before the word, past the clitic pronouns and ne.
    uint32_t subject = before;
    // Steps left over at most eight words. With a subject, ne and an object pronoun before the
    // word, it passes the pronoun, then ne, and stops on the subject. It also stops at 0, when no
    // word is left.
    for (int n = 0; n < 8 && subject != 0; ++n) {
      // A pronoun counts only with one of these cat2 values, so any other pronoun ends the walk
      // and becomes the candidate subject.
      const bool clitic = (r.token_is(subject, u.pro) && (r.token_is(subject, u.obj) || r.token_is(subject, u.y) ||
                                                          r.token_is(subject, u.en))) ||
                          r.token_is(subject, u.ne);
      if (!clitic) break;
      // The search restarts from the left edge of the word just passed; from its right edge the
      // same word would be met again.
      subject = r.token_before(rvm::tok_left(subject), u.word);
    }
    // A subject on either side is enough. The text after the word is read only when the word
    // before does not match.
    if (word_letters_are(r, u, subject, u.subject_before) ||
        letters_read(r, u, word_end.get(), u.subject_after, rvm::Dir::right)) {
      modal_infl_sg();
    } else {
      w.category = &u.conj;
      w.cat2 = &u.connect;
      w.cat3 = &u.subord;
    }
  } else if (code == u.a_noun_or_lexical_inf) {
    if (letters_read(r, u, word.get(), u.compound_before, rvm::Dir::left)) {
      nounadj_sg();
    } else {
      w.category = &u.verb;
      w.cat2 = &u.lexical;
      w.cat3 = &u.inf;
    }
  } else if (code == u.a_tous) {
    // When the rule declines, nothing is written here and the failure is passed on. Otherwise the
    // tail writes nounadj, tout, no, the stressed level and pl.
    if (!r.call(u.tous, word, word_end)) return false;
    w.category = &u.nounadj;
    w.cat2 = &u.tout;
    w.number = &u.pl;
    w.stress = static_cast<int16_t>(u.stressed.get(r));
    w.stress_set = true;
  } else if (code == u.a_modal_or_noun) {
    const rvm::ShortVar number = r.short_local(static_cast<int16_t>(u.number_sg.get(r)));
    // On the last pass the verb is taken without asking the context, so the word cannot stay
    // undecided. With disambig_passes at 3, a call at pass 3 goes straight to the modal, while one
    // at pass 1 or 2 tries the verb context, then the noun context.
    if (u.pass.get(r) == u.passes.get(r) || r.call(u.verb_from_context, number)) {
      modal_infl_sg();
    } else if (r.call(u.nounadj_from_context, number)) {
      nounadj_sg();
      w.cat2 = &u.noun;
    } else {
      // Still undecided: the category stays null, so the tail marks the word as waiting again, now
      // with sg, and the rule succeeds. A later pass can take it up again.
      w.number = &u.sg;
    }
  } else {
    return false;
  }

  // The tail: the reading over the word found, in the fields' order; the
  // fields an action left unset are written as a fresh reading's, unless
  // the action let another rule read them.
  auto write = [&](const rvm::use::Value* set, const rvm::use::Value& fresh) {
    if (set != nullptr) return r.mark(*set, u.lookup_word, u.lookup_word_end);
    // With only_set an unset field counts as written though nothing is marked, so the chain below
    // goes on to the next field.
    return only_set || r.mark(fresh, u.lookup_word, u.lookup_word_end);
  };
  // The chain stops at the first mark that fails, and the fields after it are not written. Stress
  // goes through its own test because it is a number with a flag, not a value pointer.
  const bool written = write(w.category, u.waiting) && write(w.cat2, u.non) && write(w.cat3, u.no) &&
                       (w.stress_set ? r.mark(u.stress_level, w.stress, u.lookup_word, u.lookup_word_end)
                                     : only_set || r.mark(u.stress_level, 0, u.lookup_word, u.lookup_word_end)) &&
                       write(w.number, u.nonapp);
  if (!written) return false;
  // A word with phones of its own gets its root morph.
  const uint32_t phones_from = r.context(word.get(), u.phone), phones_to = r.context(word_end.get(), u.phone);
  // Both ends of the word must have a place on the phone stream, with a phone between them. A word
  // without phones gets no root morph and still counts as read.
  if (phones_from != 0 && phones_to != 0 && r.token_between(phones_from, phones_to, u.phone))
    return r.insert(u.root, u.lookup_word, u.lookup_word_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(fren_gramm_cat_disambig_dict, 4);

}  // namespace frfr61::categories
