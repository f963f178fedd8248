// The game's side of its web page, run before the module starts (linked with --pre-js).
//
//  - The data folder (/wobu-data, the game's default there) lives in the browser's IndexedDB: it
//    is loaded before main runs, and saved after every change: each write, rename or removal in it
//    schedules one save right after the frame that made it; saves never overlap, and one more
//    follows when something changed while one was running.
//  - The page's query string is the command line: ?autoplay=1&runs=1 is --autoplay=1 --runs=1;
//    the built-in player also prints its summary (--summary) for the page to show.
//  - ?export=1 does not start the game: it hands the stored files to the page, as a download
//    (a tar archive) and as Module.wobuExport (name -> base64) for tools that drive the page.
//
// The page calls Module.wobuStart() once the player has tapped (browsers let sound start only
// after a gesture); it may call it before the module is ready: the game starts when it is.
var WOBU_DATA_DIR = '/wobu-data';

var wobuSync = { busy: false, again: false, timer: null, saves: 0, error: null };
var wobuState = { dataLoaded: false, startAsked: false, started: false };

function wobuQuery() {
  return new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
}

// The query as command-line options, in order; keys must look like option names.
function wobuArguments(query) {
  var args = [];
  var hasAutoplay = false, hasSummary = false, hasSize = false;
  query.forEach(function (value, key) {
    if (key === 'export') return;
    if (!/^[a-z][a-z0-9-]*$/.test(key)) {
      err('wobu: the query key "' + key + '" is not an option name; it is ignored');
      return;
    }
    if (key === 'data-dir') {
      // Another folder would live only in memory and be lost with the page.
      err('wobu: the data folder of the page is ' + WOBU_DATA_DIR + '; data-dir is ignored');
      return;
    }
    if (key === 'autoplay') hasAutoplay = true;
    if (key === 'summary') hasSummary = true;
    if (key === 'size') hasSize = true;
    args.push(value === '' ? '--' + key : '--' + key + '=' + value);
  });
  if (hasAutoplay && !hasSummary) args.push('--summary');
  if (!hasSize && typeof window !== 'undefined') {
    // The window is the page's viewport, in CSS pixels (SDL scales for the display's density).
    var w = Math.max(1, Math.round(window.innerWidth)), h = Math.max(1, Math.round(window.innerHeight));
    args.push('--size=' + Math.min(w, 8192) + 'x' + Math.min(h, 8192));
  }
  return args;
}

function wobuInDataDir(path) {
  return typeof path === 'string' && (path === WOBU_DATA_DIR || path.indexOf(WOBU_DATA_DIR + '/') === 0);
}

function wobuSaveSoon() {
  if (wobuSync.busy) {
    wobuSync.again = true;
    return;
  }
  if (wobuSync.timer !== null) return;
  // After the frame that wrote: everything it changed goes in one save.
  wobuSync.timer = setTimeout(wobuSaveNow, 0);
}

function wobuSaveNow() {
  wobuSync.timer = null;
  wobuSync.busy = true;
  FS.syncfs(false, function (error) {
    wobuSync.busy = false;
    wobuSync.saves++;
    if (error) {
      wobuSync.error = String(error);
      err('wobu: the data folder could not be saved to IndexedDB: ' + error);
    }
    if (wobuSync.again) {
      wobuSync.again = false;
      wobuSaveSoon();
    }
  });
}

// Every way the game changes the data folder passes through one of these.
function wobuWatchDataFolder() {
  function wrap(name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(FS, arguments);
      var paths = pathOf.apply(null, arguments);
      for (var i = 0; i < paths.length; i++) {
        if (wobuInDataDir(paths[i])) {
          wobuSaveSoon();
          break;
        }
      }
      return result;
    };
  }
  function streamPath(stream) { return [stream && stream.path]; }
  function onePath(path) { return [path]; }
  wrap('write', streamPath);
  wrap('ftruncate', function (fd) { var s = FS.getStream(fd); return [s && s.path]; });
  wrap('truncate', function (path) { return [typeof path === 'string' ? path : path && path.path]; });
  wrap('rename', function (from, to) { return [from, to]; });
  wrap('unlink', onePath);
  wrap('rmdir', onePath);
  wrap('mkdir', onePath);
  wrap('symlink', function (target, path) { return [path]; });
}

function wobuStartWhenReady() {
  if (!wobuState.dataLoaded || !wobuState.startAsked || wobuState.started || !Module['calledRun']) return;
  wobuState.started = true;
  callMain(wobuArguments(wobuQuery()));
}

// --- export: the stored files as a tar archive ---------------------------------------------

function wobuListFiles(dir, prefix, out) {
  FS.readdir(dir).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var path = dir + '/' + name;
    var stat = FS.lstat(path);
    if (FS.isDir(stat.mode)) {
      wobuListFiles(path, prefix + name + '/', out);
    } else if (FS.isFile(stat.mode)) {
      out.push({ name: prefix + name, data: FS.readFile(path), mtime: stat.mtime });
    }
    // Links and anything else are not the game's files: left out.
  });
  return out;
}

function wobuTar(files) {
  var blocks = [];
  var encoder = new TextEncoder();
  function octal(value, width) {
    var s = Math.floor(value).toString(8);
    while (s.length < width - 1) s = '0' + s;
    return s + '\0';
  }
  files.forEach(function (file) {
    var name = encoder.encode(file.name);
    if (name.length > 99) {
      err('wobu: ' + file.name + ' has too long a name for the archive; it is left out');
      return;
    }
    var header = new Uint8Array(512);
    function put(offset, text) { header.set(encoder.encode(text), offset); }
    header.set(name, 0);
    put(100, '0000644\0');
    put(108, '0000000\0');
    put(116, '0000000\0');
    put(124, octal(file.data.length, 12));
    put(136, octal((file.mtime instanceof Date ? file.mtime.getTime() : Date.now()) / 1000, 12));
    put(148, '        ');
    put(156, '0');
    put(257, 'ustar\0');
    put(263, '00');
    var sum = 0;
    for (var i = 0; i < 512; i++) sum += header[i];
    put(148, octal(sum, 7) + ' ');
    blocks.push(header);
    blocks.push(file.data);
    var pad = (512 - (file.data.length % 512)) % 512;
    if (pad) blocks.push(new Uint8Array(pad));
  });
  blocks.push(new Uint8Array(1024));
  return new Blob(blocks, { type: 'application/x-tar' });
}

function wobuBase64(bytes) {
  var text = '';
  for (var i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

function wobuExport() {
  var files = wobuListFiles(WOBU_DATA_DIR, '', []);
  var byName = {};
  var bytes = 0;
  files.forEach(function (f) {
    byName[f.name] = wobuBase64(f.data);
    bytes += f.data.length;
  });
  Module['wobuExport'] = byName;
  out('wobu-export: ' + files.length + ' files, ' + bytes + ' bytes');
  if (typeof document !== 'undefined') {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(wobuTar(files));
    link.download = 'wobu-tower-data.tar';
    document.body.appendChild(link);
    link.click();
  }
  if (Module['onExported']) Module['onExported'](files.length, bytes);
}

// --- start-up --------------------------------------------------------------------------------

Module['noInitialRun'] = true;
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(WOBU_DATA_DIR);
  FS.mount(IDBFS, {}, WOBU_DATA_DIR);
  addRunDependency('wobu-data');
  FS.syncfs(true, function (error) {
    if (error) err('wobu: the saved data could not be read from IndexedDB: ' + error);
    wobuState.dataLoaded = true;
    removeRunDependency('wobu-data');
    if (wobuQuery().has('export')) {
      wobuExport();
      return;
    }
    wobuWatchDataFolder();
  });
});
Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function () {
  if (Module['onReady']) Module['onReady'](wobuQuery().has('export'));
  wobuStartWhenReady();
});

Module['wobuStart'] = function () {
  if (wobuQuery().has('export')) return;
  wobuState.startAsked = true;
  wobuStartWhenReady();
};
// True when every change of the data folder is in IndexedDB.
Module['wobuStorageIdle'] = function () {
  return !wobuSync.busy && !wobuSync.again && wobuSync.timer === null;
};
Module['wobuStorageSaves'] = function () { return wobuSync.saves; };

if (typeof window !== 'undefined') {
  // The last chance to keep what the game wrote since the last save.
  window.addEventListener('pagehide', function () {
    if (wobuState.dataLoaded && !wobuQuery().has('export')) wobuSaveNow();
  });
}
