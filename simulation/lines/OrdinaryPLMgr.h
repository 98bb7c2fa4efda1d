#pragma once
// The one implementation of the eight ordinary line managers ProLine1Mgr .. ProLine8Mgr, which
// differ only in their constants (line number, event keys, grid, first-unit scene changes, area
// sound; kept in a table in the .cpp, by manager number 1 .. 8).
//
// A manager owns up to nine units on a three-by-three grid as children, adds one when the
// economy builds the line or adds a unit and when the game controller restores a save, swaps all
// of them for the new look at fixed levels, gives each prisoner it is sent a free unit or a
// place in its queue (growing along -x from `waitPoint`), turns newcomers away from an over-long
// queue, reports long queues to the shared hint switch (BasePLMgr::Instance), shows the build
// icon where the next unit will stand, plays its area sound and opens its detail panel on a tap.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "simulation/lines/BasePLMgr.h"

struct OrdinaryLineConstants;

class OrdinaryPLMgr : public BasePLMgr {
public:
    engine::Ref<engine::GameObject> buildIcon;
    std::vector<engine::Ref<Prisoner>> waitPrisoners;  // the queue, head first
    engine::Ref<engine::AudioSource> audioSource;      // the area sound, found at the first unit
    engine::Ref<engine::GameObject> fence;             // the fence added at the first unit, if any

    void Init() override;
    void CreateProLine(bool isCreate) override;
    int GetWorkCount() override;
    int GetWaitPrisonerCount() override { return static_cast<int>(waitPrisoners.size()); }
    void ArrangeWork(Prisoner* p) override;
    void LineLvUpgrade() override;
    void IsCanAddBuildLine() override;

    // Listener of the line's ProLineFinishedSendToPLM key: a unit just freed takes the queue head.
    void FinishedWork(ProLine* proLine);
    // Replaces every unit by one of the current look, on the same places.
    void ProlineUpgrade();
    std::string CheckBuildPathByLv(int lineLevel) const;
    void OnClickProLineArea();
    // Plays `ac` once on the area sound's source (the end-of-cycle sound of the units).
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& ac);
    // Listener of SoundSwitch.
    void OnSoundSwith(bool flag);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    explicit OrdinaryPLMgr(int managerNo);
    // Sets the derived class's own Instance.
    virtual void Publish() = 0;

private:
    // Adds (on) or removes the manager's listeners, in the order the game registers them.
    void SetListening(bool on);
    void AddAreaExtras();
    void FindAreaSound();
    void Reserve(ProLine* unit, Prisoner* p);
    // Where unit number n (0-based) stands, from the unit before it.
    glm::vec2 PlaceOfUnit(int n) const;
    // Reports a change of this line's long-queue state to the shared switch.
    void UpdateQueueHint();
    void DropGoneFromQueue();
    void LayOutQueue();

    const OrdinaryLineConstants& line;  // this line's row of the table
    int managerNo;  // 1 .. 8, the number in the class name and the model paths
    bool listening = false;
    bool queueLong = false;  // this line's queue counts in the shared switch
};

// The thin named classes: each adds only its own Instance and its name (TypeName()).
template <class Self, int ManagerNo>
class OrdinaryLine : public OrdinaryPLMgr {
public:
    static inline engine::Ref<Self> Instance;
    OrdinaryLine() : OrdinaryPLMgr(ManagerNo) {}

protected:
    void Publish() override { Instance = static_cast<Self*>(this); }
};
