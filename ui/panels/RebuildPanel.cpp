/*
 * Builds the renovation stages as pages, moves between them and runs the purchase of the next
 * stage. Awake connects the arrows and the page view before Start creates the pages and sets
 * curIndex to the current construction level. The page view then reports back: once its pages are
 * ready it is sent to curIndex, and each page change updates curIndex and the arrows. A purchase
 * comes in from a page through OnJz and goes back to that page's Renovate, after which the panel
 * destroys itself.
 */
#include "ui/panels/RebuildPanel.h"

#include "core/AudioMgr.h"
#include "core/LanguageText.h"
#include "core/PageView.h"
#include "economy/GameDataMgr.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/RewardPanelText.h"
#include "ui/panels/RebuildItemGrid.h"

namespace {
engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

// Made under `parent` at its origin, at scale 1.
engine::GameObject* MakeUnder(const std::string& path, engine::Transform* parent) {
    engine::GameObject* o = engine::Resources::Instantiate(path, parent);
    if (!o) return nullptr;
    o->transform()->localPosition = glm::vec3(0.0f);
    o->transform()->localScale = glm::vec3(1.0f);
    return o;
}
}  // namespace

void RebuildPanel::Awake() {
    if (engine::Button* left = ButtonOf(go_LeftButton))
        leftListener_ = left->onClick.AddListener([this] { OnLeftArrowButtonClicked(); });
    if (engine::Button* right = ButtonOf(go_RightButton))
        rightListener_ = right->onClick.AddListener([this] { OnRightArrowButtonClicked(); });
    if (PageView* view = pageView.get()) {
        // Start sets curIndex only after this callback is stored, so the index is read when the
        // callback runs, not captured now.
        view->OnPageInited = [this] {
            if (pageView) pageView->pageTo(curIndex);
        };
        view->OnPageChanged = [this](int page) {
            curIndex = page;
            ShowArrows();
        };
    }
}

void RebuildPanel::OnDestroy() {
    if (engine::Button* left = ButtonOf(go_LeftButton)) left->onClick.RemoveListener(leftListener_);
    if (engine::Button* right = ButtonOf(go_RightButton)) right->onClick.RemoveListener(rightListener_);
}

void RebuildPanel::Start() {
    panel_text::SetText(txt_title, ByLanguage(strTitles, panel_text::Language()));
    panel_text::SetText(txt_ins, ByLanguage(strIns, panel_text::Language()));

    // Level 2 gives 5 pages: 0 to 2 done, 3 next and 4 as teaser. Level 4 gives 7, and level 5
    // also gives 7 because no further stage is left to offer.
    const int a = GameDataMgr::Instance ? GameDataMgr::Instance->GetJailConstructLv() : 0;
    // The stages done, the next one and the teaser; at the last stage, every stage and the teaser.
    count = a < 5 ? a + 3 : RebuildItemGrid::kTeaserIndex + 1;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && toggleList) MakeUnder(tr_dot, toggleList.get());
        engine::GameObject* page = scorllContent ? MakeUnder(rebuildItemGrid, scorllContent.get()) : nullptr;
        if (RebuildItemGrid* item = page ? page->GetComponent<RebuildItemGrid>() : nullptr) item->InitItem(i, this);
    }
    curIndex = a;
    ShowArrows();
}

// Hiding the arrow at either end is what keeps curIndex within 0 to count - 1, since Step does not
// clamp it.
void RebuildPanel::ShowArrows() {
    if (go_LeftButton) go_LeftButton->SetActive(curIndex > 0);
    if (go_RightButton) go_RightButton->SetActive(curIndex < count - 1);
}

void RebuildPanel::Step(int by) {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    curIndex += by;
    if (pageView) pageView->pageTo(curIndex);
}

void RebuildPanel::OnLeftArrowButtonClicked() { Step(-1); }
void RebuildPanel::OnRightArrowButtonClicked() { Step(1); }

void RebuildPanel::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    engine::Destroy(gameObject());
}

void RebuildPanel::OnJz(RebuildItemGrid& bought) {
    engine::Transform* mask = transform()->Find("mask");
    auto* image = mask ? mask->gameObject()->GetComponent<engine::Image>() : nullptr;
    // The darkening outlasts this call, so the page is held by a Ref that is tested again before
    // Renovate, not by the bare reference.
    engine::Ref<RebuildItemGrid> item(&bought);
    const auto renovate = [this, item] {
        if (RebuildItemGrid* page = item.get()) page->Renovate();
        engine::Destroy(gameObject());
    };
    // With no mask picture to darken there is no tween to wait for, so the renovation runs at
    // once.
    if (!image) {
        renovate();
        return;
    }
    mask->gameObject()->SetActive(true);
    // Linked to the panel: closed meanwhile, nothing is paid and nothing renovated.
    engine::Tweens::Fade(image, 0.5f, kDarkenSeconds).OnComplete(renovate).SetLink(this);
}
