import { setTimeout as sleep } from 'node:timers/promises';

import { SEED } from './trace.js';

const GRAVITY = 9.80665;
const SENSOR_GRAIN = 0.1; // browsers round readings to this, in m/s²
const FRAME_MS = 17;
const LONGEST_LEAP_MS = 500;
// The only real time in these tests: how long a busy machine may take over one step.
const PATIENCE_MS = 120_000;

// For each way to hold the phone: its page, where a share of the stage's width and height lies
// on that page, and the device's axis that points to the stage's right.
const SIDEWAYS = { width: 844, height: 390, place: (x, y) => [x, y] };
const UPRIGHT = { width: 390, height: 844, place: (x, y) => [1 - y, x] };
export const GRIPS = {
  'top to the left': { ...SIDEWAYS, type: 'landscapePrimary', angle: 90, rightY: -1 },
  'top to the right': { ...SIDEWAYS, type: 'landscapeSecondary', angle: 270, rightY: 1 },
  upright: { ...UPRIGHT, type: 'portraitPrimary', angle: 0, rightY: -1 },
};

// A browser with a touch screen and an accelerometer, whose clock moves only in wait().
export class Phone {
  errors = [];
  #grip;
  #device;
  #touching = false;
  #owedMs = 0;

  static async pickUp(browser, grip = GRIPS['top to the left']) {
    const phone = new Phone();
    await phone.#setUp(browser, grip);
    return phone;
  }

  async #setUp(browser, grip) {
    const { width, height, type, angle } = (this.#grip = grip);
    this.context = await browser.newContext({ viewport: null, hasTouch: true });
    this.context.setDefaultTimeout(PATIENCE_MS);
    await this.context.clock.install({ time: 0 });
    await this.context.clock.pauseAt(10 * PATIENCE_MS);

    this.page = await this.context.newPage();
    this.page.on('pageerror', (error) => this.errors.push(error.message));
    this.page.on('console', (line) => line.type() === 'error' && this.errors.push(line.text()));
    this.#device = await this.context.newCDPSession(this.page);
    await this.#emulate('setDeviceMetricsOverride', {
      width,
      height,
      deviceScaleFactor: 2,
      mobile: true,
      screenOrientation: { type, angle },
    });
    // A motion event waits for all three sensors.
    for (const type of ['accelerometer', 'linear-acceleration', 'gyroscope']) {
      await this.#emulate('setSensorOverrideEnabled', { type, enabled: true });
      await this.#setSensor(type, { x: 0, y: 0, z: 0 });
    }
  }

  async visit(site) {
    await this.page.goto(`${site.address}/index.html?seed=${SEED}&ads=off`);
  }

  // Leaves the game at its first instant with everything downloaded, as the headless player's is.
  async load(site) {
    await this.visit(site);
    await this.until(async () => (await this.state())?.loaded === 1);
    // Touches are lost until the browser has shown the page.
    await this.screenshot();
  }

  state() {
    return this.page.evaluate(() => window.tarrowState?.());
  }

  async screenshot() {
    const { data } = await this.#device.send('Page.captureScreenshot');
    return Buffer.from(data, 'base64');
  }

  async until(holds) {
    const deadline = Date.now() + PATIENCE_MS;
    while (!(await holds())) {
      if (Date.now() > deadline) throw new Error(`never true: ${holds}\n${this.errors.join('\n')}`);
      await sleep(10);
    }
  }

  async untilPainted() {
    await this.until(async () => {
      await this.wait(FRAME_MS);
      return (await this.state())?.painted;
    });
  }

  async repeat(trace) {
    for (const [command, ...words] of trace) await this[command](...words.map(Number));
  }

  // ---- The commands of a trace.

  // The clock counts whole milliseconds; it is never behind the trace, nor a whole one ahead.
  async wait(milliseconds) {
    this.#owedMs += milliseconds;
    while (this.#owedMs > 0) {
      const leap = Math.min(Math.ceil(this.#owedMs), LONGEST_LEAP_MS);
      await this.context.clock.fastForward(leap);
      this.#owedMs -= leap;
    }
  }

  async press(x, y) {
    this.#touching = true;
    await this.#touch('touchStart', [this.#onPage(x, y)]);
  }

  // The browser passes moves on at its own pace.
  async move(x, y) {
    if (!this.#touching) return;
    await this.#touch('touchMove', [this.#onPage(x, y)]);
    await this.until(async () => {
      const { finger } = await this.state();
      return Math.hypot(finger.x - x, finger.y - y) < 1;
    });
  }

  async release() {
    if (this.#touching) await this.#touch('touchEnd', []);
    this.#touching = false;
  }

  // An accelerometer reads the direction up.
  async tilt(x) {
    const y = -x * this.#grip.rightY * GRAVITY;
    const z = GRAVITY * Math.sqrt(1 - Math.min(x * x, 1));
    await this.#setSensor('accelerometer', { x: 0, y, z });
    const nextY = () =>
      new Promise((resolve) => {
        const read = (event) => resolve(event.accelerationIncludingGravity.y);
        addEventListener('devicemotion', read, { once: true });
      });
    await this.until(async () => Math.abs((await this.page.evaluate(nextY)) - y) < SENSOR_GRAIN);
  }

  async back() {
    const goBack = () =>
      new Promise((resolve) => {
        addEventListener('popstate', () => resolve(), { once: true });
        history.back();
      });
    await this.page.evaluate(goBack);
  }

  #onPage(x, y) {
    const [across, down] = this.#grip.place(x / 1280, y / 720);
    return { x: across * this.#grip.width, y: down * this.#grip.height };
  }

  #touch(type, touchPoints) {
    return this.#device.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  #setSensor(type, xyz) {
    return this.#emulate('setSensorOverrideReadings', { type, reading: { xyz } });
  }

  #emulate(command, parameters) {
    return this.#device.send(`Emulation.${command}`, parameters);
  }
}
