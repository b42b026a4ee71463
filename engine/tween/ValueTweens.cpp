#include <type_traits>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPool.h"

namespace eng {
namespace {

Vector2 LerpVector(Vector2 a, Vector2 b, float t) { return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)}; }
Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
Color LerpVector(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}
float LerpVector(float a, float b, float t) { return TweenLerp(a, b, t); }

// A property reached through a getter and a setter. Without a getter the
// start value is the one given.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(TweenGetter<T> get, TweenSetter<T> set, T from, T to)
        : from_(from), to_(to), set_(std::move(set)), get_(std::move(get)) {}
    void Start(bool relative) override {
        if (get_) from_ = get_();
        if (relative) to_ = from_ + to_;
    }
    void Apply(float t) override {
        if (set_) set_(LerpVector(from_, to_, t));
    }
    bool ApplyIfAlive(float t) override {
        Apply(t);
        return true;
    }
    // A float value's frames may give the setter its value directly.
    static void Describe(const TweenDriver& d, detail::TweenRun& r) {
        const auto& v = static_cast<const ValueDriver&>(d);
        if constexpr (std::is_same_v<T, float>) {
            if (!v.set_) return;
            r.kind = detail::TweenRun::Kind::Float;
            r.setter = &v.set_;
            r.from.x = v.from_;
            r.to.x = v.to_;
        }
    }

private:
    // What each frame reads first: for a float, the two ends and the
    // setter's call and captures share the driver's first cache line. The
    // getter is read once, at the start.
    T from_, to_;
    TweenSetter<T> set_;
    TweenGetter<T> get_;
};

template <class T>
TweenHandle Direct(TweenHandle h) {
    if constexpr (std::is_same_v<T, float>) detail::TweenPool::Get().Resolve(h)->describeDirect = &ValueDriver<T>::Describe;
    return h;
}

template <class T>
TweenHandle MakeTo(TweenGetter<T> get, TweenSetter<T> set, T end, float duration) {
    return Direct<T>(Tween::Custom<ValueDriver<T>>(duration, std::move(get), std::move(set), T{}, end));
}

template <class T>
TweenHandle MakeValue(T from, T to, float duration, TweenSetter<T> set) {
    return Direct<T>(Tween::Custom<ValueDriver<T>>(duration, TweenGetter<T>{}, std::move(set), from, to));
}

}  // namespace

namespace Tween {

TweenHandle To(TweenGetter<float> g, TweenSetter<float> s, float end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }
TweenHandle To(TweenGetter<Vector2> g, TweenSetter<Vector2> s, Vector2 end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }
TweenHandle To(TweenGetter<Vector3> g, TweenSetter<Vector3> s, Vector3 end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }
TweenHandle To(TweenGetter<Color> g, TweenSetter<Color> s, Color end, float d) { return MakeTo(std::move(g), std::move(s), end, d); }

TweenHandle Value(float from, float to, float d, TweenSetter<float> s) { return MakeValue(from, to, d, std::move(s)); }
TweenHandle Value(Vector3 from, Vector3 to, float d, TweenSetter<Vector3> s) { return MakeValue(from, to, d, std::move(s)); }
TweenHandle Value(Color from, Color to, float d, TweenSetter<Color> s) { return MakeValue(from, to, d, std::move(s)); }

}  // namespace Tween

}  // namespace eng
