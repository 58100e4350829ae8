// A scene takes a little over 7 MB.
const BUDGET_BYTES = 160 << 20;
// Enough to keep a phone's cores busy, yet few for an urgent picture to wait behind.
const MOST_DECODES_AT_ONCE = 4;

// Decoded pictures within a fixed budget: those that the screen needs, then those expected next,
// then, while there is room, those most recently wanted.
export class PictureCache {
  #file;
  #fail;
  #bitmaps = new Map(); // the least recently wanted first
  #decoding = new Set();
  #bytes = 0; // of both
  #queue = []; // wanted but not begun, the most urgent first
  #wanted = new Set();

  constructor(file, fail) {
    this.#file = file;
    this.#fail = fail;
  }

  has(id) {
    return this.#bitmaps.has(id);
  }

  get(id) {
    return { bitmap: this.#bitmaps.get(id), box: this.#file.pictures[id].box };
  }

  plan(needed, expected) {
    this.#wanted = this.#withinBudget(needed, expected);
    this.#queue = [];
    for (const id of this.#wanted) {
      if (this.has(id)) this.#renew(id);
      else if (!this.#decoding.has(id)) this.#queue.push(id);
    }
  }

  // Begins what can be begun. A picture that is still being downloaded keeps its place.
  decodeAhead() {
    while (this.#decoding.size < MOST_DECODES_AT_ONCE) {
      const next = this.#queue.findIndex((id) => this.#file.has(id));
      if (next < 0) return;
      this.#decode(...this.#queue.splice(next, 1)).catch(this.#fail);
    }
  }

  #withinBudget(needed, expected) {
    const wanted = new Set(needed);
    let bytes = [...wanted].reduce((sum, id) => sum + this.#file.decodedSize(id), 0);
    for (const id of expected) {
      if (wanted.has(id)) continue;
      bytes += this.#file.decodedSize(id);
      if (bytes > BUDGET_BYTES) break;
      wanted.add(id);
    }
    return wanted;
  }

  #renew(id) {
    const bitmap = this.#bitmaps.get(id);
    this.#bitmaps.delete(id);
    this.#bitmaps.set(id, bitmap);
  }

  async #decode(id) {
    this.#decoding.add(id);
    this.#bytes += this.#file.decodedSize(id);
    this.#makeRoom();
    this.#bitmaps.set(id, await this.#file.decode(id));
    this.#decoding.delete(id);
    this.decodeAhead();
  }

  #makeRoom() {
    for (const [id, bitmap] of this.#bitmaps) {
      if (this.#bytes <= BUDGET_BYTES) return;
      if (this.#wanted.has(id)) continue;
      bitmap.close();
      this.#bitmaps.delete(id);
      this.#bytes -= this.#file.decodedSize(id);
    }
  }
}
