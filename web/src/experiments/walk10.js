// 1.0: one walk of ±1 steps, its steps in a list, the path on a chart with the ±√n band.
import { el } from '../ui/dom.js';
import { entry, output, GoButton } from '../ui/form.js';
import { LongList } from '../ui/stepList.js';
import { Chart } from '../ui/chart.js';
import { information } from '../ui/platform.js';
import { startRun } from '../runner.js';
import { text } from '../texts.js';
import { loadCore } from '../core.js';
import { formatFixed } from '../numbers.js';
import { pathChartData } from '../charts/pathChartData.js';

const section = 'F10';
export function mount(container) {
  const numSteps = entry(text(section, 'LabelNumOfSteps'));
  const steps = output(text(section, 'LabelSteps'));
  const sum = output(text(section, 'LabelSum'));
  let packed = new Uint8Array(0);
  const list = new LongList(text(section, 'LabelSteps'), (i) => ((packed[i >> 3] >> (i & 7)) & 1 ? '1' : '-1'));
  let ranges = { xRange: [0, 1], yRange: [-2, 2] };
  const chart = new Chart({
    title: text('Extras', 'ChartTitlePath'),
    xLabel: text('Extras', 'ChartStep'),
    yLabel: text('Extras', 'ChartPosition'),
    fileName: 'walk10',
    xRange: () => ranges.xRange,
    yRange: () => ranges.yRange,
    series: [
      { label: text('Extras', 'ChartPath'), stroke: 'rgb(40,70,160)', width: 1 },
      { label: text('Extras', 'ChartBand'), stroke: 'rgb(220,0,0)', dash: [6, 4] },
      { label: '', stroke: 'rgb(220,0,0)', dash: [6, 4] },
    ],
  });
  let current = null;

  function show(progress, total) {
    steps.value.textContent = String(progress.stepsDone);
    const drawn = pathChartData(progress.path, total);
    ranges = drawn;
    chart.setData(drawn.data);
    chart.setCaption(text('Extras', 'ChartCaptionPath', total, formatRoot(total)));
  }

  const go = new GoButton(text(section, 'Button_Go[0]'), text(section, 'Button_Go[1]'), {
    onStart: async () => {
      const core = await loadCore();
      packed = new Uint8Array(0);
      list.setCount(0);
      sum.value.textContent = '';
      const number = core.parseWholeNumber(numSteps.input.value);
      if (!number.valid) {
        await information(text(section, 'Msg01'));
        return;
      }
      current = startRun('path', { numSteps: number.value }, { onProgress: (p) => show(p, number.value) });
      try {
        const { result } = await current.finished;
        show(result, number.value);
        packed = result.packedSteps;
        list.setCount(result.stepsDone);
        sum.value.textContent = String(result.sum);
        if (result.error) await information(text('Extras', result.error));
      } finally {
        current = null;
      }
    },
    onStop: () => current?.stop(),
  });

  const form = el('div', { className: 'form' }, numSteps.element, go.element, steps.element, sum.element);
  container.append(
    el('h1', {}, text(section, 'FormCaption')),
    el('div', { className: 'experiment-body' }, el('div', { className: 'controls' }, form, list.element), chart.element),
  );
  chart.setData([[], [], [], []]);
  return {
    help: 'window10.html',
    unmount: () => {
      current?.stop();
      chart.destroy();
    },
  };
}

function formatRoot(steps) {
  return formatFixed(Math.sqrt(steps), 8, 2);
}
