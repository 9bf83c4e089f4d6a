// Window 2.2's data set in the WebAssembly module: the run's lines, the temp file read back and
// fitted, the checked load with the desktop's refusals, the copy, and the chart's sorted points.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore } from './loadCore.mjs';
import { SortedPoints, chartSeries } from '../../src/walk22/chartData.js';

const vyk = await loadCore();
vyk.useLanguage(0);

function dataSet() {
  const data = new vyk.DataSet();
  data.setTexts('Dimension:', 'Schritte', 'rms-Verschiebung');
  data.removeTemp();
  return data;
}

function runLines(inputs, room) {
  const run = new vyk.DataSetRun(inputs.dimension, inputs.stepWidth, inputs.walks, inputs.maxSteps, inputs.model, room);
  const lines = [];
  while (!run.done()) {
    run.step(100);
    for (const point of run.takePoints()) if (point.made) lines.push(point.line);
  }
  run.delete();
  return lines;
}

test('walks of one step of width s end at distance s: every point is N = 1, R_rms = s', () => {
  for (const model of [0, 1, 2]) {
    const lines = runLines({ dimension: 1, stepWidth: 3, walks: 7, maxSteps: 1, model }, 4);
    assert.deepEqual(lines, Array(4).fill('1\t 3.00000000000000E+0000\r\n'), `model ${model}`);
  }
});

test('a stop drops the point under way and ends the run', () => {
  const run = new vyk.DataSetRun(3, 1, 1000, 100000, 0, 100);
  run.step(20);
  run.stop();
  while (!run.done()) run.step(100);
  const taken = run.takePoints();
  assert.equal(run.end(), 2);
  assert.ok(taken.every((p) => !p.made));
  run.delete();
});

test('a stop seen inside a self-avoiding chain ends its point there, within a few thousand moves', () => {
  vyk.seedGenerator(11);
  const run = new vyk.DataSetRun(2, 1, 20, 1000000, 2, 100);
  let looks = 0;
  run.setChainLookout((burningIn) => {
    assert.equal(burningIn, true);
    return ++looks >= 2;
  });
  while (!run.done()) run.step(1);
  assert.equal(looks, 2);
  assert.equal(run.end(), 2);
  assert.ok(run.takePoints().every((p) => !p.made));
  run.delete();
});

test('points appended are read back, fitted and saved with the headings of the language', () => {
  const data = dataSet();
  for (const [steps, rms] of [[100, '1.00000000000000E+0001'], [10000, '1.00000000000000E+0002'], [1, '1.00000000000000E+0000']])
    data.appendLine(`${steps}\t ${rms}\r\n`, steps, 2, 0, 1, 10);
  assert.equal(data.loadTempData(0, 1), 3);
  const fit = data.fit(2, 0, 1, ',');
  assert.equal(fit.prefactor, '1,000000');
  assert.equal(fit.exponent, '0,500000');
  data.setTexts('Dimension:', 'Steps', 'rms-displacement');
  assert.equal(
    data.savedText(),
    'Dimension:\t2\r\nSteps\trms-displacement\r\n100\t 1.00000000000000E+0001\r\n10000\t 1.00000000000000E+0002\r\n1\t 1.00000000000000E+0000\r\n',
  );
  const copy = data.copyText('lamda', 'nü', 'Fit ab N', '.');
  assert.equal(copy.status, 'ok');
  assert.match(copy.text, /^lamda\t1\.000000\nnü\t0\.500000\nDimension:\t2\nSchritte\trms-Verschiebung\n100\t 1\.00000000000000E\+0001\n/);
  data.delete();
});

const loads = [
  { name: 'a file of headings only', content: 'Dimension:\t3\r\n', status: 'noData', fault: '' },
  { name: 'a step count with a fraction', content: 'Dimension:\t3\r\nSchritte\trms-Verschiebung\r\n12.5\t 1.0E+0000\r\n', status: 'damaged', fault: 'Datei "f.dat", Zeile 3: die Schrittzahl ist keine ganze Zahl' },
  { name: 'a dimension of 5', content: 'Dimension:\t5\r\nSchritte\trms-Verschiebung\r\n1\t 1.0E+0000\r\n', status: 'damaged', fault: 'Datei "f.dat", Zeile 1: die Dimension ist nicht 1 bis 4' },
  { name: 'an English file with a comment field', content: 'Dimension:\t2\tnon-reversing\r\nSteps\trms-displacement\r\n4\t2.5\tcomment\r\n', status: 'ok', fault: '' },
];

for (const { name, content, status, fault } of loads) {
  test(`loading ${name}`, () => {
    const data = dataSet();
    const path = `${vyk.programFolder()}/f.dat`;
    vyk.FS.writeFile(path, content);
    const checked = data.readLoadFile(path, 'f.dat');
    assert.equal(checked.status, status);
    assert.equal(checked.fault, fault);
    if (status === 'ok') {
      assert.deepEqual(data.takeLoaded(3), { dimension: 2, model: 1 });
      assert.equal(data.tempText(), 'Dimension:\t2\tnon-reversing\r\nSchritte\trms-Verschiebung\r\n4\t 2.50000000000000E+0000\r\n');
    }
    data.delete();
  });
}

test('the chart keeps its points in the order of log N and merges the lines into the same x', () => {
  const points = new SortedPoints();
  points.setAll([2, 0.5, -9999, 1], [1, 0.25, 3, -9999]);
  points.add(0.5, 0.3);
  points.add(1.5, 0.7);
  assert.deepEqual(points.xs, [0.5, 0.5, 1.5, 2]);
  assert.deepEqual(points.ys, [0.25, 0.3, 0.7, 1]);
  const data = chartSeries(points, 1, { x: [0, 2], y: [0, 1] }, { x: [1.7], y: [0.9] });
  assert.deepEqual([Array.from(data[0]), ...data.slice(1)], [
    [0, 0.5, 0.5, 1.5, 1.7, 2, 2],
    [null, null, null, 0.7, null, 1, null],
    [null, 0.25, 0.3, null, null, null, null],
    [0, null, null, null, null, null, 1],
    [null, null, null, null, 0.9, null, null],
  ]);
});
