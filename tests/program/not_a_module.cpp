// A shared library that is not a module: it exports a function, but not the
// module entry point. The host must refuse it.
extern "C" __attribute__((visibility("default"))) int lab_not_a_module() { return 42; }
