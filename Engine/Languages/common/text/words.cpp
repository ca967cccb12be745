// Word building: every run of letters of a handled span becomes one word
// token (with its klatt token), numbered and synchronised with the later
// streams and filled from the word template; and the final sync that
// closes the input when the walk reaches its end before the text is done.
#include <cstring>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::text {
namespace {

// Projects the span between a and b onto a stream: the end that is not a
// position of the stream becomes one, next to the end that is.
template <class P, class Q>
void project(rvm::Rule& r, const P& a, const Q& b, int32_t stream) {
  const uint32_t left = a.get(), right = b.get();
  if (left == 0 || right == 0) return;
  const bool left_in = r.on_stream(left, stream), right_in = r.on_stream(right, stream);
  if (!left_in && right_in) r.add_mark_before(stream, left, right);
  if (left_in && !right_in) r.add_mark_after(stream, right, left);
}

// Makes the pointer's position a sync point of every stream of the list.
template <class P>
void sync_all(rvm::Rule& r, const rvm::use::Streams& list, const P& p) {
  const uint32_t args[4] = {r.instance_ref(), static_cast<uint32_t>(list.count), pvv::ref(const_cast<uint8_t*>(list.data())),
                            p.offset(r)};
  call_link(r, "proj_def_mult", args, 4);
}

// Copies one token variable of a stream into another.
void copy_token(rvm::Rule& r, const rvm::use::Token& to, const rvm::use::Token& from) {
  const rvm_stream_decl* d = rvm::stream_decl(to.stream);
  std::memcpy(static_cast<unsigned char*>(to.cell(r)) + 4, static_cast<const unsigned char*>(from.cell(r)) + 4,
              static_cast<std::size_t>(d->data_length));
}

#define INIT_WORD_USES(X)                \
  X(Token, word, "word_template")        \
  X(Token, start, "word_start_template") \
  X(Field, name, "word.name")            \
  X(Field, subcat, "word.subcat")
RVM_USES(InitWordUses, INIT_WORD_USES);

// The next word: the template's start values, the next number, and the
// subcategory a handler set for the whole token.
bool init_word(rvm::Rule& r, const InitWordUses& u) {
  const int32_t number = field_word(u.word.cell(r), u.name);
  const int32_t subcat = field_word(u.word.cell(r), u.subcat);
  copy_token(r, u.word, u.start);
  set_field(r, u.word, u.name, rvm::kTypeShort, number + 1);
  set_field(r, u.word, u.subcat, rvm::kTypeShort, subcat);
  return true;
}

#define RESET_WORD_USES(X)               \
  X(Token, word, "word_template")        \
  X(Token, start, "word_start_template") \
  X(Field, category, "word.category")    \
  X(Field, subcat, "word.subcat")
RVM_USES(ResetWordUses, RESET_WORD_USES);

bool reset_word_vals(rvm::Rule& r, const ResetWordUses& u, rvm::PtrVar) {
  set_field(r, u.word, u.category, rvm::kTypeShort, field_word(u.start.cell(r), u.category));
  set_field(r, u.word, u.subcat, rvm::kTypeShort, field_word(u.start.cell(r), u.subcat));
  return true;
}

// ---------------------------------------------------------------------------
// The word template in the German program's form, which the
// Spanish programs bind too: the template keeps its reprocessing mark from
// word to word in the languages that carry it (German and the codes 2, 5
// and 7), and in language 3 the template is not reset between words. The
// English form above keeps the subcategory instead.

#define GERMAN_WORD_TEMPLATE_USES(X)          \
  X(Token, word, "word_template")             \
  X(Token, start, "default_word_record")      \
  X(Field, name, "word.name")                 \
  X(Field, reproc, "word.reproc")             \
  X(Short, lang, "current_language")          \
  X(Short, german, "german_language")         \
  X(Short, code_2, "language_code_2")         \
  X(Short, code_3, "language_code_3")         \
  X(Short, code_5, "language_code_5")         \
  X(Short, code_7, "language_code_7")
RVM_USES(GermanWordTemplateUses, GERMAN_WORD_TEMPLATE_USES);

// Whether the language in force carries the reprocessing mark from word to
// word.
template <class U>
bool carries_reproc(rvm::Rule& r, const U& u) {
  const int16_t lang = u.lang.get(r);
  for (const auto* code : {&u.german, &u.code_2, &u.code_5, &u.code_7})
    if (lang == code->get(r)) return true;
  return false;
}

// A program whose words carry no reprocessing mark (Finnish) names none:
// its template is the start values and the next number alone.
template <class U>
bool german_init_word(rvm::Rule& r, const U& u) {
  const int32_t number = field_word(u.word.cell(r), u.name);
  int32_t reproc = 0;
  if constexpr (requires { u.reproc; }) reproc = field_word(u.word.cell(r), u.reproc);
  if (u.lang.get(r) != u.code_3.get(r)) copy_token(r, u.word, u.start);
  set_field(r, u.word, u.name, rvm::kTypeShort, number + 1);
  if constexpr (requires { u.reproc; }) {
    if (carries_reproc(r, u)) set_field(r, u.word, u.reproc, rvm::kTypeShort, reproc);
  }
  return true;
}

// Word building clears the reprocessing mark the template carries.
template <class U>
bool german_reset_word_vals(rvm::Rule& r, const U& u, rvm::PtrVar) {
  if (carries_reproc(r, u)) set_field(r, u.word, u.reproc, rvm::kTypeShort, field_word(u.start.cell(r), u.reproc));
  return true;
}

// The Portuguese program's template is the German one, and in language 7
// it keeps the category and the subcategory too from the word just
// inserted (a number word's reading waits on them) until word building
// puts the start values back.
#define PORTUGUESE_WORD_TEMPLATE_USES(X) \
  GERMAN_WORD_TEMPLATE_USES(X)           \
  X(Field, category, "word.category")    \
  X(Field, subcat, "word.subcat")
RVM_USES(PortugueseWordTemplateUses, PORTUGUESE_WORD_TEMPLATE_USES);

bool portuguese_init_word(rvm::Rule& r, const PortugueseWordTemplateUses& u) {
  const int32_t category = field_word(u.word.cell(r), u.category);
  const int32_t subcat = field_word(u.word.cell(r), u.subcat);
  german_init_word(r, u);
  if (u.lang.get(r) == u.code_7.get(r)) {
    set_field(r, u.word, u.category, rvm::kTypeShort, category);
    set_field(r, u.word, u.subcat, rvm::kTypeShort, subcat);
  }
  return true;
}

bool portuguese_reset_word_vals(rvm::Rule& r, const PortugueseWordTemplateUses& u, rvm::PtrVar w) {
  german_reset_word_vals(r, u, w);
  if (u.lang.get(r) == u.code_7.get(r)) {
    set_field(r, u.word, u.category, rvm::kTypeShort, field_word(u.start.cell(r), u.category));
    set_field(r, u.word, u.subcat, rvm::kTypeShort, field_word(u.start.cell(r), u.subcat));
  }
  return true;
}

// The Finnish program's template is the German one without the
// reprocessing mark, which its words do not carry.
#define FINNISH_WORD_TEMPLATE_USES(X)     \
  X(Token, word, "word_template")         \
  X(Token, start, "default_word_record")  \
  X(Field, name, "word.name")             \
  X(Short, lang, "current_language")      \
  X(Short, code_3, "language_code_3")
RVM_USES(FinnishWordTemplateUses, FINNISH_WORD_TEMPLATE_USES);

#define INSERT_WORD_USES(X)                  \
  X(Stream, word, "word")                    \
  X(Stream, klatt, "klatt")                  \
  X(Stream, char_count, "char_count")        \
  X(Token, word_template, "word_template")   \
  X(Token, klatt_template, "klatt_template") \
  X(Streams, at_start, "word_start_streams") \
  X(Streams, at_end, "word_end_streams")     \
  X(Rule, init, "init_word")
RVM_USES(InsertWordUses, INSERT_WORD_USES);
// The Spanish programs' form records where the sentence's first word (the
// first numbered, as the sentence reset starts the numbers at 1) begins:
// their capitalised-word and proper-name tests take a capital there for
// the sentence's, not a name's. A mark or an inverted question mark
// before it is no word and does not move it.
#define SPANISH_INSERT_WORD_USES(X) \
  INSERT_WORD_USES(X)               \
  X(Field, name, "word.name")       \
  X(Ptr, first_word, "word_start_mark")
RVM_USES(SpanishInsertWordUses, SPANISH_INSERT_WORD_USES);

template <class U>
bool insert_word(rvm::Rule& r, const U& u, rvm::PtrVar w, rvm::PtrVar end) {
  if (!r.insert_token(u.word, u.word_template.cell(r), w, end)) return false;
  if constexpr (requires { u.first_word; }) {
    if (field_word(u.word_template.cell(r), u.name) == 1) u.first_word.set(r, w.get());
  }
  if (!r.insert_token(u.klatt, u.klatt_template.cell(r), w, end)) return false;
  // A word starts a count token of its own.
  if (!r.on_stream(w.get(), u.char_count)) {
    const rvm::PtrVar before = r.ptr_local();
    if (r.scan(w, u.char_count, rvm::leftwards, rvm::unfenced) && r.keep_scan(before))
      project(r, before, w, u.char_count);
  }
  sync_all(r, u.at_start, w);
  sync_all(r, u.at_end, end);
  r.call(u.init);
  return true;
}

// A program whose years are read as plain numbers names only the
// annotation it keeps.
#define WORD_STRESS_USES(X)               \
  X(Stream, inp, "inp")                   \
  X(Token, word, "word_template")         \
  X(Value, str, "word.annot=str")         \
  X(Value, str_acc, "word.annot=str_acc") \
  X(Field, annot, "word.annot")
RVM_USES(WordStressUses, WORD_STRESS_USES);
#define YEAR_STRESS_USES(X)                   \
  WORD_STRESS_USES(X)                         \
  X(Field, stress_level, "word.stress_level") \
  X(Short, number_kind, "number_kind")        \
  X(Short, year_number, "year_number")        \
  X(Short, zero, "zero_value")                \
  X(Text, keeps_stress, "year_stress.keep")
RVM_USES(YearStressUses, YEAR_STRESS_USES);

// A word whose stress an annotation gave keeps it (the rule fails). In a
// year read as several words every word but the last (and but one before
// the literal) is unstressed.
template <class U>
bool set_specific_word_stress(rvm::Rule& r, const U& u, rvm::PtrVar, rvm::PtrVar, rvm::PtrVar end, rvm::PtrVar e) {
  const int32_t annot = field_word(u.word.cell(r), u.annot);
  if (annot == u.str.value || annot == u.str_acc.value) return false;
  if constexpr (requires { u.year_number; }) {
    if (u.number_kind.get(r) != u.year_number.get(r)) return true;
    if (end.get() == e.get()) return true;
    if (r.scan(end, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.keeps_stress)) return true;
    set_field(r, u.word, u.stress_level, rvm::kTypeShort, u.zero.get(r));
  }
  return true;
}

#define BUILD_WORDS_USES(X)                     \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Value, letter, "inp.character_type=letter") \
  X(Short, spr_pending, "spr_pending")          \
  X(Rule, insert, "insert_word")                \
  X(Rule, stress, "set_specific_word_stress")   \
  X(Rule, reset, "reset_word_vals")
RVM_USES(BuildWordsUses, BUILD_WORDS_USES);
// The German form: no stress rule of its own (German years are read as
// plain numbers, stressed by the word rules), a phonetic block with no
// phones is a word at its start, and the walk is skipped for the language
// that builds its words itself (language code 6).
#define GERMAN_BUILD_WORDS_USES(X)                \
  X(Stream, inp, "inp")                           \
  X(Stream, phone, "phone")                       \
  X(Value, letter, "inp.character_type=letter")   \
  X(Short, spr_pending, "spr_pending")            \
  X(Short, language, "current_language")          \
  X(Short, own_words_language, "language_code_6") \
  X(Rule, insert, "insert_word")                  \
  X(Rule, reset, "reset_word_vals")
RVM_USES(GermanBuildWordsUses, GERMAN_BUILD_WORDS_USES);

template <class U>
bool build_words(rvm::Rule& r, const U& u, rvm::PtrVar t, rvm::PtrVar e) {
  const rvm::PtrVar w = r.ptr_local(), end = r.ptr_local();
  constexpr bool german = requires { u.own_words_language; };
  bool walk = true;
  if constexpr (german) {
    end.set(r, t.get());
    walk = u.language.get(r) != u.own_words_language.get(r);
  }
  if (u.spr_pending.get(r) == 1) {
    // Phonetic text: one word over the phones that follow.
    if (r.scan(t, u.phone, rvm::rightwards, rvm::unfenced)) {
      while (r.token_next(u.phone) && r.over_token()) {
      }
      r.keep_scan(end);
    }
    r.call(u.insert, t, end);
    u.spr_pending.set(r, int16_t{0});
  } else if (walk) {
    // The walk stops at E; each run of letters before it is one word. It
    // stops where only marks stand before E too: a span whose characters a
    // rule deleted (Castilian drops an apostrophe) ends at a mark beside
    // the walk's own, and scanning on read the text after it as words.
    // A run of letters stops there as well: a span whose last characters
    // went (an ordinal's indicator) leaves its end beside another mark, and
    // the run went on over a letter of the next span (the apostrophe after
    // 1º'), whose word then covered both.
    w.set(r, t.get());
    while (r.token_between(w.get(), e.get(), u.inp) && r.scan(w, u.inp, rvm::rightwards, rvm::unfenced) &&
           r.token_next(u.inp)) {
      if (!r.is(u.letter)) {
        r.over_token();
        r.keep_scan(w);
        continue;
      }
      while (r.token_next(u.inp) && r.is(u.letter) && r.over_token() && r.keep_scan(end) &&
             r.token_between(end.get(), e.get(), u.inp)) {
      }
      if constexpr (!german) r.call(u.stress, t, w, end, e);  // its failure only keeps an annotated stress
      r.call(u.insert, w, end);
      w.set(r, end.get());
    }
  }
  r.call(u.reset, e);
  return true;
}

#define PROJECT_SYNC_USES(X)      \
  X(Stream, phone, "phone")       \
  X(Stream, morph, "morph")       \
  X(Stream, word, "word")         \
  X(Stream, klatt, "klatt")       \
  X(Stream, syllable, "syllable") \
  X(Stream, ms, "Ms")
RVM_USES(ProjectSyncUses, PROJECT_SYNC_USES);

// The span between a and b onto the word-level streams (not the phrases').
bool project_word_boundary_sync(rvm::Rule& r, const ProjectSyncUses& u, rvm::PtrVar a, rvm::PtrVar b) {
  for (int32_t s : {u.phone.number, u.morph.number, u.word.number, u.klatt.number, u.syllable.number, u.ms.number})
    project(r, a, b, s);
  return true;
}

#define FINAL_SYNC_USES(X)                            \
  X(Stream, word, "word")                             \
  X(Stream, phone, "phone")                           \
  X(Stream, inp, "inp")                               \
  X(Text, final_boundary, "blank")                    \
  X(Rule, project_sync, "project_word_boundary_sync")
RVM_USES(FinalSyncUses, FINAL_SYNC_USES);

// Closes the normalized input with a final boundary before E; S moves to
// the position before it.
bool create_final_sync(rvm::Rule& r, const FinalSyncUses& u, rvm::PtrVar s, rvm::PtrVar e) {
  r.insert_before(u.final_boundary, e);
  r.keep_left(s);
  if (!r.on_stream(s.get(), u.word)) r.call(u.project_sync, s, e);
  if (!r.on_stream(e.get(), u.phone)) project(r, s, e, u.phone);
  return true;
}

}  // namespace

RVM_SHARED(init_word);
RVM_SHARED(reset_word_vals);
namespace german_form {
RVM_SHARED_AS(init_word, german_init_word<GermanWordTemplateUses>);
RVM_SHARED_AS(reset_word_vals, german_reset_word_vals<GermanWordTemplateUses>);
}  // namespace german_form
namespace finnish_form {
RVM_SHARED_AS(init_word, german_init_word<FinnishWordTemplateUses>);
}  // namespace finnish_form
namespace portuguese_form {
RVM_SHARED_AS(init_word, portuguese_init_word);
RVM_SHARED_AS(reset_word_vals, portuguese_reset_word_vals);
}  // namespace portuguese_form
RVM_SHARED_DECL(insert_word);
constexpr ::rvm::SharedRule insert_word_rule = ::rvm::shared_rule<insert_word<InsertWordUses>, 2>("insert_word");
namespace spanish_form {
RVM_SHARED_DECL(insert_word);
constexpr ::rvm::SharedRule insert_word_rule = ::rvm::shared_rule<insert_word<SpanishInsertWordUses>, 2>("insert_word");
}  // namespace spanish_form
RVM_SHARED_AS(set_specific_word_stress, set_specific_word_stress<YearStressUses>);
RVM_SHARED_DECL(set_specific_word_stress_keeping_annotation);
constexpr ::rvm::SharedRule set_specific_word_stress_keeping_annotation_rule =
    ::rvm::shared_rule<set_specific_word_stress<WordStressUses>>("set_specific_word_stress");
RVM_SHARED_DECL(build_words);
constexpr ::rvm::SharedRule build_words_rule =
    ::rvm::shared_rule<build_words<BuildWordsUses>, 4>("build_words");
namespace german_form {
RVM_SHARED_DECL(build_words);
constexpr ::rvm::SharedRule build_words_rule =
    ::rvm::shared_rule<build_words<GermanBuildWordsUses>, 4>("build_words");
}  // namespace german_form
RVM_SHARED(project_word_boundary_sync);
RVM_SHARED(create_final_sync);

}  // namespace lang_common::text
