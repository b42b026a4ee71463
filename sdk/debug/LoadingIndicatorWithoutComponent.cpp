/*
 * Builds a canvas with one coloured square and turns the square while loading. The constructor
 * creates the objects, StartLoading hands the turning to a coroutine on the RoutineRunner, and
 * StopLoading ends it and destroys the canvas. The indicator and the coroutine meet in a shared
 * State, which carries the loading flag, the speed and the square's transform.
 */
#include "sdk/debug/LoadingIndicatorWithoutComponent.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/debug/RoutineRunner.h"

namespace Veltra {

LoadingIndicatorWithoutComponent::LoadingIndicatorWithoutComponent() {
    state_->rotationSpeed = 200;
    CreateLoadingIndicator();
}

void LoadingIndicatorWithoutComponent::CreateLoadingIndicator() {
    eng::GameObject* canvasGo = eng::GameObject::Create("LoadingCanvas");
    canvasGo->AddComponent<eng::RectTransform>();
    auto* canvas = canvasGo->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    // Above the game's canvases and the developer screens it covers a wait of.
    canvas->sortingOrder = 31000;
    canvasGo->AddComponent<eng::CanvasScaler>();
    canvasGo->AddComponent<eng::GraphicRaycaster>();
    canvas->Refresh();
    canvasObject_ = canvasGo;

    eng::RectTransform* rect = eng::RectTransform::Create("LoadingImage", canvasGo->GetComponent<eng::RectTransform>());
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition({0, 0});
    loadingImageObject_ = rect->gameObject();
    rectTransform_ = rect;
    // The routine sees State and not this object, so the transform has to be stored there as well.
    state_->rectTransform = rect;

    auto* image = rect->gameObject()->AddComponent<eng::Image>();
    auto texture = CreateQquareTexture(kTextureSize, kColor);
    // The 96 x 96 texture is used whole, with its pivot in the centre, and is drawn over the 100 x
    // 100 rectangle.
    image->sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, kTextureSize, kTextureSize), {0.5f, 0.5f});
    loadingImage_ = image;
}

std::shared_ptr<eng::Texture2D> LoadingIndicatorWithoutComponent::CreateQquareTexture(int size, eng::Color32 color) {
    auto texture = eng::Texture2D::Create(size, size);
    // The cast comes before the multiplication, so the product is computed as size_t and not as
    // int. A size of 96 gives 9216 pixels.
    texture->SetPixels32(std::vector<eng::Color32>(static_cast<size_t>(size) * size, color));
    texture->Apply();
    return texture;
}

void LoadingIndicatorWithoutComponent::StartLoading() {
    // Set before the routine starts, because its loop tests the flag first and would end at once.
    state_->isLoading = true;
    RoutineRunner::Instance().StartCoroutine(RotateSpinner(state_));
}

void LoadingIndicatorWithoutComponent::StopLoading() {
    state_->isLoading = false;
    // The reference is tested because a scene load may already have taken the canvas.
    if (canvasObject_) eng::Destroy(canvasObject_.get());
}

// Static, with the pointer taken by value: the coroutine frame then owns a share of State and can
// outlive the indicator.
eng::Routine LoadingIndicatorWithoutComponent::RotateSpinner(std::shared_ptr<State> state) {
    // Tested again after each wait, since the flag or the square may have gone in the meantime.
    while (state->isLoading && state->rectTransform) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: 200 degrees a
        // second over 0.02 s is 4 degrees.
        state->rectTransform->transform()->Rotate(state->rotationSpeed * eng::Time::deltaTime());
        co_await eng::NextFrame();
    }
}

}  // namespace Veltra
