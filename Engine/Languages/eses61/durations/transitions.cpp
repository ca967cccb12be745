// The transition after a phone: its feature (an aspirated release, or a
// voiced transition the acoustic nucleus may reach over) and its duration,
// which the rule of the phone's class gives. X is the phone the transition
// leaves (it ends at curr_phone_end), Y the phone it leads to (the first
// after curr_phone_end, over empty spans) and Z the phone after Y; a test
// on a phone that is not there does not hold. The durations are the value
// tables of transitions.data.
#include <vector>

#include "Engine/Languages/eses61/durations/durations.h"
#include "Engine/Languages/eses61/durations/transitions.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61::durations {
namespace {

using lang_common::speech::pick;
using rvm::when;

// Each test here scans afresh from curr_phone_end and leaves the scan in r standing on the phone
// it found, and r.is, r.text and r.field_eq then read that phone. One scan position serves X, Y
// and Z, so a read must follow directly on its own X(), Y() or Z(). The helpers below keep the two
// together, which is why the rules can join them with && and || in any order.
template <class U>
struct Sides {
  // Both members are references, so a Sides belongs inside the rule call whose r and u it was
  // built from.
  rvm::Rule& r;
  const U& u;
  // X has to end directly at curr_phone_end: this scan takes no step over empty spans, unlike the
  // ones for Y and Z.
  bool X() const { return r.scan(u.phone_end, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  // Over the empty spans from the scan to the next phone.
  bool to_phone() const {
    // Each pass looks for a phone first and then steps over one mark. With two empty spans in the
    // way, the first two passes step and the third returns true. The count bounds the walk: after
    // the 64th step there is no further look, so a phone is found behind at most 63 marks. A step
    // that fails, as when nothing is left to cross, ends the walk with false.
    for (int i = 0; i < 64; ++i) {
      if (r.token_next(u.phone)) return true;
      if (!r.over_mark()) return false;
    }
    return false;
  }
  // The scan is left on Y, and Z() relies on that to go on from there.
  bool Y() const { return r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && to_phone(); }
  // Continues from the position Y() left: over Y's token, then over any empty spans. Without a Y
  // there is no Z, so every test on Z that holds also proves that Y exists.
  bool Z() const { return Y() && r.over_token() && to_phone(); }
  template <class F>
  bool x(F f) const { return X() && f(); }
  // The && order matters in this and the following helpers: the scan must have reached the phone
  // before r reads a value or name from it. False means either that the phone lacks the value or
  // that there is no phone, so a negated test needs its own check for presence.
  bool x_is(const rvm::use::Value& v) const { return X() && r.is(v); }
  bool y_is(const rvm::use::Value& v) const { return Y() && r.is(v); }
  bool z_is(const rvm::use::Value& v) const { return Z() && r.is(v); }
  bool x_named(const rvm::use::Text& t) const { return X() && r.text(t); }
  bool y_named(const rvm::use::Text& t) const { return Y() && r.text(t); }
  bool z_named(const rvm::use::Text& t) const { return Z() && r.text(t); }
  // A missing phone fails for every n, and so does a phone with some other level. Not having
  // stress 0 is therefore no proof of stress 1.
  bool y_stress(int32_t n) const { return Y() && r.field_eq(u.stress, n); }
  bool z_stress(int32_t n) const { return Z() && r.field_eq(u.stress, n); }
  // The argument must be a fresh X(), Y() or Z(), because the name is read from wherever the scan
  // stands at that moment. A missing phone gives -1, which callers have to tell apart from a real
  // name before they compare two results.
  int32_t name_of(bool there) const { return there ? r.token_name(r.token_at_scan(u.phone), u.phone) : -1; }
};
// Lets a rule write Sides s{r, u} and have U deduced from its own use-list type.
template <class U>
Sides(rvm::Rule&, const U&) -> Sides<U>;

}  // namespace

// The handles the transition rules share.
#define TRANS_CONTEXT(X)                         \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Ptr, phone_end, "curr_phone_end")
// Nasals, stops and fricatives are the three manners that the rules below test together as a
// closure.
#define TRANS_CLOSURES(X)                        \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")
#define TRANS_FRONT_BACK(X)                      \
  X(Value, back, "phone.backness=back")          \
  X(Value, front, "phone.backness=front")
// What the stop and fricative rules read of Y.
#define TRANS_OBSTRUENT_Y(X)                     \
  X(Value, lab, "phone.place_of_artic=lab")      \
  X(Value, intd, "phone.place_of_artic=intd")    \
  X(Text, phone_y, "durations.y")                \
  X(Text, phone_i, "durations.i")                \
  X(Text, phone_e, "durations.e")                \
  X(Text, phone_w, "durations.w")                \
  X(Text, pause, "durations.pause")              \
  X(Text, p4, "durations.p4")                    \
  X(Text, phone_a, "durations.a")

// get_trans_dur(dur): the Spanish rule while the language is Spanish.
#define TRANS_DUR_USES(X)               \
  X(Short, language, "curr_lang")       \
  X(Short, spanish, "lang_spanish")     \
  X(Rule, span, "get_span_trans_dur")
RVM_USES(TransDurUses, TRANS_DUR_USES);

// Works on a local copy: dur's value goes into d, the Spanish rule may overwrite d, and d is
// written back. In any other language d is untouched, so dur gets its own value again and the
// caller's preset duration stands.
bool get_trans_dur(rvm::Rule& r, const TransDurUses& u, rvm::IntVar dur) {
  const rvm::IntVar d = r.int_local(dur.get());
  if (u.language.get(r) == u.spanish.get(r)) r.call(u.span, d);
  return dur.set(r, d.get());
}
// The 1 matches the single int_local in the body. The rules that make no local are registered with
// RVM_SHARED instead.
RVM_SHARED_LOCALS(get_trans_dur, 1);

// span_trans_features(): the first case that holds decides.
#define FEATURES_USES(X)                         \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, asp, "phone.transition=asp")          \
  X(Value, tvoic, "phone.transition=tvoic")      \
  X(Ptr, phone_start, "curr_phone_start")        \
  X(Ptr, phone_end, "curr_phone_end")            \
  X(Text, phone_p, "durations.p")                \
  X(Text, phone_t, "durations.t")                \
  X(Text, phone_k, "durations.k")                \
  X(Text, pause, "durations.pause")
RVM_USES(FeaturesUses, FEATURES_USES);

// Cases 1 and 5 mark a transition value on the phone between curr_phone_start and curr_phone_end.
// Cases 2 to 4 return with nothing marked. The result is true either way, so it does not tell a
// caller whether a mark was made.
bool span_trans_features(rvm::Rule& r, const FeaturesUses& u) {
  const Sides s{r, u};
  // Returns true so that a case can mark and leave the rule in one statement.
  auto set = [&](const rvm::use::Value& v) {
    r.mark(v, u.phone_start, u.phone_end);
    return true;
  };
  // Kept as a plain bool, since cases 1 and 3 both need it and the scans in between move off Y.
  const bool y_pause = s.y_named(u.pause);
  // Has to come before case 3, which leaves every phone before a pause unmarked and would take the
  // aspirated release away from p, t and k.
  if ((s.x_named(u.phone_p) || s.x_named(u.phone_t) || s.x_named(u.phone_k)) && y_pause) return set(u.asp);  // 1
  // X() and Y() are asked separately because x_is and y_is are also false for a missing phone.
  // Without them, an absent neighbour would count as an unvoiced one and end the rule here.
  if (s.X() && !s.x_is(u.voic) && s.Y() && !s.y_is(u.voic)) return true;                                     // 2
  if (s.x_named(u.pause) || y_pause) return true;                                                            // 3
  // Takes the result of X() or Y() as its argument, so the scan already stands on that phone when
  // the three manners are read.
  auto closure = [&](bool there) { return there && (r.is(u.nas) || r.is(u.stop) || r.is(u.fric)); };
  // Both sides must be closures: a nasal before a stop is left unmarked, while a nasal before a
  // vowel goes on to case 5.
  if (closure(s.X()) && closure(s.Y())) return true;                                                         // 4
  // What is left includes an X with no phone after it, because cases 1 to 4 all need either a Y or
  // an X that is a pause.
  return set(u.tvoic);                                                                                       // 5
}
RVM_SHARED(span_trans_features);

// get_span_trans_dur(dur): the features, then the rule of X's class; 30 ms
// when none takes it.
#define SPAN_TRANS_USES(X)                         \
  X(Stream, phone, "phone")                        \
  X(Field, stress, "phone.stress")                 \
  X(Value, vow, "phone.class=vow")                 \
  X(Value, son, "phone.sonority=son")              \
  X(Value, stop, "phone.manner_of_artic=stop")     \
  X(Value, fric, "phone.manner_of_artic=fric")     \
  X(Value, nas, "phone.manner_of_artic=nas")       \
  X(Ptr, phone_end, "curr_phone_end")              \
  X(Text, phone_L, "durations.L")                  \
  X(Text, phone_N, "durations.N")                  \
  X(Text, phone_r, "durations.r")                  \
  X(Text, phone_R, "durations.R")                  \
  X(Text, pause, "durations.pause")                \
  X(Table<TransDefault>, ms, "trans_default_ms")   \
  X(Rule, features, "span_trans_features")         \
  X(Rule, vowel_rule, "get_span_vow_trans_dur")    \
  X(Rule, palatal, "get_spanl_high_pal_trans_dur") \
  X(Rule, nasal, "get_span_nas_trans_dur")         \
  X(Rule, trill, "get_span_trill_trans_dur")       \
  X(Rule, fricative, "get_span_fric_trans_dur")    \
  X(Rule, stopr, "get_span_stop_trans_dur")        \
  X(Rule, sonorant, "get_span_son_trans_dur")      \
  X(Rule, pause_rule, "get_pause_trans_dur")
RVM_USES(SpanTransUses, SPAN_TRANS_USES);

// The incoming value of dur is not read: d starts from the default row, the chosen rule may
// replace it, and the result goes to dur.
bool get_span_trans_dur(rvm::Rule& r, const SpanTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  // Runs before the class is looked at, so the features are settled even for a phone that no
  // duration rule takes.
  r.call(u.features);
  const rvm::IntVar d = r.int_local(u.ms[TransDefault::otherwise].ms);
  // The first test that holds picks the rule, and the order separates overlapping classes. L and N
  // are taken by name before the nasal test, and r and R before the sonorant test, so the more
  // general rules do not see them. A new class has to be placed with the same care, the narrower
  // test above the wider one.
  const rvm::use::Rule* rule = s.x_is(u.vow)                                    ? &u.vowel_rule
                               : s.x_named(u.phone_L) || s.x_named(u.phone_N)   ? &u.palatal
                               : s.x_is(u.nas)                                  ? &u.nasal
                               : s.x_named(u.phone_r) || s.x_named(u.phone_R)   ? &u.trill
                               : s.x_is(u.fric)                                 ? &u.fricative
                               : s.x_is(u.stop)                                 ? &u.stopr
                               : s.x_is(u.son)                                  ? &u.sonorant
                               : s.x_named(u.pause)                             ? &u.pause_rule
                                                                                : nullptr;
  // The rule is null when X is missing or fits no class, and d then still holds the default.
  if (rule != nullptr) r.call(*rule, d);
  return dur.set(r, d.get());
}
RVM_SHARED_LOCALS(get_span_trans_dur, 1);

// get_span_trill_trans_dur(dur): after the tap and the trill.
#define TRILL_USES(X) TRANS_CONTEXT(X)           \
  X(Value, con, "phone.class=con")               \
  X(Text, pause, "durations.pause")              \
  X(Table<TrillTrans>, ms, "trill_trans_ms")
RVM_USES(TrillUses, TRILL_USES);

// Only Y matters here. The end of the phones is not the same as a pause: with no Y at all both
// tests fail and the otherwise row gives the value.
bool get_span_trill_trans_dur(rvm::Rule& r, const TrillUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  return dur.set(r, pick(r, {
      {when([&] { return s.y_is(u.con); }), u.ms[TrillTrans::before_consonant_or_pause].ms},
      {when([&] { return s.y_named(u.pause); }), u.ms[TrillTrans::before_consonant_or_pause].ms},
      {rvm::otherwise, u.ms[TrillTrans::otherwise].ms},
  }));
}
RVM_SHARED(get_span_trill_trans_dur);

// get_spanl_high_pal_trans_dur(dur): after the palatal lateral and nasal.
#define PALATAL_USES(X) TRANS_CONTEXT(X) TRANS_FRONT_BACK(X) \
  X(Value, con, "phone.class=con")                           \
  X(Value, son, "phone.sonority=son")                        \
  X(Text, phone_a, "durations.a")                            \
  X(Text, pause, "durations.pause")                          \
  X(Text, phone_u, "durations.u")                            \
  X(Streams, syllable_edge, "durations.syllable")            \
  X(Table<PalatalTrans>, ms, "palatal_trans_ms")
RVM_USES(PalatalUses, PALATAL_USES);

// Y decides alone when it is back or a. Otherwise the phone after it mostly decides, apart from
// row 3, which looks at Y again. With no Y, the tests on Y and Z all fail and the last row
// applies.
bool get_spanl_high_pal_trans_dur(rvm::Rule& r, const PalatalUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.ms;
  using W = PalatalTrans;
  // The rows overlap, so their order is part of the rule. Take a Y that fits neither row 1 nor row
  // 3, then a sonorant Z that is not front, a pause or u: stress 0 stops at row 6, any other
  // stress at row 7. A Z that is both sonorant and a consonant never gets to row 8.
  return dur.set(r, pick(r, {
      {when([&] { return s.y_is(u.back) || s.y_named(u.phone_a); }), V[W::back_or_a].ms},                         // 1
      {when([&] { return s.z_is(u.front); }), V[W::then_front].ms},                                               // 2
      {when([&] {                                                                                                 // 3
         // No syllable edge is synchronised with the end of X, so X and Y lie within one syllable.
         // At an edge this row is skipped and the tests on Z go on.
         return !r.synced(u.phone_end, u.syllable_edge) && (s.y_named(u.pause) || s.y_named(u.phone_u));
       }),
       V[W::inside_before_pause_or_u].ms},
      {when([&] { return s.z_named(u.pause); }), V[W::then_pause].ms},                                            // 4
      {when([&] { return s.z_named(u.phone_u); }), V[W::then_u].ms},                                              // 5
      {when([&] { return s.z_is(u.son) && s.z_stress(0); }), V[W::then_unstressed_sonorant].ms},                  // 6
      {when([&] { return s.z_is(u.son); }), V[W::then_sonorant].ms},                                              // 7
      {when([&] { return s.z_is(u.con); }), V[W::then_consonant].ms},                                             // 8
      {rvm::otherwise, V[W::otherwise].ms},                                                                       // 9
  }));
}
RVM_SHARED(get_spanl_high_pal_trans_dur);

// get_span_nas_trans_dur(dur): after a nasal other than L and N.
#define NAS_TRANS_USES(X) TRANS_CONTEXT(X) TRANS_CLOSURES(X) TRANS_FRONT_BACK(X) \
  X(Value, pal, "phone.place_of_artic=pal")      \
  X(Text, phone_a, "durations.a")                \
  X(Text, p2, "durations.p2")                    \
  X(Text, p3, "durations.p3")                    \
  X(Table<NasTrans>, ms, "nas_trans_ms")
RVM_USES(NasTransUses, NAS_TRANS_USES);

// The manner of Y is tested first, so a nasal before a stop, nasal or fricative gets the same
// value whichever nasal it is. X's own place and name count only before other phones.
bool get_span_nas_trans_dur(rvm::Rule& r, const NasTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.ms;
  using W = NasTrans;
  // In rows 4 and 5 the 0 is no duration: once the outer test holds, the inner list gives the
  // value. Each inner list ends in its own otherwise, so a matched X does not fall through to
  // later rows. For example, p2 before a front phone takes p2_front_or_a, and p2 before a phone
  // that is neither front, back nor a takes the otherwise value.
  return dur.set(r, pick(r, {
      {when([&] { return s.y_is(u.stop) || s.y_is(u.nas); }), V[W::before_stop_or_nasal].ms},                     // 1
      {when([&] { return s.y_is(u.fric); }), V[W::before_fricative].ms},                                          // 2
      {when([&] { return s.x_is(u.pal); }), V[W::palatal].ms},                                                    // 3
      {when([&] { return s.x_named(u.p2); }), 0,                                                                  // 4
       {{when([&] { return s.y_is(u.back); }), V[W::p2_back].ms},
        {when([&] { return s.y_is(u.front) || s.y_named(u.phone_a); }), V[W::p2_front_or_a].ms},
        {rvm::otherwise, V[W::otherwise].ms}}},
      {when([&] { return s.x_named(u.p3); }), 0,                                                                  // 5
       {{when([&] { return s.y_is(u.back) || s.y_named(u.phone_a); }), V[W::p3_back_or_a].ms},
        {rvm::otherwise, V[W::otherwise].ms}}},
      {rvm::otherwise, V[W::otherwise].ms},                                                                       // 6
  }));
}
RVM_SHARED(get_span_nas_trans_dur);

// get_span_stop_trans_dur(dur): after a stop.
#define STOP_TRANS_USES(X) TRANS_CONTEXT(X) TRANS_CLOSURES(X) TRANS_FRONT_BACK(X) TRANS_OBSTRUENT_Y(X) \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, dent, "phone.place_of_artic=dent")    \
  X(Text, p5, "durations.p5")                    \
  X(Table<StopTrans>, ms, "stop_trans_ms")
RVM_USES(StopTransUses, STOP_TRANS_USES);

// Row 1 looks past Y to Z and outranks the pause row. A pause is itself a phone here, so a stop
// followed by a pause and then another stop takes before_closure, not before_pause.
bool get_span_stop_trans_dur(rvm::Rule& r, const StopTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.ms;
  using W = StopTrans;
  // Tested ahead of the front row in the labial list, so that y and i keep their own value even
  // where they also count as front.
  auto yi = [&] { return s.y_named(u.phone_y) || s.y_named(u.phone_i); };
  // In row 3, p4 counts after any stop but p5 only after one that is not voiced; X() guards the
  // negation against a missing phone. The place lists then differ: labials have a front row, while
  // dentals name e and a singly, so a front Y other than y, i or e gets the otherwise value after
  // a dental.
  return dur.set(r, pick(r, {
      {when([&] { return s.z_is(u.stop) || s.z_is(u.nas) || s.z_is(u.fric); }), V[W::before_closure].ms},        // 1
      {when([&] { return s.y_named(u.pause); }), V[W::before_pause].ms},                                         // 2
      {when([&] { return s.y_named(u.p4) || (s.X() && !s.x_is(u.voic) && s.y_named(u.p5)); }), V[W::before_p4].ms},  // 3
      {when([&] { return s.x_is(u.lab); }), 0,                                                                    // 4
       {{when(yi), V[W::labial_before_y_or_i].ms},
        {when([&] { return s.y_is(u.front); }), V[W::labial_before_front].ms},
        {when([&] { return s.y_is(u.back); }), V[W::labial_before_back].ms},
        {when([&] { return s.y_named(u.phone_w); }), V[W::labial_before_w].ms},
        {rvm::otherwise, V[W::otherwise].ms}}},
      {when([&] { return s.x_is(u.dent) || s.x_is(u.intd); }), 0,
       {{when(yi), V[W::dental_before_y_or_i].ms},
        {when([&] { return s.y_named(u.phone_e); }), V[W::dental_before_e].ms},
        {when([&] { return s.y_named(u.phone_a); }), V[W::dental_before_a].ms},
        {when([&] { return s.y_is(u.back); }), V[W::dental_before_back].ms},
        {rvm::otherwise, V[W::otherwise].ms}}},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(get_span_stop_trans_dur);

// get_span_fric_trans_dur(dur): after a fricative.
#define FRIC_TRANS_USES(X) TRANS_CONTEXT(X) TRANS_CLOSURES(X) TRANS_FRONT_BACK(X) TRANS_OBSTRUENT_Y(X) \
  X(Value, alv, "phone.place_of_artic=alv")      \
  X(Text, p7, "durations.p7")                    \
  X(Text, p8, "durations.p8")                    \
  X(Text, p9, "durations.p9")                    \
  X(Text, p10, "durations.p10")                  \
  X(Table<FricTrans>, ms, "fric_trans_ms")
RVM_USES(FricTransUses, FRIC_TRANS_USES);

// Built like the stop rule, with two differences to keep in mind: p4 is looked for at Z instead of
// Y, and the pause row holds for p8, p9 and p10 only. Another fricative before a pause goes on to
// the lists by place.
bool get_span_fric_trans_dur(rvm::Rule& r, const FricTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.ms;
  using W = FricTrans;
  auto yi = [&] { return s.y_named(u.phone_y) || s.y_named(u.phone_i); };
  // In the labial list the p8 row must stand above the general row for y and i, which would
  // otherwise take p8 as well. In that row yi() moves the scan to Y and x_named then scans back to
  // X, so the two tests do not disturb each other.
  return dur.set(r, pick(r, {
      {when([&] { return s.z_is(u.stop) || s.z_is(u.nas) || s.z_is(u.fric); }), V[W::before_closure].ms},        // 1
      {when([&] { return s.z_named(u.p4) || s.z_named(u.p7); }), V[W::then_p4_or_p7].ms},                         // 2
      {when([&] { return (s.x_named(u.p8) || s.x_named(u.p9) || s.x_named(u.p10)) && s.y_named(u.pause); }),      // 3
       V[W::before_pause].ms},
      {when([&] { return s.x_is(u.lab); }), 0,                                                                    // 4
       {{when([&] { return yi() && s.x_named(u.p8); }), V[W::p8_before_y_or_i].ms},
        {when(yi), V[W::labial_before_y_or_i].ms},
        {when([&] { return s.y_is(u.front); }), V[W::labial_before_front].ms},
        {when([&] { return s.y_is(u.back); }), V[W::labial_before_back].ms},
        {when([&] { return s.y_named(u.phone_w); }), V[W::labial_before_w].ms},
        {rvm::otherwise, V[W::otherwise].ms}}},
      {when([&] { return s.x_is(u.alv) || s.x_is(u.intd); }), 0,
       {{when(yi), V[W::alveolar_before_y_or_i].ms},
        {when([&] { return s.y_named(u.phone_e); }), V[W::alveolar_before_e].ms},
        {when([&] { return s.y_named(u.phone_a); }), V[W::alveolar_before_a].ms},
        {when([&] { return s.y_is(u.back); }), V[W::alveolar_before_back].ms},
        {rvm::otherwise, V[W::otherwise].ms}}},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(get_span_fric_trans_dur);

// get_span_son_trans_dur(dur): after a sonorant that is no vowel, nasal,
// palatal lateral, tap or trill.
#define SON_TRANS_USES(X) TRANS_CONTEXT(X) TRANS_CLOSURES(X) \
  X(Value, vow, "phone.class=vow")                           \
  X(Value, con, "phone.class=con")                           \
  X(Value, son, "phone.sonority=son")                        \
  X(Value, glid, "phone.manner_of_artic=glid")               \
  X(Value, lab, "phone.place_of_artic=lab")                  \
  X(Value, alv, "phone.place_of_artic=alv")                  \
  X(Value, pal, "phone.place_of_artic=pal")                  \
  X(Value, front, "phone.backness=front")                    \
  X(Streams, syllable, "durations.syllable")                 \
  X(Text, p3, "durations.p3")                                \
  X(Text, p4, "durations.p4")                                \
  X(Text, p5, "durations.p5")                                \
  X(Text, phone_a, "durations.a")                            \
  X(Text, p7, "durations.p7")                                \
  X(Text, p11, "durations.p11")                              \
  X(Text, p12, "durations.p12")                              \
  X(Table<SonTrans>, ms, "son_trans_ms")
RVM_USES(SonTransUses, SON_TRANS_USES);

// X's name picks one of three lists, and any other sonorant takes the otherwise value at once. The
// lists mix tests on Y with tests on Z, so a row's place decides which of the two phones has
// priority.
bool get_span_son_trans_dur(rvm::Rule& r, const SonTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.ms;
  using W = SonTrans;
  // True when no syllable edge falls at the end of X. It says nothing about whether a Y exists;
  // the rows that use it test Y as well.
  auto inside = [&] { return !r.synced(u.phone_end, u.syllable); };
  // In the list for a, a consonant Z that is alveolar or palatal takes a_front if front, else a.
  // Any other consonant takes a_then_consonant even when front, and a front Z that is no consonant
  // takes a_front. This list falls back on the row a, not on otherwise. In the p11 and p5 lists,
  // the stress rows cover levels 0 and 1 only: a sonorant or glide with another level, say 2, goes
  // on to the rows below.
  return dur.set(r, pick(r, {
      {when([&] { return s.x_named(u.phone_a); }), 0,                                                             // 1
       {{when([&] { return inside() && s.y_named(u.p3); }), V[W::a_inside_before_p3].ms},
        {when([&] { return inside() && s.y_named(u.p4); }), V[W::a_inside_before_p4].ms},
        {when([&] { return s.z_is(u.con) && (s.z_is(u.alv) || s.z_is(u.pal)) && s.z_is(u.front); }), V[W::a_front].ms},
        {when([&] { return s.z_is(u.con) && (s.z_is(u.alv) || s.z_is(u.pal)); }), V[W::a].ms},
        {when([&] { return s.z_is(u.con); }), V[W::a_then_consonant].ms},
        {when([&] { return s.z_is(u.front); }), V[W::a_front].ms},
        {rvm::otherwise, V[W::a].ms}}},
      {when([&] { return s.x_named(u.p11); }), 0,                                                                 // 2
       {{when([&] { return s.y_named(u.p12); }), V[W::p11_before_p12].ms},
        {when([&] { return s.z_is(u.front); }), V[W::p11_then_front].ms},
        {when([&] { return inside() && (s.y_named(u.p5) || s.y_named(u.p4)); }), V[W::p11_inside_before_p5_or_p4].ms},
        {when([&] { return s.z_named(u.p5); }), V[W::p11_then_p5].ms},
        {when([&] { return s.z_named(u.p4); }), V[W::p11_then_p4].ms},
        {when([&] { return s.z_is(u.son) && s.z_stress(0); }), V[W::p11_then_unstressed_sonorant].ms},
        {when([&] { return s.z_is(u.son) && s.z_stress(1); }), V[W::p11_then_stressed_sonorant].ms},
        {when([&] { return s.z_is(u.lab); }), V[W::p11_then_labial].ms},
        {when([&] { return s.z_is(u.con); }), V[W::p11_then_consonant].ms},
        {rvm::otherwise, V[W::otherwise].ms}}},
      {when([&] { return s.x_named(u.p5); }), 0,                                                                  // 3
       {{when([&] { return s.z_is(u.nas) || s.z_is(u.stop) || s.z_is(u.fric); }), V[W::p5_then_closure].ms},
        {when([&] { return s.z_named(u.p5); }), V[W::p5_then_p5].ms},
        {when([&] { return s.z_is(u.glid) && s.z_stress(1); }), V[W::p5_then_stressed_glide].ms},
        {when([&] { return s.z_is(u.glid) && s.z_stress(0); }), V[W::p5_then_unstressed_glide].ms},
        {when([&] { return s.z_is(u.vow); }), V[W::p5_then_vowel].ms},
        {when([&] { return s.z_named(u.p4) || s.z_named(u.p7); }), V[W::p5_then_p4_or_p7].ms},
        {rvm::otherwise, V[W::otherwise].ms}}},
      {rvm::otherwise, V[W::otherwise].ms},                                                                       // 4
  }));
}
RVM_SHARED(get_span_son_trans_dur);

// get_span_vow_trans_dur(dur): after a vowel, by Y and the phone after it;
// the lists of a back and a front vowel serve both kinds of Y.
#define VOW_TRANS_USES(X) TRANS_CONTEXT(X)       \
  X(Value, glid, "phone.manner_of_artic=glid")   \
  X(Value, lab, "phone.place_of_artic=lab")      \
  X(Value, dent, "phone.place_of_artic=dent")    \
  X(Value, intd, "phone.place_of_artic=intd")    \
  X(Value, alv, "phone.place_of_artic=alv")      \
  X(Value, pal, "phone.place_of_artic=pal")      \
  X(Value, vel, "phone.place_of_artic=vel")      \
  X(Value, x_back, "phone.backness=back")        \
  X(Value, front, "phone.backness=front")        \
  X(Value, cent, "phone.backness=cent")          \
  X(Value, ghost_c, "phone.diaph_ghost=+C")      \
  X(Text, phone_a, "durations.a")                \
  X(Text, phone_n, "durations.n")                \
  X(Text, phone_m, "durations.m")                \
  X(Text, phone_w, "durations.w")                \
  X(Text, phone_y, "durations.y")                \
  X(Text, phone_r, "durations.r")                \
  X(Text, phone_R, "durations.R")                \
  X(Text, phone_L, "durations.L")                \
  X(Text, phone_N, "durations.N")                \
  X(Text, pause, "durations.pause")              \
  X(Text, phone_ng, "durations.ng")              \
  X(Text, phone_l, "durations.l")                \
  X(Text, phone_s, "durations.s")                \
  X(Text, phone_T, "durations.T")                \
  X(Text, phone_f, "durations.f")                \
  X(Table<VowTrans>, ms, "vow_trans_ms")
RVM_USES(VowTransUses, VOW_TRANS_USES);

// Z decides most rows and X's backness chooses which list is read. Y counts in three ways: whether
// it is there, whether it is a, and whether it has the same name as Z.
bool get_span_vow_trans_dur(rvm::Rule& r, const VowTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = u.ms;
  using W = VowTrans;
  // The tests on Z, the phone after Y.
  auto z = [&](const rvm::use::Value& v) { return when([&s, &v] { return s.z_is(v); }); };
  // The names are copied into a vector because an initializer_list does not own its elements, and
  // the condition returned here has to stand by itself. It holds if Z bears any one of the names.
  auto zn = [&](std::initializer_list<const rvm::use::Text*> names) {
    return when([&s, ts = std::vector<const rvm::use::Text*>(names)] {
      // z_named scans again for each name, so the loop does not depend on where the previous test
      // left the scan.
      for (const rvm::use::Text* t : ts)
        if (s.z_named(*t)) return true;
      // Reached as well when there is no Z.
      return false;
    });
  };
  auto back_list = [&] {
    // Single names stand above the places that may include them: w before the labials, y before
    // the palatals, and r, s and T before the coronals. Moving a place row up would hide the named
    // values below it.
    return pick(r, {
        {z(u.vel), V[W::back_velar].ms},
        {zn({&u.phone_l}), V[W::back_l].ms},
        {zn({&u.phone_w}), V[W::back_w].ms},
        {z(u.lab), V[W::back_labial].ms},
        {zn({&u.phone_r}), V[W::back_r].ms},
        {zn({&u.phone_s}), V[W::back_s].ms},
        {zn({&u.phone_T}), V[W::back_T].ms},
        {zn({&u.phone_y}), V[W::back_y].ms},
        {z(u.pal), V[W::back_palatal].ms},
        {z(u.ghost_c), V[W::back_ghost_c].ms},
        {z(u.dent) || z(u.intd) || z(u.alv), V[W::back_coronal].ms},
        {z(u.front), V[W::back_front].ms},
        {rvm::otherwise, V[W::otherwise].ms},
    });
  };
  auto front_list = [&] {
    // Has no rows for palatals, coronals or r, so such a Z gets the otherwise value unless an
    // earlier row, such as the one for back phones, holds.
    return pick(r, {
        {z(u.vel), V[W::front_velar].ms},
        {zn({&u.phone_l}), V[W::front_l].ms},
        {zn({&u.phone_w}), V[W::front_w].ms},
        {z(u.lab), V[W::front_labial].ms},
        {zn({&u.phone_s, &u.phone_T, &u.phone_f}), V[W::front_s_T_f].ms},
        {z(u.x_back), V[W::front_back].ms},
        {rvm::otherwise, V[W::otherwise].ms},
    });
  };
  // After a central vowel; the taps have a row only when Y is a.
  auto central_list = [&](bool taps) {
    // With taps false the row for R and r cannot hold. The caller passes false where its own list
    // has already taken those two phones at Z, and true where it has no row for them.
    return pick(r, {
        {z(u.front), V[W::cent_front].ms},
        {z(u.x_back), V[W::cent_back].ms},
        {z(u.glid), V[W::cent_glide].ms},
        {zn({&u.phone_N, &u.phone_L}), V[W::cent_palatal].ms},
        {when([&] { return taps; }) && zn({&u.phone_R, &u.phone_r}), V[W::cent_tap].ms},
        {rvm::otherwise, V[W::otherwise].ms},
    });
  };
  // Called while the outer list is being built, not when its row is reached. Both by_vowel(true)
  // and by_vowel(false) therefore run on each call of the rule, whatever row wins. That does no
  // harm as long as the lists only scan and return a number; a list that marked or set something
  // would do so every time.
  auto by_vowel = [&](bool taps) {
    if (s.x_is(u.x_back)) return back_list();
    if (s.x_is(u.front)) return front_list();
    if (s.x_is(u.cent)) return central_list(taps);
    // Serves an X that is neither back, front nor central. The returns of a lambda must all deduce
    // one type, so the table value is made an int32_t to match the lists.
    return int32_t{V[W::otherwise].ms};
  };
  // Compares names, so two separate phones of the same kind count as doubled.
  auto doubled = [&] {
    // Y's name is fetched in full before Z() moves the scan on.
    const int32_t y = s.name_of(s.Y()), z_name = s.name_of(s.Z());
    // With neither phone present both names are -1 and would be equal; y >= 0 rules that out.
    return y >= 0 && y == z_name;
  };
  // A pause at Z comes first, so two pauses in a row take then_pause, not doubled. For a back X
  // and r at Z, Y decides: if Y is a, the back list is consulted and can give back_r, while for
  // another Y other_then_tap wins before any list counts. Row 4 holds for every remaining Y, which
  // leaves the last row for an X with nothing after it.
  return dur.set(r, pick(r, {
      {zn({&u.pause}), V[W::then_pause].ms},                                                                       // 1
      {when(doubled), V[W::doubled].ms},                                                                           // 2
      {when([&] { return s.y_named(u.phone_a); }), 0,                                                             // 3
       {{zn({&u.phone_n, &u.phone_m}), V[W::then_nasal].ms},
        {zn({&u.phone_ng}), V[W::then_ng].ms},
        {rvm::otherwise, by_vowel(true)}}},
      {when([&] { return s.Y(); }), 0,                                                                             // 4
       {{zn({&u.phone_r, &u.phone_R}), V[W::other_then_tap].ms},
        {zn({&u.phone_n, &u.phone_m}), V[W::then_nasal].ms},
        {zn({&u.phone_ng}), V[W::then_ng].ms},
        {rvm::otherwise, by_vowel(false)}}},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(get_span_vow_trans_dur);

}  // namespace eses61::durations
