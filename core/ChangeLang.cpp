/*
 * Shows the closing-time caption in the current language, refreshed by the hub's language event
 * between Awake and OnDestroy.
 */
#include "core/ChangeLang.h"

#include "core/EventCenter.h"
#include "core/UIManager.h"

void ChangeLang::Awake() {
    EventCenter::AddListener(EventDefine::LanguageSettingChange, CallBack<>(this, &ChangeLang::SetLanguage));
}

void ChangeLang::Start() {
    text = GetComponent<engine::Text>();
    SetLanguage();
}

void ChangeLang::OnDestroy() {
    // This new value equals the one from Awake; left listed, it would be called on a destroyed
    // object.
    EventCenter::RemoveListener(EventDefine::LanguageSettingChange, CallBack<>(this, &ChangeLang::SetLanguage));
}

void ChangeLang::SetLanguage() {
    if (!text || !UIManager::Instance) return;
    switch (UIManager::Instance->language) {
        case ENGLISGH: text->text = "Closing time"; break;
        case CHINESE: text->text = "闭馆时间"; break;
        default: break;
    }
}
