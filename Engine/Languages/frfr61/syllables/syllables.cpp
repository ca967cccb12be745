// A word's syllables: one syllable boundary after each vowel's coda, the
// coda being the consonants and glides after the vowel that the next
// syllable's onset leaves. The onsets are tried longest first, as French
// groups them: s with a stop and a liquid, an obstruent with r or l (and a
// glide), the Greek pairs, then one consonant, one glide.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/frfr61/syllables/syllables.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frfr61::syllables {
namespace {

using rvm::PtrVar;

// The next phone right of x inside the fence: none when a boundary of a
// fence stream lies at x or among the marks after it.
inline uint32_t fenced_phone_after(const rvm::Rule& r, int32_t phone, const rvm::use::Streams& fence, uint32_t x) {
  const uint32_t from = r.context(x, phone);
  for (int i = 0; i < fence.count; ++i)
    if (r.boundary_over_marks(from, phone, fence.data()[i])) return 0;
  return r.next_token(from, phone);
}

#define CODA_USES(X)                            \
  X(Stream, phone, "phone")                     \
  X(Value, con, "phone.class=con")              \
  X(Value, glide_class, "phone.class=glide")    \
  X(Value, glid, "phone.manner_of_artic=glid")  \
  X(Streams, fence, "syllables.fence")          \
  X(Text, K, "syllables.coda_closer")           \
  X(Text, P1, "syllables.onset_pair_1")         \
  X(Text, P2, "syllables.onset_pair_2")         \
  X(Text, S, "syllables.onset_s")               \
  X(Text, R1, "syllables.onset_r")              \
  X(Text, R2, "syllables.onset_l")              \
  X(Text, C1, "syllables.onset_C1")             \
  X(Text, C2, "syllables.onset_C2")             \
  X(Text, C3, "syllables.onset_C3")             \
  X(Text, C4, "syllables.onset_C4")             \
  X(Text, C5, "syllables.onset_C5")             \
  X(Text, C6, "syllables.onset_C6")             \
  X(Text, C7, "syllables.onset_C7")             \
  X(Text, C8, "syllables.onset_C8")             \
  X(Text, C9, "syllables.onset_C9")
RVM_USES(CodaUses, CODA_USES);

// One phone's test in an onset pattern: it spells one of the literals,
// it is one phone of a two-phone literal, or it is a glide or a consonant.
struct Term {
  enum Kind { spells, pair_phone, glide, consonant } kind;
  std::span<const rvm::use::Text* const> texts{};
  int half = 0;  // pair_phone: which phone of the literal
};

bool term_holds(const rvm::Rule& r, const CodaUses& u, const Term& t, uint32_t p) {
  switch (t.kind) {
    case Term::spells:
      for (const rvm::use::Text* x : t.texts)
        if (r.token_named(p, *x)) return true;
      return false;
    case Term::pair_phone:
      return t.texts[0]->count == 2 && r.token_name(p, u.phone) == t.texts[0]->data()[t.half];
    case Term::glide:
      return r.token_is(p, u.glid);
    case Term::consonant:
      return r.token_is(p, u.con);
  }
  return false;
}

// How many phones at the end of the run (the phones before the next
// vowel) the first onset pattern that matches takes; 0 when none does.
// The patterns are built on the stack: the rule runs at every vowel.
std::size_t onset_length(const rvm::Rule& r, const CodaUses& u, const std::vector<uint32_t>& run) {
  const rvm::use::Text* const x[] = {&u.C1, &u.C2, &u.C3, &u.C4};
  const rvm::use::Text* const y[] = {&u.C5, &u.C6, &u.C7, &u.C1, &u.C2, &u.C3, &u.C8, &u.C4};
  const rvm::use::Text* const z[] = {&u.C5, &u.C7, &u.C1, &u.C3, &u.C4};
  const rvm::use::Text* const s[] = {&u.S};
  const rvm::use::Text* const r1[] = {&u.R1};
  const rvm::use::Text* const r2[] = {&u.R2};
  const rvm::use::Text* const c1[] = {&u.C1};
  const rvm::use::Text* const c7[] = {&u.C7};
  const rvm::use::Text* const c9[] = {&u.C9};
  const rvm::use::Text* const p1[] = {&u.P1};
  const rvm::use::Text* const p2[] = {&u.P2};
  const Term X{Term::spells, x}, Y{Term::spells, y}, Z{Term::spells, z}, S{Term::spells, s}, R1{Term::spells, r1},
      R2{Term::spells, r2}, C1{Term::spells, c1}, C7{Term::spells, c7}, C9{Term::spells, c9};
  const Term G{Term::glide}, con{Term::consonant};
  // A pair is read from the vowel outwards: its first phone is the one
  // nearest the vowel, so it stands second in the onset.
  const Term P1_1{Term::pair_phone, p1, 1}, P1_0{Term::pair_phone, p1, 0};
  const Term P2_1{Term::pair_phone, p2, 1}, P2_0{Term::pair_phone, p2, 0};
  struct Onset {
    Term terms[3];
    std::size_t size;
  };
  const Onset onsets[] = {
      {{P1_1, P1_0}, 2},
      {{S, X, R1}, 3},
      {{S, X, R2}, 3},
      {{S, X}, 2},
      {{Y, R1, G}, 3},
      {{Y, R1}, 2},
      {{Z, R2, G}, 3},
      {{Z, R2}, 2},
      {{C1, C9}, 2},
      {{C7, C9}, 2},
      {{P2_1, P2_0, G}, 3},
      {{P2_1, P2_0}, 2},
      {{con, G}, 2},
      {{con}, 1},
      {{G}, 1},
  };
  for (const Onset& onset : onsets) {
    if (onset.size > run.size()) continue;
    const std::size_t from = run.size() - onset.size;
    bool all = true;
    for (std::size_t i = 0; i < onset.size && all; ++i) all = term_holds(r, u, onset.terms[i], run[from + i]);
    if (all) return onset.size;
  }
  return 0;
}

// e: on entry right after a vowel, on return the end of its syllable.
bool assign_syll_coda(rvm::Rule& r, const CodaUses& u, PtrVar e) {
  r.clear_fence();
  r.fence(u.fence);
  std::vector<uint32_t> run;
  uint32_t after = e.get();
  rvm::Walk walk = r.walk();
  for (uint32_t p = fenced_phone_after(r, u.phone, u.fence, after);
       p != 0 && (r.token_is(p, u.con) || r.token_is(p, u.glide_class)); p = fenced_phone_after(r, u.phone, u.fence, after)) {
    run.push_back(p);
    after = rvm::tok_right(p);
    walk.step();
  }
  if (run.empty()) return true;
  const uint32_t next = fenced_phone_after(r, u.phone, u.fence, after);
  if (next == 0 || r.token_named(next, u.K)) return e.set(r, after);
  const std::size_t k = onset_length(r, u, run);
  return e.set(r, k == 0 ? after : rvm::tok_left(run[run.size() - k]));
}

#define CREATE_USES(X)                      \
  X(Stream, phone, "phone")                 \
  X(Stream, syllable, "syllable")           \
  X(Stream, word, "word")                   \
  X(Stream, phrase, "inton_phr")            \
  X(Value, vow, "phone.class=vow")          \
  X(Value, con, "phone.class=con")          \
  X(Value, glide, "phone.class=glide")      \
  X(Streams, fence, "syllables.fence")      \
  X(Short, count, "num_word_sylls")         \
  X(Ptr, first, "first_syll_start")         \
  X(Ptr, last, "last_syll_end")             \
  X(Ptr, word_start, "cur_word_start")      \
  X(Ptr, word_end, "cur_word_end")          \
  X(Rule, coda, "assign_syll_coda")
RVM_USES(CreateUses, CREATE_USES);

// Where the phones before a word's first vowel begin: the word's start, or
// further left the start of the words right before it, in its phrase,
// that hold only consonants and glides (an elided clitic, "l'", "qu'", or
// one whose schwa was dropped, "le" as l). Such a word has no vowel and so
// no syllable of its own, and nothing would time its phones or give them
// targets: they open the next word's first syllable instead, as its onset.
uint32_t group_start(rvm::Rule& r, const CreateUses& u, uint32_t word_start) {
  rvm::Walk walk = r.walk();
  for (uint32_t start = word_start;; walk.step()) {
    if (r.on_stream(start, u.phrase)) return start;
    const uint32_t before = r.token_before(start, u.word);
    if (before == 0) return start;
    bool consonants_only = false;
    for (uint32_t p : lang_common::phrasing::phrase_words::tokens_between(r, u.phone, r.context(rvm::tok_left(before), u.phone),
                                                                           r.context(start, u.phone))) {
      consonants_only = r.token_is_any(p, u.con, u.glide);
      if (!consonants_only) break;
    }
    if (!consonants_only) return start;
    start = rvm::tok_left(before);
  }
}

// The syllable position at a vowel's left edge or the nearest one left of
// it, not further left than the word's start, which becomes a syllable
// position when none lies between it and the vowel (the first word of a
// sentence has no syllable boundary before it). The word's first vowel
// after consonant-only words starts its syllable where they start; the
// syllable boundaries among them (the words' edges) are taken off, so that
// one syllable holds them.
uint32_t syllable_start(rvm::Rule& r, const CreateUses& u, uint32_t vowel, uint32_t word_start, bool first) {
  const uint32_t from = first ? group_start(r, u, word_start) : word_start;
  uint32_t x = rvm::tok_left(vowel);
  for (uint32_t n = 0; x != 0 && n < 4096; x = rvm::spine_left(x), ++n) {
    if (from == word_start && r.on_stream(x, u.syllable)) return x;
    if (x == word_start) break;
  }
  if (from != word_start) {
    for (uint32_t n = 0; x != 0 && x != from && n < 4096; x = rvm::spine_left(x), ++n)
      if (r.on_stream(x, u.syllable)) r.remove_mark(u.syllable, x);
  }
  if (from != 0 && !r.on_stream(from, u.syllable)) r.add_mark(u.syllable, from);
  return from;
}

bool create_syllables(rvm::Rule& r, const CreateUses& u) {
  r.clear_fence();
  r.fence(u.fence);
  u.count.set(r, int16_t{0});
  u.last.set(r, 0u);
  const uint32_t start = u.word_start.get(r), end = u.word_end.get(r);
  if (start == 0 || end == 0) return true;
  const uint32_t from = r.context(start, u.phone), to = r.context(end, u.phone);
  const PtrVar e = r.ptr_local();
  uint32_t last_boundary = 0;
  for (uint32_t p : lang_common::phrasing::phrase_words::tokens_between(r, u.phone, from, to)) {
    if (!r.token_is(p, u.vow)) continue;
    const uint32_t s = syllable_start(r, u, p, start, u.count.get(r) == 0);
    e.set(r, rvm::tok_right(p));
    r.call(u.coda, e);
    if (!r.on_stream(e.get(), u.syllable)) r.add_mark(u.syllable, e.get());
    last_boundary = e.get();
    u.count.set(r, static_cast<int16_t>(u.count.get(r) + 1));
    if (u.count.get(r) == 1) u.first.set(r, s);
  }
  u.last.set(r, last_boundary);
  // Text with no word over it (a comma, a bracket) after the word: the
  // next word's start is a syllable boundary too, so that its first
  // syllable starts there and not at this word's end.
  if (last_boundary != 0 && r.on_stream(last_boundary, u.word)) {
    const uint32_t next = r.step(last_boundary, u.word);
    if (rvm::is_mark(next)) {
      const uint32_t before = r.last_mark(next, u.word);
      const uint32_t token = before == 0 ? 0 : r.step(before, u.word);
      if (token != 0 && !rvm::is_mark(token) && !r.on_stream(before, u.syllable)) r.add_mark(u.syllable, before);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(assign_syll_coda);
RVM_SHARED(create_syllables);

}  // namespace frfr61::syllables
