// The stage rules of the adjustments after syllables and stress, which US
// English's driver runs in their order (the l and schwa rules of each
// morph are US English's stage rule too): the function words' vowels and
// the British vowel of a stressed o or c before r and a vowel, and root by
// root the stress shift before -able,
// the rules of a root's letters and those of its phones (the British a
// before f, ng before a velar, s voiced, an r-coloured vowel as r, the
// reduction of unstressed vowels, an h after a consonant).
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// Each row binds a member to a named part of the rule program, and RVM_USES turns the list into
// the struct that the rule below takes as u. The names cur_phone and cur_phone_end are bound again
// by phone_based_rules and reduce_funct_vowel, so a called rule can overwrite them.
#define DIAPHON_USES(X)                                         \
  X(Stream, phone, "phone")                                     \
  X(Stream, morph, "morph")                                     \
  X(Field, stress, "phone.stress")                              \
  X(Value, vow, "phone.class=vow")                              \
  X(Value, c, "phone.name=c")                                   \
  X(Value, o, "phone.name=o")                                   \
  X(Value, i, "phone.name=i")                                   \
  X(Value, lot, "phone.name=@")                                 \
  X(Value, low, "phone.place_of_artic=low")                     \
  X(Value, back, "phone.backness=back")                         \
  X(Value, manner_undefined, "phone.manner_of_artic=undefined") \
  X(Text, r_phone, "post.r")                                    \
  X(Ptr, word_start, "cur_word_start")                          \
  X(Ptr, word_end, "cur_word_end")                              \
  X(Ptr, cur_phone, "cur_phone")                                \
  X(Ptr, cur_phone_end, "cur_phone_end")                        \
  X(Short, dialect, "eng_dialect")                              \
  X(Short, british, "dialect_british")                          \
  X(Rule, function_vowels, "reduce_funct_vowel")
RVM_USES(DiaphonUses, DIAPHON_USES);

// Reduces a function word's vowels, then walks the phones with p as the boundary before the
// current one. The result is true on every path, so it doesn't tell a caller whether a vowel
// changed.
bool diaphon_based_rules(Rule& r, const DiaphonUses& u) {
  rvm::Walk walk = r.walk();
  // This call comes before the walk because reduce_funct_vowel writes cur_phone and cur_phone_end
  // itself and may replace phones. The positions stop and p are looked up only afterwards.
  r.call(u.function_vowels, u.word_start, u.word_end);
  const bool british = u.dialect.get(r) == u.british.get(r);
  // The word's end goes through before_token on the phone stream just as p does, so that the two
  // are positions of the same kind and can be compared.
  const uint32_t stop = r.before_token(u.word_end.get(r), u.phone);
  for (uint32_t p = r.before_token(u.word_start.get(r), u.phone); p != 0 && p != stop;) {
    const uint32_t t = r.token_after(p, u.phone);
    if (t == 0) break;
    u.cur_phone.set(r, p);
    u.cur_phone_end.set(r, rvm::tok_right(t));
    // A stressed o or c before r and a vowel of the morph is the British
    // short o (orange, sorry, moral).
    if (british && r.field(t, u.stress) != 0 && r.token_is_any(t, u.c, u.o)) {
      // The pattern is t, an r, then a vowel other than i. Only the boundary after the r is tested
      // for a morph, so a vowel that begins the next morph doesn't count.
      const uint32_t next = r.token_after(rvm::tok_right(t), u.phone);
      const uint32_t vowel = next == 0 ? 0 : r.token_after(rvm::tok_right(next), u.phone);
      if (r.token_named(next, u.r_phone) && !r.boundary_over_marks(rvm::tok_right(next), u.phone, u.morph) &&
          r.token_is(vowel, u.vow) && !r.token_is(vowel, u.i)) {
        // Name, place, backness and manner are marked one by one over the same span, so that later
        // tests of a feature agree with tests of the name; no_reduce_vowel, for one, asks for a
        // vowel's manner.
        r.mark(u.lot, u.cur_phone, u.cur_phone_end);
        r.mark(u.low, u.cur_phone, u.cur_phone_end);
        r.mark(u.back, u.cur_phone, u.cur_phone_end);
        r.mark(u.manner_undefined, u.cur_phone, u.cur_phone_end);
      }
    }
    // Stops on the word's own end before the next line can carry p over marks beyond it.
    if (u.cur_phone_end.get(r) == u.word_end.get(r)) return true;
    p = r.before_token(u.cur_phone_end.get(r), u.phone);
    walk.step();
  }
  return true;
}

#define SYLLABLE_RULES_USES(X)                      \
  X(Stream, inp, "inp")                             \
  X(Stream, syllable, "syllable")                   \
  X(Field, name, "syllable.name")                   \
  X(Text, ending, "post.stress_ending")             \
  X(Ptr, root_end, "root_end")                      \
  X(Rule, mark_syll_stress, "mark_syll_stress")
RVM_USES(SyllableRulesUses, SYLLABLE_RULES_USES);

// Acts only if the letters that follow root_end spell u.ending in full and three syllables are
// found before it. A failed test returns true with nothing marked, as all tests come before the
// first call.
bool syllable_based_rules(Rule& r, const SyllableRulesUses& u) {
  r.clear_fence();
  uint32_t x = r.context(u.root_end.get(r), u.inp);
  for (int k = 0; k < u.ending.count; ++k) {
    const uint32_t t = r.token_after(x, u.inp);
    if (t == 0 || r.token_name(t, u.inp) != u.ending.data()[k]) return true;
    x = rvm::tok_right(t);
  }
  // The root's last three syllables, last first: 2, 0, 1 become 1, 0, 2.
  uint32_t edge[4] = {r.context(u.root_end.get(r), u.syllable, rvm::leftwards), 0, 0, 0};
  uint32_t syll[3] = {};
  for (int k = 0; k < 3; ++k) {
    // Here edge[k] is the right edge of the syllable sought. The search for the one before it
    // starts beyond the marks at this syllable's left edge.
    syll[k] = r.token_before(edge[k], u.syllable);
    if (syll[k] == 0) return true;
    edge[k + 1] = r.last_mark(rvm::tok_left(syll[k]), u.syllable, rvm::leftwards);
  }
  // In reading order the pattern is 1, 0, 2 and the result 2, 0, 1: syll[2], the earliest, gets
  // two and syll[0] gets one, while the middle one keeps its 0. A root with 1, 0, 0 is left alone.
  if (r.field(syll[0], u.name) != 2 || r.field(syll[1], u.name) != 0 || r.field(syll[2], u.name) != 1) return true;
  // The called rule takes variables, so both spans pass through from and to, which are set afresh
  // for the second call.
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  const rvm::ShortVar two = r.short_local(2), one = r.short_local(1);
  from.set(r, rvm::tok_left(syll[2]));
  to.set(r, rvm::tok_right(syll[2]));
  r.call(u.mark_syll_stress, from, to, two);
  from.set(r, rvm::tok_left(syll[0]));
  to.set(r, rvm::tok_right(syll[0]));
  r.call(u.mark_syll_stress, from, to, one);
  return true;
}

#define LETTER_RULES_USES(X)                        \
  X(Stream, inp, "inp")                             \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Text, lit_a, "post.letter_u")                   \
  X(Text, lit_b, "post.letter_i")                   \
  X(Text, lit_c, "post.letter_y")                   \
  X(Text, lit_d, "post.letter_r")                   \
  X(Ptr, root_start, "root_start")                  \
  X(Ptr, root_end, "root_end")                      \
  X(Short, dialect, "eng_dialect")                  \
  X(Short, british, "dialect_british")              \
  X(Rule, palatal, "palatal_cons_bef_u")            \
  X(Rule, strong_i, "stress_based_strong_i")        \
  X(Rule, strong_y, "stress_based_strong_y")        \
  X(Rule, vowel_r, "UK_vow_r_to_r")
RVM_USES(LetterRulesUses, LETTER_RULES_USES);

// Walks the root letter by letter and offers each to the rule for that letter. The texts lit_a to
// lit_d go with palatal, strong_i, strong_y and vowel_r, in that order.
bool letter_based_rules(Rule& r, const LetterRulesUses& u) {
  r.clear_fence();
  rvm::Walk walk = r.walk();
  const PtrVar from = r.ptr_local(), to = r.ptr_local(), vowel = r.ptr_local();
  const uint32_t stop = r.before_token(u.root_end.get(r), u.inp);
  for (uint32_t p = r.before_token(u.root_start.get(r), u.inp); p != 0 && p != stop;) {
    const uint32_t t = r.token_after(p, u.inp);
    if (t == 0) break;
    from.set(r, p);
    to.set(r, rvm::tok_right(t));
    // A letter inside a phone, such as the second of two letters said as one sound, has no phone
    // boundary at p. Then first stays 0 and no stress is restored below.
    const uint32_t first = r.on_stream(p, u.phone) ? r.token_after(p, u.phone) : 0;
    // Read before the rules run, because they may replace this phone and its stress with it.
    const int32_t stress = first == 0 ? 0 : r.field(first, u.stress);
    // A rule's result counts as well as the letter: if the rule declines, done stays false and the
    // phone's stress isn't marked again.
    bool done = (r.token_named(t, u.lit_a) && r.call(u.palatal, from, to)) ||
                (r.token_named(t, u.lit_b) && r.call(u.strong_i, from, to)) ||
                (r.token_named(t, u.lit_c) && r.call(u.strong_y, from, to));
    if (!done && u.dialect.get(r) == u.british.get(r) && r.token_named(t, u.lit_d)) {
      const uint32_t before = r.token_before(p, u.inp);
      if (r.token_is(before, u.vow)) {
        // The third rule needs the vowel letter before the r too, so it gets three boundaries: the
        // vowel's start, the r's start and the r's end.
        vowel.set(r, rvm::tok_left(before));
        done = r.call(u.vowel_r, vowel, from, to);
      }
    }
    // The phones an adjustment put in the letter's place keep its stress.
    if (done && first != 0) r.mark(u.stress, stress, from, to);
    p = r.before_token(to.get(), u.inp);
    walk.step();
  }
  return true;
}

#define PHONE_RULES_USES(X)                          \
  X(Fence, morph, "morph")                           \
  X(Stream, phone, "phone")                          \
  X(Value, con, "phone.class=con")                   \
  X(Value, vow, "phone.class=vow")                   \
  X(Value, n, "phone.name=n")                        \
  X(Value, vel, "phone.place_of_artic=vel")          \
  X(Field, stress, "phone.stress")                   \
  X(Stream, syllable, "syllable")                    \
  X(Text, lit_e, "post.bath_before")                 \
  X(Text, lit_f, "post.bath_consonant")              \
  X(Text, lit_g, "post.bath_vowel")                  \
  X(Text, lit_h, "post.velar_nasal")                 \
  X(Text, lit_i, "post.s")                           \
  X(Text, lit_j, "post.r_coloured")                  \
  X(Text, lit_k, "post.h")                           \
  X(Ptr, root_start, "root_start")                   \
  X(Ptr, root_end, "root_end")                       \
  X(Ptr, cur_phone, "cur_phone")                     \
  X(Ptr, cur_phone_end, "cur_phone_end")             \
  X(Short, dialect, "eng_dialect")                   \
  X(Short, british, "dialect_british")               \
  X(Rule, voice_s, "voice_phone_s")                  \
  X(Rule, R_to_r, "R_to_r")                          \
  X(Rule, reduce, "reduce_vowel")                    \
  X(Rule, delete_h, "delete_h")
RVM_USES(PhoneRulesUses, PHONE_RULES_USES);

// Tries one chain of cases on each phone. A case whose called rule returns false falls through to
// the next, so the order decides: an r-coloured vowel is offered to R_to_r first and is reduced
// only if that declines and it is unstressed.
bool phone_based_rules(Rule& r, const PhoneRulesUses& u) {
  rvm::Walk walk = r.walk();
  const int32_t fence = u.morph;
  const bool british = u.dialect.get(r) == u.british.get(r);
  const PtrVar from = r.ptr_local();
  const uint32_t end = r.before_token(u.root_end.get(r), u.phone);
  u.cur_phone.set(r, r.before_token(u.root_start.get(r), u.phone));
  while (u.cur_phone.get(r) != 0 && u.cur_phone.get(r) != end) {
    if (r.same(u.cur_phone, u.root_end)) return true;
    const uint32_t t = r.token_after(u.cur_phone.get(r), u.phone);
    if (t == 0) break;
    u.cur_phone_end.set(r, rvm::tok_right(t));
    // Both neighbours are sought within the morph. The nasal, the British a and the h case
    // therefore don't look across a morph boundary.
    const uint32_t before = r.token_before(u.cur_phone.get(r), u.phone, fence);
    const uint32_t next = r.token_after(rvm::tok_right(t), u.phone, 0, fence);
    // A: the British a of staff and craft: only consonants to the root's end.
    auto consonants_to_end = [&]() {
      // With no phone left after t the answer is true at once, as in staff. In craft the t is
      // passed as a consonant and the root's end follows; a vowel on the way gives false.
      for (uint32_t x = rvm::tok_right(t); x != 0;) {
        if (x == end || r.only_marks_between(x, end, u.phone)) return true;
        const uint32_t c = r.token_after(x, u.phone);
        if (c == 0 || !r.token_is(c, u.con)) return false;
        x = rvm::tok_right(c);
        walk.step();
      }
      return false;
    };
    if (british && r.token_named(before, u.lit_e) && r.token_named(t, u.lit_f) && consonants_to_end()) {
      // The walk stands on the consonant, but the phone to replace is the vowel behind it, so the
      // span runs from that vowel's start to cur_phone.
      from.set(r, rvm::tok_left(before));
      r.insert(u.lit_g, from, u.cur_phone);
    } else if (r.token_is(t, u.n) && !r.token_is(t, u.vow) && r.token_is(next, u.vel)) {
      // A phone named n that is classed as a vowel doesn't come here, since it carries a syllable.
      r.insert(u.lit_h, u.cur_phone, u.cur_phone_end);
    } else if (r.token_named(t, u.lit_i) && r.call(u.voice_s, u.cur_phone, u.cur_phone_end)) {
    } else if (r.token_named(t, u.lit_j) && r.call(u.R_to_r, u.cur_phone, u.cur_phone_end)) {
    } else if (r.token_is(t, u.vow) && r.field(t, u.stress) == 0) {
      // The result isn't needed: reduce_vowel also returns true for vowels it leaves as they are.
      r.call(u.reduce, u.cur_phone, u.cur_phone_end);
    } else if (!r.boundary_over_marks(u.cur_phone.get(r), u.phone, u.syllable) && r.token_is(before, u.con) &&
               r.token_named(t, u.lit_k)) {
      r.call(u.delete_h, u.cur_phone, u.cur_phone_end);
    }
    // On after the phone at cur_phone (a rule may have replaced it).
    const uint32_t now = r.token_after(u.cur_phone.get(r), u.phone);
    if (now == 0) break;
    // The step uses the phone found afresh at cur_phone, because t may no longer be in the chart
    // after an insertion or a deletion.
    u.cur_phone.set(r, r.before_token(rvm::tok_right(now), u.phone));
    walk.step();
  }
  return true;
}

}  // namespace

RVM_SHARED(diaphon_based_rules);
RVM_SHARED(syllable_based_rules);
RVM_SHARED(letter_based_rules);
RVM_SHARED(phone_based_rules);

}  // namespace engb61
