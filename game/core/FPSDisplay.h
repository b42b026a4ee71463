#pragma once
// Asks for 60 frames a second and keeps the screen awake; for the makers it
// can also show the smoothed frame time and rate at the top left.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FPSDisplay : public eng::Component {
public:
    float deltaTime = 0;
    bool IsDeveloper = false;

    // "{0:0.0} ms ({1:0.} fps)" for a frame time in seconds.
    static std::string Label(float frameSeconds);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    eng::Text* label() const { return label_.get(); }

private:
    eng::Ref<eng::Text> label_;
};
