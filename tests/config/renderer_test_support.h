#pragma once
// What the renderer.cfg tests share: short names and the two ways a dialog
// Load starts.

#include "common/clock.h"
#include "config/renderer_settings.h"
#include "config_test_support.h"

#include <string_view>

namespace kolv::test {

using Settings = RendererSettings;
using Box = RendererBox;
using State = TriState;
using Text = RendererText;
using List = RendererList;

// Load without a file.
inline Settings loadedWithoutFile()
{
    Settings settings;
    settings.selectStartEntries();
    return settings;
}

// Load on a file of this text.
inline Settings loadedFrom(std::string_view text)
{
    Settings settings = loadedWithoutFile();
    settings.readText(text);
    return settings;
}

}  // namespace kolv::test
