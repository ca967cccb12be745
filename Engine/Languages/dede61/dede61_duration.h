// The German duration hook and the phone-context tests it shares with the
// German acoustic rules. Every duration the German speech stage enters goes
// through the runtime's segment kernel with this hook, which sees it before
// the focus stretch, the speaking rate and the minimum, and replaces it in
// the few German contexts that need their own length: the n of "sieben" and
// "neun" before "und", an r before a j, an s between n and a syllable-initial
// f, the f of a syllable-final pf, and the transitions into a captured
// word-final -a and out of the diphthong of "zwei" and "drei" before "und".
// The tests read the phone records and the marks' stream bits directly.
#pragma once

#include <cstdint>

extern "C" {
// The hook of the segment kernel: the duration (ms x 10000) to use for a
// duration of that kind about to be entered at the current phone
// (cur_phone). The last three arguments are the kernel's and unused.
int32_t kavro_dede61_german_duration(void* instance, int32_t kind, int32_t duration, int32_t type,
                                     uint32_t b_variable, uint32_t kind_variable);
// The class 0-3 of the r at the current phone (0: not a consonantal r).
int32_t kavro_dede61_old_r_source(void* instance);
// Lengthens nuc_dur after the aj of "zweiund" and "dreiund" (the current
// phone is the U of "und").
void kavro_dede61_adjust_connected_number_nucleus(void* instance);
}

namespace dede61 {

// A phone token of the chart's phone stream (0: none).
using PhoneToken = uint32_t;

// The phone that starts at the position or first after it, over marks.
PhoneToken phone_at(void* instance, uint32_t position);
// The phone before the phone, over marks; 0 at the stream's start.
PhoneToken prior_phone(void* instance, PhoneToken phone);
// The phone after the phone, over marks; 0 at the stream's end.
PhoneToken next_phone(void* instance, PhoneToken phone);
// The phone's name and diphthong/affricate mark are those values (value
// numbers of phone.name and phone.diaph_ghost).
bool phone_is(PhoneToken phone, int32_t name, int32_t ghost);
// The stress value of the syllable holding the phone; -1 when none does.
int32_t syllable_stress(void* instance, PhoneToken phone);
// 1: the j of the aj of "zwei"/"drei" before a final "und"; 2: the same
// before "vierz" (zweiundvierzig); 0 otherwise.
int32_t connected_number_aj_context(void* instance, PhoneToken phone);
// What adjust_connected_number_nucleus adds to nuc_dur (ms x 10000).
int32_t connected_number_nucleus_gain(void* instance);

// The rule-table forms. Positions are pointer variables, results the
// caller's variables.
// german_duration(kind, duration in and out)
int32_t german_duration_rule(void* instance, uint32_t self, uint32_t kind, uint32_t duration);
// prior_phone(position, previous phone's position out)
int32_t prior_phone_rule(void* instance, uint32_t self, uint32_t position, uint32_t out);
// phone_is(position, name value, ghost value)
int32_t phone_is_rule(void* instance, uint32_t self, uint32_t position, uint32_t name, uint32_t ghost);
// syllable_stress(position, stress out)
int32_t syllable_stress_rule(void* instance, uint32_t self, uint32_t position, uint32_t out);
// old_r_source(class out)
int32_t old_r_source_rule(void* instance, uint32_t self, uint32_t out);
// connected_number_aj_context(position, context out)
int32_t connected_number_aj_context_rule(void* instance, uint32_t self, uint32_t position, uint32_t out);
// adjust_connected_number_nucleus()
int32_t adjust_connected_number_nucleus_rule(void* instance, uint32_t self);

}  // namespace dede61
