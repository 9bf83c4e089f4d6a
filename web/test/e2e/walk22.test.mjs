// Window 2.2 in the browser: the data set of a seed saved byte for byte as the native batch writes
// it (every walk model), Stop, Copy, Load and a damaged file, the data set offered back after a
// closed tab, a second tab kept away from it, and the layout on every screen.
import { test, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, answerMessage, controlsOutsideViewport, screens, nativeProgram } from './browser.mjs';

const browser = await openBrowser();
after(() => browser.close());
const files = mkdtempSync(join(tmpdir(), 'vyk-22-'));

// Every test begins without a kept data set or inputs of an earlier one.
beforeEach(async () => {
  const page = await browser.open('#/');
  await page.evaluate(
    () =>
      new Promise((resolve) => {
        localStorage.clear();
        const deleting = indexedDB.deleteDatabase('vyk-22');
        deleting.onsuccess = deleting.onerror = deleting.onblocked = resolve;
      }),
  );
  await page.close();
});

async function open22(address, screen) {
  const page = await browser.open(address, screen);
  await page.waitForSelector('.experiment-22[data-ready=true]');
  return page;
}

async function setInputs(page, { dimension, model, walks, maxSteps, stepWidth = 1 }) {
  await page.select('select[name=dimension]', String(dimension - 1));
  await page.select('select[name=model]', String(model));
  for (const [name, value] of Object.entries({ walks, maxSteps, stepWidth }))
    await page.$eval(`input[name=${name}]`, (input, v) => {
      input.value = v;
      input.dispatchEvent(new Event('input'));
      input.dispatchEvent(new Event('change'));
    }, String(value));
}

const pointCount = (page) => page.$eval('.point-count', (e) => Number(e.textContent));

// Starts a run and stops it once the data set holds `points`; Stop must end it within a moment.
async function runPoints(page, points) {
  await page.click('button.go');
  await page.waitForFunction((n) => Number(document.querySelector('.point-count').textContent) >= n, {}, points);
  const stopped = Date.now();
  await page.click('button.go');
  await page.waitForFunction(() => !document.querySelector('button.go.running'));
  assert.ok(Date.now() - stopped < 1000, `stop took ${Date.now() - stopped} ms`);
}

// The file a click on Save downloads; the one of an earlier save goes first.
async function save(page) {
  rmSync(join(browser.downloads, 'VYK.dat'), { force: true });
  await page.click('::-p-text(Save)');
  return browser.downloaded('VYK.dat');
}

function dataLines(bytes) {
  return bytes.toString('latin1').split('\r\n').slice(2, -1);
}

function batch(seed, { dimension, model, walks, maxSteps, stepWidth = 1 }, points) {
  const output = join(files, `batch-${seed}-${model}.dat`);
  const models = ['random', 'non-reversing', 'self-avoiding'];
  execFileSync(nativeProgram, ['--batch', 'scaling', '--seed', String(seed), '--dimension', String(dimension), '--width', String(stepWidth),
    '--walks', String(walks), '--max', String(maxSteps), '--model', models[model], '--points', String(points), '--output', output, '--force'], { stdio: 'ignore' });
  return readFileSync(output);
}

const runs = [
  { name: 'random walks', seed: 5, inputs: { dimension: 2, model: 0, walks: 20, maxSteps: 1000, stepWidth: 2 } },
  { name: 'non-reversing walks', seed: 6, inputs: { dimension: 3, model: 1, walks: 10, maxSteps: 500 } },
  { name: 'self-avoiding walks', seed: 7, inputs: { dimension: 3, model: 2, walks: 10, maxSteps: 300 } },
];

for (const { name, seed, inputs } of runs) {
  test(`${name} of a seed, stopped and saved: the native batch's file byte for byte`, async () => {
    const page = await open22(`?seed=${seed}#/22`);
    await setInputs(page, inputs);
    await runPoints(page, 4);
    const saved = await save(page);
    const points = dataLines(saved).length;
    assert.ok(points >= 4);
    assert.equal(points, await pointCount(page));
    assert.deepEqual(saved, batch(seed, inputs, points));
    await page.close();
  });
}

test('Copy gives the fit and the data set; Load takes a saved file back, a damaged one is refused', async () => {
  const page = await open22('?seed=11#/22');
  await setInputs(page, { dimension: 3, model: 0, walks: 10, maxSteps: 10000 });
  await runPoints(page, 5);
  const saved = await save(page);
  await page.click('button.copy');
  await page.waitForFunction(() => !document.querySelector('button.copy.copying'));
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const [prefactor, exponent] = await page.$$eval('.fit-box output', (o) => o.map((e) => e.textContent));
  const lines = copied.split('\n');
  assert.deepEqual(lines.slice(0, 2), [`lamda\t${prefactor}`, `nü\t${exponent}`]);
  assert.deepEqual(lines.slice(2, 4 + dataLines(saved).length), saved.toString('latin1').split('\r\n').slice(0, -1));

  // A new data set, then the saved one loaded back: the same points, saved again the same.
  await page.click('::-p-text(Reset)');
  await page.waitForFunction(() => document.querySelector('.point-count').textContent === '');
  const savedFile = join(files, 'saved.dat');
  writeFileSync(savedFile, saved);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('::-p-text(Load)')]);
  await chooser.accept([savedFile]);
  await page.waitForFunction((n) => Number(document.querySelector('.point-count').textContent) === n, {}, dataLines(saved).length);
  assert.deepEqual(await save(page), saved);

  const damaged = join(files, 'damaged.dat');
  writeFileSync(damaged, 'Dimension:\t3\r\nSchritte\trms-Verschiebung\r\n10\t 1.0E+0000\r\n12.5\t 2.0E+0000\r\n');
  const [second] = await Promise.all([page.waitForFileChooser(), page.click('::-p-text(Load)')]);
  await second.accept([damaged]);
  assert.equal(
    await answerMessage(page),
    'Das Datenfile ist beschädigt.\nDatei "damaged.dat", Zeile 4: die Schrittzahl ist keine ganze Zahl',
  );
  assert.equal(await pointCount(page), dataLines(saved).length);
  await page.close();
});

// A tab of a seed that runs until it holds `points` points, `meanwhile` done, and is closed; then
// the page opened anew, its question of the points left answered: [page, question].
async function closedDuringRun(seed, inputs, points, meanwhile = async () => {}) {
  const first = await open22(`?seed=${seed}#/22`);
  await setInputs(first, inputs);
  await first.click('button.go');
  await first.waitForFunction((n) => Number(document.querySelector('.point-count').textContent) >= n, {}, points);
  await meanwhile(first);
  await first.close();
  const page = await browser.open('#/22');
  const asked = await answerMessage(page);
  await page.waitForSelector('.experiment-22[data-ready=true]');
  return [page, asked];
}

test('Load over unsaved points asks first: Cancel keeps them, No replaces them', async () => {
  const page = await open22('?seed=12#/22');
  await setInputs(page, { dimension: 2, model: 0, walks: 10, maxSteps: 1000 });
  await runPoints(page, 3);
  const unsaved = await pointCount(page);
  const file = join(files, 'other.dat');
  writeFileSync(file, 'Dimension:\t2\r\nSchritte\trms-Verschiebung\r\n10\t 3.16227766016838E+0000\r\n');
  for (const [answer, points] of [['Abbrechen', unsaved], ['Nein', 1]]) {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('::-p-text(Load)')]);
    await chooser.accept([file]);
    await page.waitForSelector('#message:not([hidden])');
    assert.equal(await page.$eval('#message-text', (e) => e.textContent), 'Letzte Daten sind noch nicht gespeichert.\n\rSollen sie jetzt gespeichert werden?');
    await page.click(`#message-buttons ::-p-text(${answer})`);
    await page.waitForFunction((n) => Number(document.querySelector('.point-count').textContent) === n, {}, points);
  }
  await page.close();
});

test('a long self-avoiding point shows its chain on its line, and Stop ends it inside the chain', async () => {
  const page = await open22('?seed=13#/22');
  await setInputs(page, { dimension: 2, model: 2, walks: 10, maxSteps: 1000000 });
  await page.click('button.go');
  await page.waitForSelector('.chain-progress:not([hidden])', { timeout: 60000 });
  assert.match(await page.$eval('.chain-progress', (p) => p.textContent), /^(Einlaufen der Kette …|Irrflug \d+ von 10)$/);
  const stopped = Date.now();
  await page.click('button.go');
  await page.waitForFunction(() => !document.querySelector('button.go.running'));
  assert.ok(Date.now() - stopped < 1000, `stop took ${Date.now() - stopped} ms`);
  assert.equal(await page.$eval('.chain-progress', (p) => p.hidden), true);
  await page.close();
});

test('a tab closed during a run: its points, those of the seed, are offered back and count as unsaved', async () => {
  const inputs = { dimension: 2, model: 1, walks: 5, maxSteps: 2000 };
  const [page, asked] = await closedDuringRun(21, inputs, 5);
  assert.match(asked, /^Es sind nicht gespeicherte Daten vorhanden\?/);
  const points = await pointCount(page);
  assert.ok(points >= 5);
  assert.deepEqual(
    await page.$$eval('select', (s) => s.map((e) => e.value)),
    ['1', '1'],
  );
  // Unsaved: Reset asks before it clears them, and No keeps them.
  await page.click('::-p-text(Reset)');
  await page.waitForSelector('#message:not([hidden])');
  assert.equal(await page.$eval('#message-text', (e) => e.textContent), `Die ${points} Datenpunkte sind noch nicht gespeichert.\nSollen sie gelöscht werden?`);
  await page.click('#message-buttons button:last-child');
  const saved = await save(page);
  assert.equal(dataLines(saved).length, points);
  assert.deepEqual(saved, batch(21, inputs, points));
  await page.close();
});

// The browser notices a quota only after some writes: the run goes on meanwhile, and the points
// kept are many, every one as the native program writes it.
test('a full storage quota is told once, and the points kept before it are offered back', async () => {
  const inputs = { dimension: 3, model: 0, walks: 10, maxSteps: 1000 };
  const [page] = await closedDuringRun(41, inputs, 3, async (first) => {
    const session = await first.createCDPSession();
    await session.send('Storage.overrideQuotaForOrigin', { origin: browser.origin, quotaSize: 1 });
    assert.match(await answerMessage(first), /^Der Speicher des Browsers ist voll\./);
    await session.send('Storage.overrideQuotaForOrigin', { origin: browser.origin });
  });
  const saved = await save(page);
  assert.ok(dataLines(saved).length >= 3);
  assert.deepEqual(saved, batch(41, inputs, dataLines(saved).length));
  await page.close();
});

test('a second tab leaves the data set of the first alone', async () => {
  const first = await open22('#/22');
  const second = await browser.open('#/22');
  const inUse = await answerMessage(second);
  assert.match(inUse, /^Ein anderes VYK in diesem Ordner verwendet die Datei der Datenpunkte/);
  await second.waitForSelector('.experiment-22[data-ready=true]');
  await second.click('button.go');
  assert.equal(await answerMessage(second), inUse);
  await second.click('::-p-text(Reset)');
  assert.equal(await answerMessage(second), inUse);
  await second.close();
  await first.close();
});

for (const [name, screen] of Object.entries(screens)) {
  test(`every control within reach on the ${name}`, async () => {
    const page = await open22('#/22', screen);
    assert.deepEqual(await controlsOutsideViewport(page), []);
    await page.screenshot({ path: join(files, `layout-${name}.png`), fullPage: true });
    await page.close();
  });
}
