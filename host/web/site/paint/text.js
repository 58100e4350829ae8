// Text that wraps and shrinks to fit its box, as in host/native/TextLayout.cpp.

import { cssColor } from './color.js';
import { wrap } from './wrap.js';

const LINE_HEIGHT = 1.25;
const SHRINK_STEP = 0.96;
const SMALLEST_SIZE = 8;
const SERIF = '"Noto Serif", "Noto Naskh Arabic", "Noto Serif Hebrew", Georgia, serif';
const SANS = '"Noto Sans", sans-serif';
const STARTS_RIGHT_TO_LEFT = /^\P{L}*[\p{sc=Arabic}\p{sc=Hebrew}]/u;

function setFont(context, { bold, serif, language }, size) {
  context.lang = language || 'inherit';
  context.font = `${bold ? 'bold ' : ''}${size}px ${serif ? SERIF : SANS}`;
}

export function layOutText(context, text, style) {
  const [, , width, height] = style.box;
  const direction = STARTS_RIGHT_TO_LEFT.test(text) ? 'rtl' : 'ltr';
  const fitsAcross = (line) => context.measureText(line).width <= width;
  for (let size = style.size; ; size = Math.max(SMALLEST_SIZE, size * SHRINK_STEP)) {
    setFont(context, style, size);
    const lines = wrap(text, fitsAcross);
    const fits = lines.every(fitsAcross) && heightOf(context, lines, size) <= height;
    if (fits || size <= SMALLEST_SIZE) return { lines, size, direction };
  }
}

// A single line needs no room for the space between lines.
function heightOf(context, lines, size) {
  if (lines.length > 1) return lines.length * size * LINE_HEIGHT;
  const ink = context.measureText(lines[0]);
  return ink.actualBoundingBoxAscent + ink.actualBoundingBoxDescent;
}

export function paintText(context, { lines, size, direction }, style) {
  const [x, y, width, height] = style.box;
  setFont(context, style, size);
  context.fillStyle = cssColor(style.color);
  context.direction = direction;
  context.textAlign = style.align;

  const along = { start: 0, center: 0.5, end: 1 }[style.align];
  const anchor = x + width * (direction === 'rtl' ? 1 - along : along);
  const font = context.measureText('');
  const middleToBaseline = (font.fontBoundingBoxAscent - font.fontBoundingBoxDescent) / 2;
  const middleBaseline = y + height / 2 + middleToBaseline;
  lines.forEach((line, row) => {
    const rowsBelowMiddle = row - (lines.length - 1) / 2;
    context.fillText(line, anchor, middleBaseline + rowsBelowMiddle * size * LINE_HEIGHT);
  });
}
