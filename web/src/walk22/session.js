// Window 2.2's data set and its keeping: the temp file in the module's program folder (the
// desktop's code appends to it and reads it back), the browser's store that keeps it across a
// closed tab, and the decisions over unsaved points — which question is asked before points are
// cleared, replaced or given up, and what each answer keeps.
import { loadCore } from '../core.js';
import { text } from '../texts.js';
import { question, information } from '../ui/platform.js';
import { ownText } from '../ownTexts.js';
import { DataSetStore, isQuotaError, takeStoreLock } from './store.js';

export const maxPoints = 49999;

// The first two lines of a file's content: its headings.
export function headerOf(content) {
  const first = content.indexOf('\n');
  const second = first < 0 ? -1 : content.indexOf('\n', first + 1);
  return second < 0 ? content : content.slice(0, second + 1);
}

// The data lines of a file's content, each with its line end.
export function dataLinesOf(content) {
  const lines = content.slice(headerOf(content).length).split(/(?<=\n)/);
  return lines.filter((line) => line.length > 0);
}

class Session {
  constructor() {
    this.core = null;
    this.data = null;
    this.store = null;
    this.owner = false;
    this.shownBefore = false;
    this.dimension = 3;
    this.model = 0;
    this.unsaved = false;
    this.dataWidth = null; // the width of the data set's points, while it has points
    this.maxStepsFit = 0; // n_max_steps_fit: the maximum when the last run started
    this.fitFrom = 1;
    this.storeFull = false; // the store refused a point: points go on in the page only
    this.fullTold = false;
    this.header = ''; // the headings of the temp file, as the store keeps them
    this.saving = Promise.resolve();
  }

  async open() {
    if (!this.core) {
      this.core = await loadCore();
      this.data = new this.core.DataSet();
    }
    this.useLanguage();
    if (!this.owner) {
      this.owner = await takeStoreLock();
      if (this.owner) this.store = await DataSetStore.open().catch(() => null);
    }
  }

  // The headings that the files of the data set get, in the language of the moment.
  useLanguage() {
    this.data.setTexts(text('F22', 'OutfileTxt[0]'), text('F22', 'OutfileTxt[1]'), text('F22', 'OutfileTxt[2]'));
  }

  pointCount() {
    return this.data.pointCount();
  }

  loadTempData() {
    return this.data.loadTempData(this.maxStepsFit, this.fitFrom);
  }

  // At the window's showing: points the store kept from an earlier visit are offered ("Msg05");
  // kept, they are unsaved, and their headings name their dimension and model. Points saved in a
  // file are not offered, as the desktop deletes its temp file at the end when they were saved.
  // Shown again in the same visit, the window shows its points as they were.
  async recoverPoints() {
    if (this.shownBefore) {
      this.loadTempData();
      return;
    }
    this.shownBefore = true;
    const kept = this.store ? await this.store.read() : null;
    if (kept?.header && !kept.saved && kept.lines.length > 0) {
      this.header = kept.header;
      this.data.writeTemp(kept.header + kept.lines.join(''));
      if (this.loadTempData() > 0 && (await question(text('F22', 'Msg05')))) {
        const heading = this.data.tempHeading();
        if (heading) {
          this.dimension = heading.dimension;
          this.model = heading.model;
        }
        this.unsaved = true;
        this.estimateStepWidth();
        return;
      }
    }
    this.data.removeTemp();
    this.loadTempData();
    await this.keep(() => this.store?.replace('', [], false));
  }

  estimateStepWidth() {
    const width = this.data.estimatedWidth(this.dimension, this.model);
    this.dataWidth = width > 0 ? width : null;
  }

  // The width of the points shown, or nothing for an empty data set.
  dataStepWidth() {
    return this.pointCount() > 0 ? this.dataWidth : null;
  }

  // A finished point of a run with the inputs it was made with: appended to the temp file and the
  // store unless it was dropped; either way the data set is unsaved.
  async takePoint(point, inputs) {
    if (point.made) {
      this.dataWidth = inputs.stepWidth;
      const first = !this.data.tempExists();
      this.data.appendLine(point.line, point.steps, this.dimension, this.model, inputs.stepWidth, inputs.walks);
      if (first) this.header = this.data.headerText(this.dimension, this.model);
      const wasSaved = !this.unsaved;
      this.unsaved = true;
      this.loadTempData();
      const header = this.header;
      await this.keep(async () => {
        if (first || wasSaved) await this.store?.setSaved(false, header);
        await this.store?.append(point.line);
      });
      return;
    }
    this.unsaved = true;
  }

  // A write to the store, after those before it. A write that fails (a full quota) stops the
  // writes queued after it, so that the store keeps the points before it without a gap; it is told
  // once, and the data set goes on in the page, to be saved as a file.
  async keep(write) {
    if (this.storeFull || !this.store) return;
    const next = this.saving.then(() => (this.storeFull ? undefined : write()));
    this.saving = next.catch(() => {
      this.storeFull = true;
    });
    try {
      await next;
    } catch (failure) {
      if (this.fullTold) return;
      this.fullTold = true;
      await information(isQuotaError(failure) ? ownText('storageFull') : String(failure?.message ?? failure));
    }
  }

  // Whether the data set may be cleared: at once without unsaved points, else when the user says so.
  async mayClearData() {
    const count = this.pointCount();
    return !(this.unsaved && count > 0) || question(text('Extras', 'F22ClearUnsaved', count));
  }

  async clearData() {
    this.data.clearData(this.dimension, this.model);
    this.header = this.data.headerText(this.dimension, this.model);
    this.dataWidth = null;
    this.unsaved = false;
    this.loadTempData();
    const header = this.header;
    await this.keep(() => this.store?.replace(header, [], true));
  }

  // 'cleared', 'kept' (the user keeps the unsaved points), 'unchanged' or 'notOwner'.
  async reset() {
    if (!this.owner) return 'notOwner';
    if (!(await this.mayClearData())) return 'kept';
    await this.clearData();
    return 'cleared';
  }

  async change(field, chosen) {
    if (chosen === this[field]) return 'unchanged';
    if (!(await this.mayClearData())) return 'kept';
    this[field] = chosen;
    await this.clearData();
    return 'cleared';
  }

  // A width typed other than the data set's clears it when it may, else keeps it.
  async takeStepWidth(typed) {
    const kept = this.dataStepWidth();
    const number = this.core.parseWholeNumber(typed);
    if (kept === null || !number.valid || number.value === kept) return 'unchanged';
    if (this.owner && (await this.mayClearData())) {
      await this.clearData();
      return 'cleared';
    }
    return 'kept';
  }

  // The data file as Save writes it, and the data set then saved.
  async savedText() {
    const content = this.data.savedText();
    this.unsaved = false;
    const header = this.header;
    await this.keep(() => this.store?.setSaved(true, header));
    return content;
  }

  // A checked file made the data set; the store gets it whole.
  async takeLoaded() {
    const loaded = this.data.takeLoaded(this.dimension);
    this.dimension = loaded.dimension;
    this.model = loaded.model;
    this.loadTempData();
    this.estimateStepWidth();
    const content = this.data.tempText();
    this.header = headerOf(content);
    const saved = !this.unsaved;
    await this.keep(() => this.store?.replace(headerOf(content), dataLinesOf(content), saved));
  }
}

export const session = new Session();
