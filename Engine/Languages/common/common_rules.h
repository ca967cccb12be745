// Every rule body of the common folder, declared for the programs'
// declaration lists (each row names its body ::lang_common::<stage>::).
#pragma once

#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Languages/common/frame/frame_rules.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/common/words/words_rules.h"
#include "Engine/Languages/common/phrasing/phrasing_rules.h"
#include "Engine/Languages/common/stress/stress_rules.h"
#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/common/acoustic/acoustic_rules.h"
