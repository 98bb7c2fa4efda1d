// The renovation panel: title and explanation, the swipe view of stage pages with its dots and
// two arrows, the close button, and the mask that darkens the panel before the renovation. The
// pages and the dots after the first are made from their own templates when the panel starts.
#include "content/ui/PanelBuild.h"
#include "content/ui/RewardPanelTemplates.h"
#include "core/PageView.h"
#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/RebuildItemGrid.h"
#include "ui/panels/RebuildPanel.h"

namespace content::ui {
namespace {
// The same two strings are written out again in RegisterRewardPanels. Changing one here without
// the other leaves the panel holding a path that has no template behind it.
constexpr const char* kItemPath = "Prefabs/UI/RebuildItemGrid";
constexpr const char* kDotPath = "Prefabs/UI/RebuildDot";
// The view is 1000 wide, so a page is 680 (the view less 320), 80 apart, 160 in at each end.
constexpr float kViewWidth = 1000.0f;
// Pages are 50 shorter than the view, so 1100 high.
constexpr float kViewHeight = 1150.0f;
// One page with its end paddings is 160 + 680 + 160 = 1000, exactly the view, so a lone page sits
// centred. Each further page starts 680 + 80 = 760 to the right of the last, and that is the
// distance to scroll from one page to the next. Changing the 320 here means changing the row's
// paddings below as well.
constexpr float kPageWidth = kViewWidth - 320.0f;
}  // namespace

// Returned without a parent, because it serves two callers: the template registry, and
// BuildRebuildPanel, which puts the first dot straight into its row.
engine::GameObject* BuildRebuildDot() {
    engine::GameObject* dot = engine::GameObject::CreateUI("tr_dot");
    dot->rectTransform()->sizeDelta = glm::vec2(40.0f, 40.0f);
    auto* image = dot->AddComponent<engine::Image>();
    auto* toggle = dot->AddComponent<engine::Toggle>();
    toggle->graphic = image;
    // Starts off without raising the change event, so building a dot cannot be mistaken for a page
    // change.
    toggle->SetIsOnWithoutNotify(false);
    return dot;
}

// Builds one page without placing it, since the row that receives it sets its position. The
// references RebuildItemGrid works with are filled in here, so a new widget must also be assigned
// to its field.
engine::GameObject* BuildRebuildItemGrid() {
    engine::GameObject* page = engine::GameObject::CreateUI("RebuildItemGrid");
    page->rectTransform()->sizeDelta = glm::vec2(kPageWidth, kViewHeight - 50.0f);
    page->AddComponent<engine::Image>()->color = glm::vec4(0.28f, 0.32f, 0.4f, 1.0f);
    // As long as the flash on the buy button below (0.34), so the two end together if started
    // together. Change both lengths at once.
    page->AddComponent<engine::Animation>()->AddClip({"jz", 0.34f, false});
    auto* item = page->AddComponent<RebuildItemGrid>();

    engine::GameObject* picture = Box("jailImage", page, glm::vec2(0.0f, 280.0f), glm::vec2(600.0f, 420.0f), glm::vec4(1.0f));
    // Lets touches through to the page behind it.
    picture->GetComponent<engine::Image>()->raycastTarget = false;
    item->jailImage = picture->GetComponent<engine::Image>();
    // The array's size decides how many pictures are made, named from jail0 upwards. A further
    // picture needs a larger array in RebuildItemGrid and no change here.
    for (size_t i = 0; i < item->jailSprArr.size(); ++i)
        item->jailSprArr[i] = PanelSprite("Sprites/UI/Rebuild/jail" + std::to_string(i), 600.0f, 420.0f);

    item->txt_title = Text("txt_title", page, glm::vec2(0.0f, 20.0f), glm::vec2(640.0f, 80.0f), 48);
    item->txt_detail = Text("txt_detail", page, glm::vec2(0.0f, -100.0f), glm::vec2(640.0f, 160.0f));

    // Both income labels are children of this object, so the component can show or hide them
    // together by switching this one object.
    engine::GameObject* shouyi = Widget("go_shouyi", page, glm::vec2(0.5f), glm::vec2(0.0f, -230.0f), glm::vec2(640.0f, 80.0f));
    item->go_shouyi = shouyi;
    item->txt_income = Text("txt_income", shouyi, glm::vec2(-150.0f, 0.0f), glm::vec2(340.0f, 80.0f));
    item->txt_shouyi = Text("txt_shouyi", shouyi, glm::vec2(170.0f, 0.0f), glm::vec2(280.0f, 80.0f), 48);

    // Shares its spot with the buy button below, so the two are meant to be shown one at a time.
    // Both are left active here, and the choice falls to the component.
    engine::GameObject* complete = Box("go_complete", page, glm::vec2(0.0f, -400.0f), glm::vec2(360.0f, 120.0f),
                                       glm::vec4(0.3f, 0.7f, 0.3f, 1.0f));
    complete->GetComponent<engine::Image>()->raycastTarget = false;
    item->go_complete = complete;

    item->sprs_jz_en = LanguageSprites("Sprites/UI/Rebuild/btn_jz");
    item->sprs_jz_dn = LanguageSprites("Sprites/UI/Rebuild/btn_jz_dn");
    // The handler keeps a plain pointer to the component, which sits on the page that holds the
    // button, so the two share one lifetime. Moving the button out of the page would break that.
    engine::Button* buy = Button("go_btn_jz", page, glm::vec2(0.0f, -400.0f), glm::vec2(420.0f, 140.0f),
                                 [item] { item->OnJzButtonClicked(); });
    item->go_btn_jz = buy->gameObject();
    item->txt_cost = Text("txt_cost", buy->gameObject(), glm::vec2(0.0f), glm::vec2(400.0f, 120.0f), 44);
    engine::GameObject* light = engine::GameObject::CreateUI("go_jail_sj_circle_light", buy->transform());
    Stretch(light);
    auto* flash = light->AddComponent<engine::ParticleSystem>();
    // Neither loops nor plays when it appears, so the burst stays unseen until code starts it.
    flash->loop = false;
    flash->playOnAwake = false;
    flash->duration = 0.34f;
    item->go_jail_sj_circle_light = light;
    return page;
}

// Children are added from back to front: the background with its contents first, the mask last.
// Anything added to the root after the mask would lie over it and stay pressable while the panel
// darkens.
engine::GameObject* BuildRebuildPanel() {
    engine::GameObject* root = PanelRoot("RebuildPanel");
    auto* panel = root->AddComponent<RebuildPanel>();
    panel->tr_dot = kDotPath;
    panel->rebuildItemGrid = kItemPath;
    engine::GameObject* bg = Box("bg", root, glm::vec2(0.0f), glm::vec2(1060.0f, 1700.0f));

    panel->txt_title = Text("txt_title", bg, glm::vec2(0.0f, 780.0f), glm::vec2(860.0f, 90.0f), 56);
    panel->txt_ins = Text("txt_ins", bg, glm::vec2(0.0f, 660.0f), glm::vec2(960.0f, 140.0f));

    engine::GameObject* view = Box("PageView", bg, glm::vec2(0.0f, -20.0f), glm::vec2(kViewWidth, kViewHeight),
                                   glm::vec4(0.0f, 0.0f, 0.0f, 0.2f));
    view->AddComponent<engine::Mask>();  // the cards beside the one shown neither show nor take taps
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Sideways only and without drift after release, so a swipe's leftover speed does not compete
    // with PageView, which works on the same content.
    scroll->vertical = false;
    scroll->inertia = false;
    engine::GameObject* content = engine::GameObject::CreateUI("scorllContent", view->transform());
    engine::RectTransform* rt = content->rectTransform();
    // Pinned to the view's left edge and stretched over its height, so the x of sizeDelta is the
    // real width and a y of 0 means exactly as high as the view. With the pivot on the left,
    // widening it leaves the first page where it is.
    rt->anchorMin = glm::vec2(0.0f, 0.0f);
    rt->anchorMax = glm::vec2(0.0f, 1.0f);
    rt->pivot = glm::vec2(0.0f, 0.5f);
    // Wide enough for one page. Three pages would need 160 + 3 * 680 + 2 * 80 + 160 = 2520.
    rt->sizeDelta = glm::vec2(kViewWidth, 0.0f);
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->padding.left = 160;
    row->padding.right = 160;
    row->spacing = 80.0f;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    scroll->content = rt;
    panel->scorllContent = content->transform();

    engine::GameObject* dots = Widget("toggleList", bg, glm::vec2(0.5f), glm::vec2(0.0f, -650.0f), glm::vec2(600.0f, 60.0f));
    auto* dotRow = dots->AddComponent<engine::HorizontalLayoutGroup>();
    dotRow->spacing = 30.0f;
    dotRow->childAlignment = engine::TextAnchor::MiddleCenter;
    // False keeps the dot's own local values instead of preserving its place in the world.
    BuildRebuildDot()->transform()->SetParent(dots->transform(), false);
    panel->toggleList = dots->transform();

    auto* pages = view->AddComponent<PageView>();
    // The same content and dot row that the panel holds, so pages and dots added by the panel are
    // the ones PageView sees.
    pages->content = rt;
    pages->toggleList = dots->transform();
    pages->sensitivity = 1.0f;
    panel->pageView = pages;

    // Wired by the panel when it is made.
    panel->go_LeftButton = Button("go_LeftButton", bg, glm::vec2(-470.0f, -20.0f), glm::vec2(100.0f, 160.0f), {})->gameObject();
    panel->go_RightButton = Button("go_RightButton", bg, glm::vec2(470.0f, -20.0f), glm::vec2(100.0f, 160.0f), {})->gameObject();
    Button("btn_close", bg, glm::vec2(470.0f, 790.0f), glm::vec2(100.0f, 100.0f), [panel] { panel->OnCloseButtonClicked(); });

    // Over everything, so nothing is pressed while the panel darkens.
    engine::GameObject* mask = engine::GameObject::CreateUI("mask", root->transform());
    Stretch(mask);
    // Fully transparent at first, yet the image would still take taps once active, which is why
    // the object is also switched off below.
    mask->AddComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.0f);
    mask->SetActive(false);
    return root;
}

}  // namespace content::ui
