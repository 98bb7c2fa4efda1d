/*
 * Turns purchases into a collectable bonus and adds machines to the row. A served prisoner's
 * purchase schedules an effect, which raises isEffect; a tap clears it, pays the player and
 * briefly shows the amount. While the effect is uncollected, further purchases are served but
 * schedule no other.
 */
#include "simulation/stations/VendingMachineMgr.h"

#include <string>

#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/BigInteger.h"
#include "core/PoolMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "simulation/walkers/Prisoner.h"

namespace {
const StationPlace::Stay kShop{"isShopping", "VendingMachine", &Prisoner::shoppingTime, 0.0f,
                               EventDefine::VendingMachineFinishedSendToPM};
}

void VendingMachine::ShowImage(Prisoner* prisoner) {
    if (!BeginStay(prisoner)) return;
    prisoner->transform()->LookAt(workPoint->transform()->position() + glm::vec3(0.0f, 0.0f, -1.0f));
    prisoner->PlayAction(kShop.flag);
    if (isEffect) return;  // an uncollected effect: this purchase adds nothing
    // Captures a handle, not a bare pointer, so the delayed call does nothing if the machine is
    // gone by then.
    Invoke("CreateEffect", showTime, [self = engine::Ref<VendingMachine>(this)] {
        if (self) self->CreateEffect();
    });
}

void VendingMachine::Update() { AdvanceStay(kShop); }

void VendingMachine::CreateEffect() {
    engine::GameObject* fx = PoolMgr::Instance->Spawn(kEffectPath, {}, transform());
    const glm::vec3 at = transform()->position();
    fx->transform()->SetPosition(glm::vec3(at.x, 4.0f, at.z));
    vm_effect = fx;
    AudioMgr::getInstance()->PlaySound("baoQian");
    isEffect = true;
}

void VendingMachine::OnClick() {
    // Without an effect a tap pays nothing, so each effect pays once.
    if (!isEffect) return;
    AudioMgr::getInstance()->PlaySound("linQu");
    if (vm_effect) PoolMgr::Instance->Unspawn(kEffectPath, vm_effect.get());
    vm_effect.reset();
    isEffect = false;
    if (ps) ps->Play();

    // The lines' income over a few seconds, never doubled.
    const int seconds = engine::Random::Range(5, 21);
    // Priced at the moment of the tap, not of the purchase.
    const BigInteger amount =
        BigFromDouble(PLDataMgr::Instance->GetAllLinesProfitForAWhile(static_cast<float>(seconds), false));
    GameDataMgr::Instance->AddPlayerDollars(amount);
    if (money_up) {
        // The search includes inactive objects, because money_up is switched on only after its
        // text is set.
        if (auto* text = money_up->GetComponentInChildren<engine::Text>(true))
            text->text = BigData::FormatBigInteger(amount, true);
        money_up->SetActive(true);
    }
    EventCenter::Broadcast(EventDefine::vendFetched);
    Invoke("HideMoneyUp", 1.0f, [up = money_up] {
        if (up) up->SetActive(false);
    });
}

void VendingMachineMgr::createVM() {
    if (GetVMCount() >= kMaxMachines) return;
    engine::GameObject* vm = PoolMgr::Instance->Spawn(kMachinePath, {}, transform());
    // Counting again refreshes vms to include the new machine, which the index below relies on.
    const int count = GetVMCount();
    vm->name = "vm_" + std::to_string(count);
    if (count < 2) return;  // the first stands where the template puts it
    // The last but one is the neighbour: with count 3 it is vms[1], so a first machine at x 0 puts
    // the third at -26.
    engine::Transform* previous = vms[static_cast<size_t>(count - 2)]->transform();
    vm->transform()->SetPosition(previous->position() - glm::vec3(13.0f, 0.0f, 0.0f));
    vm->transform()->SetRotation(transform()->rotation());
}
