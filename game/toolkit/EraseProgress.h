#pragma once
// Measures how much of a scratch card is scratched away, as a fraction from
// 0 (nothing) to 1 (everything), in both modes: the card's progress material
// reduces the mask to one pixel, whose red channel is read back. Measures in
// every frame in which the card changed its mask, until completed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/toolkit/Rubsheet.h"

namespace RubsheetAsset {

class EraseProgress : public eng::Component {
public:
    using ProgressHandler = std::function<void(float)>;

    eng::Ref<Rubsheet> Card;
    // Raised with the fraction at every measurement.
    eng::Event<float> OnProgress;
    // Raised once when the card is complete: exactly 1 in Erase mode,
    // exactly 0 in Restore mode. Only with a listener does completion stop
    // the measurements.
    eng::Event<float> OnCompleted;

    Rubsheet::ScratchMode scratchMode = Rubsheet::ScratchMode::Erase;
    eng::RenderTexturePtr percentRenderTexture;
    eng::CommandBuffer commandBuffer{"EraseProgress"};
    eng::MeshPtr mesh;
    float currentProgress = 0;
    bool isCompleted = false;

    // Measures now, whatever the card's changed flag says.
    void UpdateProgress();
    void ResetProgress() { isCompleted = false; }
    float GetProgress() const { return currentProgress; }

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUp();
    eng::Texture2DPtr pixel_;  // the 1 x 1 read-back, made once
};

}  // namespace RubsheetAsset
