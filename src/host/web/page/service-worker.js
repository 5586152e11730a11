// Keeps one whole build on the device. A new build is stored beside the old one, and takes over only once it is complete.
const BUILD = '@BUILD@';
const FILES = '@FILES@'.split(' ');
const CACHE_PREFIX = `telvaro ${registration.scope} `;
const CACHE = CACHE_PREFIX + BUILD;

async function storeBuild() {
    const page = await fetch('./', { cache: 'no-cache' });
    if (!(await page.clone().text()).includes(BUILD)) throw new Error('The server is between two builds');
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
    await cache.put('./', page);
    await skipWaiting();
}

async function dropOtherBuilds() {
    for (const name of await caches.keys()) {
        if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
}

async function answer(request) {
    const url = request.url.replace(/\/index\.html(?=$|[?#])/, '/');
    return (await caches.match(url, { cacheName: CACHE, ignoreSearch: true })) ?? fetch(request);
}

addEventListener('install', (event) => event.waitUntil(storeBuild()));
addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
addEventListener('fetch', (event) => event.respondWith(answer(event.request)));
