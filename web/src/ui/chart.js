// One chart for every experiment: uPlot drawing the series, a title and a caption line, and the
// exports (PNG and SVG with every text inside, and the data as text for the clipboard).
import uPlot from 'uplot';
import { el } from './dom.js';
import { ownText } from '../ownTexts.js';
import { download, copyText } from './platform.js';

const fontFamily = 'system-ui, "Liberation Sans", Arial, sans-serif';
const steppedPaths = uPlot.paths.stepped({ align: 1 });
const markerSize = 6;

// A series of points drawn as markers. Of markers whose centres share a pixel only the first is
// drawn, as the desktop draws them: a data set of 50 000 points costs what its distinct pixels cost.
function markerPaths(size) {
  return (u, seriesIndex, first, last) => {
    const xs = u.data[0];
    const ys = u.data[seriesIndex];
    const radius = (size / 2) * devicePixelRatio;
    const { left, top, width, height } = u.bbox;
    const markers = new Path2D();
    const drawn = new Set();
    for (let i = first; i <= last; ++i) {
      if (ys[i] === null || ys[i] === undefined) continue;
      const x = Math.round(u.valToPos(xs[i], 'x', true));
      const y = Math.round(u.valToPos(ys[i], 'y', true));
      if (x < left - radius || x > left + width + radius || y < top - radius || y > top + height + radius) continue;
      const pixel = x * 65536 + y;
      if (drawn.has(pixel)) continue;
      drawn.add(pixel);
      markers.moveTo(x + radius, y);
      markers.arc(x, y, radius, 0, 2 * Math.PI);
    }
    return { stroke: markers, fill: markers };
  };
}
// Tick distances of an axis of counts: whole numbers only.
const wholeIncrements = [1, 2, 5].flatMap((m) => [1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9].map((p) => m * p)).sort((a, b) => a - b);

// series: [{label, stroke, dash, width, points, hollow, steps, fill}] for the y series; x is
// shared. Points drawn hollow are white inside. A series of steps holds each value from its x to
// the next one (a histogram's bars), and a fill colours the room between the line and zero.
// options: {title, xLabel, yLabel, xLog, yLog, yWhole, fileName, dataText()}; yWhole: ticks only
// at whole numbers (counts).
export class Chart {
  constructor(options) {
    this.options = options;
    this.titleElement = el('h2', { className: 'chart-title' }, options.title ?? '');
    this.caption = el('p', { className: 'chart-caption', 'aria-live': 'off' });
    this.plotElement = el('div', { className: 'chart-plot' });
    const buttons = el(
      'div',
      { className: 'chart-buttons' },
      el('button', { type: 'button', onclick: () => this.exportPng() }, ownText('exportPng')),
      el('button', { type: 'button', onclick: () => this.exportSvg() }, ownText('exportSvg')),
      options.dataText
        ? el('button', { type: 'button', onclick: () => copyText(options.dataText()) }, ownText('copyChartData'))
        : null,
    );
    this.element = el(
      'figure',
      { className: 'chart', role: 'group', 'aria-label': options.title ?? '' },
      this.titleElement,
      this.plotElement,
      this.caption,
      buttons,
    );
    this.data = [[], ...options.series.map(() => [])];
    this.plot = null;
    this.resizer = new ResizeObserver(() => this.fit());
    this.resizer.observe(this.plotElement);
  }

  size() {
    const width = Math.max(200, Math.floor(this.plotElement.clientWidth));
    return { width, height: Math.max(160, Math.min(Math.round(width * 0.6), Math.round(innerHeight * 0.55))) };
  }

  makePlot() {
    const { series, xLabel, yLabel, xLog, yLog } = this.options;
    const axis = (label, whole = false) => ({
      label,
      font: `12px ${fontFamily}`,
      labelFont: `bold 12px ${fontFamily}`,
      incrs: whole ? wholeIncrements : undefined,
    });
    this.plot = new uPlot(
      {
        ...this.size(),
        scales: {
          x: { time: false, distr: xLog ? 3 : 1, range: this.options.xRange },
          y: { distr: yLog ? 3 : 1, range: this.options.yRange },
        },
        axes: [axis(xLabel), axis(yLabel, this.options.yWhole)],
        hooks: { draw: [() => performance.measure('vyk-chart-drawn', 'vyk-chart-data')] },
        legend: { show: true, live: false },
        cursor: { drag: { x: false, y: false } },
        series: [
          { label: xLabel },
          ...series.map((s) => ({
            label: s.label,
            stroke: s.stroke,
            dash: s.dash,
            // Series of one chart share the x values, so each has gaps where the others have points.
            spanGaps: true,
            fill: s.points ? (s.hollow ? '#fff' : s.stroke) : s.fill,
            width: s.points ? 1 : (s.width ?? 1.5),
            points: { show: false },
            paths: s.points ? markerPaths(markerSize) : s.steps ? steppedPaths : undefined,
          })),
        ],
      },
      this.data,
      this.plotElement,
    );
    // A series without a label (the lower half of a band) has no entry in the legend.
    for (let i = 0; i < series.length; ++i) this.showLegendEntry(i);
  }

  showLegendEntry(index) {
    const entry = this.legendEntries()[index];
    if (!entry) return;
    // uPlot's own style shows a row whatever its hidden attribute says.
    entry.style.display = this.options.series[index].label ? '' : 'none';
    const label = entry.querySelector('.u-label');
    if (label) label.textContent = this.options.series[index].label;
  }

  // A series' name in the legend (and the exports); an empty one takes it out of the legend.
  setSeriesLabel(index, label) {
    if (this.options.series[index].label === label) return;
    this.options.series[index].label = label;
    this.showLegendEntry(index);
  }

  // The legend's row of each y series: it has a row for x only where it shows values under the
  // cursor.
  legendEntries() {
    const rows = [...(this.plot?.root.querySelectorAll('.u-legend .u-series') ?? [])];
    return rows.slice(rows.length - this.options.series.length);
  }

  fit() {
    if (this.plot && this.plotElement.clientWidth > 0) this.plot.setSize(this.size());
  }

  setTitle(title) {
    this.options.title = title;
    this.titleElement.textContent = title;
    this.element.setAttribute('aria-label', title);
  }


  setCaption(caption) {
    this.caption.textContent = caption;
  }

  // data: [xs, ys1, ys2 …] as arrays of equal length (null for a gap).
  setData(data) {
    this.data = data;
    // The time from new data to the chart drawn, for the browser's performance timeline.
    performance.mark('vyk-chart-data');
    if (!this.plot) {
      if (!this.element.isConnected) return;
      this.makePlot();
    } else this.plot.setData(data);
  }

  // The chart as the page shows it, with its title above and caption and legend below.
  exportPng() {
    if (!this.plot) return;
    const source = this.plot.ctx.canvas;
    const ratio = source.width / this.plot.width;
    const pad = 12 * ratio;
    const lineHeight = 18 * ratio;
    const canvas = document.createElement('canvas');
    canvas.width = source.width + 2 * pad;
    canvas.height = source.height + 2 * pad + 3 * lineHeight;
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.fillStyle = '#000';
    ctx.font = `bold ${14 * ratio}px ${fontFamily}`;
    ctx.fillText(this.options.title ?? '', pad, pad + 14 * ratio);
    ctx.drawImage(source, pad, pad + lineHeight);
    ctx.font = `${12 * ratio}px ${fontFamily}`;
    let x = pad;
    const legendY = pad + lineHeight + source.height + 14 * ratio;
    for (const s of this.options.series.filter((entry) => entry.label)) {
      ctx.strokeStyle = s.stroke;
      ctx.lineWidth = 2 * ratio;
      ctx.setLineDash((s.dash ?? []).map((d) => d * ratio));
      ctx.beginPath();
      ctx.moveTo(x, legendY - 4 * ratio);
      ctx.lineTo(x + 20 * ratio, legendY - 4 * ratio);
      ctx.stroke();
      ctx.fillText(s.label, x + 26 * ratio, legendY);
      x += 40 * ratio + ctx.measureText(s.label).width;
    }
    ctx.setLineDash([]);
    ctx.fillText(this.caption.textContent, pad, legendY + lineHeight);
    canvas.toBlob((blob) => blob && download(`${this.options.fileName ?? 'chart'}.png`, blob, 'image/png'));
  }

  exportSvg() {
    download(`${this.options.fileName ?? 'chart'}.svg`, this.svgText(), 'image/svg+xml');
  }

  // The chart drawn anew as SVG from its data and scales, so that every text is text.
  svgText() {
    const width = 720;
    const height = 480;
    const left = 70;
    const right = 20;
    const top = 40;
    const bottom = 90;
    const plotWidth = width - left - right;
    const plotHeight = height - top - bottom;
    const scale = (key) => this.plot?.scales[key] ?? { min: 0, max: 1 };
    const { xLog, yLog } = this.options;
    const map = (value, { min, max }, log, size) => {
      const t = log ? (Math.log10(value) - Math.log10(min)) / (Math.log10(max) - Math.log10(min)) : (value - min) / (max - min);
      return t * size;
    };
    const sx = (v) => left + map(v, scale('x'), xLog, plotWidth);
    const sy = (v) => top + plotHeight - map(v, scale('y'), yLog, plotHeight);
    const escape = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
    const parts = [
      `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}" font-family="${escape(fontFamily)}">`,
      `<rect width="${width}" height="${height}" fill="#fff"/>`,
      `<text x="${left}" y="24" font-size="15" font-weight="bold">${escape(this.options.title ?? '')}</text>`,
      `<rect x="${left}" y="${top}" width="${plotWidth}" height="${plotHeight}" fill="none" stroke="#000"/>`,
    ];
    for (const [key, horizontal] of [['x', true], ['y', false]]) {
      const axis = this.plot?.axes[horizontal ? 0 : 1];
      const ticks = axis?._splits ?? [];
      const labels = axis?._values ?? [];
      ticks.forEach((tick, i) => {
        if (tick === null || labels[i] === null) return;
        if (horizontal) {
          const x = sx(tick);
          parts.push(`<line x1="${x}" y1="${top + plotHeight}" x2="${x}" y2="${top + plotHeight + 5}" stroke="#000"/>`);
          parts.push(`<text x="${x}" y="${top + plotHeight + 18}" font-size="11" text-anchor="middle">${escape(labels[i])}</text>`);
        } else {
          const y = sy(tick);
          parts.push(`<line x1="${left - 5}" y1="${y}" x2="${left}" y2="${y}" stroke="#000"/>`);
          parts.push(`<text x="${left - 8}" y="${y + 4}" font-size="11" text-anchor="end">${escape(labels[i])}</text>`);
        }
      });
      void key;
    }
    parts.push(`<text x="${left + plotWidth / 2}" y="${top + plotHeight + 36}" font-size="12" font-weight="bold" text-anchor="middle">${escape(this.options.xLabel ?? '')}</text>`);
    parts.push(`<text transform="translate(16 ${top + plotHeight / 2}) rotate(-90)" font-size="12" font-weight="bold" text-anchor="middle">${escape(this.options.yLabel ?? '')}</text>`);
    // The clip in <defs>, where every SVG reader looks for it, not only browsers.
    parts.push(`<defs><clipPath id="plot"><rect x="${left}" y="${top}" width="${plotWidth}" height="${plotHeight}"/></clipPath></defs><g clip-path="url(#plot)">`);
    const xs = this.data[0];
    this.options.series.forEach((s, i) => {
      const ys = this.data[i + 1];
      const dash = s.dash ? ` stroke-dasharray="${s.dash.join(' ')}"` : '';
      if (s.points) {
        xs.forEach((x, k) => {
          if (ys[k] !== null && ys[k] !== undefined)
            parts.push(`<circle cx="${sx(x).toFixed(2)}" cy="${sy(ys[k]).toFixed(2)}" r="3" fill="${s.hollow ? '#fff' : s.stroke}" stroke="${s.stroke}"/>`);
        });
        return;
      }
      let d = '';
      let last = null;
      xs.forEach((x, k) => {
        if (ys[k] === null || ys[k] === undefined) return;
        if (s.steps && last !== null) d += `L${sx(x).toFixed(2)} ${sy(last).toFixed(2)}`;
        d += `${d ? 'L' : 'M'}${sx(x).toFixed(2)} ${sy(ys[k]).toFixed(2)}`;
        last = ys[k];
      });
      if (s.fill && d) {
        const defined = xs.filter((x, k) => ys[k] !== null && ys[k] !== undefined);
        const base = sy(0).toFixed(2);
        parts.push(`<path d="M${sx(defined[0]).toFixed(2)} ${base}${d.replace(/^M/, 'L')}L${sx(defined[defined.length - 1]).toFixed(2)} ${base}Z" fill="${s.fill}" stroke="none"/>`);
      }
      parts.push(`<path d="${d}" fill="none" stroke="${s.stroke}" stroke-width="${s.width ?? 1.5}"${dash}/>`);
    });
    parts.push('</g>');
    let x = left;
    const legendY = top + plotHeight + 60;
    for (const s of this.options.series.filter((entry) => entry.label)) {
      const dash = s.dash ? ` stroke-dasharray="${s.dash.join(' ')}"` : '';
      parts.push(`<line x1="${x}" y1="${legendY - 4}" x2="${x + 20}" y2="${legendY - 4}" stroke="${s.stroke}" stroke-width="2"${dash}/>`);
      parts.push(`<text x="${x + 26}" y="${legendY}" font-size="12">${escape(s.label)}</text>`);
      x += 40 + 7 * s.label.length;
    }
    parts.push(`<text x="${left}" y="${legendY + 20}" font-size="12">${escape(this.caption.textContent)}</text>`);
    parts.push('</svg>');
    return parts.join('\n');
  }

  destroy() {
    this.resizer.disconnect();
    this.plot?.destroy();
  }
}
