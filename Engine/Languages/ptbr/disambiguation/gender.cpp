// An infinitive's category by the word before it (para fazer, o fazer),
// and a noun's gender and number from its letters, which the number
// words that agree with it read.
#include "Engine/Languages/ptbr/disambiguation/disambiguation.h"

namespace ptbr::disambiguation {

using rvm::PtrVar;

#define INF_CATEGORY_USES(X) PTBR_DISAMBIGUATION_MARKS(X)
RVM_USES(InfCategoryUses, INF_CATEGORY_USES);

bool assign_inf_category(rvm::Rule& r, const InfCategoryUses& u, PtrVar word, PtrVar word_end) {
  const Around<InfCategoryUses> w(r, u, word, word_end);
  const uint32_t prev = w.prev();
  (void)r;
  if (w.is(prev, u.para)) return w.mark(u.verb), true;
  // A number counts nouns, never a verb: duas colheres, os dois dizeres.
  if (w.is(prev, u.num)) return w.mark(u.nounadj), true;
  if (w.is(prev, u.det) || (w.is(prev, u.pro_det) && w.stress_of(prev) < 0) || w.is(prev, u.poss) ||
      (w.is(prev, u.prep) && !w.is(prev, u.para) && w.is(prev, u.nondef))) {
    w.mark(u.nounadj) && w.mark(u.sg);
    return true;
  }
  if (w.is(prev, u.verb) && w.is(prev, u.inflect)) return w.mark(u.verb), true;
  return false;
}
RVM_SHARED(assign_inf_category);

#define GENDER_NUMBER_USES(X)                       \
  PTBR_DISAMBIGUATION_MARKS(X)                      \
  X(Short, masculine, "gender_masculine")           \
  X(Short, feminine, "gender_feminine")             \
  X(Text, e3a, "disambiguation.E3a")                \
  X(Text, e3b, "disambiguation.E3b")                \
  X(Text, l1, "disambiguation.L1")                  \
  X(Text, m1, "disambiguation.M1")                  \
  X(Text, m2, "disambiguation.M2")                  \
  X(Text, n1, "disambiguation.N1")                  \
  X(Text, n2, "disambiguation.N2")                  \
  X(Text, p1, "disambiguation.P1")                  \
  X(Text, q1, "disambiguation.gender_Q1")           \
  X(Text, q2, "disambiguation.gender_Q2")           \
  X(Text, r2, "disambiguation.R2")                  \
  X(Text, t3, "disambiguation.T3")                  \
  X(Set, masculine_stems, "disambiguation.masculine_stems") \
  X(Set, feminine_stems, "disambiguation.feminine_stems") \
  X(Rule, strip_plural, "strip_plural")
RVM_USES(GenderNumberUses, GENDER_NUMBER_USES);

// The stem's gender by its ending; the stems of set 57 are masculine
// whatever ending comes after the first two tests. The common feminine
// nouns whose ending misleads (mulher, nuvem, noite) are listed apart.
bool feminine_stem(rvm::Rule& r, const GenderNumberUses& u, const std::vector<uint32_t>& stem, uint32_t from,
                   uint32_t to, pw::Reader& in) {
  auto ends = [&](std::initializer_list<const Text*> parts) {
    std::size_t k = stem.size();
    for (auto it = std::rbegin(parts); it != std::rend(parts); ++it) {
      const std::size_t n = static_cast<std::size_t>((*it)->count);
      if (k < n || !pw::spells_at(r, stem, k - n, **it)) return false;
      k -= n;
    }
    return true;
  };
  if (ends({&u.e3a}) || ends({&u.e3b})) return true;
  if (!stem.empty() && in.in_set(u.masculine_stems, from, to)) return false;
  if (ends({&u.m1, &u.l1}) || ends({&u.m2, &u.l1})) return true;
  if (ends({&u.m2, &u.n1, &u.m1}) || ends({&u.m2, &u.n2, &u.m1}) || ends({&u.t3, &u.m1})) return true;
  if (ends({&u.p1})) return true;
  return ends({&u.r2, &u.q1}) || ends({&u.r2, &u.q2});
}

bool get_gender_number(rvm::Rule& r, const GenderNumberUses& u, PtrVar word, PtrVar word_end, rvm::IntVar gender,
                       rvm::IntVar number) {
  int32_t g = u.masculine.get(r), n = u.number_sg.get(r);
  const Around<GenderNumberUses> w(r, u, word, word_end);
  const uint32_t self = w.self();
  if (self != 0) {
    const PtrVar stem_end = r.ptr_local(word_end.get());
    const bool plural = r.call(u.strip_plural, word, stem_end, word_end);
    // The stem's letters: the word's, up to where the plural ending
    // starts.
    const std::vector<uint32_t> letters = pw::letters_of(r, u.inp, self);
    std::vector<uint32_t> stem;
    for (uint32_t c : letters) {
      if (stem_end.get() != word_end.get() &&
          (rvm::tok_left(c) == stem_end.get() || r.only_marks_between(stem_end.get(), rvm::tok_left(c), u.inp)))
        break;
      stem.push_back(c);
    }
    pw::Reader in{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
    const uint32_t to = stem.empty() ? word.get() : rvm::tok_right(stem.back());
    // A word with an infinitive's letters stays the masculine singular
    // verbal noun (o fazer), but for a listed feminine noun of the same
    // letters: duas colheres are spoons.
    bool listed = !stem.empty() && in.in_set(u.feminine_stems, word.get(), to);
    // A noun in -se loses only its s (doses, frases, bases), where the
    // plural rule takes -es after the s and leaves a stem no noun has
    // (dos, fras); the listed singular decides. The contraction dos loses
    // its s to do, which no list holds.
    if (!listed && plural && letters.size() >= 2)
      listed = in.in_set(u.feminine_stems, word.get(), rvm::tok_left(letters.back()));
    if (!w.is(self, u.inf) || listed) {
      if (plural) n = u.number_pl.get(r);
      if (listed || feminine_stem(r, u, stem, word.get(), to, in)) g = u.feminine.get(r);
    }
  }
  gender.set(r, g);
  number.set(r, n);
  return true;
}
RVM_SHARED_LOCALS(get_gender_number, 12);

}  // namespace ptbr::disambiguation
