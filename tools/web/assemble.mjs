// Usage: assemble.mjs BUILD_FOLDER
// Makes BUILD_FOLDER/site. All that changes with the game lies in a folder named after its contents, so that no cache
// on the way to a phone can mix two builds.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const project = fileURLToPath(new URL('../..', import.meta.url));
const pageFolder = path.join(project, 'src/host/web/page');
const buildFolder = process.argv[2];
const site = path.join(buildFolder, 'site');

const TEMPLATES = ['index.html', 'service-worker.js'];
const AT_FIXED_ADDRESSES = [...TEMPLATES, 'manifest.json', 'icon-192.png', 'icon-512.png'];

/** The crest, within the circle that every launcher leaves uncut. */
function renderIcon(size) {
    const margin = size * 0.1875;
    const inner = size - 2 * margin;
    return execFileSync('rsvg-convert', [
        `--page-width=${size}`, `--page-height=${size}`, `--left=${margin}`, `--top=${size / 4}`,
        `--width=${inner}`, `--height=${inner}`, '--keep-aspect-ratio', '--background-color=#1b1430',
        path.join(project, 'assets/art/shell/crest.svg'),
    ]);
}

const read = (folder, names) => names.map((name) => [name, fs.readFileSync(path.join(folder, name))]);
const files = new Map([
    ...read(pageFolder, fs.readdirSync(pageFolder)),
    ...read(buildFolder, ['telvaro.js', 'telvaro.wasm', 'telvaro.pack']),
    ...[192, 512].map((size) => [`icon-${size}.png`, renderIcon(size)]),
]);

const build = [...files.values()].reduce((hash, bytes) => hash.update(bytes), createHash('sha256')).digest('hex').slice(0, 12);
const addressOf = (name) => (AT_FIXED_ADDRESSES.includes(name) ? name : `${build}/${name}`);
const values = {
    BUILD: build,
    FILES: [...files.keys()].filter((name) => !TEMPLATES.includes(name)).map(addressOf).join(' '),
    DOWNLOAD_BYTES: files.get('telvaro.wasm').length + files.get('telvaro.pack').length,
};
for (const name of TEMPLATES) files.set(name, files.get(name).toString().replace(/@(\w+)@/g, (_, key) => values[key]));

fs.rmSync(site, { recursive: true, force: true });
fs.mkdirSync(path.join(site, build), { recursive: true });
let compressed = 0;
for (const [name, bytes] of files) {
    fs.writeFileSync(path.join(site, addressOf(name)), bytes);
    compressed += gzipSync(bytes).length;
}
console.log(`site: build ${build}, ${Math.round(compressed / 1000)} kB compressed`);
