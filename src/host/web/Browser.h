#pragma once

// What the game asks of the browser; browser.js answers.
extern "C" {

/// These two return 0 on success, and otherwise leave the browser's reason for `BrowserTakeText`.
/// A read leaves the stored text there, or nothing if there is none.
int BrowserStorageRead(const char* key);
int BrowserStorageWrite(const char* key, const char* text);
/// To be freed by the caller; null if nothing was left.
char* BrowserTakeText();

/// From 0 to 1, or -1.
float BrowserBatteryLevel();
/// 0 if the browser does not tell.
int BrowserMemoryMegabytes();
void BrowserKeepScreenAwake();
/// Milliseconds of rest and of vibration in turn, starting with a rest.
void BrowserVibrate(const int* pattern, int count);

/// False until the first touch, and while a call or another app has the speaker.
bool BrowserIsSoundAllowed();
void BrowserResumeSound();

/// Tells the player over the game, for a while.
void BrowserShowNotice(const char* text);
/// Tells the player in place of the game.
void BrowserShowFailure(const char* text);
}
