/*
 * Gives the tutorial steps their common tools and their two ways out. The helpers in the namespace
 * tolerate missing objects by doing nothing or returning null, so a step can pass its template
 * fields unchecked. A step leaves either through HandOver(), which opens a successor, or through
 * the skip button, which lets the panel manager finish the tutorial. Both end by destroying the
 * step's own object.
 */
#include "ui/guide/GuideStep.h"

#include "core/AudioMgr.h"
#include "core/UIManager.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace guide {

// Without a panel manager the texts fall back to English.
int Language() { return UIManager::Instance ? static_cast<int>(UIManager::Instance->language) : ENGLISGH; }

void Say(const engine::Ref<engine::Text>& label, const char* text) {
    if (label) label->text = text;
}

void ShowFace(const engine::Ref<engine::Image>& image, const GuideFaces& faces) {
    if (image) image->sprite = Pick(faces);
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void Show(const engine::Ref<engine::Transform>& o, bool on) {
    if (o) o->gameObject()->SetActive(on);
}

void StartHand(engine::Transform* hand, const engine::Object* link) {
    if (!hand) return;
    // Loops without end (-1), so it runs until StopHand() or until the linked object goes.
    engine::Tweens::PunchPosition(hand, glm::vec3(20.0f, 20.0f, 0.0f), 0.4f, 1, 0.0f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(link);
}

void StopHand(engine::Transform* hand) {
    if (hand) engine::Tweens::KillTweensOf(hand);
}

void LayOver(engine::Transform* copy, engine::GameObject* real) {
    if (!copy || !real) return;
    // Rows made in this frame stand where their layout puts them only after a layout pass.
    engine::Canvas::ForceUpdateCanvases();
    engine::Transform* parent = copy->parent();
    const glm::vec3 at = real->transform()->position();
    // The copy may hang under another parent than the real control, so the world point is
    // converted into the copy's parent space. With an unscaled, unrotated parent at (100, 50, 0)
    // and a control at (130, 70, 0), localPosition becomes (30, 20, 0).
    copy->localPosition = parent ? parent->InverseTransformPoint(at) : at;
    engine::RectTransform* copyRect = copy->gameObject()->rectTransform();
    engine::RectTransform* realRect = real->rectTransform();
    if (copyRect && realRect) copyRect->sizeDelta = realRect->rect().size();
}

void AddClick(engine::GameObject* o, std::function<void()> onClick) {
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr) button->onClick.AddListener(std::move(onClick));
}

void PressReal(engine::GameObject* o) {
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr) button->onClick.Invoke();
}

engine::Tween Typing(const engine::Ref<engine::Text>& label, const std::string& text, float seconds) {
    if (!label) return engine::Tween();
    return engine::Tweens::TypeText(label.get(), text, seconds, true).SetEase(engine::Ease::Linear);
}

engine::GameObject* OpenStep(int n) {
    if (!UIManager::Instance) return nullptr;
    return UIManager::Instance->ShowPanelSync("Guide/GuidePanel" + std::to_string(n), E_UI_Layer::System);
}

engine::GameObject* FindBelow(engine::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name == name) return root->gameObject();
    // A match deep below the first child wins over a direct child that comes later.
    for (engine::Transform* child : root->children())
        if (engine::GameObject* found = FindBelow(child, name)) return found;
    return nullptr;
}

}  // namespace guide

void GuideStep::WireSkip() {
    engine::Transform* skip = transform()->Find("Btn_skip");
    WireSkip(skip ? skip->gameObject() : nullptr);
}

void GuideStep::WireSkip(engine::GameObject* button) {
    guide::ShowFace(img_skip_guide, skip_guides);
    guide::Wire(button, this, &GuideStep::OnButtonSkipClicked);
}

void GuideStep::OnButtonSkipClicked() {
    // Must come first: the object lives on until the end of the frame, and a typing sequence still
    // running could open the next step after the skip.
    killAllTweens();
    AudioMgr::getInstance()->PlaySound(guide::kClickSound);
    if (UIManager::Instance) UIManager::Instance->SkipNewUserGuide();
    engine::Destroy(gameObject());
}

// Does not call killAllTweens(), so a step with a pulsing hand stops it beforehand. The step goes
// even if the next one failed to open.
void GuideStep::HandOver(int next) {
    guide::OpenStep(next);
    engine::Destroy(gameObject());
}
