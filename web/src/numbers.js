// Numbers as the windows show them: the user's decimal separator, as the desktop takes it from
// the system's locale, and the desktop's own fixed-point form.
import { loadCore } from './core.js';

export function userDecimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((p) => p.type === 'decimal')?.value ?? '.';
}

let core = null;
loadCore().then((c) => (core = c));

// d decimals, at most p significant digits; the core must have loaded (it has once a page shows).
export function formatFixed(value, precision, decimals) {
  return core.formatFixed(value, precision, decimals, userDecimalSeparator());
}
