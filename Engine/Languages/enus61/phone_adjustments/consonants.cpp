// Consonant adjustments: an s voiced between voiced sounds and in a few
// root beginnings (ex-, re-), an h dropped after a consonant, and a t or
// d after a vowel flapped before an unstressed vowel, or said as a glottal
// stop before a syllabic n.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

// ---------------------------------------------------------------------------
#define VOICE_S_USES(X)                        \
  X(Stream, inp, "inp")                        \
  X(Stream, phone, "phone")                    \
  X(Fences, fence, "adjust.boundary")          \
  X(Value, voic, "phone.voicing=voic")         \
  X(Value, vow, "phone.class=vow")             \
  X(Value, w, "phone.name=w")                  \
  X(Value, y, "phone.name=y")                  \
  X(Field, stress, "phone.stress")             \
  X(Ptr, curr_morph, "curr_morph")             \
  X(Ptr, morph_end, "morph_end")               \
  X(Text, voiced, "adjust.pp_voiced")          \
  X(Text, ca_p1, "consonants.ca_p1")           \
  X(Text, ca_p2, "consonants.ca_p2")           \
  X(Text, k_phone, "liquids.before_schwa_l.k") \
  X(Text, g_phone, "liquids.before_schwa_l.g") \
  X(Text, c9, "reduce.vr_c.n")                 \
  X(Text, m2a, "consonants.vs_m2a")            \
  X(Text, m2b, "consonants.vs_m2b")            \
  X(Text, m4, "consonants.vs_m4")
RVM_USES(VoiceSUses, VOICE_S_USES);

bool voice_phone_s(Rule& r, const VoiceSUses& u, PtrVar v_start, PtrVar v_end) {
  const PtrVar at = r.ptr_local(), letter_end = r.ptr_local(), before = r.ptr_local();
  const uint32_t s = r.token_after(v_start.get(), u.phone);
  if (s == 0) return false;
  const uint32_t prev = r.token_before(r.context(v_start.get(), u.phone), u.phone);
  // Only the phone before is read across the morph's edge: the sounds after
  // the s are its own root's, so the s that ends a root (chess|board,
  // grass|land) stays voiceless before the next root's voiced consonant.
  const int32_t boundary = u.fence.data()[0];
  auto phone_after = [&](uint32_t m) -> uint32_t { return r.token_after(m, u.phone, 0, boundary); };
  const uint32_t next = phone_after(v_end.get());
  auto voice = [&] { return r.insert(u.voiced, v_start, v_end); };
  // 1. Between voiced sounds, the s stressed and no vowel or glide after it.
  if (r.token_is(prev, u.voic) && r.field(s, u.stress) == 1 && r.token_is(next, u.voic) && !r.token_is(next, u.vow) &&
      !r.token_is(next, u.w) && !r.token_is(next, u.y))
    return voice();
  // 2. After a stressed vowel, before n, or m inside the root.
  if (r.token_is(prev, u.vow) && r.field(prev, u.stress) != 0 &&
      (r.token_named(next, u.ca_p1) ||
       (r.token_named(next, u.ca_p2) && !r.only_marks_between(rvm::tok_right(next), u.morph_end.get(r), u.phone))))
    return voice();
  // The letters before the position, read leftwards, spell the literal
  // from the morph's start.
  auto begins_root = [&](const PtrVar& from, const Lit& lit) {
    return r.scan(from, u.inp, rvm::leftwards, rvm::unfenced) && r.text(lit) && r.keep_scan(at) &&
           r.only_marks_between(r.context(u.curr_morph.get(r), u.inp), r.context(at.get(), u.inp), u.inp);
  };
  // 3. ex- before a stressed vowel, an h after the x taken along (exhaust).
  if (begins_root(v_end, u.m2a)) {
    for (bool with_h : {true, false}) {
      letter_end.set(r, v_end.get());
      if (with_h && !(r.scan(letter_end, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.c9) && r.keep_scan(letter_end)))
        continue;
      const uint32_t vowel = phone_after(letter_end.get());
      if (!r.token_is(vowel, u.vow) || r.field(vowel, u.stress) == 0) continue;
      if (r.token_named(prev, u.k_phone)) {
        before.set(r, rvm::tok_left(prev));
        r.insert(u.g_phone, before, v_start);
      }
      v_end.set(r, letter_end.get());
      return voice();
    }
  }
  // The phone after the s's letter.
  auto after_letter = [&]() -> uint32_t {
    letter_end.set(r, v_start.get());
    if (!(r.scan(letter_end, u.inp, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(letter_end))) return 0;
    return phone_after(letter_end.get());
  };
  // 4. re- before a primary-stressed vowel (resist).
  if (begins_root(v_start, u.m2b)) {
    const uint32_t t = after_letter();
    if (r.token_is(t, u.vow) && r.field(t, u.stress) == 1) return voice();
  }
  // 5. A four-letter beginning before a voiced sound (transit).
  if (begins_root(v_start, u.m4) && r.token_is(after_letter(), u.voic)) return voice();
  return false;
}

#define DELETE_H_USES(X)                         \
  X(Stream, phone, "phone")                      \
  X(Streams, pb_boundary, "adjust.pb_boundary")  \
  X(Text, h, "adjust.pb_h")                      \
  X(Rule, from_left, "delete_phone_from_left")   \
  X(Rule, from_right, "delete_phone_from_right")
RVM_USES(DeleteHUses, DELETE_H_USES);

bool delete_h(Rule& r, const DeleteHUses& u, PtrVar v_start, PtrVar v_end) {
  const uint32_t h = r.token_after(v_start.get(), u.phone);
  if (r.token_named(h, u.h) && r.boundary_over_marks(rvm::tok_right(h), u.phone, u.pb_boundary.data()[0]))
    r.call(u.from_left, v_start, v_end);
  else
    r.call(u.from_right, v_start, v_end);
  return true;
}

// ---------------------------------------------------------------------------
#define FLAP_USES(X)                             \
  X(Stream, phone, "phone")                      \
  X(Stream, morph, "morph")                      \
  X(Stream, syllable, "syllable")                \
  X(Fences, fence, "adjust.fence")               \
  X(Streams, boundary, "adjust.boundary")        \
  X(Value, con, "phone.class=con")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, r_, "phone.name=r")                   \
  X(Value, t_, "phone.name=t")                   \
  X(Value, n, "phone.name=n")                    \
  X(Value, R, "phone.name=R")                    \
  X(Value, u_, "phone.name=u")                   \
  X(Value, H, "phone.name=H")                    \
  X(Value, son, "phone.sonority=son")            \
  X(Value, root, "morph.name=root")              \
  X(Value, plus_t, "phone.diaph_ghost=+t")       \
  X(Value, plus_d, "phone.diaph_ghost=+d")       \
  X(Field, stress, "phone.stress")               \
  X(Field, name, "syllable.name")                \
  X(Short, second, "sb_second")                  \
  X(Short, third, "sb_third")                    \
  X(Short, last, "sb_last")                      \
  X(Text, voiceless, "adjust.pt_voiceless")      \
  X(Text, suffix, "adjust.pt_suffix")            \
  X(Text, ca_p1, "consonants.ca_p1")             \
  X(Text, ca_p3, "consonants.ca_p3")             \
  X(Text, flap, "consonants.flap")               \
  X(Text, n_phone, "consonants.n")               \
  X(Rule, from_right, "delete_phone_from_right")
RVM_USES(FlapUses, FLAP_USES);

bool flap_or_glot_stop(Rule& r, const FlapUses& u, PtrVar v_start, PtrVar v_end) {
  const uint32_t t = r.token_after(v_start.get(), u.phone);
  const bool voiceless = r.token_named(t, u.voiceless);
  if (!voiceless && !r.token_named(t, u.suffix)) return false;
  // The phone before is the word's own: a word-initial t is neither
  // flapped nor glottalled by the word before it (the phrase-level pass
  // flaps across words, at the end of the word before).
  const int32_t word = u.fence.data()[0];
  const uint32_t from = r.context(v_start.get(), u.phone);
  const uint32_t prev = r.on_stream(from, word) ? 0u : r.token_before(from, u.phone, word);
  if (prev == 0 || (r.token_is(prev, u.con) && !r.token_is(prev, u.r_))) return false;
  // 2. At the start of an unstressed syllable, or between two roots where
  // a stressed syllable meets an unstressed one.
  const uint32_t vs = v_start.get(), ve = v_end.get();
  auto syllable_after = [&](uint32_t m) { return r.on_stream(m, u.syllable) ? r.step(m, u.syllable) : 0u; };
  auto syllable_before = [&](uint32_t m) { return r.on_stream(m, u.syllable) ? r.step(m, u.syllable, rvm::leftwards) : 0u; };
  auto named = [&](uint32_t syll, int16_t v) { return rvm::is_token(syll) && r.field(syll, u.name) == v; };
  bool placed = named(syllable_after(vs), u.second.get(r));
  if (!placed) {
    const uint32_t m = r.token_before(r.context(ve, u.morph), u.morph), following = r.token_after(ve, u.morph);
    placed = r.on_stream(ve, u.morph) && r.token_is(m, u.root) && r.token_is(following, u.root) &&
             named(syllable_before(ve), u.third.get(r)) && named(syllable_after(ve), u.last.get(r));
  }
  if (!placed) return false;
  // 3. An unstressed t before a syllabic n, with at most one phone between
  // (not an r-coloured vowel, u or the vowel of cut).
  if (r.token_is(t, u.t_) && r.field(t, u.stress) == 0) {
    for (bool with_phone : {true, false}) {
      uint32_t n_start = ve;
      if (with_phone) {
        const uint32_t between = r.token_after(ve, u.phone);
        if (between == 0 || r.token_is(between, u.R) || r.token_is(between, u.u_) || r.token_is(between, u.H)) continue;
        n_start = rvm::tok_right(between);
      }
      if (r.boundary_over_marks(n_start, u.phone, u.boundary.data()[0])) continue;
      const uint32_t nasal = r.token_after(n_start, u.phone);
      if (!r.token_named(nasal, u.ca_p1)) continue;
      if (r.field(prev, u.stress) == 0) return false;
      const PtrVar from = r.ptr_local(), to = r.ptr_local();
      r.insert(u.ca_p3, v_start, v_end);
      if (r.on_stream(n_start, u.syllable) && n_start != ve) {
        from.set(r, ve);
        to.set(r, n_start);
        r.insert(u.n_phone, from, to);
        r.mark(u.vow, from, to);
        r.mark(u.son, from, to);
        return true;
      }
      from.set(r, ve);
      to.set(r, n_start);
      if (n_start != ve) r.call(u.from_right, from, to);
      const uint32_t n_now = r.token_after(v_end.get(), u.phone);
      if (n_now != 0) {
        to.set(r, rvm::tok_right(n_now));
        r.mark(u.son, v_end, to);
        r.mark(u.vow, v_end, to);
      }
      return true;
    }
  }
  // 4. The flap, before a vowel that is not a syllabic n.
  const uint32_t next = r.token_after(ve, u.phone);
  if (r.token_is(next, u.vow) && !r.token_is(next, u.n)) {
    r.insert(u.flap, v_start, v_end);
    r.mark(voiceless ? u.plus_t : u.plus_d, v_start, v_end);
  }
  return true;
}

}  // namespace

RVM_SHARED(voice_phone_s);
RVM_SHARED(delete_h);
RVM_SHARED(flap_or_glot_stop);

}  // namespace enus61
