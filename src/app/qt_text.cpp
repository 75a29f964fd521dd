/*
 * Converts the core's byte strings to and from QString: paths through Qt's file-name codec, 8-bit
 * text as Latin-1.
 */
#include "app/qt_text.h"

#include <QFile>

namespace kolv::ui {

QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string pathBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString eightBitText(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace kolv::ui
