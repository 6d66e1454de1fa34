/*
 * Keeps one hook, empty until set, that midWrite() returns by reference.
 */
#include "writehooks.h"

std::function<void(WriteHooks::Point)> &WriteHooks::midWrite()
{
    static std::function<void(Point)> hook;
    return hook;
}
