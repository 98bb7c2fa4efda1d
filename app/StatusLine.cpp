#include "app/StatusLine.h"

#include <fmt/format.h>

#include "core/BigData.h"
#include "core/BigInteger.h"
#include "core/LoadingScene.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/walkers/PrisonerMgr.h"

namespace {
// The prison at a glance: prisoners inside against the cells' capacity, the queues before the
// check points and the cells, and what the run has counted so far.
std::string PrisonPart(const PrisonTally* tally) {
    std::string part;
    if (PrisonerMgr* pm = PrisonerMgr::Instance.get())
        part += fmt::format(" | prisoners {}/{} | cell queue {}", pm->CurrNum(), pm->Capacity(),
                            pm->waitPrisoners.size());
    if (GateMgr* gm = GateMgr::Instance.get()) {
        part += " | gate queues";
        const int gates = gm->GetGateCount();
        for (int g = 0; g < gates; ++g) part += fmt::format("{}{}", g == 0 ? " " : ",", gm->GetWaitPrisonerCountByGateNum(g));
    }
    if (tally) part += fmt::format(" | cars {} checks {} cycles {}", tally->cars, tally->checks, tally->cycles);
    return part;
}
}  // namespace

std::string StatusLine(engine::Engine& e, const PrisonTally* tally) {
    int secs = static_cast<int>(e.gameTime() + 1e-6);
    std::string line = fmt::format("[{:02d}:{:02d}] scene {} | objects {}", secs / 60, secs % 60, e.activeScene(),
                                   e.liveObjectCount());
    // The start scene: its bar and caption as the player sees them.
    if (LoadingScene* loading = engine::GameObject::FindObjectOfType<LoadingScene>()) {
        if (loading->slider) line += fmt::format(" | loading bar {:.3f}", loading->slider->value());
        if (loading->loadingText) line += " | caption \"" + loading->loadingText->text + "\"";
    }
    // Money as the heads-up display shows it.
    if (GameDataMgr* game = GameDataMgr::Instance) {
        line += " | wallet " + BigData::FormatBigInteger(game->GetPlayerDollars(), true);
        if (PLDataMgr* lines = PLDataMgr::Instance)
            line += " | income " +
                    BigData::FormatBigInteger(BigFromDouble(lines->GetAllLinesProfitForAWhile(60.0f, true)), true) +
                    "/min";
        line += fmt::format(" | diamonds {}", game->GetPlayerDiamonds());
    }
    line += PrisonPart(tally);
    return line;
}
