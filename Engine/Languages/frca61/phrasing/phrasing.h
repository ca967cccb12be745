// The Canadian French program's own phrase-level rules: the destressing
// of number series, verbs and noun groups, and the accentual phrases with
// their floating tones. The French program's driver and marking rules call
// them by name; the word neighbours and the stress calls they read are the
// French phrase-stress and accent helpers.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::phrasing {

// Number series, verbs and noun groups (phrase_stress.cpp).
RVM_SHARED_DECL(destress_number_series);
RVM_SHARED_DECL(destress_verbs);
RVM_SHARED_DECL(destress_NPs);

// Accentual phrases and floating tones (accents.cpp).
RVM_SHARED_DECL(adjust_fren_accents);
RVM_SHARED_DECL(set_floating_tones);

}  // namespace frca61::phrasing
