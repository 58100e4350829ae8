export const STAGE = { width: 1280, height: 720 };

// How the stage lies on the device: stretched over the page, and turned a quarter clockwise on a
// phone that is held upright or will not rotate.
export class Screen {
  #upright = matchMedia('(orientation: portrait) and (pointer: coarse)');

  constructor(frame, canvas) {
    this.canvas = canvas;
    const turn = () => frame.classList.toggle('turned', this.#upright.matches);
    this.#upright.addEventListener('change', turn);
    turn();
  }

  // The size that gives the canvas one pixel for each of the screen's.
  get pixels() {
    const inPixels = (length) => Math.max(1, Math.round(length * devicePixelRatio));
    return { width: inPixels(this.canvas.clientWidth), height: inPixels(this.canvas.clientHeight) };
  }

  // The direction of the stage's x axis, along the device's own axes (x right, y up).
  get rightward() {
    // Some tablets count screen.orientation from another side than their sensors do.
    const rotation = window.orientation ?? window.screen.orientation?.angle ?? 0;
    const angle = ((rotation + (this.#upright.matches ? 90 : 0)) * Math.PI) / 180;
    return { x: Math.cos(angle), y: -Math.sin(angle) };
  }

  stagePoint({ clientX, clientY }) {
    const box = this.canvas.getBoundingClientRect();
    const across = (clientX - box.left) / box.width;
    const down = (clientY - box.top) / box.height;
    const [x, y] = this.#upright.matches ? [down, 1 - across] : [across, down];
    return [x * STAGE.width, y * STAGE.height];
  }
}
