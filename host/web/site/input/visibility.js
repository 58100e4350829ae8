// The game is active while its page can be seen.
export function listenToVisibility(loop, signal) {
  const follow = (game) => {
    if (document.hidden) game.release();
    game.setActive(!document.hidden);
  };
  document.addEventListener('visibilitychange', () => loop.send(follow), { signal });
}
