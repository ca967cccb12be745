// parlandor-trace: runs a language's rule program over a text and prints
// what it made of each sentence.
//
//   parlandor-trace [-v VOICE] [--tokens] [--words] [--phrases] [--timing]
//                   [--log] [--phonemes] [--ipa] [--no-spr] [--tags] TEXT
//
// The voice is named as parlandor-speak names it (a dialect, a preset, both
// as DIALECT:PRESET, or a voice name; default enus:1); the program is the
// one the runtime's registry binds for the dialect. A text that is not
// UTF-8 is refused (exit 4), as a voice refuses it. The text reaches the
// program as it does from a voice of the engine: prepared by the bridge
// (format characters dropped, Windows-1252 for the single-byte languages,
// backquotes blanked, the US English prepass), with the command
// interface's decoding (for Greek its admission), language switches and
// period after a text that ends in a letter, the render's text pipeline
// (voice controls out of the text), the generation driver's clock rewrite,
// the engine's text filters (PVV_HETERO=on: the heteronym filter), and
// escaped as the synthesis thread escapes it
// (a backslash, caret or vertical bar of the text reaches the rules as a character, not
// as an escape of the program's input); what the program writes back in Windows-1252 is
// printed as UTF-8. By default each
// sentence's phonetic printout (what the program writes on "sprout") is
// printed on a line of its own. The options add, before it:
//   --tokens   the input tokens: each count token's characters and the
//              count of input characters up to its end
//   --words    the words: their characters, number, category, subcategory
//              (the second category of a program that names it cat2) and
//              stress level
//   --phrases  the normalized characters with "|" at intonation-phrase
//              boundaries ("§" is the phrase-end marker), then each
//              intonation phrase's characters with its type, nuclear
//              tone, phrase tone and boundary tone
//              (--tokens and --phrases leave out a digit that stands
//              outside the words of its input token: what a number's
//              reader left of its digits, the zero of 40, which has no
//              phones)
//   --timing   after the speech stage: each phone with its start and end
//              time in ms (the Ms stream summed from the chart's start),
//              and the points of the F0, F1, F2, AV, AF and OQ tracks
//              (time ms:value);
//              synthesis is off, so the tracks keep their points.
//              They are the rules' tracks: the voice controls of a text
//              read with --tags (`vb, `vv, `vg, `vh, `vr, `vy and a
//              preset `vN) shape the frames as the voice renders them,
//              after the rules, and are not in them; each such control
//              is told on standard error (a preset chosen with -v is
//              the rules' own and is in them)
// and after it:
//   --phonemes the printout's phones in the program's notation
//   --ipa      the same phones in IPA (the program's ipa.txt)
// and after the last sentence:
//   --log      what the program wrote on its error log (the rules it
//              reached that are not built yet)
//   --no-spr   leaves the phonetic printout out
//   --tags     keeps the text's backquotes (annotations, phonetic blocks),
//              as a voice with annotations on hands them over: the speech
//              service turns them on for its requests; off, they are
//              blanked as for any other voice. The text after a switch to
//              another language is left out (that language's program
//              reads it), and said so on standard error
//
// Every printout goes by names (streams, fields, globals and rules) looked
// up in the program's manifest, so any program that has those names traces
// the same way; one that lacks a name an option needs is told so.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Command/generation/kavro61_clock.h"
#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/generation/rules_render.h"
#include "Engine/Command/interface/spk_inline.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Services/engine_handle.h"
#include "Engine/Services/engine_instance.h"
#include "Engine/Services/romanizer.h"
#include "Engine/Services/synth_side.h"
#include "Engine/Text/greek_text.h"
#include "Engine/Text/unicode_admission.h"
#include "Shared/Bridge/pv_bridge_internal.h"
#include "tools/printable.h"
#include "tools/phones/phones.h"
#include "tools/voices.h"

namespace {

constexpr int kFailed = 1;       // the program could not start, or phones lack their IPA
constexpr int kRuleError = 2;    // the program raised a rule error
constexpr int kCannotTrace = 3;  // no program for the language, or it lacks what an option needs
constexpr int kUnreadable = 4;   // text that is not UTF-8, which a voice refuses to speak
constexpr int kBadUsage = 64;

const char kVoicesText[] =
#include "voices_text.inc"
    ;

struct Options {
  bool tokens = false, words = false, phrases = false, timing = false, log = false, spr = true;
  bool phonemes = false, ipa = false, tags = false;
  std::string voice, text;
};

void complain(const std::string& what) { std::fprintf(stderr, "parlandor-trace: %s\n", what.c_str()); }

void usage(std::FILE* to) {
  std::fputs(
      "usage: parlandor-trace [-v VOICE] [--tokens] [--words] [--phrases] [--timing] [--log]\n"
      "                       [--phonemes] [--ipa] [--no-spr] [--tags] TEXT\n"
      "Runs the rule program of VOICE's language (named as parlandor-speak names it;\n"
      "default enus:1) over TEXT and prints, per sentence, its phonetic printout, and\n"
      "with the options the input tokens, the words, the intonation-phrase boundaries\n"
      "and each phrase's type and tones, the phones' times and the F0, F1, F2, AV, AF and OQ tracks, the printout's phones in\n"
      "the program's notation and in IPA, and the program's error log. TEXT reaches the\n"
      "program as a voice of the engine hands it over (with --tags, one with\n"
      "annotations on: backquotes kept). The tracks are the rules' own: a voice control\n"
      "of the text (`vb, `vv, `vg, `vh, `vr, `vy, a preset `vN) shapes the sound as the\n"
      "voice renders it, after the rules, and --timing tells each one on standard error.\n"
      "The engine's text filters apply as they do for the voice (PVV_HETERO=on: the\n"
      "heteronym filter).\n"
      "Exit status: 0 traced, 1 the program could not start or phones have no IPA,\n"
      "2 the program raised a rule error, 3 the language has no program or it lacks\n"
      "what an option prints, 4 TEXT is not valid UTF-8 (a voice refuses it),\n"
      "64 bad arguments.\n",
      to);
}

// A bound program reached by its names.
class Program {
 public:
  Program(const rvm_lang* record, const rvm::Manifest* m) : record_(record), m_(m) {}

  const rvm_lang* record() const { return record_; }
  const rvm_rule* rule(const char* name) const {
    for (int i = 0; i < record_->rule_count; ++i)
      if (std::strcmp(record_->rules[i].name, name) == 0) return &record_->rules[i];
    return nullptr;
  }
  int32_t global(const char* name) const { return rvm::global_handle(*m_, name); }
  int stream(const char* name) const { return rvm::stream_number(*m_, name); }
  int field(const char* stream, const char* field) const { return rvm::field_number(*m_, stream, field); }
  const rvm_stream_decl& decl(int s) const { return static_cast<const rvm_stream_decl*>(record_->stream_table)[s]; }
  // The word stream's subcategory: "subcat", or in a program whose words
  // carry their second category under its own name instead (the French
  // programs' "cat2"), that field.
  const char* subcategory() const { return field("word", "subcat") < 0 && field("word", "cat2") >= 0 ? "cat2" : "subcat"; }

  // The first of names the program lacks, as "the KIND NAME"; empty when
  // it has them all. Names are "stream:S", "field:S.F", "global:G" and
  // "rule:R".
  std::string lacking(std::initializer_list<const char*> names) const {
    for (const char* n : names) {
      const std::string_view s(n);
      const std::string_view kind = s.substr(0, s.find(':')), name = s.substr(s.find(':') + 1);
      const std::string text(name);
      bool has = false;
      if (kind == "stream") {
        has = stream(text.c_str()) >= 0;
      } else if (kind == "field") {
        const std::string st = text.substr(0, text.find('.')), f = text.substr(text.find('.') + 1);
        has = field(st.c_str(), f.c_str()) >= 0;
      } else if (kind == "global") {
        has = global(text.c_str()) != -1;
      } else {
        has = rule(text.c_str()) != nullptr;
      }
      if (!has) return "the " + std::string(kind) + " " + text;
    }
    return "";
  }

 private:
  const rvm_lang* record_;
  const rvm::Manifest* m_;
};

// The synthesis thread's own preparation of a dialect without a romanizer:
// its manager maps the bytes and escapes what the program's input would
// otherwise take as an escape or the end of the text. The engine wrapper
// offers no new-style interface, so the thread runs every engine as an
// old-style one, whose vertical bars are escaped too: unescaped, a bar
// opens a quoted token of the program's input, and the text after it is
// lost.
int32_t old_style_engine(void*) { return 1; }

bool escaped_text(const std::string& text, int32_t dialect, const rvm_lang* record, bool annotated_run,
                  std::string* out) {
  if (rz_available((dialect >> 16) & 0xFF, dialect & 0xFF) != 0) {
    *out = text;
    return true;
  }
  static const rz_owner_ops owner = {nullptr, nullptr, &old_style_engine};
  alignas(rz_manager) unsigned char memory[sizeof(rz_manager)];
  rz_manager* m = rz_ctor(memory, nullptr, &owner);
  rvm::LangScope scope(record);
  char* prepared = nullptr;
  const int32_t annotated = annotated_run || pv_bridge::pv_voice_tags_on.load() != 0 ? 1 : 0;
  const bool ok = rz_processText(m, text.data(), static_cast<int32_t>(text.size()), annotated, &prepared) == 0;
  if (ok) *out = prepared != nullptr ? prepared : "";
  rz_dtor(m);
  return ok;
}

// An English word of a Greek text, read by the US English rules as the
// generation driver reads it.
int greek_english_word(void*, const char* word, char* buffer, std::size_t size) {
  kavro61_request greek{};
  greek.dialect = kavro61_greek;
  return greek_english(&greek, word, buffer, size);
}

// A language switch (an annotation, read with voice tags on) hands the text
// after it to that language's program in the voice, which the trace does
// not run. The switches are blanked as the voice blanks them, and the text
// of a run in another language is blanked too; each such switch is told
// on standard error.
void own_language_runs(std::string* text, int32_t dialect) {
  int32_t in_force = dialect;
  std::size_t left_out_from = std::string::npos;
  auto leave_out = [&](std::size_t to) {
    if (left_out_from == std::string::npos) return;
    for (std::size_t i = left_out_from; i < to; ++i)
      if ((*text)[i] != '\n') (*text)[i] = ' ';
    left_out_from = std::string::npos;
  };
  for (std::size_t p = 0; p < text->size(); ++p) {
    if ((*text)[p] != '`') continue;
    const kavro_inline_tag tag = spk::tag_at(text->data(), text->size(), nullptr, p);
    if (tag.type != KAVRO_TAG_LANGUAGE) continue;
    const auto value = static_cast<int32_t>(tag.value);
    const std::string annotation = text->substr(p, tag.length);
    if (kavro61_language_supported(value) != 0 && value != in_force) {
      leave_out(p);
      in_force = value;
      if (value != dialect) {
        left_out_from = p;
        complain("the voice reads the text after \"" + pv_tools::printable(annotation) +
                 "\" with another language's program: it is not traced");
      }
    }
    text->replace(p, tag.length, tag.length, ' ');
    p += tag.length - 1;
  }
  leave_out(text->size());
}

// The voice controls that the render's text pipeline takes out of the text
// (pitch, volume, gender, head size, roughness, breathiness, a preset's
// voice) act on the sound's frames as the voice renders them, after the
// rules: the tracks of --timing are the rules' own and do not show them.
// Each such control is told on standard error, so that a track is not
// taken for what the voice says. A control inside a run of another
// language has been blanked with its run by then.
void tell_render_controls(const std::string& text) {
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] != '`') continue;
    const kavro_inline_tag tag = spk::tag_at(text.data(), text.size(), nullptr, p);
    if (tag.length == 0) continue;
    switch (tag.type) {
      case KAVRO_TAG_PITCH:
      case KAVRO_TAG_VOLUME:
      case KAVRO_TAG_GENDER:
      case KAVRO_TAG_HEAD_SIZE:
      case KAVRO_TAG_ROUGHNESS:
      case KAVRO_TAG_BREATHINESS:
      case KAVRO_TAG_PRESET:
        complain("the voice applies \"" + pv_tools::printable(text.substr(p, tag.length)) +
                 "\" to the sound as it renders it, after the rules: the tracks do not show it");
        break;
      default: break;
    }
    p += tag.length - 1;
  }
}

// The text through the text filters of the dialect's engine handle, as
// its synthesis thread filters what the generation driver feeds it (the
// heteronym filter of PVV_HETERO=on): a handle of the dialect installs
// the filters a voice's handle has. False when no handle could be made.
bool filtered_text(int32_t dialect, std::string* text) {
  eo_handle* h = eo_newEx(static_cast<uint32_t>(dialect));
  if (h == nullptr) return false;
  const char* filtered = h->engine->thread->filterText(text->c_str());
  *text = filtered != nullptr ? filtered : "";
  es_delete(h);
  return true;
}

// The text as a voice of the engine hands it to the dialect's program: the
// bridge's preparation, the command interface's period after a last letter,
// the generation driver's clock rewrite (for Greek,
// its Greek front instead, whose phonetic blocks the Castilian program
// reads with its annotations on), the text filters, then the synthesis
// thread's escapes.
// The engine's request is annotated whether or not the voice reads inline
// tags (without them the bridge has already blanked the backquotes), so
// the front reads its backslashes as annotated text: read as plain text it
// doubled each run, and the trace said "\" twice where the voice says it
// once. With tracks (--timing), the voice controls the tracks do not show
// are told. False when memory runs out, the Greek front fails or no engine
// handle holds the filters.
bool engine_text(const std::string& text, int32_t dialect, const rvm_lang* record, bool tracks, std::string* out) {
  char* bridged = pv_prepare_text(text.c_str(), dialect);
  if (bridged == nullptr) return false;
  // The command interface holds the text in UTF-8: a Windows-1252 text is
  // decoded as it is queued, a UTF-8 one (Greek) admitted as it is
  // synthesized (an emoji, say, is then spoken by its name). It ends a text
  // that ends in a letter with a period: the voice reads its last sentence
  // as one that ends.
  std::string queued;
  if (pv_bridge::keeps_utf8(dialect)) {
    char* admitted = nullptr;
    std::size_t admitted_length = 0;
    uint64_t* admitted_map = nullptr;
    const int a = kavro_unicode_admit_language(bridged, std::strlen(bridged), nullptr, dialect,
                                               pv_bridge::pv_voice_tags_on.load() != 0 ? 1 : 0, &admitted,
                                               &admitted_length, &admitted_map);
    if (a == 0) queued.assign(admitted, admitted_length);
    std::free(admitted);
    std::free(admitted_map);
    if (a != 0) {
      std::free(bridged);
      return false;
    }
  } else {
    const spk::decoded_text d = spk::decode_spk_text(dialect, 0, bridged);
    if (d.code == 0) queued.assign(d.text, d.length);
    std::free(d.text);
    if (d.code != 0) {
      std::free(bridged);
      return false;
    }
  }
  std::free(bridged);
  if (pv_bridge::pv_voice_tags_on.load() != 0) own_language_runs(&queued, dialect);
  if (tracks) tell_render_controls(queued);
  if (spk_ends_in_letter(queued.data(), queued.size()) != 0) queued += '.';
  // The render's text pipeline, which takes the voice controls out of the
  // text (they act on the sound; the rules never read them) and gives the
  // program's own encoding back. The render reads a Greek text's
  // annotations always, as it admits it.
  const bool greek = dialect == kavro61_greek;
  const int32_t tags = greek || pv_bridge::pv_voice_tags_on.load() != 0 ? 1 : 0;
  char* rendered = kavro_language_rules_text(dialect, queued.data(), queued.size(), tags);
  if (rendered == nullptr) return false;
  const std::string prepared = rendered;
  std::free(rendered);
  char* rewritten = nullptr;
  uint64_t* map = nullptr;
  const int32_t rc = greek ? kavro_greek_text(prepared.c_str(), 1, &greek_english_word, nullptr, &rewritten, &map) == 0 ? 1 : -1
                           : kavro61_clock_text(prepared.c_str(), 1, dialect, &rewritten, &map);
  std::string driven;
  if (rc >= 0) driven = rc > 0 ? rewritten : prepared;
  pvv_arena_free(rewritten);
  pvv_arena_free(map);
  if (rc >= 0 && !filtered_text(dialect, &driven)) return false;
  return rc >= 0 && escaped_text(driven, dialect, record, greek, out);
}

// The thread's set of word-final -a for as long as it lives; the one in
// force before comes back after it.
class FinalAScope {
 public:
  FinalAScope() : previous_(kavro61_german_final_scope(&set_)) {}
  ~FinalAScope() {
    kavro61_german_final_scope(previous_);
    kavro61_german_final_dispose(&set_);
  }
  FinalAScope(const FinalAScope&) = delete;
  FinalAScope& operator=(const FinalAScope&) = delete;

 private:
  kavro61_german_final set_{};
  kavro61_german_final* previous_;
};

class Trace {
 public:
  // utf8: the program reads and writes UTF-8 rather than Windows-1252.
  Trace(const Options& o, const Program& p, const pv_phones::PhoneMap* map, bool utf8)
      : o_(o), p_(p), map_(map), utf8_(utf8) {}
  ~Trace() {
    if (in_ == nullptr) return;
    rvm::LangScope scope(p_.record());
    pvv_arena_free(cells_);
    p_.record()->proc_end(in_);
    rvm_delete(in_);
  }

  bool start() {
    rvm::LangScope scope(p_.record());
    in_ = rvm_new();
    if (in_ == nullptr || jynwinMainDLL(in_, 1, nullptr) != 1) return false;
    if (p_.record()->proc_start(in_) != 0 || rvmErrorThrown(in_) != 0) return false;
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(4, 8));
    return cells_ != nullptr;
  }

  // The program's sentence loop (as its input rule runs it in mode 0), with
  // the printouts of the chart between normalization and speech; it runs
  // again while text is left, as the engine's "process remaining" would.
  int run(int preset) {
    rvm::LangScope scope(p_.record());
    // The run's own set of word-final -a, as the engine's generation opens
    // one around every run: the German word level records them there and
    // the duration and acoustic rules read them back.
    const FinalAScope finals;
    set_short("spr_output_on", 1);
    if (o_.timing) set_short("synthesis_off_a", 1);
    // A voice other than the program's first is chosen as the engine
    // chooses it: by the preset's annotation, read before the text.
    if (preset != 1) {
      if (!feed("`v" + std::to_string(preset))) return kFailed;
      drain(rvm::linkbuf_of(in_)->link_a);
    }
    show_ = true;
    if (!feed(o_.text)) return kFailed;
    return report();
  }

 private:
  bool feed(const std::string& text) {
    if (spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text.c_str()) != 1) return false;
    for (int pass = 0; pass < 10000 && lacking_.empty() && pass_once(); ++pass) {
    }
    return true;
  }

  // One call of the sentence loop; true when text is left for another.
  bool pass_once() {
    set_short("input_exhausted", 0);
    if (!pending()) {
      rule("reset_sent_vars");
      if (rule("get_tok") != 0) return false;
    }
    set_short("input_end_hits", 0);
    for (int guard = 0; guard < 10000; ++guard) {
      // After a rule error every rule answers at once and the chart stands
      // still: going round again would only spin.
      if (rvmErrorThrown(in_) != 0) return false;
      rule("get_input");
      rule("normalize_text", ptr_cell(0, ptr("sentence_start")), ptr_cell(1, ptr("sentence_cut")));
      if (short_of("sentence_complete") == 1 || short_of("pause_only") == 1) print_chart();
      if (rule("no_words_in_rvm") == 0) break;
      if (short_of("sentence_complete") == 0) {
        set_ptr("sentence_end", 0);
        if (short_of("input_exhausted") == 1 && ptr("sentence_start") == ptr("input_end")) {
          print_chart();  // the text ended in a sentence nothing completed
          return false;
        }
        continue;
      }
      if (!o_.timing) rule("apply_rules");
      else if (!apply_rules_timed()) return false;
      print_spr();
      if (!pending()) break;
      rule("reset_sent_vars");
    }
    return pending() || short_of("input_exhausted") == 0;
  }

  int report() {
    if (!lacking_.empty()) {
      complain("the program " + std::string(p_.record()->module_name) + " has no " + lacking_ +
               ", which --timing needs");
      return kCannotTrace;
    }
    print_spr();
    if (o_.log) {
      const std::string log = shown(drain(rvm::linkbuf_of(in_)->link_b));
      std::printf("log:\n%s", log.c_str());
    }
    if (rvmErrorThrown(in_) != 0) {
      complain("the program " + std::string(p_.record()->module_name) +
               " raised a rule error; the text from its sentence on was not traced");
      return kRuleError;
    }
    if (!unmapped_.empty()) {
      complain(pv_phones::unmapped_message(p_.record()->module_name, unmapped_));
      return kFailed;
    }
    return 0;
  }

  int16_t short_of(const char* name) const { return rvm::get_short(in_, p_.global(name)); }
  void set_short(const char* name, int16_t v) { rvm::set_short(in_, p_.global(name), v); }
  uint32_t ptr(const char* name) const { return static_cast<uint32_t>(rvm::get_int(in_, p_.global(name))); }
  void set_ptr(const char* name, uint32_t v) { rvm::set_int(in_, p_.global(name), static_cast<int32_t>(v)); }

  uint32_t ptr_cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  // Runs a rule as an entry point of the engine: by its record, with the
  // instance and the parameters' cells.
  template <class... P>
  int32_t rule(const char* name, P... params) {
    const rvm_rule* r = p_.rule(name);
    const uint32_t words[] = {pvv::ref(in_), static_cast<uint32_t>(params)...};
    return r == nullptr ? pvv::kRuleFailed : rvm_run_rule(in_, r, words, static_cast<int32_t>(sizeof...(P) + 1));
  }
  bool pending() const {
    const int inp = p_.stream("inp");
    for (uint32_t x = ptr("chart_start"); x != 0 && x != ptr("input_end");) {
      const uint32_t n = rvm::right(in_, x, inp);
      if (n == 0) return false;
      if (!rvm::is_mark(n)) return true;
      x = n;
    }
    return false;
  }

  static std::string drain(rvm_spk_link* link) {
    std::string out;
    char buffer[4096];
    for (;;) {
      uint32_t count = 0;
      spkLinkDataToSPK(link, buffer, sizeof buffer - 1, &count);  // it ends the text with a NUL
      if (count == 0) break;
      out.append(buffer, count);
    }
    return out;
  }
  // The program's text as UTF-8.
  std::string shown(const std::string& text) const { return utf8_ ? text : pv_bridge::utf8_of_cp1252(text); }

  void print_spr() {
    const std::string spr = shown(drain(rvm::linkbuf_of(in_)->link_a));
    if (!show_ || spr.empty()) return;
    if (o_.spr) std::printf("%s\n", spr.c_str());
    if (o_.phonemes || o_.ipa) {
      const pv_phones::Words words = pv_phones::printout_phones(spr, *map_);
      if (o_.phonemes) std::printf("phonemes: %s\n", pv_phones::phone_line(words, *map_, false, nullptr).c_str());
      if (o_.ipa) std::printf("ipa: %s\n", pv_phones::phone_line(words, *map_, true, &unmapped_).c_str());
    }
  }

  // A field of a token, as its value name when the field has them.
  std::string field_text(int s, uint32_t token, const char* field) const {
    const rvm_stream_decl& d = p_.decl(s);
    const int f = p_.field(d.name, field);
    if (f < 0) return "?";
    const int32_t v = rvm::read_scalar(rvm::tok_data(token) + d.field_offsets[f], d.fields[f].type);
    if (d.fields[f].value_names != nullptr && v >= 0 && v < d.fields[f].value_count) return d.fields[f].value_names[v];
    return std::to_string(v);
  }
  // Walks stream s from one position to another: at(x) at each position
  // it stands on, token(t) at each token it passes.
  template <class At, class Token>
  void walk(int s, uint32_t from, uint32_t to, At at, Token token) const {
    for (uint32_t x = from, steps = 0; x != 0 && x != to && steps < 200000; ++steps) {
      at(x);
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      token(n);
      x = rvm::tok_right(n);
    }
  }
  // The characters of the input stream from one mark to another. A mark of
  // another stream need not stand on the input stream (a later sentence's
  // first count token starts where the blank before its word was taken
  // off it): the walk then starts at the first input mark after it.
  template <class Char>
  void each_char(uint32_t from, uint32_t to, Char c) const {
    const int inp = p_.stream("inp");
    for (uint32_t steps = 0; from != 0 && from != to && !rvm::in_stream(in_, from, inp) && steps < 200000; ++steps)
      from = rvm::spine_right(in_, from);
    if (from == 0 || from == to) return;
    walk(inp, from, to, [](uint32_t) {}, c);
  }
  std::string chars(uint32_t from, uint32_t to) const {
    const int inp = p_.stream("inp");
    std::string out;
    each_char(from, to, [&](uint32_t t) {
      if (shown_char(t)) out += field_text(inp, t, "name");
    });
    return out;
  }
  // A number's reader writes the words of its digits over them but leaves
  // on the input a digit that reads as nothing (the zero of 40, the zeros
  // of 100 and 1000; in Portuguese the one before mil): it stands outside
  // every word of its input token and has no phones, so the printouts of
  // the text leave it out and show what the voice says ("quaranta punti",
  // not "quaranta0 punti"). A digit inside a word, or in a token that
  // makes no word (a pause annotation's `p300), is shown.
  void collect_leftover_digits() {
    leftover_.clear();
    const int w = p_.stream("word"), count = p_.stream("char_count"), inp = p_.stream("inp");
    if (w < 0 || count < 0) return;
    std::set<uint32_t> worded;
    for (uint32_t t : tokens(w))
      each_char(rvm::tok_left(t), rvm::tok_right(t), [&](uint32_t c) { worded.insert(c); });
    for (uint32_t t : tokens(count)) {
      std::vector<uint32_t> digits;
      bool has_word = false;
      each_char(rvm::tok_left(t), rvm::tok_right(t), [&](uint32_t c) {
        if (worded.count(c) != 0) has_word = true;
        else if (field_text(inp, c, "character_type") == "digit") digits.push_back(c);
      });
      if (has_word) leftover_.insert(digits.begin(), digits.end());
    }
  }
  bool shown_char(uint32_t t) const { return leftover_.count(t) == 0; }
  // The tokens of a stream from the chart's start to the input's end.
  std::vector<uint32_t> tokens(int s) const {
    std::vector<uint32_t> out;
    walk(s, ptr("chart_start"), ptr("input_end"), [](uint32_t) {}, [&](uint32_t t) { out.push_back(t); });
    return out;
  }

  // The word of each intonation phrase that carries its nucleus: the
  // rightmost at the nuclear level or above, as the nuclear accent takes
  // it. A program without that level names no nucleus.
  std::set<uint32_t> nuclear_words(int w) const {
    std::set<uint32_t> out;
    const int32_t level_handle = p_.global("stress_lvl_5");
    const int phrase = p_.stream("inton_phr"), level = p_.field("word", "stress_level");
    if (level_handle == -1 || phrase < 0 || level < 0) return out;
    const int32_t nuclear = rvm::get_short(in_, level_handle);
    const rvm_stream_decl& d = p_.decl(w);
    uint32_t last = 0;
    walk(
        w, ptr("chart_start"), ptr("input_end"),
        [&](uint32_t x) {
          if (last != 0 && rvm::in_stream(in_, x, phrase)) {
            out.insert(last);
            last = 0;
          }
        },
        [&](uint32_t t) {
          if (rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[level], d.fields[level].type) >= nuclear) last = t;
        });
    if (last != 0) out.insert(last);
    return out;
  }

  void print_chart() {
    if (!show_) return;
    collect_leftover_digits();
    if (o_.tokens) {
      std::printf("tokens:");
      const int count = p_.stream("char_count");
      for (uint32_t t : tokens(count))
        std::printf(" \"%s\"=%s", shown(chars(rvm::tok_left(t), rvm::tok_right(t))).c_str(),
                    field_text(count, t, "name").c_str());
      std::printf("\n");
    }
    if (o_.words) {
      std::printf("words:");
      const int w = p_.stream("word");
      const std::set<uint32_t> nuclei = nuclear_words(w);
      for (uint32_t t : tokens(w))
        std::printf(" %s(%s %s/%s %s%s)", shown(chars(rvm::tok_left(t), rvm::tok_right(t))).c_str(),
                    field_text(w, t, "name").c_str(), field_text(w, t, "category").c_str(),
                    field_text(w, t, p_.subcategory()).c_str(), field_text(w, t, "stress_level").c_str(),
                    nuclei.count(t) != 0 ? " nucleus" : "");
      std::printf("\n");
    }
    if (o_.phrases) {
      const int inp = p_.stream("inp"), phrase = p_.stream("inton_phr");
      const uint32_t start = ptr("chart_start");
      std::string out;
      walk(
          inp, start, ptr("input_end"),
          [&](uint32_t x) {
            if (x != start && rvm::in_stream(in_, x, phrase)) out += "|";
          },
          [&](uint32_t t) {
            if (shown_char(t)) out += field_text(inp, t, "name");
          });
      std::printf("phrases: %s\n", shown(out).c_str());
      // Each intonation phrase with its type and tones.
      std::printf("intonation:");
      for (uint32_t t : tokens(phrase))
        std::printf(" [%s] %s/%s/%s/%s", shown(chars(rvm::tok_left(t), rvm::tok_right(t))).c_str(),
                    field_text(phrase, t, "type").c_str(), field_text(phrase, t, "nuc_tone").c_str(),
                    field_text(phrase, t, "phr_tone").c_str(), field_text(phrase, t, "bound_tone").c_str());
      std::printf("\n");
    }
  }

  // The sentence driver's steps, with the timing printed after the last
  // word's speech stage, before the chart is reset.
  bool apply_rules_timed() {
    if (!enus61::speak_sentence_words(in_, &lacking_)) return false;
    if (show_) print_timing();
    rule("printouts");
    rule("init_rvm");
    return true;
  }

  // The phones' times after the speech stage, and the tracks of the
  // formants and sources a listener would miss first.
  void print_timing() {
    const int ms = p_.stream("Ms"), phone = p_.stream("phone");
    std::vector<std::pair<uint32_t, int32_t>> at;  // a mark of the Ms stream and its time
    int32_t now = 0;
    std::string spans;
    const uint32_t end = ptr("input_end");
    for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
      if (rvm::in_stream(in_, x, ms)) {
        at.emplace_back(x, now);
        const uint32_t t = rvm::right(in_, x, ms);
        if (rvm::is_token(t)) {
          spans += " " + std::to_string(rvm::duration(ms, t));
          now += rvm::duration(ms, t);
        }
      }
      if (x == end) break;
    }
    // A mark off the Ms stream takes the time of the last one before it; a
    // mark not met before the input's end, the last time of all. One walk
    // of the chart gives every mark its time (a walk per phone over a
    // sentence of thousands of words cost minutes).
    std::unordered_map<uint32_t, int32_t> ms_time, mark_time;
    for (const auto& [mark, time] : at) ms_time.emplace(mark, time);
    int32_t last = -1;
    for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
      if (const auto it = ms_time.find(x); it != ms_time.end()) last = it->second;
      mark_time.emplace(x, last);
      if (x == end) break;
    }
    auto time_of = [&](uint32_t m) {
      const auto it = mark_time.find(m);
      return it != mark_time.end() ? it->second : last;
    };
    std::printf("timing:");
    for (uint32_t t : tokens(phone))
      std::printf(" %s %d-%d", field_text(phone, t, "name").c_str(), time_of(rvm::tok_left(t)),
                  time_of(rvm::tok_right(t)));
    std::printf("\nms:%s\n", spans.c_str());
    for (const auto& [name, track] :
         {std::pair{"f0", 0}, std::pair{"f1", 1}, std::pair{"f2", 2}, std::pair{"av", 19}, std::pair{"af", 21},
          std::pair{"oq", 16}}) {
      std::printf("%s:", name);
      int32_t time = 0, value = 0;
      while (arrayStreamNextVal(in_, track, &time, &value) == 1) std::printf(" %d:%d", time, value);
      std::printf("\n");
    }
  }

  Options o_;
  const Program& p_;
  const pv_phones::PhoneMap* map_;
  bool utf8_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  bool show_ = false;  // false while the program reads the voice's annotation
  std::vector<std::string> unmapped_;
  std::set<uint32_t> leftover_;  // the digits a number's reading left outside its words
  std::string lacking_;  // what the speech stage's word loop found missing
};

// What the program lacks of the names the chosen options print by; empty
// when it has them all.
std::string lacking(const Program& p, const Options& o) {
  struct Use {
    bool on;
    const char* option;
    std::initializer_list<const char*> names;
  };
  const std::string subcategory = std::string("field:word.") + p.subcategory();
  const Use uses[] = {
      {true, "the sentence loop",
       {"stream:inp", "field:inp.name", "global:spr_output_on", "global:input_exhausted", "global:input_end_hits",
        "global:sentence_start", "global:sentence_cut", "global:sentence_complete", "global:pause_only",
        "global:sentence_end", "global:input_end", "global:chart_start", "rule:reset_sent_vars", "rule:get_tok",
        "rule:get_input", "rule:normalize_text", "rule:no_words_in_rvm", "rule:apply_rules"}},
      {o.tokens, "--tokens", {"stream:char_count", "field:char_count.name"}},
      {o.words,
       "--words",
       {"stream:word", "field:word.name", "field:word.category", subcategory.c_str(), "field:word.stress_level"}},
      {o.phrases, "--phrases", {"stream:inton_phr"}},
      {o.timing,
       "--timing",
       {"stream:Ms", "stream:phone", "field:phone.name", "global:synthesis_off_a", "rule:printouts", "rule:init_rvm"}},
  };
  for (const Use& u : uses) {
    if (!u.on) continue;
    const std::string missing = p.lacking(u.names);
    if (!missing.empty()) return missing + ", which " + u.option + " needs";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  bool have_text = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    }
    if (a == "--tokens") o.tokens = true;
    else if (a == "--words") o.words = true;
    else if (a == "--phrases") o.phrases = true;
    else if (a == "--timing") o.timing = true;
    else if (a == "--log") o.log = true;
    else if (a == "--phonemes") o.phonemes = true;
    else if (a == "--ipa") o.ipa = true;
    else if (a == "--no-spr") o.spr = false;
    else if (a == "--tags") o.tags = true;
    else if (a == "-v" || a == "--voice" || a.rfind("--voice=", 0) == 0) {
      // The voice: after "=", or the next argument.
      const bool inline_value = a.size() > 7 && a[7] == '=';
      if (!inline_value && i + 1 < argc) o.voice = argv[++i];
      else if (inline_value) o.voice = a.substr(8);
      if (o.voice.empty()) {
        complain(a.substr(0, inline_value ? 7 : a.size()) + " needs a voice");
        return kBadUsage;
      }
    } else if (a.size() > 1 && a[0] == '-' && a != "--") {
      complain("unknown option " + pv_tools::printable(a));
      usage(stderr);
      return kBadUsage;
    } else {
      if (a == "--" && i + 1 < argc) ++i;
      if (have_text) o.text += " ";
      o.text += argv[i];
      have_text = true;
    }
  }
  if (!have_text) {
    usage(stderr);
    return kBadUsage;
  }

  const pv_tools::VoiceNames names = pv_tools::parse_voice_names(kVoicesText);
  int32_t dialect = pv_tools::kDefaultDialect, preset = 1;
  if (!o.voice.empty() && !pv_tools::find_voice(names, o.voice, &dialect, &preset)) {
    complain("unknown voice \"" + pv_tools::printable(o.voice) + "\" (parlandor-speak --voices lists them)");
    return kBadUsage;
  }
  // A voice refuses text that is not UTF-8 rather than read its bad bytes
  // as blanks, as the preparation below would: a trace of such a text
  // would pass on what the voice never speaks.
  std::size_t bad_at = 0;
  if (!pv_bridge::valid_utf8(o.text.c_str(), &bad_at)) {
    complain("the text is not valid UTF-8 at byte " + std::to_string(bad_at + 1) +
             ": a voice refuses it, so there is nothing to trace");
    return kUnreadable;
  }
  const pv_tools::Language* language = pv_tools::language_of(names, dialect);
  const std::string language_name = language != nullptr ? language->name : pv_tools::dialect_hex(dialect);

  // Every program of the build registered itself as the tool was loaded,
  // also one the engine library leaves out: the registry finds it.
  pv_set_voice_tags(o.tags ? 1 : 0);
  const rvm_lang* record = rvm_lang_by_id(dialect);
  const rvm::Manifest* manifest = record != nullptr ? rvm::program_manifest(record) : nullptr;
  if (manifest == nullptr) {
    complain(language_name + " has no rule program yet: nothing to trace");
    return kCannotTrace;
  }
  const Program program(record, manifest);
  const std::string program_name = std::string(record->module_name) + " of " + language_name;
  const std::string missing = lacking(program, o);
  if (!missing.empty()) {
    complain("the program " + program_name + " has no " + missing.substr(4));
    return kCannotTrace;
  }

  pv_phones::PhoneMap map;
  if (o.phonemes || o.ipa) {
    std::string error;
    const pv_phones::MapStatus status = pv_phones::program_phone_map(record->module_name, program_name, &map, &error);
    if (status != pv_phones::MapStatus::found) {
      complain(error);
      return status == pv_phones::MapStatus::none ? kCannotTrace : kFailed;
    }
  }

  if (!engine_text(o.text, dialect, record, o.timing, &o.text)) {
    complain("the text could not be prepared (no memory, the Greek front refused it, or no engine handle for its filters)");
    return kFailed;
  }
  Trace t(o, program, &map, pv_bridge::keeps_utf8(dialect));
  if (!t.start()) {
    complain("the program " + program_name + " could not be started");
    return kFailed;
  }
  return t.run(preset);
}
