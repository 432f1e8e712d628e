/*
 * Answers by a chain of X requests: the window gives its root, the root gives a screen number, and
 * the number names the selection whose owner is looked up. Each step needs the reply before it, so
 * a failed one ends the chain with false.
 */
#include "platform/screen/Compositing.h"

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace Velira {

namespace {

struct FreeReply
{
    // xcb hands out replies made with malloc, so they must go back through free(); delete would be
    // undefined here.
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

} // namespace

bool WindowIsComposited(WId window)
{
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr)
        return true;
    xcb_connection_t* connection = x11->connection();
    if (connection == nullptr || window == 0)
        return false;

    // The selection is per screen: the number of the screen whose root window is the window's.
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, static_cast<xcb_window_t>(window)), nullptr));
    if (!tree)
        return false;
    int screen = 0;
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Counts the roots passed on the way: if the second of two screens matches, one step leaves
    // screen at 1 and rem at 1. With no match, rem reaches 0.
    while (roots.rem > 0 && roots.data->root != tree->root) {
        xcb_screen_next(&roots);
        ++screen;
    }
    if (roots.rem == 0)
        return false;

    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // Only an atom that exists can have an owner.
    const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData()), nullptr));
    // No reply means the request failed; a reply with XCB_ATOM_NONE means the server never saw
    // that name.
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

} // namespace Velira
