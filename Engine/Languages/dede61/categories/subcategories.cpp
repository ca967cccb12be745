// The subcategories the word-category pass gives in its walks: the
// quantity words "paar" and "viel", present participles and deaccented
// adverbs, and zu-infinitives. A word that has a subcategory keeps it.
#include "Engine/Languages/dede61/categories/categories.h"

namespace dede61::categories {
namespace {

using rvm::PtrVar;
constexpr rvm::Dir L = rvm::leftwards;
constexpr rvm::Dir R = rvm::rightwards;

#define GER_SUBCATEGORY_USES(X)                  \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, non, "word.subcat=non")               \
  X(Value, paar, "word.subcat=paar")             \
  X(Value, viel, "word.subcat=viel")             \
  X(Value, adjadv, "word.category=adjadv")       \
  X(Value, adv, "word.category=adv")             \
  X(Value, verb, "word.category=verb")           \
  X(Value, lower, "inp.letcase=lower")           \
  X(Text, paar_word, "subcat.paar")              \
  X(Text, viel_word, "subcat.viel")              \
  X(Text, viel_e, "subcat.viel_e")               \
  X(Texts, viel_endings, kVielEndings)           \
  X(Rule, adv_subcat, "mark_adv_subcat")         \
  X(Rule, zu_infinitive, "mark_zu_infinitive")
// Names of the single letters that may follow "viele", held apart by spaces; the rule tries them
// one at a time and needs the word to end right after the one that matches.
constexpr char kVielEndings[] = "subcat.viel_n subcat.viel_r subcat.viel_s subcat.viel_m";
RVM_USES(GerSubcategoryUses, GER_SUBCATEGORY_USES);

// The middle pointer stays unnamed because the mark_subcategory hook passes three and only the
// word's two edges matter here. The spelling tests come before the category tests, so "viel" gets
// its own value whatever category it has.
bool mark_ger_subcategory(rvm::Rule& r, const GerSubcategoryUses& u, PtrVar word_left, PtrVar, PtrVar word_right) {
  if (!r.scan(word_left, u.word, R)) return false;
  if (!r.is(u.non)) return false;
  auto mark = [&](const rvm::use::Value& v) { return r.mark(v, word_left, word_right); };
  // The text has to fill the word from edge to edge, so "paarweise" does not count as "paar". Each
  // call starts a new scan at the left edge, since an earlier attempt may have moved the position.
  auto exactly = [&](const rvm::use::Text& t) { return r.scan(word_left, u.inp, R) && r.text(t) && r.at(word_right); };
  // The second scan goes back to the first letter to read its case: lowercase "paar" is the
  // quantity word, while the noun "Paar" falls through to the tests below.
  if (exactly(u.paar_word) && r.scan(word_left, u.inp, R) && r.is(u.lower)) return mark(u.paar);
  if (exactly(u.viel_word)) return mark(u.viel);
  // Once "viele" has matched, this block decides alone: "viele" and "vielen" are marked, but
  // "vielerlei" runs on after the r and gets nothing, not even a category test. "vielleicht" has
  // no e after "viel" and so goes on to the categories.
  if (r.scan(word_left, u.inp, R) && r.text(u.viel_word) && r.text(u.viel_e)) {
    if (r.at(word_right)) return mark(u.viel);
    for (const rvm::use::Text& ending : u.viel_endings)
      if (r.text(ending)) return r.at(word_right) && mark(u.viel);
    return false;
  }
  auto category = [&](const rvm::use::Value& v) { return r.scan(word_left, u.word, R) && r.is(v); };
  if (category(u.adjadv) || category(u.adv)) {
    // The result is dropped, so true here means that the word was an adverb candidate and was
    // handled, not that it received a subcategory.
    r.call(u.adv_subcat, word_left, word_right);
    return true;
  }
  if (category(u.verb)) {
    r.call(u.zu_infinitive, word_left, word_right);
    return true;
  }
  return false;
}

#define ADV_SUBCAT_USES(X)                         \
  X(Stream, inp, "inp")                            \
  X(Fence, phrase, "inton_phr")                    \
  X(Value, pres_part, "word.subcat=pres_part")     \
  X(Value, deacc, "word.subcat=deacc")             \
  X(Set, deaccented, "subcat.deaccented")          \
  X(Set, deaccented_inside, "subcat.deaccented_inside") \
  X(Text, participle_end, "subcat.participle_end") \
  X(Texts, participle_letters, kParticipleLetters)
constexpr char kParticipleLetters[] = "subcat.participle_e subcat.participle_l subcat.participle_r";
RVM_USES(AdvSubcatUses, ADV_SUBCAT_USES);

bool mark_adv_subcat(rvm::Rule& r, const AdvSubcatUses& u, PtrVar word_left, PtrVar word_right) {
  auto mark = [&](const rvm::use::Value& v) { return r.mark(v, word_left, word_right); };
  // A present participle: its ending, a letter before it, and two more
  // characters inside the phrase; nothing at all when the word closes the
  // phrase.
  if (r.scan(word_right, u.inp, L, rvm::unfenced) && r.text(u.participle_end)) {
    // The scan runs leftwards from the word's end: in "spielend" it passes the ending, then the e,
    // then the two characters before it.
    bool letter = false;
    for (const rvm::use::Text& t : u.participle_letters)
      if ((letter = r.text(t))) break;
    if (letter && r.over_token() && r.over_token()) return mark(u.pres_part);
  }
  // Two sets with different reach: words in the first are deaccented anywhere, those in the second
  // only while no phrase mark stands at the word's right edge.
  if (r.in_set(u.deaccented, u.inp, word_left, word_right)) return mark(u.deacc);
  if (r.on_stream(word_right.get(), u.phrase)) return false;
  return r.in_set(u.deaccented_inside, u.inp, word_left, word_right) && mark(u.deacc);
}

#define ZU_INFINITIVE_USES(X)                        \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Value, zu, "word.subcat=zu")                     \
  X(Value, zu_inf, "word.subcat=zu_inf")             \
  X(Set, after_aus_zu, "subcat.after_aus_zu")        \
  X(Set, after_auf_zu, "subcat.after_auf_zu")        \
  X(Text, final_n, "zu_inf.n")                       \
  X(Text, zu_syllable, "zu_inf.zu")                  \
  X(Text, prefix_auf, "zu_inf.auf")                  \
  X(Text, prefix_aus, "zu_inf.aus")                  \
  X(Text, ending_en, "zu_inf.en")                    \
  X(Text, excl_ck, "zu_inf.ck")                      \
  X(Text, excl_er, "zu_inf.er")                      \
  X(Text, excl_g, "zu_inf.g")                        \
  X(Text, excl_l, "zu_inf.l")                        \
  X(Text, excl_st, "zu_inf.st")                      \
  X(Text, excl_gs, "zu_inf.gs")                      \
  X(Text, excl_e, "zu_inf.e")                        \
  X(Rule, separable_prefix, "is_separable_prefix")
RVM_USES(ZuInfinitiveUses, ZU_INFINITIVE_USES);

// The rest of the word from the scan position is an ending that a
// separable-prefix split leaves after a false zu: a first part, an optional
// e, then the final n closing the word.
bool excluded_ending(rvm::Rule& r, const ZuInfinitiveUses& u, const PtrVar& from, const PtrVar& word_right) {
  // Saves the position behind the first part, because the try with e may have moved past it before
  // failing; the try with n alone must start from the same place.
  auto rest_is_n = [&] {
    const PtrVar after = r.ptr_local();
    if (!r.keep_scan(after)) return false;
    if (r.text(u.excl_e) && r.text(u.final_n) && r.at(word_right)) return true;
    return r.scan(after, u.inp, R) && r.text(u.final_n) && r.at(word_right);
  };
  auto part = [&](std::initializer_list<const rvm::use::Text*> texts) {
    if (!r.scan(from, u.inp, R)) return false;
    for (const rvm::use::Text* t : texts)
      if (!r.text(*t)) return false;
    return rest_is_n();
  };
  // Each part has to account for all the letters after zu. For "zusammenzucken", with "zusammen"
  // taken as the prefix, the rest "cken" is ck, e, n and is refused; "ckern" needs the entry with
  // er, as ck alone does not reach the end.
  return part({&u.excl_ck, &u.excl_er}) || part({&u.excl_ck}) || part({&u.excl_g, &u.excl_g}) ||
         part({&u.excl_g, &u.excl_l}) || part({&u.excl_st}) || part({&u.excl_gs});
}

bool mark_zu_infinitive(rvm::Rule& r, const ZuInfinitiveUses& u, PtrVar word_left, PtrVar word_right) {
  auto mark = [&] { return r.mark(u.zu_inf, word_left, word_right); };
  // Every zu-infinitive ends in n with at least two characters before it; this also guards the
  // test of the preceding word below.
  if (!(r.scan(word_right, u.inp, L) && r.text(u.final_n) && r.over_token() && r.over_token())) return false;
  if (r.scan(word_left, u.word, L) && r.is(u.zu)) return mark();

  // From here the word stream fences the scans. The test for a separate zu comes earlier because
  // it reads leftwards out of the word.
  r.fence({u.word});
  const PtrVar zu_end = r.ptr_local(), stem_end = r.ptr_local(), probe = r.ptr_local();
  // After "auf" or "aus": "aufzuheben", not "aufzucken".
  for (const auto& [prefix, excluded] : {std::pair{&u.prefix_auf, &u.after_auf_zu}, std::pair{&u.prefix_aus, &u.after_aus_zu}}) {
    if (!(r.scan(word_left, u.inp, R) && r.text(*prefix) && r.text(u.zu_syllable) && r.keep_scan(zu_end) &&
          r.over_token()))
      continue;
    // A form not ending in en is left to the general search: "aufzufordern" fails here, then is
    // found below with "auf" as its prefix.
    if (!(r.scan(word_right, u.inp, L) && r.text(u.ending_en) && r.keep_scan(stem_end) && r.over_token())) continue;
    // A second zu settles it without the set: in "aufzuzucken" the first one belongs to the
    // infinitive.
    if (r.scan(zu_end, u.inp, R) && r.text(u.zu_syllable)) return mark();
    // The set is asked about the letters between zu and en, "heb" in "aufzuheben" and "ck" in
    // "aufzucken". A hit ends the whole rule, so the general search cannot mark the word after
    // all.
    return !r.in_set(*excluded, u.inp, zu_end, stem_end) && mark();
  }
  // A separable prefix before zu, tried from the word's third character on.
  probe.set(r, word_left.get());
  if (!(r.scan(word_left, u.inp, R) && r.over_token() && r.over_token() && r.keep_scan(probe))) return false;
  // probe is both the end of the supposed prefix and the place where zu must start. In "abzuholen"
  // it begins behind "ab" and matches at once; otherwise it moves one character per round, up to
  // the step limit or the word's end.
  for (int n = 0; n < rvm::Rule::kScanSteps && !r.at(word_right); ++n) {
    // The first zu with two characters after it and a separable prefix before it decides, even
    // when the excluded endings then refuse the word.
    if (r.scan(probe, u.inp, R) && r.text(u.zu_syllable) && r.keep_scan(zu_end) && r.over_token() &&
        r.over_token() && r.call(u.separable_prefix, word_left, probe))
      return !excluded_ending(r, u, zu_end, word_right) && mark();
    if (!(r.scan(probe, u.inp, R) && r.over_token() && r.keep_scan(probe))) return false;
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(mark_ger_subcategory, 4);
RVM_SHARED_LOCALS(mark_adv_subcat, 2);
RVM_SHARED_LOCALS(mark_zu_infinitive, 8);

}  // namespace dede61::categories
