// The kernel test programs: streams, globals, layouts and registration.
#include "tests/Engine/Runtime/testlang/tst_kernel_lang.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/program/rvm_call.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace tstk {

// Code 0 is the undefined letter, 1 the space; then a-z, the apostrophe
// and three Windows-1252 letters.
const char kLetters[] = "\0 abcdefghijklmnopqrstuvwxyz'\xdf\xe7\xe9";
// The list has 1 + 1 + 26 + 1 + 3 = 32 codes, and the literal adds a terminator, which gives 33.
// Because the first code is a zero byte, strlen would say 0; the length has to come from
// kLetterCount. When adding a letter, mind that a hex escape swallows any hex digit written right
// after it.
static_assert(sizeof kLetters == kLetterCount + 1);

namespace {

// Works on real arrays only; a pointer is refused at compile time. It keeps the global counts of
// both manifests in step with their tables.
template <class T, std::size_t N>
constexpr int count_of(const T (&)[N]) {
  return static_cast<int>(N);
}

// Setters store a field's value at its place in the token data.
template <int At>
void set_byte(void* data, const void* value) {
  // A copy by memcpy needs no alignment of data or value, whatever At is.
  std::memcpy(static_cast<char*>(data) + At, value, 1);
}
// At counts bytes, not shorts, so the second short field of a record uses 2 and the third 4. The
// two bytes are copied in the machine's own order.
template <int At>
void set_short(void* data, const void* value) {
  std::memcpy(static_cast<char*>(data) + At, value, 2);
}

// ---- Stream names for the manifests -----------------------------------------
const char* const kCase[] = {"undefined", "lower", "upper"};
const char* const kLetterType[] = {"undefined", "vow", "con"};
const char* const kClass[] = {"undefined", "vow", "con", "glide"};
const char* const kAfter[] = {"undefined", "h", "glot"};
// Stored as a short in the word stream although there are only four names: none 0, str 1, acc 2,
// str_acc 3.
const char* const kAnnot[] = {"none", "str", "acc", "str_acc"};

// Gives each letter code a printable name: "undefined" for 0, "a" for 2, the apostrophe for 28.
// The pointers refer to strings in the static text array, so those strings must never be changed
// once the names are made. call_once lets several threads ask for the table at the same time.
const char* const* letter_names() {
  static const char* names[kLetterCount];
  static std::string text[kLetterCount];
  static std::once_flag once;
  std::call_once(once, [] {
    for (int i = 0; i < kLetterCount; ++i) {
      // Code 0 needs its own name, since a string made of the zero byte would read as empty
      // through c_str(). The last three codes become single Windows-1252 bytes, which are not
      // valid UTF-8 if printed as such.
      text[i] = i == 0 ? std::string("undefined") : std::string(1, kLetters[i]);
      names[i] = text[i].c_str();
    }
  });
  return names;
}

// The names are made up from the code, p0 to p50, and only the last one, 51, is "#". The number 52
// also appears in the chart's and the manifest's field lists and has to change along with this
// one.
const char* const* phone_names() {
  static const char* names[52];
  static std::string text[52];
  static std::once_flag once;
  std::call_once(once, [] {
    for (int i = 0; i < 52; ++i) {
      text[i] = i == 51 ? std::string("#") : "p" + std::to_string(i);
      names[i] = text[i].c_str();
    }
  });
  return names;
}

// ---- Chart declarations --------------------------------------------------------
const uint16_t kOffsets[] = {0, 1, 2, 3, 4, 5, 6};
// Field i of a record made only of shorts lies at byte 2 * i; the seventh klatt field, breathi, is
// thus at 12 and the record takes 14 bytes.
const uint16_t kShortOffsets[] = {0, 2, 4, 6, 8, 10, 12};
// Entry i writes the byte that kOffsets gives for field i. Streams with fewer than seven byte
// fields use the front part of both arrays, which works as long as their fields are declared in
// memory order with no gaps.
const rvm_field_setter kByteSetters[] = {set_byte<0>, set_byte<1>, set_byte<2>, set_byte<3>,
                                         set_byte<4>, set_byte<5>, set_byte<6>};
// The counterpart for kShortOffsets: entry i writes the two bytes from 2 * i on. A stream must
// take its offsets and setters from the same pair of arrays.
const rvm_field_setter kShortSetters[] = {set_short<0>, set_short<2>, set_short<4>, set_short<6>,
                                          set_short<8>, set_short<10>, set_short<12>};
// Shared by all the streams. Its 16 bytes are enough for the largest record, the 14 bytes of
// klatt.
const unsigned char kZeros[16] = {};

// A function and not a plain constant, because letter_names() has to run first. The static inside
// is built on the first call, so the order in which globals are initialised does not matter.
const rvm_field_decl* inp_fields() {
  static const rvm_field_decl f[] = {{"name", "%d", letter_names(), 0, kLetterCount, rvm::kTypeEnum8, 1},
                                     {"letcase", "%d", kCase, 0, 3, rvm::kTypeEnum8, 0},
                                     {"afterslash", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 0},
                                     {"character_type", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 0},
                                     {"letter_type", "%d", kLetterType, 0, 3, rvm::kTypeEnum8, 0}};
  return f;
}
// The order of the fields is also their byte order, as the stream uses kOffsets: name is byte 0,
// class 1, and after is byte 5.
const rvm_field_decl* phone_fields() {
  static const rvm_field_decl f[] = {{"name", "%d", phone_names(), 0, 52, rvm::kTypeEnum8, 1},
                                     {"class", "%d", kClass, 0, 4, rvm::kTypeEnum8, 0},
                                     {"voicing", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 0},
                                     {"sonority", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 0},
                                     {"manner_of_artic", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 0},
                                     {"after", "%d", kAfter, 0, 3, rvm::kTypeEnum8, 0}};
  return f;
}
const rvm_field_decl kCountFields[] = {{"name", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}};
// Serves both the morph and the inton stream, whose tokens carry nothing but a one-byte name.
const rvm_field_decl kPlainFields[] = {{"name", "%d", nullptr, 0, 0, rvm::kTypeEnum8, 1}};
const rvm_field_decl kWordFields[] = {{"name", "%d", nullptr, 0, 0, rvm::kTypeShort, 1},
                                      {"annot", "%d", kAnnot, 0, 4, rvm::kTypeShort, 0}};
// Seven shorts, the only record here with that many fields. The compound globals klatt_var and
// voice_now hold one such record and therefore declare 14 bytes; a field added here changes that
// size in both programs.
const rvm_field_decl kKlattFields[] = {
    {"f0", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}, {"f1", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
    {"f2", "%d", nullptr, 0, 0, rvm::kTypeShort, 0}, {"f3", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
    {"f4", "%d", nullptr, 0, 0, rvm::kTypeShort, 0}, {"f5", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
    {"breathi", "%d", nullptr, 0, 0, rvm::kTypeShort, 0}};
const rvm_field_decl kSyllFields[] = {{"name", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}};
const rvm_field_decl kMsFields[] = {{"dur", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}};

// Describes the chart that both programs use. The position of a stream is its number, so
// char_count is 0, inp 1 and Ms 8, and manifest_streams() has to name the streams in this same
// order.
const rvm_stream_decl* stream_table() {
  static const rvm_stream_decl t[] = {
      {"char_count", kCountFields, kShortOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
      {"inp", inp_fields(), kOffsets, kByteSetters, nullptr, kZeros, 0, 0, 5, 6, 0, 0, 1, '<', '>', 0, 0, 1},
      {"phone", phone_fields(), kOffsets, kByteSetters, nullptr, kZeros, 0, 0, 6, 6, 0, 0, 0, '(', ')', 0, 0, 1},
      {"morph", kPlainFields, kOffsets, kByteSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
      {"word", kWordFields, kShortOffsets, kShortSetters, nullptr, kZeros, 0, 0, 2, 4, 0, 0, 0, '[', ']', 0, 0, 1},
      {"inton", kPlainFields, kOffsets, kByteSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
      {"klatt", kKlattFields, kShortOffsets, kShortSetters, nullptr, kZeros, 0, 0, 7, 14, 0, 0, 0, '(', ')', 0, 0, 1},
      {"syllable", kSyllFields, kShortOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
      {"Ms", kMsFields, kShortOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 1, 0, 1},
  };
  return t;
}

// ---- Manifests ---------------------------------------------------------------
const rvm::StreamDecl* manifest_streams() {
  // The same nine streams again in the form a manifest wants: names and value names, without
  // offsets, sizes or setters. Value lists such as kLetterType are shared with the chart's fields,
  // so a value added there reaches both, but the counts beside them are written out and need
  // changing in each place.
  static const rvm::FieldDecl inp[] = {{"name", letter_names(), kLetterCount}, {"letcase", kCase, 3},
                                       {"afterslash", nullptr, 0}, {"character_type", nullptr, 0},
                                       {"letter_type", kLetterType, 3}};
  static const rvm::FieldDecl phone[] = {{"name", phone_names(), 52}, {"class", kClass, 4}, {"voicing", nullptr, 0},
                                         {"sonority", nullptr, 0}, {"manner_of_artic", nullptr, 0},
                                         {"after", kAfter, 3}};
  static const rvm::FieldDecl plain[] = {{"name", nullptr, 0}};
  static const rvm::FieldDecl word[] = {{"name", nullptr, 0}, {"annot", kAnnot, 4}};
  static const rvm::FieldDecl klatt[] = {{"f0", nullptr, 0}, {"f1", nullptr, 0}, {"f2", nullptr, 0}, {"f3", nullptr, 0},
                                         {"f4", nullptr, 0}, {"f5", nullptr, 0}, {"breathi", nullptr, 0}};
  static const rvm::StreamDecl s[] = {{"char_count", plain, 1}, {"inp", inp, 5},      {"phone", phone, 6},
                                      {"morph", plain, 1},      {"word", word, 2},    {"inton", plain, 1},
                                      {"klatt", klatt, 7},      {"syllable", plain, 1}, {"Ms", plain, 1}};
  return s;
}
// Written by hand, and used for the instances as well as for the manifests. It has to follow any
// change in the two stream tables, which are local to their functions.
constexpr int kStreamCount = 9;

// These four letters shorten the kind column of the two global tables below, so that two entries
// fit on a line.
constexpr uint8_t P = rvm::kCodePointer;
constexpr uint8_t S = rvm::kCodeShort;
constexpr uint8_t R = rvm::kCodeReal;
constexpr uint8_t C = rvm::kCodeCompound;

// Program K: the layout's globals in layout order.
const rvm::GlobalDecl kGlobalsK[] = {
    {"sentence_start", P, nullptr, 0, nullptr}, {"chart_start", P, nullptr, 0, nullptr},
    {"chart_end", P, nullptr, 0, nullptr},      {"count_mark", P, nullptr, 0, nullptr},
    {"input_char_count", S, nullptr, 0, nullptr}, {"counted_chars", S, nullptr, 0, nullptr},
    {"lang_code_2", S, nullptr, 0, nullptr},    {"current_language", S, nullptr, 0, nullptr},
    {"mode2_min_first", S, nullptr, 0, nullptr}, {"mode2_min_second", S, nullptr, 0, nullptr},
    {"lang_code_6", S, nullptr, 0, nullptr},    {"klatt_var", C, "klatt", 14, nullptr},
    {"voicing_enable", S, nullptr, 0, nullptr},   {"voicing_point_flag", R, nullptr, 0, nullptr},
    {"av_track", S, nullptr, 0, nullptr},        {"af_track", S, nullptr, 0, nullptr},
    {"fnp_track", S, nullptr, 0, nullptr},       {"fnz_track", S, nullptr, 0, nullptr},
    {"fric_ref_position", P, nullptr, 0, nullptr},  {"fric_point_time", R, nullptr, 0, nullptr},
    {"speed_factor_1", R, nullptr, 0, nullptr},    {"speed_factor_2", R, nullptr, 0, nullptr},
    {"speed_ref_position", P, nullptr, 0, nullptr}, {"speed_flag", S, nullptr, 0, nullptr},
    {"min_duration", S, nullptr, 0, nullptr},    {"min_duration_special", S, nullptr, 0, nullptr},
    {"special_min_kind", S, nullptr, 0, nullptr}, {"recorded_kind", S, nullptr, 0, nullptr},
    {"recorded_duration", S, nullptr, 0, nullptr},      {"lang_code_3", S, nullptr, 0, nullptr},
    {"lengthen_gate_lower", S, nullptr, 0, nullptr}, {"lengthen_gate_upper", S, nullptr, 0, nullptr},
    {"lengthen_gate_equal_1", S, nullptr, 0, nullptr},         {"lengthen_gate_equal_2", S, nullptr, 0, nullptr},
    {"lengthen_flag", S, nullptr, 0, nullptr}, {"input_end", P, nullptr, 0, nullptr},
    {"accent_fallback", P, nullptr, 0, nullptr}, {"accent_result", P, nullptr, 0, nullptr},
};

// Program L: another order, padding between, and its own names for a few
// roles (the layout's names are their aliases).
const char* const kSentAlias[] = {"sentence_start", nullptr};
// A request for klatt_var ends up at voice_now in program L. Each alias list ends with a null.
const char* const kVoiceAlias[] = {"klatt_var", nullptr};
// Likewise af_track is found as frication_track.
const char* const kAfAlias[] = {"af_track", nullptr};
// Has every role of program K plus four globals of its own, pad_a, chart_first, pad_b and pad_c:
// 42 entries against 38. As the order differs and the extra entries shift what follows, a kernel
// gets the right variable in both programs only if it goes through the bound layout and never
// through a fixed position.
const rvm::GlobalDecl kGlobalsL[] = {
    {"pad_a", S, nullptr, 0, nullptr},          {"chart_first", P, nullptr, 0, nullptr},
    {"chart_start", P, nullptr, 0, nullptr},    {"chart_end", P, nullptr, 0, nullptr},
    {"voice_now", C, "klatt", 14, kVoiceAlias}, {"accent_result", P, nullptr, 0, nullptr},
    {"lengthen_flag", S, nullptr, 0, nullptr}, {"lengthen_gate_equal_2", S, nullptr, 0, nullptr},
    {"lengthen_gate_equal_1", S, nullptr, 0, nullptr},         {"lengthen_gate_upper", S, nullptr, 0, nullptr},
    {"lengthen_gate_lower", S, nullptr, 0, nullptr}, {"pad_b", R, nullptr, 0, nullptr},
    {"lang_code_3", S, nullptr, 0, nullptr},    {"recorded_duration", S, nullptr, 0, nullptr},
    {"recorded_kind", S, nullptr, 0, nullptr}, {"special_min_kind", S, nullptr, 0, nullptr},
    {"min_duration_special", S, nullptr, 0, nullptr},  {"min_duration", S, nullptr, 0, nullptr},
    {"speed_flag", S, nullptr, 0, nullptr},   {"accent_fallback", P, nullptr, 0, nullptr},
    {"speed_ref_position", P, nullptr, 0, nullptr}, {"speed_factor_2", R, nullptr, 0, nullptr},
    {"speed_factor_1", R, nullptr, 0, nullptr},    {"fric_point_time", R, nullptr, 0, nullptr},
    {"fric_ref_position", P, nullptr, 0, nullptr},  {"fnz_track", S, nullptr, 0, nullptr},
    {"fnp_track", S, nullptr, 0, nullptr},       {"frication_track", S, nullptr, 0, kAfAlias},
    {"av_track", S, nullptr, 0, nullptr},        {"voicing_point_flag", R, nullptr, 0, nullptr},
    {"voicing_enable", S, nullptr, 0, nullptr},   {"lang_code_6", S, nullptr, 0, nullptr},
    {"mode2_min_second", S, nullptr, 0, nullptr}, {"mode2_min_first", S, nullptr, 0, nullptr},
    {"current_language", S, nullptr, 0, nullptr}, {"lang_code_2", S, nullptr, 0, nullptr},
    {"counted_chars", S, nullptr, 0, nullptr},  {"input_char_count", S, nullptr, 0, nullptr},
    {"count_mark", P, nullptr, 0, nullptr},     {"input_end", P, nullptr, 0, nullptr},
    {"pad_c", S, nullptr, 0, nullptr},          {"sent_start", P, nullptr, 0, kSentAlias},
};

// A few native rows, bound as a program binds them.
constexpr rvm_rule kRules[] = {
    {"insert_dur", rvm::trampoline<&rvm::native::insert_dur<>>()},
    {"count_chars", rvm::trampoline<&rvm::native::count_chars>()},
    {"find_most_stressed_syll", rvm::trampoline<&rvm::native::find_most_stressed_syll>()},
    {"ger_legal_initial_cons", kavro61_german_onset},
};
// make_manifest() passes kRuleCount with kRules, so a row added to the table without raising the
// count in the header stops the build.
static_assert(sizeof kRules / sizeof kRules[0] == kRuleCount);

// Each program has its own tables and layouts, so binding one leaves those of the other as they
// were. They have static lifetime, like the records they are bound for.
rvm::ProgramTables g_tables_k, g_tables_l;
rvm::KernelLayouts g_layouts_k, g_layouts_l;
uint32_t* g_symbols_k = nullptr;
uint32_t* g_symbols_l = nullptr;

// One function does for both programs, because they have the same streams.
int link_new(void* instance) { return tst::module_link_new(instance, kStreamCount); }

// The layouts are bound only if the program itself was bound, as the || skips the second call
// after a failure. One message covers both steps, with the text of the step that failed. Nothing
// is returned, so a caller learns of a failure from stderr or from the state of the record.
void bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables, rvm::KernelLayouts& layouts) {
  std::string error;
  if (!rvm::bind_program(m, record, tables, &error) || !rvm::bind_kernel_layouts(m, record, kLayouts, &layouts, &error))
    std::fprintf(stderr, "test program %s was not bound: %s\n", record->module_name, error.c_str());
}
// The registry's callback gets only the record, so this and bind_l supply the manifest and the
// storage that belong to it.
void bind_k(rvm_lang* record) { bind_with(manifest_k(), record, g_tables_k, g_layouts_k); }
void bind_l(rvm_lang* record) { bind_with(manifest_l(), record, g_tables_l, g_layouts_l); }

// Begins with the English layout and replaces only the two entries that depend on this chart's own
// numbering. The rest is inherited, so a change in the English layout carries over to these tests.
rvm::KernelLayoutDecl make_layouts() {
  rvm::KernelLayoutDecl d = rvm::kEnglishLayouts;
  d.vc_code = kMannerVC;
  d.after_field = kPhAfter;
  return d;
}

// The two programs share streams and rule rows and differ in id, name, instance size and globals.
// The values go in by position, so their order must be that of the Manifest's members. The nulls
// and zeros at the end mean that these programs bring no data tables.
rvm::Manifest make_manifest(int32_t id, const char* name, int32_t size, const rvm::GlobalDecl* globals, int count) {
  return rvm::Manifest{id,      name,    size,    manifest_streams(), kStreamCount, globals, count, kRules, kRuleCount,
                       nullptr, 0,       nullptr, 0,                  nullptr,      0,       nullptr, 0};
}

// Sets what does not depend on binding. The symbols pointer is per program, so that K and L never
// share a symbol table.
void fill(rvm_lang& r, const char* name, uint32_t** symbols) {
  r.module_name = name;
  r.display_name = name;
  r.symbol_ref = symbols;
  r.link_new = link_new;
  r.link_delete = tst::module_link_delete;
  // The cast only satisfies the record's non-const field; the table is const and must not be
  // written through it.
  r.stream_table = const_cast<rvm_stream_decl*>(stream_table());
  // The count goes with the pointer because the list begins with a zero byte and cannot be read as
  // a C string.
  r.code_points = kLetters;
  r.code_point_count = kLetterCount;
  r.send_changed = 1;
}

}  // namespace

// Defined outside the unnamed namespace, so tests can reach it as well as bind_with().
const rvm::KernelLayoutDecl kLayouts = make_layouts();

// Both records are empty until register_programs() has run.
rvm_lang lang_k{};
rvm_lang lang_l{};

// Built on first use and the same object ever after, so references and pointers to it stay valid.
const rvm::Manifest& manifest_k() {
  static const rvm::Manifest m = make_manifest(0x10010, "Parlandor Test K", 1024, kGlobalsK, count_of(kGlobalsK));
  return m;
}
const rvm::Manifest& manifest_l() {
  // The instance is larger than K's 1024, in a program that also has more globals.
  static const rvm::Manifest m = make_manifest(0x10011, "Parlandor Test L", 1200, kGlobalsL, count_of(kGlobalsL));
  return m;
}

// Safe to call from every test that needs the programs, since the work happens once. Both records
// are filled before they are registered, so the registry never sees one without its stream table
// or link functions. The binding itself is left to the callbacks.
void register_programs() {
  static std::once_flag once;
  std::call_once(once, [] {
    fill(lang_k, "tstk", &g_symbols_k);
    fill(lang_l, "tstl", &g_symbols_l);
    // The id is repeated from manifest_k(), and the other one from manifest_l(); a change has to
    // be made in both places.
    rvm_lang_register(&lang_k, bind_k, 0x10010);
    rvm_lang_register(&lang_l, bind_l, 0x10011);
  });
}

}  // namespace tstk
