/*
 * Strokes and single stamps take the same path: BrushRect turns an image position into a rectangle
 * in mask units, and Draw renders the resulting mesh into the mask with the card's Eraser. The
 * image size must be set before the mask is created, since it decides the mask's size and scales
 * each stamp. Until a mask and an eraser exist, drawing leaves everything unchanged, IsScratched
 * included.
 */
#include "game/toolkit/RubsheetRenderer.h"

#include <cmath>

#include "game/toolkit/MeshGenerator.h"
#include "game/toolkit/Rubsheet.h"

namespace RubsheetAsset::Core {

RubsheetRenderer::RubsheetRenderer(Rubsheet* card)
    : rubsheet(card), localBounds({0.5f, 0.5f, 0}, {1, 1, 0}) {
    // ScratchHole replaces the corners before it draws, so the values given here never show.
    meshHole = Tools::MeshGenerator::GenerateQuad({0, 0, 0}, {0, 0, 0});
}

void RubsheetRenderer::CreateRenderTexture() {
    const float quality = static_cast<float>(rubsheet->RenderTextureQuality);
    // Fractions are cut off: an image 1025 pixels wide at quality 2 gives a mask 512 wide.
    int width = static_cast<int>(imageSize.x / quality);
    int height = static_cast<int>(imageSize.y / quality);
    rti = eng::RenderTexture::Create(width, height);
    rti->name = "RubsheetMask";
    rubsheet->RenderTexture = rti;
    if (rubsheet->ScratchSurface) rubsheet->ScratchSurface->SetTexture(MaskTexProperty, rti);
    if (rubsheet->Progress) {
        rubsheet->Progress->SetTexture(MainTexProperty, rti);
        // Only a progress shader that declares the source property gets the surface's picture. It
        // is read once here, so a later change of the surface texture does not reach it.
        if (rubsheet->Progress->HasProperty(SourceTexProperty) && rubsheet->ScratchSurface)
            rubsheet->Progress->SetTexture(SourceTexProperty, rubsheet->ScratchSurface->mainTexture());
    }
}

void RubsheetRenderer::FillRenderTextureWithColor(const eng::Color& color) {
    // Filling leaves IsScratched alone; only a brush draw raises it.
    if (!rti) return;
    commandBuffer.Clear();
    commandBuffer.SetRenderTarget(rti);
    commandBuffer.ClearRenderTarget(false, true, color);
    eng::Graphics::ExecuteCommandBuffer(commandBuffer);
}

int RubsheetRenderer::StampCount(eng::Vector2 a, eng::Vector2 b, int quality) {
    // A stroke from (0, 0) to (30, 40) is 50 pixels long, so quality 4 gives 12 stamps. A quality
    // of zero or less counts as 1, which avoids a division by zero.
    return static_cast<int>((b - a).magnitude()) / (quality > 0 ? quality : 1);
}

bool RubsheetRenderer::BrushRect(eng::Vector2 p, eng::Rect& out) const {
    const eng::Material* brush = rubsheet->Eraser.get();
    if (!brush || !brush->mainTexture() || imageSize.x <= 0 || imageSize.y <= 0) return false;
    const eng::Texture& tex = *brush->mainTexture();
    float w = static_cast<float>(tex.width()) * rubsheet->BrushScale.x;
    float h = static_cast<float>(tex.height()) * rubsheet->BrushScale.y;
    // A 64 by 64 brush at scale 1, centred on (100, 50) in a 400 by 200 image, starts at (0.17,
    // 0.09) and measures 0.16 by 0.32.
    out = {(p.x - w / 2) / imageSize.x, (p.y - h / 2) / imageSize.y, w / imageSize.x, h / imageSize.y};
    // Drawn when it reaches the picture at all (the mask clips the rest),
    // also when it covers the whole picture with every corner outside: a
    // test of the corners alone would let a brush larger than the card rub
    // nothing wherever it is moved.
    return out.xMin() <= 1 && out.xMax() >= 0 && out.yMin() <= 1 && out.yMax() >= 0;
}

void RubsheetRenderer::Draw(const eng::MeshPtr& mesh) {
    if (!rti || !rubsheet->Eraser) return;
    commandBuffer.Clear();
    commandBuffer.SetRenderTarget(rti);
    // This view matches the 0 to 1 units that BrushRect produces, so the mesh needs no further
    // scaling to the mask's resolution.
    commandBuffer.SetViewProjection({0, 0, 1, 1});
    commandBuffer.DrawMesh(mesh, rubsheet->Eraser);
    eng::Graphics::ExecuteCommandBuffer(commandBuffer);
    IsScratched = true;
}

void RubsheetRenderer::ScratchHole(eng::Vector2 position) {
    eng::Rect r;
    if (!BrushRect(position, r)) return;
    // The corners run top left, top right, bottom right, bottom left, the same order ScratchLine
    // uses.
    meshHole->SetVertices({{r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0},
                           {r.xMin(), r.yMin(), 0}});
    Draw(meshHole);
}

bool RubsheetRenderer::ScratchLine(eng::Vector2 start, eng::Vector2 end) {
    const int n = StampCount(start, end, static_cast<int>(rubsheet->RenderTextureQuality));
    if (n == 0) return false;
    lineVertices_.clear();
    lineUVs_.clear();
    lineTriangles_.clear();
    lineColors_.clear();
    for (int i = 0; i < n; ++i) {
        eng::Rect r;
        // The fraction runs from 0 to (n - 1) / n, so the end point itself gets no stamp: with n =
        // 4 they fall at 0, 0.25, 0.5 and 0.75.
        if (!BrushRect(start + (end - start) * (static_cast<float>(i) / static_cast<float>(n)), r)) continue;
        // Indices follow the vertices stored so far, not i, because stamps outside the picture are
        // skipped and take no vertices.
        int k = static_cast<int>(lineVertices_.size());
        lineVertices_.insert(lineVertices_.end(), {{r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0},
                                                   {r.xMax(), r.yMin(), 0}, {r.xMin(), r.yMin(), 0}});
        lineUVs_.insert(lineUVs_.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
        lineTriangles_.insert(lineTriangles_.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
        lineColors_.insert(lineColors_.end(), 4, eng::Color::white());
    }
    // A stroke wholly outside the picture still counts as handled; false is kept for strokes too
    // short to hold a stamp.
    if (lineVertices_.empty()) return true;
    if (!meshLine) meshLine = eng::Mesh::Create();
    // The mesh is reused and stamp counts differ between strokes, so old triangles must go before
    // they can refer to vertices that no longer exist.
    meshLine->Clear();
    meshLine->SetVertices(lineVertices_);
    meshLine->SetUVs(lineUVs_);
    meshLine->SetTriangles(lineTriangles_);
    meshLine->SetColors(lineColors_);
    Draw(meshLine);
    return true;
}

// This belongs at the end of use, as ScratchHole needs meshHole. The mask is not dropped here; rti
// and the card still refer to it.
void RubsheetRenderer::Release() {
    commandBuffer.Release();
    meshHole.reset();
    meshLine.reset();
}

}  // namespace RubsheetAsset::Core
