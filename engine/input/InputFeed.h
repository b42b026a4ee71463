#pragma once
// The writing side of Input, for the platform backend and for scripted input
// in tests. Events are queued as they arrive and applied at the next frame's
// input phase (BeginFrame). A press and its release that arrive between the
// same two frames are never merged: the release is held back to the next
// frame, so a quick tap is seen as a press in one frame and a release in the
// next. The same holds for a touch that begins and ends, and for keys.
#include <functional>

#include "engine/input/Input.h"

namespace eng::InputFeed {

void TouchDown(int fingerId, Vector2 screen);
void TouchMove(int fingerId, Vector2 screen);
void TouchUp(int fingerId, Vector2 screen);
void TouchCancel(int fingerId);

// The mouse's primary button.
void MouseDown(Vector2 screen);
void MouseMove(Vector2 screen);
void MouseUp(Vector2 screen);
void Wheel(Vector2 delta);

void KeyDown(KeyCode key);
void KeyUp(KeyCode key);

void SetTouchSupported(bool supported);

// Applies the queued events to the state read during this frame. The
// frame's input phase calls it; frame sources run first.
void BeginFrame();
// Events still waiting for a later frame.
bool HasPending();
// Drops queued events and every pressed pointer, touch and key.
void Reset();

// A frame source is called at the start of every BeginFrame to queue the
// events of that frame (the scripted input of tests). Returns an id.
int AddFrameSource(std::function<void()> source);
void RemoveFrameSource(int id);

}  // namespace eng::InputFeed
