// The page around the experiments: the start page, the language, the help and the offline copy.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, controlsOutsideViewport, screens } from './browser.mjs';
import { experiments } from '../../src/experiments/index.js';

const browser = await openBrowser();
after(() => browser.close());

test('the start page offers every experiment under its window title', async () => {
  const page = await browser.open('');
  const links = await page.$$eval('.experiment-link', (a) => a.map((x) => [x.getAttribute('href'), x.textContent]));
  assert.deepEqual(links.map(([href]) => href), experiments.map((e) => `#/${e.id}`));
  assert.equal(links[0][1], '1.0: 1D-Irrflug');
  await page.close();
});

test('English from its language file, kept for the next visit', async () => {
  const page = await browser.open('#/10');
  await page.click('#language-button');
  await page.waitForFunction(() => document.querySelector('.experiment h1')?.textContent === '1.0: 1D random walk');
  assert.equal(await page.$eval('html', (h) => h.lang), 'en');
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  assert.equal(await page.$eval('.experiment h1', (h) => h.textContent), '1.0: 1D random walk');
  await page.click('#language-button');
  await page.waitForFunction(() => document.documentElement.lang === 'de');
  await page.close();
});

test('F1 shows the help page of the experiment, in the page', async () => {
  const page = await browser.open('#/10');
  await page.keyboard.press('F1');
  const frame = await (await page.waitForSelector('dialog.help iframe')).contentFrame();
  await frame.waitForSelector('h1');
  assert.equal(await frame.$eval('h1', (h) => h.textContent), '1.0: ein Irrflug auf einer Linie');
  assert.equal(await frame.$$eval('p.nav', (bars) => bars.length), 2);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('dialog.help'));
  await page.close();
});

test('after the first visit the page starts and runs without a network', async () => {
  const page = await browser.open('?seed=3#/10');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await page.type('.experiment input', '1000');
  await page.click('button.go');
  await page.waitForFunction(() => !document.querySelector('button.go.running') && document.querySelectorAll('.experiment output')[1].textContent !== '');
  await page.setOfflineMode(false);
  await page.close();
});

test('in the browser the fastest walk kernel walks as single draws do', async () => {
  const page = await browser.open('');
  const differences = await page.evaluate(async () => {
    const { default: createVykCore } = await import('./vyk-core.mjs');
    const vyk = await createVykCore();
    const path = vyk.fastestWalkPath();
    const found = [];
    for (const dimension of [1, 2, 3, 4])
      for (const steps of [1, 127, 4065, 1000003]) {
        const fast = vyk.walkByPath(path, dimension, steps, 1, 12345);
        const single = vyk.walkByPath(-1, dimension, steps, 1, 12345);
        if (fast.end.join() !== single.end.join() || fast.state !== single.state) found.push(`${dimension} D, ${steps} steps`);
      }
    return found;
  });
  assert.deepEqual(differences, []);
  await page.close();
});

for (const [name, screen] of Object.entries(screens)) {
  test(`the start page within reach on the ${name}`, async () => {
    const page = await browser.open('', screen);
    assert.deepEqual(await controlsOutsideViewport(page), []);
    await page.close();
  });
}
