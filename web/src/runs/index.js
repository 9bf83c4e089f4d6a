// The runs the worker can drive, by name. Each has create(vyk, inputs) → a run of the module
// (step, stop, done, end, delete), progress(run) and result(run) → what the page shows, and
// optionally firstBudget and pause(run) → milliseconds to wait before the next slice.
import { pathRun } from './pathRun.js';
import { dataSetRun } from './dataSetRun.js';

export const runKinds = {
  path: pathRun,
  dataSet: dataSetRun,
};
