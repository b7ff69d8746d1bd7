// The browser the web tests and the benchmark drive: the system's Chromium, headless, through
// puppeteer-core, on pages served from 127.0.0.1 by a server of our own on a free port.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {startServer} = require('../../web/serve.js');

// UMBRIX_CHROMIUM names the browser; otherwise the first of these on PATH.
const kBrowserNames = ['chromium', 'chromium-browser', 'google-chrome'];

function findBrowser() {
  if (process.env.UMBRIX_CHROMIUM) return process.env.UMBRIX_CHROMIUM;
  for (const name of kBrowserNames) {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  throw new Error(`no Chromium found (looked for ${kBrowserNames.join(', ')} on PATH; ` +
                  'set UMBRIX_CHROMIUM)');
}

function browserArguments() {
  const args = [
    // WebGL 2 without a GPU: ANGLE on SwiftShader.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // Nothing but the pages under test: no first-run pages, updates, sync or other traffic.
    '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-extensions',
    // Shared memory of a container may be small: Chromium's goes to /tmp instead.
    '--disable-dev-shm-usage',
    // Frames keep coming in a page without focus or on screen.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// Starts the browser alone (with extraArguments), for pages served elsewhere or opened from
// disk. close() stops it and removes its profile.
async function launchBrowser(extraArguments = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'umbrix-chromium-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: findBrowser(),
      headless: true,
      args: browserArguments().concat(extraArguments),
      userDataDir: profile,
      defaultViewport: {width: 1000, height: 900, deviceScaleFactor: 1},
    });
  } catch (error) {
    fs.rmSync(profile, {recursive: true, force: true});
    throw error;
  }
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

// Starts the server on pagesFolder and the browser (with extraArguments). close() stops both
// and removes the browser's profile.
async function openBrowser(pagesFolder, extraArguments = []) {
  const server = await startServer(pagesFolder, 0);
  let launched;
  try {
    launched = await launchBrowser(extraArguments);
  } catch (error) {
    server.close();
    throw error;
  }
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser: launched.browser,
    url: (page) => base + page,
    async close() {
      await launched.close();
      server.close();
    },
  };
}

module.exports = {launchBrowser, openBrowser};
