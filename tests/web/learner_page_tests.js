// A learner's program as a page, built outside the source tree against the installed web package:
// node learner_page_tests.js SERVED_PAGE_URL SINGLE_FILE_PAGE NATIVE_FRAME_PNG
// The served page loads without errors and draws the native program's first frame, and the index
// beside it lists it; the single-file page does the same opened from disk (file://, no server).
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {after, before, test} = require('node:test');

const {launchBrowser} = require('./browser.js');
const {canvasPng, openFrameReader} = require('./frames.js');
const {kChannelTolerance, kEdgeContrast, sameFrame, describeComparison} =
    require('./native_match.js');
const pages = require('./pages.js');

const [servedUrl, singleFile, nativePng] = process.argv.slice(2);
if (!servedUrl || !singleFile || !nativePng) {
  console.error('usage: learner_page_tests.js SERVED_PAGE_URL SINGLE_FILE_PAGE NATIVE_FRAME_PNG');
  process.exit(2);
}
const kTitle = 'my first Umbrix program'; // the program's glutCreateWindow

let session, frames;

before(async () => {
  session = await launchBrowser();
  session.url = (page) => page;
  frames = await openFrameReader(session.browser);
});

after(async () => {
  if (session) await session.close();
});

async function drawsTheNativeFrame(url) {
  const {page, errors} = await pages.openPage(session, url);
  assert.strictEqual(await page.title(), kTitle);
  const same = await frames.compare(await canvasPng(page), fs.readFileSync(nativePng),
                                    kChannelTolerance, kEdgeContrast);
  assert.ok(sameFrame(same), `${url}: ${describeComparison(same)}`);
  assert.deepStrictEqual(errors, []);
  return page;
}

test('the served page draws the native program\'s first frame; its index lists it', async () => {
  const page = await drawsTheNativeFrame(servedUrl);
  await page.goto(new URL('index.html', servedUrl).href);
  const links = await page.$$eval('a', (anchors) => anchors.map((a) => a.getAttribute('href')));
  assert.ok(links.includes(path.basename(new URL(servedUrl).pathname)), `index links ${links}`);
  await page.close();
});

test('the single-file page, opened from disk, draws the same frame', async () => {
  const folder = path.dirname(singleFile);
  assert.deepStrictEqual(fs.readdirSync(folder).filter((name) => /\.(js|wasm|data)$/.test(name)),
                         [], 'the single file has files beside it');
  const page = await drawsTheNativeFrame(pathToFileURL(singleFile).href);
  await page.close();
});
