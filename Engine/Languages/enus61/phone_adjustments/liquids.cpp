// Liquids and schwa: a doubled l across a morph boundary said once, a
// reduced vowel before a root-final l dropped before -ing, an unstressed
// liquid after a stressed vowel joined to its syllable, schwa and r said
// as one r-coloured vowel, an unstressed r-coloured vowel before a vowel
// said as r, and a reduced vowel between a consonant and r dropped.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

// ---------------------------------------------------------------------------
#define DEGEMINATE_USES(X)                        \
  X(Stream, inp, "inp")                           \
  X(Stream, phone, "phone")                       \
  X(Stream, syllable, "syllable")                 \
  X(Fences, fence, "adjust.fence")                \
  X(Text, lq_p1, "liquids.lq_p1")                 \
  X(Text, s1, "liquids.dg_s1")                    \
  X(Text, next, "liquids.dg_next")                \
  X(Text, c4, "reduce.vr_c.i")                    \
  X(Text, c8, "reduce.vr_c.a")                    \
  X(Rule, merge, "delete_syll_from_right")        \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(DegeminateUses, DEGEMINATE_USES);

// Tests only the phone after m_end; that the phone between p and m_end is the other half of the
// pair is for the caller to have matched. The first of the two is the one removed, so the l that
// begins the next morph remains.
bool degeminate_l(Rule& r, const DegeminateUses& u, PtrVar p, PtrVar m_end) {
  if (!r.token_named(r.token_after(m_end.get(), u.phone), u.lq_p1)) return false;
  // Serves twice: first as the place the spelling scan has reached, then as the start of the
  // syllable to merge.
  const PtrVar at = r.ptr_local();
  // -ical before -ly: the vowel before the l goes too (basically).
  const bool special = r.scan(m_end, u.inp, rvm::leftwards) && r.text(u.s1) && r.keep_scan(at) &&
                       (r.scan(at, u.inp, rvm::leftwards) && (r.text(u.c4) || (r.scan(at, u.inp, rvm::leftwards) && r.text(u.c8)))) &&
                       r.scan(m_end, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.next);
  // p steps left over the vowel before at is taken from it, so that both the merge and the
  // deletion below cover the vowel as well as the l. In "basically" the span then runs from before
  // the reduced vowel to the morph boundary.
  if (special) {
    const uint32_t before = r.token_before(r.context(p.get(), u.phone), u.phone);
    if (before != 0) p.set(r, rvm::tok_left(before));
    at.set(r, r.context(p.get(), u.syllable, rvm::leftwards));
    r.call(u.merge, at, m_end);
  }
  // In the plain case p is untouched and just the one phone goes, with the syllables left as they
  // are.
  r.call(u.delete_phone, p, m_end);
  return true;
}

// The consonants before a schwa and l: the vowel drops after the first
// eight and stays after the last two (t and d), which the rule tells by
// their place, so the list keeps that order.
constexpr char kBeforeSchwaL[] =
    "liquids.before_schwa_l.v liquids.before_schwa_l.k liquids.before_schwa_l.z_slot liquids.before_schwa_l.g "
    "liquids.before_schwa_l.s_slot liquids.before_schwa_l.n liquids.before_schwa_l.p liquids.before_schwa_l.b_slot "
    "liquids.before_schwa_l.t liquids.before_schwa_l.d";

// lq_c holds the ten consonants of kBeforeSchwaL in their order; the body reads it by index.
#define SCHWA_L_USES(X)                           \
  X(Stream, phone, "phone")                       \
  X(Stream, morph, "morph")                       \
  X(Stream, syllable, "syllable")                 \
  X(Fences, fence, "adjust.fence")                \
  X(Streams, pb_boundary, "adjust.pb_boundary")   \
  X(Value, root, "morph.name=root")               \
  X(Value, suf, "morph.name=suf")                 \
  X(Value, ing, "morph.type=ing")                 \
  X(Value, con, "phone.class=con")                \
  X(Value, vow, "phone.class=vow")                \
  X(Text, lq_p1, "liquids.lq_p1")                 \
  X(Text, red_a, "reduce.vr_red_a")               \
  X(Text, red_b, "reduce.vr_red_b")               \
  X(Texts, lq_c, kBeforeSchwaL)                   \
  X(Rule, merge, "delete_syll_from_right")        \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(SchwaLUses, SCHWA_L_USES);

// Works leftwards from the root's end: the l, the vowel, the consonant before it, then an earlier
// vowel. Every test comes before the first edit, so a false return leaves the chart as it was. In
// "traveling" the phones before -ing are v, a reduced vowel and l, and the vowel drops.
bool delete_schwa_bef_l(Rule& r, const SchwaLUses& u, PtrVar m_end) {
  const uint32_t e = m_end.get();
  // m_end must be the boundary itself, with the root ending there and the -ing suffix starting
  // there.
  const uint32_t morph = r.token_before(r.context(e, u.morph), u.morph), suffix = r.token_after(e, u.morph);
  if (!r.token_is(morph, u.root) || !r.token_is(suffix, u.suf) || !r.token_is(suffix, u.ing)) return false;
  const uint32_t l = r.token_before(r.context(e, u.phone), u.phone);
  if (!r.token_named(l, u.lq_p1)) return false;
  // The l must also have a boundary of the pb_boundary kind at its left, looked for across marks
  // only.
  if (!r.boundary_over_marks(rvm::tok_left(l), u.phone, u.pb_boundary.data()[0], rvm::leftwards)) return false;
  const uint32_t vowel = r.token_before(rvm::tok_left(l), u.phone);
  if (!r.token_named(vowel, u.red_a) && !r.token_named(vowel, u.red_b)) return false;
  const uint32_t before = r.token_before(rvm::tok_left(vowel), u.phone);
  int which = -1;
  // The bound 10 is the length of kBeforeSchwaL, and the 8 tested below is the number of its
  // consonants that allow the drop; a change to the list must change both. The v of "traveling"
  // gives 0 and goes on, the d of "pedaling" gives 9 and is turned away.
  for (int k = 0; k < 10 && which < 0; ++k)
    if (r.token_named(before, u.lq_c[k])) which = k;
  if (which < 0) return false;
  // A vowel further left in the root, past any consonants.
  uint32_t t = r.token_before(rvm::tok_left(before), u.phone, u.fence.data()[0]);
  while (r.token_is(t, u.con)) t = r.token_before(rvm::tok_left(t), u.phone, u.fence.data()[0]);
  // Without another vowel to its left, this one is the root's only vowel and must stay. In
  // "traveling" the walk from the v passes the r or stops at once on the stressed vowel, depending
  // on what stands next to the v; here it is the vowel.
  if (!r.token_is(t, u.vow)) return false;
  if (which >= 8) return false;
  const PtrVar s = r.ptr_local(), s_start = r.ptr_local(), l_start = r.ptr_local();
  // The two marks enclose the vowel alone, so the l survives the deletion.
  s_start.set(r, rvm::tok_left(vowel));
  l_start.set(r, rvm::tok_left(l));
  s.set(r, r.context(s_start.get(), u.syllable, rvm::leftwards));
  // The syllable is merged while the vowel is still in place, and the vowel goes after that. The
  // merge starts at the syllable mark at or to the left of the vowel, not at the vowel itself.
  r.call(u.merge, s, l_start);
  r.call(u.delete_phone, s_start, l_start);
  return true;
}

// ---------------------------------------------------------------------------
#define RESYLL_USES(X)                           \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Streams, fence, "adjust.boundary")           \
  X(Value, liq, "phone.manner_of_artic=liq")     \
  X(Value, vow, "phone.class=vow")               \
  X(Value, red, "phone.manner_of_artic=red")     \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Field, stress, "phone.stress")               \
  X(Field, name, "syllable.name")                \
  X(Short, new_name, "sb_second")                \
  X(Token, var, "syll_var")                      \
  X(Text, lq_p1, "liquids.lq_p1")
RVM_USES(ResyllUses, RESYLL_USES);

// Moves the syllable boundary from before the liquid (v_start) to after it (v_end). With syllables
// a..v and v..b, the result is a..v_end and v_end..b. The tests all precede the edits, so a false
// return changes no syllable.
bool GA_liquid_resyll(Rule& r, const ResyllUses& u, PtrVar v_start, PtrVar v_end) {
  const uint32_t liquid = r.token_after(v_start.get(), u.phone);
  if (!r.token_is(liquid, u.liq) || r.field(liquid, u.stress) != 0) return false;
  const uint32_t vowel = r.token_before(r.context(v_start.get(), u.phone), u.phone);
  // Reduced vowels are left out even when they carry stress.
  if (!r.token_is(vowel, u.vow) || r.field(vowel, u.stress) == 0 || r.token_is(vowel, u.red)) return false;
  r.fence(u.fence);
  // An l before a tense vowel stays with the syllable of that vowel; other liquids are not held to
  // this.
  if (r.token_named(liquid, u.lq_p1) && r.token_is(r.token_after(rvm::tok_right(liquid), u.phone), u.tense))
    return false;
  const uint32_t v = v_start.get();
  // The liquid must begin a syllable: if v_start is no syllable boundary there is nothing to move.
  if (!r.on_stream(v, u.syllable)) return false;
  const uint32_t left = r.step(v, u.syllable, rvm::leftwards), right = r.step(v, u.syllable);
  // A zero or a mark in place of a token means that one side has no syllable to rebuild.
  if (left == 0 || rvm::is_mark(left) || right == 0 || rvm::is_mark(right)) return false;
  // The value and the outer marks are read now because the erase below takes away the tokens they
  // come from.
  const int16_t value = r.field(left, u.name);
  const uint32_t a = rvm::tok_left(left), b = rvm::tok_right(right);
  // Both tokens come off before the boundary changes, and new ones are laid only once the new mark
  // exists.
  r.erase_between_marks(u.syllable, a, b);
  // The boundary moves after the liquid.
  r.remove_mark(u.syllable, v);
  r.add_mark(u.syllable, v_end);
  // The left syllable keeps its value, while the right one takes the sb_second value whatever it
  // held before.
  insert_syllable(r, u.syllable, u.var, a, v_end.get(), value);
  insert_syllable(r, u.syllable, u.var, v_end.get(), b, u.new_name.get(r));
  // The liquid now belongs to the stressed vowel's syllable, so its stress field takes that
  // syllable's value.
  r.mark(u.stress, value, v_start, v_end);
  return true;
}

#define SCHWA_R_USES(X)             \
  X(Stream, phone, "phone")         \
  X(Stream, morph, "morph")         \
  X(Stream, syllable, "syllable")   \
  X(Fences, fence, "adjust.fence")  \
  X(Field, name, "syllable.name")   \
  X(Token, var, "syll_var")         \
  X(Text, red_a, "reduce.vr_red_a") \
  X(Text, lq_p2, "liquids.lq_p2")   \
  X(Text, pb_r, "adjust.pb_r")
RVM_USES(SchwaRUses, SCHWA_R_USES);

// v_end is set here and not read, so its value on entry does not matter. The two phones may stand
// in one syllable or, where the r ends a morph, in two; the second case needs the syllables
// rebuilt before the phones are replaced.
bool schwa_r_to_R(Rule& r, const SchwaRUses& u, PtrVar v_start, PtrVar v_end) {
  const uint32_t schwa = r.token_after(v_start.get(), u.phone);
  if (!r.token_named(schwa, u.red_a)) return false;
  const uint32_t mid = rvm::tok_right(schwa);
  const uint32_t liquid = r.token_after(mid, u.phone);
  if (!r.token_named(liquid, u.lq_p2)) return false;
  const uint32_t end = rvm::tok_right(liquid);
  if (r.boundary_over_marks(mid, u.phone, u.syllable)) {
    // Across a syllable boundary only where the r ends a morph; the
    // boundary then moves after it. A boundary cannot be put inside a
    // syllable token, so the two syllables are taken off and laid again
    // on either side of the new boundary, each with its own value.
    if (!r.boundary_over_marks(end, u.phone, u.morph)) return false;
    // Several marks can lie between the two phones, and mid need not be the one on the syllable
    // stream; this steps over them until it finds that one.
    uint32_t x = mid;
    while (rvm::is_mark(x) && !r.on_stream(x, u.syllable)) x = r.step(x, u.phone);
    const uint32_t before = r.step(x, u.syllable, rvm::leftwards), after = r.step(x, u.syllable);
    if (before == 0 || rvm::is_mark(before) || after == 0 || rvm::is_mark(after)) return false;
    // Both values must be saved before the erase, since each new syllable is given the value of
    // the one it replaces.
    const int16_t first = r.field(before, u.name), second = r.field(after, u.name);
    const uint32_t a = rvm::tok_left(before), b = rvm::tok_right(after);
    r.erase_between_marks(u.syllable, a, b);
    r.remove_mark(u.syllable, x);
    const PtrVar e = r.ptr_local();
    e.set(r, end);
    // Nothing but marks from the end of the r to the end of the second syllable means no phone
    // would be left for a syllable there. Otherwise syllables a..x and x..b become a..end and
    // end..b.
    if (r.only_marks_between(end, b, u.phone)) {
      // The r closed the second syllable: one syllable is left.
      insert_syllable(r, u.syllable, u.var, a, b, first);
    } else {
      r.add_mark(u.syllable, e);
      insert_syllable(r, u.syllable, u.var, a, end, first);
      insert_syllable(r, u.syllable, u.var, end, b, second);
    }
  }
  // Moves v_end past the r so that the one new phone takes the place of both.
  v_end.set(r, end);
  r.insert(u.pb_r, v_start, v_end);
  return true;
}

#define R_TO_R_USES(X)             \
  X(Stream, inp, "inp")            \
  X(Stream, phone, "phone")        \
  X(Stream, syllable, "syllable")  \
  X(Fences, fence, "adjust.fence") \
  X(Value, R, "phone.name=R")      \
  X(Field, stress, "phone.stress") \
  X(Text, lq_p2, "liquids.lq_p2")  \
  X(Text, c8, "reduce.vr_c.a")     \
  X(Text, s4, "reduce.vr_s.nce")   \
  X(Text, rr_s1, "liquids.rr_s1")
RVM_USES(RToRUses, R_TO_R_USES);

// Decided by spelling as well as sound: the letters after the phone must be c8 followed by either
// s4 or rr_s1. Once that holds, the vowel's own syllable has to go too, because an r cannot carry
// one.
bool R_to_r(Rule& r, const RToRUses& u, PtrVar v_start, PtrVar v_end) {
  const uint32_t t = r.token_after(v_start.get(), u.phone);
  if (!r.token_is(t, u.R) || r.field(t, u.stress) != 0) return false;
  const PtrVar end = r.ptr_local();
  end.set(r, rvm::tok_right(t));
  // Each call starts its scan again at end, so a first tail that fails leaves no trace on the
  // second try.
  auto letters = [&](const Lit& tail) {
    return r.scan(end, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.c8) && r.text(tail);
  };
  if (!(letters(u.s4) || letters(u.rr_s1))) return false;
  v_end.set(r, end.get());
  r.insert(u.lq_p2, v_start, v_end);
  // The nearest syllable marks on either side of the new r. Equal marks enclose no syllable token,
  // so there is nothing to erase.
  const uint32_t a = r.context(v_start.get(), u.syllable, rvm::leftwards);
  const uint32_t b = r.context(v_end.get(), u.syllable);
  if (a != 0 && b != 0 && a != b) r.erase_between_marks(u.syllable, a, b);
  // Takes off the boundary after the r, so that none separates it from the vowel that follows.
  if (r.on_stream(v_end.get(), u.syllable)) r.remove_mark(u.syllable, v_end.get());
  return true;
}

#define SCHWA_R_SYLL_USES(X)                      \
  X(Stream, inp, "inp")                           \
  X(Stream, phone, "phone")                       \
  X(Stream, syllable, "syllable")                 \
  X(Fences, fence, "adjust.fence")                \
  X(Value, con_letter, "inp.letter_type=con")     \
  X(Value, red, "phone.manner_of_artic=red")      \
  X(Value, vow, "phone.class=vow")                \
  X(Value, con, "phone.class=con")                \
  X(Value, lab, "phone.place_of_artic=lab")       \
  X(Value, stop, "phone.manner_of_artic=stop")    \
  X(Field, stress, "phone.stress")                \
  X(Ptr, curr_morph, "curr_morph")                \
  X(Ptr, morph_end, "morph_end")                  \
  X(Text, lq_p2, "liquids.lq_p2")                 \
  X(Text, p3, "reduce.vr_p3")                     \
  X(Text, end4, "liquids.sr_end4")                \
  X(Text, c5, "reduce.vr_c.m")                    \
  X(Text, c1, "liquids.sr_c1")                    \
  X(Text, x1, "liquids.sr_x1")                    \
  X(Text, x2, "liquids.sr_x2")                    \
  X(Text, x2_pre, "liquids.sr_x2_pre")            \
  X(Text, x3, "liquids.sr_x3")                    \
  X(Rule, merge, "delete_syll_from_left")         \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(SchwaRSyllUses, SCHWA_R_SYLL_USES);

// Three stages: an earlier vowel letter must exist in the morph, the phones must be a reduced
// vowel, r and an unstressed vowel, and then either the spelling allows the drop outright or a
// list of exceptions must not apply. The chart's syllables and phones are edited only at the end.
bool delete_schwa_r_syll(Rule& r, const SchwaRSyllUses& u, PtrVar v_start) {
  const uint32_t morph = u.curr_morph.get(r);
  // Not the root's first vowel: some vowel letter lies before it.
  {
    uint32_t x = r.context(v_start.get(), u.inp);
    bool only_consonants = true;
    // Walks letter by letter to the morph's start and stops at the first that is not a consonant
    // letter. For the second vowel of "memory" it reads m, then e, and stops there with
    // only_consonants false. The guard bounds the walk at 1000 letters.
    for (uint32_t guard = 0; x != 0 && !r.only_marks_between(r.context(morph, u.inp), x, u.inp) && guard < 1000;
         ++guard) {
      const uint32_t t = r.token_before(x, u.inp);
      if (t == 0) break;
      if (!r.token_is(t, u.con_letter)) {
        only_consonants = false;
        break;
      }
      x = rvm::tok_left(t);
    }
    if (only_consonants) return false;
  }
  const uint32_t vowel = r.token_after(v_start.get(), u.phone);
  if (!r.token_is(vowel, u.red)) return false;
  const uint32_t liquid = r.token_after(rvm::tok_right(vowel), u.phone);
  if (!r.token_named(liquid, u.lq_p2)) return false;
  const uint32_t last = r.token_after(rvm::tok_right(liquid), u.phone);
  // The vowel after the r must be there to carry the syllable once the reduced one is gone, and
  // must itself be unstressed.
  if (!r.token_is(last, u.vow) || r.field(last, u.stress) != 0) return false;
  const PtrVar v_end = r.ptr_local(), at = r.ptr_local(), s = r.ptr_local();
  // Ends the span after the reduced vowel, so the r is not deleted with it.
  v_end.set(r, rvm::tok_right(vowel));
  // The root's last letters, read leftwards from its end.
  auto root_ends = [&](const Lit& lit) {
    // A match leaves at on the left edge of the matched letters, from where the tests below read
    // on further left.
    return r.scan(u.morph_end, u.inp, rvm::leftwards) && r.text(lit) && r.keep_scan(at);
  };
  // The ending must start exactly at the reduced vowel's place, with c5 or c1 just before it. This
  // route skips all the tests on sounds and endings in the block below.
  const bool spelled = root_ends(u.end4) && r.only_marks_between(r.context(v_start.get(), u.inp), at.get(), u.inp) &&
                       r.scan(at, u.inp, rvm::leftwards) &&
                       (r.text(u.c5) || (r.scan(at, u.inp, rvm::leftwards) && r.text(u.c1)));
  if (!spelled) {
    const uint32_t before = r.token_before(r.context(v_start.get(), u.phone), u.phone);
    // Without such a spelling, a labial consonant must come before the vowel, as the second m of
    // "memory" does.
    if (!r.token_is(before, u.con) || !r.token_is(before, u.lab)) return false;
    // A stop before the labial would leave a heavier cluster once the vowel is gone, so the vowel
    // stays.
    if (r.token_is(r.token_before(rvm::tok_left(before), u.phone), u.stop)) return false;
    if (r.token_named(last, u.p3)) return false;
    if (r.token_named(r.token_after(rvm::tok_right(last), u.phone), u.lq_p2)) return false;
    if (root_ends(u.x1)) return false;
    // The ending x2 blocks the drop unless x2_pre stands directly to its left; x1 and x3 block it
    // without exception.
    if (root_ends(u.x2) && !(r.scan(at, u.inp, rvm::leftwards) && r.text(u.x2_pre))) return false;
    if (root_ends(u.x3)) return false;
  }
  // As in delete_schwa_bef_l, the syllable is merged first and the vowel deleted after, here with
  // the merge that works from the left.
  s.set(r, r.context(v_start.get(), u.syllable, rvm::leftwards));
  r.call(u.merge, s, v_end);
  r.call(u.delete_phone, v_start, v_end);
  return true;
}

}  // namespace

// The bodies above sit in the unnamed namespace; each has one line here, outside it.
RVM_SHARED(degeminate_l);
RVM_SHARED(delete_schwa_bef_l);
RVM_SHARED(GA_liquid_resyll);
RVM_SHARED(schwa_r_to_R);
RVM_SHARED(R_to_r);
RVM_SHARED(delete_schwa_r_syll);

}  // namespace enus61
