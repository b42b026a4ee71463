#pragma once
// The home screen, an object of the boot scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIMainMenu : public eng::Component {
public:
    static inline eng::Ref<UIMainMenu> Instance;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.Reset();
    }

    // Shows the home screen.
    void CallStart();
    // A level was won or unlocked; the list refreshes itself when shown.
    void OnUnlockLevel() {}
    // Shows the home screen's decor view.
    void ShowDecorLife();

    bool decorView = false;  // the decor tab is open
};
