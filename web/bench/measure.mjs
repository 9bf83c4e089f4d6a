// The page's speed figures in headless chromium, printed, never asserted (node bench/measure.mjs,
// after a web build). Each figure is the median of a few tries.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, screens, nativeProgram } from '../test/e2e/browser.mjs';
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

// Window 2.2 with 49 990 points loaded: what each point up to the 49 999th costs the page, and
// the chart's redraws.
{
  const file = join(mkdtempSync(join(tmpdir(), 'vyk-measure-')), 'full.dat');
  execFileSync(nativeProgram, ['--batch', 'scaling', '--seed', '1', '--dimension', '3', '--width', '1', '--walks', '1', '--max', '10', '--points', '49990', '--output', file]);
  const page = await browser.open('?seed=9#/22');
  await page.waitForSelector('.experiment-22[data-ready=true]');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('::-p-text(Load)')]);
  await chooser.accept([file]);
  await page.waitForFunction(() => document.querySelector('.point-count').textContent === '49990', { timeout: 60000 });
  await page.$eval('input[name=walks]', (input) => {
    input.value = '1';
    input.dispatchEvent(new Event('input'));
    input.dispatchEvent(new Event('change'));
  });
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.evaluate(() => performance.clearMeasures());
  await page.click('button.go');
  await page.waitForFunction(() => document.querySelector('.point-count').textContent === '49999', { timeout: 60000 });
  await new Promise((resolve) => setTimeout(resolve, 500));
  const measures = await page.evaluate(() => performance.getEntriesByType('measure').map((m) => [m.name, m.duration]));
  const of = (name) => measures.filter(([n]) => n === name).map(([, d]) => d);
  const point = of('vyk-22-point');
  const drawn = of('vyk-chart-drawn');
  console.log(`2.2, the points after 49 990: median ${median(point).toFixed(1)} ms for the page (${point.length}), chart redrawn in median ${median(drawn).toFixed(1)} ms (${drawn.length} redraws)`);
  await page.close();
}

// The walk kernel in the page against the native BM_Walk/3, walks of 10^6 steps in 3 D, each the
// best of its tries by the wall clock (the benchmark's own rate counts processor time).
const kernel = await (await browser.open('')).evaluate(async () => {
  const { default: createVykCore } = await import('./vyk-core.mjs');
  const vyk = await createVykCore();
  const path = vyk.fastestWalkPath();
  let best = 0;
  for (let i = 0; i < 10; ++i) {
    const start = performance.now();
    for (let walk = 0; walk < 10; ++walk) vyk.walkByPath(path, 3, 1000000, 1, 4711 + walk);
    best = Math.max(best, 1e7 / ((performance.now() - start) / 1000));
  }
  return best;
});
const nativeBench = join(repository, 'build/bin/bench_walk');
let nativeRate = NaN;
if (existsSync(nativeBench)) {
  const report = JSON.parse(
    execFileSync(nativeBench, ['--benchmark_filter=^BM_Walk/3$', '--benchmark_format=json', '--benchmark_repetitions=5'], { encoding: 'utf8' }),
  );
  const times = report.benchmarks.filter((b) => b.run_type === 'iteration').map((b) => b.real_time);
  nativeRate = 1e6 / (Math.min(...times) / 1000);
}
console.log(`walk kernel, 3 D: ${(kernel / 1e9).toFixed(2)} G steps/s in the page, native BM_Walk/3 ${(nativeRate / 1e9).toFixed(2)} G steps/s: ${(kernel / nativeRate).toFixed(2)}×`);

await browser.close();
