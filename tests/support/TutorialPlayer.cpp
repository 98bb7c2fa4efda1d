/*
 * Plays the tutorial by looking up each step's panel by number, waiting and tapping as that step
 * needs, and gathering what went wrong as texts instead of asserting. PlayFrom checks that a
 * step's panel is there and hands it to Finish, which sends the building taps of steps 5 and 7
 * through TapTheSceneThroughTheHole. Within a step, a missed tap is noted and the remaining taps
 * still run; between steps, the first one with problems ends the run. PlayFrom does not wait for a
 * panel, so Finish must leave the next step already showing.
 */
#include "tests/support/TutorialPlayer.h"

#include "economy/GameDataMgr.h"
#include "engine/GameObject.h"
#include "tests/support/Harness.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/UiDriver.h"

namespace {
// Collects what went wrong, in the order it happened.
struct Problems {
    std::vector<std::string> list;
    void Expect(bool ok, const std::string& what) {
        if (!ok) list.push_back(what);
    }
};

std::string PointText(glm::vec2 p) { return std::to_string(p.x) + ", " + std::to_string(p.y); }
}  // namespace

std::string TutorialPlayer::StepPath(int n, const std::string& child) {
    return "UIRoot/System/GuidePanel" + std::to_string(n) + (child.empty() ? "" : "/" + child);
}

// A missing building or hole ends the check at once, since the later ones need both positions.
// After that the checks add up, and the tap is sent even when some failed, so one cause can give
// several entries.
std::vector<std::string> TutorialPlayer::TapTheSceneThroughTheHole(int step, engine::GameObject* building) {
    Problems p;
    if (!building) return {"no building to tap"};
    engine::GameObject* hole = UiDriver::Find(StepPath(step, "HollowOutMask/Target"));
    if (!hole) return {"no hole in the overlay"};
    const engine::Rect r = UiDriver::ScreenRect(hole);
    const glm::vec2 shown = SceneDriver::ScreenPoint(building);
    p.Expect(r.Contains(shown), "the building shows outside the hole, at " + PointText(shown));
    p.Expect(UiDriver::TopHit(shown) == nullptr, "the interface takes the tap on the building");
    // One full width right of the centre is half a width past the edge: a hole from x 100 to 300
    // is probed at 400. The mask itself must be the hit there, not merely something in front of
    // the scene.
    p.Expect(UiDriver::TopHit(r.center() + glm::vec2(r.width, 0.0f)) == UiDriver::Find(StepPath(step, "HollowOutMask")),
             "the overlay does not take taps beside the hole");
    p.Expect(!GameDataMgr::Instance->bInGuideUIStage, "the scene ignores taps");
    p.Expect(SceneDriver(h_).Tap(building), "the tap does not reach the building");
    h_.Step(1);  // the panel's start takes over from the step
    return p.list;
}

std::vector<std::string> TutorialPlayer::Finish(int n) {
    Problems p;
    UiDriver ui(h_);
    const auto click = [&](const std::string& child, const std::string& note = "") {
        p.Expect(ui.Click(StepPath(n, child)), "the tap missed " + child + note);
    };
    // The tag is looked up when called, after the step's wait, and a tag without an object comes
    // back as "no building to tap".
    const auto tapThroughHole = [&](const char* tag) {
        const std::vector<std::string> found = TapTheSceneThroughTheHole(n, engine::GameObject::FindWithTag(tag));
        p.list.insert(p.list.end(), found.begin(), found.end());
    };
    switch (n) {
        case 1:
            for (int stage = 1; stage <= 4; ++stage) {
                h_.StepSeconds(2.6);
                click("go_btn_continue", " at stage " + std::to_string(stage));
            }
            break;
        // Nothing is tapped here, so a step that fails to hand over shows up in PlayFrom as step 3
        // not being shown.
        case 2: h_.StepSeconds(3.6); break;
        case 3:
        case 10:
            click("tr_img_icon");
            h_.Step(1);
            break;
        case 4:
        case 6:
        case 8:
            click("hi_btn_sj");
            click("hi_btn_close");
            break;
        case 5:
            h_.StepSeconds(3.1);
            tapThroughHole("GateTag");
            break;
        case 7:
            h_.StepSeconds(3.1);
            tapThroughHole("CellTag");
            break;
        case 9: h_.StepSeconds(3.1); break;
        case 11:
            h_.StepSeconds(0.35);
            click("hi_btn_jz");
            h_.StepSeconds(0.4);
            click("hi_btn_close");
            break;
        case 12: click("go_btn_continue"); break;
        default: p.list.push_back("no step " + std::to_string(n));
    }
    return p.list;
}

// Starting above 12 plays nothing and returns empty, as a good run does. What follows step 12 is
// not checked.
std::vector<std::string> TutorialPlayer::PlayFrom(int from) {
    for (int n = from; n <= kSteps; ++n) {
        if (!UiDriver::Find(StepPath(n))) return {"step " + std::to_string(n) + " is not shown"};
        std::vector<std::string> problems = Finish(n);
        if (!problems.empty()) {
            for (std::string& s : problems) s = "step " + std::to_string(n) + ": " + s;
            return problems;
        }
    }
    return {};
}
