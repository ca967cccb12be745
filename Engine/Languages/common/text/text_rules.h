// The text stage's rule bodies every program binds, for the programs'
// declaration lists.
#pragma once

#include <string>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {

// The sentence loop's input: the indices, the tokenizer, the counts, the
// input's end, the chart's clearing, the normalization walk (input.cpp).
RVM_SHARED_DECL(get_indices);
RVM_SHARED_DECL(text_index);
RVM_SHARED_DECL(gettok);
// The Italian tokenizer: after a backslash only a backslash or the end
// mark is plain, and the character is marked as escaped.
namespace italian_form {
RVM_SHARED_DECL(gettok);
}  // namespace italian_form
RVM_SHARED_DECL(insert_char_count);
RVM_SHARED_DECL(get_tok);
RVM_SHARED_DECL(potential_sent_end);
RVM_SHARED_DECL(no_readin);
RVM_SHARED_DECL(get_input);
RVM_SHARED_DECL(increment_output_file_number);
RVM_SHARED_DECL(reset_sent_vars);
// The sentence reset of the English programs, which clears the preset
// phrase tone their intonation may leave waiting.
namespace english_form {
RVM_SHARED_DECL(reset_sent_vars);
}  // namespace english_form
RVM_SHARED_DECL(clear_rvm);
RVM_SHARED_DECL(no_words_in_rvm);
RVM_SHARED_DECL(process_input);
RVM_SHARED_DECL(reset_token_vars);
// The sentence state as the German reset leaves it, and the token state
// under the German program's names.
namespace german_form {
RVM_SHARED_DECL(reset_sent_vars);
RVM_SHARED_DECL(reset_token_vars);
}  // namespace german_form
// The German sentence reset and the token state under the Portuguese
// program's names, the token state with the number one carried to the
// next token.
namespace portuguese_form {
RVM_SHARED_DECL(reset_sent_vars);
RVM_SHARED_DECL(reset_token_vars);
}  // namespace portuguese_form
// The token state under the Italian program's names, with whether the
// number before was an ordinal carried to the next token, and the
// proclitic's end cleared in Italian.
namespace italian_form {
RVM_SHARED_DECL(reset_token_vars);
}  // namespace italian_form
// The German token state under the Finnish names, with the Finnish text
// normalization's reset after it.
namespace finnish_form {
RVM_SHARED_DECL(reset_token_vars);
}  // namespace finnish_form
RVM_SHARED_DECL(merge_adjacent_spaces);
RVM_SHARED_DECL(init_ptr_End_reproc_string);
RVM_SHARED_DECL(forced_synthesis);
RVM_SHARED_DECL(normalize_text);
// The walk of the programs whose input count ends at char_count_start,
// which it moves along.
namespace counted_form {
RVM_SHARED_DECL(normalize_text);
}  // namespace counted_form
// The walk of the French programs, which also tries a proclitic (and
// moves char_count_start too).
namespace french_form {
RVM_SHARED_DECL(normalize_text);
}  // namespace french_form
// The walk of the Castilian programs, which reads again the Greek names a
// handler wrote in phonetic blocks.
namespace spanish_form {
RVM_SHARED_DECL(normalize_text);
// The token state with whether the slash before the token stood before a
// unit.
RVM_SHARED_DECL(reset_token_vars);
// The sentence reset that also forgets where the last sentence's first
// word began, and the word builder that records where this one's begins
// (the capitalised-word and proper-name tests read it).
RVM_SHARED_DECL(reset_sent_vars);
RVM_SHARED_DECL(insert_word);
}  // namespace spanish_form

// The text- and speech-stage driver of a sentence (stage_driver.cpp).
RVM_SHARED_DECL(init_symbolic_vars);
RVM_SHARED_DECL(init_tm_vars);
RVM_SHARED_DECL(run_text_module);
RVM_SHARED_DECL(apply_rules);

// A stretch read character by character (chars.cpp).
RVM_SHARED_DECL(single_chars_forced_syn);
RVM_SHARED_DECL(single_chars);
RVM_SHARED_DECL(single_chars_to_punct);
RVM_SHARED_DECL(is_afterslash_char);

// Words: their building, the sync marks and the word stress a word starts with
// (words.cpp).
RVM_SHARED_DECL(init_word);
RVM_SHARED_DECL(reset_word_vals);
// The word template as the German program keeps it (the Spanish programs bind
// its init_word too).
namespace german_form {
RVM_SHARED_DECL(init_word);
RVM_SHARED_DECL(reset_word_vals);
// Words over the letter runs without the English stress rule.
RVM_SHARED_DECL(build_words);
}  // namespace german_form
// The German template without the reprocessing mark (Finnish words carry
// none).
namespace finnish_form {
RVM_SHARED_DECL(init_word);
}  // namespace finnish_form
// The German template keeping the category and subcategory in Portuguese.
namespace portuguese_form {
RVM_SHARED_DECL(init_word);
RVM_SHARED_DECL(reset_word_vals);
}  // namespace portuguese_form
RVM_SHARED_DECL(insert_word);
RVM_SHARED_DECL(set_specific_word_stress);
RVM_SHARED_DECL(set_specific_word_stress_keeping_annotation);
RVM_SHARED_DECL(build_words);
RVM_SHARED_DECL(project_word_boundary_sync);
RVM_SHARED_DECL(create_final_sync);

// Word ends, the words around a position, enclitics, token splits and
// sentence-ending periods (finders.cpp); the sentence end read by what follows
// the mark (sentence_end.cpp).
RVM_SHARED_DECL(end_of_word);
// The word end of the French programs, before a closing guillemet too.
namespace french_form {
RVM_SHARED_DECL(end_of_word);
}  // namespace french_form
// The German word end, before either guillemet.
namespace german_form {
RVM_SHARED_DECL(end_of_word);
}  // namespace german_form
RVM_SHARED_DECL(find_next_token);
RVM_SHARED_DECL(find_next_word);
RVM_SHARED_DECL(find_previous_word);
RVM_SHARED_DECL(find_prev_word_optional_comma);
RVM_SHARED_DECL(find_enclitic_to_right);
RVM_SHARED_DECL(find_enclitic_to_left);
RVM_SHARED_DECL(find_enclitic_to_left_other_language);
RVM_SHARED_DECL(separate_tokens);
RVM_SHARED_DECL(end_of_sentence_patterns);
RVM_SHARED_DECL(process_trailing_period);
RVM_SHARED_DECL(process_flagged_trailing_period);
RVM_SHARED_DECL(end_of_sentence);
// The same, asking the type of the token being read under the Portuguese
// program's name.
namespace portuguese_form {
RVM_SHARED_DECL(end_of_sentence);
}  // namespace portuguese_form
// The same, where a spelled token before keeps the period open only
// after an initial's period (the Italian program).
namespace italian_form {
RVM_SHARED_DECL(end_of_sentence);
}  // namespace italian_form
// The same, reading past the blanks after a unit's period.
namespace french_form {
RVM_SHARED_DECL(end_of_sentence);
}  // namespace french_form

// Punctuation, delimiters, brackets, quotation marks and the ellipsis
// (punctuation.cpp).
RVM_SHARED_DECL(skip_delimiters);
RVM_SHARED_DECL(skip_punct_and_delimiters);
RVM_SHARED_DECL(build_phrase_final_structure);
RVM_SHARED_DECL(in_brackets);
RVM_SHARED_DECL(ellipsis);
RVM_SHARED_DECL(punctuation);
RVM_SHARED_DECL(read_punct_by_name);
RVM_SHARED_DECL(in_quotes);
// Without the decimal point inside a word, which only English, French and
// German read.
namespace plain_form {
RVM_SHARED_DECL(read_punct_by_name);
}  // namespace plain_form

// Symbols, dashes, slashes, quotes and the single-character modes
// (symbols.cpp).
RVM_SHARED_DECL(beg_of_word);
RVM_SHARED_DECL(bracket);
RVM_SHARED_DECL(parenthesis);
RVM_SHARED_DECL(hyphen);
RVM_SHARED_DECL(longdash);
RVM_SHARED_DECL(shortdash);
RVM_SHARED_DECL(slash_before_measure);
RVM_SHARED_DECL(mark_word_str_annot);
RVM_SHARED_DECL(slash);
RVM_SHARED_DECL(quote_mark);
RVM_SHARED_DECL(apostrophe);
RVM_SHARED_DECL(span_inverted_punct);
RVM_SHARED_DECL(misc_chars);
RVM_SHARED_DECL(interpret_single_char_modes);
RVM_SHARED_DECL(single_chars_token);
RVM_SHARED_DECL(insert_non_phrase_pause);
// The French forms: the break of a remark in brackets, the slash of a
// rate read "sur", and the hyphen between two days read as the range.
namespace french_form {
RVM_SHARED_DECL(parenthesis);
RVM_SHARED_DECL(shortdash);
RVM_SHARED_DECL(slash);
}  // namespace french_form
// The English symbol reader, which reads a hyphen after an amount of
// money as a range, and the English short dash, the minus of an amount
// before its currency sign.
namespace english_form {
RVM_SHARED_DECL(misc_chars);
RVM_SHARED_DECL(shortdash);
}  // namespace english_form
// The Italian slash, which leaves the slash before a few letters unread,
// and the Italian short dash, the hyphen between two days or two dates
// read as the range.
namespace italian_form {
RVM_SHARED_DECL(slash);
RVM_SHARED_DECL(shortdash);
}  // namespace italian_form
// The quotation mark that is the inch after a vulgar fraction's sign alone
// (a ½" pipe), in the programs whose number readers say it after digits.
namespace part_inch_form {
RVM_SHARED_DECL(quote_mark);
}  // namespace part_inch_form
// The same, the inch counted through a preposition after some parts
// (tre quarti di pollice).
namespace part_inch_of_form {
RVM_SHARED_DECL(quote_mark);
}  // namespace part_inch_of_form
// Without the telephone number in brackets, which only English and French
// read.
namespace plain_form {
RVM_SHARED_DECL(parenthesis);
}  // namespace plain_form

// Web and e-mail addresses and paths (addresses.cpp).
RVM_SHARED_DECL(URL);
RVM_SHARED_DECL(email_address);
// The German forms: the at sign by its e-mail name, and of the
// three-letter labels only the spelled one spelled.
RVM_SHARED_DECL(email_address_german);
RVM_SHARED_DECL(process_hostname_german);
RVM_SHARED_DECL(process_hostname_finnish);
RVM_SHARED_DECL(process_hostname);
RVM_SHARED_DECL(three_letter_extension);
RVM_SHARED_DECL(is_pathname);
// The Italian path, which takes a drive with one component of any length.
namespace italian_form {
RVM_SHARED_DECL(is_pathname);
}  // namespace italian_form
RVM_SHARED_DECL(process_pathname);

// The token dictionary's lookup (token_dictionary.cpp).
RVM_SHARED_DECL(tok_dict_entry);
RVM_SHARED_DECL(tok_lookup);
// The lookup that first reads a thousand's k against a number (35k: 35000).
RVM_SHARED_DECL(thousand_k);
namespace thousand_form {
RVM_SHARED_DECL(tok_lookup);
}  // namespace thousand_form

// Letter tokens, their end-pointer repairs, the letter forms and the
// legal-word test (letter_sequence.cpp).
RVM_SHARED_DECL(letter_sequence);
RVM_SHARED_DECL(letter_sequence_with_initials);
RVM_SHARED_DECL(reset_right_endptr);
RVM_SHARED_DECL(reset_endptr);
RVM_SHARED_DECL(normalize_letters);
// The lowering through a program's case table, which keeps the case mark
// (case_table.cpp); every program binds it for convert_to_lowercase.
RVM_SHARED_DECL(case_table_lowercase);
RVM_SHARED_DECL(isLegalWord);
RVM_SHARED_DECL(user_dict_error);

// Spelling modes, a lone letter and the edits at a word's end (spelling.cpp).
RVM_SHARED_DECL(process_final_apostrophe);
// The same, every closing apostrophe going: for a program without English
// words.
RVM_SHARED_DECL(plain_final_apostrophe);
RVM_SHARED_DECL(delete_inp_from_right);
RVM_SHARED_DECL(delete_inp_from_left);
RVM_SHARED_DECL(insert_space);
RVM_SHARED_DECL(divide_char_count_token);
RVM_SHARED_DECL(spell_out_sequence);
RVM_SHARED_DECL(spell_out_alphanum);
RVM_SHARED_DECL(single_letter);

// The user's abbreviations and the number after an abbreviation
// (abbreviations.cpp).
RVM_SHARED_DECL(user_abbr_dict);
RVM_SHARED_DECL(abbr_before_num);
RVM_SHARED_DECL(ambig_abbr);
RVM_SHARED_DECL(precedes_number);

// Digit tokens: the entry, the hyphen, the letters after, a digit span, a
// number spelled out (numbers.cpp); digit values and copies (dates.cpp); the
// marks a money reader clears (money.cpp).
RVM_SHARED_DECL(convert_digits_to_words);
// The English entry, whose dimension joiner may be a capital (9X13).
namespace english_form {
RVM_SHARED_DECL(convert_digits_to_words);
}  // namespace english_form
RVM_SHARED_DECL(convert_digits_to_words_entry);
// The entry that joins two numbers by the x and reads no letters after a
// number (French).
RVM_SHARED_DECL(convert_digits_to_words_joining);
RVM_SHARED_DECL(hyphen_between_nums);
RVM_SHARED_DECL(romance_hyphen_between_nums);
RVM_SHARED_DECL(process_trailing_letters);
// The English letters after a number, which read a rated unit (16A fuse).
namespace english_form {
RVM_SHARED_DECL(process_trailing_letters);
}  // namespace english_form
// The Castilian letters after a number, which read a rated unit named
// before the number too (un fusible de 16A).
namespace rated_before_form {
RVM_SHARED_DECL(process_trailing_letters);
}  // namespace rated_before_form
RVM_SHARED_DECL(convert_digits);
RVM_SHARED_DECL(get_number_info);
RVM_SHARED_DECL(reset_enum_ptr);
RVM_SHARED_DECL(spell_out_large_num);
RVM_SHARED_DECL(count_digits);
// The digit counter that takes a lone zero before the decimal separator
// for a whole part, and the separator before three digits for no group
// unless it comes again (Finnish).
RVM_SHARED_DECL(count_digits_lone_zero);
// The digit counter that also tells the lone digit one (Portuguese),
// keeping the decimal comma before three digits a decimal (3,125).
RVM_SHARED_DECL(count_digits_lone_one);
// The digit counter that also takes blanks between thousands (Spanish).
RVM_SHARED_DECL(count_digits_blank_groups);
// The digit counter that also tells digits written in groups of three
// (Italian).
RVM_SHARED_DECL(count_digits_grouped);
// The digit counter that keeps a decimal separator before three digits a
// decimal before a currency, a percent or a multiplication sign (German).
RVM_SHARED_DECL(count_digits_decimal_signs);
// Both: the blanks between thousands and the decimal before those signs
// (Spanish).
RVM_SHARED_DECL(count_digits_blank_groups_decimal_signs);
// The blanks between a number's groups of thousands made its separator.
RVM_SHARED_DECL(join_blank_groups);
RVM_SHARED_DECL(string_to_short);
RVM_SHARED_DECL(convert_1_or_2_digits);
RVM_SHARED_DECL(copy_string);
RVM_SHARED_DECL(copy_token);
RVM_SHARED_DECL(mark_non_letter);
RVM_SHARED_DECL(mark_non_letter_clearing);

// The phonetic printout's frame (printouts.cpp).
RVM_SHARED_DECL(printouts);
RVM_SHARED_DECL(print_between_word_chars);

// The sentence driver's word loop on a normalized sentence: each word's
// text module, then its speech module, as apply_rules runs them, but
// without its printout and the chart's reset, so that the tools and tests
// that look at a spoken sentence's chart and tracks can run it instead.
// It runs the rules of the instance's own program (any program that binds
// this driver); false, with the names it lacks in lacking, when that
// program has not the driver's rules, stream and globals.
bool speak_sentence_words(void* instance, std::string* lacking = nullptr);

}  // namespace lang_common::text
