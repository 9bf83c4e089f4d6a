// A plain static server for build-web/ on 127.0.0.1 (any static server does as well).
// Usage: node serve.mjs [folder] [port]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.lng': 'application/octet-stream',
};

export function serve(folder, port = 8000) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        // Isolated from other origins, the page may share memory with its worker (a quick Stop).
        'Cross-Origin-Opener-Policy': 'same-origin',
        'Cross-Origin-Embedder-Policy': 'require-corp',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolveListening) => server.listen(port, '127.0.0.1', () => resolveListening(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder = join(fileURLToPath(new URL('..', import.meta.url)), 'build-web'), port = '8000'] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  console.log(`VYK: http://127.0.0.1:${server.address().port}/`);
}
