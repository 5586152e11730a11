// What lies around the game: its download, its offline copy, its storage and other tabs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { SAVE_KEY, SITE, launchBrowser, newPhone, scratchFolder } from './phone.js';

const browser = await launchBrowser();
after(() => browser.close());

const BUILD = fs.readdirSync(SITE).find((name) => fs.statSync(path.join(SITE, name)).isDirectory());
const untilStored = (tab) => tab.page.evaluate(() => navigator.serviceWorker.ready.then(() => {}));
const withScript = (script, argument) => ({ setUp: (tab) => tab.page.addInitScript(script, argument) });

test('the whole download is at most 3 MB compressed', (t) => {
    const files = [SITE, path.join(SITE, BUILD)].flatMap((folder) => fs.readdirSync(folder).map((name) => path.join(folder, name)));
    const bytes = files.filter((file) => fs.statSync(file).isFile()).reduce((sum, file) => sum + gzipSync(fs.readFileSync(file)).length, 0);
    t.diagnostic(`${bytes} bytes`);
    assert.ok(bytes <= 3_000_000);
});

test('it can be installed, and after one visit it runs by itself offline', async (t) => {
    const phone = await newPhone(t, browser);
    const first = await phone.open();
    await untilStored(first);
    const { installabilityErrors } = await first.devTools.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.filter(({ errorId }) => errorId !== 'in-incognito'), []);
    await first.page.close();

    phone.stopServer();
    const offline = await phone.open('', { isStepped: false });
    await offline.until((key) => localStorage.getItem(key)?.includes('curr_lvl_num'), SAVE_KEY);
    assert.deepEqual([...first.errors, ...offline.errors], []);
});

test('a new build takes over only once it is whole', async (t) => {
    const site = scratchFolder(t);
    fs.cpSync(SITE, site, { recursive: true });
    const tab = await (await newPhone(t, browser, site)).open();
    await untilStored(tab);
    const buildsInUse = () => tab.page.evaluate(() => {
        const files = performance.getEntriesByType('resource').filter(({ name }) => /\.(js|css|wasm|pack)$/.test(name));
        return [...new Set(files.map(({ name }) => name.split('/').at(-2)))];
    });

    fs.renameSync(path.join(site, BUILD), path.join(site, 'next'));
    for (const file of ['index.html', 'service-worker.js'].map((name) => path.join(site, name))) {
        fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replaceAll(BUILD, 'next'));
    }
    fs.renameSync(path.join(site, 'next/telvaro.pack'), path.join(site, 'late'));
    await tab.page.evaluate(async () => {
        const { installing } = await (await navigator.serviceWorker.ready).update();
        while (installing && installing.state !== 'redundant') await new Promise((resolve) => setTimeout(resolve, 50));
    });
    await tab.page.reload();
    await tab.untilStarted();
    assert.deepEqual(await buildsInUse(), [BUILD]);

    fs.renameSync(path.join(site, 'late'), path.join(site, 'next/telvaro.pack'));
    await tab.page.reload();
    await tab.until(() => window.telvaro && document.querySelector('script[src^="next/"]') !== null);
    assert.deepEqual(await buildsInUse(), ['next']);
    assert.equal((await tab.page.evaluate(() => caches.keys())).length, 1);
});

test('a second tab waits, or takes the game over', async (t) => {
    const phone = await newPhone(t, browser);
    const first = await phone.open();
    const second = await phone.open('', { waitsForGame: false });
    await second.untilMessage('open in another tab');
    assert.equal(await second.page.evaluate(() => window.telvaro), undefined);

    await second.page.evaluate(() => document.getElementById('action').click());
    await second.untilStarted();
    await first.untilMessage('open in another tab');
    await second.page.close();
    await first.untilStarted();
});

test('where the browser has no locks, a stale tab still overwrites nothing', async (t) => {
    const phone = await newPhone(t, browser);
    const withoutLocks = withScript(() => delete Navigator.prototype.locks);
    const [first, second] = [await phone.open('', withoutLocks), await phone.open('', withoutLocks)];
    await first.wait(5);
    const save = await first.save();
    await second.until(([key, text]) => localStorage.getItem(key) === text, [SAVE_KEY, save]);
    await second.wait(1);
    await second.untilMessage('another tab');
    assert.equal(await second.save(), save);
});

test('full storage is reported, the game plays on, and it saves once there is room', async (t) => {
    const tab = await (await newPhone(t, browser)).open('', withScript(() => {
        for (let size = 2 ** 22; size >= 1; size /= 2) {
            try {
                localStorage.setItem(size, 'x'.repeat(size));
            } catch {}
        }
    }));
    await tab.wait(5);
    await tab.untilMessage('not being saved');
    assert.ok(tab.analytics.includes('GameplayStarted'));
    await tab.page.evaluate(() => localStorage.clear());
    await tab.wait(1);
    assert.match(await tab.save(), /curr_lvl_num/);
});

test('blocked storage is reported, and the game plays on', async (t) => {
    const tab = await (await newPhone(t, browser)).open('', withScript(() => {
        const refusal = new DOMException('Access is denied.', 'SecurityError');
        LockManager.prototype.request = ServiceWorkerContainer.prototype.register = () => Promise.reject(refusal);
        Object.defineProperty(window, 'localStorage', { get() { throw refusal; } });
    }));
    await tab.wait(5);
    await tab.untilMessage('Access is denied');
    assert.ok(tab.analytics.includes('GameplayStarted'));
});

test('a failed download and a browser without WebGL 2 each get a plain message', async (t) => {
    for (const [file, message] of [['telvaro.pack', 'telvaro.pack (503)'], ['events.js', 'could not be downloaded']]) {
        const setUp = (tab) => tab.page.route(`**/${file}`, (route) => route.fulfill({ status: 503 }));
        await (await (await newPhone(t, browser)).open('', { waitsForGame: false, setUp })).untilMessage(message);
    }

    const oldBrowser = await launchBrowser('--disable-webgl2');
    const phone = await newPhone(t, oldBrowser);
    t.after(() => oldBrowser.close());
    await (await phone.open('', { waitsForGame: false })).untilMessage('needs WebGL 2');
});
