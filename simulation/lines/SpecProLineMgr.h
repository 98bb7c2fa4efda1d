#pragma once
// What the four special line managers share: building the places and the room, the shared
// cycle (it starts when every place is occupied, pays once for all places and is followed by a
// rest), the rest countdown, the look changes, the next-place marker, the line's sound and the
// tap. The managers differ in their line's constants and, for line 10, in the hooks below.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "core/EventDefine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "simulation/lines/BaseSPLMgr.h"
#include "simulation/walkers/Point.h"

class GameCtrl;
class Prisoner;

class SpecProLineMgr : public BaseSPLMgr {
public:
    // A line's constants.
    struct Kind {
        int lineNum;   // 2, 5, 8 or 10
        int index;     // 1 .. 4: the number in the templates' paths
        EventDefine arrange, arrive, endOfCycle;
        void (GameCtrl::*firstBuildEdit)();  // the scene edit at the line's first build
    };

    engine::Ref<engine::GameObject> countDown;  // with "bg/Slider" and "bg/Slider/CountDown"
    int readyNum = 0;                           // places whose prisoner arrived since the rest began
    engine::Ref<engine::GameObject> zhezhao;    // the cover shown while the line rests
    engine::Ref<engine::GameObject> SPLRoom;    // the line's room of the current look
    engine::Ref<engine::GameObject> buildIcon;  // marks where the next place goes
    engine::Ref<engine::AudioSource> audioSource;

    void Init() override;
    void CreateProLine(bool isCreate) override;
    int GetWorkCount() override;
    void LineLvUpgrade() override;
    void IsCanAddBuildLine() override;

    void ArrangeSWork(Prisoner* p);
    void ArriveTheSWork(Prisoner* p);
    void SetIsCooling();
    void FuncCooling();
    void ProlineUpgrade();
    // The place template and the room template of a 0-based level.
    std::pair<std::string, std::string> CheckBuildPathByLv(int lv) const;
    void OnClickProLineArea();
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& ac);
    void OnSoundSwith(bool flag);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    explicit SpecProLineMgr(int index);

    // Where place n (0-based, n >= 1) stands, from the places already built.
    virtual glm::vec3 NextPlacePosition(int n, const std::vector<SpecProLine*>& places) const;
    // After place n has been built and placed.
    virtual void OnPlaceBuilt(SpecProLine* place, int n) {}
    // A prisoner has reached his place.
    virtual void OnPrisonerArrived(SpecProLine* place, Prisoner* p) {}
    // The props shown while the line rests and hidden while it works.
    virtual void ShowRestProps(bool show) {}

private:
    void Listen(bool on);
    void ShowCountDown(float slider, float secondsLeft);

    const Kind& kind;
    engine::Ref<engine::Slider> countSlider;  // found once under countDown
    engine::Ref<engine::Text> countText;
};

// A manager's own class, for its name and its Instance.
template <class Self>
class SpecProLineOf : public SpecProLineMgr {
public:
    static inline engine::Ref<Self> Instance;

    void Awake() override {
        Instance = static_cast<Self*>(this);
        SpecProLineMgr::Awake();
    }

protected:
    using SpecProLineMgr::SpecProLineMgr;
};
