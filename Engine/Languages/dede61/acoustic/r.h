// The voicing callback of the German /r/: what the voicing kernel hands
// each interval to before it writes it (a kavro61_filter_fn); its rule
// form is consonant_r_voicing_rule (acoustic_rules.h).
#pragma once

#include <cstdint>

extern "C" {
// Sees one voicing interval [a, b] (times of the track, value v in dB
// after doAV's gain) of the current phone (cur_phone): 1 when it wrote
// what stands for it here (the kernel then writes nothing), 0 when the
// kernel writes it unchanged.
int32_t kavro_dede61_consonant_r_voicing(void* instance, int32_t track, int32_t v, int32_t a, int32_t b);
}
