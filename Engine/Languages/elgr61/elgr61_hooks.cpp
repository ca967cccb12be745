// The Greek hooks of the Castilian Spanish program (elgr61_hooks.h).
#include <cstdint>
#include <cstring>
#include <string>

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Text/cp1252.h"
#include "Engine/Text/greek_text.h"

namespace {

bool greek_request(void* instance) {
  const kavro61_generation* g = rvm_hooks::running(instance);
  return g != nullptr && g->request->dialect == kavro61_greek && g->greek_digits == 0;
}

void mark(kavro61_greek_run_entry& e) {
  if (e.stress_level != nullptr) pvv::store<int16_t>(e.stress_level, int16_t{1});
}

int16_t stress_of(const kavro61_greek_run_entry& e) {
  return e.stress_level != nullptr ? pvv::load<int16_t>(e.stress_level) : int16_t{0};
}

// The run rule: one word is left alone, of two the first takes the stress
// (the second when the first is a conjunction and the second is not), of
// more every third word from the second on, the last word excepted.
void run_rule(kavro61_greek_run_entry* e, int32_t n) {
  if (n == 2) {
    mark(e[0].conjunction != 0 && e[1].conjunction == 0 ? e[1] : e[0]);
  } else if (n >= 3) {
    for (int32_t i = 1; i < n - 1; i += 3) mark(e[i]);
  }
}

// The run rule, except that a single word takes the stress when it has
// two vowels or more.
void piece_rule(kavro61_greek_run_entry* e, int32_t n) {
  if (n == 1) {
    if (e[0].vowels >= 2) mark(e[0]);
  } else {
    run_rule(e, n);
  }
}

constexpr int kMaxWords = 255;
constexpr int kMaxPhones = 1024;
constexpr std::size_t kMaxPhoneString = 63;

// A field of a stream of the language in force, found by name.
struct Field {
  int number = -1;
  uint16_t offset = 0;
  int16_t type = 0;
  const char* const* values = nullptr;
  uint16_t value_count = 0;
  bool found() const { return number >= 0; }
  int32_t read(uint32_t token) const { return rvm::read_scalar(rvm::tok_data(token) + offset, type); }
  // The value number of an enumerated value name, or -1.
  int32_t value(const char* name) const {
    for (uint16_t i = 0; values != nullptr && i < value_count; ++i)
      if (values[i] != nullptr && std::strcmp(values[i], name) == 0) return i;
    return -1;
  }
  const char* name_of(int32_t v) const {
    return values != nullptr && v >= 0 && v < value_count ? values[v] : nullptr;
  }
};

Field field(int s, const char* name) {
  Field f;
  const rvm_stream_decl* d = rvm::stream_decl(s);
  for (uint32_t i = 0; i < d->field_count; ++i) {
    if (d->fields[i].name == nullptr || std::strcmp(d->fields[i].name, name) != 0) continue;
    f.number = static_cast<int>(i);
    f.offset = d->field_offsets[i];
    f.type = d->fields[i].type;
    f.values = d->fields[i].value_names;
    f.value_count = d->fields[i].value_count;
    break;
  }
  return f;
}

// The stream of the language in force of that name, or -1: the pass reads
// the words and their phones wherever the program keeps them.
int stream_named(void* instance, const char* name) {
  const int n = rvm::streams(instance);
  for (int s = 0; s < n; ++s) {
    const rvm_stream_decl* d = rvm::stream_decl(s);
    if (d->name != nullptr && std::strcmp(d->name, name) == 0) return s;
  }
  return -1;
}

bool one_of(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (s == w) return true;
  return false;
}

// The position of a pointer variable moved right over the marks of the
// word stream to the last mark before a token; 0 when there is none.
uint32_t word_position(void* instance, int word_stream, const void* variable) {
  if (variable == nullptr || rvm::var_type(variable) != rvm::kTypePointer) return 0;
  uint32_t at = rvm::var_pointer(variable);
  if (at == 0 || !rvm::in_stream(instance, at, word_stream)) return at;
  rvm::Walk walk(instance);
  for (uint32_t next = rvm::right(instance, at, word_stream); rvm::is_mark(next);
       next = rvm::right(instance, at, word_stream)) {
    at = next;
    walk.step();
  }
  return at;
}

}  // namespace

extern "C" {

int32_t kavro61_greek_keep_lexical_duration(void* instance) { return greek_request(instance) ? 1 : 0; }

int32_t kavro61_greek_front_chi(void* instance, uint32_t mark) {
  const int phone = stream_named(instance, "phone");
  if (phone < 0 || mark == 0 || !rvm::in_stream(instance, mark, phone)) return 0;
  const Field name = field(phone, "name");
  if (!name.found()) return 0;
  rvm::Walk walk(instance);
  uint32_t at = mark;
  for (uint32_t next = rvm::right(instance, at, phone); next != 0; next = rvm::right(instance, at, phone)) {
    if (!rvm::is_mark(next)) {
      const char* n = name.name_of(name.read(next));
      return n != nullptr && one_of(n, {"e", "i", "y"}) ? 1 : 0;
    }
    at = next;
    walk.step();
  }
  return 0;
}

void greek_finish_unstressed_run(kavro61_greek_run_entry* entries, int32_t count, int32_t level) {
  if (entries == nullptr || count <= 0) return;
  if (count == 1) {
    if (level == 1 && entries[0].vowels >= 2) mark(entries[0]);
  } else {
    run_rule(entries, count);
  }
  if (level != 1) return;
  // Second pass: the run is cut before every word that follows a
  // preposition-article pair; every piece after the first that has no
  // stressed word yet gets the rule of its own.
  // A cut before the first word leaves an empty first piece.
  int32_t begin = 0;
  bool first = true;
  for (int32_t i = 0; i <= count; ++i) {
    if (i < count && entries[i].follows == 0) continue;
    if (i == count && begin == count) break;
    if (!first && i > begin) {
      bool stressed = false;
      for (int32_t k = begin; k < i; ++k) stressed = stressed || stress_of(entries[k]) > 0;
      if (!stressed) piece_rule(entries + begin, i - begin);
    }
    first = false;
    begin = i;
  }
}

void kavro61_greek_adjust_word_stress(void* instance, const void* from_variable, const void* to_variable) {
  if (!greek_request(instance)) return;
  const int word_stream = stream_named(instance, "word"), phone_stream = stream_named(instance, "phone");
  if (word_stream < 0 || phone_stream < 0) return;
  const uint32_t from = word_position(instance, word_stream, from_variable);
  const uint32_t to = word_position(instance, word_stream, to_variable);
  if (from == 0 || to == 0 || from == to) return;
  const Field stress_level = field(word_stream, "stress_level");
  const Field annot = field(word_stream, "annot");
  const Field phone_name = field(phone_stream, "name");
  const Field phone_class = field(phone_stream, "class");
  const Field phone_stress = field(phone_stream, "stress");
  if (!stress_level.found() || !annot.found() || !phone_name.found() || !phone_class.found() ||
      !phone_stress.found())
    return;
  const int32_t none = annot.value("none");
  const int32_t vowel = phone_class.value("vow");

  kavro61_greek_run_entry run[kMaxWords];
  int32_t count = 0;
  int article = 0;
  bool follows = false;
  int words = 0;
  rvm::Walk walk(instance);
  for (uint32_t at = from; at != 0 && at != to && words < kMaxWords;) {
    const uint32_t node = rvm::right(instance, at, word_stream);
    if (node == 0) break;
    walk.step();
    if (rvm::is_mark(node)) {
      at = node;
      continue;
    }
    ++words;
    at = rvm::tok_right(node);
    if (annot.read(node) != none) {
      run_rule(run, count);
      count = 0;
      article = 0;
      follows = false;
      continue;
    }
    // The word's phones: its phone string, vowels and whether one is
    // stressed.
    std::string phones;
    int32_t vowels = 0;
    bool stressed = false;
    const uint32_t end = vgetsc(instance, 0, 1, rvm::tok_right(node), phone_stream);
    uint32_t x = rvm::tok_left(node);
    if (!rvm::in_stream(instance, x, phone_stream)) x = vgetsc(instance, 0, 1, x, phone_stream);
    for (int seen = 0; x != 0 && x != end && seen < kMaxPhones;) {
      const uint32_t p = rvm::right(instance, x, phone_stream);
      if (p == 0) break;
      if (rvm::is_mark(p)) {
        x = p;
        continue;
      }
      ++seen;
      const char* name = phone_name.name_of(phone_name.read(p));
      if (name != nullptr && phones.size() + std::strlen(name) <= kMaxPhoneString) phones += name;
      if (phone_class.read(p) == vowel) ++vowels;
      if (phone_stress.read(p) > 0) stressed = true;
      x = rvm::tok_right(p);
    }
    unsigned char* level = rvm::tok_data(node) + stress_level.offset;
    const int16_t level_value = pvv::load<int16_t>(level);
    if (level_value != 0 && stressed) {
      greek_finish_unstressed_run(run, count, level_value);
      return;
    }
    if (stressed) {
      const bool conjunction =
          one_of(phones, {"otan", "epiDi", "afu", "eno", "molis", "kaTos", "ean", "mejri", "opos", "oste", "oso"});
      run[count++] = {level, vowels, conjunction ? 1 : 0, follows ? 1 : 0};
      follows = false;
      article = 0;
      continue;
    }
    // A clitic: preposition-article pairs and their contracted forms mark
    // the next candidate.
    const bool pair = (article == 1 && phones == "ta") || (article == 2 && phones == "po") ||
                      (article == 3 && one_of(phones, {"o", "i", "to", "ta", "tin", "ti", "ton", "tu", "tis", "tus"}));
    if (pair || one_of(phones, {"sto", "sta", "sti", "stin", "ston", "stus", "stis", "stu"})) {
      follows = true;
      article = 0;
    } else if (phones == "ka") {
      article = 1;
    } else if (phones == "a") {
      article = 2;
    } else if (one_of(phones, {"Ya", "se", "me"})) {
      article = 3;
    } else {
      article = 0;
    }
  }
  run_rule(run, count);
}

}  // extern "C"

namespace {
int no_english(void*, const char*, char*, std::size_t) { return 1; }
}  // namespace

extern "C" int32_t kavro_elgr61_greek_name(void* instance, uint32_t left, uint32_t right, uint8_t* codes,
                                          int32_t capacity) {
  if (!elgr61::greek_in_force() || codes == nullptr || capacity <= 0) return 0;
  const int inp = stream_named(instance, "inp");
  if (inp < 0 || left == 0 || right == 0 || !rvm::in_stream(instance, left, inp)) return 0;
  const Field name = field(inp, "name");
  if (!name.found()) return 0;
  // The one character between the marks.
  std::string chars;
  rvm::Walk walk(instance);
  for (uint32_t at = left; at != right;) {
    const uint32_t next = rvm::right(instance, at, inp);
    if (next == 0) return 0;
    walk.step();
    if (rvm::is_mark(next)) {
      at = next;
      continue;
    }
    const char* n = name.name_of(name.read(next));
    if (n == nullptr || std::strlen(n) != 1 || !chars.empty()) return 0;
    chars.push_back(n[0]);
    at = rvm::tok_right(next);
  }
  if (chars.empty()) return 0;
  const char* greek = pv::text::greek::character_name(pv::text::cp1252_code_point(static_cast<unsigned char>(chars[0])));
  if (greek == nullptr) return 0;
  // The name as the Greek front writes it: phonetic blocks, each byte a
  // character of the program's list.
  pv::text::greek::Output text;
  if (pv::text::greek::greek_character_phrase(text, greek, no_english, nullptr) != 0) return 0;
  const std::string_view bytes = text.view();
  if (bytes.size() > static_cast<std::size_t>(capacity)) return 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char b[2] = {bytes[i], '\0'};
    const int32_t v = name.value(b);
    if (v < 0 || v > 255) return 0;
    codes[i] = static_cast<uint8_t>(v);
  }
  return static_cast<int32_t>(bytes.size());
}

extern "C" int32_t kavro_elgr61_v_duration(int32_t prev_consonant, int32_t next_consonant) {
  return prev_consonant != 0 || next_consonant != 0 ? 50 : 60;
}

namespace elgr61 {
namespace {

// The fields the scope changes (the first four) or keeps as they are.
constexpr const char* kMarkedFields[6] = {"letcase", "character_type", "letter_type", "name", "accent", "afterslash"};
constexpr const char* kMarkedValues[4] = {"lower", "letter", "vow", "a"};
// The characters of a phonetic word besides its phone letters.
constexpr const char* kWordMarks = ".01'";
constexpr const char* kPhoneLetters = "bpdtkgBDTGjfzsCmnNrRlywieaouYL";
constexpr int kWordRecords = 512;

const char* char_of(const Field& name, uint32_t token) { return name.name_of(name.read(token)); }
bool is_char(const Field& name, uint32_t token, char c) {
  const char* n = token != 0 ? char_of(name, token) : nullptr;
  return n != nullptr && n[0] == c && n[1] == '\0';
}

// The input token one step from a token (or mark) in the direction, marks
// passed over; 0 at the end.
uint32_t step(void* instance, int inp, uint32_t at, bool rightward, rvm::Walk& walk) {
  for (uint32_t n = rightward ? rvm::right(instance, at, inp) : rvm::left(instance, at, inp); n != 0;
       n = rightward ? rvm::right(instance, n, inp) : rvm::left(instance, n, inp)) {
    walk.step();
    if (!rvm::is_mark(n)) return n;
    at = n;
  }
  return 0;
}
uint32_t after(void* instance, int inp, uint32_t token, rvm::Walk& walk) {
  return step(instance, inp, rvm::tok_right(token), true, walk);
}
uint32_t before(void* instance, int inp, uint32_t token, rvm::Walk& walk) {
  return step(instance, inp, rvm::tok_left(token), false, walk);
}

// From the opening backquote: "[", at least one phone letter among the
// word's marks, then "]" within the word's records; the closing token, or 0.
uint32_t word_close(void* instance, int inp, const Field& name, uint32_t open, rvm::Walk& walk) {
  if (!is_char(name, open, '`')) return 0;
  uint32_t t = after(instance, inp, open, walk);
  if (!is_char(name, t, '[')) return 0;
  bool letter = false;
  for (int n = 0; n < kWordRecords; ++n) {
    t = after(instance, inp, t, walk);
    const char* c = t != 0 ? char_of(name, t) : nullptr;
    if (c == nullptr || c[0] == '\0' || c[1] != '\0') return 0;
    if (c[0] == ']') return letter ? t : 0;
    if (std::strchr(kPhoneLetters, c[0]) != nullptr) letter = true;
    else if (std::strchr(kWordMarks, c[0]) == nullptr) return 0;
  }
  return 0;
}

}  // namespace

PunctuationScope::PunctuationScope(void* instance, uint32_t start) {
  if (!greek_in_force() || start == 0) return;
  const int inp = stream_named(instance, "inp");
  if (inp < 0 || !rvm::in_stream(instance, start, inp)) return;
  const Field name = field(inp, "name");
  Field fields[6];
  for (int i = 0; i < 6; ++i) {
    fields[i] = field(inp, kMarkedFields[i]);
    // Byte fields only: the records are changed and restored byte by byte.
    if (!fields[i].found() || fields[i].type != -1) return;
    offsets_[i] = fields[i].offset;
  }
  int32_t values[4];
  for (int i = 0; i < 4; ++i)
    if ((values[i] = fields[i].value(kMarkedValues[i])) < 0) return;
  rvm::Walk walk(instance);
  // Left: a "]" that closes a word opened at most the word's records back.
  const uint32_t left = step(instance, inp, start, false, walk);
  if (is_char(name, left, ']')) {
    uint32_t t = left;
    for (int n = 0; n < kWordRecords && t != 0; ++n) {
      t = before(instance, inp, t, walk);
      if (is_char(name, t, '`')) {
        if (word_close(instance, inp, name, t, walk) == left) mark(left);
        break;
      }
    }
  }
  // Right: past the punctuation token, a word's opening backquote.
  const uint32_t punctuation = step(instance, inp, start, true, walk);
  const uint32_t right = punctuation != 0 ? after(instance, inp, punctuation, walk) : 0;
  if (right != 0 && word_close(instance, inp, name, right, walk) != 0) mark(right);
  for (int k = 0; k < count_; ++k)
    for (int i = 0; i < 4; ++i) rvm::tok_data(saved_[k].token)[offsets_[i]] = static_cast<uint8_t>(values[i]);
}

void PunctuationScope::mark(uint32_t token) {
  Saved& s = saved_[count_++];
  s.token = token;
  for (int i = 0; i < 6; ++i) s.fields[i] = rvm::tok_data(token)[offsets_[i]];
}

PunctuationScope::~PunctuationScope() {
  for (int k = 0; k < count_; ++k)
    for (int i = 0; i < 6; ++i) rvm::tok_data(saved_[k].token)[offsets_[i]] = saved_[k].fields[i];
}

}  // namespace elgr61
