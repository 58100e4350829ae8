// Touch and mouse. Only the first finger counts.
export function listenToPointer(loop, screen, signal) {
  const { canvas } = screen;
  const on = (type, listener) => canvas.addEventListener(type, listener, { signal });
  const onPointer = (type, action) =>
    on(type, (event) => event.isPrimary && loop.send((game) => action(game, event)));

  onPointer('pointerdown', (game, event) => {
    if (event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    game.release(); // in case a new tab swallowed the last lift
    game.press(...screen.stagePoint(event));
  });
  onPointer('pointermove', (game, event) => {
    game.move(...screen.stagePoint(event));
    canvas.style.cursor = game.overButton() ? 'pointer' : '';
  });
  onPointer('pointerup', (game) => game.release());
  onPointer('pointercancel', (game) => game.release());

  // No menu on a long press, no zoom on a double tap, and no mouse events in a finger's wake.
  for (const type of ['contextmenu', 'touchend']) {
    on(type, (event) => event.cancelable && event.preventDefault());
  }
}
