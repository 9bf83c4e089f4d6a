// Window 1.0's chart data: the columns drawn up and down in turn, the ±√n band, one x axis.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pathChartData } from '../../src/charts/pathChartData.js';

const path = {
  firstSteps: [0, 2, 4],
  lows: [-1, -2, 0],
  highs: [1, -2, 3],
};

test('columns up and down in turn, a column of one position drawn once, x in order', () => {
  const { data } = pathChartData(path, 6);
  const [x, pathY] = data;
  assert.deepEqual(x, [...x].sort((a, b) => a - b));
  const points = x.map((value, i) => [value, pathY[i]]).filter(([, y]) => y !== null);
  assert.deepEqual(points, [[0, -1], [0, 1], [2, -2], [4, 0], [4, 3]]);
});

test('the band is ±√n over the whole walk, and the ranges hold it and the path', () => {
  const { data, xRange, yRange } = pathChartData(path, 100);
  const [x, , top, bottom] = data;
  const band = x.map((n, i) => [n, top[i], bottom[i]]).filter(([, t]) => t !== null);
  assert.equal(band.length, 257);
  for (const [n, t, b] of band) {
    assert.ok(Math.abs(t - Math.sqrt(n)) < 1e-12);
    assert.equal(b, -t);
  }
  assert.equal(band.at(-1)[0], 100);
  assert.deepEqual(xRange, [0, 100]);
  assert.deepEqual(yRange, [-12, 12]);
});
