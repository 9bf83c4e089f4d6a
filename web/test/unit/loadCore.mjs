// Loads the WebAssembly module in node as the page's worker does. The module's factory was made
// for browsers and node's older CommonJS form, so it finds node's require and its folder here.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repository = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
export const buildFolder = process.env.VYK_WEB_BUILD ?? join(repository, 'build-web');

export async function loadCore() {
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname ??= buildFolder;
  const { default: createVykCore } = await import(join(buildFolder, 'vyk-core.mjs'));
  return createVykCore({ wasmBinary: readFileSync(join(buildFolder, 'vyk-core.wasm')) });
}
