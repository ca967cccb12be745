// German letter sequences: a token that begins with a letter read as
// money, as letters and digits, as an abbreviation, as an acronym, as a
// single letter, or as a word (spelled when it has no vowel), its
// bracketed ending joined to it and a hyphenated second word read on its
// own; and the test that tells a run of capitals to spell from one to
// read as a word.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/capital_code.h"
#include "Engine/Languages/common/text/container_code.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::tokens {
namespace {

using lang_common::text::each_char;
using lang_common::text::kMaxLetterRun;
using lang_common::text::next_on;
using rvm::PtrVar;

#define LETTER_SEQUENCE_CORE_USES(X)                    \
  X(Stream, inp, "inp")                                 \
  X(Value, letter, "inp.character_type=letter")         \
  X(Value, digit, "inp.character_type=digit")           \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Value, glid, "inp.letter_type=glid")                \
  X(Value, freight_u, "inp.name=U")                     \
  X(Value, hyphen_char, "inp.name=-")                   \
  X(Text, blank, "blank")                               \
  X(Short, kind, "token_kind")                          \
  X(Short, letters_kind, "token_kind_letters")          \
  X(Short, reading, "letter_reading")                   \
  X(Short, read_as_word, "letter_reading_word")         \
  X(Short, dict_error, "user_dict_error_flag")          \
  X(Short, char_count, "token_char_count")              \
  X(Rule, parenthetical, "process_final_parenthetical") \
  X(Rule, apostrophe, "process_final_apostrophe")       \
  X(Rule, money, "monetary_exp")                        \
  X(Rule, alphanum, "spell_out_alphanum")               \
  X(Rule, abbreviation, "abbreviation")                 \
  X(Rule, reset_end, "reset_endptr")                    \
  X(Rule, lowercase, "convert_to_lowercase")            \
  X(Rule, acronym, "acronym")                           \
  X(Rule, acrotest, "acrotest")                         \
  X(Rule, single_letter, "single_letter")               \
  X(Rule, spell_out, "spell_out_sequence")              \
  X(Rule, normalize, "normalize_letters")               \
  X(Rule, separate, "separate_tokens")
// German joins a hyphenated second word to the token; French reads
// Roman numerals (Louis XIV) once the letters are lowered, before they
// could be spelled as an acronym.
#define GER_LETTER_SEQUENCE_USES(X) LETTER_SEQUENCE_CORE_USES(X) X(Rule, hyphenated, "hyphenated_compound")
// German alone also reads a run whose capitals stand among small letters
// (EuGH, ChatGPT), and keeps as words the ones its set lists (BAföG).
// Capitals each written with its period (U.S.A., J.R.R. Tolkien) are read
// as Castilian reads them.
#define GER_ONLY_LETTER_SEQUENCE_USES(X)                 \
  GER_LETTER_SEQUENCE_USES(X)                            \
  X(Rule, initials, "dotted_initials")                   \
  X(Value, lower, "inp.letcase=lower")                   \
  X(Short, spelled, "letter_reading_spelled")            \
  X(Set, mixed_words, "acronyms_read")                   \
  X(Text, slash, "fractions.slash")                      \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Text, period, "period")                              \
  X(Text, compound_hyphen, "compound.hyphen")            \
  X(Text, version_small, "letters.version.small")        \
  X(Text, version_capital, "letters.version.capital")    \
  X(Text, version_word, "letters.version.word")          \
  X(Texts, inclusive_endings, INCLUSIVE_ENDINGS)         \
  X(Text, part_male, "letters.inclusive.part_male")      \
  X(Text, part_female, "letters.inclusive.part_female")  \
  X(Text, inclusive_blank, "blank")
#define INCLUSIVE_ENDINGS \
  "letters.inclusive.1 letters.inclusive.2 letters.inclusive.3 letters.inclusive.4 letters.inclusive.5"
RVM_USES(GerLetterSequenceUses, GER_ONLY_LETTER_SEQUENCE_USES);
#define ROMAN_LETTER_SEQUENCE_USES(X) LETTER_SEQUENCE_CORE_USES(X) X(Rule, roman, "convert_roman_num")
RVM_USES(RomanLetterSequenceUses, ROMAN_LETTER_SEQUENCE_USES);
// Italian reads the Roman numeral as French does, and first sets an
// elided proclitic apart ("l'amico", "dell'8"): the readings judge the
// word after it, or a number read after it ends the token's reading; the
// token then starts at the proclitic again. Capitals each written with
// its period (U.S.A.) and a name's lone initial (G. Verdi) are read as
// Castilian reads them.
#define PROCLITIC_LETTER_SEQUENCE_USES(X)                  \
  ROMAN_LETTER_SEQUENCE_USES(X)                            \
  X(Rule, initials, "dotted_initials")                     \
  X(Rule, initial_period, "initial_period")                \
  X(Short, read_number, "letter_reading_number")           \
  X(Rule, proclitic, "process_proclitic")                  \
  X(Rule, proclitic_back, "reset_left_endptr")
RVM_USES(ProcliticLetterSequenceUses, PROCLITIC_LETTER_SEQUENCE_USES);
// Finnish joins the hyphenated word as German does, and reads a case
// ending written after the letters ("EU:n", "km:llä"): found before the
// readings (the acronym test spells a run that has one), joined to the
// token after them.
#define FINNISH_LETTER_SEQUENCE_USES(X)                     \
  GER_LETTER_SEQUENCE_USES(X)                               \
  X(Short, in_force, "current_language")                    \
  X(Short, finnish, "finnish_language")                     \
  X(Short, number_case, "number_case")                      \
  X(Ptr, sequence_end, "letter_sequence_end")               \
  X(Ptr, ending_end, "case_ending_end")                     \
  X(Rule, case_ending, "has_case_ending")                   \
  X(Rule, adjust_ending, "adjust_case_ending")
RVM_USES(FinnishLetterSequenceUses, FINNISH_LETTER_SEQUENCE_USES);

// A run with small letters in it that ends in capitals after a small
// letter (EuGH, AfD, StPO, BVerfG, ChatGPT, NetzDG, iOS): a court's,
// a law's or a party's name, or a word with a code after it. The acronym
// reading takes only runs of capitals, so the word reading had them
// ("eugh", "afd"). The capitals after the last small letter are spelled; a
// word before them (one capital at most, at its start, three letters or
// more with a vowel: Chat, Netz, mac) is read as a word, and any other
// head is spelled with them. A run that ends in a small letter (BaFin,
// iPhone, BahnCard) stays a word, and so does one the set of runs read as
// words lists (BAföG). Answers whether it read the run.
template <class U>
bool mixed_capitals(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end) {
  const PtrVar walk = r.ptr_local();
  bool small = false, last_upper = false, head_word = false;
  int letters = 0, inner_capitals = 0;
  bool vowel = false;
  uint32_t tail = 0;
  const bool whole = each_char(r, u.inp, start, end, walk, [&] {
    const bool upper = r.is(u.upper);
    if (!upper && !r.is(u.lower)) return false;
    if (upper && small && tail == 0) {
      tail = walk.get();
      head_word = letters >= 3 && inner_capitals == 0 && vowel;
    }
    if (!upper) {
      small = true;
      tail = 0;
    }
    if (upper && letters > 0) ++inner_capitals;
    if (r.is(u.vow) || r.is(u.glid)) vowel = true;
    last_upper = upper;
    return ++letters < kMaxLetterRun;
  });
  if (!whole || !small || !last_upper || tail == 0) return false;
  if (r.in_set(u.mixed_words, u.inp, start, end)) return false;
  u.reading.set(r, u.spelled.get(r));
  const PtrVar capitals = r.ptr_local(head_word ? tail : start.get());
  r.call(u.spell_out, capitals, end);
  return true;
}

// A lone v written against a number with a point in it is a version's
// (v3.2, V2.0.1), read as the word; the letter was named (fau drei punkt
// zwei). The number after it is read on its own.
template <class U>
bool version_mark(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end) {
  const PtrVar at = r.ptr_local(start.get());
  if (!(r.consume(u.version_small, at) || r.consume(u.version_capital, at)) || !r.same(at, end)) return false;
  uint32_t x = end.get();
  int digits = 0;
  for (; digits < kMaxLetterRun && r.token_is(r.next_token(x, u.inp), u.digit); ++digits)
    x = rvm::tok_right(r.next_token(x, u.inp));
  const PtrVar point = r.ptr_local(x);
  if (digits == 0 || !r.consume(u.period, point) || !next_on(r, u.inp, point, u.digit)) return false;
  if (!r.insert(u.version_word, start, end)) return false;
  u.reading.set(r, u.read_as_word.get(r));
  return true;
}

// The readings after money, tried in their order; the word reading at the
// end always applies.
template <class U>
void read_letters(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end) {
  const PtrVar walk = r.ptr_local();
  if constexpr (requires { u.version_word; }) {
    if (version_mark(r, u, start, end)) return;
  }
  if (lang_common::text::container_code(r, u, start, end)) {
    r.call(u.alphanum, start, end);
    return;
  }
  // Capitals right before a digit are a code: letters and digits, spelled,
  // but for a word before its number (NOEL25). A run whose capitals stop
  // before its end is no code, and no shorter run is tried.
  if (each_char(r, u.inp, start, end, walk, [&] { return r.is(u.upper); }) && next_on(r, u.inp, end, u.digit) &&
      !lang_common::text::capitals_said_before_number<true>(r, u, start, end)) {
    r.call(u.alphanum, start, end);
    return;
  }
  const PtrVar after_abbreviation = r.ptr_local();
  if (r.call(u.abbreviation, start, end, after_abbreviation)) return;
  // A bad user entry for the token leaves its end where the count says.
  if (u.dict_error.get(r) == 1) r.call(u.reset_end, start, end, u.char_count);
  // Capitals with their periods between them are initials, spelled
  // without the periods: the acronym reading would spell their first
  // letter alone and leave the period after it to be read by its name
  // (U.S.A. as u punto esse punto a). After the abbreviations, which hold
  // some (N.B.).
  if constexpr (requires { u.initials; }) {
    if (r.call(u.initials, start, end)) return;
  }
  // The lowering keeps the case marks the acronym test reads.
  r.call(u.lowercase, start, end);
  bool read = false;
  if constexpr (requires { u.mixed_words; }) read = mixed_capitals(r, u, start, end);
  if constexpr (requires { u.roman; }) read = read || r.call(u.roman, start, end);
  // A lone capital with its period before a name is the name's initial
  // (G. Verdi): its period goes and the sentence goes on. The acronym
  // reading spells the capital and leaves its period, which ended the
  // sentence there. A Roman numeral keeps its period (Leone X.).
  if constexpr (requires { u.initial_period; }) {
    if (!read) r.call(u.initial_period, start, end);
  }
  if (!read && !r.call(u.acronym, start, end) && !r.call(u.single_letter, start, end)) {
    bool voiced = false;
    each_char(r, u.inp, start, end, walk, [&] { return !(voiced = r.is(u.vow) || r.is(u.glid)); });
    if (voiced)
      u.reading.set(r, u.read_as_word.get(r));
    else
      r.call(u.spell_out, start, end);
  }
  r.call(u.normalize, start, end);
}

// The shortest word a written-on ending joins.
constexpr int kShortestInclusiveStem = 3;

// A word with the other form's ending written on after a slash
// (Sachbearbeiter/in, Kolleg/innen, eine/n, ein/e) is read as one word with it,
// as German reads such forms aloud; the slash was named between them.
// Only the endings listed, and only where they end the word (km/h, und/oder
// keep their slash). The feminine endings, the list's first two, join only
// a capitalised word, a noun (Lehrer/in): after a verb or another small
// word they are the preposition in (bin/in Berlin). End moves past the
// ending.
constexpr std::size_t kFeminineInclusiveEndings = 2;

// The noun after x has the feminine ending written on after its slash
// (eine/n Buchhalter/in): an article's masculine ending (n, r) is then
// left unsaid and the article is the feminine one the noun is read with
// (eine Buchhalterin, where einen Buchhalterin was read).
constexpr std::size_t kFeminineSingularEnding = 1;
constexpr std::size_t kFirstArticleEnding = 2;
constexpr std::size_t kLastMasculineArticleEnding = 3;
template <class U>
bool feminine_form_next(rvm::Rule& r, const U& u, const PtrVar& x) {
  const PtrVar at = r.ptr_local(x.get());
  if (!r.consume(u.inclusive_blank, at)) return false;
  for (int n = 0; n < kMaxLetterRun && r.consume(u.inclusive_blank, at); ++n) {
  }
  if (!next_on(r, u.inp, at, u.upper)) return false;
  for (int n = 0; n < kMaxLetterRun && next_on(r, u.inp, at, u.letter); ++n)
    at.set(r, rvm::tok_right(r.next_token(at.get(), u.inp.number)));
  if (!r.consume(u.slash, at) || !r.consume(u.inclusive_endings.member[kFeminineSingularEnding], at)) return false;
  return r.call(u.end_of_word, at);
}

// A compound's last part for one sex written on for the other after a
// slash and a hyphen (Kaufmann/-frau) takes the word's first part after
// the hyphen: Kaufmann oder Kauffrau, where oder frau was read.
constexpr int kLongestOtherPartStem = 32;
template <class U>
bool join_other_part(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end, const PtrVar& hyphen,
                     const PtrVar& at, int letters) {
  const int stem = letters - u.part_male.count;
  if (stem < 1 || stem > kLongestOtherPartStem) return false;
  // The hyphen stays (the slash before it is read as oder), the first
  // part after it.
  uint8_t names[kLongestOtherPartStem + 1];
  names[0] = static_cast<uint8_t>(r.token_name(r.next_token(hyphen.get(), u.inp.number), u.inp.number));
  uint32_t x = start.get();
  for (int n = 1; n <= stem; ++n) {
    const uint32_t t = r.next_token(x, u.inp.number);
    names[n] = static_cast<uint8_t>(r.token_name(t, u.inp.number));
    x = rvm::tok_right(t);
  }
  const PtrVar part = r.ptr_local(x), after = r.ptr_local(at.get());
  if (!r.consume(u.part_male, part) || part.get() != end.get()) return false;
  if (!r.consume(u.part_female, after) || !r.call(u.end_of_word, after)) return false;
  return r.insert(u.inp.number, stem + 1, names, hyphen, at);
}

template <class U>
void join_inclusive_ending(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end, int letters) {
  if (letters < kShortestInclusiveStem) return;
  const bool noun = next_on(r, u.inp, start, u.upper);
  const PtrVar at = r.ptr_local(end.get());
  if (!r.consume(u.slash, at)) return;
  // A hyphen may lead the feminine ending (Mitarbeiter/-innen), read as
  // the ending alone is (it read Mitarbeiter oder innen).
  const PtrVar hyphen_at = r.ptr_local(at.get());
  const bool hyphen = noun && r.consume(u.compound_hyphen, at);
  if (hyphen && join_other_part(r, u, start, end, hyphen_at, at, letters)) return;
  const std::size_t last = hyphen ? kFeminineInclusiveEndings : u.inclusive_endings.member.size();
  const PtrVar after = r.ptr_local();
  for (std::size_t k = noun ? 0 : kFeminineInclusiveEndings; k < last; ++k) {
    const rvm::use::Text& t = u.inclusive_endings.member[k];
    after.set(r, at.get());
    if (!r.consume(t, after) || !r.call(u.end_of_word, after)) continue;
    const PtrVar from = r.ptr_local(end.get());
    if (k >= kFirstArticleEnding && k <= kLastMasculineArticleEnding && feminine_form_next(r, u, after)) {
      r.erase(u.inp, from, after);
      return;
    }
    r.erase(u.inp, from, at);
    end.set(r, after.get());
    return;
  }
}

// A period between the letters and a hyphen that joins a word to them
// (Geb.-Datum, Xyz.-Angabe) is the shortened first part's and goes: left
// in, the punctuation ended the sentence at it.
template <class U>
void drop_period_before_hyphen(rvm::Rule& r, const U& u, const PtrVar& end) {
  const PtrVar at = r.ptr_local(end.get());
  if (!r.consume(u.period, at)) return;
  const PtrVar hyphen = r.ptr_local(at.get());
  if (r.consume(u.compound_hyphen, hyphen) && next_on(r, u.inp, hyphen, u.letter)) r.erase(u.inp, end, at);
}

template <class U>
bool letter_sequence(rvm::Rule& r, const U& u, PtrVar start, PtrVar end) {
  if (!next_on(r, u.inp, start, u.letter)) return false;
  r.scan(start, u.inp, rvm::rightwards);
  int steps = 0;
  for (; steps < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++steps) {
  }
  r.keep_scan(end);
  if constexpr (requires { u.inclusive_endings; }) join_inclusive_ending(r, u, start, end, steps);
  u.kind.set(r, u.letters_kind.get(r));
  bool finnish = false;
  if constexpr (requires { u.case_ending; }) {
    finnish = u.in_force.get(r) == u.finnish.get(r);
    const rvm::ShortVar join = r.short_local(0);
    if (finnish && r.call(u.case_ending, end, u.ending_end, join, u.number_case)) u.sequence_end.set(r, end.get());
  }
  const PtrVar proclitic = r.ptr_local();
  if constexpr (requires { u.proclitic; }) r.call(u.proclitic, proclitic, start, end);
  r.call(u.parenthetical, end, end);
  r.call(u.apostrophe, start, end);
  bool read = false;
  if constexpr (requires { u.case_ending; })
    read = finnish && r.call(u.money, start, end);
  else
    read = r.call(u.money, start, end);
  if constexpr (requires { u.read_number; }) read = read || u.reading.get(r) == u.read_number.get(r);
  if (!read) read_letters(r, u, start, end);
  if constexpr (requires { u.compound_hyphen; }) drop_period_before_hyphen(r, u, end);
  if constexpr (requires { u.hyphenated; }) r.call(u.hyphenated, end);
  if constexpr (requires { u.proclitic_back; }) r.call(u.proclitic_back, proclitic, start);
  if constexpr (requires { u.adjust_ending; })
    if (finnish) r.call(u.adjust_ending, end, u.sequence_end, u.ending_end, u.number_case);
  r.call(u.separate, end);
  return true;
}

#define PARENTHETICAL_USES(X)              \
  X(Stream, inp, "inp")                    \
  X(Text, open, "ending.open")             \
  X(Text, close, "ending.close")           \
  X(Text, first, "ending.first")           \
  X(Text, second, "ending.second")         \
  X(Text, third, "ending.third")           \
  X(Text, apostrophe, "edit.apostrophe") \
  X(Rule, end_of_word, "end_of_word")      \
  X(Rule, delete_right, "delete_inp_from_right") \
  X(Rule, delete_left, "delete_inp_from_left")
RVM_USES(ParentheticalUses, PARENTHETICAL_USES);

// A bracketed ending that closes the word ("Freund(e)") joins it: both
// brackets go. One with more letters after it changes nothing.
bool process_final_parenthetical(rvm::Rule& r, const ParentheticalUses& u, PtrVar, PtrVar end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local(), c = r.ptr_local();
  a.set(r, end.get());
  if (!r.consume(u.open, a)) return false;
  b.set(r, a.get());
  const bool ending = (r.consume(u.first, b) && (r.consume(u.second, b) || true)) || r.consume(u.second, b) ||
                      r.consume(u.third, b);
  if (!ending) return false;
  c.set(r, b.get());
  if (!r.consume(u.close, c)) return false;
  if (!r.call(u.end_of_word, c)) return true;
  r.call(u.delete_right, end, a);
  r.call(u.delete_left, b, c);
  end.set(r, c.get());
  r.consume(u.apostrophe, end);
  return true;
}

#define ACRONYM_USES(X)                        \
  X(Stream, inp, "inp")                        \
  X(Value, upper, "inp.letcase=upper")         \
  X(Short, reading, "letter_reading")          \
  X(Short, spelled, "letter_reading_spelled")  \
  X(Rule, test, "acrotest")                    \
  X(Rule, spell_out, "spell_out_sequence")
RVM_USES(AcronymUses, ACRONYM_USES);

// Capitals, every one of them, spelled when the test says so.
bool acronym(rvm::Rule& r, const AcronymUses& u, PtrVar start, PtrVar end) {
  const PtrVar walk = r.ptr_local();
  if (r.same(start, end) || !each_char(r, u.inp, start, end, walk, [&] { return r.is(u.upper); })) return false;
  if (!r.call(u.test, start, end)) return false;
  u.reading.set(r, u.spelled.get(r));
  r.call(u.spell_out, start, end);
  return true;
}

#define ACROTEST_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "ger_acrotest")
RVM_USES(AcrotestUses, ACROTEST_USES);

#define GER_ACROTEST_USES(X)                          \
  X(Stream, inp, "inp")                               \
  X(Value, vow, "inp.letter_type=vow")                \
  X(Value, con, "inp.letter_type=con")                \
  X(Set, spelled, "acronyms_spelled")                 \
  X(Set, words, "acronyms_read")                      \
  X(Text, spelled_pair, "acronym.spelled_pair")       \
  X(Rule, onset, "ger_legal_initial_cons")            \
  X(Rule, coda, "ger_legal_word_final_cons")
RVM_USES(GerAcrotestUses, GER_ACROTEST_USES);

// Spelled (true) or read as a word (false): the first test that applies
// decides.
bool ger_acrotest(rvm::Rule& r, const GerAcrotestUses& u, PtrVar start, PtrVar end) {
  const PtrVar walk = r.ptr_local();
  if (r.in_set(u.words, u.inp, start, end)) return false;
  if (r.in_set(u.spelled, u.inp, start, end)) return true;
  const auto all = [&](const rvm::use::Value& v) { return each_char(r, u.inp, start, end, walk, [&] { return r.is(v); }); };
  if (all(u.con) || all(u.vow)) return true;
  int count = 0;
  uint32_t first = 0, last = 0;
  each_char(r, u.inp, start, end, walk, [&] {
    const uint32_t t = r.next_token(walk.get(), u.inp);
    if (first == 0) first = t;
    last = t;
    return ++count < kMaxLetterRun;
  });
  if (count >= 7) return false;
  // The pair anywhere in the span, ending at its end or before: it starts
  // two characters or more before the end.
  bool pair = false;
  int place = 0;
  const PtrVar at = r.ptr_local();
  each_char(r, u.inp, start, end, walk, [&] {
    at.set(r, walk.get());
    pair = place + 2 <= count && r.consume(u.spelled_pair, at);
    ++place;
    return !pair;
  });
  if (pair) return true;
  if (count >= 2 && !r.token_is(first, u.vow) && !r.call(u.onset, start)) return true;
  if (count >= 2 && r.token_is(last, u.con)) return !r.call(u.coda, end);
  return false;
}

#define HYPHENATED_USES(X)                     \
  X(Stream, inp, "inp")                        \
  X(Value, letter, "inp.character_type=letter") \
  X(Ptr, reproc_end, "reproc_end_ptr")         \
  X(Text, hyphen, "compound.hyphen")           \
  X(Rule, end_of_word, "end_of_word")          \
  X(Rule, ger_compound, "ger_hyphenated_compound")
RVM_USES(HyphenatedUses, HYPHENATED_USES);

// Finnish takes a second word of one letter or more, and its own rule
// gets the hyphen alone.
#define FINNISH_HYPHENATED_USES(X)               \
  X(Stream, inp, "inp")                          \
  X(Value, letter, "inp.character_type=letter")  \
  X(Ptr, reproc_end, "end_reproc_string")        \
  X(Text, hyphen, "compound.hyphen")             \
  X(Short, in_force, "current_language")         \
  X(Short, finnish, "finnish_language")          \
  X(Rule, end_of_word, "end_of_word")            \
  X(Rule, fin_compound, "fin_hyphenated_compound")
RVM_USES(FinnishHyphenatedUses, FINNISH_HYPHENATED_USES);

// A hyphen and a second word of two letters or more that ends the token:
// the second word is read on its own.
template <class U>
bool hyphenated_compound(rvm::Rule& r, const U& u, PtrVar at) {
  if (at.get() == u.reproc_end.get(r)) return false;
  const PtrVar a = r.ptr_local(), c = r.ptr_local();
  a.set(r, at.get());
  if (!r.consume(u.hyphen, a)) return false;
  if (!r.scan(a, u.inp, rvm::rightwards)) return false;
  int letters = 0;
  for (; letters < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++letters) {
  }
  constexpr bool kFinnish = requires { u.fin_compound; };
  if (letters < (kFinnish ? 1 : 2)) return false;
  r.keep_scan(c);
  if (!r.call(u.end_of_word, c)) return false;
  if constexpr (kFinnish) {
    // The hyphen alone goes; the mark before it comes back as it was.
    const PtrVar before = r.ptr_local(at.get());
    if (u.in_force.get(r) == u.finnish.get(r)) r.call(u.fin_compound, before, a);
  } else {
    r.call(u.ger_compound, at, a, c);
  }
  return true;
}

#define GER_HYPHENATED_USES(X)                                \
  X(Stream, morph, "morph")                                   \
  X(Stream, inp, "inp")                                       \
  X(Value, letter, "inp.character_type=letter")               \
  X(Rule, tok_lookup, "tok_lookup")                           \
  X(Rule, delete_right, "delete_inp_from_right")              \
  X(Rule, letter_sequence, "letter_sequence")                 \
  X(Rule, by_name, "single_chars")                            \
  X(Rule, space, "insert_space")                              \
  X(Text, hyphen_mark, "compound.hyphen")                     \
  X(Short, hyphen_between_numbers, "hyphen_between_numbers")  \
  X(Set, day_words, "ranges.day_words")                       \
  X(Set, month_words, "ranges.month_words")                   \
  X(Set, month_short_words, "ranges.month_short_words")       \
  X(Text, name_period, "period")                              \
  X(Value, upper, "inp.letcase=upper")                        \
  X(Short, reading, "letter_reading")                         \
  X(Short, spelled, "letter_reading_spelled")                 \
  X(Short, single, "letter_reading_single")                   \
  X(Rule, spell_out, "spell_out_sequence")
RVM_USES(GerHyphenatedUses, GER_HYPHENATED_USES);

// A number plate's or a code's letters after capitals spelled (HH-AB,
// M-XY): the second part is one or two capitals.
constexpr int kMostCodeCapitals = 2;
bool short_capitals_after_spelled(rvm::Rule& r, const GerHyphenatedUses& u, const PtrVar& after, const PtrVar& end) {
  if (u.reading.get(r) != u.spelled.get(r) && u.reading.get(r) != u.single.get(r)) return false;
  const PtrVar walk = r.ptr_local();
  int capitals = 0;
  return each_char(r, u.inp, after, end, walk, [&] { return r.is(u.upper) && ++capitals <= kMostCodeCapitals; });
}

// The hyphen stands between two months' names or two weekdays' names,
// written whole, and no further part follows (März-April, Montag-Freitag,
// not Juni-Juli-Ausgabe): their span. The second month may be written
// short with its period (Juli-Okt.).
bool between_names(rvm::Rule& r, const GerHyphenatedUses& u, const PtrVar& hyphen, const PtrVar& after,
                   const PtrVar& end) {
  const PtrVar past = r.ptr_local(end.get());
  if (r.consume(u.hyphen_mark, past)) return false;
  uint32_t start = hyphen.get();
  for (int n = 0; n < kMaxLetterRun; ++n) {
    const uint32_t c = r.token_before(start, u.inp.number);
    if (c == 0 || !r.token_is(c, u.letter)) break;
    start = rvm::tok_left(c);
  }
  if (start == hyphen.get()) return false;
  const PtrVar first = r.ptr_local(start);
  for (const rvm::use::Set* names : {&u.month_words, &u.day_words})
    if (r.in_set(*names, u.inp.number, first, hyphen) && r.in_set(*names, u.inp.number, after, end)) return true;
  return r.in_set(u.month_words, u.inp.number, first, hyphen) &&
         r.in_set(u.month_short_words, u.inp.number, after, end) && r.consume(u.name_period, past);
}

// A second word the token dictionary knows keeps the hyphen and takes the
// dictionary's reading; any other loses the hyphen, starts a morph, and is
// read as a letter sequence of its own. Between two months or two weekdays
// the hyphen says the span's bis, as between two numbers (the two names
// were read as one word).
bool ger_hyphenated_compound(rvm::Rule& r, const GerHyphenatedUses& u, PtrVar hyphen, PtrVar after, PtrVar end) {
  if (r.call(u.tok_lookup, after)) return false;
  if (between_names(r, u, hyphen, after, end)) {
    const int16_t was = u.hyphen_between_numbers.get(r);
    u.hyphen_between_numbers.set(r, 1);
    r.call(u.by_name, hyphen, after);
    u.hyphen_between_numbers.set(r, was);
    r.call(u.letter_sequence, after, end);
    r.call(u.space, after);
    hyphen.set(r, end.get());
    return true;
  }
  // Such letters are spelled too, a word of their own: read as a word (ab)
  // and joined, they were glued to the last letter's name (hahab).
  if (short_capitals_after_spelled(r, u, after, end)) {
    r.call(u.delete_right, hyphen, after);
    u.reading.set(r, u.spelled.get(r));
    r.call(u.spell_out, hyphen, end);
    r.call(u.space, hyphen);
    hyphen.set(r, end.get());
    return true;
  }
  r.call(u.delete_right, hyphen, after);
  r.add_mark(u.morph, hyphen);
  r.call(u.letter_sequence, hyphen, end);
  hyphen.set(r, end.get());
  return true;
}

#define GER_NORMALIZE_LETTERS_USES(X) X(Rule, normalizer, "normalize_ger_letters")
RVM_USES(GerNormalizeLettersUses, GER_NORMALIZE_LETTERS_USES);

// The German orthography normaliser over the span; it always succeeds.
bool normalize_letters(rvm::Rule& r, const GerNormalizeLettersUses& u, PtrVar start, PtrVar end) {
  r.call(u.normalizer, start, end);
  return true;
}

}  // namespace

RVM_SHARED_DECL(letter_sequence);
constexpr ::rvm::SharedRule letter_sequence_rule =
    ::rvm::shared_rule<letter_sequence<GerLetterSequenceUses>, 16>("letter_sequence");
// The same readings with the Roman numeral before the acronym, which the
// French programs bind.
RVM_SHARED_DECL(letter_sequence_with_roman);
constexpr ::rvm::SharedRule letter_sequence_with_roman_rule =
    ::rvm::shared_rule<letter_sequence<RomanLetterSequenceUses>, 9>("letter_sequence");
// The same with the elided proclitic set apart first, which the Italian
// program binds.
RVM_SHARED_DECL(letter_sequence_with_proclitic);
constexpr ::rvm::SharedRule letter_sequence_with_proclitic_rule =
    ::rvm::shared_rule<letter_sequence<ProcliticLetterSequenceUses>, 9>("letter_sequence");
// The German readings with the Finnish written case ending, which the
// Finnish program binds.
RVM_SHARED_DECL(letter_sequence_with_case_ending);
constexpr ::rvm::SharedRule letter_sequence_with_case_ending_rule =
    ::rvm::shared_rule<letter_sequence<FinnishLetterSequenceUses>, 9>("letter_sequence");
RVM_SHARED_DECL(hyphenated_compound);
constexpr ::rvm::SharedRule hyphenated_compound_rule =
    ::rvm::shared_rule<hyphenated_compound<HyphenatedUses>, 2>("hyphenated_compound");
// The Finnish program's hook: any letters after the hyphen, its own rule
// on the hyphen.
RVM_SHARED_DECL(hyphenated_compound_finnish);
constexpr ::rvm::SharedRule hyphenated_compound_finnish_rule =
    ::rvm::shared_rule<hyphenated_compound<FinnishHyphenatedUses>, 3>("hyphenated_compound");
RVM_SHARED(ger_hyphenated_compound);
RVM_SHARED(normalize_letters);
RVM_SHARED_LOCALS(process_final_parenthetical, 3);
RVM_SHARED_LOCALS(acronym, 1);
// The program's hook for the decision: the German test while German is in
// force.
RVM_SHARED_AS(acrotest, (lang_common::frame::language_test_hook<AcrotestUses>));
RVM_SHARED_LOCALS(ger_acrotest, 8);

}  // namespace dede61::tokens
