#pragma once

#include <functional>

namespace orvalen {

// Runs a handler of the system at the platform boundary, where an error
// that escapes it ends the program, and then brings every window up to the
// model.
class HandlerRunner {
public:
    virtual void Run(const std::function<void()>& handler) = 0;

protected:
    ~HandlerRunner() = default;
};

}  // namespace orvalen
