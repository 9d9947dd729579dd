// Under the sanitizer build: allocations the system libraries keep for the whole process
// (the D-Bus connection the window back end opens, the loader's own buffers) are not leaks
// of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libasan.so\n"
           "leak:<unknown module>\n";
}
