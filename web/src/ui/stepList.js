// A long list of lines, drawn only where it is seen: a run's steps may number a hundred million.
import { el } from './dom.js';

const rowHeight = 20;

export class LongList {
  // lineAt(i) gives the text of line i.
  constructor(label, lineAt) {
    this.lineAt = lineAt;
    this.count = 0;
    this.inner = el('div', { className: 'long-list-inner' });
    this.element = el('div', { className: 'long-list', role: 'list', tabindex: '0', 'aria-label': label }, this.inner);
    this.element.addEventListener('scroll', () => this.draw());
    new ResizeObserver(() => this.draw()).observe(this.element);
  }

  setCount(count) {
    this.count = count;
    this.inner.style.height = `${count * rowHeight}px`;
    this.draw();
  }

  draw() {
    const first = Math.floor(this.element.scrollTop / rowHeight);
    const shown = Math.ceil(this.element.clientHeight / rowHeight) + 1;
    const rows = [];
    for (let i = first; i < Math.min(this.count, first + shown); ++i) {
      const row = el('div', { role: 'listitem', className: 'long-list-row' }, this.lineAt(i));
      row.style.top = `${i * rowHeight}px`;
      rows.push(row);
    }
    this.inner.replaceChildren(...rows);
  }
}
