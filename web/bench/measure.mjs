// The page's speed figures in headless chromium, printed, never asserted (node bench/measure.mjs,
// after a web build). Each figure is the median of a few tries.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, screens } from '../test/e2e/browser.mjs';
import { buildFolder, repository } from '../test/unit/loadCore.mjs';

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

// The walk kernel in the page against the native BM_Walk/3, walks of 10^6 steps in 3 D.
const kernel = await (await browser.open('')).evaluate(async () => {
  const { default: createVykCore } = await import('./vyk-core.mjs');
  const vyk = await createVykCore();
  const path = vyk.fastestWalkPath();
  const rates = [];
  for (let i = 0; i < 5; ++i) {
    const start = performance.now();
    for (let walk = 0; walk < 20; ++walk) vyk.walkByPath(path, 3, 1000000, 1, 4711 + walk);
    rates.push((20 * 1e6) / ((performance.now() - start) / 1000));
  }
  return rates.sort((a, b) => a - b)[2];
});
const nativeBench = join(repository, 'build/bin/bench_walk');
let nativeRate = NaN;
if (existsSync(nativeBench)) {
  const report = JSON.parse(
    execFileSync(nativeBench, ['--benchmark_filter=^BM_Walk/3$', '--benchmark_format=json', '--benchmark_repetitions=3'], { encoding: 'utf8' }),
  );
  nativeRate = median(report.benchmarks.filter((b) => b.run_type === 'iteration').map((b) => b.steps));
}
console.log(`walk kernel, 3 D: ${(kernel / 1e6).toFixed(0)} M steps/s in the page, native BM_Walk/3 ${(nativeRate / 1e6).toFixed(0)} M steps/s: ${(kernel / nativeRate).toFixed(2)}×`);

await browser.close();
