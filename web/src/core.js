// The WebAssembly module on the page's own thread: texts, entries and files. Runs go to the
// worker (runner.js), so that the page answers while they work.
import createVykCore from './vyk-core.mjs';

let loading = null;

export function loadCore() {
  loading ??= createVykCore();
  return loading;
}
