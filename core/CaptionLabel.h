#pragma once
// A label on the same object that shows one fixed caption in the display language and follows
// every language change. The two captions of the game derive from it.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class CaptionLabel : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // the label on the same object, taken at the start step

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // English or simplified Chinese; any other language leaves the label as it is.
    void SetLanguage();

protected:
    explicit CaptionLabel(std::array<const char*, 2> captions) : captions_(captions) {}

private:
    std::array<const char*, 2> captions_;
};
