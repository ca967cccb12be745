// The pronouncing dictionaries: the word dictionary, the root
// dictionaries, the name and the place dictionary. Each looks the letters
// of a span up as a whole; an entry gives the span's phones and may give
// the word its stress pattern. While the tagger runs (lookup_only) a hit
// only answers. The entries are the program's lexicon (lexicon/*.lex),
// loaded when the program is bound.
#include "Engine/Languages/enus61/enus61_body.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/lexicon/enus61_lexicons.h"
#include "Engine/Runtime/rvm_edit.h"
#include "Engine/Runtime/rvm_pointers.h"

namespace enus61 {
namespace {

#define DICTIONARY_USES(X)                                                                          \
  X(Stream, inp, "inp") X(Stream, phone, "phone") X(Stream, phrase, "inton_phr")                    \
  X(Short, lookup_only, "lookup_only") X(Int, stress_pattern, "stress_pattern")

enum class Fence { phrase, none };

// The shape all of them share: look up, answer only while tagging, else
// give the stress pattern and put the phones between the span's marks. A
// refused insertion is tried once more, then the rule fails; the stress
// pattern stays given.
template <class Uses>
bool pronounce(rvm::Rule& r, const Uses& u, const rvm::use::Dictionary& d, Fence fence,
               rvm::PtrVar left, rvm::PtrVar right) {
  if (fence == Fence::phrase)
    r.fence({u.phrase});
  else
    clear_fence(r);
  LexiconEntry e;
  if (!lexicon_find(r, d, u.inp, left, right, &e)) return false;
  if (u.lookup_only.get(r) == 1) return true;
  if (e.stress_pattern != 0) u.stress_pattern.set(r, e.stress_pattern);
  void* in = r.instance();
  for (int attempt = 0; attempt < 2; ++attempt) {
    lpta_rpta_loadp(in, left.cell(), right.cell());
    if (insert_2pt_s(in, u.phone, e.phone_count, e.phones, 0) == 0) return true;
  }
  return false;
}

#define GAROOTS_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "GAroots")
#define ROOTS1A_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "roots1a")
#define ROOTS1B_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "roots1b")
#define ROOTS2_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "roots2")
#define ROOTS3_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "roots3")
#define ROOTS4_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "roots4")
#define ROOTS5_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "roots5")
#define PNAMES_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "pnames")
#define PLACES_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "places")
#define ENG_WORDS_USES(X) DICTIONARY_USES(X) X(Dictionary, dict, "eng_words")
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
#define PRONOUNCING_DICTIONARY(rule, Uses, fence)                                   \
  bool rule(rvm::Rule& r, const Uses& u, rvm::PtrVar left, rvm::PtrVar right) { \
    return pronounce(r, u, u.dict, fence, left, right);                         \
  }
// The root dictionaries keep their scans inside the intonation phrase.
PRONOUNCING_DICTIONARY(GAroots, GArootsUses, Fence::phrase)
PRONOUNCING_DICTIONARY(roots1a, Roots1aUses, Fence::phrase)
PRONOUNCING_DICTIONARY(roots1b, Roots1bUses, Fence::phrase)
PRONOUNCING_DICTIONARY(roots2, Roots2Uses, Fence::phrase)
PRONOUNCING_DICTIONARY(roots3, Roots3Uses, Fence::phrase)
PRONOUNCING_DICTIONARY(roots4, Roots4Uses, Fence::phrase)
PRONOUNCING_DICTIONARY(roots5, Roots5Uses, Fence::phrase)
// The name, place and word dictionaries scan without a fence.
PRONOUNCING_DICTIONARY(pnames, PnamesUses, Fence::none)
PRONOUNCING_DICTIONARY(places, PlacesUses, Fence::none)
PRONOUNCING_DICTIONARY(eng_words, EngWordsUses, Fence::none)
#undef PRONOUNCING_DICTIONARY

}  // namespace

ENUS61_BODY(GAroots);
ENUS61_BODY(roots1a);
ENUS61_BODY(roots1b);
ENUS61_BODY(roots2);
ENUS61_BODY(roots3);
ENUS61_BODY(roots4);
ENUS61_BODY(roots5);
ENUS61_BODY(pnames);
ENUS61_BODY(places);
ENUS61_BODY(eng_words);

}  // namespace enus61
