#include "ui/guide/GuideSkip.h"

#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "ui/guide/GuideCamera.h"
#include "ui/guide/GuideStep.h"

void SkipTutorialAtOnce() {
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    ui->SkipNewUserGuide();
    for (engine::Transform* panel : ui->system->children())
        if (panel->gameObject()->GetComponent<GuideStep>()) engine::Destroy(panel->gameObject());
    // The welcome step hides the heads-up display's two canvases until it hands over.
    ui->bot->gameObject()->SetActive(true);
    ui->top->gameObject()->SetActive(true);
    // The welcome step shows the whole prison from above; the game is played from the play view.
    GuideCamera::PlaceAtPlayView();
}
