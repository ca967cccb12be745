// A word's gender and number: read from its fields where a rule already
// gave them, else from its last letters; written back only where the word
// still leaves them open. The codes travel in the callers' integer
// variables; 9 asks a rule to leave that code alone.
#include <vector>

#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {

// Compares by token name the end of the first k letters with the text, so a smaller k tests an
// inner position: in f-l-o-r-e-s, k = 5 and a one-letter text look only at the e at index 4. An
// empty text, a text longer than k and a k beyond the letters all answer false.
bool ends_with(const rvm::Rule& r, int32_t inp, const std::vector<uint32_t>& letters, std::size_t k,
               const rvm::use::Text& t) {
  const std::size_t n = static_cast<std::size_t>(t.count);
  if (n == 0 || n > k || k > letters.size()) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (r.token_name(letters[k - n + i], inp) != t.data()[i]) return false;
  return true;
}

// Takes the inp tokens left of mark one by one until the mark reached lies on the word stream;
// each goes in front, so the result reads left to right. The edge is tested only after a token is
// taken, so a mark already at a word edge yields the word before it, not an empty list. It ends
// early where no token is left or at 4096 letters.
std::vector<uint32_t> letters_back_to_word(const rvm::Rule& r, int32_t inp, int32_t word, uint32_t mark) {
  // Marks can follow one another with no token between them, and perhaps just one of them is on
  // the word stream, so the whole run is tried. It ends at a token, at 0 or after 4096 steps.
  auto word_edge = [&](uint32_t x) {
    for (int steps = 0; x != 0 && rvm::is_mark(x) && steps < 4096; x = r.step(x, inp, rvm::leftwards), ++steps)
      if (r.on_stream(x, word)) return true;
    return false;
  };
  std::vector<uint32_t> letters;
  for (uint32_t x = mark; letters.size() < 4096;) {
    const uint32_t t = r.token_before(x, inp);
    if (t == 0) break;
    letters.insert(letters.begin(), t);
    x = rvm::tok_left(t);
    if (word_edge(x)) break;
  }
  return letters;
}

// True if mark itself, or a mark reached from it with no token between, also lies on stream. Each
// direction stops at the first token, so a boundary beyond the neighbouring word does not count.
bool at_boundary(const rvm::Rule& r, int32_t word, int32_t stream, uint32_t mark) {
  for (const rvm::Dir d : {rvm::rightwards, rvm::leftwards}) {
    int steps = 0;
    for (uint32_t x = mark; x != 0 && rvm::is_mark(x) && steps < 4096; x = r.step(x, word, d), ++steps)
      if (r.on_stream(x, stream)) return true;
  }
  return false;
}

// k is a count, not an index: 3 gives the mark right of letters[2], and 0 gives start, as no
// letter comes before. k must not exceed letters.size().
uint32_t mark_after(const std::vector<uint32_t>& letters, std::size_t k, uint32_t start) {
  return k == 0 ? start : rvm::tok_right(letters[k - 1]);
}

namespace {

using rvm::IntVar;
using rvm::PtrVar;

#define GET_NUMBER_USES(X)                          \
  X(Streams, fence, "categories.fence")             \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Value, pl, "word.number=pl")                    \
  X(Value, sg, "word.number=sg")                    \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Value, con, "inp.letter_type=con")              \
  X(Short, keep, "gn_keep")                         \
  X(Short, code_sg, "number_sg")                    \
  X(Short, code_pl, "number_pl")                    \
  X(Text, plural, "gender.plural")                  \
  X(Text, plural_vowel, "gender.plural_vowel")      \
  X(Set, keeps_vowel, "gender.plural_keeps_vowel")
RVM_USES(GetNumberUses, GET_NUMBER_USES);

// The word's number, and where its stem ends: before the plural s, and
// before the e of -es after a consonant that follows a vowel (flores,
// ciudades), unless the singular keeps that e (clases).
bool get_number(rvm::Rule& r, const GetNumberUses& u, PtrVar start, PtrVar end, PtrVar stem_end, IntVar number) {
  r.clear_fence();
  // Set before any return, so stem_end is the word's end on every path that cuts nothing: a number
  // to keep, a number read from the field, or a spelling without the plural ending.
  stem_end.set(r, end.get());
  if (number.get() == u.keep.get(r)) return true;
  const uint32_t w = r.next_token(start.get(), u.word);
  if (r.token_is(w, u.pl)) return number.set(r, u.code_pl.get(r));
  if (r.token_is(w, u.sg)) return number.set(r, u.code_sg.get(r));
  number.set(r, u.code_sg.get(r));
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const std::size_t n = letters.size();
  if (!ends_with(r, u.inp, letters, n, u.plural)) return true;
  stem_end.set(r, rvm::tok_left(letters[n - 1]));
  number.set(r, u.code_pl.get(r));
  // The whole word is looked up, so the set has to hold plural forms; for clases the cut stays
  // before the s.
  if (r.in_set(u.keeps_vowel, u.inp, start, end)) return true;
  // n >= 4 keeps letters[n - 4] in range. In flores (n = 6) r at index 3 is no vowel and o at
  // index 2 no consonant, so the stem is flor; in padres the d at index 2 is a consonant, so the
  // stem stays padre.
  if (n >= 4 && ends_with(r, u.inp, letters, n - 1, u.plural_vowel) && !r.token_is(letters[n - 3], u.vow) &&
      !r.token_is(letters[n - 4], u.con))
    stem_end.set(r, rvm::tok_left(letters[n - 2]));
  return true;
}

constexpr char kMasculine[] = "gender.masc_o gender.masc_or gender.masc_l gender.masc_r";
constexpr char kFeminine[] =
    "gender.fem_a gender.fem_d gender.fem_ie gender.fem_ion gender.fem_ion_plain gender.fem_umbre gender.fem_z";

#define GET_GENDER_NUMBER_USES(X)         \
  X(Streams, fence, "categories.fence")   \
  X(Stream, inp, "inp")                   \
  X(Stream, word, "word")                 \
  X(Value, masc, "word.gender=masc")      \
  X(Value, fem, "word.gender=fem")        \
  X(Value, na, "word.gender=NA")          \
  X(Value, ambig, "word.gender=ambig")    \
  X(Short, keep, "gn_keep")               \
  X(Short, code_masc, "gender_masc")      \
  X(Short, code_fem, "gender_fem")        \
  X(Short, code_na, "gn_not_applic")      \
  X(Short, code_ambig, "gender_ambig")    \
  X(Texts, masculine, kMasculine)         \
  X(Texts, feminine, kFeminine)           \
  X(Rule, get_number, "get_number")
RVM_USES(GetGenderNumberUses, GET_GENDER_NUMBER_USES);

// The gender the word's fields give, else the one its stem's ending
// gives, else either.
bool get_gender_number(rvm::Rule& r, const GetGenderNumberUses& u, PtrVar start, PtrVar end, IntVar gender,
                       IntVar number) {
  r.clear_fence();
  r.fence(u.fence);
  const PtrVar stem_end = r.ptr_local();
  // Called first because the endings below are tested on the stem it finds, and because the number
  // is wanted even when the gender is to be left alone.
  r.call(u.get_number, start, end, stem_end, number);
  if (gender.get() == u.keep.get(r)) return true;
  const uint32_t w = r.next_token(start.get(), u.word);
  // An unknown gender is not in this table, so such a word goes on to its ending.
  const std::pair<const rvm::use::Value*, const rvm::use::Short*> fields[] = {
      {&u.masc, &u.code_masc}, {&u.fem, &u.code_fem}, {&u.na, &u.code_na}, {&u.ambig, &u.code_ambig}};
  for (const auto& [value, code] : fields)
    if (r.token_is(w, *value)) return gender.set(r, code->get(r));
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), stem_end.get());
  // The masculine endings are tried before the feminine ones, so a stem that fits both lists comes
  // out masculine. Order within a list does not matter, as each hit gives the same code.
  for (const rvm::use::Text& t : u.masculine)
    if (ends_with(r, u.inp, letters, letters.size(), t)) return gender.set(r, u.code_masc.get(r));
  for (const rvm::use::Text& t : u.feminine)
    if (ends_with(r, u.inp, letters, letters.size(), t)) return gender.set(r, u.code_fem.get(r));
  return gender.set(r, u.code_ambig.get(r));
}

#define MARK_GENDER_NUMBER_USES(X)          \
  X(Streams, fence, "categories.fence")     \
  X(Stream, word, "word")                   \
  X(Value, unknown_gender, "word.gender=unknown") \
  X(Value, masc, "word.gender=masc")        \
  X(Value, fem, "word.gender=fem")          \
  X(Value, na, "word.gender=NA")            \
  X(Value, ambig, "word.gender=ambig")      \
  X(Value, unknown_number, "word.number=unknown") \
  X(Value, sg, "word.number=sg")            \
  X(Value, pl, "word.number=pl")            \
  X(Value, nonapp, "word.number=nonapp")    \
  X(Short, keep, "gn_keep")                 \
  X(Short, code_masc, "gender_masc")        \
  X(Short, code_fem, "gender_fem")          \
  X(Short, code_na, "gn_not_applic")        \
  X(Short, code_ambig, "gender_ambig")      \
  X(Short, code_sg, "number_sg")            \
  X(Short, code_pl, "number_pl")
RVM_USES(MarkGenderNumberUses, MARK_GENDER_NUMBER_USES);

// A gender or number a rule already settled stays; an open one takes the
// code's value (an unknown code writes nothing).
bool mark_gender_number(rvm::Rule& r, const MarkGenderNumberUses& u, PtrVar start, PtrVar end, IntVar gender,
                        IntVar number) {
  r.clear_fence();
  r.fence(u.fence);
  const uint32_t w = r.next_token(start.get(), u.word);
  const int32_t g = gender.get(), n = number.get();
  // An ambig gender counts as open, so a later agreement can still narrow it to masc or fem. The
  // number is open only while it is unknown.
  if ((r.token_is(w, u.unknown_gender) || r.token_is(w, u.ambig)) && g != u.keep.get(r)) {
    const std::pair<const rvm::use::Short*, const rvm::use::Value*> genders[] = {
        {&u.code_masc, &u.masc}, {&u.code_fem, &u.fem}, {&u.code_na, &u.na}, {&u.code_ambig, &u.ambig}};
    for (const auto& [code, value] : genders)
      if (g == code->get(r)) {
        r.mark(*value, start, end);
        break;
      }
  }
  if (r.token_is(w, u.unknown_number) && n != u.keep.get(r)) {
    // Both tables share the not-applicable code: it is written as NA in the gender and as nonapp
    // in the number.
    const std::pair<const rvm::use::Short*, const rvm::use::Value*> numbers[] = {
        {&u.code_sg, &u.sg}, {&u.code_pl, &u.pl}, {&u.code_na, &u.nonapp}};
    for (const auto& [code, value] : numbers)
      if (n == code->get(r)) {
        r.mark(*value, start, end);
        break;
      }
  }
  // True even when nothing was written, so the result does not tell a caller whether a field
  // changed.
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(get_number, 2);
RVM_SHARED_LOCALS(get_gender_number, 2);
RVM_SHARED(mark_gender_number);

}  // namespace eses61::categories
