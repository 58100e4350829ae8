// Downloads the game, joins it to the browser and starts it.

import { App } from './devices/App.js';
import { Links } from './devices/Links.js';
import { Sound } from './devices/Sound.js';
import { Storage } from './devices/Storage.js';
import { download, DownloadError } from './download.js';
import { GameLoop } from './GameLoop.js';
import { listenToBackKey } from './input/backKey.js';
import { listenToPointer } from './input/pointer.js';
import { listenToArrows, listenToSensor } from './input/tilt.js';
import { listenToVisibility } from './input/visibility.js';
import { Display } from './paint/Display.js';
import { PictureCache } from './pictures/PictureCache.js';
import { PictureFile } from './pictures/PictureFile.js';
import { Screen } from './Screen.js';
import instantiate from './tarrow.js';

// Everything that runs or listens stops on this one signal.
const running = new AbortController();
const { signal } = running;

function end(notice) {
  if (signal.aborted) return;
  running.abort();
  document.getElementById(notice).hidden = false;
}

function fail(error) {
  console.error(error);
  end(error instanceof DownloadError ? 'failed' : 'broken');
}

// ?seed=7 repeats a game's chance, and ?ads=off leaves the ads out.
function readOptions() {
  const query = new URLSearchParams(location.search);
  const [chance] = crypto.getRandomValues(new Uint32Array(1));
  return { seed: (query.get('seed') ?? chance) >>> 0, ads: query.get('ads') !== 'off' };
}

async function downloadPictures(file) {
  const progress = document.getElementById('progress');
  await file.download('pack/pictures.bin', () => (progress.value = file.loaded));
  progress.hidden = true;
}

async function start() {
  const screen = new Screen(document.getElementById('game'), document.getElementById('stage'));
  const [{ WebGame }, libraryText] = await Promise.all([
    download('tarrow.wasm')
      .then((blob) => blob.arrayBuffer())
      .then((wasmBinary) => instantiate({ wasmBinary })),
    download('pack/library.json').then((blob) => blob.text()),
  ]);
  const file = new PictureFile(JSON.parse(libraryText));
  downloadPictures(file).catch(fail);

  const devices = {
    sound: new Sound(signal),
    storage: new Storage(),
    links: new Links(signal),
    app: new App({ loaded: () => file.loaded, exit: () => end('ended') }, signal),
  };
  const { seed, ads } = readOptions();
  const game = new WebGame(libraryText, devices, seed, ads);
  const display = new Display(screen, new PictureCache(file, fail));
  const loop = new GameLoop(game, display, fail, signal);

  listenToPointer(loop, screen, signal);
  listenToSensor(loop, screen, signal);
  listenToArrows(loop, signal);
  listenToBackKey(loop, signal);
  listenToVisibility(loop, signal);

  // For tools that watch the game; it changes nothing.
  window.tarrowState = () => ({
    ...JSON.parse(game.state()),
    loaded: file.loaded,
    painted: display.upToDate,
  });
}

start().catch(fail);
