#pragma once

#include <optional>

namespace Telvaro {

class Gear;
class GearCell;

/// A drag from the deck to an open door's cell.
struct GearChoice {
    Gear* Piece = nullptr;
    GearCell* Cell = nullptr;

    /// The drag that adds most to the camp, by the numbers that the tooltips show; nothing if none adds anything.
    static std::optional<GearChoice> Best();
};

}  // namespace Telvaro
