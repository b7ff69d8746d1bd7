// The shadow lab's techniques in the browser (not a test): node bench/web/lab_bench.js
// PAGES_FOLDER [ROUNDS], with NODE_PATH naming the node_modules that hold puppeteer-core
// (bench/web/run does all). Depth-pass and depth-fail, each in two passes and in one, on the
// lab's start view: per frame, the time from the start of the browser's frame callback to the
// return of the lab's one-pixel read-back, which waits for the scene to be drawn (what the lab's
// frame-time readout shows, plus the frame's input handling). The variants are taken in turns,
// ROUNDS times, each round redrawing every variant 8 times (clicks on the scene redraw it
// without moving the camera). Medians per variant and the ratios one pass / two passes.
'use strict';
const {openBrowser} = require('../../tests/web/browser.js');
const pages = require('../../tests/web/pages.js');

const [pagesFolder, roundsArgument] = process.argv.slice(2);
if (!pagesFolder) {
  console.error('usage: lab_bench.js PAGES_FOLDER [ROUNDS]');
  process.exit(2);
}
const kRounds = Number(roundsArgument || 6);
const kFramesPerRound = 8;
// The panel's radio buttons (canvas pixels), and a point of the scene.
const kDepthPass = [18, 102], kDepthFail = [158, 102];
const kTwoPasses = [18, 122], kOnePass = [158, 122];
const kScene = [700, 600];
const kVariants = [
  ['depth-pass/two-passes', [kDepthPass, kTwoPasses]],
  ['depth-pass/one-pass', [kDepthPass, kOnePass]],
  ['depth-fail/two-passes', [kDepthFail, kTwoPasses]],
  ['depth-fail/one-pass', [kDepthFail, kOnePass]],
];

const median = (values) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// Before the page's own scripts: frame callbacks note when they start, one-pixel read-backs how
// long after that they return.
function recordFrameTimes() {
  window.labFrameTimes = [];
  const readPixels = WebGL2RenderingContext.prototype.readPixels;
  WebGL2RenderingContext.prototype.readPixels = function (...args) {
    const result = readPixels.apply(this, args);
    if (args[2] === 1 && args[3] === 1)
      window.labFrameTimes.push(performance.now() - window.labFrameStart);
    return result;
  };
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    window.labFrameStart = performance.now();
    callback(time);
  });
}

(async () => {
  const session = await openBrowser(pagesFolder);
  try {
    const page = await session.browser.newPage();
    await page.evaluateOnNewDocument(recordFrameTimes);
    await page.goto(session.url('shadow-lab.html'));
    await page.waitForFunction(() => window.umbrixFrames && window.umbrixFrames.count > 0,
                               {timeout: 60000});
    const click = async ([x, y]) => {
      await pages.andNextFrame(page, () => pages.clickCanvas(page, x, y));
      await pages.settle(page);
    };
    const times = new Map(kVariants.map(([name]) => [name, []]));
    for (let round = 0; round < kRounds; ++round) {
      for (const [name, buttons] of kVariants) {
        for (const button of buttons) await click(button);
        await page.evaluate(() => { window.labFrameTimes = []; });
        for (let i = 0; i < kFramesPerRound; ++i) await click(kScene);
        times.get(name).push(...await page.evaluate(() => window.labFrameTimes));
      }
    }
    console.log(`Shadow lab in the browser, median (fastest) ms over ${kRounds} rounds:`);
    for (const [name, values] of times) {
      const fastest = Math.min(...values).toFixed(1);
      console.log(`  ${name.padEnd(22)} ${median(values).toFixed(1)} (${fastest}), ` +
                  `${values.length} frames`);
    }
    for (const technique of ['depth-pass', 'depth-fail']) {
      const one = median(times.get(`${technique}/one-pass`));
      const two = median(times.get(`${technique}/two-passes`));
      console.log(`  ${technique}: one pass / two passes: ${(one / two).toFixed(3)}`);
    }
  } finally {
    await session.close();
  }
})();
