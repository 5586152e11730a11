// The game in the browser, held against the native game frame for frame.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { launchBrowser, newPhone, playtest } from './phone.js';

const browser = await launchBrowser();
after(() => browser.close());

const TO_FIRST_DAY = ['wait 15'];

/** Where playtest finds a target after a script. */
function locate(script, name, flags) {
    return playtest([...script, 'targets'], flags)('target').find((line) => line.startsWith(`${name} `)).split(' ').at(-1);
}

const tap = (point) => [`press ${point}`, 'release'];
const OPEN_CHEST = [...TO_FIRST_DAY, ...tap(locate(TO_FIRST_DAY, 'Chest')), 'wait 3'];
const LIFT_PIECE = [...OPEN_CHEST, `press ${locate(OPEN_CHEST, 'Gear1')}`, `move ${locate(OPEN_CHEST, 'Door1Offense')}`];

/** Like playtest, it begins with the frame that builds the first scene. */
async function start(t, query, options) {
    const tab = await (await newPhone(t, browser)).open(query, options);
    await tab.step();
    return tab;
}

test('a day is played by touch, a night starts, and progress outlasts a reload', async (t) => {
    const tab = await start(t);
    const day = [...LIFT_PIECE, 'release', 'wait 2'];
    await tab.play(day);
    await tab.assertLooksLike(t, day);

    const night = [...tap(locate(day, 'Battle')), 'wait 12'];
    const whole = [...day, 'wait 0.0625', ...night];
    await tab.play(night);
    await tab.assertLooksLike(t, whole);

    const native = playtest(whole);
    assert.ok(native('sound').includes('gear_assign') && native('analytics').includes('Level_1:Wave_1:WaveStart'));
    assert.deepEqual(tab.analytics, native('analytics'));
    assert.deepEqual(await tab.page.evaluate(() => spied.vibrations), native('vibrate'));
    assert.ok((await tab.page.evaluate(() => spied.textureBytes)) <= 64 * 2 ** 20, 'the textures are over budget');

    const firstLogin = (await tab.save()).match(/^first_login_key.*$/m)[0];
    await tab.page.reload();
    await tab.untilStarted();
    await tab.wait(5);
    assert.ok((await tab.save()).includes(firstLogin));
    assert.deepEqual(tab.errors, []);
});

test('a cancelled touch clicks nothing', async (t) => {
    const tab = await start(t);
    await tab.play([...OPEN_CHEST, `press ${locate(OPEN_CHEST, 'Battle')}`, 'cancel', 'wait 10']);
    await tab.assertLooksLike(t, [...OPEN_CHEST, 'wait 10.125']);
});

test('a hidden page saves, falls silent and stands still, and sound comes back after an interruption', async (t) => {
    const tab = await start(t);
    await tab.step(2);
    await tab.setHidden(true);
    assert.match(await tab.save(), /first_login_key/);
    await tab.wait(60);
    await tab.until(() => spied.audio.state === 'suspended');
    await tab.setHidden(false);
    await tab.step();
    await tab.wait(1);
    await tab.assertLooksLike(t, ['wait 1.125']);

    await tab.play(tap('5,5'));
    await tab.until(() => spied.audio.state === 'running');
    await tab.page.evaluate(() => spied.audio.suspend());
    await tab.wait(3);
    assert.equal(await tab.page.evaluate(() => spied.sounds), 0, 'sounds were left waiting for the speaker');
    await tab.play(tap('5,5'));
    await tab.until(() => spied.audio.state === 'running');
    await tab.wait(12);
    await tab.until(() => spied.sounds > 0);
    assert.deepEqual(tab.errors, []);
});

test('a lost context is rebuilt, and the game goes on from where it was', async (t) => {
    const tab = await start(t);
    await tab.play(OPEN_CHEST);
    await tab.page.evaluate(async () => {
        const canvas = document.getElementById('game');
        const driver = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
        const next = (type) => new Promise((resolve) => canvas.addEventListener(type, () => setTimeout(resolve)));
        driver.loseContext();
        await next('webglcontextlost');
        stepFrames(100, true);
        if (!document.body.innerText.includes('Start again')) throw new Error('The player is left with a blank page');
        driver.restoreContext();
        await next('webglcontextrestored');
    });
    await tab.step();
    await tab.assertLooksLike(t, OPEN_CHEST);
    assert.deepEqual(tab.errors, []);
});

test('the canvas follows the screen and its safe area', async (t) => {
    const tab = await start(t);
    await tab.page.setViewportSize({ width: 430, height: 200 });
    await tab.until(() => document.getElementById('game').width === 860);
    await tab.page.setViewportSize({ width: 240, height: 400 });
    await tab.until(() => document.getElementById('game').width === 480);
    await tab.devTools.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 30, bottom: 20 } });
    await tab.until(() => getComputedStyle(document.getElementById('safe-area')).paddingTop === '30px');
    await tab.page.screenshot();
    await tab.play(TO_FIRST_DAY);
    await tab.assertLooksLike(t, TO_FIRST_DAY, ['--size', '480x800', '--insets', '0,60,0,40']);
});

test('memory does not grow over ten level loads', async (t) => {
    const tab = await start(t);
    const reload = ['console', ...tap(locate([...TO_FIRST_DAY, 'console'], 'LoadLevel', ['--editor'])), ...TO_FIRST_DAY];
    const heap = () => tab.page.evaluate(() => ({ used: telvaro._HeapBytesInUse(), reserved: telvaro.HEAPU8.length }));
    await tab.play([...TO_FIRST_DAY, ...reload, ...reload]);

    const before = await heap();
    for (let load = 0; load < 10; load++) await tab.play(reload);
    const later = await heap();
    t.diagnostic(`heap in bytes: ${JSON.stringify(before)}, then ${JSON.stringify(later)}`);
    assert.equal(tab.analytics.filter((line) => line === 'GameplayStarted').length, 13);
    assert.ok(later.used - before.used < 10_000 && later.reserved === before.reserved);
    assert.deepEqual(tab.errors, []);
});
