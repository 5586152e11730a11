/*
 * Holds a small callable in a fixed buffer and knows its type only through two function pointers:
 * one runs it, the other moves or destroys it. Construction sets both, a move hands them over
 * along with the callable, and a reset clears them, so a callback is empty when they are null.
 */
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

/// A move-only function that keeps its captures in place, so that scheduling one never allocates.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires(std::is_invocable_v<Function&, Args...> && !std::is_same_v<Function, Callback>)
        Callback(Function function) {
        static_assert(sizeof(Function) <= Capacity && alignof(Function) <= alignof(std::max_align_t),
                      "This captures too much: capture a pointer, or wrap it in a std::function.");
        new (_storage) Function(std::move(function));
        _call = [](void* self, Args... args) { (*static_cast<Function*>(self))(args...); };
        _relocate = [](void* self, void* to) {
            if (to) new (to) Function(std::move(*static_cast<Function*>(self)));
            static_cast<Function*>(self)->~Function();
        };
    }

    Callback(Callback&& other) noexcept { *this = std::move(other); }
    ~Callback() { Reset(); }

    Callback& operator=(Callback&& other) noexcept {
        if (this == &other) return *this;
        // The old callable has to be destroyed before its storage is reused.
        Reset();
        // This also destroys the callable left in the source, whose pointers are then cleared so
        // that it is not destroyed again.
        if (other._relocate) other._relocate(other._storage, _storage);
        _call = std::exchange(other._call, nullptr);
        _relocate = std::exchange(other._relocate, nullptr);
        return *this;
    }

    explicit operator bool() const { return _call != nullptr; }
    // Must not be called while empty, as the pointer is not checked.
    void operator()(Args... args) { _call(_storage, args...); }

    void Reset() {
        _call = nullptr;
        // Cleared before the destructor runs, so that a reset from within it finds nothing left to
        // destroy.
        if (auto relocate = std::exchange(_relocate, nullptr)) relocate(_storage, nullptr);
    }

private:
    static constexpr std::size_t Capacity = 96;

    void (*_call)(void*, Args...) = nullptr;
    /// Moves the function to other storage, if given, and destroys it here.
    void (*_relocate)(void*, void*) = nullptr;
    alignas(std::max_align_t) std::byte _storage[Capacity];
};

}  // namespace Engine
