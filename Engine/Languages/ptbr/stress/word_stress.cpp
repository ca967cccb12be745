// The stress of a word's syllables: the user's own, that of a word of one
// syllable, a stressed suffix's, and the root's (the dictionary's mark, a
// written accent, the root's ending, the listed exceptions), then the
// secondary stress of a long word and 0 on every other syllable.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"
#include "Engine/Languages/ptbr/stress/stress.h"

namespace ptbr::stress {
namespace {

using itit61::word_stage::tokens_from_to;
using lang_common::insert_syllable;
using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;

// Primary stress, and the stress a root keeps when a stressed suffix
// holds the word's primary stress.
constexpr int16_t kPrimary = 1;
constexpr int16_t kRootSecondary = 2;

// The syllables (tokens, or stretches between two marks that no token
// spans yet) from one place of the syllable stream to another.
int count_syllables(const rvm::Rule& r, int32_t syllable, uint32_t from, uint32_t to) {
  int n = 0;
  for (uint32_t x = from; x != 0 && x != to && n < 4096; ++n) {
    const uint32_t next = r.step(x, syllable);
    if (next == 0) break;
    x = rvm::is_mark(next) ? next : rvm::tok_right(next);
  }
  return n;
}

#define STRESS_VOWEL_USES(X)                  \
  X(Stream, syllable, "syllable")             \
  X(Token, var, "syll_var")                   \
  X(Short, index, "stress_syll_index")
RVM_USES(StressVowelUses, STRESS_VOWEL_USES);

// The syllable that holds the vowel takes the value; the syllables before
// it in the word are counted into the stressed syllable's index.
bool stress_vowel(rvm::Rule& r, const StressVowelUses& u, PtrVar word_pos, PtrVar vowel_start, PtrVar vowel_end,
                  ShortVar stress) {
  const uint32_t from = vowel_start.get() == 0 ? 0 : r.context(vowel_start.get(), u.syllable, rvm::leftwards);
  const uint32_t to = vowel_end.get() == 0 ? 0 : r.context(vowel_end.get(), u.syllable);
  if (!insert_syllable(r, u.syllable, u.var, from, to, stress.get())) return false;
  const uint32_t word = word_pos.get() == 0 ? 0 : r.context(word_pos.get(), u.syllable);
  const int before = word == 0 ? 0 : count_syllables(r, u.syllable, word, from);
  u.index.set(r, static_cast<int16_t>(u.index.get(r) + before));
  return true;
}

#define DICT_STRESS_USES(X)                   \
  X(Stream, phone, "phone")                   \
  X(Ptr, dict_stress_pos, "dict_stress_pos")  \
  X(Ptr, null_ptr, "null_ptr")                \
  X(Short, stressed_suffix, "suffix_found")   \
  X(Short, true_val, "true_val")              \
  X(Rule, stress_vowel, "stress_vowel")
RVM_USES(DictStressUses, DICT_STRESS_USES);

// The vowel the dictionary marked takes primary stress; the mark is used
// up. Once a stressed suffix holds the word's primary stress (gratuita|-
// mente), the root's mark is the root's secondary stress: a word has one
// primary stress.
bool dict_assigned_stress(rvm::Rule& r, const DictStressUses& u, PtrVar word_pos) {
  const uint32_t at = u.dict_stress_pos.get(r);
  if (at == u.null_ptr.get(r) || at == 0) return false;
  const uint32_t vowel = r.next_token(r.context(at, u.phone), u.phone);
  if (vowel == 0) return false;
  const PtrVar start = r.ptr_local(at), end = r.ptr_local(rvm::tok_right(vowel));
  const bool suffix_stressed = u.stressed_suffix.get(r) == u.true_val.get(r);
  const ShortVar value = r.short_local(suffix_stressed ? kRootSecondary : kPrimary);
  if (!r.call(u.stress_vowel, word_pos, start, end, value)) return false;
  return u.dict_stress_pos.set(r, u.null_ptr.get(r));
}

#define EDGE_STRESS_USES(X)                   \
  X(Stream, phone, "phone")                   \
  X(Stream, syllable, "syllable")             \
  X(Stream, word, "word")                     \
  X(Value, vow, "phone.class=vow")            \
  X(Short, sylls, "num_sylls")                \
  X(Short, index, "stress_syll_index")        \
  X(Rule, penult, "insert_penult_stress")     \
  X(Rule, final, "insert_final_stress")
RVM_USES(EdgeStressUses, EDGE_STRESS_USES);

// Where the syllables of a root that ends at a place end: the syllable
// boundary after its last vowel. A root split off before a suffix often
// ends inside a syllable (cas|inha, cafe|zinho); its last syllable is its
// last vowel's.
PtrVar root_syllables_end(rvm::Rule& r, const EdgeStressUses& u, const PtrVar& at) {
  const uint32_t end = at.get();
  if (end == 0) return r.ptr_local(0u);
  const uint32_t word_start = r.context(end, u.word, rvm::leftwards);
  uint32_t last_vowel_end = 0;
  for (const uint32_t ph : tokens_from_to(r, u.phone, word_start, end))
    if (r.token_is(ph, u.vow)) last_vowel_end = rvm::tok_right(ph);
  return r.ptr_local(r.context(last_vowel_end != 0 ? last_vowel_end : end, u.syllable));
}

bool insert_por_penult_stress(rvm::Rule& r, const EdgeStressUses& u, PtrVar end, ShortVar stress) {
  r.call(u.penult, root_syllables_end(r, u, end), stress);
  return u.index.set(r, static_cast<int16_t>(u.sylls.get(r) - 2));
}

bool insert_por_final_stress(rvm::Rule& r, const EdgeStressUses& u, PtrVar end, ShortVar stress) {
  r.call(u.final, root_syllables_end(r, u, end), stress);
  return u.index.set(r, static_cast<int16_t>(u.sylls.get(r) - 1));
}

#define SECONDARY_USES(X)                     \
  X(Stream, syllable, "syllable")             \
  X(Token, var, "syll_var")                   \
  X(Short, index, "stress_syll_index")        \
  X(Text, secondary, "stress.secondary")
RVM_USES(SecondaryUses, SECONDARY_USES);

// The first syllable, when three syllables or more lie before the
// primary stress.
bool assign_secondary_stress(rvm::Rule& r, const SecondaryUses& u, PtrVar word_start, PtrVar) {
  if (u.index.get(r) < 3) return false;
  const uint32_t start = word_start.get() == 0 ? 0 : r.context(word_start.get(), u.syllable);
  const uint32_t next = start == 0 ? 0 : r.step(start, u.syllable);
  if (next == 0) return false;
  const uint32_t first_end = rvm::is_mark(next) ? next : rvm::tok_right(next);
  return insert_syllable(r, u.syllable, u.var, start, first_end, u.secondary.short_value());
}

#define USER_STRESS_USES(X)                   \
  X(Stream, phone, "phone")                   \
  X(Stream, syllable, "syllable")             \
  X(Value, vow, "phone.class=vow")            \
  X(Field, stress, "phone.stress")            \
  X(Token, var, "syll_var")
RVM_USES(UserStressUses, USER_STRESS_USES);

// Each syllable of the user's phonetic input takes the stress its vowel
// was given (0 for a vowel given none). A syllable without a vowel takes
// 0: it is not given the stress of a vowel outside it. A syllable is a
// token of the syllable stream or, as the syllable rules leave them, the
// stretch between two of its boundaries: taking the tokens alone made no
// syllable of a block, whose phones were then timed at nothing and never
// heard.
bool assign_user_stress(rvm::Rule& r, const UserStressUses& u, PtrVar word_start, PtrVar word_end) {
  struct Span {
    uint32_t from, to;
  };
  std::vector<Span> spans;
  uint32_t x = word_start.get();
  if (x == 0 || word_end.get() == 0 || !r.on_stream(x, u.syllable)) return true;
  rvm::Walk walk = r.walk();
  while (x != word_end.get()) {
    const uint32_t n = r.step(x, u.syllable);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      spans.push_back({x, n});
      x = n;
    } else {
      spans.push_back({rvm::tok_left(n), rvm::tok_right(n)});
      x = rvm::tok_right(n);
    }
    walk.step();
  }
  for (const Span& s : spans) {
    int32_t value = 0;
    for (const uint32_t ph : tokens_from_to(r, u.phone, s.from, s.to)) {
      if (!r.token_is(ph, u.vow)) continue;
      value = r.field(ph, u.stress);
      break;
    }
    if (value < 0) value = 0;
    insert_syllable(r, u.syllable, u.var, s.from, s.to, static_cast<int16_t>(value));
  }
  return true;
}

#define SUFFIX_STRESS_USES(X)                          \
  X(Fences, fence, "syllables.fence")                  \
  X(Stream, morph, "morph")                            \
  X(Stream, word, "word")                              \
  X(Value, suf, "morph.name=suf")                      \
  X(Short, stressed_suffix, "suffix_found")            \
  X(Short, true_val, "true_val")                       \
  X(Short, sylls, "num_sylls")                         \
  X(Short, restored, "restored_accent_pos")            \
  X(Short, final_accent, "stress_pos_final")           \
  X(Rule, penult, "insert_penult_stress")
RVM_USES(SuffixStressUses, SUFFIX_STRESS_USES);

// A stressed suffix takes the word's primary stress on its penultimate
// syllable; the root then ends where the suffix begins, and takes
// secondary stress only in a word of four syllables or more whose root did
// not get its final accent back (else none: stress 0).
bool assign_suffix_stress(rvm::Rule& r, const SuffixStressUses& u, PtrVar word, ShortVar stress) {
  if (u.stressed_suffix.get(r) != u.true_val.get(r)) return true;
  const ShortVar primary = r.short_local(kPrimary);
  r.call(u.penult, word, primary);
  const uint32_t start = word.get() == 0 ? 0 : r.context(word.get(), u.morph, rvm::leftwards);
  for (uint32_t at = start; at != 0;) {
    const uint32_t m = r.token_before(at, u.morph, u.word);
    if (m == 0) break;
    if (r.token_is(m, u.suf)) {
      word.set(r, rvm::tok_left(m));
      break;
    }
    at = rvm::tok_left(m);
  }
  const bool secondary = u.sylls.get(r) >= 4 && u.restored.get(r) != u.final_accent.get(r);
  return stress.set(r, static_cast<int16_t>(secondary ? kRootSecondary : 0));
}

#define ACCENTED_VOWEL_USES(X)                 \
  X(Stream, inp, "inp")                        \
  X(Value, vow, "inp.letter_type=vow")         \
  X(Value, no_accent, "inp.accent=none")       \
  X(Short, dict_pron, "root_found")            \
  X(Short, true_val, "true_val")               \
  X(Rule, stress_vowel, "stress_vowel")
RVM_USES(AccentedVowelUses, ACCENTED_VOWEL_USES);

// The root's last vowel letter written with an accent takes the stress;
// a word the dictionary pronounced has no say of its letters here.
bool accented_vowel(rvm::Rule& r, const AccentedVowelUses& u, PtrVar word, PtrVar root_end, ShortVar stress) {
  if (u.dict_pron.get(r) == u.true_val.get(r)) return false;
  const std::vector<uint32_t> letters = tokens_from_to(r, u.inp, word.get(), root_end.get());
  for (std::size_t i = letters.size(); i-- > 0;) {
    const uint32_t l = letters[i];
    if (!r.token_is(l, u.vow) || r.token_is(l, u.no_accent)) continue;
    const PtrVar left = r.ptr_local(rvm::tok_left(l)), right = r.ptr_local(rvm::tok_right(l));
    return r.call(u.stress_vowel, word, left, right, stress);
  }
  return false;
}

#define ROOT_STRESS_USES(X)                                  \
  X(Stream, inp, "inp")                                      \
  X(Stream, phone, "phone")                                  \
  X(Value, letter_vow, "inp.letter_type=vow")                \
  X(Value, vow, "phone.class=vow")                           \
  X(Value, glide, "phone.manner_of_artic=glid")              \
  X(Text, diphthong_s, "root_stress.diphthong_s")            \
  X(Text, plural, "root_stress.s")                           \
  X(Text, o, "root_stress.o")                                \
  X(Text, a, "root_stress.a")                                \
  X(Text, e, "root_stress.e")                                \
  X(Text, n, "root_stress.n")                                \
  X(Text, m, "root_stress.m")                                \
  X(Text, a_tilde, "root_stress.a_tilde")                    \
  X(Text, o_tilde, "root_stress.o_tilde")                    \
  X(Set, penultimate, "root_stress.penultimate")             \
  X(Rule, dict, "dict_assigned_stress")                      \
  X(Rule, accented, "accented_vowel")                        \
  X(Rule, final, "insert_por_final_stress")                  \
  X(Rule, penult, "insert_por_penult_stress")
RVM_USES(RootStressUses, ROOT_STRESS_USES);

// The first step that applies places the root's stress. A stress of 0
// (a short word whose suffix took it) gives the root none.
bool assign_root_stress(rvm::Rule& r, const RootStressUses& u, PtrVar word, PtrVar root_end, ShortVar stress) {
  if (stress.get() == 0) return false;
  if (r.call(u.dict, word)) return true;
  if (r.call(u.accented, word, root_end, stress)) return true;
  const std::vector<uint32_t> letters = tokens_from_to(r, u.inp, word.get(), root_end.get());
  const std::vector<uint32_t> phones = tokens_from_to(r, u.phone, word.get(), root_end.get());
  const std::size_t n = letters.size(), np = phones.size();
  // A falling diphthong before a final s (animais, irmãos): the last
  // syllable.
  if (np >= 3 && r.token_named(phones[np - 1], u.diphthong_s) && r.token_is(phones[np - 2], u.glide) &&
      r.token_is(phones[np - 3], u.vow) && n >= 3 && r.token_is(letters[n - 2], u.letter_vow) &&
      r.token_is(letters[n - 3], u.letter_vow)) {
    r.call(u.final, root_end, stress);
    return true;
  }
  // The endings that keep the stress on the penultimate: -o, -a, -e,
  // -en, each also before an s, and -am, -em.
  auto ends = [&](std::size_t end, std::initializer_list<const Text*> xs) {
    std::size_t at = end;
    for (auto it = std::rbegin(xs); it != std::rend(xs); ++it) {
      if (at == 0 || !r.token_named(letters[at - 1], **it)) return false;
      --at;
    }
    return true;
  };
  const bool plural = n > 0 && r.token_named(letters[n - 1], u.plural);
  // The o or e of a nasal diphthong (coração, mãe) is no such ending: the
  // diphthong ends stressed, as the falling diphthongs before an s do.
  const std::size_t last = plural ? n - 1 : n;
  const bool nasal_diphthong = last >= 2 && (r.token_named(letters[last - 1], u.o) || r.token_named(letters[last - 1], u.e)) &&
                               (r.token_named(letters[last - 2], u.a_tilde) || r.token_named(letters[last - 2], u.o_tilde));
  bool penult = false;
  for (const std::initializer_list<const Text*> ending :
       {std::initializer_list<const Text*>{&u.o}, {&u.a}, {&u.e, &u.n}, {&u.e}}) {
    if (nasal_diphthong) break;
    if ((plural && ends(n - 1, ending)) || ends(n, ending)) {
      penult = true;
      break;
    }
  }
  penult = penult || ends(n, {&u.a, &u.m}) || ends(n, {&u.e, &u.m});
  // Else the listed roots keep the penultimate; any other ends stressed.
  if (!penult) penult = r.in_set(u.penultimate, u.inp, word, root_end);
  r.call(penult ? u.penult : u.final, root_end, stress);
  return true;
}

#define ASSIGN_STRESS_USES(X)                            \
  X(Fences, fence, "syllables.fence")                    \
  X(Stream, syllable, "syllable")                        \
  X(Stream, word, "word")                                \
  X(Field, stress_level, "word.stress_level")            \
  X(Token, var, "syll_var")                              \
  X(Short, user_phon_word, "user_phon_word")             \
  X(Short, sylls, "num_sylls")                           \
  X(Text, one_reduced, "stress.one_reduced")             \
  X(Text, one_stressed, "stress.one_stressed")           \
  X(Rule, user, "assign_user_stress")                    \
  X(Rule, suffix, "assign_suffix_stress")                \
  X(Rule, root, "assign_root_stress")                    \
  X(Rule, secondary, "assign_secondary_stress")          \
  X(Rule, zero, "insert_zero_sylls")
RVM_USES(AssignStressUses, ASSIGN_STRESS_USES);

// The user's stress for phonetic input; a word of one syllable is stressed
// unless it is a function word (a stress level below 0); otherwise the
// suffix, then the root, then a long word's secondary stress, and 0 on
// the syllables left.
bool assign_stress(rvm::Rule& r, const AssignStressUses& u, PtrVar word_start, PtrVar word_end) {
  if (u.user_phon_word.get(r) == 1) {
    r.call(u.user, word_start, word_end);
    return true;
  }
  if (u.sylls.get(r) == 1) {
    const uint32_t start = word_start.get();
    const uint32_t w = start == 0 || !r.on_stream(start, u.word) ? 0 : r.next_token(start, u.word);
    const bool reduced = w != 0 && rvm::tok_left(w) == start && r.field(w, u.stress_level) < 0;
    const Text& value = reduced ? u.one_reduced : u.one_stressed;
    const uint32_t a = start == 0 ? 0 : r.context(start, u.syllable);
    const uint32_t b = word_end.get() == 0 ? 0 : r.context(word_end.get(), u.syllable);
    insert_syllable(r, u.syllable, u.var, a, b, value.short_value());
    return true;
  }
  const ShortVar secondary_ok = r.short_local(1);
  const PtrVar stress_pos = r.ptr_local(word_end.get());
  r.call(u.suffix, stress_pos, secondary_ok);
  r.call(u.root, word_start, stress_pos, secondary_ok);
  if (secondary_ok.get() == 1) r.call(u.secondary, word_start, stress_pos);
  r.call(u.zero, word_start, word_end);
  return true;
}

}  // namespace

RVM_SHARED(stress_vowel);
RVM_SHARED_LOCALS(dict_assigned_stress, 3);
RVM_SHARED_LOCALS(insert_por_penult_stress, 1);
RVM_SHARED_LOCALS(insert_por_final_stress, 1);
RVM_SHARED(assign_secondary_stress);
RVM_SHARED(assign_user_stress);
RVM_SHARED_LOCALS(assign_suffix_stress, 1);
RVM_SHARED_LOCALS(accented_vowel, 2);
RVM_SHARED(assign_root_stress);
RVM_SHARED_LOCALS(assign_stress, 2);

}  // namespace ptbr::stress
