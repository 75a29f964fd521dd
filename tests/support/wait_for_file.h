#pragma once
// Waiting, at most five seconds, for a process that runs on its own to finish a line of a file.

#include "support/temp_folder.h"

#include <QElapsedTimer>
#include <QThread>

#include <string>

namespace kolv::test {

// The file's text once it ends with a line break, or whatever it holds after five seconds.
inline std::string waitForLine(const TempFolder& folder, const std::string& name)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        const std::string text = folder.read(name);
        if (!text.empty() && text.back() == '\n')
            return text;
        QThread::msleep(20);
    }
    return folder.read(name);
}

}  // namespace kolv::test
