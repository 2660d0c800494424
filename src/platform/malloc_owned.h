#pragma once

// Memory a C library hands over to be released with free(), such as the
// replies and events of xcb.

#include <cstdlib>
#include <memory>

namespace orvalen {

struct FreeWithC {
    void operator()(void* memory) const { std::free(memory); }
};

template <typename T>
using MallocOwned = std::unique_ptr<T, FreeWithC>;

template <typename T>
MallocOwned<T> OwnMalloced(T* memory) {
    return MallocOwned<T>(memory);
}

}  // namespace orvalen
