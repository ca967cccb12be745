// The word-level rules: for the word in hand its morphs (the dictionaries,
// else one root morph), its letters' phones, its syllables and its stress,
// then, in Castilian, the conversion of some phones.
#include "Engine/Languages/eses61/word/word.h"

#include <type_traits>
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/eses61/eses61_chart.h"
#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/eses61/frame/hooks.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"

namespace eses61::word {
namespace {

using rvm::PtrVar;

#define SYMBOLIC_USES(X)                 \
  X(Short, lang, "cur_lang")             \
  X(Short, spanish, "span_lang")         \
  X(Rule, callee, "span_symbolic_rules")
RVM_USES(SymbolicUses, SYMBOLIC_USES);

// The language gate of the shared word loop.
bool symbolic_rules(rvm::Rule& r, const SymbolicUses& u) {
  r.clear_fence();
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee);
  return true;
}

// The Castilian uses of the word's steps: its dialect and phone conversion.
#define SPAN_SYMBOLIC_USES(X) SPAN_SYMBOLIC_STEPS_USES(X, "castilian_dialect", "break_into_cast_phones")
RVM_USES(SpanSymbolicUses, SPAN_SYMBOLIC_USES);

bool span_symbolic_rules(rvm::Rule& r, const SpanSymbolicUses& u) { return span_symbolic_steps(r, u); }

#define MORPHS_USES(X)                       \
  X(Streams, fence, "word.fence")            \
  X(Ptr, word_start, "cur_word_start")       \
  X(Ptr, word_end, "cur_word_end")           \
  X(Short, dict, "dict_word_found")          \
  X(Short, dict_stress, "dict_stress_found") \
  X(Short, morph, "span_morph_flag")         \
  X(Text, root, "word.root_morph")           \
  X(Rule, user_root, "user_rootdict")        \
  X(Rule, words, "span_words")               \
  X(Rule, adverb, "mark_adverb_ending")
RVM_USES(MorphsUses, MORPHS_USES);

// The user root dictionary, else the word dictionary, else one root morph
// over the whole word.
bool break_into_span_morphs(rvm::Rule& r, const MorphsUses& u) {
  r.fence(u.fence);
  for (const auto* g : {&u.dict_stress, &u.dict, &u.morph}) g->set(r, int16_t{0});
  const PtrVar s = r.ptr_local(u.word_start.get(r)), e = r.ptr_local(u.word_end.get(r));
  if (r.call(u.user_root, s, e)) {
    r.call(u.adverb);
    return true;
  }
  if (r.call(u.words, s, e)) return true;
  if (!r.insert(u.root, u.word_start, u.word_end)) return false;
  r.call(u.adverb);
  return true;
}

#define ADVERB_USES(X)                        \
  X(Streams, fence, "word.fence")             \
  X(Stream, inp, "inp")                       \
  X(Stream, phrase, "inton_phr")              \
  X(Stream, word, "word")                     \
  X(Value, adv, "word.category=adv")          \
  X(Field, stress_level, "word.stress_level") \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Ptr, word_start, "cur_word_start")        \
  X(Ptr, word_end, "cur_word_end")            \
  X(Ptr, root_end, "root_end")                \
  X(Text, ending, "word.adverb_ending")       \
  X(Set, not_adverbs, "word.not_adverbs")
RVM_USES(AdverbUses, ADVERB_USES);

// An adverb, or a word that is a phrase by itself, ending in the adverb
// ending after a vowel letter: its stress domain ends where the ending
// begins.
bool mark_adverb_ending(rvm::Rule& r, const AdverbUses& u) {
  r.fence(u.fence);
  const uint32_t start = u.word_start.get(r), end = u.word_end.get(r);
  const uint32_t w = r.next_token(start, u.word);
  const bool alone = r.on_stream(start, u.phrase) && r.on_stream(end, u.phrase);
  if (w == 0 || !(alone || r.token_is(w, u.adv))) return false;
  if (r.field(w, u.stress_level) == 0) return false;
  // The word's letters; the ending is its last five, after a vowel letter.
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start, end);
  const std::size_t n = letters.size(), k = static_cast<std::size_t>(u.ending.count);
  if (n <= k) return true;
  const PtrVar at = r.ptr_local(rvm::tok_left(letters[n - k])), after = r.ptr_local();
  if (!(r.scan(at, u.inp, rvm::rightwards) && r.text(u.ending) && r.keep_scan(after) && r.same(after, u.word_end)))
    return true;
  // A word that only ends so (demente) keeps its whole word as its stress
  // domain: narrowed, its stem alone would be left without a stress.
  if (r.in_set(u.not_adverbs, u.inp, u.word_start, u.word_end)) return true;
  for (std::size_t i = 0; i < n - k; ++i)
    if (r.token_is(letters[i], u.vow)) return u.root_end.set(r, at.get());
  return true;
}

#define SUFFIX_USES(X)                        \
  X(Stream, inp, "inp")                       \
  X(Stream, syllable, "syllable")             \
  X(Value, adv, "word.category=adv")          \
  X(Ptr, word_start, "cur_word_start")        \
  X(Text, ending, "word.adverb_ending")       \
  X(Set, not_adverbs, "word.not_adverbs")     \
  X(Token, var, "syll_var")                   \
  X(Text, primary, "stress.primary")          \
  X(Text, unstressed, "syllables.unstressed")
RVM_USES(SuffixUses, SUFFIX_USES);

// The adverb ending's first syllable carries a stress of its own, its last
// none; the word is an adverb.
bool assign_span_suffix_stress(rvm::Rule& r, const SuffixUses& u, PtrVar suffix, PtrVar word_end) {
  const PtrVar after = r.ptr_local();
  if (!(r.scan(suffix, u.inp, rvm::rightwards) && r.text(u.ending) && r.keep_scan(after) && r.same(after, word_end)))
    return true;
  if (r.in_set(u.not_adverbs, u.inp, u.word_start, word_end)) return true;
  const uint32_t end = r.context(word_end.get(), u.syllable, rvm::leftwards);
  const uint32_t last = end == 0 ? 0 : r.token_before(end, u.syllable);
  const uint32_t penult = last == 0 ? 0 : r.token_before(rvm::tok_left(last), u.syllable);
  if (penult == 0) return true;
  if (!lang_common::insert_syllable(r, u.syllable, u.var, rvm::tok_left(penult), rvm::tok_left(last),
                               u.primary.short_value()))
    return false;
  if (!lang_common::insert_syllable(r, u.syllable, u.var, rvm::tok_left(last), end, u.unstressed.short_value()))
    return false;
  return r.mark(u.adv, u.word_start, word_end);
}

#define USER_STRESS_USES_OF(X, sylls_name) \
  X(Stream, phone, "phone")                 \
  X(Stream, syllable, "syllable")           \
  X(Field, name, "syllable.name")           \
  X(Field, stress, "phone.stress")          \
  X(Value, vow, "phone.class=vow")          \
  X(Short, sylls, sylls_name)
#define USER_STRESS_USES(X) USER_STRESS_USES_OF(X, "word_syll_count")
RVM_USES(UserStressUses, USER_STRESS_USES);
// The Italian program's names, and its marks: its root's edges are found
// on the syllable stream.
#define ITALIAN_USER_STRESS_USES(X) USER_STRESS_USES_OF(X, "num_sylls")
RVM_USES(ItalianUserStressUses, ITALIAN_USER_STRESS_USES);

// A word given phonetically: each syllable takes the stress its vowel was
// given, but a word of one syllable keeps its value for a primary stress.
// Castilian: a word of one syllable takes any other digit, a longer word
// only stresses from primary up. Italian: a word of one syllable only a
// stress from primary up, a longer word every digit, 0 too.
template <class U>
bool assign_user_stress(rvm::Rule& r, const U& u, PtrVar s, PtrVar e) {
  r.clear_fence();
  constexpr bool italian = std::is_same_v<U, ItalianUserStressUses>;
  uint32_t from = s.get(), to = e.get();
  if constexpr (italian) {
    from = from == 0 ? 0 : r.context(from, u.syllable, rvm::Dir::left);
    to = to == 0 ? 0 : r.context(to, u.syllable, rvm::Dir::left);
  }
  int32_t k = 0;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (const uint32_t syll : tokens_between(r, u.syllable, from, to)) {
    // The stress of the syllable's first vowel; a syllable without one
    // keeps the stress in hand.
    for (const uint32_t p : tokens_between(r, u.phone, rvm::tok_left(syll), rvm::tok_right(syll)))
      if (r.token_is(p, u.vow)) {
        k = r.field(p, u.stress);
        break;
      }
    const int16_t sylls = u.sylls.get(r);
    if (sylls == 1 && k == 1) continue;
    if (italian ? sylls < 2 && k < 1 : sylls >= 2 && k < 1) continue;
    a.set(r, rvm::tok_left(syll));
    b.set(r, rvm::tok_right(syll));
    r.mark(u.name, k, a, b);
  }
  return true;
}

#define CAST_USES(X)                                   \
  X(Stream, phone, "phone")                            \
  X(Value, con, "phone.class=con")                     \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, glide_class, "phone.class=glide")           \
  X(Value, ghost, "phone.diaph_ghost=+C")              \
  X(Ptr, word_start, "cur_word_start")                 \
  X(Ptr, word_end, "cur_word_end")                     \
  X(Ptr, at, "curr_phone_start")                       \
  X(Ptr, after, "curr_phone_end")                      \
  X(Text, affricate, "word.affricate")                 \
  X(Text, parts, "word.affricate_parts")               \
  X(Text, palatal, "word.palatal")                     \
  X(Text, palatal_affricate, "word.palatal_affricate")
RVM_USES(CastUses, CAST_USES);

// Castilian: the affricate ch is laid out as its two phones, marked as
// one; the palatal y after a phone that is neither a vowel nor a glide
// (the previous word's last phone counts) is the affricate. Greek, which
// runs these rules, writes its γ before a front vowel as that palatal
// (γεια, γη, πάρεργοι): a fricative in every place, never the affricate.
bool break_into_cast_phones(rvm::Rule& r, const CastUses& u) {
  r.clear_fence();
  for (const uint32_t p : tokens_between(r, u.phone, u.word_start.get(r), u.word_end.get(r))) {
    if (!r.token_is(p, u.con)) continue;
    u.at.set(r, rvm::tok_left(p));
    u.after.set(r, rvm::tok_right(p));
    if (r.token_named(p, u.affricate)) {
      if (r.insert(u.parts, u.at, u.after)) r.mark(u.ghost, u.at, u.after);
    } else if (r.token_named(p, u.palatal) && !elgr61::greek_in_force()) {
      const uint32_t before = r.token_before(rvm::tok_left(p), u.phone);
      if (!r.token_is(before, u.vow) && !r.token_is(before, u.glide_class))
        r.insert(u.palatal_affricate, u.at, u.after);
    }
  }
  return true;
}

#define WORD_LEVEL_USES(X)                 \
  X(Stream, word, "word")                  \
  X(Ptr, word_start, "cur_word_start")     \
  X(Ptr, word_end, "cur_word_end")         \
  X(Short, spr, "spr_word_flag")           \
  X(Rule, is_spr, "is_spr")                \
  X(Rule, symbolic, "symbolic_rules")
RVM_USES(WordLevelUses, WORD_LEVEL_USES);

// Every word between the two marks through the word road, left to right,
// each marked while it is in hand when its text is a phonetic block. The
// loop runs on the word's start itself, so a rule of the road that moves
// it moves the loop. The end of what it did goes back into the first mark:
// the text stage hands it the start of its window, which so moves on, and
// no word goes down the road twice. A second time it would read the phones
// the phrase's rules have since changed (ciudad de, whose last d has gone,
// would take the stress of a word ending in a vowel).
bool word_level_rules(rvm::Rule& r, const WordLevelUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  rvm::Walk walk = r.walk();
  const rvm::PtrVar scratch = r.ptr_local();
  const uint32_t stop = r.before_token(last.get(), u.word);
  u.word_start.set(r, r.before_token(first.get(), u.word));
  while (u.word_start.get(r) != stop) {
    const uint32_t token = r.token_after(u.word_start.get(r), u.word);
    if (token == 0) break;
    u.word_end.set(r, rvm::tok_right(token));
    if (r.call(u.is_spr, u.word_start, scratch)) u.spr.set(r, int16_t{1});
    r.call(u.symbolic);
    u.spr.set(r, int16_t{0});
    const uint32_t done = r.token_after(u.word_start.get(r), u.word);
    if (done == 0) break;
    u.word_start.set(r, r.before_token(rvm::tok_right(done), u.word));
    walk.step();
  }
  return first.set(r, last.get());
}

// The word dictionary (action dictionary 4): words the letter rules read
// wrongly, each naming its action (veintiun is the agreement's masculine
// form of veintiuno, written without its accent). An action's pronunciation is the phones
// before the stressed vowel, the vowel and the phones after it; a side
// that is empty has no literal (the row says which it has).
#define WORDS_BOTH(R, X) \
  R(X, pizza) R(X, jazz) R(X, hockey) R(X, software) R(X, show) R(X, iceberg) R(X, veintiun) \
  R(X, oaxaca) R(X, xochimilco) R(X, taxco) R(X, texcoco) R(X, mixteca) R(X, mixteco) R(X, sandwich) R(X, jeans)
#define WORDS_BEFORE_ONLY(R, X) R(X, ballet)
#define WORDS_AFTER_ONLY(R, X) R(X, out)
#define WORD_ACTION(X, n) X(Action, a_##n, "words:" #n) X(Text, v_##n, "words." #n ".vowel")
#define WORD_BEFORE(X, n) X(Text, b_##n, "words." #n ".before")
#define WORD_AFTER(X, n) X(Text, f_##n, "words." #n ".after")

#define SPAN_WORDS_USES(X)                                                                        \
  X(Stream, phone, "phone")                                                                       \
  X(Dictionary, table, "words")                                                                   \
  X(Field, stress, "phone.stress")                                                                \
  X(Short, dict, "dict_word_found")                                                               \
  X(Short, dict_stress, "dict_stress_found")                                                      \
  X(Text, root, "word.root_morph")                                                                \
  WORDS_BOTH(WORD_ACTION, X) WORDS_BEFORE_ONLY(WORD_ACTION, X) WORDS_AFTER_ONLY(WORD_ACTION, X)   \
  WORDS_BOTH(WORD_BEFORE, X) WORDS_BEFORE_ONLY(WORD_BEFORE, X)                                    \
  WORDS_BOTH(WORD_AFTER, X) WORDS_AFTER_ONLY(WORD_AFTER, X)
RVM_USES(SpanWordsUses, SPAN_WORDS_USES);

// A word of the dictionary gets its whole pronunciation, its stressed vowel
// marked, and one root morph; the flags tell the later word rules that
// its phones and its stress are given.
bool span_words(rvm::Rule& r, const SpanWordsUses& u, PtrVar left, PtrVar right) {
  const int32_t action = r.lookup(u.table, left, right);
  if (action < 0) return false;
  const rvm::use::Text *before = nullptr, *vowel = nullptr, *after = nullptr;
#define WORD_CASE_BOTH(X, n) \
  if (action == u.a_##n) before = &u.b_##n, vowel = &u.v_##n, after = &u.f_##n;
#define WORD_CASE_BEFORE(X, n) \
  if (action == u.a_##n) before = &u.b_##n, vowel = &u.v_##n;
#define WORD_CASE_AFTER(X, n) \
  if (action == u.a_##n) vowel = &u.v_##n, after = &u.f_##n;
  WORDS_BOTH(WORD_CASE_BOTH, X)
  WORDS_BEFORE_ONLY(WORD_CASE_BEFORE, X)
  WORDS_AFTER_ONLY(WORD_CASE_AFTER, X)
#undef WORD_CASE_BOTH
#undef WORD_CASE_BEFORE
#undef WORD_CASE_AFTER
  if (vowel == nullptr) return false;
  // One root morph over the word, as any word has, then its phones.
  if (!r.insert(u.root, left, right)) return false;
  // The phones in reading order, the first part, the vowel and the
  // second part, replace what stood between the marks.
  std::vector<uint8_t> names;
  for (const rvm::use::Text* part : {before, vowel, after})
    if (part != nullptr) names.insert(names.end(), part->data(), part->data() + part->count);
  if (!r.insert(u.phone, static_cast<int32_t>(names.size()), names.data(), left, right)) return false;
  // The vowel is the phone after the first part's.
  const PtrVar v = r.ptr_local(left.get()), w = r.ptr_local();
  const int skip = before == nullptr ? 0 : before->count;
  bool at_vowel = r.scan(v, u.phone, rvm::rightwards);
  for (int k = 0; k < skip && at_vowel; ++k) at_vowel = r.token_next(u.phone) && r.over_token();
  if (at_vowel && r.keep_scan(v) && r.scan(v, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() &&
      r.keep_scan(w) && r.mark(u.stress, 1, v, w))
    u.dict_stress.set(r, int16_t{1});
  u.dict.set(r, int16_t{1});
  return true;
}

#define INTERNAL_LOOKUP_USES(X) SPANISH_HOOK_USES(X, "span_words")
RVM_USES(InternalLookupUses, INTERNAL_LOOKUP_USES);

// A user's root entry consults the same dictionary, in Castilian only:
// unlike the hooks, another language finds nothing here.
bool internal_dict_lookup(rvm::Rule& r, const InternalLookupUses& u, PtrVar left, PtrVar right) {
  return u.lang.get(r) == u.spanish.get(r) && r.call(u.callee, left, right);
}

#define USER_ROOTDICT_USES(X)                     \
  X(Short, on, "user_dict_switch")                \
  X(Short, volume, "user_dict_root")              \
  X(Short, from_dictionary, "spr_from_dictionary") \
  X(Short, dict, "dict_word_found")               \
  X(Rule, is_spr, "is_spr")                       \
  X(Rule, handle_spr, "handle_SPR")               \
  X(Rule, legal, "isLegalWord")                   \
  X(Rule, report, "user_dict_error")              \
  X(Rule, place, "insert_userdict_root")
RVM_USES(UserRootdictUses, USER_ROOTDICT_USES);

// The user's root dictionary: an entry replaces the word's letters and is
// either a phonetic block, whose phones the word then has, or spelled
// text, placed as a root. An entry that is neither is reported and the
// word is read as it was written.
bool user_rootdict(rvm::Rule& r, const UserRootdictUses& u, PtrVar start, PtrVar end) {
  if (u.on.get(r) == 0) return false;
  if (r.native(callUserDictLookup, u.volume.cell(r), start.cell(), end.cell()) != 0) return false;
  const PtrVar after = r.ptr_local();
  if (r.call(u.is_spr, start, after)) {
    if (!r.call(u.handle_spr, start, after, end, u.from_dictionary)) {
      r.call(u.report, start, end, u.volume);
      return false;
    }
    // The phones are given: the letter rules have nothing to read.
    u.dict.set(r, int16_t{1});
    return true;
  }
  if (!r.call(u.legal, start, end)) {
    r.call(u.report, start, end, u.volume);
    return false;
  }
  r.call(u.place, start, end);
  return true;
}

#define INSERT_USER_ROOT_USES(X)             \
  X(Text, root, "word.root_morph")           \
  X(Short, used, "userdict_word_flag")       \
  X(Rule, lowercase, "convert_to_lowercase") \
  X(Rule, internal, "internal_dict_lookup")
RVM_USES(InsertUserRootUses, INSERT_USER_ROOT_USES);

// A spelled entry: the word dictionary's pronunciation when it has one,
// else one root morph over the entry's letters for the letter rules.
bool insert_userdict_root(rvm::Rule& r, const InsertUserRootUses& u, PtrVar start, PtrVar end) {
  u.used.set(r, int16_t{1});
  r.call(u.lowercase, start, end);
  if (r.call(u.internal, start, end)) return true;
  r.insert(u.root, start, end);
  return true;
}

}  // namespace

RVM_SHARED(symbolic_rules);
RVM_SHARED_LOCALS(span_symbolic_rules, 4);
RVM_SHARED_LOCALS(break_into_span_morphs, 4);
RVM_SHARED_LOCALS(mark_adverb_ending, 2);
RVM_SHARED_LOCALS(assign_span_suffix_stress, 2);
RVM_SHARED_DECL(assign_user_stress);
constexpr ::rvm::SharedRule assign_user_stress_rule =
    ::rvm::shared_rule<assign_user_stress<UserStressUses>, 2>("assign_user_stress");
RVM_SHARED(break_into_cast_phones);
RVM_SHARED_LOCALS(word_level_rules, 1);
RVM_SHARED_LOCALS(span_words, 2);
RVM_SHARED(internal_dict_lookup);
RVM_SHARED(user_rootdict);
RVM_SHARED(insert_userdict_root);

namespace italian_form {
RVM_SHARED_DECL(assign_user_stress);
constexpr ::rvm::SharedRule assign_user_stress_rule =
    ::rvm::shared_rule<assign_user_stress<ItalianUserStressUses>, 2>("assign_user_stress");
}  // namespace italian_form

}  // namespace eses61::word
