/*
 * Turns presses on the settings panel into changes to the audio service and the display language,
 * then redraws the part that changed. The switch looks are read back from AudioMgr after each
 * press instead of being tracked here, so they show what the service holds. A language choice goes
 * through Drop_select, which updates UIManager, the stored setting, the captions and finally the
 * listeners, in that order.
 */
#include "ui/panels/SetupPanel.h"

#include <string>

#include "core/AudioMgr.h"
#include "core/EventCenter.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/LabelText.h"

void SetupPanel::Awake() { Instance = this; }

void SetupPanel::OnDestroy() {
    // Another panel's Awake may have taken over Instance by now, so it is cleared only while it
    // still points at this one.
    if (Instance.get() == this) Instance.reset();
}

void SetupPanel::Start() {
    // Choosing the language shown already does nothing (Drop_select).
    if (dropDown && UIManager::Instance) dropDown->SetValue(static_cast<int>(UIManager::Instance->language));
    ShowSwitches();
    ShowCaptions();
}

void SetupPanel::ShowSwitches() {
    AudioMgr* audio = AudioMgr::getInstance();
    if (yinxue_on) yinxue_on->SetActive(audio->IsMusicOn());
    if (yinxue_off) yinxue_off->SetActive(!audio->IsMusicOn());
    if (yinxiao_on) yinxiao_on->SetActive(audio->IsSoundOn());
    if (yinxiao_off) yinxiao_off->SetActive(!audio->IsSoundOn());
}

void SetupPanel::ShowCaptions() {
    ShowText(txt_settings, settings);
    ShowText(txt_AudioCtrl, AudioCtrl);
    ShowText(txt_Music, Music);
    ShowText(txt_Sound, Sound);
    ShowText(txt_language, language);
}

void SetupPanel::OnYinyueButtonClicked() {
    AudioMgr* audio = AudioMgr::getInstance();
    audio->PlaySound("btnClicked");
    // The call without an argument reads the switch and the one with an argument sets it, so this
    // flips the stored state.
    audio->IsMusicOn(!audio->IsMusicOn());
    ShowSwitches();
}

void SetupPanel::OnYinxiaoButtonClicked() {
    AudioMgr* audio = AudioMgr::getInstance();
    // Before the switch: heard on the way off, not on the way on.
    audio->PlaySound("btnClicked");
    audio->IsSoundOn(!audio->IsSoundOn());
    ShowSwitches();
}

void SetupPanel::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    OnPannelClose();
}

void SetupPanel::OnPannelClose() { engine::Destroy(gameObject()); }

void SetupPanel::Drop_select(int n) {
    engine::Debug::Log("select index " + std::to_string(n));
    UIManager* ui = UIManager::Instance;
    if (!ui || n == static_cast<int>(ui->language)) return;
    // The index is cast as it is, so the dropdown entries must stand in the order of the enum's
    // values. The assignment comes before the broadcast so that a listener reading UIManager finds
    // the new language.
    ui->language = static_cast<E_LANGUAGE_UDEFINE>(n);
    engine::Settings::SetInt("AppLanguage", n);
    ShowCaptions();
    EventCenter::Broadcast(EventDefine::LanguageSettingChange);
}

void SetupPanel::OnDropUnfold() {
    if (Arrow) Arrow->sprite = unfoldArrow;
}

void SetupPanel::OnDropfolded() {
    if (Arrow) Arrow->sprite = foldArrow;
}
