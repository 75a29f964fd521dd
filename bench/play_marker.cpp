// Stands in for the emulator in the Play benchmark: the first thing it does is print the
// monotonic clock, in nanoseconds, on its standard output (the front end's output.txt).
#include <cstdio>

#include <time.h>
#include <unistd.h>

int main()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length =
        std::snprintf(line, sizeof line, "%lld\n",
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    return write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) == length ? 0 : 1;
}
