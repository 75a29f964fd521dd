#pragma once
// The per-user settings store: text values addressed by section and key. The application name
// ("KolvFE") is fixed by the store itself.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kolv {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or fallback when the key is absent or the store cannot be read.
    virtual std::string read(const std::string& section, const std::string& key,
                             const std::string& fallback) const = 0;
    // Stores the text; a write that fails is ignored and leaves the previous text.
    virtual void write(const std::string& section, const std::string& key,
                       const std::string& text) = 0;
};

// A store held in memory, for tests and for runs that must not touch the user's store.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string read(const std::string& section, const std::string& key,
                     const std::string& fallback) const override;
    void write(const std::string& section, const std::string& key,
               const std::string& text) override;

    bool contains(const std::string& section, const std::string& key) const;
    // Every write in the order it happened, as (section, key) pairs.
    const std::vector<std::pair<std::string, std::string>>& writeLog() const { return m_log; }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    std::vector<std::pair<std::string, std::string>> m_log;
};

}  // namespace kolv
