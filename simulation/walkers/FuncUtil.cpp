// TEMPORARY: replaced by the waypoints and walker helpers family at merge
#include "simulation/walkers/FuncUtil.h"

#include <utility>

#include "core/AudioMgr.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "simulation/lines/SpecProLine1Mgr.h"
#include "simulation/lines/SpecProLine2Mgr.h"
#include "simulation/lines/SpecProLine3Mgr.h"
#include "simulation/lines/SpecProLine4Mgr.h"

namespace {
// Splits "Prefabs/Building/SpecProLine<N>/SpecPL<N>_lv<K>" (or the ordinary form) into N and K.
bool ParseModel(const std::string& name, const std::string& folder, const std::string& file, int& n, int& k) {
    const std::string head = "Prefabs/Building/" + folder;
    if (name.rfind(head, 0) != 0) return false;
    for (n = 1; n <= 7; ++n) {
        const std::string stem = head + std::to_string(n) + "/" + file + std::to_string(n) + "_lv";
        if (name.rfind(stem, 0) != 0) continue;
        const std::string rest = name.substr(stem.size());
        for (k = 1; k <= 10; ++k)
            if (rest == std::to_string(k)) return true;
        return false;
    }
    return false;
}
}  // namespace

std::vector<int> FuncUtil::GetRandomSequence(int total, int count) {
    std::vector<int> work(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) work[static_cast<size_t>(i)] = i;
    std::vector<int> result(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        const int r = engine::Random::Range(0, total - j);
        result[static_cast<size_t>(j)] = work[static_cast<size_t>(r)];
        work[static_cast<size_t>(r)] = work[static_cast<size_t>(total - j - 1)];
    }
    return result;
}

std::string FuncUtil::GetActionNameByPLName(const std::string& plname) {
    int n = 0, k = 0;
    if (ParseModel(plname, "SpecProLine", "SpecPL", n, k) && n <= 4 && k <= 6) {
        switch (n) {
            case 1: return "isShower";
            case 2: return "isChurch";
            case 3: return k <= 2 ? "isLibrary1_2" : k <= 4 ? "isLibrary3_4" : k == 5 ? "isLibrary5" : "isLibrary6";
            default: return k <= 2 ? "isNba_yunqiu" : k <= 4 ? "isNba_huashi" : "isNba_toulan";
        }
    }
    return "isWalk";
}

int FuncUtil::GetPLIdByPLName(const std::string& plname) {
    static constexpr int kSpecialLine[] = {0, 2, 5, 8, 10};
    static constexpr int kOrdinaryLine[] = {0, 0, 1, 3, 4, 6, 7, 9};
    int n = 0, k = 0;
    if (ParseModel(plname, "SpecProLine", "SpecPL", n, k) && n <= 4 && k <= 6) return kSpecialLine[n];
    if (ParseModel(plname, "ProLine", "proLine", n, k)) return kOrdinaryLine[n];
    return 0;
}

void FuncUtil::PlayMusic(Point* point, const std::string& name) {
    if (!point || !AudioMgr::getInstance()->IsSoundOn()) return;
    auto clip = engine::Resources::Load<engine::AudioClip>("Music/" + name);
    switch (point->pointType) {
        case POINT_TYPE::SPECPROLINE1: if (SpecProLine1Mgr::Instance) SpecProLine1Mgr::Instance->PlayMusic(clip); break;
        case POINT_TYPE::SPECPROLINE2: if (SpecProLine2Mgr::Instance) SpecProLine2Mgr::Instance->PlayMusic(clip); break;
        case POINT_TYPE::SPECPROLINE3: if (SpecProLine3Mgr::Instance) SpecProLine3Mgr::Instance->PlayMusic(clip); break;
        case POINT_TYPE::SPECPROLINE4: if (SpecProLine4Mgr::Instance) SpecProLine4Mgr::Instance->PlayMusic(clip); break;
        default: break;
    }
}

void FuncUtil::SetSoundSwitch(engine::AudioSource* audioSource, bool flag) {
    if (!audioSource) return;
    if (flag && !audioSource->isPlaying()) audioSource->Play();
    else if (!flag && audioSource->isPlaying()) audioSource->Pause();
}

std::string FuncUtil::GetWorkTypeByPointType(Point* point) {
    if (!point) return {};
    const int t = static_cast<int>(point->pointType);
    if (t >= static_cast<int>(POINT_TYPE::PROLINE1) && t <= static_cast<int>(POINT_TYPE::PROLINE7))
        return "ProLine" + std::to_string(t - static_cast<int>(POINT_TYPE::PROLINE1) + 1) + "Mgr";
    if (t >= static_cast<int>(POINT_TYPE::SPECPROLINE1) && t <= static_cast<int>(POINT_TYPE::SPECPROLINE4))
        return "SpecProLine" + std::to_string(t - static_cast<int>(POINT_TYPE::SPECPROLINE1) + 1) + "Mgr";
    return {};
}
