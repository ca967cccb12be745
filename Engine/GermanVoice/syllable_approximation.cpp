// The best-effort reading's last stage: the word cut into vowel groups, one
// group stressed by a short list of German stress rules, the consonant gaps
// split between syllables, and the reading written syllable by syllable;
// then two checks that give a compound's second member a secondary stress.
#include <cstring>

#include "Engine/GermanVoice/best_effort.h"
#include "Engine/GermanVoice/letter_rules.h"
#include "Engine/GermanVoice/word_tables.h"

namespace german_voice::best_effort {
namespace syllable_approximation {
namespace {

namespace lr = german_voice::letter_rules;
using namespace lr::spelling;


// A "u" after "q" belongs to the consonant "qu". A "y" counts as a vowel only when no vowel letter
// follows it, so a word-final "y" opens a group while one before a vowel stays in the consonant
// gap.
bool vowel_letter(const char* w, std::size_t n, std::size_t i) {
  unsigned char c = letter_at(w, n, i);
  if (c == 'u' && i > 0 && w[i - 1] == 'q') return false;
  if (c == 'y') return !lr::is_vowel(letter_at(w, n, i + 1));
  return lr::is_vowel(c) != 0;
}

// "oi" and "ou" read as two groups: before n, s + end/m/t, or after a root.
bool split_o_digraph(const char* w, std::size_t n, std::size_t i, bool oi) {
  if (oi) {
    unsigned char c = letter_at(w, n, i + 2);
    unsigned char d = letter_at(w, n, i + 3);
    if (c == 'n' || (c == 's' && (d == 0 || d == 'm' || d == 't'))) return true;
  }
  // The boundary asked for lies between the "o" and the letter after it. The two length tests keep
  // the split away from an "o" near the start or in the last three letters of the word.
  return i >= 2 && n - i >= 4 && kavro_german_morphology_is_root_boundary(w, n, i + 1);
}

bool weak_tail_from(const char* w, std::size_t n, std::size_t from) {
  // The test on from must come first: n - from is unsigned and would wrap for a start past the
  // end.
  return from <= n && lr::weak_morph_tail(w + from, n - from);
}

// A reading's syllable count (its stress marks).
std::size_t marks_of(const char* r, std::size_t rl) {
  // A mark is a "." followed by 0, 1 or 2, so "`[.1x.0y]" counts 2. Writing the bound as i + 1 <
  // rl keeps an empty reading from wrapping.
  std::size_t k = 0;
  for (std::size_t i = 0; i + 1 < rl; ++i) {
    if (r[i] == '.' && r[i + 1] >= '0' && r[i + 1] <= '2') ++k;
  }
  return k;
}

// A "2" anywhere in a reading means a secondary stress is already placed, and both compound checks
// at the end leave such a reading as it is.
bool has_two(const char* r, std::size_t rl) { return std::memchr(r, '2', rl) != nullptr; }

// Accepts a reading whose first syllable has the main stress and which holds no secondary one. The
// opening "`[.1" takes four bytes, so over must be at least 4 for the closing "]" to be a byte of
// its own.
bool head_one(const char* r, std::size_t rl, std::size_t over) {
  return rl > over && begins_with(r, rl, "`[.1") && !has_two(r, rl) && r[rl - 1] == ']';
}

// The voicing of "v": consonant mode 1 (native) or 3 (voiced loan "v").
int consonant_mode(const char* w, std::size_t n, const vowel_group* g, std::size_t count) {
  // The mode matters for "v" alone, so a word without one skips the whole search. Otherwise the
  // stem is narrowed first, its vowel groups are counted, and the voicing is asked for that stem
  // rather than for the full word.
  if (std::memchr(w, 'v', n) == nullptr) return 1;
  std::size_t stem_start = 0;
  std::size_t stem_end = n;
  if (n >= 4) {
    // The prefix is taken off only if the first group is the bare "e" ending at letter 2. In
    // "geist" the group is "ei" and ends at 3, so its "ge" stays in the stem. The first m whose
    // letters after the prefix have role bit 1 then ends the stem.
    if (n > 4 && count >= 2 && g[0].end == 2 && (begins_with(w, n, "be") || begins_with(w, n, "ge"))) {
      stem_start = 2;
      for (std::size_t m = 4; m + 3 <= n; ++m) {
        if ((spelling_roles(w + stem_start, m - stem_start) & 1) != 0) {
          stem_end = m;
          break;
        }
      }
    } else if (begins_with(w, n, "vor") && kavro_german_morphology_is_root_boundary(w, n, 3)) {
      stem_end = 3;
    }
  }
  for (std::size_t i = stem_start; i + 3 <= stem_end; ++i) {
    // An "ung" followed by a weak tail, or standing at the very end of the stem, is cut off with
    // what follows it, so that its "u" isn't counted as a stem group below.
    if (std::memcmp(w + i, "ung", 3) == 0 && lr::weak_morph_tail(w + i + 3, stem_end - i - 3) ) {
      stem_end = i;
      break;
    }
    if (std::memcmp(w + i, "ung", 3) == 0 && i + 3 == stem_end) {
      stem_end = i;
      break;
    }
  }
  std::size_t stem_groups = 0;
  for (std::size_t k = 0; k < count && g[k].start < stem_end; ++k) {
    if (k >= 1) {
      // Counting stops at the first later group that opens an ending, either a weak tail or "er",
      // "el" or "en" with nothing or a weak tail after it. The group at k = 0 is exempt, so a stem
      // that has a vowel at all counts at least one.
      std::size_t s = g[k].start;
      const char* rest = w + s;
      std::size_t rn = stem_end - s;
      bool tail = lr::weak_morph_tail(rest, rn) != 0;
      if (!tail && rn >= 2 && (begins_with(rest, rn, "er") || begins_with(rest, rn, "el") || begins_with(rest, rn, "en"))) {
        tail = rn == 2 || lr::weak_morph_tail(rest + 2, rn - 2);
      }
      if (tail) break;
    }
    ++stem_groups;
  }
  bool voiced = kavro_german_g2p_v_voiced(w + stem_start, stem_end - stem_start, stem_groups == 1) != 0;
  // For a word that starts with "v", the reading of a shorter form outranks the answer above. Ends
  // are tried from the longest down, each after a consonant and before a weak tail, and the first
  // form that reads with "v" or "f" settles it.
  if (w[0] == 'v' && n > 3) {
    for (std::size_t m = n - 1; m >= 3; --m) {
      if (lr::is_vowel(static_cast<unsigned char>(w[m - 1])) || !weak_tail_from(w, n, m)) continue;
      char r[lr::work_size];
      std::size_t rl = 0;
      if (best_effort_impl(w, m, r, sizeof r, &rl, nullptr, false, false) != 1) continue;
      // Steps over the opening "`[" and the stress mark to the first phone: in "`[.1f" p goes from
      // 2 to 4 and finds the "f".
      std::size_t p = 2;
      while (p < rl && (r[p] == '.' || (r[p] >= '0' && r[p] <= '2'))) ++p;
      if (p < rl && (r[p] == 'v' || r[p] == 'f')) {
        voiced = r[p] == 'v';
        break;
      }
    }
  }
  if (!voiced) return 1;
  bool native = false;
  // A voiced result is still turned back to native for words in "ver", unless they begin with one
  // of the loan stems below.
  if (begins_with(w, n, "ver")) {
    native = true;
    static constexpr const char* kLoans[] = {"verand", "verena", "veron", "verbal", "verben", "verbum", "verdun"};
    for (const char* l : kLoans) {
      if (begins_with(w, n, l)) native = false;
    }
    if (n != 6 && begins_with(w, n, "veritab")) native = false;
    if (n == 7 && equals(w, n, "version")) native = false;
    if (n >= 8 && (begins_with(w, n, "versatil") || begins_with(w, n, "vertikal") || begins_with(w, n, "version"))) {
      native = false;
    }
    // A loan match can be accidental, so a noun in "ung" is tested through its verb.
    // "verballhornung" matches "verbal"; its "ung" starts at letter 11, so "verballhornen" is
    // read, and an unstressed "fEr" at the start makes the word native again. The first fitting
    // "ung" ends the search, whatever the verb gives.
    if (n >= 7 && !native) {
      for (std::size_t i = 4; i + 3 <= n; ++i) {
        if (std::memcmp(w + i, "ung", 3) != 0 || !(i + 3 == n || weak_tail_from(w, n, i + 3))) continue;
        char joined[lr::max_word + 3];
        // The joined letters get no terminator; their length i + 2 is passed along instead.
        std::memcpy(joined, w, i);
        std::memcpy(joined + i, "en", 2);
        char r[lr::work_size];
        std::size_t rl = 0;
        if (kavro_german_g2p_word(joined, i + 2, r, sizeof r, &rl) == 1 && begins_with(r, rl, "`[.0fEr")) {
          native = true;
        }
        break;
      }
    }
  }
  return native ? 1 : 3;
}

// Merges an "i" + "o" pair before the -ion endings into one long "o"; the
// group index or -1, and whether the group after it takes the stress.
int ion_group(const char* w, std::size_t n, vowel_group* g, std::size_t* count, bool* stress_after) {
  // Three groups are the least that leave one before the "i" and "o". That keeps a short word such
  // as "ion" itself out of the merge.
  if (*count < 3) return -1;
  bool plain = ends_with(w, n, "ion") || ends_with(w, n, "ions") || ends_with(w, n, "ionen");
  bool after = false;
  static constexpr const char* kHeads[] = {"ional", "ionell", "ion\xe4r"};
  static constexpr const char* kTails[] = {"", "e", "en", "em", "er", "es"};
  for (const char* h : kHeads) {
    // Builds the 18 inflected endings one by one. The longest, "ionell" with a two-letter tail,
    // takes nine bytes with its terminator and fits the buffer.
    for (const char* t : kTails) {
      char full[16];
      std::strcpy(full, h);
      std::strcat(full, t);
      if (ends_with(w, n, full)) after = true;
    }
  }
  if (!plain && !after) return -1;
  for (std::size_t k = 1; k + 1 < *count; ++k) {
    vowel_group& a = g[k];
    vowel_group& b = g[k + 1];
    // The pair must be a single "i" directly followed by an "o" group, and the next test wants
    // "t", "s" or "g" before it, because write_onset has a spelling for the glide after just these
    // three.
    if (a.type != 2 || a.end - a.start != 1 || w[a.start] != 'i' || b.start != a.end || w[b.start] != 'o') continue;
    if (a.start == 0 || !one_of(static_cast<unsigned char>(w[a.start - 1]), "tsg")) continue;
    // In "nation" the groups are a, i and o at letters 1, 3 and 4. The last two become one group
    // from 3 to 5 with type 3 and mark 1, later groups move down one place, the count falls to 2
    // and the index 1 is returned.
    a = {a.start, b.end, 3, 1};
    for (std::size_t j = k + 1; j + 1 < *count; ++j) g[j] = g[j + 1];
    --*count;
    *stress_after = after;
    return static_cast<int>(k);
  }
  return -1;
}

// All that write_reading needs to know about a word. The letters stay the caller's and must
// outlive the plan. ion is a group index or -1, stressed is a group index, and count is at least 1
// once the plan is filled, which is why count - 1 can be used without a test.
struct word_plan {
  const char* w;
  std::size_t n;
  vowel_group g[max_vowel_groups];
  std::size_t count;
  int ion;
  std::size_t stressed;
  bool no_primary;
  bool first_secondary;
  int mode;
};

// The rules run from general to specific and a later match overwrites an earlier one, so their
// order is part of the result. Without a match the first group keeps the stress. Words with a
// merged -ion group don't come here.
void choose_stress(word_plan& p) {
  const char* w = p.w;
  std::size_t n = p.n;
  const vowel_group* g = p.g;
  std::size_t c = p.count;
  bool longer = n > 4;
  std::size_t s = 0;
  // A one-letter "e" is asked for because a digraph is not the prefix vowel: "gehen" has the group
  // "eh", so its stress stays on the first syllable, while "gefallen" moves it to the second.
  bool first_e = c >= 1 && g[0].end - g[0].start == 1 && w[g[0].start] == 'e';
  if (longer && c >= 2 && first_e && g[0].end == 2 &&
      (begins_with(w, n, "be") || begins_with(w, n, "ge") || (n >= 6 && begins_with(w, n, "ver")))) {
    s = 1;
  }
  if (begins_with(w, n, "er") && first_e && g[0].start == 0 && c >= 2 && !begins_with(w, n, "erdig")) {
    bool to_second = false;
    // With two groups, "ernten" and "ersten" keep the first stress although they end in "en".
    // "erstellt" also starts with "erst", but its "ll" marks a root after the prefix, so the
    // second group is stressed.
    if (ends_with(w, n, "t") || ends_with(w, n, "en")) {
      to_second = !(c == 2 && (begins_with(w, n, "ernt") || begins_with(w, n, "erd") ||
                               (begins_with(w, n, "erst") && !marked_er_st_root(w, n))));
    }
    if (c >= 3 && (ends_with(w, n, "e") || ends_with(w, n, "ern"))) to_second = true;
    if (to_second) s = 1;
  }
  // Counts back from the end: "studieren" has the groups u, ie and e, so c - 2 picks the "ie".
  if (longer && c >= 3 && ends_with(w, n, "ieren")) s = c - 2;
  // The second vowel must lie beyond letter 3, so a consonant has to follow the prefix:
  // "entfernen" moves the stress, while "entern", whose next vowel is letter 3, does not.
  if (n >= 6 && c >= 2 && begins_with(w, n, "ent") && g[1].start > 3) s = 1;
  if (ends_with(w, n, "ee") || ends_with(w, n, "iz")) s = c - 1;
  // There is no break, so the last "ie" before an "r" wins, as in "papier", and it overrides every
  // rule above.
  for (std::size_t k = 0; k < c; ++k) {
    if (g[k].end - g[k].start == 2 && w[g[k].start] == 'i' && w[g[k].start + 1] == 'e' && letter_at(w, n, g[k].end) == 'r') {
      s = k;
    }
  }
  if (n >= 4 && c >= 2 && (ends_with(w, n, "zu") || (longer && ends_with(w, n, "bei")))) s = c - 1;
  p.stressed = s;
  // Such a word gets no ".1" at all. It needs the stress on a first group spelled with "o", and a
  // weak tail that begins after at least one consonant and no later than the second vowel.
  if (s == 0 && c >= 2 && g[0].type == 10 && w[g[0].start] == 'o') {
    for (std::size_t i = g[0].end + 1; i <= g[1].start; ++i) {
      if (weak_tail_from(w, n, i)) p.no_primary = true;
    }
  }
}

// The onset letters n..group start of the syllable, written.
int write_onset(const word_plan& p, std::size_t k, std::size_t from, bool doubled_gap, bool sp_st_prefix, char* work,
                std::size_t* wl) {
  const char* w = p.w;
  std::size_t n = p.n;
  std::size_t to = p.g[k].start;
  // After a gap flagged 1 one more letter is passed over, so that a doubled consonant isn't
  // written on both sides of the syllable mark.
  if (doubled_gap && from < to) ++from;
  const char* on = w + from;
  std::size_t m = to - from;
  if (m == 0) return 1;
  bool last = k + 1 == p.count;
  // The letter before a merged -ion group turns into a phone plus glide, and the letters before it
  // are written normally. In "nation" the onset is just "t": head is 0 and "Tj" is written. A
  // double "s" is taken whole, giving "sj" where a single one gives "zj".
  if (static_cast<int>(k) == p.ion) {
    char c = on[m - 1];
    bool double_s = c == 's' && m >= 2 && on[m - 2] == 's';
    std::size_t head = double_s ? m - 2 : m - 1;
    if (!lr::consonants_impl(on, head, k == 0, false, false, p.mode, work, wl)) return 0;
    return lr::append(work, wl, c == 'g' ? "gj" : c == 't' ? "Tj" : double_s ? "sj" : "zj");
  }
  if (p.ion >= 0 && equals(on, m, "v")) return lr::append(work, wl, "v");
  // An inner "x" is shared between two syllables. The coda writer has already put its "k" before
  // the mark, so only the "s" is left for the onset; "hexe" thus gets "k", the mark, then "s".
  if (k > 0 && equals(on, m, "x")) return lr::append(work, wl, "s");
  if (k > 0 && equals(on, m, "xt")) return lr::append(work, wl, "st");
  if (on[m - 1] == 'c' && one_of(letter_at(w, n, to), "eiy")) {
    return lr::consonants_impl(on, m - 1, k == 0, false, false, p.mode, work, wl) && lr::append(work, wl, "T");
  }
  // A single "s" before a final plain "e" is written "s" when a "k" precedes it, as in "kekse", or
  // a "ch" that isn't cut off by a root boundary.
  bool plain_e = p.g[k].type == 1 && p.g[k].mark == 0 && p.g[k].end - p.g[k].start == 1;
  if (last && plain_e && equals(on, m, "s") && from > 0) {
    bool after_k = w[from - 1] == 'k' ||
                   (from >= 2 && w[from - 2] == 'c' && w[from - 1] == 'h' &&
                    !kavro_german_morphology_is_root_boundary(w, n, from));
    if (after_k) return lr::append(work, wl, "s");
  }
  if (doubled_gap && equals(on, m, "s")) return lr::append(work, wl, "s");
  // Inside a word "sp" and "st" start with "s", except right after an unstressed prefix.
  // "gestalten" has its whole "st" after "ge", so sp_st_prefix is set and the second syllable
  // starts with "S". The rest goes on from the second letter.
  if (k > 0 && (begins_with(on, m, "sp") || begins_with(on, m, "st"))) {
    if (!lr::append(work, wl, (k == 1 && sp_st_prefix) ? "S" : "s")) return 0;
    return lr::consonants_impl(on + 1, m - 1, false, false, false, p.mode, work, wl);
  }
  bool back = false;
  // The preceding vowel colours the onset only if no coda letter stands between them, which is the
  // case when the onset begins exactly where that group ended.
  if (k > 0 && from == p.g[k - 1].end) {
    int t = p.g[k - 1].type;
    back = t == 0 || t == 3 || t == 4 || t == 8;
  }
  return lr::consonants_impl(on, m, k == 0, false, back, p.mode, work, wl);
}

// An "f" closing the syllable before "t" is the cluster of Kraft and Luft,
// kept whole inside kräftig or Hefte, where the vowel is short; a root that
// ends in the "f" (straf-, hof-) keeps its own long vowel.
bool short_ft(const word_plan& p, const char* gap, std::size_t gl) {
  if (gl < 2 || gap[0] != 'f' || gap[1] != 't') return false;
  std::size_t after_f = static_cast<std::size_t>(gap - p.w) + 1;
  return !kavro_german_morphology_is_root_boundary(p.w, p.n, after_f);
}

// The vowel quantity of a plain group: true long.
bool plain_quantity(const word_plan& p, std::size_t k, const char* gap, std::size_t gl, std::size_t coda, int flag) {
  // Three stages decide, each able to overrule the one before: the chain of cases, the fixed short
  // gaps, and the cluster vote. Within the chain the first match wins. "tag" has one final "g",
  // meets no short case and falls through to long; "mann" has a coda of two letters and is short
  // at once.
  const char* w = p.w;
  std::size_t n = p.n;
  const vowel_group& g = p.g[k];
  bool last = k + 1 == p.count;
  bool long_vowel;
  unsigned char c1 = gl >= 1 ? static_cast<unsigned char>(gap[0]) : 0;
  if (flag == 1 || flag == 2 || coda >= 2) {
    long_vowel = false;
  } else if ((one_of(static_cast<unsigned char>(w[g.start]), "eio") || g.type == 5 || g.type == 6) && gl >= 2 &&
             begins_with(gap, gl, "ch")) {
    long_vowel = false;
  } else if (!last && coda == 1 && (one_of(c1, "nkptslmr") || short_ft(p, gap, gl)) &&
             !(c1 == 'r' && g.type == 3 && g.start > 0 && w[g.start - 1] == 'v')) {
    long_vowel = false;
  } else if (last && p.count >= 2 && coda == 1 && one_of(c1, "tkpm")) {
    long_vowel = false;
  } else if (last && coda == 1 && (c1 == 's' || ((c1 == 'm' || c1 == 'n') && g.type != 1))) {
    long_vowel = false;
  } else if (last && n >= 4 && ends_with(w, n, "ig")) {
    long_vowel = false;
  } else if (k == 0 && g.type == 0 && g.start <= 2 && equals(gap, gl, "ch") && p.count >= 2 && p.g[1].type == 1) {
    long_vowel = false;
  } else if (!last && gl >= 2) {
    // A coda of two or more letters was settled by the first case, so here most of the gap opens
    // the next syllable and the vowel stays long unless the gap ends in "st".
    long_vowel = !ends_with(gap, gl, "st");
  } else {
    long_vowel = true;
  }
  if (c1 == 'x' || equals(gap, gl, "gm") || equals(gap, gl, "kw")) long_vowel = false;
  bool vote = !last || begins_with(gap, gl, "ph") || begins_with(gap, gl, "th") || begins_with(gap, gl, "gh");
  // The final syllable normally keeps the chain's result; its gap is put to the vote only when it
  // starts with "ph", "th" or "gh". A vote of 1 means long, 0 short, and other values change
  // nothing.
  if (vote) {
    int v = kavro_german_g2p_cluster_quantity(gap, gl);
    bool tail = !last && weak_tail_from(w, n, p.g[k + 1].start);
    unsigned char c2 = gl >= 2 ? static_cast<unsigned char>(gap[1]) : 0;
    if (gl <= 2 && (c2 == 0 || one_of(c2, "lmn"))) {
      if (c1 == 'v' || c1 == 'w') v = 0;
      // Before a weak ending the gap often hides a longer form with an "e" in it, so a stop or "f"
      // before "n", and in the next line a lone "s" or "s" before "l" or "n", count as long.
      if (one_of(c1, "bdgkptf") && c2 == 'n' && tail) v = 1;
      if (c1 == 's' && (c2 == 'l' || c2 == 'n' || c2 == 0) && tail) v = 1;
    }
    if ((equals(gap, gl, "tch") || equals(gap, gl, "tsch")) && tail) v = 0;
    if (v == 1) long_vowel = true;
    if (v == 0) long_vowel = false;
  }
  return long_vowel;
}

// The final syllabic consonant: where the l, m or n stands in the gap, or -1.
int syllabic_position(const char* gap, std::size_t gl) {
  // Works on the gap after the last vowel. "gn" gives 1, and "gns" also gives 1 since the final
  // "s" is stepped over; "nn" gives -1 because the letter before must differ. A result is at least
  // 1, and the caller relies on that when it reads the letter before it.
  if (gl < 2) return -1;
  std::size_t p = gl - 1;
  if (gap[p] == 's' || gap[p] == 't') {
    if (gl == 2) return -1;
    --p;
  }
  if (!one_of(static_cast<unsigned char>(gap[p]), "lmn")) return -1;
  const char* before = gap;
  std::size_t bl = p;
  bool ok = equals(before, bl, "sch") || equals(before, bl, "ch") ||
            (bl == 1 && one_of(static_cast<unsigned char>(before[0]), "bdgptkfvwsmn") && before[0] != gap[p]);
  return ok ? static_cast<int>(p) : -1;
}

// Recognises the "a" of the ending "bar", alone or with one of the listed endings after it up to
// the end of the word. Such an "a" is not reduced to "A". The "r" test also guarantees the two
// letters subtracted for rn.
bool bar_ending(const char* w, std::size_t n, std::size_t a_index) {
  if (a_index == 0 || w[a_index - 1] != 'b' || letter_at(w, n, a_index + 1) != 'r') return false;
  const char* rest = w + a_index + 2;
  std::size_t rn = n - a_index - 2;
  static constexpr const char* kTails[] = {"", "e", "en", "em", "er", "es", "keit", "keiten"};
  for (const char* t : kTails) {
    if (equals(rest, rn, t)) return true;
  }
  return false;
}

// Writes the syllables left to right. from, doubled_gap and sp_st_prefix carry what one gap
// decided into the onset of the next syllable, so onset, vowel and coda must be written in this
// order. a_positions collects the bytes of vowels to be reduced later.
int write_reading(word_plan& p, bool final_syllabic, char* work, std::size_t* wl, std::size_t* a_positions,
                  std::size_t* a_count) {
  const char* w = p.w;
  std::size_t n = p.n;
  std::size_t k0 = 0;
  if (!lr::append(work, &k0, "`[")) return 0;
  std::size_t len = k0;
  std::size_t from = 0;  // where the next onset begins
  bool doubled_gap = false;
  bool sp_st_prefix = false;
  *a_count = 0;
  for (std::size_t k = 0; k < p.count; ++k) {
    const vowel_group& g = p.g[k];
    bool last = k + 1 == p.count;
    bool stressed = k == p.stressed && !p.no_primary;
    // The stress test comes first, so a first syllable that is itself stressed gets ".1" even if
    // first_secondary is set.
    const char* mark = stressed ? ".1" : (k == 0 && p.first_secondary) ? ".2" : ".0";
    if (!lr::append(work, &len, mark)) return 0;
    std::size_t gap_start = g.end;
    std::size_t gap_end = last ? n : p.g[k + 1].start;
    const char* gap = w + gap_start;
    std::size_t gl = gap_end - gap_start;
    int flag = 0;
    // After the last vowel all remaining letters are coda. Elsewhere the gap is split, and the
    // clamp below keeps from at or before the next vowel, since write_onset subtracts the two as
    // unsigned numbers.
    std::size_t coda = last ? gl : static_cast<std::size_t>(lr::approximate_gap_split(w, n, gap_start, gap_end, &flag));
    if (coda > gl) coda = gl;
    // In -ion words a stop, "f" or "g" with "r" or "l" after it stays together as an onset: for
    // the gap "mpl" a coda of 2 is cut to 1, and "pl" opens the next syllable.
    if (!last && p.ion >= 0 && gl >= 3 && one_of(static_cast<unsigned char>(gap[gl - 1]), "rl") &&
        one_of(static_cast<unsigned char>(gap[gl - 2]), "bpkfg") && coda > gl - 2) {
      coda = gl - 2;
    }
    std::size_t x_at = gl;
    for (std::size_t i = 0; i < gl; ++i) {
      // Finds an "x" that ends the gap or has just a "t" after it. The coda is then cut before it,
      // because the "x" is written half here and half in the next onset.
      if (gap[i] == 'x' && (i + 1 == gl || (i + 2 == gl && gap[i + 1] == 't'))) x_at = i;
    }
    bool before_x = x_at < gl && !last;
    if (before_x && coda > x_at) coda = x_at;
    // Unstressed prefix syllables before a stressed second.
    if (k == 0 && p.stressed == 1 && p.count >= 2) {
      int fixed = -1;
      if ((begins_with(w, n, "be") || begins_with(w, n, "ge")) && g.end == 2) fixed = 0;
      if (begins_with(w, n, "ver") && g.end == 2) fixed = 1;
      if (begins_with(w, n, "er") && g.start == 0 && g.end == 1) fixed = 1;
      if (begins_with(w, n, "ent") && g.start == 0 && g.end == 1) fixed = 2;
      if (fixed >= 0 && static_cast<std::size_t>(fixed) <= gl) {
        coda = static_cast<std::size_t>(fixed);
        flag = 0;
        sp_st_prefix = german_sp_st_onset(gap + coda, gl - coda) != 0;
      }
    }
    if (!write_onset(p, k, from, doubled_gap, sp_st_prefix, work, &len)) return 0;
    // Vowel.
    bool plain_e = g.type == 1 && g.mark == 0 && g.end - g.start == 1;
    std::size_t coda_used = 0;  // coda letters the vowel already took ("r")
    // Up to and including the -ion group a plain "e" is not reduced to "@"; after it the usual
    // reduction applies.
    bool ion_before = p.ion >= 0 && static_cast<int>(k) <= p.ion;
    int syllabic = (final_syllabic && last) ? syllabic_position(gap, gl) : -1;
    std::size_t vowel_at = len;
    bool vowel_long = false;
    if (!stressed && plain_e && (equals(gap, coda, "r") || (last && (equals(gap, coda, "rt") || equals(gap, coda, "rn"))))) {
      // An unstressed "er" is one symbol, but in a first syllable before the stress it keeps its
      // vowel as "Er". The "r" is then spent, and coda_used stops the coda from writing it again.
      bool first_before = k == 0 && p.stressed == 1;
      if (!lr::append(work, &len, first_before ? "Er" : "R")) return 0;
      coda_used = 1;
    } else if (!stressed && plain_e && !ion_before &&
               ((!(k == 0) && n >= 7 && ends_with(w, n, "entlich") && g.start + 7 == n) ||
                (last && (coda == 0 || (coda == 1 && one_of(static_cast<unsigned char>(gap[0]), "nmsl")) ||
                          equals(gap, coda, "nd") ||
                          (equals(gap, coda, "t") && g.start > 0 &&
                           (one_of(static_cast<unsigned char>(w[g.start - 1]), "dt") ||
                            (p.count == 2 && one_of(static_cast<unsigned char>(w[g.start - 1]), "mn")))))) ||
                (!last && (equals(gap, coda, "n") || (coda == 0 && (k > 0 || g.end == 2)))))) {
      // The reduced "e" covers "entlich" at the end, as in "wesentlich"; a final syllable that is
      // open or closes lightly, such as the "et" of "redet" after "d"; and inner syllables closed
      // by "n" or open, where a first syllable qualifies only if its "e" is the second letter.
      if (!lr::append(work, &len, "@")) return 0;
    } else {
      const char* symbol = nullptr;
      // A final "ay" or "ey" is read as a single vowel, not as the diphthong its type 9 would
      // give.
      if (last && g.end == n && g.end - g.start == 2 && w[g.start + 1] == 'y') {
        symbol = w[g.start] == 'a' ? "e" : "i";
      } else if (g.type >= 8) {
        symbol = lr::vowel_spelling(g.type, true);
      } else if (g.mark == 1) {
        symbol = lr::vowel_spelling(g.type, true);
      } else if (g.mark == 2) {
        // The two letters after the group, read in the word: the gap holds
        // only consonants, so a vowel there would never be seen, and an "ou"
        // before one consonant and a vowel (Cousin, Tourist) is open and long.
        bool long_ou = lr::is_vowel(letter_at(w, n, g.end)) || lr::is_vowel(letter_at(w, n, g.end + 1));
        symbol = lr::vowel_spelling(g.type, long_ou);
      } else {
        bool long_vowel = plain_quantity(p, k, gap, gl, coda, flag);
        if (syllabic >= 0) {
          std::size_t on = static_cast<std::size_t>(syllabic);
          unsigned char before = static_cast<unsigned char>(gap[on - 1]);
          // With a syllabic consonant the gap really belongs to a further syllable, so the
          // quantity is decided anew: long before "gl" or "gn", short before "gnt", where a "t"
          // follows the "n".
          long_vowel = (gap[syllabic] == 'l' && one_of(before, "bdgptkfs")) ||
                       (gap[syllabic] == 'n' && (gl < 3 || letter_at(gap, gl, on + 1) != 't'));
          if (gl == 3 && gap[0] == 's' && gap[2] == 't') long_vowel = false;
        }
        symbol = lr::vowel_spelling(g.type, long_vowel);
        vowel_long = long_vowel;
      }
      if (symbol == nullptr || !lr::append(work, &len, symbol)) return 0;
      // The position is noted instead of writing "A" now, because the compound checks compare
      // these bytes with readings of the members, where the same vowel may stand under stress as
      // "a".
      if (std::strcmp(symbol, "a") == 0 && !stressed && (k > p.stressed || p.ion >= 0) && !bar_ending(w, n, g.start) &&
          *a_count < max_vowel_groups) {
        a_positions[(*a_count)++] = vowel_at;
      }
    }
    // Coda.
    bool back = g.type == 0 || g.type == 3 || g.type == 4 || g.type == 8;
    if (syllabic >= 0) {
      std::size_t on = static_cast<std::size_t>(syllabic);
      // A syllabic consonant adds a syllable that has no vowel group in the plan: for the gap "gn"
      // this writes ".0", the "g", "@" and then the "n". An "s" before it is voiced after a vowel
      // found long above.
      if (!lr::append(work, &len, ".0")) return 0;
      if (equals(gap, on, "s")) {
        if (!lr::append(work, &len, vowel_long ? "z" : "s")) return 0;
      } else if (!lr::consonants_impl(gap, on, false, false, false, p.mode, work, &len)) {
        return 0;
      }
      if (!lr::append(work, &len, "@") ||
          !lr::consonants_impl(gap + on, gl - on, false, true, false, p.mode, work, &len)) {
        return 0;
      }
    } else {
      // These cases are tried in order and the general one comes last. A doubled coda is written
      // from its second letter, and "ch" before an "s" of the same root becomes "k".
      const char* cd = gap + coda_used;
      std::size_t cn = coda - coda_used;
      unsigned char next = letter_at(w, n, gap_start + coda);
      bool done = false;
      if (last && ends_with(w, n, "ig") && equals(cd, cn, "g")) {
        done = lr::append(work, &len, "X");
      } else if (equals(cd, cn, "chs")) {
        done = lr::append(work, &len, "ks");
      } else if (equals(cd, cn, "ch") && next == 's' &&
                 !kavro_german_morphology_is_root_boundary(w, n, gap_start + coda)) {
        done = lr::append(work, &len, "k");
      } else if (cn >= 2 && cd[0] == cd[1]) {
        done = approximate_coda(cd + 1, cn - 1, next, back, false, work, &len);
      } else if (before_x) {
        // Gives the first half of the "x"; write_onset supplies the "s" after the next mark.
        done = approximate_coda(cd, cn, 'x', back, false, work, &len) && lr::append(work, &len, "k");
      } else {
        std::size_t after_coda = gl - coda;
        bool tail = !last && weak_tail_from(w, n, p.g[k + 1].start);
        // One "l" or "n" before a weak ending suggests a dropped "e", so the consonant closing
        // this syllable keeps its voice, like the "g" of "regnen" when the gap is split after it.
        bool voiced_end = !last && after_coda == 1 && one_of(next, "ln") && tail;
        done = approximate_coda(cd, cn, next, back, voiced_end, work, &len);
      }
      if (!done) return 0;
    }
    from = gap_start + coda;
    doubled_gap = flag == 1;
  }
  if (!lr::append(work, &len, "]")) return 0;
  *wl = len;
  return 1;
}

// Gives the second member of a compound found inside the reading a
// secondary stress, when exactly one split reproduces the reading.
void compound_secondary(const char* w, std::size_t n, char* r, std::size_t rl) {
  // Tries the cuts that leave at least three letters on both sides. Both members are read alone,
  // and a cut counts only if gluing the two readings with ".0" gives exactly the bytes already
  // written.
  if (n <= 6 || has_two(r, rl) || ends_with(w, n, "lich") || ends_with(w, n, "ung")) return;
  std::size_t found = 0;
  std::size_t at_digit = 0;
  for (std::size_t d = 3; d + 3 <= n; ++d) {
    char left[lr::work_size];
    char right[lr::work_size];
    std::size_t ll = 0;
    std::size_t rr = 0;
    bool left_rules = kavro_german_g2p_word(w, d, left, sizeof left, &ll) == 1;
    if (!left_rules && best_effort_impl(w, d, left, sizeof left, &ll, nullptr, false, true) != 1) continue;
    // A left member known only from the approximation must be a single syllable; one read by the
    // rules may have more.
    if (!head_one(left, ll, 4) || (!left_rules && marks_of(left, ll) != 1)) continue;
    bool right_rules = kavro_german_g2p_word(w + d, n - d, right, sizeof right, &rr) == 1;
    if (!right_rules && (n - d < 4 || best_effort_impl(w + d, n - d, right, sizeof right, &rr, nullptr, false, true) != 1)) {
      continue;
    }
    if (!head_one(right, rr, 4)) continue;
    // The left reading loses its "]" and the right one its "`[.1", with ".0" between. For lengths
    // 8 and 9 that is 7 + 2 + 5 = 14, and the digit to change is at index 8, which is ll. Testing
    // the length first also keeps the comparisons inside the reading.
    if (ll - 1 + 2 + rr - 4 != rl) continue;
    if (std::memcmp(r, left, ll - 1) != 0 || std::memcmp(r + ll - 1, ".0", 2) != 0 ||
        std::memcmp(r + ll + 1, right + 4, rr - 4) != 0) {
      continue;
    }
    ++found;
    at_digit = ll;
  }
  // Two fitting cuts would leave the place of the second member open, so the reading then stays
  // without a secondary stress.
  if (found == 1) r[at_digit] = '2';
}

// 1 when the consonant letters ending the first d letters of the word are
// a legal root coda.
bool legal_left_coda(const char* w, std::size_t d) {
  std::size_t coda = 0;
  while (coda < d && !lr::is_vowel(static_cast<unsigned char>(w[d - 1 - coda]))) ++coda;
  return kavro_german_root_coda_legal(w + d - coda, coda) == 1;
}

}  // namespace
}  // namespace syllable_approximation

// Fills records with the groups in letter order, without overlap; what lies between them is the
// consonant gaps. Mark 0 leaves the length open, 1 fixes it as long and 2 is for "ou". Returns 0
// for a word without a vowel or with too many groups, and in the latter case the count isn't
// written.
int approximate_vowels(const char* w, std::size_t n, vowel_group* records, std::size_t* count_out) {
  using namespace syllable_approximation;
  std::size_t count = 0;
  for (std::size_t i = 0; i < n;) {
    if (!vowel_letter(w, n, i)) {
      ++i;
      continue;
    }
    if (count == max_vowel_groups) return 0;
    unsigned char c = static_cast<unsigned char>(w[i]);
    unsigned char d = letter_at(w, n, i + 1);
    bool d_vowel_y = d == 'y' && vowel_letter(w, n, i + 1);
    // A final "y" is typed like "i", an inner one as 7. The branches below widen this one-letter
    // group when the next letter belongs to it.
    vowel_group g{i, i + 1, c == 'y' ? (i + 1 == n ? 2 : 7) : lr::vowel_type(c), 0};
    if (c == 'a' && d == 'u') {
      g.end = i + 2, g.type = 8;
    } else if ((c == 'a' || c == 'e') && d == 'i') {
      g.end = i + 2, g.type = 9;
    } else if ((c == 'a' || c == 'e') && d_vowel_y &&
               !(c == 'e' && i == 1 && n >= 5 && (begins_with(w, n, "be") || begins_with(w, n, "ge")))) {
      g.end = i + 2, g.type = 9;
    } else if ((c == 'e' || c == kAe) && d == 'u') {
      g.end = i + 2, g.type = 10;
    } else if (c == 'o' && d == 'i') {
      if (!split_o_digraph(w, n, i, true)) g.end = i + 2, g.type = 10;
    } else if (c == 'o' && d == 'u') {
      if (!split_o_digraph(w, n, i, false)) g.end = i + 2, g.type = 4, g.mark = 2;
    } else if (c == 'i' && d == 'e') {
      g.end = i + 2, g.type = 2, g.mark = 1;
    } else if ((c == 'a' || c == 'e' || c == 'o') && d == c) {
      g.end = i + 2, g.mark = 1;
    } else if (c != 'y' && d == 'h') {
      // An "h" after the vowel joins the group, so it marks length and doesn't appear in the gap
      // or in the next onset.
      g.end = i + 2, g.mark = 1;
    }
    records[count++] = g;
    i = g.end;
  }
  *count_out = count;
  return count > 0 ? 1 : 0;
}

// Ordinary letters are collected in a run and written together, while spellings that need their
// own phones interrupt it. next_letter matters just for an "n" at the very end of the coda. An
// empty coda writes nothing and succeeds.
int approximate_coda(const char* c, std::size_t count, unsigned char next_letter, bool back, bool voiced_end,
                     char* work, std::size_t* work_length) {
  using namespace syllable_approximation;
  std::size_t run = 0;
  auto flush = [&](std::size_t end) {
    // The run may be empty, as for "nk", where the special case begins at the first letter.
    bool ok = lr::consonants_impl(c + run, end - run, false, true, back, 1, work, work_length) != 0;
    return ok;
  };
  for (std::size_t i = 0; i < count;) {
    const char* special = nullptr;
    std::size_t width = 0;
    if (i + 1 < count && c[i] == 'd' && c[i + 1] == 't') {
      special = "t", width = 2;
    } else if (c[i] == 'w' && !(voiced_end && i + 1 == count)) {
      special = "f", width = 1;
    } else if (i + 1 < count && c[i] == 'n' && c[i + 1] == 'k') {
      special = "Gk", width = 2;
    } else if (i + 1 == count && c[i] == 'n' && (next_letter == 'g' || next_letter == 'k')) {
      // An "n" takes its "G" from a "g" or "k" that opens the next syllable; before another "n" it
      // is dropped, so the pair sounds once.
      special = "G", width = 1;
    } else if (i + 1 == count && c[i] == 'n' && next_letter == 'n') {
      special = "", width = 1;
    }
    if (special == nullptr) {
      ++i;
      continue;
    }
    if (!flush(i) || !lr::append(work, work_length, special)) return 0;
    i += width;
    run = i;
  }
  std::size_t rn = count - run;
  if (rn == 0) return 1;
  const char* rest = c + run;
  unsigned char last = static_cast<unsigned char>(rest[rn - 1]);
  bool after_ng = rn >= 3 && rest[rn - 3] == 'n' && rest[rn - 2] == 'g';
  // The last consonant keeps its voice when the caller asks for it and it is "b", "d" or "g"
  // outside an "ng" cluster, or a lone "s", which becomes "z". The letters before it still go
  // through the normal coda rules.
  bool voiced = voiced_end && ((one_of(last, "bdg") && !after_ng && !(last == 'g' && rn >= 2 && rest[rn - 2] == 'n')) ||
                               (rn == 1 && last == 's'));
  if (!voiced) return flush(count);
  if (!lr::consonants_impl(rest, rn - 1, false, true, back, 1, work, work_length)) return 0;
  const char* phone = last == 'b' ? "b" : last == 'd' ? "d" : last == 'g' ? "g" : "z";
  return lr::append(work, work_length, phone);
}

// Looks past the first four letters, which the caller has matched as "erst", for a spelling that
// shows a full root: a doubled consonant, "ck", "tz", a vowel with "h", or a digraph. "erstickt"
// is found by its "ck"; "ersten" has none and gives 0.
int marked_er_st_root(const char* w, std::size_t n) {
  using namespace syllable_approximation;
  if (w == nullptr || n < 6) return 0;
  for (std::size_t i = 4; i + 1 < n; ++i) {
    unsigned char c = static_cast<unsigned char>(w[i]);
    unsigned char d = static_cast<unsigned char>(w[i + 1]);
    if (c == d && !lr::is_vowel(c)) return 1;
    if ((c == 'c' && d == 'k') || (c == 't' && d == 'z')) return 1;
    if (lr::is_vowel(c) && d == 'h') return 1;
    if ((c == 'i' && d == 'e') || (c == 'e' && (d == 'i' || d == 'u')) || (c == 'a' && d == 'u')) return 1;
  }
  return 0;
}

// The letters must be the complete onset: "st" and "str" match, but a longer run that merely
// begins with them does not.
int german_sp_st_onset(const char* letters, std::size_t count) {
  using namespace syllable_approximation;
  if (letters == nullptr) return 0;
  if (count == 2) return equals(letters, 2, "sp") || equals(letters, 2, "st");
  if (count == 3) {
    return equals(letters, 3, "spr") || equals(letters, 3, "spl") || equals(letters, 3, "str") ||
           equals(letters, 3, "stl");
  }
  return 0;
}

// Handles second members of two or more syllables that the rules can read. Unlike
// compound_secondary it replaces the whole reading by the composed one. It runs after that check
// and stops if a "2" is already there.
void compose_checked_multisyllabic_head(const char* w, std::size_t n, char* reading, std::size_t rl) {
  using namespace syllable_approximation;
  if (n < 8 || rl < 6 || !begins_with(reading, rl, "`[.1") || has_two(reading, rl)) return;
  char kept[lr::work_size];
  char kept_rooted[lr::work_size];
  std::size_t found = 0;
  std::size_t rooted = 0;
  for (std::size_t d = 3; d + 4 <= n; ++d) {
    const char* right = w + d;
    std::size_t rn = n - d;
    if (!possible_compound_onset(right, rn)) continue;
    char rr[lr::work_size];
    std::size_t rrl = 0;
    if (kavro_german_g2p_word(right, rn, rr, sizeof rr, &rrl) != 1 || rrl <= 7 || !head_one(rr, rrl, 7) ||
        marks_of(rr, rrl) < 2) {
      continue;
    }
    char left[lr::work_size];
    std::size_t ll = 0;
    bool rules = kavro_german_g2p_word(w, d, left, sizeof left, &ll) == 1;
    if (!rules && best_effort_impl(w, d, left, sizeof left, &ll, nullptr, false, true) != 1) continue;
    if (!head_one(left, ll, 4)) continue;
    // A left member that the rules could not read is held to stricter terms: no final "b", "d" or
    // "g", at most two syllables, and no short piece of a word that starts with a separable
    // prefix.
    if (!rules) {
      if (one_of(static_cast<unsigned char>(w[d - 1]), "bdg") || marks_of(left, ll) > 2) continue;
      if (d <= 5 && (begins_with(w, n, "auf") || begins_with(w, n, "aus") || begins_with(w, n, "ab") ||
                     begins_with(w, n, "an") || begins_with(w, n, "ein") || begins_with(w, n, "um"))) {
        continue;
      }
    }
    // The left part loses "]" and the right part "`[", so lengths 8 and 12 need a reading of 7 +
    // 10 = 17 bytes, with the right member's digit at index 8. The test comes before the copies
    // and so also bounds them by rl.
    if (ll - 1 + rrl - 2 != rl) continue;
    char composed[lr::work_size];
    std::memcpy(composed, left, ll - 1);
    std::memcpy(composed + ll - 1, rr + 2, rrl - 2);
    composed[ll] = '2';  // the right member's first mark
    if (!same_phone_stream(composed, rl, reading, rl)) continue;
    if (++found == 1) std::memcpy(kept, composed, rl);
    // Two splits of one consonant run tie ("tisch" + "platte", "tischp" +
    // "latte"); a left that ends as a root can is the member, so among the
    // splits the one whose left ends in a legal root coda breaks the tie.
    if (rules || legal_left_coda(w, d)) {
      if (++rooted == 1) std::memcpy(kept_rooted, composed, rl);
    }
  }
  if (found == 1) {
    std::memcpy(reading, kept, rl);
  } else if (found > 1 && rooted == 1) {
    std::memcpy(reading, kept_rooted, rl);
  }
}

// The steps depend on each other: groups, consonant mode, -ion merge, stress, writing, checks, and
// last the reduction to "A". On failure work may hold part of a reading, but work_length is left
// alone.
int approximate_syllables(const char* w, std::size_t n, bool checks, bool final_syllabic, char* work,
                          std::size_t* work_length) {
  using namespace syllable_approximation;
  word_plan p{};
  p.w = w;
  p.n = n;
  if (approximate_vowels(w, n, p.g, &p.count) != 1) return 0;
  // This has to precede the merge, since it counts the "i" and "o" of an -ion ending as separate
  // groups.
  p.mode = consonant_mode(w, n, p.g, p.count);
  bool stress_after = false;
  p.ion = ion_group(w, n, p.g, &p.count, &stress_after);
  if (p.ion >= 0) {
    // "national" has its merged group at 1 and stresses the one after it, 2, so the first syllable
    // gets the secondary mark. "nation" stresses 1 and keeps ".0" at the start.
    p.stressed = static_cast<std::size_t>(p.ion) + (stress_after ? 1 : 0);
    if (p.stressed >= p.count) p.stressed = p.count - 1;
    p.first_secondary = p.stressed >= 2;
  } else {
    choose_stress(p);
  }
  std::size_t a_positions[max_vowel_groups];
  std::size_t a_count = 0;
  std::size_t len = 0;
  if (!write_reading(p, final_syllabic, work, &len, a_positions, &a_count)) return 0;
  if (checks) {
    compound_secondary(w, n, work, len);
    compose_checked_multisyllabic_head(w, n, work, len);
  }
  // A compound head's reading holds the same phones with as many marks
  // before each vowel, so the vowels stay where they were written.
  for (std::size_t i = 0; i < a_count; ++i) work[a_positions[i]] = 'A';
  // The terminator is not part of the returned length, so the buffer needs one byte beyond the
  // reading.
  work[len] = 0;
  *work_length = len;
  return 1;
}

}  // namespace german_voice::best_effort
