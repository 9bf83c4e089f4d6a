// What window 2.2 keeps between visits, as the desktop keeps it in section "F22" of its settings
// file: the inputs, the walk model, "Fit ab N" when the user typed it, and the theory line.
const storageKey = 'vyk.F22';

export const defaultInputs = Object.freeze({
  dimension: 3,
  model: 0,
  stepWidth: 1,
  walks: 10,
  maxSteps: 1000000,
  fitFrom: null,
  theoryLine: true,
});

export function readSettings() {
  try {
    return { ...defaultInputs, ...JSON.parse(localStorage.getItem(storageKey) ?? '{}') };
  } catch {
    return { ...defaultInputs };
  }
}

export function writeSettings(changes) {
  localStorage.setItem(storageKey, JSON.stringify({ ...readSettings(), ...changes }));
}
