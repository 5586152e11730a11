// Implements Browser.h. Emscripten links these into the game's script; `Module.page` is what main.js hands it.
mergeInto(LibraryManager.library, {
    $Mailbox: { text: null },

    $tryStorage__deps: ['$Mailbox'],
    $tryStorage: function (action) {
        try {
            Mailbox.text = action();
            return 0;
        } catch (error) {
            Mailbox.text = error.message || error.name;
            return 1;
        }
    },

    BrowserStorageRead__deps: ['$tryStorage'],
    BrowserStorageRead: function (key) {
        return tryStorage(() => localStorage.getItem(UTF8ToString(key)));
    },

    BrowserStorageWrite__deps: ['$tryStorage'],
    BrowserStorageWrite: function (key, text) {
        return tryStorage(() => localStorage.setItem(UTF8ToString(key), UTF8ToString(text)));
    },

    BrowserTakeText__deps: ['$Mailbox', 'malloc'],
    BrowserTakeText: function () {
        return typeof Mailbox.text === 'string' ? allocateUTF8(Mailbox.text) : 0;
    },

    BrowserBatteryLevel: function () {
        return Module.page.battery ? Module.page.battery.level : -1;
    },

    BrowserMemoryMegabytes: function () {
        return (navigator.deviceMemory || 0) * 1024;
    },

    BrowserKeepScreenAwake: function () {
        Module.page.keepScreenAwake();
    },

    BrowserVibrate: function (pattern, count) {
        // Before the first tap the browser would refuse, and complain.
        if (!navigator.vibrate || (navigator.userActivation && !navigator.userActivation.hasBeenActive)) return;
        // The browser's patterns start with a vibration.
        const times = Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count));
        navigator.vibrate(times[0] === 0 ? times.slice(1) : [0].concat(times));
    },

    BrowserIsSoundAllowed__deps: ['$AL'],
    BrowserIsSoundAllowed: function () {
        return AL.currentCtx !== null && AL.currentCtx.audioCtx.state === 'running';
    },

    BrowserResumeSound__deps: ['$AL'],
    BrowserResumeSound: function () {
        if (AL.currentCtx) AL.currentCtx.audioCtx.resume();
    },

    BrowserShowNotice: function (text) {
        Module.page.showNotice(UTF8ToString(text));
    },

    BrowserShowFailure: function (text) {
        Module.page.showFailure(UTF8ToString(text));
    },
});
