/*
 * Gives the page a C interface to one WebHost, kept in a file-level optional that CreateHost
 * fills. The page writes the pack into the memory ReservePack returns; CreateHost then parses it,
 * makes the WebGL context and builds the host. Calls that go through `host` depend on a CreateHost
 * that returned true.
 */
#include <malloc.h>

#include <optional>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/assets/AssetPack.h"
#include "game/Game.h"
#include "host/web/WebHost.h"

using namespace Engine;

namespace {

std::string packBytes;
std::optional<WebHost> host;

bool CreateContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = attributes.depth = attributes.antialias = attributes.enableExtensionsByDefault = false;
    attributes.stencil = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#game", &attributes);
    return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

// The constant false lets a caller write `return Fail(error)`, or put it behind `||`, where it
// runs only if the step before it failed.
bool Fail(const std::string& error) {
    BrowserShowFailure(error.c_str());
    return false;
}

}  // namespace

// What the page asks of the game; page/main.js calls these, in this order at first.
extern "C" {

/// Where the page is to put the downloaded pack.
EMSCRIPTEN_KEEPALIVE char* ReservePack(int size) {
    // The returned pointer holds until the next resize, which may move the buffer, or until
    // CreateHost moves the bytes out.
    packBytes.resize(size);
    return packBytes.data();
}

EMSCRIPTEN_KEEPALIVE bool CreateHost(std::uint32_t seed, bool isEditor, bool isDebug) {
    std::string error;
    // The bytes are moved from here, so another attempt needs the pack reserved and filled again.
    // Parsing comes first, so a bad pack is reported before a context is made.
    std::unique_ptr<AssetPack> assets = AssetPack::Parse(std::move(packBytes), error);
    if (!assets) return Fail(error);
    if (!CreateContext()) return Fail("the browser gave it no WebGL 2 context");
    host.emplace(std::move(assets), seed, isEditor, isDebug);
    return true;
}

EMSCRIPTEN_KEEPALIVE bool CreateGraphics() {
    std::string error;
    return host->CreateGraphics(error) || Fail(error);
}

EMSCRIPTEN_KEEPALIVE void Resize(int width, int height, float left, float top, float right, float bottom) {
    host->OnResize(width, height, {left, top, right, bottom});
}

EMSCRIPTEN_KEEPALIVE bool Launch(const char* scene) {
    std::string error;
    return Telvaro::Launch(scene, error) || Fail(error);
}

EMSCRIPTEN_KEEPALIVE void Refresh(double seconds) {
    host->OnRefresh(seconds);
}

EMSCRIPTEN_KEEPALIVE void SendTouch(Touch::Phase phase, float x, float y, int finger) {
    host->OnTouch({phase, {x, y}, finger});
}

EMSCRIPTEN_KEEPALIVE void CancelTouches() {
    host->GetRuntime().CancelTouches();
}

EMSCRIPTEN_KEEPALIVE void ToggleDebugConsole() {
    host->GetRuntime().ToggleDebugConsole();
}

EMSCRIPTEN_KEEPALIVE void SetHidden(bool hidden) {
    host->OnVisibilityChange(hidden);
}

EMSCRIPTEN_KEEPALIVE void DropGraphics() {
    host->DropGraphics();
}

/// For whoever looks for a leak.
EMSCRIPTEN_KEEPALIVE int HeapBytesInUse() {
    return mallinfo().uordblks;
}
}
