// The Finnish program's own rules of its text stage, for the declaration
// list: the sentence-end test (sentence_end.cpp); the token dictionary and
// its hook (tokens.cpp); the slash, a rate's slashes kept from the path
// reader, the signs read as words, the other
// signs and the hyphen before a number (symbols.cpp); the phonetic blocks,
// their symbols and the symbols' hook (phonetic.cpp); one phone of the
// printout and its hook (printout.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::text {

RVM_SHARED_DECL(end_of_sentence);

RVM_SHARED_DECL(fin_tok_dict);
RVM_SHARED_DECL(tok_dict);

RVM_SHARED_DECL(slash);
RVM_SHARED_DECL(is_pathname);
RVM_SHARED_DECL(fin_symbols);
RVM_SHARED_DECL(misc_chars);
RVM_SHARED_DECL(hyphen_between_nums);

RVM_SHARED_DECL(handle_SPR);
RVM_SHARED_DECL(insert_spr_phone);
RVM_SHARED_DECL(insert_fin_spr_phone);

RVM_SHARED_DECL(print_fin_SPR);
RVM_SHARED_DECL(lang_specific_SPR);

}  // namespace fifi::text
