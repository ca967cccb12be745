// Printing and reading of the rule language: literals, variables and
// stretches of a stream written to logical files, logical files opened by
// the program's file number, and one token read in text form.
//
// Values are shown with the field texts of the stream declarations
// (rvm_access.h) and go through the logical files (rvm_logio.h). Every
// text is built in a fixed buffer: a token text with its separator is cut
// to what fits, and a read value longer than the read buffer fails the
// read, so nothing a program prints or reads can run past its buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace rvm {
// Bytes of a stream printer's piece (one token text and the separator,
// with the terminating NUL).
constexpr std::size_t kPrintPieceSize = 80;
// Bytes of the read buffer: 39 characters and the NUL.
constexpr std::size_t kReadBufferSize = 40;

// The number shown for a pointer to mark: counted through the RVM heap's
// segments; -2 for a mark in a spare segment, -1 for one the heap does not
// know.
int32_t mark_number(void* instance, uint32_t mark);
}  // namespace rvm

extern "C" {

// The literal, written and flushed. The logical file's result (1 written).
int32_t print_lit(void* instance, int32_t file, const char* text);
// The variable's value as one flushed write: a pointer as "NULL",
// "dangling" or its mark number, a 16- or 32-bit integer in decimal, a
// token variable's selected field as its field text (field 255: nothing at
// all), anything else as an empty text. A token variable's selection is
// cleared afterwards. The logical file's result (1 when nothing is written).
int32_t print_var(void* instance, int32_t file, void* variable);
// Prints the stream between the two pointer registers with vprt_strm;
// a range that cannot be formed fails the running test (raises). Answers 0.
int32_t print_stream(void* instance, int32_t file, int32_t stream, int32_t field, const char* separator);
// Writes the text of field `field` of every token of `stream` from mark
// `from` rightwards up to mark `to` (or the chart's end), each followed by
// the separator, then blanks the last separator with backspaces and spaces
// (flushed). Answers 0.
int32_t vprt_strm(void* instance, int32_t file, uint32_t from, uint32_t to, int32_t stream, int32_t field,
                  const char* separator);
// The text of a field of a token (given by its data) into destination,
// which must hold rvm::kFieldTextSize bytes; an empty text for a null
// token or a stream or field that does not exist.
void disptok(void* instance, const void* token_data, int32_t stream, int32_t field, char* destination);
// Open the logical file of the program's file number for input / output;
// a file that cannot be opened fails the running rule (raises). Answer 0.
int32_t open_input(void* instance, int32_t file);
int32_t open_output(void* instance, int32_t file);
// Reads one token in text form from the logical file into the token
// variable (its whole token, or its selected field when that field holds a
// token). 0 when a token was read, 1 otherwise.
int32_t read_tvar(void* instance, int32_t file, void* variable);
}
