/*
 * Builds one tween sequence and replays it for every tip. PrepareAdsTip has to run first, as it
 * records the position and colour that PutAdsTipBack restores.
 */
#include "ui/panels/AdsTipPanel.h"

#include "engine/Transform.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Text.h"

void AdsTipPanel::PrepareAdsTip() {
    engine::Transform* tip = adsTip.get();
    engine::Text* text = txt_adsTip.get();
    if (!tip || !text) return;
    adsOrgPos = tip->localPosition;
    adsOrgColor = text->color;
    quence = engine::Sequence::Create();
    // The move is relative, so a tip at y 20 rises to 120, and the joined fade runs during the
    // same second.
    quence.Append(engine::Tweens::LocalMoveY(tip, 100.0f, 1.0f).SetRelative())
        .Join(engine::Tweens::Fade(text, 1.0f, 1.0f))
        .AppendCallback([this] { PutAdsTipBack(); })
        .SetLink(this);
    quence.Pause();
}

void AdsTipPanel::ShowAdsTip(const std::string& text) {
    if (engine::Text* t = txt_adsTip.get()) t->text = text;
    // Without this the sequence would be discarded at its end and could not be restarted for the
    // next tip.
    quence.SetAutoKill(false);
    PutAdsTipBack();
    quence.Restart();
}

void AdsTipPanel::PutAdsTipBack() {
    if (engine::Transform* tip = adsTip.get()) tip->localPosition = adsOrgPos;
    if (engine::Text* text = txt_adsTip.get()) text->color = adsOrgColor;
}
