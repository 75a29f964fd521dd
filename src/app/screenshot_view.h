#pragma once
// Image1: the screenshot area. The picture is stretched to the whole area. A picture much
// larger than the area is decoded at the area's size, so a camera-sized JPEG costs no more
// than the area shows. Pictures are decoded off the window's thread: what was shown stays
// until the new picture is ready, and a selection never waits for a decode.

#include "common/run_log.h"
#include "ui/accessibility.h"

#include <QImage>

#include <string>
#include <vector>

namespace kolv {
class PictureLoader;
}

namespace kolv::app {

class ScreenshotView final : public ui::PictureArea {
    Q_OBJECT
public:
    explicit ScreenshotView(QWidget* parent = nullptr);

    // Where pictures that cannot be decoded are noted.
    void setLog(RunLog log);
    // Shows the first of candidates (JPEG, GIF, BMP, ...) that decodes, or nothing when none
    // does; an empty list shows nothing at once.
    void showFirstOf(std::vector<std::string> candidates);
    // Shows path next; what is shown stays when it cannot be decoded.
    void showNext(const std::string& path);
    // True while a picture asked for is still being decoded.
    bool decoding() const;
    bool hasPicture() const { return !m_picture.isNull(); }
    const QImage& picture() const { return m_picture; }

Q_SIGNALS:
    void clicked();
    // What shows is settled after a showFirstOf or showNext; spentMs is how long the decode
    // took.
    void settled(qint64 spentMs);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void request(std::vector<std::string> candidates, bool keepOnFailure);
    void onLoaded(const QImage& picture, qint64 spentMs);

    QImage m_picture;
    PictureLoader* m_loader = nullptr;
    bool m_keepOnFailure = false;
};

}  // namespace kolv::app
