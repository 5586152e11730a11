// A static file server, for trying the site and for testing it.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const TYPES = {
    '.css': 'text/css',
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.json': 'application/json',
    '.png': 'image/png',
    '.wasm': 'application/wasm',
};

async function answer(folder, request, response) {
    // Normalising the rooted path first keeps ".." from leading out of the folder.
    const name = path.normalize(`/${decodeURIComponent(request.url.split('?')[0])}`).replace(/\/$/, '/index.html');
    const file = path.join(folder, name);
    const { mtimeMs, size } = await fs.stat(file);
    const headers = {
        'Content-Type': TYPES[path.extname(name)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: `W/"${mtimeMs}-${size}"`,
    };
    if (request.headers['if-none-match'] === headers.ETag) return response.writeHead(304, headers).end();

    let body = await fs.readFile(file);
    if (request.headers['accept-encoding']?.includes('gzip')) {
        headers['Content-Encoding'] = 'gzip';
        body = await promisify(gzip)(body);
    }
    response.writeHead(200, headers).end(body);
}

/** Resolves to the listening server. */
export function serve(folder, address, port) {
    const server = http.createServer((request, response) =>
        answer(folder, request, response).catch(() => response.writeHead(404).end('Not found')));
    return new Promise((resolve, reject) => server.on('error', reject).listen(port, address, () => resolve(server)));
}
