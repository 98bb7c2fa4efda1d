#include "core/ResMgr.h"

#include "core/MonoMgr.h"

void ResMgr::StartLoad(engine::Routine routine) { MonoMgr::getInstance()->StartCoroutine(std::move(routine)); }
