#include "economy/PLData.h"

#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/JsonFile.h"

namespace {
using json = nlohmann::ordered_json;

void RequireObject(const json& j, const char* what) {
    if (!j.is_object()) throw std::invalid_argument(std::string(what) + ": a JSON object was expected");
}

// An int field: a number an int cannot hold makes the file unreadable rather than wrapping
// (or, from a fraction, being undefined) into some other level.
int IntOf(const json& v, const char* key) {
    if (!v.is_number()) return v.get<int>();  // the mapper's own type error
    const std::optional<int> x = engine::JsonNumberAs<int>(v);
    if (!x) throw std::out_of_range(std::string(key) + ": the number does not fit an int");
    return *x;
}

// Present keys go through the property setter; absent ones keep the constructor's value.
template <class T, class R, class V>
void ReadKey(const json& j, const char* key, R& r, void (R::*set)(V)) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, int>)
        (r.*set)(IntOf(*it, key));
    else
        (r.*set)(it->template get<T>());
}

template <class T>
void DicToJson(json& out, const PLData::Dic<T>& dic) {
    out = json::object();
    for (const auto& [key, value] : dic) out[key] = value;
}

// A null dictionary counts as absent, as the object mapper leaves it. The parsed object has no
// repeated keys, so its entries are taken over in one pass (a lookup per key would make a file
// of many keys load in quadratic time).
template <class T>
bool DicFromJson(const json& j, const char* key, PLData::Dic<T>& dic) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    RequireObject(*it, key);
    auto& entries = static_cast<typename PLData::Dic<T>::Container&>(dic);
    entries.clear();
    entries.reserve(it->size());
    for (const auto& [k, v] : it->items()) {
        T value;
        from_json(v, value);
        entries.emplace_back(k, std::move(value));
    }
    return true;
}
}  // namespace

void to_json(json& j, const ProductLineItem& r) {
    j = json::object();
    j["LineNo"] = r.LineNo();
    j["LineLv"] = r.LineLv();
    j["TimeLv"] = r.TimeLv();
    j["NumOfLine"] = r.NumOfLine();
    j["DollarPerMin"] = r.DollarPerMin();
    j["BSpecial"] = r.BSpecial();
    j["PermanentEffectLv_1"] = r.PermanentEffectLv_1();
    j["PermanentEffectLv_2"] = r.PermanentEffectLv_2();
}

void from_json(const json& j, ProductLineItem& r) {
    RequireObject(j, "ProductLineItem");
    using I = ProductLineItem;
    ReadKey<int>(j, "LineNo", r, static_cast<void (I::*)(int)>(&I::LineNo));
    ReadKey<int>(j, "LineLv", r, static_cast<void (I::*)(int)>(&I::LineLv));
    ReadKey<int>(j, "TimeLv", r, static_cast<void (I::*)(int)>(&I::TimeLv));
    ReadKey<int>(j, "NumOfLine", r, static_cast<void (I::*)(int)>(&I::NumOfLine));
    ReadKey<double>(j, "DollarPerMin", r, static_cast<void (I::*)(double)>(&I::DollarPerMin));
    ReadKey<bool>(j, "BSpecial", r, static_cast<void (I::*)(bool)>(&I::BSpecial));
    ReadKey<int>(j, "PermanentEffectLv_1", r, static_cast<void (I::*)(int)>(&I::PermanentEffectLv_1));
    ReadKey<int>(j, "PermanentEffectLv_2", r, static_cast<void (I::*)(int)>(&I::PermanentEffectLv_2));
}

void to_json(json& j, const ProductLinePermanentEffect& r) {
    j = json::object();
    j["PermanentEffectLv_1"] = r.PermanentEffectLv_1();
    j["PermanentEffectLv_2"] = r.PermanentEffectLv_2();
}

void from_json(const json& j, ProductLinePermanentEffect& r) {
    RequireObject(j, "ProductLinePermanentEffect");
    using E = ProductLinePermanentEffect;
    ReadKey<int>(j, "PermanentEffectLv_1", r, static_cast<void (E::*)(int)>(&E::PermanentEffectLv_1));
    ReadKey<int>(j, "PermanentEffectLv_2", r, static_cast<void (E::*)(int)>(&E::PermanentEffectLv_2));
}

void to_json(json& j, const PLData& r) {
    j = json::object();
    DicToJson(j["m_productLineDic"], r.m_productLineDic);
    DicToJson(j["m_parmanentDic"], r.m_parmanentDic);
    j["profitMaxLineNo"] = r.profitMaxLineNo;
    j["profitMinLineNo"] = r.profitMinLineNo;
    j["profitMaxPerMin"] = r.profitMaxPerMin;
    j["profitMinPerMin"] = r.profitMinPerMin;
    j["profitInterval"] = r.profitInterval;
}

void from_json(const json& j, PLData& r) {
    RequireObject(j, "PLData");
    r.hasProductLineDic = DicFromJson(j, "m_productLineDic", r.m_productLineDic);
    r.hasParmanentDic = DicFromJson(j, "m_parmanentDic", r.m_parmanentDic);
    if (auto it = j.find("profitMaxLineNo"); it != j.end()) r.profitMaxLineNo = IntOf(*it, "profitMaxLineNo");
    if (auto it = j.find("profitMinLineNo"); it != j.end()) r.profitMinLineNo = IntOf(*it, "profitMinLineNo");
    if (auto it = j.find("profitMaxPerMin"); it != j.end()) it->get_to(r.profitMaxPerMin);
    if (auto it = j.find("profitMinPerMin"); it != j.end()) it->get_to(r.profitMinPerMin);
    if (auto it = j.find("profitInterval"); it != j.end()) it->get_to(r.profitInterval);
}
