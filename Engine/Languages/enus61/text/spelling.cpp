// Letters read one by one: the names of characters, capitals spelled as an
// initialism, the few hyphenated forms read as one word, and the English
// ending in parentheses. The spelling modes, the lone letter and the small
// edits of the input at a word's end are the common folder's
// (common/text/spelling.cpp).
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/text/char_names.inc"
#include "Engine/Languages/english/text/approximate_sign.h"
#include "Engine/Languages/english/text/slash_before_amount.h"
#include "Engine/Languages/common/text/doubled_sign.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/english/text/mark_after_word.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// Far more characters than a token holds: a walk that goes on longer is a
// fault of the chart and stops.
constexpr int kMaxSpelledChars = 200000;

// ---------------------------------------------------------------------------
// Token edits at word ends.

#define FINAL_PARENTHETICAL_USES(X)           \
  X(Stream, inp, "inp")                       \
  X(Short, language, "language")              \
  X(Short, english, "english")                \
  X(Text, open, "edit.open_paren")            \
  X(Text, before_s, "edit.ending_e")          \
  X(Text, s, "edit.ending_s")                 \
  X(Text, close, "edit.close_paren")          \
  X(Text, apostrophe, "edit.apostrophe")      \
  X(Rule, end_of_word, "end_of_word")         \
  X(Rule, from_right, "delete_inp_from_right") \
  X(Rule, from_left, "delete_inp_from_left")
RVM_USES(FinalParentheticalUses, FINAL_PARENTHETICAL_USES);

// friend(s), box(es): the ending in parentheses joins the word when a
// word ends after it.
bool process_final_parenthetical(rvm::Rule& r, const FinalParentheticalUses& u, rvm::PtrVar end) {
  if (u.language.get(r) != u.english.get(r)) return false;
  const rvm::PtrVar inner = r.ptr_local(), close = r.ptr_local(), after = r.ptr_local();
  if (!(r.scan(end, u.inp, rvm::rightwards) && r.text(u.open) && r.keep_scan(inner))) return false;
  close.set(r, inner.get());
  for (int n = 0; n < kMaxSpelledChars && r.consume(u.before_s, close); ++n) {
  }
  if (!r.consume(u.s, close)) return false;
  after.set(r, close.get());
  if (!r.consume(u.close, after)) return false;
  if (!r.call(u.end_of_word, after)) return true;
  r.call(u.from_right, end, inner);
  r.call(u.from_left, close, after);
  // The word now ends after its ending (friends), and after an apostrophe
  // that follows it (friends').
  end.set(r, after.get());
  r.consume(u.apostrophe, end);
  return true;
}

// ---------------------------------------------------------------------------
// Character names.

#define CN_ONE(X, n) X(Action, a_##n, "char_names:" #n) X(Text, n_##n, "char." #n)
#define CN_TWO(X, n) CN_ONE(X, n) X(Text, n2_##n, "char." #n ".2")
#define CN_THREE(X, n) CN_TWO(X, n) X(Text, n3_##n, "char." #n ".3")

#define CHAR_NAME_USES(X)                            \
  X(Stream, inp, "inp")                              \
  X(Dictionary, dict, "char_names")                  \
  X(Value, letter, "inp.character_type=letter")      \
  X(Value, digit, "inp.character_type=digit")        \
  ENGLISH_APPROXIMATE_SIGN_USES(X)                   \
  ENGLISH_SLASH_BEFORE_AMOUNT_USES(X)                \
  X(Value, fraction, "inp.character_type=fraction")  \
  X(Short, language, "language")                     \
  X(Short, english, "english")                       \
  X(Short, spell_mode, "spell_mode")                 \
  X(Short, spell_alnum, "spell_alnum")               \
  X(Short, spell_three, "spell_mode_three")          \
  X(Short, hyphen_use, "hyphen_use")                 \
  X(Short, between_numbers, "hyphen_between_numbers") \
  X(Short, string_kind, "digit_string_kind")         \
  X(Short, dash_kind, "dash_kind")                   \
  X(Short, phone_kind, "phone_number_kind")          \
  X(Short, point_kind, "point_digits_kind")          \
  X(Short, zip_kind, "zip_code_kind")                \
  X(Short, ssn_kind, "ssn_kind")                     \
  X(Short, date_kind, "date_kind")                   \
  X(Short, slash_use, "slash_use")                   \
  X(Short, measure, "slash_use_measure")             \
  X(Short, variant, "pron_variant")                  \
  X(Short, variant_base, "pron_variant_base")        \
  X(Short, reproc_active, "reproc_active")           \
  X(Short, reproc_address, "reproc_address")         \
  X(Set, counted, "number_sign_words")               \
  X(Text, gap, "char_name.number_gap")               \
  X(Text, about, "char.tilde.about")                 \
  X(Text, sections, "char.sections")                 \
  DOUBLED_SIGN_USES(X)                               \
  LANG_MASKED_STARS_USES(X)                          \
  X(Rule, space, "insert_space")                     \
  X(Rule, previous, "find_previous_word")            \
  X(Rule, extension, "three_letter_extension")       \
  CHAR_NAME_PLAIN(CN_ONE, X)                         \
  CHAR_NAME_NUMBER_SIGN(CN_TWO, X)                   \
  CHAR_NAME_DOT(CN_THREE, X)                         \
  CHAR_NAME_HYPHEN(CN_THREE, X)                      \
  CHAR_NAME_SLASH(CN_TWO, X)                         \
  CHAR_NAME_ZERO(CN_TWO, X)                          \
  X(Action, a_soft_hyphen, "char_names:soft_hyphen")
RVM_USES(CharNameUses, CHAR_NAME_USES);

// The name of the character(s) between the positions, chosen by the
// action of its entry from the spelling mode and the context; null when
// the entry's action says nothing is written, with silent set when not
// even a space goes in.
const rvm::use::Text* choose_name(rvm::Rule& r, const CharNameUses& u, int32_t action, const rvm::PtrVar& start,
                                  const rvm::PtrVar& end, bool& spaced) {
  const int16_t mode = u.spell_mode.get(r);
  if (action == u.a_tilde && english_text::sign_before_number(r, u, end)) return &u.about;
#define CN_PLAIN_CASE(X, n) \
  if (action == u.a_##n) return &u.n_##n;
  CHAR_NAME_PLAIN(CN_PLAIN_CASE, X)
#undef CN_PLAIN_CASE
  if (action == u.a_number_sign) {
    // "#5" and "room # 5", "apartment #": number; otherwise the sign's own
    // name, joined to what it follows ("C#").
    const rvm::PtrVar q = r.ptr_local(), s = r.ptr_local(), e = r.ptr_local();
    q.set(r, end.get());
    r.consume(u.gap, q);
    const bool digit = r.scan(q, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.digit);
    if (digit || (r.call(u.previous, s, e, start) && r.in_set(u.counted, u.inp, s, e))) return &u.n_number_sign;
    spaced = false;
    return &u.n2_number_sign;
  }
  if (action == u.a_dot) {
    if (mode == u.spell_three.get(r)) return &u.n3_dot;
    // A dot of an address being read is its dot: the extension reader,
    // which rewrites what follows, would spell the next label once more
    // than the address reader does.
    if (u.reproc_active.get(r) == u.reproc_address.get(r)) return &u.n_dot;
    return r.call(u.extension, start, end) ? &u.n2_dot : &u.n_dot;
  }
  if (action == u.a_hyphen) {
    if (u.hyphen_use.get(r) == u.between_numbers.get(r)) return &u.n2_hyphen;
    if (u.string_kind.get(r) == u.dash_kind.get(r)) return &u.n3_hyphen;
    return &u.n_hyphen;
  }
  if (action == u.a_slash) {
    const bool per = u.slash_use.get(r) == u.measure.get(r) || english_text::slash_before_amount(r, u, start, end);
    return per ? &u.n2_slash : &u.n_slash;
  }
  if (action == u.a_zero) {
    const int16_t kind = u.string_kind.get(r);
    const bool digits = kind == u.phone_kind.get(r) || kind == u.point_kind.get(r) || kind == u.zip_kind.get(r) ||
                        kind == u.ssn_kind.get(r) || kind == u.date_kind.get(r);
    return u.variant.get(r) == u.variant_base.get(r) && digits ? &u.n2_zero : &u.n_zero;
  }
  spaced = false;
  return nullptr;  // the soft hyphen: silent
}

// The table of names behind the character-name rule; it fails when the
// span has no entry or its entry refuses the context.
bool name_characters(rvm::Rule& r, const CharNameUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const int32_t action = r.lookup(u.dict, start, end);
  if (action < 0) return false;
  if (u.spell_mode.get(r) == u.spell_alnum.get(r)) {
    const bool named = r.scan(start, u.inp, rvm::rightwards) && r.token_next(u.inp) &&
                       (r.is(u.digit) || r.is(u.letter) || r.is(u.fraction));
    if (!named) return false;
  }
  // A masked card's stars before its digits (card ending **** 1234) say nothing.
  if (action == u.a_asterisk && u.spell_mode.get(r) != u.spell_three.get(r) &&
      lang_common::text::masked_stars_end(r, lang_common::text::masked_stars(u), start.get()) != 0)
    return true;
  bool spaced = true;
  const rvm::use::Text* name = choose_name(r, u, action, start, end, spaced);
  if (name == nullptr) return true;
  if (action == u.a_section && u.spell_mode.get(r) != u.spell_three.get(r)) {
    if (lang_common::text::section_sign_beside(r, u, start, end, rvm::Dir::right)) return true;
    if (lang_common::text::section_sign_beside(r, u, start, end, rvm::Dir::left)) name = &u.sections;
  }
  if ((action == u.a_copyright || action == u.a_registered || action == u.a_trademark) &&
      english_text::mark_after_its_word(r, u, start, *name))
    return true;
  if (!r.insert(*name, start, end)) return false;
  if (spaced) r.call(u.space, start);
  return true;
}

bool char_name(rvm::Rule& r, const CharNameUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.language.get(r) != u.english.get(r)) return true;
  return name_characters(r, u, start, end);
}

// The English reading of char_name; the letter plan of a voice that spells
// English letters for another language has no driver here, so the names
// alone are written.
bool eng_char_name(rvm::Rule& r, const CharNameUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  return name_characters(r, u, start, end);
}

// ---------------------------------------------------------------------------
// Letter names and the disk word before a lone letter.

#define DISK_WORD_USES(X)                \
  X(Stream, inp, "inp")                  \
  X(Short, language, "language")         \
  X(Short, english, "english")           \
  X(Set, disk_words, "disk_words")       \
  X(Rule, previous, "find_previous_word")
RVM_USES(DiskWordUses, DISK_WORD_USES);

bool preceding_disk_word(rvm::Rule& r, const DiskWordUses& u, rvm::PtrVar at) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!r.call(u.previous, s, e, at)) return false;
  if (u.language.get(r) != u.english.get(r)) return true;
  return r.in_set(u.disk_words, u.inp, s, e);
}

#define LETTER_NAME_LANGUAGE_USES(X)       \
  X(Short, language, "language")           \
  X(Short, english, "english")
#define LETTER_NAME_USES(X)                \
  LETTER_NAME_LANGUAGE_USES(X)             \
  X(Token, word, "currWord")               \
  X(Field, subcat, "word.subcat")          \
  X(Value, letname, "word.subcat=letname")
RVM_USES(LetterNameUses, LETTER_NAME_USES);
// A program whose words have no subcategory (French) binds the language
// test alone: letter names get their category in English only.
RVM_USES(LetterNameLanguageUses, LETTER_NAME_LANGUAGE_USES);
// Brazilian Portuguese makes the spelled names proper-name noun words.
#define LETTER_NAME_PORTUGUESE_USES(X)                   \
  X(Short, language, "current_language")                \
  X(Short, portuguese, "lang_portuguese")                \
  X(Token, word_vals, "cur_word_vals")                   \
  X(Field, category, "word.category")                    \
  X(Field, por_subcat, "word.subcat")                    \
  X(Value, nounadj, "word.category=nounadj")             \
  X(Value, prop_name, "word.subcat=prop_name")
RVM_USES(LetterNamePortugueseUses, LETTER_NAME_PORTUGUESE_USES);

template <class U>
bool set_letter_name_wordcats(rvm::Rule& r, const U& u) {
  if constexpr (requires { u.portuguese; }) {
    if (u.language.get(r) == u.portuguese.get(r)) {
      set_field(r, u.word_vals, u.category, rvm::kTypeShort, u.nounadj.value);
      set_field(r, u.word_vals, u.por_subcat, rvm::kTypeShort, u.prop_name.value);
    }
  } else if constexpr (requires { u.subcat; }) {
    if (u.language.get(r) == u.english.get(r))
      set_field(r, u.word, u.subcat, rvm::kTypeShort, u.letname.value);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Initialisms and acronyms.

#define ACRONYM_USES(X)                  \
  X(Stream, inp, "inp")                  \
  X(Value, upper, "inp.letcase=upper")   \
  X(Value, lower, "inp.letcase=lower")   \
  X(Value, s, "inp.name=s")              \
  X(Value, apostrophe, "inp.name='")     \
  X(Text, separator, "token_separator")  \
  X(Text, period, "period")              \
  X(Text, drive_mark, "letters.drive_mark") \
  X(Rule, acrotest, "acrotest")          \
  X(Rule, spell_out, "spell_out_sequence") \
  X(Rule, letter_names, "set_letter_name_wordcats")
RVM_USES(AcronymUses, ACRONYM_USES);

// Capitals (and a plural s after them, with the apostrophe of a plural
// possessive) spelled letter by letter when the test says they are no
// word: "FBI", "CDs", "MPs'"; "NASA" is read as a word.
bool acronym(rvm::Rule& r, const AcronymUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar caps_end = r.ptr_local();
  auto capitals_back_to_start = [&](const rvm::PtrVar& from, int least) {
    if (!r.scan(from, u.inp, rvm::leftwards)) return false;
    int n = 0;
    for (; n < kMaxSpelledChars && !r.at(start); ++n)
      if (!(r.token_next(u.inp) && r.is(u.upper) && r.over_token())) return false;
    return n >= least && r.at(start);
  };
  bool found = false;
  // With the plural s set aside first, then without. One capital and an s
  // is a capitalised word (Is, As, Us), not the plural of a letter. The
  // apostrophe a plural possessive keeps after its s (the MPs' votes) is
  // set aside with it: spelled, it would be read by its name.
  if (r.scan(end, u.inp, rvm::leftwards) && (!(r.token_next(u.inp) && r.is(u.apostrophe)) || r.over_token()) &&
      r.token_next(u.inp) && r.is(u.s) && r.is(u.lower) && r.over_token() && r.keep_scan(caps_end) &&
      capitals_back_to_start(caps_end, 2))
    found = true;
  if (!found) {
    caps_end.set(r, end.get());
    found = capitals_back_to_start(caps_end, 1);
  }
  if (!found) return false;
  // One capital with a period is an initial (J. R. Smith), one with a
  // colon a drive (C:): the lone-letter reader takes it with its mark.
  const rvm::PtrVar after_one = r.ptr_local();
  after_one.set(r, start.get());
  if (caps_end.get() == end.get() && r.scan(after_one, u.inp, rvm::rightwards) && r.over_token() &&
      r.keep_scan(after_one) && after_one.get() == end.get()) {
    const rvm::PtrVar mark = r.ptr_local();
    mark.set(r, after_one.get());
    if (r.consume(u.period, after_one) || r.consume(u.drive_mark, mark)) return false;
  }
  if (!r.call(u.acrotest, start, caps_end)) return false;
  r.call(u.spell_out, start, caps_end);
  // The plural s joins the last letter's name (CDs: see dees), so the
  // separator the spelling put before it goes.
  const rvm::PtrVar p = r.ptr_local();
  if (caps_end.get() != end.get() && r.scan(caps_end, u.inp, rvm::leftwards) && r.text(u.separator) &&
      r.keep_scan(p))
    r.erase(u.inp, p, caps_end);
  r.call(u.letter_names);
  return true;
}

#define ACROTEST_USES(X) X(Rule, eng, "eng_acrotest")
RVM_USES(AcrotestUses, ACROTEST_USES);

bool acrotest(rvm::Rule& r, const AcrotestUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  return r.call(u.eng, start, end);
}

// ---------------------------------------------------------------------------
// Hyphenated words read as one word.

constexpr char kFirstParts[] = "hyphen.first.co hyphen.first.e hyphen.first.re";
constexpr char kCoSeconds[] = "hyphen.co.operat hyphen.co.ordinat hyphen.co.opt hyphen.co.own";
constexpr char kESeconds[] = "hyphen.e.mail hyphen.e.book hyphen.e.comm";
constexpr char kReSeconds[] = "hyphen.re.enter hyphen.re.elect hyphen.re.educat hyphen.re.evaluat hyphen.re.examin hyphen.re.emerg";

#define HYPHENATED_USES(X)                       \
  X(Stream, inp, "inp")                          \
  X(Value, letter, "inp.character_type=letter")  \
  X(Value, a, "inp.name=a")                      \
  X(Value, lower, "inp.letcase=lower")           \
  X(Value, con, "inp.letter_type=con")           \
  X(Value, apostrophe, "inp.name='")             \
  X(Text, hyphen, "hyphen.mark")                 \
  X(Texts, firsts, kFirstParts)                  \
  X(Texts, co, kCoSeconds)                       \
  X(Texts, e, kESeconds)                         \
  X(Texts, re, kReSeconds)                       \
  X(Rule, end_of_word, "end_of_word")            \
  X(Rule, lowercase, "convert_to_lowercase")     \
  X(Rule, from_left, "delete_inp_from_left")
RVM_USES(HyphenatedUses, HYPHENATED_USES);

bool eng_hyphenated_word(rvm::Rule& r, const HyphenatedUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar hyphen = r.ptr_local(), second = r.ptr_local(), last = r.ptr_local();
  hyphen.set(r, end.get());
  if (!(r.scan(end, u.inp, rvm::rightwards) && r.text(u.hyphen) && r.keep_scan(second))) return false;
  int letters = 0;
  if (r.scan(second, u.inp, rvm::rightwards))
    for (; letters < kMaxSpelledChars && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++letters) {
    }
  if (letters == 0) return false;
  r.keep_scan(last);
  if (!r.call(u.end_of_word, last)) return false;
  // a-ha, a-okay: a lone small a joins a second part with a vowel.
  const bool lone_a = r.scan(start, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.a) && r.is(u.lower) &&
                      r.over_token() && r.at(hyphen);
  if (lone_a) {
    if (r.scan(start, u.inp, rvm::leftwards) && r.text(u.hyphen)) return false;
    bool consonants = r.scan(second, u.inp, rvm::rightwards);
    for (int n = 0; consonants && n < kMaxSpelledChars && !r.at(last); ++n)
      consonants = r.token_next(u.inp) && (r.is(u.con) || r.is(u.apostrophe)) && r.over_token();
    if (consonants) return false;
    r.mark(u.letter, hyphen, second);
    r.call(u.lowercase, second, last);
    end.set(r, last.get());
    return true;
  }
  const rvm::use::Texts* rows[] = {&u.co, &u.e, &u.re};
  for (int k = 0; k < static_cast<int>(u.firsts.member.size()); ++k) {
    if (!(r.scan(start, u.inp, rvm::rightwards) && r.text(u.firsts.member[k]) && r.at(hyphen))) continue;
    for (const rvm::use::Text& t : rows[k]->member) {
      if (!(r.scan(second, u.inp, rvm::rightwards) && r.text(t))) continue;
      r.call(u.lowercase, second, last);
      r.call(u.from_left, hyphen, second);
      end.set(r, last.get());
      return true;
    }
    return false;
  }
  return false;
}

#define IS_HYPHENATED_USES(X) X(Stream, inp, "inp") X(Text, hyphen, "hyphen.mark")
RVM_USES(IsHyphenatedUses, IS_HYPHENATED_USES);

bool is_hyphenated_word(rvm::Rule& r, const IsHyphenatedUses& u, rvm::PtrVar p) {
  if (!(r.scan(p, u.inp, rvm::rightwards) && r.text(u.hyphen))) return false;
  return !r.text(u.hyphen);
}

}  // namespace

RVM_SHARED(process_final_parenthetical);
RVM_SHARED(char_name);
RVM_SHARED(eng_char_name);
RVM_SHARED(preceding_disk_word);
RVM_SHARED_AS(set_letter_name_wordcats, set_letter_name_wordcats<LetterNameUses>);
RVM_SHARED_DECL(set_letter_name_wordcats_without_subcat);
constexpr ::rvm::SharedRule set_letter_name_wordcats_without_subcat_rule =
    ::rvm::shared_rule<set_letter_name_wordcats<LetterNameLanguageUses>>("set_letter_name_wordcats");
RVM_SHARED_DECL(set_letter_name_wordcats_portuguese);
constexpr ::rvm::SharedRule set_letter_name_wordcats_portuguese_rule =
    ::rvm::shared_rule<set_letter_name_wordcats<LetterNamePortugueseUses>>("set_letter_name_wordcats");
RVM_SHARED(acronym);
RVM_SHARED(acrotest);
RVM_SHARED(eng_hyphenated_word);
RVM_SHARED(is_hyphenated_word);

}  // namespace enus61
