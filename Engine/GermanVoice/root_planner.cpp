// German root planner. A word that is one long stem with an optional
// ending is planned phone by phone (from the lexicon's reading of the stem,
// or by spelling it), the ending's phones appended, the plan cut into
// syllables, one syllable stressed by German loanword rules, and written as
// a phonetic string. Whatever looks like a compound, a prefixed verb or a
// form another method handles is refused (0).
#include "Engine/GermanVoice/root_planner.h"

#include <cstring>
#include <iterator>

#include "Engine/GermanVoice/best_effort.h"
#include "Engine/GermanVoice/letter_rules.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/german_lexicon.h"
#include "Engine/Text/spr_notation.h"

namespace german_voice::root_planner {
namespace {

namespace lr = german_voice::letter_rules;
using namespace lr::spelling;

// Longest reading in bytes, not counting its end byte. The buffers sized from it leave room for
// that byte, and both the writer in plan_word and the foreign-prefix splice in root_plan refuse a
// longer result rather than cut it.
constexpr std::size_t kMaxReading = 1023;

// zu is a separable particle like an or vor: without it a zu- noun whose
// stem is no bound stem (Zutaten, Zulage, Zumutung) would be planned with
// the stem's stress instead of being left to the morphology, and a bound
// one (Zugabe) would not take the particle's stress.
constexpr const char* kNativePrefixes[] = {"be", "ge", "ver", "er",  "ent", "zer", "an",
                                           "auf", "aus", "ab", "ein", "um",  "vor", "nach", "zu"};
// The index of "an" in kNativePrefixes: the first separable particle.
constexpr std::size_t kFirstParticle = 6;
// The split between prefixes and particles rests on the table's order alone, so a prefix inserted
// before "an" stops the build here until kFirstParticle is moved along.
static_assert(kNativePrefixes[kFirstParticle][0] == 'a' && kNativePrefixes[kFirstParticle][1] == 'n' &&
              kNativePrefixes[kFirstParticle][2] == 0);
// The reading is a run of marked syllables without the "`[" and "]" around it, because root_plan
// puts it between the opening bracket and the reading of the rest.
struct foreign_row {
  const char* prefix;
  const char* reading;
};
// No entry begins with another, so at most one row can match a word and the search may stop at the
// first.
constexpr foreign_row kForeign[] = {{"bio", ".0bi.0o"}, {"geo", ".0ge.0o"}, {"neo", ".0ne.0o"}, {"ko", ".0ko"}};
// Order matters: the first ending that passes its tests is cut. A longer ending has to stand
// before one it ends in, as "ungen" before "en" and "est" before "st" before "t"; otherwise the
// rest of the ending would be left on the stem.
constexpr const char* kEndings[] = {"ungen", "ung", "end", "est", "et", "en", "er", "em", "es", "st", "e", "s", "t"};
// A stem with one of these tails and at least two letters before it leaves the ordinary stems and
// takes the lexicon route, where its stress follows from vowel length and closing consonants.
constexpr const char* kLoanTails[] = {"al", "ar", "ant", "anz", "iv", "il", "ur", "ol",
                                      "os", "ys", "ett", "ekt", "ut", "ess", "ell", "oll"};

// Words that end "in" or "innen" without being feminine forms, sorted; the
// fourteen first names among them are the project's choice.
constexpr const char* kProtected[] = {
    "adrenalin", "anilin", "benjamin", "benzin", "berlin", "bundesinnen", "cholesterin", "dachrinnen",
    "disziplin", "doktrin", "dorthin", "edwin", "erwin", "eurobinnen", "feminin", "gasolin", "gewinnen",
    "heroin", "insulin", "jasmin", "justin", "kamin", "karin", "katrin", "kerosin", "kerstin", "kevin",
    "konstantin", "kristin", "letzthin", "magazin", "martin", "marvin", "maschin", "maskulin", "medizin",
    "merlin", "mittendrin", "naftalin", "naphtalin", "nikotin", "paraffin", "platin", "schlechthin",
    "strychnin", "termin", "vitamin", "weithin",
};

// The role is a pair of bits: 1 lets "ie" after the stem be said as a glide and schwa, 2 does the
// same for "ien". With "famil" at 3 both Familie and Familien are read so, with "ital" at 2 just
// Italien.
struct ie_row {
  const char* stem;
  int role;
};
constexpr ie_row kIeRoles[] = {
    {"abessin", 2},   {"alban", 2},     {"alger", 2},      {"amphib", 2},     {"anatol", 2},    {"andalus", 2},
    {"aquar", 2},     {"arab", 2},      {"argentin", 2},   {"armen", 2},      {"assyr", 2},     {"auditor", 2},
    {"austral", 2},   {"babylon", 2},   {"begon", 2},      {"bakter", 3},     {"belg", 2},      {"boliv", 2},
    {"bosn", 2},      {"brasil", 2},    {"britan", 2},     {"britann", 2},    {"bulgar", 2},    {"b\xf6" "ot", 2},
    {"calabr", 2},    {"chemikal", 2},  {"cypr", 2},       {"dalmat", 2},     {"delir", 2},     {"evangel", 2},
    {"famil", 3},     {"fer", 3},       {"galiz", 2},      {"gall", 2},       {"georg", 2},     {"german", 2},
    {"grem", 2},      {"gymnas", 2},    {"histor", 2},     {"host", 3},       {"iber", 2},      {"illyr", 2},
    {"immobil", 3},   {"ind", 3},       {"indiv", 2},      {"indiz", 2},      {"indones", 2},   {"ital", 2},
    {"jordan", 2},    {"jugoslaw", 2},  {"kalabr", 2},     {"kaledon", 2},    {"kaliforn", 2},  {"kanar", 3},
    {"kastan", 2},    {"kastil", 2},    {"katalan", 2},    {"kolumb", 2},     {"kom\xf6" "d", 3},     {"konsort", 2},
    {"konstant", 2},  {"kriter", 2},    {"kroat", 2},      {"laborator", 2},  {"latifund", 2},  {"lin", 3},
    {"lyd", 2},       {"makedon", 2},   {"marginal", 2},   {"mater", 3},      {"material", 2},  {"mauretan", 2},
    {"med", 3},       {"melan", 3},     {"mesopotam", 2},  {"mineral", 2},    {"minister", 3},  {"natural", 2},
    {"oran", 2},      {"ordinar", 2},   {"partizip", 2},   {"patagon", 2},    {"pennsylvan", 2}, {"pers", 2},
    {"personal", 2},  {"ph\xf6" "nik", 2},    {"ph\xf6" "niz", 2},     {"pod", 2},        {"preliminar", 2}, {"prinzip", 3},
    {"pr\xe4" "m", 2},      {"pr\xe4" "sid", 2},    {"regular", 3},    {"repressal", 2},  {"rhodes", 2},    {"rum\xe4" "n", 2},
    {"sap", 2},       {"saur", 2},      {"schles", 2},     {"serb", 2},       {"siber", 2},     {"sibir", 2},
    {"skandinav", 2}, {"span", 2},      {"stad", 2},       {"stipend", 2},    {"stud", 3},      {"sympos", 2},
    {"syr", 2},       {"textil", 2},    {"trag\xf6" "d", 3},     {"tschech", 2},    {"tunes", 2},     {"utensil", 2},
    {"zichor", 2},    {"\xe4" "gypt", 2},     {"\xe4" "thiop", 2},     {"\xe4" "tol", 2},
};

// Stems whose last syllable is never stressed, sorted; the first names
// among them (bernhard, eckhart, gerhard, konrad, leonhard, reinhard,
// richard) are the project's choice.
constexpr const char* kAvoidsFinalStress[] = {
    "ahorn", "amboss", "ambo\xdf", "antwort", "apartment", "asi", "atmend", "atmest", "ausserdem", "au\xdf" "erdem",
    "babies", "baf\xf6" "g", "beinhalt", "bellvue", "bernhard", "bizeps", "bottrop", "clever", "cognac", "content",
    "cyberspace", "dazugeb", "dem\xfc" "t", "diabetes", "dolmetscht", "doritt", "eckhart", "elend", "erfurt",
    "februar", "foli", "folie", "gerhard", "hardware", "heimat", "hintern", "hobart", "hobbies", "holfenst",
    "homepage", "imbiss", "imbi\xdf", "indizes", "inhab", "insofern", "investment", "irl\xe4" "nd", "jaguar", "januar",
    "jemand", "joghurt", "jogurt", "kidnapp", "kiosk", "koblenz", "konrad", "leonhard", "leutnant", "lever",
    "lollar", "marschall", "mittag", "montag", "neckar", "negativ", "niemand", "obacht", "orchester",
    "plattform", "positiv", "potsdam", "pullov", "pusteln", "reinhard", "richard", "r\xe4" "tselt", "salamanders",
    "seri", "slalom", "software", "standard", "teenag", "tischlert", "tuend", "t\xf6" "richt", "vegas", "vollends",
    "wintern", "zweifels", "\xf6" "ffent",
};

// These are looked for anywhere inside a stem, not compared with the whole of it, so an entry
// stands without its ending: "garag" serves Garage and Garagen.
constexpr const char* kZhGWords[] = {"etag",   "giri",    "giro",     "bagag",     "charg",    "garag",   "mirag",
                                     "genier", "gentil",  "massag",   "passag",    "spionag",  "demontag", "prestige",
                                     "reportag", "camouflag", "menagerie", "passagier", "regisseur", "karambolag"};

bool is_vowel_letter(unsigned char c) { return german_voice::vowel(static_cast<char>(c)) != 0; }

bool root_bit1(const char* w, std::size_t n) { return n >= 1 && (spelling_roles(w, n) & 1) != 0; }

// Compares the whole stem, so the caller must have taken off "ie" or "ien" first. 0 means not
// listed, and then neither ending is treated as a glide.
int ie_role(const char* stem, std::size_t n) {
  for (const ie_row& row : kIeRoles) {
    if (equals(stem, n, row.stem)) return row.role;
  }
  return 0;
}

bool is_os_adjective(const char* w, std::size_t n) { return kavro_german_root_plan_os_adjective(w, n) != 0; }

// Appends one phone. False means a full plan or a name over 7 bytes; in the second case the count
// has already grown, so the plan must be given up on false, as the callers here do.
bool add(plan* p, const char* text, int letter, bool is_vowel, bool full) {
  if (p->count >= max_plan) return false;
  plan_phone& ph = p->phones[p->count++];
  std::size_t l = std::strlen(text);
  if (l > 7) return false;
  std::memcpy(ph.text, text, l + 1);
  // The letter is an index into the spelled stem, or -1 for a phone that comes from a reading or
  // an ending. Later tests on the spelling must check for -1 before they use it.
  ph.letter = letter;
  ph.vowel = is_vowel;
  ph.full_vowel = full;
  ph.j_inside = false;
  // -1 says that no reading gave this phone a stress. Phones taken from a reading carry 0 or more,
  // and the writer uses that difference for feminine forms.
  ph.stress = -1;
  return true;
}

bool phone_is(const plan_phone& ph, const char* text) { return std::strcmp(ph.text, text) == 0; }

// The quantity of a spelled vowel at letter i (group of width letters).
bool spelled_long(const char* s, std::size_t n, std::size_t i, std::size_t width, bool hint) {
  // j is the first letter after the vowel group and k the next vowel letter or the end, so k - j
  // is the number of consonant letters that decide the quantity.
  std::size_t j = i + width;
  std::size_t k = j;
  while (k < n && !is_vowel_letter(static_cast<unsigned char>(s[k]))) ++k;
  std::size_t consonants = k - j;
  bool at_end = k == n;
  bool long_vowel;
  // True for pairs that can open the next syllable together, such as "tr" or "bl". They leave the
  // vowel's syllable open, and so the vowel long, when the cluster table gives no answer.
  auto two_letter = [&](std::size_t from) {
    unsigned char a = letter_at(s, n, from);
    unsigned char b = letter_at(s, n, from + 1);
    if (one_of(a, "bpgkf") && b == 'l') return true;
    if (one_of(a, "bptdgkf") && b == 'r') return true;
    if (a == 'k' && b == 'n') return true;
    if (a == 'g' && (b == 'm' || b == 'n' || b == 0)) return true;
    return false;
  };
  // No consonant or a single one leaves the vowel long, inside the word and at its end alike. The
  // corrections further down take back the exceptions.
  if (consonants == 0 || (consonants == 1 && !at_end) || (consonants == 1 && at_end)) {
    long_vowel = true;
  } else if (!at_end) {
    // Inside a word the table decides first. A negative answer means that it has no entry, and
    // then the onset pairs decide: "tr" gives a long vowel, "lt" a short one.
    int v = kavro_german_g2p_cluster_quantity(s + j, consonants);
    long_vowel = v >= 0 ? v == 1 : two_letter(j);
  } else {
    // At the end of the word the table is asked just for clusters beginning with "ph", "th" or
    // "gh"; other final clusters go by the onset pairs alone.
    bool voting = begins_with(s + j, n - j, "ph") || begins_with(s + j, n - j, "th") || begins_with(s + j, n - j, "gh");
    long_vowel = voting ? kavro_german_g2p_cluster_quantity(s + j, consonants) == 1 : two_letter(j);
  }
  // x is one letter but two phones and closes the syllable, so the single-consonant rule above
  // would wrongly leave the vowel before it long.
  unsigned char next = letter_at(s, n, j);
  if (next == 'x' || begins_with(s + j, n - j, "qu")) long_vowel = false;
  // One final consonant normally keeps the vowel long, but i before k, g, c and u before s, m are
  // short: the u of "album" becomes U. The hint, set for -ier and -or stems, adds a few more
  // letters.
  if (j + 1 == n) {
    if (s[i] == 'i' && (one_of(next, "kgc") || (hint && next == 'q'))) long_vowel = false;
    if (s[i] == 'u' && (one_of(next, "sm") || (hint && one_of(next, "lkqf")))) long_vowel = false;
  }
  // The i of -ismus is short whatever the cluster table says about "sm".
  if (s[i] == 'i' && equals(s + j, n - j, "smus")) long_vowel = false;
  return long_vowel;
}

// Syllable starts of a plan: the index of each syllable's first phone.
std::size_t syllables_of(const plan& p, std::size_t* starts, std::size_t* vowels) {
  // Each phone marked as a vowel makes one syllable. starts[] gets the syllable's first phone and
  // vowels[] the vowel itself; both arrays need room for max_plan entries.
  std::size_t count = 0;
  std::size_t previous_vowel_end = 0;
  for (std::size_t i = 0; i < p.count; ++i) {
    if (!p.phones[i].vowel) continue;
    // Keeps the writes inside the caller's arrays. The 0 returned here reads as a plan without
    // syllables, which plan_word refuses.
    if (count == max_plan) return 0;
    std::size_t start = i;
    if (count == 0) {
      // The first syllable takes in all consonants before its vowel, so starts[0] is 0 and no
      // phone stands before the first syllable mark. The writer depends on that.
      start = 0;
    } else {
      // Consonants between the last vowel and this one. One goes to the new syllable by default,
      // more if they form an onset below, and what is left closes the syllable before.
      std::size_t available = i - previous_vowel_end;
      std::size_t onset = available >= 1 ? 1 : 0;
      if (available >= 2) {
        const plan_phone& a = p.phones[i - 2];
        const plan_phone& b = p.phones[i - 1];
        auto is = [](const plan_phone& x, const char* set) {
          return std::strlen(x.text) == 1 && std::strchr(set, x.text[0]) != nullptr;
        };
        // The pairs that may open a syllable together. In a n t r a k the second vowel has n, t, r
        // before it; t and r match, so the cut is an|trak. A j joins its consonant just when its
        // reading had it inside a syllable.
        bool two = (is(a, "bptdgkflrTszmnv") && phone_is(b, "j") && b.j_inside) ||
                   (is(a, "bptdgkfPS") && phone_is(b, "r")) || (is(a, "bpgkfPS") && phone_is(b, "l")) ||
                   (phone_is(a, "S") && is(b, "bptdgkfvmn")) || (phone_is(a, "T") && phone_is(b, "v")) ||
                   (phone_is(a, "g") && is(b, "mn")) || (phone_is(a, "k") && is(b, "nv")) ||
                   (phone_is(a, "s") && phone_is(b, "t"));
        if (two) {
          onset = 2;
          // S before t or p joins an onset already found, which makes Str and Spr; the pair itself
          // must have matched first.
          if (available >= 3 && phone_is(p.phones[i - 3], "S") && (phone_is(a, "t") || phone_is(a, "p"))) onset = 3;
        }
      }
      // The ng sound cannot begin a German syllable, so it stays with the vowel before it and the
      // new syllable starts on its own vowel.
      if (onset == 1 && phone_is(p.phones[i - 1], "G")) onset = 0;
      start = i - onset;
      // No onset reaches back over a prefix's seam (ab|reise).
      if (p.seam > 0 && i >= p.seam && start < p.seam) start = p.seam;
    }
    starts[count] = start;
    vowels[count] = i;
    ++count;
    previous_vowel_end = i + 1;
  }
  return count;
}

// What was cut from the word. A feminine ending and an entry of kEndings exclude each other, and
// the resets in plan_word clear all fields together, so that no phone is appended for an ending
// that was given back to the stem.
struct ending_info {
  const char* ending;  // null none
  std::size_t width;
  int feminine;        // 0, 2 "in", 5 "innen"
  bool isch;
  int ie;              // 0, 1 "ie", 2 "ien"
  // Set when the t of "iert" was taken off the stem. In "studierte" the ending is "e" and
  // "studiert" loses its t, so the stem is "studier" and plan_word puts t and then the schwa back.
  bool extra_t;
};

// The prefixes tested depend on the length: a word of five letters is tried with be, ge, um, er,
// an and ab, the longer prefixes need another length, and "nach" needs at least seven letters.
bool native_prefixed_for_au(const char* w, std::size_t n) {
  if (begins_with(w, n, "be") || begins_with(w, n, "ge") || begins_with(w, n, "um")) return true;
  if (n != 5) {
    static constexpr const char* kLong[] = {"ver", "er", "ent", "zer", "an", "auf", "aus", "ab", "ein"};
    for (const char* p : kLong) {
      if (begins_with(w, n, p)) return true;
    }
    if (begins_with(w, n, "vor")) return true;
  } else if (begins_with(w, n, "er") || begins_with(w, n, "an") || begins_with(w, n, "ab")) {
    return true;
  }
  return n > 6 && begins_with(w, n, "nach");
}

// The shorter the word, the fewer beginnings count as a prefix: below four letters none does, and
// "miss" and "nach" need six letters. A true answer ends the native route.
bool native_route_refused_beginning(const char* w, std::size_t n) {
  if (n < 4) return false;
  if (n == 4 && begins_with(w, n, "zu")) return true;
  if (n >= 5) {
    static constexpr const char* kFive[] = {"bei", "hin", "mit", "weg", "her", "zu", "ver", "er", "ent", "zer",
                                            "an",  "auf", "aus", "ab",  "ein", "vor"};
    for (const char* p : kFive) {
      if (begins_with(w, n, p)) return true;
    }
  }
  if (n >= 6 && (begins_with(w, n, "miss") || begins_with(w, n, "nach"))) return true;
  if (n == 4 && (begins_with(w, n, "er") || begins_with(w, n, "an") || begins_with(w, n, "ab"))) return true;
  static constexpr const char* kAny[] = {"be", "ge", "um", "da", "wo", "hier"};
  for (const char* p : kAny) {
    if (begins_with(w, n, p)) return true;
  }
  return false;
}

// A word that cannot be read counts as not containing the part, so a failed reading never refuses
// a word by itself. The callers look for ".2", the secondary stress that hints at a compound.
bool best_effort_has(const char* w, std::size_t n, const char* part, bool open_stem) {
  char r[lr::work_size];
  std::size_t rl = 0;
  int got = open_stem ? kavro_german_g2p_open_stem_best_effort(w, n, r, sizeof r, &rl, nullptr)
                      : kavro_german_g2p_word_best_effort(w, n, r, sizeof r, &rl, nullptr);
  return got == 1 && contains(r, rl, part);
}

// ".1" followed later by ".2".
bool primary_then_secondary(const char* r, std::size_t rl) {
  const char* one = static_cast<const char*>(std::memchr(r, '1', rl));
  if (one == nullptr) return false;
  return contains(one, rl - static_cast<std::size_t>(one - r), ".2");
}

// The stem's reading, by the sources a feminine stem is read from.
int feminine_stem_reading(const kavro_override_table* view, const char* stem, std::size_t sn, char* r,
                          std::size_t* rl) {
  // The sources run from the most specific to the most general: an override, the planner itself,
  // the lexicon, and for stems in -er the best-effort spelling rules. The first that answers wins.
  // r must have room for kMaxReading + 1 bytes.
  const rvm_dict_entry* e = nullptr;
  if (view != nullptr && kavro_lexicon_find_override(view, stem, sn, &e) == 1 && e != nullptr &&
      e->text_length > 0 && static_cast<std::size_t>(e->text_length) <= kMaxReading) {
    std::memcpy(r, e->text, static_cast<std::size_t>(e->text_length));
    *rl = static_cast<std::size_t>(e->text_length);
    // The override's text comes with a length, so the end byte is set here for those who read r as
    // a string.
    r[*rl] = 0;
    return 1;
  }
  // This goes back into the planner, possibly through another feminine ending. It comes to an end
  // because each stem is at least two letters shorter than its word.
  if (kavro_german_root_plan_word(view, stem, sn, r, kMaxReading + 1, rl) == 1) return 1;
  if (kavro_german_lexicon_word(view, stem, sn, r, kMaxReading + 1, rl) == 1) return 1;
  // Covers the agent nouns, such as "lehrer" in Lehrerin, when neither the planner nor the lexicon
  // has a reading.
  if (sn >= 2 && ends_with(stem, sn, "er") &&
      kavro_german_g2p_word_best_effort(stem, sn, r, kMaxReading + 1, rl, nullptr) == 1) {
    return 1;
  }
  return 0;
}

// Wants "ion" after g, s or t, with nothing or one of the listed tails behind it. "national"
// matches by t, "ion" and "al"; "spion" does not, because of its p. The search starts at 1 since
// the letter before is read.
bool ion_family(const char* s, std::size_t n) {
  static constexpr const char* kFollow[] = {"",     "al",    "\xe4r",   "ell",   "ier",     "ist",     "ary",
                                            "alst", "ismus", "ellst",   "aries", "alit\xe4t", "istisch", "alismus",
                                            "alistisch"};
  for (std::size_t i = 1; i + 3 <= n; ++i) {
    if (std::memcmp(s + i, "ion", 3) != 0 || !one_of(static_cast<unsigned char>(s[i - 1]), "gst")) continue;
    for (const char* f : kFollow) {
      if (equals(s + i + 3, n - i - 3, f)) return true;
    }
  }
  return false;
}

}  // namespace

int tail(const char* text, std::size_t length, const char* suffix) {
  return text != nullptr && suffix != nullptr && ends_with(text, length, suffix) ? 1 : 0;
}

// Names the short form of a vowel letter, used for an unstressed vowel before "gn". Letters
// without a case of their own, ü and y among them, give Y.
const char* vowel_name(unsigned char letter) {
  switch (letter) {
    case 'a': return "A";
    case 'e':
    case kAe: return "E";
    case 'i': return "I";
    case 'o': return "O";
    case 'u': return "U";
    case kOe: return "'OE'";
    default: return "Y";
  }
}

// Says how a g before e, i or y is spoken. The answer holds for the whole stem, so all front g's
// of one stem are read alike; callers test the following letter themselves, which keeps the first
// g of "garag" hard.
const char* front_g_class(const char* stem, std::size_t length) {
  for (const char* w : kZhGWords) {
    if (contains(stem, length, w)) return "Z";
  }
  if (contains(stem, length, "gentry") || contains(stem, length, "girandola")) return "J";
  return "g";
}

// The stem must come in lower case and without its ending, since the comparison is exact.
int avoids_final_stress(const char* stem, std::size_t length) {
  for (const char* s : kAvoidsFinalStress) {
    if (equals(stem, length, s)) return 1;
  }
  return 0;
}

// Reads a phonetic string into a plan. Mode 0 drops phone 13, mode 1 keeps all phones, and mode 2
// splits phone 30 into a schwa and an r, so that the r can open the syllable of an appended "in"
// or "innen".
int from_reading(plan* target, const char* reading, std::size_t reading_length, int* primary_out, int mode) {
  // The plan is reset before reading, so what a failed attempt leaves behind does no harm: the
  // next source, another reading or the speller, starts from an empty plan again.
  target->count = 0;
  target->seam = 0;
  target->primary = -1;
  kavro_spr_state state{};
  kavro_spr_token token{};
  int stress = 0;
  bool after_mark = false;
  bool primary_syllable = false;
  for (;;) {
    int r = kavro_german_spr_next(reading, reading_length, &state, &token);
    if (r < 0) return 0;
    if (r == 0) break;
    // Each syllable mark clears the stress, so a syllable without a digit of its own does not
    // inherit the one before.
    if (token.kind == kavro_spr_syllable) {
      after_mark = true;
      stress = 0;
      primary_syllable = false;
    } else if (token.kind == kavro_spr_stress) {
      stress = token.stress;
      primary_syllable = token.stress == 1;
    } else if (token.kind == kavro_spr_phone) {
      // A phone's name has to fit in 8 bytes with its end byte.
      if (token.length > 7) return 0;
      char text[8];
      std::memcpy(text, reading + token.start, token.length);
      text[token.length] = 0;
      int code = token.phone;
      // Codes 1 to 13 and from 41 up are vowels. Of the first group the odd ones below 13 are
      // full: 3 is full, 4 is not, and neither is 13. From 41 on all but 43 are full.
      bool vowel_phone = (code >= 1 && code <= 13) || code >= 41;
      bool full = (code >= 1 && code <= 12 && code % 2 == 1) || code == 41 || code == 42 || code >= 44;
      // The dropped phone still clears the mark flag, so a j behind it counts as inside its
      // syllable.
      if (mode == 0 && code == 13) {
        after_mark = false;
        continue;
      }
      if (mode == 2 && code == 30) {
        if (!add(target, "@", -1, true, false) || !add(target, "r", -1, false, false)) return 0;
        target->phones[target->count - 2].stress = stress;
        target->phones[target->count - 1].stress = stress;
        after_mark = false;
        continue;
      }
      if (!add(target, text, -1, vowel_phone, full)) return 0;
      plan_phone& ph = target->phones[target->count - 1];
      ph.stress = stress;
      // Phone 21 right after a syllable mark opens the syllable alone; anywhere else it belongs to
      // an onset. syllables_of needs the difference to decide whether a consonant and j stay
      // together.
      ph.j_inside = code == 21 && !after_mark;
      // The index counts phones in the plan, not in the reading, so dropped and split phones do
      // not shift it. The first vowel of the first primary syllable is kept.
      if (vowel_phone && primary_syllable && target->primary < 0) target->primary = static_cast<int>(target->count - 1);
      after_mark = false;
    }
  }
  if (primary_out != nullptr) *primary_out = target->primary;
  // A reading without a primary stress is refused even when its phones were read, because the
  // stress rules compare against it.
  return target->count > 0 && target->primary >= 0 ? 1 : 0;
}

namespace {

// spell over one run of letters, a word part of its own.
int spell_letters(plan* target, const char* s, std::size_t n, bool quantity_hint) {
  target->count = 0;
  target->seam = 0;
  target->primary = -1;
  std::size_t i = 0;
  auto put = [&](const char* text, std::size_t letter, bool v, bool full) {
    return add(target, text, static_cast<int>(letter), v, full);
  };
  // Each pass reads the longest letter group known at i and moves on by its width, so the longer
  // groups have to be tested before the shorter ones they contain.
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned char d = letter_at(s, n, i + 1);
    unsigned char e = letter_at(s, n, i + 2);
    bool ok = true;
    if (is_vowel_letter(c)) {
      if (c == 'y' && i + 1 == n) {
        ok = put("i", i, true, true), ++i;
      } else if (c == 'a' && d == 'u') {
        ok = put("'aw'", i, true, true), i += 2;
      } else if ((c == 'a' || c == 'e') && (d == 'i' || d == 'y')) {
        ok = put("'aj'", i, true, true), i += 2;
      } else if ((c == 'e' || c == kAe) && d == 'u') {
        ok = put("'oj'", i, true, true), i += 2;
      } else if (c == 'o' && d == 'i' &&
                 !(e == 'n' || (e == 's' && one_of(letter_at(s, n, i + 3), "mt")) || (e == 's' && i + 3 == n) ||
                   root_bit1(s, i + 1))) {
        ok = put("'oj'", i, true, true), i += 2;
      } else if (c == 'i' && d == 'e' && !(e == 'l' && letter_at(s, n, i + 3) == 'l')) {
        ok = put("i", i, true, true), i += 2;
      } else if (c == 'i' && d == 'e') {
        ok = put("j", i, false, false), ++i;  // "iell": the i glides
      } else if ((c == 'a' || c == 'e' || c == 'o') && d == c) {
        char t[2] = {static_cast<char>(c), 0};
        ok = put(t, i, true, true), i += 2;
      } else if (c == 'i' && one_of(d, "aou") && !(i >= 2 && s[i - 1] == 'r' && !is_vowel_letter(static_cast<unsigned char>(s[i - 2])))) {
        ok = put("j", i, false, false), ++i;
      } else if (c == 'u' && one_of(d, "aeio")) {
        ok = put("w", i, false, false), ++i;
      } else if (c == 'o' && d == 'u' && !root_bit1(s, i + 1)) {
        // "ou" is long when a vowel letter follows directly or after one letter, or when at most
        // one letter is left. By these tests "tourist" has a long u and "journal" a short one.
        bool long_u = (i + 2 < n && is_vowel_letter(static_cast<unsigned char>(s[i + 2]))) ||
                      (i + 3 < n && is_vowel_letter(static_cast<unsigned char>(s[i + 3]))) || i + 3 >= n;
        ok = put(long_u ? "u" : "U", i, true, long_u), i += 2;
      } else if (d == 'h' && c != 'y') {
        // A vowel before h is long; the h is spoken only before a vowel
        // (Alkohol), a lengthening h before a consonant or at the end is
        // silent (Lehrer, Stahl) and never closes a syllable.
        ok = put(lr::vowel_spelling(lr::vowel_type(c), true), i, true, true);
        // Before a vowel just the vowel letter is used up and the h is read as a consonant in the
        // next pass; otherwise the h is skipped with it.
        i += is_vowel_letter(e) ? 1 : 2;
      } else {
        int type = c == 'y' ? 7 : lr::vowel_type(c);
        bool long_vowel = spelled_long(s, n, i, 1, quantity_hint);
        ok = put(lr::vowel_spelling(type, long_vowel), i, true, long_vowel), ++i;
      }
      if (!ok) return 0;
      continue;
    }
    auto has = [&](const char* text) { return begins_with(s + i, n - i, text); };
    std::size_t used = 1;
    // "dsch" is one phone at the beginning of a part. Further in, the same letters may be a d
    // closing one syllable before "sch", so they are read apart.
    if (i == 0 && has("dsch")) {
      ok = put("J", i, false, false), used = 4;
    } else if (has("tsch")) {
      ok = put("C", i, false, false), used = 4;
    } else if (has("tch")) {
      ok = put("C", i, false, false), used = 3;
    } else if (has("sch")) {
      ok = put("S", i, false, false), used = 3;
    } else if (has("ch")) {
      used = 2;
      // At the beginning "ch" goes by the vowel after it: X before a front vowel, as in Chemie,
      // and k elsewhere, as in Chor.
      if (i == 0) {
        ok = put((one_of(e, "ei") || e == kAe || e == kOe || e == kUe) ? "X" : "k", i, false, false);
      } else if (e == 's' && !(n - i >= 5 && root_bit1(s, i + 2))) {
        ok = put("k", i, false, false);
      } else {
        ok = put(one_of(static_cast<unsigned char>(s[i - 1]), "aou") ? "x" : "X", i, false, false);
      }
    } else if (has("cc") && one_of(e, "eiy")) {
      ok = put("k", i, false, false) && put("T", i + 1, false, false), used = 2;
    } else if (has("ck")) {
      ok = put("k", i, false, false), used = 2;
    } else if (has("tz")) {
      ok = put("T", i, false, false), used = 2;
    } else if (has("th")) {
      ok = put("t", i, false, false), used = 2;
    } else if (has("rrh")) {
      ok = put("r", i, false, false), used = 3;
    } else if (has("rh")) {
      ok = put("r", i, false, false), used = 2;
    } else if (has("gh")) {
      ok = put("g", i, false, false), used = 2;
    } else if (has("ph")) {
      ok = put("f", i, false, false), used = 2;
    } else if (has("pf")) {
      ok = put("P", i, false, false), used = 2;
    } else if (has("sh")) {
      ok = put("S", i, false, false), used = 2;
    } else if (has("wh")) {
      ok = put("v", i, false, false), used = 2;
    } else if (has("ng")) {
      ok = put("G", i, false, false);
      // Before a vowel, l or r the g is spoken after the nasal, as in Tango, which gives G, g, o.
      // A final "ngl" keeps the nasal alone.
      bool reread = (is_vowel_letter(e) || e == 'l' || e == 'r') && !(e == 'l' && i + 3 == n);
      used = reread ? 1 : 2;
      // The n is passed over by hand because the continue below skips the common step at the end
      // of the loop. With that step the g would be passed over too.
      if (reread) ++i;  // the g is read again below as a consonant
      if (reread) {
        if (!ok) return 0;
        continue;
      }
    } else if (has("nk")) {
      ok = put("G", i, false, false) && put("k", i + 1, false, false), used = 2;
    } else if (has("qu")) {
      ok = put("k", i, false, false) && put("v", i, false, false), used = 2;
    } else if (c == 'x') {
      // Both phones carry the same letter index, here and for "qu". plan_word counts such a pair
      // once when it weighs the consonants after the last vowel.
      ok = put("k", i, false, false) && put("s", i, false, false);
    } else if (c == 't' && d == 'i' && one_of(e, "aou")) {
      // t before i and a, o or u is the affricate of Nation, but after s it stays a plain t, as in
      // "bestial".
      ok = put((i > 0 && s[i - 1] == 's') ? "t" : "T", i, false, false);
    } else if (c == 's' && d == 'i' && one_of(e, "aou")) {
      ok = put((i > 0 && s[i - 1] == 's') ? "s" : "z", i, false, false);
    } else if (c == 'c') {
      ok = put(one_of(d, "eiy") ? "T" : "k", i, false, false);
    } else if (c == 'g') {
      ok = put(one_of(d, "eiy") ? front_g_class(s, n) : "g", i, false, false);
    } else if (c == 's' && d == 's') {
      ok = put("s", i, false, false), used = 2;
    } else if (c == 's') {
      const char* ph = "s";
      if (i == 0 && (d == 'p' || d == 't')) {
        ph = "S";
      } else if (i + 1 == n) {
        ph = "s";
      } else if (is_vowel_letter(d)) {
        ph = (i > 0 && s[i - 1] == 's') ? "s" : "z";
      }
      ok = put(ph, i, false, false);
    } else if (c == 0xDF) {
      ok = put("s", i, false, false);
    } else if (c == 'v' || c == 'w') {
      ok = put("v", i, false, false);
    } else if (c == 'z') {
      ok = put("T", i, false, false);
    } else if (c == 'q') {
      ok = put("k", i, false, false);
    } else if (one_of(c, "bdfhjklmnprt")) {
      char t[2] = {static_cast<char>(c), 0};
      ok = put(t, i, false, false);
    } else {
      // Any letter the rules do not know ends the attempt, so a word with a foreign character is
      // refused rather than read with a gap.
      return 0;
    }
    if (!ok) return 0;
    // A doubled consonant letter is one phone (Flagge, Skizze, Piccolo);
    // "ss" and "cc" before e, i, y have their own readings above.
    if (used == 1 && d == c && c != 's') used = 2;
    i += used;
  }
  std::size_t vowels = 0;
  for (std::size_t k = 0; k < target->count; ++k) vowels += target->phones[k].vowel ? 1 : 0;
  // Whether v is voiced is asked once for the whole part, and the answer depends on whether it has
  // a single vowel. The test on the letter keeps phones from w, "wh" and "qu" as they are.
  if (kavro_german_g2p_v_voiced(s, n, vowels == 1 ? 1 : 0) == 0) {
    for (std::size_t k = 0; k < target->count; ++k) {
      plan_phone& ph = target->phones[k];
      if (phone_is(ph, "v") && ph.letter >= 0 && s[ph.letter] == 'v') std::strcpy(ph.text, "f");
    }
  }
  return 1;
}

}  // namespace

int spell(plan* target, const char* s, std::size_t n, bool quantity_hint, std::size_t seam) {
  // A seam of 0 or one beyond the letters means that there is no prefix, and the whole text is
  // read as one part.
  if (seam == 0 || seam >= n) return spell_letters(target, s, n, quantity_hint);
  // A prefix and its stem are read apart: no letter group is read over the
  // seam (an|gabe keeps its n and g, be|eilen its e and ei), a particle is
  // said as the particle table reads it (vor|gabe: f and a long o, ab|gabe:
  // a short a) and the stem's first s is the voiced one (aus|sage).
  const kavro_german_particle* particle = german_voice::particle_named(s, seam);
  if (particle != nullptr) {
    if (!from_reading(target, particle->reading, std::strlen(particle->reading), nullptr, 0)) return 0;
    // The stress in the particle table is that of the particle alone. It is cleared here because
    // plan_word decides where the stress goes, and a primary left in the plan would be taken for
    // the stem's.
    target->primary = -1;
    for (std::size_t k = 0; k < target->count; ++k) target->phones[k].stress = -1;
  } else if (!spell_letters(target, s, seam, false)) {
    return 0;
  }
  plan rest{};
  if (!spell_letters(&rest, s + seam, n - seam, quantity_hint)) return 0;
  // A consonant letter doubled over the seam is said once, as the stem's
  // onset (an|nahme, ab|bau).
  unsigned char c = static_cast<unsigned char>(s[seam]);
  // In "annahm" the prefix loses its n and the stem keeps its own, so the seam lies before the
  // single n. s is left out since both of its sounds may be needed, as in Aussage.
  if (c == static_cast<unsigned char>(s[seam - 1]) && !is_vowel_letter(c) && c != 's' && rest.count > 0 &&
      !rest.phones[0].vowel && target->count > 0 && !target->phones[target->count - 1].vowel) {
    --target->count;
  }
  // The seam is counted in phones, not letters, and is set after the doubled consonant has gone.
  // syllables_of then starts no later syllable before it.
  target->seam = target->count;
  for (std::size_t k = 0; k < rest.count; ++k) {
    const plan_phone& ph = rest.phones[k];
    // The stem was spelled with indexes of its own. Moving them by the prefix length lets them
    // point into the full spelling, which plan_word looks up again.
    int letter = ph.letter < 0 ? -1 : ph.letter + static_cast<int>(seam);
    if (!add(target, ph.text, letter, ph.vowel, ph.full_vowel)) return 0;
  }
  return 1;
}

namespace {

// The steps of root_plan after the foreign prefixes.
int plan_word(const kavro_override_table* view, const char* w, std::size_t n, char* out_reading,
              std::size_t* out_reading_length, int alternative, int strict) {
  // Prefix scan. The prefixes from "an" on are separable particles, which
  // carry the stress of a noun they begin.
  bool prefixed = false;
  // Kept apart from prefixed because a particle can take the stress from the stem, while be-, ge-
  // or ver- never does.
  bool particle = false;
  std::size_t prefix_length = 0;
  for (std::size_t k = 0; k < std::size(kNativePrefixes); ++k) {
    const char* p = kNativePrefixes[k];
    std::size_t pl = std::strlen(p);
    // At least four letters must remain. No prefix in the table begins with another, so at most
    // one can match a word and the length noted below is not overwritten.
    if (!begins_with(w, n, p) || n - pl < 4) continue;
    if (std::strcmp(p, "ge") == 0 && begins_with(w, n, "geo")) continue;
    if (kavro_german_morphology_prefix_onset(w, n, pl)) {
      prefixed = true;
      particle = particle || k >= kFirstParticle;
      prefix_length = pl;
    }
  }
  // Ending.
  ending_info end{nullptr, 0, 0, false, 0, false};
  std::size_t sn = n;
  end.feminine = kavro_german_feminine_ending(w, n);
  // The feminine ending is looked for first. If it were not, "en" would be cut from Lehrerinnen
  // and the rest would be taken for a stem.
  if (end.feminine != 0) {
    sn = n - static_cast<std::size_t>(end.feminine == 5 ? 5 : 2);
  } else {
    for (const char* e : kEndings) {
      std::size_t el = std::strlen(e);
      if (!ends_with(w, n, e)) continue;
      bool et = std::strcmp(e, "et") == 0 || std::strcmp(e, "est") == 0;
      // Without strict, "et" and "est" stay on the stem. "tablet" then matches "t", which is given
      // back further down, so the whole word is the stem; with strict it is "tabl" and "et".
      if (!strict && et) continue;
      std::size_t stem = n - el;
      bool s_after_o = std::strcmp(e, "s") == 0 && stem >= 1 && w[stem - 1] == 'o';
      // A stem needs four letters, or three when an s follows an o: "abos" gives "abo" and "s".
      if (!(stem > 3 || (s_after_o && stem >= 3))) continue;
      // These two count as endings just after -ier, as in "studierst" and "studierend"; elsewhere
      // the letters are too often part of the stem.
      if ((std::strcmp(e, "st") == 0 || std::strcmp(e, "end") == 0) && !ends_with(w, stem, "ier")) continue;
      if (et && is_vowel_letter(static_cast<unsigned char>(w[stem - 1]))) continue;
      if (std::strcmp(e, "s") == 0) {
        unsigned char before = static_cast<unsigned char>(w[stem - 1]);
        // An s after s or u belongs to the stem, and so does that of "famos" and "rigoros", which
        // would otherwise be taken for plurals of words in o.
        if (before == 's' || before == 'u' || is_os_adjective(w, n)) continue;
        if (s_after_o && stem >= 2 && (one_of(static_cast<unsigned char>(w[stem - 2]), "aeioul") ||
                                       (begins_with(w, n, "her") && stem >= 4))) {
          continue;
        }
      }
      end.ending = e;
      end.width = el;
      sn = stem;
      break;
    }
  }
  const char* e = end.ending;
  auto ending_is = [&](const char* x) { return e != nullptr && std::strcmp(e, x) == 0; };
  if (ending_is("end") || ending_is("st")) {
    char r[lr::work_size];
    std::size_t rl = 0;
    // A primary stress followed by a secondary one marks the word as a compound, which is left to
    // other methods.
    if (kavro_german_g2p_word_best_effort(w, n, r, sizeof r, &rl, nullptr) == 1 && primary_then_secondary(r, rl)) {
      return 0;
    }
    if (ending_is("end") && sn >= 9) {
      for (std::size_t k = 3; k + 6 <= sn; ++k) {
        if (root_bit1(w, k)) return 0;
      }
    }
  }
  if (ending_is("et") || ending_is("est")) {
    char r[lr::work_size];
    std::size_t rl = 0;
    if (kavro_german_g2p_word(w, n, r, sizeof r, &rl) == 1 && contains(r, rl, ".2")) return 0;
  }
  // "es" has just been cut here and would leave "ionari", which ion_family does not know. Given
  // back whole, the word matches through its tail "aries".
  if (n > 7 && ends_with(w, n, "ionaries")) {
    end = {nullptr, 0, 0, false, 0, false};
    sn = n;
    e = nullptr;
  }
  if (e != nullptr && e[0] == 'e' && sn >= 5 && ends_with(w, sn, "iert")) {
    if ((ending_is("et") || ending_is("est")) && root_bit1(w, sn - 1)) return 0;
    end.extra_t = true;
    --sn;
  }
  // These endings are part of the stem, so a cut made above is undone: "er" from "klavier" would
  // leave "klavi". A plain t is kept as an ending just after -ier, as in "studiert".
  if (end.feminine == 0 &&
      (ends_with(w, n, "ie") || ends_with(w, n, "ier") || ends_with(w, n, "ist") ||
       (n >= 5 && ends_with(w, n, "ismus")) || (n >= 4 && ends_with(w, n, "it\xe4" "t")) ||
       (ending_is("t") && !ends_with(w, sn, "ier")))) {
    end = {nullptr, 0, 0, false, 0, false};
    sn = n;
    e = nullptr;
  }
  // A second suffix can come off behind the first: "typische" loses "e" and then "isch", which
  // leaves "typ". More than six letters are asked for, so at least three stay as the stem.
  if (sn > 6 && ends_with(w, sn, "isch")) {
    if (ends_with(w, sn, "erisch")) return 0;
    sn -= 4;
    end.isch = true;
  }
  // This has to follow the general endings, since it overrides them. In "italien" the loop has cut
  // "en"; with "ital" listed the cut becomes "ien" and the ending is cleared, so its phones are
  // appended once.
  if (n >= 4 && ends_with(w, n, "ien") && ie_role(w, n - 3) != 0) {
    int role = ie_role(w, n - 3);
    if ((role & 2) != 0) {
      sn = n - 3;
      end = {nullptr, 0, 0, false, 2, false};
      e = nullptr;
    }
  } else if (n >= 3 && ends_with(w, n, "ie") && (ie_role(w, n - 2) & 1) != 0) {
    sn = n - 2;
    end = {nullptr, 0, 0, false, 1, false};
    e = nullptr;
  }
  const char* stem = w;
  bool has_ending = e != nullptr;
  // Stem tests.
  bool ion = ion_family(stem, sn);
  bool ier_stem = ends_with(stem, sn, "ier") && !contains(w, n, "ui");
  unsigned char last = letter_at(stem, sn, sn - 1);
  bool au_stem = last == kUe || last == kAe;
  if (au_stem && native_prefixed_for_au(w, n)) return 0;
  bool ic_stem = sn >= 3 && ends_with(stem, sn, "ic") && !is_vowel_letter(static_cast<unsigned char>(stem[sn - 3]));
  // A bound stem counts just with an ending other than "et" and "est". It is the one case in which
  // a word with a native prefix may still be spelled here.
  bool bound = (kavro_german_morphology_constituent_class(stem, sn) & 6) != 0 && has_ending && !ending_is("et") &&
               !ending_is("est");
  bool or_stem = ends_with(stem, sn, "or");
  // Davor and wovor end like Motor but are adverbs made of native parts, so they are refused
  // before the rules for -or can apply.
  if (or_stem && ((begins_with(w, n, "da") && sn < 6) || (begins_with(w, n, "wo") && sn < 6))) return 0;
  // The i of -ium glides unless a consonant and r stand before it. Kriterium passes, Atrium does
  // not, by the same limit the speller sets for i before a vowel.
  bool ium = sn >= 5 && ends_with(stem, sn, "ium") &&
             !(stem[sn - 4] == 'r' && !(sn >= 5 && is_vowel_letter(static_cast<unsigned char>(stem[sn - 5]))));
  bool s_after_o = ending_is("s") && sn >= 1 && stem[sn - 1] == 'o';
  // An ordinary stem has none of the shapes with stress rules of their own. One that has is sent
  // to the lexicon route below, whether or not the lexicon holds it.
  bool ordinary = !ion && !au_stem && !bound && !or_stem && !ium && end.feminine == 0 && !end.isch && end.ie == 0 &&
                  !s_after_o && !ends_with(stem, sn, "it\xe4t") && !(sn > 4 && ends_with(stem, sn, "ismus")) &&
                  !ends_with(stem, sn, "ist") && !ends_with(stem, sn, "ik") && !ends_with(stem, sn, "ie") &&
                  !ier_stem && !ic_stem;
  // These four end in a listed tail by chance of spelling, "bar" in "ar", "los" in "os", "ail" and
  // "oil" in "il", so they are kept out of the loan tails.
  if (!(ends_with(stem, sn, "bar") || ends_with(stem, sn, "los") || ends_with(stem, sn, "ail") ||
        ends_with(stem, sn, "oil"))) {
    for (const char* t : kLoanTails) {
      if (sn >= std::strlen(t) + 2 && ends_with(stem, sn, t)) ordinary = false;
    }
  }
  // Route.
  enum { lexicon_route, loan_route, native_route } route = native_route;
  bool marked = false;
  const rvm_dict_entry* confirmed = nullptr;
  // A root counts as observed just when its entry came back too, since its text is read further
  // down without another test.
  bool observed = kavro_german_morphology_observed_root(view, stem, sn, &confirmed) == 1 && confirmed != nullptr;
  bool lexicon = !ordinary || (has_ending && ends_with(stem, sn, "ens")) ||
                 (ending_is("en") && sn >= 4 && ends_with(stem, sn, "i"));
  // For -ung the lexicon route wants a stem whose reading has exactly one full vowel, equal to the
  // last vowel of the spelled stem. Then spelling and lexicon agree on where the weight lies.
  if (!lexicon && (ending_is("ung") || ending_is("ungen")) && observed) {
    plan read{};
    plan spelled{};
    if (from_reading(&read, confirmed->text, static_cast<std::size_t>(confirmed->text_length), nullptr, 0) &&
        spell(&spelled, stem, sn, false)) {
      std::size_t full = 0;
      const plan_phone* only = nullptr;
      for (std::size_t k = 0; k < read.count; ++k) {
        if (read.phones[k].full_vowel) ++full, only = &read.phones[k];
      }
      const plan_phone* last_vowel = nullptr;
      for (std::size_t k = 0; k < spelled.count; ++k) {
        if (spelled.phones[k].vowel) last_vowel = &spelled.phones[k];
      }
      if (full == 1 && last_vowel != nullptr && std::strcmp(only->text, last_vowel->text) == 0) lexicon = true;
    }
  }
  bool loan_ending_check = false;
  if (lexicon) {
    route = lexicon_route;
  } else {
    static constexpr const char* kFour[] = {"og", "ag", "\xf6s", "\xe4r", "id", "an", "at"};
    static constexpr const char* kFive[] = {"ort", "ect", "akt", "bal", "enz", "ent"};
    bool loan = false;
    for (const char* t : kFour) {
      if (sn >= 4 && ends_with(stem, sn, t)) loan = true;
    }
    for (const char* t : kFive) {
      if (sn >= 5 && ends_with(stem, sn, t)) loan = true;
    }
    if (loan) {
      route = loan_route;
      // Tails that also end native words. They bring the extra compound test further down; the
      // other loan tails do without it.
      static constexpr const char* kChecked[] = {"enz", "ent", "\xf6s", "\xe4r", "id", "an", "at"};
      for (const char* t : kChecked) {
        if (ends_with(stem, sn, t)) loan_ending_check = true;
      }
      if (sn > 5) {
        bool compound = false;
        for (std::size_t k = 3; k + 3 <= sn; ++k) {
          if ((kavro_german_morphology_constituent_class(stem + k, sn - k) & 16) == 0) continue;
          char r[lr::work_size];
          std::size_t rl = 0;
          // A reading opens with "`[" and a two-character mark, so a dot from the fifth byte on is
          // a second syllable. None there means that the first part is one syllable, which fits a
          // compound's first word.
          if (kavro_german_g2p_word(stem, k, r, sizeof r, &rl) == 1 && std::strchr(r + 4, '.') == nullptr) {
            compound = true;
          }
        }
        // Two signs are needed, a possible split and a secondary stress in the reading, because
        // either alone also turns up in real loan stems.
        if (compound && best_effort_has(w, n, ".2", false)) return 0;
      }
    } else {
      // A stem with no loan shape is planned just when the caller allows the alternative.
      // kavro_german_root_plan_word does not, so it answers 0 from here.
      if (!alternative) return 0;
      route = native_route;
      if (native_route_refused_beginning(w, n)) return 0;
      if (best_effort_has(w, n, ".2", false) && kavro_german_morphology_observed_root(view, stem, sn, nullptr) != 1) {
        return 0;
      }
      char r[lr::work_size];
      std::size_t rl = 0;
      // Before an ending that starts with a vowel the stem's last consonant moves into the next
      // syllable, so the stem is read as an open one.
      bool vowel_ending = e != nullptr && is_vowel_letter(static_cast<unsigned char>(e[0]));
      int got = vowel_ending ? kavro_german_g2p_open_stem_best_effort(stem, sn, r, sizeof r, &rl, nullptr)
                             : kavro_german_g2p_word_best_effort(stem, sn, r, sizeof r, &rl, nullptr);
      if (got == 1) {
        const char* last_mark = r;
        for (std::size_t k = 0; k < rl; ++k) {
          if (r[k] == '.') last_mark = r + k;
        }
        // A schwa in the last syllable is the mark of a native word, whose stress the rules below
        // would put wrong. Stems in -es with an ending are let through.
        bool schwa_last = std::strchr(last_mark, '@') != nullptr;
        if (contains(r, rl, "R")) return 0;
        if (schwa_last && !(has_ending && ends_with(stem, sn, "es"))) return 0;
        if (contains(r, rl, "@") && contains(stem, sn, "ie")) return 0;
      }
      for (std::size_t k = 0; k + 1 < sn; ++k) {
        unsigned char a = static_cast<unsigned char>(stem[k]);
        unsigned char b = static_cast<unsigned char>(stem[k + 1]);
        if ((a == 'y' && is_vowel_letter(b)) || (b == 'y' && is_vowel_letter(a))) return 0;
      }
      static constexpr const char* kRefused[] = {"bar", "sam", "haft", "los", "lich", "keit", "heit", "schaft", "in", "um"};
      for (const char* t : kRefused) {
        if (ends_with(stem, sn, t)) return 0;
      }
      if (or_stem && !(e != nullptr && e[0] == 'e')) return 0;
      // Marked stems are not refused yet. They pass just if the stress rules end on the last
      // syllable with a full vowel or a doubled final consonant.
      static constexpr const char* kMarked[] = {"ig", "ing", "est", "enst", "erst", "sst", "\xdfst"};
      for (const char* t : kMarked) {
        if (ends_with(stem, sn, t)) marked = true;
      }
      static constexpr const char* kSequences[] = {"ia", "io", "iu", "ua", "ue", "ui", "uo", "oi"};
      for (const char* q : kSequences) {
        if (contains(stem, sn, q)) marked = true;
      }
      for (std::size_t k = 0; k < sn; ++k) {
        if (!is_vowel_letter(static_cast<unsigned char>(stem[k]))) continue;
        std::size_t j = k + 1;
        while (j < sn && !is_vowel_letter(static_cast<unsigned char>(stem[j]))) ++j;
        // Three or more consonants between two vowels may hide the joint of a compound. In
        // "fenster" the letters n, s, t between the two e's mark it; a final cluster does not
        // count.
        if (j < sn && j - k - 1 >= 3) marked = true;
      }
    }
  }
  // Compound check.
  if (sn > 5 && (ends_with(stem, sn, "ess") || ends_with(stem, sn, "ell") || (route == loan_route && loan_ending_check))) {
    bool split = false;
    // Looks for a known part at either side of a cut that leaves three letters before it and four
    // after. A hit refuses the stem just when the word's reading has a secondary stress and the
    // stem's reading shows a reduced vowel as well.
    for (std::size_t k = 3; k + 4 <= sn; ++k) {
      if ((kavro_german_morphology_constituent_class(stem, k) & 1) != 0 ||
          (kavro_german_morphology_constituent_class(stem + k, sn - k) & 16) != 0) {
        split = true;
      }
    }
    if (split && best_effort_has(w, n, ".2", false)) {
      char r[lr::work_size];
      std::size_t rl = 0;
      if (kavro_german_g2p_word_best_effort(stem, sn, r, sizeof r, &rl, nullptr) == 1 &&
          (contains(r, rl, "R") || (contains(r, rl, "@") && !ends_with(stem, sn, "ell")))) {
        return 0;
      }
    }
  }
  // Plan.
  if (has_ending && ends_with(stem, sn, "ie")) return 0;
  plan p{};
  p.primary = -1;
  bool from_lexicon = false;
  bool feminine = end.feminine != 0;
  // The plan is filled by the first source that works: the confirmed root, a reading of the
  // feminine stem, the root under -ier, then the spelling. A bound stem skips the confirmed root
  // unless the form is feminine.
  if (observed && (feminine || !bound)) {
    from_lexicon = from_reading(&p, confirmed->text, static_cast<std::size_t>(confirmed->text_length), nullptr,
                                feminine ? 2 : 0) == 1;
  }
  if (!from_lexicon && feminine) {
    char r[kMaxReading + 1];
    std::size_t rl = 0;
    if (feminine_stem_reading(view, stem, sn, r, &rl) == 1) from_lexicon = from_reading(&p, r, rl, nullptr, 2) == 1;
  }
  bool ier_plan = false;
  // "halbier" is read from "halb" with i and r added. A y in the root leaves the word to the
  // speller.
  if (!from_lexicon && ier_stem && sn > 5 && std::memchr(stem, 'y', sn - 3) == nullptr) {
    const rvm_dict_entry* root = nullptr;
    if (kavro_german_morphology_observed_root(view, stem, sn - 3, &root) == 1 && root != nullptr &&
        from_reading(&p, root->text, static_cast<std::size_t>(root->text_length), nullptr, 1) == 1) {
      // A word alone hardens its final consonant, but before -ier it opens a syllable and is
      // voiced again, so the p of "halb" becomes b. The letter in the spelling tells which sound
      // is meant.
      plan_phone& lp = p.phones[p.count - 1];
      if (!lp.vowel) {
        unsigned char before = static_cast<unsigned char>(stem[sn - 4]);
        if (before == 'b') std::strcpy(lp.text, "b");
        if (before == 'd') std::strcpy(lp.text, "d");
        if (before == 'g') {
          // A root in "ng" has one nasal phone, and the g that is heard before -ier has to be
          // added to it.
          if (phone_is(lp, "G")) {
            if (!add(&p, "g", -1, false, false)) return 0;
          } else {
            std::strcpy(lp.text, "g");
          }
        }
        // A single s is voiced before the vowel, a doubled one is not: "passier" keeps its s.
        if (before == 's' && !(sn >= 5 && stem[sn - 5] == 's')) std::strcpy(lp.text, "z");
        if (before == 'v') std::strcpy(lp.text, "v");
      }
      if (!add(&p, "i", -1, true, true) || !add(&p, "r", -1, false, false)) return 0;
      from_lexicon = true;
      ier_plan = true;
    }
  }
  bool prefixed_here = prefixed;
  // In -ier stems "an" at the beginning is mostly no particle, as in "analysier". It counts as one
  // just when another n follows.
  if (ier_stem && begins_with(w, n, "an")) prefixed_here = prefixed && letter_at(w, n, 2) == 'n';
  if (prefixed_here && !bound) {
    // Native ver- and vor- are spoken with f. A reading that begins with v shows that the letters
    // only look like the prefix, so the word need not be refused.
    bool lone_v = from_lexicon && p.count > 0 && phone_is(p.phones[0], "v");
    if (!(feminine && from_lexicon) && !lone_v) return 0;
  }
  std::size_t seam = prefixed_here && prefix_length < sn ? prefix_length : 0;
  if (!from_lexicon && !spell(&p, stem, sn, ier_stem || or_stem, seam)) return 0;
  // Marks where the stem ends in the plan. Phones from here on belong to endings, whose syllables
  // can never be chosen for the stress.
  std::size_t stem_phones = p.count;
  // The lexicon's reading has the hardened sound of the word alone, so the final consonant is set
  // back to what its letter says. The writer hardens it again where it still closes a syllable.
  if (from_lexicon && p.count > 0) {
    plan_phone& lp = p.phones[p.count - 1];
    unsigned char sl = static_cast<unsigned char>(stem[sn - 1]);
    if (sl == 'b') std::strcpy(lp.text, "b");
    if (sl == 'd') std::strcpy(lp.text, "d");
    if (sl == 'v') std::strcpy(lp.text, "v");
    if (sl == 'g' && !phone_is(lp, "G")) {
      // Before an ending in a front vowel the g may be soft: "garag" with "en" gets Z, where the
      // bare letter would give g.
      bool front = e != nullptr && one_of(static_cast<unsigned char>(e[0]), "eiy");
      std::strcpy(lp.text, front ? front_g_class(stem, sn) : "g");
    }
    if (phone_is(lp, "C")) std::strcpy(lp.text, "J");
  }
  if (p.count > 0 && sn >= 1 && stem[sn - 1] == 's' && !(sn >= 2 && stem[sn - 2] == 's')) {
    plan_phone& lp = p.phones[p.count - 1];
    bool isch_voicing = false;
    if (end.isch && sn >= 2) {
      unsigned char b = static_cast<unsigned char>(stem[sn - 2]);
      isch_voicing = is_vowel_letter(b) || (one_of(b, "lmnr") && !(sn >= 3 && stem[sn - 3] == stem[sn - 2]));
      if (p.count >= 2 && phone_is(p.phones[p.count - 2], "G")) isch_voicing = true;
    }
    // A single final s is voiced once a vowel follows it: "kurs" with "e" ends in z. Before -isch
    // this holds after a vowel, after a single l, m, n or r, and after the ng sound.
    if (phone_is(lp, "s") && ((e != nullptr && (e[0] == 'e' || e[0] == 'u')) || feminine || isch_voicing)) {
      std::strcpy(lp.text, "z");
    }
  }
  // Appended phones.
  bool ok = true;
  // The order of the appended phones is that of the letters: "studierte" gets t here and its schwa
  // further down. Each add is skipped once one has failed, and the word is then refused.
  if (end.extra_t) ok = ok && add(&p, "t", -1, false, false);
  if (end.isch) ok = ok && add(&p, "I", -1, true, false) && add(&p, "S", -1, false, false);
  if (end.ie != 0) {
    // The j is added as one that opens its syllable alone, so the consonant before it stays
    // behind: f a m i l j @ is cut before the j.
    ok = ok && add(&p, "j", -1, false, false) && add(&p, "@", -1, true, false);
    if (end.ie == 2) ok = ok && add(&p, "n", -1, false, false);
  }
  if (feminine) {
    ok = ok && add(&p, "I", -1, true, false) && add(&p, "n", -1, false, false);
    if (end.feminine == 5) ok = ok && add(&p, "@", -1, true, false) && add(&p, "n", -1, false, false);
  }
  if (ending_is("ung") || ending_is("ungen")) {
    ok = ok && add(&p, "U", -1, true, false) && add(&p, "G", -1, false, false);
    if (ending_is("ungen")) ok = ok && add(&p, "@", -1, true, false) && add(&p, "n", -1, false, false);
  } else if (e != nullptr && e[0] == 'e') {
    ok = ok && add(&p, "@", -1, true, false);
    for (const char* q = e + 1; *q != 0 && ok; ++q) {
      // The d of "end" closes the word and is written hardened at once.
      char t[2] = {(*q == 'd') ? 't' : *q, 0};
      ok = add(&p, t, -1, false, false);
    }
  } else if (ending_is("s") || ending_is("st") || ending_is("t")) {
    for (const char* q = e; *q != 0 && ok; ++q) {
      char t[2] = {*q, 0};
      ok = add(&p, t, -1, false, false);
    }
  }
  if (!ok) return 0;
  // Syllables.
  std::size_t starts[max_plan];
  std::size_t vowels[max_plan];
  std::size_t syllables = syllables_of(p, starts, vowels);
  if (syllables == 0) return 0;
  std::size_t candidates = 0;
  for (std::size_t k = 0; k < syllables; ++k) {
    // The last syllable whose vowel lies in the stem ends the candidates, which leaves the endings
    // without stress.
    if (vowels[k] < stem_phones) candidates = k + 1;
  }
  if (candidates == 0) return 0;
  std::size_t L = candidates - 1;
  // A single syllable leaves nothing to choose, and a loan tail on it says little, so the stem is
  // left to other methods.
  if (route == loan_route && candidates == 1) return 0;
  // The phones of the stem after its last vowel, a two-phone letter once.
  std::size_t lv = vowels[L];
  std::size_t after = 0;
  int previous_letter = -2;
  for (std::size_t k = lv + 1; k < stem_phones; ++k) {
    // Phones from a reading have letter -1 and are counted one by one; the k and s of a spelled x
    // share a letter and count once.
    if (p.phones[k].letter >= 0 && p.phones[k].letter == previous_letter) continue;
    previous_letter = p.phones[k].letter;
    ++after;
  }
  const plan_phone& last_vowel = p.phones[lv];
  bool short_last = !last_vowel.full_vowel;
  std::size_t stress = L;
  // The last syllable is stressed when it is heavy: a full vowel with a consonant after it, or a
  // short one with two. The E of "talent" has n and t after it, so L is 1 and is stressed; "abo"
  // ends open and is stressed on its first syllable.
  if (!((last_vowel.full_vowel && after >= 1) || (short_last && after >= 2))) stress = L > 0 ? L - 1 : 0;
  bool open_last = after == 0;
  // Three candidates are asked for so that L - 2 stays in range. Spelled, "dominos" has the stem
  // syllables do, mi and no with a full i, so the stress goes to syllable 0.
  if ((s_after_o || route == native_route || ion) && candidates >= 3 && open_last) {
    stress = p.phones[vowels[L - 1]].full_vowel ? L - 2 : L - 1;
  }
  bool from_ie = last_vowel.letter >= 0 && stem[last_vowel.letter] == 'i' &&
                 letter_at(stem, sn, static_cast<std::size_t>(last_vowel.letter) + 1) == 'e';
  // A doubled letter is one phone, so the weight rule alone would move the stress back from
  // "kristall". The doubled spelling puts it on the last syllable again.
  bool doubled_final = sn >= 2 && stem[sn - 1] == stem[sn - 2] && !is_vowel_letter(last);
  if (from_ie || (ending_is("en") && ends_with(stem, sn, "i")) || doubled_final) stress = L;
  if (route == native_route) {
    bool et_single = candidates == 1 && ending_is("et");
    if (candidates == 1 && !et_single) return 0;
    // Diphthongs have names in quotes, so the first character tells them from the plain vowels. A
    // native stem ending in one is refused.
    if (last_vowel.text[0] == '\'') return 0;
    if (marked && (stress != L || (short_last && !doubled_final))) return 0;
  }
  if (ic_stem) {
    // The antepenultimate; a shorter stem (Comic) has none and is stressed
    // on its first syllable rather than left unread.
    stress = candidates >= 3 ? L - 2 : 0;
  } else if (au_stem) {
    stress = L;
  }
  // -or nouns without an ending, or with "s", are not looked up in the list of stems that avoid
  // final stress.
  bool or_exempt = or_stem && candidates > 1 && (!has_ending || ending_is("s")) && !end.isch;
  if (stress == L && !or_exempt && avoids_final_stress(stem, sn) && L > 0) stress = L - 1;
  // Where the lexicon gave the stem, its own primary syllable replaces the rule's. Stems in -or
  // are left out since an ending moves their stress, as from Motor to Motoren.
  if (from_lexicon && end.ie == 0 && !end.isch && (feminine || (e != nullptr && e[0] == 'e') || s_after_o) &&
      p.primary >= 0 && !ends_with(stem, sn, "i") && !or_stem) {
    for (std::size_t k = 0; k < candidates; ++k) {
      if (vowels[k] == static_cast<std::size_t>(p.primary)) stress = k;
    }
  }
  // "er" after -ik draws the stress back by one: the stem of Politiker is stressed on ti alone,
  // with "er" the stress goes to li.
  if (ending_is("er") && ends_with(stem, sn, "ik") && stress == L && L > 0) stress = L - 1;
  // A short A stressed against the lexicon's own reading shows that the rule chose wrongly, so the
  // word is refused rather than written with a doubtful stress.
  if (from_lexicon && p.primary >= 0 && vowels[stress] != static_cast<std::size_t>(p.primary) &&
      phone_is(p.phones[vowels[stress]], "A")) {
    return 0;
  }
  // A bound stem after a separable particle (Abgabe, Anlage, Einöde) is a
  // noun, stressed on the particle, whose syllable is the first: the rules
  // above know the stem alone. The syllable they chose keeps a secondary
  // stress and its full vowel.
  std::size_t secondary = max_plan;
  // A stress already on the first syllable needs no change. secondary keeps max_plan otherwise,
  // which no syllable index reaches, so it matches nothing.
  if (particle && bound && stress != 0) {
    secondary = stress;
    stress = 0;
  }
  // Writing.
  char r[kMaxReading + 2];
  std::size_t rl = 0;
  auto put = [&](const char* text) {
    std::size_t l = std::strlen(text);
    // The test leaves room for the end byte that is set after the closing bracket.
    if (rl + l > kMaxReading) return false;
    std::memcpy(r + rl, text, l);
    rl += l;
    return true;
  };
  if (!put("`[")) return 0;
  bool oi_plain = candidates == 1 && has_ending && phone_is(last_vowel, "'oj'") && last_vowel.letter >= 0 &&
                  stem[last_vowel.letter] == 'o';
  std::size_t syllable = 0;
  for (std::size_t k = 0; k < p.count; ++k) {
    // A mark is written as soon as the phone that opens the next syllable is reached. The first
    // start is 0, so at least one mark is out before any phone and the index syllable - 1 below
    // cannot wrap.
    if (syllable < syllables && k == starts[syllable]) {
      char mark[3] = {'.', '0', 0};
      if (syllable == stress && !oi_plain) {
        mark[1] = '1';
      } else if (syllable == secondary || (syllable == 0 && stress >= 2)) {
        // The first syllable gets a secondary stress when the primary one is the third or later: a
        // three-syllable word stressed at its end has the marks .2, .0, .1.
        mark[1] = '2';
      }
      // In a feminine form from a reading the stem keeps the marks of that reading, so Lehrerin
      // sounds like Lehrer with a syllable added. -or stems keep the mark computed above, since
      // their stress moves.
      if (feminine && from_lexicon && !or_stem && vowels[syllable] < stem_phones && p.phones[vowels[syllable]].stress >= 0) {
        mark[1] = static_cast<char>('0' + p.phones[vowels[syllable]].stress);
      }
      if (!put(mark)) return 0;
      ++syllable;
    }
    const plan_phone& ph = p.phones[k];
    std::size_t this_syllable = syllable - 1;
    bool unstressed = (this_syllable != stress && this_syllable != secondary) || oi_plain;
    std::size_t next_start = syllable < syllables ? starts[syllable] : p.count;
    bool ends_syllable = k + 1 == next_start;
    const char* text = ph.text;
    char changed[8];
    // The long vowel the speller may give before "gn" is shortened when unstressed, so the i of
    // "signal" is written I. Phones without a letter are left alone.
    if (ph.vowel && unstressed && k + 2 < p.count && phone_is(p.phones[k + 1], "g") && phone_is(p.phones[k + 2], "n") &&
        ph.letter >= 0 && begins_with(stem + ph.letter + 1, sn - static_cast<std::size_t>(ph.letter) - 1, "gn")) {
      text = vowel_name(static_cast<unsigned char>(stem[ph.letter]));
    } else if (ph.vowel && unstressed && phone_is(ph, "a") && !(feminine && from_lexicon)) {
      // An unstressed full a is written short. The one kept is in the first syllable of an -ier
      // stem read from its root, where that syllable carries the secondary stress.
      bool keep = this_syllable == 0 && stress >= 2 && ier_plan && ph.full_vowel;
      if (!keep) text = "A";
    } else if (phone_is(ph, "@") && k + 1 < p.count && phone_is(p.phones[k + 1], "r") &&
               (k + 2 == p.count || !p.phones[k + 2].vowel)) {
      // "@" + a syllable-final "r" is the vocalic r.
      if (!put("R")) return 0;
      // The r has been written as part of R and must not be written a second time.
      ++k;
      continue;
    } else if (std::strlen(ph.text) == 1 && one_of(static_cast<unsigned char>(ph.text[0]), "Jbdgv")) {
      // A voiced consonant hardens at the end of its syllable or before a voiceless one. This
      // undoes the voicing restored earlier when no vowel followed after all: "halb" set back to b
      // comes out with p again.
      bool before_voiceless = k + 1 < p.count && std::strlen(p.phones[k + 1].text) == 1 &&
                              one_of(static_cast<unsigned char>(p.phones[k + 1].text[0]), "ptkfSsTxX");
      bool last_stem_before_nl = k + 1 == stem_phones && k + 2 == p.count &&
                                 (phone_is(p.phones[k + 1], "n") || phone_is(p.phones[k + 1], "l"));
      if ((ends_syllable || before_voiceless) && !last_stem_before_nl) {
        char c = ph.text[0];
        changed[0] = c == 'J' ? 'C' : c == 'b' ? 'p' : c == 'd' ? 't' : c == 'g' ? 'k' : 'f';
        changed[1] = 0;
        text = changed;
      }
    }
    if (!put(text)) return 0;
  }
  if (!put("]")) return 0;
  r[rl] = 0;
  std::memcpy(out_reading, r, rl + 1);
  *out_reading_length = rl;
  return 1;
}

}  // namespace

// Answers 0 for a word it does not plan and otherwise hands on what deliver returns. alternative
// admits stems without a loan shape; strict lets "et" and "est" be cut as endings.
int root_plan(const kavro_override_table* view, const char* word, std::size_t length, char* out,
              std::size_t capacity, std::size_t* out_length, int alternative, int strict) {
  if (word == nullptr || out_length == nullptr || length < 3 || length > lr::max_word) return 0;
  char w[lr::max_word + 1];
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    // Text is one byte per letter. The capitals Ä, Ö and Ü lie 32 below their small letters just
    // as A to Z do, so 0xC4 becomes 0xE4. The tables hold small letters alone.
    if ((c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC) c = static_cast<unsigned char>(c + 32);
    w[i] = static_cast<char>(c);
  }
  w[length] = 0;
  char reading[kMaxReading + 2];
  std::size_t rl = 0;
  for (const foreign_row& f : kForeign) {
    std::size_t pl = std::strlen(f.prefix);
    // Both limits leave at least three letters after the prefix, the least that the call below
    // accepts.
    bool applies = pl == 3 ? length > 5 : length >= 5;
    if (!applies || !begins_with(w, length, f.prefix)) continue;
    // The rest must be able to begin a syllable: a vowel, or a consonant
    // cluster a German onset allows. Otherwise the letters only look like
    // the prefix (Korsett, Konzert, Kosmetik are no ko + rest).
    if (!kavro_german_morphology_prefix_onset(w, length, pl)) break;
    char rest[kMaxReading + 2];
    std::size_t restl = 0;
    // The rest is planned as a word of its own and may begin with a foreign prefix again. Each
    // level is at least two letters shorter, so the calls come to an end.
    int got = root_plan(view, w + pl, length - pl, rest, sizeof rest, &restl, alternative, 1);
    if (got != 1 && (ends_with(w, length, "et") || ends_with(w, length, "est"))) {
      got = root_plan(view, w + pl, length - pl, rest, sizeof rest, &restl, alternative, 0);
    }
    if (got == 1) {
      std::size_t k = 0;
      std::size_t fl = std::strlen(f.reading);
      // The rest's opening bracket is dropped and the prefix syllables take its place. ".0ge.0o"
      // before "`[.1tat]" gives 2 + 7 + 6 = 15 bytes, "`[.0ge.0o.1tat]".
      if (2 + fl + restl - 2 > kMaxReading) return 0;
      std::memcpy(reading, "`[", 2);
      k = 2;
      std::memcpy(reading + k, f.reading, fl);
      k += fl;
      std::memcpy(reading + k, rest + 2, restl - 2);
      k += restl - 2;
      reading[k] = 0;
      return lr::deliver(reading, k, out, capacity, out_length);
    }
    // If the rest cannot be planned, the whole word is tried below with the prefix letters as part
    // of its stem.
    break;
  }
  if (plan_word(view, w, length, reading, &rl, alternative, strict) != 1) return 0;
  return lr::deliver(reading, rl, out, capacity, out_length);
}

}  // namespace german_voice::root_planner

int kavro_german_root_plan_word(const kavro_override_table* view, const char* word, std::size_t length, char* out,
                                std::size_t capacity, std::size_t* out_length) {
  namespace rp = german_voice::root_planner;
  // The first try cuts "et" and "est" as endings. Just when it refuses such a word is it planned
  // again with those letters kept on the stem; any other result is returned as it is.
  int r = rp::root_plan(view, word, length, out, capacity, out_length, 0, 1);
  if (r == 0 && word != nullptr &&
      ((length >= 2 && rp::tail(word, length, "et")) || (length >= 3 && rp::tail(word, length, "est")))) {
    r = rp::root_plan(view, word, length, out, capacity, out_length, 0, 0);
  }
  return r;
}

int kavro_german_feminine_ending(const char* word, std::size_t length) {
  namespace rp = german_voice::root_planner;
  if (word == nullptr) return 0;
  int width = 0;
  // Both lengths leave at least three letters before the ending, so the look at the letter before
  // it stays inside the word.
  if (length >= 8 && german_voice::letter_rules::ends_with(word, length, "innen")) {
    width = 5;
  } else if (length >= 5 && german_voice::letter_rules::ends_with(word, length, "in")) {
    width = 2;
  }
  if (width == 0) return 0;
  // After a vowel "in" is part of the word, as in Ruin, and no feminine ending.
  if (german_voice::vowel(static_cast<char>(word[length - static_cast<std::size_t>(width) - 1]))) return 0;
  for (const char* p : rp::kProtected) {
    // The table is compared with the end of the word, so compounds are covered too: Multivitamin
    // is protected by "vitamin".
    if (german_voice::letter_rules::ends_with(word, length, p)) return 0;
  }
  return width;
}

int kavro_german_root_plan_os_adjective(const char* word, std::size_t length) {
  // The shortest form is "famos" with 5 letters, the longest "rigoros" with a two-letter tail, 9.
  // The bound also keeps the copy inside w, which needs no end byte since the comparisons go by
  // length.
  if (word == nullptr || length < 5 || length > 9) return 0;
  char w[10];
  for (std::size_t i = 0; i < length; ++i) {
    char c = word[i];
    w[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  }
  static constexpr const char* kStems[] = {"famos", "rigoros"};
  static constexpr const char* kTails[] = {"", "e", "en", "em", "er", "es"};
  for (const char* s : kStems) {
    std::size_t sl = std::strlen(s);
    // The length is tested first so that memcmp does not read past the letters copied.
    if (length < sl || std::memcmp(w, s, sl) != 0) continue;
    for (const char* t : kTails) {
      if (german_voice::letter_rules::equals(w + sl, length - sl, t)) return 1;
    }
  }
  return 0;
}
