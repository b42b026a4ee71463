#pragma once
// The cake scene's one script: a sound the scene's event lists play
// (PlayFx), and the lists of the scene's tasks kept for editing. It is not
// a task and reports nothing; the level is won through the tasks its scene
// lists.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ItemGame;

class Level32_Controller : public eng::Component {
public:
    std::vector<eng::Ref<ItemGame>> listItemGames;
    std::vector<eng::Ref<ItemGame>> listRequireItems;  // kept for editing; nothing reads it
    eng::AudioClipPtr clip;

    void PlayFx();
    void RemoveRequireItem(ItemGame*) {}
    // An editing aid: the list refilled with every task of the loaded
    // scene, in the engine's order.
    void QuickFillListItems();
};
