#pragma once
// "Demo": a small scene for the drawing check of the desktop backend: a background colour,
// placeholder pictures with labels that can be dragged with the mouse, a
// line, a line of Korean, Japanese and Vietnamese text, and a button that
// counts its taps and clicks.
//
// The numbers below place it; the check finds things by them.
namespace demo {

inline constexpr const char* kSceneName = "Demo";

// The camera shows 2 * kOrthographicSize world units from bottom to top.
inline constexpr float kOrthographicSize = 5;
// Background colour, bytes.
inline constexpr unsigned char kBackground[3] = {38, 104, 138};

struct Picture {
    const char* name;
    float x, y;            // world position of its centre
    float width, height;   // world units
    unsigned char rgb[3];  // its fill
};
// Placeholder pictures, each labelled with its name.
inline constexpr Picture kPictures[] = {
    {"Apple", -1.3f, 2.3f, 1.7f, 1.7f, {222, 56, 48}},
    {"Cheese", 1.3f, 2.3f, 1.9f, 1.4f, {250, 206, 64}},
    {"Box", -1.3f, 0.3f, 1.6f, 1.6f, {70, 186, 92}},
    {"Plate", 1.3f, 0.3f, 2.0f, 1.3f, {236, 236, 240}},
};

// The line: a zig-zag across the screen at this height (world units).
inline constexpr float kLineY = -1.5f;

// Overlay text, in screen pixels from the centre of a 540 x 960 screen
// (the canvas scales with the screen's height).
inline constexpr const char* kGreeting = "안녕하세요 · こんにちは · Xin chào";
inline constexpr float kGreetingY = -230;
inline constexpr float kGreetingHeight = 56;

// The button, in screen pixels from the centre, and its colour.
inline constexpr float kButtonY = -360;
inline constexpr float kButtonWidth = 280, kButtonHeight = 90;
inline constexpr unsigned char kButtonRgb[3] = {240, 128, 40};

}  // namespace demo

// Registers the scene "Demo" with the scene manager.
void RegisterDemoScene();
