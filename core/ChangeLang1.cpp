/*
 * Shows the cleaning-time caption in the current language, set once in Start and again on each
 * language event.
 */
#include "core/ChangeLang1.h"

#include "core/EventCenter.h"
#include "core/UIManager.h"

void ChangeLang1::Awake() {
    EventCenter::AddListener(EventDefine::LanguageSettingChange, CallBack<>(this, &ChangeLang1::SetLanguage));
}

void ChangeLang1::Start() {
    text = GetComponent<engine::Text>();
    // Sets the first caption without waiting for an event; text must be fetched before this, or
    // the call returns early.
    SetLanguage();
}

void ChangeLang1::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::LanguageSettingChange, CallBack<>(this, &ChangeLang1::SetLanguage));
}

void ChangeLang1::SetLanguage() {
    if (!text || !UIManager::Instance) return;
    switch (UIManager::Instance->language) {
        case ENGLISGH: text->text = "Cleaning time"; break;
        case CHINESE: text->text = "清洁时间"; break;
        default: break;
    }
}
