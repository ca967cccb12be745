// French letter tokens: a single letter said by its name, a run of
// capitals spelled when no French word could be written so, the test that
// decides it, the rewriting of letters French spelling does not use into
// the ones the letter rules read, and the one-syllable test of schwa
// deletion. The same bodies serve the Canadian program; where the two
// differ they ask the dialect.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/drive_letter.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/frfr61/letters/letters_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letters {
namespace letter_tokens {
namespace {

using lang_common::text::each_char;
using lang_common::text::kMaxLetterRun;
using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Texts;

#define SINGLE_LETTER_USES(X)                             \
  X(Stream, inp, "inp")                                   \
  X(Short, letter_tok_type, "letter_tok_type")            \
  X(Short, single_letter, "ltt_single_letter")            \
  X(Ptr, null_ptr, "null_ptr")                            \
  X(Text, drive_mark, "letters.drive_mark")               \
  X(Value, slash, "inp.name=/")                           \
  X(Value, backslash, "inp.name=\\")                     \
  X(Rule, intercole, "t_intercole")                       \
  X(Rule, single_chars, "single_chars")                   \
  X(Rule, trailing_period, "process_trailing_period")     \
  X(Rule, disk_word, "preceding_disk_word")
RVM_USES(SingleLetterUses, SINGLE_LETTER_USES);

// Exactly one token: the letter by its name, its period settled; a drive
// letter's colon is the drive's (read with it before a path separator,
// silent after a disk word), not the sentence's end.
bool single_letter(rvm::Rule& r, const SingleLetterUses& u, PtrVar start, PtrVar end) {
  if (!(r.scan(start, u.inp, rvm::rightwards) && r.over_token() && r.at(end))) return false;
  if (r.call(u.intercole, start, end)) return true;
  u.letter_tok_type.set(r, u.single_letter.get(r));
  lang_common::text::drive_letter::colon_read_with_letter(r, u, start, end);
  r.call(u.single_chars, start, end);
  const PtrVar none = r.ptr_local(u.null_ptr.get(r));
  if (r.call(u.trailing_period, start, end, none)) return true;
  lang_common::text::drive_letter::colon_kept_silent(r, u, start, end);
  return true;
}

#define ACRONYM_USES(X)                                   \
  X(Stream, inp, "inp")                                   \
  X(Value, letter, "inp.character_type=letter")           \
  X(Value, upper, "inp.letcase=upper")                    \
  X(Short, letter_tok_type, "letter_tok_type")            \
  X(Short, acronym, "ltt_acronym")                        \
  X(Rule, test, "acrotest")                               \
  X(Rule, spell_out, "spell_out_sequence")                \
  X(Rule, wordcats, "set_letter_name_wordcats")
RVM_USES(AcronymUses, ACRONYM_USES);

// Two capitals or more (for Italian one will do), every letter of the
// span typed as a capital, and spelled when the test says so; the names
// spelled get the categories of letter names.
template <int kMinCapitals>
bool acronym(rvm::Rule& r, const AcronymUses& u, PtrVar start, PtrVar end) {
  // The walk stops at the span's start, which may be another mark of the
  // same place (a token's start among the other streams' marks).
  using ::lang_common::text::numbers::same_place;
  int capitals = 0;
  uint32_t at = end.get();
  for (; capitals < kMaxLetterRun && !same_place(r, u.inp, at, start.get()); ++capitals) {
    const uint32_t t = r.token_before(at, u.inp);
    if (!(r.token_is(t, u.letter) && r.token_is(t, u.upper))) return false;
    at = rvm::tok_left(t);
  }
  if (capitals < kMinCapitals || !same_place(r, u.inp, at, start.get())) return false;
  if (!r.call(u.test, start, end)) return false;
  u.letter_tok_type.set(r, u.acronym.get(r));
  r.call(u.spell_out, start, end);
  r.call(u.wordcats);
  return true;
}

#define ACROTEST_CORE_USES(X)                      \
  X(Stream, inp, "inp")                            \
  X(Value, vow, "inp.letter_type=vow")             \
  X(Value, con, "inp.letter_type=con")             \
  X(Set, spelled, "acronyms_spelled")              \
  X(Set, read, "acronyms_read")
#define FREN_ACROTEST_USES(X)                      \
  ACROTEST_CORE_USES(X)                            \
  X(Text, spelled_ending, "acronym.spelled_ending") \
  X(Text, code_hyphen, "acronym.code_hyphen")      \
  X(Set, spelled_before_number, "acronyms_spelled_before_number") \
  X(Text, citation_comma, "acronym.citation_comma") \
  X(Text, blank, "blank")                          \
  X(Value, digit, "inp.character_type=digit")      \
  X(Rule, onset, "fren_legal_initial_cons")        \
  X(Rule, coda, "fren_legal_word_final_cons")
RVM_USES(FrenAcrotestUses, FREN_ACROTEST_USES);
// Brazilian Portuguese asks its own cluster tests and has no ending that
// spells a run.
#define POR_ACROTEST_USES(X)                       \
  ACROTEST_CORE_USES(X)                            \
  X(Rule, onset, "por_legal_initial_cons")         \
  X(Rule, coda, "por_legal_final_cons")
RVM_USES(PorAcrotestUses, POR_ACROTEST_USES);

// Spelled (true) or read as a word (false): the first test that applies
// decides. The limits are the program's: French spells three vowels and
// more, Portuguese any run of vowels; seven letters and more are a word.
// A glide letter is neither a consonant nor a vowel here; French asks
// the onset test of a run that a glide opens too, Portuguese of one that
// a consonant opens only.
inline constexpr int kCodePrefixLetters = 2;

template <class U, int kVowelsSpelled, bool kGlideOpens>
bool capitals_spelled(rvm::Rule& r, const U& u, PtrVar start, PtrVar end) {
  if (r.in_set(u.read, u.inp, start, end)) return false;
  if (r.in_set(u.spelled, u.inp, start, end)) return true;
  uint32_t first = 0, last = 0, before_last = 0;
  int count = 0;
  bool all_con = true, all_vow = true;
  const PtrVar walk = r.ptr_local();
  each_char(r, u.inp, start, end, walk, [&] {
    const uint32_t t = r.next_token(walk.get(), u.inp);
    if (first == 0) first = t;
    before_last = last;
    last = t;
    all_con = all_con && r.token_is(t, u.con);
    all_vow = all_vow && r.token_is(t, u.vow);
    return ++count < kMaxLetterRun;
  });
  if (count == 0) return false;
  if (all_con) return true;
  if (all_vow && count >= kVowelsSpelled) return true;
  if (count >= 7) return false;
  // A code's two-letter prefix before its hyphen and number (FA-2027-0012,
  // AB-12) is spelled, where fa was read as the note; a word before its
  // number stays one (COVID-19).
  if constexpr (requires { u.code_hyphen; }) {
    const uint32_t hyphen = r.next_token(end.get(), u.inp);
    const uint32_t digit = hyphen == 0 ? 0 : r.next_token(rvm::tok_right(hyphen), u.inp);
    if (count <= kCodePrefixLetters && r.token_named(hyphen, u.code_hyphen) && r.token_is(digit, u.digit))
      return true;
  }
  // A court's letters before the number of its ruling's date (CE, 12 mai
  // 2010), where the word was read.
  if constexpr (requires { u.spelled_before_number; }) {
    uint32_t next = r.next_token(end.get(), u.inp);
    if (r.token_named(next, u.citation_comma)) next = r.next_token(rvm::tok_right(next), u.inp);
    const uint32_t digit = r.token_named(next, u.blank) ? r.next_token(rvm::tok_right(next), u.inp) : 0;
    if (r.token_is(digit, u.digit) && r.in_set(u.spelled_before_number, u.inp, start, end)) return true;
  }
  if constexpr (requires { u.spelled_ending; }) {
    const Text& e = u.spelled_ending;
    if (count >= 2 && e.count == 2 && r.token_name(before_last, u.inp) == e.data()[0] &&
        r.token_name(last, u.inp) == e.data()[1])
      return true;
  }
  const bool opens = kGlideOpens ? !r.token_is(first, u.vow) : r.token_is(first, u.con);
  if (count >= 2 && opens && !r.call(u.onset, start)) return true;
  if (count >= 2 && r.token_is(last, u.con) && !r.call(u.coda, end)) return true;
  return false;
}

#define ACROTEST_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "fren_acrotest")
RVM_USES(AcrotestHookUses, ACROTEST_HOOK_USES);
#define ABBR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "fren_abbr")
RVM_USES(AbbrHookUses, ABBR_HOOK_USES);

#define NORMALIZE_LETTERS_USES(X) X(Rule, letters, "normalize_fren_letters")
RVM_USES(NormalizeLettersUses, NORMALIZE_LETTERS_USES);

bool normalize_letters(rvm::Rule& r, const NormalizeLettersUses& u, PtrVar start, PtrVar end) {
  r.call(u.letters, start, end);
  return true;
}

#define NORMALIZE_FREN_USES(X)                                   \
  X(Stream, inp, "inp")                                          \
  X(Stream, word, "word")                                        \
  X(Value, letter, "inp.character_type=letter")                  \
  X(Value, vow, "inp.letter_type=vow")                           \
  X(Value, upper, "inp.letcase=upper")                           \
  X(Value, circ, "inp.accent=circ")                              \
  X(Short, dialect, "dialect")                                   \
  X(Short, canada, "dialect_canada")                             \
  X(Ptr, chart_start, "rvm_start")                               \
  X(Text, dropped, "rewrite.dropped")                            \
  X(Text, kept_before, "rewrite.kept_before")                    \
  X(Text, lone_capital, "rewrite.lone_capital")                  \
  X(Text, lone_capital_to, "rewrite.lone_capital_to")            \
  X(Rule, inversion_t, "test_for_t_intercole")                   \
  X(Texts, a_group, kAGroup)                                     \
  X(Text, a_to, "rewrite.a")                                     \
  X(Text, n_tilde, "rewrite.n_tilde")                            \
  X(Text, n_tilde_before_vowel, "rewrite.n_tilde_before_vowel")  \
  X(Text, n_tilde_else, "rewrite.n_tilde_else")                  \
  X(Text, eth, "rewrite.eth")                                    \
  X(Text, eth_to, "rewrite.eth_to")                              \
  X(Texts, i_group, kIGroup)                                     \
  X(Text, i_to, "rewrite.i")                                     \
  X(Text, i_circ, "rewrite.i_circ")                              \
  X(Text, y_acute, "rewrite.y_acute")                            \
  X(Text, y_to, "rewrite.y_to")                                  \
  X(Texts, o_group, kOGroup)                                     \
  X(Text, o_to, "rewrite.o")                                     \
  X(Texts, u_group, kUGroup)                                     \
  X(Text, u_to, "rewrite.u")                                     \
  X(Text, s_caron, "rewrite.s_caron")                            \
  X(Text, sharp_s, "rewrite.sharp_s")                            \
  X(Text, sharp_s_to, "rewrite.sharp_s_to")                      \
  X(Text, ae, "rewrite.ae")                                      \
  X(Text, ae_to, "rewrite.ae_to")                                \
  X(Rule, delete_right, "delete_inp_from_right")
constexpr char kAGroup[] = "rewrite.a_acute rewrite.a_tilde rewrite.a_trema rewrite.a_ring";
constexpr char kIGroup[] = "rewrite.i_grave rewrite.i_acute";
constexpr char kOGroup[] = "rewrite.o_grave rewrite.o_acute rewrite.o_tilde rewrite.o_trema rewrite.o_slash";
constexpr char kUGroup[] = "rewrite.u_acute rewrite.u_trema";
RVM_USES(NormalizeFrenUses, NORMALIZE_FREN_USES);

// Letter by letter, the first rewrite that applies: a letter French does
// not write becomes the one the letter rules read for it, and keeps its
// capital. What a rewrite puts in is never looked at again.
bool normalize_fren_letters(rvm::Rule& r, const NormalizeFrenUses& u, PtrVar start, PtrVar end) {
  const PtrVar cur = r.ptr_local(start.get()), after = r.ptr_local();
  for (int steps = 0; steps < kMaxLetterRun && cur.get() != end.get(); ++steps) {
    const uint32_t t = r.next_token(cur.get(), u.inp);
    if (t == 0) return true;
    if (!r.token_is(t, u.letter)) {
      cur.set(r, rvm::tok_right(t));
      continue;
    }
    after.set(r, rvm::tok_right(t));
    const bool capital = r.token_is(t, u.upper);
    const auto is = [&](const Text& l) { return r.token_named(t, l); };
    const auto in = [&](const Texts& group) {
      for (const Text& l : group)
        if (is(l)) return true;
      return false;
    };
    const auto put = [&](const Text& l) { return r.insert(l, cur, after); };
    if (is(u.dropped)) {
      // The mark (an apostrophe) stays only before a last letter that is
      // the one it is kept before ("McDonald's"); anywhere else it goes and
      // the letter after it is the next looked at.
      const uint32_t next = r.next_token(after.get(), u.inp);
      if (!(r.token_named(next, u.kept_before) && r.only_marks_between(rvm::tok_right(next), end.get(), u.inp))) {
        // The span's last character goes without the span's end: the
        // caller goes on from that mark.
        if (r.only_marks_between(after.get(), end.get(), u.inp)) return r.erase(u.inp, cur, after) || true;
        r.call(u.delete_right, cur, after);
        continue;
      }
    } else if (is(u.lone_capital) && capital && cur.get() == start.get() &&
               r.only_marks_between(after.get(), end.get(), u.inp)) {
      // A lone capital a that opens the text is the preposition whose
      // accent capitals drop ("A Paris"), except before the t of an
      // inversion: "A-t-il", "A-t-elle", "A-t-on" are the verb (à is never
      // inverted), and the rewrite would lose the question's verb.
      const uint32_t w = r.context(start.get(), u.word, rvm::leftwards);
      const PtrVar probe = r.ptr_local(after.get());
      if ((w == u.chart_start.get(r) || w == 0) && !r.call(u.inversion_t, probe)) put(u.lone_capital_to);
    } else if (in(u.a_group)) {
      put(u.a_to);
    } else if (is(u.n_tilde)) {
      const uint32_t next = r.next_token(after.get(), u.inp);
      put(r.token_is(next, u.vow) ? u.n_tilde_before_vowel : u.n_tilde_else);
    } else if (is(u.eth)) {
      put(u.eth_to);
    } else if (in(u.i_group)) {
      put(u.i_to);
    } else if (is(u.i_circ)) {
      // Canadian French keeps the circumflex as the letter's accent.
      if (put(u.i_to) && u.dialect.get(r) == u.canada.get(r)) r.mark(u.circ, cur, after);
    } else if (is(u.y_acute)) {
      put(u.y_to);
    } else if (in(u.o_group)) {
      put(u.o_to);
    } else if (in(u.u_group)) {
      put(u.u_to);
    } else if (is(u.s_caron)) {
      put(u.kept_before);
    } else if (is(u.sharp_s)) {
      put(u.sharp_s_to);
    } else if (is(u.ae)) {
      put(u.ae_to);
    }
    if (capital) r.mark(u.upper, cur, after);
    if (r.only_marks_between(after.get(), end.get(), u.inp)) return true;
    cur.set(r, after.get());
  }
  return true;
}

#define ONE_SYLL_USES(X)                  \
  X(Stream, phone, "phone")               \
  X(Value, vow, "phone.class=vow")        \
  X(Value, con, "phone.class=con")        \
  X(Text, schwa, "one_syll.final_schwa")
RVM_USES(OneSyllUses, ONE_SYLL_USES);

// One vowel among the phones of the span; a final schwa, alone or before
// one consonant, does not count as a second.
bool is_one_syll(rvm::Rule& r, const OneSyllUses& u, PtrVar start, PtrVar end) {
  uint32_t phones[64] = {};
  int n = 0;
  for (uint32_t at = start.get(); at != end.get(); ++n) {
    if (n == 64) return false;
    const uint32_t t = r.next_token(at, u.phone);
    if (t == 0 || r.only_marks_between(at, end.get(), u.phone)) break;
    phones[n] = t;
    at = rvm::tok_right(t);
  }
  int vowels = 0, first_vowel = -1;
  for (int k = 0; k < n; ++k)
    if (r.token_is(phones[k], u.vow) && vowels++ == 0) first_vowel = k;
  if (vowels == 1) return true;
  if (vowels != 2) return false;
  // The second vowel is the schwa, last or before one last consonant.
  const int schwa = r.token_named(phones[n - 1], u.schwa) ? n - 1
                    : n >= 2 && r.token_named(phones[n - 2], u.schwa) && r.token_is(phones[n - 1], u.con) ? n - 2
                                                                                                          : -1;
  return schwa > first_vowel;
}

}  // namespace
}  // namespace letter_tokens

RVM_SHARED_AS(single_letter, letter_tokens::single_letter);
RVM_SHARED_AS(acronym, letter_tokens::acronym<2>);
RVM_SHARED_DECL(acronym_one_capital);
constexpr ::rvm::SharedRule acronym_one_capital_rule = ::rvm::shared_rule<letter_tokens::acronym<1>>("acronym");
RVM_SHARED_AS(fren_acrotest, (letter_tokens::capitals_spelled<letter_tokens::FrenAcrotestUses, 3, true>));
RVM_SHARED_AS(por_acrotest, (letter_tokens::capitals_spelled<letter_tokens::PorAcrotestUses, 1, false>));
// The hooks: the French rule while French is in force; in another
// language they succeed having done nothing, so an acronym is spelled and
// no abbreviation expanded (the abbreviation's third pointer is passed
// over).
RVM_SHARED_AS(acrotest, (lang_common::frame::language_making_hook<letter_tokens::AcrotestHookUses>));
RVM_SHARED_AS(abbr, (lang_common::frame::language_making_hook<letter_tokens::AbbrHookUses, rvm::PtrVar>));
RVM_SHARED_AS(normalize_letters, letter_tokens::normalize_letters);
RVM_SHARED_AS(normalize_fren_letters, letter_tokens::normalize_fren_letters);
RVM_SHARED_AS(is_one_syll, letter_tokens::is_one_syll);

}  // namespace frfr61::letters
