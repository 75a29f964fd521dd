// kolvfe-batchrun.exe: runs KolvFE.bat under Wine the way the command shell runs it on
// Windows, without a shell reading any of it. The one line is read in the ANSI code page, the
// "> file" at its end becomes the program's standard output, and the rest of the line goes to
// CreateProcessW exactly as written, so the emulator gets the raw command line and argv it gets
// on Windows. It does not wait for the emulator.
//
// "kolvfe-batchrun.exe --keep-alive" instead says "ready" on its standard output (Wine and its
// server are then up) and runs until its standard input ends; the front end holds one of
// those while it runs, so that Wine's server stays up between launches. Each line "run FOLDER"
// it reads (FOLDER in the ANSI code page) runs FOLDER\KolvFE.bat as above, in FOLDER: a
// launch then costs the emulator's own start and nothing more. It holds the process it started
// last, so that the front end can ask whether it still runs and end it ("status", "stop"),
// without ending Wine's server or this runner.

#include "wine/batch_runner_protocol.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace {

std::wstring wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length);
    return result;
}

bool readFile(const wchar_t* path, std::string& bytes)
{
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return true;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct BatchLine {
    std::string command;
    std::string outputFile;  // empty: no redirection
};

// The first line, split at the last '>' outside double quotes.
BatchLine splitLine(const std::string& bytes)
{
    const std::string line = bytes.substr(0, bytes.find_first_of("\r\n"));
    bool quoted = false;
    std::size_t redirect = std::string::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '>' && !quoted)
            redirect = i;
    }
    if (redirect == std::string::npos)
        return {trimmed(line), {}};
    std::string file = trimmed(line.substr(redirect + 1));
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
        file = file.substr(1, file.size() - 2);
    return {trimmed(line.substr(0, redirect)), file};
}

HANDLE openOutput(const std::wstring& path)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void writeText(HANDLE handle, const std::string& text)
{
    DWORD written = 0;
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string systemMessage(DWORD code)
{
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length ? trimmed(std::string(text, length)) : std::string();
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message + " (" + std::to_string(code) + ")";
}

// folder + "\\" + name, or name alone when folder is empty (the working folder).
std::wstring inFolder(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    return folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

// The process started last, held while it may be asked about.
class HeldProcess {
public:
    HeldProcess() = default;
    ~HeldProcess() { hold({}); }
    HeldProcess(const HeldProcess&) = delete;
    HeldProcess& operator=(const HeldProcess&) = delete;

    void hold(const PROCESS_INFORMATION& process)
    {
        if (m_process.hProcess)
            CloseHandle(m_process.hProcess);
        m_process = process;
    }
    bool running() const
    {
        return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
    }
    // Ends it at once: a Windows program has no request to end that every one answers
    // promptly under Wine.
    std::string_view stop() const;

private:
    PROCESS_INFORMATION m_process{};
};

std::string_view HeldProcess::stop() const
{
    namespace protocol = kolv::wine::batchrun;
    constexpr DWORD kEndWaitMs = 1000;
    if (!running())
        return protocol::StoppedAlready;
    TerminateProcess(m_process.hProcess, 1);
    return WaitForSingleObject(m_process.hProcess, kEndWaitMs) == WAIT_OBJECT_0
               ? protocol::StoppedTerminated
               : protocol::StoppedNot;
}

// Runs folder\KolvFE.bat in folder; an empty folder is the working folder. The process
// started goes to held, when given.
int runBatch(const std::wstring& folder, HeldProcess* held = nullptr)
{
    std::string bytes;
    if (!readFile(inFolder(folder, L"KolvFE.bat").c_str(), bytes))
        return 2;
    const BatchLine line = splitLine(bytes);
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const bool redirected = !line.outputFile.empty();
    if (redirected) {
        output = openOutput(inFolder(folder, wide(line.outputFile)));
        if (output == INVALID_HANDLE_VALUE)
            return 3;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = wide(line.command);
    PROCESS_INFORMATION process{};
    int status = 0;
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        CloseHandle(process.hThread);
        process.hThread = nullptr;
        if (held)
            held->hold(process);
        else
            CloseHandle(process.hProcess);
    } else {
        writeText(output, "ERROR: cannot start " + line.command + ": "
                              + systemMessage(GetLastError()) + "\r\n");
        status = 4;
    }
    if (redirected)
        CloseHandle(output);
    return status;
}

void answer(std::string_view text)
{
    writeText(GetStdHandle(STD_OUTPUT_HANDLE), std::string(text) + "\n");
}

void serve(const std::string& request, HeldProcess& held)
{
    namespace protocol = kolv::wine::batchrun;
    if (request.starts_with(protocol::Run))
        runBatch(wide(request.substr(protocol::Run.size())), &held);
    else if (request == protocol::Status)
        answer(held.running() ? protocol::Running : protocol::NotRunning);
    else if (request == protocol::Stop)
        answer(held.stop());
}

int keepAlive()
{
    answer(kolv::wine::batchrun::Ready);
    HeldProcess held;
    std::string pending;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &got, nullptr)
           && got > 0) {
        pending.append(buffer, got);
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            std::string request = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!request.empty() && request.back() == '\r')
                request.pop_back();
            serve(request, held);
        }
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 2 && std::wstring(argv[1]) == L"--keep-alive")
        return keepAlive();
    // The one-shot form: KolvFE.bat of the working folder.
    return runBatch(std::wstring());
}
