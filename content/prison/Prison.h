#pragma once
// The prison part of the "Game" scene, one builder file per family of the prison:
//   Effects.cpp        the timer ring and money bubble that stations and lines pool
//   Walkers.cpp        prisoners and cars, the car route, the entry, the cell queue, the way out
//   GatesAndCells.cpp  the check points and the cells
//   Lines.cpp          the ordinary production lines
//   Services.cpp       infirmary, restaurant, vending machines, release desks, office
//   SpecialLines.cpp   the four special lines
//   PrisonScene.cpp    puts them together in the scene's creation order with the game controller
// Every template registers under its resource path; places the rules leave open come from
// content/prison/Layout.h.
#include "engine/Transform.h"

namespace content::prison {

inline constexpr const char* kTimerPath = "Prefabs/Effect/EffectTimer_1";
inline constexpr const char* kMoneyPath = "Prefabs/Effect/Effect_money";
inline constexpr const char* kTimerSprite = "Sprites/effect/foreground";
inline constexpr const char* kTimerSpriteFast = "Sprites/effect/foreground1";

void RegisterEffectTemplates();

}  // namespace content::prison
