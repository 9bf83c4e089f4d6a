// Window 2.1's settings, kept in the browser under "vyk.F21.<key>" as the desktop keeps them in
// section "F21" of its settings file: read when the window is first shown, by the desktop's
// rules; only the choice of the walker is written back, as the desktop writes it.
const prefix = 'vyk.F21.';
const keys = ['Magnification', 'AntSize', 'WheelDeltaDef', 'Delay', 'AvoidTrail'];

// {magnification, antSize, wheelDeltaDef, delay, avoidTrail}
export function readSettings(core, storage = localStorage) {
  const lines = keys
    .map((key) => [key, storage.getItem(prefix + key)])
    .filter(([, value]) => value !== null)
    // One line a key: a stored value cannot add keys or sections of its own.
    .map(([key, value]) => `${key}=${value.split(/[\r\n]/)[0]}\n`);
  return core.walk2dSettings(lines.join(''));
}

export function keepAvoidTrail(avoid, storage = localStorage) {
  storage.setItem(`${prefix}AvoidTrail`, avoid ? '1' : '0');
}
