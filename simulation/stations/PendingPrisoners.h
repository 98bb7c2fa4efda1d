#pragma once
// Prisoners sent to a kind of station before the first one stands. They wait where they are
// and are placed, in the order they came, once one is built; those gone meanwhile are skipped.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Object.h"

class Prisoner;

class PendingPrisoners {
public:
    // Takes a handle so that this header needs no complete Prisoner.
    void Park(engine::Ref<Prisoner> p, std::string_view why) {
        engine::Debug::Log(why);
        waiting_.push_back(std::move(p));
    }
    // Hands each waiting prisoner to `place`; those parked again meanwhile wait for the next call.
    template <class F>
    void PlaceAll(F&& place) {
        std::vector<engine::Ref<Prisoner>> now;
        now.swap(waiting_);
        for (const auto& p : now)
            if (p) place(p.get());
    }
    bool empty() const { return waiting_.empty(); }

private:
    std::vector<engine::Ref<Prisoner>> waiting_;
};
