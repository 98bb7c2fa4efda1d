#pragma once
// The receiver of the advertising host's answers, on the object "TavoSdkGameObj" that the game
// controller keeps across scene loads. Its answer handling comes with the advertising bridge.
#include "engine/Component.h"

class TavoSdkGameObj : public engine::Component {};
