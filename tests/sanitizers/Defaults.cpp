// The sanitizers' settings, linked into every test program so that it needs no environment to run.
// Only the graphics driver, which is not instrumented, is ever excused.

extern "C" {

const char* __asan_default_options() { return "detect_stack_use_after_return=1:check_initialization_order=1"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa.so\n"; }

const char* __tsan_default_options() { return "halt_on_error=1:second_deadlock_stack=1"; }

const char* __tsan_default_suppressions() { return "called_from_lib:swrast_dri.so\n"; }

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Closing a window would unload the driver, and a library that is gone cannot be recognised by its name.
int dlclose(void*) { return 0; }
#endif

}  // extern "C"
