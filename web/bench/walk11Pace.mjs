// What window 1.1's live chart costs its run: 10⁷ walks of 10 steps on the page (lists and
// histogram following the run) against the same run in a worker of its own whose progress no one
// looks at. Prints both times and their ratio; run it by hand, it is no test.
// Usage: node bench/walk11Pace.mjs [rounds]
import { openBrowser, runToEnd } from '../test/e2e/browser.mjs';

const walks = 10_000_000;
const steps = 10;
const rounds = Number(process.argv[2] ?? 3);
const browser = await openBrowser();

async function withChart() {
  const page = await browser.open('?seed=1#/11');
  const inputs = await page.$$('.experiment input[type=text]');
  await inputs[0].type(String(walks));
  await inputs[1].type(String(steps));
  const start = Date.now();
  await runToEnd(page);
  const elapsed = Date.now() - start;
  await page.close();
  return elapsed;
}

async function progressIgnored() {
  const page = await browser.open('?seed=1#/11');
  const elapsed = await page.evaluate(
    (inputs) =>
      new Promise((resolve) => {
        const worker = new Worker('worker.js', { type: 'module' });
        worker.postMessage({ type: 'seed', seed: 1 });
        const start = performance.now();
        worker.onmessage = ({ data }) => {
          if (data.type !== 'progress') resolve(performance.now() - start);
        };
        worker.postMessage({ type: 'start', id: 1, kind: 'endPoints', inputs, progressMilliseconds: 100 });
      }),
    { numWalks: walks, numSteps: steps },
  );
  await page.close();
  return elapsed;
}

const best = async (measure) => {
  let fastest = Infinity;
  for (let i = 0; i < rounds; ++i) fastest = Math.min(fastest, await measure());
  return fastest;
};
const ignored = await best(progressIgnored);
const charted = await best(withChart);
console.log(`1.1, ${walks} walks of ${steps} steps: with the chart ${charted.toFixed(0)} ms, progress ignored ${ignored.toFixed(0)} ms, ratio ${(charted / ignored).toFixed(2)} (best of ${rounds})`);
await browser.close();
