#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/core/SmallObjectPool.h"

namespace Engine {

/// Tells whether an object still exists, without touching the object.
class Lifetime {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    static Lifetime Begin();
    void End() const;

    /// One counter per slot, raised when the slot's object ends. Slot 0 never matches.
    static const std::uint32_t* _generations;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that can be held by a `Ref`, subscribe to an event or own a tween.
class Object {
public:
    Object() : _lifetime(Lifetime::Begin()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    /// Objects of one size lie side by side, so that a long loop over nodes or components costs as much per object as a
    /// short one.
    static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { SmallObjectPool::Free(memory, size); }
    static void* operator new(std::size_t, std::align_val_t) = delete;

    Lifetime GetLifetime() const { return _lifetime; }

protected:
    /// Makes the object read as missing ahead of its memory being freed.
    void Expire() { _lifetime.End(); }

private:
    Lifetime _lifetime;
};

/// A pointer to an `Object` that reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : Lifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        assert(_lifetime.IsAlive());
        return _object;
    }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

}  // namespace Engine
