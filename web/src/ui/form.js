// The parts of an experiment's form: labelled entries and outputs, and the Start/Stop button
// that every experiment shares.
import { el } from './dom.js';
import { error } from './platform.js';

let fieldCount = 0;

// An entry with its label; `value` as the desktop window starts with it.
export function entry(label, { value = '', readOnly = false, inputMode = 'numeric', name } = {}) {
  const id = `field-${++fieldCount}`;
  const input = el('input', { id, name, type: 'text', inputmode: inputMode, readonly: readOnly, autocomplete: 'off', spellcheck: 'false' });
  input.value = value;
  const labelElement = el('label', { for: id }, label);
  return { element: el('div', { className: 'field' }, labelElement, input), input, label: labelElement };
}

// A value the run shows, read out by screen readers when it changes only on request.
export function output(label) {
  const id = `field-${++fieldCount}`;
  const value = el('output', { id, 'aria-labelledby': `${id}-label` });
  const labelElement = el('span', { id: `${id}-label`, className: 'label' }, label);
  return { element: el('div', { className: 'field' }, labelElement, value), value, label: labelElement };
}

// Start and Stop in one button, as on the desktop: onStart() runs until its promise settles; a
// click meanwhile calls onStop(). A failure of the run is shown in an error box.
export class GoButton {
  constructor(startText, stopText, { onStart, onStop }) {
    this.texts = { start: startText, stop: stopText };
    this.running = false;
    this.element = el('button', { type: 'button', className: 'go' }, startText);
    this.element.addEventListener('click', async () => {
      if (this.running) {
        onStop();
        return;
      }
      this.setRunning(true);
      try {
        await onStart();
      } catch (failure) {
        // A run that failed as a whole (not one the experiment answers itself) is said, not lost.
        await error(String(failure?.message ?? failure));
      } finally {
        this.setRunning(false);
      }
    });
  }

  setRunning(running) {
    this.running = running;
    this.element.textContent = running ? this.texts.stop : this.texts.start;
    this.element.classList.toggle('running', running);
  }

  setTexts(startText, stopText) {
    this.texts = { start: startText, stop: stopText };
    this.setRunning(this.running);
  }
}
