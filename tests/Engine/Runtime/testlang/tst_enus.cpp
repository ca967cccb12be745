// "tstu": three rules of the US English program in the rule form, over a
// chart of the same shape, with the stand-ins they call.
#include "tests/Engine/Runtime/testlang/tst_enus.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

// Builds and binds a small test program: rule bodies, the five-stream chart they scan, and the
// globals and data they read. A body gets the running rule and a view made from its use list, so
// it reaches streams, globals, texts and other rules by names that the tables further down supply.
// TSTU_RULES gives the bodies numbered rows, and program() parses the embedded data once and
// builds a manifest that points into the result. bind_program() then fills the language record and
// binds that manifest, so it has to succeed before the record is used.
extern const rvm::EmbeddedFile tst_data_files[];

namespace tsu {

// Filled by insert_dur_kernel in call order. Nothing here empties it, so segments of earlier runs
// stay in front of new ones until a caller clears it.
std::vector<Segment> segments;

namespace {

// ---------------------------------------------------------------------------
// Question phrase: is a phrase that ends in a question class a wh-, an
// alternative or a yes/no question? (first, last: the phrase's span)
#define QUESTION_PHRASE_USES(X)                                                                           \
  X(Short, end_class, "phrase_end_class") X(Short, pe_question, "pe_question")                             \
  X(Short, pe_question_phrase, "pe_question_phrase") X(Short, pe_multi, "pe_multi_question")               \
  X(Short, language, "current_language") X(Short, lang_6, "lang_code_6") X(Ptr, span_mark, "span_mark")   \
  X(Short, quest_wh, "quest_wh") X(Short, quest_alt, "quest_alt") X(Short, end_quote, "end_quote_class")   \
  X(Short, eq_plain, "eq_plain") X(Short, eq_yes_no, "eq_yes_no") X(Short, pause, "phrase_pause")          \
  X(Short, pause_50, "pause_50") X(Rule, isit_wh, "isitWH") X(Rule, isit_alt, "isitAlt")                   \
  X(Rule, wh_features, "assign_wh_quest_features") X(Rule, alt_features, "assign_alt_quest_features")      \
  X(Rule, default_features, "assign_default_quest_features") X(Rule, before_quote, "precedes_end_quote")
// Each X entry gives a kind, the member name the body uses and the name the program knows it by.
// Bodies depend only on the quoted name, so renaming a global, stream or rule in this program
// means changing that string too.
RVM_USES(QuestionPhraseUses, QUESTION_PHRASE_USES);

// Returns false, with nothing written, unless the phrase's end class is one of the three question
// classes. Otherwise it settles the kind, calls one feature setter for it, and may then adjust the
// class and pause before a closing quote. The success or failure of the setter has no influence on
// the result.
bool question_phrase(rvm::Rule& r, const QuestionPhraseUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  const int16_t cls = u.end_class.get(r);
  if (cls != u.pe_question.get(r) && cls != u.pe_question_phrase.get(r) && cls != u.pe_multi.get(r)) return false;
  // The kind from a start: quest_wh, quest_alt or plain (0).
  auto kind_from = [&](const auto& from) -> int16_t {
    // wh is tried before alt, so a span that passes both tests counts as wh. Because 0 stands for
    // "neither", quest_wh and quest_alt must hold values that are nonzero and differ from each
    // other; a quest_wh of 0 would turn a wh hit into a plain question.
    if (r.call(u.isit_wh, from, last)) return u.quest_wh.get(r);
    if (r.call(u.isit_alt, from, last)) return u.quest_alt.get(r);
    return 0;
  };
  int16_t kind = 0;
  // In language 6 neither test is run: kind stays 0 and the phrase gets the default features.
  if (u.language.get(r) != u.lang_6.get(r)) {
    kind = kind_from(first);
    // The second try starts from span_mark, and only when the first found nothing. If the mark
    // equals first, the same two tests would give the same answers, so they are not repeated.
    if (kind == 0 && u.span_mark.get(r) != first.get()) kind = kind_from(u.span_mark);
  }
  // The setter is picked from kind alone: 0 takes the default one, the value of quest_wh the wh
  // one, and what is left can only be quest_alt.
  r.call(kind == 0 ? u.default_features : kind == u.quest_wh.get(r) ? u.wh_features : u.alt_features);
  // Only the question-phrase class gets this treatment, and the quote rule is called only for that
  // class. A plain question then writes eq_yes_no, a wh or alternative one eq_plain, and both take
  // the pause from pause_50.
  if (cls == u.pe_question_phrase.get(r) && r.call(u.before_quote, last)) {
    u.end_quote.set(r, kind == 0 ? u.eq_yes_no.get(r) : u.eq_plain.get(r));
    u.pause.set(r, u.pause_50.get(r));
  }
  return true;
}
// Makes question_phrase_rule, the name under which TSTU_RULES enters this body in the rule table.
RVM_SHARED(question_phrase);

// The alternative question's features: the current phrase becomes "alt?".
#define ALT_FEATURES_USES(X) X(TokenField, type, "cur_phrase.type") X(Value, alt, "inton_phr.type=alt?")
RVM_USES(AltFeaturesUses, ALT_FEATURES_USES);
bool assign_alt_quest_features(rvm::Rule& r, const AltFeaturesUses& u) { return u.type.set(r, u.alt.value); }
RVM_SHARED(assign_alt_quest_features);

// ---------------------------------------------------------------------------
// The wh-word break detector: scans stay inside the intonation phrase; the
// first test that holds decides.
#define WH_WORD_USES(X)                                                                            \
  X(Stream, inp, "inp") X(Stream, word, "word") X(Fence, phrase, "inton_phr")                     \
  X(Value, wh, "word.category=wh") X(Value, prep, "word.category=prep")                            \
  X(Value, not_, "word.category=not") X(Value, verb, "word.category=verb")                         \
  X(Value, ing, "word.subcat=ing") X(Ptr, start, "cur_word_start") X(Ptr, end, "cur_word_end")     \
  X(Short, priority, "break_priority") X(Text, lit3, "wh_word.lit3") X(Text, lit5, "wh_word.lit5")
// The body never mentions the phrase entry. Declaring the fence in the view is what keeps the
// scans inside the intonation phrase, so the entry has to stay.
RVM_USES(WhWordUses, WH_WORD_USES);

// Returns false only for a word that is not a wh-word, or if storing the priority fails. Tests 2,
// 4 and 6 succeed without touching break_priority, so the value it had on entry stands; tests 3, 5
// and 7 store 2, 4 and 3. For a wh-word with a preposition before it and a "not" after it, test 2
// decides and the 2 of test 3 is never stored.
bool wh_word(rvm::Rule& r, const WhWordUses& u) {
  // Finds the neighbouring word in direction d and tests one of its values. With no word there the
  // scan fails, which counts as "does not have the value".
  auto word = [&](const rvm::use::Ptr& from, rvm::Dir d, const rvm::use::Value& v) {
    return r.scan(from, u.word, d) && r.is(v);
  };
  // Compares letters of the inp stream from the start of the current word. Each call scans afresh,
  // so the failed match of lit3 has no effect on the one of lit5.
  auto begins = [&](const rvm::use::Text& t) { return r.scan(u.start, u.inp, rvm::rightwards) && r.text(t); };
  if (!word(u.start, rvm::rightwards, u.wh)) return false;                        // 1
  if (word(u.start, rvm::leftwards, u.prep)) return true;                         // 2
  if (word(u.end, rvm::rightwards, u.not_)) return u.priority.set(r, 2);          // 3
  if (begins(u.lit3) || begins(u.lit5)) return true;                              // 4
  // This has to come before test 6: a word may carry both category verb and subcat ing, and such a
  // word must store priority 4 instead of leaving the old value.
  if (word(u.start, rvm::leftwards, u.ing)) return u.priority.set(r, 4);          // 5
  if (word(u.start, rvm::leftwards, u.verb)) return true;                         // 6
  return u.priority.set(r, 3);                                                    // 7
}
RVM_SHARED(wh_word);

// The starting nucleus duration is the US English program's own body
// (enus61::speech::start_dur), bound here to this program's streams.

// ---------------------------------------------------------------------------
// The letter rule for i (whole-root exceptions, the morph-final pair, the
// origin classes, three alternatives of the general chain and the final
// step): ordered alternatives over the letters around letter_start and
// letter_end, each starting from the same scan, inside the morph's fence.
#define I_RULES_USES(X)                                                                                   \
  X(Stream, inp, "inp") X(Fences, fence_morph, "fence_morph") X(Value, vow, "inp.letter_type=vow")       \
  X(Value, con, "inp.letter_type=con") X(Ptr, letter_start, "letter_start") X(Ptr, letter_end, "letter_end") \
  X(Ptr, root_start, "root_start") X(Ptr, root_end, "root_end") X(Short, origin_class, "origin_class")      \
  X(Short, origin_2, "origin_2") X(Short, origin_3, "origin_3") X(Short, origin_6, "origin_6")              \
  X(Set, root_p3, "i_root_p3") X(Set, root_p1, "i_root_p1") X(Set, root_p0, "i_root_p0")                    \
  X(Text, pair_a, "i_rules.3.A") X(Text, letter_a, "i_rules.4.A") X(Texts, P, "P0..P4")                     \
  X(Rule, strong_vowel, "strong_vowel") X(Rule, phone_inserted, "phone_inserted")
// P is a list of texts bound by one entry, so P[0] to P[4] in the body are the phone strings named
// P0 to P4.
RVM_USES(IRulesUses, I_RULES_USES);

// Works in two stages. The alternatives are tried in order until one holds, and normally that one
// has inserted a phone over the letter. The final step then looks at the chart to see whether a
// phone is there and puts P0 if not, so an alternative can choose P0 simply by inserting nothing.
bool i_rules(rvm::Rule& r, const IRulesUses& u) {
  const auto& P = u.P;
  // right and left begin a new scan at the edges of the i each time they are called, so a test
  // that follows one of them does not depend on how far an earlier test had moved. Only origin
  // class 3 and alternative 6.10 ask for the fenced form.
  auto right = [&](rvm::Fencing f = rvm::unfenced) { return r.scan(u.letter_end, u.inp, rvm::rightwards, f); };
  auto left = [&](rvm::Fencing f = rvm::unfenced) { return r.scan(u.letter_start, u.inp, rvm::leftwards, f); };
  auto letter = [&](const rvm::use::Value& v) { return r.is(v) && r.over_token(); };  // passes the letter
  // Needs a further letter: when the scan has run out, this is false, not "something other than
  // v".
  auto other_than = [&](const rvm::use::Value& v) { return r.token_next(u.inp) && !r.is(v); };
  // Passes a run of letters that have the value, which may be empty, and stops in front of the
  // first one that has not. All the work is in the loop's condition.
  auto only = [&](const rvm::use::Value& v) {
    while (letter(v)) {
    }
  };
  auto ends_morph = [&] { return r.same(u.letter_end, u.root_end); };
  // Tests the whole root, from root_start to root_end, against a set. The sets are asked in the
  // order P3, P1, P0, so a root listed in two of them gets the phone of the earlier one.
  auto root_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); };
  auto put = [&](const rvm::use::Text& phones) { return r.insert(phones, u.letter_start, u.letter_end); };
  auto origin = [&](const rvm::use::Short& c) { return u.origin_class.get(r) == c.get(r); };

  // The outcome of this test is dropped on purpose: whether an alternative held or all failed, the
  // final step decides from the chart alone.
  r.test([&] {
    return r.first_of_from_scan(
        // 2. whole-root exceptions
        [&] { return root_in(u.root_p3) && put(P[3]); }, [&] { return root_in(u.root_p1) && put(P[1]); },
        [&] { return root_in(u.root_p0) && put(P[0]); },
        // 3. the morph-final pair A, after consonants after a non-consonant
        [&] {
          // The pair must reach exactly to root_end, and at least one consonant must stand before
          // the i. With o, n, t before the i, where n and t are consonants, letter passes t, only
          // passes n, and other_than stops on o, giving P1. If the consonants run back to where no
          // letter is left, other_than fails and the next alternative is tried.
          if (!(right() && r.text(u.pair_a) && r.at(u.root_end) && left() && letter(u.con))) return false;
          only(u.con);
          return other_than(u.con) && put(P[1]);
        },
        // 4. origin classes 6, 3 and 2 decide; any other goes on
        [&] {
          // Class 6 gives P2 when a vowel follows and P1 otherwise, which includes the case of no
          // letter following at all.
          if (origin(u.origin_6)) return put(right() && r.is(u.vow) ? P[2] : P[1]);
          // Class 3 gives P4 only if a consonant stands on the left and the text letter_a on the
          // right, both found by fenced scans. If either is missing the phone is P1.
          if (origin(u.origin_3))
            return put(left(rvm::Fencing::fenced) && letter(u.con) && right(rvm::Fencing::fenced) && r.text(u.letter_a)
                           ? P[4]
                           : P[1]);
          // For class 2 a result of true without an insertion is deliberate. It ends the list, so
          // the strong-vowel and morph tests below cannot supply P3 or P1, and the final step adds
          // P0. Returning false here would let them run.
          if (!origin(u.origin_2)) return false;
          if (!right()) return true;  // nothing inserted: the final step gives P0
          // P1 needs one of three: a consonant next, letter_a next, or the i ending the morph. The
          // second right() puts the scan back on the letter after the i before the text is
          // compared.
          const bool p1 = letter(u.con) || (right() && r.text(u.letter_a)) || ends_morph();
          return p1 ? put(P[1]) : true;
        },
        // 6.9 a strong vowel, 6.10 consonants and the i make the morph, 6.11 the i ends it
        [&] { return r.call(u.strong_vowel) && put(P[3]); },
        [&] {
          // For a root of the letters s, t, i, with s and t as consonants, the i ends the root,
          // the leftward scan passes t and s and arrives at root_start, so the phone is P3. A
          // vowel anywhere before the i stops the scan early and leaves the case to 6.11, which
          // accepts every i that ends the morph and therefore has to come last.
          if (!(ends_morph() && left(rvm::Fencing::fenced))) return false;
          only(u.con);
          return r.at(u.root_start) && put(P[3]);
        },
        [&] { return ends_morph() && put(P[1]); });
  });
  // 7. the final step: a phone for the i
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  // Reached when no phone follows letter_start: either class 2 held without inserting, or no
  // alternative applied.
  return put(P[0]);
}
RVM_SHARED(i_rules);

// ---------------------------------------------------------------------------
// Stand-ins for the rules the four call, steered by globals.

// strong_vowel(): holds when strong_flag is 1.
#define STRONG_USES(X) X(Short, flag, "strong_flag")
RVM_USES(StrongUses, STRONG_USES);
// Any value other than 1 makes the rule fail, so a global left at 0 switches alternative 6.9 off.
bool strong_vowel(rvm::Rule& r, const StrongUses& u) { return u.flag.get(r) == 1; }
RVM_SHARED(strong_vowel);

// phone_inserted is written in a file of its own (tst_enus_more.cpp).

// isitWH / isitAlt (first, last): hold when the word after first has that
// category.
#define KIND_TEST_USES(X) X(Stream, word, "word") X(Value, wh, "word.category=wh") X(Value, conj, "word.category=conj")
RVM_USES(KindTestUses, KIND_TEST_USES);
// One body serves both tests; the template argument picks the category, wh or conj. The second
// pointer is not read, but it stays in the signature because question_phrase calls both rules with
// two arguments.
template <bool Wh>
bool word_kind(rvm::Rule& r, const KindTestUses& u, rvm::PtrVar first, rvm::PtrVar) {
  return r.scan(first, u.word, rvm::rightwards) && r.is(Wh ? u.wh : u.conj);
}
// The two instances of the template share one function name, so each gets its rule name here by
// hand. The strings are the ones QuestionPhraseUses asks for.
constexpr rvm::SharedRule isit_wh_rule = rvm::shared_rule<word_kind<true>>("isitWH");
constexpr rvm::SharedRule isit_alt_rule = rvm::shared_rule<word_kind<false>>("isitAlt");

// The other feature setters record which one ran in features_set (1 wh,
// 3 default).
#define FEATURES_USES(X) X(Short, set, "features_set")
RVM_USES(FeaturesUses, FEATURES_USES);
template <int16_t N>
bool features(rvm::Rule& r, const FeaturesUses& u) {
  // N is the mark left behind: 1 from the wh setter, 3 from the default one. After the alternative
  // setter features_set still has its former value, so a test should reset it between runs.
  return u.set.set(r, N);
}
constexpr rvm::SharedRule wh_features_rule = rvm::shared_rule<features<1>>("assign_wh_quest_features");
constexpr rvm::SharedRule default_features_rule = rvm::shared_rule<features<3>>("assign_default_quest_features");

// precedes_end_quote(last): holds when closing_quote is 1.
#define QUOTE_USES(X) X(Short, closing, "closing_quote")
RVM_USES(QuoteUses, QUOTE_USES);
// The answer comes from the global; the pointer is accepted only to match the call in
// question_phrase.
bool precedes_end_quote(rvm::Rule& r, const QuoteUses& u, rvm::PtrVar) { return u.closing.get(r) == 1; }
RVM_SHARED(precedes_end_quote);

// insert_dur(duration, from, to, kind): a native kernel; records the call.
int32_t insert_dur_kernel(void* in, uint32_t, uint32_t ms, uint32_t from, uint32_t to, uint32_t kind) {
  // The four arguments are addresses of variables, not values. A zero among them, or a null
  // instance, makes the rule fail before anything is recorded.
  if (in == nullptr || ms == 0 || from == 0 || to == 0 || kind == 0) return pvv::kRuleFailed;
  // The values are read out at the time of the call, so a recorded segment does not change when
  // the variables do. The duration is kept as the raw word of a real, as ms_raw says.
  segments.push_back({rvm::var_word(pvv::at(ms)), rvm::var_pointer(pvv::at(from)), rvm::var_pointer(pvv::at(to)),
                      rvm::var_short(pvv::at(kind))});
  return pvv::kRuleSucceeded;
}

// The position in this list is the row number, counted from 0: question_phrase is 0, insert_dur 9,
// i_rules 10 and letters 15. A new rule belongs at the end; one put in earlier moves the later
// rows away from the numbers in the header.
#define TSTU_RULES(X)                                                                                 \
  X(shared, question_phrase, question_phrase_rule) X(shared, wh_word, wh_word_rule)                   \
  X(shared, start_dur, ::enus61::speech::start_dur_rule) X(shared, isitWH, isit_wh_rule) X(shared, isitAlt, isit_alt_rule) \
  X(shared, assign_wh_quest_features, wh_features_rule)                                               \
  X(shared, assign_alt_quest_features, assign_alt_quest_features_rule)                                \
  X(shared, assign_default_quest_features, default_features_rule)                                     \
  X(shared, precedes_end_quote, precedes_end_quote_rule) X(kernel, insert_dur, &insert_dur_kernel)      \
  X(shared, i_rules, i_rules_rule) X(shared, strong_vowel, strong_vowel_rule)                           \
  X(shared, phone_inserted, phone_inserted_rule) X(shared, letters_in_word, letters_in_word_rule)         \
  X(shared, letters_in_morph, letters_in_morph_rule) X(shared, letters, letters_rule)
RVM_PROGRAM(ProgU, TSTU_RULES);
// Stops the build when a listed row and its constant in the header's enum drift apart. Rows
// without a constant there, such as isitWH, are not covered, since they are reached by name.
static_assert(rvm::row_of<ProgU>("question_phrase") == kQuestionPhrase && rvm::row_of<ProgU>("wh_word") == kWhWord &&
              rvm::row_of<ProgU>("start_dur") == kStartDur && rvm::row_of<ProgU>("i_rules") == kIRules &&
              rvm::row_of<ProgU>("letters_in_word") == kLettersInWord &&
              rvm::row_of<ProgU>("letters_in_morph") == kLettersInMorph && rvm::row_of<ProgU>("letters") == kLetters);

// ---------------------------------------------------------------------------
// Streams, in the shape of the US English program's (fewer values).

void set_byte(void* data, const void* value) { std::memcpy(data, value, 1); }
void set_byte_at6(void* data, const void* value) { std::memcpy(static_cast<char*>(data) + 6, value, 1); }
void set_short_at0(void* data, const void* value) { std::memcpy(data, value, 2); }

// A letter's value is its position here: 0 undefined, 1 the space, 2 for a, up to 27 for z. That
// makes the 28 declared in kInpFields.
const char* const kLetters[] = {"undefined", " ", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l",
                                "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
const char* const kLetterTypes[] = {"undefined", "vow", "con", "glid", "acute_acc"};
void set_byte_at1(void* data, const void* value) { std::memcpy(static_cast<char*>(data) + 1, value, 1); }
const rvm_field_decl kInpFields[] = {{"name", "%d", kLetters, 0, 28, rvm::kTypeEnum8, 1},
                                     {"letter_type", "%d", kLetterTypes, 0, 5, rvm::kTypeEnum8, 0}};
const uint16_t kInpOffsets[] = {0, 1};
const rvm_field_setter kInpSetters[] = {set_byte, set_byte_at1};

const char* const kPhones[] = {"GAP", "b", "t", "n", "r", "l", "y", "w", "i", "I", "e",
                               "E",   "a", "A", "c", "o", "u", "U", "x", "X", "R"};
const char* const kClasses[] = {"undefined", "vow", "con", "glide"};
// "undefined" comes last here and in kPlaces, while kClasses has it first. A zero byte therefore
// reads as stop or lab in these two lists, but as undefined in the class.
const char* const kManners[] = {"stop", "fric", "affr", "liq", "nas", "glid", "tense", "red", "AP", "VC", "undefined"};
const char* const kPlaces[] = {"lab", "intd", "alv", "pal", "vel", "high", "mid", "low", "undefined"};
// Record: class 0, manner 1, place 2, stress 4-5 (16-bit), name 6.
const rvm_field_decl kPhoneFields[] = {{"name", "%d", kPhones, 0, 21, rvm::kTypeEnum8, 1},
                                       {"class", "%d", kClasses, 0, 4, rvm::kTypeEnum8, 0},
                                       {"manner_of_artic", "%d", kManners, 0, 11, rvm::kTypeEnum8, 0},
                                       {"place_of_artic", "%d", kPlaces, 0, 9, rvm::kTypeEnum8, 0},
                                       {"stress", "%d", nullptr, 0, 0, rvm::kTypeShort, 0}};
const uint16_t kPhoneOffsets[] = {6, 0, 1, 2, 4};
const rvm_field_setter kPhoneSetters[] = {set_byte_at6, set_byte, set_byte, set_byte, set_short_at0};

// The rules find these by text, such as "word.category=wh", and tests build with the positions:
// conj is 5, not 9, prep 13, verb 18 and wh 19. Inserting a name in the middle renumbers all that
// follow.
const char* const kCategories[] = {"undef", "adj", "adv", "aux", "comp", "conj", "dem", "det", "interj", "not",
                                   "noun",  "other", "postpos", "prep", "pro", "pro2", "quant", "there", "verb", "wh"};
const char* const kSubcats[] = {"non", "any", "as", "be", "coord", "def", "does", "ed", "hav", "foreign", "get",
                                "indef", "inf", "ing"};
// Record: name 0-1 (16-bit), category 2, subcat 3.
const rvm_field_decl kWordFields[] = {{"name", "%d", nullptr, 0, 0, rvm::kTypeShort, 1},
                                      {"category", "%d", kCategories, 0, 20, rvm::kTypeEnum8, 0},
                                      {"subcat", "%d", kSubcats, 0, 14, rvm::kTypeEnum8, 0}};
const uint16_t kWordOffsets[] = {0, 2, 3};
const rvm_field_setter kWordSetters[] = {set_short_at0, set_byte, set_byte};

// "alt?" is position 7, the type that assign_alt_quest_features stores in the current phrase.
const char* const kPhraseTypes[] = {".", ",", ";", "?", "??", "!", "!!", "alt?", "wh?"};
const rvm_field_decl kPhraseFields[] = {{"type", "%d", kPhraseTypes, 0, 9, rvm::kTypeEnum8, 1}};
const uint16_t kPhraseOffsets[] = {0};
const rvm_field_setter kPhraseSetters[] = {set_byte};

const char* const kMorphNames[] = {"GAP", "pre", "root", "suf"};
const rvm_field_decl kMorphFields[] = {{"name", "%d", kMorphNames, 0, 4, rvm::kTypeEnum8, 1}};

const unsigned char kZeros[8] = {};
// The order fixes the stream numbers and must agree with the Stream enum in the header: inp 0,
// phone 1, word 2, inton_phr 3, morph 4. The morph stream borrows the offsets and setters of the
// phrase stream, as both have a single one-byte field at offset 0.
const rvm_stream_decl kStreamTable[] = {
    {"inp", kInpFields, kInpOffsets, kInpSetters, nullptr, kZeros, 0, 0, 2, 2, 0, 0, 1, '|', '|', 0, 0, 1},
    {"phone", kPhoneFields, kPhoneOffsets, kPhoneSetters, nullptr, kZeros, 0, 0, 5, 8, 0, 0, 1, '\'', '\'', 0, 0, 1},
    {"word", kWordFields, kWordOffsets, kWordSetters, nullptr, kZeros, 0, 0, 3, 4, 0, 0, 0, '\'', '\'', 0, 0, 1},
    {"inton_phr", kPhraseFields, kPhraseOffsets, kPhraseSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '\'', '\'', 0,
     0, 1},
    {"morph", kMorphFields, kPhraseOffsets, kPhraseSetters, nullptr, kZeros, 0, 0, 1, 1, 0, 0, 0, '\'', '\'', 0, 0, 1},
};

// Lets a rule that asks for break_priority, as wh_word does, find the global declared as
// cur_brk_priority. The null ends the list.
const char* const kBreakAliases[] = {"break_priority", nullptr};
const rvm::GlobalDecl kGlobals[] = {
    {"chart_first", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chart_last", rvm::kCodePointer, nullptr, 0, nullptr},
    {"span_mark", rvm::kCodePointer, nullptr, 0, nullptr},
    {"cur_word_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"cur_word_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nuc_end_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"nucdur", rvm::kCodeReal, nullptr, 0, nullptr},
    {"phrase_end_class", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pe_question", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pe_question_phrase", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pe_multi_question", rvm::kCodeShort, nullptr, 0, nullptr},
    {"current_language", rvm::kCodeShort, nullptr, 0, nullptr},
    {"lang_code_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"quest_wh", rvm::kCodeShort, nullptr, 0, nullptr},
    {"quest_alt", rvm::kCodeShort, nullptr, 0, nullptr},
    {"end_quote_class", rvm::kCodeShort, nullptr, 0, nullptr},
    {"eq_plain", rvm::kCodeShort, nullptr, 0, nullptr},
    {"eq_yes_no", rvm::kCodeShort, nullptr, 0, nullptr},
    {"phrase_pause", rvm::kCodeShort, nullptr, 0, nullptr},
    {"pause_50", rvm::kCodeShort, nullptr, 0, nullptr},
    // The UK program's name for the role, which the US body asks for by
    // its US name.
    {"cur_brk_priority", rvm::kCodeShort, nullptr, 0, kBreakAliases},
    {"seg_kind_plain", rvm::kCodeShort, nullptr, 0, nullptr},
    {"features_set", rvm::kCodeShort, nullptr, 0, nullptr},
    {"closing_quote", rvm::kCodeShort, nullptr, 0, nullptr},
    {"letter_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"letter_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"root_start", rvm::kCodePointer, nullptr, 0, nullptr},
    {"root_end", rvm::kCodePointer, nullptr, 0, nullptr},
    {"origin_class", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_2", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_3", rvm::kCodeShort, nullptr, 0, nullptr},
    {"origin_6", rvm::kCodeShort, nullptr, 0, nullptr},
    {"strong_flag", rvm::kCodeShort, nullptr, 0, nullptr},
    // Sized from its stream's record.
    {"cur_phrase", rvm::kCodeCompound, "inton_phr", 0, nullptr},
};

// Takes the length from the array's type, so passing a pointer does not compile. The result is an
// int to suit the count fields it fills.
template <class T, std::size_t N>
constexpr int count_of(const T (&)[N]) {
  return static_cast<int>(N);
}

// Keeps everything the manifest refers to in one object of static lifetime. ok stays false until
// the data file has been found and parsed; error then says what went wrong.
struct Program {
  rvm::StreamNames names;
  rvm::DataStore store;
  rvm::DataTables data;
  rvm::Manifest manifest{};
  rvm::ProgramTables tables;
  std::string error;
  bool ok = false;
};

// Made in place: the manifest points into the names, the store and its
// tables.
Program& program() {
  static Program p;
  static std::once_flag once;
  std::call_once(once, [] {
    // The names come first, because parsing the data needs the stream list. From here on the
    // vectors must not grow or be replaced: the manifest holds their data() pointers.
    rvm::stream_names(kStreamTable, count_of(kStreamTable), &p.names);
    const rvm::EmbeddedFile* f = rvm::find_embedded(tst_data_files, "tstu.data");
    // A missing file and a parse error both leave ok false, the first with the message set below.
    // The manifest is still put together in either case, so bind() has to look at ok before using
    // it.
    p.ok = f != nullptr && rvm::parse_data(f->text, f->size, &p.store, &p.error, p.names.streams.data(),
                                           static_cast<int>(p.names.streams.size()), "tstu.data");
    if (f == nullptr) p.error = "no data file tstu.data";
    rvm::data_tables(p.store, &p.data);
    rvm::Manifest m{};
    m.id = 0x10003;
    m.library_name = "Parlandor Test U";
    m.instance_size = 1024;
    m.streams = p.names.streams.data();
    m.stream_count = static_cast<int>(p.names.streams.size());
    m.globals = kGlobals;
    m.global_count = count_of(kGlobals);
    m.symbols = p.data.symbols.data();
    m.symbol_count = static_cast<int>(p.data.symbols.size());
    m.numbers = p.data.numbers.data();
    m.number_count = static_cast<int>(p.data.numbers.size());
    m.tables = p.data.tables.data();
    m.table_count = static_cast<int>(p.data.tables.size());
    p.manifest = rvm::with_rules(m, ProgU_program);
  });
  return p;
}

uint32_t* g_symbols = nullptr;

// The count is taken from the table, so a stream added there reaches the instance without a change
// here.
int link_new(void* instance) { return tst::module_link_new(instance, static_cast<uint8_t>(count_of(kStreamTable))); }
int set_dict_new(void* instance) { return rvm::install_tables(instance, program().store); }

// On bad data it returns before touching the record, so the record's id stays 0 and bind_program()
// reports failure. Errors go to stderr, as there is no result to carry them.
void bind(rvm_lang* record) {
  Program& p = program();
  if (!p.ok) {
    std::fprintf(stderr, "test program tstu has bad data: %s\n", p.error.c_str());
    return;
  }
  record->authored_stores = p.data.stores;
  if (!rvm::bind_program(p.manifest, record, p.tables, &p.error))
    std::fprintf(stderr, "test program tstu was not bound: %s\n", p.error.c_str());
}

}  // namespace

// Starts zeroed; bind_program() below takes a nonzero id as the sign that binding worked.
rvm_lang lang{};

const rvm::Manifest& manifest() { return program().manifest; }

// The work is done once, even with several threads calling. Later calls only report the outcome,
// so a failed bind is not tried again.
bool bind_program() {
  static std::once_flag once;
  std::call_once(once, [] {
    lang.module_name = "tstu";
    lang.display_name = "tstu";
    lang.symbol_ref = &g_symbols;
    lang.link_new = link_new;
    lang.link_delete = tst::module_link_delete;
    lang.set_dict_new = set_dict_new;
    lang.set_dict_delete = rvm::remove_tables;
    // The record's field is not const, hence the cast. The table itself is const and must never be
    // written through this pointer.
    lang.stream_table = const_cast<rvm_stream_decl*>(kStreamTable);
    lang.send_changed = 1;
    // Comes last, so that the record is complete when the binder sees it.
    bind(&lang);
  });
  return lang.id != 0;
}

}  // namespace tsu
