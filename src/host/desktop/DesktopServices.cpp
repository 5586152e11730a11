/*
 * Answers for the computer through SDL, opens OpenAL's default device and works out where the save
 * is kept.
 */
#include "host/desktop/DesktopServices.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

namespace Engine {

float DesktopDevice::BatteryLevel() const {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL gives -1 when it cannot tell, which is passed on; 42 becomes 0.42.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

int DesktopDevice::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

void DesktopDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

ALCdevice* OpenSoundDevice() {
    // Each sound system that is tried in vain writes a screenful about it.
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    // This silences the whole process, so the saved descriptor is put back as soon as the device
    // is opened.
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return device;
}

std::string DefaultSavePath() {
    const auto variable = [](const char* name) {
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so the folder under HOME is
    // used.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "telvaro/save.toml";
}

}  // namespace Engine
