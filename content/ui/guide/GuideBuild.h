#pragma once
// Builders the tutorial steps' and hints' templates share: the step's root, the warden's text
// box, the skip button, hands, copies and the overlay with its hole.
#include <glm/glm.hpp>
#include <string>

#include "engine/GameObject.h"
#include "ui/guide/GuideStep.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class HollowOutMask;

namespace content::guide {

// A full-screen root on its layer; with `blocks`, a clear picture that takes every tap not
// taken by the step's own controls.
engine::GameObject* StepRoot(const std::string& name, bool blocks = true);
// One face per tutorial language: `path` + "_en", "_cn", "_tw".
GuideFaces Faces(const std::string& path);

// The warden's box at the bottom of the screen: the speaker label and the typed text.
struct WardenBox {
    engine::Text* speaker = nullptr;
    engine::Text* text = nullptr;
};
WardenBox Warden(engine::GameObject* root);

// The skip button "Btn_skip" at the top of the screen, its face set by the step.
engine::GameObject* SkipButton(engine::GameObject* root, GuideStep* step);
// A pointing hand (takes no taps) `offset` away from the centre of `parent`.
engine::Transform* Hand(const std::string& name, engine::GameObject* parent, glm::vec2 offset = {60.0f, -60.0f},
                        bool shown = true);
// A copy of a control: a button with its face, laid over the real one when the step starts.
engine::GameObject* Copy(const std::string& name, engine::GameObject* root, bool shown);
// A button of the step at the bottom of the screen.
engine::GameObject* StepButton(const std::string& name, engine::GameObject* root, glm::vec2 offset, bool shown);

// The dark overlay over the whole step, its hole "Target" `holeAt` from the screen's centre,
// closed (no size) until the step opens it, and the hidden hand "tr_hand" beside the hole.
struct HoleOverlay {
    HollowOutMask* overlay = nullptr;
    engine::RectTransform* target = nullptr;
    engine::Transform* hand = nullptr;
};
HoleOverlay Overlay(engine::GameObject* root, glm::vec2 holeAt);

}  // namespace content::guide
