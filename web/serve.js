// Serves a folder of web pages on 127.0.0.1: `node web/serve.js FOLDER [PORT]` prints the
// address and serves until stopped; require()d, startServer(folder, port) gives the tests and
// the benchmark a server of their own (port 0: a free one).
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', // lets the browser compile while it downloads
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.cpp': 'text/plain; charset=utf-8', // the examples' sources, linked from the index
};

function startServer(folder, port) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch (e) {
      response.writeHead(400);
      response.end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403);
      response.end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404, {'Content-Type': 'text/plain'});
        response.end('not found\n');
        return;
      }
      response.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = {startServer};

if (require.main === module) {
  const folder = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error('usage: serve.js FOLDER [PORT] (FOLDER holding index.html)');
    process.exit(2);
  }
  // A busy default port gives way to a free one; a port asked for explicitly does not.
  const serve = (wanted) => startServer(folder, wanted).catch((error) => {
    if (error.code === 'EADDRINUSE' && !process.argv[3] && wanted !== 0) return serve(0);
    throw error;
  });
  serve(port).then((server) => {
    console.log(`Serving ${path.resolve(folder)} at http://127.0.0.1:${server.address().port}/` +
                ' (Control-C stops)');
  }, (error) => {
    console.error(`serve.js: ${error.message}`);
    process.exit(1);
  });
}
