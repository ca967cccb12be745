// The dictionaries a word is tried in, in their order, and the endings
// stripped before the root dictionaries are tried again: a plural s and
// an adverb's -ment. What no dictionary holds is marked as the root the
// letter walk converts.
#include <vector>

#include "Engine/Languages/frfr61/word_stage/letter_reads.h"
#include "Engine/Languages/frfr61/word_stage/word_stage.h"
#include "Engine/Languages/frfr61/word_stage/liaison_con.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frfr61::word_stage {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

#define BREAK_INTO_MORPHS_USES(X)                   \
  X(Stream, morph, "morph")                         \
  X(Fences, fence, "letter_rules.fence")            \
  X(Value, root, "morph.name=root")                 \
  X(Ptr, root_start, "root_start_ptr")              \
  X(Ptr, root_end, "root_end_ptr")                  \
  X(Short, spr, "cur_word_is_spr")                  \
  X(Short, in_dict, "word_in_dict")                 \
  X(Text, default_morph, "morphs.root")             \
  X(Rule, words, "fren_words_dict_lookup")          \
  X(Rule, roots, "fren_roots_dict_lookup")          \
  X(Rule, strip_s, "strip_s")                       \
  X(Rule, strip_ment, "strip_ment")
RVM_USES(BreakIntoMorphsUses, BREAK_INTO_MORPHS_USES);

// The first that succeeds ends the word's lookups: the word whole, its
// root whole, its root without a plural s, without -ment. An ending
// stripped stays stripped when its root is in no dictionary: the letter
// walk converts the root alone, the ending has its phones.
// Whether the morph token lies left of the mark, within a few morphs of it
// (a word holds a root and its endings).
static bool morph_before(const rvm::Rule& r, int32_t morph, uint32_t mark, uint32_t token) {
  uint32_t t = r.next_token(mark, morph, rvm::Dir::left);
  for (int i = 0; i < 8 && t != 0; ++i, t = r.next_token(rvm::tok_left(t), morph, rvm::Dir::left))
    if (t == token) return true;
  return false;
}

bool break_into_morphs(rvm::Rule& r, const BreakIntoMorphsUses& u) {
  if (u.spr.get(r) == 1) return true;
  // A root just right of the root's start, inside the word: a word with no
  // morph yet has none there, and the first morph right of its start is a
  // later word's (one the category dictionary pronounced).
  const uint32_t first = r.token_after(u.root_start.get(r), u.morph);
  if (first != 0 && r.token_is(first, u.root) && morph_before(r, u.morph, u.root_end.get(r), first))
    return u.in_dict.set(r, int16_t{1});
  if (r.call(u.words, u.root_start, u.root_end)) return true;
  if (r.call(u.roots, u.root_start, u.root_end)) return true;
  if (r.call(u.strip_s) && r.call(u.roots, u.root_start, u.root_end)) return true;
  if (r.call(u.strip_ment) && r.call(u.roots, u.root_start, u.root_end)) return true;
  return r.insert(u.default_morph, u.root_start, u.root_end);
}

// The dictionaries' lookups hand the dictionaries copies of the span, so
// the caller's pointers never move; a hit that is not the user's gets a
// root morph over the span. The Canadian form's list ends in a Canadian
// dictionary, asked last and only in Canada's dialect, so a word both a
// general and a Canadian dictionary hold takes the general reading.
template <class U>
bool dict_lookup(rvm::Rule& r, const U& u, const PtrVar& left, const PtrVar& right,
                 std::initializer_list<const rvm::use::Rule*> dictionaries) {
  constexpr bool kCanadian = requires { u.canadian; };
  if constexpr (kCanadian) r.clear_fence();
  const PtrVar a = r.ptr_local(left.get()), b = r.ptr_local(right.get());
  if (r.call(u.user, a, b)) return true;
  bool hit = false;
  for (const rvm::use::Rule* d : dictionaries)
    if ((hit = r.call(*d, a, b))) break;
  if constexpr (kCanadian) {
    if (!hit && u.dialect.get(r) == u.canada.get(r)) hit = r.call(u.canadian, a, b);
  }
  if (!hit) return false;
  r.call(u.insert_root, a, b);
  return true;
}

#define WORDS_DICT_LOOKUP_USES(X)           \
  X(Rule, user, "user_rootdict")            \
  X(Rule, words, "fren_words")              \
  X(Rule, names, "fren_pnames")             \
  X(Rule, homographs, "fren_homog_words")   \
  X(Rule, insert_root, "insert_dict_root")
RVM_USES(WordsDictLookupUses, WORDS_DICT_LOOKUP_USES);

#define CANADA_DICT_LOOKUP_USES(X)          \
  X(Short, dialect, "dialect")              \
  X(Short, canada, "dialect_canada")
#define CANADA_WORDS_DICT_LOOKUP_USES(X)    \
  WORDS_DICT_LOOKUP_USES(X)                 \
  CANADA_DICT_LOOKUP_USES(X)                \
  X(Rule, canadian, "canfren_words")
RVM_USES(CanadaWordsDictLookupUses, CANADA_WORDS_DICT_LOOKUP_USES);

// The user's roots, the words, the proper names, the homographs (and in
// Canada the Canadian words).
template <class U>
bool fren_words_dict_lookup(rvm::Rule& r, const U& u, PtrVar left, PtrVar right) {
  return dict_lookup(r, u, left, right, {&u.words, &u.names, &u.homographs});
}

#define ROOTS_DICT_LOOKUP_USES(X)           \
  X(Rule, user, "user_rootdict")            \
  X(Rule, roots, "fren_roots")              \
  X(Rule, homographs, "fren_homog_roots")   \
  X(Rule, insert_root, "insert_dict_root")
RVM_USES(RootsDictLookupUses, ROOTS_DICT_LOOKUP_USES);

#define CANADA_ROOTS_DICT_LOOKUP_USES(X)    \
  ROOTS_DICT_LOOKUP_USES(X)                 \
  CANADA_DICT_LOOKUP_USES(X)                \
  X(Rule, canadian, "canfren_roots")
RVM_USES(CanadaRootsDictLookupUses, CANADA_ROOTS_DICT_LOOKUP_USES);

// The user's roots, the roots, the homograph roots (and in Canada the
// Canadian roots).
template <class U>
bool fren_roots_dict_lookup(rvm::Rule& r, const U& u, PtrVar left, PtrVar right) {
  return dict_lookup(r, u, left, right, {&u.roots, &u.homographs});
}

#define INSERT_DICT_ROOT_USES(X)        \
  X(Stream, morph, "morph")             \
  X(Value, root, "morph.name=root")     \
  X(Short, in_dict, "word_in_dict")
RVM_USES(InsertDictRootUses, INSERT_DICT_ROOT_USES);

bool insert_dict_root(rvm::Rule& r, const InsertDictRootUses& u, PtrVar left, PtrVar right) {
  const uint8_t name = static_cast<uint8_t>(u.root.value);
  if (!r.insert(u.morph, 1, &name, left, right)) return false;
  return u.in_dict.set(r, int16_t{1});
}

#define INTERNAL_DICT_LOOKUP_USES(X)       \
  X(Short, language, "cur_language")       \
  X(Short, french, "lang_french")          \
  X(Rule, words, "fren_words_dict_lookup") \
  X(Rule, roots, "fren_roots_dict_lookup")
RVM_USES(InternalDictLookupUses, INTERNAL_DICT_LOOKUP_USES);

// The program's own dictionaries for the user-dictionary code, which asks
// whether a respelled user root is a word this program knows.
bool internal_dict_lookup(rvm::Rule& r, const InternalDictLookupUses& u, PtrVar left, PtrVar right) {
  if (u.language.get(r) != u.french.get(r)) return false;
  return r.call(u.words, left, right) || r.call(u.roots, left, right);
}

#define INSERT_SUFFIX_USES(X)          \
  X(Stream, morph, "morph")            \
  X(Value, suf, "morph.name=suf")      \
  X(Ptr, root_end, "root_end_ptr")
RVM_USES(InsertSuffixUses, INSERT_SUFFIX_USES);

// The ending from pos to the root's end becomes a suffix, and the root
// ends where it begins.
bool insert_suffix(rvm::Rule& r, const InsertSuffixUses& u, PtrVar pos) {
  const uint8_t name = static_cast<uint8_t>(u.suf.value);
  if (!r.insert(u.morph, 1, &name, pos, u.root_end)) return false;
  return u.root_end.set(r, pos.get());
}

// The letters of the input stream just left of a mark, in reading order
// (at most n, fewer when the root's start comes first) and the marks
// before each.
struct Tail {
  std::vector<int> name;
  std::vector<uint32_t> before;
};
Tail tail(const rvm::Rule& r, int32_t inp, uint32_t mark, uint32_t start, int n) {
  Tail t;
  uint32_t x = r.context(mark, inp, rvm::Dir::left);
  const uint32_t first = r.context(start, inp);
  for (int k = 0; k < n && x != 0 && !r.only_marks_between(first, x, inp); ++k) {
    const uint32_t tok = r.next_token(x, inp, rvm::Dir::left);
    if (tok == 0) break;
    t.name.insert(t.name.begin(), r.token_name(tok, inp));
    t.before.insert(t.before.begin(), rvm::tok_left(tok));
    x = rvm::tok_left(tok);
  }
  return t;
}
bool ends_with(const Tail& t, const Text& lit, std::size_t skip = 0) {
  return word_stage::ends_with(t.name, lit, skip);
}

#define STRIP_S_USES(X)                              \
  X(Stream, inp, "inp")                              \
  X(Fences, fence, "letter_rules.fence")             \
  X(Value, liaison, "phone.special=liaison")         \
  X(Ptr, root_start, "root_start_ptr")               \
  X(Ptr, root_end, "root_end_ptr")                   \
  X(Text, s, "strip_s.s")                            \
  X(Text, kept, "strip_s.ess")                       \
  X(Text, e_ending, "strip_s.e_ending")              \
  X(Text, e_ending_phone, "strip_s.e_ending_phone")  \
  X(Text, z, "strip_s.z")                            \
  X(Set, kept_words, "strip_s.kept")                 \
  X(Rule, suffix, "insert_suffix")
RVM_USES(StripSUses, STRIP_S_USES);

// A final s is a plural ending, spoken only as a liaison z, except in the
// words whose s belongs to the root (bus, fils, ours, stress); -és is one
// ending with its vowel.
bool strip_s(rvm::Rule& r, const StripSUses& u) {
  const Tail t = tail(r, u.inp, u.root_end.get(r), u.root_start.get(r), 3);
  if (!ends_with(t, u.s)) return false;
  if (ends_with(t, u.kept)) return false;
  if (r.in_set(u.kept_words, u.inp, u.root_start, u.root_end)) return false;
  const std::size_t last = t.name.size() - 1;
  const PtrVar s = r.ptr_local(t.before[last]);
  if (ends_with(t, u.e_ending, 1)) {
    s.set(r, t.before[last - 1]);
    if (!r.insert(u.e_ending_phone, s, u.root_end)) return false;
  } else if (!append_liaison_con(r, u.z, u.liaison, s, r.ptr_local(u.root_end.get(r)))) {
    return false;
  }
  return r.call(u.suffix, s);
}

#define STRIP_MENT_USES(X)                        \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Fences, fence, "letter_rules.fence")          \
  X(Value, adverb, "word.category=adv")           \
  X(Value, vowel, "inp.letter_type=vow")          \
  X(Ptr, word_start, "cur_word_start")            \
  X(Ptr, root_end, "root_end_ptr")                \
  X(Text, ment, "strip_ment.ment")                \
  X(Text, ment_phones, "strip_ment.phones")       \
  X(Rule, suffix, "insert_suffix")
RVM_USES(StripMentUses, STRIP_MENT_USES);

// An adverb's -ment is its ending when a vowel letter is left before it
// (lentement, not ment alone).
bool strip_ment(rvm::Rule& r, const StripMentUses& u) {
  if (!r.token_is(r.token_after(u.word_start.get(r), u.word), u.adverb)) return false;
  const Tail t = tail(r, u.inp, u.root_end.get(r), u.word_start.get(r), u.ment.count + 1);
  // A letter must be left before the ending (the word ment is no adverb
  // of -ment), and a vowel among the letters before it.
  if (!ends_with(t, u.ment) || t.name.size() <= static_cast<std::size_t>(u.ment.count)) return false;
  const PtrVar s = r.ptr_local(t.before[t.name.size() - static_cast<std::size_t>(u.ment.count)]);
  bool vowel = false;
  if (r.scan(s, u.inp, rvm::leftwards))
    for (rvm::Walk walk = r.walk(); !vowel; walk.step()) {
      if (r.is(u.vowel)) vowel = true;
      else if (!r.over_token()) break;
    }
  if (!vowel) return false;
  if (!r.insert(u.ment_phones, s, u.root_end)) return false;
  return r.call(u.suffix, s);
}

}  // namespace

RVM_SHARED(break_into_morphs);
extern const rvm::SharedRule fren_words_dict_lookup_rule =
    rvm::shared_rule<fren_words_dict_lookup<WordsDictLookupUses>, 4>("fren_words_dict_lookup");
extern const rvm::SharedRule fren_roots_dict_lookup_rule =
    rvm::shared_rule<fren_roots_dict_lookup<RootsDictLookupUses>, 4>("fren_roots_dict_lookup");
RVM_SHARED(insert_dict_root);
RVM_SHARED(internal_dict_lookup);
RVM_SHARED(insert_suffix);
RVM_SHARED_LOCALS(strip_s, 4);
RVM_SHARED_LOCALS(strip_ment, 4);

namespace canada_form {
extern const rvm::SharedRule fren_words_dict_lookup_rule =
    rvm::shared_rule<fren_words_dict_lookup<CanadaWordsDictLookupUses>, 4>("fren_words_dict_lookup");
extern const rvm::SharedRule fren_roots_dict_lookup_rule =
    rvm::shared_rule<fren_roots_dict_lookup<CanadaRootsDictLookupUses>, 4>("fren_roots_dict_lookup");
}  // namespace canada_form

}  // namespace frfr61::word_stage
