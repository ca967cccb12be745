// Tokens of letters: how a run of letters is to be read (money, letters
// and digits, an abbreviation, an acronym, a hyphenated word, a single
// letter, a word, or letter by letter), and the letter forms the word
// rules expect: small letters, ligatures as letter pairs, a consonantal u.

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/capital_code.h"
#include "Engine/Languages/common/text/container_code.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::text {
namespace {

#define LETTER_SEQUENCE_USES(X)                         \
  X(Stream, inp, "inp")                                 \
  X(Value, letter, "inp.character_type=letter")         \
  X(Value, digit, "inp.character_type=digit")           \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Value, glid, "inp.letter_type=glid")                \
  X(Value, freight_u, "inp.name=U")                     \
  X(Value, hyphen_char, "inp.name=-")                   \
  X(Text, blank, "blank")                               \
  X(Short, language, "language")                        \
  X(Short, english, "english")                          \
  X(Short, spanish, "spanish")                          \
  X(Short, french, "french")                            \
  X(Short, german, "german")                            \
  X(Short, italian, "italian")                          \
  X(Short, chinese, "chinese")                          \
  X(Short, korean, "korean")                            \
  X(Short, portuguese, "portuguese")                    \
  X(Short, finnish, "finnish")                          \
  X(Short, kind, "token_kind")                          \
  X(Short, letters_kind, "letters_kind")                \
  X(Short, reading, "letter_reading")                   \
  X(Short, read_as_word, "read_as_word")                \
  X(Short, rejected, "abbr_entry_rejected")             \
  X(Short, char_count, "token_char_count")              \
  X(Rule, parenthetical, "process_final_parenthetical") \
  X(Rule, apostrophe, "process_final_apostrophe")       \
  X(Rule, money, "monetary_exp")                        \
  X(Rule, alphanum, "spell_out_alphanum")               \
  X(Rule, abbreviation, "abbreviation")                 \
  X(Rule, reset_end, "reset_endptr")                    \
  X(Rule, lowercase, "convert_to_lowercase")            \
  X(Rule, enclitic, "find_enclitic_to_left")            \
  X(Rule, acronym, "acronym")                           \
  X(Rule, acrotest, "acrotest")                         \
  X(Rule, hyphenated, "eng_hyphenated_word")            \
  X(Rule, single_letter, "single_letter")               \
  X(Rule, spell_out, "spell_out_sequence")              \
  X(Rule, normalize, "normalize_letters")               \
  X(Rule, reset_right, "reset_right_endptr")            \
  X(Rule, separate, "separate_tokens")
RVM_USES(LetterSequenceUses, LETTER_SEQUENCE_USES);
// The Castilian program reads Roman numerals (siglo XXI, Felipe II) and
// capitals written with their periods (I.B.M., J. R. R. Tolkien) and names
// its readers of them too; the English programs have none.
#define INITIALS_LETTER_SEQUENCE_USES(X)          \
  LETTER_SEQUENCE_USES(X)                         \
  X(Rule, roman, "convert_roman_num")             \
  X(Rule, initials, "dotted_initials")            \
  X(Rule, initial_period, "initial_period")
RVM_USES(InitialsLetterSequenceUses, INITIALS_LETTER_SEQUENCE_USES);

template <class U>
bool letter_sequence(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  const int16_t language = u.language.get(r);
  auto is = [&](const rvm::use::Short& l) { return language == l.get(r); };
  if (is(u.chinese) || is(u.korean)) return false;
  if (!(r.scan(start, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.letter))) return false;
  for (int steps = 0; steps < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++steps) {
  }
  r.keep_scan(end);
  u.kind.set(r, u.letters_kind.get(r));
  r.call(u.parenthetical, end);
  r.call(u.apostrophe, start, end);

  const rvm::PtrVar encl_start = r.ptr_local(), encl_end = r.ptr_local(), walk = r.ptr_local();
  auto word_readings = [&] {
    if (container_code(r, u, start, end)) {
      r.call(u.alphanum, start, end);
      return;
    }
    // A run of capitals right before a digit is a code: letters and digits,
    // but for a word before its number (NOEL25).
    if (r.scan(start, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.upper)) {
      for (int steps = 0; steps < kMaxLetterRun && r.token_next(u.inp) && r.is(u.upper) && r.over_token(); ++steps) {
      }
      if (r.token_next(u.inp) && r.is(u.digit) && !capitals_said_before_number<false>(r, u, start, end)) {
        r.call(u.alphanum, start, end);
        return;
      }
    }
    // Capitals with their periods between them are initials, before the
    // first could be taken for a numeral (the I of I.B.M.).
    if constexpr (requires { u.initials; }) {
      if (r.call(u.initials, start, end)) return;
    }
    // Capitals that form a numeral are its number, before they could be
    // taken for an abbreviation or spelled as an acronym.
    if constexpr (requires { u.roman; }) {
      if (r.call(u.roman, start, end)) return;
    }
    if (!is(u.korean) && r.call(u.abbreviation, start, end, encl_end)) return;
    if (!is(u.korean) && u.rejected.get(r) == 1) r.call(u.reset_end, start, end, u.char_count);
    if (is(u.english)) r.call(u.enclitic, start, end, encl_start, encl_end);
    // The acronym reading tells initialisms by their capitals, so it comes
    // before the token is lower-cased (FBI, CDs, and IBM before its 's).
    bool read = !is(u.korean) && r.call(u.acronym, start, end);
    // A name's initial keeps its period from ending the sentence; its
    // capital is read before the token is lower-cased.
    if constexpr (requires { u.initial_period; }) {
      if (!read) r.call(u.initial_period, start, end);
    }
    if (!is(u.korean)) r.call(u.lowercase, start, encl_end.get() != 0 ? encl_end : end);
    read = read || (is(u.english) && r.call(u.hyphenated, start, end)) || r.call(u.single_letter, start, end);
    if (!read) {
      // A word when some letter is a vowel or a glide, else letter by letter.
      bool voiced = is(u.chinese) || is(u.korean);
      if (!voiced) each_char(r, u.inp, start, end, walk, [&] { return !(voiced = r.is(u.vow) || r.is(u.glid)); });
      if (voiced)
        u.reading.set(r, u.read_as_word.get(r));
      else
        r.call(u.spell_out, start, end);
    }
    r.call(u.normalize, start, end);
  };
  const bool money = (is(u.english) || is(u.finnish) || is(u.french) || is(u.german) || is(u.italian) ||
                      is(u.portuguese) || is(u.spanish)) &&
                     r.call(u.money, start, end);
  if (!money) word_readings();
  if (is(u.english)) r.call(u.reset_right, end, encl_start, encl_end);
  r.call(u.separate, end);
  return true;
}

bool reset_right_endptr(rvm::Rule& r, const rvm::NoUses&, rvm::PtrVar end, rvm::PtrVar split, rvm::PtrVar restore) {
  if (restore.get() != 0 && end.get() == split.get()) end.set(r, restore.get());
  return true;
}

#define RESET_ENDPTR_USES(X) X(Stream, inp, "inp")
RVM_USES(ResetEndptrUses, RESET_ENDPTR_USES);

bool reset_endptr(rvm::Rule& r, const ResetEndptrUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar count) {
  if (count.get() < 1) return true;
  if (!r.scan(start, u.inp, rvm::rightwards, rvm::unfenced)) return true;
  int n = count.get();
  while (n > 0 && r.token_next(u.inp) && r.over_token()) --n;
  r.keep_scan(end);
  return true;
}

// ---------------------------------------------------------------------------
// Letter forms.

#define NORMALIZE_LETTERS_USES(X)       \
  X(Short, language, "language")        \
  X(Short, english, "english")          \
  X(Rule, eng, "normalize_eng_letters")
RVM_USES(NormalizeLettersUses, NORMALIZE_LETTERS_USES);

bool normalize_letters(rvm::Rule& r, const NormalizeLettersUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, start, end);
  return true;
}

#define LEGAL_WORD_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, vow, "inp.letter_type=vow")          \
  X(Value, y, "inp.name=y")                     \
  X(Value, Y, "inp.name=Y")                     \
  X(Short, language, "language")                \
  X(Short, italian, "italian")                  \
  X(Text, only1, "legal_word.only1")            \
  X(Text, only2, "legal_word.only2")
RVM_USES(LegalWordUses, LEGAL_WORD_USES);

bool isLegalWord(rvm::Rule& r, const LegalWordUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.language.get(r) == u.italian.get(r)) return false;
  bool voiced = false, other = false;
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  const bool letters = each_char(r, u.inp, start, end, p, [&] {
    if (!r.is(u.letter)) return false;
    if (r.is(u.vow) || r.is(u.y) || r.is(u.Y)) voiced = true;
    // Is every character one of the two that make no word alone?
    q.set(r, p.get());
    if (!(r.scan(q, u.inp, rvm::rightwards) && r.text(u.only1)) && !(r.scan(q, u.inp, rvm::rightwards) && r.text(u.only2)))
      other = true;
    return r.scan(p, u.inp, rvm::rightwards);
  });
  if (!letters) return false;
  if (!voiced) return false;
  return other;
}

#define USER_DICT_ERROR_USES(X)             \
  X(Short, abbr_volume, "user_abbr_volume") \
  X(Short, rejected, "abbr_entry_rejected")
RVM_USES(UserDictErrorUses, USER_DICT_ERROR_USES);

bool user_dict_error(rvm::Rule& r, const UserDictErrorUses& u, rvm::PtrVar start, rvm::PtrVar end,
                     rvm::ShortVar volume) {
  const uint32_t args[4] = {r.instance_ref(), volume.offset(), start.offset(), end.offset()};
  call_link(r, "callInsertLastDictString", args, 4);
  if (volume.get() == u.abbr_volume.get(r)) u.rejected.set(r, int16_t{1});
  return true;
}

}  // namespace

RVM_SHARED_AS(letter_sequence, letter_sequence<LetterSequenceUses>);
RVM_SHARED_DECL(letter_sequence_with_initials);
constexpr ::rvm::SharedRule letter_sequence_with_initials_rule =
    ::rvm::shared_rule<letter_sequence<InitialsLetterSequenceUses>>("letter_sequence");
RVM_SHARED(reset_right_endptr);
RVM_SHARED(reset_endptr);
RVM_SHARED(normalize_letters);
RVM_SHARED(isLegalWord);
RVM_SHARED(user_dict_error);

}  // namespace lang_common::text
