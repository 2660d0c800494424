#pragma once

#include <exception>

#include "shell/ports.h"

namespace orvalen {

// Where an error that escapes a handler of the clock ends the program, with
// the error's words. Once one does, no handler runs any more: the message
// box telling of it runs an event loop of its own.
class ErrorBoundary final {
public:
    explicit ErrorBoundary(WindowSystem& windows) : windows_(windows) {}

    template <typename Handler>
    void Run(Handler&& handler) {
        if (ending_) return;
        try {
            handler();
        } catch (const std::exception& error) {
            ending_ = true;
            windows_.EndWithError(error.what());
        }
    }

    bool Ending() const { return ending_; }

private:
    WindowSystem& windows_;
    bool ending_ = false;
};

}  // namespace orvalen
