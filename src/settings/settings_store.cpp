/*
 * Keeps values in a map keyed by (section, key) and logs every write, so a key written twice
 * appears twice in the log but keeps only its last text.
 */
#include "settings/settings_store.h"

namespace kolv {

std::string MemorySettingsStore::read(const std::string& section, const std::string& key,
                                      const std::string& fallback) const
{
    const auto it = m_values.find({section, key});
    return it == m_values.end() ? fallback : it->second;
}

void MemorySettingsStore::write(const std::string& section, const std::string& key,
                                const std::string& text)
{
    m_values[{section, key}] = text;
    m_log.emplace_back(section, key);
}

bool MemorySettingsStore::contains(const std::string& section, const std::string& key) const
{
    return m_values.count({section, key}) > 0;
}

}  // namespace kolv
