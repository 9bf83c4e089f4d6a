// The page's texts come from the desktop's language code: German built in, English from the
// language file that the desktop ships, written into the module's program folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadCore, repository } from './loadCore.mjs';

const vyk = await loadCore();

test('German and English texts of every section, with the escapes turned into characters', () => {
  const german = vyk.useLanguage(0);
  assert.equal(german.id, 0);
  assert.equal(german.texts.F10.Msg01, 'Bitte geben Sie eine Schrittanzahl ein.');
  assert.equal(german.texts.Extras.ChartBand, '±√n');
  vyk.FS.writeFile(`${vyk.programFolder()}/1_En-gb.lng`, readFileSync(join(repository, 'assets/lang/1_En-gb.lng')));
  const english = vyk.useLanguage(1);
  assert.equal(english.id, 1);
  assert.equal(english.texts.F10.FormCaption, '1.0: 1D random walk');
  assert.deepEqual(Object.keys(english.texts), Object.keys(german.texts));
});

test('a language without its file falls back to German and says so', () => {
  const result = vyk.useLanguage(5);
  assert.equal(result.id, 0);
  assert.match(result.messages.join('\n'), /No language file with ID 5/);
});
