import { STAGE } from '../Screen.js';
import { cssColor } from './color.js';
import { FrameCache } from './FrameCache.js';
import { addHalo, haloReach, newSheet } from './halo.js';
import { layOutText, paintText } from './text.js';

// Paints the steps that DrawListJson.h describes.
export class Painter {
  #context;
  #pictures;
  #scale; // the canvas's pixels to a stage unit, as x and y
  #cache = new FrameCache();

  constructor(canvas, pictures) {
    this.#context = canvas.getContext('2d', { alpha: false });
    this.#pictures = pictures;
  }

  paint(steps, { width, height }) {
    const context = this.#context;
    const { canvas } = context;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    this.#scale = { x: width / STAGE.width, y: height / STAGE.height };
    this.#cache.beginFrame();
    context.setTransform(this.#scale.x, 0, 0, this.#scale.y, 0, 0);
    context.fillRect(0, 0, STAGE.width, STAGE.height);
    this.#paintAll(context, steps);
  }

  #paintAll(context, steps) {
    for (const step of steps) {
      context.save();
      if (step.matrix) {
        context.transform(...step.matrix);
        context.globalAlpha = Math.min(step.alpha, 1);
      }
      this.#paintStep(context, step);
      context.restore();
    }
  }

  #paintStep(context, step) {
    switch (step.kind) {
      case 'picture': return this.#paintPicture(context, step);
      case 'text': return this.#paintText(context, step);
      case 'line': return paintLine(context, step);
      case 'mask': return this.#paintMasked(context, step);
      case 'glow': return this.#paintGlowing(context, step);
    }
  }

  #paintPicture(context, { picture }) {
    const { bitmap, box } = this.#pictures.get(picture);
    context.drawImage(bitmap, ...snapToPixels(context, box));
  }

  #paintText(context, { text, style }) {
    const layout = this.#cache.get([text, style], () => layOutText(context, text, style));
    paintText(context, layout, style);
  }

  #paintMasked(context, { area, parts }) {
    context.beginPath();
    context.rect(...area);
    context.clip();
    this.#paintAll(context, parts);
  }

  #paintGlowing(context, step) {
    const { sheet, left, top } = this.#cache.get([step, this.#scale], () => this.#light(step));
    const { x, y } = this.#scale;
    context.drawImage(sheet, left / x, top / y, sheet.width / x, sheet.height / y);
  }

  // The shape and its glow on a sheet of their own, and that sheet's place on the canvas.
  #light({ area: [x, y, width, height], glow, parts }) {
    const scale = this.#scale;
    const meanScale = (scale.x + scale.y) / 2;
    const reach = haloReach(glow, meanScale);
    const left = Math.floor(x * scale.x) - reach;
    const top = Math.floor(y * scale.y) - reach;
    const shape = newSheet(width * scale.x + 2 * reach, height * scale.y + 2 * reach);
    shape.setTransform(scale.x, 0, 0, scale.y, -left, -top);
    this.#paintAll(shape, parts);
    addHalo(shape, glow, meanScale);
    return { sheet: shape.canvas, left, top };
  }
}

// Puts an upright box on whole pixels, so that no seam shows between pictures that meet.
function snapToPixels(context, box) {
  const { a, b, c, d, e, f } = context.getTransform();
  if (b !== 0 || c !== 0) return box;
  const snapX = (x) => (Math.round(a * x + e) - e) / a;
  const snapY = (y) => (Math.round(d * y + f) - f) / d;
  const [x, y, width, height] = box;
  return [snapX(x), snapY(y), snapX(x + width) - snapX(x), snapY(y + height) - snapY(y)];
}

function paintLine(context, { points, width, color }) {
  context.beginPath();
  for (const point of points) context.lineTo(...point);
  context.lineWidth = width;
  context.lineCap = context.lineJoin = 'round';
  context.strokeStyle = cssColor(color);
  context.stroke();
}
