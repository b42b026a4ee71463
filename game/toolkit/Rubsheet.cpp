/*
 * Maps the pointer to image pixels and passes strokes on to a renderer that draws them into the
 * mask. Init builds what the other methods rely on: the measured sizes, the input with its
 * callbacks into this class, the renderer and the triangle. On each frame Update lets the input
 * sample the pointer, which calls back into GetScratchPosition, and then lets it draw, which calls
 * back into OnScratchHole or OnScratchLine. IsScratched is stored in the renderer, so it reads
 * false before Init.
 */
#include "game/toolkit/Rubsheet.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/toolkit/RubsheetInput.h"
#include "game/toolkit/RubsheetRenderer.h"

namespace RubsheetAsset {

using Core::RubsheetInput;
using Core::RubsheetRenderer;

Rubsheet::Rubsheet() = default;

// Members not listed here keep their header defaults, so the copy has no renderer, input or mask
// and isFirstFrame is true. The input could not be shared, since its callbacks capture the this of
// one card.
Rubsheet::Rubsheet(const Rubsheet& o)
    : eng::Component(o),
      MainCamera(o.MainCamera),
      Surface(o.Surface),
      RenderTextureQuality(o.RenderTextureQuality),
      Eraser(o.Eraser),
      Progress(o.Progress),
      ScratchSurface(o.ScratchSurface),
      BrushScale(o.BrushScale),
      InputEnabled(o.InputEnabled),
      offset(o.offset),
      _mode(o._mode),
      IsAction(o.IsAction),
      trfInput(o.trfInput) {}

Rubsheet::~Rubsheet() = default;

void Rubsheet::SetMode(ScratchMode mode) {
    _mode = mode;
    // Without an Eraser just the mode is stored; a brush assigned later needs another SetMode call
    // to receive its blend.
    if (Eraser) Eraser->SetInt(BlendOpShaderParam, mode == ScratchMode::Erase ? 0 : 2);
}

bool Rubsheet::IsScratching() const { return cardInput && cardInput->IsScratching(); }
bool Rubsheet::IsScratched() const { return cardRenderer && cardRenderer->IsScratched; }
void Rubsheet::SetIsScratched(bool value) {
    if (cardRenderer) cardRenderer->IsScratched = value;
}

void Rubsheet::FillInstantly() {
    if (!cardRenderer) return;
    cardRenderer->FillRenderTextureWithColor(eng::Color(1, 1, 1, 1));
    cardRenderer->IsScratched = true;
}

void Rubsheet::ClearInstantly() {
    if (!cardRenderer) return;
    cardRenderer->FillRenderTextureWithColor(eng::Color(0, 0, 0, 0));
    // The flag goes up although nothing is scratched away: it tells that the mask was written.
    // Update lowers it on a frame without a stroke.
    cardRenderer->IsScratched = true;
}

// Marks the mask without touching it. Whatever ScratchHole or ScratchLine draws before the next
// update is wiped by that update's fill.
void Rubsheet::Clear() {
    isFirstFrame = true;
    SetIsScratched(true);
}

void Rubsheet::ResetRenderTexture() {
    if (cardRenderer) cardRenderer->CreateRenderTexture();
    Clear();
}

void Rubsheet::ScratchHole(eng::Vector2 position) {
    if (!cardRenderer) return;
    cardRenderer->ScratchHole(position);
    cardRenderer->IsScratched = true;
}

void Rubsheet::ScratchLine(eng::Vector2 start, eng::Vector2 end) {
    if (!cardRenderer) return;
    cardRenderer->ScratchLine(start, end);
    cardRenderer->IsScratched = true;
}

std::shared_ptr<eng::Texture2D> Rubsheet::GetScratchTexture() const {
    if (!RenderTexture) return nullptr;
    // ReadPixels reads from the active render texture, so the mask is made active for the copy.
    // The former one is put back afterwards, or later drawing would go into the mask.
    eng::RenderTexture* previous = eng::RenderTexture::active();
    eng::RenderTexture::SetActive(RenderTexture.get());
    auto copy = eng::Texture2D::Create(RenderTexture->width(), RenderTexture->height());
    copy->ReadPixels({0, 0, RenderTexture->width(), RenderTexture->height()}, 0, 0);
    copy->Apply();
    eng::RenderTexture::SetActive(previous);
    return copy;
}

// Init runs first because it makes a new mask, and anything written earlier would be lost with the
// old one. Call this after the card's first update: Start runs Init again, and the first update
// clears the mask.
void Rubsheet::SetScratchTexture(const eng::TexturePtr& texture) {
    Init();
    if (cardRenderer) cardRenderer->FillRenderTextureWithColor(eng::Color(0, 0, 0, 0));
    if (texture && RenderTexture) eng::Graphics::Blit(*texture, *RenderTexture);
    if (Progress && Progress->HasProperty(SourceTexProperty)) Progress->SetTexture(SourceTexProperty, texture);
    if (ScratchSurface) ScratchSurface->SetMainTexture(texture);
    SetIsScratched(true);
}

// Finds the picture's size in pixels and in the units GetScratchPosition works with. An
// orthographic view needs world units. A perspective view takes the mesh's or sprite's own
// unscaled bounds, because there the hit point is compared in the surface's local space.
void Rubsheet::MeasureSurface() {
    eng::Transform* surface = Surface.get();
    eng::Camera* cam = MainCamera.get();
    bool orthographic = !cam || cam->orthographic;
    eng::Renderer* renderer = surface ? surface->GetComponent<eng::Renderer>() : nullptr;
    eng::RectTransform* rect = surface ? surface->GetComponent<eng::RectTransform>() : nullptr;
    surfaceRenderer = renderer;
    surfaceSpriteRenderer = surface ? surface->GetComponent<eng::SpriteRenderer>() : nullptr;
    surfaceMeshFilter = surface ? surface->GetComponent<eng::MeshFilter>() : nullptr;
    surfaceRectTransform = rect;
    if (renderer) {
        const eng::TexturePtr& picture = renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTexture()
                                                                    : eng::TexturePtr();
        // Without a main texture imageSize keeps its earlier value, which is (0, 0) on the first
        // set-up.
        if (picture) imageSize = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
        if (orthographic) {
            eng::Vector3 size = renderer->bounds().size();
            boundsSize = {size.x, size.y};
        } else if (surfaceMeshFilter && surfaceMeshFilter->sharedMesh()) {
            eng::Vector3 size = surfaceMeshFilter->sharedMesh()->bounds().size();
            boundsSize = {size.x, size.y};
        } else if (surfaceSpriteRenderer && surfaceSpriteRenderer->sprite()) {
            eng::Vector3 size = surfaceSpriteRenderer->sprite()->bounds().size();
            boundsSize = {size.x, size.y};
        }
    } else if (rect) {
        eng::Canvas* canvas = surface->GetComponentInParent<eng::Canvas>();
        eng::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        isCanvasOverlay = root && root->renderMode == eng::RenderMode::ScreenSpaceOverlay;
        imageSize = rect->rect().size();
        if (orthographic || isCanvasOverlay) {
            // A rect of 200 x 100 under a scale of 0.01 measures 2 x 1.
            eng::Vector3 scale = surface->lossyScale();
            boundsSize = {imageSize.x * scale.x, imageSize.y * scale.y};
        } else {
            boundsSize = imageSize;
        }
    } else {
        eng::Log::Error("Can't find Renderer or RectTransform Component!");
    }
}

// OnScratch is called while the input samples and returns image pixels; the other three are called
// later, when the input draws. A new input also forgets a stroke in progress.
void Rubsheet::BindInput() {
    cardInput = std::make_unique<RubsheetInput>(this);
    cardInput->OnScratchStart = [this] { OnScratchStart(); };
    cardInput->OnScratchHole = [this](eng::Vector2 p) { OnScratchHole(p); };
    cardInput->OnScratchLine = [this](eng::Vector2 a, eng::Vector2 b) { OnScratchLine(a, b); };
    cardInput->OnScratch = [this](eng::Vector2 screen) { return GetScratchPosition(screen); };
}

void Rubsheet::Init() {
    // Measuring comes first: the renderer takes imageSize and the triangle takes boundsSize.
    MeasureSurface();
    BindInput();
    if (cardRenderer) cardRenderer->Release();
    cardRenderer = std::make_unique<RubsheetRenderer>(this);
    cardRenderer->SetImageSize(imageSize);
    cardRenderer->CreateRenderTexture();
    float w = boundsSize.x, h = boundsSize.y;
    // The lower left, upper left and upper right corners with their UVs. Three corners fix the
    // linear mapping for the whole rectangle, which is centred on the surface's origin.
    triangle = Core::Data::Triangle({-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {0, 0}, {0, 1}, {1, 1});
}

// A flat view converts the point directly; a perspective view casts a ray onto the surface's
// plane. Where no position can be found the result is (0, 0), which is also the picture's lower
// left corner.
eng::Vector2 Rubsheet::GetScratchPosition(eng::Vector2 screen) {
    eng::Transform* surface = Surface.get();
    eng::Camera* cam = MainCamera.get();
    if (!surface || boundsSize.x == 0 || boundsSize.y == 0) return {0, 0};
    if (isCanvasOverlay || !cam || cam->orthographic) {
        eng::Vector3 world = isCanvasOverlay || !cam ? eng::Vector3(screen.x, screen.y, 0)
                                                     : cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        // trfInput replaces the pointer altogether, and offset is not added to it.
        eng::Vector3 point = trfInput ? trfInput->position() : world + offset;
        eng::Vector3 local = surface->InverseTransformPoint(point);
        eng::Vector3 scale = surface->lossyScale();
        // The scale turns local units back into world units, and half the size moves the origin
        // from the centre to the corner. With a width of 4 units and 400 pixels, a point 1 unit
        // right of the centre gives (1 + 2) * 400 / 4 = 300.
        return {(local.x * scale.x + boundsSize.x / 2) * imageSize.x / boundsSize.x,
                (local.y * scale.y + boundsSize.y / 2) * imageSize.y / boundsSize.y};
    }
    eng::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    eng::Vector3 normal = surface->forward();
    float length = normal.magnitude();
    normal = length > 1e-5f ? normal / length : eng::Vector3(0, 0, 0);
    float facing = eng::Vector3::Dot(normal, ray.direction);
    float tolerance = std::max(1e-6f * std::fabs(facing), std::numeric_limits<float>::denorm_min() * 8);
    // A ray running along the plane, or the zero normal set above, gives a facing of 0, which
    // would be the divisor in the next step.
    if (std::fabs(facing) <= tolerance) return {0, 0};
    float distance = eng::Vector3::Dot(normal, surface->position() - ray.origin) / facing;
    // The plane lies behind the ray's origin or passes through it.
    if (distance <= 0) return {0, 0};
    eng::Vector3 local = surface->InverseTransformPoint(ray.GetPoint(distance));
    eng::Vector2 uv = triangle.GetUV(local);
    return {uv.x * imageSize.x, uv.y * imageSize.y};
}

void Rubsheet::Start() { Init(); }

void Rubsheet::Update() {
    if (!cardInput || !cardRenderer) return;
    const int frame = eng::Time::frameCount();
    // A second call within a frame would stamp the same segment again.
    if (lastFrameId == frame) return;
    cardInput->Update();
    // The fill stands before the stamping, so a stroke drawn in this frame stays on the emptied
    // mask.
    if (isFirstFrame) {
        cardRenderer->FillRenderTextureWithColor(eng::Color(0, 0, 0, 0));
        isFirstFrame = false;
    }
    if (cardInput->IsScratching()) {
        // The input has already sampled, so its points follow the pointer while the gate is shut.
        // When it opens in mid-stroke, the line starts at the previous frame's point and not where
        // the press began.
        if (!IsAction) return;
        cardInput->Scratch();
    } else {
        cardRenderer->IsScratched = false;
    }
    lastFrameId = frame;
}

void Rubsheet::OnDestroy() {
    if (RenderTexture) RenderTexture->Release();
    RenderTexture.reset();
    if (cardRenderer) cardRenderer->Release();
}

// Called before each slot's stamp. Unlike the public ScratchHole and ScratchLine, the two
// callbacks below do not raise the flag themselves.
void Rubsheet::OnScratchStart() { SetIsScratched(false); }
void Rubsheet::OnScratchHole(eng::Vector2 position) {
    if (cardRenderer) cardRenderer->ScratchHole(position);
}
void Rubsheet::OnScratchLine(eng::Vector2 start, eng::Vector2 end) {
    if (cardRenderer) cardRenderer->ScratchLine(start, end);
}

// The surface component references are left out because MeasureSurface looks them up again.
void Rubsheet::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(MainCamera);
    remap.Remap(Surface);
    remap.Remap(trfInput);
}

}  // namespace RubsheetAsset
