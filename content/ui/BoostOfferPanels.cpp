// The two boost offers ("transportPrisoner", "Jiasushengchan"): the same window, title, two
// explanation lines, watch and refuse.
#include "content/ui/PanelBuild.h"
#include "content/ui/RewardPanelTemplates.h"
#include "ui/boosts/BoostOffer.h"

namespace content::ui {
namespace {

// Builds both boost offers from one template, so a layout change here reaches both windows. The
// Offer type must supply the text, sprite and button fields and the two click handlers used below;
// the public functions choose the type, the root name and the sprite folder. That folder comes
// without a final slash, because the suffixes "/btn_turnoff" and "/btn_ads" bring their own.
template <class Offer>
engine::GameObject* BuildOffer(const std::string& name, const std::string& sprites) {
    engine::GameObject* root = PanelRoot(name);
    auto* panel = root->AddComponent<Offer>();
    engine::GameObject* bg = Box("bg", root, glm::vec2(0.0f), glm::vec2(960.0f, 1000.0f));

    panel->txt_title = Text("txt_title", bg, glm::vec2(0.0f, 420.0f), glm::vec2(860.0f, 90.0f), 56);
    panel->txt_ints = Text("txt_ints", bg, glm::vec2(0.0f, 240.0f), glm::vec2(860.0f, 180.0f));
    panel->txt_ints1 = Text("txt_ints1", bg, glm::vec2(0.0f, 60.0f), glm::vec2(860.0f, 120.0f));

    panel->turnoffs = LanguageSprites(sprites + "/btn_turnoff");
    panel->adss = LanguageSprites(sprites + "/btn_ads");
    panel->btn_turnoff = Button("btn_turnoff", bg, glm::vec2(-220.0f, -300.0f), glm::vec2(360.0f, 140.0f),
                                [panel] { panel->OnBtn_turnoffButtonClicked(); });
    // The word template is required because the type of panel depends on Offer; without it the
    // compiler would read the angle bracket as a less-than sign.
    panel->turnoff = panel->btn_turnoff->gameObject()->template GetComponent<engine::Image>();
    panel->btn_ads = Button("btn_ads", bg, glm::vec2(220.0f, -300.0f), glm::vec2(360.0f, 140.0f),
                            [panel] { panel->OnAdsButtonClicked(); });
    panel->ads = panel->btn_ads->gameObject()->template GetComponent<engine::Image>();
    return root;
}

}  // namespace

engine::GameObject* BuildTransportPrisonerPanel() {
    return BuildOffer<TransportPrisoner>("transportPrisoner", "Sprites/UI/TransportPrisoner");
}

engine::GameObject* BuildJiasushengchanPanel() {
    return BuildOffer<JiasushengchanScript>("Jiasushengchan", "Sprites/UI/Jiasushengchan");
}

}  // namespace content::ui
