// Window 1.0's walk: the position and step count, the path's columns for the chart and the
// steps' count for the list (the list reads its steps from the result).
function view(run) {
  return { sum: run.sum(), stepsDone: run.stepsDone(), path: run.path() };
}

export const pathRun = {
  create: (vyk, { numSteps }) => new vyk.PathRun(numSteps),
  firstBudget: 1024,
  progress: view,
  result: (run) => ({ ...view(run), packedSteps: run.packedSteps(), error: run.error() }),
};
