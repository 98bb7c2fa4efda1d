/*
 * Fills one task row from the task table and carries out its claim. InitTaskItemGrid has to run
 * first, because it sets the jailTask that the progress display and the claim both read. A press
 * starts the effects at once, and OnLinqu follows after ClaimDelay: it pays the diamonds, updates
 * the task fields of the saved record, and has the owning panel fill the freed slot before the row
 * is destroyed.
 */
#include "ui/panels/TaskItemGrid.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/EventCenter.h"
#include "core/LanguageText.h"
#include "core/UIEffect.h"
#include "economy/GameDataMgr.h"
#include "economy/TaskConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/panels/LabelText.h"
#include "ui/panels/PanelEffects.h"
#include "ui/panels/TaskPanel.h"

namespace {
constexpr glm::vec4 kDimTitle{104.0f / 255.0f, 61.0f / 255.0f, 45.0f / 255.0f, 1.0f};
constexpr glm::vec4 kDimDescription{141.0f / 255.0f, 94.0f / 255.0f, 78.0f / 255.0f, 1.0f};

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& o) { return o ? o->GetComponent<engine::Button>() : nullptr; }
}  // namespace

void TaskItemGrid::Awake() {
    if (engine::Button* claim = ButtonOf(go_btn_linqu)) {
        // The listener tests a Ref instead of using a bare this, so a press that arrives once the
        // row is gone does nothing.
        engine::Ref<TaskItemGrid> self(this);
        claimListener_ = claim->onClick.AddListener([self] {
            if (self) self->OnLingquButtonClicked();
        });
    }
}

void TaskItemGrid::OnDestroy() {
    if (engine::Button* claim = ButtonOf(go_btn_linqu)) claim->onClick.RemoveListener(claimListener_);
}

void TaskItemGrid::Start() {
    ShowText(txt_reward, strRewards);
}

void TaskItemGrid::InitTaskItemGrid(int taskID, TaskPanel* owner) {
    GameDataMgr* game = GameDataMgr::Instance;
    // On an id outside the table the row keeps its template look and jailTask stays null, which
    // makes OnLinqu return without paying.
    if (!game || taskID < 0 || taskID >= TaskConfig::taskCount) return;
    panel = owner;
    jailTask = &TaskConfig::tasks()[static_cast<size_t>(taskID)];
    const JailTask& task = *jailTask;
    if (txt_title) txt_title->text = GameDataMgr::GetTaskTitle(task.taskType);
    if (txt_description) txt_description->text = GameDataMgr::GetTaskDescription(task.taskType, task.targetN, task.lineNo - 1);
    if (txt_award) txt_award->text = std::to_string(task.award);

    // Must be set before ShowProgress, which uses it to choose between the finished bar and a
    // partial one.
    bComplete = game->IsTaskSatisfied(task);
    ShowProgress(game->GetTaskCurrentValue(task));

    if (engine::Button* claim = ButtonOf(go_btn_linqu)) claim->interactable = bComplete;
    if (auto* face = go_btn_linqu ? go_btn_linqu->GetComponent<engine::Image>() : nullptr)
        face->sprite = InDisplayLanguage(bComplete ? sprs_claim_en : sprs_claim_dn);
    if (icon) icon->sprite = bComplete ? spr_icon_complete : spr_icon_incomplete;
    if (!bComplete) setTaskUnCompleteUI();
}

// The progress text and bar of the row's kind; `current` is the value the satisfied-test reads.
// Where a bar is left untouched it keeps the template's range and value.
void TaskItemGrid::ShowProgress(int a) {
    const int kind = jailTask->taskType;
    const int target = jailTask->targetN;
    auto bar = [this](int max, int value) {
        if (!slider) return;
        // The maximum goes first so that the value is set against the new range.
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValue(static_cast<float>(value));
    };
    auto count = [this, target](int shown) {
        if (txt_curNum) txt_curNum->text = std::to_string(shown) + "/" + std::to_string(target);
    };
    // Every bar call below is skipped for a satisfied row, so this value stands.
    if (bComplete && slider) slider->SetValue(1.0f);
    switch (kind) {
        case 1: count(a == 1 ? 1 : 0); break;
        case 2:
            // The value runs one behind the number shown: with target 10, a value of 4 reads
            // "5/10" and fills 7 of 12. A value of -1 reads "0/10" and leaves the bar alone.
            count(a + 1);
            if (!bComplete && a >= 0) bar(target + 2, a + 3);
            break;
        case 3:
        case 6:
        case 8:
            count(a);
            if (!bComplete && a != 0) bar(target, a);
            break;
        case 4:
            count(a + 1);
            // Targets from 16 up get a head start of two on both sides: target 20 with value 4
            // fills 7 of 22, while target 10 with value 4 fills a plain 5 of 10.
            if (!bComplete) target < 16 ? bar(target, a + 1) : bar(target + 2, a + 3);
            break;
        case 5:
            count(a + 1);
            if (!bComplete) bar(target, a);
            break;
        case 7:
        case 9:
            // The count is capped at the target, so a value of 12 against 10 reads "10/10".
            count(std::min(a, target));
            // The same split at 16, here with three added: target 20 with value 5 fills 8 of 23.
            if (!bComplete && a != 0) target < 16 ? bar(target, a) : bar(target + 3, a + 3);
            break;
        default: break;
    }
}

void TaskItemGrid::setTaskUnCompleteUI() {
    if (img_di) img_di->sprite = spr_di_se;
    if (txt_title) txt_title->color = kDimTitle;
    if (txt_reward) txt_reward->color = kDimTitle;
    if (txt_description) txt_description->color = kDimDescription;
}

void TaskItemGrid::OnLingquButtonClicked() {
    // Without this a second press during the delay would schedule a second payment.
    if (frozen) return;
    frozen = true;
    AudioMgr::getInstance()->PlaySound("diamondFetch");
    if (UIEffect::Instance) UIEffect::Instance->PlayBombDiamondEffect();
    PlaySjEffect(go_lq_circle_light.get());
    Invoke("OnLinqu", ClaimDelay, [this] { OnLinqu(); });
}

void TaskItemGrid::PlaySjEffect(engine::GameObject* circle_light) { panel_fx::Flash(circle_light); }

void TaskItemGrid::OnLinqu() {
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game || !jailTask) return;
    const JailTask& task = *jailTask;
    GameData& data = game->data;
    game->AddPlayerDiamonds(task.award);
    // MoveToNextTask adds targetN to the target total when such a task is handed out, and the
    // claim takes it off both the total and the count. Any surplus carries over: a total of 10 and
    // a count of 12 become 0 and 2. Kind 7 below works the same way.
    if (task.taskType == 9) {
        data.adsTargetTimes -= task.targetN;
        data.adsTimes -= task.targetN;
    }
    if (task.taskType == 7) {
        data.vendTargetTimes -= task.targetN;
        data.vendTimes -= task.targetN;
    }
    // Recorded before MoveToNextTask runs, because the panel refuses claimed ids and so cannot
    // hand this task out again.
    data.taskLinquList.push_back(task.taskId);
    // The other tasks keep their order; the freed slot is the last.
    TaskPanel::Slots rest;
    // A negative entry marks an empty slot, which is what MoveToNextTask looks for. With three
    // slots, claiming 7 from {4, 7, 9} leaves {4, 9, -1}.
    rest.fill(-1);
    size_t n = 0;
    for (int id : data.curTasks)
        if (id != task.taskId && n < rest.size() - 1) rest[n++] = id;
    data.curTasks = rest;
    game->bFetchState = false;

    // Needs the shortened curTasks already stored, since the next task goes into its first empty
    // slot.
    if (TaskPanel* owner = panel.get()) owner->MoveToNextTask(task.taskId);
    engine::Destroy(gameObject());
    EventCenter::Broadcast(EventDefine::OneTaskAwardFetched);
    frozen = false;
}
