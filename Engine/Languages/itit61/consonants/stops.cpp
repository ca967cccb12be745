// The stops' targets: p, b and d (first formant, the loci of their place,
// the voice bar of the voiced ones, the burst by their neighbours and the
// release after an aspirated or final stop) and the velars k and g (their
// first formant, the velar loci, the burst spectrum by the neighbours and
// the aspiration of the release). The values are the table ital_stops of
// consonants.data, one row a case.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/itit61/consonants/consonants.h"
#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace itit61::consonants {
namespace {

using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;

// Every row holds a single number, so a rule reads a case as c[Stops::row] with no column to
// choose.
#define STOP_COLUMNS(C) C(value, value)
// The enumerator and its quoted name go together in a row, and the rules below refer to a case by
// the enumerator. The prefix names the phone. An _A2F, _A3F or _A4F in a name tells which burst
// amplitude the value goes to; the plain _burst rows go to burst_AF.
#define STOP_ROWS(R) \
  R(p_F1, "p_F1") \
  R(p_F1_after_low, "p_F1_after_low") \
  R(p_burst_after_front, "p_burst_after_front") \
  R(p_burst, "p_burst") \
  R(p_burst_AB, "p_burst_AB") \
  R(p_release_before_r, "p_release_before_r") \
  R(p_release_before_pause, "p_release_before_pause") \
  R(p_release_before_back, "p_release_before_back") \
  R(p_release, "p_release") \
  R(b_F1, "b_F1") \
  R(b_burst_before_w, "b_burst_before_w") \
  R(b_burst, "b_burst") \
  R(b_burst_AB, "b_burst_AB") \
  R(b_release_AV, "b_release_AV") \
  R(b_release_AH, "b_release_AH") \
  R(d_F1, "d_F1") \
  R(d_burst_after_voiced, "d_burst_after_voiced") \
  R(d_burst_after_voiced_A2F, "d_burst_after_voiced_A2F") \
  R(d_burst_after_voiced_A3F, "d_burst_after_voiced_A3F") \
  R(d_burst_at_end_before_front, "d_burst_at_end_before_front") \
  R(d_burst_at_end, "d_burst_at_end") \
  R(d_burst_before_sibilant, "d_burst_before_sibilant") \
  R(d_burst_before_open, "d_burst_before_open") \
  R(d_burst_before_back, "d_burst_before_back") \
  R(d_burst_before_vowel, "d_burst_before_vowel") \
  R(d_burst_before_r_after_voiceless, "d_burst_before_r_after_voiceless") \
  R(d_burst_before_r, "d_burst_before_r") \
  R(d_burst, "d_burst") \
  R(d_release_after_l, "d_release_after_l") \
  R(d_release_AV, "d_release_AV") \
  R(d_release_AH, "d_release_AH") \
  R(I1, "I1") \
  R(k_F1_after_liquid, "k_F1_after_liquid") \
  R(k_F1_after_low, "k_F1_after_low") \
  R(k_F1_back_open_o, "k_F1_back_open_o") \
  R(k_F1_back, "k_F1_back") \
  R(k_F1, "k_F1") \
  R(k_F1_end, "k_F1_end") \
  R(k_burst, "k_burst") \
  R(k_A3F_before_front, "k_A3F_before_front") \
  R(k_A2F_before_unstressed, "k_A2F_before_unstressed") \
  R(k_A2F_before_l_front, "k_A2F_before_l_front") \
  R(k_A2F_before_l, "k_A2F_before_l") \
  R(k_A3F_before_l, "k_A3F_before_l") \
  R(k_A2F, "k_A2F") \
  R(k_A2F_edge_stop, "k_A2F_edge_stop") \
  R(k_A2F_edge_nasal, "k_A2F_edge_nasal") \
  R(k_A2F_edge_after_front, "k_A2F_edge_after_front") \
  R(k_A2F_edge_after_ret, "k_A2F_edge_after_ret") \
  R(k_A2F_edge, "k_A2F_edge") \
  R(k_release_before_t, "k_release_before_t") \
  R(k_release, "k_release") \
  R(k_asp_before_pause, "k_asp_before_pause") \
  R(k_asp_before_y, "k_asp_before_y") \
  R(k_asp_before_l, "k_asp_before_l") \
  R(k_asp_before_r, "k_asp_before_r") \
  R(k_asp_before_w, "k_asp_before_w") \
  R(k_asp_before_front, "k_asp_before_front") \
  R(k_asp, "k_asp") \
  R(g_F1, "g_F1") \
  R(g_burst_phrase_start, "g_burst_phrase_start") \
  R(g_burst, "g_burst") \
  R(g_A3F_before_front, "g_A3F_before_front") \
  R(g_A2F_before_u, "g_A2F_before_u") \
  R(g_A2F_before_vowel, "g_A2F_before_vowel") \
  R(g_A2F, "g_A2F") \
  R(g_A2F_edge_after_front, "g_A2F_edge_after_front") \
  R(g_A3F_edge_after_ret, "g_A3F_edge_after_ret") \
  R(g_A4F_edge_after_ret, "g_A4F_edge_after_ret") \
  R(g_A2F_edge, "g_A2F_edge") \
  R(g_release_before_r, "g_release_before_r") \
  R(g_release_AV, "g_release_AV") \
  R(g_release_AH, "g_release_AH")
RVM_TABLE(Stops, STOP_COLUMNS, STOP_ROWS);

// One list of uses serves all five stop rules: an entry gives the kind, the member read as
// u.member, and the name it is bound to. The Value entries are tested with is(), the Text entries
// with any_of(), and the Rule entries are run through r.call.
#define STOP_USES(X)                                    \
  ITAL_SEGMENT_USES(X)                                  \
  X(Stream, syllable, "syllable")                       \
  X(Ptr, word_end, "cur_word_end")                      \
  ITAL_FORMANT_USES(X)                                  \
  X(Short, burst_AF, "burst_AF")                        \
  X(Short, burst_A2F, "burst_A2F")                      \
  X(Short, burst_A3F, "burst_A3F")                      \
  X(Short, burst_A4F, "burst_A4F")                      \
  X(Short, burst_AB, "burst_AB")                        \
  X(Short, release_AH, "release_AH")                    \
  X(Short, AF_set, "AF_set")                            \
  X(Field, stress, "phone.stress")                      \
  X(Field, syllable_value, "syllable.name")             \
  X(Value, vow, "phone.class=vow")                      \
  X(Value, voiced, "phone.voicing=voic")                \
  X(Value, son, "phone.sonority=son")                   \
  X(Value, stop, "phone.manner_of_artic=stop")          \
  X(Value, nas, "phone.manner_of_artic=nas")            \
  X(Value, glid, "phone.manner_of_artic=glid")          \
  X(Value, alv, "phone.place_of_artic=alv")             \
  X(Value, ret, "phone.place_of_artic=ret")             \
  X(Value, low, "phone.height=low")                     \
  X(Value, front, "phone.backness=front")               \
  X(Value, cent, "phone.backness=cent")                 \
  X(Value, back, "phone.backness=back")                 \
  X(Value, tense, "phone.tenseness=tense")              \
  X(Value, asp, "phone.transition=asp")                 \
  X(Value, p, "phone.name=p")                           \
  X(Value, t, "phone.name=t")                           \
  X(Value, s, "phone.name=s")                           \
  X(Value, i, "phone.name=i")                           \
  X(Value, u_, "phone.name=u")                          \
  X(Value, y, "phone.name=y")                           \
  X(Value, w, "phone.name=w")                           \
  X(Value, l, "phone.name=l")                           \
  X(Value, n, "phone.name=n")                           \
  X(Text, X1, "speech.X1")                              \
  X(Text, X5, "speech.X5")                              \
  X(Text, X6, "speech.X6")                              \
  X(Text, X9, "speech.X9")                              \
  X(Text, lit_p, "consonants.driver_p")                 \
  X(Text, lit_b, "consonants.driver_b")                 \
  X(Text, lit_t, "consonants.driver_t")                 \
  X(Text, lit_d, "consonants.driver_d")                 \
  X(Text, lit_k, "consonants.driver_k")                 \
  X(Text, lit_g, "consonants.driver_g")                 \
  X(Text, lit_z, "consonants.driver_z")                 \
  X(Text, lit_Z, "consonants.driver_Z")                 \
  X(Text, lit_m, "consonants.driver_m")                 \
  X(Text, lit_l, "consonants.driver_l")                 \
  X(Text, lit_r, "consonants.driver_r")                 \
  X(Text, lit_w, "consonants.driver_w")                 \
  X(Text, lit_y, "consonants.driver_y")                 \
  X(Streams, list_A, "speech.list_A")                   \
  X(Streams, list_B, "speech.list_B")                   \
  X(Streams, list_C, "speech.list_C")                   \
  X(Rule, labial, "ital_labial_Fv")                     \
  X(Rule, dental, "ital_dental_Fv")                     \
  X(Rule, palatal, "ital_pal_Fv")                       \
  X(Rule, velar, "ital_velar_Fv")                       \
  X(Rule, voice_bar, "do_ital_voice_bar")               \
  X(Rule, release, "final_voiced_release")              \
  X(Table<Stops>, v, "ital_stops")
RVM_USES(StopUses, STOP_USES);
using Stop = SegmentCase<StopUses>;

// Plain targets come first, then the labial loci, then the exceptions. The writes to the formant
// starts stand after the labial call so that nothing the call writes can replace them.
bool ital_ph_p(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  u.F1_start.set(r, c[Stops::p_F1]);
  u.F1_end.set(r, c[Stops::p_F1]);
  r.call(u.labial);
  // Both conditions count: a low phone before the p changes the start of F1 where no list_C edge
  // lies between them; across such an edge p_F1 stays.
  if (c.at(c.prev, is(u.low)) && !c.s.edge_before(u.list_C)) u.F1_start.set(r, c[Stops::p_F1_after_low]);
  // After a nasal the three formant starts get -1 in place of their targets. This is the last
  // write to them in the rule, so it wins over p_F1 and over the labial loci.
  if (c.at(c.prev, is(u.nas)))
    for (const rvm::use::Short* f : {&u.F1_start, &u.F2_start, &u.F3_start}) f->set(r, int16_t{-1});
  // The first match decides. A following p, b or m gives 0 even when a front vowel or l stands
  // before, so the first half of a long p has a zero burst_AF. The after-front value also needs a
  // list_A edge after the stop; without the edge the p takes p_burst.
  if (c.at(c.next, any_of(u.lit_p, u.lit_b, u.lit_m)))
    u.burst_AF.set(r, int16_t{0});
  else if (c.at(c.prev, (is(u.vow) && is(u.front)) || any_of(u.lit_l)) && c.s.edge_after(u.list_A))
    u.burst_AF.set(r, c[Stops::p_burst_after_front]);
  else
    u.burst_AF.set(r, c[Stops::p_burst]);
  // This stands outside the choice above, so a p whose burst_AF was just set to 0 still gets its
  // burst_AB value.
  u.burst_AB.set(r, c[Stops::p_burst_AB]);
  // The asp mark is the one ital_trans_features lays on a voiceless stop before a pause. Without
  // it release_AH is left as it was. With it the tests run from r to X1 to the back phones, and
  // p_release takes what is left.
  if (c.at(c.self, is(u.asp)))
    u.release_AH.set(r, c.at(c.next, any_of(u.lit_r))  ? c[Stops::p_release_before_r]
                        : c.at(c.next, any_of(u.X1))   ? c[Stops::p_release_before_pause]
                        : c.at(c.next, is(u.back))     ? c[Stops::p_release_before_back]
                                                       : c[Stops::p_release]);
  // The second half of a long p before i or y: its frication is written
  // with the first's.
  if (c.at(c.prev, is(u.p)) && c.at(c.next, is(u.i) || is(u.y))) u.AF_set.set(r, int16_t{1});
  return true;
}

// The closure gets one F1 value at both ends, then the labial loci. The voice bar, the burst and
// the release each have their own condition and do not exclude one another.
bool ital_ph_b(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  u.F1_start.set(r, c[Stops::b_F1]);
  u.F1_end.set(r, c[Stops::b_F1]);
  r.call(u.labial);
  // The bar is left out in one case: a z before the b with no list_C edge between them. The same z
  // across that edge does not stop the call.
  if (!(c.at(c.prev, any_of(u.lit_z)) && !c.s.edge_before(u.list_C))) r.call(u.voice_bar);
  // In a long b the first half has b as its next phone and writes neither burst value; the second
  // half writes both. This differs from p, which writes an explicit 0 to burst_AF before another
  // labial.
  if (!c.at(c.next, any_of(u.lit_b))) {
    u.burst_AF.set(r, c.at(c.next, any_of(u.lit_w)) ? c[Stops::b_burst_before_w] : c[Stops::b_burst]);
    u.burst_AB.set(r, c[Stops::b_burst_AB]);
  }
  // Before X1 the release takes a pair of values, voicing and aspiration, where the voiceless p
  // and k set release_AH alone.
  if (c.at(c.next, any_of(u.X1))) c.release(c[Stops::b_release_AV], c[Stops::b_release_AH]);
  return true;
}

// The syllable token that starts where the stop ends holds I1.
bool before_syllable_I1(const Stop& c) {
  rvm::Rule& r = c.r;
  // The stop's right end must be synced with list_C before a syllable is looked up; a stop that
  // ends elsewhere gives false at once.
  if (!r.synced(c.u.right, c.u.list_C)) return false;
  const uint32_t t = r.token_after(c.u.right.get(r), c.u.syllable);
  // A zero token means that no syllable was found, and it is ruled out before the field is read.
  // The order of the two tests must stay.
  return t != 0 && r.field(t, c.u.syllable_value) == c[Stops::I1];
}

// The loci are called first, then the voice bar, then one burst case is chosen from a long chain
// in which the first match wins. Moving an arm changes the result, since many phones would satisfy
// several of them.
bool ital_ph_d(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  u.F1_start.set(r, c[Stops::d_F1]);
  // The second test looks through a long d. In d d Z the first half has d next and Z after it, the
  // second half has Z next, so both halves take the palatal loci instead of changing locus in mid
  // closure.
  if (c.at(c.next, any_of(u.lit_Z)) || (c.at(c.next, any_of(u.lit_d)) && c.at(c.after, any_of(u.lit_Z))))
    r.call(u.palatal);
  else
    r.call(u.dental);
  r.call(u.voice_bar);
  // This writes burst_AF alone. The one arm that also needs A2F and A3F writes them itself.
  const auto burst = [&](Stops::Row row) { u.burst_AF.set(r, c[row]); };
  const rvm::Pred front_vowel = is(u.vow) && is(u.front);
  // The arm is empty on purpose and must stay first: it catches the phone before a later case,
  // such as d_burst_before_vowel, can write a burst. A list_A edge on either side, or a stressed
  // vowel after the d, turns it off.
  if (c.at(c.prev, is(u.vow)) && !c.s.edge_after(u.list_A) && c.at(c.next, front_vowel && rvm::equals(u.stress, 0)) &&
      !c.s.edge_before(u.list_A)) {
    // a: no burst between a vowel and an unstressed front vowel.
  } else if (c.at(c.next, any_of(u.lit_d))) {
    // The first half of a long d writes no burst and puts -1 in its three formant ends. Its second
    // half has another next phone and goes through the other arms.
    for (const rvm::use::Short* f : {&u.F1_end, &u.F2_end, &u.F3_end}) f->set(r, int16_t{-1});
  } else if (c.at(c.next, is(u.stop) || is(u.n))) {
    // Before a stop or n a burst needs two things: the next phone is not alveolar, and the
    // previous one is voiced but not a sonorant. Should either fail, nothing is written, and the
    // chain still ends here, so d_burst is not reached.
    if (!c.at(c.next, is(u.alv)) && c.at(c.prev, is(u.voiced) && !is(u.son))) {
      burst(Stops::d_burst_after_voiced);
      u.burst_A2F.set(r, c[Stops::d_burst_after_voiced_A2F]);
      u.burst_A3F.set(r, c[Stops::d_burst_after_voiced_A3F]);
    }
  } else if (r.same(u.right, u.word_end) || before_syllable_I1(c)) {
    // The end of the word and a following I1 syllable are tested ahead of the vowel cases. At such
    // an edge the next phone matters just by being front or not.
    burst(c.at(c.next, is(u.front)) ? Stops::d_burst_at_end_before_front : Stops::d_burst_at_end);
  } else if (!c.s.edge_after(u.list_C) && c.at(c.next, any_of(u.lit_z, u.lit_Z))) {
    // The z or Z must follow without a list_C edge. Across the edge the same pair goes on to the
    // tests below.
    burst(Stops::d_burst_before_sibilant);
  } else if (c.at(c.next, any_of(u.X6, u.X5))) {
    // X6 and X5 are asked for before the back and vowel classes, which could hold for the same
    // phones and would then hide this value.
    burst(Stops::d_burst_before_open);
  } else if (c.at(c.next, is(u.back) || is(u.w))) {
    // The back phones and w stand before the general vowel and glide test; in the other order a
    // back vowel would take d_burst_before_vowel.
    burst(Stops::d_burst_before_back);
  } else if (c.at(c.next, is(u.vow) || is(u.glid))) {
    burst(Stops::d_burst_before_vowel);
  } else if (c.at(c.next, any_of(u.lit_r))) {
    // Before r the phone on the other side of the d decides: a voiced one gives d_burst_before_r,
    // a voiceless one the value kept for that cluster.
    burst(c.at(c.prev, is(u.voiced)) ? Stops::d_burst_before_r : Stops::d_burst_before_r_after_voiceless);
  } else {
    // What no arm above has taken ends here, for example a next phone that is neither vowel,
    // glide, stop, n nor r.
    burst(Stops::d_burst);
  }
  if (c.at(c.after, any_of(u.X1))) {
    if (c.at(c.prev, any_of(u.lit_l)))
      u.release_AH.set(r, c[Stops::d_release_after_l]);
    else
      c.release(c[Stops::d_release_AV], c[Stops::d_release_AH]);
  }
  return true;
}

// Four steps follow one another: the start of F1 by the previous phone, the velar loci, the burst
// by the next phone, and the release. The release is written last because two blocks can set
// release_AH and the second must win.
bool ital_ph_k(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  // These tell whether the k joins its neighbours without a list_C edge. The first gates the F1
  // cases, the second the choice of burst spectrum and two of the aspiration cases.
  const bool inside_start = !c.s.edge_before(u.list_C), inside_end = !c.s.edge_after(u.list_C);
  // The nasal is tested first and needs no edge condition. A liquid or low phone counts only
  // without an edge before the k. The back case leaves out u and needs X1 next, so a k between a
  // back vowel and another vowel takes k_F1.
  if (c.at(c.prev, is(u.nas)))
    u.F1_start.set(r, int16_t{-1});
  else if (inside_start && c.at(c.prev, any_of(u.lit_r, u.lit_l)))
    u.F1_start.set(r, c[Stops::k_F1_after_liquid]);
  else if (inside_start && c.at(c.prev, is(u.low)))
    u.F1_start.set(r, c[Stops::k_F1_after_low]);
  else if (c.at(c.prev, is(u.back) && !is(u.u_)) && c.at(c.next, any_of(u.X1)))
    u.F1_start.set(r, c.at(c.prev, any_of(u.X9)) ? c[Stops::k_F1_back_open_o] : c[Stops::k_F1_back]);
  else
    u.F1_start.set(r, c[Stops::k_F1]);
  u.F1_end.set(r, c[Stops::k_F1_end]);
  r.call(u.velar);
  // Before another k or g no burst value is written, so the first half of a long k leaves the
  // burst to the second.
  if (!c.at(c.next, any_of(u.lit_k, u.lit_g))) {
    u.burst_AF.set(r, c[Stops::k_burst]);
    const auto a2 = [&](Stops::Row row) { u.burst_A2F.set(r, c[row]); };
    if (inside_end) {
      // Before a front phone or y the burst sets A3F and leaves A2F alone. As this comes before
      // the stress test, an unstressed front vowel also goes here; an unstressed vowel that is not
      // front takes k_A2F_before_unstressed, and a stressed one k_A2F.
      if (c.at(c.next, is(u.front) || is(u.y)))
        u.burst_A3F.set(r, c[Stops::k_A3F_before_front]);
      else if (c.at(c.next, is(u.vow) && rvm::equals(u.stress, 0)))
        a2(Stops::k_A2F_before_unstressed);
      else if (c.at(c.next, any_of(u.lit_l)) && c.at(c.after, is(u.front) || is(u.cent)))
        a2(Stops::k_A2F_before_l_front);
      else if (c.at(c.next, any_of(u.lit_l))) {
        // This l has no front or central phone after it, and it is the one case that sets A2F and
        // A3F together.
        a2(Stops::k_A2F_before_l);
        u.burst_A3F.set(r, c[Stops::k_A3F_before_l]);
      } else {
        a2(Stops::k_A2F);
      }
    } else {
      // Across the edge A2F is set in all cases, and the next phone is asked before the previous
      // one. A k after a front vowel and before a stop takes k_A2F_edge_stop, not
      // k_A2F_edge_after_front.
      a2(c.at(c.next, is(u.stop))                            ? Stops::k_A2F_edge_stop
         : c.at(c.next, is(u.nas))                           ? Stops::k_A2F_edge_nasal
         : c.at(c.prev, is(u.front) || is(u.y))              ? Stops::k_A2F_edge_after_front
         : c.at(c.prev, is(u.ret)) && c.at(c.next, is(u.vow)) ? Stops::k_A2F_edge_after_ret
                                                             : Stops::k_A2F_edge);
    }
  }
  // Before s, t or p the k gets an aspiration value even without the asp mark. The value for t
  // needs the absence of a list_A edge; a t across that edge takes k_release like the others.
  if (c.at(c.next, is(u.s) || is(u.t) || is(u.p)))
    u.release_AH.set(r, !c.s.edge_after(u.list_A) && c.at(c.next, any_of(u.lit_t)) ? c[Stops::k_release_before_t]
                                                                                   : c[Stops::k_release]);
  // This comes second so that the mark wins: an asp k before t first gets a release value, then
  // has it replaced by one of the k_asp rows. The r and w rows need the phones to join without a
  // list_C edge; across it they go on to the front test and the default.
  if (c.at(c.self, is(u.asp)))
    u.release_AH.set(r, c.at(c.next, any_of(u.X1))                  ? c[Stops::k_asp_before_pause]
                        : c.at(c.next, any_of(u.lit_y))             ? c[Stops::k_asp_before_y]
                        : c.at(c.next, any_of(u.lit_l))             ? c[Stops::k_asp_before_l]
                        : inside_end && c.at(c.next, any_of(u.lit_r)) ? c[Stops::k_asp_before_r]
                        : inside_end && c.at(c.next, any_of(u.lit_w)) ? c[Stops::k_asp_before_w]
                        : c.at(c.next, is(u.front) || is(u.y))      ? c[Stops::k_asp_before_front]
                                                                    : c[Stops::k_asp]);
  return true;
}

bool ital_ph_g(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  const bool inside_end = !c.s.edge_after(u.list_C);
  u.F1_start.set(r, c[Stops::g_F1]);
  u.F1_end.set(r, c[Stops::g_F1]);
  r.call(u.velar);
  // In a long g the second half finds g before it and skips the call, so the bar is asked for by
  // the first half.
  if (!c.at(c.prev, any_of(u.lit_g))) r.call(u.voice_bar);
  if (c.at(c.next, any_of(u.lit_g))) {
    // The first half of a long g gets -2 at the end of F1, and no burst. The write follows the
    // velar call and replaces g_F1. A g before k has no burst either but keeps its F1 end.
    u.F1_end.set(r, int16_t{-2});
  } else if (!c.at(c.next, any_of(u.lit_k))) {
    u.burst_AF.set(r, c.s.edge_before(u.list_B) ? c[Stops::g_burst_phrase_start] : c[Stops::g_burst]);
    // Without an edge the next phone chooses the spectrum. X5 is asked before the vowels in
    // general, so g_A2F_before_u is not hidden by g_A2F_before_vowel.
    if (inside_end) {
      if (c.at(c.next, is(u.front) || is(u.y)))
        u.burst_A3F.set(r, c[Stops::g_A3F_before_front]);
      else if (c.at(c.next, any_of(u.X5)))
        u.burst_A2F.set(r, c[Stops::g_A2F_before_u]);
      else if (c.at(c.next, is(u.vow) || is(u.y) || is(u.w) || is(u.l)))
        u.burst_A2F.set(r, c[Stops::g_A2F_before_vowel]);
      else
        u.burst_A2F.set(r, c[Stops::g_A2F]);
    } else if (c.at(c.prev, (is(u.tense) && is(u.front)) || any_of(u.lit_y))) {
      // Across the edge the previous phone decides. Unlike the matching case of k, a front vowel
      // must also be tense here; a lax one falls to the cases below.
      u.burst_A2F.set(r, c[Stops::g_A2F_edge_after_front]);
    } else if (c.at(c.prev, is(u.ret))) {
      // After a ret phone the burst is set through A3F and A4F, and burst_A2F is not written.
      u.burst_A3F.set(r, c[Stops::g_A3F_edge_after_ret]);
      u.burst_A4F.set(r, c[Stops::g_A4F_edge_after_ret]);
    } else {
      u.burst_A2F.set(r, c[Stops::g_A2F_edge]);
    }
  }
  // The r case sets the aspiration alone; the pause case gives the pair of voicing and aspiration.
  // Before any other phone the release is left untouched.
  if (inside_end && c.at(c.next, any_of(u.lit_r)))
    u.release_AH.set(r, c[Stops::g_release_before_r]);
  else if (c.at(c.next, any_of(u.X1)))
    c.release(c[Stops::g_release_AV], c[Stops::g_release_AH]);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(ital_ph_p, 2);
RVM_SHARED_LOCALS(ital_ph_b, 4);
RVM_SHARED_LOCALS(ital_ph_d, 4);
RVM_SHARED_LOCALS(ital_ph_k, 2);
RVM_SHARED_LOCALS(ital_ph_g, 4);

}  // namespace itit61::consonants
