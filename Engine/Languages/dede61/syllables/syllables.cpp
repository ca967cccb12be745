// German syllables: each stretch between the syllable boundaries the morph
// analysis left is cut at its vowels, every vowel's onset taken by the
// onset table (the longest legal German onset before it), a vowel right
// after a vowel starting a syllable of its own; then the boundaries beside
// particles are moved before the particle's final consonant (vo-ran,
// hi-nein). And the test whether a span is one syllable, by its phones or,
// before it has any, by its letters.
#include <array>
#include <cstddef>

#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"

namespace dede61::syllables {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;
using rvm::use::Value;

#define CREATE_SYLLABLES_USES(X)                        \
  X(Fence, syllable, "syllable")                        \
  X(Stream, morph, "morph")                             \
  X(Value, infl, "morph.name=infl")                     \
  X(Ptr, start, "cur_word_start")                       \
  X(Ptr, end, "cur_word_end")                           \
  X(Ptr, whole_end, "whole_word_end")                   \
  X(Short, count, "syllable_count")                     \
  X(Rule, stretch, "break_into_ger_syllables")          \
  X(Rule, particles, "particle_resyllabification")
RVM_USES(CreateSyllablesUses, CREATE_SYLLABLES_USES);

// The stem the driver hands over ends after its suffixes; the
// inflections that follow it belong to its syllables too (Ta-ge, Leh-rer),
// or their vowels would get no syllable, no vocalic r and no devoicing
// before them, and no later stem would take them. So the span is widened
// over them here, for the stress and the phone adjustments after it and
// for the driver's next stem.
void take_in_inflections(Rule& r, const CreateSyllablesUses& u) {
  const uint32_t whole_end = u.whole_end.get(r);
  for (uint32_t n = r.token_after(u.end.get(r), u.morph, whole_end); n != 0 && r.token_is(n, u.infl);
       n = r.token_after(u.end.get(r), u.morph, whole_end))
    u.end.set(r, rvm::tok_right(n));
}

// A stretch that already holds a syllable token (a dictionary gave its
// stress) is stepped over whole.
bool create_ger_syllables(Rule& r, const CreateSyllablesUses& u) {
  u.count.set(r, int16_t{0});
  take_in_inflections(r, u);
  const Places at(r);
  const PtrVar first = r.ptr_local(), last = r.ptr_local();
  for (const auto& [from, to] : bare_syllables(r, at, u.syllable, u.start.get(r), u.end.get(r))) {
    first.set(r, from);
    last.set(r, to);
    r.call(u.stretch, first, last);
  }
  r.call(u.particles);
  return true;
}

#define BREAK_SYLLABLES_USES(X)                    \
  X(Fence, syllable, "syllable")                   \
  X(Stream, phone, "phone")                        \
  X(Value, vow, "phone.class=vow")                 \
  X(Short, count, "syllable_count")                \
  X(Rule, onset, "assign_ger_syll_init_con")
RVM_USES(BreakSyllablesUses, BREAK_SYLLABLES_USES);

bool break_into_ger_syllables(Rule& r, const BreakSyllablesUses& u, PtrVar first, PtrVar last) {
  const Places at(r);
  const PtrVar vowel = r.ptr_local(), syll_start = r.ptr_local();
  for (uint32_t t : tokens_between(r, at, u.phone, first.get(), last.get())) {
    if (!r.token_is(t, u.vow)) continue;
    vowel.set(r, rvm::tok_left(t));
    r.call(u.onset, vowel, syll_start);
    if (syll_start.get() != 0) r.add_mark(u.syllable, syll_start.get());
    u.count.set(r, static_cast<int16_t>(u.count.get(r) + 1));
  }
  return true;
}

// The onset literals: ON1..ON14 one phone each, OT1..OT3 two phones (OT1
// and OT2 read from the vowel leftwards, OT3 in text order), OX a letter.
#define SYLL_ONSET_USES(X)                             \
  X(Fence, syllable, "syllable")                       \
  X(Stream, phone, "phone")                            \
  X(Stream, inp, "inp")                                \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, con, "phone.class=con")                     \
  X(Value, stop, "phone.manner_of_artic=stop")         \
  X(Value, glid, "phone.manner_of_artic=glid")         \
  X(Value, G, "phone.name=G")                          \
  X(Value, con_letter, "inp.letter_type=con")          \
  X(Texts, on, kOnsetLiterals)                         \
  X(Text, ot1, "onset.ot1")                            \
  X(Text, ot2, "onset.ot2")                            \
  X(Text, ot3, "onset.ot3")                            \
  X(Text, ox, "onset.ox")
constexpr char kOnsetLiterals[] =
    "onset.on1 onset.on2 onset.on3 onset.on4 onset.on5 onset.on6 onset.on7 onset.on8 onset.on9 onset.on10 "
    "onset.on11 onset.on12 onset.on13 onset.on14";
RVM_USES(SyllOnsetUses, SYLL_ONSET_USES);

// One place of an onset candidate: a literal phone (ON1..ON14, by its
// number), a stop, a glide, any consonant, a consonant other than G, or
// the two places of a pair literal.
enum class Slot : uint8_t { none, on, stop, glide, con, con_not_G, pair1, pair2 };
struct Place {
  Slot slot = Slot::none;
  int8_t n = 0;  // ON number, or pair literal 1/2
};
constexpr Place On(int n) { return {Slot::on, static_cast<int8_t>(n)}; }
constexpr Place kStop{Slot::stop, 0}, kGlide{Slot::glide, 0}, kCon{Slot::con, 0}, kConNotG{Slot::con_not_G, 0};
constexpr Place Pair(int n) { return {Slot::pair1, static_cast<int8_t>(n)}; }
// C1 (next to the vowel), C2, C3 of each candidate, in the order tried.
constexpr std::array<std::array<Place, 3>, 26> kOnsets{{
    {On(1), On(3), On(5)}, {On(1), On(4), On(5)}, {On(1), On(5), {}},   {On(2), On(3), On(5)},
    {On(2), On(4), On(5)}, {On(2), On(5), {}},    {On(3), On(5), {}},   {On(4), On(5), {}},
    {On(5), {}, {}},       {On(6), On(5), {}},    {On(7), On(5), {}},   {On(8), On(5), {}},
    {On(1), kStop, {}},    {On(1), On(12), {}},   {On(1), On(13), {}},  {On(2), kStop, {}},
    {On(2), On(12), {}},   {On(2), On(13), {}},   {Pair(1), {}, {}},    {On(7), On(9), {}},
    {On(6), On(9), {}},    {Pair(2), {}, {}},     {On(8), On(10), {}},  {On(8), On(11), {}},
    {kGlide, kCon, {}},    {kConNotG, {}, {}},
}};

bool phone_is(Rule& r, uint32_t t, const Text& one) { return r.token_named(t, one); }

// The candidate's phones C1.. (c[0] next to the vowel); how many it takes,
// 0 when it does not fit.
int fit(Rule& r, const SyllOnsetUses& u, const std::array<Place, 3>& cand, const std::array<uint32_t, 3>& c) {
  int taken = 0;
  for (const Place& p : cand) {
    if (p.slot == Slot::none) break;
    if (p.slot == Slot::pair1) {
      // A pair literal's first phone is C1, its second C2.
      const Text& pair = p.n == 1 ? u.ot1 : u.ot2;
      if (c[0] == 0 || c[1] == 0 || pair.count != 2) return 0;
      if (r.token_name(c[0], u.phone) != pair.data()[0] || r.token_name(c[1], u.phone) != pair.data()[1]) return 0;
      return 2;
    }
    const uint32_t t = c[static_cast<std::size_t>(taken)];
    if (t == 0) return 0;
    bool ok = false;
    switch (p.slot) {
      case Slot::on: ok = phone_is(r, t, u.on[p.n - 1]); break;
      case Slot::stop: ok = r.token_is(t, u.stop); break;
      case Slot::glide: ok = r.token_is(t, u.glid); break;
      case Slot::con: ok = r.token_is(t, u.con); break;
      case Slot::con_not_G: ok = r.token_is(t, u.con) && !r.token_is(t, u.G); break;
      default: break;
    }
    if (!ok) return 0;
    ++taken;
  }
  return taken;
}

// The onsets never taken: [ON5] (ON4 | ON14) ON1 and the pair OT3, in
// text order up to the vowel; and a start at a consonant letter directly
// followed by OX.
bool excluded(Rule& r, const SyllOnsetUses& u, const std::array<uint32_t, 3>& c, int n) {
  // text[k]: the onset's phones in text order.
  std::array<uint32_t, 3> text{};
  for (int k = 0; k < n; ++k) text[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(n - 1 - k)];
  auto is_on = [&](uint32_t t, int k) { return phone_is(r, t, u.on[k - 1]); };
  int k = 0;
  if (n == 3 && is_on(text[0], 5)) k = 1;
  if (n - k == 2 && (is_on(text[k], 4) || is_on(text[k], 14)) && is_on(text[k + 1], 1)) return true;
  if (n == 2 && u.ot3.count == 2 && r.token_name(text[0], u.phone) == u.ot3.data()[0] &&
      r.token_name(text[1], u.phone) == u.ot3.data()[1])
    return true;
  const uint32_t start = rvm::tok_left(text[0]);
  if (!r.on_stream(start, u.inp)) return false;
  const uint32_t letter = r.next_token(start, u.inp);
  if (!r.token_is(letter, u.con_letter)) return false;
  const uint32_t after = r.next_token(rvm::tok_right(letter), u.inp);
  return after != 0 && r.token_named(after, u.ox);
}

bool assign_ger_syll_init_con(Rule& r, const SyllOnsetUses& u, PtrVar vowel, PtrVar start) {
  const uint32_t v = vowel.get();
  if (v == 0) return true;
  // The whole run of consonants back to the stretch's boundary.
  const Places at(r);
  rvm::Walk walk = r.walk();
  for (uint32_t x = v;;) {
    if (const uint32_t boundary = mark_at_place(r, at, u.syllable, x); boundary != 0) return start.set(r, boundary);
    const uint32_t n = r.step(x, u.phone, rvm::leftwards);
    if (n == 0) break;
    walk.step();
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    if (!r.token_is(n, u.con)) break;
    x = rvm::tok_left(n);
  }
  std::array<uint32_t, 3> c{};
  uint32_t x = v;
  for (uint32_t& t : c) {
    t = r.next_token(x, u.phone, rvm::leftwards);
    if (t == 0) break;
    x = rvm::tok_left(t);
  }
  // A vowel right after a vowel begins a syllable of its own, with an
  // empty onset; without the boundary the two would be counted as two
  // syllables but lie in one.
  if (r.token_is(c[0], u.vow)) return start.set(r, v);
  for (const auto& cand : kOnsets) {
    const int n = fit(r, u, cand, c);
    if (n == 0 || excluded(r, u, c, n)) continue;
    return start.set(r, rvm::tok_left(c[static_cast<std::size_t>(n - 1)]));
  }
  // The velar nasal begins no syllable: it closes the one before (Fin-ger,
  // En-gel), and the vowel after it begins its own with an empty onset, as
  // after a vowel; else both vowels would lie in one syllable.
  if (r.token_is(c[0], u.G)) return start.set(r, v);
  return true;
}

// The two consonants a particle hands to the vowel after it (vor|an,
// hin|ein).
#define PARTICLE_RESYLL_USES(X)                        \
  X(Stream, morph, "morph")                            \
  X(Stream, phone, "phone")                            \
  X(Stream, syllable, "syllable")                      \
  X(Value, part, "morph.name=part")                    \
  X(Value, particle_root, "morph.root_type=particle")  \
  X(Value, vow, "phone.class=vow")                     \
  X(Ptr, start, "cur_word_start")                      \
  X(Ptr, end, "cur_word_end")                          \
  X(Text, r_, "resyllable.r")                          \
  X(Text, n_, "resyllable.n")
RVM_USES(ParticleResyllUses, PARTICLE_RESYLL_USES);

bool particle_resyllabification(Rule& r, const ParticleResyllUses& u) {
  const Places at(r);
  const std::vector<uint32_t> morphs = tokens_between(r, at, u.morph, u.start.get(r), u.end.get(r));
  for (std::size_t k = 1; k < morphs.size(); ++k) {
    const uint32_t left = morphs[k - 1], right = morphs[k];
    if (!r.token_is(left, u.part) || !(r.token_is(right, u.part) || r.token_is(right, u.particle_root))) continue;
    const uint32_t seam = rvm::tok_right(left);
    const uint32_t last = r.token_before(r.context(seam, u.phone, rvm::leftwards), u.phone);
    const uint32_t next = r.token_after(rvm::tok_left(right), u.phone);
    if (last == 0 || !(r.token_named(last, u.r_) || r.token_named(last, u.n_)) || !r.token_is(next, u.vow)) continue;
    const uint32_t boundary = r.context(seam, u.syllable, rvm::leftwards);
    if (boundary != 0 && at.same(boundary, seam)) r.remove_mark(u.syllable, boundary);
    r.add_mark(u.syllable, rvm::tok_left(last));
  }
  return true;
}

// The one-syllable test's letters: y (a nucleus, not a vowel letter), the
// six vowel pairs read as one nucleus, and the pair qu that a vowel
// follows.
#define ONE_SYLLABLE_USES(X)                           \
  X(Fence, morph, "morph")                             \
  X(Stream, inp, "inp")                                \
  X(Stream, phone, "phone")                            \
  X(Stream, syllable, "syllable")                      \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, con, "phone.class=con")                     \
  X(Value, vow_letter, "inp.letter_type=vow")          \
  X(Value, con_letter, "inp.letter_type=con")          \
  X(Short, one_syllable, "one_syllable_root")          \
  X(Text, y, "one_syllable.y")                         \
  X(Texts, pairs, kNucleusPairs)                       \
  X(Text, qu, "one_syllable.qu")                       \
  X(Text, after_qu, "one_syllable.ai")
constexpr char kNucleusPairs[] =
    "one_syllable.ie one_syllable.ei one_syllable.eu one_syllable.aeu one_syllable.ai one_syllable.au";
RVM_USES(OneSyllableUses, ONE_SYLLABLE_USES);

// An inner syllable boundary: from start over bare boundaries only (no
// syllable token, no morph boundary crossed) the walk takes two steps to
// reach end.
bool inner_boundary(Rule& r, const OneSyllableUses& u, const Places& at, uint32_t start, uint32_t end) {
  uint32_t x = r.context(start, u.syllable);
  int steps = 0;
  for (int guard = 0; x != 0 && guard < 256; ++guard) {
    if (at.same(x, end)) return steps >= 2;
    if (steps > 0 && r.on_stream(x, u.morph)) return false;
    const uint32_t n = r.step(x, u.syllable);
    if (n == 0 || !rvm::is_mark(n)) return false;
    x = n;
    ++steps;
  }
  return false;
}

bool one_ger_syllable(Rule& r, const OneSyllableUses& u, PtrVar start, PtrVar end) {
  u.one_syllable.set(r, int16_t{0});
  const Places at(r);
  if (start.get() == 0 || end.get() == 0 || inner_boundary(r, u, at, start.get(), end.get())) return false;
  // The span has phones when one follows its start on the phone stream;
  // while its start is no phone position yet its letters decide (a phone
  // found further along the chart belongs to another span).
  const bool has_phones = r.on_stream(start.get(), u.phone) && !rvm::is_mark(r.step(start.get(), u.phone));
  const std::vector<uint32_t> phones =
      has_phones ? tokens_between(r, at, u.phone, start.get(), end.get()) : std::vector<uint32_t>{};
  if (!phones.empty()) {
    // After the phones the span ends: where a phone spans its end (an
    // affricate across a seam) no phone of the span ends there.
    bool at_end = false;
    for (uint32_t x = rvm::tok_right(phones.back()); rvm::is_mark(x) && !at_end; x = r.step(x, u.phone))
      at_end = at.same(x, end.get());
    if (!at_end) return false;
    int vowels = 0;
    for (uint32_t t : phones) {
      if (r.token_is(t, u.vow)) ++vowels;
      else if (!r.token_is(t, u.con)) return false;
    }
    return vowels == 1 && u.one_syllable.set(r, int16_t{1});
  }
  const categories::WordLetters w(r, u.inp, start, end);
  const int n = w.size();
  auto vowel = [&](int k) { return w.is(k, u.vow_letter); };
  auto con = [&](int k) { return w.is(k, u.con_letter); };
  auto consonants_from = [&](int k) {
    while (k < n && con(k)) ++k;
    return k;
  };
  // Consonants, y, consonants and a vowel: two nuclei.
  if (int k = consonants_from(0); k > 0 && w.begins(k, u.y)) {
    const int after = consonants_from(k + 1);
    if (after > k + 1 && vowel(after)) return false;
  }
  // One nucleus, then an optional y and consonants up to the end.
  auto closes = [&](int k) {
    if (w.begins(k, u.y)) ++k;
    return consonants_from(k) == n;
  };
  auto letter = [&](int k) { return r.token_name(r.next_token(w.mark_at(k), u.inp), u.inp); };
  // From the first vowel letter (the last letter when there is none)
  // leftwards.
  int first = 0;
  while (first < n && !vowel(first)) ++first;
  for (int k = first < n ? first : n - 1; k >= 0; --k) {
    if (w.begins(k, u.y) && closes(k + 1)) return u.one_syllable.set(r, int16_t{1});
    if (vowel(k) && k + 1 < n && letter(k) == letter(k + 1) && closes(k + 2))
      return u.one_syllable.set(r, int16_t{1});
    if (vowel(k) && closes(k + 1)) return u.one_syllable.set(r, int16_t{1});
    for (const Text& pair : u.pairs)
      if (w.begins(k, pair) && closes(k + pair.count)) return u.one_syllable.set(r, int16_t{1});
  }
  // qu, a vowel or the pair ai, then no vowel up to the end.
  if (!w.begins(0, u.qu)) return false;
  int k = u.qu.count;
  if (w.begins(k, u.after_qu)) k += u.after_qu.count;
  else if (vowel(k)) ++k;
  else return false;
  for (; k < n; ++k)
    if (vowel(k)) return false;
  return u.one_syllable.set(r, int16_t{1});
}

}  // namespace

RVM_SHARED(create_ger_syllables);
RVM_SHARED(break_into_ger_syllables);
RVM_SHARED(assign_ger_syll_init_con);
RVM_SHARED(particle_resyllabification);
RVM_SHARED(one_ger_syllable);

}  // namespace dede61::syllables
