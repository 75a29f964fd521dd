#pragma once
// Decoding pictures off the window's thread. A window asks for a picture and goes on; the
// decoded picture comes back to the window's thread as a signal. One picture is decoded at a
// time: a request made while one is being decoded waits, and replaces any request that was
// waiting before it, so quick selections never pile up work. Only the latest request's result
// is ever delivered; a result for a selection that is no longer current is dropped.
//
// Every picture is read with readPicture's budget; one that stands where a picture is looked
// for but is not decoded is written to the log with the reason.

#include "common/run_log.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThreadPool>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kolv {

// How a decoded picture is fitted to the area it is asked for.
enum class PictureFit {
    Within,   // as decoded: shrunk only when it is much larger (see readPicture)
    Stretch,  // stretched to exactly the area, so that showing it scales nothing
};

class PictureLoader final : public QObject {
    Q_OBJECT
public:
    explicit PictureLoader(QObject* parent = nullptr);
    // Waits for a decode in flight (one picture, within the budget); its result is dropped.
    ~PictureLoader() override;
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Where pictures that cannot be decoded are noted.
    void setLog(RunLog log) { m_log = std::move(log); }

    // Decodes the first of candidates that decodes, at area (see readPicture), fitted to it.
    void request(std::vector<std::string> candidates, QSize area,
                 PictureFit fit = PictureFit::Within);
    // Forgets the waiting request and drops the result of the one being decoded.
    void cancel();
    // True from a request until its result (or a later request's) has been delivered.
    bool busy() const { return m_decoding || m_waiting.has_value(); }

Q_SIGNALS:
    // The latest request's result: the picture (null when no candidate decoded) and how long
    // the decode took.
    void loaded(const QImage& picture, qint64 spentMs);

private:
    struct Request {
        std::vector<std::string> candidates;
        QSize area;
        PictureFit fit = PictureFit::Within;
        quint64 ticket = 0;
    };

    // What a decode found: the picture, and the candidates that were there but could not be
    // decoded, with the reasons.
    struct Result {
        QImage picture;
        std::vector<std::pair<std::string, std::string>> problems;
        qint64 spentMs = 0;
    };

    void start(Request request);
    void finished(quint64 ticket, const Result& result);

    RunLog m_log;
    std::set<std::string> m_noted;  // each unreadable picture is logged once
    std::optional<Request> m_waiting;
    bool m_decoding = false;
    quint64 m_latest = 0;  // the ticket of the latest request; older results are dropped
    QThreadPool m_worker;  // last member: destroyed (and waited for) first
};

}  // namespace kolv
