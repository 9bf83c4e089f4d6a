// Numbers as the windows show them: the user's decimal separator, as the desktop takes it from
// the system's locale, and the desktop's own fixed-point form.
import { loadCore } from './core.js';

// The browser's first number format takes up to a fifth of a second to make: made once, right
// after the page is ready (main.js), so that neither the start nor a run's last view waits for it.
let decimalSeparator = null;

export function userDecimalSeparator() {
  decimalSeparator ??=
    new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';
  return decimalSeparator;
}

let core = null;
loadCore().then((c) => (core = c));

// d decimals, at most p significant digits; the core must have loaded (it has once a page shows).
export function formatFixed(value, precision, decimals) {
  return core.formatFixed(value, precision, decimals, userDecimalSeparator());
}
