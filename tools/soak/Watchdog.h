#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/DrawList.h"

namespace Telvaro {

class ChestManager;
class Gear;
class GearCell;
class Session;

/// Checks after each frame what must hold whatever a player does, and keeps the first fault.
class Watchdog : public Engine::Object {
public:
    explicit Watchdog(Session& session);

    /// Empty while all is well.
    const std::string& Fault() const { return _fault; }
    void Report(const std::string& fault);

private:
    void Check();
    void CheckBalances();
    void CheckGear();
    void CheckPicture();

    Session& _session;
    std::string _fault;
    int _frames = 0;
    Engine::DrawList _picture;
    /// The level whose pieces and cells are listed.
    Engine::Ref<ChestManager> _owner;
    std::vector<Gear*> _pieces;
    std::vector<GearCell*> _cells;
};

}  // namespace Telvaro
