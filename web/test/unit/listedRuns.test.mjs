// The runs of windows 1.1 to 1.3 in the WebAssembly module: the values of a seed, the desktop's
// copied tables, the histogram's expected counts against the binomial law, and an overflow.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore } from './loadCore.mjs';

const vyk = await loadCore();

// The end points of walks of ±1 steps for a seed: a length draw, then the sign from the high bit.
function expectedEndPoints(seed, walks, steps) {
  let state = BigInt(seed);
  const next = () => (state = (state * 134775813n + 1n) & 0xffffffffn);
  const ends = [];
  for (let w = 0; w < walks; ++w) {
    let sum = 0;
    for (let s = 0; s < steps; ++s) {
      next();
      sum += next() >> 31n === 1n ? 1 : -1;
    }
    ends.push(sum);
  }
  return ends;
}

function drive(run, budget) {
  const values = [];
  while (!run.done()) {
    run.step(budget);
    values.push(...run.takeNew());
  }
  values.push(...run.takeNew());
  return values;
}

test('the end points of a seed, handed over once each, in slices of any size', () => {
  for (const budget of [1, 3, 1000]) {
    vyk.seedGenerator(9);
    const run = new vyk.EndPointRun(50, 11);
    assert.deepEqual(drive(run, budget), expectedEndPoints(9, 50, 11), `budget ${budget}`);
    assert.equal(run.walksDone(), 50);
    run.delete();
  }
});

test('the means and the step widths of a seed are those of the same walks', () => {
  vyk.seedGenerator(4);
  const means = new vyk.MeanRun(6, 5, 3);
  const ends = expectedEndPoints(4, 15, 6);
  const expected = [0, 1, 2].map((m) => ends.slice(5 * m, 5 * m + 5).reduce((mean, r) => mean + r / 5, 0));
  assert.deepEqual(drive(means, 7), expected);
  means.delete();
  vyk.seedGenerator(4);
  const widths = new vyk.StepWidthRun(3, 15, 6, false);
  assert.deepEqual(drive(widths, 7), ends.map((r) => 3 * r));
  widths.delete();
});

const tables = [
  {
    name: '1.1: R and R² under the run\'s walks and steps',
    text: () => vyk.endPointSquaresTable('Irrflüge:', 'Schritte:', 'R', 'R²', 3, 10, Int32Array.of(2, -4, 0)),
    expected: 'Irrflüge:\t3\nSchritte:\t10\nR\tR²\n2\t4\n-4\t16\n0\t0\n',
  },
  {
    name: '1.2: the means with four decimals and the given separator',
    text: () => vyk.meansTable('Schritte:', 'Irrflüge/Mittelwert:', 'Mittelwerte', '<R>', 100, 10, 3, Float64Array.of(-2.4, 0.6, 3), ','),
    expected: 'Schritte:\t100\nIrrflüge/Mittelwert:\t10\nMittelwerte\t3\n<R>\n-2,4000\n0,6000\n3,0000\n',
  },
  {
    name: '1.3: the heading of random lengths',
    text: () => vyk.endPointsTable('Irrflüge:', 'lamda', '(max)', true, 'Schritte:', 'R', 2, 3, 5, Int32Array.of(4, -7)),
    expected: 'Irrflüge:\t2\nlamda(max):\t3\nSchritte:\t5\nR\n4\n-7\n',
  },
  {
    name: '1.3: before any run',
    text: () => vyk.endPointsTable('Irrflüge:', 'lamda', '(max)', false, 'Schritte:', 'R', 0, 0, 0, new Int32Array(0)),
    expected: 'Irrflüge:\t0\nlamda:\t0\nSchritte:\t0\nR\n',
  },
];
for (const { name, text, expected } of tables) test(`copied table, ${name}`, () => assert.equal(text(), expected));

test('the histogram expects W·C(N, k)/2^N in the bin of every end point', () => {
  const histogram = new vyk.LawHistogram(11, 4, 0, 0, false);
  histogram.add(Int32Array.of(0, 0, 2, -2, 4, 0, -2, 2));
  const drawn = histogram.draw();
  const binomial = [1, 4, 6, 4, 1];
  const [heading, ...rows] = histogram.dataText('von', 'bis', 'Anzahl', 'erwartet', '.').split('\n').slice(0, -1);
  assert.equal(heading, 'von\tbis\tAnzahl\terwartet');
  assert.equal(rows.length, drawn.counts.length);
  let counted = 0;
  for (const row of rows) {
    const [lo, hi, count, expected] = row.split('\t').map(Number);
    // Every bin holds the end points lo … hi, on the lattice of even numbers.
    let mass = 0;
    for (let r = lo; r <= hi; r += 2) mass += (binomial[(r + 4) / 2] ?? 0) / 16;
    assert.ok(Math.abs(expected - 8 * mass) < 1e-6, `bin ${lo} … ${hi}`);
    counted += count;
  }
  assert.equal(counted, 8);
  assert.equal(drawn.count, 8);
  assert.equal(drawn.meanSquare, (0 + 0 + 4 + 4 + 16 + 0 + 4 + 4) / 8);
  assert.equal(drawn.expectedSquare, 4);
  histogram.delete();
});

test('a step width without a negation ends the run with the overflow\'s text', () => {
  vyk.seedGenerator(1);
  const run = new vyk.StepWidthRun(-2147483648, 3, 2, false);
  assert.deepEqual(drive(run, 5), []);
  assert.equal(run.failure(), 'Integer overflow');
  assert.equal(run.end(), 2);
  run.delete();
});

test("1.3's box read during the run changes the step rule from the next slice on", () => {
  vyk.seedGenerator(5);
  const run = new vyk.StepWidthRun(5, 2000, 1, false);
  run.step(500);
  const fixed = Array.from(run.takeNew());
  run.setRandomLength(true);
  const random = drive(run, 100);
  assert.ok(fixed.length > 0 && fixed.every((r) => Math.abs(r) === 5));
  assert.deepEqual([...new Set(random.map(Math.abs))].sort(), [1, 2, 3, 4, 5]);
  run.delete();
});
