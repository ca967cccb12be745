// The Finnish accents of a phrase, after its nucleus is chosen and the
// words after it are flattened, before the nucleus takes the accent of
// the phrase's tone: a word with a focus clitic ("minäkin", "sinäkö",
// "tulinkin") rises early (and, a few words before the phrase's end,
// takes the phrase's nucleus down to a low tone), a sentence's first
// pronoun or demonstrative rises, a verb falls before its noun, the
// first of adjacent proper names rises, and so does a comparative
// ("isompaa", "isomman").
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/fifi/phrase_stress/phrase_stress.h"

namespace fifi::phrase_stress {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::phrase_at;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using rvm::use::Text;

#define LG_SPECIFIC_USES(X)                   \
  X(Short, language, "current_language")      \
  X(Short, finnish, "finnish_language")       \
  X(Rule, finnish_accents, "adjust_fin_accents")
RVM_USES(LgSpecificUses, LG_SPECIFIC_USES);

bool adjust_lg_specific_accents(Rule& r, const LgSpecificUses& u, PtrVar start, PtrVar end, PtrVar, PtrVar) {
  if (u.language.get(r) == u.finnish.get(r)) r.call(u.finnish_accents, start, end);
  return true;
}

// The letters of a word's last morph, first to last, and whether each is
// a vowel or a consonant.
template <class U>
struct Letters {
  Rule& r;
  const U& u;
  std::vector<uint32_t> of;

  Letters(Rule& rule, const U& uses, uint32_t word) : r(rule), u(uses) {
    const uint32_t from = start_of(word);
    for (uint32_t x = end_of(word); x != 0 && x != from && of.size() < 4096;) {
      if (x != end_of(word) && r.on_stream(x, u.morph)) break;
      const uint32_t t = r.step(x, u.inp, rvm::Dir::left);
      if (t == 0) break;
      if (rvm::is_mark(t)) {
        x = t;
        continue;
      }
      of.insert(of.begin(), t);
      x = rvm::tok_left(t);
    }
  }
  std::size_t size() const { return of.size(); }
  // The letters before position k (from the end, k letters set aside)
  // spell the literal right before them.
  bool ends_in(std::size_t set_aside, const Text& t) const {
    const std::size_t n = static_cast<std::size_t>(t.count);
    if (of.size() < set_aside + n) return false;
    const std::size_t from = of.size() - set_aside - n;
    for (std::size_t i = 0; i < n; ++i)
      if (r.token_name(of[from + i], u.inp) != t.data()[i]) return false;
    return true;
  }
  bool vowel(std::size_t k) const { return r.token_is(of[k], u.vow); }
  bool consonant(std::size_t k) const { return r.token_is(of[k], u.con); }
  // Read leftwards from the letter before position end (end letters kept):
  // the runs the pattern names, in order, each of at least its least
  // count; the letters further left are free.
  bool runs(std::size_t end, std::initializer_list<std::pair<bool, int>> pattern) const {
    std::size_t k = end;
    for (const auto& [is_vowel, least] : pattern) {
      int n = 0;
      while (k > 0 && (is_vowel ? vowel(k - 1) : consonant(k - 1))) {
        --k;
        ++n;
      }
      if (n < least) return false;
    }
    return true;
  }
};

#define LETTERS_USES(X)                            \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Fence, morph, "morph")                         \
  X(Value, vow, "inp.letter_type=vow")             \
  X(Value, con, "inp.letter_type=con")

#define EARLY_FOCUS_USES(X)                        \
  LETTERS_USES(X)                                  \
  X(Value, pro, "word.category=pro")               \
  X(Value, aux, "word.category=aux")               \
  X(Value, verb, "word.category=verb")             \
  X(Text, focus, "accents.focus")                  \
  X(Text, pro_1, "accents.pro_focus_1")            \
  X(Text, pro_2, "accents.pro_focus_2")            \
  X(Text, long_1, "accents.focus_4_1")             \
  X(Text, long_2, "accents.focus_4_2")             \
  X(Text, short_1, "accents.focus_3_1")            \
  X(Text, short_2, "accents.focus_3_2")
RVM_USES(EarlyFocusUses, EARLY_FOCUS_USES);

// A word with a focus clitic: a pronoun or auxiliary with the three-letter
// one, or a verb of two vowel groups or more with it; else a pronoun with
// one of the two short ones, or a pronoun or auxiliary with one of the
// four longer ones, each after one letter or more.
bool is_early_focus(Rule& r, const EarlyFocusUses& u, PtrVar start, PtrVar /*end*/) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (w == 0) return false;
  const Letters<EarlyFocusUses> letters{r, u, w};
  const std::size_t n = letters.size();
  auto after_more = [&](const Text& t) {
    return n > static_cast<std::size_t>(t.count) && letters.ends_in(0, t);
  };
  if (letters.ends_in(0, u.focus)) {
    if (r.token_is_any(w, u.pro, u.aux)) return true;
    const std::size_t stem = n - static_cast<std::size_t>(u.focus.count);
    return r.token_is(w, u.verb) && letters.runs(stem, {{false, 0}, {true, 1}, {false, 1}, {true, 1}});
  }
  if (r.token_is(w, u.pro) && (after_more(u.pro_1) || after_more(u.pro_2))) return true;
  return r.token_is_any(w, u.pro, u.aux) &&
         (after_more(u.long_1) || after_more(u.long_2) || after_more(u.short_1) || after_more(u.short_2));
}

#define COMPARATIVE_USES(X)                        \
  LETTERS_USES(X)                                  \
  X(Value, nounadj, "word.category=nounadj")       \
  X(Text, cxl, "accents.CXL")                      \
  X(Text, cxe, "accents.CXE")                      \
  X(Text, cxm1, "accents.CXM1")                    \
  X(Text, cxm2, "accents.CXM2")                    \
  X(Text, cx1, "accents.CX1")                      \
  X(Text, cx2, "accents.CX2")                      \
  X(Text, cx3, "accents.CX3")                      \
  X(Text, cx4, "accents.CX4")                      \
  X(Text, cx5, "accents.CX5")                      \
  X(Text, cxp1, "accents.CXP1")                    \
  X(Text, cxp2, "accents.CXP2")                    \
  X(Text, cxp3, "accents.CXP3")                    \
  X(Text, cxt1, "accents.CXT1")
RVM_USES(ComparativeUses, COMPARATIVE_USES);

// A comparative noun or adjective: its comparative letter fourth or fifth
// from the end, and either the comparative ending after a stem of two
// vowel groups, or one of the two markers after such a stem with one of
// its case endings. Where the first marker stands (three letters from the
// end, else two) its endings decide; else where the second does.
bool is_comparative_nounadj(Rule& r, const ComparativeUses& u, PtrVar start, PtrVar /*end*/) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (w == 0 || !r.token_is(w, u.nounadj)) return false;
  const Letters<ComparativeUses> letters{r, u, w};
  const std::size_t n = letters.size();
  if (!letters.ends_in(3, u.cxl) && !letters.ends_in(4, u.cxl)) return false;
  auto stem_before = [&](std::size_t set_aside, const Text& t) {
    const std::size_t at = set_aside + static_cast<std::size_t>(t.count);
    return letters.ends_in(set_aside, t) && letters.runs(n - at, {{true, 1}, {false, 1}, {true, 1}});
  };
  if (stem_before(0, u.cxe)) return true;
  // The letters set aside after a marker, read from the marker on.
  auto tail_is = [&](std::size_t set_aside, std::initializer_list<std::initializer_list<const Text*>> steps) {
    // Each step is one literal of its choices, or, when a step holds a
    // null choice, nothing; the steps together end at the word's end.
    std::vector<std::size_t> ats{n - set_aside};
    for (const auto& choices : steps) {
      std::vector<std::size_t> next;
      for (std::size_t at : ats)
        for (const Text* t : choices) {
          if (t == nullptr) {
            next.push_back(at);
            continue;
          }
          const std::size_t len = static_cast<std::size_t>(t->count);
          if (at + len <= n && letters.ends_in(n - at - len, *t)) next.push_back(at + len);
        }
      ats = next;
    }
    for (std::size_t at : ats)
      if (at == n) return true;
    return false;
  };
  for (std::size_t set_aside : {std::size_t{3}, std::size_t{2}}) {
    if (n < set_aside || !stem_before(set_aside, u.cxm1)) continue;
    return tail_is(set_aside, {{&u.cxp1, &u.cxp2, &u.cxp3}, {&u.cx4}}) ||
           tail_is(set_aside, {{&u.cx1, &u.cx2, &u.cx3}, {nullptr, &u.cx4}, {&u.cx1, &u.cx2}}) ||
           tail_is(set_aside, {{&u.cxt1}});
  }
  for (std::size_t set_aside : {std::size_t{3}, std::size_t{2}}) {
    if (n < set_aside || !stem_before(set_aside, u.cxm2)) continue;
    return tail_is(set_aside, {{&u.cx1, &u.cx2}, {&u.cx4, &u.cx5}});
  }
  return false;
}

#define FIN_ACCENTS_USES(X)                           \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Field, stress_level, "word.stress_level")         \
  X(Ptr, sentence_start, "sentence_origin")           \
  X(Value, acc, "word.annot=acc")                     \
  X(Value, str_acc, "word.annot=str_acc")             \
  X(Value, conj, "word.category=conj")                \
  X(Value, adv, "word.category=adv")                  \
  X(Value, aux, "word.category=aux")                  \
  X(Value, pro, "word.category=pro")                  \
  X(Value, dem, "word.category=dem")                  \
  X(Value, verb, "word.category=verb")                \
  X(Value, nounadj, "word.category=nounadj")          \
  X(Value, proper, "word.subcat=proper")              \
  X(Value, lhs, "word.acc_valu=lhs")                  \
  X(Value, hsl, "word.acc_valu=hsl")                  \
  X(Value, tone_l, "inton_phr.nuc_tone=L")            \
  X(Rule, mark, "mark_word_stress")                   \
  X(Rule, early_focus, "is_early_focus")              \
  X(Rule, comparative, "is_comparative_nounadj")
RVM_USES(FinAccentsUses, FIN_ACCENTS_USES);

// A word on which the phrase ends within this many words after it rises
// early and takes the phrase's nucleus down with it.
constexpr int kEarlyFocusReach = 4;

// Each word of the phrase takes the first case that holds.
bool adjust_fin_accents(Rule& r, const FinAccentsUses& u, PtrVar start, PtrVar /*end*/) {
  r.fence({u.phrase});
  const PtrVar ws = r.ptr_local(), we = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local();
  const ShortVar level = r.short_local();
  auto after = [&](uint32_t w) { return word_after(r, u.word, end_of(w), u.phrase); };
  auto before = [&](uint32_t w) { return word_before(r, u.word, start_of(w), u.phrase); };
  auto accent = [&](uint32_t w, const rvm::use::Value& v) {
    from.set(r, start_of(w));
    to.set(r, end_of(w));
    r.mark(v, from, to);
  };
  auto give = [&](uint32_t w, int16_t l) {
    from.set(r, start_of(w));
    level.set(r, l);
    r.call(u.mark, from, level);
  };
  // The sentence's start, reached from the word leftwards over unstressed
  // conjunctions, adverbs and auxiliaries.
  auto opens_sentence = [&](uint32_t w) {
    const uint32_t origin = u.sentence_start.get(r);
    if (origin == 0) return false;
    uint32_t x = w;
    for (int n = 0; n < lang_common::phrasing::phrase_words::kMaxWords; ++n) {
      const uint32_t at = start_of(x);
      if (at == origin || r.only_marks_between(at, origin, u.word) || r.only_marks_between(origin, at, u.word))
        return true;
      const uint32_t b = before(x);
      if (b == 0 || !r.token_is_any(b, u.conj, u.adv, u.aux) || r.field(b, u.stress_level) >= 1) return false;
      x = b;
    }
    return false;
  };
  const uint32_t phrase = phrase_at(r, u.phrase, start.get());
  uint32_t w = word_after(r, u.word, start.get());
  for (int n = 0; w != 0 && n < lang_common::phrasing::phrase_words::kMaxWords; ++n, w = after(w)) {
    if (r.token_is_any(w, u.acc, u.str_acc)) continue;
    ws.set(r, start_of(w));
    we.set(r, end_of(w));
    if (r.call(u.early_focus, ws, we)) {
      int following = 0;
      for (uint32_t x = after(w); x != 0 && following <= kEarlyFocusReach; x = after(x)) ++following;
      if (following >= 1 && following <= kEarlyFocusReach) {
        give(w, 2);
        accent(w, u.lhs);
        if (phrase != 0) {
          from.set(r, rvm::tok_left(phrase));
          to.set(r, rvm::tok_right(phrase));
          r.mark(u.tone_l, from, to);
        }
      } else {
        give(w, 1);
        accent(w, u.lhs);
      }
    } else if (r.token_is_any(w, u.pro, u.dem) && opens_sentence(w)) {
      accent(w, u.lhs);
    } else if (r.token_is(w, u.verb) && r.token_is(after(w), u.nounadj)) {
      accent(w, u.hsl);
    } else if (r.token_is(w, u.proper) && !r.token_is(before(w), u.proper)) {
      accent(w, u.lhs);
    } else if (r.call(u.comparative, ws, we)) {
      give(w, 1);
      accent(w, u.lhs);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(adjust_lg_specific_accents);
RVM_SHARED_LOCALS(adjust_fin_accents, 8);
RVM_SHARED(is_early_focus);
RVM_SHARED(is_comparative_nounadj);

}  // namespace fifi::phrase_stress
