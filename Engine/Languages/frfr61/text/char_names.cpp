// French character names: the characters between two positions replaced
// by their spoken name from the character-name dictionary. Most names are
// fixed; some are chosen by what the address, slash, hyphen and number
// readers left in the token state (@ is "arobase" in an address and "à"
// elsewhere), and the letters that are French words by themselves (a, y,
// t) are named only where they cannot be the word. A capital's name is
// marked upper case, and a name is kept apart from what stands before it.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/doubled_sign.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/frfr61/text/text_rules.h"

namespace frfr61::text::char_names {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The names every other action inserts: the action's name is the name
// literal's after "char.".
#define FREN_PLAIN_NAMES(R, X)                                                                                    \
  R(X, b) R(X, c) R(X, d) R(X, f) R(X, g) R(X, h) R(X, i) R(X, j) R(X, k) R(X, l) R(X, m) R(X, n) R(X, o)          \
  R(X, p) R(X, q) R(X, r) R(X, s) R(X, u) R(X, v) R(X, w) R(X, x) R(X, z) R(X, a_circumflex)                    \
  R(X, c_cedilla) R(X, e_grave) R(X, e_circumflex) R(X, e_trema) R(X, i_circumflex) R(X, i_trema)                  \
  R(X, o_circumflex) R(X, u_grave) R(X, u_circumflex) R(X, u_trema) R(X, ae_ligature)                \
  R(X, oe_ligature) R(X, digit0) R(X, digit2) R(X, digit3) R(X, digit4) R(X, digit5) R(X, digit6) R(X, digit7)     \
  R(X, digit8) R(X, digit9) R(X, comma) R(X, colon) R(X, semicolon) R(X, question) R(X, exclamation)               \
  R(X, open_paren) R(X, close_paren) R(X, open_bracket) R(X, close_bracket) R(X, open_brace) R(X, close_brace)     \
  R(X, quote) R(X, double_quote) R(X, open_guillemet) R(X, close_guillemet) R(X, backslash) R(X, underscore)       \
  R(X, bar) R(X, percent) R(X, per_mille)                                             \
  R(X, dagger) R(X, double_dagger) R(X, ampersand) R(X, plus) R(X, equals)                                    \
  R(X, less)                                                                                                       \
  R(X, greater) R(X, circumflex) R(X, grave) R(X, pound) R(X, cent) R(X, yen)               \
  R(X, section) R(X, paragraph) R(X, copyright) R(X, registered) R(X, trade_mark) R(X, plus_minus)                \
  R(X, times) R(X, divided) R(X, squared) R(X, cubed) R(X, half) R(X, quarter) R(X, three_quarters)               \
  R(X, micro) R(X, middle_dot) R(X, bullet) R(X, ellipsis) R(X, en_dash) R(X, em_dash)            \
  R(X, ordinal_masculine) R(X, ordinal_feminine) R(X, not_sign) R(X, broken_bar) R(X, trema)          \
  R(X, acute) R(X, cedilla) R(X, macron) R(X, currency) R(X, inverted_exclamation) R(X, inverted_question)        \
  R(X, a_acute) R(X, i_acute) R(X, o_acute) R(X, u_acute) R(X, n_tilde) R(X, a_tilde) R(X, o_tilde) R(X, a_ring)   \
  R(X, a_umlaut) R(X, o_umlaut) R(X, o_stroke) R(X, sharp_s) R(X, i_grave) R(X, o_grave) R(X, y_acute) R(X, eth)   \
  R(X, thorn) R(X, s_caron)
#define FREN_PLAIN_NAME_ROW(X, n) X(Action, a_##n, "char_names:" #n) X(Text, n_##n, "char." #n)

#define FREN_CHAR_NAME_USES(X)                                   \
  X(Stream, inp, "inp")                                          \
  X(Stream, word, "word")                                        \
  X(Dictionary, names, "char_names")                             \
  X(Value, letter, "inp.character_type=letter")                  \
  X(Value, digit, "inp.character_type=digit")                    \
  X(Value, fraction, "inp.character_type=fraction")              \
  X(Value, upper, "inp.letcase=upper")                           \
  X(Value, acute, "inp.accent=acute")                   \
  X(Value, proclitic, "word.clitic=procl")                       \
  X(Set, y_subjects, "char.y_subjects")                          \
  X(Set, y_verbs, "char.y_verbs")                                \
  X(Set, y_infinitives, "char.y_infinitives")                    \
  X(Set, y_verbs_after_noun, "char.y_verbs_after_noun")          \
  X(Set, y_letter_before, "char.y_letter_before")                \
  X(Text, y_blank, "char.y_blank")                               \
  X(Short, spell_mode, "spell_mode")                             \
  X(Short, spell_off, "spell_mode_off")                               \
  X(Short, spell_alnum, "spell_mode_alphanumeric")                           \
  X(Short, email_reading, "email_reading")                       \
  X(Short, addr_part, "addr_part")                               \
  X(Short, address_context, "address_context")                   \
  X(Short, slash_reading, "slash_reading")                       \
  X(Short, slash_measure, "slash_measure")                       \
  X(Short, slash_plain, "slash_plain")                           \
  X(Short, hyphen_reading, "hyphen_reading")                     \
  X(Short, hyphen_prev_word, "hyphen_prev_word")                 \
  X(Short, hyphen_next_word, "hyphen_next_word")                 \
  X(Short, number_kind, "number_kind")                           \
  X(Short, token_type, "token_type")                             \
  X(Short, tt_number, "tt_number")                               \
  X(Short, num_dashed, "num_dashed")                             \
  X(Short, number_gender, "number_gender")                       \
  X(Short, feminine, "gender_feminine")                          \
  X(Short, prev_token_kind, "prev_token_kind")                   \
  X(Short, single_chars_kind, "kind_single_chars")               \
  X(Ptr, chart_start, "chart_start")                             \
  X(Ptr, input_end, "input_end")                                 \
  X(Text, initial_period, "char.k_period")                       \
  X(Text, name_hyphen, "char.k_hyphen")                          \
  X(Text, elision, "char.k_apostrophe")                          \
  X(Text, joiner, "char.joiner")                                 \
  X(Text, sections, "char.sections")                             \
  DOUBLED_SIGN_USES(X)                                           \
  X(Action, a_at, "char_names:at")                               \
  X(Text, at_address, "char.at_address")                         \
  X(Text, at, "char.at")                                         \
  X(Action, a_hash, "char_names:hash")                           \
  X(Text, hash, "char.hash")                                     \
  X(Text, hash_number, "char.hash_number")                       \
  X(Action, a_asterisk, "char_names:asterisk")                   \
  X(Text, wildcard, "char.wildcard")                             \
  X(Text, asterisk, "char.asterisk")                             \
  X(Set, form_words, "char.form_words")                          \
  X(Set, star_places, "char.star_places")                        \
  X(Text, stars, "char.stars")                                   \
  X(Text, star, "char.star")                                     \
  X(Set, one_star, "char.one_star")                              \
  X(Value, star_sign, "inp.name=*")                              \
  X(Text, diameter, "tokens.diametre")                           \
  X(Text, times_word, "tokens.fois")                             \
  X(Set, x_not_counts, "char.x_not_counts")                      \
  X(Set, x_letter_words, "char.x_letter_words")                  \
  X(Texts, star_counts, kStarCounts)                             \
  X(Set, counted_stars, "char.counted_stars")                    \
  X(Short, tk_number, "tk_number")                               \
  X(Action, a_tilde, "char_names:tilde")                         \
  X(Text, tilde, "char.tilde")                                   \
  X(Set, volts, "char.volts")                                    \
  X(Set, volt, "char.volt")                                      \
  X(Text, alternating, "char.alternating")                       \
  X(Text, alternating_one, "char.alternating_one")               \
  X(Action, a_hyphen, "char_names:hyphen")                       \
  X(Text, before_next_word, "char.hyphen_next_word")             \
  X(Text, minus, "char.minus")                                   \
  X(Text, minus_under, "char.minus_under")                       \
  X(Set, age_years, "char.age_years")                            \
  X(Text, hyphen, "char.hyphen")                                 \
  X(Action, a_e, "char_names:e")                                 \
  X(Text, e_acute, "char.e_acute")                               \
  X(Text, e, "char.e")                                           \
  X(Action, a_slash, "char_names:slash")                         \
  X(Text, slash_measure_name, "char.slash_measure")              \
  X(Text, slash_plain_name, "char.slash_plain")                  \
  X(Text, slash, "char.slash")                                   \
  X(Action, a_degree, "char_names:degree")                       \
  X(Action, a_euro, "char_names:euro")                           \
  X(Text, euro, "char.euro")                                     \
  X(Text, euros, "char.euros")                                   \
  X(Action, a_dollar, "char_names:dollar")                       \
  X(Text, dollar, "char.dollar")                                 \
  X(Text, dollars, "char.dollars")                               \
  X(Text, degree, "char.degree")                                 \
  X(Text, degrees, "char.degrees")                               \
  X(Short, prev_token_type, "prev_token_type")                   \
  X(Short, number_singular, "number_singular")                   \
  X(Action, a_one, "char_names:one")                             \
  X(Text, one, "char.one")                                       \
  X(Text, first_of_month, "char.first_of_month")                 \
  X(Set, months, "char.months")                                  \
  X(Short, digit_count, "digit_count")                           \
  X(Text, feminine_ending, "char.feminine_ending")               \
  X(Text, half_feminine, "char.half_feminine")                   \
  X(Set, label_nouns, "char.label_nouns")                         \
  X(Action, a_a, "char_names:a")                                 \
  X(Text, a, "char.a")                                           \
  X(Action, a_a_grave, "char_names:a_grave")                     \
  X(Text, a_grave_name, "char.a_grave")                          \
  X(Action, a_y, "char_names:y")                                 \
  X(Text, y, "char.y")                                           \
  X(Action, a_period, "char_names:period")                       \
  X(Text, period, "char.period")                                 \
  X(Action, a_t, "char_names:t")                                 \
  X(Text, t, "char.t")                                           \
  X(Action, a_unsaid, "char_names:unsaid")                       \
  X(Rule, extension, "three_letter_extension")                   \
  X(Rule, gender, "assign_fren_gender_to_number")                \
  X(Rule, in_quotes, "in_quotes")                                \
  X(Rule, uppercase, "mark_uppercase")                           \
  X(Rule, space, "insert_space")                                 \
  LANG_MASKED_STARS_USES(X)                                      \
  FREN_PLAIN_NAMES(FREN_PLAIN_NAME_ROW, X)
// A place's stars written alone, by their count: une étoile ... cinq étoiles.
constexpr char kStarCounts[] = "char.stars_1 char.stars_2 char.stars_3 char.stars_4 char.stars_5";
RVM_USES(FrenCharNameUses, FREN_CHAR_NAME_USES);

bool next_named(const rvm::Rule& r, const FrenCharNameUses& u, uint32_t at, const Text& t) {
  const uint32_t n = r.next_token(at, u.inp);
  return n != 0 && r.token_named(n, t);
}

// The words a form's number may take after its form's word: numéro and
// the number's words (cerfa numéro quatre-vingt-dix-sept mille...).
constexpr int kFormWordReach = 14;

// The words a rating's star may take after its place's word: the number
// of its stars.
constexpr int kStarPlaceReach = 2;

// The most stars a place's rating is written with (hôtel *****).
constexpr int kMostStars = 5;

// The words a run of stars may take after its place's word, that word
// included: two of its name or of what it is like (hôtel neuf **, Hôtel
// du Lac ***).
constexpr int kStarRunPlaceReach = 3;

// The stars of a run written alone a few words after its place's word
// (hôtel ***, Hôtel ** :, hôtel neuf **), counted at its first star; 0
// elsewhere, or past the first.
int stars_after_place(rvm::Rule& r, const FrenCharNameUses& u, const PtrVar& left) {
  const uint32_t before = r.token_before(left.get(), u.inp);
  if (before == 0 || r.token_is(before, u.star_sign) || r.token_is(before, u.letter) || r.token_is(before, u.digit))
    return 0;
  // Further from the place's word, the words between are no number the
  // stars count (hôtel 4*) and no star already named (a run too long).
  const auto named_star = [&](const PtrVar& a, const PtrVar& b) {
    uint32_t end = 0;
    return lang_common::text::numbers::spells(r, u.inp, a.get(), u.asterisk, &end) && end == b.get();
  };
  if (!lang_common::text::word_before_in(r, u, left.get(), u.star_places) &&
      (u.prev_token_kind.get(r) == u.tk_number.get(r) ||
       lang_common::text::word_earlier_where(r, u, left.get(), 1, named_star) != 0 ||
       !lang_common::text::word_earlier_in(r, u, left.get(), u.star_places, kStarRunPlaceReach)))
    return 0;
  int n = 0;
  uint32_t at = left.get();
  for (uint32_t c; n <= kMostStars && (c = r.next_token(at, u.inp)) != 0 && r.token_is(c, u.star_sign);
       at = rvm::tok_right(c))
    ++n;
  const uint32_t after = r.next_token(at, u.inp);
  if (n > kMostStars || (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit)))) return 0;
  return n;
}

// A star after the first of a run counted as a place's rating (hôtel
// ***: trois étoiles said at the first star), which says nothing more:
// the star named just before it, whose count's words end before the
// blank put after them.
bool star_after_count(rvm::Rule& r, const FrenCharNameUses& u, const PtrVar& left) {
  const uint32_t before = r.token_before(left.get(), u.inp);
  const uint32_t next = r.next_token(left.get(), u.inp);
  return next != 0 && r.token_is(next, u.star_sign) && before != 0 && r.token_named(before, u.y_blank) &&
         u.prev_token_kind.get(r) == u.single_chars_kind.get(r) &&
         lang_common::text::word_before_in(r, u, left.get(), u.counted_stars);
}

// The longest word the next-word test reads.
constexpr int kMaxWordLetters = 12;

// The letters right after the blank make a word of the set.
bool next_word_in(rvm::Rule& r, const FrenCharNameUses& u, uint32_t blank, const rvm::use::Set& set) {
  const uint32_t from = rvm::tok_right(blank);
  uint32_t to = from;
  for (int k = 0; k < kMaxWordLetters; ++k) {
    const uint32_t t = r.next_token(to, u.inp);
    if (t == 0 || !r.token_is(t, u.letter)) break;
    to = rvm::tok_right(t);
  }
  return to != from && r.in_set(set, u.inp, r.ptr_local(from), r.ptr_local(to));
}

// The most digits an age is written with.
constexpr int kAgeDigits = 3;

// An age's years after a minus at right, set apart from it or not (les
// -12 ans, gratuit - 6 ans): the minus is its under, moins de. After a
// number it is a range's (5 - 6 ans), no age's under.
bool before_age_years(rvm::Rule& r, const FrenCharNameUses& u, const PtrVar& right) {
  if (u.prev_token_kind.get(r) == u.tk_number.get(r)) return false;
  uint32_t at = right.get();
  if (next_named(r, u, at, u.y_blank)) at = rvm::tok_right(r.next_token(at, u.inp));
  int digits = 0;
  for (uint32_t t; digits <= kAgeDigits && (t = r.next_token(at, u.inp)) != 0 && r.token_is(t, u.digit);
       at = rvm::tok_right(t))
    ++digits;
  const uint32_t blank = r.next_token(at, u.inp);
  return digits > 0 && digits <= kAgeDigits && blank != 0 && r.token_named(blank, u.y_blank) &&
         next_word_in(r, u, blank, u.age_years);
}

// The name an action gives its characters here, or null where the action
// refuses them. Called with the range's first character.
const Text* choose_name(rvm::Rule& r, const FrenCharNameUses& u, int32_t action, const PtrVar& left,
                        const PtrVar& right, uint32_t first) {
  const bool spelling = u.spell_mode.get(r) != u.spell_off.get(r);
  // The slashed O written against its number is a drawing's or a sheet's
  // diameter (Ø12 mm: o barré was said), as it is set apart (Ø 12).
  // A code spelled by its letters and digits reads it so too.
  if (action == u.a_o_stroke && (!spelling || u.spell_mode.get(r) == u.spell_alnum.get(r))) {
    const uint32_t before = r.token_before(left.get(), u.inp), after = r.next_token(right.get(), u.inp);
    if (after != 0 && r.token_is(after, u.digit) && (before == 0 || !r.token_is(before, u.letter))) return &u.diameter;
  }
  // The small x against the number after it, set apart from the word or
  // the bracket before it, is a pack's count (bougies x4, pneus (x2):
  // fois), where its name was said; a processor's x86 and x64 keep it,
  // and so does an equation's unknown (Soit x2).
  if (action == u.a_x && !spelling && !r.token_is(first, u.upper) &&
      !lang_common::text::word_before_in(r, u, left.get(), u.x_letter_words)) {
    const uint32_t before = r.token_before(left.get(), u.inp), digits = r.next_token(right.get(), u.inp);
    uint32_t last = digits;
    for (uint32_t d = digits; d != 0 && r.token_is(d, u.digit); d = r.next_token(rvm::tok_right(d), u.inp)) last = d;
    if (digits != 0 && r.token_is(digits, u.digit) && before != 0 && !r.token_is(before, u.letter) &&
        !r.token_is(before, u.digit) &&
        !r.in_set(u.x_not_counts, u.inp, r.ptr_local(rvm::tok_left(digits)), r.ptr_local(rvm::tok_right(last))))
      return &u.times_word;
  }
  // The section sign doubled (§§ 7-9) is its plural, said once: the first
  // says nothing (fren_char_name), the second paragraphes.
  if (action == u.a_section && !spelling &&
      lang_common::text::section_sign_beside(r, u, left, right, rvm::Dir::left))
    return &u.sections;
#define FREN_PLAIN_NAME_CASE(X, n) \
  if (action == u.a_##n) return &u.n_##n;
  FREN_PLAIN_NAMES(FREN_PLAIN_NAME_CASE, X)
#undef FREN_PLAIN_NAME_CASE
  if (action == u.a_at) return u.email_reading.get(r) == u.addr_part.get(r) ? &u.at_address : &u.at;
  // Right before a number the hash is the number's word (bug #4821:
  // numéro); a key's or a tag's keeps its name.
  if (action == u.a_hash) {
    const uint32_t next = r.next_token(right.get(), u.inp);
    return !spelling && next != 0 && r.token_is(next, u.digit) ? &u.hash_number : &u.hash;
  }
  // Before an extension (*.txt) the star is the wildcard. Between a
  // form's number and its edition (Cerfa n° 12345*03) it is said étoile,
  // as the forms are read out.
  if (action == u.a_asterisk) {
    if (r.call(u.extension, right)) return &u.wildcard;
    const uint32_t next = r.next_token(right.get(), u.inp);
    const bool edition = next != 0 && r.token_is(next, u.digit) &&
                         lang_common::text::word_earlier_in(r, u, left.get(), u.form_words, kFormWordReach);
    if (edition) return &u.wildcard;
    // A place's stars alone after its word are its rating (hôtel ***:
    // astérisque was said for each).
    if (const int stars = stars_after_place(r, u, left); stars > 0) return &u.star_counts[stars - 1];
    // Right after the number of a hotel's, a camping's or a restaurant's
    // stars (Hôtel 4*, camping 3*), the star is their rating: étoiles.
    const bool rating = u.prev_token_kind.get(r) == u.tk_number.get(r) &&
                        lang_common::text::word_earlier_in(r, u, left.get(), u.star_places, kStarPlaceReach);
    if (!rating) return &u.asterisk;
    return lang_common::text::word_before_in(r, u, left.get(), u.one_star) ? &u.star : &u.stars;
  }
  // The alternating current's sign set apart from the volts (230 V ~),
  // as written against them (230 V~): tilde was said.
  if (action == u.a_tilde) {
    if (lang_common::text::word_before_in(r, u, left.get(), u.volts)) return &u.alternating;
    return lang_common::text::word_before_in(r, u, left.get(), u.volt) ? &u.alternating_one : &u.tilde;
  }
  if (action == u.a_hyphen) {
    const int16_t reading = u.hyphen_reading.get(r);
    if (reading == u.hyphen_prev_word.get(r)) return &u.at;
    if (reading == u.hyphen_next_word.get(r)) return &u.before_next_word;
    if (u.number_kind.get(r) != u.num_dashed.get(r)) return &u.hyphen;
    return before_age_years(r, u, right) ? &u.minus_under : &u.minus;
  }
  if (action == u.a_e) return r.token_is(first, u.acute) ? &u.e_acute : &u.e;
  if (action == u.a_slash) {
    const int16_t reading = u.slash_reading.get(r);
    if (reading == u.slash_measure.get(r)) return &u.slash_measure_name;
    return reading == u.slash_plain.get(r) ? &u.slash_plain_name : &u.slash;
  }
  // The sign against the number it counts with an angle's minutes after
  // it (47°12'): degrees in the plural from two on (degré was said
  // whatever the count); the sign alone after its number is the token
  // dictionary's.
  // So are the euro and the dollar after a number the money reader has
  // not taken (2,5 €: one decimal is no cents).
  const bool counted = u.prev_token_type.get(r) == u.tt_number.get(r) && u.number_singular.get(r) == 0;
  if (action == u.a_degree) return counted ? &u.degrees : &u.degree;
  if (action == u.a_euro) return counted ? &u.euros : &u.euro;
  if (action == u.a_dollar) return counted ? &u.dollars : &u.dollar;
  // A lone one before a month's name is the first day, said as its
  // ordinal as the numeric date says it (le 1 mai: l'un mai was read).
  if (action == u.a_one) {
    const uint32_t next = r.next_token(right.get(), u.inp);
    const bool before_month = u.digit_count.get(r) == 1 && next != 0 && r.token_named(next, u.y_blank) &&
                              next_word_in(r, u, next, u.months);
    return before_month ? &u.first_of_month : &u.one;
  }
  const uint32_t after = r.next_token(right.get(), u.inp);
  if (action == u.a_a) {
    // The verb a, but an initial (A.) or a letter spelled or quoted.
    const uint32_t last = r.token_before(right.get(), u.inp);
    const bool initial = last != 0 && r.token_is(last, u.upper) && next_named(r, u, right.get(), u.initial_period);
    return spelling || r.call(u.in_quotes, left, right) || initial ? &u.a : nullptr;
  }
  // The preposition à, named only where it is spelled or quoted.
  if (action == u.a_a_grave) return spelling || r.call(u.in_quotes, left, right) ? &u.a_grave_name : nullptr;
  if (action == u.a_y) {
    // The pronoun y after an elided clitic (j'y, n'y), before a hyphen
    // (y a-t-il), an apostrophe or a period. A lone y after a subject
    // pronoun (il y a, on y va) or bound to an imperative (allez-y) is the
    // pronoun too: the clitic mark covers only the elided clitics, so
    // without these two tests the commonest phrase with y was read with
    // the letter's name.
    if (spelling) return &u.y;
    const uint32_t before_word = r.context(left.get(), u.word, rvm::Dir::left);
    const uint32_t prev_word = before_word != 0 ? r.next_token(before_word, u.word, rvm::Dir::left) : 0;
    if (prev_word != 0 && r.token_is(prev_word, u.proclitic)) return nullptr;
    if (after != 0 && (r.token_named(after, u.name_hyphen) || r.token_named(after, u.elision) ||
                       r.token_named(after, u.initial_period)))
      return nullptr;
    if (prev_word != 0 && r.in_set(u.y_subjects, u.inp, r.ptr_local(rvm::tok_left(prev_word)),
                                   r.ptr_local(rvm::tok_right(prev_word))))
      return nullptr;
    const uint32_t before = r.token_before(left.get(), u.inp);
    if (before != 0 && r.token_named(before, u.name_hyphen)) return nullptr;
    // Between a verb and its infinitive (on peut y aller, il faut y
    // penser) y is the infinitive's pronoun: no subject stands before it
    // there, and the letter's name was said in the commonest of them.
    if (after != 0 && r.token_named(after, u.y_blank) && next_word_in(r, u, after, u.y_infinitives)) return nullptr;
    // After a noun subject, before its verb (les hommes y sont tombés), and
    // in y compris, y is the pronoun; after et or a variable's word it is a
    // letter (x et y sont, la variable y est).
    if (prev_word != 0 && after != 0 && r.token_named(after, u.y_blank) &&
        next_word_in(r, u, after, u.y_verbs_after_noun) &&
        !r.in_set(u.y_letter_before, u.inp, r.ptr_local(rvm::tok_left(prev_word)),
                  r.ptr_local(rvm::tok_right(prev_word))))
      return nullptr;
    // Opening the sentence before a form of avoir or en, y is the pronoun
    // of il y a said without its il (Y a-t-il un problème ?).
    if (prev_word == 0 && after != 0 && r.token_named(after, u.y_blank) && next_word_in(r, u, after, u.y_verbs))
      return nullptr;
    return &u.y;
  }
  if (action == u.a_period) {
    // A period is said alone only when it is all the text read, inside
    // an address or a path being read (jean.dupont@exemple.fr), and as
    // the decimal point of a number (1.5, which the decimals' reader has
    // marked a number before it names its separator): left unsaid
    // elsewhere, it was taken for the sentence's end.
    const uint32_t start = u.chart_start.get(r), end = u.input_end.get(r);
    const bool whole = start != 0 && end != 0 && r.only_marks_between(start, left.get(), u.inp) &&
                       r.only_marks_between(right.get(), end, u.inp);
    const bool in_address = u.address_context.get(r) == u.addr_part.get(r);
    const bool decimal_point = u.token_type.get(r) == u.tt_number.get(r);
    return spelling || whole || in_address || decimal_point ? &u.period : nullptr;
  }
  if (action == u.a_t) {
    // The t between hyphens that binds a verb to its subject (a-t-il) and
    // the elided te (t'as) are no letters to name.
    if (spelling) return &u.t;
    const uint32_t before = r.token_before(left.get(), u.inp);
    if (u.prev_token_kind.get(r) != u.single_chars_kind.get(r) && before != 0 &&
        r.token_named(before, u.name_hyphen))
      return nullptr;
    if (after != 0 && r.token_named(after, u.elision)) return nullptr;
    return &u.t;
  }
  return nullptr;
}

bool fren_char_name(rvm::Rule& r, const FrenCharNameUses& u, PtrVar left, PtrVar right) {
  const int32_t action = r.lookup(u.names, left, right);
  if (action < 0) return false;
  const rvm::ShortVar capital = r.short_local(0);
  const uint32_t first = r.next_token(left.get(), u.inp);
  if (first == 0) return false;
  if (u.spell_mode.get(r) == u.spell_alnum.get(r) && !r.token_is(first, u.letter) && !r.token_is(first, u.digit) &&
      !r.token_is(first, u.fraction))
    return false;
  if (r.token_is(first, u.upper)) capital.set(r, 1);
  // The characters this action stands for are said as they are, and so
  // is a place's star after its run's count.
  if (action == u.a_unsaid || (action == u.a_asterisk && star_after_count(r, u, left))) return true;
  // So are a masked card's stars before its digits (carte **** 1234).
  if (action == u.a_asterisk && lang_common::text::masked_stars_end(r, lang_common::text::masked_stars(u), left.get()))
    return true;
  if (action == u.a_section && u.spell_mode.get(r) == u.spell_off.get(r) &&
      lang_common::text::section_sign_beside(r, u, left, right, rvm::Dir::right))
    return true;
  const Text* name = choose_name(r, u, action, left, right, first);
  // The half before a noun agrees with it as the number one does (½ tasse:
  // une demi-tasse); spelled out it keeps its name.
  if (action == u.a_half && u.spell_mode.get(r) == u.spell_off.get(r)) {
    r.call(u.gender, right);
    if (u.number_gender.get(r) == u.feminine.get(r)) name = &u.half_feminine;
  }
  if (name == nullptr || !r.insert(*name, left, right)) return false;
  if (action == u.a_one && name == &u.one && !lang_common::text::word_before_in(r, u, left.get(), u.label_nouns)) {
    // un becomes une before a feminine noun, but after a noun the number
    // labels (ligne 1 part). The ending goes inside the name's span, so
    // that a reader which replaces what follows the number (the hour word
    // of a clock time) keeps it.
    r.call(u.gender, right);
    // A place's one star (Hôtel 1*) counts étoile, which the noun test
    // does not see behind the sign.
    const uint32_t next = r.next_token(right.get(), u.inp);
    const bool one_star = next != 0 && r.token_is(next, u.star_sign) &&
                          lang_common::text::word_before_in(r, u, left.get(), u.star_places);
    if (one_star || u.number_gender.get(r) == u.feminine.get(r)) r.insert_before(u.feminine_ending, right);
  }
  r.call(u.uppercase, left, capital);
  // A name gets a blank before it, but where it follows the joiner after
  // a letter (the units of vingt-deux join the tens word).
  const uint32_t before = r.token_before(left.get(), u.inp);
  const uint32_t two_before = before != 0 ? r.token_before(rvm::tok_left(before), u.inp) : 0;
  const bool elided = before != 0 && r.token_named(before, u.joiner) && two_before != 0 &&
                      r.token_is(two_before, u.letter);
  if (before == 0 || r.on_stream(left.get(), u.word) || !elided) r.call(u.space, left);
  return true;
}

#define CHAR_NAME_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "fren_char_name")
RVM_USES(CharNameUses, CHAR_NAME_USES);

}  // namespace

RVM_SHARED_LOCALS(fren_char_name, 10);
// In another language the characters are left as they are.
RVM_SHARED_AS(char_name, (lang_common::frame::language_making_hook<CharNameUses>));

}  // namespace frfr61::text::char_names
