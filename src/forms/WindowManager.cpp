/*
 * Tells whether a window manager runs. When built with XCB and running on the xcb platform, it
 * asks the X server whether the root window carries the EWMH check property. On any other
 * platform, or when the native X11 interface is not available, it answers true.
 */
#include "WindowManager.h"

#include <QGuiApplication>

#ifdef QOR_FORMS_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace forms {

#ifdef QOR_FORMS_HAVE_XCB
namespace {

// An EWMH window manager announces itself on the root window in _NET_SUPPORTING_WM_CHECK.
bool rootAnnouncesWindowManager(xcb_connection_t* connection)
{
    const char* const name = "_NET_SUPPORTING_WM_CHECK";
    // only_if_exists is 1, so a server that never had the atom answers XCB_ATOM_NONE and does not
    // create it.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    if (!atom)
        return false;
    const xcb_atom_t check = atom->atom;
    // The xcb replies are malloc'd and belong to the caller, so each is freed once it has been
    // read.
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!property)
        return false;
    const bool announced = xcb_get_property_value_length(property) > 0;
    std::free(property);
    return announced;
}

}  // namespace
#endif

bool windowManagerRunning()
{
#ifdef QOR_FORMS_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            return rootAnnouncesWindowManager(x11->connection());
    }
#endif
    return true;
}

}  // namespace forms
