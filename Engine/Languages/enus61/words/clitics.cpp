// Setting apart what hangs on the end of a word before it is tagged: a
// possessive ending, or up to two contracted auxiliaries. Each becomes a
// clitic morph with its phones, and the word's stem end moves in front of
// it, so that the category lookups see the host word alone. The word stays
// one word token.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define STRIP_CLITICS_USES(X)                 \
  X(Short, language, "language")              \
  X(Short, english, "english")                \
  X(Rule, english_rules, "strip_eng_clitics")
RVM_USES(StripCliticsUses, STRIP_CLITICS_USES);

bool strip_clitics(rvm::Rule& r, const StripCliticsUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_left,
                   rvm::PtrVar stem_right, rvm::PtrVar word_right) {
  (void)stem_left;
  if (u.language.get(r) == u.english.get(r)) r.call(u.english_rules, word_left, stem_right, word_right);
  return true;
}

#define STRIP_ENG_USES(X)                     \
  X(Rule, possessive, "strip_possessive")     \
  X(Rule, contractions, "strip_contractions")
RVM_USES(StripEngUses, STRIP_ENG_USES);

bool strip_eng_clitics(rvm::Rule& r, const StripEngUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_right,
                       rvm::PtrVar word_right) {
  if (!r.call(u.possessive, word_left, stem_right, word_right)) r.call(u.contractions, word_left, stem_right, word_right);
  return true;
}

// The clitic morph over a clitic's span.
#define CLITIC_MORPH_USES(X)              \
  X(Text, suffix, "clitics.suffix_morph") \
  X(Value, clitic, "morph.type=clitic")

#define STRIP_POSSESSIVE_USES(X)                \
  X(Stream, inp, "inp")                         \
  X(Fence, word, "word")                        \
  X(Value, letter, "inp.character_type=letter") \
  X(Text, ending, "clitics.possessive")         \
  X(Text, mark, "clitics.mark")                 \
  X(Text, plural, "clitics.plural_letter")      \
  X(Text, phone, "clitics.possessive_phone")    \
  CLITIC_MORPH_USES(X)
RVM_USES(StripPossessiveUses, STRIP_POSSESSIVE_USES);

bool strip_possessive(rvm::Rule& r, const StripPossessiveUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_right,
                      rvm::PtrVar word_right) {
  (void)word_left;
  const rvm::PtrVar host_end = r.ptr_local();
  // The ending (the literal, read leftwards), then what must stand in
  // front of it.
  auto ends_in = [&](const rvm::use::Text& ending, auto&& before) {
    return r.scan(word_right, u.inp, rvm::leftwards) && r.text(ending) && r.keep_scan(host_end) &&
           r.scan(host_end, u.inp, rvm::leftwards) && before();
  };
  const bool singular = ends_in(u.ending, [&] { return r.is(u.letter); });
  // A plural possessive keeps its plural letter in the host.
  if (!singular && !ends_in(u.mark, [&] { return r.text(u.plural); })) return false;
  if (!r.insert(u.phone, host_end, word_right)) return false;
  if (!(r.insert(u.suffix, host_end, word_right) && r.mark(u.clitic, host_end, word_right))) return false;
  stem_right.set(r, host_end.get());
  return true;
}

#define STRIP_CONTRACTIONS_USES(X)              \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, lower, "inp.letcase=lower")          \
  X(Text, aux_a, "clitics.aux_a")               \
  X(Text, aux_b, "clitics.aux_b")               \
  X(Text, aux_c1, "clitics.aux_c1")             \
  X(Text, aux_c2, "clitics.aux_c2")             \
  X(Text, aux_c3, "clitics.aux_c3")             \
  X(Text, mark, "clitics.mark")                 \
  X(Text, h, "clitics.h")                       \
  X(Rule, clitics, "clitics")
RVM_USES(StripContractionsUses, STRIP_CONTRACTIONS_USES);

bool strip_contractions(rvm::Rule& r, const StripContractionsUses& u, rvm::PtrVar word_left,
                        rvm::PtrVar stem_right, rvm::PtrVar word_right) {
  const rvm::PtrVar end = r.ptr_local(), start = r.ptr_local(), at = r.ptr_local();
  end.set(r, stem_right.get());
  auto auxiliary = [&] {
    auto from_end = [&] { return r.scan(end, u.inp, rvm::leftwards); };
    return (from_end() && r.text(u.aux_a)) || (from_end() && r.text(u.aux_b)) ||
           (from_end() && r.text(u.aux_c1) && r.text(u.aux_c2)) ||
           (from_end() && r.text(u.aux_c1) && r.text(u.aux_c3));
  };
  // A host of nothing but lower-case h keeps its auxiliary.
  auto only_h = [&] {
    at.set(r, word_left.get());
    int seen = 0;
    for (; seen < 1000; ++seen) {
      if (r.scan(at, u.inp, rvm::rightwards, rvm::unfenced) && r.at(start)) break;
      if (!(r.scan(at, u.inp, rvm::rightwards, rvm::unfenced) && r.is(u.lower) && r.text(u.h) && r.keep_scan(at)))
        return false;
    }
    return seen > 0;
  };
  // At most two auxiliaries, the outer first.
  for (int count = 0; count <= 1; ++count) {
    if (!(auxiliary() && r.text(u.mark) && r.keep_scan(start))) break;
    if (!(r.scan(start, u.inp, rvm::leftwards) && r.is(u.letter))) break;
    if (only_h()) break;
    r.call(u.clitics, start, end, word_left, word_right);
    end.set(r, start.get());
  }
  stem_right.set(r, end.get());
  return true;
}

// The hosts after which the auxiliaries take their one-phone form, and
// those after which 'd does too.
constexpr char kHosts[] = "clitics.host.you clitics.host.he clitics.host.she clitics.host.we clitics.host.they";
constexpr char kSecondHosts[] = "clitics.second_host.who clitics.second_host.how clitics.second_host.why";
// The auxiliaries' one-phone and two-phone forms. The rule reads both by
// the auxiliary's class (0 hav_modal 'd, 1 modal 'll, 2 be 're, 3 hav 've),
// so each list keeps that order.
constexpr char kAuxOne[] = "clitics.aux_one.d clitics.aux_one.ll clitics.aux_one.re clitics.aux_one.ve";
constexpr char kAuxTwo[] = "clitics.aux_two.d clitics.aux_two.ll clitics.aux_two.re clitics.aux_two.ve";

#define CLITICS_USES(X)                                          \
  X(Stream, inp, "inp")                                          \
  X(Fence, morph, "morph")                                       \
  X(Dictionary, dict, "contracted_auxiliaries")                  \
  X(Action, hav_modal, "contracted_auxiliaries:hav_modal")       \
  X(Action, modal, "contracted_auxiliaries:modal")               \
  X(Action, be, "contracted_auxiliaries:be")                     \
  X(Action, hav, "contracted_auxiliaries:hav")                   \
  X(Ptr, match_start, "dict_match_start")                        \
  X(Ptr, match_end, "dict_match_end")                            \
  X(Text, host_one, "clitics.host.i")                            \
  X(Texts, hosts, kHosts)                                        \
  X(Texts, hosts2, kSecondHosts)                                 \
  X(Texts, one, kAuxOne)                                         \
  X(Texts, two, kAuxTwo)                                         \
  X(Value, contracted, "word.contrac=auxil")                     \
  X(Value, sub_hav_modal, "word.subcat=hav_modal")               \
  X(Value, sub_modal, "word.subcat=modal")                       \
  X(Value, sub_be, "word.subcat=be")                             \
  X(Value, sub_hav, "word.subcat=hav")                           \
  CLITIC_MORPH_USES(X)
RVM_USES(CliticsUses, CLITICS_USES);

bool clitics(rvm::Rule& r, const CliticsUses& u, rvm::PtrVar clitic_left, rvm::PtrVar clitic_right,
             rvm::PtrVar word_left, rvm::PtrVar word_right) {
  const int32_t action = r.lookup(u.dict, clitic_left, clitic_right);
  if (action < 0) return false;
  u.match_start.set(r, clitic_left.get());
  u.match_end.set(r, clitic_right.get());
  // The host must be the literal in full, read leftwards from the clitic
  // mark to the word's start. (Read rightwards from the word's start, the
  // scan met the morph boundary among the marks there and never matched.)
  const rvm::PtrVar host_start = r.ptr_local();
  auto host_is = [&](const rvm::use::Text& t) {
    return r.scan(clitic_left, u.inp, rvm::leftwards) && r.text(t) && r.keep_scan(host_start) &&
           !r.token_between(word_left.get(), host_start.get(), u.inp);
  };
  int host_class = 0;
  bool one_char_host = false;
  if (host_is(u.host_one)) {
    host_class = 5;
    one_char_host = true;
  } else {
    for (const rvm::use::Text& t : u.hosts.member)
      if (host_is(t)) host_class = 5;
    if (host_class == 0)
      for (const rvm::use::Text& t : u.hosts2.member)
        if (host_is(t)) host_class = 26;
  }
  // Which of the auxiliary's two forms the host calls for first.
  int which = 0;  // 0 hav_modal, 1 modal, 2 be, 3 hav
  bool short_form = false;
  const rvm::use::Value* subcat = nullptr;
  if (action == u.hav_modal) {
    which = 0, short_form = host_class != 0, subcat = &u.sub_hav_modal;
  } else if (action == u.modal) {
    which = 1, short_form = host_class == 5, subcat = &u.sub_modal;
  } else if (action == u.be) {
    which = 2, short_form = host_class == 5 && one_char_host, subcat = &u.sub_be;
  } else if (action == u.hav) {
    which = 3, short_form = host_class == 5, subcat = &u.sub_hav;
  } else {
    return false;
  }
  const rvm::use::Text& first = short_form ? u.one.member[which] : u.two.member[which];
  const rvm::use::Text& second = short_form ? u.two.member[which] : u.one.member[which];
  if (!r.insert(first, u.match_start, u.match_end) && !r.insert(second, u.match_start, u.match_end)) return false;
  if (!(r.insert(u.suffix, u.match_start, u.match_end) && r.mark(u.clitic, u.match_start, u.match_end))) return false;
  // Only the auxiliary that ends the word marks it.
  if (r.same(u.match_end, word_right) && r.mark(u.contracted, word_left, word_right))
    r.mark(*subcat, word_left, word_right);
  return true;
}

}  // namespace

RVM_SHARED(strip_clitics);
RVM_SHARED(strip_eng_clitics);
RVM_SHARED_LOCALS(strip_possessive, 2);
RVM_SHARED_LOCALS(strip_contractions, 4);
RVM_SHARED_LOCALS(clitics, 1);

}  // namespace enus61
