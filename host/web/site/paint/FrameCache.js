// Keeps what is costly to make for as long as every painted frame uses it.
export class FrameCache {
  #current = new Map();
  #previous = new Map();

  get(description, make) {
    const key = JSON.stringify(description);
    if (!this.#current.has(key)) this.#current.set(key, this.#previous.get(key) ?? make());
    return this.#current.get(key);
  }

  beginFrame() {
    this.#previous = this.#current;
    this.#current = new Map();
  }
}
