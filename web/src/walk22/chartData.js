// The points of window 2.2's chart kept in the order of log N, as uPlot draws a shared x axis:
// a new point goes to its place at once, so that a run's chart is not sorted anew per point.
export class SortedPoints {
  constructor() {
    this.clear();
  }

  clear() {
    this.xs = [];
    this.ys = [];
  }

  // A point without a logarithm (N or R_rms of 0, marked −9999) is not drawn.
  add(x, y) {
    if (x === -9999 || y === -9999) return;
    let low = 0;
    let high = this.xs.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (this.xs[middle] <= x) low = middle + 1;
      else high = middle;
    }
    this.xs.splice(low, 0, x);
    this.ys.splice(low, 0, y);
  }

  // Every point anew (a data set read back whole), sorted once.
  setAll(xs, ys) {
    const order = [];
    for (let i = 0; i < xs.length; ++i) if (xs[i] !== -9999 && ys[i] !== -9999) order.push(i);
    order.sort((a, b) => xs[a] - xs[b] || a - b);
    this.xs = order.map((i) => xs[i]);
    this.ys = order.map((i) => ys[i]);
  }

  get count() {
    return this.xs.length;
  }
}

// uPlot's data: [x, points in the fit, points left out (x below fitFromX), fitted line, theory
// line], each line given as its own points [[x], [y]] and merged into the shared x.
export function chartSeries(points, fitFromX, fitLine, theoryLine) {
  const extras = [];
  const addLine = (line, series) => line.x.forEach((x, i) => extras.push({ x, y: line.y[i], series }));
  addLine(fitLine, 3);
  addLine(theoryLine, 4);
  extras.sort((a, b) => a.x - b.x);
  const total = points.count + extras.length;
  // Arrays made whole at once and filled in one pass: a run redraws 50 000 points per frame.
  const x = new Float64Array(total);
  const series = [1, 2, 3, 4].map(() => new Array(total).fill(null));
  const { xs, ys } = points;
  let p = 0;
  let e = 0;
  for (let row = 0; row < total; ++row) {
    if (e >= extras.length || (p < xs.length && xs[p] <= extras[e].x)) {
      x[row] = xs[p];
      series[xs[p] < fitFromX ? 1 : 0][row] = ys[p];
      ++p;
    } else {
      x[row] = extras[e].x;
      series[extras[e].series - 1][row] = extras[e].y;
      ++e;
    }
  }
  return [x, ...series];
}
