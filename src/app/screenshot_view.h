#pragma once
// Image1: the screenshot area. The picture is stretched to the whole area. A picture much
// larger than the area is decoded at the area's size, so a camera-sized JPEG costs no more
// than the area shows.

#include <QImage>
#include <QWidget>

#include <string>

namespace kolv::app {

class ScreenshotView final : public QWidget {
    Q_OBJECT
public:
    explicit ScreenshotView(QWidget* parent = nullptr);

    // Shows the picture at path (JPEG, GIF, BMP, ...). False, keeping what was shown, when it
    // cannot be read.
    bool load(const std::string& path);
    void clear();
    bool hasPicture() const { return !m_picture.isNull(); }
    const QImage& picture() const { return m_picture; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};

}  // namespace kolv::app
