// Writes num-words-de.tsv: 2,000 numbers of 1 to 12 digits and the words
// the npm package num-words-de 1.1.0 (MIT) gives them, the second reference
// the German cardinal tests compare with. The package is not part of the
// build; to write the table again:
//   npm pack num-words-de@1.1.0 && tar xzf num-words-de-1.1.0.tgz
//   node num_words_de.js package > num-words-de.tsv
// Zero is left out (the package gives it no words) and so are 1100 to
// 1999, which the German readers say as years.
const path = require("path");
const { numToWord } = require(path.resolve(process.argv[2] || "package"));
let seed = 20261229n;
const next = () => {
  seed = (seed * 6364136223846793005n + 1442695040888963407n) & 0xffffffffffffffffn;
  return seed >> 11n;
};
const out = [];
while (out.length < 2000) {
  const digits = 1n + (next() % 12n);
  const low = 10n ** (digits - 1n);
  const n = digits === 1n ? next() % 10n : low + (next() % (9n * low));
  if (n === 0n || (n >= 1100n && n <= 1999n)) continue;
  out.push(`${n}\t${numToWord(Number(n)).trim()}`);
}
process.stdout.write(out.join("\n") + "\n");
