// 2.2: the scaling law. A run makes data point after data point (N, R_rms) from walks of one of
// three models; the log-log chart shows them live with the fitted line, whose slope is the
// exponent, and the theory line of the model. The data set is kept in the browser after every
// point, and saved, loaded and copied in the desktop's formats.
import { el } from '../ui/dom.js';
import { entry, output, GoButton } from '../ui/form.js';
import { Chart } from '../ui/chart.js';
import { information, questionWithCancel, download, openFile, copyText } from '../ui/platform.js';
import { startRun } from '../runner.js';
import { text } from '../texts.js';
import { loadCore } from '../core.js';
import { userDecimalSeparator } from '../numbers.js';
import { session, maxPoints } from '../walk22/session.js';
import { readSettings, writeSettings } from '../walk22/settings.js';
import { SortedPoints, chartSeries } from '../walk22/chartData.js';

const section = 'F22';
// Why a data set run ended, as the run numbers it.
const DataSetEnd = Object.freeze({ None: 0, Stopped: 1, Full: 2, NoLength: 3, ChainBeyondMemory: 4 });
const modelKeys = ['ModelRandom', 'ModelNonReversing', 'ModelSelfAvoiding'];
const copyShownMilliseconds = 200;

const t = (key, ...args) => text(section, key, ...args);
const x = (key, ...args) => text('Extras', key, ...args);
// Points of more steps than this show their chain's progress, as in the desktop's window.
const longestQuietPoint = 10000;

function choice(label, name, items) {
  const id = `choice-${name}`;
  const select = el('select', { id, name }, items.map((item, i) => el('option', { value: String(i) }, item)));
  return { element: el('div', { className: 'field' }, el('label', { for: id }, label), select), select };
}

export function mount(container) {
  const settings = readSettings();
  let fieldWidth = 1; // the width the window last took from its field
  let walks = settings.walks;
  let maxSteps = settings.maxSteps;
  let fitFromTyped = settings.fitFrom !== null;
  let theoryShown = settings.theoryLine;
  let lookMaxSteps = maxSteps; // the maximum the chart's standard look was made for
  let current = null;
  let runInputs = null;
  let loading = false;
  let core = null;
  let unmounted = false;

  const stepWidth = entry(t('LabelStepLength'), { value: '1', name: 'stepWidth' });
  const dimension = choice(t('LabelDimension'), 'dimension', ['1', '2', '3', '4']);
  const model = choice(x('LabelModel'), 'model', modelKeys.map((key) => x(key)));
  const busy = el('span', { className: 'busy', 'aria-hidden': 'true' }, 'BUSY');
  const prefactor = output(t('LabelStepLength'));
  const exponent = output(t('LabelExp'));
  const uncertainty = el('p', { className: 'uncertainty', 'aria-live': 'off' });
  const fitFrom = entry(x('LabelFitFrom'), { name: 'fitFrom' });
  const warning = el('p', { className: 'warning', hidden: true });
  const chainLine = el('p', { className: 'chain-progress', role: 'status', hidden: true });
  const pointCount = output(t('LabelNumOfMeans'));
  pointCount.value.classList.add('point-count');
  const lengthNow = output(t('LabelNumOfSteps'));
  const walksEntry = entry(t('LabelMeanOf'), { value: String(walks), name: 'walks' });
  const maxEntry = entry(t('LabelMaxSteps'), { value: String(maxSteps), name: 'maxSteps' });
  const resetButton = el('button', { type: 'button' }, 'Reset');
  const copyButton = el('button', { type: 'button', className: 'copy' }, t('Btn_Copy[0]'));
  const saveButton = el('button', { type: 'button' }, 'Save');
  const loadButton = el('button', { type: 'button' }, 'Load');
  const theoryBox = el('input', { type: 'checkbox', id: 'theory-line-22' });
  theoryBox.checked = theoryShown;
  const theorySwitch = el('div', { className: 'switch' }, theoryBox, el('label', { for: 'theory-line-22' }, x('FitTheoryLine')));

  const points = new SortedPoints();
  let drawnPoints = 0; // of the data set's points, those in `points`
  let look = { xMin: -0.01, xMax: 1, yMin: -0.01, yMax: 1 };
  let lines = { fit: { x: [], y: [] }, theory: { x: [], y: [] }, fitFromX: -Infinity };
  const chart = new Chart({
    title: t('MTitle'),
    xLabel: t('XLabel'),
    yLabel: t('YLabel'),
    fileName: 'walk22',
    xRange: () => [look.xMin, look.xMax],
    yRange: () => [look.yMin, look.yMax],
    series: [
      { label: t('DataSet1Label'), stroke: 'rgb(255,0,0)', points: true },
      { label: '', stroke: 'rgb(255,0,0)', points: true, hollow: true },
      { label: t('DataSet2Label'), stroke: 'rgb(0,0,255)', width: 2 },
      { label: '', stroke: 'rgb(0,150,0)', width: 2, dash: [8, 5] },
    ],
  });

  // The chart is drawn at most every 50 ms, in a frame: a run's points come faster than the eye
  // follows, and a redraw of 50 000 points costs more than a point.
  const drawPause = 50;
  let frame = 0;
  let lastDraw = 0;
  function scheduleDraw() {
    if (frame) return;
    frame = requestAnimationFrame(function draw(now) {
      if (now - lastDraw < drawPause) {
        frame = requestAnimationFrame(draw);
        return;
      }
      frame = 0;
      lastDraw = now;
      chart.setData(chartSeries(points, lines.fitFromX, lines.fit, theoryShown ? lines.theory : { x: [], y: [] }));
    });
  }

  // The points drawn follow the data set: the new ones added, or all anew when it was replaced.
  function followPoints(anew) {
    const count = session.pointCount();
    if (anew || count < drawnPoints) {
      const all = session.data.points(1);
      points.setAll(all.logSteps, all.logRms);
    } else if (count > drawnPoints) {
      const added = session.data.points(drawnPoints + 1);
      for (let i = 0; i < added.logSteps.length; ++i) points.add(added.logSteps[i], added.logRms[i]);
    }
    drawnPoints = count;
  }

  function fitUncertaintyText(fit) {
    if (fit.exponentError === undefined) return x('FitNoUncertainty');
    let line = x('FitExponentStatistical', fit.exponentValue, fit.exponentError);
    if (fit.sigmas) {
      if (fit.logCorrection) line += ` ${x('FitLogCorrection')}`;
      else if (fit.expectedIsHalf) line += ` ${x('FitFromHalf', fit.sigmas)}`;
      else line += ` ${x('FitFromExponent', fit.sigmas, fit.expected)}`;
    }
    return `${line}\n${x('FitPrefactor', fit.prefactorValue, fit.prefactorError)}`;
  }

  function theoryLegend(drawn) {
    const width = drawnWidth();
    if (session.model === 1) return x('TheoryLegendNonReversing', width);
    if (session.model === 2) return x('TheoryLegendExponent', drawn.expected, drawn.theoryPrefactor);
    return x('TheoryLegendWidth', width);
  }

  // The theory line has the width of the points shown (the field's while there are none).
  function drawnWidth() {
    return session.dataStepWidth() ?? fieldWidth;
  }

  // GraphUpdateValues: the points, the fit with its labels, the fitted and the theory line.
  function graphUpdateValues(anew = false) {
    // Points a run hands over after the window was left are kept, not drawn.
    if (unmounted) return;
    followPoints(anew);
    const separator = userDecimalSeparator();
    const fit = session.data.fit(session.dimension, session.model, session.fitFrom, separator);
    prefactor.value.textContent = fit.prefactor;
    exponent.value.textContent = fit.exponent;
    uncertainty.textContent = fitUncertaintyText(fit);
    const drawn = session.data.chart(lookMaxSteps, drawnWidth(), session.dimension, session.model, session.fitFrom, separator);
    look = drawn;
    const fitX = drawn.fitX0 === undefined ? [] : [drawn.fitX0, drawn.fitX1];
    lines = {
      fit: { x: fitX, y: fitX.map((v) => fit.slope * v + fit.intercept) },
      theory: { x: Array.from(drawn.theoryX), y: Array.from(drawn.theoryY) },
      fitFromX: drawn.fitFromX,
    };
    const legendNote = fit.legendValue === undefined ? '' : ` (${x('FitExponent', fit.legendValue, fit.legendError)})`;
    chart.setSeriesLabel(2, t('DataSet2Label') + legendNote);
    chart.setSeriesLabel(3, theoryShown && drawn.theoryX.length > 0 ? theoryLegend(drawn) : '');
    // The points are in the order of log N: the first tells whether any is left out.
    chart.setSeriesLabel(1, points.count > 0 && points.xs[0] < drawn.fitFromX ? x('FitLeftOutLegend', session.fitFrom) : '');
    showWarning();
    scheduleDraw();
  }

  function showPointCount() {
    if (unmounted) return;
    pointCount.value.textContent = String(session.pointCount());
  }

  function showWarning() {
    const width = core.checkStepWidth(stepWidth.input.value).width;
    const key = session.data.warningKey(session.dimension, session.model, width, walks, maxSteps);
    warning.hidden = key === '';
    warning.textContent = key ? x(key) : '';
  }

  // Update_Components: the controls show the values.
  function updateComponents() {
    dimension.select.value = String(session.dimension - 1);
    model.select.value = String(session.model);
    walksEntry.input.value = String(walks);
    maxEntry.input.value = String(maxSteps);
    fitFrom.input.value = String(session.fitFrom);
  }

  function showDataStepWidth() {
    const width = session.dataStepWidth();
    if (width === null) return;
    fieldWidth = width;
    stepWidth.input.value = String(width);
  }

  // "Fit ab N" not typed by the user follows the walk model.
  function followModelFitFrom() {
    if (fitFromTyped) return;
    session.fitFrom = core.defaultFitFrom(session.model);
    fitFrom.input.value = String(session.fitFrom);
    session.loadTempData();
  }

  function showCleared() {
    lookMaxSteps = maxSteps;
    showPointCount();
    graphUpdateValues(true);
    for (const label of [prefactor.value, exponent.value, lengthNow.value, pointCount.value]) label.textContent = '';
    uncertainty.textContent = '';
    lengthNow.value.textContent = '';
  }

  // A whole number typed into an entry: its value, or the failing character selected.
  function takeEntry(input) {
    const number = core.parseWholeNumber(input.value);
    if (!number.valid) {
      input.setSelectionRange(number.failPosition - 1, number.failPosition);
      return null;
    }
    return number.value;
  }

  async function takeStepWidth() {
    if (core.checkStepWidth(stepWidth.input.value).zero) {
      stepWidth.input.value = '1';
      await information(x('F22StepWidthZero'));
    }
    const outcome = await session.takeStepWidth(stepWidth.input.value);
    if (outcome === 'cleared') showCleared();
    if (outcome === 'kept') showDataStepWidth();
  }

  // A point of the run: kept, counted and drawn before the next. A point made while the data set
  // took another dimension or model (a choice during the run) belongs to none and is dropped.
  let taking = Promise.resolve();
  function takePoints(taken) {
    for (const point of taken) {
      taking = taking.then(async () => {
        const start = performance.now();
        const belongs = runInputs.dimension === session.dimension && runInputs.model === session.model;
        const kept = session.takePoint(belongs ? point : { ...point, made: false }, runInputs);
        showPointCount();
        graphUpdateValues();
        // What a point costs the page: its fit, labels and lines, not yet the chart's redraw.
        performance.measure('vyk-22-point', { start });
        await kept;
      });
    }
    return taking;
  }

  // The run's lines keep their room while hidden, so that nothing below them moves.
  // A long self-avoiding point, which may take minutes, on its line: the chain's burn-in, then
  // the walks sampled of those asked for. Shorter points end before anybody would wait for them.
  function showChainProgress(steps, chain) {
    chainLine.hidden = !chain || steps <= longestQuietPoint;
    if (!chainLine.hidden) chainLine.textContent = chain.burningIn ? x('F22ChainBurnIn') : x('F22ChainWalks', chain.sampled, runInputs.walks);
  }

  function showRunning(running) {
    for (const shown of [busy, lengthNow.element]) shown.classList.toggle('idle', !running);
    if (!running) {
      lengthNow.value.textContent = '';
      chainLine.hidden = true;
    }
  }

  const go = new GoButton(t('Button_Go[0]'), t('Button_Go[1]'), {
    onStart: async () => {
      if (!session.owner) {
        await information(x('DataTempInUse'));
        return;
      }
      await takeStepWidth();
      const width = core.checkStepWidth(stepWidth.input.value);
      fieldWidth = width.width;
      if (width.tooLarge) await information(core.stepWidthMessage(t('Msg07')));
      if (width.replaceText) stepWidth.input.value = String(fieldWidth);
      runInputs = { dimension: session.dimension, stepWidth: fieldWidth, walks, maxSteps, model: session.model };
      session.maxStepsFit = maxSteps;
      showRunning(true);
      const run = startRun('dataSet', { ...runInputs, room: maxPoints - session.pointCount() }, {
        progressMilliseconds: 25,
        onProgress: (progress) => {
          lengthNow.value.textContent = String(progress.steps);
          showChainProgress(progress.steps, progress.chain);
          takePoints(progress.points);
        },
      });
      current = run;
      try {
        const { result } = await run.finished;
        await takePoints(result.points);
        if (unmounted) return;
        if (result.why === DataSetEnd.ChainBeyondMemory) await information(x('F22SelfAvoidingMax', result.largestSelfAvoiding));
        if (session.pointCount() >= maxPoints) await information(x('F22DataSetFull'));
        if (result.error) await information(x(result.error));
      } catch (failure) {
        await information(String(failure?.message ?? failure));
      } finally {
        current = null;
        showRunning(false);
      }
    },
    onStop: () => current?.stop(),
  });

  // A dimension or model chosen: the data set cleared for it, or kept with the lists set back.
  // A run stops first: its points would belong to the data set it began.
  async function chooseDataSet(field, chosen, setting) {
    current?.stop();
    const outcome = await session.change(field, chosen);
    if (outcome === 'kept') {
      updateComponents();
      return;
    }
    if (outcome === 'cleared') {
      writeSettings({ [setting]: session[field] });
      followModelFitFrom();
      showCleared();
    }
    session.loadTempData();
    graphUpdateValues();
  }

  async function save() {
    if (!session.data.tempExists()) {
      await information(t('Msg01'));
      return;
    }
    download('VYK.dat', await session.savedText(), 'application/octet-stream');
  }

  async function load() {
    if (loading) return;
    const file = await openFile('.dat');
    if (!file) {
      session.loadTempData();
      graphUpdateValues(true);
      return;
    }
    loading = true;
    try {
      const path = `${core.programFolder()}/loading.dat`;
      core.FS.writeFile(path, file.bytes);
      let checked;
      try {
        checked = session.data.readLoadFile(path, file.name);
      } finally {
        core.FS.unlink(path);
      }
      if (checked.status === 'noData') return await information(`${t('Msg02')}\n${x('DataFileName', file.name)}`);
      if (checked.status === 'damaged') return await information(`${t('Msg03')}\n${checked.fault}`);
      // Unsaved points: saved first, replaced, or the load given up (Cancel, or a save not made).
      if (session.unsaved && session.pointCount() > 0 && session.data.tempExists()) {
        const answer = await questionWithCancel(t('Msg06'));
        if (answer === 'cancel') return;
        if (answer === 'yes') {
          await save();
          if (session.unsaved) return;
        }
      }
      await session.takeLoaded();
      writeSettings({ dimension: session.dimension, model: session.model });
      followModelFitFrom();
      showPointCount();
      showDataStepWidth();
      updateComponents();
      lookMaxSteps = maxSteps;
      graphUpdateValues(true);
      if (checked.moreThanTaken) await information(`${x('F22LoadLimit')}\n${x('DataFileName', file.name)}`);
    } finally {
      loading = false;
    }
  }

  async function copy() {
    if (!session.data.tempExists()) {
      await information(t('Msg01'));
      return;
    }
    copyButton.classList.add('copying');
    try {
      const copied = session.data.copyText(t('CopyTxt[0]'), t('CopyTxt[1]'), x('LabelFitFrom'), userDecimalSeparator());
      if (copied.status === 'noData') return await information(`${t('Msg02')}\n${x('DataFileName', '~VYKtmp.dat')}`);
      if (copied.status === 'damaged') return await information(`${t('Msg03')}\n${copied.fault}`);
      await copyText(copied.text);
      await new Promise((resolve) => setTimeout(resolve, copyShownMilliseconds));
    } finally {
      copyButton.classList.remove('copying');
    }
  }

  async function reset() {
    const outcome = await session.reset();
    if (outcome === 'notOwner') await information(x('DataTempInUse'));
    if (outcome === 'cleared') showCleared();
  }

  // Errors of a handler are shown, and the page goes on.
  const guarded = (handler) => async (event) => {
    try {
      await handler(event);
    } catch (failure) {
      await information(String(failure?.message ?? failure));
    }
  };

  function wire() {
    stepWidth.input.addEventListener('input', () => {
      const value = takeEntry(stepWidth.input);
      if (value !== null) fieldWidth = value;
      showWarning();
    });
    // A width typed during a run waits for the next Start, which takes it then.
    stepWidth.input.addEventListener('change', guarded(() => (current ? undefined : takeStepWidth())));
    for (const [field, setter] of [
      [walksEntry, (v) => (walks = v)],
      [maxEntry, (v) => (maxSteps = v)],
    ]) {
      field.input.addEventListener('input', () => {
        const value = takeEntry(field.input);
        if (value === null) return;
        setter(value);
        writeSettings({ walks, maxSteps });
        // Shown in its plain decimal form at once (007 becomes 7).
        if (field.input.value !== String(value)) field.input.value = String(value);
        showWarning();
      });
    }
    fitFrom.input.addEventListener('input', () => {
      const value = takeEntry(fitFrom.input);
      if (value === null) return;
      // The model's own default typed is no choice of the user's: it follows the model again.
      fitFromTyped = value !== core.defaultFitFrom(session.model);
      session.fitFrom = value;
      writeSettings({ fitFrom: fitFromTyped ? value : null });
      session.loadTempData();
      graphUpdateValues(true);
    });
    dimension.select.addEventListener('change', guarded(() => chooseDataSet('dimension', Number(dimension.select.value) + 1, 'dimension')));
    model.select.addEventListener('change', guarded(() => chooseDataSet('model', Number(model.select.value), 'model')));
    theoryBox.addEventListener('change', () => {
      theoryShown = theoryBox.checked;
      writeSettings({ theoryLine: theoryShown });
      graphUpdateValues();
    });
    resetButton.addEventListener('click', guarded(reset));
    copyButton.addEventListener('click', guarded(copy));
    saveButton.addEventListener('click', guarded(save));
    loadButton.addEventListener('click', guarded(load));
  }

  const fitBox = el(
    'div',
    { className: 'fit-box', role: 'group', 'aria-label': 'Fit' },
    el('span', { className: 'fit-heading', 'aria-hidden': 'true' }, 'Fit'),
    prefactor.element,
    exponent.element,
  );
  const inputs = el('div', { className: 'form' }, busy, stepWidth.element, dimension.element, model.element);
  const results = el('div', { className: 'form' }, fitBox, uncertainty, fitFrom.element, warning, pointCount.element, lengthNow.element, chainLine);
  const runInputsForm = el('div', { className: 'form' }, walksEntry.element, maxEntry.element);
  const buttons = el('div', { className: 'buttons' }, go.element, resetButton, copyButton, saveButton, loadButton);
  container.append(
    el('h1', {}, t('FormCaption')),
    el('div', { className: 'experiment-body' }, el('div', { className: 'controls' }, inputs, results, runInputsForm, buttons, theorySwitch), chart.element),
  );
  chart.setData([[], [], [], [], []]);
  showRunning(false);

  // FormShow: the inputs as kept, the data set offered back, drawn and fitted.
  (async () => {
    core = await loadCore();
    await session.open();
    if (unmounted) return;
    if (!session.owner) await information(x('DataTempInUse'));
    session.dimension = settings.dimension;
    session.model = settings.model;
    session.fitFrom = settings.fitFrom ?? core.defaultFitFrom(settings.model);
    await session.recoverPoints();
    writeSettings({ dimension: session.dimension, model: session.model });
    followModelFitFrom();
    session.loadTempData();
    showPointCount();
    showDataStepWidth();
    updateComponents();
    graphUpdateValues(true);
    wire();
    container.dataset.ready = 'true';
  })().catch((failure) => information(String(failure?.message ?? failure)));

  return {
    help: 'window22.html',
    unmount: () => {
      unmounted = true;
      current?.stop();
      if (frame) cancelAnimationFrame(frame);
      chart.destroy();
    },
  };
}
