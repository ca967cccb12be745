// The homograph roots: roots the lexicon spells alike and reads two ways,
// the reading chosen by the part of speech the root's word reads as
// (object the noun and to object, close the adjective and to close). Each
// root's action says which test decides: noun or verb, verb or
// adjective, noun or adjective; the chosen reading's phones go over the
// root and its stress pattern is recorded for the word-stress rules.
// While the tagger asks (lookup_only) a hit only answers.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// root, then the stress patterns of its first and second reading (the
// verb and the noun; the verb and the adjective; the noun and the
// adjective).
#define NOUN_VERB_ROOTS(R, X) \
  R(X, abuse, 1, 1) \
  R(X, addict, 1, 12) \
  R(X, address, 1, 12) \
  R(X, affix, 1, 10) \
  R(X, ally, 1, 10) \
  R(X, attribute, 12, 102) \
  R(X, combat, 1, 10) \
  R(X, commune, 1, 10) \
  R(X, compact, 1, 10) \
  R(X, compound, 1, 10) \
  R(X, conduct, 1, 10) \
  R(X, conflict, 1, 10) \
  R(X, console, 1, 10) \
  R(X, contest, 1, 10) \
  R(X, contract, 1, 12) \
  R(X, contrast, 1, 10) \
  R(X, convert, 1, 10) \
  R(X, convict, 1, 10) \
  R(X, decrease, 1, 12) \
  R(X, defect, 1, 10) \
  R(X, desert, 1, 10) \
  R(X, digest, 1, 10) \
  R(X, discount, 1, 10) \
  R(X, dove, 1, 1) \
  R(X, escort, 1, 10) \
  R(X, estimate, 102, 100) \
  R(X, excuse, 1, 1) \
  R(X, exploit, 21, 12) \
  R(X, extract, 1, 12) \
  R(X, ferment, 1, 10) \
  R(X, import, 21, 12) \
  R(X, incline, 21, 10) \
  R(X, increase, 21, 12) \
  R(X, insert, 21, 12) \
  R(X, insult, 21, 12) \
  R(X, object, 1, 10) \
  R(X, permit, 1, 12) \
  R(X, pervert, 1, 10) \
  R(X, present, 1, 10) \
  R(X, produce, 1, 10) \
  R(X, progress, 1, 12) \
  R(X, project, 1, 10) \
  R(X, protest, 1, 12) \
  R(X, read, 1, 1) \
  R(X, record, 1, 10) \
  R(X, rebel, 1, 10) \
  R(X, refund, 1, 12) \
  R(X, refuse, 1, 12) \
  R(X, reject, 1, 10) \
  R(X, segment, 21, 10) \
  R(X, subject, 1, 10) \
  R(X, survey, 1, 12) \
  R(X, suspect, 1, 12) \
  R(X, torment, 1, 12) \
  R(X, transfer, 1, 10) \
  R(X, transport, 1, 10) \
  R(X, wind, 1, 1)
// A noun-or-verb root read by the chain of use below (use alone).
#define USE_CHAIN_ROOTS(R, X) \
  R(X, use, 1, 1)
#define VERB_ADJ_ROOTS(R, X) \
  R(X, alternate, 102, 100) \
  R(X, appropriate, 102, 100) \
  R(X, approximate, 102, 100) \
  R(X, associate, 102, 100) \
  R(X, close, 1, 1) \
  R(X, deliberate, 102, 100) \
  R(X, delegate, 102, 100) \
  R(X, duplicate, 102, 100) \
  R(X, elaborate, 102, 10) \
  R(X, graduate, 102, 100) \
  R(X, intimate, 102, 100) \
  R(X, live, 1, 1) \
  R(X, moderate, 102, 100) \
  R(X, separate, 102, 100)
#define NOUN_ADJ_ROOTS(R, X) \
  R(X, content, 10, 1) \
  R(X, minute, 10, 1)

#define ROOT_USES_ROW(X, w, ...) \
  X(Action, a_##w, "homograph_roots:" #w) X(Text, first_##w, "homog_root." #w ".first") X(Text, second_##w, "homog_root." #w ".second")

#define HOMOG_ROOTS_USES(X)                                 \
  X(Stream, inp, "inp")                                     \
  X(Stream, word, "word")                                   \
  X(Value, s_modal, "word.subcat=modal")                    \
  X(Value, s_does, "word.subcat=does")                      \
  X(Value, s_inf, "word.subcat=inf")                        \
  X(Value, c_adv, "word.category=adv")                      \
  X(Value, c_not, "word.category=not")                      \
  X(Value, s_subj, "word.subcat=subj")                      \
  X(Value, s_subj_obj, "word.subcat=subj_obj")              \
  X(Value, s_ed, "word.subcat=ed")                          \
  X(Value, s_hav, "word.subcat=hav")                        \
  X(Value, s_poss, "word.subcat=poss")                      \
  X(Value, c_aux, "word.category=aux")                      \
  X(Value, c_noun, "word.category=noun")                    \
  X(Value, c_verb, "word.category=verb")                    \
  X(Value, c_det, "word.category=det")                      \
  X(Value, c_undef, "word.category=undef")                  \
  X(Value, n_pl, "word.number=pl")                          \
  X(Stream, morph, "morph")                                 \
  X(Value, m_suffix, "morph.name=suf")                      \
  X(Value, m_s, "morph.type=s")                             \
  X(Value, s_foreign, "word.subcat=foreign")                \
  X(Value, c_prep, "word.category=prep")                    \
  X(Value, s_be, "word.subcat=be")                          \
  X(Text, use_to, "homog_root.use.to")                      \
  X(Text, use_ful, "homog_root.use.ful")                    \
  X(Text, plural_s, "homog_root.plural_s")                  \
  X(Value, c_adj, "word.category=adj")                      \
  X(Value, c_quant, "word.category=quant")                  \
  X(Value, c_verb_adj, "word.category=verb_adj")            \
  X(Value, c_noun_verb, "word.category=noun_verb")          \
  X(Value, c_noun_verb_adj, "word.category=noun_verb_adj")  \
  X(Fence, phrase, "inton_phr")                             \
  X(Dictionary, dict, "homograph_roots")                    \
  X(Short, lookup_only, "lookup_only")                      \
  X(Int, stress_pattern, "stress_pattern")                  \
  X(Ptr, entry_start, "dict_match_start")                   \
  X(Ptr, entry_end, "dict_match_end")                       \
  X(Short, reading, "nva_reading")                          \
  X(Short, reading_noun, "reading_noun")                    \
  X(Short, reading_verb, "reading_verb")                    \
  X(Short, reading_adj, "reading_adj")                      \
  X(Rule, noun_verb, "test_noun_verb")                      \
  X(Rule, verb_adj, "test_verb_adj")                        \
  X(Rule, noun_adj, "test_noun_adj")                        \
  NOUN_VERB_ROOTS(ROOT_USES_ROW, X)                         \
  USE_CHAIN_ROOTS(ROOT_USES_ROW, X)                         \
  VERB_ADJ_ROOTS(ROOT_USES_ROW, X)                          \
  NOUN_ADJ_ROOTS(ROOT_USES_ROW, X)
RVM_USES(HomogRootsUses, HOMOG_ROOTS_USES);
#undef ROOT_USES_ROW

// The test that decides, and the reading it gives for the first phones.
enum class RootKind : uint8_t { noun_verb, verb_adj, noun_adj, use_chain };
struct Root {
  const rvm::use::Action* action;
  const rvm::use::Text* first;
  const rvm::use::Text* second;
  int32_t first_stress;
  int32_t second_stress;
  RootKind kind;
};

// A noun-or-verb root whose word the category tests leave open is read
// by its neighbours, the noun failing them: a word the tagger marked as a
// past form is the verb (the dove dove); so is a root that ends its word
// after a have-auxiliary (has read), between a noun or a verb and the
// determiner that opens its object (leaders abuse their office, help
// record the show), or after a plural noun or another word that does not
// open a noun group when no other word of the phrase can be its verb (the
// roads wind through the hills, but child abuse, fresh produce costs
// more).
bool open_root_is_verb(Rule& r, const HomogRootsUses& u, uint32_t word_start, uint32_t word_end) {
  const uint32_t left = r.context(word_start, u.word.number, rvm::Dir::left);
  const uint32_t word = r.token_after(left, u.word.number);
  if (word == 0) return false;
  if (r.token_is(word, u.s_ed)) return true;
  if (r.before_token(u.entry_end.get(r), u.inp.number) != r.before_token(word_end, u.inp.number)) return false;
  const uint32_t before = r.token_before(left, u.word.number, u.phrase.number);
  if (before == 0) return false;
  if (r.token_is(before, u.c_aux) && r.token_is(before, u.s_hav)) return true;
  const uint32_t after = r.token_after(rvm::tok_right(word), u.word.number, 0, u.phrase.number);
  if (r.token_is_any(before, u.c_noun, u.c_verb) && r.token_is_any(after, u.c_det, u.s_poss)) return true;
  // A bare verb after a noun agrees with a plural one (roads wind, but
  // child abuse).
  const uint32_t before_end = r.context(rvm::tok_right(before), u.inp.number, rvm::Dir::left);
  const bool plural = r.token_is(before, u.n_pl) || r.token_named(r.token_before(before_end, u.inp.number), u.plural_s);
  if (r.token_is(before, u.c_noun) && !plural) return false;
  if (r.token_is_any(before, u.c_adj, u.c_det, u.s_poss, u.c_quant)) return false;
  auto verb_candidate = [&](uint32_t w) {
    return r.token_is_any(w, u.c_verb, u.c_verb_adj, u.c_noun_verb, u.c_noun_verb_adj, u.c_undef, u.c_aux);
  };
  rvm::Walk walk = r.walk();
  for (uint32_t w = before; w != 0; w = r.token_before(rvm::tok_left(w), u.word.number, u.phrase.number)) {
    if (verb_candidate(w)) return false;
    walk.step();
  }
  for (uint32_t w = after; w != 0; w = r.token_after(rvm::tok_right(w), u.word.number, 0, u.phrase.number)) {
    if (verb_candidate(w)) return false;
    walk.step();
  }
  return true;
}

// use: the verb unless its form or its neighbours make it the noun. A past
// form is the verb (used cars, it was used to build), but has the noun's
// phones in "used to" opening the phrase (Used to it, ...). A plural noun
// (its uses) and the suffix of quality (useful) have the noun's phones,
// other suffixes the verb's (users, he uses). Then a determiner after it
// makes it the verb (use the car); a preposition after it, a verb or
// auxiliary that closes the phrase after it, or the noun the category
// tests found, the noun (make use of it, drug use rises, the use of
// force); anything else the verb (adults use e-mail). Where the
// neighbours decide, the word takes the category of its reading.
bool use_is_verb(Rule& r, const HomogRootsUses& u, const PtrVar& word_start, const PtrVar& word_end) {
  const uint32_t left = r.context(word_start.get(), u.word.number, rvm::Dir::left);
  const uint32_t word = r.token_after(left, u.word.number);
  if (word == 0) return true;
  const uint32_t before = r.token_before(left, u.word.number, u.phrase.number);
  const uint32_t after = r.token_after(rvm::tok_right(word), u.word.number, 0, u.phrase.number);
  auto inp_at = [&](uint32_t mark) { return r.before_token(mark, u.inp.number); };
  if (r.token_is(word, u.s_ed)) {
    if (inp_at(u.entry_start.get(r)) != inp_at(word_start.get())) return true;
    uint32_t w = before;
    rvm::Walk walk = r.walk();
    while (w != 0 && r.token_is_any(w, u.c_adv, u.c_not)) {
      w = r.token_before(rvm::tok_left(w), u.word.number, u.phrase.number);
      walk.step();
    }
    if (r.token_is(w, u.s_be) && r.token_is(after, u.s_inf)) return true;
    if (before == 0 && after != 0) {
      const PtrVar s = r.ptr_local(rvm::tok_left(after)), e = r.ptr_local(rvm::tok_right(after));
      if (r.scan(s, u.inp.number, rvm::Dir::right) && r.text(u.use_to) && r.at(e)) return false;
    }
    return true;
  }
  if (inp_at(u.entry_end.get(r)) != inp_at(word_end.get())) {
    const uint32_t suffix = r.token_after(u.entry_end.get(r), u.morph.number);
    if (r.token_is(suffix, u.m_suffix)) {
      if (r.token_is(suffix, u.m_s) && inp_at(rvm::tok_right(suffix)) == inp_at(word_end.get()) &&
          r.token_is_any(word, u.c_noun, u.c_adj))
        return false;
      return !(r.scan(u.entry_end, u.inp.number, rvm::Dir::right) && r.text(u.use_ful));
    }
  }
  bool verb = true;
  if (r.token_is(after, u.c_det) && !r.token_is_any(after, u.s_foreign, u.s_poss)) {
    verb = true;
  } else if (r.token_is(after, u.c_prep)) {
    verb = false;
  } else if (r.token_is_any(after, u.c_aux, u.c_verb) && !r.token_is(before, u.s_inf) &&
             r.boundary_over_marks(r.context(rvm::tok_right(after), u.word.number), u.word.number, u.phrase.number)) {
    verb = false;
  } else {
    r.call(u.noun_verb, u.entry_start, u.entry_end);
    verb = u.reading.get(r) != u.reading_noun.get(r);
  }
  r.mark(verb ? u.c_verb : u.c_noun, word_start, word_end);
  return verb;
}

bool homog_roots(Rule& r, const HomogRootsUses& u, PtrVar entry_start, PtrVar entry_end, PtrVar word_start,
                 PtrVar word_end) {
  const int32_t code = r.lookup(u.dict, entry_start, entry_end);
  if (code < 0) return false;
  if (u.lookup_only.get(r) == 1) return true;
  u.entry_start.set(r, entry_start.get());
  u.entry_end.set(r, entry_end.get());
#define ROOT_ROW(K, w, s1, s2) Root{&u.a_##w, &u.first_##w, &u.second_##w, s1, s2, RootKind::K},
#define NV(_x, w, s1, s2) ROOT_ROW(noun_verb, w, s1, s2)
#define VA(_x, w, s1, s2) ROOT_ROW(verb_adj, w, s1, s2)
#define NA(_x, w, s1, s2) ROOT_ROW(noun_adj, w, s1, s2)
#define UC(_x, w, s1, s2) ROOT_ROW(use_chain, w, s1, s2)
  const Root roots[] = {NOUN_VERB_ROOTS(NV, _) VERB_ADJ_ROOTS(VA, _) NOUN_ADJ_ROOTS(NA, _) USE_CHAIN_ROOTS(UC, _)};
#undef UC
#undef NV
#undef VA
#undef NA
#undef ROOT_ROW
  for (const Root& root : roots) {
    if (*root.action != code) continue;
    // The first reading is the verb's, the verb's and the noun's; the
    // second the noun's, the adjective's and the adjective's.
    bool first = false;
    switch (root.kind) {
      case RootKind::noun_verb:
        r.call(u.noun_verb, u.entry_start, u.entry_end);
        first = u.reading.get(r) == 0 ? open_root_is_verb(r, u, word_start.get(), word_end.get())
                                      : u.reading.get(r) == u.reading_verb.get(r);
        // The verb read is its past (r E d), but after a modal, a do-word
        // or to it is the bare verb, whose reading is the present's (will
        // read, to read), also with a negation, an adverb or the subject
        // of a question between (did not read, would you rather read).
        if (first && root.action == &u.a_read) {
          uint32_t at = r.context(u.entry_start.get(r), u.word.number, rvm::Dir::left);
          for (int words = 0; words < 4 && at != 0; ++words) {
            const uint32_t before = r.token_before(at, u.word.number, u.phrase.number);
            if (r.token_is_any(before, u.s_modal, u.s_does, u.s_inf)) {
              first = false;
              break;
            }
            if (!r.token_is_any(before, u.c_adv, u.c_not, u.s_subj, u.s_subj_obj)) break;
            at = rvm::tok_left(before);
          }
        }
        break;
      case RootKind::verb_adj:
        r.call(u.verb_adj, u.entry_start, u.entry_end);
        first = u.reading.get(r) != u.reading_adj.get(r);
        break;
      case RootKind::noun_adj:
        r.call(u.noun_adj, u.entry_start, u.entry_end);
        first = u.reading.get(r) != u.reading_adj.get(r);
        break;
      case RootKind::use_chain:
        first = use_is_verb(r, u, word_start, word_end);
        break;
    }
    if (!r.insert(first ? *root.first : *root.second, u.entry_start, u.entry_end)) return false;
    const int32_t stress = first ? root.first_stress : root.second_stress;
    if (stress != 0) u.stress_pattern.set(r, stress);
    return true;
  }
  return false;
}

}  // namespace

RVM_SHARED(homog_roots);

}  // namespace enus61
