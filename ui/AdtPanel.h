#pragma once
// The double-revenue panel, as far as the economy reaches it: while open it shows the double
// revenue left, which the line-data manager keeps up to date. The full panel replaces this.
#include <string>

#include "engine/Component.h"

class AdtPanel : public engine::Component {
public:
    static inline AdtPanel* Instance = nullptr;

    std::string txt_leftTime;  // the double revenue left, as clock text

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
