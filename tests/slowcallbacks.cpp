// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A busy machine, made certain: preloaded into the desktop test on one
// desktop, this holds every Wayland object destroyed off the main thread for
// 200 ms. Qt 6.4 destroys the call-back for a picture on a thread of its
// own, first thing when it hears it, before it reads the window: a window
// hidden, closed or freed meanwhile by the main thread (as the program ends,
// or as it is shown anew) crashes the program, unless the program waited
// for the compositor to catch up.
#include <chrono>
#include <dlfcn.h>
#include <pthread.h>
#include <thread>

struct wl_proxy;

namespace {

const pthread_t mainThread = pthread_self(); // set as the library is loaded, on the main thread

} // namespace

extern "C" void wl_proxy_destroy(wl_proxy *proxy)
{
    static const auto destroy = reinterpret_cast<void (*)(wl_proxy *)>(dlsym(RTLD_NEXT, "wl_proxy_destroy"));
    if (!pthread_equal(pthread_self(), mainThread))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    destroy(proxy);
}
