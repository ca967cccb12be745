// Inline annotations of a program's input, the same in every program that
// binds them: how an annotation is
// recognised in the inp stream, the order in which its kinds are tried, the
// numbers annotations carry, the switches, the prosody annotations and the
// pause annotation.
#include <algorithm>
#include <array>
#include <string>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Languages/common/speech/pause_clock.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::annotations {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::IntVar;
using rvm::Rule;

// ---------------------------------------------------------------------------
// Numbers.

// token_to_digit(position, value): the digit just left of position.
#define TOKEN_TO_DIGIT_USES(X)      \
  X(Stream, inp, "inp")             \
  X(Texts, digit, "digit0..digit9")
RVM_USES(TokenToDigitUses, TOKEN_TO_DIGIT_USES);

bool token_to_digit(Rule& r, const TokenToDigitUses& u, PtrVar position, ShortVar value) {
  for (int d = 0; d <= 9; ++d)
    if (r.scan(position, u.inp, rvm::leftwards) && r.text(u.digit[d])) return value.set(r, d);
  return false;
}

// string_to_number(from, to, value): the digits between the two positions,
// read from the right, least significant first. A run too long for 32 bits
// stays at the largest 32-bit value, so that every caller's bound holds.
#define STRING_TO_NUMBER_USES(X)            \
  X(Stream, inp, "inp")                     \
  X(Rule, token_to_digit, "token_to_digit")
RVM_USES(StringToNumberUses, STRING_TO_NUMBER_USES);

bool string_to_number(Rule& r, const StringToNumberUses& u, PtrVar from, PtrVar to, IntVar value) {
  const PtrVar cursor = r.ptr_local();
  const ShortVar digit = r.short_local(0);
  cursor.set(r, to.get());
  int64_t result = 0, multiplier = 1;
  constexpr int64_t kLargest = INT32_MAX;
  while (!r.same(cursor, from)) {
    r.call(u.token_to_digit, cursor, digit);
    if (digit.get() != 0) result = std::min(kLargest, result + digit.get() * multiplier);
    multiplier = std::min(kLargest + 1, multiplier * 10);
    // One token to the left.
    if (!(r.scan(cursor, u.inp, rvm::leftwards) && r.over_token() && r.keep_scan(cursor))) break;
  }
  return value.set(r, static_cast<int32_t>(result));
}

// ---------------------------------------------------------------------------
// Dispatch.

// legal_end_of_anno(position): a space, punctuation or the input end
// follows the annotation.
#define LEGAL_END_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Text, space, "anno.space")                \
  X(Value, punct, "inp.character_type=punct") \
  X(Ptr, input_end, "input_end")
RVM_USES(LegalEndUses, LEGAL_END_USES);

bool legal_end_of_anno(Rule& r, const LegalEndUses& u, PtrVar position) {
  if (r.scan(position, u.inp, rvm::rightwards) && r.text(u.space)) return true;
  if (r.scan(position, u.inp, rvm::rightwards) && r.is(u.punct)) return true;
  return r.scan(position, u.inp, rvm::rightwards) && r.at(u.input_end);
}

// handle_invalid_anno(start, end): the annotation and the rest of its token
// up to the next space are read as single characters.
#define INVALID_USES(X)                             \
  X(Short, spellout_mode, "spellout_mode")          \
  X(Rule, single_chars_token, "single_chars_token")
RVM_USES(InvalidUses, INVALID_USES);

bool handle_invalid_anno(Rule& r, const InvalidUses& u, PtrVar start, PtrVar end) {
  const int16_t mode = u.spellout_mode.get(r);
  if (mode == 0) u.spellout_mode.set(r, 2);
  r.call(u.single_chars_token, start, end);
  u.spellout_mode.set(r, mode);
  return true;
}

// SPR_anno(start, body, end): a phonetic block. A block the reader
// refuses (a blank or a symbol that is no phone of the language, a stress
// it cannot take, no closing bracket, no word end after it) is an invalid
// annotation: it and the rest of its token up to the next space are read
// as single characters, and what follows the space is read as text. One
// line on standard error names what was read so, and where it stands.
#define SPR_ANNO_USES(X)                      \
  X(Stream, inp, "inp")                       \
  X(Stream, char_count, "char_count")         \
  X(Field, count, "char_count.name")          \
  X(Field, name, "inp.name")                  \
  X(Text, opener, "spr.open")                 \
  /* read by no step now: German's data      \
     gives the bracket for this rule         \
     alone, and a program loads no           \
     literal that no rule reads */           \
  X(Text, close, "spr.close")                 \
  X(Value, blank, "inp.name= ")               \
  X(Value, punct, "inp.character_type=punct") \
  X(Ptr, input_end, "input_end")              \
  X(Short, token_kind, "token_kind")          \
  X(Short, reported, "reported_char_count")   \
  X(Short, chars, "input_char_count")         \
  X(Rule, handle_SPR, "handle_SPR")           \
  X(Rule, invalid, "handle_invalid_anno")
RVM_USES(SprAnnoUses, SPR_ANNO_USES);

// One line naming the refused block read as characters between start and
// end and the byte of the caller's text it starts at: the characters of
// its sentence read before it, past those already reported spoken, counted
// on from where the generation has reached (without one, the characters
// the program read).
void name_refused_block(Rule& r, const SprAnnoUses& u, PtrVar start, PtrVar end) {
  constexpr int kShown = 40;
  std::string block;
  int length = 0;
  if (r.scan(start, u.inp, rvm::rightwards))
    while (!r.at(end) && r.token_next(u.inp)) {
      const rvm_field_decl& f = rvm::stream_decl(u.inp)->fields[u.name.field];
      const int32_t value = r.field(r.token_at_scan(u.inp), u.name);
      const char* name = value >= 0 && value < f.value_count ? f.value_names[value] : nullptr;
      const bool shown = name != nullptr && name[0] >= 0x20 && name[0] < 0x7f && name[1] == 0;
      if (++length <= kShown) block += shown ? name[0] : '?';
      if (!r.over_token()) break;
    }
  if (length > kShown) block += "...";
  // Where the block begins among the characters read. A count token takes
  // in the blanks before its word, so the count before the block is short
  // of it by those blanks: the count of the token that holds the block's
  // start, less the characters from the start to that token's end, is where
  // it begins. The text's last token holds the blank that ends the text
  // too (its own, or the one the reader counts after its last piece), which
  // has no character there, and is left out as well. The blanks before the
  // block are not walked: a run of them stands in inp as one separator,
  // and a separator put between two pieces may stand for a blank the count
  // before it has taken in already (the settings' parameter text ends in
  // one).
  int32_t read = 0;
  const PtrVar holder_end = r.ptr_local();
  const PtrVar counted = r.ptr_local();
  const PtrVar p = r.ptr_local();
  // The characters counted up to `held_to`, less those from the block's
  // start to there.
  auto counted_back = [&](const auto& held_to, int32_t count) {
    read = count;
    if (lang_common::text::at_input_end(r, u, held_to)) --read;
    p.set(r, start.get());
    for (int n = 0; n < lang_common::text::kMaxInputRun && read > 0; ++n) {
      if (r.scan(p, u.inp, rvm::rightwards) && r.at(held_to)) break;
      if (!lang_common::text::past_one(r, u, p, p)) break;
      --read;
    }
  };
  if (r.pointer_to_context_if_any(start, u.char_count, rvm::rightwards, holder_end) &&
      r.scan(holder_end, u.char_count, rvm::leftwards, rvm::unfenced) && r.token_next(u.char_count)) {
    counted_back(holder_end, r.field(r.token_at_scan(u.char_count), u.count));
  } else if (r.pointer_to_context_if_any(start, u.char_count, rvm::leftwards, counted) &&
             r.scan(counted, u.char_count, rvm::leftwards, rvm::unfenced) && r.token_next(u.char_count)) {
    // With no count token after it yet, the count before it and the
    // characters between. (With none before it either, the block begins
    // the text.)
    read = r.field(r.token_at_scan(u.char_count), u.count);
    p.set(r, counted.get());
    for (int n = 0; n < lang_common::text::kMaxInputRun; ++n) {
      if (r.scan(p, u.inp, rvm::rightwards) && r.at(start)) break;
      if (!lang_common::text::past_one(r, u, p, p)) break;
      ++read;
    }
  } else {
    // No count token around its start: the block opens a sentence cut
    // after the text before it. The token that ends with the block counts
    // the blanks after the cut as well: less the block's characters, it
    // tells where the block begins.
    // When that token ends the text, it holds the blank that ends it too.
    // With no count token at all, the block is the text's last token, read
    // after the sentence before it was spoken and cleared: the reader gives
    // the last token of a text no count of its own, and every character
    // read so far, the blank ending the text among them, is the block's or
    // lies before it.
    const PtrVar ahead = r.ptr_local();
    r.pointer_to_context(end, u.char_count, rvm::leftwards, ahead);
    if (r.scan(ahead, u.char_count, rvm::leftwards, rvm::unfenced) && r.token_next(u.char_count)) {
      int32_t through = r.field(r.token_at_scan(u.char_count), u.count) - length;
      if (lang_common::text::at_input_end(r, u, ahead)) --through;
      if (through > read) read = through;
    } else {
      counted_back(u.input_end, u.chars.get(r));
    }
  }
  const int32_t delta = read - u.reported.get(r);
  const int64_t in_text = kavro61_text_position_at(r.instance(), delta);
  const int64_t at = in_text >= 0 ? in_text : read;
  // On standard error, the engine's note line that the speaker passes on:
  // the program's error log has no reader behind a voice of the bridge.
  const std::string line =
      rvm::program_line(r.instance(), "the phonetic block \"" + block + "\" at byte " + std::to_string(at) +
                                          " cannot be read as phones of the language; it was read as characters");
  std::fputs(line.c_str(), stderr);
}

bool SPR_anno(Rule& r, const SprAnnoUses& u, PtrVar start, PtrVar body, PtrVar end) {
  const PtrVar open = r.ptr_local();
  const ShortVar mode = r.short_local(0);  // an inline block
  if (!(r.scan(body, u.inp, rvm::rightwards) && r.text(u.opener) && r.keep_scan(open))) return false;
  if (r.call(u.handle_SPR, start, open, end, mode)) return u.token_kind.set(r, 1);
  // Named before it is read: reading puts the characters' names in their
  // place. What is named is what is read, the token up to the next blank
  // or to the end of the text (the mark that ends the text left out).
  const PtrVar read_to = r.ptr_local();
  lang_common::text::spelled_token_end(r, u, start, read_to);
  name_refused_block(r, u, start, read_to);
  r.call(u.invalid, start, end);
  return true;
}

#define PROCESS_ANNOTATION_USES(X)                          \
  X(Stream, inp, "inp")                          \
  X(Text, introducer, "anno.introducer")         \
  X(Text, introducer_2, "anno.introducer2")      \
  X(Text, space, "anno.space")                   \
  X(Value, letter, "inp.character_type=letter")  \
  X(Value, digit, "inp.character_type=digit")    \
  X(Rule, afterslash, "is_afterslash_char")      \
  X(Rule, spr, "SPR_anno")                       \
  X(Rule, emphasis, "emphasis_anno")             \
  X(Rule, phr_final, "phr_final_anno")           \
  X(Rule, phr_prediction, "phr_prediction_anno") \
  X(Rule, pause, "pause_anno")                   \
  X(Rule, textnorm, "textnorm_anno")             \
  X(Rule, environment, "environment_anno")       \
  X(Rule, voice, "voice_anno")                   \
  X(Rule, word_accent, "word_accent_anno")       \
  X(Rule, dict, "dict_anno")                     \
  X(Rule, single_chars, "single_chars")          \
  X(Rule, invalid, "handle_invalid_anno")        \
  X(Rule, legal_end, "legal_end_of_anno")        \
  X(Ptr, chart_end, "chart_end")
RVM_USES(ProcessAnnotationUses, PROCESS_ANNOTATION_USES);

bool process_annotation(Rule& r, const ProcessAnnotationUses& u, PtrVar start, PtrVar end) {
  const PtrVar body = r.ptr_local();
  const PtrVar extent = r.ptr_local();
  // 1. The introducer.
  const bool introduced =
      (r.scan(start, u.inp, rvm::rightwards) && r.text(u.introducer) && r.keep_scan(body)) ||
      (r.scan(start, u.inp, rvm::rightwards) && r.text(u.introducer_2) && r.keep_scan(body));
  if (!introduced) return false;
  // 2. An introducer after a slash is read with what follows as characters.
  if (r.call(u.afterslash, start, end)) return true;
  // 3. The early kinds, which test their own end.
  if (r.call(u.spr, start, body, end) || r.call(u.emphasis, body, end) || r.call(u.phr_final, start, body, end))
    return true;
  // 4. The extent: letters, then digits.
  r.scan(body, u.inp, rvm::rightwards);
  while (r.is(u.letter) && r.over_token()) {
  }
  while (r.is(u.digit) && r.over_token()) {
  }
  if (!r.keep_scan(extent)) extent.set(r, body.get());
  end.set(r, extent.get());
  if (r.same(end, body)) {
    // 5. Nothing after the introducer.
    r.call(u.single_chars, start, end);
  } else {
    // 6. The late kinds, in order.
    const bool taken = r.call(u.phr_prediction, start, body, end) || r.call(u.pause, start, body, end) ||
                       r.call(u.textnorm, start, body, end) || r.call(u.environment, start, body, end) ||
                       r.call(u.voice, start, body, end) || r.call(u.word_accent, start, body, end) ||
                       r.call(u.dict, start, body, end);
    if (!taken) r.call(u.invalid, start, end);
  }
  // 7. A properly ended annotation gets a space after it; at the chart's
  // own end there is no place after it, and the insertion would stop the
  // whole run.
  if (r.call(u.legal_end, end) && !r.same(end, u.chart_end)) {
    r.insert_after(u.space, end);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Switches.

// The annotation's one digit, the last token before end: which of digits
// it is (its index), or -1 when it is malformed.
template <class U>
int one_digit(Rule& r, const U& u, PtrVar at, PtrVar end, int first, int last) {
  for (int d = first; d <= last; ++d)
    if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.digit[d]) && r.at(end)) return d;
  return -1;
}

// The position after a keyword at body, in pos; false when the keyword is
// not there.
bool keyword(Rule& r, int32_t inp, const rvm::use::Text& word, PtrVar body, PtrVar pos) {
  return r.scan(body, inp, rvm::rightwards) && r.text(word) && r.keep_scan(pos);
}

// Reports a switch's new value to the engine; its answer changes nothing.
void report(Rule& r, int16_t setting, const rvm::use::Short& global) {
  const ShortVar type = r.short_local(setting);
  r.native(annoCallback, type.cell(), global.cell(r));
}

// A switch: its keyword, one digit of 0..last and the annotation's end; the
// global takes the digit and, given a setting number, the engine is told.
template <class U>
bool switch_anno(Rule& r, const U& u, const rvm::use::Text& word, PtrVar start, PtrVar body, PtrVar end, int last,
                 const rvm::use::Short& global, int16_t setting) {
  const PtrVar p = r.ptr_local();
  if (!keyword(r, u.inp, word, body, p)) return false;
  const int d = one_digit(r, u, p, end, 0, last);
  if (d < 0) return r.call(u.invalid, start, end);
  global.set(r, d);
  if (setting >= 0) report(r, setting, global);
  return true;
}

#define SWITCH_USES(X)                    \
  X(Stream, inp, "inp")                   \
  X(Texts, digit, "digit0..digit9")       \
  X(Rule, invalid, "handle_invalid_anno")

#define SPELLOUT_USES(X)          \
  SWITCH_USES(X)                  \
  X(Text, s, "anno.s")            \
  X(Short, mode, "spellout_mode")
RVM_USES(SpelloutUses, SPELLOUT_USES);

bool spellout_mode_anno(Rule& r, const SpelloutUses& u, PtrVar start, PtrVar body, PtrVar end) {
  return switch_anno(r, u, u.s, start, body, end, 3, u.mode, 0);
}

// The German form: mode 3 is accepted and changes nothing.
bool spellout_mode_anno_german(Rule& r, const SpelloutUses& u, PtrVar start, PtrVar body, PtrVar end) {
  const PtrVar p = r.ptr_local();
  if (!keyword(r, u.inp, u.s, body, p)) return false;
  const int d = one_digit(r, u, p, end, 0, 3);
  if (d < 0) return r.call(u.invalid, start, end);
  if (d == 3) return true;
  u.mode.set(r, d);
  report(r, 0, u.mode);
  return true;
}

#define YEAR_USES(X)          \
  SWITCH_USES(X)              \
  X(Text, y, "anno.y")        \
  X(Short, mode, "year_mode")
RVM_USES(YearUses, YEAR_USES);

bool year_mode_anno(Rule& r, const YearUses& u, PtrVar start, PtrVar body, PtrVar end) {
  return switch_anno(r, u, u.y, start, body, end, 1, u.mode, 1);
}

#define TEXTNORM_USES(X)                  \
  X(Stream, inp, "inp")                   \
  X(Text, t, "anno.t")                    \
  X(Rule, spellout, "spellout_mode_anno") \
  X(Rule, year, "year_mode_anno")         \
  X(Rule, invalid, "handle_invalid_anno")
RVM_USES(TextnormUses, TEXTNORM_USES);

bool textnorm_anno(Rule& r, const TextnormUses& u, PtrVar start, PtrVar body, PtrVar end) {
  const PtrVar p = r.ptr_local();
  if (!keyword(r, u.inp, u.t, body, p)) return false;
  if (!r.call(u.spellout, start, p, end) && !r.call(u.year, start, p, end)) r.call(u.invalid, start, end);
  return true;
}

#define PREDICTION_USES(X)            \
  SWITCH_USES(X)                      \
  X(Text, pp, "anno.pp")              \
  X(Short, switch_, "phr_prediction")
RVM_USES(PredictionUses, PREDICTION_USES);

bool phr_prediction_anno(Rule& r, const PredictionUses& u, PtrVar start, PtrVar body, PtrVar end) {
  return switch_anno(r, u, u.pp, start, body, end, 1, u.switch_, 13);
}

#define DICT_USES(X)                        \
  SWITCH_USES(X)                            \
  X(Text, d, "anno.d")                      \
  X(Text, a, "anno.a")                      \
  X(Text, user, "anno.user_dict")           \
  X(Short, abbr, "abbr_dict_switch")        \
  X(Short, user_switch, "user_dict_switch")
RVM_USES(DictUses, DICT_USES);

bool dict_anno(Rule& r, const DictUses& u, PtrVar start, PtrVar body, PtrVar end) {
  const PtrVar p = r.ptr_local();
  const PtrVar q = r.ptr_local();
  if (!keyword(r, u.inp, u.d, body, p)) return false;
  const bool abbreviations = keyword(r, u.inp, u.a, p, q);
  if (!abbreviations && !keyword(r, u.inp, u.user, p, q)) return r.call(u.invalid, start, end);
  const int d = one_digit(r, u, q, end, 0, 1);
  if (d < 0) return r.call(u.invalid, start, end);
  const rvm::use::Short& global = abbreviations ? u.abbr : u.user_switch;
  global.set(r, d);
  report(r, abbreviations ? 3 : 19, global);
  return true;
}

#define SPR_OUTPUT_USES(X)       \
  SWITCH_USES(X)                 \
  X(Text, spr, "anno.spr")       \
  X(Short, output, "spr_output")
RVM_USES(SprOutputUses, SPR_OUTPUT_USES);

bool spr_output_anno(Rule& r, const SprOutputUses& u, PtrVar start, PtrVar body, PtrVar end) {
  return switch_anno(r, u, u.spr, start, body, end, 1, u.output, -1);
}

#define ENVIRONMENT_USES(X)              \
  SWITCH_USES(X)                         \
  X(Text, e, "anno.e")                   \
  X(Text, sp, "anno.sp")                 \
  X(Text, sr, "anno.sr")                 \
  X(Text, third, "anno.env3")            \
  X(Rule, spr_output, "spr_output_anno") \
  X(Short, output_mode, "output_mode")   \
  X(Token, word, "word_var")             \
  X(Token, voice, "klatt_var")           \
  X(Field, word_number, "word.name")     \
  X(Field, sample_rate, "klatt.sr")
RVM_USES(EnvironmentUses, ENVIRONMENT_USES);

bool environment_anno(Rule& r, const EnvironmentUses& u, PtrVar start, PtrVar body, PtrVar end) {
  const PtrVar p = r.ptr_local();
  const PtrVar q = r.ptr_local();
  if (!keyword(r, u.inp, u.e, body, p)) return false;
  if (r.call(u.spr_output, start, p, end)) return true;
  if (keyword(r, u.inp, u.sp, p, q)) {
    const int d = one_digit(r, u, q, end, 0, 2);
    if (d < 0) return r.call(u.invalid, start, end);
    // Only ahead of the sentence's first word; 2 leaves the mode as it is.
    if (u.word.field(r, u.word_number) == 1 && d < 2) u.output_mode.set(r, d);
    return true;
  }
  if (keyword(r, u.inp, u.sr, p, q)) {
    const int d = one_digit(r, u, q, end, 0, 2);
    if (d < 0) return r.call(u.invalid, start, end);
    static constexpr int16_t kRates[] = {8000, 11025, 16000};
    u.voice.put(r, u.sample_rate, kRates[d]);
    return true;
  }
  if (keyword(r, u.inp, u.third, p, q)) {
    if (one_digit(r, u, q, end, 0, 1) < 0) return r.call(u.invalid, start, end);
    return true;
  }
  return r.call(u.invalid, start, end);
}

// ---------------------------------------------------------------------------
// Phrase-final, word accent and emphasis.

#define EMPHASIS_USES(X)                      \
  X(Stream, inp, "inp")                       \
  X(Value, digit, "inp.character_type=digit") \
  X(Text, space, "anno.space")                \
  X(Text, zeros, "anno.00")                   \
  X(Token, scratch, "anno_token")             \
  X(Rule, token_to_number, "token_to_number") \
  X(Short, number, "scratch_number")          \
  X(Token, word, "word_var")                  \
  X(Field, stress, "word.stress_level")       \
  X(Field, d_step, "word.d_step")             \
  X(Field, acc_valu, "word.acc_valu")         \
  X(Field, annot, "word.annot")               \
  X(Short, language, "current_language")      \
  X(Short, french, "lang_french")             \
  X(Short, portuguese, "lang_portuguese")
RVM_USES(EmphasisUses, EMPHASIS_USES);

bool emphasis_anno(Rule& r, const EmphasisUses& u, PtrVar body, PtrVar end) {
  const PtrVar after = r.ptr_local();
  // 1. One digit, then a space.
  if (r.scan(body, u.inp, rvm::rightwards) && r.is(u.digit) && r.over_token() && r.keep_token(u.scratch) &&
      r.keep_scan(after) && r.text(u.space)) {
    end.set(r, after.get());
    r.call(u.token_to_number, u.scratch, u.number);
    static constexpr int16_t kLevels[] = {0, 3, 5, 6, 7};
    const int32_t n = u.number.get(r);
    if (n >= 0 && n <= 4) u.word.put(r, u.stress, kLevels[n]);
    const int32_t stress = u.word.field(r, u.stress);
    if (stress > 5) u.word.put(r, u.d_step, 1);  // down
    const int16_t language = u.language.get(r);
    if (language != u.french.get(r) && language != u.portuguese.get(r) && stress > 6)
      u.word.put(r, u.acc_valu, 3);  // lhs
  } else if (r.scan(body, u.inp, rvm::rightwards) && r.text(u.zeros) && r.keep_scan(after) && r.text(u.space)) {
    // 2. "00", then a space.
    end.set(r, after.get());
    u.word.put(r, u.stress, -1);
  } else {
    return false;
  }
  // 3. none becomes str, acc becomes str_acc.
  const int32_t annot = u.word.field(r, u.annot);
  if (annot == 0 || annot == 2) u.word.put(r, u.annot, annot + 1);
  return true;
}

#define PHR_FINAL_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Text, first, "anno.phr_final1")           \
  X(Text, second, "anno.phr_final2")          \
  X(Value, punct, "inp.character_type=punct") \
  X(Short, pending, "phr_final_value")
RVM_USES(PhrFinalUses, PHR_FINAL_USES);

bool phr_final_anno(Rule& r, const PhrFinalUses& u, PtrVar, PtrVar body, PtrVar end) {
  const PtrVar after = r.ptr_local();
  if (r.scan(body, u.inp, rvm::rightwards) && r.text(u.first)) {
    int run = 1;
    r.keep_scan(after);
    while (run < 3 && r.text(u.first)) {
      ++run;
      r.keep_scan(after);
    }
    end.set(r, after.get());
    static constexpr int16_t kValues[] = {0, 1, 3, 2};
    if (r.scan(after, u.inp, rvm::rightwards) && r.is(u.punct)) u.pending.set(r, kValues[run]);
    return true;
  }
  if (r.scan(body, u.inp, rvm::rightwards) && r.text(u.second) && r.keep_scan(after)) {
    end.set(r, after.get());
    if (r.is(u.punct)) u.pending.set(r, 4);
    return true;
  }
  return false;
}

// The German form: the first character's run only ends the annotation;
// the second asks for the phrase-final form before punctuation.
bool phr_final_anno_german(Rule& r, const PhrFinalUses& u, PtrVar, PtrVar body, PtrVar end) {
  const PtrVar after = r.ptr_local();
  if (r.scan(body, u.inp, rvm::rightwards) && r.text(u.first)) {
    r.keep_scan(after);
    for (int run = 1; run < 3 && r.text(u.first); ++run) r.keep_scan(after);
    return end.set(r, after.get());
  }
  if (r.scan(body, u.inp, rvm::rightwards) && r.text(u.second) && r.keep_scan(after)) {
    end.set(r, after.get());
    if (r.is(u.punct)) u.pending.set(r, 4);
    return true;
  }
  return false;
}

// The accent letters in pairs, lower case then upper: the annotation reads
// pair k at [2k] and [2k+1] and takes its accent from the pair's place, so
// the list keeps the order of the choices below.
constexpr char kAccentPairs[] =
    "accent.low accent.low_upper accent.high accent.high_upper accent.rise accent.rise_upper accent.peak "
    "accent.peak_upper accent.fall accent.fall_upper accent.downstep accent.downstep_upper";

#define ACCENT_USES(X)                          \
  X(Stream, inp, "inp")                         \
  X(Text, a, "anno.a")                          \
  X(Text, a2, "anno.a2")                        \
  X(Texts, pair, kAccentPairs)                  \
  X(Value, letter, "inp.character_type=letter") \
  X(Text, space, "anno.space")                  \
  X(Rule, invalid, "handle_invalid_anno")       \
  X(Token, word, "word_var")                    \
  X(Field, acc_valu, "word.acc_valu")           \
  X(Value, low, "word.acc_valu=l")              \
  X(Value, high, "word.acc_valu=h")             \
  X(Value, rise, "word.acc_valu=lsh")           \
  X(Value, peak, "word.acc_valu=lhs")           \
  X(Value, fall, "word.acc_valu=hls")           \
  X(Field, d_step, "word.d_step")               \
  X(Field, annot, "word.annot")
RVM_USES(AccentUses, ACCENT_USES);

bool word_accent_anno(Rule& r, const AccentUses& u, PtrVar start, PtrVar body, PtrVar end) {
  const PtrVar letter = r.ptr_local();
  const PtrVar after = r.ptr_local();
  if (!keyword(r, u.inp, u.a, body, letter) && !keyword(r, u.inp, u.a2, body, letter)) return false;
  if (!(r.scan(letter, u.inp, rvm::rightwards) && r.is(u.letter) && r.over_token() && r.keep_scan(after) &&
        r.text(u.space)))
    return r.call(u.invalid, start, end);
  end.set(r, after.get());
  // The pairs in order: the accent (none for the last), and whether d_step
  // goes down.
  const struct {
    const rvm::use::Value* accent;
    bool down;
  } choices[] = {{&u.low, false}, {&u.high, false}, {&u.rise, true}, {&u.peak, true}, {&u.fall, true}, {nullptr, true}};
  for (int pair = 0; pair < 6; ++pair)
    for (int k = 0; k <= 1; ++k)
      if (r.scan(letter, u.inp, rvm::rightwards) && r.text(u.pair[2 * pair + k])) {
        if (choices[pair].accent != nullptr) u.word.put(r, u.acc_valu, choices[pair].accent->value);
        if (choices[pair].down) u.word.put(r, u.d_step, 1);
        const int32_t annot = u.word.field(r, u.annot);
        if (annot == 0) u.word.put(r, u.annot, 2);       // acc
        else if (annot == 1) u.word.put(r, u.annot, 3);  // str_acc
        return true;
      }
  return r.call(u.invalid, start, end);
}

// ---------------------------------------------------------------------------
// Pauses.

#define PAUSE_USES(X)                           \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, ms, "Ms")                           \
  X(Text, p, "anno.p")                          \
  X(Value, digit, "inp.character_type=digit")   \
  X(Rule, invalid, "handle_invalid_anno")       \
  X(Rule, string_to_number, "string_to_number") \
  X(Real, stretch, "duration_stretch")          \
  X(Text, pause_phone, "anno.pause_phone")      \
  X(Value, ap, "phone.manner_of_artic=AP")      \
  X(Token, length, "ms_var")
RVM_USES(PauseUses, PAUSE_USES);

// n x S / 100 in the rules' real arithmetic, on 64-bit products.
int64_t scale_by_stretch(int64_t n, int32_t stretch) {
  auto sign = [](int64_t v, int64_t m) { return v < 0 ? -m : m; };
  const int64_t a = n * 10000;
  const int64_t as = a * stretch;
  const int64_t p = sign(as, (std::llabs(as) + 5000) / 10000);
  const int64_t q = sign(p, (std::llabs(p * 10000) + 500000) / 1000000);
  return sign(q, (std::llabs(q) + 1) / 10000);
}

// The digit-first form (kDigitFirst: the French, Italian, German and
// Spanish programs) reads a pause letter with no digit after it as
// characters; the English programs take it for a pause of 0. The
// clock's form (kFitClock) cuts the scaled pause where the sentence's clock
// would no longer hold the words after it, as the speech stage cuts a
// pause it times: a program whose speech stage does not time the run of
// pieces as one pause needs the cut made here.
template <bool kDigitFirst, bool kFitClock = false>
bool pause_anno(Rule& r, const PauseUses& u, PtrVar start, PtrVar body, PtrVar end) {
  const PtrVar digits = r.ptr_local();
  const PtrVar after = r.ptr_local();
  const PtrVar left = r.ptr_local();
  const PtrVar mark = r.ptr_local();
  const IntVar number = r.int_local(0);
  if (!keyword(r, u.inp, u.p, body, digits)) return false;
  // 2. Digits, up to the annotation's end exactly.
  r.scan(digits, u.inp, rvm::rightwards);
  if constexpr (kDigitFirst) {
    if (!r.is(u.digit)) return r.call(u.invalid, start, end);
  }
  while (r.is(u.digit) && r.over_token()) {
  }
  if (!(r.keep_scan(after) && r.same(after, end))) return r.call(u.invalid, start, end);
  r.call(u.string_to_number, digits, end, number);
  int64_t n = number.get();
  if (n < 1) return true;
  n = std::min<int64_t>(n, 327670);
  const int32_t stretch = u.stretch.get(r).word();
  if (stretch != 1000000) n = scale_by_stretch(n, stretch);
  if constexpr (kFitClock) n = speech::fitted_pause(rvm::Real(0), static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)));
  // Pieces of at most 32767 ms and at least 3, at least one of them.
  left.set(r, start.get());
  for (;;) {
    const int64_t piece = n > 32767 ? 32767 : n < 3 ? 3 : n;
    // The pause phone, its manner AP.
    if (!r.insert(u.pause_phone, left, end)) return false;
    r.mark(u.ap, left, end);
    r.fresh_token(u.length.cell(r), static_cast<int32_t>(piece));
    if (!r.insert_token(u.ms, u.length.cell(r), left, end)) return false;
    n -= piece;
    if (n <= 0) return true;
    // The next piece follows this one: a new phone mark just before end
    // becomes its left bound, made known on the Ms stream too.
    r.new_mark_before(u.phone, end, mark);
    // proj_l makes the right pointer's mark known on a stream, found
    // leftwards from the left pointer's mark, which the stream knows.
    r.add_mark_before(u.ms, mark, end);
    left.set(r, mark.get());
  }
}

}  // namespace

int32_t token_to_number(void* instance, uint32_t, uint32_t token, uint32_t value) {
  if (instance == nullptr || token == 0 || value == 0) return pvv::kRuleFailed;
  if (rvm::header(instance)->machine_state == 0 || rvmErrorThrown(instance) != 0) return pvv::kRuleFailed;
  // The digit characters "0".."9" of the inp stream of the program in
  // force (each program that binds the function has its own character
  // list), found by name once per program; the token is compared with each
  // in turn (a program bound without a record has no digits). Never
  // destroyed: a detached engine thread may still read them while the
  // process exits.
  static std::mutex& lock = *new std::mutex;
  static auto& by_program = *new std::map<const rvm_lang*, std::array<int32_t, 10>>;
  std::array<int32_t, 10> digits{};
  {
    const rvm_lang* lang = rvm_lang_in_force();
    const std::lock_guard<std::mutex> hold(lock);
    auto [at, fresh] = by_program.try_emplace(lang);
    if (fresh) {
      const rvm::Manifest* m = rvm::program_manifest(lang);
      const char names[] = "0123456789";
      for (int d = 0; d <= 9; ++d)
        at->second[d] = m != nullptr ? rvm::value_number(*m, "inp", "name", std::string(1, names[d]).c_str()) : -1;
    }
    digits = at->second;
  }
  void* var = pvv::at(token);
  if (rvm::var_type(var) < 0) return pvv::kRuleFailed;
  const int32_t name = rvm::token_variable_field(var, 0);
  for (int d = 0; d <= 9; ++d)
    if (name == digits[d]) {
      rvm::set_var_short(pvv::at(value), static_cast<int16_t>(d));
      return 0;
    }
  return pvv::kRuleFailed;
}

extern const rvm::SharedRule token_to_digit_rule = rvm::shared_rule<token_to_digit>("token_to_digit");
extern const rvm::SharedRule string_to_number_rule = rvm::shared_rule<string_to_number>("string_to_number");
extern const rvm::SharedRule legal_end_of_anno_rule = rvm::shared_rule<legal_end_of_anno>("legal_end_of_anno");
extern const rvm::SharedRule handle_invalid_anno_rule = rvm::shared_rule<handle_invalid_anno>("handle_invalid_anno");
extern const rvm::SharedRule SPR_anno_rule = rvm::shared_rule<SPR_anno>("SPR_anno");
extern const rvm::SharedRule process_annotation_rule = rvm::shared_rule<process_annotation>("process_annotation");
extern const rvm::SharedRule spellout_mode_anno_rule = rvm::shared_rule<spellout_mode_anno>("spellout_mode_anno");
extern const rvm::SharedRule year_mode_anno_rule = rvm::shared_rule<year_mode_anno>("year_mode_anno");
extern const rvm::SharedRule textnorm_anno_rule = rvm::shared_rule<textnorm_anno>("textnorm_anno");
extern const rvm::SharedRule phr_prediction_anno_rule = rvm::shared_rule<phr_prediction_anno>("phr_prediction_anno");
extern const rvm::SharedRule dict_anno_rule = rvm::shared_rule<dict_anno>("dict_anno");
extern const rvm::SharedRule spr_output_anno_rule = rvm::shared_rule<spr_output_anno>("spr_output_anno");
extern const rvm::SharedRule environment_anno_rule = rvm::shared_rule<environment_anno>("environment_anno");
extern const rvm::SharedRule emphasis_anno_rule = rvm::shared_rule<emphasis_anno>("emphasis_anno");
extern const rvm::SharedRule phr_final_anno_rule = rvm::shared_rule<phr_final_anno>("phr_final_anno");
extern const rvm::SharedRule word_accent_anno_rule =
    rvm::shared_rule<word_accent_anno>("word_accent_anno");
extern const rvm::SharedRule pause_anno_rule = rvm::shared_rule<pause_anno<false>>("pause_anno");

namespace german_form {
extern const rvm::SharedRule spellout_mode_anno_rule =
    rvm::shared_rule<spellout_mode_anno_german>("spellout_mode_anno");
extern const rvm::SharedRule phr_final_anno_rule = rvm::shared_rule<phr_final_anno_german>("phr_final_anno");
}  // namespace german_form

namespace french_form {
extern const rvm::SharedRule pause_anno_rule = rvm::shared_rule<pause_anno<true>>("pause_anno");
}  // namespace french_form

namespace clock_form {
extern const rvm::SharedRule pause_anno_rule = rvm::shared_rule<pause_anno<true, true>>("pause_anno");
}  // namespace clock_form

}  // namespace lang_common::annotations
