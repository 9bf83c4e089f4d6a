// The picture of window 2.1 as the desktop draws it: the blue ring at the start, the red trail
// through the stored points, the blue disc where the walker is and, when the walk is over, the
// blue line from the start to the walker. The widths of the pens and the marks come from the
// desktop's code (penWidth, markRadius).

export const colours = { face: '#efefef', blue: 'rgb(0,0,255)', red: 'rgb(255,0,0)' };

// walk: {trail (x, y in turn), count (points stored), position}; view: {originX, originY,
// magnification}; sizes: {pen, mark}.
export function drawWalk(ctx, width, height, walk, view, sizes, endLine) {
  const m = view.magnification;
  // A line of one pixel on a pixel's middle is sharp; wider lines have round ends as on the desktop.
  const pen = Math.max(1, sizes.pen);
  const shift = pen % 2 === 1 ? 0.5 : 0;
  const px = (x) => view.originX + m * x + shift;
  const py = (y) => view.originY + m * y + shift;
  ctx.fillStyle = colours.face;
  ctx.fillRect(0, 0, width, height);
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  ctx.lineWidth = pen;

  ctx.strokeStyle = colours.blue;
  ctx.beginPath();
  ctx.arc(px(0), py(0), sizes.mark, 0, 2 * Math.PI);
  ctx.stroke();

  ctx.strokeStyle = colours.red;
  ctx.beginPath();
  ctx.moveTo(px(0), py(0));
  for (let i = 0; i < walk.count; ++i) ctx.lineTo(px(walk.trail[2 * i]), py(walk.trail[2 * i + 1]));
  ctx.stroke();

  const [x, y] = walk.position;
  ctx.fillStyle = colours.blue;
  ctx.strokeStyle = colours.blue;
  ctx.lineWidth = 1;
  ctx.beginPath();
  ctx.arc(px(x), py(y), sizes.mark, 0, 2 * Math.PI);
  ctx.fill();
  ctx.stroke();
  if (endLine) {
    ctx.beginPath();
    ctx.moveTo(px(0), py(0));
    ctx.lineTo(px(x), py(y));
    ctx.stroke();
  }
}

// The picture as a PNG with its title above and what it shows below it.
export function pictureBlob(canvas, title, caption) {
  const pad = 12;
  const line = 20;
  const ratio = canvas.width / canvas.clientWidth || 1;
  const out = document.createElement('canvas');
  out.width = canvas.width + 2 * pad * ratio;
  out.height = canvas.height + (2 * pad + 2 * line) * ratio;
  const ctx = out.getContext('2d');
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, out.width, out.height);
  ctx.fillStyle = '#000';
  ctx.font = `bold ${14 * ratio}px system-ui, "Liberation Sans", Arial, sans-serif`;
  ctx.fillText(title, pad * ratio, (pad + 14) * ratio);
  ctx.drawImage(canvas, pad * ratio, (pad + line) * ratio);
  ctx.font = `${12 * ratio}px system-ui, "Liberation Sans", Arial, sans-serif`;
  ctx.fillText(caption, pad * ratio, canvas.height + (pad + line + 16) * ratio);
  return new Promise((resolve) => out.toBlob(resolve, 'image/png'));
}
