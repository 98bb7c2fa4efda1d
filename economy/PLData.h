#pragma once
// The production-line record, saved whole as "pldata.json":
//   { "m_productLineDic": { "0": {ProductLineItem}, ... },   built lines, in build order
//     "m_parmanentDic":   { "0".."10": {ProductLinePermanentEffect} },
//     "profitMaxLineNo": int, "profitMinLineNo": int,
//     "profitMaxPerMin": double, "profitMinPerMin": double, "profitInterval": double }
// Dictionaries keep the order their keys were written in ("the record's order").
#include <nlohmann/json.hpp>

#include <string>

// One built line. State is private and reached through the properties, which are also the
// saved keys (in this order).
class ProductLineItem {
public:
    int LineNo() const { return lineNo; }
    void LineNo(int v) { lineNo = v; }
    int LineLv() const { return lineLv; }
    void LineLv(int v) { lineLv = v; }
    int TimeLv() const { return timeLv; }
    void TimeLv(int v) { timeLv = v; }
    int NumOfLine() const { return numOfLine; }
    void NumOfLine(int v) { numOfLine = v; }
    double DollarPerMin() const { return dollarPerMin; }
    void DollarPerMin(double v) { dollarPerMin = v; }
    bool BSpecial() const { return bSpecial; }
    void BSpecial(bool v) { bSpecial = v; }
    // Kept for the file's sake only: the effect levels live in PLData::m_parmanentDic.
    int PermanentEffectLv_1() const { return permanentEffectLv_1; }
    void PermanentEffectLv_1(int v) { permanentEffectLv_1 = v; }
    int PermanentEffectLv_2() const { return permanentEffectLv_2; }
    void PermanentEffectLv_2(int v) { permanentEffectLv_2 = v; }

    friend void to_json(nlohmann::ordered_json& j, const ProductLineItem& r);
    friend void from_json(const nlohmann::ordered_json& j, ProductLineItem& r);

private:
    int lineNo = 0;
    int lineLv = 0;
    int timeLv = 0;
    int numOfLine = 1;
    double dollarPerMin = 0;
    bool bSpecial = false;
    int permanentEffectLv_1 = -1;
    int permanentEffectLv_2 = -1;
};

// The diamond-bought upgrades of one line: reward level (-1 not bought, 0..9) and cut time
// (-1 not bought, 0 bought).
class ProductLinePermanentEffect {
public:
    int PermanentEffectLv_1() const { return permanentEffectLv_1; }
    void PermanentEffectLv_1(int v) { permanentEffectLv_1 = v; }
    int PermanentEffectLv_2() const { return permanentEffectLv_2; }
    void PermanentEffectLv_2(int v) { permanentEffectLv_2 = v; }

    friend void to_json(nlohmann::ordered_json& j, const ProductLinePermanentEffect& r);
    friend void from_json(const nlohmann::ordered_json& j, ProductLinePermanentEffect& r);

private:
    int permanentEffectLv_1 = -1;
    int permanentEffectLv_2 = -1;
};

class PLData {
public:
    // Key: line number as decimal text. Insertion-ordered; at most 11 entries, so lookups scan.
    template <class T>
    using Dic = nlohmann::ordered_map<std::string, T>;

    Dic<ProductLineItem> m_productLineDic;
    Dic<ProductLinePermanentEffect> m_parmanentDic;
    int profitMaxLineNo = -1;
    int profitMinLineNo = -1;
    double profitMaxPerMin = 0;
    double profitMinPerMin = 0;
    double profitInterval = 2.0;

    // Which dictionaries the file held (a file without m_productLineDic counts as no record).
    // Not saved.
    bool hasProductLineDic = false;
    bool hasParmanentDic = false;

    friend void to_json(nlohmann::ordered_json& j, const PLData& r);
    friend void from_json(const nlohmann::ordered_json& j, PLData& r);
};
