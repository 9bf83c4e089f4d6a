// The self-checking programs of test/wasm, compiled to WebAssembly by the web build, run here:
// each exits with 0 when all its checks pass and names each failure on its error output.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { repository } from './loadCore.mjs';

const checks = readdirSync(join(repository, 'web/test/wasm')).filter((name) => name.endsWith('.cpp'));
const programs = process.env.VYK_WEB_CPP_BUILD ?? join(repository, 'build-web-cpp');

for (const check of checks) {
  const name = check.replace(/\.cpp$/, '');
  test(name, () => {
    // Node's fetch cannot read the program's .wasm beside it; its file system can.
    const run = spawnSync(process.execPath, ['--no-experimental-fetch', join(programs, `${name}.js`)], { encoding: 'utf8' });
    assert.equal(run.status, 0, `${run.stdout}\n${run.stderr}`.slice(-4000));
  });
}
