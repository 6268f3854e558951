// Asks an X server to send a held key as repeated presses with one release at the end
// (XKB's detectable auto-repeat), instead of release/press pairs.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

struct xcb_connection_t;
// 1 when the server granted it, 0 when it has no XKB or refused.
int contalino_request_detectable_autorepeat(struct xcb_connection_t* connection);

#ifdef __cplusplus
}
#endif
