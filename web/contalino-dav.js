// The class folder on the school's web server (Apache's mod_dav), mounted into the program's file
// system so that the program reads and writes it as a PC reads and writes the Samba share: each
// file call is one WebDAV request, made synchronously (the program's file calls wait for their
// answer). A file is created exclusively with "PUT If-None-Match: *" (the server refuses when it
// is there), written whole at each write (the server writes a PUT to a temporary file and renames
// it, so a reader sees the old file or the new one), renamed with MOVE, deleted with DELETE.
'use strict';

globalThis.contalinoDav = {
  // The C library's error numbers as this emscripten numbers them (WASI's).
  errno: { EACCES: 2, EEXIST: 20, EINVAL: 28, EIO: 29, EISDIR: 31, ENOENT: 44, ENOTDIR: 54, ENOTEMPTY: 55, EPERM: 63 },
  folder: '/classe',
  requests: 0,
  base: '',
  FS: null,
  known: new Map(),  // path -> {at, attrs or null}: answers of the last few tenths of a second
  freshForMs: 300,

  url(path) {
    return this.base + path.split('/').filter((p) => p).map(encodeURIComponent).join('/');
  },
  fail(name) {
    throw new this.FS.ErrnoError(this.errno[name]);
  },
  failFor(status) {
    if (status === 404 || status === 409) this.fail('ENOENT');
    if (status === 401 || status === 403) this.fail('EACCES');
    if (status === 412) this.fail('EEXIST');
    this.fail('EIO');
  },
  request(method, path, headers = {}, body = null, binary = false) {
    this.requests++;
    const xhr = new XMLHttpRequest();
    xhr.open(method, this.url(path), false);
    for (const [k, v] of Object.entries(headers)) xhr.setRequestHeader(k, v);
    if (binary) xhr.overrideMimeType('text/plain; charset=x-user-defined');
    try {
      xhr.send(body);
    } catch (e) {
      this.fail('EIO');
    }
    return xhr;
  },
  bytesOf(xhr) {
    const text = xhr.responseText;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  },
  forget(path) {
    this.known.delete(path);
    this.known.delete(this.parentOf(path));
  },
  parentOf(path) {
    return path.replace(/\/[^/]*$/, '') || '/';
  },
  // PROPFIND: the attributes of path (depth 0) or of its entries too (depth 1); null when absent.
  propfind(path, depth) {
    const xhr = this.request('PROPFIND', path + (depth ? '/' : ''), { Depth: String(depth), 'Content-Type': 'application/xml' },
      '<?xml version="1.0"?><propfind xmlns="DAV:"><prop><resourcetype/><getcontentlength/><getlastmodified/></prop></propfind>');
    if (xhr.status === 404) return null;
    if (xhr.status !== 207) this.failFor(xhr.status);
    const doc = new DOMParser().parseFromString(xhr.responseText, 'application/xml');
    const entries = [];
    for (const r of doc.getElementsByTagNameNS('DAV:', 'response')) {
      const href = decodeURIComponent(r.getElementsByTagNameNS('DAV:', 'href')[0].textContent);
      const dir = r.getElementsByTagNameNS('DAV:', 'collection').length > 0;
      const length = r.getElementsByTagNameNS('DAV:', 'getcontentlength')[0];
      const modified = r.getElementsByTagNameNS('DAV:', 'getlastmodified')[0];
      entries.push({
        name: href.replace(/\/$/, '').split('/').pop(),
        dir,
        size: length ? Number(length.textContent) : 0,
        mtime: modified ? new Date(modified.textContent) : new Date(),
      });
    }
    return entries;
  },
  attrs(path) {
    const k = this.known.get(path);
    if (k && performance.now() - k.at < this.freshForMs && k.attrs !== undefined) return k.attrs;
    const entries = this.propfind(path, 0);
    const attrs = entries && entries.length ? entries[0] : null;
    this.known.set(path, { at: performance.now(), attrs });
    return attrs;
  },
  pathOf(node) {
    const parts = [];
    for (let n = node; n.parent !== n; n = n.parent) parts.unshift(n.name);
    return '/' + parts.join('/');
  },
  makeNode(parent, name, dir) {
    const FS = this.FS;
    const node = FS.createNode(parent, name, dir ? 0o40777 : 0o100666, 0);
    node.node_ops = this.nodeOps;
    node.stream_ops = this.streamOps;
    node.timestamp = Date.now();
    return node;
  },

  mount(module, base) {
    const dav = this;
    const FS = (this.FS = module.FS);
    this.base = base.endsWith('/') ? base : base + '/';
    // Nodes of the class folder are never kept in the file system's table of names: another PC
    // may create, rename or delete any file at any moment, so each lookup asks the server.
    const type = {};
    const addNode = FS.hashAddNode;
    FS.hashAddNode = (node) => {
      if (!node.mount || node.mount.type !== type) addNode(node);
    };
    const E = (f) => function (...args) {
      try {
        return f.apply(dav, args);
      } catch (e) {
        if (e instanceof FS.ErrnoError) throw e;
        throw new FS.ErrnoError(dav.errno.EIO);
      }
    };
    this.nodeOps = {
      getattr: E(function (node) {
        const a = this.attrs(this.pathOf(node));
        if (!a) this.fail('ENOENT');
        const size = node.contents && node.dirty ? node.contents.length : a.size;
        return { dev: 1, ino: node.id, mode: node.mode, nlink: 1, uid: 0, gid: 0, rdev: 0, size,
          atime: a.mtime, mtime: a.mtime, ctime: a.mtime, blksize: 4096, blocks: Math.ceil(size / 4096) };
      }),
      setattr: E(function (node, attr) {
        if (attr.size === undefined) return;
        const path = this.pathOf(node);
        const now = this.read(path).subarray(0, attr.size);
        const bytes = new Uint8Array(attr.size);
        bytes.set(now);
        this.write(path, bytes);
      }),
      lookup: E(function (parent, name) {
        const a = this.attrs(this.pathOf(parent) + '/' + name);
        if (!a) this.fail('ENOENT');
        return this.makeNode(parent, name, a.dir);
      }),
      mknod: E(function (parent, name, mode) {
        const path = this.pathOf(parent) + '/' + name;
        this.forget(path);
        if (FS.isDir(mode)) {
          const xhr = this.request('MKCOL', path + '/');
          if (xhr.status === 405) this.fail('EEXIST');
          if (xhr.status !== 201) this.failFor(xhr.status);
        } else {
          // Created only when absent: two PCs creating one lock file, one wins.
          const xhr = this.request('PUT', path, { 'If-None-Match': '*' }, new Uint8Array(0));
          if (xhr.status !== 201 && xhr.status !== 204) this.failFor(xhr.status);
        }
        return this.makeNode(parent, name, FS.isDir(mode));
      }),
      rename: E(function (node, newDir, newName) {
        const from = this.pathOf(node), to = this.pathOf(newDir) + '/' + newName;
        this.forget(from);
        this.forget(to);
        const xhr = this.request('MOVE', from + (FS.isDir(node.mode) ? '/' : ''),
          { Destination: new URL(this.url(to), location.href).href, Overwrite: 'T' });
        if (xhr.status !== 201 && xhr.status !== 204) this.failFor(xhr.status);
        node.name = newName;
        node.parent = newDir;
      }),
      unlink: E(function (parent, name) {
        const path = this.pathOf(parent) + '/' + name;
        this.forget(path);
        const xhr = this.request('DELETE', path);
        if (xhr.status !== 204 && xhr.status !== 200) this.failFor(xhr.status);
      }),
      rmdir: E(function (parent, name) {
        const path = this.pathOf(parent) + '/' + name;
        const entries = this.propfind(path, 1);
        if (entries && entries.length > 1) this.fail('ENOTEMPTY');
        this.forget(path);
        const xhr = this.request('DELETE', path + '/');
        if (xhr.status !== 204 && xhr.status !== 200) this.failFor(xhr.status);
      }),
      readdir: E(function (node) {
        const path = this.pathOf(node);
        const entries = this.propfind(path, 1);
        if (!entries) this.fail('ENOENT');
        const now = performance.now();
        const names = ['.', '..'];
        for (const e of entries.slice(1)) {
          names.push(e.name);
          this.known.set(path + '/' + e.name, { at: now, attrs: e });
        }
        return names;
      }),
      symlink: () => dav.fail('EPERM'),
      readlink: () => dav.fail('EPERM'),
    };
    this.streamOps = {
      open: E(function (stream) {
        const node = stream.node;
        if (FS.isDir(node.mode)) return;
        // O_TRUNC: the file starts empty (the file system has already truncated it on the server).
        node.contents = (stream.flags & 512) ? new Uint8Array(0) : this.read(this.pathOf(node));
        node.dirty = false;
      }),
      close: () => {},
      read: E(function (stream, buffer, offset, length, position) {
        const c = stream.node.contents || new Uint8Array(0);
        if (position >= c.length) return 0;
        const n = Math.min(length, c.length - position);
        buffer.set(c.subarray(position, position + n), offset);
        return n;
      }),
      write: E(function (stream, buffer, offset, length, position) {
        const node = stream.node;
        const old = node.contents || new Uint8Array(0);
        const bytes = new Uint8Array(Math.max(old.length, position + length));
        bytes.set(old);
        bytes.set(buffer.subarray(offset, offset + length), position);
        node.contents = bytes;
        node.dirty = true;
        this.write(this.pathOf(node), bytes);
        node.dirty = false;
        return length;
      }),
      llseek: E(function (stream, offset, whence) {
        let position = offset;
        if (whence === 1) position += stream.position;
        else if (whence === 2) position += (stream.node.contents || []).length;
        if (position < 0) this.fail('EINVAL');
        return position;
      }),
    };
    FS.mkdir(this.folder);
    type.mount = () => {
      const root = FS.createNode(null, '/', 0o40777, 0);
      root.node_ops = dav.nodeOps;
      root.stream_ops = dav.streamOps;
      return root;
    };
    FS.mount(type, {}, this.folder);
    return this.folder;
  },
  read(path) {
    // Always the server's file as it is now: another PC may have just changed it.
    const xhr = this.request('GET', path, { 'Cache-Control': 'no-cache' }, null, true);
    if (xhr.status !== 200) this.failFor(xhr.status);
    return this.bytesOf(xhr);
  },
  write(path, bytes) {
    this.forget(path);
    const xhr = this.request('PUT', path, {}, bytes);
    if (xhr.status !== 201 && xhr.status !== 204) this.failFor(xhr.status);
  },
};
