// The number of syllables of a phrase before its syllables are reached:
// the syllable tokens of its words, the vowel phones of a word without
// syllables, and a count from the spelling of a stretch without phones.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::intonation {

// What the count reads; the form most programs bind also names French.
#define SYLLABLES_FIRST_USES(X)                \
  X(Stream, word, "word")                      \
  X(Stream, syllable, "syllable")              \
  X(Stream, phone, "phone")                    \
  X(Field, phone_class, "phone.class")         \
  X(Value, vowel, "phone.class=vow")           \
  X(Short, language, "current_language")       \
  X(Short, chinese, "lang_chinese")            \
  X(Rule, by_language, "estimate_lang_nsylls")
#define ESTIMATE_USES(X)                       \
  SYLLABLES_FIRST_USES(X)                      \
  X(Short, french, "lang_french")
RVM_USES(EstimateUses, ESTIMATE_USES);

namespace {
int32_t phone_field(uint32_t t, const rvm::use::Field& f) {
  const rvm_stream_decl* d = rvm::stream_decl(f.stream);
  return rvm::read_scalar(rvm::tok_data(t) + d->field_offsets[f.field], d->fields[f.field].type);
}
}  // namespace

// estimate_nsylls(start, end, n); a program whose uses name French counts
// its words' phones even where they have syllables.
template <class U>
bool estimate_steps(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar n) {
  if (u.language.get(r) == u.chinese.get(r)) return true;
  bool french = false;
  if constexpr (requires { u.french; }) french = u.language.get(r) == u.french.get(r);
  const rvm::ShortVar count = r.short_local(0);
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local(), pos = r.ptr_local(), next = r.ptr_local();
  auto add = [&](int k) { count.set(r, static_cast<int16_t>(count.get() + k)); };
  if (!r.scan(start, u.word, rvm::rightwards)) return n.set(r, 0);
  for (int words = 0; words < 1024 && !r.at(end); ++words) {
    if (!r.token_next(u.word)) {
      if (!r.over_mark()) break;
      continue;
    }
    // The word from ws to we; the word scan goes on from we.
    if (!(r.keep_scan(ws) && r.over_token() && r.keep_scan(we))) break;
    // A syllable starts with the word.
    const uint32_t first = ws.get(), last = we.get();
    if (!french && r.on_stream(first, u.syllable) && rvm::is_token(r.step(first, u.syllable)) &&
        r.scan(ws, u.syllable, rvm::rightwards)) {
      add(tokens_until(r, u.syllable, we));
    } else {
      // The word's phone positions: a phone, or characters without phones
      // up to the next mark.
      uint32_t x = first;
      for (int guard = 0; guard < 1024 && rvm::is_mark(x) && x != last; ++guard) {
        const uint32_t next_node = r.step(x, u.phone);
        if (rvm::is_token(next_node)) {
          if (phone_field(next_node, u.phone_class) == u.vowel.value) add(1);
          x = rvm::tok_right(next_node);
        } else if (rvm::is_mark(next_node)) {
          rvm::set_var_word(pos.at, static_cast<int32_t>(x));
          rvm::set_var_word(next.at, static_cast<int32_t>(next_node));
          r.call(u.by_language, count, pos, next);
          x = next_node;
        } else {
          break;
        }
      }
    }
    if (!(r.scan(we, u.word, rvm::rightwards))) break;
  }
  return n.set(r, count.get());
}

bool estimate_nsylls(rvm::Rule& r, const EstimateUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar n) {
  return estimate_steps(r, u, start, end, n);
}
RVM_SHARED_LOCALS(estimate_nsylls, 6);

// The French programs' form: a word with syllable tokens is counted by
// them, a word without by its phones and spelling.
namespace syllables_first_form {
RVM_USES(SyllablesFirstUses, SYLLABLES_FIRST_USES);

bool estimate_nsylls(rvm::Rule& r, const SyllablesFirstUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar n) {
  return estimate_steps(r, u, start, end, n);
}
RVM_SHARED_LOCALS(estimate_nsylls, 6);
}  // namespace syllables_first_form

// estimate_lang_nsylls(n, from, to): the spelling count of the language.
#define LANG_ESTIMATE_USES(X)                   \
  X(Short, language, "current_language")        \
  X(Short, english, "lang_english")             \
  X(Rule, english_count, "estimate_eng_nsylls")
RVM_USES(LangEstimateUses, LANG_ESTIMATE_USES);

bool estimate_lang_nsylls(rvm::Rule& r, const LangEstimateUses& u, rvm::ShortVar n, rvm::PtrVar from, rvm::PtrVar to) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.english_count, n, from, to);
  return true;
}
RVM_SHARED(estimate_lang_nsylls);

#define SPELLING_USES(X)                     \
  X(Stream, inp, "inp")                      \
  X(Streams, fence, "intonation.word_edge")  \
  X(Text, letter_e, "intonation.letter_e")  \
  X(Text, letter_i, "intonation.letter_i")  \
  X(Text, letter_a, "intonation.letter_a")  \
  X(Text, letter_o, "intonation.letter_o")  \
  X(Text, letter_l, "intonation.letter_l")  \
  X(Text, letter_d, "intonation.letter_d")  \
  X(Text, letter_s, "intonation.letter_s")  \
  X(Text, letter_t, "intonation.letter_t")  \
  X(Text, letter_u, "intonation.letter_u")  \
  X(Text, letter_c, "intonation.letter_c")  \
  X(Text, letter_g, "intonation.letter_g")  \
  X(Text, letter_z, "intonation.letter_z")  \
  X(Field, name, "inp.name")                 \
  X(Field, letter_type, "inp.letter_type")   \
  X(Value, vowel, "inp.letter_type=vow")     \
  X(Value, consonant, "inp.letter_type=con")
RVM_USES(SpellingUses, SPELLING_USES);

namespace {

// The characters of a stretch and what the count asks of them.
struct Spelling {
  const SpellingUses& u;
  const rvm::Rule& r;

  int32_t field(uint32_t t, const rvm::use::Field& f) const {
    const rvm_stream_decl* d = rvm::stream_decl(u.inp);
    return rvm::read_scalar(rvm::tok_data(t) + d->field_offsets[f.field], d->fields[f.field].type);
  }
  bool is(uint32_t t, const rvm::use::Text& literal) const {
    return rvm::is_token(t) && literal.count == 1 && field(t, u.name) == literal.data()[0];
  }
  bool vowel(uint32_t t) const { return rvm::is_token(t) && field(t, u.letter_type) == u.vowel.value; }
  // No character (the stretch's edge) is neither a vowel nor a consonant.
  bool consonant(uint32_t t) const { return rvm::is_token(t) && field(t, u.letter_type) == u.consonant.value; }
  // The mark is a boundary of a stream of the fence.
  bool fence_at(uint32_t mark) const {
    for (int i = 0; i < u.fence.count; ++i) {
      const int32_t s = u.fence.data()[i];
      if (r.boundary_over_marks(mark, u.inp, s, rvm::rightwards) ||
          r.boundary_over_marks(mark, u.inp, s, rvm::leftwards))
        return true;
    }
    return false;
  }
  // The character after t within the stretch, or 0.
  uint32_t after(uint32_t t) const {
    for (uint32_t x = rvm::tok_right(t); rvm::is_mark(x); x = r.step(x, u.inp)) {
      if (fence_at(x)) return 0;
      const uint32_t n = r.step(x, u.inp);
      if (rvm::is_token(n)) return n;
    }
    return 0;
  }
  uint32_t before(uint32_t t) const {
    for (uint32_t x = rvm::tok_left(t); rvm::is_mark(x); x = r.step(x, u.inp, rvm::leftwards)) {
      if (fence_at(x)) return 0;
      const uint32_t n = r.step(x, u.inp, rvm::leftwards);
      if (rvm::is_token(n)) return n;
    }
    return 0;
  }
  // The stretch ends right after t, or after one of the characters given.
  bool ends_after(uint32_t t) const { return fence_at(rvm::tok_right(t)); }
  template <class... L>
  bool ends_after_one_of(uint32_t t, const L&... literals) const {
    const uint32_t n = after(t);
    return n != 0 && (is(n, literals) || ...) && ends_after(n);
  }
  bool vowel_before(uint32_t t) const {
    for (uint32_t p = before(t); p != 0; p = before(p))
      if (vowel(p)) return true;
    return false;
  }
};

}  // namespace

// estimate_eng_nsylls(n, from, to): vowel letters and the letter pairs
// that make one vowel, a silent final e, the -le, -ed and -es endings.
bool estimate_eng_nsylls(rvm::Rule& r, const SpellingUses& u, rvm::ShortVar n, rvm::PtrVar from, rvm::PtrVar to) {
  const Spelling s{u, r};
  const rvm::use::Text &e = u.letter_e, &i = u.letter_i, &a = u.letter_a, &o = u.letter_o, &l = u.letter_l, &d = u.letter_d,
                       &s_ = u.letter_s;
  const rvm::use::Text &t_ = u.letter_t, &u_ = u.letter_u, &c = u.letter_c, &g = u.letter_g, &z = u.letter_z;
  int count = n.get();
  uint32_t x = from.get();
  const uint32_t stop = to.get();
  for (int guard = 0; guard < 1024 && x != 0 && !same_boundary(r, x, stop, u.inp); ++guard) {
    const uint32_t ch = r.step(x, u.inp);
    if (!rvm::is_token(ch)) {
      x = ch;
      continue;
    }
    uint32_t go_on = rvm::tok_right(ch);
    const uint32_t next = s.after(ch);
    const uint32_t prev = s.before(ch);
    auto pair = [&] {
      ++count;
      go_on = rvm::tok_right(next);
    };
    if (s.consonant(ch)) {
    } else if (s.vowel(ch)) {
      if (s.is(ch, e)) {
        const bool earlier_vowel = s.vowel_before(ch);
        if (s.is(prev, l) && s.consonant(s.before(prev)) &&
            (s.ends_after(ch) || s.ends_after_one_of(ch, s_, d))) {
          ++count;  // -le, -les, -led
        } else if (s.ends_after(ch) && earlier_vowel) {
          break;  // a silent final e
        } else if (s.ends_after_one_of(ch, s_) && earlier_vowel) {
          if (!(s.is(prev, c) || s.is(prev, g) || s.is(prev, s_) || s.is(prev, z))) break;
          ++count;
        } else if (s.ends_after_one_of(ch, d) && earlier_vowel) {
          if (!(s.is(prev, t_) || s.is(prev, d))) break;
          ++count;
        } else if (s.is(next, e) || s.is(next, a) || s.is(next, o)) {
          pair();
        } else {
          ++count;
        }
      } else if (s.is(ch, i)) {
        if (s.is(next, e))
          pair();
        else
          ++count;
      } else if (s.is(ch, a)) {
        if (s.is(next, u_) || s.is(next, a) || s.is(next, e))
          pair();
        else
          ++count;
      } else if (s.is(ch, o)) {
        if (s.is(next, o) || s.is(next, u_) || s.is(next, e) || s.is(next, a))
          pair();
        else
          ++count;
      } else {
        ++count;
      }
    } else if (s.ends_after(ch) || s.ends_after_one_of(ch, e)) {
      // A y or w that ends the stretch, alone or before a final e.
      ++count;
      if (!s.ends_after(ch)) go_on = rvm::tok_right(next);
    }
    x = go_on;
  }
  return n.set(r, static_cast<int16_t>(count));
}
RVM_SHARED(estimate_eng_nsylls);

}  // namespace lang_common::intonation
