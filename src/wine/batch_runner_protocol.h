#pragma once
// What KolvFE and its kept Windows batch runner (kolvfe-batchrun.exe --keep-alive) say to each
// other: one request a line on the runner's standard input, one answer a line on its standard
// output. Shared by both programs, so each word is written once.

#include <string_view>

namespace kolv::wine::batchrun {

// Said once, when Wine and its server are up.
inline constexpr std::string_view Ready = "ready";

// "run FOLDER": runs FOLDER\KolvFE.bat (FOLDER in the ANSI code page); no answer. The runner
// holds the process it started last, for the two requests below.
inline constexpr std::string_view Run = "run ";

// "status": whether that process still runs.
inline constexpr std::string_view Status = "status";
inline constexpr std::string_view Running = "running";
inline constexpr std::string_view NotRunning = "not-running";

// "stop": the process is ended at once (TerminateProcess); the answer says how it went.
inline constexpr std::string_view Stop = "stop";
inline constexpr std::string_view StoppedTerminated = "stopped terminated";
inline constexpr std::string_view StoppedAlready = "stopped already-ended";
inline constexpr std::string_view StoppedNot = "stopped not-ended";

}  // namespace kolv::wine::batchrun
