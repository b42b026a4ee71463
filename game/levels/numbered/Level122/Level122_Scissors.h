#pragma once
// The scissors: open while held; dragged with their cutting point over a
// loose thread they cut it (one thread per drag event, in list order), the
// thread dropping and fading away. Released they go back while threads
// remain, and leave after the last.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "game/levels/numbered/Level122/Level122_Tool.h"

class Level122_Scissors : public Level122_Tool {
public:
    std::vector<eng::Ref<TouchSpriteRenderer>> touchRequirments;
    std::vector<eng::Ref<eng::Transform>> trfHairs;  // the loose threads still to cut
    eng::Ref<eng::Transform> trfOn;      // open look
    eng::Ref<eng::Transform> trfOff;     // closed look
    eng::Ref<eng::Transform> trfCenter;  // the cutting point
    eng::AudioClipPtr clip;
    eng::Vector3 posBegin{0, 0, 0};

    static constexpr eng::Vector2 kReach{0.5f, 0.5f};
    static constexpr float kThreadDrop = 2;
    static constexpr float kThreadSeconds = 0.5f;

    void Start() override;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;

private:
    void Open(bool open) const;
};
