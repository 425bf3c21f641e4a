#pragma once

// A callback that takes no arguments and returns nothing: the scheduler's and the tweens'. Move-only, and it
// keeps a closure of up to kInline bytes in place, so scheduling a fight clock, an effect's end or a hit's
// landing (a closure of a few pointers, two handles and a stamp) allocates nothing; larger closures go to the
// heap.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

class Callback {
public:
    static constexpr std::size_t kInline = 80;

    Callback() = default;
    Callback(std::nullptr_t) {}
    // An empty std::function or a null function pointer makes an empty callback.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, Callback> && std::is_invocable_r_v<void, D&>>>
    Callback(F&& f) {
        build(std::forward<F>(f));
    }
    // Builds the new closure in place, with no temporary.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, Callback> && std::is_invocable_r_v<void, D&>>>
    Callback& operator=(F&& f) {
        reset();
        build(std::forward<F>(f));
        return *this;
    }
    Callback(Callback&& other) noexcept { take(other); }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            reset();
            take(other);
        }
        return *this;
    }
    Callback& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()() { ops_->call(storage_); }

private:
    struct Ops {
        void (*call)(void* self);
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* self) noexcept;
    };
    template <class D>
    static constexpr bool fitsInline() {
        return sizeof(D) <= kInline && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }
    template <class D>
    static constexpr Ops inlineOps{[](void* self) { (*static_cast<D*>(self))(); },
                                   [](void* from, void* to) noexcept {
                                       ::new (to) D(std::move(*static_cast<D*>(from)));
                                       static_cast<D*>(from)->~D();
                                   },
                                   [](void* self) noexcept { static_cast<D*>(self)->~D(); }};
    template <class D>
    static constexpr Ops heapOps{
        [](void* self) { (**static_cast<D**>(self))(); },
        [](void* from, void* to) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* self) noexcept { delete *static_cast<D**>(self); }};

    template <class F>
    void build(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      std::is_same_v<D, std::function<void()>>) {
            if (!f) return;
        }
        if constexpr (fitsInline<D>()) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &inlineOps<D>;
        } else {
            *reinterpret_cast<D**>(storage_) = new D(std::forward<F>(f));
            ops_ = &heapOps<D>;
        }
    }
    void take(Callback& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    void reset() noexcept {
        if (ops_) std::exchange(ops_, nullptr)->destroy(storage_);
    }

    alignas(std::max_align_t) unsigned char storage_[kInline];
    const Ops* ops_ = nullptr;
};

}  // namespace platform
