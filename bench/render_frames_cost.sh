#!/usr/bin/env bash
# Cost of render-frames as a whole process, counted exactly by callgrind:
# instructions per second of audio at 11025, 22050 and 48000 Hz, with the
# start-up taken out (a long run minus a two-frame run), and the peak heap
# of one render (massif). Run by hand:
#
#   bench/render_frames_cost.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR defaults to build/dev, SECONDS (length of the utterance) to 30.
# The utterance is written here: 10 ms frames cycling through a vowel glide
# whose formants and pitch change every frame, a nasal, [s], [sh], [f],
# aspiration and a pause.
#
# Last measured (AVX with fused multiply-add; M instructions per second of
# audio, heap peak): 11025 Hz 2.70, 22050 Hz 14.30, 48000 Hz 21.56; 2.66 MB.
set -euo pipefail

build=${1:-build/dev}
seconds=${2:-30}
tool="$build/tools/render-frames/render-frames"
[ -x "$tool" ] || { echo "render_frames_cost: no $tool (build the render-frames target)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "render_frames_cost: valgrind is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

frames=$((seconds * 100))
awk -v n="$frames" 'BEGIN {
  for (i = 0; i < n; ++i) {
    seg = int(i / 20) % 8; t = i % 20;
    # ui f0 av oq tl fl di ah af
    f0 = 1000 + 300 * sin(i / 37.0); av = 0; ah = 0; af = 0; fl = 0; tl = 10;
    f1 = 500; f2 = 1500; f3 = 2500; b1 = 60; b2 = 90; b3 = 150;
    fnp = 250; fnz = 250; a[1]=a[2]=a[3]=a[4]=a[5]=a[6]=a[7]=a[8]=0; ab = 0;
    if (seg == 0 || seg == 1) {          # vowel glide [a] -> [i]
      av = 48; fl = 20; x = (seg * 20 + t) / 40.0;
      f1 = int(700 - 420 * x); f2 = int(1220 + 1030 * x); f3 = int(2600 + 400 * x);
      b1 = 130; b2 = 70; b3 = 160;
    } else if (seg == 2) {               # nasal [m]
      av = 42; f1 = 250 + t; f2 = 1100; f3 = 2400; fnp = 270; fnz = 450 + 5 * t;
    } else if (seg == 3) {               # [s]
      af = 62; f1 = 320; f2 = 1390; f3 = 2530 + t; a[4] = 46; a[5] = 56; a[6] = 52;
    } else if (seg == 4) {               # [sh]
      af = 62; f1 = 300; f2 = 1840; f3 = 2750 - t; a[3] = 56; a[4] = 52; a[5] = 44;
    } else if (seg == 5) {               # [f], through the bypass
      af = 64; f1 = 700; f2 = 1220 + 3 * t; ab = 66;
    } else if (seg == 6) {               # aspiration [h] into a vowel
      ah = 42; av = (t > 10) ? 40 : 0; f1 = 700; f2 = 1220 - 2 * t;
    }                                    # seg 7: a pause
    printf "10 %d %d 50 %d %d 0 %d %d %d %d 0 0 %d %d %d %d 3300 250 3750 200 4900 1000 6300 1250 7500 1500 %d 100 %d 100 600 100 600 100",
           f0, av, tl, fl, ah, af, f1, b1, f2, b2, f3, b3, fnp, fnz;
    for (k = 1; k <= 8; ++k) printf " %d", a[k];
    printf " %d 80 90 150 250 300 1000 1000 1000", ab;
    for (k = 0; k < 10; ++k) printf " 0";
    printf "\n";
  }
}' > "$work/long.txt"
head -n 2 "$work/long.txt" > "$work/short.txt"

instructions() {  # rate frames-file
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$tool" --rate "$1" "$2" "$work/out.wav" \
    2>&1 >/dev/null | sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

peak_heap() {  # rate frames-file
  valgrind --tool=massif --massif-out-file="$work/massif.out" "$tool" --rate "$1" "$2" "$work/out.wav" \
    >/dev/null 2>&1
  awk -F= '/^mem_heap_B=/ { h = $2 } /^mem_heap_extra_B=/ { if (h + $2 > m) m = h + $2 } END { print m }' \
    "$work/massif.out"
}

printf '%s frames (%s s of audio)\n' "$frames" "$seconds"
printf '%8s %14s %14s %12s %14s %14s\n' rate long short 'M/s audio' 'heap long' 'heap 2 frames'
for rate in 11025 22050 48000; do
  long=$(instructions "$rate" "$work/long.txt")
  short=$(instructions "$rate" "$work/short.txt")
  per_second=$(awk -v l="$long" -v s="$short" -v n="$frames" 'BEGIN { printf "%.2f", (l - s) / ((n - 2) / 100.0) / 1e6 }')
  printf '%8s %14s %14s %12s %14s %14s\n' "$rate" "$long" "$short" "$per_second" \
    "$(peak_heap "$rate" "$work/long.txt")" "$(peak_heap "$rate" "$work/short.txt")"
done
