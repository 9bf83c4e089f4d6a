// Puts the browser build together in build-web/: the page's modules bundled by esbuild, the
// WebAssembly module that CMake made, the static files, the language files, the help pages and
// the icons. Usage: node build.mjs <folder of the WebAssembly build> <output folder>
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readdirSync, readFileSync, copyFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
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
copyHelp(join(repository, 'assets/help'), join(out, 'help'));
mkdirSync(join(out, 'icons'), { recursive: true });
for (const name of ['vyk.svg', 'vyk.png']) copyFileSync(join(repository, 'assets', name), join(out, 'icons', name));

// The help pages as the desktop's help window shows them: its style sheet and the bar of pages
// at the top and the bottom of each.
function copyHelp(from, to) {
  const pages = [
    ['index', 'Übersicht', 'Overview'],
    ['window10', '1.0', '1.0'],
    ['window11', '1.1', '1.1'],
    ['window12', '1.2', '1.2'],
    ['window13', '1.3', '1.3'],
    ['window21', '2.1', '2.1'],
    ['window22', '2.2', '2.2'],
    ['batch', 'Stapelbetrieb', 'Batch mode'],
  ];
  mkdirSync(to, { recursive: true });
  copyFileSync(join(from, 'help.css'), join(to, 'help.css'));
  for (const language of ['de', 'en']) {
    mkdirSync(join(to, language), { recursive: true });
    for (const name of readdirSync(join(from, language))) {
      const page = name.replace(/\.html$/, '');
      const bar = `<p class="nav">${pages
        .map(([file, german, english]) => {
          const label = language === 'de' ? german : english;
          return file === page ? `<b>${label}</b>` : `<a href="${file}.html">${label}</a>`;
        })
        .join(' &middot; ')}</p>`;
      const html = readFileSync(join(from, language, name), 'utf8')
        .replace('</head>', '<link rel="stylesheet" href="../help.css">\n</head>')
        .replace('<body>', `<body>\n${bar}`)
        .replace('</body>', `${bar}\n</body>`);
      writeFileSync(join(to, language, name), html);
    }
  }
}

// The service worker with the list of every file of the build and a version made from their bytes.
function writeServiceWorker(folder) {
  const files = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else files.push(path);
    }
  };
  walk(folder);
  const hash = createHash('sha256');
  for (const file of files.sort()) hash.update(relative(folder, file)).update(readFileSync(file));
  const names = files.map((file) => `./${relative(folder, file)}`);
  const worker = readFileSync(join(web, 'src/serviceWorker.js'), 'utf8');
  writeFileSync(
    join(folder, 'sw.js'),
    `self.VYK_VERSION = ${JSON.stringify(hash.digest('hex').slice(0, 16))};\nself.VYK_FILES = ${JSON.stringify(['./', ...names])};\n${worker}`,
  );
}

writeServiceWorker(out);
