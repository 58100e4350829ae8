// Breaks text into lines, which a canvas does not do by itself.

const WITHOUT_SPACES = /^[\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}\p{sc=Thai}\p{sc=Khmer}]/u;
const words = Intl.Segmenter && new Intl.Segmenter(undefined, { granularity: 'word' });

// The stretches that must stay on one line, each with the space or hyphen that follows it.
function unbreakables(paragraph) {
  const segments = words ? [...words.segment(paragraph)].map((word) => word.segment) : paragraph;
  const stretches = [''];
  for (const segment of segments) {
    if (/[ -]$/.test(stretches.at(-1)) || WITHOUT_SPACES.test(segment)) stretches.push(segment);
    else stretches[stretches.length - 1] += segment;
  }
  return stretches;
}

export function wrap(text, fits) {
  const lines = [];
  for (const paragraph of text.split(/\r?\n/)) {
    let line = '';
    for (const stretch of unbreakables(paragraph)) {
      if (line && !fits((line + stretch).trimEnd())) {
        lines.push(line.trimEnd());
        line = '';
      }
      line += stretch;
    }
    lines.push(line.trimEnd());
  }
  return lines;
}
