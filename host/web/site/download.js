// Downloads that end: with the file, or with a DownloadError.

const LONGEST_SILENCE_MS = 30_000;

export class DownloadError extends Error {}

// Hands over each piece of the file as it arrives.
export async function stream(address, receive) {
  const patience = new AbortController();
  let timer;
  const awaitMore = () => {
    clearTimeout(timer);
    timer = setTimeout(() => patience.abort(), LONGEST_SILENCE_MS);
  };
  try {
    awaitMore();
    // The files belong together, so none may come from the cache unless it is still current.
    const response = await fetch(address, { signal: patience.signal, cache: 'no-cache' });
    if (!response.ok) throw new Error(`status ${response.status}`);
    const reader = response.body.getReader();
    for (;;) {
      awaitMore();
      const { done, value } = await reader.read();
      if (done) return;
      receive(value);
    }
  } catch (cause) {
    throw new DownloadError(`${address}: ${cause.message}`);
  } finally {
    clearTimeout(timer);
  }
}

export async function download(address, type = '') {
  const pieces = [];
  await stream(address, (piece) => pieces.push(piece));
  return new Blob(pieces, { type });
}
