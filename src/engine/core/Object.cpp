/*
 * Hands out numbered slots with a generation counter each. Begin copies the slot's counter into
 * the handle; End raises it, so that copies of the handle stop matching, and frees the slot for
 * reuse.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {

constexpr std::uint32_t NeverAlive = 1;

struct Slots {
    std::vector<std::uint32_t> Generations{NeverAlive};
    std::vector<std::uint32_t> Free;
};

// Never destroyed, because static handles may be read while the program exits.
Slots& GetSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

const std::uint32_t* Lifetime::_generations = &NeverAlive;

Lifetime Lifetime::Begin() {
    Slots& slots = GetSlots();
    Lifetime lifetime;
    if (slots.Free.empty()) {
        lifetime._slot = static_cast<std::uint32_t>(slots.Generations.size());
        slots.Generations.push_back(1);
        // Growing the vector may move its counters, so the pointer that IsAlive reads is renewed.
        _generations = slots.Generations.data();
    } else {
        lifetime._slot = slots.Free.back();
        slots.Free.pop_back();
    }
    lifetime._generation = _generations[lifetime._slot];
    return lifetime;
}

void Lifetime::End() const {
    // Ending twice would list the slot as free twice and give it to two objects.
    if (!IsAlive()) return;
    Slots& slots = GetSlots();
    ++slots.Generations[_slot];
    slots.Free.push_back(_slot);
}

}  // namespace Engine
