// German text (UTF-8) to annotated phonetic text: every word replaced by
// its German phonetic block, the punctuation kept. The modelled German
// voice and the command interface's check before speaking use it; errors
// are reported as byte offsets of the UTF-8 text.
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_override_table;

// 0 success: with an out buffer the annotated text (NUL-terminated) and its
// length, without one (out size 0) only the length needed; 1 cancelled; -1
// a bad argument, a character Windows-1252 cannot hold or an invalid byte
// (error offset set), or annotated text that does not read back; -2 a word
// the lexicon cannot read (error offset: the word's UTF-8 offset); -3 the
// out buffer is too small (out length: the length needed); -4 memory.
int32_t kavro_german_text_annotate_checked(const char* text, std::size_t length, char* out, std::size_t out_size,
                                           std::size_t* out_length, std::size_t* error_offset,
                                           const kavro_override_table* table, int32_t (*cancel)(void*),
                                           void* context);

// UTF-8 to Windows-1252 (a decomposed umlaut becomes its letter): 0 with
// the text (NUL-terminated) and its length; 1 cancelled (the out buffer
// untouched); -1 a character it cannot encode (error offset in the UTF-8
// text); -2 the out size is not larger than the encoded length (out length
// holds it); -3 memory.
int32_t kavro_german_input_encode_checked(const char* text, std::size_t length, char* out, std::size_t out_size,
                                          std::size_t* out_length, std::size_t* error_offset,
                                          int32_t (*cancel)(void*), void* context);

namespace german_text_annotation {
// The conversion of Windows-1252 text into annotated text: 0 (out, when
// given, holds out length bytes), 1 cancelled, -1 an invalid byte, -2 an
// unreadable word, -4 memory; error index in the Windows-1252 text.
int32_t convert(const char* text, std::size_t length, char* out, std::size_t* out_length, std::size_t* error_index,
                const kavro_override_table* table, int32_t (*cancel)(void*), void* context);
// The UTF-8 byte offset of the index-th encoded character (an A, O, U, a,
// o or u followed by U+0308 is one character); the length when the index
// is not reached; the largest value when cancelled.
uint64_t utf8_offset(const char* text, std::size_t length, std::size_t index, int32_t (*cancel)(void*),
                     void* context);
}  // namespace german_text_annotation
