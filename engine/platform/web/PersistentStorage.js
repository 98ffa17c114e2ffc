// The data folder of the browser build lives in IndexedDB. It is mounted and read in before main
// runs (a run dependency holds the start), so the first read already sees the stored progress;
// a flush (fsync) of a file under it asks the engine for a commit, and a commit writes the
// folder back with FS.syncfs, one at a time.
(function() {
  var root = '/persistent';
  var busy = false;
  var again = false;

  function commit() {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function(err) {
      busy = false;
      if (err) {
        console.warn('browser storage: the progress could not be written: ' + err);
      } else {
        Module['storageCommits'] = (Module['storageCommits'] || 0) + 1;
        if (typeof window !== 'undefined') window.dispatchEvent(new Event('zr-storage-committed'));
      }
      if (again) {
        again = false;
        commit();
      }
    });
  }
  Module['zrCommitStorage'] = commit;
  Module['storageCommits'] = 0;

  if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    // Files of the in-memory file system (IndexedDB's included) share this table of stream
    // operations, made when the first node was; it has no fsync of its own.
    var ops = MEMFS.ops_table.file.stream;
    var flush = ops.fsync;
    ops.fsync = function(stream) {
      if (stream.path && stream.path.indexOf(root + '/') === 0) Module['_zr_storage_request_commit']();
      return flush ? flush(stream) : 0;
    };
    addRunDependency('zr-persistent-storage');
    FS.syncfs(true, function(err) {
      if (err) console.warn('browser storage unavailable; progress lasts only while the page is open: ' + err);
      removeRunDependency('zr-persistent-storage');
    });
  });
})();
