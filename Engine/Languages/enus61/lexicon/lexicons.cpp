/*
 * Builds the set of dictionaries from the embedded files and later answers a rule's lookup of a
 * span of the chart. At binding, load_lexicons fills a LexiconSet, taking the streams and the
 * value-to-letter table from the first dictionary and holding the later ones to the same streams.
 * register_lexicons then ties the set to its language record in a small table of atomic slots.
 * During a rule, lexicon_find gets the set through lexicons_of, picks the dictionary by number,
 * turns the span's stream values into letters and searches for that key. A set must therefore be
 * loaded in full before it is registered, and stay alive while rules run.
 */
#include "Engine/Languages/enus61/lexicon/lexicons.h"

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string_view>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_raise.h"

namespace enus61 {

namespace {

// Returns the first stream of that name, or null, which load_lexicons reports as a stream without
// named values.
const rvm::StreamDecl* find_stream(const rvm::StreamDecl* streams, int count, std::string_view name) {
  for (int i = 0; i < count; ++i)
    if (name == streams[i].name) return &streams[i];
  return nullptr;
}

// The header's stream names: "lexicon <rule> <number> <key stream> <phone stream> <count>".
bool header_streams(const char* text, std::size_t length, std::string* key, std::string* phone) {
  // The first line that is neither blank nor a # comment decides: if it is no header the text is
  // refused, and nothing further down is tried.
  std::string_view rest(text, length);
  while (!rest.empty()) {
    const std::size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
    if (line.empty() || line.front() == '#') continue;
    std::string_view field[6];
    int n = 0;
    // Cuts at single spaces, so "lexicon roots 3 inp phone 120" gives field[3] "inp" and field[4]
    // "phone". Two spaces in a row would give an empty field and shift the later ones.
    while (n < 6 && !line.empty()) {
      const std::size_t b = line.find(' ');
      field[n++] = line.substr(0, b);
      line = b == std::string_view::npos ? std::string_view() : line.substr(b + 1);
    }
    if (n != 6 || field[0] != "lexicon") return false;
    key->assign(field[3]);
    phone->assign(field[4]);
    return true;
  }
  return false;
}

// The length test comes first, so a name shorter than the suffix never makes the pointer start
// before the name. For "a.lex" the comparison starts at offset 5 - 4 = 1.
bool ends_with(const char* name, const char* suffix) {
  const std::size_t a = std::strlen(name), b = std::strlen(suffix);
  return a >= b && std::strcmp(name + a - b, suffix) == 0;
}

// The registry: a few languages at most, registered while they are bound
// (before any of their rules runs) and read by every rule thread after.
struct Slot {
  // Null marks a free slot. Slots are filled from the front and never freed, so the first null
  // ends a search.
  std::atomic<const rvm_lang*> lang{nullptr};
  std::atomic<const LexiconSet*> set{nullptr};
};
std::array<Slot, 16> g_slots;

}  // namespace

// A linear search, used both to refuse a second file with the same number and to resolve a rule's
// handle. Null means the set has no such number.
const Lexicon* LexiconSet::by_number(int32_t number) const {
  for (const Lexicon& l : dictionaries)
    if (l.number() == number) return &l;
  return nullptr;
}

std::size_t LexiconSet::bytes() const {
  std::size_t n = sizeof *this;
  for (const Lexicon& l : dictionaries) n += sizeof l + l.bytes();
  return n;
}

bool load_lexicons(const rvm::EmbeddedFile* files, const rvm::StreamDecl* streams, int stream_count,
                   LexiconSet* out, std::string* error) {
  for (const rvm::EmbeddedFile* f = files; f != nullptr && f->name != nullptr; ++f) {
    if (!ends_with(f->name, ".lex")) continue;
    // A packed image (what the program embeds) spells its keys on inp and
    // pronounces them on phone, as every lexicon text does.
    const bool packed = Lexicon::is_image(f->text, f->size);
    // These defaults stand for a packed image; for a text, header_streams overwrites both.
    std::string key = "inp", phone = "phone";
    if (!packed && !header_streams(f->text, f->size, &key, &phone)) {
      *error = std::string(f->name) + ": no lexicon header";
      return false;
    }
    // The first dictionary settles the streams and the letters for the whole set, since
    // lexicon_find has one letters table for all of them.
    if (out->dictionaries.empty()) {
      const rvm::StreamDecl* k = find_stream(streams, stream_count, key);
      if (k == nullptr || k->field_count == 0 || k->fields[0].values == nullptr) {
        *error = std::string(f->name) + ": the key stream " + key + " has no named values";
        return false;
      }
      // Keys are spelled in characters: each one-character value name is
      // the letter of its value.
      for (int v = 1; v < k->fields[0].value_count && v < 256; ++v) {
        const char* name = k->fields[0].values[v];
        // The first value with a given place in the table keeps it; longer names leave 0, which
        // makes a span holding that value a miss. Value 0 is skipped by the loop because a zero
        // byte ends the key in lexicon_find.
        if (name != nullptr && name[0] != '\0' && name[1] == '\0' && out->letters[v] == 0) out->letters[v] = name[0];
      }
      out->key_stream = key;
      out->phone_stream = phone;
    } else if (key != out->key_stream || phone != out->phone_stream) {
      *error = std::string(f->name) + ": streams " + key + " " + phone + ", not " + out->key_stream + " " +
               out->phone_stream + " as the other dictionaries";
      return false;
    }
    const rvm::StreamDecl* p = find_stream(streams, stream_count, phone);
    if (p == nullptr || p->field_count == 0 || p->fields[0].values == nullptr) {
      *error = std::string(f->name) + ": the phone stream " + phone + " has no named values";
      return false;
    }
    Lexicon lexicon;
    // An embedded image is the packer's, which checked its key order.
    const bool ready = packed ? lexicon.attach(f->text, f->size, p->fields[0].values, p->fields[0].value_count, error,
                                               f->name, Lexicon::KeyOrder::checked_when_packed)
                              : lexicon.load(f->text, f->size, p->fields[0].values, p->fields[0].value_count, error, f->name);
    if (!ready) return false;
    if (out->by_number(lexicon.number()) != nullptr) {
      *error = std::string(f->name) + ": dictionary " + std::to_string(lexicon.number()) + " is loaded already";
      return false;
    }
    // dictionaries and files grow together, since lexicon_numbers pairs them by index.
    out->dictionaries.push_back(std::move(lexicon));
    out->files.push_back(f->name);
  }
  return true;
}

// The name passed on points into the dictionary's own string, so the set should not be changed or
// moved while that pointer is in use.
void lexicon_numbers(const LexiconSet& set, std::vector<rvm::NumberDecl>* out) {
  for (std::size_t i = 0; i < set.dictionaries.size(); ++i) {
    const Lexicon& l = set.dictionaries[i];
    out->push_back({rvm::NeedKind::Dictionary, l.name().c_str(), l.number(), set.files[i], 1});
  }
}

void register_lexicons(const rvm_lang* lang, const LexiconSet* set) {
  // Programs bind on their own threads: two claiming the first free slot
  // at once would leave one of them without its dictionaries.
  static std::mutex& mu = *new std::mutex;
  const std::lock_guard<std::mutex> lock(mu);
  for (Slot& s : g_slots) {
    const rvm_lang* held = s.lang.load(std::memory_order_acquire);
    if (held == lang || held == nullptr) {
      // The set is stored before the language: a reader that sees the language with its acquire
      // load is then sure to see the set too. Registering the same language again replaces its set
      // in the same slot.
      s.set.store(set, std::memory_order_release);
      s.lang.store(lang, std::memory_order_release);
      return;
    }
  }
}

const LexiconSet* lexicons_of(const rvm_lang* lang) {
  for (const Slot& s : g_slots) {
    const rvm_lang* held = s.lang.load(std::memory_order_acquire);
    if (held == nullptr) return nullptr;
    if (held == lang) return s.set.load(std::memory_order_acquire);
  }
  return nullptr;
}

// A missing set, a missing dictionary and an unknown key all give false, so a caller cannot tell
// them apart by the result.
bool lexicon_find(rvm::Rule& r, const rvm::use::Dictionary& d, int32_t key_stream, void* from_cell, void* to_cell,
                  LexiconEntry* out) {
  void* in = r.instance();
  lpta_rpta_loadp(in, from_cell, to_cell);
  const uint32_t from = rvm::lpta(in)->node, to = rvm::rpta(in)->node;
  if (from == 0 || to == 0 || vprt_range(in, rvm::lpta(in), rvm::rpta(in)) == 0) rvm_raise_error(in);
  const LexiconSet* set = lexicons_of(rvm_lang_in_force());
  const Lexicon* lexicon = set == nullptr ? nullptr : set->by_number(d.number);
  if (lexicon == nullptr) return false;
  char key[rvm::kKeySize];
  if (!extract(in, from, to, key_stream, key, 1)) return false;
  std::size_t n = 0;
  // Rewrites the key in place from stream values to characters: if value 5 is named "a", a byte 5
  // becomes 'a'. The unsigned cast keeps values above 127 from indexing before the table.
  for (; key[n] != '\0'; ++n) {
    const char c = set->letters[static_cast<unsigned char>(key[n])];
    if (c == 0) return false;
    key[n] = c;
  }
  return lexicon->find(std::string_view(key, n), out);
}

}  // namespace enus61
