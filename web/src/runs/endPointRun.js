// Window 1.1's walks: the end points of walks of ±1 steps.
import { listedRun } from './listedRun.js';

export const endPointRun = listedRun(
  (vyk, { numWalks, numSteps }) => new vyk.EndPointRun(numWalks, numSteps),
  (run) => run.walksDone(),
);
