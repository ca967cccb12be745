// The German word level's dictionaries: whole words (14), homograph words
// (9), roots (6) and homograph roots (7), each asked after the user's root
// dictionary, whose entry wins over every built-in one; and the lookups
// the user dictionary's own checks make.
#include <vector>

#include "Engine/Languages/dede61/words/dictionaries.inc"
#include "Engine/Languages/dede61/words/words.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace dede61::words {
namespace {

using rvm::PtrVar;

// The rule the dictionary scope runs: the caller's user_rootdict, kept for
// the length of one scoped lookup (the lookup may nest through the user
// root's own check of the built-in dictionaries).
thread_local const rvm_rule* scoped_user_rootdict = nullptr;

int forward_user_rootdict(void* instance, uint32_t, void* start, void* end) {
  if (scoped_user_rootdict == nullptr) return pvv::kRuleFailed;
  return rvm::call_rule(scoped_user_rootdict, instance, pvv::ref(start), pvv::ref(end));
}

// The user's root dictionary with the instance's compiled dictionary in
// force, then plainly.
bool user_root_lookup(rvm::Rule& r, const rvm::use::Rule& user_rootdict, const PtrVar& start, const PtrVar& end) {
  if (start.get() == 0 || end.get() == 0) return false;
  // Restored however the lookup is left (a rule error unwinds through it).
  struct Scope {
    const rvm_rule* saved = scoped_user_rootdict;
    explicit Scope(const rvm_rule* rule) { scoped_user_rootdict = rule; }
    ~Scope() { scoped_user_rootdict = saved; }
  } scope(user_rootdict.rule);
  return r.native(kavro61_dictionary_word_lookup, r.instance_ref(), start.cell(), end.cell(), &forward_user_rootdict) ==
         0;
}

// A span whose edges are marks of the morph stream with a further mark
// between them and no morph has been cut already (a compound's seam lies
// inside it): no dictionary lays one reading over it whole. A word's own
// edges are neighbouring marks of the stream until it has morphs, and
// such a word is looked up.
bool span_taken(rvm::Rule& r, int32_t morph, uint32_t start, uint32_t end) {
  if (!r.on_stream(start, morph)) return false;
  const uint32_t first = r.step(start, morph);
  if (first == 0 || !rvm::is_mark(first) || first == end) return false;
  return r.only_marks_between(first, end, morph);
}

#define DICT_COMMON_USES(X)          \
  X(Stream, morph, "morph")          \
  X(Stream, phone, "phone")          \
  X(Text, root_morph, "words.root_morph")

#define WORD_ACTION_USES(X, n) X(Action, a_##n, "ger_words:" #n) X(Text, p_##n, "words." #n)
#define GER_WORDS_USES(X) \
  DICT_COMMON_USES(X) X(Dictionary, dict, "ger_words") DEDE61_WORDS(WORD_ACTION_USES, X)
RVM_USES(GerWordsUses, GER_WORDS_USES);

#define ROOT_ACTION_USES(X, n) X(Action, a_##n, "ger_roots:" #n) X(Text, p_##n, "roots." #n)
#define GER_ROOTS_USES(X) \
  DICT_COMMON_USES(X) X(Dictionary, dict, "ger_roots") DEDE61_ROOTS(ROOT_ACTION_USES, X)
RVM_USES(GerRootsUses, GER_ROOTS_USES);

// A dictionary whose every action is one phone string: the entry's phones
// and one root morph over the span; `phones_of` names the action's string.
template <class U, class Find>
bool one_string_entry(rvm::Rule& r, const U& u, PtrVar start, PtrVar end, Find phones_of) {
  r.clear_fence();
  if (start.get() == 0 || end.get() == 0) return false;
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  const rvm::use::Text* phones = phones_of(code);
  if (phones == nullptr || span_taken(r, u.morph, start.get(), end.get())) return false;
  return r.insert(*phones, start, end) && r.insert(u.root_morph, start, end);
}

bool ger_words(rvm::Rule& r, const GerWordsUses& u, PtrVar start, PtrVar end) {
  return one_string_entry(r, u, start, end, [&](int32_t code) -> const rvm::use::Text* {
#define WORD_CASE(X, n) \
  if (code == u.a_##n) return &u.p_##n;
    DEDE61_WORDS(WORD_CASE, X)
#undef WORD_CASE
    return nullptr;
  });
}

bool ger_roots(rvm::Rule& r, const GerRootsUses& u, PtrVar start, PtrVar end) {
  return one_string_entry(r, u, start, end, [&](int32_t code) -> const rvm::use::Text* {
#define ROOT_CASE(X, n) \
  if (code == u.a_##n) return &u.p_##n;
    DEDE61_ROOTS(ROOT_CASE, X)
#undef ROOT_CASE
    return nullptr;
  });
}

#define GER_HOMOG_WORDS_USES(X)                  \
  DICT_COMMON_USES(X)                            \
  X(Dictionary, dict, "ger_homog_words")         \
  X(Action, split, "ger_homog_words:split")      \
  X(Ptr, scratch_start, "scratch_span_start")    \
  X(Ptr, scratch_end, "scratch_span_end")        \
  X(Text, suffix_morph, "words.suffix_morph")    \
  X(Text, root_phones, "homog_words.root")       \
  X(Text, suffix_phones, "homog_words.suffix")
RVM_USES(GerHomogWordsUses, GER_HOMOG_WORDS_USES);

// A word that reads as root and suffix, cut where its entry says; an entry
// without a cut makes the word one root for the letter rules.
bool ger_homog_words(rvm::Rule& r, const GerHomogWordsUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  if (start.get() == 0 || end.get() == 0) return false;
  const PtrVar cut = r.ptr_local();
  if (r.lookup(u.dict, start, end, cut) != u.split) return false;
  u.scratch_start.set(r, start.get());
  u.scratch_end.set(r, end.get());
  if (span_taken(r, u.morph, start.get(), end.get())) return false;
  if (cut.get() == 0) return r.insert(u.root_morph, u.scratch_start, u.scratch_end);
  return r.insert(u.root_morph, u.scratch_start, cut) && r.insert(u.root_phones, u.scratch_start, cut) &&
         r.insert(u.suffix_morph, cut, u.scratch_end) && r.insert(u.suffix_phones, cut, u.scratch_end);
}

#define GER_HOMOG_ROOTS_USES(X)                           \
  DICT_COMMON_USES(X)                                     \
  X(Stream, inp, "inp")                                   \
  X(Stream, word, "word")                                 \
  X(Dictionary, dict, "ger_homog_roots")                  \
  X(Value, noun, "word.category=noun")                    \
  X(Value, glot, "phone.after=glot")                      \
  X(Ptr, word_end, "cur_word_end")                        \
  X(Ptr, whole_start, "whole_word_start")                 \
  X(Ptr, whole_end, "whole_word_end")                     \
  X(Ptr, scratch_start, "scratch_span_start")             \
  X(Ptr, scratch_end, "scratch_span_end")                 \
  X(Action, a_beinhalt, "ger_homog_roots:beinhalt")       \
  X(Action, a_charakter, "ger_homog_roots:charakter")     \
  X(Action, a_weg, "ger_homog_roots:weg")                 \
  X(Action, a_vereng, "ger_homog_roots:vereng")           \
  X(Action, a_naiv, "ger_homog_roots:naiv")               \
  X(Action, a_doktor, "ger_homog_roots:doktor")           \
  X(Action, a_autor, "ger_homog_roots:autor")             \
  X(Action, a_lektor, "ger_homog_roots:lektor")           \
  X(Text, beinhalt_1, "homog_roots.beinhalt.before")      \
  X(Text, beinhalt_v, "homog_roots.beinhalt.vowel")       \
  X(Text, beinhalt_2, "homog_roots.beinhalt.after")       \
  X(Text, vereng_1, "homog_roots.vereng.before")          \
  X(Text, vereng_v, "homog_roots.vereng.vowel")           \
  X(Text, vereng_2, "homog_roots.vereng.after")           \
  X(Text, naiv_1, "homog_roots.naiv.before")              \
  X(Text, naiv_v, "homog_roots.naiv.vowel")               \
  X(Text, naiv_2, "homog_roots.naiv.after")               \
  X(Text, charakter_1, "homog_roots.charakter.plain")     \
  X(Text, charakter_2, "homog_roots.charakter.inflected") \
  X(Text, charakter_l1, "homog_roots.charakter.l1")       \
  X(Text, charakter_l2, "homog_roots.charakter.l2")       \
  X(Text, weg_1, "homog_roots.weg.other")                 \
  X(Text, weg_2, "homog_roots.weg.noun")                  \
  X(Text, doktor_1, "homog_roots.doktor.plain")           \
  X(Text, doktor_2, "homog_roots.doktor.inflected")       \
  X(Text, doktor_l1, "homog_roots.doktor.l1")             \
  X(Text, doktor_l2, "homog_roots.doktor.l2")             \
  X(Text, autor_1, "homog_roots.autor.plain")             \
  X(Text, autor_2, "homog_roots.autor.derived")           \
  X(Text, autor_follow, "homog_roots.autor.follow")       \
  X(Text, lektor_1, "homog_roots.lektor.plain")           \
  X(Text, lektor_2, "homog_roots.lektor.derived")         \
  X(Text, lektor_follow, "homog_roots.lektor.follow")
RVM_USES(GerHomogRootsUses, GER_HOMOG_ROOTS_USES);

// Roots spelled alike and said apart: by what follows them, by the word's
// category, by where they stand in the word, or (three of them) by a
// vowel with a glottal onset inside the root.
bool ger_homog_roots(rvm::Rule& r, const GerHomogRootsUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  if (start.get() == 0 || end.get() == 0) return false;
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  u.scratch_start.set(r, start.get());
  u.scratch_end.set(r, end.get());
  if (span_taken(r, u.morph, start.get(), end.get())) return false;

  // The following input: l1, optionally l2, and then a morph point.
  auto followed_by = [&](const rvm::use::Text& l1, const rvm::use::Text& l2) {
    const PtrVar p = r.ptr_local(end.get());
    if (!r.consume(l1, p)) return false;
    const PtrVar q = r.ptr_local(p.get());
    if (r.consume(l2, q)) p.set(r, q.get());
    return r.on_stream(p.get(), u.morph);
  };
  auto begins_with = [&](const rvm::use::Text& t) { return r.scan(end, u.inp, rvm::rightwards) && r.text(t); };
  // A root with a glottal vowel inside: the first string, the vowel marked
  // with its glottal onset, the second string.
  auto glottal = [&](const rvm::use::Text& a, const rvm::use::Text& v, const rvm::use::Text& b) {
    std::vector<uint8_t> names(a.data(), a.data() + a.count);
    names.insert(names.end(), v.data(), v.data() + v.count);
    names.insert(names.end(), b.data(), b.data() + b.count);
    if (!r.insert(u.phone, static_cast<int32_t>(names.size()), names.data(), start, end)) return false;
    uint32_t t = r.token_after(start.get(), u.phone);
    for (int k = 0; k < a.count && t != 0; ++k) t = r.token_after(rvm::tok_right(t), u.phone);
    if (t == 0) return false;
    const PtrVar vl = r.ptr_local(rvm::tok_left(t)), vr = r.ptr_local(rvm::tok_right(t));
    return r.mark(u.glot, vl, vr);
  };
  auto choose = [&](bool second, const rvm::use::Text& first_string, const rvm::use::Text& second_string) {
    return r.insert(second ? second_string : first_string, start, end);
  };
  bool placed = false;
  if (code == u.a_beinhalt) {
    placed = glottal(u.beinhalt_1, u.beinhalt_v, u.beinhalt_2);
  } else if (code == u.a_charakter) {
    placed = choose(followed_by(u.charakter_l1, u.charakter_l2), u.charakter_1, u.charakter_2);
  } else if (code == u.a_weg) {
    // The adverb takes no ending and stands in no longer word but as the
    // particle its own entry reads: a weg with letters before or after it
    // is the noun's or the verb's, long (Wege, Radweg, bewegen, wegen).
    const uint32_t w = r.token_after(u.whole_start.get(r), u.word);
    const bool inside = start.get() != u.whole_start.get(r) || end.get() != u.whole_end.get(r);
    placed = choose(r.token_is(w, u.noun) || inside, u.weg_1, u.weg_2);
  } else if (code == u.a_vereng) {
    placed = glottal(u.vereng_1, u.vereng_v, u.vereng_2);
  } else if (code == u.a_naiv) {
    placed = glottal(u.naiv_1, u.naiv_v, u.naiv_2);
  } else if (code == u.a_doktor) {
    const bool part = u.word_end.get(r) != u.whole_end.get(r) || start.get() != u.whole_start.get(r);
    placed = choose(part && followed_by(u.doktor_l1, u.doktor_l2), u.doktor_1, u.doktor_2);
  } else if (code == u.a_autor) {
    placed = choose(begins_with(u.autor_follow), u.autor_1, u.autor_2);
  } else if (code == u.a_lektor) {
    placed = choose(begins_with(u.lektor_follow), u.lektor_1, u.lektor_2);
  }
  return placed && r.insert(u.root_morph, start, end);
}

#define WORDS_DICT_LOOKUP_USES(X)          \
  X(Rule, user_rootdict, "user_rootdict")  \
  X(Rule, words, "ger_words")              \
  X(Rule, homog_words, "ger_homog_words")
RVM_USES(WordsDictLookupUses, WORDS_DICT_LOOKUP_USES);

// A whole word or word part: the user's root dictionary first, then the
// words and the homograph words.
bool ger_words_dict_lookup(rvm::Rule& r, const WordsDictLookupUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  return user_root_lookup(r, u.user_rootdict, start, end) || r.call(u.words, start, end) ||
         r.call(u.homog_words, start, end);
}

#define ROOTS_DICT_LOOKUP_USES(X)               \
  X(Rule, user_rootdict, "user_rootdict")       \
  X(Rule, pseudo_morphs, "ger_pseudo_morphs")   \
  X(Rule, roots, "ger_roots")                   \
  X(Rule, homog_roots, "ger_homog_roots")
RVM_USES(RootsDictLookupUses, ROOTS_DICT_LOOKUP_USES);

// A root span: the user's root dictionary first, so that the user's
// pronunciation wins, then the pseudo morphs, the roots and the homograph
// roots.
bool ger_roots_dict_lookup(rvm::Rule& r, const RootsDictLookupUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  return user_root_lookup(r, u.user_rootdict, start, end) || r.call(u.pseudo_morphs, start, end) ||
         r.call(u.roots, start, end) || r.call(u.homog_roots, start, end);
}

#define INTERNAL_DICT_LOOKUP_USES(X)         \
  X(Short, lang, "current_language")         \
  X(Short, german, "german_language")        \
  X(Rule, words, "ger_words_dict_lookup")    \
  X(Rule, roots, "ger_roots_dict_lookup")
RVM_USES(InternalDictLookupUses, INTERNAL_DICT_LOOKUP_USES);

// What a user's spelled entry reads as in the built-in dictionaries, for
// German only: the words first, then the roots.
bool internal_dict_lookup(rvm::Rule& r, const InternalDictLookupUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  if (u.lang.get(r) != u.german.get(r)) return false;
  return r.call(u.words, start, end) || r.call(u.roots, start, end);
}

}  // namespace

RVM_SHARED(ger_words);
RVM_SHARED(ger_roots);
RVM_SHARED_LOCALS(ger_homog_words, 1);
RVM_SHARED_LOCALS(ger_homog_roots, 8);
RVM_SHARED(ger_words_dict_lookup);
RVM_SHARED(ger_roots_dict_lookup);
RVM_SHARED(internal_dict_lookup);

}  // namespace dede61::words
