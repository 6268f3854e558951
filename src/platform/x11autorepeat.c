/* Written in C: xcb's XKB header names a structure field "explicit", which C++ cannot compile. */
#include "platform/x11autorepeat.h"

#include <stdlib.h>
#include <xcb/xkb.h>

/* Sets one per-client XKB flag in two round trips. The extension has to be enabled on the
   connection first, because the server refuses other XKB requests until then. */
int contalino_request_detectable_autorepeat(struct xcb_connection_t* connection) {
    if (!connection) return 0;
    xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), NULL);
    const int supported = use && use->supported;
    free(use);
    if (!supported) return 0;
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* reply = xcb_xkb_per_client_flags_reply(
        connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), NULL);
    /* The reply's value holds the flags now in force; a null reply, after an error, counts as
       refused. */
    const int granted = reply && (reply->value & flag);
    free(reply);
    return granted;
}
