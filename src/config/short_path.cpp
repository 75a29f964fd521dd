/*
 * Gives every path back unchanged, as its own short form.
 */
#include "config/short_path.h"

namespace kolv {

std::string GetShortPath(const std::string& path)
{
    return path;
}

}  // namespace kolv
