#pragma once
// The "Cleaning time" label.
#include "core/CaptionLabel.h"

class ChangeLang1 : public CaptionLabel {
public:
    ChangeLang1() : CaptionLabel({"Cleaning time", "清洁时间"}) {}
};
