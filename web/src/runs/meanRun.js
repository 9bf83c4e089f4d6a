// Window 1.2's means: each the mean end point of walks of ±1 steps.
import { listedRun } from './listedRun.js';

export const meanRun = listedRun(
  (vyk, { numSteps, walksPerMean, numMeans }) => new vyk.MeanRun(numSteps, walksPerMean, numMeans),
  (run) => run.meansDone(),
);
