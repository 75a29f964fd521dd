#pragma once
// What the front end knows about the emulator and its plug-ins without loading them: file
// names, the lengths that identify versions and renderers, credit lines and the window title.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kolv {

namespace files {
inline constexpr std::string_view Emulator = "Kolv.exe";
inline constexpr std::string_view Renderer = "renderer.klv";
inline constexpr std::string_view D3dPlugin = "d3d_renderer.klv";
inline constexpr std::string_view OglPlugin = "ogl_renderer.klv";
inline constexpr std::string_view GlidePlugin = "glide_renderer.klv";
inline constexpr std::string_view ControllerPlugin = "controller.klv";
inline constexpr std::string_view KailleraClient = "kailleraclient.dll";
inline constexpr std::string_view Trainer = "Kolv 0.9 Trainer.exe";
inline constexpr std::string_view GameList = "gamelist.txt";
inline constexpr std::string_view BatchFile = "KolvFE.bat";
inline constexpr std::string_view OutputFile = "output.txt";
// The emulator's configuration files in its folder.
inline constexpr std::string_view CoreConfig = "kolv.cfg";
inline constexpr std::string_view RendererConfig = "renderer.cfg";
inline constexpr std::string_view GlideConfig = "glide_renderer.cfg";
inline constexpr std::string_view ControllerConfig = "controller.cfg";
}  // namespace files

// The options that hand the emulator a core and a renderer configuration file; the path
// follows the '=' directly.
namespace options {
inline constexpr std::string_view CoreFile = "--use-config-file=";
inline constexpr std::string_view RendererFile = "--use-renderer-cfg-file=";
}  // namespace options

// The emulator versions the front end tells apart.
namespace versions {
inline constexpr std::string_view V05 = "0.5";
inline constexpr std::string_view V09 = "0.9";
inline constexpr std::string_view V10 = "1.0";
inline constexpr std::string_view V101 = "1.01";
inline constexpr std::string_view V102 = "1.02";
}  // namespace versions

// Lengths of Kolv.exe that identify a version; every other length is "0.9".
inline constexpr std::uintmax_t kLengthV05 = 434176;   // 0x6A000
inline constexpr std::uintmax_t kLengthV102 = 651264;  // 0x9F000
inline constexpr std::uintmax_t kLengthV10x = 647168;  // 0x9E000: "1.0" or "1.01" by date

// Lengths of renderer.klv that identify a renderer.
inline constexpr std::array<std::uintmax_t, 2> kGlideRendererLengths = {294912, 299008};
inline constexpr std::uintmax_t kOglRendererLength = 204800;

// The front end's name as its messages and the configuration files' first lines spell it.
inline constexpr std::string_view kApplicationTitle = "KoLv Front End";

// The front end's own credit line and home page (About box, second credit label,
// controller.cfg's header). The build reads the home page from here for the package and the
// AppStream metadata.
// The credit line is short: the switches stand on the label's right part.
inline constexpr std::string_view kFrontEndCredit = "(c) 2004 KolvFE team";
inline constexpr std::string_view kFrontEndHomePage = "https://github.com/kolvfe/kolvfe";

// The emulator's credit line for a version: "KoLv 1.02 (c) ..." for the 1.0 family,
// "Kolv 2002 0.9-beta (c) ..." before it.
std::string emulatorCreditLine(std::string_view version);

// The emulator makers' home page (the tool tip of the emulator's credit line).
inline constexpr std::string_view kEmulatorHomePage = "https://kolv.example.org/";

// The one title of the emulator's window, the same for every version.
std::string emulatorWindowTitle();

}  // namespace kolv
