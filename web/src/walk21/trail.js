// The walk as the page has seen it: the trail's stored points (x, y in turn), handed over a few
// at a time, and where the walk stands.
export class SeenWalk {
  constructor() {
    this.trail = new Int32Array(2 * 1024);
    this.reset();
  }

  // No walk: nothing stored, every extent at the origin (no clamp of the view applies).
  reset() {
    this.count = 0;
    this.stepCount = 0;
    this.point = 1;
    this.distance = 0;
    this.position = [0, 0, 0];
    this.minPos = [0, 0, 0];
    this.maxPos = [0, 0, 0];
    this.center = [0, 0, 0];
    this.trapped = false;
  }

  // look: what the run's look() gave, its newPoints following the points seen before.
  take(look) {
    const added = look.newPoints.length / 2;
    if (2 * (this.count + added) > this.trail.length) {
      const grown = new Int32Array(Math.max(2 * this.trail.length, 2 * (this.count + added)));
      grown.set(this.trail.subarray(0, 2 * this.count));
      this.trail = grown;
    }
    this.trail.set(look.newPoints, 2 * this.count);
    this.count += added;
    for (const key of ['stepCount', 'point', 'distance', 'position', 'minPos', 'maxPos', 'center', 'trapped'])
      this[key] = look[key];
  }
}
