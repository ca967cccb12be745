/* The bridge as a C caller sees it: this program includes only the public
 * header, links only the shipped library, and checks the information, unit,
 * switch, text, phonetic printout and dictionary functions through their
 * exported names. It prints each failure and exits non-zero when there is
 * any. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "pv_bridge.h"

static int failures = 0;

#define CHECK(cond)                                                   \
  do {                                                                \
    if (!(cond)) {                                                    \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                     \
    }                                                                 \
  } while (0)

#define CHECK_INT(got, want)                                                      \
  do {                                                                            \
    long g_ = (long)(got), w_ = (long)(want);                                     \
    if (g_ != w_) {                                                               \
      fprintf(stderr, "%s:%d: %s is %ld, expected %ld\n", __FILE__, __LINE__, #got, g_, w_); \
      ++failures;                                                                 \
    }                                                                             \
  } while (0)

#define CHECK_STR(got, want)                                                             \
  do {                                                                                   \
    const char *g_ = (got), *w_ = (want);                                                \
    if (g_ == NULL || strcmp(g_, w_) != 0) {                                             \
      fprintf(stderr, "%s:%d: %s is \"%s\", expected \"%s\"\n", __FILE__, __LINE__, #got, \
              g_ ? g_ : "(null)", w_);                                                   \
      ++failures;                                                                        \
    }                                                                                    \
  } while (0)

static void check_information(void) {
  const char *banner = pv_engine_description();
  CHECK_INT(pv_engine_present(), 1);
  CHECK_STR(pv_engine_name(), "kavro");
  CHECK(banner != NULL);
  if (banner != NULL) {
    CHECK_STR(banner, "Kavro C 1.4.1 SPK 1.2.2 build Kavro-C@97683543");
    CHECK(pv_engine_description() == banner);
  }
  CHECK_INT(pv_lang_count(), 14);
  CHECK_INT(pv_lang_index(0x10000), 0);
  CHECK_INT(pv_lang_index(0x60000), 8);
  CHECK_INT(pv_lang_index(0x120000), 13);
  CHECK_INT(pv_lang_index(0x60001), -1);
  CHECK_INT(pv_sample_rate_supported(11025), 1);
  CHECK_INT(pv_sample_rate_supported(48000), 1);
  CHECK_INT(pv_sample_rate_supported(12000), 0);
  CHECK_INT(pv_sample_rate_native(22050), 1);
  CHECK_INT(pv_sample_rate_native(0), 0);
}

static void check_units(void) {
  pv_voice_params v = {1, 50, 90, 30, 0, 0, 50, 92};
  pv_voice_params out;
  pv_prosody p = {2.0, 8.0, 2.0, 0.5};
  CHECK_INT(pv_speed_units(50, 2.0), 84);
  CHECK_INT(pv_speed_units(200, 4.0), 250);
  CHECK_INT(pv_speed_units(50, 0.0), 50);
  CHECK(fabs(pv_effective_speed(NULL, 2.0) - exp(34 / 49.6)) < 1e-12);
  CHECK(fabs(pv_pitch_hz(50) - 78) < 1e-9);
  CHECK(fabs(pv_pitch_hz(52.5) - sqrt(78.0 * 89.0)) < 1e-9);
  CHECK(fabs(pv_pitch_dial(78) - 50) < 1e-9);

  memset(&out, 0x55, sizeof out);
  pv_apply_prosody(&v, &p, &out);
  CHECK_INT(out.gender, 1);
  CHECK_INT(out.head_size, 50);
  CHECK_INT(out.pitch_baseline, 95);
  CHECK_INT(out.pitch_fluctuation, 60);
  CHECK_INT(out.speed, 84);
  CHECK_INT(out.volume, 46);
  pv_apply_prosody(&v, NULL, &out);
  CHECK(memcmp(&v, &out, sizeof v) == 0);
}

static void check_switches(void) {
  int32_t bass = 99, mid = 99, treble = 99, flag = 99;
  CHECK_INT(pv_voice_tags(), 0);
  CHECK_INT(pv_phrase_prediction(), 1);
  CHECK_INT(pv_pause_mode(), 0);
  CHECK_INT(pv_tone_available(), 1);
  CHECK_INT(pv_pause_mode_available(), 1);
  pv_tone(&bass, &mid, &treble, &flag);
  CHECK(bass == 0 && mid == 0 && treble == 0 && flag == 0);

  pv_set_tone(-20, 4, 12, 3);
  pv_tone(&bass, &mid, &treble, NULL);
  pv_tone(NULL, NULL, NULL, &flag);
  CHECK(bass == -12 && mid == 4 && treble == 12 && flag == 1);
  pv_set_tone(0, 0, 0, 0);

  pv_set_pause_mode(5);
  CHECK_INT(pv_pause_mode(), 2);
  pv_set_pause_mode(0);
  pv_set_phrase_prediction(0);
  CHECK_INT(pv_phrase_prediction(), 0);
  pv_set_phrase_prediction(1);
}

static void check_text(void) {
  char dst[64];
  CHECK_INT(pv_text_fold("Mail jane@example.com.", dst, sizeof dst), 24);
  CHECK_STR(dst, "Mail jane @ example.com.");
  CHECK_INT(pv_text_fold("\xE2\x80\x8B", dst, sizeof dst), 0); /* U+200B only */
  CHECK_STR(dst, "");
  CHECK_INT(pv_text_fold(NULL, dst, sizeof dst), 0);
  CHECK_INT(pv_text_fold("x", NULL, 8), -1);
  CHECK_INT(pv_text_fold("x", dst, 0), -1);
  CHECK_INT(pv_text_fold("abcdef", dst, 4), 3);
  CHECK_STR(dst, "abc");

  /* UK English: an accented letter, curly quotes, an em dash, an ellipsis
     and a bullet become Windows-1252. */
  CHECK_INT(pv_text_fold_lang("\xC3\xA9 \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x94\xE2\x80\xA6\xE2\x80\xA2",
                              0x10001, dst, sizeof dst), 11);
  CHECK_STR(dst, "\xE9 \"x\" -... ");

  /* A phonetic block is read as text unless voice tags are on. */
  CHECK_INT(pv_text_fold("`[h@]", dst, sizeof dst), 5);
  CHECK_STR(dst, " [h@]");
  pv_set_voice_tags(1);
  CHECK_INT(pv_voice_tags(), 1);
  pv_text_fold("`[h@] `ts2 mp3", dst, sizeof dst);
  CHECK_STR(dst, "`[h@] `ts2 mp3");
  pv_set_voice_tags(0);

  pv_text_fold("mp3", dst, sizeof dst);
  CHECK_STR(dst, "mp 3");
  pv_set_text_prepass(0);
  pv_text_fold("mp3", dst, sizeof dst);
  CHECK_STR(dst, "mp3");
  pv_set_text_prepass(1);
}

/* The phonetic printout through the real engine: US English's words in its
   notation after the volume annotation the engine sends ahead of the text,
   a line for each sentence, and the whole length given back when the
   printout is cut. The comma is not printed: it is read, as the pause of
   its phrase. */
static void check_phonemes(void) {
  static const char printout[] = " `vv100 `[.0hx.1lo] `[.1wRld]\n `[.1CRC] `2 `[.1JHJ.0mxnt]\n";
  char dst[128];
  CHECK_INT(pv_text_phonemes_lang("Hello, world. Church judgement.", 0x10000, dst, sizeof dst),
            (int32_t)strlen(printout));
  CHECK_STR(dst, printout);
  CHECK_INT(pv_text_phonemes_lang("Hello, world. Church judgement.", 0x10000, dst, 8), (int32_t)strlen(printout));
  CHECK_STR(dst, " `vv100");
  CHECK_INT(pv_text_phonemes_lang(NULL, 0x10000, dst, sizeof dst), 0);
  CHECK_STR(dst, "");
  CHECK_INT(pv_text_phonemes_lang("x", 0x10000, NULL, 8), -1);
  CHECK_INT(pv_text_phonemes_lang("x", 0x10000, dst, 0), -1);
  CHECK_INT(pv_text_phonemes_lang("x", 0x60001, dst, sizeof dst), -1);
  /* A text that is not UTF-8 is refused, as the voice refuses to speak it:
     the caller's text, not an engine failure (once -2). A stray byte in a
     Windows-1252 language, a cut sequence in one that stays UTF-8. */
  CHECK_INT(pv_text_phonemes_lang("Hello \xff world.", 0x10000, dst, sizeof dst), -1);
  CHECK_STR(dst, "");
  CHECK_INT(pv_text_phonemes_lang("\xce\xb3\xce\xb5\xce", 0x120000, dst, sizeof dst), -1);
  CHECK_STR(dst, "");
  /* Served, but without a rule program yet. */
  CHECK_INT(pv_text_phonemes_lang("\xec\x95\x88\xeb\x85\x95.", 0xA0000, dst, sizeof dst), -2);
  CHECK_STR(dst, "");
  /* The program whose notation a printout is in, by the engine's name. */
  CHECK_STR(pv_lang_program(0x10000), "enus61");
  CHECK_INT(pv_lang_program(0x60001) == NULL, 1);
}

static void check_dictionaries(void) {
  const char *path = "bridge_abi_c_test_dict.txt";
  char out[16];
  FILE *f = fopen(path, "wb");
  CHECK(f != NULL);
  if (f != NULL) {
    fputs("Pony\tp1\r\npony\tp2\nno entry\ncat\tc\n", f);
    fclose(f);
  }
  CHECK_INT(pv_dict_count_entries(path), 3);
  CHECK_INT(pv_dict_count_entries(""), -1);
  CHECK_INT(pv_dict_configure(NULL, path, NULL), 0);
  CHECK_INT(pv_dict_root_entries(), 2); /* Pony and pony are one key */
  CHECK_INT(pv_dict_configure_lang(0x60001, NULL, NULL, NULL), -1);
  CHECK_INT(pv_dict_configure_user(path, NULL, path), 0);
  CHECK_INT(pv_dict_user_entries(), 6); /* user main and abbreviations as written */
  CHECK_INT(pv_dict_user_entries_lang(0x40000), 0);
  CHECK_INT(pv_dict_configure_user_lang(0x60001, NULL, NULL, NULL), -1);
  CHECK_INT(pv_dict_set_listen(0x10000, "pony", 0), 0);
  CHECK_INT(pv_dict_set_listen(0x60001, "pony", 0), -1);
  CHECK_INT(pv_dict_adapt_value(0x10001, "`[.1a.0R]", out, sizeof out), 1);
  CHECK_STR(out, "`[.1a.0x]");
  CHECK_INT(pv_dict_adapt_value(0x10001, "`[F]", out, sizeof out), 0);
  CHECK_STR(out, "");
  CHECK_INT(pv_dict_configure(NULL, NULL, NULL), 0);
  CHECK_INT(pv_dict_configure_user(NULL, NULL, NULL), 0);
  CHECK_INT(pv_dict_root_entries(), 0);
  CHECK_INT(pv_dict_user_entries(), 0);
  remove(path);
}

static int32_t count_blocks(const int16_t *samples, int32_t count, void *user) {
  (void)samples;
  (void)count;
  ++*(int *)user;
  return 0;
}

/* Voices: the checks that need no language's rules, so that they hold
 * whatever the engine can speak. */
static void check_voices(void) {
  pv_voice *voice;
  pv_voice_params params;
  pv_dict_report report;
  pv_request request;
  char name[32];
  int32_t status = 7, detail = 7;
  int blocks = 0;

  CHECK(pv_voice_open(0) == NULL);
  CHECK(pv_voice_open_lang(9, 0x10000) == NULL);
  CHECK(pv_voice_open_lang(1, 0x60001) == NULL);
  pv_voice_engine_error(NULL, &status, &detail);
  CHECK_INT(status, 0);
  CHECK_INT(detail, 0);
  pv_voice_dict_report(NULL, &report);
  CHECK(report.in_force == 0 && report.main_rc == -1 && report.abbr_rc == -1 && report.root_added == 0 &&
        report.user_added == 0);
  CHECK_INT(pv_voice_preset_params(NULL, &params), -1);
  pv_voice_close(NULL);

  voice = pv_voice_open(2);
  CHECK(voice != NULL);
  if (voice == NULL) return;
  pv_voice_prime(voice);
  CHECK_INT(pv_voice_preset_params(voice, NULL), -1);
  CHECK_INT(pv_voice_preset_params(voice, &params), 0);
  CHECK_INT(params.gender, 1);
  pv_voice_engine_name(voice, name, (int32_t)sizeof name);
  CHECK_STR(name, "Adult Female 1");
  pv_voice_engine_name(voice, name, 6);
  CHECK_STR(name, "Adult");
  pv_voice_dict_report(voice, &report);
  CHECK(report.in_force == 0 && report.main_rc == -1 && report.abbr_rc == -1);

  memset(&request, 0, sizeof request);
  request.voice = params;
  request.prosody.speed = request.prosody.range = request.prosody.volume = 1;
  request.sample_rate = 12000;
  CHECK_INT(pv_voice_speak(voice, "Hello", &request, count_blocks, &blocks), -1);
  CHECK_INT(pv_voice_speak(voice, "Hello", NULL, count_blocks, &blocks), -1);
  CHECK_INT(pv_voice_speak(voice, "Hello", &request, NULL, &blocks), -1);
  request.sample_rate = 11025;
  CHECK_INT(pv_voice_speak(voice, " ... !? -- ", &request, count_blocks, &blocks), 0);
  CHECK_INT(pv_voice_speak(voice, "", &request, count_blocks, &blocks), 0);
  CHECK_INT(blocks, 0);
  pv_voice_engine_error(voice, &status, &detail);
  CHECK_INT(status, 0);
  pv_voice_close(voice);
}

int main(void) {
  check_information();
  check_units();
  check_switches();
  check_text();
  check_phonemes();
  check_dictionaries();
  check_voices();
  if (failures != 0) {
    fprintf(stderr, "%d bridge check(s) failed\n", failures);
    return 1;
  }
  printf("bridge: all checks passed\n");
  return 0;
}
