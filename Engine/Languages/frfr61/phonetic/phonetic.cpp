// A phonetic block read into phones under one root morph, and one symbol
// of it made into its phone. A symbol is one character, or more between
// single quotes ('ng', and the Canadian program's 'oe~' and long 'E:');
// it must span exactly the characters it is given, so that a stray letter
// after a symbol refuses the block rather than being dropped. A stress digit above 2, a symbol that is no French phone,
// or two vowels without a primary stress refuse the block whole; a block
// of one vowel gives it the primary stress.
#include "Engine/Languages/frfr61/phonetic/phonetic.h"

#include "Engine/Languages/common/annotations/phonetic_block.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Runtime/chart/rvm_scan.h"

namespace frfr61::phonetic {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

#define FREN_SPR_USES(X)                  \
  X(Stream, inp, "inp")                   \
  X(Stream, phone, "phone")               \
  X(Text, symbols, "spr.symbols")         \
  X(Text, phones, "spr.phones")           \
  X(Text, pairs, "spr.pairs")             \
  X(Text, pair_phones, "spr.pair_phones")
RVM_USES(FrenSprUses, FREN_SPR_USES);
// The Canadian program's symbols (its own table under the same names) add
// one of three characters, the long E and the liaison mark.
#define CANADA_SPR_USES(X)                           \
  FREN_SPR_USES(X)                                   \
  X(Text, triples, "spr.triples")                    \
  X(Text, triple_phones, "spr.triple_phones")        \
  X(Text, long_E, "spr.long_E")                      \
  X(Text, long_E_phone, "spr.long_E_phone")          \
  X(Value, long_vowel, "phone.length=long")          \
  X(Text, liaison_mark, "spr.liaison")               \
  X(Text, liaison_next, "spr.close")                  \
  X(Text, quote, "spr.quote")                        \
  X(Text, skip, "spr.skip")                          \
  X(Value, liaison, "phone.special=liaison")         \
  X(Value, consonant, "inp.letter_type=con")         \
  X(Value, vowel, "inp.letter_type=vow")             \
  X(Value, glide, "inp.letter_type=glid")            \
  X(Value, digit, "inp.character_type=digit")
RVM_USES(CanadaSprUses, CANADA_SPR_USES);

// How far the liaison mark looks back for its consonant letter.
constexpr int kLiaisonLook = 64;

// The French program has no other symbols.
template <class Spans>
bool more_symbols(Rule&, const FrenSprUses&, const PtrVar&, const PtrVar&, Spans&&) {
  return false;
}

// The Canadian ones: the nasal oe~, the long E (an E whose length is
// long), and the liaison mark before the block's closing character, which
// marks the phones of the consonant letter nearest before it as a liaison
// consonant (across quotes, vowels, stress digits and syllable marks).
template <class Spans>
bool more_symbols(Rule& r, const CanadaSprUses& u, const PtrVar& from, const PtrVar& to, Spans&& spans) {
  for (int k = 0; 3 * k + 2 < u.triples.count && k < u.triple_phones.count; ++k)
    if (spans(u.triples.data() + 3 * k, 3)) return r.insert(u.phone, 1, u.triple_phones.data() + k, from, to);
  if (spans(u.long_E.data(), u.long_E.count) && r.insert(u.long_E_phone, from, to) && r.mark(u.long_vowel, from, to))
    return true;
  if (!spans(u.liaison_mark.data(), u.liaison_mark.count)) return false;
  const uint32_t after = r.next_token(r.context(to.get(), u.inp), u.inp);
  if (!r.token_named(after, u.liaison_next)) return false;
  uint32_t at = from.get();
  for (int k = 0; k < kLiaisonLook; ++k) {
    const uint32_t c = at == 0 ? 0 : r.next_token(r.context(at, u.inp, rvm::leftwards), u.inp, rvm::leftwards);
    if (c == 0) return false;
    if (r.token_is(c, u.consonant)) {
      const uint32_t phone_at = r.context(rvm::tok_left(c), u.phone, rvm::leftwards);
      return phone_at != 0 && r.mark(u.liaison, r.ptr_local(phone_at), from);
    }
    if (!(r.token_is_any(c, u.vowel, u.glide, u.digit) || r.token_named(c, u.quote) || r.token_named(c, u.skip)))
      return false;
    at = rvm::tok_left(c);
  }
  return false;
}

template <class U>
bool insert_fren_spr_phone(Rule& r, const U& u, PtrVar from, PtrVar to) {
  const PtrVar after = r.ptr_local();
  // The symbol's characters from `from`, and nothing more before `to`.
  auto spans = [&](const uint8_t* symbol, int32_t count) {
    return r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, count, symbol) == 0 &&
           r.keep_scan(after) && r.only_marks_to(u.inp, after, to, rvm::rightwards);
  };
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k)
    if (spans(u.symbols.data() + k, 1)) return r.insert(u.phone, 1, u.phones.data() + k, from, to);
  for (int k = 0; 2 * k + 1 < u.pairs.count && k < u.pair_phones.count; ++k)
    if (spans(u.pairs.data() + 2 * k, 2)) return r.insert(u.phone, 1, u.pair_phones.data() + k, from, to);
  return more_symbols(r, u, from, to, spans);
}

#define SPR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "insert_fren_spr_phone")
RVM_USES(SprHookUses, SPR_HOOK_USES);
#define PRINT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "print_fren_SPR")
RVM_USES(PrintHookUses, PRINT_HOOK_USES);

#define HANDLE_SPR_STEPS_USES(X)                   \
  X(Stream, inp, "inp")                            \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Text, close, "spr.close")                      \
  X(Text, separator, "spr.skip")                   \
  X(Text, root, "spr.root")                        \
  X(Value, digit, "inp.character_type=digit")      \
  X(Value, vow, "phone.class=vow")                 \
  X(Field, stress, "phone.stress")                 \
  X(Short, max_stress, "max_spr_stress")           \
  X(Short, vowel_count, "spr_nucleus_count")       \
  X(Short, spr_word, "word_is_spr")                \
  X(Short, word_pending, "spr_word_pending")       \
  X(Short, number, "anno_number")                  \
  X(Token, scratch, "anno_digit_tok")              \
  X(Ptr, vowel_start, "spr_vowel_start")           \
  X(Ptr, vowel_end, "spr_vowel_end")               \
  X(Ptr, chart_start, "chart_start")               \
  X(Rule, end_of_word, "end_of_word")              \
  X(Rule, token_to_number, "token_to_number")      \
  X(Rule, quotes, "find_pair_of_single_quotes")    \
  X(Rule, insert_phone, "insert_spr_phone")        \
  X(Rule, mark_syll, "mark_spr_syll_vals")         \
  X(Rule, delete_invalid, "delete_invalid_SPR")
// The French programs' start stores the mode of a block a user's
// dictionary entry gives, and their stress digits read the phones up to
// the next vowel themselves while French is in force.
#define HANDLE_SPR_USES(X)                       \
  HANDLE_SPR_STEPS_USES(X)                       \
  X(Short, from_dictionary, "spr_in_dict")       \
  X(Short, language, "current_language")         \
  X(Short, french, "lang_french")                \
  X(Rule, next_vowel, "next_phone_is_vowel")
RVM_USES(HandleSprUses, HANDLE_SPR_USES);
// A program whose start stores none (Italian) takes the mode the user's
// root dictionary hands such a block over with.
RVM_USES(FixedModeSprUses, HANDLE_SPR_STEPS_USES);
constexpr int16_t kSprFromDictionary = 1;

// The stress digits go up to the program's largest; a block read marks
// its word as given in phonetic notation, and a block of the text waits
// for the word builder to make its phones one word (built over its
// characters instead, the word's edges fell inside the phones and the
// sentence failed).
template <class U>
int16_t block_dictionary_mode(Rule& r, const U& u) {
  if constexpr (requires { u.from_dictionary; }) return u.from_dictionary.get(r);
  return kSprFromDictionary;
}
template <class U>
int16_t block_max_stress(Rule& r, const U& u) {
  return u.max_stress.get(r);
}
template <class U>
void block_read(Rule& r, const U& u, PtrVar, PtrVar, ShortVar mode) {
  u.spr_word.set(r, int16_t{1});
  if (mode.get() != block_dictionary_mode(r, u)) u.word_pending.set(r, int16_t{1});
}

// handle_SPR(start, open, end, mode): the block whose first symbol follows
// `open`. A block that breaks a rule leaves no phone and fails, so that its
// caller reads the text as it stands.
template <class U>
bool handle_SPR(Rule& r, const U& u, PtrVar start, PtrVar open, PtrVar end, ShortVar mode) {
  return lang_common::phonetic_block::read(r, u, start, open, end, mode);
}

#define NEXT_VOWEL_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Stream, phone, "phone")                   \
  X(Value, vow, "phone.class=vow")            \
  X(Rule, quotes, "find_pair_of_single_quotes") \
  X(Rule, insert_phone, "insert_spr_phone")
RVM_USES(NextVowelUses, NEXT_VOWEL_USES);

// next_phone_is_vowel(p, e1, e2): the symbols of a phonetic string from p,
// each made into its phone, up to and with the first vowel. On success p
// and e2 stand after the vowel's symbol and e1 at its end (a quoted pair's
// closing quote); a symbol that is no phone, or the string's end before a
// vowel, fails with the pointers as they were.
bool next_phone_is_vowel(Rule& r, const NextVowelUses& u, PtrVar p, PtrVar e1, PtrVar e2) {
  const PtrVar cur = r.ptr_local(), end = r.ptr_local(), next = r.ptr_local();
  cur.set(r, p.get());
  rvm::Walk walk = r.walk();
  for (;;) {
    if (!(r.scan(cur, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(end))) return false;
    next.set(r, end.get());
    if (!r.call(u.quotes, cur, end, next)) return false;
    if (!r.call(u.insert_phone, cur, end)) return false;
    if (r.scan(cur, u.phone, rvm::rightwards) && r.is(u.vow)) break;
    cur.set(r, next.get());
    walk.step();
  }
  p.set(r, next.get());
  e1.set(r, end.get());
  return e2.set(r, next.get());
}

}  // namespace

// Two more local cells than the common walk: the digit's span and its
// vowel's end.
RVM_SHARED_DECL(handle_SPR);
constexpr ::rvm::SharedRule handle_SPR_rule = ::rvm::shared_rule<handle_SPR<HandleSprUses>, 10>("handle_SPR");
namespace fixed_mode {
RVM_SHARED_AS(handle_SPR, handle_SPR<FixedModeSprUses>);
}  // namespace fixed_mode
RVM_SHARED_LOCALS(next_phone_is_vowel, 3);
RVM_SHARED_DECL(insert_fren_spr_phone);
constexpr ::rvm::SharedRule insert_fren_spr_phone_rule =
    ::rvm::shared_rule<insert_fren_spr_phone<FrenSprUses>, 8>("insert_fren_spr_phone");
namespace canada_form {
RVM_SHARED_DECL(insert_fren_spr_phone);
constexpr ::rvm::SharedRule insert_fren_spr_phone_rule =
    ::rvm::shared_rule<insert_fren_spr_phone<CanadaSprUses>, 8>("insert_fren_spr_phone");
}  // namespace canada_form
RVM_SHARED_AS(insert_spr_phone, (lang_common::frame::language_making_hook<SprHookUses>));
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<PrintHookUses>));

}  // namespace frfr61::phonetic
