// The page's runs, in a worker of their own: each works in slices of its Step, with the worker's
// message queue looked at between slices, so that Stop takes effect within a few milliseconds and
// the page stays free to draw. Progress goes to the page at the pace it asks for.
import createVykCore from './vyk-core.mjs';
import { runKinds } from './runs/index.js';

const core = createVykCore();
let current = null;
let stopFlag = null;

// True once the page asked the run `id` to stop, seen even inside a Step where the page shares
// memory with the worker; a run whose Step may last long looks at it from within.
function stopRequested(id) {
  return stopFlag !== null && Atomics.load(stopFlag, 0) === id;
}

// A slice works this long before the worker looks at its messages again.
const sliceMilliseconds = 8;

// Lets the worker take its messages (a Stop) without the 4 ms clamp of a timer.
function yieldToMessages() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(null);
  });
}

function wait(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

async function drive(vyk, { id, kind, inputs, progressMilliseconds }) {
  const adapter = runKinds[kind];
  let run = null;
  try {
    // A run whose one Step may last long looks at a Stop and tells its progress from within.
    const tell = (progress) => postMessage({ type: 'progress', id, progress });
    run = adapter.create(vyk, inputs, { stopRequested: () => stopRequested(id), tell });
    current = { id, run, adapter };
    let budget = adapter.firstBudget ?? 1;
    let lastProgress = performance.now();
    while (!run.done()) {
      const sliceStart = performance.now();
      let pause = 0;
      while (!run.done() && pause === 0 && performance.now() - sliceStart < sliceMilliseconds) {
        const stepStart = performance.now();
        run.step(budget);
        // A Step takes about a millisecond: long enough that looking at the clock costs nothing
        // beside the work, short enough that a slice ends on time.
        const took = performance.now() - stepStart;
        if (took < 0.5 && budget < 2 ** 40) budget *= 2;
        else if (took > 2 && budget > 1) budget = Math.floor(budget / 2);
        pause = adapter.pause?.(run) ?? 0;
      }
      const now = performance.now();
      if (pause > 0 || now - lastProgress >= progressMilliseconds) {
        postMessage({ type: 'progress', id, progress: adapter.progress(run) });
        lastProgress = now;
      }
      if (pause > 0) await wait(pause);
      else await yieldToMessages();
    }
    postMessage({ type: 'done', id, end: run.end(), result: adapter.result(run) });
  } catch (error) {
    postMessage({ type: 'failed', id, message: String(error?.message ?? error) });
  } finally {
    current = null;
    run?.delete();
  }
}

onmessage = async ({ data }) => {
  const vyk = await core;
  switch (data.type) {
    case 'seed':
      vyk.seedGenerator(data.seed >>> 0);
      stopFlag = data.stopFlag;
      break;
    case 'start':
      await drive(vyk, data);
      break;
    case 'update':
      if (current?.id === data.id) current.adapter.update?.(current.run, data.inputs);
      break;
    case 'stop':
      if (current?.id === data.id) current.run.stop();
      break;
    default:
      throw new Error(`unknown message ${data.type}`);
  }
};
