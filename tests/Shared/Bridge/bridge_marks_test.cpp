// Marks in a voice's text, through the shipped library and its real
// programs: each comes once, in order, between the blocks of the audio
// around its place, and the audio is the same as without them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pv_bridge.h"

namespace {

struct Heard {
  std::vector<int16_t> pcm;
  std::vector<std::pair<int32_t, size_t>> marks;  // (mark, samples before it)
  int32_t stopAtMark = -1;
};

int32_t keep(const int16_t* samples, int32_t count, void* user) {
  auto* h = static_cast<Heard*>(user);
  h->pcm.insert(h->pcm.end(), samples, samples + count);
  return 0;
}

int32_t reached(int32_t mark, void* user) {
  auto* h = static_cast<Heard*>(user);
  h->marks.emplace_back(mark, h->pcm.size());
  return mark == h->stopAtMark ? 1 : 0;
}

// The text with "|" where the marks go, and the offsets. A "^" is a mark
// too, one that may come with the next (joined says which are).
std::pair<std::string, std::vector<int32_t>> marked(const std::string& written, std::vector<bool>* joined = nullptr) {
  std::string text;
  std::vector<int32_t> offsets;
  for (char c : written) {
    if (c == '|' || c == '^') {
      offsets.push_back(static_cast<int32_t>(text.size()));
      if (joined != nullptr) joined->push_back(c == '^');
    } else {
      text += c;
    }
  }
  return {text, offsets};
}

// Every mark came, once and in order, none before the one ahead of it.
void expect_each_in_order(const Heard& with, size_t count) {
  ASSERT_EQ(with.marks.size(), count);
  for (size_t k = 0; k < count; ++k) {
    EXPECT_EQ(with.marks[k].first, static_cast<int32_t>(k));
    if (k > 0) {
      EXPECT_GE(with.marks[k].second, with.marks[k - 1].second) << k;
    }
  }
}

class Marks : public ::testing::Test {
 protected:
  pv_voice* open(int32_t dialect) {
    pv_voice* v = pv_voice_open_lang(1, dialect);
    if (v != nullptr) {
      pv_voice_preset_params(v, &request_.voice);
      request_.prosody = {1, 0, 1, 1};
      request_.sample_rate = 11025;
    }
    return v;
  }
  // The text spoken with the marks at the offsets, and without them: the
  // audio is the same.
  Heard speak_marked(pv_voice* v, const std::string& text, const std::vector<int32_t>& offsets) {
    Heard plain, with;
    EXPECT_EQ(pv_voice_speak(v, text.c_str(), &request_, &keep, &plain), 0);
    EXPECT_EQ(pv_voice_speak_marked(v, text.c_str(), &request_, offsets.data(), static_cast<int32_t>(offsets.size()),
                                    &keep, &reached, &with),
              0);
    EXPECT_EQ(with.pcm, plain.pcm);
    return with;
  }
  pv_request request_{};
};

TEST_F(Marks, EachComesOnceInOrderAndTheAudioStaysTheSame) {
  struct Case {
    int32_t dialect;
    const char* text;
  } cases[] = {
      // The US English prepass reads "5 kg" and the stray comma across the
      // marks as it does without them.
      {0x10000, "|It weighs| 5| kg ,| and| then| it| is| done.| Next one.|"},
      {0x10001, "|Half| past| three.| It's| late.|"},
      {0x20000, "|Hola| buenos| días.| Son| las| dos.|"},
      {0x20001, "|Vivo| en| la| Ciudad| de| México.|"},
      {0x120000, "|Καλημέρα| σας.| Είμαι| εδώ| στην| Αθήνα.|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    pv_voice* v = open(c.dialect);
    ASSERT_NE(v, nullptr);
    const auto [text, offsets] = marked(c.text);
    const Heard with = speak_marked(v, text, offsets);
    ASSERT_NO_FATAL_FAILURE(expect_each_in_order(with, offsets.size()));
    // The marks between words fall inside the audio, spread over it.
    for (size_t k = 1; k + 1 < offsets.size(); ++k) {
      EXPECT_GT(with.marks[k].second, 0u) << k;
      EXPECT_LT(with.marks[k].second, with.pcm.size()) << k;
    }
    EXPECT_GT(with.marks[offsets.size() / 2].second, with.pcm.size() / 5);
    EXPECT_LT(with.marks[offsets.size() / 2].second, with.pcm.size() * 4 / 5);
    EXPECT_EQ(with.marks.back().second, with.pcm.size());
    pv_voice_close(v);
  }
}

// Offsets are places in the caller's text: a mark after a word written
// with combining marks comes where it does after the precomposed word, in
// the same audio, though the letter took more bytes of the text; so does
// one after a word with a letter its voice reads as the base letter.
TEST_F(Marks, AfterADecomposedWordTheyFallAsAfterThePrecomposedOne) {
  const struct Case {
    int32_t dialect;
    const char* longer;
    const char* read_as;
  } cases[] = {
      {0x30000, "|Un cafe\u0301| noir| et c\u0327a|.|", "|Un caf\u00E9| noir| et \u00E7a|.|"},
      {0x120000, "|\u039A\u03B1\u03BB\u03B7\u03BC\u03B5\u0301\u03C1\u03B1| \u03C3\u03B1\u03C2.|",
       "|\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1| \u03C3\u03B1\u03C2.|"},
      {0x40000, "|M\u0101ori| und \u0141o\u0301dz\u0301|.|", "|Maori| und L\u00F3dz|.|"},
      {0x10000, "|Dvo\u0159\u00E1k| in M\u0101ori|.|", "|Dvor\u00E1k| in Maori|.|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longer);
    pv_voice* v = open(c.dialect);
    ASSERT_NE(v, nullptr);
    const auto [nfd, nfd_offsets] = marked(c.longer);
    const auto [nfc, nfc_offsets] = marked(c.read_as);
    ASSERT_NE(nfd_offsets, nfc_offsets);  // the longer letters take more bytes
    Heard decomposed, precomposed;
    ASSERT_EQ(pv_voice_speak_marked(v, nfd.c_str(), &request_, nfd_offsets.data(),
                                    static_cast<int32_t>(nfd_offsets.size()), &keep, &reached, &decomposed),
              0);
    ASSERT_EQ(pv_voice_speak_marked(v, nfc.c_str(), &request_, nfc_offsets.data(),
                                    static_cast<int32_t>(nfc_offsets.size()), &keep, &reached, &precomposed),
              0);
    EXPECT_FALSE(precomposed.pcm.empty());
    EXPECT_EQ(decomposed.pcm, precomposed.pcm);
    EXPECT_EQ(decomposed.marks, precomposed.marks);
    EXPECT_EQ(decomposed.marks.size(), nfd_offsets.size());
    pv_voice_close(v);
  }
}

// A mark at the first word of a text that begins with blanks, blank lines
// or an opening bracket comes before that word's audio, as one at offset 0
// does, and the next one after it.
TEST_F(Marks, AtTheFirstWordBehindBlanksTheyComeBeforeItsAudio) {
  const struct Case {
    int32_t dialect;
    const char* text;
  } cases[] = {
      {0x10000, "  |Leading |spaces."},
      {0x40000, "\n\n|Blank |lines."},
      {0x90000, " ( |Hyvää |päivää)."},
      {0x120000, "\t|Καλημέρα |σας."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    pv_voice* v = open(c.dialect);
    ASSERT_NE(v, nullptr);
    const auto [text, offsets] = marked(c.text);
    Heard h;
    ASSERT_EQ(pv_voice_speak_marked(v, text.c_str(), &request_, offsets.data(), static_cast<int32_t>(offsets.size()),
                                    &keep, &reached, &h),
              0);
    ASSERT_EQ(h.marks.size(), 2u);
    EXPECT_EQ(h.marks[0].second, 0u);
    EXPECT_GT(h.marks[1].second, h.pcm.size() / 5);
    EXPECT_LT(h.marks[1].second, h.pcm.size());
    pv_voice_close(v);
  }
}

// A mark at any byte of the text, also between the bytes of a letter, or
// between a letter and the combining mark it is composed with, or inside
// a word the US English prepass reads as a whole: the speech is the one
// without marks, and every mark comes, in order.
TEST_F(Marks, AtEveryByteTheyLeaveTheSpeechAsItWas) {
  const struct Case {
    int32_t dialect;
    const char* text;
  } cases[] = {
      {0x120000, "\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1! \u03A4\u03B9 \u03BA\u03AC\u03BD\u03B5\u03B9\u03C2;"},
      {0x30000, "O\u00F9 est le c\u0153ur? Un cafe\u0301."},
      {0x40000, "Die Gr\u00F6\u00DFe der Stra\u00DFe."},
      {0x10000, "Dr. Smith paid $1,234.56 for 3 kg, e.g. at someone@example.org."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    pv_voice* v = open(c.dialect);
    ASSERT_NE(v, nullptr);
    const std::string text = c.text;
    std::vector<int32_t> offsets;
    for (size_t i = 0; i <= text.size(); ++i) offsets.push_back(static_cast<int32_t>(i));
    const Heard with = speak_marked(v, text, offsets);
    EXPECT_FALSE(with.pcm.empty());
    ASSERT_NO_FATAL_FAILURE(expect_each_in_order(with, offsets.size()));
    pv_voice_close(v);
  }
}

// Where the reading looks past punctuation before it cuts the sentence
// (German at ; : ! ? and at periods of abbreviations, ordinals and dates),
// and after the periods that close a word, each mark comes after the audio
// of the word before it and before its own word's: "|" marks such a place,
// "^" one inside a stretch the rules read as one (an amount and its
// currency), which may come with the next.
TEST_F(Marks, AfterPunctuationTheReadingLooksPastTheyComeBetweenTheirWords) {
  const struct Case {
    int32_t dialect;
    const char* text;
  } cases[] = {
      {0x40000, "er; auf |Wiedersehen."},
      {0x40000, "er; |auf |Wiedersehen |heute."},
      {0x40000, "er: |auf |Wiedersehen |heute."},
      {0x40000, "|z. |B. |usw. |bzw. |ca. |50 |St\u00FCck."},
      {0x40000, "|Es |kostet |1.234,56 ^\u20AC |am |5. |Januar |2027."},
      {0x20000, "|Sr. |P\u00E9rez |y |Sra. |L\u00F3pez |vienen."},
      {0x10000, "|Dr. |Smith |is |here."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    pv_voice* v = open(c.dialect);
    ASSERT_NE(v, nullptr);
    std::vector<bool> joined;
    const auto [text, offsets] = marked(c.text, &joined);
    const Heard with = speak_marked(v, text, offsets);
    ASSERT_EQ(with.marks.size(), offsets.size());
    const size_t total = with.pcm.size();
    for (size_t k = 0; k < offsets.size(); ++k) {
      EXPECT_EQ(with.marks[k].first, static_cast<int32_t>(k));
      if (offsets[k] == 0) {
        EXPECT_EQ(with.marks[k].second, 0u) << k;
      } else if (k == 0) {
        EXPECT_GT(with.marks[k].second, 0u) << k;
      } else if (!joined[k - 1]) {
        EXPECT_GT(with.marks[k].second, with.marks[k - 1].second) << k;
      } else {
        EXPECT_GE(with.marks[k].second, with.marks[k - 1].second) << k;
        EXPECT_GT(with.marks[k].second, 0u) << k;
      }
    }
    // The last word is still to be heard after the last mark.
    EXPECT_LT(with.marks.back().second, total * 9 / 10);
    pv_voice_close(v);
  }
}

// After a period, question or exclamation mark that ends a sentence a
// mark comes after that sentence's audio and its pause, where the next
// sentence begins: the samples before it are pinned.
TEST_F(Marks, AfterASentencesEndTheyComeAfterItsPause) {
  const struct Case {
    int32_t dialect;
    const char* text;
    std::vector<size_t> at;
  } cases[] = {
      {0x10000, "One two three four. |Five six.", {22121}},
      {0x10000, "Is it four? |Five! |Six.", {17688, 26785}},
      {0x40000, "Er kommt heute. |Wir gehen.", {15400}},
      {0x20000, "Hola buenos d\u00EDas. |Son las dos.", {18579}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    pv_voice* v = open(c.dialect);
    ASSERT_NE(v, nullptr);
    const auto [text, offsets] = marked(c.text);
    const Heard with = speak_marked(v, text, offsets);
    std::vector<size_t> at;
    for (const auto& m : with.marks) at.push_back(m.second);
    EXPECT_EQ(at, c.at);
    pv_voice_close(v);
  }
}

// A long text with no full stop and a mark at every word, as a screen
// reader hands over a chapter: the voice cuts it into sentences where it
// cuts the text without marks. Uncut, a thousand marked words ran past
// the sentence clock and their speech was lost. The Castilian program
// (Castilian, Mexican, and Greek, which it speaks too) counts the pending
// sentence by the characters read: the blank the reader ends each piece
// with and the text's own blank after the mark were both counted, and
// the sentence was cut a word early where a mark stood at the cut.
TEST_F(Marks, AtEveryWordOfALongTextWithNoStopTheSentencesAreCutAsWithout) {
  const struct Case {
    int32_t dialect;
    const char* words;
  } cases[] = {
      {0x10000, "the dog ran through the green garden "},
      {0x40000, "der Hund lief heute durch den Garten "},
      {0x30000, "le chat marche dans le jardin vert "},
      {0x20000, "el perro corre por el parque verde "},
      {0x20001, "el perro corre por el parque verde "},
      {0x120000, "ο σκύλος τρέχει στο πράσινο πάρκο σήμερα "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    std::string written;
    for (int k = 0; k < 150; ++k) written += c.words;
    // A mark before each word.
    std::string with_marks = "|";
    for (char ch : written) with_marks += ch == ' ' ? std::string(" |") : std::string(1, ch);
    with_marks.back() = '.';
    pv_voice* v = open(c.dialect);
    ASSERT_NE(v, nullptr);
    const auto [text, offsets] = marked(with_marks);
    ASSERT_EQ(offsets.size(), 1050u);
    const Heard with = speak_marked(v, text, offsets);
    EXPECT_FALSE(with.pcm.empty());
    expect_each_in_order(with, offsets.size());
    pv_voice_close(v);
  }
}

// The shortest text of those words that showed it: 198 words (989
// characters) and one mark, before the 197th word. Counting both blanks at
// the mark, the marked text reached the sentence limit at the word after
// it and was cut there, a word before the text without marks.
TEST_F(Marks, OneMarkWhereTheCastilianSentenceLimitFallsLeavesTheCutWhereItWas) {
  for (const int32_t dialect : {0x20000, 0x20001}) {
    SCOPED_TRACE(dialect);
    std::string written;
    for (int k = 0; k < 28; ++k) written += "el perro corre por el parque verde ";
    written += "|el perro.";
    pv_voice* v = open(dialect);
    ASSERT_NE(v, nullptr);
    const auto [text, offsets] = marked(written);
    ASSERT_EQ(text.size(), 989u);
    const Heard with = speak_marked(v, text, offsets);
    expect_each_in_order(with, 1);
    EXPECT_GT(with.marks[0].second, with.pcm.size() * 9 / 10);
    pv_voice_close(v);
  }
}

TEST_F(Marks, StopsRefusalsAndTextsWithNothingToSay) {
  pv_voice* v = open(0x10000);
  ASSERT_NE(v, nullptr);
  const auto [text, offsets] = marked("One| two| three| four.|");
  const auto n = static_cast<int32_t>(offsets.size());
  // A mark callback that stops ends the utterance: no audio or mark after.
  Heard stopped;
  stopped.stopAtMark = 1;
  EXPECT_EQ(pv_voice_speak_marked(v, text.c_str(), &request_, offsets.data(), n, &keep, &reached, &stopped), 1);
  ASSERT_EQ(stopped.marks.size(), 2u);
  EXPECT_EQ(stopped.marks.back().second, stopped.pcm.size());
  // Offsets out of order or past the text, or no mark callback.
  const int32_t backwards[] = {4, 2};
  const int32_t beyond[] = {1, 99};
  Heard h;
  EXPECT_EQ(pv_voice_speak_marked(v, text.c_str(), &request_, backwards, 2, &keep, &reached, &h), -1);
  EXPECT_EQ(pv_voice_speak_marked(v, text.c_str(), &request_, beyond, 2, &keep, &reached, &h), -1);
  EXPECT_EQ(pv_voice_speak_marked(v, text.c_str(), &request_, offsets.data(), n, &keep, nullptr, &h), -1);
  EXPECT_TRUE(h.marks.empty());
  // Nothing to say: the marks are all there is.
  const int32_t ends[] = {0, 3};
  EXPECT_EQ(pv_voice_speak_marked(v, " ?!", &request_, ends, 2, &keep, &reached, &h), 0);
  EXPECT_EQ(h.marks, (std::vector<std::pair<int32_t, size_t>>{{0, 0}, {1, 0}}));
  EXPECT_TRUE(h.pcm.empty());
  // The caller's own control bytes are no marks of ours.
  Heard odd;
  const std::string controls = std::string("Red\x01\x11\x12 and blue.");
  const int32_t one[] = {3};
  EXPECT_EQ(pv_voice_speak_marked(v, controls.c_str(), &request_, one, 1, &keep, &reached, &odd), 0);
  EXPECT_EQ(odd.marks.size(), 1u);
  EXPECT_GT(odd.pcm.size(), odd.marks[0].second);
  // The voice speaks as before afterwards.
  Heard again;
  EXPECT_EQ(pv_voice_speak(v, text.c_str(), &request_, &keep, &again), 0);
  EXPECT_FALSE(again.pcm.empty());
  pv_voice_close(v);
}

// A refused phonetic block's note names the byte of the caller's text,
// not of the text with the marks' places written into it.
TEST_F(Marks, ARefusedBlocksNoteNamesItsByteInTheTextWithoutThem) {
  pv_set_voice_tags(1);
  for (const int32_t dialect : {0x10000, 0x120000}) {
    pv_voice* v = open(dialect);
    ASSERT_NE(v, nullptr);
    const auto [text, offsets] = marked("h\xc3\xa9llo| `vv80 so| `[.1lYk .0In]| now.| And `[.1lYk .0In] now");
    Heard with;
    testing::internal::CaptureStderr();
    EXPECT_EQ(pv_voice_speak_marked(v, text.c_str(), &request_, offsets.data(), static_cast<int32_t>(offsets.size()),
                                    &keep, &reached, &with),
              0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\" at byte 16 "), std::string::npos) << std::hex << dialect << ": " << said;
    EXPECT_NE(said.find("\" at byte 39 "), std::string::npos) << std::hex << dialect << ": " << said;
    pv_voice_close(v);
  }
  pv_set_voice_tags(0);
}

}  // namespace
