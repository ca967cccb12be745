// enus-trace: runs the US English program over a text and prints what it
// made of each sentence.
//
//   enus-trace [--tokens] [--words] [--phrases] [--timing] [--log] [--no-spr] TEXT
//
// By default each sentence's phonetic printout (what the program writes on
// "sprout") is printed on a line of its own. The options add, before it:
//   --tokens   the input tokens: each count token's characters and the
//              count of input characters up to its end
//   --words    the words: their characters, number, category, subcategory
//              and stress level
//   --phrases  the normalized characters with "|" at intonation-phrase
//              boundaries ("\xa7" is the phrase-end marker)
//   --timing   after the speech stage: each phone with its start and end
//              time in ms (the Ms stream summed from the chart's start),
//              and the points of the F0, F1, F2, AV and AF tracks
//              (time ms:value);
//              synthesis is off, so the tracks keep their points
//   --log      what the program wrote on its error log (the rules it
//              reached that are not built yet)
//   --no-spr   leaves the phonetic printout out
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_access.h"
#include "Engine/Runtime/rvm_backtrack.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_instance.h"
#include "Engine/Runtime/rvm_logio.h"
#include "Engine/Runtime/rvm_start.h"
#include "Engine/Runtime/rvm_stream_array.h"
#include "Engine/Runtime/rvm_values.h"

namespace {

struct Options {
  bool tokens = false, words = false, phrases = false, timing = false, log = false, spr = true;
  std::string text;
};

void usage(std::FILE* to) {
  std::fputs(
      "usage: enus-trace [--tokens] [--words] [--phrases] [--timing] [--log] [--no-spr] TEXT\n"
      "Runs the US English program over TEXT and prints, per sentence, its\n"
      "phonetic printout, and with the options the input tokens, the words,\n"
      "the intonation-phrase boundaries, the phones' times and the F0, F1, F2,\n"
      "AV and AF tracks, and the program's error log.\n",
      to);
}

class Trace {
 public:
  explicit Trace(const Options& o) : o_(o) {}
  ~Trace() {
    if (in_ == nullptr) return;
    rvm::LangScope scope(&rvm_lang_enus61);
    pvv_arena_free(cells_);
    rvm_lang_enus61.proc_end(in_);
    rvm_delete(in_);
  }

  bool start() {
    if (rvm_lang_register_enus61() != 0) return false;
    rvm_lang_bind_all();
    rvm::LangScope scope(&rvm_lang_enus61);
    in_ = rvm_new();
    if (in_ == nullptr || jynwinMainDLL(in_, 1, nullptr) != 1) return false;
    if (rvm_lang_enus61.proc_start(in_) != 0 || rvmErrorThrown(in_) != 0) return false;
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(4, 8));
    return cells_ != nullptr;
  }

  // The program's sentence loop (as its input rule runs it in mode 0), with
  // the printouts of the chart between normalization and speech; it runs
  // again while text is left, as the engine's "process remaining" would.
  int run() {
    rvm::LangScope scope(&rvm_lang_enus61);
    if (spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, o_.text.c_str()) != 1) return 1;
    set_short("spr_output_on", 1);
    if (o_.timing) set_short("synthesis_off_a", 1);
    for (int pass = 0; pass < 10000 && pass_once(); ++pass) {
    }
    return report();
  }

 private:
  // One call of the sentence loop; true when text is left for another.
  bool pass_once() {
    set_short("input_exhausted", 0);
    if (!pending()) {
      rule("reset_sent_vars");
      if (rule("get_tok") != 0) return false;
    }
    set_short("input_end_hits", 0);
    for (int guard = 0; guard < 10000; ++guard) {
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
      if (o_.timing) apply_rules_timed();
      else rule("apply_rules");
      print_spr();
      if (!pending()) break;
      rule("reset_sent_vars");
    }
    return pending() || short_of("input_exhausted") == 0;
  }

  int report() {
    print_spr();
    if (o_.log) {
      const std::string log = drain(rvm::linkbuf_of(in_)->link_b);
      std::printf("log:\n%s", log.c_str());
    }
    return rvmErrorThrown(in_) != 0 ? 2 : 0;
  }

  int32_t handle(const char* name) const { return rvm::global_handle(enus61::manifest(), name); }
  int16_t short_of(const char* name) const { return rvm::get_short(in_, handle(name)); }
  void set_short(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  uint32_t ptr(const char* name) const { return static_cast<uint32_t>(rvm::get_int(in_, handle(name))); }
  void set_ptr(const char* name, uint32_t v) { rvm::set_int(in_, handle(name), static_cast<int32_t>(v)); }
  int stream(const char* name) const { return rvm::stream_number(enus61::manifest(), name); }

  uint32_t ptr_cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  template <class... P>
  int32_t rule(const char* name, P... params) {
    const int index = enus61::rule_index(name);
    return index < 0 ? 94 : rvm::run_entry(in_, enus61::kRules[index], {static_cast<uint32_t>(params)...});
  }
  bool pending() const {
    const int inp = stream("inp");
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
  void print_spr() {
    const std::string spr = drain(rvm::linkbuf_of(in_)->link_a);
    if (o_.spr && !spr.empty()) std::printf("%s\n", spr.c_str());
  }

  // A field of a token, as its value name when the field has them.
  std::string field_text(int s, uint32_t token, const char* field) const {
    const rvm_stream_decl& d = enus61::kStreamTable[s];
    const int f = rvm::field_number(enus61::manifest(), d.name, field);
    if (f < 0) return "?";
    const int32_t v = rvm::read_scalar(rvm::tok_data(token) + d.field_offsets[f], d.fields[f].type);
    if (d.fields[f].value_names != nullptr && v >= 0 && v < d.fields[f].value_count) return d.fields[f].value_names[v];
    return std::to_string(v);
  }
  // The characters of the input stream from one mark to another.
  std::string chars(uint32_t from, uint32_t to) const {
    const int inp = stream("inp");
    std::string out;
    for (uint32_t x = from; x != 0 && x != to;) {
      const uint32_t n = rvm::right(in_, x, inp);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out += field_text(inp, n, "name");
      x = rvm::tok_right(n);
    }
    return out;
  }
  // The tokens of a stream from the chart's start to the input's end.
  std::vector<uint32_t> tokens(int s) const {
    std::vector<uint32_t> out;
    const uint32_t end = ptr("input_end");
    for (uint32_t x = ptr("chart_start"); x != 0 && x != end && out.size() < 100000;) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.push_back(n);
      x = rvm::tok_right(n);
    }
    return out;
  }

  void print_chart() {
    if (o_.tokens) {
      std::printf("tokens:");
      for (uint32_t t : tokens(stream("char_count")))
        std::printf(" \"%s\"=%s", chars(rvm::tok_left(t), rvm::tok_right(t)).c_str(),
                    field_text(stream("char_count"), t, "name").c_str());
      std::printf("\n");
    }
    if (o_.words) {
      std::printf("words:");
      const int w = stream("word");
      for (uint32_t t : tokens(w))
        std::printf(" %s(%s %s/%s %s)", chars(rvm::tok_left(t), rvm::tok_right(t)).c_str(),
                    field_text(w, t, "name").c_str(), field_text(w, t, "category").c_str(),
                    field_text(w, t, "subcat").c_str(), field_text(w, t, "stress_level").c_str());
      std::printf("\n");
    }
    if (o_.phrases) {
      const int inp = stream("inp"), phrase = stream("inton_phr");
      std::string out;
      const uint32_t end = ptr("input_end");
      for (uint32_t x = ptr("chart_start"); x != 0 && x != end;) {
        if (x != ptr("chart_start") && rvm::in_stream(in_, x, phrase)) out += "|";
        const uint32_t n = rvm::right(in_, x, inp);
        if (n == 0) break;
        if (rvm::is_mark(n)) {
          x = n;
          continue;
        }
        out += field_text(inp, n, "name");
        x = rvm::tok_right(n);
      }
      std::printf("phrases: %s\n", out.c_str());
    }
  }

  // The sentence driver's steps, with the timing printed after the last
  // word's speech stage, before the chart is reset.
  void apply_rules_timed() {
    rvm::new_run(in_);
    enus61::speak_sentence_words(in_);
    print_timing();
    rule("printouts");
    rule("init_rvm");
  }

  // The phones' times after the speech stage, and the F0 and AV tracks.
  void print_timing() {
    const int ms = stream("Ms"), phone = stream("phone");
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
    // A mark off the Ms stream takes the time of the last one before it.
    auto time_of = [&](uint32_t m) {
      int32_t t = -1;
      for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
        for (const auto& [mark, time] : at)
          if (mark == x) t = time;
        if (x == m || x == end) break;
      }
      return t;
    };
    std::printf("timing:");
    for (uint32_t t : tokens(phone))
      std::printf(" %s %d-%d", field_text(phone, t, "name").c_str(), time_of(rvm::tok_left(t)),
                  time_of(rvm::tok_right(t)));
    std::printf("\nms:%s\n", spans.c_str());
    for (const auto& [name, track] :
         {std::pair{"f0", 0}, std::pair{"f1", 1}, std::pair{"f2", 2}, std::pair{"av", 19}, std::pair{"af", 21}}) {
      std::printf("%s:", name);
      int32_t time = 0, value = 0;
      while (arrayStreamNextVal(in_, track, &time, &value) == 1) std::printf(" %d:%d", time, value);
      std::printf("\n");
    }
  }

  Options o_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
};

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
    else if (a == "--no-spr") o.spr = false;
    else if (a.size() > 1 && a[0] == '-' && a != "--") {
      std::fprintf(stderr, "enus-trace: unknown option %s\n", a.c_str());
      usage(stderr);
      return 64;
    } else {
      if (a == "--" && i + 1 < argc) ++i;
      if (have_text) o.text += " ";
      o.text += argv[i];
      have_text = true;
    }
  }
  if (!have_text) {
    usage(stderr);
    return 64;
  }
  Trace t(o);
  if (!t.start()) {
    std::fprintf(stderr, "enus-trace: the US English program could not be started\n");
    return 1;
  }
  return t.run();
}
