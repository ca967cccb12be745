// The two token rules of the phonology: the euphonic t between hyphens
// (a-t-il, va-t-elle), read as a sound and not spelled as a letter, and the
// proclitics an apostrophe ends (l', d', qu', jusqu'), split off the word
// they are written onto.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/frfr61/phonology/phonology.h"

namespace frfr61::phonology {

using rvm::Dir;
using rvm::PtrVar;
using rvm::use::Text;

#define T_INTERCOLE_USES(X)                          \
  X(Stream, inp, "inp")                              \
  X(Value, letter, "inp.character_type=letter")      \
  X(Text, hyphen, "euphonic.hyphen")                 \
  X(Text, t, "euphonic.t")                           \
  X(Text, i, "euphonic.i")                           \
  X(Text, o, "euphonic.o")                           \
  X(Text, ell, "euphonic.ell")                       \
  X(Text, ell_upper, "euphonic.ell_upper")           \
  X(Texts, last, "euphonic.last_l euphonic.last_n euphonic.last_e euphonic.last_L euphonic.last_N euphonic.last_E")                    \
  X(Rule, end_of_word, "end_of_word")                \
  X(Rule, lowercase, "convert_to_lowercase")
RVM_USES(TIntercoleUses, T_INTERCOLE_USES);

// The token after a mark of inp, over marks only.
uint32_t char_after(const rvm::Rule& r, int32_t inp, uint32_t at) { return r.next_token(r.context(at, inp), inp); }

bool t_intercole(rvm::Rule& r, const TIntercoleUses& u, PtrVar start, PtrVar end) {
  // The text stage hands over the t itself, the hyphen before it standing
  // just left of its start; a token that starts on the hyphen is taken too.
  uint32_t t = char_after(r, u.inp, start.get());
  if (r.token_named(t, u.hyphen)) {
    t = char_after(r, u.inp, rvm::tok_right(t));
  } else {
    const uint32_t before = r.token_before(r.context(start.get(), u.inp, Dir::left), u.inp);
    if (!r.token_named(before, u.hyphen)) return false;
  }
  if (!r.token_named(t, u.t)) return false;
  const PtrVar a = r.ptr_local(rvm::tok_left(t)), b = r.ptr_local(rvm::tok_right(t));
  // Then -il, -on, -elle: one of the literals and a last letter.
  std::vector<uint32_t> after;
  for (uint32_t x = b.get(), n = 0; x != 0 && n < 6; ++n) {
    const uint32_t c = char_after(r, u.inp, x);
    if (c == 0) break;
    after.push_back(c);
    x = rvm::tok_right(c);
  }
  auto spelled = [&](const Text& lit) {
    if (static_cast<int>(after.size()) < lit.count) return false;
    for (int k = 0; k < lit.count; ++k)
      if (r.token_name(after[k], u.inp) != lit.data()[k]) return false;
    return true;
  };
  int matched = -1;
  for (const Text* lit : {&u.i, &u.o, &u.ell, &u.ell_upper})
    if (matched < 0 && spelled(*lit)) matched = lit->count;
  if (matched < 0 || static_cast<int>(after.size()) <= matched) return false;
  bool last = false;
  for (const Text& l : u.last)
    if (r.token_named(after[matched], l)) last = true;
  if (!last) return false;
  const PtrVar reached = r.ptr_local(rvm::tok_right(after[matched]));
  if (!r.call(u.end_of_word, reached)) return false;
  end.set(r, reached.get());
  r.mark(u.letter, a, b);
  r.call(u.lowercase, b, end);
  return true;
}
RVM_SHARED(t_intercole);

#define PROCLITIC_USES(X)                            \
  X(Stream, inp, "inp")                              \
  X(Value, letter, "inp.character_type=letter")      \
  X(Field, annot, "word.annot")                      \
  X(Field, name, "word.name")                        \
  X(Value, none, "word.annot=none")                  \
  X(Value, procl, "word.clitic=procl")               \
  X(Field, clitic, "word.clitic")                    \
  X(Token, current_vals, "cur_word_vals")            \
  X(Token, carry, "word_carry")                      \
  X(Token, carry_init, "word_carry_init")            \
  X(Short, token_type, "token_type")                 \
  X(Short, tt_word, "tt_word")                       \
  X(Texts, spellings, "proclitic.l proclitic.d proclitic.j proclitic.m proclitic.t proclitic.s proclitic.n proclitic.c proclitic.qu proclitic.jusqu proclitic.lorsqu proclitic.puisqu proclitic.quoiqu proclitic.L_ proclitic.D_ proclitic.J_ proclitic.M_ proclitic.T_ proclitic.S_ proclitic.N_ proclitic.C_ proclitic.Qu_ proclitic.QU_ proclitic.Jusqu_ proclitic.Lorsqu_ proclitic.Puisqu_ proclitic.Quoiqu_")         \
  X(Text, apostrophe, "proclitic.apostrophe")        \
  X(Rule, lowercase, "convert_to_lowercase")         \
  X(Rule, separate, "separate_tokens")
RVM_USES(ProcliticUses, PROCLITIC_USES);

bool fren_proclitic(rvm::Rule& r, const ProcliticUses& u, PtrVar start, PtrVar end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const Letters w(r, u.inp, start.get(), end.get(), a, b);
  // The longest spelling the token starts with (jusqu' before qu'), ended
  // by the apostrophe read as a letter.
  int length = 0;
  for (const Text& s : u.spellings)
    if (s.count > length && w.size() > s.count && w.begins(0, s) && w.ends(s.count, u.apostrophe) &&
        w.is(s.count - 1, u.letter))
      length = s.count;
  if (length == 0) return false;
  const PtrVar p = r.ptr_local(w.mark_at(length));
  r.call(u.lowercase, start, p);
  const bool split = r.test([&] { return r.call(u.separate, p); });
  // An annotation before the token is for the word after the proclitic:
  // its values wait for that word, and the proclitic, built next from the
  // current values, takes fresh ones under its own word number.
  if (split && lang_common::field_word(u.current_vals.cell(r), u.annot) != u.none.value) {
    r.copy_token(u.carry, u.current_vals);
    r.copy_token(u.current_vals, u.carry_init);
    lang_common::set_field(r, u.current_vals, u.name, rvm::kTypeShort, lang_common::field_word(u.carry.cell(r), u.name));
  }
  lang_common::set_field(r, u.current_vals, u.clitic, rvm::kTypeShort, u.procl.value);
  u.token_type.set(r, u.tt_word.get(r));
  end.set(r, p.get());
  return true;
}
RVM_SHARED(fren_proclitic);

}  // namespace frfr61::phonology
