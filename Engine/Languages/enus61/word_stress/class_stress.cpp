// Roots whose stress follows the word's class: record and present (the
// noun on the first syllable, the verb on the second), permit, minute,
// perfect, the -ate words (an unreduced secondary -ate for the verb, a
// reduced one for the adjective), abuse and refuse (the noun's last phone
// voiceless too), content, document ... The reading comes from the root's
// affixes and the word's category, sometimes from the words around it or
// its letter case.
#include "Engine/Languages/enus61/word_stress/spelling.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using spelling::El;
using spelling::L;
using spelling::one_of;

// Each row gives a kind, the member that multi_stress reaches through u, and the quoted name it is
// bound to. Some of these are shared state and not constants: the four test rules answer through
// nva_reading, and the next_word and prev_word pointers are written in this function just before a
// set or a rule is asked about the span between them. A value read from them holds only until the
// next test or lookup overwrites it.
#define CLASS_STRESS_USES(X)                  \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Stream, phone, "phone")                   \
  X(Stream, syllable, "syllable")             \
  X(Streams, f1, "stress.fence")              \
  X(Fences, f2, "class.fence")                \
  X(Streams, f3, "class.root_end")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Value, upper, "inp.letcase=upper")        \
  X(Value, lower, "inp.letcase=lower")        \
  X(Value, noun, "word.category=noun")        \
  X(Value, verb, "word.category=verb")        \
  X(Value, adj, "word.category=adj")          \
  X(Value, adv, "word.category=adv")          \
  X(Value, det, "word.category=det")          \
  X(Value, aux, "word.category=aux")          \
  X(Value, conj, "word.category=conj")        \
  X(Value, be, "word.subcat=be")              \
  X(Value, poss, "word.subcat=poss")          \
  X(Ptr, word_start, "current_word")          \
  X(Ptr, word_end, "current_word_end")        \
  X(Ptr, sentence_start, "sentence_start")    \
  X(Short, reading, "nva_reading")            \
  X(Short, reading_noun, "reading_noun")      \
  X(Short, reading_verb, "reading_verb")      \
  X(Short, reading_adj, "reading_adj")        \
  X(Ptr, next_start, "next_word_start")       \
  X(Ptr, next_end, "next_word_end")           \
  X(Ptr, prev_start, "prev_word_start")       \
  X(Ptr, prev_end, "prev_word_end")           \
  X(Token, var, "syll_var")                   \
  X(Text, primary, "class.primary")           \
  X(Text, phone_s, "class.phone_s")           \
  X(Text, phone_z, "class.phone_z")           \
  X(Text, permit, "class.permit")             \
  X(Text, space, "class.space")               \
  X(Text, percent, "class.percent")           \
  X(Text, dollar, "class.dollar")             \
  X(Text, s, "class.s")                       \
  X(Text, in, "class.in")                     \
  X(Text, de, "class.de")                     \
  X(Text, crease, "class.crease")             \
  X(Text, process, "class.process")           \
  X(Text, minute, "class.minute")             \
  X(Text, valid, "class.valid")               \
  X(Text, stinct, "class.stinct")             \
  X(Text, compact, "class.compact")           \
  X(Text, perfect, "class.perfect")           \
  X(Text, attribute, "class.attribute")       \
  X(Text, a, "class.a")                       \
  X(Text, d, "class.d")                       \
  X(Text, e, "class.e")                       \
  X(Text, g, "class.g")                       \
  X(Text, separ, "class.separ")               \
  X(Text, moder, "class.moder")               \
  X(Text, ate, "class.ate")                   \
  X(Text, ab, "class.ab")                     \
  X(Text, exc, "class.exc")                   \
  X(Text, mis, "class.mis")                   \
  X(Text, use, "class.use")                   \
  X(Text, refuse, "class.refuse")             \
  X(Text, di, "class.di")                     \
  X(Text, ffuse, "class.ffuse")               \
  X(Text, convict, "class.convict")           \
  X(Text, conduct, "class.conduct")           \
  X(Text, suspect, "class.suspect")           \
  X(Text, content, "class.content")           \
  X(Text, apostrophe_s, "class.apostrophe_s") \
  X(Text, s_apostrophe, "class.s_apostrophe") \
  X(Text, heart, "class.heart")               \
  X(Text, fatigue, "class.fatigue")           \
  X(Text, rebel, "class.rebel")               \
  X(Text, rec, "class.rec")                   \
  X(Text, or_letters, "class.or")             \
  X(Text, k, "class.k")                       \
  X(Text, bypass, "class.bypass")             \
  X(Text, too, "class.too")                   \
  X(Text, abscond, "class.abscond")           \
  X(Text, caboose, "class.caboose")           \
  X(Text, document, "class.document")         \
  X(Text, u, "class.u")                       \
  X(Set, s454, "class_noun_verb")             \
  X(Set, s455, "class_noun_verb_first")       \
  X(Set, s456, "class_increase")              \
  X(Set, s457, "class_noun_verb_two")         \
  X(Set, s458, "class_ate_first")             \
  X(Set, s459, "class_ate_verb_adj")          \
  X(Set, s460, "class_ate_noun")              \
  X(Set, s291, "class_after_permit")          \
  X(Set, s245, "class_after_compact_adj")     \
  X(Set, s51, "class_after_noun")             \
  X(Set, s221, "class_after_verb")            \
  X(Rule, noun_verb, "test_noun_verb")        \
  X(Rule, noun_adj, "test_noun_adj")          \
  X(Rule, verb_adj, "test_verb_adj")          \
  X(Rule, nva, "test_nva")                    \
  X(Rule, copula, "is_copula_verb")           \
  X(Rule, eng_stress, "insert_eng_stress")    \
  X(Rule, strong, "apply_strong_alternation") \
  X(Rule, adj_stress, "insert_adj_stress")
RVM_USES(ClassStressUses, CLASS_STRESS_USES);

// Tries the roots one after another, and the first that matches decides. Most branches end in one
// of the small helpers that call a stress rule and return true, which tells
// exceptional_stress_from_dict to stop. False means that no branch placed a stress, and that
// caller then goes on to except_stress1 and except_stress2. Since earlier branches win, a new root
// or set has to be placed with regard to the ones above it.
bool multi_stress(Rule& r, const ClassStressUses& u, PtrVar root_start, PtrVar root_end) {
  spelling::Spelling s(r, u.inp, u.f2, u.vow, u.con);
  // The first mark of class.fence serves as the phrase edge for every look at a neighbouring word,
  // so no context is taken from beyond it.
  const int32_t phrase = u.f2.data()[0];
  // Two positions of the inp stream are one place when no letter lies
  // between them.
  auto same = [&](uint32_t a, uint32_t b) { return r.before_token(a, u.inp) == r.before_token(b, u.inp); };
  // True when the root has no letters of the word on either side of it. Branches that judge by the
  // neighbouring words check this first, because with an affix the word's neighbours say less
  // about the root.
  const bool whole = same(root_start.get(), u.word_start.get(r)) && same(root_end.get(), u.word_end.get(r));
  auto in_set = [&](const rvm::use::Set& set) { return r.in_set(set, u.inp, root_start, root_end); };
  // Matches from the root's start and accepts only a match that stops at the root's end. Without
  // that second test a longer root that merely opens with the same letters would take the branch.
  auto spelled = [&](std::vector<El> p) {
    return s.begins(root_start.get(), p, [&](uint32_t pos) { return same(pos, root_end.get()); });
  };
  // The test's own return value is dropped, because the answer travels through nva_reading. It has
  // to be read straight after the call, as the next test writes to the same variable.
  auto reading_after = [&](const rvm::use::Rule& test) {
    r.call(test, root_start, root_end);
    return u.reading.get(r);
  };
  // The codes that nva_reading is compared with. They come from shared variables, so no branch may
  // assume fixed numbers for noun, verb or adjective.
  const int16_t noun = u.reading_noun.get(r), verb = u.reading_verb.get(r), adj = u.reading_adj.get(r);
  // Passes the root's end and a code from 1 to 4 to insert_eng_stress. It returns true whatever
  // that rule answers, so a root that reaches it is settled and the later lists are not consulted.
  auto pattern = [&](int16_t code) {
    const ShortVar v = r.short_local(code);
    r.call(u.eng_stress, root_end, v);
    return true;
  };
  // Takes the same pair of arguments, in the same order, as place in except_stress2, and like
  // pattern it reports success without looking at the rule's result.
  auto alternation = [&](int16_t value, int16_t count) {
    const ShortVar a = r.short_local(value), b = r.short_local(count);
    r.call(u.strong, a, b);
    return true;
  };
  auto adjective = [&] {
    r.call(u.adj_stress, root_start, root_end);
    return true;
  };
  // The root's k-th syllable takes the primary stress; when it has none
  // the rule fails.
  auto syllable_mark = [&](int k) {
    // Walks from syllable to syllable, each one starting where the last ended. For k = 2 the first
    // pass only moves from to the right edge of syllable one, and the second pass inserts over the
    // next span. Unlike the helpers above, it passes on the insertion's own result.
    uint32_t from = r.context(root_start.get(), u.syllable);
    for (int i = 1; from != 0; ++i) {
      const uint32_t t = r.token_after(from, u.syllable);
      if (t == 0) break;
      if (i == k) return insert_syllable(r, u.syllable, u.var, from, rvm::tok_right(t), u.primary.short_value());
      from = rvm::tok_right(t);
    }
    return false;
  };
  // The root's last phone, replaced by a one-phone literal.
  auto last_phone = [&] { return r.token_before(r.context(root_end.get(), u.phone), u.phone); };
  // Writes the literal over exactly the span of the given phone. The zero check comes first
  // because there are no edges to take when the root has no phone.
  auto replace = [&](uint32_t ph, const rvm::use::Text& q) {
    if (ph == 0) return false;
    const PtrVar a = r.ptr_local(rvm::tok_left(ph)), b = r.ptr_local(rvm::tok_right(ph));
    return r.insert(q, a, b);
  };
  // Looked up once and used by word_is, which asks for the category the word token carries and
  // runs none of the tests.
  const uint32_t word = r.token_after(u.word_start.get(r), u.word);
  auto word_is = [&](const rvm::use::Value& v) { return r.token_is(word, v); };
  // The word token after the one that ends at m, inside the phrase.
  auto word_after = [&](uint32_t m) {
    // Zero stands for no word, either because a phrase edge lies ahead or because the stream has
    // ended.
    if (r.boundary_over_marks(r.context(m, u.word), u.word, phrase)) return uint32_t{0};
    return r.token_after(m, u.word);
  };
  auto word_before = [&](uint32_t m) { return r.token_before(r.context(m, u.word, rvm::leftwards), u.word, phrase); };
  // Sets the shared next_word pointers before asking, since in_set takes its span from them. They
  // keep their old values when there is no next word, and the result is then false.
  auto next_word_in = [&](std::initializer_list<const rvm::use::Set*> sets) {
    const uint32_t next = word_after(u.word_end.get(r));
    if (next == 0) return false;
    u.next_start.set(r, rvm::tok_left(next));
    u.next_end.set(r, rvm::tok_right(next));
    for (const rvm::use::Set* set : sets)
      if (r.in_set(*set, u.inp, u.next_start, u.next_end)) return true;
    return false;
  };
  // The next word begins with the literal and ends the phrase there, or a
  // conjunction follows it.
  auto next_word_begins = [&](const rvm::use::Text& literal) {
    // Accepting only at a phrase edge or before a conjunction keeps out phrases that run on after
    // the literal.
    const uint32_t next = word_after(u.word_end.get(r));
    return next != 0 && s.begins(rvm::tok_left(next), {L(literal)}, [&](uint32_t pos) {
      return r.boundary_over_marks(pos, u.inp, phrase) || r.token_is(r.token_after(pos, u.word), u.conj);
    });
  };

  // 1-4: sets of roots read as noun or verb.
  if (in_set(u.s454)) return pattern(reading_after(u.noun_verb) == verb ? 2 : 3);
  // In this set an undecided reading counts as the noun: only a clear verb gets code 2.
  if (in_set(u.s455)) {
    // The noun before the words it goes with (a permit is required).
    bool c2 = s.begins(u.word_start.get(r), {L(u.permit)}, [&](uint32_t pos) { return same(pos, u.word_end.get(r)); });
    // Only a word that is exactly this literal, with no affix, may be settled by the words after
    // it. The match overrides test_noun_verb, which is then not run at all.
    if (c2) {
      uint32_t next = word_after(u.word_end.get(r));
      auto listed = [&](uint32_t t) {
        if (t == 0) return false;
        u.next_start.set(r, rvm::tok_left(t));
        u.next_end.set(r, rvm::tok_right(t));
        return r.in_set(u.s291, u.inp, u.next_start, u.next_end);
      };
      // Two shapes are accepted: a form of be that is also tagged as an auxiliary, followed by a
      // listed word, or a listed word directly. In "permit is required" the first half steps over
      // "is" and looks up "required".
      c2 = (r.token_is(next, u.aux) && r.token_is(next, u.be) && listed(word_after(rvm::tok_right(next)))) ||
           listed(next);
    }
    if (c2) return pattern(1);
    return pattern(reading_after(u.noun_verb) == verb ? 2 : 1);
  }
  if (in_set(u.s456)) {
    // The noun reading settles it here. The words before are looked at only when the test says
    // something else, so they can turn a verb or undecided reading into code 3 but never the
    // reverse.
    if (reading_after(u.noun_verb) == noun) return pattern(3);
    // After a measure of it (a ten percent increase).
    const bool c3 =
        s.ends(u.word_start.get(r), {one_of({{L(u.percent)}, {L(u.dollar)}, {L(u.dollar), L(u.s)}}), L(u.space)}) &&
        s.begins(u.word_start.get(r), {one_of({{L(u.in)}, {L(u.de)}}), L(u.crease)},
                 [&](uint32_t pos) { return same(pos, u.word_end.get(r)); });
    return pattern(c3 ? 3 : 2);
  }
  // The default is the other way round from the first set: whatever is not clearly a noun, an
  // undecided reading included, gets code 4.
  if (in_set(u.s457)) return pattern(reading_after(u.noun_verb) == noun ? 3 : 4);
  // 5-9: single roots.
  if (spelled({L(u.process)})) return pattern(reading_after(u.noun_verb) == verb ? 4 : 3);
  if (spelled({L(u.minute)})) return pattern(reading_after(u.noun_adj) == adj ? 4 : 1);
  if (spelled({L(u.in), one_of({{L(u.valid)}, {L(u.stinct)}})})) {
    // With an affix attached, the words around are left out and the test alone decides.
    if (!whole) return pattern(reading_after(u.noun_adj) == adj ? 2 : 3);
    uint32_t before = word_before(root_start.get());
    bool c7a = r.token_is(before, u.det) || r.token_is(before, u.poss);
    // One adverb may stand between the determiner and the root, as in determiner, adverb, root.
    // Only one is stepped over, so after two adverbs c7a stays false.
    if (!c7a && r.token_is(before, u.adv)) {
      before = word_before(rvm::tok_left(before));
      c7a = r.token_is(before, u.det) || r.token_is(before, u.poss);
    }
    const uint32_t after = word_after(root_end.get());
    if (c7a || r.token_is(after, u.noun) || r.token_is(after, u.adj)) return pattern(3);
    return pattern(reading_after(u.noun_adj) == adj ? 2 : 3);
  }
  if (spelled({L(u.compact)})) {
    // The word's own category comes first, so a word tagged as a verb never reaches the checks on
    // its neighbours.
    if (word_is(u.verb)) return pattern(1);
    if (whole) {
      // Predicative at the phrase's end: is compact.
      const uint32_t before = word_before(u.word_start.get(r));
      if (before != 0) {
        // The pointers are set before the condition is evaluated because is_copula_verb receives
        // them as its arguments. The phrase must also end right after the word: "is compact"
        // passes, but with another word following the choice moves to the next-word sets.
        u.prev_start.set(r, rvm::tok_left(before));
        u.prev_end.set(r, rvm::tok_right(before));
        if (r.boundary_over_marks(rvm::tok_right(word), u.word, phrase) &&
            (r.token_is(before, u.be) || r.call(u.copula, u.prev_start, u.prev_end)))
          return pattern(4);
      }
      if (next_word_in({&u.s245})) return pattern(4);
      if (next_word_in({&u.s51, &u.s221})) return pattern(1);
    }
    return pattern(reading_after(u.noun_adj) == noun ? 1 : 4);
  }
  if (spelled({L(u.perfect)})) return pattern(reading_after(u.verb_adj) == verb ? 2 : 1);
  // 10-14: the -ate words and attribute.
  if (in_set(u.s458)) {
    // The two outcomes differ in what they report: alternation is always true, while syllable_mark
    // can fail and so hand the root on to the lists in the other rules.
    if (reading_after(u.noun_verb) == verb) return alternation(2, 0);
    return syllable_mark(1);
  }
  // Here the noun gets the alternation and any other reading puts the primary stress on the second
  // syllable, the reverse of the branch above.
  if (spelled({L(u.attribute)})) {
    if (reading_after(u.noun_verb) == noun) return alternation(2, 0);
    return syllable_mark(2);
  }
  if (in_set(u.s459)) return reading_after(u.verb_adj) == verb ? alternation(2, 0) : adjective();
  if (in_set(u.s460)) {
    // Two tests may run in turn. An adjective is settled by the first; the second is asked only
    // for the openings listed below, where the noun takes the adjective's treatment as well. A
    // root with another opening goes straight to the alternation.
    if (reading_after(u.verb_adj) == adj) return adjective();
    const bool c13 = s.begins(root_start.get(), {one_of({{L(u.a), L(u.d)},
                                                         {L(u.a), L(u.s)},
                                                         {L(u.d), L(u.e)},
                                                         {L(u.d), L(u.u)},
                                                         {L(u.g)}})});
    if (c13 && reading_after(u.noun_verb) == noun) return adjective();
    return alternation(2, 0);
  }
  if (spelled({one_of({{L(u.separ)}, {L(u.moder)}}), L(u.ate)}))
    return reading_after(u.noun_verb) == noun ? adjective() : alternation(2, 0);
  // 15-17: the noun's or the adjective's voiceless last phone.
  if (spelled({one_of({{L(u.ab)}, {L(u.exc)}, {L(u.mis)}}), L(u.use)})) {
    // The result of the replacement is ignored, so the stress is placed even if the phone could
    // not be changed. Noun and verb share the same code and differ only in that phone.
    if (reading_after(u.noun_verb) == noun) replace(last_phone(), u.phone_s);
    return pattern(2);
  }
  if (spelled({L(u.refuse)})) {
    if (reading_after(u.noun_verb) == noun) {
      replace(last_phone(), u.phone_s);
      return pattern(3);
    }
    return pattern(2);
  }
  if (spelled({one_of({{L(u.di)}, {L(u.e)}}), L(u.ffuse)})) {
    const int16_t reading = reading_after(u.verb_adj);
    if (const uint32_t ph = last_phone(); ph != 0) {
      // The adjective tries phone_s first; any other reading, or a failed insertion, writes
      // phone_z. If the root has no last phone, nothing is done here and control falls through to
      // the branches below.
      if (!(reading == adj && replace(ph, u.phone_s))) replace(ph, u.phone_z);
      return pattern(2);
    }
  }
  // 18-22: the reading by every test in turn.
  auto full_reading = [&](std::initializer_list<const rvm::use::Rule*> tests) {
    // test_nva leaves zero when it cannot decide, and only then are the listed tests run, in the
    // order given, until one yields a nonzero reading. If all of them leave zero, the caller's
    // default code applies.
    int16_t v = reading_after(u.nva);
    for (const rvm::use::Rule* t : tests) {
      if (v != 0) break;
      v = reading_after(*t);
    }
    return v;
  };
  if (spelled({one_of({{L(u.convict)}, {L(u.conduct)}})})) return pattern(full_reading({&u.noun_verb}) == verb ? 2 : 1);
  if (spelled({L(u.suspect)})) {
    // Noun and adjective share a code here, so only a verb or an undecided reading gives 2.
    const int16_t v = full_reading({&u.noun_verb});
    return pattern(v == noun || v == adj ? 3 : 2);
  }
  if (spelled({L(u.content)})) {
    // To one's heart's content.
    const bool c20 =
        same(root_end.get(), u.word_end.get(r)) &&
        s.ends(r.context(root_start.get(), u.word, rvm::leftwards),
               {L(u.heart), one_of({{L(u.apostrophe_s)}, {L(u.s_apostrophe)}}), L(u.space)}, [&](uint32_t pos) {
                 // pos is where the match begins, so this is the word in front of "heart's". It
                 // must be both determiner and possessive, as in "his heart's content"; "the
                 // heart's content" does not qualify by its determiner alone.
                 const uint32_t t = word_before(pos);
                 return r.token_is(t, u.det) && r.token_is(t, u.poss);
               });
    if (c20) return pattern(2);
    const int16_t v = full_reading({&u.noun_verb, &u.noun_adj});
    return pattern(v == verb || v == adj ? 2 : 3);
  }
  if (spelled({L(u.fatigue)})) {
    // Capitalised inside the sentence: a name.
    const uint32_t start = u.sentence_start.get(r);
    // A capital at the start of a sentence says nothing about a name. When no sentence start is
    // recorded, this is false and a capital counts.
    const bool at_sentence_start = start != 0 && same(root_start.get(), start);
    const uint32_t first = r.token_after(root_start.get(), u.inp);
    const uint32_t second = first != 0 ? r.token_after(rvm::tok_right(first), u.inp) : 0;
    // The second letter must be lower case, so "Fatigue" inside a sentence passes while "FATIGUE"
    // goes on to the ordinary reading.
    if (!at_sentence_start && r.token_is(first, u.upper) && r.token_is(second, u.lower)) return pattern(3);
    return pattern(full_reading({&u.noun_adj}) == adj ? 3 : 2);
  }
  if (spelled({L(u.rebel)})) return pattern(full_reading({&u.noun_verb, &u.noun_adj}) == noun ? 3 : 2);
  // 23: a root that begins so and ends there.
  if (s.begins(root_start.get(), {L(u.rec), one_of({{L(u.or_letters), one_of({{L(u.d)}, {L(u.s)}})}, {L(u.k)}})},
               [&](uint32_t pos) { return r.boundary_over_marks(pos, u.inp, u.f3.data()[0]); }))
    return pattern(word_is(u.adj) || word_is(u.noun) ? 3 : 2);
  // Judged by the word's tagged category and the next word alone, with no test called. The
  // following branch has the same form with a different literal.
  if (spelled({L(u.bypass)})) return pattern(word_is(u.adj) || word_is(u.noun) || next_word_begins(u.too) ? 3 : 4);
  if (spelled({L(u.abscond)})) return pattern(word_is(u.adj) || word_is(u.noun) || next_word_begins(u.in) ? 3 : 4);
  if (spelled({L(u.caboose)})) {
    // Looks past the root's end for the plural ending and requires a fence right after it, so a
    // longer suffix that begins with the same letter is not taken for a plural. The plural passes
    // 2 to the alternation and the singular 1.
    const bool plural = s.begins(root_end.get(), {L(u.s)},
                                 [&](uint32_t pos) { return r.boundary_over_marks(pos, u.inp, u.f1.data()[0]); });
    return alternation(plural ? 2 : 1, 0);
  }
  if (spelled({L(u.document)})) return reading_after(u.verb_adj) == verb ? alternation(2, 0) : pattern(1);
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(multi_stress, 16);

}  // namespace enus61
