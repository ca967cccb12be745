// Canadian French abbreviations written with a period: the dictionary
// behind the shared abbreviation reader. An entry expands plainly, only
// after a number (or a slash), only where ambig_abbr does not take it
// for an ordinary word, by the number before it, by the text after it,
// or, for a saint's or a lawyer's title, only before a capitalised name.
// As in French, the period after a title, a lawyer's title, a saint's
// name and an avenue (and here a boulevard) is marked as ending no
// sentence, so that "M. Tremblay" and "boul. Saint-Laurent" stay in their
// sentence. A lawyer's title is built in
// three pieces, because the Canadian input carries the circumflex of its
// i as an accent of the letter (as letter normalization leaves it) and not
// as a character of its own.
#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/frca61/text/text_rules.h"
#include "Engine/Languages/frfr61/letters/abbr_context.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::text {
namespace abbreviations {
namespace {

using rvm::PtrVar;
using rvm::use::Text;
namespace context = frfr61::letters::abbr_context;

// The entries by the context their expansion asks for; the action's name
// is the literal's after "abbr.".
#define FRCA_ABBR_ANYWHERE(R, X)                                                                               \
  R(X, etc) R(X, env) R(X, fig) R(X, vol) R(X, chap) R(X, tel) R(X, telec)           \
  R(X, max) R(X, janv) R(X, fevr) R(X, avr) R(X, juil) R(X, oct) R(X, nov) R(X, dec) R(X, lun) R(X, ven)        \
  R(X, dim) R(X, apr) R(X, ex) R(X, qqch) R(X, qqn) R(X, cie) R(X, cad) R(X, resp) R(X, cat) R(X, app)          \
  R(X, bur) R(X, aut) R(X, ch) R(X, cp) R(X, prov) R(X, ont) R(X, man) R(X, sask) R(X, alb) R(X, cb) R(X, nb)   \
  R(X, ne) R(X, ipe) R(X, tnl) R(X, que) R(X, tno) R(X, inc) R(X, enr) R(X, jc) R(X, eu) \
  FREN_ABBR_EVERYDAY(R, X)
// Titles, and the boulevard before its name as the avenue and the post
// office before its name, versus between two names, confer before what
// it points to (cf. Dupont), the edition before its publisher (éd.
// Gallimard), a museum label's inventory before its number (inv. RF
// 1937-12) and a ruling's court and chamber (Cass. civ.): the period
// after them ends no sentence.
#define FRCA_ABBR_TITLE(R, X)                                                                                 \
  R(X, m) R(X, mm) R(X, mme) R(X, mmes) R(X, mlle) R(X, mlles) R(X, dr) R(X, drs) R(X, dre) R(X, dres) R(X, pr) \
    R(X, mgr) R(X, st) R(X, ste) R(X, bd) R(X, succ) R(X, vs) R(X, cf) R(X, ed) R(X, inv) FREN_ABBR_COURT(R, X)
// A street's direction after its name (boul. René-Lévesque O., rue
// Sherbrooke E.): the letter was read and could end the sentence.
#define FRCA_ABBR_STREET_POINT(R, X) R(X, west) R(X, east)
// The most words a street's word stands before the direction (boulevard
// René Lévesque O.).
constexpr int kStreetNameReach = 4;
// Units and counts after a number ("3 pi.", "6 po."), and a rent's
// charges included after its amount (950 $ c.c.).
#define FRCA_ABBR_NUMBER(R, X)                                                                          \
  R(X, min) R(X, sec) R(X, hab) R(X, arr) R(X, s) R(X, sem) R(X, pi) R(X, po) R(X, lb) FREN_ABBR_COUNTS(R, X) \
  R(X, cc)
// Units after a number or a slash, and the ordinary words too, are the
// French dictionary's (abbr_context.h).

#define FRCA_ABBR_USES(X)                                                      \
  FREN_ABBR_CONTEXT_USES(X)                                                    \
  X(Stream, phrase, "inton_phr")                                               \
  X(Value, circ, "inp.accent=circ")                                            \
  X(Text, backslash_name, "char.backslash")                                     \
  X(Action, a_master, "abbreviations:me")                                      \
  X(Action, a_masters, "abbreviations:mes")                                    \
  X(Text, title_start, "abbr.maitre.start")                                    \
  X(Text, title_i, "abbr.maitre.i")                                            \
  X(Text, master_end, "abbr.maitre.end")                                       \
  X(Text, masters_end, "abbr.maitres.end")                                     \
  X(Texts, masters_not_after, kMastersNotAfter)                                \
  X(Set, street_words, "abbr.point.street_words")                              \
  FRCA_ABBR_STREET_POINT(FREN_ABBR_ROW, X)                                     \
  FRCA_ABBR_ANYWHERE(FREN_ABBR_ROW, X) FRCA_ABBR_TITLE(FREN_ABBR_ROW, X) FRCA_ABBR_NUMBER(FREN_ABBR_ROW, X)      \
  FREN_ABBR_AFTER_SLASH(FREN_ABBR_ROW, X)                                                                      \
  FREN_ABBR_AMBIGUOUS(FREN_ABBR_ROW, X) FRCA_ABBR_COUNTED(FREN_ABBR_ONE_ROW, X)
// The imperial units only the Canadian dictionary reads, with their
// singular after a number below two or a slash, as the shared units.
#define FRCA_ABBR_COUNTED(R, X) R(X, pi) R(X, po) R(X, lb)
// The four characters after which the plural lawyers' title is no
// title.
constexpr char kMastersNotAfter[] =
    "abbr.maitres.not_after1 abbr.maitres.not_after2 abbr.maitres.not_after3 abbr.maitres.not_after4";
RVM_USES(FrcaAbbrUses, FRCA_ABBR_USES);

// The expansion an entry of no lawyer's title takes in its context, or
// null where the context refuses it (or the entry is a lawyer's title);
// period says what its period is.
const Text* expansion_of(rvm::Rule& r, const FrcaAbbrUses& u, int32_t action, PtrVar start, PtrVar end,
                         context::Period* period) {
  // Right after a backslash, read as its name by now, it is a folder's
  // name (\App. est vide: appartement was read).
  uint32_t name_end = start.get();
  lang_common::text::numbers::spells_before(r, u.inp, name_end, u.blank, &name_end);
  if (lang_common::text::numbers::spells_before(r, u.inp, name_end, u.backslash_name)) return nullptr;
  // Its period may end the sentence (lire une bd.).
  if (const Text* comic = context::comic_after_determiner(r, u, action == u.a_bd, start.get()); comic != nullptr)
    return comic;
  if (const Text* extra = context::extra_after_person(r, u, action, start.get()); extra != nullptr) return extra;
  if (const Text* person = context::person_before_extra(r, u, action, end.get()); person != nullptr) {
    *period = context::Period::inside;
    return person;
  }
  const int16_t before = u.prev_token_type.get(r);
  const bool after_number = before == u.number.get(r);
  const bool after_slash = before == u.slash.get(r);
  // A listing's count comes before ch. the road (4 ch. the bedrooms).
  if (const Text* listed = context::listing_count(r, u, action, start.get(), end.get()); listed != nullptr) {
    *period = context::Period::unit;
    return listed;
  }
  if (const Text* minutes = context::span_minutes(r, u, action, start); minutes != nullptr) {
    *period = context::Period::unit;
    return minutes;
  }
  if (const Text* knit = context::knitting(r, u, action, start.get(), end.get()); knit != nullptr) {
    if (action == u.a_metre) *period = context::Period::unit;
    return knit;
  }
  if (action == u.a_knit_right || action == u.a_knit_together) return nullptr;
  if (const Text* copies = context::copies_after_number(r, u, action); copies != nullptr) {
    *period = context::Period::unit;
    return copies;
  }
  if (const Text* days = context::days_before_kind(r, u, action, end.get()); days != nullptr) return days;
  // Its period stands inside the star's position.
  if (const Text* d = context::declination_before_angle(r, u, action, end.get()); d != nullptr) {
    *period = context::Period::inside;
    return d;
  }
  if (const Text* d = context::dimensions_before_size(r, u, action, end.get()); d != nullptr) return d;
  if (const Text* h = context::height_before_number(r, u, action, end.get()); h != nullptr) return h;
  if (const Text* i = context::included_agreeing(r, u, action, start.get()); i != nullptr) return i;
#define FRCA_ABBR_WHEN(X, n) \
  if (action == u.a_##n) return &u.e_##n;
  FRCA_ABBR_ANYWHERE(FRCA_ABBR_WHEN, X)
  if (action == u.a_ed) {
    *period = context::edition_period(r, u, end.get());
    return &u.e_ed;
  }
  // The recipe's spoon (c. à thé); any other "c." is left to the letter
  // readers.
  if (const Text* kind = context::spoon_kind(r, u, action, start.get()); kind != nullptr) {
    *period = context::Period::unit;
    return kind;
  }
  if (action == u.a_spoon) {
    *period = context::Period::inside;
    return context::spoon_before(r, u, end.get());
  }
  if (const Text* code = context::law_code(r, u, action, start.get(), end.get(), period); code != nullptr) return code;
  if (context::only_in_law_code(u, action)) return nullptr;
  // An author's initial before the work's year is left to the letters.
  if (action == u.a_m && context::initial_before_year(r, u, start.get(), end.get())) return nullptr;
  if (context::size_letter(r, u, action, start.get())) return nullptr;
  // A book's series or preface before a sentence's opening word ends it
  // as the edition's may (de la coll. Puis rien).
#define FRCA_ABBR_BOOK_WHEN(X, n)                              \
  if (action == u.a_##n) {                                     \
    *period = context::edition_period(r, u, end.get());         \
    return &u.e_##n;                                           \
  }
  FREN_ABBR_BOOK(FRCA_ABBR_BOOK_WHEN, X)
#undef FRCA_ABBR_BOOK_WHEN
#define FRCA_ABBR_TITLE_WHEN(X, n)     \
  if (action == u.a_##n) {             \
    *period = context::Period::inside; \
    return &u.e_##n;                   \
  }
  FRCA_ABBR_TITLE(FRCA_ABBR_TITLE_WHEN, X)
#undef FRCA_ABBR_TITLE_WHEN
#define FRCA_ABBR_UNIT_WHEN(X, n)    \
  if (action == u.a_##n) {           \
    *period = context::Period::unit; \
    return &u.e_##n;                 \
  }
  if (const Text* lived = context::habitable_after_area(r, u, action, start.get()); lived != nullptr) {
    *period = context::Period::unit;
    return lived;
  }
  if (const Text* sec = context::seconds_or_century(r, u, action, start.get()); sec != nullptr) {
    *period = context::Period::unit;
    return sec;
  }
  if (const Text* span = context::span_after_slash(r, u, action); span != nullptr) {
    *period = context::Period::unit;
    return span;
  }
  // After a diploma's years the min. is the minimum, not their minutes.
  if (after_number)
    if (const Text* m = context::minimum_alone(r, u, action, start.get()); m != nullptr) return m;
  if (after_number || context::after_scale(r, u, start.get()) ||
      context::inhabitants_after_determiner(r, u, action, start.get())) {
    FRCA_ABBR_NUMBER(FRCA_ABBR_UNIT_WHEN, X)
  }
  if (after_number || after_slash) {
    FREN_ABBR_AFTER_SLASH(FRCA_ABBR_UNIT_WHEN, X)
  }
#undef FRCA_ABBR_UNIT_WHEN
  if (const Text* per = context::count_after_per(r, u, action, start.get()); per != nullptr) {
    *period = context::Period::unit;
    return per;
  }
  if (const Text* m = context::minimum_alone(r, u, action, start.get()); m != nullptr) return m;
  if (const Text* m = context::extreme_before_amount(r, u, action, end.get()); m != nullptr) return m;
  if (const Text* month = context::month_after_day(r, u, action); month != nullptr) return month;
  // Before a code's letter and number (art. L. 121-1) the article, though
  // the capital after its period would begin a sentence (art was read and
  // the sentence cut there).
  if (action == u.a_art && context::before_lettered_number(r, u, end.get())) {
    *period = context::Period::inside;
    return &u.e_art;
  }
  // Taken for a word where ambig_abbr says so: nothing is expanded; a day
  // in a range of days is the day (lun.-sam.).
#define FRCA_ABBR_IS(X, n) action == u.a_##n ||
  if ((FREN_ABBR_AMBIGUOUS(FRCA_ABBR_IS, X) false) && context::expands_though_a_word(r, u, start, end)) {
    FREN_ABBR_AMBIGUOUS(FRCA_ABBR_WHEN, X)
  }
#undef FRCA_ABBR_IS
#undef FRCA_ABBR_WHEN
  // "le 3 mar." is March, "mar. 3" Tuesday.
  if (action == u.a_month) return after_number ? &u.month_after_number : &u.month_else;
  // "av. J.-C." is before the era; any other "av." an avenue.
  if (action == u.a_before) {
    if (context::spelled_at(r, u, end.get(), u.before_era)) return &u.before_era_form;
    *period = context::Period::inside;
    return &u.before_else;
  }
  // "no. 5" is the number, "op. cit." the work cited; else the letters.
  if (const Text* e = context::experience_after_word(r, u, action, start.get(), end.get()); e != nullptr) return e;
  if (context::read_before_number(u, action)) {
    if (const Text* title = context::title_before_name(r, u, action, end.get()); title != nullptr) {
      *period = context::Period::inside;
      return title;
    }
    return context::numbered(r, u, action, start.get(), end.get());
  }
  if (action == u.a_work) {
    *period = context::Period::inside;
    return context::work_cited(r, u, end.get());
  }
  // "p. ex." is par exemple, "p. 3" the page; the letter is left to the
  // letter readers.
  if (action == u.a_for_example) return context::for_example_or_page(r, u, end.get());
  // "al. 2" is the paragraph, "et al." the others, "pp. 12" the pages;
  // else the letters.
  if (action == u.a_paragraph) return context::paragraph_or_others(r, u, start.get(), end.get(), period);
  if (action == u.a_pages) return context::pages_before_number(r, u, end.get(), period);
  // The direction follows its street's word and name; before a
  // capitalised name the letter is an initial (rue Jean E. Tremblay).
#define FRCA_ABBR_POINT_WHEN(X, n)                                                         \
  if (action == u.a_##n) {                                                                  \
    if (!lang_common::text::word_earlier_in(r, u, start.get(), u.street_words, kStreetNameReach) || \
        context::capitalised(r, u, context::past_period_and_blank(r, u, end.get())))       \
      return nullptr;                                                                       \
    *period = context::Period::inside;                                                      \
    return &u.e_##n;                                                                        \
  }
  FRCA_ABBR_STREET_POINT(FRCA_ABBR_POINT_WHEN, X)
#undef FRCA_ABBR_POINT_WHEN
  if (action == u.a_saint) {
    if (!context::saint_in_context(r, u, start.get(), end.get(), before == u.spelled.get(r))) return nullptr;
    *period = context::Period::inside;
    return &u.saint;
  }
  return nullptr;
}

// A lawyer's title (Me, and Mes for several) is said only before a
// capitalised name: its period or none, the blank, then a capital and a
// small letter (with the blank alone, a written period hid the name and
// the title was read as the pronoun, its period ending the sentence). The
// plural one is no title where it opens an intonation phrase (the
// possessive at a phrase's start) nor after one of its four characters.
bool title_in_context(rvm::Rule& r, const FrcaAbbrUses& u, bool plural, PtrVar start, PtrVar end) {
  if (!context::capitalised(r, u, context::past_period_and_blank(r, u, end.get()))) return false;
  if (!plural) return true;
  const uint32_t w = r.context(start.get(), u.word, rvm::leftwards);
  if (w != 0 && r.token_before(w, u.word) != 0 && r.on_stream(w, u.phrase.number)) return false;
  const uint32_t left = r.next_token(start.get(), u.inp, rvm::leftwards);
  for (const Text& l : u.masters_not_after)
    if (r.token_named(left, l)) return false;
  return true;
}

// The expansion in the number it is counted in: the imperial units'
// singular, and the shared units'.
const Text* counted(const rvm::Rule& r, const FrcaAbbrUses& u, const Text* expansion) {
  if (expansion != nullptr && context::counted_once(r, u)) {
#define FRCA_ABBR_ONE_CASE(X, n) \
  if (expansion == &u.e_##n) return &u.one_##n;
    FRCA_ABBR_COUNTED(FRCA_ABBR_ONE_CASE, X)
#undef FRCA_ABBR_ONE_CASE
  }
  return context::counted(r, u, expansion);
}

bool fren_abbr(rvm::Rule& r, const FrcaAbbrUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.abbreviations, start, end);
  if (action < 0) return false;
  if (context::capital_name_alone(r, u, action, start.get(), end.get())) return false;
  if (action == u.a_master || action == u.a_masters) {
    const bool plural = action == u.a_masters;
    if (!title_in_context(r, u, plural, start, end)) return false;
    // The title's start, then its i with the circumflex as the letter's
    // accent, then the rest, in that order before end.
    if (!r.insert(u.title_start, start, end)) return false;
    const PtrVar i = r.ptr_local();
    r.insert_before(u.title_i, end);
    r.keep_left(i);
    r.mark(u.circ, i, end);
    r.insert_before(plural ? u.masters_end : u.master_end, end);
    context::mark_period(r, u, context::Period::inside);
    return true;
  }
  context::Period period = context::Period::any;
  const Text* expansion = expansion_of(r, u, action, start, end, &period);
  if (const Text* title = context::journal_title_capital(r, u, action, start.get()); title != nullptr)
    expansion = title;
  if (expansion != nullptr && context::before_journal_word(r, u, action, end.get()))
    period = context::Period::inside;
  if (expansion != nullptr && context::before_bracketed_lone_capital(r, u, end.get())) period = context::Period::inside;
  // Before a building's letter the building's period ends no sentence.
  if (action == u.a_bat && context::before_lone_capital(r, u, end.get())) period = context::Period::inside;
  // Before its code or a part's lone capital a reference's period ends no
  // sentence (réf. FR123, réf. A).
  if (action == u.a_ref &&
      (context::before_code(r, u, end.get()) || context::before_lone_capital(r, u, end.get())))
    period = context::Period::inside;
  // Before the era's name (av. J.-C., apr. J.-C.) the period stands
  // inside the sentence, ahead of the capital of Jésus-Christ.
  if (expansion != nullptr && context::spelled_at(r, u, end.get(), u.before_era)) period = context::Period::inside;
  expansion = counted(r, u, expansion);
  if (expansion == nullptr || !r.insert(*expansion, start, end)) return false;
  context::mark_period(r, u, period);
  return true;
}

}  // namespace
}  // namespace abbreviations

// The context tests of the words before a count or an experience read
// them with cells of their own.
RVM_SHARED_DECL(fren_abbr);
constexpr ::rvm::SharedRule fren_abbr_rule = ::rvm::shared_rule<abbreviations::fren_abbr, 16>("fren_abbr");

}  // namespace frca61::text
