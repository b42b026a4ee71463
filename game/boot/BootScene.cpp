#include "game/boot/BootScene.h"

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
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

namespace {

void BuildBoot(eng::Scene&) {
    using namespace kit;
    Make("GameControl").Keep().Add<GameControl>();
    Make("LevelManager").Keep().Add<LevelManager>();
    Make("GameManager").Keep().Add<GameManager>();
    Make("SoundManager").Keep().Add<SoundManager>();
    Make("UIControl").Keep().Add<UIControl>();
    Make("UIMainMenu").Keep().Add<UIMainMenu>();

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
