// Linked into suites that draw through Mesa: its drivers leak at exit from modules already
// unloaded, which the leak checker can neither symbolize nor suppress. The headless suites check
// the same engine code with leak detection on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
