#include "Level107_AllPhase.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"

void Level107_AllPhase::SlideIn(eng::Transform& screen) { eng::Tween::MoveX(screen, 0.0f, kSlideSeconds); }

void Level107_AllPhase::Love() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}
