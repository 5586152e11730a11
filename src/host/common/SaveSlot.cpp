/*
 * Loads and saves the store's values as text in a medium. Loading records what later saves depend
 * on: the last good text, the damaged texts not yet set aside and any read error. A save writes
 * the damaged texts first, then the previous copy, then the new text, and stops at the first
 * error, so the main text is replaced only once the others are kept.
 */
#include "host/common/SaveSlot.h"

#include "engine/services/Log.h"
#include "engine/services/SaveText.h"

namespace Engine {

Store::Values SaveSlot::Load() {
    const SaveMedium::Contents current = Read(_name);
    if (!current.Text) return {};
    if (auto values = Parse(current)) return std::move(*values);

    // Parsing also makes this the last good text, so the next save does not copy the damaged one
    // over it.
    std::optional<Store::Values> previous = Parse(Read(PreviousName()));
    Log::Error("The save {} is damaged and is set aside; {}", _name,
               previous ? "its previous copy is loaded" : "there is no good copy, so the game starts afresh");
    // Should this fail, the next save tries again and reports it.
    SetDamagedAside();
    return std::move(previous).value_or(Store::Values());
}

std::string SaveSlot::Save(const Store::Values& values) {
    // After a failed read every save is refused with that error, since the text that could not be
    // read may be good.
    std::string error = _readError.empty() ? SetDamagedAside() : _readError;
    if (error.empty() && !_lastGoodText.empty()) error = _medium.Write(PreviousName(), _lastGoodText);
    if (!error.empty()) return error;

    std::string text = SaveText::Write(values);
    error = _medium.Write(_name, text);
    if (error.empty()) _lastGoodText = std::move(text);
    return error;
}

SaveMedium::Contents SaveSlot::Read(const std::string& name) {
    SaveMedium::Contents contents = _medium.Read(name);
    _readError = contents.Error;
    if (!_readError.empty()) Log::Error("The save cannot be read, so progress will not be kept: {}", _readError);
    return contents;
}

std::optional<Store::Values> SaveSlot::Parse(const SaveMedium::Contents& contents) {
    if (!contents.Text) return std::nullopt;
    std::optional<Store::Values> values = SaveText::Read(*contents.Text);
    if (values) {
        _lastGoodText = *contents.Text;
    } else {
        _damagedTexts.push_back(*contents.Text);
    }
    return values;
}

std::string SaveSlot::SetDamagedAside() {
    for (int number = 1; !_damagedTexts.empty(); ++number) {
        const std::string name = fmt::format("{}.damaged-{}", _name, number);
        const SaveMedium::Contents earlier = _medium.Read(name);
        if (!earlier.Error.empty()) return earlier.Error;
        // A number that holds a different text is passed over. One that holds the same text is
        // used again, so loading a damaged save twice does not fill two numbers.
        if (earlier.Text && *earlier.Text != _damagedTexts.front()) continue;
        if (std::string error = _medium.Write(name, _damagedTexts.front()); !error.empty()) return error;
        // Removed only once written, so after a failure the next save tries it again.
        _damagedTexts.erase(_damagedTexts.begin());
    }
    return {};
}

}  // namespace Engine
