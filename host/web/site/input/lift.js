// Browsers grant sound, full screen, sensors and new tabs only as a finger or a button lifts.
// The game has already heard of the lift when `action` runs.
export function onLift(action, signal) {
  addEventListener('touchend', () => action({ byFinger: true }), { signal });
  addEventListener('mouseup', () => action({ byFinger: false }), { signal });
}
