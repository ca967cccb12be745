// The syllables of the word in hand: one syllable mark where each vowel's
// syllable begins (before the onset consonants that belong to it), one
// syllable token between every two neighbouring marks, and the count in
// num_sylls.
#include "Engine/Languages/eses61/syllables/syllables.h"

#include <vector>

namespace eses61::syllables {
namespace {

using rvm::PtrVar;

// The phones of the stretch from one mark to another, in order; the walk
// stops at the stretch's end or the stream's.
std::vector<uint32_t> phones_between(rvm::Rule& r, int32_t phone, uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  for (uint32_t x = from; x != 0 && x != to && out.size() < 4096;) {
    const uint32_t n = r.step(x, phone);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    out.push_back(n);
    x = rvm::tok_right(n);
  }
  return out;
}

// A phone of the literal's phones.
bool named_any(const rvm::Rule& r, uint32_t token, const rvm::use::Field& name, const rvm::use::Text& phones) {
  const int32_t v = r.field(token, name);
  for (int i = 0; i < phones.count; ++i)
    if (phones.data()[i] == v) return true;
  return false;
}

#define ONSET_USES(X)                                                                                 \
  X(Stream, phone, "phone") X(Field, name, "phone.name") X(Value, vow, "phone.class=vow")              \
  X(Value, glide, "phone.manner_of_artic=glid") X(Text, first, "syllables.cluster_first")             \
  X(Text, first_before_r, "syllables.cluster_first_before_r") X(Text, second, "syllables.cluster_second") \
  X(Value, r_phone, "phone.name=r")
RVM_USES(OnsetUses, ONSET_USES);

// The first onset phone of the vowel at place v of the phones: the
// consonant before it, a glide before it with the consonant before that,
// and a stop or f before r or l.
template <class U>
std::size_t onset_start(rvm::Rule& r, const U& u, const std::vector<uint32_t>& ph, std::size_t v) {
  std::size_t k = v;
  auto consonant = [&](std::size_t i) { return !r.token_is(ph[i], u.vow); };
  if (k > 0 && consonant(k - 1) && r.token_is(ph[k - 1], u.glide)) {
    // A glide after a vowel closes that vowel's syllable.
    if (k - 1 == 0 || consonant(k - 2)) --k;
    else return k;
  }
  if (k > 0 && consonant(k - 1) && !r.token_is(ph[k - 1], u.glide)) {
    --k;
    if (k > 0 && consonant(k - 1) && named_any(r, ph[k], u.name, u.second) &&
        (named_any(r, ph[k - 1], u.name, u.first) ||
         (r.token_is(ph[k], u.r_phone) && named_any(r, ph[k - 1], u.name, u.first_before_r))))
      --k;
  }
  return k;
}

// The mark where the syllable of the vowel after the mark begins.
bool assign_span_syll_init_con(rvm::Rule& r, const OnsetUses& u, PtrVar vowel, PtrVar result) {
  const uint32_t at = vowel.get();
  std::vector<uint32_t> before;
  for (uint32_t x = at; x != 0 && before.size() < 8;) {
    const uint32_t n = r.step(x, u.phone, rvm::leftwards);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    if (r.token_is(n, u.vow) && !before.empty()) break;
    before.insert(before.begin(), n);
    x = rvm::tok_left(n);
  }
  const uint32_t v = r.next_token(at, u.phone);
  if (v == 0 || !r.token_is(v, u.vow)) return false;
  before.push_back(v);
  const std::size_t k = onset_start(r, u, before, before.size() - 1);
  return result.set(r, rvm::tok_left(before[k]));
}

#define SYLLABLES_USES(X)                                                                                  \
  ONSET_USES(X) X(Stream, syllable, "syllable") X(Streams, fence, "syllables.fence")                        \
  X(Field, stress_level, "word.stress_level") X(Stream, word, "word") X(Value, interrog, "word.subcat=interrog") \
  X(Short, count, "num_sylls") X(Ptr, word_start, "cur_word_start") X(Token, var, "syll_var")              \
  X(Text, unstressed, "syllables.unstressed") X(Text, single, "syllables.single_stressed")                  \
  X(Rule, adjust, "syll_adjust_span_acc")
RVM_USES(SyllablesUses, SYLLABLES_USES);

bool put_syllable(rvm::Rule& r, const SyllablesUses& u, uint32_t from, uint32_t to, int16_t value) {
  r.fresh_token(u.var.cell(r), value);
  r.place_left(from);
  r.place_right(to);
  return r.native(insert_2ptv, u.syllable, u.var.cell(r), 0) == 0;
}

bool break_into_span_syllables(rvm::Rule& r, const SyllablesUses& u, PtrVar s, PtrVar e) {
  r.fence(u.fence);
  const uint32_t from = s.get(), to = e.get();
  if (from == 0 || to == 0) return false;
  if (!r.on_stream(to, u.phone)) r.add_mark(u.phone, to);
  const std::vector<uint32_t> ph = phones_between(r, u.phone, from, to);
  // The syllable marks: the stretch's start, then where each later vowel's
  // syllable begins, then its end.
  std::vector<uint32_t> marks = {from};
  int vowels = 0;
  for (std::size_t i = 0; i < ph.size(); ++i) {
    if (!r.token_is(ph[i], u.vow)) continue;
    if (vowels++ > 0) marks.push_back(rvm::tok_left(ph[onset_start(r, u, ph, i)]));
  }
  marks.push_back(to);
  for (uint32_t m : marks) r.add_mark(u.syllable, m);
  u.count.set(r, static_cast<int16_t>(u.count.get(r) + vowels));
  const uint32_t word = r.next_token(from, u.word);
  const bool stressed_word = word != 0 && r.field(word, u.stress_level) >= 0;
  const int16_t value =
      u.count.get(r) == 1 && stressed_word ? u.single.short_value() : u.unstressed.short_value();
  for (std::size_t i = marks.size() - 1; i > 0; --i) put_syllable(r, u, marks[i - 1], marks[i], value);
  if (r.token_is(word, u.interrog)) r.call(u.adjust, s, e);
  return true;
}

#define CREATE_USES(X)                                                                                \
  X(Short, count, "num_sylls") X(Ptr, start, "sym_word_start") X(Ptr, end, "sym_word_end")           \
  X(Ptr, word_end, "cur_word_end") X(Rule, syllables, "break_into_span_syllables")
RVM_USES(CreateUses, CREATE_USES);

// The word is one stretch: its syllables run to its end, past an adverb
// ending that the morph step marked (the ending's syllables are its own).
bool create_span_syllables(rvm::Rule& r, const CreateUses& u) {
  u.count.set(r, int16_t{0});
  const PtrVar s = r.ptr_local(u.start.get(r)), e = r.ptr_local(u.word_end.get(r));
  r.call(u.syllables, s, e);
  return true;
}

// Interrogative words keep the syllables' stress: the hook has nothing to
// change in this program.
bool syll_adjust_span_acc(rvm::Rule& r, const rvm::NoUses&, PtrVar, PtrVar) {
  r.clear_fence();
  return false;
}

}  // namespace

RVM_SHARED(assign_span_syll_init_con);
RVM_SHARED(break_into_span_syllables);
RVM_SHARED(create_span_syllables);
RVM_SHARED(syll_adjust_span_acc);

}  // namespace eses61::syllables
