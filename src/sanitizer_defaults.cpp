// Linked into the game only in the sanitizer build. LeakSanitizer's tracer crashes at exit
// while reading the thread-local storage of the threads that SDL's renderer starts, so the
// game's own leak check leaves that storage out. The game keeps nothing there; what only those
// slots hold belongs to the system libraries and is suppressed by name in .ci/lsan.supp.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}
