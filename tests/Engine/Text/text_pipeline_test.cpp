// The text pipeline's preparation of one language run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Text/text_pipeline.h"

namespace {

constexpr int32_t kEnglish = 0x10000;
constexpr int32_t kMandarin = 0x60000;
constexpr int32_t kGerman = 0x40000;
constexpr int32_t kGreek = 0x120000;

kavro_render_voice voice(int32_t pitch = 50) {
  kavro_render_voice v{};
  v.speed = 50;
  v.pitch = pitch;
  v.volume = 100;
  return v;
}

struct Prepared {
  int result;
  kavro_pipeline_run run{};
  Prepared(int32_t dialect, const std::string& text, const kavro_render_voice& v, int voice_tags = 1,
           int32_t wpm = 0, const std::vector<int64_t>& indexes = {}, const std::vector<kavro_param_mark>& marks = {},
           int32_t volume = 80) {
    result = kavro_text_pipeline_prepare(dialect, text.data(), text.size(), voice_tags, volume, wpm, &v,
                                         indexes.empty() ? nullptr : indexes.data(), indexes.size(),
                                         marks.empty() ? nullptr : marks.data(), marks.size(), &run);
  }
  ~Prepared() { kavro_text_pipeline_release(&run); }
  std::string text() const { return std::string(run.text, run.length); }
  // Controls as "code:value@position" words.
  std::string controls() const {
    std::string out;
    for (std::size_t i = 0; i < run.control_count; ++i) {
      if (!out.empty()) out += ' ';
      out += std::to_string(run.controls[i].code) + ":" + std::to_string(run.controls[i].value) + "@" +
             std::to_string(run.controls[i].position);
    }
    return out;
  }
};

TEST(TextPipeline, APresetBecomesControlsWithItsSpeedAndInflectionInTheText) {
  Prepared p(kEnglish, "`v2 word", voice());
  ASSERT_EQ(p.result, 0);
  EXPECT_EQ(p.text(), "`vf30 `vs50  word");
  EXPECT_EQ(p.controls(), "0:1@0 1:50@0 2:81@0 4:0@0 5:50@0 7:100@0");
  EXPECT_EQ(p.run.controls_extracted, 1);
  EXPECT_EQ(p.run.volume, 100);
  for (std::size_t i = 0; i < p.run.control_count; ++i) EXPECT_EQ(p.run.control_sources[i], 0);
}

TEST(TextPipeline, VoiceAnnotationsBecomeControlsBehindTheBlanks) {
  Prepared p(kEnglish, "a `vb70 b`vv20c", voice());
  ASSERT_EQ(p.result, 0);
  // The volume annotation inside the word moved in front of it first.
  EXPECT_EQ(p.text(), "a   bc");
  EXPECT_EQ(p.controls(), "2:70@4 7:20@4");
  EXPECT_EQ(p.run.control_sources[0], 2);
  EXPECT_EQ(p.run.control_sources[1], 8);
}

TEST(TextPipeline, MandarinKeepsPresetsUnlessThePitchIsInHertz) {
  {
    Prepared p(kMandarin, "`v5 ni", voice(50));
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.text(), "`v5 ni");
    EXPECT_EQ(p.run.control_count, 0u);
    EXPECT_EQ(p.run.controls_extracted, 0);
    EXPECT_EQ(p.run.volume, 80);
  }
  {
    Prepared p(kMandarin, "`v5 ni", voice(1200));
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.run.pitch, 1200);
    EXPECT_EQ(p.run.pitch_dial, 65);
    // The preset's speed stays in the text although the preset set it.
    EXPECT_EQ(p.text(), "`vf34 `vs70  ni");
    EXPECT_EQ(p.controls(), "0:0@0 1:50@0 2:69@0 4:0@0 5:0@0 7:100@0");
  }
}

TEST(TextPipeline, MandarinDropsAnnotationsThatRepeatTheVoice) {
  // Speed 50 and gender 0 are in force; head size 60 is new, and the
  // second head size 60 repeats it.
  Prepared p(kMandarin, "`vs50 a `vg0 b `vh60 c `vh60 d", voice(50));
  ASSERT_EQ(p.result, 0);
  EXPECT_EQ(p.text(), " a  b `vh60 c  d");
  // Pitch 50, fluctuation 30, roughness and breathiness 0 and the volume
  // argument 80 are in force: their repeats go, new values stay.
  Prepared q(kMandarin, "`vb50 a `vb60 b `vf30 c `vr0 d `vy0 e `vv80 f `vv90 g `vr10 h", voice(50));
  ASSERT_EQ(q.result, 0);
  EXPECT_EQ(q.text(), " a `vb60 b  c  d  e  f `vv90 g `vr10 h");
  // With parameter marks a pitch stays; with a words-per-minute
  // annotation a speed does.
  Prepared marked(kMandarin, "`vb50 a b", voice(50), 1, 0, {}, {kavro_param_mark{8, 70}});
  ASSERT_EQ(marked.result, 0);
  EXPECT_EQ(marked.text(), "`vb50 a b");
  Prepared rated(kMandarin, "`vwpm180 a `vs50 b", voice(50));
  ASSERT_EQ(rated.result, 0);
  EXPECT_NE(rated.text().find("`vs50 b"), std::string::npos) << rated.text();
}

TEST(TextPipeline, WordsPerMinuteComeFirstAndSlowRatesBecomeRateControls) {
  Prepared p(kEnglish, "go", voice(), 1, 3);
  ASSERT_EQ(p.result, 0);
  EXPECT_EQ(p.text(), "`vwpm5 go");
  EXPECT_EQ(p.run.offsets[0], 0);
  EXPECT_EQ(p.run.offsets[7], 0);
  EXPECT_EQ(p.run.wpm_slow, 1);
  EXPECT_EQ(p.controls(), "8:3@7");
  Prepared fast(kEnglish, "go", voice(), 1, 180);
  EXPECT_EQ(fast.text(), "`vwpm180 go");
  EXPECT_EQ(fast.run.control_count, 0u);
}

TEST(TextPipeline, LeadingPunctuationAndTheTrailingPause) {
  kavro_render_voice v = voice();
  v.pause_mode = 1;
  {
    Prepared p(kEnglish, "(!hi) `p500.", v);
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.text(), "  hi) `p500.");
    EXPECT_EQ(p.run.pause_callback, 0);
  }
  {
    Prepared p(kEnglish, "hi `p0.", v);
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.run.pause_callback, 1);
  }
  {
    Prepared p(kEnglish, "hi `p500. end", v);
    EXPECT_EQ(p.run.pause_callback, 1);
  }
  v.pause_mode = 2;
  Prepared p(kEnglish, "hi", v);
  EXPECT_EQ(p.run.pause_callback, 0);
}

TEST(TextPipeline, MarkersMapOntoWordBoundaries) {
  // Index positions at the start, inside "world" and at the end; a
  // parameter mark at "world".
  Prepared p(kEnglish, "hello world.", voice(), 1, 0, {0, 8, 12}, {{6, 40}});
  ASSERT_EQ(p.result, 0);
  ASSERT_EQ(p.run.mark_count, 4u);
  const int64_t positions[] = {0, 5, 11, 11};
  const int32_t ids[] = {0, 3, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.run.marks[i].position, positions[i]) << i;
    EXPECT_EQ(p.run.marks[i].identifier, ids[i]) << i;
    EXPECT_EQ(p.run.marks[i].kind, -1) << i;
  }
  EXPECT_EQ(p.run.positions[0], 0);
  EXPECT_EQ(p.run.positions[1], -1);
  EXPECT_EQ(p.run.positions[2], INT64_MAX);
  EXPECT_EQ(p.run.positions[3], -1);

  Prepared cjk(kMandarin, "ni hao", voice(), 1, 0, {3});
  ASSERT_EQ(cjk.result, 0);
  EXPECT_EQ(cjk.run.marks[0].kind, -2);
}

// The input step makes a dash with blanks between a word and a number a
// pause; after a word for a temperature it is the number's minus. The
// Greek front reads the dash with its blanks, so it keeps its character
// there; the other voices get the minus written against its number (their
// working text is Windows-1252, the en dash's pause the byte 0x97).
TEST(TextPipeline, ATemperaturesMinusKeepsItsDash) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* kept;
  } cases[] = {
      {kGreek, "Θερμοκρασία - 3", "Θερμοκρασία - 3"},
      {kGreek, "Ελάχιστη \xE2\x80\x93 5", "Ελάχιστη \xE2\x80\x93 5"},
      {kGreek, "Γιάννης - 3 και Γιάννης \xE2\x80\x93 3", "Γιάννης , 3 και Γιάννης \xE2\x80\x94 3"},
      {kEnglish, "Temperature - 3 degrees, page - 3", "Temperature -3 degrees, page , 3"},
      {0x10001, "TEMPERATURE \xE2\x80\x93  3", "TEMPERATURE -3"},
      {kGerman, "Tiefstwerte - 5 Grad", "Tiefstwerte -5 Grad"},
      {0x30000, "TEMP\xC3\x89RATURE - 3 degr\xC3\xA9s", "TEMP\xC9RATURE -3 degr\xE9s"},
      // A hike's descent written against its letter (D- 410 m); spaced from
      // the letter the dash stays a pause.
      {0x30000, "D- 410 m, groupe D - 3", "D-410 m, groupe D , 3"},
      // A free price's age limit, and an article's before an age, is its
      // minus only before the years.
      {0x30000, "gratuit - 6 ans, gratuit - 3 places", "gratuit -6 ans, gratuit , 3 places"},
      {0x30000, "pour les - 14 ans, aux - 12 ans, les - 3 places", "pour les -14 ans, aux -12 ans, les , 3 places"},
      {0x50000, "Temperatura - 3 gradi", "Temperatura -3 gradi"},
      {0x20001, "M\xC3\xADnima - 2", "M\xEDnima -2"},
      {0x70000, "Temperatura - 3 graus", "Temperatura -3 graus"},
      {0x90000, "L\xC3\xA4mp\xC3\xB6tila - 3 astetta, sivu - 3", "L\xE4mp\xF6tila -3 astetta, sivu , 3"},
      // So is a dash after an equation's unknown, in Finnish and Greek.
      {0x90000, "Laske 2x - 4 = 10, Max - 3", "Laske 2x -4 = 10, Max , 3"},
      {kGreek, "Λύστε 2x - 4 = 10", "Λύστε 2x - 4 = 10"},
      // On an equation's right side the minus after a term or a number is
      // written against its number (no later step sees the equals sign); a
      // word between (a date's month), a sentence's end or a score keeps
      // the pause or the hyphen.
      {kEnglish, "y = 2x - 5; f(x) = x \xE2\x80\x93 5", "y = 2x -5; f(x) = x -5"},
      {kGerman, "y = 2.5x - 3; y = 7 - 5", "y = 2.5x -3; y = 7 -5"},
      {0x70000, "y = 2x - 5", "y = 2x -5"},
      {kEnglish, "x = 3 Jan - 5 Feb", "x = 3 Jan - 5 Feb"},
      // Before a lone letter there it is said as the minus's word in the
      // voice's language (the dash steps took it for a pause or dropped it
      // before a word); words on either side, or no equals sign, keep it.
      {kEnglish, "x = 5 - y; y = a - b; f(x) = 3 - x.", "x = 5 minus y; y = a minus b; f(x) = 3 minus x."},
      {kGerman, "y = 2x - b, Montag - Freitag", "y = 2x minus b, Montag - Freitag"},
      {0x30000, "y = a - b", "y = a moins b"},
      {0x90000, "x = 5 - y", "x = 5 miinus y"},
      {kEnglish, "x = Paris - Lyon; a - b; x = 5 - yz", "x = Paris - Lyon; a - b; x = 5 - yz"},
      // Written against a term and a short number too, a blank before it;
      // a span of years or a decimal keeps its hyphen.
      {kEnglish, "y = 7-5; y = 2x-5.", "y = 7 -5; y = 2x -5."},
      {kEnglish, "S = 2020-2021; x = 2.5-3, 10-12 and x = 1, y - 2",
       "S = 2020-2021; x = 2.5-3, 10-12 and x = 1, y , 2"},
      {kEnglish, "x = 1. Then x - 5, won 7 - 5", "x = 1. Then x , 5, won 7 - 5"},
      {kGreek, "y = 2x - 5", "y = 2x - 5"},
      // Between two English clock hours with their am or pm it is their
      // range's dash; an hour with no am or pm after it keeps the pause, as
      // the other voices do.
      {kEnglish, "Open 9am - 1pm, 9:00 AM - 1:00 PM", "Open 9am - 1pm, 9:00 AM - 1:00 PM"},
      {kEnglish, "At 9am - 5 of us, I am - 1pm", "At 9am , 5 of us, I am , 1pm"},
      // Twelve with its noon or midnight closes the range as a meridiem does.
      {kEnglish, "Open 11 am - 12 noon, 9 pm - 12 midnight, 9 am - 12 noons",
       "Open 11 am - 12 noon, 9 pm - 12 midnight, 9 am , 12 noons"},
      // So does a meridiem written with its points; a short form's point
      // before a number keeps the pause.
      {kEnglish, "Open 11 a.m. - 1 p.m., 9 A.M. - 12 noon, Sat. - 5 of us",
       "Open 11 a.m. - 1 p.m., 9 A.M. - 12 noon, Sat. , 5 of us"},
      {kGerman, "Von 9am - 1pm", "Von 9am , 1pm"},
      // So is the dash between two English days each before its month; a
      // word that names no month keeps the pause.
      {kEnglish, "From 3 Jan - 5 Feb, 3 Sept - 15 October", "From 3 Jan - 5 Feb, 3 Sept - 15 October"},
      {kEnglish, "Won 3 Marks - 5 Points, 3 Jan - 5 goals", "Won 3 Marks , 5 Points, 3 Jan , 5 goals"},
      // So is the dash between two German clocks with their minutes, Uhr
      // after the first (the pause said no bis); whole hours, or a count
      // after the dash, keep the pause.
      {kGerman, "Ge\xC3\xB6" "ffnet 9:00 Uhr - 18:00 Uhr, 9.00 Uhr - 12.30", "9:00 Uhr - 18:00 Uhr, 9.00 Uhr - 12.30"},
      {kGerman, "Um 9 Uhr - 18 Uhr, 9:00 Uhr - 18 Leute", "Um 9 Uhr , 18 Uhr, 9:00 Uhr , 18 Leute"},
      // A temperature word with no number after the dash keeps its pause.
      {kEnglish, "Temperature \xE2\x80\x93 high", "Temperature \x97 high"},
  };
  for (const auto& c : cases) {
    Prepared p(c.dialect, c.text, voice());
    ASSERT_EQ(p.result, 0) << c.text;
    EXPECT_NE(p.text().find(c.kept), std::string::npos) << p.text();
  }
  // The minus keeps the source offset of the dash, and the number its own.
  Prepared p(kEnglish, "Temperature - 3", voice());
  ASSERT_EQ(p.result, 0);
  const std::size_t minus = p.text().find("-3");
  ASSERT_NE(minus, std::string::npos);
  EXPECT_EQ(p.run.offsets[minus], 12);
  EXPECT_EQ(p.run.offsets[minus + 1], 14);
}

// A standard's edition year after a colon is said after a pause: the
// colon becomes a comma and a blank (it was read as a clock's, a ratio's
// or by its name). A clock, a colon after no code of capitals and a colon
// before no year keep theirs.
TEST(TextPipeline, AStandardsYearAfterAColonIsSaidAfterAPause) {
  const struct {
    int32_t dialect;
    const char* text;
    const char* prepared;
  } cases[] = {
      {kEnglish, "ISO 9001:2015.", "ISO 9001, 2015."},
      {kGerman, "nach EN 60335-1:2012 und IEC 62368-1:2018", "EN 60335-1, 2012 und IEC 62368-1, 2018"},
      {0x30000, "voir (ISO/IEC 27001:2022)", "(ISO/IEC 27001, 2022)"},
      {kGreek, "κατά ISO 9001:2015", "ISO 9001, 2015"},
      {0x50000, "DIN EN ISO 13485:2016 e 10:30", "ISO 13485, 2016 e 10:30"},
      // Castilian, Mexican and Portuguese read the year after the colon
      // themselves (de dos mil dieciséis).
      {0x20000, "DIN EN ISO 13485:2016 y 10:30", "ISO 13485:2016 y 10:30"},
      {0x20001, "DIN EN ISO 13485:2016 y 10:30", "ISO 13485:2016 y 10:30"},
      {0x70000, "ver (ISO/IEC 27001:2022)", "(ISO/IEC 27001:2022)"},
      {kEnglish, "at 10:30, Gen 3:2015, ISO 9001:15, ISO 9001:2015a, ISO 9001:20150",
       "at 10:30, Gen 3:2015, ISO 9001:15, ISO 9001:2015a, ISO 9001:20150"},
      {kEnglish, "/ISO 9001:1999 and A 12:2000", "/ISO 9001:1999 and A 12:2000"},
  };
  for (const auto& c : cases) {
    Prepared p(c.dialect, c.text, voice());
    ASSERT_EQ(p.result, 0) << c.text;
    EXPECT_NE(p.text().find(c.prepared), std::string::npos) << p.text();
  }
  // The comma and the blank both keep the colon's source offset.
  Prepared p(kEnglish, "ISO 9001:2015", voice());
  ASSERT_EQ(p.result, 0);
  const std::size_t comma = p.text().find(", 2015");
  ASSERT_NE(comma, std::string::npos);
  EXPECT_EQ(p.run.offsets[comma], 8);
  EXPECT_EQ(p.run.offsets[comma + 1], 8);
  EXPECT_EQ(p.run.offsets[comma + 2], 9);
}

TEST(TextPipeline, BadArgumentsAndMarkersAreRefused) {
  EXPECT_EQ(Prepared(kEnglish, "hi", voice(), 1, 0, {}, {{1, 101}}).result, -1);
  EXPECT_EQ(Prepared(kEnglish, "hi", voice(), 1, 0, {3}).result, -1);  // behind the text
  EXPECT_EQ(Prepared(kEnglish, "hi", voice(101)).result, -1);
  EXPECT_EQ(Prepared(kEnglish, "hi", voice(1000)).result, -1);
  EXPECT_EQ(Prepared(kEnglish, "hi", voice(25001)).result, -1);
  EXPECT_EQ(Prepared(kEnglish, "\xE4\xB8\xAD", voice()).result, -1);  // no single-byte form
  kavro_render_voice v = voice(101);
  v.pitch_override = 71;
  EXPECT_EQ(Prepared(kEnglish, "hi", v).result, 0);
  kavro_pipeline_run run{};
  EXPECT_EQ(kavro_text_pipeline_prepare(kEnglish, nullptr, 0, 1, 80, 0, &v, nullptr, 0, nullptr, 0, &run), -1);
  EXPECT_EQ(kavro_text_pipeline_prepare(kEnglish, "hi", 2, 1, 80, 0, &v, nullptr, 1, nullptr, 0, &run), -1);
}

TEST(TextPipeline, AnEmptyTextStillPreparesItsMarkers) {
  Prepared p(kGerman, "", voice(), 1, 0, {0, 0});
  ASSERT_EQ(p.result, 0);
  EXPECT_EQ(p.run.length, 0u);
  EXPECT_EQ(p.run.pitch, 65);  // German without an override
  ASSERT_EQ(p.run.mark_count, 2u);
  EXPECT_EQ(p.run.positions[0], 0);
}

TEST(AnnotationBoundary, StepsOverAnnotationsToTheWordEdge) {
  const char* text = "ab `vs50 cd, ef";
  const std::size_t n = std::strlen(text);
  std::vector<int64_t> offsets(n + 1);
  for (std::size_t i = 0; i <= n; ++i) offsets[i] = static_cast<int64_t>(i);
  const struct {
    int64_t wanted;
    std::size_t position;
  } cases[] = {{0, 0}, {1, 2}, {4, 8}, {10, 11}, {12, 11}, {13, 11}, {14, 15}, {15, 15}, {99, 15}};
  for (const auto& c : cases) {
    kavro_boundary_state state{0};
    EXPECT_EQ(annotation_boundary(text, n, offsets.data(), c.wanted, &state), c.position) << c.wanted;
  }
  kavro_boundary_state state{0};
  EXPECT_EQ(annotation_boundary("", 0, offsets.data(), 3, &state), 0u);
}

}  // namespace

namespace {

int32_t no_pcm(void*, const int16_t*, size_t) { return 0; }

TEST(TextPipelineCapture, TheCaptureTakesTheRunsVoiceAndSwitches) {
  kavro_session session{};
  session.rate = 22050.0f;
  int context = 0;
  {
    // German without a pitch override: the pitch dial is 65 and the base
    // ratio follows the caller's pitch.
    kavro_render_voice v = voice(90);
    v.head_size = 61;
    v.speed_override = -3;
    Prepared p(kGerman, "`vv40 ja", v, 1, 0, {2}, {{3, 20}});
    ASSERT_EQ(p.result, 0);
    kavro_capture capture;
    kavro_render_state state;
    kavro_text_pipeline_capture(&p.run, kGerman, 80, 1, &v, nullptr, 1, 1, &session, no_pcm, nullptr, &context,
                                &capture, &state);
    const int32_t base[8] = {0, 60, 65, 30, 0, 0, 0, 100};
    EXPECT_EQ(std::memcmp(capture.base_voice, base, sizeof base), 0);
    EXPECT_EQ(capture.packed_frication_switch, 1);
    EXPECT_EQ(capture.packed_volume_switch, 0);
    EXPECT_EQ(capture.sticky_switch, 0);
    EXPECT_EQ(capture.controls_drive_voice, 1);
    EXPECT_EQ(capture.pitch_code, -1);
    EXPECT_EQ(capture.speed_code, -1);
    EXPECT_EQ(capture.base_pitch_code, 65);
    EXPECT_EQ(capture.head_size, 60);
    EXPECT_EQ(capture.positions, p.run.positions);
    EXPECT_EQ(capture.positions_length, 2u);
    EXPECT_EQ(capture.control_capacity, 1u);
    EXPECT_NE(capture.controls, nullptr);
    EXPECT_EQ(capture.sequence_table, p.run.control_sources);
    EXPECT_EQ(capture.render, &state);
    EXPECT_DOUBLE_EQ(state.base_pitch_ratio, 1.2);
    EXPECT_EQ(state.sink.block_length, 220u);
    EXPECT_EQ(state.sink.next_block_length, 441u);
    EXPECT_EQ(state.sink.context, &context);
    EXPECT_EQ(state.index_count, 1);
    EXPECT_EQ(state.mark_count, 1);
  }
  {
    // English text without a voice annotation: no control comes, so the
    // controls drive the request's own voice at the caller's volume, with
    // no pitch or speed code that would rescale the rules' pitch or time.
    kavro_render_voice v = voice();
    v.head_size = 1 + 44;
    v.breathiness = 20;
    Prepared p(kEnglish, "Hello world.", v, 0);
    ASSERT_EQ(p.result, 0);
    ASSERT_EQ(p.run.control_count, 0u);
    kavro_capture capture;
    kavro_render_state state;
    kavro_text_pipeline_capture(&p.run, kEnglish, 80, 0, &v, nullptr, 0, 0, &session, no_pcm, nullptr, nullptr,
                                &capture, &state);
    EXPECT_EQ(capture.controls_drive_voice, 1);
    const kavro_voice_record& c = state.controls_voice;
    EXPECT_EQ(c.volume, 80);
    EXPECT_EQ(c.pitch_code, -1);
    EXPECT_EQ(c.speed, -1);
    EXPECT_EQ(c.base_pitch_code, capture.base_pitch_code);
    EXPECT_EQ(c.head_size, 44);
    EXPECT_EQ(c.breathiness, 20);
    EXPECT_EQ(c.gender, capture.gender);
    EXPECT_EQ(c.rate, 22050.0f);
  }
  {
    // Mandarin with its pitch in Hz; Castilian keeps frication sticky.
    const kavro_render_voice v = voice(1200);
    Prepared p(kMandarin, "ni", v);
    ASSERT_EQ(p.result, 0);
    kavro_capture capture;
    kavro_render_state state;
    kavro_text_pipeline_capture(&p.run, kMandarin, 80, 0, &v, nullptr, 0, 0, &session, no_pcm, nullptr, nullptr,
                                &capture, &state);
    EXPECT_EQ(capture.packed_volume_switch, 1);
    EXPECT_DOUBLE_EQ(state.base_pitch_ratio, pitch_ratio(1200));
    EXPECT_DOUBLE_EQ(state.mark_pitch_ratio, kavro_voice_pitch_f0_scale(65));
    kavro_text_pipeline_capture(&p.run, 0x20000, 80, 0, &v, nullptr, 0, 0, &session, no_pcm, nullptr, nullptr,
                                &capture, &state);
    EXPECT_EQ(capture.sticky_switch, 1);
  }
}

}  // namespace
