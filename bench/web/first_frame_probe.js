// Injected into a page before its own scripts (page.evaluateOnNewDocument): sees from outside
// when the page's first drawn frame ends, the same way for every page, and (with `detail`) where
// the time before it went. Results in window.firstFrameProbe, times in ms from navigation start:
//  - end: when the work of the first animation frame callback that issued a WebGL draw call was
//    done: the callback returned and the context finished what it was given (finish(), which
//    waits for the GPU process: a page whose program waits for nothing is not seen to end
//    before its frame is drawn); a draw outside any animation frame counts at the start of the
//    next frame;
//  - with detail: when the program's script and WebAssembly were compiled and instantiated,
//    when the first WebGL context was asked for, when the first draw call came, and the time
//    spent in WebGL calls by kind until then.
'use strict';
module.exports = function firstFrameProbe(detail) {
  'use strict';
  const probe = window.firstFrameProbe = {end: 0, spent: {}, spentBeforeDraw: {}, marks: {}};
  const now = () => performance.now();
  let inFrame = false, drewIn = null; // the context that drew in this frame

  const mark = (name) => {
    if (!(name in probe.marks)) probe.marks[name] = now();
  };
  const realRequest = window.requestAnimationFrame.bind(window);
  const finished = (context) => {
    context.finish();
    probe.end = now();
  };
  const drew = (context) => {
    if (probe.end) return;
    mark('first draw call');
    if (!('first draw in a frame' in probe)) probe['first draw in a frame'] = inFrame;
    if (inFrame) {
      drewIn = context;
    } else {
      realRequest(() => {
        if (!probe.end) finished(context);
      });
    }
  };

  window.requestAnimationFrame = (callback) => realRequest((time) => {
    const outer = inFrame;
    inFrame = true;
    try {
      return callback(time);
    } finally {
      inFrame = outer;
      if (!outer && drewIn && !probe.end) finished(drewIn);
      if (!outer) drewIn = null;
    }
  });

  const kDraws = ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced',
                  'drawRangeElements'];
  // WebGL calls by kind, timed until the first frame ends.
  const kKinds = {
    'shader compile and link': ['compileShader', 'linkProgram', 'getShaderParameter',
                                'getProgramParameter', 'getShaderInfoLog', 'getProgramInfoLog',
                                'shaderSource', 'attachShader', 'createShader', 'createProgram'],
    'texture upload': ['texImage2D', 'texSubImage2D', 'texStorage2D', 'generateMipmap'],
    'buffer upload': ['bufferData', 'bufferSubData'],
    'draw calls': kDraws,
    // Calls that wait for the GPU process to answer (and so for the work queued before them).
    'waiting queries': ['getError', 'getParameter', 'getUniformLocation', 'getAttribLocation',
                        'getExtension', 'getSupportedExtensions', 'getContextAttributes',
                        'readPixels', 'finish', 'checkFramebufferStatus', 'getActiveUniform',
                        'getActiveAttrib', 'getUniformBlockIndex', 'isContextLost'],
  };
  const wrap = (prototype, name, before, kind) => {
    const real = prototype[name];
    if (typeof real !== 'function') return;
    prototype[name] = function() {
      if (before) before(this);
      if (!kind || probe.end) return real.apply(this, arguments);
      const start = now();
      try {
        return real.apply(this, arguments);
      } finally {
        const spent = now() - start;
        probe.spent[kind] = (probe.spent[kind] || 0) + spent;
        if (!('first draw call' in probe.marks)) {
          probe.spentBeforeDraw[kind] = (probe.spentBeforeDraw[kind] || 0) + spent;
        }
      }
    };
  };
  for (const context of [window.WebGL2RenderingContext, window.WebGLRenderingContext]) {
    if (!context) continue;
    const drawKinds = detail ? 'draw calls' : null;
    for (const name of kDraws) wrap(context.prototype, name, drew, drawKinds);
    if (!detail) continue;
    for (const kind of Object.keys(kKinds)) {
      if (kind === 'draw calls') continue;
      for (const name of kKinds[kind]) wrap(context.prototype, name, null, kind);
    }
  }
  if (!detail) return;

  const realGetContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function() {
    mark('context asked for');
    const start = now();
    try {
      return realGetContext.apply(this, arguments);
    } finally {
      const spent = now() - start;
      probe.spent['context creation'] = (probe.spent['context creation'] || 0) + spent;
      probe.spentBeforeDraw['context creation'] =
          (probe.spentBeforeDraw['context creation'] || 0) + spent;
    }
  };
  // The WebAssembly module: compiled (streaming, while it downloads) and instantiated.
  for (const name of ['instantiateStreaming', 'instantiate', 'compileStreaming', 'compile']) {
    const real = WebAssembly[name];
    if (typeof real !== 'function') continue;
    WebAssembly[name] = function() {
      mark('wasm compile started');
      return real.apply(this, arguments).then((result) => {
        mark(name.startsWith('compile') ? 'wasm compiled' : 'wasm instantiated');
        return result;
      });
    };
  }
};
