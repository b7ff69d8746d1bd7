// Reading and comparing frames: the canvas as the page shows it, decoded and measured in a
// page of the browser's own (it decodes PNG; Node alone does not).
'use strict';

// The canvas as shown, as PNG bytes.
async function canvasPng(page) {
  const canvas = await page.$('#canvas');
  return Buffer.from(await canvas.screenshot({type: 'png'}));
}

function installDecoder() {
  window.decodePng = async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, canvas.width, canvas.height);
  };
}

// A blank page of the browser that decodes and measures PNGs.
async function openFrameReader(browser) {
  const page = await browser.newPage();
  await page.evaluate(installDecoder);
  return {
    // Channel by channel (red, green, blue), `reference` second: {sameSize, pixels, maxDifference,
    // meanDifference, over: pixels with a channel differing by more than threshold, offEdge:
    // those of them not near an edge of the reference (no channel varies by more than
    // edgeContrast within two pixels of them)}. Pixels inside `ignored` ({left, top, right,
    // bottom}, right and bottom excluded, or a list of such) are left out of every figure.
    compare: (png, reference, threshold, edgeContrast = 256, ignored = null) => page.evaluate(
        async (dataA, dataB, limit, contrast, skip) => {
          const [first, second] = [await decodePng(dataA), await decodePng(dataB)];
          const {width, height} = second;
          const result = {sameSize: first.width === width && first.height === height,
                          pixels: 0, maxDifference: 0, meanDifference: 0, over: 0, offEdge: 0};
          if (!result.sameSize) return result;
          const skips = skip === null ? [] : [].concat(skip);
          const skipped = (x, y) => skips.some((r) => x >= r.left && x < r.right &&
                                                      y >= r.top && y < r.bottom);
          const radius = 2; // a multisampled edge blurs over two pixels
          const onEdge = (x, y) => {
            for (let c = 0; c < 3; ++c) {
              let low = 255, high = 0;
              for (let v = Math.max(0, y - radius); v <= Math.min(height - 1, y + radius); ++v) {
                for (let u = Math.max(0, x - radius); u <= Math.min(width - 1, x + radius); ++u) {
                  const value = second.data[(v * width + u) * 4 + c];
                  low = Math.min(low, value);
                  high = Math.max(high, value);
                }
              }
              if (high - low > contrast) return true;
            }
            return false;
          };
          let sum = 0;
          for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
              if (skipped(x, y)) continue;
              ++result.pixels;
              const i = (y * width + x) * 4;
              let pixelMax = 0;
              for (let c = 0; c < 3; ++c) {
                const d = Math.abs(first.data[i + c] - second.data[i + c]);
                sum += d;
                pixelMax = Math.max(pixelMax, d);
              }
              result.maxDifference = Math.max(result.maxDifference, pixelMax);
              if (pixelMax <= limit) continue;
              ++result.over;
              if (!onEdge(x, y)) ++result.offEdge;
            }
          }
          result.meanDifference = sum / (Math.max(result.pixels, 1) * 3);
          return result;
        }, png.toString('base64'), reference.toString('base64'), threshold, edgeContrast, ignored),

    // [r, g, b] of each [x, y].
    colours: (png, points) => page.evaluate(async (data, where) => {
      const image = await decodePng(data);
      return where.map(([x, y]) => {
        const i = (y * image.width + x) * 4;
        return [image.data[i], image.data[i + 1], image.data[i + 2]];
      });
    }, png.toString('base64'), points),

    // How many distinct colours (a blank canvas has one).
    distinctColours: (png) => page.evaluate(async (data) => {
      const image = await decodePng(data);
      const seen = new Set();
      for (let i = 0; i < image.data.length; i += 4)
        seen.add((image.data[i] << 16) | (image.data[i + 1] << 8) | image.data[i + 2]);
      return seen.size;
    }, png.toString('base64')),

    size: (png) => page.evaluate(async (data) => {
      const image = await decodePng(data);
      return [image.width, image.height];
    }, png.toString('base64')),
  };
}

module.exports = {canvasPng, openFrameReader};
