// The Finnish token dictionary: a whole token written as a short form or
// a unit (n:o, km/h) is replaced by the words it is read as,
// which the walk then reads again like any other input. A unit of two
// words takes the case of the number before it on its first word
// ("50 km/h": kilometriä tunnissa).
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/text/text.h"

namespace fifi::text {
namespace {

using rvm::PtrVar;

// Every action the dictionary's entries name. A reading that would send
// the token round the dictionary again is no action of it: such an entry
// names an action no rule reads, and binding refuses the data.
#define FIN_TOK_DICT_USES(X)                         \
  X(Stream, inp, "inp")                              \
  X(Dictionary, table, "token_dictionary")           \
  X(Action, unit_pair, "token_dictionary:unit_pair") \
  X(Action, word_a, "token_dictionary:word_a")       \
  X(Text, unit_first, "fin_tokens.unit_first")       \
  X(Text, unit_second, "fin_tokens.unit_second")     \
  X(Text, word_a_text, "fin_tokens.word_a")          \
  X(Ptr, match_left, "dict_match_left")              \
  X(Ptr, match_right, "dict_match_right")            \
  X(Short, harmony_1, "harmony_class_1")             \
  X(Rule, measure, "add_case_to_measure_abbr")
RVM_USES(FinTokDictUses, FIN_TOK_DICT_USES);

// fin_tok_dict(start, end): the token between the two points replaced by
// its reading; false for a token the dictionary lacks, or when the
// reading cannot be put in its place.
bool fin_tok_dict(rvm::Rule& r, const FinTokDictUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.table, start, end);
  if (action < 0) return false;
  const PtrVar split = r.ptr_local();
  const rvm::ShortVar harmony = r.short_local(0);
  u.match_left.set(r, start.get());
  u.match_right.set(r, end.get());
  if (action == u.word_a) return r.insert(u.word_a_text, start, end);
  if (action != u.unit_pair) return false;
  // The unit's first word in the token's place, with the case ending the
  // number before it asks for, then the second word after it (the ending
  // is put on first, while the token's end still stands after the first
  // word).
  if (!r.insert(u.unit_first, start, end)) return false;
  harmony.set(r, u.harmony_1.get(r));
  split.set(r, end.get());
  r.call(u.measure, split, harmony);
  r.insert_before(u.unit_second, end);
  return true;
}

// In another language the hook lets the lookup go on as if it had found
// the token.
#define FIN_TOK_DICT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "fin_tok_dict")
RVM_USES(FinTokDictHookUses, FIN_TOK_DICT_HOOK_USES);

}  // namespace

RVM_SHARED(fin_tok_dict);
RVM_SHARED_AS(tok_dict, (lang_common::frame::language_making_hook<FinTokDictHookUses>));

}  // namespace fifi::text
