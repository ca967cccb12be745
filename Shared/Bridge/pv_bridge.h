/* The engine's exported C interface.
 *
 * Everything a caller (the settings app, the speech provider, tools) needs
 * of the engine goes through these functions and records. The header is
 * plain C99 and also compiles as C++; the record layouts are part of the
 * library's binary interface and must not change.
 *
 * Conventions:
 *  - Results: 0 success, -1 failure, and from pv_voice_speak 1 when the
 *    caller's callback stopped the utterance.
 *  - Texts are zero-terminated; a null text counts as empty unless a
 *    function says otherwise. Texts written into a caller's buffer are
 *    always terminated.
 *  - A dialect id holds the language in its high 16 bits and the dialect
 *    in its low 16 bits (0x10000 US English, 0x10001 UK English, ...).
 *  - The process-wide switches may be set from any thread; a voice picks
 *    them up at its next pv_voice_speak. A voice itself is used by one
 *    thread at a time.
 */
#ifndef PV_BRIDGE_H
#define PV_BRIDGE_H

#include <stdint.h>

#if defined(__GNUC__)
#define PV_EXPORT __attribute__((visibility("default")))
#else
#define PV_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The eight voice parameters, in the order of the engine's voice
 * parameter indices 0..7. */
typedef struct pv_voice_params {
  int32_t gender;            /* 0 male, 1 female */
  int32_t head_size;         /* 0..100 */
  int32_t pitch_baseline;    /* 0..100 (dial position, see pv_pitch_hz) */
  int32_t pitch_fluctuation; /* 0..100 */
  int32_t roughness;         /* 0..100 */
  int32_t breathiness;       /* 0..100 */
  int32_t speed;             /* 0..250 speed units */
  int32_t volume;            /* 0..100 */
} pv_voice_params;

/* Prosody applied on top of a voice; a missing record means
 * {1, 0, 1, 1}. */
typedef struct pv_prosody {
  double speed;    /* factor on the speaking rate */
  double pitch_st; /* shift of the pitch baseline in semitones */
  double range;    /* factor on pitch_fluctuation */
  double volume;   /* factor on volume */
} pv_prosody;

/* One utterance's request; read during the call only. */
typedef struct pv_request {
  pv_voice_params voice;
  pv_prosody prosody;
  int32_t sample_rate; /* Hz: 8000, 11025, 22050, 16000, 32000, 44100 or 48000 */
} pv_request;

/* The dictionaries in force for a voice's last utterance. */
typedef struct pv_dict_report {
  int32_t in_force;   /* 1 when the voice had a dictionary in force */
  int32_t main_rc;    /* load result of the main volume; -1 not loaded */
  int32_t abbr_rc;    /* load result of the abbreviation volume; -1 not loaded */
  int32_t root_added; /* entries added from the root and word passes */
  int32_t user_added; /* entries added from the user dictionaries */
} pv_dict_report;

/* Receives at most 2048 signed 16-bit mono samples at the request's rate.
 * The samples are valid only during the call. A non-zero result stops the
 * utterance. */
typedef int32_t (*pv_pcm_callback)(const int16_t *samples, int32_t count, void *user);

/* Receives the number of a mark (its place in the list given to
 * pv_voice_speak_marked, from 0) once the audio before it has gone to the
 * PCM callback. A non-zero result stops the utterance. */
typedef int32_t (*pv_mark_callback)(int32_t mark, void *user);

/* A voice: opaque, owned by the caller, used by one thread at a time. */
typedef struct pv_voice pv_voice;

/* ---- Engine information ------------------------------------------- */

PV_EXPORT int32_t pv_engine_present(void);
PV_EXPORT const char *pv_engine_name(void);
PV_EXPORT const char *pv_engine_description(void);
PV_EXPORT int32_t pv_lang_count(void);
PV_EXPORT int32_t pv_lang_index(int32_t dialect);
PV_EXPORT int32_t pv_sample_rate_supported(int32_t rate_hz);
PV_EXPORT int32_t pv_sample_rate_native(int32_t rate_hz);

/* ---- Voice units and prosody --------------------------------------- */

PV_EXPORT int32_t pv_speed_units(int32_t base, double factor);
PV_EXPORT double pv_effective_speed(const pv_voice_params *voice, double factor);
PV_EXPORT double pv_pitch_hz(double dial);
PV_EXPORT double pv_pitch_dial(double hz);
/* Writes the voice parameters the engine uses for voice with prosody on
 * top (prosody may be null); out may be the same record as voice. */
PV_EXPORT void pv_apply_prosody(const pv_voice_params *voice, const pv_prosody *prosody,
                                pv_voice_params *out);

/* ---- Voices and speaking ------------------------------------------- */

/* The callback runs on the calling thread inside pv_voice_speak. From
 * there pv_voice_close only marks the voice, which the speak frees as it
 * returns; a pv_voice_speak on the same voice gives -1. */

PV_EXPORT pv_voice *pv_voice_open(int32_t preset);
PV_EXPORT pv_voice *pv_voice_open_lang(int32_t preset, int32_t dialect);
PV_EXPORT void pv_voice_prime(pv_voice *voice);
/* Text of blanks and punctuation alone answers 0 with no audio; a symbol
 * such as "@" or "%" is said by the name the language's rules give it. */
PV_EXPORT int32_t pv_voice_speak(pv_voice *voice, const char *text, const pv_request *request,
                                 pv_pcm_callback callback, void *user);
/* pv_voice_speak with marks: offsets are byte positions of text, in
 * ascending order and at most its length. Each mark is reported once, in
 * order, between the PCM blocks of the audio before and after its place
 * (a mark inside a word may come at the word's edge); marks the engine
 * placed nowhere follow the last block. None follow a stop. -1 as well
 * for offsets out of order or beyond the text, or a null on_mark with
 * marks. */
PV_EXPORT int32_t pv_voice_speak_marked(pv_voice *voice, const char *text, const pv_request *request,
                                        const int32_t *offsets, int32_t count, pv_pcm_callback callback,
                                        pv_mark_callback on_mark, void *user);
PV_EXPORT void pv_voice_close(pv_voice *voice);
/* The preset's own eight values; -1 (out unchanged) for a null pointer or
 * when called from inside the voice's own callback. */
PV_EXPORT int32_t pv_voice_preset_params(pv_voice *voice, pv_voice_params *out);
PV_EXPORT void pv_voice_engine_name(pv_voice *voice, char *dst, int32_t size);
PV_EXPORT void pv_voice_engine_error(pv_voice *voice, int32_t *status, int32_t *detail);
PV_EXPORT void pv_voice_dict_report(pv_voice *voice, pv_dict_report *out);

/* ---- Process-wide switches and text preparation -------------------- */

PV_EXPORT void pv_set_voice_tags(int32_t on);
PV_EXPORT int32_t pv_voice_tags(void);
PV_EXPORT void pv_set_phrase_prediction(int32_t on);
PV_EXPORT int32_t pv_phrase_prediction(void);
/* Gains in dB, each limited to -12..12; flag non-zero selects the mellow
 * tone. */
PV_EXPORT void pv_set_tone(int32_t bass, int32_t mid, int32_t treble, int32_t flag);
/* Each out pointer may be null. */
PV_EXPORT void pv_tone(int32_t *bass, int32_t *mid, int32_t *treble, int32_t *flag);
PV_EXPORT int32_t pv_tone_available(void);
PV_EXPORT void pv_set_pause_mode(int32_t mode);
PV_EXPORT int32_t pv_pause_mode(void);
PV_EXPORT int32_t pv_pause_mode_available(void);
PV_EXPORT void pv_set_text_prepass(int32_t on);
/* The text a US English voice would hand to the engine; returns its length
 * in dst, 0 for a null text, -1 for a null dst, size < 1 or a failure. */
PV_EXPORT int32_t pv_text_fold(const char *text, char *dst, int32_t size);
PV_EXPORT int32_t pv_text_fold_lang(const char *text, int32_t dialect, char *dst, int32_t size);
/* The phonetic printout of text in the dialect, as UTF-8, the text
 * prepared as a voice of the dialect would take it: each word's phones in
 * the notation of the dialect's rule program as a block "`[...]", with the
 * silent punctuation and the annotations between the words (the first of
 * them the engine's own volume setting, "`vv100"), a line for each
 * sentence as the rule program ended it (its printout and a line feed).
 * With voice tags on, the text after a switch to another language is read
 * by that language's program and printed in its notation: such a run opens
 * with the switch "`lMAJOR.MINOR " of the language it is in (the major and
 * minor of its dialect id, "`l4.0 " for 0x40000), and so does the run after
 * it that goes back. Returns the printout's
 * whole length (as much of it as fits is written, cut before a character;
 * call again with a larger dst when the result is size or more), 0 for a
 * null text, -1 for a null dst, size < 1, a dialect not served, a text
 * the voice refuses (one that is not UTF-8) or a failure, -2 when the
 * engine could not make the printout (the dialect has no rule program
 * yet, or its program failed). */
PV_EXPORT int32_t pv_text_phonemes_lang(const char *text, int32_t dialect, char *dst, int32_t size);
/* The name of the rule program that speaks the dialect ("esmx61" for
 * 0x20001), whose notation the printout is in: the folder of the
 * program's IPA mapping. Null when the engine has no program for it. */
PV_EXPORT const char *pv_lang_program(int32_t dialect);

/* ---- Pronunciation dictionaries ------------------------------------ */

PV_EXPORT int32_t pv_dict_configure(const char *main_path, const char *root_path,
                                    const char *abbr_path);
PV_EXPORT int32_t pv_dict_configure_lang(int32_t dialect, const char *main_path,
                                         const char *root_path, const char *abbr_path);
PV_EXPORT int32_t pv_dict_configure_user(const char *main_path, const char *root_path,
                                         const char *abbr_path);
PV_EXPORT int32_t pv_dict_configure_user_lang(int32_t dialect, const char *main_path,
                                              const char *root_path, const char *abbr_path);
PV_EXPORT int32_t pv_dict_set_listen(int32_t dialect, const char *word, int32_t bypass);
PV_EXPORT int32_t pv_dict_user_entries(void);
PV_EXPORT int32_t pv_dict_user_entries_lang(int32_t dialect);
PV_EXPORT int32_t pv_dict_root_entries(void);
PV_EXPORT int32_t pv_dict_count_entries(const char *path);
PV_EXPORT int32_t pv_dict_adapt_value(int32_t dialect, const char *value, char *out,
                                      int32_t size);

#ifdef __cplusplus
}
#endif

#endif /* PV_BRIDGE_H */
