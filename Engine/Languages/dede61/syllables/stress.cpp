// German word stress on the syllable stream: a stressed syllable holds one
// token whose value is 1 (primary) or 2 (secondary), every other syllable
// of the word 0. One-syllable words, da-words, words led by a particle or
// a stressed prefix and the ordinary root stress (one of the stem's last
// three vowels), then the secondary stress of a long root and the zero
// fill; and the stress digits of phonetic input.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"

namespace dede61::syllables {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using rvm::use::Text;

constexpr int16_t kPrimary = 1, kSecondary = 2;

#define PARTICLE_STRESS_USES(X)        \
  X(Stream, phone, "phone")            \
  X(Stream, morph, "morph")            \
  X(Value, vow, "phone.class=vow")     \
  X(Value, schwa, "phone.name=@")      \
  X(Short, stressed, "particle_stressed") \
  X(Rule, insert, "insert_stress")
RVM_USES(ParticleStressUses, PARTICLE_STRESS_USES);

// The last full vowel before the position, inside its morph (a morph
// boundary at the position itself is passed), gets primary stress.
bool insert_ger_particle_stress(Rule& r, const ParticleStressUses& u, PtrVar position) {
  const Places at(r);
  auto morph_boundary = [&](uint32_t x) { return mark_at_place(r, at, u.morph, x) != 0; };
  uint32_t vowel = 0;
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(position.get(), u.phone, rvm::leftwards); x != 0;) {
    const uint32_t n = r.step(x, u.phone, rvm::leftwards);
    if (n == 0) break;
    walk.step();
    if (rvm::is_mark(n)) {
      if (morph_boundary(n) && !at.same(n, position.get())) break;
      x = n;
      continue;
    }
    if (r.token_is(n, u.vow) && !r.token_is(n, u.schwa)) {
      vowel = n;
      break;
    }
    x = rvm::tok_left(n);
    if (morph_boundary(x)) break;
  }
  if (vowel != 0) {
    const PtrVar left = r.ptr_local(rvm::tok_left(vowel)), right = r.ptr_local(rvm::tok_right(vowel));
    r.call(u.insert, left, right, r.short_local(kPrimary));
  }
  return u.stressed.set(r, int16_t{1});
}

#define SECONDARY_STRESS_USES(X)     \
  X(Stream, syllable, "syllable")    \
  X(Ptr, root_start, "root_start")   \
  X(Rule, insert, "insert_stress")
RVM_USES(SecondaryStressUses, SECONDARY_STRESS_USES);

// A root whose first two syllables carry no stress and whose next stress
// token (also beyond the root) is the primary gets secondary stress on its
// first syllable.
bool assign_ger_secondary_stress(Rule& r, const SecondaryStressUses& u) {
  const uint32_t from = r.context(u.root_start.get(r), u.syllable, rvm::leftwards);
  if (from == 0) return true;
  auto bare = [&](uint32_t x) {
    const uint32_t n = x == 0 ? 0 : r.step(x, u.syllable);
    return rvm::is_mark(n) ? n : 0;
  };
  const PtrVar left = r.ptr_local(from), right = r.ptr_local();
  // One cell for the value every try hands over, set anew each time: a
  // cell taken per try would grow with the marks the walk passes.
  const rvm::ShortVar value = r.short_local(kSecondary);
  rvm::Walk walk = r.walk();
  for (uint32_t v = bare(from); v != 0; v = bare(v)) {
    uint32_t x = bare(v);
    if (x == 0) return true;
    while (rvm::is_mark(r.step(x, u.syllable))) {
      x = r.step(x, u.syllable);
      walk.step();
    }
    const uint32_t token = r.step(x, u.syllable);
    if (token == 0 || r.token_name(token, u.syllable) != kPrimary) return true;
    right.set(r, v);
    value.set(r, kSecondary);
    if (r.call(u.insert, left, right, value)) return true;
  }
  return true;
}

#define ROOT_STRESS_VALUE_USES(X)         \
  X(Short, particle, "particle_stressed") \
  X(Short, placed, "word_stress_placed")  \
  X(Rule, insert, "insert_stress")
RVM_USES(RootStressValueUses, ROOT_STRESS_VALUE_USES);

bool insert_root_stress_value(Rule& r, const RootStressValueUses& u, PtrVar start, PtrVar end) {
  const int16_t value = u.particle.get(r) == 0 ? kPrimary : kSecondary;
  r.call(u.insert, start, end, r.short_local(value));
  return u.placed.set(r, int16_t{1});
}

// The stem's vowels from its end: each test of a candidate stresses it,
// passes it, or sets the target (the second or third vowel from the end).
#define ROOT_STRESS_USES(X)                         \
  X(Stream, phone, "phone")                         \
  X(Stream, inp, "inp")                             \
  X(Stream, syllable, "syllable")                   \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, long_, "phone.length=long")              \
  X(Value, E_long, "phone.name=E:")                 \
  X(Value, con_letter, "inp.letter_type=con")       \
  X(Value, vow_letter, "inp.letter_type=vow")       \
  X(Value, schwa, "phone.name=@")                   \
  X(Value, glide_w, "phone.name=w")                 \
  X(Value, glide_j, "phone.name=j")                 \
  X(Ptr, word_start, "cur_word_start")              \
  X(Ptr, word_end, "cur_word_end")                  \
  X(Ptr, stem_start, "root_start")                  \
  X(Ptr, stem_end, "root_end")                      \
  X(Short, one_syllable, "one_syllable_root")       \
  X(Short, placed, "word_stress_placed")            \
  X(Set, last_passed, "words.set_140")              \
  X(Set, third, "words.set_144")                    \
  X(Set, last_stressed, "words.set_139")            \
  X(Set, pair_third, "words.set_141")               \
  X(Set, last_if_inflected, "words.set_142")        \
  X(Set, second_stressed, "words.set_143")          \
  X(Text, targeted_pair, "root_stress.pair")          \
  X(Texts, unstressed_long, kUnstressedLong)        \
  X(Text, unstressed_cluster, "root_stress.s")      \
  X(Text, second_pair, "root_stress.ch")            \
  X(Texts, stressed_open, kStressedOpen)            \
  X(Texts, latin_ending, kLatinEnding)              \
  X(Rule, insert, "insert_root_stress_value")
constexpr char kUnstressedLong[] = "root_stress.or root_stress.us root_stress.um root_stress.el root_stress.rn";
constexpr char kLatinEnding[] = "root_stress.us root_stress.um";
RVM_USES(RootStressUses, ROOT_STRESS_USES);

// A stress token of the word stands left of the position (the search
// stops at the word's start, so an earlier word's stress is not taken).
bool stress_before(Rule& r, const RootStressUses& u, const Places& at, uint32_t from) {
  const uint32_t stop = u.word_start.get(r);
  for (uint32_t x = r.context(from, u.syllable, rvm::leftwards); x != 0 && !at.same(x, stop);) {
    const uint32_t n = r.step(x, u.syllable, rvm::leftwards);
    if (n == 0) return false;
    if (!rvm::is_mark(n)) return true;
    x = n;
  }
  return false;
}

bool assign_ger_root_stress(Rule& r, const RootStressUses& u) {
  const Places at(r);
  const categories::WordLetters stem(r, u.inp, r.ptr_local(u.stem_start.get(r)), r.ptr_local(u.stem_end.get(r)));
  const int n = stem.size();
  auto in = [&](const rvm::use::Set& s) { return stem.in(s, 0, n); };
  auto ends = [&](const Text& t) { return stem.ends(n, t); };
  // The walk runs from the stem's end leftwards over the stem's own
  // phones: a phone spanning the stem's end (the affricate of arbeit|s|los)
  // is the last of them, and the suffix after it is no candidate.
  const std::vector<uint32_t> phones = tokens_between(r, at, u.phone, u.stem_start.get(r), u.stem_end.get(r));
  auto after = [&](std::size_t k, std::size_t d) { return k + d < phones.size() ? phones[k + d] : 0u; };
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  auto stress = [&](uint32_t vowel) {
    from.set(r, rvm::tok_left(vowel));
    to.set(r, rvm::tok_right(vowel));
    r.call(u.insert, from, to);
    return true;
  };
  int target = 0, candidate = 0;
  for (std::size_t k = phones.size(); k-- > 0;) {
    if (u.placed.get(r) == 1) return true;
    const uint32_t v = phones[k];
    if (!r.token_is(v, u.vow)) continue;
    ++candidate;
    const bool con1 = r.token_is(after(k, 1), u.con), con2 = con1 && r.token_is(after(k, 2), u.con);
    if (candidate == 1) {
      if (in(u.last_passed)) continue;
      if (in(u.third)) {
        target = 3;
        continue;
      }
      if (u.one_syllable.get(r) == 1 || in(u.last_stressed)) {
        stress(v);
        continue;
      }
      if (r.token_is(v, u.schwa)) continue;
      if (ends(u.targeted_pair)) {
        // Stressed when a stress stands before it (a particle's); else
        // the second vowel from the end, or the third for set 141.
        if (stress_before(r, u, at, rvm::tok_right(v))) {
          stress(v);
          continue;
        }
        target = in(u.pair_third) ? 3 : 2;
        continue;
      }
      if (in(u.last_if_inflected)) {
        if (!at.same(u.stem_end.get(r), u.word_end.get(r))) stress(v);
        continue;
      }
      if (r.token_is(v, u.long_) && con1) {
        if (stem.ending_of(n, u.unstressed_long) == nullptr) stress(v);
        continue;
      }
      if (con2) {
        if (!ends(u.unstressed_cluster)) stress(v);
        continue;
      }
      // A vowel before a doubled consonant letter that ends the stem takes
      // the stress when a full vowel and at most one consonant stand before
      // it (Ballett, Modell, Prozess, Zigarett-e, Forell-e): the doubled
      // letter keeps the vowel short and full, which an unstressed last
      // syllable of a longer stem is not. Two consonants or a reduced vowel
      // before it are more likely the seam of a compound not cut (Heil|butt,
      // Reise|pass) or a first syllable of its own (Kompass). A glide
      // before the vowel marks the loan whatever consonants lead to it
      // (aktuell, individuell, sexuell, Serviette): no native seam puts one
      // there.
      {
        const uint32_t l1 = r.token_after(rvm::tok_right(v), u.inp);
        const uint32_t l2 = l1 == 0 ? 0 : r.next_token(rvm::tok_right(l1), u.inp);
        const bool glide =
            k > 0 && (r.token_is(phones[k - 1], u.glide_w) || r.token_is(phones[k - 1], u.glide_j));
        std::size_t j = k, between = 0;
        while (j > 0 && !r.token_is(phones[j - 1], u.vow)) --j, ++between;
        const bool full_before = j > 0 && !r.token_is(phones[j - 1], u.schwa) && (between <= 1 || glide);
        if (full_before && r.token_is(l1, u.con_letter) && l2 != 0 &&
            r.token_name(l1, u.inp) == r.token_name(l2, u.inp) && at.same(rvm::tok_right(l2), u.stem_end.get(r))) {
          stress(v);
          continue;
        }
      }
      // An open last syllable in -ei, -gie, -phie or -fie (Bäckerei, Energie,
      // Philosophie, Geografie), or a loan's -ie after the letters that stress it
      // (Ökonomie, Therapie, Galaxie, Kolonie, Melodie, Galerie), takes the
      // stress.
      if (stem.ending_of(n, u.stressed_open) != nullptr) {
        stress(v);
        continue;
      }
      // The stem's only vowel (steh-, gang-) is its stress, whatever
      // follows it.
      bool vowel_before = false;
      for (std::size_t j = 0; j < k; ++j)
        if (r.token_is(phones[j], u.vow)) vowel_before = true;
      if (!vowel_before) stress(v);
      continue;
    }
    if (candidate == 2) {
      if (target == 3) continue;
      bool only_consonants_before = true;
      for (uint32_t t : tokens_between(r, at, u.phone, u.word_start.get(r), rvm::tok_left(v)))
        if (!r.token_is(t, u.con)) only_consonants_before = false;
      const uint32_t l1 = r.token_after(rvm::tok_right(v), u.inp);
      const uint32_t l2 = l1 == 0 ? 0 : r.next_token(rvm::tok_right(l1), u.inp);
      const bool doubled =
          r.token_is(l1, u.con_letter) && l2 != 0 && r.token_name(l1, u.inp) == r.token_name(l2, u.inp);
      // Before a Latin -us or -um the closed syllable takes the stress as
      // Latin gives it (Realismus, Referendum, and the -ium and -ius whose
      // i is a glide: Stipendium, Kriterium); an open one passes it on to
      // the vowel before (Publikum, Abakus). The Latin endings take no
      // ending's vowel after them (Globen, Zentren): a stem before one
      // only ends like them (Leverkus-en).
      const bool latin_closed = con2 && stem.ending_of(n, u.latin_ending) != nullptr &&
                                !r.token_is(r.token_after(u.stem_end.get(r), u.inp, u.word_end.get(r)), u.vow_letter);
      // A full vowel before the stem's last -ch takes the stress
      // (politisch); a reduced one passes it on to the vowel before it
      // (Österreicher).
      const bool before_ch = ends(u.second_pair) && !r.token_is(v, u.schwa);
      // A vowel before one consonant and the glide of the stem's last -ie,
      // read with its reduced e, takes the stress (Kastanie, Komödie,
      // Petersilie): the glide closes no syllable.
      const bool before_glide_ie = con1 && r.token_is(after(k, 2), u.glide_j) && k + 4 == phones.size() &&
                                   r.token_is(after(k, 3), u.schwa) && !r.token_is(v, u.schwa);
      if (target == 2 || in(u.second_stressed) || only_consonants_before || r.token_is(v, u.E_long) ||
          (!r.token_is(v, u.schwa) && con1 && r.token_is(after(k, 2), u.E_long)) || doubled ||
          before_ch || latin_closed || before_glide_ie)
        stress(v);
      continue;
    }
    stress(v);
    return true;
  }
  return true;
}

// The particle and prefix patterns of a word, from its first morph.
#define GER_STRESS_USES(X)                           \
  X(Stream, word, "word")                            \
  X(Stream, morph, "morph")                          \
  X(Stream, syllable, "syllable")                    \
  X(Value, daword, "word.category=daword")           \
  X(Value, pre, "morph.name=pre")                    \
  X(Value, part, "morph.name=part")                  \
  X(Value, str, "morph.stress_type=str")             \
  X(Field, stress_level, "word.stress_level")        \
  X(Ptr, start, "cur_word_start")                    \
  X(Ptr, end, "cur_word_end")                        \
  X(Short, count, "syllable_count")                  \
  X(Short, one_syllable, "one_syllable_root")        \
  X(Short, particle, "particle_stressed")            \
  X(Short, placed, "word_stress_placed")             \
  X(Rule, insert, "insert_stress")                   \
  X(Rule, daword_stress, "assign_stress_in_daword")  \
  X(Rule, particle_stress, "assign_ger_particle_stress") \
  X(Rule, root_stress, "assign_ger_root_stress")     \
  X(Rule, secondary, "assign_ger_secondary_stress")  \
  X(Rule, zeros, "insert_zero_sylls")
RVM_USES(GerStressUses, GER_STRESS_USES);

bool assign_ger_stress(Rule& r, const GerStressUses& u) {
  u.particle.set(r, int16_t{0});
  u.placed.set(r, int16_t{0});
  // The word the stem lies in: a compound's later part starts inside its
  // word, where the next word token is the following word's (whose level
  // destressed the part: Rathaus before "ist" lost its haus).
  const uint32_t word = r.token_after(r.context(u.start.get(r), u.word, rvm::leftwards), u.word);
  const PtrVar start = r.ptr_local(u.start.get(r)), end = r.ptr_local(u.end.get(r));
  if (u.count.get(r) == 1) {
    const bool destressed = word != 0 && r.field(word, u.stress_level) < 0;
    r.call(u.insert, start, end, r.short_local(destressed ? 0 : kPrimary));
    return u.placed.set(r, int16_t{1});
  }
  if (r.token_is(word, u.daword)) {
    r.call(u.daword_stress);
  } else {
    const Places at(r);
    const std::vector<uint32_t> m = tokens_between(r, at, u.morph, start.get(), end.get());
    const uint32_t m0 = m.empty() ? 0 : m[0], m1 = m.size() > 1 ? m[1] : 0;
    if ((r.token_is(m0, u.pre) && (r.token_is(m1, u.part) || r.token_is(m1, u.str))) || r.token_is(m0, u.part) ||
        r.token_is(m0, u.str))
      r.call(u.particle_stress);
  }
  if (u.placed.get(r) == 0) r.call(u.root_stress);
  if (u.one_syllable.get(r) == 0) r.call(u.secondary);
  // The fill walks the syllable stream from boundary to boundary until it
  // meets its end by identity: it is given the boundaries at the word's
  // edges, so that it never runs on into the next word (a word whose
  // edges are no syllable boundaries is left as it is).
  const Places at(r);
  const uint32_t from = mark_at_place(r, at, u.syllable, start.get());
  const uint32_t to = mark_at_place(r, at, u.syllable, end.get());
  if (from != 0 && to != 0) {
    start.set(r, from);
    end.set(r, to);
    r.call(u.zeros, start, end);
  }
  return true;
}

#define USER_STRESS_USES(X)             \
  X(Stream, phone, "phone")             \
  X(Stream, syllable, "syllable")       \
  X(Value, vow, "phone.class=vow")      \
  X(Field, stress, "phone.stress")      \
  X(Token, var, "syll_var")
RVM_USES(UserStressUses, USER_STRESS_USES);

// Each syllable takes the stress digit of the first vowel from its start
// on (0 for none above 0); a syllable with no vowel after it repeats the
// value before.
bool assign_user_stress(Rule& r, const UserStressUses& u, PtrVar first, PtrVar last) {
  const Places at(r);
  int16_t value = 0;
  for (const auto& [from, to] : bare_syllables(r, at, u.syllable, first.get(), last.get())) {
    for (uint32_t t : tokens_between(r, at, u.phone, from, last.get()))
      if (r.token_is(t, u.vow)) {
        const int32_t digit = r.field(t, u.stress);
        value = static_cast<int16_t>(digit > 0 ? digit : 0);
        break;
      }
    if (!lang_common::insert_syllable(r, u.syllable, u.var, from, to, value)) return false;
  }
  return true;
}

}  // namespace

RVM_SHARED(insert_ger_particle_stress);
RVM_SHARED(assign_ger_secondary_stress);
RVM_SHARED(insert_root_stress_value);
RVM_SHARED_LOCALS(assign_ger_root_stress, 16);
RVM_SHARED(assign_ger_stress);
RVM_SHARED(assign_user_stress);

}  // namespace dede61::syllables
