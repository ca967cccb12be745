// The checks around the F0 targets of a German phrase: the syllables that
// carry an accent, the pending third target of an accent drawn in the
// syllable it belongs to (or dropped, counted and said on the log when its
// place has passed) and the syllables of a stretch without phones counted
// from its spelling.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/dede61/speech/speech_rules.h"
#include "Engine/Runtime/rules/rvm_vars.h"

#include <string>

namespace dede61::speech {
namespace f0_checks {
namespace {

using lang_common::intonation::same_boundary;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

#define F0C_TARGET_SYLL_USES(X) X(Short, stress, "syll_stress")
RVM_USES(TargetSyllUses, F0C_TARGET_SYLL_USES);

#define F0C_TARGET_T3_USES(X)                      \
  X(Stream, phone, "phone")                        \
  X(Stream, syllable, "syllable")                  \
  X(Ptr, t3, "t3_target_ptr")                      \
  X(Ptr, none, "no_target_ptr")                    \
  X(Short, t3_time, "t3_target_time")              \
  X(Short, t3_level, "t3_target_level")            \
  X(Ptr, syll_start, "syll_start_ptr")             \
  X(Ptr, syll_end, "syll_end_ptr")                 \
  X(Short, final_syll, "phrase_final_syll")        \
  X(Short, state, "inton_state")                   \
  X(Short, base_level, "postnucl_base_level")      \
  X(Short, placed, "t3_placed_flag")               \
  X(Int, dropped, "f0_targets_dropped")            \
  X(Rule, insert, "insert_f0")                     \
  X(Rule, in_syllable, "in_syllable")
RVM_USES(TargetT3Uses, F0C_TARGET_T3_USES);

#define F0C_LANG_NSYLLS_USES(X)            \
  X(Short, language, "current_language")   \
  X(Short, german, "german_language")      \
  X(Rule, german_count, "estimate_ger_nsylls")
RVM_USES(LangNsyllsUses, F0C_LANG_NSYLLS_USES);

#define F0C_GER_NSYLLS_USES(X)                                                                      \
  X(Stream, inp, "inp")                                                                            \
  X(Field, name, "inp.name")                                                                       \
  X(Field, letter_type, "inp.letter_type")                                                         \
  X(Value, vowel, "inp.letter_type=vow")                                                           \
  X(Texts, one_nucleus,                                                                            \
    "nsylls.ei nsylls.ai nsylls.ey nsylls.ay nsylls.au nsylls.eu nsylls.aeu nsylls.ie nsylls.aa "  \
    "nsylls.ee nsylls.oo")
RVM_USES(GerNsyllsUses, F0C_GER_NSYLLS_USES);

// A pending third target whose place has passed: not drawn, counted with
// the utterance's other dropped targets, and said on the log.
void note_dropped_t3(Rule& r, const TargetT3Uses& u, const char* why) {
  const int32_t n = u.dropped.get(r) + 1;
  u.dropped.set(r, n);
  rvm::note_line(r.instance(), std::string("third F0 target dropped: ") + why + " (" + std::to_string(n) +
                                   " dropped)");
}

// A field of an input character.
int32_t letter_field(const GerNsyllsUses& u, uint32_t t, const rvm::use::Field& f) {
  const rvm_stream_decl* d = rvm::stream_decl(u.inp);
  return rvm::read_scalar(rvm::tok_data(t) + d->field_offsets[f.field], d->fields[f.field].type);
}

}  // namespace

// is_target_syll(): a syllable with primary stress carries an accent.
bool is_target_syll(Rule& r, const TargetSyllUses& u) { return u.stress.get(r) == 1; }

// insert_target_t3(): the third target an accent left pending is drawn in
// its own syllable, waits while its syllable is still to come, and is
// dropped once the syllables have moved past it.
bool insert_target_t3(Rule& r, const TargetT3Uses& u) {
  auto done = [&] {
    u.t3.set(r, u.none.get(r));
    u.t3_time.set(r, 0);
    return u.t3_level.set(r, 0);
  };
  const uint32_t t3 = u.t3.get(r);
  if (t3 == 0 || t3 == u.none.get(r) || (u.none.get(r) != 0 && r.same(u.t3, u.none))) return done();
  if (!r.call(u.in_syllable, u.t3, u.syll_start, u.syll_end)) {
    // Outside: it waits unless it stands on the phone just before this
    // syllable and that phone's syllable has begun before it.
    const uint32_t before = u.syll_start.get(r) == 0 ? 0 : r.step(u.syll_start.get(r), u.phone, rvm::leftwards);
    uint32_t x = before;
    while (rvm::is_mark(x)) x = r.step(x, u.phone, rvm::leftwards);
    if (!rvm::is_token(x) || !same_boundary(r, rvm::tok_left(x), t3, u.phone)) return true;
    for (uint32_t at = rvm::tok_left(x); at != 0;) {
      if (r.on_stream(at, u.syllable)) {
        note_dropped_t3(r, u, "its syllable has passed");
        return done();
      }
      const uint32_t n = r.step(at, u.phone, rvm::leftwards);
      at = rvm::is_token(n) ? rvm::tok_left(n) : n;
    }
    return true;
  }
  if (u.final_syll.get(r) == 1 || u.state.get(r) == 3) {
    note_dropped_t3(r, u, u.final_syll.get(r) == 1 ? "the phrase's last syllable" : "the nuclear syllable");
    return done();
  }
  // Past an empty span of the phones that follows it inside the syllable.
  const uint32_t further = r.step(t3, u.phone);
  if (!r.on_stream(t3, u.syllable) && rvm::is_mark(further)) u.t3.set(r, further);
  if (u.state.get(r) == 4) u.t3_level.set(r, u.base_level.get(r));
  r.call(u.insert, u.t3, u.t3_time, u.t3_level);
  u.placed.set(r, 1);
  return done();
}

// estimate_lang_nsylls(count, from, to): the German count from the
// spelling; another language in force leaves the count.
bool estimate_lang_nsylls(Rule& r, const LangNsyllsUses& u, ShortVar n, PtrVar from, PtrVar to) {
  if (u.language.get(r) == u.german.get(r)) r.call(u.german_count, n, from, to);
  return true;
}

// estimate_ger_nsylls(count, from, to): one syllable per vowel letter that
// begins a nucleus; the second letter of a diphthong, of ie or of a doubled
// vowel goes with the first. The count is added to the one given.
bool estimate_ger_nsylls(Rule& r, const GerNsyllsUses& u, ShortVar n, PtrVar from, PtrVar to) {
  const uint32_t stop = to.get();
  auto next_letter = [&](uint32_t t) -> uint32_t {
    for (uint32_t x = rvm::tok_right(t); rvm::is_mark(x) && !same_boundary(r, x, stop, u.inp); x = r.step(x, u.inp)) {
      const uint32_t y = r.step(x, u.inp);
      if (rvm::is_token(y)) return y;
    }
    return 0;
  };
  auto is_vowel = [&](uint32_t t) { return t != 0 && letter_field(u, t, u.letter_type) == u.vowel.value; };
  auto one_nucleus = [&](uint32_t a, uint32_t b) {
    for (const rvm::use::Text& pair : u.one_nucleus)
      if (pair.count == 2 && letter_field(u, a, u.name) == pair.data()[0] &&
          letter_field(u, b, u.name) == pair.data()[1])
        return true;
    return false;
  };
  int count = n.get();
  uint32_t x = from.get();
  for (int guard = 0; guard < 4096 && rvm::is_mark(x) && !same_boundary(r, x, stop, u.inp); ++guard) {
    const uint32_t ch = r.step(x, u.inp);
    if (!rvm::is_token(ch)) {
      x = ch;
      continue;
    }
    x = rvm::tok_right(ch);
    if (!is_vowel(ch)) continue;
    ++count;
    const uint32_t next = next_letter(ch);
    if (is_vowel(next) && one_nucleus(ch, next)) x = rvm::tok_right(next);
  }
  return n.set(r, static_cast<int16_t>(count));
}

}  // namespace f0_checks

RVM_SHARED_AS(is_target_syll, f0_checks::is_target_syll);
RVM_SHARED_AS(insert_target_t3, f0_checks::insert_target_t3);
RVM_SHARED_AS(estimate_lang_nsylls, f0_checks::estimate_lang_nsylls);
RVM_SHARED_AS(estimate_ger_nsylls, f0_checks::estimate_ger_nsylls);

}  // namespace dede61::speech
