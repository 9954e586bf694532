// Compiled into every program that links the viewer, in sanitizer builds
// only (see CMakeLists.txt).
//
// The words of a page come from poppler; where poppler looks a non-embedded
// font up through fontconfig, fontconfig leaks the blocks of its
// configuration parse once per process. That leak belongs
// to the library, not to the viewer: LeakSanitizer is told to pass over
// blocks allocated inside libfontconfig, and nothing else, and not to list
// the suppression at exit (a program's output stays what it prints).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
