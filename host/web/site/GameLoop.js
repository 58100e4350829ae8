// After a longer gap the page was hidden or frozen, and the game goes on where it stood.
const LONGEST_STEP_MS = 1000;

// Keeps the game's time, and shows the game on every refresh of the screen.
export class GameLoop {
  #game;
  #display;
  #fail;
  #signal;
  #now = performance.now();

  constructor(game, display, fail, signal) {
    this.#game = game;
    this.#display = display;
    this.#fail = fail;
    this.#signal = signal;
    this.#frame();
  }

  // Brings the game up to the present moment, then hands it to `action`.
  send(action) {
    if (this.#signal.aborted) return;
    try {
      const before = this.#now;
      this.#now = performance.now();
      this.#game.advance(Math.min(this.#now - before, LONGEST_STEP_MS));
      action(this.#game);
    } catch (error) {
      this.#fail(error);
    }
  }

  #frame() {
    this.send((game) => {
      this.#display.follow(game);
      requestAnimationFrame(() => this.#frame());
    });
  }
}
