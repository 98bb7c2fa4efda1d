#pragma once
// Picking a text or a sprite by display language. Every table holds English at index 0; a
// language the table has no entry for (a tampered store, a drop-down entry without texts) shows
// English instead of reading past the table.
#include <cstddef>
#include <iterator>

#include "engine/Application.h"
#include "engine/Settings.h"

// The row of a table of `count` languages that shows `language`: itself when the table has it,
// else English (0).
constexpr std::size_t LanguageIndex(int language, std::size_t count) {
    return (language >= 0 && static_cast<std::size_t>(language) < count) ? static_cast<std::size_t>(language) : 0;
}

// t[language] when the table has it, else t[0]. Works for std::array, std::vector and plain
// arrays, and for rows of a table of rows.
template <class Table>
const auto& ByLanguage(const Table& t, int language) {
    return t[LanguageIndex(language, std::size(t))];
}

// The display language of the game scene's interface (UIManager::language); English while
// there is no interface.
int DisplayLanguage();

// The entry of `t` in the display language.
template <class Table>
const auto& InDisplayLanguage(const Table& t) {
    return ByLanguage(t, DisplayLanguage());
}

// The display language at start-up: the stored "AppLanguage" when there is one (taken as it is;
// the tables fall back on their own), else simplified Chinese on a Chinese phone, else English.
// Nothing is written back.
inline int StoredOrSystemLanguage() {
    if (engine::Settings::HasKey("AppLanguage")) return engine::Settings::GetInt("AppLanguage", 0);
    const engine::SystemLanguage phone = engine::Application::systemLanguage;
    if (phone == engine::SystemLanguage::Chinese || phone == engine::SystemLanguage::ChineseSimplified) return 1;
    return 0;
}
