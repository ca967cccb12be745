// What the word-list figures of the programs share: reading a list of
// tab-separated rows, Windows-1252 words in small letters and as UTF-8, a
// file of recorded figures, and hiding dictionary entries from the
// measuring instance (German's word figures and the French letter bench).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_record.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace word_lists {

// Calls row(number, line, first, rest) for each line of a file of
// tab-separated rows ("#" lines and blank lines skipped): first is the text
// before the first tab in Windows-1252 (empty when the line has no tab or
// a character that code lacks), rest the text after it.
template <class Row>
void each_row(const std::string& path, Row&& row) {
  std::ifstream in(path);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    std::string first, error;
    if (tab == std::string::npos || tab == 0 ||
        !pv::text::narrow_to_cp1252(line.data(), tab, "list", &first, &error))
      first.clear();
    row(n, line, first, tab == std::string::npos ? std::string() : line.substr(tab + 1));
  }
}

// A Windows-1252 word in small letters, as the program keeps its words.
inline std::string lowered(const std::string& w) {
  std::string out;
  for (char ch : w) {
    auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<unsigned char>(c + 32);
    out.push_back(static_cast<char>(c));
  }
  return out;
}

// A Windows-1252 text as UTF-8.
inline std::string utf8_of(const std::string& text) {
  std::string out;
  for (char c : text) {
    char buf[4];
    const char* end = pv::text::put_utf8(buf, pv::text::cp1252_code_point(static_cast<unsigned char>(c)));
    out.append(buf, static_cast<std::size_t>(end - buf));
  }
  return out;
}

// The recorded figures: a file of "name value" lines (# comments); false
// when a name of names is missing.
inline bool recorded(const std::string& path, std::map<std::string, double>* out) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::string name;
    double v = 0;
    if (s >> name >> v) (*out)[name] = v;
  }
  return in.eof();
}

// Whether an environment switch is on: set, and neither empty nor "0".
inline bool env_on(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && v[0] != '\0' && v[0] != '0';
}

// Holds or records a file of figures ("name value" lines after a header of
// comments): with the environment switch record on, writes them there;
// otherwise each may be a point worse than the file's and no more (one of
// lower_is_better may grow by a point, any other fall by one).
inline void hold_figures(const std::string& path, const std::map<std::string, double>& figures,
                         const std::string& header, const std::set<std::string>& lower_is_better,
                         const char* record) {
  if (env_on(record)) {
    std::ofstream out(path);
    out << header;
    for (const auto& [name, value] : figures) {
      char buf[120];
      std::snprintf(buf, sizeof buf, "%s %.2f\n", name.c_str(), value);
      out << buf;
    }
    std::printf("recorded the figures in %s\n", path.c_str());
    return;
  }
  std::map<std::string, double> held;
  ASSERT_TRUE(recorded(path, &held)) << path;
  for (const auto& [name, value] : figures) {
    const auto it = held.find(name);
    ASSERT_NE(it, held.end()) << path << " has no " << name;
    if (lower_is_better.count(name) != 0) {
      EXPECT_LE(value, it->second + 1.0) << name;
    } else {
      EXPECT_GE(value, it->second - 1.0) << name;
    }
  }
}

// Names or phones blank-separated.
inline std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& p : v) out += (out.empty() ? "" : " ") + p;
  return out;
}

// A mapping of M's kind loaded once from its file for the whole test run;
// a file it cannot read fails the test that asked first.
template <class M>
const M& loaded_mapping(const std::string& path) {
  static const M* m = [&] {
    auto* out = new M;
    std::string error;
    EXPECT_TRUE(out->load(path, &error)) << error;
    return out;
  }();
  return *m;
}

// Calls member(file, set, word) for each member of each set of byte keys
// declared in a data file under one of the folders (paths as the program's
// data names its files, "letters/..."), the member spelled by the value
// names of the set's stream; returns how many sets it walked.
template <class Member>
int each_set_member(const rvm::ProgramData& data, const rvm_stream_decl* streams,
                    const std::vector<std::string>& folders, Member&& member) {
  std::map<std::string, std::string> file_of;  // set name -> its data file
  for (const rvm::DataNumber& n : data.store.numbers)
    if (n.kind == rvm::NeedKind::Set && n.file >= 0) file_of[std::string(n.name)] = data.store.files[n.file];
  int walked = 0;
  for (const rvm::DataTable& set : data.store.sets) {
    const std::string& file = file_of[set.name];
    bool ours = false;
    for (const std::string& f : folders) ours = ours || file.rfind(f, 0) == 0;
    if (!ours || set.width != 1) continue;
    ++walked;
    const rvm_field_decl& letters = streams[set.stream].fields[0];
    std::string word;
    for (std::size_t i = 0; i < set.size; ++i) {
      const unsigned char b = data.store.byte_data()[set.offset + i];
      if (b != 0) {
        word += b < letters.value_count && letters.value_names[b] != nullptr ? letters.value_names[b] : "?";
        continue;
      }
      member(file, set.name, word);
      word.clear();
    }
  }
  return walked;
}

// A table of IPA symbols and the program's phones each stands for, read
// longest symbol first.
class IpaTable {
 public:
  // A symbol's phones, unless the symbol has some already.
  void add(const std::string& ipa, const std::vector<std::string>& phones) {
    if (ipa_.emplace(ipa, phones).second) longest_ = std::max(longest_, ipa.size());
  }
  // The lines of a mapping file ("#" lines and blank lines skipped): the
  // IPA, a tab, the phones blank-separated ("-" for none); a line replaces
  // what the symbol had. False, with error saying why, when it cannot be
  // read.
  bool read_file(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
      *error = "cannot read " + path;
      return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.empty() || line[0] == '#') continue;
      const std::size_t tab = line.find('\t');
      if (tab == std::string::npos || tab == 0) {
        *error = path + ":" + std::to_string(n) + ": not IPA, a tab and phones";
        return false;
      }
      std::vector<std::string> phones;
      std::istringstream s(line.substr(tab + 1));
      for (std::string p; s >> p;)
        if (p != "-") phones.push_back(p);
      ipa_[line.substr(0, tab)] = phones;
      longest_ = std::max(longest_, tab);
    }
    return true;
  }
  // The length of the longest symbol at i of the text; 0, with the
  // character there in bad, when none is.
  std::size_t match(const std::string& ipa, std::size_t i, std::string* bad) const {
    for (std::size_t len = std::min(longest_, ipa.size() - i); len > 0; --len)
      if (ipa_.count(ipa.substr(i, len)) != 0) return len;
    std::size_t n = 1;
    while (i + n < ipa.size() && (static_cast<unsigned char>(ipa[i + n]) & 0xC0) == 0x80) ++n;
    *bad = ipa.substr(i, n);
    return 0;
  }
  const std::vector<std::string>& phones(const std::string& symbol) const { return ipa_.at(symbol); }

 private:
  std::map<std::string, std::vector<std::string>> ipa_;
  std::size_t longest_ = 0;
};

// The sums that phone error and words right, strict and folded, are made
// of, word by word.
struct Tally {
  long phones = 0, folded_phones = 0, strict = 0, fold = 0;
  int words = 0, right = 0, right_folded = 0;
  // One word: its reference's phones strict and folded, the distances,
  // and whether the rest a strictly right word needs is right (German's
  // stress).
  void add(std::size_t reference, std::size_t folded_reference, int distance, int folded_distance,
           bool rest_right = true) {
    ++words;
    phones += static_cast<long>(reference);
    folded_phones += static_cast<long>(folded_reference);
    strict += distance;
    fold += folded_distance;
    right += distance == 0 && rest_right;
    right_folded += folded_distance == 0;
  }
  // The four figures in percent: phone error strict and folded, words
  // right strict and folded.
  void figures(double out[4]) const {
    const double n = words == 0 ? 1.0 : static_cast<double>(words);
    out[0] = phones == 0 ? 100.0 : 100.0 * static_cast<double>(strict) / static_cast<double>(phones);
    out[1] = folded_phones == 0 ? 100.0 : 100.0 * static_cast<double>(fold) / static_cast<double>(folded_phones);
    out[2] = 100.0 * right / n;
    out[3] = 100.0 * right_folded / n;
  }
};

// The four figures as a line under the label.
inline std::string figures_text(const char* label, int words, int skipped, const double value[4]) {
  char buf[300];
  std::snprintf(buf, sizeof buf,
                "%s: %d words (%d not read): phone error %.2f%% strict, %.2f%% folded; words right %.2f%% strict, "
                "%.2f%% folded",
                label, words, skipped, value[0], value[1], value[2], value[3]);
  return buf;
}

// Hides entries of an instance's action dictionaries while it lives: the
// whole of the dictionaries named in emptied, and in every dictionary (in
// those of masked_in, when given) the entries whose key is one of the
// words of masked (Windows-1252, as spelled and in small letters). The
// store of a dictionary is the program's, which every instance of it
// reads: it is never written. The instance's descriptor is pointed at a
// narrowed copy of its own instead (the table of entry offsets shortened,
// the entries behind it as they were) and given its store back at the
// end, so only the measuring instance misses them and every other
// instance and user keeps them all.
template <class Of>
class DictionaryMaskOf {
 public:
  DictionaryMaskOf(void* instance, const std::vector<int32_t>& emptied, const std::set<std::string>& masked,
                   const std::vector<int32_t>* masked_in = nullptr)
      : in_(instance) {
    rvm_header* h = rvm::header(instance);
    auto* descs = static_cast<rvm_act_desc*>(pvv::at(h->action_descriptors));
    if (descs == nullptr) return;
    const std::set<std::string> keys = this->keys(masked);
    for (int32_t n = 0; n < h->action_count; ++n) {
      rvm_set_desc& d = descs[n].common;
      const auto* store = static_cast<const unsigned char*>(pvv::at(d.store));
      if (store == nullptr || d.count <= 0 || d.width != 1) continue;
      const bool empty = std::find(emptied.begin(), emptied.end(), n) != emptied.end();
      const bool masks =
          masked_in == nullptr || std::find(masked_in->begin(), masked_in->end(), n) != masked_in->end();
      std::vector<int16_t> kept;
      std::size_t end = 0;
      for (int32_t k = 0; k < d.count; ++k) {
        const int16_t offset = pvv::load<int16_t>(store + 2 * k);
        const char* entry = reinterpret_cast<const char*>(store + 2 * d.count + offset);
        const std::size_t length = std::strlen(entry);
        end = std::max(end, static_cast<std::size_t>(offset) + length + 1 + sizeof(rvm_action));
        if (!empty && (!masks || keys.count(std::string(entry, length)) == 0)) kept.push_back(offset);
      }
      if (static_cast<int32_t>(kept.size()) == d.count) continue;
      auto* copy = static_cast<unsigned char*>(pvv_arena_calloc(2 * kept.size() + end, 1));
      if (copy == nullptr) continue;
      for (std::size_t k = 0; k < kept.size(); ++k) pvv::store<int16_t>(copy + 2 * k, kept[k]);
      std::memcpy(copy + 2 * kept.size(), store + 2 * d.count, end);
      saved_.push_back({n, d.count, d.store, copy});
      hidden_ += d.count - static_cast<int32_t>(kept.size());
      d.count = static_cast<int32_t>(kept.size());
      d.store = pvv::ref(copy);
    }
  }
  ~DictionaryMaskOf() {
    rvm_header* h = rvm::header(in_);
    auto* descs = static_cast<rvm_act_desc*>(pvv::at(h->action_descriptors));
    for (const Saved& s : saved_) {
      rvm_set_desc& d = descs[s.number].common;
      d.store = s.store;
      d.count = s.count;
      pvv_arena_free(s.copy);
    }
  }
  DictionaryMaskOf(const DictionaryMaskOf&) = delete;
  DictionaryMaskOf& operator=(const DictionaryMaskOf&) = delete;
  // How many entries are hidden.
  int32_t hidden() const { return hidden_; }

 private:
  struct Saved {
    int32_t number, count;
    uint32_t store;
    void* copy;
  };
  // A word's key: the input stream's value of each letter, as the chart
  // holds the letters a dictionary looks up.
  static std::set<std::string> keys(const std::set<std::string>& words) {
    const rvm_stream_decl& inp =
        static_cast<const rvm_stream_decl*>(Of::lang().stream_table)[rvm::stream_number(Of::manifest(), "inp")];
    int value_of[256];
    std::fill(std::begin(value_of), std::end(value_of), -1);
    for (int v = inp.fields[0].value_count - 1; v >= 0; --v) {
      const char* name = inp.fields[0].value_names[v];
      if (name != nullptr && name[0] != 0 && name[1] == 0) value_of[static_cast<unsigned char>(name[0])] = v;
    }
    std::set<std::string> out;
    for (const std::string& w : words)
      for (const std::string& spelled : {w, lowered(w)}) {
        std::string key;
        bool ok = true;
        for (char c : spelled) {
          const int v = value_of[static_cast<unsigned char>(c)];
          ok = ok && v > 0 && v < 256;
          key.push_back(static_cast<char>(v));
        }
        if (ok) out.insert(key);
      }
    return out;
  }
  void* in_;
  std::vector<Saved> saved_;
  int32_t hidden_ = 0;
};

// The words of the files of a folder, those whose names begin with one of
// the skipped names left out: each run of letters (UTF-8 read as
// Windows-1252; a character beyond Latin-1, such as an IPA sign, ends a
// word) in small letters.
inline std::set<std::string> words_in_files(const std::string& folder, const std::vector<std::string>& skipped) {
  std::set<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    bool skip = !entry.is_regular_file();
    for (const std::string& s : skipped) skip = skip || name.rfind(s, 0) == 0;
    if (skip) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      unsigned c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
      if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
        c = ((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
      } else if (c >= 0x80) {
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
        c = 0;
      }
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7)) {
        word += static_cast<char>(c);
        continue;
      }
      if (!word.empty()) out.insert(lowered(word));
      word.clear();
    }
  }
  return out;
}

// That no member of a set under the folders is a piece found inside
// held-out words and inside none of the other words (a held-out word in
// disguise: however its set reads it, it matches only what is measured),
// but the members named as contexts of ordinary words the lists lack
// (each with two such words) and the files whose sets were seeded whole
// from an open lexicon rather than written by hand.
// Looked for anywhere inside the words, the loosest way a set is read.
inline int expect_no_set_holds_only_held_out_pieces(const rvm::ProgramData& data, const rvm_stream_decl* streams,
                                                    const std::vector<std::string>& folders,
                                                    const std::set<std::string>& held,
                                                    const std::set<std::string>& others,
                                                    const std::map<std::string, const char*>& contexts = {},
                                                    const std::set<std::string>& seeded_files = {}) {
  std::set<std::string> held_words;
  for (const std::string& w : held) held_words.insert(lowered(w));
  auto holds = [](const std::set<std::string>& words, const std::string& piece) {
    for (const std::string& w : words)
      if (w.find(piece) != std::string::npos) return true;
    return false;
  };
  return each_set_member(
      data, streams, folders, [&](const std::string& file, const std::string& set, const std::string& member) {
        const std::string m = lowered(member);
        if (seeded_files.count(file) != 0 || contexts.count(utf8_of(m)) != 0) return;
        EXPECT_FALSE(holds(held_words, m) && !holds(others, m))
            << file << ": the set " << set << " holds " << utf8_of(member)
            << ", a piece of held-out words and of no other word";
      });
}

}  // namespace word_lists
