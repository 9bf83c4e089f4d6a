// Window 1.3's walks: the end points of walks of width λ, or of random lengths 1 … λ; an overflow
// of the walk's arithmetic ends the run with its text.
import { listedRun } from './listedRun.js';

export const stepWidthRun = listedRun(
  (vyk, { maxStep, numWalks, numSteps, randomLength }) =>
    new vyk.StepWidthRun(maxStep, numWalks, numSteps, randomLength),
  (run) => run.walksDone(),
  // The box is read during the run too: a click changes the rule from the next slice on.
  (run, { randomLength }) => run.setRandomLength(randomLength),
);
