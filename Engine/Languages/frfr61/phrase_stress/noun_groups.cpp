// Nouns and adjectives inside a noun group lose their phrase stress to the
// group's last word, unless a participle, a name, a comparative or a
// second noun of a compound calls for it; and the one-syllable test that
// decides between noun + de + noun groups.
#include "Engine/Languages/frfr61/phrase_stress/phrase_stress.h"
#include "Engine/Languages/frfr61/phrase_stress/words.h"

namespace frfr61::phrase_stress {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// Decides, for one word at a time, whether it drops to the unstressed level, by testing the words
// on either side of it. The tests run in order and the first that applies settles the word, so
// moving one changes which rule wins. Every lowering goes through the marker to the program's
// demote rule, and the tests that keep the stress write nothing. The syllable test reads letters
// rather than words, and is called for both nouns of a noun + de + noun group only once the
// group's shape is established.
#define MONOSYLLABLE_USES(X)                   \
  X(Stream, inp, "inp")                        \
  X(Value, vowel, "inp.letter_type=vow")       \
  X(Value, consonant, "inp.letter_type=con")   \
  X(Text, ending, "is_monosyllable.ending")
RVM_USES(MonosyllableUses, MONOSYLLABLE_USES);

// From the word's end leftwards: [a silent ending], consonants, vowels,
// consonants, and then the word's start.
bool is_monosyllable(Rule& r, const MonosyllableUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const auto before = [&](uint32_t at) {
    return at == 0 ? 0u : r.next_token(r.context(at, u.inp, rvm::leftwards), u.inp, rvm::leftwards);
  };
  const auto at_start = [&](uint32_t at) {
    return at == start.get() || r.only_marks_between(start.get(), at, u.inp);
  };
  uint32_t at = end.get();
  uint32_t t = before(at);
  // The ending comes off once, and only when it is not the whole word; otherwise its letter would
  // count as a vowel group of its own.
  if (t != 0 && !at_start(at) && r.token_named(t, u.ending)) at = rvm::tok_left(t);
  int group = 0;  // 0: closing consonants, 1: vowels, 2: opening consonants
  for (int n = 0; n < Rule::kScanSteps && !at_start(at); ++n) {
    t = before(at);
    if (t == 0) return false;
    const bool vowel = r.token_is(t, u.vowel), consonant = r.token_is(t, u.consonant);
    if (!vowel && !consonant) return false;
    if (vowel && group == 2) return false;
    if (vowel) group = 1;
    // A consonant moves the state on only after a vowel, so closing consonants stay in group 0 and
    // several opening ones stay in group 2.
    if (consonant && group == 1) group = 2;
    at = rvm::tok_left(t);
  }
  return true;
}

#define NOUN_GROUP_USES(X)                             \
  PHRASE_STRESS_VALUES(X)                              \
  X(Value, declarative, "inton_phr.type=.")            \
  X(Short, unstressed, "zero_stress_level")            \
  X(Short, dialect, "curr_dialect")                    \
  X(Short, france, "dialect_france")                   \
  X(Set, before_number, "hyphen.after_pair")    \
  X(Set, before_a, "noun_group.before_a")              \
  X(Text, comparative1, "noun_group.tel")              \
  X(Text, comparative2, "noun_group.aussi")            \
  X(Text, comparative3, "noun_group.si")               \
  X(Text, comparative_end, "noun_group.tels")          \
  X(Rule, monosyllable, "is_monosyllable")
RVM_USES(NounGroupUses, NOUN_GROUP_USES);

// True means the word was lowered; false means it was left as it stood, either because it is no
// candidate or because a test protects its stress.
bool destress_NPs(Rule& r, const NounGroupUses& u, PtrVar start, PtrVar end, PtrVar phrase_end, PtrVar final_end) {
  Around<NounGroupUses> a(r, u);
  Marker<NounGroupUses> m(r, u);
  const auto is = [&](uint32_t t, const rvm::use::Value& v) { return a.is(t, v); };
  const auto next = [&](uint32_t t, bool in_phrase = true) { return a.after_token(t, in_phrase); };
  const auto prev = [&](uint32_t t, bool in_phrase = true) { return a.before_token(t, in_phrase); };
  const auto demote = [&](uint32_t t) {
    m.demote(t, u.unstressed.get(r));
    return true;
  };
  const bool france = u.dialect.get(r) == u.france.get(r);
  const uint32_t w = a.self(start.get());
  if (!(is(w, u.nounadj) || is(w, u.undef)) || is(w, u.num)) return false;
  const auto same_place = [&](uint32_t x, uint32_t y) {
    return x != 0 && y != 0 && (x == y || r.only_marks_between(x, y, u.word) || r.only_marks_between(y, x, u.word));
  };
  if (end.get() == final_end.get()) return false;
  // The plain neighbours stay inside the phrase, while the free ones read across its boundaries;
  // each test below depends on which kind it uses.
  const uint32_t n = next(w), free_n = next(w, false), p_free = prev(w, false);
  const bool gap_after = a.gap(end.get(), rvm::rightwards);
  const uint32_t n_start = gap_after && n != 0 ? rvm::tok_left(n) : 0, n_end = gap_after && n != 0 ? rvm::tok_right(n) : 0;
  if (france) {
    const uint32_t phrase = r.next_token(phrase_end.get(), u.phrase, rvm::leftwards);
    // In a declarative phrase, a word whose following noun or adjective has level 1 and ends the
    // stretch stays as it is. This must precede the France test further down, which would lower
    // it.
    if (phrase != 0 && r.token_is(phrase, u.declarative) && !is(w, u.prenom) && is(free_n, u.nounadj) &&
        r.field(free_n, u.stress_level) == 1 && same_place(rvm::tok_right(free_n), final_end.get()))
      return false;
  }
  if (is(n, u.tout)) return false;
  // Only the last member of a ni series qualifies: in ni pain ni vin, pain has another ni after it
  // and goes on to the later tests.
  if (is(p_free, u.ni) && !is(free_n, u.ni)) return demote(w);
  // A participle, the word itself or the one after it, with a word after
  // it that does not close the group.
  const auto participle = [&](uint32_t t) { return is(t, u.pastpart) || is(t, u.prespart); };
  // The word itself takes precedence over its neighbour, which decides whose follower is examined
  // next.
  const uint32_t part = participle(w) ? w : (participle(n) ? n : 0);
  if (part != 0) {
    const uint32_t f = next(part);
    if (f != 0 && !(is(f, u.que) || participle(f) || is(f, u.relpro) || is(f, u.conj))) return false;
  }
  if (!is(w, u.prenom) && is(free_n, u.proper) && is(next(free_n, false), u.proper)) return false;
  if (is(n, u.num) && r.in_set(u.before_number, u.inp, start, end)) return false;
  if ((is(n, u.nounadj) || is(n, u.undef)) && is(next(n), u.a) && n_start != 0 &&
      r.in_set(u.before_a, u.inp, r.ptr_local(n_start), r.ptr_local(n_end)))
    return false;
  // A comparative after the word, then que.
  for (uint32_t from : {end.get(), n == 0 ? 0u : rvm::tok_left(n)}) {
    // The search starts at the word's end and again at the next word's left edge; with no next
    // word the second start is 0 and is skipped.
    if (from == 0) continue;
    for (const rvm::use::Text* c : {&u.comparative1, &u.comparative2, &u.comparative3}) {
      for (bool with_end : {true, false}) {
        uint32_t reached = 0;
        const bool read = with_end ? a.reads(from, rvm::rightwards, {c, &u.comparative_end}, false, &reached)
                                   : a.reads(from, rvm::rightwards, {c}, false, &reached);
        if (read && is(a.near.token(reached, rvm::rightwards), u.que)) return false;
      }
    }
  }
  if (is(w, u.proper) && n != 0 && !is(n, u.proper)) return false;
  if (is(w, u.nounadj) && !is(w, u.proper) && is(prev(w), u.num) && is(n, u.num)) return demote(w);
  // This settles most plain pairs for France, such as maison in maison blanche, so the de test
  // below sees them only in other dialects.
  if (france && (is(n, u.nounadj) || is(n, u.undef)) && !is(n, u.num)) return demote(w);
  if (is(free_n, u.reldet) && is(p_free, u.a)) return demote(w);
  // Noun + de + noun.
  const auto plain_noun = [&](uint32_t t) { return is(t, u.nounadj) && !is(t, u.num) && !is(t, u.proper); };
  const uint32_t n2 = next(n);
  if (!(plain_noun(w) && is(n, u.de) && !is(n, u.det) && a.gap(rvm::tok_right(n), rvm::rightwards) &&
        plain_noun(n2) && !is(next(n2), u.nounadj)))
    return false;
  // Two one-syllable nouns, as in coup de main, are lowered at once, without the checks on the
  // wider chain that longer nouns must pass.
  if (r.call(u.monosyllable, start, end) && r.call(u.monosyllable, r.ptr_local(rvm::tok_left(n2)),
                                                   r.ptr_local(rvm::tok_right(n2))))
    return demote(w);
  // The word is itself the second noun of a group before it.
  uint32_t t = prev(w, false);
  // Determiners are stepped over before de or a because the walk goes leftwards: from robe in
  // couleur de la robe de soirie it passes la, then de, and finds couleur, so robe keeps its
  // stress.
  for (int k = 0; k < Rule::kScanSteps && is(t, u.det); ++k) t = prev(t, false);
  for (int k = 0; k < Rule::kScanSteps && (is(t, u.de) || is(t, u.a)); ++k) t = prev(t, false);
  if (is(t, u.nounadj)) return false;
  const uint32_t after2 = next(n2, false);
  // A chain that continues past the second noun, even across the phrase boundary, also leaves the
  // word alone.
  if (is(after2, u.nounadj) || is(after2, u.de) || is(after2, u.a) || is(after2, u.en)) return false;
  return demote(w);
}

}  // namespace

RVM_SHARED_LOCALS(is_monosyllable, 8);
RVM_SHARED_LOCALS(destress_NPs, 32);

}  // namespace frfr61::phrase_stress
