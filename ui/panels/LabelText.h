#pragma once
// A panel's fixed texts: the entry of a table in the display language, written on a label the
// template may leave out.
#include "core/LanguageText.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

template <class Table>
void ShowText(const engine::Ref<engine::Text>& label, const Table& byLanguage) {
    if (engine::Text* t = label.get()) t->text = InDisplayLanguage(byLanguage);
}
