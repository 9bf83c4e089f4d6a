// Window 2.1 in the browser: the walk of a seed and its picture as PNG, Stop at once also during a long frame delay, the
// trapped walker, zoom and pan by keyboard, wheel and touch, and the layout on every screen.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, runToEnd, answerMessage, controlsOutsideViewport, screens } from './browser.mjs';
import { expectedWalk } from '../unit/expectedLatticeWalk.mjs';

const browser = await openBrowser();
after(() => browser.close());

const view = (page) => page.$eval('.walk-canvas', (c) => Object.fromEntries(Object.entries(c.dataset).map(([k, v]) => [k, Number(v)])));
const distance = (page) => page.$eval('.experiment-21 output', (o) => o.textContent);

// The page with the walk's entries filled in: the point number and the delay in hundredths.
async function openWalk(address, points, delay, screen, avoidTrail = false) {
  const page = await browser.open(address, screen);
  // The choice of the walker is kept in the browser from test to test.
  if ((await page.$eval('#f21-avoid-trail', (box) => box.checked)) !== avoidTrail) await page.click('#f21-avoid-trail');
  const [steps, delayEntry] = await page.$$('.experiment-21 input[type=text]');
  await steps.type(String(points));
  await delayEntry.click({ clickCount: 3 });
  await delayEntry.type(String(delay));
  return page;
}

test('the walk of the seed, its distance shown and its points drawn', async () => {
  const page = await openWalk('?seed=42#/21', 3000, -100);
  await runToEnd(page);
  const expected = expectedWalk(42, 3000, false);
  assert.equal(await distance(page), expected.distance.toFixed(3));
  assert.equal((await view(page)).stepCount, expected.point);
  await page.click('.walk-export');
  assert.deepEqual([...(await browser.downloaded('walk21.png')).subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  await page.close();
});

test('Stop ends the walk within 100 ms, also in a frame delay of a second, and keeps its point', async () => {
  const page = await openWalk('?seed=7#/21', 1000000, 100);
  await page.click('button.go');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const took = await page.evaluate(
    () =>
      new Promise((resolve) => {
        const go = document.querySelector('button.go');
        const start = performance.now();
        new MutationObserver(() => !go.classList.contains('running') && resolve(performance.now() - start)).observe(go, { attributes: true });
        go.click();
      }),
  );
  assert.ok(took < 100, `stop took ${took} ms`);
  const point = Number(await page.$eval('.experiment-21 input', (i) => i.value));
  assert.ok(point >= 2 && point < 10, `point ${point}`);
  assert.equal(await distance(page), expectedWalk(7, point, false).distance.toFixed(3));
  await page.close();
});

test('the walker that avoids its trail says when it is trapped and shows its whole trail', async () => {
  const page = await openWalk('?seed=42#/21', 100000, -100, screens.laptop, true);
  await runToEnd(page);
  const expected = expectedWalk(42, 100000, true);
  assert.equal(await page.$eval('.trapped', (t) => t.textContent), `gefangen nach ${expected.point - 1} Schritten`);
  assert.equal(await distance(page), expected.distance.toFixed(3));
  assert.equal(await page.evaluate(() => localStorage.getItem('vyk.F21.AvoidTrail')), '1');
  await page.close();
});

test('an entry that is no whole number gets the window\'s message', async () => {
  const page = await openWalk('#/21', '1x', 0);
  await page.click('button.go');
  assert.equal(await answerMessage(page), 'Bitte geben Sie eine Schrittanzahl ein.');
  await page.close();
});

test('keys and the wheel zoom and move the picture; Home centres it on the walk', async () => {
  const page = await openWalk('?seed=3#/21', 400, -100);
  await runToEnd(page);
  const before = await view(page);
  await page.focus('.walk-canvas');
  await page.keyboard.press('+');
  await page.keyboard.press('ArrowRight');
  const after = await view(page);
  assert.equal(after.magnification, before.magnification + 1);
  assert.ok(after.originX > before.originX, 'moved to the right');
  const box = await (await page.$('.walk-canvas')).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel({ deltaY: 300 });
  assert.equal((await view(page)).magnification, after.magnification - 3);
  await page.keyboard.press('Home');
  const centred = await view(page);
  // The middle of the stored points from point 2 on comes to the picture's middle.
  const { trail } = expectedWalk(3, 400, false);
  const xs = trail.filter((_, i) => i >= 2 && i % 2 === 0);
  const middle = (Math.min(...xs) + Math.max(...xs)) / 2;
  const width = await page.$eval('.walk-canvas', (c) => c.clientWidth);
  assert.ok(Math.abs(centred.originX + centred.magnification * middle - width / 2) <= centred.magnification);
  await page.close();
});

test('on a touch screen one finger moves the picture and two zoom it', async () => {
  const page = await openWalk('?seed=3#/21', 400, -100, screens.tablet);
  await runToEnd(page);
  const before = await view(page);
  const box = await (await page.$('.walk-canvas')).boundingBox();
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  const touch = await page.createCDPSession();
  const send = (type, points) => touch.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([px, py], id) => ({ x: px, y: py, id })) });
  await send('touchStart', [[x, y]]);
  await send('touchMove', [[x + 30, y + 20]]);
  await send('touchEnd', []);
  const moved = await view(page);
  assert.deepEqual([moved.originX - before.originX, moved.originY - before.originY], [30, 20]);
  await send('touchStart', [[x - 40, y], [x + 40, y]]);
  await send('touchMove', [[x - 80, y], [x + 80, y]]);
  await send('touchEnd', []);
  assert.equal((await view(page)).magnification, 2 * moved.magnification);
  await page.close();
});

// Switches the page's language and waits until the window shows it.
async function switchLanguage(page) {
  const caption = await page.$eval('.experiment-21 h1', (h) => h.textContent);
  await page.click('#language-button');
  await page.waitForFunction((before) => document.querySelector('.experiment-21 h1')?.textContent !== before, {}, caption);
}

for (const [name, screen] of Object.entries(screens)) {
  test(`every control within reach on the ${name}, in both languages`, async () => {
    const page = await openWalk('?seed=1#/21', 2000, -100, screen);
    await runToEnd(page);
    for (const language of ['de', 'en']) {
      assert.deepEqual(await controlsOutsideViewport(page), [], language);
      await page.evaluate(() => scrollTo(0, 0));
      if (process.env.VYK_SCREENSHOTS) await page.screenshot({ path: `${process.env.VYK_SCREENSHOTS}/walk21-${name}-${language}.png` });
      // Back in German at the end, as the other tests expect the page.
      await switchLanguage(page);
    }
    await page.close();
  });
}
