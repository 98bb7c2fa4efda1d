#include "core/Zhuangchang_GZ.h"

#include "core/LanguageText.h"
#include "core/UIManager.h"

void Zhuangchang_GZ::Start() {
    const int language = DisplayLanguage();
    // Traditional Chinese, Japanese and Korean keep the version the template names.
    if (language != CHINESETRADITION && language != JAPANESE && language != KOREAN)
        aniName = language == CHINESE ? "add" : "add2";
    if (engine::SkeletonGraphic* g = sg.get()) g->animationState().SetAnimation(0, aniName, false);
}
