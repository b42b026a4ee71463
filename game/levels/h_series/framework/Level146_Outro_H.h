#pragma once
// The outro tracker: a level task that waits for its pieces, plays a short
// finale and only then reports itself, so the level is won at the end of
// the finale and not when the last piece lands. Once its list is empty,
// "Outro" follows after 0.5 s (the sound, the effect, the praise face when
// one is set) and "DoneLevel" 1.5 s after that (the tracker's own report),
// both delayed calls of game time. Its report, like every task's, is held
// while a popup is up and counts once it closes.
//
// A piece the list does not hold does not keep the finale back; a report
// that finds the list already empty schedules the finale once more (the
// second report of the tracker changes nothing).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/EmojiControl.h"
#include "game/core/ItemGame.h"

class Level146_Outro_H : public ItemGame {
public:
    static constexpr float kOutroDelay = 0.5f;
    static constexpr float kDoneDelay = 1.5f;

    std::vector<eng::Ref<ItemGame>> itemGames;  // the pieces it waits for
    eng::AudioClipPtr clipClean;                // may be empty
    eng::Ref<eng::GameObject> vfxDone;
    eng::Ref<EmojiControl> emoji;               // may be empty: no praise face

    static void RegisterMethods(eng::MethodTable& m);

    void Start() override;
    void TrackDoneLevel(ItemGame* _item);

protected:
    void Outro();
    void DoneLevel();
};

// The tracker of the single places, without the praise face.
class Level106_Outro_H : public Level146_Outro_H {};
