// Window 2.1's walk, frame by frame at the desktop's pace: after every frame the worker waits the
// frame's pause (the delay entry's hundredths and one more) before the next step, and the page
// draws the frame meanwhile. The delay is read anew while the walk runs, as the desktop reads its
// entry at every frame; the page sends it as the run's update.

// A long delay is waited in pieces, so that a Stop is looked at this often.
export const longestWait = 20;

// The module's run with the frame pauses around it; `now` gives milliseconds.
export function pacedRun(run, now = () => performance.now()) {
  let waitUntil = 0;
  return {
    step(budget) {
      if (now() < waitUntil) return 0;
      // A paused frame is one Step of one frame; without a pause the frames follow at full speed.
      const pausing = run.framePause() > 0;
      const frames = run.step(pausing ? 1 : budget);
      if (pausing && run.frameDue()) waitUntil = now() + Math.round(run.framePause() * 1000);
      return frames;
    },
    pause: () => Math.min(Math.max(0, waitUntil - now()), longestWait),
    stop() {
      waitUntil = 0;
      run.stop();
    },
    setFrameDelay: (hundredths) => run.setFrameDelay(hundredths),
    look: () => run.look(),
    done: () => run.done(),
    end: () => run.end(),
    error: () => run.error(),
    delete: () => run.delete(),
  };
}

export const latticeWalkRun = {
  // inputs: {targetPoint, avoidTrail, delay (hundredths)}; the delay may change during the walk.
  create(vyk, { targetPoint, avoidTrail, delay }) {
    const run = pacedRun(new vyk.LatticeWalkRun(targetPoint, avoidTrail));
    run.setFrameDelay(delay);
    return run;
  },
  update: (run, { delay }) => run.setFrameDelay(delay),
  pause: (run) => run.pause(),
  progress: (run) => run.look(),
  result: (run) => ({ ...run.look(), error: run.error() }),
};
