// The Italian consonant rules, one per consonant: each tries its cases in
// order and takes the duration of the first that holds (a row of its
// table in durations.data); the stops then choose their burst the same
// way, a burst of 0 leaving the walk's 0 (no burst segment).
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/itit61/durations/durations.h"

namespace itit61::durations {
namespace {

using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;
using lang_common::speech::kP1;

// What every consonant rule reads: the consonant between seg_start_ptr
// and seg_end_ptr, its neighbours, the units whose edges it tests and the
// duration and burst it writes.
#define ITAL_CONS_CONTEXT(X)                        \
  X(Stream, phone, "phone")                         \
  X(Stream, word, "word")                           \
  X(Stream, syllable, "syllable")                   \
  X(Field, stress, "phone.stress")                  \
  X(Field, syll_value, "syllable.name")             \
  X(Field, word_level, "word.stress_level")         \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, son, "phone.sonority=son")               \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, lab, "phone.place_of_artic=lab")         \
  X(Value, vel, "phone.place_of_artic=vel")         \
  X(Value, front, "phone.backness=front")           \
  X(Value, pause, "phone.name=#")                   \
  X(Ptr, phone_start, "seg_start_ptr")              \
  X(Ptr, phone_end, "seg_end_ptr")                  \
  X(Ptr, range_end, "range_end_ptr")                \
  X(Real, cons_dur, "seg_dur")                      \
  X(Short, burst_dur, "burst_dur")

// The consonant's surroundings with the Italian tests.
template <class U>
struct It : lang_common::speech::Around<U> {
  using A = lang_common::speech::Around<U>;
  It(rvm::Rule& rule, const U& uses) : A{rule, uses} {}
  // The base class depends on U, so its members are not found by their bare names inside this
  // template; rr() and uu() give the rule and the uses without a this-> at each call.
  rvm::Rule& rr() const { return this->r; }
  const U& uu() const { return this->u; }
  // Stressed and unstressed are two separate tests for the values 1 and 0, not each other's
  // negation. With any other stress value both are false, and the consonant falls to the rows that
  // do not ask about stress.
  bool stressed() const { return A::stress(kC, 1); }
  bool unstressed() const { return A::stress(kC, 0); }
  // A consonant that is not a sonorant.
  template <class Place>
  bool obstruent(Place p) const { return A::is(p, uu().con) && !A::is(p, uu().son); }
  // A consonant that is not voiced.
  template <class Place>
  bool voiceless_con(Place p) const { return A::is(p, uu().con) && !A::is(p, uu().voic); }
  // Both the class and the exact stress value have to hold, so a false answer can mean a phone
  // that is no vowel or a vowel with the other stress. The rules therefore ask for 0 and 1
  // separately where both matter.
  template <class Place>
  bool vowel(Place p, int stress) const { return A::is(p, uu().vow) && A::stress(p, stress); }
  // Asked before the plain stop test wherever a rule has a row for each, because a voiced stop
  // passes both.
  template <class Place>
  bool voiced_stop(Place p) const { return A::is(p, uu().stop) && A::is(p, uu().voic); }
  // The first boundary of the unit list at or right of the end of the
  // acoustic nucleus is also a boundary of the edge list (false while that
  // end is unset).
  bool unit_ends_at(const rvm::use::Streams& unit, const rvm::use::Streams& edge) const {
    // range_end_ptr has to be set before the consonant rules run if the phrase-final rows are to
    // be reached; an unset pointer reads as 0.
    const uint32_t from = uu().range_end.get(rr());
    if (from == 0) return false;
    // Only the first stream of each list is looked at, here and in the line below, so a list
    // passed to this test must hold at least one stream, and the order of its streams matters.
    const uint32_t at = rr().context(from, unit.data()[0]);
    return rr().on_stream(at, edge.data()[0]);
  }
  // The level of the word the consonant is in.
  int32_t word_level() const {
    // The scan goes left to the word's boundary, so the consonant may stand anywhere in its word;
    // the word itself is then the token to the right of that boundary.
    const uint32_t start = rr().context(uu().phone_start.get(rr()), uu().word, rvm::leftwards);
    const uint32_t token = start != 0 ? rr().next_token(start, uu().word) : 0;
    // No word found gives 0, the same as a word of level 0. Callers that ask for a level above 0
    // thus treat both alike.
    return token != 0 ? rr().field(token, uu().word_level) : 0;
  }
  // Reading the syllable stream leftwards from the consonant's start: the
  // syllable just before has the value second, or it has first, does not
  // begin at a boundary of the unit, and the one before it has second.
  bool syllables_before(int16_t first, int16_t second, const rvm::use::Streams& unit) const {
    // Holds the boundary between the two syllables, so that the second look can start from there
    // after the scan has moved.
    const rvm::PtrVar before = rr().ptr_local();
    // Each call starts its own scan from the given place, without a fence, so the syllables may
    // lie in an earlier word. With no syllable there the answer is false.
    auto value_is = [&](const auto& from, int16_t v) {
      return rr().scan(from, uu().syllable, rvm::leftwards, rvm::unfenced) && rr().token_next(uu().syllable) &&
             rr().field_eq(uu().syll_value, v);
    };
    // The near syllable alone is enough when it has the second value; the unit's boundary plays no
    // part in that case.
    if (value_is(uu().phone_start, second)) return true;
    // The steps depend on each other: value_is leaves the scan at the near syllable, over_token
    // crosses it, and keep_scan stores the place reached. Stored any earlier, the pointer would
    // lead the next test back to the same syllable.
    if (!(value_is(uu().phone_start, first) && rr().over_token() && rr().keep_scan(before))) return false;
    // With the first value just before the consonant and the second before that, the answer is
    // true only if no boundary of the unit falls between the two syllables.
    return !rr().synced(before, unit) && value_is(before, second);
  }
};
template <class U>
It(rvm::Rule&, const U&) -> It<U>;

// Three boundary lists that several rules share. before(list) and after(list) ask whether the
// consonant begins or ends at such a boundary, and unit_ends_at compares two of the lists.
#define ITAL_LISTS(X) \
  X(Streams, list_P, "durations.list_P") X(Streams, list_W, "durations.list_W") X(Streams, list_Y, "durations.list_Y")

}  // namespace

// ital_ph_p_dur(): the voiceless labial stop and its burst.
#define P_USES(X) ITAL_CONS_CONTEXT(X) ITAL_LISTS(X) \
  X(Value, name_i, "phone.name=i") X(Value, name_y, "phone.name=y") \
  X(Text, p, "durations.p") X(Text, lit_A, "durations.A") X(Table<PDur>, ms, "p_dur_ms")
RVM_USES(PUses, P_USES);

// Sets the duration from the first row that holds, then chooses the burst in a second, separate
// run of cases. The two choices do not affect each other.
bool ital_ph_p_dur(rvm::Rule& r, const PUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = PDur;
  auto dur = [&]() -> int32_t {
    if (a.before(u.list_P)) return V[W::phrase_start].ms;
    // The stress is asked before the phrase end, so an unstressed first half of a double p keeps
    // this row even where the double closes a phrase.
    if (a.unstressed() && a.named(kN, u.p)) return V[W::unstressed_geminate].ms;
    // Only the next phone is compared, so this is the first half of the double; the second half
    // passes by and is timed by the rows below.
    if (a.named(kN, u.p)) return a.unit_ends_at(u.list_W, u.list_P) ? V[W::geminate_phrase_final].ms : V[W::geminate].ms;
    if (a.is(kP, u.nas)) return V[W::after_nasal].ms;
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    // Two rows for an unstressed p: this one inside the word, the next one for what is left, which
    // is the p that begins a word.
    if (!a.before(u.list_W) && a.unstressed()) return V[W::unstressed_in_word].ms;
    if (a.unstressed()) return V[W::unstressed].ms;
    return V[W::otherwise].ms;
  };
  a.set(dur());
  // The first half of a double is held and not released, so no burst is written; the second half
  // gets it when its own turn comes.
  if (a.named(kN, u.p)) return true;
  // The named phones go before the wider front class, so that their own row wins for a phone that
  // belongs to both.
  if (a.is(kN, u.name_i) || a.is(kN, u.name_y)) return a.burst(V[W::burst_before_high].ms);
  if (a.is(kN, u.front)) return a.burst(V[W::burst_before_front].ms);
  if (a.named(kN, u.lit_A)) return a.burst(V[W::burst_before_A].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED_LOCALS(ital_ph_p_dur, 1);

// ital_ph_k_dur(): the voiceless velar stop and its burst.
#define K_USES(X) ITAL_CONS_CONTEXT(X) ITAL_LISTS(X) \
  X(Value, asp, "phone.transition=asp") X(Value, name_y, "phone.name=y") X(Value, name_w, "phone.name=w") \
  X(Text, k, "durations.k") X(Text, n, "durations.n") X(Text, G, "durations.G") X(Text, r_, "durations.r") \
  X(Text, lit_A, "durations.A") X(Text, lit_C, "durations.C") \
  X(Table<SyllValues>, syll, "syllable_values") X(Table<KDur>, ms, "k_dur_ms")
RVM_USES(KUses, K_USES);

// Follows the plan of the p rule, with two additions: the neighbours on both sides are tested for
// obstruents, and an unstressed k may depend on the syllables before it.
bool ital_ph_k_dur(rvm::Rule& r, const KUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = KDur;
  auto dur = [&]() -> int32_t {
    if (a.before(u.list_P)) return V[W::phrase_start].ms;
    // The nasals are asked by name, not by class as in the p rule, so an m before the k does not
    // take this row.
    if (a.named(kP, u.G) || a.named(kP, u.n)) return V[W::after_nasal].ms;
    if (a.unstressed() && a.named(kN, u.k)) return V[W::unstressed_geminate].ms;
    if (a.named(kN, u.k)) return a.unit_ends_at(u.list_W, u.list_P) ? V[W::geminate_phrase_final].ms : V[W::geminate].ms;
    // The phone before is asked first: a k between two obstruents gets this row and not the one
    // for a following obstruent.
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    if (a.obstruent(kN)) return V[W::before_obstruent].ms;
    // Applies to a k that begins a unit of list_Y inside a word. The walk over the syllables comes
    // last, so it is made only when the simpler tests hold.
    if (a.unstressed() && a.before(u.list_Y) && !a.before(u.list_W) &&
        a.syllables_before(u.syll[SyllValues::F].value, u.syll[SyllValues::G].value, u.list_W))
      return V[W::after_unstressed_run].ms;
    if (a.unstressed()) return V[W::unstressed].ms;
    return V[W::otherwise].ms;
  };
  a.set(dur());
  if (a.named(kN, u.lit_A)) return a.burst(V[W::burst_before_A].ms);
  // Needs both the aspirated transition on the k itself and an unstressed vowel next; before a
  // stressed vowel the search goes on to the later rows.
  if (a.is(kC, u.asp) && a.vowel(kN, 0)) return a.burst(V[W::burst_aspirated].ms);
  // A following voiceless stop of any place takes the release away, which covers the first half of
  // a double k without naming it.
  if (a.is(kN, u.stop) && !a.is(kN, u.voic)) return true;
  // The r is excepted by name, so a k before it goes on to the later rows whatever its sonority
  // value.
  if (a.obstruent(kN) && !a.named(kN, u.r_)) return a.burst(V[W::burst_before_obstruent].ms);
  if (a.named(kP, u.k) && a.named(kN, u.lit_C)) return a.burst(V[W::burst_geminate_C].ms);
  if (a.is(kN, u.name_y) || a.is(kN, u.name_w)) return a.burst(V[W::burst_before_glide].ms);
  // A front vowel counts here only with stress 1; before an unstressed one the k gets the general
  // burst.
  if (a.is(kN, u.front) && a.stress(kN, 1)) return a.burst(V[W::burst_before_front_stressed].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED_LOCALS(ital_ph_k_dur, 1);

// ital_ph_d_dur(): the voiced dental stop (the stop of an affricate
// among its cases) and its burst.
#define D_USES(X) ITAL_CONS_CONTEXT(X) ITAL_LISTS(X) \
  X(Text, d, "durations.d") X(Text, z, "durations.z") X(Text, Z, "durations.Z") X(Table<DDur>, ms, "d_dur_ms")
RVM_USES(DUses, D_USES);

bool ital_ph_d_dur(rvm::Rule& r, const DUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = DDur;
  // Either sibilant makes the d the stop of an affricate. The answer is used by two rows below.
  const bool before_z = a.named(kN, u.Z) || a.named(kN, u.z);
  auto dur = [&]() -> int32_t {
    // The phrase start has a row of its own only for the affricate; any other d that begins a
    // phrase is judged by the rows that follow.
    if (a.before(u.list_P) && before_z) return V[W::phrase_start_affricate].ms;
    // Asked before the affricate, so the d in a sequence of nasal, d and z is timed by the nasal.
    if (a.is(kP, u.nas)) return V[W::after_nasal].ms;
    if (before_z) return V[W::affricate].ms;
    // Looks two phones ahead: in d, d, z this is the first d. The second d has the z right after
    // it and has already been taken by the affricate row.
    if (a.named(kN, u.d) && (a.named(kN1, u.Z) || a.named(kN1, u.z))) return V[W::geminate_affricate].ms;
    if (a.unstressed() && a.named(kN, u.d)) return V[W::unstressed_geminate].ms;
    if (a.named(kN, u.d)) return V[W::geminate].ms;
    // Only an unstressed vowel after the d counts; between a vowel and a stressed vowel the d
    // takes the general row.
    if (a.is(kP, u.vow) && a.vowel(kN, 0)) return V[W::between_vowels].ms;
    return V[W::otherwise].ms;
  };
  a.set(dur());
  if (a.named(kN, u.d)) return true;
  return a.burst(V[W::burst].ms);
}
RVM_SHARED_LOCALS(ital_ph_d_dur, 1);

// ital_ph_t_dur(): the voiceless dental stop and its burst.
#define T_USES(X) ITAL_CONS_CONTEXT(X) \
  X(Value, name_i, "phone.name=i") X(Value, name_y, "phone.name=y") X(Value, name_r, "phone.name=r") \
  X(Value, name_w, "phone.name=w") X(Streams, unit, "durations.t_unit") X(Streams, edge, "durations.phrase_edge") \
  X(Text, t, "durations.t") X(Text, s, "durations.s") X(Text, S, "durations.S") \
  X(Table<SyllValues>, syll, "syllable_values") X(Table<TDur>, ms, "t_dur_ms")
RVM_USES(TUses, T_USES);

// The t serves as a plain stop, as half of a double and as the stop of an affricate. Sibilant
// neighbours are therefore asked about in both the duration and the burst.
bool ital_ph_t_dur(rvm::Rule& r, const TUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = TDur;
  auto sibilant = [&](auto place) { return a.named(place, u.S) || a.named(place, u.s); };
  auto dur = [&]() -> int32_t {
    if (a.before(u.edge)) return V[W::phrase_start].ms;
    // Has to come before the next row: the t before this one is itself a voiceless consonant and
    // would otherwise claim the case.
    if (a.named(kP, u.t) && sibilant(kN)) return V[W::geminate_before_s].ms;
    // The second half of a double t with no sibilant after it also ends up here, through the t
    // before it.
    if (a.voiceless_con(kP)) return V[W::after_voiceless].ms;
    if (a.named(kN, u.t)) {
      // The calls share one scan and must keep this order: N moves to the second t, over_token
      // crosses it, and only then can the boundary of the unit be looked for at its end.
      const bool second_ends_unit = a.N() && r.over_token() && r.scan_to_boundary(u.unit);
      // The sequence t, t, s in an unstressed place, with no unit boundary between the second t
      // and the s. With a boundary there the two do not form an affricate, and the double is timed
      // by the rows below.
      if (a.unstressed() && !second_ends_unit && sibilant(kN1)) return V[W::unstressed_geminate_before_s].ms;
      if (a.unit_ends_at(u.unit, u.edge)) return V[W::geminate_phrase_final].ms;
      if (a.stressed()) return V[W::stressed_geminate].ms;
      return V[W::geminate].ms;
    }
    // The narrower case goes first: a t between a nasal and a voiceless consonant would also
    // satisfy the row below.
    if (a.is(kP, u.nas) && a.voiceless_con(kN)) return V[W::nasal_cluster].ms;
    if (a.voiceless_con(kN)) return V[W::before_voiceless].ms;
    // Besides what the k rule asks, the t has to begin a syllable itself, since the walk to the
    // left starts from the t's own start.
    if (a.unstressed() && r.on_stream(u.phone_start.get(r), u.syllable) && !a.before(u.unit) &&
        a.syllables_before(u.syll[SyllValues::t_first].value, u.syll[SyllValues::t_second].value, u.unit))
      return V[W::after_unstressed_run].ms;
    if (a.unstressed()) return V[W::unstressed].ms;
    return V[W::otherwise].ms;
  };
  a.set(dur());
  // Asked before the doubles, so in t, t, s the second t gets the sibilant burst; the first t has
  // a t after it and leaves by the next line without one.
  if (sibilant(kN)) return a.burst(V[W::burst_before_s].ms);
  if (a.named(kN, u.t)) return true;
  // This is the released second half of a double, whose burst depends only on whether i or y
  // follows.
  if (a.named(kP, u.t))
    return a.burst(a.is(kN, u.name_i) || a.is(kN, u.name_y) ? V[W::burst_geminate_high].ms : V[W::burst_geminate].ms);
  if (a.is(kN, u.front) || a.is(kN, u.name_y) || a.is(kN, u.name_r) || a.is(kN, u.name_w))
    return a.burst(V[W::burst_before_front].ms);
  return a.burst(V[W::burst].ms);
}
RVM_SHARED_LOCALS(ital_ph_t_dur, 1);

// ital_ph_b_dur(): the voiced labial stop and its burst.
#define B_USES(X) ITAL_CONS_CONTEXT(X) X(Text, b, "durations.b") X(Table<BDur>, ms, "b_dur_ms")
RVM_USES(BUses, B_USES);

// Sees only the phones around the b and the stress, with no test of a word or phrase edge, so a b
// is timed alike at the start of a phrase and inside a word.
bool ital_ph_b_dur(rvm::Rule& r, const BUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = BDur;
  auto dur = [&]() -> int32_t {
    if (a.unstressed() && a.named(kN, u.b)) return V[W::unstressed_geminate].ms;
    if (a.named(kN, u.b)) return V[W::geminate].ms;
    if (a.is(kP, u.nas)) return V[W::after_nasal].ms;
    // The stress is read from the following consonant, not from the b. This row is the narrower of
    // the two and so has to stand before the plain consonant one.
    if (a.is(kN, u.con) && a.stress(kN, 0)) return V[W::before_unstressed_consonant].ms;
    if (a.is(kN, u.con)) return V[W::before_consonant].ms;
    if (a.vowel(kN, 0)) return V[W::before_unstressed_vowel].ms;
    return V[W::otherwise].ms;
  };
  a.set(dur());
  if (a.named(kN, u.b)) return true;
  // The first half of a double has already left, so a b before this one means the second half,
  // which has a burst row of its own.
  return a.burst(a.named(kP, u.b) ? V[W::burst_after_geminate].ms : V[W::burst].ms);
}
RVM_SHARED(ital_ph_b_dur);

// ital_ph_g_dur(): the voiced velar stop; its burst is always the same.
#define G_USES(X) ITAL_CONS_CONTEXT(X) X(Text, g, "durations.g") X(Table<GDur>, ms, "g_dur_ms")
RVM_USES(GUses, G_USES);

bool ital_ph_g_dur(rvm::Rule& r, const GUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = GDur;
  // The following g is asked about before the preceding nasal, so a double g after a nasal is
  // timed as a double.
  if (a.named(kN, u.g)) a.set(V[W::geminate].ms);
  else if (a.is(kP, u.nas)) a.set(V[W::after_nasal].ms);
  else a.set(V[W::otherwise].ms);
  // Written after every case, including the first half of a double g, where the p, d, t and b
  // rules return without a burst.
  return a.burst(V[W::burst].ms);
}
RVM_SHARED(ital_ph_g_dur);

// ital_ph_w_dur(): the glide w of an onset or a coda.
#define W_USES(X) ITAL_CONS_CONTEXT(X) X(Streams, unit, "durations.third_list") \
  X(Text, lengthening, "durations.lengthening") X(Table<WDur>, ms, "w_dur_ms")
RVM_USES(WUses, W_USES);

bool ital_ph_w_dur(rvm::Rule& r, const WUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = WDur;
  auto dur = [&]() -> int32_t {
    // Every path in this block returns, so the rows after it deal only with a w that has no
    // stressed vowel next.
    if (a.vowel(kN, 1)) {
      // Two rows for a w after an obstruent: this one inside the unit, the next one for a w that
      // begins it.
      if (a.obstruent(kP) && !a.before(u.unit)) return V[W::obstruent_in_word].ms;
      if (a.obstruent(kP)) return V[W::after_obstruent].ms;
      if (a.is(kP, u.vow)) return V[W::after_vowel].ms;
      return V[W::before_stressed].ms;
    }
    // A w after a vowel and before the lengthening mark closes its syllable; the stress of the
    // vowel before it chooses between this row and the next.
    if (a.vowel(kP, 1) && a.named(kN, u.lengthening)) return V[W::stressed_before_lengthening].ms;
    if (a.vowel(kP, 0) && a.named(kN, u.lengthening)) return V[W::before_lengthening].ms;
    if (a.is(kP, u.vow) && a.vowel(kN, 0)) return V[W::between_vowels].ms;
    return V[W::otherwise].ms;
  };
  // A glide has no release, so the rule ends with the duration and leaves the burst alone. The
  // fricative, liquid and nasal rules below do the same.
  return a.set(dur());
}
RVM_SHARED(ital_ph_w_dur);

// ital_ph_y_dur(): the glide y of an onset or a coda.
#define Y_USES(X) ITAL_CONS_CONTEXT(X) ITAL_LISTS(X) X(Text, r_, "durations.r") X(Text, l, "durations.l") \
  X(Text, lit_B, "durations.B") X(Table<YDur>, ms, "y_dur_ms")
RVM_USES(YUses, Y_USES);

bool ital_ph_y_dur(rvm::Rule& r, const YUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = YDur;
  // Worked out before the cases because two rows use it, one for each stress of the following
  // vowel.
  const bool after_liquid = a.named(kP, u.r_) || a.named(kP, u.l);
  // An unstressed vowel next, then any consonants, then a stressed vowel.
  auto before_stress_run = [&] {
    // N and over_token put the scan just past the unstressed vowel, which is where the loop below
    // starts reading.
    if (!a.vowel(kN, 0) || !(a.N() && r.over_token())) return false;
    // With two consonants between the vowels, steps 0 and 1 cross them and step 2 meets the vowel.
    // The limit of 64 phones bounds the walk.
    for (int n = 0; n < 64 && r.token_next(u.phone); ++n) {
      // The first vowel met gives the answer, whichever it is; an unstressed one ends the walk
      // with false, and a stressed vowel further on is not looked for.
      if (r.is(u.vow)) return r.field_eq(u.stress, 1);
      // A phone that is neither vowel nor consonant, such as a pause, ends the run.
      if (!r.is(u.con) || !r.over_token()) return false;
    }
    return false;
  };
  auto dur = [&]() -> int32_t {
    if (after_liquid && a.vowel(kN, 0)) return V[W::liquid_unstressed].ms;
    if (after_liquid && a.vowel(kN, 1)) return V[W::liquid_stressed].ms;
    // Stands before the consonant row because both need an unstressed vowel next; a y after a
    // consonant takes this row when a stressed vowel follows the run. After r or l the liquid rows
    // have already decided.
    if (before_stress_run()) return V[W::before_stress_run].ms;
    if (a.is(kP, u.con) && a.vowel(kN, 0)) return V[W::consonant_unstressed].ms;
    if (a.vowel(kP, 1) && a.named(kN, u.lit_B)) return V[W::stressed_before_B].ms;
    if (a.vowel(kP, 0) && a.named(kN, u.lit_B)) return V[W::unstressed_before_B].ms;
    if (a.is(kP, u.vow) && a.vowel(kN, 0)) return V[W::vowel_unstressed].ms;
    if (a.is(kP, u.vow) && a.vowel(kN, 1)) return V[W::vowel_stressed].ms;
    // At a phrase start the y has its own row only before a stressed vowel; before any other phone
    // the general row applies.
    if (a.before(u.list_P) && a.vowel(kN, 1)) return V[W::phrase_start_stressed].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_ph_y_dur);

// ital_ph_l_dur(): the lateral, the halves of a double l among its cases.
#define L_USES(X) ITAL_CONS_CONTEXT(X) ITAL_LISTS(X) X(Text, l, "durations.l") X(Text, r_, "durations.r") \
  X(Text, R, "durations.R") X(Table<LDur>, ms, "l_dur_ms")
RVM_USES(LUses, L_USES);

bool ital_ph_l_dur(rvm::Rule& r, const LUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = LDur;
  auto dur = [&]() -> int32_t {
    // The second half is settled first, so its place at a word start is seen here and not by the
    // word-start row below. That case is a double l whose halves belong to two words.
    if (a.named(kP, u.l))
      return a.before(u.list_W) && a.stressed() ? V[W::second_stressed_at_word].ms : V[W::second].ms;
    if (a.named(kN, u.l)) {
      // Needs a word level above 0 and an l that does not end its word. With no word found the
      // level is 0 and the search goes on.
      if (a.word_level() > 0 && !a.after(u.list_W)) return V[W::first_in_stressed_word].ms;
      // Reads the stress of the second l, the next phone, not that of this one.
      if (a.stress(kN, 1)) return V[W::first_before_stressed].ms;
      if (a.unit_ends_at(u.list_W, u.list_P)) return V[W::first_phrase_final].ms;
      if (a.unstressed() && a.stress(kN, 0)) return V[W::first_unstressed].ms;
      return V[W::first].ms;
    }
    // The word start is asked before the neighbours, so an l that begins a word gets this row even
    // after an r that ends the word before.
    if (a.before(u.list_W)) return V[W::word_start].ms;
    if (a.named(kN, u.r_) || a.named(kN, u.R)) return V[W::before_r].ms;
    if (a.named(kP, u.r_) || a.named(kP, u.R)) return V[W::after_r].ms;
    if (a.is(kN, u.con)) return V[W::before_consonant].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_ph_l_dur);

// ital_ph_L_dur(): the palatal lateral.
#define PAL_L_USES(X) ITAL_CONS_CONTEXT(X) X(Text, L, "durations.L") X(Text, r_, "durations.r") \
  X(Table<PalLDur>, ms, "pal_l_dur_ms")
RVM_USES(PalLUses, PAL_L_USES);

bool ital_ph_L_dur(rvm::Rule& r, const PalLUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = PalLDur;
  auto dur = [&]() -> int32_t {
    // In a word with a level above 0 one of these three rows is always taken, so the rows for the
    // halves of a double L are reached only at level 0 or below.
    if (a.word_level() > 0) {
      if (a.is(kP, u.nas)) return V[W::stressed_after_nasal].ms;
      if (a.obstruent(kP)) return V[W::stressed_after_obstruent].ms;
      return V[W::stressed].ms;
    }
    // The second half is asked before the first, so an L with an L on both sides counts as a
    // second half.
    if (a.named(kP, u.L)) return V[W::after_L].ms;
    if (a.named(kN, u.L)) return a.stressed() ? V[W::stressed_before_L].ms : V[W::before_L].ms;
    if (a.named(kP, u.r_)) return V[W::after_r].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_ph_L_dur);

// ital_ph_r_dur(): the tap.
#define R_USES(X) ITAL_CONS_CONTEXT(X) X(Streams, edge, "durations.phrase_edge") X(Text, r_, "durations.r") \
  X(Text, l, "durations.l") X(Text, lengthening, "durations.lengthening") X(Table<RDur>, ms, "r_dur_ms")
RVM_USES(RUses, R_USES);

bool ital_ph_r_dur(rvm::Rule& r, const RUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = RDur;
  auto dur = [&]() -> int32_t {
    // Both halves of a double r share one row, so either neighbour is enough.
    if (a.named(kP, u.r_) || a.named(kN, u.r_)) return V[W::geminate].ms;
    if (a.named(kN, u.l)) return V[W::before_l].ms;
    if (a.named(kP, u.l)) return V[W::after_l].ms;
    // An r at the start of a phrase is timed like one after the lengthening mark. The two
    // conditions share a row, so a change of its value moves both.
    if (a.named(kP, u.lengthening) || a.before(u.edge)) return V[W::after_lengthening].ms;
    if (a.named(kN, u.lengthening)) return V[W::before_lengthening].ms;
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    // Obstruents have just been taken out by the row above, so what is left for this one is a
    // voiced sonorant before the r.
    if (a.is(kP, u.con) && a.is(kP, u.voic)) return V[W::after_voiced].ms;
    if (a.obstruent(kN)) return V[W::before_obstruent].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_ph_r_dur);

// ital_ph_R_dur(): the trill.
#define TRILL_USES(X) ITAL_CONS_CONTEXT(X) X(Text, lit_B, "durations.B") X(Table<TrillDur>, ms, "trill_dur_ms")
RVM_USES(TrillUses, TRILL_USES);

// A single test on the next phone chooses between two rows; the stress and the place in the word
// play no part.
bool ital_ph_R_dur(rvm::Rule& r, const TrillUses& u) {
  const It a{r, u};
  return a.set(a.named(kN, u.lit_B) ? u.ms[TrillDur::before_B].ms : u.ms[TrillDur::otherwise].ms);
}
RVM_SHARED(ital_ph_R_dur);

// ital_ph_f_dur(): the voiceless labial fricative.
#define F_USES(X) ITAL_CONS_CONTEXT(X) X(Streams, word_list, "durations.t_unit") \
  X(Streams, edge, "durations.phrase_edge") X(Text, f, "durations.f") X(Table<FDur>, ms, "f_dur_ms")
RVM_USES(FUses, F_USES);

bool ital_ph_f_dur(rvm::Rule& r, const FUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = FDur;
  auto dur = [&]() -> int32_t {
    if (a.named(kN, u.f)) {
      // The phrase end is asked before the stress, the other way round from the p and k rules, so
      // a phrase-final double f takes this row whether it is stressed or not.
      if (a.unit_ends_at(u.word_list, u.edge)) return V[W::geminate_phrase_final].ms;
      return a.unstressed() ? V[W::unstressed_geminate].ms : V[W::geminate].ms;
    }
    // The second half of a double f also comes here, since the f before it is a voiceless
    // consonant.
    if (a.voiceless_con(kP)) return V[W::after_voiceless].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_ph_f_dur);

// ital_ph_s_dur(): the voiceless alveolar fricative.
#define S_USES(X) ITAL_CONS_CONTEXT(X) X(Streams, word_list, "durations.t_unit") \
  X(Streams, edge, "durations.phrase_edge") X(Streams, unit, "durations.third_list") X(Text, s, "durations.s") \
  X(Text, t, "durations.t") X(Table<SDur>, ms, "s_dur_ms")
RVM_USES(SUses, S_USES);

bool ital_ph_s_dur(rvm::Rule& r, const SUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = SDur;
  auto dur = [&]() -> int32_t {
    if (a.before(u.edge)) return V[W::phrase_start].ms;
    if (a.named(kN, u.s)) {
      if (a.unit_ends_at(u.word_list, u.edge)) return V[W::geminate_phrase_final].ms;
      return a.stressed() ? V[W::stressed_geminate].ms : V[W::geminate].ms;
    }
    // Asked before the look at the next phone, so the second half of a double s keeps its own row
    // whatever follows it.
    if (a.named(kP, u.s)) return V[W::second].ms;
    // N must come first, since it moves to the next phone that the voicing test then reads. With
    // no next phone the row does not apply.
    if (a.N() && !r.is(u.voic)) return V[W::before_voiceless].ms;
    // A t just before counts only if the s does not begin a unit: inside it the two form an
    // affricate, across a boundary they are separate sounds.
    if (!a.before(u.unit) && a.named(kP, u.t)) return V[W::after_t].ms;
    if (a.vowel(kN, 0)) return V[W::before_unstressed].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_ph_s_dur);

// ital_ph_z_dur(): the voiced alveolar fricative.
#define Z_USES(X) ITAL_CONS_CONTEXT(X) ITAL_LISTS(X) X(Text, d, "durations.d") X(Table<ZDur>, ms, "z_dur_ms")
RVM_USES(ZUses, Z_USES);

bool ital_ph_z_dur(rvm::Rule& r, const ZUses& u) {
  const It a{r, u};
  // A d before the z counts only when no boundary of list_Y falls between them; a z that begins
  // such a unit takes the general row.
  return a.set(!a.before(u.list_Y) && a.named(kP, u.d) ? u.ms[ZDur::after_d].ms : u.ms[ZDur::otherwise].ms);
}
RVM_SHARED(ital_ph_z_dur);

// ital_ph_S_dur(): the voiceless palatal fricative.
#define SH_USES(X) ITAL_CONS_CONTEXT(X) X(Text, t, "durations.t") X(Table<ShDur>, ms, "sh_dur_ms")
RVM_USES(ShUses, SH_USES);

bool ital_ph_S_dur(rvm::Rule& r, const ShUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  if (a.named(kP, u.t)) return a.set(V[ShDur::after_t].ms);
  // Tests the stress value of the phone before without asking for a vowel, so any phone with
  // stress 0 qualifies. A t has already been taken by the line above.
  if (a.stress(kP, 0)) return a.set(V[ShDur::after_unstressed].ms);
  return a.set(V[ShDur::otherwise].ms);
}
RVM_SHARED(ital_ph_S_dur);

// ital_ph_Z_dur(): the voiced palatal fricative.
#define ZH_USES(X) ITAL_CONS_CONTEXT(X) X(Text, pair_E, "durations.pair_E") X(Text, d, "durations.d") \
  X(Table<ZhDur>, ms, "zh_dur_ms")
RVM_USES(ZhUses, ZH_USES);

bool ital_ph_Z_dur(rvm::Rule& r, const ZhUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  // The pair is read leftwards: its first phone is the one just before.
  if (r.scan(u.phone_start, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.pair_E)) return a.set(V[ZhDur::after_E].ms);
  // Reached only if the pair did not match, so a Z that has both the pair and a d before it would
  // be timed by the pair.
  if (a.named(kP, u.d)) return a.set(V[ZhDur::after_d].ms);
  return a.set(V[ZhDur::otherwise].ms);
}
RVM_SHARED(ital_ph_Z_dur);

// ital_ph_T_dur(), ital_ph_F_dur(), ital_ph_D_dur() (also ital_ph_v_dur):
// one duration in every context.
#define T_AFFR_USES(X) X(Real, cons_dur, "seg_dur") X(Table<OneDur>, ms, "affricate_T_dur_ms")
// These rules bind only the duration and a table of one row, without the shared context, because
// they look at no neighbour.
RVM_USES(TAffrUses, T_AFFR_USES);
bool ital_ph_T_dur(rvm::Rule& r, const TAffrUses& u) { return u.cons_dur.set(r, rvm::Real(u.ms[OneDur::always].ms)); }
RVM_SHARED(ital_ph_T_dur);
#define F_ANY_USES(X) X(Real, cons_dur, "seg_dur") X(Table<OneDur>, ms, "F_dur_ms")
RVM_USES(FAnyUses, F_ANY_USES);
bool ital_ph_F_dur(rvm::Rule& r, const FAnyUses& u) { return u.cons_dur.set(r, rvm::Real(u.ms[OneDur::always].ms)); }
RVM_SHARED(ital_ph_F_dur);
#define D_AFFR_USES(X) X(Real, cons_dur, "seg_dur") X(Table<OneDur>, ms, "affricate_D_dur_ms")
RVM_USES(DAffrUses, D_AFFR_USES);
bool ital_ph_D_dur(rvm::Rule& r, const DAffrUses& u) { return u.cons_dur.set(r, rvm::Real(u.ms[OneDur::always].ms)); }
RVM_SHARED(ital_ph_D_dur);
// The v has no table of its own: it runs the D rule, so a change to affricate_D_dur_ms changes the
// v as well.
RVM_SHARED_AS(ital_ph_v_dur, ital_ph_D_dur);

// ital_ph_G_dur(): the velar nasal, and an n before a velar.
#define VEL_N_USES(X) ITAL_CONS_CONTEXT(X) X(Table<VelNDur>, ms, "vel_n_dur_ms")
RVM_USES(VelNUses, VEL_N_USES);

// Also called by the n rule for an n before a velar, so a change to these rows changes the timing
// of that n too.
bool ital_ph_G_dur(rvm::Rule& r, const VelNUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = VelNDur;
  // A voiced stop is also a stop, so it has to be asked about before the next line, which then
  // stands for the voiceless ones.
  if (a.voiced_stop(kN)) return a.set(V[W::before_voiced_stop].ms);
  if (a.is(kN, u.stop)) return a.set(V[W::before_stop].ms);
  // The segment is the phone just left of seg_end_ptr.
  if (r.scan(u.phone_end, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone) && r.field_eq(u.stress, 0))
    return a.set(V[W::unstressed].ms);
  return a.set(V[W::otherwise].ms);
}
RVM_SHARED(ital_ph_G_dur);

// ital_ph_n_dur(): the dental nasal; before a velar it is timed as the
// velar nasal.
#define N_USES(X) ITAL_CONS_CONTEXT(X) X(Streams, word_list, "durations.t_unit") \
  X(Streams, edge, "durations.phrase_edge") X(Text, n, "durations.n") X(Text, l, "durations.l") \
  X(Text, L, "durations.L") X(Text, r_, "durations.r") X(Text, R, "durations.R") X(Text, t, "durations.t") \
  X(Text, s, "durations.s") X(Text, S, "durations.S") X(Rule, vel_n, "ital_ph_G_dur") X(Table<NDur>, ms, "n_dur_ms")
RVM_USES(NUses, N_USES);

bool ital_ph_n_dur(rvm::Rule& r, const NUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = NDur;
  // Liquids are settled before the velar test and the other cases, whatever the stress of the n or
  // the phone before it.
  if (a.named_any(kN, {&u.l, &u.L, &u.R, &u.r_})) return a.set(V[W::before_liquid].ms);
  // The called rule sets the duration itself and its answer is passed on. An n before a voiced
  // velar stop therefore takes the row of that rule, not the voiced-stop row below.
  if (a.is(kN, u.vel)) return r.call(u.vel_n);
  auto dur = [&]() -> int32_t {
    // Looks two phones ahead for t and a sibilant, the parts of an affricate. Only an unstressed n
    // has this row; a stressed one goes on through the cases.
    if (a.unstressed() && a.named(kN, u.t) && (a.named(kN1, u.S) || a.named(kN1, u.s)))
      return V[W::unstressed_before_affricate].ms;
    if (a.voiced_stop(kN)) return V[W::before_voiced_stop].ms;
    if (a.is(kP, u.vow) && a.vowel(kN, 0)) return V[W::between_vowels].ms;
    if (a.unstressed() && a.named(kN, u.n)) return V[W::unstressed_geminate].ms;
    // As in the p rule, the unstressed double has already left by the row above, so the phrase end
    // matters only for the others.
    if (a.named(kN, u.n)) return a.unit_ends_at(u.word_list, u.edge) ? V[W::geminate_phrase_final].ms : V[W::geminate].ms;
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_ph_n_dur);

// ital_ph_N_dur(): the palatal nasal, long by nature: its halves.
#define PAL_N_USES(X) ITAL_CONS_CONTEXT(X) X(Text, N, "durations.N") X(Table<PalNDur>, ms, "pal_n_dur_ms")
RVM_USES(PalNUses, PAL_N_USES);

bool ital_ph_N_dur(rvm::Rule& r, const PalNUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  // The phone before is asked first, so an N with an N on both sides is timed as a second half.
  if (a.named(kP, u.N)) return a.set(V[PalNDur::second].ms);
  if (a.named(kN, u.N)) return a.set(V[PalNDur::first].ms);
  return a.set(V[PalNDur::otherwise].ms);
}
RVM_SHARED(ital_ph_N_dur);

// ital_ph_m_dur(): the labial nasal.
#define M_USES(X) ITAL_CONS_CONTEXT(X) ITAL_LISTS(X) X(Text, m, "durations.m") X(Text, n, "durations.n") \
  X(Text, r_, "durations.r") X(Text, R, "durations.R") X(Table<MDur>, ms, "m_dur_ms")
RVM_USES(MUses, M_USES);

bool ital_ph_m_dur(rvm::Rule& r, const MUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = MDur;
  auto dur = [&]() -> int32_t {
    if (a.named(kN, u.R) || a.named(kN, u.r_)) return V[W::before_r].ms;
    if (a.voiced_stop(kN)) return V[W::before_voiced_stop].ms;
    // This row and the next differ only in the stress of the following vowel; an m between vowels
    // whose second has neither value passes both.
    if (a.is(kP, u.vow) && a.vowel(kN, 0)) return V[W::vowel_unstressed].ms;
    if (a.is(kP, u.vow) && a.vowel(kN, 1)) return V[W::vowel_stressed].ms;
    if (a.unstressed() && a.named(kN, u.m)) return V[W::unstressed_geminate].ms;
    if (a.named(kN, u.n)) return a.unit_ends_at(u.list_W, u.list_P) ? V[W::before_n_phrase_final].ms : V[W::before_n].ms;
    // No phone at all before the m. The rows above that ask for a vowel before it do not hold in
    // that case, so it can wait until here.
    if (!a.P()) return V[W::first_phone].ms;
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_ph_m_dur);

// ital_glid_dur(): a glide by the phones around it and the level of its
// word. The glide is the one phone between seg_start_ptr and seg_end_ptr.
#define GLIDE_USES(X) ITAL_CONS_CONTEXT(X) X(Ptr, word_start, "word_start_ptr") \
  X(Streams, unit, "durations.glide_list") X(Text, k, "durations.k") X(Text, lengthening, "durations.lengthening") \
  X(Table<GlideDur>, ms, "glide_dur_ms")
RVM_USES(GlideUses, GLIDE_USES);

bool ital_glid_dur(rvm::Rule& r, const GlideUses& u) {
  const It a{r, u};
  const auto& V = u.ms;
  using W = GlideDur;
  // Crossing the phone has to land exactly on seg_end_ptr. If the segment holds more than one
  // phone this is false, and the general row is taken without a look at the neighbours.
  const bool one_phone = a.C() && r.over_token() && r.at(u.phone_end);
  int32_t level = 0;
  // The word start may be unset, and there may be no word after it; in both cases the level stays
  // 0.
  if (u.word_start.get(r) != 0) {
    const uint32_t token = r.token_after(u.word_start.get(r), u.word);
    if (token != 0) level = r.field(token, u.word_level);
  }
  // Level 0 counts as strong, and so does a missing word. Only a negative level leads to the weak
  // rows: at level -1 an onset glide before a stressed vowel takes onset_stressed_weak.
  const bool strong = level >= 0;
  // Anything next that is neither a vowel nor a pause counts. With no next phone this is false,
  // and the glide may still be at the end of a unit.
  const bool before_consonant = a.N() && !r.is(u.vow) && !r.is(u.pause);
  const bool at_unit_end = a.after(u.unit) && !a.named(kN, u.lengthening);
  auto dur = [&]() -> int32_t {
    if (!one_phone) return V[W::otherwise].ms;
    // An onset glide after a consonant, but not after a labial or a k; a glide after one of those
    // goes on to the later rows.
    if (a.P() && !r.is(u.vow) && !a.is(kP, u.lab) && !a.named(kP, u.k) && a.is(kN, u.vow)) {
      if (a.stress(kN, 1)) return strong ? V[W::onset_stressed].ms : V[W::onset_stressed_weak].ms;
      // A vowel whose stress is neither 1 nor 0 leaves this block without a row and goes on
      // through the cases below.
      if (a.stress(kN, 0)) return V[W::onset_unstressed].ms;
    }
    // The level of the word matters only beside a stressed vowel; the rows for an unstressed one
    // have no weak form.
    if (a.vowel(kP, 1) && before_consonant) return strong ? V[W::stressed_coda].ms : V[W::stressed_coda_weak].ms;
    if (a.vowel(kP, 0) && before_consonant) return V[W::unstressed_coda].ms;
    if (a.vowel(kP, 1) && at_unit_end) return strong ? V[W::stressed_final].ms : V[W::stressed_final_weak].ms;
    if (a.vowel(kP, 0) && at_unit_end) return V[W::unstressed_final].ms;
    if (a.vowel(kP, 1) && a.named(kN, u.lengthening)) return V[W::stressed_lengthening].ms;
    if (a.vowel(kP, 0) && a.named(kN, u.lengthening)) return V[W::unstressed_lengthening].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(ital_glid_dur);

}  // namespace itit61::durations
