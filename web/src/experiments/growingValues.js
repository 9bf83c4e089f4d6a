// The values a run lists, kept on the page as they arrive: one typed array that doubles its room
// when full, so that millions of values cost a few copies, not one per progress.
export class GrowingValues {
  // kind: Int32Array for end points, Float64Array for means.
  constructor(kind) {
    this.kind = kind;
    this.buffer = new kind(1024);
    this.length = 0;
  }

  clear() {
    this.length = 0;
  }

  append(values) {
    const needed = this.length + values.length;
    if (needed > this.buffer.length) {
      let room = this.buffer.length;
      while (room < needed) room *= 2;
      const grown = new this.kind(room);
      grown.set(this.buffer.subarray(0, this.length));
      this.buffer = grown;
    }
    this.buffer.set(values, this.length);
    this.length = needed;
  }

  at(i) {
    return this.buffer[i];
  }

  // The values so far, without a copy: valid until the next append.
  view() {
    return this.buffer.subarray(0, this.length);
  }
}
