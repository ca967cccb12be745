// Small pieces the rule bodies of every program share: calls of link
// entries by name, fields of token variables, token variables in a rule's
// own cells, the reset of every stream and the logical files of the
// module frame.
#pragma once

#include <cstdint>
#include <cstring>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common {

// The logical files of the runtime's module frame that the rules read and
// write (numbered as the frame names them).
constexpr int32_t kFileWordsin = 6;
constexpr int32_t kFileSprout = 8;
constexpr int32_t kFileErrorout = 11;

// Calls the program's link entry of that name with count argument words,
// args[0] being argument 0 (the link call takes them last first). A name
// the program lacks is a fault of the program.
int32_t call_link(rvm::Rule& r, const char* name, const uint32_t* args, int count);
// The first of the manifest's links named name (an index into its links),
// or -1. Remembered by manifest and name address, and answered from there
// only while the text at that address still is the link's name.
int link_index(const rvm::Manifest& m, const char* name);
// A fixed-point function of one real (fixed_exp, fixed_exp2): its real.
int32_t call_fixed(rvm::Rule& r, const char* name, int32_t x);

// Sets a real field of a token-variable global to the real (the field
// handle's own set takes whole numbers).
void set_real(rvm::Rule& r, const rvm::use::TokenField& f, rvm::Real v);
// Writes field f of a token variable (a global's cell or a local's) as the
// rule's assignment does: trailed inside a test.
void set_field(rvm::Rule& r, void* variable, const rvm::use::Field& f, int16_t type, int32_t value);
inline void set_field(rvm::Rule& r, const rvm::use::Token& t, const rvm::use::Field& f, int16_t type, int32_t value) {
  set_field(r, t.cell(r), f, type, value);
}
// Field number field of a token variable (a global's cell or a local's) as
// a 32-bit word: 16-bit fields sign-extended, reals their stored word.
int32_t field_word(const void* variable, int32_t field);
inline int32_t field_word(const void* variable, const rvm::use::Field& f) { return field_word(variable, f.field); }

// An intonation-phrase boundary is already defined at the word just left
// of tok: a mark there needs no second phrase end. The uses name the word
// and phrase streams word and phrase.
template <class U>
bool phrase_defined_before(rvm::Rule& r, const U& u, const rvm::PtrVar& tok) {
  return r.scan(tok, u.word, rvm::leftwards) && r.token_next(u.word) && r.scan(tok, u.phrase, rvm::leftwards);
}

// A token variable of the stream in the rule's local cells from first on
// (a token takes several cells), all zero.
class TokenLocal {
 public:
  TokenLocal(rvm::Rule& r, int first, int32_t stream);
  void* cell() const { return at_; }
  // The same as the rule's idioms ask a variable for its cell.
  void* cell(void*) const { return at_; }
  uint32_t offset() const { return pvv::ref(at_); }

 private:
  void* at_;
};

// Inserts one syllable token named value between the two marks; false when
// the insertion is refused.
bool insert_syllable(rvm::Rule& r, int32_t syllable, const rvm::use::Token& var, uint32_t from, uint32_t to,
                     int16_t value);

// Removes the tokens of the stream between a and b, then the position a
// (from_left) or b, so that the neighbouring token spans the stretch; false,
// with nothing changed, when the two do not bound a range.
bool delete_range(rvm::Rule& r, int32_t stream, const rvm::PtrVar& a, const rvm::PtrVar& b, bool from_left);

// Whether the character left of at on the input stream inp lies inside a
// phonetic block (its opening introducer and bracket open, close its
// closing bracket).
bool inside_phonetic_block(rvm::Rule& r, int32_t inp, const rvm::use::Text& open, const rvm::use::Text& close,
                           const rvm::use::Text& introducer, rvm::PtrVar at);

// Resets every stream of the chart (initrvm with the list of all streams).
void reset_streams(rvm::Rule& r, const rvm::use::Streams& all);

// Puts the one-character text just before the chart's end and keeps the
// new position in end, made a mark of every stream of all. A full arena
// refuses the text: a rule error.
void place_input_end(rvm::Rule& r, const rvm::use::Text& text, const rvm::use::Ptr& chart_end,
                     const rvm::use::Ptr& end, const rvm::use::Streams& all);

// The rules whose whole work is one call of another rule (the view's
// callee).
template <class U>
bool call_only(rvm::Rule& r, const U& u) {
  r.call(u.callee);
  return true;
}

}  // namespace lang_common
