// The category disambiguation dictionary: a few content words whose part
// of speech no general rule settles (back, fast, last, else, alone, near,
// well, long, work, hundred, most, apart), each with an action of its own
// that looks at the words and letters around it. While the tagger runs a
// hit only marks the word for the passes; in the passes the action
// decides, or leaves the word for the second pass.
#include <initializer_list>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/context_steps.h"
#include "Engine/Languages/common/words/word_values.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;
using rvm::use::Value;
using steps::kLeft;
using steps::kRight;

// Neighbour spans go into the right1 and left1 marks. The actions fill these as start and end
// pairs, then mark the neighbour or pass its span to another rule.
#define DISAMBIG_DICT_USES(X)                            \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Stream, morph, "morph")                              \
  X(Stream, phrase, "inton_phr")                         \
  WORD_VALUES(X)                                         \
  X(Value, letter, "inp.character_type=letter")          \
  X(Value, upper, "inp.letcase=upper")                   \
  X(Field, cat_field, "word.category")                   \
  X(Short, gcat_mode, "gcat_mode")                       \
  X(Short, gcat_mode_two, "gcat_mode_two")               \
  X(Short, stress_3, "stress_high")                      \
  X(Short, stress_neg1, "stress_default")                   \
  X(Ptr, arg1, "dict_match_start")                       \
  X(Ptr, arg2, "dict_match_end")                         \
  X(Ptr, major_end, "phrase_end")                        \
  X(Ptr, right1_start, "next_word_start")                \
  X(Ptr, right1_end, "next_word_end")                    \
  X(Ptr, left1_start, "prev_word_start")                 \
  X(Ptr, left1_end, "prev_word_end")                     \
  X(Ptr, anchor, "null_ptr")                             \
  X(Dictionary, dict, "category_disambiguation")         \
  X(Action, back, "category_disambiguation:back")        \
  X(Action, fast, "category_disambiguation:fast")        \
  X(Action, last, "category_disambiguation:last")        \
  X(Action, else_, "category_disambiguation:else")       \
  X(Action, alone, "category_disambiguation:alone")      \
  X(Action, near_, "category_disambiguation:near")       \
  X(Action, well, "category_disambiguation:well")        \
  X(Action, long_, "category_disambiguation:long")       \
  X(Action, work, "category_disambiguation:work")        \
  X(Action, hundred, "category_disambiguation:hundred")  \
  X(Action, most, "category_disambiguation:most")        \
  X(Action, apart, "category_disambiguation:apart")    \
  X(Text, gap, "disambig_dict.gap")                      \
  X(Text, fast_b, "disambig_dict.fast_ca")               \
  X(Text, fast_c, "disambig_dict.fast_la")               \
  X(Text, fast_d, "disambig_dict.fast_r")                \
  X(Text, last_e, "disambig_dict.of")                    \
  X(Text, last_g, "disambig_dict.capital_l")             \
  X(Text, near_h, "disambig_dict.near_end")              \
  X(Text, near_i, "disambig_dict.near_edge")             \
  X(Text, near_j, "disambig_dict.near_death")            \
  X(Text, near_k, "disambig_dict.near_cer")              \
  X(Text, near_l, "disambig_dict.near_t")                \
  X(Text, near_m, "disambig_dict.near_ty")               \
  X(Text, near_n, "disambig_dict.near_ta")               \
  X(Text, near_dd, "disambig_dict.d")                    \
  X(Text, well_o, "disambig_dict.being")                 \
  X(Text, work_p, "disambig_dict.the")                   \
  X(Rule, verb_context, "is_verb_from_context")          \
  X(Rule, noun_adj_context, "is_noun_adj_from_context")  \
  X(Rule, preceded_by_adj, "is_preceded_by_adj")         \
  X(Rule, is_verb, "is_verb")                            \
  X(Rule, plural_noun, "is_plural_noun")                 \
  X(Rule, mark_stress, "mark_word_stress")
RVM_USES(DisambigDictUses, DISAMBIG_DICT_USES);

// A looked-up word together with its surroundings. The span is read from arg1 and arg2, so both
// must be set before use. The marks a and b are working cursors that several methods move, so what
// they point at depends on the last call made.
class Entry {
 public:
  // Members are initialised in the order they are declared, and near comes before r_ and u_. That
  // is why near is built from the parameters and not from the members.
  Entry(Rule& r, const DisambigDictUses& u)
      : a(r.ptr_local()), b(r.ptr_local()), near(r, u.word, u.inp, u.phrase, u.morph, r.ptr_local()), r_(r), u_(u) {}

  uint32_t self() const { return near.token(u_.arg1.get(r_), kRight); }
  // Starts again from the word's own start, so a repeated call finds the same neighbour. As a side
  // effect a is left at the start of the preceding word, which the work action relies on.
  uint32_t prev() { return near.step_from(u_.arg1.get(r_), a, kLeft); }
  // Leaves b at the end of the following word. The look-ahead tests on e.b and the right1_end
  // marks need this call to have come first.
  uint32_t next() { return near.step_from(u_.arg2.get(r_), b, kRight); }
  bool is(uint32_t t, const Value& v) const { return r_.token_is(t, v); }
  // Mode 0 has already returned before an Entry exists, so 1 is the first mode an action sees. An
  // action that returns true here without apply leaves the word for a later pass.
  bool first_pass() const { return u_.gcat_mode.get(r_) == 1; }
  bool last_pass() const { return u_.gcat_mode.get(r_) == u_.gcat_mode_two.get(r_); }
  // The characters after the position spell the literals.
  template <class P>
  bool after(const P& at, std::initializer_list<const Text*> parts) {
    if (!r_.scan(at, u_.inp, kRight)) return false;
    // The literals must follow one another without a break, as each match goes on from where the
    // last one stopped. On success the scan rests behind the last literal, and callers go on from
    // there with keep_scan or token_at_scan.
    for (const Text* t : parts)
      if (!r_.text(*t)) return false;
    return true;
  }
  // ... and then a letter.
  template <class P>
  bool after_then_letter(const P& at, const Text& t) {
    return after(at, {&t}) && r_.token_is(r_.token_at_scan(u_.inp), u_.letter);
  }
  // From the end of the position, over words that are no coordinator, to
  // the end of the major phrase.
  bool ends_major(const PtrVar& from) {
    // A PtrVar is a handle, so at and a are the same mark and whatever prev() left in a is lost. A
    // caller that needs the preceding word must read its token first.
    const PtrVar at = a;
    at.set(r_, from.get());
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      // The step has already moved the mark by the time the word turns out to be a coordinator, so
      // the old position is kept to go back to. With two plain words and then a coordinator, the
      // mark ends after the second word, and the phrase end is compared with that place.
      const uint32_t keep = at.get();
      const uint32_t t = near.step(at, kRight);
      if (t == 0 || is(t, u_.s_coord)) {
        at.set(r_, keep);
        break;
      }
    }
    return near.reaches(at.get(), u_.major_end.get(r_));
  }
  // The word ends the major phrase.
  bool ends_here() const { return near.reaches(u_.arg2.get(r_), u_.major_end.get(r_)); }
  // Apply: the category (undef when none), a subcat and number when given.
  bool apply(const Value* category = nullptr, const Value* subcat = nullptr, const Value* number = nullptr) {
    // Calling without a category writes undef, which is not the same as returning without apply:
    // the latter leaves the category mark as it stands.
    if (category != nullptr) r_.mark(*category, u_.arg1, u_.arg2);
    else r_.mark(u_.c_undef, u_.arg1, u_.arg2);
    if (subcat != nullptr) r_.mark(*subcat, u_.arg1, u_.arg2);
    if (number != nullptr) r_.mark(*number, u_.arg1, u_.arg2);
    return true;
  }
  bool stress(const rvm::use::Short& level) {
    // The rule is given a local copy of the level, so the shared stress value is not what it works
    // on.
    const rvm::ShortVar v = r_.short_local(level.get(r_));
    return r_.call(u_.mark_stress, u_.arg1, v);
  }

  PtrVar a, b;
  Near near;

 private:
  Rule& r_;
  const DisambigDictUses& u_;
};

bool eng_gramm_cat_disambig_dict(Rule& r, const DisambigDictUses& u, PtrVar start, PtrVar end) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  // Entry and apply take the span from these shared marks, not from start and end, so they are set
  // before either is used.
  u.arg1.set(r, start.get());
  u.arg2.set(r, end.get());
  if (u.gcat_mode.get(r) == 0) return r.mark(u.c_disambig, start, end);
  Entry e(r, u);

  if (code == u.back) {
    // As in "came back". This test comes before the wider verb context, so a verb just before the
    // word wins over it.
    if (e.is(e.prev(), u.c_verb)) return e.apply(&u.c_adv);
    if (r.call(u.verb_context)) return e.apply(&u.c_verb);
    return e.apply();
  }
  if (code == u.fast) {
    if (!e.after_then_letter(u.arg2, u.gap)) return e.apply();
    if (r.token_is_any(e.next(), u.c_verb, u.c_adv)) return e.apply(&u.c_adv);
    // fast car: the adjective, and the word after it a noun.
    bool before_noun = false;
    for (const Text* t : {&u.fast_b, &u.fast_c}) {
      if (before_noun) break;
      for (bool with_d : {true, false}) {
        const PtrVar after = r.ptr_local();
        // The longer spelling is tried before the shorter. The match must also end on a mark of
        // the word stream, so a longer word that merely begins with these letters is refused.
        const bool spelled = with_d ? e.after(u.arg2, {&u.gap, t, &u.fast_d}) : e.after(u.arg2, {&u.gap, t});
        if (spelled && r.keep_scan(after) && r.on_stream(after.get(), u.word)) {
          u.right1_start.set(r, e.near.past_gap(u.arg2.get(r), kRight));
          u.right1_end.set(r, after.get());
          before_noun = true;
          break;
        }
      }
    }
    if (!before_noun) before_noun = r.token_is_any(e.next(), u.c_noun, u.c_adj);
    if (before_noun) {
      if (u.right1_end.get(r) != u.anchor.get(r)) {
        r.mark(u.c_noun, u.right1_start, u.right1_end);
        r.call(u.plural_noun, u.right1_start, u.right1_end);
      }
      return e.apply(&u.c_adj);
    }
    if (r.call(u.noun_adj_context) || r.call(u.preceded_by_adj, u.arg1)) return e.apply(&u.c_adj);
    const uint32_t n = e.next();
    // As in "fast moving": the ending shows the next word to be a verb, so that word is marked
    // too, and this one modifies it.
    if (r.token_is_any(n, u.s_ed, u.s_ing)) {
      u.right1_start.set(r, e.near.past_gap(u.arg2.get(r), kRight));
      u.right1_end.set(r, e.b.get());
      r.mark(u.c_verb, u.right1_start, u.right1_end);
      return e.apply(&u.c_adv);
    }
    if (e.first_pass()) return true;
    // After the first pass a neighbour that still has no category is put to the verb test itself,
    // instead of being waited for.
    if (e.is(n, u.c_undef)) {
      u.right1_start.set(r, e.near.past_gap(u.arg2.get(r), kRight));
      u.right1_end.set(r, e.b.get());
      if (r.call(u.is_verb, u.right1_start, u.right1_end)) return e.apply(&u.c_adv);
    }
    return e.apply();
  }
  if (code == u.last) {
    const uint32_t n = e.next();
    // The literal is looked for both directly at the next word's end and behind a gap. If it is
    // there, the adjective reading is dropped and the tests below decide, with the adverb as the
    // last resort.
    if (r.token_is_any(n, u.s_one, u.c_noun) && !e.after(e.b, {&u.last_e}) && !e.after(e.b, {&u.gap, &u.last_e}))
      return e.apply(&u.c_adj);
    if (e.is(e.next(), u.c_verb) && e.ends_major(e.b)) return e.apply(&u.c_noun, nullptr, &u.n_sg);
    // The literal is matched from arg1, so it tests how this word itself begins, not what comes
    // after it.
    if (e.after(u.arg1, {&u.last_g}) && e.is(e.next(), u.c_aux) && e.ends_major(e.b))
      return e.apply(&u.c_noun, nullptr, &u.n_sg);
    if (e.first_pass() && e.is(e.next(), u.c_undef)) return true;
    return e.apply(&u.c_adv);
  }
  if (code == u.else_) return e.apply(e.is(e.prev(), u.c_pro2) ? &u.c_adj : &u.c_adv);
  if (code == u.alone) {
    const uint32_t p = e.prev();
    // The order matters: an adjective before the word gives the adverb even when a noun follows.
    if (e.is(p, u.c_adj)) return e.apply(&u.c_adv);
    if (e.is(e.next(), u.c_noun)) return e.apply(&u.c_adj);
    if (r.token_is_any(p, u.s_be, u.c_not)) return e.apply(&u.c_adj);
    return e.apply(&u.c_adv);
  }
  if (code == u.near_) {
    const uint32_t n = e.next();
    if (e.is(n, u.s_def) && (e.after(e.b, {&u.gap, &u.near_h}) || e.after(e.b, {&u.gap, &u.near_i})))
      return e.apply(&u.c_verb, nullptr, &u.n_ambig);
    const uint32_t p = e.prev();
    if (e.is(p, u.s_inf) && e.ends_here()) return e.apply(&u.c_verb, nullptr, &u.n_ambig);
    // Past this line the next word is either absent or a noun.
    if (n != 0 && !e.is(n, u.c_noun)) return e.apply(&u.c_adv);
    // As in "a near miss".
    if (e.is(p, u.c_det) && !e.is(p, u.s_foreign) && e.is(n, u.c_noun) && e.is(n, u.n_sg)) return e.apply(&u.c_adj);
    if (r.token_is_any(p, u.s_be, u.s_obj) && e.ends_here()) return e.apply(&u.c_adj);
    // The mark a now serves as the start of the next word. The preceding word was already read
    // into p, so moving the mark loses nothing.
    e.a.set(r, e.near.past_gap(u.arg2.get(r), kRight));
    if (e.after(e.a, {&u.near_j}) || e.after(e.a, {&u.near_k, &u.near_l, &u.near_m}) ||
        e.after(e.a, {&u.near_k, &u.near_n, &u.near_m}))
      return e.apply(&u.c_adj);
    if (e.first_pass()) return true;
    if (e.is(p, u.c_det) && !e.is(p, u.s_foreign) && e.is(n, u.c_undef)) {
      u.right1_end.set(r, e.b.get());
      // The next word does not end in exactly one d.
      const bool one_d = r.scan(e.b, u.inp, kLeft) && r.text(u.near_dd) && !r.text(u.near_dd);
      if (!one_d) return e.apply(&u.c_adj);
    }
    return e.apply(&u.c_adv);
  }
  if (code == u.well) {
    auto adverb = [&] {
      e.stress(u.stress_neg1);
      return e.apply(&u.c_adv);
    };
    // Here a is the start of the next word until prev() is called, which moves it back to the word
    // before.
    e.a.set(r, e.near.past_gap(u.arg2.get(r), kRight));
    const PtrVar after = r.ptr_local();
    if (r.scan(e.a, u.inp, kRight) && r.text(u.well_o) && r.keep_scan(after) && r.on_stream(after.get(), u.word)) {
      // Both ends are saved before the call to prev() below, which would otherwise overwrite the
      // start held in e.a.
      u.right1_start.set(r, e.a.get());
      u.right1_end.set(r, after.get());
      if (e.is(e.prev(), u.s_modal)) {
        r.mark(u.c_verb, u.right1_start, u.right1_end);
        return adverb();
      }
      r.mark(u.c_noun, u.right1_start, u.right1_end);
      r.mark(u.n_sg, u.right1_start, u.right1_end);
      return e.apply(&u.c_adj);
    }
    const uint32_t n = e.next();
    if (r.token_is_any(n, u.c_det, u.c_verb, u.c_adj, u.c_adv, u.c_pro, u.c_pro2, u.c_dem, u.c_comp, u.c_there,
                       u.s_proper))
      return adverb();
    const uint32_t p = e.prev();
    if (r.token_is_any(p, u.c_det, u.c_dem, u.c_quant, u.c_wh, u.c_conj, u.c_prep)) {
      if (e.is(n, u.c_noun)) return e.apply(&u.c_adj);
      if (e.is(n, u.s_coord)) {
        // Looks past the coordinator for an adjective and then a noun, as in "a well and happy
        // child". Both steps advance b, so the second reads the word after the first, and it is
        // taken just when the first was an adjective.
        const uint32_t m = e.near.step(e.b, kRight);
        if (e.is(m, u.c_adj) && e.is(e.near.step(e.b, kRight), u.c_noun)) return e.apply(&u.c_adj);
      }
      if (e.is(p, u.s_indef)) return e.apply(&u.c_adj);
      if (e.is(p, u.s_def)) return e.apply(&u.c_noun, nullptr, &u.n_sg);
      // The wait has to end here: earlier passes leave the word open, while the last one settles
      // for the adverb.
      if (e.last_pass()) return adverb();
      return true;
    }
    if (e.is(p, u.s_be) && (e.ends_here() || e.is(n, u.c_conj))) return e.apply(&u.c_adj);
    if (e.first_pass() && e.is(n, u.c_undef)) return true;
    return adverb();
  }
  if (code == u.long_) {
    const uint32_t n = e.next();
    if (e.is(n, u.c_postpos) && r.context(e.b.get(), u.word) != 0) {
      // As in "long ago", where the raised stress goes to the following word. The stress helper
      // would not do, since it works on this word's own start.
      u.right1_start.set(r, e.near.past_gap(u.arg2.get(r), kRight));
      const rvm::ShortVar v = r.short_local(u.stress_3.get(r));
      r.call(u.mark_stress, u.right1_start, v);
      return e.apply(&u.c_adv);
    }
    return e.apply(&u.c_adj);
  }
  if (code == u.work) {
    const uint32_t p = e.prev();
    bool owned = e.is(p, u.s_poss);
    if (!owned && p != 0) {
      // The word before is compared by its letters, from its start in a up to the gap before this
      // word. The copy in b keeps a in place for left1_start below. Without a preceding word a
      // would have no such start, hence the test of p.
      e.b.set(r, e.a.get());
      owned = e.near.spelled(e.b, e.near.past_gap(u.arg1.get(r), kLeft), u.work_p);
    }
    if (owned) {
      u.left1_end.set(r, e.near.past_gap(u.arg1.get(r), kLeft));
      u.left1_start.set(r, e.a.get());
      return e.apply(&u.c_noun_adj);
    }
    return e.apply(&u.c_verb);
  }
  if (code == u.hundred) {
    const uint32_t p = e.prev();
    // As in "two hundred six": a number on both sides makes it a noun. With one side missing the
    // category goes back to undef.
    if (e.is(p, u.c_noun) && e.is(p, u.s_num) && r.token_is_any(e.next(), u.s_num, u.s_one))
      return r.mark(u.c_noun, u.arg1, u.arg2);
    return e.apply();
  }
  if (code == u.most) {
    const uint32_t p = e.prev(), n = e.next();
    if (e.is(p, u.s_def) && r.token_is_any(n, u.c_noun, u.s_one)) return e.apply(&u.c_adv, &u.s_very);
    // The outcomes here share one category and subcategory. What differs is the time: after a
    // definite word and before one still without a category, the first pass waits.
    if (!(e.is(p, u.s_def) && e.is(n, u.c_undef))) return e.apply(&u.c_adv, &u.s_very);
    if (e.first_pass()) return true;
    return e.apply(&u.c_adv, &u.s_very);
  }
  if (code == u.apart) {
    if (e.after_then_letter(u.arg2, u.gap)) return e.apply(&u.c_adv);
    if (r.token_is_any(e.next(), u.c_verb, u.s_does)) return e.apply(&u.c_adv);
    // As in "they are apart" at the end of a stretch. The two tests above have already taken the
    // cases where a letter or a verb follows.
    if (e.is(e.prev(), u.s_be) && e.near.boundary(u.arg2.get(r))) return e.apply(&u.c_adj);
    return e.apply(&u.c_adv);
  }
  // Reached when the entry's code belongs to none of the actions above: the look-up still counts
  // as a hit, but nothing is marked.
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(eng_gramm_cat_disambig_dict, 10);

}  // namespace enus61
