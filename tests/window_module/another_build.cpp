// A window module of another build: a shared object the executable can open,
// whose entry point is of a contract it does not know.
extern "C" __attribute__((visibility("default"))) int milestones_window_entry_v0() { return 0; }
