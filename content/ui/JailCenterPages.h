#pragma once
// The prison centre's template in parts: the frame (JailCenter.cpp) builds the three pages
// through these, each page with the header every page carries.
#include <glm/glm.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

class JailCenter;

namespace content::centre {

// Resource paths of the row templates.
inline constexpr const char* kPlItemGridPath = "Prefabs/UI/PlItemGrid";
inline constexpr const char* kPlItemGridSEPath = "Prefabs/UI/PlItemGridSE";
inline constexpr const char* kDaItemGridPath = "Prefabs/UI/DaItemGrid";
inline constexpr const char* kDaItemGridSEPath = "Prefabs/UI/DaItemGridSE";

// Where a page's own part begins, below its header (distance from the top).
inline constexpr float kBodyTop = 540.0f;

// The header texts of a page, for the page component's fields.
struct Header {
    engine::Text* title;
    engine::Text* ins;
    engine::Text* tab1;
    engine::Text* tab2;
    engine::Text* tab3;
};

// A full-screen page "name" under the panel, with its header; the tab buttons switch pages
// through the frame.
engine::GameObject* Page(const std::string& name, engine::GameObject* panel, JailCenter* frame, Header& header);

// The same page carrying its component P, whose header fields are set.
template <class P>
P* AddPage(const std::string& name, engine::GameObject* panel, JailCenter* frame) {
    Header header{};
    P* page = Page(name, panel, frame, header)->AddComponent<P>();
    page->txt_title = header.title;
    page->txt_ins = header.ins;
    page->txt_tab1 = header.tab1;
    page->txt_tab2 = header.tab2;
    page->txt_tab3 = header.tab3;
    return page;
}

// Registers a list's row templates: `build(false)` for ordinary lines, `build(true)` for special ones.
void RegisterRows(const char* path, const char* specialPath, engine::GameObject* (*build)(bool special));

// A vertical list of rows under `page` from `top` (distance from the top) to the bottom; returns
// the rows' parent. Rows scrolled out of the view take no taps.
engine::Transform* RowList(engine::GameObject* page, float top, float rowHeight, int rows);

engine::GameObject* BuildFaTab(engine::GameObject* panel, JailCenter* frame);
engine::GameObject* BuildJaTab(engine::GameObject* panel, JailCenter* frame);
engine::GameObject* BuildDaTab(engine::GameObject* panel, JailCenter* frame);

void RegisterFaRows();
void RegisterDaRows();
void RegisterJaSprites();

}  // namespace content::centre
