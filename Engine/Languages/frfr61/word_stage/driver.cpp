// The word's pipeline (dictionaries and endings, then the letter walk and
// the vowel adjustments for a word no dictionary holds) and the spans of
// the text module's three passes, which reach a word or two beyond the
// newest word and take a clitic in with the word it leans on.
#include "Engine/Languages/frfr61/word_stage/word_stage.h"

#include <type_traits>

namespace frfr61::word_stage {
namespace {

using rvm::PtrVar;

#define SYMBOLIC_RULES_USES(X)          \
  X(Short, language, "cur_language")    \
  X(Short, french, "lang_french")       \
  X(Rule, french_rules, "fren_symbolic_rules")
RVM_USES(SymbolicRulesUses, SYMBOLIC_RULES_USES);

// The Canadian program binds the same body: both are French.
bool symbolic_rules(rvm::Rule& r, const SymbolicRulesUses& u) {
  if (u.language.get(r) == u.french.get(r)) r.call(u.french_rules);
  return true;
}

#define FREN_SYMBOLIC_RULES_USES(X)             \
  X(Short, spr, "cur_word_is_spr")              \
  X(Short, in_dict, "word_in_dict")             \
  X(Rule, init, "init_fren_word_vars")          \
  X(Rule, morphs, "break_into_morphs")          \
  X(Rule, letters, "generate_diaphones")        \
  X(Rule, adjust, "adjust_phones")
RVM_USES(FrenSymbolicRulesUses, FREN_SYMBOLIC_RULES_USES);

// A word in phonetic notation keeps the phones it was given, and a word a
// dictionary pronounced keeps the dictionary's: only the rest go through
// the letter rules and the vowel adjustments.
bool fren_symbolic_rules(rvm::Rule& r, const FrenSymbolicRulesUses& u) {
  r.call(u.init);
  r.call(u.morphs);
  if (u.spr.get(r) != 1 && u.in_dict.get(r) != 1) {
    r.call(u.letters);
    r.call(u.adjust);
  }
  return true;
}

#define INIT_FREN_WORD_VARS_USES(X)      \
  X(Ptr, word_start, "cur_word_start")   \
  X(Ptr, word_end, "cur_word_end")       \
  X(Ptr, root_start, "root_start_ptr")   \
  X(Ptr, root_end, "root_end_ptr")       \
  X(Short, in_dict, "word_in_dict")      \
  X(Short, user_hit, "user_dict_hit")
RVM_USES(InitFrenWordVarsUses, INIT_FREN_WORD_VARS_USES);
// The Canadian program's form clears the a rule's word-list flag besides,
// where its dialect is in force.
#define INIT_CANADA_WORD_VARS_USES(X)  \
  INIT_FREN_WORD_VARS_USES(X)          \
  X(Short, dialect, "dialect")         \
  X(Short, canada, "dialect_canada")   \
  X(Short, a_word_list_done, "a_word_list_done")
RVM_USES(InitCanadaWordVarsUses, INIT_CANADA_WORD_VARS_USES);

// The root is the whole word until an ending is stripped off it.
template <class U>
bool init_fren_word_vars(rvm::Rule& r, const U& u) {
  u.root_start.set(r, u.word_start.get(r));
  u.root_end.set(r, u.word_end.get(r));
  u.in_dict.set(r, int16_t{0});
  u.user_hit.set(r, int16_t{0});
  if constexpr (std::is_same_v<U, InitCanadaWordVarsUses>) {
    if (u.dialect.get(r) == u.canada.get(r)) u.a_word_list_done.set(r, int16_t{0});
  }
  return true;
}

#define INIT_TM_VARS_USES(X) X(Rule, french, "init_fren_tm_vars")
RVM_USES(InitTmVarsUses, INIT_TM_VARS_USES);

bool init_tm_vars(rvm::Rule& r, const InitTmVarsUses& u) {
  r.call(u.french);
  return true;
}

// The position one word token right of a word-stream mark, or the mark
// itself when no word token follows.
uint32_t word_after(const rvm::Rule& r, int32_t word, uint32_t mark) {
  if (mark == 0) return mark;
  const uint32_t t = r.token_after(mark, word);
  return t == 0 ? mark : rvm::tok_right(t);
}

#define CLITICS_USES(X)                  \
  X(Stream, word, "word")                \
  X(Value, procl, "word.clitic=procl")   \
  X(Value, encl, "word.clitic=encl")
RVM_USES(CliticsUses, CLITICS_USES);

// An enclitic and a proclitic just before pos (donne-le-moi, the order a
// pronoun pair takes after a verb) lean on the word after pos: the span
// takes it in. The driver's scans run unfenced: its spans cross phrases.
bool get_word_after_2_clitics(rvm::Rule& r, const CliticsUses& u, PtrVar pos) {
  const uint32_t p = pos.get();
  if (p == 0 || !r.on_stream(p, u.word)) return true;
  const uint32_t last = r.token_before(p, u.word);
  const uint32_t before = last == 0 ? 0 : r.token_before(rvm::tok_left(last), u.word);
  const uint32_t next = r.token_after(p, u.word);
  if (r.token_is(last, u.procl) && r.token_is(before, u.encl) && next != 0) pos.set(r, rvm::tok_right(next));
  return true;
}

#define INIT_FREN_TM_VARS_USES(X)                     \
  X(Stream, word, "word")                             \
  X(Value, not_clitic, "word.clitic=not")             \
  X(Ptr, newest_end, "newest_word_end")               \
  X(Ptr, phrase_end, "phrase_level_end")              \
  X(Ptr, phnol_end, "phnol_end")                      \
  X(Ptr, word_end, "word_level_end")                  \
  X(Rule, two_clitics, "get_word_after_2_clitics")
RVM_USES(InitFrenTmVarsUses, INIT_FREN_TM_VARS_USES);

// The phrase level reaches one word past the newest word, the phonology
// one word further and the word level one more, so that each pass sees
// the context it reads; a clitic at an end is taken in with its host.
bool init_fren_tm_vars(rvm::Rule& r, const InitFrenTmVarsUses& u) {
  uint32_t end = word_after(r, u.word, u.newest_end.get(r));
  if (end != 0 && r.on_stream(end, u.word)) {
    const uint32_t last = r.token_before(end, u.word);
    if (last != 0 && !r.token_is(last, u.not_clitic) && r.token_after(end, u.word) != 0)
      end = word_after(r, u.word, end);
  }
  u.phrase_end.set(r, end);
  r.call(u.two_clitics, u.phrase_end);
  u.phnol_end.set(r, word_after(r, u.word, u.phrase_end.get(r)));
  u.word_end.set(r, word_after(r, u.word, u.phnol_end.get(r)));
  r.call(u.two_clitics, u.word_end);
  return true;
}

#define INSERT_CLITIC_VOWEL_USES(X)            \
  X(Stream, word, "word")                      \
  X(Stream, phone, "phone")                    \
  X(Value, procl, "word.clitic=procl")         \
  X(Value, vowel, "phone.class=vow")           \
  X(Ptr, word_end, "cur_word_end")             \
  X(Text, vowel_pair, "clitic_vowel.phones")
RVM_USES(InsertCliticVowelUses, INSERT_CLITIC_VOWEL_USES);

// A proclitic before a consonant (or before nothing) gets its vowel back
// at its end. Nothing calls it; it stays callable by name.
bool insert_clitic_vowel(rvm::Rule& r, const InsertCliticVowelUses& u) {
  const uint32_t end = u.word_end.get(r);
  if (end == 0 || !r.token_is(r.token_before(r.context(end, u.word, rvm::Dir::left), u.word), u.procl))
    return false;
  if (r.token_is(r.token_after(end, u.phone), u.vowel)) return true;
  if (!r.on_stream(end, u.phone)) r.add_mark(u.phone, end);
  r.insert_before(u.vowel_pair, u.word_end);
  return true;
}

}  // namespace

RVM_SHARED(symbolic_rules);
RVM_SHARED(fren_symbolic_rules);
RVM_SHARED_AS(init_fren_word_vars, init_fren_word_vars<InitFrenWordVarsUses>);
RVM_SHARED(init_tm_vars);
RVM_SHARED(init_fren_tm_vars);
RVM_SHARED(get_word_after_2_clitics);
RVM_SHARED(insert_clitic_vowel);

namespace canada_form {
RVM_SHARED_AS(init_fren_word_vars, init_fren_word_vars<InitCanadaWordVarsUses>);
}  // namespace canada_form

}  // namespace frfr61::word_stage
