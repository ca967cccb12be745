// A French word's number: from its last letters (the plural letters x and
// s, with the words they leave open), from a verb's ending, from the
// determiners and the word around it; and whether an auxiliary stands
// before a past participle.
#include <initializer_list>

#include "Engine/Languages/frfr61/function_words/function_words.h"

namespace frfr61::function_words {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;

#define NUMBER_CODES_USES(X)                \
  X(Short, sg, "number_sg")                 \
  X(Short, pl, "number_pl")                 \
  X(Short, ambig, "number_ambig")

#define MARK_NUMBER_USES(X)                 \
  NUMBER_CODES_USES(X)                      \
  X(Value, sg_value, "word.number=sg")      \
  X(Value, pl_value, "word.number=pl")      \
  X(Value, ambig_value, "word.number=ambig")
RVM_USES(MarkNumberUses, MARK_NUMBER_USES);

bool mark_number_from_var(rvm::Rule& r, const MarkNumberUses& u, PtrVar word_left, PtrVar word_right,
                          ShortVar number) {
  const int16_t n = number.get();
  if (n == u.sg.get(r)) return r.mark(u.sg_value, word_left, word_right);
  if (n == u.pl.get(r)) return r.mark(u.pl_value, word_left, word_right);
  if (n == u.ambig.get(r)) return r.mark(u.ambig_value, word_left, word_right);
  return false;
}

#define NUMBER_FROM_INP_USES(X)                          \
  NUMBER_CODES_USES(X)                                   \
  X(Stream, inp, "inp")                                  \
  X(Value, letter, "inp.character_type=letter")          \
  X(Text, x, "number.x")                                 \
  X(Text, aux, "number.aux")                             \
  X(Text, s, "number.s")                                 \
  X(Texts, invariable, kInvariable)                      \
  X(Set, aux_stems, "number.aux_stems")
constexpr char kInvariable[] = "number.a number.i number.o number.u";
RVM_USES(NumberFromInpUses, NUMBER_FROM_INP_USES);

// The plural letters decide, read leftwards from the word's end; any other
// last letter (or none) leaves the word singular.
bool get_number_from_inp(rvm::Rule& r, const NumberFromInpUses& u, PtrVar end, ShortVar number) {
  auto ends = [&](const Text& t) { return r.scan(end, u.inp, rvm::leftwards) && r.text(t); };
  auto ends2 = [&](const Text& t, const Text& before) { return ends(t) && r.text(before); };
  if (ends(u.x)) {
    const PtrVar stem_end = r.ptr_local();
    if (!(ends(u.aux) && r.keep_scan(stem_end))) return number.set(r, u.ambig.get(r));
    // The stem: the letters from the word's first to the ending.
    uint32_t first = stem_end.get();
    for (uint32_t t = r.next_token(first, u.inp, rvm::leftwards); t != 0 && r.token_is(t, u.letter);
         t = r.next_token(first, u.inp, rvm::leftwards))
      first = rvm::tok_left(t);
    const PtrVar stem_start = r.ptr_local(first);
    const bool open = first == stem_end.get() || r.in_set(u.aux_stems, u.inp, stem_start, stem_end);
    return number.set(r, open ? u.ambig.get(r) : u.pl.get(r));
  }
  if (ends(u.s)) {
    for (const Text& letter : u.invariable)
      if (ends2(u.s, letter)) return number.set(r, u.ambig.get(r));
    return number.set(r, u.pl.get(r));
  }
  return number.set(r, u.sg.get(r));
}

#define VERB_ENDING_USES(X)                \
  NUMBER_CODES_USES(X)                     \
  X(Stream, inp, "inp")                    \
  X(Texts, plural, kPluralEndings)         \
  X(Texts, singular, kSingularEndings)
constexpr char kPluralEndings[] =
    "verb_pl.ons verb_pl.ez verb_pl.ent verb_pl.ront verb_pl.ames verb_pl.imes verb_pl.umes verb_pl.ates "
    "verb_pl.ites verb_pl.utes";
constexpr char kSingularEndings[] =
    "verb_sg.es verb_sg.ais verb_sg.ait verb_sg.as verb_sg.a verb_sg.erai verb_sg.ins verb_sg.int verb_sg.ois "
    "verb_sg.oit verb_sg.uis verb_sg.uit verb_sg.is verb_sg.it verb_sg.ds verb_sg.e";
RVM_USES(VerbEndingUses, VERB_ENDING_USES);

// The plural endings first, then the singular ones, each in its order; an
// ending counts only with a token before it.
bool get_number_from_verb_ending(rvm::Rule& r, const VerbEndingUses& u, PtrVar start, PtrVar end, ShortVar number) {
  const PtrVar at = r.ptr_local();
  auto counts = [&](const Text& t) {
    return r.scan(end, u.inp, rvm::leftwards) && r.text(t) && r.keep_scan(at) &&
           r.next_token(at.get(), u.inp, rvm::leftwards) != 0;
  };
  for (const Text& t : u.plural)
    if (counts(t)) return start.set(r, at.get()) && number.set(r, u.pl.get(r));
  for (const Text& t : u.singular)
    if (counts(t)) return start.set(r, at.get()) && number.set(r, u.sg.get(r));
  return false;
}

#define NUMBER_FROM_LETTERS_USES(X)                   \
  X(Rule, get_number, "get_number_from_inp")          \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(NumberFromLettersUses, NUMBER_FROM_LETTERS_USES);

// Whatever the two rules answer, the word goes on with its category.
bool mark_number_from_inp(rvm::Rule& r, const NumberFromLettersUses& u, PtrVar word_left, PtrVar word_right) {
  const ShortVar number = r.short_local(0);
  r.call(u.get_number, word_right, number);
  r.call(u.mark_number, word_left, word_right, number);
  return true;
}

#define DISAMBIG_NUMBER_USES(X)                 \
  NUMBER_CODES_USES(X)                          \
  X(Stream, word, "word")                       \
  X(Stream, phrase, "inton_phr")                \
  X(Value, det, "word.cat3=det")                \
  X(Value, prenom, "word.cat2=prenom")          \
  X(Value, sg_value, "word.number=sg")          \
  X(Value, pl_value, "word.number=pl")          \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(DisambigNumberUses, DISAMBIG_NUMBER_USES);

// Only words of the word's own intonation phrase count: a determiner right
// before it, or one behind a prenominal adjective of the same number; else
// the next word's number.
bool disambig_number(rvm::Rule& r, const DisambigNumberUses& u, PtrVar word_left, PtrVar word_right) {
  const uint32_t prev = word_near(r, u.word, u.phrase, word_left.get(), rvm::leftwards, Reach::strict);
  auto determined = [&](const rvm::use::Value& n) {
    if (r.token_is(prev, u.det) && r.token_is(prev, n)) return true;
    if (!(r.token_is(prev, u.prenom) && r.token_is(prev, n))) return false;
    const uint32_t before = word_beyond(r, u.word, u.phrase, prev, rvm::leftwards, Reach::strict);
    return r.token_is(before, u.det) && r.token_is(before, n);
  };
  int16_t n = 0;
  if (determined(u.pl_value)) {
    n = u.pl.get(r);
  } else if (determined(u.sg_value)) {
    n = u.sg.get(r);
  } else {
    const uint32_t next = word_near(r, u.word, u.phrase, word_right.get(), rvm::rightwards, Reach::strict);
    if (r.token_is(next, u.sg_value)) n = u.sg.get(r);
    else if (r.token_is(next, u.pl_value)) n = u.pl.get(r);
    else return false;
  }
  return r.call(u.mark_number, word_left, word_right, r.short_local(n));
}

#define AUX_USES(X)                                  \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Value, vp, "word.cat3=vp")                       \
  X(Value, ment, "word.cat2=ment")                   \
  X(Value, subj, "word.cat2=subj")                   \
  X(Value, subj_obj, "word.cat2=subj_obj")           \
  X(Value, hav, "word.cat2=hav")                     \
  X(Value, be, "word.cat2=be")                       \
  X(Value, con, "inp.letter_type=con")               \
  X(Text, ete, "aux.ete")                            \
  X(Text, as, "aux.as")                              \
  X(Text, avions, "aux.avions")                      \
  X(Text, est, "aux.est")                            \
  X(Text, i, "aux.i")                                \
  X(Text, o, "aux.o")
RVM_USES(AuxUses, AUX_USES);

// The word is an auxiliary: tagged so, or spelled as one of the forms the
// pass leaves untagged.
bool is_auxiliary(rvm::Rule& r, const AuxUses& u, uint32_t token) {
  if (token == 0) return false;
  if (r.token_is_any(token, u.hav, u.be)) return true;
  const PtrVar from = r.ptr_local(rvm::tok_left(token)), to = r.ptr_local(rvm::tok_right(token));
  auto spelled = [&](std::initializer_list<const Text*> parts, bool consonant_first) {
    if (!r.scan(from, u.inp, rvm::rightwards)) return false;
    if (consonant_first && !(r.is(u.con) && r.over_token())) return false;
    for (const Text* t : parts)
      if (!r.text(*t)) return false;
    return r.at(to);
  };
  return spelled({&u.ete}, false) || spelled({&u.as}, false) || spelled({&u.avions}, false) ||
         spelled({&u.est}, false) || spelled({&u.i, &u.est}, true) || spelled({&u.o, &u.i, &u.est}, true);
}

// Leftwards within the participle's intonation phrase: over the verb
// particles and -ment adverbs, then over one inverted subject pronoun or
// none, to the auxiliary.
bool find_aux_before_pastpart(rvm::Rule& r, const AuxUses& u, PtrVar participle) {
  uint32_t t = word_near(r, u.word, u.phrase, participle.get(), rvm::leftwards, Reach::crossing);
  rvm::Walk walk = r.walk();
  while (r.token_is_any(t, u.vp, u.ment)) {
    walk.step();
    t = word_beyond(r, u.word, u.phrase, t, rvm::leftwards, Reach::crossing);
  }
  if (t == 0) return false;
  if (r.token_is_any(t, u.subj, u.subj_obj) &&
      is_auxiliary(r, u, word_beyond(r, u.word, u.phrase, t, rvm::leftwards, Reach::crossing)))
    return true;
  return is_auxiliary(r, u, t);
}

}  // namespace

RVM_SHARED(mark_number_from_var);
RVM_SHARED_LOCALS(get_number_from_inp, 4);
RVM_SHARED_LOCALS(get_number_from_verb_ending, 2);
RVM_SHARED_LOCALS(mark_number_from_inp, 2);
RVM_SHARED_LOCALS(disambig_number, 2);
RVM_SHARED_LOCALS(find_aux_before_pastpart, 12);
// The twin that the disambiguation dictionary calls: the same test.
RVM_SHARED_DECL(find_avoir_before_pastpart);
constexpr ::rvm::SharedRule find_avoir_before_pastpart_rule =
    ::rvm::shared_rule<find_aux_before_pastpart, 12>("find_avoir_before_pastpart");

}  // namespace frfr61::function_words
