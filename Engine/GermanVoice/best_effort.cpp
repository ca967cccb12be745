// German best-effort reading: the letter rules first, then the shape stages
// (un- adjectives, particle + zu + verb, -barkeit, separable prefixes,
// estimated bases, compounds of readable one-syllable roots, weak past
// forms), then the syllable approximation. Every reading is built in a
// 256-byte work string and is at most 255 bytes.
#include "Engine/GermanVoice/best_effort.h"

#include <cstring>
#include <initializer_list>

#include "Engine/GermanVoice/letter_rules.h"
#include "Engine/GermanVoice/morphology.h"

namespace german_voice::best_effort {
namespace {

namespace lr = german_voice::letter_rules;
using namespace lr::spelling;

// Readings in these tables open with the frame and the primary stress but have no closing bracket,
// because the reading of the rest is appended to them and brings its own.
struct particle_row {
  const char* particle;
  const char* reading;
};
constexpr particle_row kZuParticles[] = {
    {"ab", "`[.1Ap"},      {"an", "`[.1An"},       {"auf", "`[.1'aw'f"}, {"aus", "`[.1'aw's"}, {"ein", "`[.1'aj'n"},
    {"bei", "`[.1b'aj'"},  {"hin", "`[.1hIn"},     {"mit", "`[.1mIt"},   {"um", "`[.1Um"},     {"vor", "`[.1for"},
    {"nach", "`[.1nax"},   {"weg", "`[.1vEk"},     {"her", "`[.1hEr"},   {"zu", "`[.1Tu"},
};
constexpr particle_row kVerbPrefixes[] = {
    {"auf", "`[.1'aw'f"}, {"aus", "`[.1'aw's"}, {"ab", "`[.1Ap"}, {"an", "`[.1An"}, {"ein", "`[.1'aj'n"},
};
constexpr particle_row kEstimatedBasePrefixes[] = {
    {"an", "`[.1An"}, {"ab", "`[.1Ap"}, {"auf", "`[.1'aw'f"}, {"aus", "`[.1'aw's"},
};
// Order does not matter here: onset_width looks for the longest match, so "tsch" scores 4 and
// "sch" scores 3 wherever they stand.
constexpr const char* kCompoundOnsets[] = {"bl", "br", "dr", "fl", "fr", "gl", "gr", "kl", "kr", "pf",  "pl",
                                           "pr", "qu", "sch", "sp", "st", "th", "tr", "tsch", "wr", "zw"};
constexpr const char* kBarkeitEnding = ".0k'aj't]";

std::size_t count_of(const char* text, std::size_t length, const char* part) {
  std::size_t n = std::strlen(part);
  std::size_t k = 0;
  for (std::size_t i = 0; i + n <= length; ++i) {
    if (std::memcmp(text + i, part, n) == 0) ++k;
  }
  return k;
}

// The letter rules' reading of letters into a work string: 1 or 0.
int letters(const char* w, std::size_t n, char* dst, std::size_t* len) {
  // Failures of the letter rules and words they do not know both become 0, so a stage that tries a
  // piece of a word simply moves on to its next candidate.
  return kavro_german_g2p_word(w, n, dst, lr::work_size, len) == 1 ? 1 : 0;
}

int letters_joined(const char* w, std::size_t n, const char* tail, char* dst, std::size_t* len) {
  char joined[lr::max_word + 8];
  std::size_t t = std::strlen(tail);
  // The limit applies to the joined word, since that is what the letter rules are given.
  if (n + t > lr::max_word) return 0;
  std::memcpy(joined, w, n);
  std::memcpy(joined + n, tail, t);
  return letters(joined, n + t, dst, len);
}

// A reading of one primary stress and no secondary: "`[.1" ... "]".
bool primary_only(const char* reading, std::size_t length, std::size_t minimum) {
  // The callers' minimum of 5 is the four characters of the opening plus the bracket; it lets them
  // skip the first 4 characters and drop the last one without running out of the string. Any 2 in
  // the reading counts as a secondary stress.
  return length >= minimum && begins_with(reading, length, "`[.1") && reading[length - 1] == ']' &&
         std::memchr(reading, '2', length) == nullptr;
}

bool framed(const char* reading, std::size_t length, std::size_t minimum) {
  return length >= minimum && begins_with(reading, length, "`[") && reading[length - 1] == ']';
}

// The first ".1" of the text becomes ".2".
void demote_primary(char* text, std::size_t length) {
  // Later primaries stay as they are, which is why callers first check that the reading has
  // exactly one.
  for (std::size_t i = 0; i + 1 < length; ++i) {
    if (text[i] == '.' && text[i + 1] == '1') {
      text[i + 1] = '2';
      return;
    }
  }
}

// The first stress digit of the text becomes d.
void set_first_digit(char* text, std::size_t length, char d) {
  // Unlike demote_primary this also hits a ".0". Its callers pass readings accepted by
  // primary_only, whose first digit is the primary.
  for (std::size_t i = 0; i + 1 < length; ++i) {
    if (text[i] == '.' && text[i + 1] >= '0' && text[i + 1] <= '2') {
      text[i + 1] = d;
      return;
    }
  }
}

// head + body[from..) with body's primary made secondary, into dst.
int head_and_demoted(const char* head, const char* body, std::size_t body_length, std::size_t from, char* dst,
                     std::size_t* len) {
  // Writing starts at the beginning of dst, so whatever an earlier stage left there is
  // overwritten. On failure dst may hold a partial reading, but *len is not set.
  std::size_t k = 0;
  if (!lr::append(dst, &k, head)) return 0;
  std::size_t start = k;
  if (!lr::append_bytes(dst, &k, body + from, body_length - from)) return 0;
  demote_primary(dst + start, k - start);
  *len = k;
  return 1;
}

// Reads un- plus a rest that looks like an adjective or a noun made from one. A rest read as
// "`[.1X.0Y]" gives "`[.1Un.2X.0Y]": the prefix takes the primary stress and the rest's own drops
// to secondary.
int negative_un(const char* w, std::size_t n, char* dst, std::size_t* len) {
  if (n < 6 || !begins_with(w, n, "un") || begins_with(w, n, "unter")) return 0;
  const char* rest = w + 2;
  std::size_t rn = n - 2;
  bool shape = ends_with(w, n, "ig");
  // The length limits keep short words from matching by accident of their last letters.
  // "ungeliebt" (9 letters) passes by ge- with final t, "unsagbar" (8) by -bar, while "unklar" (6)
  // has none of the shapes and is left to the later stages.
  if (n > 7) {
    shape = shape || ends_with(w, n, "lich") || ends_with(w, n, "haft") || ends_with(w, n, "voll") ||
            ends_with(w, n, "heit") || ends_with(w, n, "keit");
  }
  if (n >= 7) shape = shape || ends_with(w, n, "los") || ends_with(w, n, "sam") || ends_with(w, n, "bar");
  if (n >= 8) shape = shape || (begins_with(rest, rn, "ge") && (ends_with(w, n, "t") || ends_with(w, n, "en")));
  if (!shape) return 0;
  char r[lr::work_size];
  std::size_t rl = 0;
  int rest_flag = 0;
  // The rest goes through the whole best-effort reading again, this time without un-, so the
  // recursion works on a word two letters shorter. rest_flag becomes 1 when the letter rules alone
  // could not read it.
  if (kavro_german_g2p_word_best_effort(rest, rn, r, sizeof r, &rl, &rest_flag) != 1 || !framed(r, rl, 5)) return 0;
  // A rest that starts with the letters of an unstressed prefix must also have been read with that
  // prefix unstressed and the stress right after it. Otherwise the letters were taken for
  // something else and the reading is dropped; the one exception is a rest in "gei", whose first
  // syllable may carry the stress.
  if (begins_with(rest, rn, "ge")) {
    bool ok = begins_with(r, rl, "`[.0g@.1") || (begins_with(rest, rn, "gei") && begins_with(r, rl, "`[.1g'aj'"));
    if (!ok) return 0;
  }
  if (begins_with(rest, rn, "ver") && !begins_with(r, rl, "`[.0fEr.1")) return 0;
  if (begins_with(rest, rn, "be") && !begins_with(r, rl, "`[.0b@.1")) return 0;
  if (begins_with(rest, rn, "er") && !begins_with(r, rl, "`[.0Er.1")) return 0;
  if (begins_with(rest, rn, "ent") && !begins_with(r, rl, "`[.0Ent.1")) return 0;
  // A ge- word in -et is accepted from the letter rules but not when its rest was itself
  // estimated.
  if (n > 6 && ends_with(w, n, "et") && begins_with(r, rl, "`[.0g@.1") && rest_flag == 1) return 0;
  // head_and_demoted lowers one primary, so a second one would leave the word with two besides
  // that of un-.
  if (count_of(r, rl, ".1") != 1) return 0;
  return head_and_demoted("`[.1Un", r, rl, 2, dst, len);
}

// Takes verbs with zu inside, such as "anzufangen": particle "an", then "zu", then "fangen" for
// the letter rules. The result is "`[.1An" + ".0Tu" + the verb with its primary made secondary.
int particle_zu_verb(const char* w, std::size_t n, char* dst, std::size_t* len) {
  for (const particle_row& row : kZuParticles) {
    std::size_t pl = std::strlen(row.particle);
    // The minimum of pl + 6 leaves room for "zu" and four letters of the verb, and it keeps the
    // comparison at w + pl inside the word.
    if (n < pl + 6 || !begins_with(w, n, row.particle) || std::memcmp(w + pl, "zu", 2) != 0 ||
        !ends_with(w, n, "en")) {
      continue;
    }
    const char* rest = w + pl + 2;
    std::size_t rn = n - pl - 2;
    char r[lr::work_size];
    std::size_t rl = 0;
    if (!letters(rest, rn, r, &rl) || !framed(r, rl, 5)) continue;
    // Where the verb is spelled with eu or äu (0xE4 is ä in Latin-1), the reading must contain the
    // matching diphthong; one that split the two letters is passed over.
    if (rn >= 2 && (contains(rest, rn, "eu") || contains(rest, rn, "\xe4u")) && !contains(r, rl, "'oj'")) continue;
    if (count_of(r, rl, ".1") != 1 || contains(r, rl, ".2")) continue;
    // The longest table reading has 9 characters and ".0Tu" adds 4, so 13 and a terminator fit; a
    // longer row has to stay within these 32 bytes.
    char head[32];
    std::size_t hl = 0;
    if (!lr::append(head, &hl, row.reading) || !lr::append(head, &hl, ".0Tu")) continue;
    if (head_and_demoted(head, r, rl, 2, dst, len)) return 1;
  }
  return 0;
}

int barkeit(const char* w, std::size_t n, char* dst, std::size_t* len) {
  if (n < 8 || !ends_with(w, n, "barkeit")) return 0;
  char r[lr::work_size];
  std::size_t rl = 0;
  // Dropping the four letters of "keit" leaves the -bar adjective: "lesbarkeit" is read as
  // "lesbar". Its reading must end in an unstressed ".0bar]"; the bracket is then cut off and the
  // -keit syllable, which brings a new one, is added.
  if (best_effort_impl(w, n - 4, r, sizeof r, &rl, nullptr, false, true) != 1) return 0;
  if (rl <= 7 || !ends_with(r, rl, ".0bar]")) return 0;
  std::size_t k = 0;
  if (!lr::append_bytes(dst, &k, r, rl - 1) || !lr::append(dst, &k, kBarkeitEnding)) return 0;
  *len = k;
  return 1;
}

// Tells whether the rest could be a form of a verb by swapping its ending for -en and asking the
// letter rules for that infinitive: "machst" is tested as "machen". The reading made here is
// thrown away; the caller reads the actual form itself.
bool reads_as_verb_form(const char* rest, std::size_t rn, bool word_ends_en) {
  if (word_ends_en) return true;
  char r[lr::work_size];
  std::size_t rl = 0;
  if (rn >= 5 && ends_with(rest, rn, "ten") && letters_joined(rest, rn - 3, "en", r, &rl)) return true;
  if (rn >= 4 && ends_with(rest, rn, "st") && letters_joined(rest, rn - 2, "en", r, &rl)) return true;
  if (rn >= 4 && ends_with(rest, rn, "te") && letters_joined(rest, rn - 2, "en", r, &rl)) return true;
  if (ends_with(rest, rn, "t") && letters_joined(rest, rn - 1, "en", r, &rl)) return true;
  if (ends_with(rest, rn, "e") && letters_joined(rest, rn - 1, "en", r, &rl)) return true;
  return false;
}

int separable_prefix_from_verb(const char* w, std::size_t n, char* dst, std::size_t* len) {
  if (n < 6) return 0;
  for (const particle_row& row : kVerbPrefixes) {
    std::size_t pl = std::strlen(row.particle);
    // A six-letter word is tried with two-letter prefixes alone, so that at least four letters
    // remain for the verb.
    if (n == 6 && pl != 2) continue;
    if (!begins_with(w, n, row.particle) || n - pl < 2) continue;
    const char* rest = w + pl;
    std::size_t rn = n - pl;
    if (!reads_as_verb_form(rest, rn, ends_with(w, n, "en"))) continue;
    char r[lr::work_size];
    std::size_t rl = 0;
    if (!letters(rest, rn, r, &rl) || !primary_only(r, rl, 5)) continue;
    std::size_t k = 0;
    // Skipping 4 characters of the rest drops its "`[.1", and ".2" takes the place of that stress:
    // "`[.1An" and "`[.1X]" become "`[.1An.2X]".
    if (!lr::append(dst, &k, row.reading) || !lr::append(dst, &k, ".2") ||
        !lr::append_bytes(dst, &k, r + 4, rl - 4)) {
      continue;
    }
    *len = k;
    return 1;
  }
  return 0;
}

int separable_prefix_from_estimated_base(const char* w, std::size_t n, char* dst, std::size_t* len) {
  for (const particle_row& row : kEstimatedBasePrefixes) {
    std::size_t pl = std::strlen(row.particle);
    if (n < pl + 4 || !begins_with(w, n, row.particle)) continue;
    const char* rest = w + pl;
    std::size_t rn = n - pl;
    unsigned char next = static_cast<unsigned char>(rest[0]);
    // A rest in "zu" belongs to particle_zu_verb, which runs earlier and has already turned the
    // word down. Before a vowel the prefix is not split off either.
    if (lr::is_vowel(next) || (next == 'z' && rest[1] == 'u')) continue;
    // "ab" and "an" begin many words by chance, so they need seven letters and a matching shape,
    // and "an" also a possible onset behind it. "abteilung" (9 letters) passes by -ung. "auf" and
    // "aus" skip these tests.
    if (pl == 2) {
      if (std::strcmp(row.particle, "an") == 0 && !possible_compound_onset(rest, rn)) continue;
      if (n < 7) continue;
      bool shape = ends_with(w, n, "en") || begins_with(rest, rn, "ge") ||
                   (n != 7 && (ends_with(w, n, "ung") || ends_with(w, n, "ungs")));
      if (!shape) continue;
    }
    char r[lr::work_size];
    std::size_t rl = 0;
    if (kavro_german_g2p_word_best_effort(rest, rn, r, sizeof r, &rl, nullptr) != 1 || !framed(r, rl, 5)) continue;
    if (count_of(r, rl, ".1") != 1 || contains(r, rl, ".2")) continue;
    if (head_and_demoted(row.reading, r, rl, 2, dst, len)) return 1;
  }
  return 0;
}

// The onset width of a compound member: 0 when it cannot begin one.
std::size_t onset_width(const char* letters_, std::size_t count) {
  // possible_compound_onset accepts "th", but here it is turned down as the start of a member. For
  // the others the width is the longest cluster, or 1 for a single consonant: "schlag" gives 3,
  // "rot" gives 1.
  if (!possible_compound_onset(letters_, count) || begins_with(letters_, count, "th")) return 0;
  std::size_t best = 0;
  for (const char* cluster : kCompoundOnsets) {
    std::size_t cl = std::strlen(cluster);
    if (cl > best && begins_with(letters_, count, cluster)) best = cl;
  }
  return best == 0 ? 1 : best;
}

bool ends_in_vowel(const char* w, std::size_t n) { return n > 0 && lr::is_vowel(static_cast<unsigned char>(w[n - 1])); }

// The best-scored candidate split: a higher score replaces the kept one,
// an equal score only counts as a tie (the first stays).
struct ranking {
  std::size_t best = 0;
  int ties = 0;
  // The callers offer scores of at least 1, so the first offer is always kept. Scores 1, 1, 2 end
  // unique; 1, 2, 2 end with two ties and no winner. With no offer at all unique() is false too.
  bool offer(std::size_t score) {
    if (score > best) {
      best = score;
      ties = 1;
      return true;
    }
    if (score == best) ++ties;
    return false;
  }
  bool unique() const { return ties == 1; }
};

bool ends_with_one_of(const char* w, std::size_t n, std::initializer_list<const char*> endings) {
  for (const char* e : endings) {
    if (ends_with(w, n, e)) return true;
  }
  return false;
}

bool refused_right(const char* right, std::size_t rn) {
  return (rn == 3 && std::memcmp(right, "bei", 3) == 0) || (rn >= 4 && begins_with(right, rn, "tier"));
}

// Tries every border that leaves three letters on both sides and joins two members that the letter
// rules read with a single primary stress. The border before the widest onset wins: in "landbrot",
// "land" + "brot" scores 2 and would beat "landb" + "rot" with 1 even if both were readable. Equal
// best scores mean no reading.
int two_roots(const char* w, std::size_t n, char* dst, std::size_t* len) {
  if (n < 6) return 0;
  if (ends_with_one_of(w, n, {"ung", "bar", "ere"}) ||
      (n >= 7 && ends_with_one_of(w, n, {"bare", "eren", "erer", "eres", "erem"})) ||
      (n >= 8 && ends_with_one_of(w, n, {"ungen", "baren", "barer", "bares", "barem"}))) {
    return 0;
  }
  char left[lr::work_size];
  char right_reading[lr::work_size];
  char kept[lr::work_size];
  std::size_t kept_length = 0;
  ranking rank;
  bool ambiguous = false;
  for (std::size_t d = 3; d + 3 <= n; ++d) {
    const char* right = w + d;
    std::size_t rn = n - d;
    std::size_t width = onset_width(right, rn);
    if (w[d - 1] == 'e' || refused_right(right, rn) || width == 0) continue;
    if (begins_with(right, rn, "sp") || begins_with(right, rn, "st")) continue;
    std::size_t ll = 0;
    std::size_t rl = 0;
    if (!letters(w, d, left, &ll) || !primary_only(left, ll, 5)) continue;
    if (!letters(right, rn, right_reading, &rl) || !primary_only(right_reading, rl, 5)) continue;
    // After a vowel the t of "tr" could just as well close the left member, so this border is not
    // used.
    if (ends_in_vowel(w, d) && begins_with(right, rn, "tr")) continue;
    // The left part loses its "]" and the right one its "`[", which makes ll + rl - 3 characters:
    // "`[.1X]" and "`[.1Y]" (6 each) give the 9 of "`[.1X.2Y]". 255 is what the work string holds
    // besides its terminator.
    if (ll + rl - 3 > 255) continue;
    // With p or k before "t|r", the t may belong to an onset "tr" instead. Once such a border has
    // got this far the whole word is refused, even if another border scores higher.
    if (width == 1 && w[d - 1] == 't' && right[0] == 'r' && d >= 2 && (w[d - 2] == 'p' || w[d - 2] == 'k')) {
      ambiguous = true;
    }
    if (rank.offer(width)) {
      kept_length = 0;
      lr::append_bytes(kept, &kept_length, left, ll - 1);
      std::size_t start = kept_length;
      lr::append_bytes(kept, &kept_length, right_reading + 2, rl - 2);
      set_first_digit(kept + start, kept_length - start, '2');
    }
  }
  if (!rank.unique() || ambiguous) return 0;
  std::memcpy(dst, kept, kept_length + 1);
  *len = kept_length;
  return 1;
}

// True when the spelling itself shows how long a vowel is, by h, a double letter, ie, a diphthong,
// ck or tz. weak_past then does not ask t_quantity. The letters are Latin-1, 0xE4 being ä and 0xFC
// ü.
bool quantity_marker(const char* s, std::size_t n) {
  for (std::size_t i = 0; i + 1 < n; ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned char d = static_cast<unsigned char>(s[i + 1]);
    if (lr::is_vowel(c) && (d == 'h' || d == c)) return true;
    if (c == 'i' && d == 'e') return true;
    if ((c == 'a' || c == 'e' || c == 0xE4) && (d == 'i' || d == 'u')) return true;
    if (c == d && c != 0xFC) return true;
    if ((c == 'c' && d == 'k') || (c == 't' && d == 'z')) return true;
  }
  return false;
}

// Derives a weak past form from its infinitive: "sagte" has the stem "sag", so "sagen" is read. An
// infinitive ending in ".0g@n]" loses these six characters and gets "k.0t@]" instead, the g having
// moved before the t and become voiceless. Both endings leave a stem of at least three letters.
int weak_past(const char* w, std::size_t n, char* dst, std::size_t* len) {
  if (n <= 4) return 0;
  const char* ending = nullptr;
  std::size_t sn = 0;
  if (ends_with(w, n, "te")) {
    ending = ".0t@]", sn = n - 2;
  } else if (n != 5 && ends_with(w, n, "ten")) {
    ending = ".0t@n]", sn = n - 3;
  } else {
    return 0;
  }
  int quantity = quantity_marker(w, sn) ? -1 : lr::t_quantity(w, sn);
  if (w[sn - 1] == 's') return 0;
  char r[lr::work_size];
  std::size_t rl = 0;
  if (!letters_joined(w, sn, "en", r, &rl) || rl <= 8 || !begins_with(r, rl, "`[.1") || !ends_with(r, rl, "@n]")) {
    return 0;
  }
  if (lr::primary_quantity(r, &rl, quantity) != 1) return 0;
  // The infinitive's last syllable must be exactly one consonant sign and "@n", because rl - 4 is
  // taken as the whole consonant.
  if (r[rl - 6] != '.' || r[rl - 5] != '0') return 0;
  char c = r[rl - 4];
  // strchr also finds the terminating zero of the list, hence the extra test of c.
  if (std::strchr("bdfgklmnprstxzX", c) == nullptr || c == 0) return 0;
  char phone[2] = {c == 'b' ? 'p' : c == 'g' ? 'k' : c == 'd' ? 't' : c == 'z' ? 's' : c, 0};
  std::size_t k = 0;
  if (!lr::append_bytes(dst, &k, r, rl - 6) || !lr::append(dst, &k, phone) || !lr::append(dst, &k, ending)) return 0;
  *len = k;
  return 1;
}

// The stages after the letter rules, on the folded word: 1 with the
// reading in dst (1024 bytes), 0 none, or a result of the adjective form.
int stages(const char* w, std::size_t n, char* dst, std::size_t* len, bool checks, bool final_syllabic) {
  std::size_t base_length = 0;
  // Inflected adjectives come first: the base form is read, and the ending is then put on that
  // reading. A result of 0 from the adjective form lets the word fall through to the other stages;
  // any other result, failures included, is final.
  if (german_voice::morphology::adjective_ending(w, n, &base_length) >= 0 && base_length > 0) {
    char base[lr::work_size];
    std::size_t bl = 0;
    if (best_effort_impl(w, base_length, base, sizeof base, &bl, nullptr, true, false) == 1) {
      int r = kavro_german_adjective_form(w, n, base, bl, dst, 1024, len);
      if (r != 0) return r;
    }
  }
  // The stages write into the same dst and the first success ends the chain, so their order
  // decides how a word that fits several shapes is read. The estimated-base stage runs only with
  // checks on.
  if (negative_un(w, n, dst, len) || particle_zu_verb(w, n, dst, len) || barkeit(w, n, dst, len) ||
      separable_prefix_from_verb(w, n, dst, len) || (checks && separable_prefix_from_estimated_base(w, n, dst, len))) {
    return 1;
  }
  int three = compose_three_checked_roots(w, n, dst, lr::work_size, len);
  // A result other than 1 that is not 0 ends the reading here, without trying two roots or the
  // approximation.
  if (three != 0) return three == 1 ? 1 : 0;
  if (two_roots(w, n, dst, len) || weak_past(w, n, dst, len)) return 1;
  return approximate_syllables(w, n, checks, final_syllabic, dst, len);
}

struct samkeit_row {
  const char* word;
  const char* reading;  // what follows the -sam syllable
};
constexpr samkeit_row kSamkeitTails[] = {{"samkeit", ".0k'aj't]"}, {"samkeiten", ".0k'aj'.0t@n]"}};

// A single ä or ö and s before a final -chen is the diminutive of a stem
// with a long vowel before its s (Hase, Glas, Rose: Häschen, Gläschen,
// Röschen): the vowel long, the s closing its syllable and the ch of -chen
// its own, where the approximation read a short vowel and the "sch" of a
// verb. The stems in "sch" whose umlaut stands before -en keep it
// (löschen, Fröschen).
constexpr const char* kSchStemsBeforeEn[] = {"l\xf6schen", "fr\xf6schen"};

void diminutive_s_chen(const char* w, std::size_t n, char* r, std::size_t* rl, std::size_t capacity) {
  // For "häschen" (7 letters in Latin-1) n - 6 is the ä and n - 7 the h. A vowel at n - 7 would
  // mean that the umlaut is not a single one.
  if (n < 7 || !ends_with(w, n, "schen") || lr::is_vowel(static_cast<unsigned char>(w[n - 7]))) return;
  for (const char* stem : kSchStemsBeforeEn)
    if (ends_with(w, n, stem)) return;
  const unsigned char umlaut = static_cast<unsigned char>(w[n - 6]);
  const char* approximated = umlaut == 0xe4 ? "E.0S@n]" : umlaut == 0xf6 ? "'OE'.0S@n]" : nullptr;
  // Readings of any stage pass through here, so the tail is replaced only where it is exactly the
  // one the approximation makes for this spelling.
  if (approximated == nullptr || !ends_with(r, *rl, approximated)) return;
  const char* diminutive = umlaut == 0xe4 ? "'E:'s.0X@n]" : "'oe's.0X@n]";
  const std::size_t from = *rl - std::strlen(approximated);
  const std::size_t length = std::strlen(diminutive);
  // The new tail is longer, 11 characters against 7 for ä and 10 for ö, so it needs checking
  // against the buffer. No terminator is written; the length in *rl marks the end.
  if (from + length >= capacity) return;
  std::memcpy(r + from, diminutive, length);
  *rl = from + length;
}

// The corrections of the approximated readings of whole words.
void correct(const char* w, std::size_t n, char* r, std::size_t* length, std::size_t capacity) {
  diminutive_s_chen(w, n, r, length, capacity);
  const std::size_t rl = *length;
  if (n >= 4 && ends_with(w, n, "los") && ends_with(r, rl, "lOs]")) r[rl - 3] = 'o';
  if (n < 6 || rl <= 9) return;
  // In ".2h'aj't]" (9 characters) the stress digit stands at rl - 8. This step has to run before
  // the loop over kSamkeitTails, whose first row expects -keit to be unstressed already.
  if ((ends_with(w, n, "heit") && ends_with(r, rl, ".2h'aj't]")) ||
      (ends_with(w, n, "keit") && ends_with(r, rl, ".2k'aj't]"))) {
    r[rl - 8] = '0';
  }
  if (ends_with(w, n, "sam")) {
    if (ends_with(r, rl, ".0zAm]")) r[rl - 3] = 'a';
  } else {
    // The compound check may have taken ein + samkeit for two members;
    // -sam is a suffix, unstressed as in einsam, also before the plural's
    // -en (Einsamkeiten).
    for (const samkeit_row& row : kSamkeitTails) {
      const std::size_t tl = std::strlen(row.reading);
      if (n < 7 || !ends_with(w, n, row.word) || rl < tl + 5 || !ends_with(r, rl, row.reading)) continue;
      char* sam = r + rl - tl - 5;  // ".?zAm"
      if (sam[0] == '.' && (sam[1] == '0' || sam[1] == '2') && std::memcmp(sam + 2, "zAm", 3) == 0) {
        sam[1] = '0';
        sam[3] = 'a';
      }
    }
  }
  // Long verbs in -ieren that start unstressed get a secondary stress on their first syllable.
  // "`[.0a.0b.1c.0r@n]" has four stress marks and a single 1, so it becomes "`[.2a.0b.1c.0r@n]";
  // with three marks it would stay unchanged.
  if (n > 7 && ends_with(w, n, "ieren") && rl > 11 && begins_with(r, rl, "`[.0") && ends_with(r, rl, ".0r@n]")) {
    std::size_t marks = 0;
    for (std::size_t i = 0; i + 1 < rl; ++i) {
      if (r[i] == '.' && r[i + 1] >= '0' && r[i + 1] <= '2') ++marks;
    }
    if (marks > 3 && count_of(r, rl, "1") == 1) r[3] = '2';
  }
}

// The common path of all entries: the letter rules see the word as given, and only if they return
// 0 is it folded and handed to the stages. The flag is set to 0 for a letter-rule reading and to 1
// for one from the stages; without a reading it keeps its old value, so callers initialise it.
int run(const char* word, std::size_t length, char* out, std::size_t capacity, std::size_t* out_length, int* flag,
        bool checks, bool final_syllabic, bool corrections) {
  if (word == nullptr || out_length == nullptr || length < 2 || length > lr::max_word) return 0;
  int r = kavro_german_g2p_word(word, length, out, capacity, out_length);
  if (r != 0) {
    if (r == 1 && flag != nullptr) *flag = 0;
    return r;
  }
  char w[lr::max_word + 1];
  if (!lr::fold_word(word, length, w)) return -1;
  // stages passes 1024 to the adjective form as its capacity, so this size must not shrink on its
  // own. The caller's capacity is applied by deliver.
  char reading[1024];
  std::size_t rl = 0;
  r = stages(w, length, reading, &rl, checks, final_syllabic);
  if (r != 1) return r;
  if (corrections) correct(w, length, reading, &rl, sizeof reading);
  r = lr::deliver(reading, rl, out, capacity, out_length);
  if (r == 1 && flag != nullptr) *flag = 1;
  return r;
}

}  // namespace

int best_effort_impl(const char* word, std::size_t length, char* out, std::size_t capacity,
                     std::size_t* out_length, int* approximation_flag, bool checks, bool final_syllabic) {
  // Corrections stay off because this entry reads bases to which a stage still adds an ending.
  return run(word, length, out, capacity, out_length, approximation_flag, checks, final_syllabic, false);
}

int possible_compound_onset(const char* letters_, std::size_t count) {
  if (letters_ == nullptr || count < 3) return 0;
  unsigned char first = static_cast<unsigned char>(letters_[0]);
  unsigned char second = static_cast<unsigned char>(letters_[1]);
  if (lr::is_vowel(first)) return 0;
  // One consonant before a vowel or y is enough; two consonants must open one of the clusters.
  // "rot" can begin a member, "lmo" cannot, and nothing under three letters can.
  if (lr::is_vowel(second) || second == 'y') return 1;
  for (const char* cluster : kCompoundOnsets) {
    if (std::strcmp(cluster, "tsch") == 0) continue;
    if (begins_with(letters_, count, cluster)) return 1;
  }
  return (count != 3 && begins_with(letters_, count, "tsch")) ? 1 : 0;
}

// Compares two readings by their phones alone, leaving out the frame and the stress: "`[.1An.0Tu]"
// and "`[.1An.2Tu]" both run A, n, T, u and count as the same. A dot without a stress digit behind
// it is compared like a phone.
int same_phone_stream(const char* a, std::size_t la, const char* b, std::size_t lb) {
  auto next = [](const char* s, std::size_t l, std::size_t* i) -> int {
    while (*i < l) {
      char c = s[*i];
      if (c == '`' || c == '[' || c == ']' || (c >= '0' && c <= '2')) {
        ++*i;
        continue;
      }
      if (c == '.' && *i + 1 < l && s[*i + 1] >= '0' && s[*i + 1] <= '2') {
        *i += 2;
        continue;
      }
      // The cast keeps phones in 0..255, apart from the -1 that marks the end. Both readings must
      // reach that end together to be equal.
      return static_cast<unsigned char>(s[(*i)++]);
    }
    return -1;
  };
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    int x = next(a, la, &i);
    int y = next(b, lb, &j);
    if (x != y) return 0;
    if (x < 0) return 1;
  }
}

int compose_three_checked_roots(const char* w, std::size_t n, char* out, std::size_t capacity,
                                std::size_t* out_length) {
  if (w == nullptr || out_length == nullptr || n < 9 || n > 48) return 0;
  if (ends_with_one_of(w, n, {"ung", "ungen", "bar", "bare", "baren", "barer", "bares", "barem", "ere", "eren", "erer",
                              "eres", "erem"})) {
    return 0;
  }
  char left[lr::work_size];
  char middle[lr::work_size];
  char right[lr::work_size];
  char kept[lr::work_size];
  std::size_t kept_length = 0;
  ranking rank;
  // u and v are the two borders. The bounds leave three letters for each root, so the shortest
  // word, 9 letters, has the single split 3 + 3 + 3. The left root does not depend on v and is
  // therefore read once per u.
  for (std::size_t u = 3; u + 6 <= n; ++u) {
    std::size_t ll = 0;
    if (w[u - 1] == 'e' || !letters(w, u, left, &ll) || !primary_only(left, ll, 5)) continue;
    for (std::size_t v = u + 3; v + 3 <= n; ++v) {
      const char* mid = w + u;
      std::size_t mn = v - u;
      const char* rest = w + v;
      std::size_t rn = n - v;
      std::size_t mw = onset_width(mid, mn);
      std::size_t rw = onset_width(rest, rn);
      if (mw == 0 || rw == 0 || w[v - 1] == 'e' || refused_right(rest, rn)) continue;
      if ((ends_in_vowel(w, u) && begins_with(mid, mn, "tr")) || (ends_in_vowel(w, v) && begins_with(rest, rn, "tr"))) {
        continue;
      }
      std::size_t ml = 0;
      std::size_t rl = 0;
      if (!letters(mid, mn, middle, &ml) || !primary_only(middle, ml, 5)) continue;
      if (!letters(rest, rn, right, &rl) || !primary_only(right, rl, 5)) continue;
      // The left root loses its "]" (1), the middle one "`[" and "]" (3), the right one its "`["
      // (2).
      if (ll - 1 + ml - 3 + rl - 2 > 255) continue;
      // A split is scored by the sum of its two onset widths, so onsets of 3 and 1 tie with 2 and
      // 2. The roots join as "`[.1X.2Y.2Z]", the first keeping the primary stress.
      if (rank.offer(mw + rw)) {
        std::size_t k = 0;
        lr::append_bytes(kept, &k, left, ll - 1);
        std::size_t m0 = k;
        lr::append_bytes(kept, &k, middle + 2, ml - 3);
        set_first_digit(kept + m0, k - m0, '2');
        std::size_t r0 = k;
        lr::append_bytes(kept, &k, right + 2, rl - 2);
        set_first_digit(kept + r0, k - r0, '2');
        kept_length = k;
      }
    }
  }
  // No winner gives 0, after which stages goes on to try two roots.
  if (!rank.unique()) return 0;
  return lr::deliver(kept, kept_length, out, capacity, out_length);
}

}  // namespace german_voice::best_effort

int kavro_german_g2p_word_best_effort(const char* word, std::size_t length, char* out, std::size_t capacity,
                                      std::size_t* out_length, int* approximation_flag) {
  // With checks, the syllabic ending and corrections on, this is the reading for whole words.
  // negative_un and the estimated-base stage call it for their rest, which thus arrives corrected.
  return german_voice::best_effort::run(word, length, out, capacity, out_length, approximation_flag, true, true,
                                        true);
}

int kavro_german_g2p_open_stem_best_effort(const char* word, std::size_t length, char* out, std::size_t capacity,
                                           std::size_t* out_length, int* approximation_flag) {
  // For a stem that an ending will follow: its last syllable is not treated as final, and the
  // whole-word corrections are left out.
  return german_voice::best_effort::run(word, length, out, capacity, out_length, approximation_flag, true, false,
                                        false);
}
