// The category dictionary: the closed-class words (articles, prepositions,
// auxiliaries and modals with their negated forms, pronouns, conjunctions,
// wh-words, quantifiers and a few more), each giving the word in one step
// its features, its phones and a root morph whose phones come from the
// dictionary.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/category_dictionary.inc"
#include "Engine/Languages/enus61/words/words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define DICT_LOOKUP_USES(X)                         \
  X(Short, language, "language")                    \
  X(Short, english, "english")                      \
  X(Rule, english_dictionary, "eng_gramm_cat_dict")
RVM_USES(DictLookupUses, DICT_LOOKUP_USES);

// True means either that the dictionary tagged the word or that the language is not English, in
// which case nothing is marked; false means the English rule failed.
bool gramm_cat_dict_lookup(rvm::Rule& r, const DictLookupUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_left,
                           rvm::PtrVar stem_right, rvm::PtrVar word_right) {
  (void)stem_left;
  r.clear_fence();
  if (u.language.get(r) != u.english.get(r)) return true;
  return r.call(u.english_dictionary, word_left, stem_right, word_right);
}

// Picks the context test a row gets. The choice kinds have no case in the switch and only set the
// number handed to the clitic rule; negated acts once the phones are in.
enum class Kind { plain, variant, negated, choice1, choice2, after_phrase_start, to, first_person, it, my, that };

// The list pulled in at the end supplies the prefixed members (a_, p_, cat_, sub_, con_, num_,
// lvl_) that the row macro pastes together, and also those the switch names directly, such as
// sub_inf and lvl_stress_low.
#define CATEGORY_DICT_USES(X)                       \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Stream, phone, "phone")                         \
  X(Dictionary, dict, "category_dictionary")        \
  X(Ptr, match_start, "dict_match_start")           \
  X(Ptr, match_end, "dict_match_end")               \
  X(Ptr, phrase_start, "phrase_start")              \
  X(Ptr, prev_start, "prev_word_start")             \
  X(Ptr, prev_end, "prev_word_end")                 \
  X(Short, pron_variant, "pron_variant")            \
  X(Short, pron_variant_base, "pron_variant_base")  \
  X(Field, stress_level, "word.stress_level")       \
  X(Value, str, "word.annot=str")                   \
  X(Value, acc, "word.annot=acc")                   \
  X(Value, str_acc, "word.annot=str_acc")           \
  X(Value, coord, "word.subcat=coord")              \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, son, "phone.sonority=son")               \
  X(Value, from_dict, "morph.phonesAssigned=dict")  \
  X(Set, to_as_preposition, "to_as_preposition")    \
  X(Text, i_keeps_stress, "catdict.i_keeps_stress") \
  X(Text, root_morph, "catdict.root_morph")         \
  X(Rule, hyphen, "followed_by_hyphen")             \
  X(Rule, in_quotes, "in_quotes")                   \
  X(Rule, s_clitic, "assign_s_clitic_category")     \
  CATEGORY_DICTIONARY_USES(X)
RVM_USES(CategoryDictUses, CATEGORY_DICT_USES);

// One row of the dictionary. It holds pointers into the uses object, so it is valid only as long
// as that object; level is read when the rule runs.
struct Entry {
  const rvm::use::Action* action;
  const rvm::use::Text* phones;
  const rvm::use::Value* category;
  const rvm::use::Value* subcat;
  const rvm::use::Value* contrac;
  const rvm::use::Value* number;
  const rvm::use::Short* level;
  Kind kind;
};

bool left_across_marks(rvm::Rule& r, const CategoryDictUses& u, const auto& from, const rvm::use::Ptr& target) {
  return reaches_across_marks(r, u.word, from, target, rvm::leftwards);
}

bool eng_gramm_cat_dict(rvm::Rule& r, const CategoryDictUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_right,
                        rvm::PtrVar word_right) {
  // The lookup stops at the stem end, so a clitic already cut off is not part of the key. A
  // negative code means no entry.
  const int32_t code = r.lookup(u.dict, word_left, stem_right);
  if (code < 0) return false;
#define CATEGORY_DICT_ENTRY(act, cat, sub, con, num, lvl, kind) \
  Entry{&u.a_##act, &u.p_##act, &u.cat_##cat, &u.sub_##sub, &u.con_##con, &u.num_##num, &u.lvl_##lvl, Kind::kind},
  // The macro fills Entry by position, so the field order there and the order here must change
  // together. One action name selects both the code and the phones.
  const Entry entries[] = {CATEGORY_DICTIONARY_ROWS(CATEGORY_DICT_ENTRY)};
#undef CATEGORY_DICT_ENTRY
  const Entry* e = nullptr;
  // There is no break, so if two rows had the same action the later one would win.
  for (const Entry& x : entries)
    if (*x.action == code) e = &x;
  if (e == nullptr) return false;
  u.match_start.set(r, word_left.get());
  u.match_end.set(r, stem_right.get());

  // The entry's record, which the context tests below may change.
  const rvm::use::Value* category = e->category;
  const rvm::use::Value* subcat = e->subcat;
  int16_t level = e->level->get(r);
  int16_t choice = e->kind == Kind::choice1 ? 1 : e->kind == Kind::choice2 ? 2 : 0;
  const bool clitic_follows = !r.same(u.match_end, word_right);
  const bool base_variant = u.pron_variant.get(r) == u.pron_variant_base.get(r);
  bool phones = true;
  switch (e->kind) {
    // Outside the base variant the row's phones are not inserted, but its features and root morph
    // still are.
    case Kind::variant:
      phones = base_variant;
      break;
    case Kind::after_phrase_start:
      // A conjunction that opens the phrase keeps its stress.
      if (!left_across_marks(r, u, u.match_start, u.phrase_start)) level = u.lvl_stress_low.get(r);
      break;
    case Kind::to: {
      // Going leftwards, the first position kept is the previous word's right edge (after) and the
      // second its left edge (before).
      const rvm::PtrVar before = r.ptr_local(), after = r.ptr_local();
      const bool has_previous = r.scan(u.match_start, u.word, rvm::leftwards, rvm::unfenced) &&
                                pass_marks(r, u.word) && r.keep_scan(after) && r.over_token() && r.keep_scan(before);
      if (has_previous) {
        u.prev_start.set(r, before.get());
        u.prev_end.set(r, after.get());
      }
      // Without a previous word the set is not asked, so positions left in the shared pointers by
      // an earlier word are never read. Only a previous word in the set keeps the row's own
      // subcat.
      if (!(has_previous && r.in_set(u.to_as_preposition, u.inp, u.prev_start, u.prev_end))) subcat = &u.sub_inf;
      break;
    }
    case Kind::first_person: {
      // Unstressed after a conjunction inside the phrase ("and I"), but not
      // after "you and".
      const rvm::PtrVar conj = r.ptr_local();
      // Steps back over one word, then looks rightwards from its start to test that same word for
      // coord.
      const bool after_coord = r.scan(u.match_start, u.word, rvm::leftwards, rvm::unfenced) && r.over_token() &&
                               r.keep_scan(conj) && r.scan(conj, u.word, rvm::rightwards, rvm::unfenced) &&
                               r.is(u.coord);
      if (!clitic_follows && after_coord && !left_across_marks(r, u, u.match_start, u.phrase_start)) {
        // In "Bob and I" neither test holds and "I" loses its stress. In "And I" the conjunction
        // reaches the phrase start, and in "you and I" the literal stands left of it, so both keep
        // the row's level.
        const bool opens = left_across_marks(r, u, conj, u.phrase_start);
        const bool you_and = r.scan(conj, u.inp, rvm::leftwards, rvm::unfenced) && r.text(u.i_keeps_stress);
        if (!opens && !you_and) level = u.lvl_unstressed.get(r);
      }
      break;
    }
    case Kind::it:
      if (!clitic_follows) level = u.lvl_stress_low.get(r);
      break;
    case Kind::my:
      if (base_variant) level = u.lvl_stress_low.get(r);
      break;
    // With a clitic, as in "that's", the category becomes cat_dem whatever the row says.
    case Kind::that:
      if (clitic_follows) category = &u.cat_dem;
      break;
    default:
      break;
  }
  if (phones) {
    // Phones cover the matched stem only. A failed insert ends the rule before any feature is
    // marked.
    if (!r.insert(*e->phones, u.match_start, u.match_end)) return false;
    if (e->kind == Kind::negated) {
      // The negated form ends in a syllabic n and the two phones of n't.
      const rvm::PtrVar n_start = r.ptr_local(), n_end = r.ptr_local();
      // Walks the phones just inserted, so it must follow the insert. With five phones, two steps
      // back put n_end after the third and one more puts n_start before it, so the third is
      // marked. With fewer than three nothing is marked and the rule goes on.
      if (r.scan(u.match_end, u.phone, rvm::leftwards, rvm::unfenced) && r.over_token() && r.over_token() &&
          r.keep_scan(n_end) && r.scan(n_end, u.phone, rvm::leftwards, rvm::unfenced) && r.over_token() &&
          r.keep_scan(n_start)) {
        r.mark(u.vow, n_start, n_end);
        r.mark(u.son, n_start, n_end);
      }
    }
  }

  // The stress the user annotated, that of a word before a hyphen and that
  // of a quoted word stay.
  const bool annotated = r.scan(u.match_start, u.word, rvm::rightwards, rvm::unfenced) &&
                         (r.is(u.str) || r.is(u.acc) || r.is(u.str_acc));
  // Only the stress level is held back here; category and number are marked in every case, over
  // the whole word including its clitic.
  if (!annotated && !r.call(u.hyphen, u.match_start, word_right) && !r.call(u.in_quotes, u.match_start, word_right))
    r.mark(u.stress_level, level, u.match_start, word_right);
  r.mark(*category, u.match_start, word_right);
  r.mark(*e->number, u.match_start, word_right);
  // With a clitic the row's subcat and contrac are not written: the clitics rule marks word.subcat
  // and word.contrac from an auxiliary that ends the word. The clitic rule below also runs if
  // either mark fails.
  const bool own_marks = !clitic_follows && r.mark(*subcat, u.match_start, word_right) &&
                         r.mark(*e->contrac, u.match_start, word_right);
  if (!own_marks) {
    const rvm::ShortVar s_choice = r.short_local(choice);
    // The result is ignored, so a failure here does not undo the match. The choice is 1 or 2 for
    // the choice kinds and 0 for the rest.
    r.call(u.s_clitic, u.match_start, u.match_end, word_right, s_choice);
  }
  return r.insert(u.root_morph, u.match_start, u.match_end) && r.mark(u.from_dict, u.match_start, u.match_end);
}

}  // namespace

RVM_SHARED(gramm_cat_dict_lookup);
RVM_SHARED_LOCALS(eng_gramm_cat_dict, 8);

}  // namespace enus61
