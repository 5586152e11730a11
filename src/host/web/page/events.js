// Passes the browser's events on to the game.
import { hideCover, showMessage } from './cover.js';

/** In the order of `Touch::Phase`. */
const POINTER_EVENTS = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'];

export function followSize(game, canvas) {
    const fit = () => {
        const { width, height } = canvas.getBoundingClientRect();
        canvas.width = Math.max(1, Math.round(width * devicePixelRatio));
        canvas.height = Math.max(1, Math.round(height * devicePixelRatio));
        const style = getComputedStyle(document.getElementById('safe-area'));
        const insets = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom];
        game._Resize(canvas.width, canvas.height, ...insets.map((inset) => parseFloat(inset) * devicePixelRatio));
    };
    fit();
    // The one notices a new pixel ratio, and the other a safe area that changes by itself.
    addEventListener('resize', fit);
    new ResizeObserver(fit).observe(document.getElementById('safe-area'));
}

export function followInput(game, canvas) {
    POINTER_EVENTS.forEach((type, phase) => {
        canvas.addEventListener(type, (event) => {
            if (type === 'pointerdown' && event.button !== 0) return;
            if (type === 'pointerdown') canvas.setPointerCapture(event.pointerId);
            if (type === 'pointermove' && event.buttons === 0) return;
            game._SendTouch(phase, event.clientX * devicePixelRatio, event.clientY * devicePixelRatio, event.pointerId);
        });
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    addEventListener('blur', () => game._CancelTouches());
    addEventListener('keydown', (event) => {
        if (event.key !== 'F1' || event.repeat) return;
        event.preventDefault();
        game._ToggleDebugConsole();
    });
}

export function followInterruptions(game, canvas) {
    const followVisibility = () => game._SetHidden(document.hidden);
    followVisibility();
    document.addEventListener('visibilitychange', followVisibility);
    addEventListener('pageshow', followVisibility);
    addEventListener('pagehide', () => game._SetHidden(true));

    canvas.addEventListener('webglcontextlost', (event) => {
        // Without this the browser would not bring the context back.
        event.preventDefault();
        game._DropGraphics();
        // Nor does it always, so the player is left a way out.
        showMessage('Waiting for the browser to bring the picture back.', { label: 'Start again', run: () => location.reload() });
    });
    canvas.addEventListener('webglcontextrestored', () => game._CreateGraphics() && hideCover());
}

export function keepScreenAwake() {
    // The browser takes the lock away whenever the page is hidden.
    const request = () => document.hidden || navigator.wakeLock?.request('screen').catch(() => {});
    request();
    document.addEventListener('visibilitychange', request);
}
