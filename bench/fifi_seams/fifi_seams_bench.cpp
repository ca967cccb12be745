// Splits words as the Finnish word stage does and prints, for each word
// of a list (one word a line, in UTF-8), the word and the places of its
// compound seams (letters before each root after the first), tab-
// separated. Each word is laid alone as a noun or adjective, its word
// values reset as the word loop resets them, and its morphs made:
//   fifi_seams_bench LIST
// seams.py draws the lists and measures the seams against libvoikko's.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/enus61/program_runner.h"

namespace {

using Finnish = program_test::Of<0x90000>;

class Splitter : public enus61_test::ProgramRunnerOf<Finnish> {
 public:
  Splitter() {
    if (!bind()) return;
    start();
  }
  // The seams of the word, or false when it cannot be laid.
  bool seams(const std::string& word, std::vector<int>* out) {
    out->clear();
    rvm::LangScope scope(&Finnish::lang());
    const rvm::Manifest& m = Finnish::manifest();
    const int inp = rvm::stream_number(m, "inp"), word_stream = rvm::stream_number(m, "word");
    const int morph = rvm::stream_number(m, "morph");
    std::vector<uint8_t> letters;
    for (char ch : word) {
      const int v = rvm::value_number(m, "inp", "name", std::string(1, ch).c_str());
      if (v <= 0) return false;
      letters.push_back(static_cast<uint8_t>(v));
    }
    end_sentence();
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(0, ptr("left_end"))), pvv::at(ptr_cell(1, ptr("input_end"))));
    if (insert_2pt_s(in_, inp, static_cast<int32_t>(letters.size()), letters.data(), 0) != 0) return false;
    const uint32_t first = mark_after(inp, 0), last = mark_after(inp, static_cast<int>(letters.size()));
    const int16_t one = 1;
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(0, first)), pvv::at(ptr_cell(1, last)));
    if (insert_2pt_i(in_, word_stream, 1, reinterpret_cast<const uint8_t*>(&one), 0) != 0) return false;
    const uint32_t w = token_after(first, word_stream);
    const rvm_stream_decl& d = static_cast<const rvm_stream_decl*>(Finnish::lang().stream_table)[word_stream];
    const int category = rvm::field_number(m, "word", "category");
    rvm::tok_data(w)[d.field_offsets[category]] =
        static_cast<unsigned char>(rvm::value_number(m, "word", "category", "nounadj"));
    rule("init_fin_word_vars");
    rule("break_into_morphs", ptr_cell(0, first), ptr_cell(1, last));
    const int root = rvm::value_number(m, "morph", "name", "root");
    std::vector<uint32_t> marks;
    for (int k = 0; k <= static_cast<int>(letters.size()); ++k) marks.push_back(mark_after(inp, k));
    for (uint32_t x = first, guard = 0; x != 0 && guard < 10000; ++guard) {
      const uint32_t n = rvm::right(in_, x, morph);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      if (rvm::tok_data(n)[0] == root) {
        for (int k = 1; k < static_cast<int>(marks.size()) - 1; ++k)
          if (marks[static_cast<std::size_t>(k)] == rvm::tok_left(n)) out->push_back(k);
      }
      x = rvm::tok_right(n);
      if (x == last) break;
    }
    return true;
  }

 private:
  uint32_t mark_after(int s, int k) const {
    uint32_t x = rvm::chart(in_)->start_mark;
    for (int seen = 0; seen < k && x != 0;) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) return 0;
      if (!rvm::is_mark(n)) ++seen;
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return x;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fifi_seams_bench LIST\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "fifi_seams_bench: cannot read %s\n", argv[1]);
    return 2;
  }
  Splitter splitter;
  if (!splitter.ready()) {
    std::fprintf(stderr, "fifi_seams_bench: the Finnish program does not bind\n");
    return 1;
  }
  std::vector<int> seams;
  for (std::string word; std::getline(in, word);) {
    std::string narrow, error;
    if (word.empty() || !pv::text::narrow_to_cp1252(word.data(), word.size(), "list", &narrow, &error)) continue;
    if (!splitter.seams(narrow, &seams)) continue;
    std::printf("%s", word.c_str());
    for (int k : seams) std::printf("\t%d", k);
    std::printf("\n");
  }
  return 0;
}
