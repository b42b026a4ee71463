#pragma once
// A spinner for code outside any scene object: a 100 x 100 orange square in
// the middle of the screen, on a canvas of its own above everything else,
// turning at 200 degrees a second while loading. It is shown (still) from
// construction, turns from StartLoading and is gone for good after
// StopLoading; only the square itself takes touches.
//
// Its turning routine runs on the RoutineRunner, so it needs no component;
// the routine ends at its first step after StopLoading or after the canvas
// went with a scene load, and never touches what is gone.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Texture2D;
}  // namespace eng

namespace Veltra {

class LoadingIndicatorWithoutComponent {
public:
    LoadingIndicatorWithoutComponent();
    LoadingIndicatorWithoutComponent(const LoadingIndicatorWithoutComponent&) = delete;
    LoadingIndicatorWithoutComponent& operator=(const LoadingIndicatorWithoutComponent&) = delete;

    void StartLoading();
    void StopLoading();

    bool IsLoading() const { return state_->isLoading; }
    eng::GameObject* canvasObject() const { return canvasObject_.get(); }
    eng::RectTransform* rectTransform() const { return rectTransform_.get(); }
    float rotationSpeed() const { return state_->rotationSpeed; }

    static constexpr int kTextureSize = 96;
    static constexpr eng::Color32 kColor{255, 108, 37, 255};

private:
    // What the routine reads; shared, so an indicator that is gone leaves
    // the routine nothing to touch.
    struct State {
        eng::Ref<eng::RectTransform> rectTransform;
        float rotationSpeed = 200;
        bool isLoading = false;
    };

    void CreateLoadingIndicator();
    static std::shared_ptr<eng::Texture2D> CreateQquareTexture(int size, eng::Color32 color);
    static eng::Routine RotateSpinner(std::shared_ptr<State> state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    eng::Ref<eng::GameObject> canvasObject_;
    eng::Ref<eng::GameObject> loadingImageObject_;
    eng::Ref<eng::RectTransform> rectTransform_;
    eng::Ref<eng::Image> loadingImage_;
};

}  // namespace Veltra
