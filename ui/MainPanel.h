#pragma once
// The heads-up display, as far as the economy reaches into it: the task icon's re-check, the
// double-revenue countdown label and the laboratory icon. The widgets are plain stand-ins until
// the display itself is built.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class MainPanel : public engine::Component {
public:
    static inline MainPanel* Instance = nullptr;

    // A label: its text and whether it is shown.
    struct Label {
        std::string text;
        bool active = false;
    };

    Label txt_adt_count;                           // double revenue left, "HH:mm:ss"
    engine::Ref<engine::GameObject> ResearchIcon;  // the laboratory icon
    int taskIconChecks = 0;                        // how often the task icon was re-checked

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // Re-evaluates the task icon after a change that can complete a task.
    void CheckTaskIconState() { ++taskIconChecks; }
};
