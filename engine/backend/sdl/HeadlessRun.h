#pragma once
// A headless run of the desktop program: simulated frames at a fixed rate,
// each stepped and its sounds started, with nothing on any screen. Only
// what is kept is drawn: the screen is drawn once, after the last frame,
// when it is to be captured, and not at all otherwise; every frame is still
// computed, so the game plays as it would in a window.
namespace eng {

class DesktopHost;
class Runtime;

struct HeadlessRunResult {
    long frames = 0;           // frames run
    bool interrupted = false;  // the window was closed (Ctrl+C, a kill)
};

// Runs `frames` frames of 1 / frameRate seconds, fewer when the game quits
// or the run is interrupted; draws the last frame when `capture` and the
// run was not interrupted.
HeadlessRunResult RunHeadless(DesktopHost& host, Runtime& runtime, long frames, double frameRate, bool capture);

}  // namespace eng
