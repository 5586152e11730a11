/*
 * Looks for broken rules while a session plays and keeps the first one found. Each step of the
 * session checks the balances, and every few steps the gear and the drawn picture are checked too,
 * since those cost more to walk through. Error lines in the trace become faults as they arrive.
 * All of it ends in Report, which outside callers use as well.
 */
#include "soak/Watchdog.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "game/data/Catalogue.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearCell.h"
#include "playtest/session/Session.h"

namespace Telvaro {

using namespace Engine;

namespace {

constexpr int FramesPerCount = 5;
constexpr int FramesPerPicture = 37;

}  // namespace

Watchdog::Watchdog(Session& session) : _session(session) {
    session.OnStep.Subscribe(this, &Watchdog::Check);
    session.Host.Recorded.OnLine.Subscribe(this, [this](const Trace::Line& line) {
        if (line.Kind == "error") Report(line.Text());
    });
}

// Later faults are dropped, so a check may carry on after reporting one.
void Watchdog::Report(const std::string& fault) {
    if (_fault.empty()) _fault = fmt::format("{:.2f} s after a launch: {}", Time::Unscaled(), fault);
}

void Watchdog::Check() {
    ++_frames;
    CheckBalances();
    // Falls on frames 5, 10, 15 and so on, and is skipped while there is no chest manager to ask.
    if (_frames % FramesPerCount == 0 && ChestManager::Instance) CheckGear();
    if (_frames % FramesPerPicture == 0) CheckPicture();
}

void Watchdog::CheckBalances() {
    for (const Currency* currency : {&GetCatalogue().Coins, &GetCatalogue().Gems}) {
        const int balance = currency->CurrencyInAccount();
        if (balance < 0) Report(fmt::format("the player has {} {}", balance, currency->Label));
    }
}

void Watchdog::CheckGear() {
    // The lists hold raw pointers into one level, so they must be gathered again whenever the
    // owner is.
    if (!_owner) {
        _owner = ChestManager::Instance;
        _pieces = GetWorld().Root().GetAllInChildren<Gear>();
        _cells = GetWorld().Root().GetAllInChildren<GearCell>();
    }
    if (_pieces.size() != ChestManager::PieceCount) Report(fmt::format("there are {} gear pieces", _pieces.size()));

    const ChestManager& chest = *_owner;
    for (const Gear* piece : _pieces) {
        const auto holdsIt = [piece](const GearCell* cell) { return cell->IsSameGear(*piece); };
        const auto free = std::count(chest.FreeGears().begin(), chest.FreeGears().end(), piece);
        const auto dealt = std::count(chest.Deck().begin(), chest.Deck().end(), piece);
        const auto placed = std::count_if(_cells.begin(), _cells.end(), holdsIt);
        // A piece that is lifted from the deck keeps its place there; one from a cell has none meanwhile.
        const bool hasOnePlace = piece->IsHeld() ? free + placed == 0 && dealt <= 1 : free + dealt + placed == 1;
        // A held piece from the deck counts 0, 1, 0 and passes, as does one from a cell with 0, 0,
        // 0. A piece at rest in both the deck and a cell adds up to 2 and is reported.
        if (!hasOnePlace) {
            Report(fmt::format("a gear piece is in the queue {} times, the deck {} and cells {}", free, dealt, placed));
        }
        if (free == 0 && !piece->GetNode().IsActive()) Report("a gear piece that is in play cannot be seen");
    }
}

void Watchdog::CheckPicture() {
    _session.GetRuntime().Draw(_picture);
    // One test covers three coordinates, because a NaN or an infinity in any of them leaves the
    // sum not finite.
    const auto isFinite = [](const Vertex& at) { return std::isfinite(at.Clip.x + at.Clip.y + at.Clip.z); };
    if (!std::all_of(_picture.Vertices.begin(), _picture.Vertices.end(), isFinite)) Report("a vertex is not a number");
}

}  // namespace Telvaro
