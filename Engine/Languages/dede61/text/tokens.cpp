// The German token dictionary (action dictionary 13): whole tokens
// written with signs that have a fixed spoken form ("i.A.", "24/7", "C++")
// are replaced by the words they are read as; the walk then reads those
// like any other letters. A capitalised token at a sentence's start keeps
// its capital where its reading begins with the designated letter
// ("U.a." reads "Unter anderem"). And the input reader the number rules
// look ahead with.
#include <cstdint>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Languages/dede61/text/text.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"

namespace dede61::text {
namespace {

#define TOK_DICT_USES(X)                          \
  X(Short, language, "current_language")          \
  X(Short, german, "german_language")             \
  X(Rule, german_tok_dict, "ger_tok_dict")
RVM_USES(TokDictUses, TOK_DICT_USES);

bool tok_dict(rvm::Rule& r, const TokDictUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  r.clear_fence();
  if (u.language.get(r) != u.german.get(r)) return true;
  return r.call(u.german_tok_dict, left, right);
}

// The dictionary's actions: each inserts its one reading (tokens.<name>).
#define GER_TOKENS(R, X)                                                                                  \
  R(X, c_plus_plus) R(X, c_sharp) R(X, rund_um_die_uhr) R(X, im_auftrag) R(X, in_vertretung)              \
      R(X, unter_umstaenden) R(X, zu_haenden) R(X, oder_aehnliches) R(X, und_aehnliches) R(X, siehe_oben) \
      R(X, siehe_unten) R(X, unter_anderem) R(X, eingetragener_verein) R(X, und_oder) R(X, ohne_befund)   \
      R(X, ohne_gewaehr) R(X, care_of) R(X, okay) R(X, plus_minus) R(X, weiblich_maennlich_divers)  \
      R(X, zum_beispiel) R(X, das_heisst) GER_UNIT_TOKENS(R, X) R(X, euro) R(X, us_dollar) R(X, franken) R(X, email)
// The units written in small letters, nouns after a number like any other:
// the stand-alone one before them is "ein" (ein Kilogramm), as before a
// capitalised word, where the digit's reader had only small letters to go
// by.
#define GER_UNIT_TOKENS(R, X)                                                                     \
  R(X, kilogramm) R(X, kilometer) R(X, zentimeter) R(X, millimeter) R(X, milliliter) R(X, quadratmeter) \
      R(X, kilometer_pro_stunde)
#define GER_TOKEN_ROW(X, n) X(Action, a_##n, "ger_token_dictionary:" #n) X(Text, t_##n, "tokens." #n)

#define GER_TOK_DICT_USES(X)                         \
  X(Stream, inp, "inp")                              \
  X(Dictionary, table, "ger_token_dictionary")       \
  X(Value, upper, "inp.letcase=upper")               \
  X(Text, capital_initial, "tokens.capital_initial") \
  X(Ptr, action_start, "action_start_ptr")           \
  X(Ptr, action_end, "action_end_ptr")               \
  X(Rule, trailing_period, "process_trailing_period") \
  X(Stream, word, "word")                            \
  X(Stream, char_count, "char_count")                \
  X(Text, one_stem, "one.stem")                      \
  X(Text, one_last, "numbers.fix_eins.last")         \
  X(Text, blank, "numbers.fix_eins.after")           \
  GER_TOKENS(GER_TOKEN_ROW, X)
RVM_USES(GerTokDictUses, GER_TOK_DICT_USES);

// The stand-alone "eins" a number was read as, the whole input token
// before the position, loses its s. The last digit of a longer number
// keeps it (eins Komma eins Kilogramm).
constexpr int kMaxBlanks = 100;

void one_before_unit(rvm::Rule& r, const GerTokDictUses& u, uint32_t at) {
  const uint32_t on_word = r.context(at, u.word, rvm::leftwards);
  const uint32_t word = on_word == 0 ? 0 : r.token_before(on_word, u.word);
  const uint32_t token = word == 0 ? 0 : r.context(rvm::tok_left(word), u.char_count, rvm::leftwards);
  if (token == 0) return;
  const rvm::PtrVar p = r.ptr_local(token), s = r.ptr_local();
  for (int n = 0; n < kMaxBlanks && r.consume(u.blank, p); ++n) {
  }
  if (!r.consume(u.one_stem, p)) return;
  s.set(r, p.get());
  if (r.consume(u.one_last, p) && r.only_marks_between(p.get(), rvm::tok_right(word), u.inp.number))
    r.erase(u.inp.number, s, p);
}

bool ger_tok_dict(rvm::Rule& r, const GerTokDictUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  r.clear_fence();
  const int32_t action = r.lookup(u.table, left, right);
  if (action < 0) return false;
  u.action_start.set(r, left.get());
  u.action_end.set(r, right.get());
  const uint32_t first = r.on_stream(left.get(), u.inp.number) ? r.next_token(left.get(), u.inp.number) : 0;
  const bool capitalised = first != 0 && r.token_is(first, u.upper);
  const rvm::use::Text* reading = nullptr;
#define GER_TOKEN_CASE(X, n) \
  if (action == u.a_##n) reading = &u.t_##n;
  GER_TOKENS(GER_TOKEN_CASE, X)
#undef GER_TOKEN_CASE
  if (reading == nullptr) return false;
  const rvm::PtrVar from = r.ptr_local(u.action_start.get(r)), to = r.ptr_local(u.action_end.get(r));
  // A full stop after the token that does not end the sentence is the
  // abbreviation's own, as the abbreviation reader takes it: the reading
  // replaces it too, or the punctuation would end the sentence there
  // ("Da waren u.a. 20 Leute.", "Er lief 5 km. weiter").
  const rvm::PtrVar none = r.ptr_local();
  r.call(u.trailing_period, none, to, none);
  if (!r.insert(*reading, from, to)) return false;
#define GER_UNIT_CASE(X, n) \
  if (action == u.a_##n) one_before_unit(r, u, u.action_start.get(r));
  GER_UNIT_TOKENS(GER_UNIT_CASE, X)
#undef GER_UNIT_CASE
  if (capitalised) {
    const uint32_t start = u.action_start.get(r);
    const uint32_t c = r.on_stream(start, u.inp.number) ? r.next_token(start, u.inp.number) : 0;
    if (c != 0 && r.token_named(c, u.capital_initial)) {
      const rvm::PtrVar c_left = r.ptr_local(rvm::tok_left(c)), c_right = r.ptr_local(rvm::tok_right(c));
      r.mark(u.upper, c_left, c_right);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(tok_dict);
RVM_SHARED(ger_tok_dict);

int32_t input_next(void* instance, uint32_t& position) {
  if (instance == nullptr || position == 0 || !rvm::in_stream(instance, position, kInp)) return -1;
  // Marks of every stream may stand between two characters (a word's end,
  // a phrase's): all of them are crossed.
  for (uint32_t x = position, steps = 0; steps < 200000; ++steps) {
    const uint32_t n = rvm::right(instance, x, kInp);
    if (n == 0) return -1;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    position = rvm::tok_right(n);
    const rvm_stream_decl& d = kStreamTable[kInp];
    const int32_t code = rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type);
    return code == 0 ? 0 : rvm::input_character(instance, code);
  }
  return -1;
}

}  // namespace dede61::text
