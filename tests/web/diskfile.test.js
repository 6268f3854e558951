// The child's disk as one file (the page's "Scarica il dischetto" / "Apri un dischetto"): what is
// saved comes back whole, a damaged file is refused, and nothing is ever put outside the disk.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
require('../../web/contalino-pagina.js');
const { contalinoDiskFile: disk } = globalThis;

// A small file system with the calls the page uses, over a map of paths.
function memoryFs(files = {}) {
  const entries = new Map([['/', null]]);
  const FS = {
    entries,
    isDir: (mode) => mode === 1,
    stat: (p) => ({ mode: entries.get(p) === null ? 1 : 0, mtime: new Date(0) }),
    readdir: (d) => [...entries.keys()].filter((p) => p !== d && p.startsWith(d === '/' ? '/' : d + '/') &&
      !p.slice(d.length + 1).includes('/')).map((p) => p.slice(d.length + 1)),
    readFile: (p) => entries.get(p),
    analyzePath: (p) => ({ exists: entries.has(p) }),
    mkdir: (p) => entries.set(p, null),
    rmdir: (p) => entries.delete(p),
    unlink: (p) => entries.delete(p),
    writeFile: (p, data) => entries.set(p, data),
  };
  FS.mkdir('/disco');
  for (const [p, text] of Object.entries(files)) {
    let dir = '/disco';
    for (const part of p.split('/').slice(0, -1)) {
      dir += '/' + part;
      if (!entries.has(dir)) FS.mkdir(dir);
    }
    FS.writeFile('/disco/' + p, new TextEncoder().encode(text));
  }
  return FS;
}
const contentOf = (FS) => Object.fromEntries([...FS.entries].filter(([p, d]) => d !== null && p.startsWith('/disco/'))
  .map(([p, d]) => [p.slice(7), new TextDecoder().decode(d)]));

test('a disk saved as one file comes back whole', async () => {
  const longFolder = 'Impostazionikvr/precedenti/' + 'x'.repeat(60) + '/' + 'y'.repeat(40);
  const cases = [
    { 'Impostazionikvr/alunno.kvr': 'Contalinokvr\r\nAnna\r\n', 'eseguito00.kvr': '1\r\n2\r\n' },
    { 'Impostazionikvr/alunno.kvr': 'Contalinokvr\r\nNicolò\r\n', 'Impostazionikvr/nome-è.txt': 'città' },
    { [longFolder + '/modifica.txt']: 'a name longer than a tar header holds alone' },
    { 'vuoto.kvr': '' },
  ];
  for (const files of cases) {
    const saved = new Uint8Array(await disk.make(memoryFs(files), '/disco').arrayBuffer());
    const back = memoryFs({ 'da-togliere.kvr': 'the disk that was there before' });
    disk.put(back, '/disco', disk.read(saved));
    assert.deepEqual(contentOf(back), files);
  }
});

test('a damaged or foreign file is not taken for a disk', async () => {
  const saved = new Uint8Array(await disk.make(memoryFs({ 'a.kvr': 'x' }), '/disco').arrayBuffer());
  const damaged = saved.slice();
  damaged[10] ^= 0xff;
  assert.equal(disk.read(damaged), null);
  assert.equal(disk.read(new TextEncoder().encode('PK\u0003\u0004 not a tar archive'.padEnd(600, ' '))), null);
});

test('nothing outside the disk\'s folder is written, whatever names the file holds', () => {
  const FS = memoryFs();
  FS.writeFile('/programma-file', new Uint8Array([1]));
  disk.put(FS, '/disco', [
    { name: '../programma-file', data: new Uint8Array([2]) },
    { name: 'a/../../programma-file', data: new Uint8Array([3]) },
    { name: '/Impostazionikvr/alunno.kvr', data: new TextEncoder().encode('ok') },
  ]);
  assert.deepEqual([...FS.readFile('/programma-file')], [1]);
  assert.deepEqual(contentOf(FS), { 'Impostazionikvr/alunno.kvr': 'ok' });
});
