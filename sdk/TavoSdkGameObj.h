#pragma once
// Receives the answers of the Android side's second channel, on the object "TavoSdkGameObj"
// that the game controller makes: "ShowRewarded" carries "code,flag" split at every comma, and
// goes on to the bridge. "ShowQuitAdve" is taken and does nothing.
#include <string>

#include "engine/Component.h"

class TavoSdkGameObj : public engine::Component {
public:
    void Awake() override;
    // A malformed answer (no comma, a code that is not a decimal integer) escapes as SdkAnswerError.
    void ShowRewarded(const std::string& msg);
    void ShowQuitAdve(const std::string& args) {}
};
