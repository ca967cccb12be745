// The US English prepass.
//
// The US English rule program reads some token shapes poorly: e-mail
// addresses, punctuation standing apart from its word, unit abbreviations,
// file-name extensions, letters glued to digits and the like. The prepass
// rewrites those shapes in the Windows-1252 text before the rule program
// sees it. It works token by token (runs of non-whitespace, each with the
// whitespace before it) and leaves any token holding an inline annotation
// alone; the annotation "`ts2" turns it off for the tokens after it.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "pv_bridge_internal.h"

namespace {

// ---- Word lists ----------------------------------------------------------
// Lists that are binary-searched are in byte order (capitals first).

// Words after which a unit is a counted quantity (compared folded).
constexpr std::string_view kUnitCounts[49] = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
    "nineteen", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety",
    "hundred", "hundreds", "thousand", "thousands", "million", "millions", "billion",
    "billions", "dozen", "dozens", "half", "few", "several", "many", "per", "sq", "sq.",
    "square", "cu", "cu.", "cubic"
};

// Ordinal words, and the words that pick one unit out of a row: after
// them a unit is counted too ("the first km", "the last km", "every hr").
constexpr std::string_view kUnitOrdinals[34] = {
    "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth",
    "tenth", "eleventh", "twelfth", "thirteenth", "fourteenth", "fifteenth", "sixteenth",
    "seventeenth", "eighteenth", "nineteenth", "twentieth", "thirtieth", "fortieth",
    "fiftieth", "sixtieth", "seventieth", "eightieth", "ninetieth", "hundredth", "thousandth",
    "millionth", "last", "final", "next", "every"
};

// Words that name the hours an hr or hrs after them stands for ("Office
// hrs", "opening hrs", "quiet hrs", a parking notice's "prescribed hrs"):
// spelled, the hours were said by their letters (compared folded). They are
// the words of the program's own set, so that the two readers keep one list.
constexpr std::string_view kHoursNamed[] = {
#include "hours_named_words.inc"
};

// Unit abbreviations that are spelled out when they stand for themselves.
constexpr std::string_view kUnitSpell[32] = {
    "bps", "cm", "db", "dkg", "dkl", "dkm", "dl", "dm", "ft", "gm", "hp", "hr", "hrs", "kcal",
    "kg", "km", "lb", "lbs", "mg", "ml", "mm", "mpg", "mph", "ms", "msec", "nsec", "tbs",
    "tbsp", "tsp", "tsps", "wk", "wks"
};

// Three-letter file-name extensions that are also words ("notes.zip").
constexpr std::string_view kDotWords[18] = {
    "app", "bin", "box", "cat", "dog", "doe", "fix", "jar", "key", "log", "map", "pad", "pen",
    "pin", "set", "tag", "web", "zip"
};

// Informal shortenings read as words once capitalised.
constexpr std::string_view kInformalCap[8] = {
    "def", "defo", "deffo", "obv", "obvs", "prob", "probs", "totes"
};

// Letter runs that stay glued to the digits after them.
constexpr std::string_view kGluedKeep[88] = {
    "Blvd", "Cmdr", "Cpl", "Ctrl", "Dr", "Drs", "Ft", "Hmm", "Hmmm", "Hts", "Hz", "Jr", "KHz",
    "Kbps", "Ln", "Lt", "Ltd", "MHz", "Mbps", "Md", "Mr", "Mrs", "Ms", "Mt", "Ng", "Pl",
    "Pvt", "Rd", "Sgt", "Sr", "St", "Tbs", "Tbsp", "bdrm", "bldg", "blks", "blvd", "bn",
    "bps", "cm", "cmdr", "ctrl", "dB", "db", "dkg", "dkl", "dkm", "dl", "dm", "ft", "gm",
    "hmm", "hmmm", "hp", "hr", "hrs", "jct", "kHz", "kW", "kWh", "kg", "km", "lb", "lbs",
    "ltd", "mHz", "mg", "mgr", "mgt", "ml", "mm", "mpg", "mph", "ms", "mtn", "mts", "pd",
    "pg", "pkg", "pp", "rd", "tbs", "tbsp", "tsp", "tsps", "vs", "wk", "wks"
};

// Whole words of letters and digits that stay as they are.
constexpr std::string_view kGluedWords[2] = {
    "Win32", "Win32s"
};

// Abbreviations, US state and currency codes and units after which a
// period belongs to the abbreviation.
constexpr std::string_view kStopKeep[333] = {
    "ADF", "ADP", "AK", "AON", "AR", "ARS", "ASSOC", "ATS", "ATT", "AUD", "AWG", "AZ", "Ala",
    "Apr", "Ariz", "Ark", "Assn", "Assoc", "Attn", "Aug", "Av", "Ave", "BBD", "BDT", "BEF",
    "BHD", "BIF", "BLVD", "BMD", "BND", "BNT", "BOB", "BRL", "BSD", "BWP", "BZD", "Blvd", "C",
    "CA", "CAD", "CAL", "CALIF", "CHF", "CORP", "CST", "CTRL", "CVE", "Cal", "Calif", "Capt",
    "Cir", "Cmdr", "Co", "Col", "Colo", "Conn", "Corp", "Cpl", "Ctrl", "D.C", "DC", "DEM",
    "DKK", "DZD", "Dec", "Del", "Dept", "Div", "Dr", "Drs", "ESP", "EST", "ET", "EUR", "Esq",
    "F", "FF", "FIM", "FL", "FLA", "FRF", "Feb", "Fed", "Fla", "Fri", "Ft", "GA", "GBP", "Ga",
    "Gov", "HI", "Hts", "Hz", "IA", "IEP", "IL", "INC", "IND", "ITL", "Ia", "Ill", "Inc",
    "Ind", "Int'l", "Intl", "Jan", "Jr", "Jul", "Jun", "KHR", "KHz", "KS", "KY", "KYD", "Kan",
    "Kathe", "Kbps", "Kbyte", "Kbytes", "Ken", "Ky", "L", "LA", "LUF", "Ln", "Lt", "Ltd",
    "M.D", "MHz", "MN", "MO", "MR", "MRS", "MST", "MT", "Maj", "Mar", "Mass", "Mbps", "Md",
    "Mich", "Minn", "Mo", "Mon", "Mr", "Mrs", "Ms", "Mt", "N", "N.C", "N.D", "N.E", "N.H",
    "N.J", "N.M", "N.W", "N.Y", "NA", "NC", "ND", "NE", "NH", "NJ", "NLG", "NM", "NV", "NW",
    "NY", "NZ", "Nat'l", "Natl", "Nebr", "Nev", "Nov", "OK", "ONN", "Oct", "Okla", "Ore",
    "PA", "PST", "PTE", "Pa", "Ph.D", "Ph.d", "Pl", "Pvt", "R.I", "RI", "RUB", "Rd", "S",
    "S.C", "S.D", "S.E", "S.W", "SC", "SD", "SEK", "SIT", "ST", "Sat", "Sep", "Sept", "Sgt",
    "Sr", "St", "Ste", "Sun", "TENN", "TN", "TX", "Tbs", "Tbsp", "Tenn", "Thurs", "Tues",
    "USD", "UT", "Utd", "V", "VA", "Va", "W", "W.V", "W.Va", "WA", "WI", "WV", "WY", "Wash",
    "Wed", "Wis", "Wisc", "Wyo", "XAF", "XOF", "acct", "apt", "attn", "avg", "bdrm", "bldg",
    "blks", "blvd", "bn", "bps", "ca", "cir", "cm", "cmdr", "corp", "ctrl", "cu", "dB", "db",
    "deg", "dept", "dkg", "dkl", "dkm", "dl", "dm", "doz", "etc", "fed", "ft", "g", "gm",
    "govt", "h", "hp", "hr", "hrs", "hwy", "in", "int'l", "intl", "jct", "kHz", "kW", "kWh",
    "kcal", "keV", "kg", "km", "l", "lb", "lbs", "ltd", "m", "mA", "mHz", "mg", "mgr", "mgt",
    "misc", "ml", "mm", "mpg", "mph", "ms", "msec", "mtn", "mts", "nat'l", "natl", "neg",
    "nsec", "oz", "p", "pd", "pg", "pkg", "pp", "rad", "rd", "rec'd", "recd", "rte", "s",
    "tbs", "tbsp", "tsp", "tsps", "vs", "wk", "wkly", "wks", "yd", "yds", "yr", "yrs"
};

// The binary searches depend on the order.
static_assert(std::is_sorted(std::begin(kUnitSpell), std::end(kUnitSpell)));
static_assert(std::is_sorted(std::begin(kGluedKeep), std::end(kGluedKeep)));
static_assert(std::is_sorted(std::begin(kStopKeep), std::end(kStopKeep)));

// ---- Characters ----------------------------------------------------------

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_small(char c) { return c >= 'a' && c <= 'z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_letter(c) || is_digit(c); }
// The bytes of a mark's place (pv_bridge::is_mark_byte) count as white
// space, so a mark never joins the words around it into one token.
bool is_space(char c) {
  return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ' || pv_bridge::is_mark_byte(c);
}
bool is_one_of(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

bool has_backquote(std::string_view s) { return s.find('`') != std::string_view::npos; }

std::string folded(std::string_view s) {
  std::string f(s);
  for (char& c : f) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return f;
}

template <std::size_t N>
bool scanned(const std::string_view (&table)[N], std::string_view word) {
  return std::find(std::begin(table), std::end(table), word) != std::end(table);
}

template <std::size_t N>
bool searched(const std::string_view (&table)[N], std::string_view word) {
  return std::binary_search(std::begin(table), std::end(table), word);
}

bool ends_in(std::string_view s, const char* set) { return !s.empty() && is_one_of(s.back(), set); }

bool all_periods(std::string_view s) {
  return !s.empty() && s.find_first_not_of('.') == std::string_view::npos;
}

// ---- E-mail addresses ---------------------------------------------------

// Whether a whitespace-free token is an e-mail address, and where its at
// sign is.
bool is_email(std::string_view t, std::size_t& at) {
  at = t.find('@');
  if (at == std::string_view::npos || at == 0) return false;
  if (t.find('@', at + 1) != std::string_view::npos || has_backquote(t)) return false;
  bool letter = false;
  for (std::size_t i = 0; i < at; ++i) {
    if (!is_alnum(t[i]) && !is_one_of(t[i], "%+-._")) return false;
    letter = letter || is_letter(t[i]);
  }
  if (!letter) return false;
  std::string_view domain = t.substr(at + 1);
  while (!domain.empty() && is_one_of(domain.back(), ".,;:!?)]}\"'")) domain.remove_suffix(1);
  for (char c : domain) {
    if (!is_alnum(c) && c != '-' && c != '.') return false;
  }
  const std::size_t dot = domain.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || domain.find('.', 1) == std::string_view::npos)
    return false;
  const std::string_view last = domain.substr(dot + 1);
  return last.size() >= 2 && std::all_of(last.begin(), last.end(), is_letter);
}

// Spaces the at sign of every e-mail address out, so the address is read
// as its parts.
std::string space_emails(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t i = 0;
  while (i < text.size()) {
    if (is_space(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !is_space(text[end])) ++end;
    const std::string_view token(text.data() + i, end - i);
    std::size_t at = 0;
    if (is_email(token, at)) {
      out.append(token.substr(0, at));
      out += " @ ";
      out.append(token.substr(at + 1));
    } else {
      out.append(token);
    }
    i = end;
  }
  return out;
}

// ---- Tokens -------------------------------------------------------------

struct Token {
  std::string_view space;  // whitespace before the token
  std::string_view text;
};

struct Written {
  std::string space;
  std::string text;  // empty for a dropped token whose whitespace stays
};

// A token of punctuation only; in mode 3 brackets and the double quote
// count as word characters.
bool is_mark_run(std::string_view t, int mode) {
  if (t.empty() || has_backquote(t)) return false;
  if (t == ":)" || t == ";)" || t == ":(") return false;
  const char* marks = mode == 3 ? ".,;:!?" : ".,;:!?()[]{}\"";
  return std::all_of(t.begin(), t.end(), [&](char c) { return is_one_of(c, marks); });
}

bool is_opener_run(std::string_view t, int mode) {
  return is_mark_run(t, mode) && is_one_of(t.front(), "([{") &&
         std::all_of(t.begin(), t.end(), [](char c) { return is_one_of(c, "([{\""); });
}

bool is_word(std::string_view t, int mode) { return !has_backquote(t) && !is_mark_run(t, mode); }

// Digits with single commas or periods between digits.
bool is_number_part(std::string_view p) {
  if (p.empty() || !is_digit(p.front()) || !is_digit(p.back())) return false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (!is_digit(p[i]) && !(is_one_of(p[i], ",.") && is_digit(p[i + 1]))) return false;
  }
  return true;
}

// Whether s ends in a number written with its ordinal ending ("2nd",
// "21st", "3RD", "4th"): an ordinal counts what follows as a number does,
// so "the 2nd km" is the second kilometer, not the letters k m.
bool ends_in_ordinal_numeral(std::string_view s) {
  if (s.size() < 3 || !is_digit(s[s.size() - 3])) return false;
  const std::string ending = folded(s.substr(s.size() - 2));
  return ending == "st" || ending == "nd" || ending == "rd" || ending == "th";
}

// B5: a unit abbreviation standing for itself is spelled out (capitals make
// the rule program spell it), unless a count before it or "per" after it
// shows it is read as a unit.
void spell_units(std::string& w, const std::string* prev, const std::string_view* next) {
  std::size_t b = 0;
  while (b < w.size() && is_one_of(w[b], "([{\"'")) ++b;
  std::size_t e = w.size();
  while (e > b && is_one_of(w[e - 1], ".,;:!?)]}\"'")) --e;
  if (e - b >= 2 && w[e - 2] == '\'' && w[e - 1] == 's') e -= 2;

  struct Part {
    std::size_t at, len;
  };
  std::vector<Part> parts;
  for (std::size_t s = b;;) {
    std::size_t d = s;
    while (d < e && w[d] != '-') ++d;
    const std::string_view part(w.data() + s, d - s);
    if (part.empty()) return;
    if (!is_number_part(part) && !std::all_of(part.begin(), part.end(), is_letter)) return;
    parts.push_back({s, d - s});
    if (d >= e) break;
    s = d + 1;
  }

  bool counted = false;
  if (prev != nullptr) {
    const std::size_t dash = prev->rfind('-');
    const std::string last = folded(dash == std::string::npos ? *prev : prev->substr(dash + 1));
    // A number may end in its fraction's sign (1\xBD kg, 2\xBC lb), the
    // Windows-1252 bytes for one quarter, one half and three quarters.
    const auto counts = [](char c) { return is_digit(c) || c == '\xBC' || c == '\xBD' || c == '\xBE'; };
    counted = (!prev->empty() && counts(prev->back())) || ends_in_ordinal_numeral(*prev) ||
              scanned(kUnitCounts, last) || scanned(kUnitOrdinals, last);
  }
  // After a or an, or a word that names the hours, hr and hrs are the hour.
  const bool keeps_hour = prev != nullptr && (folded(*prev) == "a" || folded(*prev) == "an" ||
                                              scanned(kHoursNamed, folded(*prev)));
  const bool before_per = next != nullptr && folded(*next) == "per";

  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::string_view part(w.data() + parts[k].at, parts[k].len);
    if (!is_letter(part.front()) || part.size() > 8 || !searched(kUnitSpell, part)) continue;
    if (k == 0) {
      if (counted) continue;
      if (keeps_hour && (part == "hr" || part == "hrs")) continue;
      if (parts.size() == 1 && before_per) continue;
    }
    for (std::size_t i = parts[k].at; i < parts[k].at + parts[k].len; ++i) {
      w[i] = static_cast<char>(w[i] - 'a' + 'A');
    }
  }
}

// The first run of small letters of w, as [begin, end); begin == end when
// there is none.
void first_small_run(const std::string& w, std::size_t& begin, std::size_t& end) {
  begin = 0;
  while (begin < w.size() && !is_small(w[begin])) ++begin;
  end = begin;
  while (end < w.size() && is_small(w[end])) ++end;
}

// Whether the run [begin, end) stands alone in w: no letter or digit next
// to it and nothing after it that continues a word.
bool stands_alone(const std::string& w, std::size_t begin, std::size_t end) {
  if (begin > 0 && is_alnum(w[begin - 1])) return false;
  for (std::size_t i = end; i < w.size(); ++i) {
    if (is_alnum(w[i]) || w[i] == '`' || w[i] == '\'') return false;
  }
  return true;
}

// B6: "tho" is read as "though".
void expand_tho(std::string& w) {
  std::size_t b, e;
  first_small_run(w, b, e);
  if (w.compare(b, e - b, "tho") == 0 && stands_alone(w, b, e)) w.replace(b, 3, "though");
}

// B7: "name.zip" is read as "name dot zip".
void speak_extension(std::string& w) {
  const std::size_t dot = w.find('.');
  if (dot == std::string::npos || w.find('.', dot + 1) != std::string::npos) return;
  if (w.find_first_of("/:@`") != std::string::npos) return;
  if (dot < 2 || !is_letter(w[dot - 1]) || !is_letter(w[dot - 2])) return;
  if (w.size() < dot + 4) return;
  for (std::size_t i = dot + 1; i < dot + 4; ++i) {
    if (!is_small(w[i])) return;
  }
  for (std::size_t i = dot + 4; i < w.size(); ++i) {
    if (is_alnum(w[i]) || w[i] == '\'' || w[i] == '.') return;
  }
  if (!scanned(kDotWords, std::string_view(w).substr(dot + 1, 3))) return;
  w.replace(dot, 1, " dot ");
}

// B8: informal shortenings are capitalised so they are read as words.
void capitalise_informal(std::string& w) {
  std::size_t b, e;
  first_small_run(w, b, e);
  if (b == e || !stands_alone(w, b, e)) return;
  if (!scanned(kInformalCap, std::string_view(w).substr(b, e - b))) return;
  w[b] = static_cast<char>(w[b] - 'a' + 'A');
}

// B12: a sentence period before a final comma ("end.,") is marked as a
// sentence end, unless the word is an abbreviation.
void mark_period_comma(std::string& w) {
  const std::size_t n = w.size();
  if (n < 3 || w[n - 2] != '.' || w[n - 1] != ',' || !is_alnum(w[n - 3])) return;
  std::size_t s = n - 2;
  while (s > 0 && (is_alnum(w[s - 1]) || w[s - 1] == '.' || w[s - 1] == '\'')) --s;
  const std::string_view word = std::string_view(w).substr(s, n - 2 - s);
  std::size_t letters = 0;
  bool dotted = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    letters += is_letter(word[i]);
    dotted = dotted || (word[i] == '.' && i > 0 && is_letter(word[i - 1]));
  }
  if (dotted || letters == 1 || (word.size() < 32 && searched(kStopKeep, word))) return;
  w[n - 2] = '!';
}

// B9: whether a space goes before the digit at i (which follows a letter).
bool split_letters_digit(const std::string& w, std::size_t i) {
  std::size_t s = i;
  std::size_t letters = 0;
  bool small = false;
  while (s > 0) {
    const char c = w[s - 1];
    if (is_letter(c)) {
      ++letters;
      small = small || is_small(c);
      --s;
    } else if (c == '\'' && s >= 2 && is_letter(w[s - 2]) && is_letter(w[s])) {
      --s;  // an inner apostrophe
    } else {
      break;
    }
  }
  if (letters < 2 || !small) return false;
  const std::string_view run = std::string_view(w).substr(s, i - s);
  if (run.size() < 32 && searched(kGluedKeep, run)) return false;
  std::size_t e = i;
  while (e < w.size() && is_alnum(w[e])) ++e;
  return !scanned(kGluedWords, std::string_view(w).substr(s, e - s));
}

// B11: whether a space goes before the symbol at i (which follows two
// letters): only after a run of letters with a small letter in it.
bool split_letters_symbol(const std::string& w, std::size_t i) {
  for (std::size_t k = i; k > 0 && is_letter(w[k - 1]); --k) {
    if (is_small(w[k - 1])) return true;
  }
  return false;
}

// The per-character rules: B9-B11 (mode 0 only) and B13.
std::string space_characters(const std::string& w, int mode) {
  std::string out;
  out.reserve(w.size() + 8);
  const std::size_t n = w.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = w[i];
    bool space = false;
    if (mode == 0) {
      if (is_digit(c) && i > 0 && is_letter(w[i - 1])) space = split_letters_digit(w, i);
      const bool after_two_letters = i >= 2 && is_letter(w[i - 1]) && is_letter(w[i - 2]);
      if (after_two_letters && is_one_of(c, "([{")) {
        const std::string_view rest = std::string_view(w).substr(i);
        space = space || !(rest.starts_with("(s)") || rest.starts_with("(es)"));
      }
      if (after_two_letters &&
          (is_one_of(c, "&*~|#^\\") || (c == '@' && i + 1 < n && is_digit(w[i + 1])))) {
        space = space || split_letters_symbol(w, i);
      }
    }
    if (space) out += ' ';
    out += c;
    if ((c == ',' || c == ';') && i > 0 && i + 1 < n && is_alnum(w[i - 1]) &&
        is_alnum(w[i + 1]) && !(c == ',' && is_digit(w[i - 1]) && is_digit(w[i + 1]))) {
      out += ' ';
    }
  }
  return out;
}

// The word rules B5-B13 for a word token in mode 0, 1 or 3.
std::string rewrite_word(std::string_view token, int mode, const std::string* prev,
                         const std::string_view* next) {
  std::string w(token);
  if (mode == 0) {
    if (w.size() < 64) spell_units(w, prev, next);
    expand_tho(w);
    speak_extension(w);
    capitalise_informal(w);
    mark_period_comma(w);
  }
  return space_characters(w, mode);
}

// The text mode that a token's annotations set ("`ts0".."`ts3"), or the
// current one.
int text_mode_after(std::string_view t, int mode) {
  for (std::size_t i = t.find('`'); i != std::string_view::npos; i = t.find('`', i + 1)) {
    if (t.substr(i + 1, 2) == "ts" && i + 3 < t.size() && t[i + 3] >= '0' && t[i + 3] <= '3') {
      mode = t[i + 3] - '0';
    }
  }
  return mode;
}

std::string rewrite_tokens(const std::string& text) {
  std::vector<Token> tokens;
  const std::string_view all(text);
  std::size_t i = 0;
  std::size_t tail_start = 0;
  while (true) {
    const std::size_t ws = i;
    while (i < all.size() && is_space(all[i])) ++i;
    if (i >= all.size()) {
      tail_start = ws;
      break;
    }
    const std::size_t start = i;
    while (i < all.size() && !is_space(all[i])) ++i;
    tokens.push_back({all.substr(ws, start - ws), all.substr(start, i - start)});
  }

  std::vector<Written> out;
  out.reserve(tokens.size());
  long prev = -1;  // index in out of the previous token, -1 for none
  int mode = 0;
  bool drop_space = false;  // drop the next token's whitespace
  auto write = [&](std::string_view space, std::string text_out, bool becomes_prev) {
    out.push_back({std::string(space), std::move(text_out)});
    if (becomes_prev) prev = static_cast<long>(out.size()) - 1;
  };

  const std::size_t n = tokens.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Token& t = tokens[k];
    const std::string_view space = drop_space ? std::string_view() : t.space;
    drop_space = false;
    const std::string_view* next = k + 1 < n ? &tokens[k + 1].text : nullptr;

    if (has_backquote(t.text)) {
      write(space, std::string(t.text), true);
      mode = text_mode_after(t.text, mode);
      continue;
    }
    if (mode == 2) {
      write(space, std::string(t.text), true);
      continue;
    }
    const std::string* prev_text = prev >= 0 ? &out[prev].text : nullptr;

    if (!is_mark_run(t.text, mode)) {
      write(space, rewrite_word(t.text, mode, prev_text, next), true);
      continue;
    }

    if (is_opener_run(t.text, mode)) {
      // B1: openers go with the word they open.
      std::size_t j = k + 1;
      if (mode == 0) {
        while (j < n && is_opener_run(tokens[j].text, mode)) ++j;
      }
      if ((mode == 0 || mode == 1) && j < n && is_word(tokens[j].text, mode)) {
        std::string joined(t.text);
        for (std::size_t m = k + 1; m < j; ++m) {
          joined.append(tokens[m].space);
          joined.append(tokens[m].text);
        }
        const std::string_view* after = j + 1 < n ? &tokens[j + 1].text : nullptr;
        joined += rewrite_word(tokens[j].text, mode, prev_text, after);
        write(space, std::move(joined), true);
        k = j;
        continue;
      }
      // B2: an opener that opens nothing is dropped; an opened parenthesis
      // still marks a phrase break after the word before it.
      if (prev_text != nullptr && t.text.find('(') != std::string_view::npos && mode == 0 &&
          !has_backquote(*prev_text) && !ends_in(*prev_text, ".,;:!?)")) {
        out[prev].text += ',';
      }
      if (prev_text == nullptr) drop_space = true;
      write(space, std::string(), false);
      continue;
    }

    // B4: punctuation at the start of the text or after an annotation goes.
    if (prev_text == nullptr) {
      drop_space = true;
      continue;
    }
    if (has_backquote(*prev_text)) continue;

    // A run that opens a bracket (an empty pair, "[]", "()") stands where
    // it was written: glued to the word before it, the bracket took that
    // word's end away, and 1990 [] was read as a cardinal, not a year.
    if (t.text.find_first_of("([{") != std::string_view::npos) {
      write(space, std::string(t.text), true);
      continue;
    }
    // A closing bracket in double quotes (Type ")" here) is a character
    // the text names, so it stands where it was written too: glued to the
    // word before it, the quote before the bracket no longer began a word
    // and the bracket was taken for the end of a remark and never said.
    // The marks that end a sentence may follow the closing quote.
    const std::string_view quoted = t.text.substr(0, t.text.find_last_not_of(".,;:!?") + 1);
    if (quoted.size() >= 3 && quoted.front() == '"' && quoted.back() == '"' &&
        quoted.find_first_of(")]}") != std::string_view::npos) {
      write(space, std::string(t.text), true);
      continue;
    }

    // B3: other punctuation joins the word before it.
    std::string& p = out[prev].text;
    if (ends_in(p, ".,;:!?")) {
      if (all_periods(t.text) && p.back() == '.') {
        p.append(t.text);
      } else {
        write(space, std::string(), false);
      }
    } else if (mode == 0 && p.back() == ')') {
      write(space, std::string(), false);
    } else {
      const bool after_letter = is_letter(p.back());
      p.append(t.text);
      // A period right after a word is doubled so it reads as a sentence
      // end rather than as part of an abbreviation.
      if (mode == 0 && t.text == "." && after_letter && !(next != nullptr && all_periods(*next))) {
        p += '.';
      }
    }
  }

  std::string result;
  result.reserve(text.size() + 16);
  for (const Written& w : out) {
    result += w.space;
    result += w.text;
  }
  result.append(all.substr(tail_start));
  return result;
}

}  // namespace

namespace pv_bridge {

bool us_prepass(std::string& text) {
  std::string rewritten = rewrite_tokens(space_emails(text));
  if (rewritten == text) return false;
  text.swap(rewritten);
  return true;
}

std::vector<uint64_t> prepass_sources(const std::string& before, const std::string& after) {
  // The tokens holding a backquote: the prepass writes each as it stands,
  // in their order, so they pair off and hold their bytes' places exactly.
  struct Span {
    std::size_t start, length;
  };
  auto annotated = [](const std::string& t) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < t.size();) {
      if (is_space(t[i])) {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (i < t.size() && !is_space(t[i])) ++i;
      if (has_backquote(std::string_view(t).substr(start, i - start))) spans.push_back({start, i - start});
    }
    return spans;
  };
  std::vector<Span> in = annotated(before), out = annotated(after);
  bool paired = in.size() == out.size();
  for (std::size_t k = 0; paired && k < in.size(); ++k)
    paired = in[k].length == out[k].length && before.compare(in[k].start, in[k].length, after, out[k].start,
                                                              out[k].length) == 0;
  if (!paired) in.clear(), out.clear();
  // Between the pairs, a byte keeps its distance from the end of the pair
  // before it, up to the start of the pair after it.
  std::vector<uint64_t> sources(after.size() + 1);
  std::size_t k = 0;  // the first pair not yet passed
  for (std::size_t i = 0; i <= after.size(); ++i) {
    while (k < out.size() && out[k].start + out[k].length <= i) ++k;
    if (k < out.size() && i >= out[k].start) {
      sources[i] = in[k].start + (i - out[k].start);
      continue;
    }
    const std::size_t from_out = k == 0 ? 0 : out[k - 1].start + out[k - 1].length;
    const std::size_t from_in = k == 0 ? 0 : in[k - 1].start + in[k - 1].length;
    const std::size_t limit = k < in.size() ? in[k].start : before.size();
    sources[i] = std::min(from_in + (i - from_out), limit);
  }
  sources[after.size()] = before.size();
  return sources;
}

}  // namespace pv_bridge
