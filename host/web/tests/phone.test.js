// Plays build/site in a real browser. Needs build/tarrow-play too.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { launchBrowser } from './browser.js';
import { GRIPS, Phone } from './Phone.js';
import { Site } from './Site.js';
import { traceOf, traceOfRoom } from './trace.js';

// Scripts in tests/scripts.
const ROOMS = ['level1', 'level6'];
const PICTURES = '/pack/pictures.bin';
const TO_TITLE = 'await page playPage\n';

let browser;

async function withPhone({ grip, mishaps }, use) {
  const site = await Site.serve(mishaps);
  try {
    const phone = await Phone.pickUp(browser, grip);
    await use(phone, site).finally(() => phone.context.close());
    if (!mishaps) assert.deepEqual(phone.errors, []);
  } finally {
    site.close();
  }
}

const stored = (phone, name) => phone.page.evaluate((key) => localStorage.getItem(key), name);
const notice = (phone) => phone.page.getByRole('alert').innerText();
const assertNear = (actual, expected, tolerance) =>
  assert.ok(Math.abs(actual - expected) <= tolerance, `${actual} is not near ${expected}`);

describe('on a phone', () => {
  before(async () => (browser = await launchBrowser()));
  after(() => browser.close());

  for (const room of ROOMS) {
    it(`${room} can be played from the title page to its end`, () =>
      withPhone({}, async (phone, site) => {
        await phone.load(site);
        await phone.repeat(traceOfRoom(room));
        await phone.untilPainted();
        assert.match((await phone.state()).page, /escapepage|scorepage/);
      }));
  }

  it('a damaged store is set aside, and a result survives a reload', () =>
    withPhone({}, async (phone, site) => {
      const leaveRoom = async (dawdlingMs) => {
        await phone.load(site);
        const trace = traceOfRoom('level1');
        while ((await phone.state()).page !== 'addlevel') await phone.repeat([trace.shift()]);
        await phone.wait(dawdlingMs);
        await phone.repeat(trace);
        assert.equal((await phone.state()).page, 'escapepage');
        return JSON.parse(await stored(phone, 'Tarrow')).gameScore1;
      };
      await phone.load(site);
      await phone.page.evaluate(() => localStorage.setItem('Tarrow', '{"gameSc'));

      const firstScore = await leaveRoom(0);
      assert.ok(firstScore > 0);
      assert.equal(await stored(phone, 'Tarrow.damaged-1'), '{"gameSc');
      // Only a game that has read the first result keeps it in place of the slower one.
      assert.equal(await leaveRoom(10_000), firstScore);
    }));

  for (const [name, grip] of Object.entries(GRIPS)) {
    it(`drags and tilts reach the stage when it is held ${name}`, () =>
      withPhone({ grip }, async (phone, site) => {
        await phone.load(site);
        await phone.press(200, 100);
        for (const [x, y] of [[204, 100], [600, 150], [1100, 600]]) {
          await phone.move(x, y); // returns once the game has the finger there
          assert.ok((await phone.state()).finger.down);
        }
        await phone.release();
        assert.ok(!(await phone.state()).finger.down);

        for (const tilt of [-0.6, 0.3]) {
          await phone.tilt(tilt);
          await phone.wait(50);
          assertNear((await phone.state()).tilt, tilt, 0.01);
        }
        await phone.page.keyboard.down('ArrowLeft');
        await phone.wait(1000);
        assertNear((await phone.state()).tilt, -0.9, 0.01);
      }));
  }

  it('a link opens in a new tab, and back leads through the quit dialog to the end', () =>
    withPhone({}, async (phone, site) => {
      await phone.context.route(/^https:/, (route) => route.fulfill({ body: 'a store' }));
      await phone.load(site);
      const [tab] = await Promise.all([
        phone.context.waitForEvent('page'),
        phone.repeat(traceOf(`${TO_TITLE}tap Rate_mc`)),
      ]);
      await tab.waitForURL(/details\?id=/);
      await tab.close();

      await phone.repeat(traceOf(`${TO_TITLE}back\ntap no_btn\nwait 1000\nback\ntap yes_btn`));
      assert.match(await notice(phone), /close this tab/);
    }));

  it('the walkthrough button opens the pictures of the room', () =>
    withPhone({}, async (phone, site) => {
      await phone.load(site);
      const [tab] = await Promise.all([
        phone.context.waitForEvent('page'),
        phone.repeat(traceOf('start 1\ntouch options optionsPanel.walk_mc')),
      ]);
      await tab.waitForURL(/walkthrough\/level1\.html$/);
      await tab.locator('figure img').first().evaluate((picture) => picture.decode());
    }));

  it('a still screen draws nothing', () =>
    withPhone({}, async (phone, site) => {
      await phone.load(site);
      await phone.repeat(traceOf(`${TO_TITLE}tap play_btn\nwait 1000`));
      await phone.untilPainted();
      await phone.page.evaluate(() => {
        CanvasRenderingContext2D.prototype.drawImage = () => console.error('drawn again');
      });
      await phone.wait(2000);
    }));

  it('a visit downloads at most 40 MB', () =>
    withPhone({}, async (phone, site) => {
      await phone.load(site);
      await phone.repeat(traceOf(TO_TITLE));
      await phone.until(() => site.sent.has('/pack/bgSound.ogg'));
      const bytes = [...site.sent.values()].reduce((sum, size) => sum + size);
      assert.ok(bytes <= 40e6, `${bytes} bytes`);
    }));

  it('the splash shows early and lasts as long as the download', () => {
    const FRONT = 1 << 20;
    let sendRest;
    const holdBack = (response, body) => {
      response.write(body.subarray(0, FRONT));
      sendRest = () => response.end(body.subarray(FRONT));
    };
    return withPhone({ mishaps: { [PICTURES]: holdBack } }, async (phone, site) => {
      await phone.visit(site);
      await phone.until(async () => (await phone.state())?.loaded > 0);
      await phone.wait(5000);
      await phone.untilPainted();
      assert.equal((await phone.state()).page, '');

      sendRest();
      await phone.until(async () => (await phone.state()).loaded === 1);
      await phone.wait(5000);
      assert.equal((await phone.state()).page, 'playPage');
    });
  });

  const FAILURES = {
    'a missing script': { '/GameLoop.js': (response) => response.writeHead(404).end() },
    'a refused program': { '/tarrow.wasm': (response) => response.writeHead(500).end() },
    'pictures cut short': { [PICTURES]: (response, body) => response.end(body.subarray(0, 999)) },
    'a server fallen silent': { [PICTURES]: (response) => response.flushHeaders() },
  };
  for (const [name, mishaps] of Object.entries(FAILURES)) {
    it(`the page says that the download failed after ${name}`, () =>
      withPhone({ mishaps }, async (phone, site) => {
        await phone.visit(site);
        await phone.until(async () => {
          await phone.wait(1000);
          return phone.page.getByRole('alert').isVisible();
        });
        assert.match(await notice(phone), /could not be downloaded/);
      }));
  }
});
