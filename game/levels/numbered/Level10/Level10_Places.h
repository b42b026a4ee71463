#pragma once
// Where the blender kitchen's pieces go: the drop zones (a box around a
// centre, tested on the released object's own world position, inclusive)
// and the rest spots the pieces return to.
#include "engine/math/Vector.h"
#include "game/toolkit/LevelScript.h"

namespace Level10 {

struct Zone {
    eng::Vector2 centre;
    eng::Vector2 half;
    bool Contains(const eng::Vector3& p) const {
        return LevelScript::ToleranceHit(eng::Vector2(p), centre, half);
    }
};

inline constexpr Zone kJugOpening{{2.53f, -1.01f}, {1, 2}};
inline constexpr Zone kLidSeat{{2.443f, 0.161f}, {1.14f, 1}};
inline constexpr Zone kCupForJug{{1.39f, -4.1f}, {2.5f, 4}};
inline constexpr Zone kCupTop{{-0.09f, -4.86f}, {0.8f, 2}};

inline constexpr eng::Vector3 kLidOff{-2.94f, -4.92f, -0.01f};
inline constexpr eng::Vector3 kLidOn{2.443f, 0.161f, -0.01f};
inline constexpr eng::Vector3 kMilkRest{-1.79f, 5.971f, 0};
inline constexpr eng::Vector3 kMilkPouring{4.164f, 1.106f, 0};
inline constexpr eng::Vector3 kScoopRest{-3.786f, 6.236f, 0};
inline constexpr eng::Vector3 kOrangeRest{-4.07f, 2.892f, 0};
inline constexpr eng::Vector3 kJugRest{2.564f, -2.264f, 0};
inline constexpr eng::Vector3 kJugPouring{3.038f, -1.969f, 0};
inline constexpr float kJugPourAngle = 48.8f;

inline constexpr float kMove = 0.2f;  // every return and settle

}  // namespace Level10
