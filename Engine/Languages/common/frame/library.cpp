// Rules of the shared rule library that every program carries: token
// actions and the clearing of the derived streams, syllable stress, token
// and word tests, a phone context test of the acoustic stage, the voice
// filters of acoustic values and the scaling of the current duration.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/setdur.h"
#include "Engine/Languages/common/frame/frame_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::frame {
namespace {

using rvm::PtrVar;
using rvm::RealVar;
using rvm::Rule;
using rvm::ShortVar;

// ---------------------------------------------------------------------------
// Token actions and chart clearing.

#define LOWERCASE_USES(X)                    \
  X(Rule, lowercase, "convert_to_lowercase") \
  X(Rule, normalize, "normalize_letters")
// The second entry of each X line becomes the member that the body reaches through u, and the
// string is the program's name for it; the lists below are all built this way.
RVM_USES(LowercaseUses, LOWERCASE_USES);

// Letters are lowercased first, so that normalize_letters works on the lowered text. Both results
// are dropped: the second call runs even when the first fails, and the rule always succeeds.
bool lowercase_and_normalize(Rule& r, const LowercaseUses& u, PtrVar from, PtrVar to) {
  r.call(u.lowercase, from, to);
  r.call(u.normalize, from, to);
  return true;
}

#define SPELL_OUT_USES(X)                           \
  X(Short, spellout_mode, "spellout_mode")          \
  X(Rule, single_chars_token, "single_chars_token")
RVM_USES(SpellOutUses, SPELL_OUT_USES);

// Leaves the spell-out mode at 0, whatever it was before.
bool spell_out_token(Rule& r, const SpellOutUses& u, PtrVar from, PtrVar to) {
  // Mode 2 has to be set before the call, since single_chars_token takes only the two marks and
  // the mode reaches it through this global.
  u.spellout_mode.set(r, 2);
  // The result is dropped so that the mode is put back to 0 below even when the spelling fails.
  r.call(u.single_chars_token, from, to);
  return u.spellout_mode.set(r, 0);
}

#define RESET_END_USES(X) X(Stream, inp, "inp")
RVM_USES(ResetEndUses, RESET_END_USES);

// end := count input characters after start, never beyond limit. The count
// is the caller's and is not written back.
bool reset_endptr_bounded(Rule& r, const ResetEndUses& u, PtrVar start, PtrVar end, PtrVar limit, ShortVar count) {
  // Work goes on in locals, so start and limit keep their values for the caller.
  const PtrVar cur = r.ptr_local();
  const PtrVar stop = r.ptr_local();
  auto over_marks = [&](const PtrVar& from, const PtrVar& to) {
    r.pointer_over_marks(from, u.inp, rvm::rightwards, to);
  };
  // Both ends are carried over marks in the same way before the loop compares them; otherwise a
  // mark between a pointer and its next token could hide that the two have met.
  over_marks(start, cur);
  over_marks(limit, stop);
  const int16_t given = count.get();
  int n = given;
  // With a count of 0 or less, or with start already at limit, no step is made and end keeps the
  // value it came with. With a count of 3 and two characters before limit, two steps are made and
  // end stands after the second.
  while (!r.same(cur, stop) && n >= 1) {
    r.native(bsclear);
    // end is written only when a whole character was passed, so after a failed step it still
    // stands behind the last good one.
    if (!(r.scan(cur, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(end))) break;
    --n;
    cur.set(r, end.get());
  }
  // Running short of characters is no failure: the result is that of storing the count, not
  // whether all of it was used up.
  return count.set(r, given);
}

#define DELETE_MORPH_USES(X) X(Stream, morph, "morph")
RVM_USES(DeleteMorphUses, DELETE_MORPH_USES);

bool delete_morph_from_right(Rule& r, const DeleteMorphUses& u, PtrVar from, PtrVar to) {
  return delete_range(r, u.morph, from, to, false);
}

// Ms, char_count and the rest are streams to clear; the three pointers at the end are only read,
// as the bounds of the clearing.
#define DELETE_2_MORE_USES(X)         \
  X(Stream, phone, "phone")           \
  X(Stream, morph, "morph")           \
  X(Stream, word, "word")             \
  X(Stream, phrase, "inton_phr")      \
  X(Stream, klatt, "klatt")           \
  X(Stream, syllable, "syllable")     \
  X(Stream, char_count, "char_count") \
  X(Stream, ms, "Ms")                 \
  X(Ptr, chart_start, "chart_start")  \
  X(Ptr, input_end, "input_end")      \
  X(Ptr, token_end, "token_end")
RVM_USES(Delete2MoreUses, DELETE_2_MORE_USES);

// Clears the derived streams; inp is left as it is.
bool delete_2_more(Rule& r, const Delete2MoreUses& u) {
  for (int32_t stream : {u.phone.number, u.morph.number, u.word.number, u.phrase.number, u.klatt.number,
                         u.syllable.number, u.char_count.number, u.ms.number}) {
    // char_count is cleared only as far as token_end, while the other streams are cleared as far
    // as input_end.
    const rvm::use::Ptr& right = stream == u.char_count.number ? u.token_end : u.input_end;
    // The first refusal ends the rule, so streams later in the list are then not reached.
    if (!r.erase(stream, u.chart_start, right)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Syllable stress. Syllables are spans between marks of the syllable stream;
// a syllable token between two marks gives their stress.


#define SYLLABLE_USES(X)          \
  X(Stream, syllable, "syllable") \
  X(Stream, word, "word")         \
  X(Token, var, "syll_var")
RVM_USES(SyllableUses, SYLLABLE_USES);

// The syllable that begins at start (initial) or ends at end (final):
// the next mark that way, or a farther one when the insertion is refused.
template <bool Rightwards>
bool edge_stress(Rule& r, const SyllableUses& u, PtrVar at, ShortVar value) {
  const uint32_t p = at.get();
  // A null pointer, or a mark that is not on the syllable stream, cannot be the edge of a
  // syllable.
  if (p == 0 || !r.on_stream(p, u.syllable)) return false;
  auto step = [&](uint32_t x) { return Rightwards ? r.step(x, u.syllable) : r.step(x, u.syllable, rvm::leftwards); };
  // The walk ends as soon as the step gives something other than a mark, that is a token already
  // standing there or the end of the stream. A syllable token therefore blocks the search, and
  // nothing is inserted beyond it.
  for (uint32_t m = step(p); rvm::is_mark(m); m = step(m)) {
    // insert_syllable takes the left mark before the right one, so the fixed edge p comes first
    // going rightwards and second going leftwards.
    const bool done = Rightwards ? insert_syllable(r, u.syllable, u.var, p, m, value.get())
                                 : insert_syllable(r, u.syllable, u.var, m, p, value.get());
    if (done) return true;
  }
  return false;
}

bool insert_initial_stress(Rule& r, const SyllableUses& u, PtrVar start, ShortVar value) {
  return edge_stress<true>(r, u, start, value);
}
bool insert_final_stress(Rule& r, const SyllableUses& u, PtrVar end, ShortVar value) {
  return edge_stress<false>(r, u, end, value);
}

// The syllable before the one that ends at end, inside its word.
bool insert_penult_stress(Rule& r, const SyllableUses& u, PtrVar end, ShortVar value) {
  // end is the right edge of the last syllable, which itself gets no stress here; the syllable
  // wanted ends where that one begins.
  const uint32_t p = end.get();
  if (p == 0 || !r.on_stream(p, u.syllable)) return false;
  auto left_mark = [&](uint32_t x) -> uint32_t {
    const uint32_t m = r.step(x, u.syllable, rvm::leftwards);
    return rvm::is_mark(m) ? m : 0;
  };
  // Steps to the left never cross a word boundary.
  auto crosses = [&](uint32_t x) { return r.on_stream(x, u.word); };
  // b is the left edge of the last syllable. If it is also a word boundary, the word has one
  // syllable and there is no penult, so the rule fails. With syllable marks A, B, C and end at C,
  // b is B and the first span tried is A to B.
  const uint32_t b = left_mark(p);
  if (b == 0 || crosses(b)) return false;
  // A mark on the word boundary is still tried as the left edge, since the penult may be the
  // word's first syllable; only after that try does the search stop. When an insertion is refused,
  // the span is widened by one mark to the left.
  for (uint32_t a = left_mark(b); a != 0; a = crosses(a) ? 0 : left_mark(a))
    if (insert_syllable(r, u.syllable, u.var, a, b, value.get())) return true;
  return false;
}

// Every syllable between from and to without a stress value gets 0.
bool insert_zero_sylls(Rule& r, const SyllableUses& u, PtrVar from, PtrVar to) {
  // from must be on the syllable stream, as the walk steps along that stream alone.
  uint32_t x = from.get();
  if (x == 0 || !r.on_stream(x, u.syllable)) return false;
  rvm::Walk walk = r.walk();
  while (x != to.get()) {
    const uint32_t n = r.step(x, u.syllable);
    // The stream ended before to was met, which happens when to does not lie to the right of from
    // on this stream. Syllables passed until then have already been handled.
    if (n == 0) return false;
    // Two marks with no token between them are a syllable without a value. The result of the
    // insertion is not looked at; the walk moves to the next mark either way.
    if (rvm::is_mark(n)) {
      insert_syllable(r, u.syllable, u.var, x, n, 0);
      x = n;
    } else {
      // A token here is a stress value already given: it is stepped over by its right edge and
      // left as it is.
      x = rvm::tok_right(n);
    }
    walk.step();
  }
  return true;
}

#define ROOT_FINAL_USES(X)                \
  X(Stream, phone, "phone")               \
  X(Value, vow, "phone.class=vow")        \
  X(Rule, insert_stress, "insert_stress")
RVM_USES(RootFinalUses, ROOT_FINAL_USES);

// The syllable of the last vowel before end; succeeds whatever the
// insertion does, also when there is no vowel.
bool insert_root_final_stress(Rule& r, const RootFinalUses& u, PtrVar end, ShortVar value) {
  // left stays 0 until a vowel is found, and this is what tells the two outcomes apart after the
  // loop.
  const PtrVar right = r.ptr_local();
  const PtrVar left = r.ptr_local();
  // The scan is unfenced.
  if (r.scan(end, u.phone, rvm::leftwards, rvm::unfenced)) {
    for (;;) {
      // The position is saved before each phone is tested, so when the vowel is met, right already
      // holds its right edge; stepping over it then gives its left edge.
      r.keep_scan(right);
      if (r.is(u.vow)) {
        r.over_token();
        r.keep_scan(left);
        break;
      }
      if (!r.over_token()) break;
    }
  }
  // Without a vowel, right still holds the last position scanned. It is cleared too, so that
  // insert_stress gets two null marks and not half a span.
  if (left.get() == 0) right.set(r, 0);
  r.call(u.insert_stress, left, right, value);
  return true;
}

#define FIRST_ROOT_VOW_USES(X)     \
  X(Stream, phone, "phone")        \
  X(Fence, morph, "morph")         \
  X(Value, vow, "phone.class=vow")
RVM_USES(FirstRootVowUses, FIRST_ROOT_VOW_USES);

// No vowel precedes at inside its morph.
bool first_root_vow(Rule& r, const FirstRootVowUses& u, PtrVar at) {
  // When no scan can be started leftwards, no vowel can be found, and the answer is yes.
  if (!r.scan(at, u.phone, rvm::leftwards)) return true;
  // A scan leaves a boundary it starts on: at the morph's start nothing
  // precedes.
  if (r.boundary_over_marks(at.get(), u.phone, u.morph, rvm::leftwards)) return true;
  // The vowel test reads the class field straight from the token's data, so the field's offset is
  // taken from the stream's declaration.
  const int vow_field = u.vow.field;
  const auto* decl = rvm::stream_decl(u.phone);
  // Token by token leftwards, up to the morph's boundary.
  while (r.over_token()) {
    // The scan has just passed a phone leftwards and stands at its left, so a step to the right
    // from there, over any marks, gives back that same phone.
    uint32_t t = r.step(r.native(rvm::chart)->scan.position, u.phone);
    while (rvm::is_mark(t)) t = r.step(t, u.phone);
    // One vowel is enough to refuse; a step that ends in 0 has no token to read and is passed
    // over.
    if (t != 0 && rvm::tok_data(t)[decl->field_offsets[vow_field]] == u.vow.value) return false;
  }
  return true;
}

#define PROMOTE_USES(X)                 \
  X(Stream, word, "word")               \
  X(Field, stress, "word.stress_level") \
  X(Rule, mark, "mark_word_stress")
RVM_USES(PromoteUses, PROMOTE_USES);

// Raises the word's stress level to value; never lowers it.
bool promote_word(Rule& r, const PromoteUses& u, PtrVar word, ShortVar value) {
  // token stays 0 when no word token stands to the right of the mark; there is then no level to
  // compare with, and mark_word_stress is called directly.
  uint32_t token = 0;
  if (r.scan(word, u.word, rvm::rightwards)) token = r.token_at_scan(u.word);
  if (token != 0) {
    const auto* decl = rvm::stream_decl(u.word);
    const int16_t level = pvv::load<int16_t>(rvm::tok_data(token), decl->field_offsets[u.stress.field]);
    // An equal level counts as no raise: at level 2, a value of 2 fails and leaves the word alone,
    // while 3 goes on to the marking.
    if (value.get() <= level) return false;
  }
  // The marking's own result is dropped, so success means that the level called for a raise.
  r.call(u.mark, word, value);
  return true;
}

// ---------------------------------------------------------------------------
// Token and word tests.

// The characters that may trail a token.
constexpr char kTrailing[] =
    "trail.quote trail.apostrophe trail.close_paren trail.close_bracket trail.close_brace trail.greater trail.star "
    "trail.percent";

// char_count serves here as the boundary that closes a token, while the characters passed are read
// from inp.
#define END_OF_TOKEN_USES(X)                  \
  X(Stream, inp, "inp")                       \
  X(Stream, char_count, "char_count")         \
  X(Value, punct, "inp.character_type=punct") \
  X(Texts, trailing, kTrailing)               \
  X(Ptr, reproc_end, "reproc_string_end")     \
  X(Ptr, null_ptr, "null_ptr")
RVM_USES(EndOfTokenUses, END_OF_TOKEN_USES);

// The token ends at at, or after punctuation and trailing characters
// after it. Every position passed is tried; the rule changes nothing, so
// trying them from the first on decides as trying them from the last back.
bool end_of_token(Rule& r, const EndOfTokenUses& u, PtrVar at) {
  // While reproc_string_end is set, that is, differs from null_ptr, the token can end nowhere
  // else, and any other mark is refused before a character is read.
  const uint32_t reproc = u.reproc_end.get(r);
  if (reproc != u.null_ptr.get(r) && reproc != at.get()) return false;
  const PtrVar pos = r.ptr_local();
  pos.set(r, at.get());
  for (;;) {
    // The boundary is tested before anything is consumed, so a token that ends right at the mark
    // needs no trailing character. For punctuation, then a closing parenthesis, then the boundary,
    // the loop passes two characters and succeeds on its third round.
    if (r.boundary_over_marks(pos.get(), u.inp, u.char_count)) return true;
    // Each round passes either one punctuation character or one of the trailing texts. Every try
    // scans afresh from pos, so a match that failed leaves nothing behind for the next.
    bool passed = r.scan(pos, u.inp, rvm::rightwards) && r.is(u.punct) && r.over_token();
    for (const rvm::use::Text& trailing : u.trailing) {
      if (passed) break;
      passed = r.scan(pos, u.inp, rvm::rightwards) && r.text(trailing);
    }
    // Any other character before the boundary, such as a letter, means that the token goes on.
    if (!passed || !r.keep_scan(pos)) return false;
  }
}

#define PREP_PHRASE_USES(X)                 \
  X(Stream, word, "word")                   \
  X(Fence, phrase, "inton_phr")             \
  X(Value, prep, "word.category=prep")      \
  X(Rule, is_noun_phrase, "is_noun_phrase")
RVM_USES(PrepPhraseUses, PREP_PHRASE_USES);

// The category is asked of the word just right of the mark. after then holds that word's right
// edge, from where is_noun_phrase must succeed; end is handed on to that rule untouched here.
bool is_prep_phrase(Rule& r, const PrepPhraseUses& u, PtrVar at, PtrVar end) {
  const PtrVar after = r.ptr_local();
  if (!(r.scan(at, u.word, rvm::rightwards) && r.is(u.prep) && r.over_token() && r.keep_scan(after))) return false;
  return r.call(u.is_noun_phrase, after, end);
}

#define PARENTHESES_USES(X)     \
  X(Stream, inp, "inp")         \
  X(Text, open, "paren.open")   \
  X(Text, close, "paren.close")
RVM_USES(ParenthesesUses, PARENTHESES_USES);

// The parentheses lie outside the span: the opening one is matched leftwards from its start, the
// closing one rightwards from its end. A span that includes its own parentheses does not pass by
// them.
bool is_in_parentheses(Rule& r, const ParenthesesUses& u, PtrVar from, PtrVar to) {
  return r.scan(from, u.inp, rvm::leftwards) && r.text(u.open) && r.scan(to, u.inp, rvm::rightwards) &&
         r.text(u.close);
}

#define HYPHEN_USES(X)      \
  X(Stream, inp, "inp")     \
  X(Text, hyphen, "hyphen")
RVM_USES(HyphenUses, HYPHEN_USES);

// The second text test goes on from where the first one stopped, so exactly one hyphen is
// accepted: one hyphen and a letter pass, two hyphens in a row fail.
bool hyphenated_prefix(Rule& r, const HyphenUses& u, PtrVar at) {
  return r.scan(at, u.inp, rvm::rightwards) && r.text(u.hyphen) && !r.text(u.hyphen);
}

#define PROPER_NAMES_USES(X)                        \
  X(Rule, find_next_word, "find_next_word")         \
  X(Rule, find_previous_word, "find_previous_word") \
  X(Rule, is_proper_name, "is_proper_name")
RVM_USES(ProperNamesUses, PROPER_NAMES_USES);

// Tests the neighbours of the span, not the span itself. The two search rules take their arguments
// in different orders: find_next_word has the known mark first, find_previous_word has it last.
// Both neighbours must be found before either is tested, and a missing one makes the rule fail.
bool between_proper_names(Rule& r, const ProperNamesUses& u, PtrVar from, PtrVar to) {
  const PtrVar next_start = r.ptr_local(), next_end = r.ptr_local(), prev_start = r.ptr_local(),
               prev_end = r.ptr_local();
  return r.call(u.find_next_word, to, next_start, next_end) &&
         r.call(u.find_previous_word, prev_start, prev_end, from) && r.call(u.is_proper_name, next_start) &&
         r.call(u.is_proper_name, prev_start);
}

// ---------------------------------------------------------------------------
// Phone context rules of the acoustic stage, on its current segment.

#define AFTER_H_USES(X)        \
  X(Stream, phone, "phone")    \
  X(Value, h, "phone.after=h")
RVM_USES(AfterHUses, AFTER_H_USES);

// The field read belongs to the phone that begins at the mark; the neighbouring phone is not
// itself visited.
bool is_after_h(Rule& r, const AfterHUses& u, PtrVar at) { return r.scan(at, u.phone, rvm::rightwards) && r.is(u.h); }

// ---------------------------------------------------------------------------
// Voice filters and duration scaling. Parameter codes: 1-5 the formant
// frequencies F1-F5, 6-10 the bandwidths B1-B5.

// value x factor (factor in ten-thousandths), as the rules multiply: the
// real product, truncated to an integer.
int16_t times(int32_t value, int32_t factor) { return (rvm::Real(value) * rvm::Real::raw(factor)).stored_short(); }
// A product kept in 16 bits.
int16_t times16(int32_t value, int32_t n) { return static_cast<int16_t>(static_cast<uint16_t>(value * n)); }

// This view serves both size_filter and eightkHz_filter; the latter makes no use of
// head_size_scale.
#define SIZE_FILTER_USES(X)                  \
  X(Token, voice, "klatt_var")               \
  X(Field, vocal_tract, "klatt.vocal_tract") \
  X(Field, hed_size, "klatt.hed_size")       \
  X(Short, tract_flag, "tract_flag")         \
  X(Short, scale, "head_size_scale")
RVM_USES(SizeFilterUses, SIZE_FILTER_USES);

// Changes value in place according to the parameter code; codes without a case here succeed with
// value as it was.
bool size_filter(Rule& r, const SizeFilterUses& u, ShortVar code, ShortVar value) {
  const int16_t c = code.get();
  const int32_t v = value.get();
  const int32_t tract = u.voice.field(r, u.vocal_tract);
  const int32_t head = u.voice.field(r, u.hed_size);
  // Formant frequencies are scaled in percent, with the product taken in 32 bits before the
  // division: 500 at a scale of 120 gives 60000 / 100 = 600. Any fraction is dropped.
  if (c < 6) return value.set(r, static_cast<int16_t>(v * u.scale.get(r) / 100));
  // The limit of 3000 holds for every head size once vocal_tract is not 0, but only sizes up to 40
  // are widened first: 1500 becomes 2400, and 2000 becomes 3200 and is cut to 3000.
  if (c == 9 && tract != 0) return value.set(r, std::min<int32_t>(head <= 40 ? times(v, 16000) : v, 3000));
  // Unlike the case above, this one depends on the tract_flag global and not on the voice's
  // vocal_tract field, and it sets no upper limit.
  if (c == 10 && head <= 40 && u.tract_flag.get(r) == 0) return value.set(r, times16(v, 8));
  return true;
}

// These globals only switch the F4 and F5 cases on; their values never enter the arithmetic.
#define RANGE_FILTER_USES(X)            \
  X(Short, f4_start, "target_f4_start") \
  X(Short, f4_end, "target_f4_end")     \
  X(Short, f5_start, "target_f5_start") \
  X(Short, f5_end, "target_f5_end")
RVM_USES(RangeFilterUses, RANGE_FILTER_USES);

// Each band is chosen by the value before scaling, and the factor then applies to the whole value,
// so the result jumps at a band's edge: for F1, 350 x 1.07 gives 374 and 351 x 1.1 gives 386.
bool filter_by_range(Rule& r, const RangeFilterUses& u, ShortVar code, ShortVar value) {
  const int32_t v = value.get();
  switch (code.get()) {
    case 1:
      return value.set(r, times(v, v < 351 ? 10700 : v <= 500 ? 11000 : v <= 650 ? 11800 : 12500));
    case 2:
      return value.set(r, times(v, v < 1101 ? 10700 : v <= 1300 ? 11500 : v <= 1700 ? 11700 : 12100));
    case 3:
      return value.set(r, times(v, 11900));
    case 4:
      // F4 is touched only when a start or end target above 0 is set. 3000 becomes 3600, 3650
      // becomes 4197, and anything higher is set to 4200, whatever it was.
      if (u.f4_start.get(r) > 0 || u.f4_end.get(r) > 0)
        return value.set(r, v <= 3000 ? times(v, 12000) : v <= 3650 ? times(v, 11500) : int16_t{4200});
      return true;
    case 5:
      // The same scheme for F5 with its own bands: 2700 becomes 3240, 3999 becomes 4598, and from
      // 4000 on the result is 4600.
      if (u.f5_start.get(r) >= 1 || u.f5_end.get(r) > 0)
        return value.set(r, v <= 2700 ? times(v, 12000) : v <= 3999 ? times(v, 11500) : int16_t{4600});
      return true;
    default:
      return true;
  }
}

// Keeps F3 and F4 under fixed ceilings and adjusts the bandwidths B3 and B4 by voice; all other
// codes pass unchanged.
bool eightkHz_filter(Rule& r, const SizeFilterUses& u, ShortVar code, ShortVar value) {
  const int32_t v = value.get();
  switch (code.get()) {
    case 3:
      return value.set(r, std::min<int32_t>(v, 3600));
    case 4:
      return value.set(r, std::min<int32_t>(v, 3900));
    case 9:
      // A vocal_tract of 1 gives a fixed bandwidth and ignores the incoming value; for any other
      // voice, 1000 becomes 1500 and everything from 2000 up ends at 3000.
      if (u.voice.field(r, u.vocal_tract) == 1) return value.set(r, 1000);
      return value.set(r, std::min<int32_t>(times(v, 15000), 3000));
    case 8: {
      // B3 is changed only while tract_flag is 1.
      if (u.tract_flag.get(r) != 1) return true;
      const int32_t head = u.voice.field(r, u.hed_size);
      // The smaller the head size, the larger the factor and the ceiling. An incoming 200 gives
      // 1600 below size 30, 800 from 30 to 40, and 400 above 40.
      if (head < 30) return value.set(r, std::min<int32_t>(times16(v, 8), 3000));
      if (head <= 40) return value.set(r, std::min<int32_t>(v * 4, 1000));
      return value.set(r, std::min<int32_t>(v * 2, 500));
    }
    default:
      return true;
  }
}

RVM_USES(SetdurUses, SETDUR_USES);

// With a duration of 100, factor 0.8 and limit 90 give 90, and factor 1.5 and limit 130 give 130.
// A factor of exactly 1 counts as lengthening, so a duration above the limit is then cut down to
// it.
bool setdur(Rule& r, const SetdurUses& u, RealVar factor, ShortVar limit) {
  return scale_current_duration(r, u, factor.get(), limit.get());
}

// Prints nothing and succeeds, so a caller that runs it in a sequence goes on.
bool print_F_trans(Rule&, const rvm::NoUses&, ShortVar) { return true; }

}  // namespace

// The bodies above have internal linkage, so these objects are how other files reach them. A const
// object at namespace scope would be internal too, hence the extern on each definition. The string
// is the name the rule carries.
extern const rvm::SharedRule lowercase_and_normalize_rule =
    rvm::shared_rule<lowercase_and_normalize>("lowercase_and_normalize");
extern const rvm::SharedRule spell_out_token_rule = rvm::shared_rule<spell_out_token>("spell_out_token");
extern const rvm::SharedRule reset_endptr_bounded_rule = rvm::shared_rule<reset_endptr_bounded>("reset_endptr_bounded");
extern const rvm::SharedRule delete_morph_from_right_rule =
    rvm::shared_rule<delete_morph_from_right>("delete_morph_from_right");
extern const rvm::SharedRule delete_2_more_rule = rvm::shared_rule<delete_2_more>("delete_2_more");
extern const rvm::SharedRule insert_initial_stress_rule = rvm::shared_rule<insert_initial_stress>("insert_initial_stress");
extern const rvm::SharedRule insert_final_stress_rule = rvm::shared_rule<insert_final_stress>("insert_final_stress");
extern const rvm::SharedRule insert_penult_stress_rule = rvm::shared_rule<insert_penult_stress>("insert_penult_stress");
extern const rvm::SharedRule insert_root_final_stress_rule =
    rvm::shared_rule<insert_root_final_stress>("insert_root_final_stress");
extern const rvm::SharedRule insert_zero_sylls_rule = rvm::shared_rule<insert_zero_sylls>("insert_zero_sylls");
extern const rvm::SharedRule first_root_vow_rule = rvm::shared_rule<first_root_vow>("first_root_vow");
extern const rvm::SharedRule promote_word_rule = rvm::shared_rule<promote_word>("promote_word");
extern const rvm::SharedRule end_of_token_rule = rvm::shared_rule<end_of_token>("end_of_token");
extern const rvm::SharedRule is_prep_phrase_rule = rvm::shared_rule<is_prep_phrase>("is_prep_phrase");
extern const rvm::SharedRule is_in_parentheses_rule = rvm::shared_rule<is_in_parentheses>("is_in_parentheses");
extern const rvm::SharedRule hyphenated_prefix_rule = rvm::shared_rule<hyphenated_prefix>("hyphenated_prefix");
extern const rvm::SharedRule between_proper_names_rule = rvm::shared_rule<between_proper_names>("between_proper_names");
extern const rvm::SharedRule is_after_h_rule = rvm::shared_rule<is_after_h>("is_after_h");
extern const rvm::SharedRule size_filter_rule = rvm::shared_rule<size_filter>("size_filter");
extern const rvm::SharedRule filter_by_range_rule = rvm::shared_rule<filter_by_range>("filter_by_range");
extern const rvm::SharedRule eightkHz_filter_rule = rvm::shared_rule<eightkHz_filter>("eightkHz_filter");
extern const rvm::SharedRule setdur_rule = rvm::shared_rule<setdur>("setdur");
extern const rvm::SharedRule print_F_trans_rule = rvm::shared_rule<print_F_trans>("print_F_trans");

}  // namespace lang_common::frame
