import { Painter } from './Painter.js';

const picturesIn = (steps) =>
  steps.flatMap((step) => (step.parts ? picturesIn(step.parts) : (step.picture ?? [])));

// Decides when to paint: only after a change, and only with all of the new screen's pictures at
// hand. Until then the last screen stays.
export class Display {
  #screen;
  #pictures;
  #painter;
  #steps = [];
  #needed = [];
  #expected = [];
  #stale = false;

  constructor(screen, pictures) {
    this.#screen = screen;
    this.#pictures = pictures;
    this.#painter = new Painter(screen.canvas, pictures);
    // A browser may drop the pixels of a hidden page.
    const repaint = () => (this.#stale = true);
    screen.canvas.addEventListener('contextrestored', repaint);
    document.addEventListener('visibilitychange', repaint);
  }

  get upToDate() {
    const { width, height } = this.#screen.pixels;
    const { canvas } = this.#screen;
    return !this.#stale && canvas.width === width && canvas.height === height;
  }

  follow(game) {
    const drawList = game.newDrawList();
    if (drawList) {
      this.#steps = JSON.parse(drawList);
      this.#needed = picturesIn(this.#steps);
      this.#stale = true;
    }
    const upcoming = game.newUpcomingPictures();
    if (upcoming) this.#expected = JSON.parse(upcoming);
    if (drawList || upcoming) this.#pictures.plan(this.#needed, this.#expected);
    this.#pictures.decodeAhead();

    if (this.upToDate || !this.#needed.every((id) => this.#pictures.has(id))) return;
    this.#painter.paint(this.#steps, this.#screen.pixels);
    this.#stale = false;
  }
}
