/*
 * Looks up production-line sprites by line number and look id, and gives null for anything outside
 * the arrays. Reading and filling share one template lookup, so both keep the same bounds. The
 * static lookup by level goes through Instance, so it works only between Awake and OnDestroy.
 */
#include "core/UIResMgr.h"

#include "economy/ProductLineConfig.h"

namespace {
constexpr int kSkinCounts[UIResMgr::LineCount] = {10, 10, 6, 10, 10, 6, 10, 10, 6, 10, 6};

// S is SpriteRef or const SpriteRef, following the constness of the array.
template <class S, class A>
S* Slot(A& a, int id) {
    return id >= 0 && id < static_cast<int>(a.size()) ? &a[static_cast<size_t>(id)] : nullptr;
}

template <class S, class M>
S* SlotOf(M& m, int lineNo, int id) {
    switch (lineNo) {
        case 0: return Slot<S>(m.line0Icons, id);
        case 1: return Slot<S>(m.line1Icons, id);
        case 2: return Slot<S>(m.line2Icons, id);
        case 3: return Slot<S>(m.line3Icons, id);
        case 4: return Slot<S>(m.line4Icons, id);
        case 5: return Slot<S>(m.line5Icons, id);
        case 6: return Slot<S>(m.line6Icons, id);
        case 7: return Slot<S>(m.line7Icons, id);
        case 8: return Slot<S>(m.line8Icons, id);
        case 9: return Slot<S>(m.line9Icons, id);
        case 10: return Slot<S>(m.line10Icons, id);
        default: return nullptr;
    }
}
}  // namespace

void UIResMgr::Awake() { Instance = this; }

void UIResMgr::OnDestroy() {
    // An old manager destroyed after a new one's Awake must not clear the new one's pointer.
    if (Instance == this) Instance = nullptr;
}

UIResMgr::SpriteRef* UIResMgr::SkinSlot(int lineNo, int id) { return SlotOf<SpriteRef>(*this, lineNo, id); }

int UIResMgr::SkinCount(int lineNo) {
    return lineNo >= 0 && lineNo < LineCount ? kSkinCounts[lineNo] : 0;
}

UIResMgr::SpriteRef UIResMgr::GetSkinSprite(int lineNo, int id) const {
    const SpriteRef* slot = SlotOf<const SpriteRef>(*this, lineNo, id);
    return slot ? *slot : nullptr;
}

UIResMgr::SpriteRef UIResMgr::GetLineIcon(int lineNo) const {
    if (lineNo < 0 || lineNo >= LineCount) return nullptr;
    return linesIcons[static_cast<size_t>(lineNo)];
}

UIResMgr::SpriteRef UIResMgr::GetSkinSpriteForLevel(int lineNo, int lineLv) {
    if (!Instance) return nullptr;
    // An index past the line's array ends in null, because GetSkinSprite checks the range.
    return Instance->GetSkinSprite(lineNo, ProductLineConfig::GetSkinIndex(lineNo, lineLv));
}
