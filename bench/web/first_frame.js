// One load of a page, timed from navigation start to the end of its first drawn frame as
// bench/web/first_frame_probe.js sees it, in a fresh tab of the session's browser. With
// `detail`, also where the time went: the page's downloads (resource timing), the WebAssembly
// compile, and the WebGL calls by kind.
'use strict';
const path = require('path');
const probe = require('./first_frame_probe.js');

// The browser tears a closed page's WebGL context down in the background; a page loaded during
// that would wait for it. Each load starts this long after the previous one's page closed.
const kSettleMilliseconds = 500;
const settle = () => new Promise((resolve) => setTimeout(resolve, kSettleMilliseconds));

async function firstFrame(session, name, detail = false) {
  await settle();
  const page = await session.browser.newPage();
  await page.evaluateOnNewDocument(probe, detail);
  await page.goto(session.url(name));
  await page.waitForFunction(() => window.firstFrameProbe.end > 0, {timeout: 60000});
  const result = await page.evaluate(() => {
    const resources = {};
    for (const entry of performance.getEntriesByType('resource')) {
      const file = new URL(entry.name).pathname.split('/').pop();
      resources[file] = {start: entry.startTime, end: entry.responseEnd};
    }
    const navigation = performance.getEntriesByType('navigation')[0];
    return Object.assign({}, window.firstFrameProbe, {
      resources,
      pageReceived: navigation.responseEnd,
      domInteractive: navigation.domInteractive,
    });
  });
  await page.close();
  return result;
}

// The program's .js and .wasm of a page named like "folder/page.html".
function programFiles(name) {
  const stem = path.basename(name, '.html');
  return {js: `${stem}.js`, wasm: `${stem}.wasm`};
}

module.exports = {firstFrame, programFiles};
