// The first input step of every language: the caller's UTF-8 text becomes
// the working text (Windows-1252, or UTF-8 for the languages that keep it)
// with the source offset of every byte.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// 0 success (text, offsets and length are the caller's, to release with
// free()), -1 bad argument, malformed UTF-8 or a character with no
// single-byte form, -2 out of memory. The offsets hold one entry per byte
// and a last one holding the input length. double_initial_blank: the
// blank after a lone initial is written twice (the programs that read two
// blanks as a sentence's end are handed it once).
int english_input(const char* text, std::size_t length, int voice_tags, int keep_utf8, int double_initial_blank,
                  char** out_text, int64_t** out_offsets, std::size_t* out_length);

typedef int (*kavro_cancel_test)(void* context);

// UTF-8 to Windows-1252. out, when given, needs room for `length` bytes
// (the output is never longer than the input); without it only the length
// is counted. 0 done, -1 a character that cannot be encoded (its byte
// offset in error_offset), 1 cancelled.
int scan(const char* text, std::size_t length, char* out, std::size_t* out_length, std::size_t* error_offset,
         kavro_cancel_test cancel, void* cancel_context);

int dash_word_edge(uint32_t cp);
int sentence_letter(uint32_t cp);
}
