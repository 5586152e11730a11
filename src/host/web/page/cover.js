// What the page itself shows: the cover that stands in for the game, and notices over it.
const NOTICE_MILLISECONDS = 10000;

const element = (id) => document.getElementById(id);
let noticeTimer;

export function showProgress(share) {
    element('progress').value = share;
}

/** `action`, if given, is the `label` of a button and what it should `run`. */
export function showMessage(text, action) {
    element('cover').hidden = false;
    element('progress').hidden = true;
    element('message').textContent = text;
    Object.assign(element('action'), { hidden: !action, textContent: action?.label, onclick: action?.run });
}

export function showFailure(reason) {
    showMessage(`Telvaro could not run: ${reason}`, { label: 'Try again', run: () => location.reload() });
}

export function hideCover() {
    element('cover').hidden = true;
}

export function showNotice(text) {
    Object.assign(element('notice'), { hidden: false, textContent: text });
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => (element('notice').hidden = true), NOTICE_MILLISECONDS);
}
