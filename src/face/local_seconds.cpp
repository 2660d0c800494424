/*
 * Caches the injected conversion per whole second, so repeated readings in one second convert
 * once.
 */
#include "face/local_seconds.h"

namespace orvalen {

LocalDateTime LocalSeconds::At(WallTime wall) {
    const std::time_t second = std::chrono::floor<std::chrono::seconds>(wall).count();
    if (second != second_) {
        local_ = convert_(second);
        second_ = second;
    }
    return local_;
}

}  // namespace orvalen
