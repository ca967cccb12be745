// The program's link entries: the runtime operations its rules call by
// link index. Each entry is made from the function it calls, so its
// argument mask follows from the function's parameters. Where the
// program calls an operation in another shape than the runtime's function
// takes (the instance first, an answer of its own), a small entry of the
// program's stands between them.
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_fixed.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

// The fixed-point functions are called with the instance first.
int32_t fixed_exp_entry(void*, int32_t x) { return rvm::fixed_exp(x); }
int32_t fixed_exp2_entry(void*, int32_t x) { return rvm::fixed_exp2(x); }
int32_t fixed_log_entry(void*, int32_t x) { return rvm::fixed_log(x); }
int32_t fixed_pow_entry(void*, int32_t x, int32_t y) { return rvm::fixed_pow(x, y); }
// "pause" is called with the instance alone; it does nothing and answers 0.
int32_t pause_entry(void*) { return 0; }
// "modulo" gets the instance as its first, ignored argument.
int32_t modulo_entry(void*, void* dividend, void* divisor, void* destination) {
  return modulo(0, dividend, divisor, destination);
}

// "callSynthesizeArray": the program's calls convert only the instance, the
// ignored word and the twelve leading values to addresses; the override
// pairs after them arrive as arena offsets and are converted here, since
// the runtime reads every value after the ignored word as a rule value.
int32_t synthesize_entry(void* instance, void* ignored, const void* start, const void* end, const void* min_duration,
                         const void* fourth, const void* rate, const void* output_period, const void* stored_period,
                         const void* f1, const void* f2, const void* f3, const void* f4, const void* hook_value,
                         uint32_t first_number, uint32_t a14, uint32_t a15, uint32_t a16, uint32_t a17, uint32_t a18,
                         uint32_t a19, uint32_t a20, uint32_t a21, uint32_t a22, uint32_t a23) {
  (void)ignored;
  auto at = [](uint32_t w) -> const void* { return pvv::at(w); };
  return callSynthesizeArray(instance, 0, start, end, min_duration, fourth, rate, output_period, stored_period, f1,
                             f2, f3, f4, hook_value, at(first_number), at(a14), at(a15), at(a16), at(a17), at(a18),
                             at(a19), at(a20), at(a21), at(a22), at(a23));
}

// The engine's registration entries keep nothing: registering a
// language, a voice or a phoneme answers -1, a voice description 0.
int32_t register_entry(void*) { return -1; }
int32_t register_sapi_entry(void*) { return 0; }

}  // namespace

const rvm::LinkDecl kLinks[] = {
    rvm::op_entry<&initializeIO>("initializeIO"),
    rvm::op_entry<&turnLazyWriteOn>("turnLazyWriteOn"),
    rvm::op_entry<&setNonSequential>("setNonSequential"),
    rvm::op_entry<&open_input>("open_input"),
    rvm::op_entry<&open_output>("open_output"),
    rvm::op_entry<&closeIO>("closeIO"),
    rvm::op_entry<&placePhoneme>("placePhoneme"),
    rvm::op_entry<&placePhonemeText>("placePhonemeText"),
    rvm::op_entry<&initrvm>("initrvm"),
    rvm::op_entry<&proj_def_mult>("proj_def_mult"),
    rvm::op_entry<&settvar_i>("settvar_i"),
    rvm::op_entry<&rpta_storep>("rpta_storep"),
    rvm::op_entry<&proj_r>("proj_r"),
    rvm::op_entry<&dur_expr>("dur_expr"),
    rvm::op_entry<&lpta_loadv>("lpta_loadv"),
    rvm::op_entry<&dur_ass61>("dur_ass61"),
    rvm::op_entry<&fixed_log_entry>("fixed_log"),
    rvm::op_entry<&fixed_pow_entry>("fixed_pow"),
    rvm::op_entry<&fixed_exp_entry>("fixed_exp"),
    rvm::op_entry<&synthesize_entry>("callSynthesizeArray"),
    rvm::op_entry<&conj_merge>("conj_merge"),
    rvm::op_entry<&forall_adv_r>("forall_adv_r"),
    rvm::op_entry<&annoCallback>("annoCallback"),
    rvm::op_entry<&proj_l>("proj_l"),
    rvm::op_entry<&fixed_exp2_entry>("fixed_exp2"),
    rvm::op_entry<&callInsertLastDictString>("callInsertLastDictString"),
    rvm::op_entry<&addfence>("addfence"),
    rvm::op_entry<&remfence>("remfence"),
    rvm::op_entry<&for_test>("for_test"),
    rvm::op_entry<&for_adv>("for_adv"),
    rvm::op_entry<&print_stream>("print_stream"),
    rvm::op_entry<&bsclear>("bsclear"),
    rvm::op_entry<&init_user_dicts>("init_user_dicts"),
    rvm::op_entry<&initStreamArrays>("initStreamArrays"),
    rvm::op_entry<&resetStreamArrayC>("resetStreamArrayC"),
    rvm::op_entry<&forall_adv_upto_r>("forall_adv_upto_r"),
    rvm::op_entry<&pause_entry>("pause"),
    rvm::op_entry<&synthesizingWord>("synthesizingWord"),
    rvm::op_entry<&while_iterate>("while_iterate"),
    rvm::op_entry<&forall_adv_over_r>("forall_adv_over_r"),
    rvm::op_entry<&modulo_entry>("modulo"),
    rvm::op_entry<&mark_i>("mark_i"),
    rvm::op_entry<&forto_adv_l>("forto_adv_l"),
    rvm::op_entry<&insert_lv>("insert_lv"),
    rvm::op_entry<&forto_adv_upto_l>("forto_adv_upto_l"),
    rvm::op_entry<&register_entry>("registerLanguage"),
    rvm::op_entry<&register_entry>("registerVoice"),
    rvm::op_entry<&register_sapi_entry>("registerSAPIVoice"),
    rvm::op_entry<&register_entry>("registerPhoneme"),
};

const rvm::LinkDecl* links() { return kLinks; }
int link_count() { return static_cast<int>(sizeof kLinks / sizeof kLinks[0]); }

}  // namespace enus61
