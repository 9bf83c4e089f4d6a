// The program's texts in the chosen language, read through the desktop's language code from the
// same language files: German built in, English from its file.
import { loadCore } from './core.js';

// The languages the page offers: the ID and file of each, as in the desktop's program folder.
export const languages = [
  { id: 0, code: 'de', file: null },
  { id: 1, code: 'en', file: '1_En-gb.lng' },
];

const storageKey = 'vyk.language';
let current = { id: 0, code: 'de', texts: {} };

export function chosenLanguageId() {
  const stored = Number(localStorage.getItem(storageKey));
  return languages.some((l) => l.id === stored) ? stored : 0;
}

export async function useLanguage(id) {
  const core = await loadCore();
  const language = languages.find((l) => l.id === id) ?? languages[0];
  if (language.file) {
    const response = await fetch(`lang/${language.file}`);
    if (!response.ok) throw new Error(`lang/${language.file}: ${response.status}`);
    core.FS.writeFile(`${core.programFolder()}/${language.file}`, new Uint8Array(await response.arrayBuffer()));
  }
  const result = core.useLanguage(language.id);
  current = { id: result.id, code: languages.find((l) => l.id === result.id)?.code ?? 'de', texts: result.texts };
  localStorage.setItem(storageKey, String(current.id));
  document.documentElement.lang = current.code;
  return current;
}

export function languageCode() {
  return current.code;
}

export function languageId() {
  return current.id;
}

// The text of `key` in `section` ("F10", "Extras" …), its %1, %2 … filled with `args`.
export function text(section, key, ...args) {
  const found = current.texts[section]?.[key];
  if (found === undefined) throw new Error(`no text ${section}/${key}`);
  return fill(found, args);
}

export function fill(template, args) {
  return template.replace(/%(\d+)/g, (whole, n) => (n - 1 < args.length ? String(args[n - 1]) : whole));
}
