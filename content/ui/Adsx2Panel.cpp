// The double-revenue panel: title and explanation, the double revenue left, six marks for the
// day's videos, the video group and the diamond-pack group, the close button and the tip.
#include "content/ui/PanelBuild.h"
#include "content/ui/RewardPanelTemplates.h"
#include "ui/panels/AdtPanel.h"

namespace content::ui {

// Builds the double-revenue panel as a widget tree under one root and fills AdtPanel's fields with
// the parts the panel later changes. The video group and the pack group take the same place and
// size, and only the video group starts active, so the panel must switch one off when it shows the
// other. Taps go back to the panel through lambdas holding its pointer, which is sound while the
// buttons live under the panel's own root.
engine::GameObject* BuildAdsx2Panel() {
    engine::GameObject* root = PanelRoot("Adsx2Panel");
    auto* panel = root->AddComponent<AdtPanel>();
    engine::GameObject* bg = Box("bg", root, glm::vec2(0.0f), glm::vec2(960.0f, 1400.0f));

    panel->txt_titles = Text("txt_titles", bg, glm::vec2(0.0f, 620.0f), glm::vec2(860.0f, 90.0f), 56);
    panel->txt_titleInsts = Text("txt_titleInsts", bg, glm::vec2(0.0f, 480.0f), glm::vec2(860.0f, 160.0f));
    panel->txt_insts = Text("txt_insts", bg, glm::vec2(-160.0f, 340.0f), glm::vec2(520.0f, 70.0f));
    panel->txt_leftTime = Text("txt_leftTime", bg, glm::vec2(260.0f, 340.0f), glm::vec2(300.0f, 70.0f));

    engine::GameObject* twigs = Widget("tr_twigs", bg, glm::vec2(0.5f), glm::vec2(0.0f, 180.0f), glm::vec2(840.0f, 100.0f));
    // Marks stand 140 apart from -350: the first sits at -350 and the sixth at 350, which centres
    // a row of six. Changing kVideosPerDay calls for a new start value, and tr_twigs must have
    // room for each index.
    for (int i = 0; i < AdtPanel::kVideosPerDay; ++i) {
        engine::GameObject* mark = Box("twig" + std::to_string(i), twigs, glm::vec2(-350.0f + 140.0f * i, 0.0f),
                                       glm::vec2(100.0f, 100.0f), glm::vec4(0.98f, 0.75f, 0.2f, 1.0f));
        // The marks are only indicators, so they must not catch taps meant for something behind
        // them.
        mark->GetComponent<engine::Image>()->raycastTarget = false;
        mark->SetActive(false);
        panel->tr_twigs[static_cast<size_t>(i)] = mark;
    }

    // Each button has two sprite sets, one plain and one with the "_dn" suffix, handed to the
    // panel so it can change the button's face.
    panel->sprs_ads = LanguageSprites("Sprites/UI/Adsx2/btn_ads");
    panel->sprs_ads_dn = LanguageSprites("Sprites/UI/Adsx2/btn_ads_dn");
    panel->sprs_linqu = LanguageSprites("Sprites/UI/Adsx2/btn_linqu");
    panel->sprs_linqu_dn = LanguageSprites("Sprites/UI/Adsx2/btn_linqu_dn");

    engine::GameObject* ads = Widget("go_ads", bg, glm::vec2(0.5f), glm::vec2(0.0f, -200.0f), glm::vec2(900.0f, 500.0f));
    panel->go_ads = ads;
    panel->txt_tip = Text("txt_tip", ads, glm::vec2(0.0f, 170.0f));
    panel->img_ads = Button("img_ads", ads, glm::vec2(0.0f, 0.0f), glm::vec2(420.0f, 140.0f),
                            [panel] { panel->OnAdsButtonClicked(); })
                         ->GetComponent<engine::Image>();
    panel->txt_libao = Text("txt_libao", ads, glm::vec2(0.0f, -170.0f));

    engine::GameObject* lingqu = Widget("go_lingqu", bg, glm::vec2(0.5f), glm::vec2(0.0f, -200.0f), glm::vec2(900.0f, 500.0f));
    panel->go_lingqu = lingqu;
    panel->img_linqu = Button("img_linqu", lingqu, glm::vec2(0.0f, 0.0f), glm::vec2(420.0f, 140.0f),
                              [panel] { panel->OnLinquButtonClicked(); })
                           ->GetComponent<engine::Image>();
    engine::Text* left = Text("txt_left", lingqu, glm::vec2(0.0f, -170.0f));
    // The text is switched off by itself, so activating the pack group alone does not reveal it.
    left->gameObject()->SetActive(false);
    panel->txt_left = left;
    lingqu->SetActive(false);

    Button("btn_close", bg, glm::vec2(420.0f, 640.0f), glm::vec2(100.0f, 100.0f), [panel] { panel->OnCloseButtonClicked(); });

    AddAdsTip(panel, bg, glm::vec2(0.0f, -520.0f));
    return root;
}

}  // namespace content::ui
