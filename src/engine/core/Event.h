#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace Engine {

/// Runs its handlers in subscription order and forgets those whose subscriber is destroyed.
/// A handler added during a raise first runs on a later one; a handler removed during a raise runs no more.
template <class... Args>
class Event {
public:
    void Subscribe(const Object* subscriber, Callback<Args...> handler) {
        if (_raiseDepth == 0) Tidy();
        (_raiseDepth == 0 ? _handlers : _arrivals).push_back({subscriber->GetLifetime(), std::move(handler)});
    }

    template <class Subscriber, class Base, class Result>
    void Subscribe(Subscriber* subscriber, Result (Base::*method)(Args...)) {
        Subscribe(subscriber, [subscriber, method](Args... args) { (subscriber->*method)(args...); });
    }

    /// Removes every handler of the subscriber.
    void Unsubscribe(const Object* subscriber) {
        ForgetIf([lifetime = subscriber->GetLifetime()](Lifetime other) { return other == lifetime; });
    }

    void Clear() {
        ForgetIf([](Lifetime) { return true; });
    }

    void Raise(Args... args) {
        if (_raiseDepth == 0 && !_arrivals.empty()) Tidy();
        ++_raiseDepth;
        for (Handler& handler : _handlers) {
            if (handler.Subscriber.IsAlive()) handler.Run(args...);
        }
        --_raiseDepth;
    }

private:
    struct Handler {
        Lifetime Subscriber;
        Callback<Args...> Run;
    };

    template <class Predicate>
    void ForgetIf(Predicate matches) {
        for (auto* list : {&_handlers, &_arrivals}) {
            for (Handler& handler : *list) {
                if (matches(handler.Subscriber)) handler.Subscriber = {};
            }
        }
    }

    // Handlers only ever move here, while none of them is running.
    void Tidy() {
        for (Handler& handler : _arrivals) _handlers.push_back(std::move(handler));
        _arrivals.clear();
        std::erase_if(_handlers, [](const Handler& handler) { return !handler.Subscriber.IsAlive(); });
    }

    std::vector<Handler> _handlers;
    std::vector<Handler> _arrivals;
    int _raiseDepth = 0;
};

}  // namespace Engine
