// 1.1: many walks of ±1 steps, their end points R and R² listed side by side, and the histogram
// of the end points against the binomial law.
import { el } from '../ui/dom.js';
import { entry, GoButton } from '../ui/form.js';
import { LongList } from '../ui/stepList.js';
import { text } from '../texts.js';
import { GrowingValues } from './growingValues.js';
import { readEntries, copyButton, titledList, LawChart, PageRun, layOut, pageCore } from './listedWalks.js';

const section = 'F11';

export function mount(container) {
  const walks = entry(text(section, 'LabelNumOfWalks'));
  const steps = entry(text(section, 'LabelStepsPerWalk'));
  const endPoints = new GrowingValues(Int32Array);
  const listR = new LongList(text(section, 'LabelRe'), (i) => String(endPoints.at(i)));
  // R² in full: |R| may pass the 53 bits that a number holds exactly once squared.
  const listR2 = new LongList(text(section, 'LabelRe2'), (i) => String(BigInt(endPoints.at(i)) ** 2n));
  const chart = new LawChart(11, { fileName: 'walk11' });
  const run = { numWalks: 0, numSteps: 0, walksDone: 0 };
  const pageRun = new PageRun();

  function showCount() {
    listR.setCount(endPoints.length);
    listR2.setCount(endPoints.length);
  }

  function take(progress) {
    endPoints.append(progress.values);
    chart.add(progress.values);
    run.walksDone = progress.done;
    showCount();
    chart.draw();
  }

  const go = new GoButton(text(section, 'Button_Go[0]'), text(section, 'Button_Go[1]'), {
    onStart: async () => {
      run.walksDone = 0;
      endPoints.clear();
      showCount();
      const valid = await readEntries([
        { input: walks.input, message: text(section, 'Msg01'), keep: (v) => (run.numWalks = v) },
        { input: steps.input, message: text(section, 'Msg02'), keep: (v) => (run.numSteps = v) },
      ]);
      chart.restart({ steps: run.numSteps });
      if (valid) await pageRun.run('endPoints', { numWalks: run.numWalks, numSteps: run.numSteps }, take);
    },
    onStop: () => pageRun.stop(),
  });

  const copy = copyButton(text(section, 'Btn_Copy[0]'), () =>
    pageCore().endPointSquaresTable(
      ...[0, 1, 2, 3].map((k) => text(section, `CopyTxt[${k}]`)),
      run.walksDone,
      run.numSteps,
      endPoints.view(),
    ),
  );

  const lists = el('div', { className: 'lists' }, titledList(text(section, 'LabelRe'), listR), titledList(text(section, 'LabelRe2'), listR2));
  const shown = layOut(container, { section, entries: [walks, steps], buttons: [go.element, copy], lists, chart, run: pageRun, help: 'window11.html' });
  chart.restart();
  return shown;
}
