/*
 * Runs decodes on a one-thread pool and hands each result back by a queued call on the loader's
 * thread. Every request takes a ticket from a running counter; cancel and newer requests move the
 * counter on, so finished emits only while the ticket still matches. A request made during a
 * decode waits in m_waiting, overwriting any earlier one, and finished starts it before anything
 * is delivered.
 */
#include "platform/picture_loader.h"

#include "platform/picture_file.h"

#include <QElapsedTimer>

namespace kolv {

PictureLoader::PictureLoader(QObject* parent) : QObject(parent)
{
    m_worker.setMaxThreadCount(1);
}

PictureLoader::~PictureLoader()
{
    // The worker posts its result to this object; once it is done nothing more is posted, and
    // what was posted goes with the object.
    m_worker.clear();
    // clear drops a run not yet started; waitForDone then waits out the one running.
    m_worker.waitForDone();
}

void PictureLoader::request(std::vector<std::string> candidates, QSize area, PictureFit fit)
{
    Request next{std::move(candidates), area, fit, ++m_latest};
    if (m_decoding) {
        m_waiting = std::move(next);
        return;
    }
    start(std::move(next));
}

void PictureLoader::cancel()
{
    m_waiting.reset();
    ++m_latest;
}

void PictureLoader::start(Request request)
{
    m_decoding = true;
    m_worker.start([this, request = std::move(request)] {
        QElapsedTimer clock;
        clock.start();
        Result result;
        // Candidates are tried in order; problems are kept for every one tried, including those
        // before the one that decodes.
        for (const std::string& path : request.candidates) {
            PictureRead read = decodePicture(path, request.area);
            if (!read.problem.empty())
                result.problems.emplace_back(path, std::move(read.problem));
            if (!read.image.isNull()) {
                result.picture = std::move(read.image);
                break;
            }
        }
        // Smooth scaling of a screenful takes long enough to hold up the window's thread.
        if (request.fit == PictureFit::Stretch && !request.area.isEmpty()
            && !result.picture.isNull())
            result.picture = result.picture.scaled(request.area, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
        result.spentMs = clock.elapsed();
        QMetaObject::invokeMethod(
            this, [this, ticket = request.ticket, result] { finished(ticket, result); },
            Qt::QueuedConnection);
    });
}

void PictureLoader::finished(quint64 ticket, const Result& result)
{
    for (const auto& [path, problem] : result.problems) {
        // insert's second is false for a path already logged.
        if (m_noted.insert(path).second)
            m_log.line("unreadable " + path + ": " + problem);
    }
    m_decoding = false;
    // The waiting request is newer, so this result is never delivered; starting it at once keeps
    // one decode in flight.
    if (m_waiting) {
        Request next = std::move(*m_waiting);
        m_waiting.reset();
        start(std::move(next));
        return;
    }
    if (ticket == m_latest)
        Q_EMIT loaded(result.picture, result.spentMs);
}

}  // namespace kolv
