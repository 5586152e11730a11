/*
 * Adds a coin counter that opens on the current balance and counts to the new one at every change.
 */
#include "game/scenes/level/Balance.h"

#include "game/foundation/Currency.h"
#include "game/foundation/Helper.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

Node& AddBalance(Node& parent, Currency& coins) {
    const Counter counter = AddCounter(
        parent,
        {.name = "Balance", .text = std::to_string(coins.CurrencyInAccount()), .at = TopRight(32, 28), .width = 260});
    // A change can arrive within the 0.3 seconds of the last count. Stopping that first keeps two
    // animations from writing to one label.
    coins.CurrencyInAccountUpdated.Subscribe(&counter.Value, [&label = counter.Value](int previous, int current) {
        Tween::StopAll(label);
        Helper::AnimateNumberForText(label, previous, current, 0.3f);
    });
    return counter.Group.GetNode();
}

}  // namespace Telvaro
