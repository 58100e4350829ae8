import { onLift } from './lift.js';

const GUARD = 'tarrow';

// The browser's back is the game's back key: it only steps off a spare history entry, which is
// then laid again. Browsers skip an entry that was made before the first tap.
export function listenToBackKey(loop, signal) {
  const guarded = () => history.state === GUARD;
  const guard = () => guarded() || history.pushState(GUARD, '');
  const back = () => {
    if (guarded()) return; // a step forward
    guard();
    loop.send((game) => game.backKey());
  };
  onLift(guard, signal);
  addEventListener('popstate', back, { signal });
  signal.addEventListener('abort', () => guarded() && history.back());
}
