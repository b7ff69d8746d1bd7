// The web pages' benchmark (not a test): node bench/web/web_bench.js PAGES_FOLDER [ROUNDS]
// with NODE_PATH naming the node_modules that hold puppeteer-core (bench/web/run does all).
//  - start-up: time from navigation to the first drawn frame of umbrix.html, against the
//    reference page bench/triangle.html (a WebGL 2 context with the same attributes, cleared,
//    one triangle), in the same browser, the pages taken in turns after one untimed load of
//    each; medians of ROUNDS each;
//  - page weight: what umbrix.html loads (the page, the program's js and wasm);
//  - frame time per render mode: the demo redrawn in every frame (a drag over the floor posts a
//    redisplay per mouse event) with the browser's frame-rate limit off, frames counted over a
//    fixed time.
'use strict';
const fs = require('fs');
const path = require('path');
const {openBrowser} = require('../../tests/web/browser.js');

const [pagesFolder, roundsArgument] = process.argv.slice(2);
if (!pagesFolder) {
  console.error('usage: web_bench.js PAGES_FOLDER [ROUNDS]');
  process.exit(2);
}
const kRounds = Number(roundsArgument || 9);
const kModes = [['No shadows', 32], ['No light', 52], ['Volume', 72], ['Shadow', 92]];
const kButtonX = 28;
const kMeasureMilliseconds = 3000;

const median = (values) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

async function firstFrameTime(session, name) {
  const page = await session.browser.newPage();
  await page.goto(session.url(name));
  await page.waitForFunction(() => window.umbrixFrames && window.umbrixFrames.count > 0,
                             {timeout: 60000, polling: 'raf'});
  const first = await page.evaluate(() => window.umbrixFrames.first);
  await page.close();
  return first;
}

function pageWeight() {
  const files = ['umbrix.html', 'umbrix.js', 'umbrix.wasm', 'umbrix.data'];
  return files.filter((file) => fs.existsSync(path.join(pagesFolder, file)))
      .map((file) => [file, fs.statSync(path.join(pagesFolder, file)).size]);
}

async function frameTimes(session) {
  const page = await session.browser.newPage();
  await page.goto(session.url('umbrix.html'));
  await page.waitForFunction(() => window.umbrixFrames && window.umbrixFrames.count > 0,
                             {timeout: 60000});
  const box = await (await page.$('#canvas')).boundingBox();
  const results = [];
  for (const [mode, buttonY] of kModes) {
    await page.mouse.click(box.x + kButtonX, box.y + buttonY);
    // Hold the left button on the floor (no widget there) and move it once per frame.
    await page.mouse.move(box.x + 300, box.y + 470);
    await page.mouse.down();
    const milliseconds = await page.evaluate(async (x, y, duration) => {
      let moving = true, step = 0;
      const move = () => {
        if (!moving) return;
        document.dispatchEvent(new MouseEvent('mousemove', {
          clientX: x + (step++ % 2), clientY: y, buttons: 1, bubbles: true}));
        requestAnimationFrame(move);
      };
      requestAnimationFrame(move);
      await new Promise((resolve) => setTimeout(resolve, 300)); // settle
      const startCount = window.umbrixFrames.count, start = performance.now();
      await new Promise((resolve) => setTimeout(resolve, duration));
      const frames = window.umbrixFrames.count - startCount, elapsed = performance.now() - start;
      moving = false;
      return elapsed / frames;
    }, box.x + 300, box.y + 470, kMeasureMilliseconds);
    await page.mouse.up();
    results.push([mode, milliseconds]);
  }
  await page.close();
  return results;
}

(async () => {
  const session = await openBrowser(pagesFolder, ['--disable-frame-rate-limit',
                                                  '--disable-gpu-vsync']);
  try {
    const demo = [], triangle = [];
    // A first, untimed load of each warms the browser's caches (its GPU process starts).
    await firstFrameTime(session, 'umbrix.html');
    await firstFrameTime(session, 'bench/triangle.html');
    for (let round = 0; round < kRounds; ++round) {
      demo.push(await firstFrameTime(session, 'umbrix.html'));
      triangle.push(await firstFrameTime(session, 'bench/triangle.html'));
    }
    const [d, t] = [median(demo), median(triangle)];
    console.log(`First drawn frame after navigation (median of ${kRounds}):`);
    console.log(`  umbrix.html          ${d.toFixed(1)} ms`);
    console.log(`  bench/triangle.html  ${t.toFixed(1)} ms`);
    console.log(`  ratio                ${(d / t).toFixed(2)} (target <= 1.5)`);

    const weight = pageWeight();
    const total = weight.reduce((sum, [, size]) => sum + size, 0);
    console.log('Page weight of umbrix.html:');
    for (const [file, size] of weight) console.log(`  ${file.padEnd(18)} ${size} bytes`);
    console.log(`  total              ${total} bytes (${(total / 1048576).toFixed(3)} MiB, ` +
                'target <= 1 MB)');

    console.log('Frame time per render mode (redrawn every frame, frame-rate limit off):');
    for (const [mode, milliseconds] of await frameTimes(session))
      console.log(`  ${mode.padEnd(12)} ${milliseconds.toFixed(2)} ms`);
  } finally {
    await session.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
