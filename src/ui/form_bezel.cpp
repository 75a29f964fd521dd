#include "ui/form_bezel.h"

#include "emulator/emulator_facts.h"
#include "platform/picture_loader.h"
#include "qt_text/qt_text.h"
#include "settings/settings_keys.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <utility>
#include <vector>

namespace kolv::ui {
namespace {

constexpr int kRetryMs = 500;
// The chooser's filter in the Windows form: a description, then "|" and the patterns.
constexpr const char* kPictureDescription =
    QT_TRANSLATE_NOOP("kolv::ui::FormBezel", "Graphic Files (*.jpg;*.gif;*.bmp)");
constexpr const char* kPicturePatterns = "|*.jpg;*.gif;*.bmp";

std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Qt reads a filter's patterns from its last bracketed part, separated by blanks; a Windows
// description usually repeats its patterns there, separated by ";".
QString qtNameFilter(std::string description, const std::string& patterns)
{
    const auto open = description.rfind('(');
    if (!description.empty() && description.back() == ')' && open != std::string::npos) {
        description.erase(open);
        while (!description.empty() && description.back() == ' ')
            description.pop_back();
    }
    QStringList list;
    for (const auto& pattern : splitAt(patterns, ';'))
        if (!pattern.empty())
            list << eightBitText(pattern);
    return QString::fromStdString(description) + QStringLiteral(" (") + list.join(QLatin1Char(' '))
           + QLatin1Char(')');
}

}  // namespace

QStringList openDialogFilters(const std::string& filter)
{
    std::string text = filter;
    if (text.empty() || text.back() != '|')
        text += '|';
    const auto parts = splitAt(text, '|');
    QStringList filters;
    // The last part is the empty text after the final "|".
    for (std::size_t i = 0; i + 2 < parts.size(); i += 2)
        filters << qtNameFilter(parts[i], parts[i + 1]);
    return filters;
}

std::string OpenDialog(QWidget* owner, const std::string& filter, const std::string& title,
                       const std::string& initialFolder)
{
    QFileDialog dialog(owner, QString::fromStdString(title), fileNameText(initialFolder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(openDialogFilters(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return fileNameBytes(dialog.selectedFiles().constFirst());
}

FormBezel::FormBezel(std::string gameLine, std::string currentScreenshotPath,
                     SettingsStore& settings, const QIcon& icon, QWidget* parent)
    : FormBezel(std::move(gameLine), std::move(currentScreenshotPath), settings, icon,
                std::make_unique<X11WindowHost>(), &OpenDialog, parent)
{
}

FormBezel::FormBezel(std::string gameLine, std::string currentScreenshotPath,
                     SettingsStore& settings, const QIcon& icon,
                     std::unique_ptr<EmulatorWindowHost> host, PictureChooser chooser,
                     QWidget* parent)
    : QDialog(parent),
      m_gameLine(std::move(gameLine)),
      m_screenshotPath(std::move(currentScreenshotPath)),
      m_settings(settings),
      m_host(std::move(host)),
      m_chooser(std::move(chooser))
{
    buildWindow(icon);
    buildMenu();
    load();
}

FormBezel::~FormBezel()
{
    // Before the frame's own window goes: a child window of another program would go with it.
    releaseEmulatorWindow();
}

void FormBezel::buildWindow(const QIcon& icon)
{
    // Only the frame needs a window of its own to be a parent of the emulator's window; its
    // siblings stay drawn by this window.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setObjectName(QStringLiteral("formBezel"));
    setWindowTitle(QStringLiteral("KoLv"));
    setWindowIcon(icon);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->installEventFilter(this);
    m_pictures = new PictureLoader(this);
    connect(m_pictures, &PictureLoader::loaded, this, [this](const QImage& picture) {
        if (!picture.isNull())
            showPicture(picture);
    });

    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setAttribute(Qt::WA_NativeWindow);
    m_picture->setPalette(black);
    m_picture->setAutoFillBackground(true);
    m_picture->installEventFilter(this);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kRetryMs);
    connect(m_timer, &QTimer::timeout, this, &FormBezel::attachEmulatorWindow);

    // Maximised; the whole screen also where no window manager maximises.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void FormBezel::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuMainOptions"));
    // The three sizes are one choice, shown as such.
    auto* sizes = new QActionGroup(m_menu);
    sizes->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int index = 0; index < kMenuItemCount; ++index) {
        const auto& item = kBezelMenu[static_cast<std::size_t>(index)];
        const bool separator = index == kMenuSeparator;
        // The table's "-" stands for the line itself, which some styles would label with it.
        auto* action = new QAction(separator ? QString() : shownText(item.text), m_menu);
        action->setObjectName(QStringLiteral("mnuOptions_%1").arg(index));
        action->setSeparator(separator);
        if (item.action == BezelMenuAction::ChooseSize) {
            action->setCheckable(true);
            sizes->addAction(action);
        }
        connect(action, &QAction::triggered, this, [this, index] { clickMenuItem(index); });
        m_menu->addAction(action);
        m_items[static_cast<std::size_t>(index)] = action;
    }
    buildStopItem();
}

void FormBezel::buildStopItem()
{
    m_stopSeparator = m_menu->addSeparator();
    m_stopEmulator = m_menu->addAction(tr("&Stop Emulator"));
    m_stopEmulator->setObjectName(QStringLiteral("mnuStopEmulator"));
    m_stopEmulator->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    // The shortcut works with the menu closed too.
    addAction(m_stopEmulator);
    for (QAction* action : {m_stopSeparator, m_stopEmulator})
        action->setVisible(false);
    connect(m_menu, &QMenu::aboutToShow, this, &FormBezel::refreshStopItem);
    connect(m_stopEmulator, &QAction::triggered, this, [this] {
        if (m_stop)
            m_stop();
    });
}

void FormBezel::setStopEmulator(std::function<bool()> running, std::function<void()> stop)
{
    m_emulatorRunning = std::move(running);
    m_stop = std::move(stop);
    const bool offered = m_emulatorRunning && m_stop;
    for (QAction* action : {m_stopSeparator, m_stopEmulator})
        action->setVisible(offered);
    refreshStopItem();
}

// Asked when the menu opens and when the key comes, not when the window opens: under Wine the
// answer takes a round trip to the batch runner, which would delay the window.
void FormBezel::refreshStopItem()
{
    m_stopEmulator->setEnabled(m_emulatorRunning && m_emulatorRunning());
}

void FormBezel::load()
{
    // A game line that is empty names no key of its own.
    const std::string picture =
        m_gameLine.empty()
            ? m_screenshotPath
            : m_settings.read(std::string(sections::Background), m_gameLine, m_screenshotPath);
    loadPicture(picture);
    m_timer->start();
    // The timer alone would leave the emulator's window on the desktop for up to its interval;
    // the window system tells the moment a window gets the title.
    m_watch = m_host->watchTopLevels(emulatorWindowTitle(), m_picture->winId(), [this] {
        if (!m_host->holdsWindow())
            attachEmulatorWindow();
    });
    // The stored size is applied by performing its menu item, whatever item that is.
    if (const auto item = sizeSettingItem(readSettingText(m_settings, keys::BackgroundSize)))
        clickMenuItem(*item);
}

void FormBezel::setLog(RunLog log)
{
    m_pictures->setLog(std::move(log));
}

bool FormBezel::decodingPicture() const
{
    return m_pictures->busy();
}

QSize FormBezel::deviceSize() const
{
    return size() * devicePixelRatioF();
}

void FormBezel::loadPicture(const std::string& path)
{
    // Smooth stretching of a screenful would hold up this thread, and with it the catching of
    // the emulator's window: the worker stretches it to the window's pixels.
    m_picturePath = path;
    m_requestedSize = deviceSize();
    m_pictures->request({path}, m_requestedSize, PictureFit::Stretch);
}

void FormBezel::showPicture(const QImage& picture)
{
    // A picture made for another size of the window stands in, roughly stretched, until the
    // worker brings the smooth one.
    const QImage fitted =
        picture.size() == deviceSize()
            ? picture
            : picture.scaled(deviceSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmap shown = QPixmap::fromImage(fitted);
    shown.setDevicePixelRatio(devicePixelRatioF());
    m_image->setPixmap(shown);
}

void FormBezel::fitPictureToWindow()
{
    if (deviceSize() == m_requestedSize || m_picturePath.empty())
        return;
    if (const QPixmap shown = m_image->pixmap(); !shown.isNull())
        showPicture(shown.toImage());
    loadPicture(m_picturePath);
}

void FormBezel::clickMenuItem(int index)
{
    switch (bezelMenuAction(index)) {
    case BezelMenuAction::ChoosePicture:
        choosePicture();
        break;
    case BezelMenuAction::ChooseSize:
        chooseSize(index);
        break;
    case BezelMenuAction::Nothing:
        break;
    }
}

void FormBezel::choosePicture()
{
    const QString filter = tr(kPictureDescription) + QLatin1String(kPicturePatterns);
    const std::string path = m_chooser(this, filter.toStdString(),
                                       tr("Open Background Graphic").toStdString(), std::string());
    if (path.empty())
        return;
    // A picture that cannot be shown is still the user's choice for this game.
    loadPicture(path);
    if (!m_gameLine.empty())
        m_settings.write(std::string(sections::Background), m_gameLine, path);
}

void FormBezel::chooseSize(int index)
{
    for (int other = 0; other < kMenuItemCount; ++other)
        if (bezelMenuAction(other) == BezelMenuAction::ChooseSize)
            m_items[static_cast<std::size_t>(other)]->setChecked(other == index);
    m_size = bezelMenuSize(index).value_or(BezelSize{});
    attachEmulatorWindow();
    writeSettingText(m_settings, keys::BackgroundSize, sizeSettingText(index));
}

void FormBezel::attachEmulatorWindow()
{
    layOut();
    if (!m_host->holdsWindow() && !m_host->catchWindow(emulatorWindowTitle()))
        return;  // the timer tries again
    const WId frame = m_picture->winId();
    // Measured on the window caught: most windows draw nothing of their own around the picture.
    const BezelGeometry placed = placement(m_host->frameExtents());
    m_host->placeFrame(frame, placed.frame);
    m_host->placeWindow(frame, placed.caughtWindow);
    m_timer->stop();
}

BezelGeometry FormBezel::placement(FrameExtents extents) const
{
    // The window system's own count of the window's pixels where it gives one: at a scale of 2 an
    // odd number of them has no logical size.
    const qreal scale = devicePixelRatioF();
    const WId window = internalWinId();
    const DeviceSize size =
        (window ? m_host->windowSize(window) : std::nullopt)
            .value_or(DeviceSize{qRound(width() * scale), qRound(height() * scale)});
    return bezelGeometry(size, scale, m_size, extents);
}

void FormBezel::layOut()
{
    m_image->setGeometry(0, 0, width(), height());
    const BezelGeometry placed = placement({});
    const PixelRect& logical = placed.logicalFrame;
    m_picture->setGeometry(logical.left, logical.top, logical.width, logical.height);
    // At a fractional scale logical pixels miss some device pixels: the frame's own window goes
    // exactly where the game's resolution needs it.
    if (const WId frame = m_picture->internalWinId())
        m_host->placeFrame(frame, placed.frame);
}

void FormBezel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_escape)
        m_escape = m_host->grabEscape(
            winId(),
            [this] { QMetaObject::invokeMethod(this, &FormBezel::reject, Qt::QueuedConnection); },
            // Shift+F5 as the item's shortcut, also while the game's window has the focus.
            [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        refreshStopItem();
                        m_stopEmulator->trigger();
                    },
                    Qt::QueuedConnection);
            });
}

void FormBezel::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
    fitPictureToWindow();
}

bool FormBezel::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_image || watched == m_picture)
        && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            m_menu->popup(mouse->globalPosition().toPoint());
        attachEmulatorWindow();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FormBezel::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey =
        event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey) {
        QDialog::keyPressEvent(event);
        return;
    }
    // No pointer to open it at: the middle of the window, over the frame.
    m_menu->popup(mapToGlobal(rect().center()));
    event->accept();
}

void FormBezel::done(int result)
{
    m_escape.reset();
    releaseEmulatorWindow();
    QDialog::done(result);
}

void FormBezel::releaseEmulatorWindow()
{
    // The timer and the watch first, so that nothing catches the window again on its way out.
    m_timer->stop();
    m_watch.reset();
    m_host->releaseWindow();
}

}  // namespace kolv::ui
