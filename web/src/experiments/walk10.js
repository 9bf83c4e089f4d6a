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

const section = 'F10';
const bandPoints = 256;

// The path's columns as the chart draws them: lowest and highest of a column at its first step,
// up and down in turn, and the ±√n band over the whole walk.
export function pathChartData(path, numSteps) {
  const xs = [];
  const ys = [];
  for (let c = 0; c < path.lows.length; ++c) {
    const upwards = c % 2 === 0;
    const [first, second] = upwards ? [path.lows[c], path.highs[c]] : [path.highs[c], path.lows[c]];
    xs.push(path.firstSteps[c]);
    ys.push(first);
    if (first !== second) {
      xs.push(path.firstSteps[c]);
      ys.push(second);
    }
  }
  const last = Math.max(numSteps, 1);
  const bandX = [];
  for (let i = 0; i <= bandPoints; ++i) bandX.push(last * (i / bandPoints) ** 2);
  // One x axis for both: the path's points, then the band's, each with gaps for the other.
  const x = [...xs, ...bandX];
  const order = x.map((_, i) => i).sort((a, b) => x[a] - x[b]);
  const pick = (values, from) => order.map((i) => (i >= from && i < from + values.length ? values[i - from] : null));
  const pathY = pick(ys, 0);
  const topY = pick(bandX.map(Math.sqrt), xs.length);
  const bottomY = pick(bandX.map((n) => -Math.sqrt(n)), xs.length);
  let farthest = 0;
  for (let c = 0; c < path.lows.length; ++c) farthest = Math.max(farthest, -path.lows[c], path.highs[c]);
  const reach = Math.max(farthest, Math.sqrt(last)) * 1.1 + 1;
  return { data: [order.map((i) => x[i]), pathY, topY, bottomY], xRange: [0, last], yRange: [-reach, reach] };
}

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
