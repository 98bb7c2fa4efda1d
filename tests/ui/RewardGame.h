#pragma once
// The real game scene for the reward panels: booted from the start scene as the app boots, the
// tutorial skipped (line 0 built), the desktop advertising host installed, and the parts of the
// heads-up display the panels work with (the two boost icons, the salesman icon and its
// countdown, the laboratory icon) as the display carries them. Panels open by their names
// through the panel manager, as the display's buttons open them, and are driven by taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "sdk/desktop/DesktopAdHost.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

namespace uitest {

using Mode = DesktopAdHost::Mode;

// How the Android side answers a video request in a case.
enum class Answer { Completed, ClosedEarly, NoAnswer, NoVideo };
const char* AnswerName(Answer a);

// Counts of the events the boosts and the tasks hear.
struct Heard {
    int adsWatched = 0;
    int prisonCountRaise = 0, prisonCountNor = 0;
    int gameSpeedUp = 0, gameSpeedNor = 0;
    std::vector<BigInteger> walletSteps;  // every change of the wallet, as the amount added

    static inline Heard* current = nullptr;
};

class RewardGame : public ::testing::Test {
protected:
    RewardGame();
    ~RewardGame() override;

    // Boots into the game (the tutorial skipped the first time) and adds the display's parts.
    void Boot();
    // Killed and launched again on the same data, then booted.
    void RelaunchAndBoot();
    // How the host answers the next requests.
    void SetAnswer(Answer a);

    // Opens "UI/" + name on the middle layer as the display's button does, and waits for it.
    engine::GameObject* Open(const std::string& name);
    // The open panel of that name on the middle layer, or null.
    static engine::GameObject* PanelNamed(const std::string& name);
    // "UIRoot/Mid/" + path.
    static std::string Mid(const std::string& path) { return "UIRoot/Mid/" + path; }
    bool Click(const std::string& path) { return ui.Click(path); }
    bool Click(engine::GameObject* o) { return ui.Click(o); }
    // Waits for the host's answer to a video request (and a frame for its delivery).
    void WaitForAnswer() { h.StepSeconds(host->answerDelaySeconds + 0.2); }

    static BigInteger Wallet() { return GameDataMgr::Instance->GetPlayerDollars(); }
    // The amount the wallet took in one step equal to `amount`, counted.
    int PaidTimes(const BigInteger& amount) const;
    // The stored setting as the file on disk holds it (what a kill now would leave): its value
    // as text, or "" when the file does not hold it.
    std::string OnDisk(const std::string& key) const;
    // Errors logged other than the bridge's for the initialisation question, which the
    // double-revenue and laboratory panels ask at every video press only to log its answer.
    size_t UnexpectedErrors() const { return h.ErrorCount() - h.LogCount("invokeMeta type = 1118485", true); }
    // The floating tip of the interface (UIEffect) and what it shows.
    static bool TipShows(const std::string& text);

    Harness h;
    UiDriver ui{h};
    std::shared_ptr<DesktopAdHost> host;
    Heard heard;

private:
    void Listen();
    void AddDisplayParts();
};

}  // namespace uitest
