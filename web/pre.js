// Runs inside the program's JavaScript, before main. The save folder (under /libsdl, where SDL
// makes the game's data folder) is kept in IndexedDB, one record per file, and the game plays in
// one tab at a time, so that no tab saves over another's progress. (The build's minifier knows
// no `?.`.)
//
// The page gives Module.showMessage(text, button, onPress), which covers the game with a line
// and, when `button` is given, a button.
const savesDatabase = 'wordreef-saves';
const filesStore = 'files';
const savedFolder = '/libsdl/';
const gameLock = 'wordreef';
const kUnreadable = 'Your saved games could not be opened. Close other Word Reef tabs and reload.';
const kOpenElsewhere = 'Word Reef is open in another tab.';
const kMovedAway = 'Word Reef is now open in another tab.';
const kPlayHere = 'Play here';
const kOpenTries = 3;        // an open that fails is tried again after a second, then two
const kWriteSeconds = 10;    // a write that has not finished by then counts as failed
const kRetryMostSeconds = 30;  // the longest wait before a failed write is tried again
const kRefusedEveryTime = 6;   // failures in a row that mean this browser keeps nothing
const kNotKept = 'This browser is not keeping the games played here. ' +
  'They will be lost when this tab is closed.';
const kCleared = 'This browser has cleared the saved games, so the players start again. ' +
  'Word Reef has asked it to keep them from now on.';
const saveFileName = '/playerInfo.dat';
const savedKey = 'wordreef-has-saves';  // in localStorage: players were saved in IndexedDB

// The request's result, or its error.
const done = (request) => new Promise((resolve, reject) => {
  request.onsuccess = () => resolve(request.result);
  request.onerror = () => reject(request.error);
});
const finished = (transaction) => new Promise((resolve, reject) => {
  transaction.oncomplete = resolve;
  transaction.onerror = transaction.onabort = () =>
    reject(transaction.error ?? new Error('the write was cut short'));
});
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let saves = null;  // the open database, once the saved files are read

async function openSaves() {
  for (let tries = 1; ; ++tries) {
    try {
      const request = indexedDB.open(savesDatabase, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(filesStore);
      const db = await done(request);
      // A connection the browser closes (its storage went away) is opened anew at the next write.
      db.onclose = () => {
        if (saves === db) saves = null;
      };
      return db;
    } catch (error) {
      console.warn(`The saved games could not be opened (try ${tries} of ${kOpenTries}):`, error);
      if (tries === kOpenTries) throw error;
      await sleep(1000 * tries);
    }
  }
}

// Every saved file into the program's file system; throws when they cannot all be read, so
// that the game never starts on an empty folder in place of a full one. Returns whether the
// players' file was among them.
async function readSaves(db) {
  const store = db.transaction(filesStore, 'readonly').objectStore(filesStore);
  const [paths, contents] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
  paths.forEach((path, i) => {
    if (typeof path !== 'string' || !path.startsWith(savedFolder) || path.includes('/../') ||
        !(contents[i] instanceof Uint8Array)) return;  // not a file of the game's: left alone
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, contents[i]);
  });
  return paths.some((path) => typeof path === 'string' && path.endsWith(saveFileName));
}

// Writes changed files through to IndexedDB, each file whole: a file that is gone is deleted,
// nothing else. A change while a write is under way is written when that one ends. A write that
// fails (refused, or not finished in kWriteSeconds and given up) shows the game's notice, and
// its files are written again by themselves: after 1, 2, 4... seconds, and at once when the
// page is hidden, as a tab that is closed is hidden first.
// Module.dataPending: a write is under way; Module.dataUnsaved(): a change is not kept yet.
Module.dataPending = false;
const changed = new Set();
let again = false;
let written = Promise.resolve();
let failures = 0;    // writes failed in a row
let retry = null;    // the timer of the next try after a failure
let toldNotKept = false;
let writing = true;  // until another tab has taken the game over
Module.dataUnsaved = () => Module.dataPending || changed.size > 0;

// Writes `paths` in one transaction; throws when it fails or has not ended in kWriteSeconds,
// and then aborts it, so that a stuck write gives way to the next try.
async function write(paths) {
  let transaction;
  const attempt = (async () => {
    saves ??= await openSaves();
    transaction = saves.transaction(filesStore, 'readwrite');
    const store = transaction.objectStore(filesStore);
    for (const path of paths) {
      if (FS.analyzePath(path).exists) store.put(FS.readFile(path), path);
      else store.delete(path);
    }
    await finished(transaction);
  })();
  attempt.catch(() => {});  // its failure is the race's
  try {
    await Promise.race([attempt, sleep(kWriteSeconds * 1000).then(() => {
      throw new Error(`not written after ${kWriteSeconds} s`);
    })]);
  } catch (error) {
    try {
      if (transaction) transaction.abort();
    } catch (ended) {}  // it had ended, one way or the other
    throw error;
  }
}

function writeChanges() {
  clearTimeout(retry);
  retry = null;
  if (!writing) return;
  if (Module.dataPending) {
    again = true;
    return;
  }
  Module.dataPending = true;
  again = false;
  const paths = [...changed];
  changed.clear();
  written = (async () => {
    try {
      await write(paths);
      failures = 0;
    } catch (error) {
      console.warn('The game could not be saved:', error);
      for (const path of paths) changed.add(path);
      if (++failures === 1) Module._wordreef_save_failed();
      if (failures === kRefusedEveryTime && !toldNotKept) {
        toldNotKept = true;
        Module.showMessage(kNotKept, 'OK', () => Module.showMessage(null));
      }
    }
    if (failures === 0 && paths.some((path) => path.endsWith(saveFileName)))
      localStorage.setItem(savedKey, '1');
    Module.dataPending = false;
    if (again) writeChanges();
    else if (changed.size > 0)
      retry = setTimeout(writeChanges, Math.min(2 ** (failures - 1), kRetryMostSeconds) * 1000);
  })();
}
// The game calls this after every change to a file of its data folder.
Module.persistFile = (path) => {
  changed.add(path);
  writeChanges();
};
addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden' && changed.size > 0) writeChanges();
});
// Resolves when every change is kept, tried again at once and then each second; or, where
// storage refuses every write, when that has been said.
async function allSaved() {
  while (Module.dataUnsaved() && failures < kRefusedEveryTime) {
    if (!Module.dataPending) writeChanges();
    await written;
    if (changed.size > 0) await sleep(1000);
  }
}

// ---- one tab at a time ----
// The tab that plays holds the lock; another tab that wants to play asks it through
// localStorage to stop, and it lets go once its saves are written. Browsers without the Web
// Locks API keep a heartbeat in localStorage instead.
const tabId = `${Date.now()}-${Math.random()}`;
const takeOverKey = 'wordreef-take-over';
const heartbeatKey = 'wordreef-playing';

function lockWithWebLocks() {
  let release;
  return {
    tryTake: () => new Promise((resolve) => {
      navigator.locks.request(gameLock, { ifAvailable: true }, (lock) => {
        resolve(lock !== null);
        if (lock) return new Promise((r) => { release = r; });
      });
    }),
    take: () => new Promise((resolve) => {
      navigator.locks.request(gameLock, () => {
        resolve();
        return new Promise((r) => { release = r; });
      });
    }),
    release: () => release(),
  };
}

function lockWithHeartbeat() {
  let beating;
  const heldElsewhere = () => {
    const beat = JSON.parse(localStorage.getItem(heartbeatKey) ?? 'null');
    return beat !== null && beat.tab !== tabId && Date.now() - beat.at < 3000;
  };
  const hold = () => {
    const beat = () => localStorage.setItem(heartbeatKey, JSON.stringify({ tab: tabId, at: Date.now() }));
    beat();
    beating = setInterval(beat, 1000);
  };
  return {
    tryTake: async () => !heldElsewhere() && (hold(), true),
    take: async () => {
      while (heldElsewhere()) await sleep(250);
      hold();
    },
    release: () => {
      clearInterval(beating);
      localStorage.removeItem(heartbeatKey);
    },
  };
}

const lock = navigator.locks ? lockWithWebLocks() : lockWithHeartbeat();

// Resolves once this tab holds the game; until then the page offers to take it over.
let playing = false;
async function holdTheGame() {
  if (!(await lock.tryTake())) {
    await new Promise((resolve) => Module.showMessage(kOpenElsewhere, kPlayHere, resolve));
    Module.showMessage('Loading…');
    localStorage.setItem(takeOverKey, tabId);
    await lock.take();
    Module.showMessage(null);
  }
  playing = true;
}

// Another tab takes over (or, without Web Locks, has taken over): this one stops, writes what
// it has, and lets go.
addEventListener('storage', async (event) => {
  const other = event.key === takeOverKey ? event.newValue
    : event.key === heartbeatKey && event.newValue ? JSON.parse(event.newValue).tab : tabId;
  if (!playing || other === tabId) return;
  playing = false;
  Module.showMessage(kMovedAway, kPlayHere, () => location.reload());
  if (Module.calledRun) Module._wordreef_stop();
  await allSaved();
  writing = false;  // from now on the other tab's saves are the ones kept
  lock.release();
});

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  addRunDependency('saved-data');
  holdTheGame()
    .then(openSaves)
    .then(async (db) => {
      const found = await readSaves(db);
      saves = db;
      // Players were saved here, and the browser has since thrown its storage away.
      if (!found && localStorage.getItem(savedKey)) {
        localStorage.removeItem(savedKey);
        Module.showMessage(kCleared, 'OK', () => {
          Module.showMessage(null);
          if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
        });
      }
      removeRunDependency('saved-data');
    })
    .catch((error) => {
      console.warn('The saved games could not be read:', error);
      Module.showMessage(kUnreadable);
    });
});
