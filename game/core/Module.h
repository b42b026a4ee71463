#pragma once
// Small helpers every layer of the game uses: the notice events, the sticker
// balance, random numbers from the shared generator, vector builders, time
// and number texts for the interface, date checks on stored date texts and
// the device vibration call. Nothing here needs a scene object; the static
// state is ready on first use and no helper throws for bad input.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Teardown.h"
#include "engine/math/Vector.h"
#include "engine/platform/Random.h"

namespace eng {
class Camera;
class Canvas;
class RectTransform;
}  // namespace eng

class Module {
public:
    // Listeners subscribe with += (keeping the token) and leave with -=.
    // Raising runs the list as it stood when the raise began.
    using NoParamEvent = eng::Event<>;
    using OneStringParamEvent = eng::Event<std::string>;

    // ---- notice events ----
    static inline NoParamEvent Event_NoticeSticker;  // the sticker balance was written
    static inline NoParamEvent Event_NoticeHint;
    static inline NoParamEvent Event_NoticeLive;
    static inline NoParamEvent Event_NoticeDaily;
    static inline NoParamEvent Event_MusicAction;  // the player switched music
    static inline NoParamEvent Event_SoundAction;  // the player switched sound effects
    static inline const int noticeTeardown = eng::AtTeardown([] {
        for (NoParamEvent* e : {&Event_NoticeSticker, &Event_NoticeHint, &Event_NoticeLive, &Event_NoticeDaily,
                                &Event_MusicAction, &Event_SoundAction})
            e->Clear();
    });

    static void Action_NoticeSticker() { Event_NoticeSticker.Invoke(); }
    static void Action_NoticeHint() { Event_NoticeHint.Invoke(); }
    static void Action_NoticeLive() { Event_NoticeLive.Invoke(); }
    static void Action_NoticeDaily() { Event_NoticeDaily.Invoke(); }
    static void Action_EventMusicAction() { Event_MusicAction.Invoke(); }
    static void Action_EventSoundAction() { Event_SoundAction.Invoke(); }

    // ---- sticker balance (the stored key "Sticker") ----
    static int DrSticker();
    // Stores the value, unbounded, and raises Event_NoticeSticker (also
    // when the value did not change).
    static void SetDrSticker(int value);

    // ---- random numbers ----
    // The shared integer generator; seed it for a repeatable run.
    static eng::RandomSource& mRandom() { return eng::Random::Shared(); }
    static void SeedRandom(uint64_t seed) { mRandom().Seed(seed); }
    // [0, range) from the shared generator.
    static int EasyRandom(int range);
    // [min, max) from the shared generator; max is never returned.
    static int EasyRandom(int min, int max);
    // [min, max], both ends possible, from the engine's generator.
    static float EasyRandom(float min, float max);
    // Shuffles in place with a fresh generator: while n > 1, draw k in
    // [0, n), take one from n and swap elements k and n. The fresh
    // generator is seeded from the shared one, so a seeded run repeats.
    template <class T>
    static void RandomList(std::vector<T>& list) {
        eng::RandomSource fresh((uint64_t{mRandom().NextUInt32()} << 32) | mRandom().NextUInt32());
        RandomList(list, fresh);
    }
    template <class T>
    static void RandomList(std::vector<T>& list, eng::RandomSource& random) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Next(n);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // ---- vectors ----
    static eng::Vector2 ReturnVector2(float x, float y) { return {x, y}; }
    static eng::Vector3 ReturnVector3(float x, float y, float z) { return {x, y, z}; }
    static eng::Vector3 ReturnVector3(float x, float y) { return {x, y, 0}; }
    // (cos a, sin a, 0) for an angle in degrees.
    static eng::Vector3 GetVectorFromAngle(float angle);
    // The direction's angle in degrees in [0, 360); a (near) zero vector gives 0.
    static float GetAngleFromVectorFloat(eng::Vector3 dir);

    // ---- interface placement ----
    // Lower-left offset (left, bottom), upper-right offset (-right, -top).
    static void SetRect(eng::RectTransform& rect, float left, float top, float right, float bottom);
    // A world position as an anchored position on the canvas, through the
    // camera's viewport: (v.x * w - w * pivot.x, v.y * h - h * pivot.y).
    static eng::Vector2 ConvertPosToAnchorPos(const eng::Canvas& canvas, const eng::Camera& camera,
                                              eng::Vector3 position);
    // The camera ray through the screen point, met with the horizontal
    // plane y = height (the ray's origin when it runs parallel to it).
    static eng::Vector3 ConvertUIOverlayToPos3DCamera2D(const eng::Camera& camera, eng::Vector3 posUI, float height);

    // ---- texts ("00": at least two digits) ----
    static std::string SecondCustomToTime(int s);     // "mm:ss", minutes not capped
    static std::string SecondCustomToTime2(int s);    // "hh : mm : ss"
    static std::string SecondCustomToTime3(int s);    // "m : ss"
    static std::string SecondCustomToTimeMS(int s);   // "mM ssS"
    static std::string SecondCustomToTimeHM(int s);   // "hH mmM"
    static std::string SecondCustomToTimeDH(int s);   // "dD hhH"
    // Below 10000 a whole number of at least two digits; then K, M and B
    // with at most one, two and two decimals.
    static std::string NumberCustomToString(float n);

    // ---- dates (texts in the platform's date-time form) ----
    // True for an empty or unreadable text, or one of another UTC day.
    static bool CheckNewDay(std::string_view time);
    // The same against the local date.
    static bool CheckNewDayNow(std::string_view time);
    // Whether the stored "NewDay" names today (UTC); with nothing stored it
    // counts as today. Nothing in the game writes that key.
    static bool CheckFirstDay();
    // Whole seconds (whole days) from last to next, fraction cut off; 0
    // when either text does not read.
    static int GetTimeTotalSecond(std::string_view last, std::string_view next);
    static int GetTimeTotalDay(std::string_view last, std::string_view next);
    // Calendar days between the two dates; 0 when either does not read.
    static int GetTimeTotalDay2(std::string_view last, std::string_view next);
    // The current UTC time as a stored date text.
    static std::string NowUtcText();

    // ---- device ----
    // Vibrates for `intensity` ms; a device that cannot logs one line.
    static void Vibrate(int intensity);
    static bool isNetworking();
    static bool CheckLongScreen() { return true; }
};
