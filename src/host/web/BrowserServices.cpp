/*
 * Keeps saves through the browser's storage functions and remembers the main save's last known
 * text, to notice when something else has changed it.
 */
#include "host/web/BrowserServices.h"

#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

std::optional<std::string> TakeText() {
    const std::unique_ptr<char, decltype(&std::free)> text(BrowserTakeText(), &std::free);
    return text ? std::optional<std::string>(text.get()) : std::nullopt;
}

}  // namespace

// The name must be in its member before the read that uses it.
BrowserStorage::BrowserStorage(std::string saveName)
    : _saveName(std::move(saveName)), _knownSave(Read(_saveName).Text) {}

SaveMedium::Contents BrowserStorage::Read(const std::string& name) {
    // A failure leaves a reason behind, so there is a text to take.
    if (BrowserStorageRead(name.c_str()) != 0) return {.Error = *TakeText()};
    return {.Text = TakeText()};
}

std::string BrowserStorage::Write(const std::string& name, const std::string& text) {
    // The page keeps a second tab from starting, but only where the browser has locks.
    const Contents stored = Read(_saveName);
    // A save that is gone does not count as changed, so writing goes on.
    if (stored.Text && stored.Text != _knownSave) return "The game has been played in another tab. Reload this one.";

    if (BrowserStorageWrite(name.c_str(), text.c_str()) != 0) return *TakeText();
    if (name == _saveName) _knownSave = text;
    return {};
}

}  // namespace Engine
