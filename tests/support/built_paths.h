#pragma once
// Where this build put the programs and files that some tests start or read. The paths live in
// one small generated file, so the tests that use them compile the same in every checkout and
// the compiler cache can serve them to any clone.
namespace kolv::test::built {

extern const char* const kStandinProgram;   // kolv-standin, the native stand-in emulator
extern const char* const kDemoProgram;      // kolv-demo, the demo folder maker
extern const char* const kTranslationsDir;  // the source folder of the .ts files

}  // namespace kolv::test::built
