#pragma once
// Base of the panels that open on a given tab: UIManager::ShowPanel<T> calls OnShowMe with the
// tab once the panel is placed.
#include "engine/Component.h"

class BasePanel : public engine::Component {
public:
    virtual void OnShowMe(int /*tabId*/) {}
    virtual void OnHideMe() {}
};
