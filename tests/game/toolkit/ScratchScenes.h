#pragma once
// Test-only level scenes for the scratch cards, the texture drawer and the
// standalone drag items ("Level950" and up), written with the kit, and the
// few test-only scripts they hold.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

namespace toolkit_test {

// Every card of these scenes is a 256 x 256 picture drawn at 32 pixels per
// unit (8 x 8 world units) centred on the world origin.
inline constexpr int kPicture = 256;
inline constexpr float kPixelsPerUnit = 32;
inline constexpr float kCardHalf = kPicture / kPixelsPerUnit / 2;

inline constexpr const char* kEraseCard = "Level950";       // erase, 32-pixel brush
inline constexpr const char* kOffsetCard = "Level951";      // offset (0, 2, 0), 8-pixel brush
inline constexpr const char* kPinnedCard = "Level952";      // trfInput "Tip" at (2, -1)
inline constexpr const char* kRestoreCard = "Level953";     // armed tool: restore after a fill
inline constexpr const char* kLowQualityCard = "Level954";  // Low quality, 8-pixel brush
inline constexpr const char* kFillStartCard = "Level955";   // extended manager, start action Fill
inline constexpr const char* kHugeBrushCard = "Level956";   // brush 4 x the card
inline constexpr const char* kScratchTool = "Level957";     // DragDropScratch, progressClean 0.9
inline constexpr const char* kAnyTarget = "Level958";       // DragDropAnyTarget and two slots
inline constexpr const char* kScratchToolLocked = "Level959";  // the same behind the bridge "Lid"
inline constexpr const char* kDropItems = "Level960";  // DragDropItem and DragDropDecorLife

void RegisterScratchScenes();

struct CardSettings {
    int brush = 32;
    RubsheetAsset::Rubsheet::Quality quality = RubsheetAsset::Rubsheet::Quality::High;
    eng::Vector3 offset{0, 0, 0};
    bool pinned = false;
    eng::Vector2 brushScale{1, 1};
};

// The card object "Card" under the level: its surface sprite, the card, its
// meter and a progress log; the card's materials made as a manager would.
RubsheetAsset::Rubsheet* MakeCard(LevelControl* level, eng::Camera* cam, const CardSettings& s);

// Keeps every fraction the card's meter reports and counts completions.
class Level950_ProgressLog : public eng::Component {
public:
    eng::Ref<RubsheetAsset::EraseProgress> meter;
    std::vector<float> values;
    int completions = 0;
    void Start() override;
    void OnProgress(float p) { values.push_back(p); }
    void OnCompleted(float) { ++completions; }
};

// Counts what a scene's event lists report.
class Level958_Counter : public eng::Component {
public:
    int done = 0, fails = 0;
    void Done() { ++done; }
    void Fail() { ++fails; }
};

// A scratch tool as the level scripts arm one: closes the card's gate on its
// first frame, and one second later (real time) sets the mode, fills or
// clears the mask, measures once and opens the gate.
class Level953_ArmTool : public eng::Component {
public:
    eng::Ref<RubsheetAsset::Rubsheet> card;
    eng::Ref<RubsheetAsset::EraseProgress> meter;
    RubsheetAsset::Rubsheet::ScratchMode mode = RubsheetAsset::Rubsheet::ScratchMode::Restore;
    float progress = -1;
    bool armed = false;
    void Start() override;
    void OnProgress(float p) { progress = p; }

private:
    eng::Routine Arm();
};

// The mask texel under a world point of a card made by these scenes.
eng::Vector2 MaskTexel(const RubsheetAsset::Rubsheet& card, eng::Vector2 world);
// The red byte of the card's mask under a world point.
int MaskAt(const RubsheetAsset::Rubsheet& card, eng::Vector2 world);

}  // namespace toolkit_test
