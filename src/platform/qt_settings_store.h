#pragma once
// The settings store on QSettings: an INI file per user, "KolvFE/KolvFE.ini" in the user's
// configuration folder ($XDG_CONFIG_HOME on Linux), groups [Settings] and [BG].

#include "settings/settings_store.h"

#include <QSettings>

#include <memory>
#include <optional>
#include <string>

namespace kolv {

class QtSettingsStore final : public SettingsStore {
public:
    // The user's store: organisation and application "KolvFE".
    QtSettingsStore();
    // A store in the given INI file (tests, tools).
    explicit QtSettingsStore(const QString& iniFile);

    std::string read(const std::string& section, const std::string& key,
                     const std::string& fallback) const override;
    void write(const std::string& section, const std::string& key,
               const std::string& text) override;

    QString fileName() const { return m_settings->fileName(); }

private:
    std::optional<std::string> eightBitValueInFile(const std::string& section,
                                                   const std::string& key) const;

    std::unique_ptr<QSettings> m_settings;
};

// The key under which QSettings keeps a key of ours. A game line may hold '/' or '\', which
// QSettings would take as group separators, and 8-bit characters that must come back as the
// same bytes, so those (and '%') are written as %XX.
QString settingsKeyFor(const std::string& section, const std::string& key);

}  // namespace kolv
