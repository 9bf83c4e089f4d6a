// Puts the browser build together in build-web/: the page's modules bundled by esbuild, the
// WebAssembly module that CMake made, the static files, the language files, the help pages and
// the icons. Usage: node build.mjs <folder of the WebAssembly build> <output folder>
import { build } from 'esbuild';
import { cpSync, mkdirSync, readdirSync, copyFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = dirname(fileURLToPath(import.meta.url));
const repository = join(web, '..');
const [wasmFolder = join(repository, 'build-web-cpp'), out = join(repository, 'build-web')] = process.argv.slice(2);

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
await build({
  entryPoints: [join(web, 'src/main.js'), join(web, 'src/worker.js')],
  bundle: true,
  format: 'esm',
  splitting: true,
  minify: true,
  sourcemap: false,
  target: ['chrome100', 'firefox115', 'safari16'],
  outdir: out,
  external: ['./vyk-core.mjs'],
  logLevel: 'warning',
});
for (const name of ['vyk-core.mjs', 'vyk-core.wasm']) copyFileSync(join(wasmFolder, name), join(out, name));
cpSync(join(web, 'static'), out, { recursive: true });
copyFileSync(join(web, 'node_modules/uplot/dist/uPlot.min.css'), join(out, 'uPlot.min.css'));
mkdirSync(join(out, 'lang'), { recursive: true });
for (const name of readdirSync(join(repository, 'assets/lang'))) copyFileSync(join(repository, 'assets/lang', name), join(out, 'lang', name));
cpSync(join(repository, 'assets/help'), join(out, 'help'), { recursive: true });
mkdirSync(join(out, 'icons'), { recursive: true });
for (const name of ['vyk.svg', 'vyk.png']) copyFileSync(join(repository, 'assets', name), join(out, 'icons', name));
