// The transition after a phone: the hook, the dispatcher that picks a rule
// by the class of the phone before the transition, the mark that phone
// takes for the acoustic stage, and the duration rules, one per class.
//
// The phones are read from three points, over the marks of other streams
// but never over a phone: the start of the phone in hand (S: the phone
// itself, and P the phone before it), cur_phone_end (B the phone before
// the transition, A the phone after it, A2 the one after A) and trans_end
// (E0 the phone before it, E1 the phone after it, E2 the one after E1).
// A test on a phone that is not there does not hold; a negated one does.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/frame/phone_values.h"
#include "Engine/Languages/fifi/transitions/transitions.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace fifi::transitions {
namespace {

using rvm::IntVar;

// Each uses list below starts with this one, because Around is a template over the uses type and
// reads u.phone, u.stress and the three pointers by these names. The values it tests that are not
// listed here, such as stop, nas and long_, come in through FIN_PHONE_VALUES. A rule's own list
// adds only its texts, streams, variables, table and rules to call.
#define FIN_TRANS_CONTEXT(X)                      \
  FIN_PHONE_VALUES(X)                             \
  X(Stream, phone, "phone")                       \
  X(Field, stress, "phone.stress")                \
  X(Field, name, "phone.name")                    \
  X(Value, glot, "phone.after=glot")              \
  X(Value, name_j, "phone.name=j")                \
  X(Value, name_l, "phone.name=l")                \
  X(Value, name_m, "phone.name=m")                \
  X(Value, name_n, "phone.name=n")                \
  X(Value, name_r, "phone.name=r")                \
  X(Value, name_R, "phone.name=R")                \
  X(Value, name_v, "phone.name=v")                \
  X(Value, name_w, "phone.name=w")                \
  X(Value, name_U, "phone.name=U")                \
  X(Text, pause, "transitions.pause")             \
  X(Ptr, phone_start, "cur_phone_start")          \
  X(Ptr, phone_end, "cur_phone_end")              \
  X(Ptr, trans_end, "trans_end")

// The phones around the transition in hand.
template <class U>
struct Around {
  // Both are references, so an Around must not outlive the call of the rule that builds it. Each
  // rule keeps it as a local.
  rvm::Rule& r;
  const U& u;
  // Zero stands for a phone that is not there. All eight start at zero, and read() overwrites only
  // those it finds.
  uint32_t s = 0, p = 0, b = 0, a = 0, a2 = 0, e0 = 0, e1 = 0, e2 = 0;
  // All neighbours are read once, at construction. A rule then tests fixed tokens, and later
  // scans, such as the one in boundary(), do not change them.
  Around(rvm::Rule& rule, const U& uses) : r(rule), u(uses) {
    read(u.phone_start, rvm::rightwards, {&s});
    read(u.phone_start, rvm::leftwards, {&p});
    read(u.phone_end, rvm::leftwards, {&b});
    read(u.phone_end, rvm::rightwards, {&a, &a2});
    read(u.trans_end, rvm::leftwards, {&e0});
    read(u.trans_end, rvm::rightwards, {&e1, &e2});
  }
  // The phones met from the point in the direction, one after another.
  template <class P>
  void read(const P& from, rvm::Dir d, std::initializer_list<uint32_t*> into) {
    // An unset pointer or a failed scan leaves every target at zero, so the rule sees missing
    // phones and does not stop.
    if (from.get(r) == 0 || !r.scan(from, u.phone, d, rvm::unfenced)) return;
    for (uint32_t* t : into) {
      // The targets are filled nearest first, and the first miss ends the walk. With a single
      // phone after cur_phone_end, a is set and a2 stays 0.
      if (!r.token_next(u.phone)) return;
      *t = r.token_at_scan(u.phone);
      // The scan has to step over the phone just read, or the next round would find the same phone
      // again.
      if (!r.over_token()) return;
    }
  }
  bool is(uint32_t t, const rvm::use::Value& v) const { return r.token_is(t, v); }
  // This also holds for token 0, so a rule that needs a real phone pairs it with a positive test,
  // as in is(a, con) && isnt(a, voic).
  bool isnt(uint32_t t, const rvm::use::Value& v) const { return !r.token_is(t, v); }
  bool named(uint32_t t, const rvm::use::Text& lit) const { return r.token_named(t, lit); }
  // The check for zero keeps a missing phone from counting as unstressed. The stress here is the
  // phone's own field, not the syll_stress variable that the vowel and trill rules read.
  bool unstressed(uint32_t t) const { return t != 0 && r.field(t, u.stress) == 0; }
  bool unstressed_short(uint32_t t) const { return unstressed(t) && isnt(t, u.long_); }
  // Fricatives and nasals count here along with the stops. A rule that wants one of them apart
  // must test for it before calling this, as the nasal rule does with v.
  bool closure(uint32_t t) const { return is(t, u.stop) || is(t, u.nas) || is(t, u.fric); }
  bool h_after(uint32_t t) const { return is(t, u.after_h) || is(t, u.after_hh); }
  // The two positive tests come with the negated one, so a missing phone fails here although
  // isnt(t, round) would hold for it.
  bool high_front_unrounded(uint32_t t) const { return is(t, u.high) && is(t, u.front) && isnt(t, u.round); }
  // A boundary of the list lies at cur_phone_end or at a further point of
  // its gap before the phone after.
  bool boundary(const rvm::use::Streams& list) const {
    // The scan is first put back at cur_phone_end, since earlier reads and scans have moved it. If
    // that fails the answer is no boundary.
    return r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.scan_to_boundary(list);
  }
};
// Lets each rule write Around x{r, u} without naming its uses type.
template <class U>
Around(rvm::Rule&, const U&) -> Around<U>;

#define HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_finnish", "get_fin_trans_dur")
RVM_USES(TransDurHookUses, HOOK_USES);

}  // namespace

// get_trans_dur(dur): the Finnish duration while Finnish is in force; the
// caller's value otherwise.
RVM_SHARED_AS(get_trans_dur, (lang_common::frame::language_hook<TransDurHookUses, IntVar>));

// get_fin_trans_dur(dur): the mark of the phone before, 30 ms, then the
// rule of the first case that holds: an h realised in the transition, or
// the class of the phone before.
#define FIN_TRANS_USES(X) FIN_TRANS_CONTEXT(X)            \
  X(Table<FinTransStart>, start, "fin_trans_start_ms")    \
  X(Rule, features, "fin_trans_features")                 \
  X(Rule, h_dur, "get_h_dur")                             \
  X(Rule, vowel, "get_fin_vow_trans_dur")                 \
  X(Rule, nasal, "get_fin_nas_trans_dur")                 \
  X(Rule, trill, "get_fin_trill_trans_dur")               \
  X(Rule, fricative, "get_fin_fric_trans_dur")            \
  X(Rule, stop_, "get_fin_stop_trans_dur")                \
  X(Rule, sonorant, "get_fin_son_trans_dur")              \
  X(Rule, pause_rule, "get_pause_trans_dur")
RVM_USES(FinTransUses, FIN_TRANS_USES);

// The class rules work on the local d, and result is written once at the end. The order of the
// cases matters: h comes before every class, and vowels, nasals, r and R come before the general
// sonorant case, so a nasal that is also marked as a sonorant still gets the nasal rule.
bool get_fin_trans_dur(rvm::Rule& r, const FinTransUses& u, IntVar result) {
  const IntVar d = r.int_local(result.get());
  // The caller's value only initialises the local. It is replaced by the start value before any
  // duration rule sees it.
  r.call(u.features);
  // This value stands when no case below holds, for instance when there is no phone before the
  // transition and no h after it, since each test on b then fails.
  d.set(r, u.start[FinTransStart::unclaimed].ms);
  // The neighbours are read after the features rule has run, so the tests below see the phones
  // with any mark already set.
  const Around x{r, u};
  const uint32_t b = x.b;
  if (x.h_after(x.a))
    r.call(u.h_dur, u.phone_end, u.trans_end, d);
  else if (x.is(b, u.vow))
    r.call(u.vowel, d);
  else if (x.is(b, u.nas))
    r.call(u.nasal, d);
  else if (x.is(b, u.name_r) || x.is(b, u.name_R))
    r.call(u.trill, d);
  else if (x.is(b, u.fric))
    r.call(u.fricative, d);
  else if (x.is(b, u.stop))
    r.call(u.stop_, d);
  else if (x.is(b, u.son))
    r.call(u.sonorant, d);
  else if (x.named(b, u.pause))
    r.call(u.pause_rule, d);
  return result.set(r, d.get());
}
RVM_SHARED_LOCALS(get_fin_trans_dur, 2);

// fin_trans_features(): the first case that holds marks the phone before
// (the tokens from cur_phone_start to cur_phone_end) or leaves it as it
// is; no case clears a mark.
#define FIN_TRANS_FEATURES_USES(X) FIN_TRANS_CONTEXT(X)   \
  X(Value, tvoic, "phone.transition=tvoic")               \
  X(Streams, phrase_edge, "transitions.phrase_edge")
RVM_USES(FinTransFeaturesUses, FIN_TRANS_FEATURES_USES);

// The empty branches are decisions too: each one stops the search and leaves the mark null. Moving
// a case changes the result, because later cases rely on the earlier ones having taken their
// phones.
bool fin_trans_features(rvm::Rule& r, const FinTransFeaturesUses& u) {
  const Around x{r, u};
  // Only the phones on either side of cur_phone_end count here. The phones around trans_end play
  // no part in the mark.
  const uint32_t b = x.b, a = x.a;
  // Null means that no mark is written, which is the outcome of four of the six cases.
  const rvm::use::Value* mark = nullptr;
  // An h after the phone leaves it unmarked. So does a glottal onset, but only with no phrase edge
  // in between; across a phrase edge the glottal phone is judged by the cases that follow.
  if (x.h_after(a)) {
  } else if (!x.boundary(u.phrase_edge) && x.is(a, u.glot)) {
  } else if (x.named(a, u.pause) && x.isnt(b, u.voic) && x.is(b, u.stop)) {
    // Only a voiceless stop before a pause gets here. A voiced stop before a pause fails the
    // voicing test and is left unmarked by the pause case below.
    mark = &u.asp;
  } else if (x.isnt(b, u.voic) && (x.isnt(a, u.voic) || (x.is(a, u.son) && x.isnt(a, u.vow)))) {
  } else if (x.named(b, u.pause) || x.named(a, u.pause)) {
  } else if (x.closure(b) && x.closure(a)) {
  } else {
    // What is left has voicing on at least one side and is not a closure against a closure. A
    // voiceless stop before a voiced vowel ends here, while the same stop before a sonorant
    // consonant was left unmarked two cases earlier.
    mark = &u.tvoic;
  }
  // The mark covers the phone in hand, while the decision was made on b and a, the neighbours of
  // its end point.
  if (mark != nullptr) r.mark(*mark, u.phone_start, u.phone_end);
  return true;
}
RVM_SHARED(fin_trans_features);

// get_fin_vow_trans_dur(dur): after a vowel, by what follows it: a pause,
// a glottal onset, the same vowel, r after a low vowel, the glides, the
// nasals and l, then by the vowel's backness against the consonant after.
#define FIN_VOW_TRANS_USES(X) FIN_TRANS_CONTEXT(X)         \
  X(Text, lit_2, "transitions.lit_2")                      \
  X(Text, lit_3, "transitions.lit_3")                      \
  X(Text, lit_4, "transitions.lit_4")                      \
  X(Text, lit_5, "transitions.lit_5")                      \
  X(Text, lit_6, "transitions.lit_6")                      \
  X(Text, lit_7, "transitions.lit_7")                      \
  X(Text, lit_8, "transitions.lit_8")                      \
  X(Text, lit_9, "transitions.lit_9")                      \
  X(Text, lit_11, "transitions.lit_11")                    \
  X(Text, lit_20, "transitions.lit_20")                    \
  X(Text, lit_21, "transitions.lit_21")                    \
  X(Text, lit_22, "transitions.lit_22")                    \
  X(Text, lit_23, "transitions.lit_23")                    \
  X(Text, lit_24, "transitions.lit_24")                    \
  X(Short, syll_stress, "syll_stress")                     \
  X(Ptr, word_end, "tm_word_end")                          \
  X(Table<FinVowTrans>, ms, "fin_vow_trans_ms")
RVM_USES(FinVowTransUses, FIN_VOW_TRANS_USES);

// The rule mixes three views of the vowel: v is the phone at cur_phone_start and gives length and
// quality, b decides between the back and front lists, and e0 and e1 lie on either side of
// trans_end. Exchanging one for another changes which row is chosen.
bool get_fin_vow_trans_dur(rvm::Rule& r, const FinVowTransUses& u, IntVar dur) {
  const Around x{r, u};
  using W = FinVowTrans;
  const uint32_t v = x.s, a = x.a, e0 = x.e0, e1 = x.e1;
  // This is the stress of the syllable, read once for all the lists below. Any value other than 0
  // counts as stressed here.
  const bool unstressed = u.syll_stress.get(r) == 0;
  // Both names must match, the one before trans_end and the one after it, so a missing phone on
  // either side fails the pair.
  auto pair = [&](const rvm::use::Text& before, const rvm::use::Text& after) {
    return x.named(e0, before) && x.named(e1, after);
  };
  // Called only when e0 and e1 are both front and e1 is a glide. Named pairs come first, and the
  // plain front_glide row takes the rest.
  auto front_glide = [&]() -> W::Row {
    if (pair(u.lit_4, u.lit_3)) return W::front_glide_ei;
    if (pair(u.lit_22, u.lit_22)) return W::front_glide_same_a;
    if (pair(u.lit_5, u.lit_5)) return W::front_glide_same_b;
    // The unstressed form has to be tested before the plain pair on the next line, which would
    // otherwise take it as well.
    if (pair(u.lit_7, u.lit_3) && unstressed) return W::front_glide_ai_unstressed;
    if (pair(u.lit_7, u.lit_3)) return W::front_glide_ai;
    // This pair has a row for the unstressed case only. In a stressed syllable it falls through to
    // front_glide.
    if (pair(u.lit_7, u.lit_6) && unstressed) return W::front_glide_ay_unstressed;
    return W::front_glide;
  };
  // Takes the glides that front_glide() did not, where at least one side of trans_end is not
  // front. The last two pairs count only when unstressed; stressed, they get the plain glide row.
  auto glide = [&]() -> W::Row {
    if (pair(u.lit_20, u.lit_20)) return W::glide_pair_a;
    if (pair(u.lit_23, u.lit_23)) return W::glide_pair_b;
    if (pair(u.lit_24, u.lit_24)) return W::glide_pair_c;
    if (pair(u.lit_4, u.lit_4) && unstressed) return W::glide_pair_d_unstressed;
    if (pair(u.lit_21, u.lit_21) && unstressed) return W::glide_pair_e_unstressed;
    return W::glide;
  };
  // Here the vowel is judged by v alone. Height is tested before rounding, so a mid front rounded
  // vowel takes l_mid_front, and a high front rounded one takes l_high.
  auto before_l = [&]() -> W::Row {
    if (x.high_front_unrounded(v)) return W::l_high_front_unrounded;
    if (x.is(v, u.mid) && x.is(v, u.front)) return W::l_mid_front;
    if (x.is(v, u.high)) return W::l_high;
    if (x.is(v, u.front) && x.is(v, u.low)) return W::l_low_front;
    if (x.is(v, u.front) && x.is(v, u.round)) return W::l_front_rounded;
    if (x.is(v, u.front)) return W::l_front;
    return W::l_other;
  };
  // The list runs from narrow to wide: a high vowel before a velar is tested before any vowel
  // before a velar. Most tests look at e1, with e0 or v adding the height.
  auto after_back = [&]() -> W::Row {
    if (x.is(e0, u.high) && x.is(e1, u.vel)) return W::back_high_velar;
    if (x.is(e1, u.vel)) return W::back_velar;
    if (x.named(e1, u.lit_8)) return W::back_h;
    // Tested ahead of the labials, so that a w marked as labial still gets its own row.
    if (x.is(e1, u.name_w)) return W::back_w;
    // The only case of this rule that looks two phones past trans_end. A labial followed by l or r
    // takes this row, and a labial followed by anything else, or by nothing, takes the next.
    if (x.is(e1, u.lab) && (x.is(x.e2, u.name_l) || x.is(x.e2, u.name_r))) return W::back_labial_liquid;
    if (x.is(e1, u.lab)) return W::back_labial;
    // Needs both a syllable without stress and a v that is not long. When either fails, the next
    // line gives back_s.
    if (x.named(e1, u.lit_9) && unstressed && x.isnt(v, u.long_)) return W::back_s_unstressed_short;
    if (x.named(e1, u.lit_9)) return W::back_s;
    if (x.high_front_unrounded(e1) && x.is(e0, u.low)) return W::back_low_high_front;
    if (x.high_front_unrounded(e1)) return W::back_high_front;
    if (x.is(e1, u.name_j) && x.is(e0, u.low)) return W::back_low_j;
    if (x.is(e1, u.name_j)) return W::back_j;
    if (x.is(e1, u.alv) && x.is(v, u.back) && x.is(v, u.low)) return W::back_low_alveolar;
    if (x.is(e1, u.alv)) return W::back_alveolar;
    // High front unrounded phones were taken above, so a front phone arriving here is rounded or
    // not high.
    if (x.is(e1, u.front)) return W::back_front;
    return W::back_other;
  };
  // The counterpart of after_back() for a front b. It does not use the vowel's length or stress,
  // and among the vowel's own features only the height of e0 counts, in the first case.
  auto after_front = [&]() -> W::Row {
    if (x.is(e0, u.high) && x.named(e1, u.lit_11)) return W::front_high_p;
    if (x.named(e1, u.lit_9) || x.is(e1, u.vel)) return W::front_s_or_velar;
    if (x.named(e1, u.lit_8)) return W::front_h;
    if (x.is(e1, u.name_w)) return W::front_w;
    if (x.is(e1, u.lab)) return W::front_labial;
    if (x.named(e1, u.lit_3)) return W::front_I;
    if (x.is(e1, u.pal) || x.is(e1, u.alv)) return W::front_palatal_alveolar;
    if (x.is(e1, u.front)) return W::front_front;
    // A back phone after the transition is split by whether the phone in hand ends at tm_word_end,
    // that is, whether the transition starts at the end of the word.
    if (x.is(e1, u.back) && r.same(u.phone_end, u.word_end)) return W::front_back_word_end;
    if (x.is(e1, u.back)) return W::front_back;
    return W::front_other;
  };
  // Pause and glottal onset are looked for right after the phone, in a, and the remaining contexts
  // at trans_end, in e0 and e1. The special contexts are settled before the lists by backness,
  // which would otherwise claim them.
  auto row = [&]() -> W::Row {
    if (x.named(a, u.pause)) return x.is(v, u.long_) ? W::pause_long : W::pause_short;
    if (x.is(a, u.glot)) return W::glottal;
    // The names are compared as field values, so any vowel can match itself without a list. The
    // check on e0 keeps the field of a missing phone from being read; e1 is known to exist because
    // it tested as a vowel.
    if (x.is(e1, u.vow) && e0 != 0 && r.field(e1, u.name) == r.field(e0, u.name)) return W::same_vowel;
    if (x.is(e0, u.low) && (x.is(e1, u.name_r) || x.is(e1, u.name_R)))
      return x.is(v, u.front) && x.is(v, u.high) ? W::low_r_high_front : W::low_r;
    // The narrower glide case must come first, since the next line accepts every glide.
    if (x.is(e0, u.front) && x.is(e1, u.front) && x.is(e1, u.glide)) return front_glide();
    if (x.is(e1, u.glide)) return glide();
    if (x.is(e1, u.name_n) || x.is(e1, u.name_m)) return W::nasal;
    if (x.named(e1, u.lit_2)) return before_l();
    if (x.is(x.b, u.back)) return after_back();
    if (x.is(x.b, u.front)) return after_front();
    return W::otherwise;
  };
  // Some row is always chosen, otherwise being the last resort, so the duration is always
  // overwritten and its incoming value is not used.
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fin_vow_trans_dur);

// get_fin_nas_trans_dur(dur): after a nasal; the velar nasal is settled
// on its own, the others by the phone after.
#define FIN_NAS_TRANS_USES(X) FIN_TRANS_CONTEXT(X)         \
  X(Text, lit_2, "transitions.lit_2")                      \
  X(Text, lit_12, "transitions.lit_12")                    \
  X(Text, lit_13, "transitions.lit_13")                    \
  X(Text, lit_14, "transitions.lit_14")                    \
  X(Text, lit_15, "transitions.lit_15")                    \
  X(Text, lit_19, "transitions.lit_19")                    \
  X(Streams, morph_edge, "transitions.morph_edge")         \
  X(Table<FinNasTrans>, ms, "fin_nas_trans_ms")
RVM_USES(FinNasTransUses, FIN_NAS_TRANS_USES);

// The rule looks at b and a only, the two phones that meet at cur_phone_end. What lies at
// trans_end has no influence on it.
bool get_fin_nas_trans_dur(rvm::Rule& r, const FinNasTransUses& u, IntVar dur) {
  const Around x{r, u};
  using W = FinNasTrans;
  const uint32_t b = x.b, a = x.a;
  // Length matters only for the high and mid rows. After m, a short high back vowel takes
  // m_high_short, while a long one fails this test and goes on to m_back.
  auto short_of = [&](const rvm::use::Value& height) { return x.is(a, height) && x.isnt(a, u.long_); };
  auto row = [&]() -> W::Row {
    if (x.is(a, u.glot)) return W::glottal;
    // Each path in this block returns, so a velar nasal never reaches the tests for v, voiceless
    // consonants or closures.
    if (x.is(b, u.vel)) {
      if (x.is(a, u.nas)) return W::velar_nasal;
      if (x.named(a, u.lit_14)) return W::velar_k;
      // A morph edge between the nasal and this phone makes the case fail, and the transition
      // takes velar_other.
      if (!x.boundary(u.morph_edge) && x.named(a, u.lit_15)) return W::velar_g_in_morph;
      return W::velar_other;
    }
    // Has to stand before the closure test, which would take this phone if it is marked as a
    // fricative.
    if (x.named(a, u.lit_19)) return W::before_v;
    // The consonant test is needed because isnt(a, voic) alone would also hold when no phone
    // follows. With voiceless consonants gone, the closure row is left to the voiced ones.
    if (x.is(a, u.con) && x.isnt(a, u.voic)) return W::voiceless;
    if (x.closure(a)) return W::closure;
    if (x.named(b, u.lit_12)) {
      if (short_of(u.high)) return W::m_high_short;
      if (short_of(u.mid)) return W::m_mid_short;
      if (x.is(a, u.back)) return W::m_back;
      if (x.is(a, u.front)) return W::m_front;
      return W::m_other;
    }
    if (x.named(b, u.lit_13)) {
      if (x.named(a, u.lit_2)) return W::n_l;
      if (short_of(u.high)) return W::n_high_short;
      if (short_of(u.mid)) return W::n_mid_short;
      if (x.is(a, u.back)) return W::n_back;
      // Only long vowels of this kind arrive here, because the short ones were taken by
      // n_high_short.
      if (x.high_front_unrounded(a)) return W::n_high_front_unrounded;
      if (x.is(a, u.front)) return W::n_front;
      return W::n_other;
    }
    return W::otherwise;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fin_nas_trans_dur);

// get_fin_stop_trans_dur(dur): after a stop: a closure after the
// transition, a pause, l and r first, then by the stop's place.
#define FIN_STOP_TRANS_USES(X) FIN_TRANS_CONTEXT(X)        \
  X(Text, lit_2, "transitions.lit_2")                      \
  X(Text, lit_11, "transitions.lit_11")                    \
  X(Text, lit_16, "transitions.lit_16")                    \
  X(Text, lit_17, "transitions.lit_17")                    \
  X(Table<FinStopTrans>, ms, "fin_stop_trans_ms")
RVM_USES(FinStopTransUses, FIN_STOP_TRANS_USES);

// The first tests apply to a stop of any place; after them the place of b selects one of three
// lists.
bool get_fin_stop_trans_dur(rvm::Rule& r, const FinStopTransUses& u, IntVar dur) {
  const Around x{r, u};
  using W = FinStopTrans;
  const uint32_t b = x.b, a = x.a;
  auto row = [&]() -> W::Row {
    if (x.is(a, u.glot)) return W::glottal;
    // The closure is looked for after trans_end, in e1, while the tests around it look at a, the
    // phone right after the stop.
    if (x.closure(x.e1)) return W::closure;
    if (x.named(a, u.pause)) return W::pause;
    if (x.named(a, u.lit_2)) return x.isnt(b, u.voic) ? W::l_voiceless : W::l_voiced;
    if (x.named(a, u.lit_16)) return W::r;
    if (x.is(b, u.vel)) {
      if (x.is(a, u.back) && x.is(a, u.high)) return W::velar_back_high;
      if (x.is(a, u.back)) return W::velar_back;
      // Stress and length are tested before height, so an unstressed short low front vowel takes
      // this row and velar_front_low is left to stressed or long ones.
      if (x.is(a, u.front) && x.unstressed_short(a)) return W::velar_front_unstressed_short;
      if (x.is(a, u.front) && x.is(a, u.low)) return W::velar_front_low;
      if (x.high_front_unrounded(a)) return W::velar_front_high_unrounded;
      if (x.is(a, u.front)) return W::velar_front;
      return W::velar_other;
    }
    if (x.is(b, u.lab)) {
      // The place was tested on b, but the name is tested on s, the phone at cur_phone_start.
      // Length does not matter here: a long unstressed front vowel qualifies too.
      if (x.is(a, u.front) && x.named(x.s, u.lit_11) && x.unstressed(a)) return W::p_front_unstressed;
      if (x.is(a, u.front)) return W::labial_front;
      if (x.is(a, u.back) && x.is(a, u.high)) return W::labial_back_high;
      if (x.is(a, u.name_w)) return W::labial_w;
      if (x.is(a, u.back)) return W::labial_back;
      // A labial with no matching phone after it takes the start row, as an alveolar does below.
      // The velars have velar_other for this, and otherwise is for stops of no listed place.
      return W::start;
    }
    if (x.is(b, u.alv)) {
      if (x.is(a, u.name_j)) return W::alveolar_j;
      // The four front cases go from three conditions down to one. A stressed low front vowel
      // fails the first two, which need it unstressed, and takes alveolar_front_low.
      if (x.is(a, u.front) && x.unstressed_short(a) && x.is(a, u.low)) return W::alveolar_front_unstressed_short_low;
      if (x.is(a, u.front) && x.unstressed_short(a)) return W::alveolar_front_unstressed_short;
      if (x.is(a, u.front) && x.is(a, u.low)) return W::alveolar_front_low;
      if (x.is(a, u.front)) return W::alveolar_front;
      if (x.named(a, u.lit_17)) return W::alveolar_w;
      // Unlike the front vowels, back vowels have a low row only when unstressed and short. A
      // stressed low back vowel ends in alveolar_back.
      if (x.is(a, u.back) && x.unstressed_short(a) && x.is(a, u.low)) return W::alveolar_back_unstressed_short_low;
      if (x.is(a, u.back) && x.unstressed_short(a)) return W::alveolar_back_unstressed_short;
      if (x.is(a, u.back)) return W::alveolar_back;
      return W::start;
    }
    return W::otherwise;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fin_stop_trans_dur);

// get_fin_fric_trans_dur(dur): after a fricative: a glottal onset, a
// closure, a nasal or r after the transition first, then v by name and
// the other fricatives by place.
#define FIN_FRIC_TRANS_USES(X) FIN_TRANS_CONTEXT(X)        \
  X(Text, lit_16, "transitions.lit_16")                    \
  X(Text, lit_17, "transitions.lit_17")                    \
  X(Text, lit_18, "transitions.lit_18")                    \
  X(Table<FinFricTrans>, ms, "fin_fric_trans_ms")
RVM_USES(FinFricTransUses, FIN_FRIC_TRANS_USES);

// What follows trans_end is tested first, and a following stop, fricative, nasal or r decides the
// row whatever the place of the fricative. Only then do place and the phone a matter.
bool get_fin_fric_trans_dur(rvm::Rule& r, const FinFricTransUses& u, IntVar dur) {
  const Around x{r, u};
  using W = FinFricTrans;
  const uint32_t b = x.b, a = x.a, e1 = x.e1;
  auto row = [&]() -> W::Row {
    if (x.is(a, u.glot)) return W::glottal;
    // Stops and fricatives are tested directly and not through closure(), because that also
    // accepts nasals, which have their own row on the next line.
    if (x.is(e1, u.stop) || x.is(e1, u.fric)) return W::closure;
    if (x.is(e1, u.nas)) return W::nasal;
    if (x.named(e1, u.lit_16) || x.named(e1, u.lit_18)) return W::r;
    // Taken by name before the places, so that a v marked as labial does not fall into the labial
    // list.
    if (x.is(b, u.name_v)) {
      if (x.is(a, u.glid) || x.is(a, u.glide)) return W::v_glide;
      if (x.is(a, u.front)) return W::v_front;
      if (x.is(a, u.back) && x.is(a, u.high)) return W::v_back_high;
      if (x.is(a, u.back) && x.is(a, u.mid)) return W::v_back_mid;
      // A low back phone ends up here, since only high and mid back phones have rows of their own.
      return W::v_other;
    }
    if (x.is(b, u.lab)) {
      if (x.is(a, u.name_j)) return W::labial_j;
      if (x.is(a, u.front)) return W::labial_front;
      if (x.is(a, u.back)) return W::labial_back;
      if (x.is(a, u.name_w) || x.is(a, u.name_U)) return W::labial_w_or_U;
      return W::labial_other;
    }
    if (x.is(b, u.alv)) {
      if (x.is(a, u.name_j)) return W::alveolar_j;
      if (x.is(a, u.front)) return W::alveolar_front;
      if (x.named(a, u.lit_17)) return W::alveolar_w;
      // Unstressed back phones share one row at any height or length. Low ones are told apart only
      // when the phone is not unstressed, on the next line.
      if (x.is(a, u.back) && x.unstressed(a)) return W::alveolar_back_unstressed;
      if (x.is(a, u.back) && x.is(a, u.low)) return W::alveolar_back_low;
      if (x.is(a, u.back)) return W::alveolar_back;
      return W::alveolar_other;
    }
    if (x.is(b, u.pal)) {
      if (x.is(a, u.name_j)) return W::palatal_j;
      if (x.is(a, u.front)) return W::palatal_front;
      if (x.named(a, u.lit_17)) return W::palatal_w;
      if (x.is(a, u.back)) return W::palatal_back;
      return W::palatal_other;
    }
    return W::otherwise;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fin_fric_trans_dur);

// get_fin_son_trans_dur(dur): after a glide, w, j or l; an h realised in
// the transition after a glide takes the h duration.
#define FIN_SON_TRANS_USES(X) FIN_TRANS_CONTEXT(X)         \
  X(Text, lit_2, "transitions.lit_2")                      \
  X(Text, lit_8, "transitions.lit_8")                      \
  X(Text, lit_10, "transitions.lit_10")                    \
  X(Text, lit_13, "transitions.lit_13")                    \
  X(Text, lit_16, "transitions.lit_16")                    \
  X(Text, lit_17, "transitions.lit_17")                    \
  X(Text, lit_18, "transitions.lit_18")                    \
  X(Streams, syllable_edge, "transitions.syllable_edge")   \
  X(Table<FinSonTrans>, ms, "fin_son_trans_ms")            \
  X(Rule, h_dur, "get_h_dur")
RVM_USES(FinSonTransUses, FIN_SON_TRANS_USES);

bool get_fin_son_trans_dur(rvm::Rule& r, const FinSonTransUses& u, IntVar dur) {
  const Around x{r, u};
  using W = FinSonTrans;
  const uint32_t b = x.b, a = x.a, e1 = x.e1;
  // This case comes before the table because its value is computed by a call. A glottal onset
  // after the glide shuts it out and is left to the glottal row.
  if (x.isnt(a, u.glot) && x.is(b, u.glide) && x.h_after(a)) {
    // The local starts from the otherwise row, and whatever it holds after the call becomes the
    // duration.
    const IntVar d = r.int_local(u.ms[W::otherwise].ms);
    r.call(u.h_dur, u.phone_end, u.trans_end, d);
    return dur.set(r, d.get());
  }
  // The named phone must follow with no syllable edge between it and cur_phone_end. Across an edge
  // the test fails and the later, more general cases decide.
  auto in_syllable = [&](const rvm::use::Text& lit) { return !x.boundary(u.syllable_edge) && x.named(a, lit); };
  auto row = [&]() -> W::Row {
    if (x.is(a, u.glot)) return W::glottal;
    if (x.is(b, u.glide)) {
      if (x.is(a, u.stop) && x.is(a, u.lab)) return W::glide_labial_stop;
      // Looks past the l to the phone after it. The three l cases drop one condition at a time, so
      // their order must stay as it is.
      if (x.is(a, u.name_l) && x.high_front_unrounded(b) && x.is(x.a2, u.high)) return W::glide_l_high;
      if (x.is(a, u.name_l) && x.high_front_unrounded(b)) return W::glide_l_from_I;
      if (x.is(a, u.name_l)) return W::glide_l;
      // The labial stops and l were taken above, so this row serves the other consonants.
      if (x.is(a, u.con)) return W::glide_consonant;
      if (x.is(a, u.vow)) return W::glide_vowel;
      if (x.named(a, u.pause)) return W::glide_pause;
      return W::glide_other;
    }
    if (x.named(b, u.lit_17)) {
      if (in_syllable(u.lit_13)) return W::w_n_in_syllable;
      if (in_syllable(u.lit_16)) return W::w_r_in_syllable;
      // The positive consonant test guards the two negated ones, which would also hold if nothing
      // followed trans_end.
      if (x.is(e1, u.con) && x.isnt(e1, u.alv) && x.isnt(e1, u.pal)) return W::w_before_consonant;
      return W::w_other;
    }
    if (x.named(b, u.lit_10)) {
      if (x.high_front_unrounded(a)) return W::j_high_front_unrounded;
      if (x.is(a, u.front) && x.is(a, u.round)) return W::j_front_rounded;
      if (x.is(a, u.back) && x.is(a, u.low)) return W::j_back_low;
      if (x.is(a, u.back)) return W::j_back;
      // The one use of p: a consonant before the phone in hand, which must itself be unstressed.
      // It is reached only when a is neither a back phone nor one of the front phones taken above.
      if (x.is(x.p, u.con) && x.unstressed(x.s)) return W::j_unstressed_after_consonant;
      if (in_syllable(u.lit_8)) return W::j_h_in_syllable;
      if (x.named(e1, u.lit_2)) return W::j_l;
      if (x.named(e1, u.lit_16)) return W::j_r;
      if (x.is(e1, u.con)) return W::j_consonant;
      return W::j_other;
    }
    if (x.named(b, u.lit_2)) {
      // After l all tests look at e1. The same name comes first, then closures, and the high front
      // rounded vowels must precede the general vowel row.
      if (x.named(e1, u.lit_2)) return W::l_l;
      if (x.closure(e1)) return W::l_closure;
      if (x.named(e1, u.lit_10)) return W::l_j;
      if (x.is(e1, u.front) && x.is(e1, u.high) && x.is(e1, u.round)) return W::l_high_front_rounded;
      if (x.is(e1, u.vow)) return W::l_vowel;
      if (x.named(e1, u.lit_16) || x.named(e1, u.lit_18)) return W::l_r;
      return W::l_other;
    }
    return W::otherwise;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED_LOCALS(get_fin_son_trans_dur, 1);

// get_fin_trill_trans_dur(dur): after r or R, by the phone after and, for
// a long back phone, the stress of the syllable.
#define FIN_TRILL_TRANS_USES(X) FIN_TRANS_CONTEXT(X)       \
  X(Text, lit_16, "transitions.lit_16")                    \
  X(Short, syll_stress, "syll_stress")                     \
  X(Table<FinTrillTrans>, ms, "fin_trill_trans_ms")
RVM_USES(FinTrillTransUses, FIN_TRILL_TRANS_USES);

bool get_fin_trill_trans_dur(rvm::Rule& r, const FinTrillTransUses& u, IntVar dur) {
  const Around x{r, u};
  using W = FinTrillTrans;
  const uint32_t a = x.a;
  // Only a stress value of exactly 1 counts, whereas the vowel rule tests for 0. A long back phone
  // in a syllable with any other value falls through to high_or_back.
  const bool stressed_long_back = u.syll_stress.get(r) == 1 && x.is(a, u.long_) && x.is(a, u.back);
  auto row = [&]() -> W::Row {
    if (x.is(a, u.glot)) return W::glottal;
    if (stressed_long_back && x.is(a, u.low)) return W::stressed_long_back_low;
    // The low phones are gone by now, so not high means mid. A long high back phone goes on to
    // high_or_back even in a stressed syllable.
    if (stressed_long_back && x.isnt(a, u.high)) return W::stressed_long_back_mid;
    // Must precede the next line, which would take the high rounded front phones for high_or_back.
    if (x.is(a, u.front) && x.is(a, u.round)) return W::front_rounded;
    if (x.is(a, u.high) || x.is(a, u.back)) return W::high_or_back;
    if (x.named(a, u.lit_16)) return W::r;
    if (x.is(a, u.con) && x.isnt(a, u.voic)) return W::voiceless;
    // A voiced consonant that is not a sonorant belongs here, and l joins it by name although the
    // sonorant test would exclude it.
    if ((x.is(a, u.con) && x.isnt(a, u.son)) || x.is(a, u.name_l)) return W::voiced_obstruent_or_l;
    return W::otherwise;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fin_trill_trans_dur);

}  // namespace fifi::transitions
