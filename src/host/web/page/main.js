// Starts the game. The address may carry the desktop's flags: ?scene=menu&seed=7&debug&editor
import { hideCover, showFailure, showMessage, showNotice } from './cover.js';
import { followInput, followInterruptions, followSize, keepScreenAwake } from './events.js';
import { becomeOnlyTab, download, keepOnDevice, watchForNewBuild } from './install.js';

function hasWebGl2() {
    const context = document.createElement('canvas').getContext('webgl2');
    context?.getExtension('WEBGL_lose_context')?.loseContext();
    return context !== null;
}

function runFrames(game) {
    const refresh = (milliseconds) => {
        try {
            game._Refresh(milliseconds / 1000);
        } catch (error) {
            showFailure(error.message);
            throw error;
        }
        requestAnimationFrame(refresh);
    };
    requestAnimationFrame(refresh);
}

async function start() {
    if (!hasWebGl2()) return showMessage('Telvaro needs WebGL 2, which this browser does not offer.');
    watchForNewBuild();
    const [wasmBinary, pack] = await download(['telvaro.wasm', 'telvaro.pack']);
    keepOnDevice();
    await becomeOnlyTab();

    const battery = await navigator.getBattery?.().catch(() => null);
    const game = await createTelvaro({ wasmBinary, page: { battery, keepScreenAwake, showNotice, showFailure } });
    const packAddress = game._ReservePack(pack.length);
    game.HEAPU8.set(pack, packAddress);

    const flags = new URLSearchParams(location.search);
    const seed = Number(flags.get('seed') ?? Math.random() * 2 ** 32);
    if (!game._CreateHost(seed, flags.has('editor'), flags.has('debug')) || !game._CreateGraphics()) return;
    const canvas = document.getElementById('game');
    followSize(game, canvas);
    if (!game.ccall('Launch', 'boolean', ['string'], [flags.get('scene') ?? ''])) return;

    followInput(game, canvas);
    followInterruptions(game, canvas);
    runFrames(game);
    hideCover();
    // For the browser's console.
    window.telvaro = game;
}

start().catch((error) => showFailure(error.message));
