// The walk kernels of the WebAssembly build against the walk by single draws: the same end point
// and the same generator state after it, for every path this build has.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore } from './loadCore.mjs';

const vyk = await loadCore();
const singleDraws = -1;
const paths = [0, 1, 2, 3].filter((path) => vyk.walkPathAvailable(path));

test('the fastest path is one this build has', () => {
  assert.ok(paths.includes(vyk.fastestWalkPath()));
});

test('every path walks step for step as single draws do', () => {
  for (const path of paths)
    for (const dimension of [1, 2, 3, 4])
      for (const width of [1, 3])
        for (const steps of [0, 1, 31, 32, 129, 4064, 4065, 100003])
          for (const seed of [0, 42, 0xffffffff]) {
            const expected = vyk.walkByPath(singleDraws, dimension, steps, width, seed);
            const walked = vyk.walkByPath(path, dimension, steps, width, seed);
            const name = `path ${path}, ${dimension} D, width ${width}, ${steps} steps, seed ${seed}`;
            assert.deepEqual(Array.from(walked.end), Array.from(expected.end), name);
            assert.equal(walked.state, expected.state, name);
          }
});
