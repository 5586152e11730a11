#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/Store.h"

namespace Engine {

/// Where a host keeps texts by name: files, or the browser's storage. An empty error means success.
class SaveMedium {
public:
    struct Contents {
        /// Nothing if there is no such text, or with an error.
        std::optional<std::string> Text;
        std::string Error;
    };

    virtual ~SaveMedium() = default;
    virtual Contents Read(const std::string& name) = 0;
    /// Replaces the text whole or not at all, and returns the error.
    virtual std::string Write(const std::string& name, const std::string& text) = 0;
};

/// The save and its previous good copy. A damaged one is copied aside before anything is written in its place, and one
/// that could not be read is never written over.
class SaveSlot {
public:
    SaveSlot(SaveMedium& medium, std::string name) : _medium(medium), _name(std::move(name)) {}

    /// The save; failing that its previous copy; failing that nothing. Trouble is logged.
    Store::Values Load();
    /// Returns the error, which is empty after a success. It logs nothing, so any one thread may call it.
    std::string Save(const Store::Values& values);

private:
    SaveMedium::Contents Read(const std::string& name);
    std::optional<Store::Values> Parse(const SaveMedium::Contents& contents);
    std::string SetDamagedAside();
    std::string PreviousName() const { return _name + ".previous"; }

    SaveMedium& _medium;
    std::string _name;
    std::string _lastGoodText;
    std::string _readError;
    std::vector<std::string> _damagedTexts;
};

}  // namespace Engine
