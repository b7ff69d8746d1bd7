// Opening an Umbrix page and following its program: page errors, drawn frames, its output and
// whether it has ended.
'use strict';

const kStartTimeout = 30000; // loading and compiling a page under SwiftShader, on a busy machine
const kFrameTimeout = 30000; // a frame, or a line of output, on a busy machine

// Opens a page and waits for its first drawn frame. errors collects page errors and console
// errors (a missing file, a failed WebGL call reported by the browser).
async function openPage(session, name) {
  const page = await session.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console error: ${message.text()}`);
  });
  page.on('requestfailed', (request) => errors.push(`request failed: ${request.url()}`));
  await page.goto(session.url(name));
  await page.waitForFunction(() => window.umbrixFrames && window.umbrixFrames.count > 0,
                             {timeout: kStartTimeout});
  return {page, errors};
}

const framesDrawn = (page) => page.evaluate(() => (window.umbrixFrames || {count: 0}).count);

// Waits until the program has drawn at least one more frame than it had when called, and the
// browser has shown it.
async function nextFrame(page, after) {
  await page.waitForFunction((count) => window.umbrixFrames.count > count, {timeout: kFrameTimeout},
                             after);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// Does something to the page and waits for the frame it leads to.
async function andNextFrame(page, action) {
  const before = await framesDrawn(page);
  await action();
  await nextFrame(page, before);
}

// Waits until the program has drawn no new frame for two of the browser's frames (a click's
// press and release may reach the program in different frames).
async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => {
    let last = window.umbrixFrames.count, quiet = 0;
    const check = () => {
      const now = window.umbrixFrames.count;
      quiet = now === last ? quiet + 1 : 0;
      last = now;
      if (quiet >= 2) resolve(); else requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
  }));
}

// A point of the canvas (pixels from its top-left corner) in page coordinates.
async function canvasPoint(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return [box.x + x, box.y + y];
}

async function clickCanvas(page, x, y) {
  const [px, py] = await canvasPoint(page, x, y);
  await page.mouse.click(px, py);
}

const output = (page) => page.$eval('#output', (element) => element.textContent);
const status = (page) => page.$eval('#status', (element) => element.dataset.state);

// Waits until the program has printed text; failing, says what it printed last.
async function waitForOutput(page, text) {
  try {
    await page.waitForFunction((wanted) => document.querySelector('#output').textContent
                                               .includes(wanted), {timeout: kFrameTimeout}, text);
  } catch (error) {
    const lines = (await output(page)).trimEnd().split('\n').slice(-6).join('\n  ');
    throw new Error(`the page never printed ${JSON.stringify(text)}; its last lines:\n  ${lines}`);
  }
}

async function waitForEnd(page) {
  await page.waitForFunction(() => document.querySelector('#status').dataset.state === 'ended',
                             {timeout: kFrameTimeout});
}

module.exports = {openPage, framesDrawn, nextFrame, andNextFrame, settle, canvasPoint, clickCanvas,
                  output, status, waitForOutput, waitForEnd};
