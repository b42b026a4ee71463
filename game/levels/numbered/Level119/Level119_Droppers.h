#pragma once
// The tools that put something on the ear with their tip: the spray bottle
// (water on each marked spot, one per drag event), the medicine dropper
// (one drop on the wound, which advances the hint) and the oil dropper (a
// drop on each marked spot, one per drag event, its bottle emptying).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/numbered/Level119/Level119_Tool.h"

class Level119_BinhXit : public Level119_Tool {
public:
    std::vector<eng::Ref<eng::Transform>> posDrops;  // spots still to spray
    std::vector<eng::Ref<eng::Transform>> posGoiys;  // their hint marks
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::Transform> trfVoi;  // the nozzle
    eng::AudioClipPtr clip;

    static constexpr eng::Vector2 kReach{1, 1};

    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class Level119_KhuTrung : public Level119_Tool {
public:
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::SpriteRenderer> trfThuoc;     // the medicine spot
    eng::Ref<eng::Transform> trfThuocTrong;     // the bottle's content
    eng::AudioClipPtr clip;

    static constexpr eng::Vector2 kReach{1, 1};
    static constexpr eng::Vector3 kHome{0, 0.97f, 0};

    void OnDown() override;
    void OnUp() override;
};

class Level119_Tinhdau : public Level119_Tool {
public:
    eng::Ref<eng::Transform> trfCenter;
    std::vector<eng::Ref<eng::SpriteRenderer>> trfThuoc;  // spots still to oil
    std::vector<eng::Ref<eng::SpriteRenderer>> posGoiys;  // their hint marks
    eng::Ref<eng::Transform> trfThuocTrong;
    eng::AudioClipPtr clip;

    static constexpr eng::Vector2 kReach{0.5f, 0.5f};
    static constexpr eng::Vector3 kHome{0, 0.861f, 0};

    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};
