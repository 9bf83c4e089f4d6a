// Windows 1.1 to 1.3 in the browser: the lists of a seed against the native program and the
// generator's own rule, the histogram's counts against the batch, Stop, Copy, the message of a bad
// entry and the layout on every screen.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { openBrowser, runToEnd, answerMessage, controlsOutsideViewport, screens, nativeProgram } from './browser.mjs';

const browser = await openBrowser();
after(() => browser.close());

// End points of walks of ±1 steps for a seed: a length draw, then the sign from the high bit.
function endPoints(seed, walks, steps) {
  let state = BigInt(seed);
  const next = () => (state = (state * 134775813n + 1n) & 0xffffffffn);
  return Array.from({ length: walks }, () => {
    let sum = 0;
    for (let s = 0; s < steps; ++s) {
      next();
      sum += next() >> 31n === 1n ? 1 : -1;
    }
    return sum;
  });
}

// The batch's table of window 1.1: the headings, then R TAB R² per walk.
function batchEndPoints(seed, steps, walks) {
  const output = execFileSync(nativeProgram, ['--batch', 'endpoints', '--seed', String(seed), '--steps', String(steps), '--walks', String(walks)], { encoding: 'utf8', maxBuffer: 1 << 28 });
  return output.split('\n').slice(3, -1);
}

async function fill(page, values) {
  const inputs = await page.$$('.experiment input[type=text]');
  for (const [i, value] of values.entries()) {
    await inputs[i].click({ clickCount: 3 });
    await inputs[i].type(value);
  }
}

async function copied(page, button = 'button.copy') {
  await page.click(button);
  await page.waitForFunction(() => !document.querySelector('button.copy.copying'));
  return page.evaluate(() => navigator.clipboard.readText());
}

const lines = (copiedText) => copiedText.split('\n').slice(0, -1);
const mean = (values) => values.reduce((sum, r) => sum + r / values.length, 0);

// Each window with its entries in the page's order, and the lines its copy must hold for a seed.
const windows = [
  {
    name: '1.1',
    address: '#/11',
    entries: ['40', '15'],
    expected: (seed) => ['Irrflüge:\t40', 'Schritte:\t15', 'R\tR²', ...batchEndPoints(seed, 15, 40)],
    long: ['2000000000', '1000'],
    bad: { entries: ['40', '1 5'], message: 'Bitte geben Sie eine Schrittanzahl ein.' },
  },
  {
    name: '1.2',
    address: '#/12',
    entries: ['20', '7', '5'],
    expected: (seed) => {
      const ends = endPoints(seed, 35, 20);
      const means = [0, 1, 2, 3, 4].map((m) => mean(ends.slice(7 * m, 7 * m + 7)));
      return ['Schritte:\t20', 'Irrflüge/Mittelwert:\t7', 'Mittelwerte\t5', '<R>', ...means.map((m) => m.toFixed(4))];
    },
    long: ['1000', '1000', '2000000000'],
    bad: { entries: ['', '7', ''], message: 'Bitte geben Sie die Anzahl der Schritte pro Irrflug ein.' },
  },
  {
    name: '1.3',
    address: '#/13',
    entries: ['30', '3', '9'],
    expected: (seed) => ['Irrflüge:\t30', 'lamda:\t3', 'Schritte:\t9', 'R', ...endPoints(seed, 30, 9).map((r) => String(3 * r))],
    long: ['2000000000', '2', '1000'],
    bad: { entries: ['30', 'x', '9'], message: 'Bitte geben Sie die maximale Schrittlänge ein.' },
  },
];

for (const window of windows) {
  test(`${window.name}: the lists of a seed, as Copy gives them`, async () => {
    const page = await browser.open(`?seed=77${window.address}`);
    await fill(page, window.entries);
    await runToEnd(page);
    assert.deepEqual(lines(await copied(page)), window.expected(77));
    await page.close();
  });

  test(`${window.name}: Stop ends a long run within a moment and keeps what it listed`, async () => {
    const page = await browser.open(`?seed=3${window.address}`);
    await fill(page, window.long);
    await page.click('button.go');
    await new Promise((resolve) => setTimeout(resolve, 400));
    const stopped = Date.now();
    await page.click('button.go');
    await page.waitForFunction(() => !document.querySelector('button.go.running'));
    assert.ok(Date.now() - stopped < 1000, `stop took ${Date.now() - stopped} ms`);
    const table = lines(await copied(page));
    const headings = window.name === '1.1' ? 3 : 4;
    assert.ok(table.length > headings, 'walks listed before the stop');
    await page.close();
  });

  test(`${window.name}: an entry that is no whole number gets the window's message`, async () => {
    const page = await browser.open(window.address);
    await fill(page, window.bad.entries);
    await page.click('button.go');
    assert.equal(await answerMessage(page), window.bad.message);
    assert.equal(await page.$$eval('.long-list-row', (rows) => rows.length), 0);
    await page.close();
  });

  for (const [name, screen] of Object.entries(screens)) {
    test(`${window.name}: every control within reach on the ${name}`, async () => {
      const page = await browser.open(window.address, screen);
      assert.deepEqual(await controlsOutsideViewport(page), []);
      await page.close();
    });
  }
}

test('1.1: the histogram counts the batch\'s end points of the same seed, bin by bin', async () => {
  const [seed, steps, walks] = [2024, 30, 20000];
  const page = await browser.open(`?seed=${seed}#/11`);
  await fill(page, [String(walks), String(steps)]);
  await runToEnd(page);
  const rows = lines(await copied(page, '.chart-buttons button:last-child')).slice(1).map((line) => line.split('\t'));
  const batch = batchEndPoints(seed, steps, walks).map((line) => Number(line.split('\t')[0]));
  let total = 0;
  for (const [from, to, count] of rows) {
    const inBin = batch.filter((r) => r >= Number(from) && r <= Number(to)).length;
    assert.equal(Number(count), inBin, `bin ${from} … ${to}`);
    total += inBin;
  }
  assert.equal(total, walks);
  assert.match(await page.$eval('.chart-caption', (c) => c.textContent), /Irrflüge: 20000 .*p = \d/);
  await page.close();
});

test('1.3: with "Max." the copy names the random lengths and the chart draws their exact convolution', async () => {
  const page = await browser.open('?seed=8#/13');
  await page.click('#random-length');
  await fill(page, ['200', '3', '12']);
  await runToEnd(page);
  assert.deepEqual(lines(await copied(page)).slice(0, 3), ['Irrflüge:\t200', 'lamda(max):\t3', 'Schritte:\t12']);
  const legend = await page.$$eval('.u-legend .u-label', (labels) => labels.map((l) => l.textContent));
  assert.deepEqual(legend, ['Histogramm', 'Exakte Verteilung (Faltung)']);
  assert.match(await page.$eval('.chart-caption', (c) => c.textContent), /\(erwartet: 56\.000\)/);
  await page.close();
});

test('1.2: the chart exports as SVG with its title, axes, legend and caption as text', async () => {
  const page = await browser.open('?seed=6#/12');
  await fill(page, ['16', '4', '300']);
  await runToEnd(page);
  await page.click('.chart-buttons button:nth-child(2)');
  const svg = (await browser.downloaded('walk12.svg')).toString('utf8');
  const texts = await page.evaluate((source) => {
    const parsed = new DOMParser().parseFromString(source, 'image/svg+xml');
    if (parsed.querySelector('parsererror')) return null;
    return [...parsed.querySelectorAll('text')].map((t) => t.textContent);
  }, svg);
  assert.ok(texts, 'well-formed SVG');
  const caption = await page.$eval('.chart-caption', (c) => c.textContent);
  for (const expected of ['Verteilung der Mittelwerte ⟨R⟩', 'Mittelwert ⟨R⟩', 'Anzahl', 'Histogramm', 'Exakte Verteilung (binomial)', caption])
    assert.ok(texts.includes(expected), expected);
  await page.close();
});
