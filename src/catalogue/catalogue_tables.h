#pragma once
// The built-in catalogues: for each emulator version family the games it knows, by number.

#include <string>
#include <string_view>
#include <vector>

namespace kolv {

// The catalogue of an emulator version, entry N at index N - 1, each entry in the form
// "N title|romset". "1.0", "1.01" and "1.02" have catalogues of their own; every other
// version text ("0.5", "0.9", or anything unexpected) gets the catalogue of the early
// versions.
std::vector<std::string> catalogueEntries(std::string_view version);

}  // namespace kolv
