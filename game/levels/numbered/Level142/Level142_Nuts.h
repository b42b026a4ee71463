#pragma once
// One nut of the sorting board: its colour and every picture it is drawn
// with, so a move can raise them all above the tubes at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"


// Nut colours; only equality matters.
enum class Level142_TypeNut { Green, Blue, Pink, Orange, Purple };

class Level142_Nuts : public eng::Component {
public:
    Level142_TypeNut TypeNut = Level142_TypeNut::Green;
    std::vector<eng::Ref<eng::SpriteRenderer>> render;  // the nut's and its children's, on its first frame

    void Start() override;
    void SetLayer(int Layer);
};
