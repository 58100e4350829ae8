// Glows, shaped as in host/native/Halo.cpp. They are made of shadows, the one blur that every
// browser's canvas has.

import { cssColor } from './color.js';

const FINEST_DEVIATION = 1.5;
const TIGHTENING = 0.8;
const MOST_COATS = 12;

const deviationOf = ({ blur, quality }, scale) =>
  scale * Math.max(FINEST_DEVIATION, TIGHTENING * blur * Math.sqrt(quality / 12));

// How many pixels the glow spreads beyond its shape.
export const haloReach = (glow, scale) => Math.ceil(3 * deviationOf(glow, scale));

export function newSheet(width, height) {
  const size = { width: Math.ceil(width), height: Math.ceil(height) };
  return Object.assign(document.createElement('canvas'), size).getContext('2d');
}

// The shape needs a clear margin of haloReach().
export function addHalo(shape, glow, scale) {
  const source = glow.inner ? inverseOf(shape.canvas) : shape.canvas;
  const light = strengthened(blurred(source, glow.color, deviationOf(glow, scale)), glow.strength);
  shape.resetTransform();
  shape.globalCompositeOperation = glow.inner ? 'source-atop' : 'destination-over';
  shape.globalAlpha = Math.min(glow.alpha, 1);
  shape.drawImage(light, 0, 0);
}

function inverseOf(image) {
  const sheet = newSheet(image.width, image.height);
  sheet.fillRect(0, 0, image.width, image.height);
  sheet.globalCompositeOperation = 'destination-out';
  sheet.drawImage(image, 0, 0);
  return sheet.canvas;
}

// The image lies beside the sheet, and only its shadow falls on it.
function blurred(image, color, deviation) {
  const sheet = newSheet(image.width, image.height);
  sheet.shadowColor = cssColor(color);
  sheet.shadowBlur = 2 * deviation;
  sheet.shadowOffsetX = image.width;
  sheet.drawImage(image, -image.width, 0);
  return sheet.canvas;
}

// Thin coats over one another saturate gently.
function strengthened(image, strength) {
  const sheet = newSheet(image.width, image.height);
  const coats = Math.min(Math.ceil(2 * strength), MOST_COATS);
  sheet.globalAlpha = Math.min(strength / coats, 1);
  for (let coat = 0; coat < coats; ++coat) sheet.drawImage(image, 0, 0);
  return sheet.canvas;
}
