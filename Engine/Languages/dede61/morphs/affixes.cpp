// The particle and prefix dictionaries: a listed particle or prefix gets
// its phones and its morph, and a syllable boundary after it. A particle
// in front of more of the word part is a particle morph that narrows the
// root; one that ends the word part is the word part's root. The guard of
// the dictionaries and the walk to a morph's edge are here too.
#include <cstddef>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/dede61/morphs/morphs_rules.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace dede61::morphs {

// More positions than a sentence holds: a walk that passes them has met a
// broken chart and stops.
constexpr int kMorphWalk = 100000;

uint32_t morph_edge(const rvm::Rule& r, int32_t inp, int32_t morph, uint32_t from, rvm::Dir d) {
  uint32_t x = from;
  for (int n = 0; x != 0 && n < kMorphWalk; ++n) {
    const uint32_t next = r.step(x, inp, d);
    if (next == 0) return x;
    x = rvm::is_mark(next) ? next : (d == rvm::Dir::right ? rvm::tok_right(next) : rvm::tok_left(next));
    if (r.on_stream(x, morph)) return x;
  }
  return x;
}

bool span_has_cut(const rvm::Rule& r, int32_t morph, uint32_t start, uint32_t end) {
  if (!r.on_stream(start, morph)) return false;
  uint32_t x = r.step(start, morph);
  if (x == 0 || !rvm::is_mark(x) || x == end) return false;
  for (int n = 0; n < kMorphWalk; ++n) {
    const uint32_t next = r.step(x, morph);
    if (next == 0 || !rvm::is_mark(next)) return false;
    if (next == end) return true;
    x = next;
  }
  return false;
}

bool word_is(const rvm::Rule& r, int32_t word, uint32_t start, const rvm::use::Value& v) {
  return r.token_is(r.next_token(r.context(start, word), word), v);
}

bool reads_as_noun(const rvm::Rule& r, const NounCues& c, const rvm::use::Value& noun, const rvm::use::Value& undef) {
  if (r.token_is(c.word, noun)) return true;
  if (!c.capital || !r.token_is(c.word, undef) || c.sentence_end == 0) return false;
  return c.word_end == c.sentence_end || r.only_marks_between(c.word_end, c.sentence_end, c.word_stream);
}

namespace {

using rvm::PtrVar;

#include "Engine/Languages/dede61/morphs/affixes.inc"

// A dictionary action: its phones and how it goes beyond them.
template <class Kind>
struct Entry {
  const rvm::use::Action* action;
  const rvm::use::Text* phones;
  Kind kind;
};

// The entry of the action the dictionary gives the span, null when it
// lists the span under none; a hit keeps the span in the scratch span.
template <class Kind, std::size_t N, class Uses>
const Entry<Kind>* entry_of(rvm::Rule& r, const Uses& u, PtrVar start, PtrVar end, const Entry<Kind> (&entries)[N]) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return nullptr;
  const Entry<Kind>* e = nullptr;
  for (const Entry<Kind>& x : entries)
    if (*x.action == code) e = &x;
  if (e == nullptr) return nullptr;
  u.scratch_start.set(r, start.get());
  u.scratch_end.set(r, end.get());
  return e;
}

#define PARTICLE_ACTION_USES(X, name, kind) \
  X(Action, a_##name, "particles:" #name) X(Text, p_##name, "particle." #name)
#define GER_PARTICLES_USES(X)                            \
  X(Stream, inp, "inp")                                  \
  X(Stream, morph, "morph")                              \
  X(Stream, word, "word")                                \
  X(Stream, syllable, "syllable")                        \
  X(Dictionary, dict, "particles")                       \
  X(Ptr, cur_end, "cur_word_end")                        \
  X(Ptr, whole_start, "whole_word_start")                \
  X(Ptr, whole_end, "whole_word_end")                    \
  X(Ptr, root_start, "root_start")                       \
  X(Ptr, scratch_start, "scratch_span_start")            \
  X(Ptr, scratch_end, "scratch_span_end")                \
  X(Short, particle_count, "particle_count")             \
  X(Value, noun, "word.category=noun")                   \
  X(Value, part, "morph.name=part")                      \
  X(Value, particle_root, "morph.root_type=particle")    \
  X(Text, part_morph, "morphs.part")                     \
  X(Text, root_morph, "catdict.root_morph")              \
  DEDE61_PARTICLE_ACTIONS(PARTICLE_ACTION_USES, X)
RVM_USES(GerParticlesUses, GER_PARTICLES_USES);
#undef PARTICLE_ACTION_USES

// Whether a particle that would end the word part may be its root: only
// at the end of the whole word, never as the whole word, and not in a
// noun that only particles begin.
bool may_end_word_part(rvm::Rule& r, const GerParticlesUses& u, PtrVar start, PtrVar end) {
  if (!r.same(end, u.cur_end)) return true;
  if (!r.same(end, u.whole_end)) return false;
  const uint32_t first = u.whole_start.get(r);
  if (r.only_marks_to(u.morph, start, u.whole_start, rvm::leftwards)) return false;
  bool only_particles = true;
  uint32_t x = r.context(start.get(), u.morph, rvm::Dir::left);
  for (int n = 0; x != 0 && x != first && n < kMorphWalk; ++n) {
    const uint32_t next = r.step(x, u.morph, rvm::Dir::left);
    if (next == 0) break;
    if (!rvm::is_mark(next)) {
      if (!r.token_is(next, u.part)) only_particles = false;
      x = rvm::tok_left(next);
    } else {
      x = next;
    }
  }
  return !(only_particles && word_is(r, u.word, first, u.noun));
}

bool ger_particles(rvm::Rule& r, const GerParticlesUses& u, PtrVar start, PtrVar end) {
#define PARTICLE_ENTRY(X, name, kind) Entry<ParticleKind>{&u.a_##name, &u.p_##name, ParticleKind::kind},
  const Entry<ParticleKind> entries[] = {DEDE61_PARTICLE_ACTIONS(PARTICLE_ENTRY, _)};
#undef PARTICLE_ENTRY
  const Entry<ParticleKind>* e = entry_of(r, u, start, end, entries);
  if (e == nullptr) return false;
  if (span_has_cut(r, u.morph, start.get(), end.get())) return false;
  if (e->kind == ParticleKind::word_final && !may_end_word_part(r, u, start, end)) return false;
  if (!r.insert(*e->phones, start, end)) return false;
  if (!r.same(end, u.cur_end)) {
    if (!r.insert(u.part_morph, start, end)) return false;
    u.particle_count.set(r, u.particle_count.get(r) + 1);
    u.root_start.set(r, end.get());
  } else if (!(r.insert(u.root_morph, start, end) && r.mark(u.particle_root, start, end))) {
    return false;
  }
  r.add_mark(u.syllable, end);
  return true;
}

#define ROOT_PARTICLE_USES(X)    \
  X(Stream, morph, "morph")      \
  X(Stream, word, "word")        \
  X(Fence, word_fence, "word")   \
  X(Value, suf, "morph.name=suf")  \
  X(Value, infl, "morph.name=infl") \
  X(Rule, particles, "ger_particles")
RVM_USES(RootParticleUses, ROOT_PARTICLE_USES);

// A span that a suffix or an inflection follows is a stem, not a particle
// standing alone.
bool root_particle(rvm::Rule& r, const RootParticleUses& u, PtrVar start, PtrVar end) {
  const uint32_t next = r.token_after(end.get(), u.morph, 0, u.word);
  if (r.token_is_any(next, u.suf, u.infl)) return false;
  return r.call(u.particles, start, end);
}

#define PREFIX_ACTION_USES(X, name, kind) \
  X(Action, a_##name, "prefixes:" #name) X(Text, p_##name, "prefix." #name)
#define GER_PREFIXES_USES(X)                        \
  X(Stream, phone, "phone")                         \
  X(Stream, syllable, "syllable")                   \
  X(Dictionary, dict, "prefixes")                   \
  X(Ptr, scratch_start, "scratch_span_start")       \
  X(Ptr, scratch_end, "scratch_span_end")           \
  X(Short, prefix_count, "prefix_count")            \
  X(Field, length, "phone.length")                  \
  X(Value, short_, "phone.length=short")            \
  X(Field, after, "phone.after")                    \
  X(Value, glot, "phone.after=glot")                \
  X(Value, vowel_o, "phone.name=o")                 \
  X(Text, pre_morph, "morphs.pre")                  \
  DEDE61_PREFIX_ACTIONS(PREFIX_ACTION_USES, X)
RVM_USES(GerPrefixesUses, GER_PREFIXES_USES);
#undef PREFIX_ACTION_USES

// A prefix's phones: its string, then, for a prefix that reads vowels its
// string cannot hold (a short tense o, the second one after a glottal
// stop), those vowels made from the vowel's own phone, each put just
// before the span's end so the span reads in order.
bool ger_prefixes(rvm::Rule& r, const GerPrefixesUses& u, PtrVar start, PtrVar end) {
#define PREFIX_ENTRY(X, name, kind) Entry<PrefixKind>{&u.a_##name, &u.p_##name, PrefixKind::kind},
  const Entry<PrefixKind> entries[] = {DEDE61_PREFIX_ACTIONS(PREFIX_ENTRY, _)};
#undef PREFIX_ENTRY
  const Entry<PrefixKind>* e = entry_of(r, u, start, end, entries);
  if (e == nullptr) return false;
  const PtrVar before = r.ptr_local();
  lang_common::TokenLocal vowel(r, 1, u.phone);
  if (!r.insert(*e->phones, start, end)) return false;
  const auto add_vowel = [&](bool glottal) {
    r.fresh_token(vowel.cell(), u.vowel_o.value);
    lang_common::set_field(r, vowel.cell(), u.length, rvm::kTypeShort, u.short_.value);
    if (glottal) lang_common::set_field(r, vowel.cell(), u.after, rvm::kTypeShort, u.glot.value);
    r.new_mark_before(u.phone, end, before);
    return r.insert_token(u.phone, vowel.cell(), before, end);
  };
  if (e->kind == PrefixKind::short_o_glottal_o && !(add_vowel(false) && add_vowel(true))) return false;
  if (!r.insert(u.pre_morph, start, end)) return false;
  r.add_mark(u.syllable, end);
  u.prefix_count.set(r, u.prefix_count.get(r) + 1);
  return true;
}

}  // namespace

RVM_SHARED(ger_particles);
RVM_SHARED(root_particle);
RVM_SHARED_LOCALS(ger_prefixes, 12);

}  // namespace dede61::morphs
