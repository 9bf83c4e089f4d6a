// The desktop's help pages in the page, in a dialog that F1 and the help button open on the page
// of the experiment shown.
import { el } from './dom.js';
import { ownText } from '../ownTexts.js';

export function openHelp(language, pageName) {
  const folder = language === 'de' ? 'de' : 'en';
  const frame = el('iframe', { src: `help/${folder}/${pageName}`, title: ownText('help') });
  const close = el('button', { type: 'button', className: 'help-close' }, '×');
  const dialog = el('dialog', { className: 'help', 'aria-label': ownText('help') }, close, frame);
  close.setAttribute('aria-label', ownText('close'));
  close.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => dialog.remove());
  document.body.append(dialog);
  dialog.showModal();
  close.focus();
}
