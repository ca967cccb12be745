// The pronouncing dictionaries: the word dictionary, the root
// dictionaries, the name and the place dictionary. Each looks the letters
// of a span up as a whole; an entry gives the span's phones and may give
// the word its stress pattern. While the tagger runs (lookup_only) a hit
// only answers. The entries are the program's lexicon (lexicon/*.lex),
// loaded when the program is bound. One root of roots2 has a second form
// before some suffixes (fin, final); a name or place of French origin
// marks the word so for the stress and letter rules.
#include "Engine/Languages/enus61/words/dictionaries.h"

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define GAROOTS_USES(X)          \
  ROOT_DICTIONARY_USES(X)        \
  X(Dictionary, dict, "GAroots")
#define ROOTS1A_USES(X)          \
  ROOT_DICTIONARY_USES(X)        \
  X(Dictionary, dict, "roots1a")
#define ROOTS1B_USES(X)          \
  ROOT_DICTIONARY_USES(X)        \
  X(Dictionary, dict, "roots1b")
#define ROOTS2_USES(X)                 \
  ROOT_DICTIONARY_USES(X)              \
  X(Dictionary, dict, "roots2")        \
  X(Value, suf, "morph.name=suf")      \
  X(Text, key, "roots2.context_key")   \
  X(Text, form, "roots2.context_form") \
  X(Text, a, "roots2.a")               \
  X(Text, l, "roots2.l")               \
  X(Text, n, "roots2.n")               \
  X(Text, i, "roots2.i")               \
  X(Text, ery, "roots2.ery")
#define ROOTS3_USES(X)          \
  ROOT_DICTIONARY_USES(X)       \
  X(Dictionary, dict, "roots3")
#define ROOTS4_USES(X)          \
  ROOT_DICTIONARY_USES(X)       \
  X(Dictionary, dict, "roots4")
#define ROOTS5_USES(X)          \
  ROOT_DICTIONARY_USES(X)       \
  X(Dictionary, dict, "roots5")
#define ORIGIN_USES(X)             \
  X(Short, origin, "origin_class") \
  X(Short, french, "origin_3")
#define PNAMES_USES(X)               \
  DICTIONARY_USES(X)                 \
  ORIGIN_USES(X)                     \
  X(Dictionary, dict, "pnames")      \
  X(Set, french_set, "french_names")
#define PLACES_USES(X)                \
  DICTIONARY_USES(X)                  \
  ORIGIN_USES(X)                      \
  X(Dictionary, dict, "places")       \
  X(Set, french_set, "french_places")
#define ENG_WORDS_USES(X)          \
  DICTIONARY_USES(X)               \
  X(Dictionary, dict, "eng_words")
RVM_USES(GArootsUses, GAROOTS_USES);
RVM_USES(Roots1aUses, ROOTS1A_USES);
RVM_USES(Roots1bUses, ROOTS1B_USES);
RVM_USES(Roots2Uses, ROOTS2_USES);
RVM_USES(Roots3Uses, ROOTS3_USES);
RVM_USES(Roots4Uses, ROOTS4_USES);
RVM_USES(Roots5Uses, ROOTS5_USES);
RVM_USES(PnamesUses, PNAMES_USES);
RVM_USES(PlacesUses, PLACES_USES);
RVM_USES(EngWordsUses, ENG_WORDS_USES);

// One rule per dictionary, each with the common shape.
#define PRONOUNCING_DICTIONARY(rule, Uses)                                      \
  bool rule(rvm::Rule& r, const Uses& u, rvm::PtrVar left, rvm::PtrVar right) { \
    return pronounce(r, u, u.dict, left, right);                                \
  }
PRONOUNCING_DICTIONARY(GAroots, GArootsUses)
PRONOUNCING_DICTIONARY(roots1a, Roots1aUses)
PRONOUNCING_DICTIONARY(roots1b, Roots1bUses)
PRONOUNCING_DICTIONARY(roots3, Roots3Uses)
PRONOUNCING_DICTIONARY(roots4, Roots4Uses)
PRONOUNCING_DICTIONARY(roots5, Roots5Uses)
PRONOUNCING_DICTIONARY(eng_words, EngWordsUses)
#undef PRONOUNCING_DICTIONARY

// The root with a second form: that form when a suffix morph follows whose
// letters begin so.
bool roots2(rvm::Rule& r, const Roots2Uses& u, rvm::PtrVar left, rvm::PtrVar right) {
  return pronounce(r, u, u.dict, left, right, [&](LexiconEntry* e) {
    if (!(r.scan(left, u.inp, rvm::rightwards) && r.text(u.key) && r.at(right))) return;
    auto follows = [&](std::initializer_list<const rvm::use::Text*> seq) {
      if (!r.scan(right, u.inp, rvm::rightwards)) return false;
      for (const rvm::use::Text* t : seq)
        if (!r.text(*t)) return false;
      return true;
    };
    const bool context = r.scan(right, u.morph, rvm::rightwards) && r.is(u.suf) && r.over_token() &&
                         (follows({&u.a, &u.l}) || follows({&u.a, &u.n}) || follows({&u.i}) || follows({&u.ery}));
    if (context) {
      e->phones = u.form.data();
      e->phone_count = u.form.count;
    }
  });
}

// A name or place of French origin marks its word so.
template <class Uses>
bool name_dictionary(rvm::Rule& r, const Uses& u, rvm::PtrVar left, rvm::PtrVar right) {
  return pronounce(r, u, u.dict, left, right, [&](LexiconEntry*) {
    if (r.in_set(u.french_set, u.inp, left, right)) u.origin.set(r, u.french.get(r));
  });
}
bool pnames(rvm::Rule& r, const PnamesUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  return name_dictionary(r, u, left, right);
}
bool places(rvm::Rule& r, const PlacesUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  return name_dictionary(r, u, left, right);
}

}  // namespace

RVM_SHARED(GAroots);
RVM_SHARED(roots1a);
RVM_SHARED(roots1b);
RVM_SHARED(roots2);
RVM_SHARED(roots3);
RVM_SHARED(roots4);
RVM_SHARED(roots5);
RVM_SHARED(pnames);
RVM_SHARED(places);
RVM_SHARED(eng_words);

}  // namespace enus61
