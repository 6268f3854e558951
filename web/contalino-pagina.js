// The web page's side of the child's program: starts the program's wasm, plays its sounds through
// Web Audio, keeps the child's disk in the browser's storage and reaches the class folder over WebDAV.
'use strict';

// Web Audio with the program's rules: one AudioContext for the page, each clip decoded whole, a new
// sound stops the one playing, the same sound asked for again while it plays goes on, a missing or
// undecodable file is silence. The program's sounds come from the page's folder (sounds/, Opus),
// each fetched when first asked for and then kept decoded; any other file (a name recorded in a
// child's folder) is read from the program's file system.
globalThis.contalinoAudio = {
  context: null,
  current: null,   // {path, source}: the sound playing or about to play
  serial: 0,
  decoded: new Map(),
  started: [],     // {path, duration} of each sound started, for whoever wants to know what was heard
  audioContext() {
    if (!this.context) this.context = new AudioContext();
    if (this.context.state === 'suspended') this.context.resume();
    return this.context;
  },
  urlOf(path) {
    const p = path.replace(/\/+/g, '/');
    if (!p.startsWith('/programma/')) return null;
    return 'sounds/' + p.slice('/programma/'.length).replace(/\.wav$/i, '.ogg').split('/').map(encodeURIComponent).join('/');
  },
  decode(bytes) {
    return this.audioContext().decodeAudioData(bytes).catch(() => null);
  },
  bufferOf(path, module) {
    const url = this.urlOf(path);
    if (url) {
      if (!this.decoded.has(url))
        this.decoded.set(url, fetch(url).then((r) => (r.ok ? r.arrayBuffer() : null)).then((b) => (b ? this.decode(b) : null))
          .catch(() => null));
      return this.decoded.get(url);
    }
    try {
      return this.decode(module.FS.readFile(path).slice().buffer);
    } catch (e) {
      return Promise.resolve(null);
    }
  },
  play(path, module) {
    if (this.current && this.current.path === path) return;  // it goes on
    this.stop();
    const token = ++this.serial;
    const playing = { path, source: null };
    this.current = playing;
    this.bufferOf(path, module).then((buffer) => {
      if (token !== this.serial) return;  // another sound came meanwhile
      if (!buffer) {
        this.current = null;
        return;
      }
      const context = this.audioContext();
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.onended = () => {
        if (this.current === playing) this.current = null;
      };
      playing.source = source;
      this.started.push({ path, duration: buffer.duration });
      source.start();
    });
  },
  stop() {
    if (this.current && this.current.source) {
      try {
        this.current.source.stop();
      } catch (e) { /* it had ended */ }
    }
    this.current = null;
    ++this.serial;
  },
  // After the first screen: the effect sounds and the numbers, decoded ahead of the first answer.
  prefetch(paths, module) {
    for (const p of paths) this.bufferOf(p, module);
  },
};

// The child's disk in the browser: the folder /disco of the program's file system is kept in the
// browser's IndexedDB. The program flushes each record and each rewritten file; each flush copies
// the folder into the storage (one copy at a time, one more when flushes came meanwhile).
globalThis.contalinoStorage = {
  folder: '/disco',
  running: false,
  pending: false,
  copies: 0,
  lastError: null,
  waiting: [],
  persist(module) {
    this.pending = true;
    if (!this.running) this.copy(module);
  },
  copy(module) {
    this.running = true;
    this.pending = false;
    module.FS.syncfs(false, (err) => {
      this.lastError = err || null;
      this.copies++;
      this.running = false;
      if (this.pending) return this.copy(module);
      const done = this.waiting;
      this.waiting = [];
      done.forEach((f) => f());
    });
  },
  // Resolves once everything flushed so far is in the storage.
  settled(module) {
    if (!this.running && !this.pending) return Promise.resolve();
    return new Promise((resolve) => this.waiting.push(resolve));
  },
};

// A disk as one file (a tar archive) to take to school and back: made from /disco, or put into it.
globalThis.contalinoDiskFile = {
  entries(FS, folder, prefix = '') {
    const out = [];
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      const stat = FS.stat(path);
      if (FS.isDir(stat.mode)) {
        out.push({ name: prefix + name + '/', dir: true, mtime: stat.mtime });
        out.push(...this.entries(FS, path, prefix + name + '/'));
      } else {
        out.push({ name: prefix + name, data: FS.readFile(path), mtime: stat.mtime });
      }
    }
    return out;
  },
  header(name, size, dir, mtime) {
    const h = new Uint8Array(512);
    const enc = new TextEncoder();
    let bytes = enc.encode(name), prefix = new Uint8Array(0);
    if (bytes.length > 100) {  // ustar: the folders in front go to the prefix field
      const cut = name.lastIndexOf('/', name.length - 2);
      prefix = enc.encode(name.slice(0, cut));
      bytes = enc.encode(name.slice(cut + 1));
      if (bytes.length > 100 || prefix.length > 155) throw new Error('name too long: ' + name);
    }
    const put = (at, text) => h.set(enc.encode(text), at);
    h.set(bytes, 0);
    put(100, dir ? '0000755\0' : '0000644\0');
    put(108, '0000000\0');
    put(116, '0000000\0');
    put(124, size.toString(8).padStart(11, '0') + '\0');
    put(136, Math.floor((mtime instanceof Date ? mtime.getTime() : Date.now()) / 1000).toString(8).padStart(11, '0') + '\0');
    put(148, '        ');
    put(156, dir ? '5' : '0');
    put(257, 'ustar\u000000');
    h.set(prefix, 345);
    let sum = 0;
    for (const b of h) sum += b;
    put(148, sum.toString(8).padStart(6, '0') + '\0 ');
    return h;
  },
  make(FS, folder) {
    const parts = [];
    for (const e of this.entries(FS, folder)) {
      const size = e.dir ? 0 : e.data.length;
      parts.push(this.header(e.name, size, e.dir, e.mtime));
      if (!e.dir) {
        parts.push(e.data);
        if (size % 512) parts.push(new Uint8Array(512 - (size % 512)));
      }
    }
    parts.push(new Uint8Array(1024));
    return new Blob(parts, { type: 'application/x-tar' });
  },
  // The files of a tar archive: [{name, data}] (folders implied); null when it is not one.
  read(bytes) {
    const dec = new TextDecoder();
    const text = (at, n) => dec.decode(bytes.subarray(at, at + n)).replace(/\0.*$/s, '');
    const files = [];
    for (let at = 0; at + 512 <= bytes.length;) {
      if (bytes.subarray(at, at + 512).every((b) => b === 0)) break;
      let sum = 0;
      for (let i = 0; i < 512; i++) sum += i >= 148 && i < 156 ? 32 : bytes[at + i];
      if (parseInt(text(at + 148, 8), 8) !== sum) return null;
      const prefix = text(at + 345, 155);
      const name = (prefix ? prefix + '/' : '') + text(at, 100);
      const size = parseInt(text(at + 124, 12), 8) || 0;
      const type = String.fromCharCode(bytes[at + 156] || 48);
      const start = at + 512;
      if (type === '0' || type === '\0') files.push({ name, data: bytes.slice(start, start + size) });
      at = start + Math.ceil(size / 512) * 512;
    }
    return files;
  },
  // Only plain relative names: nothing outside the disk's folder is ever written.
  safeName(name) {
    const parts = name.replace(/^\.\//, '').split('/').filter((p) => p !== '' && p !== '.');
    return parts.length && !parts.includes('..') ? parts : null;
  },
  put(FS, folder, files) {
    const clear = (f) => {
      for (const name of FS.readdir(f)) {
        if (name === '.' || name === '..') continue;
        const p = f + '/' + name;
        if (FS.isDir(FS.stat(p).mode)) {
          clear(p);
          FS.rmdir(p);
        } else FS.unlink(p);
      }
    };
    clear(folder);
    for (const file of files) {
      const parts = this.safeName(file.name);
      if (!parts) continue;
      let dir = folder;
      for (const p of parts.slice(0, -1)) {
        dir += '/' + p;
        if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
      }
      FS.writeFile(dir + '/' + parts[parts.length - 1], file.data);
    }
  },
};

// The page: starts the program, shows its two buttons for the disk, starts again after "Esci".
globalThis.contalinoPage = {
  module: null,
  ending: false,
  firstDrawnAt: null,
  texts: { download: 'Scarica il dischetto', open: 'Apri un dischetto' },
  // The school's settings (impostazioni.js), each of which the page's address may give instead:
  // index.html?classe=classi/classe-1A/ serves several classes from one page.
  settings() {
    const settings = Object.assign({ lingua: 'it', classe: '' }, globalThis.contalinoSettings || {});
    const asked = new URLSearchParams(location.search);
    for (const key of Object.keys(settings)) if (asked.has(key)) settings[key] = asked.get(key);
    if (!/^[a-z]{2,3}$/.test(settings.lingua)) settings.lingua = 'it';
    return settings;
  },
  setTexts(download, open) {
    this.texts = { download, open };
    document.getElementById('scarica').textContent = download;
    document.getElementById('apri-etichetta').textContent = open;
  },
  drawn() {
    if (this.firstDrawnAt !== null) return;
    requestAnimationFrame(() => requestAnimationFrame(() => {
      if (this.firstDrawnAt !== null) return;
      this.firstDrawnAt = performance.now();
      document.body.dataset.drawn = 'yes';
      const m = this.module;
      if (m) contalinoAudio.prefetch(['suoni/si1.wav', 'suoni/si2.wav', 'suoni/si3.wav', 'suoni/si4.wav', 'suoni/no.wav',
        'suoni/suono.wav'].map((p) => '/programma/' + p), m);
    }));
  },
  shown: [],  // {name, text} of each window the program showed, the last one in front
  windowShown(name, text) {
    this.shown.push({ name, text });
    if (name) document.title = 'Contalino - ' + name;
    document.getElementById('annuncio').textContent = text;
  },
  programEnds() {
    this.ending = true;
  },
  restart() {
    const m = this.module;
    const go = () => location.reload();
    if (m) contalinoStorage.persist(m);
    (m ? contalinoStorage.settled(m) : Promise.resolve()).then(go, go);
  },
  download() {
    const m = this.module;
    if (!m) return;
    const blob = contalinoDiskFile.make(m.FS, contalinoStorage.folder);
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = 'dischetto-contalino.tar';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  },
  async open(file) {
    const m = this.module;
    if (!m || !file) return;
    const files = contalinoDiskFile.read(new Uint8Array(await file.arrayBuffer()));
    if (!files) return;
    contalinoDiskFile.put(m.FS, contalinoStorage.folder, files);
    contalinoStorage.persist(m);
  },
  start() {
    const settings = this.settings();
    const screen = document.getElementById('schermo');
    const wake = () => contalinoAudio.audioContext();  // a browser lets sound start after a touch or a key
    addEventListener('pointerdown', wake, { once: true, capture: true });
    addEventListener('keydown', wake, { once: true, capture: true });
    document.getElementById('scarica').addEventListener('click', () => this.download());
    document.getElementById('apri').addEventListener('change', (e) => this.open(e.target.files[0]));
    const page = this;
    createQtAppInstance({
      qtContainerElements: [screen],
      thisProgram: '/programma/contalino',
      locateFile: (p) => p,
      preRun: [(m) => {
        page.module = m;
        // Qt finds the program's folder from the program's own file (the pictures, texts and fonts beside it).
        m.FS.mkdirTree('/programma');
        m.FS.writeFile('/programma/contalino', '');
        m.ENV.LANG = settings.lingua + '.UTF-8';
        m.ENV.LC_ALL = settings.lingua + '.UTF-8';
        m.FS.mkdir(contalinoStorage.folder);
        m.FS.mount(m.IDBFS || m.FS.filesystems.IDBFS, {}, contalinoStorage.folder);
        if (settings.classe && globalThis.contalinoDav) {
          m.ENV.CONTALINO_DISK = contalinoDav.mount(m, settings.classe);
        } else {
          m.ENV.CONTALINO_DISK = contalinoStorage.folder;
        }
        m.addRunDependency('disco');
        m.FS.syncfs(true, () => m.removeRunDependency('disco'));
      }],
      // The program ended ("Esci"): the page starts it again once the disk is in the storage.
      quit: (code, toThrow) => {
        page.restart();
        throw toThrow;
      },
      onAbort: () => {
        document.body.dataset.aborted = 'yes';
        if (page.ending) page.restart();  // what was left to end after "Esci" failed: start again all the same
      },
    }).then((m) => { page.module = m; });
  },
};
