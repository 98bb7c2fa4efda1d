#pragma once
// Holds the pictures of the production lines: every look of each line, and one icon per line.
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/ui/Sprite.h"

class UIResMgr : public engine::Component {
public:
    static inline UIResMgr* Instance = nullptr;

    using SpriteRef = std::shared_ptr<engine::Sprite>;
    static constexpr int LineCount = 11;

    // The looks of each line (special lines have six), set by the scene.
    std::array<SpriteRef, 10> line0Icons;
    std::array<SpriteRef, 10> line1Icons;
    std::array<SpriteRef, 6> line2Icons;
    std::array<SpriteRef, 10> line3Icons;
    std::array<SpriteRef, 10> line4Icons;
    std::array<SpriteRef, 6> line5Icons;
    std::array<SpriteRef, 10> line6Icons;
    std::array<SpriteRef, 10> line7Icons;
    std::array<SpriteRef, 6> line8Icons;
    std::array<SpriteRef, 10> line9Icons;
    std::array<SpriteRef, 6> line10Icons;
    std::array<SpriteRef, LineCount> linesIcons;

    void Awake() override;
    void OnDestroy() override;

    // Look `id` of line `lineNo`; null for a line or look that does not exist.
    SpriteRef GetSkinSprite(int lineNo, int id) const;
    SpriteRef GetLineIcon(int lineNo) const;

    // The look a line shows at a level (ProductLineConfig::GetSkinIndex); null without a manager.
    static SpriteRef GetSkinSpriteForLevel(int lineNo, int lineLv);

    // Number of looks of a line (0 outside 0..10).
    static int SkinCount(int lineNo);
    // Slot of look `id` of line `lineNo`, for filling; null outside the arrays.
    SpriteRef* SkinSlot(int lineNo, int id);
};
