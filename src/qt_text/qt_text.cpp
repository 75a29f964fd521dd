/*
 * Turns the core's bytes into Qt text and back: file names go through Qt's file-name codec, 8-bit
 * text maps each byte to one Latin-1 character, and readable core text is looked up in the shared
 * translation context.
 */
#include "qt_text/qt_text.h"

#include "common/shown_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

namespace kolv {

QString fileNameText(std::string_view bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string fileNameBytes(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

QString eightBitText(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string eightBitBytes(const QString& text)
{
    // A character outside Latin-1 does not keep its value in the bytes returned.
    return text.toLatin1().toStdString();
}

QString shownText(std::string_view english)
{
    return QCoreApplication::translate(kTextContext, std::string(english).c_str());
}

}  // namespace kolv
