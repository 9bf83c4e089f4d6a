// 1.2: means ⟨R⟩ of ensembles of walks of ±1 steps, one per line, the count of complete
// ensembles in red while the run works, and the histogram of the means against their exact law.
import { entry, GoButton } from '../ui/form.js';
import { LongList } from '../ui/stepList.js';
import { RunEnd } from '../runner.js';
import { text } from '../texts.js';
import { formatFixed, userDecimalSeparator } from '../numbers.js';
import { GrowingValues } from './growingValues.js';
import { readEntries, copyButton, busyLabel, titledList, LawChart, PageRun, layOut, pageCore } from './listedWalks.js';

const section = 'F12';

export function mount(container) {
  const steps = entry(text(section, 'LabelSteps'));
  const walksPerMean = entry(text(section, 'LabelWalksPerMean'));
  const numMeans = entry(text(section, 'LabelMeanOf'));
  const busy = busyLabel();
  const means = new GrowingValues(Float64Array);
  // A mean as listed: four decimals, at most eight significant digits.
  const list = new LongList(text(section, 'LabelMeanRe'), (i) => formatFixed(means.at(i), 8, 4));
  const chart = new LawChart(12, { fileName: 'walk12' });
  const run = { numSteps: 0, walksPerMean: 0, numMeans: 0, meansDone: 0, decimalSeparator: userDecimalSeparator() };
  const pageRun = new PageRun();

  const showProgress = () => busy.show(`${run.meansDone} / ${run.numMeans}`);

  function take(progress) {
    means.append(progress.values);
    chart.add(progress.values);
    run.meansDone = progress.done;
    list.setCount(means.length);
    showProgress();
    chart.draw();
  }

  const go = new GoButton(text(section, 'Button_Go[0]'), text(section, 'Button_Go[1]'), {
    onStart: async () => {
      means.clear();
      list.setCount(0);
      busy.hide();
      run.meansDone = 0;
      const valid = await readEntries(
        [
          { input: steps.input, message: text(section, 'Msg01'), keep: (v) => (run.numSteps = v) },
          { input: walksPerMean.input, message: text(section, 'Msg02'), keep: (v) => (run.walksPerMean = v) },
          { input: numMeans.input, message: text(section, 'Msg03'), keep: (v) => (run.numMeans = v) },
        ],
        { focusFailing: true },
      );
      chart.restart({ steps: run.numSteps, walksPerMean: run.walksPerMean });
      if (!valid) return;
      showProgress();
      run.decimalSeparator = userDecimalSeparator();
      const inputs = { numSteps: run.numSteps, walksPerMean: run.walksPerMean, numMeans: run.numMeans };
      const { end } = await pageRun.run('means', inputs, take);
      if (end === RunEnd.Finished) busy.hide();
    },
    onStop: () => pageRun.stop(),
  });

  const copy = copyButton(text(section, 'Btn_Copy[0]'), () =>
    pageCore().meansTable(
      ...[0, 1, 2, 3].map((k) => text(section, `CopyTxt[${k}]`)),
      run.numSteps,
      run.walksPerMean,
      run.meansDone,
      means.view(),
      run.decimalSeparator,
    ),
  );

  const listed = titledList(text(section, 'LabelMeanRe'), list);
  const buttons = [go.element, copy, busy.element];
  const shown = layOut(container, { section, entries: [steps, walksPerMean, numMeans], buttons, lists: listed, chart, run: pageRun, help: 'window12.html' });
  chart.restart();
  return shown;
}
