// The web page's first screen against the desktop program's launch, on the same machine: the page
// loaded once (cold), then reloaded with a warm browser cache, each time from the navigation to the
// start screen drawn (two animation frames after the program's first paint); the desktop program
// from process start to its first painted frame (contalino-launch-bench program). Also the bytes
// the page downloads cold. Figures only: nothing here fails on a time.
// Usage: node firstscreen.js PAGE_URL LAUNCH_BENCH RUNS
'use strict';
const { chromium } = require('../../tests/web/node_modules/playwright-core');
const { execFileSync } = require('node:child_process');

const [url, launchBench, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const drawn = async () => {
    await page.waitForFunction(() => document.body.dataset.drawn === 'yes', null, { timeout: 120000 });
    return page.evaluate(() => contalinoPage.firstDrawnAt);  // ms since this navigation began
  };
  await page.goto(url);
  const cold = await drawn();
  const bytes = await page.evaluate(() => performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
    .reduce((sum, e) => sum + (e.transferSize || 0), 0));
  const warm = [];
  for (let i = 0; i < runs; i++) {
    await page.reload();
    warm.push(await drawn());
  }
  await browser.close();
  const desktop = [];
  for (let i = 0; i < runs; i++) {
    const out = execFileSync(launchBench, ['program'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    desktop.push(Number(out.trim().split(/\s+/).find((w) => /^[\d.]+$/.test(w))));
  }
  console.log(`page, cold cache:       first screen ${cold.toFixed(0)} ms, ${(bytes / 1048576).toFixed(1)} MB downloaded`);
  console.log(`page, warm cache:       first screen ${median(warm).toFixed(0)} ms (median of ${runs}: ${warm.map((t) => t.toFixed(0)).join(' ')})`);
  console.log(`desktop program launch: first frame  ${median(desktop).toFixed(0)} ms (median of ${runs}: ${desktop.map((t) => t.toFixed(0)).join(' ')})`);
})();
