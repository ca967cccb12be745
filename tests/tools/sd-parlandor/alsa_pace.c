/* A sound device that keeps time, for the daemon tests: preloaded into a
 * private speech-dispatcher, it makes the server's ALSA writes take as long
 * as their audio lasts (the null device the tests play to takes them at
 * once), so index marks, pauses and resumes happen as a listener hears
 * them. With PV_PACE_LOG set it appends one line per write: the monotonic
 * time in seconds, the frames written, the first of them that sounds (-1
 * for none) and the rate, so a test sees when the first audio reached the
 * device.
 *
 * Only what speech-dispatcher's ALSA output calls is wrapped: the rate it
 * sets, its writes and its drop. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct _snd_pcm snd_pcm_t;
typedef struct _snd_pcm_hw_params snd_pcm_hw_params_t;
typedef unsigned long snd_pcm_uframes_t;
typedef long snd_pcm_sframes_t;

/* How far the writes may run ahead of what has played: a device buffer. */
static const double kLead = 0.05;

static unsigned rate;
static double start;    /* when the current stretch of playing began */
static double played;   /* seconds of it written since */

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void *real(const char *name) { return dlsym(RTLD_NEXT, name); }

/* The daemon's modules are its children: they play nothing themselves, and
 * one built with a sanitizer must have its runtime first, not this. */
__attribute__((constructor)) static void not_for_children(void) { unsetenv("LD_PRELOAD"); }

int snd_pcm_hw_params_set_rate_near(snd_pcm_t *pcm, snd_pcm_hw_params_t *params, unsigned *val, int *dir) {
  int (*f)(snd_pcm_t *, snd_pcm_hw_params_t *, unsigned *, int *) =
      (int (*)(snd_pcm_t *, snd_pcm_hw_params_t *, unsigned *, int *))real("snd_pcm_hw_params_set_rate_near");
  const int r = f(pcm, params, val, dir);
  if (r == 0 && val != NULL) rate = *val;
  return r;
}

snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t *pcm, const void *buffer, snd_pcm_uframes_t size) {
  snd_pcm_sframes_t (*f)(snd_pcm_t *, const void *, snd_pcm_uframes_t) =
      (snd_pcm_sframes_t (*)(snd_pcm_t *, const void *, snd_pcm_uframes_t))real("snd_pcm_writei");
  const snd_pcm_sframes_t written = f(pcm, buffer, size);
  if (written <= 0 || rate == 0) return written;
  const double t = now();
  /* A device that ran dry starts a new stretch. */
  if (t > start + played) {
    start = t;
    played = 0;
  }
  const char *log = getenv("PV_PACE_LOG");
  if (log != NULL) {
    long first = -1;
    const int16_t *s = (const int16_t *)buffer;
    for (snd_pcm_sframes_t i = 0; i < written && first < 0; ++i)
      if (s[i] > 64 || s[i] < -64) first = (long)i;
    FILE *out = fopen(log, "a");
    if (out != NULL) {
      fprintf(out, "%.6f %ld %ld %u\n", t, (long)written, first, rate);
      fclose(out);
    }
  }
  played += (double)written / rate;
  const double due = start + played - kLead;
  if (due > t) {
    const double wait = due - t;
    struct timespec d = {(time_t)wait, (long)((wait - (double)(time_t)wait) * 1e9)};
    nanosleep(&d, NULL);
  }
  return written;
}

int snd_pcm_drop(snd_pcm_t *pcm) {
  int (*f)(snd_pcm_t *) = (int (*)(snd_pcm_t *))real("snd_pcm_drop");
  played = 0;
  start = 0;
  return f(pcm);
}
