#pragma once
// Texts of the panels: the tables by language, the display language they are written in, and
// the languages whose template wording the run-time texts leave alone.
#include <array>
#include <memory>
#include <string>

#include "core/UIManager.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace panel_text {

using Texts = std::array<std::string, 2>;  // English, simplified Chinese
using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

inline int Language() { return UIManager::Instance ? static_cast<int>(UIManager::Instance->language) : ENGLISGH; }

// Traditional Chinese, Japanese and Korean keep the template's wording of the texts built at
// run time.
inline bool KeepsTemplateWording(int language) {
    return language == CHINESETRADITION || language == JAPANESE || language == KOREAN;
}

inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace panel_text
