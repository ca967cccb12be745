// The Finnish token dictionary: a whole token written as a short form or
// a unit (n:o, km/h, m/s, m²) is replaced by the words it is read as,
// which the walk then reads again like any other input. A unit of two
// words takes the case of the number before it on its first word
// ("50 km/h": kilometriä tunnissa; "8 m/s": metriä sekunnissa); an area
// or a volume is one such word ("54 m²": neliömetriä).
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
  X(Action, per_second, "token_dictionary:per_second") \
  X(Action, square_metre, "token_dictionary:square_metre") \
  X(Action, cubic_metre, "token_dictionary:cubic_metre") \
  X(Action, square_kilometre, "token_dictionary:square_kilometre") \
  X(Text, square_head, "fin_tokens.square_head")     \
  X(Text, cubic_head, "fin_tokens.cubic_head")       \
  X(Text, square_km_head, "fin_tokens.square_km_head") \
  X(Text, unit_head, "fin_tokens.unit_first_head")   \
  X(Text, unit_first, "fin_tokens.unit_first")       \
  X(Text, unit_second, "fin_tokens.unit_second")     \
  X(Text, second_of_speed, "fin_tokens.per_second")  \
  X(Text, word_a_text, "fin_tokens.word_a")          \
  X(Ptr, match_left, "dict_match_left")              \
  X(Ptr, match_right, "dict_match_right")            \
  X(Short, harmony_1, "harmony_class_1")             \
  X(Short, nominative, "nominative_case")            \
  X(Short, singular, "singular_number")              \
  X(Rule, measure, "add_case_to_measure_abbr")       \
  X(Rule, written_ending, "has_case_ending")         \
  X(Rule, delete_left, "delete_inp_from_left")      \
  X(Rule, add_case, "add_case")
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
  // Metres a second, as wind is given, have no head before metri; an
  // area or a volume has its own head and no second word.
  const bool per_second = action == u.per_second;
  const rvm::use::Text* head = action == u.unit_pair          ? &u.unit_head
                               : action == u.square_metre     ? &u.square_head
                               : action == u.cubic_metre      ? &u.cubic_head
                               : action == u.square_kilometre ? &u.square_km_head
                                                              : nullptr;
  if (head == nullptr && !per_second) return false;
  const rvm::use::Text* second = per_second              ? &u.second_of_speed
                                 : action == u.unit_pair ? &u.unit_second
                                                         : nullptr;
  // The unit's first word in the token's place, with the case ending the
  // number before it asks for, then the second word after it (the ending
  // is put on first, while the token's end still stands after the first
  // word).
  // The first word comes in two parts: the vowels of its last part
  // (metri) give an ending its harmony (kilometrissä).
  if (!r.insert(per_second ? u.unit_first : *head, start, end)) return false;
  const PtrVar last_part = r.ptr_local(start.get());
  if (!per_second) {
    r.new_mark_before(u.inp, end, last_part);
    r.insert_before(u.unit_first, end);
  }
  // A case ending written after the unit ("50 km/h:n nopeus") is the
  // first word's: kilometrin tunnissa, not tunnissan.
  const PtrVar ending_end = r.ptr_local(), q = r.ptr_local();
  const rvm::ShortVar ending_case = r.short_local(u.nominative.get(r)), join = r.short_local(0);
  if (r.call(u.written_ending, end, ending_end, join, ending_case) && ending_case.get() != u.nominative.get(r)) {
    // The deletion takes the token's end with it: the reading ends where
    // the ending did, and is read again up to there.
    r.call(u.delete_left, end, ending_end);
    r.call(u.add_case, last_part, ending_end, q, ending_case, r.short_local(u.singular.get(r)));
    if (second != nullptr) r.insert_before(*second, ending_end);
    end.set(r, ending_end.get());
    return true;
  }
  harmony.set(r, u.harmony_1.get(r));
  split.set(r, end.get());
  r.call(u.measure, split, harmony);
  if (second != nullptr) r.insert_before(*second, end);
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
