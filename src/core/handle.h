#pragma once

// The handles a game's records are held by (fighters, skills, damage records, the fight's flight).
//
// A game and every record it makes live on one thread: each simulator or odds thread plays games of its own,
// and what several threads read (an offer's odds state) they clone, never copy by handle. So a record's
// reference count needs no atomic operation. With libstdc++ a Handle counts plainly at all times, where
// std::shared_ptr turns every count into a locked instruction as soon as a second thread exists, tens of
// thousands of them a fight. Elsewhere (the browser build's library, which has no threads) a Handle is a
// std::shared_ptr. A Handle must never be copied, reset or destroyed on a thread other than its game's.

#include <memory>
#include <utility>

#if defined(__GLIBCXX__)

template <class T>
using Handle = std::__shared_ptr<T, __gnu_cxx::_S_single>;
template <class T>
using WeakHandle = std::__weak_ptr<T, __gnu_cxx::_S_single>;

// std::make_shared and std::allocate_shared for a Handle.
template <class T, class... Args>
Handle<T> makeHandle(Args&&... args) {
    return std::__make_shared<T, __gnu_cxx::_S_single>(std::forward<Args>(args)...);
}
template <class T, class Alloc, class... Args>
Handle<T> allocateHandle(const Alloc& alloc, Args&&... args) {
    return std::__allocate_shared<T, __gnu_cxx::_S_single>(alloc, std::forward<Args>(args)...);
}

#else

template <class T>
using Handle = std::shared_ptr<T>;
template <class T>
using WeakHandle = std::weak_ptr<T>;

template <class T, class... Args>
Handle<T> makeHandle(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}
template <class T, class Alloc, class... Args>
Handle<T> allocateHandle(const Alloc& alloc, Args&&... args) {
    return std::allocate_shared<T>(alloc, std::forward<Args>(args)...);
}

#endif
