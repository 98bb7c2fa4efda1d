// TEMPORARY: replaced by the services family at merge
// Only the call a line's first unit makes: one more machine, at most four, named "vm_" + count;
// and publishing Instance.
#include "simulation/stations/VendingMachineMgr.h"

#include <string>

#include "core/PoolMgr.h"

void VendingMachineMgr::createVM() {
    int count = 0;
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name.rfind("vm_", 0) == 0) ++count;
    if (count >= kMaxMachines) return;
    engine::GameObject* vm = PoolMgr::Instance->Spawn("Prefabs/Building/VendingMachine", {}, transform());
    vm->name = "vm_" + std::to_string(count + 1);
}

void VendingMachineMgr::Awake() { Instance = this; }
void VendingMachineMgr::Start() {}
void VendingMachineMgr::OnDestroy() {}
