// The syllables of a word: every vowel phone opens one, whose onset is
// the consonants before it that may begin a Portuguese syllable together;
// and the letter clusters that may begin or end a word read as one (the
// acronym test's question).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"
#include "Engine/Languages/ptbr/stress/stress.h"

namespace ptbr::stress {
namespace {

using itit61::word_stage::tokens_from_to;
using rvm::PtrVar;
using rvm::use::Text;

#define SYLL_ONSET_USES(X)                                  \
  X(Fences, fence, "syllables.fence")                       \
  X(Stream, phone, "phone")                                 \
  X(Stream, syllable, "syllable")                           \
  X(Stream, word, "word")                                   \
  X(Streams, boundaries, "syllables.boundaries")            \
  X(Value, vow, "phone.class=vow")                          \
  X(Value, con, "phone.class=con")                          \
  X(Value, stop, "phone.manner_of_artic=stop")              \
  X(Value, fric, "phone.manner_of_artic=fric")              \
  X(Text, liquid_l, "syllables.liquid_l")                   \
  X(Text, liquid_r, "syllables.liquid_r")                   \
  X(Text, liquid_ly, "syllables.liquid_ly")                 \
  X(Text, parts_from_l_t, "syllables.parts_from_l_t")       \
  X(Text, parts_from_l_d, "syllables.parts_from_l_d")       \
  X(Text, glide_w, "syllables.glide_w")                     \
  X(Text, glide_after_k, "syllables.glide_after_k")         \
  X(Text, glide_after_g, "syllables.glide_after_g")         \
  X(Text, coda_y, "syllables.coda_y")                       \
  X(Text, coda_w, "syllables.coda_w")                       \
  X(Text, coda_nasal_y, "syllables.coda_nasal_y")
RVM_USES(SyllOnsetUses, SYLL_ONSET_USES);

// p is the phone stream's place just before a vowel. The consonants right
// before it, inside the word, decide where its syllable begins; the first
// case that holds decides, and the place it gives becomes a syllable
// boundary.
bool assign_syll_onset(rvm::Rule& r, const SyllOnsetUses& u, PtrVar p) {
  const uint32_t at = p.get();
  if (at == 0) return false;
  const uint32_t word_start = r.context(at, u.word, rvm::leftwards);
  const std::vector<uint32_t> before = tokens_from_to(r, u.phone, word_start, at);
  const std::size_t n = before.size();
  auto boundary = [&](uint32_t mark) {
    if (!r.on_stream(mark, u.syllable)) r.add_mark(u.syllable, mark);
    return true;
  };
  // Nothing before the vowel in the word: its syllable begins where the
  // word does, which is a boundary already (a silent letter before the
  // vowel makes no syllable of its own).
  if (n == 0) return true;
  // 1. An open syllable: no consonant right before the vowel.
  if (!r.token_is(before[n - 1], u.con)) return boundary(at);
  // The consonant run before the vowel: before[first] .. before[n - 1].
  std::size_t first = n - 1;
  while (first > 0 && r.token_is(before[first - 1], u.con)) --first;
  // 2. A boundary already there, tried from the run's left end: a run that
  // opens the word begins the word's first syllable.
  if (first == 0) return true;
  const PtrVar left = r.ptr_local();
  for (std::size_t i = first; i < n; ++i) {
    left.set(r, rvm::tok_left(before[i]));
    if (r.synced(left, u.boundaries)) return true;
  }
  const uint32_t last = before[n - 1];
  const bool liquid = r.token_named(last, u.liquid_l) || r.token_named(last, u.liquid_r) ||
                      r.token_named(last, u.liquid_ly);
  // 3. An obstruent and a liquid open the syllable together, but t and d
  // part from an l (at.las).
  if (liquid && n - first >= 2) {
    const uint32_t obstruent = before[n - 2];
    const bool excluded = r.token_named(last, u.liquid_l) &&
                          (r.token_named(obstruent, u.parts_from_l_t) || r.token_named(obstruent, u.parts_from_l_d));
    if ((r.token_is(obstruent, u.stop) || r.token_is(obstruent, u.fric)) && !excluded)
      return boundary(rvm::tok_left(obstruent));
  }
  // A velar stop and the glide w after it open the syllable together
  // (á.gua, en.quan.to): the w of qu and gu before a vowel is that stop's
  // rounding. Parted like any other run, the stop would close the syllable
  // before and the epenthesis would put its vowel between the two (á.gi.wa).
  if (r.token_named(last, u.glide_w) && n - first >= 2 &&
      (r.token_named(before[n - 2], u.glide_after_k) || r.token_named(before[n - 2], u.glide_after_g)))
    return boundary(rvm::tok_left(before[n - 2]));
  // 4. A glide after a vowel closes the vowel's syllable (sai.a).
  const bool coda = r.token_named(last, u.coda_y) || r.token_named(last, u.coda_w) || r.token_named(last, u.coda_nasal_y);
  if (coda && n >= 2 && r.token_is(before[n - 2], u.vow)) return boundary(at);
  // 5. One consonant opens the syllable; the others close the one before.
  return boundary(rvm::tok_left(last));
}

#define CREATE_SYLLABLES_USES(X)                 \
  X(Fences, fence, "syllables.fence")            \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Value, vow, "phone.class=vow")               \
  X(Short, sylls, "num_sylls")                   \
  X(Short, word_sylls, "word_syll_count")        \
  X(Short, suffix_found, "suffix_found")         \
  X(Short, true_val, "true_val")                 \
  X(Rule, onset, "assign_syll_onset")
RVM_USES(CreateSyllablesUses, CREATE_SYLLABLES_USES);

// The word's edges are syllable boundaries; each vowel's onset adds one.
// The count of the root's syllables leaves out the two of a stressed
// suffix.
bool create_syllables(rvm::Rule& r, const CreateSyllablesUses& u, PtrVar word_start, PtrVar word_end) {
  const uint32_t start = word_start.get(), end = word_end.get();
  if (start != 0 && end != 0) {
    if (!r.on_stream(start, u.syllable)) r.add_mark(u.syllable, start);
    if (!r.on_stream(end, u.syllable)) r.add_mark(u.syllable, end);
    const PtrVar before = r.ptr_local();
    for (const uint32_t ph : tokens_from_to(r, u.phone, start, end)) {
      if (!r.token_is(ph, u.vow)) continue;
      before.set(r, rvm::tok_left(ph));
      r.call(u.onset, before);
      u.sylls.set(r, static_cast<int16_t>(u.sylls.get(r) + 1));
    }
  }
  u.word_sylls.set(r, u.sylls.get(r));
  if (u.suffix_found.get(r) == u.true_val.get(r)) u.word_sylls.set(r, static_cast<int16_t>(u.sylls.get(r) - 2));
  return true;
}

// The first letters of a token, read from its start, the last ones read
// from its end: up to three, fewer at the chart's edge.
std::vector<uint32_t> letters_from(const rvm::Rule& r, int32_t inp, uint32_t at, rvm::Dir d) {
  std::vector<uint32_t> out;
  for (uint32_t x = at == 0 ? 0 : r.context(at, inp, d); x != 0 && out.size() < 3;) {
    const uint32_t t = r.next_token(x, inp, d);
    if (t == 0) break;
    out.push_back(t);
    x = d == rvm::rightwards ? rvm::tok_right(t) : rvm::tok_left(t);
  }
  return out;
}

// The letters that may open a word before r or l, small and capital.
constexpr char kObstruents[] =
    "initial.p initial.b initial.t initial.d initial.c initial.g initial.f "
    "initial.P initial.B initial.T initial.D initial.C initial.G initial.F";

#define LEGAL_INITIAL_USES(X)                            \
  X(Stream, inp, "inp")                                  \
  X(Value, vow, "inp.letter_type=vow")                   \
  X(Value, con, "inp.letter_type=con")                   \
  X(Texts, digraphs, "initial.digraph initial.DIGRAPH")  \
  X(Texts, obstruents, kObstruents)                      \
  X(Texts, liquids, "initial.r initial.l initial.R initial.L") \
  X(Texts, excluded, "initial.excluded initial.EXCLUDED")
RVM_USES(LegalInitialUses, LEGAL_INITIAL_USES);

// The letters begin with one of the strings (a string and its capitals).
template <class List>
bool spells(const rvm::Rule& r, const std::vector<uint32_t>& letters, const List& list) {
  for (const Text& t : list)
    if (lang_common::phrasing::phrase_words::spells_at(r, letters, 0, t)) return true;
  return false;
}

// The first case that holds decides.
bool por_legal_initial_cons(rvm::Rule& r, const LegalInitialUses& u, PtrVar start) {
  const std::vector<uint32_t> l = letters_from(r, u.inp, start.get(), rvm::rightwards);
  auto is = [&](std::size_t i, const rvm::use::Value& v) { return i < l.size() && r.token_is(l[i], v); };
  if (is(0, u.con) && is(1, u.vow)) return true;
  if (is(0, u.con) && is(1, u.con) && is(2, u.con)) return false;
  if (spells(r, l, u.digraphs)) return true;
  if (l.size() < 2) return false;
  auto one_of = [&](uint32_t letter, const auto& list) {
    for (const Text& t : list)
      if (r.token_named(letter, t)) return true;
    return false;
  };
  return one_of(l[0], u.obstruents) && one_of(l[1], u.liquids) && !spells(r, l, u.excluded);
}

#define LEGAL_FINAL_USES(X)                \
  X(Stream, inp, "inp")                    \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Value, con, "inp.letter_type=con")     \
  X(Texts, digraphs, "final.digraph final.DIGRAPH")
RVM_USES(LegalFinalUses, LEGAL_FINAL_USES);

bool por_legal_final_cons(rvm::Rule& r, const LegalFinalUses& u, PtrVar end) {
  // Read leftwards: l[0] is the last letter.
  const std::vector<uint32_t> l = letters_from(r, u.inp, end.get(), rvm::leftwards);
  auto is = [&](std::size_t i, const rvm::use::Value& v) { return i < l.size() && r.token_is(l[i], v); };
  if (is(0, u.con) && is(1, u.vow)) return true;
  if (is(0, u.con) && is(1, u.con) && is(2, u.con)) return false;
  return l.size() >= 2 && spells(r, {l[1], l[0]}, u.digraphs);
}

// Every cluster may begin a syllable in this program.
bool legal_initial_consonants(rvm::Rule&, const rvm::NoUses&, PtrVar) { return true; }

}  // namespace

RVM_SHARED_LOCALS(assign_syll_onset, 1);
RVM_SHARED_LOCALS(create_syllables, 2);
RVM_SHARED_LOCALS(por_legal_initial_cons, 1);
RVM_SHARED_LOCALS(por_legal_final_cons, 1);
RVM_SHARED(legal_initial_consonants);

}  // namespace ptbr::stress
