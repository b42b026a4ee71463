/*
 * Draws the card's progress material into a one-pixel target and reads that pixel back as the
 * current fraction. Update decides when to measure, UpdateProgress does the drawing, the read-back
 * and the events, and isCompleted links them: once set, it holds back further readings until the
 * mode changes or ResetProgress clears it.
 */
#include "game/toolkit/EraseProgress.h"

#include "game/toolkit/MeshGenerator.h"

namespace RubsheetAsset {

void EraseProgress::SetUp() {
    if (Card) scratchMode = Card->Mode();
    percentRenderTexture = eng::RenderTexture::Create(1, 1);
    mesh = Tools::MeshGenerator::GenerateQuad({1, 1, 1}, {0, 0, 0});
    pixel_ = eng::Texture2D::Create(1, 1);
}

void EraseProgress::Start() { SetUp(); }

void EraseProgress::UpdateProgress() {
    // A caller may measure before Start has run, so the target, quad and pixel are made on demand.
    if (!percentRenderTexture) SetUp();
    if (!Card || !Card->Progress) return;
    commandBuffer.Clear();
    commandBuffer.SetRenderTarget(percentRenderTexture);
    commandBuffer.ClearRenderTarget(false, true, eng::Color(0, 0, 0, 0));
    commandBuffer.SetViewProjection({0, 0, 1, 1});
    commandBuffer.DrawMesh(mesh, Card->Progress);
    eng::Graphics::ExecuteCommandBuffer(commandBuffer);
    if (isCompleted) return;

    // ReadPixels takes its data from the active render target, so this one is made active for the
    // read and the previous one put back afterwards.
    eng::RenderTexture* previous = eng::RenderTexture::active();
    eng::RenderTexture::SetActive(percentRenderTexture.get());
    pixel_->ReadPixels({0, 0, 1, 1}, 0, 0);
    eng::RenderTexture::SetActive(previous);
    currentProgress = pixel_->GetPixel(0, 0).r;

    OnProgress.Invoke(currentProgress);
    // The match is exact: in Erase mode a reading of 0.99 is still incomplete.
    bool complete = Card->Mode() == Rubsheet::ScratchMode::Erase ? currentProgress == 1.0f : currentProgress == 0.0f;
    if (OnCompleted.HasListeners() && complete) {
        OnCompleted.Invoke(currentProgress);
        isCompleted = true;
    }
}

void EraseProgress::Update() {
    if (!Card) return;
    if (Card->Mode() != scratchMode) {
        scratchMode = Card->Mode();
        isCompleted = false;
    }
    if (Card->cardRenderer && Card->IsScratched() && !isCompleted) UpdateProgress();
}

void EraseProgress::OnDestroy() {
    if (percentRenderTexture) percentRenderTexture->Release();
    percentRenderTexture.reset();
    mesh.reset();
    commandBuffer.Release();
}

void EraseProgress::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(Card);
}

}  // namespace RubsheetAsset
