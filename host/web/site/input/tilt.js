import { onLift } from './lift.js';

const GRAVITY = 9.80665;
// By the standard, a device at rest reads the direction up. Apple's browsers read down.
const DOWNWARD = navigator.vendor?.startsWith('Apple') ? 1 : -1;

// The accelerometer: how much of gravity pulls toward the stage's right.
export function listenToSensor(loop, screen, signal) {
  const read = ({ accelerationIncludingGravity: reading }) => {
    if (typeof reading?.x !== 'number') return; // a device without the sensor
    const { x, y } = screen.rightward;
    loop.send((game) => game.setSensor((DOWNWARD * (reading.x * x + reading.y * y)) / GRAVITY));
  };
  addEventListener('devicemotion', read, { signal });
  askForSensor(signal);
}

function askForSensor(signal) {
  let answer;
  onLift(async () => {
    // A lift that ended a drag may not count as a tap; then the next one asks again.
    answer ??= await window.DeviceMotionEvent?.requestPermission?.().catch(() => undefined);
  }, signal);
}

export function listenToArrows(loop, signal) {
  const held = new Set();
  const send = () =>
    loop.send((game) => game.setArrows(held.has('ArrowLeft'), held.has('ArrowRight')));
  const on = (type, change) => {
    const listener = (event) => {
      change(event.key);
      send();
    };
    addEventListener(type, listener, { signal });
  };
  on('keydown', (key) => held.add(key));
  on('keyup', (key) => held.delete(key));
  on('blur', () => held.clear());
}
