// The abbreviation steps every program binds: the user's abbreviations,
// whose translations replace an abbreviation only when they can be said,
// and whether an abbreviation stands before a number.
#include <string>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

// ---------------------------------------------------------------------------
// The user's abbreviations.

#define USER_ABBR_USES(X)                       \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Short, on, "user_abbr_dict_on")             \
  X(Short, volume, "user_abbr_volume")          \
  X(Text, blank, "blank")                       \
  X(Text, hyphen, "abbr.user_separator")        \
  X(Rule, legal, "isLegalWord")                 \
  X(Rule, error, "user_dict_error")             \
  X(Rule, lowercase, "convert_to_lowercase")
RVM_USES(UserAbbrUses, USER_ABBR_USES);

void note_refusal(void* instance, const std::string& text) { rvm::note_line(instance, text); }

// The characters between two positions as text.
std::string text_between(rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to) {
  const rvm_stream_decl* d = rvm::stream_decl(inp);
  std::string out;
  for (uint32_t x = from; x != 0 && x != to && out.size() < 200;) {
    const uint32_t t = r.step(x, inp);
    if (t == 0) break;
    if (!rvm::is_mark(t)) {
      const char* name = d->fields[0].value_names[r.token_name(t, inp)];
      out += name != nullptr ? name : "?";
    }
    x = rvm::is_mark(t) ? t : rvm::tok_right(t);
  }
  return out;
}

// A user's translation replaces the abbreviation only when it is words
// that can be said: runs of letters, each a legal word, between blanks or
// hyphens. Anything else is put back as written, and the error log says
// which entry was refused and why.
bool user_abbr_dict(rvm::Rule& r, const UserAbbrUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.on.get(r) == 0) return false;
  if (r.native(callUserDictLookup, u.volume.cell(r), start.cell(), end.cell()) != 0) return false;
  const rvm::PtrVar at = r.ptr_local(), run_end = r.ptr_local();
  at.set(r, start.get());
  std::string why;
  for (int steps = 0; steps < 100000 && at.get() != end.get(); ++steps) {
    run_end.set(r, at.get());
    int letters = 0;
    if (r.scan(run_end, u.inp, rvm::rightwards))
      while (letters < 100000 && !r.at(end) && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++letters;
    if (letters > 0) {
      r.keep_scan(run_end);
      if (!r.call(u.legal, at, run_end)) {
        why = "\"" + text_between(r, u.inp, at.get(), run_end.get()) + "\" cannot be said as a word";
        break;
      }
      at.set(r, run_end.get());
      continue;
    }
    int separators = 0;
    while (separators < 100000 && at.get() != end.get() && (r.consume(u.blank, at) || r.consume(u.hyphen, at)))
      ++separators;
    if (separators == 0) {
      const uint32_t c = r.step(at.get(), u.inp);
      const uint32_t after = c != 0 && !rvm::is_mark(c) ? rvm::tok_right(c) : at.get();
      why = "\"" + text_between(r, u.inp, at.get(), after) + "\" is neither a letter, a blank nor a hyphen";
      break;
    }
  }
  if (!why.empty()) {
    const std::string translation = text_between(r, u.inp, start.get(), end.get());
    r.call(u.error, start, end, u.volume);
    r.native(note_refusal, "the user abbreviation \"" + text_between(r, u.inp, start.get(), end.get()) +
                               "\" is not used: in its translation \"" + translation + "\", " + why);
    return false;
  }
  r.call(u.lowercase, start, end);
  return true;
}

#define BEFORE_NUMBER_USES(X)                 \
  X(Stream, inp, "inp")                       \
  X(Value, digit, "inp.character_type=digit") \
  X(Text, period, "period")                   \
  X(Text, separator, "abbr.next_separator")
RVM_USES(BeforeNumberUses, BEFORE_NUMBER_USES);

#define BEFORE_SIGNED_NUMBER_USES(X)          \
  X(Stream, inp, "inp")                       \
  X(Value, digit, "inp.character_type=digit") \
  X(Text, period, "period")                   \
  X(Text, separator, "abbr.next_separator")   \
  X(Text, minus, "abbr.hyphen")
RVM_USES(BeforeSignedNumberUses, BEFORE_SIGNED_NUMBER_USES);

// A minus may stand before the number (min. -3 degrees, max. -5).
bool abbr_before_num(rvm::Rule& r, const BeforeSignedNumberUses& u, rvm::PtrVar end) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  if (!r.consume(u.period, p) || pass_all(r, u.separator, p) == 0) return false;
  r.consume(u.minus, p);
  return next_on(r, u.inp, p, u.digit);
}

bool precedes_number(rvm::Rule& r, const BeforeNumberUses& u, rvm::PtrVar end, rvm::PtrVar number_start) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  r.consume(u.period, p);
  if (pass_all(r, u.separator, p) == 0 || !next_on(r, u.inp, p, u.digit)) return false;
  number_start.set(r, p.get());
  return true;
}

#define AMBIGUOUS_USES(X)               \
  X(Stream, inp, "inp")                 \
  X(Text, period, "period")             \
  X(Text, after, "abbr.after_period")   \
  X(Rule, end_of_sentence, "end_of_sentence")
RVM_USES(AmbiguousUses, AMBIGUOUS_USES);

// An abbreviation may be an ordinary word when no period follows it, when
// the given pair follows its period, or when its period ends the
// sentence.
bool ambig_abbr(rvm::Rule& r, const AmbiguousUses& u, rvm::PtrVar end) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  if (!r.consume(u.period, p)) return true;
  if (r.scan(p, u.inp, rvm::rightwards) && r.text(u.after)) return true;
  return r.call(u.end_of_sentence, end);
}

}  // namespace

RVM_SHARED(ambig_abbr);
RVM_SHARED(user_abbr_dict);
RVM_SHARED(abbr_before_num);
RVM_SHARED(precedes_number);

}  // namespace lang_common::text
