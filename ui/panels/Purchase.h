#pragma once
// The purchase rule of the panels: a price (a double of the tables) is paid as its whole part,
// and a purchase button is interactable, with its enabled face in the display language, exactly
// when the wallet holds that much.
#include <array>
#include <memory>
#include <string>

#include "core/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"

namespace purchase {

using Faces = std::array<std::shared_ptr<engine::Sprite>, 2>;  // English, simplified Chinese

// `price` is the table's price with its fraction dropped (BigFromDouble).
bool Affords(const BigInteger& price);
void Pay(const BigInteger& price);
// Sets the button on `button` (and its picture) to whether it may be pressed.
void ShowButton(engine::GameObject* button, bool enabled, const Faces& enabledFaces, const Faces& disabledFaces);
// Money text of a price.
std::string PriceText(const BigInteger& price, bool truncated);

}  // namespace purchase
