// The phrase-level phone rules that close the text stage: the phones of a
// stretch adjusted across its words (nasal place, voicing, the consonant
// before a word's w), then lenition, syneresis and the removal of doubled
// consonants, then the syllables' stress copied onto the phones.
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/eses61/eses61_chart.h"
#include "Engine/Languages/eses61/frame/hooks.h"
#include "Engine/Languages/eses61/speech/speech.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace eses61::speech {
namespace {

using rvm::PtrVar;

// A mark of one of the listed streams is reached from the mark over marks
// of the walked stream, in the direction (the mark itself counts).
bool at_boundary(const rvm::Rule& r, const rvm::use::Streams& list, int32_t walk, uint32_t mark, rvm::Dir d) {
  for (int i = 0; i < list.count; ++i)
    if (r.boundary_over_marks(mark, walk, list.data()[i], d)) return true;
  return false;
}

// The phones of the stretch, in order, from the phone positions of its
// two bounds.
std::vector<uint32_t> phones_of(const rvm::Rule& r, int32_t phone, const PtrVar& first, const PtrVar& last) {
  if (first.get() == 0 || last.get() == 0) return {};
  return tokens_between(r, phone, r.context(first.get(), phone), r.context(last.get(), phone));
}

#define PHRASE_LEVEL_USES(X)                   \
  X(Rule, lang, "lang_phrase_level_rules")     \
  X(Rule, copy, "copy_stress_to_phones")
RVM_USES(PhraseLevelUses, PHRASE_LEVEL_USES);

// phrase_level_rules(first, last): the language's rules, then the stress.
bool phrase_level_rules(rvm::Rule& r, const PhraseLevelUses& u, PtrVar first, PtrVar last) {
  r.call(u.lang, first, last);
  r.call(u.copy, first, last);
  return true;
}

#define LANG_PHRASE_LEVEL_USES(X) SPANISH_HOOK_USES(X, "span_phrase_level_rules")
RVM_USES(LangPhraseLevelUses, LANG_PHRASE_LEVEL_USES);

#define SPAN_PHRASE_LEVEL_USES(X)                    \
  X(Stream, phone, "phone")                          \
  X(Stream, word, "word")                            \
  X(Streams, boundary, "phrase_level.boundary")      \
  X(Field, stress_level, "word.stress_level")        \
  X(Value, con, "phone.class=con")                   \
  X(Value, vow, "phone.class=vow")                   \
  X(Value, voic, "phone.voicing=voic")               \
  X(Value, glid, "phone.manner_of_artic=glid")       \
  X(Value, nas, "phone.manner_of_artic=nas")         \
  X(Value, lab, "phone.place_of_artic=lab")          \
  X(Value, vel, "phone.place_of_artic=vel")          \
  X(Value, w, "phone.name=w")                        \
  X(Value, from_n, "phone.diaph_ghost=+n")           \
  X(Ptr, at, "curr_phone_start")                     \
  X(Ptr, after, "curr_phone_end")                    \
  X(Text, voiceless, "phrase_level.voiceless")       \
  X(Text, nasal, "phrase_level.nasal")               \
  X(Text, labial_nasal, "phrase_level.labial_nasal") \
  X(Text, velar_nasal, "phrase_level.velar_nasal")   \
  X(Text, w_approximant, "phrase_level.w_approximant") \
  X(Text, w_stop, "phrase_level.w_stop")             \
  X(Rule, lenition, "lenition")                      \
  X(Rule, syneresis, "syneresis")                    \
  X(Rule, double_phone, "no_span_double_phone")
RVM_USES(SpanPhraseLevelUses, SPAN_PHRASE_LEVEL_USES);

// span_phrase_level_rules(first, last): the phones of the stretch with
// their neighbours inside the phrase (a phrase boundary is a pause: no
// phone across it is a neighbour). The insertions come first, so that a
// nasal before an inserted phone takes its place of articulation.
bool span_phrase_level_rules(rvm::Rule& r, const SpanPhraseLevelUses& u, PtrVar first, PtrVar last) {
  r.clear_fence();
  const int32_t phrase = u.boundary.count > 0 ? u.boundary.data()[0] : -1;
  auto before = [&](uint32_t p) { return r.token_before(rvm::tok_left(p), u.phone, phrase); };
  auto after = [&](uint32_t p) { return r.token_after(rvm::tok_right(p), u.phone, 0, phrase); };
  auto hold = [&](uint32_t p) {
    u.at.set(r, rvm::tok_left(p));
    u.after.set(r, rvm::tok_right(p));
  };
  // The w that begins a stressed word (hueso, huevo) is given its velar
  // onset: the approximant after a vowel or an oral consonant, the stop
  // after a pause or a nasal, as the voiced stops are.
  for (const uint32_t p : phones_of(r, u.phone, first, last)) {
    if (!r.token_is(p, u.w) || !r.boundary_over_marks(rvm::tok_left(p), u.phone, u.word.number, rvm::leftwards))
      continue;
    const uint32_t word = r.token_after(rvm::tok_left(p), u.word);
    if (word == 0 || r.field(word, u.stress_level) <= 0) continue;
    const uint32_t prev = before(p);
    const bool stop = prev == 0 || r.token_is(prev, u.nas);
    hold(p);
    r.insert(stop ? u.w_stop : u.w_approximant, u.at, u.after);
  }
  for (const uint32_t p : phones_of(r, u.phone, first, last)) {
    if (!r.token_is(p, u.con)) continue;
    const uint32_t next = after(p);
    const bool next_consonant = r.token_is(next, u.con) && !r.token_is(next, u.glid);
    if (!next_consonant) continue;
    hold(p);
    // A voiceless fricative before a voiced consonant is voiced (desde,
    // los mismos).
    if (named_one_of(r, p, u.voiceless) && r.token_is(next, u.voic)) {
      r.mark(u.voic, u.at, u.after);
      continue;
    }
    // The nasal takes the place of the consonant after it, across words
    // too (un beso, con Carmen).
    if (r.token_named(p, u.nasal)) {
      // The m keeps the mark of the n it was written, by which the long m
      // of inmenso stays.
      if (r.token_is(next, u.lab)) {
        if (r.insert(u.labial_nasal, u.at, u.after)) r.mark(u.from_n, u.at, u.after);
      } else if (r.token_is(next, u.vel)) {
        r.insert(u.velar_nasal, u.at, u.after);
      }
    }
  }
  r.call(u.lenition, first, last);
  r.call(u.syneresis, first, last);
  r.call(u.double_phone, first, last);
  return true;
}

#define LENITION_USES(X)                          \
  X(Stream, phone, "phone")                       \
  X(Stream, word, "word")                         \
  X(Streams, boundary, "phrase_level.boundary")   \
  X(Field, stress, "phone.stress")                \
  X(Value, con, "phone.class=con")                \
  X(Value, vow, "phone.class=vow")                \
  X(Value, voic, "phone.voicing=voic")            \
  X(Value, son, "phone.sonority=son")             \
  X(Value, glid, "phone.manner_of_artic=glid")    \
  X(Value, nas, "phone.manner_of_artic=nas")      \
  X(Value, pal, "phone.place_of_artic=pal")       \
  X(Value, name_r, "phone.name=r")                \
  X(Value, name_d, "phone.name=d")                \
  X(Ptr, at, "curr_phone_start")                  \
  X(Ptr, after, "curr_phone_end")                 \
  X(Short, dialect, "cur_dialect")                \
  X(Short, castilian, "castilian_dialect")        \
  X(Short, mexican, "mexican_dialect")            \
  X(Value, name_l, "phone.name=l")                \
  X(Text, lb, "lenition.b")                       \
  X(Text, lg, "lenition.g")                       \
  X(Text, approximant_b, "lenition.B")            \
  X(Text, approximant_d, "lenition.D")            \
  X(Text, approximant_g, "lenition.G")
RVM_USES(LenitionUses, LENITION_USES);

// lenition(first, last): in Castilian, a voiced stop after a vowel or a
// glide and before a sonorant or r, after a consonant that is no nasal,
// or at its word's end, is its approximant, which keeps only whether the
// stop was stressed; Mexican Spanish lenites in fewer contexts.
bool lenition(rvm::Rule& r, const LenitionUses& u, PtrVar first, PtrVar last) {
  r.clear_fence();
  for (const uint32_t c : phones_of(r, u.phone, first, last)) {
    if (!(r.token_is(c, u.con) && r.token_is(c, u.voic))) continue;
    u.at.set(r, rvm::tok_left(c));
    u.after.set(r, rvm::tok_right(c));
    const int16_t stressed = r.field(c, u.stress) == 1 ? 1 : 0;
    const int16_t dialect = u.dialect.get(r);
    if (dialect != u.castilian.get(r) && dialect != u.mexican.get(r)) continue;
    const uint32_t prev = r.token_before(rvm::tok_left(c), u.phone);
    const uint32_t next = r.token_after(rvm::tok_right(c), u.phone);
    const bool word_final = r.boundary_over_marks(rvm::tok_right(c), u.phone, u.word.number, rvm::rightwards);
    bool lenited = false;
    if (dialect == u.castilian.get(r)) {
      const bool at_start = at_boundary(r, u.boundary, u.phone, rvm::tok_left(c), rvm::leftwards);
      lenited = (!at_start && r.token_is_any(prev, u.vow, u.glid) && r.token_is_any(next, u.son, u.name_r)) ||
                (!at_start && r.token_is(prev, u.con) && !r.token_is(prev, u.nas)) || word_final;
    } else {
      // Mexican: an unstressed stop between a vowel or glide and a
      // sonorant or r, a stop after an unstressed phone before l or r, or
      // a word's last stop; the first two need a phone on each side.
      const bool both_sides = prev != 0 && next != 0;
      lenited = (both_sides && r.token_is_any(prev, u.vow, u.glid) && r.field(c, u.stress) == 0 &&
                 r.token_is_any(next, u.son, u.name_r)) ||
                (both_sides && r.field(prev, u.stress) == 0 && r.token_is_any(next, u.name_l, u.name_r)) || word_final;
    }
    if (!lenited) continue;
    const rvm::use::Text* approximant = nullptr;
    if (r.token_named(c, u.lb))
      approximant = &u.approximant_b;
    else if (r.token_is(c, u.name_d) && !r.token_is(c, u.pal))
      approximant = &u.approximant_d;
    else if (r.token_named(c, u.lg))
      approximant = &u.approximant_g;
    if (approximant == nullptr) continue;
    if (r.insert(*approximant, u.at, u.after)) r.mark(u.stress, stressed, u.at, u.after);
  }
  return true;
}

// The syllable stress pairs of two neighbouring vowels that make one
// syllable: the first vowel's syllable's stress, the second's.
#define SYNERESIS_COLUMNS(C) C(value, first) C(value, second)
#define SYNERESIS_ROWS(R) \
  R(unstressed, "unstressed") R(secondary_first, "secondary_first") R(secondary_second, "secondary_second")
RVM_TABLE(SyneresisPairs, SYNERESIS_COLUMNS, SYNERESIS_ROWS);

#define SYNERESIS_USES(X)                               \
  X(Stream, phone, "phone")                             \
  X(Stream, syllable, "syllable")                       \
  X(Stream, word, "word")                               \
  X(Streams, boundary, "phrase_level.boundary")         \
  X(Value, vow, "phone.class=vow")                      \
  X(Token, var, "syll_var")                             \
  X(Table<SyneresisPairs>, pairs, "syneresis_pairs")
RVM_USES(SyneresisUses, SYNERESIS_USES);

// syneresis(first, last): two vowels side by side in two syllables of one
// word are said in one when their syllables' stress is a pair of the
// table; the one syllable keeps the greater stress. No pair holds a
// primary stress, so a hiatus with a stressed vowel, which the written
// accent often marks (día, país, reúne, leer), stays two syllables. Two words' vowels keep their
// syllables: the speech stage takes a word's syllables between the word's
// own marks, and a syllable across two words would be no word's.
bool syneresis(rvm::Rule& r, const SyneresisUses& u, PtrVar first, PtrVar last) {
  r.clear_fence();
  const std::vector<uint32_t> phones = phones_of(r, u.phone, first, last);
  for (std::size_t i = 0; i + 1 < phones.size(); ++i) {
    const uint32_t v1 = phones[i], v2 = phones[i + 1];
    if (!(r.token_is(v1, u.vow) && r.token_is(v2, u.vow))) continue;
    if (r.next_token(rvm::tok_right(v1), u.phone) != v2) continue;
    if (at_boundary(r, u.boundary, u.phone, rvm::tok_right(v1), rvm::rightwards) ||
        r.boundary_over_marks(rvm::tok_right(v1), u.phone, u.word.number, rvm::rightwards))
      continue;
    // The syllable boundary between them.
    uint32_t mid = 0;
    for (uint32_t x = rvm::tok_right(v1); rvm::is_mark(x) && x != rvm::tok_left(v2); x = r.step(x, u.phone))
      if (r.on_stream(x, u.syllable.number)) {
        mid = x;
        break;
      }
    if (mid == 0 && r.on_stream(rvm::tok_left(v2), u.syllable.number)) mid = rvm::tok_left(v2);
    if (mid == 0) continue;
    const uint32_t s1 = r.step(mid, u.syllable, rvm::leftwards), s2 = r.step(mid, u.syllable);
    if (!rvm::is_token(s1) || !rvm::is_token(s2)) continue;
    const int16_t a = pvv::load<int16_t>(rvm::tok_data(s1)), b = pvv::load<int16_t>(rvm::tok_data(s2));
    bool listed = false;
    for (const auto row :
         {SyneresisPairs::unstressed, SyneresisPairs::secondary_first, SyneresisPairs::secondary_second})
      listed = listed || (u.pairs[row].first == a && u.pairs[row].second == b);
    if (!listed) continue;
    const uint32_t from = rvm::tok_left(s1), to = rvm::tok_right(s2);
    if (!lang_common::insert_syllable(r, u.syllable, u.var, from, to, a > b ? a : b)) continue;
    if (r.on_stream(mid, u.syllable.number)) r.remove_mark(u.syllable, mid);
    r.print(1, "syneresis: two vowels in one syllable\n");
  }
  return true;
}

#define DOUBLE_PHONE_USES(X)                          \
  X(Stream, phone, "phone")                           \
  X(Stream, syllable, "syllable")                     \
  X(Stream, word, "word")                             \
  X(Fences, boundary, "phrase_level.boundary")        \
  X(Field, name, "phone.name")                        \
  X(Field, place, "phone.place_of_artic")             \
  X(Value, con, "phone.class=con")                    \
  X(Value, glid, "phone.manner_of_artic=glid")        \
  X(Value, name_m, "phone.name=m")                    \
  X(Value, from_n, "phone.diaph_ghost=+n")            \
  X(Text, q1, "double_phone.after_assimilated_m")     \
  X(Text, q2, "double_phone.initial_vowel")           \
  X(Text, q3, "double_phone.long_n")
RVM_USES(DoublePhoneUses, DOUBLE_PHONE_USES);

// no_span_double_phone(first, last): of two neighbouring consonants of the
// same name and place inside a phrase, the first goes (los sapos, el
// lado, con nada), so that a run of them shrinks to one. Two stay: an m
// written n before an m (inmenso), and the n of a phrase-initial en before
// an n (ennoblecer, en nada). The consonant left begins where the syllable
// and word boundary between the two lay: the phone before the one deleted
// reaches up to it.
bool no_span_double_phone(rvm::Rule& r, const DoublePhoneUses& u, PtrVar first, PtrVar last) {
  if (first.get() == 0 || last.get() == 0) return true;
  uint32_t stop = r.last_mark(r.context(last.get(), u.phone), u.phone);
  const PtrVar n = r.ptr_local(), p = r.ptr_local();
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(first.get(), u.phone); x != 0 && x != stop;) {
    const uint32_t c = r.step(x, u.phone);
    if (c == 0) break;
    walk.step();
    if (rvm::is_mark(c)) {
      x = c;
      continue;
    }
    const uint32_t after = rvm::tok_right(c);
    x = after;
    if (!r.token_is(c, u.con) || r.token_is(c, u.glid)) continue;
    if (at_boundary(r, u.boundary, u.phone, after, rvm::rightwards)) continue;
    const uint32_t next = r.next_token(after, u.phone);
    if (next == 0 || r.field(next, u.name) != r.field(c, u.name) || r.field(next, u.place) != r.field(c, u.place))
      continue;
    if (r.token_is(c, u.name_m) && r.token_is(c, u.from_n) && r.token_named(next, u.q1)) continue;
    const uint32_t prev = r.token_before(rvm::tok_left(c), u.phone);
    if (r.token_named(prev, u.q2) && at_boundary(r, u.boundary, u.phone, rvm::tok_left(prev), rvm::leftwards) &&
        u.q3.count == 2 && r.token_name(c, u.phone) == u.q3.data()[0] && r.token_name(next, u.phone) == u.q3.data()[1])
      continue;
    n.set(r, rvm::tok_left(c));
    p.set(r, after);
    if (!r.on_stream(n.get(), u.syllable.number) && !r.on_stream(n.get(), u.word.number) && prev != 0) {
      // The phone before reaches over the deleted one.
      if (!lang_common::delete_range(r, u.phone, n, p, true)) continue;
      x = p.get();
    } else {
      // The deleted consonant begins a syllable or a word: the boundary
      // after it moves before the one that remains.
      if (r.on_stream(p.get(), u.syllable.number)) {
        r.add_mark(u.syllable, n.get());
        r.remove_mark(u.syllable, p.get());
      }
      if (!lang_common::delete_range(r, u.phone, n, p, false)) continue;
      // The stretch's end, when it was the mark that went, is where the
      // remaining consonant now begins.
      if (stop == p.get()) stop = n.get();
      x = n.get();
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(phrase_level_rules);
RVM_SHARED_AS(lang_phrase_level_rules, frame::spanish_hook<LangPhraseLevelUses>);
RVM_SHARED(span_phrase_level_rules);
RVM_SHARED(lenition);
RVM_SHARED_LOCALS(syneresis, 2);
RVM_SHARED_LOCALS(no_span_double_phone, 4);

}  // namespace eses61::speech
