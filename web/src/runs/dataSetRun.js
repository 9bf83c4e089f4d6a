// Window 2.2's run: data point after data point, with the window's pauses — 1 ms before every
// 50th walk and 10 ms after every point — and each point handed to the page with its line of
// the temp file as soon as it is finished.
const DataSetPoint = Object.freeze({ None: 0, LengthChosen: 1, WalkPause: 2, WalkDone: 3, PointDone: 4 });
const chainTellMilliseconds = 100;
const pauseMilliseconds = { [DataSetPoint.WalkPause]: 1, [DataSetPoint.PointDone]: 10 };

export const dataSetRun = {
  create: (vyk, { dimension, stepWidth, walks, maxSteps, model, room }, { stopRequested, tell }) => {
    const run = new vyk.DataSetRun(dimension, stepWidth, walks, maxSteps, model, room);
    // A self-avoiding point's chain runs inside one Step: it tells its progress from there, and
    // looks at a Stop.
    let told = 0;
    run.setChainLookout((burningIn, sampled) => {
      const now = performance.now();
      if (now - told >= chainTellMilliseconds) {
        told = now;
        tell({ steps: run.steps(), points: [], chain: { burningIn, sampled } });
      }
      return stopRequested();
    });
    return run;
  },
  progress: (run) => ({ steps: run.steps(), points: run.takePoints() }),
  result: (run) => ({ points: run.takePoints(), why: run.why(), largestSelfAvoiding: run.largestSelfAvoiding(), error: run.error() }),
  pause: (run) => pauseMilliseconds[run.at()] ?? 0,
};
