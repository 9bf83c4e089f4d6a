// The page's store of a run's values: appended in pieces of any size, read back in order.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GrowingValues } from '../../src/experiments/growingValues.js';

test('values appended in pieces come back in order, across every growth of the room', () => {
  const values = new GrowingValues(Int32Array);
  const expected = [];
  for (const size of [0, 1, 1023, 1, 5000, 0, 70000]) {
    const piece = Int32Array.from({ length: size }, (_, i) => expected.length + i - 3);
    values.append(piece);
    expected.push(...piece);
  }
  assert.equal(values.length, expected.length);
  assert.deepEqual(Array.from(values.view()), expected);
  assert.equal(values.at(76024), expected[76024]);
});

test('a cleared store starts again at the front and keeps the kind of its numbers', () => {
  const values = new GrowingValues(Float64Array);
  values.append(Float64Array.of(0.5, -2.25));
  values.clear();
  values.append(Float64Array.of(3.75));
  assert.deepEqual(Array.from(values.view()), [3.75]);
  assert.ok(values.view() instanceof Float64Array);
});
