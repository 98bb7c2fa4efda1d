/*
 * Keeps a label's text in step with the display language: Awake subscribes, Start fetches the
 * label and fills it, and OnDestroy unsubscribes.
 */
#include "core/CaptionLabel.h"

#include "core/EventCenter.h"
#include "core/UIManager.h"

void CaptionLabel::Awake() {
    EventCenter::AddListener(EventDefine::LanguageSettingChange, CallBack<>(this, &CaptionLabel::SetLanguage));
}

void CaptionLabel::Start() {
    text = GetComponent<engine::Text>();
    SetLanguage();
}

void CaptionLabel::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::LanguageSettingChange, CallBack<>(this, &CaptionLabel::SetLanguage));
}

void CaptionLabel::SetLanguage() {
    // A language event may arrive before Start has set text; Start then fills the caption.
    if (!text || !UIManager::Instance) return;
    const int language = UIManager::Instance->language;
    if (language == ENGLISGH || language == CHINESE) text->text = captions_[static_cast<size_t>(language)];
}
