// Window 2.1's run in the WebAssembly module against walks computed from the generator's
// rule (state · 134775813 + 1 mod 2³², a draw of n the high word of state · n), and the frame
// pacing of the worker's adapter.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore } from './loadCore.mjs';
import { pacedRun, longestWait } from '../../src/runs/latticeWalkRun.js';
import { expectedWalk } from './expectedLatticeWalk.mjs';

const vyk = await loadCore();

// Drives the run with `budget` frames a Step, looking at it after every Step as the page does.
function walkOfRun(seed, target, avoidTrail, budget) {
  vyk.seedGenerator(seed);
  const run = new vyk.LatticeWalkRun(target, avoidTrail);
  const trail = [];
  let look;
  do {
    run.step(budget);
    look = run.look();
    trail.push(...look.newPoints);
  } while (!run.done());
  const end = run.end();
  run.delete();
  return { point: look.point, position: look.position, trapped: look.trapped, trail, distance: look.distance, end };
}

const cases = [
  { name: 'no step for an entry of 1', seed: 3, target: 1, avoid: false },
  { name: 'no step for a negative entry', seed: 3, target: -5, avoid: false },
  { name: 'one step', seed: 11, target: 2, avoid: false },
  { name: 'a walk in slices of one frame', seed: 42, target: 3000, avoid: false, budget: 1 },
  { name: 'a walk beyond the trail\'s room', seed: 5, target: 22050, avoid: false },
  { name: 'a walker that avoids its trail, trapped', seed: 42, target: 100000, avoid: true, budget: 1 },
  { name: 'a walker that avoids its trail, to its point', seed: 9, target: 20, avoid: true },
];

for (const { name, seed, target, avoid, budget = 1000 } of cases) {
  test(`the walk of the seed: ${name}`, () => {
    const expected = expectedWalk(seed, target, avoid);
    const walk = walkOfRun(seed, target, avoid, budget);
    assert.equal(walk.end, 1);
    assert.equal(walk.point, expected.point);
    assert.deepEqual(walk.position, expected.position);
    assert.equal(walk.trapped, expected.trapped);
    assert.deepEqual(walk.trail, expected.trail);
    assert.equal(walk.distance, expected.distance);
  });
}

test('a walker that avoids its trail is trapped for this seed, before its point', () => {
  const expected = expectedWalk(42, 100000, true);
  assert.ok(expected.trapped && expected.point < 100000);
});

// A run of the module as far as the pacing sees it: every Step makes one frame.
function fakeRun(framePause) {
  const calls = [];
  return {
    calls,
    framePause: () => framePause,
    frameDue: () => true,
    step: (budget) => (calls.push(budget), budget),
    stop: () => calls.push('stop'),
  };
}

test('a paused frame is one frame, and its pause is waited in pieces a Stop can break', () => {
  let now = 0;
  const inner = fakeRun(0.06);
  const run = pacedRun(inner, () => now);
  assert.equal(run.step(64), 1);
  const pieces = [];
  while (run.pause() > 0) {
    pieces.push(run.pause());
    now += run.pause();
    if (run.pause() > 0) assert.equal(run.step(64), 0, 'within the frame\'s 60 ms');
  }
  assert.equal(pieces.reduce((a, b) => a + b), 60);
  assert.ok(Math.max(...pieces) <= longestWait);
  assert.equal(run.step(64), 1);
  run.stop();
  assert.equal(run.pause(), 0);
  assert.deepEqual(inner.calls, [1, 1, 'stop']);
});

test('without a pause the frames follow at full speed', () => {
  const inner = fakeRun(-0.5);
  const run = pacedRun(inner, () => 0);
  assert.equal(run.step(256), 256);
  assert.equal(run.pause(), 0);
});

test('the settings by the desktop\'s rules: unusable values give the defaults', () => {
  assert.deepEqual(vyk.walk2dSettings(''), { magnification: 4, antSize: 2, wheelDeltaDef: 120, delay: 5, avoidTrail: false });
  assert.deepEqual(vyk.walk2dSettings('Magnification=35\nAntSize=x\nWheelDeltaDef=0\nDelay=-3\nAvoidTrail=1\n'), {
    magnification: 35, antSize: 2, wheelDeltaDef: 120, delay: -3, avoidTrail: true,
  });
});
