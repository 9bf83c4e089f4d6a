// Window 2.1's walk computed from the generator's rule alone (state · 134775813 + 1 mod 2³², a
// draw of n the high word of state · n), for the tests of the module and of the page.
function generator(seed) {
  let state = BigInt(seed);
  return (n) => {
    state = (state * 134775813n + 1n) & 0xffffffffn;
    return Number((state * BigInt(n)) >> 32n);
  };
}

// Points 1 … target: a direction 1 … 6 a step (axis (r + 1) div 2, odd r back), or for the walker
// that avoids its trail one of the free neighbours in the plane, in the order of their numbers;
// trapped when none is left after a step. The trail keeps the first `room` points.
export function expectedWalk(seed, target, avoidTrail, room = 22000) {
  const random = generator(seed);
  const position = [0, 0, 0];
  const visited = new Set(['0,0']);
  const trail = [0, 0];
  const neighbour = (r) => {
    const next = [...position];
    next[(r + 1) / 2 - 1 | 0] += r % 2 ? -1 : 1;
    return next;
  };
  const free = () => [1, 2, 3, 4].filter((r) => !visited.has(neighbour(r).slice(0, 2).join()));
  let point = 1;
  let trapped = false;
  while (point < target && !trapped) {
    const r = avoidTrail ? free()[random(free().length)] : random(6) + 1;
    position.splice(0, 3, ...neighbour(r));
    visited.add(position.slice(0, 2).join());
    ++point;
    if (point <= room) trail.push(position[0], position[1]);
    trapped = avoidTrail && free().length === 0;
  }
  return { point, position, trapped, trail: point > 1 ? trail : [], distance: Math.sqrt(position.reduce((sum, c) => sum + c * c, 0)) };
}

