// The Italian transition durations: the dispatcher the transition hook
// runs, which chooses a rule by the phone on the left of the transition,
// and the rules, each a starting value and an ordered list of tests on the
// phones around the transition point (a row of its table in
// durations.data per case).
//
// The phones are read around seg_end_ptr, the transition point: P0 the
// phone left of it, P-1 the one before; P1 the phone right of it (over
// the marks of an empty transition span), P2 and P3 the next ones. A test
// on a phone that is not there does not hold.
#include "Engine/Languages/itit61/durations/durations.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace itit61::durations {
namespace {

using rvm::IntVar;

// Picks the length in ms of the transition that follows a phone. The dispatcher seeds a local
// variable, hands it to at most one rule chosen by P0, and copies what that rule left there into
// the caller's variable. The rules defined here pass nothing else between them: each rebuilds its
// own view of the phones from seg_end_ptr, so that pointer must be in place before any of them
// runs. Within a rule the first test that holds picks the row, so the order of the tests matters
// as much as their wording. This shared list supplies the names that Around looks up in a rule's
// uses.
#define ITAL_TRANS_CONTEXT(X)                       \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Field, name, "phone.name")                      \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, son, "phone.sonority=son")               \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, glid, "phone.manner_of_artic=glid")      \
  X(Value, lab, "phone.place_of_artic=lab")         \
  X(Value, alv, "phone.place_of_artic=alv")         \
  X(Value, pal, "phone.place_of_artic=pal")         \
  X(Value, vel, "phone.place_of_artic=vel")         \
  X(Value, front, "phone.backness=front")           \
  X(Value, cent, "phone.backness=cent")             \
  X(Value, back, "phone.backness=back")             \
  X(Value, name_a, "phone.name=a")                  \
  X(Value, name_i, "phone.name=i")                  \
  X(Value, name_y, "phone.name=y")                  \
  X(Value, name_w, "phone.name=w")                  \
  X(Value, name_r, "phone.name=r")                  \
  X(Value, name_R, "phone.name=R")                  \
  X(Value, name_l, "phone.name=l")                  \
  X(Value, name_n, "phone.name=n")                  \
  X(Value, name_m, "phone.name=m")                  \
  X(Value, name_L, "phone.name=L")                  \
  X(Value, name_N, "phone.name=N")                  \
  X(Ptr, seg_end, "seg_end_ptr")

// The phones around the transition point.
template <class U>
struct Around {
  // Both members are references, so an Around must not outlive the rule call that built it.
  rvm::Rule& r;
  const U& u;
  // Zero means that no phone was found. Each side is filled outwards from the point, so a nonzero
  // p2 implies a nonzero p1, and a nonzero p3 implies both.
  uint32_t p0 = 0, p_1 = 0, p1 = 0, p2 = 0, p3 = 0;
  Around(rvm::Rule& rule, const U& uses) : r(rule), u(uses) {
    // With the pointer unset all five stay 0: is, named and stress then fail for each of them, and
    // by_next falls through to its last value.
    if (u.seg_end.get(r) == 0) return;
    uint32_t* right[] = {&p1, &p2, &p3};
    if (r.scan(u.seg_end, u.phone, rvm::rightwards, rvm::unfenced))
      for (uint32_t* p : right) {
        // Stopping here leaves the remaining slots at 0. With a single phone to the right, p1 is
        // set and p2 and p3 stay 0.
        if (!r.token_next(u.phone)) break;
        *p = r.token_at_scan(u.phone);
        // The scan has to step past the phone just stored, or the next round would meet the same
        // one again.
        if (!r.over_token()) break;
      }
    uint32_t* left[] = {&p0, &p_1};
    if (r.scan(u.seg_end, u.phone, rvm::leftwards, rvm::unfenced))
      for (uint32_t* p : left) {
        if (!r.token_next(u.phone)) break;
        *p = r.token_at_scan(u.phone);
        if (!r.over_token()) break;
      }
  }
  // The first phone from P2 on that is not an alveolar stop.
  uint32_t after_alveolar_stops() const {
    // Starts a new scan, since the constructor's scans have moved on, and steps over P1 so that
    // the loop begins at P2.
    if (p2 == 0 || !(r.scan(u.seg_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
                     r.over_token()))
      return 0;
    // Looks at 64 phones at most, which bounds the loop; a longer run of alveolar stops gives 0,
    // as if no phone followed it.
    for (int n = 0; n < 64 && r.token_next(u.phone); ++n) {
      // If P2 is not an alveolar stop it is returned itself. If P2 and P3 both are, the phone
      // after P3 is returned.
      if (!(r.is(u.alv) && r.is(u.stop))) return r.token_at_scan(u.phone);
      if (!r.over_token()) return 0;
    }
    return 0;
  }
  // The zero check makes a missing phone fail the test, but it also makes the negated form true. A
  // rule that writes !is(...) therefore needs a positive test on the same phone beside it, as in
  // "a consonant and not voiced".
  bool is(uint32_t t, const rvm::use::Value& v) const { return t != 0 && r.token_is(t, v); }
  bool named(uint32_t t, const rvm::use::Text& lit) const { return t != 0 && r.token_named(t, lit); }
  // A missing phone does not count as unstressed: stress(0, 0) is false.
  bool stress(uint32_t t, int32_t n) const { return t != 0 && r.field(t, u.stress) == n; }
  // The cases of an alveolar or palatal left phone by P1: y, a front
  // phone, X12, a back phone, another.
  int32_t by_next(const rvm::use::Text& x12, int32_t y, int32_t front, int32_t at_x12, int32_t back,
                  int32_t otherwise) const {
    // The order settles overlaps: a y that is also front gets the y value, and a phone matching
    // x12 that is also back gets at_x12, while one that is front never reaches the x12 test.
    if (is(p1, u.name_y)) return y;
    if (is(p1, u.front)) return front;
    if (named(p1, x12)) return at_x12;
    if (is(p1, u.back)) return back;
    return otherwise;
  }
  // There is a boundary of the list's stream at the transition point.
  bool boundary(const rvm::use::Streams& list) const {
    // Scans afresh from the transition point, so earlier scans do not affect the answer; a scan
    // that cannot start counts as no boundary. The phones already stored in p0 to p3 are
    // unaffected.
    return r.scan(u.seg_end, u.phone, rvm::rightwards, rvm::unfenced) && r.scan_to_boundary(list);
  }
};
template <class U>
Around(rvm::Rule&, const U&) -> Around<U>;

}  // namespace

// get_ital_trans_dur(dur): 50 ms, the transition features of the phones
// at the point, then the rule of the phone on its left (the palatals
// before the nasals, the trills before the fricatives, stops and
// sonorants); a phone of no class keeps the 50.
#define ITAL_TRANS_USES(X) ITAL_TRANS_CONTEXT(X)        \
  X(Text, pause, "durations.pause")                     \
  X(Table<OneDur>, start, "trans_default_ms")           \
  X(Rule, features, "ital_trans_features")              \
  X(Rule, vowel, "get_ital_vow_trans_dur")              \
  X(Rule, high_pal, "get_ital_high_pal_trans_dur")      \
  X(Rule, nasal, "get_ital_nas_trans_dur")              \
  X(Rule, trill, "get_ital_trill_trans_dur")            \
  X(Rule, fricative, "get_ital_fric_trans_dur")         \
  X(Rule, stop_, "get_ital_stop_trans_dur")             \
  X(Rule, sonorant, "get_ital_son_trans_dur")           \
  X(Rule, pause_rule, "get_pause_trans_dur")
// The rule members are called stop_ and pause_rule because stop and pause are already taken in the
// same list, by a phone value and a text.
RVM_USES(ItalTransUses, ITAL_TRANS_USES);

bool get_ital_trans_dur(rvm::Rule& r, const ItalTransUses& u, IntVar result) {
  const IntVar dur = r.int_local(u.start[OneDur::always].ms);
  // Runs before Around is built, so the phones are read as they stand after this rule.
  r.call(u.features);
  const Around a{r, u};
  const uint32_t p = a.p0;
  // The first match wins and the rest are skipped, which lets a called rule rely on the class of
  // P0: the stop rule, for one, is entered from here only with a stop on the left. With no phone
  // on the left no branch is taken and the starting value is returned.
  if (a.is(p, u.vow)) r.call(u.vowel, dur);
  else if (a.is(p, u.name_L) || a.is(p, u.name_N)) r.call(u.high_pal, dur);
  else if (a.is(p, u.nas)) r.call(u.nasal, dur);
  else if (a.is(p, u.name_r) || a.is(p, u.name_R)) r.call(u.trill, dur);
  else if (a.is(p, u.fric)) r.call(u.fricative, dur);
  else if (a.is(p, u.stop)) r.call(u.stop_, dur);
  else if (a.is(p, u.son)) r.call(u.sonorant, dur);
  else if (a.named(p, u.pause)) r.call(u.pause_rule, dur);
  return result.set(r, dur.get());
}
RVM_SHARED_LOCALS(get_ital_trans_dur, 2);

// get_ital_trill_trans_dur(dur): after r or R, by the phone after.
#define TRILL_TRANS_USES(X) ITAL_TRANS_CONTEXT(X) X(Text, lit, "durations.trill_trans") \
  X(Table<TrillTrans>, ms, "trill_trans_ms")
RVM_USES(TrillTransUses, TRILL_TRANS_USES);

// Looks at P1 alone. The literal is tested first, so a phone that matches it takes that row
// whatever its class or voicing.
bool get_ital_trill_trans_dur(rvm::Rule& r, const TrillTransUses& u, IntVar dur) {
  const Around a{r, u};
  const auto& V = u.ms;
  using W = TrillTrans;
  const uint32_t n = a.p1;
  if (a.named(n, u.lit)) return dur.set(r, V[W::before_literal].ms);
  // The consonant test keeps a missing phone out of this row, as "not voiced" alone would hold for
  // it.
  if (a.is(n, u.con) && !a.is(n, u.voic)) return dur.set(r, V[W::before_voiceless].ms);
  // Voiceless consonants have already returned, so this takes the voiced ones that are not
  // sonorants. The l is admitted by name, whatever its sonority. Vowels, other sonorants and a
  // missing phone get the starting row.
  if ((a.is(n, u.con) && !a.is(n, u.son)) || a.is(n, u.name_l)) return dur.set(r, V[W::before_obstruent].ms);
  return dur.set(r, V[W::start].ms);
}
RVM_SHARED(get_ital_trill_trans_dur);

// get_ital_vow_trans_dur(dur): after a vowel, by the phones after it and
// its backness.
#define VOW_TRANS_USES(X) ITAL_TRANS_CONTEXT(X) \
  X(Text, X11, "speech.X11") X(Text, X15, "speech.X15") X(Text, X16, "speech.X16") X(Text, X17, "speech.X17") \
  X(Text, X18, "speech.X18") X(Text, X19, "speech.X19") X(Table<VowTrans>, ms, "vow_trans_ms")
RVM_USES(VowTransUses, VOW_TRANS_USES);

// Four tests come first and apply whatever the vowel's backness; only then do the rows split by
// back, front and central P0, each with its own order of tests on P2.
bool get_ital_vow_trans_dur(rvm::Rule& r, const VowTransUses& u, IntVar dur) {
  const Around a{r, u};
  const auto& V = u.ms;
  using W = VowTrans;
  const uint32_t p0 = a.p0, p1 = a.p1, p2 = a.p2;
  auto value = [&]() -> int32_t {
    // Compares P3 with P1, not with the vowel at P0: P1 n, P2 i, P3 n matches. The zero checks are
    // needed because r.field is called directly here, without the guard that Around's tests have.
    if (a.is(p2, u.vow) && a.p3 != 0 && p1 != 0 && r.field(a.p3, u.name) == r.field(p1, u.name))
      return V[W::before_same_vowel].ms;
    // An a at P1 blocks this row, and an r at P2 then goes on to the tests below.
    if (p1 != 0 && !a.is(p1, u.name_a) && (a.is(p2, u.name_r) || a.is(p2, u.name_R))) return V[W::before_r].ms;
    if (a.is(p2, u.name_n) || a.is(p2, u.name_m)) return V[W::before_nasal].ms;
    if (a.named(p2, u.X11)) return V[W::before_X11].ms;
    if (a.is(p0, u.back)) {
      if (a.is(p2, u.vel)) return V[W::back_vel].ms;
      if (a.named(p2, u.X17)) return V[W::back_X17].ms;
      if (a.is(p2, u.name_w)) return V[W::back_w].ms;
      if (a.is(p2, u.lab)) return V[W::back_lab].ms;
      if (a.named(p2, u.X18)) return V[W::back_X18].ms;
      if (a.named(p2, u.X19) || a.named(p2, u.X15)) return V[W::back_X19].ms;
      // Comes before the palatal test, so a y that is also palatal takes this row.
      if (a.is(p2, u.name_y) || a.is(p2, u.name_i)) return V[W::back_high_front].ms;
      // Over a run of alveolar stops, a palatal.
      if (a.is(a.after_alveolar_stops(), u.pal)) return V[W::back_palatal].ms;
      // Reached when the phone after the alveolar stops is not palatal. An alveolar stop at P2
      // followed by a palatal has taken back_palatal above; followed by a vowel, it lands here.
      if (a.is(p2, u.alv)) return V[W::back_alv].ms;
      if (a.is(p2, u.front) || a.is(p2, u.cent)) return V[W::back_front].ms;
      return V[W::back].ms;
    }
    if (a.is(p0, u.front)) {
      if (a.is(p2, u.vel)) return V[W::front_vel].ms;
      if (a.named(p2, u.X17)) return V[W::front_X17].ms;
      if (a.is(p2, u.name_w)) return V[W::front_w].ms;
      if (a.is(p2, u.lab)) return V[W::front_lab].ms;
      if (a.named(p2, u.X19) || a.named(p2, u.X15) || a.named(p2, u.X16)) return V[W::front_X19].ms;
      // Palatals and alveolars share a row here, so the run of alveolar stops is not skipped as it
      // is after a back vowel.
      if (a.is(p2, u.pal) || a.is(p2, u.alv)) return V[W::front_pal].ms;
      if (a.is(p2, u.front)) return V[W::front_front].ms;
      if (a.is(p2, u.back) || a.is(p2, u.cent)) return V[W::front_back].ms;
      return V[W::front].ms;
    }
    if (a.is(p0, u.cent)) {
      if (a.is(p2, u.front) || a.is(p2, u.back)) return V[W::cent_front].ms;
      // Tested before the y below, so a y classed as a glide stops here.
      if (a.is(p2, u.glid)) return V[W::cent_glid].ms;
      if (a.is(p2, u.name_N) || a.is(p2, u.name_L) || a.is(p2, u.name_y)) return V[W::cent_pal].ms;
      if (a.is(p2, u.vel)) return V[W::cent_vel].ms;
      if (a.is(p2, u.lab)) return V[W::cent_lab].ms;
      // An r or R at P2 gets this far only when P1 is a; with any other P1 it has already taken
      // before_r.
      if (a.is(p2, u.name_R) || a.is(p2, u.name_r)) return V[W::cent_r].ms;
      return V[W::cent].ms;
    }
    return V[W::start].ms;
  };
  return dur.set(r, value());
}
RVM_SHARED(get_ital_vow_trans_dur);

// get_ital_high_pal_trans_dur(dur): after L or N.
#define HIGH_PAL_TRANS_USES(X) ITAL_TRANS_CONTEXT(X) X(Streams, list_D, "speech.list_D") \
  X(Text, X11, "speech.X11") X(Text, X15, "speech.X15") X(Text, X16, "speech.X16") X(Text, X19, "speech.X19") \
  X(Text, X20, "speech.X20") X(Text, X21, "speech.X21") X(Table<HighPalTrans>, ms, "high_pal_trans_ms")
RVM_USES(HighPalTransUses, HIGH_PAL_TRANS_USES);

// P0 is not consulted, so L and N share all the rows. The first three tests apply with or without
// a boundary.
bool get_ital_high_pal_trans_dur(rvm::Rule& r, const HighPalTransUses& u, IntVar dur) {
  const Around a{r, u};
  const auto& V = u.ms;
  using W = HighPalTrans;
  const uint32_t p1 = a.p1, p2 = a.p2;
  auto value = [&]() -> int32_t {
    if (a.named(p1, u.X16) || a.named(p1, u.X20)) return V[W::before_X16].ms;
    if (a.named(p1, u.X15) || a.named(p1, u.X19)) return V[W::before_X15].ms;
    if (a.is(p2, u.front)) return V[W::then_front].ms;
    // When P1 matches X11 or X21 and no boundary of list_D lies at the point, P2 is ignored and
    // the starting row is used. With a boundary there, the same P1 lets the tests on P2 run.
    if (a.boundary(u.list_D) || !(a.named(p1, u.X11) || a.named(p1, u.X21))) {
      if (a.named(p2, u.X11)) return V[W::then_X11].ms;
      if (a.named(p2, u.X21)) return V[W::then_X21].ms;
      if (a.is(p2, u.vow) && a.stress(p2, 1)) return V[W::then_stressed_vowel].ms;
      // A sonorant consonant whose stress is 0 stops here and does not reach then_consonant. A
      // vowel with stress 1 has already returned.
      if (a.is(p2, u.son) && a.stress(p2, 0)) return V[W::then_unstressed_sonorant].ms;
      if (a.is(p2, u.con)) return V[W::then_consonant].ms;
    }
    return V[W::start].ms;
  };
  return dur.set(r, value());
}
RVM_SHARED(get_ital_high_pal_trans_dur);

// get_ital_nas_trans_dur(dur): after a nasal.
#define NAS_TRANS_USES(X) ITAL_TRANS_CONTEXT(X) X(Text, X22, "speech.X22") X(Text, X23, "speech.X23") \
  X(Table<NasTrans>, ms, "nas_trans_ms")
RVM_USES(NasTransUses, NAS_TRANS_USES);

bool get_ital_nas_trans_dur(rvm::Rule& r, const NasTransUses& u, IntVar dur) {
  const Around a{r, u};
  const auto& V = u.ms;
  using W = NasTrans;
  const uint32_t p0 = a.p0, p1 = a.p1;
  auto value = [&]() -> int32_t {
    if (a.is(p1, u.con) && !a.is(p1, u.voic)) return V[W::before_voiceless].ms;
    // Voiceless consonants have returned above, so a velar consonant at P1 is a voiced one here.
    if (a.is(a.p2, u.alv) && a.is(p1, u.vel)) return V[W::velar_then_alveolar].ms;
    // The dispatcher sends L and N to their own rule by name, so when called from there this row
    // serves other palatal nasals.
    if (a.is(p0, u.pal)) return V[W::palatal].ms;
    if (a.is(p1, u.stop) || a.is(p1, u.nas) || a.is(p1, u.fric)) return V[W::before_obstruent].ms;
    if (a.named(p0, u.X22)) {
      if (a.is(p1, u.back)) return V[W::X22_back].ms;
      if (a.is(p1, u.front)) return V[W::X22_front].ms;
      // Comes after back and front, so it applies only if a carries neither of those values.
      if (a.is(p1, u.name_a)) return V[W::X22_a].ms;
      return V[W::X22].ms;
    }
    if (a.named(p0, u.X23)) {
      if (a.is(p1, u.back)) return V[W::X23_back].ms;
      if (a.is(p1, u.front)) return V[W::X23_front].ms;
      if (a.is(p1, u.name_L)) return V[W::X23_L].ms;
      return V[W::X23].ms;
    }
    return V[W::start].ms;
  };
  return dur.set(r, value());
}
RVM_SHARED(get_ital_nas_trans_dur);

// get_ital_fric_trans_dur(dur): after a fricative, by its place.
#define FRIC_TRANS_USES(X) ITAL_TRANS_CONTEXT(X) X(Text, X12, "speech.X12") X(Text, X17, "speech.X17") \
  X(Text, X21, "speech.X21") X(Text, X24, "speech.X24") X(Table<FricTrans>, ms, "fric_trans_ms")
RVM_USES(FricTransUses, FRIC_TRANS_USES);

bool get_ital_fric_trans_dur(rvm::Rule& r, const FricTransUses& u, IntVar dur) {
  const Around a{r, u};
  const auto& V = u.ms;
  using W = FricTrans;
  const uint32_t p0 = a.p0, p1 = a.p1, p2 = a.p2;
  auto value = [&]() -> int32_t {
    // What follows at P2 outranks the place of the fricative: with a stop, nasal or fricative
    // there, P0 and P1 are not examined.
    if (a.is(p2, u.stop) || a.is(p2, u.nas) || a.is(p2, u.fric)) return V[W::then_obstruent].ms;
    if (a.named(p2, u.X21) || a.named(p2, u.X24)) return V[W::then_X21].ms;
    if (a.is(p0, u.lab)) {
      // The X17 rows lie inside the labial branch, so P0 must be labial as well. X17 before y
      // takes X17_y, before i X17_i, and before anything else it shares the general labial rows.
      if (a.named(p0, u.X17) && a.is(p1, u.name_y)) return V[W::X17_y].ms;
      if (a.named(p0, u.X17) && a.is(p1, u.name_i)) return V[W::X17_i].ms;
      if (a.is(p1, u.name_y)) return V[W::lab_y].ms;
      if (a.is(p1, u.front)) return V[W::lab_front].ms;
      if (a.is(p1, u.back)) return V[W::lab_back].ms;
      if (a.is(p1, u.name_w)) return V[W::lab_w].ms;
      return V[W::lab].ms;
    }
    if (a.is(p0, u.alv))
      return a.by_next(u.X12, V[W::alv_y].ms, V[W::alv_front].ms, V[W::alv_X12].ms, V[W::alv_back].ms, V[W::alv].ms);
    if (a.is(p0, u.pal))
      return a.by_next(u.X12, V[W::pal_y].ms, V[W::pal_front].ms, V[W::pal_X12].ms, V[W::pal_back].ms, V[W::pal].ms);
    return V[W::start].ms;
  };
  return dur.set(r, value());
}
RVM_SHARED(get_ital_fric_trans_dur);

// get_ital_stop_trans_dur(dur): after a stop, by its place.
#define STOP_TRANS_USES(X) ITAL_TRANS_CONTEXT(X) X(Text, X10, "speech.X10") X(Text, X11, "speech.X11") \
  X(Text, X12, "speech.X12") X(Text, X21, "speech.X21") X(Text, X25, "speech.X25") X(Text, X26, "speech.X26") \
  X(Table<StopTrans>, ms, "stop_trans_ms")
RVM_USES(StopTransUses, STOP_TRANS_USES);

bool get_ital_stop_trans_dur(rvm::Rule& r, const StopTransUses& u, IntVar dur) {
  const Around a{r, u};
  const auto& V = u.ms;
  using W = StopTrans;
  const uint32_t p0 = a.p0, p1 = a.p1, p2 = a.p2;
  auto value = [&]() -> int32_t {
    if (a.is(p2, u.stop) || a.is(p2, u.nas) || a.is(p2, u.fric)) return V[W::then_obstruent].ms;
    if (a.named(p1, u.X10)) return V[W::before_X10].ms;
    // Voicing treats the two texts differently: a voiced stop has a special row before X21 only,
    // while a voiceless one has a row for both X11 and X21. A voiced stop before X11 goes on to
    // the tests below.
    if (a.is(p0, u.voic) && a.named(p1, u.X21)) return V[W::voiced_X21].ms;
    if (!a.is(p0, u.voic) && (a.named(p1, u.X11) || a.named(p1, u.X21))) return V[W::voiceless_liquid].ms;
    // Must stay ahead of the place tests, which would otherwise claim the stop by its place.
    if (a.named(p0, u.X25) && a.named(p1, u.X26)) return V[W::X25_X26].ms;
    if (a.is(p0, u.lab)) {
      if (a.is(p1, u.name_y) || a.is(p1, u.name_i)) return V[W::lab_high].ms;
      if (a.is(p1, u.front)) return V[W::lab_front].ms;
      if (a.is(p1, u.back)) return V[W::lab_back].ms;
      if (a.is(p1, u.name_w)) return V[W::lab_w].ms;
      return V[W::lab].ms;
    }
    if (a.is(p0, u.alv))
      return a.by_next(u.X12, V[W::alv_y].ms, V[W::alv_front].ms, V[W::alv_X12].ms, V[W::alv_back].ms, V[W::alv].ms);
    // A velar stop has one row, whatever P1 is.
    if (a.is(p0, u.vel)) return V[W::vel].ms;
    return V[W::start].ms;
  };
  return dur.set(r, value());
}
RVM_SHARED(get_ital_stop_trans_dur);

// get_ital_son_trans_dur(dur): after a sonorant (a lateral or a glide).
#define SON_TRANS_USES(X) ITAL_TRANS_CONTEXT(X) X(Streams, list_D, "speech.list_D") \
  X(Text, X11, "speech.X11") X(Text, X12, "speech.X12") X(Text, X16, "speech.X16") X(Text, X21, "speech.X21") \
  X(Text, X23, "speech.X23") X(Text, X24, "speech.X24") X(Table<SonTrans>, ms, "son_trans_ms")
RVM_USES(SonTransUses, SON_TRANS_USES);

bool get_ital_son_trans_dur(rvm::Rule& r, const SonTransUses& u, IntVar dur) {
  const Around a{r, u};
  const auto& V = u.ms;
  using W = SonTrans;
  const uint32_t p0 = a.p0, p1 = a.p1, p2 = a.p2;
  // Worked out once, before the tests, because two of the branches below use it.
  const bool edge = a.boundary(u.list_D);
  auto value = [&]() -> int32_t {
    if (a.named(p0, u.X12)) {
      // A boundary at the point hides P1 from this test and the next: X23 across a boundary falls
      // through to the test on P2.
      if (!edge && a.named(p1, u.X23)) return V[W::X12_X23].ms;
      if (!edge && a.named(p1, u.X21)) return V[W::X12_X21].ms;
      if (a.is(p2, u.con) && !a.is(p2, u.alv) && !a.is(p2, u.pal)) return V[W::X12_consonant].ms;
      return V[W::X12].ms;
    }
    if (a.named(p0, u.X16)) {
      // Needs P0 unstressed and a consonant before it; this is the one test here that looks at
      // P-1.
      if (a.is(a.p_1, u.con) && a.stress(p0, 0)) return V[W::X16_after_consonant].ms;
      if (a.is(p1, u.name_i)) return V[W::X16_i].ms;
      // The same gate as after L or N: P1 matching X11 or X21 with no boundary skips the tests on
      // P2 and gives the X16 row.
      if (edge || !(a.named(p1, u.X11) || a.named(p1, u.X21))) {
        if (a.named(p2, u.X11)) return V[W::X16_then_X11].ms;
        if (a.named(p2, u.X21)) return V[W::X16_then_X21].ms;
        if (a.is(p2, u.con)) return V[W::X16_then_consonant].ms;
      }
      return V[W::X16].ms;
    }
    if (a.named(p0, u.X11)) {
      if (a.named(p2, u.X11)) return V[W::X11_X11].ms;
      if (a.is(p2, u.nas) || a.is(p2, u.stop) || a.is(p2, u.fric)) return V[W::X11_obstruent].ms;
      if (a.is(p2, u.glid) && a.stress(p2, 1)) return V[W::X11_stressed_glide].ms;
      // The glide rows cover stress 1 and 0; a glide with another stress value goes on to the
      // tests below.
      if (a.is(p2, u.glid) && a.stress(p2, 0)) return V[W::X11_glide].ms;
      if (a.is(p2, u.vow)) return V[W::X11_vowel].ms;
      if (a.named(p2, u.X21) || a.named(p2, u.X24)) return V[W::X11_X21].ms;
      return V[W::X11].ms;
    }
    // Reached when P0 matches none of X12, X16 and X11, even though it is a sonorant.
    return V[W::start].ms;
  };
  return dur.set(r, value());
}
RVM_SHARED(get_ital_son_trans_dur);

}  // namespace itit61::durations
