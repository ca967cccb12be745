// Words that give their stress to a name or to the word beside them: a
// word such as named or called before a capitalised name, a title before
// a name ("Doctor Smith"), the noun matter ("no matter", "for that
// matter"), and the search for a conditional clause that a time adverb
// reads back to ("If you come, then ...").
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/word_look.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define NAMES_COMMON(X)                          \
  X(Stream, word, "word")                        \
  X(Stream, inp, "inp")                          \
  X(Fence, phrase, "inton_phr")                  \
  X(Ptr, cur_start, "cur_word_start")            \
  X(Ptr, cur_end, "cur_word_end")                \
  X(Ptr, next_start, "next_word_start")          \
  X(Ptr, next_end, "next_word_end")              \
  X(Value, upper, "inp.letcase=upper")           \
  X(Value, lower, "inp.letcase=lower")           \
  X(Short, unstressed, "unstressed")             \
  X(Rule, mark, "mark_word_stress")

#define NAMED_USES(X)                 \
  NAMES_COMMON(X)                     \
  X(Value, def, "word.subcat=def")    \
  X(Text, dubb, "named.dubb")         \
  X(Text, nam, "named.nam")           \
  X(Text, ed, "named.ed")             \
  X(Text, name, "named.name")
RVM_USES(NamedUses, NAMED_USES);

// "a dog named Rex", "the name Smith": the name takes the stress.
bool handle_named(rvm::Rule& r, const NamedUses& u) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  if (!w) return false;
  const bool form = k.spells(w, {&u.dubb, &u.ed}) || k.spells(w, {&u.nam, &u.ed}) ||
                    (k.is(k.left_of(w.start), u.def) && k.spells(w, u.name));
  if (!form) return false;
  if (k.capitalised(k.at(u.next_start.get(r)), u.upper, u.lower)) r.call(u.mark, u.cur_start, u.unstressed);
  return true;
}

constexpr char kTitlesKeepingStress[] = "titles.queen titles.prince titles.uncle titles.aunt";

#define TITLES_USES(X)                                \
  NAMES_COMMON(X)                                     \
  X(Set, not_a_name, "titles_cancelled_before")       \
  X(Set, titles, "names_before_singular_names")       \
  X(Set, more_titles, "titles")                       \
  X(Text, maj, "titles.maj")                          \
  X(Text, pri, "titles.pri")                          \
  X(Text, or_, "titles.or")                           \
  X(Texts, keeping, kTitlesKeepingStress)
RVM_USES(TitlesUses, TITLES_USES);

// "Doctor Smith", "Senator Jones": the title gives its stress to the name;
// "Major League" is no title.
bool handle_titles(rvm::Rule& r, const TitlesUses& u) {
  WordLook k(r, u.word, u.inp, u.phrase);
  if (u.next_end.get(r) == 0) return false;
  const Span w = k.at(u.cur_start.get(r));
  const Span next = k.at(u.next_start.get(r));
  if (!w || !next) return false;
  if ((k.spells(w, {&u.maj, &u.or_}) || k.spells(w, {&u.pri, &u.or_})) && k.in_set(u.not_a_name, next)) return false;
  if (!(k.in_set(u.titles, w) || k.in_set(u.more_titles, w))) return false;
  if (!k.capitalised(w, u.upper, u.lower) || !k.capitalised(next, u.upper, u.lower)) return false;
  for (const rvm::use::Text& t : u.keeping)
    if (k.begins(w, t) && !k.in_set(u.titles, next)) return false;
  r.call(u.mark, u.cur_start, u.unstressed);
  return true;
}

#define MATTER_USES(X)                                \
  NAMES_COMMON(X)                                     \
  X(Field, stress_level, "word.stress_level")         \
  X(Ptr, handled, "handled_word_start")               \
  X(Ptr, prev_start, "prev_word_start")               \
  X(Short, stressed, "stress_high")                   \
  X(Value, def, "word.subcat=def")                    \
  X(Value, dem, "word.category=dem")                  \
  X(Value, be, "word.subcat=be")                      \
  X(Value, aux, "word.category=aux")                  \
  X(Value, hav, "word.subcat=hav")                    \
  X(Value, negat, "word.contrac=negat")               \
  X(Value, prep, "word.category=prep")                \
  X(Value, that, "word.subcat=that")                  \
  X(Value, noun, "word.category=noun")                \
  X(Value, verb, "word.category=verb")                \
  X(Value, adv, "word.category=adv")                  \
  X(Value, adj, "word.category=adj")                  \
  X(Value, foreign, "word.subcat=foreign")            \
  X(Text, matter, "matter.matter")                    \
  X(Text, s, "matter.s")                              \
  X(Text, matters, "matter.matters")                  \
  X(Text, for_, "matter.for")
RVM_USES(MatterUses, MATTER_USES);

// "in this matter", "for that matter", "what really matters is": the noun
// matter loses its stress.
bool handle_matter(rvm::Rule& r, const MatterUses& u) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  if (!w) return false;
  const Span det = k.left_of(w.start);
  const Span before = k.left_of(det.start);
  const bool determiner = k.is(det, u.def) || k.is(det, u.dem);
  const bool reach = (before && k.level(before, u.stress_level) >= 0 && !k.is(before, u.be)) ||
                     (k.is(before, u.aux) && k.is(before, u.hav) && !k.is(before, u.negat)) || k.is(before, u.prep);
  if (determiner && reach && (k.spells(w, u.matter) || k.spells(w, {&u.matter, &u.s}))) {
    u.handled.set(r, det.start);
    if (k.spells(before, u.for_) && k.is(det, u.that)) r.call(u.mark, u.prev_start, u.stressed);
    r.mark(u.noun, u.cur_start, u.cur_end);
    r.call(u.mark, u.cur_start, u.unstressed);
    return true;
  }
  const Span next = k.right_of(w.end);
  if (k.is(det, u.verb) && k.spells(w, u.matters) &&
      (k.is_any(next, u.verb, u.adv, u.adj) || (k.is(next, u.prep) && !k.is(next, u.foreign)))) {
    r.mark(u.noun, u.cur_start, u.cur_end);
    r.call(u.mark, u.cur_start, u.unstressed);
    return true;
  }
  return false;
}

constexpr char kIfOpeners[] = "if.probably if.because if.even";

#define FIND_IF_USES(X)                      \
  X(Stream, word, "word")                    \
  X(Stream, inp, "inp")                      \
  X(Stream, phrases, "inton_phr")            \
  X(Ptr, text_start, "rvm_start")            \
  X(Value, conj, "word.category=conj")       \
  X(Value, so, "word.subcat=so")             \
  X(Value, tim, "word.subcat=tim")           \
  X(Text, if_, "if.if")                      \
  X(Text, stop, "if.stop")                   \
  X(Texts, openers, kIfOpeners)              \
  X(Text, on, "if.on")                       \
  X(Text, ly, "if.ly")                       \
  X(Text, wh, "if.wh")                       \
  X(Text, at, "if.at")
RVM_USES(FindIfUses, FIND_IF_USES);

// Back over the phrases that end at or before the position: one that
// opens with if (or "even if", "only if", "what if" ...) is a conditional
// clause. A stop character after a boundary ends the search.
bool find_an_if(rvm::Rule& r, const FindIfUses& u, rvm::PtrVar from) {
  const rvm::PtrVar v = r.ptr_local(), stop = r.ptr_local(), w = r.ptr_local();
  // No phrase ends before a sentence's first phrase: nothing to search.
  if (from.get() == 0) return false;
  if (!r.pointer_over_marks(from, u.phrases, rvm::leftwards, v)) v.set(r, from.get());
  if (!r.pointer_over_marks(u.text_start, u.phrases, rvm::leftwards, stop)) stop.set(r, u.text_start.get(r));
  WordLook k(r, u.word, u.inp, u.phrases);
  for (int n = 0; n < rvm::Rule::kScanSteps && v.get() != stop.get(); ++n) {
    if (r.cross(v, u.phrases, rvm::leftwards, rvm::unfenced, w) == 0) return false;
    if (k.begins(v.get(), {&u.stop})) return false;
    if (k.begins_to_word(w.get(), {&u.if_})) return true;
    const Span first = k.at(r.context(w.get(), u.word));
    const Span second = k.right_of(first.end);
    if (k.is(second, u.conj) && k.spells(second, u.if_)) {
      bool opener = k.is_any(first, u.conj, u.so, u.tim);
      for (const rvm::use::Text& t : u.openers) opener = opener || k.spells(first, t);
      opener = opener || k.spells(first, {&u.on, &u.ly}) || k.spells(first, {&u.wh, &u.at});
      if (opener) return true;
    }
    v.set(r, w.get());
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(handle_named, 16);
RVM_SHARED_LOCALS(handle_titles, 16);
RVM_SHARED_LOCALS(handle_matter, 16);
RVM_SHARED_LOCALS(find_an_if, 16);

}  // namespace enus61
