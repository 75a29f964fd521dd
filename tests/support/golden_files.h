#pragma once
// The files a first use writes, byte for byte as the emulator reads them, written out once for
// the format tests and the dialog tests alike. Dates are the tests' moment, 2026-12-12 22:08:50.

#include <string>
#include <string_view>

namespace kolv::test::golden {

// The first line of kolv.cfg and renderer.cfg.
inline constexpr std::string_view kCreatedLine =
    ";Created with Quen's KoLv Front End 2026-12-12 22:08:50\r\n";

// kolv.cfg's first lines after its comment, as every version writes them at first use: the
// roms folder and the sound lines up to where the surround multiplier may follow.
inline std::string coreSoundLines(std::string_view romsFolder, std::string_view useSound = "yes")
{
    return "--roms-directory=" + std::string(romsFolder)
           + "\r\n--use-sound=" + std::string(useSound)
           + "\r\n"
             "--sound-filter-enable=no\r\n"
             "--sound-filter-cutoff=22050\r\n"
             "--sound-surround-lite-enable=no\r\n";
}

inline constexpr std::string_view kCoreStereoLine = "--sound-stereo-exciter=no\r\n";

// The processor lines that close version 0.5's kolv.cfg at first use.
inline constexpr std::string_view kCoreProcessorLines = "--use-fast-mem=yes\r\n"
                                                        "--use-fast-ram-lookup=yes\r\n"
                                                        "--code-buffer-size=8192\r\n"
                                                        "--use-interpreter=no\r\n"
                                                        "--use-fast-geometry=yes\r\n"
                                                        "--trop-buffer-size=8192\r\n"
                                                        "--disable-self-mod-check=no\r\n";

// renderer.cfg of a first use, after its comment line.
inline constexpr std::string_view kRendererFirstUse = "XSize = 640\r\n"
                                                      "YSize = 480\r\n"
                                                      "FullScreen = 0\r\n"
                                                      "ColorDepth = 32\r\n"
                                                      "ScanLines = 0\r\n"
                                                      "Blending = 0\r\n"
                                                      "Dithering = 0\r\n"
                                                      "ShowFPS = 1\r\n"
                                                      "FrameLimitation = 1\r\n"
                                                      "FrameSkipping = 0\r\n"
                                                      "FramerateDetection = 1\r\n"
                                                      "Filtering = 0\r\n"
                                                      "TextureCaching = 0\r\n"
                                                      "TextureType = 3\r\n"
                                                      "TurnDisplay = 0\r\n";

// glide_renderer.cfg's two header lines.
inline constexpr std::string_view kGlideHeader =
    "; WinKoLv Glide Renderer settings - Created with Quen's KoLv Front End 2026-12-12 22:08:50\r\n"
    "\r\n";

// glide_renderer.cfg of a first use (every default), after its header.
inline constexpr std::string_view kGlideFirstUse = "Resolution\t\t= 12\r\n"
                                                   "Filtering\t\t= 2\r\n"
                                                   "ShowFPS\t\t\t= 1\r\n"
                                                   "FrameLimitation\t\t= 1\r\n"
                                                   "FrameSkipping\t\t= 0\r\n"
                                                   "FramerateDetection\t= 1\r\n"
                                                   "FramerateManual\t\t= 100\r\n"
                                                   "Key_Filtering\t\t= 0x0\r\n"
                                                   "Key_ShowFPS\t\t= 0x0\r\n"
                                                   "Key_FrameLimitation\t= 0x0\r\n"
                                                   "Key_FrameSkipping\t= 0x0\r\n"
                                                   "Key_FramerateDetection\t= 0x0\r\n";

}  // namespace kolv::test::golden
