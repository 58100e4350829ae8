import { onLift } from '../input/lift.js';

// Any browser may lack or refuse these comforts; the game is playable without them.
const ifAllowed = (request) => request().catch(() => {});

// The page as the game's application. What the game asks for at its start is granted at a tap,
// and again at a later one if the browser has taken it back.
export class App {
  #signal;
  #wakeLock;

  constructor({ loaded, exit }, signal) {
    this.loaded = loaded;
    this.exit = exit;
    this.#signal = signal;
    signal.addEventListener('abort', () => {
      ifAllowed(async () => this.#wakeLock?.release());
      ifAllowed(async () => document.exitFullscreen());
    });
  }

  keepAwake() {
    const stayAwake = async () => {
      if (this.#wakeLock && !this.#wakeLock.released) return;
      this.#wakeLock = await navigator.wakeLock.request('screen');
    };
    onLift(() => ifAllowed(stayAwake), this.#signal);
  }

  // Whoever plays with a mouse keeps their window.
  fillScreen() {
    const fill = async () => {
      if (document.fullscreenElement) return;
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
      await screen.orientation.lock('landscape');
    };
    onLift(({ byFinger }) => byFinger && ifAllowed(fill), this.#signal);
  }

  log(line) {
    console.log(line);
  }

  fault(what) {
    console.error(what);
  }
}
