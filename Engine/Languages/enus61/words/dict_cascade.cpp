// The dictionary cascade: every dictionary lookup of the morphology. A
// span of the current word is offered to the user's root dictionary (the
// common folder's) and the built-in dictionaries in a fixed order (whole words before roots,
// the user's before the built-in ones, and among the roots GAroots,
// roots1a to roots5, pnames, places, homog_roots), and the morph stream
// records which dictionary answered: while the tagger runs, where the
// span was found; in the word-level pass, that its phones came from a
// dictionary.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/morph_chart.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define ROOTS_LOOKUP_USES(X)                    \
  X(Stream, morph, "morph")                     \
  X(Value, suf, "morph.name=suf")               \
  X(Value, clitic, "morph.type=clitic")         \
  X(Short, root_changed, "root_changed")        \
  X(Short, prefix_count, "prefix_count")        \
  X(Short, root_count, "root_count")            \
  X(Rule, user_roots, "user_rootdict")          \
  X(Rule, internal, "eng_internal_dict_lookup")
RVM_USES(RootsLookupUses, ROOTS_LOOKUP_USES);

// A root candidate: looked up once per change of the span; the user's
// root dictionary only when the span is not the whole word.
bool eng_roots_dict_lookup(rvm::Rule& r, const RootsLookupUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.root_changed.get(r) == 0) return false;
  u.root_changed.set(r, 0);
  const bool part_of_word = u.prefix_count.get(r) > 0 || u.root_count.get(r) > 1 ||
                            (r.scan(end, u.morph, rvm::rightwards, rvm::unfenced) && r.is(u.suf) && !r.is(u.clitic));
  if (part_of_word && r.call(u.user_roots, start, end)) return true;
  return r.call(u.internal, start, end);
}

// The roots both varieties share, in their order, and the homograph roots.
#define SHARED_ROOTS_USES(X)               \
  X(Short, root_hit, "root_hit")           \
  X(Ptr, word_start, "word_start")         \
  X(Ptr, word_end, "word_end")             \
  X(Rule, roots1a, "roots1a")              \
  X(Rule, roots1b, "roots1b")              \
  X(Rule, roots2, "roots2")                \
  X(Rule, roots3, "roots3")                \
  X(Rule, roots4, "roots4")                \
  X(Rule, roots5, "roots5")                \
  X(Rule, pnames, "pnames")                \
  X(Rule, places, "places")                \
  X(Rule, homog_roots, "homog_roots")      \
  X(Rule, insert_root, "insert_dict_root")

#define INTERNAL_LOOKUP_USES(X)            \
  X(Short, dialect, "dialect")             \
  X(Short, us, "dialect_us")               \
  X(Rule, GAroots, "GAroots")              \
  SHARED_ROOTS_USES(X)
RVM_USES(InternalLookupUses, INTERNAL_LOOKUP_USES);

// A British program tries its own two root dictionaries first, in its own
// variety, where the American one tries its General American roots.
#define UK_INTERNAL_LOOKUP_USES(X)         \
  X(Short, dialect, "dialect")             \
  X(Short, uk, "dialect_uk")               \
  X(Rule, UKroots1, "UKroots1")            \
  X(Rule, UKroots2, "UKroots2")            \
  SHARED_ROOTS_USES(X)
RVM_USES(UkInternalLookupUses, UK_INTERNAL_LOOKUP_USES);

// The built-in roots; the first dictionary that has the span wins: the
// variety's own roots, then the shared ones, the names and places, and
// last the homograph roots, which need the whole word.
template <class U>
bool eng_internal_dict_lookup(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  bool own = false;
  if constexpr (requires { u.UKroots1; })
    own = u.dialect.get(r) == u.uk.get(r) && (r.call(u.UKroots1, start, end) || r.call(u.UKroots2, start, end));
  else
    own = u.dialect.get(r) == u.us.get(r) && r.call(u.GAroots, start, end);
  const bool found = own || r.call(u.roots1a, start, end) || r.call(u.roots1b, start, end) ||
                     r.call(u.roots2, start, end) || r.call(u.roots3, start, end) || r.call(u.roots4, start, end) ||
                     r.call(u.roots5, start, end) || r.call(u.pnames, start, end) || r.call(u.places, start, end) ||
                     r.call(u.homog_roots, start, end, u.word_start, u.word_end);
  if (!found) return false;
  r.call(u.insert_root, start, end, u.root_hit);
  return true;
}

#define WORDS_LOOKUP_USES(X)               \
  X(Short, word_hit, "word_hit")           \
  X(Rule, user_roots, "user_rootdict")     \
  X(Rule, words, "eng_words")              \
  X(Rule, homographs, "eng_homog_words")   \
  X(Rule, insert_root, "insert_dict_root")
RVM_USES(WordsLookupUses, WORDS_LOOKUP_USES);

// A whole word: the user's entry, a fixed word, a homograph.
bool eng_words_dict_lookup(rvm::Rule& r, const WordsLookupUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (r.call(u.user_roots, start, end)) return true;
  if (!r.call(u.words, start, end) && !r.call(u.homographs, start, end)) return false;
  r.call(u.insert_root, start, end, u.word_hit);
  return true;
}

#define INTERNAL_DICT_USES(X)                \
  X(Short, language, "language")             \
  X(Short, english, "english")               \
  X(Rule, words, "eng_words_dict_lookup")    \
  X(Rule, roots, "eng_internal_dict_lookup")
RVM_USES(InternalDictUses, INTERNAL_DICT_USES);

// The whole word, then the roots; English only.
bool internal_dict_lookup(rvm::Rule& r, const InternalDictUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.language.get(r) != u.english.get(r)) return false;
  return r.call(u.words, start, end) || r.call(u.roots, start, end);
}

#define INSERT_DICT_ROOT_USES(X)                           \
  X(Fence, morph, "morph")                            \
  X(Value, root, "morph.name=root")                   \
  X(Value, rootdict, "morph.phonesAssigned=rootdict") \
  X(Value, worddict, "morph.phonesAssigned=worddict") \
  X(Value, dict, "morph.phonesAssigned=dict")         \
  X(Short, tagging_pass, "tagging_pass")              \
  X(Short, root_hit, "root_hit")                      \
  X(Short, root_found, "root_found")                  \
  X(Text, root_morph, "morphology.root")
RVM_USES(InsertDictRootUses, INSERT_DICT_ROOT_USES);

// Records a built-in hit: while tagging, a root morph saying where the
// span was found; afterwards, that the morph's phones came from a
// dictionary.
// Only a root morph that begins at start is the span's own: the scan's
// token test passes over marks, and the second part of a compound,
// inserted before the first part is looked up, lies further right; taken
// for the first part's, it would leave the first part without a morph
// (sand-wich stressed as one root).
bool insert_dict_root(rvm::Rule& r, const InsertDictRootUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar kind) {
  if (u.tagging_pass.get(r) == 1) {
    const rvm::use::Value& where = kind.get() == u.root_hit.get(r) ? u.rootdict : u.worddict;
    if (!insert_morph(r, u.root_morph, where, start, end)) return false;
    return u.root_found.set(r, 1);
  }
  if (token_at(r, u.morph, start) && r.scan(start, u.morph, rvm::rightwards) && r.is(u.root)) {
    r.mark(u.dict, start, end);
  } else if (!insert_morph(r, u.root_morph, u.dict, start, end)) {
    return false;
  }
  return u.root_found.set(r, 1);
}

}  // namespace

RVM_SHARED(eng_roots_dict_lookup);
RVM_SHARED_AS(eng_internal_dict_lookup, eng_internal_dict_lookup<InternalLookupUses>);
RVM_SHARED_DECL(uk_eng_internal_dict_lookup);
constexpr ::rvm::SharedRule uk_eng_internal_dict_lookup_rule =
    ::rvm::shared_rule<eng_internal_dict_lookup<UkInternalLookupUses>>("eng_internal_dict_lookup");
RVM_SHARED(eng_words_dict_lookup);
RVM_SHARED(internal_dict_lookup);
RVM_SHARED(insert_dict_root);

}  // namespace enus61
