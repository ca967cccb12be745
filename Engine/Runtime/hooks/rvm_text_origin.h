// Where a byte of the text the rules read came from in the caller's text.
//
// The text a rule program reads is made from the caller's in steps (the
// voice's preparation, the command interface's reading of what was queued,
// its language runs and admission, the render's input steps), and each can
// drop, widen or add bytes. A step that hands a text on says, for as long
// as the text is being spoken, where each byte of it came from in the text
// it was given; a note of the rules that names a byte of the text follows
// the steps back out, so that it names the byte the caller wrote.
#pragma once

#include <cstdint>

namespace kavro61 {

class TextOrigin {
 public:
  // The byte of the step's input that byte position of its output came
  // from (position may be the output's length: the input's length then);
  // -1 when the step cannot tell.
  using Source = int64_t (*)(const void* data, int64_t position);

  // In force on the calling thread, inside the steps already in force,
  // until destroyed. A step whose input is the caller's own text (caller)
  // is the last followed: the steps outside it belong to another text,
  // whose speaking this one's interrupted.
  TextOrigin(Source source, const void* data, bool caller = false);
  ~TextOrigin();
  TextOrigin(const TextOrigin&) = delete;
  TextOrigin& operator=(const TextOrigin&) = delete;

  // The byte of the outermost step's input that byte position of the
  // innermost step's output came from; position itself with no step in
  // force, -1 when a step cannot tell.
  static int64_t outermost(int64_t position);

 private:
  Source source_;
  const void* data_;
  bool caller_;
  const TextOrigin* outer_;
};

// The byte of an input that byte position of an output came from, given
// where each input byte's output begins (begins[i] for every input byte i,
// and the output's length at begins[input_length]; never falling): the
// input byte whose output holds the position, the input's length from the
// output's end on; -1 for a negative position.
int64_t input_of_output(const uint64_t* begins, uint64_t input_length, int64_t position);

// A step that says where each byte of its input begins in its output
// (begins, as input_of_output takes it), and the Source that reads it.
struct MappedText {
  const uint64_t* begins;
  uint64_t input_length;
};
int64_t mapped_source(const void* data, int64_t position);

}  // namespace kavro61
