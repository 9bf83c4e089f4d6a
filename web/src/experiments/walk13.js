// 1.3: walks of the step width λ, or of random step lengths 1 … λ ("Max."), their end points
// listed, the count of walks in red while the run works, and the histogram of the end points
// against their exact law.
import { el } from '../ui/dom.js';
import { entry, GoButton } from '../ui/form.js';
import { LongList } from '../ui/stepList.js';
import { error } from '../ui/platform.js';
import { RunEnd } from '../runner.js';
import { text } from '../texts.js';
import { GrowingValues } from './growingValues.js';
import { readEntries, copyButton, busyLabel, titledList, LawChart, PageRun, layOut, pageCore } from './listedWalks.js';

const section = 'F13';

export function mount(container) {
  const walks = entry(text(section, 'LabelWalks'));
  const width = entry(text(section, 'LabelMaxStep'));
  const steps = entry(text(section, 'LabelSteps'));
  // The box of the random lengths, named "Max." in every language, greyed while clear.
  const randomLength = el('input', { type: 'checkbox', id: 'random-length' });
  const maxLabel = el('label', { for: 'random-length', className: 'max-label' }, 'Max.');
  const widthCaption = el('span', { className: 'max-field' });
  width.label.replaceWith(widthCaption);
  widthCaption.append(randomLength, maxLabel, width.label);
  const busy = busyLabel();
  busy.hide('0/0');
  const endPoints = new GrowingValues(Int32Array);
  const list = new LongList(text(section, 'LabelRe'), (i) => String(endPoints.at(i)));
  const chart = new LawChart(13, { fileName: 'walk13' });
  const run = { maxStep: 0, numWalks: 0, numSteps: 0, walksDone: 0 };
  const pageRun = new PageRun();

  const law = () => ({ steps: run.numSteps, width: run.maxStep, randomWidths: randomLength.checked });

  function take(progress) {
    endPoints.append(progress.values);
    chart.add(progress.values);
    run.walksDone = progress.done;
    list.setCount(endPoints.length);
    busy.show(`${run.walksDone}/${run.numWalks}`);
    chart.draw();
  }

  // The box's rule is the chart's law; a run reads it before every slice, as the desktop does.
  randomLength.addEventListener('change', () => {
    maxLabel.classList.toggle('disabled', !randomLength.checked);
    pageRun.update({ randomLength: randomLength.checked });
    chart.setLaw(law());
    chart.draw();
  });
  maxLabel.classList.add('disabled');

  const go = new GoButton(text(section, 'Button_Go[0]'), text(section, 'Button_Go[1]'), {
    onStart: async () => {
      run.walksDone = 0;
      endPoints.clear();
      list.setCount(0);
      const valid = await readEntries([
        { input: width.input, message: text(section, 'Msg01'), keep: (v) => (run.maxStep = v) },
        { input: walks.input, message: text(section, 'Msg02'), keep: (v) => (run.numWalks = v) },
        { input: steps.input, message: text(section, 'Msg03'), keep: (v) => (run.numSteps = v) },
      ]);
      chart.restart(law());
      if (!valid) return;
      busy.show(busy.element.textContent);
      const inputs = { maxStep: run.maxStep, numWalks: run.numWalks, numSteps: run.numSteps, randomLength: randomLength.checked };
      const { end, result } = await pageRun.run('stepWidths', inputs, take);
      if (result.failure) await error(result.failure);
      else if (end === RunEnd.Finished) busy.hide('0/0');
    },
    onStop: () => pageRun.stop(),
  });

  const copy = copyButton(text(section, 'Btn_Copy[0]'), () =>
    pageCore().endPointsTable(
      text(section, 'CopyTxt[0]'),
      text(section, 'CopyTxt[1]'),
      text(section, 'CopyTxt[4]'),
      randomLength.checked,
      text(section, 'CopyTxt[2]'),
      text(section, 'CopyTxt[3]'),
      run.walksDone,
      run.maxStep,
      run.numSteps,
      endPoints.view(),
    ),
  );

  const listed = titledList(text(section, 'LabelRe'), list);
  const buttons = [go.element, copy, busy.element];
  const shown = layOut(container, { section, entries: [walks, width, steps], buttons, lists: listed, chart, run: pageRun, help: 'window13.html' });
  chart.restart(law());
  return shown;
}
