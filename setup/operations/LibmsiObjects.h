/*
 * Lets smart pointers give back their GObject reference automatically when they are destroyed.
 */
#pragma once
// Owners of libmsi's reference-counted objects.

#include <libmsi.h>

#include <memory>

struct GObjectRelease {
    void operator()(void* object) const
    {
        if (object)
            g_object_unref(object);
    }
};

template <typename T>
using GObjectPointer = std::unique_ptr<T, GObjectRelease>;
