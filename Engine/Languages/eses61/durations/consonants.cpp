// The consonants' durations: the driver sends each consonant of a stretch
// to the rule named after its phone, scales the result by the syllable's
// size and writes it into the Ms stream, with a release interval at the
// end of the consonants whose rule gave one. Each rule is a decision list
// read in order, the first case that holds deciding; the durations are the
// value tables of consonants.data.
#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Languages/eses61/durations/durations.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61::durations {
namespace {

using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;
using lang_common::speech::over_marks;
using lang_common::speech::pick;
using rvm::when;

// What every consonant rule reads: the consonant between curr_phone_start
// and curr_phone_end, its neighbours and the duration it writes.
#define CONS_CONTEXT(X)                          \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, con, "phone.class=con")               \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, son, "phone.sonority=son")            \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, glid, "phone.manner_of_artic=glid")   \
  X(Ptr, phone_start, "curr_phone_start")        \
  X(Ptr, phone_end, "curr_phone_end")            \
  X(Real, cons_dur, "seg_dur")                   \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, syll_stress, "syll_stress")

// The tests the rules share, over the view of the body that reads them.
template <class U>
struct Cons : lang_common::speech::Around<U> {
  using A = lang_common::speech::Around<U>;
  // The rules write Cons a{r, u} and ask all their context questions through a; the object only
  // carries the rule and its uses down to Around, so it has no state of its own to keep in step.
  Cons(rvm::Rule& rule, const U& uses) : A{rule, uses} {}
  // A consonant, and an obstruent (a consonant that is no sonorant).
  template <class Place>
  bool consonant(Place p) const { return A::is(p, this->u.con); }
  // Two conditions, not one: a vowel fails on its class, a sonorant consonant on its sonority.
  // Rules that must also take in nasals, liquids or glides use consonant() instead.
  template <class Place>
  bool obstruent(Place p) const { return A::is(p, this->u.con) && A::is_not(p, this->u.son); }
  // Asks for manner and voicing on the same phone. A nasal rule that finds p, t or k next
  // therefore falls through to its later cases, while b, d or g satisfies this one.
  template <class Place>
  bool voiced_stop(Place p) const { return A::is(p, this->u.stop) && A::is(p, this->u.voic); }
  // The mark at the consonant's start (end) is a mark of every stream of
  // the list.
  bool starts_on(const rvm::use::Streams& list) const { return this->r.synced(this->u.phone_start, list); }
  // The neighbour tests say nothing of boundaries, so a rule that must tell a cluster inside a
  // word from two words meeting adds this test or starts_on. The n before d in donde passes as
  // word-internal; the n of un before dedo does not.
  bool ends_on(const rvm::use::Streams& list) const { return this->r.synced(this->u.phone_end, list); }
  // This is the stress of the syllable, held in a variable apart from the phone's own stress field
  // that stress(kC, ...) tests. The rules for p and k read both, so one cannot stand in for the
  // other. Some rules compare with 0 and others with 1, which matters for a value that is neither.
  int16_t syll() const { return this->u.syll_stress.get(this->r); }
};
// U becomes the uses struct of the rule that builds the object. The tests above may therefore name
// only members that CONS_CONTEXT supplies; a value listed by a single rule has to be tested in
// that rule's body.
template <class U>
Cons(rvm::Rule&, const U&) -> Cons<U>;

// Greek, which this program speaks: the Greek record is in force, or the
// request being spoken is a Greek one.
bool greek(rvm::Rule& r) {
  // The record in force is asked first. Only when it is absent or not Greek does the running
  // request decide, and a missing generation or a missing request counts as not Greek.
  const rvm_lang* lang = rvm_lang_in_force();
  if (lang != nullptr && lang->id == kavro61_greek) return true;
  const kavro61_generation* g = rvm_hooks::running(r.instance());
  return g != nullptr && g->request != nullptr && g->request->dialect == kavro61_greek;
}

}  // namespace

// assign_cons_durs(first, last): the Spanish consonant driver while the
// language in force is Spanish.
#define ASSIGN_CONS_USES(X) SPANISH_HOOK_USES(X, "span_cons_durs")
RVM_USES(AssignConsUses, ASSIGN_CONS_USES);

// The body does no timing itself: spanish_hook receives the stretch together with the uses built
// around span_cons_durs, and its answer is passed back unchanged.
bool assign_cons_durs(rvm::Rule& r, const AssignConsUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  return spanish_hook(r, u, first, last);
}
RVM_SHARED(assign_cons_durs);

// span_cons_durs(first, last): every consonant of the stretch, in order.
// Vowels and the pause are not timed here, nor a phone no rule is named
// after (the affricate C, which the phone conversion lays out as t and S).
// The phones in the order the driver tries them, one to a rule below.
constexpr char kConsonantNames[] =
    "durations.p durations.t durations.k durations.b durations.B durations.d durations.g "
    "durations.G durations.w durations.y durations.l durations.L durations.r durations.R "
    "durations.f durations.s durations.z durations.S durations.Z durations.T durations.D "
    "durations.n durations.m durations.ng durations.N durations.j durations.Y";
// The span_ph rules take no arguments. They find their consonant through curr_phone_start and
// curr_phone_end and hand back their results in seg_dur and burst_dur, so these four variables are
// the whole interface between the driver and a rule. The Rule entries are bound by name; what
// pairs them with the phones is the array in the body below.
#define SPAN_CONS_USES(X)                   \
  X(Stream, phone, "phone")                 \
  X(Value, vow, "phone.class=vow")          \
  X(Text, pause, "durations.pause")         \
  X(Texts, names, kConsonantNames)          \
  X(Ptr, phone_start, "curr_phone_start")   \
  X(Ptr, phone_end, "curr_phone_end")       \
  X(Real, seg_dur, "seg_dur")               \
  X(Short, burst_dur, "burst_dur")          \
  X(Short, kind, "kind_segment")            \
  X(Rule, adjust, "cons_syll_phone_adjust") \
  X(Rule, insert_dur, "insert_dur")         \
  X(Rule, burst, "insert_burst_dur")        \
  X(Rule, p, "span_ph_p_dur")               \
  X(Rule, t, "span_ph_t_dur")               \
  X(Rule, k, "span_ph_k_dur")               \
  X(Rule, b, "span_ph_b_dur")               \
  X(Rule, B, "span_ph_B_dur")               \
  X(Rule, d, "span_ph_d_dur")               \
  X(Rule, g, "span_ph_g_dur")               \
  X(Rule, G, "span_ph_G_dur")               \
  X(Rule, w, "span_ph_w_dur")               \
  X(Rule, y, "span_ph_y_dur")               \
  X(Rule, l, "span_ph_l_dur")               \
  X(Rule, L, "span_ph_L_dur")               \
  X(Rule, rr, "span_ph_r_dur")              \
  X(Rule, R, "span_ph_R_dur")               \
  X(Rule, f, "span_ph_f_dur")               \
  X(Rule, s, "span_ph_s_dur")               \
  X(Rule, z, "span_ph_z_dur")               \
  X(Rule, S, "span_ph_S_dur")               \
  X(Rule, Z, "span_ph_Z_dur")               \
  X(Rule, T, "span_ph_T_dur")               \
  X(Rule, D, "span_ph_D_dur")               \
  X(Rule, n, "span_ph_n_dur")               \
  X(Rule, m, "span_ph_m_dur")               \
  X(Rule, ng, "span_ph_ng_dur")             \
  X(Rule, N, "span_ph_N_dur")               \
  X(Rule, j, "span_ph_j_dur")               \
  X(Rule, Y, "span_ph_Y_dur")
RVM_USES(SpanConsUses, SPAN_CONS_USES);

// Walks the stretch phone by phone: sets the two phone pointers, finds the rule by the phone's
// name, runs it, scales the result and inserts it. An empty stretch, or one where the opening
// steps find no phone, counts as success. The result is false only when insert_dur or the burst
// insertion fails, and the phones after that one are then left untimed.
bool span_cons_durs(rvm::Rule& r, const SpanConsUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  // The rules in the order of kConsonantNames.
  const rvm::use::Rule* rules[] = {&u.p, &u.t, &u.k, &u.b, &u.B, &u.d,  &u.g, &u.G, &u.w, &u.y, &u.l, &u.L,  &u.rr, &u.R,
                                   &u.f, &u.s, &u.z, &u.S, &u.Z, &u.T, &u.D, &u.n, &u.m, &u.ng, &u.N, &u.j, &u.Y};
  // Puts aside any fence still set before the walk begins; the scans below are also asked for
  // unfenced.
  r.clear_fence();
  // The walk moves these copies, so the variables the caller passed as first and last keep their
  // positions.
  const rvm::PtrVar at = r.ptr_local(), limit = r.ptr_local();
  rvm::set_var_word(at.at, static_cast<int32_t>(first.get()));
  rvm::set_var_word(limit.at, static_cast<int32_t>(last.get()));
  // Both ends are taken over the marks in the same way before they are compared, since the loop
  // ends when the two pointers meet. If either step fails there is nothing to time.
  if (!over_marks(r, at, u.phone) || !over_marks(r, limit, u.phone)) return true;
  // The bound makes the loop end even if the walk never meets limit. Each turn uses up one phone,
  // whether it is timed or skipped, so a call deals with at most 256 phones, vowels and pauses
  // included.
  for (int guard = 0; guard < 256 && !r.same(at, limit); ++guard) {
    if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) break;
    // The rule, the scaling and the insertion all read the phone from these two pointers, so both
    // must be set before any of them is called. The start is stored before the scan crosses the
    // token, the end after it.
    rvm::set_var_word(u.phone_start.cell(r), static_cast<int32_t>(at.get()));
    if (!(r.over_token() && r.keep_scan(u.phone_end))) break;
    // After the step above the scan stands at the far end of the phone, so each test first takes
    // it back to phone_start. Without the new scan the test would look at what follows the phone.
    const bool skipped = (r.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && r.is(u.vow)) ||
                         (r.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.pause));
    if (!skipped) {
      // Many rules never touch burst_dur, so zero has to mean no release. Without the reset, an m
      // after a p would still find the p's burst there and a second release would be inserted
      // after the m.
      u.burst_dur.set(r, 0);
      const rvm::use::Rule* rule = nullptr;
      // The index ties the two lists together: position 12, counted from 0, is durations.r in the
      // names and u.rr in the rules. A phone added to one list must go into the other at the same
      // place, or every later phone gets its neighbour's rule. When no name matches, rule stays
      // null and nothing is inserted for the phone.
      for (int i = 0; i < static_cast<int>(std::size(rules)) && rule == nullptr; ++i)
        if (r.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.names[i])) rule = rules[i];
      if (rule != nullptr) {
        // The order matters: the rule chooses seg_dur, the adjustment shortens it, and only then
        // is it inserted. The results of these two calls are not looked at; a failure of either
        // insertion below ends the driver.
        r.call(*rule);
        r.call(u.adjust);
        if (!r.call(u.insert_dur, u.seg_dur, u.phone_start, u.phone_end, u.kind)) return false;
        // Runs after the consonant's own duration has been inserted, and only when the rule left a
        // release other than zero.
        if (u.burst_dur.get(r) != 0 && !r.call(u.burst)) return false;
      }
    }
    // The calls above run scans of their own, so the walk resumes from the stored end of the phone
    // and not from wherever the scan now stands.
    rvm::set_var_word(at.at, static_cast<int32_t>(u.phone_end.get(r)));
    // The end is tested before the marks are crossed, and the loop head tests it again afterwards,
    // so the walk stops whether the two pointers meet before or behind those marks.
    if (r.same(at, limit) || !over_marks(r, at, u.phone)) break;
  }
  return true;
}
// The count matches the two locals the body takes, at and limit.
RVM_SHARED_LOCALS(span_cons_durs, 2);

// cons_syll_phone_adjust(): an obstruent other than the tap and the trill
// is shortened in a syllable of three phones or more.
#define CONS_SIZE_USES(X)                    \
  X(Stream, phone, "phone")                  \
  X(Value, son, "phone.sonority=son")        \
  X(Value, tap, "phone.manner_of_artic=tap") \
  X(Value, tril, "phone.manner_of_artic=tril") \
  X(Ptr, phone_start, "curr_phone_start")    \
  X(Ptr, syll_start, "syll_start")           \
  X(Ptr, syll_end, "syll_end")               \
  X(Table<ConsSize>, size, "cons_size_factors") \
  X(Rule, setdur, "setdur")
RVM_USES(ConsSizeUses, CONS_SIZE_USES);

// Leaves early, with the duration untouched, for a sonorant, a tap, a trill or a syllable of fewer
// than three phones. The answer is true on every path, so having nothing to shorten is not a
// failure.
bool cons_syll_phone_adjust(rvm::Rule& r, const ConsSizeUses& u) {
  if (!(r.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) return true;
  // Tap and trill are named separately from the sonorants, so they stay exempt whatever sonority
  // the phone table gives them.
  if (r.is(u.son) || r.is(u.tap) || r.is(u.tril)) return true;
  int phones = 0;
  const rvm::PtrVar at = r.ptr_local();
  rvm::set_var_word(at.at, static_cast<int32_t>(u.syll_start.get(r)));
  // Walks from the start to the end of the syllable, one mark or one phone a turn, and counts only
  // the phones. Marks use up turns as well, so the bound of 64 is on steps and not on phones. If
  // the scan fails on the way, the phones counted so far decide.
  for (int i = 0; i < 64 && !r.same(at, u.syll_end); ++i) {
    if (!r.scan(at, u.phone, rvm::rightwards, rvm::unfenced)) break;
    if (!r.over_mark()) {  // a phone comes next
      if (!r.over_token()) break;
      ++phones;
    }
    if (!r.keep_scan(at)) break;
  }
  // In tres the walk counts t, r, e, s, so phones is 4 and the t and the s both take the row for
  // four. Six phones use the row for five or more; two phones give a null row and the duration
  // stands.
  const ConsSize::Values* row = phones >= 5 ? &u.size[ConsSize::five_or_more]
                             : phones == 4 ? &u.size[ConsSize::four]
                             : phones == 3 ? &u.size[ConsSize::three]
                                           : nullptr;
  if (row == nullptr) return true;
  // The table holds the factor in Real's raw form, so it is taken over as it is. Converting it
  // like the millisecond values, with rvm::Real(...), would read the raw word as a number.
  const rvm::RealVar factor = r.real_local(rvm::Real::raw(row->factor));
  const rvm::ShortVar limit = r.short_local(static_cast<int16_t>(row->limit));
  r.call(u.setdur, factor, limit);
  return true;
}
// The three locals are the pointer at, the factor and the limit.
RVM_SHARED_LOCALS(cons_syll_phone_adjust, 3);

// span_ph_T_dur(): the interdental fricative, with its release.
#define T_USES(X) CONS_CONTEXT(X) X(Text, pause, "durations.pause") X(Table<TDur>, ms, "T_dur_ms")
RVM_USES(TUses, T_USES);

// What follows outranks what precedes: between two consonants the value for a following consonant
// is taken, and the one for a preceding consonant is reached only before a vowel or the like.
bool span_ph_T_dur(rvm::Rule& r, const TUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = TDur;
  a.set(pick(r, {
      {when([&] { return a.named(kN, u.pause); }), V[W::before_pause].ms},
      {when([&] { return a.consonant(kN); }), V[W::before_consonant].ms},
      {when([&] { return a.consonant(kP); }), V[W::after_consonant].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
  // The release is given in every context, the pause included, unlike that of p, which drops it
  // there.
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(span_ph_T_dur);

// span_ph_B_dur(): the labial approximant. A Greek request times it by the
// Greek rule (its v), and the Castilian body is skipped.
#define BB_USES(X) CONS_CONTEXT(X) X(Table<BBDur>, ms, "B_dur_ms")
RVM_USES(BBUses, BB_USES);

bool span_ph_B_dur(rvm::Rule& r, const BBUses& u) {
  const Cons a{r, u};
  // The Greek duration depends only on whether a consonant stands before and after. The table of
  // this rule is not read in that case, and the result still goes through a.set, so the driver
  // sees no difference.
  if (greek(r))
    return a.set(kavro_elgr61_v_duration(a.consonant(kP), a.consonant(kN)));
  // Both sides must match: a vowel before and a glide after. A vowel on either side gives the
  // general value.
  return a.set(pick(r, {
      {when([&] { return a.is(kP, u.vow) && a.is(kN, u.glid); }), u.ms[BBDur::vowel_glide].ms},
      {rvm::otherwise, u.ms[BBDur::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_B_dur);

// span_ph_ng_dur(): the velar nasal, long before a voiced stop.
#define NG_USES(X) CONS_CONTEXT(X) X(Table<NgDur>, ms, "ng_dur_ms")
RVM_USES(NgUses, NG_USES);

// No word boundary is asked about here, unlike in the rules for n and m: a voiced stop that opens
// the next word lengthens the nasal just as one inside the word does.
bool span_ph_ng_dur(rvm::Rule& r, const NgUses& u) {
  const Cons a{r, u};
  return a.set(pick(r, {
      {when([&] { return a.voiced_stop(kN); }), u.ms[NgDur::before_voiced_stop].ms},
      {rvm::otherwise, u.ms[NgDur::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_ng_dur);

// span_ph_d_dur(): the dental stop and its burst.
#define D_USES(X) CONS_CONTEXT(X)                 \
  X(Value, tap, "phone.manner_of_artic=tap")      \
  X(Text, phone_r, "durations.r")                 \
  X(Text, phone_l, "durations.l")                 \
  X(Text, phone_e, "durations.e")                 \
  X(Streams, word_edge, "durations.word")         \
  X(Ptr, word_end, "speech_word_end")             \
  X(Table<DDur>, ms, "d_dur_ms")
RVM_USES(DUses, D_USES);

bool span_ph_d_dur(rvm::Rule& r, const DUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = DDur;
  // A d at the start of a word does not count as between vowels even when the word before ends in
  // one. The r is admitted only on the right, so a vowel, d and r in one word qualify. Compare the
  // rule for g, which stops at the phrase and not at the word.
  const bool between = a.P() && !a.starts_on(u.word_edge) && (a.is(kP, u.vow) || a.is(kP, u.glid)) &&
                       (a.is(kN, u.vow) || a.is(kN, u.glid) || a.named(kN, u.phone_r));
  // Nasals are kept out of the case for a preceding consonant so that the later cases can decide
  // them. In donde the second d follows n and precedes e, so it takes before_e; in cuando the e
  // case fails and after_nasal is reached. Moving after_nasal up would change the first of these.
  a.set(pick(r, {
      {when([&] { return between; }), V[W::between_vowels].ms},
      {when([&] { return a.consonant(kP) && a.is_not(kP, u.nas); }), V[W::after_consonant].ms},
      {when([&] { return r.same(u.phone_end, u.word_end); }), V[W::word_final].ms},
      {when([&] { return a.named(kN, u.phone_e); }), V[W::before_e].ms},
      {when([&] { return a.is(kP, u.nas); }), V[W::after_nasal].ms},
      {when([&] { return a.named(kP, u.phone_l); }), V[W::after_l].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
  if (a.named(kN, u.phone_r)) return a.burst(V[W::burst_before_r].ms);
  // Returning without a burst leaves burst_dur at the zero the driver stored, and so no release is
  // inserted.
  if (a.obstruent(kN)) return true;
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(span_ph_d_dur);

// span_ph_G_dur(): the velar approximant.
#define GG_USES(X) CONS_CONTEXT(X) X(Text, phone_l, "durations.l") X(Table<GGDur>, ms, "G_dur_ms")
RVM_USES(GGUses, GG_USES);

// A following l outranks stress, so a stressed syllable with l after this consonant still takes
// before_l. Only a stress of exactly 1 counts as stressed; other values take the general case.
bool span_ph_G_dur(rvm::Rule& r, const GGUses& u) {
  const Cons a{r, u};
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.phone_l); }), u.ms[GGDur::before_l].ms},
      {when([&] { return a.syll() == 1; }), u.ms[GGDur::stressed].ms},
      {rvm::otherwise, u.ms[GGDur::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_G_dur);

// span_ph_m_dur(): the labial nasal, by the word boundary.
#define M_USES(X) CONS_CONTEXT(X) X(Streams, word_edge, "durations.word") X(Table<MDur>, ms, "m_dur_ms")
RVM_USES(MUses, M_USES);

bool span_ph_m_dur(rvm::Rule& r, const MUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = MDur;
  // This branch is for a nasal before the m in the same word, as in conmigo, and it always
  // decides: what follows the m is not considered. When the word begins with the m, a nasal before
  // it is ignored and the list below applies.
  if (a.is(kP, u.nas) && !a.starts_on(u.word_edge))
    return a.set(pick(r, {
        {when([&] { return a.syll() == 0; }), V[W::after_nasal_unstressed].ms},
        {rvm::otherwise, V[W::after_nasal].ms},
    }));
  // The two boundary cases exclude each other. An m that ends its word before a voiced stop in the
  // next fails the first for the boundary and the second because a stop is not a nasal, so it
  // takes the general value.
  return a.set(pick(r, {
      {when([&] { return a.voiced_stop(kN) && !a.ends_on(u.word_edge); }), V[W::before_voiced_stop].ms},
      {when([&] { return a.ends_on(u.word_edge) && a.is(kN, u.nas); }), V[W::word_final_before_nasal].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_m_dur);

// span_ph_p_dur(): the labial stop and its burst; before the pause the closure
// is lengthened and there is no burst.
#define P_USES(X) CONS_CONTEXT(X)               \
  X(Stream, phrase, "inton_phr")                \
  X(Text, phone_m, "durations.m")               \
  X(Text, pause, "durations.pause")             \
  X(Text, phone_r, "durations.r")               \
  X(Text, phone_y, "durations.y")               \
  X(Text, phone_w, "durations.w")               \
  X(Table<PDur>, ms, "p_dur_ms")                \
  X(Table<PScale>, scale, "p_scale")
RVM_USES(PUses, P_USES);

bool span_ph_p_dur(rvm::Rule& r, const PUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = PDur;
  // The second case asks for the consonant's own stress, the later one for the syllable's. A
  // syllable without stress is settled before the following consonant is looked at, so
  // before_consonant is reached only when syll() is not 0.
  a.set(pick(r, {
      {when([&] { return a.start_on(u.phrase); }), V[W::phrase_initial].ms},
      {when([&] { return a.is(kP, u.vow) && a.stress(kC, 1) && a.is(kN, u.vow); }), V[W::stressed_between_vowels].ms},
      {when([&] { return a.named(kP, u.phone_m); }), V[W::after_m].ms},
      {when([&] { return a.consonant(kP); }), V[W::after_consonant].ms},
      {when([&] { return a.syll() == 0; }), V[W::unstressed].ms},
      {when([&] { return a.consonant(kN); }), V[W::before_consonant].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
  // Has to come after the list, because it scales the duration just chosen, whichever case gave
  // it. A ratio of 3 over 2, for instance, would turn 60 into 90. Returning here leaves burst_dur
  // at zero.
  if (a.named(kN, u.pause)) {
    const auto& s = u.scale[PScale::before_pause];
    return u.cons_dur.set(r, u.cons_dur.get(r) * rvm::Real(s.times) / rvm::Real(s.over));
  }
  // Before another stop the p has no release of its own. The tests after this one only choose the
  // length of the release.
  if (a.is(kN, u.stop)) return true;
  if (a.named(kN, u.phone_r)) return a.burst(V[W::burst_before_r].ms);
  if (a.named(kN, u.phone_y) || a.named(kN, u.phone_w)) return a.burst(V[W::burst_before_y_or_w].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(span_ph_p_dur);

// span_ph_l_dur(): the lateral.
#define L_USES(X) CONS_CONTEXT(X)                   \
  X(Text, pause, "durations.pause")                 \
  X(Text, phone_r, "durations.r")                   \
  X(Text, phone_y, "durations.y")                   \
  X(Table<LDurEs>, ms, "l_dur_ms")
RVM_USES(LUses, L_USES);

bool span_ph_l_dur(rvm::Rule& r, const LUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = LDurEs;
  // The stress test is meaningful only for a vowel, so the class is asked in the same condition; a
  // following consonant with stress 0 does not qualify.
  const bool next_unstressed_vowel = a.is(kN, u.vow) && a.stress(kN, 0);
  // The first case is a narrower form of the second and must stay ahead of it. An l between vowels
  // with a stressed one after it matches neither and falls to the general value. In the case for a
  // following consonant the 0 is not a duration: its inner list ends in otherwise and so supplies
  // the value.
  return a.set(pick(r, {
      {when([&] { return a.is(kP, u.vow) && a.stress(kP, 0) && next_unstressed_vowel; }), V[W::between_unstressed_vowels].ms},
      {when([&] { return a.is(kP, u.vow) && next_unstressed_vowel; }), V[W::before_unstressed_vowel].ms},
      {when([&] { return a.is(kP, u.nas) && a.consonant(kP); }), V[W::after_nasal].ms},
      {when([&] { return a.named(kP, u.phone_r); }), V[W::after_r].ms},
      {when([&] { return a.obstruent(kP); }), V[W::after_obstruent].ms},
      {when([&] { return a.named(kN, u.phone_y); }), V[W::before_y].ms},
      {when([&] { return a.named(kN, u.pause); }), V[W::before_pause].ms},
      {when([&] { return a.consonant(kN); }), 0,
       {{when([&] { return a.syll() == 0; }), V[W::before_consonant_unstressed].ms},
        {rvm::otherwise, V[W::before_consonant].ms}}},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_l_dur);

// span_ph_b_dur(): the labial stop after a nasal, and its burst.
#define B_USES(X) CONS_CONTEXT(X) X(Table<BDur>, ms, "b_dur_ms")
RVM_USES(BUses, B_USES);

bool span_ph_b_dur(rvm::Rule& r, const BUses& u) {
  const Cons a{r, u};
  a.set(pick(r, {
      {when([&] { return a.is(kP, u.nas); }), u.ms[BDur::after_nasal].ms},
      {rvm::otherwise, u.ms[BDur::otherwise].ms},
  }));
  // A following consonant of whatever kind suppresses the burst, while p and d still give one
  // before r.
  if (a.consonant(kN)) return true;
  return a.burst(u.ms[BDur::burst].ms);
}
RVM_SHARED(span_ph_b_dur);

// span_ph_s_dur(): the sibilant; before a voiced obstruent other than the
// tap it is timed as z. Before t a syllable of another stress than 0 or 1
// takes the stressed value: the duration left by the consonant before
// would be stale.
#define S_USES(X) CONS_CONTEXT(X)               \
  X(Text, pause, "durations.pause")             \
  X(Text, phone_l, "durations.l")               \
  X(Text, phone_r, "durations.r")               \
  X(Text, phone_p, "durations.p")               \
  X(Text, phone_t, "durations.t")               \
  X(Text, phone_k, "durations.k")               \
  X(Text, phone_s, "durations.s")               \
  X(Text, phone_d, "durations.d")               \
  X(Short, unstressed, "syll_unstressed")       \
  X(Short, word_stress, "word_stress")          \
  X(Short, dialect, "cur_dialect")              \
  X(Short, mexican, "mexican_dialect")          \
  X(Rule, z_dur, "span_ph_z_dur")               \
  X(Rule, D_dur, "span_ph_D_dur")               \
  X(Table<SDur>, ms, "s_dur_ms")
RVM_USES(SUses, S_USES);

// The sibilant's duration by its neighbours, as both dialects time it.
template <class A>
bool s_dur_by_context(rvm::Rule& r, const SUses& u, const A& a) {
  // The tests run from the narrowest neighbour to the widest and each return is final. Before a
  // pause or before p, t or k, what precedes the s does not matter.
  const auto& V = u.ms;
  using W = SDur;
  if (a.named(kN, u.pause)) return a.set(V[W::before_pause].ms);
  if (a.named(kN, u.phone_t)) return a.set(pick(r, {
      {when([&] { return a.syll() == 0; }), V[W::before_t_unstressed].ms},
      {rvm::otherwise, V[W::before_t].ms},
  }));
  if (a.named(kN, u.phone_p) || a.named(kN, u.phone_k)) return a.set(V[W::before_p_or_k].ms);
  if (a.named(kP, u.phone_s)) return a.set(V[W::after_s].ms);
  // l and r are excluded by name as well as through sonority, so they do not reach the z rule even
  // if the phone table does not mark them as sonorants.
  if (a.is(kN, u.voic) && a.is_not(kN, u.son) && !a.named(kN, u.phone_l) && !a.named(kN, u.phone_r)) {
    // The z rule reads the same phone pointers and writes the same seg_dur, so calling it times
    // this very s by the values of z.
    r.call(u.z_dur);
    return true;
  }
  // p, t, k and the voiced obstruents have been answered above, so this is left for the others,
  // such as f.
  if (a.obstruent(kN)) return a.set(V[W::before_obstruent].ms);
  if (a.consonant(kP))
    return a.set(pick(r, {
        {when([&] { return a.consonant(kN) && a.is_not(kN, u.glid); }), V[W::cluster].ms},
        {rvm::otherwise, V[W::after_consonant].ms},
    }));
  // Reads the syll_unstressed flag, which is set to 1 for an unstressed syllable, and not
  // syll_stress as the case before t does.
  return a.set(pick(r, {
      {when([&] { return u.unstressed.get(r) == 1; }), V[W::unstressed].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}

// Mexican Spanish then weakens the s: before d in an unstressed syllable
// it is timed as the approximant D, and between two sonorants, the second
// unstressed, in an unstressed word as z.
bool span_ph_s_dur(rvm::Rule& r, const SUses& u) {
  const Cons a{r, u};
  // The common duration is always worked out first. The weakening below then overwrites seg_dur,
  // and where no weakening applies the common value stands.
  s_dur_by_context(r, u, a);
  if (u.dialect.get(r) != u.mexican.get(r)) return true;
  // An s before d has already been timed as z by the common part; in an unstressed syllable the D
  // value replaces that. In a stressed one this test fails, the d is no sonorant for the next test
  // either, and the z value remains.
  if (a.named(kN, u.phone_d) && u.unstressed.get(r) == 1)
    r.call(u.D_dur);
  else if (a.is(kP, u.son) && a.is(kN, u.son) && a.stress(kN, 0) && u.word_stress.get(r) <= 0)
    r.call(u.z_dur);
  return true;
}
RVM_SHARED(span_ph_s_dur);

// span_ph_w_dur(): the labial-velar glide, by the word boundary.
#define W_USES(X) CONS_CONTEXT(X) X(Streams, word_edge, "durations.word") X(Table<WDurEs>, ms, "w_dur_ms")
RVM_USES(WUses, W_USES);

bool span_ph_w_dur(rvm::Rule& r, const WUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = WDurEs;
  // An obstruent at the end of the word before outranks the boundary, so a w that opens its word
  // after one takes after_obstruent. The case without a preceding phone comes before the boundary
  // test, so word_initial means a later word than the first.
  return a.set(pick(r, {
      {when([&] { return a.obstruent(kP); }), V[W::after_obstruent].ms},
      {when([&] { return !a.P(); }), V[W::first].ms},
      {when([&] { return a.starts_on(u.word_edge); }), V[W::word_initial].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_w_dur);

// span_ph_R_dur(), span_ph_glot_dur(): the trill (and the velar fricative,
// bound to the same body) and the glottal stop, whatever their context.
#define R_CONST_USES(X) X(Real, cons_dur, "seg_dur") X(Table<ConstDur>, ms, "R_dur_ms")
RVM_USES(RConstUses, R_CONST_USES);

// Needs nothing but its table and seg_dur, so it lists neither the neighbours nor burst_dur, and
// the driver's zero leaves it without a release.
bool span_ph_R_dur(rvm::Rule& r, const RConstUses& u) {
  return u.cons_dur.set(r, rvm::Real(u.ms[ConstDur::always].ms));
}
RVM_SHARED(span_ph_R_dur);

#define GLOT_USES(X) X(Real, cons_dur, "seg_dur") X(Table<ConstDur>, ms, "glot_dur_ms")
RVM_USES(GlotUses, GLOT_USES);

bool span_ph_glot_dur(rvm::Rule& r, const GlotUses& u) {
  return u.cons_dur.set(r, rvm::Real(u.ms[ConstDur::always].ms));
}
RVM_SHARED(span_ph_glot_dur);

// span_ph_r_dur(): the tap.
#define RR_USES(X) CONS_CONTEXT(X)                  \
  X(Text, pause, "durations.pause")                 \
  X(Text, phone_p, "durations.p")                   \
  X(Text, phone_t, "durations.t")                   \
  X(Text, phone_k, "durations.k")                   \
  X(Table<RDurEs>, ms, "r_dur_ms")
RVM_USES(RRUses, RR_USES);

bool span_ph_r_dur(rvm::Rule& r, const RRUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = RDurEs;
  // The pause decides first, then the phone before, and only then the phone after. In arte a vowel
  // precedes the r, so the t after it gives before_obstruent; with a consonant before the r that
  // case would not be reached.
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.pause); }), V[W::before_pause].ms},
      {when([&] { return a.consonant(kP) && a.is_not(kP, u.voic); }), V[W::after_voiceless].ms},
      {when([&] { return a.named_any(kP, {&u.phone_p, &u.phone_t, &u.phone_k}); }), V[W::after_p_t_k].ms},
      {when([&] { return a.consonant(kP) && a.is(kP, u.voic); }), V[W::after_voiced].ms},
      {when([&] { return a.obstruent(kN); }), V[W::before_obstruent].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_r_dur);

// span_ph_n_dur(): the dental nasal, by the word boundary.
#define N_USES(X) CONS_CONTEXT(X)                  \
  X(Text, pause, "durations.pause")                \
  X(Streams, word_edge, "durations.word")          \
  X(Short, phrase_final, "word_phrase_final")      \
  X(Table<NDur>, ms, "n_dur_ms")
RVM_USES(NUses, N_USES);

bool span_ph_n_dur(rvm::Rule& r, const NUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = NDur;
  if (a.named(kN, u.pause)) return a.set(V[W::before_pause].ms);
  // Only a consonant in the same word is handled here. In donde the n meets d, a voiced stop,
  // inside the word; in un dedo the boundary sends the n on to the list by stress below.
  if (a.consonant(kN) && !a.ends_on(u.word_edge))
    return a.set(pick(r, {
        {when([&] { return a.voiced_stop(kN); }), V[W::before_voiced_stop].ms},
        {rvm::otherwise, V[W::before_consonant].ms},
    }));
  // Any syllable stress other than 0 counts as stressed here, and it outranks the end of the
  // phrase: word_phrase_final is looked at only for unstressed syllables.
  return a.set(pick(r, {
      {when([&] { return a.syll() != 0; }), V[W::stressed].ms},
      {when([&] { return u.phrase_final.get(r) == 1; }), V[W::phrase_final].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_n_dur);

// span_ph_k_dur(): the velar stop; its closure reads the syllable's
// stress, its release the consonant's own.
#define K_USES(X) CONS_CONTEXT(X)               \
  X(Stream, phrase, "inton_phr")                \
  X(Text, phone_s, "durations.s")               \
  X(Text, phone_ng, "durations.ng")             \
  X(Text, phone_i, "durations.i")               \
  X(Text, phone_y, "durations.y")               \
  X(Text, phone_w, "durations.w")               \
  X(Table<KDur>, ms, "k_dur_ms")
RVM_USES(KUses, K_USES);

bool span_ph_k_dur(rvm::Rule& r, const KUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = KDur;
  // Before s the phone after the s decides: taxi has a vowel there and takes before_s, extra has t
  // and takes before_s_consonant. The glide test is reached only by a glide that also counts as a
  // consonant. In the unstressed group a preceding consonant is tried before the stress of the
  // preceding phone. The outer zeros are not durations, since both inner lists end in otherwise.
  a.set(pick(r, {
      {when([&] { return a.start_on(u.phrase); }), V[W::phrase_initial].ms},
      {when([&] { return a.named(kN, u.phone_s); }), 0,
       {{when([&] { return !a.consonant(kN1); }), V[W::before_s].ms},
        {when([&] { return a.is(kN1, u.glid); }), V[W::before_s_glide].ms},
        {rvm::otherwise, V[W::before_s_consonant].ms}}},
      {when([&] { return a.syll() == 0; }), 0,
       {{when([&] { return a.consonant(kP); }), V[W::unstressed_after_consonant].ms},
        {when([&] { return a.stress(kP, 1); }), V[W::unstressed_after_stressed].ms},
        {rvm::otherwise, V[W::unstressed].ms}}},
      {when([&] { return a.named(kP, u.phone_ng); }), V[W::after_ng].ms},
      {when([&] { return a.consonant(kN); }), V[W::before_consonant].ms},
      {when([&] { return a.consonant(kP); }), V[W::after_consonant].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
  // Fricatives suppress the release as well as stops, so the k before s in taxi has a closure and
  // no burst.
  if (a.is(kN, u.stop) || a.is(kN, u.fric)) return true;
  if (a.stress(kC, 1) && a.named_any(kN, {&u.phone_i, &u.phone_y, &u.phone_w}))
    return a.burst(V[W::burst_stressed_before_front_glide].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(span_ph_k_dur);

// span_ph_t_dur(): the dental stop and its release.
#define TT_USES(X) CONS_CONTEXT(X)              \
  X(Stream, phrase, "inton_phr")                \
  X(Text, phone_n, "durations.n")               \
  X(Text, phone_s, "durations.s")               \
  X(Text, phone_S, "durations.S")               \
  X(Text, phone_w, "durations.w")               \
  X(Text, phone_y, "durations.y")               \
  X(Text, phone_r, "durations.r")               \
  X(Text, t_release, "durations.t_release")     \
  X(Table<TtDur>, ms, "t_dur_ms")
RVM_USES(TtUses, TT_USES);

bool span_ph_t_dur(rvm::Rule& r, const TtUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = TtDur;
  // After the start of the phrase, the phone before is tried first, then the phone after, and
  // stress last. In canto the t follows n and takes after_n although its syllable is unstressed.
  a.set(pick(r, {
      {when([&] { return a.start_on(u.phrase); }), V[W::phrase_initial].ms},
      {when([&] { return a.named(kP, u.phone_n); }), V[W::after_n].ms},
      {when([&] { return a.named(kP, u.phone_s); }), V[W::after_s].ms},
      {when([&] { return a.is(kP, u.stop); }), V[W::after_stop].ms},
      {when([&] { return a.named(kN, u.phone_S); }), V[W::before_S].ms},
      {when([&] { return a.consonant(kN); }), V[W::before_consonant].ms},
      {when([&] { return a.syll() == 0; }), V[W::unstressed].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
  // The release is chosen by a list of its own, independent of the closure, and it ends in
  // otherwise, so a t is given one in every context. A following w is tried before stress, so it
  // keeps its value in stressed syllables too.
  return a.burst(pick(r, {
      {when([&] { return a.named(kN, u.phone_w); }), V[W::burst_before_w].ms},
      {when([&] { return a.stress(kC, 1) && a.named_any(kN, {&u.t_release, &u.phone_y}); }), V[W::burst_stressed_before_front].ms},
      {when([&] { return a.named(kN, u.phone_r); }), V[W::burst_before_r].ms},
      {rvm::otherwise, V[W::burst].ms},
  }));
}
RVM_SHARED(span_ph_t_dur);

// span_ph_g_dur(): the velar stop, always with a short release.
#define G_USES(X) CONS_CONTEXT(X)               \
  X(Stream, phrase, "inton_phr")                \
  X(Text, phone_r, "durations.r")               \
  X(Text, phone_l, "durations.l")               \
  X(Ptr, word_end, "speech_word_end")           \
  X(Table<GDur>, ms, "g_dur_ms")
RVM_USES(GUses, G_USES);

bool span_ph_g_dur(rvm::Rule& r, const GUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = GDur;
  const bool word_final = r.same(u.phone_end, u.word_end);
  // Only the start of the phrase blocks this case, so a g that opens a word after a vowel still
  // counts as between vowels, unlike d.
  const bool between = !a.start_on(u.phrase) && (a.is(kP, u.vow) || a.is(kP, u.glid)) &&
                       (a.is(kN, u.vow) || a.is(kN, u.glid) || a.named(kN, u.phone_r));
  // A nasal before the g gives after_nasal only while the g does not end its word; at the end of
  // the word it is treated like any other consonant. The word_final case further down is therefore
  // for a g with no consonant before it.
  a.set(pick(r, {
      {when([&] { return between; }), V[W::between_vowels].ms},
      {when([&] { return a.consonant(kP); }), 0,
       {{when([&] { return a.is(kP, u.nas) && !word_final; }), V[W::after_nasal].ms},
        {rvm::otherwise, V[W::after_consonant].ms}}},
      {when([&] { return word_final; }), V[W::word_final].ms},
      {when([&] { return a.named(kN, u.phone_l); }), V[W::before_l].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(span_ph_g_dur);

// span_ph_D_dur(): the dental approximant.
#define DD_USES(X) CONS_CONTEXT(X)              \
  X(Text, pause, "durations.pause")             \
  X(Short, word_stress, "word_stress_level")    \
  X(Table<DDDur>, ms, "D_dur_ms")
RVM_USES(DDUses, DD_USES);

// The level read here is word_stress_level, a different variable from the word_stress that the s
// rule tests. A value below 0 settles the duration before the neighbours or the syllable are
// looked at; when s borrows this rule, the neighbours are those of the s.
bool span_ph_D_dur(rvm::Rule& r, const DDUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = DDDur;
  return a.set(pick(r, {
      {when([&] { return a.named(kN, u.pause); }), V[W::before_pause].ms},
      {when([&] { return u.word_stress.get(r) < 0; }), V[W::reduced_word].ms},
      {when([&] { return a.is(kP, u.vow) && a.is(kN, u.vow) && a.stress(kN, 0); }), V[W::before_unstressed_vowel].ms},
      {when([&] { return a.syll() == 1; }), V[W::stressed].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_D_dur);

// span_ph_y_dur(): the palatal glide.
#define Y_USES(X) CONS_CONTEXT(X)               \
  X(Value, asp, "phone.transition=asp")         \
  X(Text, phone_l, "durations.l")               \
  X(Text, phone_r, "durations.r")               \
  X(Table<YDurEs>, ms, "y_dur_ms")
RVM_USES(YUses, Y_USES);

bool span_ph_y_dur(rvm::Rule& r, const YUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = YDurEs;
  // next_stressed includes the vowel test, so the cases that use it need not repeat it.
  const bool next_vowel = a.is(kN, u.vow), next_stressed = next_vowel && a.stress(kN, 1);
  // Asking for a preceding phone first keeps a glide at the very start from being treated as one
  // after a voiceless consonant.
  const bool prev_voiceless = a.P() && a.is_not(kP, u.voic);
  // In pie the glide follows p and precedes a stressed vowel: it takes stressed_after_aspirated if
  // the p has the asp transition, after_voiceless if not. After an aspirated phone with an
  // unstressed vowel next neither case holds, and the general value is used.
  return a.set(pick(r, {
      {when([&] { return a.is(kP, u.vow) && next_vowel; }), V[W::between_vowels].ms},
      {when([&] { return a.named(kP, u.phone_l); }), V[W::after_l].ms},
      {when([&] { return a.named(kP, u.phone_r); }), V[W::after_r].ms},
      {when([&] { return next_stressed && a.is(kP, u.voic) && a.is_not(kP, u.son); }), V[W::stressed_after_voiced_obstruent].ms},
      {when([&] { return next_stressed && prev_voiceless && a.is(kP, u.asp); }), V[W::stressed_after_aspirated].ms},
      {when([&] { return next_vowel && prev_voiceless && !a.is(kP, u.asp); }), V[W::after_voiceless].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_y_dur);

// span_ph_z_dur(): the voiced sibilant (and s before a voiced obstruent).
#define Z_USES(X) CONS_CONTEXT(X) X(Table<ZDur>, ms, "z_dur_ms")
RVM_USES(ZUses, Z_USES);

bool span_ph_z_dur(rvm::Rule& r, const ZUses& u) {
  const Cons a{r, u};
  const auto& V = u.ms;
  using W = ZDur;
  // Zero stress decides first, also for an s sent here by its own rule. An s before d in a
  // stressed syllable thus gets before_voiced_obstruent, and in an unstressed one the unstressed
  // value.
  return a.set(pick(r, {
      {when([&] { return a.syll() == 0; }), V[W::unstressed].ms},
      {when([&] { return a.is(kN, u.voic) && a.is(kN, u.son); }), V[W::before_sonorant].ms},
      {when([&] { return a.is(kN, u.voic) && a.is_not(kN, u.son); }), V[W::before_voiced_obstruent].ms},
      {rvm::otherwise, V[W::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_z_dur);

// span_ph_f_dur(): the labiodental fricative.
#define F_USES(X) CONS_CONTEXT(X) X(Stream, phrase, "inton_phr") X(Table<FDur>, ms, "f_dur_ms")
RVM_USES(FUses, F_USES);

bool span_ph_f_dur(rvm::Rule& r, const FUses& u) {
  const Cons a{r, u};
  // The start of the phrase outranks a following consonant: the f of frente takes phrase_initial
  // when it opens the phrase and before_consonant elsewhere.
  return a.set(pick(r, {
      {when([&] { return a.start_on(u.phrase); }), u.ms[FDur::phrase_initial].ms},
      {when([&] { return a.consonant(kN); }), u.ms[FDur::before_consonant].ms},
      {rvm::otherwise, u.ms[FDur::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_f_dur);

// span_ph_S_dur(): the palatal sibilant; short as the second half of the
// affricate, t and S in one syllable.
#define SS_USES(X) CONS_CONTEXT(X) X(Text, phone_t, "durations.t") X(Streams, syllable, "durations.syllable") \
  X(Table<SSDur>, ms, "S_dur_ms")
RVM_USES(SSUses, SS_USES);

bool span_ph_S_dur(rvm::Rule& r, const SSUses& u) {
  const Cons a{r, u};
  // The syllable test separates the affricate from a t that merely ends the syllable before: if a
  // syllable starts with this S, the general value is used. The t of the pair gets its own length
  // from the before_S case of its rule.
  return a.set(pick(r, {
      {when([&] { return a.named(kP, u.phone_t) && !a.starts_on(u.syllable); }), u.ms[SSDur::after_t_in_syllable].ms},
      {rvm::otherwise, u.ms[SSDur::otherwise].ms},
  }));
}
RVM_SHARED(span_ph_S_dur);

// span_ph_Y_dur(): the palatal obstruent; in no other context its
// duration is left as the consonant before it left it.
#define YY_USES(X) CONS_CONTEXT(X)               \
  X(Value, pal, "phone.place_of_artic=pal")      \
  X(Text, phone_d, "durations.d")                \
  X(Table<YYDur>, ms, "Y_dur_ms")
RVM_USES(YYUses, YY_USES);

bool span_ph_Y_dur(rvm::Rule& r, const YYUses& u) {
  const Cons a{r, u};
  // The name alone is not enough: a d that is not palatal falls through to the manner test on the
  // phone itself.
  if (a.named(kP, u.phone_d) && a.is(kP, u.pal)) return a.set(u.ms[YYDur::after_palatal_d].ms);
  if (a.is(kC, u.fric)) return a.set(u.ms[YYDur::fricative].ms);
  return true;
}
RVM_SHARED(span_ph_Y_dur);

// span_ph_L_dur(): the palatal affricate with its release, each Spanish
// dialect its own lengths; another dialect leaves the duration alone.
#define LL_USES(X) CONS_CONTEXT(X)               \
  X(Short, dialect, "span_dialect")              \
  X(Short, castilian, "cast_dialect_val")        \
  X(Short, mexican, "mex_dialect_val")           \
  X(Table<LLDur>, ms, "L_dur_ms")
RVM_USES(LLUses, LL_USES);

// The dialect is compared with two variables and not with fixed numbers. Duration and release are
// written together in each branch, so a dialect that matches neither gets no release as well. The
// variable read is span_dialect, where the s rule reads cur_dialect.
bool span_ph_L_dur(rvm::Rule& r, const LLUses& u) {
  const Cons a{r, u};
  const int16_t dialect = u.dialect.get(r);
  if (dialect == u.castilian.get(r)) {
    a.set(u.ms[LLDur::castilian].ms);
    return a.burst(u.ms[LLDur::burst].ms);
  }
  if (dialect == u.mexican.get(r)) {
    a.set(u.ms[LLDur::mexican].ms);
    return a.burst(u.ms[LLDur::mexican_burst].ms);
  }
  return true;
}
RVM_SHARED(span_ph_L_dur);

// span_ph_N_dur(), span_ph_Z_dur(): the palatal nasal and the voiced
// palatal sibilant, whatever their context.
#define NN_USES(X) X(Real, cons_dur, "seg_dur") X(Table<ConstDur>, ms, "N_dur_ms")
RVM_USES(NNUses, NN_USES);
// Only seg_dur is written, so the driver inserts no release for this phone.
bool span_ph_N_dur(rvm::Rule& r, const NNUses& u) { return u.cons_dur.set(r, rvm::Real(u.ms[ConstDur::always].ms)); }
RVM_SHARED(span_ph_N_dur);

#define ZZ_USES(X) X(Real, cons_dur, "seg_dur") X(Table<ConstDur>, ms, "Z_dur_ms")
RVM_USES(ZZUses, ZZ_USES);
bool span_ph_Z_dur(rvm::Rule& r, const ZZUses& u) { return u.cons_dur.set(r, rvm::Real(u.ms[ConstDur::always].ms)); }
RVM_SHARED(span_ph_Z_dur);

}  // namespace eses61::durations
