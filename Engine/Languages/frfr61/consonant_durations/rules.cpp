// The consonant rules of the French of France, one per consonant: each
// tries its cases in order and takes the duration of the first that holds
// (a row of its table in consonant_durations.data); the stops then choose
// their burst the same way, a rule that gives none leaving burst_dur at
// the walk's 0. The Canadian program binds the H, the palatal and the
// velar nasal as they stand and has its own rules for the others.
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/frfr61/consonant_durations/consonant_durations.h"

namespace frfr61::consonant_durations {
namespace {

using lang_common::speech::after_next;
using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;
using lang_common::speech::kP1;
using lang_common::speech::pick;
using rvm::otherwise;
using rvm::when;

// What every consonant rule reads: the consonant between seg_ptr and
// seg_end_ptr, its neighbours, the boundaries at its edges and the
// duration and burst it writes.
#define FREN_CONS_CONTEXT(X)                        \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, glide, "phone.class=glide")              \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, voiceless, "phone.voicing=~voic")        \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, glid, "phone.manner_of_artic=glid")      \
  X(Value, high, "phone.height=high")               \
  X(Value, mid, "phone.height=mid")                 \
  X(Value, tense, "phone.tenseness=tense")          \
  X(Value, nasalized, "phone.nasality=nasalized")   \
  X(Streams, phrase, "speech.sync_stream_a")        \
  X(Streams, word, "speech.sync_stream_b")          \
  X(Streams, syllable, "speech.sync_stream_c")      \
  X(Ptr, phone_start, "seg_ptr")                    \
  X(Ptr, phone_end, "seg_end_ptr")                  \
  X(Real, cons_dur, "seg_dur")                      \
  X(Short, burst_dur, "burst_dur")                  \
  X(Short, syll_stress, "syll_stress")
// The shared tests the longer lists open with.
#define FREN_CONS_TESTS(X)                          \
  X(Rule, minor, "minor_phrase_r_edge")             \
  X(Rule, across, "cc_across_accentual_phrase")     \
  X(Rule, cluster, "final_son_in_3_cluster")

// The consonant's surroundings with the French tests: a neighbour spelled
// by two literals in turn, the shared context tests, and the boundary at
// the start of the phone before the consonant.
template <class U>
struct Fr : lang_common::speech::Around<U> {
  using A = lang_common::speech::Around<U>;
  Fr(rvm::Rule& rule, const U& uses) : A{rule, uses} {}
  // The next phone is a, and the one after it b.
  bool next_two(const rvm::use::Text& a, const rvm::use::Text& b) const {
    // Both texts are matched from one scan that starts at the consonant's end: the second picks up
    // where the first stopped, so the order of the two tests is the order of the phones. If the
    // first does not match, the chain ends there and the answer is false.
    return this->r.scan(this->u.phone_end, this->u.phone, rvm::rightwards, rvm::unfenced) && this->r.text(a) &&
           this->r.text(b);
  }
  // This test and the next three read the minor, across and cluster rows, which FREN_CONS_TESTS
  // supplies. The H, vel_n, j and w lists leave those rows out and can still use Fr, because a
  // member of a class template is compiled only once something calls it. Calling one of the four
  // from such a rule needs the rows added to its list first.
  bool minor_edge() const { return this->r.call(this->u.minor); }
  // The rule behind this asks for a word stress level of exactly 1, while the one behind
  // minor_edge() takes 1 and above, so a word at level 2 can pass minor_edge() and cannot pass
  // this.
  bool across() const { return this->r.call(this->u.across); }
  // The cluster test with the position after the consonant (the sonorant
  // is next) or before it (the consonant is the sonorant).
  bool cluster_after() const { return this->r.call(this->u.cluster, this->u.phone_end); }
  // The cluster rule looks left of the position for a consonant and right of it for r, l or m,
  // then wants the word to end and another consonant to follow. In s m, word end, t, the m passes
  // its own start: s lies to the left, m to the right, and the t closes the cluster. Passing the
  // end here would make the rule look for a second sonorant after the m.
  bool cluster_before() const { return this->r.call(this->u.cluster, this->u.phone_start); }
  // A boundary of the list where the previous phone begins.
  bool before_prev(const rvm::use::Streams& list) const {
    // The links share the rule's matching place, so they cannot be reordered: the boundary is
    // looked for from where the step over the previous phone ended. For the r of t r,
    // before_prev(u.word) asks whether the word starts at the t, whereas before(u.word) asks
    // whether it starts at the r.
    return A::P() && this->r.over_token() && this->r.scan_to_boundary(list);
  }
  // Stress is compared with 1 here and with 0 in unstressed(). They are two separate questions, so
  // a case list should not treat one as the negation of the other.
  bool stressed() const { return A::stress(kC, 1); }
  bool unstressed() const { return A::stress(kC, 0); }
  // Free at its end: stressed, and no syllable ends with it.
  bool free_end() const { return stressed() && !A::after(this->u.syllable); }
};
// Lets a rule write Fr a{r, u} and have the wrapper typed on its own use list, so that a row
// missing from the list shows up when the rule is compiled.
template <class U>
Fr(rvm::Rule&, const U&) -> Fr<U>;

// The Canadian forms of the fricative rules: the same cases with the
// Canadian ones among them (values of the Canadian form's own table),
// then, in the Canadian dialect, the Canadian adjustment of the
// fricative. A case that stores nothing leaves the duration the rule of
// the consonant before left (the stop of a split affricate).
constexpr int32_t kNoCase = -2;
// kKeep means a case was chosen and nothing is to be stored; kNoCase means no case has held yet
// and the next list must be tried. Both are negative to stay apart from the durations, so a table
// row holding -1 or -2 would be taken for one of these marks.
constexpr int32_t kKeep = -1;
// Answered at compile time from the use list alone: a list with an adjust row is the Canadian
// form. It says nothing of the dialect in force, which canada_on() looks up while the rule runs.
template <class U>
constexpr bool is_canada = requires(const U& u) { u.adjust; };
// True when both conditions hold: the rule is compiled in its Canadian form, and dialect_id
// currently equals dialect_canada. The Canadian form under another dialect therefore skips these
// cases and runs through the shared ones.
template <class U>
bool canada_on(rvm::Rule& r, const U& u) {
  // The dialect and canada rows exist in the Canadian lists alone, so the comparison has to stay
  // under if constexpr; as an ordinary if it would not compile for the French lists, for which the
  // function comes down to the plain false below.
  if constexpr (is_canada<U>) return u.dialect.get(r) == u.canada.get(r);
  return false;
}
// The duration of the case (unless it stores nothing), then the
// adjustment of the Canadian form.
template <class U, class A>
bool set_and_adjust(rvm::Rule& r, const U& u, const A& a, int32_t ms) {
  // With kKeep the || stops before set is called, so seg_dur is left untouched and the case still
  // counts as a success. Callers must have replaced kNoCase by now, since it would be passed on to
  // set like a duration.
  const bool ok = ms == kKeep || a.set(ms);
  if constexpr (is_canada<U>) {
    // Runs after the duration is stored, so that the adjustment finds this consonant's value, or
    // the one kept from the stop when the case was kKeep. It applies whichever case was chosen,
    // the shared ones included.
    if (canada_on(r, u)) r.call(u.adjust);
  }
  // The answer is that of storing the duration; what the adjustment rule returned is not looked
  // at.
  return ok;
}
// Adding this to a use list is what turns a rule into its Canadian form, since is_canada looks for
// the adjust row. The second argument names the adjustment: the voiced one for v, z and Z, the
// unvoiced one for S, s and f.
#define CANADA_FRIC_USES(X, adjust_rule) \
  X(Short, dialect, "dialect_id") X(Short, canada, "dialect_canada") X(Rule, adjust, adjust_rule)

}  // namespace

// fren_ph_g_dur(): the voiced velar stop and its burst.
#define G_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, name_H, "phone.name=H")                           \
  X(Text, ctx1, "speech.ctx_phone_1")                        \
  X(Text, ctx4, "speech.ctx_phone_4")                        \
  X(Text, r_, "cons.r") X(Text, g, "cons.g") X(Text, k, "cons.k") X(Text, l, "cons.l") \
  X(Table<GDur>, ms, "g_dur_ms")
RVM_USES(GUses, G_USES);

// Duration and burst are chosen by two independent chains over the same neighbours. For g r at the
// end of a word with a consonant to follow, the first gives final_cluster and the second
// burst_before_r.
bool fren_ph_g_dur(rvm::Rule& r, const GUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = GDur;
  // The tests are lambdas that pick runs in order, but the values beside them are read while the
  // list is being built, before a single test has run. The answer of set is dropped, and the rule
  // returns what its burst branch returns. There is no row here for a following pause: ctx1, the
  // text other rules time as before_pause, just keeps a g after a nasalized phone out of
  // after_nasalized, so that it goes on to the later cases.
  a.set(pick(r, {
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.is(kP, u.nasalized) && !a.named(kN, u.ctx1); }), V[W::after_nasalized].ms},
      {when([&] { return a.is(kN, u.con) || a.is(kN, u.glide); }), V[W::before_consonant].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  if (a.named(kN, u.r_)) return a.burst(V[W::burst_before_r].ms);
  // Returning without calling burst leaves burst_dur at 0, so a g running into another g or a k
  // has a duration and no burst. The d, t and b rules have a branch of the same kind.
  if (a.named(kN, u.g) || a.named(kN, u.k)) return true;
  if (a.named(kN, u.ctx4) || a.named(kN, u.l)) return a.burst(V[W::burst_before_sonorant].ms);
  // H is taken out so that it gets the plain burst below even if it carries the high value; other
  // high phones take burst_before_high.
  if (a.is(kN, u.high) && !a.is(kN, u.name_H)) return a.burst(V[W::burst_before_high].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_g_dur);

// fren_ph_v_dur(): the voiced labiodental fricative.
#define V_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Text, ctx1, "speech.ctx_phone_1") X(Text, ctx2, "speech.ctx_phone_2") \
  X(Text, l, "cons.l") X(Text, r_, "cons.r") X(Table<VDur>, ms, "v_dur_ms")
RVM_USES(VUses, V_USES);
// The French list plus the dialect rows: the two forms share one body and one main table, so a
// change to v_dur_ms rows or to the order of the shared cases reaches both.
#define CANADA_V_USES(X) V_USES(X) CANADA_FRIC_USES(X, "can_ph_voic_fric_dur")
RVM_USES(CanadaVUses, CANADA_V_USES);

// A rule with a French and a Canadian form is a template of this file
// alone (static): its use lists read the file's own helpers.
template <class U>
static bool fren_ph_v_dur(rvm::Rule& r, const U& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = VDur;
  // The order settles overlaps. A v before r at the end of a word, with a consonant next, fits
  // both the cluster test and the liquid test and takes final_cluster because that comes first;
  // before_liquid is left for the other r and l. The choice between the two liquid values looks at
  // the syllable's stress while the list is built, so it is worked out for each v, liquid or not.
  return set_and_adjust(r, u, a, pick(r, {
      {when([&] { return a.named(kN, u.ctx1) || a.next_two(u.ctx2, u.ctx1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.named(kN, u.l) || a.named(kN, u.r_); }),
       a.syll_stress() == 1 ? V[W::before_liquid_stressed].ms : V[W::before_liquid].ms},
      {when([&] { return a.is(kP, u.con) && a.is(kP, u.voic); }), V[W::after_voiced].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED_AS(fren_ph_v_dur, fren_ph_v_dur<VUses>);
namespace canada_form {
// Registered under the same rule name as the French form and kept apart by the namespace, so each
// program can bind its own while callers go on using one name.
RVM_SHARED_AS(fren_ph_v_dur, fren_ph_v_dur<CanadaVUses>);
}  // namespace canada_form

// fren_ph_S_dur(): the voiceless palatal fricative.
#define SH_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, name_t, "phone.name=t") X(Text, ctx1, "speech.ctx_phone_1") X(Text, S, "cons.S") \
  X(Table<SshDur>, ms, "S_dur_ms")
RVM_USES(ShUses, SH_USES);
#define CANADA_SH_USES(X) SH_USES(X) CANADA_FRIC_USES(X, "can_ph_unvoic_fric_dur")
RVM_USES(CanadaShUses, CANADA_SH_USES);

template <class U>
static bool fren_ph_S_dur(rvm::Rule& r, const U& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = SshDur;
  // The previous phone is asked about before the following one. In vowel, S, S inside a word, the
  // first S takes after_vowel and not geminate, and the second does too, as its neighbour is a
  // fricative; geminate is left for an S whose left neighbour is none of these. The after_t case
  // wants the t and the S in one word: a word boundary between them sends the S on to the later
  // cases.
  return set_and_adjust(r, u, a, pick(r, {
      {when([&] { return a.named(kN, u.ctx1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.is(kP, u.vow) || a.is(kP, u.fric); }), V[W::after_vowel].ms},
      {when([&] { return a.is(kP, u.name_t) && !a.before(u.word); }), V[W::after_t].ms},
      {when([&] { return a.named(kN, u.S); }), V[W::geminate].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED_AS(fren_ph_S_dur, fren_ph_S_dur<ShUses>);
namespace canada_form {
RVM_SHARED_AS(fren_ph_S_dur, fren_ph_S_dur<CanadaShUses>);
}  // namespace canada_form

// fren_ph_H_dur(): the front rounded glide; no context test of the
// others.
#define H_USES(X) FREN_CONS_CONTEXT(X) X(Text, ctx3, "speech.ctx_phone_3") X(Table<HDur>, ms, "H_dur_ms")
RVM_USES(HUses, H_USES);

// Stress splits the rule in two, and each half looks at one side: a stressed H at the phone after
// it, any other H at the phone before it. A stressed H after a stop is therefore timed as
// stressed, not as after_stop.
bool fren_ph_H_dur(rvm::Rule& r, const HUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = HDur;
  if (a.stressed()) return a.set(a.named(kN, u.ctx3) ? V[W::stressed_before_i].ms : V[W::stressed].ms);
  return a.set(a.is(kP, u.stop) ? V[W::after_stop].ms : V[W::otherwise].ms);
}
RVM_SHARED(fren_ph_H_dur);

// fren_ph_z_dur(): the voiced alveolar fricative; in the Canadian form the
// fricative half of a split d z affricate is timed by what follows it,
// or keeps the stop's duration.
#define Z_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Ptr, word_end, "word_syll_end") X(Short, word_stress, "word_stress_level") \
  X(Text, ctx1, "speech.ctx_phone_1") X(Text, s, "cons.s") X(Table<ZDur>, ms, "z_dur_ms")
RVM_USES(ZUses, Z_USES);
#define CANADA_Z_USES(X) Z_USES(X) CANADA_FRIC_USES(X, "can_ph_voic_fric_dur") \
  X(Value, affr_d, "phone.diaph_ghost=+D") X(Text, C, "speech.ctx_phone_3") X(Text, D, "cacons.D") \
  X(Text, E, "cacons.E") X(Text, F, "cacons.F") X(Text, j, "cons.j") X(Text, H, "cons.H") \
  X(Table<CanadaZDur>, ca, "canada_z_dur_ms")
RVM_USES(CanadaZUses, CANADA_Z_USES);

template <class U>
static bool fren_ph_z_dur(rvm::Rule& r, const U& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = ZDur;
  // Stays at kNoCase through the French form, where the Canadian block is compiled away, so the
  // shared list below runs for each z.
  int32_t ms = kNoCase;
  if constexpr (is_canada<U>) {
    using C = CanadaZDur;
    // Marks a z carrying the +D value while the Canadian dialect is in force; each case of the
    // list below asks it first.
    const auto half = [&] { return canada_on(r, u) && a.is(kC, u.affr_d); };
    // These cases come before the pause and phrase-edge ones, so a half affricate is not timed by
    // them. The start case holds when the stop before the z opens the phrase or has ctx1 ahead of
    // it. The last case takes any other half affricate and stores nothing, which keeps the stop's
    // duration; without it such a z would fall into the shared list and overwrite that value. A z
    // that is no half affricate comes out as kNoCase.
    ms = pick(r, {
        {when([&] { return half() && (a.before_prev(u.phrase) || a.named(kP1, u.ctx1)); }), u.ca[C::affricate_at_start].ms},
        {when([&] { return half() && a.named_any(kN, {&u.C, &u.D}); }), u.ca[C::affricate_before_lax_i].ms},
        {when([&] { return half() && a.named_any(kN, {&u.E, &u.F}); }), u.ca[C::affricate_before_y].ms},
        {when([&] { return half() && a.named_any(kN, {&u.j, &u.H}); }), u.ca[C::affricate_before_glide].ms},
        {when(half), kKeep},
    }, kNoCase);
  }
  // Looks much like across(), but takes any stress level from 1 up. Level 1 with the consonant in
  // the same phrase has already been caught by across(), so this case mainly serves words of level
  // 2 or more whose end is no minor phrase edge.
  const auto word_final = [&] {
    return coincide(r, u, u.phone_end, u.word_end) &&
           u.word_stress.get(r) >= 1 && a.is(kN, u.con);
  };
  // A kKeep from the Canadian list must not enter here, which is why the guard compares with
  // kNoCase and does not test for a negative value.
  if (ms == kNoCase)
    ms = pick(r, {
        {when([&] { return a.named(kN, u.ctx1); }), V[W::before_pause].ms},
        {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
        {when([&] { return a.across(); }), V[W::across_phrase].ms},
        {when(word_final), V[W::word_final].ms},
        {when([&] { return a.named(kN, u.s); }), V[W::before_s].ms},
        {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
        {otherwise, V[W::otherwise].ms},
    });
  // Also reached with kKeep: the stored duration is then left alone, but the voiced fricative
  // adjustment still runs on it in the Canadian dialect.
  return set_and_adjust(r, u, a, ms);
}
RVM_SHARED_AS(fren_ph_z_dur, fren_ph_z_dur<ZUses>);
namespace canada_form {
RVM_SHARED_AS(fren_ph_z_dur, fren_ph_z_dur<CanadaZUses>);
}  // namespace canada_form

// fren_ph_m_dur(): the bilabial nasal, itself the sonorant its cluster
// test asks about; in the Canadian form shorter after an r, and longer
// before a word's unstressed final oe.
#define M_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, name_s, "phone.name=s") X(Value, name_z, "phone.name=z") \
  X(Text, ctx1, "speech.ctx_phone_1") X(Text, s, "cons.s") X(Table<MDur>, ms, "m_dur_ms")
RVM_USES(MUses, M_USES);
#define CANADA_M_USES(X) M_USES(X) X(Short, dialect, "dialect_id") X(Short, canada, "dialect_canada") \
  X(Value, name_oe, "phone.name=oe") X(Text, r_, "cons.r") X(Table<CanadaMDur>, ca, "canada_m_dur_ms")
RVM_USES(CanadaMUses, CANADA_M_USES);

template <class U>
static bool fren_ph_m_dur(rvm::Rule& r, const U& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = MDur;
  int32_t ms = kNoCase;
  // The Canadian m has a table of its own and no adjust row, so is_canada would be false for it;
  // the presence of ca is what marks the form here and below.
  if constexpr (requires { u.ca; }) {
    // Takes precedence over the whole shared list: an m after r gets after_r even before a pause
    // or at a minor phrase edge.
    if (u.dialect.get(r) == u.canada.get(r) && a.named(kP, u.r_)) ms = u.ca[CanadaMDur::after_r].ms;
  }
  // The pause case also wants a vowel, s or z before the m; an l m before a pause goes on down the
  // list and, away from a minor phrase edge, ends at after_consonant. The s case stands ahead of
  // after_consonant because s would satisfy that one as well.
  if (ms == kNoCase)
    ms = pick(r, {
        {when([&] { return (a.is(kP, u.vow) || a.is(kP, u.name_s) || a.is(kP, u.name_z)) && a.named(kN, u.ctx1); }),
         V[W::before_pause].ms},
        {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
        {when([&] { return a.cluster_before(); }), V[W::final_cluster].ms},
        {when([&] { return a.named(kP, u.s); }), V[W::after_s].ms},
        {when([&] { return a.is(kP, u.con); }), V[W::after_consonant].ms},
        {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
        {otherwise, V[W::otherwise].ms},
    });
  if constexpr (requires { u.ca; }) {
    // An addition on top of whichever case was chosen, not a case of its own. For r, m and an
    // unstressed oe that ends the word, the result is after_r plus before_final_schwa. The sum is
    // sound because ms holds a real duration by now: the shared list ends in otherwise, so kNoCase
    // cannot survive it.
    if (u.dialect.get(r) == u.canada.get(r) && a.is(kN, u.name_oe) && a.stress(kN, 0) && after_next(a, u.word))
      ms += u.ca[CanadaMDur::before_final_schwa].ms;
  }
  return a.set(ms);
}
RVM_SHARED_AS(fren_ph_m_dur, fren_ph_m_dur<MUses>);
namespace canada_form {
RVM_SHARED_AS(fren_ph_m_dur, fren_ph_m_dur<CanadaMUses>);
}  // namespace canada_form

// fren_ph_r_dur(): the r of the dialect in force: France's here, and the
// Canadian r in the Canadian form.
#define R_USES(X) X(Short, dialect, "dialect_id") X(Short, standard, "dialect_standard") \
  X(Rule, stanfren, "stanfren_ph_r_dur")
RVM_USES(RUses, R_USES);
#define CANADA_R_USES(X) X(Short, dialect, "dialect_id") X(Short, canada, "dialect_canada") \
  X(Rule, canfren, "canfren_ph_r_dur")
RVM_USES(CanadaRUses, CANADA_R_USES);

// Hands the work to the rule of the dialect and stores nothing itself. Each form's list has one of
// the two rows, and the requires tests compile just the matching call. The answer is true whether
// or not a rule was called and whatever it returned, and under any other dialect id no duration is
// written here.
template <class U>
static bool fren_ph_r_dur(rvm::Rule& r, const U& u) {
  if constexpr (requires { u.stanfren; }) {
    if (u.dialect.get(r) == u.standard.get(r)) r.call(u.stanfren);
  }
  if constexpr (requires { u.canfren; }) {
    if (u.dialect.get(r) == u.canada.get(r)) r.call(u.canfren);
  }
  return true;
}
RVM_SHARED_AS(fren_ph_r_dur, fren_ph_r_dur<RUses>);
namespace canada_form {
RVM_SHARED_AS(fren_ph_r_dur, fren_ph_r_dur<CanadaRUses>);
}  // namespace canada_form

// fren_ph_d_dur(): the voiced alveolar stop and its burst.
#define D_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, affricate, "phone.diaph_ghost=+J") X(Text, ctx1, "speech.ctx_phone_1") \
  X(Text, t, "cons.t") X(Text, d, "cons.d") X(Text, n, "cons.n") X(Text, g, "cons.g") \
  X(Text, k, "cons.k") X(Text, b, "cons.b") X(Text, p, "cons.p") X(Text, S, "cons.S") \
  X(Table<DDur>, ms, "d_dur_ms")
RVM_USES(DUses, D_USES);

bool fren_ph_d_dur(rvm::Rule& r, const DUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = DDur;
  // Three cases overlap on what follows and run from narrow to wide: before_stop, then the d's own
  // +J mark, then before_consonant. A d marked +J before a stop is thus timed by the stop, and
  // before_consonant gets the consonants that are not stops.
  a.set(pick(r, {
      {when([&] { return a.named(kN, u.ctx1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.is(kP, u.nasalized); }), V[W::after_nasalized].ms},
      {when([&] { return a.is(kN, u.stop); }), V[W::before_stop].ms},
      {when([&] { return a.is(kC, u.affricate); }), V[W::affricate].ms},
      {when([&] { return a.is(kN, u.con); }), V[W::before_consonant].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // A following t, d or n leaves the d without a burst, though its duration was still chosen
  // above: d before d can take before_stop and keep a burst of 0, while d before g takes
  // before_stop together with burst_before_obstruent.
  if (a.named_any(kN, {&u.t, &u.d, &u.n})) return true;
  if (a.named_any(kN, {&u.g, &u.k, &u.b, &u.p, &u.S})) return a.burst(V[W::burst_before_obstruent].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_d_dur);

// fren_ph_pal_n_dur(): the palatal nasal.
#define PAL_N_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Text, ctx1, "speech.ctx_phone_1") X(Text, ctx2, "speech.ctx_phone_2") X(Table<PalNDur>, ms, "pal_n_dur_ms")
RVM_USES(PalNUses, PAL_N_USES);

bool fren_ph_pal_n_dur(rvm::Rule& r, const PalNUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = PalNDur;
  // The text ctx2 is looked through twice: followed by ctx1 it counts as a pause ahead, and
  // followed by the end of the word it counts as word-final. Testing unstressed before
  // before_voiced_stop means that a nasal with stress 0 does not reach the voiced stop case.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.ctx1) || a.next_two(u.ctx2, u.ctx1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.after(u.word) || (a.named(kN, u.ctx2) && after_next(a, u.word)); }), V[W::word_final].ms},
      {when([&] { return a.is(kP, u.vow) && a.stressed(); }), V[W::stressed_after_vowel].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {when([&] { return a.is(kN, u.stop) && a.is(kN, u.voic); }), V[W::before_voiced_stop].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(fren_ph_pal_n_dur);

// fren_ph_p_dur(): the voiceless bilabial stop and its burst.
#define P_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, name_r, "phone.name=r") X(Value, name_l, "phone.name=l") \
  X(Text, ctx1, "speech.ctx_phone_1") X(Text, ctx3, "speech.ctx_phone_3") X(Text, l, "cons.l") \
  X(Text, r_, "cons.r") X(Text, b, "cons.b") X(Text, p, "cons.p") X(Text, m, "cons.m") X(Text, j, "cons.j") \
  X(Table<PDur>, ms, "p_dur_ms")
RVM_USES(PUses, P_USES);

bool fren_ph_p_dur(rvm::Rule& r, const PUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = PDur;
  // The phrase start comes first, so a p that opens the phrase ignores whatever follows it.
  // before_voiced leaves out r and l, which come back lower down: with a vowel before it, an
  // unstressed p before r takes unstressed_before_r, and a stressed p before r or l takes
  // before_consonant. A preceding l shares the after_nasalized value and has to be caught before
  // after_consonant, which would also accept it.
  a.set(pick(r, {
      {when([&] { return a.before(u.phrase); }), V[W::phrase_start].ms},
      {when([&] { return a.named(kN, u.ctx1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.is(kN, u.voic) && a.is(kN, u.con) && !a.is(kN, u.name_r) && !a.is(kN, u.name_l); }),
       V[W::before_voiced].ms},
      {when([&] { return a.is(kP, u.nasalized) || a.named(kP, u.l); }), V[W::after_nasalized].ms},
      {when([&] { return a.is(kP, u.con); }), V[W::after_consonant].ms},
      {when([&] { return a.unstressed(); }), a.named(kN, u.r_) ? V[W::unstressed_before_r].ms : V[W::unstressed].ms},
      {when([&] { return a.is(kN, u.con); }), V[W::before_consonant].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // Worked out once, since three of the branches below split on it: stressed, and no syllable
  // boundary at the p's end.
  const bool free = a.free_end();
  // Unlike the b rule, which gives no burst before these same three phones, the p has a table
  // value for them.
  if (a.named_any(kN, {&u.b, &u.p, &u.m})) return a.burst(V[W::burst_before_labial].ms);
  if (a.is(kN, u.name_l)) return a.burst(V[W::burst_before_l].ms);
  if (a.is(kN, u.name_r)) return a.burst(V[W::burst_before_r].ms);
  // Holds for a p that opens its syllable. Where another phone stands before it in the syllable,
  // as in s p, the same following phones fall through to the glide and vowel branches below.
  if (a.before(u.syllable) && a.named_any(kN, {&u.ctx3, &u.j}))
    return a.burst(free ? V[W::burst_before_high_free].ms : V[W::burst_before_high].ms);
  if (a.is(kN, u.glid)) return a.burst(V[W::burst_before_glide].ms);
  if (a.is(kN, u.vow) && a.is(kN, u.tense))
    return a.burst(free ? V[W::burst_before_tense_free].ms : V[W::burst_before_tense].ms);
  // Tense vowels have returned already, so this is the free p before the remaining vowels. When
  // the p is not free, those vowels get the plain burst, the same as a p with nothing after it.
  if (free && a.is(kN, u.vow)) return a.burst(V[W::burst_before_vowel_free].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_p_dur);

// fren_ph_Z_dur(): the voiced palatal fricative (its value before the
// pause is each program's own).
#define ZH_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Text, ctx1, "speech.ctx_phone_1") X(Text, s, "cons.s") X(Text, d, "cons.d") X(Table<ZhDur>, ms, "Z_dur_ms")
RVM_USES(ZhUses, ZH_USES);
#define CANADA_ZH_USES(X) ZH_USES(X) CANADA_FRIC_USES(X, "can_ph_voic_fric_dur")
RVM_USES(CanadaZhUses, CANADA_ZH_USES);

template <class U>
static bool fren_ph_Z_dur(rvm::Rule& r, const U& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = ZhDur;
  // The affricate case wants the d in the same syllable as the Z, so a d that closes the syllable
  // before does not count. It comes after before_s: in d Z s the Z is timed by the s.
  return set_and_adjust(r, u, a, pick(r, {
      {when([&] { return a.named(kN, u.ctx1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.named(kN, u.s); }), V[W::before_s].ms},
      {when([&] { return a.named(kP, u.d) && !a.before(u.syllable); }), V[W::affricate].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED_AS(fren_ph_Z_dur, fren_ph_Z_dur<ZhUses>);
namespace canada_form {
RVM_SHARED_AS(fren_ph_Z_dur, fren_ph_Z_dur<CanadaZhUses>);
}  // namespace canada_form

// fren_ph_t_dur(): the voiceless alveolar stop and its burst.
#define T_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Text, Q1, "speech.Q1") X(Text, Q2, "speech.Q2") X(Text, Q3, "speech.Q3") \
  X(Text, t, "cons.t") X(Text, d, "cons.d") X(Text, n, "cons.n") X(Text, m, "cons.m") X(Text, l, "cons.l") \
  X(Text, r_, "cons.r") X(Text, g, "cons.g") X(Text, k, "cons.k") X(Text, b, "cons.b") X(Text, p, "cons.p") \
  X(Text, S, "cons.S") X(Text, j, "cons.j") X(Table<TDur>, ms, "t_dur_ms")
RVM_USES(TUses, T_USES);

bool fren_ph_t_dur(rvm::Rule& r, const TUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = TDur;
  // A t next to another t is kept out of several cases. Inside a word the second t counts as
  // after_voiceless, but at the start of a word that case is barred and after_consonant excludes
  // t, so the second t is timed by what follows it. In the same way a t before a t skips
  // before_stop and before_consonant and goes on to the stress cases.
  a.set(pick(r, {
      {when([&] { return a.before(u.phrase); }), V[W::phrase_start].ms},
      {when([&] { return a.named(kN, u.Q1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.named(kP, u.l) || a.is(kP, u.nas) || a.is(kP, u.nasalized); }), V[W::after_nasal].ms},
      {when([&] { return !a.before(u.word) && a.is(kP, u.con) && a.is(kP, u.voiceless); }), V[W::after_voiceless].ms},
      {when([&] { return a.is(kP, u.con) && !a.named(kP, u.t); }), V[W::after_consonant].ms},
      {when([&] { return a.is(kN, u.stop) && !a.named(kN, u.t); }), V[W::before_stop].ms},
      {when([&] { return a.is(kN, u.con) && !a.named(kN, u.t); }), V[W::before_consonant].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  if (a.named_any(kN, {&u.t, &u.d})) return true;
  // Before n or m the word boundary decides: inside the word they take this value, and across it
  // they go on to burst_across_word.
  if (!a.after(u.word) && a.named_any(kN, {&u.n, &u.m})) return a.burst(V[W::burst_before_nasal].ms);
  // Tested ahead of the word boundary, so l and r give the same burst whether they belong to this
  // word or open the next.
  if (a.named_any(kN, {&u.l, &u.r_})) return a.burst(V[W::burst_before_liquid].ms);
  if (a.after(u.word) && a.is(kN, u.con)) return a.burst(V[W::burst_across_word].ms);
  // Consonants across a word boundary have returned by now, so this covers the listed ones inside
  // the word. Those not listed, such as an f, end at the plain burst on the last line.
  if (a.named_any(kN, {&u.g, &u.k, &u.b, &u.p, &u.S})) return a.burst(V[W::burst_before_obstruent].ms);
  if (a.named_any(kN, {&u.Q2, &u.j, &u.Q3}))
    return a.burst(a.stressed() && !a.after(u.syllable) ? V[W::burst_before_high_stressed].ms
                                                       : V[W::burst_before_high].ms);
  if (a.is(kN, u.vow) || a.is(kN, u.glid)) {
    // True when no syllable boundary follows the t. The two lax cases need it, so a t that closes
    // its syllable before a lax vowel falls to burst_vowel_stressed or burst_vowel.
    const bool open_right = !a.after(u.syllable);
    // Two different stresses are read here: the lax cases look at the stress of the following
    // phone, the middle one at that of the t itself. The middle case also wants the t not to open
    // its syllable, as after an s in the same onset.
    return a.burst(pick(r, {
        {when([&] { return open_right && a.stress(kN, 1) && a.is_not(kN, u.tense); }),
         V[W::burst_vowel_stressed_lax].ms},
        {when([&] { return !a.before(u.syllable) && a.stressed(); }), V[W::burst_vowel_stressed].ms},
        {when([&] { return open_right && a.stress(kN, 0) && a.is_not(kN, u.tense); }),
         V[W::burst_vowel_unstressed_lax].ms},
        {otherwise, V[W::burst_vowel].ms},
    }));
  }
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_t_dur);

// fren_ph_k_dur(): the voiceless velar stop and its burst.
#define K_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, name_i, "phone.name=i") X(Value, name_y, "phone.name=y") \
  X(Text, Q1, "speech.Q1") X(Text, k, "cons.k") X(Text, g, "cons.g") X(Text, l, "cons.l") X(Text, r_, "cons.r") \
  X(Text, s, "cons.s") X(Text, j, "cons.j") X(Table<KDur>, ms, "k_dur_ms")
RVM_USES(KUses, K_USES);

bool fren_ph_k_dur(rvm::Rule& r, const KUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = KDur;
  // A preceding consonant has been dealt with by the time unstressed_after_cluster is tried, so
  // that case sees a consonant two phones back with something else between it and the k. There is
  // no plain unstressed row: an unstressed k without that consonant gets otherwise. The
  // approximant case is limited to the same word, and a liquid in the next word can still match
  // before_voiced_syllable if the k ends its syllable.
  a.set(pick(r, {
      {when([&] { return a.before(u.phrase); }), V[W::phrase_start].ms},
      {when([&] { return a.named(kN, u.Q1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.named_any(kP, {&u.k, &u.g}); }), V[W::after_velar].ms},
      {when([&] { return a.is(kP, u.con); }), V[W::after_consonant].ms},
      {when([&] { return !a.after(u.word) && (a.is(kN, u.glid) || a.named_any(kN, {&u.l, &u.r_})); }),
       V[W::before_approximant].ms},
      {when([&] { return a.is(kN, u.con) && a.is(kN, u.voic) && a.after(u.syllable); }),
       V[W::before_voiced_syllable].ms},
      {when([&] { return a.is(kN, u.con) && a.is(kN, u.voiceless); }), V[W::before_voiceless].ms},
      {when([&] { return a.is(kP1, u.con) && a.unstressed(); }), V[W::unstressed_after_cluster].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // The k keeps a burst before g or k, where the g rule gives none.
  if (a.named_any(kN, {&u.g, &u.k})) return a.burst(V[W::burst_before_velar].ms);
  // Must stand before the plain l test, which would accept this l too. The r below makes no such
  // distinction between words.
  if (a.after(u.word) && a.named(kN, u.l)) return a.burst(V[W::burst_before_l_across_word].ms);
  if (a.named(kN, u.l)) return a.burst(V[W::burst_before_l].ms);
  if (a.named(kN, u.r_)) return a.burst(V[W::burst_before_r].ms);
  // These three are taken out ahead of the general glide and vowel branch. Within them a preceding
  // s outranks the syllable boundary, and that outranks stress: s k i gives burst_high_after_s
  // even when stressed.
  if (a.is(kN, u.name_i) || a.is(kN, u.name_y) || a.named(kN, u.j)) {
    if (a.named(kP, u.s)) return a.burst(V[W::burst_high_after_s].ms);
    if (a.after(u.syllable)) return a.burst(V[W::burst_high_syllable].ms);
    return a.burst(a.stressed() ? V[W::burst_high_stressed].ms : V[W::burst_high].ms);
  }
  // Here the stress is that of the following phone, while the branch above uses the k's own. A k
  // that ends its syllable takes one value whatever the stress or tenseness of what follows.
  if (a.is(kN, u.glide) || a.is(kN, u.vow)) {
    if (a.after(u.syllable)) return a.burst(V[W::burst_vowel_syllable].ms);
    if (a.stress(kN, 1) && a.is_not(kN, u.tense)) return a.burst(V[W::burst_vowel_stressed_lax].ms);
    return a.burst(a.stress(kN, 1) ? V[W::burst_vowel_stressed].ms : V[W::burst_vowel].ms);
  }
  // A stop is a consonant as well, so the narrower test has to come first. Consonants inside the
  // word that no branch has named go on to the plain burst.
  if (a.after(u.word) && a.is(kN, u.stop)) return a.burst(V[W::burst_stop_across_word].ms);
  if (a.after(u.word) && a.is(kN, u.con)) return a.burst(V[W::burst_across_word].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_k_dur);

// fren_ph_b_dur(): the voiced bilabial stop and its burst.
#define B_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Text, Q1, "speech.Q1") X(Text, b, "cons.b") X(Text, p, "cons.p") X(Text, m, "cons.m") \
  X(Table<BDur>, ms, "b_dur_ms")
RVM_USES(BUses, B_USES);

bool fren_ph_b_dur(rvm::Rule& r, const BUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = BDur;
  // The pause case is refused to a b that is itself nasalized; such a b before a pause goes on
  // through the later cases. Liquids have no case of their own: b before l takes before_consonant
  // unless the cluster or phrase tests claim it first.
  a.set(pick(r, {
      {when([&] { return !a.is(kC, u.nasalized) && a.named(kN, u.Q1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.cluster_after(); }), V[W::final_cluster].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.is(kP, u.nasalized); }), V[W::after_nasalized].ms},
      {when([&] { return a.is(kN, u.con); }), V[W::before_consonant].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
  // No burst before another labial of these three; burst_dur stays at 0.
  if (a.named_any(kN, {&u.b, &u.p, &u.m})) return true;
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(fren_ph_b_dur);

// fren_ph_s_dur(): the voiceless alveolar fricative, shorter where it
// opens a word between two vowels than inside one; in the Canadian form
// the s after a pause, and the fricative half of a split t s affricate,
// timed by what follows it or keeping the stop's duration.
#define S_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, name_N, "phone.name=N") X(Ptr, word_start, "word_syll_start") X(Text, Q1, "speech.Q1") \
  X(Text, j, "cons.j") X(Text, r_, "cons.r") X(Text, l, "cons.l") X(Table<SDur>, ms, "s_dur_ms")
RVM_USES(SUses, S_USES);
#define CANADA_S_USES(X) S_USES(X) CANADA_FRIC_USES(X, "can_ph_unvoic_fric_dur") \
  X(Value, affr_t, "phone.diaph_ghost=+T") X(Text, A, "speech.ctx_phone_1") X(Text, C, "speech.ctx_phone_3") X(Text, D, "cacons.D") \
  X(Text, E, "cacons.E") X(Text, F, "cacons.F") X(Text, H, "cons.H") \
  X(Table<CanadaSDur>, ca, "canada_s_dur_ms")
RVM_USES(CanadaSUses, CANADA_S_USES);

template <class U>
static bool fren_ph_s_dur(rvm::Rule& r, const U& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = SDur;
  const auto word_initial = [&] { return coincide(r, u, u.phone_start, u.word_start); };
  // In contrast to the z rule, these three cases run before the Canadian ones, so a half affricate
  // before a pause or at a phrase edge takes the shared value. With none of them true, kNoCase
  // sends the s on to the next list.
  int32_t ms = pick(r, {
      {when([&] { return a.named(kN, u.Q1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
  }, kNoCase);
  if constexpr (is_canada<U>) {
    using C = CanadaSDur;
    // The voiceless counterpart of the test in the z rule, on the +T value.
    const auto half = [&] { return canada_on(r, u) && a.is(kC, u.affr_t); };
    // Without this guard the Canadian cases would overwrite a duration already chosen above. The
    // order inside matters too: after_pause applies to any s in the Canadian dialect, and the bare
    // half test has to stay last because it accepts each half affricate the earlier ones did not.
    if (ms == kNoCase)
      ms = pick(r, {
          {when([&] { return canada_on(r, u) && a.named(kP, u.A); }), u.ca[C::after_pause].ms},
          {when([&] { return half() && (a.before_prev(u.phrase) || a.named(kP1, u.A)); }),
           u.ca[C::affricate_at_start].ms},
          {when([&] { return half() && a.named_any(kN, {&u.C, &u.D, &u.E, &u.F}); }), u.ca[C::affricate_before_vowel].ms},
          {when([&] { return half() && a.named_any(kN, {&u.j, &u.H}); }), u.ca[C::affricate_before_glide].ms},
          {when(half), kKeep},
      }, kNoCase);
  }
  // In s t r the stop is voiceless and an r follows it, which gives before_stop_liquid; in s t a
  // the same stop gives just before_voiceless, so the longer context is tried first. A vowel
  // followed by N counts as a vowel before the s. No case here looks at stress, and word_initial()
  // is evaluated while the list is built, for each s that gets this far.
  if (ms == kNoCase)
    ms = pick(r, {
        {when([&] { return a.is(kN, u.glide); }),
         a.after(u.word) ? V[W::before_glide_across_word].ms
                         : (a.named(kN, u.j) ? V[W::before_j].ms : V[W::before_glide].ms)},
        {when([&] { return a.is(kN, u.stop) && a.is(kN, u.voiceless) && a.named_any(kN1, {&u.r_, &u.l}); }),
         V[W::before_stop_liquid].ms},
        {when([&] { return a.is(kN, u.con) && a.is(kN, u.voiceless); }), V[W::before_voiceless].ms},
        {when([&] { return a.is(kN, u.vow) && (a.is(kP, u.vow) || (a.is(kP, u.name_N) && a.is(kP1, u.vow))); }),
         word_initial() ? V[W::word_initial_between_vowels].ms : V[W::between_vowels].ms},
        {when([&] { return a.named_any(kN, {&u.r_, &u.l}); }), V[W::before_liquid].ms},
        {otherwise, V[W::otherwise].ms},
    });
  // Reached by each path, so in the Canadian dialect the unvoiced adjustment follows the shared
  // cases and kKeep alike.
  return set_and_adjust(r, u, a, ms);
}
RVM_SHARED_AS(fren_ph_s_dur, fren_ph_s_dur<SUses>);
namespace canada_form {
RVM_SHARED_AS(fren_ph_s_dur, fren_ph_s_dur<CanadaSUses>);
}  // namespace canada_form

// fren_ph_f_dur(): the voiceless labiodental fricative; in the Canadian
// form the f after a liquid across a word is timed apart.
#define F_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Text, Q1, "speech.Q1") X(Text, Q4, "speech.Q4") X(Text, r_, "cons.r") X(Text, l, "cons.l") \
  X(Table<FDur>, ms, "f_dur_ms")
RVM_USES(FUses, F_USES);
#define CANADA_F_USES(X) F_USES(X) CANADA_FRIC_USES(X, "can_ph_unvoic_fric_dur") \
  X(Table<CanadaFDur>, ca, "canada_f_dur_ms")
RVM_USES(CanadaFUses, CANADA_F_USES);

template <class U>
static bool fren_ph_f_dur(rvm::Rule& r, const U& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = FDur;
  // Split off from the list further down so that the Canadian case can be tried in between, after
  // these four and before after_consonant.
  int32_t ms = pick(r, {
      {when([&] { return a.named(kN, u.Q1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.across(); }), V[W::across_phrase].ms},
      {when([&] { return a.named_any(kN, {&u.r_, &u.l}); }), V[W::before_liquid].ms},
  }, kNoCase);
  if constexpr (is_canada<U>) {
    // A liquid is a consonant, so after_consonant would claim this f if it were tried first. For
    // r, word boundary, f and a vowel, the Canadian dialect gets after_liquid_across_word and the
    // French form after_consonant.
    if (ms == kNoCase && canada_on(r, u) && a.before(u.word) && a.named_any(kP, {&u.r_, &u.l}))
      ms = u.ca[CanadaFDur::after_liquid_across_word].ms;
  }
  // between_vowels comes after unstressed, so an f with stress 0 between two vowels is timed as
  // unstressed. The l and n rules put their vowel case the other way round.
  if (ms == kNoCase)
    ms = pick(r, {
        {when([&] { return a.is(kP, u.con); }), V[W::after_consonant].ms},
        {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
        {when([&] { return a.is(kN, u.vow) && (a.is(kP, u.vow) || (a.named(kP, u.Q4) && a.is(kP1, u.vow))); }),
         V[W::between_vowels].ms},
        {otherwise, V[W::otherwise].ms},
    });
  return set_and_adjust(r, u, a, ms);
}
RVM_SHARED_AS(fren_ph_f_dur, fren_ph_f_dur<FUses>);
namespace canada_form {
RVM_SHARED_AS(fren_ph_f_dur, fren_ph_f_dur<CanadaFUses>);
}  // namespace canada_form

// fren_ph_l_dur(): the lateral, itself the sonorant its cluster test asks
// about.
#define L_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Rule, h_aspire, "before_h_aspire") X(Text, Q1, "speech.Q1") X(Text, Q7, "speech.Q7") X(Text, r_, "cons.r") \
  X(Table<LDur>, ms, "l_dur_ms")
RVM_USES(LUses, L_USES);

bool fren_ph_l_dur(rvm::Rule& r, const LUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = LDur;
  // The cluster case is refused after r, so a word-final r l before a consonant is timed by the
  // voicing of the r. A following r is likewise kept out of before_consonant and leaves the l to
  // the stress cases. between_vowels stands before unstressed, so stress makes no difference to an
  // l between two vowels.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.Q1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return r.call(u.h_aspire); }), V[W::before_h_aspire].ms},
      {when([&] { return !a.named(kP, u.r_) && a.cluster_before(); }), V[W::final_cluster].ms},
      {when([&] { return a.named(kN, u.Q7); }), V[W::before_glide].ms},
      {when([&] { return a.is(kP, u.con) && a.is(kP, u.voic); }), V[W::after_voiced].ms},
      {when([&] { return a.is(kP, u.con) && a.is(kP, u.voiceless); }), V[W::after_voiceless].ms},
      {when([&] { return a.is(kN, u.con) && !a.named(kN, u.r_); }), V[W::before_consonant].ms},
      {when([&] { return a.is(kP, u.vow) && a.is(kN, u.vow); }), V[W::between_vowels].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(fren_ph_l_dur);

// fren_ph_n_dur(): the alveolar nasal.
#define N_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, name_N, "phone.name=N") X(Text, Q1, "speech.Q1") X(Text, l, "cons.l") X(Table<NDur>, ms, "n_dur_ms")
RVM_USES(NUses, N_USES);

bool fren_ph_n_dur(rvm::Rule& r, const NUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = NDur;
  // The vowel and glide cases come ahead of the minor phrase edge: an n that ends a minor phrase
  // but stands between two vowels takes between_vowels. The rule uses neither stress nor the
  // across and cluster tests, although its list binds them.
  return a.set(pick(r, {
      {when([&] { return a.is(kP, u.vow) && a.is(kN, u.vow); }), V[W::between_vowels].ms},
      {when([&] { return a.is(kP, u.glide) && !a.is(kP, u.nasalized) && a.is(kN, u.vow); }), V[W::after_glide].ms},
      {when([&] { return a.named(kN, u.Q1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.is(kP, u.nasalized) || a.is(kP, u.name_N); }), V[W::after_nasalized].ms},
      {when([&] { return a.named(kP, u.l); }), V[W::after_l].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(fren_ph_n_dur);

// fren_ph_vel_n_dur(): the velar nasal, one length everywhere.
#define VEL_N_USES(X) FREN_CONS_CONTEXT(X) X(Table<VelNDur>, ms, "vel_n_dur_ms")
RVM_USES(VelNUses, VEL_N_USES);

// Looks at no neighbour; the context rows are in the list because Fr needs them to store the
// value.
bool fren_ph_vel_n_dur(rvm::Rule& r, const VelNUses& u) {
  const Fr a{r, u};
  return a.set(u.ms[VelNDur::always].ms);
}
RVM_SHARED(fren_ph_vel_n_dur);

// fren_ph_j_dur(): the palatal glide.
#define J_USES(X) FREN_CONS_CONTEXT(X) \
  X(Text, Q5, "speech.Q5") X(Text, Q6, "speech.Q6") X(Text, l, "cons.l") X(Text, r_, "cons.r") \
  X(Table<JDur>, ms, "j_dur_ms")
RVM_USES(JUses, J_USES);

bool fren_ph_j_dur(rvm::Rule& r, const JUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = JDur;
  // The ten phones before the glide, the nearest first.
  const auto after_Q5 = [&] { return r.scan(u.phone_start, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.Q5); };
  // A consonant before the glide is judged by where the boundary lies. After l or r with a word
  // boundary between, the first case holds; with no syllable boundary between, after_consonant
  // does, unless the glide is stressed before Q6, which is tried earlier. after_Q5() makes its
  // longer scan just for a glide that opens a word.
  return a.set(pick(r, {
      {when([&] { return a.before(u.word) && a.named_any(kP, {&u.l, &u.r_}); }), V[W::after_liquid_at_word].ms},
      {when([&] { return a.before(u.word) && after_Q5(); }), V[W::after_Q5].ms},
      {when([&] { return a.stressed() && a.named(kN, u.Q6); }), V[W::stressed_before_Q6].ms},
      {when([&] { return !a.before(u.syllable) && a.is(kP, u.con); }), V[W::after_consonant].ms},
      {when([&] { return a.is(kP, u.high) && a.is(kN, u.nasalized); }), V[W::after_high_before_nasalized].ms},
      {when([&] { return a.unstressed(); }), V[W::unstressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(fren_ph_j_dur);

// fren_ph_w_dur(): the labial-velar glide. A missing next phone is no
// high or mid vowel.
#define W_USES(X) FREN_CONS_CONTEXT(X) X(Table<WDur>, ms, "w_dur_ms")
RVM_USES(WUses, W_USES);

bool fren_ph_w_dur(rvm::Rule& r, const WUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = WDur;
  // Reads the previous phone, which must be a stop or fricative and voiced; other voiced
  // consonants go to after_consonant.
  const auto voiced_obstruent = [&] { return (a.is(kP, u.stop) || a.is(kP, u.fric)) && a.is(kP, u.voic); };
  const auto high_or_mid_vowel = [&] { return a.is(kN, u.vow) && (a.is(kN, u.high) || a.is(kN, u.mid)); };
  // After b, a w before an open vowel takes after_voiced_obstruent, while before a mid or high
  // vowel it drops to after_consonant. Stress is looked at last, so it has no effect after a
  // consonant.
  return a.set(pick(r, {
      {when([&] { return voiced_obstruent() && !high_or_mid_vowel(); }), V[W::after_voiced_obstruent].ms},
      {when([&] { return a.is(kP, u.con); }), V[W::after_consonant].ms},
      {when([&] { return a.stressed(); }), V[W::stressed].ms},
      {otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(fren_ph_w_dur);

// stanfren_ph_r_dur(): the r of the French of France: after a consonant
// of its own syllable by that cluster, otherwise by its neighbours.
#define STANFREN_R_USES(X) FREN_CONS_CONTEXT(X) FREN_CONS_TESTS(X) \
  X(Value, name_i, "phone.name=i") X(Ptr, word_end, "cur_word_ptr") X(Text, Q1, "speech.Q1") \
  X(Text, Q8, "speech.Q8") X(Text, r_, "cons.r") X(Table<RDur>, ms, "r_dur_ms")
RVM_USES(StanfrenRUses, STANFREN_R_USES);

bool stanfren_ph_r_dur(rvm::Rule& r, const StanfrenRUses& u) {
  const Fr a{r, u};
  const auto& V = u.ms;
  using W = RDur;
  // Compares with cur_word_ptr. The z rule has a field of the same name bound to word_syll_end, so
  // the two word_end tests read different variables.
  const auto ends_word = [&] { return coincide(r, u, u.phone_end, u.word_end); };
  // Looked up once, before the list, because both nested lists use it. It is a plain bool, so it
  // does not disturb the matching place when a later case reads it.
  const bool next_vowel = a.is(kN, u.vow);
  const auto stressed_next = [&] { return a.stress(kN, 1); };
  // The two cases with value 0 hand over to a nested list, each closed by its own otherwise, so
  // the 0 is not a duration. Take t r at the start of a word inside a phrase, the r not nasalized:
  // before a, the r gets cluster_stop_word_vowel whatever the stress; before i that case is
  // barred, so a stressed i gives cluster_stressed_high and an unstressed one cluster_word_vowel.
  // In the second list r before r is tested first, since the vowel_before_consonant case would
  // otherwise take it.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.Q1); }), V[W::before_pause].ms},
      {when([&] { return a.minor_edge(); }), V[W::minor_edge].ms},
      {when([&] { return a.named(kP, u.Q1); }), V[W::after_pause].ms},
      {when([&] { return a.before(u.phrase); }), V[W::phrase_start].ms},
      {when([&] { return a.is(kP, u.stop) && (a.named(kP1, u.Q1) || a.before_prev(u.phrase)); }),
       V[W::after_stop_at_phrase].ms},
      // The r after a consonant of its own syllable.
      {when([&] { return !a.before(u.syllable) && a.is(kP, u.con); }), 0,
       {
           {when([&] { return a.is(kP, u.stop) && a.before_prev(u.word) && next_vowel && !a.is(kN, u.name_i); }),
            V[W::cluster_stop_word_vowel].ms},
           {when([&] { return a.is(kC, u.nasalized) && next_vowel; }), V[W::cluster_nasalized].ms},
           {when([&] { return next_vowel && stressed_next(); }),
            a.is(kN, u.high) ? V[W::cluster_stressed_high].ms : V[W::cluster_stressed].ms},
           {when([&] { return a.before_prev(u.word) && next_vowel; }), V[W::cluster_word_vowel].ms},
           {otherwise, V[W::cluster].ms},
       }},
      {otherwise, 0,
       {
           {when([&] { return a.named(kN, u.r_); }),
            a.named(kP, u.Q8) ? V[W::geminate_after_Q8].ms
                              : (ends_word() ? V[W::geminate_word_final].ms : V[W::geminate].ms)},
           {when([&] { return a.after(u.word) && a.is(kN, u.stop) && a.is(kN, u.voic); }),
            V[W::before_voiced_stop_across_word].ms},
           {when([&] { return (a.is(kP, u.vow) || a.is(kP, u.glide)) && a.is(kN, u.con); }),
            V[W::vowel_before_consonant].ms},
           {when([&] { return a.is(kP, u.vow) && (next_vowel || a.is(kN, u.glide)); }),
            a.stress(kP, 0) && a.stress(kN, 0)
                ? V[W::between_vowels_unstressed].ms
                : (stressed_next() ? V[W::between_vowels_stressed].ms : V[W::between_vowels].ms)},
           {otherwise, V[W::otherwise].ms},
       }},
  }));
}
RVM_SHARED(stanfren_ph_r_dur);

}  // namespace frfr61::consonant_durations
