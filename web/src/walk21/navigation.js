// Zoom and pan of window 2.1's picture by wheel, mouse, touch and keyboard. The desktop zooms
// with the wheel, drags with the left button and centres with the right; a touch screen drags
// with one finger and zooms with two, and the keyboard moves with the arrows, zooms with + and −
// and centres with Home. What a gesture does to the view is the caller's (the desktop's
// arithmetic); this file only turns events into zoom notches, moves and centrings.

// One notch of a mouse wheel, as the desktop counts it.
export const notch = 120;

// The wheel turn of an event in the desktop's units, positive away from the user (zoom in):
// a notch is 100 pixels in the browsers, 3 lines or one page.
export function wheelUnits({ deltaY, deltaMode }) {
  const perUnit = [notch / 100, notch / 3, notch][deltaMode] ?? notch / 100;
  return -deltaY * perUnit;
}

// Small turns (a touchpad's) add up until they make more than half a zoom step.
export class WheelTurns {
  constructor() {
    this.sum = 0;
  }

  // The turn to zoom by now, or 0 while it is still less than half a step.
  add(units, step) {
    this.sum += units;
    if (Math.abs(this.sum) <= step / 2) return 0;
    const turn = this.sum;
    this.sum = 0;
    return turn;
  }
}

// Zoom steps (whole, from the factor now) that a pinch from `startDistance` to `distance` makes
// out of the factor `startFactor` it began with.
export function pinchSteps(startFactor, factor, startDistance, distance) {
  if (!(startDistance > 0)) return 0;
  return Math.round((startFactor * distance) / startDistance) - factor;
}

// The keys of the picture: arrows move it (Shift more), + and − zoom, Home centres.
export function keyAction({ key, shiftKey }, moveBy) {
  const distance = shiftKey ? 5 * moveBy : moveBy;
  const moves = { ArrowLeft: [-distance, 0], ArrowRight: [distance, 0], ArrowUp: [0, -distance], ArrowDown: [0, distance] };
  if (moves[key]) return { move: moves[key] };
  if (key === '+' || key === '=' || key === 'Add') return { zoom: 1 };
  if (key === '-' || key === 'Subtract') return { zoom: -1 };
  if (key === 'Home') return { centre: true };
  return null;
}

// Listens on `target` and calls zoom(units), move(dx, dy) and centre(); `step()` gives the
// wheel units of one zoom step, `factor()` the zoom factor now.
export function listen(target, { zoom, move, centre, step, factor, moveBy }) {
  const turns = new WheelTurns();
  const pointers = new Map();
  let pinch = null;
  const midpointAndDistance = () => {
    const [a, b] = [...pointers.values()];
    return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, distance: Math.hypot(a.x - b.x, a.y - b.y) };
  };
  target.addEventListener('wheel', (event) => {
    // The page neither scrolls nor zooms under the picture.
    event.preventDefault();
    const turn = turns.add(wheelUnits(event), step());
    if (turn !== 0) zoom(turn);
  }, { passive: false });
  target.addEventListener('contextmenu', (event) => event.preventDefault());
  target.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' && event.button === 2) {
      centre();
      return;
    }
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    target.setPointerCapture?.(event.pointerId);
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (pointers.size === 2) pinch = { ...midpointAndDistance(), factor: factor() };
  });
  target.addEventListener('pointermove', (event) => {
    const last = pointers.get(event.pointerId);
    if (!last) return;
    if (pointers.size === 1) {
      pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      const dx = Math.round(event.clientX - last.x);
      const dy = Math.round(event.clientY - last.y);
      if (dx !== 0 || dy !== 0) move(dx, dy);
      // Whole pixels moved; the rest waits for the next move.
      pointers.set(event.pointerId, { x: last.x + dx, y: last.y + dy });
      return;
    }
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (!pinch || pointers.size !== 2) return;
    const now = midpointAndDistance();
    const dx = Math.round(now.x - pinch.x);
    const dy = Math.round(now.y - pinch.y);
    if (dx !== 0 || dy !== 0) {
      move(dx, dy);
      pinch.x += dx;
      pinch.y += dy;
    }
    const steps = pinchSteps(pinch.factor, factor(), pinch.distance, now.distance);
    if (steps !== 0) zoom(steps * step());
  });
  const release = (event) => {
    pointers.delete(event.pointerId);
    if (pointers.size < 2) pinch = null;
  };
  target.addEventListener('pointerup', release);
  target.addEventListener('pointercancel', release);
  target.addEventListener('keydown', (event) => {
    const action = keyAction(event, moveBy());
    if (!action) return;
    event.preventDefault();
    if (action.move) move(...action.move);
    else if (action.zoom) zoom(action.zoom * step());
    else centre();
  });
}
