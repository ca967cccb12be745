// German syllables, word stress and phone adjustments on words laid by
// hand: letters with the phones the letter rules would give them (timed,
// as the print-out reads them), morphs and the syllable boundaries the
// morph analysis leaves. Each word is read
// back as its syllables (a "." per boundary, the stress value of a syllable
// token after it), its phones ("?" a glottal onset, "_" a long vowel
// shortened, "ɐ" the vocalic r).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/dede61/german_chart.h"
#include "tests/Engine/Languages/dede61/word_figures.h"

namespace {

using dede61_test::windows_1252;

struct LaidWord {
  uint32_t start = 0, end = 0, stem_start = 0, stem_end = 0;
};

class Syllables : public dede61_test::GermanChart {
 protected:
  // Words from the chart's start, one intonation phrase, a blank between
  // two words: "|" ends a word; "@cat" its category, "!n" its stress
  // level; "{name[:stress][/particle]" opens a morph and "}" closes it;
  // "<" and ">" bound the stem (the whole word otherwise); "." is a
  // syllable boundary; "letters=phones" lays the letters with the phones
  // over them (phones comma-separated, none after "=", "a!2" a phone with
  // its stress digit; "t^s=T" ends the stem and lays a syllable boundary
  // between the letters, inside their phone). The word's edges are
  // syllable and morph boundaries.
  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    const int inp = stream("inp"), ph = stream("phone"), morph = stream("morph"), syll = stream("syllable"),
              word = stream("word"), phrase = stream("inton_phr"), ms = stream("Ms");
    const uint32_t first = rvm::chart(in_)->start_mark, chart_end = rvm::chart(in_)->end_mark;
    uint32_t last = first;
    for (int s : {inp, ph, morph, syll, word, phrase}) ASSERT_EQ(vdef_proj(in_, first, s), 1);
    LaidWord w;
    w.start = first;
    std::string category;
    int stress_level = 1;
    uint32_t morph_start = 0;
    std::string morph_spec;
    auto byte_field = [&](int s, uint32_t token, const char* field, const std::string& v) {
      const rvm_stream_decl& d = streams()[s];
      const int f = rvm::field_number(manifest(), streams_name(s), field);
      const int code = value(streams_name(s), field, v.c_str());
      ASSERT_GE(code, 0) << field << "=" << v;
      rvm::tok_data(token)[d.field_offsets[f]] = static_cast<unsigned char>(code);
    };
    auto close_word = [&] {
      ASSERT_EQ(vdef_proj(in_, last, syll), 1);
      ASSERT_EQ(vdef_proj(in_, last, morph), 1);
      ASSERT_EQ(vdef_proj(in_, last, word), 1);
      insert_word(w.start, last);
      const uint32_t t = rvm::right(in_, w.start, word);
      if (!category.empty()) byte_field(word, t, "category", category);
      pvv::store<int16_t>(rvm::tok_data(t) +
                              streams()[word].field_offsets[rvm::field_number(manifest(), "word", "stress_level")],
                          static_cast<int16_t>(stress_level));
      w.end = last;
      if (w.stem_start == 0) w.stem_start = w.start;
      if (w.stem_end == 0) w.stem_end = w.end;
      words_.push_back(w);
      category.clear();
      stress_level = 1;
    };
    std::istringstream in(windows_1252(line));
    for (std::string t; in >> t;) {
      if (t == "|") {
        close_word();
        // The blank between two words.
        const uint32_t next = pvv::ref(vins_sync(in_, inp, last, chart_end));
        insert_text(last, next, " ");
        last = next;
        for (int s : {ph, morph, syll, word}) ASSERT_EQ(vdef_proj(in_, last, s), 1);
        w = LaidWord{};
        w.start = last;
        continue;
      }
      if (t[0] == '@') {
        category = t.substr(1);
      } else if (t[0] == '!') {
        stress_level = std::stoi(t.substr(1));
      } else if (t == ".") {
        ASSERT_EQ(vdef_proj(in_, last, syll), 1);
      } else if (t == "<") {
        w.stem_start = last;
      } else if (t == ">") {
        w.stem_end = last;
      } else if (t[0] == '{') {
        ASSERT_EQ(vdef_proj(in_, last, morph), 1);
        morph_start = last;
        morph_spec = t.substr(1);
      } else if (t == "}") {
        ASSERT_EQ(vdef_proj(in_, last, morph), 1);
        std::string name = morph_spec, stress, type;
        if (const auto slash = name.find('/'); slash != std::string::npos) {
          type = name.substr(slash + 1);
          name.resize(slash);
        }
        if (const auto colon = name.find(':'); colon != std::string::npos) {
          stress = name.substr(colon + 1);
          name.resize(colon);
        }
        insert("morph", morph_start, last, {static_cast<uint8_t>(value("morph", "name", name.c_str()))});
        const uint32_t m = rvm::right(in_, morph_start, morph);
        if (!stress.empty()) byte_field(morph, m, "stress_type", stress);
        if (!type.empty()) byte_field(morph, m, "root_type", type);
      } else {
        const auto eq = t.find('=');
        ASSERT_NE(eq, std::string::npos) << t;
        const uint32_t next = pvv::ref(vins_sync(in_, inp, last, chart_end));
        for (int s : {ph, ms}) {
          ASSERT_EQ(vdef_proj(in_, last, s), 1);
          ASSERT_EQ(vdef_proj(in_, next, s), 1);
        }
        std::string letters = t.substr(0, eq);
        const auto caret = letters.find('^');
        if (caret != std::string::npos) letters.erase(caret, 1);
        insert_text(last, next, letters.c_str());
        if (caret != std::string::npos) {
          // The stem ends among the letters, inside the phones laid over
          // them, and a syllable boundary stands there.
          uint32_t x = last;
          for (std::size_t k = 0; k < caret;) {
            const uint32_t n = rvm::right(in_, x, inp);
            ASSERT_NE(n, 0u) << t;
            if (rvm::is_mark(n)) {
              x = n;
            } else {
              x = rvm::tok_right(n);
              ++k;
            }
          }
          ASSERT_EQ(vdef_proj(in_, x, syll), 1);
          w.stem_end = x;
        }
        std::vector<uint8_t> phones;
        std::vector<int> digits;
        std::istringstream list(t.substr(eq + 1));
        for (std::string p; std::getline(list, p, ',');) {
          int digit = -1;
          if (const auto bang = p.find('!'); bang != std::string::npos) {
            digit = std::stoi(p.substr(bang + 1));
            p.resize(bang);
          }
          const int code = value("phone", "name", p.c_str());
          ASSERT_GT(code, 0) << p;
          phones.push_back(static_cast<uint8_t>(code));
          digits.push_back(digit);
        }
        if (!phones.empty()) {
          insert("phone", last, next, phones);
          uint32_t x = last;
          for (int digit : digits) {
            const uint32_t token = rvm::right(in_, x, ph);
            if (digit >= 0)
              pvv::store<int16_t>(rvm::tok_data(token) +
                                      streams()[ph].field_offsets[rvm::field_number(manifest(), "phone", "stress")],
                                  static_cast<int16_t>(digit));
            x = rvm::tok_right(token);
          }
        }
        last = next;
      }
    }
    close_word();
    ASSERT_EQ(vdef_proj(in_, last, phrase), 1);
    insert_short("inton_phr", first, last, 1);
    set_ptr("sentence_start", first);
    set_ptr("input_start", first);
    set_ptr("sentence_input_end", last);
  }
  const char* streams_name(int s) const { return streams()[s].name; }
  // The word k as the rules of a word find it.
  void select(std::size_t k) {
    const LaidWord& w = words_.at(k);
    set_ptr("cur_word_start", w.start);
    set_ptr("cur_word_end", w.end);
    set_ptr("word_token_start", w.start);
    set_ptr("root_start", w.stem_start);
    set_ptr("root_end", w.stem_end);
  }
  uint32_t cell(int i, uint32_t mark) { return ptr_cell(i, mark); }

  // The word k's syllables and phones.
  std::string shown(std::size_t k = 0) const {
    const LaidWord& w = words_.at(k);
    const int ph = stream("phone"), syll = stream("syllable");
    const rvm_stream_decl& d = streams()[ph];
    const int name = rvm::field_number(manifest(), "phone", "name");
    const int cls = rvm::field_number(manifest(), "phone", "class");
    const int length = rvm::field_number(manifest(), "phone", "length");
    const int after = rvm::field_number(manifest(), "phone", "after");
    const int vow = value("phone", "class", "vow"), is_short = value("phone", "length", "short"),
              glot = value("phone", "after", "glot");
    std::string out;
    for (uint32_t x = w.start, steps = 0; x != 0 && steps < 2000; ++steps) {
      if (rvm::in_stream(in_, x, syll)) {
        out += ".";
        const uint32_t t = rvm::right(in_, x, syll);
        if (t != 0 && !rvm::is_mark(t)) out += std::to_string(rvm::read_scalar(rvm::tok_data(t) + streams()[syll].field_offsets[0], streams()[syll].fields[0].type));
      }
      if (x == w.end) break;
      const uint32_t n = rvm::right(in_, x, ph);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      const unsigned char* data = rvm::tok_data(n);
      const std::string p = d.fields[0].value_names[data[d.field_offsets[name]]];
      if (data[d.field_offsets[after]] == glot) out += "?";
      if (p == "R" && data[d.field_offsets[cls]] == vow) {
        out += "ɐ";
      } else {
        out += p;
        const bool long_name = p == "i" || p == "e" || p == "E:" || p == "a" || p == "u" || p == "o" ||
                               p == "y" || p == "oe";
        if (long_name && data[d.field_offsets[length]] == is_short) out += "_";
      }
      x = rvm::tok_right(n);
    }
    return out;
  }
  // The word level's rules of a word after its letters: syllables, then
  // (as phonetic input or not) stress and phone adjustments; the stem's
  // one-syllable flag as diphone generation leaves it.
  void speak(std::size_t k = 0, bool adjust = true) {
    select(k);
    set_global("one_syllable_root", 0);
    EXPECT_EQ(run("create_ger_syllables"), pvv::kRuleSucceeded);
    EXPECT_EQ(run("assign_ger_stress"), pvv::kRuleSucceeded);
    if (adjust) {
      EXPECT_EQ(run("make_ger_phon_adjustments"), pvv::kRuleSucceeded);
    }
  }
  std::vector<LaidWord> words_;
};

struct SyllableCase {
  const char* word;
  const char* expected;
  int syllables;
};

// Syllables alone: the onset table (sch before p and r, d before l never,
// the longest onset that fits), the boundaries of the morph analysis kept,
// a vowel after a vowel a syllable of its own, G never an onset, r one
// before a glide, and
// the boundary beside a particle moved before its final r.
TEST_F(Syllables, OnsetsAndCounts) {
  const SyllableCase cases[] = {
      {"t=t a=a g=g", ".tag.", 1},
      {"t=t a=a g=g e=@", ".ta.g@.", 2},
      {"th=t e=e a=a t=t e=@ r=r", ".te.a.t@r.", 3},
      {"m=m u=u s=z e=e u=U m=m", ".mu.ze.Um.", 3},
      {"ch=k a=a o=O s=s", ".ka.Os.", 2},
      {"s=S p=p r=r e=E ch=X e=@ n=n", ".SprE.X@n.", 2},
      {"g=g e=@ s=S p=p r=r ä=E: ch=X", ".g@.SprE:X.", 2},
      {"f=f e=E n=n s=s t=t e=@ r=r", ".fEns.t@r.", 2},
      {"a=a d=d l=l e=@ r=r", ".ad.l@r.", 2},
      {"m=m ä=E: d=d ch=X e=@ n=n", ".mE:d.X@n.", 2},
      {"a=A ng=G e=@ l=l", ".AG.@l.", 2},
      // An r begins a syllable before the glide of an i (Serie), G never.
      {"s=z e=e r=r i=j e=@", ".ze.rj@.", 2},
      {"a=A ng=G i=j o=o", ".AG.jo.", 2},
      {"{pre v=f e=E r=r } . {root ei=aj n=n }", ".fEr.ajn.", 2},
      {"{part v=f o=o r=r } . {root/particle a=A n=n }", ".fo.rAn.", 2},
  };
  for (const SyllableCase& c : cases) {
    SetUp();
    words_.clear();
    lay(c.word);
    select(0);
    EXPECT_EQ(run("create_ger_syllables"), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(shown(), c.expected) << c.word;
    EXPECT_EQ(global("syllable_count"), c.syllables) << c.word;
    TearDown();
  }
}

struct SpokenWord {
  const char* word;
  const char* expected;
};

// Stress and adjustments of whole words: final devoicing (also of two
// obstruents before the boundary, never before a vowel nor before an r
// that ends the stem), the vocalic r,
// the glottal onset of a root after a prefix, shortening out of the
// primary stress, glide formation (the vowel after the glide not shortened
// when it is the stem's last), the root stress by its last vowels and
// the stem lists, secondary stress on a long root, particle stress; a word
// of consonants only and a word of one vowel.
TEST_F(Syllables, StressAndAdjustedPhones) {
  const SpokenWord cases[] = {
      {"t=t a=a g=g", ".1tak."},
      {"t=t a=a g=g e=@", ".1ta.0g@."},
      {"h=h u=U n=n d=d", ".1hUnt."},
      {"j=j a=a g=g d=d", ".1jakt."},
      {"d=d e=e r=r", ".1deR."},
      {"l=l e=e h= r=r e=@ r=r", ".1le.0rɐ."},
      {"th=t e=e a=a t=t e=@ r=r", ".0te_.1a.0tɐ."},
      {"m=m u=u s=z e=e u=U m=m", ".0mu_.1ze.0Um."},
      {"ch=k a=a o=O s=s", ".1ka.0Os."},
      {"p=p i=i a=a n=n o=o", ".1pja.0no_."},
      {"{pre b=b e=@ } . < {root e=E n=n d=d } > {infl e=@ n=n }", ".0b@.1?En.0d@n."},
      {"{root e=E l=l e=@ f=f a=A n=n t=t }", ".2?E.0l@.1fAnt."},
      {"{part:str au=aw f=f } . < {root s=S t=t e=e h= } > {infl e=@ n=n }", ".1?awf.2Ste_.0@n."},
      {"{part:var ü=y b=b e=@ r=r } . < {root s=z e=E tz=T } > {suf u=U ng=G }", ".0?y.0bɐ.1zE.0TUG."},
      // A stem in -ch is stressed on its second vowel from the end when
      // its last is passed (the -isch adjectives).
      {"{root p=p o=o l=l i=i t=t i=I sch=S }", ".0po_.1li.0tIS."},
      {"{root g=g e=E r=r m=m a=a n=n i=I sch=S }", ".0gER.1ma.0nIS."},
      {"@noun {part:var ü=y b=b e=@ r=r } . < {root g=g a=A ng=G } >", ".1?y.0bɐ.2gAG."},
      {"{part:var v=f o=O ll=l } . < {root k=k o=O mm=m } > {infl e=@ n=n }", ".0fOl.1kO.0m@n."},
      {"{part h=h i=I n=n } . {root/particle a=aw u= f=f }", ".0hI.1nawf."},
      {"{part h=h ie=i r=r } . {root/particle h=h e=e r=r }", ".1hiR.0he_R."},
      {"{part a=A n=n } . {part:zu z=T u=u } . < {root h=h a=A l=l t=t } > {infl e=@ n=n }",
       ".1?An.0Tu_.2hAl.0t@n."},
      {"{root k=k a=a m=m e=@ r=r a=a }", ".1ka.0m@.0rA."},
      {"{root k=k o=o b=b o=O l=l d=d }", ".1ko.0bOlt."},
      {"{root e=e d=d r=r }", ".1?edr."},
      {"{root r=r e=e l=l i=i g=g i=i o=o n=n }", ".2re_.0li_.0gi_.1on."},
      {"{root p=p e=E r=r s=z o=o n=n }", ".0pER.1zon."},
      {"{root p=p u=u b=b l=l i=i k=k u=U m=m }", ".1pu.0bli_.0kUm."},
      // A doubled consonant that ends the stem: its vowel stressed after a
      // full vowel and one consonant, not after two (Heil|butt uncut).
      {"{root m=m o=o d=d e=E ll=l }", ".0mo_.1dEl."},
      {"{root h=h ei=aj l=l b=b u=U tt=t }", ".1hajl.0bUt."},
      // An -ium stem, whose i is a glide, on the vowel before it.
      {"{root s=S t=t u=u d=d i=j u=U m=m }", ".1Stu.0djUm."},
      {"< {root p=p o=o l=l i=i t=t i=i k=k } > {infl e=@ r=r }", ".0po_.1li.0ti_.0kɐ."},
      {"{root m=m u=u s=z i=i k=k }", ".0mu_.1zik."},
      // A stem of set 143 after a prefix, whose vowels before its
      // second-last leave that one unstressed otherwise.
      {"{pre g=g e=e o=o } . < {root l=l o=o g=g i=I sch=S } >", ".0ge.0o.1lo.0gIS."},
      {"{pre b=b e=@ } . < {root a=A r=r b=b ei=aj t=t } > {infl e=@ n=n }", ".0b@.1?AR.0baj.0t@n."},
      // A stem of set 140 is never stressed on its last vowel (Heirat's
      // unstressed a stays long by set 29).
      {"{root h=h ei=aj r=r a=a t=t }", ".1haj.0rat."},
      {"{pre v=f e=E r=r } . < {root ä=E n=n d=d e=e r=r } > {infl n=n }", ".0fER.1?En.0de_Rn."},
      {"{root l=l e=E x=k,s i=i k=k o=O n=n }", ".1lEk.0si_.0kOn."},
      {"{root h=h e=E x=k,s e=@ r=r ei=aj }", ".2hEk.0s@.1raj."},
      {"{root e=E n=n e=E r=r g=g ie=i }", ".2?E.0nER.1gi."},
      {"{part:str a=A b=b } . < {root i=i o=o n=n } >", ".1?Ap.2jon."},
      {"{root p=p s=s t=t }", ".0pst."},
      {"{root a=a }", ".1?a."},
  };
  for (const SpokenWord& c : cases) {
    SetUp();
    words_.clear();
    lay(c.word);
    speak();
    EXPECT_EQ(shown(), c.expected) << c.word;
    TearDown();
  }
}

// The same words through the program's phonetic print-out, as the trace
// shows them (the print-out writes a consonantal R as r: the r after a
// long vowel prints so; glottal onsets and lengths it does not print).
TEST_F(Syllables, ThroughThePrintout) {
  const SpokenWord cases[] = {
      {"t=t a=a g=g", " `[.1tak] "},
      {"l=l e=e h= r=r e=@ r=r", " `[.1le.0rR] "},
      {"{pre b=b e=@ } . < {root e=E n=n d=d } > {infl e=@ n=n }", " `[.0b@.1En.0d@n] "},
      {"d=d e=e r=r", " `[.1der] "},
      {"p=p i=i a=a n=n o=o", " `[.1pja.0no] "},
  };
  for (const SpokenWord& c : cases) {
    SetUp();
    words_.clear();
    lay(c.word);
    speak();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("print_spr"), pvv::kRuleSucceeded);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sprout(), c.expected) << c.word;
    TearDown();
  }
}

// A stem in -ik is stressed on its last vowel only after a stress of its
// own word: the stress of the word before it does not count.
TEST_F(Syllables, RootStressLooksOnlyAtItsOwnWord) {
  lay("t=t a=a g=g | l=l o=o g=g i=i k=k");
  speak(0);
  speak(1);
  EXPECT_EQ(shown(0), ".1tak.");
  EXPECT_EQ(shown(1), ".1lo.0gi_k.");
}

// A one-syllable word takes 0 when the phrase rules destressed it, and
// nothing else runs for it.
TEST_F(Syllables, OneSyllableWordTakesItsLevel) {
  lay("!-1 d=d e=e r=r");
  speak(0, false);
  EXPECT_EQ(shown(), ".0der.");
}

// Phonetic input keeps its stress digits syllable by syllable (0 for a
// vowel's 0), and its vowels get a glottal onset at every stressed
// syllable, never a glide.
TEST_F(Syllables, PhoneticInputKeepsItsDigits) {
  lay("{root a=a!0 . b=b e=E!2 . i=i!1 . a=a!0 }");
  select(0);
  set_global("spr_word", 1);
  set_global("one_syllable_root", 0);
  EXPECT_EQ(run("assign_user_stress", cell(0, words_[0].start), cell(1, words_[0].end)), pvv::kRuleSucceeded);
  EXPECT_EQ(run("make_ger_phon_adjustments"), pvv::kRuleSucceeded);
  EXPECT_EQ(shown(), ".0?A.2bE.1?i.0A.");
}

// The test of one syllable: by phones when the span has them, else by
// letters (a doubled vowel, a vowel pair, y, qu before a vowel); an inner
// syllable boundary fails it whatever its letters; the flag follows the
// answer.
TEST_F(Syllables, OneSyllableTest) {
  const struct {
    const char* word;
    bool one;
  } cases[] = {
      {"t=t a=a g=g", true},     {"t=t a=a g=g e=@", false}, {"t=t a=a . g=g", false},
      {"t= a= g=", true},        {"s= a= a= l=", true},      {"h= a= u= s=", true},
      {"t= a= g= e=", false},    {"t= y= p=", true},         {"s= y= m= b= o= l=", false},
      {"q= u= a= l=", true},     {"b= a= u= e= r=", false},  {"m= a= y= r=", true},
      {"t=t a=a g=#", false},
      // A span that ends inside a phone (an affricate across the seam)
      // has no phones that end with it.
      {"r=r a=a t^s=T", false},
  };
  for (const auto& c : cases) {
    SetUp();
    words_.clear();
    lay(c.word);
    set_global("one_syllable_root", c.one ? 0 : 1);
    const int32_t rc = run("one_ger_syllable", cell(0, words_[0].start), cell(1, words_[0].stem_end));
    EXPECT_EQ(rc, c.one ? pvv::kRuleSucceeded : pvv::kRuleFailed) << c.word;
    EXPECT_EQ(global("one_syllable_root"), c.one ? 1 : 0) << c.word;
    TearDown();
  }
}

// A phone that spans the stem's end (the affricate of arbeit|s|los, its t
// the stem's, its s the linking element's) is the stem's last: the stretch
// before the seam makes syllables of its own vowels only, and the stress
// and the shortening of the stem take no vowel after it. Each reads the
// same phones, and the syllables are counted once.
TEST_F(Syllables, APhoneAcrossTheStemsEndIsTheStemsLast) {
  const struct {
    const char* word;
    const char* expected;
    int syllables;
  } cases[] = {
      {"a=A r=r b=b ei=aj t^s=T l=l o=o s=s", ".1AR.0bajT.0los.", 3},
      // The glide's vowel ends the stem's walk: only the affricate
      // follows it in the stem, so it is not shortened.
      {"{part:str a=A b=b } . < {root i=i o=o t^s=T } l=l o=o s=s", ".1?Ap.2joT.0los.", 4},
  };
  for (const auto& c : cases) {
    SetUp();
    words_.clear();
    lay(c.word);
    speak();
    EXPECT_EQ(shown(), c.expected) << c.word;
    EXPECT_EQ(global("syllable_count"), c.syllables) << c.word;
    TearDown();
  }
}

// Da-words: initial stress at a sentence's start unless the root or the
// next word says otherwise, final stress after other words unless only
// verbs follow and the words before are listed, the first part after a
// phrase-initial und; a wo-word is left alone.
TEST_F(Syllables, DawordStress) {
  const struct {
    const char* sentence;
    std::size_t word;
    const char* expected;
  } cases[] = {
      {"@daword {part d=d a=a } . < {root f=f ü=y r=r } > | @aux b=b i=I n=n", 0, ".1da.0fyr."},
      {"@daword {part d=d a=a } . < {root m=m i=I t=t } > | e=e r=r", 0, ".0da.1mIt."},
      {"@daword {part d=d a=a } . < {root m=m i=I t=t } > | @aux k=k a=A n=n n=", 0, ".1da.0mIt."},
      {"i=I ch=X | @aux b=b i=I n=n | @daword {part d=d a=a } . < {root f=f ü=y r=r } >", 2, ".0da.1fyr."},
      {"i=I ch=X | n=n i=I ch=X t=t | @daword {part d=d a=a } . < {root f=f ü=y r=r } > | @aux b=b i=I n=n", 2,
       ".1da.0fyr."},
      {"@daword {part d=d a=a } . < {root r=r a=aw u= f=f } > | k=k o=O m=m m= t=t", 0, ".0da.1rawf."},
      {"u=U n=n d=t | @daword {part d=d a=a } . < {root f=f ü=y r=r } >", 1, ".1da.0fyr."},
      {"@daword {part w=v o=o } . < {root r=r a=aw u= f=f } >", 0, ".0vo.0rawf."},
      {"@daword {part d=d a=a } . < {root b=b ei=aj } >", 0, ".0da.1baj."},
      // The analysis left the whole word one root: its first part is da.
      {"@daword {root d=d a=A . f=f ü=y r=r } | @aux b=b i=I n=n", 0, ".1dA.0fyr."},
      {"@daword {root d=d a=A . b=b ei=aj }", 0, ".0dA.1baj."},
  };
  for (const auto& c : cases) {
    SetUp();
    words_.clear();
    lay(c.sentence);
    select(c.word);
    EXPECT_EQ(run("assign_stress_in_daword"), pvv::kRuleSucceeded) << c.sentence;
    EXPECT_EQ(run("insert_zero_sylls", cell(0, words_[c.word].start), cell(1, words_[c.word].end)),
              pvv::kRuleSucceeded);
    EXPECT_EQ(shown(c.word), c.expected) << c.sentence;
    TearDown();
  }
}

// Only the first part of a longer word, beginning with a root: the
// da-word rule leaves it.
TEST_F(Syllables, DawordPartIsNotADaword) {
  lay("@daword {root d=d a=a } . < {root r=r a=aw u= f=f } >");
  select(0);
  set_ptr("cur_word_end", words_[0].stem_start);
  EXPECT_EQ(run("assign_stress_in_daword"), pvv::kRuleFailed);
  EXPECT_EQ(shown(), ".da.rawf.");
}

// The particle's stress goes to its last full vowel, never a schwa, and
// not beyond its morph; without one nothing is inserted but the flag is
// set.
TEST_F(Syllables, ParticleStressTakesTheLastFullVowelOfItsMorph) {
  const struct {
    const char* word;
    const char* expected;
  } cases[] = {
      {"{part a=A b=b } . < {root e=E n=n d=d } >", ".1Ab.End."},
      {"{part b=b e=@ } . < {root e=E n=n d=d } >", ".b@.End."},
  };
  for (const auto& c : cases) {
    SetUp();
    words_.clear();
    lay(c.word);
    set_global("particle_stressed", 0);
    EXPECT_EQ(run("insert_ger_particle_stress", cell(0, words_[0].stem_start)), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(shown(), c.expected) << c.word;
    EXPECT_EQ(global("particle_stressed"), 1) << c.word;
    TearDown();
  }
}

// Words spoken alone through the whole word level, the dictionaries off:
// their phones after the phone adjustments and the split for the speech
// stage, and the syllable of the primary stress.
struct RoadCase {
  const char* word;
  const char* phones;
  int primary;
};
void expect_road(std::initializer_list<RoadCase> cases) {
  dede61_words::Speaker speaker(false, {});
  ASSERT_TRUE(speaker.ready());
  ASSERT_EQ(speaker.lacking(), "");
  for (const RoadCase& c : cases) {
    const dede61_words::Reading got = speaker.speak(c.word).reading;
    std::string phones;
    for (const std::string& p : got.phones) phones += (phones.empty() ? "" : " ") + p;
    EXPECT_EQ(phones, c.phones) << c.word;
    if (c.primary >= 0) {
      EXPECT_EQ(got.primary, c.primary) << c.word;
    }
  }
}

// A unit before hundert, tausend or -jährig is a part of its own, and so
// are hundert's hund and -jährig's jähr as the strippers leave them: the h
// begins hundert (never zweih|undert), sechs keeps its ks, sieben its
// reduced -en, and the unit takes the stress. Words that only begin like
// a unit keep their letters.
TEST(SyllablesOnTheRoad, AUnitIsAPartOfANumberWord) {
  expect_road({
      {"zweihundert", "T v aj h U n d R t", 0},
      {"dreihundert", "d r aj h U n d R t", 0},
      {"sechshundert", "z E k s h U n d R t", 0},
      {"sechstausend", "z E k s t aw z @ n t", 0},
      {"siebenj\xe4hrig", "z i b @ n j E: r I X", 0},
      {"zweihundertf\xfcnfzig", "T v aj h U n d R t f Y n f T I X", 0},
      // zwei|mal, drei|mal, vier|mal, while the loans in -mal stay whole.
      {"zweimal", "T v aj m a l", 0},
      {"dreimal", "d r aj m a l", 0},
      {"viermal", "f i R m a l", 0},
      {"minimal", "m i n i m a l", 2},
      {"normal", "n O R m a l", 1},
      {"Zweifel", "T v aj f @ l", 0},
      {"Zweig", "T v aj k", 0},
      {"Hundeh\xfctte", "h U n d @ h Y t @", 0},
  });
}

// A unit and und before a ten: vierund- reads its v as f, siebenund- its
// -en reduced, and each is stressed on its unit; und+achtzig is the later
// part after any unit (vier|undachtz|ig, never vierun|dachtz|ig, whose d
// would be voiced and u long).
TEST(SyllablesOnTheRoad, AUnitAndUndBeforeATen) {
  expect_road({
      {"vierundzwanzig", "f i r U n t T v A n T I X", 0},
      {"einunddrei\xdfig", "? aj n U n t d r aj s I X", 0},
      {"siebenundzwanzig", "z i b @ n U n t T v A n T I X", 0},
      {"vierundachtzig", "f i r U n t A x T I X", 0},
      {"siebenundachtzig", "z i b @ n U n t A x T I X", 0},
  });
}

// A number and its suffix joined over a dash: the suffix's root reads its
// letters as it does after the digits alone (5-jährig as 5jährig;
// the dash left no empty stretch of input for the root to begin at).
TEST(SyllablesOnTheRoad, ANumbersSuffixAfterADashHasItsPhones) {
  expect_road({
      {"5-j\xe4hrig", "f Y n f j E: r I X", 0},
      {"10-j\xe4hrige", "T e n j E: r I g @", 0},
      {"3-t\xe4gige", "d r aj t E: g I g @", 0},
      {"100-j\xe4hrige", "h U n d R t j E: r I g @", 0},
      // ... and after eins, which loses its s there.
      {"1-j\xe4hrige", "? aj n j E: r I g @", 0},
  });
}

// A teen before tausend is the teen (dreizehn|tausend, never the ordinal's
// dreizehnt|ausend, whose aus would take a glottal onset), vierzehn's
// ordinal reads its v as f, and elf and zwölf keep their f before -fach.
TEST(SyllablesOnTheRoad, TeensAndElfBeforeALaterPart) {
  expect_road({
      {"dreizehntausend", "d r aj T e n t aw z @ n t", 0},
      {"vierzehntausend", "f i R T e n t aw z @ n t", 0},
      {"vierzehnte", "f i R T e n t @", 0},
      {"elffach", "? E l f f A x", 0},
      {"zw\xf6lffach", "T v OE l f f A x", 0},
      {"Tausch", "t aw S", 0},
      {"tauschen", "t aw S @ n", 0},
  });
}

// An inflection after the stem is syllabified with it: its schwa and r
// become the vocalic r at the syllable's end, and an obstruent before its
// vowel keeps its voice (Ta-ge against Tag).
TEST(SyllablesOnTheRoad, InflectionsJoinTheirStemsSyllables) {
  expect_road({
      {"Lehrer", "l e r R", 0},
      {"Kinder", "k I n d R", 0},
      {"Tage", "t a g @", 0},
      {"Tag", "t a k", 0},
      // The r after another vowel is the vocalic r's glide; ie keeps its e.
      {"Tier", "t i R", 0},
      {"studieren", "S t u d i r @ n", 1},
  });
}

// A vowel that begins the word has its glottal onset, as one after a
// prefix does (the word's first phone lies on a mark of its own).
TEST(SyllablesOnTheRoad, AWordsFirstVowelHasItsGlottalOnset) {
  expect_road({
      {"Uhr", "? u R", 0},
      {"beenden", "b @ ? E n d @ n", 1},
  });
}

// A prefix belongs to the stem after it, so the stress rules weigh it: a
// stressed prefix takes the primary stress, an inseparable one leaves it
// to the root.
TEST(SyllablesOnTheRoad, APrefixIsWeighedWithItsStem) {
  expect_road({
      {"unklar", "? U n k l a R", 0},
      {"Missgeburt", "m I s g @ b u R t", 0},
      {"Verbot", "f E R b o t", 1},
  });
}

// An unstressed -el, -en or -er that is no ending is cut as the root's
// last syllable all the same, so it reads reduced; before a suffix too
// when the root's only vowel begins it and two consonants follow that
// vowel (Enkelin, Offenheit). One consonant, or a consonant and l, after
// it keeps the syllable on the root, whose vowel reads long (Igel, Adler).
TEST(SyllablesOnTheRoad, AnUnstressedLastSyllableIsReduced) {
  expect_road({
      {"Regen", "r e g @ n", 0},
      {"Muschel", "m U S @ l", 0},
      {"Vater", "f a t R", 0},
      {"Enkelin", "? E G k @ l I n", 0},
      {"Offenheit", "? O f @ n h aj t", 0},
      {"Igel", "? i g @ l", 0},
      {"Adler", "? a d l R", 0},
  });
}

// Words whose first letters only look like a prefix keep them in the
// root, which keeps its vowels and the stress (Becher, not be-cher);
// gestern's -ern is cut as the reduced syllable it is, after a particle
// too. And the roots that are long before two consonants, as the
// strippers leave them (erd of Erde, ärzt of Ärztin, atm of atmen, hust
// of husten, räts of Rätsel, tröst of trösten, keks of Kekse, harz of
// Harz, zärt of zärtlich, lots of Lotse) and before ch (näch and höch of
// the superlatives, wuchs).
TEST(SyllablesOnTheRoad, FalsePrefixesAndLongRootsBeforeTwoConsonants) {
  expect_road({
      {"Becher", "b E X R", 0},
      {"gestern", "g E s t R n", 0},
      {"vorgestern", "f o R g E s t R n", 0},
      // be- would split the eu of Beutel and Beule; beben and Zeremonie
      // begin with no prefix either.
      {"Beutel", "b oj t @ l", 0},
      {"Beule", "b oj l @", 0},
      {"beben", "b e b @ n", 0},
      {"Zeremonie", "T e r e m o n i", 3},
      {"genial", "g e n j a l", 1},
      {"unten", "? U n t @ n", 0},
      // zerren's zerr is no prefix, while zer before a stem in r is one.
      {"zerren", "T E r @ n", 0},
      {"gezerrt", "g @ T E R t", 1},
      {"zerrissen", "T E R r I s @ n", 1},
      {"zerrei\xdf" "en", "T E R r aj s @ n", 1},
      // The superlative best- is no be- before a stem in st.
      {"besten", "b E s t @ n", 0},
      {"ersten", "? e R s t @ n", 0},
      {"erstellen", "? E R S t E l @ n", 1},
      {"bestellen", "b @ S t E l @ n", 1},
      // Gerste's st is the root's, not a superlative's.
      {"Gerste", "g E R s t @", 0},
      {"Erde", "? e R d @", 0},
      {"\xc4rztin", "? E: R T t I n", 0},
      {"atmen", "? a t m @ n", 0},
      {"husten", "h u s t @ n", 0},
      {"R\xe4tsel", "r E: T @ l", 0},
      {"tr\xf6sten", "t r oe s t @ n", 0},
      {"Kekse", "k e k s @", 0},
      {"Harz", "h a R T", 0},
      {"Quarz", "k v a R T", 0},
      {"Beschwerde", "b @ S v e R d @", 1},
      {"Geb\xe4rde", "g @ b E: R d @", 1},
      {"z\xe4rtlich", "T E: R t l I X", 0},
      {"Lotse", "l o T @", 0},
      {"Bratsche", "b r a C @", 0},
      {"Nische", "n i S @", 0},
      // Short before one final consonant by its stem (him of Himbeere, wir
      // of wirst).
      {"Himbeere", "h I m b e r @", 0},
      {"wirst", "v I R s t", 0},
      // Short before th where the stem says so.
      {"Rhythmus", "r Y t m U s", 0},
      // Long before ß by stem (the past tense saß, Ruß), short where no
      // set says so (Schloß as the old spelling writes it).
      {"sa\xdf", "z a s", 0},
      {"Ru\xdf", "r u s", 0},
      {"Schlo\xdf", "S l O s", 0},
      {"p\xe4pstlich", "p E: p s t l I X", 0},
      // Still short before sch where no set says otherwise.
      {"Tasche", "t A S @", 0},
      // Long before ch by stem, also before the superlative's st.
      {"n\xe4" "chste", "n E: X s t @", 0},
      {"h\xf6" "chste", "h oe X s t @", 0},
      {"Wuchs", "v u k s", 0},
      // Still short before two consonants where no set says otherwise.
      {"Ente", "? E n t @", 0},
  });
}

// The stems the root stress takes whole: a loan whose -ie is a long i
// stresses it, as it stands and before its plural's -en, as one whose -in
// is no feminine ending does; Januar passes its long last vowel. A loan's
// stem before its -el (Kartoffel) and Programm stress their last vowel;
// the native stems whose last syllable would draw the stress by its
// letters (a long vowel, -orn, -alt, two consonants) keep it on their
// first: Ahorn, damals, Umweg, Inhalt, Inländer, Neugier, Singular; and
// Kanadier passes its long last vowel for the one before it. Matratze's
// stem, whose tz hides its stressed vowel, stresses it.
TEST(SyllablesOnTheRoad, WholeStemsSetTheRootStress) {
  expect_road({
      {"Theorie", "t e o r i", 2},
      {"Theorien", "t e o r i @ n", 2},
      {"Kamin", "k A m i n", 1},
      {"Januar", "j a n w A R", 0},
      {"Kartoffel", "k A R t O f @ l", 1},
      {"Matratze", "m A t r A T @", 1},
      {"Programm", "p r o g r A m", 1},
      {"Ahorn", "? a h O R n", 0},
      {"damals", "d a m A l s", 0},
      {"Umweg", "? U m v e k", 0},
      {"Inhalt", "? I n h A l t", 0},
      {"Inl\xe4nder", "? I n l E n d R", 0},
      {"Neugier", "n oj g i R", 0},
      {"Singular", "z I G g u l A R", 0},
      {"Kanadier", "k A n a d i R", 1},
  });
}

// Stems whose last letters only look like an ending keep them: their
// vowel stays short before the st or s (Bürste, Fürst, Hamster, Hals,
// Verse),
// and Vitamin keeps its stressed -in, whose stem the set names from three
// letters before it, where the -in stripper looks. hinten begins with no
// particle, and gibt, Gemälde, Geburt and Städte are long before their two
// consonants, after a prefix too.
TEST(SyllablesOnTheRoad, StemsThatOnlyLookInflectedKeepTheirLetters) {
  expect_road({
      {"B\xfcrste", "b Y R s t @", 0},
      {"F\xfcrst", "f Y R s t", 0},
      {"Hamster", "h A m s t R", 0},
      {"Hals", "h A l s", 0},
      {"Verse", "f E R z @", 0},
      {"Vitamin", "v i t A m i n", 2},
      {"Vitamine", "v i t A m i n @", 2},
      {"hinten", "h I n t @ n", 0},
      {"gibt", "g i p t", 0},
      {"Gem\xe4lde", "g @ m E: l d @", 1},
      {"Geburt", "g @ b u R t", 1},
      {"St\xe4" "dte", "S t E: t @", 0},
      {"ergibt", "? E R g i p t", 1},
  });
}

// A loan's v in a stem of one syllable reads v (Kurve, Verb), where a
// native stem's reads f (Vater, above).
TEST(SyllablesOnTheRoad, ALoansVInAStemOfOneSyllableReadsV) {
  expect_road({
      {"Kurve", "k U R v @", 0},
      {"Verb", "v E R p", 0},
      {"Vase", "v a z @", 0},
      {"Sklave", "s k l a v @", 0},
      // Not a loan: Vers keeps the native f, and so does vielleicht, a
      // native stem of two syllables.
      {"Vers", "f E R s", 0},
      {"vielleicht", "f i l aj X t", 1},
  });
}

// A loan's letters read as its language reads them where its stem says
// so: the ch of Chef and Chili, the short e of Chef and Hotel and the
// short vowel of Bus and Job, the j of Jackett, the c of Sauce, the au of
// Chauffeur; a native stem's initial ch before a front vowel is the ç
// of China.
TEST(SyllablesOnTheRoad, ALoansLettersReadByItsStem) {
  expect_road({
      {"Chef", "S E f", 0},
      // Hotel's e is short before its one final consonant, as Kamel's is
      // not.
      {"Hotel", "h o t E l", 1},
      {"Kamel", "k A m e l", 1},
      // The English loans of one syllable are short; a native stem's vowel
      // before the e of its ending stays long (Busen).
      {"Bus", "b U s", 0},
      {"Job", "J O p", 0},
      {"Chips", "C I p s", 0},
      {"Busen", "b u z @ n", 0},
      {"Popel", "p o p @ l", 0},
      {"Chili", "C i l i", 0},
      {"China", "X i n A", 0},
      {"Jackett", "Z A k E t", 1},
      {"Sauce", "z o s @", 0},
      {"Chauffeur", "S o f oe R", 1},
      // Charme's stem is charm once its e is cut.
      {"Charme", "S A R m @", 0},
      // The French g of a stem in -ag before its ending's e (bandag|e,
      // gag|en), while a native stem's g stays one (Tag|e); and the French
      // g of Passagier before its i; an n before that g is no velar nasal
      // (Ingenieur), as it is before a native g (Finger).
      {"Bandage", "b A n d a Z @", 1},
      {"Visage", "v i z a Z @", 1},
      {"Gagen", "g a Z @ n", 0},
      {"Passagiere", "p A s A Z i r @", 2},
      {"Tage", "t a g @", 0},
      {"Ingenieure", "? I n Z e n j oe r @", 2},
      {"Finger", "f I G R", 0},
  });
}

// The loans stressed on their last vowel by their stem, as the strippers
// leave it (adress of Adresse, the é of Caf\xe9), and the stems whose -er
// is stressed and no ending (Kaserne, Laterne): the root stress would put
// it on their first vowel; and the native stems whose -end or long last
// vowel would draw it, stressed on their first (Elend, Armut, ewig).
TEST(SyllablesOnTheRoad, StemsStressedWhereTheirSetSays) {
  expect_road({
      {"Adresse", "? A d r E s @", 1},
      {"Adressen", "? A d r E s @ n", 1},
      {"Caf\xe9", "k A f e", 1},
      {"Tournee", "t U R n e", 1},
      {"Kaserne", "k A z e R n @", 1},
      {"Laternen", "l A t e R n @ n", 1},
      {"Elend", "? e l E n t", 0},
      {"Armut", "? A R m u t", 0},
      {"ewige", "? e v I g @", 0},
  });
}

// A stem in Latin -us or -um stresses the syllable before it when that one
// is closed (the -ismus nouns; an -ium's i is the glide that closes it),
// and passes it on when it is open (Publikum's set aside); a stem that only
// ends in -us before an ending's vowel keeps its own stress (Leverkusen).
TEST(SyllablesOnTheRoad, ALatinUsOrUmStressesAClosedSyllableBeforeIt) {
  expect_road({
      {"Kommunismus", "k O m u n I s m U s", 2},
      {"Optimismus", "? O p t i m I s m U s", 2},
      {"Stipendium", "S t i p E n d j U m", 1},
      {"Leverkusen", "l e v E R k u z @ n", 0},
  });
}

// The s of an -ös adjective is its own, never a plural's, so its long ö
// takes the stress; and a later part in -ismus, -ös or -gie needs a root
// of four letters before its ending, so that no false seam cuts the loan
// (mus|kulös, ext|remismus, ener|gie).
TEST(SyllablesOnTheRoad, ALoansEndingKeepsItsLettersAndItsStress) {
  expect_road({
      {"por\xf6s", "p o r oe s", 1},
      {"muskul\xf6s", "m U s k u l oe s", 2},
      {"Extremismus", "? E k s t r e m I s m U s", 2},
      {"Energie", "? e n E R g i", 2},
  });
}

// A reduced vowel before a stem's last -ch passes the stress on to the
// vowel before it: the roots dictionary's stem of Österreicher, which
// keeps its e reduced, is stressed on its first vowel, as politisch is on
// its i.
TEST(SyllablesOnTheRoad, AReducedVowelBeforeTheChPassesTheStress) {
  dede61_words::Speaker speaker(true, {});
  ASSERT_TRUE(speaker.ready());
  EXPECT_EQ(speaker.speak("\xd6sterreicher").reading.primary, 0);
  EXPECT_EQ(speaker.speak("\xd6sterreicherin").reading.primary, 0);
  EXPECT_EQ(speaker.speak("politisch").reading.primary, 1);
}

// The loans in -ie and -ik that the compound search leaves whole take the
// stress of their stem: on the -ie (Demokratie, Fantasie, Hierarchie), on
// the vowel before the -ik (Gymnastik).
TEST(SyllablesOnTheRoad, LoansLeftWholeStressTheirEnding) {
  expect_road({
      {"Demokratie", "d e m o k r A t i", 3},
      {"Fantasie", "f A n t A z i", 2},
      {"Hierarchie", "h i r A R X i", 2},
      {"Gymnastik", "g Y m n A s t I k", 1},
  });
}

// The -age loans whose letters before -tage no first part ends with stay
// whole, and so take the stress on the a of their ending (Plantage,
// Sabotage, Reportage); a compound in -tage keeps its cut and its first
// part's stress (Feiertage, Wochentage), and so does the Ei after a first
// part in -er, whose letters the -erei nouns end with (Hühnerei).
TEST(SyllablesOnTheRoad, TheAgeLoansAreNoCompoundsInTage) {
  dede61_words::Speaker speaker(false, {});
  ASSERT_TRUE(speaker.ready());
  const struct {
    const char* word;
    std::vector<int> cuts;
    int primary;
  } cases[] = {
      {"Plantage", {}, 1},       {"Sabotage", {}, 2},       {"Reportage", {}, 2},
      {"Feiertage", {5}, 0},     {"Wochentage", {6}, 0},    {"H\xfchnerei", {6}, 0},
  };
  for (const auto& c : cases) {
    const dede61_words::Spoken got = speaker.speak(c.word);
    EXPECT_EQ(got.cuts, c.cuts) << c.word;
    EXPECT_EQ(got.reading.primary, c.primary) << c.word;
  }
}

// A loan's last -ie takes the stress after the letters that stress it
// (-onie, -xie, -omie, -sie, -odie, -erie, -fie); any other root-final -ie
// after an earlier vowel is read as the glide and a reduced e, and stays
// unstressed, the vowel before it taking the stress (Familie, Petunie,
// Magnolie).
TEST(SyllablesOnTheRoad, ALoansIeStressedByTheLettersBeforeIt) {
  expect_road({
      {"Kolonie", "k o l o n i", 2},
      {"Galaxie", "g A l A k s i", 2},
      {"\xd6konomie", "? oe k o n o m i", 3},
      {"Amnesie", "? A m n e z i", 2},
      {"Parodie", "p A r o d i", 2},
      {"Drogerie", "d r o g @ r i", 2},
      {"Familie", "f A m i l j @", 1},
      {"Petunie", "p e t u n j @", 1},
      {"Magnolie", "m A g n o l j @", 1},
      {"Kalligrafie", "k A l i g r A f i", 3},
  });
}

// The u of a root's final -ell after a consonant is the glide, and the
// -ell after it takes the stress whatever consonants stand before the
// glide (eventuell, punktuelle); Duell, whose u begins its stem, keeps two
// syllables. The u is the glide before an a or o its morph closes too
// (Situation, Sexualität), and as a root's last letter before the ending's
// e (Statue, Statuen); a final -ua (Nicaragua) and a u after r
// (Menstruation) stay apart.
TEST(SyllablesOnTheRoad, TheUGlidesBeforeAnotherVowel) {
  expect_road({
      {"eventuell", "? e v E n t w E l", 2},
      {"punktuelle", "p U G k t w E l @", 1},
      {"Duell", "d u E l", 1},
      {"Situation", "z i t w A T j o n", 2},
      {"Sexualit\xe4t", "z E k s w A l i t E: t", 3},
      {"Statue", "S t a t w @", 0},
      {"Statuen", "S t a t w @ n", 0},
      {"Nicaragua", "n i k A r a g U A", -1},
      {"Menstruation", "m E n s t r u A T j o n", -1},
  });
}

// The French loans' ie before r, n or a doubled t is the glide and a full
// e, the e stressed (Karriere, Barriere, Serviette): the glide before it
// marks the loan, as the w of aktuell does.
TEST(SyllablesOnTheRoad, TheFrenchLoansIeIsTheGlideAndAFullE) {
  expect_road({
      {"Karriere", "k A r j e r @", 1},
      {"Barrieren", "b A r j e r @ n", 1},
      {"Serviette", "z E R v j E t @", 1},
  });
}

// Compounds on the whole road: a root pair stressed on its second root
// (Wahrscheinlichkeit, Jahrtausende); a later part before its final syllable
// (Kanonen|kugel, Heidel|beere) or one that ends the word (Mitter|nacht),
// whose first part keeps the stress; and the loans whose
// false seam the search refuses (Parfüm, Schwärmerei).
TEST(SyllablesOnTheRoad, CompoundsAndFalseSeamsTakeTheirStress) {
  expect_road({
      {"Wahrscheinlichkeit", "v a R S aj n l I X k aj t", 1},
      {"Jahrtausende", "j a R t aw z @ n d @", 1},
      {"Kanonenkugel", "k A n o n @ n k u g @ l", 1},
      {"Heidelbeere", "h aj d @ l b e r @", 0},
      {"Mitternacht", "m I t R n A x t", 0},
      {"Parf\xfcm", "p A R f y m", 1},
      {"Schw\xe4rmerei", "S v E R m @ r aj", 2},
  });
}

// Words that only begin like a particle keep their letters (Obacht,
// Anarchie, Analyse, Auster) or a prefix (Erker), and a stem after be- that passes its last vowel is stressed
// on its first (beobachten); zu is unstressed before the root of zuerst
// and zufrieden; and the loans the search leaves whole take their own
// stress (Orthographie, fotografieren, nervös, elektrisch).
TEST(SyllablesOnTheRoad, FalseParticlesAndLoansLeftWhole) {
  expect_road({
      {"Obacht", "? o b A x t", 0},
      {"Auster", "? aw s t R", 0},
      {"Erker", "? E R k R", 0},
      {"Anarchie", "? A n A R X i", 2},
      {"Analyse", "? A n A l y z @", 2},
      {"analytisch", "? A n A l y t I S", 2},
      {"beobachten", "b @ ? o b A x t @ n", 1},
      // erst is long before its rst (zuerst, erste).
      {"zuerst", "T u ? e R s t", 1},
      {"zufrieden", "T u f r i d @ n", 1},
      {"Orthographie", "? O R t o g r A f i", 3},
      {"fotografieren", "f o t o g r A f i r @ n", 3},
      {"nerv\xf6s", "n E R v oe s", 1},
      {"elektrisch", "? e l E k t r I S", 1},
  });
}

// A native stem of two vowels that never takes the stress on its last one
// (Monat, Abend, Kobold) keeps it on its first after a prefix, whose vowel
// stands before it: without it the word had no stressed syllable at all.
TEST(SyllablesOnTheRoad, ATwoVowelStemPassedAtItsEndIsStressedAfterAPrefix) {
  expect_road({
      {"Gemonat", "g @ m o n A t", 1},
      {"beabendet", "b @ ? a b E n d @ t", 1},
      {"zerkobolden", "T E R k o b O l d @ n", 1},
      {"Monat", "m o n A t", 0},
  });
}

// A root whose only vowel begins it keeps its -el or -ern (the strippers
// want a letter before that vowel), and the letter rules read the e
// before the one final l or r as the reduced vowel, or before two
// consonants long: the root's first vowel takes the stress (Esel, Ekel,
// edel, Insel, Ostern, Eltern, albern), while the loans stressed on their
// -el keep it there, long (Kamel).
TEST(SyllablesOnTheRoad, ARootsKeptElOrErnIsUnstressed) {
  expect_road({
      {"Esel", "? e z @ l", 0},
      {"Ekel", "? e k @ l", 0},
      {"edel", "? e d @ l", 0},
      {"Insel", "? I n z @ l", 0},
      {"Onkel", "? O G k @ l", 0},
      {"Ostern", "? o s t e R n", 0},
      {"Eltern", "? E l t E R n", 0},
      // The er of albern is the stem's before the verb's n.
      {"albern", "? A l b R n", 0},
      {"Adern", "? a d R n", 0},
      {"Kamel", "k A m e l", 1},
  });
}

// A verb in -igen keeps its -ig unstressed before the t, which reads its
// g as the ch of ruhig.
TEST(SyllablesOnTheRoad, TheIgOfAVerbBeforeItsTIsTheSuffix) {
  expect_road({
      {"best\xe4tigt", "b @ S t E: t I X t", 1},
      {"erledigte", "? E R l e d I X t @", 1},
      {"reinigt", "r aj n I X t", 0},
  });
}

// A loan stem's e before r or l in an open syllable reads reduced where
// its beginning says so, and before any consonant where its stem does.
TEST(SyllablesOnTheRoad, ALoansOpenEBeforeRIsReducedByItsBeginning) {
  expect_road({
      {"Batterie", "b A t @ r i", 2},
      {"Temperatur", "t E m p @ r A t u R", 3},
      {"Generation", "g e n @ r A T j o n", 3},
      {"Literatur", "l i t @ r A t u R", 3},
      {"Differenz", "d I f @ r E n T", 2},
      {"Toleranz", "t o l @ r A n T", 2},
      // Liter's e is its ending's, not the open e of a stem.
      {"Liter", "l i t R", 0},
      // ... and before l; Omelett keeps the stress on its -ett.
      {"Marmelade", "m A R m @ l a d @", 2},
      {"Omelett", "? o m @ l E t", 2},
      // The stems whose open e is reduced before any consonant.
      {"Souvenir", "z u v @ n i R", 2},
      {"Gem\xfc" "se", "g @ m y z @", 1},
      // Interesse's inter is no prefix; its e before r is reduced.
      {"Interesse", "? I n t @ r E s @", 2},
      {"interessant", "? I n t @ r E s A n t", 3},
  });
}

// The stems before an -ien that is one ending read its i as a glide, and
// stress their own last syllable (Studien, Belgien, Brasilien, Kolumbien,
// and Australien, which the compound search leaves whole).
TEST(SyllablesOnTheRoad, AnIenAfterItsStemsIsOneEnding) {
  expect_road({
      {"Studien", "S t u d j @ n", 0},
      {"Belgien", "b E l g j @ n", 0},
      {"Brasilien", "b r A z i l j @ n", 1},
      {"Kolumbien", "k o l U m b j @ n", 1},
      {"Australien", "? aw s t r a l j @ n", 1},
      // ... and the letters before it that say so: -ilien, -anien, -nesien.
      {"Reptilien", "r E p t i l j @ n", 1},
      {"Mauretanien", "m aw r e t a n j @ n", 2},
      {"Indonesien", "? I n d o n e z j @ n", 2},
  });
}

// The infinitives whose variable particle is inseparable leave the stress
// to the root; a separable one takes it.
TEST(SyllablesOnTheRoad, AnInseparableVariableParticleLeavesTheStressToTheRoot) {
  expect_road({
      {"unterschreiben", "? U n t R S r aj b @ n", 2},
      {"\xfc" "berzeugen", "? y b R T oj g @ n", 2},
      {"umfassen", "? U m f A s @ n", 1},
      {"umsteigen", "? U m S t aj g @ n", 0},
  });
}

// Nouns led by a variable particle stress it, also standing first in
// their sentence, where no category says noun (Umzug, Umwelt,
// Durchschnitt, Hintertür, Obdach): there their capital marks them
// (Umfrage, Unterschrift, Vollmond), and it lets ur lead them (Urkunde),
// but never before a root of two letters (Urin, Ural).
TEST(SyllablesOnTheRoad, NounsStressTheirVariableParticle) {
  expect_road({
      {"Umzug", "? U m T u k", 0},
      {"Umwelt", "? U m v E l t", 0},
      {"Durchschnitt", "d U R X S n I t", 0},
      {"Hintert\xfcr", "h I n t R t y R", 0},
      {"Obdach", "? O p d A x", 0},
      {"Umfrage", "? U m f r a g @", 0},
      {"Unterschrift", "? U n t R S r I f t", 0},
      {"Vollmond", "f O l m o n t", 0},
      {"Urkunde", "? u R k U n d @", 0},
      {"Urin", "? u r i n", 1},
      {"Ural", "? u r a l", 1},
  });
}

// miss never parts from its verb: its infinitive stresses the stem as its
// other forms do (misslingen, missglücken), but before a further prefix
// (missverstehen) and as the noun a capital marks (Missfallen).
TEST(SyllablesOnTheRoad, MissLeavesTheStressToItsVerbsStem) {
  expect_road({
      {"misslingen", "m I s l I G @ n", 1},
      {"missgl\xfc" "cken", "m I s g l Y k @ n", 1},
      {"missverstehen", "m I s f E R S t e @ n", 0},
      {"Missfallen", "m I s f A l @ n", 0},
  });
}

// An -ieren verb keeps the stress on its ier in every form, whatever part
// the compound search cut before it (buch|stabieren, foto|kopiert), but a
// native verb in -ieren leaves it to the first part (tief|gefrieren), and
// so do a particle that leads the word (ausprobieren), an adverb of degree
// (hochmotiviert) and a noun's plural of -ier (Wertpapiere).
TEST(SyllablesOnTheRoad, AnIerenVerbKeepsItsStressAfterACut) {
  expect_road({
      {"buchstabieren", "b u x S t A b i r @ n", 2},
      {"fotokopieren", "f o t o k o p i r @ n", 3},
      {"fotokopiert", "f o t o k o p i R t", 3},
      {"tiefgefrieren", "t i f g @ f r i r @ n", 0},
      {"ausprobieren", "? aw s p r o b i r @ n", 0},
      {"hochmotiviert", "h o x m o t i v i R t", 0},
      {"Wertpapiere", "v e R t p A p i r @", 0},
  });
}

// A capital that only opens a sentence says nothing of the word: a verb
// that opens a question keeps its inseparable particle unstressed.
TEST(SyllablesOnTheRoad, AVerbOpeningASentenceIsNoNounForItsCapital) {
  expect_road({
      {"Umarmt er sie", "? U m ? A R m t ? e R z i", 1},
      {"Unterschreibt er", "? U n t R S r aj p t ? e R", 2},
  });
}

// The particles that are also the nouns Heim and Weg end a noun as its
// later part, which leaves the stress on the first: after a root
// (Altenheim, Seniorenheim, which no list names) and after a particle
// (Ausweg, Heimweg).
TEST(SyllablesOnTheRoad, HeimAndWegEndANounUnstressed) {
  expect_road({
      {"Altenheim", "? A l t @ n h aj m", 0},
      {"Seniorenheim", "z e n j o r @ n h aj m", 0},
      {"Ausweg", "? aw s v E k", 0},
      {"Heimweg", "h aj m v E k", 0},
  });
}

// zusammen is one stressed particle, never zu and a rest: its own last
// full vowel takes the stress before the root (Zusammenhang).
TEST(SyllablesOnTheRoad, ZusammenIsOneParticle) {
  expect_road({
      {"Zusammenhang", "T u z A m @ n h A G", 1},
  });
}

// Da-words on the whole road: the words around them are read across the
// word boundaries (the driver fences the word stream), and the first word
// of a sentence opens it although the sentence's start lies before the
// word's own marks.
// The road times the phones, so the print-out writes them as timed phones
// print: a consonantal R as r, the t and s of an affricate as T.
class DawordsOnTheRoad : public dede61_test::GermanChart {
 protected:
  struct Said {
    const char* text;
    const char* expected;
  };
  // Each sentence on a fresh instance; its print-out holds the words
  // expected.
  template <std::size_t N>
  void expect_said(const Said (&cases)[N]) {
    for (const Said& c : cases) {
      TearDown();
      SetUp();
      read_sentence(dede61_test::windows_1252(c.text).c_str());
      const std::string said = printout();
      EXPECT_NE(said.find(c.expected), std::string::npos) << c.text << ": " << said;
    }
  }
};

TEST_F(DawordsOnTheRoad, DawordsReadTheirSentence) {
  const Said cases[] = {
      {"Dafür bin ich.", "`[.1da.0fyr]"},
      {"Ich bin dafür.", "`[.0dA.1fyr]"},
      {"Weil ich nicht dafür bin.", "`[.1da.0fyr]"},
  };
  expect_said(cases);
}

// A compound's first part is weighed by its own letters before it has
// phones, wherever the word stands in its sentence: a part of one
// syllable is one, so the v of vier and Vieh is an f (vierzehn, whose
// short i the letters do not give, is a root of the dictionaries).
TEST_F(DawordsOnTheRoad, AFirstPartIsWeighedByItsOwnLetters) {
  const Said cases[] = {
      {"Vierhundert Leute kamen.", "`[.1fir.2hUn"},
      {"Es kamen vierhundert Leute.", "`[.1fir.2hUn"},
      {"Die Viehzucht.", "`[.1fi.2TUxt]"},
  };
  expect_said(cases);
}

// The phrase level folds an h into the vowel after it once the word stage
// is done with the word: the vowel keeps the h and takes no glottal onset
// of a vowel-initial word, and the print-out writes the h back.
TEST_F(DawordsOnTheRoad, AnHFoldedIntoItsVowelIsNoGlottalOnset) {
  const Said cases[] = {
      {"Hallo, er hat Zeit.", "`[.1hA.0lo]"},
      {"Er hat heute Zeit.", "`[.0hAt] `[.1h'oj'.0t@]"},
      {"Wir gehen nach Hause.", "`[.1h'aw'.0z@]"},
  };
  expect_said(cases);
}

}  // namespace
