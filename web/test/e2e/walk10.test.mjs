// Window 1.0 in the browser: the walk of a seed, Stop, the message for a bad entry and the layout
// on every screen.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, runToEnd, answerMessage, controlsOutsideViewport, screens } from './browser.mjs';

const browser = await openBrowser();
after(() => browser.close());

// The walk's sum for a seed, from the generator's own rule (length draw, then the sign's draw).
function expectedSum(seed, steps) {
  let state = BigInt(seed);
  const next = () => (state = (state * 134775813n + 1n) & 0xffffffffn);
  let sum = 0;
  for (let i = 0; i < steps; ++i) {
    next();
    sum += next() >> 31n === 1n ? 1 : -1;
  }
  return sum;
}

const fields = (page) => page.$$eval('.experiment output', (outputs) => outputs.map((o) => o.textContent));

test('the walk of the seed, its steps listed and its path drawn', async () => {
  const page = await browser.open('?seed=42#/10');
  await page.type('.experiment input', '100000');
  await runToEnd(page);
  assert.deepEqual(await fields(page), ['100000', String(expectedSum(42, 100000))]);
  const rows = await page.$$eval('.long-list-row', (r) => r.slice(0, 4).map((x) => x.textContent));
  assert.deepEqual(rows.length, 4);
  assert.match(await page.$eval('.chart-caption', (c) => c.textContent), /100000/);
  await page.close();
});

test('Stop ends a long walk within a moment and keeps its steps', async () => {
  const page = await browser.open('?seed=1#/10');
  await page.type('.experiment input', '2000000000');
  await page.click('button.go');
  await new Promise((resolve) => setTimeout(resolve, 300));
  const stopped = Date.now();
  await page.click('button.go');
  await page.waitForFunction(() => !document.querySelector('button.go.running'));
  assert.ok(Date.now() - stopped < 1000, `stop took ${Date.now() - stopped} ms`);
  const [steps, sum] = await fields(page);
  assert.ok(Number(steps) > 0 && Number(steps) < 2000000000);
  assert.equal(Number(sum), expectedSum(1, Number(steps)));
  await page.close();
});

test('an entry that is no whole number gets the window\'s message', async () => {
  const page = await browser.open('#/10');
  await page.type('.experiment input', '12a');
  await page.click('button.go');
  assert.equal(await answerMessage(page), 'Bitte geben Sie eine Schrittanzahl ein.');
  await page.close();
});

for (const [name, screen] of Object.entries(screens)) {
  test(`every control within reach on the ${name}`, async () => {
    const page = await browser.open('#/10', screen);
    assert.deepEqual(await controlsOutsideViewport(page), []);
    await page.close();
  });
}
