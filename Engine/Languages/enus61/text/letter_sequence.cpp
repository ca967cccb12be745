// Tokens of letters: how a run of letters is to be read (money, letters
// and digits, an abbreviation, an acronym, a hyphenated word, a single
// letter, a word, or letter by letter), and the letter forms the word
// rules expect: small letters, ligatures as letter pairs, a consonantal u.
#include <cstring>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

// Classifies a run of letters in the input stream and rewrites its letters in the chart for the
// rules that follow. The main rule finds the end of the run, then offers the span to one reading
// after another until one accepts it. The readings share the span's two pointer variables, and the
// end may be moved while they run. Lower-casing comes after the acronym test, which needs the
// capitals, and before the English normalizing, which looks for small letters. Further rules here
// decide whether a span can be read as a word at all. This bound ends a walk that never meets its
// end position.
constexpr int kMaxSequenceChars = 200000;

// Walks the characters from start up to end with the scan before each
// one in turn (at its own position p); f answers whether to go on. False
// when f stopped the walk or the characters broke off before end.
template <class F>
bool each_char(rvm::Rule& r, int32_t inp, const rvm::PtrVar& start, const rvm::PtrVar& end, const rvm::PtrVar& p, F&& f) {
  // The walk keeps its place in p, a separate variable, so the caller's start is left as it was.
  p.set(r, start.get());
  for (int steps = 0; steps < kMaxSequenceChars; ++steps) {
    if (!r.scan(p, inp, rvm::rightwards)) return false;
    // The end test comes before f is asked, so an empty span gives true without a single call of
    // f. Callers that need at least one character must check for that themselves.
    if (r.at(end)) return true;
    if (!r.token_next(inp) || !f()) return false;
    // f may have moved the scan, as the pair search in eng_acrotest does, so the step over the
    // character starts afresh from p. For the same reason f must leave p itself alone.
    if (!(r.scan(p, inp, rvm::rightwards) && r.over_token() && r.keep_scan(p))) return false;
  }
  return false;
}

// The languages are program variables like the current language, so they are compared by value at
// run time and not as constants.
#define LETTER_SEQUENCE_USES(X)                         \
  X(Stream, inp, "inp")                                 \
  X(Value, letter, "inp.character_type=letter")         \
  X(Value, digit, "inp.character_type=digit")           \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Value, glid, "inp.letter_type=glid")                \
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
  X(Rule, hyphenated, "eng_hyphenated_word")            \
  X(Rule, single_letter, "single_letter")               \
  X(Rule, spell_out, "spell_out_sequence")              \
  X(Rule, normalize, "normalize_letters")               \
  X(Rule, reset_right, "reset_right_endptr")            \
  X(Rule, separate, "separate_tokens")
RVM_USES(LetterSequenceUses, LETTER_SEQUENCE_USES);
// A program that reads Roman numerals (siglo XXI, Felipe II) names its
// reader too; the English programs have none.
#define ROMAN_LETTER_SEQUENCE_USES(X) LETTER_SEQUENCE_USES(X) X(Rule, roman, "convert_roman_num")
// The extra member roman is what the template tests for at compile time. With the plain view that
// branch is dropped, so such a program need not have a rule of that name.
RVM_USES(RomanLetterSequenceUses, ROMAN_LETTER_SEQUENCE_USES);

// Returns false, with nothing changed, when the language is excluded or no letter stands at start.
// Once a letter is found the rule returns true, whichever reading was taken. The result therefore
// says that the token was handled, not how it was read.
template <class U>
bool letter_sequence(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  const int16_t language = u.language.get(r);
  auto is = [&](const rvm::use::Short& l) { return language == l.get(r); };
  if (is(u.chinese) || is(u.korean)) return false;
  if (!(r.scan(start, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.letter))) return false;
  // The loop body is empty because the condition does the work: it looks at the next token, tests
  // it and steps over it. The scan stops right before the first token that is not a letter.
  for (int steps = 0; steps < kMaxSequenceChars && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++steps) {
  }
  r.keep_scan(end);
  u.kind.set(r, u.letters_kind.get(r));
  // Both rules get end as a variable, not as a value, and they run before any reading, so the
  // readings below work on the span as these two leave it.
  r.call(u.parenthetical, end);
  r.call(u.apostrophe, start, end);

  const rvm::PtrVar encl_start = r.ptr_local(), encl_end = r.ptr_local(), walk = r.ptr_local();
  // Each return in here skips the steps below it, lower-casing and normalizing included. A code of
  // letters and digits, a numeral or an accepted abbreviation thus leaves without them.
  auto word_readings = [&] {
    // A run of capitals right before a digit is a code: letters and digits.
    if (r.scan(start, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.upper)) {
      for (int steps = 0; steps < kMaxSequenceChars && r.token_next(u.inp) && r.is(u.upper) && r.over_token(); ++steps) {
      }
      // In AB12 the scan passes A and B and meets 1, so the token goes to the alphanumeric rule.
      // In Ab1 it stops at b, which is no digit, and the other readings get their turn.
      if (r.token_next(u.inp) && r.is(u.digit)) {
        r.call(u.alphanum, start, end);
        return;
      }
    }
    // Capitals that form a numeral are its number, before they could be
    // taken for an abbreviation or spelled as an acronym.
    if constexpr (requires { u.roman; }) {
      if (r.call(u.roman, start, end)) return;
    }
    if (!is(u.korean) && r.call(u.abbreviation, start, end, encl_end)) return;
    // The flag is set by user_dict_error when an abbreviation entry fails. End is then counted
    // anew from start, so that the readings below see token_char_count characters.
    if (!is(u.korean) && u.rejected.get(r) == 1) r.call(u.reset_end, start, end, u.char_count);
    if (is(u.english)) r.call(u.enclitic, start, end, encl_start, encl_end);
    // The acronym reading tells initialisms by their capitals, so it comes
    // before the token is lower-cased (FBI, CDs, and IBM before its 's).
    bool read = !is(u.korean) && r.call(u.acronym, start, end);
    // When an enclitic end was recorded, the small letters must reach past end to cover the
    // enclitic as well; zero means that none was recorded.
    if (!is(u.korean)) r.call(u.lowercase, start, encl_end.get() != 0 ? encl_end : end);
    // The order matters through short-circuiting: after a successful acronym neither of the other
    // two rules is called. The hyphenated reading is tried for English alone, the single letter
    // for every language that gets here.
    read = read || (is(u.english) && r.call(u.hyphenated, start, end)) || r.call(u.single_letter, start, end);
    if (!read) {
      // A word when some letter is a vowel or a glide, else letter by letter.
      bool voiced = is(u.chinese) || is(u.korean);
      // The walk stops at the first vowel or glide, and its own result is ignored because the
      // answer is in voiced. For cat it ends at a, and the token is read as a word; nth runs to
      // the end with voiced still false and is spelled out.
      if (!voiced) each_char(r, u.inp, start, end, walk, [&] { return !(voiced = r.is(u.vow) || r.is(u.glid)); });
      if (voiced)
        u.reading.set(r, u.read_as_word.get(r));
      else
        r.call(u.spell_out, start, end);
    }
    // Normalizing comes last since it can replace letters in the chart, and the readings above
    // should meet the characters as they were written.
    r.call(u.normalize, start, end);
  };
  // Money is tried before all other readings, and for the listed languages alone. If the rule
  // accepts, none of the word readings runs.
  const bool money = (is(u.english) || is(u.finnish) || is(u.french) || is(u.german) || is(u.italian) ||
                      is(u.portuguese) || is(u.spanish)) &&
                     r.call(u.money, start, end);
  if (!money) word_readings();
  // Has to wait until the readings are done, because they work on the span without the enclitic.
  // The separating rule after it then gets the restored end.
  if (is(u.english)) r.call(u.reset_right, end, encl_start, encl_end);
  r.call(u.separate, end);
  return true;
}

// Moves end from split to restore, provided that end still stands at split. If a reading has moved
// end elsewhere, or restore is zero, end keeps its place.
bool reset_right_endptr(rvm::Rule& r, const rvm::NoUses&, rvm::PtrVar end, rvm::PtrVar split, rvm::PtrVar restore) {
  if (restore.get() != 0 && end.get() == split.get()) end.set(r, restore.get());
  return true;
}

#define RESET_ENDPTR_USES(X) X(Stream, inp, "inp")
RVM_USES(ResetEndptrUses, RESET_ENDPTR_USES);

// Sets end to the position count tokens right of start: with a count of 3, right after the third
// token. A count below 1 leaves end alone. If the stream gives out earlier, end lands where the
// scan stopped.
bool reset_endptr(rvm::Rule& r, const ResetEndptrUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar count) {
  if (count.get() < 1) return true;
  if (!r.scan(start, u.inp, rvm::rightwards, rvm::unfenced)) return true;
  // Counts down in a copy, so the caller's variable keeps its value.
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

// Returns true for other languages too, where it does nothing, so its result does not tell whether
// letters were changed.
bool normalize_letters(rvm::Rule& r, const NormalizeLettersUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, start, end);
  return true;
}

// The ligature values are the small forms in Windows-1252, 0xE6 and 0x9C. A capital ligature is
// therefore found only after convert_to_lowercase has been over the span.
#define NORMALIZE_ENG_USES(X)         \
  X(Stream, inp, "inp")               \
  X(Value, u_letter, "inp.name=u")    \
  X(Value, ae, "inp.name=\xe6")       \
  X(Value, oe, "inp.name=\x9c")       \
  X(Text, u_test, "letters.u")        \
  X(Text, ae_ligature, "letters.ae")  \
  X(Text, ae_pair, "letters.ae_pair") \
  X(Text, oe_ligature, "letters.oe")  \
  X(Text, oe_pair, "letters.oe_pair") \
  X(Rule, u_con, "mark_u_con")
RVM_USES(NormalizeEngUses, NORMALIZE_ENG_USES);

// Walks the span from p to end with q on the far side of the current character. Both positions are
// fixed before anything is edited, so a replacement has its two borders ready.
bool normalize_eng_letters(rvm::Rule& r, const NormalizeEngUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  p.set(r, start.get());
  for (int steps = 0; steps < kMaxSequenceChars && p.get() != 0 && p.get() != end.get(); ++steps) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp))) break;
    // Must be read before the step over the token, since it tests the token right of the scan. It
    // also spares the text matches below for the letters that cannot need them.
    const bool candidate = r.is(u.u_letter) || r.is(u.ae) || r.is(u.oe);
    if (!r.over_token()) break;
    r.keep_scan(q);
    if (candidate) {
      auto is_literal = [&](const rvm::use::Text& t) { return r.scan(p, u.inp, rvm::rightwards) && r.text(t); };
      if (is_literal(u.u_test))
        r.call(u.u_con, p, q);
      else if (is_literal(u.ae_ligature))
        r.insert(u.ae_pair, p, q);
      else if (is_literal(u.oe_ligature))
        r.insert(u.oe_pair, p, q);
    }
    // Going on from q, and not from p, keeps the walk from visiting the letters just inserted.
    p.set(r, q.get());
  }
  return true;
}

#define U_CON_USES(X)                     \
  X(Stream, inp, "inp")                   \
  X(Value, vow, "inp.letter_type=vow")    \
  X(Value, y, "inp.name=y")               \
  X(Value, con, "inp.letter_type=con")    \
  X(Text, before, "letters.before_con_u")
RVM_USES(UConUses, U_CON_USES);

// Marks a u as a consonant when the text before_con_u stands to its left and a vowel or y to its
// right. In but, the t on the right fails the test, so the u stays as it is whatever precedes it.
bool mark_u_con(rvm::Rule& r, const UConUses& u, rvm::PtrVar u_start, rvm::PtrVar u_end) {
  // With no token to the left there is no context to match, and the u is left unmarked.
  if (!(r.scan(u_start, u.inp, rvm::leftwards) && r.token_next(u.inp))) return true;
  const bool before = r.scan(u_start, u.inp, rvm::leftwards) && r.text(u.before);
  const bool after = r.scan(u_end, u.inp, rvm::rightwards) && r.token_next(u.inp) && (r.is(u.vow) || r.is(u.y));
  if (before && after) r.mark(u.con, u_start, u_end);
  return true;
}

#define LOWERCASE_USES(X)                       \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, upper, "inp.letcase=upper")          \
  X(Field, name, "inp.name")                    \
  X(Field, afterslash, "inp.afterslash")        \
  X(Text, keep, "lowercase.keep")
RVM_USES(LowercaseUses, LOWERCASE_USES);

// The small partner of a capital: the value whose name is the capital's
// in small letters; a capital of the keep list stays as it is.
int32_t small_partner(const LowercaseUses& u, int32_t value) {
  for (int i = 0; i < u.keep.count; ++i)
    if (u.keep.data()[i] == value) return value;
  const rvm_stream_decl* d = rvm::stream_decl(u.inp);
  const rvm_field_decl& f = d->fields[u.name.field];
  // The value indexes the table of names directly, so it has to be a name value of this stream.
  // Names longer than one character have no case partner and come back unchanged.
  const char* name = f.value_names[value];
  if (name == nullptr || std::strlen(name) != 1) return value;
  const unsigned char c = static_cast<unsigned char>(name[0]);
  // Windows-1252: A-Z, the accented capitals from 0xC0 (not the sign at
  // 0xD7), and the three capitals of the 0x80 row.
  unsigned char small = c;
  // The accented capitals lie 0x20 below their small forms, as A to Z do: 0xC9 becomes 0xE9. In
  // the 0x80 row the distance is 0x10, so 0x8C becomes 0x9C, and 0x9F has its partner at 0xFF,
  // outside both patterns.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
    small = static_cast<unsigned char>(c + 0x20);
  else if (c == 0x8A || c == 0x8C || c == 0x8E)
    small = static_cast<unsigned char>(c + 0x10);
  else if (c == 0x9F)
    small = 0xFF;
  if (small == c) return value;
  // A field value is a place in the table, not a character code, so the small letter has to be
  // looked up by name. The test for the closing zero keeps out longer names that begin with the
  // same letter. Without a match the capital stays.
  for (int32_t v = 0; v < f.value_count; ++v)
    if (f.value_names[v] != nullptr && static_cast<unsigned char>(f.value_names[v][0]) == small &&
        f.value_names[v][1] == 0)
      return v;
  return value;
}

// Works on the tokens' own data and adds or removes none, so start and end remain valid for the
// caller. It returns false when either position is zero or the chain ends before end; letters
// changed up to that point stay changed.
bool convert_to_lowercase(rvm::Rule& r, const LowercaseUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (start.get() == 0 || end.get() == 0) return false;
  const rvm_stream_decl* d = rvm::stream_decl(u.inp);
  const uint32_t stop = end.get();
  uint32_t x = start.get();
  for (int steps = 0; steps < kMaxSequenceChars; ++steps) {
    if (x == stop) return true;
    const uint32_t n = r.step(x, u.inp);
    if (n == 0) return false;  // the chain broke off before the end
    // Marks lie on the chain between tokens. They are stepped over before the token data is read,
    // because they are not input characters.
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    unsigned char* data = rvm::tok_data(n);
    const auto field = [&](const rvm::use::Field& f) {
      return rvm::read_scalar(data + d->field_offsets[f.field], d->fields[f.field].type);
    };
    const auto one_byte = [&](const rvm::use::Value& v) {
      return rvm::read_scalar(data + d->field_offsets[v.field], d->fields[v.field].type) == v.value;
    };
    if (one_byte(u.letter) && one_byte(u.upper)) {
      const int32_t small = small_partner(u, field(u.name));
      // A capital without a partner, or one on the keep list, comes back as itself and is not
      // initialized again.
      if (small != field(u.name)) {
        // The small letter's own features; what other rules marked stays.
        const int32_t afterslash = field(u.afterslash);
        const uint8_t value = static_cast<uint8_t>(small);
        // Filling the fields from the new name would also overwrite afterslash, which is why that
        // field is read before this call and written back after it.
        vinitflds(u.inp, data, &value);
        data[d->field_offsets[u.afterslash.field]] = static_cast<uint8_t>(afterslash);
      }
    }
    x = rvm::tok_right(n);
  }
  return true;
}

#define ENG_ACROTEST_USES(X)                   \
  X(Stream, inp, "inp")                    \
  X(Value, con, "inp.letter_type=con")     \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Set, always, "always_spelled")         \
  X(Set, never, "never_spelled")           \
  X(Text, pair, "letters.spelled_pair")    \
  X(Rule, onset, "eng_legal_initial_cons") \
  X(Rule, coda, "eng_legal_final_cons")
RVM_USES(EngAcrotestUses, ENG_ACROTEST_USES);

// True means that the span is to be spelled letter by letter, false that it can be said as a word.
// The tests run from the surest to the weakest, and the first that applies decides.
bool eng_acrotest(rvm::Rule& r, const EngAcrotestUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  // The exceptions come first, so a span in both sets is not spelled.
  if (r.in_set(u.never, u.inp, start, end)) return false;
  if (r.in_set(u.always, u.inp, start, end)) return true;
  const rvm::PtrVar p = r.ptr_local();
  // A span of consonants alone or of vowels alone is spelled at any length, since this comes
  // before the length test. An empty span passes here as well, because each_char is true for it.
  if (each_char(r, u.inp, start, end, p, [&] { return r.is(u.con); })) return true;
  if (each_char(r, u.inp, start, end, p, [&] { return r.is(u.vow); })) return true;
  int length = 0;
  // Counting stops at the seventh character, as longer spans need no exact length. Six characters
  // leave length at 6 and go on to the tests below; seven make it 7, and the span is taken as a
  // word.
  each_char(r, u.inp, start, end, p, [&] { return ++length < 7; });
  if (length >= 7) return false;
  // The pair anywhere in the span.
  bool pair = false;
  const rvm::PtrVar q = r.ptr_local();
  // The text is matched from q, a copy of the current position, at each character in turn. The
  // walk ends at the first match, and pair carries the answer.
  each_char(r, u.inp, start, end, p, [&] {
    q.set(r, p.get());
    return !(pair = r.scan(q, u.inp, rvm::rightwards) && r.text(u.pair)) && r.scan(p, u.inp, rvm::rightwards);
  });
  if (pair) return true;
  // The last two tests look at the edges: the beginning must be a legal English onset and the
  // ending a legal coda. If either fails, the span is spelled.
  if (!r.call(u.onset, start)) return true;
  if (!r.call(u.coda, end)) return true;
  return false;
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

// A legal word has letters throughout, at least one vowel or y, and at least one character that
// matches neither of the two only texts. An empty span fails for want of a vowel, and for Italian
// the answer is false whatever the span.
bool isLegalWord(rvm::Rule& r, const LegalWordUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.language.get(r) == u.italian.get(r)) return false;
  bool voiced = false, other = false;
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  const bool letters = each_char(r, u.inp, start, end, p, [&] {
    if (!r.is(u.letter)) return false;
    // The y is tested by name in both cases because this rule does not lower-case the span first.
    // It lets a word such as rhythm pass.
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

// Reports a failed user dictionary entry through a linked function. For the abbreviation volume it
// also raises the flag that makes letter_sequence set its end anew.
bool user_dict_error(rvm::Rule& r, const UserDictErrorUses& u, rvm::PtrVar start, rvm::PtrVar end,
                     rvm::ShortVar volume) {
  // The function is given the offsets of the variables, not their values, along with the instance
  // they belong to.
  const uint32_t args[4] = {r.instance_ref(), volume.offset(), start.offset(), end.offset()};
  call_link(r, "callInsertLastDictString", args, 4);
  if (volume.get() == u.abbr_volume.get(r)) u.rejected.set(r, int16_t{1});
  return true;
}

}  // namespace

RVM_SHARED_AS(letter_sequence, letter_sequence<LetterSequenceUses>);
RVM_SHARED_DECL(letter_sequence_with_roman);
// Both instances of the template carry the rule name letter_sequence, so a program calls the rule
// by the same name whether or not it reads Roman numerals.
constexpr ::rvm::SharedRule letter_sequence_with_roman_rule =
    ::rvm::shared_rule<letter_sequence<RomanLetterSequenceUses>>("letter_sequence");
RVM_SHARED(reset_right_endptr);
RVM_SHARED(reset_endptr);
RVM_SHARED(normalize_letters);
RVM_SHARED(normalize_eng_letters);
RVM_SHARED(mark_u_con);
RVM_SHARED(convert_to_lowercase);
RVM_SHARED(eng_acrotest);
RVM_SHARED(isLegalWord);
RVM_SHARED(user_dict_error);

}  // namespace enus61
