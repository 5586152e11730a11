// Getting the game on to the device, and keeping it there.
import { showMessage, showProgress } from './cover.js';

/** Resolves to the bytes of this build's files, while the bar shows how far they are. */
export function download(names) {
    let received = 0;
    const downloadOne = async (name) => {
        const response = await fetch(new URL(name, import.meta.url));
        if (!response.ok) throw new Error(`the server did not send ${name} (${response.status})`);
        const counter = new TransformStream({
            transform(chunk, output) {
                received += chunk.length;
                showProgress(received / document.body.dataset.downloadBytes);
                output.enqueue(chunk);
            },
        });
        return new Uint8Array(await new Response(response.body.pipeThrough(counter)).arrayBuffer());
    };
    return Promise.all(names.map(downloadOne));
}

/** Resolves once no other tab has the game. A tab from which it is taken goes back to waiting. */
export function becomeOnlyTab() {
    return new Promise((resolve) => {
        if (!navigator.locks) return resolve();
        const request = (options) => navigator.locks.request('telvaro', options, onAnswer).catch(onLoss);
        const waiting = new AbortController();
        let isHeld = false;

        function onAnswer(lock) {
            if (lock) {
                isHeld = true;
                resolve();
                return new Promise(() => {});
            }
            request({ signal: waiting.signal });
            showMessage('Telvaro is open in another tab.', { label: 'Play here', run: takeOver });
        }
        function takeOver() {
            waiting.abort();
            request({ steal: true });
        }
        function onLoss(error) {
            // Where storage is blocked locks are too, and there is no progress to protect.
            if (error.name !== 'AbortError') resolve();
            else if (isHeld) location.reload();
        }
        request({ ifAvailable: true });
    });
}

/** A newer build takes over at once if the player has not begun, and otherwise at the next start. */
export function watchForNewBuild() {
    let hasBegun = false;
    addEventListener('pointerdown', () => (hasBegun = true), { once: true });
    navigator.serviceWorker?.addEventListener('controllerchange', () => hasBegun || location.reload());
}

/** The game plays on without either of these, so a refusal is no error. */
export function keepOnDevice() {
    navigator.serviceWorker?.register('service-worker.js').then((worker) => worker.update()).catch(() => {});
    addEventListener('pointerup', () => navigator.storage?.persist?.().catch(() => {}), { once: true });
}
