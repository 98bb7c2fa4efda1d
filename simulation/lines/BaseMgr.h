#pragma once
// The scene base of the twelve production-line managers (not the service base of core/): the
// two operations through which the game controller rebuilds a saved line, one call pair per
// saved unit: Init() and then CreateProLine(true).
#include <memory>

#include "core/BaseMgr.h"
#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

template <>
class BaseMgr<void> : public engine::Component {
public:
    // Sets the line number, reads the level and sets the unit limit.
    virtual void Init() {}
    // Adds one unit; `isCreate` also adds the line's area extras when the line has no unit yet.
    virtual void CreateProLine(bool isCreate) {}
    // Plays a station sound once on the line's audio source; lines without one play nothing.
    virtual void PlayMusic(const std::shared_ptr<engine::AudioClip>& ac) {}
};
