// The runs the worker can drive, by name. Each has create(vyk, inputs, {stopRequested}) → a run
// of the module (step, stop, done, end, delete), progress(run) and result(run) → what the page
// shows, and optionally firstBudget, pause(run) → milliseconds to wait before the next slice, and
// update(run, inputs) for inputs that the page changes during the run.
// stopRequested() and tell(progress) are for a run whose single Step may last long: they work
// inside the Step.
import { pathRun } from './pathRun.js';
import { endPointRun } from './endPointRun.js';
import { meanRun } from './meanRun.js';
import { stepWidthRun } from './stepWidthRun.js';
import { latticeWalkRun } from './latticeWalkRun.js';
import { dataSetRun } from './dataSetRun.js';

export const runKinds = {
  path: pathRun,
  endPoints: endPointRun,
  means: meanRun,
  stepWidths: stepWidthRun,
  latticeWalk: latticeWalkRun,
  dataSet: dataSetRun,
};
