// Window 2.1's gestures turned into zoom steps and moves: wheels of every kind, a touchpad's small
// turns, a pinch and the keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { wheelUnits, WheelTurns, pinchSteps, keyAction, notch } from '../../src/walk21/navigation.js';

test('a notch of every wheel is the desktop\'s 120, away from the user zooming in', () => {
  for (const [name, event, units] of [
    ['pixels', { deltaY: -100, deltaMode: 0 }, notch],
    ['lines', { deltaY: 3, deltaMode: 1 }, -notch],
    ['pages', { deltaY: -1, deltaMode: 2 }, notch],
  ])
    assert.equal(wheelUnits(event), units, name);
});

test('small turns add up to a zoom step once they pass half of it', () => {
  const turns = new WheelTurns();
  assert.deepEqual([20, 20, 20, 30].map((units) => turns.add(units, 120)), [0, 0, 0, 90]);
  assert.equal(turns.add(120, 120), 120, 'a notch zooms at once');
  assert.equal(turns.add(-60, 120), 0, 'half a step does not');
});

test('a pinch zooms by the ratio of the fingers\' distances', () => {
  for (const [name, args, steps] of [
    ['twice as far from 4', [4, 4, 100, 200], 4],
    ['already there', [4, 8, 100, 200], 0],
    ['half as far from 10', [10, 10, 200, 100], -5],
    ['no distance yet', [4, 4, 0, 50], 0],
  ])
    assert.equal(pinchSteps(...args), steps, name);
});

test('the keys of the picture', () => {
  for (const [name, event, action] of [
    ['left', { key: 'ArrowLeft' }, { move: [-10, 0] }],
    ['down with Shift', { key: 'ArrowDown', shiftKey: true }, { move: [0, 50] }],
    ['plus', { key: '+' }, { zoom: 1 }],
    ['minus', { key: '-' }, { zoom: -1 }],
    ['Home', { key: 'Home' }, { centre: true }],
    ['a letter', { key: 'a' }, null],
  ])
    assert.deepEqual(keyAction(event, 10), action, name);
});
