// The salesman's offer: title, explanation, the amount, accept (by video), refuse and close, and
// the tip.
#include "content/ui/PanelBuild.h"
#include "content/ui/RewardPanelTemplates.h"
#include "ui/panels/SalePanel.h"

namespace content::ui {

// Builds the widgets and hands their references to SalePanel. Texts and amounts are left to the
// component, so a label added here stays without content until the component fills it.
engine::GameObject* BuildSalePanel() {
    engine::GameObject* root = PanelRoot("SalePanel");
    auto* panel = root->AddComponent<SalePanel>();
    engine::GameObject* bg = Box("bg", root, glm::vec2(0.0f), glm::vec2(960.0f, 1100.0f));

    panel->txt_title = Text("txt_title", bg, glm::vec2(0.0f, 470.0f), glm::vec2(860.0f, 90.0f), 56);
    panel->txt_insts = Text("txt_insts", bg, glm::vec2(0.0f, 300.0f), glm::vec2(860.0f, 200.0f));
    panel->txt_obtain = Text("txt_obtain", bg, glm::vec2(-200.0f, 80.0f), glm::vec2(360.0f, 80.0f));
    panel->txt_award = Text("txt_award", bg, glm::vec2(200.0f, 80.0f), glm::vec2(360.0f, 80.0f), 56);
    engine::GameObject* award = Box("img_award", bg, glm::vec2(0.0f, -60.0f), glm::vec2(120.0f, 120.0f));
    // The icon is only looked at, so it must not catch taps.
    award->GetComponent<engine::Image>()->raycastTarget = false;
    panel->img_award = award->GetComponent<engine::Image>();
    // Handed over as a choice for img_award, which gets no sprite in this builder.
    panel->spr_diamond = PanelSprite("Sprites/UI/Sale/diamond", 120.0f, 120.0f);

    // Both languages' faces go to the panel, and img_no and img_yes keep the buttons' pictures
    // rather than the buttons, so the panel can swap the face when it knows the language.
    panel->sprs_no = LanguageSprites("Sprites/UI/Sale/btn_no");
    panel->sprs_yes = LanguageSprites("Sprites/UI/Sale/btn_yes");
    panel->img_no = Button("img_no", bg, glm::vec2(-220.0f, -320.0f), glm::vec2(360.0f, 140.0f),
                           [panel] { panel->OnNoButtonClicked(); })
                        ->GetComponent<engine::Image>();
    panel->img_yes = Button("img_yes", bg, glm::vec2(220.0f, -320.0f), glm::vec2(360.0f, 140.0f),
                            [panel] { panel->OnAdsButtonClicked(); })
                         ->GetComponent<engine::Image>();
    // Has a handler of its own, so closing and refusing can differ in the panel.
    Button("btn_close", bg, glm::vec2(420.0f, 490.0f), glm::vec2(100.0f, 100.0f), [panel] { panel->OnCloseButtonClicked(); });

    AddAdsTip(panel, bg, glm::vec2(0.0f, -460.0f));
    return root;
}

}  // namespace content::ui
