#pragma once
// A move-only callable that keeps small captures inside itself, so storing a
// callback in a pooled tween allocates nothing. Captures larger than the
// inline capacity still work; they go to the heap.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

template <class Sig, std::size_t Capacity = 48>
class SmallFn;

namespace detail {
template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
template <class T>
struct IsSmallFn : std::false_type {};
template <class S, std::size_t C>
struct IsSmallFn<SmallFn<S, C>> : std::true_type {};
}  // namespace detail

template <class R, class... A, std::size_t Capacity>
class SmallFn<R(A...), Capacity> {
public:
    SmallFn() noexcept = default;
    SmallFn(std::nullptr_t) noexcept {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!detail::IsSmallFn<D>::value && std::is_invocable_r_v<R, D&, A...>>>
    SmallFn(F&& f) {
        // An empty std::function or a null function pointer stays empty, so
        // calling code can test for "no callback" as it would with std::function.
        if constexpr (detail::IsStdFunction<D>::value || std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (!f) return;
        }
        if constexpr (FitsInline<D>()) {
            ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
            ops_ = &InlineOps<D>::ops;
        } else {
            *reinterpret_cast<D**>(buf_) = new D(std::forward<F>(f));
            ops_ = &HeapOps<D>::ops;
        }
    }

    SmallFn(SmallFn&& o) noexcept { MoveFrom(o); }
    SmallFn& operator=(SmallFn&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    SmallFn& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    SmallFn(const SmallFn&) = delete;
    SmallFn& operator=(const SmallFn&) = delete;
    ~SmallFn() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    // True when the callable lives inside this object (no heap storage).
    bool IsInline() const noexcept { return ops_ == nullptr || ops_->isInline; }

    R operator()(A... args) const { return ops_->invoke(const_cast<unsigned char*>(buf_), std::forward<A>(args)...); }

    void Reset() noexcept {
        if (ops_) {
            ops_->destroy(buf_);
            ops_ = nullptr;
        }
    }

    static constexpr std::size_t kCapacity = Capacity;

private:
    struct Ops {
        R (*invoke)(void*, A&&...);
        void (*move)(void* dst, void* src) noexcept;  // move-constructs into dst and destroys src
        void (*destroy)(void*) noexcept;
        bool isInline;
    };

    template <class D>
    static constexpr bool FitsInline() {
        return sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }

    template <class D>
    struct InlineOps {
        static R Invoke(void* p, A&&... a) { return std::invoke(*static_cast<D*>(p), std::forward<A>(a)...); }
        static void Move(void* dst, void* src) noexcept {
            ::new (dst) D(std::move(*static_cast<D*>(src)));
            static_cast<D*>(src)->~D();
        }
        static void Destroy(void* p) noexcept { static_cast<D*>(p)->~D(); }
        static constexpr Ops ops{&Invoke, &Move, &Destroy, true};
    };

    template <class D>
    struct HeapOps {
        static D*& Ptr(void* p) { return *static_cast<D**>(p); }
        static R Invoke(void* p, A&&... a) { return std::invoke(*Ptr(p), std::forward<A>(a)...); }
        static void Move(void* dst, void* src) noexcept { *static_cast<D**>(dst) = Ptr(src); }
        static void Destroy(void* p) noexcept { delete Ptr(p); }
        static constexpr Ops ops{&Invoke, &Move, &Destroy, false};
    };

    void MoveFrom(SmallFn& o) noexcept {
        if (o.ops_) {
            o.ops_->move(buf_, o.buf_);
            ops_ = o.ops_;
            o.ops_ = nullptr;
        }
    }

    alignas(std::max_align_t) unsigned char buf_[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace eng
