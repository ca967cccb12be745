// The Finnish categories stage's rules: word categories: the category driver
// and dictionary, clitics and suffixes, function and content words, verb
// recognition and the verb-class recognisers, disambiguation.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::categories {}  // namespace fifi::categories
