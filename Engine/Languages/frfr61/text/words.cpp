// Where a word begins, and a one-letter ending in brackets glued to a
// word (ami(e), client(s)), whose brackets go so that the letter joins the
// word, or a longer feminine in brackets (acteur(trice)), said as both
// forms. Both read the input characters around a position only. And the
// token walk's way to the French proclitic rule.
#include <algorithm>
#include <vector>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/frfr61/text/text_rules.h"

namespace frfr61::text::words {
namespace {

using rvm::PtrVar;

bool named_any(const rvm::Rule& r, uint32_t t, const rvm::use::Texts& list) {
  for (const rvm::use::Text& l : list)
    if (r.token_named(t, l)) return true;
  return false;
}

constexpr char kJoiners[] = "words.hyphen words.slash words.soft_hyphen words.en_dash words.em_dash";
constexpr char kOpeners[] =
    "words.open_paren words.open_bracket words.open_brace words.double_quote words.quote words.open_curly "
    "words.open_guillemet";

#define BEG_OF_WORD_USES(X)                     \
  X(Stream, inp, "inp")                         \
  X(Ptr, chart_start, "chart_start")            \
  X(Short, language, "current_language")        \
  X(Short, mandarin, "lang_mandarin")           \
  X(Short, french, "lang_french")               \
  X(Short, italian, "lang_italian")             \
  X(Short, portuguese, "lang_portuguese")       \
  X(Texts, joiners, kJoiners)                   \
  X(Texts, openers, kOpeners)                   \
  X(Text, blank, "words.blank")
RVM_USES(BegOfWordUses, BEG_OF_WORD_USES);

// A word begins after a hyphen, a slash or a dash; in the languages that
// open words with signs, also at the chart's start or after a blank, once
// the brackets and quotes that open the word are passed over.
bool beg_of_word(rvm::Rule& r, const BegOfWordUses& u, PtrVar p) {
  uint32_t t = r.token_before(p.get(), u.inp);
  if (t != 0 && named_any(r, t, u.joiners)) return true;
  const int16_t language = u.language.get(r);
  if (language != u.mandarin.get(r) && language != u.french.get(r) && language != u.italian.get(r) &&
      language != u.portuguese.get(r))
    return false;
  uint32_t at = p.get();
  for (int n = 0; n < lang_common::text::kMaxInputRun && t != 0 && named_any(r, t, u.openers); ++n) {
    at = rvm::tok_left(t);
    t = r.token_before(at, u.inp);
  }
  const uint32_t start = u.chart_start.get(r);
  if (t == 0 || (start != 0 && r.only_marks_between(start, at, u.inp))) return true;
  return r.token_named(t, u.blank);
}

constexpr char kLetters[] = "words.feminine_e words.feminine_ne words.feminine_le words.feminine_te words.plural_s";

// What the body reads of every program that binds it: the language in
// force, the deletions and the word's end.
#define FINAL_PARENTHETICAL_CORE_USES(X)        \
  X(Stream, inp, "inp")                         \
  X(Short, language, "current_language")        \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, from_right, "delete_inp_from_right")  \
  X(Rule, from_left, "delete_inp_from_left")
#define FINAL_PARENTHETICAL_USES(X)             \
  FINAL_PARENTHETICAL_CORE_USES(X)              \
  X(Short, own_language, "lang_french")         \
  X(Text, open, "words.open_paren")             \
  X(Texts, letters, kLetters)                   \
  X(Text, close, "words.close_paren")           \
  X(Text, trailing, "words.quote")              \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, lower, "inp.letcase=lower")          \
  X(Text, alternative, "words.alternative")     \
  X(Text, e_forms, "words.e_forms")
RVM_USES(FinalParentheticalUses, FINAL_PARENTHETICAL_USES);
// Brazilian Portuguese keeps one bracketed letter, the plural's
// (aluno(s)), under its own literals.
constexpr char kPorLetters[] = "letters.parenthetical_kept";
#define POR_FINAL_PARENTHETICAL_USES(X)            \
  FINAL_PARENTHETICAL_CORE_USES(X)                 \
  X(Short, own_language, "lang_portuguese")        \
  X(Text, open, "letters.parenthetical_open")      \
  X(Texts, letters, kPorLetters)                   \
  X(Text, close, "letters.parenthetical_close")    \
  X(Text, trailing, "letters.parenthetical_trailing")
RVM_USES(PorFinalParentheticalUses, POR_FINAL_PARENTHETICAL_USES);

// The longest word the written alternative reads, and its longest
// ending (trice): a longer or capitalised word in brackets is no ending
// (Paris(France)).
constexpr std::size_t kMaxAlternativeLetters = 40;
constexpr std::size_t kMaxEndingLetters = 5;

// A feminine of several letters in brackets that closes the word
// (acteur(trice), sportif(ve), heureux(se), premier(ère)) is said as
// French readers say it, both forms: the brackets give way to "ou" and
// the feminine, whose ending takes the place of the word's own from its
// last letter the ending begins with (an e for any e with an accent), or
// of the last letter where the ending's does not occur; an ending that
// begins with the e no letter of the word matches follows the whole
// word (inscrit(es): inscrites). Nothing changes
// where no such ending closes the word.
template <class U>
bool read_bracketed_alternative(rvm::Rule& r, const U& u, PtrVar end) {
  std::vector<uint8_t> word, ending;
  for (uint32_t t = r.token_before(end.get(), u.inp); t != 0 && r.token_is(t, u.letter) &&
                                                       word.size() < kMaxAlternativeLetters;
       t = r.token_before(rvm::tok_left(t), u.inp))
    word.insert(word.begin(), static_cast<uint8_t>(r.token_name(t, u.inp)));
  uint32_t at = 0;
  if (word.size() < 2 || !lang_common::text::numbers::spells(r, u.inp, end.get(), u.open, &at)) return false;
  uint32_t t = r.next_token(at, u.inp);
  for (; t != 0 && r.token_is(t, u.letter) && r.token_is(t, u.lower) && ending.size() <= kMaxEndingLetters;
       t = r.next_token(rvm::tok_right(t), u.inp))
    ending.push_back(static_cast<uint8_t>(r.token_name(t, u.inp)));
  if (ending.size() < 2 || ending.size() > kMaxEndingLetters || t == 0 || !r.token_named(t, u.close)) return false;
  // The joining endings after another letter than theirs are no ending
  // (chien(le)).
  for (const rvm::use::Text& l : u.letters.member)
    if (ending.size() == static_cast<std::size_t>(l.count) && std::equal(ending.begin(), ending.end(), l.data()))
      return false;
  const PtrVar close_end = r.ptr_local(rvm::tok_right(t));
  if (!r.call(u.end_of_word, close_end)) return false;
  auto folded = [&](uint8_t c) -> uint8_t {
    for (int k = 1; k < u.e_forms.count; ++k)
      if (c == u.e_forms.data()[k]) return u.e_forms.data()[0];
    return c;
  };
  std::size_t cut = folded(ending[0]) == u.e_forms.data()[0] ? word.size() : word.size() - 1;
  for (std::size_t k = word.size(); k-- > 1;)
    if (folded(word[k]) == folded(ending[0])) {
      cut = k;
      break;
    }
  std::vector<uint8_t> said(u.alternative.data(), u.alternative.data() + u.alternative.count);
  said.insert(said.end(), word.begin(), word.begin() + static_cast<std::ptrdiff_t>(cut));
  said.insert(said.end(), ending.begin(), ending.end());
  const PtrVar from = r.ptr_local(end.get());
  return r.insert(u.inp, static_cast<int32_t>(said.size()), said.data(), from, close_end);
}

// The caller passes its end pointer alone: the letter token's start plays
// no part. In another language than the program's own nothing is joined.
template <class U>
bool process_final_parenthetical(rvm::Rule& r, const U& u, PtrVar end) {
  if (u.language.get(r) != u.own_language.get(r)) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local(), c = r.ptr_local(), d = r.ptr_local();
  a.set(r, end.get());
  if (!r.consume(u.open, a)) return false;
  const std::vector<rvm::use::Text>& letters = u.letters.member;
  std::size_t letter = letters.size();
  // An ending of more than one letter doubles the consonant the word ends
  // in (technicien(ne)); after any other letter it is no ending.
  const uint32_t last = r.token_before(end.get(), u.inp);
  for (std::size_t k = 0; k < letters.size(); ++k) {
    if (letters[k].count > 1 && (last == 0 || r.token_name(last, u.inp) != letters[k].data()[0])) continue;
    b.set(r, a.get());
    if (r.consume(letters[k], b)) {
      letter = k;
      break;
    }
  }
  c.set(r, b.get());
  if (letter == letters.size() || !r.consume(u.close, c)) {
    if constexpr (requires { u.alternative; }) return read_bracketed_alternative(r, u, end);
    return false;
  }
  // The plural written after a bracketed feminine (ami(e)s, étudiant(e)s)
  // ends the word as the bracketed letter alone would: the brackets go and
  // the word is read whole. The plural's letter is the list's last.
  d.set(r, c.get());
  if (!r.call(u.end_of_word, d)) {
    const std::size_t plural = letters.size() - 1;
    // A bracketed letter the word goes on after otherwise is no ending:
    // nothing goes.
    if (letter == plural || !r.consume(letters[plural], d) || !r.call(u.end_of_word, d)) return true;
  }
  r.call(u.from_right, end, a);
  r.call(u.from_left, b, c);
  end.set(r, d.get());
  r.consume(u.trailing, end);
  return true;
}

// The proclitic rule while French is in force, on the token and its end;
// another language goes on with the token as it is.
#define PROCLITIC_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "fren_proclitic")
RVM_USES(ProcliticUses, PROCLITIC_USES);

}  // namespace

RVM_SHARED(beg_of_word);
constexpr ::rvm::SharedRule process_final_parenthetical_rule =
    ::rvm::shared_rule<process_final_parenthetical<FinalParentheticalUses>, 7>("process_final_parenthetical");
constexpr ::rvm::SharedRule process_final_parenthetical_portuguese_rule =
    ::rvm::shared_rule<process_final_parenthetical<PorFinalParentheticalUses>, 5>("process_final_parenthetical");
RVM_SHARED_AS(proclitic, (lang_common::frame::language_making_rule_hook<ProcliticUses, PtrVar, PtrVar>));

}  // namespace frfr61::text::words
