#include "platform/qt_settings_store.h"

#include "common/regular_file.h"
#include "qt_text/qt_text.h"
#include "settings/ini_raw_value.h"

#include <QStringList>
#include <QVariant>

namespace kolv {
namespace {

bool needsEscape(unsigned char c)
{
    return c < 0x20 || c >= 0x7F || c == '%' || c == '/' || c == '\\';
}

QString escapedKey(const std::string& key)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    QString escaped;
    for (const char raw : key) {
        const auto c = static_cast<unsigned char>(raw);
        if (needsEscape(c)) {
            escaped += QLatin1Char('%');
            escaped += QLatin1Char(hex[c >> 4]);
            escaped += QLatin1Char(hex[c & 0xF]);
        } else {
            escaped += QLatin1Char(raw);
        }
    }
    return escaped;
}

bool isUtf8(const std::string& bytes)
{
    const QByteArray array = QByteArray::fromStdString(bytes);
    return QString::fromUtf8(array).toUtf8() == array;
}

// Values that are valid UTF-8 are stored as readable text, so that a user can edit them
// (AppPath); any other bytes are stored as a byte array, which round-trips exactly.
QVariant storedValue(const std::string& text)
{
    if (isUtf8(text))
        return QString::fromStdString(text);
    return QByteArray::fromStdString(text);
}

std::string valueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    // An unquoted comma in a hand-edited value makes QSettings split it into a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toUtf8().toStdString();
    return value.toString().toUtf8().toStdString();
}

}  // namespace

QString settingsKeyFor(const std::string& section, const std::string& key)
{
    return escapedKey(section) + QLatin1Char('/') + escapedKey(key);
}

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("KolvFE"), QStringLiteral("KolvFE")))
{
}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

std::string QtSettingsStore::read(const std::string& section, const std::string& key,
                                  const std::string& fallback) const
{
    if (m_settings->status() != QSettings::NoError)
        return fallback;
    const QVariant value = m_settings->value(settingsKeyFor(section, key));
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QStringList) {
        if (auto own = eightBitValueInFile(section, key))
            return std::move(*own);
    }
    return valueText(value);
}

// QSettings reads the file as UTF-8: the bytes of an 8-bit code page in a hand-edited value
// come back replaced, or cut short inside quotes. Such a value is taken from the file itself.
std::optional<std::string> QtSettingsStore::eightBitValueInFile(const std::string& section,
                                                                const std::string& key) const
{
    const BoundedRead file = readConfigFile(fileNameBytes(m_settings->fileName()));
    if (isUtf8(file.bytes))
        return std::nullopt;
    auto own =
        rawIniValue(file.bytes, escapedKey(section).toStdString(), escapedKey(key).toStdString());
    if (own && isUtf8(*own))
        return std::nullopt;
    return own;
}

void QtSettingsStore::write(const std::string& section, const std::string& key,
                            const std::string& text)
{
    // A store that could not be read is not overwritten: writing would lose what it holds.
    if (m_settings->status() == QSettings::FormatError)
        return;
    m_settings->setValue(settingsKeyFor(section, key), storedValue(text));
    m_settings->sync();
}

}  // namespace kolv
