#pragma once
// The settings panel: the music and sound switches of the sound service (which stores them) and
// the display language, stored as "AppLanguage", set in UIManager at once and announced with
// LanguageSettingChange. It holds no state of its own; Instance is set while it exists.
#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Dropdown;
class Image;
class Text;
}  // namespace engine

class SetupPanel : public engine::Component {
public:
    static inline engine::Ref<SetupPanel> Instance;

    // Set by the template.
    engine::Ref<engine::GameObject> yinxue_on, yinxue_off;    // the music switch's looks
    engine::Ref<engine::GameObject> yinxiao_on, yinxiao_off;  // the sound switch's looks
    engine::Ref<engine::Image> Arrow;
    std::shared_ptr<engine::Sprite> unfoldArrow, foldArrow;
    engine::Ref<engine::Dropdown> dropDown;  // the entry index is the language value

    std::array<std::string, 2> settings{"Settings", "设置"};
    std::array<std::string, 2> AudioCtrl{"Audio Controls", "音讯控制"};
    std::array<std::string, 2> Music{"Music", "音乐"};
    std::array<std::string, 2> Sound{"Sound", "音效"};
    std::array<std::string, 2> language{"Language", "设置"};
    engine::Ref<engine::Text> txt_settings, txt_AudioCtrl, txt_Music, txt_Sound, txt_language;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnYinyueButtonClicked();
    void OnYinxiaoButtonClicked();
    void OnCloseButtonClicked();
    void Drop_select(int n);
    void OnDropUnfold();
    void OnDropfolded();
    void OnPannelClose();

private:
    void ShowSwitches();
    void ShowCaptions();
};
