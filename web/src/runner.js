// Runs in the worker, seen from the page: one run at a time, its progress handed to a callback
// and its result as a promise. The generator is seeded once per page, from the address's
// "seed" parameter when it has one (for repeatable runs), otherwise at random as the desktop
// seeds from its clock.
let worker = null;
let nextId = 1;
const waiting = new Map();

function seedOfPage() {
  const given = new URLSearchParams(location.search).get('seed');
  if (given !== null && /^\d+$/.test(given)) return Number(given) >>> 0;
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// Where the page is isolated from other origins (its server or its service worker says so), a
// Stop also reaches a run inside one long Step: the worker reads this flag from shared memory.
const stopFlag = globalThis.crossOriginIsolated ? new Int32Array(new SharedArrayBuffer(4)) : null;

function theWorker() {
  if (worker) return worker;
  worker = new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });
  worker.postMessage({ type: 'seed', seed: seedOfPage(), stopFlag });
  worker.onmessage = ({ data }) => {
    const run = waiting.get(data.id);
    if (!run) return;
    if (data.type === 'progress') {
      run.onProgress?.(data.progress);
      return;
    }
    waiting.delete(data.id);
    if (data.type === 'done') run.resolve({ end: data.end, result: data.result });
    else run.reject(new Error(data.message));
  };
  // A worker that fails as a whole (its module not loaded, its memory gone) fails every run it
  // had; the next run starts a new one.
  worker.onerror = (event) => {
    event.preventDefault();
    worker.terminate();
    worker = null;
    for (const run of waiting.values()) run.reject(new Error(event.message || 'worker failed'));
    waiting.clear();
  };
  return worker;
}

// The ways a run ends, as the run protocol numbers them.
export const RunEnd = Object.freeze({ None: 0, Finished: 1, Stopped: 2, ListFull: 3 });

// Starts a run of `kind` (a name in runs/index.js) with `inputs`; returns {stop, update, finished}.
export function startRun(kind, inputs, { onProgress, progressMilliseconds = 100 } = {}) {
  const id = nextId++;
  const finished = new Promise((resolve, reject) => waiting.set(id, { resolve, reject, onProgress }));
  theWorker().postMessage({ type: 'start', id, kind, inputs, progressMilliseconds });
  if (stopFlag) Atomics.store(stopFlag, 0, 0);
  const stop = () => {
    if (stopFlag) Atomics.store(stopFlag, 0, id);
    theWorker().postMessage({ type: 'stop', id });
  };
  // Inputs that the desktop reads during a run (a delay, a check box) reach it as they change.
  const update = (inputs) => theWorker().postMessage({ type: 'update', id, inputs });
  return { stop, update, finished };
}
