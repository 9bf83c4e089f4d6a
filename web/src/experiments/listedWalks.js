// What the pages of windows 1.1 to 1.3 have alike: entries read in order with their messages,
// the copy button, the busy label, and the chart of the listed values against their exact law.
import { el } from '../ui/dom.js';
import { Chart } from '../ui/chart.js';
import { information, copyText } from '../ui/platform.js';
import { startRun } from '../runner.js';
import { text } from '../texts.js';
import { loadCore } from '../core.js';
import { formatFixed, userDecimalSeparator } from '../numbers.js';

let core = null;
loadCore().then((c) => (core = c));

// The module of the page's own thread, loaded before any page shows.
export function pageCore() {
  return core;
}

// Reads entries as the desktop reads them: each keeps its number, also a failing one (the number
// read before the character where it failed), and the first that fails shows its message; those
// after it are not read. rows: [{input, message, keep(value)}]. With focusFailing, the failing
// entry gets the focus and its text is selected.
export async function readEntries(rows, { focusFailing = false } = {}) {
  for (const { input, message, keep } of rows) {
    const number = core.parseWholeNumber(input.value);
    keep(number.value);
    if (!number.valid) {
      await information(message);
      if (focusFailing) {
        input.focus();
        input.select();
      }
      return false;
    }
  }
  return true;
}

// "Copy to Clipboard": the caption bold while the text is made and for 200 ms after, as on the
// desktop. makeText() gives the table, or null when it would be too long (then a message, and
// the clipboard keeps what it holds).
export function copyButton(label, makeText) {
  const button = el('button', { type: 'button', className: 'copy' }, label);
  button.addEventListener('click', async () => {
    button.classList.add('copying');
    try {
      const table = makeText();
      if (table === null) await information(text('Extras', 'ListCopyTooLarge'));
      else await copyText(table);
      await new Promise((resolve) => setTimeout(resolve, 200));
    } finally {
      button.classList.remove('copying');
    }
  });
  return button;
}

// The red count of a run's progress: shown while a run works and after a stop, hidden after a
// run that is complete.
export function busyLabel() {
  const label = el('output', { className: 'busy', hidden: true, 'aria-live': 'off' });
  return {
    element: label,
    show: (value) => {
      label.textContent = value;
      label.hidden = false;
    },
    hide: (value = '') => {
      label.textContent = value;
      label.hidden = true;
    },
  };
}

// The run of a page in the worker: each progress and then the result handed to take(), so that
// the lists and the chart follow; Stop while it works. A list that ran out of room says so.
export class PageRun {
  constructor() {
    this.current = null;
  }

  async run(kind, inputs, take) {
    this.current = startRun(kind, inputs, { onProgress: take });
    try {
      const finished = await this.current.finished;
      take(finished.result);
      if (finished.result.error) await information(text('Extras', finished.result.error));
      return finished;
    } finally {
      this.current = null;
    }
  }

  stop() {
    this.current?.stop();
  }

  update(inputs) {
    this.current?.update(inputs);
  }
}

// Lays out a window's page: its caption, the form (entries, then the buttons) above the lists,
// and the chart beside them; returns what main.js keeps of a page it shows.
export function layOut(container, { section, entries, buttons, lists, chart, run, help }) {
  const form = el('div', { className: 'form' }, ...entries.map((e) => e.element), el('div', { className: 'buttons' }, ...buttons));
  container.append(
    el('h1', {}, text(section, 'FormCaption')),
    el('div', { className: 'experiment-body' }, el('div', { className: 'controls' }, form, lists), chart.element),
  );
  return {
    help,
    unmount: () => {
      run.stop();
      chart.destroy();
    },
  };
}

// A list of the values of a run under its heading.
export function titledList(heading, list) {
  return el('div', { className: 'listed' }, el('span', { className: 'list-heading', 'aria-hidden': 'true' }, heading), list.element);
}

const histogramSeries = { stroke: 'rgb(40,70,160)', fill: 'rgba(90,130,220,0.43)', width: 1, steps: true };
const lawSeries = { stroke: 'rgb(220,0,0)', width: 2, steps: true };

function captionNumber(value) {
  return formatFixed(value, 10, 3);
}

function captionP(p) {
  return Number.isNaN(p) ? '\u2013' : formatFixed(p, 8, 4);
}

// The caption lines of the three windows, from what the histogram drew.
const captions = {
  11: (d) => walksCaption(d),
  12: (d) => text('Extras', 'ChartCaptionMeans', d.count, captionNumber(d.spread), captionNumber(d.lawSpread), captionP(d.pValue)),
  13: (d) => (d.exact ? walksCaption(d) : `${walksCaption(d)}   ${text('Extras', 'ChartNoTestAgainstApproximation')}`),
};

function walksCaption(d) {
  return text('Extras', 'ChartCaptionWalks', d.count, captionNumber(d.mean), captionNumber(d.meanSquare), captionNumber(d.expectedSquare), captionP(d.pValue));
}

// The histogram of the listed values with the expected count of every bin under the run's law,
// and the caption with the test's p-value; it counts the values as the list grows and starts
// anew with each run. window: 11, 12 or 13.
export class LawChart {
  constructor(window, { fileName }) {
    this.window = window;
    const means = window === 12;
    this.chart = new Chart({
      title: text('Extras', means ? 'ChartTitleMeans' : 'ChartTitleEndPoints'),
      xLabel: text('Extras', means ? 'ChartMean' : 'ChartEndPoint'),
      yLabel: text('Extras', 'ChartCount'),
      yWhole: true,
      fileName,
      xRange: () => this.xRange,
      yRange: () => this.yRange,
      dataText: () => this.histogram.dataText(...['ChartBinFrom', 'ChartBinTo', 'ChartCount', 'ChartExpected'].map((key) => text('Extras', key)), userDecimalSeparator()),
      series: [
        { ...histogramSeries, label: text('Extras', 'ChartHistogram') },
        { ...lawSeries, label: text('Extras', 'ChartLawBinomial') },
      ],
    });
    this.element = this.chart.element;
    this.xRange = [-1, 1];
    this.yRange = [0, 1];
    this.histogram = null;
  }

  // A new run: law {steps, walksPerMean, width, randomWidths} as the window read its entries.
  restart({ steps = 0, walksPerMean = 0, width = 0, randomWidths = false } = {}) {
    this.histogram?.delete();
    this.histogram = new core.LawHistogram(this.window, steps, walksPerMean, width, randomWidths);
    this.draw();
  }

  // The law the inputs give now, for the values counted so far (1.3's box).
  setLaw({ steps = 0, walksPerMean = 0, width = 0, randomWidths = false } = {}) {
    this.histogram.setLaw(steps, walksPerMean, width, randomWidths);
  }

  add(values) {
    if (values.length > 0) this.histogram.add(values);
  }

  draw() {
    const d = this.histogram.draw();
    const bins = d.counts.length;
    // Both as steps over each bin's whole width: the last value once more at the last edge.
    const counts = Array.from(d.counts);
    const expected = Array.from(d.expected);
    if (bins > 0) {
      counts.push(counts[bins - 1]);
      expected.push(expected[bins - 1]);
    }
    if (bins > 0) this.xRange = [d.edges[0], d.edges[bins]];
    this.yRange = [0, Math.max(1, d.highest * 1.12)];
    this.chart.setSeriesLabel(1, text('Extras', d.lawKey));
    this.chart.setData([Array.from(d.edges), counts, expected]);
    this.chart.setCaption(captions[this.window](d));
  }

  destroy() {
    this.histogram?.delete();
    this.chart.destroy();
  }
}
