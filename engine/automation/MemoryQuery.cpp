#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"

#if defined(__SANITIZE_ADDRESS__)
#define KEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEL_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef KEL_ADDRESS_SANITIZER
// Declared here: GCC ships the runtime that defines it but not clang's header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace eng {
namespace {

// Bytes the program holds on the heap now; the sanitizer's allocator replaces malloc's, so it is
// asked instead when it runs.
size_t HeapInUse() {
#ifdef KEL_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

size_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<size_t>(resident) * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

// For soak runs: memory that grows while the game goes round the same scenes is a leak.
void RegisterMemoryQuery() {
    AutomationCommands::RegisterQuery("memory", "", [](const AutomationArgs&, AutomationJson& out) {
        out["heap"] = HeapInUse();
        out["resident"] = ResidentBytes();
        return std::string();
    });
}

}  // namespace eng
