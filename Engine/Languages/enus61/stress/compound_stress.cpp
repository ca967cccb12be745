// Compounds: of two adjacent words read as a compound the head (the right
// word) gives its phrase stress to the first ("post office", "fire truck");
// names and fixed expressions that do not follow that pattern ("Main
// Street", "Kansas City", "ice cream", "in order that") are recognised
// first and stressed as they are said.
#include <array>
#include <type_traits>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Languages/enus61/stress/word_look.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define COMPOUND_COMMON(X) STRESS_HANDLER_USES(X)
// Brings together the rule, its uses, the word tests (h.k) and the reading and setting of levels
// (h.level, h.stress).
template <class U>
using Compound = Handler<U>;

// ---------------------------------------------------------------------------
// The two compound dictionaries: an entry pairs one member with the word
// sets the other member is looked up in.

#define NOUN_CMPND1_USES(X)                                  \
  X(Stream, inp, "inp")                                      \
  X(Dictionary, dict, "compounds_by_first")                  \
  X(Action, always, "compounds_by_first:always")             \
  X(Action, never, "compounds_by_first:never")               \
  X(Action, post, "compounds_by_first:post_heads")           \
  X(Action, fire, "compounds_by_first:fire_heads")           \
  X(Action, school, "compounds_by_first:school_heads")       \
  X(Action, phone, "compounds_by_first:phone_heads")         \
  X(Action, coffee, "compounds_by_first:coffee_heads")       \
  X(Set, post_heads, "compound_post_heads")                  \
  X(Set, fire_heads, "compound_fire_heads")                  \
  X(Set, school_heads, "compound_school_heads")              \
  X(Set, phone_heads, "compound_phone_heads")                \
  X(Set, coffee_heads, "compound_coffee_heads")
RVM_USES(NounCmpnd1Uses, NOUN_CMPND1_USES);

// Keyed by the first word: "post office" looks up "post", gets the post action and seeks "office"
// in the post heads. False means the dictionary has no say and the caller may go on; true means it
// has decided, for or against. Nothing but 1 is written to result, so the caller must clear it
// beforehand.
bool noun_cmpnd1(rvm::Rule& r, const NounCmpnd1Uses& u, rvm::PtrVar key_start, rvm::PtrVar key_end, rvm::PtrVar other_start,
                 rvm::PtrVar other_end, rvm::ShortVar result) {
  const int32_t action = r.lookup(u.dict, key_start, key_end);
  if (action < 0) return false;
  const std::pair<const rvm::use::Action*, const rvm::use::Set*> sets[] = {
      {&u.post, &u.post_heads}, {&u.fire, &u.fire_heads}, {&u.school, &u.school_heads},
      {&u.phone, &u.phone_heads}, {&u.coffee, &u.coffee_heads}};
  if (action == u.always) {
    result.set(r, 1);
    return true;
  }
  // A definite no: true with result left at the caller's 0 stops further lookups for the pair.
  if (action == u.never) return true;
  for (const auto& [a, s] : sets)
    if (action == *a) {
      // A member missing from the set is a refusal and not an unknown pair, so true is returned
      // either way.
      if (r.in_set(*s, u.inp, other_start, other_end)) result.set(r, 1);
      return true;
    }
  return false;
}

#define NOUN_CMPND2_USES(X)                                  \
  X(Stream, inp, "inp")                                      \
  X(Dictionary, dict, "compounds_by_head")                   \
  X(Action, store, "compounds_by_head:store_firsts")         \
  X(Action, station, "compounds_by_head:station_firsts")     \
  X(Action, room, "compounds_by_head:room_firsts")           \
  X(Action, card, "compounds_by_head:card_firsts")           \
  X(Action, party, "compounds_by_head:party_firsts")         \
  X(Set, common, "compound_common_firsts")                   \
  X(Set, store_firsts, "compound_store_firsts")              \
  X(Set, station_firsts, "compound_station_firsts")          \
  X(Set, room_firsts, "compound_room_firsts")                \
  X(Set, ing_firsts, "compound_ing_firsts")                  \
  X(Set, card_firsts, "compound_card_firsts")                \
  X(Set, party_firsts, "compound_party_firsts")
RVM_USES(NounCmpnd2Uses, NOUN_CMPND2_USES);

// Keyed by the head; each action tries its sets in order.
bool noun_cmpnd2(rvm::Rule& r, const NounCmpnd2Uses& u, rvm::PtrVar key_start, rvm::PtrVar key_end, rvm::PtrVar other_start,
                 rvm::PtrVar other_end, rvm::ShortVar result) {
  // Here the key is the right word and the other member the left, the reverse of noun_cmpnd1; the
  // return value and result mean the same.
  const int32_t action = r.lookup(u.dict, key_start, key_end);
  if (action < 0) return false;
  // The sets of the action, in the order they are tried (a held array: a
  // braced list assigned to an initializer_list would not outlive its
  // statement).
  std::array<const rvm::use::Set*, 3> sets{};
  if (action == u.store)
    sets = {&u.common, &u.store_firsts};
  else if (action == u.station)
    sets = {&u.common, &u.station_firsts};
  else if (action == u.room)
    sets = {&u.common, &u.room_firsts, &u.ing_firsts};
  else if (action == u.card)
    sets = {&u.card_firsts};
  else if (action == u.party)
    sets = {&u.party_firsts};
  else
    return false;
  // Slots the action does not fill are null and are passed over.
  for (const rvm::use::Set* s : sets)
    if (s != nullptr && r.in_set(*s, u.inp, other_start, other_end)) {
      result.set(r, 1);
      break;
    }
  // A known head with an unlisted first word is a refusal: true, with result still 0.
  return true;
}

// ---------------------------------------------------------------------------
// The general test of one pair.

#define SETS_LOOKUP_COMMON(X)                                \
  X(Stream, word, "word")                                    \
  X(Stream, inp, "inp")                                      \
  X(Stream, morph, "morph")                                  \
  X(Fence, phrase, "inton_phr")                              \
  X(Value, plural, "morph.type=s")                           \
  X(Value, suf, "morph.name=suf")                            \
  X(Value, noun, "word.category=noun")                       \
  X(Set, whole_first, "compound_pairs")                      \
  X(Set, plural_refused, "compound_plural_refused")          \
  X(Set, plural_whole, "compound_plural_kept")               \
  X(Set, whole_second, "compound_pairs_after_plural")        \
  X(Set, whole_variant, "compound_pairs_american")           \
  X(Set, whole_last, "compound_pairs_last")                  \
  X(Set, heads_common, "compound_heads_common")              \
  X(Set, heads_place, "compound_heads_place")                \
  X(Set, heads_machine, "compound_heads_machine")            \
  X(Set, heads_work, "compound_heads_work")                  \
  X(Set, heads_animal, "compound_heads_animal")              \
  X(Set, heads_tool, "compound_heads_tool")                  \
  X(Set, firsts_common, "compound_common_firsts")            \
  X(Set, firsts_place, "compound_place_firsts")              \
  X(Set, firsts_ing, "compound_ing_firsts")                  \
  X(Set, firsts_material, "compound_material_firsts")        \
  X(Set, firsts_animal, "compound_animal_firsts")            \
  X(Set, firsts_tool, "compound_tool_firsts")                \
  X(Text, saw, "compounds.saw")                              \
  X(Rule, cmpnd1, "noun_cmpnd1")
#define SETS_LOOKUP_USES(X) \
  SETS_LOOKUP_COMMON(X)     \
  X(Rule, cmpnd2, "noun_cmpnd2")
RVM_USES(SetsLookupUses, SETS_LOOKUP_USES);
// The UK program has one compound dictionary, the one keyed by the first
// member.
RVM_USES(SetsLookupUkUses, SETS_LOOKUP_COMMON);
// The British struct has no cmpnd2 member, so the uses type has to change along with the variety.
template <Variety kVariety>
using SetsLookupUsesOf = std::conditional_t<kVariety == Variety::british, SetsLookupUkUses, SetsLookupUses>;

// True with result 1 means a compound, true with 0 a pair that is known and refused, false a pair
// not recognised or ruled out by its plural. The order is whole pairs, the stem of a plural head,
// the head table, the dictionaries and a last set of whole pairs.
template <Variety kVariety>
bool compound_sets_lookup(rvm::Rule& r, const SetsLookupUsesOf<kVariety>& u, rvm::PtrVar first_start,
                          rvm::PtrVar first_end, rvm::PtrVar second_start, rvm::PtrVar second_end,
                          rvm::ShortVar result) {
  WordLook k(r, u.word, u.inp, u.phrase);
  // The ends are read when the lambda runs, so the same test after the plural step looks up the
  // shortened pair.
  auto whole = [&](const rvm::use::Set& s) { return k.in_set(s, first_start.get(r), second_end.get(r)); };
  if (whole(u.whole_first)) return result.set(r, 1);
  // A plural head is looked up by its stem; a plural held whole as one
  // root is looked up as it stands.
  const rvm::PtrVar morph_start = r.ptr_local();
  // Crosses one morph leftwards from the end of the head and keeps where it begins; last is 0 if
  // there was none to cross.
  const uint32_t last = r.cross(second_end, u.morph, rvm::leftwards, rvm::unfenced, morph_start);
  if (last != 0 && r.token_is(last, u.plural) && r.token_is(last, u.suf)) {
    // A stem in the refused set ends the lookup before the later sets can accept the pair.
    if (k.in_set(u.plural_refused, second_start.get(r), morph_start.get())) return false;
    // "post offices" goes on as "post office": second_end drops back to where the plural begins,
    // and the later lookups see the stem. A stem in the kept set leaves second_end alone.
    if (!k.in_set(u.plural_whole, second_start.get(r), morph_start.get())) second_end.set(r, morph_start.get());
  }
  if (whole(u.whole_second)) return result.set(r, 1);
  // The American readings are the only ones this program has.
  if (whole(u.whole_variant)) return result.set(r, 1);
  auto first_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, first_start, first_end); };
  struct Head {
    const rvm::use::Set* head;
    std::initializer_list<const rvm::use::Set*> firsts;
  };
  // The inner lists are brace-initialised in the declaration, so their backing arrays live as long
  // as heads. Filling firsts by a later assignment would leave it pointing at an array already
  // gone.
  const Head heads[] = {
      {&u.heads_common, {&u.firsts_common, &u.firsts_ing}},
      {&u.heads_place, {&u.firsts_common, &u.firsts_place}},
      {&u.heads_machine, {&u.firsts_material, &u.firsts_common}},
      {&u.heads_work, {&u.firsts_ing, &u.firsts_common}},
      {&u.heads_animal, {&u.firsts_animal, &u.firsts_place}},
      {&u.heads_tool, {&u.firsts_tool, &u.firsts_material}},
  };
  // The first row whose head set holds the second word decides. A head held by two rows is tested
  // against the firsts of the earlier row alone.
  for (const Head& h : heads) {
    if (!r.in_set(*h.head, u.inp, second_start, second_end)) continue;
    for (const rvm::use::Set* f : h.firsts)
      if (first_in(*f)) {
        result.set(r, 1);
        // "chain saw", "house fly": the head is the noun, not the verb.
        if (h.head == &u.heads_tool && k.spells(k.at(second_start.get(r)), u.saw))
          r.mark(u.noun, second_start, second_end);
        break;
      }
    // Returned whether or not a first word matched: a listed head with an unlisted first is
    // refused here, and neither the dictionaries nor whole_last are asked.
    return true;
  }
  // if constexpr drops the branch for British, where u.cmpnd2 does not exist and a plain if would
  // not compile. For American the head's dictionary goes first, and a true from it, even with
  // result 0, keeps cmpnd1 from being asked.
  if constexpr (kVariety == Variety::american)
    if (r.call(u.cmpnd2, second_start, second_end, first_start, first_end, result)) return true;
  if (r.call(u.cmpnd1, first_start, first_end, second_start, second_end, result)) return true;
  // Reached when no row of the table and no dictionary knew the pair.
  if (whole(u.whole_last)) return result.set(r, 1);
  return false;
}

// ---------------------------------------------------------------------------
// The walk over the pairs.

#define COMPOUND_DESTRESS_USES(X)                       \
  COMPOUND_COMMON(X)                                    \
  X(Ptr, anchor, "sentence_anchor")                     \
  X(Value, prep, "word.category=prep")                  \
  X(Value, noun, "word.category=noun")                  \
  X(Value, verb, "word.category=verb")                  \
  X(Value, non, "word.subcat=non")                      \
  X(Set, prepositions, "prepositions")                  \
  X(Set, noun_heads, "compound_noun_members")           \
  X(Text, apostrophe, "compounds.apostrophe")           \
  X(Text, s, "compounds.s")                             \
  X(Text, d, "compounds.d")                             \
  X(Text, ll, "compounds.ll")                           \
  X(Text, re, "compounds.re")                           \
  X(Text, home, "compounds.home")                       \
  X(Text, joint, "compounds.joint")                     \
  X(Text, based, "compounds.based")                     \
  X(Text, style, "compounds.style")                     \
  X(Text, like, "compounds.like")                       \
  X(Text, friendly, "compounds.friendly")               \
  X(Text, proof, "compounds.proof")                     \
  X(Text, take, "compounds.take")                       \
  X(Text, care, "compounds.care")                       \
  X(Text, over, "compounds.over")                       \
  X(Text, any, "compounds.any")                         \
  X(Rule, special, "special_compounds")                 \
  X(Rule, sets_lookup, "compound_sets_lookup")
RVM_USES(CompoundDestressUses, COMPOUND_DESTRESS_USES);

// Walks leftwards from the current word, a pair at a time. If both pairs of "fire truck driver"
// are accepted, "driver" is lowered first, then "truck" becomes the head and is lowered in turn,
// which leaves the stress on "fire". count adds to what the caller passed in.
bool compound_destress(rvm::Rule& r, const CompoundDestressUses& u, rvm::PtrVar first_start, rvm::PtrVar first_end,
                       rvm::ShortVar count) {
  Compound<CompoundDestressUses> h(r, u);
  WordLook& k = h.k;
  if (first_start.get(r) == u.anchor.get(r) || first_start.get(r) == 0) return false;
  // The walk moves copies; the caller's pair is rewritten after the loop.
  const rvm::PtrVar fs = r.ptr_local(first_start.get(r)), fe = r.ptr_local(first_end.get(r));
  const rvm::PtrVar se = r.ptr_local();
  const rvm::ShortVar result = r.short_local(0);
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    // The lookups write 1 and never 0, so a 1 left from the last pair would turn a refusal of the
    // next one into an acceptance.
    result.set(r, 0);
    se.set(r, u.cur_end.get(r));
    const uint32_t s_start = u.cur_start.get(r);
    // "bus stop's", "fire truck'll": the clitic after the head is not
    // part of it.
    uint32_t before = 0;
    // The texts are listed from right to left, the way they are matched. For "bus stop's" the
    // match crosses the letter, then the apostrophe, and before is the end of "stop".
    if (k.back(u.cur_end.get(r), {&u.apostrophe}, &before) || k.back(u.cur_end.get(r), {&u.s, &u.apostrophe}, &before) ||
        k.back(u.cur_end.get(r), {&u.d, &u.apostrophe}, &before) || k.back(u.cur_end.get(r), {&u.ll, &u.apostrophe}, &before) ||
        k.back(u.cur_end.get(r), {&u.re, &u.apostrophe}, &before)) {
      // If stripping would leave nothing of the word, se stays at the full end.
      if (!k.touching(s_start, before)) se.set(r, before);
    }
    // Names and fixed expressions come before the dictionaries, so they can override the usual
    // pattern. One taken here ends the walk and leaves the caller's first_start and first_end as
    // they were.
    if (r.call(u.special, fs, fe, u.cur_start, se)) {
      count.set(r, static_cast<int16_t>(count.get() + 1));
      return true;
    }
    // A head at unstressed or below has no stress to give up, so the walk stops. From the second
    // round on, this tests the word that was the left member of the pair before.
    if (h.level(s_start) <= u.unstressed.get(r)) break;
    // Joined by a hyphen, or a fixed first word.
    const Span second = k.at(s_start);
    const bool joined = k.back(s_start, {&u.joint});
    bool accept = k.spells(fs.get(), s_start, {&u.home});
    accept = accept || (joined && (k.spells(second, u.based) || k.spells(second, u.style) || k.spells(second, u.like)));
    // This asks how the word begins and not for its whole spelling, so longer forms pass as well.
    accept = accept || (joined && k.begins(second, u.friendly));
    if (!accept && joined) {
      uint32_t stem_end = 0;
      accept = k.is(second, u.prep) || k.spells(second, u.proof) || k.spells(second, {&u.proof, &u.s});
      // "add-ons": stepping back over the plural leaves "on", which is then sought among the
      // prepositions.
      if (!accept && k.back(second.end, {&u.s}, &stem_end) && k.in_set(u.prepositions, second.start, stem_end))
        accept = true;
    }
    if (!accept) {
      // True is not enough, because a pair that is known and refused also comes back true, with
      // result 0. Either kind of refusal ends the walk.
      if (!r.call(u.sets_lookup, fs, fe, u.cur_start, se, result) || result.get() != 1) break;
    }
    // The pair is a compound: its head loses the stress.
    result.set(r, 1);
    // The first word is not raised; it keeps its level and stands out because the head is lowered.
    h.stress(s_start, u.unstressed);
    count.set(r, static_cast<int16_t>(count.get() + 1));
    // The lookup uses the head without its clitic, while the marks cover the whole word. non is
    // added only after the noun mark succeeds.
    if (k.in_set(u.noun_heads, s_start, se.get()) && r.mark(u.noun, u.cur_start, u.cur_end)) r.mark(u.non, u.cur_start, u.cur_end);
    // The outer test picks the branch and the inner one must match the whole pair. A pair that
    // merely begins this way, such as "take careful", gets no verb mark here and no noun mark
    // either.
    if (k.begins(fs.get(), {&u.take, &u.any, &u.care}) || k.begins(fs.get(), {&u.take, &u.any, &u.over})) {
      if (k.spells(fs.get(), u.cur_end.get(r), {&u.take, &u.any, &u.care}) ||
          k.spells(fs.get(), u.cur_end.get(r), {&u.take, &u.any, &u.over}))
        r.mark(u.verb, fs, fe);
    } else if (k.in_set(u.noun_heads, fs.get(), fe.get()) && r.mark(u.noun, fs, fe)) {
      r.mark(u.non, fs, fe);
    }
    // On to the pair on the left; a word with nothing on its left in the
    // phrase ends the walk (it is no head of a compound with itself).
    u.handled.set(r, fs.get());
    // The first word becomes the head of the next pair. The move is made on the shared cur_start
    // and cur_end and is not undone on return.
    u.cur_start.set(r, fs.get());
    u.cur_end.set(r, fe.get());
    const Span left = k.left_of(fs.get());
    if (!left) break;
    fs.set(r, left.start);
    fe.set(r, left.end);
  }
  // After a refused pair these name the left word of that pair, which is not part of the compound.
  // If the phrase ran out instead, they name the same word as cur_start and cur_end.
  first_start.set(r, fs.get());
  first_end.set(r, fe.get());
  return count.get() >= 1;
}

// ---------------------------------------------------------------------------
// Names and fixed expressions.

#define SPECIAL_USES(X)                                 \
  COMPOUND_COMMON(X)                                    \
  X(Ptr, right1_start, "right1_word_start")             \
  X(Ptr, left2_end, "left2_word_end")                   \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, lower, "inp.letcase=lower")                  \
  X(Value, conj, "word.category=conj")                  \
  X(Value, dem, "word.category=dem")                    \
  X(Value, prep, "word.category=prep")                  \
  X(Value, coord, "word.subcat=coord")                  \
  X(Value, def, "word.subcat=def")                      \
  X(Value, obj, "word.subcat=obj")                      \
  X(Value, so, "word.subcat=so")                        \
  X(Set, names_first_stress, "names_first_stress")      \
  X(Set, name_heads, "name_heads")                      \
  X(Set, street_numbers, "street_ordinals")             \
  X(Set, street_firsts, "street_first_words")           \
  X(Rule, proper_name, "is_proper_name")                \
  X(Rule, state_name, "state_name_leftward")            \
  X(Text, lone_name, "special.lone_name")               \
  X(Text, name_phrase1, "special.name_phrase1")         \
  X(Text, name_phrase2, "special.name_phrase2")         \
  X(Text, s, "special.s")                               \
  X(Text, t, "special.t")                               \
  X(Text, reet, "special.reet")                         \
  X(Text, los, "special.los")                           \
  X(Text, angeles, "special.angeles")                   \
  X(Text, altos, "special.altos")                       \
  X(Text, administration, "special.administration")     \
  X(Text, tate, "special.tate")                             \
  X(Text, kansas, "special.kansas")                     \
  X(Text, universi, "special.universi")                 \
  X(Text, city, "special.city")                         \
  X(Text, river, "special.river")                       \
  X(Text, lake, "special.lake")                         \
  X(Text, hot_dog, "special.hot_dog")                   \
  X(Text, new_deal, "special.new_deal")                 \
  X(Text, white, "special.white")                       \
  X(Text, summer, "special.summer")                     \
  X(Text, green, "special.green")                       \
  X(Text, house, "special.house")                       \
  X(Text, international, "special.international")       \
  X(Text, airpor, "special.airpor")                     \
  X(Text, order, "special.order")                       \
  X(Text, any, "special.any")                           \
  X(Text, that, "special.that")                         \
  X(Text, in, "special.in")                             \
  X(Text, approximately, "special.approximately")       \
  X(Text, ice_cream, "special.ice_cream")               \
  X(Text, orange_juice, "special.orange_juice")         \
  X(Text, well, "special.well")                         \
  X(Text, done, "special.done")                         \
  X(Text, joint, "compounds.joint")                     \
  X(Text, next_week, "special.next_week")               \
  X(Text, end_s, "special.end_s")                       \
  X(Text, end_day, "special.end_day")                   \
  X(Text, end_apostrophe, "special.end_apostrophe")     \
  X(Text, end_it, "special.end_it")                     \
  X(Text, end_year, "special.end_year")                 \
  X(Text, every, "special.every")                       \
  X(Text, during, "special.during")                     \
  X(Text, since, "special.since")                       \
  X(Text, till, "special.till")                         \
  X(Text, at, "special.at")                             \
  X(Text, one, "special.one")                           \
  X(Text, one_night, "special.one_night")               \
  X(Text, all_night, "special.all_night")               \
  X(Text, any_night, "special.any_night")               \
  X(Text, mid_night, "special.mid_night")               \
  X(Text, on, "special.on")
RVM_USES(SpecialUses, SPECIAL_USES);

// British usage also reads the word before "next week" where a phrase
// boundary stands between them.
template <Variety kVariety>
bool special_compounds(rvm::Rule& r, const SpecialUses& u, rvm::PtrVar first_start, rvm::PtrVar first_end,
                       rvm::PtrVar second_start, rvm::PtrVar second_end) {
  // The rules run in order and the first to match returns. True takes the pair, even where the
  // levels stay as they are; false hands it to the set lookups in compound_destress.
  Compound<SpecialUses> h(r, u);
  WordLook& k = h.k;
  const Span f = k.at(first_start.get(r));
  const Span s = k.at(second_start.get(r));
  if (!f || !s) return false;
  // se can lie short of s.end, since the caller strips a clitic such as 's. The pair's spelling is
  // tested up to se, while the word on the right is found from s.end.
  const uint32_t fs = f.start, ss = s.start, se = second_end.get(r);
  const Span m1 = k.left_of(fs), m2 = k.left_of(m1.start), p1 = k.right_of(s.end);
  auto cap = [&](const Span& w) { return k.capitalised(w, u.upper, u.lower); };
  auto pair = [&](std::initializer_list<const rvm::use::Text*> parts) { return k.spells(fs, se, parts); };
  // The usual outcome of a rule: the second word goes to unstressed and the first to stressed.
  auto s0_f3 = [&] {
    h.stress(ss, u.unstressed);
    return h.stress(fs, u.stressed);
  };
  // Tests against neg1 let an unstressed first word through and turn away a reduced one.
  const int16_t neg1 = u.reduced.get(r);
  // 1. Names said with the stress on the first word: "White House".
  if (cap(s) && cap(f) && k.in_set(u.names_first_stress, fs, se)) {
    u.handled.set(r, fs);
    return s0_f3();
  }
  // 2. A name and its head: "Hoover Dam".
  if (cap(s) && h.level(fs) > neg1 && k.in_set(u.name_heads, s.start, se) && r.call(u.proper_name, first_start, first_end)) {
    u.handled.set(r, fs);
    // These names are taken without any change of level, which keeps the set lookups from lowering
    // the head.
    if (k.spells(f, u.lone_name) || k.begins(fs, {&u.name_phrase1}) || k.begins(fs, {&u.name_phrase2})) return true;
    return s0_f3();
  }
  // 3. "Main Street", "Fifth Street".
  auto street = [&] {
    // Case and spelling are checked together: "Street" passes, "street" fails at its first letter
    // and "STREET" at its second. The scan must end at second_end, so a longer word fails too.
    k.rule().scan(second_start, u.inp, rvm::rightwards);
    return k.rule().is(u.upper) && k.rule().text(u.s) && k.rule().is(u.lower) && k.rule().text(u.t) &&
           k.rule().text(u.reet) && k.rule().at(second_end);
  };
  // A first word without a capital still qualifies through the ordinals or the listed first words.
  if (h.level(fs) > neg1 && street() && (cap(f) || k.in_set(u.street_numbers, f) || k.in_set(u.street_firsts, f))) {
    u.handled.set(r, fs);
    return s0_f3();
  }
  // 4. After a capitalised word: "East Los Angeles".
  if (cap(s) && m1 && cap(m1) && (pair({&u.los, &u.angeles}) || pair({&u.los, &u.altos}))) {
    // The covered stretch reaches back to the word before the name, but the second word alone
    // changes level.
    u.handled.set(r, m1.start);
    return h.stress(ss, u.unstressed);
  }
  // 5. "the Lincoln administration".
  if (k.begins(s, u.administration) && cap(f) && h.level(fs) >= u.stressed.get(r)) {
    u.handled.set(r, fs);
    return s0_f3();
  }
  // 6. "the Ohio State game"; a state's own name is no school.
  {
    k.rule().scan(second_start, u.inp, rvm::rightwards);
    const bool state = k.rule().is(u.upper) && k.rule().text(u.s) && k.rule().text(u.tate) && k.rule().at(second_end);
    // The article may stand right before the first word or one word further left.
    if (state && (k.is(m1, u.def) || k.is(m2, u.def)) && cap(f) && !r.call(u.state_name, first_start, first_end)) {
      // "the Kansas State University": "Kansas" is lowered, "State" keeps its level and
      // right1_start is set to the word after the pair.
      if (k.spells(f, u.kansas) && k.begins(p1, u.universi)) {
        u.handled.set(r, fs);
        u.right1_start.set(r, p1.start);
        return h.stress(fs, u.unstressed);
      }
      return s0_f3();
    }
  }
  // 7. "Kansas City", "Hudson River", "Salt Lake": the head keeps it.
  if ((k.spells(s, u.city) || k.spells(s, u.river) || k.spells(s, u.lake)) && cap(f) && cap(s)) {
    u.handled.set(r, fs);
    h.stress(fs, u.unstressed);
    // "Great Salt Lake": if "Great" is stressed it is lowered along with "Salt", handled moves
    // back to it and left2_end takes its end. A word there that is weaker or has no capital is
    // left alone.
    if (m1 && h.level(m1.start) >= u.stressed.get(r) && cap(m1)) {
      u.left2_end.set(r, m1.end);
      u.handled.set(r, m1.start);
      h.stress(m1.start, u.unstressed);
    }
    return true;
  }
  // 8. "hot dog" before a stressed word.
  if (pair({&u.hot_dog}) && h.level(u.right1_start.get(r)) > u.unstressed.get(r)) {
    u.handled.set(r, fs);
    return s0_f3();
  }
  // 9. "the New Deal", "the White House".
  if ((pair({&u.new_deal}) || pair({&u.white, &u.house}) || pair({&u.summer, &u.house}) || pair({&u.green, &u.house})) &&
      k.is(m1, u.def)) {
    u.handled.set(r, m1.start);
    return s0_f3();
  }
  // 10. "international airport".
  if (k.back_to_word(f.end, {&u.international}) && k.begins(s, u.airpor)) return s0_f3();
  // 11. "in order that": both words lose it.
  if (pair({&u.order, &u.any, &u.that}) && k.spells(m1, u.in)) {
    // The word before the pair is covered too, though its own level is not changed.
    u.handled.set(r, m1.start);
    h.stress(ss, u.unstressed);
    return h.stress(fs, u.unstressed);
  }
  // 12. "approximately ten".
  if (k.begins(f, u.approximately)) {
    // The first word goes down to reduced and not to unstressed; the second is not looked at.
    u.handled.set(r, fs);
    return h.stress(fs, u.reduced);
  }
  // 13. "ice cream": both keep it.
  if (pair({&u.ice_cream})) {
    u.handled.set(r, fs);
    // Both levels are set outright, so a pair that came in weaker is raised.
    h.stress(ss, u.stressed);
    return h.stress(fs, u.stressed);
  }
  // 14. "orange juice" stays as it is.
  if (pair({&u.orange_juice})) {
    // Returning true without a mark keeps the pair from the set lookups, which could otherwise
    // lower its second word.
    u.handled.set(r, fs);
    return true;
  }
  // 15. "well-done" and "well done".
  if (k.spells(f, u.well) && k.spells(s, u.done)) {
    u.handled.set(r, fs);
    // With the joint between them the first word takes the stress; written apart, "well" is
    // lowered and "done" keeps its level.
    if (k.spells(f.end, s.start, {&u.joint})) return s0_f3();
    return h.stress(fs, u.unstressed);
  }
  // 16. "next week", "next week's", "every next week" ...
  if (pair({&u.next_week})) {
    u.handled.set(r, fs);
    uint32_t at = 0;
    if (k.back(se, {&u.end_s, &u.end_day}, &at) || k.back(se, {&u.end_s, &u.end_apostrophe, &u.end_it}, &at) ||
        k.back(se, {&u.end_s, &u.end_apostrophe, &u.end_year}, &at)) {
      h.stress(fs, u.unstressed);
      return h.stress(ss, u.unstressed);
    }
    Span before = m1;
    if (kVariety == Variety::british && !before) {
      // The fence holds left_of inside the phrase. It is lifted for this one step and set again at
      // once, because the caller's walk relies on it to stop at the phrase's start.
      r.clear_fence();
      before = k.left_of(fs);
      r.fence({u.phrase});
    }
    if (!before) return s0_f3();
    // "since next week": "next" is lowered, "week" keeps its level and handled moves back to
    // "since". With any other word before the pair the loop runs out and "next" takes the stress.
    for (const rvm::use::Text* t : {&u.every, &u.during, &u.since, &u.till})
      if (k.spells(before, *t)) {
        u.handled.set(r, before.start);
        h.stress(fs, u.unstressed);
        if (!k.begins(before, u.at)) h.stress(before.start, u.unstressed);
        return true;
      }
    return s0_f3();
  }
  // 17. A pair that is a phrase of its own: "for that", "one night".
  const bool own_phrase_front = k.begins_phrase(f) || (m1 && k.begins_phrase(m1) && (k.is_any(m1, u.conj, u.prep, u.so)));
  // The pair has to fill the phrase, save for one conjunction, preposition or so-word that may
  // open it.
  if (own_phrase_front && k.ends_phrase(s)) {
    // The leftmost word covered moves only when the pair is taken.
    if (k.is(f, u.prep) && (k.is(s, u.dem) || k.spells(s, u.one) || k.is(s, u.obj))) {
      u.handled.set(r, fs);
      h.stress(fs, u.unstressed);
      // The second word is raised outright, the reverse of the compound pattern.
      return h.stress(ss, u.stressed);
    }
    // m1 is empty when the pair itself opens the phrase, so its absence is tested before its
    // spelling.
    if ((pair({&u.one_night}) || pair({&u.all_night}) || pair({&u.any_night}) || pair({&u.mid_night})) &&
        (!m1 || !k.spells(m1, u.on))) {
      u.handled.set(r, fs);
      return s0_f3();
    }
    return false;
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(noun_cmpnd1, 16);
RVM_SHARED_LOCALS(noun_cmpnd2, 16);
// This and special_compounds go through the variety macro because their bodies depend on kVariety;
// the other three have a single body.
ENUS_SHARED_VARIETIES(compound_sets_lookup, compound_sets_lookup, 16);
RVM_SHARED_LOCALS(compound_destress, 24);
ENUS_SHARED_VARIETIES(special_compounds, special_compounds, 24);

}  // namespace enus61
