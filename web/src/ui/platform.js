// Everything that waits for the user or leaves the page: message boxes, the yes/no question,
// files to download or to open, and the clipboard. Experiments use nothing else for these.
import { el } from './dom.js';
import { ownText } from '../ownTexts.js';

function showMessage(message, buttons) {
  const box = document.getElementById('message');
  const textElement = document.getElementById('message-text');
  const row = document.getElementById('message-buttons');
  const returnFocus = document.activeElement;
  textElement.textContent = message;
  return new Promise((resolve) => {
    const close = (answer) => {
      box.hidden = true;
      row.replaceChildren();
      document.removeEventListener('keydown', onKey, true);
      returnFocus?.focus?.();
      resolve(answer);
    };
    const onKey = (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        close(buttons[buttons.length - 1].answer);
      }
    };
    row.replaceChildren(
      ...buttons.map(({ label, answer }) => el('button', { type: 'button', onclick: () => close(answer) }, label)),
    );
    box.hidden = false;
    document.addEventListener('keydown', onKey, true);
    row.firstChild.focus();
  });
}

export function information(message) {
  return showMessage(message, [{ label: 'OK', answer: true }]);
}

export function error(message) {
  return showMessage(message, [{ label: 'OK', answer: true }]);
}

// Yes or No; Escape answers No.
export function question(message) {
  return showMessage(message, [
    { label: ownText('yes'), answer: true },
    { label: ownText('no'), answer: false },
  ]);
}

// Yes, No or Cancel, answered as 'yes', 'no' or 'cancel'; Escape cancels.
export function questionWithCancel(message) {
  return showMessage(message, [
    { label: ownText('yes'), answer: 'yes' },
    { label: ownText('no'), answer: 'no' },
    { label: ownText('cancel'), answer: 'cancel' },
  ]);
}

export function download(fileName, bytes, type = 'application/octet-stream') {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = el('a', { href: url, download: fileName });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The file the user picks, as {name, bytes}; null when none is picked.
export function openFile(accept = '') {
  return new Promise((resolve) => {
    const input = el('input', { type: 'file', accept, hidden: true });
    input.addEventListener('change', async () => {
      const file = input.files[0];
      input.remove();
      resolve(file ? { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) } : null);
    });
    input.addEventListener('cancel', () => {
      input.remove();
      resolve(null);
    });
    document.body.append(input);
    input.click();
  });
}

export async function copyText(value) {
  await navigator.clipboard.writeText(value);
}
