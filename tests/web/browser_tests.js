// The web pages in a real browser:
//   node browser_tests.js PAGES_FOLDER NATIVE_FRAMES_FOLDER GALLERY_TABLE EXAMPLE_FRAMES_FOLDER
// The demo loads cleanly, its four render modes (chosen by real clicks on its radio buttons)
// draw the native program's frames, the arrow keys move the shadow and Escape ends it; every
// example's page loads without errors and draws the native example's first frame; the shadow lab
// draws the native lab's frames, with the camera inside a volume too; the window layer delivers
// X11's codes and coordinates; and the index lists every page built, and the demo and the lab in
// one file each draw from disk.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {after, before, describe, test} = require('node:test');

const {openBrowser} = require('./browser.js');
const {canvasPng, openFrameReader} = require('./frames.js');
const {kChannelTolerance, kEdgeContrast, sameFrame, describeComparison} =
    require('./native_match.js');
const pages = require('./pages.js');

const [pagesFolder, nativeFolder, galleryTable, exampleFramesFolder] = process.argv.slice(2);
if (!pagesFolder || !nativeFolder || !galleryTable || !exampleFramesFolder) {
  console.error('usage: browser_tests.js PAGES_FOLDER NATIVE_FRAMES_FOLDER GALLERY_TABLE ' +
                'EXAMPLE_FRAMES_FOLDER');
  process.exit(2);
}

// The four radio buttons stand in one column at the panel's top left, 20 pixels apart (the
// screenshot tool clicks the same points in the native window).
const kModes = [
  {name: 'no-shadows', buttonY: 32},
  {name: 'no-light', buttonY: 52},
  {name: 'volume', buttonY: 72},
  {name: 'shadow', buttonY: 92},
];
const kButtonX = 28;

// What the shadow lab's page may show otherwise than the native lab: the frame-time readout (a
// measurement, never the same twice) and the builder row, where the page writes a note (no
// geometry shader in WebGL 2) in place of a radio button.
const kLabReadout = [{left: 92, top: 288, right: 290, bottom: 312},
                     {left: 10, top: 412, right: 290, bottom: 432}];

let session, frames;

before(async () => {
  session = await openBrowser(pagesFolder);
  frames = await openFrameReader(session.browser);
});

after(async () => {
  if (session) await session.close();
});

const nativeFrame = (name) => fs.readFileSync(path.join(nativeFolder, `${name}.png`));

test('the index links every page built, wherever in the tree it was declared', () => {
  const links = new Set([...fs.readFileSync(path.join(pagesFolder, 'index.html'), 'utf8')
                             .matchAll(/<a href="([^"]+)">/g)].map((match) => match[1]));
  const built = [];
  for (const folder of ['.', 'single']) {
    for (const name of fs.readdirSync(path.join(pagesFolder, folder))) {
      if (name.endsWith('.html') && name !== 'index.html')
        built.push(path.posix.join(folder, name));
    }
  }
  // The guide's program (declared in its own folder, before web/) and the single files
  // (declared after the others) among them.
  for (const page of ['first.html', 'umbrix.html', 'single/umbrix.html', 'single/shadow-lab.html'])
    assert.ok(built.includes(page), `${page} was not built`);
  assert.deepStrictEqual(built.filter((page) => !links.has(page)), []);
});

describe('the demo page', () => {
  let demo;
  before(async () => {
    demo = await pages.openPage(session, 'umbrix.html');
  });

  test('loads without errors, as the 512 x 512 window titled "shadow volumes"', async () => {
    assert.deepStrictEqual(demo.errors, []);
    assert.strictEqual(await demo.page.title(), 'shadow volumes');
    assert.deepStrictEqual(await frames.size(await canvasPng(demo.page)), [512, 512]);
  });

  test('clicks on the radio buttons select the modes, drawn as the native program does',
       async () => {
    for (const [index, mode] of kModes.entries()) {
      await pages.andNextFrame(demo.page,
                               () => pages.clickCanvas(demo.page, kButtonX, mode.buttonY));
      const canvas = await canvasPng(demo.page);
      const same = await frames.compare(canvas, nativeFrame(mode.name), kChannelTolerance, kEdgeContrast);
      assert.ok(sameFrame(same), `${mode.name}: ${describeComparison(same)}`);
      // The tolerance tells the modes apart: the frame is not the one of the mode before.
      const other = kModes[(index + kModes.length - 1) % kModes.length];
      const differs = await frames.compare(canvas, nativeFrame(other.name), kChannelTolerance,
                                           kEdgeContrast);
      assert.ok(!sameFrame(differs), `${mode.name} passes for ${other.name}`);
    }
    assert.deepStrictEqual(demo.errors, []);
  });

  test('arrow keys move the shadow, and back', async () => {
    const start = await canvasPng(demo.page);
    const press = async (key, times) => {
      for (let i = 0; i < times; ++i)
        await pages.andNextFrame(demo.page, () => demo.page.keyboard.press(key));
    };
    await press('ArrowLeft', 6);
    await press('ArrowDown', 4);
    const moved = await frames.compare(await canvasPng(demo.page), start, kChannelTolerance);
    // The triangle moves 3 units left and 2 down; its shadow on the back wall, far larger,
    // moves by many pixels.
    assert.ok(moved.over > 2000, `only ${moved.over} pixels changed after the arrow keys`);
    await press('ArrowRight', 6);
    await press('ArrowUp', 4);
    const back = await frames.compare(await canvasPng(demo.page), start, 0);
    assert.strictEqual(back.over, 0, 'the frame differs after moving back');
    assert.deepStrictEqual(demo.errors, []);
  });

  test('many redisplays within one frame give one display call', async () => {
    // Twenty key presses in one task of the page, before its next frame: each asks for a
    // redisplay (the demo rebuilds the shadow volume on any key).
    const before = await pages.framesDrawn(demo.page);
    await demo.page.evaluate(() => {
      const canvas = document.querySelector('#canvas');
      for (let i = 0; i < 20; ++i) {
        for (const type of ['keydown', 'keyup'])
          canvas.dispatchEvent(new KeyboardEvent(type, {key: 'x', code: 'KeyX', bubbles: true}));
      }
    });
    await pages.nextFrame(demo.page, before);
    await demo.page.evaluate(() => new Promise((resolve) => {
      requestAnimationFrame(() => requestAnimationFrame(() => resolve()));
    }));
    assert.strictEqual(await pages.framesDrawn(demo.page), before + 1);
  });

  test('Escape ends the program: the page says so and drawing stops', async () => {
    await demo.page.keyboard.press('Escape');
    await pages.waitForEnd(demo.page);
    const count = await pages.framesDrawn(demo.page);
    await demo.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
    assert.strictEqual(await pages.framesDrawn(demo.page), count);
    assert.deepStrictEqual(demo.errors, []);
    await demo.page.close();
  });
});

// The examples of the gallery table: {name, page, title, args} (fields as examples/gallery.txt
// describes them; the page is named after the program).
const galleryExamples = () => fs.readFileSync(galleryTable, 'utf8').split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => line.split('|').map((field) => field.trim()))
    .map(([name, program, title, args]) => ({
      name, page: `${path.basename(program)}.html`, title,
      args: args === '-' ? [] : args.split(/\s+/),
    }));

describe('the example pages', () => {
  // The demo and the lab are compared with their native frames below, in more states than the
  // first.
  const kComparedBelow = ['umbrix', 'shadow-lab'];
  for (const example of galleryExamples().filter((e) => !kComparedBelow.includes(e.name))) {
    // The arguments the native first frame was taken with (a stopped clock) reach the page's
    // program through its address.
    const query = example.args.map((arg) => `arg=${encodeURIComponent(arg)}`).join('&');
    test(`${example.page} loads without errors and draws the native first frame`, async () => {
      const {page, errors} = await pages.openPage(session, example.page + (query && `?${query}`));
      await pages.settle(page);
      assert.strictEqual(await page.title(), example.title);
      const native = fs.readFileSync(path.join(exampleFramesFolder, `${example.name}.png`));
      const same = await frames.compare(await canvasPng(page), native, kChannelTolerance,
                                        kEdgeContrast);
      assert.ok(sameFrame(same), `${example.name}: ${describeComparison(same)}`);
      assert.deepStrictEqual(errors, []);
      await page.close();
    });
  }

  test('animation.html: its repeating timer draws about once per display frame', async () => {
    const {page, errors} = await pages.openPage(session, 'animation.html');
    // Its repeating timer (16 ms) is due at nearly every display frame (16.7 ms), however long a
    // busy machine makes the frames: over 30 of the browser's animation frames the program draws
    // in at least half of them (a timer that stopped, or ticked at a fraction of its rate, would
    // not) and never twice in one.
    const {drawn, displayed} = await page.evaluate(() => new Promise((resolve) => {
      const start = window.umbrixFrames.count;
      let displayed = 0;
      const tick = () => {
        if (++displayed < 30) return requestAnimationFrame(tick);
        resolve({drawn: window.umbrixFrames.count - start, displayed});
      };
      requestAnimationFrame(tick);
    }));
    assert.ok(drawn >= displayed / 2 && drawn <= displayed + 1,
              `${drawn} frames in ${displayed} display frames`);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test('widgets.html: its "Quit" (glutExit) ends the program', async () => {
    const {page, errors} = await pages.openPage(session, 'widgets.html');
    await pages.clickCanvas(page, 60, 22); // the "File" menu opens
    await pages.clickCanvas(page, 60, 54); // its second entry
    await pages.waitForEnd(page);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });
});

describe('the shadow-lab page', () => {
  // Points of the lab's panel, clicked in the same order in the native window
  // (web_native_lab_frames reads them from the same file).
  const {intoTheVolume: kIntoTheVolume, depthPass: kDepthPass, twoPasses: kTwoPasses,
         linkToThisView: kLinkToThisView, state: kState} = require('./lab_clicks.json');
  // The whole panel, which shows the chosen options.
  const kPanel = {left: 0, top: 0, right: 292, bottom: 376};
  let lab;
  before(async () => {
    lab = await pages.openPage(session, 'shadow-lab.html');
  });

  const click = async ([x, y]) => {
    await pages.andNextFrame(lab.page, () => pages.clickCanvas(lab.page, x, y));
    await pages.settle(lab.page);
    return canvasPng(lab.page);
  };
  const compareWith = (canvas, reference) =>
      frames.compare(canvas, reference, kChannelTolerance, kEdgeContrast, kLabReadout);

  test('draws the native lab\'s first frame in a 960 x 640 window titled "shadow lab", with '
       + '24 depth and 8 stencil bits', async () => {
    assert.deepStrictEqual(lab.errors, []);
    assert.strictEqual(await lab.page.title(), 'shadow lab');
    // The far plane at infinity leaves points at infinity 5e-6 of the depth range in front of
    // its end: 84 steps of a 24-bit buffer, none of a 16-bit one.
    assert.deepStrictEqual(await lab.page.evaluate(() => {
      const gl = document.querySelector('#canvas').getContext('webgl2');
      return [gl.getParameter(gl.DEPTH_BITS), gl.getParameter(gl.STENCIL_BITS)];
    }), [24, 8]);
    const same = await compareWith(await canvasPng(lab.page), nativeFrame('shadow-lab'));
    assert.ok(sameFrame(same), `first frame: ${describeComparison(same)}`);
  });

  test('inside the triangle\'s volume depth-fail shadows as the native lab does, depth-pass '
       + 'fails as it does there, and two passes draw what one pass draws', async () => {
    const depthFail = await click(kIntoTheVolume);
    const depthFailNative = nativeFrame('shadow-lab-inside-depth-fail');
    const same = await compareWith(depthFail, depthFailNative);
    assert.ok(sameFrame(same), `inside, depth-fail: ${describeComparison(same)}`);

    const depthPass = await click(kDepthPass);
    const samePass = await compareWith(depthPass, nativeFrame('shadow-lab-inside-depth-pass'));
    assert.ok(sameFrame(samePass), `inside, depth-pass: ${describeComparison(samePass)}`);
    // The tolerance tells the techniques apart there.
    assert.ok(!sameFrame(await compareWith(depthPass, depthFailNative)),
              'inside, depth-pass passes for depth-fail');

    // Two passes with one-sided stencil count exactly what two-sided stencil counts: the scene
    // is the same to the bit.
    const twoPasses = await click(kTwoPasses);
    const identical = await frames.compare(twoPasses, depthPass, 0, 256, kPanel);
    assert.ok(identical.over === 0 && identical.pixels > 0,
              `two passes differ from one pass in ${identical.over} pixels`);
    assert.deepStrictEqual(lab.errors, []);
  });

  test('a state in the page\'s URL draws the native lab\'s frame for it on the command line; '
       + '"link to this view" gives an address that draws it again', async () => {
    const {page, errors} = await pages.openPage(session, `shadow-lab.html?${kState}`);
    await pages.settle(page);
    const canvas = await canvasPng(page);
    const same = await compareWith(canvas, nativeFrame('shadow-lab-state'));
    assert.ok(sameFrame(same), `state ${kState}: ${describeComparison(same)}`);
    // The first frame is another: the state did change what is drawn.
    const first = await compareWith(canvas, nativeFrame('shadow-lab'));
    assert.ok(!sameFrame(first), 'the state drew the start frame');

    await pages.clickCanvas(page, ...kLinkToThisView);
    await pages.waitForOutput(page, 'link to this view: http');
    const link = (await pages.output(page)).match(/link to this view: (\S+)/)[1];
    assert.strictEqual(page.url(), link, 'the address shown is not the link');
    const again = await pages.openPage(session, link.slice(link.indexOf('shadow-lab.html')));
    await pages.settle(again.page);
    const identical = await frames.compare(await canvasPng(again.page), canvas, 0, 256, kLabReadout);
    assert.ok(identical.over === 0, `the link draws ${identical.over} pixels otherwise`);
    assert.deepStrictEqual([...errors, ...again.errors], []);
    await again.page.close();
    await page.close();
  });
});

test('the demo and the lab in one file each, opened from disk, draw the native first frames',
     async () => {
  const fromDisk = {browser: session.browser,
                    url: (name) => pathToFileURL(path.join(pagesFolder, name)).href};
  for (const [name, native, ignored] of [['single/umbrix.html', 'no-shadows', null],
                                         ['single/shadow-lab.html', 'shadow-lab', kLabReadout]]) {
    const {page, errors} = await pages.openPage(fromDisk, name);
    const same = await frames.compare(await canvasPng(page), nativeFrame(native), kChannelTolerance,
                                      kEdgeContrast, ignored);
    assert.ok(sameFrame(same), `${name}: ${describeComparison(same)}`);
    assert.deepStrictEqual(errors, []);
    await page.close();
  }
});

describe('the keyboard-and-mouse page', () => {
  let events;
  before(async () => {
    events = await pages.openPage(session, 'keyboard-and-mouse.html');
    await pages.waitForOutput(events.page, 'reshape 480 x 360');
  });

  test('draws its clear colour and prints X11\'s key codes, buttons and coordinates', async () => {
    const {page} = events;
    // A corner that neither the cube nor the panel covers.
    assert.deepStrictEqual(await frames.colours(await canvasPng(page), [[470, 350]]),
                           [[51, 64, 89]]);

    // Buttons: left 0, middle 1, right 2; mouse callbacks count y down from the top.
    await pages.clickCanvas(page, 100, 50);
    await pages.waitForOutput(page, 'mouse button 0 up at 100, 50');
    const [mx, my] = await pages.canvasPoint(page, 30, 300);
    await page.mouse.click(mx, my, {button: 'middle'});
    await pages.waitForOutput(page, 'mouse button 1 up at 30, 300');
    await page.mouse.click(mx, my, {button: 'right'});
    await pages.waitForOutput(page, 'mouse button 2 up at 30, 300');
    // Passive motion: view coordinates, and the window's (y up from the bottom).
    const [px, py] = await pages.canvasPoint(page, 200, 100);
    await page.mouse.move(px, py);
    await pages.waitForOutput(page, 'move to 200, 100 (window 200, 260)');

    // Keys, with the pointer at (200, 100): keyboard callbacks use window coordinates.
    const at = 'at 200, 260';
    for (const [keys, code, modifiers] of [
      [['ArrowLeft'], 28, ''], [['ArrowUp'], 29, ''], [['ArrowRight'], 30, ''],
      [['ArrowDown'], 31, ''], [['Enter'], 13, ''], [['KeyA'], 97, ''],
      [['Shift', 'KeyA'], 65, ' shift'], [['Control', 'KeyA'], 1, ' control'],
      [['Digit1'], 49, ''], [['Shift', 'Digit1'], 33, ' shift'], [['Space'], 32, ''],
      [['Tab'], 9, ''], [['Shift', 'Tab'], 25, ' shift'], [['Backspace'], 127, ''],
      [['Delete'], 26, ''], [['Home'], 24, ''], [['End'], 25, ''], [['PageUp'], 22, ''],
      [['PageDown'], 23, ''],
      // F1-F7 have codes of their own, the others their reference key codes (F5 and F11 are
      // left out: the browser reloads and goes full screen on them).
      [['F1'], 1, ''], [['F2'], 2, ''], [['F7'], 7, ''], [['F8'], 100, ''], [['F9'], 101, ''],
      [['F10'], 109, ''], [['F12'], 111, ''],
    ]) {
      for (const key of keys) await page.keyboard.down(key);
      for (const key of keys.slice().reverse()) await page.keyboard.up(key);
      await pages.waitForOutput(page, `key ${String(code).padStart(3)} ${at}${modifiers}\n`);
      await pages.waitForOutput(page, `key up ${String(code).padStart(3)} ${at}`);
    }
    assert.deepStrictEqual(events.errors, []);
  });

  test('full screen from a key and from the page\'s button, and the hidden pointer', async () => {
    const {page} = events;
    const canvasState = () => page.evaluate(() => [
      document.fullscreenElement === document.querySelector('#canvas'),
      document.querySelector('#canvas').width, document.querySelector('#canvas').height]);
    const [screenWidth, screenHeight] = await page.evaluate(() => [screen.width, screen.height]);
    await page.keyboard.press('KeyF');
    await pages.waitForOutput(page, `reshape ${screenWidth} x ${screenHeight}`);
    assert.deepStrictEqual(await canvasState(), [true, screenWidth, screenHeight]);
    await page.keyboard.press('KeyF');
    await page.waitForFunction(() => !document.fullscreenElement);
    assert.deepStrictEqual(await canvasState(), [false, 480, 360]);
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await page.keyboard.press('KeyF'); // the canvas has the keyboard again
    await page.waitForFunction(() => !document.fullscreenElement);

    await page.keyboard.press('KeyC');
    await page.waitForFunction(() => document.querySelector('#canvas').style.cursor === 'none');
    await page.keyboard.press('KeyC');
    await page.waitForFunction(() => document.querySelector('#canvas').style.cursor === '');
    assert.deepStrictEqual(events.errors, []);
  });

  test('Control-Q ends the loop and full screen; the program goes on after it', async () => {
    const {page} = events;
    await page.keyboard.press('KeyF');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyQ');
    await page.keyboard.up('Control');
    await pages.waitForOutput(page, 'loop ended after');
    await pages.waitForEnd(page);
    await page.waitForFunction(() => !document.fullscreenElement); // the page shows the end
    assert.deepStrictEqual(events.errors, []);
  });
});

describe('the keyboard-and-mouse page with a Russian layout and a lost focus', () => {
  let events;
  before(async () => {
    events = await pages.openPage(session, 'keyboard-and-mouse.html');
    await pages.waitForOutput(events.page, 'reshape 480 x 360');
  });

  // A key as a Russian layout gives it: its DOM key is the Cyrillic letter, its code the key's
  // place on the US layout.
  const russian = (page, type, key, code, ctrlKey = false) => page.evaluate(
      ([type, key, code, ctrlKey]) => document.querySelector('#canvas').dispatchEvent(
          new KeyboardEvent(type, {key, code, ctrlKey, bubbles: true})),
      [type, key, code, ctrlKey]);
  const keyLinesAfter = async (page, marker) => {
    const text = await pages.output(page);
    return text.slice(text.lastIndexOf(marker)).split('\n').filter((line) => line.startsWith('key'));
  };

  test('letters without a Latin-1 form give no callback, not the US key\'s code', async () => {
    const {page} = events;
    await pages.clickCanvas(page, 100, 50);
    await pages.waitForOutput(page, 'mouse button 0 up at 100, 50');
    for (const [key, code] of [['й', 'KeyQ'], ['х', 'BracketLeft'], ['ж', 'Semicolon'],
                               ['б', 'Comma']]) {
      await russian(page, 'keydown', key, code);
      await russian(page, 'keyup', key, code);
    }
    await page.keyboard.press('KeyZ'); // handled after them
    await pages.waitForOutput(page, 'key up 122');
    assert.deepStrictEqual(await keyLinesAfter(page, 'mouse button 0 up at 100, 50'),
                           ['key 122 at 100, 310', 'key up 122 at 100, 310']);
    assert.deepStrictEqual(events.errors, []);
  });

  test('losing the focus releases the held key and button, once', async () => {
    const {page} = events;
    const [x, y] = await pages.canvasPoint(page, 120, 60);
    await page.mouse.move(x, y);
    await page.keyboard.down('KeyA');
    await pages.waitForOutput(page, 'key  97 at 120, 300');
    await page.mouse.down();
    await pages.waitForOutput(page, 'mouse button 0 down at 120, 60');
    await page.evaluate(() => document.querySelector('#canvas').blur());
    await pages.waitForOutput(page, 'key up  97 at 120, 300');
    await pages.waitForOutput(page, 'mouse button 0 up at 120, 60');
    await page.keyboard.up('KeyA');
    await page.mouse.up();
    await pages.clickCanvas(page, 10, 20); // the canvas takes the keyboard again
    await pages.waitForOutput(page, 'mouse button 0 up at 10, 20');
    const text = await pages.output(page);
    assert.strictEqual(text.split('mouse button 0 up at 120, 60').length - 1, 1);
    assert.strictEqual(text.split('key up  97').length - 1, 1);
    assert.deepStrictEqual(events.errors, []);
  });

  test('Control with the key at Q\'s place quits', async () => {
    const {page} = events;
    await russian(page, 'keydown', 'й', 'KeyQ', true);
    await pages.waitForOutput(page, 'loop ended after');
    await pages.waitForEnd(page);
    assert.deepStrictEqual(events.errors, []);
  });
});
