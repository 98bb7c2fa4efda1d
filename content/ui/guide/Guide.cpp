/*
 * One call registers the templates of all five families of guide steps and hints.
 */
#include "content/ui/Guide.h"

#include "content/ui/guide/GuideTemplates.h"

void RegisterGuideTemplates() {
    using namespace content::guide;
    RegisterTalkSteps();
    RegisterIconSteps();
    RegisterActionSteps();
    RegisterSceneSteps();
    RegisterHints();
}
