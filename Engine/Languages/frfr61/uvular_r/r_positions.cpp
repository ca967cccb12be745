// The France French r by its place: at the start or end of an intonation
// phrase, after an obstruent, between vowels, after its vowel. Each
// position rule sets the r's source targets; some place voicing,
// frication and tilt on the tracks themselves and raise the flags that
// keep the amplitude rules from placing them again. The values are
// uvular_r.data's.
#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/track_writer.h"
#include "Engine/Languages/frfr61/nasals_glides/nasals_glides.h"
#include "Engine/Languages/frfr61/uvular_r/uvular_r.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::uvular_r {
namespace {

using frfr61::nasals_glides::put;
using frfr61::nasals_glides::track_amplitude;
using lang_common::acoustic::kNoTarget;
using lang_common::acoustic::Segment;
using rvm::is;
using rvm::named;
using rvm::Real;

// av and av2 are the first and second voicing value of a rule that places voicing as points. share
// is a percentage of the r's duration, used to find a point in time.
#define SOURCE_COLUMNS(C)                                                                                     \
  C(value, av) C(value, av2) C(value, af) C(value, a1f) C(value, a2f) C(value, a3f) C(value, a4f) C(value, a5f) \
  C(value, ab) C(value, di) C(value, ah) C(value, tl) C(value, share)
// Some rows serve for a few cells only. final_after_nasalized and intervocalic_word_initial lend
// just their av, cluster_voiced and phrase_initial_breathy their av and av2, and the four rows
// from cluster_before_P11 to cluster_otherwise just their ah. Filling other cells of those rows
// has no effect.
#define SOURCE_ROWS(R)                                                                                        \
  R(phrase_initial, "phrase_initial") R(phrase_initial_short, "phrase_initial_short")                         \
  R(phrase_initial_breathy, "phrase_initial_breathy") R(final_after_vowel, "final_after_vowel")               \
  R(final_after_nasalized, "final_after_nasalized") R(final_after_consonant, "final_after_consonant")          \
  R(cluster_before_P11, "cluster_before_P11") R(cluster_after_voiced, "cluster_after_voiced")                 \
  R(cluster_before_high, "cluster_before_high") R(cluster_otherwise, "cluster_otherwise")                     \
  R(cluster_before_P9, "cluster_before_P9") R(cluster, "cluster") R(cluster_voiced, "cluster_voiced")         \
  R(intervocalic, "intervocalic") R(intervocalic_word_initial, "intervocalic_word_initial")                   \
  R(coda_before_voiced, "coda_before_voiced") R(coda_before_voiceless, "coda_before_voiceless")               \
  R(otherwise, "otherwise")
RVM_TABLE(RSources, SOURCE_COLUMNS, SOURCE_ROWS);
#define MS_COLUMN(C) C(value, ms)
// short_phrase_initial is a length to compare with, voicing_gap a delay added to a point in time.
#define R_TIME_ROWS(R) R(short_phrase_initial, "short_phrase_initial") R(voicing_gap, "voicing_gap")
RVM_TABLE(RTimes, MS_COLUMN, R_TIME_ROWS);

#define COARTIC_COLUMNS(C)                                                                                      \
  C(value, f1_start) C(value, f1_end) C(value, f2_end) C(value, f3_end) C(value, f4_start) C(value, f4_end)    \
  C(value, f2_start) C(value, f3_start)
// As with the loci, these rows are laid over one another: one for height, f4, one for the
// following phone, and phrase_initial on top where it applies.
#define COARTIC_ROWS(R)                                                                                         \
  R(high_front, "high_front") R(high_back, "high_back") R(other_height, "other_height") R(f4, "f4")             \
  R(before_i_j, "before_i_j") R(before_y_H, "before_y_H") R(before_e, "before_e") R(before_E, "before_E")       \
  R(before_E_nas, "before_E_nas") R(before_eu, "before_eu") R(before_oe, "before_oe")                           \
  R(before_oe_nas, "before_oe_nas") R(before_a, "before_a") R(before_a_nas, "before_a_nas") R(before_c, "before_c") \
  R(before_o, "before_o") R(before_o_nas, "before_o_nas") R(before_u_w, "before_u_w") R(before_other, "before_other") \
  R(phrase_initial, "phrase_initial")
RVM_TABLE(RCoarticulation, COARTIC_COLUMNS, COARTIC_ROWS);

// The r, its neighbours' fields, the edges of its units, its times and the
// source targets and flags the position rules set.
#define R_USES(X)                                                                                               \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr")                               \
  X(Streams, phrase_edge, "speech.sync_stream_a") X(Value, vow, "phone.class=vow") X(Value, con, "phone.class=con") \
  X(Value, son, "phone.sonority=son") X(Value, voic, "phone.voicing=voic") X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, nasalized, "phone.nasality=nasalized") X(Value, high, "phone.height=high")                         \
  X(Value, front, "phone.backness=front") X(Value, back, "phone.backness=back") X(Value, round, "phone.rounded=round") \
  X(Value, named_r, "phone.name=r") X(Value, named_l, "phone.name=l") X(Value, named_x, "phone.name=x")        \
  X(Text, P2, "acoustic.P2") X(Text, P9, "acoustic.P9") X(Text, P11, "acoustic.P11")                           \
  X(Real, seg_start, "seg_start_time") X(Real, seg_end, "seg_end_time") X(Real, seg_dur, "seg_dur")            \
  X(Ptr, start_ptr, "seg_start_ptr2") X(Ptr, end_ptr, "seg_end_ptr2") X(Ptr, word_first_syll, "word_first_syll_ptr") \
  X(TokenField, breathi, "cur_klatt.breathi") X(Short, breath_tl, "breath_tl")                                 \
  X(Short, av, "av_target") X(Short, ah, "ah_target") X(Short, af, "af_target") X(Short, a2f, "a2f_target")    \
  X(Short, a3f, "a3f_target") X(Short, a4f, "a4f_target") X(Short, tl, "tl_target") X(Short, di, "di_target")  \
  X(Short, nas_av_done, "nas_av_done") X(Short, fric_amps_set, "fric_amps_set") X(Short, tl_set, "tl_target_set") \
  X(Short, av_track, "av_track") X(Short, tl_track, "tl_track") X(Short, a1f_track, "a1f_track")               \
  X(Short, a2f_track, "a2f_track") X(Short, a3f_track, "a3f_track") X(Short, a4f_track, "a4f_track")           \
  X(Short, a5f_track, "a5f_track") X(Short, ab_track, "ab_track") X(Rule, doAV, "doAV") X(Rule, doAF, "doAF")   \
  X(Int, dropped, "breakpoints_dropped") X(Table<RSources>, sources, "r_sources") X(Table<RTimes>, times, "r_times")

// The r in hand: its places, its times and the writers of its values.
template <class U>
class R : public Segment<U> {
 public:
  // The three locals belong to the rule and exist because the writers are called with variables,
  // not plain numbers. The object is built once at the top of each position rule and used for the
  // whole call.
  R(rvm::Rule& r, const U& u)
      : Segment<U>(r, u, typename Segment<U>::Unfenced{}),
        r_(r),
        u_(u),
        from_(r.real_local()),
        to_(r.real_local()),
        value_(r.short_local()),
        on_track_(r, u.dropped) {}

  // The times are read from the program's variables at each call, not stored in the object.
  Real start() const { return u_.seg_start.get(r_); }
  Real end() const { return u_.seg_end.get(r_); }
  Real dur() const { return u_.seg_dur.get(r_); }
  // share percent of the r's duration after its start (the product and
  // the quotient each rounded to the real's precision).
  Real at_share(int16_t share) const { return start() + dur() * Real(share) / Real(100); }
  // Turns a table entry into a Real so that it can be compared with the duration or added to a
  // time.
  Real ms(RTimes::Row row) const { return Real(u_.times[row].ms); }
  // Half the voice's tilt, cut toward zero.
  int16_t half_tilt() const { return static_cast<int16_t>(u_.breath_tl.get(r_) / 2); }

  // The targets of a source row ("-" leaves a target alone); a row whose
  // voicing is placed as points (with_av false) leaves av_target alone,
  // and one whose diplophonia the context withholds (with_di false)
  // leaves di_target.
  void targets(RSources::Row row, bool with_av = true, bool with_di = true) const {
    // Only av, af, a2f, a3f, a4f and di are passed on here. The aspiration, the tilt, the second
    // voicing value and the share in the same row are left to the calling rule, so a number
    // entered there does nothing unless that rule reads it.
    const RSources::Values& v = u_.sources[row];
    if (with_av) put(r_, u_.av, v.av);
    put(r_, u_.af, v.af), put(r_, u_.a2f, v.a2f), put(r_, u_.a3f, v.a3f), put(r_, u_.a4f, v.a4f);
    if (with_di) put(r_, u_.di, v.di);
  }
  // Equal times place the value at a single point, different times over a stretch. frication
  // always uses a single point.
  void voicing(int16_t v, Real t1, Real t2) const { write(u_.doAV, v, t1, t2); }
  void frication(int16_t v, Real t) const { write(u_.doAF, v, t, t); }
  // Both French programs bind addStreamArraySsVal to the counting writer,
  // whose steps run in the r's own call.
  void on_track(const rvm::use::Short& track, int16_t v, Real t1, Real t2) const { on_track_(track, v, t1, t2); }
  // Nothing in these rules lowers a flag again; they only raise it, once their own values are
  // placed.
  void done(const rvm::use::Short& flag) const { flag.set(r_, int16_t{1}); }

 private:
  // voicing and frication share the same three locals, so each call fills them all before the
  // writer runs.
  void write(const rvm::use::Rule& writer, int16_t v, Real t1, Real t2) const {
    value_.set(r_, v);
    from_.set(r_, t1), to_.set(r_, t2);
    r_.call(writer, value_, from_, to_, u_.start_ptr, u_.end_ptr);
  }
  rvm::Rule& r_;
  const U& u_;
  rvm::RealVar from_, to_;
  rvm::ShortVar value_;
  lang_common::acoustic::track_writer::CountedTrackWriter on_track_;
};

#define PH_R_USES(X)                                                                                            \
  R_USES(X) X(Rule, loci, "stanfren_uvu_Fv") X(Rule, initial, "do_stanfren_phrase_initial_r")                 \
  X(Rule, final, "do_stanfren_phrase_final_r") X(Rule, cluster, "do_stanfren_cons_clust_r")                   \
  X(Rule, intervocalic, "do_stanfren_intervocalic_r") X(Rule, coda, "do_stanfren_r_coda")
RVM_USES(PhRUses, PH_R_USES);

// The formants are settled first, then the r is sent to one position rule by the first test that
// holds. The tests overlap, so their order matters: the phrase edges win over the consonant
// before, that over the place between vowels, and that over the coda.
bool stanfren_ph_r(rvm::Rule& r, const PhRUses& u) {
  const R<PhRUses> n(r, u);
  // The result is not looked at, so the position rules run even when the loci rule fails. The call
  // has to come first because the cluster rule replaces formant targets that this one sets.
  r.call(u.loci);
  const auto prev = n.prev(), next = n.next(), prev2 = n.before_prev(), next2 = n.after_next();
  const auto vocalic = is(u.vow) || is(u.glid);
  // A P2 next to the r is looked through to the phone behind it. Vowel, P2, r, vowel thus still
  // counts as having a vowel on both sides.
  const bool vocalic_left = n.holds(vocalic, prev) || (n.holds(named(u.P2), prev) && n.holds(vocalic, prev2));
  const bool vocalic_right = n.holds(vocalic, next) || (n.holds(named(u.P2), next) && n.holds(vocalic, next2));
  // Wider than the vowels: anything nasalized and an l can also carry an r after them.
  const auto coda_host = is(u.vow) || is(u.nasalized) || is(u.named_l);
  if (n.holds(named(u.P9), prev) || n.edge_before(u.phrase_edge)) {
    // Tested before the end of the phrase, so an r that is a phrase by itself is treated as
    // initial.
    r.call(u.initial);
  } else if (n.holds(named(u.P9), next) || n.edge_after(u.phrase_edge)) {
    r.call(u.final);
  } else if (n.holds(is(u.con) && !is(u.son) && !is(u.named_r), prev)) {
    // Reached after a consonant that is neither sonorant nor another r. An r after an r is left
    // for the coda test, which looks one phone further back.
    r.call(u.cluster);
  } else if (vocalic_left && vocalic_right) {
    // Has to precede the coda test, which would also accept an r with a vowel before it, whatever
    // follows.
    r.call(u.intervocalic);
  } else if (n.holds(coda_host, prev) || (n.holds(is(u.named_r), prev) && n.holds(coda_host, prev2))) {
    r.call(u.coda);
  } else {
    // Here the targets are set and no flag is raised, so the placing is left to the amplitude
    // rules.
    n.targets(RSources::otherwise);
  }
  return true;
}

#define FREN_PH_R_USES(X) \
  X(Short, dialect, "dialect_id") X(Short, standard, "dialect_standard") X(Rule, standard_r, "stanfren_ph_r")
RVM_USES(FrenPhRUses, FREN_PH_R_USES);

// The r of the consonant dispatch: the France French r; another dialect's
// r has rules of its own.
bool fren_ph_r(rvm::Rule& r, const FrenPhRUses& u) {
  // For any other dialect nothing is called and the rule still succeeds.
  if (u.dialect.get(r) == u.standard.get(r)) r.call(u.standard_r);
  return true;
}

RVM_USES(RUses, R_USES);

// Works by overlay: the general row first, then for a short r a second row whose open cells keep
// the first one's values.
bool do_stanfren_phrase_initial_r(rvm::Rule& r, const RUses& u) {
  const R<RUses> n(r, u);
  n.targets(RSources::phrase_initial);
  // An r exactly at the limit counts as short here. It returns before the breathiness test, so a
  // short r gets no voicing points and leaves the flag down even in a breathy voice.
  if (n.dur() <= n.ms(RTimes::short_phrase_initial)) {
    n.targets(RSources::phrase_initial_short);
    return true;
  }
  // A breathy voice's r opens from near silence.
  if (u.breathi.get(r) > 100) {
    // Of this row only av, for the r's start, and av2, for its end, are used. A breathi of exactly
    // 100 does not come here.
    const RSources::Values& v = u.sources[RSources::phrase_initial_breathy];
    n.voicing(v.av, n.start(), n.start());
    n.voicing(v.av2, n.end(), n.end());
    n.done(u.nas_av_done);
  }
  return true;
}

// Two different methods: after a vowel most values are targets and only the voicing is placed as
// points; after anything else nearly everything is written to the tracks directly.
bool do_stanfren_phrase_final_r(rvm::Rule& r, const RUses& u) {
  const R<RUses> n(r, u);
  const auto prev = n.prev();
  if (n.holds(is(u.vow), prev)) {
    // Voiced for its first part, voiceless after.
    const RSources::Values& v = u.sources[RSources::final_after_vowel];
    // av is held back because the voicing points placed below take the place of a single target.
    n.targets(RSources::final_after_vowel, false);
    // Half the tilt is taken off the aspiration. With ah at 50 and a tilt of 7, half_tilt gives 3
    // and the target is 47.
    u.ah.set(r, static_cast<int16_t>(v.ah - n.half_tilt()));
    // The end of the voiced part. An r that starts at 500 and lasts 120, with a share of 40, is
    // voiced up to 548.
    const Real t1 = n.at_share(v.share);
    // A nasalized vowel changes only the level of the first part; the share and all other values
    // remain those of final_after_vowel.
    const int16_t voiced =
        n.holds(is(u.nasalized), prev) ? u.sources[RSources::final_after_nasalized].av : v.av;
    n.voicing(voiced, n.start(), t1);
    // The second level begins a little after the first ends, so the two never meet at the same
    // time. With t1 at 548 and a gap of 5 it runs from 553 to the end.
    n.voicing(v.av2, t1 + n.ms(RTimes::voicing_gap), n.end());
    // The tilt is set in full here, though only half of it went into the aspiration. It is a
    // target and not a track value, so tl_set stays down.
    u.tl.set(r, u.breath_tl.get(r));
    n.done(u.nas_av_done);
    return true;
  }
  // After a consonant: devoiced and fricated through to its end.
  const RSources::Values& v = u.sources[RSources::final_after_consonant];
  // The one value of this row that is passed on as a target.
  put(r, u.di, v.di);
  // The voicing is given as two points, av at the start and av2 at the end, while the tilt is held
  // over the whole r.
  n.voicing(v.av, n.start(), n.start());
  n.on_track(u.tl_track, v.tl, n.start(), n.end());
  n.voicing(v.av2, n.end(), n.end());
  // Frication gets its point at the end only, unlike the parallel amplitudes below, which cover
  // the full length.
  n.frication(v.af, n.end());
  // Pairs each amplitude track with its cell. A track added here is written over the whole r and
  // falls under fric_amps_set.
  const std::pair<const rvm::use::Short*, int16_t> parallel[] = {
      {&u.a1f_track, v.a1f}, {&u.a2f_track, v.a2f}, {&u.a3f_track, v.a3f},
      {&u.a4f_track, v.a4f}, {&u.a5f_track, v.a5f}, {&u.ab_track, v.ab}};
  for (const auto& [track, value] : parallel) n.on_track(*track, value, n.start(), n.end());
  // Three flags, because voicing, frication amplitudes and tilt have all been placed. The branch
  // after a vowel places only voicing and raises only nas_av_done.
  n.done(u.fric_amps_set), n.done(u.nas_av_done), n.done(u.tl_set);
  return true;
}

#define CLUSTER_USES(X) R_USES(X) X(Rule, coarticulate, "coarticulate_sf_r")
RVM_USES(ClusterUses, CLUSTER_USES);

// The aspiration, the targets and the voicing points are chosen by three separate tests, so one r
// can draw on three different rows of the source table.
bool do_stanfren_cons_clust_r(rvm::Rule& r, const ClusterUses& u) {
  const R<ClusterUses> n(r, u);
  // Replaces the formants left by stanfren_uvu_Fv. That rule withdraws F1 to F3 after a voiceless
  // consonant or a stop of the same syllable, and this call supplies them again from the following
  // vowel.
  r.call(u.coarticulate);
  const auto prev = n.prev(), next = n.next();
  using S = RSources;
  // Both forms go through track_amplitude. With a base of 48 and a tilt of 9 the lessened form
  // passes 44, since half the tilt is cut to 4.
  const auto aspiration = [&](S::Row row, bool less_tilt) {
    const int16_t base = u.sources[row].ah;
    u.ah.set(r, track_amplitude(less_tilt ? base - n.half_tilt() : base));
  };
  // P11 after the r is asked first and so decides even when the consonant before is voiced. The
  // row after a voiced consonant is the only one used without taking off half the tilt.
  if (n.holds(named(u.P11), next))
    aspiration(S::cluster_before_P11, true);
  else if (n.holds(is(u.voic), prev))
    aspiration(S::cluster_after_voiced, false);
  else if (n.holds(is(u.high), next))
    aspiration(S::cluster_before_high, true);
  else
    aspiration(S::cluster_otherwise, true);
  // An x between the r and the P9 does not count against it: r, x, P9 is treated like r, P9.
  const bool before_pause =
      n.holds(named(u.P9), next) || (n.holds(is(u.named_x), next) && n.holds(named(u.P9), n.after_next()));
  const S::Row row = before_pause ? S::cluster_before_P9 : S::cluster;
  // As in the final r, av is left out because the voicing is placed as points.
  n.targets(row, false);
  // The voiced pair is used only away from a pause and after a voiced consonant. Before a pause
  // the row's own pair holds, whatever the voicing of the consonant.
  const S::Values& pair = u.sources[before_pause || !n.holds(is(u.voic), prev) ? row : S::cluster_voiced];
  // The share comes from row even when the two levels come from cluster_voiced. For a start of
  // 200, a duration of 60, a share of 50 and a gap of 10, the second point lies at 240.
  const Real t2 = n.at_share(u.sources[row].share) + n.ms(RTimes::voicing_gap);
  n.voicing(pair.av, n.start(), n.start());
  n.voicing(pair.av2, t2, t2);
  n.done(u.nas_av_done);
  // The tilt goes straight to its track for the whole r, so tl_set has to be raised as well.
  n.on_track(u.tl_track, u.breath_tl.get(r), n.start(), n.end());
  n.done(u.tl_set);
  return true;
}

// The targets come first, then the word-initial voicing, then a point on the voicing track taken
// from the finished target.
bool do_stanfren_intervocalic_r(rvm::Rule& r, const RUses& u) {
  const R<RUses> n(r, u);
  using S = RSources;
  const auto prev = n.prev(), next = n.next();
  // Diplophonia is withheld before a front unrounded phone; di_target then keeps the value it had.
  n.targets(S::intervocalic, true, !n.holds(is(u.front) && !is(u.round), next));
  // Has to follow the targets, which would overwrite it, and precede the track point below, which
  // reads av_target back.
  if (r.same(u.left, u.word_first_syll)) put(r, u.av, u.sources[S::intervocalic_word_initial].av);
  // At exactly 100 the rule stops with the flag down, so the voicing stays a target for the
  // amplitude rules to place. The phrase-initial rule asks for more than 100 instead, so the two
  // tests are not opposites.
  if (u.breathi.get(r) == 100) return true;
  // With a P2 after the r no point is placed, yet the flag below is still raised.
  if (!n.holds(named(u.P2), next)) {
    // After a P2 the point sits at the r's start. Otherwise, for a start of 300, a duration of 50
    // and a share of 40, it sits at 320.
    const Real t = n.holds(named(u.P2), prev) ? n.start() : n.at_share(u.sources[S::intervocalic].share);
    n.on_track(u.av_track, u.av.get(r), t, t);
  }
  n.done(u.nas_av_done);
  return true;
}

bool do_stanfren_r_coda(rvm::Rule& r, const RUses& u) {
  const R<RUses> n(r, u);
  using S = RSources;
  const auto next = n.next(), next2 = n.after_next();
  // Asks whether the next phone is voiced, not whether it is a voiceless consonant, so whatever
  // fails the voicing test takes this row, diplophonia cell included.
  if (!n.holds(is(u.voic), next)) {
    n.targets(S::coda_before_voiceless);
    return true;
  }
  // An r or l between this r and a vowel is looked through. The front unrounded test below stays
  // with the next phone itself, so in r, l, i it is asked of the l and not of the i.
  const bool into_vowel = n.holds(is(u.vow), next) ||
                          (n.holds(is(u.named_r) || is(u.named_l), next) && n.holds(is(u.vow), next2));
  // Diplophonia only into a vowel, and not one that is front and unrounded.
  n.targets(S::coda_before_voiced, true, into_vowel && !n.holds(is(u.front) && !is(u.round), next));
  return true;
}

// A list of its own instead of R_USES, since this rule handles formants only. phone and the two
// segment marks are there for Segment.
#define COARTIC_USES(X)                                                                                         \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr")                               \
  X(Streams, phrase_edge, "speech.sync_stream_a") X(Value, high, "phone.height=high")                         \
  X(Value, front, "phone.backness=front") X(Value, back, "phone.backness=back") X(Text, P9, "acoustic.P9")     \
  X(Value, named_i, "phone.name=i") X(Value, named_j, "phone.name=j") X(Value, named_y, "phone.name=y")        \
  X(Value, named_H, "phone.name=H") X(Value, named_e, "phone.name=e") X(Value, named_E, "phone.name=E")        \
  X(Value, named_E_nas, "phone.name=E~") X(Value, named_eu, "phone.name=eu") X(Value, named_oe, "phone.name=oe") \
  X(Value, named_oe_nas, "phone.name=oe~") X(Value, named_a, "phone.name=a") X(Value, named_a_nas, "phone.name=a~") \
  X(Value, named_c, "phone.name=c") X(Value, named_o, "phone.name=o") X(Value, named_o_nas, "phone.name=o~")   \
  X(Value, named_u, "phone.name=u") X(Value, named_w, "phone.name=w") X(Short, f1s, "f1_start")                \
  X(Short, f1e, "f1_end") X(Short, f2s, "f2_start") X(Short, f2e, "f2_end") X(Short, f3s, "f3_start")          \
  X(Short, f3e, "f3_end") X(Short, f4s, "f4_start") X(Short, f4e, "f4_end")                                    \
  X(Table<RCoarticulation>, rows, "r_coarticulation")
RVM_USES(CoarticUses, COARTIC_USES);

// An r after an obstruent takes its formants from the vowel after it, not
// from its place.
bool coarticulate_sf_r(rvm::Rule& r, const CoarticUses& u) {
  const Segment<CoarticUses> n(r, u, Segment<CoarticUses>::Unfenced{});
  using T = RCoarticulation;
  // The same overlay as in the loci rule, without F5, which keeps the target it already has.
  const auto apply = [&](T::Row row) {
    const T::Values& v = u.rows[row];
    put(r, u.f1s, v.f1_start), put(r, u.f1e, v.f1_end), put(r, u.f2e, v.f2_end), put(r, u.f3e, v.f3_end);
    put(r, u.f4s, v.f4_start), put(r, u.f4e, v.f4_end), put(r, u.f2s, v.f2_start), put(r, u.f3s, v.f3_start);
  };
  // Open cells leave a target alone, so without this step F2 and F3 values from the r's own place
  // would show through. F1 and F4 are not cleared and keep the earlier value wherever no row sets
  // them.
  for (const rvm::use::Short* f : {&u.f2s, &u.f2e, &u.f3s, &u.f3e}) f->set(r, kNoTarget);
  const auto next = n.next();
  // Only high vowels are split by backness. Everything else, including a following consonant or no
  // phone at all, takes other_height.
  apply(n.holds(is(u.high) && is(u.front), next)  ? T::high_front
        : n.holds(is(u.high) && is(u.back), next) ? T::high_back
                                                  : T::other_height);
  // Applied for every r, ahead of the rows by name, which may therefore still change F4.
  apply(T::f4);
  // A phone has one name, so at most one entry fits and their order has no effect, unlike the
  // feature lists of the loci rule. Each glide shares the row of its vowel: j with i, H with y, w
  // with u.
  const std::pair<rvm::Pred, T::Row> by_name[] = {
      {is(u.named_i) || is(u.named_j), T::before_i_j}, {is(u.named_y) || is(u.named_H), T::before_y_H},
      {is(u.named_e), T::before_e},                    {is(u.named_E), T::before_E},
      {is(u.named_E_nas), T::before_E_nas},            {is(u.named_eu), T::before_eu},
      {is(u.named_oe), T::before_oe},                  {is(u.named_oe_nas), T::before_oe_nas},
      {is(u.named_a), T::before_a},                    {is(u.named_a_nas), T::before_a_nas},
      {is(u.named_c), T::before_c},                    {is(u.named_o), T::before_o},
      {is(u.named_o_nas), T::before_o_nas},            {is(u.named_u) || is(u.named_w), T::before_u_w}};
  // Stands when no name in the list fits, such as before a consonant.
  T::Row row = T::before_other;
  for (const auto& [when, named_row] : by_name)
    if (n.holds(when, next)) {
      row = named_row;
      break;
    }
  apply(row);
  // Applied last so that its cells win over those of the following vowel. A phrase edge or a P9
  // before the r is enough.
  if (n.edge_before(u.phrase_edge) || n.holds(named(u.P9), n.prev())) apply(T::phrase_initial);
  return true;
}

}  // namespace

// The names registered here are the ones the Rule entries above call by, for example
// "do_stanfren_r_coda" in PH_R_USES. Renaming a rule means changing both places.
RVM_SHARED(stanfren_ph_r);
RVM_SHARED(fren_ph_r);
RVM_SHARED(do_stanfren_phrase_initial_r);
RVM_SHARED(do_stanfren_phrase_final_r);
RVM_SHARED(do_stanfren_cons_clust_r);
RVM_SHARED(do_stanfren_intervocalic_r);
RVM_SHARED(do_stanfren_r_coda);
RVM_SHARED(coarticulate_sf_r);

}  // namespace frfr61::uvular_r
