/*
 * Builds the header comment naming the front end and the time of writing.
 */
#include "config/file_header.h"

#include "common/clock.h"

namespace kolv {

std::string createdWithText(const std::tm& now, std::string_view frontEndName)
{
    return "Created with Quen's " + std::string(frontEndName) + " " + dateTimeText(now);
}

}  // namespace kolv
