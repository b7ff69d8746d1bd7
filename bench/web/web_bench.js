// The web pages' benchmark (not a test): node bench/web/web_bench.js PAGES_FOLDER [ROUNDS]
// [--start-only] with NODE_PATH naming the node_modules that hold puppeteer-core (bench/web/run
// does all).
//  - start-up: time from navigation start to the end of the first animation frame that issued
//    a WebGL draw call (seen from outside the page, bench/web/first_frame_probe.js) of
//    umbrix.html, against the bare page bench/bare.html (one shader pair, one triangle, plain
//    emcc -O2, no Asyncify, no page template) and the former reference bench/triangle.html (the
//    demo's context attributes), in one browser, the pages taken in turns after one untimed load
//    of each; medians of ROUNDS each, and where umbrix.html's time goes (medians of loads with
//    the probe's detail on, which slows the WebGL calls it times a little);
//  - page weight: what umbrix.html loads (the page, the program's js and wasm);
//  - frame time per render mode: the demo redrawn in every frame (a drag over the floor posts a
//    redisplay per mouse event) with the browser's frame-rate limit off, frames counted over a
//    fixed time.
'use strict';
const fs = require('fs');
const path = require('path');
const {openBrowser} = require('../../tests/web/browser.js');
const {firstFrame, programFiles} = require('./first_frame.js');

const startOnly = process.argv.includes('--start-only');
const [pagesFolder, roundsArgument] = process.argv.slice(2).filter((a) => a !== '--start-only');
if (!pagesFolder) {
  console.error('usage: web_bench.js PAGES_FOLDER [ROUNDS] [--start-only]');
  process.exit(2);
}
const kRounds = Number(roundsArgument || 9);
const kDemo = 'umbrix.html', kBare = 'bench/bare.html', kTriangle = 'bench/triangle.html';
const kStartTarget = 1.2; // the demo's first frame against the bare page's
const kModes = [['No shadows', 32], ['No light', 52], ['Volume', 72], ['Shadow', 92]];
const kButtonX = 28;
const kMeasureMilliseconds = 3000;

const median = (values) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// The spread of a set of times: the lowest and highest, around the median.
const spread = (values) => `${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)}`;

async function startUp(session) {
  const pages = [kDemo, kBare, kTriangle];
  const times = {};
  for (const page of pages) {
    await firstFrame(session, page); // untimed: warms the browser (its GPU process starts)
    times[page] = [];
  }
  // In turns, the order rotating from round to round.
  for (let round = 0; round < kRounds; ++round) {
    for (let i = 0; i < pages.length; ++i) {
      const page = pages[(round + i) % pages.length];
      times[page].push((await firstFrame(session, page)).end);
    }
  }
  console.log(`First drawn frame after navigation start (median of ${kRounds}, ms; range):`);
  for (const page of pages)
    console.log(`  ${page.padEnd(20)} ${median(times[page]).toFixed(1)}  (${spread(times[page])})`);
  const ratio = median(times[kDemo]) / median(times[kBare]);
  console.log(`  ratio ${kDemo} / ${kBare}      ${ratio.toFixed(2)} (target <= ${kStartTarget})`);
  console.log(`  ratio ${kDemo} / ${kTriangle}  ` +
              `${(median(times[kDemo]) / median(times[kTriangle])).toFixed(2)}`);
}

// Where a page's time to its first frame goes, medians over ROUNDS loads with detail.
async function breakdown(session, name) {
  const loads = [];
  for (let round = 0; round < kRounds; ++round) loads.push(await firstFrame(session, name, true));
  const {js, wasm} = programFiles(name);
  const at = (pick) => {
    const values = loads.map(pick).filter((value) => value !== undefined);
    return values.length ? median(values) : undefined;
  };
  const steps = [
    ['page received', (l) => l.pageReceived],
    [`${js} received`, (l) => l.resources[js] && l.resources[js].end],
    ['WebAssembly compile asked for', (l) => l.marks['wasm compile started']],
    [`${wasm} received`, (l) => l.resources[wasm] && l.resources[wasm].end],
    ['WebAssembly compiled', (l) => l.marks['wasm compiled']],
    ['WebAssembly instantiated', (l) => l.marks['wasm instantiated']],
    ['WebGL context asked for', (l) => l.marks['context asked for']],
    ['first draw call', (l) => l.marks['first draw call']],
    ['first frame ended', (l) => l.end],
  ];
  console.log(`Where ${name}'s time goes (median of ${kRounds} loads, ms from navigation start):`);
  const timeline = steps.map(([label, pick]) => [label, at(pick)])
                       .filter(([, value]) => value !== undefined)
                       .sort((a, b) => a[1] - b[1]);
  for (const [label, value] of timeline) console.log(`  ${label.padEnd(30)} ${value.toFixed(1)}`);
  const kinds = ['context creation', 'shader compile and link', 'texture upload', 'buffer upload',
                 'waiting queries', 'draw calls'];
  const inFrame = loads.filter((l) => l['first draw in a frame']).length;
  console.log(`  (first draw call inside an animation frame in ${inFrame} of ${loads.length})`);
  console.log('  time in WebGL calls before the first frame ended:');
  for (const kind of kinds) {
    console.log(`    ${kind.padEnd(28)} ${at((l) => l.spent[kind] || 0).toFixed(1)}`);
  }
  const own = at((l) => (l.marks['first draw call'] - l.marks['context asked for']) -
                 Object.values(l.spentBeforeDraw).reduce((sum, spent) => sum + spent, 0));
  console.log(`  the program's own work from context to first draw: ${own.toFixed(1)}`);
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
    await startUp(session);
    await breakdown(session, kDemo);
    await breakdown(session, kBare);
    if (startOnly) return;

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
