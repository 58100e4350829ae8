import { DownloadError, stream } from '../download.js';

// The pack's pictures, still compressed. Each can be decoded as soon as its own bytes are here,
// and the splash's lie at the front.
export class PictureFile {
  #bytes;
  #received = 0;

  constructor({ pictures, picturesSize }) {
    this.pictures = pictures;
    this.#bytes = new Uint8Array(picturesSize);
  }

  get loaded() {
    return this.#received / this.#bytes.length;
  }

  async download(address, onProgress) {
    await stream(address, (piece) => {
      this.#bytes.set(piece, this.#received);
      this.#received += piece.length;
      onProgress();
    });
    if (this.loaded < 1) throw new DownloadError(`${address}: cut short`);
  }

  has(id) {
    const [offset, length] = this.pictures[id].data;
    return offset + length <= this.#received;
  }

  decode(id) {
    const [offset, length] = this.pictures[id].data;
    const image = this.#bytes.subarray(offset, offset + length);
    return createImageBitmap(new Blob([image], { type: 'image/webp' }));
  }

  decodedSize(id) {
    const [width, height] = this.pictures[id].size;
    return 4 * width * height;
  }
}
