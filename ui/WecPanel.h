#pragma once
// The welcome-back panel, as far as the economy reaches it: it is handed the offline income to
// offer. The full panel (amount text, close and video buttons) replaces this.
#include "engine/Component.h"

class WecPanel : public engine::Component {
public:
    static inline WecPanel* Instance = nullptr;

    double profit = 0;  // the amount offered

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void initPanel(double amount) { profit = amount; }
};
