// TEMPORARY: replaced by the walkers family at merge
#include "simulation/walkers/FuncUtil.h"

#include <array>
#include <charconv>

#include "core/AudioMgr.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "simulation/lines/ProLine1Mgr.h"
#include "simulation/lines/ProLine2Mgr.h"
#include "simulation/lines/ProLine3Mgr.h"
#include "simulation/lines/ProLine4Mgr.h"
#include "simulation/lines/ProLine5Mgr.h"
#include "simulation/lines/ProLine6Mgr.h"
#include "simulation/lines/ProLine7Mgr.h"

namespace {
struct Model {
    int family;  // N of "ProLine" N, or 0 for a special model
    int special;  // N of "SpecProLine" N, or 0
    int level;   // K
};

// Parses "Prefabs/Building/ProLine{N}/proLine{N}_lv{K}" (N 1..7, K 1..10) and
// "Prefabs/Building/SpecProLine{N}/SpecPL{N}_lv{K}" (N 1..4, K 1..6), exactly.
bool ParseModel(const std::string& name, Model& m) {
    auto number = [](const std::string& s, size_t& pos, int& out) {
        auto [p, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), out);
        if (ec != std::errc() || p == s.data() + pos || s[pos] == '0') return false;
        pos = static_cast<size_t>(p - s.data());
        return true;
    };
    auto literal = [](const std::string& s, size_t& pos, const char* text) {
        const std::string t(text);
        if (s.compare(pos, t.size(), t) != 0) return false;
        pos += t.size();
        return true;
    };
    for (int special = 0; special < 2; ++special) {
        size_t pos = 0;
        int n = 0, n2 = 0, k = 0;
        if (!literal(name, pos, special ? "Prefabs/Building/SpecProLine" : "Prefabs/Building/ProLine")) continue;
        if (!number(name, pos, n) || !literal(name, pos, special ? "/SpecPL" : "/proLine")) continue;
        if (!number(name, pos, n2) || n2 != n || !literal(name, pos, "_lv") || !number(name, pos, k)) continue;
        if (pos != name.size()) continue;
        const int maxN = special ? 4 : 7, maxK = special ? 6 : 10;
        if (n < 1 || n > maxN || k < 1 || k > maxK) continue;
        m = special ? Model{0, n, k} : Model{n, 0, k};
        return true;
    }
    return false;
}

constexpr std::array<int, 8> kOrdinaryLines{0, 0, 1, 3, 4, 6, 7, 9};  // by N
constexpr std::array<int, 5> kSpecialLines{0, 2, 5, 8, 10};           // by N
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
    Model m{};
    if (!ParseModel(plname, m)) return "isWalk";
    const int k = m.level;
    switch (m.special) {
    case 1: return "isShower";
    case 2: return "isChurch";
    case 3: return k <= 2 ? "isLibrary1_2" : k <= 4 ? "isLibrary3_4" : k == 5 ? "isLibrary5" : "isLibrary6";
    case 4: return k <= 2 ? "isNba_yunqiu" : k <= 4 ? "isNba_huashi" : "isNba_toulan";
    default: break;
    }
    switch (m.family) {
    case 1: return k <= 5 ? "isWash1_5" : k <= 7 ? "isWash6_7" : k == 8 ? "isWash8" : "isWash9_10";
    case 2: return k <= 2 ? "isWood1_2" : k == 3 ? "isWood3" : k <= 7 ? "isWood4_7" : k == 8 ? "isWood8" : "isWood9_10";
    case 3: return k <= 7 ? "isSew4_7" : "isSew8_10";
    case 4: return k <= 4 ? "isCar1_4" : k <= 9 ? "isCar5_9" : "isCar10";
    case 5: return (k == 1 || k == 2 || k == 5) ? "isBuild_125" : (k == 8 || k == 9) ? "isBuild_89" : "isBuild_346710";
    case 6: return k <= 3 ? "isArms1_3" : k <= 6 ? "isArms4_6" : k == 7 ? "isArms7" : k <= 9 ? "isArms8_9" : "isArms10";
    case 7: return k == 4 ? "isBiota4" : "isBiota125678910";
    default: return "isWalk";
    }
}

int FuncUtil::GetPLIdByPLName(const std::string& plname) {
    Model m{};
    if (!ParseModel(plname, m)) return 0;
    return m.special ? kSpecialLines[static_cast<size_t>(m.special)] : kOrdinaryLines[static_cast<size_t>(m.family)];
}

void FuncUtil::PlayMusic(Point* point, const std::string& name) {
    if (!point || !AudioMgr::getInstance()->IsSoundOn()) return;
    // The special lines and the check points join in with their families.
    auto play = [&](auto* mgr) {
        if (mgr) mgr->PlayMusic(engine::Resources::Load<engine::AudioClip>("Music/" + name));
    };
    switch (point->pointType) {
    case POINT_TYPE::PROLINE1: play(ProLine1Mgr::Instance.get()); break;
    case POINT_TYPE::PROLINE2: play(ProLine2Mgr::Instance.get()); break;
    case POINT_TYPE::PROLINE3: play(ProLine3Mgr::Instance.get()); break;
    case POINT_TYPE::PROLINE4: play(ProLine4Mgr::Instance.get()); break;
    case POINT_TYPE::PROLINE5: play(ProLine5Mgr::Instance.get()); break;
    case POINT_TYPE::PROLINE6: play(ProLine6Mgr::Instance.get()); break;
    case POINT_TYPE::PROLINE7: play(ProLine7Mgr::Instance.get()); break;
    default: break;
    }
}

void FuncUtil::SetSoundSwitch(engine::AudioSource* audioSource, bool flag) {
    if (!audioSource) return;
    if (flag && !audioSource->isPlaying()) audioSource->Play();
    if (!flag && audioSource->isPlaying()) audioSource->Pause();
}

std::string FuncUtil::GetWorkTypeByPointType(Point* point) {
    if (!point) return {};
    const int t = static_cast<int>(point->pointType);
    const int ordinary = t - static_cast<int>(POINT_TYPE::PROLINE1);
    if (ordinary >= 0 && ordinary < 7) return "ProLine" + std::to_string(ordinary + 1) + "Mgr";
    const int special = t - static_cast<int>(POINT_TYPE::SPECPROLINE1);
    if (special >= 0 && special < 4) return "SpecProLine" + std::to_string(special + 1) + "Mgr";
    return {};
}
