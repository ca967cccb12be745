// Yes-or-no questions about one word or a pair of words, for the tagging,
// disambiguation, phrase-building and stress rules: a number, a copula, a
// comparative or superlative adjective, two verbs of one form; and the
// retagging of the word "one" as an adjective (whether two spans have the
// same characters is the common folder's, common/stress/word_tests.cpp).
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// The number words the test spells out in full.
constexpr char kSpelledNumbers[] = "word_tests.number.dozen word_tests.number.thousand word_tests.number.score";

// Each X line gives a kind, the member name the code reads through u, and the name or list that
// member stands for. The Texts entry takes several names separated by spaces, and the loop in
// isit_number runs over all of them, so a further spelled number needs only a new name in
// kSpelledNumbers.
#define ISIT_NUMBER_USES(X)        \
  X(Fence, word, "word")           \
  X(Stream, inp, "inp")            \
  X(Value, num, "word.subcat=num") \
  X(Set, numbers, "number_words")  \
  X(Texts, forms, kSpelledNumbers)
RVM_USES(IsitNumberUses, ISIT_NUMBER_USES);

// Three tests in turn, and the first that holds settles it: the word's own tag, the set looked up
// over the whole span, then the spelled forms.
bool isit_number(rvm::Rule& r, const IsitNumberUses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  if (r.token_is(r.next_token(word_start.get(r), u.word), u.num)) return true;
  if (r.in_set(u.numbers, u.inp, word_start, word_end)) return true;
  // The scan is set back to word_start for each form, since a failed comparison may have moved it.
  // The check against word_end refuses a form that is only the front of a longer word.
  for (const rvm::use::Text& form : u.forms)
    if (r.scan(word_start, u.inp, rvm::rightwards) && r.text(form) && r.at(word_end)) return true;
  return false;
}

#define COPULA_USES(X)                                  \
  X(Stream, word, "word")                               \
  X(Stream, inp, "inp")                                 \
  X(Value, adv, "word.category=adv")                    \
  X(Value, not_, "word.category=not")                   \
  X(Value, be, "word.subcat=be")                        \
  X(Value, ed, "word.subcat=ed")                        \
  X(Set, copulas, "copula_roots")                       \
  X(Set, copula_participles, "copula_participle_roots") \
  X(Rule, find_root, "find_root")
RVM_USES(CopulaUses, COPULA_USES);

bool is_copula_verb(rvm::Rule& r, const CopulaUses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  const rvm::PtrVar root_end = r.ptr_local(), at = r.ptr_local();
  // The root's end starts as a copy of the word's end, so word_end itself is not the pointer
  // handed over as the root's. If the call leaves the copy in place, both set lookups below take
  // the whole word.
  root_end.set(r, word_end.get());
  r.call(u.find_root, root_end, word_end);
  if (r.in_set(u.copulas, u.inp, word_start, root_end)) return true;
  // A participle after be, adverbs and negation between them.
  at.set(r, word_start.get());
  uint32_t before = 0;
  // Each turn steps one word left and writes the new position back into the same pointer. The loop
  // stops at the first word that is neither adverb nor negation, and that token stays in before.
  // In "was not really called", starting from "called", it passes "really" and "not" and stops on
  // "was".
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    before = r.cross(at, u.word, rvm::leftwards, rvm::Fencing::fenced, at);
    if (!r.token_is_any(before, u.adv, u.not_)) break;
  }
  // All three must hold: a form of be was reached, this word is itself tagged ed, and its root is
  // in the participle set. The same participle without be on its left gives false.
  return r.token_is(before, u.be) && r.token_is(r.next_token(word_start.get(r), u.word), u.ed) &&
         r.in_set(u.copula_participles, u.inp, word_start, root_end);
}

#define COMPARATIVE_USES(X)                                  \
  X(Fence, word, "word")                                     \
  X(Stream, inp, "inp")                                      \
  X(Field, stress_level, "word.stress_level")                \
  X(Value, noun, "word.category=noun")                       \
  X(Value, verb, "word.category=verb")                       \
  X(Value, adv, "word.category=adv")                         \
  X(Value, vow, "inp.letter_type=vow")                       \
  X(Short, unstressed, "unstressed")                         \
  X(Set, not_graded, "not_graded_adjectives")                \
  X(Text, whole1, "word_tests.comparative1")                 \
  X(Text, whole2, "word_tests.comparative2")                 \
  X(Text, whole3, "word_tests.comparative3")                 \
  X(Text, stem1, "word_tests.comparative_stem1")             \
  X(Text, stem2, "word_tests.comparative_stem2")             \
  X(Text, first, "word_tests.comparative_first")             \
  X(Text, second1, "word_tests.comparative_second1")         \
  X(Text, second2, "word_tests.comparative_second2")         \
  X(Text, rest, "word_tests.comparative_rest")               \
  X(Text, ending, "word_tests.comparative_ending")           \
  X(Text, ending_back, "word_tests.comparative_ending_back")
RVM_USES(ComparativeUses, COMPARATIVE_USES);

// Words that are missing, tagged noun, verb or adverb, or stressed no higher than unstressed are
// refused first, so even the listed whole forms below cannot accept them. A level equal to
// unstressed is already too low.
bool is_comparative_adj(rvm::Rule& r, const ComparativeUses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  const uint32_t w = r.next_token(word_start.get(r), u.word);
  if (w == 0 || r.token_is_any(w, u.noun, u.verb, u.adv) || r.field(w, u.stress_level) <= u.unstressed.get(r)) return false;
  // Matches the pieces one after another from the word's start and requires the last to stop
  // exactly at its end. Every call sets the scan afresh, so a failed try does not disturb the next
  // one.
  auto whole = [&](std::initializer_list<const rvm::use::Text*> parts) {
    if (!r.scan(word_start, u.inp, rvm::rightwards)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r.text(*t)) return false;
    return r.at(word_end);
  };
  // These forms return at once, so neither the vowel test nor the not_graded set applies to them.
  // The last two differ only in their second piece.
  if (whole({&u.whole1}) || whole({&u.whole2}) || whole({&u.whole3}) || whole({&u.stem1, &u.ending}) ||
      whole({&u.stem2, &u.ending}) || whole({&u.first, &u.second1, &u.rest, &u.ending}) ||
      whole({&u.first, &u.second2, &u.rest, &u.ending}))
    return true;
  // The ending, with a vowel before it inside the word.
  if (!(r.scan(word_end, u.inp, rvm::leftwards) && r.text(u.ending_back))) return false;
  // The scan goes on from where the ending stopped, so a vowel of the ending itself does not
  // count. With two consonants and then a vowel to the left of it, the third turn finds the vowel;
  // if the letters run out first, the answer is false.
  bool vowel = false;
  for (int n = 0; n < rvm::Rule::kScanSteps && !vowel; ++n) {
    const uint32_t letter = r.token_at_scan(u.inp);
    if (letter == 0) break;
    vowel = r.token_is(letter, u.vow);
    if (!r.over_token()) break;
  }
  return vowel && !r.in_set(u.not_graded, u.inp, word_start, word_end);
}

#define SUPERLATIVE_USES(X)                                  \
  X(Fence, word, "word")                                     \
  X(Stream, inp, "inp")                                      \
  X(Stream, morph, "morph")                                  \
  X(Value, pre, "morph.name=pre")                            \
  X(Value, vow, "inp.letter_type=vow")                       \
  X(Value, con, "inp.letter_type=con")                       \
  X(Set, not_graded, "not_graded_adjectives")                \
  X(Text, ending_back, "word_tests.superlative_ending_back") \
  X(Text, glide, "word_tests.superlative_glide")
RVM_USES(SuperlativeUses, SUPERLATIVE_USES);

bool is_superlative_adj(rvm::Rule& r, const SuperlativeUses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  // The root starts after the word's prefixes.
  const rvm::PtrVar root_start = r.ptr_local(), at = r.ptr_local();
  // A copy is moved over the prefixes, because word_start is still needed for the set lookup at
  // the end. Without a prefix the root starts at the word's start.
  root_start.set(r, word_start.get());
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n)
    if (!(r.token_is(r.next_token(root_start.get(), u.morph), u.pre) &&
          r.cross(root_start, u.morph, rvm::rightwards, rvm::unfenced, root_start) != 0))
      break;
  // Leftwards: the ending, consonants (the glide letter counts with the
  // consonant before it), then a vowel of the root.
  if (!(r.scan(word_end, u.inp, rvm::leftwards) && r.text(u.ending_back) && r.keep_scan(at))) return false;
  bool vowel = false;
  for (int n = 0; n < rvm::Rule::kScanSteps && !vowel; ++n) {
    // The scan here is unfenced, so this comparison is what stops it at the root's start. It has
    // to come before the next letter is read; otherwise a vowel in a prefix could be taken for one
    // of the root.
    if (r.same(at, root_start) || !r.scan(at, u.inp, rvm::leftwards, rvm::unfenced)) return false;
    const uint32_t letter = r.token_at_scan(u.inp);
    if (r.token_is(letter, u.vow)) {
      vowel = true;
    } else if (r.token_is(letter, u.con)) {
      // Saving the position past the consonant is what moves the loop on, since each turn starts
      // its scan again from that pointer.
      if (!(r.over_token() && r.keep_scan(at))) return false;
    } else {
      // This is a second name for the same pointer, not a copy. Only the glide is passed; the
      // consonant beyond it is looked at and left for the next turn. For vowel, consonant, glide,
      // ending, the turns read glide, consonant, vowel and succeed, while a glide directly after a
      // vowel fails.
      const rvm::PtrVar& glide_end = at;
      if (!(r.text(u.glide) && r.token_is(r.token_at_scan(u.inp), u.con) && r.keep_scan(glide_end))) return false;
    }
  }
  // The set is asked about the whole word, prefixes included. Category and stress play no part
  // here, unlike in is_comparative_adj.
  return vowel && !r.in_set(u.not_graded, u.inp, word_start, word_end);
}

#define SAME_TENSE_USES(X)               \
  X(Stream, word, "word")                \
  X(Fence, phrase, "inton_phr")          \
  X(Value, sg, "word.number=sg")         \
  X(Value, ambig, "word.number=ambig")   \
  X(Value, nonapp, "word.number=nonapp") \
  X(Value, ed, "word.subcat=ed")         \
  X(Value, ing, "word.subcat=ing")
RVM_USES(SameTenseUses, SAME_TENSE_USES);

// The number values ambig and nonapp count as one group, so one of each matches. A word tagged sg
// matches one tagged ambig only if both are also ed or both ing. The category is not tested here.
bool are_same_tense(rvm::Rule& r, const SameTenseUses& u, rvm::PtrVar a_start, rvm::PtrVar b_start) {
  const uint32_t a = r.next_token(a_start.get(r), u.word), b = r.next_token(b_start.get(r), u.word);
  if (a == 0 || b == 0) return false;
  return (r.token_is(a, u.sg) && r.token_is(b, u.sg)) ||
         (r.token_is_any(a, u.ambig, u.nonapp) && r.token_is_any(b, u.ambig, u.nonapp)) || (r.token_is(a, u.ed) && r.token_is(b, u.ed)) ||
         (r.token_is(a, u.ing) && r.token_is(b, u.ing));
}

#define CONVERT_ONE_USES(X)          \
  X(Fence, word, "word")             \
  X(Value, one, "word.subcat=one")   \
  X(Value, adj, "word.category=adj") \
  X(Short, unstressed, "unstressed") \
  X(Rule, mark, "mark_word_stress")
RVM_USES(ConvertOneUses, CONVERT_ONE_USES);

// A word not tagged one is left untouched and gives false. Otherwise the adjective tag is put on
// the whole span and the stress rule is called with the unstressed level; true reports that this
// path was taken, whatever the call returned.
bool convert_1_to_one(rvm::Rule& r, const ConvertOneUses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  if (!r.token_is(r.next_token(word_start.get(r), u.word), u.one)) return false;
  r.mark(u.adj, word_start, word_end);
  r.call(u.mark, word_start, u.unstressed);
  return true;
}

}  // namespace

// The functions above are in an unnamed namespace and can be named only within this source file,
// so these lines must stay here, after the definitions, and follow any renaming.
RVM_SHARED(isit_number);
RVM_SHARED(is_copula_verb);
RVM_SHARED(is_comparative_adj);
RVM_SHARED(is_superlative_adj);
RVM_SHARED(are_same_tense);
RVM_SHARED(convert_1_to_one);

}  // namespace enus61
