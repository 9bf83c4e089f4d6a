// Window 1.0's run in the WebAssembly module, against the generator's sequence computed here:
// each step draws its length (always 1), then its sign from the high bit of the next state.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore } from './loadCore.mjs';

const vyk = await loadCore();

function expectedSteps(seed, count) {
  let state = BigInt(seed);
  const next = () => (state = (state * 134775813n + 1n) & 0xffffffffn);
  const steps = [];
  for (let i = 0; i < count; ++i) {
    next();
    steps.push(next() >> 31n === 1n ? 1 : -1);
  }
  return steps;
}

function drive(run, budget) {
  while (!run.done()) run.step(budget);
}

test('the walk draws the steps of the seed, in slices of any size', () => {
  const expected = expectedSteps(42, 5000);
  for (const budget of [1, 7, 5000]) {
    vyk.seedGenerator(42);
    const run = new vyk.PathRun(5000);
    drive(run, budget);
    const packed = run.packedSteps();
    const steps = Array.from({ length: 5000 }, (_, i) => ((packed[i >> 3] >> (i & 7)) & 1 ? 1 : -1));
    assert.deepEqual(steps, expected, `budget ${budget}`);
    assert.equal(run.sum(), expected.reduce((a, b) => a + b, 0));
    assert.equal(run.end(), 1);
    run.delete();
  }
});

test('a stop ends the walk at the next step and keeps the steps made', () => {
  vyk.seedGenerator(7);
  const run = new vyk.PathRun(1000000);
  run.step(300);
  run.stop();
  drive(run, 100);
  assert.equal(run.stepsDone(), 300);
  assert.equal(run.end(), 2);
  const path = run.path();
  assert.equal(path.lasts[path.lasts.length - 1], run.sum());
  run.delete();
});
