#include "MemoireBanc.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace MemoireBanc {

double picProcessus() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // KiB on Linux
}

bool nouveauPic() {
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

double pic() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return picProcessus();
    char ligne[256];
    double kio = -1;
    while (std::fgets(ligne, sizeof ligne, f))
        if (std::strncmp(ligne, "VmHWM:", 6) == 0)
            kio = std::strtod(ligne + 6, nullptr);
    std::fclose(f);
    return kio < 0 ? picProcessus() : kio / 1024.0;
}

} // namespace MemoireBanc

namespace {

// Linked into every benchmark: its last line is the run's peak memory, whatever it timed.
struct AnnonceFinale {
    AnnonceFinale() {
        std::atexit(
            [] { std::printf("peak resident memory of the run: %.1f MiB\n", MemoireBanc::picProcessus()); });
    }
} annonce;

} // namespace
