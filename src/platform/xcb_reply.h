#pragma once
// Replies of the X protocol library, owned: every reply and error it hands out is malloc'ed.

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace kolv::xcb {

struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The reply to a request, or null; an error is fetched with it and dropped, so that it never
// reaches the toolkit's event queue as a warning.
template <typename ReplyType, typename Cookie,
          ReplyType* (*Fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**)>
Reply<ReplyType> fetch(xcb_connection_t* connection, Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    Reply<ReplyType> reply(Fetch(connection, cookie, &error));
    std::free(error);
    return reply;
}

// The two replies every window lookup asks for.
inline Reply<xcb_get_property_reply_t> propertyReply(xcb_connection_t* connection,
                                                     xcb_get_property_cookie_t cookie)
{
    return fetch<xcb_get_property_reply_t, xcb_get_property_cookie_t, xcb_get_property_reply>(
        connection, cookie);
}

inline Reply<xcb_query_tree_reply_t> treeReply(xcb_connection_t* connection,
                                               xcb_query_tree_cookie_t cookie)
{
    return fetch<xcb_query_tree_reply_t, xcb_query_tree_cookie_t, xcb_query_tree_reply>(connection,
                                                                                        cookie);
}

}  // namespace kolv::xcb
