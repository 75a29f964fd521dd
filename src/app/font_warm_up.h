#pragma once
// Reads the system's font configuration on a second thread while the application connects to
// the display, so that the first text the main window measures does not wait for it.

#include <thread>

namespace kolv::app {

class FontWarmUp {
public:
    // Starts the read, or nothing where the font configuration library is not loaded.
    FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the read is over. Call it before the first widget: two first reads at the
    // same time would each read everything.
    void wait();

private:
    std::jthread m_thread;
};

}  // namespace kolv::app
