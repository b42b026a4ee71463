#pragma once
// The global play flag and the roads out of a level: home, home with the
// decor view, and the next level after a skip.
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace eng {
class RenderTexture;
}

class GameControl : public Singleton<GameControl> {
public:
    // A level is being played: false before the first level, after a win or
    // a loss, and at home.
    bool isGamePlay = false;
    eng::Ref<eng::RenderTexture> textureCapture;  // target of the level-picture capture

    void Start() override;

    void CallStart() {}
    void LoadLevel(int Level) {}
    // Hides the HUD, shows home and deactivates the current level's object
    // (which stops its countdown). Callers clear isGamePlay themselves.
    void GoToHome();
    void GoToHomeShowDecor();
    // The level after the current one, called by the pause popup once it
    // has marked the current level won.
    void NextLevel();

    // Both present: the play flag of the running game; false without one.
    static bool IsGamePlay();
};
