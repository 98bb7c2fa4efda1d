#pragma once
// The "Closing time" label.
#include "core/CaptionLabel.h"

class ChangeLang : public CaptionLabel {
public:
    ChangeLang() : CaptionLabel({"Closing time", "闭馆时间"}) {}
};
