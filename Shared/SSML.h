// The SSML of a speech request, read into what the engine speaks: segments
// of plain text, each with the silence after it and the prosody it is
// spoken under. A tolerant scanner, not an XML parser: no input is
// rejected, elements it does not know only separate words, and nothing is
// kept between calls. Text is UTF-8 in and out; bad UTF-8 is replaced
// before it is read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace parlandor::SSML {

struct Tag {
  std::string name;   // local name in lower case; empty for <!..> and <?..>
  bool isEnd = false;
  std::string attrs;  // the rest after the name, as written ("/" kept)
};

enum class Boundary { none, sentence, paragraph };  // in order of strength

struct Pause {
  long long timeMs = 0;      // explicit break times
  long long strengthMs = 0;  // strengths of breaks without a usable time
  bool hasBreak = false;
  Boundary boundary = Boundary::none;
  bool operator==(const Pause&) const = default;
};

struct Prosody {
  double semitones = 0;  // offset from the voice's pitch, -12..12
  double range = 1;      // pitch-range factor, 0.5..2
  double volume = 1;     // factor, 0..1
  bool operator==(const Prosody&) const = default;
};

// How much of the pauses between a request's sentences and paragraphs
// stays (the setting "SSML.BoundaryPauses"); raw values "normal",
// "short", "minimal".
enum class BoundaryPauses { normal, short_, minimal };

// A <mark name="..."/> of the request: where it falls in its segment's
// text, as a byte offset (0 before the text, its length after it).
struct Mark {
  std::string name;
  size_t offset = 0;
  bool operator==(const Mark&) const = default;
};

struct Segment {
  std::string text;
  Pause pause;
  Prosody prosody;
  // In order. A mark after a break or a sentence boundary belongs to the
  // start of the next segment, so it is reached after the silence; marks
  // after the last text come in a last segment of their own, with no text.
  std::vector<Mark> marks;
};

// A pitch or volume value; relative ones modify the enclosing scope.
struct Value {
  double value = 0;
  bool relative = false;
};

std::vector<Segment> segments(const std::string& ssml);
std::string spellOutSayAs(const std::string& text);
Tag parseTag(const std::string& inner);
std::optional<std::string> attribute(const std::string& name, const std::string& attrs);
std::string decodeEntities(const std::string& text);
// Text with &, <, >, " and ' as entities, for SSML a host writes.
std::string escaped(const std::string& text);
// The quoted values of the rate attributes of the request's prosody start
// tags, in order, each the tag's own attribute: a "rate=" in the text, in
// a comment or inside another attribute's value is none.
std::vector<std::string> prosodyRates(const std::string& ssml);
// The speaking rate the request asks for, on the hosts' scale of 0 to 1
// (0.5 the normal speed): from the first of those rates that is a
// percentage (50% is 0.25, 100% is 0.5, 400% and more is 1); none when no
// prosody tag gives one.
std::optional<double> rateFraction(const std::string& ssml);
std::string clean(const std::string& text);
bool isDigitsOnly(const std::string& text);
std::vector<Segment> mergingDigitRuns(const std::vector<Segment>& segments);

std::optional<long long> breakTimeMs(const std::string& attrs);
long long breakStrengthMs(const std::string& attrs);
std::optional<Value> pitchValue(const std::string& value);
std::optional<Value> volumeValue(const std::string& value);
Prosody scoped(const std::string& attrs, const Prosody& enclosing);

// Pause timing: whether a text ends a sentence, and a pause length at a
// speaking speed factor.
bool endsSentence(const std::string& text);
long long scaled(long long ms, double speed);
// The silence a segment's breaks ask for at the engine's speed ratio:
// the times as written, the strengths scaled like pauses.
long long breakPauseMs(const Pause& pause, double ratio);
// The pause a sentence or paragraph boundary after `text` gets at the
// speed ratio, shortened as the setting says; 0 for no boundary.
long long boundaryPauseMs(Boundary boundary, const std::string& text, double ratio, BoundaryPauses setting);

// Log summaries that reveal nothing of the request's text.
std::string safeValue(const std::string& value);
std::string prosodyShape(const std::string& ssml);
std::string textSkeleton(const std::vector<Segment>& segments);

}  // namespace parlandor::SSML
