#pragma once
// On the language drop-down's list template: the open list (the copy named "Dropdown List")
// turns the settings panel's arrow while it exists.
#include "engine/Component.h"

class LanguageDropDownList : public engine::Component {
public:
    static constexpr const char* OpenListName = "Dropdown List";

    void Start() override;
    void OnDestroy() override;
};
