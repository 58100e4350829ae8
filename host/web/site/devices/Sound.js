import { download } from '../download.js';
import { onLift } from '../input/lift.js';

// The music. If the browser holds it back, it begins at the next tap.
export class Sound {
  #audio = Object.assign(new Audio(), { loop: true });
  #sources = new Map();
  #wanted = null;

  constructor(signal) {
    onLift(() => this.#play(), signal);
    signal.addEventListener('abort', () => this.stopAll());
  }

  async loop(name) {
    this.#wanted = name;
    try {
      const source = await this.#sourceOf(name);
      if (this.#wanted !== name) return;
      this.#audio.src = source;
      this.#play();
    } catch (error) {
      this.#sources.delete(name);
      console.warn(error); // the game goes on in silence
    }
  }

  stopAll() {
    this.#wanted = null;
    this.#audio.pause();
  }

  // Downloaded whole: some browsers stream sound only from a server that offers byte ranges.
  #sourceOf(name) {
    if (!this.#sources.has(name)) {
      this.#sources.set(name, download(`pack/${name}.ogg`, 'audio/ogg').then(URL.createObjectURL));
    }
    return this.#sources.get(name);
  }

  #play() {
    if (this.#wanted && this.#audio.src && this.#audio.paused) this.#audio.play().catch(() => {});
  }
}
