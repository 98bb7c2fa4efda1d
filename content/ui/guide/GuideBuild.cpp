/*
 * Builds the interface pieces that the guide's templates are put together from. A template makes
 * its full-screen root first and then hangs the other pieces below it; most builders return what
 * the caller has to store in its step or hint. SkipButton also writes into the step itself, so the
 * step component must be added before it is called.
 */
#include "content/ui/guide/GuideBuild.h"

#include "content/UiBuild.h"
#include "content/ui/WidgetBuild.h"
#include "engine/ui/Image.h"
#include "ui/guide/HollowOutMask.h"

namespace content::guide {
namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
}  // namespace

engine::GameObject* StepRoot(const std::string& name, bool blocks) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    Stretch(root);
    // Invisible at alpha 0, yet still an image that can catch taps.
    if (blocks) root->AddComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.0f);
    return root;
}

GuideFaces Faces(const std::string& path) {
    // For example, "Sprites/Guide/skip" gives skip_en, skip_cn and skip_tw; the order must match
    // the fields of GuideFaces.
    return {SpriteAt(path + "_en"), SpriteAt(path + "_cn"), SpriteAt(path + "_tw")};
}

WardenBox Warden(engine::GameObject* root) {
    // The final false keeps the board from taking taps, as with the hands.
    engine::Image* board = Picture("go_warden", root, kBottom, glm::vec2(0.0f, 420.0f), glm::vec2(1000.0f, 420.0f), false);
    board->color = glm::vec4(0.05f, 0.05f, 0.08f, 0.85f);
    engine::GameObject* box = board->gameObject();
    WardenBox w;
    w.speaker = Label("txt_warden", box, glm::vec2(0.0f, 1.0f), glm::vec2(160.0f, -40.0f), glm::vec2(280.0f, 70.0f), 44);
    w.text = Label("txt_jieshao", box, kCentre, glm::vec2(0.0f, -30.0f), glm::vec2(920.0f, 300.0f), 38);
    w.text->alignment = engine::TextAnchor::UpperLeft;
    return w;
}

engine::GameObject* SkipButton(engine::GameObject* root, GuideStep* step) {
    engine::Button* skip = ButtonWidget("Btn_skip", root, kTopLeft, glm::vec2(140.0f, -100.0f), glm::vec2(220.0f, 90.0f));
    // The step needs both: the image to change and the faces to choose from.
    step->img_skip_guide = skip->gameObject()->GetComponent<engine::Image>();
    step->skip_guides = Faces("Sprites/Guide/skip");
    return skip->gameObject();
}

engine::Transform* Hand(const std::string& name, engine::GameObject* parent, glm::vec2 offset, bool shown) {
    engine::Image* hand = Picture(name, parent, kCentre, offset, glm::vec2(120.0f, 140.0f), false);
    hand->sprite = SpriteAt("Sprites/Guide/hand");
    hand->gameObject()->SetActive(shown);
    return hand->transform();
}

engine::GameObject* Copy(const std::string& name, engine::GameObject* root, bool shown) {
    // Centre and size are only a start; the step lays the copy over the real control later.
    engine::GameObject* copy = ButtonWidget(name, root, kCentre, glm::vec2(0.0f), glm::vec2(160.0f, 160.0f))->gameObject();
    copy->SetActive(shown);
    return copy;
}

engine::GameObject* StepButton(const std::string& name, engine::GameObject* root, glm::vec2 offset, bool shown) {
    engine::GameObject* button = ButtonWidget(name, root, kBottom, offset, glm::vec2(360.0f, 120.0f))->gameObject();
    button->GetComponent<engine::Image>()->sprite = SpriteAt("Sprites/Guide/btn_continue");
    button->SetActive(shown);
    return button;
}

HoleOverlay Overlay(engine::GameObject* root, glm::vec2 holeAt) {
    engine::GameObject* mask = engine::GameObject::CreateUI("HollowOutMask", root->transform());
    Stretch(mask);
    HoleOverlay made;
    made.overlay = mask->AddComponent<HollowOutMask>();
    made.overlay->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);
    made.target = Widget("Target", mask, kCentre, holeAt, glm::vec2(0.0f))->rectTransform();
    // The overlay and the caller share this rect, so the step opens the hole by giving Target a
    // size.
    made.overlay->_target = made.target;
    // The hand's centre lies 150 right of and 150 below the hole's: a hole at (100, 200) puts it
    // at (250, 50).
    made.hand = Hand("tr_hand", mask, holeAt + glm::vec2(150.0f, -150.0f), false);
    return made;
}

}  // namespace content::guide
