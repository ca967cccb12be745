// What a verb's spelling says about its stress: whether it begins with an
// accented prefix ("vorbeigehen", "anfangen", "kennenlernen",
// "überbewerten"); whether a stressed adverb written apart before it takes
// its stress ("weg gehen", "fest halten"); and where the nucleus goes when a
// phrase ends in a zu-infinitive with an inseparable prefix. The tests read
// the verb's letters up to the place the caller names (most often the end
// of its stem) and the sets of prefixes and verbs of the data.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/stress/word_context.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress {
namespace prefixes {
namespace {

using lang_common::phrasing::phrase_words::tokens_between;
using rvm::PtrVar;
using word_context::spelled_as;
using word_context::spelled_from;
using Letters = std::vector<uint32_t>;

// The letters from one mark to another (the marks of the word's letters).
Letters letters_between(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to) {
  // A zero mark stands for a place that does not exist. It gives an empty list, so a missing verb
  // or adverb fails the letter tests below instead of starting a walk from nowhere.
  return from == 0 || to == 0 ? Letters{} : tokens_between(r, inp, from, to);
}

// Letters [from, to) of the list are a member of the set; a and b are the
// caller's scratch pointers.
bool span_in(rvm::Rule& r, const rvm::use::Set& set, int32_t inp, const Letters& l, int from, int to,
             const PtrVar& a, const PtrVar& b) {
  // The bounds are letter counts, half open: from 0 to 2 is the first two letters. An empty,
  // reversed or overlong span is refused here, because the two lines below index l[from] and l[to
  // - 1] without a check of their own.
  if (from < 0 || to > static_cast<int>(l.size()) || to <= from) return false;
  // The set is asked about a stretch of the input, not about the list, so the span is turned back
  // into the left edge of its first letter and the right edge of its last. Whatever a and b held
  // before is overwritten.
  a.set(r, rvm::tok_left(l[static_cast<std::size_t>(from)]));
  b.set(r, rvm::tok_right(l[static_cast<std::size_t>(to - 1)]));
  return r.in_set(set, inp, a, b);
}

// ---------------------------------------------------------------------------
// Accented prefixes.

#define PFX_ACCENTED_USES(X)                        \
  X(Stream, inp, "inp")                             \
  X(Fence, word, "word")                            \
  X(Set, separable, "verbs.separable_prefixes")     \
  X(Set, motion, "adverbs.motion")                  \
  X(Set, adjective_prefixes, "adjectives.prefixes") \
  X(Set, separable_words, "verbs.separable_words")  \
  X(Set, inseparable, "verbs.inseparable_prefixes") \
  X(Text, um, "accented_prefix.um")                 \
  X(Text, vor, "accented_prefix.vor")               \
  X(Text, h, "accented_prefix.h")                   \
  X(Text, i, "accented_prefix.i")                   \
  X(Text, a, "accented_prefix.a")                   \
  X(Text, e, "accented_prefix.e")                   \
  X(Text, r1, "accented_prefix.r")                  \
  X(Text, r2, "accented_prefix.r_exception")        \
  X(Text, aus, "accented_prefix.aus")               \
  X(Text, bei, "accented_prefix.bei")               \
  X(Text, ueber_, "accented_prefix.ueber_")         \
  X(Text, einand, "accented_prefix.einand")         \
  X(Text, waert, "accented_prefix.waert")           \
  X(Text, ueber, "accented_prefix.ueber")           \
  X(Text, zu, "accented_prefix.zu")                 \
  X(Text, ge, "accented_prefix.ge")                 \
  X(Text, mass, "accented_prefix.mass")             \
  X(Text, eg, "accented_prefix.eg")                 \
  X(Text, egel, "accented_prefix.egel")             \
  X(Text, not_, "accented_prefix.not")              \
  X(Text, land, "accented_prefix.land")
RVM_USES(AccentedUses, PFX_ACCENTED_USES);

// Only answers a question and moves no pointer of the caller. Three passes run in order: two-part
// prefixes, then a prefix from the sets, then a word followed by zu or ge. A pass that reaches a
// decision ends the rule, so their order matters. destress_verb_in_adv_verb calls it to learn
// whether a verb carries an accent of its own.
bool is_accented_prefix_verb(rvm::Rule& r, const AccentedUses& u, PtrVar verb_left, PtrVar verb_end) {
  const Letters l = letters_between(r, u.inp, verb_left.get(), verb_end.get());
  const int n = static_cast<int>(l.size());
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  // "umher-", "vorbei-", "vorüber-": two-part prefixes, with more after
  // them.
  for (const rvm::use::Text* head : {&u.um, &u.vor}) {
    // spelled_from gives the index just past the match, or a negative number when the letters
    // differ. Each result is the start of the next match, and a failed step is handed on as a
    // negative start.
    const int k = spelled_from(r, l, 0, {head});
    if (k < 0) continue;
    const int h = spelled_from(r, l, k, {&u.h});
    const int e = spelled_from(r, l, h, {&u.e});
    // Every candidate is the index where a complete two-part prefix would end. With the letters of
    // "vorbeigeh", n is 9, "vor" ends at 3 and "bei" at 6; 6 is neither negative nor n, so the
    // answer is true. "vorbei" alone ends at n and does not count in this pass.
    for (int end : {spelled_from(r, l, h, {&u.i}), spelled_from(r, l, h, {&u.a}), spelled_from(r, l, e, {&u.r1}),
                    spelled_from(r, l, e, {&u.r2}), spelled_from(r, l, k, {&u.aus}), spelled_from(r, l, k, {&u.bei}),
                    spelled_from(r, l, k, {&u.ueber_}), spelled_from(r, l, k, {&u.einand}),
                    spelled_from(r, l, k, {&u.waert})})
      if (end >= 0 && end != n) return true;
  }
  // A separable prefix, an adverb of motion or an adjective prefix, the
  // longest first; "über" needs a second prefix after it
  // ("überbewerten", not "übersetzen").
  for (int x = n - 2; x >= 2; --x) {
    // x is the length of the prefix tried, at least two letters and leaving at least two. For
    // "anfang" (n = 6) it goes 4, 3, 2 and matches "an" at 2. The first x that matches decides the
    // whole rule: shorter prefixes and the zu/ge pass below are then not tried.
    if (!(span_in(r, u.separable, u.inp, l, 0, x, a, b) || span_in(r, u.motion, u.inp, l, 0, x, a, b) ||
          span_in(r, u.adjective_prefixes, u.inp, l, 0, x, a, b)))
      continue;
    if (spelled_from(r, l, 0, {&u.ueber}) < 0) return true;
    // Fewer than four letters after "über" are too few for a second prefix and a stem, so the
    // answer is no without a search.
    if (n - u.ueber.count < 4) return false;
    // y is the length of the second prefix, which starts where the first one ended. In
    // "überbewert" with x = 4, y falls from 6 to 2 and the span from 4 to 6 is "be". Since y
    // starts at n - x, the second part may also take up all the remaining letters.
    for (int y = n - x; y >= 2; --y)
      if (span_in(r, u.separable_words, u.inp, l, x, x + y, a, b) || span_in(r, u.inseparable, u.inp, l, x, x + y, a, b))
        return true;
    return false;
  }
  // A word that is a prefix, then zu or ge ("kennenzulernen",
  // "kennengelernt"), except the spellings that only look so.
  for (int x = n - 4; x >= 2; --x) {
    // x is where zu or ge would begin; starting at n - 4 leaves room for its two letters and two
    // more. In "kennengelernt" (n = 13) x runs down from 9 and stops at 6, with "kennen" before
    // it. The cheap letter test comes before the set lookup.
    if (spelled_from(r, l, x, {&u.zu}) < 0 && spelled_from(r, l, x, {&u.ge}) < 0) continue;
    if (!span_in(r, u.separable_words, u.inp, l, 0, x, a, b)) continue;
    // The exceptions are compared with the verb's whole spelling up to verb_end, and they are
    // checked only once a word plus zu or ge has been found.
    for (const rvm::use::Text* zu_ge : {&u.zu, &u.ge}) {
      if (spelled_as(r, l, {&u.mass, zu_ge, &u.r2, &u.eg}) || spelled_as(r, l, {&u.mass, zu_ge, &u.r2, &u.egel}) ||
          spelled_as(r, l, {&u.not_, zu_ge, &u.land}))
        return false;
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// A stressed adverb before a verb.

constexpr char kPfxAdverbForms[] =
    "adverb_verb.einander adverb_verb.zusammen adverb_verb.weg adverb_verb.zurueck adverb_verb.voraus "
    "adverb_verb.ringsherum";

// The fence here is the intonation phrase, not the word as in the rows above, because this rule
// looks at neighbouring words and must not take one from the next phrase.
#define PFX_ADV_VERB_USES(X)                     \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Field, stress_level, "word.stress_level")    \
  X(Value, daword, "word.category=daword")       \
  X(Value, verb, "word.category=verb")           \
  X(Value, zu, "word.subcat=zu")                 \
  X(Value, einander, "word.subcat=einander")     \
  X(Value, motion, "word.subcat=motion")         \
  X(Set, leaning, "stress.set_195")              \
  X(Set, first, "stress.set_193")                \
  X(Set, second, "stress.set_194")               \
  X(Set, pairs, "stress.set_207")                \
  X(Set, after_fest, "stress.set_216")           \
  X(Set, after_einander, "stress.set_215")       \
  X(Set, adverbs, "stress.set_198")              \
  X(Set, adjectives, "stress.set_200")           \
  X(Text, zu_prefix, "accented_prefix.zu")       \
  X(Text, dahinter, "adverb_verb.dahinter")      \
  X(Text, kam, "adverb_verb.kam")                \
  X(Text, steck, "adverb_verb.steck")            \
  X(Text, an, "adverb_verb.an")                  \
  X(Texts, whole_forms, kPfxAdverbForms)         \
  X(Text, einander_form, "adverb_verb.einander") \
  X(Text, hin, "adverb_verb.hin")                \
  X(Text, hin_zu, "adverb_verb.zu")              \
  X(Text, t, "adverb_verb.t")                    \
  X(Text, en, "adverb_verb.en")                  \
  X(Text, erher, "adverb_verb.erher")            \
  X(Text, komm, "adverb_verb.komm")              \
  X(Text, zurueck, "adverb_verb.zurueck")        \
  X(Text, wieder, "adverb_verb.wieder")          \
  X(Text, r, "accented_prefix.r")                \
  X(Text, h, "accented_prefix.h")                \
  X(Text, e, "accented_prefix.e")                \
  X(Text, u_, "adverb_verb.u")                   \
  X(Text, ei, "adverb_verb.ei")                  \
  X(Text, f, "adverb_verb.f")                    \
  X(Text, a_, "adverb_verb.a")                   \
  X(Text, k, "adverb_verb.k")                    \
  X(Text, fest, "adverb_verb.fest")              \
  X(Text, wie, "adverb_verb.wie")                \
  X(Rule, accented, "is_accented_prefix_verb")
RVM_USES(AdvVerbUses, PFX_ADV_VERB_USES);

// True means that the verb should give up its stress to the adverb; the rule itself writes no
// level. The tests go from the most specific to the most general and the first that applies
// answers, so moving one changes the result for verbs that belong to several sets.
bool destress_verb_in_adv_verb(rvm::Rule& r, const AdvVerbUses& u, PtrVar adverb_left, PtrVar adverb_right,
                               PtrVar verb_left, PtrVar verb_end) {
  // The adverb itself is read unfenced: its left edge may be the phrase's
  // start.
  const uint32_t adverb = lang_common::phrasing::phrase_words::word_after(r, u.word, adverb_left.get());
  // The level is read as a signed 16-bit number so that a negative level counts as unstressed. An
  // adverb that is missing or has level 0 or less has no stress to take over, and nothing further
  // is looked at.
  if (adverb == 0 || static_cast<int16_t>(r.field(adverb, u.stress_level)) <= 0) return false;
  auto in = [&](const rvm::use::Set& s, const PtrVar& from, const PtrVar& to) {
    return from.get() != 0 && to.get() != 0 && r.in_set(s, u.inp, from, to);
  };
  // These verbs lean on any stressed adverb, whatever the rest of the rule would say about zu,
  // da-words or prefixes.
  if (in(u.leaning, verb_left, verb_end)) return true;
  // The span runs from the start of the adverb to the end of the verb, so a set entry has to match
  // both words together with whatever stands between them.
  if (in(u.pairs, adverb_left, verb_end)) return true;
  const Letters adv = letters_between(r, u.inp, adverb_left.get(), adverb_right.get());
  const Letters verb = letters_between(r, u.inp, verb_left.get(), verb_end.get());
  // The verb spelled from its start, perhaps after an infix-free "zu".
  auto verb_spells = [&](std::initializer_list<const rvm::use::Text*> parts) {
    // Both readings are tried, from the first letter and from after a leading "zu", since a verb
    // may begin with these letters without containing the infinitive's zu.
    const int z = spelled_from(r, verb, 0, {&u.zu_prefix});
    return spelled_from(r, verb, 0, parts) >= 0 || (z > 0 && spelled_from(r, verb, z, parts) >= 0);
  };
  auto verb_is = [&](const rvm::use::Text& t) {
    const int z = spelled_from(r, verb, 0, {&u.zu_prefix});
    const int n = static_cast<int>(verb.size());
    // Unlike verb_spells, the match must end exactly at the verb's last letter, so a longer verb
    // with the same beginning is refused.
    return spelled_from(r, verb, 0, {&t}) == n || (z > 0 && spelled_from(r, verb, z, {&t}) == n);
  };
  const bool light = in(u.first, verb_left, verb_end) || in(u.second, verb_left, verb_end);
  // The word directly before the verb may be the adverb itself, a da-word or a separate "zu". For
  // "weg zu gehen" it is "zu", and before_zu is then "weg". Without a zu, before_zu stays 0 and
  // its test below fails.
  const uint32_t before_verb = lang_common::phrasing::phrase_words::word_before(r, u.word, verb_left.get(), u.phrase);
  const bool after_zu = before_verb != 0 && r.token_is(before_verb, u.zu);
  const uint32_t before_zu =
      after_zu ? lang_common::phrasing::phrase_words::word_before(r, u.word, rvm::tok_left(before_verb), u.phrase) : 0;
  // After a da-word: "dabei bleiben", "dahinter kommen".
  if ((before_verb != 0 && r.token_is(before_verb, u.daword)) || (before_zu != 0 && r.token_is(before_zu, u.daword))) {
    if (light) return true;
    // After a da-word any other verb keeps its stress, apart from these two spellings after one
    // adverb. The block always returns, so the later tests can assume that no da-word stands
    // there.
    return spelled_as(r, adv, {&u.dahinter}) && (verb_is(u.kam) || verb_is(u.steck));
  }
  if (light) {
    // From here on a verb of the two light sets is settled: without a separate "zu" it always
    // loses its stress, and with one the adverb's spelling decides.
    if (!after_zu) return true;
    // "weg zu gehen" keeps the verb's stress after these adverbs.
    bool listed = spelled_as(r, adv, {&u.an, &u.einander_form});
    for (const rvm::use::Text& form : u.whole_forms) listed = listed || spelled_as(r, adv, {&form});
    listed = listed || spelled_as(r, adv, {&u.hin, &u.hin_zu}) || spelled_as(r, adv, {&u.hin, &u.t, &u.en}) ||
             spelled_as(r, adv, {&u.hin, &u.t, &u.erher});
    // An adverb outside the list takes the stress even across "zu". Only the listed ones go on to
    // the exceptions by verb below.
    if (!listed) return true;
    // Compared with all the verb's letters up to verb_end, with no leading "zu" skipped, whereas
    // the tests below need only the verb's beginning.
    if (spelled_as(r, verb, {&u.komm})) return true;
    if (spelled_as(r, adv, {&u.zurueck}) || spelled_as(r, adv, {&u.wieder})) {
      for (const rvm::use::Text* middle : {&u.h, &u.u_, &u.ei})
        if (verb_spells({&u.r, middle, &u.f})) return true;
      for (const rvm::use::Text* second : {&u.e, &u.h, &u.a_})
        if (verb_spells({&u.k, second})) return true;
    }
    return false;
  }
  // This adverb is settled by its own set of verbs before the tests by subcat and by set, so a
  // verb outside after_fest keeps its stress even if a later test would have taken it.
  if (spelled_as(r, adv, {&u.fest})) return in(u.after_fest, verb_left, verb_end);
  if (r.token_is(adverb, u.einander)) return in(u.after_einander, verb_left, verb_end);
  // A motion adverb takes the stress only from a verb without an accented prefix: "gehen" yields
  // it, while "anfangen" keeps the accent on its own prefix.
  if (r.token_is(adverb, u.motion)) return !r.call(u.accented, verb_left, verb_end);
  if (in(u.adverbs, adverb_left, adverb_right) || in(u.adjectives, adverb_left, adverb_right)) {
    // The same veto as for motion adverbs: a verb with an accented prefix keeps its stress
    // whatever the adverb.
    if (r.call(u.accented, verb_left, verb_end)) return false;
    // "wie gut kennt er ...": a degree word before the adverb.
    const uint32_t before = lang_common::phrasing::phrase_words::word_before(r, u.word, rvm::tok_left(adverb), u.phrase);
    const uint32_t after = lang_common::phrasing::phrase_words::word_after(r, u.word, rvm::tok_right(adverb), u.phrase);
    // Both conditions are needed: "wie" directly before the adverb and a verb directly after it. A
    // missing neighbour, at the edge of the phrase, fails the test and the adverb takes the
    // stress.
    if (before != 0 && spelled_as(r, letters_between(r, u.inp, rvm::tok_left(before), rvm::tok_right(before)), {&u.wie}) &&
        after != 0 && r.token_is(after, u.verb))
      return false;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// A zu-infinitive with an inseparable prefix ending the phrase.

#define PFX_ZU_INF_USES(X)                          \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Fence, fence, "word")                           \
  X(Value, zu_inf, "word.subcat=zu_inf")            \
  X(Set, inseparable, "verbs.inseparable_prefixes") \
  X(Set, moving_stems, "stress.set_203")            \
  X(Set, after_um, "stress.set_106")                \
  X(Text, zu, "accented_prefix.zu")                 \
  X(Text, um, "accented_prefix.um")                 \
  X(Text, e, "insep_zu_inf.e")                      \
  X(Text, rhol, "insep_zu_inf.rhol")                \
  X(Text, rkael, "insep_zu_inf.rkael")              \
  X(Text, rb, "insep_zu_inf.rb")                    \
  X(Text, rschoepf, "insep_zu_inf.rschoepf")        \
  X(Text, vergewiss, "insep_zu_inf.vergewiss")
RVM_USES(ZuInfUses, PFX_ZU_INF_USES);

// True means that the phrase ends in such an infinitive, not that the nucleus moved; the move
// shows only in nucleus_left, which is both input and result. False leaves nucleus_left as it was.
bool handle_insep_zu_inf(rvm::Rule& r, const ZuInfUses& u, PtrVar prev2_left, PtrVar nucleus_left,
                         PtrVar nucleus_right, PtrVar stem_end) {
  const uint32_t nucleus = lang_common::phrasing::phrase_words::word_before(r, u.word, nucleus_right.get());
  if (nucleus == 0 || !r.token_is(nucleus, u.zu_inf)) return false;
  // The letters run to the end of the whole word and not just to the stem, so the prefix search
  // and the search for the stem's end share one numbering.
  const Letters l = letters_between(r, u.inp, nucleus_left.get(), rvm::tok_right(nucleus));
  const int n = static_cast<int>(l.size());
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  int v = -1;
  // The longest prefix wins, because k falls from n - 2 and the loop stops once v is set. It has
  // at least two letters and leaves at least two, which also keeps the slice by v below within the
  // list.
  for (int k = n - 2; k >= 2 && v < 0; --k)
    if (span_in(r, u.inseparable, u.inp, l, 0, k, a, b)) v = k;
  if (v < 0) return false;
  // Where the stem ends among the letters (-1: not among them).
  int stem = -1;
  for (int k = 0; k <= n && stem < 0; ++k) {
    const uint32_t edge = k == 0 ? nucleus_left.get() : rvm::tok_right(l[static_cast<std::size_t>(k - 1)]);
    // The stem's end may be a different mark at the same place of the input, so marks with nothing
    // but marks between them count as equal. The result is a count of letters: in "umgehen" with
    // the stem "umgeh", stem becomes 5.
    if (edge == stem_end.get() || (stem_end.get() != 0 && r.only_marks_between(edge, stem_end.get(), u.inp))) stem = k;
  }
  const Letters prefix(l.begin(), l.begin() + v);
  // A stem end that was not found gives an empty list rather than a negative offset, and the stem
  // tests below also ask for stem > 0.
  const Letters stem_letters(l.begin(), l.begin() + (stem < 0 ? 0 : stem));
  bool move = false;
  if (spelled_as(r, prefix, {&u.zu})) {
    // The prefix "zu" moves the nucleus whatever the stem is, even when the stem's end was not
    // found.
    move = true;
  } else if (stem > 0 && span_in(r, u.moving_stems, u.inp, l, 0, stem, a, b)) {
    move = true;
  } else if (spelled_as(r, prefix, {&u.um})) {
    // Either the stem is nothing but the prefix, or the part after it is looked up alone: for
    // "umgeh" v is 2 and stem is 5, so the span from 2 to 5, "geh", must be in the set. The
    // moving_stems test above looks up the stem with its prefix instead.
    move = v == stem || (stem > v && span_in(r, u.after_um, u.inp, l, v, stem, a, b));
  } else {
    move = stem > 0 && (spelled_as(r, stem_letters, {&u.e, &u.rhol}) || spelled_as(r, stem_letters, {&u.e, &u.rkael}) ||
                        spelled_as(r, stem_letters, {&u.e, &u.rb}) || spelled_as(r, stem_letters, {&u.e, &u.rschoepf}) ||
                        spelled_as(r, stem_letters, {&u.vergewiss}));
  }
  // The nucleus now begins at the left edge of the earlier word the caller passed in;
  // nucleus_right is not changed.
  if (move) nucleus_left.set(r, prev2_left.get());
  return true;
}

}  // namespace
}  // namespace prefixes

// The rows' bodies, from the file's own namespace.
RVM_SHARED_AS(is_accented_prefix_verb, prefixes::is_accented_prefix_verb);
RVM_SHARED_AS(destress_verb_in_adv_verb, prefixes::destress_verb_in_adv_verb);
RVM_SHARED_AS(handle_insep_zu_inf, prefixes::handle_insep_zu_inf);

}  // namespace dede61::stress
