#include "game/boot/BootScene.h"

#include "engine/audio/AudioSource.h"

#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/kit/LevelKit.h"
#include "game/levels/SceneRegistry.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_Splash.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

namespace {

eng::AudioSource* Channel(const char* name, eng::GameObject* parent) {
    auto* source = kit::Make(name, parent).Add<eng::AudioSource>();
    source->playOnAwake = false;
    return source;
}

void BuildBoot(eng::Scene&) {
    using namespace kit;
    Make("GameControl").Keep().Add<GameControl>();
    Make("LevelManager").Keep().Add<LevelManager>();
    // Its first frame starts the SDK, and the SDK's call back boots the game.
    Make("GameManager").Keep().Add<GameManager>()->bootOnStart = true;
    auto soundObject = Make("SoundManager").Keep();
    auto* sound = soundObject.Add<SoundManager>();
    sound->sourceSound = Channel("Fx", soundObject);
    sound->sourceSoundLoop = Channel("Loop", soundObject);
    sound->soundClickButton = Channel("Click", soundObject);
    sound->sourceMusic = Channel("Music", soundObject);
    sound->UseClipTable();
    Make("UIControl").Keep().Add<UIControl>();
    Make("UIMainMenu").Keep().Add<UIMainMenu>();
    Make("Popup_Splash").Keep().Add<Popup_Splash>();

    DialogManager* popups = PopupRegistry();
    PopupTemplate<Popup_Win>(popups, "Popup_Win");
    PopupTemplate<Popup_OutOfTime>(popups, "Popup_OutOfTime");
    PopupTemplate<Popup_AdBreak>(popups, "Popup_AdBreak");
    PopupTemplate<Popup_WinStreak>(popups, "Popup_WinStreak");
    PopupTemplate<Popup_Pause>(popups, "Popup_Pause");
    PopupTemplate<Popup_Hint>(popups, "Popup_Hint");
}

}  // namespace

void RegisterBootScene() { SceneRegistry::Register(kBootSceneName, SceneKind::Boot, BuildBoot); }
