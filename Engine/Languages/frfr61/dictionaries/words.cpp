// The word dictionary (5) and the proper-name dictionary (9): whole words
// the letter rules cannot read, each entry naming an action whose phones
// (and liaison consonant) replace the letters' reading. fait reads the
// word after it: before avéré and exprès its t is said, before a hyphen it
// is left for liaison. A proper name is marked a singular proper noun, and a
// name's liaison z goes before a hyphen and a capital (Charles-Henri), where
// it is never said.
#include "Engine/Languages/frfr61/dictionaries/dictionaries.h"
#include "Engine/Languages/frfr61/dictionaries/words.inc"

namespace frfr61::dictionaries {
namespace {

using rvm::PtrVar;

enum class Liaison : uint8_t { none, z, t, n, g };

#define FREN_WORD_ACTION_USE(X, act, liaison) X(Action, a_##act, "fren_words:" #act) X(Text, p_##act, "words." #act)
#define FREN_PNAME_ACTION_USE(X, act, liaison) X(Action, a_##act, "fren_pnames:" #act) X(Text, p_##act, "pnames." #act)

#define FREN_DICT_COMMON_USES(X)              \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Stream, phone, "phone")                   \
  X(Fence, phrase, "inton_phr")               \
  X(Value, liaison, "phone.special=liaison")  \
  X(Text, liaison_z, "dict.liaison_z")

#define FREN_WORDS_USES(X)                              \
  FREN_DICT_COMMON_USES(X)                              \
  X(Dictionary, dict, "fren_words")                     \
  X(Text, liaison_t, "dict.liaison_t")                  \
  X(Text, liaison_n, "dict.liaison_n")                  \
  X(Text, liaison_g, "dict.liaison_g")                  \
  X(Action, a_fait, "fren_words:fait")                  \
  X(Text, fait_joined, "words.fait.joined")             \
  X(Text, fait_alone, "words.fait.alone")               \
  X(Text, fait_next5, "words.fait.next5")               \
  X(Text, fait_next6, "words.fait.next6")               \
  X(Streams, fait_boundary, "words.fait.boundary")      \
  X(Text, fait_hyphen, "words.fait.hyphen")             \
  FRFR61_WORDS(FREN_WORD_ACTION_USE, X)
RVM_USES(FrenWordsUses, FREN_WORDS_USES);

#define FREN_PNAMES_USES(X)                             \
  FREN_DICT_COMMON_USES(X)                              \
  X(Dictionary, dict, "fren_pnames")                    \
  X(Value, nounadj, "word.category=nounadj")            \
  X(Value, proper, "word.cat2=proper")                  \
  X(Value, sg, "word.number=sg")                        \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, z, "phone.name=z")                           \
  X(Text, name_joiner, "pnames.joiner")                 \
  X(Rule, delete_phone_from_left, "delete_phone_from_left") \
  FRFR61_PNAMES(FREN_PNAME_ACTION_USE, X)
RVM_USES(FrenPnamesUses, FREN_PNAMES_USES);

// The entry's phones between the span's marks, then its liaison consonant
// after them.
template <class U>
bool insert_entry(rvm::Rule& r, const U& u, const rvm::use::Text& phones, const rvm::use::Text* consonant,
                  const PtrVar& left, const PtrVar& right) {
  if (!r.insert(phones, left, right)) return false;
  return consonant == nullptr || append_liaison(r, u, *consonant, right);
}

const rvm::use::Text* consonant_of(const FrenWordsUses& u, Liaison l) {
  switch (l) {
    case Liaison::none: return nullptr;
    case Liaison::z: return &u.liaison_z;
    case Liaison::t: return &u.liaison_t;
    case Liaison::n: return &u.liaison_n;
    case Liaison::g: return &u.liaison_g;
  }
  return nullptr;
}

// fait: the letters of the word after it (at its start, then ending at a
// boundary of the listed stream) are one of the two words its t is said
// before; otherwise, and when no word follows, its t is silent. Before a
// hyphen (fait-il, fait-elle, fait-on: the subject put after the verb) it
// keeps a liaison t, which the liaison rules say before the pronoun as
// they do the t of every other inverted verb; without it the question was
// said "fè-il".
bool fait(rvm::Rule& r, const FrenWordsUses& u, const PtrVar& left, const PtrVar& right) {
  const bool joined = r.test([&] {
    const PtrVar at = r.ptr_local(right.get());
    if (!r.pointer_over_marks(at, u.word, rvm::rightwards, at)) return false;
    auto unit = [&](const rvm::use::Text& t) {
      const PtrVar after = r.ptr_local();
      return r.scan(at, u.inp, rvm::rightwards) && r.text(t) && r.keep_scan(after) && r.synced(after, u.fait_boundary);
    };
    return unit(u.fait_next5) || unit(u.fait_next6);
  });
  if (!r.insert(joined ? u.fait_joined : u.fait_alone, left, right)) return false;
  if (joined) return true;
  const bool inverted = r.test([&] {
    const PtrVar at = r.ptr_local(right.get());
    return r.scan(at, u.inp, rvm::rightwards) && r.text(u.fait_hyphen);
  });
  return !inverted || append_liaison(r, u, u.liaison_t, right);
}

bool fren_words(rvm::Rule& r, const FrenWordsUses& u, PtrVar left, PtrVar right) {
  return with_entry(r, u, left, right, [&](int32_t code, const PtrVar& L, const PtrVar& R) {
    if (code == u.a_fait) return fait(r, u, L, R);
#define FREN_WORD_CASE(X, act, liaison) \
  if (code == u.a_##act) return insert_entry(r, u, u.p_##act, consonant_of(u, Liaison::liaison), L, R);
    FRFR61_WORDS(FREN_WORD_CASE, X)
#undef FREN_WORD_CASE
    return false;
  });
}

// After a name's phones: the name is a singular proper noun; a liaison z
// it ends in goes when a joiner and a capital follow.
bool proper_name_steps(rvm::Rule& r, const FrenPnamesUses& u, const PtrVar& L, const PtrVar& R) {
  if (!r.mark(u.nounadj, L, R) || !r.mark(u.proper, L, R) || !r.mark(u.sg, L, R)) return false;
  const uint32_t last = r.next_token(r.context(R.get(), u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
  if (last == 0 || !r.token_is(last, u.z) || !r.token_is(last, u.liaison)) return true;
  const uint32_t joined = read_letters(r, u, R.get(), u.name_joiner, rvm::Dir::right);
  if (joined == 0) return true;
  const uint32_t capital = r.next_token(r.context(joined, u.inp), u.inp);
  if (capital == 0 || !r.token_is(capital, u.upper)) return true;
  const PtrVar before_z = r.ptr_local(rvm::tok_left(last));
  r.call(u.delete_phone_from_left, before_z, R);
  return true;
}

bool fren_pnames(rvm::Rule& r, const FrenPnamesUses& u, PtrVar left, PtrVar right) {
  return with_entry(r, u, left, right, [&](int32_t code, const PtrVar& L, const PtrVar& R) {
#define FREN_PNAME_CASE(X, act, liaison)                                                                  \
  if (code == u.a_##act)                                                                                  \
    return insert_entry(r, u, u.p_##act, Liaison::liaison == Liaison::z ? &u.liaison_z : nullptr, L, R) && \
           proper_name_steps(r, u, L, R);
    FRFR61_PNAMES(FREN_PNAME_CASE, X)
#undef FREN_PNAME_CASE
    return false;
  });
}

}  // namespace

RVM_SHARED_LOCALS(fren_words, 16);
RVM_SHARED_LOCALS(fren_pnames, 16);

}  // namespace frfr61::dictionaries
