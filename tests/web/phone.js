// Chromium as a touch phone, whose frames a test steps one by one.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../../tools/web/server.mjs';

const project = fileURLToPath(new URL('../..', import.meta.url));
export const SITE = path.join(project, 'build-web/site');
export const SAVE_KEY = 'telvaro.save';
const SCREEN = { width: 200, height: 430 };
const PIXEL_RATIO = 2;
// A power of two, so that the browser's frame times come out exactly as playtest's.
const FPS = 16;

export function scratchFolder(test) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'telvaro-'));
    test.after(() => fs.rmSync(folder, { recursive: true }));
    return folder;
}

/** Runs a script in the native game on the phone's screen. Gives a function from a kind of line to those lines' details. */
export function playtest(script, flags = []) {
    const size = `${SCREEN.width * PIXEL_RATIO}x${SCREEN.height * PIXEL_RATIO}`;
    const output = execFileSync(path.join(project, 'build/playtest'), ['--size', size, '--fps', FPS, ...flags],
        { input: script.join('\n'), encoding: 'utf8' });
    return (kind) => [...output.matchAll(new RegExp(`^(?:[\\d.]+ )?${kind} (.*)$`, 'gm'))].map((match) => match[1]);
}

export function launchBrowser(...args) {
    const software = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
    return chromium.launch({ executablePath: '/usr/bin/chromium', args: [...software, ...args] });
}

/** Runs in the page before its own scripts: takes over its frames, and listens in on what leaves it. */
function instrument(fps) {
    let onFrame, isDrawn = true, now = 0;
    window.requestAnimationFrame = (callback) => (onFrame = callback);
    window.skipTime = (seconds) => (now += seconds * 1000);
    window.stepFrames = (count, drawLast) => {
        while (count-- > 0) {
            isDrawn = drawLast && count === 0;
            onFrame((now += 1000 / fps));
        }
        isDrawn = true;
    };

    const spy = (prototype, name, wrapper) => {
        const original = prototype[name];
        prototype[name] = function (...args) {
            return wrapper.call(this, () => original.apply(this, args), ...args);
        };
    };
    // Drawing in software is slow, so only the frames that are looked at are drawn.
    for (const name of ['clear', 'drawElements']) spy(WebGL2RenderingContext.prototype, name, (call) => isDrawn && call());
    window.spied = { vibrations: [], sounds: 0, textureBytes: 0 };
    spy(Navigator.prototype, 'vibrate', (call, pattern) => spied.vibrations.push(pattern.join(' ')));
    spy(AudioBufferSourceNode.prototype, 'start', function (call) {
        spied.sounds++;
        call();
    });
    spy(BaseAudioContext.prototype, 'createGain', function (call) {
        spied.audio = this;
        return call();
    });
    spy(WebGL2RenderingContext.prototype, 'texStorage3D', (call, target, levels, format, width, height, pages) => {
        for (let level = 0; level < levels; level++) spied.textureBytes += (width >> level) * (height >> level) * pages * 4;
        call();
    });
}

/** A fresh phone and a server for it, both put away when the test ends. */
export async function newPhone(test, browser, site = SITE) {
    const server = await serve(site, '127.0.0.1', 0);
    const context = await browser.newContext({ viewport: SCREEN, deviceScaleFactor: PIXEL_RATIO, isMobile: true, hasTouch: true });
    context.setDefaultTimeout(120_000);
    const origin = `http://127.0.0.1:${server.address().port}`;
    // Node 18's close gives nothing back, so the two calls stay apart.
    const stopServer = () => {
        server.close();
        server.closeAllConnections();
    };
    test.after(() => context.close().finally(stopServer));

    return {
        context,
        stopServer,
        async open(query = '', { isStepped = true, waitsForGame = true, setUp } = {}) {
            const page = await context.newPage();
            const tab = new Tab(page, await context.newCDPSession(page), origin);
            if (isStepped) await page.addInitScript(instrument, FPS);
            await setUp?.(tab);
            await page.goto(`${origin}/?seed=1&debug&${query}`);
            if (waitsForGame) await tab.untilStarted();
            return tab;
        },
    };
}

class Tab {
    lines = [];
    errors = [];

    constructor(page, devTools, origin) {
        Object.assign(this, { page, devTools });
        page.on('console', (message) => (message.type() === 'error' ? this.errors : this.lines).push(message.text()));
        page.on('pageerror', (error) => this.errors.push(error.stack));
        page.on('request', (request) => /^(data|blob):/.test(request.url()) || request.url().startsWith(origin) ||
            this.errors.push(`Fetched ${request.url()}`));
    }

    get analytics() {
        return this.lines.filter((line) => line.startsWith('analytics ')).map((line) => line.replace('analytics ', ''));
    }

    until(condition, argument) {
        return this.page.waitForFunction(condition, argument, { polling: 50 });
    }

    untilStarted() {
        return this.until(() => window.telvaro !== undefined);
    }

    untilMessage(text) {
        return this.until((part) => document.body?.innerText.includes(part), text);
    }

    step(frames = 1, drawLast = false) {
        return this.page.evaluate(([count, draw]) => stepFrames(count, draw), [frames, drawLast]);
    }

    wait(seconds) {
        return this.step(Math.round(seconds * FPS));
    }

    /** Does what playtest would for `wait`, `console`, `press X,Y`, `move X,Y` and `release`; and `cancel`. */
    async play(script) {
        const touches = { press: 'touchStart', move: 'touchMove', release: 'touchEnd', cancel: 'touchCancel' };
        for (const [command, argument] of script.map((line) => line.split(' '))) {
            if (command === 'wait') {
                await this.wait(Number(argument));
                continue;
            }
            if (command === 'console') {
                await this.page.keyboard.press('F1');
            } else {
                const [x, y] = argument?.split(',').map((pixels) => pixels / PIXEL_RATIO) ?? [];
                await this.devTools.send('Input.dispatchTouchEvent', { type: touches[command], touchPoints: argument ? [{ x, y }] : [] });
            }
            await this.step();
        }
    }

    /** Chromium without a window cannot really hide a page. */
    setHidden(hidden) {
        return this.page.evaluate((value) => {
            Object.defineProperty(document, 'hidden', { value, configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);
    }

    save() {
        return this.page.evaluate((key) => localStorage.getItem(key), SAVE_KEY);
    }

    /** Steps one more frame, and checks that it looks as the native game's does after the script. */
    async assertLooksLike(test, script, flags) {
        const file = path.join(scratchFolder(test), 'native.png');
        playtest([...script, `wait ${1 / FPS}`, `shot ${file}`], flags);
        await this.step(1, true);
        const pictures = [fs.readFileSync(file), await this.page.screenshot()].map((png) => png.toString('base64'));

        const differingShare = await this.page.evaluate(async (encoded) => {
            const [expected, actual] = await Promise.all(encoded.map(async (text) => {
                const image = await createImageBitmap(new Blob([Uint8Array.from(atob(text), (c) => c.charCodeAt(0))]));
                const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
                context.drawImage(image, 0, 0);
                return context.getImageData(0, 0, image.width, image.height).data;
            }));
            return expected.filter((value, i) => !(Math.abs(value - actual[i]) < 48)).length / expected.length;
        }, pictures);
        test.diagnostic(`${(differingShare * 100).toFixed(3)}% of the picture differs`);
        assert.ok(differingShare < 0.001, 'the picture differs from the native one');
    }
}
