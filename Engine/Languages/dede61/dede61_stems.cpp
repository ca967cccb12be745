#include "Engine/Languages/dede61/dede61_stems.h"

#include <cstring>
#include <string>

#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/rules/rvm_values.h"

// The generation driver's user dictionary. A program linked without the
// driver (its tests, the packer) has none, and no word is a user entry.
extern "C" {
__attribute__((weak)) const kavro61_overlay* kavro61_dictionary_overlay_current();
__attribute__((weak)) rvm_dict_resolver* kavro61_dictionary_resolver();
}

namespace {

// Where the routine finds what it reads of the German chart, by name, once.
struct Places {
  int inp = -1, phone = -1, syllable = -1;
  int inp_letcase = -1, upper = -1;
  int phone_after = -1, phone_length = -1, glot = -1, long_ = -1, short_ = -1;
  int32_t word_start = -1, word_end = -1;
  // Phone values by name.
  int p_s = -1, p_z = -1, p_A = -1, p_a = -1, p_m = -1, p_t = -1, p_f = -1, p_o = -1, p_i = -1, p_r = -1,
      p_R = -1, p_g = -1, p_U = -1, p_n = -1, p_Y = -1, p_b = -1, p_k = -1, p_x = -1, p_C = -1;
  int after_none = -1;
};

// Looked up at the first call; a later call reads the names found (the
// static's guard is one load, where a once-flag call takes a library call
// and the thread's storage each time, and every letter read asks).
const Places& places() {
  static const Places found = [] {
    Places p;
    const rvm::Manifest& m = dede61::manifest();
    p.inp = rvm::stream_number(m, "inp");
    p.phone = rvm::stream_number(m, "phone");
    p.syllable = rvm::stream_number(m, "syllable");
    p.inp_letcase = rvm::field_number(m, "inp", "letcase");
    p.upper = rvm::value_number(m, "inp", "letcase", "upper");
    p.phone_after = rvm::field_number(m, "phone", "after");
    p.phone_length = rvm::field_number(m, "phone", "length");
    p.glot = rvm::value_number(m, "phone", "after", "glot");
    p.long_ = rvm::value_number(m, "phone", "length", "long");
    p.short_ = rvm::value_number(m, "phone", "length", "short");
    p.word_start = rvm::global_handle(m, "cur_word_start");
    p.word_end = rvm::global_handle(m, "cur_word_end");
    auto ph = [&](const char* n) { return rvm::value_number(m, "phone", "name", n); };
    p.p_s = ph("s"), p.p_z = ph("z"), p.p_A = ph("A"), p.p_a = ph("a"), p.p_m = ph("m"), p.p_t = ph("t");
    p.p_f = ph("f"), p.p_o = ph("o"), p.p_i = ph("i"), p.p_r = ph("r"), p.p_R = ph("R"), p.p_g = ph("g");
    p.p_U = ph("U"), p.p_n = ph("n"), p.p_Y = ph("Y"), p.p_b = ph("b"), p.p_k = ph("k"), p.p_x = ph("x"), p.p_C = ph("C");
    p.after_none = rvm::value_number(m, "phone", "after", "undefined");
    return p;
  }();
  return found;
}

int32_t field_of(uint32_t token, int stream, int field) {
  const rvm_stream_decl* d = rvm::stream_decl(stream);
  return rvm::read_scalar(rvm::tok_data(token) + d->field_offsets[field], d->fields[field].type);
}
void set_byte_field(uint32_t token, int stream, int field, int value) {
  const rvm_stream_decl* d = rvm::stream_decl(stream);
  rvm::tok_data(token)[d->field_offsets[field]] = static_cast<unsigned char>(value);
}

// The character of an input token (a byte of the program's character set).
int32_t char_of(void* in, uint32_t token) { return rvm::input_character(in, field_of(token, places().inp, 0)); }
bool letter(int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 192; }

// The next token of the stream from a mark, over marks (at most a phrase's
// worth); 0 at the stream's end.
uint32_t next_token(void* in, uint32_t mark, int stream, bool leftwards = false) {
  for (uint32_t x = mark, n = 0; x != 0 && n < 4096; ++n) {
    const uint32_t y = leftwards ? rvm::left(in, x, stream) : rvm::right(in, x, stream);
    if (y == 0 || !rvm::is_mark(y)) return y;
    x = y;
  }
  return 0;
}
// The position of a stream at or nearest to a mark of any stream.
uint32_t context(void* in, uint32_t mark, int stream, bool leftwards = false) {
  for (uint32_t x = mark, n = 0; x != 0 && n < 4096; ++n) {
    if (rvm::in_stream(in, x, stream)) return x;
    x = leftwards ? rvm::spine_left(x) : rvm::spine_right(in, x);
  }
  return 0;
}

// The written word that holds the position: back over at most `back`
// letters, then forwards over at most `forth` letters; its first
// character's token in *first.
std::string word_text(void* in, uint32_t position, int back, int forth, bool fold, uint32_t* first = nullptr) {
  const int inp = places().inp;
  uint32_t x = context(in, position, inp, true);
  for (int k = 0; x != 0 && k < back; ++k) {
    const uint32_t t = next_token(in, x, inp, true);
    if (t == 0 || !letter(char_of(in, t))) break;
    x = rvm::tok_left(t);
  }
  std::string text;
  for (uint32_t t = next_token(in, x, inp); t != 0 && static_cast<int>(text.size()) < forth;
       t = next_token(in, rvm::tok_right(t), inp)) {
    int32_t c = char_of(in, t);
    if (!letter(c)) break;
    if (first != nullptr && text.empty()) *first = t;
    if (fold && ((c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC)) c += 32;
    text.push_back(static_cast<char>(c));
  }
  return text;
}

int compare(const char* a, std::size_t na, const char* b, std::size_t nb) {
  const int c = std::memcmp(a, b, na < nb ? na : nb);
  if (c != 0) return c;
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

// The phones of the current word, left to right.
struct Phones {
  uint32_t t[128];
  int n = 0;
};
void word_phones(void* in, Phones* out) {
  const Places& p = places();
  const uint32_t from = context(in, static_cast<uint32_t>(rvm::get_int(in, p.word_start)), p.phone);
  const uint32_t to = context(in, static_cast<uint32_t>(rvm::get_int(in, p.word_end)), p.phone, true);
  out->n = 0;
  if (from == 0 || to == 0) return;
  for (uint32_t x = from, k = 0; x != 0 && x != to && out->n < 128 && k < 4096; ++k) {
    const uint32_t y = rvm::right(in, x, p.phone);
    if (y == 0) return;
    if (rvm::is_mark(y)) {
      x = y;
      continue;
    }
    out->t[out->n++] = y;
    x = rvm::tok_right(y);
  }
}
int name_of(uint32_t phone) { return field_of(phone, places().phone, 0); }
bool named(const Phones& ph, std::initializer_list<int> names) {
  if (ph.n != static_cast<int>(names.size())) return false;
  int k = 0;
  for (int v : names)
    if (name_of(ph.t[k++]) != v) return false;
  return true;
}
// A phone takes another's name and its feature row; what the word's rules
// gave it (stress, transition, ghost, after mark, duration) stays.
void put_phone(uint32_t phone, int value) {
  const rvm_stream_decl* d = rvm::stream_decl(places().phone);
  if (d->feature_table != nullptr)
    std::memcpy(rvm::tok_data(phone), static_cast<const unsigned char*>(d->feature_table) + d->feature_row_size * value,
                static_cast<std::size_t>(d->feature_length));
  rvm::tok_data(phone)[d->field_offsets[0]] = static_cast<unsigned char>(value);
}
// The syllable token at or after the phone's start; 0 when there is none.
uint32_t syllable_of(void* in, uint32_t phone) {
  const int s = places().syllable;
  const uint32_t at = context(in, rvm::tok_left(phone), s, true);
  return at == 0 ? 0 : next_token(in, at, s);
}
int syllable_value(void* in, uint32_t phone) {
  const uint32_t t = syllable_of(in, phone);
  return t == 0 ? -1 : field_of(t, places().syllable, 0);
}
void set_syllable_value(void* in, uint32_t phone, int16_t v) {
  const uint32_t t = syllable_of(in, phone);
  if (t == 0) return;
  const rvm_stream_decl* d = rvm::stream_decl(places().syllable);
  std::memcpy(rvm::tok_data(t) + d->field_offsets[0], &v, sizeof v);
}
void set_length(uint32_t phone, int v) { set_byte_field(phone, places().phone, places().phone_length, v); }

// The letter a phone stands for: the first input letter from its start.
int32_t letter_at(void* in, uint32_t phone) {
  const uint32_t t = next_token(in, context(in, rvm::tok_left(phone), places().inp, true), places().inp);
  return t == 0 ? -1 : char_of(in, t);
}

// After the word, before any letter, digit or character from 192 on: a
// pause (punctuation, a full stop not followed by a letter or digit, a
// pause annotation of at most 60000, the end of the input).
bool pause_follows(void* in, uint32_t word_end) {
  const int inp = places().inp;
  auto alnum = [](int32_t c) { return letter(c) || (c >= '0' && c <= '9'); };
  uint32_t t = next_token(in, context(in, word_end, inp), inp);
  for (int passed = 0; passed < 4096; ++passed) {
    if (t == 0) return true;
    const int32_t c = char_of(in, t);
    if (c < 0) return true;
    if (alnum(c)) return false;
    const uint32_t n = next_token(in, rvm::tok_right(t), inp);
    switch (c) {
      case '?': case '!': case ',': case ':': case ';': case '(': case ')': case '-': case 133: case 150: case 151:
        return true;
      case '.':
        return n == 0 || !alnum(char_of(in, n));
      case '`': {
        if (n == 0 || char_of(in, n) != 'p') break;
        long value = 0;
        int digits = 0;
        for (uint32_t d = next_token(in, rvm::tok_right(n), inp); d != 0 && digits < 127; ++digits) {
          const int32_t dc = char_of(in, d);
          if (dc < '0' || dc > '9') break;
          value = value * 10 + (dc - '0');
          if (value > 60000) break;
          d = next_token(in, rvm::tok_right(d), inp);
        }
        if (digits > 0 && value <= 60000) return true;
        break;
      }
      default:
        break;
    }
    t = n;
  }
  return false;
}

// The final -a of a word said before a pause: unstressed, spelled a, in a
// word of more than one syllable.
void capture_final_a(void* in, const Phones& ph) {
  if (ph.n == 0) return;
  const Places& p = places();
  const uint32_t last = ph.t[ph.n - 1];
  int s = -1, with_value = 0;
  for (int k = 0; k < ph.n; ++k) {
    const int v = syllable_value(in, ph.t[k]);
    if (v >= 0) s = v, ++with_value;
  }
  if (name_of(last) != p.p_A || s != 0 || with_value <= 1) return;
  int32_t c = letter_at(in, last);
  if (c != 'a') {
    // The nearest letter before the phone's end.
    uint32_t t = next_token(in, context(in, rvm::tok_right(last), p.inp, true), p.inp, true);
    for (int k = 0; t != 0 && k < 127 && !letter(char_of(in, t)); ++k)
      t = next_token(in, rvm::tok_left(t), p.inp, true);
    c = t == 0 ? -1 : char_of(in, t);
  }
  if (c != 'a' || !pause_follows(in, static_cast<uint32_t>(rvm::get_int(in, p.word_end)))) return;
  kavro61_german_final_record(in, last, rvm::tok_right(last));
}


// A table word as the folded word text spells it: a letter a code, so
// it is as long as its codes.
std::string spelled(void* in, const dede61::RepairWord& w) {
  std::string out;
  out.reserve(static_cast<std::size_t>(w.count));
  for (int k = 0; k < w.count; ++k) {
    int32_t c = rvm::input_character(in, w.codes[k]);
    if ((c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC) c += 32;
    out.push_back(static_cast<char>(c));
  }
  return out;
}
bool starts(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }
// Table words longer than the text, which cannot begin it, are not spelled.
bool longer(const dede61::RepairWord& w, const std::string& text) {
  return static_cast<std::size_t>(w.count) > text.size();
}
// The rest of text after a member of the table that begins it, or false.
bool after_one_of(void* in, const std::string& text, const std::vector<dede61::RepairWord>& table, std::string* rest) {
  for (const dede61::RepairWord& w : table) {
    if (longer(w, text)) continue;
    const std::string h = spelled(in, w);
    if (!h.empty() && starts(text, h)) {
      *rest = text.substr(h.size());
      return true;
    }
  }
  return false;
}
bool one_of(void* in, const std::string& text, const std::vector<dede61::RepairWord>& table) {
  for (const dede61::RepairWord& w : table)
    if (static_cast<std::size_t>(w.count) == text.size() && spelled(in, w) == text) return true;
  return false;
}

// A noun of unter or über and a head of its own (Unterarm, Überfall) is
// stressed on its prefix: its primary stress goes to the first syllable
// and the stresses after it become secondary.
void nominal_prefix_head(void* in, const dede61::RepairTables& t, const std::string& text, uint32_t first_letter,
                         const Phones& ph) {
  const Places& p = places();
  if (first_letter == 0 || ph.n < 4) return;
  const int32_t c = char_of(in, first_letter);
  const bool capital = c == 'U' || c == 0xDC ||
                       ((c == 'u' || c == 0xFC) && field_of(first_letter, p.inp, p.inp_letcase) == p.upper);
  if (!capital) return;
  auto headed = [&](const dede61::RepairWord& prefix, const std::vector<dede61::RepairWord>& heads) {
    const std::string pre = spelled(in, prefix);
    std::string rest;
    for (const dede61::RepairWord& h : heads) {
      const std::string head = spelled(in, h);
      if (!starts(text, pre + head)) continue;
      rest = text.substr(pre.size() + head.size());
      if (rest.empty() || one_of(in, rest, t.head_endings)) return true;
    }
    return false;
  };
  const bool unter = headed(t.unter, t.under_heads) && name_of(ph.t[0]) == p.p_U && name_of(ph.t[1]) == p.p_n;
  const bool ueber = !unter && headed(t.ueber, t.upper_heads) && name_of(ph.t[0]) == p.p_Y && name_of(ph.t[1]) == p.p_b;
  if ((!unter && !ueber) || syllable_value(in, ph.t[0]) != 0) return;
  const uint32_t first = syllable_of(in, ph.t[0]);
  for (int k = 1; k < ph.n; ++k)
    if (syllable_of(in, ph.t[k]) != first && syllable_value(in, ph.t[k]) == 1) set_syllable_value(in, ph.t[k], 2);
  set_syllable_value(in, ph.t[0], 1);
}

// The und of a number word (vierundzwanzig, dreiundvierzigtausend) joins
// the unit before it: no glottal onset on its u, also where the und is a
// part of its own whose phones are its three alone (zwei|und|zwanzig).
void number_onset(void* in, const dede61::RepairTables& t, const std::string& text, const Phones& ph) {
  const Places& p = places();
  std::string rest;
  bool number = one_of(in, text, t.units);
  if (!number && after_one_of(in, text, t.units, &rest)) {
    std::string tail;
    number = after_one_of(in, rest, t.tens, &tail) && (tail.empty() || one_of(in, tail, t.number_endings));
  }
  if (!number || ph.n < 3) return;
  const uint32_t u = ph.t[0];
  if (name_of(u) != p.p_U || field_of(u, p.phone, p.phone_after) != p.glot || letter_at(in, u) != 'u' ||
      name_of(ph.t[1]) != p.p_n || name_of(ph.t[2]) != p.p_t)
    return;
  set_byte_field(u, p.phone, p.phone_after, p.after_none);
}

// Sprach-, Such-, Fach-, Bauchauswahl: the root's ch is the ach-sound.
void ch_compound(void* in, const dede61::RepairTables& t, const std::string& text, const Phones& ph) {
  const Places& p = places();
  for (const dede61::RepairWord& root : t.ch_roots) {
    const std::string r = spelled(in, root);
    if (r.empty() || !starts(text, r + spelled(in, t.auswahl))) continue;
    if (ph.n == 0) return;
    const uint32_t last = ph.t[ph.n - 1];
    if (name_of(last) != p.p_k || letter_at(in, last) != 'c') return;
    put_phone(last, p.p_x);
    if (r == "fach" && ph.n >= 2 && name_of(ph.t[ph.n - 2]) == p.p_a) put_phone(ph.t[ph.n - 2], p.p_A);
    return;
  }
}

}  // namespace

extern "C" {

int32_t kavro61_german_user_entry(void* in, uint32_t position, int32_t length) {
  if (in == nullptr || position == 0 || length <= 0 || length >= 128) return 0;
  const Places& p = places();
  // The word's start: back over at most `length` letters.
  uint32_t x = context(in, position, p.inp, true);
  for (int k = 0; x != 0 && k < length; ++k) {
    const uint32_t t = next_token(in, x, p.inp, true);
    if (t == 0 || !letter(char_of(in, t))) break;
    x = rvm::tok_left(t);
  }
  char text[128];
  uint32_t t = next_token(in, x, p.inp);
  for (int k = 0; k < length; ++k) {
    if (t == 0) return 0;
    int32_t c = char_of(in, t);
    if (c < 0) return 0;
    if (c >= 'a' && c <= 'z' && field_of(t, p.inp, p.inp_letcase) == p.upper) c -= 32;
    text[k] = static_cast<char>(c);
    t = next_token(in, rvm::tok_right(t), p.inp);
  }
  const std::size_t n = static_cast<std::size_t>(length);
  const kavro61_overlay* overlay = kavro61_dictionary_overlay_current != nullptr ? kavro61_dictionary_overlay_current() : nullptr;
  if (overlay != nullptr && overlay->entries != nullptr) {
    uint64_t lo = 0, hi = overlay->count;
    while (lo < hi) {
      const uint64_t mid = lo + (hi - lo) / 2;
      const rvm_dict_entry& e = overlay->entries[mid];
      const int c = compare(e.key, static_cast<std::size_t>(e.key_length), text, n);
      if (c == 0) return 1;
      if (c < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
  }
  rvm_dict_resolver* resolver = kavro61_dictionary_resolver != nullptr ? kavro61_dictionary_resolver() : nullptr;
  if (resolver == nullptr) return 0;
  const int32_t found = resolver->lookup != nullptr && resolver->lookup(resolver, text, length) != nullptr ? 1 : 0;
  kavro61_dictionary_resolver_release(resolver);
  return found;
}

void kavro_dede61_repair_stem(void* in, uint32_t stem_start, uint32_t stem_end) {
  dede61::repair_stem_with(in, stem_start, stem_end, nullptr);
}

}  // extern "C"

namespace dede61 {

void repair_stem_with(void* in, uint32_t stem_start, uint32_t stem_end, const RepairTables* tables) {
  if (in == nullptr || stem_start == 0 || stem_end == 0) return;
  const Places& p = places();
  const uint32_t word_start = static_cast<uint32_t>(rvm::get_int(in, p.word_start));
  Phones ph;
  word_phones(in, &ph);
  // Phonetic input keeps the phones it was given.
  const uint32_t opening = next_token(in, context(in, stem_start, p.inp), p.inp);
  const bool phonetic = opening != 0 && char_of(in, opening) == '`';
  uint32_t first_letter = 0;
  const std::string text = word_text(in, word_start, 127, 126, true, &first_letter);

  // famos: a short first vowel and the stress on the long second one.
  if (named(ph, {p.p_f, p.p_a, p.p_m, p.p_o, p.p_s})) {
    put_phone(ph.t[1], p.p_A);
    set_syllable_value(in, ph.t[1], 0);
    set_syllable_value(in, ph.t[3], 1);
    set_length(ph.t[3], p.long_);
  }
  // rigoros: a secondary stress on a short first vowel, the primary on the
  // long last one.
  if (named(ph, {p.p_r, p.p_i, p.p_g, p.p_o, p.p_r, p.p_o, p.p_s})) {
    set_syllable_value(in, ph.t[1], 2);
    set_length(ph.t[1], p.short_);
    set_syllable_value(in, ph.t[4], 1);
    set_length(ph.t[5], p.long_);
  }
  if (tables != nullptr) {
    const RepairTables& t = *tables;
    // samt: the preposition's s is voiced (not a user's word).
    if (!phonetic && text == spelled(in, t.samt) && kavro61_german_user_entry(in, word_start, 4) == 0 &&
        named(ph, {p.p_s, p.p_A, p.p_m, p.p_t}))
      put_phone(ph.t[0], p.p_z);
    // touch...: the English vowel is short (not a user's word, nor its
    // first five letters).
    const std::string touch = spelled(in, t.touch);
    if (!phonetic && text.size() > 4 && starts(text, touch) &&
        kavro61_german_user_entry(in, word_start, static_cast<int32_t>(text.size())) == 0 &&
        kavro61_german_user_entry(in, word_start, 5) == 0 && ph.n > 3 && name_of(ph.t[0]) == p.p_t &&
        name_of(ph.t[1]) == p.p_a && name_of(ph.t[2]) == p.p_C)
      put_phone(ph.t[1], p.p_A);
    // vierund...: the r of vier before und is consonantal.
    if (starts(text, spelled(in, t.vierund)) && ph.n >= 3 && name_of(ph.t[ph.n - 3]) == p.p_f &&
        name_of(ph.t[ph.n - 2]) == p.p_i && name_of(ph.t[ph.n - 1]) == p.p_R)
      put_phone(ph.t[ph.n - 1], p.p_r);
    if (!phonetic) nominal_prefix_head(in, t, text, first_letter, ph);
    number_onset(in, t, text, ph);
    ch_compound(in, t, text, ph);
  }
  capture_final_a(in, ph);
}

int32_t word_has_user_entry_rule(void* in, uint32_t, uint32_t position, uint32_t length) {
  if (in == nullptr || position == 0 || length == 0) return pvv::kRuleFailed;
  const uint32_t at = pvv::load<uint32_t>(pvv::at(position), 4);
  const int16_t n = rvm::var_short(pvv::at(length));
  return kavro61_german_user_entry(in, at, n) != 0 ? pvv::kRuleSucceeded : pvv::kRuleFailed;
}

}  // namespace dede61
