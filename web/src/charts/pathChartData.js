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
