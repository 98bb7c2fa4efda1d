// The welcome-back panel: title, the two explanation lines, the amount, take it (close) or take
// it twice (video), and the tip.
#include "content/ui/PanelBuild.h"
#include "content/ui/RewardPanelTemplates.h"
#include "ui/panels/WecPanel.h"

namespace content::ui {

// Builds the widgets and passes their references to WecPanel, which has to supply the texts and
// the amount.
engine::GameObject* BuildWecPanel() {
    engine::GameObject* root = PanelRoot("WecPanel");
    auto* panel = root->AddComponent<WecPanel>();
    engine::GameObject* bg = Box("bg", root, glm::vec2(0.0f), glm::vec2(960.0f, 1100.0f));

    panel->txt_title = Text("txt_title", bg, glm::vec2(0.0f, 470.0f), glm::vec2(860.0f, 90.0f), 56);
    panel->txt_insts = Text("txt_insts", bg, glm::vec2(0.0f, 300.0f), glm::vec2(860.0f, 180.0f));
    // txt_incomes and txt_income differ by one letter: the first is the smaller label on the left,
    // the second the large one on the right. Swapping them would still compile.
    panel->txt_incomes = Text("txt_incomes", bg, glm::vec2(-200.0f, 100.0f), glm::vec2(360.0f, 80.0f));
    panel->txt_income = Text("txt_income", bg, glm::vec2(200.0f, 100.0f), glm::vec2(360.0f, 80.0f), 56);
    panel->txt_insts1 = Text("txt_insts1", bg, glm::vec2(0.0f, -80.0f));

    panel->sprs_ads = LanguageSprites("Sprites/UI/Wec/btn_ads");
    // The panel keeps this button's picture so it can put on the face for the language in use.
    panel->img_ads = Button("img_ads", bg, glm::vec2(220.0f, -300.0f), glm::vec2(360.0f, 140.0f),
                            [panel] { panel->OnAdsButtonClicked(); })
                         ->GetComponent<engine::Image>();
    // As large as the video button and level with it. Centres 440 apart and widths of 360 leave a
    // gap of 80.
    Button("btn_close", bg, glm::vec2(-220.0f, -300.0f), glm::vec2(360.0f, 140.0f), [panel] { panel->OnCloseButtonClicked(); });

    AddAdsTip(panel, bg, glm::vec2(0.0f, -460.0f));
    return root;
}

}  // namespace content::ui
