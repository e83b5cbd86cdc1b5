#pragma once

#include <vector>

#include "core/events/event_system.h"

namespace Testing {

/// Collects the arguments of each send of one event on the application's bus, for as long as it lives.
class HeardEvents : public Engine::Object {
public:
    explicit HeardEvents(Dorvi::IntKey auto key) {
        Dorvi::EventSystem::S()->Register(key, {this, [this](int, const Engine::Args& args) { all.push_back(args); }});
    }

    int count() const { return static_cast<int>(all.size()); }

    std::vector<Engine::Args> all;
};

}  // namespace Testing
