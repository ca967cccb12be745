// The rendering driver of the modelled German voice: the whole text is
// checked before any sound, then each sentence span is composed into its
// own zeroed workspace, merged into curves and rendered frame by frame, so
// that audio starts after the first millisecond of the first span.
#include "Engine/GermanVoice/voice_driver.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "Engine/GermanVoice/composition_rules.h"
#include "Engine/GermanVoice/connected_pairs.h"
#include "Engine/GermanVoice/curves.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"
#include "Engine/GermanVoice/two_syllable_rules.h"
#include "Engine/Render/kavro_render.h"

namespace german_voice {
namespace voice_driver {
namespace {

using namespace german_voice::composition;

// Upper limit for the sums of times and lengths below. Bounds are tested by subtracting from it,
// so that the test itself cannot overflow.
constexpr int64_t kMaxTime = std::numeric_limits<int64_t>::max();
// A nasal or voiced-stop word ends this long after its coda.
constexpr int64_t kEnvelopePause = 460;

// Memory from calloc must go back through free, so the default delete of unique_ptr would be
// undefined behaviour here.
struct free_deleter {
  void operator()(void* p) const { std::free(p); }
};
using workspace_ptr = std::unique_ptr<kavro_german_workspace, free_deleter>;

// Calloc gives a workspace that is all zero before any stage is begun. The result is null when
// memory runs out, which callers turn into -3.
workspace_ptr new_workspace() {
  return workspace_ptr(static_cast<kavro_german_workspace*>(std::calloc(1, sizeof(kavro_german_workspace))));
}

bool cancelled(kavro_session* session) { return session_cancelled(session) != 0; }

// Schedules the span's curves up to its end time and renders them: the
// span result, with the frames the callback accepted in the report.
int32_t schedule_and_render(const kavro_param_curve* curves, const uint8_t* used, kavro_german_render_report* report,
                            kavro_session* session, kavro_pcm_callback callback, void* user) {
  // The scheduler works in three steps: begin with the used flags, plan the curves up to the end
  // time that composition left in the report, and commit once the frame count is known.
  kavro_curve_scheduler scheduler{};
  kavro_curve_plan plan{};
  if (kavro_curve_scheduler_begin(&scheduler, 0, 1, used) != 0 ||
      kavro_curve_scheduler_plan(&scheduler, curves, report->end_time, 1, &plan) != 0)
    return -4;
  // Rendering has its own codes, and they clash with this file's: its -4 becomes -6 (samples
  // refused) and its -2 becomes -3 (out of memory). Passed through untranslated, a refusal would
  // read as a failed composition.
  uint64_t frames = 0;
  const int32_t rendered =
      kavro_curve_pipeline_render_models(&plan, 5, session, callback, user, &frames, nullptr, nullptr, nullptr);
  report->frames = static_cast<int64_t>(frames);
  int32_t result;
  if (rendered == 0 || rendered == 1)
    result = rendered;
  else if (rendered == -4)
    result = -6;
  else if (rendered == -2)
    result = -3;
  else
    result = -5;
  // The commit runs after a stopped or failed render too, with the frames that did get through.
  // Its own failure shows only when the render returned 0, so an earlier stop or error code is
  // kept.
  if (kavro_curve_scheduler_commit(&scheduler, frames) != 0 && result == 0) result = -5;
  return result;
}

// Merges the workspace and renders it.
int32_t combine_and_render(kavro_german_workspace* workspace, kavro_german_render_report* report,
                           kavro_session* session, kavro_pcm_callback callback, void* user) {
  // Both arrays start uninitialised and are filled by combine, so nothing may read them unless it
  // returned 0.
  kavro_param_curve curves[KAVRO_TARGET_PARAMETERS];
  uint8_t used[KAVRO_TARGET_PARAMETERS];
  uint64_t merged = 0;
  if (target_builder::combine(workspace, german_controls, german_field_map, curves, used, &merged) != 0) return -4;
  report->merged_points = static_cast<int64_t>(merged);
  // Last poll before sound: a stop seen here ends the span with the merged count reported and no
  // frames.
  if (cancelled(session)) return 1;
  return schedule_and_render(curves, used, report, session, callback, user);
}

int32_t render_single(const char* text, size_t length, kavro_session* session, kavro_pcm_callback callback,
                      void* user, kavro_german_render_report* report) {
  *report = kavro_german_render_report{};
  if (cancelled(session)) return 1;
  kavro_german_word_shape word{};
  const int32_t prepared = repertoire::prepare(text, length, &word, session_cancelled, session);
  if (prepared != 0) {
    // The offset counts from the start of the span, and kavro_german_voice_render adds the span's
    // own offset.
    report->position = static_cast<int64_t>(word.rejection_offset);
    return prepared;
  }
  report->annotated_length = static_cast<int64_t>(word.annotated_length);
  report->phone_count = static_cast<int64_t>(word.phone_count);
  if (cancelled(session)) return 1;
  workspace_ptr workspace = new_workspace();
  if (!workspace) return -3;
  if (compose_one(&word, workspace.get(), report, nullptr) != 0) return -4;
  return combine_and_render(workspace.get(), report, session, callback, user);
}

int32_t render_pair(const char* text, size_t length, kavro_session* session, kavro_pcm_callback callback,
                    void* user, kavro_german_render_report* report) {
  *report = kavro_german_render_report{};
  kavro_german_pair pair{};
  uint64_t offset = 0;
  const int32_t prepared = connected_pairs::prepare_connected(text, length, &pair, &offset, session_cancelled, session);
  // Stored before the result is tested, so that a rejected pair still reports where it failed.
  report->position = static_cast<int64_t>(offset);
  if (prepared != 0) return prepared;
  workspace_ptr workspace = new_workspace();
  if (!workspace) return -3;
  const int32_t composed = connected_pairs::compose_connected(&pair, workspace.get(), report, nullptr);
  // Only -2 from the composer means out of memory to the caller; its other non-zero results become
  // -4.
  if (composed != 0) return composed == -2 ? -3 : -4;
  // The span's annotated text is the pair's combined one, through the
  // period after the second block.
  if (pair.block2_offset > static_cast<uint64_t>(kMaxTime) - 1 ||
      pair.block2_length > static_cast<uint64_t>(kMaxTime) - 1 - pair.block2_offset)
    return -4;
  // The two tests above keep this sum, with its extra 1 for the period, inside int64_t. A second
  // block at offset 10 with length 6 gives 17.
  report->annotated_length = static_cast<int64_t>(pair.block2_offset + pair.block2_length + 1);
  return combine_and_render(workspace.get(), report, session, callback, user);
}

// The check's result for a failed span search.
int32_t search_failure(int32_t checked) {
  // The span check uses another code set, where -3 is a stop and -4 is lack of memory. Its success
  // codes differ by pass, -2 when counting and 1 when filling, so either one in the wrong pass
  // ends as -1.
  if (checked == -3) return 1;
  if (checked == 0) return -2;
  if (checked == -4) return -3;
  return -1;
}

}  // namespace
}  // namespace voice_driver

int32_t session_cancelled(void* session) { return rule_cancelled(session) != 0 ? 1 : 0; }

// The index is tested before it is used on the stages array; being unsigned, it needs only the
// upper bound.
int32_t begin_stage(kavro_german_workspace* workspace, uint32_t stage) {
  if (!workspace || stage >= KAVRO_WORKSPACE_STAGES) return -1;
  return target_builder::reset(workspace->stages[stage]) == 0 ? 0 : -1;
}

// Works in a fixed order: the onset branch sets the vowel's start and length, the coda is placed
// at the vowel's end, and the pitch or envelope step closes the word. Later steps use times from
// earlier ones. A failure midway leaves stages partly written, so the workspace must then be
// discarded.
int32_t compose_one(const kavro_german_word_shape* word, kavro_german_workspace* workspace,
                    kavro_german_render_report* report, kavro_german_word_landmarks* landmarks) {
  using namespace german_voice::composition;
  using german_voice::voice_driver::kEnvelopePause;
  using german_voice::voice_driver::kMaxTime;
  if (!word || !workspace || !report) return -1;
  const kavro_german_phone* phones = word->phones;
  const uint64_t n = word->phone_count;
  if (n < 2 || n > 3 || word->onset > 1) return -1;
  const uint64_t u = word->onset;
  const uint32_t p = word->punctuation;
  // Stages this word leaves empty are begun as well, and all of them before any rule appends to a
  // track.
  for (uint32_t i = 0; i < 12; ++i)
    if (begin_stage(workspace, i) != 0) return -1;
  kavro_target_track* const s0 = stage_tracks(workspace, 0);
  kavro_target_track* const s1 = stage_tracks(workspace, 1);
  const uint32_t first = phones[0].code, coda = phones[n - 1].code;
  const bool fricative = is_fricative(coda);
  // The voiced case heads the chain below, so b, d and g take that branch whatever is_stop says of
  // them. With no onset all four onset flags are false, and an onset that sets none is refused at
  // the end of the chain.
  const bool voiced = u && (first == ph::b || first == ph::d || first == ph::g);
  const bool nasal = u && (first == ph::m || first == ph::n);
  const bool stop = u && is_stop(first);
  const bool h = u && first == ph::h;
  // Times in ms: t4 is the vowel's start and dur its length. t2 lies before the vowel after a
  // plain stop, but inside it for h or no onset. tout is set only by the stop, voiced and nasal
  // branches.
  int64_t t2 = 0, t4 = 0, dur = 0, tout = 0;

  // The h onset takes its aspiration level from the vowel's first voicing,
  // 9 dB under it, and must end where the vowel starts.
  auto h_onset = [&]() {
    // Reads the first voicing point from stage 1, so the vowel must already have been appended
    // there.
    const kavro_target_track& av = s1[KT_AV];
    if (av.count == 0 || !av.points) return false;
    int64_t end = 0;
    return kavro_german_initial_h_append(phones, n, 0, av.points[0].value, -1, s0, &end) == 0 && end == t4;
  };
  auto vowel_tract_step = [&]() {
    // t2 must fall on a millisecond of the vowel: with t4 at 40 and dur 100, 40 to 139 pass and
    // 140 fails.
    if (dur < 1 || !(t4 <= t2 && t2 <= t4 + dur - 1)) return false;
    return vowel_tract_append(workspace, t4, t2, t4 + dur, static_cast<uint32_t>(u)) == 0;
  };

  if (voiced) {
    int64_t burst = 0, vowel_burst = 0, formant = 0;
    if (kavro_german_initial_voiced_stop_append(phones, n, 0, s0, &t4, &burst) != 0) return -1;
    // The vowel rule works out the burst time again, and a mismatch with the onset's value would
    // leave the two stages out of step.
    if (kavro_german_voiced_stop_vowel_append(phones, n, t4, s1, &dur, &vowel_burst, &tout, &formant) != 0 ||
        vowel_burst != burst)
      return -1;
    t2 = burst;
    if (kavro_german_voiced_stop_tract_append(phones, n, t4, formant, tout, t4 + dur, stage_tracks(workspace, 2)) !=
        0)
      return -1;
  } else if ((h || !u) && fricative) {
    // Only h moves the vowel's start; a word that begins with its vowel keeps t4 at 0.
    if (h && kavro_german_hv_acoustic_anchor(phones, n, &t4) != 0) return -1;
    int64_t vowel_end = 0;
    if (kavro_german_fricative_vowel_append(phones, n, u, t4, s1, &vowel_end, &t2) != 0) return -1;
    // This rule gives the vowel's end as a time, not a length: a start of 60 and an end of 260
    // make dur 200.
    dur = vowel_end - t4;
    if (h && !h_onset()) return -1;
    if (!vowel_tract_step()) return -1;
  } else if (h) {
    if (kavro_german_hvc_first_send_end(phones, n, &t2) != 0 || kavro_german_hv_acoustic_anchor(phones, n, &t4) != 0)
      return -1;
    if (kavro_german_vowel_nucleus_append(phones, n, 1, t4, 0, s1, &dur) != 0) return -1;
    if (!h_onset() || !vowel_tract_step()) return -1;
  } else if (!u) {
    int64_t anchor = 0, lead = 0;
    if (n != 2 || kavro_german_vc_f1_target_anchor(phones, n, &anchor) != 0 ||
        kavro_german_coda_hold_lead(phones[0].code, coda, &lead) != 0)
      return -1;
    // An anchor of 120 with a lead of 30 puts the transition at 90. vowel_tract_step then rejects
    // a result that is negative or past the vowel.
    t2 = anchor - lead;
    t4 = 0;
    if (kavro_german_vowel_nucleus_append(phones, n, 0, 0, 0, s1, &dur) != 0) return -1;
    if (!vowel_tract_step()) return -1;
  } else if (nasal) {
    int64_t a = 0, b = 0, c = 0;
    if (kavro_german_initial_nasal_append(phones, n, 0, s0, &t4) != 0) return -1;
    // The three marks are absolute times and must rise from the nasal's end. With t4 at 80 and
    // marks 100, 180 and 240, tout is 180, dur is 160 and the vowel ends at 240.
    if (kavro_german_nasal_vowel_append(phones, n, 0, s1, &a, &b, &c) != 0 || !(t4 < a && a <= b && b < c))
      return -1;
    t2 = t4;
    tout = b;
    dur = c - t4;
  } else if (stop) {
    if (kavro_german_initial_stop_append(phones, n, 0, s0, &t4) != 0) return -1;
    // The coda's class picks the vowel rule, but both fill the same three times, so one range
    // check serves them.
    const int32_t vowel = fricative ? kavro_german_stop_fricative_vowel_append(phones, n, t4, s1, &dur, &t2, &tout)
                                    : kavro_german_stop_vowel_append(phones, n, t4, s1, &dur, &t2, &tout);
    if (vowel != 0 || !(t2 < t4 && t4 <= tout && tout < t4 + dur)) return -1;
    if (stop_vowel_tract_append(workspace, first, t2, t4, tout, t4 + dur) != 0) return -1;
  } else {
    return -1;
  }

  // Tests that t4 + dur fits without forming the sum; dur must be known to be non-negative first,
  // or the subtraction could itself overflow.
  if (t4 < 0 || dur < 0 || t4 > kMaxTime - dur) return -1;
  const int64_t ve = t4 + dur;
  int64_t coda_end = 0, expected_end = -1;
  if (fricative) {
    // Besides the coda's end, this rule predicts the end of the whole word, which is compared
    // below with the end the envelope or pitch step gives.
    if (kavro_german_terminal_fricative_append_marked(phones, n, u, ve, p, stage_tracks(workspace, 5), &coda_end,
                                                      &expected_end) != 0)
      return -1;
  } else if (is_stop(coda)) {
    int64_t closure_end = 0;
    // Tract closure and sound source are separate rules on separate stages, and both must end at
    // the same time.
    if (kavro_german_terminal_stop_tract_append(phones, n, u, ve, stage_tracks(workspace, 3), &closure_end) != 0 ||
        kavro_german_terminal_source_append(phones, n, u, ve, stage_tracks(workspace, 5), &coda_end) != 0 ||
        closure_end != coda_end)
      return -1;
    if (stop_burst_append(workspace, coda, ve, coda_end) != 0 || terminal_tract_return(workspace, coda_end) != 0)
      return -1;
  } else {
    return -1;
  }
  // Leaves room for the pause added below: a coda ending at 540 gives a word end of 1000.
  if (coda_end > kMaxTime - kEnvelopePause) return -1;

  int64_t end = 0;
  if (nasal) {
    if (kavro_german_initial_nasal_envelope_append(phones, n, p, 0, t4, ve, coda_end, s0) != 0) return -1;
    end = coda_end + kEnvelopePause;
  } else if (voiced) {
    if (kavro_german_initial_voiced_stop_envelope_append(phones, n, p, 0, t2, t4, ve, coda_end, s0) != 0) return -1;
    // Voiced stops and nasals write their envelope to stage 0, after the onset, and get their end
    // here. Other words get both pitch and end from the phrase rule on stage 6, which takes -1 for
    // a missing onset.
    end = coda_end + kEnvelopePause;
  } else if (kavro_german_phrase_f0_append(phones, n, p, u ? t2 : -1, t4, ve, coda_end, stage_tracks(workspace, 6),
                                           &end) != 0) {
    return -1;
  }
  if (fricative && end != expected_end) return -1;
  report->end_time = end;
  // Written only on success. Without a stop, nasal or voiced onset, tout was never set, so t2
  // fills both of the first two fields.
  if (landmarks)
    *landmarks = kavro_german_word_landmarks{t2, (stop || nasal || voiced) ? tout : t2, t4, ve, coda_end};
  return 0;
}

int32_t render_within_word(const char* text, size_t length, kavro_session* session, kavro_pcm_callback callback,
                           void* user, kavro_german_render_report* report) {
  using namespace german_voice::voice_driver;
  if (!session || !callback || !report) return -1;
  *report = kavro_german_render_report{};
  kavro_german_two_syllable_word word{};
  const int32_t prepared = repertoire::prepare_within_word(text, length, &word, session_cancelled, session);
  report->position = static_cast<int64_t>(word.rejection_offset);
  if (prepared != 0) return prepared;
  workspace_ptr workspace = new_workspace();
  if (!workspace) return -3;
  // The two-syllable composers put the whole word on stage 0, so the other stages stay zero as
  // allocated.
  if (begin_stage(workspace.get(), 0) != 0) return -4;
  kavro_target_track* stage = workspace->stages[0].tracks;
  int32_t composed;
  int64_t end = 0;
  if (word.mode == KAVRO_TWO_SYLLABLE_WITHIN_WORD) {
    kavro_german_within_word_landmarks marks{};
    composed = kavro_german_within_word_compose(word.phones, word.phone_count, word.syllables, 2, stage, &marks);
    end = marks.end;
  } else {
    // Each mode other than the within-word and reduced-open ones takes the closed composer. Only
    // the end time is kept from the marks.
    kavro_german_reduced_landmarks marks{};
    composed = word.mode == KAVRO_TWO_SYLLABLE_REDUCED_OPEN
                   ? kavro_german_reduced_open_compose(word.phones, word.phone_count, word.syllables, 2, stage, &marks)
                   : kavro_german_reduced_closed_compose(word.phones, word.phone_count, word.syllables, 2, stage,
                                                         &marks);
    end = marks.end;
  }
  // A composer's 1 means the word is outside the repertoire; returned as it is, it would read as a
  // stop.
  if (composed == 1) return -2;
  if (composed != 0) return -4;
  report->end_time = end;
  report->annotated_length = static_cast<int64_t>(word.annotated_length);
  report->phone_count = static_cast<int64_t>(word.phone_count);
  report->position = 0;
  return combine_and_render(workspace.get(), report, session, callback, user);
}

}  // namespace german_voice

int32_t kavro_german_voice_render(const char* text, size_t length, kavro_session* session,
                                  kavro_pcm_callback callback, void* user, kavro_german_render_report* report) {
  using namespace german_voice;
  using namespace german_voice::voice_driver;
  if (!callback || !session || !report) return -1;
  *report = kavro_german_render_report{};
  if (cancelled(session)) return 1;
  uint64_t count = 0, offset = 0;
  // First pass, with no buffer: it only counts the spans, and -2 is the expected answer. Text that
  // fails is turned away here, before any callback.
  int32_t checked =
      kavro_german_voice_sentence_spans_checked(text, length, nullptr, 0, &count, &offset, session_cancelled, session);
  if (checked != -2) {
    report->position = static_cast<int64_t>(offset);
    return search_failure(checked);
  }
  if (count >= (uint64_t{1} << 60)) return -3;
  // At least one element is requested, because calloc may return null for zero and that would pass
  // for lack of memory.
  std::unique_ptr<kavro_german_span, free_deleter> spans(
      static_cast<kavro_german_span*>(std::calloc(count == 0 ? 1 : count, sizeof(kavro_german_span))));
  if (!spans) return -3;
  uint64_t filled = 0;
  checked = kavro_german_voice_sentence_spans_checked(text, length, spans.get(), count, &filled, &offset,
                                                      session_cancelled, session);
  if (checked != 1) {
    report->position = static_cast<int64_t>(offset);
    return search_failure(checked);
  }
  if (filled != count) return -1;

  kavro_german_render_report sums{};
  int32_t result = 0;
  for (uint64_t i = 0; i < count; ++i) {
    // A stop between spans keeps the totals of those already rendered.
    if (cancelled(session)) {
      result = 1;
      sums.position = 0;
      break;
    }
    const kavro_german_span& span = spans.get()[i];
    const char* span_text = text + span.offset;
    const size_t span_length = static_cast<size_t>(span.length);
    kavro_german_render_report part{};
    kavro_german_word_shape word{};
    kavro_german_two_syllable_word two{};
    int32_t spoken;
    // Any non-zero result, a stop included, moves on to the next kind. The pair path comes last,
    // so its code and position are what the caller sees for a span that fits no kind. The probe's
    // word is dropped, and the chosen renderer prepares the span again.
    if (repertoire::prepare(span_text, span_length, &word, session_cancelled, session) == 0)
      spoken = render_single(span_text, span_length, session, callback, user, &part);
    else if (repertoire::prepare_within_word(span_text, span_length, &two, session_cancelled, session) == 0)
      spoken = render_within_word(span_text, span_length, session, callback, user, &part);
    else
      spoken = render_pair(span_text, span_length, session, callback, user, &part);
    // Added before the result is tested, so a span that broke off still counts the frames it
    // delivered.
    sums.annotated_length += part.annotated_length;
    sums.phone_count += part.phone_count;
    sums.merged_points += part.merged_points;
    sums.end_time += part.end_time;
    sums.frames += part.frames;
    if (spoken != 0) {
      result = spoken;
      // Turns the span's offset into one within the whole text: position 3 in a span that starts
      // at 12 is reported as 15.
      sums.position = span.offset + part.position;
      break;
    }
  }
  *report = sums;
  return result;
}
