#pragma once
// The engine foundation in one include: objects, components, transforms,
// handles, scenes, the clock, routines, events, the log and the runtime.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
