// The page's speed figures in headless chromium, printed, never asserted (node bench/measure.mjs,
// after a web build). Each figure is the median of a few tries.
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, screens } from '../test/e2e/browser.mjs';
import { buildFolder } from '../test/unit/loadCore.mjs';

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function folderBytes(folder) {
  return readdirSync(folder, { withFileTypes: true }).reduce((sum, entry) => {
    const path = join(folder, entry.name);
    return sum + (entry.isDirectory() ? folderBytes(path) : statSync(path).size);
  }, 0);
}

const browser = await openBrowser();

// From the address to the first experiment ready to run, in a fresh profile each time (nothing cached).
const ready = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(screens.laptop);
  const start = performance.now();
  await page.goto(`${browser.origin}/#/10`);
  await page.waitForSelector('body[data-ready=true]');
  ready.push(performance.now() - start);
  await context.close();
}
console.log(`page ready to run (first visit): ${median(ready).toFixed(0)} ms`);
console.log(`all files: ${(folderBytes(buildFolder) / 1e6).toFixed(2)} MB`);

// Window 1.0, 10^8 steps, the chart following the walk.
const walk = [];
for (let i = 0; i < 3; ++i) {
  const page = await browser.open('?seed=5#/10');
  await page.type('.experiment input', '100000000');
  const start = performance.now();
  await page.click('button.go');
  await page.waitForFunction(() => !document.querySelector('button.go.running'), { timeout: 120000, polling: 20 });
  walk.push(performance.now() - start);
  await page.close();
}
console.log(`1.0, 10^8 steps with its chart: ${(median(walk) / 1000).toFixed(2)} s`);

await browser.close();
