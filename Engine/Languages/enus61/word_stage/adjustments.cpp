// Phone adjustments around syllabification. Before it: the plural and
// possessive ending and the past-tense ending take the form the phone
// before them asks for, a word-final spelled y changes before some
// endings, and a name prefix loses a last phone that the next one repeats.
// After it: the stress copied onto the phones, then the drivers that offer
// the word's phones, morphs, roots, letters and root phones to the
// adjustments that depend on stress and syllables.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

// ---------------------------------------------------------------------------
#define PRE_SYLL_USES(X)                      \
  X(Stream, morph, "morph")                   \
  X(Rule, plural, "adjust_plur_poss_pronunc") \
  X(Rule, past, "adjust_past_tense_pronunc")  \
  X(Rule, final_y, "adjust_final_y")          \
  X(Rule, mc, "adjust_mc_prefix")
// Each X entry gives a kind, a member name and the name it is looked up by; the rule bodies below
// reach it as u.member, so an entry and its uses must change together.
RVM_USES(PreSyllUses, PRE_SYLL_USES);

// Walks the morphs from left to right and offers each one to four rules. A rule returns false for
// "not my case" and true once it has recognised the morph, even when it then leaves the phones as
// they are.
bool pre_syll_phone_adjustments(Rule& r, const PreSyllUses& u, PtrVar start, PtrVar end) {
  const PtrVar m = r.ptr_local(), m_end = r.ptr_local();
  for (uint32_t t = r.token_after(start.get(), u.morph, end.get()); t != 0;) {
    m.set(r, rvm::tok_left(t));
    m_end.set(r, rvm::tok_right(t));
    // Read before the rules run, so that the stop test and the next step use the morph's right
    // edge as it was found, whatever the rules do around m_end.
    const uint32_t after = m_end.get();
    // The order matters, since the first rule to return true ends the chain: a morph that is only
    // the plural phone is never tried as a past tense. The last two rules need just m_end because
    // they start there and look at what lies to its left.
    r.call(u.plural, m, m_end) || r.call(u.past, m, m_end) || r.call(u.final_y, m_end) || r.call(u.mc, m_end);
    if (after == end.get()) break;
    t = r.token_after(after, u.morph, end.get());
  }
  return true;
}

// The morph's phones are exactly the one phone of the literal.
bool lone_phone(const Rule& r, int32_t phone, uint32_t m, uint32_t m_end, const Lit& lit) {
  const uint32_t t = r.token_after(m, phone);
  // The name is tested first, so the right edge is taken only from a phone that matched. A second
  // phone before m_end makes this false, which keeps longer morphs that merely begin with the
  // ending's phone out of the two ending rules.
  return r.token_named(t, lit) && r.only_marks_between(rvm::tok_right(t), m_end, phone);
}

#define PLURAL_USES(X)                            \
  X(Stream, phone, "phone")                       \
  X(Stream, morph, "morph")                       \
  X(Fences, fence, "adjust.fence")                \
  X(Value, s, "morph.type=s")                     \
  X(Value, voic, "phone.voicing=voic")            \
  X(Text, suffix, "adjust.pp_suffix")             \
  X(Text, voiced, "adjust.pp_voiced")             \
  X(Text, syllabic, "adjust.pp_syllabic")         \
  X(Text, sib_2, "adjust.pp_sib_2")               \
  X(Text, sib_4, "adjust.pp_sib_4")               \
  X(Text, sib_5, "adjust.pp_sib_5")               \
  X(Text, sib_6, "adjust.pp_sib_6")               \
  X(Rule, delete_morph, "delete_morph_from_left") \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(PluralUses, PLURAL_USES);

// Returns false only when the morph is not the bare suffix phone, which lets the past-tense rule
// try it. Otherwise the phone before decides: cats keeps the suffix phone, dogs takes the voiced
// form, and a sibilant, as in buses, asks for the syllabic form.
bool adjust_plur_poss_pronunc(Rule& r, const PluralUses& u, PtrVar m, PtrVar m_end) {
  const int32_t fence = u.fence.data()[0];
  if (!lone_phone(r, u.phone, m.get(), m_end.get(), u.suffix)) return false;
  // A plural before the possessive: the one ending says both.
  if (r.token_is(r.token_before(r.context(m.get(), u.morph), u.morph, fence), u.s)) {
    // Both the morph and its phone go, or one stream would still show the second ending. The first
    // ending is left alone here because the walk runs left to right and has already given it its
    // form.
    r.call(u.delete_morph, m, m_end);
    r.call(u.delete_phone, m, m_end);
    return true;
  }
  const uint32_t before = r.token_before(r.context(m.get(), u.phone), u.phone, fence);
  // This has to come before the voicing test: a voiced sibilant would pass that test too and take
  // the plain voiced form without its extra syllable. The suffix and its voiced form stand in the
  // list because a stem can end in either.
  for (const Lit* sibilant : {&u.suffix, &u.sib_2, &u.voiced, &u.sib_4, &u.sib_5, &u.sib_6})
    if (r.token_named(before, *sibilant)) return r.insert(u.syllabic, m, m_end), true;
  // After a voiceless phone, or with no phone before the ending, the suffix phone already is the
  // right form and stays.
  if (r.token_is(before, u.voic)) r.insert(u.voiced, m, m_end);
  return true;
}

#define PAST_USES(X)                        \
  X(Stream, phone, "phone")                 \
  X(Fences, fence, "adjust.fence")          \
  X(Value, voic, "phone.voicing=voic")      \
  X(Text, suffix, "adjust.pt_suffix")       \
  X(Text, voiceless, "adjust.pt_voiceless") \
  X(Text, syllabic, "adjust.pt_syllabic")
RVM_USES(PastUses, PAST_USES);

// Mirrors the plural rule with the opposite default: the suffix phone stands unchanged after a
// voiced phone, as in planned, and is replaced after a voiceless one, as in walked.
bool adjust_past_tense_pronunc(Rule& r, const PastUses& u, PtrVar m, PtrVar m_end) {
  if (!lone_phone(r, u.phone, m.get(), m_end.get(), u.suffix)) return false;
  const uint32_t before = r.token_before(r.context(m.get(), u.phone), u.phone, u.fence.data()[0]);
  // A stem that ends in one of the ending's own two phones, as in wanted or needed, takes the
  // syllabic form. Tested first, since the voicing test below would otherwise settle these stems
  // without the added vowel.
  if (r.token_named(before, u.voiceless) || r.token_named(before, u.suffix))
    return r.insert(u.syllabic, m, m_end), true;
  // The zero test is needed because the voicing test is negated: with no phone before the ending,
  // the negated test alone would pass and make the ending voiceless.
  if (before != 0 && !r.token_is(before, u.voic)) r.insert(u.voiceless, m, m_end);
  return true;
}

#define FINAL_Y_USES(X)                       \
  X(Stream, inp, "inp")                       \
  X(Stream, phone, "phone")                   \
  X(Fences, fence, "adjust.fence")            \
  X(Streams, boundary, "adjust.boundary")     \
  X(Text, letter, "adjust.fy_letter")         \
  X(Text, phone_y, "adjust.fy_phone")         \
  X(Text, end_2, "adjust.fy_end_2")           \
  X(Text, end_3, "adjust.fy_end_3")           \
  X(Text, end_4, "adjust.fy_end_4")           \
  X(Text, prev_1, "adjust.fy_prev_1")         \
  X(Text, prev_2, "adjust.fy_prev_2")         \
  X(Text, prev_3, "adjust.fy_prev_3")         \
  X(Text, prev_4, "adjust.fy_prev_4")         \
  X(Text, prev_5, "adjust.fy_prev_5")         \
  X(Text, after_prev, "adjust.fy_after_prev") \
  X(Text, other, "adjust.fy_other")
RVM_USES(FinalYUses, FINAL_Y_USES);

// Checks the spelling first, then the sound, then what follows. Once the last letter matches, each
// path returns true, so the prefix rule is not tried on that morph even if the phone stays the
// same.
bool adjust_final_y(Rule& r, const FinalYUses& u, PtrVar m_end) {
  const int32_t fence = u.fence.data()[0];
  if (!r.token_named(r.token_before(r.context(m_end.get(), u.inp), u.inp), u.letter)) return false;
  const uint32_t y = r.token_before(r.context(m_end.get(), u.phone), u.phone, fence);
  if (!r.token_named(y, u.phone_y)) return true;
  const PtrVar y_start = r.ptr_local(), after = r.ptr_local();
  // Keeps the left edge of the y phone, so that the insertions below replace just the span from
  // here to m_end, and so that the phone before it can be found.
  y_start.set(r, rvm::tok_left(y));
  // Each ending is tried with the boundary after it, so that -ings is still
  // tried when the -ing it begins with ends no morph.
  bool ending = false;
  for (const Lit* e : {&u.end_2, &u.end_3, &u.end_4}) {
    // Each pass starts a new scan at m_end, so a failed ending leaves nothing behind for the next
    // one. Only a full match stores the position reached in after, which the boundary test then
    // reads.
    if (!(r.scan(m_end, u.inp, rvm::rightwards, rvm::unfenced) && r.text(*e) && r.keep_scan(after))) continue;
    ending = r.boundary_over_marks(after.get(), u.inp, u.boundary.data()[0]);
    if (ending) break;
  }
  if (!ending) return true;
  const uint32_t before = r.token_before(y_start.get(), u.phone, fence);
  // The phone before the y picks the replacement: one of these five gives after_prev, and anything
  // else, including no phone at all, falls through to other.
  for (const Lit* p : {&u.prev_1, &u.prev_2, &u.prev_3, &u.prev_4, &u.prev_5})
    if (r.token_named(before, *p)) return r.insert(u.after_prev, y_start, m_end), true;
  r.insert(u.other, y_start, m_end);
  return true;
}

#define MC_USES(X)                                \
  X(Stream, inp, "inp")                           \
  X(Stream, phone, "phone")                       \
  X(Fences, fence, "adjust.fence")                \
  X(Text, first, "adjust.mc_first")               \
  X(Text, vowel, "adjust.mc_vowel")               \
  X(Text, last, "adjust.mc_last")                 \
  X(Text, next, "adjust.mc_next")                 \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(McUses, MC_USES);

// Recognises the prefix by its letters but edits its phones. It returns false if the spelling does
// not fit and true if it does, whether or not a phone is deleted.
bool adjust_mc_prefix(Rule& r, const McUses& u, PtrVar m_end) {
  const int32_t fence = u.fence.data()[0];
  // Read leftwards: the last letter, an optional vowel, the first letter,
  // and the word's start before it.
  const uint32_t last = r.token_before(r.context(m_end.get(), u.inp), u.inp, fence);
  if (!r.token_named(last, u.last)) return false;
  uint32_t first = r.token_before(rvm::tok_left(last), u.inp, fence);
  // Steps over one vowel at most. Without a vowel, first is still the letter next to last, so the
  // spellings with and without it both reach the same test.
  if (r.token_named(first, u.vowel)) first = r.token_before(rvm::tok_left(first), u.inp, fence);
  // The first letter must stand at the fence, so a longer stretch that only ends in these letters
  // is not taken for the prefix.
  if (!r.token_named(first, u.first) || !r.boundary_over_marks(rvm::tok_left(first), u.inp, fence, rvm::leftwards))
    return false;
  // Only the phone after the prefix is compared with the literal. The phone to delete is then
  // found by position, as the last one before m_end, so that the doubled sound is said once.
  if (r.token_named(r.token_after(m_end.get(), u.phone), u.next)) {
    const uint32_t doubled = r.token_before(r.context(m_end.get(), u.phone), u.phone, fence);
    if (doubled != 0) {
      const PtrVar from = r.ptr_local();
      from.set(r, rvm::tok_left(doubled));
      r.call(u.delete_phone, from, m_end);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
#define POST_SYLL_USES(X)                         \
  X(Stream, morph, "morph")                       \
  X(Fences, fence, "adjust.fence")                \
  X(Value, root, "morph.name=root")               \
  X(Value, spr, "morph.phonesAssigned=spr")       \
  X(Value, dict, "morph.phonesAssigned=dict")     \
  X(Ptr, curr_morph, "curr_morph")                \
  X(Ptr, morph_end, "morph_end")                  \
  X(Rule, copy_stress, "copy_stress_to_phones")   \
  X(Rule, word_rules, "diaphon_based_rules")      \
  X(Rule, morph_rules, "morph_based_rules")       \
  X(Rule, syllable_rules, "syllable_based_rules") \
  X(Rule, letter_rules, "letter_based_rules")     \
  X(Rule, phone_rules, "phone_based_rules")
// The names curr_morph and morph_end appear again in the lists of the syllable, letter and phone
// rules; this shared pair is how those rules, called without arguments, learn which root to work
// on.
RVM_USES(PostSyllUses, POST_SYLL_USES);

bool post_syll_adjustments(Rule& r, const PostSyllUses& u, PtrVar start, PtrVar end) {
  // Comes first because later steps read stress from the phones: the letter rules save and restore
  // it, and the phone rules reduce only vowels whose stress is 0.
  r.call(u.copy_stress, start, end);
  // No word bank is recorded in this system, so the lexical form of the
  // word is not captured here.
  r.call(u.word_rules);
  const PtrVar m_end = r.ptr_local();
  for (uint32_t t = r.token_after(start.get(), u.morph, end.get()); t != 0;) {
    const uint32_t m = rvm::tok_left(t), after = rvm::tok_right(t);
    // A morph whose phones are marked spr is passed over whole: no morph, syllable, letter or
    // phone rule is called for it.
    if (!r.token_is(t, u.spr)) {
      m_end.set(r, after);
      r.call(u.morph_rules, m_end);
      if (r.token_is(t, u.root)) {
        // Both pointers must be set before the three calls that follow, or those rules would work
        // on the previous root.
        u.curr_morph.set(r, m);
        u.morph_end.set(r, after);
        r.call(u.syllable_rules);
        // Roots with dict phones still get the syllable stress pattern but skip the other two
        // rules. For the rest, letter rules run before phone rules, so the phone rules see any
        // phones the letter rules put in.
        if (!r.token_is(t, u.dict)) {
          r.call(u.letter_rules);
          r.call(u.phone_rules);
        }
      }
    }
    if (after == end.get()) break;
    t = r.token_after(after, u.morph, end.get());
  }
  return true;
}

#define DIAPHON_USES(X)                        \
  X(Stream, phone, "phone")                    \
  X(Ptr, current_word, "current_word")         \
  X(Ptr, current_word_end, "current_word_end") \
  X(Ptr, curr_letter, "curr_letter")           \
  X(Ptr, next_letter, "next_letter")           \
  X(Short, dialect, "dialect")                 \
  X(Short, dialect_us, "dialect_us")           \
  X(Rule, reduce_funct, "reduce_funct_vowel")  \
  X(Rule, liquid, "GA_liquid_resyll")          \
  X(Rule, schwa_r, "schwa_r_to_R")             \
  X(Rule, flap, "flap_or_glot_stop")
RVM_USES(DiaphonUses, DIAPHON_USES);

// Treats function-word vowels once over the whole word, then goes phone by phone. Here curr_letter
// and next_letter hold the edges of a phone, not of a letter.
bool diaphon_based_rules(Rule& r, const DiaphonUses& u) {
  r.call(u.reduce_funct, u.current_word, u.current_word_end);
  const uint32_t stop = u.current_word_end.get(r);
  for (uint32_t t = r.token_after(u.current_word.get(r), u.phone, stop); t != 0;) {
    u.curr_letter.set(r, rvm::tok_left(t));
    u.next_letter.set(r, rvm::tok_right(t));
    // At most one of the three rules takes effect on a phone, since the first that succeeds stops
    // the chain. In other dialects the walk changes nothing.
    if (u.dialect.get(r) == u.dialect_us.get(r))
      r.call(u.liquid, u.curr_letter, u.next_letter) || r.call(u.schwa_r, u.curr_letter, u.next_letter) ||
          r.call(u.flap, u.curr_letter, u.next_letter);
    // next_letter is read again after the calls, so the walk goes on from wherever the pointer now
    // stands and not from the old token's edge.
    if (u.next_letter.get(r) == stop) break;
    t = r.token_after(u.next_letter.get(r), u.phone, stop);
  }
  return true;
}

#define MORPH_RULES_USES(X)                   \
  X(Stream, phone, "phone")                   \
  X(Streams, fence, "adjust.fence")           \
  X(Text, last, "adjust.ml_last")             \
  X(Rule, degeminate, "degeminate_l")         \
  X(Rule, delete_schwa, "delete_schwa_bef_l")
RVM_USES(MorphRulesUses, MORPH_RULES_USES);

bool morph_based_rules(Rule& r, const MorphRulesUses& u, PtrVar m_end) {
  const uint32_t last = r.token_before(r.context(m_end.get(), u.phone), u.phone, u.fence.data()[0]);
  if (!r.token_named(last, u.last)) return true;
  const PtrVar p = r.ptr_local();
  p.set(r, rvm::tok_left(last));
  // The schwa rule is tried only if degemination did not apply, so a morph gets one of the two
  // changes and never both.
  if (!r.call(u.degeminate, p, m_end)) r.call(u.delete_schwa, m_end);
  return true;
}

#define SYLLABLE_RULES_USES(X)        \
  X(Stream, inp, "inp")               \
  X(Stream, syllable, "syllable")     \
  X(Field, name, "syllable.name")     \
  X(Ptr, morph_end, "morph_end")      \
  X(Text, suffix, "adjust.sb_suffix") \
  X(Short, last, "sb_last")           \
  X(Short, second, "sb_second")       \
  X(Short, third, "sb_third")         \
  X(Rule, mark, "mark_syll_stress")
RVM_USES(SyllableRulesUses, SYLLABLE_RULES_USES);

// A root of three syllables of the pattern before the suffix takes
// secondary stress on its first and primary stress on its last.
bool syllable_based_rules(Rule& r, const SyllableRulesUses& u) {
  // The suffix is matched in the letters to the right of the root, so the root is left alone
  // unless that spelling follows it directly.
  if (!(r.scan(u.morph_end, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.suffix))) return true;
  uint32_t q = r.context(u.morph_end.get(r), u.syllable, rvm::leftwards);
  if (q == 0) return true;
  uint32_t syll[3] = {};
  // Collects syllables from right to left: syll[0] is the last, syll[1] the one before it and
  // syll[2] the first of the three. With fewer than three, the rule leaves before any stress is
  // changed.
  for (uint32_t x = q, k = 0; k < 3; ++k) {
    syll[k] = r.token_before(x, u.syllable);
    if (syll[k] == 0) return true;
    x = rvm::tok_left(syll[k]);
  }
  if (r.field(syll[0], u.name) != u.last.get(r) || r.field(syll[1], u.name) != u.second.get(r) ||
      r.field(syll[2], u.name) != u.third.get(r))
    return true;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  // Holds the stress level handed to the marking rule: it starts at 2, secondary, for syll[2], and
  // is set to 1, primary, before the call for syll[0].
  const rvm::ShortVar value = r.short_local(2);
  a.set(r, rvm::tok_left(syll[2]));
  b.set(r, rvm::tok_right(syll[2]));
  r.call(u.mark, a, b, value);
  a.set(r, rvm::tok_left(syll[0]));
  b.set(r, q);
  value.set(r, int16_t{1});
  r.call(u.mark, a, b, value);
  return true;
}

#define LETTER_RULES_USES(X)                 \
  X(Stream, inp, "inp")                      \
  X(Stream, phone, "phone")                  \
  X(Field, stress, "phone.stress")           \
  X(Ptr, curr_morph, "curr_morph")           \
  X(Ptr, morph_end, "morph_end")             \
  X(Text, u_, "adjust.lb_u")                 \
  X(Text, i_, "adjust.lb_i")                 \
  X(Text, y_, "adjust.lb_y")                 \
  X(Rule, palatal, "palatal_cons_bef_u")     \
  X(Rule, strong_i, "stress_based_strong_i") \
  X(Rule, strong_y, "stress_based_strong_y")
RVM_USES(LetterRulesUses, LETTER_RULES_USES);

bool letter_based_rules(Rule& r, const LetterRulesUses& u) {
  const PtrVar p = r.ptr_local(), p_end = r.ptr_local();
  const uint32_t stop = u.morph_end.get(r);
  for (uint32_t t = r.token_after(u.curr_morph.get(r), u.inp, stop); t != 0;
       t = r.token_after(p_end.get(), u.inp, stop)) {
    p.set(r, rvm::tok_left(t));
    p_end.set(r, rvm::tok_right(t));
    // The stress must be read before a rule runs, because the rule replaces the phones that carry
    // it. If the old phone had stress 1, the new phones between p and p_end are marked 1 again;
    // with no phone found, the value is 0.
    const uint32_t first = r.token_after(p.get(), u.phone);
    const int16_t stress = first != 0 ? r.field(first, u.stress) : int16_t{0};
    const bool changed = (r.token_named(t, u.u_) && r.call(u.palatal, p, p_end)) ||
                         (r.token_named(t, u.i_) && r.call(u.strong_i, p, p_end)) ||
                         (r.token_named(t, u.y_) && r.call(u.strong_y, p, p_end));
    // The letter rule's new phones keep the stress the old ones had.
    if (changed) r.mark(u.stress, stress, p, p_end);
    if (p_end.get() == stop) break;
  }
  return true;
}

#define PHONE_RULES_USES(X)                     \
  X(Stream, phone, "phone")                     \
  X(Fences, fence, "adjust.boundary")           \
  X(Streams, pb_boundary, "adjust.pb_boundary") \
  X(Value, n, "phone.name=n")                   \
  X(Value, vow, "phone.class=vow")              \
  X(Value, con, "phone.class=con")              \
  X(Value, vel, "phone.place_of_artic=vel")     \
  X(Field, stress, "phone.stress")              \
  X(Ptr, curr_morph, "curr_morph")              \
  X(Ptr, morph_end, "morph_end")                \
  X(Ptr, curr_letter, "curr_letter")            \
  X(Ptr, next_letter, "next_letter")            \
  X(Text, nasal_velar, "adjust.pb_nasal_velar") \
  X(Text, voicing, "adjust.pb_voicing")         \
  X(Text, r_, "adjust.pb_r")                    \
  X(Text, h, "adjust.pb_h")                     \
  X(Rule, voice_s, "voice_phone_s")             \
  X(Rule, r_to_r, "R_to_r")                     \
  X(Rule, reduce, "reduce_vowel")               \
  X(Rule, delete_h, "delete_h")
// In this list u.fence is looked up as adjust.boundary, while the other lists that have a fence
// use adjust.fence, so code moved between these rules can change its limit.
RVM_USES(PhoneRulesUses, PHONE_RULES_USES);

// Gives each phone of the root at most one change, by the first branch that fits. The voicing and
// r branches include the call in their condition, so if the call fails the phone still reaches the
// branches below.
bool phone_based_rules(Rule& r, const PhoneRulesUses& u) {
  const uint32_t stop = u.morph_end.get(r);
  for (uint32_t t = r.token_after(u.curr_morph.get(r), u.phone, stop); t != 0;) {
    const uint32_t previous = r.token_before(rvm::tok_left(t), u.phone);
    u.curr_letter.set(r, rvm::tok_left(t));
    u.next_letter.set(r, rvm::tok_right(t));
    // The phone after is the root's own: a root-final n stays n before the
    // k or g that begins the next morph (pain|killer, sun|glass).
    const uint32_t next = r.token_after(rvm::tok_right(t), u.phone, 0, u.fence.data()[0]);
    // An n classed as a vowel is kept out, and can still be reduced below when it is unstressed. A
    // plain n before a velar, as in think, becomes the velar nasal.
    if (r.token_is(t, u.n) && !r.token_is(t, u.vow) && r.token_is(next, u.vel)) {
      r.insert(u.nasal_velar, u.curr_letter, u.next_letter);
    } else if (r.token_named(t, u.voicing) && r.call(u.voice_s, u.curr_letter, u.next_letter)) {
    } else if (r.token_named(t, u.r_) && r.call(u.r_to_r, u.curr_letter, u.next_letter)) {
    } else if (r.token_is(t, u.vow) && r.field(t, u.stress) == 0) {
      // Stress 0 is the only level reduced; secondary stress, 2, protects a vowel just as primary
      // stress does.
      r.call(u.reduce, u.curr_letter, u.next_letter);
    } else if (previous != 0 && r.token_is(previous, u.con) && r.token_named(t, u.h) &&
               !r.boundary_over_marks(rvm::tok_right(previous), u.phone, u.pb_boundary.data()[0])) {
      r.call(u.delete_h, u.curr_letter, u.next_letter);
    }
    // Read again because the rules above may have replaced or deleted the phone. The walk ends if
    // either pointer has reached the root's end, so it does not run on into the next morph.
    const uint32_t from = u.next_letter.get(r);
    if (from == 0 || from == stop || u.curr_letter.get(r) == stop) break;
    t = r.token_after(from, u.phone, stop);
  }
  return true;
}

}  // namespace

// The rule lists above name these functions by string, such as "adjust_final_y", so a function,
// its line here and each list entry must be renamed together.
RVM_SHARED(pre_syll_phone_adjustments);
RVM_SHARED(adjust_plur_poss_pronunc);
RVM_SHARED(adjust_past_tense_pronunc);
RVM_SHARED(adjust_final_y);
RVM_SHARED(adjust_mc_prefix);
RVM_SHARED(post_syll_adjustments);
RVM_SHARED(diaphon_based_rules);
RVM_SHARED(morph_based_rules);
RVM_SHARED(syllable_based_rules);
RVM_SHARED(letter_based_rules);
RVM_SHARED(phone_based_rules);

}  // namespace enus61
