// The French phrases after a comma: a reporting clause (a verb of saying
// with its subject, after a quoted question or exclamation), a vocative
// (a form of address or a name the phrase before calls for) and a tag (a
// short fixed phrase closing a clause). Each shortens the pause before it
// and gives the phrase before it a continuation contour.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/frfr61/phrasing/phrasing.h"
#include "Engine/Languages/frfr61/phrasing/stretch.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::phrasing {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// The end of the phrase before a position: the position moved left on the
// phrase stream across marks only.
template <class U>
void phrase_end_before(Rule& r, const U& u, const PtrVar& from, const PtrVar& to) {
  to.set(r, from.get());
  if (from.get() != 0) r.pointer_over_marks(to, u.phrase, rvm::leftwards, to);
}

// The start of the phrase that ends at a position (the phrase stream read
// leftwards over one token), or false when there is none.
template <class U>
bool phrase_start_before(Rule& r, const U& u, const PtrVar& end, const PtrVar& start) {
  return end.get() != 0 && r.scan(end, u.phrase, rvm::leftwards, rvm::unfenced) && r.over_token() &&
         r.keep_scan(start);
}

// The characters just before a position, nearest last, spell the literal.
template <class U>
bool chars_before(Rule& r, const U& u, const PtrVar& p, const rvm::use::Text& t) {
  if (p.get() == 0 || !(r.scan(p, u.inp, rvm::leftwards, rvm::unfenced) && r.token_next(u.inp))) return false;
  uint32_t c = r.token_at_scan(u.inp);
  for (int i = t.count - 1; i >= 0; --i) {
    if (c == 0 || r.token_name(c, u.inp) != t.data()[i]) return false;
    if (i > 0) c = r.next_token(rvm::tok_left(c), u.inp, rvm::Dir::left);
  }
  return true;
}

#define SAID_VALS_USES(X)                        \
  X(Stream, phrase, "inton_phr")                 \
  X(Short, kind, "special_phr_kind")             \
  X(Short, said, "said_phr_kind")                \
  X(Short, said_quest, "said_quest_phr_kind")    \
  X(Short, quest, "punct_question")              \
  X(Short, language, "curr_lang")                \
  X(Short, french, "lang_french")                \
  X(Short, pause_50, "pause_dur_50")             \
  X(Rule, adjust_pause, "adjust_prev_phr_pause") \
  X(Rule, adjust_ending, "adjust_prev_phr_ending")
RVM_USES(SaidValsUses, SAID_VALS_USES);

bool set_said_phr_vals(Rule& r, const SaidValsUses& u, PtrVar start, rvm::ShortVar before_kind) {
  const rvm::ShortVar pause = r.short_local(u.pause_50.get(r));
  r.call(u.adjust_pause, start, pause);
  if (u.language.get(r) == u.french.get(r)) {
    const PtrVar q = r.ptr_local();
    phrase_end_before(r, u, start, q);
    r.call(u.adjust_ending, q);
  }
  u.kind.set(r, before_kind.get() == u.quest.get(r) ? u.said_quest.get(r) : u.said.get(r));
  return true;
}

#define PREV_ENDING_USES(X)                       \
  X(Stream, phrase, "inton_phr")                  \
  X(Short, dialect, "curr_dialect")               \
  X(Short, own_dialect, "dialect_france")         \
  X(Value, nuclear, "inton_phr.nuc_tone=L")       \
  X(Value, phrase_tone, "inton_phr.phr_tone=h")   \
  X(Value, boundary, "inton_phr.bound_tone=hb")   \
  X(Value, period, "inton_phr.type=.")
RVM_USES(PrevEndingUses, PREV_ENDING_USES);
// The Canadian program's: its phrase ends high, falling to a low
// boundary.
#define CANADA_PREV_ENDING_USES(X)                \
  X(Stream, phrase, "inton_phr")                  \
  X(Short, dialect, "curr_dialect")               \
  X(Short, own_dialect, "dialect_canada")         \
  X(Value, nuclear, "inton_phr.nuc_tone=H")       \
  X(Value, phrase_tone, "inton_phr.phr_tone=h")   \
  X(Value, boundary, "inton_phr.bound_tone=lb")   \
  X(Value, period, "inton_phr.type=.")
RVM_USES(CanadaPrevEndingUses, CANADA_PREV_ENDING_USES);

// The phrase before a special phrase continues into it, in the program's
// own dialect only: in France it ends low, rising to a high boundary, in
// Canada high, falling to a low one; either way it becomes a statement's
// phrase, whatever its punctuation. Each mark is made only after the one
// before it.
template <class U>
bool adjust_prev_phr_ending(Rule& r, const U& u, PtrVar q) {
  const PtrVar start = r.ptr_local();
  if (!phrase_start_before(r, u, q, start) || u.dialect.get(r) != u.own_dialect.get(r)) return true;
  static_cast<void>(r.mark(u.nuclear, start, q) && r.mark(u.phrase_tone, start, q) && r.mark(u.boundary, start, q) &&
                    r.mark(u.period, start, q));
  return true;
}

#define TAG_USES(X)                              \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Stream, phrase, "inton_phr")                 \
  X(Set, two, "tags.two_words")                  \
  X(Set, three, "tags.three_words")              \
  X(Set, four, "tags.four_words")                \
  X(Short, kind, "special_phr_kind")             \
  X(Short, tag, "tag_phr_kind")                  \
  X(Short, pause_50, "pause_dur_50")             \
  X(Rule, adjust_pause, "adjust_prev_phr_pause") \
  X(Rule, adjust_ending, "adjust_prev_phr_ending")
RVM_USES(TagUses, TAG_USES);

// "n'est-ce pas", "tu vois", "vous ne trouvez pas": by its length first.
bool tag_phrase(Rule& r, const TagUses& u, PtrVar start, PtrVar comma) {
  const int words = stretch_words(r, u.word, start, comma, 4);
  const rvm::use::Set* set = words == 2 ? &u.two : words == 3 ? &u.three : words == 4 ? &u.four : nullptr;
  if (set == nullptr || !r.in_set(*set, u.inp, start, comma)) return false;
  const rvm::ShortVar pause = r.short_local(u.pause_50.get(r));
  r.call(u.adjust_pause, start, pause);
  const PtrVar q = r.ptr_local();
  phrase_end_before(r, u, start, q);
  r.call(u.adjust_ending, q);
  u.kind.set(r, u.tag.get(r));
  return true;
}

#define VOCATIVE_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Value, proper, "word.cat2=proper")            \
  X(Set, address, "vocatives.one_word")           \
  X(Set, address2, "vocatives.two_words")         \
  X(Short, kind, "special_phr_kind")              \
  X(Short, vocative, "voc_phr_kind")              \
  X(Rule, list, "is_member_of_list")              \
  X(Rule, block, "block_vocative")                \
  X(Rule, triggers, "prev_phrase_triggers_voc")   \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")  \
  X(Rule, adjust_ending, "adjust_prev_phr_ending")
RVM_USES(VocativeUses, VOCATIVE_USES);

// A form of address, or a name that the phrase before calls for, set off
// by commas and not one item of a list.
bool vocative_phrase(Rule& r, const VocativeUses& u, PtrVar start, PtrVar comma) {
  if (r.call(u.list, comma)) return false;
  const PtrVar q = r.ptr_local();
  phrase_end_before(r, u, start, q);
  const int words = stretch_words(r, u.word, start, comma, 2);
  if (words == 1) {
    if (r.call(u.block, q, comma)) return false;
    const bool address = r.in_set(u.address, u.inp, start, comma);
    if (!address && !(r.token_is(word_from(r, u.word, start), u.proper) && r.call(u.triggers, q))) return false;
  } else if (words != 2 || !r.in_set(u.address2, u.inp, start, comma)) {
    return false;
  }
  const rvm::ShortVar pause = r.short_local(35);
  r.call(u.adjust_pause, start, pause);
  r.call(u.adjust_ending, q);
  u.kind.set(r, u.vocative.get(r));
  return true;
}

#define LIST_USES(X)               \
  X(Stream, inp, "inp")            \
  X(Stream, word, "word")          \
  X(Stream, phrase, "inton_phr")   \
  X(Text, item_mark, "commas.inserted_after")
RVM_USES(ListUses, LIST_USES);

// The next phrase after the comma also ends at a comma.
bool is_member_of_list(Rule& r, const ListUses& u, PtrVar p) {
  uint32_t w = word_from(r, u.word, p);
  for (int n = 0; w != 0 && n < Rule::kViewSteps; ++n, w = word_after(r, u.word, w)) {
    const uint32_t end = rvm::tok_right(w);
    if (!r.on_stream(end, u.phrase)) continue;
    const uint32_t c = r.next_token(end, u.inp);
    return c != 0 && u.item_mark.count == 1 && r.token_name(c, u.inp) == u.item_mark.data()[0];
  }
  return false;
}

#define BLOCK_USES(X)                            \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Stream, phrase, "inton_phr")                 \
  X(Set, address, "vocatives.one_word")          \
  X(Text, three, "vocatives.block_3")            \
  X(Text, two, "vocatives.block_2")
RVM_USES(BlockUses, BLOCK_USES);

// A form of address after a phrase that is one itself, or a word ending
// as the blocking literals do, is no vocative.
bool block_vocative(Rule& r, const BlockUses& u, PtrVar q, PtrVar comma) {
  const PtrVar start = r.ptr_local();
  if (!phrase_start_before(r, u, q, start)) return false;
  const PtrVar first = r.ptr_local();
  first.set(r, start.get());
  r.pointer_over_marks(first, u.word, rvm::rightwards, first);
  if (stretch_words(r, u.word, first, q, 1) == 1) return false;
  if (r.in_set(u.address, u.inp, first, q)) return true;
  return chars_before(r, u, comma, u.three) || chars_before(r, u, comma, u.two);
}

#define TRIGGERS_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Value, proper, "word.cat2=proper")            \
  X(Value, ce, "word.cat2=ce")                    \
  X(Value, be, "word.cat2=be")                    \
  X(Value, ne, "word.cat2=ne")                    \
  X(Value, neg, "word.cat2=neg")                  \
  X(Value, wh, "word.cat2=wh")                    \
  X(Value, verb, "word.category=verb")            \
  X(Value, pro, "word.category=pro")              \
  X(Value, prep, "word.category=prep")            \
  X(Value, coord, "word.cat3=coord")              \
  X(Set, callers, "vocatives.callers")            \
  X(Text, joint, "vocatives.inversion_joint")     \
  X(Rule, nonpickup, "get_nonpickup_word")
RVM_USES(TriggersUses, TRIGGERS_USES);

// The phrase before calls for a name after it: a fixed call, "c'est
// moi", a bare verb, a wh-question, an inverted verb and pronoun.
bool prev_phrase_triggers_voc(Rule& r, const TriggersUses& u, PtrVar q) {
  const PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!phrase_start_before(r, u, q, s)) return false;
  const uint32_t last = word_before(r, u.word, q);
  if (r.token_is(last, u.proper)) return false;
  r.call(u.nonpickup, s, q, s, e);
  r.pointer_over_marks(s, u.word, rvm::rightwards, s);
  if (r.in_set(u.callers, u.inp, s, q)) return true;
  const int words = stretch_words(r, u.word, s, q, 3);
  const uint32_t w1 = word_from(r, u.word, s), w2 = word_after(r, u.word, w1), w3 = word_after(r, u.word, w2);
  if (words == 3 && r.token_is(w1, u.ce) && r.token_is(w2, u.be)) return true;
  if (words == 1 && r.token_is(w1, u.verb)) return true;
  if (words == 2 && ((r.token_is(w1, u.ne) && r.token_is(w2, u.verb)) || (r.token_is(w1, u.verb) && r.token_is(w2, u.neg))))
    return true;
  if (words == 3 && r.token_is(w1, u.ne) && r.token_is(w2, u.verb) && r.token_is(w3, u.neg)) return true;
  // A wh-word first, after a conjunction and/or a preposition.
  uint32_t w = w1;
  if (r.token_is(w, u.coord)) w = word_after(r, u.word, w);
  if (r.token_is(w, u.prep)) w = word_after(r, u.word, w);
  if (r.token_is(w, u.wh)) return true;
  // "viens-tu": a pronoun joined to the verb before it.
  if (!r.token_is(last, u.pro)) return false;
  const PtrVar joint = r.ptr_local();
  joint.set(r, rvm::tok_left(last));
  const uint32_t before = word_before(r, u.word, joint);
  return r.token_is(before, u.verb) && chars_before(r, u, joint, u.joint);
}

#define SAID_PATTERN_USES(X)                          \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Value, comme, "word.cat2=comme")               \
  X(Value, obj, "word.cat2=obj")                   \
  X(Value, subj, "word.cat2=subj")                 \
  X(Value, hav, "word.cat2=hav")                   \
  X(Value, be, "word.cat2=be")                     \
  X(Value, proper, "word.cat2=proper")             \
  X(Value, verb, "word.category=verb")             \
  X(Value, pro, "word.category=pro")               \
  X(Value, adv, "word.category=adv")               \
  X(Value, nounadj, "word.category=nounadj")       \
  X(Value, infl, "word.cat3=infl")                 \
  X(Value, disj, "word.cat3=disj")                 \
  X(Value, det, "word.cat3=det")                   \
  X(Set, finite, "said.finite_verbs")              \
  X(Set, participles, "said.participles")          \
  X(Text, open5, "said.inverted_5")                \
  X(Text, open8, "said.inverted_8")                \
  X(Text, title8, "said.title_8")                  \
  X(Text, title6, "said.title_6")                  \
  X(Text, title12, "said.title_12")
RVM_USES(SaidPatternUses, SAID_PATTERN_USES);

// One element of a verb-group pattern: what the word must be, whether it
// may be left out, and the set the pattern's verb is in.
struct Element {
  bool (*test)(Rule&, const SaidPatternUses&, uint32_t);
  bool optional;
  const rvm::use::Set* set;
};

bool match(Rule& r, const SaidPatternUses& u, const Element* e, int count, uint32_t w, int left, const PtrVar& a,
           const PtrVar& b) {
  if (count == 0 || w == 0 || left == 0) return false;
  if (e->optional && match(r, u, e + 1, count - 1, w, left, a, b)) return true;
  if (!e->test(r, u, w)) return false;
  if (e->set != nullptr) {
    a.set(r, rvm::tok_left(w));
    b.set(r, rvm::tok_right(w));
    return r.in_set(*e->set, u.inp, a, b);
  }
  return match(r, u, e + 1, count - 1, word_after(r, u.word, w), left - 1, a, b);
}

// "dit-il", "a demandé Marie", "lui a-t-il répondu", "répondit le garçon":
// a verb of saying with its subject, one to seven words.
bool fren_said_phrase(Rule& r, const SaidPatternUses& u, PtrVar start, PtrVar comma, rvm::ShortVar) {
  const int words = stretch_words(r, u.word, start, comma, 7);
  if (words == 0) return false;
  using E = Element;
  const E a[] = {{[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.comme); }, true, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.obj); }, true, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) {
                    return r.token_is(w, u.verb) && !r.token_is(w, u.hav) && r.token_is(w, u.infl);
                  },
                  false, &u.finite}};
  const E b[] = {{[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.obj); }, true, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.hav); }, false, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.subj); }, true, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.adv); }, true, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.verb); }, false,
                  &u.participles}};
  const E c[] = {{[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.pro) && r.token_is(w, u.obj); },
                  false, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.be); }, false, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.subj); }, true, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.adv); }, true, nullptr},
                 {[](Rule& r, const SaidPatternUses& u, uint32_t w) { return r.token_is(w, u.verb); }, false,
                  &u.participles}};
  const PtrVar pa = r.ptr_local(), pb = r.ptr_local();
  const uint32_t first = word_from(r, u.word, start);
  if (match(r, u, a, 3, first, words, pa, pb) || match(r, u, b, 5, first, words, pa, pb) ||
      match(r, u, c, 5, first, words, pa, pb))
    return true;
  // An inverted subject after the opening literal: a pronoun, a name
  // (after a title, and with one more word), or a determiner and a noun.
  if (first == 0 || !r.scan(start, u.inp, rvm::rightwards, rvm::unfenced)) return false;
  if (!r.text(u.open5)) {
    if (!(r.scan(start, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.open8))) return false;
  }
  const PtrVar rest = r.ptr_local();
  if (!r.keep_scan(rest)) return false;
  r.pointer_over_marks(rest, u.word, rvm::rightwards, rest);
  const uint32_t w = word_from(r, u.word, rest);
  const int left = stretch_words(r, u.word, rest, comma, 3);
  if (left == 1 && r.token_is(w, u.pro) && (r.token_is(w, u.subj) || r.token_is(w, u.disj))) return true;
  if (left == 2 && r.token_is(w, u.det) && r.token_is(word_after(r, u.word, w), u.nounadj)) return true;
  // The name, after a title or not.
  const PtrVar name = r.ptr_local();
  name.set(r, rest.get());
  for (const rvm::use::Text* title : {&u.title8, &u.title6, &u.title12}) {
    if (r.scan(rest, u.inp, rvm::rightwards, rvm::unfenced) && r.text(*title) && r.keep_scan(name)) {
      r.pointer_over_marks(name, u.word, rvm::rightwards, name);
      break;
    }
  }
  const int after_title = stretch_words(r, u.word, name, comma, 2);
  return after_title >= 1 && r.token_is(word_from(r, u.word, name), u.proper);
}

}  // namespace

RVM_SHARED_LOCALS(set_said_phr_vals, 12);
RVM_SHARED_DECL(adjust_prev_phr_ending);
constexpr ::rvm::SharedRule adjust_prev_phr_ending_rule =
    ::rvm::shared_rule<adjust_prev_phr_ending<PrevEndingUses>, 12>("adjust_prev_phr_ending");
namespace canada_form {
RVM_SHARED_DECL(adjust_prev_phr_ending);
constexpr ::rvm::SharedRule adjust_prev_phr_ending_rule =
    ::rvm::shared_rule<adjust_prev_phr_ending<CanadaPrevEndingUses>, 12>("adjust_prev_phr_ending");
}  // namespace canada_form
RVM_SHARED_LOCALS(tag_phrase, 12);
RVM_SHARED_LOCALS(vocative_phrase, 12);
RVM_SHARED_LOCALS(is_member_of_list, 12);
RVM_SHARED_LOCALS(block_vocative, 12);
RVM_SHARED_LOCALS(prev_phrase_triggers_voc, 16);
RVM_SHARED_LOCALS(fren_said_phrase, 16);

}  // namespace frfr61::phrasing
