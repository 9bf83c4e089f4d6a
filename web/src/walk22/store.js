// Window 2.2's data set kept in the browser, as the desktop keeps it in its temp file: the two
// heading lines and one record per point, written after every point, so that a closed tab or a
// crash loses nothing. One tab at a time holds the store (a Web Lock, as the desktop locks its
// temp file against a second copy of the program); another tab keeps its data set in the page only.
const databaseName = 'vyk-22';
const lockName = 'vyk-22-data-set';

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new DOMException('aborted', 'AbortError'));
  });
}

// A store full to its quota: the browser's own error, wherever it surfaces.
export function isQuotaError(failure) {
  return failure?.name === 'QuotaExceededError';
}

export class DataSetStore {
  static async open() {
    const opening = indexedDB.open(databaseName, 1);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore('lines', { autoIncrement: true });
      opening.result.createObjectStore('meta');
    };
    return new DataSetStore(await request(opening));
  }

  constructor(database) {
    this.database = database;
  }

  // {header, saved, lines}: what was kept; header '' when nothing was.
  async read() {
    const transaction = this.database.transaction(['lines', 'meta'], 'readonly');
    const [lines, meta] = await Promise.all([
      request(transaction.objectStore('lines').getAll()),
      request(transaction.objectStore('meta').get('set')),
    ]);
    return { header: meta?.header ?? '', saved: meta?.saved ?? false, lines };
  }

  // One point's line, in a transaction of its own: every point is kept as soon as it is made.
  append(line) {
    const transaction = this.database.transaction('lines', 'readwrite');
    transaction.objectStore('lines').add(line);
    return finished(transaction);
  }

  // Whether the points kept are saved in a file too; saved points are not offered back.
  setSaved(saved, header) {
    const transaction = this.database.transaction('meta', 'readwrite');
    transaction.objectStore('meta').put({ header, saved }, 'set');
    return finished(transaction);
  }

  // The whole data set replaced in one transaction: the old one stays whole if it fails.
  replace(header, lines, saved) {
    const transaction = this.database.transaction(['lines', 'meta'], 'readwrite');
    const store = transaction.objectStore('lines');
    store.clear();
    for (const line of lines) store.add(line);
    transaction.objectStore('meta').put({ header, saved }, 'set');
    return finished(transaction);
  }
}

// Takes the store's lock for the rest of the page's life; false when another tab holds it.
export function takeStoreLock() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      // Held until the page goes: a lock's callback holds it while its promise is pending.
      return lock ? new Promise(() => {}) : undefined;
    });
  });
}
