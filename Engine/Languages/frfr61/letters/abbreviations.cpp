// French abbreviations written with a period: the token's shape (groups
// of letters, the last one closed by the period at the word's end), the
// user's abbreviations first, then the program's dictionary, whose
// entries expand plainly, as titles whose period ends no sentence, only
// after a number (or a slash), only where the period does not make them
// an ordinary word, by the number before them, by the text after them, or
// only before a capitalised name.
#include <cstdint>

#include "Engine/Languages/common/text/abbreviation_lookup.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/frfr61/letters/abbr_context.h"
#include "Engine/Languages/frfr61/letters/letters_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letters {
namespace abbreviations {
namespace {

using lang_common::text::kMaxLetterRun;
using lang_common::text::next_on;
using abbr_context::capitalised;
using abbr_context::spelled_at;
using rvm::PtrVar;
using rvm::use::Text;

// The entries by how they expand: the action's name is the literal's
// after "abbr.".
#define FREN_ABBR_PLAIN(R, X)                                                                                   \
  R(X, etc) R(X, env) R(X, fig) R(X, vol) R(X, chap) R(X, tel) R(X, max) R(X, janv) \
  R(X, fevr) R(X, avr) R(X, juil) R(X, oct) R(X, nov) R(X, dec) R(X, lun) R(X, ven) R(X, dim) R(X, apr)         \
  R(X, ex) R(X, qqch) R(X, qqn) R(X, cie) R(X, dept) R(X, cad) R(X, resp) R(X, cat) R(X, jc) R(X, eu) \
  FREN_ABBR_EVERYDAY(R, X)
// Titles, the boulevard before its name as the avenue ("12 bd.
// Saint-Michel": its period split the address into two sentences), and
// versus between its two names ("Paris vs. Lyon"), and confer before
// what it points to ("Cf. Dupont", which ended its sentence at cf.), and
// the edition before its publisher ("éd. Gallimard" ended there too), and
// a museum label's inventory before its number (inv. RF 1937-12), and a
// court's chamber in a ruling's reference (Cass. civ. 1re): the period
// after them ends no sentence (the edition's may before a subject
// pronoun).
#define FREN_ABBR_TITLE(R, X) \
  R(X, m) R(X, mm) R(X, mme) R(X, mmes) R(X, mlle) R(X, mlles) R(X, dr) R(X, drs) R(X, pr) R(X, mgr) R(X, st) R(X, ste) \
  R(X, bd) R(X, vs) R(X, cf) R(X, ed) R(X, inv) FREN_ABBR_COURT(R, X)
// Units and counts, only after a number ("3 min.", "2 000 hab."), and a
// rent's charges included after its amount (950 € c.c.).
#define FREN_ABBR_AFTER_NUMBER(R, X) \
  R(X, min) R(X, sec) R(X, hab) R(X, arr) R(X, s) R(X, sem) FREN_ABBR_COUNTS(R, X) R(X, cc)
// Units that also follow a slash, and the ordinary words too:
// abbr_context.h.

#define FREN_ABBR_USES(X)                                                   \
  FREN_ABBR_CONTEXT_USES(X)                                                 \
  X(Action, a_master, "abbreviations:me")                                   \
  X(Text, master, "abbr.me")                                                \
  X(Action, a_father, "abbreviations:p_name")                               \
  X(Text, father, "abbr.p_name")                                            \
  X(Texts, not_after, kNotAfter)                                            \
  X(Set, decree_words, "abbr.pref.decree_words")                            \
  X(Text, prefectoral, "abbr.pref.prefectoral")                             \
  FREN_ABBR_PLAIN(FREN_ABBR_ROW, X) FREN_ABBR_TITLE(FREN_ABBR_ROW, X) FREN_ABBR_AFTER_NUMBER(FREN_ABBR_ROW, X) \
  FREN_ABBR_AFTER_SLASH(FREN_ABBR_ROW, X) FREN_ABBR_AMBIGUOUS(FREN_ABBR_ROW, X)
// The four characters after which the father's title is no title.
constexpr char kNotAfter[] = "abbr.p_name.not_after1 abbr.p_name.not_after2 abbr.p_name.not_after3 "
                             "abbr.p_name.not_after4";
RVM_USES(FrenAbbrUses, FREN_ABBR_USES);

bool fren_abbr(rvm::Rule& r, const FrenAbbrUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.abbreviations, start, end);
  if (action < 0) return false;
  if (abbr_context::capital_name_alone(r, u, action, start.get(), end.get())) return false;
  const int16_t before = u.prev_token_type.get(r);
  const bool after_number = before == u.number.get(r);
  const Text* expansion = nullptr;
  bool flag = false, unit = false;
#define FREN_ABBR_CASE(X, n) \
  if (action == u.a_##n) expansion = &u.e_##n;
  FREN_ABBR_PLAIN(FREN_ABBR_CASE, X)
  // Each kind's list expands to one test an entry: the braces hold the
  // whole list under its context (without them only the first entry was).
#define FREN_ABBR_UNIT_CASE(X, n) \
  if (action == u.a_##n) {        \
    expansion = &u.e_##n;         \
    unit = true;                  \
  }
  if (after_number || abbr_context::after_scale(r, u, start.get()) ||
      abbr_context::inhabitants_after_determiner(r, u, action, start.get())) {
    FREN_ABBR_AFTER_NUMBER(FREN_ABBR_UNIT_CASE, X)
  }
  if (after_number || before == u.slash.get(r)) {
    FREN_ABBR_AFTER_SLASH(FREN_ABBR_UNIT_CASE, X)
  }
#undef FREN_ABBR_UNIT_CASE
  if (const Text* span = abbr_context::span_after_slash(r, u, action); span != nullptr) {
    expansion = span;
    unit = true;
  }
  if (const Text* sec = abbr_context::seconds_or_century(r, u, action, start.get()); sec != nullptr) expansion = sec;
  if (const Text* kind = abbr_context::spoon_kind(r, u, action, start.get()); kind != nullptr) {
    expansion = kind;
    unit = true;
  }
  if (const Text* lived = abbr_context::habitable_after_area(r, u, action, start.get()); lived != nullptr)
    expansion = lived;
  if (const Text* copies = abbr_context::copies_after_number(r, u, action); copies != nullptr) {
    expansion = copies;
    unit = true;
  }
  if (const Text* m = abbr_context::minimum_alone(r, u, action, start.get()); m != nullptr) expansion = m;
  if (const Text* m = abbr_context::extreme_before_amount(r, u, action, end.get()); m != nullptr) expansion = m;
  if (const Text* d = abbr_context::dimensions_before_size(r, u, action, end.get()); d != nullptr) expansion = d;
  if (const Text* h = abbr_context::height_before_number(r, u, action, end.get()); h != nullptr) expansion = h;
  if (const Text* i = abbr_context::included_agreeing(r, u, action, start.get()); i != nullptr) expansion = i;
  // An ordinary word too where ambig_abbr says so (its period ending the
  // sentence: "la mer."), but a day in a range of days (lun.-sam.).
#define FREN_ABBR_IS(X, n) action == u.a_##n ||
  if ((FREN_ABBR_AMBIGUOUS(FREN_ABBR_IS, X) false) && abbr_context::expands_though_a_word(r, u, start, end)) {
    FREN_ABBR_AMBIGUOUS(FREN_ABBR_CASE, X)
  }
#undef FREN_ABBR_IS
#undef FREN_ABBR_CASE
  if (const Text* month = abbr_context::month_after_day(r, u, action); month != nullptr) expansion = month;
  if (const Text* days = abbr_context::days_before_kind(r, u, action, end.get()); days != nullptr) expansion = days;
  // Its period stands inside the star's position.
  if (const Text* d = abbr_context::declination_before_angle(r, u, action, end.get()); d != nullptr) {
    expansion = d;
    flag = true;
  }
  // Before a code's letter and number (art. L. 121-1) the article, though
  // the capital after its period would begin a sentence.
  if (action == u.a_art && abbr_context::before_lettered_number(r, u, end.get())) {
    expansion = &u.e_art;
    flag = true;
  }
#define FREN_ABBR_TITLE_CASE(X, n) \
  if (action == u.a_##n) {         \
    expansion = &u.e_##n;          \
    flag = true;                   \
  }
  FREN_ABBR_TITLE(FREN_ABBR_TITLE_CASE, X)
#undef FREN_ABBR_TITLE_CASE
  abbr_context::Period code_period = abbr_context::Period::any;
  if (const Text* code = abbr_context::law_code(r, u, action, start.get(), end.get(), &code_period); code != nullptr) {
    expansion = code;
    flag = code_period == abbr_context::Period::inside;
  } else if (abbr_context::only_in_law_code(u, action)) {
    return false;
  }
  // An author's initial before the work's year is left to the letters.
  if (action == u.a_m && abbr_context::initial_before_year(r, u, start.get(), end.get())) return false;
  if (abbr_context::size_letter(r, u, action, start.get())) return false;
  // A book's series or preface before a sentence's opening word ends it
  // as the edition's may (de la coll. Puis rien).
#define FREN_ABBR_BOOK_PERIOD(X, n) \
  if (action == u.a_ed || action == u.a_##n) \
    flag = abbr_context::edition_period(r, u, end.get()) == abbr_context::Period::inside;
  FREN_ABBR_BOOK(FREN_ABBR_BOOK_PERIOD, X)
#undef FREN_ABBR_BOOK_PERIOD
  // After a decree's word it is the prefect's (arrêté préf. n° 12:
  // préface was read).
  if (action == u.a_pref && lang_common::text::word_before_in(r, u, start.get(), u.decree_words))
    expansion = &u.prefectoral;
  if (const Text* extra = abbr_context::extra_after_person(r, u, action, start.get()); extra != nullptr)
    expansion = extra;
  if (const Text* person = abbr_context::person_before_extra(r, u, action, end.get()); person != nullptr) {
    expansion = person;
    flag = true;
  }
  // "le 3 mar." is March, "mar. 3" Tuesday.
  if (action == u.a_month) expansion = after_number ? &u.month_after_number : &u.month_else;
  // "av. J.-C." is before the era; any other "av." an avenue, whose
  // period ends no sentence.
  if (action == u.a_before) {
    if (spelled_at(r, u, end.get(), u.before_era)) {
      expansion = &u.before_era_form;
    } else {
      expansion = &u.before_else;
      flag = true;
    }
  }
  // Before the era's name (av. J.-C., apr. J.-C.) the period stands
  // inside the sentence, ahead of the capital of Jésus-Christ: ending the
  // sentence there split "753 av. J.-C. selon la légende" in two.
  if (expansion != nullptr && spelled_at(r, u, end.get(), u.before_era)) flag = true;
  // "al. 2" is the paragraph, "et al." the others, "pp. 12" the pages;
  // else the letters.
  if (action == u.a_paragraph || action == u.a_pages) {
    abbr_context::Period period = abbr_context::Period::any;
    expansion = action == u.a_pages ? abbr_context::pages_before_number(r, u, end.get(), &period)
                                    : abbr_context::paragraph_or_others(r, u, start.get(), end.get(), &period);
    if (expansion == nullptr) return false;
    flag = period == abbr_context::Period::inside;
  }
  // "no. 5" is the number, "op. cit." the work cited; else the letters.
  if (abbr_context::read_before_number(u, action)) {
    expansion = abbr_context::experience_after_word(r, u, action, start.get(), end.get());
    if (expansion == nullptr) expansion = abbr_context::numbered(r, u, action, start.get(), end.get());
    if (expansion == nullptr && (expansion = abbr_context::title_before_name(r, u, action, end.get())) != nullptr)
      flag = true;
    if (expansion == nullptr) return false;
  }
  if (action == u.a_work) {
    expansion = abbr_context::work_cited(r, u, end.get());
    if (expansion == nullptr) return false;
    flag = true;
  }
  // Before a building's letter the building's period ends no sentence.
  if (action == u.a_bat && abbr_context::before_lone_capital(r, u, end.get())) flag = true;
  // Before its code or a part's lone capital a reference's period ends no
  // sentence (réf. FR123, réf. A).
  if (action == u.a_ref &&
      (abbr_context::before_code(r, u, end.get()) || abbr_context::before_lone_capital(r, u, end.get())))
    flag = true;
  // The recipe's spoon; any other "c." is left to the letter readers.
  if (action == u.a_spoon && expansion != &u.coffee) {
    expansion = abbr_context::spoon_before(r, u, end.get());
    if (expansion == nullptr) return false;
    flag = true;
  }
  if (const Text* per = abbr_context::count_after_per(r, u, action, start.get()); per != nullptr) {
    expansion = per;
    unit = true;
  }
  // A listing's count after its number (4 ch., 6 p., 2 voit.).
  const Text* const listed = abbr_context::listing_count(r, u, action, start.get(), end.get());
  if (listed != nullptr) {
    expansion = listed;
    unit = true;
  }
  if (const Text* minutes = abbr_context::span_minutes(r, u, action, start); minutes != nullptr) {
    expansion = minutes;
    unit = true;
  }
  if (const Text* knit = abbr_context::knitting(r, u, action, start.get(), end.get()); knit != nullptr) {
    expansion = knit;
    unit = action == u.a_metre;
  } else if (action == u.a_knit_right || action == u.a_knit_together) {
    return false;
  }
  // "p. ex." is par exemple, "p. 3" the page; the letter is left to the
  // letter readers.
  if (action == u.a_for_example && listed == nullptr) {
    expansion = abbr_context::for_example_or_page(r, u, end.get());
    if (expansion == nullptr) return false;
  }
  const uint32_t at = end.get();
  // With its capital P, in capitals ("P. EX.") or opening a sentence
  // ("P. ex., les pommes"), par exemple is said as "p. ex." is (the
  // sentence's capital made it the letter P and the word exemple); the
  // capital P is otherwise the father's title.
  const bool for_example_in_capitals =
      action == u.a_father && (abbr_context::before_for_example(r, u, at, u.for_example_next_capitals) ||
                               abbr_context::before_for_example(r, u, at, u.for_example_next));
  if (for_example_in_capitals) expansion = &u.for_example;
  // The second part in capitals would begin a sentence after the first
  // one's period: that period ends none.
  if (expansion == &u.for_example && abbr_context::before_for_example(r, u, at, u.for_example_next_capitals))
    flag = true;
  // A title before a capitalised name ("Me. Dupont", "P. Martin"). The
  // letters come without their period, so the name lies past it and the
  // blank (looked for right after the letters, the name was never found:
  // the lawyer's title was read as the pronoun, its period ending the
  // sentence, and the father's as the letter).
  if (!for_example_in_capitals && (action == u.a_master || action == u.a_father)) {
    if (!capitalised(r, u, abbr_context::past_period_and_blank(r, u, at))) return false;
    if (action == u.a_father) {
      // Only where it opens the text, and not after one of the four
      // characters.
      const uint32_t w = r.context(start.get(), u.word, rvm::leftwards);
      if (w != 0 && r.token_before(w, u.word) != 0) return false;
      const uint32_t left = r.next_token(start.get(), u.inp, rvm::leftwards);
      for (const Text& l : u.not_after)
        if (r.token_named(left, l)) return false;
    }
    expansion = action == u.a_master ? &u.master : &u.father;
    flag = true;
  }
  // The saint's name: not after a spelled token's initial, and only
  // before a capitalised word or one of four word beginnings.
  if (action == u.a_saint) {
    if (!abbr_context::saint_in_context(r, u, start.get(), at, before == u.spelled.get(r))) return false;
    expansion = &u.saint;
    flag = true;
  }
  if (const Text* title = abbr_context::journal_title_capital(r, u, action, start.get()); title != nullptr)
    expansion = title;
  if (expansion != nullptr && abbr_context::before_journal_word(r, u, action, end.get())) flag = true;
  if (expansion != nullptr && abbr_context::before_bracketed_lone_capital(r, u, end.get())) flag = true;
  // Its period may end the sentence (lire une bd.).
  if (const Text* comic = abbr_context::comic_after_determiner(r, u, action == u.a_bd, start.get()); comic != nullptr) {
    expansion = comic;
    flag = false;
  }
  expansion = abbr_context::counted(r, u, expansion);
  if (expansion == nullptr || !r.insert(*expansion, start, end)) return false;
  abbr_context::mark_period(r, u, flag   ? abbr_context::Period::inside
                                  : unit ? abbr_context::Period::unit
                                         : abbr_context::Period::any);
  return true;
}

#define ABBREVIATION_USES(X)                          \
  X(Stream, inp, "inp")                               \
  X(Value, letter, "inp.character_type=letter")       \
  X(Short, enabled, "abbr_enabled")                   \
  X(Short, off, "bool_false")                         \
  X(Short, reproc_mode, "reproc_mode")                \
  X(Short, reproc_name, "reproc_name")                \
  X(Short, char_count, "letter_tok_chars")            \
  X(Short, dict_flag, "user_dict_flag")               \
  X(Short, letter_tok_type, "letter_tok_type")        \
  X(Short, abbrev, "ltt_abbrev")                      \
  X(Text, period, "period")                      \
  X(Text, joiner, "abbr.joiner")                      \
  X(Rule, count_chars, "count_chars")                 \
  X(Rule, end_of_word, "end_of_word")                 \
  X(Rule, user, "user_abbr_dict")                     \
  X(Rule, dictionary, "abbr")                         \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(AbbreviationUses, ABBREVIATION_USES);

// Groups of letters, each with its period or not and a joiner after it
// or not ("c.-à-d.", "J.-C."), the last one closed by a period that ends
// the word: the user's abbreviations first, without the period and then
// with it, then the program's dictionary.
bool abbreviation(rvm::Rule& r, const AbbreviationUses& u, PtrVar start, PtrVar end, PtrVar third) {
  if (u.enabled.get(r) == u.off.get(r)) return false;
  if (u.reproc_mode.get(r) == u.reproc_name.get(r)) return false;
  r.call(u.count_chars, start, end, u.char_count);
  const PtrVar at = r.ptr_local(start.get()), letters_end = r.ptr_local(), after = r.ptr_local();
  uint32_t first_end = 0, first_after = 0;
  for (int groups = 0; groups < kMaxLetterRun; ++groups) {
    int letters = 0;
    if (r.scan(at, u.inp, rvm::rightwards))
      while (letters < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++letters;
    if (letters == 0) break;
    r.keep_scan(at);
    const uint32_t group_end = at.get();
    if (r.consume(u.period, at)) {
      // The longest shape that ends in a period is the one taken.
      letters_end.set(r, group_end);
      after.set(r, at.get());
      if (groups == 0) {
        first_end = group_end;
        first_after = at.get();
      }
    }
    r.consume(u.joiner, at);
    if (!next_on(r, u.inp, at, u.letter)) break;
  }
  if (after.get() == 0 || !r.call(u.end_of_word, after)) return false;
  end.set(r, letters_end.get());
  if (!lang_common::text::look_up_abbreviation(r, u, start, end, after, third)) {
    // Two abbreviations joined by a hyphen (lun.-ven.), which no entry
    // holds whole: the first is read on its own, its period no sentence's
    // end (the days' range was cut after lun).
    if (first_after == 0 || first_after == after.get()) return false;
    end.set(r, first_end);
    after.set(r, first_after);
    if (!lang_common::text::look_up_abbreviation(r, u, start, end, after, third)) return false;
  }
  u.letter_tok_type.set(r, u.abbrev.get(r));
  return true;
}

}  // namespace
}  // namespace abbreviations

// The context tests of the words before a count or an experience read
// them with cells of their own.
RVM_SHARED_DECL(fren_abbr);
constexpr ::rvm::SharedRule fren_abbr_rule = ::rvm::shared_rule<abbreviations::fren_abbr, 16>("fren_abbr");
RVM_SHARED_AS(abbreviation, abbreviations::abbreviation);

}  // namespace frfr61::letters
