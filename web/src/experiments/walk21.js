// 2.1: one walk on the cubic lattice, animated frame by frame as its trail in the plane of axes
// 1 and 2, with zoom, pan and centring, and the walker that avoids its trail.
import { el } from '../ui/dom.js';
import { entry, output, GoButton } from '../ui/form.js';
import { information, error, download } from '../ui/platform.js';
import { startRun } from '../runner.js';
import { text } from '../texts.js';
import { ownText } from '../ownTexts.js';
import { loadCore } from '../core.js';
import { formatFixed } from '../numbers.js';
import { SeenWalk } from '../walk21/trail.js';
import { drawWalk, pictureBlob } from '../walk21/picture.js';
import { listen } from '../walk21/navigation.js';
import { readSettings, keepAvoidTrail } from '../walk21/settings.js';

const section = 'F21';
const core = await loadCore();

// The window's fields live as long as the page, as the desktop's window lives until the program
// ends: showing the window again shows the last walk in the same view.
let fields = null;

function windowFields() {
  if (fields) return fields;
  const settings = readSettings(core);
  fields = {
    settings,
    walk: new SeenWalk(),
    view: { originX: 0, originY: 0, magnification: settings.magnification },
    stepTarget: 0,
    stepsText: '',
    delay: settings.delay,
    distanceText: '--',
    trappedAfter: null,
    avoidTrail: settings.avoidTrail,
  };
  return fields;
}

export function mount(container) {
  const f = windowFields();
  const { walk, settings } = f;
  let current = null;
  let running = false;
  let stopping = false;
  let size = { width: 0, height: 0 };

  const steps = entry(text(section, 'LabelSteps'), { value: f.stepsText });
  const distance = output(text(section, 'LabelRe'));
  const zoomFactor = output(text(section, 'LabelZoom'));
  const delay = entry(text(section, 'LabelDelay'), { value: String(f.delay), inputMode: 'text' });
  const avoid = el('input', { type: 'checkbox', id: 'f21-avoid-trail' });
  avoid.checked = f.avoidTrail;
  const avoidField = el('div', { className: 'check' }, avoid, el('label', { for: 'f21-avoid-trail' }, text('Extras', 'F21AvoidTrail')));
  const trapped = el('output', { className: 'trapped', 'aria-live': 'polite' });

  const canvas = el('canvas', {
    className: 'walk-canvas',
    tabindex: '0',
    role: 'img',
    'aria-label': text('Extras', 'F21PictureName'),
    'aria-describedby': 'f21-picture-hint',
    'aria-keyshortcuts': 'ArrowLeft ArrowRight ArrowUp ArrowDown + - Home',
  });
  const hint = el(
    'p',
    { className: 'walk-hint', id: 'f21-picture-hint' },
    `${text(section, 'PaintBoxHint')}. ${ownText('f21Keys')}`,
  );
  canvas.title = text(section, 'PaintBoxHint');
  const pictureBox = el('div', { className: 'walk-picture' }, canvas);

  const delayHundredths = () => {
    const number = core.parseWholeNumber(delay.input.value);
    return number.valid ? number.value : 0;
  };

  // --- the picture -------------------------------------------------------------------------

  // What the picture shows, for tools that read the page (and its tests), at once.
  const describe = () => Object.assign(canvas.dataset, { ...f.view, stepCount: walk.stepCount });
  let drawPending = false;
  function draw() {
    drawPending = false;
    describe();
    // As on the desktop, no walk draws nothing: the picture keeps what it showed.
    if (walk.stepCount < 1 || size.width === 0) return;
    const ctx = canvas.getContext('2d');
    const ratio = canvas.width / size.width;
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    const sizes = {
      pen: core.walkPenWidth(f.view.magnification),
      mark: core.walkMarkRadius(settings.antSize, f.view.magnification),
    };
    const endLine = walk.stepCount === f.stepTarget || !running || stopping;
    drawWalk(ctx, size.width, size.height, walk, f.view, sizes, endLine);
  }
  function requestDraw() {
    describe();
    if (drawPending) return;
    drawPending = true;
    requestAnimationFrame(draw);
  }

  function fitCanvas() {
    const width = Math.floor(pictureBox.clientWidth);
    if (width === 0) return;
    const height = Math.max(180, Math.min(width, Math.round(innerHeight * 0.62)));
    if (width === size.width && height === size.height) return;
    size = { width, height };
    const ratio = devicePixelRatio || 1;
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    // Until a walk is drawn the origin follows the picture's middle; after that a resize keeps it.
    if (walk.stepCount < 1) setView(core.walkViewCentred(f.view, width, height, [0, 0, 0]));
    draw();
  }
  const resizer = new ResizeObserver(fitCanvas);
  resizer.observe(pictureBox);

  // --- the view ----------------------------------------------------------------------------

  function setView(view) {
    if (view.error) {
      error(view.error);
      return;
    }
    f.view = view;
    zoomFactor.value.textContent = String(view.magnification);
    requestDraw();
  }
  function zoom(units) {
    const m = core.wheelMagnification(Math.round(units), settings.wheelDeltaDef, f.view.magnification);
    setView(core.walkViewMagnified(f.view, m, size.width, size.height, walk.minPos, walk.maxPos));
  }
  const move = (dx, dy) => setView(core.walkViewMoved(f.view, dx, dy));
  function centre() {
    if (walk.stepCount <= 1) return;
    setView(core.walkViewCentred(f.view, size.width, size.height, walk.center));
  }
  // Zoomed and centred so that the whole trail fills the picture, with a tenth to spare for the marks.
  function showWholeTrail() {
    const width = size.width - 3;
    const height = size.height - 3;
    const m = core.fittingMagnification(Math.trunc((width * 9) / 10), Math.trunc((height * 9) / 10), walk.minPos, walk.maxPos);
    setView(core.walkViewCentred({ ...f.view, magnification: m }, width, height, core.middleWithOrigin(walk.minPos, walk.maxPos)));
  }
  const moveBy = () => Math.max(1, Math.round(Math.min(size.width, size.height) / 10));
  listen(canvas, { zoom, move, centre, step: () => settings.wheelDeltaDef, factor: () => f.view.magnification, moveBy });

  const toolButton = (label, symbol, action) =>
    el('button', { type: 'button', 'aria-label': label, title: label, onclick: action }, symbol);
  const tools = el(
    'div',
    { className: 'walk-tools', role: 'toolbar', 'aria-label': text(section, 'LabelZoom') },
    toolButton(ownText('zoomOut'), '−', () => zoom(-settings.wheelDeltaDef)),
    toolButton(ownText('zoomIn'), '+', () => zoom(settings.wheelDeltaDef)),
    toolButton(ownText('moveLeft'), '←', () => move(-moveBy(), 0)),
    toolButton(ownText('moveUp'), '↑', () => move(0, -moveBy())),
    toolButton(ownText('moveDown'), '↓', () => move(0, moveBy())),
    toolButton(ownText('moveRight'), '→', () => move(moveBy(), 0)),
    el('button', { type: 'button', onclick: centre }, ownText('centre')),
    el('button', { type: 'button', className: 'walk-export', onclick: exportPicture }, ownText('exportPicturePng')),
  );

  async function exportPicture() {
    const caption = `${text(section, 'LabelSteps')}: ${walk.stepCount}   ${text(section, 'LabelRe')} ${f.distanceText}`;
    const blob = await pictureBlob(canvas, text(section, 'FormCaption'), caption);
    if (blob) download('walk21.png', blob, 'image/png');
  }

  // --- the run -----------------------------------------------------------------------------

  // While a walk runs the place of R shows the number of its last point.
  function showPoint() {
    distance.label.style.visibility = 'hidden';
    distance.value.setAttribute('aria-label', text(section, 'LabelSteps'));
    distance.value.textContent = String(walk.point);
  }
  function showDistance() {
    distance.label.style.visibility = '';
    distance.value.removeAttribute('aria-label');
    distance.value.textContent = f.distanceText;
  }
  function showTrapped() {
    trapped.hidden = f.trappedAfter === null;
    trapped.textContent = f.trappedAfter === null ? '' : text('Extras', 'F21Trapped', f.trappedAfter);
  }

  // The worker looks in also while it waits out a frame's delay: only a change is drawn.
  function take(look) {
    const changed = look.point !== walk.point || look.newPoints.length > 0;
    walk.take(look);
    if (!changed) return;
    if (running) showPoint();
    requestDraw();
  }

  const go = new GoButton(text(section, 'Button_Go[0]'), text(section, 'Button_Go[1]'), {
    onStart: async () => {
      walk.reset();
      f.distanceText = '';
      f.trappedAfter = null;
      showDistance();
      showTrapped();
      const number = core.parseWholeNumber(steps.input.value);
      f.stepTarget = number.value;
      if (!number.valid) {
        await information(text(section, 'Msg01'));
        steps.input.focus();
        steps.input.select();
        return;
      }
      running = true;
      stopping = false;
      avoid.disabled = true;
      showPoint();
      const inputs = { targetPoint: number.value, avoidTrail: avoid.checked, delay: delayHundredths() };
      current = startRun('latticeWalk', inputs, { onProgress: take, progressMilliseconds: 30 });
      try {
        const { result } = await current.finished;
        walk.take(result);
        if (result.trapped) {
          f.trappedAfter = result.point - 1;
          showWholeTrail();
        }
        f.distanceText = formatFixed(walk.distance, 8, 3);
        // A stopped walk leaves its point number in the entry, so that the next Start runs to it.
        if (stopping) f.stepsText = steps.input.value = String(result.point);
        if (result.error) await information(text('Extras', result.error));
      } finally {
        current = null;
        running = false;
        avoid.disabled = false;
        showDistance();
        showTrapped();
        requestDraw();
      }
    },
    onStop: () => {
      stopping = true;
      current?.stop();
      requestDraw();
    },
  });

  steps.input.addEventListener('input', () => (f.stepsText = steps.input.value));
  // The delay as the desktop reads it at every frame: shown again when the window is shown again.
  delay.input.addEventListener('input', () => {
    f.delay = delayHundredths();
    current?.update({ delay: f.delay });
  });
  avoid.addEventListener('change', () => {
    f.avoidTrail = avoid.checked;
    keepAvoidTrail(avoid.checked);
  });

  const form = el(
    'div',
    { className: 'form' },
    go.element,
    steps.element,
    distance.element,
    zoomFactor.element,
    delay.element,
    avoidField,
    trapped,
  );
  container.append(
    el('h1', {}, text(section, 'FormCaption')),
    el(
      'div',
      { className: 'experiment-body' },
      el('div', { className: 'controls' }, form),
      el('figure', { className: 'walk-figure', role: 'group', 'aria-label': text('Extras', 'F21PictureName') }, tools, pictureBox, hint),
    ),
  );
  zoomFactor.value.textContent = String(f.view.magnification);
  showDistance();
  showTrapped();
  fitCanvas();
  return {
    help: 'window21.html',
    unmount: () => {
      // Closing the window stops its walk, as on the desktop.
      stopping = true;
      current?.stop();
      resizer.disconnect();
    },
  };
}
