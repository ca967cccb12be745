#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Shared/SSML.h"

namespace {

using namespace parlandor::SSML;

// A segment written compactly: text, time, strength, break, boundary and
// the three prosody numbers.
struct Want {
  std::string text;
  long long timeMs = 0;
  long long strengthMs = 0;
  bool hasBreak = false;
  Boundary boundary = Boundary::none;
  Prosody prosody{};
};

void expectSegments(const std::string& ssml, const std::vector<Want>& want) {
  SCOPED_TRACE(ssml);
  auto got = segments(ssml);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].text, want[i].text);
    EXPECT_EQ(got[i].pause.timeMs, want[i].timeMs);
    EXPECT_EQ(got[i].pause.strengthMs, want[i].strengthMs);
    EXPECT_EQ(got[i].pause.hasBreak, want[i].hasBreak);
    EXPECT_EQ(got[i].pause.boundary, want[i].boundary);
    EXPECT_NEAR(got[i].prosody.semitones, want[i].prosody.semitones, 1e-9);
    EXPECT_NEAR(got[i].prosody.range, want[i].prosody.range, 1e-9);
    EXPECT_NEAR(got[i].prosody.volume, want[i].prosody.volume, 1e-9);
  }
}

// A segment of the given text with an empty pause and the base prosody.
Segment text(std::string t) {
  Segment s;
  s.text = std::move(t);
  return s;
}

constexpr Boundary kSentence = Boundary::sentence;
constexpr Boundary kParagraph = Boundary::paragraph;

TEST(SSMLSegments, BreaksBoundariesAndProsody) {
  expectSegments("<speak><break time=\"500ms\"/>Hello</speak>",
                 {{"", 500, 0, true}, {"Hello"}});
  expectSegments("Hello <break/> world", {{"Hello", 0, 300, true}, {"world"}});
  expectSegments("Hi<break time='1s'/><break strength='weak'/><break time='250'/>there",
                 {{"Hi", 1250, 200, true}, {"there"}});
  expectSegments("<s>One.</s><s>Two.</s>", {{"One.", 0, 0, false, kSentence}, {"Two."}});
  expectSegments("<s>One.</s><p/><s>Two.</s>", {{"One.", 0, 0, false, kParagraph}, {"Two."}});
  expectSegments("<p>One.</p><p>Two.</p>", {{"One.", 0, 0, false, kParagraph}, {"Two."}});
  expectSegments("One.<p/><s/>Two.", {{"One.", 0, 0, false, kParagraph}, {"Two."}});
  expectSegments("a <prosody pitch=\"+2st\">b c</prosody> d",
                 {{"a"}, {"b c", 0, 0, false, Boundary::none, {2, 1, 1}}, {"d"}});
  // Nested scopes build on each other; a stray end tag stops at the base.
  expectSegments("<prosody volume='50%'><prosody volume='-50%'>q</prosody>r</prosody></prosody>s",
                 {{"q", 0, 0, false, Boundary::none, {0, 1, 0.25}},
                  {"r", 0, 0, false, Boundary::none, {0, 1, 0.5}},
                  {"s"}});
  expectSegments("a <prosody pitch='+5st'/> b</prosody> c", {{"a b c"}});
  // A boundary before any text or after the last one has no effect.
  expectSegments("<speak><p><s>Only</s></p></speak>", {{"Only"}});
  expectSegments("Text<break time='2s'/>", {{"Text", 2000, 0, true}});
}

TEST(SSMLSegments, EmptyAndSilentRequests) {
  expectSegments("", {});
  expectSegments("  <speak>\n <p> </p> <emphasis/> </speak> ", {});
  expectSegments("<speak><break strength='strong'/></speak>", {{"", 0, 500, true}});
}

TEST(SSMLSegments, OtherElementsOnlySeparateWords) {
  expectSegments("<emphasis>big</emphasis><sub alias='Doctor'>Dr.</sub>x<foo:bar a='1'>y</foo:bar>",
                 {{"big Dr. x y"}});
  expectSegments("a<!-- <break/> comment -->b<?pi x?>c", {{"a b c"}});
  // A "<" that nothing closes is text.
  expectSegments("1 < 2", {{"1 < 2"}});
  expectSegments("1 <\xCC\xB8 2 >", {{"1 <\xCC\xB8 2 >"}});
  expectSegments("a <!-- never closed > b", {{"a <!-- never closed > b"}});
  // A "<" that opens no well-formed tag keeps the words up to a later ">".
  expectSegments("a < b and c > d", {{"a < b and c > d"}});
  expectSegments("x<y and z>w", {{"x<y and z>w"}});
  expectSegments("<b>bold</b> and 3<4>2", {{"bold and 3<4>2"}});
  expectSegments("<p>a <- b -> c</p>", {{"a <- b -> c"}});
  expectSegments("t<a b='<'>u", {{"t<a b='<'>u"}});
  // A value without quotes still makes a tag, never words: it only goes
  // unread, so this break has the default strength.
  expectSegments("x <break time=2s/> y", {{"x", 0, 300, true}, {"y"}});
  expectSegments("x <prosody pitch=+2st volume = soft>y</prosody> <mark name=m/>z", {{"x y z"}});
  expectSegments("a<b=c>d <e f=>g", {{"a<b=c>d <e f=>g"}});
  expectSegments("x </ b> y <a b=\"1\"c='2'> z", {{"x </ b> y <a b=\"1\"c='2'> z"}});
  // Well-formed tags still are, a ">" inside a quoted value included.
  // So is a speech-markup element's tag that is not well formed, when a
  // ">" closes it before any other "<".
  expectSegments("x <mark name=\"a>b\"/>y<break\ntime = '1s' / >z</ p >", {{"x y", 1000, 0, true}, {"z</ p >"}});
  expectSegments("a <break time=\"1s'/> b <mark name=\"x/> c <SSML:Prosody pitch='+2st\">d", {{"a", 1000, 0, true}, {"b c"}, {"d", 0, 0, false, Boundary::none, {2, 1, 1}}});
  expectSegments("a <prosody pitch='+2st' b < c > d <breaking> e", {{"a <prosody pitch='+2st' b < c > d e"}});
  // Words after such a name, with no attribute among them, are prose.
  expectSegments("i <s and t> j, x <p or q> y", {{"i <s and t> j, x <p or q> y"}});
  expectSegments("x <mark name=\"a>b\"/>y<break\ntime = '1s'/>z</p >", {{"x y", 1000, 0, true}, {"z"}});
  expectSegments("<say-as interpret-as='characters'>a<b</say-as>", {{"a, <, b"}});
  // "<!" and "<?" open a declaration, instruction or CDATA section only as
  // XML has them; the content of CDATA is text.
  expectSegments("a <! b c > d <? e ?> f", {{"a <! b c > d <? e ?> f"}});
  expectSegments("<!DOCTYPE speak><?xml version='1.0'?>t<?pi x > y?>u", {{"t u"}});
  expectSegments("x <![CDATA[a < b & c]]> y <![CDATA[never closed", {{"x a < b & c y <![CDATA[never closed"}});
  // A document type's internal subset is markup to its "]>", whatever "<"
  // and ">" its declarations hold; the entities it declares are never
  // expanded, nor the files it names read.
  expectSegments("<!DOCTYPE speak [<!ENTITY x \"expanded\"> <!ENTITY y SYSTEM \"file:///etc/passwd\">\n]  >"
                 "<speak>a &x; &y; b</speak>",
                 {{"a &x; &y; b"}});
  expectSegments("<!doctype speak [<!ENTITY a \"b\">]><!DOCTYPE s [<!-- x ]> y -->]>t", {{"t"}});
  expectSegments("<!DOCTYPE speak [<!ATTLIST speak a CDATA \"]>\"> <?pi ']>'?> ] >quoted", {{"quoted"}});
  // Without a subset, or without its end, the first ">" ends it.
  expectSegments("<!DOCTYPE speak>a]>b <!DOCTYPE x [ never closed> c", {{"a]>b c"}});
}

TEST(SSMLSegments, DescriptionsAndMetadataAreNotSaid) {
  // An audio clip is never played, so its fallback text is said, but not
  // the description of the clip.
  expectSegments("<audio src='door.wav'><desc>door slams</desc>Knock knock.</audio>", {{"Knock knock."}});
  expectSegments("<speak><metadata><rdf:RDF><rdf:Description dc:title='T'>Title words</rdf:Description>"
                 "</rdf:RDF></metadata>Hello<meta name='seeAlso' content='x'/> there</speak>",
                 {{"Hello there"}});
  expectSegments("<metadata><desc>a</desc>b<break time='1s'/></metadata>c <META>d</META>e", {{"c e"}});
  // Without an end tag after it, an element hides nothing.
  expectSegments("<desc>x</desc>y <desc>z", {{"y z"}});
  expectSegments("<desc/>w <metadata>never closed", {{"w never closed"}});
}

TEST(SSMLSegments, SayAsSpellsOut) {
  expectSegments("x <say-as interpret-as=\"characters\">AB C</say-as> y", {{"x A, B, C y"}});
  EXPECT_EQ(spellOutSayAs("<SAY-AS interpret-as='Letters'>a<b/>&amp;c</say-as>"), " a, &amp;, c ");
  EXPECT_EQ(spellOutSayAs("<say-as interpret-as='spell-out'>e\xCC\x81t</say-as>"),
            " e\xCC\x81, t ");
  // Spelled-out markup characters stay text and open no tag.
  expectSegments("<say-as interpret-as='characters'>&lt;b&gt;</say-as>", {{"<, b, >"}});
  // Other types read as their content.
  expectSegments("<say-as interpret-as='date'>2024</say-as>", {{"2024"}});
  // An empty spell-out element spells nothing: the text after it, up to a
  // later say-as, keeps its words and its break.
  expectSegments("<say-as interpret-as='characters'/>Hi <break time='1s'/><say-as interpret-as='date'>2024</say-as>",
                 {{"Hi", 1000, 0, true}, {"2024"}});
  expectSegments("x <say-as interpret-as=\"letters\" /> y <say-as interpret-as='letters'>ab</say-as>", {{"x y a, b"}});
}

TEST(SSMLSegments, DigitRunsJoinAcrossSentences) {
  expectSegments("<s>123</s><s>456</s>", {{"123 456"}});
  expectSegments("<s>123</s><s>456</s><s>789</s>.", {{"123 456 789", 0, 0, false, kSentence}, {"."}});
  // A break, different prosody or a word keeps them apart.
  expectSegments("123<break/><s>456</s>", {{"123", 0, 300, true, kSentence}, {"456"}});
  expectSegments("<s>123</s><prosody pitch='+1st'>456</prosody>",
                 {{"123", 0, 0, false, kSentence}, {"456", 0, 0, false, Boundary::none, {1, 1, 1}}});
  expectSegments("<s>12a</s><s>456</s>", {{"12a", 0, 0, false, kSentence}, {"456"}});
}

// Each segment's text and marks, written "text|name@offset,...".
std::vector<std::string> marksOf(const std::string& ssml) {
  std::vector<std::string> out;
  for (const Segment& seg : segments(ssml)) {
    std::string line = seg.text + "|";
    for (const Mark& m : seg.marks) line += m.name + "@" + std::to_string(m.offset) + ",";
    out.push_back(line);
  }
  return out;
}

TEST(SSMLSegments, MarksKeepTheirPlaceInTheText) {
  struct Case {
    std::string ssml;
    std::vector<std::string> want;
  } cases[] = {
      // Between words, at the ends, and two together; entities and white
      // space cleaned before them count as the text does.
      {"<speak><mark name='a'/>One <mark name=\"b\"/>two&amp;  three<mark name='c'/><mark name='d'/></speak>",
       {"One two& three|a@0,b@3,c@14,d@14,"}},
      {"x <mark name='m&amp;1'/> <mark/> y", {"x y|m&1@1,"}},
      // Inside a word a mark parts nothing: the word is said whole, the
      // mark placed between its letters.
      {"hel<mark name='m'/>lo world<mark name='e'/>", {"hello world|m@3,e@11,"}},
      {"a&amp;<mark name='x'/>b <mark name='y'/>&nbsp;c<mark name='z'/> d", {"a&b c d|x@2,y@3,z@5,"}},
      {"x<mark name='a'/> <mark name='b'/>y<mark name='c'/></mark>z", {"x yz|a@1,b@1,c@3,"}},
      // After a break or a sentence boundary a mark starts the next
      // segment, so it comes after the silence; before one it ends its own.
      {"Hi<mark name='a'/><break time='1s'/><mark name='b'/>there",
       {"Hi|a@2,", "there|b@0,"}},
      {"<s>One.<mark name='a'/></s><s><mark name='b'/>Two.</s>", {"One.|a@4,", "Two.|b@0,"}},
      {"<mark name='a'/><break time='500ms'/>Hello", {"|a@0,", "Hello|"}},
      // Marks after the last text, or with no text at all, still come.
      {"Text<break time='2s'/><mark name='z'/>", {"Text|", "|z@0,"}},
      {"<speak><mark name='only'/></speak>", {"|only@0,"}},
      // A prosody change splits the text; digit runs joined keep theirs.
      {"a <mark name='p'/><prosody pitch='+2st'>b</prosody>", {"a|p@1,", "b|"}},
      {"<s>123</s><s><mark name='n'/>456</s>", {"123 456|n@4,"}},
      // Spelled out, a mark keeps its place among the characters; one
      // inside a character comes after it.
      {"<say-as interpret-as='characters'>AB<mark name='m'/>C</say-as>", {"A, B, C|m@5,"}},
      {"x <say-as interpret-as='letters'><mark name='a'/>ab<mark name=\"b>\"/></say-as> y", {"x a, b y|a@1,b>@6,"}},
      {"<say-as interpret-as='spell-out'>e<mark name='e'/>\xCC\x81t</say-as>", {"e\xCC\x81, t|e@4,"}},
      {"<say-as interpret-as='characters'><mark name='only'/></say-as>", {"|only@0,"}},
      // Nor is a mark in a description lost.
      {"a<desc>d<mark name='m'/></desc>b", {"a b|m@1,"}},
  };
  for (const auto& c : cases) EXPECT_EQ(marksOf(c.ssml), c.want) << c.ssml;
  // The pieces cleaned alone give the offsets the whole text has.
  const auto many = segments("<speak> A&lt;b <mark name='1'/>\t c  <mark name='2'/>&#68; e </speak>");
  ASSERT_EQ(many.size(), 1u);
  EXPECT_EQ(many[0].text, "A<b c D e");
  EXPECT_EQ(many[0].text.substr(0, many[0].marks[0].offset), "A<b");
  EXPECT_EQ(many[0].text.substr(0, many[0].marks[1].offset), "A<b c");
}

TEST(SSMLSegments, EntitiesAfterTags) {
  expectSegments("a &lt;break/&gt; b", {{"a <break/> b"}});
  EXPECT_EQ(decodeEntities("&#65;&#x41;&#X41;&#6A;&#xD800;&#x110000;"), "AA&#X41;");
  EXPECT_EQ(decodeEntities("&amp;lt; &quot;&apos;&nbsp;&gt;"), "&lt; \"' >");
  // A NUL would cut off the rest of the text where the engine reads it.
  EXPECT_EQ(decodeEntities("a&#0;b&#x0000;c"), "abc");
  EXPECT_EQ(clean("  a\t\n b&nbsp;&nbsp;c \n"), "a b c");
  EXPECT_EQ(clean(std::string("a\0b", 3)), "ab");
}

TEST(SSMLSegments, TagsAndAttributes) {
  struct Case {
    std::string inner, name;
    bool isEnd;
    std::string attrs;
  };
  for (const Case& c : std::vector<Case>{{"break time='1s'/", "break", false, " time='1s'/"},
                                         {"/Prosody", "prosody", true, ""},
                                         {" ssml:S/", "s", false, "/"},
                                         {"!-- x --", "", false, "!-- x --"},
                                         {"?xml version='1.0'?", "", false, "?xml version='1.0'?"},
                                         {"   ", "", false, ""}}) {
    Tag t = parseTag(c.inner);
    EXPECT_EQ(t.name, c.name) << c.inner;
    EXPECT_EQ(t.isEnd, c.isEnd) << c.inner;
    EXPECT_EQ(t.attrs, c.attrs) << c.inner;
  }
  EXPECT_EQ(attribute("time", " TIME = \"2s\" strength='weak'"), "2s");
  EXPECT_EQ(attribute("strength", " time='2s' strength='weak'"), "weak");
  EXPECT_EQ(attribute("time", " overtime='2s'"), std::nullopt);
  EXPECT_EQ(attribute("time", " time=2s"), std::nullopt);
}

// Hostile input ends with its segments: a reader that went back over it
// would hang here, which the test runner's timeout catches.
TEST(SSMLSegments, HostileInputEndsWithItsSegments) {
  std::string many_lt(200000, '<');
  EXPECT_EQ(segments(many_lt).size(), 1u);
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "<prosody pitch='+1st'>";
  deep += "x";
  auto d = segments(deep);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].prosody.semitones, 12);
  std::string sayAs = "<say-as interpret-as='characters'>";
  for (int i = 0; i < 20000; ++i) sayAs += "<say-as interpret-as='letters'>";
  EXPECT_EQ(spellOutSayAs(sayAs), sayAs);
  // Start tags that no end tag follows leave an earlier element spelled.
  std::string unclosed;
  for (int i = 0; i < 3000; ++i) unclosed += "<say-as interpret-as='letters'>";
  const std::string spelled = spellOutSayAs("<say-as interpret-as='characters'>ab</SAY-AS> c" + unclosed);
  EXPECT_TRUE(spelled == " a, b  c" + unclosed) << spelled.substr(0, 60);
  // Start tags left open before an end tag: none may read on across the
  // tags after it to that end tag.
  std::string open;
  for (int i = 0; i < 400; ++i) open += "<say-as interpret-as='letters' ";
  const std::string opened = spellOutSayAs("<say-as interpret-as='characters'>ab</say-as> c" + open + "x</say-as>");
  EXPECT_TRUE(opened == " a, b  c" + open + "x</say-as>") << opened.substr(0, 60);
  segments(sayAs);
  EXPECT_EQ(segments("\xFF\xFEok\xC3").size(), 1u);
  // Many "<" that each look like the start of a tag.
  std::string almost;
  for (int i = 0; i < 50000; ++i) almost += "<a b='c' d";
  almost += ">";
  EXPECT_EQ(segments(almost).size(), 1u);
  std::string unclosedBreaks;
  for (int i = 0; i < 50000; ++i) unclosedBreaks += "<break time='1s ";
  EXPECT_EQ(segments(unclosedBreaks + ">").size(), 1u);
  std::string quoted = "<a b='";
  for (int i = 0; i < 50000; ++i) quoted += "<a b='x ";
  EXPECT_EQ(segments(quoted).size(), 1u);
  // Document types whose subsets find no end.
  std::string subsets;
  for (int i = 0; i < 50000; ++i) subsets += "<!DOCTYPE s [ ] x >";
  EXPECT_TRUE(segments(subsets).empty());
  // Digit sentences join into one run without reading the run again.
  std::string digits;
  for (int i = 0; i < 400000; ++i) digits += "<s>12</s>";
  const auto run = segments(digits);
  ASSERT_EQ(run.size(), 1u);
  EXPECT_EQ(run[0].text.size(), 400000u * 3 - 1);
}

TEST(SSMLValues, BreakTimesAndStrengths) {
  struct Case {
    std::string attrs;
    std::optional<long long> time;
    long long strength;
  };
  for (const Case& c : std::vector<Case>{{" time='1.5s'", 1500, 300},
                                         {" time='250ms'", 250, 300},
                                         {" time=' 250 '", 250, 300},
                                         {" time='3s'", 2000, 300},
                                         {" time='-5ms'", 0, 300},
                                         {" time='0.0005s'", 1, 300},
                                         {" time='2.5'", 3, 300},
                                         {" time='1e400s'", 2000, 300},
                                         {" time='-inf'", 0, 300},
                                         {" time='nan'", std::nullopt, 300},
                                         {" time='long' strength='X-Strong'", std::nullopt, 800},
                                         {" strength='none'", std::nullopt, 0},
                                         {" strength='x-weak'", std::nullopt, 100},
                                         {" strength='medium'", std::nullopt, 350},
                                         {" strength='loud'", std::nullopt, 300}}) {
    EXPECT_EQ(breakTimeMs(c.attrs), c.time) << c.attrs;
    EXPECT_EQ(breakStrengthMs(c.attrs), c.strength) << c.attrs;
  }
}

TEST(SSMLValues, PitchAndVolume) {
  struct Case {
    std::string text;
    std::optional<Value> want;
  };
  auto check = [](const char* what, auto parse, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      auto got = parse(c.text);
      ASSERT_EQ(got.has_value(), c.want.has_value()) << what << " " << c.text;
      if (!got) continue;
      EXPECT_NEAR(got->value, c.want->value, 1e-3) << what << " " << c.text;
      EXPECT_EQ(got->relative, c.want->relative) << what << " " << c.text;
    }
  };
  check("pitch", pitchValue,
        {{"+10%", Value{1.650, true}},
         {"-60%", Value{-12, true}},
         {"+200%", Value{12, true}},
         {"150%", Value{7.020, false}},
         {"0%", Value{0, false}},
         {"3st", Value{3, true}},
         {" -20ST ", Value{-12, true}},
         {"X-Low", Value{-6.1749, false}},
         {"high", Value{2.4196, false}},
         {"default", Value{0, false}},
         {"200Hz", std::nullopt},
         {"", std::nullopt},
         {"5", std::nullopt}});
  check("volume", volumeValue,
        {{"+6dB", Value{1.995, true}},
         {"-50%", Value{0.5, true}},
         {"-150%", Value{0, true}},
         {"50", Value{0.5, false}},
         {"+10", Value{0.1, false}},
         {"-10", Value{0, false}},
         {"x-soft", Value{0.25, false}},
         {"x-loud", Value{1, false}},
         {"quiet", std::nullopt}});
}

TEST(SSMLValues, ScopesLimitTheirNumbers) {
  Prosody base;
  Prosody p = scoped(" volume='+6dB' pitch='x-high' range='+12st'", base);
  EXPECT_NEAR(p.semitones, 4.5421, 1e-4);
  EXPECT_NEAR(p.range, 2, 1e-12);
  EXPECT_NEAR(p.volume, 1, 1e-12);
  Prosody q = scoped(" pitch='+10st' range='-24st' volume='soft' rate='fast'", p);
  EXPECT_NEAR(q.semitones, 12, 1e-12);
  EXPECT_NEAR(q.range, 1, 1e-12);
  EXPECT_NEAR(q.volume, 0.5, 1e-12);
  Prosody r = scoped(" pitch='200Hz' volume='loud-ish'", q);
  EXPECT_EQ(r, q);
}

TEST(SSMLValues, PauseTiming) {
  EXPECT_TRUE(endsSentence("Really?\xE2\x80\x9D  "));
  EXPECT_TRUE(endsSentence("Wait\xE2\x80\xA6)"));
  EXPECT_FALSE(endsSentence("As follows:"));
  EXPECT_FALSE(endsSentence(" \"' "));
  struct Case {
    long long ms;
    double speed;
    long long want;
  };
  for (const Case& c : std::vector<Case>{{380, 2.0, 204},
                                         {380, 0.5, 501},
                                         {0, 2.0, 0},
                                         {-5, 2.0, 0},
                                         {380, 1.0, 380},
                                         {380, NAN, 380},
                                         {380, -1, 380},
                                         {380, INFINITY, 380},
                                         {150, 3.0, 56}}) {
    EXPECT_EQ(scaled(c.ms, c.speed), c.want) << c.ms << " at " << c.speed;
  }
}

TEST(SSMLValues, LogSummaries) {
  EXPECT_EQ(safeValue("+10% <x>\"; rm -rf"), "+10%xrm-rf");
  EXPECT_EQ(safeValue("0123456789abcdefghij"), "0123456789abcdef");
  EXPECT_EQ(safeValue("\xC3\xA9 !"), "?");
  EXPECT_EQ(prosodyShape("plain < text"), "none");
  EXPECT_EQ(prosodyShape("<speak><s>a<break/></s><p>"
                         "<prosody rate='fast' pitch='+2st' foo='1'>b<prosody volume='x\"y'/>"
                         "<prosody range=\"low\" volume='soft'>c</prosody></prosody></prosody>"
                         "<!-- <s> --></p></speak>"),
            "S B Para P0{pitch=+2st rate=fast} P1{volume=x} P1{range=low volume=soft} /P /P /P");
  std::string many;
  for (int i = 0; i < 45; ++i) many += "<break/>";
  std::string want;
  for (int i = 0; i < 40; ++i) want += "B ";
  EXPECT_EQ(prosodyShape(many), want + "...+5");
  EXPECT_EQ(textSkeleton({text("Hello, world!"), text("42")}), "a,_a!|9");
  EXPECT_EQ(textSkeleton({text("\xC3\xA9t\xC3\xA9 \xE2\x80\x94\xE2\x80\x94 \x01\x01"), text("")}),
            "*a*_*_??|");
  EXPECT_EQ(textSkeleton({}), "none");
  EXPECT_EQ(textSkeleton({text(std::string(130, '.'))}), std::string(120, '.') + "...");
}

}  // namespace
