#pragma once
// The optional hints after the tutorial. None of them holds the scene's taps; the two chains
// (permanent upgrades, then prison events) run once per installation, guarded by the panel
// manager; the idle-prisoner and queue hints open whenever asked.
//
// Permanent upgrades: GuidePermanent1 (tag "GuidePermanent1") shows line 0 through the
// overlay's hole; line 0's detail panel takes over and opens GuidePermanent2, which points at
// the panel's permanent tab and starts the page's own hint. GuidePermanent3 (nothing opens it)
// points at the permanent upgrade button.
// Prison events: GuideJailActivity1 points at the marketing icon and opens the prison centre
// on its marketing page with the page's hint; GuideJailActivity2 (nothing opens it) points at
// the event button and lets taps through to it.
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/guide/GuideStep.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class GuidePermanent1 : public engine::Component {
public:
    static constexpr glm::vec3 LinePoint{139.3f, 122.4f, 120.37f};
    static constexpr float HoleSize = 400.0f;

    // Set by the template.
    engine::Ref<engine::Transform> tr_hand;     // hidden until the hole opens
    engine::Ref<engine::RectTransform> Target;  // the overlay's hole over line 0

    void Start() override;
    void OnDestroy() override;
};

class GuidePermanent2 : public engine::Component {
public:
    engine::Ref<engine::Transform> tr_img_icon;  // the copy of the permanent-tab button
    engine::Ref<engine::Transform> tr_hand;
    engine::Ref<engine::Text> txt_permanent;
    HintTexts strPermanent{"Permanent", "永久"};

    void Start() override;
    void OnIconCopyClicked();
};

class GuidePermanent3 : public engine::Component, public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler, public engine::IPointerClickHandler {
public:
    static constexpr float ShowTime = 3.0f;
    static constexpr float ClickDelay = 0.3f;

    engine::Ref<engine::Transform> tr_img_icon;  // the copy of the permanent upgrade button
    engine::Ref<engine::Transform> tr_hand;
    float utime = 0.0f;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Tries the prison-event hint, closes the line panels and the hint.
    void ClosePanel();

private:
    bool closed_ = false;
};

class GuideJailActivity1 : public engine::Component {
public:
    engine::Ref<engine::Transform> tr_img_icon;  // the copy of the marketing icon
    engine::Ref<engine::Transform> tr_hand;

    void Start() override;
    void OnIconCopyClicked();
};

class GuideJailActivity2 : public engine::Component, public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler, public engine::IPointerClickHandler {
public:
    static constexpr float ShowTime = 3.5f;

    engine::Ref<engine::Transform> tr_img_doActivity;  // laid over the event button
    engine::Ref<engine::Transform> tr_tip;             // the bubble
    engine::Ref<engine::Text> txt_tip;
    HintTexts strGaiSan{"Improving the prisoners' living conditions in order to get more prisoners!",
                        "改善囚犯生活,以获得更多囚犯!"};
    float utime = 0.0f;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Closes the hint; the submit and the click go on to the event button below.
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    // Runs the event's handler on every interface object under the pointer but the hint's own.
    template <class H>
    void PassOn(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> function);
    std::vector<engine::RaycastResult> results_;  // kept between taps
};

// The idle-prisoner hint and the queue hint: the warden's text, closed by its buttons.
class GuideWardenHint : public engine::Component {
public:
    engine::Ref<engine::Text> txt_Warden;
    engine::Ref<engine::Text> txt_jishao;
    HintTexts strWarden{"Warden", "典狱长"};

    void Start() override;
    void onCloseBtnClicked();
    void OnPannelClose();

protected:
    virtual const HintTexts& Jieshao() const = 0;
};

class GuidePrisonIdle : public GuideWardenHint {
public:
    HintTexts strJieshao{"\u3000\u3000When the working area is too crowded, prioners will go elsewhere until they are "
                         "released!",
                         "\u3000\u3000当工作区排起长队时，囚犯将会去休息，直到出狱！"};

protected:
    const HintTexts& Jieshao() const override { return strJieshao; }
};

// Also moves the camera to the queue; the camera does not follow its point meanwhile.
class GuidePrisonQueued : public GuideWardenHint {
public:
    static constexpr glm::vec3 QueuePoint{163.6f, 122.4f, 94.8f};
    HintTexts strJieshao{"\u3000\u3000Too many prisoners are in line. Please upgrade the entry or the prison cell!",
                         "\u3000\u3000囚犯已排起长队，请升级安检入口或牢房！"};

    void Start() override;

protected:
    const HintTexts& Jieshao() const override { return strJieshao; }
};

class GuideGatePanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> go_btn_ok;

    void Start() override;
    void OnOkClicked();
};
