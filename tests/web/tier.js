// The browser tier: Debian's Chromium (driven by playwright-core) runs the web page served by an
// Apache of the test's own, with a class folder over WebDAV, as a tablet in a school would.
// Usage: node tier.js BASE_URL CLASS_FOLDER DISK_TAR SCREENSHOTS_DIR ACCESS_LOG CONTALINO_DISCO
// (TIER_ONLY=N runs the Nth check alone; TIER_TRACE=1 prints each window waited for.)
'use strict';
const { chromium } = require('playwright-core');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const [base, classFolder, diskTar, shots, accessLog, disco] = process.argv.slice(2);
const classUrl = base + '/?classe=classi/1A/';
const EXIT_QUESTION_EN = 'Do you want to leave the program?';
const deadline = 60000;  // generous: a loaded machine may be slow, a working one is far quicker

// Every Web Audio sound the page starts, with how it ended: by itself (its whole length) or stopped.
function instrumentWebAudio() {
  const audio = { contexts: 0, starts: [] };
  globalThis.testAudio = audio;
  const Original = globalThis.AudioContext;
  globalThis.AudioContext = class extends Original {
    constructor(...a) {
      super(...a);
      audio.contexts++;
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...a) {
    const played = { duration: this.buffer.duration, ended: false, stopped: false, path: null };
    const heard = globalThis.contalinoAudio && contalinoAudio.started[contalinoAudio.started.length - 1];
    if (heard) played.path = heard.path;
    this.testPlayed = played;
    this.addEventListener('ended', () => { played.ended = true; });
    audio.starts.push(played);
    return start.apply(this, a);
  };
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...a) {
    if (this.testPlayed && !this.testPlayed.ended) this.testPlayed.stopped = true;
    return stop.apply(this, a);
  };
}

// A page that stops answering also stops Playwright's own timeouts (they are kept by the page):
// after a minute and a half without a step done, each open page is paused by the debugger and
// its stack and console printed, then the run ends.
const openPages = [];
let lastStep = Date.now();
const stepDone = () => { lastStep = Date.now(); };
async function whereIsEachPage() {
  for (const { url, said, cdp } of openPages) {
    console.log(`page ${url}: its console's last lines:\n  ${said.join('\n  ')}`);
    try {
      const paused = new Promise((resolve) => cdp.once('Debugger.paused', resolve));
      cdp.send('Debugger.pause').catch(() => {});
      const p = await Promise.race([paused, new Promise((resolve) => setTimeout(() => resolve(null), 10000))]);
      if (!p) {
        console.log('  not paused within 10 s (the page is idle, waiting)');
        continue;
      }
      console.log('  paused in:\n  ' + p.callFrames.slice(0, 40).map((f) => `${f.functionName || '?'} ${f.url.split('/').pop()}:${f.location.lineNumber}`).join('\n  '));
      const r = await cdp.send('Debugger.evaluateOnCallFrame', { callFrameId: p.callFrames[0].callFrameId,
        expression: '(globalThis.qtTrace || []).slice(-8).join("\\n")' });
      console.log('  trace:\n' + (r.result.value || r.result.description));
    } catch (e) {
      console.log('  no stack: ' + e.message);
    }
  }
}
setInterval(async () => {
  if (Date.now() - lastStep < 90000) return;
  lastStep = Infinity;
  console.log('No step done for 90 s: where each page is');
  await whereIsEachPage();
  process.exit(3);
}, 5000).unref();

// Each page in a browser of its own, as each tablet is a device of its own: pages of one browser
// share its GPU process, whose software WebGL a page closed with a box open was seen to stall.
async function openPage(unused, url, { touch = false } = {}) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
    args: ['--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader'] });
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, hasTouch: touch, locale: 'en-US' });
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    await browser.close();
  };
  await context.addInitScript(instrumentWebAudio);
  const page = await context.newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message));
  const said = [];
  page.on('console', (m) => {
    said.push(m.text());
    if (said.length > 40) said.shift();
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Debugger.enable');  // now: a page that has stopped answering takes no new command
  openPages.push({ url, page, said, cdp });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.drawn === 'yes', null, { timeout: deadline });
  return { context, page };
}
const shown = (page) => page.evaluate(() => contalinoPage.shown.slice());
async function waitWindow(page, wanted) {  // the window in front: a screen's name or a box's words
  if (process.env.TIER_TRACE) console.log('waiting for', wanted);
  await page.waitForFunction((w) => {
    const s = contalinoPage.shown[contalinoPage.shown.length - 1];
    return s && (s.name === w || (w.startsWith('box:') && s.text.includes(w.slice(4))));
  }, wanted, { timeout: deadline });
  stepDone();
}
async function press(page, how, [x, y]) {
  if (how === 'tap') await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
  stepDone();
}
const audio = (page) => page.evaluate(() => JSON.parse(JSON.stringify(testAudio)));
async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, name + '.png') });
}
const requestsSince = (start) => fs.readFileSync(accessLog, 'utf8').split('\n').slice(start).filter((l) => l);
const logLength = () => fs.readFileSync(accessLog, 'utf8').split('\n').length - 1;

// Where the controls are on a 1280 x 800 page (the designs fitted to the page).
const at = {
  // The menu's "Esci" is where the start screen's "Avvio" is: pressed away from Avvio's spot, so
  // that the two clicks are not one double click.
  avvio: [640, 695], menuExit: [480, 730], percorso: [640, 105], firstChild: [380, 400], boxOk: [640, 455],
  firstExercise: [324, 85], menuEsci: [25, 11], digit: (d) => [90 + (d - 1) * 138, 140], avanti: [964, 497],
};

// From the progress page, the first exercise of the path (Form00: a number is heard, the child
// presses its digit, then "avanti") done to its end: each answer's sound is one Web Audio play
// heard whole.
async function pathExercise(page, how, required) {
  await press(page, how, at.firstExercise);
  await waitWindow(page, 'box:Devi eseguire');
  await page.keyboard.press('Enter');
  await waitWindow(page, 'Form00');
  for (let i = 0; i < required; i++) {
    await page.waitForFunction((n) => contalinoAudio.started.filter((s) => /VOCI\/\d\.wav$/.test(s.path)).length > n, i,
      { timeout: deadline });
    const heard = await page.evaluate(() => contalinoAudio.started.filter((s) => /VOCI\/\d\.wav$/.test(s.path)).pop().path);
    const number = Number(heard.match(/(\d)\.wav$/)[1]);
    const before = (await audio(page)).starts.length;
    await press(page, how, at.digit(number));
    await page.waitForFunction((n) => testAudio.starts.length > n && testAudio.starts[n].ended, before, { timeout: deadline });
    const answer = (await audio(page)).starts.slice(before);
    assert.equal(answer.length, 1, `answer ${i + 1}: one sound, not ${answer.length}`);
    assert.match(answer[0].path, /suoni\/si\d\.wav$/, `answer ${i + 1} is right: the cheerful sound`);
    assert.ok(answer[0].ended && !answer[0].stopped, `answer ${i + 1}: the sound played its whole length`);
    assert.ok(answer[0].duration > 0.2, `answer ${i + 1}: the whole clip decoded (${answer[0].duration} s)`);
    if (i === 0) await shot(page, `form00-${how}`);
    await press(page, how, at.avanti);  // the next task; after the last, the completion step
  }
  // The completion's boxes (the time, the report) answered until the progress page is back.
  const progressPages = (await shown(page)).filter((s) => s.name === 'FormBarre0').length;
  for (let i = 0; i < 12; i++) {  // each box is two windows in front: itself, then the screen behind
    const count = (await shown(page)).length;
    await page.waitForFunction((n) => contalinoPage.shown.length > n, count - 1, { timeout: deadline });
    const last = (await shown(page)).pop();
    if (last.name === 'FormBarre0' && (await shown(page)).filter((s) => s.name === 'FormBarre0').length > progressPages) return;
    if (last.text) await page.keyboard.press('Enter');
    await page.waitForFunction((n) => contalinoPage.shown.length > n, count, { timeout: deadline });
  }
  assert.fail('the progress page came back after the exercise');
}

const checks = [];
function check(name, f) {
  checks.push({ name, f });
}

check('the start screen is drawn; Italian whatever the browser\'s language, English when the school sets it', async (browser) => {
  for (const [query, exitQuestion] of [['', 'Vuoi uscire dal programma?'], ['?lingua=en', EXIT_QUESTION_EN]]) {
    const { context, page } = await openPage(browser, base + '/' + query);  // the browser says en-US
    await waitWindow(page, 'FormAvvio');
    if (!query) await shot(page, 'avvio-1280x800');
    await press(page, 'click', at.avvio);
    await waitWindow(page, 'FormMenu');
    await press(page, 'click', at.menuExit);
    await waitWindow(page, 'box:' + exitQuestion);
    await context.close();
  }
});

check('a child of the server\'s class goes through "Chi sei?" and a path exercise by clicks; the record is on the server', async (browser) => {
  const { context, page } = await openPage(browser, classUrl);
  await press(page, 'click', at.avvio);
  await waitWindow(page, 'FormMenu');
  await press(page, 'click', at.percorso);
  await waitWindow(page, 'FormChiSei');
  await shot(page, 'chi-sei');
  await press(page, 'click', at.firstChild);
  await waitWindow(page, 'box:Ciao Anna');
  assert.ok(fs.existsSync(path.join(classFolder, 'Anna', '.contalino-lock')), 'the child\'s lock is on the server');
  await page.keyboard.press('Enter');
  await waitWindow(page, 'FormBarre0');

  // A second tablet is refused the child while the first holds her, and writes nothing for her.
  const lockBefore = fs.readFileSync(path.join(classFolder, 'Anna', '.contalino-lock'));
  const second = await openPage(browser, classUrl);
  await press(second.page, 'click', at.avvio);
  await waitWindow(second.page, 'FormMenu');
  await press(second.page, 'click', at.percorso);
  await waitWindow(second.page, 'FormChiSei');
  const logStart = logLength();
  await press(second.page, 'click', at.firstChild);
  await second.page.waitForFunction(() => contalinoPage.shown[contalinoPage.shown.length - 1].text !== '', null, { timeout: deadline });
  const refusal = (await shown(second.page)).pop();
  await shot(second.page, 'second-tablet-refused');
  assert.match(refusal.text, /Anna sta già lavorando su un altro computer/, 'the second tablet does not take the child');
  // (It may ask the server's clock with a probe file of its own, made and deleted.)
  const writes = requestsSince(logStart).filter((l) => /"(PUT|MOVE|DELETE|MKCOL)/.test(l) && !/\.contalino-clock-/.test(l));
  assert.deepEqual(writes, [], 'the second tablet wrote nothing for the child on the server');
  assert.deepEqual(fs.readFileSync(path.join(classFolder, 'Anna', '.contalino-lock')), lockBefore);
  await second.page.keyboard.press('Enter');
  await waitWindow(second.page, 'FormChiSei');

  await pathExercise(page, 'click', 2);
  await shot(page, 'barre-after-exercise');
  const memory = await page.evaluate(() => (performance.memory ? performance.memory.usedJSHeapSize : 0));
  const wasm = await page.evaluate(() => contalinoPage.module.HEAP8.length);
  console.log(`figure: page memory after the exercise: JS heap ${(memory / 1048576).toFixed(1)} MB, wasm memory ${(wasm / 1048576).toFixed(1)} MB`);
  const report = execFileSync(disco, ['classe', classFolder], { encoding: 'utf8', env: { ...process.env, LANG: 'C.UTF-8' } });
  const row = (name) => report.split('\n').find((l) => l.startsWith(name + ' '));
  assert.match(row('Anna'), /\| fatto$/, `contalino-disco classe shows Anna's exercise done:\n${report}`);
  assert.doesNotMatch(row('Bruno'), /fatto/, report);
  assert.ok(fs.existsSync(path.join(classFolder, 'Anna', 'eseguito00.kvr')), 'the record is in the child\'s folder on the server');

  // "Esci" gives the child back: the lock leaves the server and the page is at its start again.
  await press(page, 'click', at.menuEsci);
  await waitWindow(page, 'box:Vuoi tornare al menù?');
  await page.keyboard.press('Enter');
  await waitWindow(page, 'FormMenu');
  await press(page, 'click', at.menuExit);
  await waitWindow(page, 'box:Vuoi uscire dal programma?');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.body.dataset.drawn === 'yes' && contalinoPage.shown.length === 1, null,
    { timeout: deadline });
  assert.ok(!fs.existsSync(path.join(classFolder, 'Anna', '.contalino-lock')), 'the lock was given back');
  await context.close();

  // The second tablet, which saw the child held, finds her free now (it asks the server again).
  await press(second.page, 'click', at.firstChild);
  await waitWindow(second.page, 'box:Ciao Anna');
  assert.ok(fs.existsSync(path.join(classFolder, 'Anna', '.contalino-lock')), 'the second tablet holds her now');
  await second.context.close();
});

check('a disk opened in the browser stays after a reload, and a record written by taps stays too', async (browser) => {
  const { context, page } = await openPage(browser, base + '/', { touch: true });
  await page.setInputFiles('#apri', diskTar);
  await page.waitForFunction(() => contalinoPage.module.FS.analyzePath('/disco/Impostazionikvr/alunno.kvr').exists &&
    contalinoStorage.copies > 0 && !contalinoStorage.running, null, { timeout: deadline });
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.drawn === 'yes', null, { timeout: deadline });
  assert.ok(await page.evaluate(() => contalinoPage.module.FS.analyzePath('/disco/Impostazionikvr/alunno.kvr').exists),
    'the disk is still in the browser after a reload');
  await press(page, 'tap', at.avvio);
  await waitWindow(page, 'FormMenu');
  await press(page, 'tap', at.percorso);
  await waitWindow(page, 'box:Inserisci il tuo floppy');
  await page.keyboard.press('Enter');
  await waitWindow(page, 'box:Ciao Carla');
  await page.keyboard.press('Enter');
  await waitWindow(page, 'FormBarre0');
  const copies = await page.evaluate(() => contalinoStorage.copies);
  await pathExercise(page, 'tap', 2);
  await page.waitForFunction((n) => contalinoStorage.copies > n && !contalinoStorage.running, copies, { timeout: deadline });
  const record = () => page.evaluate(() => {
    const FS = contalinoPage.module.FS;
    return FS.analyzePath('/disco/eseguito00.kvr').exists ? FS.readFile('/disco/eseguito00.kvr', { encoding: 'utf8' }) : '';
  });
  const written = await record();
  assert.ok(written.length > 0, 'a record was written on the browser\'s disk');
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.drawn === 'yes', null, { timeout: deadline });
  assert.equal(await record(), written, 'the record is still there after a reload');
  await context.close();
});

(async () => {
  let failed = 0;
  for (const { name, f } of checks.filter((c, i) => !process.env.TIER_ONLY || String(i + 1) === process.env.TIER_ONLY)) {
    const started = Date.now();
    try {
      await f(null);
      console.log(`ok: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`FAILED: ${name}\n${e.stack}`);
    }
  }
  process.exit(failed ? 1 : 0);
})();
