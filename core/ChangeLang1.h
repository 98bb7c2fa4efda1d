#pragma once
// A label that shows "Cleaning time" in the display language and follows every language change.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class ChangeLang1 : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // the label on the same object, taken at the start step

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // English or simplified Chinese; any other language leaves the label as it is.
    void SetLanguage();
};
