// Measured targets of the connected word pairs: the closure of word 1's
// final stop into word 2's initial stop (k+p, k+t, p+t), the release of
// word 2's stop and the one pitch contour laid over both words. The times
// and values are measured per stop sequence rather than derived from the
// single-word rules; each rule appends its targets in one call.
#include <initializer_list>
#include <limits>
#include <new>

#include "Engine/GermanVoice/connected_pairs.h"

namespace german_voice::pair_targets {
namespace {

// Codes of the consonants the pair rules handle. The vowels occupy 1 to 10, so u_code 9 is row 8
// of the tables below, the lower-case u. kavro_german_connected_first_duration repeats h's 20 as a
// literal, so the two must change together.
constexpr uint32_t h_code = 20, k_code = 23, p_code = 27, t_code = 33;
constexpr uint32_t u_code = 9;
// Time checks subtract from this limit before anything is added, so that sums such as g + d or y +
// 101 cannot overflow.
constexpr int64_t top = std::numeric_limits<int64_t>::max();

// Track numbers handed to target_list. The order carries meaning: coda_targets and onset_targets
// loop from a1f to ab, so those six must stay next to each other with a1f first and ab last.
enum : uint32_t {
  f0 = 0, f1, f2, f3, f4, f5, b1, b2, b3, b4, b5, fnp, fnz, ftp, ftz,
  tl, oq, fl, di, av, ah, af, a1f, a2f, a3f, a4f, a5f, ab
};

bool vowel(uint32_t code) { return code >= 1 && code <= 10; }
// Needs a code that vowel() has accepted; code 0 would give row -1 and read in front of the
// tables.
int row(uint32_t vowel_code) { return static_cast<int>(vowel_code) - 1; }

// Per vowel a A e E i I o O u U.
constexpr int64_t first_vowel_duration[10] = {140, 90, 130, 90, 120, 84, 130, 84, 120, 72};
// Where f1, f2 and f3 start at X when the closure is a k, one row per word-1 vowel. p_closure has
// the same layout for p.
constexpr int32_t k_closure[10][3] = {
    {500, 1750, 2200}, {500, 1750, 2200}, {300, 1900, 2500}, {300, 1900, 2300}, {300, 2200, 2400},
    {300, 1900, 2300}, {300, 960, 2300},  {300, 1500, 2300}, {300, 1000, 2300}, {300, 1000, 2300},
};
// Row values for k+p, indexed by the vowel of word 2. landmarks adds 86 to one of them to get Z2,
// so an entry must stay above 15 or Z2 would no longer lie after Z1 at Y + 101.
constexpr int64_t p_onset_after_k_d[10] = {65, 65, 78, 65, 78, 65, 78, 65, 59, 50};
constexpr int32_t p_onset_after_k_f2[10] = {800, 800, 1500, 1300, 1500, 1500, 600, 700, 600, 600};
constexpr int32_t p_onset_after_k_ab[10] = {64, 64, 64, 64, 64, 64, 66, 66, 66, 66};
constexpr int32_t p_closure[10][3] = {
    {500, 900, 2500}, {500, 900, 2500}, {300, 1500, 2500}, {300, 1000, 2200}, {300, 1500, 2500},
    {300, 1000, 2200}, {300, 600, 2100}, {300, 700, 2500},  {300, 600, 2100},  {300, 600, 2100},
};
// Used for both k+t and p+t, but differently: p+t adds the value to Y + 64 directly, while k+t
// takes three fifths of what remains after the 17 or 23 that landmarks subtracts.
constexpr int64_t t_onset_d[10] = {89, 89, 113, 95, 113, 95, 107, 89, 80, 67};
// True for e, E, i and I. It selects 23 instead of 17 in landmarks and the higher f2 and f3
// targets in onset_targets.
constexpr bool t_onset_front[10] = {false, false, true, true, true, true, false, false, false, false};

// Closure length (ms from X to Y) and pitch lead (ms from Y to word 2's
// onset pitch target), by word 1's coda (p, t, k) and word 2's onset (p, t,
// k, h).
constexpr int64_t coda_send_offset[3][4] = {{40, 100, 100, 100}, {58, 30, 58, 65}, {52, 52, 65, 87}};
// Rows and columns follow coda_index and onset_index, so the tables and those functions must
// change together. For k+t, Y is X + 52 and the pitch target comes 28 later, at X + 80.
constexpr int64_t next_f0_lead[3][4] = {{11, 9, 7, 13}, {11, 9, 38, 13}, {11, 28, 7, 13}};

// The -1 for any other code is not a usable index. closure_key rejects such keys before the tables
// are read.
int coda_index(uint32_t code) { return code == p_code ? 0 : code == t_code ? 1 : code == k_code ? 2 : -1; }
// Has one more case than coda_index: h can begin word 2 but cannot close word 1.
int onset_index(uint32_t code) {
  return code == p_code ? 0 : code == t_code ? 1 : code == k_code ? 2 : code == h_code ? 3 : -1;
}
bool stop(uint32_t code) { return code == p_code || code == t_code || code == k_code; }

struct fixed_value {
  uint32_t track;
  int32_t value;
};

// Each track holds its value from one time to the other.
void hold_each(target_list& out, std::initializer_list<fixed_value> values, int64_t from, int64_t to) {
  // All tracks in the list share one start and one end; a track that needs other times gets its
  // own hold call.
  for (const fixed_value& f : values) out.hold(f.track, from, to, f.value);
}

// Silent from `from`, stepping to its level at `step`, held to `to`.
void step_in(target_list& out, uint32_t track, int64_t from, int64_t step, int64_t to, int32_t level) {
  out.at(track, from, 0);
  // Two targets at the same time make the jump, first 0 and then the level, so the order of these
  // calls puts the silence before the step. With level 0 the track is simply zero from start to
  // end.
  out.at(track, step, 0);
  out.at(track, step, level);
  out.at(track, to, level);
}

// The key fits the closure and pitch rules.
bool closure_key(const kavro_german_pair_key& key) {
  // Covers every table index that closure, duration and f0_targets use, which is why they look up
  // without further checks. An onset1 of 0 stands for a first word with no initial consonant.
  return coda_index(key.coda1) >= 0 && onset_index(key.onset2) >= 0 && vowel(key.vowel1) &&
         (key.onset1 == 0 || key.onset1 == h_code || stop(key.onset1));
}

int64_t duration(const kavro_german_pair_key& key) {
  const int64_t d = first_vowel_duration[row(key.vowel1)];
  return stop(key.onset1) ? d * 9 / 10 : d;
}

// Returns 1 when the rule does not cover the key, -1 when the times do not fit and 0 on success; X
// and Y are written only on success. For a bare a before k+t, with g 0 and a -1, X is 140 and Y is
// 140 + 52 = 192.
int32_t closure(const kavro_german_pair_key& key, int64_t g, int64_t a, int64_t* x, int64_t* y) {
  if (!closure_key(key)) return 1;
  const int64_t d = duration(key);
  // The largest entry of coda_send_offset is 100, so this one test keeps both g + d and the later
  // Y in range.
  if (g < 0 || g > top - 100 - d) return -1;
  // What a means depends on the first consonant. With h it must lie inside the vowel, from g up to
  // but not including g + d, and g may not be 0. With a stop it must come before g. With no
  // consonant, g must be 0 and a exactly -1.
  if (key.onset1 == h_code) {
    if (!(g != 0 && g <= a && a < g + d)) return -1;
  } else if (key.onset1 != 0) {
    if (!(a < g)) return -1;
  } else if (!(g == 0 && a == -1)) {
    return -1;
  }
  *x = g + d;
  *y = *x + coda_send_offset[coda_index(key.coda1)][onset_index(key.onset2)];
  return 0;
}

// The measured rows: which rule set a stop sequence takes.
enum sequence { kp, kt, pt };

// Knows three sequences and leaves *s untouched for the rest, so callers must test the result
// before using s. A further sequence also needs its own case in landmarks and its own values in
// coda_targets and onset_targets.
bool sequence_of(uint32_t coda, uint32_t onset, sequence* s) {
  if (coda == k_code && onset == p_code) *s = kp;
  else if (coda == k_code && onset == t_code) *s = kt;
  else if (coda == p_code && onset == t_code) *s = pt;
  else return false;
  return true;
}

// Works out Z1 and Z2 for onset_landmarks and onset_targets alike, so a caller that asks for the
// landmarks first gets the same times the append will use.
int32_t landmarks(const kavro_german_pair_key& key, sequence s, uint32_t vowel2, int64_t y, int64_t* z1,
                  int64_t* z2) {
  if (!vowel(vowel2)) return 1;
  // The largest distance added to Y here is 177, for p+t before e or i, so a reserve of 400 covers
  // each case and the release times in onset_targets.
  if (y < 0 || y > top - 400) return -1;
  const int v = row(vowel2);
  const int64_t c = t_onset_front[v] ? 23 : 17;
  (void)key;
  switch (s) {
    // Z1 is fixed and only Z2 follows the vowel: before U it is Y + 50 + 86 = Y + 136, before e or
    // i Y + 164.
    case kp:
      *z1 = y + 101;
      *z2 = y + p_onset_after_k_d[v] + 86;
      break;
    // Before a, c is 17 and t_onset_d 89: Z1 is Y + 100 and Z2 is Z1 + 3 * 72 / 5 = Z1 + 43, with
    // the fraction dropped.
    case kt:
      *z1 = y + c + 83;
      // A difference of 1 would give 3 / 5 = 0 and put Z2 on top of Z1. The present table stays
      // far above that; its smallest difference is 50, for U.
      if (t_onset_d[v] - c < 2) return -1;
      *z2 = *z1 + 3 * (t_onset_d[v] - c) / 5;
      break;
    // Both landmarks count from Y + 64. Before a that gives Z1 = Y + 81 and Z2 = Y + 153.
    case pt:
      *z1 = y + 64 + c;
      *z2 = y + 64 + t_onset_d[v];
      break;
  }
  return 0;
}

}  // namespace

// Returns a pointer into a static table, which the caller must not free, or null for a pair that
// is not one of the three measured ones.
const measured_row* measured_for(uint32_t coda, uint32_t onset) {
  // The number after the two codes repeats the distance from Y to the first targets in
  // onset_targets, 20 for k+t and 1 otherwise. The track after it is the one that onset_targets
  // raises at the release. Both must be changed in step with that function.
  static const measured_row rows[3] = {
      {k_code, t_code, 20, a5f, kavro_german_connected_kt_onset_landmarks, kavro_german_connected_kt_coda_append,
       kavro_german_connected_kt_onset_append},
      {k_code, p_code, 1, ab, kavro_german_connected_kp_onset_landmarks, kavro_german_connected_kp_coda_append,
       kavro_german_connected_kp_onset_append},
      {p_code, t_code, 1, a5f, kavro_german_connected_pt_onset_landmarks, kavro_german_connected_pt_coda_append,
       kavro_german_connected_pt_onset_append},
  };
  for (const measured_row& r : rows)
    if (r.coda == coda && r.onset == onset) return &r;
  return nullptr;
}

// Writes the closure of word 1 from X onwards. The key must name the same coda and onset as the
// rule, otherwise the result is 1 and nothing is added. *coda_end is set only after all targets
// have fitted.
int32_t coda_targets(const kavro_german_pair_key& key, uint32_t coda, uint32_t onset, int64_t x, target_list& out,
                     int64_t* coda_end) {
  sequence s;
  if (key.coda1 != coda || key.onset2 != onset || !sequence_of(coda, onset, &s) || !vowel(key.vowel1)) return 1;
  // 101 is the largest distance added to X below, the end of the p+t coda.
  if (x < 0 || x > top - 101) return -1;
  const int32_t* v = s == pt ? p_closure[row(key.vowel1)] : k_closure[row(key.vowel1)];
  const int64_t step = s == pt ? x + 90 : x + 40;
  // These distances equal the coda_send_offset entries for k+p, k+t and p+t, so the last targets
  // fall on the Y that closure computes. A change to one table needs the same change in the other.
  const int64_t last = s == pt ? x + 100 : x + 52;
  const int32_t to_f2 = s == kp ? 1500 : s == kt ? 1800 : 1300;
  const int32_t to_f3 = s == pt ? 2500 : 2300;
  // The formants glide from the vowel's row to a place set by the stop sequence. Rows that already
  // start at 300 keep f1 level.
  out.at(f1, x, v[0]);
  out.at(f1, last, 300);
  out.at(f2, x, v[1]);
  out.at(f2, last, to_f2);
  out.at(f3, x, v[2]);
  out.at(f3, last, to_f3);
  hold_each(out, {{f4, 3600}, {f5, 3900}, {b1, 120}, {b2, 100}, {b3, 150}, {b4, 330}, {b5, 260}, {fnp, 200},
                  {fnz, 200}},
            x, last);
  // The source amplitudes: silent through the closure, with the stop's
  // frication (and for k its place) stepping in at the release.
  auto stepped = [&](uint32_t track, int32_t level) { step_in(out, track, x, step, last, level); };
  // All six tracks get targets, most of them plain zeros, so that no level from earlier in the
  // word carries on through the closure.
  for (uint32_t track = a1f; track <= ab; ++track) {
    int32_t level = 0;
    if (s == kp && track == a2f) level = 70;
    if (s == kt && track == a2f) level = 60;
    if (s == pt && track == ab) level = 60;
    stepped(track, level);
  }
  stepped(af, s == kp ? 50 : s == kt ? 54 : 60);
  stepped(tl, 0);
  stepped(av, 0);
  // Only k+t leaves a stretch between Y and the first onset targets, from X + 52 to X + 72. It is
  // filled here with av at 0 and ah at 50. In the other two sequences the onset starts 1 after Y.
  if (s == kt) out.hold(av, last, x + 72, 0);
  stepped(ah, 0);
  if (s == kt) out.hold(ah, last, x + 72, 50);
  out.hold(oq, x, step, 56);
  out.hold(di, x, step, 0);
  // Overflow is asked for once, after the last target. *coda_end is X + 53, X + 72 or X + 101,
  // which is where onset_targets begins when Y comes from closure.
  if (out.overflow()) return -1;
  *coda_end = s == kp ? x + 53 : s == kt ? x + 72 : x + 101;
  return 0;
}

// Writes word 2's stop from just after Y to its landmarks, and a few tracks as far as e. The
// result is 1 for a key or vowel the rule does not cover and -1 for times that do not fit.
int32_t onset_targets(const kavro_german_pair_key& key, uint32_t coda, uint32_t onset, uint32_t vowel2, int64_t y,
                      int64_t e, target_list& out, int64_t* z1_out, int64_t* z2_out) {
  sequence s;
  if (key.coda1 != coda || key.onset2 != onset || !sequence_of(coda, onset, &s)) return 1;
  int64_t z1 = 0, z2 = 0;
  // Must come before row(vowel2), since landmarks is what checks the vowel and the range of Y.
  const int32_t found = landmarks(key, s, vowel2, y, &z1, &z2);
  if (found != 0) return found;
  // The tracks held up to e must reach past the last landmark, so an e at or before Z2 is refused.
  if (!(z2 < e)) return -1;
  const int v = row(vowel2);
  const bool front = t_onset_front[v];
  // The release has to stay between the first targets and Z1. The tightest cases are 91 against
  // 101 for k+p, 88 against 100 for k+t and 69 against 81 for p+t.
  const int64_t r = y + (s == kp ? 91 : s == kt ? 88 : 69);
  const int64_t st = y + (s == kt ? 20 : 1);
  if (s == kp) {
    out.at(f1, st, 300);
    out.at(f1, z1, 400);
    out.at(f2, st, 1000);
    out.at(f2, z1, p_onset_after_k_f2[v]);
    out.hold(f3, st, z1, 2500);
  } else {
    out.at(f1, st, 300);
    // Only u gets the lower 280; U keeps 300.
    out.at(f1, z1, vowel2 == u_code ? 280 : 300);
    out.at(f2, st, 1600);
    out.at(f2, z1, front ? 1700 : 1600);
    out.at(f3, st, 2500);
    out.at(f3, z1, front ? 2700 : 2500);
  }
  const bool t_release = s != kp;
  hold_each(out, {{f4, t_release ? 3500 : 3600}, {f5, t_release ? 4200 : 3900}, {b1, 120}, {b2, 100}, {b3, 150},
                  {b4, 330}, {b5, 260}, {fnp, 200}, {fnz, 200}},
            st, z1);
  // Unlike the formants, these three run on past Z1 and Z2 to the end the caller gave.
  hold_each(out, {{ftp, 250}, {ftz, 250}, {fl, 0}}, st, e);
  auto released = [&](uint32_t track, int32_t level) { step_in(out, track, st, r, z1, level); };
  // One track carries the burst, a5f for t and ab for p, with p's level taken from the vowel's
  // row. The other five are written as zeros.
  for (uint32_t track = a1f; track <= ab; ++track) {
    int32_t level = 0;
    if (track == a5f && s != kp) level = 56;
    if (track == ab && s == kp) level = p_onset_after_k_ab[v];
    released(track, level);
  }
  released(af, s == kp ? 60 : 59);
  released(tl, 0);
  released(av, 0);
  // Between Z1 and Z2 av stays at 0 while ah sounds at 49 or 47, so av has no level above 0 before
  // Z2.
  out.hold(av, z1, z2, 0);
  released(ah, 0);
  out.hold(ah, z1, z2, s == kp ? 49 : 47);
  out.hold(oq, st, r, 56);
  out.hold(di, st, r, 0);
  if (out.overflow()) return -1;
  *z1_out = z1;
  *z2_out = z2;
  return 0;
}

// Lays six pitch targets over the pair, three before Z2 and three after it. It runs closure again
// on the same g and a, so it needs no X or Y from the caller, and it passes closure's 1 or -1
// straight on.
int32_t f0_targets(const kavro_german_pair_key& key, int64_t g, int64_t a, int64_t z2, int64_t eg, target_list& out,
                   kavro_german_pair_f0_result* result) {
  int64_t x = 0, y = 0;
  const int32_t closed = closure(key, g, a, &x, &y);
  if (closed != 0) return closed;
  const int64_t d = duration(key);
  const int64_t m = y + next_f0_lead[coda_index(key.coda1)][onset_index(key.onset2)];
  if (!(m < z2)) return -1;
  // The order of the tests matters: once eg is above z2 and z2 is not negative, the subtraction
  // cannot overflow. The limit on the span also keeps o * 99 within 64 bits.
  if (eg <= z2 || z2 < 0 || eg - z2 >= (int64_t{1} << 31)) return -1;
  const int64_t o = eg - z2;
  // With no first consonant a is -1, so the vowel duration is used instead: 140 / 20 puts the
  // first target at 7.
  const int64_t b = (key.onset1 != 0 ? a : d) / 20;
  const int64_t rise = g + d * 75 / 100;
  const int64_t r = o * 15 / 100, t = o * 70 / 100, q = o * 99 / 100;
  // All six times must rise strictly. Rounding makes this fail for a span o below 4: o = 3 gives t
  // = 2 and q = 2. At o = 4 the values are 0, 2 and 3 and pass.
  if (!(b < rise && rise < m && m < z2 + r && r < t && t < q && z2 + q < eg)) return -1;
  out.at(f0, b, key.onset1 == h_code ? 1156 : 1153);
  out.at(f0, rise, 1224);
  out.at(f0, m, key.onset2 == h_code ? 1046 : 1043);
  // Example for a bare a before k+t with word-2 vowel a: Z2 is 335, and eg 535 gives o = 200. The
  // six targets then fall at 7, 105, 220, 365, 475 and 533.
  out.at(f0, z2 + r, 1293);
  out.at(f0, z2 + t, 793);
  out.at(f0, z2 + q, 740);
  if (out.overflow()) return -1;
  // The fifth field is 1 when word 1 ends in the same stop that begins word 2.
  if (result) *result = kavro_german_pair_f0_result{d, x, y, m, key.coda1 == key.onset2 ? 1u : 0u, 0};
  return 0;
}

namespace {


// Runs a rule's targets and appends them in one call.
template <typename Rule>
int32_t appended(kavro_target_track* stage, Rule rule) {
  // Every refusal, whether a null stage, a failed allocation or a rule that returns 1 or -1,
  // happens before append_plan is called, so none of a refused rule's targets reach the stage.
  if (stage == nullptr) return -1;
  auto* list = new (std::nothrow) target_list();
  if (list == nullptr) return -1;
  // The rule fills a private list first. It is handed over only when complete, and freed on either
  // path; a failure of append_plan is returned like one of the rule.
  int32_t result = rule(*list);
  if (result == 0) result = composition::append_plan(stage, *list);
  delete list;
  return result;
}

int32_t coda_append(const kavro_german_pair_key* key, uint32_t coda, uint32_t onset, int64_t x,
                    kavro_target_track* stage, int64_t* coda_end) {
  if (key == nullptr || coda_end == nullptr) return -1;
  int64_t end = 0;
  const int32_t result =
      appended(stage, [&](target_list& list) { return coda_targets(*key, coda, onset, x, list, &end); });
  // The end is copied only after the append has worked as well, so on failure the caller's
  // variable keeps its old value.
  if (result == 0) *coda_end = end;
  return result;
}

// Gives the landmarks without appending anything, for callers that must know Z1 and Z2 before they
// can choose e.
int32_t onset_landmarks(const kavro_german_pair_key* key, uint32_t coda, uint32_t onset, uint32_t vowel2, int64_t y,
                        int64_t* z1, int64_t* z2) {
  if (key == nullptr || z1 == nullptr || z2 == nullptr) return -1;
  sequence s;
  if (key->coda1 != coda || key->onset2 != onset || !sequence_of(coda, onset, &s)) return 1;
  int64_t a = 0, b = 0;
  const int32_t result = landmarks(*key, s, vowel2, y, &a, &b);
  if (result == 0) {
    *z1 = a;
    *z2 = b;
  }
  return result;
}

// Z1 and Z2 travel through locals for the same reason as in coda_append: they reach the caller
// only together with the appended targets.
int32_t onset_append(const kavro_german_pair_key* key, uint32_t coda, uint32_t onset, uint32_t vowel2, int64_t y,
                     int64_t e, kavro_target_track* stage, int64_t* z1, int64_t* z2) {
  if (key == nullptr || z1 == nullptr || z2 == nullptr) return -1;
  int64_t a = 0, b = 0;
  const int32_t result = appended(
      stage, [&](target_list& list) { return onset_targets(*key, coda, onset, vowel2, y, e, list, &a, &b); });
  if (result == 0) {
    *z1 = a;
    *z2 = b;
  }
  return result;
}

}  // namespace
}  // namespace german_voice::pair_targets

namespace pair_targets_ns = german_voice::pair_targets;

// Looks at the first consonant and vowel only, so it also answers for keys whose coda or second
// onset the closure rules do not cover.
int32_t kavro_german_connected_first_duration(const kavro_german_pair_key* key, int64_t* d) {
  if (key == nullptr || d == nullptr) return -1;
  if (!pair_targets_ns::vowel(key->vowel1) ||
      !(key->onset1 == 0 || key->onset1 == 20 || pair_targets_ns::stop(key->onset1)))
    return 1;
  *d = pair_targets_ns::duration(*key);
  return 0;
}

// Sets *x and *y together or not at all, and returns closure's 1 or -1 unchanged.
int32_t kavro_german_connected_first_closure(const kavro_german_pair_key* key, int64_t g, int64_t a, int64_t* x,
                                             int64_t* y) {
  if (key == nullptr || x == nullptr || y == nullptr) return -1;
  int64_t cx = 0, cy = 0;
  const int32_t result = pair_targets_ns::closure(*key, g, a, &cx, &cy);
  if (result == 0) {
    *x = cx;
    *y = cy;
  }
  return result;
}

// Requires a result pointer although f0_targets can do without one, and fills it only once the
// contour has been appended.
int32_t kavro_german_connected_pair_f0_append(const kavro_german_pair_key* key, int64_t g, int64_t a, int64_t z2,
                                              int64_t eg, kavro_target_track* stage,
                                              kavro_german_pair_f0_result* result) {
  if (key == nullptr || result == nullptr) return -1;
  kavro_german_pair_f0_result found{};
  const int32_t r = pair_targets_ns::appended(stage, [&](german_voice::target_list& list) {
    return pair_targets_ns::f0_targets(*key, g, a, z2, eg, list, &found);
  });
  if (r == 0) *result = found;
  return r;
}

// The three coda calls differ only in the codes they fix. The key must carry the same coda and
// onset or the call returns 1; it is not redirected to the matching rule.
int32_t kavro_german_connected_kp_coda_append(const kavro_german_pair_key* key, int64_t x, kavro_target_track* stage,
                                              int64_t* coda_end) {
  return pair_targets_ns::coda_append(key, pair_targets_ns::k_code, pair_targets_ns::p_code, x, stage, coda_end);
}
int32_t kavro_german_connected_kt_coda_append(const kavro_german_pair_key* key, int64_t x, kavro_target_track* stage,
                                              int64_t* coda_end) {
  return pair_targets_ns::coda_append(key, pair_targets_ns::k_code, pair_targets_ns::t_code, x, stage, coda_end);
}
int32_t kavro_german_connected_pt_coda_append(const kavro_german_pair_key* key, int64_t x, kavro_target_track* stage,
                                              int64_t* coda_end) {
  return pair_targets_ns::coda_append(key, pair_targets_ns::p_code, pair_targets_ns::t_code, x, stage, coda_end);
}

// Together with the coda and onset calls these fill the function slots of measured_for, so the
// signatures within each group of three must stay alike.
int32_t kavro_german_connected_kp_onset_landmarks(const kavro_german_pair_key* key, uint32_t vowel2, int64_t y,
                                                  int64_t* z1, int64_t* z2) {
  return pair_targets_ns::onset_landmarks(key, pair_targets_ns::k_code, pair_targets_ns::p_code, vowel2, y, z1, z2);
}
int32_t kavro_german_connected_kt_onset_landmarks(const kavro_german_pair_key* key, uint32_t vowel2, int64_t y,
                                                  int64_t* z1, int64_t* z2) {
  return pair_targets_ns::onset_landmarks(key, pair_targets_ns::k_code, pair_targets_ns::t_code, vowel2, y, z1, z2);
}
int32_t kavro_german_connected_pt_onset_landmarks(const kavro_german_pair_key* key, uint32_t vowel2, int64_t y,
                                                  int64_t* z1, int64_t* z2) {
  return pair_targets_ns::onset_landmarks(key, pair_targets_ns::p_code, pair_targets_ns::t_code, vowel2, y, z1, z2);
}

// e must lie after the Z2 that the landmarks call reports for the same key, vowel and Y.
int32_t kavro_german_connected_kp_onset_append(const kavro_german_pair_key* key, uint32_t vowel2, int64_t y, int64_t e,
                                               kavro_target_track* stage, int64_t* z1, int64_t* z2) {
  return pair_targets_ns::onset_append(key, pair_targets_ns::k_code, pair_targets_ns::p_code, vowel2, y, e, stage, z1,
                                       z2);
}
int32_t kavro_german_connected_kt_onset_append(const kavro_german_pair_key* key, uint32_t vowel2, int64_t y, int64_t e,
                                               kavro_target_track* stage, int64_t* z1, int64_t* z2) {
  return pair_targets_ns::onset_append(key, pair_targets_ns::k_code, pair_targets_ns::t_code, vowel2, y, e, stage, z1,
                                       z2);
}
int32_t kavro_german_connected_pt_onset_append(const kavro_german_pair_key* key, uint32_t vowel2, int64_t y, int64_t e,
                                               kavro_target_track* stage, int64_t* z1, int64_t* z2) {
  return pair_targets_ns::onset_append(key, pair_targets_ns::p_code, pair_targets_ns::t_code, vowel2, y, e, stage, z1,
                                       z2);
}
