// The root dictionaries: plain roots (dictionary 6), and the homograph
// roots (8), whose reading hangs on the dialect, the word before or after
// them, a capital or the word's category. A root is looked up whole and
// again after its plural s or its -ment is stripped, so a root's entry
// serves its plural too. vingt counts: after quatre it is said without a
// t (quatre-vingts), before a unit (vingt-deux, vingt-deuxième) with one,
// and elsewhere its t is left for liaison (vingt ans).
#include "Engine/Languages/frfr61/dictionaries/dictionaries.h"
#include "Engine/Languages/frfr61/dictionaries/roots.inc"

namespace frfr61::dictionaries {
namespace {

using rvm::PtrVar;

#define FREN_ROOT_ACTION_USE(X, act) X(Action, a_##act, "fren_roots:" #act) X(Text, p_##act, "roots." #act)
#define FREN_ROOTS_USES(X)           \
  X(Stream, phone, "phone")          \
  X(Dictionary, dict, "fren_roots")  \
  FRFR61_ROOTS(FREN_ROOT_ACTION_USE, X)
RVM_USES(FrenRootsUses, FREN_ROOTS_USES);

// Every root has one phone string; no stream is fenced.
bool fren_roots(rvm::Rule& r, const FrenRootsUses& u, PtrVar left, PtrVar right) {
  return with_entry(r, u, left, right, [&](int32_t code, const PtrVar& L, const PtrVar& R) {
#define FREN_ROOT_CASE(X, act) \
  if (code == u.a_##act) return r.insert(u.p_##act, L, R);
    FRFR61_ROOTS(FREN_ROOT_CASE, X)
#undef FREN_ROOT_CASE
    return false;
  });
}

// The dialect whose readings the roots said in one dialect only take
// (moelle, œuf, aquarium): France's in the French program, Canada's in the
// Canadian one; in another they write nothing.
#define FREN_HOMOG_ROOTS_USES_OF(X, DIALECT)                     \
  X(Stream, inp, "inp")                                          \
  X(Stream, word, "word")                                        \
  X(Stream, phone, "phone")                                      \
  X(Fence, phrase, "inton_phr")                                  \
  X(Dictionary, dict, "fren_homog_roots")                        \
  X(Value, liaison, "phone.special=liaison")                     \
  X(Value, upper, "inp.letcase=upper")                           \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Ptr, match_start, "dict_match_start")                        \
  X(Ptr, match_end, "dict_match_end")                            \
  X(Ptr, match_word_end, "dict_match_word_end")                  \
  X(Short, dialect, "fren_dialect")                              \
  X(Short, own_dialect, DIALECT)                                 \
  X(Rule, is_single_digit, "is_single_digit")                    \
  X(Action, a_moelle, "fren_homog_roots:moelle")                 \
  X(Action, a_chef, "fren_homog_roots:chef")                     \
  X(Action, a_gentil, "fren_homog_roots:gentil")                 \
  X(Action, a_porc, "fren_homog_roots:porc")                     \
  X(Action, a_oeuf, "fren_homog_roots:oeuf")                     \
  X(Action, a_mans, "fren_homog_roots:mans")                 \
  X(Action, a_president, "fren_homog_roots:president")           \
  X(Action, a_lot, "fren_homog_roots:lot")                       \
  X(Action, a_aquarium, "fren_homog_roots:aquarium")             \
  X(Action, a_vingt, "fren_homog_roots:vingt")                   \
  X(Text, moelle, "homog_roots.moelle")                          \
  X(Text, chef_before, "homog_roots.chef.before_doeuvre")        \
  X(Text, chef, "homog_roots.chef")                              \
  X(Text, chef_next, "homog_roots.chef.doeuvre")                 \
  X(Text, gentil_before, "homog_roots.gentil.before_homme")      \
  X(Text, gentil, "homog_roots.gentil")                          \
  X(Text, gentil_next, "homog_roots.gentil.homme")               \
  X(Text, porc_before, "homog_roots.porc.before_epic")           \
  X(Text, porc, "homog_roots.porc")                              \
  X(Text, porc_after, "homog_roots.porc.epic")                   \
  X(Text, oeuf, "homog_roots.oeuf")                              \
  X(Text, mans_said, "homog_roots.mans.said")                \
  X(Text, mans, "homog_roots.mans")                          \
  X(Text, mans_prev_du, "homog_roots.mans.after_du")       \
  X(Text, mans_prev_le, "homog_roots.mans.after_le")      \
  X(Text, president_noun, "homog_roots.president.noun")          \
  X(Text, president_verb, "homog_roots.president.verb")          \
  X(Text, lot_capital, "homog_roots.lot.capital")                \
  X(Text, lot, "homog_roots.lot")                                \
  X(Text, aquarium, "homog_roots.aquarium")                      \
  X(Text, vingt, "homog_roots.vingt")                            \
  X(Text, vingt_after_unit, "homog_roots.vingt.before_unit")     \
  X(Text, vingt_prev, "homog_roots.vingt.quatre")                \
  X(Streams, vingt_boundary, "homog_roots.vingt.boundary")       \
  X(Text, liaison_t, "dict.liaison_t")
#define FREN_HOMOG_ROOTS_USES(X) FREN_HOMOG_ROOTS_USES_OF(X, "stanfren_dialect")
RVM_USES(FrenHomogRootsUses, FREN_HOMOG_ROOTS_USES);
#define CANADA_HOMOG_ROOTS_USES(X) FREN_HOMOG_ROOTS_USES_OF(X, "dialect_canada")
RVM_USES(CanadaHomogRootsUses, CANADA_HOMOG_ROOTS_USES);

// The word after the root (within the phrase) begins with the literal;
// its first letters only are read.
template <class U>
bool next_word_begins(rvm::Rule& r, const U& u, const rvm::use::Text& t) {
  const uint32_t next = r.token_after(u.match_word_end.get(r), u.word, 0, u.phrase);
  return next != 0 && read_letters(r, u, rvm::tok_left(next), t, rvm::Dir::right) != 0;
}

// The word before the root (within the phrase) ends with the literal.
template <class U>
bool prev_word_ends(rvm::Rule& r, const U& u, const rvm::use::Text& t) {
  const uint32_t at = r.context(u.match_start.get(r), u.word, rvm::Dir::left);
  const uint32_t prev = r.token_before(at, u.word, u.phrase);
  return prev != 0 && read_letters(r, u, rvm::tok_right(prev), t, rvm::Dir::left) != 0;
}

template <class U>
bool root_capitalised(rvm::Rule& r, const U& u) {
  const uint32_t first = r.next_token(r.context(u.match_start.get(r), u.inp), u.inp);
  return first != 0 && r.token_is(first, u.upper);
}

// vingt: two phones; quatre before it keeps them so; a unit after it
// adds the t said in vingt-deux; anything else a liaison t.
template <class U>
bool vingt(rvm::Rule& r, const U& u) {
  if (!r.insert(u.vingt, u.match_start, u.match_end)) return false;
  const PtrVar reached = r.ptr_local();
  reached.set(r, read_letters(r, u, r.last_mark(r.context(u.match_start.get(r), u.word, rvm::Dir::left), u.word,
                                                rvm::Dir::left),
                              u.vingt_prev, rvm::Dir::left));
  // The letters must end where a word of the listed stream begins, marks
  // aside: at the start of a text the word's boundary lies past the
  // chart's opening marks, where a test at the position alone misses it
  // (Quatre-vingt-deux opening a sentence took vingt's t).
  bool after_quatre = reached.get() != 0;
  for (int k = 0; after_quatre && k < u.vingt_boundary.count; ++k) {
    const int32_t s = u.vingt_boundary.data()[k];
    after_quatre = r.on_stream(reached.get(), s) || r.boundary_over_marks(reached.get(), u.inp, s, rvm::Dir::right) ||
                   r.boundary_over_marks(reached.get(), u.inp, s, rvm::Dir::left);
  }
  if (after_quatre) return true;
  const PtrVar first = r.ptr_local(), second = r.ptr_local();
  const bool unit = r.test([&] {
    return r.scan(u.match_end, u.word, rvm::rightwards) && r.over_mark() && r.keep_scan(first) && r.over_token() &&
           r.keep_scan(second);
  }) && r.call(u.is_single_digit, first, second);
  if (unit) return append(r, u, u.vingt_after_unit, u.match_end);
  return append_liaison(r, u, u.liaison_t, u.match_end);
}

template <class U>
bool homog_root(rvm::Rule& r, const U& u, int32_t code) {
  const bool in_dialect = u.dialect.get(r) == u.own_dialect.get(r);
  auto put = [&](const rvm::use::Text& t) { return r.insert(t, u.match_start, u.match_end); };
  if (code == u.a_moelle) return !in_dialect || put(u.moelle);
  if (code == u.a_chef) return put(next_word_begins(r, u, u.chef_next) ? u.chef_before : u.chef);
  if (code == u.a_gentil) return put(next_word_begins(r, u, u.gentil_next) ? u.gentil_before : u.gentil);
  if (code == u.a_porc)
    return put(read_letters(r, u, u.match_word_end.get(r), u.porc_after, rvm::Dir::right) != 0 ? u.porc_before
                                                                                                 : u.porc);
  if (code == u.a_oeuf) return !in_dialect || put(u.oeuf);
  if (code == u.a_mans) {
    const bool said = root_capitalised(r, u) || prev_word_ends(r, u, u.mans_prev_du) ||
                      prev_word_ends(r, u, u.mans_prev_le);
    return put(said ? u.mans_said : u.mans);
  }
  if (code == u.a_president) {
    const uint32_t own = r.next_token(r.context(u.match_start.get(r), u.word), u.word);
    return put(own != 0 && r.token_is(own, u.nounadj) ? u.president_noun : u.president_verb);
  }
  if (code == u.a_lot) return put(root_capitalised(r, u) ? u.lot_capital : u.lot);
  if (code == u.a_aquarium) return !in_dialect || put(u.aquarium);
  if (code == u.a_vingt) return vingt(r, u);
  return false;
}

template <class U>
bool fren_homog_roots(rvm::Rule& r, const U& u, PtrVar left, PtrVar right) {
  if (left.get() == 0 || right.get() == 0) return false;
  const PtrVar L = r.ptr_local(left.get()), R = r.ptr_local(right.get());
  // The match's marks are undone with the test when the entry cannot be
  // written.
  return r.test([&] {
    const int32_t code = r.lookup(u.dict, L, R);
    if (code < 0) return false;
    u.match_start.set(r, L.get());
    u.match_end.set(r, R.get());
    u.match_word_end.set(r, r.context(R.get(), u.word, rvm::Dir::right));
    return homog_root(r, u, code);
  });
}

#define IS_SINGLE_DIGIT_USES(X)                      \
  X(Stream, inp, "inp")                              \
  X(Set, digits, "single_digits")                    \
  X(Text, ending, "single_digit.ieme")               \
  X(Text, plural, "single_digit.s")
RVM_USES(IsSingleDigitUses, IS_SINGLE_DIGIT_USES);

// The span (or the letters before its ordinal ending, when letters stand
// before it) is a unit's name.
bool is_single_digit(rvm::Rule& r, const IsSingleDigitUses& u, PtrVar start, PtrVar end) {
  if (start.get() == 0 || end.get() == 0) return false;
  const PtrVar S = r.ptr_local(start.get()), E = r.ptr_local(end.get());
  // The ending alone, or the ending and the plural letter, with a letter
  // before it.
  auto stem_end = [&](bool plural) -> uint32_t {
    uint32_t at = E.get();
    if (plural) at = read_letters(r, u, at, u.plural, rvm::Dir::left);
    if (at != 0) at = read_letters(r, u, at, u.ending, rvm::Dir::left);
    if (at == 0 || at == S.get() || r.only_marks_between(S.get(), at, u.inp)) return 0;
    return at;
  };
  uint32_t cut = stem_end(false);
  if (cut == 0) cut = stem_end(true);
  if (cut != 0) E.set(r, cut);
  return r.in_set(u.digits, u.inp, S, E);
}

}  // namespace

RVM_SHARED_LOCALS(fren_roots, 8);
extern const rvm::SharedRule fren_homog_roots_rule =
    rvm::shared_rule<fren_homog_roots<FrenHomogRootsUses>, 16>("fren_homog_roots");
RVM_SHARED_LOCALS(is_single_digit, 8);

namespace canada_form {
extern const rvm::SharedRule fren_homog_roots_rule =
    rvm::shared_rule<fren_homog_roots<CanadaHomogRootsUses>, 16>("fren_homog_roots");
}  // namespace canada_form

}  // namespace frfr61::dictionaries
