// Serves a built page folder on 127.0.0.1, for scripts/run.sh web and the
// browser tests: files only, from that folder only, with the media types a
// browser needs (the module's application/wasm, the manifest's).
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const MediaTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.csv': 'text/csv; charset=utf-8',
};

// startServer() serves folder on port (0: any free one); resolves to the
// server once it listens.
export function startServer(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const { pathname } = new URL(request.url, 'http://127.0.0.1');
    const file = path.join(root, decodeURIComponent(pathname).replace(/\/$/, '/index.html'));
    const inside = file.startsWith(root + path.sep);
    const found = inside && (await stat(file).catch(() => null))?.isFile();
    if (!found || !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(found ? 405 : 404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': MediaTypes[path.extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

// node serve.mjs FOLDER [PORT]: serves until stopped, on PORT or, when that
// is taken, on any free port.
if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8080'] = process.argv.slice(2);
  const server = await startServer(folder, Number(port)).catch((error) => {
    if (error.code !== 'EADDRINUSE') throw error;
    return startServer(folder, 0);
  });
  console.log(`Serving the page at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
