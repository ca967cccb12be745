// A small world for the morphology's tests: a lexicon view, the readings
// the letter rules, best effort and the root planner give, and word
// tables, installed on the test's thread for its lifetime.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/lexicon_override.h"

namespace morphology_fixture {

namespace gm = german_voice::morphology;

struct world {
  std::map<std::string, std::string> lexicon;      // the view's rows
  std::map<std::string, std::string> letters;      // the letter rules' readings
  std::map<std::string, std::string> best;         // best-effort readings
  std::map<std::string, std::string> planned;      // the root planner's readings (strict)
  std::map<std::string, std::string> alternative;  // with its alternative option
  std::vector<std::pair<std::string, uint32_t>> classes, roots, inflections, en_forms, ung, er, en_heads, weak_endings,
      el_contractions;
  std::vector<gm::contextual_stem_row> contextual;
  std::vector<std::pair<std::string, std::vector<uint32_t>>> weak_verbs;
  std::vector<std::string> observed;
  // A row listed with a digest the lexicon no longer gives.
  std::vector<std::string> stale;

  world() : previous_(gm::sources_scope(nullptr)) { gm::sources_scope(previous_); }
  ~world() { gm::sources_scope(previous_); }

  // Builds the view and the tables from the maps and installs them.
  const kavro_override_table* install() {
    rows_.clear();
    for (auto& [k, v] : lexicon) rows_.push_back({k.c_str(), int32_t(k.size()), v.c_str(), int32_t(v.size())});
    view_ = {rows_.data(), rows_.size()};
    data_.roots = role(roots, roots_rows_);
    data_.inflections = role(inflections, infl_rows_);
    data_.en_forms = role(en_forms, en_rows_);
    data_.ung_derivations = role(ung, ung_rows_);
    data_.er_derivations = role(er, er_rows_);
    data_.en_heads = role(en_heads, heads_rows_);
    data_.weak_endings = role(weak_endings, weak_rows_);
    data_.el_contractions = role(el_contractions, el_rows_);
    std::sort(contextual.begin(), contextual.end(),
              [](const auto& a, const auto& b) { return std::strcmp(a.stem, b.stem) < 0; });
    data_.contextual_stems = {contextual.data(), contextual.size()};
    std::sort(weak_verbs.begin(), weak_verbs.end());
    weak_rows_v_.clear();
    for (auto& [w, masks] : weak_verbs) {
      gm::weak_verb_row r{w.c_str(), digest_of(w), {}};
      for (std::size_t i = 0; i < 6 && i < masks.size(); ++i) r.masks[i] = masks[i];
      weak_rows_v_.push_back(r);
    }
    data_.weak_verbs = {weak_rows_v_.data(), weak_rows_v_.size()};
    record_ = {lexicon_word,    letter_rules,      best_effort,   root_plan, feminine_ending,
               prefix_onset,    root_coda_legal,   word_class,    verb,      &data_};
    current() = this;
    gm::sources_scope(&record_);
    return &view_;
  }

  // The digest of the reading the lexicon gives the word (capital too).
  uint64_t digest_of(const std::string& w) const {
    for (const std::string& s : stale)
      if (s == w) return 1;
    auto it = lexicon.find(w);
    if (it == lexicon.end() && !w.empty()) {
      std::string up = w;
      up[0] = char(up[0] - 32);
      it = lexicon.find(up);
    }
    return it == lexicon.end() ? 0 : german_voice::fnv1a64(it->second.data(), it->second.size());
  }

  static world*& current() {
    static thread_local world* w = nullptr;
    return w;
  }

 private:
  gm::role_table role(std::vector<std::pair<std::string, uint32_t>>& in, std::vector<gm::role_row>& out) {
    std::sort(in.begin(), in.end());
    out.clear();
    for (auto& [w, r] : in) out.push_back({w.c_str(), digest_of(w), r});
    return {out.data(), out.size()};
  }

  static int give(const std::map<std::string, std::string>& m, const char* w, std::size_t n, char* dst,
                  std::size_t size, std::size_t* out) {
    auto it = m.find(std::string(w, n));
    if (it == m.end()) return 0;
    *out = it->second.size();
    if (dst == nullptr || size <= it->second.size()) return -2;
    std::memcpy(dst, it->second.c_str(), it->second.size() + 1);
    return 1;
  }

  // The lexicon reading's order as the morphology meets it: the view, then
  // the analysis itself, then the letter rules.
  static int lexicon_word(const kavro_override_table* view, const char* w, std::size_t n, char* dst,
                          std::size_t size, std::size_t* out) {
    const rvm_dict_entry* e = nullptr;
    if (german_voice::look_up_either(view, w, n, &e) == 1) {
      *out = std::size_t(e->text_length);
      if (dst == nullptr || size <= *out) return -2;
      std::memcpy(dst, e->text, *out);
      dst[*out] = 0;
      return 1;
    }
    const int m = kavro_german_morphology_word(view, w, n, dst, size, out);
    if (m != 0) return m;
    return give(current()->letters, w, n, dst, size, out);
  }
  static int letter_rules(const char* w, std::size_t n, char* dst, std::size_t size, std::size_t* out) {
    return give(current()->letters, w, n, dst, size, out);
  }
  static int best_effort(const char* w, std::size_t n, char* dst, std::size_t size, std::size_t* out, int*) {
    return give(current()->best, w, n, dst, size, out);
  }
  static int root_plan(const kavro_override_table*, const char* w, std::size_t n, char* dst, std::size_t size,
                       std::size_t* out, int alternative, int strict) {
    if (!strict) return 0;
    return give(alternative ? current()->alternative : current()->planned, w, n, dst, size, out);
  }
  static int feminine_ending(const char*, std::size_t) { return 0; }
  // The class lookup folds the word itself.
  static int word_class(const char* w, std::size_t n) {
    std::string folded(w, n);
    for (char& c : folded)
      if ((c >= 'A' && c <= 'Z') || c == '\xc4' || c == '\xd6' || c == '\xdc') c = char(c + 32);
    for (auto& [word, c] : current()->classes)
      if (word == folded) return int(c);
    return 0;
  }
  static int verb(const char* w, std::size_t n) {
    for (const std::string& v : current()->observed)
      if (v == std::string(w, n)) return 1;
    return 0;
  }
  // Legal onsets as the word tables spell them.
  static int prefix_onset(const char* w, std::size_t end, std::size_t start) {
    std::size_t v = start;
    while (v < end && !gm::vowel_letter((unsigned char)w[v])) ++v;
    if (v >= end) return 0;
    const std::string run(w + start, v - start);
    if (run.size() <= 1) return 1;
    static const char* const ok[] = {"bl", "pl", "gl", "kl", "fl", "br", "pr", "tr", "dr", "gr", "kr", "fr", "sp",
                                     "st", "ch", "ph", "th", "kn", "sch", "str", "spr", "spl"};
    for (const char* o : ok)
      if (run == o) return 1;
    return 0;
  }
  static int root_coda_legal(const char* c, std::size_t n) {
    if (n <= 1) return 1;
    static const char* const ok[] = {"nd", "ng", "nk", "nn", "ns", "nt", "ll", "rn", "rz", "rzt", "ff"};
    for (const char* o : ok)
      if (std::strlen(o) == n && std::memcmp(o, c, n) == 0) return 1;
    return 0;
  }

  const gm::sources* previous_;
  std::vector<rvm_dict_entry> rows_;
  kavro_override_table view_{};
  std::vector<gm::role_row> roots_rows_, infl_rows_, en_rows_, ung_rows_, er_rows_, heads_rows_, weak_rows_, el_rows_;
  std::vector<gm::weak_verb_row> weak_rows_v_;
  gm::tables data_{};
  gm::sources record_{};
};

// The analysis of a word: its reading, or "rc=" and the result code.
inline std::string analyse(const kavro_override_table* view, const std::string& word) {
  char out[gm::reading_size];
  std::size_t n = 0;
  const int rc = kavro_german_morphology_word(view, word.data(), word.size(), out, sizeof out, &n);
  if (rc != 1) return "rc=" + std::to_string(rc);
  return std::string(out, n);
}

// One stage on a word: its reading, or "none".
using stage = int (*)(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*);
inline std::string run(stage f, const kavro_override_table* view, const std::string& word) {
  char out[gm::reading_size];
  std::size_t n = 0;
  if (f(view, word.data(), word.size(), out, &n) != 1) return "none";
  return std::string(out, n);
}

// A word, the stage that reads it and the reading it gives ("none").
struct stage_case {
  stage f;
  const char* word;
  const char* expected;
};
template <std::size_t N>
void expect_stages(const kavro_override_table* view, const stage_case (&cases)[N]) {
  for (const stage_case& c : cases) EXPECT_EQ(run(c.f, view, c.word), c.expected) << c.word;
}

}  // namespace morphology_fixture
