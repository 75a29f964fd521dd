// kolv-standin-win.exe: the stand-in emulator as a Windows console program, for running the front
// end against Wine. It shares the native stand-in's rules (arguments, report, errors, version
// from its own length) and adds what only a Windows program can show: the raw command line it
// was given and its working folder, recorded when KOLV_STANDIN_LAUNCH_FILE names a file.

#include "common/files.h"
#include "emulator/detection.h"
#include "emulator/emulator_facts.h"
#include "standin_arguments.h"
#include "standin_options.h"
#include "standin_report.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using namespace kolv::standin;

constexpr std::string_view kLaunchFileVariable = "KOLV_STANDIN_LAUNCH_FILE";

void writeOut(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// Appends in one write, so that starts running side by side do not mix their records.
void appendFile(const std::string& path, const std::string& bytes)
{
    const HANDLE file =
        CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool done =
        file != INVALID_HANDLE_VALUE
        && WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
        && written == bytes.size();
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    if (!done)
        std::fputs(("cannot record in '" + path + "'\n").c_str(), stderr);
}

// The whole of a regular file of at most a few megabytes, as the shared reader takes it;
// through the Windows API, which keeps the C++ streams out of this small program.
std::optional<std::string> readFile(const std::string& path)
{
    constexpr DWORD kLargest = 4 * 1024 * 1024;
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char buffer[16384];
    DWORD got = 0;
    bool readable = true;
    while ((readable = ReadFile(file, buffer, sizeof buffer, &got, nullptr)) && got > 0
           && bytes.size() < kLargest)
        bytes.append(buffer, got);
    CloseHandle(file);
    if (!readable)
        return std::nullopt;
    return bytes.substr(0, kLargest);
}

std::string currentFolder()
{
    char buffer[MAX_PATH * 4];
    const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    return std::string(buffer, length < sizeof buffer ? length : 0);
}

// The raw command line, then the argument record, then the working folder, each ended by a
// NUL byte (the argument record ends its own parts).
std::string launchRecord(int argc, char** argv)
{
    return std::string(GetCommandLineA()) + '\0' + argumentsRecord({argv, argv + argc})
           + currentFolder() + '\0';
}

ExecutableFacts ownExecutable()
{
    char buffer[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    ExecutableFacts facts;
    facts.path = std::string(buffer, length < sizeof buffer ? length : 0);
    facts.length = kolv::fileLength(facts.path);
    facts.version =
        kolv::versionFor(facts.length.value_or(0), kolv::modificationTimeLocal(facts.path));
    return facts;
}

struct WindowState {
    std::string text;
};

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            DestroyWindow(window);
        return 0;
    case WM_TIMER:
        DestroyWindow(window);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SetTextColor(dc, RGB(0xE0, 0xE0, 0xE0));
        SetBkMode(dc, TRANSPARENT);
        const auto* state =
            reinterpret_cast<const WindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (state)
            DrawTextA(dc, state->text.c_str(), static_cast<int>(state->text.size()), &client,
                      DT_LEFT | DT_TOP | DT_NOPREFIX);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

int showWindow(const StandinRun& run, const StandinOptions& options)
{
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = "KolvStandin";
    RegisterClassA(&windowClass);

    // The client area has the game's size, as the emulator's has.
    RECT frame{0, 0, run.window.width, run.window.height};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    WindowState state{reportText(run)};
    const HWND window =
        CreateWindowA("KolvStandin", kolv::emulatorWindowTitle().c_str(), WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    if (options.exitAfterMs)
        SetTimer(window, 1,
                 static_cast<UINT>(std::min<std::uint64_t>(*options.exitAfterMs, 0x7FFFFFFF)),
                 nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const StandinOptions options =
        readOptions([](const char* name) -> const char* { return std::getenv(name); });
    if (!options.warnings.empty())
        std::fputs(options.warnings.c_str(), stderr);
    if (const char* launchFile = std::getenv(std::string(kLaunchFileVariable).c_str()))
        appendFile(launchFile, launchRecord(argc, argv));
    if (options.argumentsFile)
        appendFile(*options.argumentsFile, argumentsRecord({argv, argv + argc}));
    for (std::uint64_t done = 0; done < options.floodBytes;) {
        const auto piece =
            static_cast<std::size_t>(std::min<std::uint64_t>(64 * 1024, options.floodBytes - done));
        writeOut(floodText(done, piece));
        done += piece;
    }

    const StandinRun run =
        prepareRun(parseArguments({argv + 1, argv + argc}), ownExecutable(), &readFile);
    writeOut(reportText(run));
    if (!run.starts)
        return 1;
    if (options.exitAfterMs == 0u)
        return 0;
    return showWindow(run, options);
}
