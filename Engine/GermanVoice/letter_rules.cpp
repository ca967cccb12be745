// German letter-to-sound of one word. The rules read a word only when its
// spelling settles the pronunciation: a one-syllable stem with an optional
// reduced ending, and the words built from such stems by a few prefixes and
// derivations, each of which reads its base by the same function and edits
// the base's reading. Everything else is 0, left to the other readings.
#include "Engine/GermanVoice/letter_rules.h"

#include <cstring>

#include "Engine/GermanVoice/word_tables.h"

namespace german_voice::letter_rules {
namespace {

// Stem endings with their vowel quantity, first row that ends the stem wins.
struct quantity_row {
  // Quantity 1 is long and 0 is short, as primary_quantity applies them. Endings match as
  // suffixes, so the row for lag also covers schlag.
  const char* ending;
  int quantity;
};
// The literals are split after a hex escape because the escape would otherwise swallow a following
// letter that is also a hex digit, such as the b of gräb.
constexpr quantity_row kQuantityClasses[] = {
    {"duz", 0},    {"gib", 0},    {"schmid", 0}, {"stad", 0},   {"beb", 1},    {"blas", 1},  {"bl\xe4" "s", 1},
    {"bur", 1},    {"dop", 1},    {"d\xf6" "s", 1},    {"feg", 1},    {"flog", 1},   {"frag", 1},  {"fron", 1},
    {"fr\xf6" "n", 1},   {"f\xfc" "g", 1},    {"gab", 1},    {"geb", 1},    {"grab", 1},   {"gras", 1},  {"grub", 1},
    {"gr\xe4" "b", 1},   {"gr\xe4" "m", 1},   {"gr\xf6" "l", 1},   {"g\xe4" "r", 1},    {"heb", 1},    {"heg", 1},   {"hol", 1},
    {"hor", 1},    {"hup", 1},    {"h\xf6" "r", 1},    {"jag", 1},    {"kam", 1},    {"klag", 1},  {"kleb", 1},
    {"kl\xe4" "r", 1},   {"kl\xf6" "n", 1},   {"lab", 1},    {"lag", 1},    {"leb", 1},    {"leg", 1},   {"les", 1},
    {"lob", 1},    {"lug", 1},    {"l\xf6" "s", 1},    {"l\xfc" "g", 1},    {"mal", 1},    {"nag", 1},   {"n\xfc" "g", 1},
    {"pfl\xfc" "g", 1},  {"plan", 1},   {"prob", 1},   {"pr\xe4" "g", 1},   {"pr\xfc" "f", 1},   {"rag", 1},   {"ras", 1},
    {"reg", 1},    {"ruf", 1},    {"r\xfc" "g", 1},    {"sag", 1},    {"scher", 1},  {"schlaf", 1}, {"schlug", 1},
    {"schl\xe4" "f", 1}, {"schl\xe4" "g", 1}, {"schmor", 1}, {"schn\xfc" "r", 1}, {"schon", 1},  {"schweb", 1}, {"schwor", 1},
    {"schw\xf6" "r", 1}, {"sch\xe4" "l", 1},  {"sch\xe4" "m", 1},  {"sch\xfc" "r", 1},  {"spuk", 1},   {"spur", 1},  {"sp\xfc" "l", 1},
    {"sp\xfc" "r", 1},   {"streb", 1},  {"str\xf6" "m", 1},  {"st\xf6" "r", 1},   {"s\xe4" "g", 1},    {"tag", 1},   {"thron", 1},
    {"tob", 1},    {"ton", 1},    {"trug", 1},   {"tr\xe4" "g", 1},   {"t\xf6" "n", 1},    {"wag", 1},   {"web", 1},
    {"weg", 1},    {"wog", 1},    {"w\xe4" "g", 1},    {"\xf6" "l", 1},     {"\xfc" "b", 1},
};

// The replacement takes the place of the base reading's closing bracket, so it brings its own.
struct ending_row {
  const char* ending;
  const char* replacement;
};
// Before a vowel the X moves into a weak syllable of its own: lich gives .0lIX] but liche gives
// .0lI.0X@].
constexpr ending_row kLichEndings[] = {
    {"lichen", ".0lI.0X@n]"}, {"lichem", ".0lI.0X@m]"}, {"liches", ".0lI.0X@s]"},
    {"licher", ".0lI.0XR]"},  {"liche", ".0lI.0X@]"},   {"lich", ".0lIX]"},
};

// Tried in this order against the end of a consonant gap, so a longer cluster must stand before
// one that ends it: with fl before pfl, the p would be cut off from its cluster.
constexpr const char* kOnsetClusters[] = {
    "schpl", "schpr", "schtr", "schl", "schr", "schm", "schn", "schw", "schp", "scht", "pfl",
    "pfr",   "bl",    "br",    "pl",   "pr",   "dr",   "tr",   "gl",   "gr",   "kl",   "kr",
    "fl",    "fr",    "phl",   "phr",  "thr",  "gn",   "gm",   "kn",   "kv",   "kw",   "zw",
};

// Compared with everything that follows a gap, not with its end, so inflected forms need entries
// of their own.
constexpr const char* kWeakTails[] = {
    "e",      "en",      "em",       "er",       "es",       "et",   "est",  "end",   "ende",   "enden", "endem",
    "ender",  "endes",   "ern",      "erisch",   "erische",  "erischen", "erischer", "erisches", "ete",  "eten",
    "eter",   "etes",    "ung",      "ungen",    "isch",     "ische", "ischen", "ischer", "isches", "ischem", "ig",
    "ige",    "igen",    "igem",     "iger",     "iges",     "lich", "liche", "lichen", "licher", "liches", "lichem",
};

// Bases in a single "s" whose -chen is the diminutive, s + ch (Häuschen),
// not the "sch" of a verb such as täuschen: the umlauted nouns the letter
// rules read as one syllable.
constexpr const char* kDiminutiveSBases[] = {"h\xe4us", "l\xe4us", "m\xe4us"};

// The two lists serve opposite defaults in kavro_german_g2p_v_voiced: a stem is voiceless unless
// listed here, a word is voiced unless listed below.
constexpr const char* kVoicedVStems[] = {"vis", "val", "vag", "volt", "slav", "salv", "nerv", "vill", "frevl"};
constexpr const char* kUnvoicedVWords[] = {"vati", "vettel", "villing", "hannover", "vegesack", "vielleicht"};

// Endings of the weak past forms of stems in b, d, g, by ending and letter.
struct weak_past_row {
  const char* ending;
  const char* after_b;
  const char* after_g;
  const char* after_d;
};
// weak_past_bdg picks a row by its number, so the order here is tied to the order of its tests. In
// the d column the stem's d and the ending's t merge into one t.
constexpr weak_past_row kWeakPast[] = {
    {"ten", "p.0t@n]", "k.0t@n]", ".0t@n]"},
    {"te", "p.0t@]", "k.0t@]", ".0t@]"},
    {"st", "pst]", "kst]", "tst]"},
    {"t", "pt]", "kt]", "t]"},
};

bool is_umlaut(unsigned char c) { return c == kAe || c == kOe || c == kUe; }

// Declared ahead because the prefix and derivation rules call it for their base and it calls them
// in turn.
int read_word(const char* w, std::size_t n, char* dst, std::size_t* dst_length);

// Reads letters joined from two parts (a stem and a replacement ending).
int read_joined(const char* w, std::size_t n, const char* tail, char* dst, std::size_t* dst_length) {
  char joined[max_word + 8];
  std::size_t t = std::strlen(tail);
  // The tail counts towards max_word, so a long stem can be refused here although it fits by
  // itself. No terminator is written, since read_word goes by length.
  if (n + t > max_word) return 0;
  std::memcpy(joined, w, n);
  std::memcpy(joined + n, tail, t);
  return read_word(joined, n + t, dst, dst_length);
}

// A base reading of the shape "`[.1" ... "]" with at least the given bytes.
bool primary_head(const char* reading, std::size_t length, std::size_t minimum) {
  return length >= minimum && begins_with(reading, length, "`[.1") && reading[length - 1] == ']';
}

// Letter groups with a fixed phone, longest first where one begins another.
struct group_row {
  const char* letters;
  const char* phone;
};
constexpr group_row kGroups[] = {
    {"tsch", "C"}, {"tch", "C"}, {"sch", "S"}, {"pf", "P"}, {"qu", "kv"}, {"ck", "k"}, {"tz", "T"},
    {"rrh", "r"},  {"rr", "r"},  {"rh", "r"},  {"tht", "t"}, {"th", "t"}, {"sh", "S"}, {"wh", "v"},
    {"ph", "f"},
};

// The phone of a single consonant letter, or null when it has none in this
// mode.
const char* single_consonant(unsigned char c, unsigned char after, bool start, bool final, int loan) {
  // Letters that are their own phone.
  static constexpr const char* kSelf[] = {"f", "h", "j", "k", "l", "m", "n", "p", "r", "t"};
  for (const char* self : kSelf) {
    if (c == static_cast<unsigned char>(self[0])) return self;
  }
  switch (c) {
    // At the end of a syllable b, d and g harden to p, t and k.
    case 'b': return final ? "p" : "b";
    case 'd': return final ? "t" : "d";
    case 'g': return final ? "k" : "g";
    case 'c': return loan == 0 ? nullptr : one_of(after, "eiy") ? "T" : "k";
    case 'q': return loan == 0 ? nullptr : "k";
    case 'y': return loan == 0 ? nullptr : "j";
    case 's':
      if (start && (after == 'p' || after == 't')) return "S";
      if (final) return "s";
      // With after == 0 the letters end here and a vowel ending follows, so s is voiced: the lone
      // s of lesen gives z in `[.1le.0z@n].
      return (after == 0 || after == 'y' || is_vowel(after)) ? "z" : "s";
    case 'v': return (loan > 1 && !final) ? "v" : "f";
    case 'w': return "v";
    case 'x': return "ks";
    case 'z': return "T";
    case kSz: return "s";
    default: return nullptr;
  }
}

// The consonant walk of consonants_impl; letters past count (up to avail)
// are read only as right context.
int consonants_in(const char* letters, std::size_t count, std::size_t avail, bool initial, bool final, bool back,
                  int loan, char* work, std::size_t* work_length) {
  std::size_t i = 0;
  // A letter group must fit inside count. Letters beyond it can influence a phone but are not
  // consumed.
  auto has = [&](const char* text) {
    std::size_t n = std::strlen(text);
    return i + n <= count && std::memcmp(letters + i, text, n) == 0;
  };
  while (i < count) {
    const char* phone = nullptr;
    std::size_t used = 1;
    // Tested ahead of the group table, which would leave the d as a phone of its own.
    if (initial && i == 0 && has("dsch")) {
      phone = "J", used = 4;
    } else if (!has("tsch") && !has("sch") && has("ch")) {
      // The letter after a word-initial ch decides between X and k, so the caller has to pass an
      // avail that reaches past the onset.
      unsigned char third = letter_at(letters, avail, 2);
      if (initial && i == 0) {
        phone = (one_of(third, "ei") || third == kAe || third == kOe || third == kUe) ? "X" : "k";
      } else {
        // Only a ch directly after a back vowel is x. Rauch gives `[.1r'aw'x] and reich gives
        // `[.1r'aj'X]; after another consonant it is X whatever the vowel.
        phone = (i == 0 && back) ? "x" : "X";
      }
      used = 2;
    } else if (has("ng")) {
      // "ngr": the g opens the next cluster.
      bool g_again = count - i >= 3 && letters[i + 2] == 'r';
      phone = g_again ? "n" : "G", used = g_again ? 1 : 2;
    } else if (has("gh")) {
      phone = final ? "k" : "g", used = 2;
    } else if (!final && has("kv")) {
      phone = "kv", used = 2;
    } else {
      for (const group_row& g : kGroups) {
        if (has(g.letters)) {
          phone = g.phone, used = std::strlen(g.letters);
          break;
        }
      }
      if (phone == nullptr) {
        phone = single_consonant(static_cast<unsigned char>(letters[i]), letter_at(letters, avail, i + 1), initial && i == 0,
                                 final, loan);
      }
    }
    // On failure the phones appended so far stay in work, so the caller must drop the whole
    // reading.
    if (phone == nullptr || !append(work, work_length, phone)) return 0;
    i += used;
  }
  return 1;
}

// The letters written once where two equal letters stand side by side.
std::size_t collapse_doubles(const char* letters, std::size_t count, char* out) {
  std::size_t k = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && letters[i] == letters[i - 1]) continue;
    out[k++] = letters[i];
  }
  return k;
}

// The "un" prefix: a split needs evidence that the rest is a stem of its own.
bool un_evidence(const char* w, std::size_t n) {
  // Evidence only adds up: the walk goes on after finding some, because a later digraph before a
  // doubled consonant still refuses the split. Unter shows none in its rest ter and stays whole.
  bool evidence = (n >= 5 && ends_with(w, n, "ung")) ||
                  (n >= 6 && (ends_with(w, n, "heit") || ends_with(w, n, "keit")));
  const char* r = w + 2;
  std::size_t rn = n - 2;
  for (std::size_t i = 0; i < rn; ++i) {
    unsigned char c = static_cast<unsigned char>(r[i]);
    unsigned char d = letter_at(r, rn, i + 1);
    if (is_umlaut(c)) {
      evidence = true;
      // An umlaut as the very last letter settles the question at once.
      if (i + 1 == rn) return true;
    }
    bool digraph = (c == 'a' && d == 'u') || (c == 'e' && (d == 'i' || d == 'u')) || (c == 'i' && d == 'e') ||
                   (c == kAe && d == 'u');
    if (digraph) {
      unsigned char e = letter_at(r, rn, i + 2);
      unsigned char f = letter_at(r, rn, i + 3);
      if (e != 0 && e == f && !is_vowel(e)) return false;
      evidence = true;
    }
    if (is_vowel(c) && d == 'h') evidence = true;
    if (d != 0 && c == d && c != kUe) evidence = true;
    if ((c == 'c' && d == 'k') || (c == 't' && d == 'z')) evidence = true;
  }
  return evidence;
}

int prefix_un(const char* w, std::size_t n, char* dst, std::size_t* len) {
  if (n < 4 || !begins_with(w, n, "un")) return 0;
  // After und the d must open the rest, so a vowel, r or umlaut has to follow it, as in undicht;
  // otherwise the word is taken to begin with und.
  if (n >= 4 && begins_with(w, n, "und") && !one_of(letter_at(w, n, 3), "aeioru") && !is_umlaut(letter_at(w, n, 3))) return 0;
  if (!un_evidence(w, n)) return 0;
  char base[work_size];
  std::size_t bl = 0;
  if (read_word(w + 2, n - 2, base, &bl) != 1 || !primary_head(base, bl, 5)) return 0;
  std::size_t k = 0;
  // The base loses its main stress to the prefix: fein is `[.1f'aj'n], so unfein becomes
  // `[.1Un.2f'aj'n]. Four bytes are cut, the old head with its stress digit.
  if (!append(dst, &k, "`[.1Un.2") || !append_bytes(dst, &k, base + 4, bl - 4)) return 0;
  *len = k;
  return 1;
}

int unstressed_prefix(const char* w, std::size_t n, char* dst, std::size_t* len) {
  const char* head = nullptr;
  std::size_t width = 0;
  if (n >= 5 && begins_with(w, n, "be")) {
    head = "`[.0b@", width = 2;
  } else if (n >= 5 && begins_with(w, n, "ge")) {
    head = "`[.0g@", width = 2;
  } else if (n >= 5 && begins_with(w, n, "er")) {
    head = "`[.0Er", width = 2;
  } else if (n >= 6 && begins_with(w, n, "ver")) {
    head = "`[.0fEr", width = 3;
  }
  // The rest must have four letters, which is stricter than the length tests above. Besen would
  // leave just sen, so it goes on to the stem reading.
  if (head == nullptr || n - width < 4) return 0;
  // A base that begins with a doubled consonant is no word of its own: the
  // "e" before it is a stressed short vowel (Bettlaken), not a prefix.
  if (w[width] == w[width + 1] && !is_vowel(static_cast<unsigned char>(w[width]))) return 0;
  // Besides infinitives in -en this admits the endings bt, dt and gt, whose rest weak_past_bdg can
  // read, as in belebt.
  if (!ends_with(w, n, "en") && !ends_with(w, n, "bt") && !ends_with(w, n, "dt") && !ends_with(w, n, "gt")) return 0;
  char base[work_size];
  std::size_t bl = 0;
  if (read_word(w + width, n - width, base, &bl) != 1 || !primary_head(base, bl, 5)) return 0;
  std::size_t k = 0;
  // The cut at 2 keeps the base's own stress mark: be + leben gives `[.0b@.1le.0b@n].
  if (!append(dst, &k, head) || !append_bytes(dst, &k, base + 2, bl - 2)) return 0;
  *len = k;
  return 1;
}

int weak_past_bdg(const char* w, std::size_t n, char* dst, std::size_t* len) {
  std::size_t row = 0;
  std::size_t width = 0;
  // Longer endings come first; tested earlier, a plain t would also claim the words in -st.
  if (n >= 6 && ends_with(w, n, "ten")) {
    row = 0, width = 3;
  } else if (n >= 5 && ends_with(w, n, "te")) {
    row = 1, width = 2;
  } else if (n >= 5 && ends_with(w, n, "st")) {
    row = 2, width = 2;
  } else if (n >= 4 && ends_with(w, n, "t")) {
    row = 3, width = 1;
  } else {
    return 0;
  }
  std::size_t sn = n - width;
  char letter = w[sn - 1];
  if (letter != 'b' && letter != 'd' && letter != 'g') return 0;
  char base[work_size];
  std::size_t bl = 0;
  // The stem is read through its infinitive, which shows the consonant voiced and at the head of a
  // weak syllable, ready to be cut off.
  if (read_joined(w, sn, "en", base, &bl) != 1) return 0;
  // Ten bytes are the four of the head and the six of the last syllable, which keeps the length
  // passed to memchr below from wrapping around.
  if (bl < 10 || !begins_with(base, bl, "`[.1") || !ends_with(base, bl, "@n]")) return 0;
  // The st row keeps the vowel of the infinitive; the other rows set its length from the stem.
  // This may shorten base, so bl is updated with it.
  if (row != 2 && primary_quantity(base, &bl, t_quantity(w, sn)) == 0) return 0;
  char tail[7] = {'.', '0', letter, '@', 'n', ']', 0};
  if (!ends_with(base, bl, tail)) return 0;
  // A further syllable mark means the stem has more than one syllable, which the rule refuses.
  if (std::memchr(base + 4, '.', bl - 6 - 4) != nullptr) return 0;
  const weak_past_row& r = kWeakPast[row];
  const char* ending = letter == 'b' ? r.after_b : letter == 'g' ? r.after_g : r.after_d;
  std::size_t k = 0;
  // For lebte the infinitive is `[.1le.0b@n]; without its last six bytes it is `[.1le, and p.0t@]
  // makes it `[.1lep.0t@].
  if (!append_bytes(dst, &k, base, bl - 6) || !append(dst, &k, ending)) return 0;
  *len = k;
  return 1;
}

int weak_past_double(const char* w, std::size_t n, char* dst, std::size_t* len) {
  std::size_t width = 0;
  const char* ending = nullptr;
  if (n >= 5 && ends_with(w, n, "te")) {
    width = 2, ending = ".0t@]";
  } else if (n >= 6 && ends_with(w, n, "ten")) {
    width = 3, ending = ".0t@n]";
  } else {
    return 0;
  }
  std::size_t sn = n - width;
  if (sn < 3) return 0;
  // The two arrays run in parallel, so a new spelling needs its phone at the same index, and the
  // loop bound below must grow with them.
  static constexpr const char* kDoubles[] = {"ck", "pp", "ff", "ll", "mm", "nn", "tz"};
  static constexpr char kPhones[] = {'k', 'p', 'f', 'l', 'm', 'n', 'T'};
  int which = -1;
  for (int i = 0; i < 7; ++i) {
    if (ends_with(w, sn, kDoubles[i])) which = i;
  }
  if (which < 0) return 0;
  char base[work_size];
  std::size_t bl = 0;
  if (read_joined(w, sn, "en", base, &bl) != 1) return 0;
  if (bl < 10 || !begins_with(base, bl, "`[.1") || !ends_with(base, bl, "@n]")) return 0;
  // The doubled consonant must be the single phone that opens the last syllable, since exactly six
  // bytes are cut and the phone is put back in front of the ending.
  if (base[bl - 6] != '.' || base[bl - 5] != '0') return 0;
  if (std::memchr(base + 4, '.', bl - 6 - 4) != nullptr) return 0;
  if (base[bl - 4] != kPhones[which]) return 0;
  std::size_t k = 0;
  char phone[2] = {kPhones[which], 0};
  // For packte the infinitive is `[.1pA.0k@n], which becomes `[.1pAk.0t@].
  if (!append_bytes(dst, &k, base, bl - 6) || !append(dst, &k, phone) || !append(dst, &k, ending)) return 0;
  *len = k;
  return 1;
}

int ig_form(const char* w, std::size_t n, char* dst, std::size_t* len) {
  if (n < 4 || !ends_with(w, n, "ig")) return 0;
  char base[work_size];
  std::size_t bl = 0;
  // The -en form supplies the stem and its syllable division: ruhen is `[.1ru.0@n], so ruhig
  // becomes `[.1ru.0IX].
  if (read_joined(w, n - 2, "en", base, &bl) != 1) return 0;
  if (bl < 7 || !begins_with(base, bl, "`[.1") || !ends_with(base, bl, "@n]")) return 0;
  std::size_t k = 0;
  if (!append_bytes(dst, &k, base, bl - 3) || !append(dst, &k, "IX]")) return 0;
  *len = k;
  return 1;
}

// The -ungen and -heiten/-keiten plurals: -1 when the shape does not apply.
int plural_derivation(const char* w, std::size_t n, char* dst, std::size_t* len) {
  bool ungen = n >= 7 && ends_with(w, n, "ungen");
  bool heiten = n >= 8 && ends_with(w, n, "heiten");
  bool keiten = n >= 8 && ends_with(w, n, "keiten");
  // Here -1 lets read_word try other rules, while 0 below is a final refusal.
  if (!ungen && !heiten && !keiten) return -1;
  char base[work_size];
  std::size_t bl = 0;
  // Reads the singular by dropping the en. Both edits add four bytes, so 251 is the longest
  // reading that still leaves room for a terminator in 256.
  if (read_word(w, n - 2, base, &bl) != 1 || bl > 251) return 0;
  std::size_t k = 0;
  if (ungen) {
    if (bl < 4 || !ends_with(base, bl, "UG]")) return 0;
    if (!append_bytes(dst, &k, base, bl - 1) || !append(dst, &k, ".0@n]")) return 0;
  } else {
    if (bl < 8 || !ends_with(base, bl, heiten ? "h'aj't]" : "k'aj't]")) return 0;
    if (!append_bytes(dst, &k, base, bl - 2) || !append(dst, &k, ".0t@n]")) return 0;
  }
  *len = k;
  return 1;
}

// The reading of a derivation into a work buffer (its -2 cannot happen
// there).
using derivation = int (*)(const char*, std::size_t, char*, std::size_t, std::size_t*);
int derive(derivation f, const char* w, std::size_t n, char* dst, std::size_t* len) {
  return f(w, n, dst, work_size, len) == 1 ? 1 : 0;
}

// This goes by letters alone, so a word that merely begins with them is refused as well: Beugung
// gets no -ung reading.
bool refused_prefix(const char* w, std::size_t n) {
  return begins_with(w, n, "be") || begins_with(w, n, "ge") || begins_with(w, n, "er");
}

// The type continues vowel_type with 8 for au, 9 for ei and 10 for eu and äu. The long_marked flag
// means that the spelling itself shows length (ie, aa, ee or a following h), and ou marks the ou
// spelling, which is read as u.
struct vowel_scan {
  std::size_t start;
  std::size_t width;
  int type;
  bool long_marked;
  bool ou;
};

// The single vowel group of a stem: 1 found, 0 refused (none, a second, or
// a group the rules do not read).
int scan_vowel(const char* w, std::size_t n, std::size_t stem_length, vowel_scan* out) {
  bool found = false;
  for (std::size_t i = 0; i < stem_length;) {
    unsigned char c = static_cast<unsigned char>(w[i]);
    // The u of qu belongs to the consonant, so it does not count as the vowel group.
    if (!is_vowel(c) || (c == 'u' && i > 0 && w[i - 1] == 'q')) {
      ++i;
      continue;
    }
    if (found) return 0;
    found = true;
    // The lookahead stops at the stem's end, so the vowel of an ending cannot join the group.
    unsigned char d = letter_at(w, stem_length, i + 1);
    vowel_scan g{i, 1, vowel_type(c), false, false};
    if (c == 'a' && d == 'u') {
      g.type = 8, g.width = 2;
    } else if (c == 'e' && d == 'i') {
      g.type = 9, g.width = 2;
    } else if ((c == 'e' || c == kAe) && d == 'u') {
      g.type = 10, g.width = 2;
    } else if (c == 'a' && d == 'i') {
      return 0;
    } else if (c == 'i' && d == 'e') {
      g.type = 2, g.width = 2, g.long_marked = true;
    } else if ((c == 'a' || c == 'e') && d == c) {
      g.width = 2, g.long_marked = true;
    } else if (d != 0 && d == c) {
      return 0;
    } else if (d == 'h') {
      g.width = 2, g.long_marked = true;
    } else if (c == 'o' && d == 'u') {
      // A root boundary between o and u means they belong to two parts of a compound, not to one
      // vowel.
      if (kavro_german_morphology_is_root_boundary(w, n, i + 1)) return 0;
      g.type = 4, g.width = 2, g.ou = true;
    }
    *out = g;
    i += g.width;
  }
  return found ? 1 : 0;
}

// The general one-syllable reading.
int one_syllable(const char* w, std::size_t n, char* dst, std::size_t* len) {
  // These shapes are refused outright because the spelling rules below cannot settle them.
  if (begins_with(w, n, "ch") || begins_with(w, n, "sk") || ends_with(w, n, "w")) return 0;
  if (n >= 4 && ends_with(w, n, "iend")) return 0;
  if (ends_with(w, n, "ien") && !(n >= 4 && w[n - 4] == 'e')) return 0;
  if (ends_with(w, n, "een")) return 0;

  const char* ending = nullptr;
  std::size_t ending_width = 0;
  // After e or i the e may belong to the stem's vowel, so these cases are left out. The next test
  // takes back the ones after ei, where freien leaves the stem frei.
  if (n >= 3 && w[n - 2] == 'e' && w[n - 3] != 'e' && w[n - 3] != 'i') {
    switch (w[n - 1]) {
      case 'm': ending = "@m"; break;
      case 'n': ending = "@n"; break;
      case 's': ending = "@s"; break;
      case 't': ending = "@t"; break;
      case 'r': ending = "R"; break;
      default: break;
    }
    if (ending != nullptr) ending_width = 2;
  }
  if (ending == nullptr && n >= 4 && (ends_with(w, n, "eiem") || ends_with(w, n, "eien") || ends_with(w, n, "eies"))) {
    ending = w[n - 1] == 'm' ? "@m" : w[n - 1] == 'n' ? "@n" : "@s";
    ending_width = 2;
  }
  if (ending == nullptr && n >= 2 && w[n - 1] == 'e' && w[n - 2] != 'e' &&
      (w[n - 2] != 'i' || (n >= 3 && w[n - 3] == 'e'))) {
    ending = "@";
    ending_width = 1;
  }
  std::size_t sn = n - ending_width;
  if (sn == 0) return 0;

  vowel_scan g{};
  if (scan_vowel(w, n, sn, &g) != 1) return 0;
  std::size_t after = g.start + g.width;
  bool r_ending = ending != nullptr && std::strcmp(ending, "R") == 0;
  if (r_ending && g.width == 2 && w[g.start + 1] == 'h' && after == sn) return 0;
  // An h after a vowel already spelled long is silent: ziehen gives `[.1Ti.0@n].
  if (g.long_marked && after < sn && w[after] == 'h') ++after;
  const char* coda = w + after;
  std::size_t c = sn - after;
  if (ending != nullptr && std::strcmp(ending, "@t") == 0 && c == 0) return 0;

  // The final stress of the -iren form belongs to a bound stem (siren- of
  // Sirene); a whole word of that shape is a plural (Viren, Iren) stressed
  // on its stem like any other.
  if (n >= 4 && ending_width == 2 && ends_with(w, n, "iren") && g.width == 1 && w[g.start] == 'i' && c == 1 &&
      (kavro_german_morphology_constituent_class(w, n) & 2) != 0) {
    std::size_t k = 0;
    if (!append(dst, &k, "`[.0") || !consonants_in(w, g.start, n, true, false, false, 0, dst, &k) ||
        !append(dst, &k, "i.1ren]")) {
      return 0;
    }
    *len = k;
    return 1;
  }

  // The second letter tells ie from ih, which has the same type, width and long mark. The test for
  // ee below separates it from eh in the same way.
  bool ie = g.long_marked && g.type == 2 && g.width == 2 && w[g.start + 1] == 'e';
  if (c == 2 && ((ie && equals(coda, c, "rr")) || (r_ending && equals(coda, c, "th")) || equals(coda, c, "zz"))) {
    return 0;
  }
  bool ee = g.long_marked && g.type == 1 && w[g.start + 1] == 'e';
  if (ee && ((c == 1 && coda[0] == 'n') || (c == 2 && equals(coda, c, "ch")))) return 0;
  if (begins_with(w, n, "qu") && g.type == 10) return 0;
  // A doubled consonant, tz, ck or a leading x marks the vowel before it as short. A vowel spelled
  // long is not tested, so its own mark wins.
  bool short_marked = false;
  if (!g.long_marked) {
    if (c >= 2 && (coda[0] == coda[1] || begins_with(coda, c, "tz") || begins_with(coda, c, "ck"))) {
      short_marked = true;
    }
    if (c >= 1 && coda[0] == 'x') short_marked = true;
    // For ou the rule is simpler, any two consonants shorten it, and this assignment replaces the
    // result above.
    if (g.ou && c >= 2) short_marked = !is_vowel(coda[0]) && !is_vowel(coda[1]);
  }
  bool diphthong = g.type >= 8;
  // Plain means the spelling leaves the length open. Before an ending with at most one consonant
  // between them such a vowel is read long, as in leben; in other positions the word is refused.
  bool plain = !diphthong && !g.long_marked && !short_marked;
  if (ending != nullptr) {
    if (c > 3 || (c == 3 && !equals(coda, c, "sch"))) return 0;
    if (plain && c >= 2) return 0;
    // Vowel length before ch and ß is not settled by the spelling, so both need a vowel marked
    // long. Diphthongs carry no such mark and are refused here too.
    if (!g.long_marked && c == 2 && equals(coda, c, "ch")) return 0;
    if (!g.long_marked && c == 1 && static_cast<unsigned char>(coda[0]) == kSz) return 0;
  } else {
    if (plain || c > 3) return 0;
  }

  bool back = g.type == 0 || g.type == 3 || g.type == 4 || g.type == 8;
  std::size_t k = 0;
  // The whole word is passed as context, so a final s of the onset sees the vowel after it and an
  // initial ch sees its third letter.
  if (!append(dst, &k, "`[.1") || !consonants_in(w, g.start, n, true, false, back, 0, dst, &k)) return 0;
  if (!append(dst, &k, vowel_spelling(g.type, !short_marked))) return 0;
  // The coda has at most three letters after the checks above, so eight bytes are enough.
  char once[8];
  if (ending != nullptr) {
    // An x falls across the syllable border as k and s: hexe gives `[.1hEk.0s@].
    if (equals(coda, c, "x") || equals(coda, c, "xt")) {
      if (!append(dst, &k, "k.0") || !append(dst, &k, c == 1 ? "s" : "st")) return 0;
    } else {
      int flag = 0;
      // The split is the number of coda letters that stay in the stressed syllable. They are read
      // as final and so hardened, while the rest opens the weak syllable.
      std::size_t v = static_cast<std::size_t>(approximate_gap_split(w, n, after, sn, &flag));
      if (v > c) v = c;
      if (!consonants_in(coda, v, c, false, true, back, 0, dst, &k) || !append(dst, &k, ".0")) return 0;
      const char* rest = coda + v;
      std::size_t rn = c - v;
      // Collapsed to one letter, ss would be read as a voiced z before the ending. Kept apart,
      // wissen gives `[.1vI.0s@n].
      if (equals(rest, rn, "ss")) {
        if (!append(dst, &k, "s")) return 0;
      } else {
        std::size_t on = collapse_doubles(rest, rn, once);
        if (!consonants_in(once, on, on, false, false, false, 0, dst, &k)) return 0;
      }
    }
    if (!append(dst, &k, ending)) return 0;
  } else if (diphthong && equals(coda, c, "r")) {
    if (!append(dst, &k, ".0R")) return 0;
  } else {
    std::size_t on = collapse_doubles(coda, c, once);
    if (!consonants_in(once, on, on, false, true, back, 0, dst, &k)) return 0;
  }
  if (!append(dst, &k, "]")) return 0;
  *len = k;
  return 1;
}

// A prefix or a derivation reads the rest of the word again, and each
// reading tries every prefix and derivation once more: a run of them
// ("unununun...") would be read again at every split, in time growing
// exponentially with its length. No word is more than a few of them deep.
constexpr int kMaxReadingDepth = 6;
// Per thread, so words read in parallel do not use up each other's depth.
thread_local int reading_depth = 0;

// The reading of a folded word into a 256-byte buffer: 1 or 0.
int read_word(const char* w, std::size_t n, char* dst, std::size_t* dst_length) {
  if (n < 2 || n > max_word || reading_depth >= kMaxReadingDepth) return 0;
  // The destructor lowers the count on each way out. A reading refused for depth looks like any
  // other refusal, and the rule that asked for it fails in turn.
  struct Deeper {
    Deeper() { ++reading_depth; }
    ~Deeper() { --reading_depth; }
  } deeper;
  std::size_t len = 0;
  int r = 0;
  // Each rule writes dst from its start and sets len on success alone, so what a refused rule
  // leaves behind is overwritten by the next. The first success wins, which puts the prefixes
  // ahead of the endings.
  if (prefix_un(w, n, dst, &len) == 1 || unstressed_prefix(w, n, dst, &len) == 1 ||
      weak_past_bdg(w, n, dst, &len) == 1 || weak_past_double(w, n, dst, &len) == 1 || ig_form(w, n, dst, &len) == 1) {
    r = 1;
  } else if ((r = plural_derivation(w, n, dst, &len)) >= 0) {
    // -ungen, -heiten, -keiten: their own answer.
  } else if (n >= 5 && ends_with(w, n, "ung")) {
    r = derive(ung_from_en, w, n, dst, &len);
  } else if (n >= 6 && (ends_with(w, n, "heit") || ends_with(w, n, "keit"))) {
    r = derive(heit_keit_from_base, w, n, dst, &len);
  } else {
    r = 0;
    if (n >= 6 && (ends_with(w, n, "chen") || ends_with(w, n, "lein"))) r = derive(diminutive_from_base, w, n, dst, &len);
    if (r == 0 && n >= 6) r = derive(lich_from_base, w, n, dst, &len);
    if (r == 0) r = one_syllable(w, n, dst, &len);
  }
  if (r != 1) return 0;
  dst[len] = 0;
  *dst_length = len;
  return 1;
}

}  // namespace

namespace spelling {

bool ends_with(const char* text, std::size_t length, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  return n <= length && std::memcmp(text + length - n, suffix, n) == 0;
}

bool begins_with(const char* text, std::size_t length, const char* prefix) {
  std::size_t n = std::strlen(prefix);
  return n <= length && std::memcmp(text, prefix, n) == 0;
}

bool equals(const char* text, std::size_t length, const char* word) {
  return std::strlen(word) == length && std::memcmp(text, word, length) == 0;
}

bool contains(const char* text, std::size_t length, const char* part) {
  std::size_t n = std::strlen(part);
  // Adding n to i instead of subtracting it from length avoids wrapping around when part is longer
  // than the text.
  for (std::size_t i = 0; i + n <= length; ++i) {
    if (std::memcmp(text + i, part, n) == 0) return true;
  }
  return false;
}

// The zero test is needed because strchr also finds the terminator, and letter_at returns 0 past
// the end of a word.
bool one_of(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

unsigned char letter_at(const char* word, std::size_t length, std::size_t i) {
  return i < length ? static_cast<unsigned char>(word[i]) : 0;
}

}  // namespace spelling

bool fold_word(const char* word, std::size_t length, char* folded) {
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    // Capitals lie 32 below their small letters, both in ASCII and for the three umlaut bytes, so
    // 0xC4 becomes 0xE4.
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    if (c == 0xC4 || c == 0xD6 || c == 0xDC) c = static_cast<unsigned char>(c + 32);
    if (!((c >= 'a' && c <= 'z') || c == kSz || c == kAe || c == kOe || c == kUe)) return false;
    folded[i] = static_cast<char>(c);
  }
  // The buffer must hold length + 1 bytes. After a refusal it is partly filled and not terminated.
  folded[length] = 0;
  return true;
}

// The numbers index the two tables in vowel_spelling, so both must change together.
int vowel_type(unsigned char c) {
  switch (c) {
    case 'a': return 0;
    case 'e': return 1;
    case 'i': return 2;
    case 'o': return 3;
    case 'u': return 4;
    case kAe: return 5;
    case kOe: return 6;
    case kUe: return 7;
    default: return -1;
  }
}

int is_vowel(unsigned char letter) {
  return (letter != 0 && std::strchr("aeiou", letter) != nullptr) || letter == kAe || letter == kOe ||
         letter == kUe;
}

int append_bytes(char* work, std::size_t* work_length, const char* text, std::size_t count) {
  // The test leaves one byte for the terminator, so a reading has at most work_size - 1 bytes.
  // Text that does not fit is refused whole, with nothing written.
  if (*work_length + count >= work_size) return 0;
  std::memcpy(work + *work_length, text, count);
  *work_length += count;
  work[*work_length] = 0;
  return 1;
}

int append(char* work, std::size_t* work_length, const char* text) {
  return append_bytes(work, work_length, text, std::strlen(text));
}

const char* vowel_spelling(int type, bool long_vowel) {
  static constexpr const char* kLong[] = {"a", "e", "i", "o", "u", "'E:'", "'oe'", "y", "'aw'", "'aj'", "'oj'"};
  static constexpr const char* kShort[] = {"A", "E", "I", "O", "U", "E", "'OE'", "Y", "'aw'", "'aj'", "'oj'"};
  // Callers must keep the type within 0 to 10: the null returned otherwise cannot be passed to
  // append, which takes its length with strlen.
  if (type < 0 || type > 10) return nullptr;
  return long_vowel ? kLong[type] : kShort[type];
}

int weak_morph_tail(const char* text, std::size_t length) {
  for (const char* tail : kWeakTails) {
    if (equals(text, length, tail)) return 1;
  }
  return 0;
}

int consonants_impl(const char* letters, std::size_t count, bool initial, bool final, bool back, int loan, char* work,
                    std::size_t* work_length) {
  // With avail equal to count the last letter sees no right neighbour, so an s there is read as if
  // a vowel came next.
  return consonants_in(letters, count, count, initial, final, back, loan, work, work_length);
}

// Returns how many letters of the gap stay with the syllable before it; 0 sends them all to the
// next. The flag is 1 for a doubled letter kept together and 2 for rh or rrh without a root
// boundary.
int approximate_gap_split(const char* word, std::size_t word_length, std::size_t gap_start, std::size_t gap_end,
                          int* flag_out) {
  *flag_out = 0;
  if (gap_end <= gap_start || gap_end > word_length) return 0;
  const char* g = word + gap_start;
  std::size_t m = gap_end - gap_start;
  bool root_test = false;
  if (m < 2) return 0;
  if (m == 2) {
    // Both letters of ng make one phone, so they stay together in front.
    if (equals(g, m, "ng")) return 2;
    if (equals(g, m, "rh")) {
      root_test = true;
    } else if (g[0] == g[1]) {
      // Before e, i or y the two letters of cc are divided, one to each syllable.
      if (g[0] == 'c' && one_of(letter_at(word, word_length, gap_end), "eiy")) return 1;
      *flag_out = 1;
      return 0;
    } else if (equals(g, m, "gh")) {
      return 0;
    }
  }
  if (m == 3) {
    if (equals(g, m, "rrh")) root_test = true;
    if (equals(g, m, "tht")) return 0;
  }
  if (root_test) {
    // The index of the h. If a root starts there, the r closes one part and the h opens the next,
    // so rh returns 1. The evidence is a boundary at that point, or a known part on either side of
    // it.
    std::size_t b = gap_end - 1;
    bool root = b > 2 && word_length - gap_end >= 2 && kavro_german_morphology_is_root_boundary(word, word_length, b);
    if (!root && b <= max_word && (kavro_german_morphology_constituent_class(word, b) & 1) != 0) root = true;
    if (!root && (kavro_german_morphology_constituent_class(word + b, word_length - b) & 16) != 0) root = true;
    if (root) return static_cast<int>(m - 1);
    *flag_out = 2;
    return 0;
  }
  // The t belongs to the prefix ent: in entscheiden the gap ntsch returns 2, for ent and sch. The
  // tsch rule further down would return 1.
  if (word[0] == 'e' && gap_start == 1 && m > 4 && ends_with(g, m, "ntsch")) return static_cast<int>(m - 3);
  const char* after = word + gap_end;
  std::size_t after_length = word_length - gap_end;
  for (const char* cluster : kOnsetClusters) {
    std::size_t cl = std::strlen(cluster);
    if (!ends_with(g, m, cluster)) continue;
    std::size_t cs = gap_end - cl;
    // A g after n belongs to ng, so it cannot open a cluster.
    if (cluster[0] == 'g' && cs > gap_start && word[cs - 1] == 'n') continue;
    if (equals(cluster, cl, "zw") && cl < m) continue;
    if (equals(cluster, cl, "kv") && weak_morph_tail(after, after_length)) continue;
    const char* from = word + gap_end - 1;
    std::size_t from_length = word_length - gap_end + 1;
    // If the cluster's last letter begins -reich, -lich, -ling or -los, the border lies in front
    // of that suffix. In lieblich the gap bl is followed by ich, so the cluster is passed over and
    // the last line returns 1.
    if (cluster[cl - 1] == 'r' && begins_with(from, from_length, "reich")) continue;
    if (cluster[cl - 1] == 'l' && (begins_with(from, from_length, "lich") || begins_with(from, from_length, "ling") ||
                                   begins_with(from, from_length, "los"))) {
      continue;
    }
    if (cl == m) return 0;
    // A root boundary inside the cluster outranks the cluster, provided that three letters stand
    // on both sides of it.
    for (std::size_t j = cs + 1; j <= gap_end - 1; ++j) {
      if (j >= 3 && word_length - j >= 3 && kavro_german_morphology_is_root_boundary(word, word_length, j)) {
        return static_cast<int>(j - gap_start);
      }
    }
    // A gap mpfl with the cluster pfl returns 4 - 3 = 1, leaving just the m in front.
    return static_cast<int>(m - cl);
  }
  // Must come before the sch test, which would leave the t behind.
  if (m >= 4 && ends_with(g, m, "tsch")) return static_cast<int>(m - 4);
  if (m >= 3 && (ends_with(g, m, "sch") || ends_with(g, m, "tch"))) return static_cast<int>(m - 3);
  // The doubled letter stays and the h opens the next syllable. The sh, ph and wh tests below
  // would also match these gaps but split them one letter earlier.
  if (m >= 3 && (ends_with(g, m, "ssh") || ends_with(g, m, "pph") || ends_with(g, m, "wwh"))) {
    return static_cast<int>(m - 1);
  }
  if (ends_with(g, m, "ch") || ends_with(g, m, "sh") || ends_with(g, m, "ph") || ends_with(g, m, "wh")) {
    return static_cast<int>(m - 2);
  }
  if (m == 2) {
    static constexpr const char* kKept[] = {"ch", "ck", "pf", "ph", "th", "qu", "tz", "st"};
    for (const char* kept : kKept) {
      if (equals(g, m, kept)) return 0;
    }
  }
  if (m > 2 && ends_with(g, m, "st")) return static_cast<int>(m - 2);
  return static_cast<int>(m - 1);
}

// Answers only for a stem in one vowel letter and one consonant other than h; others give -1,
// which primary_quantity takes as no change. Beyond the table, a stem in d or ig is long and the
// rest short: red gives 1, bet gives 0.
int t_quantity(const char* stem, std::size_t length) {
  if (stem == nullptr || length < 2) return -1;
  unsigned char v = static_cast<unsigned char>(stem[length - 2]);
  unsigned char last = static_cast<unsigned char>(stem[length - 1]);
  if (!is_vowel(v) || is_vowel(last) || last == 'h') return -1;
  if (length > 2 && is_vowel(static_cast<unsigned char>(stem[length - 3]))) return -1;
  for (const quantity_row& row : kQuantityClasses) {
    if (ends_with(stem, length, row.ending)) return row.quantity;
  }
  return (last == 'd' || ends_with(stem, length, "ig")) ? 1 : 0;
}

int primary_quantity(char* reading, std::size_t* reading_length, int quantity) {
  // Undecided counts as success with the reading left alone.
  if (quantity < 0) return 1;
  std::size_t n = *reading_length;
  for (std::size_t i = 4; i < n; ++i) {
    char c = reading[i];
    // The scan starts behind the four-byte head and must meet a vowel before the first syllable
    // ends. A quoted diphthong has no second length and is refused below.
    if (c == '.' || c == ']') return 0;
    if (c == '\'') {
      const char* replacement = nullptr;
      std::size_t old_width = 0;
      if (begins_with(reading + i, n - i, "'E:'")) {
        replacement = quantity ? "'E:'" : "E", old_width = 4;
      } else if (begins_with(reading + i, n - i, "'oe'") || begins_with(reading + i, n - i, "'OE'")) {
        replacement = quantity ? "'oe'" : "'OE'", old_width = 4;
      } else {
        return 0;
      }
      std::size_t new_width = std::strlen(replacement);
      if (n - old_width + new_width > 255) return 0;
      // The extra byte moves the terminator too, so the reading must be terminated on entry.
      // Changing 'E:' to E shortens it by three.
      std::memmove(reading + i + new_width, reading + i + old_width, n - i - old_width + 1);
      std::memcpy(reading + i, replacement, new_width);
      *reading_length = n - old_width + new_width;
      return 1;
    }
    char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (std::strchr("aeiouy", lower) != nullptr && lower != 0) {
      // In a reading small vowels are long and capitals short, so a change of case is a change of
      // length.
      reading[i] = quantity ? lower : static_cast<char>(lower - 32);
      return 1;
    }
  }
  return 0;
}

int deliver(const char* reading, std::size_t length, char* out, std::size_t capacity, std::size_t* out_length) {
  *out_length = length;
  // The length is stored before this test, so a caller that gets -2 knows the size needed: 12
  // bytes of reading call for a capacity of 13.
  if (out == nullptr || capacity <= length) return -2;
  std::memcpy(out, reading, length);
  out[length] = 0;
  return 1;
}

int ung_from_en(const char* w, std::size_t n, char* out, std::size_t capacity, std::size_t* out_length) {
  if (n < 3 || !ends_with(w, n, "ung")) return 0;
  if (refused_prefix(w, n) || (n > 5 && begins_with(w, n, "ver")) || w[0] == 'v') return 0;
  if (n >= 5 && w[n - 5] == 'n' && w[n - 4] == 'g') return 0;
  if (contains(w, n - 3, "ie")) return 0;
  char base[work_size];
  std::size_t bl = 0;
  if (read_joined(w, n - 3, "en", base, &bl) != 1 || bl < 3 || !ends_with(base, bl, "@n]")) return 0;
  // Both endings are three bytes long, so the length stays the same: laden is `[.1la.0d@n] and
  // Ladung becomes `[.1la.0dUG].
  std::memcpy(base + bl - 3, "UG]", 3);
  return deliver(base, bl, out, capacity, out_length);
}

int heit_keit_from_base(const char* w, std::size_t n, char* out, std::size_t capacity, std::size_t* out_length) {
  const char* suffix = nullptr;
  if (ends_with(w, n, "heit")) {
    suffix = ".0h'aj't]";
  } else if (ends_with(w, n, "keit")) {
    suffix = ".0k'aj't]";
  }
  if (suffix == nullptr || n < 5) return 0;
  std::size_t bn = n - 4;
  if (refused_prefix(w, n) || (n > 6 && begins_with(w, n, "ver")) || (n > 7 && begins_with(w, n, "miss"))) return 0;
  if (w[0] == 'v' || w[bn - 1] == 'e') return 0;
  // The base may not itself end in -ung, -heit or -keit, so these suffixes are not stacked.
  if (n > 6 && ends_with(w, bn, "ung")) return 0;
  if (n > 7 && (ends_with(w, bn, "heit") || ends_with(w, bn, "keit"))) return 0;
  if (contains(w, bn, "ie")) return 0;
  char base[work_size];
  std::size_t bl = 0;
  if (read_word(w, bn, base, &bl) != 1 || bl < 2 || base[bl - 1] != ']') return 0;
  // The suffix overwrites the closing bracket: frei is `[.1fr'aj'], so Freiheit becomes
  // `[.1fr'aj'.0h'aj't].
  std::size_t k = bl - 1;
  if (!append(base, &k, suffix)) return 0;
  return deliver(base, k, out, capacity, out_length);
}

int diminutive_from_base(const char* w, std::size_t n, char* out, std::size_t capacity, std::size_t* out_length) {
  bool chen = ends_with(w, n, "chen");
  bool lein = ends_with(w, n, "lein");
  if ((!chen && !lein) || n < 5) return 0;
  if (refused_prefix(w, n) || w[0] == 'v' || (n > 6 && begins_with(w, n, "ver"))) return 0;
  std::size_t bn = n - 4;
  if (chen && bn >= 2 && (ends_with(w, bn, "au") || ends_with(w, bn, "aa") || ends_with(w, bn, "ts"))) return 0;
  if (lein && n >= 7 && ends_with(w, bn, "aal")) return 0;
  char base[work_size];
  std::size_t bl = 0;
  if (read_word(w, bn, base, &bl) != 1 || !primary_head(base, bl, 5)) return 0;
  // No syllable mark may follow the head, so the base has exactly one syllable.
  if (std::memchr(base + 4, '.', bl - 4) != nullptr) return 0;
  const char* suffix = lein ? ".0l'aj'n]" : ".0X@n]";
  std::size_t k = bl - 1;
  bool diminutive_s = false;
  for (const char* b : kDiminutiveSBases) diminutive_s = diminutive_s || equals(w, bn, b);
  // Outside the listed nouns a single s before -chen is part of sch. The base's s is dropped with
  // the bracket, so täuschen gives `[.1t'oj'.0S@n], while Häuschen keeps it in `[.1h'oj's.0X@n].
  if (chen && w[bn - 1] == 's' && !(bn >= 2 && w[bn - 2] == 's') && !diminutive_s) {
    if (bl < 6 || !ends_with(base, bl, "s]")) return 0;
    k = bl - 2;
    suffix = ".0S@n]";
  }
  if (!append(base, &k, suffix)) return 0;
  return deliver(base, k, out, capacity, out_length);
}

int lich_from_base(const char* w, std::size_t n, char* out, std::size_t capacity, std::size_t* out_length) {
  for (const ending_row& row : kLichEndings) {
    std::size_t el = std::strlen(row.ending);
    if (n < el + 2 || !ends_with(w, n, row.ending)) continue;
    std::size_t bn = n - el;
    if (refused_prefix(w, bn) || begins_with(w, bn, "ver")) return 0;
    char last = w[bn - 1];
    // Other final letters are refused even if the base could be read, so Freundlich, with its d,
    // gets no reading here.
    if (last != 'l' && last != 'n' && last != 't' && !ends_with(w, bn, "ss") && !ends_with(w, bn, "tz")) return 0;
    char base[work_size];
    std::size_t bl = 0;
    if (read_word(w, bn, base, &bl) != 1 || !primary_head(base, bl, 5)) return 0;
    std::size_t k = bl - 1;
    // For deutlich the base `[.1d'oj't] loses its bracket and becomes `[.1d'oj't.0lIX]. The first
    // row that fits decides, and later rows are not tried after a refusal.
    if (!append(base, &k, row.replacement)) return 0;
    return deliver(base, k, out, capacity, out_length);
  }
  return 0;
}

}  // namespace german_voice::letter_rules

int kavro_german_g2p_word(const char* word, std::size_t length, char* out, std::size_t capacity,
                          std::size_t* out_length) {
  // A null out with capacity 0 is allowed and asks for the length alone, answered with -2. A byte
  // outside the German letters gives -1, a word the rules do not read gives 0.
  if (word == nullptr || out_length == nullptr || (out == nullptr && capacity != 0)) return -1;
  namespace lr = german_voice::letter_rules;
  // This comes before folding, so a word of unsuitable length gives 0 even if it holds other
  // bytes.
  if (length < 2 || length > lr::max_word) return 0;
  char folded[lr::max_word + 1];
  if (!lr::fold_word(word, length, folded)) return -1;
  char reading[lr::work_size];
  std::size_t reading_length = 0;
  if (lr::read_word(folded, length, reading, &reading_length) != 1) return 0;
  return lr::deliver(reading, reading_length, out, capacity, out_length);
}

// The list argument selects the question: non-zero looks for a voiced stem, zero for a voiceless
// whole word. Matches are exact and expect folded small letters. A null stem gives 0 in both
// cases.
int kavro_german_g2p_v_voiced(const char* stem, std::size_t length, int list) {
  if (stem == nullptr) return 0;
  if (list) {
    for (const char* s : german_voice::letter_rules::kVoicedVStems) {
      if (german_voice::letter_rules::equals(stem, length, s)) return 1;
    }
    return 0;
  }
  for (const char* s : german_voice::letter_rules::kUnvoicedVWords) {
    if (german_voice::letter_rules::equals(stem, length, s)) return 0;
  }
  return 1;
}

// 1 and 0 are the two quantities and -1 means undecided: tr gives 1, st gives 0 and rt gives -1.
int kavro_german_g2p_cluster_quantity(const char* cluster, std::size_t length) {
  if (cluster == nullptr || length < 2) return -1;
  char a = cluster[0];
  char b = cluster[1];
  // This and the sch test look at the beginning alone, so they also answer for longer clusters;
  // the pairs below need a length of exactly two.
  if (b == 'h' && (a == 'g' || a == 'p' || a == 't')) return 1;
  if (length >= 3 && std::memcmp(cluster, "sch", 3) == 0) return 0;
  if (length != 2) return -1;
  if (std::strchr("ptkbdgf", a) != nullptr && (b == 'l' || b == 'r')) return 1;
  static constexpr const char* kShort[] = {"tz", "cc", "ck", "gm", "gn", "gv", "kn", "kv", "kw", "qu", "st"};
  for (const char* s : kShort) {
    if (a == s[0] && b == s[1]) return 0;
  }
  if ((a == 'b' || a == 'd' || a == 'f') && (b == 'm' || b == 'n' || b == 'v')) return 0;
  return -1;
}
