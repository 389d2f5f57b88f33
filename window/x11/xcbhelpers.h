// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two pieces of libxcb that every X11 file here needs: a reply that frees
// itself, and an atom by name.
#pragma once

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace quendrix::xcb {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The atom of that name, made if it is not there yet; none on error.
inline xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace quendrix::xcb
