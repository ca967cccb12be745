// Italian verb forms known from their letters: a list of whole forms, an
// enclitic morph, the inflection endings, a stem of the verb-stem sets
// before an ending or a final sequence, and the gerund with a final
// sequence. And the two lookups in the verb-stem sets, which the
// subcategories, the enclitics and the word stress ask as well.
#include "Engine/Languages/itit61/content_words/content_words.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::content_words {

using rvm::PtrVar;
using rvm::use::Set;

#define COMMON_STEMS_USES(X)                                     \
  X(Stream, inp, "inp")                                          \
  X(Set, are_a_c, "content_words.common_stems_are_a_c")          \
  X(Set, are_d_l, "content_words.common_stems_are_d_l")          \
  X(Set, are_m_r, "content_words.common_stems_are_m_r")          \
  X(Set, are_s_z, "content_words.common_stems_are_s_z")          \
  X(Set, ere, "content_words.common_stems_ere")                  \
  X(Set, ire, "content_words.common_stems_ire")                  \
  X(Set, rre, "content_words.common_stems_rre")                  \
  X(Set, irregular, "content_words.common_stems_irregular")
RVM_USES(CommonStemsUses, COMMON_STEMS_USES);

#define AMBIGUOUS_STEMS_USES(X)                                  \
  X(Stream, inp, "inp")                                          \
  X(Set, are_a_c, "content_words.ambiguous_stems_are_a_c")       \
  X(Set, are_d_l, "content_words.ambiguous_stems_are_d_l")       \
  X(Set, are_m_r, "content_words.ambiguous_stems_are_m_r")       \
  X(Set, are_s_z, "content_words.ambiguous_stems_are_s_z")       \
  X(Set, ere, "content_words.ambiguous_stems_ere")               \
  X(Set, ire, "content_words.ambiguous_stems_ire")               \
  X(Set, first_singular, "content_words.ambiguous_stems_s1")
RVM_USES(AmbiguousStemsUses, AMBIGUOUS_STEMS_USES);

// The range is a stem of one of the sets; a range that is not bound is
// none.
bool in_any_set(rvm::Rule& r, int32_t inp, std::initializer_list<const Set*> sets, PtrVar start, PtrVar end) {
  r.clear_fence();
  if (start.get() == 0 || end.get() == 0) return false;
  for (const Set* s : sets)
    if (r.in_set(*s, inp, start, end)) return true;
  return false;
}

bool is_verb_in_common_set(rvm::Rule& r, const CommonStemsUses& u, PtrVar start, PtrVar end) {
  return in_any_set(r, u.inp, {&u.are_a_c, &u.are_d_l, &u.are_m_r, &u.are_s_z, &u.ere, &u.ire, &u.rre, &u.irregular},
                    start, end);
}
RVM_SHARED(is_verb_in_common_set);

bool is_verb_in_ambiguous_set(rvm::Rule& r, const AmbiguousStemsUses& u, PtrVar start, PtrVar end) {
  return in_any_set(r, u.inp, {&u.are_a_c, &u.are_d_l, &u.are_m_r, &u.are_s_z, &u.ere, &u.ire, &u.first_singular},
                    start, end);
}
RVM_SHARED(is_verb_in_ambiguous_set);

#define ITAL_VERB_USES(X)                                        \
  X(Fences, fence, "content_words.word_fence")                   \
  X(Stream, inp, "inp")                                          \
  X(Stream, morph, "morph")                                      \
  X(Value, vow, "inp.letter_type=vow")                           \
  X(Value, clit, "morph.name=clit")                              \
  X(Value, verb, "word.category=verb")                           \
  X(Value, gerund, "word.subcat=gerund")                         \
  X(Text, c2, "content_words.c2")                                \
  X(Text, c3, "phrasing.c3")                                     \
  X(Text, c4, "content_words.c4")                                \
  X(Text, c5, "content_words.c5")                                \
  X(Text, c7, "phrasing.c7")                                     \
  X(Text, c8, "phrasing.c8")                                     \
  X(Text, c9, "phrasing.c9")                                     \
  X(Text, c10, "phrasing.c10")                                   \
  X(Text, c11, "phrasing.c11")                                   \
  X(Text, c16, "content_words.c16")                              \
  X(Text, c17, "content_words.c17")                              \
  X(Text, c18, "phrasing.c18")                                   \
  X(Text, c19, "content_words.c19")                              \
  X(Text, m7, "content_words.m7")                                \
  X(Text, ve2a, "content_words.ve2a")                            \
  X(Text, ve2b, "content_words.ve2b")                            \
  X(Text, ve2c, "content_words.ve2c")                            \
  X(Text, ve2d, "content_words.ve2d")                            \
  X(Text, ve2e, "content_words.ve2e")                            \
  X(Text, ve2f, "content_words.ve2f")                            \
  X(Text, ve2g, "content_words.ve2g")                            \
  X(Text, ve2h, "content_words.ve2h")                            \
  X(Text, ve3a, "content_words.ve3a")                            \
  X(Text, ve3b, "content_words.ve3b")                            \
  X(Text, ve3c, "content_words.ve3c")                            \
  X(Text, ve4a, "content_words.ve4a")                            \
  X(Text, ve4b, "content_words.ve4b")                            \
  X(Text, ve4c, "content_words.ve4c")                            \
  X(Text, ve5, "content_words.ve5")                              \
  X(Text, gr3, "phrasing.g3")                                    \
  X(Set, forms, "content_words.verb_forms")                      \
  X(Set, not_verbs, "content_words.not_verbs")                            \
  X(Set, not_short_verbs, "content_words.not_cut_verbs")                      \
  X(Set, not_before_final, "content_words.not_before_final")                     \
  X(Set, after_form, "verb_forms.after_infinitive")              \
  X(Set, after_stem, "content_words.after_verb_stem")                           \
  X(Rule, common, "is_verb_in_common_set")                       \
  X(Rule, ambiguous, "is_verb_in_ambiguous_set")
RVM_USES(ItalVerbUses, ITAL_VERB_USES);

// The tests in their order; the first that knows the word marks it a verb
// (a gerund its subcategory first).
bool is_ital_verb(rvm::Rule& r, const ItalVerbUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  if (n == 0) return false;
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  // The stem from the word's start to letter k is a verb's: of the common
  // sets, or with `either` of the ambiguous ones too.
  auto stem = [&](int k, bool either) {
    if (k < 1) return false;
    from.set(r, start.get());
    to.set(r, w.mark_at(k));
    return r.call(u.common, from, to) || (either && r.call(u.ambiguous, from, to));
  };
  auto verb = [&] { return r.mark(u.verb, start, end); };
  const Text *const a = &u.c10, *const e = &u.c8, *const i = &u.c9, *const o = &u.c7;

  // 1: a listed form.
  if (w.in(u.forms, 0, n)) return verb();
  // 2: the word's last morph is an enclitic.
  {
    const std::vector<uint32_t> morphs = ::itit61::word_stage::tokens_from_to(r, u.morph, start.get(), end.get());
    if (!morphs.empty() && r.token_is(morphs.back(), u.clit)) return verb();
  }
  // 3: the inflection endings (at least one letter before them), but for
  // the words that only end like a verb.
  {
    std::vector<std::vector<const Text*>> endings;
    for (const Text* v : {a, e, i})
      for (std::vector<const Text*> tail : {std::vector<const Text*>{&u.c2, o}, {&u.c16, o}, {&u.ve2b}}) {
        tail.insert(tail.begin(), {v, &u.ve2a});
        endings.push_back(tail);
      }
    for (const Text* v : {a, e, i})
      for (const Text* mid : {&u.ve2c, &u.ve3a, &u.ve4a}) endings.push_back({v, mid, o});
    for (const Text* v : {a, e}) endings.push_back({v, &u.ve5});
    for (const Text* v : {a, i})
      for (const Text* s : {&u.c4, &u.c3}) endings.push_back({v, &u.c4, s, e});
    for (const Text* v : {e, i})
      for (std::vector<const Text*> tail :
           {std::vector<const Text*>{&u.m7}, {e, i}, {e, &u.ve2d}, {e, &u.ve2b}, {e, &u.ve2e, e}, {e, &u.ve2e, i},
            {&u.ve4b}, {&u.c17}}) {
        tail.insert(tail.begin(), {v, &u.c18});
        endings.push_back(tail);
      }
    endings.push_back({&u.ve4c});
    endings.push_back({&u.ve2f, &u.ve3b});
    endings.push_back({&u.ve2f, &u.ve3c});
    endings.push_back({&u.ve2f, &u.ve3c, &u.ve2g});
    endings.push_back({&u.ve2h});
    endings.push_back({&u.c19});
    for (const auto& ending : endings)
      if (ends_in(w, n, ending) >= 1) {
        if (!w.in(u.not_verbs, 0, n)) return verb();
        break;
      }
  }
  // 4: a vowel-final form and a final sequence of four letters or more,
  // longest first, unless the word less its vowel is an exception.
  if (w.is(n - 1, u.vow) && !w.in(u.not_before_final, 0, n - 1))
    for (int x = 1; n - x >= 4; ++x)
      if (w.in(u.after_form, x, n)) return verb();
  // 5: a common stem, the i and h before the final sequence always taken
  // off, and a final sequence, longest first.
  for (int y = 1; y < n; ++y) {
    if (!w.in(u.after_stem, y, n)) continue;
    int k = y;
    if (w.ends(k, *i)) --k;
    if (w.ends(k, u.c11)) --k;
    if (stem(k, false)) return verb();
  }
  // 6: the cut-off forms (-avan, -an, -aron, -on) on a stem of either kind.
  {
    std::vector<std::vector<const Text*>> endings;
    for (const Text* v : {a, e, i}) endings.push_back({v, &u.c5, a, &u.c16});
    endings.push_back({a, &u.c16});
    for (const Text* v : {a, e, i}) endings.push_back({v, &u.c18, o, &u.c16});
    endings.push_back({o, &u.c16});
    if (!w.in(u.not_short_verbs, 0, n))
      for (const auto& ending : endings) {
        const int at = ends_in(w, n, ending);
        if (at >= 0)
          for (int k : stems_before(w, at, u.c11, *i))
            if (stem(k, true)) return verb();
      }
  }
  // 7: a gerund and a final sequence of two letters or more, longest
  // first.
  for (int y = 1; n - y >= 2; ++y) {
    if (!w.in(u.after_form, y, n)) continue;
    const int g = parts_end_at(w, y, {&u.gr3});
    if (g < 1) continue;
    for (const Text* v : {a, e}) {
      if (!w.ends(g, *v)) continue;
      for (int k : stems_before(w, g - v->count, u.c11, *i))
        if (stem(k, true)) return r.mark(u.gerund, start, end) && verb();
    }
  }
  return false;
}
RVM_SHARED(is_ital_verb);

}  // namespace itit61::content_words
