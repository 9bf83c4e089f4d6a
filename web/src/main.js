// The page: a start page and one experiment at a time, chosen by the address (#/10 … #/22), in
// German or English, with the desktop's help pages.
import { el } from './ui/dom.js';
import { loadCore } from './core.js';
import { chosenLanguageId, useLanguage, languageCode, languageId, text } from './texts.js';
import { ownText } from './ownTexts.js';
import { experiments } from './experiments/index.js';
import { openHelp } from './ui/help.js';
import { error } from './ui/platform.js';
import { userDecimalSeparator } from './numbers.js';

const page = document.getElementById('page');
let shown = null;

function experimentOfAddress() {
  const match = /^#\/(\d\d)$/.exec(location.hash);
  return match ? experiments.find((e) => e.id === match[1]) : undefined;
}

function showStartPage() {
  const items = experiments.map((e) =>
    el('li', {}, el('a', { href: `#/${e.id}`, className: 'experiment-link' }, text(e.section, 'FormCaption'))),
  );
  page.replaceChildren(el('h1', {}, text('F_Main', 'FormCaption')), el('ul', { className: 'experiment-list' }, items));
  return { help: 'index.html', unmount: () => {} };
}

function showNav() {
  const nav = document.getElementById('experiment-nav');
  nav.setAttribute('aria-label', ownText('experiments'));
  const current = experimentOfAddress();
  nav.replaceChildren(
    ...experiments.map((e) =>
      el('a', { href: `#/${e.id}`, 'aria-current': e === current ? 'page' : undefined, title: text(e.section, 'FormCaption') }, `${e.id[0]}.${e.id[1]}`),
    ),
  );
}

async function show() {
  shown?.unmount();
  page.replaceChildren();
  const experiment = experimentOfAddress();
  showNav();
  if (!experiment) {
    shown = showStartPage();
    return;
  }
  const view = el('section', { className: `experiment experiment-${experiment.id}` });
  page.append(view);
  const module = await experiment.load();
  shown = module.mount(view);
  document.title = `VYK ${text(experiment.section, 'FormCaption')}`;
  page.focus({ preventScroll: true });
}

function showLanguageButton() {
  const button = document.getElementById('language-button');
  button.textContent = ownText('language');
  button.lang = languageCode() === 'de' ? 'en' : 'de';
  const help = document.getElementById('help-button');
  help.title = ownText('help');
  help.setAttribute('aria-label', ownText('help'));
}

// A page or language that could not be shown is said, not lost in the console.
function reportFailure(failure) {
  return error(String(failure?.message ?? failure));
}

async function start() {
  // The first experiment's code loads while the module and the texts do.
  experimentOfAddress()
    ?.load()
    .catch(() => {}); // show() loads it again and says why it failed
  await loadCore();
  await useLanguage(chosenLanguageId());
  showLanguageButton();
  document.getElementById('language-button').addEventListener('click', () => {
    if (document.querySelector('.go.running')) return;
    (async () => {
      await useLanguage(languageId() === 0 ? 1 : 0);
      showLanguageButton();
      await show();
    })().catch(reportFailure);
  });
  const help = () => openHelp(languageCode(), shown?.help ?? 'index.html');
  document.getElementById('help-button').addEventListener('click', help);
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') {
      event.preventDefault();
      help();
    }
  });
  addEventListener('hashchange', () => show().catch(reportFailure));
  await show();
  document.body.dataset.ready = 'true';
  setTimeout(userDecimalSeparator);
  // Offline after the first visit, once the page is ready; it works without the service worker
  // too (file://, or a browser that has none).
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch((failure) => console.warn('no offline copy:', failure));
  }
}

start().catch(reportFailure);
