/*
 * Picks one of two variants for every text and picture of the panel. The language is read once in
 * Start, so a change made while the panel is open does not reach these labels.
 */
#include "ui/lab/PrisonResearchLanguage.h"

#include <initializer_list>

#include "core/LanguageText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/RewardPanelText.h"

void PrisonResearchLanguage::Start() {
    const int l = panel_text::Language();
    using Labels = std::initializer_list<engine::Ref<engine::Text>*>;
    // Writes one text into several labels, since the screens share wordings. The list holds
    // pointers to the members, and a label that is not set is skipped.
    const auto write = [l](const Texts& texts, Labels labels) {
        for (engine::Ref<engine::Text>* label : labels)
            if (engine::Text* t = label->get()) t->text = ByLanguage(texts, l);
    };
    write(nameTop, {&text1_6, &text2_1, &text3_2});
    write(explain, {&text1_2, &text2_2, &text3_3});
    write(t1, {&text1_1, &text1_3});
    write(t2, {&text1_4});
    write(t3, {&text2_4, &text3_5});
    write(t4, {&text1_5});
    write(t6, {&text2_5, &text3_6});
    write(t7, {&text2_3, &text2_6, &text3_7});
    write(t8, {&text2_7});
    write(t9, {&text2_8});
    write(t10, {&text3_4});
    write(t11, {&text3_1});
    if (investSpriteNow) investSpriteNow->sprite = ByLanguage(investSprite, l);
    if (addSpriteNow) addSpriteNow->sprite = ByLanguage(addSprite, l);
    if (claim) claim->sprite = ByLanguage(claims, l);
}
