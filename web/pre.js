// Runs inside the program's JavaScript, before main: the save folder lives in IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/libsdl');  // where the game's data folder is made
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('saved-data');
  FS.syncfs(true, (error) => {
    if (error) console.error('The saved games could not be read:', error);
    removeRunDependency('saved-data');
  });
});

// Writes the save folder through to IndexedDB; the game calls it after every change. A change
// while a write is under way is written when that one ends. dataPending: not all written yet.
Module.dataPending = false;
Module.persistData = (() => {
  let writing = false, again = false;
  const write = () => {
    writing = true;
    again = false;
    FS.syncfs(false, (error) => {
      if (error) console.error('The game could not be saved:', error);
      writing = false;
      if (again) write();
      else Module.dataPending = false;
    });
  };
  return () => {
    Module.dataPending = true;
    if (writing) again = true;
    else write();
  };
})();
